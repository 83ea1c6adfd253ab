// "Współrzędne" of the "Pokaż" menu: the coordinate read-out. "Czytaj wsp."
// shows the read-outs and starts a window pick of nodes (a click picks the
// node under it); every picked node becomes a coordinate place, labelled
// with its coordinates, and the pick goes on until "Zakończ". "Pokaż
// odczyty" shows or hides the labels, "Tylko Markery" draws the places as
// small squares instead.
#include <algorithm>

#include "common/komunikat_sufler.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

void TFormWyniki::PodlaczWspolrzedne() {
  CzytajWsp.OnClick = [this](ui::Component*) { CzytajWspClick(); };
  PokazOdczytyWsp.OnClick = [this](ui::Component*) {
    Przelacz(PokazOdczytyWsp, w_.WarstwyPretow.Pokaz.PokazOdczytyWsp);
    PaintBoxSzkicPaint();
  };
  TylkoMarkery.OnClick = [this](ui::Component*) {
    Przelacz(TylkoMarkery, w_.WarstwyPretow.Pokaz.TylkoMarkery);
    PaintBoxSzkicPaint();
  };
  auto zakoncz = SpeedButtonZakoncz.OnClick;
  SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (w_.WarstwyPretow.Wybor.Cel == CelWyboru::OdczytWspolrzednych) {
      w_.WarstwyPretow.Wybor.Cel = CelWyboru::Brak;
      w_.Rysunek.WyborWezla = false;
      CiagnieOknoWsp_ = false;
      PokazMenuWyboru(false);
    }
    if (zakoncz) zakoncz(c);
  };
}

void TFormWyniki::CzytajWspClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  PaintBoxSzkicPaint();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Pokaż/Współrzędne");
  CiagnieOknoWsp_ = false;
  ZacznijWyborWezlow(CelWyboru::OdczytWspolrzednych, OknoWybor, "Odczyt współrzędnych - wybierz węzły");
  // The read-outs can be removed once one stands on the picture.
  UsunStareOdc.SetVisible(std::any_of(r.MiejscaOdczytu.begin(), r.MiejscaOdczytu.end(),
                                      [](const TMiejsceOdczytu& m) { return m.Rodzaj == 0; }));
}

// A window dragged with the left button, or a click, picks the shown nodes
// in it; each becomes a coordinate place.
bool TFormWyniki::MyszWspolrzednych(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (w.WarstwyPretow.Wybor.Cel != CelWyboru::OdczytWspolrzednych || !w.Rysunek.WyborWToku || b != ui::mbLeft)
    return false;
  if (wDol) {
    PoczatekOknaWsp_ = {x, y};
    CiagnieOknoWsp_ = true;
    return true;
  }
  if (!CiagnieOknoWsp_) return true;
  CiagnieOknoWsp_ = false;
  const ui::TRect okno{PoczatekOknaWsp_.X, PoczatekOknaWsp_.Y, x, y};
  const std::vector<std::int32_t> wezly = WyborOknem(w, okno, RodzajWyboru::Wezly);
  for (std::int32_t n : wezly) {
    TMiejsceOdczytu m{};
    m.Rodzaj = 0;
    m.Wezel = n;
    w.Rysunek.MiejscaOdczytu.push_back(m);
  }
  if (!wezly.empty()) PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
