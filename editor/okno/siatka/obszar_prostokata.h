#pragma once
// The material and thickness group of the region dialogs.
#include <cstdint>
#include <string>

#include "editor/edytor.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

// The material and thickness choice shared by the region dialogs (their
// descriptions place it): the task's materials and thickness groups (the
// last region's choice selected), and the buttons "OK" and "Anuluj"
// closing the dialog f.
void UlozMaterialIGrubosc(Edytor& e, ui::Form& f, ui::Label& labelMat, ui::Label& labelGr, ui::ComboBox& mat,
                          ui::ComboBox& gr, ui::Button& ok, ui::SpeedButton& anuluj);

// A thickness group as the region dialogs list it: its short text and " m".
std::string PozycjaGrubosci(const Edytor& e, const TGrubosc& g);

// The choice of the two lists as 1-based numbers: the material by its
// position; the thickness typed or chosen names the first group of exactly
// that value, a new group being appended to .GRU when there is none (by its
// position in a foundation plate). False, after "Wpisz grubość" or the
// store's message, when the text reads as no positive thickness or the
// group cannot be stored.
bool NumeryMaterialuIGrubosci(Edytor& e, const ui::ComboBox& mat, const ui::ComboBox& gr, std::int32_t& material,
                              std::int32_t& grubosc);

// A division typed in a field: a whole number of at least 1, else 0.
std::int32_t PodzialZPola(const Edytor& e, const std::string& tekst);

}  // namespace qd6::edytor
