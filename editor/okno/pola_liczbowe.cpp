#include "editor/okno/pola_liczbowe.h"

#include <utility>

#include "common/liczby.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

bool WartoscPola(ui::Edit& pole, const std::string& nazwa, double& wartosc) {
  const std::string t = pole.Text();
  if (!PoleLiczbowe(t)) {
    KomunikatEdytora("UWAGA", "Wartość " + nazwa + " nie jest liczbą", t, "OK");
    pole.SetFocus();
    return false;
  }
  wartosc = TekstNaLiczbe(t);
  return true;
}

void UstawPoleLiczbowe(ui::Edit& pole, ui::Control& enter, bool ujemne, int miejsca, std::string jednostka,
                  std::function<void()> poEnter) {
  UstawPoleLiczbowe(
      pole, enter, ujemne, [miejsca, jednostka](double v) { return FormatujLiczbe(miejsca, v) + jednostka; },
      std::move(poEnter));
}

void UstawPoleLiczbowe(ui::Edit& pole, ui::Control& enter, bool ujemne, std::function<std::string(double)> format,
                       std::function<void()> poEnter) {
  pole.OnKeyPress = [&pole, &enter, ujemne, format, poEnter](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      pole.SetText(format(TekstNaLiczbe(pole.Text())));
      if (poEnter) poEnter();
      return;
    }
    // Editing shortcuts (Ctrl+A, Ctrl+C, Ctrl+V, ...) come as control
    // characters: they reach the field, only typed characters are filtered.
    if (k > 0 && k < 32 && k != 8) return;
    enter.SetVisible(true);
    FiltrujZnakLiczby(false, ujemne, k);
  };
}

}  // namespace qd6::edytor
