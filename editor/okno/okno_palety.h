#pragma once
// "Kolory": the palette dialog of the legend of the value maps. Its 25
// colour boxes give the clicked class of the legend a new colour at once;
// OK writes the palette of every map shown into its task file (".KMA",
// ".KGR", ".KPR", ".KCI", ".KTW"), "Usuń" erases those files, "Anuluj"
// writes nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;
class LegendaOkna;

class TFormPaleta : public ui::Form {
 public:
  std::vector<std::unique_ptr<ui::Panel>> Panele;  // Panel1 … Panel25 at 0 … 24
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};

  // For class k (1 … 20) of the legend. Without a legend (null) a colour
  // clicked recolours nothing and OK writes the default colours.
  TFormPaleta(Edytor& e, LegendaOkna* legenda, int k);

 private:
  void ButtonOKClick();
  void SpeedButtonUsunClick();
  Edytor& e_;
  LegendaOkna* legenda_;
  int k_;
};

}  // namespace qd6::edytor
