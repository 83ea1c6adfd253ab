#pragma once
// The fields and thickness boxes of the surface generators' dialogs: values
// written so that they read back as they are, the task's thickness records
// as the boxes list them, and the thickness a box gives on OK (the record of
// an entry chosen from its list, or a typed value that must be a positive
// number).
#include <cstdint>
#include <string>

#include "ui/listy.h"

namespace qd6::edytor {

struct Edytor;

// A value as a dialog's field shows it: in the task's number format, unless
// its fixed decimals would show another value (0,2 as "0" with no
// decimals); then in the variable format, so that a text read back keeps
// the value.
std::string WartoscPola(const Edytor& e, double v);
// The same followed by " m", by "°".
std::string MetryPola(const Edytor& e, double v);
std::string StopniePola(const Edytor& e, double v);

// A thickness with " m" as a thickness box lists it (WartoscPola), so that
// the entries tell the records apart and a copied text keeps the value.
std::string GruboscListy(const Edytor& e, double h);

// The thickness of box `gr`, whose list position `pierwszy` shows record 1
// of .GRU. An entry chosen from the list (the box shows its text
// untouched) gives its record: `numer` its number and `t` its thickness,
// not read back from the text. Any other text is read as a number, `numer`
// 0. False after "UWAGA" / "Grubość musi być dodatnia" when the thickness
// is no positive number, or after the message when .GRU cannot be read.
bool GruboscZPola(Edytor& e, const ui::ComboBox& gr, int pierwszy, double& t, std::int32_t& numer);

}  // namespace qd6::edytor
