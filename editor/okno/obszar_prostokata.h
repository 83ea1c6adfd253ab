#pragma once
// The material and thickness group of the region dialogs.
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

}  // namespace qd6::edytor
