// The .JMP file of a punching place, against values worked by hand.
#include "results/design/zelbet/przebicie_jmp.h"
#include "results/design/zelbet/tests/przebicie_miejsce.h"

#include <gtest/gtest.h>

namespace qd6::zelbet {
namespace {

// The reference place; the record file's layers: bottom 40 mm covers with
// φ20, top 30 mm with φ12; the bottom layer in use.
Przebicie Miejsce(double Rz, double My) {
  Przebicie p = test::MiejsceWzorcowe(Rz, 0, My);
  EXPECT_TRUE(PrzeliczMiejsce(p));
  return p;
}

DaneJMP Dane() {
  DaneJMP j;
  j.Tytul = "Hala";
  j.Projektant = "Jan Nowak";
  j.NumerProjektu = "P-7";
  j.Opis = "S1";
  j.Data = "2026-12-21";
  j.Otuliny = {40, 40, 30, 30};
  j.Srednice = {20, 20, 12, 12};
  j.Warstwa = 1;
  j.AsX = 1047.2;
  j.AsY = 300;
  return j;
}

TEST(PlikJMP, SlupWPlycie) {
  // Nutzhoehe = (50 − (40 + 20 + 40 + 20)/10)/2 = 19 cm; covers 4 and 3 cm;
  // Bewehrungsgrad = (1047,2/200 + 300/200)/20 = 0,3368; Rz = 500 − 2,475,
  // Ausmitte = 100·10/497,525 = 2,01 cm.
  const std::vector<std::string> oczekiwane = {
      "[Projektdaten]", "Bauvorhaben=Hala", "FirmaZeilen=0", "Bearbeiter=Jan Nowak", "Datum=2026-12-21",
      "ProjektNr=P-7", "Position=S1", "[Betonplatte]", "Plattentyp=1", "Dicke=25", "Nutzhoehe=19",
      "BetondeckungOben=4", "BetondeckungUnten=3", "Bewehrungsgrad=0,34", "Betonguete=14", "[Aussparungen]",
      "AnzAussparungen=0", "[Stuetze]", "TypStuetze=0", "Breite=40", "Dicke=40", "Randb=0", "Randd=0",
      "Durchmesser=40", "[Belastung]", "dDurchstanzlast=0", "ddynLastanteil=0", "Durchstanzlast=497,5",
      "Bodenpressung=0", "dynLasanteil=0", "Lasterhoehung=0", "Ausmitte=2,01"};
  EXPECT_EQ(WierszeJMP(Miejsce(500, 10), Dane()), oczekiwane);
}

TEST(PlikJMP, WarstwaGornaOkraglySlupIZeroweObciazenie) {
  Przebicie p = Miejsce(0, 0);
  p.Dane.Okragly = true;
  p.Dane.Bx = 0.45;
  p.Rodzaj = RodzajPrzebicia::SilySPlyta;
  for (auto& s : p.Dane.Sily) s = {};
  DaneJMP j = Dane();
  j.Warstwa = 3;
  j.Separator = '.';
  const auto w = WierszeJMP(p, j);
  EXPECT_EQ(w[8], "Plattentyp=0");
  EXPECT_EQ(w[10], "Nutzhoehe=20.8");  // (50 − (30 + 12 + 30 + 12)/10)/2 = 41,6/2
  EXPECT_EQ(w[11], "BetondeckungOben=3");
  EXPECT_EQ(w[12], "BetondeckungUnten=4");
  EXPECT_EQ(w[18], "TypStuetze=4");
  EXPECT_EQ(w[19], "Breite=45");
  EXPECT_EQ(w[23], "Durchmesser=45");
  EXPECT_EQ(w[27], "Durchstanzlast=0");
  EXPECT_EQ(w[31], "Ausmitte=0");
}

TEST(PlikJMP, KodBetonuITytulDo92Znakow) {
  EXPECT_EQ(KodBetonuJMP(20), 12);
  EXPECT_EQ(KodBetonuJMP(37.2), 16);
  EXPECT_EQ(KodBetonuJMP(60), 20);
  EXPECT_EQ(KodBetonuJMP(15), 0);  // B15
  DaneJMP j = Dane();
  j.Tytul.clear();
  for (int i = 0; i < 100; ++i) j.Tytul += "ą";
  const std::string w = WierszeJMP(Miejsce(500, 0), j)[1];
  std::string oczekiwany = "Bauvorhaben=";
  for (int i = 0; i < 80; ++i) oczekiwany += "ą";
  EXPECT_EQ(w, oczekiwany);
}

}  // namespace
}  // namespace qd6::zelbet
