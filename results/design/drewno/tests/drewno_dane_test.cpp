// The timber design data of a task: the class of the design material, the
// member data made on the first opening, kmod, the documentation file and
// the deletion of everything.
#include <gtest/gtest.h>

#include <fstream>

#include "common/plik_tekstowy.h"
#include "drewno_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class DaneDrewna : public ZadanieDrewna {
 protected:
  // Two bars of the timber material 1, one of material 2.
  void Rama(const std::vector<TMaterial>& mat) {
    Zapisz("MAT", mat);
    Model(3, {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {8, 3, 0}},
          {{1, 2, 1, 1, 3.0f}, {2, 3, 1, 2, 4.0f}, {3, 4, 2, 1, 4.0f}}, {Schemat("G", 1)},
          {{TWynikPreta{}, TWynikPreta{}, TWynikPreta{}}});
  }
};

TEST(KlasyDrewna, NazwaMaterialuWyznaczaKlase) {
  struct P {
    const char* nazwa;
    bool klejone, en;
    int klasa;
  };
  // The indices of the class table: C24 the sixth solid class, GL30h the
  // sixth homogeneous EN glulam class (25 + 5), GL30 the second Polish
  // glulam class; the first hit of the search order decides.
  for (const P& p : {P{"Drewno C24 sosna", false, false, 6}, P{"Klejone GL30h", true, true, 30},
                     P{"Klejone GL30", true, false, 22}, P{"C14 albo C40", false, false, 1},
                     P{"D70 dąb", false, false, 20}, P{"Drewno bez klasy", false, false, 21},
                     P{"GL bez klasy", true, false, 25}, P{"GL bez klasy", true, true, 32}}) {
    EXPECT_EQ(KlasaDrewnaZNazwy(p.nazwa, p.klejone, p.en), p.klasa) << p.nazwa;
  }
  EXPECT_FALSE(ZnalezionoKlase("Drewno bez klasy", false, false));
  EXPECT_EQ(KlasaDrewna(32), nullptr);
  EXPECT_STREQ(KlasaDrewna(27)->Nazwa, "GL24h");
  EXPECT_DOUBLE_EQ(KlasaDrewna(27)->ft0k, 19.2);
}

TEST(KlasyDrewna, KmodIKdefZTablic) {
  EXPECT_DOUBLE_EQ(TablicaKmod(2, 4), 0.9);
  EXPECT_DOUBLE_EQ(TablicaKmod(2, 0), 0.5);
  EXPECT_DOUBLE_EQ(TablicaKmod(0, 2), 0.8);
  EXPECT_EQ(TablicaKmod(0, 5), 0);
  EXPECT_DOUBLE_EQ(TablicaKdef(false, 0, 1), 0.8);
  EXPECT_DOUBLE_EQ(TablicaKdef(false, 2, 2), 0.75);
  EXPECT_DOUBLE_EQ(TablicaKdef(true, 3, 0), 0.6);
  EXPECT_LT(TablicaKdef(false, 7, 0), 0);
}

TEST_F(DaneDrewna, PierwszeOtwarcieTworzyDaneZKlasaMaterialuIPrzekroju) {
  Rama({Material("Drewno C24", "PN-EN 338"), Material("Stal", "PN-EN")});
  // Section 1 a 10 x 20 cm rectangle, section 2 a square 12 x 12 cm.
  ZapiszOpis(1, Prostokat(10, 20));
  ZapiszOpis(2, Prostokat(12, 12));
  ASSERT_TRUE(UstawMaterialDrewna(Stan(), 1));
  ASSERT_TRUE(ZbudujDaneDrewna(Stan()));
  const auto& d = Stan().Drewno.DaneDrewna;
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].KlasaCzesci1, 6);
  EXPECT_EQ(d[0].MiejsceObciazenia, 1);
  EXPECT_EQ(d[0].UgiecieGraniczne, 200);
  EXPECT_DOUBLE_EQ(d[0].DlugoscKonstrukcyjna, 3.0);
  EXPECT_DOUBLE_EQ(d[0].WspolczynnikLdL, 1.0);
  EXPECT_DOUBLE_EQ(d[0].DlugoscZwichrzenia, -1.0);
  // The square gets no lateral-torsional buckling check.
  EXPECT_DOUBLE_EQ(d[1].DlugoscZwichrzenia, 0.0);
  // The bar of the other material keeps a zero record.
  EXPECT_EQ(d[2].KlasaCzesci1, 0);
  EXPECT_EQ(d[2].UgiecieGraniczne, 0);
  EXPECT_DOUBLE_EQ(Stan().Drewno.GammaMDrewna, 1.3);
}

TEST_F(DaneDrewna, KlejoneENMaGammaM125AIstniejacyDDRZostaje) {
  Rama({Material("Klejone GL30h", "PN-EN 14080", true)});
  ZapiszOpis(1, Prostokat(10, 20));
  TDaneDrewna stary{};
  stary.Oslabienie = 15;
  stary.UgiecieGraniczne = 300;
  stary.DlugoscKonstrukcyjna = 2.5;
  Zapisz("DDR", std::vector<TDaneDrewna>{stary, stary, stary});
  ASSERT_TRUE(UstawMaterialDrewna(Stan(), 1));
  ASSERT_TRUE(ZbudujDaneDrewna(Stan()));
  const auto& d = Stan().Drewno.DaneDrewna;
  EXPECT_DOUBLE_EQ(Stan().Drewno.GammaMDrewna, 1.25);
  EXPECT_EQ(d[0].KlasaCzesci1, 30);
  // The stored records keep their data; only the classes are set again.
  EXPECT_EQ(d[0].Oslabienie, 15);
  EXPECT_EQ(d[0].UgiecieGraniczne, 300);
  EXPECT_DOUBLE_EQ(d[0].DlugoscKonstrukcyjna, 2.5);
}

TEST_F(DaneDrewna, PrzekrojZlozonyDajeKlasyCzesci) {
  Rama({Material("Drewno C24", "PN-EN 338")});
  Opis o = Prostokat(10, 20);
  o.ksztalt = 3;
  o.klasy = {8, 6, 8};
  ZapiszOpis(1, o);
  ZapiszOpis(2, Prostokat(10, 20));
  ASSERT_TRUE(UstawMaterialDrewna(Stan(), 1));
  ASSERT_TRUE(ZbudujDaneDrewna(Stan()));
  const auto& d = Stan().Drewno.DaneDrewna;
  EXPECT_EQ(d[0].KlasaCzesci1, 8);
  EXPECT_EQ(d[0].KlasaCzesci2, 6);
  EXPECT_EQ(d[0].KlasaCzesci3, 8);
  EXPECT_DOUBLE_EQ(d[0].DlugoscZwichrzenia, -1.0);
  EXPECT_EQ(d[1].KlasaCzesci1, 6);
  EXPECT_EQ(d[1].KlasaCzesci2, 0);
}

TEST_F(DaneDrewna, ZlyMaterialLubNormaOdmawiaBezZapisuPlikow) {
  Rama({Material("Drewno sosnowe", "PN-EN 338"), Material("Drewno C24", "PN-81/B-03150"),
        Material("Drewno Inne", "PN-81")});
  ZapiszOpis(1, Prostokat(10, 20));
  // A material naming no strength class is refused.
  ASSERT_TRUE(UstawMaterialDrewna(Stan(), 1));
  EXPECT_FALSE(ZbudujDaneDrewna(Stan()));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Nieznana klasa drewna materiału");
  EXPECT_TRUE(Stan().Drewno.DaneDrewna.empty());
  // A timber of the old code is refused by the design dispatch.
  EXPECT_FALSE(UstawMaterialDrewna(Stan(), 2));
  EXPECT_EQ(wiadomosci.back().tekst, "Nie wymiaruje dla tej normy");
  EXPECT_EQ(wiadomosci.back().linia2, "Zmień drewno na PN-EN");
  // A timber "Inne" is taken whatever its code, with its own strengths.
  EXPECT_TRUE(UstawMaterialDrewna(Stan(), 3));
  EXPECT_TRUE(Stan().Drewno.DrewnoInne);
  EXPECT_TRUE(ZbudujDaneDrewna(Stan()));
  EXPECT_FALSE(PlikZadania(Sciezka("DDR"), 40).Istnieje());
  // Walls and plates design only concrete.
  Stan().NaglowekZadania.TypModelu = 8;
  EXPECT_FALSE(UstawMaterialDrewna(Stan(), 1));
  EXPECT_EQ(wiadomosci.back().tekst, "Wymiaruje tylko beton");
}

TEST_F(DaneDrewna, PropozycjaKmodZNajdluzszejKlasyTrwania) {
  std::vector<TSchematObciazen> war = {Schemat("G", 1), Schemat("Q", 2), Schemat("W", 2)};
  war[1].KlasaTrwania = 2;
  war[2].KlasaTrwania = 4;
  UstawBajt(OgKlasaUzytkowania, 2);
  EXPECT_DOUBLE_EQ(PropozycjaKmod(Stan(), war), 0.9);
  war.resize(1);
  EXPECT_DOUBLE_EQ(PropozycjaKmod(Stan(), war), 0.5);
  EXPECT_DOUBLE_EQ(PropozycjaKmod(Stan(), {}), 0.5);
}

TEST_F(DaneDrewna, KlasyTrwaniaSprzeczneZAtrybutem) {
  struct P {
    std::uint8_t atrybut, klasa;
    bool blad;
  };
  for (const P& p : {P{1, 0, false}, P{1, 1, true}, P{10, 2, true}, P{2, 0, true}, P{3, 0, true}, P{2, 3, false},
                     P{0, 0, false}, P{0, 3, false}, P{2, 7, true}}) {
    TSchematObciazen s = Schemat("X", p.atrybut);
    s.KlasaTrwania = p.klasa;
    EXPECT_EQ(KlasyTrwaniaZRekordow(Stan(), {s}), p.blad) << int(p.atrybut) << "/" << int(p.klasa);
  }
}

TEST_F(DaneDrewna, DokumentacjaTrzyAnalizyIPokazDrugiej) {
  for (const char* t : {"Belka A", "Słup B", "Rygiel C"})
    ASSERT_TRUE(DopiszAnalize(Sciezka("WDR"), {std::string("OBIEKT: ") + t, "  linia 1", "  linia 2"}));
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(Sciezka("WDR"), linie));
  const auto rowne = std::count_if(linie.begin(), linie.end(), [](const std::string& l) { return l[0] == '='; });
  EXPECT_EQ(rowne, 4);
  bool uszkodzony = true;
  EXPECT_EQ(LiczbaAnaliz(Sciezka("WDR"), uszkodzony), 3);
  EXPECT_FALSE(uszkodzony);
  EXPECT_EQ(PozycjeDokumentacji(Stan(), "WDR"), (std::vector<std::string>{"1.Belka A", "2.Słup B", "3.Rygiel C"}));
  ASSERT_TRUE(PokazDokumentacjeDrewna(Stan(), "&2.Słup B"));
  EXPECT_EQ(Stan().BuforListy.Linie, (std::vector<std::string>{"OBIEKT: Słup B", "  linia 1", "  linia 2"}));
  EXPECT_FALSE(PokazDokumentacjeDrewna(Stan(), "4.Nic"));
  // The file is written in code page 1250 with CR LF.
  std::ifstream f(Sciezka("WDR"), std::ios::binary);
  std::string tresc((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(tresc.find("S\xb3up B\r\n"), std::string::npos);
  // An empty line marks the file as damaged.
  linie.insert(linie.begin() + 2, "");
  ASSERT_TRUE(ZapiszPlikTekstowy(Sciezka("WDR"), linie));
  LiczbaAnaliz(Sciezka("WDR"), uszkodzony);
  EXPECT_TRUE(uszkodzony);
}

TEST_F(DaneDrewna, UsuniecieDanychPoPytaniu) {
  Rama({Material("Drewno C24", "PN-EN 338")});
  ZapiszOpis(1, Prostokat(10, 20));
  std::vector<TSchematObciazen> war = {Schemat("G", 1), Schemat("Q", 2)};
  war[1].KlasaTrwania = 2;
  war[1].Psi.Ustaw("0,5");
  war[1].WymiarowanieDrewna = 1;
  Zapisz("WAR", war);
  Zalozenia(0.8, 1);
  ASSERT_TRUE(ZapiszDaneDrewna(Stan()));
  ASSERT_TRUE(ZapiszWytrzymalosciDrewna(Stan(), 8, 16, 14, 1.7));
  ASSERT_TRUE(DopiszAnalize(Sciezka("WDR"), {"OBIEKT: x"}));
  UstawWariantDrewnaNaglowka(Stan().NaglowekZadania, 2);
  UstawBajt(OgMnoznikWariantu, 150);
  // "Nie" keeps everything.
  odpowiedzTak = false;
  EXPECT_FALSE(UsunDaneDrewna(Stan()));
  EXPECT_TRUE(PlikZadania(Sciezka("DDR"), 40).Istnieje());
  odpowiedzTak = true;
  EXPECT_TRUE(UsunDaneDrewna(Stan()));
  EXPECT_EQ(wiadomosci.back().tekst, "Usunąć wszystkie dane");
  for (const char* ext : {"DDR", "DIN", "WDR"}) EXPECT_FALSE(PlikZadania(Sciezka(ext), 1).Istnieje()) << ext;
  const auto w = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1].KlasaTrwania, 0);
  EXPECT_EQ(w[1].WymiarowanieDrewna, 0);
  EXPECT_EQ(w[1].Psi.Tekst(), "");
  const auto ogl = Czytaj<TNaglowekZadania>("OGL");
  ASSERT_EQ(ogl.size(), 1u);
  EXPECT_EQ(WariantDrewnaNaglowka(ogl[0]), 0);
  EXPECT_EQ(BajtNaglowka(ogl[0], OgMnoznikWariantu), 0);
  EXPECT_EQ(BajtNaglowka(ogl[0], OgKlasaUzytkowania), 0);
  EXPECT_TRUE(Stan().Drewno.DaneDrewna.empty());
}

}  // namespace
}  // namespace qd6::wyniki::testy
