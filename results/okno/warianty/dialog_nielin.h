#pragma once
// "Obliczenia nieliniowe": the dialog of the derived analyses of a solved
// task (second order, structural non-linearities, cracked-plate
// deflections, a change of the support system, settlement on layered
// subsoil). It takes the new task's name and description, the variants to
// compute, the iteration limit and accuracy and whether base variants take
// their design factors; its form follows the modes of Wyniki::Rysunek
// (TrybZarysowania, TrybOsiadania, TrybWyjatkowy) set by the caller.
#include <functional>
#include <string>

#include "results/design/zelbet_plyt/zelbet_plyt_pochodne.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormNielin : public ui::Form {
 public:
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonIIgi{&GroupBoxTyp, "RadioButtonIIgi"};
  ui::RadioButton RadioButtonNielin{&GroupBoxTyp, "RadioButtonNielin"};
  ui::RadioButton RadioButtonRysy{&GroupBoxTyp, "RadioButtonRysy"};
  ui::RadioButton RadioButtonZmiana{&GroupBoxTyp, "RadioButtonZmiana"};
  ui::RadioButton RadioButtonWymiana{&GroupBoxTyp, "RadioButtonWymiana"};
  ui::GroupBox GroupBoxElementy{this, "GroupBoxElementy"};
  ui::CheckBox CheckBoxCiegna{&GroupBoxElementy, "CheckBoxCiegna"};
  ui::CheckBox CheckBoxPodpory{&GroupBoxElementy, "CheckBoxPodpory"};
  ui::CheckBox CheckBoxPodloze{&GroupBoxElementy, "CheckBoxPodloze"};
  ui::CheckBox CheckBoxPekaj{&GroupBoxElementy, "CheckBoxPekaj"};
  ui::GroupBox GroupBoxIteracje{this, "GroupBoxIteracje"};
  ui::Label LabelIter{&GroupBoxIteracje, "LabelIter"};
  ui::Edit EditIter{&GroupBoxIteracje, "EditIter"};
  ui::UpDown UpDownIter{&GroupBoxIteracje, "UpDownIter"};
  ui::Label LabelDok{&GroupBoxIteracje, "LabelDok"};
  ui::Edit EditDok{&GroupBoxIteracje, "EditDok"};
  ui::UpDown UpDownDok{&GroupBoxIteracje, "UpDownDok"};
  ui::Label LabelWarianty{this, "LabelWarianty"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::GroupBox GroupBoxBazowe{this, "GroupBoxBazowe"};
  ui::RadioButton RadioButtonObl{&GroupBoxBazowe, "RadioButtonObl"};
  ui::RadioButton RadioButtonChar{&GroupBoxBazowe, "RadioButtonChar"};
  ui::SpeedButton SpeedButtonListaMn{&GroupBoxBazowe, "SpeedButtonListaMn"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelZadanie{this, "LabelZadanie"};
  ui::Edit EditZadanie{this, "EditZadanie"};
  ui::SpeedButton SpeedButtonKat{this, "SpeedButtonKat"};
  ui::SpeedButton SpeedButtonDane{this, "SpeedButtonDane"};
  ui::SpeedButton SpeedButtonListaSk{this, "SpeedButtonListaSk"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::OpenPictureDialog OpenPictureDialog{this, "OpenPictureDialog"};

  // `listaMnoznikow`: the main window's list of load multipliers;
  // `listaSkladowych`: the list of the current added variant's components.
  TFormNielin(Wyniki& w, std::function<void()> listaMnoznikow, std::function<void()> listaSkladowych);

  void FormActivate();
  void ButtonOKClick();

  // What the accepted dialog asks for: the new task (its path: a name
  // without a folder lies in the task's folder), description, analysis
  // kind, iterations, accuracy, design factors and the chosen variants.
  DaneZadaniaPochodnego Zadanie() const;

 private:
  Wyniki& w_;
  std::function<void()> listaMnoznikow_, listaSkladowych_;
  // The form comes back active after every message and list it opens; its
  // first activation alone fills it, so the user's choices stay.
  bool aktywowany_ = false;
  void Podlacz();
  // The variants of .WAR, base then added; ticked by their choice byte
  // when `zaznacz`.
  void WypelnijWarianty(bool zaznacz);
  // The non-linear members of the task ticked and shown; true when any is.
  bool ElementyNieliniowe();
  void PokazGrupeBazowych();
  bool ZaznaczonyBazowy() const;
  int LiczbaZaznaczonych() const;
  void FokusNaOK();
  std::string SciezkaNowego(const std::string& nazwa) const;
};

}  // namespace qd6::wyniki
