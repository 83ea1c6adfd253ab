// The subgrade commands of a shell with a column in the real Tobrin6: with
// both the bars and the plane elements shown they ask "Wybierz powłoki lub
// pręty" ("Powłoki" first); each button leaves its own kind shown and the
// command goes on for it; the question closed without a choice abandons
// the command and leaves both kinds shown and the files as they were.
#include <fstream>
#include <iterator>

#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"

namespace qd6::edytor::test {
namespace {

// The plate of 2 × 2 elements on 2 m × 2 m worked as a shell, a column of
// 3 m under its middle node, the column on a bar bed (description 1, 10
// MPa/m, bars up to 1 m) and the four elements on description 2 (20
// MPa/m).
class PowlokaZeSlupemNaPodlozu : public PlytaNaSlupach {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
  void SetUp() override {
    PlytaNaSlupach::SetUp();
    if (HasFatalFailure()) return;
    Edytor& e = E();
    const std::int32_t srodek = Wezel(1, 1);
    const std::int32_t stopa = DodajWezel(e, {1, 1, -3});
    TPret b{};
    b.Wezel1 = stopa, b.Wezel2 = srodek, b.Material = 1, b.Przekroj = 1;
    e.ElementyPretowe.push_back(b);
    e.Naglowek().LiczbaPretow = 1;
    TPrzekroj p{};
    p.Nazwa.Ustaw("40x40");
    p.A = 1600;
    p.Jy = p.Jz = 213333;
    p.Jx = 360000;
    PlikiZadania& pl = e.Pliki();
    ASSERT_EQ(pl.PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{p}), StanPliku::Ok);
    e.LiczbaPrzekrojow = 1;
    ASSERT_EQ(ZapiszPrety(e), "");
    ASSERT_EQ(ZapiszWezly(e), "");
    TPodloze pret{}, powloka{};
    pret.Opis.Ustaw("Winkler 10 MPa/m"), pret.Numer = 1, pret.C = 10, pret.Wartosc68 = 1;
    powloka.Opis.Ustaw("Winkler 20 MPa/m"), powloka.Numer = 2, powloka.C = 20;
    ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{pret, powloka}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr;
    for (std::int32_t el = 1; el <= 4; ++el) {
      TPodlozeElementu g{};
      g.Element = el, g.Opis = 2;
      egr.push_back(g);
    }
    TPodlozeElementu g{};
    g.Element = 1, g.Wezel1 = stopa, g.Wezel2 = srodek, g.Opis = 1;
    egr.push_back(g);
    ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    e.Naglowek().RodzajPodloza = 3;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
  std::string Bajty(const char* rozszerzenie) {
    std::ifstream plik(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(plik), {}};
  }
};

const std::string kMenuPodlozaPowloki = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\n";
const std::string pytanie = "answer \"Wybierz powłoki lub pręty\" ";
const std::string oba = "expect TFormDane.TylkoBelki 0\nexpect TFormDane.TylkoPlyty 0\n";

// Each command with each answer. What follows a choice shows that the
// command went on for that kind: "Winklera.." opens the bars' dialog of
// three stiffnesses or the shells' one (both cancelled), "Zadaj" refuses a
// shell description for bars, the pick of "Usuń wybrane" or of "Odczyt
// param." ends with "Zakończ". Closed, the next line looks at the main
// window, which the script runner refuses while a dialog waits.
TEST_F(PowlokaZeSlupemNaPodlozu, SubgradeQuestionsLeaveTheChosenKindOrAbandonTheCommand) {
  struct Polecenie {
    const char* nazwa;
    const char* pozycja;
    const char* poPretach;
    const char* poPowlokach;
  } const polecenia[] = {
      {"Winklera..", "Winklera", "click TFormWinkler3R.SpeedButtonAnuluj\n", "click TFormWinkler.SpeedButtonAnuluj\n"},
      {"Zadaj", "ZadajPodloze2", "answer \"To jest opis podłoża Winklera dla powłok\" OK\n",
       "click TFormDane.SpeedButtonZakoncz\n"},
      {"Usuń wybrane", "UsunWybPodloze", "click TFormDane.SpeedButtonZakoncz\n", "click TFormDane.SpeedButtonZakoncz\n"},
      {"Odczyt param.", "OdczytPodloza", "click TFormDane.SpeedButtonZakoncz\n", "click TFormDane.SpeedButtonZakoncz\n"},
  };
  const std::string tgr = Bajty("TGR"), egr = Bajty("EGR");
  for (const Polecenie& p : polecenia) {
    SCOPED_TRACE(p.nazwa);
    const std::string polecenie = kMenuPodlozaPowloki + "click TFormDane." + p.pozycja + "\n";
    ASSERT_EQ(Uruchom("Tobrin6", polecenie + pytanie + "close\n" + oba), 0) << wynik_.Bledy;
    EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
    ASSERT_EQ(Uruchom("Tobrin6", polecenie + pytanie + "Pręty\n" + p.poPretach +
                                     "expect TFormDane.TylkoBelki 1\nexpect TFormDane.TylkoPlyty 0\n"),
              0)
        << wynik_.Bledy;
    EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
    ASSERT_EQ(Uruchom("Tobrin6", polecenie + pytanie + "Powłoki\n" + p.poPowlokach +
                                     "expect TFormDane.TylkoPlyty 1\nexpect TFormDane.TylkoBelki 0\n"),
              0)
        << wynik_.Bledy;
    EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
    EXPECT_EQ(Bajty("TGR"), tgr);
    EXPECT_EQ(Bajty("EGR"), egr);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
