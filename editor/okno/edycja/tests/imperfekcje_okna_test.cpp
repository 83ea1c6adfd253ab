// The real Tobrin6 driven by a script: "Zadaj imp.." of the nodes menu gives
// the nodes picked by a window a vector imperfection; zeros are refused;
// "Usuń wszystkie" erases .IMP.
#include <filesystem>

#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class ImperfekcjeOknaTest : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(), skrypt);
    return wynik_.Kod;
  }
  std::vector<TImperfekcjaWezla> Imp() {
    std::vector<TImperfekcjaWezla> v;
    EXPECT_EQ(E().Pliki().IMP.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  testy::WynikProgramu wynik_;
};

// The window over the whole sketch picks the four nodes: each gets the
// vector (10, 0, 5) mm, stored in metres with its offset.
TEST_F(ImperfekcjeOknaTest, VectorGoesToEveryNodeOfThePick) {
  ASSERT_EQ(Uruchom("click TFormDane.ZadajImp\n"
                    "set TFormImper.EditX 0\n"
                    "set TFormImper.EditZ 0\n"
                    "click TFormImper.ButtonOK\n"
                    "answer \"Nie mogą być zera\" OK\n"
                    "set TFormImper.EditX 10\n"
                    "set TFormImper.EditZ 5\n"
                    "click TFormImper.ButtonOK\n"
                    "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                    "mouse TFormDane.PaintBoxSzkic up 1200 900\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto imp = Imp();
  ASSERT_EQ(imp.size(), 4u);
  std::vector<int> wezly;
  for (const TImperfekcjaWezla& r : imp) {
    wezly.push_back(r.Wezel);
    EXPECT_EQ(r.Wektor, 1);
    EXPECT_EQ(r.Uklad, 0);
    EXPECT_NEAR(r.Wartosci[0], 0.01, 1e-15);
    EXPECT_NEAR(r.Przesuniecie[0], 0.01, 1e-15);
    EXPECT_NEAR(r.Przesuniecie[2], 0.005, 1e-15);
    EXPECT_EQ(r.Przesuniecie[1], 0);
  }
  std::sort(wezly.begin(), wezly.end());
  EXPECT_EQ(wezly, (std::vector<int>{1, 2, 3, 4}));
  // "Anuluj" picks nothing; "Nie" keeps them; "Tak" erases the file.
  ASSERT_EQ(Uruchom("click TFormDane.ZadajImp\n"
                    "click TFormImper.ButtonAnuluj\n"
                    "click TFormDane.UsunImp\n"
                    "answer \"Usunąć wszystkie imperfekcje?\" Nie\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Imp().size(), 4u);
  ASSERT_EQ(Uruchom("click TFormDane.UsunImp\n"
                    "answer \"Usunąć wszystkie imperfekcje?\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("IMP"));
}

}  // namespace
}  // namespace qd6::edytor::test
