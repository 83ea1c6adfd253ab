// A timber section made in the real section program (driven by a script as
// the editor starts it) and read back by the solver, by the timber design
// and by the editor's bar-section record: each reader takes the parts'
// dimensions, classes and fasteners the program stored, and the jointed
// section's area and effective moment of inertia agree with a hand
// calculation by the γ method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/klasy_drewna.h"
#include "common/przekroj_z_opisu.h"
#include "common/rekordy_skv.h"
#include "drewno_zadanie.h"
#include "platform/tests/uruchom_program.h"
#include "solver/przekroje.h"
#include "solver/solver.h"

namespace qd6::wyniki::testy {
namespace {

class PrzekazanieDrewna : public ZadanieDrewna {
 protected:
  // Sekvio6 on section file T.001 of the task's folder, on its timber page.
  void Sekvio(const std::string& skrypt) {
    ASSERT_TRUE(std::filesystem::exists(std::string(QD6_BIN_DIR) + "/Vyr6")) << "the hand-back needs the launcher";
    // The section program runs one instance per window registry: each test
    // gets its own, or tests run side by side would turn each other away.
    ::setenv("QD6_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
    const auto w = qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Sekvio6", {"T.001", "Drewno"},
                                              folder_.string(), "program Sekvio6\n" + skrypt +
                                                                    "click TSekvio.ButtonKoniec\n");
    ASSERT_EQ(w.Kod, 0) << w.Bledy;
    ASSERT_EQ(w.Niewykonane, "");
    bool zaakceptowano = false;
    ASSERT_EQ(CzytajZwrotSekvio((folder_ / "SKV").string(), zaakceptowano), StanPliku::Ok);
    ASSERT_TRUE(zaakceptowano);
  }
  static std::string Klasa(const char* przycisk, const char* klasa) {
    return std::string("click TSekvio.") + przycisk + "\nchoose TFormKlasaDr.ListBoxKlasy " + klasa +
           "\nclick TFormKlasaDr.ButtonOK\n";
  }
  void Dlugosc(double L) {
    TDaneDrewna r{};
    r.DlugoscKonstrukcyjna = L;
    Stan().Drewno.DaneDrewna = {r};
  }
};

// An I of three boards: flanges 12 x 4 cm of C30, web 6 x 20 cm of C24;
// the top flange nailed with 4 mm nails at 50 mm in pre-drilled holes, the
// bottom one at 100 mm without; span 5 m.
//
// By hand (m, GPa, N/mm): A1 = A3 = 0,0048, A2 = 0,012; ρm = √(380·350) =
// 364,6917; Kser1 = ρm^1,5·4/20, Ku1 = ⅔Kser1 = 928,597; Kser3 =
// ρm^1,5·4^0,8/25, Ku3 = 562,996; x1 = π²·A1·8,0·0,05/(25·Ku1)·10⁶ =
// 0,816269, γ1 = 0,550579; x3 = π²·A3·8,0·0,10/(25·Ku3)·10⁶ = 2,692685,
// γ3 = 0,270806; with the centre distances 0,12 and E 12/11/12:
// a2 = (γ1·12·A1 − γ3·12·A3)·0,12/(γ1·12·A1 + 11·A2 + γ3·12·A3) = 0,0107845,
// a1 = 0,1092155, a3 = 0,1307845; η = 12/11;
// A = η·A1 + A2 + η·A3 = 0,0224727 m²;
// Ief = η(b1h1³/12 + γ1A1a1²) + b2h2³/12 + A2a2² + η(b3h3³/12 + γ3A3a3²)
//     = 1,0143585·10⁻⁴ m⁴.
TEST_F(PrzekazanieDrewna, DwuteownikGwozdziowanyCzytanyPrzezSolverIWymiarowanie) {
  Sekvio("choose TSekvio.RadioGroupDrewno 3\n"
         "set TSekvio.EditH1 4 cm\nset TSekvio.EditB1 12 cm\n"
         "set TSekvio.EditH2 20 cm\nset TSekvio.EditB2 6 cm\n"
         "set TSekvio.EditH3 4 cm\nset TSekvio.EditB3 12 cm\n" +
         Klasa("SpeedButtonKlasa1", "C30") + Klasa("SpeedButtonKlasaDr", "C24") + Klasa("SpeedButtonKlasa3", "C30") +
         "set TSekvio.EditDl 5 m\n"
         "set TSekvio.RadioButtonGwozdzie 1\n"
         "set TSekvio.EditD1 4 mm\nset TSekvio.EditS1 50 mm\nset TSekvio.CheckBoxOtw1 1\n"
         "set TSekvio.EditD3 4 mm\nset TSekvio.EditS3 100 mm\n");
  const double A = 0.0224727273, Ief = 1.0143585e-4, g1 = 0.550579, g3 = 0.270806;

  // The section program's own properties (cm², cm⁴) over its span.
  TRekordPrzekrojuPlik opis{};
  ASSERT_EQ(PlikOpisuPrzekroju(Stan(), 1).Czytaj(0, opis), StanPliku::Ok);
  EXPECT_NEAR(opis.Parametry.A, A * 1e4, 1e-5);
  EXPECT_NEAR(opis.Parametry.Jx, Ief * 1e8, 1e-3);

  // The editor's bar-section record marks it as a jointed timber section,
  // so that the solver computes it over each bar's span.
  EXPECT_EQ(PrzekrojZOpisu(opis).Drewniany, 1);

  // The solver over the same span.
  kalder::Solver& s = kalder::NowyStanSolvera();
  kalder::UstawZadanie(s, (folder_ / "T").string());
  kalder::TPrzekrojSkladany p{};
  ASSERT_TRUE(kalder::CzytajPrzekrojSkladany(s, p, 1));
  EXPECT_EQ(p.rodzaj, 3);
  EXPECT_DOUBLE_EQ(p.b1, 0.12);
  EXPECT_DOUBLE_EQ(p.h1, 0.04);
  EXPECT_DOUBLE_EQ(p.b2, 0.06);
  EXPECT_DOUBLE_EQ(p.h2, 0.20);
  EXPECT_DOUBLE_EQ(p.b3, 0.12);
  EXPECT_DOUBLE_EQ(p.h3, 0.04);
  EXPECT_DOUBLE_EQ(p.d1, 4);
  EXPECT_DOUBLE_EQ(p.d2, 4);
  EXPECT_DOUBLE_EQ(p.s1, 0.05);
  EXPECT_DOUBLE_EQ(p.s2, 0.10);
  EXPECT_EQ(p.k1, 1);
  EXPECT_EQ(p.k2, 0);
  kalder::SztywnoscSkladanego k;
  ASSERT_TRUE(kalder::SztywnoscPrzekrojuSkladanego(p, 5.0, k));
  EXPECT_NEAR(k.A, A, 1e-10);
  EXPECT_NEAR(k.Ih, Ief, 1e-10);

  // The timber design over the bar's construction length of 5 m.
  Dlugosc(5.0);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 1, 1));
  const TPrzekrojDrewna& d = Stan().Drewno.Przekroj;
  EXPECT_EQ(d.Ksztalt, 3);
  EXPECT_TRUE(d.LacznikiMechaniczne);
  EXPECT_TRUE(d.Otwory1);
  EXPECT_FALSE(d.Otwory3);
  EXPECT_DOUBLE_EQ(d.S1, 0.05);
  EXPECT_DOUBLE_EQ(d.S3, 0.10);
  EXPECT_NEAR(d.Gamma1, g1, 1e-6);
  EXPECT_NEAR(d.Gamma3, g3, 1e-6);
  EXPECT_NEAR(d.Pole, A, 1e-10);
  EXPECT_NEAR(d.MomentBezwladnosciEf, Ief, 1e-10);

  // The classes stored with the section give the design the strengths of
  // EN 338 (MPa; moduli GPa; density kg/m³): C30 for the flanges, C24 for
  // the web.
  struct Wiersz {
    int kod;
    double fmk, ft0k, fc0k, fvk, E0mean, E005;
    int rhok;
  };
  for (const Wiersz& w : {Wiersz{d.Klasa1, 30, 18, 23, 4.0, 12, 8.0, 380}, Wiersz{d.Klasa2, 24, 14, 21, 4.0, 11, 7.4, 350},
                          Wiersz{d.Klasa3, 30, 18, 23, 4.0, 12, 8.0, 380}}) {
    const TKlasaDrewna* c = KlasaDrewna(w.kod);
    ASSERT_NE(c, nullptr) << w.kod;
    EXPECT_EQ(c->fmk, w.fmk);
    EXPECT_EQ(c->ft0k, w.ft0k);
    EXPECT_EQ(c->fc0k, w.fc0k);
    EXPECT_EQ(c->fvk, w.fvk);
    EXPECT_EQ(c->E0mean, w.E0mean);
    EXPECT_EQ(c->E005, w.E005);
    EXPECT_EQ(c->rhok, w.rhok);
  }
}

// A glued box with the flanges on the webs (a clear gap of 8 cm between two
// webs 3 x 20 cm, flanges 16 x 4 cm), all C24: rigid joints, one class, so
// the box is its boards' plain sum: A = 2·64 + 120 = 248 cm² and
// I = 2·(16·4³/12 + 64·12²) + 6·20³/12 = 22613,33 cm⁴. The solver does not
// take it as a jointed section; the design reads the gap and the same I.
TEST_F(PrzekazanieDrewna, SkrzynkaKlejonaZeSzczelina) {
  Sekvio("choose TSekvio.RadioGroupDrewno 5\n"
         "set TSekvio.EditH1 4 cm\nset TSekvio.EditB1 16 cm\n"
         "set TSekvio.EditH2 20 cm\nset TSekvio.EditB2 6 cm\n"
         "set TSekvio.EditH3 4 cm\nset TSekvio.EditB3 16 cm\n"
         "set TSekvio.EditAdr 8 cm\n");
  const double A = 248, I = 2 * (16 * 64 / 12.0 + 64 * 144) + 6 * 8000 / 12.0;
  TRekordPrzekrojuPlik opis{};
  ASSERT_EQ(PlikOpisuPrzekroju(Stan(), 1).Czytaj(0, opis), StanPliku::Ok);
  EXPECT_NEAR(opis.Parametry.A, A, 1e-9);
  EXPECT_NEAR(opis.Parametry.Jx, I, 1e-6);
  EXPECT_EQ(PrzekrojZOpisu(opis).Drewniany, 0);

  kalder::Solver& s = kalder::NowyStanSolvera();
  kalder::UstawZadanie(s, (folder_ / "T").string());
  kalder::TPrzekrojSkladany p{};
  ASSERT_TRUE(kalder::CzytajPrzekrojSkladany(s, p, 1));
  EXPECT_DOUBLE_EQ(p.a, 0.08);
  EXPECT_DOUBLE_EQ(p.b2, 0.03);  // one web of the pair
  kalder::SztywnoscSkladanego k;
  ASSERT_TRUE(kalder::SztywnoscPrzekrojuSkladanego(p, 0.0, k));
  EXPECT_NEAR(k.A, A * 1e-4, 1e-12);
  EXPECT_NEAR(k.Ih, I * 1e-8, 1e-12);

  Dlugosc(3.0);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 1, 1));
  const TPrzekrojDrewna& d = Stan().Drewno.Przekroj;
  EXPECT_FALSE(d.LacznikiMechaniczne);
  EXPECT_DOUBLE_EQ(d.RozstawWewnetrzny, 0.08);
  EXPECT_EQ(d.Klasa1, KodKlasyDrewna("C24"));
  EXPECT_EQ(d.Klasa3, KodKlasyDrewna("C24"));
  EXPECT_DOUBLE_EQ(d.Gamma1, 1);
  EXPECT_NEAR(d.Pole, A * 1e-4, 1e-12);
  EXPECT_NEAR(d.MomentBezwladnosciEf, I * 1e-8, 1e-12);
}

// A single board 8 x 16 cm: the design reads its width and depth (b2, h2),
// so its torsion modulus comes from the sides (k = 2, η = 1,36:
// Wt = 0,16·0,08²/(3·1,36) m³).
TEST_F(PrzekazanieDrewna, ProstokatCzytanyPrzezWymiarowanie) {
  Sekvio("choose TSekvio.RadioGroupDrewno 0\nset TSekvio.EditH2 16 cm\nset TSekvio.EditB2 8 cm\n");
  Dlugosc(3.0);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 1, 1));
  const TPrzekrojDrewna& d = Stan().Drewno.Przekroj;
  EXPECT_EQ(d.Ksztalt, 0);
  EXPECT_DOUBLE_EQ(d.B2, 0.08);
  EXPECT_DOUBLE_EQ(d.H2, 0.16);
  EXPECT_NEAR(d.Pole, 0.0128, 1e-12);
  EXPECT_NEAR(d.MomentBezwladnosciEf, 0.08 * std::pow(0.16, 3) / 12, 1e-12);
  EXPECT_NEAR(d.WskaznikSkrecania, 0.16 * 0.0064 / (3 * 1.36), 1e-12);
}

}  // namespace
}  // namespace qd6::wyniki::testy
