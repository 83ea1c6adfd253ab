#pragma once
// The join of picked nodes: "Łączenie węzłów", where the joined node is
// placed (nine ways), and "Wspólny węzeł", the list of the picked nodes to
// take the place of one of them.
#include <cstdint>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::edytor {

struct Edytor;

// The ways of placing the joined node, in the dialog's order.
enum class WariantLaczenia : std::uint8_t {
  Srednie,         // "Średnie z wybranych"
  Przeciecie,      // "Przecięcie krawędzi"
  DoNajwyzszego,   // "Do najwyższego"
  DoNajnizszego,   // "Do najniższego"
  DoLewego,        // "Do lewego"
  DoPrawego,       // "Do prawego"
  Wspolrzedne,     // "Pytaj o współrzędne"
  Numer,           // "Pytaj o numer"
  SzukajWezla,     // "Szukaj węzła"
};

class TFormRazemWez : public ui::Form {
 public:
  ui::GroupBox GroupBoxWarianty{this, "GroupBoxWarianty"};
  ui::RadioButton RadioButtonSrednie{&GroupBoxWarianty, "RadioButtonSrednie"};
  ui::RadioButton RadioButtonPrzeciecie{&GroupBoxWarianty, "RadioButtonPrzeciecie"};
  ui::RadioButton RadioButtonNajwyzszy{&GroupBoxWarianty, "RadioButtonNajwyzszy"};
  ui::RadioButton RadioButtonNajnizszy{&GroupBoxWarianty, "RadioButtonNajnizszy"};
  ui::RadioButton RadioButtonLewy{&GroupBoxWarianty, "RadioButtonLewy"};
  ui::RadioButton RadioButtonPrawy{&GroupBoxWarianty, "RadioButtonPrawy"};
  ui::RadioButton RadioButtonWspolrzedne{&GroupBoxWarianty, "RadioButtonWspolrzedne"};
  ui::RadioButton RadioButtonNumer{&GroupBoxWarianty, "RadioButtonNumer"};
  ui::RadioButton RadioButtonSzukaj{&GroupBoxWarianty, "RadioButtonSzukaj"};
  ui::CheckBox CheckBoxNiePytaj{this, "CheckBoxNiePytaj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // wariant: the way checked; wiele: more than one node was picked (the
  // ways but "Szukaj węzła" need two).
  TFormRazemWez(Edytor& e, WariantLaczenia wariant, bool wiele);
  WariantLaczenia Wariant() const;

 private:
  std::vector<ui::RadioButton*> warianty_;
};

// "Wspólny węzeł": one line per picked node, its place in the pick and its
// coordinates; OK (or a double click) with a line selected takes it.
class TFormNumWezla : public ui::Form {
 public:
  ui::ListBox ListBoxWezly{this, "ListBoxWezly"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  TFormNumWezla(Edytor& e, const std::vector<std::int32_t>& wezly);
};

}  // namespace qd6::edytor
