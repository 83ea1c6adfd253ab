// The pick tolerance checked at the start of the results window on the
// plate solved by the real Kalder6 (12 × 12 elements of 0,5 m): a tolerance
// above the shortest edge is offered smaller, and "Tak" keeps the offer in
// the task's header on disk; "Nie" and a tolerance below the edge leave it.
#include <string>
#include <vector>

#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class OdchylkaWyboruStart : public PlytaWOknie {
 protected:
  std::vector<std::string> drugie;  // the second line of each message
};

TEST_F(OdchylkaWyboruStart, TooLargeAToleranceIsOfferedSmallerAtTheStart) {
  // Edge 0,5 m: above 0,05 m the offer is 0,05 m.
  const struct {
    float odchylka;
    bool tak;
    std::size_t pytania;
    float potem;
  } przypadki[] = {
      {0.6f, true, 1, 0.05f},
      {0.6f, false, 1, 0.6f},
      {0.4f, true, 0, 0.4f},
  };
  Plyta();
  Licz();
  for (const auto& p : przypadki) {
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
        EXPECT_EQ(komunikaty[i], "Za duża odchyłka wyboru (0,6 m)");
        EXPECT_EQ(drugie.at(i), "Powinna być: 0,05 m");
      }
    EXPECT_EQ(pytania, p.pytania) << p.odchylka << " " << p.tak;
    EXPECT_EQ(SingleNaglowkaNaDysku(436), p.potem) << p.odchylka << " " << p.tak;
  }
}

}  // namespace
}  // namespace qd6::droga
