// The Winkler subgrade of a bar as the solver reads .TGR: the normal modulus
// (single at 48), the tangential one (52) and the one along z' (56) are all
// moduli in MPa/m, taken x 1000 into kN/m3.
#include <gtest/gtest.h>

#include "solver/pliki_tymczasowe.h"
#include "solver/plaskie/tests/przebieg_plaskich.h"
#include "solver/rekordy_robocze.h"
#include "solver/tablice_wezlow.h"

namespace qd6::kalder {
namespace {

using test::Model;

// A bar of L = 2 m along x (nodes 1, 2) on the subgrade `t`, its section
// outline a rectangle 400 mm wide and `glebokosc` mm deep of area A cm2,
// through the node tables and the subgrade element stage; `r` gets the one
// subgrade element record the stage writes.
void ElementPretaNaPodlozu(double glebokosc, double A, const TPodloze& t, test::OknoTestu& okno,
                           TElementPodloza& r) {
  Model m;
  m.typ = 4;
  const int mat = m.DodajMaterial(200000, 0.25);
  const int prz = m.DodajPrzekroj(A, 1000, 3000, 3000);
  TPrzekroj& s = m.przekroje[prz - 1];
  s.LiczbaPunktow = 4;
  const double punkty[4][2] = {{0, 0}, {400, 0}, {400, glebokosc}, {0, glebokosc}};
  for (int k = 0; k < 4; ++k) s.Punkty[k][0] = punkty[k][0], s.Punkty[k][1] = punkty[k][1];
  m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajWezel(2, 0, 0, {1, 0, 1, 0, 1, 0});
  m.DodajPret(1, 2, mat, prz);
  TPodlozeElementu g{};
  g.Element = 1;
  g.Opis = 1;
  Solver& solver = NowyStanSolvera();
  UstawZadanie(solver, "T");
  solver.okno = &okno;
  m.ZapiszPliki(solver.Naglowek());
  solver.Naglowek().RodzajPodloza = 3;
  solver.Naglowek().LiczbaPodlozySolvera = 1;
  Model::Zapisz("EGR", std::vector{g});
  Model::Zapisz("TGR", std::vector{t});
  ASSERT_TRUE(PrzygotujTabliceWezlow(solver));
  ASSERT_TRUE(MacierzeElementowPodloza(solver));
  PlikRoboczy win;
  ASSERT_TRUE(win.Otworz(solver.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin));
  ASSERT_EQ(win.LiczbaRekordow(), 1);
  ASSERT_TRUE(win.Czytaj(0, &r));
  win.Zamknij();
  solver.UsunPlikiTymczasowe();
}

// A bar of L = 2 m on the subgrade, its section outline a square of
// 400 mm (width 0.4 m either way). Each node takes half the bar: springs
// along x', y', z' of 0.4 m x 1 m x modulus x 1000 and areas of 0.4 m2.
TEST(OdczytPodloza, PretNaPodlozuModulyWMPaNaM) {
  struct Przypadek {
    float normalny, styczny, wzdluzZ;
    double kx, ky, kz;
  } tabela[] = {{20, 5, 0, 400 * 5, 400 * 20, 400 * 20}, {20, 5, 30, 400 * 5, 400 * 20, 400 * 30}};
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.wzdluzZ);
    test::FolderPlaskich folder;
    TPodloze t{};
    t.C = p.normalny;
    t.Wartosc52 = p.styczny;
    t.Wartosc56 = p.wzdluzZ;
    test::OknoTestu okno;
    TElementPodloza r{};
    ElementPretaNaPodlozu(400, 1600, t, okno, r);
    EXPECT_EQ(r.LiczbaWezlow, 2);
    const double k[3] = {p.kx, p.ky, p.kz};
    for (int n = 0; n < 2; ++n)
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(static_cast<double>(r.Sprezyny[n][c].Wartosc()), k[c], 1e-9) << n << c;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(static_cast<double>(r.Pola[c].Wartosc()), 0.4, 1e-12) << c;
    EXPECT_TRUE(okno.komunikaty.empty());
  }
}

// A foundation beam 0.4 m wide (along z') and 0.8 m deep (along y'): the
// normal spring along y' bears on the 0.4 m face, the one along z' on the
// 0.8 m side, the tangential one on the 0.4 m face:
// ky = 0.4 * 20 MPa/m * 1000 * L/2 (L = 2 m) = 8000, kz = 0.8 * 20 * 1000 = 16000,
// kx = 0.4 * 5 * 1000 = 2000.
TEST(OdczytPodloza, PretNaPodlozuSzerokosciWPoprzekSprezyn) {
  test::FolderPlaskich folder;
  TPodloze t{};
  t.C = 20;
  t.Wartosc52 = 5;
  test::OknoTestu okno;
  TElementPodloza r{};
  ElementPretaNaPodlozu(800, 3200, t, okno, r);
  const double k[3] = {2000, 8000, 16000};
  for (int n = 0; n < 2; ++n)
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(static_cast<double>(r.Sprezyny[n][c].Wartosc()), k[c], 1e-9) << n << c;
}

}  // namespace
}  // namespace qd6::kalder
