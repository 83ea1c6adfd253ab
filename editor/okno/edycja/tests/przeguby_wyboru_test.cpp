// The bars-or-shells question of "Obiektowy.." answered in the real
// Tobrin6's message dialog by a script: closed without a choice the
// command does not start (no description dialog, no type stored, neither
// kind left alone); "Powłoki" leaves the plane elements alone and the
// object hinge described in global axes is stored as a type of kind 8.
// "Usuń wybrane" of hinges asks the same when the bar carries one: closed,
// no pick starts ("Zakończ" is not there to end one); "Pręty" starts the
// pick of bars.
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "editor/model.h"

namespace qd6::edytor::test {
namespace {

class PrzegubyWyboru : public FragmentyTestowe {
 protected:
  std::vector<TTypPrzegubu> Typy() {
    std::vector<TTypPrzegubu> t;
    if (E().Pliki().TYG.Istnieje()) { EXPECT_EQ(E().Pliki().TYG.CzytajWszystkie(t), StanPliku::Ok); }
    return t;
  }
};

TEST_F(PrzegubyWyboru, ClosingTheBarsOrShellsQuestionAbandonsTheObjectHinge) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPowlokeTrzechPlaskich());
  const std::size_t przed = Typy().size();
  const std::string obiektowy =
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonPrzeg\n"
      "click TFormDane.ObiektowyPrg\n";
  ASSERT_EQ(Uruchom(obiektowy +
                    "answer \"Wybierz powłoki lub pręty\" close\n"
                    "expect TFormDane.TylkoPlyty 0\n"
                    "expect TFormDane.TylkoBelki 0\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Typy().size(), przed);
  ASSERT_EQ(Uruchom(obiektowy +
                    "answer \"Wybierz powłoki lub pręty\" Powłoki\n"
                    "set TFormOpisPrg.CheckBoxZz 1\n"
                    "click TFormOpisPrg.ButtonOK\n"
                    "expect TFormDane.TylkoPlyty 1\n"
                    "expect TFormDane.TylkoBelki 0\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TTypPrzegubu> typy = Typy();
  ASSERT_EQ(typy.size(), przed + 1);
  EXPECT_EQ(typy.back().Rodzaj, TRodzajPrzegubu::Obiektowy);
  EXPECT_EQ(std::vector<int>(typy.back().Zwolnione, typy.back().Zwolnione + 6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST_F(PrzegubyWyboru, ClosingTheBarsOrShellsQuestionAbandonsTheHingeDeletion) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPowlokeTrzechPlaskich());
  std::vector<TPret> prety;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
  ASSERT_EQ(prety.size(), 1u);
  prety[0].Koniec1 = 1;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(prety), StanPliku::Ok);
  TTypPrzegubu t{};
  t.Rodzaj = TRodzajPrzegubu::Belkowy;
  t.Zwolnione[5] = 1;
  ASSERT_EQ(E().Pliki().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
  const std::string usun =
      "set TFormDane.SpeedButtonMenu 1\n"
      "click TFormDane.SpeedButtonPrzeg\n"
      "click TFormDane.UsunWybranePrg\n";
  EXPECT_NE(Uruchom(usun +
                    "answer \"Wybierz powłoki lub pręty\" close\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("SpeedButtonZakoncz nie jest widoczna"), std::string::npos) << wynik_.Bledy;
  ASSERT_EQ(Uruchom(usun +
                    "answer \"Wybierz powłoki lub pręty\" Pręty\n"
                    "expect TFormDane.TylkoBelki 1\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
}

}  // namespace
}  // namespace qd6::edytor::test
