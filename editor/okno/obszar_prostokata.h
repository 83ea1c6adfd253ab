#pragma once
// The rectangle region of a new wall, plate or shell model: the dialog
// "Prostokąt" with the width, height and side angle of the region, the mesh
// cells, and the material and thickness of the new elements; the command
// that meshes the region from it.
#include "editor/edytor.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

// The material and thickness choice shared by the region dialogs: the
// group at the dialog's right with the task's materials and thickness groups
// (the last region's choice selected), and the buttons "OK" and "Anuluj" at
// height y closing the dialog f.
void UlozMaterialIGrubosc(Edytor& e, ui::Form& f, ui::GroupBox& grupa, ui::Label& labelMat, ui::Label& labelGr,
                          ui::ComboBox& mat, ui::ComboBox& gr, ui::Button& ok, ui::SpeedButton& anuluj, int y);

class TFormProstokat : public ui::Form {
 public:
  ui::GroupBox GroupBoxWymiary{this, "GroupBoxWymiary"};
  ui::Label LabelB{&GroupBoxWymiary, "LabelB"};
  ui::Label LabelH{&GroupBoxWymiary, "LabelH"};
  ui::Label LabelKat{&GroupBoxWymiary, "LabelKat"};
  ui::Edit EditB{&GroupBoxWymiary, "EditB"};
  ui::Edit EditH{&GroupBoxWymiary, "EditH"};
  ui::Edit EditKat{&GroupBoxWymiary, "EditKat"};
  ui::GroupBox GroupBoxOczko{this, "GroupBoxOczko"};
  ui::Label LabeldX{&GroupBoxOczko, "LabeldX"};
  ui::Label LabeldY{&GroupBoxOczko, "LabeldY"};
  ui::Edit EditdX{&GroupBoxOczko, "EditdX"};
  ui::Edit EditdY{&GroupBoxOczko, "EditdY"};
  ui::GroupBox GroupBoxMatGr{this, "GroupBoxMatGr"};
  ui::Label LabelMat{&GroupBoxMatGr, "LabelMat"};
  ui::Label LabelGr{&GroupBoxMatGr, "LabelGr"};
  ui::ComboBox ComboBoxMat{&GroupBoxMatGr, "ComboBoxMat"};
  ui::ComboBox ComboBoxGr{&GroupBoxMatGr, "ComboBoxGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // Fills the fields from the task header and the region parameters, the
  // lists from the task's materials and thickness groups.
  explicit TFormProstokat(Edytor& e);
};

// Shows the dialog and, on OK, meshes the rectangle: the cells go into the
// task header, the material and thickness into the region parameters, and
// the mesh replaces the model (one undo step). A refused region leaves the
// header and the files as they were. True when a mesh was made.
bool ObszarProstokatny(Edytor& e);

}  // namespace qd6::edytor
