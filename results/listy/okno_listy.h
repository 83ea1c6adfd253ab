#pragma once
// The list window TFormListy, the one modal window in which the results
// program shows a tabular list: a main box (and a minimum box for the
// envelope shown with both halves), a header of column headings and the
// buttons that print, save and copy the list. The opener hands it the
// builder of its list; the window builds on activation and again when the
// numbering changes. And the list profile dialogs of the picked-place
// lists: TFormProfil (displacements and bar forces) and TFormProfilRea
// (reactions).
#include <functional>
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

class TFormListy : public ui::Form {
 public:
  ui::HeaderControl HeaderControlLista{this, "HeaderControlLista"};
  ui::ListBox ListBoxMax{this, "ListBoxMax"};
  // The variant chooser ("Lista wariantów"): a double click is OK; its
  // "Format" button reads "Anuluj".
  bool WyborWariantu = false;
  // The list of the members of a steel object designed as a whole: a line
  // clicked offers its member's report ("Lista"), a double click shows it.
  bool ListaObiektuStali = false;
  ui::ListBox ListBoxMin{this, "ListBoxMin"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::Label LabelNr{&Panel1, "LabelNr"};
  ui::SpeedButton SpeedButtonDruk{&Panel1, "SpeedButtonDruk"};
  ui::SpeedButton SpeedButtonZapisz{&Panel1, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonSchowek{&Panel1, "SpeedButtonSchowek"};
  ui::SpeedButton SpeedButtonFormat{&Panel1, "SpeedButtonFormat"};
  ui::CheckBox CheckBoxNumery{&Panel1, "CheckBoxNumery"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  // Under the list: the report lines of the frequency and iteration lists.
  ui::Label LabelCzas{this, "LabelCzas"};
  ui::Label LabelIter{this, "LabelIter"};
  ui::Label LabelBlad{this, "LabelBlad"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  // "Zapisz" of a reaction list: the plain list or a force file.
  ui::PopupMenu PopupMenuListaRea{this, "PopupMenuListaRea"};
  ui::MenuItem ZwyklyPlik{&PopupMenuListaRea, "ZwyklyPlik", "Zwykły plik"};
  ui::MenuItem PlikSilowy{&PopupMenuListaRea, "PlikSilowy", "Plik z siłami"};
  ui::MenuItem PlikMax{&PopupMenuListaRea, "PlikMax", "Plik z siłami MAX"};
  ui::MenuItem PlikMin{&PopupMenuListaRea, "PlikMin", "Plik z siłami MIN"};
  ui::MenuItem PlikPodporowy{&PopupMenuListaRea, "PlikPodporowy", "Plik z podporami"};

  // `buduj` writes the list from what the opener computed.
  TFormListy(Wyniki& w, std::function<void(TLista&)> buduj);
  ~TFormListy() override;

  TLista Lista;
  // The prompter keywords of the list, set by its opener: shown on
  // activation while the prompter is on, and by "?" on request.
  std::vector<std::string> HaslaSuflera;

  void FormActivate();
  void BudujListe();
  // The RC list, printed and saved in the description language of the
  // task's prints when one other than Polish is chosen.
  void PrzetlumaczListeZelbetu();
  void UstawKolumny();
  void DrukujListeClick();
  void ZapiszListeDoPliku();
  // "Zapisz": a reaction list offers its force files, any other list is
  // saved at once.
  void LabelZapiszClick();
  void SpeedButtonSchowekClick();
  void CheckBoxNumeryClick();
  // The steel report of the member whose number begins the selected line,
  // read from the task's steel documentation.
  void RaportPretaObiektu();

 private:
  Wyniki& w_;
  std::function<void(TLista&)> buduj_;
  bool aktywowane_ = false;
};

// The profile of the displacement or bar-force list; true after OK with
// the record stored. `rodzajWartosci` takes the characteristic (true) or
// design choice of "OK".
bool PokazProfilListy(Wyniki& w, RodzajListy rodzaj, std::function<void(bool charakterystyczne)> rodzajWartosci = {});

class TFormProfil : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelW{&GroupBox1, "LabelW"};
  ui::Edit EditW{&GroupBox1, "EditW"};
  ui::UpDown UpDownW{&GroupBox1, "UpDownW"};
  ui::CheckBox CheckBoxP{&GroupBox1, "CheckBoxP"};
  ui::Edit EditP{&GroupBox1, "EditP"};
  ui::UpDown UpDownP{&GroupBox1, "UpDownP"};
  ui::CheckBox CheckBoxS{&GroupBox1, "CheckBoxS"};
  ui::CheckBox CheckBoxLokalne{&GroupBox1, "CheckBoxLokalne"};
  ui::CheckBox CheckBoxOdc{&GroupBox1, "CheckBoxOdc"};
  ui::CheckBox CheckBoxEx{&GroupBox1, "CheckBoxEx"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::SpeedButton SpeedButtonZero{&GroupBox3, "SpeedButtonZero"};
  ui::CheckBox CheckBoxX{&GroupBox3, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBox3, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBox3, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBox3, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBox3, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBox3, "CheckBoxZz"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonChar{&GroupBox4, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox4, "RadioButtonObl"};
  ui::Label LabelEnter{this, "LabelEnter"};

  // `rodzajWartosci` takes the characteristic (true) or design choice of
  // "OK" to the main window's menus.
  TFormProfil(Wyniki& w, RodzajListy rodzaj, std::function<void(bool charakterystyczne)> rodzajWartosci = {});
  void FormActivate();
  void ButtonOkClick();
  TProfilListy Profil;

 private:
  ui::CheckBox* Pole(int pole);  // the box of component field 1..6
  void FormActivateNosnosci();
  // "w miejscu ekstremum" / "Pełna lista ekstremów": the place controls
  // hidden while it is ticked.
  void CheckBoxExClick();
  bool posrednie_ = false;  // "pośrednie co" and "w środku pręta" offered
  TProfilListy& ZapisanyProfil();  // the kept profile of the kind
  std::string Haslo() const;       // the advice keyword of the kind
  Wyniki& w_;
  RodzajListy rodzaj_;
  std::function<void(bool)> rodzajWartosci_;
};

// The profile of the reaction list; true after OK.
// `rodzaj` takes the characteristic (true) or design choice of "OK".
bool PokazProfilReakcji(Wyniki& w, std::function<void(bool charakterystyczne)> rodzaj = {});

class TFormProfilRea : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonGlob{&GroupBox1, "RadioButtonGlob"};
  ui::RadioButton RadioButtonWez{&GroupBox1, "RadioButtonWez"};
  ui::CheckBox CheckBoxOdl{&GroupBox1, "CheckBoxOdl"};
  ui::CheckBox CheckBoxSred{&GroupBox1, "CheckBoxSred"};
  ui::CheckBox CheckBoxSumy{&GroupBox1, "CheckBoxSumy"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::SpeedButton SpeedButtonZmien{&GroupBox2, "SpeedButtonZmien"};
  ui::CheckBox CheckBoxX{&GroupBox2, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBox2, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBox2, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBox2, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBox2, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBox2, "CheckBoxZz"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonChar{&GroupBox3, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox3, "RadioButtonObl"};
  // The frame of the dialog: a raised bevel and a frame bevel of equal
  // height.
  ui::Bevel Bevel3{this, "Bevel3"};
  ui::Bevel Bevel4{this, "Bevel4"};

  explicit TFormProfilRea(Wyniki& w, std::function<void(bool charakterystyczne)> rodzaj = {});
  void FormActivate();
  void ButtonOKClick();

 private:
  std::array<ui::CheckBox*, 6> Pola();
  // The kind of values below the options, the frame, "OK" and the
  // window's height after the groups shown.
  void Uloz();
  Wyniki& w_;
  std::function<void(bool)> rodzaj_;
};

}  // namespace qd6::wyniki
