// Keys E and Ctrl+E of the main window: the read-outs on the sketch of every
// kind whose "Pokaż odczyty" is ticked are removed, or the ticks of the
// kinds present are flipped. Each row pairs read-out kinds with the item
// that governs them; rows whose item is not in the window are left out.
#include <algorithm>
#include <iterator>

#include "editor/edycja/okno/ciegna_okna.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edycja/okno/imperfekcje_okna.h"
#include "editor/edycja/okno/podwojne_okna.h"
#include "editor/edycja/okno/rysunek_imperfekcji.h"
#include "editor/edycja/ciegna.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/okno/odleglosci.h"
#include "editor/edytor.h"
#include "editor/obciazenia/skurcze.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"
#include "editor/podpory/okno/odczyty_sztywnosci.h"
#include "editor/podpory/okno/odczyty_typow_podpor.h"
#include "editor/podpory/okno/okno_podpor.h"
#include "editor/podpory/wiezy.h"

namespace qd6::edytor {

namespace {

// Kinds that no switch governs and every refresh removes: angles between
// bars, the axes of picked plane elements, walls and columns under plates.
constexpr std::uint8_t kZawszeUsuwane[] = {22, 46, 48};
// Coordinate read-outs of nodes and of underlay points.
constexpr std::uint8_t kOdczytPunktuCAD = 45;

bool Jest(const ListyOpisow& o, std::uint8_t rodzaj) {
  return std::any_of(o.OdczytyRysunku.begin(), o.OdczytyRysunku.end(),
                     [rodzaj](const TOdczytRysunku& r) { return r.Rodzaj == rodzaj; });
}

}  // namespace

std::vector<TFormDane::WierszOdczytow> TFormDane::TablicaOdczytow() {
  std::vector<WierszOdczytow> t;
  if (EdycjaGeometrii && EdycjaGeometrii->PokazWsp)
    t.push_back({{kOdczytWspolrzednych, kOdczytPunktuCAD}, EdycjaGeometrii->PokazWsp.get(), false});
  if (EdycjaGeometrii) {
    EdycjaOkna& g = *EdycjaGeometrii;
    if (g.Ciegna) t.push_back({{kOdczytCiegna}, &g.Ciegna->PokazOdcCieg, false});
    t.push_back({{kOdczytKonca}, &g.PokazOdcKonce, false});
    t.push_back({{kOdczytPrzegubuWezla, kOdczytPrzegubowPreta, kOdczytPrzegubuObiektu}, &g.PokazOdcPrg, false});
    // One switch serves the double bars and the double plane elements.
    if (g.Podwojne)
      t.push_back({{kOdczytPodwojnychPlaskich, kOdczytPodwojnychPretow}, &g.Podwojne->PokazOdczytyPodwojnePre, false});
  }
  if (Imperfekcje) t.push_back({{kOdczytPrzemieszczeniaImperfekcji}, &Imperfekcje->PokazOdczytyImp, false});
  if (OdczytyOdleglosci) t.push_back({{kOdczytOdleglosci}, &OdczytyOdleglosci->PokazOdl, false});
  if (ObciazeniaStatyczne) t.push_back({{obciazenia::kOdczytSkurczu}, &ObciazeniaStatyczne->PokazOdczytySkurczu, true});
  if (Podpory) {
    t.push_back({{kOdczytStopni}, &Podpory->Wiezy.PokazOdczytyStopni, false});
    t.push_back({{kOdczytZaleznych}, &Podpory->Wiezy.PokazOdcZaleznych, false});
    t.push_back({{kOdczytPodpory, kOdczytTypuPodpory}, &Podpory->PokazOdczytyPdp, false});
    t.push_back({{kOdczytPodporyNieliniowej}, &Podpory->PokazOdczytyNielinPdp, false});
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
    if (!w.pozycja->Checked()) continue;
    for (std::uint8_t r : w.rodzaje) UsunOpisyRodzaju(e_, r, w.kluczSchematu ? e_.AktualnySchemat : 0);
  }
}

void TFormDane::PrzelaczOdczyty() {
  const ListyOpisow& o = e_.Opisy;
  for (const WierszOdczytow& w : TablicaOdczytow())
    if (std::any_of(w.rodzaje.begin(), w.rodzaje.end(), [&](std::uint8_t r) { return Jest(o, r); }))
      w.pozycja->Click();
}

}  // namespace qd6::edytor
