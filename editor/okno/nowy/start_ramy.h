#pragma once
// The start of a bar-model task (trusses, frames, grillages): the dialog
// "Obszar początkowy" with the work area, the working plane, the snap grid,
// the start from text files and the start on a CAD underlay.
#include <functional>
#include <string>

#include "editor/podklad_dxf.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

struct Edytor;

class TFormStartRamy : public ui::Form {
 public:
  ui::GroupBox GroupBoxObszar{this, "GroupBoxObszar"};
  ui::Label LabelX{&GroupBoxObszar, "LabelX"};
  ui::Label LabelY{&GroupBoxObszar, "LabelY"};
  ui::Label LabelZ{&GroupBoxObszar, "LabelZ"};
  ui::Edit EditX{&GroupBoxObszar, "EditX"};
  ui::Edit EditY{&GroupBoxObszar, "EditY"};
  ui::Edit EditZ{&GroupBoxObszar, "EditZ"};
  ui::UpDown UpDownX{&GroupBoxObszar, "UpDownX"};
  ui::UpDown UpDownY{&GroupBoxObszar, "UpDownY"};
  ui::UpDown UpDownZ{&GroupBoxObszar, "UpDownZ"};
  ui::CheckBox CheckBoxSiatka{this, "CheckBoxSiatka"};
  ui::Label LabeldX{this, "LabeldX"};
  ui::Label LabeldY{this, "LabeldY"};
  ui::Edit EditdX{this, "EditdX"};
  ui::Edit EditdY{this, "EditdY"};
  ui::UpDown UpDowndX{this, "UpDowndX"};
  ui::UpDown UpDowndY{this, "UpDowndY"};
  ui::GroupBox GroupBoxPole{this, "GroupBoxPole"};
  ui::RadioButton RadioButtonXY{&GroupBoxPole, "RadioButtonXY"};
  ui::RadioButton RadioButtonXZ{&GroupBoxPole, "RadioButtonXZ"};
  ui::RadioButton RadioButtonYZ{&GroupBoxPole, "RadioButtonYZ"};
  ui::SpeedButton SpeedButtonPliki{this, "SpeedButtonPliki"};
  ui::SpeedButton SpeedButtonCAD{this, "SpeedButtonCAD"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};
  ui::CheckBox CheckBoxNotka{this, "CheckBoxNotka"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonNotka{this, "SpeedButtonNotka"};

  // siatka: the editor's snap-grid flag, which presets "Siatka punktów".
  TFormStartRamy(Edytor& e, bool siatka);

  // "Czytaj z plików" closed the dialog.
  bool ZPlikow = false;
  // "PodkładCAD": imports the drawing and places it by its dialog; true
  // after its OK, with the placed extents (set by the command).
  std::function<bool(const std::string& plik, ZakresPodkladu& zakres)> ImportujPodklad;

 private:
  Edytor& e_;
  void FormActivate();
  // The start-hint keyword of the model family (none outside the bar
  // families).
  const char* HasloRodziny() const;
  // The start hint opens with the first activation only (closing it
  // activates the dialog again).
  bool PoradaPokazana = false;
  void Plaszczyzna(int kod);
  void KlawiszObszaru(ui::Edit& pole, ui::KeyChar& k);
  void KlawiszOczka(ui::Edit& pole, const ui::Edit& obszar, ui::KeyChar& k);
  void StrzalkaObszaru(ui::Edit& pole, ui::UDBtnType b, bool zeZnakiem);
  void StrzalkaOczka(ui::Edit& pole, const ui::Edit& obszar, ui::UDBtnType b);
  void UstawOczka();
  void PokazOczka();
  void PodkladCADClick();
};

}  // namespace qd6::edytor
