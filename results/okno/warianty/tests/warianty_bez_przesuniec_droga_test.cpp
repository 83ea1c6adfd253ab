// Load cases whose loads move no node, solved through the real programs:
// the editor's "Obliczenia" checks the space frame and starts the solver,
// the solver computes the cases, and the results program opens them. Every
// loaded case stays switched on; only the case without any load is
// reported ("Brak obciążeń w wariancie") and switched off in .WAR.
#include <cmath>

#include "common/naglowek_zadania.h"
#include "results/okno/tests/okno_testowe.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::wyniki::test {
namespace {

// The space frame: three cantilevers fixed at their first node, 1-2 along X
// (3 m), 3-4 along Y (4 m) and 5-6 along X (4 m). One section: A = 1200
// cm², Jx = 100 000 cm⁴ (torsion), Jy = 160 000 cm⁴, Jz = 90 000 cm⁴;
// concrete E = 30 000 MPa, ν = 0.2, so G = E / (2 (1 + ν)) = 12 500 MPa and
// GJ = 12.5e6 kPa · 1e-3 m⁴ = 12 500 kNm². Cases, all variable:
//   1 the torque Mx = 10 kNm at node 2, about the axis of bar 1-2;
//   2 the torque My = 10 kNm at node 4, about the axis of bar 3-4;
//   3 the torque m = 2 kNm/m along bar 5-6, about its axis;
//   4 PZ = -10 kN at the fixed node 1: a reaction (and the support's give);
//   5 nothing (the editor's check finds cases without loads only in tasks
//     with moving loads: this one reaches the solver).
// The torques turn nodes and move none.
constexpr double kM = 10, kMl = 2, kGJ = 12500;

bool ZapiszRamePrzestrzenna(const std::string& folder, const std::string& nazwa) {
  if (!edytor::przyklad::ZapiszRamePlaska(folder, nazwa,
                                          {{0, 0, 0}, {3, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 10, 0}, {4, 10, 0}},
                                          {{1, 2}, {3, 4}, {5, 6}}, {}))
    return false;
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, nazwa);
  PlikiZadania& p = z.Pliki;
  TNaglowekZadania h{};
  std::vector<TPret> prety;
  std::vector<TMaterial> mat;
  std::vector<TSchematObciazen> war;
  if (CzytajNaglowekZadania(p.OGL, h) != StanPliku::Ok || p.BEL.CzytajWszystkie(prety) != StanPliku::Ok ||
      p.MAT.CzytajWszystkie(mat) != StanPliku::Ok || p.WAR.CzytajWszystkie(war) != StanPliku::Ok)
    return false;
  h.TypModelu = TypModeluZadania::Rama3D;
  h.RzutPlaski = 0;
  h.LiczbaSchematow = 5;
  h.LiczbaPodpor = 3;
  for (TPret& b : prety) b.KodOsi = 3;  // horizontal bars: y' across them in the XY plane, z' up
  mat[0].Ni = 0.2f;
  mat[0].CiezarObjetosciowy = 0;
  const char* nazwy[] = {"Skręcanie X", "Skręcanie Y", "Skręcanie pręta", "Siła w podporze", "Pusty"};
  std::vector<TSchematObciazen> schematy;
  for (int k = 0; k < 5; ++k) {
    TSchematObciazen s = war[0];
    s.Nazwa.Ustaw(nazwy[k]);
    s.Grawitacja[2] = 0;
    s.Atrybut = Zmienny;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
    s.SilySkupione = k == 0 || k == 1 || k == 3;
    s.LinioweNaPretach = k == 2;
    schematy.push_back(s);
  }
  const std::vector<TSilaSkupiona> sku{{2, 1, {}, {static_cast<float>(kM), 0, 0}},
                                       {4, 2, {}, {0, static_cast<float>(kM), 0}},
                                       {1, 4, {0, 0, -10}, {}}};
  TTypLinii t{};
  t.Opis.Ustaw("m");
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekMomentu[0] = t.KoniecMomentu[0] = static_cast<float>(kMl);
  TObcLiniowe m{};
  m.Element = 3;
  m.Schemat = 3;
  m.Typ = 1;
  m.Pozycja1 = 0;
  m.Pozycja2 = 1;
  std::vector<TPodpora> podpory;
  for (int w : {1, 3, 5}) podpory.push_back(edytor::przyklad::PodporaPrzykladu(w, {0, 1, 2, 3, 4, 5}));
  return qd6::ZapiszNaglowekZadania(p.OGL, h) == StanPliku::Ok && p.BEL.ZapiszWszystkie(prety) == StanPliku::Ok &&
         p.MAT.ZapiszWszystkie(mat) == StanPliku::Ok && p.WAR.ZapiszWszystkie(schematy) == StanPliku::Ok &&
         p.SKU.ZapiszWszystkie(sku) == StanPliku::Ok && p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}) == StanPliku::Ok &&
         p.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{m}) == StanPliku::Ok &&
         p.POD.ZapiszWszystkie(podpory) == StanPliku::Ok;
}

std::vector<std::uint8_t> Atrybuty(const fs::path& folder) {
  std::vector<TSchematObciazen> war;
  EXPECT_EQ(PlikZadania((folder / "Test.WAR").string(), sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  std::vector<std::uint8_t> a;
  for (const auto& s : war) a.push_back(s.Atrybut);
  return a;
}

class WariantyBezPrzesuniec : public TestOkna {};

TEST_F(WariantyBezPrzesuniec, LoadedCasesStayOnAndOnlyTheEmptyOneIsSwitchedOff) {
  const fs::path zadanie = folder_ / "zadanie";
  ASSERT_TRUE(RozwiazZadanie(zadanie, "Test", ZapiszRamePrzestrzenna,
                             "program Tobrin6\n"
                             "click TFormDane.SpeedButtonOblicz\n"
                             "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                             // three parts of the frame, each held by its own supports
                             "answer \"Czy model jest wieloobszarowy?\" Tak\n"
                             "program Kalder6\n"
                             "click TFormSolver.ButtonLicz\n"));
  // The solver's numbers, by hand: the torques turn the cantilevers' free
  // ends about their axes by M·L/(G·J) and, for the torque along the bar,
  // m·L²/(2·G·J); no node of those cases moves.
  const droga::Wyniki w(zadanie, 5);
  EXPECT_TRUE(droga::Blisko(w.U(2, 3, 1), kM * 3 / kGJ, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.U(4, 4, 2), kM * 4 / kGJ, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.U(6, 3, 3), kMl * 16 / (2 * kGJ), 1e-4));
  for (int v = 1; v <= 3; ++v)
    for (int n = 1; n <= 6; ++n)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(w.U(n, c, v), 0.0) << "case " << v << " node " << n << " u" << c;
  EXPECT_NEAR(w.Reakcja(1, 4).Reakcje[2], 10, 1e-6);
  EXPECT_EQ(Atrybuty(zadanie), (std::vector<std::uint8_t>{Zmienny, Zmienny, Zmienny, Zmienny, Zmienny}));

  // The results program opens the task: one message, for the empty case
  // (another would be a dialog the script does not answer).
  std::ofstream(zadanie / "wyniki.skrypt") << "program Varnel6\nanswer \"Brak obciążeń w wariancie: 5\" OK\n";
  EXPECT_EQ(UruchomProgram("Varnel6", {(zadanie / "Test").string()}, zadanie, zadanie / "wyniki.skrypt",
                           zadanie / "registry.ini"),
            0)
      << "see " << (zadanie / "Varnel6.log");
  EXPECT_EQ(Atrybuty(zadanie), (std::vector<std::uint8_t>{Zmienny, Zmienny, Zmienny, Zmienny, 0}));
}

}  // namespace
}  // namespace qd6::wyniki::test
