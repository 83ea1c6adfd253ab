// Moving loads in the real Tobrin6: a vehicle of the road, railway or
// user dialog driven along a track picked on the sketch, the load cases of
// its positions, the wheel forces and the definition read back from the
// task files against positions worked by hand, and one generated case
// solved by the real Kalder6 through the editor's calculate command.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A simply supported beam of L = 10 m along X in a plane frame: node 1 at
// x = 0 pinned (ux, uz), node 2 at x = 10 on a roller (uz), one bar. Case
// 1 is the example's self weight.
class ObciazeniaRuchome : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {10, 0, 0}}, {{1, 2}}, {}));
    std::vector<TPodpora> pod(2);
    pod[0].Wezel = 1, pod[0].Typ = 1, pod[0].Stopnie[0] = pod[0].Stopnie[2] = 1;
    pod[1].Wezel = 2, pod[1].Typ = 1, pod[1].Stopnie[2] = 1;
    ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaPodpor = 2;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    px_ = PikseleWezlow();
    ASSERT_EQ(px_.size(), 2u);
  }
  // The load menu with the full range of commands ("M" down).
  static std::string Menu(const char* pozycja) {
    return std::string("click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSchemat\nclick TFormDane.") +
           pozycja + "\n";
  }
  std::string Tor() const { return KlikSzkicu(px_[0]) + KlikSzkicu(px_[1]); }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> r;
    EXPECT_EQ(p.CzytajWszystkie(r), StanPliku::Ok) << p.Nazwa();
    return r;
  }
  std::vector<ui::TPoint> px_;
  testy::WynikProgramu wynik_;
};

// A wheel force expected in a case: its Pz (kN) at x (m).
struct Kolo {
  double Pz, x;
};

// Type S class D in a plane frame: the wheel pairs give 80 kN at Xr 3,6 and
// 120 kN at Xr 0, so the vehicle is 3,6 m long. The step of 1 m over
// L + 3,6 = 13,6 m: Trunc(13,6) + 1 = 14 positions would be 13,6/13 =
// 1,0462 m apart, more than the step, so 15 positions 13,6/14 = 0,971429 m
// apart. Position i (case i + 1) puts the front wheel at (i - 1)·0,971429
// and the rear one 3,6 m behind it; a wheel off the beam (x < 0 or x > 10)
// is dropped, so positions 1..4 carry the front wheel only and 12..15 the
// rear one only, 22 forces in all. The bar is divided into parts of at
// most half the spacing, 0,485714 m.
TEST_F(ObciazeniaRuchome, RoadVehicleMakesOneCasePerPositionWithTheWheelsOnTheBeam) {
  ASSERT_EQ(UruchomEdytor(Menu("DrogoweObc") +
                          "expect TFormDrogowe.EditKrok 1 m\nexpect TFormDrogowe.EditObc 1,2\n"
                          "click TFormDrogowe.RadioButtonS\n"
                          "click TFormDrogowe.RadioButtonD\nclick TFormDrogowe.ButtonOK\n" +
                          Tor() +
                          "answer \"Nowa liczba schematów: 15\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");

  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 16u);
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 16);
  EXPECT_EQ(NaglowekZPliku().RodzajRuchomego, 1);
  for (std::size_t j = 1; j < war.size(); ++j) {
    SCOPED_TRACE("case " + std::to_string(j + 1));
    EXPECT_EQ(war[j].Nazwa.Tekst(), "Pojazd S=200 kN");
    EXPECT_EQ(war[j].SilyRuchome, 1);
    EXPECT_EQ(war[j].Atrybut, Warunkowy);
    EXPECT_EQ(war[j].GrupyWykluczen[0], 1);
    EXPECT_FLOAT_EQ(war[j].Mnoznik[0], 1.2f);
    EXPECT_FLOAT_EQ(war[j].Mnoznik[1], 1.2f);
    EXPECT_FLOAT_EQ(war[j].Mnoznik[2], 1.5f);
  }

  const auto sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
  EXPECT_EQ(sru.size(), 22u);
  const double a = 13.6 / 14;
  // Case: the wheels in the vehicle's order (front first).
  const std::vector<std::pair<int, std::vector<Kolo>>> przypadki = {
      {2, {{-80, 0}}},                                // front wheel on node 1
      {4, {{-80, 2 * a}}},                            // rear wheel 1,657 m before the beam
      {6, {{-80, 4 * a}, {-120, 4 * a - 3.6}}},       // rear wheel 0,286 m on it
      {7, {{-80, 5 * a}, {-120, 5 * a - 3.6}}},
      {12, {{-80, 10 * a}, {-120, 10 * a - 3.6}}},    // front wheel 0,286 m before the end
      {13, {{-120, 11 * a - 3.6}}},                   // front wheel beyond the end
      {16, {{-120, 10}}},                             // rear wheel on node 2
  };
  for (const auto& [sch, kola] : przypadki) {
    SCOPED_TRACE("case " + std::to_string(sch));
    std::vector<TSilaRuchoma> f;
    std::copy_if(sru.begin(), sru.end(), std::back_inserter(f), [&](const TSilaRuchoma& s) { return s.Schemat == sch; });
    ASSERT_EQ(f.size(), kola.size());
    for (std::size_t k = 0; k < kola.size(); ++k) {
      EXPECT_NEAR(f[k].P[2], kola[k].Pz, 1e-12);
      EXPECT_EQ(f[k].P[0], 0);
      EXPECT_EQ(f[k].P[1], 0);
      EXPECT_NEAR(f[k].Punkt[0], kola[k].x, 1e-9);
      EXPECT_EQ(f[k].Punkt[1], 0);
      EXPECT_EQ(f[k].Punkt[2], 0);
    }
  }

  const auto dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_EQ(dru[0].Opis.Tekst(), "Pojazd S=200 kN");
  EXPECT_EQ(dru[0].Rodzina, 1);
  EXPECT_EQ(dru[0].TypPojazdu, 2);
  EXPECT_EQ(dru[0].Klasa, 4);
  EXPECT_EQ(dru[0].NumerPojazdu, 1);
  EXPECT_EQ(dru[0].LiczbaSchematow, 15);
  EXPECT_EQ(dru[0].LiczbaPozycji, 15);
  EXPECT_EQ(dru[0].LiczbaPozycjiRazem, 15);
  EXPECT_EQ(dru[0].LiczbaSil, 2);
  EXPECT_EQ(dru[0].Sily[0][0], 80);
  EXPECT_EQ(dru[0].Miejsca[0][0], 3.6);
  EXPECT_EQ(dru[0].Sily[1][0], 120);
  EXPECT_EQ(dru[0].Miejsca[1][0], 0);
  EXPECT_EQ(dru[0].LiczbaTorow, 1);
  EXPECT_EQ(dru[0].ProstyTor[0], 1);
  const double tor[6] = {0, 0, 0, 10, 0, 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(dru[0].PunktyToru[0][k], tor[k]) << k;

  // The beam now in parts no longer than 0,485714 m between x = 0 and 10.
  const auto bel = Rekordy<TPret>(E().Pliki().BEL);
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_GT(bel.size(), 20u);
  double suma = 0;
  for (const TPret& b : bel) {
    const double l = std::fabs(wez.at(b.Wezel2 - 1).x - wez.at(b.Wezel1 - 1).x);
    EXPECT_LE(l, a / 2 + 1e-9);
    suma += l;
  }
  EXPECT_NEAR(suma, 10, 1e-9);

  // Solved: the reactions of a simply supported beam, P·(L - a)/L at node
  // 1 and P·a/L at node 2 for each wheel at a.
  ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\nclick TFormOblicz.ButtonOK\n"), 0) << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 16);
  // Case 4: 80 kN at 1,942857: 80·8,057143/10 = 64,457143 and 15,542857.
  EXPECT_NEAR(w.R(1, 2, 4), 64.457143, 1e-4);
  EXPECT_NEAR(w.R(2, 2, 4), 15.542857, 1e-4);
  // Case 7: 80 kN at 4,857143 and 120 kN at 1,257143:
  // 80·0,5142857 + 120·0,8742857 = 146,057143; 80·0,4857143 + 120·0,1257143 = 53,942857.
  EXPECT_NEAR(w.R(1, 2, 7), 146.057143, 1e-4);
  EXPECT_NEAR(w.R(2, 2, 7), 53.942857, 1e-4);
  EXPECT_NEAR(w.R(1, 0, 7), 0, 1e-6);
}

}  // namespace
}  // namespace qd6::edytor::test
