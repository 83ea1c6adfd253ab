#pragma once
// The numeric fields of the load dialogs: the key filter with the Enter
// that finishes a value, and the reading of a field that refuses a text
// holding no number.
#include <functional>
#include <optional>
#include <string>

#include "ui/pola.h"
#include "editor/edytor.h"

namespace qd6::edytor {

// The number of the field; a text that holds none is refused with
// "Wartość <nazwa> nie jest liczbą", the focus put on the field, and false.
bool WartoscPola(const Edytor& e, ui::Edit& pole, const std::string& nazwa, double& wartosc);

// Number keys of a real value (a minus with `ujemne`) for the field; while
// typing `enter` is shown ("Zakończ klawiszem Enter"); Enter writes the
// value back to `miejsca` decimals (-1 the variable format) followed by
// `jednostka`, hides `enter` and runs `poEnter`.
void UstawPoleLiczbowe(const Edytor& e, ui::Edit& pole, ui::Control& enter, bool ujemne, int miejsca, std::string jednostka,
                  std::function<void()> poEnter);
// The same with the value written back by `format` (its unit included).
void UstawPoleLiczbowe(const Edytor& e, ui::Edit& pole, ui::Control& enter, bool ujemne, std::function<std::string(double)> format,
                       std::function<void()> poEnter);

// The arrows of a field: +-`krok` from the number it holds (0 when it holds
// none), kept at `najmniej` or above when given, 0 for a result below 1e-6
// in magnitude, written back by `format` (its unit included); then the
// focus goes to `ok`. With `najwiecej` the value stays at or below it.
void StrzalkiPola(const Edytor& e, ui::UpDown& u, ui::Edit& pole, double krok, std::optional<double> najmniej,
                  std::function<std::string(double)> format, ui::WinControl& ok,
                  std::optional<double> najwiecej = std::nullopt);

}  // namespace qd6::edytor
