#pragma once
// The review of thickness groups ("Pokaż grubość", "Pokaż po kolei"): the
// one-value dialog in its review form, the group's thickness read-only with
// its number, "Zbędna" when no element uses it, and the arrows that step
// through the groups. It is the one-value dialog "TFormOdchylka" of the
// program in its review form.
#include <cstdint>
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormPrzegladGrubosci : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOdchylka{this, "EditOdchylka"};
  ui::Label LabelZbedna{this, "LabelZbedna"};
  ui::UpDown UpDownNumGr{this, "UpDownNumGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  // The review of group n of `liczba`: its value text, whether it is used.
  // With `poKolei` the number arrows step the group (`krok` +1 or -1 is
  // asked of the caller) and close with OK; OK itself ends the review.
  TFormPrzegladGrubosci(const std::string& naglowek, std::int32_t n, std::int32_t liczba, const std::string& wartosc,
                bool zbedna, bool poKolei);
  // Set by the arrows: +1 the next group, -1 the previous one; 0 for OK.
  int Krok = 0;
  std::function<void()> Rysuj;
};

}  // namespace qd6::edytor
