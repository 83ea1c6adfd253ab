#pragma once
// "Dane do zarysowania płyt": the PN-B assumptions of the crack widths and
// the cracked-plate deflections of a plate (the long-term variant, the
// duration and kind of the action, the cement, the ages, the humidity and
// the temperature history), kept in the one record of .RYP; "Oblicz",
// "Góra" and "Dół" compute the crack map without closing, and once widths
// are known the limits up to which bars are added.
#include <string>

#include "common/rekordy_zbrojenia_plyt.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormRysyPlyty : public ui::Form {
 public:
  ui::Label LabelWar{this, "LabelWar"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::SpeedButton SpeedButtonListaD{this, "SpeedButtonListaD"};
  ui::SpeedButton SpeedButtonNowy{this, "SpeedButtonNowy"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonKrotko{&GroupBoxObc, "RadioButtonKrotko"};
  ui::RadioButton RadioButtonSrednio{&GroupBoxObc, "RadioButtonSrednio"};
  ui::RadioButton RadioButtonDlugo{&GroupBoxObc, "RadioButtonDlugo"};
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonObc{&GroupBoxTyp, "RadioButtonObc"};
  ui::RadioButton RadioButtonWym{&GroupBoxTyp, "RadioButtonWym"};
  ui::GroupBox GroupBoxCement{this, "GroupBoxCement"};
  ui::RadioButton RadioButtonZwykly{&GroupBoxCement, "RadioButtonZwykly"};
  ui::RadioButton RadioButtonWolny{&GroupBoxCement, "RadioButtonWolny"};
  ui::RadioButton RadioButtonSzybki{&GroupBoxCement, "RadioButtonSzybki"};
  ui::GroupBox GroupBoxCzas{this, "GroupBoxCzas"};
  ui::Label LabelCzas{&GroupBoxCzas, "LabelCzas"}, LabelWiek{&GroupBoxCzas, "LabelWiek"};
  ui::Edit EditCzas{&GroupBoxCzas, "EditCzas"}, EditWiek{&GroupBoxCzas, "EditWiek"};
  ui::UpDown UpDownCzas{&GroupBoxCzas, "UpDownCzas"}, UpDownWiek{&GroupBoxCzas, "UpDownWiek"};
  ui::GroupBox GroupBoxWilg{this, "GroupBoxWilg"};
  ui::Label LabelWilg{&GroupBoxWilg, "LabelWilg"};
  ui::RadioButton RadioButtonZew{&GroupBoxWilg, "RadioButtonZew"};
  ui::RadioButton RadioButtonWew{&GroupBoxWilg, "RadioButtonWew"};
  ui::Edit EditWilg{&GroupBoxWilg, "EditWilg"};
  ui::UpDown UpDownWilg{&GroupBoxWilg, "UpDownWilg"};
  ui::GroupBox GroupBoxHist{this, "GroupBoxHist"};
  ui::Edit EditDni{&GroupBoxHist, "EditDni"}, EditTemp{&GroupBoxHist, "EditTemp"};
  ui::UpDown UpDownDni{&GroupBoxHist, "UpDownDni"}, UpDownTemp{&GroupBoxHist, "UpDownTemp"};
  ui::SpeedButton SpeedButtonDodaj{&GroupBoxHist, "SpeedButtonDodaj"};
  ui::ListBox ListBox1{&GroupBoxHist, "ListBox1"};
  ui::SpeedButton SpeedButtonUsun{&GroupBoxHist, "SpeedButtonUsun"};
  ui::GroupBox GroupBoxRysa{this, "GroupBoxRysa"};
  ui::CheckBox CheckBoxRysa{&GroupBoxRysa, "CheckBoxRysa"};
  ui::Label LabelRysaG{&GroupBoxRysa, "LabelRysaG"}, LabelRysaD{&GroupBoxRysa, "LabelRysaD"};
  ui::Edit EditRysaG{&GroupBoxRysa, "EditRysaG"}, EditRysaD{&GroupBoxRysa, "EditRysaD"};
  ui::UpDown UpDownRysaG{&GroupBoxRysa, "UpDownRysaG"}, UpDownRysaD{&GroupBoxRysa, "UpDownRysaD"};
  ui::SpeedButton SpeedButtonOblicz{this, "SpeedButtonOblicz"};
  ui::SpeedButton SpeedButtonGora{this, "SpeedButtonGora"}, SpeedButtonDol{this, "SpeedButtonDol"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormRysyPlyty(Wyniki& w);
  virtual ~TFormRysyPlyty() = default;
  virtual void FormActivate();
  // Stores the shown data into the crack record and rewrites .RYP with it.
  virtual void Zapisz();
  // "Oblicz": the limits, the store, the map, the limit group, the picture.
  void Oblicz();

 protected:
  // The dialog of another element kind built on the same controls.
  TFormRysyPlyty(Wyniki& w, const char* nazwa);
  // The crack record of the shown controls (the variant, the action, the
  // cement, the ages, the humidity and the history).
  TRysaPlyty RekordZDialogu();
  // The crack file the dialog stores into.
  virtual const char* PlikRys() const { return "RYP"; }
  // The limits of added bars taken at OK and before a computation.
  virtual void UstalGranice();
  Wyniki& w_;
  bool aktywowany_ = false;
  bool bezZmianRysy_ = false;  // the limit boxes filled by the program
  int pierwszyDodany_ = 0;     // item of the first added variant, 0 none

  // The description the form is laid out by: the head of the limit group
  // and a column of the dialog's own at the right.
  void Opisz(const ui::Item& naglowekRysy, const ui::Item& prawa);
  void ZbudujWariantyIGrupy();
  void ZbudujCzasIHistorie();
  void ZbudujGranice();
  void PodlaczPola();
  void PodlaczPrzyciski();
  void WypelnijWarianty();
  void PokazGranice();
  const char* Haslo() const;
  // Enter or an arrow in a number box: the value limited, written back
  // with its unit, the focus on "OK".
  void KoniecLiczby();
};

// "Zdefiniuj nowy wariant" of the crack data dialogs: the serviceability
// variant dialog ("Obciążenia długotrwałe") 50 pixels off the dialog; after
// its OK the variant list is filled again with the new variant chosen and
// the results window's variant arrows hidden. True after OK.
bool NowyWariantRys(Wyniki& w, const ui::Form& dialog, ui::ComboBox& lista);

// A crack data dialog shown at the saved dialog place with the result
// buttons locked while it shows; the place it closes at is kept. Its
// modal result.
int PokazDialogRys(Wyniki& w, ui::Form& f);

// The opener of the plate crack data: under PN-B TFormRysyPlyty at the
// saved dialog place ("Dane do metody pasma" in the strip-method mode);
// the result buttons locked while it shows; true when it closed with OK
// (otherwise the "Rysy" button's font turns blue).
bool DaneUgiecPlyty(Wyniki& w);

}  // namespace qd6::wyniki
