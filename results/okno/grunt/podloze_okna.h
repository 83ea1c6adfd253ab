#pragma once
// The subgrade reactions of the results window: the button "Odpory" enters
// the layer and pops up its menu (presentation, component, the mean
// pressure, the resultant, the places of the extremes, isoline labels);
// the component buttons of PanelSklad name the layer's components.
//
// The menu's check marks are kept equal to Wyniki::Plaskie.Menu, which the
// subgrade services and painter read.
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormWyniki;

struct PodlozeOkna {
  PodlozeOkna(Wyniki& w, TFormWyniki& okno);
  TFormWyniki& Okno;
  MenuWarstwyPlaskiej Odp;

  // The handler of "Odpory": the layer entered, its menu at the mouse.
  void LabelOdporyClick();
  // The layer entered (first time: the variant's values, the presentation
  // of the model type) and its menu marked.
  void PokazOdporPodloza();
  // PanelSklad for the subgrade layer.
  void OpiszPanelSkladowych();
  // "Głębokość": the depth of the active subsoil as an element map;
  // "Ekwiwalentne": the equivalent Winkler coefficient after its dialog.
  void GlebokoscCalkiClick();
  void EkwiwalentneClick();
  // The check marks and captions of the menu from the state.
  void ZaznaczMenu();
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
