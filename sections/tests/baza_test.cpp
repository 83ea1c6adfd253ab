// The profile base written at build time, its lookup, and the catalogue
// generators that read it.
#include <cmath>
#include <cstdio>
#include <set>

#include "common/plik_zadania.h"
#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

class Baza : public StanSekcji {};

// Published catalogue values (area cm², moment of inertia about the strong or
// leg axis cm⁴) checked within 1 %.
TEST_F(Baza, WartosciKatalogowe) {
  struct Wzor {
    const char* rodzina;
    const char* nazwa;
    double A, I;
  } wzory[] = {
      {"IPE", "200", 28.5, 1943}, {"HEB", "300", 149.1, 25170}, {"CPN", "200", 32.2, 1910},
      {"KWR", "100x10", 19.2, 177}, {"HEA", "300", 112.5, 18260}, {"2TPN", "200", 33.4, 2140},
      {"TW", "100", 20.9, 179},
  };
  for (const auto& w : wzory) {
    TProfilBazy p{};
    bool brak = true;
    Parametry P{};
    CzytajProfilBazy(Sekvio(), w.rodzina, w.nazwa, p, brak, P);
    ASSERT_FALSE(brak) << w.rodzina << " " << w.nazwa;
    EXPECT_NEAR(P.A, w.A, 0.01 * w.A) << w.rodzina << " " << w.nazwa;
    // An angle's base holds principal moments at 45°: the leg-axis moment is their mean.
    double I = std::string(w.rodzina) == "KWR" ? (P.Jx + P.Jy) / 2 : P.Jx;
    EXPECT_NEAR(I, w.I, 0.01 * w.I) << w.rodzina << " " << w.nazwa;
  }
}

TEST_F(Baza, KatownikMaKatIDaneZrodla) {
  TProfilBazy p{};
  bool brak = true;
  Parametry P{};
  CzytajProfilBazy(Sekvio(), "KWR", "100x10", p, brak, P);
  ASSERT_FALSE(brak);
  EXPECT_NEAR(P.Alfa, M_PI / 4, 1e-6);       // degrees in the base, radians in the record
  EXPECT_NEAR(P.xS, 28.2, 0.3);              // published e = 2.82 cm
  EXPECT_DOUBLE_EQ(P.xS, P.yS);
  EXPECT_EQ(P.WymiaryProfilu[0], 100);
  EXPECT_EQ(P.WymiaryProfilu[2], 10);
  EXPECT_EQ(P.WymiaryProfilu[4], 12);        // root radius of the source table
}

TEST_F(Baza, BrakProfiluIBrakPliku) {
  TProfilBazy p{};
  bool brak = false;
  Parametry P{};
  P.A = 5;
  // Family right, size wrong: missing even when the family's last record matches.
  CzytajProfilBazy(Sekvio(), "IPE", "201", p, brak, P);
  EXPECT_TRUE(brak);
  EXPECT_EQ(P.A, 0);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "INFORMACJA");
  EXPECT_EQ(wiadomosci[0].linia1, "Nie ma opisu takiego przekroju");
  EXPECT_EQ(wiadomosci[0].linia2, "Spróbuj jeszcze raz");
  EXPECT_FALSE(zakonczono);

  Sekvio().PlikBazy = Folder() + "/PROFILE.DAT";
  CzytajProfilBazy(Sekvio(), "IPE", "200", p, brak, P);
  EXPECT_TRUE(brak);
  EXPECT_EQ(wiadomosci.back().linia1, "Niekompletna instalacja");
  EXPECT_TRUE(zakonczono);
}

TEST_F(Baza, RekordNaKoncuPlikuIZniszczonaKoncowka) {
  // A small base of two records written through the record layer, then a
  // partial record appended: the whole records are still found.
  std::string plik = Folder() + "/PROFILE.DAT";
  TProfilBazy a{}, b{};
  a.Rodzina.Ustaw("HEB");
  a.Nazwa.Ustaw("100");
  a.A = 26;
  b.Rodzina.Ustaw("HEB");
  b.Nazwa.Ustaw("120");
  b.A = 34;
  ASSERT_EQ(PlikZadania(plik, sizeof(TProfilBazy)).ZapiszWszystkie(std::vector<TProfilBazy>{a, b}), StanPliku::Ok);
  Sekvio().PlikBazy = plik;
  TProfilBazy p{};
  bool brak = true;
  Parametry P{};
  CzytajProfilBazy(Sekvio(), "HEB", "120", p, brak, P);
  EXPECT_FALSE(brak);
  EXPECT_EQ(P.A, 34);
  std::FILE* f = std::fopen(plik.c_str(), "ab");
  std::fputs("xyz", f);
  std::fclose(f);
  CzytajProfilBazy(Sekvio(), "HEB", "120", p, brak, P);
  EXPECT_FALSE(brak);
  EXPECT_EQ(P.A, 34);
}

// Every size name of a family is unique and every family code fits the record.
TEST_F(Baza, NazwyJednoznaczne) {
  std::vector<TProfilBazy> r;
  ASSERT_EQ(PlikZadania(Sekvio().PlikBazy, sizeof(TProfilBazy)).CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_GT(r.size(), 250u);
  std::set<std::string> klucze;
  for (const auto& p : r) {
    EXPECT_TRUE(klucze.insert(p.Rodzina.Tekst() + "|" + p.Nazwa.Tekst()).second) << p.Nazwa.Tekst();
    EXPECT_GT(p.A, 0);
    EXPECT_GT(p.Jx, 0);
  }
}

TEST_F(Baza, Ipe200ZDyspozytora) {
  const Parametry& P = Zbuduj(Wybor(0, 0, 1, {"200"}));
  EXPECT_EQ(Opis(P), "IPE200");
  EXPECT_NEAR(P.A, 28.5, 0.285);
  EXPECT_NEAR(P.Jx, 1943, 19.43);
  // Shear areas and the clear-web inertia from the dimensions.
  EXPECT_NEAR(P.Avx, 2 * 100 * 8.5 / 100, 1e-4);
  EXPECT_NEAR(P.Avy, 200 * 5.6 / 100, 1e-4);
  EXPECT_NEAR(P.Ivx, std::pow(200 - 17.0, 3) * 5.6 / 120000, 1e-3);
  // The base's torsion constant, with the root fillets: the catalogue's
  // 6.98 cm⁴, not the 5.15 of thin rectangles; Wt = Jt / tf.
  EXPECT_NEAR(P.Jt, 6.98, 0.07);
  EXPECT_NEAR(P.Wt, Sekvio().OstatniProfil.Jt / 0.85, 1e-4);
  // Elastic moduli from the outline: Wx = Jx / (h/2).
  EXPECT_NEAR(P.Wcx, P.Jx / 10, 1e-6);
  // Plastic modulus of the true outline (the fillets as arcs): the
  // catalogue's 220.6 cm³ within 0.5 %.
  EXPECT_NEAR(P.Wplx, 220.6, 1.1);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 23);
  EXPECT_EQ(Sekvio().LinieWymiarowe.size(), 4u);
  EXPECT_TRUE(Sekvio().FlagiWynikow[7]);
  EXPECT_NEAR(Element(Sekvio(), 0).GruboscMaks, 0.85, 1e-6);
}

TEST_F(Baza, KatownikRownoramienny100x10) {
  double b = 0, t = 0;
  TWyborPrzekroju w = Wybor(0, 2, 0, {"100", "10"});
  Sekvio().RodzajPrzekroju = StronaPrzekroju::Walcowane;
  Parametry P{};
  ZarysKatownikaRownoramiennego(Sekvio(), w, P, b, t);
  EXPECT_EQ(Opis(P), "L100x10");
  EXPECT_EQ(b, 100);
  EXPECT_EQ(t, 10);
  // Thin-wall torsion with each leg measured to the other leg's middle:
  // (10³·95 + 10³·95)/30000 = 6.33 cm⁴, Wt = Jt / 1 cm.
  EXPECT_NEAR(P.Jt, 6.3333, 1e-3);
  EXPECT_NEAR(P.Wt, 6.3333, 1e-3);
  EXPECT_DOUBLE_EQ(P.xT, 5);
  EXPECT_DOUBLE_EQ(P.yT, 5);
  // Outline symmetric in y = x; slot 7 lies on that line.
  const Rekord& e = Element(Sekvio(), 0);
  EXPECT_DOUBLE_EQ(e.Zarys[6].x, e.Zarys[6].y);
  EXPECT_DOUBLE_EQ(e.Zarys[7].x, e.Zarys[5].y);
}

TEST_F(Baza, PolowaDwuteownikaSzerokiejStopki) {
  // Half of HEB 300: a flange much wider than the half is high, so the moment
  // about the vertical axis is the larger one; Jx must still be the moment
  // about x and Jy half the profile's.
  Sekvio().RodzajPrzekroju = StronaPrzekroju::Walcowane;
  Parametry P{};
  ZarysPolowyDwuteownikaRownoleglego(Sekvio(), Wybor(0, 6, 4, {"300"}), P);
  EXPECT_EQ(Opis(P), "1/2HEB300");
  EXPECT_NEAR(P.A, 149.1 / 2, 0.75);
  EXPECT_NEAR(P.Jy, 8563.0 / 2, 43);
  // Sharp-cornered tee of the same plates: flange 300 x 19 on a stem 11 x 131.
  double Af = 300 * 19, As = 11 * 131, yc = (Af * 9.5 + As * (19 + 65.5)) / (Af + As);
  double Ix = 300 * std::pow(19, 3) / 12 + Af * (9.5 - yc) * (9.5 - yc) + 11 * std::pow(131, 3) / 12 +
              As * (84.5 - yc) * (84.5 - yc);
  EXPECT_NEAR(P.Jx, Ix / 1e4, 0.03 * Ix / 1e4);
  EXPECT_LT(P.Jx, P.Jy);
  EXPECT_EQ(P.Alfa, 0);
  EXPECT_DOUBLE_EQ(P.yT, 9.5);
  EXPECT_EQ(P.Jw, 0);
}

TEST_F(Baza, DwuteownikNormalnyPocienionySzukaZP) {
  Parametry P{};
  double b = 0;
  ZarysDwuteownikaNormalnego(Sekvio(), Wybor(0, 0, 0, {"200"}, 1), P, b);
  // The base has no thinned series: the lookup asks for "200p" and fails.
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].linia1, "Nie ma opisu takiego przekroju");
  EXPECT_EQ(P.A, 0);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 0);
  ZarysDwuteownikaNormalnego(Sekvio(), Wybor(0, 0, 0, {" 200"}), P, b);
  EXPECT_EQ(Opis(P), "I200");
  EXPECT_EQ(b, 90);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 31);
  EXPECT_NEAR(P.w1, 200 * 90 / 400.0, 1e-9);
  EXPECT_EQ(P.w2, -P.w1);
}

TEST_F(Baza, CeownikBezStabelaryzowanegoSrodkaScinania) {
  Sekvio().RodzajPrzekroju = StronaPrzekroju::Walcowane;
  Parametry P{};
  double b = 0;
  ZarysCeownikaNormalnego(Sekvio(), Wybor(0, 1, 0, {"200"}), P, b);
  EXPECT_EQ(Opis(P), "C200");
  EXPECT_LT(P.xT, 0);  // behind the web
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[2].Tekst(), "75");
  EXPECT_NEAR(P.xS, 20.1, 0.2);  // published e = 2.01 cm
}

}  // namespace
}  // namespace qd6::sekvio::testy

namespace qd6::sekvio::testy {
namespace {

// Every size of the base is built by its family's generator from the texts
// the size lists give (size, and thickness after the last "x" for angles and
// tubes), and the generator finds it.
TEST_F(Baza, KazdyRozmiarBazyBudujeSie) {
  struct Rodzina {
    const char* kod;
    int rodzaj, rodzina, wariant;
    bool grubosc;  // the name is size "x" thickness from two lists
  } rodziny[] = {{"IPE", 0, 0, 1, false}, {"HEAA", 0, 0, 2, false}, {"HEA", 0, 0, 3, false}, {"HEB", 0, 0, 4, false},
                 {"HEM", 0, 0, 5, false}, {"2TPN", 0, 0, 0, false}, {"CPN", 0, 1, 0, false},
                 {"KWR", 0, 2, 0, true},  {"KWN", 0, 3, 0, true},  {"TW", 0, 4, 0, false},
                 {"RKg", 2, 0, 11, true}, {"RPg", 2, 0, 12, true}};
  int ile = 0;
  for (const auto& r : rodziny) {
    std::vector<std::string> nazwy = NazwyProfili(Sekvio(), r.kod);
    EXPECT_FALSE(nazwy.empty()) << r.kod;
    for (const auto& n : nazwy) {
      // The lists give their items with a leading blank.
      std::vector<std::string> teksty = {Sklej(" ", n)};
      if (r.grubosc) {
        std::size_t x = n.rfind('x');
        teksty = {Sklej(" ", n.substr(0, x)), Sklej(" ", n.substr(x + 1))};
      }
      const Parametry& P = Zbuduj(Wybor(r.rodzaj, r.rodzina, r.wariant, teksty));
      EXPECT_GT(P.A, 0) << r.kod << " " << n;
      EXPECT_GT(Element(Sekvio(), 0).LiczbaPunktow, 0) << r.kod << " " << n;
      ++ile;
    }
  }
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci.front().linia1;
  EXPECT_GT(ile, 250);
}

// The round tube generator reads D and t from the names of the tube table
// and integrates the same ring as the base.
TEST_F(Baza, RuryOkragleZgodneZGeneratorem) {
  for (const auto& n : NazwyProfili(Sekvio(), "RO")) {
    std::size_t x = n.rfind('x');
    TProfilBazy p{};
    bool brak = true;
    Parametry B{};
    CzytajProfilBazy(Sekvio(), "RO", n, p, brak, B);
    const Parametry& P = Zbuduj(Wybor(0, 8, 0, {n.substr(0, x), n.substr(x + 1)}));
    EXPECT_NEAR(P.A, B.A, 1e-4 * B.A) << n;
    EXPECT_NEAR(P.Jx, B.Jx, 1e-4 * B.Jx) << n;
  }
}

}  // namespace
}  // namespace qd6::sekvio::testy
