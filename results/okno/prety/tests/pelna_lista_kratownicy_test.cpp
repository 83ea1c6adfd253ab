// "Pełna lista" of the bar-force menu of a truss: the force read-out of a
// bar picked on the picture lists every variant. The task is solved by the
// real Kalder6 and the window driven by its menus and a click on the bar.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "results/design/stal/tests/stal_zadanie.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

class PelnaListaKratownicy : public DrogaStali {
 protected:
  // A plane-truss tie of 4 m pulled by 500 kN in case 1 and by 300 kN in
  // case 2, both permanent, the steel HEB 200 to PN-EN, solved.
  void Ciegno() {
    Stal({HEB200()});
    Zapisz(1, {{0, 0, 0}, {4, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.SilySkupione = 1;
    s2.SilySkupione = 1;
    s2.Nazwa.Ustaw("Drugi");
    Schematy({s1, s2});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {500, 0, 0}, {}, 1), Sila(2, {300, 0, 0}, {}, 2)}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // A click in the middle of the bar on the picture.
  template <class F>
  void KliknijPret(F& f) {
    const auto& p = Stan().Rysunek.PunktyEkranu;
    ASSERT_GE(p.size(), 2u);
    const ui::TPoint srodek{(p[0].X + p[1].X) / 2, (p[0].Y + p[1].Y) / 2};
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, srodek.X, srodek.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, srodek.X, srodek.Y);
  }
};

// The tie: the bar forces are shown in design values, γG = 1.35, so N = 675 and 405 kN, one row each.
TEST_F(PelnaListaKratownicy, FullListOfTheTieGivesEveryVariantsAxialForce) {
  ASSERT_NO_FATAL_FAILURE(Ciegno());
  auto f = OtworzOkno(folder_);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->PelnaListaSW.Visible());
  f->Prety->PelnaListaSW.Click();
  EXPECT_TRUE(f->Prety->PelnaListaSW.Checked());
  std::vector<std::string> linie;
  Akcja<TFormListy>("TFormListy", [&linie](TFormListy& l) {
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  });
  f->Prety->OdczytySW.Click();
  ASSERT_NO_FATAL_FAILURE(KliknijPret(*f));
  ASSERT_FALSE(linie.empty()) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  auto jest = [&](const std::string& liczba) {
    return std::any_of(linie.begin(), linie.end(), [&](const std::string& l) { return l.find(liczba) != std::string::npos; });
  };
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie);
  EXPECT_TRUE(jest(" 675 ")) << ::testing::PrintToString(linie);
  EXPECT_TRUE(jest(" 405 ")) << ::testing::PrintToString(linie);
  // "Pełna lista" once more clears it.
  f->SpeedButtonZakoncz.Click();
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->PelnaListaSW.Checked());
  f->Prety->PelnaListaSW.Click();
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(14), 0);
}

// "Pełna lista" of the bar-stress menu of the same tie: the stress
// read-out lists every variant, σ = N / A with A = 78,1 cm² of HEB 200
// (section tables): 675 kN → 86,4 MPa and 405 kN → 51,9 MPa, listed
// in whole MPa as 86 and 52.
TEST_F(PelnaListaKratownicy, FullStressListOfTheTieGivesEveryVariantsStress) {
  ASSERT_NO_FATAL_FAILURE(Ciegno());
  auto f = OtworzOkno(folder_);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(f->Prety->PelnaListaSB.Visible());
  EXPECT_FALSE(f->Prety->NumZmienneSB.Visible()) << "a variant is shown, not the summed envelope";
  f->Prety->PelnaListaSB.Click();
  EXPECT_TRUE(f->Prety->PelnaListaSB.Checked());
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuNaprezenPretow.Pole(14), 1);
  std::vector<std::string> linie;
  Akcja<TFormListy>("TFormListy", [&linie](TFormListy& l) {
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  });
  f->Prety->OdczytSB.Click();
  ASSERT_NO_FATAL_FAILURE(KliknijPret(*f));
  ASSERT_FALSE(linie.empty()) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie);
  auto jest = [&](const std::string& liczba) {
    return std::any_of(linie.begin(), linie.end(), [&](const std::string& l) { return l.find(liczba) != std::string::npos; });
  };
  EXPECT_TRUE(jest(" 86 ")) << ::testing::PrintToString(linie);
  EXPECT_TRUE(jest(" 52 ")) << ::testing::PrintToString(linie);
  // Once more clears it.
  f->SpeedButtonZakoncz.Click();
  f->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(f->Prety->PelnaListaSB.Checked());
  f->Prety->PelnaListaSB.Click();
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuNaprezenPretow.Pole(14), 0);
}

// Two ties in one line, 4 m each, pulled in case 1 at the middle node by
// 300 kN and at the far end by 500 kN, in case 2 at the far end by 200 kN:
// the far tie carries 500 and 200 kN, the near one 800 and 200 kN, shown
// with γG = 1.35 as 675, 270, 1080 and 270 kN. A polygon drawn around the
// middle of the far tie alone, holding none of the nodes, reads that tie;
// one around both middles reads both, by ascending number.
TEST_F(PelnaListaKratownicy, PolygonReadsTheBarsWhoseMiddleItHolds) {
  Stal({HEB200()});
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2}), Podpora(3, 1, {2})});
  TSchematObciazen s1 = Schemat(), s2 = Schemat();
  s1.SilySkupione = 2;
  s2.SilySkupione = 1;
  s2.Nazwa.Ustaw("Drugi");
  Schematy({s1, s2});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {300, 0, 0}, {}, 1), Sila(3, {500, 0, 0}, {}, 1),
                                                                Sila(3, {200, 0, 0}, {}, 2)}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto f = OtworzOkno(folder_);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->PelnaListaSW.Visible()) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f->Prety->PelnaListaSW.Click();
  ASSERT_TRUE(f->Prety->PelnaListaSW.Checked());
  std::vector<std::string> linie;
  Akcja<TFormListy>("TFormListy", [&linie](TFormListy& l) {
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  });
  auto jest = [&](const std::string& liczba) {
    return std::any_of(linie.begin(), linie.end(), [&](const std::string& l) { return l.find(liczba) != std::string::npos; });
  };
  auto klik = [&](ui::MouseButton b, ui::TPoint p) {
    f->PaintBoxSzkic.MouseDown(b, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(b, 0, p.X, p.Y);
  };
  // A box 40 pixels high over the shares `od` to `do_` of the span from
  // node 1 to node 3, closed by the right button.
  auto wielokat = [&](double od, double do_) {
    const auto& p = Stan().Rysunek.PunktyEkranu;
    ASSERT_GE(p.size(), 3u);
    auto na = [&](double t) {
      return ui::TPoint{static_cast<int>(p[0].X + t * (p[2].X - p[0].X)), static_cast<int>(p[0].Y + t * (p[2].Y - p[0].Y))};
    };
    const ui::TPoint a = na(od), b = na(do_);
    klik(ui::mbLeft, {a.X, a.Y - 20});
    klik(ui::mbLeft, {b.X, b.Y - 20});
    klik(ui::mbLeft, {b.X, b.Y + 20});
    klik(ui::mbLeft, {a.X, a.Y + 20});
    klik(ui::mbRight, {(a.X + b.X) / 2, a.Y});
  };
  f->Prety->OdczytySW.Click();
  ASSERT_TRUE(f->WielokatWybor.Visible());
  f->WielokatWybor.Click();
  ASSERT_NO_FATAL_FAILURE(wielokat(0.6, 0.9));
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_TRUE(jest(" 675 ")) << ::testing::PrintToString(linie);
  EXPECT_TRUE(jest(" 270 ")) << ::testing::PrintToString(linie);
  EXPECT_FALSE(jest(" 1080 ")) << ::testing::PrintToString(linie);
  f->SpeedButtonZakoncz.Click();
  linie.clear();
  Akcja<TFormListy>("TFormListy", [&linie](TFormListy& l) {
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  });
  f->Prety->OdczytySW.Click();
  f->WielokatWybor.Click();
  ASSERT_NO_FATAL_FAILURE(wielokat(0.15, 0.85));
  // The rows of the two bars, without the rule between them.
  std::erase_if(linie, [](const std::string& l) { return l.starts_with("---"); });
  ASSERT_EQ(linie.size(), 4u) << ::testing::PrintToString(linie);
  EXPECT_NE(linie[0].find(" 1080 "), std::string::npos) << ::testing::PrintToString(linie);
  EXPECT_NE(linie[2].find(" 675 "), std::string::npos) << ::testing::PrintToString(linie);
}

// The axial-force list of two ties in one line, 2 m and 4 m, pulled at the
// middle node by 300 kN and at the far end by 500 kN (one permanent case):
// by equilibrium the near tie carries 800 kN and the far one 500 kN, shown
// with γG = 1.35 as 1080 and 675 kN. Picked by a window over both, one row
// a tie; the distance column gives each tie's middle along the line:
// 1 m, and 2 + 2 = 4 m.
TEST_F(PelnaListaKratownicy, AxialForceListGivesTheMiddlesOfTheTiesAlongTheLine) {
  Stal({HEB200()});
  Zapisz(1, {{0, 0, 0}, {2, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2}), Podpora(3, 1, {2})});
  TSchematObciazen s1 = Schemat();
  s1.SilySkupione = 2;
  Schematy({s1});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {300, 0, 0}, {}, 1), Sila(3, {500, 0, 0}, {}, 1)}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto f = OtworzOkno(folder_);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonSily.Click();
  Akcja<TFormProfil>("TFormProfil", [](TFormProfil& p) {
    p.CheckBoxX.SetChecked(true);
    p.CheckBoxOdc.SetChecked(true);
    p.ButtonOK.Click();
  });
  std::vector<std::string> linie;
  std::string podpis;
  Akcja<TFormListy>("TFormListy", [&](TFormListy& l) {
    linie = l.Lista.Max;
    podpis = l.Caption();
    l.ButtonOK.Click();
  });
  f->Prety->ListaSW.Click();
  ASSERT_TRUE(f->OknoWybor.Checked());
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 1, 1);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, f->PaintBoxSzkic.Width() - 1, f->PaintBoxSzkic.Height() - 1);
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_EQ(podpis.rfind("Lista sił osiowych", 0), 0u) << podpis;
  auto slowa = [](const std::string& l) {
    std::istringstream in(l);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  };
  auto liczba = [](std::string x) {
    std::replace(x.begin(), x.end(), ',', '.');
    return std::stod(x);
  };
  const double L[2] = {1, 4}, N[2] = {1080, 675};
  for (std::size_t r = 0; r < 2; ++r) {
    const std::vector<std::string> v = slowa(linie[r]);
    ASSERT_EQ(v.size(), 3u) << linie[r];
    EXPECT_EQ(v[0], std::to_string(r + 1));
    EXPECT_NEAR(liczba(v[1]), L[r], 1e-9) << linie[r];
    EXPECT_NEAR(liczba(v[2]), N[r], 0.5) << linie[r];
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
