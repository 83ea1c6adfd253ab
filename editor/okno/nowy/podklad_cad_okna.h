#pragma once
// The window side of the CAD underlay: "[A] Podkład CAD" and "Cały zarys
// CAD" of the Show menu, "Podkład CAD" (a new drawing placed by its
// dialog) and "Usuń podkład" of the "Ogólne" menu, the underlay of a task
// being opened, and the import and placement the start dialogs call.
#include <functional>
#include <string>

#include "editor/podklad_dxf.h"
#include "ui/dialogi.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// How the placement dialog of an underlay ended.
enum class UmieszczeniePodkladu { Odrzucone, Przyjete, Fragment };

class PodkladCADOkna {
 public:
  PodkladCADOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem PokazCAD;
  ui::MenuItem CalyCAD;
  // "Węzły CAD": the squares at the ends of the underlay's lines, offered
  // while the underlay is shown.
  ui::MenuItem PokazWezlyCad;
  ui::MenuItem WymienCAD;
  ui::MenuItem UsunCAD;
  ui::OpenDialog OpenDialogCAD;

  void PokazCADClick();
  void CalyCADClick();
  void PokazWezlyCadClick();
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
  // The same; with zFragmentem the dialog offers "Fragment", which keeps
  // the drawing for a window to cut (RozpocznijFragment).
  UmieszczeniePodkladu Importuj(const std::string& plik, ZakresPodkladu& zakres, bool zFragmentem);
  // The placement dialog of the underlay in memory again, without
  // "Fragment" and "Anuluj"; true after its OK with the extents.
  bool UmiescWczytany(ZakresPodkladu& zakres);
  // "Wybierz fragment podkładu": a window on the sketch keeps the lines
  // lying wholly inside it (moved to start at 0, in the unit the dialog
  // chose), then `dalej` runs (the plate's start again).
  void RozpocznijFragment(std::function<void()> dalej);
  // The underlay dropped: its file erased, the ticks off, the model fitted.
  void Porzuc();
  // "[A] Podkład CAD" and "Cały zarys CAD" ticked as given ("Cały zarys
  // CAD" only with the underlay shown), the items offered while the
  // underlay has lines.
  void Zaznacz(bool pokaz, bool caly);

 private:
  void UstawPozycjePodkladu();
  UmieszczeniePodkladu Umiesc(const std::string& plik, ZakresPodkladu& zakres, bool zFragmentem, bool zAnuluj);
  double mnoznikFragmentu_ = 1;
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
