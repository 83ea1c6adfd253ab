#pragma once
#include <functional>
#include <optional>
// "Termika": the temperatures on the sides (+) and (-) of the elements, one
// for both with "Stała", their increments per metre for a field that varies
// along a picked segment, and the axis of the difference in bars.
#include "editor/obciazenia/pola_obciazen.h"
#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormTermika : public ui::Form {
 public:
  ui::GroupBox GroupBoxTemperatury{this, "GroupBoxTemperatury"};
  ui::Label Label1{&GroupBoxTemperatury, "Label1"}, Label2{&GroupBoxTemperatury, "Label2"};
  ui::Label LabelPrzyrost{&GroupBoxTemperatury, "LabelPrzyrost"};
  ui::Edit EditPP{&GroupBoxTemperatury, "EditPP"}, EditMP{&GroupBoxTemperatury, "EditMP"};
  ui::Edit EditdP{&GroupBoxTemperatury, "EditdP"}, EditdM{&GroupBoxTemperatury, "EditdM"};
  // The arrows of the four fields: 1 °C (1 °C/mb) a step.
  ui::UpDown UpDownPP{&GroupBoxTemperatury, "UpDownPP"}, UpDownMP{&GroupBoxTemperatury, "UpDownMP"};
  ui::UpDown UpDowndP{&GroupBoxTemperatury, "UpDowndP"}, UpDowndM{&GroupBoxTemperatury, "UpDowndM"};
  ui::Label LabelTp{&GroupBoxTemperatury, "LabelTp"}, LabeldTp{&GroupBoxTemperatury, "LabeldTp"};
  ui::GroupBox GroupBoxStala{this, "GroupBoxStala"};
  ui::CheckBox CheckBoxStala{&GroupBoxStala, "CheckBoxStala"};
  ui::Label LabelGrubosc{&GroupBoxStala, "LabelGrubosc"}, LabelPrzekroj{&GroupBoxStala, "LabelPrzekroj"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::RadioButton RadioButtonY{&GroupBoxOs, "RadioButtonY"}, RadioButtonZ{&GroupBoxOs, "RadioButtonZ"};
  // "[V] Układy" (label "współrzędnych"): the bars' coordinate systems on
  // the sketch, with the main menu's "Układy wsp.prętów".
  ui::CheckBox CheckBoxUklad{this, "CheckBoxUklad"};
  ui::Label LabelUklad{this, "LabelUklad"};
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonStale{&GroupBoxSposob, "RadioButtonStale"};
  ui::RadioButton RadioButtonOdc{&GroupBoxSposob, "RadioButtonOdc"};
  ui::RadioButton RadioButtonLuk{&GroupBoxSposob, "RadioButtonLuk"};
  ui::RadioButton RadioButtonLinia{&GroupBoxSposob, "RadioButtonLinia"};
  ui::RadioButton RadioButtonPlaszcz{&GroupBoxSposob, "RadioButtonPlaszcz"};
  // The "?" of each way of input.
  ui::SpeedButton SpeedButtonStale{&GroupBoxSposob, "SpeedButtonStale"};
  ui::SpeedButton SpeedButtonOdc{&GroupBoxSposob, "SpeedButtonOdc"};
  ui::SpeedButton SpeedButtonLuk{&GroupBoxSposob, "SpeedButtonLuk"};
  ui::SpeedButton SpeedButtonLinia{&GroupBoxSposob, "SpeedButtonLinia"};
  ui::SpeedButton SpeedButtonPlaszcz{&GroupBoxSposob, "SpeedButtonPlaszcz"};
  ui::SpeedButton SpeedButtonMax{this, "SpeedButtonMax"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};  // "?": the advice of "Temperatura"
  ui::Button ButtonOK{this, "ButtonOK"};

  // What a shell model shows: both families, its bars alone ("tylko
  // Pręty") or its plane elements alone ("tylko Powłoki").
  enum class Widok { Wszystko, Prety, Powloki };
  // The fields start from the last values.
  TFormTermika(Edytor& e, const obciazenia::ParametryTermiki& p, Widok widok = Widok::Wszystko);

  // At OK: the values and the way of input.
  obciazenia::ParametryTermiki Parametry;
  // A shell showing its bars and plane elements asks, when "Stała" is
  // cleared, which of them the temperatures are for: the view chosen (the
  // window then shows those alone), or nothing when the question was left,
  // which cancels the dialog.
  std::function<std::optional<Widok>()> PytanieOWidok;
  // The main window: the tick of its "Układy wsp.prętów", the switch of
  // that item, and its key handler for the keys OK does not take itself
  // (V switches the systems, Backspace opens the prompter).
  void PodlaczOkno(bool uklady, std::function<void()> przelaczUklady, std::function<void(ui::KeyChar&)> klawisz);

 private:
  void Stala();
  void Sposob();
  void Srednia();
  void ButtonOKClick();
  void UstawWidok(Widok widok);
  int typModelu_;
  Widok widok_;
  bool osieWPretach_ = false;  // bars whose difference acts across y' or z'
  Edytor& e_;
};

}  // namespace qd6::edytor
