// The element markers of the "Pokaż" menu on the steel sheet of two shell
// elements with a bar along its right edge (nodes 3–6): "Marker elementu"
// asks bars or shells, marks what windows dragged over the picture catch,
// "Pokaż markery" hides and shows them, "Usuń markery" removes those of the
// kind the picture shows. The markers are read from the picture: a fuchsia
// square 6 pixels wide in a white frame 8 pixels wide.
#include <algorithm>
#include <set>

#include "results/czytanie_zadania.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class MarkeryElementow : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly)},
                                   {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}, {Pret(3, 6)}));
    okno_ = OtworzOkno(folder_);
    if (!F().SpeedButtonMenu.Down()) F().SpeedButtonMenu.Click();
    ASSERT_TRUE(F().SpeedButtonMenu.Down());
  }
  // The mean of the screen points of the model's nodes given: the centre
  // of an element, the middle of a bar.
  ui::TPoint Srodek(std::initializer_list<int> wezly) {
    const Wyniki& w = Stan();
    int x = 0, y = 0;
    for (int n : wezly) {
      const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, n) - 1));
      x += p.X, y += p.Y;
    }
    const int k = static_cast<int>(wezly.size());
    return {x / k, y / k};
  }
  // A window dragged 4 pixels round a point.
  void Okno(ui::TPoint p) {
    F().PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 4, p.Y - 4);
    F().PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 4, p.Y + 4);
  }
  // The points at which a fresh picture draws a marker.
  std::set<std::pair<int, int>> Markery() {
    ui::RecordingCanvas& c = test::RysunekOkna(F());
    c.Clear();
    F().PaintBoxSzkicPaint();
    std::set<std::pair<int, int>> wypelnione, ramki, oba;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle)) {
      const ui::TRect& r = op->Rect;
      const std::pair<int, int> s{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
      if (r.Right - r.Left == 6 && r.Bottom - r.Top == 6 && op->Brush.Style == ui::bsSolid &&
          op->Brush.Color == ui::clFuchsia && op->Pen.Color == ui::clBlack)
        wypelnione.insert(s);
      if (r.Right - r.Left == 8 && r.Bottom - r.Top == 8 && op->Brush.Style == ui::bsClear &&
          op->Pen.Color == ui::clWhite)
        ramki.insert(s);
    }
    std::set_intersection(wypelnione.begin(), wypelnione.end(), ramki.begin(), ramki.end(),
                          std::inserter(oba, oba.begin()));
    return oba;
  }
  static std::set<std::pair<int, int>> Punkty(std::initializer_list<ui::TPoint> p) {
    std::set<std::pair<int, int>> s;
    for (ui::TPoint q : p) s.insert({q.X, q.Y});
    return s;
  }
  void MenuPokaz() { F().SpeedButtonPokaz.Click(); }
  // What is shown: the bar, the left element, the right element.
  std::array<bool, 3> Widoczne() {
    const Wyniki& w = Stan();
    return {PretWidoczny(w, Poz(w.IndeksyPretow, 1)), ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, 1)),
            ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, 2))};
  }
};

// The whole sheet shows bars and shells, so "Marker elementu" asks;
// "Powłoki" leaves the elements alone and the pick starts with "Wybierz
// miejsce". A window about the right element's centre marks it (not the
// bar, whose middle is half an element away); the second element is not
// marked. "Zakończ" ends the pick; the menu then offers "Pokaż markery",
// ticked, and "Usuń markery". Unticked, the marker is not drawn; ticked
// again it is.
TEST_F(MarkeryElementow, PowlokiPoPytaniuIPokazMarkery) {
  MenuPokaz();
  ASSERT_TRUE(F().MarkerElementu.Visible());
  EXPECT_EQ(F().MarkerElementu.Caption(), "Marker elementu");
  EXPECT_FALSE(F().PokazMarkerEl.Visible()) << "no markers yet";
  EXPECT_FALSE(F().UsunMarkery.Visible());

  odpowiedzTak = false;  // the second button, "Powłoki"
  F().MarkerElementu.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Wybierz powłoki lub pręty");
  EXPECT_EQ(Widoczne(), (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce");
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);

  const ui::TPoint prawy = Srodek({2, 3, 6, 5});
  Okno(prawy);
  EXPECT_EQ(Stan().Rysunek.MarkeryElementow, std::vector<std::int32_t>{Poz(Stan().IndeksyPlaskich, 2)});
  EXPECT_TRUE(Stan().Rysunek.MarkeryPretow.empty());
  EXPECT_EQ(Markery(), Punkty({prawy}));
  F().SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);

  MenuPokaz();
  ASSERT_TRUE(F().PokazMarkerEl.Visible());
  EXPECT_TRUE(F().PokazMarkerEl.Checked());
  EXPECT_TRUE(F().UsunMarkery.Visible());
  F().PokazMarkerEl.Click();
  EXPECT_FALSE(F().PokazMarkerEl.Checked());
  EXPECT_TRUE(Markery().empty());
  F().PokazMarkerEl.Click();
  EXPECT_EQ(Markery(), Punkty({prawy}));
}

// After the elements' marker the whole sheet again and "Pręty": the
// caption says "Marker pręta" for the shell shown as bars, a window about
// the bar's middle marks the bar, and only the bar's marker is drawn.
// "Usuń markery" answered "Nie" keeps both lists and still draws the
// picture; "Tak" empties the bars' list alone, the element keeps its
// marker.
TEST_F(MarkeryElementow, PretyIUsunMarkery) {
  odpowiedzTak = false;
  F().MarkerElementu.Click();
  Okno(Srodek({1, 2, 5, 4}));
  F().SpeedButtonZakoncz.Click();
  const std::vector<std::int32_t> lewy{Poz(Stan().IndeksyPlaskich, 1)};
  ASSERT_EQ(Stan().Rysunek.MarkeryElementow, lewy);

  M().CalyModelFrag.Click();
  odpowiedzTak = true;  // the first button, "Pręty"
  wiadomosci.clear();
  F().MarkerElementu.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(Widoczne(), (std::array<bool, 3>{true, false, false}));
  const ui::TPoint pret = Srodek({3, 6});
  Okno(pret);
  EXPECT_EQ(Stan().Rysunek.MarkeryPretow, std::vector<std::int32_t>{Poz(Stan().IndeksyPretow, 1)});
  F().SpeedButtonZakoncz.Click();
  EXPECT_EQ(Markery(), Punkty({pret}));
  MenuPokaz();
  EXPECT_EQ(F().MarkerElementu.Caption(), "Marker pręta");

  wiadomosci.clear();
  odpowiedzTak = true;  // "Nie"
  ui::RecordingCanvas& c = test::RysunekOkna(F());
  c.Clear();
  F().UsunMarkery.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci[0].tekst, "Usunąć markery elementów?");
  EXPECT_FALSE(c.Ops().empty()) << "the picture is drawn again";
  EXPECT_EQ(Stan().Rysunek.MarkeryPretow.size(), 1u);
  odpowiedzTak = false;  // "Tak"
  F().UsunMarkery.Click();
  EXPECT_TRUE(Stan().Rysunek.MarkeryPretow.empty());
  EXPECT_EQ(Stan().Rysunek.MarkeryElementow, lewy);
  EXPECT_TRUE(Markery().empty());
}

// The question closed without a choice: nothing is picked, the whole
// sheet stays shown, the markers are not switched on.
TEST_F(MarkeryElementow, PytanieZamknieteBezWyboru) {
  ui::App().ModalHandler = [this](ui::Form& f) { wiadomosci.push_back({f.Caption(), "", ""}); };
  F().MarkerElementu.Click();
  EXPECT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(Widoczne(), (std::array<bool, 3>{true, true, true}));
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_FALSE(Stan().Rysunek.Pokaz.PokazMarkerEl);
  EXPECT_FALSE(Stan().OknoKomunikatow.WyborPretyPowloki);
}

}  // namespace
}  // namespace qd6::wyniki::testy
