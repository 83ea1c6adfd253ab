#pragma once
// The legend of the sketch's value maps in the main window: the panel
// PanelLegenda with its twenty colour boxes PanelK1 … PanelK20, the texts
// LabelK1 … LabelK21 beside them, the unit LabelJedn, the frame Bevel1, the
// corner buttons that move it to a corner of the sketch and "X" that hides
// it. A click on a box opens the palette dialog for that class while a
// value map is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/pojemniki.h"
#include "ui/przyciski.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;
struct StanRysunku;

class LegendaOkna {
 public:
  LegendaOkna(TFormDane& okno, Edytor& e);

  std::unique_ptr<ui::Label> LabelJedn;
  std::unique_ptr<ui::Bevel> Bevel1;
  std::vector<std::unique_ptr<ui::Panel>> PanelK;  // PanelK1 … PanelK20 at 0 … 19
  std::vector<std::unique_ptr<ui::Label>> LabelK;  // LabelK1 … LabelK21 at 0 … 20
  std::unique_ptr<ui::SpeedButton> SpeedButtonLG, SpeedButtonPG, SpeedButtonPD, SpeedButtonLD, SpeedButtonGas;

  // Left and top of the panel in sketch pixels; a top of 2 keeps it at the
  // top of the sketch, any other at its bottom.
  int LewaLegendy = 0, GornaLegendy = 0;
  bool LegendaPokazana = false;
  // The class of the last box clicked, 1 … 20.
  std::uint8_t WybranyKolor = 0;

  // The boxes 1 … 20 take the colours of the value scale.
  void PokolorujPola(const StanRysunku& r);
  // The panel for the classes of the map just drawn: one text for each
  // class (class 1 first), the unit above them; laid out and shown. The
  // boxes take `kolory` in their order where given, else the value scale.
  void UstawLegendeMapy(const std::vector<std::string>& teksty, const std::string& jednostka,
                        const std::vector<ui::Color>& kolory = {});
  // A click on box k (1 … 20): the palette dialog while a map is shown.
  void ZmienKolorPolaLegendy(Edytor& e, int k);

 private:
  enum class Rog { LewyGorny, PrawyGorny, PrawyDolny, LewyDolny };
  void PrzesunDoRogu(Rog r);
  TFormDane& okno_;
  Edytor& e_;
};

// The legend of the main window, when there is one: the panel for the
// classes of the map just drawn (for the map painters), the boxes
// coloured by the value scale (after the scale is read), the panel hidden
// (before a drawing).
void UstawLegendeMapy(const std::vector<std::string>& teksty, const std::string& jednostka,
                      const std::vector<ui::Color>& kolory = {});
void PokolorujPolaLegendy(const Edytor& e);
void UkryjLegendeMapy();
// "[B] Pokaż brzegi" of the main window unticked, for the painters that
// draw without the mesh edges (the prisms at the nodes).
void OdznaczBrzegiModelu();

}  // namespace qd6::edytor
