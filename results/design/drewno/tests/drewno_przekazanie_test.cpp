// A timber section made in the real section program (driven by a script as
// the editor starts it) and read back by the solver, by the timber design
// and by the editor's bar-section record: each reader takes the parts'
// dimensions, classes and fasteners the program stored, and the jointed
// section's area and effective moment of inertia agree with a hand
// calculation by the γ method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/klasy_drewna.h"
#include "common/przekroj_z_opisu.h"
#include "common/rekordy_skv.h"
#include "drewno_zadanie.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "platform/tests/uruchom_program.h"
#include "solver/przekroje.h"
#include "solver/solver.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "testy_wsparcie/programy_zastepcze.h"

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
  // The nailed I of three boards typed on the timber page (described at the
  // first test below).
  static std::string Dwuteownik() {
    return "choose TSekvio.RadioGroupDrewno 3\n"
           "set TSekvio.EditH1 4 cm\nset TSekvio.EditB1 12 cm\n"
           "set TSekvio.EditH2 20 cm\nset TSekvio.EditB2 6 cm\n"
           "set TSekvio.EditH3 4 cm\nset TSekvio.EditB3 12 cm\n" +
           Klasa("SpeedButtonKlasa1", "C30") + Klasa("SpeedButtonKlasaDr", "C24") + Klasa("SpeedButtonKlasa3", "C30") +
           "set TSekvio.EditDl 5 m\n"
           "set TSekvio.RadioButtonGwozdzie 1\n"
           "set TSekvio.EditD1 4 mm\nset TSekvio.EditS1 50 mm\nset TSekvio.CheckBoxOtw1 1\n"
           "set TSekvio.EditD3 4 mm\nset TSekvio.EditS3 100 mm\n";
  }
  // The editor's task T: a beam along X of two bars of 2,5 m (a member of
  // construction length 5 m), both ends fixed, of C24 timber and of the
  // section that T.001 describes, recorded as the editor's hand-back records
  // it; a force of 10 kN along -Z at midspan. The editor's "Obliczenia" runs
  // as a program, the solver it starts is a stand-in; the real solver is run
  // here on what the editor left. Kalder6's answers: `odpowiedzi`.
  qd6::testy::WynikProgramu BelkaPoliczona(const std::string& odpowiedzi = "") {
    EXPECT_TRUE(edytor::przyklad::ZapiszRamePlaska(folder_.string(), "T", {{0, 0, 0}, {2.5, 0, 0}, {5, 0, 0}},
                                                   {{1, 2}, {2, 3}}, {1, 3}));
    TRekordPrzekrojuPlik opis{};
    EXPECT_EQ(PlikOpisuPrzekroju(Stan(), 1).Czytaj(0, opis), StanPliku::Ok);
    Zapisz("MAT", std::vector<TMaterial>{Material("Drewno C24", "PN-EN 338")});
    Zapisz("PRZ", std::vector<TPrzekroj>{PrzekrojZOpisu(opis)});
    std::vector<TPret> prety = Czytaj<TPret>("BEL");
    for (TPret& p : prety) p.DlugoscKonstrukcyjna = 5;
    Zapisz("BEL", prety);
    std::vector<TSchematObciazen> war = Czytaj<TSchematObciazen>("WAR");
    war.at(0).SilySkupione = 1;
    Zapisz("WAR", war);
    Zapisz("SKU", std::vector<TSilaSkupiona>{{2, 1, {0, 0, -10}, {}}});
    qd6::test::PodstawProgramyZastepcze(folder_);
    std::ofstream(folder_ / "bin" / "Kalder6") << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(folder_ / "bin" / "Kalder6", std::filesystem::perms::owner_all);
    const auto e = qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {(folder_ / "T").string()},
                                              folder_.string(), "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n");
    EXPECT_EQ(e.Kod, 0) << e.Bledy;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "T.BES")) << e.Bledy;
    return qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Kalder6", {"T"}, folder_.string(),
                                      "program Kalder6\nclick TFormSolver.ButtonLicz\n" + odpowiedzi);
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
  Sekvio(Dwuteownik());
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

// The same I on a beam fixed at both ends, L = 5 m, 10 kN at midspan,
// computed by the editor's "Obliczenia" and the real solver: the midspan
// deflection is PL³/(192·E2·Ief) with E2 = 11 GPa of the web's C24 and the
// Ief of the hand calculation above, over the bars' construction length;
// the fixed ends are springs of 1e10, which add less than 1e-7 of it. The
// design then reads the section and its classes from the solved task.
TEST_F(PrzekazanieDrewna, BelkaZPrzekrojemZSekvioLiczonaIWymiarowana) {
  Sekvio(Dwuteownik());
  const auto k = BelkaPoliczona();
  ASSERT_EQ(k.Kod, 0) << k.Bledy;
  const double P = 10, L = 5, E2 = 11e6, Ief = 1.0143585e-4;
  const auto wes = Czytaj<TDaneSolveraWES>("WES");
  const auto prs = Czytaj<TWynikSchematu>("PRS");
  ASSERT_EQ(prs.size(), wes.size());
  std::size_t srodek = wes.size();
  for (std::size_t i = 0; i < wes.size(); ++i)
    if (wes[i].Wezel == 2) srodek = i;
  ASSERT_LT(srodek, wes.size());
  EXPECT_NEAR(prs[srodek].Przemieszczenia[2], -P * L * L * L / (192 * E2 * Ief), 1e-6 * 0.0058348);

  ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "T"));
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  ASSERT_TRUE(UstawMaterialDrewna(Stan(), 1));
  Stan().Drewno.DaneDrewna.clear();
  ASSERT_TRUE(ZbudujDaneDrewna(Stan()));
  ASSERT_EQ(Stan().Drewno.DaneDrewna.size(), 2u);
  const TDaneDrewna& d = Stan().Drewno.DaneDrewna[0];
  EXPECT_EQ(d.KlasaCzesci1, KodKlasyDrewna("C30"));
  EXPECT_EQ(d.KlasaCzesci2, KodKlasyDrewna("C24"));
  EXPECT_EQ(d.KlasaCzesci3, KodKlasyDrewna("C30"));
  EXPECT_FLOAT_EQ(static_cast<float>(d.DlugoscKonstrukcyjna), 5.0f);
  ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), 1, 1));
  EXPECT_NEAR(Stan().Drewno.Przekroj.MomentBezwladnosciEf, Ief, 1e-10);
}

// The I stored with a class code of its top flange outside the timber table
// (40): the solver stops with the timber design's message and writes no
// results, the description stays as it was; the design refuses the section
// too ("Przekrój drewniany nie jest zdefiniowany" is its whole-model
// message). Without the description the solver names the missing file.
TEST_F(PrzekazanieDrewna, KlasaPozaTablicaZatrzymujeSolverIWymiarowanie) {
  Sekvio(Dwuteownik());
  TRekordPrzekrojuPlik opis{};
  ASSERT_EQ(PlikOpisuPrzekroju(Stan(), 1).Czytaj(0, opis), StanPliku::Ok);
  opis.KodyRodzaju[3] = 40;
  ASSERT_EQ(PlikOpisuPrzekroju(Stan(), 1).Zapisz(0, opis), StanPliku::Ok);
  const auto opisPrzed = qd6::testy::BajtyPliku(folder_ / "T.001");
  auto k = BelkaPoliczona("answer \"Przekrój drewniany nie jest zdefiniowany\" OK\n");
  EXPECT_EQ(k.Kod, 0) << k.Bledy;
  for (const char* r : {"T.PRS", "T.SWB", "T.SWR"}) EXPECT_FALSE(std::filesystem::exists(folder_ / r)) << r;
  EXPECT_EQ(qd6::testy::BajtyPliku(folder_ / "T.001"), opisPrzed);
  Dlugosc(5.0);
  EXPECT_FALSE(CzytajPrzekrojDrewna(Stan(), 1, 1));

  std::filesystem::remove(folder_ / "T.001");
  k = qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Kalder6", {"T"}, folder_.string(),
                                 "program Kalder6\nclick TFormSolver.ButtonLicz\n"
                                 "answer \"Brak pliku z opisem przekroju: 1\" OK\n");
  EXPECT_EQ(k.Kod, 0) << k.Bledy;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "T.PRS"));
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
