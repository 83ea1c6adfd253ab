// The element markers of the "Pokaż" menu. "Marker elementu" ("Marker
// pręta" where the markers stand on bars) shows the markers, the model
// undeformed, and starts a window pick: every shown bar or plane element in
// a window (or under a click) gets a marker, until "Zakończ". A shell
// showing both kinds first asks which; the answer leaves that kind alone in
// the picture. "Pokaż markery" shows or hides them, "Usuń markery" removes
// those of the kind the picture marks. "Wybrane płaskie" picks plane
// elements the same way and gives each a place whose axes are drawn;
// "Odczyt grubości" gives each a place labelled with its thickness, shown
// while "Pokaż odczyty" below it is ticked.
#include <algorithm>

#include "results/czytanie_zadania.h"
#include "results/listy/otwieracze.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/miejsca_odczytu.h"
#include "results/rysunki/uklady_plaskich.h"

namespace qd6::wyniki {

void MenuPokazuOkna::PodlaczMarkery() {
  Okno.MarkerElementu.OnClick = [this](ui::Component*) { MarkerElementuClick(); };
  Okno.PokazMarkerEl.OnClick = [this](ui::Component*) { PokazMarkerElClick(); };
  Okno.UsunMarkery.OnClick = [this](ui::Component*) { UsunMarkeryClick(); };
  Okno.WybranePlaskie.OnClick = [this](ui::Component*) { WybranePlaskieClick(); };
  Okno.MenuIkon->WybranePlaskieIko.OnClick = [this](ui::Component*) { WybranePlaskieClick(); };
  Okno.OdczytGrubosci.OnClick = [this](ui::Component*) { OdczytGrubosciClick(); };
  Okno.PokazOdcGrub.OnClick = [this](ui::Component*) { PokazOdcGrubClick(); };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    WyborMarkerow_ = WyborMarkerow::Brak;
    CiagnieOknoMarkerow_ = false;
    if (zakoncz) zakoncz(c);
  };
}

void MenuPokazuOkna::UstawPozycjeMarkerow() {
  const TStanRysunku& r = w_.Rysunek;
  Okno.MarkerElementu.SetVisible(Okno.SpeedButtonMenu.Down());
  Okno.MarkerElementu.SetCaption(MarkeryNaPretach(w_) ? "Marker pręta" : "Marker elementu");
  const bool sa = Okno.MarkerElementu.Visible() && !(r.MarkeryPretow.empty() && r.MarkeryElementow.empty());
  Okno.PokazMarkerEl.SetVisible(sa);
  Okno.PokazMarkerEl.SetChecked(r.Pokaz.PokazMarkerEl);
  Okno.UsunMarkery.SetVisible(sa);
  // Walls, plates and shells (the types above the axisymmetric one).
  Okno.OdczytGrubosci.SetVisible(Okno.SpeedButtonMenu.Down() && w_.TypModelu() > TypModeluZadania::OsiowaSymetria &&
                            w_.LiczbaPlaskich() > 0);
  const auto& M = r.MiejscaOdczytu;
  Okno.PokazOdcGrub.SetVisible(std::any_of(M.begin(), M.end(), [](const TMiejsceOdczytu& m) {
                            return m.Rodzaj == kOdczytGrubosci;
                          }));
  Okno.PokazOdcGrub.SetChecked(r.Pokaz.PokazOdcGrub);
}

void MenuPokazuOkna::MarkerElementuClick() { WybierzMarkerElementu(); }

void MenuPokazuOkna::WybierzMarkerElementu() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  bool prety = false, plaskie = false;
  for (std::int32_t p = 1; p <= static_cast<std::int32_t>(w.ElementyPretowe.size()) && !prety; ++p)
    prety = PretWidoczny(w, p);
  for (std::int32_t e = 1; e <= w.LiczbaPlaskich() && !plaskie; ++e) plaskie = ElementPlaskiWidoczny(w, e);
  if (prety && plaskie && Okno.Fragmenty) {
    // One kind of element in the picture; closed without a choice nothing
    // is picked.
    if (!Okno.Fragmenty->WybierzPretyLubPowloki()) return;
  }
  Okno.PokazMarkerEl.SetChecked(true);
  r.Pokaz.PokazMarkerEl = true;
  w.Warstwa.ModelUgiety = false;
  Okno.ZacznijWyborWezlow(CelWyboru::Brak, Okno.OknoWybor, "Wybierz miejsce");
  // Bars or plane elements are picked, not nodes.
  r.WyborWezla = false;
  WyborMarkerow_ = MarkeryNaPretach(w) ? WyborMarkerow::Prety : WyborMarkerow::Plaskie;
  CiagnieOknoMarkerow_ = false;
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::WybranePlaskieClick() {
  ZacznijWyborPlaskich(WyborMarkerow::OsiePlaskich, "Odczyt układów współrzędnych dla płaskich");
}

void MenuPokazuOkna::ZacznijWyborPlaskich(WyborMarkerow rodzaj, const std::string& komunikat) {
  Wyniki& w = w_;
  if (w.LiczbaPlaskich() <= 0) return;
  w.Warstwa.ModelUgiety = false;
  Okno.ZacznijWyborWezlow(CelWyboru::Brak, Okno.OknoWybor, komunikat);
  // Plane elements are picked, not nodes.
  w.Rysunek.WyborWezla = false;
  WyborMarkerow_ = rodzaj;
  CiagnieOknoMarkerow_ = false;
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::OdczytGrubosciClick() {
  TStanRysunku& r = w_.Rysunek;
  Okno.PokazGrubosci.SetChecked(true);
  r.Pokaz.PokazGrubosci = true;
  Okno.PokazOdcGrub.SetChecked(true);
  r.Pokaz.PokazOdcGrub = true;
  WybierzOdczytGrubosci();
}

void MenuPokazuOkna::WybierzOdczytGrubosci() {
  ZacznijWyborPlaskich(WyborMarkerow::Grubosci, "Odczyt grubości - wybierz miejsce");
}

void MenuPokazuOkna::PokazOdcGrubClick() {
  Okno.Przelacz(Okno.PokazOdcGrub, w_.Rysunek.Pokaz.PokazOdcGrub);
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::PokazMarkerElClick() {
  Okno.Przelacz(Okno.PokazMarkerEl, w_.Rysunek.Pokaz.PokazMarkerEl);
  Okno.PaintBoxSzkicPaint();
}

void MenuPokazuOkna::UsunMarkeryClick() {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", "Usunąć markery elementów?", "", "Nie", "Tak"))
    (MarkeryNaPretach(w) ? w.Rysunek.MarkeryPretow : w.Rysunek.MarkeryElementow).clear();
  Okno.PaintBoxSzkicPaint();
}

bool TFormWyniki::InnyWyborTrwa() const {
  const Wyniki& w = w_;
  return w.WarstwyPretow.Wybor.Cel != CelWyboru::Brak || w.Listy.TrwaLista != RodzajListy::Brak ||
         w.Listy.TrwaOdczyt != RodzajOdczytuWezlow::Brak || w.ZelbetPlyt.DefiniowanieMiejsca;
}

// A window dragged with the left button, or a click, marks the shown bars
// (by their middle) or plane elements (by their centre) in it; an item
// marked already keeps its one marker.
bool MenuPokazuOkna::MyszMarkerow(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  // Another pick started since leaves the markers' pick behind.
  const bool innyWybor = Okno.InnyWyborTrwa();
  if (WyborMarkerow_ == WyborMarkerow::Brak || !w.Rysunek.WyborWToku || innyWybor || b != ui::mbLeft) return false;
  if (wDol) {
    PoczatekOknaMarkerow_ = {x, y};
    CiagnieOknoMarkerow_ = true;
    return true;
  }
  if (!CiagnieOknoMarkerow_) return true;
  CiagnieOknoMarkerow_ = false;
  const bool naPretach = WyborMarkerow_ == WyborMarkerow::Prety;
  const ui::TRect okno{PoczatekOknaMarkerow_.X, PoczatekOknaMarkerow_.Y, x, y};
  if (WyborMarkerow_ == WyborMarkerow::OsiePlaskich) {
    // Each picked element gets one place of its axes.
    bool nowe = false;
    for (std::int32_t e : WyborOknem(w, okno, RodzajWyboru::Plaskie))
      nowe = DodajMiejsceElementu(w.Rysunek.MiejscaOdczytu, kOdczytOsiPlaskich, e) || nowe;
    if (nowe) Okno.PaintBoxSzkicPaint();
    return true;
  }
  if (WyborMarkerow_ == WyborMarkerow::Grubosci) {
    // The first picked element gets the place of its thickness.
    const std::vector<std::int32_t> e = WyborOknem(w, okno, RodzajWyboru::Plaskie);
    if (!e.empty() && DodajMiejsceElementu(w.Rysunek.MiejscaOdczytu, kOdczytGrubosci, e.front())) Okno.PaintBoxSzkicPaint();
    return true;
  }
  std::vector<std::int32_t>& lista = naPretach ? w.Rysunek.MarkeryPretow : w.Rysunek.MarkeryElementow;
  bool nowe = false;
  for (std::int32_t n : WyborOknem(w, okno, naPretach ? RodzajWyboru::Prety : RodzajWyboru::Plaskie))
    if (std::find(lista.begin(), lista.end(), n) == lista.end()) {
      lista.push_back(n);
      nowe = true;
    }
  if (nowe) Okno.PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
