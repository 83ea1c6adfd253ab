// The thickness menu's display items in the real Tobrin6, driven by a
// script: "Skalowanie" (the prism multiplier, kept in the settings only
// when it is meant for all tasks), "[M]Bez opisu", and "[G] Pokaż
// grubości" with the first and second elements of double elements; each
// item clickable only when the menu offers it.
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"

namespace qd6::edytor::test {
namespace {

const std::string kMain = std::string(KluczBazowy) + "\\MAIN";

class SkalowanieGrubosci : public TestOkna {
 protected:
  void Plyta(bool podwojne) { ZapiszPlyteDwochGrubosci(folder_.string(), podwojne); }
  static std::string SkalaGr() {
    std::string t = "(brak)";
    CzytajTekstRejestru(kMain, "SkalaGr", t);
    return t;
  }
  static constexpr const char* kMenu = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonGrub\n";
};

// "Skalowanie" starts from the multiplier 1; 3 typed with "Dla wszystkich
// zadań" goes to "SkalaGr"; the arrow up from it without the box gives 4
// and empties "SkalaGr" (the task keeps its own multiplier), and the field
// opens again on the kept 4. "[M]Bez opisu" follows "Słupki" and ticks.
TEST_F(SkalowanieGrubosci, MultiplierKeptForAllTasksOnlyWhenAsked) {
  ASSERT_NO_FATAL_FAILURE(Plyta(false));
  ASSERT_TRUE(ZapiszTekstRejestru(kMain, "SkalaGr", ""));
  const std::string s = std::string(kMenu) +
                        "click TFormDane.SlupkiG\n" + kMenu +
                        "click TFormDane.SkalowanieGr\nexpect TFormSkala.EditSkala 1\n"
                        "set TFormSkala.CheckBoxAll 1\nset TFormSkala.EditSkala 3\n"
                        "key TFormSkala.EditSkala Enter\nclick TFormSkala.ButtonOK\n" + kMenu +
                        "click TFormDane.SkalowanieGr\nexpect TFormSkala.EditSkala 3\n"
                        "set TFormSkala.CheckBoxAll 0\nclick TFormSkala.UpDownSkala up\n"
                        "expect TFormSkala.EditSkala 4\nclick TFormSkala.ButtonOK\n" + kMenu +
                        "click TFormDane.SkalowanieGr\nexpect TFormSkala.EditSkala 4\nclick TFormSkala.ButtonOK\n" +
                        kMenu + "expect TFormDane.WartosciG 1\nclick TFormDane.WartosciG\n" + kMenu +
                        "expect TFormDane.WartosciG 0\n";
  ASSERT_EQ(UruchomEdytor(s), 0) << wynikEdytora_.Bledy;
  EXPECT_EQ(SkalaGr(), "");
}

// The items the menu does not offer cannot be clicked: "Skalowanie" and
// "[M]Bez opisu" with "Kolory", "Skalowanie" without "M"; the double-element
// items without double elements, the plain item with them.
TEST_F(SkalowanieGrubosci, ItemsOnlyWhereTheMenuOffersThem) {
  struct Przypadek {
    const char* nazwa;
    bool podwojne;
    std::string skrypt;
    bool dziala;
  };
  const std::string kolory = std::string(kMenu) + "click TFormDane.KoloryG\n" + kMenu;
  const std::string slupkiBezM =
      std::string(kMenu) + "click TFormDane.SlupkiG\nset TFormDane.SpeedButtonMenu 0\nclick TFormDane.SpeedButtonGrub\n";
  const std::vector<Przypadek> przypadki = {
      {"SkalowanieZKolorami", false, kolory + "click TFormDane.SkalowanieGr\n", false},
      {"BezOpisuZKolorami", false, kolory + "click TFormDane.WartosciG\n", false},
      {"BezOpisuZBrzegami", false, std::string(kMenu) + "click TFormDane.LinieG\n" + kMenu + "click TFormDane.WartosciG\n", true},
      {"SkalowanieBezM", false, slupkiBezM + "click TFormDane.SkalowanieGr\n", false},
      {"PodwojneBezPodwojnych", false, std::string(kMenu) + "click TFormDane.PokazGrub2\n", false},
      {"ZwyklaZPodwojnymi", true, std::string(kMenu) + "click TFormDane.PokazGrubosci\n", false},
      {"DrugieZPodwojnymi", true,
       std::string(kMenu) + "click TFormDane.DrugieGr\n" + kMenu + "expect TFormDane.DrugieGr 1\nexpect TFormDane.PierwszeGr 0\n",
       true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(Plyta(p.podwojne));
    const int kod = UruchomEdytor(p.skrypt);
    EXPECT_EQ(kod == 0, p.dziala) << wynikEdytora_.Bledy;
  }
}

}  // namespace
}  // namespace qd6::edytor::test
