#pragma once
// "Zarysowanie powłok wg PN-EN 1992-1-1:2008" (TFormRysyPowEN): the crack
// data of the current EN shell set: the variant or variants to check, the
// effective tensile strength at cracking and its age, the cement, the side
// of the vertical bars, the load duration, the air humidity, the ages of
// the concrete and its temperature history. OK writes the set's 840-byte
// record of .RYS and marks the chosen variants in .WAR.
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormRysyPowEN : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonNowy{this, "SpeedButtonNowy"}, SpeedButtonDoRys{this, "SpeedButtonDoRys"},
      SpeedButtonWybierz{this, "SpeedButtonWybierz"}, SpeedButtonUsunDodane{this, "SpeedButtonUsunDodane"};
  ui::Label LabelRys{this, "LabelRys"};
  // The concrete's tensile strength at cracking.
  ui::GroupBox GroupBoxBet{this, "GroupBoxBet"};
  ui::Label LabelCzasEff{&GroupBoxBet, "LabelCzasEff"}, LabelFctEff{&GroupBoxBet, "LabelFctEff"};
  ui::Edit EditCzasEff{&GroupBoxBet, "EditCzasEff"}, EditFct_Eff{&GroupBoxBet, "EditFct_Eff"};
  ui::UpDown UpDownCzasEff{&GroupBoxBet, "UpDownCzasEff"}, UpDownFctEff{&GroupBoxBet, "UpDownFctEff"};
  ui::SpeedButton SpeedButtonCzasEff{&GroupBoxBet, "SpeedButtonCzasEff"},
      SpeedButtonFctEff{&GroupBoxBet, "SpeedButtonFctEff"};
  ui::GroupBox GroupBoxCem{this, "GroupBoxCem"};
  ui::RadioButton RadioButtonZwykly{&GroupBoxCem, "RadioButtonZwykly"}, RadioButtonWolny{&GroupBoxCem, "RadioButtonWolny"},
      RadioButtonSzybki{&GroupBoxCem, "RadioButtonSzybki"};
  ui::GroupBox GroupBoxZbr{this, "GroupBoxZbr"};
  ui::RadioButton RadioButtonZbrZew{&GroupBoxZbr, "RadioButtonZbrZew"}, RadioButtonZbrWew{&GroupBoxZbr, "RadioButtonZbrWew"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonKrotko{&GroupBoxObc, "RadioButtonKrotko"}, RadioButtonSrednio{&GroupBoxObc, "RadioButtonSrednio"},
      RadioButtonDlugo{&GroupBoxObc, "RadioButtonDlugo"};
  ui::GroupBox GroupBoxWilg{this, "GroupBoxWilg"};
  ui::RadioButton RadioButtonZew{&GroupBoxWilg, "RadioButtonZew"}, RadioButtonWew{&GroupBoxWilg, "RadioButtonWew"};
  ui::Edit EditWilg{&GroupBoxWilg, "EditWilg"};
  ui::UpDown UpDownWilg{&GroupBoxWilg, "UpDownWilg"};
  ui::GroupBox GroupBoxCzas{this, "GroupBoxCzas"};
  ui::Label LabelCzasB{&GroupBoxCzas, "LabelCzasB"}, LabelCzasB2{&GroupBoxCzas, "LabelCzasB2"},
      LabelWiekB{&GroupBoxCzas, "LabelWiekB"}, LabelWiekB2{&GroupBoxCzas, "LabelWiekB2"};
  ui::Edit EditCzasB{&GroupBoxCzas, "EditCzasB"}, EditWiekB{&GroupBoxCzas, "EditWiekB"};
  ui::UpDown UpDownCzasB{&GroupBoxCzas, "UpDownCzasB"}, UpDownWiekB{&GroupBoxCzas, "UpDownWiekB"};
  ui::GroupBox GroupBoxHist{this, "GroupBoxHist"};
  ui::Label LabelDni{&GroupBoxHist, "LabelDni"}, LabelTemp{&GroupBoxHist, "LabelTemp"};
  ui::Edit EditDni{&GroupBoxHist, "EditDni"}, EditTemp{&GroupBoxHist, "EditTemp"};
  ui::UpDown UpDownDni{&GroupBoxHist, "UpDownDni"}, UpDownTemp{&GroupBoxHist, "UpDownTemp"};
  ui::ListBox ListBox1{&GroupBoxHist, "ListBox1"};
  ui::SpeedButton SpeedButtonDodaj{&GroupBoxHist, "SpeedButtonDodaj"}, SpeedButtonUsun{&GroupBoxHist, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};
  // The "?" buttons, each showing its help keyword.
  ui::SpeedButton SpeedButtonHelpNowy{this, "SpeedButtonHelpNowy"},
      SpeedButtonHelpCzasEff{&GroupBoxBet, "SpeedButtonHelpCzasEff"}, SpeedButtonHelpFct{&GroupBoxBet, "SpeedButtonHelpFct"},
      SpeedButtonHelpZbr{&GroupBoxZbr, "SpeedButtonHelpZbr"}, SpeedButtonHelpKrotko{&GroupBoxObc, "SpeedButtonHelpKrotko"},
      SpeedButtonHelpSrednio{&GroupBoxObc, "SpeedButtonHelpSrednio"}, SpeedButtonHelpDlugo{&GroupBoxObc, "SpeedButtonHelpDlugo"},
      SpeedButtonHelpWilg{&GroupBoxWilg, "SpeedButtonHelpWilg"}, SpeedButtonHelpCzasB{&GroupBoxCzas, "SpeedButtonHelpCzasB"},
      SpeedButtonHelpWiekB{&GroupBoxCzas, "SpeedButtonHelpWiekB"}, SpeedButtonHelpHist{&GroupBoxHist, "SpeedButtonHelpHist"};

  explicit TFormRysyPowEN(Wyniki& w);
  virtual ~TFormRysyPowEN() = default;
  virtual void FormActivate();
  virtual void ButtonOKClick();
  // The dialog into the crack record and its file, the chosen variants
  // marked in .WAR.
  bool ZapiszDaneRys();

 protected:
  // The wall's dialog is this one under its own name and crack file.
  TFormRysyPowEN(Wyniki& w, const char* nazwa);
  // What a dialog of the family adds to the shell's layout: a row above
  // everything, items at the end of the strength's frame, buttons after the
  // Enter prompt. Each constructor lays its form out once its controls
  // exist.
  struct TOpisDodatkow {
    std::vector<ui::Item> Gora, Beton, Przyciski;
  };
  void Opisz(const TOpisDodatkow& d);
  // The crack file read on opening and the one OK writes (.RYS of shells).
  virtual PlikZadania PlikOdczytu();
  virtual PlikZadania PlikZapisu() { return PlikOdczytu(); }
  // Whether OK marks the chosen variants in .WAR.
  virtual bool ZaznaczWarianty() const { return true; }
  // The oldest age for fct,eff and the age an arrow steps to from t.
  virtual int NajwiekszyWiekEff() const { return 28; }
  virtual int KrokWiekuEff(int t, bool wGore) const;
  // The record filled from the dialog, before it is written.
  virtual void UzupelnijRekord(TRysaPlyty&) {}
  // OK without a chosen variant: the task's crack data deleted (asked
  // first when there are any) with every variant's crack mark; false when
  // the answer kept them.
  bool UsunDaneBezWariantu();
  // The task's crack data deleted once no added variant is left: the crack
  // file, and the crack-width limits of the faces in every set (in the set
  // in memory the membrane's too).
  virtual void UsunDaneRys();
  // "Usuń warianty dodatkowe": the added variants go (UsunDodane); none
  // left, the crack data go too and the dialog opens again.
  void UsunWariantyDodatkowe();
  // The shell's button: the results window deletes every added variant
  // after its own question; the choice is emptied whatever the answer.
  virtual bool UsunDodane();
  void ZbierzWariantyDoRys();
  void PokazWariantyRys(bool komunikat);
  Wyniki& w_;
  bool aktywowany_ = false;
  bool wczytywanie_ = false;

 private:
  void Zbuduj();
  void Podlacz();
  // fct,eff at the age of its box: `przycisk` leaves the set at that age
  // (the "fct,eff" button), otherwise the set is restored.
  void CzasEffZmiana();
  void FctEffZmiana();
  void FctEffPrzycisk();
  double FctmWWieku(int t, bool zostaw);
  int WiekEff();
  void NowyWariant();
};

// The dialog 50 pixels right of and below the dialogs' place, shown modally.
int PokazRysyPowlokiEN(Wyniki& w);

}  // namespace qd6::wyniki
