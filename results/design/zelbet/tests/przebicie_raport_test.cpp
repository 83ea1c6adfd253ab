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

namespace qd6::zelbet {
namespace {

// The EN check of a force on a footing slab (the slab of the EN case under
// 850 kN, the subgrade pressing up with 400 kPa): the perimeters from d to
// 2d of 6.4.4(2) by hand, a = 1,4·d = 0,2338 m, u = 1,6 + 2π·0,2338 =
// 3,069 m, plan area 0,16 + 1,6·0,2338 + π·0,2338² = 0,706 m², VEd,red =
// 850 − 400·0,705807 = 567,68 kN, vEd = 567,677/(3,069009·0,167)/1000 =
// 1,108 MPa, vRd = 0,744804·0,334/0,2338 = 1,064 MPa, 1,041: the report
// names the clause and its verdict is that of this perimeter.
TEST(RaportPrzebicia, WedlugENFundamentObwodyOdDDo2d) {
  Przebicie p;
  p.EN = true;
  p.Rodzaj = RodzajPrzebicia::SilySFund;
  DanePrzebicia& d = p.Dane;
  d.Bx = d.By = 0.4;
  d.h = 0.2;
  d.cX = 25;
  d.cY = 33;
  d.FiX = d.FiY = 8;
  d.AsX = d.AsY = 1352.3;
  d.Fck = 30;
  d.Wariant = 1;
  d.q1 = -400;
  p.Sily[0] = {850, 0, 0};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  const auto r = RaportPrzebicia(p, Opis(), Liczby());
  for (const char* t : {" Fundament: obwody kontrolne w odległości a od d do 2d  (6.4.4(2))",
                        " Decyduje a= 0,234 m;  u= 3,069 m;  pole wewnątrz= 0,706 m2",
                        " Siła zredukowana o odpór wewnątrz obwodu VEd,red= 567,68 kN",
                        " vEd= beta*VEd,red/(u*d)= 1,108 MPa  (6.51, beta= 1,000)",
                        " vRd= vRd,c*2d/a= 1,064 MPa  (6.50)", " Wykorzystanie vEd/vRd= 1,041",
                        " vEd= 1,108 MPa > vRd= 1,064 MPa", "Potrzebne zbrojenie na przebicie  (6.4.5)"})
    EXPECT_TRUE(Zawiera(r, t)) << t << "\n" << ::testing::PrintToString(r);
}

// The check by EN 6.4 of the slab of the EN tests (0,20 m of C30/37, top
// φ8 under 25 and 33 mm, As = 1352,3 mm²/m both ways) at an inner
// 0,4 × 0,4 m column under 571,6 kN, with φ8 stirrups of fywd = 435 MPa;
// every value worked by hand in przebicie_en_test.cpp: d = 0,167 m,
// u1 = 3,698584 m, u0 = 1,6 m, the concrete inside u1 5,746746 kN over
// 1,044863 m², VEd,red = 565,853 kN, vEd = 0,916119 MPa, k = 2,
// ρly = 1352,3/171000 = 0,7908 %, ρlz = 1352,3/163000 = 0,8296 %,
// ρl = 0,8100 %, CRd,c = 0,128571, vmin = 0,542218, vRd,c = 0,744804,
// ν = 0,528, fcd = 21,4286, vEd,0 = 2,139222, vRd,max = 5,657143,
// vEd/vRd,c = 1,230014; fywd,ef = 291,75 MPa, sr = 0,12525 m,
// Asw = 378,45 mm², 8 legs (402,12 mm²), vRd,cs = 0,938485 MPa,
// uout,ef = 4,549309 m, 0,469397 m off the face, 3 perimeters.
TEST(RaportPrzebicia, WedlugENKazdaWielkoscZPunktemNormy) {
  Przebicie p;
  p.EN = true;
  DanePrzebicia& d = p.Dane;
  d.Bx = d.By = 0.4;
  d.h = 0.2;
  d.cX = 25;
  d.cY = 33;
  d.FiX = d.FiY = 8;
  d.AsX = d.AsY = 1352.3;
  d.Fck = 30;
  d.Wariant = 1;
  d.fyd = 435;
  d.FiStrzemion = 8;
  p.Sily[0] = {571.6, 0, 0};
  ASSERT_TRUE(PrzeliczMiejsce(p));
  OpisRaportuPrzebicia o = Opis();
  o.KlasaBetonu = "C30/37";
  const auto r = RaportPrzebicia(p, o, Liczby());
  EXPECT_TRUE(Zawiera(r, "Beton: C30/37  (fck= 30,00 MPa)"));
  EXPECT_TRUE(Zawiera(r, " Uwzględniono ciężaru betonu wewnątrz konturu kontrolnego= 5,75 kN"));
  const std::vector<std::string> oczekiwane = {
      "Przebicie wg PN-EN 1992-1-1 p. 6.4",
      " Słup wewnętrzny  (6.4.2, rys. 6.13)",
      " Wysokość użyteczna d= (dy+dz)/2= 0,167 m  (6.32)",
      " Podstawowy obwód kontrolny u1= 3,699 m  (6.4.2, w odległości 2d)",
      " Obwód słupa u0= 1,600 m  (6.4.5(3))",
      " Współczynnik beta= 1,000  (6.4.3, (6.39), (6.41))",
      " Siła VEd= 571,6 kN",
      " Ciężar betonu wewnątrz obwodu u1= 5,75 kN  (pole 1,045 m2)",
      " Siła zredukowana VEd,red= 565,85 kN",
      " vEd= beta*VEd,red/(u1*d)= 0,916 MPa  (6.38)",
      " k= 1+sqrt(200/d)= 2,000 <= 2,0  (6.47)",
      " rhoLy= 0,791 %;  rhoLz= 0,830 %;  rhol= 0,810 % <= 2 %  (6.4.4)",
      " CRd,c= 0,18/gammac= 0,1286 (gammac= 1,4);  k1= 0,1;  sigmacp= 0,00 MPa",
      " vmin= 0,035*k^1,5*fck^0,5= 0,542 MPa  (6.3N)",
      " vRd,c= 0,745 MPa  (6.47)",
      " nu= 0,6*(1-fck/250)= 0,528  (6.6N);  fcd= 21,43 MPa",
      " vEd,0= beta*VEd/(u0*d)= 2,139 MPa <= vRd,max= 0,5*nu*fcd= 5,657 MPa  (6.53)",
      " Wykorzystanie vEd/vRd,c= 1,230",
      " vEd= 0,916 MPa > vRd,c= 0,745 MPa",
      "Potrzebne zbrojenie na przebicie  (6.4.5)",
      " Materiał strzemion: RB500W",
      " Wytrzymałość obliczeniowa fywd= 435 MPa",
      " fywd,ef= 250+0,25*d= 291,8 MPa <= fywd  (6.52)",
      " Srednica strzemion: 8 mm",
      " Rozstaw obwodów sr= 0,75*d= 0,125 m  (9.4.3)",
      " Potrzebne zbrojenie obwodu Asw= 378 mm2  (6.52)",
      " Liczba ramion strzemion na obwodzie: 8  (Asw= 402 mm2)",
      " vRd,cs= 0,938 MPa >= vEd= 0,916 MPa  (6.52)",
      " uout,ef= beta*VEd,red/(vRd,c*d)= 4,549 m  (6.54)",
      " Odległość obwodu uout,ef od lica słupa: 0,469 m",
      " Liczba obwodów strzemion: 3  (pierwszy 0,5d od lica, ostatni do 1,5d wewnątrz uout,ef)",
  };
  const auto od = std::find(r.begin(), r.end(), oczekiwane.front());
  ASSERT_NE(od, r.end()) << ::testing::PrintToString(r);
  EXPECT_EQ(std::vector<std::string>(od, r.end()), oczekiwane);
  // Bad input names its field and designs nothing.
  p.Dane.AsX = 0;
  PrzeliczMiejsce(p);
  const auto z = RaportPrzebicia(p, o, Liczby());
  EXPECT_EQ(z.back(), "Niepoprawne dane: Stopień zbrojenia rhol");
  EXPECT_EQ(z[z.size() - 2], "Przebicie wg PN-EN 1992-1-1 p. 6.4");
}

}  // namespace
}  // namespace qd6::zelbet
