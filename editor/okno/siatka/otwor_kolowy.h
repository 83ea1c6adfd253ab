#pragma once
// "Dodaj otwór.." of the plane-element menu of plates: the dialog "Otwór
// kołowy" (TFormOtworKolo: the radius, the band around it, the least
// distance of old nodes from its edges, the circumference divisions, the
// band's material and thickness), then the pick of the centre; the band is
// built as a ring about it and stitched into the mesh, the inside cut out
// ("Zrobić otwór") or kept.
#include <cstdint>
#include <memory>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;
class JezdniaOkna;

class TFormOtworKolo : public ui::Form {
 public:
  ui::Label LabelPromien{this, "LabelPromien"};
  ui::Edit EditPromien{this, "EditPromien"};
  ui::UpDown UpDownPromien{this, "UpDownPromien"};
  ui::CheckBox CheckBoxOtwor{this, "CheckBoxOtwor"};
  ui::GroupBox GroupBoxPasmo{this, "GroupBoxPasmo"};
  ui::Label LabelSzer{&GroupBoxPasmo, "LabelSzer"};
  ui::Edit EditSzer{&GroupBoxPasmo, "EditSzer"};
  ui::UpDown UpDownSzer{&GroupBoxPasmo, "UpDownSzer"};
  ui::Label LabelOdl1{&GroupBoxPasmo, "LabelOdl1"};
  ui::Label LabelOdl2{&GroupBoxPasmo, "LabelOdl2"};
  ui::Edit EditOdl{&GroupBoxPasmo, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBoxPasmo, "UpDownOdl"};
  ui::Label LabelPodz1{&GroupBoxPasmo, "LabelPodz1"};
  ui::Label LabelPodz2{&GroupBoxPasmo, "LabelPodz2"};
  ui::Edit EditPodz{&GroupBoxPasmo, "EditPodz"};
  ui::UpDown UpDownPodz{&GroupBoxPasmo, "UpDownPodz"};
  ui::Label LabelMat{&GroupBoxPasmo, "LabelMat"};
  ui::ComboBox ComboBoxMat{&GroupBoxPasmo, "ComboBoxMat"};
  ui::Label LabelGr{&GroupBoxPasmo, "LabelGr"};
  ui::ComboBox ComboBoxGr{&GroupBoxPasmo, "ComboBoxGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormOtworKolo(Edytor& e);

 private:
  Edytor& e_;
  void OK();
};

// The item "Dodaj otwór.." (plates, elements present, "M" down) and its
// command.
class OtworOkna {
 public:
  OtworOkna(Edytor& e, TFormDane& okno);
  ~OtworOkna();
  ui::MenuItem DodajOtwor;
  // "Drogowy.." of the same menu (editor/okno/siatka/drogowy.*).
  std::unique_ptr<JezdniaOkna> Jezdnia;

 private:
  Edytor& e_;
  TFormDane& okno_;
  ui::NotifyEvent popupPoprzedni_;
  void NowyOtwor();
};

// Makes the opening of the record prepared by the dialog about the centre
// given: the ring, the merge of close nodes, the files and an undo step.
// False when nothing was made.
bool WykonajOtwor(Edytor& e, double x, double y, double z);

// The finish of a strip of new elements cut into the mesh: nodes closer
// than the pick tolerance merged, the mesh files written with an undo
// step. False when a file could not be written.
bool ZapiszPasmoBelki(Edytor& e);

}  // namespace qd6::edytor
