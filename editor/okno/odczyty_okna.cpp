// Keys E and Ctrl+E of the main window: the read-outs on the sketch of every
// kind whose "Pokaż odczyty" is ticked are removed, or the ticks of the
// kinds present are flipped. Each row pairs read-out kinds with the item
// that governs them; rows whose item is not in the window are left out.
#include <algorithm>
#include <iterator>

#include "editor/okno/edycja/ciegna_okna.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/imperfekcje_okna.h"
#include "editor/okno/siatka/filigran_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/edycja/rysunek_imperfekcji.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/edycja/uklady_okna.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/odczyty_cisnien.h"
#include "editor/obciazenia/odczyty_liniowych.h"
#include "editor/obciazenia/usuwanie_wezlowych.h"
#include "editor/okno/siatka/belki_plyty_okna.h"
#include "editor/okno/siatka/pekajace_okna.h"
#include "editor/okno/edycja/rodzaje_elementow.h"
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/obciazenia/rysunek_rozkladu.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/przekroje/rysunek_grubosci.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
#include "editor/edycja/ciegna.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/okno/odleglosci.h"
#include "editor/edytor.h"
#include "editor/obciazenia/skurcze.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/obciazenia/masy/masy_szkicu.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/odczyty_sztywnosci.h"
#include "editor/okno/podpory/odczyty_typow_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/rysunek_podloza.h"
#include "editor/podpory/wiezy.h"

namespace qd6::edytor {

namespace {

// Kinds that no switch governs and every refresh removes: angles between
// bars, the axes of picked plane elements, walls and columns under plates.
constexpr RodzajOdczytu kZawszeUsuwane[] = {kOdczytKata, kOdczytUkladuPlaskiego, kOdczytSzablonu};

bool Jest(const ListyOpisow& o, RodzajOdczytu rodzaj) {
  return std::any_of(o.OdczytyRysunku.begin(), o.OdczytyRysunku.end(),
                     [rodzaj](const TOdczytRysunku& r) { return r.Rodzaj == rodzaj; });
}

}  // namespace

std::vector<TFormDane::WierszOdczytow> TFormDane::TablicaOdczytow() {
  using K = KluczOdczytow;
  std::vector<WierszOdczytow> t;
  StanRysunku& s = e_.Rysunek;
  auto stan = [](bool& flaga) { return [&flaga] { return flaga; }; };
  if (EdycjaGeometrii && EdycjaGeometrii->PokazWsp)
    t.push_back({{kOdczytWspolrzednych, kOdczytPunktuCAD}, EdycjaGeometrii->PokazWsp.get()});
  if (EdycjaGeometrii) {
    EdycjaOkna& g = *EdycjaGeometrii;
    if (g.Ciegna) t.push_back({{kOdczytCiegna}, &g.Ciegna->PokazOdcCieg});
    t.push_back({{kOdczytKonca}, &g.PokazOdcKonce});
    t.push_back({{kOdczytPrzegubuWezla, kOdczytPrzegubowPreta, kOdczytPrzegubuObiektu}, &g.PokazOdcPrg});
    // One switch serves the double bars and the double plane elements.
    if (g.Podwojne) t.push_back({{kOdczytPodwojnychPlaskich, kOdczytPodwojnychPretow}, &g.Podwojne->PokazOdczytyPodwojnePre});
    if (g.Uklady)
      t.push_back({{kOdczytUkladuWezla}, &g.Uklady->PokazOdczytyUklWez, K::Zero, stan(g.Uklady->OdczytyWidoczne)});
    // The labels of the searches and of the element descriptions.
    if (g.Szukanie) {
      SzukanieOkna& z = *g.Szukanie;
      t.push_back({{kWezelZnaleziony}, &z.PokazOdczytyWez, K::Zero, stan(s.PokazOdczytyWez)});
      t.push_back({{kPretZnaleziony, kOpisPreta}, &z.PokazOdczytyBel, K::Zero, stan(s.PokazOdczytyBel)});
      t.push_back({{kPlaskiZnaleziony, kOpisPlaskiego}, &z.PokazOdczytyPl, K::Zero, stan(s.PokazOdczytyPl)});
    }
  }
  if (PrzekrojeIGrubosci) {
    PrzekrojeOkna& p = *PrzekrojeIGrubosci;
    t.push_back({{OdczytPrzekroju}, &p.PokazOdczytyPrz, K::Zero, [this] { return OdczytyPrzekrojowPokazane(e_); }});
    t.push_back({{OdczytGrubosci}, &p.PokazOdczytyGr, K::Zero, [this] { return OdczytyGrubosciPokazane(e_); }});
    t.push_back({{OdczytDlugosciDrewna}, &p.PokazOdczytyDl, K::Zero, [this] { return OdczytyDlugosciDrewnaPokazane(e_); }});
  }
  t.push_back({{kOdczytMasy}, &PokazOdczytyMas, K::Zero, stan(s.PokazOdczytyMas)});
  if (Imperfekcje) t.push_back({{kOdczytPrzemieszczeniaImperfekcji}, &Imperfekcje->PokazOdczytyImp});
  if (Filigran) t.push_back({{kOdczytFiligranu}, &Filigran->PokazOdczyty, K::Zero, stan(s.PokazOdczytyFili)});
  if (OdczytyOdleglosci) t.push_back({{kOdczytOdleglosci}, &OdczytyOdleglosci->PokazOdl});
  // The load read-outs: those of the load case shown.
  if (ObciazeniaStatyczne) {
    ObciazeniaOkna& o = *ObciazeniaStatyczne;
    t.push_back({{kOdczytCisnien}, &o.PokazOdczytyCis, K::Schemat, stan(s.OdczytyCisnienWidoczne)});
    t.push_back({{kOdczytTemperatur}, &o.PokazOdczytyTemperatur, K::Schemat, stan(s.OdczytyTemperaturWidoczne)});
    t.push_back({{kOdczytSkurczu}, &o.PokazOdczytySkurczu, K::Schemat, stan(s.OdczytySkurczuWidoczne)});
    t.push_back({{kOdczytNaciagu}, &o.PokazOdczytyMont, K::Schemat, stan(s.OdczytyNaciagowWidoczne)});
    t.push_back({{kOdczytPrzemieszczen}, &o.PokazOdczytyWst, K::Schemat, stan(s.OdczytyPrzemieszczenWidoczne)});
    t.push_back({{kOdczytLiniowegoWezla, kOdczytLiniowegoZDlugoscia, kOdczytLiniowegoPreta},
                 &o.PokazOdczytyLin, K::Schemat, stan(s.OdczytyLiniowychWidoczne)});
    t.push_back({{kOdczytSily}, &o.PokazOdczytySilSku, K::Schemat, stan(s.OdczytySilWidoczne)});
  }
  // The field labels of a distribution go whatever their counter.
  if (Rozklad)
    t.push_back({{kOdczytPolaRozkladu}, &Rozklad->PokazOdczytyZmienne, K::Wszystkie, stan(s.Rozklad.PokazOdczytyZmienne)});
  if (Siatka) {
    t.push_back({{kOdczytPekajacego}, &Siatka->Pekajace.PokazOdczytyPek, K::Zero, stan(s.PokazOdczytyPek)});
    t.push_back({{kOdczytBelki}, &Siatka->Belki.PokazOdczytyB, K::Zero, stan(s.PokazOdczytyBelek)});
  }
  if (Podpory) {
    t.push_back({{kOdczytStopni}, &Podpory->Wiezy.PokazOdczytyStopni});
    t.push_back({{kOdczytZaleznych}, &Podpory->Wiezy.PokazOdcZaleznych});
    t.push_back({{kOdczytPodpory, kOdczytTypuPodpory}, &Podpory->PokazOdczytyPdp});
    t.push_back({{kOdczytPodporyNieliniowej}, &Podpory->PokazOdczytyNielinPdp});
    t.push_back({{kOdczytPodloza}, &Podpory->Podloze.PokazOdcPodloza, K::Zero, stan(e_.Podpory.PokazOdczytyPodloza)});
  }
  return t;
}

void TFormDane::OdswiezListeOpisow() {
  e_.ZbiorWyboru.clear();
  auto& l = e_.Opisy.OdczytyRysunku;
  l.erase(std::remove_if(l.begin(), l.end(),
                         [](const TOdczytRysunku& r) {
                           return std::find(std::begin(kZawszeUsuwane), std::end(kZawszeUsuwane), r.Rodzaj) !=
                                  std::end(kZawszeUsuwane);
                         }),
          l.end());
  e_.Opisy.BiezacyOdczyt = -1;
  for (const WierszOdczytow& w : TablicaOdczytow()) {
    if (!(w.pokazane ? w.pokazane() : w.pozycja->Checked())) continue;
    for (RodzajOdczytu r : w.rodzaje) {
      if (w.klucz == KluczOdczytow::Wszystkie)
        for (TOdczytRysunku& o : l)
          if (o.Rodzaj == r) o.Klucz = 0;
      UsunOpisyRodzaju(e_, r, w.klucz == KluczOdczytow::Schemat ? e_.AktualnySchemat : 0);
    }
  }
}

void TFormDane::PrzelaczOdczyty() {
  const ListyOpisow& o = e_.Opisy;
  for (const WierszOdczytow& w : TablicaOdczytow())
    if (std::any_of(w.rodzaje.begin(), w.rodzaje.end(), [&](RodzajOdczytu r) { return Jest(o, r); }))
      w.pozycja->Click();
}

}  // namespace qd6::edytor
