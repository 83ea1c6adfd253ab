// The pick tolerance checked at the start of the results window on the
// plate solved by the real Kalder6 (12 × 12 elements of 0,5 m): a tolerance
// above the shortest edge is offered smaller, and "Tak" keeps the offer in
// the task's header on disk; "Nie" and a tolerance below the edge leave it.
#include <string>
#include <vector>

#include "common/rekordy_solvera.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "testy_wsparcie/model_solvera.h"

namespace qd6::droga {
namespace {

class OdchylkaWyboruStart : public PlytaWOknie {
 protected:
  std::vector<std::string> drugie;  // the second line of each message
  struct Przypadek {
    float odchylka;
    bool tak;
    std::size_t pytania;
    float potem;
  };
  // Each case opens the window on the solved task with its tolerance in
  // the header on disk and answers the question; the questions asked, each
  // with `linia1` and `linia2`, and the tolerance on disk afterwards.
  void Sprawdz(const std::vector<Przypadek>& przypadki, const std::string& linia1, const std::string& linia2) {
    for (const Przypadek& p : przypadki) {
      UstawSingleNaglowkaNaDysku(436, p.odchylka);
      komunikaty.clear();
      drugie.clear();
      // "Tak" is the question's first button here; the fixture's `tak`
      // presses the second.
      tak = !p.tak;
      auto dalej = ui::App().ModalHandler;
      ui::App().ModalHandler = [this, dalej](ui::Form& f) {
        if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) drugie.push_back(m->Label1.Caption());
        dalej(f);
      };
      Otworz(false);
      ui::App().ModalHandler = dalej;
      okno.reset();
      std::size_t pytania = 0;
      for (std::size_t i = 0; i < komunikaty.size(); ++i)
        if (komunikaty[i].find("Za duża odchyłka wyboru") != std::string::npos) {
          ++pytania;
          EXPECT_EQ(komunikaty[i], linia1);
          EXPECT_EQ(drugie.at(i), linia2);
        }
      EXPECT_EQ(pytania, p.pytania) << p.odchylka << " " << p.tak;
      EXPECT_EQ(SingleNaglowkaNaDysku(436), p.potem) << p.odchylka << " " << p.tak;
    }
  }
};

TEST_F(OdchylkaWyboruStart, TooLargeAToleranceIsOfferedSmallerAtTheStart) {
  // Edge 0,5 m: above 0,05 m the offer is 0,05 m.
  Plyta();
  Licz();
  Sprawdz({{0.6f, true, 1, 0.05f}, {0.6f, false, 1, 0.6f}, {0.4f, true, 0, 0.4f}}, "Za duża odchyłka wyboru (0,6 m)",
          "Powinna być: 0,05 m");
}

// The plate's node 2 moved, after the solution, to (0,03; 0): the
// first element's first edge is 0,03 m. A tolerance of 0,04 m, above that
// edge but not above 0,05 m, is not checked at the start: no question, the
// header on disk stays. Above 0,05 m the offer is 0,9 · 0,03 = 0,027 m.
TEST_F(OdchylkaWyboruStart, AToleranceOfAtMostFiveCentimetresIsLeftAsItIs) {
  Plyta();
  Licz();
  // The nodes as the results read them (.WES).
  bool jest = false;
  ASSERT_NO_FATAL_FAILURE(qd6::test::PrzepiszWezlySolvera((folder_ / "Test.WES").string(), [&](auto& wezly) {
    for (TDaneSolveraWES& r : wezly)
      if (r.Wezel == 2) r.x = 0.03, r.y = 0, r.z = 0, jest = true;
  }));
  ASSERT_TRUE(jest);
  Sprawdz({{0.04f, true, 0, 0.04f}}, "", "");
  Sprawdz({{0.06f, true, 1, 0.027f}}, "Za duża odchyłka wyboru (0,06 m)", "Powinna być: 0,027 m");
}

}  // namespace
}  // namespace qd6::droga
