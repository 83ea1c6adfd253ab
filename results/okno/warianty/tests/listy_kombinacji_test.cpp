// The lists of EN combinations, opened on a task whose .DEN holds two
// combinations of three cases (permanent "Ciężar", snow "Śnieg", wind
// "Wiatr" conditional in exclusion groups 2 and 7), with the factors of
// EN 1990 tables A1.1 and A1.2(B): 6.10a γG = 1.35, ψ0 = 0.5 (snow) and
// 0.6 (wind) under γQ = 1.5; 6.10b ξ = 0.85 on the permanent case, the
// snow leading with ψ = 1. Each list is saved as text and read back.
#include <string>
#include <vector>

#include "results/listy/listy_kombinacji.h"
#include "results/okno/tests/listy_testowe.h"

namespace qd6::wyniki::test {
namespace {

class ListyKombinacji : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    okno = Otworz();
    Wyniki& w = Stan();
    w.NaglowekZadania.LiczbaSchematow = 3;
    w.NaglowekZadania.MiejscaListy = 2;
    w.NazwyWariantow = {"Ciężar", "Śnieg", "Wiatr", "K1", "K2"};
    w.AtrybutyWariantow = {1, 2, 3, 5, 5};
    w.SchematyWariantow.assign(5, TSchematObciazen{});
    w.SchematyWariantow[2].GrupyWykluczen[0] = 2;
    w.SchematyWariantow[2].GrupyWykluczen[1] = 7;
    auto r = [](std::int32_t komb, std::int32_t v, const char* nazwa, double obc, double red, bool wiodacy) {
      TKombinacjaEN k{};
      k.Nazwa.Ustaw(nazwa);
      k.NumerKombinacji = komb;
      k.NumerSkladnika = v;
      k.MnoznikObciazenia = obc;
      k.WspolczynnikRedukcyjny = red;
      k.Wiodacy = wiodacy ? 1 : 0;
      k.Wzor610a = komb == 4 ? 1 : 0;
      return k;
    };
    const std::vector<TKombinacjaEN> den{r(4, 1, "Ciężar", 1.35, 1.0, false), r(4, 2, "Śnieg", 1.5, 0.5, false),
                                         r(4, 3, "Wiatr", 1.5, 0.6, false),   r(5, 1, "Ciężar", 1.35, 0.85, false),
                                         r(5, 2, "Śnieg", 1.5, 1.0, true),     r(5, 3, "Wiatr", 1.5, 0.6, false)};
    ASSERT_EQ(w.Plik("DEN", sizeof(TKombinacjaEN)).ZapiszWszystkie(den), StanPliku::Ok);
    w.Rysunek.ZbiorWyboru = {1, 4};
    ZapisujListe("kombinacje");
  }
  std::unique_ptr<TFormWyniki> okno;
};

// The words of a case line: number, load factor, reduction factor, name,
// attribute (and the leading mark).
void SprawdzPrzypadek(const std::vector<std::string>& s, int v, double obc, double red, const std::string& nazwa,
                      const std::vector<std::string>& reszta) {
  ASSERT_GE(s.size(), 4u);
  EXPECT_EQ(s[0], std::to_string(v));
  EXPECT_NEAR(Liczba(s[1]), obc, 1e-9);
  EXPECT_NEAR(Liczba(s[2]), red, 1e-9);
  EXPECT_EQ(s[3], nazwa);
  EXPECT_EQ(std::vector<std::string>(s.begin() + 4, s.end()), reszta);
}

TEST_F(ListyKombinacji, AllCombinationsStartEachWithItsHeaderLine) {
  ListaKombinacjiEN(Stan(), 0);
  ASSERT_EQ(otwarteListy, 1);
  EXPECT_TRUE(Stan().Rysunek.ZbiorWyboru.empty());
  const ListaZPliku l = Czytaj("kombinacje.TXT");
  EXPECT_EQ(l.podpis.rfind("Kombinacje wg EN (0)", 0), 0u) << l.podpis;
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Obc.", "Red.", "Opis", "Atryb", "Wiod."}));
  ASSERT_EQ(l.wiersze.size(), 8u);
  EXPECT_EQ(l.linie[7], "Komb:1  War:4 (K1)");
  SprawdzPrzypadek(l.wiersze[1], 1, 1.35, 1.0, "Ciężar", {"Sta"});
  SprawdzPrzypadek(l.wiersze[2], 2, 1.5, 0.5, "Śnieg", {"Zmi"});
  SprawdzPrzypadek(l.wiersze[3], 3, 1.5, 0.6, "Wiatr", {"War", "2/7"});
  EXPECT_EQ(l.linie[11], "Komb:2  War:5 (K2)");
  SprawdzPrzypadek(l.wiersze[5], 1, 1.35, 0.85, "Ciężar", {"Sta"});
  SprawdzPrzypadek(l.wiersze[6], 2, 1.5, 1.0, "Śnieg", {"Zmi", "***"});
  SprawdzPrzypadek(l.wiersze[7], 3, 1.5, 0.6, "Wiatr", {"War", "2/7"});
}

TEST_F(ListyKombinacji, OneCombinationListsItsCasesOnly) {
  ListaSkladowychKombinacji(Stan(), 5);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("kombinacje.TXT");
  EXPECT_EQ(l.podpis.rfind("Wariant: 5/2 (K2)", 0), 0u) << l.podpis;
  ASSERT_EQ(l.wiersze.size(), 3u);
  SprawdzPrzypadek(l.wiersze[0], 1, 1.35, 0.85, "Ciężar", {"Sta"});
  SprawdzPrzypadek(l.wiersze[1], 2, 1.5, 1.0, "Śnieg", {"Zmi", "***"});
  SprawdzPrzypadek(l.wiersze[2], 3, 1.5, 0.6, "Wiatr", {"War", "2/7"});
  // A combination without records gives an empty list.
  ZapisujListe("pusta");
  ListaSkladowychKombinacji(Stan(), 6);
  ASSERT_EQ(otwarteListy, 2);
  EXPECT_TRUE(Czytaj("pusta.TXT").wiersze.empty());
}

}  // namespace
}  // namespace qd6::wyniki::test
