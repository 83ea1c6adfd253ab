// Pattern loads of a continuous beam in the real Tobrin6: the variable load
// of one case split span by span through "Rozłóż obciążenie", the task
// calculated through the editor's calculate command and solved by the real
// Kalder6; the envelope of the span cases (each variable case taken where
// it adds, left out where it relieves) against the moments of the least
// favourable patterns worked by hand.
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// Three equal spans of L = 6 m along X in a plane frame (XZ), constant EI,
// weightless: supports A (x = 0, pinned), B (6), C (12), D (18) on rollers;
// nodes 1 (0), 2 (2,4 = 0,4 L), 3 (6), 4 (9, mid span 2), 5 (12), 6 (18);
// bars 1-2, 2-3 (span 1), 3-4, 4-5 (span 2), 5-6 (span 3). Case 1: q = 10
// kN/m down on every bar.
constexpr double kLPrzesla = 6, kQPrzesel = 10;
constexpr int kMomentPrzesel = 5;  // the in-plane bending moment of the bar results

class BelkaTrzyprzeslowa : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    const double L = kLPrzesla;
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                           {{0, 0, 0}, {0.4 * L, 0, 0}, {L, 0, 0}, {1.5 * L, 0, 0}, {2 * L, 0, 0},
                                            {3 * L, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, {}));
    PlikiZadania& p = E().Pliki();
    std::vector<TMaterial> mat;
    ASSERT_EQ(p.MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].CiezarObjetosciowy = 0;
    ASSERT_EQ(p.MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    ASSERT_EQ(p.POD.ZapiszWszystkie(std::vector<TPodpora>{
                  przyklad::PodporaPrzykladu(1, {0, 2}), przyklad::PodporaPrzykladu(3, {2}),
                  przyklad::PodporaPrzykladu(5, {2}), przyklad::PodporaPrzykladu(6, {2})}),
              StanPliku::Ok);
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    t.PoczatekSily[2] = t.KoniecSily[2] = static_cast<float>(-kQPrzesel);
    ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
    std::vector<TObcLiniowe> lib;
    for (int b = 1; b <= 5; ++b) {
      TObcLiniowe r{};
      r.Element = b, r.Schemat = 1, r.Typ = 1, r.Pozycja2 = 1;
      lib.push_back(r);
    }
    ASSERT_EQ(p.LIB.ZapiszWszystkie(lib), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(p.WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[0].Nazwa.Ustaw("Użytkowe");
    war[0].Grawitacja[2] = 0;
    war[0].LinioweNaPretach = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaPodpor = 4;
    ASSERT_EQ(ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  int UruchomPrzesla(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  // A window dragged on the sketch from x1 to x2 (pixels), 30 pixels
  // above and below the beam.
  static std::string OknoPrzesla(int x1, int x2, int y) {
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(x1) + " " + std::to_string(y - 30) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(x2) + " " + std::to_string(y + 30) + "\n";
  }
  testy::WynikProgramu wynik_;
};

// Split by "Po kolei": a window round span 1 (case 1), one round span 2
// (case 2), "Zakończ" — span 3, never picked, is the last area (case 3).
// With three equal spans and EI constant, one span loaded alone gives
// (Clapeyron, ×qL²): span 1 alone M_B = -1/15, M_C = +1/60; span 2 alone
// M_B = M_C = -1/20; span 3 alone M_B = +1/60, M_C = -1/15. Sagging
// moments: at 0,4 L of span 1, 0,12 + 0,4·M_B (simple span 0,4·0,6/2);
// mid span 2, 1/8 + (M_B + M_C)/2 for span 2 loaded, (M_B + M_C)/2 for
// the others. The least favourable patterns: spans 1 and 3 for 0,4 L
// (0,09333 + 0,00667 = 0,1 qL² = 36 kNm), span 2 alone for mid span 2
// (0,075 qL² = 27 kNm), spans 1 and 2 for support B (-7/60 qL² = -42
// kNm), spans 1 and 3 for the least mid span 2 moment (-0,025 - 0,025 =
// -0,05 qL² = -18 kNm), span 2 for the least at 0,4 L (-0,02 qL²).
TEST_F(BelkaTrzyprzeslowa, EnvelopeOfTheSpanCasesGivesTheLeastFavourablePatterns) {
  const auto px = PikseleWezlow();
  ASSERT_EQ(px.size(), 6u);
  const int y = px[0].Y;
  const std::string przeslo1 = OknoPrzesla(px[0].X - 20, (px[2].X + px[3].X) / 2, y);
  const std::string przeslo2 = OknoPrzesla((px[1].X + px[2].X) / 2, (px[4].X + px[5].X) / 2, y);
  ASSERT_EQ(UruchomPrzesla("Tobrin6", "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSchemat\n"
                                      "click TFormDane.RozlozSchemat1\nclick TFormWybierzZmienneB.RadioButtonKolejno\n"
                                      "click TFormWybierzZmienneB.ButtonOK\n" +
                                          przeslo1 + przeslo2 +
                                          "click TFormDane.SpeedButtonZakoncz\n"
                                          "answer \"Liczba przyjętych schematów zmiennych: 3\" OK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(wynik_.Niewykonane, "");

  // The cases as the spans were picked, each variable, made from case 1.
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 3u);
  for (const TSchematObciazen& w : war) {
    EXPECT_EQ(w.SchematZrodlowy, 1);
    EXPECT_EQ(w.Atrybut, 2);
  }
  std::vector<TObcLiniowe> lib;
  ASSERT_EQ(E().Pliki().LIB.CzytajWszystkie(lib), StanPliku::Ok);
  ASSERT_EQ(lib.size(), 5u);
  const int przesloPreta[5] = {1, 1, 2, 2, 3};
  for (const TObcLiniowe& r : lib) EXPECT_EQ(r.Schemat, przesloPreta[r.Element - 1]) << "bar " << r.Element;

  ASSERT_EQ(UruchomPrzesla("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                                      "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                                      "click TFormOblicz.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_EQ(UruchomPrzesla("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 3);

  // The moment at the end of bar b in case v; its sign made sagging
  // positive by span 1 loaded alone, which sags at 0,4 L.
  auto M = [&](int b, int v) { return w.Pret(b, v).SilyKoniec[kMomentPrzesel]; };
  const double znak = M(1, 1) > 0 ? 1 : -1;
  struct Przekroj {
    const char* nazwa;
    int pret;               // the bar that ends at the section
    double maks, min;       // ×qL²
  };
  const Przekroj przekroje[] = {
      {"0,4 L of span 1", 1, 0.1, -0.02},
      {"support B", 2, 1.0 / 60, -7.0 / 60},
      {"mid span 2", 3, 0.075, -0.05},
      {"support C", 4, 1.0 / 60, -7.0 / 60},
  };
  const double qL2 = kQPrzesel * kLPrzesla * kLPrzesla;
  for (const Przekroj& p : przekroje) {
    SCOPED_TRACE(p.nazwa);
    double maks = 0, min = 0;
    for (int v = 1; v <= 3; ++v) {
      const double m = znak * M(p.pret, v);
      if (m > 0) maks += m;
      else min += m;
    }
    EXPECT_NEAR(maks, p.maks * qL2, 1e-3);
    EXPECT_NEAR(min, p.min * qL2, 1e-3);
  }
  // The whole load is the sum of the patterns: M_B = -qL²/10.
  EXPECT_NEAR(znak * (M(2, 1) + M(2, 2) + M(2, 3)), -0.1 * qL2, 1e-3);
}

}  // namespace
}  // namespace qd6::edytor::test
