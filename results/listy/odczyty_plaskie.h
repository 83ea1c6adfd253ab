#pragma once
// The read-out and list dialogs of plane-element results: transverse
// forces (TFormOdczytTna), stresses (TFormOdczytSig) and strains
// (TFormOdczytEps). Each serves twice: as the read-out dialog, editing the
// kind's read-out record, and with `lista` as the list profile, editing the
// kind's list record. "OK" stores the choices and closes with mrOk,
// "Anuluj" changes nothing.
#include <functional>

#include "common/poslizg_gruntu.h"
#include "results/listy/odczyty.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

// The component fields of a plane-element record taken from the layer's
// component item when the record holds none: transverse forces 1 qX, 2 qY,
// 3 tau; stresses 1 to 6 and 8 (τmax); strains 1 to 6.
void SkladoweZMenuPoprzecznych(const Wyniki& w, TOpcjeOdczytu& o);
void SkladoweZMenuNaprezen(const Wyniki& w, TOpcjeOdczytu& o);
void SkladoweZMenuOdksztalcen(const Wyniki& w, TOpcjeOdczytu& o);

class TFormOdczytTna : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::CheckBox CheckBoxRazem{&GroupBox1, "CheckBoxRazem"};
  ui::CheckBox CheckBoxSrednie{&GroupBox1, "CheckBoxSrednie"};
  ui::CheckBox CheckBoxUklad{&GroupBox1, "CheckBoxUklad"};
  ui::RadioButton RadioButtonSklad{&GroupBox1, "RadioButtonSklad"};
  ui::RadioButton RadioButtonLista{&GroupBox1, "RadioButtonLista"};
  ui::RadioButton RadioButtonObw{&GroupBox1, "RadioButtonObw"};
  ui::CheckBox CheckBoxOdl{&GroupBox1, "CheckBoxOdl"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label Label1{&GroupBox2, "Label1"};
  ui::RadioButton RadioButtonX{&GroupBox2, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBox2, "RadioButtonY"};
  ui::RadioButton RadioButtonS{&GroupBox2, "RadioButtonS"};
  ui::RadioButton RadioButtonT{&GroupBox2, "RadioButtonT"};
  ui::RadioButton RadioButtonXY{&GroupBox2, "RadioButtonXY"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonChar{&GroupBox3, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox3, "RadioButtonObl"};

  TFormOdczytTna(Wyniki& w, OknoOdczytu okno, bool lista);
  void FormActivate();
  void ButtonOKClick();

 private:
  TOpcjeOdczytu& Rekord();
  Wyniki& w_;
  OknoOdczytu okno_;
  bool lista_;
};

class TFormOdczytSig : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonSklad{&GroupBox1, "RadioButtonSklad"};
  ui::RadioButton RadioButtonPelnaL{&GroupBox1, "RadioButtonPelnaL"};
  ui::RadioButton RadioButtonZmienne{&GroupBox1, "RadioButtonZmienne"};
  ui::CheckBox CheckBoxRazem{this, "CheckBoxRazem"};
  ui::CheckBox CheckBoxGr{this, "CheckBoxGr"};
  ui::ComboBox ComboBoxHipoteza{this, "ComboBoxHipoteza"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::CheckBox CheckBoxSX{&GroupBox2, "CheckBoxSX"};
  ui::CheckBox CheckBoxSY{&GroupBox2, "CheckBoxSY"};
  ui::CheckBox CheckBoxSZ{&GroupBox2, "CheckBoxSZ"};
  ui::CheckBox CheckBoxTXY{&GroupBox2, "CheckBoxTXY"};
  ui::CheckBox CheckBoxS1{&GroupBox2, "CheckBoxS1"};
  ui::CheckBox CheckBoxS2{&GroupBox2, "CheckBoxS2"};
  ui::CheckBox CheckBoxAlfa{&GroupBox2, "CheckBoxAlfa"};
  ui::CheckBox CheckBoxTMax{&GroupBox2, "CheckBoxTMax"};
  ui::CheckBox CheckBoxReduk{&GroupBox2, "CheckBoxReduk"};
  ui::CheckBox CheckBoxTGruntu{&GroupBox2, "CheckBoxTGruntu"};
  ui::CheckBox CheckBoxPGruntu{&GroupBox2, "CheckBoxPGruntu"};
  ui::SpeedButton SpeedButtonZ1{&GroupBox2, "SpeedButtonZ1"};
  ui::SpeedButton SpeedButtonZ2{&GroupBox2, "SpeedButtonZ2"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonElem{&GroupBox3, "RadioButtonElem"};
  ui::RadioButton RadioButtonKat{&GroupBox3, "RadioButtonKat"};
  ui::RadioButton RadioButtonWspolny{&GroupBox3, "RadioButtonWspolny"};
  ui::Edit EditKat{&GroupBox3, "EditKat"};
  ui::UpDown UpDownKat{&GroupBox3, "UpDownKat"};
  ui::CheckBox CheckBoxUklad{&GroupBox3, "CheckBoxUklad"};
  ui::GroupBox GroupBoxKolor{this, "GroupBoxKolor"};
  ui::RadioButton RadioButtonBialy{&GroupBoxKolor, "RadioButtonBialy"};
  ui::RadioButton RadioButtonCzarny{&GroupBoxKolor, "RadioButtonCzarny"};
  ui::RadioButton RadioButtonSzary{&GroupBoxKolor, "RadioButtonSzary"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonChar{&GroupBox4, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox4, "RadioButtonObl"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  TFormOdczytSig(Wyniki& w, OknoOdczytu okno, bool lista);
  void FormActivate();
  void ButtonOKClick();

 private:
  std::array<ui::CheckBox*, 11> Boksy();
  void GruboscClick();
  void UkladClick();
  Wyniki& w_;
  OknoOdczytu okno_;
  bool lista_;
};

class TFormOdczytEps : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonElem{&GroupBox1, "RadioButtonElem"};
  ui::RadioButton RadioButtonKat{&GroupBox1, "RadioButtonKat"};
  ui::RadioButton RadioButtonWspolny{&GroupBox1, "RadioButtonWspolny"};
  ui::Edit EditKat{&GroupBox1, "EditKat"};
  ui::UpDown UpDownKat{&GroupBox1, "UpDownKat"};
  ui::CheckBox CheckBoxUklad{&GroupBox1, "CheckBoxUklad"};
  ui::GroupBox GroupBoxKolor{&GroupBox1, "GroupBoxKolor"};
  ui::RadioButton RadioButtonBialy{&GroupBoxKolor, "RadioButtonBialy"};
  ui::RadioButton RadioButtonCzarny{&GroupBoxKolor, "RadioButtonCzarny"};
  ui::RadioButton RadioButtonSzary{&GroupBoxKolor, "RadioButtonSzary"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonWar{&GroupBox2, "RadioButtonWar"};
  ui::RadioButton RadioButtonLista{&GroupBox2, "RadioButtonLista"};
  ui::CheckBox CheckBoxL{&GroupBox2, "CheckBoxL"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::CheckBox CheckBoxX{&GroupBox3, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBox3, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBox3, "CheckBoxZ"};
  ui::CheckBox CheckBoxXY{&GroupBox3, "CheckBoxXY"};
  ui::CheckBox CheckBox_1{&GroupBox3, "CheckBox_1"};
  ui::CheckBox CheckBox_2{&GroupBox3, "CheckBox_2"};
  ui::CheckBox CheckBoxAlfa{&GroupBox3, "CheckBoxAlfa"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonChar{&GroupBox4, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox4, "RadioButtonObl"};

  TFormOdczytEps(Wyniki& w, OknoOdczytu okno, bool lista);
  void FormActivate();
  void ButtonOKClick();

 private:
  std::array<ui::CheckBox*, 7> Boksy();
  void UkladClick();
  Wyniki& w_;
  OknoOdczytu okno_;
  bool lista_;
};

// The buttons of a read-out dialog of plane elements (TPrzyciskiOdczytu):
// their captions (with their hints where `podpowiedzi`) and what they do:
// "Anuluj" closes with mrAbort, "OK" runs `ok` and passes the keys typed
// on it to the advice or the main window, "Usuń" removes the read-outs of
// `rodzaj` from the picture (redrawn) and hides itself. "?" is the
// dialog's own.
void PodlaczPrzyciskiOdczytu(ui::Form& f, Wyniki& w, const OknoOdczytu& okno, const TPrzyciskiOdczytu& p,
                             RodzajMiejsca rodzaj, bool podpowiedzi, std::function<void()> ok);
// The coordinate system of a read-out ("elementowy", "obrócony o" with
// the angle, "wspólny", "Rysuj układ wsp.") and the colour of its drawn
// axes (" Kolor ").
struct TPolaUkladuOdczytu {
  ui::GroupBox& Grupa;
  ui::RadioButton& Elem;
  ui::RadioButton& Kat;
  ui::RadioButton& Wspolny;
  ui::Edit& EditKat;
  ui::UpDown& UpDownKat;
  ui::CheckBox& Uklad;
  ui::GroupBox& Kolor;
  ui::RadioButton& Bialy;
  ui::RadioButton& Czarny;
  ui::RadioButton& Szary;
};
// The captions of the dialog (`kat` and `wspolny` as each dialog writes
// them), the angle edit's hint where `podpowiedz`, and the edit's keys.
void UstawPolaUkladuOdczytu(const Wyniki& w, const TPolaUkladuOdczytu& p, const char* kat, const char* wspolny,
                            bool podpowiedz, ui::Label& enter, ui::Button& ok);
// The group of the system; the colour group inside it where `zKolorem`
// (the strain dialog), else given apart by OpisKoloruOdczytu.
ui::Group OpisUkladuOdczytu(const TPolaUkladuOdczytu& p, bool zKolorem);
ui::Group OpisKoloruOdczytu(const TPolaUkladuOdczytu& p);
// The box of characteristic or design values ("Charakterystyczne",
// "Obliczeniowe"), without a caption.
ui::Group OpisRodzajuWartosciOdczytu(ui::GroupBox& g, ui::RadioButton& ch, ui::RadioButton& ob);

// What these dialogs share with the moment and membrane-force dialog:
// the angle edit with its arrows and "°", the
// characteristic/design buttons in and out, and a box's field (1 only
// when shown and ticked).
void EdycjaKataOdczytu(const Wyniki& w, ui::Edit& e, ui::UpDown& s, ui::Label& enter, ui::Button& ok);
std::string TekstKataOdczytu(const Wyniki& w, double kat);
void RodzajWartosciOdczytuNaWejsciu(const Wyniki& w, ui::GroupBox& g, ui::RadioButton& ch, ui::RadioButton& ob);
void RodzajWartosciOdczytuNaOK(const OknoOdczytu& o, const ui::GroupBox& g, const ui::RadioButton& ch);
std::uint8_t ZaznaczonyWidoczny(const ui::Control& c, bool zaznaczony);

// A wall task one of whose materials is a soil: its stresses carry the
// soil's shear strength ("tGruntu") and sliding ratio ("Poślizg").
bool TarczaZGruntem(const Wyniki& w);

}  // namespace qd6::wyniki
