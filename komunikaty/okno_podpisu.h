#pragma once
// The dialogs of picture output that the editor and the results program
// share: the caption and output choice "Podpis rysunku" (TFormPodpis), its
// own-size dialog "Rozdzielczość" (TFormRozdziel), and what a program hands
// them (OtoczenieWydruku): its caption record, page state, print fonts, the
// dialog place, its prompter, message dialog and keyboard shortcuts.
#include <functional>
#include <string>

#include "common/naglowek_zadania.h"
#include "common/podpis_rysunku.h"
#include "common/tresc_komunikatu.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

struct OtoczenieWydruku {
  TPodpisRysunku* Podpis = nullptr;
  StanStronyRysunkow* Strona = nullptr;
  TNaglowekZadania* Naglowek = nullptr;  // the page settings of the task
  UstawieniaDrukarki Drukarka;
  // Print font indices 1..14: descriptions, read-outs, numbers.
  int* CzcionkaOpisow = nullptr;
  int* CzcionkaOdczytow = nullptr;
  int* CzcionkaLiczb = nullptr;
  // Where the program's dialogs open (kept when they close).
  ui::TPoint* MiejsceDialogu = nullptr;
  // The picture area on the screen (the own-size dialog starts from it).
  int SzerokoscSzkicu = 800, WysokoscSzkicu = 600;
  // The legend panel of the picture is shown ("Rastry" is offered).
  bool LegendaWidoczna = false;
  // A force diagram along a strip is shown: "Rysunek modelu" is offered,
  // and its answer goes to *ModelPasma.
  bool WykresPasma = false;
  bool* ModelPasma = nullptr;
  // The model extent in the view plane (m) and the share of the picture it
  // may fill, for the smallest printed scale.
  double ZakresX = 0, ZakresY = 0, ObszarRoboczy = 0.85;
  // The scale field is shown (not for the line-diagram window).
  bool SkalaWidoczna = true;
  // The printed scale denominator the page print uses.
  std::int32_t* Skala = nullptr;
  double* SkalaStrony = nullptr;
  // The program's services.
  std::function<void(const std::string& haslo)> Sufler;  // automatic prompter entry
  std::function<void(const std::string& haslo)> Pomoc;   // help text on demand
  std::function<void(ui::KeyChar& klawisz)> Skroty;       // the main window's keys
  std::function<bool(const TrescKomunikatu& k)> Komunikat;
  std::function<void()> ZapiszNaglowek;      // writes the task header back
  std::function<void()> OpisRysunku;         // the drawing-description dialog ("Ustawienia")
  std::function<void()> DrukujObraz;         // prints the picture into the open job
};

// The own size of a picture in pixels: 1 to 6000 wide, 1 to 4000 high.
class TFormRozdziel : public ui::Form {
 public:
  ui::Label LabelPoziom{this, "LabelPoziom"};
  ui::Edit EditPoziom{this, "EditPoziom"};
  ui::Label LabelPion{this, "LabelPion"};
  ui::Edit EditPion{this, "EditPion"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormRozdziel(const OtoczenieWydruku& o);
  void EditKeyPress(ui::KeyChar& klawisz);
  void ButtonOKClick();

 private:
  const OtoczenieWydruku& o_;
};

// The caption and output choice of a picture. On "OK" the choices that the
// dialog owns go straight into the caption record (file name, mirror,
// hatching, size, colour, folder); the caller copies the others (caption,
// number, prefix, target, format, series) from the controls.
class TFormPodpis : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::CheckBox CheckBoxPocz{this, "CheckBoxPocz"};
  ui::Edit EditPocz{this, "EditPocz"};
  ui::CheckBox CheckBoxNumer{this, "CheckBoxNumer"};
  ui::Edit EditNumer{this, "EditNumer"};
  ui::UpDown UpDownNumer{this, "UpDownNumer"};
  ui::GroupBox GroupBoxCel{this, "GroupBoxCel"};
  ui::RadioButton RadioButtonDruk{&GroupBoxCel, "RadioButtonDruk"};
  ui::RadioButton RadioButtonPlik{&GroupBoxCel, "RadioButtonPlik"};
  ui::RadioButton RadioButtonSchowek{&GroupBoxCel, "RadioButtonSchowek"};
  ui::GroupBox GroupBoxPlik{this, "GroupBoxPlik"};
  ui::SpeedButton LabelMiejsce{&GroupBoxPlik, "LabelMiejsce"};
  ui::Label LabelPCX{&GroupBoxPlik, "LabelPCX"};
  ui::Edit EditPlik{&GroupBoxPlik, "EditPlik"};
  ui::RadioButton RadioButtonPCX{&GroupBoxPlik, "RadioButtonPCX"};
  ui::RadioButton RadioButtonBMP{&GroupBoxPlik, "RadioButtonBMP"};
  ui::SpeedButton LabelPodglad{&GroupBoxPlik, "LabelPodglad"};
  ui::Label Label3{this, "Label3"};
  ui::ComboBox ComboBoxRozd{this, "ComboBoxRozd"};
  ui::CheckBox CheckBoxKolor{this, "CheckBoxKolor"};
  ui::CheckBox CheckBoxCzB{this, "CheckBoxCzB"};
  ui::CheckBox CheckBoxLustro{this, "CheckBoxLustro"};
  ui::CheckBox CheckBoxModel{this, "CheckBoxModel"};
  ui::CheckBox CheckBoxSeria{this, "CheckBoxSeria"};
  ui::GroupBox GroupBoxCzcionki{this, "GroupBoxCzcionki"};
  ui::Label LabelOpisow{&GroupBoxCzcionki, "LabelOpisow"};
  ui::ComboBox ComboBoxOpisy{&GroupBoxCzcionki, "ComboBoxOpisy"};
  ui::Label LabelOdczytow{&GroupBoxCzcionki, "LabelOdczytow"};
  ui::ComboBox ComboBoxOdczyty{&GroupBoxCzcionki, "ComboBoxOdczyty"};
  ui::Label LabelLiczb{&GroupBoxCzcionki, "LabelLiczb"};
  ui::ComboBox ComboBoxLiczb{&GroupBoxCzcionki, "ComboBoxLiczb"};
  ui::SpeedButton SpeedButtonUstaw{this, "SpeedButtonUstaw"};
  ui::Button ButtonOk{this, "ButtonOk"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::OpenDialog OpenDialogMiejsce{this, "OpenDialogMiejsce"};
  ui::OpenPictureDialog OpenPictureDialogPodglad{this, "OpenPictureDialogPodglad"};

  explicit TFormPodpis(OtoczenieWydruku& o);

  // The caption builder: the prefix, the number and "." when numbering, and
  // the caption's text after its last point.
  void ZbudujPodpis();
  void FormActivate();
  void RadioButtonDrukClick();
  void ComboBoxRozdClick();
  void ButtonOkClick();

 private:
  OtoczenieWydruku& o_;
  bool wstrzymaj_ = true;        // handlers held off while the dialog fills itself
  bool aktywowany_ = false;
  std::string folder_;           // the current folder when the dialog opened
  void CheckBoxPoczClick();
  void CheckBoxNumerClick();
  void UpDownNumerClick(ui::UDBtnType b);
  void LabelMiejsceClick();
  void NaOK() { ButtonOk.SetFocus(); }
};

// The picture sizes offered in a size list: "640x480", "800x600",
// "1024x768", "1280x1024" and "Własna" (own size).
void WypelnijRozdzielczosci(ui::ComboBox& c);
// Selects the item of the size text; a size not among them takes the
// fifth item's place and is selected.
void WybierzRozdzielczosc(ui::ComboBox& c, const std::string& rozmiar);
// The fifth item chosen: the own-size dialog opens 100 pixels right of
// and below the dialog place, filled with the size of the picture area;
// its OK makes the item width "x" height (selected), otherwise it reads
// "Własna" again.
void RozdzielczoscWlasna(ui::ComboBox& c, const OtoczenieWydruku& o);

// The file name proposed after the last one: "Rys" followed by the number
// after "Rys" plus one ("Rys7" after "Rys6", "Rys1" after "Rys" or
// "Rysunek"), "Rys" for an empty name, any other name unchanged.
std::string NastepnaNazwaPliku(const std::string& ostatnia);

// The caption rebuilt by the caption builder's rule.
std::string PodpisZPrefiksem(const std::string& podpis, const std::string& prefiks, bool zNumerem,
                             const std::string& numer);

}  // namespace qd6
