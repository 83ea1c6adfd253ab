// The reinforcement list of a plate: the header of its set, the layer
// blocks and the steel take-off worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class ListaZbrojeniaPlyty : public ZadanieZelbetowe {
 protected:
  // Whether some line of the list holds the text.
  bool Jest(const std::string& t) const {
    for (const std::string& l : Stan().BuforListy.Linie)
      if (l.find(t) != std::string::npos) return true;
    return false;
  }
  std::string Linie() const {
    std::string s;
    for (const std::string& l : Stan().BuforListy.Linie) s += l + "\n";
    return s;
  }
};

// 2 x 2 elements of 2 m (4 m² each), h = 0.2: A = 16 m², V = 3.2 m³.
// Every element needs 300 mm²/m of 12 mm bars at the bottom X; element 1
// has 400 mm²/m of crack-driven bars. With 7850 kg/m³ (0.00785 kg per
// mm²/m and m²):
//   required  4 · 4 · 300 · 0.00785 = 37.68 kg
//   provided  4 · 400 · 0.00785     = 12.56 kg, added 4 · 100 · 0.00785 = 3.14 kg
//   needed    4 · (3 · 300 + 400) · 0.00785 = 40.82 kg, 40.82 / 3.2 = 12.76 kg/m³
TEST_F(ListaZbrojeniaPlyty, NaglowekBlokiIZestawienieStali) {
  Zadanie(9, 2, 2, 2.0, 0.2, {Schemat("G", 1)}, {std::vector<Sily>(4)});
  TZbrojenieObszaru z = ZestawB25(0);
  z.Opis.Ustaw("Strop nad parterem");
  Zestawy({z});
  std::vector<TZbrojeniePlyty> r(4);
  for (auto& e : r) {
    e.Miejsce = 1;
    e.Pola[0] = 300;
    for (int k = 0; k < 4; ++k) e.Srednice[k] = 12, e.Otuliny[k] = 25;
  }
  r[0].Zadane[0] = 400;
  Zapisz("ZBP", r);
  Stan().ZelbetPlyt.ZbrojenieWPunktach = r;
  bool pokazano = false, tryb = false;
  Stan().ZelbetPlyt.Okno.PokazZestawienie = [&] {
    pokazano = true;
    tryb = Stan().ZelbetPlyt.TrybListyZelbetu;
  };
  ListaZbrojenia(Stan(), 0);
  EXPECT_TRUE(pokazano);
  // The summary mode holds while the summary is shown, and ends with it.
  EXPECT_TRUE(tryb);
  EXPECT_FALSE(Stan().ZelbetPlyt.TrybListyZelbetu);
  SCOPED_TRACE(Linie());
  EXPECT_TRUE(Jest(" Zbrojenie obliczono wg: PN-B-03264:2002 (algorytm: 6.3)"));
  EXPECT_TRUE(Jest("Strop nad parterem"));
  EXPECT_TRUE(Jest(" Obwiednia: przez sumowanie"));
  EXPECT_TRUE(Jest(" Klasa ekspozycji: XC3"));
  EXPECT_TRUE(Jest(" Gatunek betonu      : B25"));
  EXPECT_TRUE(Jest(" Zbrojenie DOLNE dla kierunku X"));
  EXPECT_TRUE(Jest(" Zbrojenie GÓRNE dla kierunku Y         Nie ma zbrojenia"));
  EXPECT_TRUE(Jest(" Klasa/Gatunek stali: A-IIIN/B500SP"));
  EXPECT_TRUE(Jest("Niezbędnej: 38kg"));
  EXPECT_TRUE(Jest("dodane: 3kg"));
  EXPECT_TRUE(Jest("Zbrojenie zadane: 41kg"));
  EXPECT_TRUE(Jest(" Całkowite pole powierzchni: 16 m2"));
  EXPECT_TRUE(Jest(" Pole zazbrojone: 16 m2 (100%)"));
  EXPECT_TRUE(Jest(" Pole zbrojenia zadanego   : 4 m2 (25%)"));
  EXPECT_TRUE(Jest(" Beton (Objętość/Masa): 3,2 m3 / 8 t"));
  EXPECT_TRUE(Jest(" Masa stali : 38kg/13kg/3kg    Niezbędne/Zadane/Dodane"));
  EXPECT_TRUE(Jest(" Masa potrzebnej stali : 41kg"));
  EXPECT_TRUE(Jest(" Masa stali w m^3 betonu : 13 kg/m^3"));
  // The table by diameter: 12 mm bars, 40.82 kg.
  EXPECT_TRUE(Jest(std::string(21, ' ') + "12" + std::string(16, ' ') + "41"));
  EXPECT_TRUE(Jest(" UWAGA - podane masy stali nie obejmują zakotwień prętów"));
}

TEST_F(ListaZbrojeniaPlyty, ParaSrednicDzielonaNaDwieLinie) {
  // An equivalent diameter 11.04 (10/12) lists two rows of half the mass:
  // 1 element of 4 m² · 500 · 0.00785 = 15.7 kg → 7.85 kg each.
  Zadanie(9, 1, 1, 2.0, 0.2, {Schemat("G", 1)}, {std::vector<Sily>(1)});
  Zestawy({ZestawB25(0)});
  std::vector<TZbrojeniePlyty> r(1);
  r[0].Miejsce = 1;
  r[0].Pola[2] = 500;
  r[0].Srednice[2] = 11.04f;
  Zapisz("ZBP", r);
  Stan().ZelbetPlyt.ZbrojenieWPunktach = r;
  ListaZbrojenia(Stan(), 1);
  EXPECT_TRUE(Jest(std::string(21, ' ') + "10" + std::string(17, ' ') + "8"));
  EXPECT_TRUE(Jest(std::string(21, ' ') + "12" + std::string(17, ' ') + "8"));
}

// The EN header's fctk,0,05 (EN 1992-1-1 table 3.1, 0,7·fctm): a C30/37
// set with the table's fctm 2,9 shows the table's rounded 2,0; a set stored
// with its own fctm 3,5 shows 0,7 · 3,5 = 2,45 (not the class's 2,0); a
// user concrete of fck 33 has fctm = 0,3 · 33^(2/3) = 3,0860 and shows
// 0,7 · 3,0860 = 2,16.
TEST_F(ListaZbrojeniaPlyty, FctkNaglowkaEN) {
  struct Przypadek {
    double fck, fctm;
    const char* fctk;
  };
  const Przypadek przypadki[] = {
      {30, 2.9, "   fctk:  2 MPa"},
      {30, 3.5, "   fctk:  2,45 MPa"},
      {33, 0.3 * std::pow(33.0, 2.0 / 3.0), "   fctk:  2,16 MPa"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.fctk);
    Zadanie(9, 1, 1, 2.0, 0.2, {Schemat("G", 1)}, {std::vector<Sily>(1)}, TRodzajMaterialu::BetonEN, 5, "Beton C30/37");
    Stan().NaglowekZadania.KodBetonu = 1;
    TZbrojenieObszaru z = ZestawB25(0);
    z.Beton = p.fck == 30 ? 5 : 15;
    z.WytrzKlasy = p.fck;
    z.Fck = p.fck;
    z.Fctm = p.fctm;
    Zestawy({z});
    std::vector<TZbrojeniePlyty> r(1);
    r[0].Miejsce = 1;
    r[0].Pola[0] = 300;
    Zapisz("ZBP", r);
    Stan().ZelbetPlyt.ZbrojenieWPunktach = r;
    Stan().BuforListy.Linie.clear();
    ListaZbrojenia(Stan(), 0);
    SCOPED_TRACE(Linie());
    EXPECT_TRUE(Jest(p.fctk));
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
