#pragma once
// The window side of the CAD underlay: "[A] Podkład CAD" and "Cały zarys
// CAD" of the Show menu, "Podkład CAD" (a new drawing placed by its
// dialog) and "Usuń podkład" of the "Ogólne" menu, the underlay of a task
// being opened, and the import and placement the start dialogs call.
#include <string>

#include "editor/podklad_dxf.h"
#include "ui/dialogi.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;

class PodkladCADOkna {
 public:
  explicit PodkladCADOkna(TFormDane& okno);

  ui::MenuItem PokazCAD;
  ui::MenuItem CalyCAD;
  ui::MenuItem WymienCAD;
  ui::MenuItem UsunCAD;
  ui::OpenDialog OpenDialogCAD;

  void PokazCADClick();
  void CalyCADClick();
  void WymienCADClick();
  void UsunCADClick();
  // Ctrl+A: the underlay's lines 2 pixels wide or 1.
  void GrubaLiniaClick();
  // A task being opened: its .CAD read and shown, except in the space
  // models, which show it on "[A] Podkład CAD".
  void PrzyOtwarciu();
  // The items of the menus as the task stands (M: the full option range).
  void UstawMenu(bool M, bool tylkoDoOdczytu);
  // The drawing imported into the task's .CAD, shown fitted on the sketch
  // and placed by "Podkład CAD"; true after its OK, with the placed
  // extents in zakres and the working level in the header. A drawing that
  // cannot be read changes nothing; a placement cancelled drops the
  // underlay with its file.
  bool ImportujIUmiesc(const std::string& plik, ZakresPodkladu& zakres);
  // The underlay dropped: its file erased, the ticks off, the model fitted.
  void Porzuc();

 private:
  void Zaznacz(bool pokaz, bool caly);
  TFormDane& okno_;
};

}  // namespace qd6::edytor
