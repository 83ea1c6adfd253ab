// The bars menu of the real Tobrin6 as a script opens it ("Elementy"): the
// commands it offers follow the option range and what the model holds; a
// hidden item cannot be clicked.
#include <fstream>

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
  t.Rodzaj = TRodzajPrzegubu::Belkowy;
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

// "Dodaj z plików.." of the bars menu appends a second bay read from text
// files to the portal: the read node (6, 0, 3) falls on node 3 and becomes
// it, so the model has 6 nodes and the new beam runs from node 3 to
// (12, 0, 3), the new column from there to (12, 0, 0) — the bar file holds
// the bars on the merged nodes.
TEST_F(MenuPretow, BarsAddedFromTextFilesJoinTheModel) {
  const std::string wezly = (folder_ / "wezly.txt").string(), prety = (folder_ / "prety.txt").string();
  std::ofstream(wezly) << "Węzły\n1 6 0 3\n2 12 0 3\n3 12 0 0\n";
  std::ofstream(prety) << "Pręty\n1 1 2 0 0 1 1\n2 2 3 0 0 1 1\n";
  ASSERT_EQ(UruchomEdytor("click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.DodajPretyZPlikow\n"
                          "file TFormZtxt.OpenDialog " + wezly + "\n"
                          "click TFormZtxt.SpeedButtonBelki\n"
                          "file TFormZtxt.OpenDialog " + prety + "\n"
                          "click TFormZtxt.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  std::vector<TWezel> w;
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(w.size(), 6u) << wynikEdytora_.Bledy;
  ASSERT_EQ(b.size(), 5u);
  auto punkt = [&](std::int32_t n) { return std::vector<double>{w[n - 1].x, w[n - 1].y, w[n - 1].z}; };
  EXPECT_EQ(punkt(b[3].Wezel1), (std::vector<double>{6, 0, 3}));
  EXPECT_EQ(b[3].Wezel1, 3);
  EXPECT_EQ(punkt(b[3].Wezel2), (std::vector<double>{12, 0, 3}));
  EXPECT_EQ(b[4].Wezel1, b[3].Wezel2);
  EXPECT_EQ(punkt(b[4].Wezel2), (std::vector<double>{12, 0, 0}));
  for (const TPret& p : b) EXPECT_LE(std::max(p.Wezel1, p.Wezel2), 6);
}

}  // namespace
}  // namespace qd6::edytor::test
