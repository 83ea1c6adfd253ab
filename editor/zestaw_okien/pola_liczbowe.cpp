#include "editor/zestaw_okien/pola_liczbowe.h"

#include <cmath>

#include <utility>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

bool WartoscPola(const Edytor& e, ui::Edit& pole, const std::string& nazwa, double& wartosc) {
  const std::string t = pole.Text();
  if (!PoleLiczbowe(t)) {
    KomunikatEdytora(e, "UWAGA", "Wartość " + nazwa + " nie jest liczbą", t, "OK");
    pole.SetFocus();
    return false;
  }
  wartosc = TekstNaLiczbe(e.Liczby, t);
  return true;
}

void UstawPoleLiczbowe(const Edytor& e, ui::Edit& pole, ui::Control& enter, bool ujemne, int miejsca, std::string jednostka,
                  std::function<void()> poEnter) {
  UstawPoleLiczbowe(e, 
      pole, enter, ujemne, [miejsca, jednostka, &e](double v) { return FormatujLiczbe(e.Liczby, miejsca, v) + jednostka; },
      std::move(poEnter));
}

void UstawPoleLiczbowe(const Edytor& e, ui::Edit& pole, ui::Control& enter, bool ujemne, std::function<std::string(double)> format,
                       std::function<void()> poEnter) {
  pole.OnKeyPress = [&pole, &enter, ujemne, format, poEnter, &e](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      pole.SetText(format(TekstNaLiczbe(e.Liczby, pole.Text())));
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

void StrzalkiPola(const Edytor& e, ui::UpDown& u, ui::Edit& pole, double krok, std::optional<double> najmniej,
                  std::function<std::string(double)> format, ui::WinControl& ok, std::optional<double> najwiecej) {
  u.OnClick = [&e, &pole, krok, najmniej, najwiecej, format = std::move(format), &ok](ui::Component*,
                                                                                   ui::UDBtnType b) {
    double v = TekstNaLiczbe(e.Liczby, pole.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? krok : -krok;
    if (najmniej && v < *najmniej) v = *najmniej;
    if (najwiecej && v > *najwiecej) v = *najwiecej;
    if (std::fabs(v) < 1e-6) v = 0;
    pole.SetText(format(v));
    ok.SetFocus();
  };
}

}  // namespace qd6::edytor
