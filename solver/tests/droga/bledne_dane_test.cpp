// Bad input on the road: derived files that the solver must refuse with its
// own message, leaving no temp files and no result that looks complete, and
// loads that name bars which are removed or missing.
#include <functional>
#include <map>

#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class BledneDane : public TestDrogi {
 protected:
  // A beam (type 3) of two bars on two supports, or a triangular truss
  // (type 1), loaded at node 2 or 3; E = 200000 MPa.
  void Model(int typ) {
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    if (typ == 3) {
      Zapisz(3, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
             {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1})});
      Schematy({s});
      EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, -10, 0})}), StanPliku::Ok);
    } else {
      Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, {Pret(1, 2), Pret(2, 3), Pret(3, 1)}, {},
             {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
      Schematy({s});
      EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -10})}), StanPliku::Ok);
    }
  }
  kalder::test::WynikProgramu Kalder6(const std::string& odpowiedz) {
    fs::current_path(starty_.at(0).workingFolder);
    return kalder::test::UruchomKalder6(starty_[0].arguments, "program Kalder6\nclick TFormSolver.ButtonLicz\nanswer \"" +
                                                                  odpowiedz + "\" OK\n");
  }
  bool JestWynik() const {
    for (const char* e : {"PRS", "SWB", "SWR", "SUM"})
      if (Istnieje(e)) return true;
    return false;
  }
};

// The editor's checks keep these faults away from the solver, so they are
// put into the derived files of a second calculation after a sound first
// run; the solver must then stop with its message, and the results of the
// first run must not be left looking like the results of this one: they are
// either gone or still marked as older than the model (general record
// byte 424, which only a finished run clears).
TEST_F(BledneDane, SolverOdrzucaZepsutePlikiPochodne) {
  struct Przypadek {
    const char* nazwa;
    int typ;
    std::function<void(std::vector<TDaneSolveraWES>&, std::vector<TDaneSolveraBES>&)> zepsuj;
    const char* komunikat;
  };
  auto zerowa = [](std::vector<TDaneSolveraWES>& wes, std::vector<TDaneSolveraBES>& bes) {
    // Bar 1's second node moved onto its first.
    auto& a = wes.at(bes[0].Dane.Wezel1 - 1);
    auto& b = wes.at(bes[0].Dane.Wezel2 - 1);
    b.x = a.x, b.y = a.y, b.z = a.z;
  };
  const std::vector<Przypadek> przypadki{
      {"zero-length truss bar", 1, zerowa, "Pręty o zerowej długości"},
      {"zero-length beam bar", 3, zerowa, "Belki o zerowej długości"},
      {"material that does not exist", 3,
       [](auto&, auto& bes) { bes[1].Dane.Material = 9; }, "Nie ma danych materiałowych"},
      {"section that does not exist", 3, [](auto&, auto& bes) { bes[1].Dane.Przekroj = 9; }, "Zadanie zniszczone"},
      {"bar naming a node that does not exist", 3, [](auto&, auto& bes) { bes[1].Dane.Wezel2 = 99; },
       "Zadanie zniszczone"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Model(p.typ);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_TRUE(JestWynik());
    ASSERT_EQ(NaglowekZPliku().ModelZmieniony, 0);
    fs::remove(folder_ / "Varnel6.start");
    // Calculated again: the editor marks the model as changed since the
    // results on disk and writes the derived files anew.
    starty_.clear();
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    ASSERT_NE(NaglowekZPliku().ModelZmieniony, 0);

    std::vector<TDaneSolveraWES> wes;
    std::vector<TDaneSolveraBES> bes;
    const PlikZadania fw(Plik("WES"), sizeof(TDaneSolveraWES)), fb(Plik("BES"), sizeof(TDaneSolveraBES));
    ASSERT_EQ(fw.CzytajWszystkie(wes), StanPliku::Ok);
    ASSERT_EQ(fb.CzytajWszystkie(bes), StanPliku::Ok);
    p.zepsuj(wes, bes);
    ASSERT_EQ(fw.ZapiszWszystkie(wes), StanPliku::Ok);
    ASSERT_EQ(fb.ZapiszWszystkie(bes), StanPliku::Ok);
    const std::vector<const char*> wejscie{"WEZ", "BEL", "MAT", "PRZ", "POD", "SKU", "WAR", "WES", "BES", "NUR"};
    std::map<std::string, std::vector<std::uint8_t>> przed;
    for (const char* e : wejscie) przed[e] = Bajty(Plik(e));

    // The answer line fails the run unless the message shows that text.
    const auto w = Kalder6(p.komunikat);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    EXPECT_TRUE(!JestWynik() || NaglowekZPliku().ModelZmieniony != 0);
    EXPECT_TRUE(Start("Varnel6").empty());
    // The task's input files are left as they were.
    for (const char* e : wejscie) EXPECT_EQ(Bajty(Plik(e)), przed.at(e)) << e;
  }
}

// A beam of 6 m (model type 3) in bars 1 (0..3 m) and 3 (3..6 m) with a
// removed bar 2 standing up from the middle node; a line load q = 10 kN/m
// along -Y names all three bars. The calculation drops the removed bar and
// its load (and the bar numbers close up), so the beam carries qL = 60 kN:
// reactions 30 kN, midspan 5qL^4/384EI = 0.028125 m (EI = 6000 kNm2).
// A line load naming a bar that does not exist and a point force at a node
// that does not exist, put into the solver's input afterwards, are skipped
// by the solver without a message: the results stay the same.
TEST_F(BledneDane, ObciazenieUsunietegoLubBrakujacegoPreta) {
  const double q = 10, L = 6, EI = 6000;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  TPret usuniety = Pret(2, 4);
  usuniety.Wezel1 = -2;
  Zapisz(3, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {3, 4, 0}}, {Pret(1, 2), usuniety, Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1})});
  TSchematObciazen s = Schemat();
  s.LinioweNaPretach = 1;
  Schematy({s});
  ObciazenieLiniowe({0, -static_cast<float>(q), 0}, {1, 2, 3});
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto sprawdz = [&] {
    const Wyniki w = Wczytaj(1);
    EXPECT_EQ(w.bes.size(), 2u);
    EXPECT_TRUE(Blisko(w.U(2, 1), -5 * q * std::pow(L, 4) / (384 * EI) - q * L / 2 / 1e10));
    EXPECT_TRUE(Blisko(w.R(1, 1), q * L / 2));
    EXPECT_TRUE(Blisko(w.R(3, 1), q * L / 2));
    w.Rownowaga(1, {0, -q * L, 0}, 1e-5);
  };
  sprawdz();

  const char* ext = Istnieje("LIS") ? "LIS" : "LIB";
  const PlikZadania lib(Plik(ext), sizeof(TObcLiniowe));
  std::vector<TObcLiniowe> rekordy;
  ASSERT_EQ(lib.CzytajWszystkie(rekordy), StanPliku::Ok);
  TObcLiniowe brak = rekordy.at(0);
  brak.Element = 9;
  rekordy.push_back(brak);
  ASSERT_EQ(lib.ZapiszWszystkie(rekordy), StanPliku::Ok);
  // Likewise a point force at a node that does not exist.
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(this->P().WAR.CzytajWszystkie(war), StanPliku::Ok);
  war.at(0).SilySkupione = 1;
  ASSERT_EQ(this->P().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(99, {0, -50, 0})}), StanPliku::Ok);
  fs::remove(folder_ / "Varnel6.start");
  const auto w = TestDrogi::Kalder6();
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  sprawdz();
}

}  // namespace
}  // namespace qd6::droga
