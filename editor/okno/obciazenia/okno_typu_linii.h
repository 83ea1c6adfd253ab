#pragma once
// The line-load type dialog: the start and end values of the forces (and,
// with "M", of the moments) per metre of a weight, snow, wind or general
// line load; the rows the model type has, the labels of the bar's own axes
// for wind, and the description of the type.
#include <array>
#include <functional>
#include <string>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormTypLin : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  // "Z opisem": the chain labels of the case's line loads ("Opis sił " of
  // the main window); "Układy wsp.w prętach": the bars' local axes, offered
  // for wind outside walls.
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::CheckBox CheckBoxUklad{this, "CheckBoxUklad"};
  ui::GroupBox GroupBoxSily{this, "GroupBoxSily"};
  ui::Label LabelPoczatek{&GroupBoxSily, "LabelPoczatek"}, LabelKoniec{&GroupBoxSily, "LabelKoniec"};
  ui::Label LabelX{&GroupBoxSily, "LabelX"}, LabelY{&GroupBoxSily, "LabelY"}, LabelZ{&GroupBoxSily, "LabelZ"};
  ui::Edit EditPX{&GroupBoxSily, "EditPX"}, EditKX{&GroupBoxSily, "EditKX"};
  ui::Edit EditPY{&GroupBoxSily, "EditPY"}, EditKY{&GroupBoxSily, "EditKY"};
  ui::Edit EditPZ{&GroupBoxSily, "EditPZ"}, EditKZ{&GroupBoxSily, "EditKZ"};
  ui::SpeedButton SpeedButtonZs{&GroupBoxSily, "SpeedButtonZs"};
  ui::UpDown UpDownPX{&GroupBoxSily, "UpDownPX"}, UpDownKX{&GroupBoxSily, "UpDownKX"};
  ui::UpDown UpDownPY{&GroupBoxSily, "UpDownPY"}, UpDownKY{&GroupBoxSily, "UpDownKY"};
  ui::UpDown UpDownPZ{&GroupBoxSily, "UpDownPZ"}, UpDownKZ{&GroupBoxSily, "UpDownKZ"};
  ui::GroupBox GroupBoxMomenty{this, "GroupBoxMomenty"};
  ui::Label LabelXx{&GroupBoxMomenty, "LabelXx"}, LabelYy{&GroupBoxMomenty, "LabelYy"},
      LabelZz{&GroupBoxMomenty, "LabelZz"};
  ui::Edit EditPXx{&GroupBoxMomenty, "EditPXx"}, EditKXx{&GroupBoxMomenty, "EditKXx"};
  ui::Edit EditPYy{&GroupBoxMomenty, "EditPYy"}, EditKYy{&GroupBoxMomenty, "EditKYy"};
  ui::Edit EditPZz{&GroupBoxMomenty, "EditPZz"}, EditKZz{&GroupBoxMomenty, "EditKZz"};
  ui::SpeedButton SpeedButtonZm{&GroupBoxMomenty, "SpeedButtonZm"};
  ui::UpDown UpDownPXx{&GroupBoxMomenty, "UpDownPXx"}, UpDownKXx{&GroupBoxMomenty, "UpDownKXx"};
  ui::UpDown UpDownPYy{&GroupBoxMomenty, "UpDownPYy"}, UpDownKYy{&GroupBoxMomenty, "UpDownKYy"};
  ui::UpDown UpDownPZz{&GroupBoxMomenty, "UpDownPZz"}, UpDownKZz{&GroupBoxMomenty, "UpDownKZz"};
  // Wind of a task of the EN codes: z` of the load along the bar's own
  // system (kind 4) or along the global Z axis (kind 6).
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonUp{&GroupBox3, "RadioButtonUp"}, RadioButtonZ{&GroupBox3, "RadioButtonZ"};
  ui::SpeedButton SpeedButtonMax{this, "SpeedButtonMax"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // "Zmień": shown only while a stored type is viewed.
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};

  // `typ` is the current type whose kind the caller set; its values fill
  // the rows (a default -1 downwards when the task has no type yet).
  TFormTypLin(Edytor& e, const TTypLinii& typ, const std::string& podpis);

  // At "Zadaj": the type read from the rows (kind kept, or 5 for a plate
  // type with moments) with the description typed, empty when none was.
  TTypLinii Typ{};

  // The view of stored type `numer` (the dialog built with that type): the
  // caption with the number, the rows that hold a value, the forces
  // disabled, "Zmień" shown. OK then keeps the values and takes the
  // description; after "Zmień" the rows are offered as for a definition
  // and OK reads them (Zmieniony set).
  void Podglad(std::int32_t numer);
  bool Zmieniony = false;

  // The main window's switches the dialog works: `opis` the tick of "Opis
  // sił " and `ustawOpis` what sets it (the labels and the sketch follow);
  // `uklady` the tick of "Układy wsp.prętów" and `pokazUklady` what shows
  // or hides the bars' axes.
  void PodlaczOkno(bool opis, std::function<void(bool)> ustawOpis, bool uklady,
                   std::function<void(bool)> pokazUklady);

 private:
  void Zmien();
  // The keyword of the dialog's advice: "Liniowe/" and the caption's text
  // after its "/" (the whole caption when it has none).
  std::string HasloPorady() const;
  // Each arrow shown with its field and outside the view.
  void PokazStrzalki();
  std::array<ui::UpDown*, 6> StrzalkiPoczatkow();
  std::array<ui::UpDown*, 6> StrzalkiKoncow();
  bool podglad_ = false;
  // `wypelnij`: every shown row takes its values from the type; otherwise
  // (the kind changed by the EN options) the typed rows keep their text and
  // only the rows that come into view are filled.
  void UstawWiersze(bool wypelnij = true);
  void UstawRodzaj(TRodzajLinii rodzaj);
  std::function<void(bool)> pokazUklady_;
  void Max();
  void ButtonOKClick();
  std::array<ui::Edit*, 6> Poczatki();
  std::array<ui::Edit*, 6> Konce();
  Edytor& e_;
  int typModelu_;
  // The editor's EN flag: wind of kind 4 exchanges the y` and z` slots.
  bool en_;
  std::array<bool, 6> widoczne_{};
};

}  // namespace qd6::edytor
