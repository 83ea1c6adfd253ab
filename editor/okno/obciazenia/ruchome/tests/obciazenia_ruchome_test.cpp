// Moving loads in the real Tobrin6: a vehicle of the road, railway or
// user dialog driven along a track picked on the sketch, the load cases of
// its positions, the wheel forces and the definition read back from the
// task files against positions worked by hand, and one generated case
// solved by the real Kalder6 through the editor's calculate command.
#include <algorithm>
#include <array>
#include <fstream>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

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
    std::copy_if(sru.begin(), sru.end(), std::back_inserter(f), [sch = sch](const TSilaRuchoma& s) { return s.Schemat == sch; });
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

// The railway load in the plane frame, its defaults: class 0 (a = 1), the
// locomotive's four axles of 250 kN at Xr 4,8, 3,2, 1,6 and 0, wagons of
// q = 80 kN/m, span 5 m. The vehicle is 4,8 m long: 14,8 m of travel, 15
// positions would be 1,0571 m apart, so 16 positions 0,986667 m apart. A
// wheel's force is lowered by q over its share w (s + 0,8 below s = 0,8 m,
// else 1,6 m): -(250 - 80·1,6) = -122 kN. The wagon load makes one case per
// span, at b = 0 and 5 m, each with Trunc(5) + 2 = 7 points h = 0,833333 m
// apart, P = q·h = 66,6667 kN, halved at the ends.
TEST_F(ObciazeniaRuchome, RailwayLoadAddsTheWagonCasesSpanBySpan) {
  ASSERT_EQ(UruchomEdytor(Menu("KolejoweObc") +
                          "expect TFormKolej.EditLok 250 kN\nexpect TFormKolej.EditWag 80 kN/m\n"
                          "expect TFormKolej.EditDp 5 m\nclick TFormKolej.ButtonOK\n" +
                          Tor() +
                          "answer \"Nowa liczba schematów: 18\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 19u);
  EXPECT_EQ(war[1].Nazwa.Tekst(), "Kolejowe");
  EXPECT_EQ(war[16].Atrybut, Warunkowy);
  for (int j : {17, 18}) {
    EXPECT_EQ(war[j].Nazwa.Tekst(), "Kolejowe  (wagony)");
    EXPECT_EQ(war[j].Atrybut, Zmienny);
    EXPECT_EQ(war[j].GrupyWykluczen[0], 0);
    EXPECT_EQ(war[j].SilyRuchome, 1);
  }
  const auto sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
  auto sily = [&](int sch) {
    std::vector<TSilaRuchoma> f;
    std::copy_if(sru.begin(), sru.end(), std::back_inserter(f), [&](const TSilaRuchoma& r) { return r.Schemat == sch; });
    return f;
  };
  const double a = 14.8 / 15;
  // Case 2: the front axle on node 1, its share 0,8 m: -(250 - 64).
  // Case 4: the front axle at 2a = 1,973333 (-122) and the second at
  // 3,2 - 4,8 + 2a = 0,373333 with the share 1,173333: -156,133333.
  const std::vector<std::pair<int, std::vector<Kolo>>> przypadki = {
      {2, {{-186, 0}}},
      {4, {{-122, 2 * a}, {-(250 - 80 * (0.8 + 2 * a - 1.6)), 2 * a - 1.6}}},
  };
  for (const auto& [sch, kola] : przypadki) {
    SCOPED_TRACE("case " + std::to_string(sch));
    const auto f = sily(sch);
    ASSERT_EQ(f.size(), kola.size());
    for (std::size_t k = 0; k < kola.size(); ++k) {
      EXPECT_NEAR(f[k].P[2], kola[k].Pz, 1e-9);
      EXPECT_NEAR(f[k].Punkt[0], kola[k].x, 1e-9);
    }
  }
  for (int sch : {18, 19}) {
    SCOPED_TRACE("wagon case " + std::to_string(sch));
    const auto f = sily(sch);
    ASSERT_EQ(f.size(), 7u);
    const double b = sch == 18 ? 0 : 5;
    for (int j = 0; j < 7; ++j) {
      EXPECT_NEAR(f[j].Punkt[0], b + j * 5.0 / 6, 1e-9);
      EXPECT_NEAR(f[j].P[2], j == 0 || j == 6 ? -80 * 5.0 / 12 : -80 * 5.0 / 6, 1e-9);
      EXPECT_EQ(f[j].P[0], 0);
    }
  }
  const auto dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_EQ(dru[0].Rodzina, 2);
  EXPECT_EQ(dru[0].Klasa, 4);
  EXPECT_EQ(dru[0].Przeslo, 5);
  EXPECT_EQ(dru[0].NaciskOsi, 250);
  EXPECT_EQ(dru[0].ObciazenieWagonow, 80);
  EXPECT_EQ(dru[0].LiczbaSil, 4);
  EXPECT_EQ(dru[0].LiczbaSchematow, 18);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(dru[0].Sily[k][0], 250) << k;
  EXPECT_EQ(NaglowekZPliku().RodzajRuchomego, 1);

  // A second track of the railway load: the dialog shows the stored
  // vehicle, the new cases follow, and the one definition keeps both tracks;
  // the beam's parts are short enough already.
  ASSERT_EQ(UruchomEdytor(Menu("KolejoweObc") + "expect TFormKolej.EditOpis Kolejowe\nexpect TFormKolej.EditWag 80 kN/m\n"
                          "click TFormKolej.ButtonOK\n" + Tor() + "answer \"Nowa liczba schematów: 18\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 37u);
  const auto dru2 = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru2.size(), 1u);
  EXPECT_EQ(dru2[0].LiczbaTorow, 2);
  EXPECT_EQ(dru2[0].LiczbaPozycjiRazem, 32);
  EXPECT_EQ(dru2[0].PunktyToru[1][3], 10);
}

// The user's vehicle as a crane (50 kN at Xr 2, 30 kN at Xr 0) never leaves
// the 10 m track: Trunc((10 - 2)/1) + 1 = 9 positions 1 m apart, the rear
// wheel from 0 to 8 m. "Nowy tor jazdy" gives the same vehicle a second
// track (definition 2, 9 cases more); deleting track 1 takes its 9 cases
// and numbers the second definition 1.
TEST_F(ObciazeniaRuchome, UserVehicleAsCraneThenSecondTrackThenFirstDeleted) {
  const std::string d = "TFormRuchDow.";
  ASSERT_EQ(UruchomEdytor(Menu("DowolneObc") + "expect " + d + "EditOpis Dla toru nr 1\nset " + d + "EditZs 50 kN\nset " +
                          d + "EditX 2 m\nclick " + d + "SpeedButtonDodaj\nset " + d + "EditZs 30 kN\nset " + d +
                          "EditX 0 m\nclick " + d + "SpeedButtonDodaj\nclick " + d + "CheckBoxSuwnica\nclick " + d +
                          "ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 9\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(NaglowekZPliku().RodzajRuchomego, 3);
  auto dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_EQ(dru[0].Rodzina, 3);
  EXPECT_EQ(dru[0].Suwnica, 1);
  EXPECT_EQ(dru[0].EN, 1);
  EXPECT_EQ(dru[0].Opis.Tekst(), "Dla toru nr 1");
  auto sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
  ASSERT_EQ(sru.size(), 18u);
  // Position i (case i + 1): 50 kN at 2 + (i - 1), 30 kN at i - 1.
  for (int i : {1, 9}) {
    const TSilaRuchoma& przod = sru[2 * (i - 1)];
    const TSilaRuchoma& tyl = sru[2 * (i - 1) + 1];
    EXPECT_EQ(przod.Schemat, i + 1);
    EXPECT_EQ(tyl.Schemat, i + 1);
    EXPECT_NEAR(przod.Punkt[0], 2 + (i - 1), 1e-9);
    EXPECT_NEAR(przod.P[2], -50, 1e-12);
    EXPECT_NEAR(tyl.Punkt[0], i - 1, 1e-9);
    EXPECT_NEAR(tyl.P[2], -30, 1e-12);
  }

  ASSERT_EQ(UruchomEdytor(Menu("NowyTorDow") + "expect " + d + "EditOpis Dla toru nr: 2\nclick " + d +
                          "SpeedButtonToSamo\nclick " + d + "ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 9\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru.size(), 2u);
  EXPECT_EQ(dru[1].NumerPojazdu, 2);
  EXPECT_EQ(dru[1].Suwnica, 1);
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 19u);
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR)[18].GrupyWykluczen[0], 2);

  ASSERT_EQ(UruchomEdytor(Menu("UsunTorJazdy1") + "answer \"Usunąć tor nr: 1\" Tak\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_EQ(dru[0].NumerPojazdu, 1);
  EXPECT_EQ(dru[0].Opis.Tekst(), "Dla toru nr: 2");
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 10u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciężar własny");
  for (std::size_t j = 1; j < war.size(); ++j) EXPECT_EQ(war[j].GrupyWykluczen[0], 1) << j;
  sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
  ASSERT_EQ(sru.size(), 18u);
  EXPECT_EQ(sru.front().Schemat, 2);
  EXPECT_EQ(sru.back().Schemat, 10);
}

// A two-axle vehicle of its own, 120 kN at Xr 3 m (front) and 80 kN at Xr
// 0, crossing the 10 m simple beam with the step of 1 m: L + 3 = 13 m of
// travel, Trunc(13) + 1 = 14 positions exactly 1 m apart, the front axle at
// s = i - 1 and the rear one at s = i - 4 (position i, case i + 1). The
// midspan influence line of the bending moment is η(x) = x/2 up to 5 m and
// (10 - x)/2 beyond; by the classic rule the greatest midspan moment has
// the heavier axle at midspan: 120·2,5 + 80·(2/2) = 380 kNm (the rear
// axle at midspan gives 80·2,5 + 120·1 = 320). The positions land on
// midspan exactly, so the envelope of the generated cases solved by the
// real Kalder6 must give 380 kNm, in case 7, and each case its own hand
// value from the influence line.
TEST_F(ObciazeniaRuchome, UserVehicleEnvelopeGivesTheInfluenceLineMidspanMoment) {
  const std::string d = "TFormRuchDow.";
  ASSERT_EQ(UruchomEdytor(Menu("DowolneObc") + "set " + d + "EditZs 120 kN\nset " + d + "EditX 3 m\nclick " + d +
                          "SpeedButtonDodaj\nset " + d + "EditZs 80 kN\nset " + d + "EditX 0 m\nclick " + d +
                          "SpeedButtonDodaj\nclick " + d + "ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 14\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const int schematy = 15;
  ASSERT_EQ(NaglowekZPliku().LiczbaSchematow, schematy);

  ASSERT_EQ(Uruchom("Tobrin6", "program Tobrin6\nclick TFormDane.SpeedButtonOblicz\nclick TFormOblicz.ButtonOK\n"), 0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "program Kalder6\nclick TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, schematy);

  // The bar that ends at midspan (the beam is divided at 0,5 m).
  const auto bel = Rekordy<TPret>(E().Pliki().BEL);
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  int doPolowy = 0;
  for (std::size_t b = 0; b < bel.size(); ++b)
    if (std::fabs(wez.at(bel[b].Wezel2 - 1).x - 5) < 1e-9) doPolowy = static_cast<int>(b) + 1;
  ASSERT_GT(doPolowy, 0) << "no node at midspan";

  auto wplyw = [](double x) { return x < 0 || x > 10 ? 0.0 : (x <= 5 ? x / 2 : (10 - x) / 2); };
  double obwiednia = 0;
  int gdzie = 0;
  for (int i = 1; i <= 14; ++i) {
    const int v = i + 1;
    const double M = std::fabs(w.Pret(doPolowy, v).SilyKoniec[5]);
    const double reka = 120 * wplyw(i - 1) + 80 * wplyw(i - 4);
    EXPECT_NEAR(M, reka, 1e-3) << "position " << i;
    if (M > obwiednia) obwiednia = M, gdzie = v;
  }
  EXPECT_NEAR(obwiednia, 380, 1e-3);
  EXPECT_EQ(gdzie, 7);
}

// A vehicle of its own holds 80 forces at most: the 81st is refused with
// "Max.liczba sił=80" and the list stays at 80 (the vehicle file saved
// then holds 80 forces, the last at Xr 79 m); cancelling the dialog leaves
// the task's files as they were.
TEST_F(ObciazeniaRuchome, UserVehicleRefusesThe81stForce) {
  const std::string d = "TFormRuchDow.";
  const std::string plik = (folder_ / "Osiemdziesiat.DRU").string();
  std::string sily;
  for (int k = 0; k <= 80; ++k)
    sily += "set " + d + "EditX " + std::to_string(k) + " m\nclick " + d + "SpeedButtonDodaj\n";
  ASSERT_EQ(UruchomEdytor(Menu("DowolneObc") + "set " + d + "EditZs 5 kN\n" + sily +
                          "answer \"Max.liczba sił=80\" OK\nclick " + d + "SpeedButtonZapisz\nfile " + d + "SaveDialog " +
                          plik + "\nclick " + d + "SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto w = Rekordy<TObcDrogowe>(PlikZadania(plik, sizeof(TObcDrogowe)));
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].LiczbaSil, 80);
  EXPECT_EQ(w[0].Miejsca[79][0], 79);
  EXPECT_EQ(w[0].Sily[79][0], 5);
  EXPECT_FALSE(Istnieje("DRU"));
  EXPECT_FALSE(Istnieje("SRU"));
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 1u);
}

// Tracks that climb: the railway track must be level within 0,1 m, a road
// track may rise 45° at most. The beam of the fixture with three bars from
// node 1 up to (2, 0, 0,11), (2, 0, 2,02) and (1, 0, 1). A refused track
// writes nothing; the 45° track passes, and since the plane frame finds a
// point by its x on the level beam every one of its 7 positions holds a
// wheel (S class D: 1,414 + 3,6 m over a 1 m step, 7 positions 0,8357 m
// apart).
TEST_F(ObciazeniaRuchome, SteepTracksAreRefused) {
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                         {{0, 0, 0}, {10, 0, 0}, {2, 0, 0.11}, {2, 0, 2.02}, {1, 0, 1}},
                                         {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, {1, 2}));
  const std::vector<ui::TPoint> px = PikseleWezlow();
  ASSERT_EQ(px.size(), 5u);
  struct Przypadek {
    const char* polecenie;
    std::string dialog;
    int wezel;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"KolejoweObc", "click TFormKolej.ButtonOK\n", 2, "Tor jazdy pociągu musi być poziomy"},
      {"DrogoweObc", "click TFormDrogowe.ButtonOK\n", 3, "Zbyt stromy tor jazdy"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.polecenie);
    ASSERT_EQ(UruchomEdytor(Menu(c.polecenie) + c.dialog + KlikSzkicu(px[0]) + KlikSzkicu(px[c.wezel]) + "answer \"" +
                            c.komunikat + "\" OK\n"),
              0)
        << wynikEdytora_.Bledy;
    EXPECT_EQ(wynikEdytora_.Niewykonane, "");
    EXPECT_FALSE(Istnieje("SRU"));
    EXPECT_FALSE(Istnieje("DRU"));
    EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 1u);
  }
  ASSERT_EQ(UruchomEdytor(Menu("DrogoweObc") + "click TFormDrogowe.RadioButtonS\nclick TFormDrogowe.RadioButtonD\n"
                          "click TFormDrogowe.ButtonOK\n" + KlikSzkicu(px[0]) + KlikSzkicu(px[4]) +
                          "answer \"Nowa liczba schematów: 7\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 8u);
}

// "Siła polowa.." in the open case 1 of the beam: 10 kN down at x = 4,5 m
// lies on the bar, which is divided into ten parts of 1 m; a force of
// zero is refused ("Zerowe siły") and the dialog stays; 20 kN at 4,505 m,
// within the task's distance tolerance of 0,01 m from the first, replaces
// it after "Zastąpić?"; a force at x = 12 m lies outside the beam and is
// not stored; 30 kN at 7 m is added. The case written back holds two.
TEST_F(ObciazeniaRuchome, FieldForcesGivenOneByOne) {
  const std::string d = "TFormNowaSilaPol.";
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonSilyS\nclick TFormDane.ZadajSilyP\n"
                          "set " + d + "EditPz -10 kN\nset " + d + "EditX 4,5 m\nclick " + d + "SpeedButtonAnuluj\n"
                          "click " + d + "SpeedButtonAnuluj\nanswer \"Zerowe siły\" OK\n"
                          "set " + d + "EditPz -20 kN\nset " + d + "EditX 4,505 m\nclick " + d + "SpeedButtonAnuluj\n"
                          "answer \"W tym miejscu siła już jest\" Tak\n"
                          "set " + d + "EditPz -5 kN\nset " + d + "EditX 12 m\nclick " + d + "SpeedButtonAnuluj\n"
                          "answer \"Siła działa poza modelem\" OK\n"
                          "set " + d + "EditPz -30 kN\nset " + d + "EditX 7 m\nclick " + d + "SpeedButtonAnuluj\n"
                          "click " + d + "ButtonOK\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto spr = Rekordy<TSilaPola>(E().Pliki().SPR);
  ASSERT_EQ(spr.size(), 2u);
  const double oczekiwane[2][2] = {{-20, 4.505}, {-30, 7}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(spr[k].Schemat, 1);
    EXPECT_EQ(spr[k].P[2], oczekiwane[k][0]);
    EXPECT_EQ(spr[k].Punkt[0], oczekiwane[k][1]);
    EXPECT_EQ(spr[k].P[0], 0);
  }
  EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).at(0).SilyPolowe, 1);
  const auto bel = Rekordy<TPret>(E().Pliki().BEL);
  const auto wez = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(bel.size(), 10u);
  for (const TPret& b : bel) EXPECT_NEAR(std::fabs(wez.at(b.Wezel2 - 1).x - wez.at(b.Wezel1 - 1).x), 1, 1e-9);
}

// In the generated case 7 (the S vehicle of the first test at position 6:
// 80 kN at 4,857 m and 120 kN at 1,257 m) "Dodaj siłę.." of the panel's
// "Ruchome" adds a moving force: 10 kN typed as the vertical force, which
// acts downwards, at x = 8 m is stored as Pz = -10. "Usuń wszystkie" then
// leaves the case without moving forces; the other cases keep theirs.
TEST_F(ObciazeniaRuchome, MovingForcesAddedAndDeletedInAGeneratedCase) {
  ASSERT_EQ(UruchomEdytor(Menu("DrogoweObc") + "click TFormDrogowe.RadioButtonS\nclick TFormDrogowe.RadioButtonD\n"
                          "click TFormDrogowe.ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 15\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  const std::string d = "TFormNowaSilaR.";
  const std::string otworz7 = "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 6\nclick TFormListy.ButtonOK\n";
  ASSERT_EQ(UruchomEdytor(otworz7 + "click TFormDane.SpeedButtonObroty\n"
                          "click TFormDane.DodajRuch\nset " + d +
                          "EditZs 10 kN\nset " + d + "EditX 8 m\nclick " + d + "ButtonOK\nclick " + d +
                          "SpeedButtonAnuluj\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  auto sily = [this](int sch) {
    std::vector<TSilaRuchoma> f;
    for (const TSilaRuchoma& r : Rekordy<TSilaRuchoma>(E().Pliki().SRU))
      if (r.Schemat == sch) f.push_back(r);
    return f;
  };
  auto f = sily(7);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_NEAR(f[0].Punkt[0], 5 * 13.6 / 14, 1e-9);
  EXPECT_EQ(f[2].P[2], -10);
  EXPECT_EQ(f[2].Punkt[0], 8);
  EXPECT_EQ(Rekordy<TSilaRuchoma>(E().Pliki().SRU).size(), 23u);

  ASSERT_EQ(UruchomEdytor(otworz7 + "click TFormDane.SpeedButtonObroty\nclick TFormDane.UsunAllRuch\n"
                          "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_TRUE(sily(7).empty());
  EXPECT_EQ(sily(6).size(), 2u);
  EXPECT_EQ(Rekordy<TSilaRuchoma>(E().Pliki().SRU).size(), 20u);
}

// Picks of forces in case 7 of the S vehicle (80 kN at 4,857 m, 120 kN at
// 1,257 m): a window round x = 4,857 m only deletes the 80 kN force; a
// window round 1,257 m edits the other one in the frame of the track,
// which runs along +X (α = 0): along = Px, across = -Py, vertical = -Pz,
// so the dialog shows 120 kN vertical; 100 kN vertical and 5 kN along are
// stored as Pz = -100, Px = 5, Py = 0.
TEST_F(ObciazeniaRuchome, PickedMovingForcesDeletedAndEdited) {
  ASSERT_EQ(UruchomEdytor(Menu("DrogoweObc") + "click TFormDrogowe.RadioButtonS\nclick TFormDrogowe.RadioButtonD\n"
                          "click TFormDrogowe.ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 15\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  // The sketch point of x on the beam, between the pixels of nodes 1 and 2.
  auto okno = [this](double x0, double x1) {
    auto X = [this](double x) { return px_[0].X + static_cast<int>(std::lround((px_[1].X - px_[0].X) * x / 10)); };
    const int y = px_[0].Y;
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(X(x0)) + " " + std::to_string(y - 15) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(X(x1)) + " " + std::to_string(y + 15) + "\n";
  };
  const std::string d = "TFormNowaSilaR.";
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 6\nclick TFormListy.ButtonOK\n"
                          "click TFormDane.SpeedButtonObroty\nclick TFormDane.UsunRuch\n" + okno(4.5, 5.2) +
                          "click TFormDane.SpeedButtonZakoncz\n"
                          "click TFormDane.SpeedButtonObroty\nclick TFormDane.EdytujRuch\n" + okno(1, 1.5) +
                          "expect " + d + "EditZs 120 kN\nset " + d + "EditZs 100 kN\nset " +
                          d + "EditXs 5 kN\nclick " + d + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"
                          "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<TSilaRuchoma> f;
  for (const TSilaRuchoma& r : Rekordy<TSilaRuchoma>(E().Pliki().SRU))
    if (r.Schemat == 7) f.push_back(r);
  ASSERT_EQ(f.size(), 1u);
  // The point comes back as the dialog shows it, to four digits: 1,257 m.
  EXPECT_NEAR(f[0].Punkt[0], 1.257, 1e-12);
  EXPECT_NEAR(f[0].P[2], -100, 1e-12);
  EXPECT_NEAR(f[0].P[0], 5, 1e-12);
  EXPECT_NEAR(f[0].P[1], 0, 1e-12);
}

// A user's vehicle of 30 kN at Xr = 2 m and 50 kN at Xr = 0 saved with
// "Zapisz" to a file of one definition record (a second save over it
// declined), then read with "Czytaj" into the dialog of a new run and
// driven along the beam: 2 m long, step 1 m, Trunc(12/1) + 1 = 13
// positions 12/12 = 1 m apart, the front force at s = i - 1 and the rear
// one at s = i - 3 (position i, case i + 1), every position with a force
// on the beam. A damaged vehicle file gives "Zadanie zniszczone" and the
// dialog stays as it was.
TEST_F(ObciazeniaRuchome, UserVehicleSavedToItsFileAndReadBack) {
  const std::string d = "TFormRuchDow.";
  const std::string plik = (folder_ / "Wozek.DRU").string();
  const std::string sily = "set " + d + "EditOpis Wózek\nset " + d + "EditZs 30 kN\nset " + d + "EditX 2 m\nclick " + d +
                           "SpeedButtonDodaj\nset " + d + "EditZs 50 kN\nset " + d + "EditX 0 m\nclick " + d +
                           "SpeedButtonDodaj\n";
  ASSERT_EQ(UruchomEdytor(Menu("DowolneObc") + sily + "click " + d + "SpeedButtonZapisz\nfile " + d + "SaveDialog " +
                          plik + "\nset " + d + "EditZs 70 kN\nclick " + d + "SpeedButtonDodaj\nclick " + d +
                          "SpeedButtonZapisz\nfile " + d + "SaveDialog " + plik +
                          "\nanswer \"Taki opis już istnieje\" Nie\nclick " + d + "SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_FALSE(Istnieje("DRU"));
  ASSERT_EQ(fs::file_size(plik), sizeof(TObcDrogowe));
  {
    const auto w = Rekordy<TObcDrogowe>(PlikZadania(plik, sizeof(TObcDrogowe)));
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Opis.Tekst(), "Wózek");
    EXPECT_EQ(w[0].Rodzina, PojazdDowolny);
    ASSERT_EQ(w[0].LiczbaSil, 2);
    EXPECT_EQ(w[0].Sily[0][0], 30);
    EXPECT_EQ(w[0].Miejsca[0][0], 2);
    EXPECT_EQ(w[0].Sily[1][0], 50);
    EXPECT_EQ(w[0].Miejsca[1][0], 0);
    EXPECT_EQ(w[0].Krok, 1);
  }

  ASSERT_EQ(UruchomEdytor(Menu("DowolneObc") + "click " + d + "SpeedButtonCzytaj\nfile " + d + "OpenDialog " + plik +
                          "\nexpect " + d + "EditOpis Wózek\nclick " + d + "ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 13\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
  for (int i = 1; i <= 13; ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    std::vector<std::pair<double, double>> f;  // (Pz, x)
    for (const TSilaRuchoma& r : sru)
      if (r.Schemat == i + 1) f.push_back({r.P[2], r.Punkt[0]});
    std::vector<std::pair<double, double>> oczekiwane;
    if (i - 1 <= 10) oczekiwane.push_back({-30, i - 1});
    if (i - 3 >= 0) oczekiwane.push_back({-50, i - 3});
    EXPECT_EQ(f, oczekiwane);
  }
  const auto dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_EQ(dru[0].Opis.Tekst(), "Wózek");

  const std::string zly = (folder_ / "Zly.DRU").string();
  std::ofstream(zly, std::ios::binary) << std::string(100, 'x');
  ASSERT_EQ(UruchomEdytor(Menu("NowyTorDow") + "click " + d + "SpeedButtonCzytaj\nfile " + d + "OpenDialog " + zly +
                          "\nanswer \"Zadanie zniszczone\" OK\nexpect " + d + "EditOpis Dla toru nr: 2\nclick " + d +
                          "SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(fs::file_size(zly), 100u);
  EXPECT_EQ(Rekordy<TObcDrogowe>(E().Pliki().DRU).size(), 1u);
}

// "Przesuń siły.." in case 8 of that vehicle (30 kN at 6 m, 50 kN at 4
// m): a window round x = 6 m only and 1 m added to X in the shifting
// dialog put the 30 kN force at 7 m; the other stays.
TEST_F(ObciazeniaRuchome, PickedMovingForcesMoved) {
  const std::string d = "TFormRuchDow.";
  ASSERT_EQ(UruchomEdytor(Menu("DowolneObc") + "set " + d + "EditZs 30 kN\nset " + d + "EditX 2 m\nclick " + d +
                          "SpeedButtonDodaj\nset " + d + "EditZs 50 kN\nset " + d + "EditX 0 m\nclick " + d +
                          "SpeedButtonDodaj\nclick " + d + "ButtonOK\n" + Tor() +
                          "answer \"Nowa liczba schematów: 13\" OK\n"
                          "answer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  auto X = [this](double x) { return px_[0].X + static_cast<int>(std::lround((px_[1].X - px_[0].X) * x / 10)); };
  const int y = px_[0].Y;
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 7\nclick TFormListy.ButtonOK\n"
                          "click TFormDane.SpeedButtonObroty\nclick TFormDane.PrzesunSily\n"
                          "mouse TFormDane.PaintBoxSzkic down " + std::to_string(X(5.5)) + " " + std::to_string(y - 15) +
                          "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(X(6.5)) + " " + std::to_string(y + 15) +
                          "\nset TFormPrzesunWez.EditdX 1 m\nclick TFormPrzesunWez.ButtonOK\n"
                          "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<std::pair<double, double>> f;
  for (const TSilaRuchoma& r : Rekordy<TSilaRuchoma>(E().Pliki().SRU))
    if (r.Schemat == 8) f.push_back({r.P[2], r.Punkt[0]});
  EXPECT_EQ(f, (std::vector<std::pair<double, double>>{{-30, 7}, {-50, 4}}));

  // The dialog closed with "Anuluj" leaves the picked force where it was.
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 7\nclick TFormListy.ButtonOK\n"
                          "click TFormDane.SpeedButtonObroty\nclick TFormDane.PrzesunSily\n"
                          "mouse TFormDane.PaintBoxSzkic down " + std::to_string(X(3.5)) + " " + std::to_string(y - 15) +
                          "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(X(4.5)) + " " + std::to_string(y + 15) +
                          "\nset TFormPrzesunWez.EditdX 1 m\nclick TFormPrzesunWez.SpeedButtonAnuluj\n"
                          "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  f.clear();
  for (const TSilaRuchoma& r : Rekordy<TSilaRuchoma>(E().Pliki().SRU))
    if (r.Schemat == 8) f.push_back({r.P[2], r.Punkt[0]});
  EXPECT_EQ(f, (std::vector<std::pair<double, double>>{{-30, 7}, {-50, 4}}));
}

// The road dialog's vehicles as the plane frame stores them (each pair of
// wheels one force at the pair's Xr, Yr 0), from the vehicle tables: K
// class A, 8 wheels of 100 kN in 4 pairs; S class D with 20 % braking, 80
// and 120 kN with 16 and 24 kN along; class 100, 66,5 kN twice, 66,75 kN
// eight times, 44,5 kN eight times; trams, 48 wheels of 37,5 kN; K class C
// with no description named "Pojazd K=400 kN". On the 10 m beam every
// position holds a wheel (no gap between axles reaches 10 m): 15 positions
// of a 3,6 m vehicle, 25 of the 13,11 m one (24,11/23 > 1, 23,11/24), 93
// of the 81,3 m trams (91,3/91 > 1, 91,3/92), whose last axle stands at
// Xr = -0,65: the first position puts the front axle on node 1 and the last
// the rear axle on node 2, so none is empty. Then "Usuń ruchome" takes
// every generated case, the forces and the definitions.
TEST_F(ObciazeniaRuchome, RoadVehiclesOfTheTablesAndTheirRemoval) {
  struct Pojazd {
    const char* nazwa;
    std::string klik;
    const char* opis;
    std::uint8_t typ, klasa;
    std::vector<std::array<double, 3>> sily;  // vertical, along, Xr
    int schematy;  // positions: Trunc((10 + length)/1) + 1, raised while more than 1 m apart
  };
  const std::string f = "click TFormDrogowe.";
  std::vector<std::array<double, 3>> tramwaje;
  for (double x : {80.65, 79.35, 74.65, 73.35, 66.15, 64.85, 60.15, 58.85, 51.65, 50.35, 45.65, 44.35, 35.65, 34.35,
                   29.65, 28.35, 21.15, 19.85, 15.15, 13.85, 6.65, 5.35, 0.65, -0.65})
    tramwaje.push_back({75, 0, x});
  const Pojazd pojazdy[] = {
      {"K A", "", "Pojazd K=800 kN", 1, 1, {{200, 0, 3.6}, {200, 0, 2.4}, {200, 0, 1.2}, {200, 0, 0}}, 15},
      {"S D hamowanie", f + "RadioButtonS\n" + f + "RadioButtonD\n" + f + "CheckBoxHam\n", "Pojazd S=200 kN", 2, 4,
       {{80, 16, 3.6}, {120, 24, 0}}, 15},
      {"klasy 100", f + "RadioButton100\n", "Specjalny klasy 100", 3, 0,
       {{133, 0, 13.11}, {133.5, 0, 9.45}, {133.5, 0, 9.45}, {133.5, 0, 7.62}, {133.5, 0, 7.62}, {89, 0, 1.52},
        {89, 0, 1.52}, {89, 0, 0}, {89, 0, 0}}, 25},
      {"tramwaje", f + "RadioButtonTr\n", "Tramwaje", 5, 0, tramwaje, 93},
      {"K C", f + "RadioButtonC\n", "Pojazd K=400 kN", 1, 3, {{100, 0, 3.6}, {100, 0, 2.4}, {100, 0, 1.2}, {100, 0, 0}}, 15},
  };
  const fs::path start = folder_.string() + ".start";
  fs::remove_all(start);
  fs::copy(folder_, start, fs::copy_options::recursive);
  for (const Pojazd& p : pojazdy) {
    SCOPED_TRACE(p.nazwa);
    fs::remove_all(folder_);
    fs::copy(start, folder_, fs::copy_options::recursive);
    ASSERT_EQ(UruchomEdytor(Menu("DrogoweObc") + p.klik + f + "ButtonOK\n" + Tor() + "answer \"Nowa liczba schematów: " +
                            std::to_string(p.schematy) + "\" OK\nanswer \"Pręty na torze jazdy zostały podzielona\" OK\n"),
              0)
        << wynikEdytora_.Bledy;
    EXPECT_EQ(wynikEdytora_.Niewykonane, "");
    // The first position's front force on node 1, the last one's rear
    // force on node 2.
    const auto sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
    auto na = [&](int sch, double x) {
      return std::any_of(sru.begin(), sru.end(), [&](const TSilaRuchoma& r) { return r.Schemat == sch && r.Punkt[0] == x; });
    };
    EXPECT_TRUE(na(2, 0));
    EXPECT_TRUE(na(1 + p.schematy, 10));
    const auto dru = Rekordy<TObcDrogowe>(E().Pliki().DRU);
    ASSERT_EQ(dru.size(), 1u);
    EXPECT_EQ(dru[0].Opis.Tekst(), p.opis);
    EXPECT_EQ(dru[0].TypPojazdu, p.typ);
    EXPECT_EQ(dru[0].Klasa, p.klasa);
    ASSERT_EQ(dru[0].LiczbaSil, p.sily.size());
    for (std::size_t k = 0; k < p.sily.size(); ++k) {
      EXPECT_NEAR(dru[0].Sily[k][0], p.sily[k][0], 1e-9) << k;
      EXPECT_NEAR(dru[0].Sily[k][1], p.sily[k][1], 1e-9) << k;
      EXPECT_EQ(dru[0].Sily[k][2], 0) << k;
      EXPECT_EQ(dru[0].Miejsca[k][0], p.sily[k][2]) << k;
      EXPECT_EQ(dru[0].Miejsca[k][1], 0) << k;
    }
  }
  ASSERT_GT(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 1u);
  ASSERT_EQ(UruchomEdytor(Menu("UsunRuchome") + "answer \"Usunąć obciążenia ruchome?\" Tak\n"), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciężar własny");
  EXPECT_FALSE(Istnieje("SRU"));
  EXPECT_FALSE(Istnieje("DRU"));
  EXPECT_EQ(NaglowekZPliku().RodzajRuchomego, 0);
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 1);
}

// A damaged definitions file (three bytes, no whole record) stops every
// command that would add a track to it with "Zadanie zniszczone"; the
// task's files stay as they were.
TEST_F(ObciazeniaRuchome, DamagedDefinitionFileIsLeftIntact) {
  std::ofstream(folder_ / "Test.DRU") << "tor";
  for (const char* polecenie : {"DrogoweObc", "KolejoweObc", "DowolneObc"}) {
    SCOPED_TRACE(polecenie);
    ASSERT_EQ(UruchomEdytor(Menu(polecenie) + "answer \"Zadanie zniszczone\" OK\n"), 0) << wynikEdytora_.Bledy;
    EXPECT_EQ(wynikEdytora_.Niewykonane, "");
    EXPECT_EQ(BajtyPliku(Plik("DRU")), (std::vector<std::uint8_t>{'t', 'o', 'r'}));
    EXPECT_FALSE(Istnieje("SRU"));
    EXPECT_EQ(Rekordy<TSchematObciazen>(E().Pliki().WAR).size(), 1u);
  }
}

// A plate over the square (0..6) × (0..6) in eight triangles whose nodes
// include four points of the circle of R = 5 about the origin: A (5, 0),
// B (4, 3), C (3, 4), D (0, 5); the other nodes O (0, 0), E (6, 0),
// F (6, 6), G (0, 6).
class RuchomeNaPlycie : public TestObszaru {
 protected:
  void SetUp() override {
    TestObszaru::SetUp();
    const std::vector<TWezel> w = {W(0, 0), W(5, 0), W(4, 3), W(3, 4), W(0, 5), W(6, 0), W(6, 6), W(0, 6)};
    const std::int32_t t[8][3] = {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {2, 6, 3}, {3, 6, 7}, {3, 7, 4}, {4, 7, 8}, {4, 8, 5}};
    std::vector<TElementPlaski> el(8);
    for (int k = 0; k < 8; ++k) {
      std::copy(t[k], t[k] + 3, el[k].Wezly);
      el[k].Material = el[k].Grubosc = el[k].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    // Load commands need a support: node O held.
    std::vector<TPodpora> pod(1);
    pod[0].Wezel = 1, pod[0].Typ = 1, pod[0].Stopnie[2] = 1;
    ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaPodpor = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    px_ = PikseleWezlow();
    ASSERT_EQ(px_.size(), 8u);
  }
  std::vector<ui::TPoint> px_;
};

// The user's vehicle of 10 kN at (0, 0) and 20 kN at (0, 1) driven along
// the arc A-B-D: its centre the origin, R = 5, a quarter circle, La =
// 2,5π = 7,853982 m: 8 positions would be 1,122 m apart, so 9 positions
// La/8 apart, φ = (i - 1)·π/16 from A. A force at Yr runs on the radius
// R + Yr; both press down (Pz = -V) in a plate.
TEST_F(RuchomeNaPlycie, VehicleOnAnArcTrack) {
  const std::string d = "TFormRuchDow.";
  ASSERT_EQ(UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                          "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSchemat\nclick TFormDane.DowolneObc\n"
                          "click " + d + "SpeedButtonDodaj\nset " + d + "EditZs 20 kN\nset " + d + "EditY 1 m\nclick " +
                          d + "SpeedButtonDodaj\nclick " + d + "RadioButtonLuk\nclick " + d + "ButtonOK\n" +
                          KlikSzkicu(px_[1]) + KlikSzkicu(px_[2]) + KlikSzkicu(px_[4]) +
                          "answer \"Nowa liczba schematów: 9\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  std::vector<TSilaRuchoma> sru;
  ASSERT_EQ(E().Pliki().SRU.CzytajWszystkie(sru), StanPliku::Ok);
  ASSERT_EQ(sru.size(), 18u);
  const double pi = std::acos(-1.0);
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    const double fi = (i - 1) * pi / 16;
    for (int k = 0; k < 2; ++k) {
      const TSilaRuchoma& s = sru[2 * (i - 1) + k];
      const double r = k == 0 ? 5 : 6;
      EXPECT_EQ(s.Schemat, i);
      EXPECT_NEAR(s.P[2], k == 0 ? -10 : -20, 1e-12);
      EXPECT_NEAR(s.Punkt[0], std::fabs(r * std::cos(fi)) < 0.01 ? 0 : r * std::cos(fi), 1e-9);
      EXPECT_NEAR(s.Punkt[1], r * std::sin(fi), 1e-9);
    }
  }
  std::vector<TObcDrogowe> dru;
  ASSERT_EQ(E().Pliki().DRU.CzytajWszystkie(dru), StanPliku::Ok);
  ASSERT_EQ(dru.size(), 1u);
  EXPECT_EQ(dru[0].ProstyTor[0], 0);
  const double tor[9] = {5, 0, 0, 4, 3, 0, 0, 5, 0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(dru[0].PunktyToru[0][k], tor[k], 1e-12) << k;
  EXPECT_EQ(dru[0].LiczbaPozycji, 9);
}

// A shell of one plane element and one bar shows both kinds; "Siła
// polowa.." in its open case switches the display to "tylko Powłoki"
// before its dialog opens (the field forces are given in plane elements).
class PowlokaZPretem : public TestObszaru {};
TEST_F(PowlokaZPretem, FieldForceCommandShowsOnlyTheShells) {
  std::vector<TElementPlaski> el(1);
  const std::int32_t w[4] = {1, 2, 3, 4};
  std::copy(w, w + 4, el[0].Wezly);
  el[0].Material = 1, el[0].Grubosc = 1;
  ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, el));
  TPret b{};
  b.Wezel1 = 1, b.Wezel2 = 2, b.Material = 1, b.Przekroj = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(std::vector<TPret>{b}), StanPliku::Ok);
  std::vector<TSchematObciazen> war(1);
  war[0].Nazwa.Ustaw("Siły");
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.TypModelu = TypModeluZadania::Powloka;
  h.LiczbaPretow = 1;
  h.LiczbaSchematow = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_FALSE(f.TylkoPlyty.Checked());
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 1));
  bool otwarty = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    otwarty = true;
    EXPECT_TRUE(f.TylkoPlyty.Checked()) << d.Name();
    d.SetModalResult(ui::mrAbort);
  };
  f.Ruchome->ZadajSilyP.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(otwarty);
  EXPECT_TRUE(f.TylkoPlyty.Checked());
  EXPECT_TRUE(E().Rysunek.TylkoPlyty);
}

// The listings of moving loads on the beam, in the list decimals of one
// place (numbers fixed to one decimal, a zero written "0,0").
class ListyRuchomych : public ObciazeniaRuchome {
 protected:
  void SetUp() override {
    ObciazeniaRuchome::SetUp();
    TNaglowekZadania h = NaglowekZPliku();
    h.MiejscaListy = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // `t` followed by blanks up to `n` characters (counted by hand below).
  static std::string Do(std::string t, std::size_t znaki, std::size_t n) { return t + std::string(n - znaki, ' '); }
};

// "Lista sił" of case 2, which holds two moving forces: 80 kN down at
// x = 4 m and 120 kN down with 10 kN along at x = 6 m. A window over the
// whole beam lists both, numbered by their place in the case; no force
// has a PY, so its column is left out; the plane frame shows X and Y.
// "Format" with 2 fixed decimals writes the rows again with 2 places (a
// zero stays "0,0"); the columns are still wide enough.
TEST_F(ListyRuchomych, MovingForcesOfTheCasePickedByAWindow) {
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  war.resize(2);
  war[1] = TSchematObciazen{};
  war[1].Nazwa.Ustaw("Pojazd");
  war[1].SilyRuchome = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  TSilaRuchoma a{}, b{};
  a.Schemat = b.Schemat = 2;
  a.P[2] = -80, a.Punkt[0] = 4;
  b.P[0] = 10, b.P[2] = -120, b.Punkt[0] = 6;
  ASSERT_EQ(E().Pliki().SRU.ZapiszWszystkie(std::vector<TSilaRuchoma>{a, b}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaSchematow = 2;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down " + std::to_string(px_[0].X - 5) + " " +
                           std::to_string(px_[0].Y - 15) + "\nmouse TFormDane.PaintBoxSzkic up " +
                           std::to_string(px_[1].X + 5) + " " + std::to_string(px_[1].Y + 15) + "\n";
  const std::string l = "TFormListy.ListBox1";
  // Columns: "Nr" 2 wide, " PX[kN] " and " PZ[kN] " 8, " X[m] " and
  // " Y[m] " 6 (no cell of a blank and a value is wider).
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 1\nclick TFormListy.ButtonOK\n"
                          "click TFormDane.SpeedButtonObroty\nclick TFormDane.ListaSilPolowych\n" + okno +
                          "expect TFormListy.HeaderControlLista \"Nr| PX[kN] | PZ[kN] | X[m] | Y[m] \"\n"
                          "choose " + l + " 0\nexpect " + l + " \" 1 0,0     -80,0   4,0   0,0  \"\n"
                          "choose " + l + " 1\nexpect " + l + " \" 2 10,0    -120,0  6,0   0,0  \"\n"
                          "click TFormListy.SpeedButtonFormat\nset TFormFormat.RadioButtonSt 1\n"
                          "choose TFormFormat.ComboBoxMiejsc 2\nclick TFormFormat.ButtonOK\n"
                          "choose " + l + " 1\nexpect " + l + " \" 2 10,00   -120,00 6,00  0,0  \"\n"
                          "click TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// "Opis obc.ruchom.." of a user vehicle (kind 3): two forces, 100 kN down
// with 10 kN along at Xr 0 and 50 kN at Xr 2,5, each wheel field divided
// in 2, so (2 + 1)² = 9 forces stand for each; one straight track from
// x = 0 to 10 m. The table's widths: the components 6 + 2, Xr 6 + 4; the
// longest line, the table's 4 + 8 + 8 + 8 + 10 = 38 characters, makes
// every line 41 wide.
TEST_F(ListyRuchomych, DefinitionOfAUserVehicle) {
  TObcDrogowe d{};
  d.Opis.Ustaw("Suwnica");
  d.Rodzina = PojazdDowolny;
  d.NumerPojazdu = 1;
  d.LiczbaSil = 2;
  d.Sily[0][0] = 100, d.Sily[0][1] = 10;
  d.Sily[1][0] = 50, d.Miejsca[1][0] = 2.5;
  d.MnoznikObciazenia = 1.2, d.WspolczynnikDynamiczny = 1.1;
  d.ModelSil = 2, d.BokPola = 0.2;
  d.LiczbaTorow = 1, d.ProstyTor[0] = 1;
  d.PunktyToru[0][3] = 10;
  d.Krok = 1, d.LiczbaPozycji = 11, d.Odchylka = 0.01;
  ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(std::vector<TObcDrogowe>{d}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.RodzajRuchomego = 3;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::pair<const char*, std::size_t> linie[] = {
      {"DEFINIOWANY UKŁAD SIŁ", 21},
      {"Opis: Suwnica", 13},
      {" Nr Zs[kN]  Xs[kN]  Ys[kN]  Xr[m]     ", 38},
      {"  1 100,0   10,0    0,0     0,0       ", 38},
      {"  2 50,0    0,0     0,0     2,5       ", 38},
      {"Mnożnik obciążenia: 1,2", 23},
      {"Mnożnik dynamiczny: 1,1", 23},
      {" ", 1},
      {"Każda siła ruchoma będzie zastąpiona", 36},
      {"siłami skupionymi w liczbie: 9", 30},
      {"działającymi na kwadrat o boku: 0,2 m", 37},
      {" ", 1},
      {"Liczba torów jazdy: 1", 21},
      {"Tor nr: 1", 9},
      {"Xp=0,0     Xk=10,0   ", 21},
      {"Yp=0,0     Yk=0,0    ", 21},
      {"Długość kroku: 1,0 m", 20},
      {"Liczba kroków: 11", 17},
      {"Odchyłka wyboru: 0,0 m", 22},
  };
  const std::string l = "TFormListy.ListBox1";
  std::string skrypt = Menu("ListaRuchuDow1");
  for (std::size_t i = 0; i < std::size(linie); ++i)
    skrypt += "choose " + l + " " + std::to_string(i) + "\nexpect " + l + " \"" + Do(linie[i].first, linie[i].second, 41) +
              "\"\n";
  skrypt += "click TFormListy.ButtonOK\n";
  ASSERT_EQ(UruchomEdytor(skrypt), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// The head of the report of a road and a railway vehicle, each the only
// definition of a task of moving-load kind 1: the vehicle and the bridge
// class, or the axle load, the class factor of class 3 (1,1), the wagon
// load and the span. Without forces the table's heading (38 characters)
// is still the longest line, so every line is 41 wide.
TEST_F(ListyRuchomych, HeadOfRoadAndRailwayDefinitions) {
  struct Przypadek {
    const char* nazwa;
    std::uint8_t rodzina, typ, klasa;
    std::vector<std::pair<const char*, std::size_t>> linie;
  } przypadki[] = {
      {"drogowy", PojazdDrogowy, 1, 2,
       {{"UKŁAD SIŁ DROGOWYCH", 19}, {"Opis: Most", 10}, {"Pojazd K", 8}, {"Most klasy B", 12}}},
      {"kolejowy", PojazdKolejowy, 0, 3,
       {{"UKŁAD SIŁ KOLEJOWYCH", 20},
        {"Opis: Most", 10},
        {"Nacisk na oś: 250,0 kN", 22},
        {"Wsp.alfa: 1,1", 13},
        {"Obc.wagonami: 80,0 kN/m", 23},
        {"Długość przęsła: 20,0 m", 23}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TObcDrogowe d{};
    d.Opis.Ustaw("Most");
    d.Rodzina = p.rodzina, d.TypPojazdu = p.typ, d.Klasa = p.klasa;
    d.NaciskOsi = 250, d.ObciazenieWagonow = 80, d.Przeslo = 20;
    ASSERT_EQ(E().Pliki().DRU.ZapiszWszystkie(std::vector<TObcDrogowe>{d}), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.RodzajRuchomego = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    const std::string l = "TFormListy.ListBox1";
    std::string skrypt = Menu("ListaRuchuDow1");
    for (std::size_t i = 0; i < p.linie.size(); ++i)
      skrypt += "choose " + l + " " + std::to_string(i) + "\nexpect " + l + " \"" +
                Do(p.linie[i].first, p.linie[i].second, 41) + "\"\n";
    skrypt += "click TFormListy.ButtonOK\n";
    ASSERT_EQ(UruchomEdytor(skrypt), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
