// The fragments by a surface through picked nodes, and the support
// fragments, in the results window, on a steel shell solved by the real
// Kalder6: a strip of a cylinder of R = 2 m about the Z axis, a cone above
// it, a wing, and a bar across the top. Nodes are picked by clicks on their
// screen points; what is shown is read through the visibility tests the
// painters use.
#include <algorithm>
#include <cmath>
#include <set>

#include "results/czytanie_zadania.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki::testy {
namespace {

// Nodes (x, y, z in m), s = √½:
//   z = 0: 1 (2, 0), 2 (2s, 2s), 3 (0, 2), 7 at 135° and 2.011 m from the axis;
//   z = 1: 4 (2, 0), 5 at 45° and 2.009 m, 6 (0, 2), 8 at 135° and 2 m;
//   z = 2: 9 (1, 0), 10 (s, s), 11 (0, 1) — 1 m from the axis.
// Elements: E1 1-2-5-4, E2 2-3-6-5 (the cylinder strip), E3 4-5-10-9,
// E4 5-6-11-10 (the cone from z = 1, R = 2, to z = 2, R = 1), E5 3-7-8-6
// (the wing); the bar 9–11 at z = 2 (counted as element 6). Supports at the foot:
// nodes 1 and 2 of an ordinary type, 3 and 7 of a column type.
class FragmentyPowierzchni : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    const double s = std::sqrt(0.5);
    ASSERT_NO_FATAL_FAILURE(BlachaPowloki({1, 3}));
    const std::vector<TWezel> wezly{{2, 0, 0},
                                    {2 * s, 2 * s, 0},
                                    {0, 2, 0},
                                    {2, 0, 1},
                                    {2.009 * s, 2.009 * s, 1},
                                    {0, 2, 1},
                                    {-2.011 * s, 2.011 * s, 0},
                                    {-2 * s, 2 * s, 1},
                                    {1, 0, 2},
                                    {s, s, 2},
                                    {0, 1, 2}};
    std::vector<TElementPlaski> plaskie{Plaski(1, 2, 5, 4),   Plaski(2, 3, 6, 5),  Plaski(4, 5, 10, 9),
                                        Plaski(5, 6, 11, 10), Plaski(3, 7, 8, 6)};
    const std::vector<int> wszystkie{0, 1, 2, 3, 4, 5};
    Zapisz(10, wezly, {Pret(9, 11)}, plaskie,
           {Podpora(1, 1, wszystkie), Podpora(2, 1, wszystkie), Podpora(3, 2, wszystkie), Podpora(7, 2, wszystkie)});
    ASSERT_NO_FATAL_FAILURE(SilaIOkno(Sila(10, {0, 0, -1})));
  }
  using FragmentyArkusza::Elementy;
  // The elements shown, by their numbers.
  std::set<int> Elementy() {
    std::set<int> e;
    const Wyniki& w = Stan();
    for (int n = 1; n <= 5; ++n)
      if (ElementPlaskiWidoczny(w, Poz(w.IndeksyPlaskich, n))) e.insert(n);
    // The bar 9–11 as element 6.
    if (PretWidoczny(w, Poz(w.IndeksyPretow, 1))) e.insert(6);
    return e;
  }
  std::set<int> Wezly() {
    std::set<int> s;
    const Wyniki& w = Stan();
    for (int n = 1; n <= 11; ++n)
      if (w.WidoczneWezly.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, n) - 1))) s.insert(n);
    return s;
  }
  ui::TPoint Ekran(int n) {
    const Wyniki& w = Stan();
    return PunktyWezlowNaRysunku(w).at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, n) - 1));
  }
  // A click on the screen point of node n, which no other node shares.
  void Kliknij(int n, ui::MouseButton b = ui::mbLeft) {
    const ui::TPoint p = Ekran(n);
    for (int k = 1; k <= 11; ++k) {
      if (k == n) continue;
      const ui::TPoint q = Ekran(k);
      ASSERT_GT(std::abs(q.X - p.X) + std::abs(q.Y - p.Y), 8) << "nodes " << n << " and " << k << " overlap";
    }
    F().PaintBoxSzkic.MouseDown(b, {}, p.X, p.Y);
    F().PaintBoxSzkic.MouseUp(b, {}, p.X, p.Y);
  }
  void Klikaj(std::initializer_list<int> wezly) {
    for (int n : wezly) ASSERT_NO_FATAL_FAILURE(Kliknij(n));
  }
  // The nodes drawn with a node icon: a square in black on the background
  // colour, centred on the node's screen point (on the deformed model the
  // marks follow the deformed point), on a fresh picture.
  std::set<int> Ikony() {
    ui::RecordingCanvas& c = test::RysunekOkna(F());
    c.Clear();
    F().PaintBoxSzkicPaint();
    const Wyniki& w = Stan();
    std::set<int> s;
    for (int n = 1; n <= 11; ++n) {
      const std::size_t i = static_cast<std::size_t>(Poz(w.IndeksyWezlow, n) - 1);
      std::vector<ui::TPoint> punkty{w.Rysunek.PunktyEkranu.at(i)};
      if (i < w.Rysunek.PunktyEkranuUgiete.size()) punkty.push_back(w.Rysunek.PunktyEkranuUgiete[i]);
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle)) {
        const ui::TRect& r = op->Rect;
        const int a = r.Right - r.Left;
        if (a < 2 || a > 10 || r.Bottom - r.Top != a || op->Pen.Color != Kolor(w, KolorCzarny) ||
            op->Brush.Color != Kolor(w, KolorTla))
          continue;
        for (const ui::TPoint p : punkty)
          if (std::abs(r.Left + r.Right - 2 * p.X) <= 1 && std::abs(r.Top + r.Bottom - 2 * p.Y) <= 1) s.insert(n);
      }
    }
    return s;
  }
};

// "Walec" through nodes 1, 2, 3 (R = 2 about Z, the task's accuracy
// 0.01 m): node 5 at 2.009 m is on it, node 7 at 2.011 m is not, the nodes
// 1 m from the axis are not. "Zostawić" keeps E1 and E2 only; after
// "Cofnij" (the whole model), "Usunąć" takes out exactly those two, the
// wing crossing the surface stays.
TEST_F(FragmentyPowierzchni, WalecZostawicIUsunac) {
  Menu(&FragmentyOkna::FragWalec);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz trzy punkty łuku");
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 13);
  EXPECT_TRUE(F().LukWybor.Checked());
  Klikaj({1, 2, 3});
  M().ZostawFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{1, 2}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 13);
  EXPECT_EQ(PanelFragmentu(), "Fragment");
  EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clPurple);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(Stan().Rysunek.KomunikatRysunku.empty());

  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(Elementy(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  Menu(&FragmentyOkna::FragWalec);
  Klikaj({1, 2, 3});
  M().UsunFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{3, 4, 5, 6}));
}

// "[C] Cały model" after the cylinder kept E1 and E2: every element and
// node is back either way. Over the shell's surface stresses that layer
// goes with its legend and the buttons "Naprężenia", "Odpory" and
// "Fragment" are blue; over the deflections the layer stays.
TEST_F(FragmentyPowierzchni, CalyModelPowlokiWylaczaWarstweNaprezen) {
  const struct {
    ui::SpeedButton TFormWyniki::*przycisk;
    bool TWarstwaWynikow::*warstwa;
    bool wylaczona;
  } przypadki[] = {{&TFormWyniki::SpeedButtonNaprezenia, &TWarstwaWynikow::NaprezeniaPowierzchni, true},
                   {&TFormWyniki::SpeedButtonUgiecia, &TWarstwaWynikow::Ugiecia, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE((F().*p.przycisk).Name());
    (F().*p.przycisk).Click();
    ASSERT_TRUE(Stan().Warstwa.*p.warstwa);
    const bool legenda = F().PanelLegenda.Visible();
    if (p.wylaczona) {
      ASSERT_TRUE(legenda);
    }
    Menu(&FragmentyOkna::FragWalec);
    Klikaj({1, 2, 3});
    M().ZostawFrag.Click();
    ASSERT_EQ(Elementy(), (std::set<int>{1, 2}));
    ASSERT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clPurple);
    Menu(&FragmentyOkna::CalyModelFrag);
    EXPECT_EQ(Elementy(), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
    EXPECT_TRUE(Stan().Rysunek.HistoriaFragmentow.empty());
    EXPECT_EQ(PanelFragmentu(), "Cały");
    EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clBlue);
    EXPECT_EQ(F().SpeedButtonFragment.Caption(), "Fragment");
    EXPECT_EQ(Stan().Warstwa.*p.warstwa, !p.wylaczona);
    if (p.wylaczona) {
      EXPECT_FALSE(Stan().Warstwa.NaprezeniaPretow);
      EXPECT_FALSE(Stan().Warstwa.Podloze);
      EXPECT_FALSE(F().PanelLegenda.Visible());
      EXPECT_EQ(F().SpeedButtonNaprezenia.GetFont().Color, ui::clBlue);
      EXPECT_EQ(F().SpeedButtonOdpory.GetFont().Color, ui::clBlue);
    } else {
      EXPECT_EQ(F().PanelLegenda.Visible(), legenda);
    }
  }
}

// The surface picks offer the nodes of the shown elements with their icons,
// and only while the pick runs: the whole model offers all eleven; after the
// cylinder kept E1 and E2, the cone's pick offers their six nodes 1–6.
// "tylko Podpory" shows nodes without elements: its window pick offers
// those four shown nodes (1, 2, 3, 7) rather than none.
TEST_F(FragmentyPowierzchni, IkonyWezlowWyboru) {
  const std::set<int> wszystkie{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_TRUE(Ikony().empty());
  Menu(&FragmentyOkna::FragWalec);
  EXPECT_EQ(Ikony(), wszystkie);
  Klikaj({1, 2, 3});
  M().ZostawFrag.Click();
  EXPECT_TRUE(Ikony().empty());
  Menu(&FragmentyOkna::FragStozek);
  EXPECT_EQ(Ikony(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  F().SpeedButtonZakoncz.Click();
  EXPECT_TRUE(Ikony().empty());

  Menu(&FragmentyOkna::CalyModelFrag);
  F().SpeedButtonReakcje.Click();
  Menu(&FragmentyOkna::TylkoPodp);
  Menu(&FragmentyOkna::FragOkno);
  EXPECT_EQ(Ikony(), (std::set<int>{1, 2, 3, 7}));
}

// "Ikony węzłów" is ignored while the cylinder's nodes are picked: its
// mark stays and the pick keeps offering every node; after the pick it
// switches again.
TEST_F(FragmentyPowierzchni, IkonyWezlowIgnoredDuringThePick) {
  const bool przed = F().IkonyWezlow.Checked();
  Menu(&FragmentyOkna::FragWalec);
  F().IkonyWezlow.Click();
  EXPECT_EQ(F().IkonyWezlow.Checked(), przed);
  EXPECT_EQ(Stan().Rysunek.Pokaz.IkonyWezlow, przed);
  EXPECT_EQ(Ikony().size(), 11u);
  F().SpeedButtonZakoncz.Click();
  F().IkonyWezlow.Click();
  EXPECT_NE(F().IkonyWezlow.Checked(), przed);
}

// "D" during the cylinder pick opens the tolerance dialog; 0,05 m puts node
// 7 (2,011 m from the axis) on the cylinder R = 2 m through nodes 1, 2, 3,
// so the wing E5 (nodes 3, 7, 8, 6, all within 0,05 m of R) is kept with E1
// and E2. The display menu then names the tolerance.
TEST_F(FragmentyPowierzchni, KlawiszDOdchylkaWalca) {
  Menu(&FragmentyOkna::FragWalec);
  std::vector<std::string> naglowki;
  akcje["TFormOdchylka"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormOdchylka&>(f);
    naglowki.push_back(d.Caption());
    d.EditOdchylka.SetText("0,05");
    d.ButtonOK.Click();
  };
  F().PressKey(&F().ButtonZamknij, 0, 0, 'd');
  ASSERT_EQ(naglowki, std::vector<std::string>{"Odchyłka od linii i łuku"});
  EXPECT_NEAR(Stan().NaglowekZadania.Odchylka, 0.05, 1e-6);
  EXPECT_TRUE(Stan().Rysunek.WyborWToku) << "the pick goes on";
  Klikaj({1, 2, 3});
  M().ZostawFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{1, 2, 5}));
  F().SpeedButtonPokaz.Click();
  EXPECT_EQ(F().OdchylkaPokaz.Caption(), "[D] Odchyłka (0,05 m)");
}

// "Stożek" on the circle of nodes 4, 6, 8 (R = 2 at z = 1) through node
// 10 (1 m from the axis at z = 2): the radius is 3 − z, so the nodes at
// z = 2 and all of z = 1 (node 5 within 0.009 m) are on it, those at z = 0
// (2 m where the cone has 3 m) are not: E3, E4 and the bar stay. Three
// nodes and the right button do nothing; the fourth node and the right
// button bring the choice.
TEST_F(FragmentyPowierzchni, StozekCzteryWezly) {
  Menu(&FragmentyOkna::FragStozek);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz trzy punkty łuku i wezeł tworzącej");
  EXPECT_TRUE(F().LamanaWybor.Checked());
  Klikaj({4, 6, 8});
  ASSERT_NO_FATAL_FAILURE(Kliknij(8, ui::mbRight));
  M().ZostawFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  ASSERT_NO_FATAL_FAILURE(Kliknij(10));
  ASSERT_NO_FATAL_FAILURE(Kliknij(10, ui::mbRight));
  M().ZostawFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{3, 4, 6}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 14);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
}

// "Płaszczyzna" through nodes 9, 10, 11 (z = 2): kept, only the bar lies
// wholly in it (node 10 belongs to no element left); removed, only the bar
// goes (E3 and E4 cross the plane).
// A cone whose fourth node lies in its circle's plane (node 2 beside the
// base 1, 3, 7 at z = 0) is refused with "Trzy węzły na prostej" and the
// whole-model kind.
TEST_F(FragmentyPowierzchni, PlaszczyznaIStozekOdrzucony) {
  Menu(&FragmentyOkna::FragIJK);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz trzy punkty płaszczyzny");
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 3);
  Klikaj({9, 10, 11});
  M().ZostawFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{6}));
  EXPECT_EQ(Wezly(), (std::set<int>{9, 11}));
  Menu(&FragmentyOkna::CalyModelFrag);
  Menu(&FragmentyOkna::FragIJK);
  Klikaj({9, 10, 11});
  M().UsunFrag.Click();
  EXPECT_EQ(Elementy(), (std::set<int>{1, 2, 3, 4, 5}));

  Menu(&FragmentyOkna::CalyModelFrag);
  wiadomosci.clear();
  Menu(&FragmentyOkna::FragStozek);
  Klikaj({1, 3, 7, 2});
  ASSERT_NO_FATAL_FAILURE(Kliknij(2, ui::mbRight));
  M().ZostawFrag.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Trzy węzły na prostej");
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
  EXPECT_EQ(Elementy(), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// "Wybór 3D" through nodes 4, 6, 8 (z = 1; the normal (6 − 4) × (8 − 4)
// points to +Z): the elements whose centres lie above are E3, E4 and the
// bar. "Zostawić" keeps them, "Usunąć" the other three; the kind is
// 16 and the pick ends.
TEST_F(FragmentyPowierzchni, Wybor3DPolprzestrzen) {
  const struct {
    ui::MenuItem FragmentyOkna::*wybor;
    std::set<int> elementy;
  } przypadki[] = {{&FragmentyOkna::ZostawFrag, {3, 4, 6}}, {&FragmentyOkna::UsunFrag, {1, 2, 5}}};
  for (const auto& p : przypadki) {
    Menu(&FragmentyOkna::Frag3D);
    EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz trzy węzły");
    EXPECT_TRUE(F().PlaszczWybor.Checked());
    Klikaj({4, 6, 8});
    (M().*p.wybor).Click();
    EXPECT_EQ(Elementy(), p.elementy);
    EXPECT_EQ(Stan().Rysunek.StanFragmentu, 16);
    EXPECT_FALSE(Stan().Rysunek.WyborWToku);
    Menu(&FragmentyOkna::CalyModelFrag);
  }
}

// In the reactions layer: "tylko Podpory" shows the four supported nodes
// and no element, "tylko Słupy" the two of the column type (3 and 7); a
// window over node 3 then "Usunąć" leaves node 7 alone, the kind stays 9.
TEST_F(FragmentyPowierzchni, FragmentyPodpor) {
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().TylkoPodp.Visible());
  F().SpeedButtonReakcje.Click();
  ASSERT_TRUE(Stan().Warstwa.Reakcje);
  Menu(&FragmentyOkna::TylkoPodp);
  EXPECT_TRUE(Elementy().empty());
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 3, 7}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 9);
  EXPECT_EQ(PanelFragmentu(), "Fragment");
  EXPECT_TRUE(M().TylkoPodp.Checked());
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().tylkoSciany.Visible());
  Menu(&FragmentyOkna::tylkoSlupy);
  EXPECT_EQ(Wezly(), (std::set<int>{3, 7}));
  EXPECT_EQ(F().StatusBar1.Panels.at(7).Text, "Podpory");
  EXPECT_TRUE(Stan().Warstwa.Reakcje);

  Menu(&FragmentyOkna::FragOkno);
  const ui::TPoint p = Ekran(3);
  F().PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 2, p.Y - 2);
  F().PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 2, p.Y + 2);
  M().UsunFrag.Click();
  EXPECT_EQ(Wezly(), (std::set<int>{7}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 9);
}

// Ctrl+P steps from the whole model through the supports, the columns and
// the walls (none here: no node) back to the whole model.
TEST_F(FragmentyPowierzchni, CtrlPKrokiPodpor) {
  const std::set<int> podpory{1, 2, 3, 7}, slupy{3, 7}, zadne{}, wszystkie{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const struct {
    ui::MenuItem FragmentyOkna::*zaznaczony;
    const std::set<int>* wezly;
  } kroki[] = {{&FragmentyOkna::TylkoPodp, &podpory},
               {&FragmentyOkna::tylkoSlupy, &slupy},
               {&FragmentyOkna::tylkoSciany, &zadne},
               {&FragmentyOkna::CalyModelFrag, &wszystkie}};
  for (const auto& k : kroki) {
    F().PressKey(&F().ButtonZamknij, 'P', ui::ssCtrl, 16);
    EXPECT_EQ(Wezly(), *k.wezly);
    if (k.zaznaczony != &FragmentyOkna::CalyModelFrag) { EXPECT_TRUE((M().*k.zaznaczony).Checked()); }
  }
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
