// The fragment menu of the results window on the steel sheet of two shell
// elements with a bar along its right edge (nodes 3–6): "tylko Pręty",
// "tylko Powłoki" and "[C] Cały model", the window pick kept or removed,
// "Pokaż usunięte", "Cofnij", "Pokaż cały" and the mesh outline. What is
// shown is read through the visibility tests the painters use.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "results/czytanie_zadania.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki::testy {
namespace {

class FragmentyOknaWynikow : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly)},
                                   {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}, prety_));
    okno_ = OtworzOkno(folder_);
  }
  // What is shown: the bar, element 1 (left), element 2 (right).
  std::array<bool, 3> Pokazane() {
    const Wyniki& w = Stan();
    return {!w.ElementyPretowe.empty() && PretWidoczny(w, Poz(w.IndeksyPretow, 1)),
            ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, 1)), ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, 2))};
  }
  // A window dragged over the screen points of the nodes given (3 pixels
  // round them), the other nodes outside it.
  void Okno(std::initializer_list<int> wezly) {
    const Wyniki& w = Stan();
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -x0, y1 = -y0;
    for (int n : wezly) {
      const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, n) - 1));
      x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
    }
    F().PaintBoxSzkic.MouseDown(ui::mbLeft, {}, x0 - 3, y0 - 3);
    F().PaintBoxSzkic.MouseUp(ui::mbLeft, {}, x1 + 3, y1 + 3);
  }
  std::vector<TPret> prety_{Pret(3, 6)};
};

// The menu of the "Fragment" button lists its items in their fixed order,
// with a line after the kinds, the picks and the properties and before
// the extent and the undo.
TEST_F(FragmentyOknaWynikow, MenuListsItsItemsInTheirFixedOrder) {
  F().SpeedButtonFragment.Click();
  const ui::PopupMenu& m = M().PopupMenuFragment;
  std::vector<std::string> napisy;
  for (int i = 0; i < m.Count(); ++i) napisy.push_back(m.Items(i)->Caption());
  EXPECT_EQ(napisy, (std::vector<std::string>{"Czytaj fragment", "[C] Cały model", "Płyta/Belka", "tylko Powłoki",
                                              "tylko Pręty", "tylko Podpory", "tylko Słupy", "tylko Ściany",
                                              "Aktualny", "-", "Wybór obszaru", "Współrzędne", "Płaszczyzna",
                                              "Wybór 3D", "Walec", "Stożek", "[O] Osie i poziomy..",
                                              "Grupy elementów", "Zapisz fragment", "-", "Materiały..",
                                              "Gatunki stali..", "Przekroje..", "Grubości..", "-", "Zarys siatki",
                                              "Pokaż usunięte", "-", "Pokaż cały", "Cofnij"}));
}

// Each kind command from the "Fragment" button: what it shows, the fragment
// panel, the kind and the button's colour; the whole model again by the
// menu, by a click on the fragment panel and by the key C.
TEST_F(FragmentyOknaWynikow, TylkoPowlokiTylkoPretyICalyModel) {
  EXPECT_TRUE(F().SpeedButtonFragment.Enabled());
  const struct {
    ui::MenuItem FragmentyOkna::*pozycja;
    std::array<bool, 3> pokazane;
    const char* panel;
    int rodzaj;
    ui::Color kolor;
  } przypadki[] = {
      {&FragmentyOkna::TylkoBelki, {true, false, false}, "Pręty", 12, ui::clPurple},
      {&FragmentyOkna::TylkoPlaskie, {false, true, true}, "Powłoki", 11, ui::clPurple},
      {&FragmentyOkna::CalyModelFrag, {true, true, true}, "Cały", 0, ui::clBlue},
  };
  for (const auto& p : przypadki) {
    F().SpeedButtonFragment.Click();
    (M().*p.pozycja).Click();
    EXPECT_EQ(Pokazane(), p.pokazane) << p.panel;
    EXPECT_EQ(PanelFragmentu(), p.panel);
    EXPECT_EQ(Stan().Rysunek.StanFragmentu, p.rodzaj) << p.panel;
    EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, p.kolor) << p.panel;
  }
  // Bars only leaves nodes 3 and 6, the bar's ends.
  M().TylkoBelki.Click();
  EXPECT_EQ(Wezly(), (std::set<int>{3, 6}));
  EXPECT_TRUE(M().TylkoBelki.Checked());
  EXPECT_FALSE(M().TylkoPlaskie.Checked());
  // A click on the fragment panel of the status bar shows the whole model.
  int lewa = 0;
  for (std::size_t i = 0; i < 6; ++i) lewa += F().StatusBar1.Panels[i].Width;
  F().StatusBar1Click(lewa + 5);
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, true, true}));
  // So does the key C.
  M().TylkoPlaskie.Click();
  F().PressKey(&F().ButtonZamknij, 'C', 0, 'c');
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(PanelFragmentu(), "Cały");
}

// "Wybór obszaru" over nodes 2, 3, 5, 6 (the right element and the bar):
// "Usunąć" leaves the left element with nodes 1, 2, 4, 5; "Pokaż usunięte"
// shows the right element instead (no bar was shown: the bar stays out); "Cofnij" of the one choice
// is the whole model. "Zostawić" keeps the right element and the bar; a
// second window over nodes 3 and 6 kept leaves the bar alone (the element
// has nodes 2 and 5 outside), and "Cofnij" brings the element back.
// "Pokaż usunięte" inverts only a kind of which something is shown.
TEST_F(FragmentyOknaWynikow, WyborObszaruZostawicIUsunac) {
  M().FragOkno.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz fragment");
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  Okno({2, 3, 5, 6});
  M().UsunFrag.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 4, 5}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 1);
  EXPECT_EQ(PanelFragmentu(), "Fragment");
  EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clPurple);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);

  // No bar is shown, so the bars stay out; the elements swap.
  M().PokazUsunFrag.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(Wezly(), (std::set<int>{2, 3, 5, 6}));

  F().SpeedButtonFragment.Click();
  ASSERT_TRUE(M().CofnijF.Visible());
  M().CofnijF.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().CofnijF.Visible());

  M().FragOkno.Click();
  Okno({2, 3, 5, 6});
  M().ZostawFrag.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, false, true}));
  M().FragOkno.Click();
  Okno({3, 6});
  M().ZostawFrag.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{3, 6}));
  F().SpeedButtonFragment.Click();
  M().CofnijF.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, false, true}));
}

// A window that catches no node leaves the pick open without changing
// anything; "Zakończ" ends it.
TEST_F(FragmentyOknaWynikow, PusteOknoNicNieZmienia) {
  M().FragOkno.Click();
  F().PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
  F().PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 4, 4);
  M().UsunFrag.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{true, true, true}));
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  F().SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
}

// "Wymiar" on the shell with a bar asks "Wybierz powłoki lub pręty";
// "Powłoki" shows the plane elements only before the steel-shell design
// takes them: both become place 1, the bar stays out of the picture.
TEST_F(FragmentyOknaWynikow, WymiarWybierzPowlokiLubPrety) {
  DaneMiejscaZMnoznikiemJeden();
  odpowiedzTak = true;
  F().SpeedButtonWymiar.Click();
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci[0].tekst, "Wybierz powłoki lub pręty");
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(PanelFragmentu(), "Powłoki");
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 11);
  EXPECT_EQ(dialogiDanych, 1);
  for (const TDaneSolveraPLS& p : Pls()) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), 1) << p.Element;
}

// "Zbrojenie powłoki" of the design menu keeps the shell elements alone
// before the design, so the choice "Wybierz powłoki lub pręty" is not asked.
TEST_F(FragmentyOknaWynikow, ShellDesignItemShowsThePlaneElementsAloneFirst) {
  DaneMiejscaZMnoznikiemJeden();
  ASSERT_EQ(Pokazane(), (std::array<bool, 3>{true, true, true}));
  F().MenuWym.PowZbr.SetVisible(true);
  F().MenuWym.PowZbr.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(PanelFragmentu(), "Powłoki");
  for (const auto& m : wiadomosci) EXPECT_NE(m.tekst, "Wybierz powłoki lub pręty");
  EXPECT_EQ(dialogiDanych, 1);
}

class ZarysFragmentu : public FragmentyOknaWynikow {
 protected:
  void SetUp() override {
    prety_.clear();
    FragmentyOknaWynikow::SetUp();
  }
  // A thin line in the mesh colour between the screen points of two nodes.
  bool Linia(int a, int b) {
    const Wyniki& w = Stan();
    const ui::TPoint pa = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, a) - 1));
    const ui::TPoint pb = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, b) - 1));
    const ui::Color srebrny = Kolor(w, KolorSrebrny);
    for (const ui::DrawOp* op : Rysunek(F()).OfKind(ui::DrawKind::LineTo)) {
      if (op->Points.size() != 2 || op->Pen.Color != srebrny || op->Pen.Width != 1) continue;
      if ((op->Points[0] == pa && op->Points[1] == pb) || (op->Points[0] == pb && op->Points[1] == pa)) return true;
    }
    return false;
  }
};

// The right element removed and the whole extent shown ("Pokaż cały",
// whose caption becomes "Pokaz fragment"): its right edge 3–6 belongs to no
// shown element and lies on the picture only as the mesh outline, which
// "Zarys siatki" takes away and brings back. "Pokaż cały" again gives the
// caption "Pokaz cały".
TEST_F(ZarysFragmentu, ZarysSiatkiPodFragmentem) {
  M().FragOkno.Click();
  Okno({2, 3, 5, 6});
  M().UsunFrag.Click();
  M().PokazCalyFrag.Click();
  EXPECT_EQ(M().PokazCalyFrag.Caption(), "Pokaz fragment");
  EXPECT_TRUE(Stan().Rysunek.Pokaz.CalyModelFrag);
  Rysunek(F()).Clear();
  F().PaintBoxSzkicPaint();
  EXPECT_TRUE(Linia(3, 6));
  EXPECT_TRUE(M().ZarysModelu.Checked());
  M().ZarysModelu.Click();
  EXPECT_FALSE(M().ZarysModelu.Checked());
  Rysunek(F()).Clear();
  F().PaintBoxSzkicPaint();
  EXPECT_FALSE(Linia(3, 6));
  M().ZarysModelu.Click();
  Rysunek(F()).Clear();
  F().PaintBoxSzkicPaint();
  EXPECT_TRUE(Linia(3, 6));
  M().PokazCalyFrag.Click();
  EXPECT_EQ(M().PokazCalyFrag.Caption(), "Pokaz cały");
  EXPECT_FALSE(Stan().Rysunek.Pokaz.CalyModelFrag);
}

}  // namespace
}  // namespace qd6::wyniki::testy
