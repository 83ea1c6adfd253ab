// Thickness groups and sections through the editor's state: the texts of
// thickness records, dropping unused groups and sections with their files
// read back, the record built from a section description, and the section
// program's command line.
#include <fstream>

#include "editor/model.h"
#include "editor/przekroje/grubosci.h"
#include "editor/przekroje/przekroje.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Grubosci : public TestEdytora {};

TEST_F(Grubosci, RecordTextsByForm) {
  struct Przypadek {
    std::uint8_t rodzajPlyty;
    TGrubosc g;
    const char* opis;
  };
  auto g = [](double h, double t, double y, double c, double w32) {
    TGrubosc r{};
    r.h = h;
    r.T = t;
    r.Y = y;
    r.C = c;
    r.Wartosc32 = w32;
    return r;
  };
  const Przypadek przypadki[] = {
      {0, g(0.2, 0, 0, 0, 0), "0,2"},
      {3, g(0.3, 0.25, 0, 0.3, 0), "P:0,3/T:0,25/C:0,3"},
      {1, g(0, 0.25, 0.25, 0.25, 1), "0,25"},
      {1, g(0, 0.3, 0.2, 0.25, 0.5), "X:0,3/Y:0,2/C:0,25"},
      {2, g(0.2, 0, 0, 0, 0.06), "0,2/p:0,06"},
  };
  for (const Przypadek& p : przypadki) {
    E().Naglowek().RodzajPlyty = p.rodzajPlyty;
    EXPECT_EQ(OpisGrubosci(E(), p.g), p.opis);
  }
}

// Groups 1, 2, 3 of which 2 is used by no element: 3 becomes 2 in the
// elements (own and second element, a removed element counting as a user),
// in the plate beams (a beam of the dropped group gets 0) and in .GRW.
TEST_F(Grubosci, UnusedGroupIsDroppedAndEverythingRenumbered) {
  Edytor& e = E();
  e.Naglowek().RodzajPlyty = 1;
  std::vector<TGrubosc> g(3);
  std::vector<TGruboscZebrowana> z(3);
  for (int i = 0; i < 3; ++i) {
    g[i].T = g[i].Y = g[i].C = 0.1 * (i + 1);
    z[i].Grupa = i + 1;
    z[i].KatZeber = 10 * (i + 1);
  }
  ASSERT_EQ(e.Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(e.Pliki().GRW.ZapiszWszystkie(z), StanPliku::Ok);
  std::vector<TBelkaWPlycie> belki(2);
  belki[0].Grubosc = 3;
  belki[1].Grubosc = 2;
  ASSERT_EQ(e.Pliki().BLP.ZapiszWszystkie(belki), StanPliku::Ok);
  e.ElementyPlaskie.assign(3, TElementPlaski{});
  e.ElementyPlaskie[0].Wezly[0] = 1;
  e.ElementyPlaskie[0].Grubosc = 1;
  e.ElementyPlaskie[0].Grubosc2 = 3;
  e.ElementyPlaskie[1].Wezly[0] = 2;
  e.ElementyPlaskie[1].Grubosc = 3;
  e.ElementyPlaskie[2].Wezly[0] = -3;  // removed, still a user of group 1
  e.ElementyPlaskie[2].Grubosc = 1;

  PrzenumerujGrubosci(e);

  EXPECT_EQ(e.LiczbaGrubosci, 2);
  std::vector<TGrubosc> g2;
  ASSERT_EQ(e.Pliki().GRU.CzytajWszystkie(g2), StanPliku::Ok);
  ASSERT_EQ(g2.size(), 2u);
  EXPECT_DOUBLE_EQ(g2[0].T, 0.1);
  EXPECT_DOUBLE_EQ(g2[1].T, 0.3);
  std::vector<TGruboscZebrowana> z2;
  ASSERT_EQ(e.Pliki().GRW.CzytajWszystkie(z2), StanPliku::Ok);
  ASSERT_EQ(z2.size(), 2u);
  EXPECT_EQ(z2[1].Grupa, 2);
  EXPECT_DOUBLE_EQ(z2[1].KatZeber, 30);
  EXPECT_EQ(e.ElementyPlaskie[0].Grubosc, 1);
  EXPECT_EQ(e.ElementyPlaskie[0].Grubosc2, 2);
  EXPECT_EQ(e.ElementyPlaskie[1].Grubosc, 2);
  EXPECT_EQ(e.ElementyPlaskie[2].Grubosc, 1);
  std::vector<TBelkaWPlycie> b2;
  ASSERT_EQ(e.Pliki().BLP.CzytajWszystkie(b2), StanPliku::Ok);
  EXPECT_EQ(b2[0].Grubosc, 2);
  EXPECT_EQ(b2[1].Grubosc, 0);
}

// The current record is found by its h and T exactly, else appended.
TEST_F(Grubosci, FindOrAppendMatchesHAndTExactly) {
  Edytor& e = E();
  std::vector<TGrubosc> g(2);
  g[0].h = 0.2;
  g[1].h = 0.3;
  g[1].T = 0.25;
  ASSERT_EQ(e.Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  struct {
    double h, t;
    std::int32_t numer;
  } const przypadki[] = {{0.3, 0.25, 2}, {0.2, 0, 1}, {0.3, 0, 3}, {0.2000001, 0, 4}};
  for (const auto& p : przypadki) {
    e.Przekroje.AktualnaGrubosc = {};
    e.Przekroje.AktualnaGrubosc.h = p.h;
    e.Przekroje.AktualnaGrubosc.T = p.t;
    ASSERT_TRUE(ZnajdzLubDopiszGrubosc(e));
    EXPECT_EQ(e.Przekroje.NumerGrubosci, p.numer) << p.h << " " << p.t;
  }
  EXPECT_EQ(e.Pliki().GRU.LiczbaRekordow(), 4);
}

// An orthotropic group is found by its X, Y and C; a new one is appended
// with its .GRW record at the group's position, the groups before it that
// had none getting records of half their thicknesses.
TEST_F(Grubosci, OrthotropicGroupAndItsSecondRecord) {
  Edytor& e = E();
  e.Naglowek().RodzajPlyty = 1;
  std::vector<TGrubosc> g(1);
  g[0].T = g[0].Y = g[0].C = 0.2;
  ASSERT_EQ(e.Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
  TGrubosc& a = e.Przekroje.AktualnaGrubosc;
  a = {};
  a.T = 0.3;
  a.Y = 0.2;
  a.C = 0.25;
  a.Wartosc32 = 0.5;
  e.Przekroje.AktualnaGruboscZebrowana = {};
  e.Przekroje.AktualnaGruboscZebrowana.Opis.Ustaw("Żebra");
  e.Przekroje.AktualnaGruboscZebrowana.KatZeber = 30;
  ASSERT_TRUE(ZapiszGruboscOrtotropowa(e));
  EXPECT_EQ(e.Przekroje.NumerGrubosci, 2);
  std::vector<TGruboscZebrowana> z;
  ASSERT_EQ(e.Pliki().GRW.CzytajWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Grupa, 1);
  EXPECT_DOUBLE_EQ(z[0].WloknaX[0], 0.1);
  EXPECT_DOUBLE_EQ(z[0].WloknaY[1], 0.1);
  EXPECT_EQ(z[1].Grupa, 2);
  EXPECT_EQ(z[1].Opis.Tekst(), "Żebra");
  EXPECT_EQ(GruboscZebrowanaGrupy(e, 2).KatZeber, 30);
  // The same X, Y and C again: the same group, nothing appended.
  ASSERT_TRUE(ZapiszGruboscOrtotropowa(e));
  EXPECT_EQ(e.Przekroje.NumerGrubosci, 2);
  EXPECT_EQ(e.Pliki().GRU.LiczbaRekordow(), 2);
  EXPECT_EQ(e.Pliki().GRW.LiczbaRekordow(), 2);
}

class Przekroje : public TestEdytora {
 protected:
  void Pret(std::uint8_t przekroj, std::uint8_t drugi = 0) {
    TPret p{};
    p.Wezel1 = 1;
    p.Wezel2 = 2;
    p.Przekroj = przekroj;
    p.Przekroj2 = drugi;
    E().ElementyPretowe.push_back(p);
  }
  void Opis(int n, char znak) {
    std::ofstream(Sciezka(NazwaPlikuNumerowana("Test", n)), std::ios::binary) << std::string(1792, znak);
  }
  std::string TrescOpisu(int n) const {
    std::ifstream f(Sciezka(NazwaPlikuNumerowana("Test", n)), std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(f), {}};
    return s.empty() ? "" : s.substr(0, 1);
  }
};

// Five sections of which no bar uses 2 and 4: 3 becomes 2 and 5 becomes 3,
// with their description files; the files of 2 and 4 are gone before
// their names are used again.
TEST_F(Przekroje, UnusedSectionsDroppedAndDescriptionFilesRenamed) {
  Edytor& e = E();
  std::vector<TPrzekroj> p(5);
  for (int i = 0; i < 5; ++i) {
    p[i].Nazwa.Ustaw("P" + std::to_string(i + 1));
    p[i].MaZarys = 1;
    Opis(i + 1, static_cast<char>('a' + i));
  }
  ASSERT_EQ(e.Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  Pret(1);
  Pret(3, 5);
  Pret(5);

  UsunZbednePrzekroje(e);

  std::vector<TPrzekroj> r;
  ASSERT_EQ(e.Pliki().PRZ.CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1].Nazwa.Tekst(), "P3");
  EXPECT_EQ(r[2].Nazwa.Tekst(), "P5");
  EXPECT_EQ(e.LiczbaPrzekrojow, 3);
  EXPECT_EQ(e.ElementyPretowe[1].Przekroj, 2);
  EXPECT_EQ(e.ElementyPretowe[1].Przekroj2, 3);
  EXPECT_EQ(e.ElementyPretowe[2].Przekroj, 3);
  EXPECT_EQ(TrescOpisu(1), "a");
  EXPECT_EQ(TrescOpisu(2), "c");
  EXPECT_EQ(TrescOpisu(3), "e");
  EXPECT_FALSE(fs::exists(Sciezka("Test.004")));
  EXPECT_FALSE(fs::exists(Sciezka("Test.005")));

  // No bar uses any section: .PRZ goes.
  for (TPret& b : e.ElementyPretowe) b.Przekroj = b.Przekroj2 = 0;
  UsunZbednePrzekroje(e);
  EXPECT_FALSE(Istnieje("PRZ"));
  EXPECT_EQ(e.LiczbaPrzekrojow, 0);
}

// The record of a description: the Part's table of offsets, the extreme
// values chosen by their comparisons, the perimeter from mm to cm, and of a
// 13-point outline the first 8 points with the count 13.
TEST_F(Przekroje, RecordOfADescription) {
  TRekordPrzekrojuPlik d{};
  TParametryPrzekroju& P = d.Parametry;
  P.Opis.Ustaw("Skrzynka");
  P.A = 10;
  P.Avx = 11;
  P.Avy = 12;
  P.Jx = 13;
  P.Jy = 14;
  P.Jt = 15;
  P.Wt = 16;
  P.Wcx = 5;   // 1480
  P.Wtx = 4;   // 1488
  P.Wcy = 3;   // 1496
  P.Wty = 6;   // 1504
  P.ObwodZewn = 1234;
  P.Masa = 42;
  d.LiczbaPunktow = 13;
  for (int i = 0; i < 13; ++i) d.Zarys[i] = {double(i), double(-i)};
  d.UstawRodzajPrzekroju(StronaPrzekroju::Drewniane);
  d.KodyRodzaju[1] = 3;
  d.KodyRodzaju[2] = 1;

  const TPrzekroj p = RekordZOpisu(d);
  EXPECT_EQ(p.Nazwa.Tekst(), "Skrzynka");
  EXPECT_EQ(p.MaZarys, 1);
  EXPECT_EQ(p.Drewniany, 1);
  EXPECT_EQ(p.Zmienny, 0);
  EXPECT_EQ(p.A, 10);
  EXPECT_EQ(p.Ay, 12);
  EXPECT_EQ(p.Az, 11);
  EXPECT_EQ(p.Jx, 15);
  EXPECT_EQ(p.Jy, 14);
  EXPECT_EQ(p.Jz, 13);
  EXPECT_EQ(p.Ws, 16);
  EXPECT_EQ(p.Skrajna1, 6);  // 1480 ≥ 1488: the value at 1504
  EXPECT_EQ(p.Skrajna2, 5);  // 1496 < 1504: the value at 1480
  EXPECT_DOUBLE_EQ(p.Obwod, 123.4);
  EXPECT_EQ(p.WartoscOpisu, 42);
  EXPECT_EQ(p.LiczbaPunktow, 13);
  EXPECT_EQ(p.Punkty[7][0], 7);
  EXPECT_EQ(p.Punkty[7][1], -7);
}

// Parametric sections: four extreme-fibre points in mm in frames; a truss
// keeps the area, the perimeter and unit moments without points.
TEST_F(Przekroje, ParametricRecordByModelType) {
  WartosciPrzekroju w;
  w.A = 1500;
  w.Jx = 2;
  w.Jy = 312500;
  w.Jz = 112500;
  w.Obwod = 160;
  w.YPlus = 25;
  w.YMinus = 20;
  w.ZPlus = 15;
  w.ZMinus = 12;
  E().Naglowek().TypModelu = TypModeluZadania::RamaPlaska;
  TPrzekroj p = PrzekrojParametryczny(E(), w);
  EXPECT_EQ(p.Nazwa.Tekst(), "Opis użytkownika");
  EXPECT_EQ(p.MaZarys, 0);
  ASSERT_EQ(p.LiczbaPunktow, 4);
  const double punkty[4][2] = {{0, 250}, {0, -200}, {150, 0}, {-120, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.Punkty[i][0], punkty[i][0]) << i;
    EXPECT_EQ(p.Punkty[i][1], punkty[i][1]) << i;
  }
  E().Naglowek().TypModelu = TypModeluZadania::KrataPlaska;
  p = PrzekrojParametryczny(E(), w);
  EXPECT_EQ(p.LiczbaPunktow, 0);
  EXPECT_EQ(p.A, 1500);
  EXPECT_EQ(p.Obwod, 160);
  EXPECT_EQ(p.Jx, 1);
  EXPECT_EQ(p.Jy, 1);
  EXPECT_EQ(p.Jz, 1);
}

// The section program's argument: the description file followed directly
// by the context word of the chosen material, "EN" for a PN-EN code.
TEST_F(Przekroje, SectionProgramArgumentByMaterialAndModel) {
  Edytor& e = E();
  e.NumerPrzekroju = 2;
  e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
  EXPECT_EQ(ArgumentSekvio(e, 1), "Test.002 Stal");  // no materials: steel
  std::vector<TMaterial> m(2);
  m[0].Rodzaj = MaterialDrewniany;
  m[0].Norma.Ustaw("PN-EN 338");
  m[1].Rodzaj = static_cast<TRodzajMaterialu>(2);  // a kind no dialog writes
  ASSERT_EQ(e.Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  EXPECT_EQ(ArgumentSekvio(e, 1), "Test.002 DrewnoEN");
  EXPECT_EQ(ArgumentSekvio(e, 2), "Test.002 Beton");
  e.Naglowek().TypModelu = TypModeluZadania::Powloka;
  e.Naglowek().LiczbaPlaskich = 4;
  EXPECT_EQ(ArgumentSekvio(e, 1), "Test.002 ObiektEN");
}

}  // namespace
}  // namespace qd6::edytor::test
