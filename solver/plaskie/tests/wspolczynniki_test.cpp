// The per-element state of the run that the plane-element stages read: the
// stiffness factors (walls and the shell membrane) and the shrinkage
// curvatures (plates of the shrinkage-deflection run).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "solver/pliki_tymczasowe.h"
#include "solver/plaskie/rekordy_plaskie.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"

namespace qd6::kalder {
namespace {

using test::DodajGrubosc;
using test::Element;
using test::FolderPlaskich;
using test::Model;
using test::OknoTestu;
using test::WynikiPlaskie;

// A strip 1 m wide of two elements 1 m high stacked along Y (nodes 1, 2 at
// y = 0, 3, 4 at y = 1, 5, 6 at y = 2), its foot fixed, E = 30000 MPa,
// nu = 0, 0.1 m thick. `dofy` is the free-DOF mask of the upper nodes.
Model Pasek(int typ, std::array<int, 6> dofy) {
  Model m;
  m.typ = typ;
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 1; ++i) m.DodajWezel(i, j, 0, j == 0 ? std::array<int, 6>{} : dofy);
  const int mat = m.DodajMaterial(30000, 0);
  const int gr = DodajGrubosc(m, 0.1);
  m.plaskie.push_back(Element({1, 2, 4, 3}, mat, gr));
  m.plaskie.push_back(Element({3, 4, 6, 5}, mat, gr));
  for (std::size_t e = 0; e < m.plaskie.size(); ++e) m.plaskie[e].Element = static_cast<std::int32_t>(e + 1);
  return m;
}

// F kN along axis c at each of the two top nodes.
test::Obciazenia NaGorze(int c, double F) {
  return [c, F](Solver& s, ObciazeniaSchematu& o, int) {
    long double P[3] = {0, 0, 0};
    P[c] = F;
    for (int n : {5, 6}) o.DodajSile(s.wezly.WezelSolvera(n), P);
  };
}

constexpr double kE = 3e7;                  // kPa
constexpr double kSigma = 10 / (0.1 * 1);   // 2 x 5 kN on 0.1 m x 1 m

// Wall strip pulled along Y: each element stretches by sigma / (f E) over
// its 1 m, f its stiffness factor (an absent table or entry reads 1.0); a
// material with its own constants ignores the factors.
TEST(WspolczynnikSztywnosci, TarczaRozciaganaZmiekczonymElementem) {
  struct Przypadek {
    const char* nazwa;
    std::vector<double> wspolczynniki;
    bool wlasneStale;
    double dolny, gorny;  // elongations of the two elements, in sigma / E
  };
  const std::vector<Przypadek> przypadki = {
      {"brak_tablicy", {}, false, 1, 1},
      {"gorny_polowa", {1.0, 0.5}, false, 1, 2},
      {"oba_polowa", {0.5, 0.5}, false, 2, 2},
      {"krotka_tablica", {0.25}, false, 4, 1},
      {"wlasne_stale", {0.5, 0.5}, true, 1, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    FolderPlaskich folder;
    Model m = Pasek(8, {1, 1, 0, 0, 0, 0});
    if (p.wlasneStale) {
      // D11 = D22 = E, D12 = 0, shear E / 2 (MPa): the constants of nu = 0.
      TMaterial& mat = m.materialy[0];
      mat.PelnyOpis = 1;
      mat.D[0] = mat.D[3] = 30000;
      mat.D[5] = 15000;
    }
    WynikiPlaskie w;
    OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(m, w, NaGorze(1, 5), okno, {},
                                     [&](Solver& s) { s.WspolczynnikSztywnosciPlaskich = p.wspolczynniki; }))
        << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
    const double d = kSigma / kE;
    for (int n : {3, 4}) EXPECT_NEAR(w.U(n, 1), p.dolny * d, 1e-9 * d) << n;
    for (int n : {5, 6}) EXPECT_NEAR(w.U(n, 1), (p.dolny + p.gorny) * d, 1e-9 * d) << n;
    for (int e : {1, 2}) EXPECT_NEAR(w.Element(e).Naprezenia[1], kSigma, 1e-9 * kSigma) << e;
  }
}

// Shell strip: the factor softens the membrane (in-plane pull, case 1:
// elongations sigma / E and 2 sigma / E) and leaves the bending alone
// (out-of-plane push, case 2: the same deflection as with no factors).
TEST(WspolczynnikSztywnosci, PowlokaTylkoTarcza) {
  WynikiPlaskie wyniki[2];
  const std::vector<double> tablice[2] = {{}, {1.0, 0.5}};
  for (int t = 0; t < 2; ++t) {
    FolderPlaskich folder;
    Model m = Pasek(10, {1, 1, 1, 1, 1, 1});
    m.liczbaSchematow = 2;
    OknoTestu okno;
    ASSERT_TRUE(test::UruchomPlaskie(m, wyniki[t],
                                     [](Solver& s, ObciazeniaSchematu& o, int v) {
                                       NaGorze(v == 1 ? 1 : 2, v == 1 ? 5 : 0.001)(s, o, v);
                                     },
                                     okno, {}, [&](Solver& s) { s.WspolczynnikSztywnosciPlaskich = tablice[t]; }))
        << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
  }
  const double d = kSigma / kE;
  const WynikiPlaskie& w = wyniki[1];
  for (int n : {3, 4}) EXPECT_NEAR(w.U(n, 1, 1), d, 1e-9 * d) << n;
  for (int n : {5, 6}) EXPECT_NEAR(w.U(n, 1, 1), 3 * d, 1e-9 * d) << n;
  for (int n : {5, 6}) EXPECT_NEAR(wyniki[0].U(n, 1, 1), 2 * d, 1e-9 * d) << n;
  const double wz = wyniki[0].U(5, 2, 2);
  ASSERT_GT(std::fabs(wz), 0);
  for (int n = 3; n <= 6; ++n)
    for (int c : {2, 3, 4}) EXPECT_NEAR(w.U(n, c, 2), wyniki[0].U(n, c, 2), 1e-9 * std::fabs(wz)) << n << " " << c;
}

// A plate 2 m x 1 m of two triangles (area 1 m2 each), 0.2 m thick,
// E = 30000 MPa, nu = 0.25, unit weight 25 kN/m3, its material's alpha X,
// alpha Y as given.
Model PlytaZDwochTrojkatow(double ax = 0, double ay = 0) {
  Model m;
  m.typ = 9;
  for (auto [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{2, 1}, std::pair{0, 1}})
    m.DodajWezel(x, y, 0, {0, 0, 1, 1, 1, 0});
  const int mat = m.DodajMaterial(30000, 0.25, 25);
  m.materialy[0].AlfaX = static_cast<float>(ax);
  m.materialy[0].AlfaY = static_cast<float>(ay);
  const int gr = DodajGrubosc(m, 0.2);
  m.plaskie.push_back(Element({1, 2, 3}, mat, gr));
  m.plaskie.push_back(Element({1, 3, 4}, mat, gr));
  return m;
}

// Writes the task, runs the plate stage alone (after `przygotuj` on the
// header and the run state) and reads back the stiffness and shares records.
void EtapPlyty(Model& m, const std::function<void(Solver&)>& przygotuj, std::vector<TMacierzPlaska>& ply,
               std::vector<TUdzialyWezlowPlaskiego>& pse) {
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  OknoTestu okno;
  s.okno = &okno;
  m.ZapiszPliki(s.Naglowek());
  ASSERT_TRUE(PrzygotujTabliceWezlow(s));
  ZliczPodpory(s);
  s.elementy = ElementyPrzebiegu{};
  przygotuj(s);
  ASSERT_TRUE(MacierzePlyty(s)) << (okno.komunikaty.empty() ? "" : okno.komunikaty[0]);
  const auto n = static_cast<std::size_t>(m.plaskie.size());
  ply.resize(n);
  pse.resize(n);
  PlikRoboczy fply, fpse;
  ASSERT_TRUE(fply.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly));
  ASSERT_TRUE(fpse.Otworz(s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE));
  ASSERT_TRUE(fply.Czytaj(0, ply.data(), n));
  ASSERT_TRUE(fpse.Czytaj(0, pse.data(), n));
  fply.Zamknij();
  fpse.Zamknij();
  s.UsunPlikiTymczasowe();
}

// .MAW holds the model's bars first when it holds bars and plane elements,
// or the plane elements alone; the stub bars of the solver (its bar count
// above the model's) have no records there. A missing record reads as 1.0.
// Element mass A t gamma / 9.81 times the factor, a third at each corner.
TEST(MnoznikiMasy, PlaskieZaPretamiModelu) {
  struct Przypadek {
    const char* nazwa;
    std::vector<double> maw;
    double oczekiwane[2];
  };
  const std::vector<Przypadek> przypadki = {
      {"prety_i_plaskie", {7, 2, 3}, {2, 3}},
      {"tylko_plaskie", {2, 3}, {2, 3}},
      {"brak_rekordu", {2}, {2, 1}},
      {"brak_pliku", {}, {1, 1}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    FolderPlaskich folder;
    Model m = PlytaZDwochTrojkatow();
    std::vector<TMnoznikMasy> maw;
    for (double f : p.maw) maw.push_back(TMnoznikMasy{f});
    Model::Zapisz("MAW", maw);
    std::vector<TMacierzPlaska> ply;
    std::vector<TUdzialyWezlowPlaskiego> pse;
    EtapPlyty(m, [](Solver& s) {
      s.Naglowek().LiczbaPretow = 1;         // one bar of the model
      s.Naglowek().LiczbaPretowSolvera = 2;  // and a stub bar of its hinge
    }, ply, pse);
    ASSERT_EQ(ply.size(), 2u);
    for (int e = 0; e < 2; ++e) {
      const double masa = 1 * 0.2 * 25 / 9.81 * p.oczekiwane[e] / 3;
      for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(static_cast<double>(ply[e].Masy[k].Wartosc()), masa, 1e-12 * masa) << e << " " << k;
    }
  }
}

// The plate stage of a shrinkage-deflection run (analysis kind 6) takes the
// thermal parameters of each triangle from the run's shrinkage curvatures,
// 0 for an element the table lacks; any other kind takes alpha X, alpha Y of
// the material. Thermal moments of a triangle: mT = -P (aT, bT), P the plate
// rigidity E h^3 / (12 (1 - nu^2)) [[1, nu], [nu, 1]].
TEST(KrzywiznySkurczu, MomentyTermicznePlytyZTablicyRunu) {
  // nu and the alphas are exact in the material's 4-byte fields.
  const double E = 3e7, nu = 0.25, h = 0.2, ax = std::ldexp(1.0, -16), ay = std::ldexp(1.0, -15);
  const double D = E * h * h * h / (12 * (1 - nu * nu));
  struct Przypadek {
    int rodzaj;
    std::array<double, 2> oczekiwane[2];  // (aT, bT) of elements 1 and 2
  };
  const Przypadek przypadki[] = {{6, {{3e-4, -1e-4}, {0, 0}}}, {0, {{ax, ay}, {ax, ay}}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    FolderPlaskich folder;
    Model m = PlytaZDwochTrojkatow(ax, ay);
    std::vector<TMacierzPlaska> ply;
    std::vector<TUdzialyWezlowPlaskiego> pse;
    EtapPlyty(m, [&](Solver& s) {
      s.Naglowek().RodzajObliczen = static_cast<std::uint8_t>(p.rodzaj);
      s.KrzywiznySkurczu = {{3e-4, -1e-4}};  // element 1 only
    }, ply, pse);
    ASSERT_EQ(pse.size(), 2u);
    for (int e = 0; e < 2; ++e) {
      const auto [aT, bT] = p.oczekiwane[e];
      const double m1 = -D * (aT + nu * bT), m2 = -D * (nu * aT + bT);
      const double tol = 1e-9 * D * 4e-4;
      EXPECT_NEAR(static_cast<double>(pse[e].MomentyTermiczne[0].Wartosc()), m1, tol) << e;
      EXPECT_NEAR(static_cast<double>(pse[e].MomentyTermiczne[1].Wartosc()), m2, tol) << e;
      EXPECT_NEAR(static_cast<double>(pse[e].MomentyTermiczne[2].Wartosc()), 0.0, tol) << e;
    }
  }
}

// A row of plate elements whose matrices repeat and others that differ
// from them in one input each: elements 1 and 2 equal squares, 3 the same
// square twice as thick, 4 a rectangle, 5 a square with a corner moved, 6
// a square of an orthotropic material. Each element's records are, to the
// last byte, those of a run of that element alone, where it repeats
// nothing; the doubled thickness gives eight times the stiffness.
TEST(PowtorzoneElementy, RekordyJakElementuLiczonegoSamodzielnie) {
  FolderPlaskich folder;
  Model m;
  m.typ = 9;
  const double xs[] = {0, 1, 2, 3, 4, 6, 7, 8};
  for (double x : xs) m.DodajWezel(x, 0, 0, {0, 0, 1, 1, 1, 0});
  for (double x : xs) m.DodajWezel(x, x == 7 ? 1.3 : 1, 0, {0, 0, 1, 1, 1, 0});
  const int mat = m.DodajMaterial(30000, 0.2, 25);
  const int orto = m.DodajMaterial(30000, 0.2, 25);
  m.materialy[1].PelnyOpis = 1;
  const float D[6] = {31000, 6000, 0, 29000, 0, 11000};
  std::copy(D, D + 6, m.materialy[1].D);
  const int cienka = DodajGrubosc(m, 0.2), gruba = DodajGrubosc(m, 0.4);
  const int g = 8;  // the upper node above node k is k + g
  const std::vector<TDaneSolveraPLS> elementy = {
      Element({1, 2, 2 + g, 1 + g}, mat, cienka), Element({2, 3, 3 + g, 2 + g}, mat, cienka),
      Element({3, 4, 4 + g, 3 + g}, mat, gruba),  Element({4, 6, 6 + g, 4 + g}, mat, cienka),
      Element({6, 7, 7 + g, 6 + g}, mat, cienka), Element({7, 8, 8 + g, 7 + g}, orto, cienka)};
  auto Etap = [&](const std::vector<TDaneSolveraPLS>& pls, std::vector<TMacierzPlaska>& ply,
                  std::vector<TUdzialyWezlowPlaskiego>& pse) {
    m.plaskie = pls;
    for (std::size_t e = 0; e < m.plaskie.size(); ++e) m.plaskie[e].Element = static_cast<std::int32_t>(e + 1);
    EtapPlyty(m, [](Solver&) {}, ply, pse);
  };
  std::vector<TMacierzPlaska> ply;
  std::vector<TUdzialyWezlowPlaskiego> pse;
  ASSERT_NO_FATAL_FAILURE(Etap(elementy, ply, pse));
  ASSERT_EQ(ply.size(), elementy.size());
  for (std::size_t e = 0; e < elementy.size(); ++e) {
    SCOPED_TRACE(e + 1);
    std::vector<TMacierzPlaska> sam;
    std::vector<TUdzialyWezlowPlaskiego> samPse;
    ASSERT_NO_FATAL_FAILURE(Etap({elementy[e]}, sam, samPse));
    ASSERT_EQ(sam.size(), 1u);
    EXPECT_EQ(std::memcmp(&sam[0], &ply[e], sizeof(TMacierzPlaska)), 0);
    EXPECT_EQ(std::memcmp(&samPse[0], &pse[e], sizeof(TUdzialyWezlowPlaskiego)), 0);
  }
  // w of corner 1 against itself (DOF 2 of node 1): h^3.
  const long double k1 = ply[0].K[2][2].Wartosc(), k3 = ply[2].K[2][2].Wartosc();
  ASSERT_GT(k1, 0);
  EXPECT_NEAR(static_cast<double>(k3 / k1), 8.0, 1e-12);
  for (int e : {3, 4, 5}) EXPECT_GT(std::fabs(static_cast<double>(ply[e].K[2][2].Wartosc() / k1 - 1)), 1e-3) << e + 1;
}

}  // namespace
}  // namespace qd6::kalder
