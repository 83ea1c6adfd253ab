// Frames and grillages along the whole road against hand solutions.
//
// Units: E in MPa x 1000 = kPa, A in cm2 / 1e4 = m2, J in cm4 / 1e8 = m4.
// Rigid supports enter the solver as springs of 1e10 kN/m (kNm/rad); their
// compliance is part of the virtual-work sums below.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class Ramy : public TestDrogi {};


// Two-hinged portal frame (model type 4, in XZ): columns h = 4 m at x = 0
// and x = L = 6 m, pinned at their feet, a beam at z = h; a horizontal load
// H = 10 kN along +X shared by the two corners (H/2 each). The load is
// antisymmetric on a symmetric frame, so the beam carries no axial force,
// each foot takes -H/2 along X, and moment equilibrium about the left foot
// gives the vertical reactions -Hh/L (left) and +Hh/L (right).
// Moments: columns rise linearly from 0 to Hh/2 = 20 kNm at the corners;
// the beam goes linearly from Hh/2 to -Hh/2.
// Sway by virtual work with the unit load split the same way (m = M/H,
// n = N/H): columns 2 (h/2)^2 h/3 = h^3/6, beam (h/2)^2 L/3 = h^2 L/12,
// axial 2 (h/L)^2 h/EA, foot springs 2 (1/2)^2/k + 2 (h/L)^2/k:
//   sway = H [h^3/6EI + h^2 L/12EI + 2h^3/(L^2 EA) + (1/2 + 2h^2/L^2)/k]
// with EI = 2e8 x 3e-5 = 6000 kNm2, EA = 2e8 x 0.01 = 2e6 kN:
//   10 [0.0017778 + 0.0013333 + 1.78e-6 + ...] = 0.031129 m.
TEST_F(Ramy, PortalDwuprzegubowySilaPozioma) {
  const double h = 4, L = 6, H = 10, EI = 6000, EA = 2e6;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  Zapisz(4, {{0, 0, 0}, {0, 0, h}, {L, 0, h}, {L, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  const float Hp = static_cast<float>(H / 2);
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {Hp, 0, 0}), Sila(3, {Hp, 0, 0})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(1);

  const double sway =
      H * (h * h * h / (6 * EI) + h * h * L / (12 * EI) + 2 * h * h * h / (L * L * EA) + (0.5 + 2 * h * h / (L * L)) / kSztywny);
  EXPECT_TRUE(Blisko(w.U(2, 0), sway));
  EXPECT_TRUE(Blisko(w.U(3, 0), sway));
  EXPECT_TRUE(Blisko(w.R(1, 0), -H / 2));
  EXPECT_TRUE(Blisko(w.R(4, 0), -H / 2));
  EXPECT_TRUE(Blisko(w.R(1, 2), -H * h / L));
  EXPECT_TRUE(Blisko(w.R(4, 2), H * h / L));
  // Column 1 (node 1 up to node 2; bar axes x = +Z, z = -Y): the moment
  // on its top end about global Y balances the foot force -H/2 at the arm
  // -h: My = -Hh/2, that is +Hh/2 about the bar's z axis.
  EXPECT_TRUE(Blisko(w.Pret(1).SilyKoniec[5], H * h / 2));
  EXPECT_NEAR(w.Pret(1).SilyPoczatek[5], 0, 1e-9 * H * h);
  // The beam: no axial force, end moments of equal size.
  EXPECT_NEAR(w.Pret(2).SilyPoczatek[0], 0, 1e-6 * H);
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(2).SilyPoczatek[5]), H * h / 2));
  EXPECT_TRUE(Blisko(std::fabs(w.Pret(2).SilyKoniec[5]), H * h / 2));
  w.Rownowaga(1, {H, 0, 0}, 1e-5);
}

// An inclined bar of a plane frame (model type 4) from node 1 (0,0,0) to
// node 2 (3,0,4), L = 5 m, pinned at node 1 and on a vertical roller at
// node 2, under a line load of kind 5 (bar axes) q = 2 kN/m along the
// bar's -y. Default bar axes: x = (0.6, 0, 0.8), y = (-0.8, 0, 0.6), so the
// load is qL (0.8, 0, -0.6) = (8, 0, -6) kN at the midpoint (1.5, 0, 2).
// Moments about node 1 (about Y, z Fx - x Fz): 2 x 8 + 1.5 x 6 = 25 = 3 R2,
// R2 = 8.3333 kN; the pin takes X -8 and Z 6 - 8.3333 = -2.3333 kN.
// The bar's distributed load in its record is -q along y at both ends.
// Case 2, self-weight along -Z (gamma A = 25 x 0.01 = 0.25 kN/m, W = 1.25
// kN at the midpoint): 1.5 W = 3 R2, so both supports take W/2 and the pin
// nothing along X.
TEST_F(Ramy, ObciazenieWOsiachPretaNaPreciePochylym) {
  const double q = 2, L = 5, W = 0.25 * L;
  Wlasciwosci(200000, 0.3, 25, 100, 1000, 3000, 3000);
  Zapisz(4, {{0, 0, 0}, {3, 0, 4}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  TSchematObciazen s = Schemat(), c = Schemat();
  s.LinioweNaPretach = 1;
  c.Grawitacja[2] = -1;
  Schematy({s, c});
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlLiniowe;
  t.PoczatekSily[1] = t.KoniecSily[1] = -static_cast<float>(q);
  EXPECT_EQ(this->P().TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
  TObcLiniowe l{};
  l.Element = 1;
  l.Schemat = 1;
  l.Typ = 1;
  l.Pozycja2 = 1;
  EXPECT_EQ(this->P().LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{l}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);
  const double R2 = 25 * q * L / 10 / 3;
  EXPECT_TRUE(Blisko(w.R(2, 2), R2));
  EXPECT_TRUE(Blisko(w.R(1, 0), -0.8 * q * L));
  EXPECT_TRUE(Blisko(w.R(1, 2), 0.6 * q * L - R2));
  EXPECT_NEAR(w.Pret(1).ObciazeniaPrzesla[1], -q, 1e-6);
  EXPECT_NEAR(w.Pret(1).ObciazeniaPrzesla[4], -q, 1e-6);
  w.Rownowaga(1, {0.8 * q * L, 0, -0.6 * q * L}, 1e-5);
  EXPECT_TRUE(Blisko(w.R(1, 2, 2), W / 2));
  EXPECT_TRUE(Blisko(w.R(2, 2, 2), W / 2));
  EXPECT_NEAR(w.R(1, 0, 2), 0, 1e-9);
  w.Rownowaga(2, {0, 0, -W}, 1e-6);
}

// An L of two bars in the XY plane, fixed at node 1 (0,0,0): bar 1 along X
// to node 2 (a,0,0), bar 2 along Y to node 3 (a,b,0); a = 3 m, b = 2 m.
// Bar axes from the reference +Z: local y = +Z, so bending under vertical
// loads uses Jz (EIv = 2e8 x 3e-5 = 6000 kNm2) and bending in the XY plane
// uses Jy (EIh = 2e8 x 2e-5 = 4000 kNm2); torsion GJ = E/(2(1+0.3)) x Jx =
// 2e8/2.6 x 1e-5 = 769.23 kNm2; EA = 2e6 kN.
// Vertical load P = 5 kN along -Z at node 3: bar 2 is a cantilever
// (Pb^3/3EIv), bar 1 bends (Pa^3/3EIv) and twists by Pb a/GJ, which drops
// node 3 by that times b; the fixed end's springs add P(1 + a^2 + b^2)/k.
// Support: Z = P, moments -(r x F) = (Pb, -Pa, 0).
struct Ruszt {
  const char* nazwa;
  int typ;
  std::vector<int> stopnie;  // held at the fixed node
  bool poziomo;              // a second case with a horizontal load
};

TEST_F(Ramy, RusztIRamaPrzestrzennaZeSkrecaniem) {
  const double a = 3, b = 2, Pz = 5, Hx = 4;
  const double EIv = 6000, EIh = 4000, GJ = 2e8 / 2.6 * 1e-5, EA = 2e6;
  for (const Ruszt& r : {Ruszt{"grillage", 5, {2, 3, 4}, false}, Ruszt{"space frame", 6, {0, 1, 2, 3, 4, 5}, true}}) {
    SCOPED_TRACE(r.nazwa);
    TearDown();
    SetUp();
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 2000, 3000);
    TPret p1 = Pret(1, 2), p2 = Pret(2, 3);
    p1.KodOsi = p2.KodOsi = 3;  // reference +Z
    Zapisz(r.typ, {{0, 0, 0}, {a, 0, 0}, {a, b, 0}}, {p1, p2}, {}, {Podpora(1, 1, r.stopnie)});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    std::vector<TSilaSkupiona> sily{Sila(3, {0, 0, -static_cast<float>(Pz)})};
    if (r.poziomo) {
      Schematy({s, s});
      sily.push_back(Sila(3, {static_cast<float>(Hx), 0, 0}, {}, 2));
    } else {
      Schematy({s});
    }
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    const Wyniki w = Wczytaj(r.poziomo ? 2 : 1);

    const double uz = -Pz * (a * a * a / (3 * EIv) + b * b * b / (3 * EIv) + a * b * b / GJ + (1 + a * a + b * b) / kSztywny);
    EXPECT_TRUE(Blisko(w.U(3, 2), uz));
    // Node 2 twists about X by Pb a/GJ (node 3 goes down: +Y end drops,
    // a rotation about -X) and drops by Pa^3/3EIv.
    EXPECT_TRUE(Blisko(w.U(2, 3), -Pz * b * a / GJ - Pz * b / kSztywny));
    EXPECT_TRUE(Blisko(w.U(2, 2), -Pz * (a * a * a / (3 * EIv) + (1 + a * a) / kSztywny)));
    EXPECT_TRUE(Blisko(w.R(1, 2), Pz));
    EXPECT_TRUE(Blisko(w.R(1, 3), Pz * b));
    EXPECT_TRUE(Blisko(w.R(1, 4), -Pz * a));
    // Bar 1 carries the torque Pb: the twisting moment on its first end
    // (bar axis x = +X) is the support's Pb.
    EXPECT_TRUE(Blisko(w.Pret(1).SilyPoczatek[3], Pz * b));
    EXPECT_TRUE(Blisko(std::fabs(w.Pret(1).SilyPoczatek[5]), Pz * a));
    EXPECT_NEAR(w.Pret(2).SilyPoczatek[3], 0, 1e-9);
    w.Rownowaga(1, {0, 0, -Pz}, 1e-5);

    if (r.poziomo) {
      // Case 2, H = 4 kN along +X at node 3: bar 2 bends in the XY plane as
      // a cantilever (Hb^3/3EIh); bar 1 is pulled (Ha/EA) and bent by the
      // constant moment Hb about Z, which turns node 2 by Hba/EIh and moves
      // node 3 by that times b; the springs add H(1 + b^2)/k.
      const double ux = Hx * (b * b * b / (3 * EIh) + a * b * b / EIh + a / EA + (1 + b * b) / kSztywny);
      EXPECT_TRUE(Blisko(w.U(3, 0, 2), ux));
      EXPECT_NEAR(w.U(3, 2, 2), 0, 1e-12);
      EXPECT_TRUE(Blisko(w.R(1, 0, 2), -Hx));
      EXPECT_TRUE(Blisko(w.R(1, 5, 2), Hx * b));
      // Bar 1 in tension H: N = -d14 = d20.
      EXPECT_TRUE(Blisko(-w.Pret(1, 2).SilyPoczatek[0], Hx));
      EXPECT_TRUE(Blisko(w.Pret(1, 2).SilyKoniec[0], Hx));
      w.Rownowaga(2, {Hx, 0, 0}, 1e-5);
    }
  }
}


// The two-hinged portal with its beam hinged to both columns (hinge type 1
// releasing the rotation about Y at both beam ends) is a four-bar linkage:
// it sways without resistance under the horizontal load. The road must not
// pass it as solved on either path: the solver reports the singular matrix,
// writes no result file, removes its temp files and hands the model back to
// the editor.
TEST_F(Ramy, PortalZPrzegubamiToMechanizmNaObuDrogach) {
  for (const char* droga : {"rzadko", "pasmo"}) {
    SCOPED_TRACE(droga);
    TearDown();
    SetUp();
    const double h = 4, L = 6;
    EXPECT_EQ(this->P().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{Przegub(TRodzajPrzegubu::Belkowy, 5)}), StanPliku::Ok);
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Zapisz(4, {{0, 0, 0}, {0, 0, h}, {L, 0, h}, {L, 0, 0}}, {Pret(1, 2), Pret(2, 3, 1, 1), Pret(3, 4)}, {},
           {Podpora(1, 1, {0, 2}), Podpora(4, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {10, 0, 0})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    setenv("QD6_ROWNANIA", droga, 1);
    fs::current_path(starty_.at(0).workingFolder);
    const auto w = kalder::test::UruchomKalder6(
        starty_[0].arguments,
        "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"Macierz osobliwa, brak rozwiązania\" OK\n");
    unsetenv("QD6_ROWNANIA");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    for (const char* e : {"PRS", "SWB", "SWR", "SUM"}) EXPECT_FALSE(Istnieje(e)) << e;
    EXPECT_TRUE(Start("Varnel6").empty());
  }
}

// The two-hinged portal of PortalDwuprzegubowySilaPozioma given as a space
// frame (model type 6) lying in one coordinate plane: the feet hold every
// translation and the rotations out of the plane. Through the editor's
// calculation and the solver the task stays a space frame, and in its plane
// it sways and reacts as the plane frame: the same closed form.
struct PlaszczyznaPortalu {
  const char* nazwa;
  int u, v;               // the plane's axes: u along the beam, v up the columns
  std::vector<int> stopy;  // held directions of the feet
};

class PortalWPlaszczyznie : public TestDrogi, public ::testing::WithParamInterface<PlaszczyznaPortalu> {};

TEST_P(PortalWPlaszczyznie, RamaPrzestrzennaZostajeRamaIDajeWynikRamyPlaskiej) {
  const PlaszczyznaPortalu& p = GetParam();
  const double h = 4, L = 6, H = 10, EI = 6000, EA = 2e6;
  auto W = [&](double a, double b) {
    TWezel w{0, 0, 0};
    (p.u == 0 ? w.x : p.u == 1 ? w.y : w.z) = a;
    (p.v == 0 ? w.x : p.v == 1 ? w.y : w.z) = b;
    return w;
  };
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  Zapisz(6, {W(0, 0), W(0, h), W(L, h), W(L, 0)}, {Pret(1, 2), Pret(2, 3), Pret(3, 4)}, {},
         {Podpora(1, 1, p.stopy), Podpora(4, 1, p.stopy)});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  std::array<float, 3> F{0, 0, 0};
  F[static_cast<std::size_t>(p.u)] = static_cast<float>(H / 2);
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, F), Sila(3, F)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  EXPECT_EQ(NaglowekZPliku().TypModelu, 6);
  const Wyniki w = Wczytaj(1);
  const double sway =
      H * (h * h * h / (6 * EI) + h * h * L / (12 * EI) + 2 * h * h * h / (L * L * EA) + (0.5 + 2 * h * h / (L * L)) / kSztywny);
  EXPECT_TRUE(Blisko(w.U(2, p.u), sway));
  EXPECT_TRUE(Blisko(w.U(3, p.u), sway));
  EXPECT_TRUE(Blisko(w.R(1, p.u), -H / 2));
  EXPECT_TRUE(Blisko(w.R(4, p.v), H * h / L));
}

INSTANTIATE_TEST_SUITE_P(Plaszczyzny, PortalWPlaszczyznie,
                         ::testing::Values(PlaszczyznaPortalu{"XZ", 0, 2, {0, 1, 2, 3, 5}},
                                           PlaszczyznaPortalu{"YZ", 1, 2, {0, 1, 2, 4, 5}},
                                           PlaszczyznaPortalu{"XY", 0, 1, {0, 1, 2, 3, 4}}),
                         [](const ::testing::TestParamInfo<PlaszczyznaPortalu>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::droga
