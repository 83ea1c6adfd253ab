#pragma once
// The force dialogs: "Siła polowa" (TFormNowaSilaPol), one field force, its
// three components (kN) at a point of the model (m), "Zadaj" handing it to
// the caller and "Koniec" ending the input; and TFormNowaSilaR, one force
// at a point as a moving force (along, across the travel and vertical,
// positive downwards) or a field force.
#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormNowaSilaPol : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelPx{&GroupBox1, "LabelPx"}, LabelPy{&GroupBox1, "LabelPy"}, LabelPz{&GroupBox1, "LabelPz"};
  ui::Edit EditPx{&GroupBox1, "EditPx"}, EditPy{&GroupBox1, "EditPy"}, EditPz{&GroupBox1, "EditPz"};
  ui::UpDown UpDownPx{&GroupBox1, "UpDownPx"}, UpDownPy{&GroupBox1, "UpDownPy"}, UpDownPz{&GroupBox1, "UpDownPz"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label LabelX{&GroupBox2, "LabelX"}, LabelY{&GroupBox2, "LabelY"}, LabelZ{&GroupBox2, "LabelZ"};
  ui::Edit EditX{&GroupBox2, "EditX"}, EditY{&GroupBox2, "EditY"}, EditZ{&GroupBox2, "EditZ"};
  ui::UpDown UpDownX{&GroupBox2, "UpDownX"}, UpDownY{&GroupBox2, "UpDownY"}, UpDownZ{&GroupBox2, "UpDownZ"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `sila` (the current force): shown when its case is above 0 (editing),
  // filled on "Zadaj" for the case `schemat`; `opis` the state of the
  // field forces' descriptions, changed by its box.
  TFormNowaSilaPol(Edytor& e, TSilaPola& sila, std::int32_t schemat, bool& opis);

 private:
  void Zadaj();
  Edytor& e_;
  TSilaPola& sila_;
  std::int32_t schemat_;
};

class TFormNowaSilaR : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelZs{&GroupBox1, "LabelZs"}, LabelXs{&GroupBox1, "LabelXs"}, LabelYs{&GroupBox1, "LabelYs"};
  ui::Edit EditZs{&GroupBox1, "EditZs"}, EditXs{&GroupBox1, "EditXs"}, EditYs{&GroupBox1, "EditYs"};
  ui::UpDown UpDownZs{&GroupBox1, "UpDownZs"}, UpDownXs{&GroupBox1, "UpDownXs"}, UpDownYs{&GroupBox1, "UpDownYs"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label LabelX{&GroupBox2, "LabelX"}, LabelY{&GroupBox2, "LabelY"}, LabelZ{&GroupBox2, "LabelZ"};
  ui::Edit EditX{&GroupBox2, "EditX"}, EditY{&GroupBox2, "EditY"}, EditZ{&GroupBox2, "EditZ"};
  ui::UpDown UpDownX{&GroupBox2, "UpDownX"}, UpDownY{&GroupBox2, "UpDownY"}, UpDownZ{&GroupBox2, "UpDownZ"};
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::Label LabelRuchome{this, "LabelRuchome"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `sila` (the current force) shown when its case is above 0 and filled on
  // OK for the case `schemat`; `ruchome` whether the case holds moving
  // forces, `polowe` field forces; `opis` the last "Dodaj opis siły".
  TFormNowaSilaR(Edytor& e, TSilaPola& sila, std::int32_t schemat, bool ruchome, bool polowe, bool& opis);

 private:
  Edytor& e_;
};

}  // namespace qd6::edytor
