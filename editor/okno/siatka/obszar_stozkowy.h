#pragma once
// "Stożkowy..": the dialog "Dane obszaru stożkowego" (TFormStozek), the
// height, the divisions of a generatrix and a truncated cone's second
// radius with the material and thickness of the new elements, and the cone
// raised over the circular contour of the nodes picked after it.
#include <cstdint>
#include <vector>

#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

class TFormStozek : public TFormObszaru {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelPh{this, "LabelPh"};
  ui::Edit EditPh{this, "EditPh"};
  ui::UpDown UpDownPh{this, "UpDownPh"};
  ui::CheckBox CheckBoxSc{this, "CheckBoxSc"};
  ui::Label LabelR2{this, "LabelR2"};
  ui::Edit EditR2{this, "EditR2"};
  ui::UpDown UpDownR2{this, "UpDownR2"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // p: the last values, shown; OK writes them back (cleared first).
  TFormStozek(Edytor& e, TParametryStozka& p);

 private:
  TParametryStozka& p_;
};

// The cone over the contour nodes picked (any order), as one undo step with
// the model written; the mesh's message with the model unchanged. True when
// a mesh was made.
bool WykonajObszarStozkowy(Edytor& e, const std::vector<std::int32_t>& wezly, const TParametryStozka& p);

}  // namespace qd6::edytor
