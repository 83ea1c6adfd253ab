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

// The value kind of the dialog: its unit, its bounds and its arrows' step.
// Enter is "OK" for every kind.
enum class RodzajOdchylki : int {
  WlasnaJednostka = 0,   // any kind not named here: the field keeps its own unit
  KrokPowiekszenia = 1,  // the wheel's zoom step: "x", not below 1,1, arrows by 0,1
  TolerancjaWyboru = 2,  // the pick tolerance: " m", 0,01 to 0,5, arrows by 0,01
  Glebokosc = 4,         // a depth: " m", not below 1, arrows by 1
  WytrzymaloscOd100 = 5, // a strength in MPa not below 100, arrows by 10
  WytrzymaloscOd10 = 6,  // a strength in MPa not below 10, arrows by 1
  Naprezenie = 8,        // a stress in MPa that may be negative, arrows by 1
  KrokObrotu = 9,        // the rotation step: "°", not below 1, arrows by 10
  Numer = 17,            // a whole number: digits only, no unit, the text handed back as typed
};

// The whole-number kind of the dialog (the searches by number).
constexpr RodzajOdchylki kRodzajNumeru = RodzajOdchylki::Numer;

class TFormOdchylka : public ui::Form {
 public:
  ui::Label LabelOdchylka{this, "LabelOdchylka"};
  ui::Edit EditOdchylka{this, "EditOdchylka"};
  ui::UpDown UpDownWar{this, "UpDownWar"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  RodzajOdchylki Rodzaj = RodzajOdchylki::WlasnaJednostka;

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
