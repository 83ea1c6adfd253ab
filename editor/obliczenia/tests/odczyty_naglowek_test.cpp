// Fields of the general record and of the bar record that the solver and
// the results program read as the editor leaves them.
#include <type_traits>

#include "editor/obliczenia/tests/model_testowy.h"

namespace qd6::edytor::test {
namespace {

// Chain links and the parent of a stub bar are unsigned 16-bit numbers:
// a bar number above 32767 must not read as negative in any program.
static_assert(std::is_same_v<decltype(TPret::PoprzedniWLancuchu), std::uint16_t>);
static_assert(std::is_same_v<decltype(TPret::NastepnyWLancuchu), std::uint16_t>);
static_assert(std::is_same_v<decltype(TPret::PretMacierzysty), std::uint16_t>);

class OdczytNaglowka : public TestObliczen {};

// Byte 237 is the code of the task's concrete (0 PN-B, 1 EN), read by the
// solver and the design code: the calculate command keeps it as it is.
TEST_F(OdczytNaglowka, KodBetonuZostajePoUruchomieniuObliczen) {
  for (std::uint8_t kod : {std::uint8_t{1}, std::uint8_t{0}}) {
    SCOPED_TRACE(static_cast<int>(kod));
    TearDown();
    SetUp();
    Wlasciwosci();
    Zapisz(4, {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 2, 4}), Podpora(3, 1, {0, 2})});
    SchematCiezaru();
    H().KodBetonu = kod;
    ZapiszNaglowekZadania(StanEdytora());
    SprawdzIUruchomSolver(E());
    ASSERT_EQ(starty_.size(), 1u);
    EXPECT_EQ(NaglowekZPliku().KodBetonu, kod);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
