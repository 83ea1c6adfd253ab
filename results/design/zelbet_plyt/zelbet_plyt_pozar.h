#pragma once
// "Zabezpieczenie pożarowe": the fire resistance class a slab place must
// reach and the kind of the element and its support, from which the
// minimum slab thickness and the axis distance of the bottom bars follow
// by the tables of the code; "Określenie klasy odporności ogniowej"
// derives the class from the building; the help texts of the choices
// are shown from the rich-text files of the program folder.
#include <string>

#include "common/plik_zadania.h"
#include "common/rekordy_ppoz.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPPoz : public ui::Form {
 public:
  ui::GroupBox GroupBoxR{this, "GroupBoxR"};
  ui::RadioButton RadioButtonR[6] = {{&GroupBoxR, "RadioButtonR30"},  {&GroupBoxR, "RadioButtonR60"},
                                     {&GroupBoxR, "RadioButtonR90"},  {&GroupBoxR, "RadioButtonR120"},
                                     {&GroupBoxR, "RadioButtonR180"}, {&GroupBoxR, "RadioButtonR240"}};
  ui::SpeedButton SpeedButtonKlasa{this, "SpeedButtonKlasa"};
  ui::GroupBox GroupBoxElement{this, "GroupBoxElement"};
  ui::RadioButton RadioButtonJednopolowe{&GroupBoxElement, "RadioButtonJednopolowe"};
  ui::RadioButton RadioButtonCiagle{&GroupBoxElement, "RadioButtonCiagle"};
  ui::RadioButton RadioButtonSlupowe{&GroupBoxElement, "RadioButtonSlupowe"};
  ui::RadioButton RadioButtonBelki{&GroupBoxElement, "RadioButtonBelki"};
  ui::GroupBox GroupBoxPodparcie{this, "GroupBoxPodparcie"};
  ui::RadioButton RadioButtonPodparcie[4] = {{&GroupBoxPodparcie, "RadioButtonJednokierunkowo"},
                                             {&GroupBoxPodparcie, "RadioButtonNa2"},
                                             {&GroupBoxPodparcie, "RadioButtonNa3"},
                                             {&GroupBoxPodparcie, "RadioButtonNa4"}};
  ui::Label LabelDluzszy{this, "LabelDluzszy"}, LabelKrotszy{this, "LabelKrotszy"};
  ui::Edit EditDluzszy{this, "EditDluzszy"}, EditKrotszy{this, "EditKrotszy"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBoxBelka{this, "GroupBoxBelka"};
  ui::ComboBox ComboBoxB{&GroupBoxBelka, "ComboBoxB"};
  ui::RadioButton RadioButtonSwobodnie{&GroupBoxBelka, "RadioButtonSwobodnie"};
  ui::RadioButton RadioButtonCiagla{&GroupBoxBelka, "RadioButtonCiagla"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  TFormPPoz(Wyniki& w, TWarunkiPPoz& r);
  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  TWarunkiPPoz& r_;  // the fire record of the place, written by OK
  bool zmiana_ = false;
  void ElementClick();
  void BelkaClick();
  void KlawiszWymiaru(ui::Edit& e, ui::KeyChar& k);
};

class TFormPPozKlasa : public ui::Form {
 public:
  ui::GroupBox GroupBoxBudynek{this, "GroupBoxBudynek"};
  ui::RadioButton RadioButtonWysokosc[5] = {{&GroupBoxBudynek, "RadioButton1K"}, {&GroupBoxBudynek, "RadioButtonN"},
                                            {&GroupBoxBudynek, "RadioButtonSW"}, {&GroupBoxBudynek, "RadioButtonW"},
                                            {&GroupBoxBudynek, "RadioButtonWW"}};
  ui::GroupBox GroupBoxPrzeznaczenie{this, "GroupBoxPrzeznaczenie"};
  ui::RadioButton RadioButtonZL{&GroupBoxPrzeznaczenie, "RadioButtonZL"};
  ui::RadioButton RadioButtonPM{&GroupBoxPrzeznaczenie, "RadioButtonPM"};
  ui::GroupBox GroupBoxKategoria{this, "GroupBoxKategoria"};
  ui::Label LabelKategoria1{&GroupBoxKategoria, "LabelKategoria1"}, LabelKategoria2{&GroupBoxKategoria, "LabelKategoria2"};
  ui::RadioButton RadioButtonKategoria[5] = {{&GroupBoxKategoria, "RadioButtonK1"}, {&GroupBoxKategoria, "RadioButtonK2"},
                                             {&GroupBoxKategoria, "RadioButtonK3"}, {&GroupBoxKategoria, "RadioButtonK4"},
                                             {&GroupBoxKategoria, "RadioButtonK5"}};
  ui::GroupBox GroupBoxRola{this, "GroupBoxRola"};
  ui::RadioButton RadioButtonRola[4] = {{&GroupBoxRola, "RadioButtonGlowna"}, {&GroupBoxRola, "RadioButtonDach"},
                                        {&GroupBoxRola, "RadioButtonStropG"}, {&GroupBoxRola, "RadioButtonStropN"}};
  ui::SpeedButton SpeedButtonOpis[4] = {{this, "SpeedButtonOpis1"}, {this, "SpeedButtonOpis2"},
                                        {this, "SpeedButtonOpis3"}, {this, "SpeedButtonOpis4"}};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormPPozKlasa(Wyniki& w, TWarunkiPPoz& r);
  void ButtonOKClick();

 private:
  Wyniki& w_;
  TWarunkiPPoz& r_;
  void PrzeznaczenieClick();
};

// The help text `plik` of the program folder under `tytul`; kinds 1 to 3
// ask "Tak"/"Nie", kinds 4 to 7 only "OK". The modal result, or -1 after
// "Brak pliku:" when the file is missing.
int PokazPomocPPoz(Wyniki& w, int rodzaj, const std::string& plik, const std::string& tytul);

// The fire dialog on the place's record `WarunkiPPoz`: after OK the class
// index it holds (0 when the slab is too thin for it), after "Anuluj" 0.
int WarunkiPPozMiejsca(Wyniki& w);
// The fire conditions of a place as the lines of BuforListy (appended):
// the building they were derived from, the element and its support, the
// class and the axis distance of the bottom bars.
void OpisWarunkowPPoz(Wyniki& w, const TWarunkiPPoz& r);
// The task's .PPO.
PlikZadania PlikPPoz(const Wyniki& w);
// The current place's fire record as its record of .PPO; a new file gets
// as many empty records as .ZBO holds.
bool ZapiszWarunkiPPozMiejsca(Wyniki& w);
// "Pokaż": the current place's fire conditions (its record of .PPO when the
// file holds one) in the list window; nothing without a file or a class.
void PokazWarunkiPPozMiejsca(Wyniki& w);

}  // namespace qd6::wyniki
