#pragma once
// The dialog "Czytanie modelu z plików tekstowych": nodes, bars and plane
// elements read from text files, shown as read, checked against each other
// and appended to the model, whose files are then written.
#include <string>

#include "editor/tekst_modelu.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormZtxt : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonWezly{this, "SpeedButtonWezly"};
  ui::Label LabelWezly{this, "LabelWezly"};
  ui::SpeedButton SpeedButtonBelki{this, "SpeedButtonBelki"};
  ui::Label LabelBelki{this, "LabelBelki"};
  ui::SpeedButton SpeedButtonPlaskie{this, "SpeedButtonPlaskie"};
  ui::Label LabelPlaskie{this, "LabelPlaskie"};
  ui::CheckBox CheckBoxPrz{this, "CheckBoxPrz"};
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::ListBox ListBoxWezly{this, "ListBoxWezly"};
  ui::ListBox ListBoxPrety{this, "ListBoxPrety"};
  ui::ListBox ListBoxPlaskie{this, "ListBoxPlaskie"};
  // Node coordinates with a fixed number of decimals.
  ui::CheckBox CheckBoxFormat{this, "CheckBoxFormat"};
  ui::ComboBox ComboBoxFormat{this, "ComboBoxFormat"};
  ui::Label LabelFormat{this, "LabelFormat"};
  ui::Label LabelMiejsc{this, "LabelMiejsc"};
  ui::Label LabelPrzecinku{this, "LabelPrzecinku"};
  // " Model ": the extents of the nodes read, their move and their scale.
  ui::GroupBox GroupBoxModel{this, "GroupBoxModel"};
  ui::Label LabelX{&GroupBoxModel, "LabelX"};
  ui::Label LabelY{&GroupBoxModel, "LabelY"};
  ui::Label LabelZ{&GroupBoxModel, "LabelZ"};
  ui::Label LabelPrzesuw{&GroupBoxModel, "LabelPrzesuw"};
  ui::Label LabelEnter{&GroupBoxModel, "LabelEnter"};
  ui::Edit EditX{&GroupBoxModel, "EditX"};
  ui::Edit EditY{&GroupBoxModel, "EditY"};
  ui::Edit EditZ{&GroupBoxModel, "EditZ"};
  ui::UpDown UpDownX{&GroupBoxModel, "UpDownX"};
  ui::UpDown UpDownY{&GroupBoxModel, "UpDownY"};
  ui::UpDown UpDownZ{&GroupBoxModel, "UpDownZ"};
  ui::SpeedButton SpeedButtonX{&GroupBoxModel, "SpeedButtonX"};
  ui::SpeedButton SpeedButtonY{&GroupBoxModel, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZ{&GroupBoxModel, "SpeedButtonZ"};
  ui::SpeedButton SpeedButton0_0{&GroupBoxModel, "SpeedButton0_0"};
  ui::Label LabelJedn{&GroupBoxModel, "LabelJedn"};
  ui::ComboBox ComboBoxJedn{&GroupBoxModel, "ComboBoxJedn"};
  ui::SpeedButton SpeedButtonZmiana{&GroupBoxModel, "SpeedButtonZmiana"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};

  // okno: the main window whose cancel flag an abandoned start sets.
  TFormZtxt(Edytor& e, TFormDane& okno);
  // Without a main window (the dialog shown on its own).
  explicit TFormZtxt(Edytor& e, TFormDane* okno = nullptr);
  // Fixes which element files the model takes and lays the lists out for
  // them, as the first activation does before it asks for the node file.
  void UstawPliki();

 private:
  void FormActivate();
  void WezlyClick();
  void BelkiClick();
  void PlaskieClick();
  void ButtonOKClick();
  void AnulujClick();
  bool Wybierz(const char* tytul);
  // The node list as it stands and the extents of the nodes.
  void PokazWezly();
  // Every node and reference point moved by (dx, dy, dz), then scaled by k.
  void Przeksztalc(double dx, double dy, double dz, double k);
  void Dolacz();

  TFormDane* okno_;
  Edytor& e_;
  bool aktywowany_ = false;
  std::string folder_;
  WezlyZTekstu wezly_;
  PretyZTekstu prety_;
  PlaskieZTekstu plaskie_;
  bool saWezly_ = false;
  // The element files the model takes, fixed at activation: bars alone,
  // plane elements alone, or both for a model of bars and shells. In a
  // plane model alone CheckBoxPrz reads the fifth node column; otherwise
  // it keeps the bars' section numbers.
  bool czytaPrety_ = false, czytaPlaskie_ = false;
  std::string porada_ = "Czytanie z plików";
};

// Ends the edit mode, shows the dialog modally at the dialogs' point and
// ends the edit mode again with drawing allowed. True when the model was
// created.
bool CzytajModelZTekstu(Edytor& e, TFormDane& okno);

}  // namespace qd6::edytor
