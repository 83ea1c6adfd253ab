// Hinges at the ends of a portal frame's column, calculated as the user
// does it: the real Tobrin6's calculate command divides the hinged bars and
// writes the solver files, the real Kalder6 solves them, and the reactions
// read back are held against statics by hand.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// The portal: feet 1 (0, 0) and 4 (6, 0) fixed, tops 2 (0, 3) and 3 (6, 3);
// bars 1-2, 2-3, 3-4. Case 1 is the example's self-weight; case 2 holds
// H = 10 kN along +X at node 2 and P = 20 kN downwards at node 3. A hinge
// at a supported node acts at the task's hinge length d from the node (a
// short stub joins it to the support), so d is 0.25 m here, long enough to
// tell a hinge at the foot from one above it.
constexpr double kH = 10, kP = 20, kWys = 3, kRozp = 6, kD = 0.25;

// One hinge type released in one freedom of the record's order (ux, uy, uz,
// rx, ry, rz: in a plane frame uy is the bar's transverse translation and
// rz its rotation in the plane), put at the listed bar ends, and the
// reactions of case 2 that statics fixes (components X and Z of feet 1
// and 4; nullopt where the frame's stiffness decides).
struct PrzypadekPrzegubyStatyka {
  const char* nazwa;
  int zwolniony;
  std::vector<std::pair<int, int>> konce;  // (bar, end 1 or 2)
  std::optional<double> R1x, R1z, R4x, R4z;
  // The column whose foot is released in rotation turns freely at height
  // d: its foot moment is d times its horizontal reaction (foot 1 and 4).
  bool stopa1NaD = false, stopa4NaD = false;
  bool slupZwolnionyUGory = false;  // column 3-4 takes no moment at its top
  bool stopyPrzegubowe = false;     // the supports hold ux and uz only
};

class PrzegubyStatyka : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}},
                                           {{1, 2}, {2, 3}, {3, 4}}, {1, 4}));
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  // The hinge type, its ends and the second load case written to the task.
  void Przygotuj(const PrzypadekPrzegubyStatyka& c) {
    PlikiZadania& p = E().Pliki();
    TTypPrzegubu t{};
    t.Rodzaj = TRodzajPrzegubu::Definiowany;
    t.MnoznikSztywnosci = 1;
    t.Zwolnione[c.zwolniony] = 1;
    ASSERT_EQ(p.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
    std::vector<TPret> prety;
    ASSERT_EQ(p.BEL.CzytajWszystkie(prety), StanPliku::Ok);
    for (auto [pret, koniec] : c.konce) (koniec == 1 ? prety.at(pret - 1).Koniec1 : prety.at(pret - 1).Koniec2) = 1;
    ASSERT_EQ(p.BEL.ZapiszWszystkie(prety), StanPliku::Ok);
    if (c.stopyPrzegubowe) {
      std::vector<TPodpora> podpory;
      ASSERT_EQ(p.POD.CzytajWszystkie(podpory), StanPliku::Ok);
      for (TPodpora& pd : podpory) pd.Stopnie[4] = 0;
      ASSERT_EQ(p.POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    }
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(p.WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 1u);
    TSchematObciazen sily = war[0];
    sily.Nazwa.Ustaw("Siły");
    sily.Grawitacja[2] = 0;
    sily.SilySkupione = 1;
    sily.Atrybut = Zmienny;
    war.push_back(sily);
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    const std::vector<TSilaSkupiona> sku{{2, 2, {static_cast<float>(kH), 0, 0}, {}},
                                         {3, 2, {0, 0, -static_cast<float>(kP)}, {}}};
    ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
    h.LiczbaSchematow = 2;
    h.DlugoscPrzegubu = static_cast<float>(kD);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  testy::WynikProgramu wynik_;
};

// By hand, case 2 (reactions act on the frame; the moment about Y of a
// force F at r is r_z F_x - r_x F_z):
// - a transverse release in the right column, at either end, leaves that
//   column without shear: foot 4 takes no horizontal force and foot 1 all
//   of it, -H;
// - rotations released at both feet: the hinges turn freely at height d;
//   the stub below a hinge is held by its foot's reaction and the hinge's
//   force -R at r = (0, d), so M + d·(-Rx) = 0 and each foot moment is
//   M = d Rx; the moments about hinge 1,
//   (3 - d) H + 6 P - 6 R4z = 0, give R4z = (10·2.75 + 20·6)/6 = 24.5833 kN
//   and R1z = P - R4z = -4.5833 kN;
// - the rotation released at foot 4 alone: M4 = d R4x;
// - the rotation released at the top of the right column: the column is a
//   cantilever from foot 4 loaded at its top by a force only, so its foot
//   moment is h times its horizontal reaction, M4 = 3 R4x;
// - rotations released at both feet on pinned supports: the feet are pins
//   either way, R4z = (10·3 + 20·6)/6 = 25 kN, R1z = -5 kN, no foot
//   moments, and each foot takes part of H (a foot that took none would be
//   a roller);
// - an axial release in the right column, at either end: that column
//   carries no vertical force, foot 4 takes none and foot 1 all of P.
const PrzypadekPrzegubyStatyka kPrzypadki[] = {
    {"poprzeczny u stopy", 1, {{3, 2}}, -kH, {}, 0.0, {}},
    {"poprzeczny u góry", 1, {{3, 1}}, -kH, {}, 0.0, {}},
    {"obrót u obu stóp", 5, {{1, 1}, {3, 2}}, {}, kP - (kH * (kWys - kD) + kP * kRozp) / kRozp, {},
     (kH * (kWys - kD) + kP * kRozp) / kRozp, true, true},
    {"obrót u stopy 4", 5, {{3, 2}}, {}, {}, {}, {}, false, true},
    {"obrót u góry", 5, {{3, 1}}, {}, {}, {}, {}, false, false, true},
    {"obrót u obu stóp na przegubach", 5, {{1, 1}, {3, 2}}, {}, kP - (kH * kWys + kP * kRozp) / kRozp, {},
     (kH * kWys + kP * kRozp) / kRozp, false, false, false, true},
    {"osiowy u stopy", 0, {{3, 2}}, {}, kP, {}, 0.0},
    {"osiowy u góry", 0, {{3, 1}}, {}, kP, {}, 0.0},
};

TEST_F(PrzegubyStatyka, ReleasedColumnEndsCarryWhatStaticsLeavesThem) {
  const std::string start = folder_.string() + ".start";
  std::filesystem::remove_all(start);
  std::filesystem::copy(folder_, start, std::filesystem::copy_options::recursive);
  for (const PrzypadekPrzegubyStatyka& c : kPrzypadki) {
    SCOPED_TRACE(c.nazwa);
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(start, folder_, std::filesystem::copy_options::recursive);
    ASSERT_NO_FATAL_FAILURE(Przygotuj(c));
    ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"), 0) << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
    // The hinges are still in the bars file after the calculation, except
    // rotation hinges at pinned feet: they release nothing the support
    // holds, and the check before calculation takes them off as it does at
    // any node where every bar is hinged.
    std::vector<TPret> prety;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    ASSERT_EQ(prety.size(), 3u);
    for (auto [pret, koniec] : c.konce)
      EXPECT_EQ(koniec == 1 ? prety[pret - 1].Koniec1 : prety[pret - 1].Koniec2, c.stopyPrzegubowe ? 0 : 1)
          << "bar " << pret;

    const droga::Wyniki w(folder_, 2);
    w.Rownowaga(2, {kH, 0, -kP}, 1e-3);
    auto sprawdz = [&](const std::optional<double>& oczekiwana, int wezel, int skladowa) {
      if (oczekiwana) {
        EXPECT_NEAR(w.R(wezel, skladowa, 2), *oczekiwana, 1e-3) << "node " << wezel << " R" << skladowa;
      }
    };
    sprawdz(c.R1x, 1, 0);
    sprawdz(c.R1z, 1, 2);
    sprawdz(c.R4x, 4, 0);
    sprawdz(c.R4z, 4, 2);
    for (auto [wezel, naD] : {std::pair{1, c.stopa1NaD}, std::pair{4, c.stopa4NaD}})
      if (naD) {
        EXPECT_GT(std::fabs(w.R(wezel, 0, 2)), 1.0) << "node " << wezel;
        EXPECT_NEAR(w.R(wezel, 4, 2), kD * w.R(wezel, 0, 2), 1e-3) << "node " << wezel;
      }
    if (c.stopyPrzegubowe) {
      EXPECT_NEAR(w.R(1, 4, 2), 0, 1e-9);
      EXPECT_NEAR(w.R(4, 4, 2), 0, 1e-9);
      EXPECT_GT(std::fabs(w.R(1, 0, 2)), 1.0);
      EXPECT_GT(std::fabs(w.R(4, 0, 2)), 1.0);
    }
    if (c.slupZwolnionyUGory) {
      EXPECT_GT(std::fabs(w.R(4, 0, 2)), 0.1);
      EXPECT_NEAR(w.R(4, 4, 2), kWys * w.R(4, 0, 2), 1e-3);
    }
  }
}

// The right column stands on its own top node 5, at the place of node 3
// and tied to it by a dependency pair in every component; the column's
// top end is hinged at 5, the only bar end there. A hinge at a tied node
// acts, as at a supported one, at the hinge length d from the node. Statics
// as in the frame above: a rotation released at the top leaves the column a
// cantilever from foot 4 loaded at the hinge by a force only, M4 =
// (h - d) R4x; a transverse release
// leaves it no shear, R4x = 0 and R1x = -H; an axial release leaves it no
// vertical force, R4z = 0 and R1z = P. Taking the hinge off at node 5
// (every bar there is hinged) would join the column rigidly to the beam
// through the tie.
TEST_F(PrzegubyStatyka, HingeIntoTiedNodeKeepsItsRelease) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                         {{0, 0, 0}, {0, 0, 3}, {6, 0, 3}, {6, 0, 0}, {6, 0, 3}},
                                         {{1, 2}, {2, 3}, {4, 5}}, {1, 4}));
  const std::string start = folder_.string() + ".start";
  std::filesystem::remove_all(start);
  std::filesystem::copy(folder_, start, std::filesystem::copy_options::recursive);
  const PrzypadekPrzegubyStatyka przypadki[] = {
      {"obrót u góry", 5, {{3, 2}}, {}, {}, {}, {}, false, false, true},
      {"poprzeczny u góry", 1, {{3, 2}}, -kH, {}, 0.0, {}},
      {"osiowy u góry", 0, {{3, 2}}, {}, kP, {}, 0.0},
  };
  for (const PrzypadekPrzegubyStatyka& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(start, folder_, std::filesystem::copy_options::recursive);
    ASSERT_NO_FATAL_FAILURE(Przygotuj(c));
    TZaleznoscWezlow z{};
    z.WezelA = 3;
    z.WezelB = 5;
    for (auto& st : z.Stopnie) st = 1;
    ASSERT_EQ(E().Pliki().ZAL.ZapiszWszystkie(std::vector<TZaleznoscWezlow>{z}), StanPliku::Ok);
    ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\n"), 0) << wynik_.Bledy;
    ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
    std::vector<TPret> prety;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    ASSERT_EQ(prety.size(), 3u);
    EXPECT_EQ(prety[2].Koniec2, 1);

    const droga::Wyniki w(folder_, 2);
    w.Rownowaga(2, {kH, 0, -kP}, 1e-3);
    if (c.R1x) {
      EXPECT_NEAR(w.R(1, 0, 2), *c.R1x, 1e-3);
    }
    if (c.R4x) {
      EXPECT_NEAR(w.R(4, 0, 2), *c.R4x, 1e-3);
    }
    if (c.R1z) {
      EXPECT_NEAR(w.R(1, 2, 2), *c.R1z, 1e-3);
    }
    if (c.R4z) {
      EXPECT_NEAR(w.R(4, 2, 2), *c.R4z, 1e-3);
    }
    if (c.slupZwolnionyUGory) {
      EXPECT_GT(std::fabs(w.R(4, 0, 2)), 0.1);
      EXPECT_NEAR(w.R(4, 4, 2), (kWys - kD) * w.R(4, 0, 2), 1e-3);
    }
  }
}

}  // namespace
}  // namespace qd6::edytor::test
