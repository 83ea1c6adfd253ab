#pragma once
// "Przemieszczenia": the given displacements (mm) and rotations (degrees)
// of the picked supported nodes, the components their supports hold, and
// the increments per metre when the pick was a line.
#include <array>

#include "editor/obciazenia/pola_obciazen.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormWstepne : public ui::Form {
 public:
  ui::GroupBox GroupBoxLiniowe{this, "GroupBoxLiniowe"};
  ui::Label LabelX{&GroupBoxLiniowe, "LabelX"}, LabelY{&GroupBoxLiniowe, "LabelY"}, LabelZ{&GroupBoxLiniowe, "LabelZ"};
  ui::Edit EditX{&GroupBoxLiniowe, "EditX"}, EditY{&GroupBoxLiniowe, "EditY"}, EditZ{&GroupBoxLiniowe, "EditZ"};
  ui::GroupBox GroupBoxKatowe{this, "GroupBoxKatowe"};
  ui::Label LabelXx{&GroupBoxKatowe, "LabelXx"}, LabelYy{&GroupBoxKatowe, "LabelYy"}, LabelZz{&GroupBoxKatowe, "LabelZz"};
  ui::Edit EditXx{&GroupBoxKatowe, "EditXx"}, EditYy{&GroupBoxKatowe, "EditYy"}, EditZz{&GroupBoxKatowe, "EditZz"};
  ui::GroupBox GroupBoxZmianaL{this, "GroupBoxZmianaL"};
  ui::Label LabeldX{&GroupBoxZmianaL, "LabeldX"}, LabeldY{&GroupBoxZmianaL, "LabeldY"},
      LabeldZ{&GroupBoxZmianaL, "LabeldZ"};
  ui::Edit EditdX{&GroupBoxZmianaL, "EditdX"}, EditdY{&GroupBoxZmianaL, "EditdY"}, EditdZ{&GroupBoxZmianaL, "EditdZ"};
  ui::GroupBox GroupBoxZmianaK{this, "GroupBoxZmianaK"};
  ui::Label LabeldXx{&GroupBoxZmianaK, "LabeldXx"}, LabeldYy{&GroupBoxZmianaK, "LabeldYy"},
      LabeldZz{&GroupBoxZmianaK, "LabeldZz"};
  ui::Edit EditdXx{&GroupBoxZmianaK, "EditdXx"}, EditdYy{&GroupBoxZmianaK, "EditdYy"},
      EditdZz{&GroupBoxZmianaK, "EditdZz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `aktywne`: ux uy uz rx ry rz the picked supports hold; `linia`: the
  // pick was a segment or polyline, so the increments are offered.
  TFormWstepne(Edytor& e, const obciazenia::WartosciPrzemieszczen& w, const std::array<bool, 6>& aktywne, bool linia);

  // At OK: the values of the shown fields, 0 for the hidden ones.
  obciazenia::WartosciPrzemieszczen Wartosci{};

 private:
  std::array<ui::Edit*, 12> Pola();
  void ButtonOKClick();
  std::array<bool, 12> widoczne_{};
  Edytor& e_;
};

}  // namespace qd6::edytor
