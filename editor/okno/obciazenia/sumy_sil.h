#pragma once
// "Lista sum sił.." of the load menu (digit command 63): the sums of the
// forces of every load case, one row a case, in the components the model
// type has.
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/obciazenia.h"
#include "ui/menu.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

// The rows of the list: the case number (".n" after it for a case
// distributed from case n), the shown sums, the case name. The case open
// in the window is summed from its loads in memory, the others from the
// task's files; the open case and its loads are left as they were. With
// `momenty` the moments about the global axes of the point forces the
// sums count (in global axes, after their node systems) are added.
std::vector<std::vector<std::string>> WierszeSumSil(Edytor& e, const std::vector<int>& skladowe, bool momenty = false);
// The resultants of the loads of every case of the task (the .WAR records
// in `rekordy`, cut to the header's count): the case open in the window
// from its loads in memory, the others read from the task's files; the
// open case, its record and its loads are given back as they were. Empty
// after the system's message when .WAR cannot be read.
std::vector<obciazenia::SumyObciazen> SumyKazdegoSchematu(Edytor& e, bool momenty,
                                                          std::vector<TSchematObciazen>& rekordy);

// Whether some point force of the task (.SKU, any case) has a moment.
bool SilySkupioneZMomentami(Edytor& e);
// The components (0..2 forces X, Y, Z, 3..5 moments about them) listed for
// the model type.
std::vector<int> SkladoweSumSil(int typModelu);

class SumySilOkna {
 public:
  SumySilOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem ListaSumSil;
  void ListaSumSilClick();
  // "Sumy sił..": the dialog "Całkowita suma sił" at the window's dialog
  // place, the editing mode ended before and after.
  ui::MenuItem CalkowitaSuma;
  void CalkowitaSumaClick();
  // "Momenty" of the list: the moments of the point forces about the
  // global axes added, or taken out again.
  bool MomentySilSkupionych = false;

 private:
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
