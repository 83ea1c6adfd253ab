#pragma once
// What the vehicle dialogs of the moving loads share: the load multiplier
// and dynamic factor, the braking force, the step along the track, the
// selection deviation, the kind of track and, on plates and shells, the
// force model of a wheel; their arrows, key filters and the checks of OK.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

// A sample of a vehicle dialog for the registry of forms: the dialog that
// `zrob` makes of a shell's moving load (the force model shown), with its
// state.
std::unique_ptr<ui::FormSample> ProbkaPojazdu(
    std::function<std::unique_ptr<ui::Form>(Edytor&, TObcDrogowe&, const std::vector<TObcDrogowe>&)> zrob);

class TFormPojazdu : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::Label LabelObc{&GroupBox3, "LabelObc"};
  ui::Edit EditObc{&GroupBox3, "EditObc"};
  ui::UpDown UpDownObc{&GroupBox3, "UpDownObc"};
  ui::Label LabelDyn{&GroupBox3, "LabelDyn"};
  ui::Edit EditDyn{&GroupBox3, "EditDyn"};
  ui::UpDown UpDownDyn{&GroupBox3, "UpDownDyn"};
  ui::CheckBox CheckBoxHam{&GroupBox3, "CheckBoxHam"};
  ui::Edit EditHam{&GroupBox3, "EditHam"};
  ui::UpDown UpDownHam{&GroupBox3, "UpDownHam"};
  ui::Label LabelOd{&GroupBox3, "LabelOd"};
  ui::Edit EditOd{&GroupBox3, "EditOd"};
  ui::UpDown UpDownOd{&GroupBox3, "UpDownOd"};
  ui::Label LabelKrok{this, "LabelKrok"};
  ui::Edit EditKrok{this, "EditKrok"};
  ui::UpDown UpDownKrok{this, "UpDownKrok"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonProsty{&GroupBox4, "RadioButtonProsty"};
  ui::RadioButton RadioButtonLuk;
  ui::GroupBox GroupBox5{this, "GroupBox5"};
  ui::ComboBox ComboBoxLiczbaSil{&GroupBox5, "ComboBoxLiczbaSil"};
  ui::Label LabelBok{&GroupBox5, "LabelBok"};
  ui::Edit EditPole{&GroupBox5, "EditPole"};
  ui::UpDown UpDownPole{&GroupBox5, "UpDownPole"};
  ui::Label LabelPola{&GroupBox5, "LabelPola"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonMod{&GroupBox5, "SpeedButtonMod"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

 protected:
  // The common controls of a dialog of class `klasa` whose arc button is
  // named `nazwaLuku` with the caption `podpisLuku`; `hamowanie` the
  // braking percentage offered. The
  // definition `d` (the one held in memory) gives the deviation shown
  // when it holds one.
  TFormPojazdu(Edytor& e, const char* klasa, const char* nazwaLuku, const char* podpisLuku, const char* hamowanie,
               const TObcDrogowe& d);
  // The dialog laid out: the description row (with `opis` beside the
  // field: "Z", "?"), the vehicle's own items, then the common block: the
  // factors beside the step and the track (with `tor` under it), the force
  // model, the Enter prompt and the buttons. Hidden, the force model gives
  // its room up.
  void Opisz(std::vector<ui::Item> opis, std::vector<ui::Item> pojazd, std::vector<ui::Item> tor = {});
  // The force model with a zero field side is refused ("Nie może być
  // zerowe pole"), the side set back to 0,1 m.
  bool ModelSilyPoprawny();
  // The record's fields the boxes give: multiplier, dynamic factor, braking
  // (when checked), deviation, force model and side, step, one track of the
  // kind chosen.
  void ZapiszWspolne(TObcDrogowe& d);
  // The factors, braking, step, force model of a stored definition shown.
  void PokazWspolne(const TObcDrogowe& d);
  double Liczba(const ui::Edit& p) const;
  std::string Wartosc(double v, const char* jednostka) const;
  Edytor& e_;
  int typ_;  // model type
};

}  // namespace qd6::edytor
