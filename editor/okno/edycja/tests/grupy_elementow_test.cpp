// Element groups through "Grupy elementów.." of the "Pokaż" menu: the real
// Tobrin6 driven by a script on the example portal frame, the groups of
// .BEL, the names of .GRP and the solver's copy .BES read back.
//
// The portal frame: nodes 1 (0, 0, 0), 2 (0, 0, 3), 3 (6, 0, 3),
// 4 (6, 0, 0); bars 1 (1-2, left column), 2 (2-3, beam), 3 (3-4, right
// column). A click at a bar's middle picks that bar.
#include <filesystem>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "editor/okno/edycja/tests/fragmenty_testowe.h"
#include "editor/model.h"

namespace qd6::edytor::test {
namespace {

const char* const kOtworz =
    "set TFormDane.SpeedButtonMenu 1\n"
    "click TFormDane.GrupyElem\n";

class GrupyElementowTest : public FragmentyTestowe {
 protected:
  std::vector<int> GrupyPretow() {
    std::vector<TPret> prety;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    std::vector<int> g;
    for (const TPret& p : prety) g.push_back(p.Grupa);
    return g;
  }
  // The script line that clicks the middle of bar b (1-based).
  std::string KlikPreta(int b) {
    static const int konce[3][2] = {{0, 1}, {1, 2}, {2, 3}};
    if (piksele_.empty()) piksele_ = PikseleWezlow();
    const ui::TPoint& p = piksele_[konce[b - 1][0]];
    const ui::TPoint& q = piksele_[konce[b - 1][1]];
    return KlikSzkicu({(p.X + q.X) / 2, (p.Y + q.Y) / 2});
  }
  // The solver's bar copy with n records, groups 0, as a calculation
  // leaves it.
  void KopiaSolvera(std::size_t n) {
    std::vector<TPret> prety;
    ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(prety), StanPliku::Ok);
    std::vector<TDaneSolveraBES> bes(n);
    for (std::size_t i = 0; i < n; ++i) {
      bes[i].Pret = static_cast<std::int32_t>(i + 1);
      bes[i].Mnoznik = 1.0f;
      bes[i].Dane = prety[i % prety.size()];
      bes[i].Dane.Grupa = 0;
    }
    ASSERT_EQ(E().Pliki().BES.ZapiszWszystkie(bes), StanPliku::Ok);
  }
  std::vector<int> GrupyKopii() {
    std::vector<TDaneSolveraBES> bes;
    EXPECT_EQ(E().Pliki().BES.CzytajWszystkie(bes), StanPliku::Ok);
    std::vector<int> g;
    for (const TDaneSolveraBES& r : bes) g.push_back(r.Dane.Grupa);
    return g;
  }
  std::vector<ui::TPoint> piksele_;
};

// Two groups made by picks: the first is named "Nowa" by default and
// renamed "Grupa 1"; the second's default follows it as "Grupa 2". Each
// new group opens the dialog again; its OK writes the groups of the bars
// and of the solver's copy. Then "Połącz w jedną" joins both into one
// group "Słupy" (default "Połączona"), and "Dodaj do grupy" puts the beam
// into it.
TEST_F(GrupyElementowTest, GroupsMadeByPicksJoinedAndAddedTo) {
  ASSERT_NO_FATAL_FAILURE(KopiaSolvera(3));
  ASSERT_EQ(Uruchom(std::string(kOtworz) + "click TFormGrupyElem.SpeedButtonNowa\n" + KlikPreta(1) +
                    "expect TFormOpis.EditOpis Nowa\n"
                    "set TFormOpis.EditOpis Grupa 1\n"
                    "click TFormOpis.ButtonOk\n"
                    "choose TFormGrupyElem.CheckListBox 1.Grupa 1\n"
                    "click TFormGrupyElem.SpeedButtonNowa\n" +
                    KlikPreta(3) +
                    "expect TFormOpis.EditOpis Grupa 2\n"
                    "click TFormOpis.ButtonOk\n"
                    "click TFormGrupyElem.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(GrupyPretow(), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(NazwyGrup(), (std::vector<std::string>{"Grupa 1", "Grupa 2"}));
  EXPECT_EQ(GrupyKopii(), (std::vector<int>{1, 0, 2}));

  // Both groups start chosen; joined, the two become group 1.
  ASSERT_EQ(Uruchom(std::string(kOtworz) + "click TFormGrupyElem.SpeedButtonPolacz\n"
                                           "expect TFormOpis.EditOpis Połączona\n"
                                           "set TFormOpis.EditOpis Słupy\n"
                                           "click TFormOpis.ButtonOk\n"
                                           "choose TFormGrupyElem.CheckListBox 1.Słupy\n"
                                           "click TFormGrupyElem.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(GrupyPretow(), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(NazwyGrup(), (std::vector<std::string>{"Słupy"}));

  // One group checked: "Dodaj do grupy" adds each picked bar at once.
  ASSERT_EQ(Uruchom(std::string(kOtworz) + "click TFormGrupyElem.SpeedButtonDodaj\n" + KlikPreta(2) +
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(GrupyPretow(), (std::vector<int>{1, 1, 1}));
}

// The columns in group 1 "Słupy", the beam in group 2 "Rygiel".
// "Usuń wybrane" of the checked "Słupy": the columns lose their group and
// the beam's group moves down to 1. "Usuń grupy" answered "Tak" clears
// every group and erases .GRP; "Nie" changes nothing. A solver copy with
// a record count other than the bars' is left as it is.
TEST_F(GrupyElementowTest, DeletedGroupsRenumberTheRest) {
  struct Przypadek {
    const char* nazwa;
    const char* skrypt;
    std::vector<int> grupy;
    std::vector<std::string> nazwy;  // empty: no .GRP
  };
  const Przypadek przypadki[] = {
      {"Usuń wybrane",
       "tick TFormGrupyElem.CheckListBox 2.Rygiel\n"
       "click TFormGrupyElem.SpeedButtonUsun\n"
       "choose TFormGrupyElem.CheckListBox 1.Rygiel\n"
       "click TFormGrupyElem.ButtonOK\n",
       {0, 1, 0},
       {"Rygiel"}},
      {"Usuń grupy, Tak",
       "click TFormGrupyElem.SpeedButtonReset\n"
       "answer \"Usunąć wszystkie grupy?\" Tak\n",
       {0, 0, 0},
       {}},
      {"Usuń grupy, Nie",
       "click TFormGrupyElem.SpeedButtonReset\n"
       "answer \"Usunąć wszystkie grupy?\" Nie\n"
       "click TFormGrupyElem.ButtonOK\n",
       {1, 2, 1},
       {"Słupy", "Rygiel"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
    ASSERT_NO_FATAL_FAILURE(KopiaSolvera(2));
    ASSERT_EQ(Uruchom(std::string(kOtworz) + p.skrypt), 0) << wynik_.Bledy;
    EXPECT_EQ(GrupyPretow(), p.grupy);
    EXPECT_EQ(std::filesystem::exists(folder_ / "Test.GRP"), !p.nazwy.empty());
    if (!p.nazwy.empty()) {
      EXPECT_EQ(NazwyGrup(), p.nazwy);
    }
    EXPECT_EQ(GrupyKopii(), (std::vector<int>{0, 0}));
  }
}

// "Anuluj" puts the names and choices back (a rename already written is
// written back too), while the group numbers given meanwhile stay: after
// "Połącz w jedną" every bar is in group 1, which is still listed.
TEST_F(GrupyElementowTest, CancelRestoresTheListButKeepsTheNumbersGiven) {
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  ASSERT_EQ(Uruchom(std::string(kOtworz) + "choose TFormGrupyElem.CheckListBox 2.Rygiel\n"
                                           "click TFormGrupyElem.SpeedButtonNazwa\n"
                                           "expect TFormOpis.EditOpis Rygiel\n"
                                           "set TFormOpis.EditOpis Belka\n"
                                           "click TFormOpis.ButtonOk\n"
                                           "expect TFormGrupyElem.CheckListBox 2.Belka\n"
                                           "click TFormGrupyElem.SpeedButtonPolacz\n"
                                           "click TFormOpis.ButtonOk\n"
                                           "click TFormGrupyElem.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(NazwyGrup(), (std::vector<std::string>{"Słupy", "Rygiel"}));
  EXPECT_EQ(GrupyPretow(), (std::vector<int>{1, 1, 1}));
}

// With a removed bar the dialog does not open: the removed elements are to
// be deleted first.
TEST_F(GrupyElementowTest, RemovedElementsAreToBeDeletedFirst) {
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  ASSERT_EQ(Uruchom("click TFormDane.SpeedButtonElem\nclick TFormDane.UsunBelki\n" + KlikPreta(2) +
                    "click TFormDane.SpeedButtonZakoncz\n" + kOtworz +
                    "answer \"Skasuj elementy ukryte\" OK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(NazwyGrup(), (std::vector<std::string>{"Słupy", "Rygiel"}));
}

// "Wybierz nową" with bars and plane elements shown asks which of them the
// new group is to take. Closed without a choice, nothing more happens: the
// dialog stays open and neither kind is left alone. "Powłoki" leaves the
// plane elements alone and starts the pick.
TEST_F(GrupyElementowTest, ChoiceOfBarsOrShellsClosedWithoutAnswerDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPowlokeTrzechPlaskich());
  const std::string wybor = std::string(kOtworz) + "click TFormGrupyElem.SpeedButtonNowa\n";
  ASSERT_EQ(Uruchom(wybor + "answer \"Wybierz powłoki lub pręty\" close\n"
                            "click TFormGrupyElem.SpeedButtonAnuluj\n"
                            "expect TFormDane.TylkoPlyty 0\n"
                            "expect TFormDane.TylkoBelki 0\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom(wybor + "answer \"Wybierz powłoki lub pręty\" Powłoki\n"
                            "expect TFormDane.TylkoPlyty 1\n"
                            "expect TFormDane.TylkoBelki 0\n"
                            "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
}

}  // namespace
}  // namespace qd6::edytor::test
