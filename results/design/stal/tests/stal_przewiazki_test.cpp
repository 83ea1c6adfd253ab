// The ties of a built-up steel member as the engineer describes them in
// "Przewiązki": what the dialog shows for each kind, what its OK writes into
// the section description file (read back), and the slenderness of the
// laced member that the check then reports.
#include <cmath>
#include <cstring>

#include "platform/pliki.h"
#include "results/design/stal/stal_forma_przewiazki.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class Przewiazki : public DrogaStali {
 protected:
  // The pinned built-up column of 4 m under 300 kN, in steel design.
  void Slup() {
    ASSERT_NO_FATAL_FAILURE(DrogaStali::Slup({Staly}, 300, "PN-EN 1993-1-1", DwaIPE200()));
    ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali());
  }
  std::vector<TRekordPrzekrojuPlik> Opis() { return Rekordy<TRekordPrzekrojuPlik>("001"); }
  static TPrzewiazki Blok(const TRekordPrzekrojuPlik& r) {
    TPrzewiazki b{};
    std::memcpy(&b, r.Zarezerwowane1720, sizeof b);
    return b;
  }
};

// A section whose ties were never described opens the dialog at once, with
// battens. Lacing of diagonals (button 3) starts at 45° and 10 cm²; the
// angle arrows stop at 70° and 20°; an area of 5 cm² is typed. OK writes
// the block into the first record only; the outline record stays as it was.
// The member then buckles about its free axis with the laced slenderness:
//   i2 = √(5980.8/56.96) = 10.247 cm, λ = 400/10.247 = 39.04;
//   Ak = min(2 · 5 · tan 45°, 5) = 5 cm², λ1 = 5.3 √(56.96/(2 · 5)) = 12.65;
//   λm = √(39.04² + 2 · 12.65²/2) = 41.03 (more than 1 above λ: taken);
//   about the material axis i1 = √(3886/56.96) = 8.260 cm, λ = 48.43.
//   By PN-EN 1993-1-1 in S235, λ1 = π √(210000/235) = 93.91: λ̄1 = 0.5157,
//   λ̄2 = 41.03/93.91 = 0.4369; the built-up member takes curve c
//   (α = 0.49) on its slendernesses:
//   Φ1 = 0.5 (1 + 0.49 · 0.3157 + 0.5157²) = 0.7103, χ1 = 0.8342;
//   Φ2 = 0.5 (1 + 0.49 · 0.2369 + 0.4369²) = 0.6535, χ2 = 0.8776;
//   NRk = 56.96 · 23.5 = 1338.6 kN, χ NRk = 1116.6 kN: 300/1116.6 = 0.27.
TEST_F(Przewiazki, KratowanieZapisaneWOpisieIWSmuklosciPreta) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  const std::vector<TRekordPrzekrojuPlik> przed = Opis();
  ASSERT_EQ(przed.size(), 2u);
  int otwarte = 0;
  Akcja<TFormPrzewiazki>("TFormPrzewiazki", [&](TFormPrzewiazki& f) {
    ++otwarte;
    EXPECT_EQ(f.Caption(), "Przewiązki");
    EXPECT_TRUE(f.SpeedButton1.Down());
    EXPECT_EQ(f.Label1.Caption(), "L1 - osiowy rozstaw przewiązek");
    EXPECT_EQ(f.Edit1.Text(), "1 m");
    EXPECT_EQ(f.Edit2.Text(), "100 mm");
    EXPECT_EQ(f.Edit3.Text(), "6 mm");
    EXPECT_TRUE(f.Edit3.Visible());
    f.SpeedButton3.Click();
    EXPECT_EQ(f.Label1.Caption(), "a - kąt między osiami krzyżulca i gałęzi");
    EXPECT_EQ(f.Label2.Caption(), "Pole przekroju krzyżulca (AD)");
    EXPECT_EQ(f.Edit1.Text(), "45°");
    EXPECT_EQ(f.Edit2.Text(), "10 cm^2");
    EXPECT_FALSE(f.Edit3.Visible());
    for (int i = 0; i < 30; ++i) f.UpDown1.UserClick(ui::btNext);
    EXPECT_EQ(f.Edit1.Text(), "70°");
    for (int i = 0; i < 60; ++i) f.UpDown1.UserClick(ui::btPrev);
    EXPECT_EQ(f.Edit1.Text(), "20°");
    Wpisz(f.Edit1, "45\r");
    EXPECT_EQ(f.Edit1.Text(), "45°");
    Wpisz(f.Edit2, "5\r");
    EXPECT_EQ(f.Edit2.Text(), "5 cm^2");
    f.ButtonOK.Click();
    EXPECT_EQ(f.GetModalResult(), ui::mrOk);
  });
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [](TFormWymiarSt& d) {
    EXPECT_TRUE(d.SpeedButtonPrzewiazki.Visible());
    d.CheckBoxPelna.SetChecked(true);
  }));
  EXPECT_EQ(otwarte, 1);
  const std::vector<TRekordPrzekrojuPlik> po = Opis();
  ASSERT_EQ(po.size(), 2u);
  const TPrzewiazki b = Blok(po[0]);
  EXPECT_EQ(b.Rodzaj, RodzajPrzewiazek::Krzyzulce);
  EXPECT_DOUBLE_EQ(b.Wartosc1, 45);
  EXPECT_DOUBLE_EQ(b.Wartosc2, 5);
  EXPECT_DOUBLE_EQ(b.Wartosc3, 0) << "lacing writes no thickness";
  EXPECT_EQ(std::memcmp(&po[1], &przed[1], sizeof(TRekordPrzekrojuPlik)), 0);
  EXPECT_EQ(std::memcmp(&po[0], &przed[0], 1720), 0);

  EXPECT_EQ(Linia("  Przewiązki z krzyżulców"), "  Przewiązki z krzyżulców  ");
  EXPECT_EQ(Linia("     Kąt między osiami krzyżulca i gałęzi: "), "     Kąt między osiami krzyżulca i gałęzi: 45°  ");
  EXPECT_EQ(Linia("    Pole przekroju krzyżulca: "), "    Pole przekroju krzyżulca: 5 cm^2  ");
  EXPECT_EQ(Linia("  Wykratowanie wg Rys.8."), "  Wykratowanie wg Rys.8.c  ");
  EXPECT_EQ(Linia("  Pole przekroju krzyżulca  : "), "  Pole przekroju krzyżulca  : 5 cm2  ");
  EXPECT_EQ(Linia("  Liczba gałęzi "), "  Liczba gałęzi          = 2  ");
  EXPECT_EQ(Linia("  Smukłość pełnościenna "), "  Smukłość pełnościenna  = 39,04  ");
  EXPECT_EQ(Linia("  Smukłość między przew. "), "  Smukłość między przew. = 12,65  ");
  EXPECT_EQ(Linia("  Smukłość pręta "), "  Smukłość pręta    (l_y)= 48,43   (l_z)= 41,03  ");
  EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), "  Wsp.wyboczeniowy  (fiy)= 0,8342  (fiz)= 0,8776  ");
  // Both axes buckle, so the comparative slenderness is told for each; the relative ones are 48.43/93.91 and 41.03/93.91.
  EXPECT_EQ(Linia("  Smukłość porówn."), "  Smukłość porówn.  (l_p)= 93,91 (l_p)= 93,91  ");
  EXPECT_EQ(Linia("  Smukłość względna"), "  Smukłość względna (lwy)= 0,5157 (lwz)= 0,4369  ");
  EXPECT_NEAR(Stan().Stal.WytezenieElementu, 300 / (0.834182 * 1338.56), 1e-4);
  EXPECT_EQ(element, "0,27");
}

// Battens stored by the dialog are what it shows when opened again; lacing
// chosen over stored battens starts from its defaults. A section file that
// is gone when OK is pressed gives the system's message and no file.
TEST_F(Przewiazki, PrzewiazkiPonownieIBrakPliku) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  int otwarcie = 0;
  bool brakPliku = false;
  Akcja<TFormPrzewiazki>("TFormPrzewiazki", [&](TFormPrzewiazki& f) {
    ++otwarcie;
    if (otwarcie == 1) {
      for (int i = 0; i < 12; ++i) f.UpDown1.UserClick(ui::btPrev);
      EXPECT_EQ(f.Edit1.Text(), "0,2 m") << "the spacing arrow stops at 0,2 m";
      Wpisz(f.Edit1, "0,8\r");
      EXPECT_EQ(f.Edit1.Text(), "0,8 m");
      f.UpDown2.UserClick(ui::btPrev);
      EXPECT_EQ(f.Edit2.Text(), "100 mm") << "the width arrow stops at 100 mm";
      Wpisz(f.Edit2, "150\r");
      Wpisz(f.Edit3, "8\r");
      EXPECT_EQ(f.Edit3.Text(), "8 mm");
      f.ButtonOK.Click();
      EXPECT_EQ(f.GetModalResult(), ui::mrOk);
      return;
    }
    EXPECT_EQ(f.Edit1.Text(), "0,8 m");
    EXPECT_EQ(f.Edit2.Text(), "150 mm");
    EXPECT_EQ(f.Edit3.Text(), "8 mm");
    f.SpeedButton4.Click();
    EXPECT_EQ(f.Edit1.Text(), "45°");
    EXPECT_EQ(f.Edit2.Text(), "10 cm^2");
    EXPECT_EQ(f.Label2.Caption(), "Pole przekroju krzyżulców (AD)");
    const std::string plik = Plik("001"), obok = Plik("001") + ".bok";
    ASSERT_TRUE(platform::RenameFile(plik, obok));
    wiadomosci.clear();
    f.ButtonOK.Click();
    brakPliku = JestWiadomosc("Brak pliku z opisem przekroju: 1");
    EXPECT_EQ(f.GetModalResult(), ui::mrAbort);
    EXPECT_FALSE(platform::FileExists(plik));
    ASSERT_TRUE(platform::RenameFile(obok, plik));
  });
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
    EXPECT_EQ(otwarcie, 1);
    d.SpeedButtonPrzewiazki.Click();
    EXPECT_EQ(otwarcie, 2);
    d.CheckBoxPelna.SetChecked(true);
  }));
  EXPECT_TRUE(brakPliku);
  const TPrzewiazki b = Blok(Opis().at(0));
  EXPECT_EQ(b.Rodzaj, RodzajPrzewiazek::Przewiazki) << "the refused lacing left the battens";
  EXPECT_DOUBLE_EQ(b.Wartosc1, 0.8);
  EXPECT_DOUBLE_EQ(b.Wartosc2, 150);
  EXPECT_DOUBLE_EQ(b.Wartosc3, 8);
  EXPECT_EQ(Linia("  Przewiązki prostopadłe"), "  Przewiązki prostopadłe  ");
  EXPECT_EQ(Linia("    Osiowy rozstaw przewiązek: "), "    Osiowy rozstaw przewiązek: 1 m  ");
  EXPECT_EQ(Linia("    Szerokość przewiązki: "), "    Szerokość przewiązki: 150 mm  ");
  EXPECT_EQ(Linia("    Grubość przewiązek: "), "    Grubość przewiązek: 8 mm  ");
  // The spacing used is the smaller of s and s − b + 0.1 m:
  // 0.8 − 0.15 + 0.1 = 0.75 m.
  EXPECT_EQ(Linia("  Odległość między przewiązkami: "), "  Odległość między przewiązkami: 0,8/0,75 m  ");
  EXPECT_EQ(Linia("  Szerokość przewiązki: "), "  Szerokość przewiązki: 150 mm  ");
}

// Two channels 200 × 75 × 8.5 × 11.5 mm (flat flanges, no fillets) toes
// out, their backs 100 mm apart, battened, as a pinned column of 4 m under
// 300 kN by PN-90/B-03200 in St3S (fd = 215 MPa). One channel, hand worked:
//   A = 2 · 75 · 11.5 + 177 · 8.5 = 3229.5 mm², centroid 22.010 mm off its back,
//   Iy = 2 · 11.5 · 75³/3 + 177 · 8.5³/3 − 3229.5 · 22.010² = 170.61 cm⁴,
//   i1-1 = √(170.61/32.295) = 2.298 cm (the least: Ix = 1927 cm⁴), shown
//   "2,3 cm" (two decimals, the trailing zero dropped).
// The pair: A = 64.59 cm², I1 = 2 · 1927.0 = 3854.0 cm⁴ about the material
// axis, I2 = 2 · (170.61 + 32.295 · 7.2010²) = 3690.5 cm⁴ about the free axis:
//   λx = 400/√(3854.0/64.59) = 51.78, λy = 400/√(3690.5/64.59) = 52.92.
// Battens 1 m apart, 100 mm wide: the spacing is min(1, 1 − 0.1 + 0.1) = 1 m,
//   λ1 = 100 · 1/2.298 = 43.51, λm = √(52.92² + 2 · 43.51²/2) = 68.51;
//   λp = 84: φy = (1 + (68.51/84)^3.2)^(−1/1.6) = 0.7695 (the built-up
//   member's exponent 1.6), φx = (1 + (51.78/84)^2.4)^(−1/1.2) = 0.7969;
//   NRc = 64.59 · 21.5 = 1388.7 kN, 300/(0.7695 · 1388.7) = 0.28.
// Battens 0,5 m apart: λ1 = 21.75, λm = 57.21, φy = 0.8518; the material
// axis now governs, 300/(0.7969 · 1388.7) = 0.27.
// A spacing typed as 0 counts as none given: the default 1 m.
TEST_F(Przewiazki, DwaCeownikiZPrzewiazkamiWgPN) {
  Profil p{"2 C 200", 3, 1, 0, 0, 200, 75, 8.5, 11.5, 0, 64.59, 34.5, 34.0, 3854.03, 3690.50, 385.40, 295.24,
           450.0, 400.0, 12.0, 0};
  ASSERT_NO_FATAL_FAILURE(DrogaStali::Slup({Staly}, 300, "PN-90/B-03200", p));
  // The section file as the section program writes a pair: record 0 the
  // whole, records 1 and 2 the two channels (outlines in mm, closed).
  std::vector<TRekordPrzekrojuPlik> rekordy = RekordyProfilu(p);
  rekordy.resize(1);
  for (double strona : {1.0, -1.0}) {
    TRekordPrzekrojuPlik c{};
    const double x[9] = {50, 125, 125, 58.5, 58.5, 125, 125, 50, 50};
    const double y[9] = {0, 0, 11.5, 11.5, 188.5, 188.5, 200, 200, 0};
    for (int i = 0; i < 9; ++i) c.Zarys[i] = {strona * x[i], y[i]};
    c.LiczbaPunktow = 9;
    rekordy.push_back(c);
  }
  ASSERT_EQ(PlikZadania(Plik("001"), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(rekordy), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(WejdzWTrybStali(ZGatunkiem(3)));
  struct Przypadek {
    const char* rozstaw;
    const char* odleglosc;
    const char* galaz;
    const char* smuklosc;
    const char* fi;
    const char* element;
  };
  const Przypadek przypadki[] = {
      {"", "1 m", "43,51", "  Smukłość pręta    (l_x)= 51,78   (l_y)= 68,51  ",
       "  Wsp.wyboczeniowy  (fix)= 0,7969  (fiy)= 0,7695  ", "0,28"},
      {"0,5\r", "0,5 m", "21,75", "  Smukłość pręta    (l_x)= 51,78   (l_y)= 57,21  ",
       "  Wsp.wyboczeniowy  (fix)= 0,7969  (fiy)= 0,8518  ", "0,27"},
      {"0\r", "1 m", "43,51", "  Smukłość pręta    (l_x)= 51,78   (l_y)= 68,51  ",
       "  Wsp.wyboczeniowy  (fix)= 0,7969  (fiy)= 0,7695  ", "0,28"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.odleglosc);
    int otwarte = 0;
    Akcja<TFormPrzewiazki>("TFormPrzewiazki", [&](TFormPrzewiazki& f) {
      ++otwarte;
      f.SpeedButton1.Click();
      if (*c.rozstaw) Wpisz(f.Edit1, c.rozstaw);
      f.ButtonOK.Click();
      EXPECT_EQ(f.GetModalResult(), ui::mrOk);
    });
    // The first design opens the dialog by itself (no ties described yet);
    // the later ones by its button.
    ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
      if (&c != &przypadki[0]) d.SpeedButtonPrzewiazki.Click();
      d.CheckBoxPelna.SetChecked(true);
    }));
    EXPECT_EQ(otwarte, 1);
    EXPECT_EQ(Linia("  Odległość między przewiązkami: "), std::string("  Odległość między przewiązkami: ") + c.odleglosc + "  ");
    EXPECT_EQ(Linia("  Pr.bezwładności  (i1-1)"), "  Pr.bezwładności  (i1-1)= 2,3 cm  ");
    EXPECT_EQ(Linia("  Liczba gałęzi "), "  Liczba gałęzi          = 2  ");
    EXPECT_EQ(Linia("  Smukłość pełnościenna "), "  Smukłość pełnościenna  = 52,92  ");
    EXPECT_EQ(Linia("  Smukłość między przew. "), std::string("  Smukłość między przew. = ") + c.galaz + "  ");
    EXPECT_EQ(Linia("  Smukłość pręta "), c.smuklosc);
    EXPECT_EQ(Linia("  Wsp.wyboczeniowy "), c.fi);
    EXPECT_EQ(element, c.element);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
