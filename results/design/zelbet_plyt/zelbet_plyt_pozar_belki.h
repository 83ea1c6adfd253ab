#pragma once
// "Pożarowe": the standard fire class R 30 … R 240 of a beam place or a
// column place in a plate. The beam dialog refuses a beam narrower than the
// class needs and takes the axis distance a of the main bars from the fire
// table by the beam's width (simply supported, or continuous when its
// conditions are confirmed in the help window); the column dialog refuses a
// column smaller than the class needs, heated from one side or from all,
// and takes a and the least number of main bars. The fire record and the
// place's record are the caller's; the caller then raises the bottom cover.
#include <cstdint>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_ppoz.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPpozBelka : public ui::Form {
 public:
  ui::GroupBox GroupBoxR{this, "GroupBoxR"};
  ui::RadioButton RadioButtonR[6] = {{&GroupBoxR, "RadioButtonR30"},  {&GroupBoxR, "RadioButtonR60"},
                                     {&GroupBoxR, "RadioButtonR90"},  {&GroupBoxR, "RadioButtonR120"},
                                     {&GroupBoxR, "RadioButtonR180"}, {&GroupBoxR, "RadioButtonR240"}};
  ui::GroupBox GroupBoxBelka{this, "GroupBoxBelka"};
  ui::RadioButton RadioButtonSwobodnie{&GroupBoxBelka, "RadioButtonSwobodnie"};
  ui::RadioButton RadioButtonCiagla{&GroupBoxBelka, "RadioButtonCiagla"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // ppoz: the fire record (class, a, the continuous-beam confirmation);
  // miejsce: the beam place (its width, and its fire class written by OK).
  TFormPpozBelka(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce);
  void ButtonOKClick();

 private:
  void CiaglaClick();
  Wyniki& w_;
  TWarunkiPPoz& ppoz_;
  TZbrojenieBelki& miejsce_;
};

class TFormPpozSlup : public ui::Form {
 public:
  ui::GroupBox GroupBoxR{this, "GroupBoxR"};
  ui::RadioButton RadioButtonR[6] = {{&GroupBoxR, "RadioButtonR30"},  {&GroupBoxR, "RadioButtonR60"},
                                     {&GroupBoxR, "RadioButtonR90"},  {&GroupBoxR, "RadioButtonR120"},
                                     {&GroupBoxR, "RadioButtonR180"}, {&GroupBoxR, "RadioButtonR240"}};
  ui::CheckBox CheckBoxJedna{this, "CheckBoxJedna"};
  ui::Label LabelJedna{this, "LabelJedna"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  TFormPpozSlup(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce);
  void ButtonOKClick();

 private:
  // A class button: the column checked against the class (k 1 … 6).
  void KlasaClick(int k);
  Wyniki& w_;
  TWarunkiPPoz& ppoz_;
  TZbrojenieBelki& miejsce_;
  // The least side or the diameter, mm.
  double d_ = 0;
};

// The dialogs as the data dialogs show them: at the dialog place plus 100
// pixels right and down; any result but OK drops the fire record's class.
// True when a class was accepted.
bool PokazPpozBelki(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce);
bool PokazPpozSlupa(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce);

// The bottom cover after the fire dialog: with a the axis distance (mm) and
// fi the diameter of the main bars, c_fi = the nearest integer to
// a − fi/2; the bottom cover and the bottom nominal cover are each raised
// to c_fi when below it; with a = 0 the bottom cover is the nominal one.
void OtulinaPozarowa(TZbrojenieBelki& miejsce, int a, int fi);

}  // namespace qd6::wyniki
