// The bar-force list along a chain of picked bars, on the portal frame of
// the suite (6 m span, 3 m high, both feet fixed, self-weight only) with
// its beam split at midspan and its right column drawn from the foot up:
// nodes 1 (0, 0), 2 (0, 3), 3 (3, 3), 4 (6, 3), 5 (6, 0) in x, z; bars
// 1: 1-2, 2: 2-3, 3: 3-4, 4: 5-4. Solved by the real editor and solver,
// picked with the mouse on the picture, saved as text and read back.
// Characteristic values, q = 25 kN/m3 · 0.12 m2 = 3 kN/m on every bar. By
// hand (slope-deflection, no sway, one EI; the split node carries no load):
//   beam: N = 3.6 kN (the thrust), T(x) = 9 − 3x, M(x) = −7.2 + 9x − 1.5x²
//   (x from the left corner: 7.2, 0.3, 4.8, 6.3 kNm at 0, 1, 2, 3 m, the
//   corner's sign opposite the midspan's);
//   columns: N from 9 kN at the top (the beam's end shear) to 18 kN at the
//   foot, T = 3.6 kN, M linear from 3.6 kNm at the foot to 7.2 kNm of the
//   other sign at the top, so 0 one metre above the foot and 3.6 kNm of
//   the top's sign one metre below it.
#include <cmath>
#include <string>
#include <vector>

#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::test {
namespace {

class LancuchListySil : public Listy {
 protected:
  std::unique_ptr<TFormWyniki> OtworzLancuch() {
    Rozwiazana("Lancuch", "lancuch", [](const std::string& f, const std::string& n) {
      return edytor::przyklad::ZapiszRamePlaska(f, n, {{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {6, 0, 3}, {6, 0, 0}},
                                                {{1, 2}, {2, 3}, {3, 4}, {5, 4}}, {1, 5});
    });
    return Otworz("Lancuch");
  }
  // The bar-force profile ("M" down): N, T and Mg, the node values at the
  // nodes, inner places every `krok` metres, the distance column.
  void Profil(TFormWyniki& f, const std::string& krok) {
    if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
    obslugaOkna = [krok](ui::Form& form) {
      auto* p = dynamic_cast<TFormProfil*>(&form);
      if (!p) return;
      for (ui::CheckBox* b : {&p->CheckBoxX, &p->CheckBoxY, &p->CheckBoxZz}) b->SetChecked(true);
      if (!p->CheckBoxP.Checked()) p->CheckBoxP.Click();
      p->EditP.SetText(krok);
      p->CheckBoxOdc.SetChecked(true);
      p->ButtonOK.Click();
    };
    f.Prety->ListaSW.Click();
  }
  // The list along the polyline from foot to foot, profile "1 m": clicks
  // on nodes 1, 2, 4 and 5 list nothing yet, the right button ends it.
  ListaZPliku OdStopyDoStopy(TFormWyniki& f) {
    Warstwa(f, f.SpeedButtonSily);
    Profil(f, "1 m");
    f.LamanaWybor.Click();
    ZapisujListe("lancuch");
    for (int n : {1, 2, 4, 5}) Kliknij(f, Wezel(n));
    EXPECT_EQ(otwarteListy, 0);
    Prawy(f, Wezel(5));
    EXPECT_EQ(otwarteListy, 1);
    return Czytaj("lancuch.TXT");
  }
  static ui::TPoint Wezel(int n) { return Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }
  static void Prawy(TFormWyniki& f, ui::TPoint p) {
    f.PaintBoxSzkic.MouseDown(ui::mbRight, {}, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbRight, {}, p.X, p.Y);
  }
};

// One row of the list read back: its number ("" inside a bar), distance
// and the three forces.
struct Wiersz {
  std::string nr;
  double L, N, T, M;
};

std::vector<Wiersz> Wiersze(const ListaZPliku& l) {
  std::vector<Wiersz> v;
  for (const auto& s : l.wiersze) {
    const bool numer = s.size() == 5;
    EXPECT_TRUE(s.size() == 4 || s.size() == 5) << s.size();
    if (s.size() < 4) continue;
    const std::size_t o = numer ? 1 : 0;
    v.push_back({numer ? s[0] : "", Liczba(s[o]), Liczba(s[o + 1]), Liczba(s[o + 2]), Liczba(s[o + 3])});
  }
  return v;
}

// A polyline from foot to foot (clicks on nodes 1, 2, 4 and 5, the right
// button ending it) picks the four bars in chain order; the right column
// runs against the chain. With places every 1 m, trunc(0.999 · 3 / 1) = 2
// on each 3 m bar, at 1 and 2 m from the chain's side. Every row lies at
// its distance along the chain (0 to 12 m) and carries the chain's node
// (none inside the bars); the corners, where column and beam differ, are
// listed twice, the midspan node, where both halves of the beam agree,
// once. The right column is listed from its top down: its own values at
// the mirrored places, the foot's 18 kN and 3.6 kNm last.
TEST_F(LancuchListySil, ChainFromFootToFootListsEveryPlaceAlongIt) {
  auto f = OtworzLancuch();
  const ListaZPliku l = OdStopyDoStopy(*f);
  EXPECT_EQ(l.podpis, "Lista sił wewnętrznych (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "N[kN]", "T[kN]", "Mg[kNm]"}));
  const std::vector<Wiersz> v = Wiersze(l);
  struct Oczekiwany {
    const char* nr;
    double L, N, T, M;
  };
  const std::vector<Oczekiwany> o = {
      {"1", 0, 18, 3.6, 3.6},  {"", 1, 15, 3.6, 0},    {"", 2, 12, 3.6, 3.6},   {"2", 3, 9, 3.6, 7.2},
      {"2", 3, 3.6, 9, 7.2},   {"", 4, 3.6, 6, 0.3},   {"", 5, 3.6, 3, 4.8},    {"3", 6, 3.6, 0, 6.3},
      {"", 7, 3.6, 3, 4.8},    {"", 8, 3.6, 6, 0.3},   {"4", 9, 3.6, 9, 7.2},   {"4", 9, 9, 3.6, 7.2},
      {"", 10, 12, 3.6, 3.6},  {"", 11, 15, 3.6, 0},   {"5", 12, 18, 3.6, 3.6},
  };
  ASSERT_EQ(v.size(), o.size());
  for (std::size_t r = 0; r < o.size(); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(v[r].nr, o[r].nr);
    EXPECT_NEAR(v[r].L, o[r].L, 1e-9);
    EXPECT_NEAR(std::fabs(v[r].N), o[r].N, 0.05);
    EXPECT_NEAR(std::fabs(v[r].T), o[r].T, 0.05);
    EXPECT_NEAR(std::fabs(v[r].M), o[r].M, 0.08);
  }
  // Along each column the moment changes sign one metre above the foot;
  // along the beam between the corners and the midspan.
  for (std::size_t c : {std::size_t{0}, std::size_t{11}}) {
    const std::size_t stopa = c == 0 ? 0 : 14, gora = c == 0 ? 3 : 11, pod = c == 0 ? 2 : 12;
    EXPECT_LT(v[stopa].M * v[gora].M, 0) << c;
    EXPECT_GT(v[pod].M * v[gora].M, 0) << c;
  }
  EXPECT_LT(v[4].M * v[7].M, 0);
  EXPECT_LT(v[10].M * v[7].M, 0);
  // The beam's shear changes sign at the midspan; the halves agree there.
  EXPECT_LT(v[4].T * v[10].T, 0);
  // The rows' nodes are the selection now, for the picture's marks.
  EXPECT_EQ(Stan().Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 2, 3, 4, 4, 5}));
  // Closed with OK, the list's pick lists no more.
  for (int n : {4, 5}) Kliknij(*f, Wezel(n));
  EXPECT_EQ(otwarteListy, 1);
  // "Stara lista" walks the same chain again, without a pick, and ends
  // the pick.
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->StaraListaSW.Visible());
  ZapisujListe("stara");
  f->Prety->StaraListaSW.Click();
  ASSERT_EQ(otwarteListy, 2);
  EXPECT_EQ(Czytaj("stara.TXT").wiersze, l.wiersze);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
}

// The right column alone picked by a click with the window tool runs along
// its own axis, from its foot (node 5) up: the first row carries the bar
// (4), the others none; the distances start again at 0. Its values are
// those the chain listed for it, in the other order and with the same
// signs (the forces stay in the bar's own axes).
TEST_F(LancuchListySil, TheWindowToolListsABarAlongItsOwnAxis) {
  auto f = OtworzLancuch();
  const std::vector<Wiersz> lancuch = Wiersze(OdStopyDoStopy(*f));
  ASSERT_EQ(lancuch.size(), 15u);
  f->SpeedButtonZakoncz.Click();
  Profil(*f, "1 m");
  EXPECT_TRUE(f->OknoWybor.Checked());
  ZapisujListe("okno");
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu[3]);
  ASSERT_EQ(otwarteListy, 2);
  const std::vector<Wiersz> v = Wiersze(Czytaj("okno.TXT"));
  ASSERT_EQ(v.size(), 4u);
  const char* nr[4] = {"4", "", "", ""};
  const double N[4] = {18, 15, 12, 9}, M[4] = {3.6, 0, 3.6, 7.2};
  for (std::size_t r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(v[r].nr, nr[r]);
    EXPECT_NEAR(v[r].L, static_cast<double>(r), 1e-9);
    EXPECT_NEAR(std::fabs(v[r].N), N[r], 0.05);
    EXPECT_NEAR(std::fabs(v[r].M), M[r], 0.08);
    const Wiersz& w = lancuch[14 - r];
    EXPECT_DOUBLE_EQ(v[r].N, w.N);
    EXPECT_DOUBLE_EQ(v[r].T, w.T);
    EXPECT_DOUBLE_EQ(v[r].M, w.M);
  }
  EXPECT_EQ(Stan().Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{4}));
}

// The segment from the right corner to the left one picks both halves of
// the beam, each met by its second node: walked backwards. With the middle
// of each bar ("w środku pręta") the chain holds node 4, the middle (none,
// 1.5 m), node 3 once (both halves agree there), the middle (4.5 m) and
// node 2.
TEST_F(LancuchListySil, MidBarPlacesAndTheSharedNodeOnASegment) {
  auto f = OtworzLancuch();
  Warstwa(*f, f->SpeedButtonSily);
  f->SpeedButtonMenu.Click();
  obslugaOkna = [](ui::Form& form) {
    auto* p = dynamic_cast<TFormProfil*>(&form);
    if (!p) return;
    for (ui::CheckBox* b : {&p->CheckBoxX, &p->CheckBoxY, &p->CheckBoxZz}) b->SetChecked(true);
    if (p->CheckBoxP.Checked()) p->CheckBoxP.Click();
    if (!p->CheckBoxS.Checked()) p->CheckBoxS.Click();
    p->CheckBoxOdc.SetChecked(true);
    p->ButtonOK.Click();
  };
  f->Prety->ListaSW.Click();
  f->OdcinekWybor.Click();
  ZapisujListe("srodki");
  Kliknij(*f, Wezel(4));
  Kliknij(*f, Wezel(2));
  ASSERT_EQ(otwarteListy, 1);
  const std::vector<Wiersz> v = Wiersze(Czytaj("srodki.TXT"));
  ASSERT_EQ(v.size(), 5u);
  const char* nr[5] = {"4", "", "3", "", "2"};
  const double L[5] = {0, 1.5, 3, 4.5, 6};
  // M at 1.5 m from a corner: −7.2 + 13.5 − 3.375 = 2.925 kNm; T = 4.5 kN.
  const double T[5] = {9, 4.5, 0, 4.5, 9}, M[5] = {7.2, 2.925, 6.3, 2.925, 7.2};
  for (std::size_t r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(v[r].nr, nr[r]);
    EXPECT_NEAR(v[r].L, L[r], 1e-9);
    EXPECT_NEAR(std::fabs(v[r].N), 3.6, 0.05);
    EXPECT_NEAR(std::fabs(v[r].T), T[r], 0.05);
    EXPECT_NEAR(std::fabs(v[r].M), M[r], 0.08);
  }
  EXPECT_LT(v[0].T * v[4].T, 0);
  EXPECT_LT(v[0].M * v[2].M, 0);
}

// "Pełna lista ekstremów" of the envelope along the segment from the right
// corner to the left one (both halves of the beam walked backwards): the
// places are measured along the chain, from node 4. The frame's one
// permanent case enters the EN envelope with 1.35 and 1.0. The sagging
// peak at midspan, 1.35 · 6.3 = 8.5 kNm, lies at 3 m for both halves (the
// last place of the first, the first of the second); the hogging corner,
// 1.35 · 7.2 = 9.72 kNm, at 0 m for the first half and at 6 m for the
// second. The axial force is constant along a half, so its extremes stay
// at the half's first place: 0 and 3 m.
TEST_F(LancuchListySil, ExtremesLieAtTheirPlacesAlongTheChain) {
  auto f = OtworzLancuch();
  f->SpeedButtonSily.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  ASSERT_TRUE(Stan().Menu.RazemObw);
  f->SpeedButtonMenu.Click();
  obslugaOkna = [](ui::Form& form) {
    if (auto* p = dynamic_cast<TFormProfil*>(&form)) {
      p->CheckBoxEx.SetChecked(true);
      p->ButtonOK.Click();
    }
  };
  f->Prety->ListaSW.Click();
  f->OdcinekWybor.Click();
  const std::uint8_t wiodaca = BajtNaglowka(Stan().NaglowekZadania, OgWiodacaSilPretow);
  ZapisujListe("ekstrema");
  Kliknij(*f, Wezel(4));
  Kliknij(*f, Wezel(2));
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("ekstrema.TXT");
  ASSERT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "Wg", "N[kN]", "T[kN]", "Mg[kNm]"}));
  // Three lines a half (N, T, Mg), "Minimum", the headings, three again.
  ASSERT_EQ(l.wiersze.size(), 14u);
  EXPECT_EQ(l.wiersze[6], std::vector<std::string>{"Minimum"});
  struct Oczekiwany {
    std::size_t wiersz;
    const char* nr;
    const char* wg;
    double L, M;  // M < 0: not checked
  };
  const std::vector<Oczekiwany> o = {
      {0, "3", "N", 0, -1},   {2, "3", "Mg", 3, 8.5},  {3, "2", "N", 3, -1},  {5, "2", "Mg", 3, 8.5},
      {8, "3", "N", 0, -1},   {10, "3", "Mg", 0, 9.72}, {11, "2", "N", 3, -1}, {13, "2", "Mg", 6, 9.72},
  };
  for (const Oczekiwany& e : o) {
    SCOPED_TRACE(e.wiersz);
    const std::vector<std::string>& r = l.wiersze[e.wiersz];
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], e.nr);
    EXPECT_EQ(r[2], e.wg);
    EXPECT_NEAR(Liczba(r[1]), e.L, 1e-9);
    if (e.M > 0) {
      EXPECT_NEAR(std::fabs(Liczba(r[5])), e.M, 0.11);
    }
  }
  EXPECT_LT(Liczba(l.wiersze[2][5]) * Liczba(l.wiersze[10][5]), 0);
  // The leading component of the task is as it was.
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, OgWiodacaSilPretow), wiodaca);
}

// A window dragged over the empty corner of the picture picks no bar: no
// list opens, and the result buttons come back ("Zakończ" goes), as after
// the end of a pick. A window over the frame lists as before.
TEST_F(LancuchListySil, AnEmptyWindowListsNothingAndGivesTheButtonsBack) {
  auto f = OtworzLancuch();
  Warstwa(*f, f->SpeedButtonSily);
  ASSERT_TRUE(f->SpeedButtonWariant.Enabled());
  ZapisujListe("okno");
  f->Prety->ListaSW.Click();
  ASSERT_TRUE(f->OknoWybor.Checked());
  EXPECT_FALSE(f->SpeedButtonWariant.Enabled());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 2);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, 20, 20);
  EXPECT_EQ(otwarteListy, 0);
  EXPECT_TRUE(f->SpeedButtonWariant.Enabled());
  EXPECT_TRUE(f->SpeedButtonMomenty.Enabled() || !f->SpeedButtonMomenty.OnClick);
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  f->Prety->ListaSW.Click();
  EXPECT_FALSE(f->SpeedButtonWariant.Enabled());
  WybierzWszystko(*f);
  EXPECT_EQ(otwarteListy, 1);
  // The two ends of each of the four bars, the midspan node, where both
  // halves of the beam agree, once.
  EXPECT_EQ(Czytaj("okno.TXT").wiersze.size(), 7u);
}

}  // namespace
}  // namespace qd6::wyniki::test
