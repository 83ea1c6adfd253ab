// "Współrzędne" of the "Pokaż" menu: the coordinate read-out. "Czytaj wsp."
// shows the read-outs and starts a window pick of nodes (a click picks the
// node under it); every picked node becomes a coordinate place, labelled
// with its coordinates, and the pick goes on until "Zakończ". "Pokaż
// odczyty" shows or hides the labels, "Tylko Markery" draws the places as
// small squares instead.
#include <algorithm>

#include "common/komunikat_sufler.h"
#include "common/srodek_okregu.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/przebiegi.h"

namespace qd6::wyniki {

void TFormWyniki::PodlaczWspolrzedne() {
  CzytajWsp.OnClick = [this](ui::Component*) { CzytajWspClick(); };
  PokazOdczytyWsp.OnClick = [this](ui::Component*) {
    Przelacz(PokazOdczytyWsp, w_.WarstwyPretow.Pokaz.PokazOdczytyWsp);
    PaintBoxSzkicPaint();
  };
  SrodekLuku.OnClick = [this](ui::Component*) { SrodekLukuClick(); };
  TylkoMarkery.OnClick = [this](ui::Component*) {
    Przelacz(TylkoMarkery, w_.WarstwyPretow.Pokaz.TylkoMarkery);
    PaintBoxSzkicPaint();
  };
  auto zakoncz = SpeedButtonZakoncz.OnClick;
  SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (w_.WarstwyPretow.Wybor.Cel == CelWyboru::SrodekLuku) WezlyLuku_.clear();
    if (w_.WarstwyPretow.Wybor.Cel == CelWyboru::OdczytWspolrzednych || w_.WarstwyPretow.Wybor.Cel == CelWyboru::SrodekLuku) {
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

void TFormWyniki::SrodekLukuClick() {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Pokaż/Środek łuku");
  // The centres are read on the model as it stands, not on its deformed shape.
  w.Warstwa.ModelUgiety = false;
  PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  WezlyLuku_.clear();
  ZacznijWyborWezlow(CelWyboru::SrodekLuku, LukWybor, "Środek łuku - wybierz trzy węzły");
}

// A left release over a node adds it; the third node of a group makes the
// centre.
bool TFormWyniki::MyszSrodkaLuku(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (w.WarstwyPretow.Wybor.Cel != CelWyboru::SrodekLuku || !w.Rysunek.WyborWToku || b != ui::mbLeft) return false;
  if (wDol) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  WezlyLuku_.push_back(n);
  if (WezlyLuku_.size() == 3) PoliczSrodekLuku();
  return true;
}

void TFormWyniki::PoliczSrodekLuku() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  const std::vector<std::int32_t> wezly = WezlyLuku_;
  WezlyLuku_.clear();
  r.KomunikatRysunku.clear();
  auto punkt = [&](std::int32_t n) { return w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]; };
  std::array<double, 3> c{};
  if (!SrodekOkregu(punkt(wezly[0]), punkt(wezly[1]), punkt(wezly[2]), c)) {
    Komunikat(w, "UWAGA", "Trzy węzły na prostej", "", "OK");
    r.KomunikatRysunku = "Środek łuku - wybierz trzy węzły";
    PaintBoxSzkicPaint();
    return;
  }
  r.PunktyOdczytu.push_back(c);
  TMiejsceOdczytu m{};
  m.Rodzaj = 0;
  m.Wezel = static_cast<std::int32_t>(r.PunktyOdczytu.size());
  m.Slowa[0] = kSrodekLuku;
  r.MiejscaOdczytu.push_back(m);
  PokazOdczytyWsp.SetChecked(true);
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  r.KomunikatRysunku = "Środek łuku - wybierz trzy węzły";
  PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
