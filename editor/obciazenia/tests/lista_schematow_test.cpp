// "Lista schematów": the lines of the task's cases, the ticking rules of the
// click with Shift, Ctrl and "Zamień", what OK gives, and the list's height
// for many cases. User ticks go the way a click (or the script's "tick")
// takes: the check list's own toggle.
#include "editor/obciazenia/okno_listy_schematow.h"

#include "solver/tests/droga/droga.h"
#include "ui/klawisze.h"

namespace qd6::droga {
namespace {

class ListaSchematow : public TestDrogi {
 protected:
  // n cases named "Obc n".
  void Przypadki(int n) {
    std::vector<TSchematObciazen> w;
    for (int k = 1; k <= n; ++k) {
      TSchematObciazen s = edytor::NowyRekordSchematu();
      s.Nazwa.Ustaw("Obc " + std::to_string(k));
      w.push_back(s);
    }
    Schematy(w);
  }
  static std::vector<std::int32_t> Ok(edytor::TFormListaSchematow& d) {
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), ui::mrOk);
    return d.WybraneSchematy;
  }
  static void Klawisz(edytor::TFormListaSchematow& d, ui::Word klawisz, ui::ShiftState s, bool puszczony = false) {
    ui::Word k = klawisz;
    if (puszczony)
      d.KeyUp(&d.CheckListBox, k, s);
    else
      d.KeyDown(&d.CheckListBox, k, s);
  }
};

// Lines 2 and 7 ticked, then Shift and line 5: line 7 is nearer (two lines)
// than line 2 (three), so lines 5, 6 and 7 end ticked with 2; OK gives the
// numbers in ascending order. Shift released, a click ticks one line only.
TEST_F(ListaSchematow, ShiftClickTicksUpToTheNearestTickedLine) {
  ASSERT_NO_FATAL_FAILURE(Przypadki(9));
  edytor::TFormListaSchematow d(E(), 800);
  ASSERT_EQ(d.CheckListBox.Items().Count(), 9);
  EXPECT_EQ(d.CheckListBox.Items()[2], "3.Obc 3");
  d.CheckListBox.UserToggle(1);
  d.CheckListBox.UserToggle(6);
  Klawisz(d, ui::VK_SHIFT, ui::ssShift);
  EXPECT_TRUE(d.ZakresWyboru);
  d.CheckListBox.UserToggle(4);
  Klawisz(d, ui::VK_SHIFT, 0, true);
  EXPECT_FALSE(d.ZakresWyboru);
  EXPECT_EQ(Ok(d), (std::vector<std::int32_t>{2, 5, 6, 7}));

  // The nearer line above: lines 1 and 9 ticked, Shift and line 3 ticks
  // lines 1 to 3.
  edytor::TFormListaSchematow g(E(), 800);
  g.CheckListBox.UserToggle(0);
  g.CheckListBox.UserToggle(8);
  Klawisz(g, ui::VK_SHIFT, ui::ssShift);
  g.CheckListBox.UserToggle(2);
  EXPECT_EQ(Ok(g), (std::vector<std::int32_t>{1, 2, 3, 9}));
}

// Shift and a click with no other line ticked tick that line alone and end
// the range mode; Ctrl with the first line ticked unticks every line, and
// again ticks them all; "Zamień" inverts the ticks; OK with none ticked
// gives no case; "Anuluj" ends with its own result.
TEST_F(ListaSchematow, CtrlAndInversionTickAllOrNone) {
  ASSERT_NO_FATAL_FAILURE(Przypadki(4));
  edytor::TFormListaSchematow d(E(), 800);
  Klawisz(d, ui::VK_SHIFT, ui::ssShift);
  d.CheckListBox.UserToggle(2);
  EXPECT_FALSE(d.ZakresWyboru);
  EXPECT_EQ(Ok(d), (std::vector<std::int32_t>{3}));

  d.CheckListBox.UserToggle(0);
  Klawisz(d, ui::VK_CONTROL, ui::ssCtrl);
  EXPECT_TRUE(Ok(d).empty());
  Klawisz(d, ui::VK_CONTROL, ui::ssCtrl);
  EXPECT_EQ(Ok(d), (std::vector<std::int32_t>{1, 2, 3, 4}));

  d.CheckListBox.UserToggle(1);
  d.CheckListBox.UserToggle(3);
  d.SpeedButtonZamien.Click();
  EXPECT_EQ(Ok(d), (std::vector<std::int32_t>{2, 4}));

  edytor::TFormListaSchematow a(E(), 800);
  a.SpeedButtonAnuluj.Click();
  EXPECT_EQ(a.GetModalResult(), ui::mrAbort);
}

// Up to five cases the list has room for five lines; more cases make it as
// high as all of them (line height × count + 5), and 40 cases on a sketch of
// 400 pixels are cut to 400 - 100 = 300 with the dialog at the top 50.
TEST_F(ListaSchematow, ListGrowsWithTheCasesUpToTheSketchLessAHundred) {
  ASSERT_NO_FATAL_FAILURE(Przypadki(8));
  {
    edytor::TFormListaSchematow d(E(), 800);
    EXPECT_EQ(d.CheckListBox.Height(), 8 * d.CheckListBox.ItemHeight + 5);
  }
  ASSERT_NO_FATAL_FAILURE(Przypadki(40));
  edytor::TFormListaSchematow d(E(), 400);
  EXPECT_EQ(d.CheckListBox.Items().Count(), 40);
  EXPECT_EQ(d.CheckListBox.Height(), 300);
  EXPECT_EQ(d.Top(), 50);
}

}  // namespace
}  // namespace qd6::droga
