#pragma once
// "Odchyłka od linii i łuku": the results program's one-value dialog. The
// caller sets the value kind, the caption and the field's text before
// showing it modally and reads the field after OK.
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {
struct RodzajWartosci;
}
namespace qd6::wyniki {
struct Wyniki;
}

namespace qd6::wyniki {

// The whole-number kind of the dialog (the searches by number).
constexpr int kRodzajNumeru = 17;

class TFormOdchylka : public ui::Form {
 public:
  ui::Label LabelOdchylka{this, "LabelOdchylka"};
  ui::Edit EditOdchylka{this, "EditOdchylka"};
  ui::UpDown UpDownWar{this, "UpDownWar"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // The value kind: 1 the wheel's zoom step ("x", not below 1,1, arrows by
  // 0,1), 2 the pick tolerance (" m", 0,01 to 0,5, arrows by 0,01), 4 a depth
  // (" m", not below 1, arrows by 1), 5 a strength in MPa not below 100
  // (arrows by 10), 6 a strength in MPa not below 10 (arrows by 1), 8 a
  // stress that may be negative (arrows by 1), 9 the rotation step ("°",
  // not below 1, arrows by 10); 17 a whole number (digits only, no unit, the
  // text handed back as typed); any other kind keeps the field's own unit.
  // Enter is "OK" for every kind.
  int Rodzaj = 0;

  explicit TFormOdchylka(const Wyniki& w);
  void ButtonOKClick();
  void UpDownWarClick(bool wGore);
  void EditOdchylkaKeyPress(ui::KeyChar& k);

 private:
  const Wyniki& w_;
  std::string Jednostka() const;
  qd6::RodzajWartosci Opis() const;
  double Wartosc() const;
  void Pokaz(double v);
};

}  // namespace qd6::wyniki
