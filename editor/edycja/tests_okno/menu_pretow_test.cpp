// The bars menu of the real Tobrin6 as a script opens it ("Elementy"): the
// commands it offers follow the option range and what the model holds; a
// hidden item cannot be clicked.
#include "common/plik_tekstowy.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class MenuPretow : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  // Whether the item was offered: the script clicks it right after opening
  // the bars menu and stops with "niedostępna" when it is hidden.
  bool Oferowana(const std::string& pozycja, bool pelny) {
    UruchomEdytor(std::string("set TFormDane.SpeedButtonMenu ") + (pelny ? "1" : "0") +
                  "\nclick TFormDane.SpeedButtonElem\nclick TFormDane." + pozycja + "\n");
    return wynikEdytora_.Bledy.find(pozycja + " jest niedostępna") == std::string::npos;
  }
};

// The portal (three live bars, one material and section, no hinges, no
// removed bar, no undo step yet): the full-range commands only with "M"
// down; those whose data are missing not even then. (Items that open a
// dialog or a pick are closed by the end of the script.)
TEST_F(MenuPretow, CommandsFollowTheOptionRangeAndTheModel) {
  struct Przypadek {
    const char* pozycja;
    bool bezM, zM;
  };
  const Przypadek tabela[] = {
      {"DodajLuk", false, true},       {"PrzedluzB", false, true},      {"Skrzyzowane", false, true},
      {"PodzialLinia", false, true},   {"DlMinimalna", false, true},    {"KoncePretow", false, true},
      {"ObrocUkladWsp", false, true},  {"SkasujBelki", false, false},   {"PrzywrocBelki", false, false},
      {"ZastapPrzeguby", false, false}, {"CofnijBelki", false, false},  {"UsunBelki", true, true},
  };
  for (const Przypadek& p : tabela) {
    EXPECT_EQ(Oferowana(p.pozycja, false), p.bezM) << p.pozycja << " without M\n" << wynikEdytora_.Bledy;
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    EXPECT_EQ(Oferowana(p.pozycja, true), p.zM) << p.pozycja << " with M\n" << wynikEdytora_.Bledy;
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
}

// A removed bar brings "Skasuj ukryte" and "Przywróć ukryte" (with M); a
// hinge whose type file exists brings "Zastąp przeguby".
TEST_F(MenuPretow, RemovedBarsAndHingesBringTheirCommands) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder_.string(), "Test");
  std::vector<TPret> b;
  ASSERT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[0].Wezel1 = -b[0].Wezel1;
  b[1].Koniec1 = 1;
  ASSERT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  TTypPrzegubu t{};
  t.Rodzaj = 1;
  t.Zwolnione[4] = 1;
  ASSERT_EQ(z.Pliki.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
  for (const char* pozycja : {"SkasujBelki", "PrzywrocBelki", "ZastapPrzeguby"})
    EXPECT_TRUE(Oferowana(pozycja, true)) << pozycja << "\n" << wynikEdytora_.Bledy;
  EXPECT_FALSE(Oferowana("SkasujBelki", false));
}

// The places of double bars shown by "Pokaż miejsca" are taken off the
// sketch by "Nie pokazuj podwójnych" of the pick popup (a right click during
// a pick); the popup has no such item while they are not shown.
TEST_F(MenuPretow, DoubleBarPlacesHiddenFromThePickPopup) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder_.string(), "Test");
  std::vector<TPret> b;
  ASSERT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Material2 = b[1].Przekroj2 = 1;
  ASSERT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  const std::string wybor = "click TFormDane.SpeedButtonElem\nclick TFormDane.UsunBelki\n"
                            "popup TFormDane.PaintBoxSzkic 600 600\n";
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.PokazPodwojnePre\n"
                          "expect TFormDane.PokazPodwojnePre 1\n" +
                          wybor +
                          "click TFormDane.NiePokazujBelek\n"
                          "expect TFormDane.PokazPodwojnePre 0\n"
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_TRUE(Oferowana("PokazPodwojnePre", true));
  UruchomEdytor(wybor + "click TFormDane.NiePokazujBelek\n");
  EXPECT_NE(wynikEdytora_.Bledy.find("NiePokazujBelek jest niedostępna"), std::string::npos) << wynikEdytora_.Bledy;
}

// "Zapisz do plików.." of the bars menu (with "M") writes the node and bar
// text files of the portal: one line a bar with its number, its nodes, no
// reference vector, no axis code, material 1 and section 1, as the task's
// bar file holds them. Without "M" it is not offered.
TEST_F(MenuPretow, BarsWrittenToTextFiles) {
  EXPECT_FALSE(Oferowana("ZapiszPlikiBel", false));
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.ZapiszPlikiBel\n"
                          "set TFormPliki.EditBelki Pręty portalu\n"
                          "click TFormPliki.ButtonOK\n"
                          "answer \"Zapisano dwa pliki TXT do folderu:\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "Prety-Test.txt").string(), linie)) << wynikEdytora_.Bledy;
  const std::vector<std::string> prety{"Pręty portalu", "     1     1     2     0     0     1     1",
                                       "     2     2     3     0     0     1     1",
                                       "     3     3     4     0     0     1     1"};
  EXPECT_EQ(linie, prety);
  EXPECT_TRUE(fs::exists(folder_ / "Wezly-Test.txt"));
}

}  // namespace
}  // namespace qd6::edytor::test
