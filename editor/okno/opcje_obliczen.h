#pragma once
#include <functional>
// The dialog "Obliczenia": the analysis the model allows, chosen before the
// solver starts, with its iteration and frequency parameters.
#include "editor/obliczenia/obliczenia.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

struct Edytor;

class TFormDane;

class TFormOblicz : public ui::Form {
 public:
  ui::RadioButton RadioButtonLin{this, "RadioButtonLin"};
  ui::RadioButton RadioButtonNielin{this, "RadioButtonNielin"};
  ui::RadioButton RadioButtonIIrzad{this, "RadioButtonIIrzad"};
  ui::RadioButton RadioButtonNaciagi{this, "RadioButtonNaciagi"};
  ui::RadioButton RadioButtonPlast{this, "RadioButtonPlast"};
  ui::RadioButton RadioButtonDyn{this, "RadioButtonDyn"};
  ui::Label LabelLCzes{this, "LabelLCzes"};
  ui::Edit EditLCzes{this, "EditLCzes"};
  ui::CheckBox CheckBoxPodp{this, "CheckBoxPodp"};
  ui::Label LabelKorekta1{this, "LabelKorekta1"};
  ui::Label LabelKorekta2{this, "LabelKorekta2"};
  ui::GroupBox GroupBoxIteracje{this, "GroupBoxIteracje"};
  ui::Label LabelLIter{&GroupBoxIteracje, "LabelLIter"};
  ui::Label LabelDIter{&GroupBoxIteracje, "LabelDIter"};
  ui::Edit EditLIter{&GroupBoxIteracje, "EditLIter"};
  ui::Edit EditDIter{&GroupBoxIteracje, "EditDIter"};
  ui::GroupBox GroupBoxOpty{this, "GroupBoxOpty"};
  // The band widths beside their captions, set by the opener.
  ui::Label LabelPasmoPrzed{&GroupBoxOpty, "LabelPasmoPrzed"};
  ui::Label LabelPrzed{&GroupBoxOpty, "LabelPrzed"};
  ui::Label LabelMinimalne{&GroupBoxOpty, "LabelMinimalne"};
  ui::Label LabelOpty{&GroupBoxOpty, "LabelOpty"};
  ui::CheckBox CheckBoxZmienny{this, "CheckBoxZmienny"};
  ui::CheckBox CheckBoxImper{this, "CheckBoxImper"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::UpDown UpDownLCzes{this, "UpDownLCzes"};
  ui::UpDown UpDownLIter{&GroupBoxIteracje, "UpDownLIter"};
  ui::UpDown UpDownDIter{&GroupBoxIteracje, "UpDownDIter"};

  // skroty: where the keys given to "Licz" go (the main window's shortcuts).
  explicit TFormOblicz(Edytor& e, std::function<void(ui::KeyChar&)> skroty = nullptr);

 private:
  Edytor& e_;
  void FormActivate();
  void LinClick();
  void IteracyjneClick();
  void DynClick();
  void ButtonOKClick();
  void UsunClick();
  void ListaClick();
  std::function<void(ui::KeyChar&)> skroty_;
  bool aktywowany_ = false;
};

// Shows the dialog with the band widths of `o` and fills `o` from its
// controls after "Licz"; false when it was cancelled.
bool DialogOpcjiObliczen(Edytor& e, TFormDane& okno, OpcjeObliczen& o);

}  // namespace qd6::edytor
