#pragma once
// The commands of the results window's "Różne" menu, MenuRozneOkna: the
// menu's items offered by the task's results as it pops up at the pointer,
// the items of the run's states (switched-off cables, inactive, non-linear
// and sliding supports and subgrade), "Uplastycznienia" and the copy of the
// task under a new name. The items themselves belong to the window, which
// shares those of the foundation slab with the foundations part. It is
// owned by the main window (TFormWyniki::MenuRozne) and reaches them through
// the window it was built with.

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class MenuRozneOkna {
 public:
  MenuRozneOkna(Wyniki& w, TFormWyniki& okno);
  Wyniki& w_;
  TFormWyniki& Okno;

  // The items wired to their handlers (menu_rozne.cpp), and the items of
  // the run's states, each toggling its mark and naming it in the picture's
  // caption (menu_stanow.cpp).
  void PodlaczMenuRozne();
  void PodlaczStanyNieliniowe();
  // The items offered by the task's results; the menu popped up at the
  // pointer.
  void PokazMenuRozne();
  // "Uplastycznienia": the plane elements that plastified marked.
  void PrzegubyPlastClick();
  // "Zapisz kopię..": the task's files copied under a new name.
  void ZapiszKopieClick();
};

}  // namespace qd6::wyniki
