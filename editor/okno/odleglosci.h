#pragma once
// "[L] Odległości" of the "Pokaż" menu: the distance between two picked
// nodes, kept as a read-out and drawn as a green segment with its
// components, length and angle in a yellow box at its middle while
// "Pokaż odczyty" is ticked.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/stan_szkicu.h"
#include "ui/canvas.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The label of one distance read-out: the components above the header's
// zero threshold, the length when more than one was shown, the angle of the
// segment in the plane of its two non-zero components; the full label adds
// the middle and the number of nodes on the segment when above 2.
std::vector<std::string> LinieOdleglosci(Edytor& e, const TOdczytRysunku& o);
// Every distance read-out whose two nodes exist and are shown.
void RysujOdleglosc(Edytor& e, ui::Canvas& c);

class OdleglosciOkna {
 public:
  OdleglosciOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem Odleglosci;
  ui::MenuItem PokazOdl;
  ui::MenuItem SprowadzCAD;
  // "[L] Odległości": "Pokaż odczyty" ticked, then every two nodes picked by
  // the segment tool add a read-out, until "Zakończ".
  void OdleglosciClick();
  // "Sprowadź podkład": an end of an underlay line and then a node picked
  // by the segment tool, the underlay moved so that the end lies on the
  // node; again until "Zakończ".
  void SprowadzCADClick();
  // Set by Ctrl+L, cleared by L: the next distance read out gets the full
  // label.
  bool ZnacznikOdleglosci = false;

 private:
  void DodajOdczytOdleglosci();
  void SprowadzCADKlik();
  // The pickable nodes of the distance read-out: the end nodes of the
  // shown bars and the nodes of the shown plane elements.
  void WezlyOdczytu();
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
