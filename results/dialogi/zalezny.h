#pragma once
// "Do zależnego": the list of variants on which a dependent variant depends
// and whether it is added or omitted when they are present.
#include <cstdint>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// At most this many variants in a dependency list.
inline constexpr int NajwiecejZaleznosci = 16;

class TFormWarunkowy : public ui::Form {
 public:
  ui::CheckListBox CheckListBoxWarianty{this, "CheckListBoxWarianty"};
  ui::RadioButton RadioButtonDodaj{this, "RadioButtonDodaj"};
  ui::RadioButton RadioButtonOpusc{this, "RadioButtonOpusc"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel PanelPrzyciski{this, "PanelPrzyciski"};
  ui::Button ButtonPorada{&PanelPrzyciski, "ButtonPorada"};
  ui::Button ButtonAnuluj{&PanelPrzyciski, "ButtonAnuluj"};
  ui::Button ButtonOK{&PanelPrzyciski, "ButtonOK"};

  explicit TFormWarunkowy(Wyniki& w);
  void FormShow();
  void CheckListBoxWariantyClickCheck();
  void ButtonOKClick();
  void ButtonAnulujClick();
  void ButtonPoradaClick();

  // The variant number of each item of the list.
  const std::vector<std::int32_t>& Numery() const { return numery_; }

 private:
  std::vector<std::int32_t> numery_;
  std::vector<char> zaznaczenia_;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
