#pragma once
// The forms of the message dialogs (see komunikaty/komunikat.h). Each program
// has its own TFormMojBlad; the C++ classes live in a namespace per program.
#include <string>

#include "komunikaty/komunikat.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

namespace edytor {

class TFormMojBlad : public ui::Form {
 public:
  ui::Panel PanelOpis{this, "PanelOpis"};
  ui::Label Label1{&PanelOpis, "Label1"};
  ui::CheckBox CheckBoxPytaj{&PanelOpis, "CheckBoxPytaj"};
  ui::SpeedButton SpeedButtonOK{this, "SpeedButtonOK"};
  ui::SpeedButton SpeedButtonNie{this, "SpeedButtonNie"};

  explicit TFormMojBlad(StanKomunikatowEdytora& s);
  void FormActivate();
  void SpeedButtonOKClick();
  void SpeedButtonNieClick();
  void FormKeyPress(ui::KeyChar& klawisz);
  bool DescribeMessage(ui::MessageDescription& d) override;

 private:
  void WybierzPrety();
  void WybierzPlaskie();
  StanKomunikatowEdytora& s_;
};

}  // namespace edytor

namespace solver {

class TFormMojBlad : public ui::Form {
 public:
  ui::Panel PanelOpis{this, "PanelOpis"};
  ui::Label Label1{&PanelOpis, "Label1"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Bevel Bevel2{this, "Bevel2"};
  ui::Button ButtonTak{this, "ButtonTak"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormMojBlad();
  void FormCreate();
  bool DescribeMessage(ui::MessageDescription& d) override;
};

}  // namespace solver

// The solver's list of faulty bars, captioned "Belki".
class TFormListaBledow : public ui::Form {
 public:
  ui::ListBox ListBox{this, "ListBox"};
  ui::SpeedButton SpeedButtonSchowek{this, "SpeedButtonSchowek"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormListaBledow();
  void FormCreate();
  void ButtonOKClick();
  // Every line followed by CR LF, on the clipboard as text; closes with OK.
  void SpeedButtonSchowekClick();
};

namespace wyniki {

class TFormMojBlad : public ui::Form {
 public:
  ui::Panel PanelOpis{this, "PanelOpis"};
  ui::Label Label1{&PanelOpis, "Label1"};
  ui::CheckBox CheckBoxPytaj{&PanelOpis, "CheckBoxPytaj"};
  ui::SpeedButton SpeedButtonKontakt{&PanelOpis, "SpeedButtonKontakt"};
  ui::SpeedButton SpeedButtonNie{this, "SpeedButtonNie"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonOK{this, "SpeedButtonOK"};

  explicit TFormMojBlad(StanKomunikatowWynikow& s);
  void FormCreate();
  void FormActivate();
  void SpeedButtonOKClick();
  void SpeedButtonNieClick();
  void SpeedButtonAnulujClick();
  void CheckBoxPytajClick();
  void FormKeyPress(ui::KeyChar& klawisz);
  void SpeedButtonKontaktClick();
  bool DescribeMessage(ui::MessageDescription& d) override;

  // The second line as given (before it was cut), for the contact mode.
  std::string DrugaLinia;
  // Set when the second button answered (not "Anuluj", which closes with the
  // same result), so that the caller can tell an answer from a close.
  bool OdpowiedzDrugim = false;

 private:
  StanKomunikatowWynikow& s_;
};

}  // namespace wyniki

}  // namespace qd6
