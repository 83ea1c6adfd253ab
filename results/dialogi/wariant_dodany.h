#pragma once
// The added-variant dialog TFormNowy ("Wariant dodany"): a named linear
// combination of base variants, each with a multiplier, written to .DOD and
// .WAR and computed into the result files; a new variant, the redefinition
// of an added one, or a new one preset by the envelope window with the
// variants that make one extreme.
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

// What the envelope window hands over for a preset variant: the signed
// variant numbers of one extreme, its side and whether EN 6.10a made it.
struct TSkladnikiNowegoWariantu {
  std::vector<std::int32_t> Warianty;
  bool StronaMaksimum = true;
  bool Rownanie610a = false;
};

class TFormNowy : public ui::Form {
 public:
  ui::Edit EditWybrane{this, "EditWybrane"};
  ui::Label Label2{this, "Label2"};
  ui::SpeedButton SpeedButtonWybrane{this, "SpeedButtonWybrane"};
  ui::SpeedButton SpeedButtonAll{this, "SpeedButtonAll"};
  ui::SpeedButton SpeedButtonStale{this, "SpeedButtonStale"};
  ui::SpeedButton SpeedButtonZmienne{this, "SpeedButtonZmienne"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonDodajW{this, "SpeedButtonDodajW"};
  ui::ComboBox ComboBoxTylkoWar{this, "ComboBoxTylkoWar"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::ListBox ListBoxMn{this, "ListBoxMn"};
  ui::ListBox ListBoxAtr{this, "ListBoxAtr"};
  ui::Label LabelOpis1{this, "LabelOpis1"};
  ui::Label LabelOpis2{this, "LabelOpis2"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonZamien{this, "SpeedButtonZamien"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonChar{&GroupBox1, "RadioButtonChar"};
  ui::RadioButton RadioButtonOblPl{&GroupBox1, "RadioButtonOblPl"};
  ui::RadioButton RadioButtonOblMi{&GroupBox1, "RadioButtonOblMi"};
  ui::RadioButton RadioButtonENa{&GroupBox1, "RadioButtonENa"};
  ui::RadioButton RadioButtonENb{&GroupBox1, "RadioButtonENb"};
  ui::RadioButton RadioButtonUdzial{&GroupBox1, "RadioButtonUdzial"};
  ui::Edit EditUdzial{&GroupBox1, "EditUdzial"};
  ui::UpDown UpDownU{&GroupBox1, "UpDownU"};
  ui::ComboBox ComboBoxWar{&GroupBox1, "ComboBoxWar"};
  ui::SpeedButton SpeedButtonZadaj{&GroupBox1, "SpeedButtonZadaj"};
  ui::Label LabelEnter{&GroupBox1, "LabelEnter"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::CheckBox CheckBoxRea{this, "CheckBoxRea"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // The variant DefiniowanyWariant of the store: new above the added
  // count, else redefined; `preset` the components of an envelope extreme.
  TFormNowy(Wyniki& w, const TSkladnikiNowegoWariantu* preset = nullptr);

  void FormActivate();
  void SpeedButtonWybraneClick();
  void SpeedButtonAllClick();
  void SpeedButtonStaleClick();
  void SpeedButtonZmienneClick();
  void SpeedButtonListaClick();
  void SpeedButtonDodajWClick();
  void SpeedButtonUsunClick();
  // The multipliers by the ticked mode.
  void TrybMnoznikow();
  // The automatic name of the component list and the mode.
  void OpiszWariant();
  void ButtonOKClick();

  // After OK: show the reactions of the new variant.
  bool PrzejdzDoReakcji = false;
  // Set before showing: "Tylko Stałe" and "Tylko Zmienne" are not offered.
  bool BezWyboruRodzaju = false;

 private:
  // The constructor's steps, by groups of controls.
  void ZbudujWyborWariantow();
  void ZbudujListeSkladnikow();
  void ZbudujPoleMnoznikow();
  void ZbudujOpisIPrzyciski();
  // The form laid out from its description.
  void Opisz();
  // "Obliczeniowe" alone: midway between the places of (+) and (-), again
  // after every layout.
  void PolozObliczeniowe();
  void PodlaczWyborWariantow();
  void PodlaczListeSkladnikow();
  void PodlaczPoleMnoznikow();
  void PodlaczOpisIPrzyciski();
  // The list made of the variants (with multipliers 1 before the mode).
  void Wypelnij(const std::vector<std::int32_t>& warianty);
  // More than 15 components: the lists grow to show them and the controls
  // below move down; the form is centred on the screen's height.
  void DopasujWysokosc();
  void Dodaj(std::int32_t v, double mnoznik);
  std::string Etykieta(std::int32_t v);
  std::string TekstMnoznika(double m, bool dwaMiejsca) const;
  std::int32_t Kod(std::int32_t v) const;
  std::vector<std::int32_t> Skladniki() const;
  void ZaznaczoneUsun();
  // Variable structure (.ZME, .ZMP or .ZMG): the switched-off bars and
  // elements of the components extended to variant n, and the question
  // when the components' supports or subgrade differ; false when declined.
  bool ZmiennaStruktura(const std::vector<std::int32_t>& skladniki, std::int32_t n);
  void WlasneMnozniki(bool doZaznaczonych);
  Wyniki& w_;
  std::vector<std::int32_t> preset_;
  bool presetowany_ = false, maks_ = true, wzor610a_ = false;
  bool tylkoStale_ = false, tylkoZmienne_ = false;
  std::vector<char> zaznaczenia_;  // the ticks before the user's click
  bool aktywowany_ = false;
  bool obliczenioweNaSrodku_ = false;
};

// The dialog for DefiniowanyWariant; its modal result.
int PokazWariantDodany(Wyniki& w, const TSkladnikiNowegoWariantu* preset = nullptr);

}  // namespace qd6::wyniki
