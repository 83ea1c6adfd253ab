// The punching report: its lines for the reference place worked by hand
// (a 0,4 × 0,4 m column in a 0,25 m plate, d = 0,20 m, A = 0,48 m²,
// I = 0,0299111 m⁴, the concrete over the plan area 0,6·0,6 m² inside the
// contour 27,5·0,25·0,36 = 2,475 kN).
#include "results/design/zelbet/przebicie_raport.h"
#include "results/design/zelbet/tests/przebicie_miejsce.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qd6::zelbet {
namespace {

Przebicie MiejscePrzebicieRaport(double Rz, double My) {
  Przebicie p = test::MiejsceWzorcowe(Rz, 0, My);
  p.Dane.Wariant = 1;
  p.Dane.fyd = 420;
  p.Dane.FiStrzemion = 8;
  EXPECT_TRUE(PrzeliczMiejsce(p));
  return p;
}

OpisRaportuPrzebicia Opis() {
  OpisRaportuPrzebicia o;
  o.Opis = "S1";
  o.KlasaBetonu = "B25";
  o.Zbrojenie = "Zbrojenie dolne";
  o.Srednice = {"#20", "#20"};
  o.Otuliny = {"40 mm", "40 mm"};
  o.SrednieZbrojenie = {1047.2, 300};
  o.ZaMalo = {false, true};
  o.StalStrzemion = "RB500W";
  o.SrednicaStrzemion = "8 mm";
  o.MiejscaZadania = 2;
  return o;
}

wyniki::UstawieniaLiczb Liczby() {
  wyniki::UstawieniaLiczb u;
  u.LiczbaMinimalna = 1e-9f;
  return u;
}

TEST(RaportPrzebicia, SlupJedenWariantStrzemiona) {
  // My = 10: τ = (497,525/0,48 + 0,4·10·0,3/0,0299111)/1000 = 1,07663 MPa,
  // past 0,87 and below 1,218. Asw = 1,07663·0,48·10⁶/420 = 1230,4 mm², one
  // leg of φ8 50,27 mm²: N = 24 + 1, n = trunc(1,07663·0,2·10⁶/420/50,27) + 1
  // = 11, the force 1,07663·480 = 516,8 kN.
  const Przebicie p = MiejscePrzebicieRaport(500, 10);
  const std::vector<std::string> oczekiwane = {
      "Słup: S1",
      " Współrzędne osi słupa: X= 2,00 m;  Y= 3,00 m",
      "Dla wariantu nr: 1",
      "   Siła pionowa= 497,52 kN",
      "      Moment My= 10 kNm",
      " Uwzględniono ciężaru betonu wewnątrz konturu kontrolnego= 2,48 kN",
      " Obc.obliczeniowe zredukowane do SC konturu kontrolnego",
      "Beton: B25  (fctd= 0,87 MPa)",
      " Sytuacja trwała i przejściowa",
      "Grubość płyty= 0,25 m",
      "Zbrojenie dolne",
      " Średnice wkładek  w kierunku X: #20",
      " Wielkość otulin   w kierunku X: 40 mm",
      " Średnie zbrojenie w kierunku X: 1047 mm2/m",
      " Średnice wkładek  w kierunku Y: #20",
      " Wielkość otulin   w kierunku Y: 40 mm",
      " Średnie zbrojenie w kierunku Y: 300 mm2/m (za małe Y)",
      "Słup kwadratowy o wymiarze: 0,4 m",
      " Współczynnik kształtu K2= 1",
      " Współczynnik      kappaX= 0,4;    kappaY= 0,4",
      "Kontur kontrolny",
      " Średnia wartość wysokości użytecznej: 0,200 m",
      " Odległość konturu od krawędzi słupa : 0,100 m",
      "        Pole przekroju : 0,48 m2",
      " Moment bezwładności Jx: 0,02991 m4;   Jy: 0,02991 m4",
      " Mimośród x: 0,0 m;   y: 0,0 m   (w układzie słupa)",
      " Kąt osi Głownych Centralnych: 0,0°   (w układzie słupa)",
      "Naprężenia tnące",
      " TauMax= 1,08 MPa < 1,4*K2*fctd= 1,22 MPa",
      "Strzemiona",
      " Materiał strzemion: RB500W",
      " Wytrzymałość obliczeniowa fyd= 420 MPa",
      " Srednica strzemion: 8 mm",
      " Całkowita liczba strzemion   N= 25 (jednociętych)",
      " Maksymalna gęstość strzemion n= 11/mb",
      " Długość konturu kontrolnego  L= 2,4 m",
      " Całkowite pole zbrojenia pionowego: 1230 mm2",
      " Siła przenoszona przez strzemiona : 517 kN",
  };
  EXPECT_EQ(RaportPrzebicia(p, Opis(), Liczby()), oczekiwane);
}

bool Zawiera(const std::vector<std::string>& r, const std::string& wiersz) {
  return std::find(r.begin(), r.end(), wiersz) != r.end();
}

TEST(RaportPrzebicia, GraniceKlasWlacznieOdGory) {
  Przebicie p = MiejscePrzebicieRaport(500, 0);
  // τmax equal to K2·fctd: the first line and no conclusion.
  p.TauMax = 0.87;
  auto r = RaportPrzebicia(p, Opis(), Liczby());
  EXPECT_EQ(r.back(), " TauMax= 0,87 MPa < K2*fctd= 0,87 MPa");
  // τmax equal to 1,4·K2·fctd: the stirrup block.
  p.TauMax = 1.4 * 0.87;
  r = RaportPrzebicia(p, Opis(), Liczby());
  EXPECT_TRUE(Zawiera(r, " TauMax= 1,22 MPa < 1,4*K2*fctd= 1,22 MPa"));
  EXPECT_TRUE(Zawiera(r, "Strzemiona"));
  // Between 1,4 and 1,7: rigid inserts carrying 1,3·0,48·1000 = 624 kN.
  p.TauMax = 1.3;
  r = RaportPrzebicia(p, Opis(), Liczby());
  EXPECT_EQ(r[r.size() - 3], " TauMax= 1,3 MPa < 1,7*K2*fctd= 1,48 MPa");
  EXPECT_EQ(r[r.size() - 2], "Potrzebne WKŁADY SZTYWNE");
  EXPECT_EQ(r.back(), " Siła przenoszona przez wkład: 624 kN");
  p.TauMax = 1.5;
  r = RaportPrzebicia(p, Opis(), Liczby());
  EXPECT_EQ(r[r.size() - 2], " TauMax= 1,5 MPa > 1,7*K2*fctd= 1,48 MPa");
  EXPECT_EQ(r.back(), "Potrzebna ZMIANA PARAMETRÓW");
}

TEST(RaportPrzebicia, BezMomentowIZbrojenia) {
  const Przebicie p = MiejscePrzebicieRaport(300, 0);
  OpisRaportuPrzebicia o = Opis();
  o.Zbrojenie = "Brak zbrojenia";
  o.SrednieZbrojenie = {0, 0};
  o.ZaMalo = {false, false};
  const auto r = RaportPrzebicia(p, o, Liczby());
  EXPECT_TRUE(Zawiera(r, " Brak zbrojenia w kierunku X"));
  EXPECT_TRUE(Zawiera(r, " Brak zbrojenia w kierunku Y"));
  for (const auto& w : r) EXPECT_EQ(w.find("Moment M"), std::string::npos) << w;
  EXPECT_EQ(r.back(), " TauMax= 0,62 MPa < K2*fctd= 0,87 MPa");  // 297,525/0,48 = 619,8 kPa
}

TEST(RaportPrzebicia, ObwiedniaTabelaWierszy) {
  Przebicie p;
  p.Dane = MiejscePrzebicieRaport(300, 0).Dane;
  p.Obwiednia = true;
  p.Dane.Alfa = 0;
  p.Sily[0] = {300, 0, 0};
  p.Sily[3] = {600, 0, 0};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  OpisRaportuPrzebicia o = Opis();
  o.Sumowanie = true;
  const auto r = RaportPrzebicia(p, o, Liczby());
  EXPECT_EQ(r[2], "Dla obwiedni (Sumowanie)");
  EXPECT_EQ(r[3], "Nr                Rz[kN]      Mx[kNm]     My[kNm]");
  EXPECT_EQ(r[4], "1.   Max wg Rz    297,52      0,0         0,0         ");
  EXPECT_EQ(r[7], "4.   Min wg Mx    597,52      0,0         0,0         ");
  // Row 4 gives τ = 597,525/0,48 kPa at every point.
  EXPECT_TRUE(Zawiera(r, "Naprężenia tnące dla obciążeń nr: 4"));
}

TEST(RaportPrzebicia, SilaSkupionaNaFundamencie) {
  // q1 = −100 kPa under Ad = 0,64 m²: the reaction takes 64 kN off 500.
  Przebicie p;
  p.Rodzaj = RodzajPrzebicia::SilySFund;
  p.Dane = MiejscePrzebicieRaport(500, 0).Dane;
  p.Dane.q1 = -100;
  p.Sily[0] = {500, 0, 0};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  OpisRaportuPrzebicia o = Opis();
  o.Schematy = {{"2.Wiatr", 2, 1.5}, {"3.Śnieg", 3, 0.9}};
  const auto r = RaportPrzebicia(p, o, Liczby());
  EXPECT_EQ(r[0], "Dla wariantów: (2*1,5 + 3*0,9)");
  EXPECT_EQ(r[1], "   Siła pionowa= 500 kN");
  EXPECT_EQ(r[2], "   Przyłożona w punkcie X= 2;  Y= 3 m");
  EXPECT_EQ(r[3], "   Siła przyjęta do obliczeń= 436 kN");
  EXPECT_EQ(r[4], " Uwzględniono spadek sily wywołany odporem= 64 kN");
  o.Schematy.resize(1);
  const auto r1 = RaportPrzebicia(p, o, Liczby());
  EXPECT_EQ(r1[0], "Dla wariantu nr: 2.Wiatr");
  EXPECT_EQ(r1[1], "Mnożnik obciążenia: 1,5");
}

TEST(RaportPrzebicia, SilaTestowa) {
  Przebicie p;
  p.Rodzaj = RodzajPrzebicia::SilaTest;
  p.Dane = MiejscePrzebicieRaport(500, 0).Dane;
  p.Sily[0] = {500, 0, 0};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  OpisRaportuPrzebicia o = Opis();
  o.Opis = "Obciążenie testowe";
  o.SilaZ = "500 kN";
  o.MomentX = "0 kNm";
  o.MomentY = "0 kNm";
  o.SkrotMomentu = "Mom";
  const auto r = RaportPrzebicia(p, o, Liczby());
  const std::vector<std::string> poczatek = {
      "Opis: Obciążenie testowe", "Punkt obciążenia: X= 2,00 m;  Y= 3,00 m", "Siła Z= 500 kN", "Mom.MX= 0 kNm",
      "Mom.MY= 0 kNm", " Siła przyjęta do obliczeń= 497,52 kN",
      " Uwzględniono ciężaru betonu wewnątrz konturu kontrolnego= 2,48 kN"};
  ASSERT_GE(r.size(), poczatek.size());
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 7), poczatek);
}

}  // namespace
}  // namespace qd6::zelbet
