// The window side of the wall and arc commands of the plane-element menu.
#include "editor/okno/siatka/siatka_okna.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/nowy/dane_stozka.h"
#include "editor/okno/okno_dane.h"
#include "editor/siatka/obiekty.h"
#include "editor/okno/siatka/okno_luku_siatki.h"
#include "editor/okno/siatka/obszar_stozkowy.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/edycja/osie_plaskich.h"
#include "editor/okno/siatka/okno_sciany.h"
#include "editor/okno/siatka/podzial_pasma.h"
#include "editor/okno/siatka/belki_plyty.h"
#include "editor/okno/siatka/dane_kuli.h"
#include "editor/okno/siatka/dane_walca.h"
#include "editor/okno/siatka/okno_rury.h"
#include "editor/okno/siatka/okno_slupa.h"
#include "editor/okno/siatka/z_tekstu.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "editor/siatka/siatka.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

const char* const kPromptObrotu = "Wybierz elementy do obrotu układu wsp.";
const char* const kPromptSlupow = "Wybierz miejsca słupów";

}  // namespace

SiatkaOkna::SiatkaOkna(Edytor& e, TFormDane& okno)
    : DodajSciane(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajSciane", "Dodaj ścianę.."),
      DodajNaLuku(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajNaLuku", "Dodaj łuk.."),
      PodzielNaTrojkaty(&okno.EdycjaGeometrii->PopupMenuPlyty, "PodzielNaTrojkaty", "Podziel jeden"),
      ObrotUkladuPlyty(&okno.EdycjaGeometrii->PopupMenuPlyty, "ObrotUkladuPlyty", "Obróć układ"),
      DodajPlaski(&okno.EdycjaGeometrii->PopupMenuPlyty, "dodajPlaski", "Dodaj płaski"),
      ZmianaStrony(&okno.EdycjaGeometrii->PopupMenuPlyty, "ZmianaStrony", "Zmień stronę"),
      UstawStrone(&okno.EdycjaGeometrii->PopupMenuPlyty, "UstawStrone", "Ustaw stronę"),
      CofnijPlaskie(&okno.EdycjaGeometrii->PopupMenuPlyty, "CofnijPlaskie", "Cofnij o krok"),
      PodzielObszar(&okno.EdycjaGeometrii->PopupMenuPlyty, "PodzielObszar", "Podziel obszar"),
      PodzielPasmo(&okno.EdycjaGeometrii->PopupMenuPlyty, "PodzielPasmo", "Podziel pasmo"),
      DodajBelke(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajBelke", "Belki w płycie"),
      BelkiWybrana(&DodajBelke, "BelkiWybrana", "Pokaż/zmień/zadaj/usuń"),
      UsunZbedneBp(&DodajBelke, "UsunZbedneBp", "Usuń zbędne opisy"),
      UsunAllBelki(&DodajBelke, "UsunAllBelki", "Usuń wszystkie dane o belkach"),
      Belki(e, okno, DodajBelke),
      DodajPlytyZPlikow(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajPlytyZPlikow", "Dodaj z plików.."),
      Plaszczyzna(&okno.EdycjaGeometrii->PopupMenuPlyty, "Plaszczyzna", "Płaszczyzna.."),
      Stozkowy(&okno.EdycjaGeometrii->PopupMenuPlyty, "Stozkowy", "Stożkowy.."),
      DodajWalec(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajWalec", "Walec.."),
      DodajStozek(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajStozek", "Stożek.."),
      DodajKule(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajKule", "Kulę.."),
      DodajRure(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajRure", "Rura.."),
      DodajKolano(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajKolano", "Kolano.."),
      DodajPierscien(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajPierscien", "Pierścieniowy.."),
      DodajKrociec(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajKrociec", "Króciec.."),
      Pekajace(e, okno),
      DodajSlup(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajSlup", "Dodaj słup.."),
      DodajSlupPrety(&okno.EdycjaGeometrii->PopupMenuPrety, "DodajSlupPrety", "Dodaj słup.."),
      e_(e), okno_(okno) {
  PodlaczMenuISzkic();
  PodlaczPodzialy();
  PodlaczBelkiIPliki();
  PodlaczStronyIElementy();
}

// The menu's visibility step before it shows, the wall lines and the axes
// of turned elements on the sketch, and the items that open their dialogs.
void SiatkaOkna::PodlaczMenuISzkic() {
  ui::PopupMenu& menu = okno_.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    Widocznosc();
  };
  malujPoprzednie_ = okno_.PaintBoxSzkic.OnPaint;
  okno_.PaintBoxSzkic.OnPaint = [this](ui::Component* c) {
    if (malujPoprzednie_) malujPoprzednie_(c);
    RysujLinieScian();
    // The axes of the elements while their local systems are turned.
    if (e_.Edycja.Polecenie != PolecenieEdycji::Brak && okno_.TekstPolecenia == kPromptObrotu)
      RysujOsiePlaskich(e_, okno_.PaintBoxSzkic.Canvas());
    if (e_.Edycja.Polecenie != PolecenieEdycji::Brak && okno_.TekstPolecenia == kPromptSlupow) RysujNoweSlupy();
  };
  DodajSciane.OnClick = [this](ui::Component*) { RozpocznijDodawanieSciany(); };
  DodajNaLuku.OnClick = [this](ui::Component*) { NowyLuk(); };
  Plaszczyzna.OnClick = [this](ui::Component*) { NowaPlaszczyzna(); };
  Stozkowy.OnClick = [this](ui::Component*) { NowyObszarStozkowy(); };
  DodajWalec.OnClick = [this](ui::Component*) { NowyWalec(); };
  // The region commands show their prompter hint as they start.
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  const std::pair<ui::MenuItem*, const char*> obszary[] = {{&g.Czworokat, "Dodaj czworokąt"},
                                                           {&g.Trojkatny, "Dodaj trójkąt"},
                                                           {&g.Lukowy, "Dodaj łukowy"},
                                                           {&g.Wycinek, "Dodaj wycinek"},
                                                           {&g.Rownoleglobok, "Dodaj równoległobok"}};
  for (auto [pozycja, haslo] : obszary) {
    auto dotad = std::move(pozycja->OnClick);
    pozycja->OnClick = [dotad = std::move(dotad), haslo = std::string(haslo), this](ui::Component* c) {
      Sufler(e_, haslo);
      if (dotad) dotad(c);
    };
  }
  DodajSlup.OnClick = [this](ui::Component*) { NowySlup(); };
  // The same command in the bars menu of a 3-D object with the full option
  // range.
  DodajSlupPrety.OnClick = [this](ui::Component*) { NowySlup(); };
  ui::PopupMenu& prety = okno_.EdycjaGeometrii->PopupMenuPrety;
  popupPretyPoprzedni_ = prety.OnPopup;
  prety.OnPopup = [this](ui::Component* c) {
    if (popupPretyPoprzedni_) popupPretyPoprzedni_(c);
    DodajSlupPrety.SetVisible(e_.TypModelu() == TypModeluZadania::Powloka && okno_.SpeedButtonMenu.Down());
  };
  DodajKule.OnClick = [this](ui::Component*) { NowaKula(); };
  DodajStozek.OnClick = [this](ui::Component*) { NowyStozek(); };
  DodajRure.OnClick = [this](ui::Component*) { NowaRura(); };
  DodajKolano.OnClick = [this](ui::Component*) { NoweKolano(); };
  DodajPierscien.OnClick = [this](ui::Component*) { NowyPierscien(); };
  DodajKrociec.OnClick = [this](ui::Component*) { NowyKrociec(); };
}

// Dividing one element, a picked set or a strip, and turning local axes.
void SiatkaOkna::PodlaczPodzialy() {
  PodzielNaTrojkaty.OnClick = [this](ui::Component*) {
    Sufler(e_, "Podziel jeden");
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        "Wybierz miejsce podziału elementu",
        [this] {
          // The chord's ends: the first two nodes along the picked segment.
          const bool podzielony =
              e_.ZbiorWyboru.size() >= 2 && PodzielJedenElement(e_, e_.ZbiorWyboru[0], e_.ZbiorWyboru[1]) > 0;
          e_.ZbiorWyboru.clear();
          if (podzielony) ZapiszElementy(e_, false);
        },
        false, true);
  };
  ObrotUkladuPlyty.OnClick = [this](ui::Component*) {
    okno_.EdycjaGeometrii->RozpocznijWyborPlaskich(kPromptObrotu, [this] {
      const std::vector<std::int32_t> elementy = EdycjaOkna::WybranePlaskie(e_);
      // Each turn is shown before the user is asked for another.
      if (!elementy.empty() && ObrocUklad(e_, elementy, [this] { okno_.Przerysuj(); }) > 0) ZapiszElementy(e_, true);
    });
  };
  PodzielObszar.OnClick = [this](ui::Component*) {
    const TypModeluZadania t = e_.TypModelu();
    if ((t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) && e_.Pliki().EGR.Istnieje() &&
        !KomunikatEdytora(e_, "PYTANIE", "Podparcie może ulec zmianie", "Kontynuować?", "Tak", "Nie"))
      return;
    PokazPorade(e_, 1, "Podziel obszar");
    okno_.EdycjaGeometrii->RozpocznijWyborPlaskich("Wybierz elementy do podziału", [this] {
      std::vector<std::int32_t> elementy = EdycjaOkna::WybranePlaskie(e_);
      if (elementy.empty()) return;
      // Five-node elements among the picked ones are divided alone.
      std::vector<std::int32_t> piecio;
      for (std::int32_t n : elementy)
        if (e_.ElementyPlaskie[n - 1].Wezly[4] > 0) piecio.push_back(n);
      PodzielElementy(e_, piecio.empty() ? elementy : piecio);
      ZapiszElementy(e_, true);
    });
    // A window or a polygon round the elements.
    okno_.EdycjaGeometrii->WielokatWybor.SetVisible(true);
  };
  PodzielPasmo.OnClick = [this](ui::Component*) {
    const TypModeluZadania t = e_.TypModelu();
    if ((t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) && e_.Pliki().EGR.Istnieje() &&
        !KomunikatEdytora(e_, "PYTANIE", "Podparcie może ulec zmianie", "Kontynuować?", "Tak", "Nie"))
      return;
    PokazPorade(e_, 1, "Podziel pasmo");
    // A plain strip division gives the halves no beam thickness, width
    // marks or alignment: the beam dialog's flags are cleared. Only the
    // last beam's material, when one is set, still goes to the strip.
    TParametryBelki& belka = e_.Obszary.Belka;
    belka.NadajGrubosc = belka.NadajZnaczniki = false;
    // The strip is picked along its axis: a segment from its first to its
    // last element, or an arc through three of them.
    okno_.EdycjaGeometrii->RozpocznijWyborPlaskichOsi("Wybierz elementy do podziału", false, [this] {
      const std::vector<std::int32_t> pasmo = PasmoZWyboru(e_);
      const std::vector<TElementPlaski> przed = e_.ElementyPlaskie;
      if (pasmo.size() >= 2) NadajMaterialBelki(e_, pasmo);
      WynikPodzialuPasma podzial;
      if (!::qd6::edytor::PodzielPasmo(e_, pasmo, &podzial)) {
        e_.ElementyPlaskie = przed;
        return;
      }
      obciazenia::PodzielObciazeniaKrawedzi(e_, podzial.Boki);
      ZapiszElementy(e_, true);
    });
    okno_.EdycjaGeometrii->OdchylkaWybor.SetVisible(true);
  };
}

// The plate's beam descriptions and the mesh read from text files.
void SiatkaOkna::PodlaczBelkiIPliki() {
  UsunZbedneBp.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć zbędne opisy belek?", "", "Tak", "Nie")) return;
    UsunZbedneBelkiWPlycie(e_);
    e_.Obszary.BiezacaBelkaWPlycie = 0;
    okno_.Przerysuj();
  };
  UsunAllBelki.OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie belki w płycie i ich opis?", "", "Tak", "Nie")) return;
    UsunWszystkieBelkiWPlycie(e_);
    e_.Obszary.BiezacaBelkaWPlycie = 0;
    okno_.Przerysuj();
  };
  DodajPlytyZPlikow.OnClick = [this](ui::Component*) { DodajZPlikow(e_, okno_); };
}

// One step back, the side of shell elements and one element on picked nodes.
void SiatkaOkna::PodlaczStronyIElementy() {
  CofnijPlaskie.OnClick = [this](ui::Component*) {
    if (!CofnijDostepne(e_)) return;
    okno_.KoniecTrybuEdycji(false, false);
    CofnijKrok(e_);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
    okno_.EdycjaGeometrii->MenuPonownie(okno_.EdycjaGeometrii->PopupMenuPlyty);
  };
  ZmianaStrony.OnClick = [this](ui::Component*) {
    if (!PytaniaStrony(e_, true)) return;
    BezZarysuDrucianego();
    // The shown elements are picked by their centres, with the window.
    okno_.EdycjaGeometrii->RozpocznijWyborPlaskich("Zmiana strony powłoki", [this] {
      if (ZmienStroneElementow(e_, EdycjaOkna::WybranePlaskie(e_)) > 0) ZapiszElementy(e_, true);
    });
  };
  UstawStrone.OnClick = [this](ui::Component*) {
    if (!PytaniaStrony(e_, false)) return;
    BezZarysuDrucianego();
    okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna("Ustalenie strony powłoki", [this] {
      // The three points give the plane; its nodes are the pick.
      WykonajWybor(e_);
      const std::vector<std::int32_t> wezly = e_.ZbiorWyboru;
      if (!wezly.empty()) {
        UjednolicStroneElementow(e_, wezly);
        ZapiszElementy(e_, true);
      }
    });
  };
  DodajPlaski.OnClick = [this](ui::Component*) {
    Sufler(e_, "Dodaj element");
    EdycjaOkna& g = *okno_.EdycjaGeometrii;
    g.RozpocznijWyborDlaPolecenia("Wybierz węzły", [this] {
      std::vector<std::int32_t> wezly;
      for (const TPunktWyboru& pw : e_.Edycja.PunktyWyboru)
        if (pw.Numer > 0) wezly.push_back(pw.Numer);
      // The new element's centre is projected with the rest, so that the
      // sketch outlines it (and labels it) where it is.
      if (DodajElementPlaski(e_, wezly)) okno_.EdycjaGeometrii->PoZmianie(e_);
    }, false, false);
    // Every node may be a corner; the fourth corner or the right button
    // completes an element, and the next one may be picked.
    e_.Edycja.Lamana = RodzajLamanej::ElementPlaski;
    e_.Edycja.WezelDoWyboru.assign(std::max(e_.LiczbaWezlow(), 0), 1);
    if (g.LamanaWybor.OnClick) g.LamanaWybor.OnClick(&g.LamanaWybor);
    // The pick tolerance may be set while the corners are picked.
    g.OdchylkaWybor.SetVisible(true);
  };
}

// "Dodaj ścianę.." in a 3-D model (not worked as a wall only) with
// elements; "Dodaj łuk.." with elements and the full option range.
void SiatkaOkna::Widocznosc() {
  const TNaglowekZadania& h = e_.zadanie.Naglowek;
  const std::int32_t N = LiczbaZywychPlaskich(e_);
  const bool przestrzenny = e_.TypModelu() == TypModeluZadania::Powloka && h.TylkoTarcza == 0;
  DodajSciane.SetVisible(przestrzenny && N > 0);
  const bool M = okno_.SpeedButtonMenu.Down();
  DodajNaLuku.SetVisible(N > 0 && M);
  // With "Dodaj linię..", in a 3-D object.
  Plaszczyzna.SetVisible(przestrzenny && N > 0 && M);
  Stozkowy.SetVisible(przestrzenny && M);
  DodajWalec.SetVisible(przestrzenny && M);
  DodajKule.SetVisible(przestrzenny && M);
  DodajStozek.SetVisible(przestrzenny && M);
  DodajRure.SetVisible(przestrzenny && M);
  DodajKolano.SetVisible(przestrzenny && M);
  DodajPierscien.SetVisible(przestrzenny && M);
  DodajKrociec.SetVisible(przestrzenny && M);
  Pekajace.Widocznosc(M);
  DodajSlup.SetVisible(przestrzenny && N > 0 && h.LiczbaPretow <= 0 && M);
  PodzielNaTrojkaty.SetVisible(N > 0 && M);
  ObrotUkladuPlyty.SetVisible(N > 0 && e_.TypModelu() == TypModeluZadania::Powloka && M);
  DodajPlaski.SetVisible(M);
  const bool powloka = N > 0 && e_.TypModelu() == TypModeluZadania::Powloka;
  ZmianaStrony.SetVisible(powloka);
  UstawStrone.SetVisible(powloka && M);
  CofnijPlaskie.SetVisible(CofnijDostepne(e_));
  PodzielObszar.SetVisible(N > 0 && M);
  PodzielPasmo.SetVisible(N > 0 && M);
  ListaBelek();
  DodajPlytyZPlikow.SetVisible(N > 0 && (h.LiczbaPretow <= 0 || okno_.TylkoPlyty.Checked()));
  if (okno_.EdycjaGeometrii->Podwojne) WidocznoscPodwojnych(*okno_.EdycjaGeometrii->Podwojne, N, M);
}

// "Podwójne" in shells with elements and "M" down; its commands on double
// elements (a second material and a second thickness) only, then the item
// checked; "Pokaż odczyty" while such read-outs are on the sketch.
void SiatkaOkna::WidocznoscPodwojnych(PodwojneOkna& p, std::int32_t N, bool M) {
  p.PodwojnePow.SetVisible(N > 0 && e_.TypModelu() == TypModeluZadania::Powloka && M);
  const bool sa = std::any_of(e_.ElementyPlaskie.begin(), e_.ElementyPlaskie.end(), [](const TElementPlaski& el) {
    return el.Wezly[0] > 0 && el.Material2 != 0 && el.Grubosc2 != 0;
  });
  for (ui::MenuItem* i : {&p.PokazPodwojnePow, &p.OdczytPodwojnePow, &p.UsunPodwojnePow, &p.UsunPodwPlytyAll})
    i->SetVisible(sa);
  p.PodwojnePow.SetChecked(sa);
  const auto& odczyty = e_.Opisy.OdczytyRysunku;
  p.PokazOdczytyPodPow.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TOdczytRysunku& o) {
    return o.Rodzaj == kOdczytPodwojnychPlaskich;
  }));
}

void SiatkaOkna::ListaBelek() {
  BelkiWybrana.Clear();
  const bool plyta = e_.TypModelu() == TypModeluZadania::Plyta && okno_.SpeedButtonMenu.Down();
  const std::vector<TBelkaWPlycie> belki = plyta ? CzytajBelkiWPlycie(e_) : std::vector<TBelkaWPlycie>{};
  DodajBelke.SetVisible(!belki.empty());
  BelkiWybrana.SetVisible(!belki.empty());
  UsunAllBelki.SetVisible(!belki.empty());
  Belki.Widocznosc(plyta, static_cast<int>(belki.size()));
  bool zbedne = false;
  for (std::size_t j = 1; j <= belki.size(); ++j) {
    ui::MenuItem* p = BelkiWybrana.Add("Belka" + std::to_string(j), OpisBelkiWMenu(static_cast<int>(j), belki[j - 1]));
    p->SetRadioItem(true);
    p->SetGroupIndex(1);
    p->SetChecked(static_cast<std::int32_t>(j) == e_.Obszary.BiezacaBelkaWPlycie);
    p->OnClick = [this, p](ui::Component*) { WybierzBelkeZMenu(p); };
    zbedne = zbedne || !BelkaUzyta(e_, static_cast<int>(j));
  }
  UsunZbedneBp.SetVisible(zbedne);
}

void SiatkaOkna::WybierzBelkeZMenu(ui::MenuItem* pozycja) {
  const int n = NumerBelkiZOpisu(pozycja->Caption());
  if (n < 1) return;
  e_.Obszary.BiezacaBelkaWPlycie = n;
  okno_.Przerysuj();
  okno_.KoniecTrybuEdycji(false, false);
  bool zadaj = false;
  {
    TFormDaneBel d(e_, n);
    d.Rysuj = [this] { okno_.Przerysuj(); };
    Belki.ListaBelek(n);
    d.ShowModal();
    zadaj = d.ZadajMiejsca();
  }
  Belki.ListaBelek(0);
  // After "Zadaj" the type's places are picked.
  if (zadaj) {
    Belki.WyborMiejscBelki();
    return;
  }
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

// The side of an element shows on its filled face: the wire outline is
// taken off before the pick.
void SiatkaOkna::BezZarysuDrucianego() {
  if (!okno_.Druciany.Checked()) return;
  okno_.Druciany.SetChecked(false);
  okno_.Przerysuj();
}

bool SiatkaOkna::PytaniaStrony(Edytor& e, bool zmiana) {
  const TNaglowekZadania& h = e.Naglowek();
  auto pytaj = [this](const char* tekst) { return KomunikatEdytora(e_, "PYTANIE", tekst, "Kontynuować?", "Tak", "Nie"); };
  const bool cisnienia = h.LiczbaSchematow > 0 && e.Pliki().TYC.Istnieje();
  if (zmiana) {
    if (h.RodzajPodloza == 3 && !pytaj("Jest podłoże Winklera")) return false;
    if (cisnienia && !pytaj("Są ciśnienia")) return false;
    if (h.LiczbaSchematow > 0 && platform::FileExists(e.zadanie.Sciezka("ZBO")) &&
        !pytaj("Zbrojenie zostanie usunięte"))
      return false;
  } else {
    if (cisnienia && !pytaj("Są ciśnienia")) return false;
    if (h.RodzajPodloza == 3 && !pytaj("Jest podłoże Winklera")) return false;
  }
  return true;
}

void SiatkaOkna::ZapiszElementy(Edytor& e, bool krok) {
  e.Naglowek().ModelZmieniony = 1;
  ZapiszPlaskie(e);
  ZapiszWezly(e);
  ZapiszNaglowekZadania(e);
  if (krok) ZapamietajKrok(e);
  okno_.Przerysuj();
}

int SiatkaOkna::PokazDialog(ui::Form& d) {
  const int wynik = okno_.PokazDialog(d);
  return wynik;
}

void SiatkaOkna::NowyObszarStozkowy() {
  if (e_.LiczbaWezlow() < 3) return;
  okno_.KoniecTrybuEdycji(false, false);
  TFormStozek d(e_, stozek_);
  if (PokazDialog(d) != ui::mrOk) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  stozek_.Material = d.Material, stozek_.Grubosc = d.Grubosc;
  // The contour is picked along its arc, as for the disc on a contour.
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz węzły konturu kołowego", [this] {
    const bool luk = e_.Edycja.Narzedzie == NarzedzieWyboru::Luk;
    if (luk) WykonajWybor(e_);
    const bool zrobiony = WykonajObszarStozkowy(e_, e_.ZbiorWyboru, stozek_);
    if (zrobiony) e_.ZbiorWyboru.clear();
    if (luk) e_.Edycja.PunktyWyboru.clear();
    // One cone ends the command.
    if (zrobiony) okno_.SpeedButtonZakoncz.Click();
    e_.RzutNieaktualny = true;
    okno_.Przerysuj();
  });
}

// The dialog at the generators' place; on OK the surface is made.
void SiatkaOkna::NowyWalec() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormDaneWalca d(e_);
    if (PokazDialog(d) == ui::mrOk) {
      GenerujWalec(e_, e_.Obszary.Bryla, e_.Obszary.ProfilPobocznicy);
      e_.RzutNieaktualny = true;
      okno_.Przerysuj();
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
}

void SiatkaOkna::NowyStozek() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormDaneStozka d(e_);
    if (PokazDialog(d) == ui::mrOk) {
      GenerujStozek(e_, e_.Obszary.Bryla);
      e_.RzutNieaktualny = true;
      okno_.Przerysuj();
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
}

void SiatkaOkna::NowaKula() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormDaneKuli d(e_);
    if (PokazDialog(d) == ui::mrOk) {
      GenerujKule(e_, e_.Obszary.Bryla);
      e_.RzutNieaktualny = true;
      okno_.Przerysuj();
    }
  }
  okno_.KoniecTrybuEdycji(true, true);
}

// The dialog, then the arc pick of the contour; one pipe ends the command.
void SiatkaOkna::NowaRura() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormRura d(e_, rura_);
    if (PokazDialog(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  e_.ZbiorWyboru.clear();
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz węzły konturu ruru", [this] {
    std::vector<TPunkt3> punkty;
    for (const TPunktWyboru& pw : e_.Edycja.PunktyWyboru) punkty.push_back({pw.x, pw.y, pw.z});
    // The arc tool hands over its three points: the nodes on the arc are
    // the contour.
    WykonajWybor(e_);
    const std::vector<std::int32_t> kontur = e_.ZbiorWyboru;
    e_.ZbiorWyboru.clear();
    e_.Edycja.PunktyWyboru.clear();
    if (GenerujRure(e_, kontur, punkty, rura_)) {
      // The picture is fitted to the model with its new length.
      StanWidoku& w = e_.Widok;
      ObliczZakresWezlow(e_);
      UstawWidocznoscWezlow(e_);
      DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
      e_.RzutNieaktualny = true;
      okno_.SpeedButtonZakoncz.Click();
    }
    okno_.Przerysuj();
  });
}

// The dialog, then the arc pick of the ring's edge; one ring ends the
// command.
void SiatkaOkna::NowyPierscien() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormPierscien d(e_, pierscien_, OpisPierscienia);
    if (PokazDialog(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  e_.ZbiorWyboru.clear();
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz krawędź pierścienia", [this] {
    std::vector<TPunkt3> punkty;
    for (const TPunktWyboru& pw : e_.Edycja.PunktyWyboru) punkty.push_back({pw.x, pw.y, pw.z});
    if (punkty.size() < 3) return;
    WykonajWybor(e_);
    const std::vector<std::int32_t> krawedz = e_.ZbiorWyboru;
    e_.ZbiorWyboru.clear();
    e_.Edycja.PunktyWyboru.clear();
    GenerujPierscien(e_, krawedz, punkty, pierscien_, OpisPierscienia);
    e_.RzutNieaktualny = true;
    okno_.SpeedButtonZakoncz.Click();
    okno_.Przerysuj();
  });
}

// The dialog, then the arc pick of the cylinder's section, its first node
// the nozzle's place; the nozzle is written as the command ends, with no
// undo step.
void SiatkaOkna::NowyKrociec() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormKrociec d(e_, krociec_, opisKrocca_);
    if (PokazDialog(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  e_.ZbiorWyboru.clear();
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz przekroj walca", [this] {
    std::vector<TPunkt3> punkty;
    for (const TPunktWyboru& pw : e_.Edycja.PunktyWyboru) punkty.push_back({pw.x, pw.y, pw.z});
    if (punkty.size() < 3) return;
    const std::int32_t a = e_.Edycja.PunktyWyboru[0].Numer;
    e_.Edycja.PunktyWyboru.clear();
    if (GenerujKrociec(e_, a, punkty, krociec_)) {
      std::string blad = ZapiszPlaskie(e_);
      if (blad.empty()) blad = ZapiszWezly(e_);
      ZapiszNaglowekZadania(e_);
      if (!blad.empty())
        KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
      e_.RzutNieaktualny = true;
    }
    okno_.SpeedButtonZakoncz.Click();
    okno_.Przerysuj();
  });
}

// The dialog, then the contour pick: on an arc for a circular pipe, else
// along a polyline; one elbow ends the command.
void SiatkaOkna::NoweKolano() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormKolano d(e_, kolano_);
    if (PokazDialog(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  e_.ZbiorWyboru.clear();
  auto wykonaj = [this] {
    // The arc tool hands over its three points; the polyline's nodes come
    // picked.
    if (e_.Edycja.Narzedzie == NarzedzieWyboru::Luk) WykonajWybor(e_);
    const std::vector<std::int32_t> kontur = e_.ZbiorWyboru;
    e_.ZbiorWyboru.clear();
    e_.Edycja.PunktyWyboru.clear();
    if (GenerujKolano(e_, kontur, kolano_)) {
      e_.RzutNieaktualny = true;
      okno_.SpeedButtonZakoncz.Click();
    }
    okno_.Przerysuj();
  };
  const char* const prompt = "Wybierz węzły konturu ruru";
  if (kolano_.RuraKolowa) {
    okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow(prompt, wykonaj);
  } else {
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(prompt, wykonaj, false, false);
    UstawNarzedzieWyboru(e_, NarzedzieWyboru::Lamana);
  }
}

// The dialog, then one column on the first node of every pick until
// "Zakończ".
void SiatkaOkna::NowySlup() {
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormSlupPow d(e_, slup_);
    if (PokazDialog(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
  }
  if (e_.LiczbaPlaskich() > 0) okno_.TylkoPlyty.SetChecked(false);
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      kPromptSlupow,
      [this] {
        if (e_.ZbiorWyboru.empty()) return;
        const std::vector<std::int32_t> prety = WstawSlup(e_, e_.ZbiorWyboru[0], slup_);
        noweSlupy_.insert(noweSlupy_.end(), prety.begin(), prety.end());
        // The columns are kept in the task at once, as the meshes are.
        std::string blad = ZapiszPrety(e_);
        if (blad.empty()) blad = ZapiszWezly(e_);
        if (!blad.empty())
          KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
        ZapiszNaglowekZadania(e_);
        e_.ZbiorWyboru.clear();
        e_.RzutNieaktualny = true;
        okno_.Przerysuj();
      },
      false, false);
}

// The columns made before in this run, over the sketch while the next are
// picked; bars an undo step took away are left out.
void SiatkaOkna::RysujNoweSlupy() {
  ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clBlue;
  c.Pen.Width = 2;
  for (std::int32_t n : noweSlupy_) {
    if (n < 1 || n > e_.LiczbaPretow()) continue;
    const TPret& b = e_.ElementyPretowe[n - 1];
    if (b.Wezel1 < 1 || b.Wezel2 < 1 || b.Wezel1 > e_.LiczbaWezlow() || b.Wezel2 > e_.LiczbaWezlow()) continue;
    const TWezel& p = e_.WspolrzedneWezlow[b.Wezel1 - 1];
    const TWezel& q = e_.WspolrzedneWezlow[b.Wezel2 - 1];
    const ui::TPoint a = RzutujPunkt(e_, {p.x, p.y, p.z}), z = RzutujPunkt(e_, {q.x, q.y, q.z});
    c.MoveTo(a.X, a.Y);
    c.LineTo(z.X, z.Y);
  }
  c.Pen.Width = 1;
}

void SiatkaOkna::RozpocznijDodawanieSciany() {
  okno_.KoniecTrybuEdycji(false, false);
  if (!DaneSciany(e_, okno_.PozycjaOkna)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  const TParametrySciany& p = e_.Obszary.Sciana;
  auto wykonaj = [this] { WykonajSciane(e_); };
  if (p.Lukiem) {
    g.RozpocznijWyborTrzechWezlow("Wybierz kontur ściany", wykonaj);
  } else {
    g.RozpocznijWyborDlaPolecenia("Wybierz kontur ściany", wykonaj, false, p.Odcinkiem != 0);
    // One wall per contour; the pick waits for the next.
    e_.Edycja.Lamana = RodzajLamanej::KonturSciany;
    if (p.Lamana && g.LamanaWybor.OnClick) g.LamanaWybor.OnClick(&g.LamanaWybor);
  }
  RysujLinieScian();
}

void SiatkaOkna::RysujLinieScian() {
  const std::vector<std::int32_t>& l = e_.Obszary.PoprzednieLinieScian;
  if (l.empty() || e_.Edycja.Polecenie == PolecenieEdycji::Brak || okno_.TekstPolecenia != "Wybierz kontur ściany")
    return;
  ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clPurple;
  c.Pen.Width = 3;
  // Each line runs to its negated last node.
  bool poczatek = true;
  for (std::int32_t n : l) {
    const std::int32_t w = std::abs(n);
    if (w < 1 || w > e_.LiczbaWezlow()) continue;
    const TWezel& q = e_.WspolrzedneWezlow[w - 1];
    const ui::TPoint p = RzutujPunkt(e_, {q.x, q.y, q.z});
    if (poczatek) c.MoveTo(p.X, p.Y);
    else c.LineTo(p.X, p.Y);
    poczatek = n < 0;
  }
  c.Pen.Width = 1;
}

// One wall per completed pick; the mode stays for the next one.
void SiatkaOkna::WykonajSciane(Edytor& e) {
  StanEdycji& s = e.Edycja;
  std::vector<std::int32_t> punkty;
  for (const TPunktWyboru& pw : s.PunktyWyboru) punkty.push_back(pw.Numer);
  const bool luk = s.Narzedzie == NarzedzieWyboru::Luk;
  // The arc tool hands over its three points alone: the nodes on the arc
  // are found here.
  if (luk) WykonajWybor(e);
  if (!e.ZbiorWyboru.empty()) edytor::DodajSciane(e, e.ZbiorWyboru, punkty);
  if (luk) {
    e.ZbiorWyboru.clear();
    s.PunktyWyboru.clear();
  }
  okno_.Przerysuj();
  RysujLinieScian();
  okno_.SpeedButtonZakoncz.SetEnabled(true);
}

void SiatkaOkna::NowyLuk() {
  okno_.KoniecTrybuEdycji(false, false);
  if (e_.LiczbaPlaskich() == 0 || !DaneLukuSiatki(e_)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna(
      e_.Obszary.LukSiatki.SposobLuku == 5 ? "Wybierz środek łuku" : "Wybierz punkt początkowy łuku", [this] {
        std::vector<TPunkt3> punkty;
        for (const TPunktWyboru& pw : e_.Edycja.PunktyWyboru) punkty.push_back({pw.x, pw.y, pw.z});
        if (e_.NumerKroku == 0) ZapamietajKrok(e_);
        UstawNaLuku(e_, punkty);
        // One arc ends the command.
        okno_.SpeedButtonZakoncz.Click();
        okno_.Przerysuj();
      });
}

}  // namespace qd6::edytor
