#pragma once
// The full dialog of continuous loads and pressures ("Obciążenia ciągłe"):
// a description, the start value, and for a value that varies along a
// segment, an arc, from a reference line or from a reference plane its end
// value and the distance over which it goes from start to end. OK stores
// the values in the input state it was given. In 3-D objects the pressure
// may instead be given by its components in the element axes (start values
// and increments per metre), which OK writes into the current type. The
// same dialog asks for shrinkage in per cent: the start value, the
// increment per metre and the way it varies.
#include <functional>
#include <string>

#include "editor/obciazenia/zmienne.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// What the main window lends the pressure dialogs: its way of showing
// pressures (1 "Kolory", 2 "Słupki", 3 "Brzegi", 4 "Wektory") with the item
// that changes it, the z` axes of plane elements (shown or not, and the item
// that switches them), and its shortcut keys.
struct PokazCisnienOkna {
  int Sposob = 0;
  std::function<void(int)> UstawSposob;
  bool Osie = false, Uklady = false;  // the z` axes only; "Układy wsp.płaskich"
  std::function<void()> PrzelaczOsie;
  std::function<void(ui::KeyChar&)> Klawisz;
};

// The four display buttons of a dialog take the window's way and, clicked,
// run its item; the axes box takes `osie` and runs the axes item; both give
// the focus back to ok. On ok "V" (either case) toggles the axes box,
// Backspace runs `pomoc` when given, any other key is the window's.
void PodlaczPokazCisnien(const PokazCisnienOkna& okno, ui::RadioButton* const (&przyciski)[4], ui::CheckBox* osie,
                         bool stanOsi, ui::Button& ok, std::function<void()> pomoc);

// The group " Jak pokazać " of a pressure dialog: "Kolory", "Słupki",
// "Brzegi", "Wektory" side by side, hidden until the window lends its
// display (Podlacz).
struct GrupaPokazuCisnien {
  GrupaPokazuCisnien(ui::WinControl* okno, const char* nazwa);
  ui::GroupBox Grupa;
  ui::RadioButton RadioButtonKol{&Grupa, "RadioButtonKol"};
  ui::RadioButton RadioButtonSlu{&Grupa, "RadioButtonSlu"};
  ui::RadioButton RadioButtonBrz{&Grupa, "RadioButtonBrz"};
  ui::RadioButton RadioButtonWek{&Grupa, "RadioButtonWek"};
  // The group with its four ways side by side, for a described dialog; it
  // gives its room up until Podlacz shows it.
  ui::Item Opis();
  // Shows the group with the window's way; the rest as PodlaczPokazCisnien.
  void Podlacz(const PokazCisnienOkna& okno, ui::CheckBox* osie, bool stanOsi, ui::Button& ok,
               std::function<void()> pomoc);
};

class TFormCiagle : public ui::Form {
 public:
  ui::Label Label6{this, "Label6"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::CheckBox CheckBoxElem{this, "CheckBoxElem"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelPocz{&GroupBox1, "LabelPocz"};
  ui::Edit EditPocz{&GroupBox1, "EditPocz"};
  ui::UpDown UpDownPocz{&GroupBox1, "UpDownPocz"};
  ui::Label LabelWar{&GroupBox1, "LabelWar"};
  ui::Edit EditWar{&GroupBox1, "EditWar"};
  ui::UpDown UpDownWar{&GroupBox1, "UpDownWar"};
  ui::Label LabelOdl{&GroupBox1, "LabelOdl"};
  ui::Edit EditOdl{&GroupBox1, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBox1, "UpDownOdl"};
  ui::Label Label7{&GroupBox1, "Label7"};
  ui::Label Label8{&GroupBox1, "Label8"};
  // The components in the element axes: start values (kPa) and increments
  // (kPa/m) of p x', p y', p z'.
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::Label LabelPoczatek{&GroupBox3, "LabelPoczatek"};
  ui::Label LabelDelta{&GroupBox3, "LabelDelta"};
  ui::Label LabelpX{&GroupBox3, "LabelpX"};
  ui::Label LabelpY{&GroupBox3, "LabelpY"};
  ui::Label LabelpZ{&GroupBox3, "LabelpZ"};
  ui::Edit EditpX{&GroupBox3, "EditpX"};
  ui::Edit EditpY{&GroupBox3, "EditpY"};
  ui::Edit EditpZ{&GroupBox3, "EditpZ"};
  ui::UpDown UpDownpX{&GroupBox3, "UpDownpX"};
  ui::UpDown UpDownpY{&GroupBox3, "UpDownpY"};
  ui::UpDown UpDownpZ{&GroupBox3, "UpDownpZ"};
  ui::Edit EditdX{&GroupBox3, "EditdX"};
  ui::Edit EditdY{&GroupBox3, "EditdY"};
  ui::Edit EditdZ{&GroupBox3, "EditdZ"};
  ui::UpDown UpDowndX{&GroupBox3, "UpDowndX"};
  ui::UpDown UpDowndY{&GroupBox3, "UpDowndY"};
  ui::UpDown UpDowndZ{&GroupBox3, "UpDowndZ"};
  ui::SpeedButton SpeedButtonZero{&GroupBox3, "SpeedButtonZero"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonStale{&GroupBox2, "RadioButtonStale"};
  ui::RadioButton RadioButtonOdc{&GroupBox2, "RadioButtonOdc"};
  ui::RadioButton RadioButtonLuk{&GroupBox2, "RadioButtonLuk"};
  ui::RadioButton RadioButtonLinia{&GroupBox2, "RadioButtonLinia"};
  ui::RadioButton RadioButtonPlaszcz{&GroupBox2, "RadioButtonPlaszcz"};
  // The hints of the value rules and of the element axes.
  ui::SpeedButton SpeedButtonStale{&GroupBox2, "SpeedButtonStale"};
  ui::SpeedButton SpeedButtonOdc{&GroupBox2, "SpeedButtonOdc"};
  ui::SpeedButton SpeedButtonLuk{&GroupBox2, "SpeedButtonLuk"};
  ui::SpeedButton SpeedButtonLinia{&GroupBox2, "SpeedButtonLinia"};
  ui::SpeedButton SpeedButtonPlaszcz{&GroupBox2, "SpeedButtonPlaszcz"};
  ui::SpeedButton SpeedButtonElem{&GroupBox3, "SpeedButtonElem"};
  ui::CheckBox CheckBoxUkl{this, "CheckBoxUkl"};
  // How the window shows pressures.
  GrupaPokazuCisnien Pokaz{this, "GroupBoxPokaz"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // Pressure mode: the state's values (a start of 0 offered as -1) and
  // its rule; the rule of a reference plane and the element-axes box only
  // in 3-D objects, the box writing into `typ` (the current type, whose
  // components it offers). Shrinkage mode: values in "%", no element axes,
  // OK stores what is typed without checks.
  TFormCiagle(Edytor& e, const std::string& podpis, obciazenia::StanObcCiaglego& stan, bool obiekt3D,
              TTypObcCiaglego* typ = nullptr, bool skurcz = false);

  // Whether OK gave the components in the element axes (the type of kind
  // 8 is then in the current type).
  bool Elementowy() const { return elementowy_; }
  // The replacement of an element-axes type by a new one: the element axes
  // ticked and fixed, no value rule, the three components of the current
  // type offered (3 digits, " kPa").
  void TrybZamiany();
  // The view of the current type: its components and increments in the
  // element axes on yellow, read only, no rule, no "Anuluj"; OK changes
  // nothing.
  void TrybPodgladu();
  // The window's display of pressures and its keys (before showing).
  void Okno(const PokazCisnienOkna& okno);

 private:
  void UstawElementowy(bool elementowy);
  ui::RadioButton& PrzyciskReguly(std::uint8_t regula);
  void UstawRegule(std::uint8_t regula);
  void ButtonOKClick();
  obciazenia::StanObcCiaglego& stan_;
  TTypObcCiaglego* typ_;
  bool skurcz_;
  bool elementowy_ = false;
  bool podglad_ = false;
  Edytor& e_;
};

}  // namespace qd6::edytor
