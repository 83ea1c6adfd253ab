#pragma once
// The additional reinforcement of overloaded (compressed) zones of walls
// and shells: the dialog "Dozbrojenie strefy przeciążonej" with the steel,
// the bar diameter and whether areas or bar counts are shown, the pick of
// the overloaded elements that follows it, and the labels of the picked
// zones with the steel each direction needs beside the concrete.
#include <cstdint>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;
struct TDaneStrefy;

// The steel names of the zone dialog: the 21 PN-B grades ("Drut" ..
// "Inna"), or with the EN code the ten ("35G2Y" .. "Inna stal").
std::vector<std::string> GatunkiStref(bool en);
// The row of the steel whose strength the user gives ("Inna"): the last
// of the PN-B list; the EN list asks for none (0).
inline int GatunekWlasnyStref(bool en) { return en ? 0 : 21; }

class TFormDaneStrefy : public ui::Form {
 public:
  ui::Label LabelStal{this, "LabelStal"};
  ui::ComboBox ComboBoxStal{this, "ComboBoxStal"};
  ui::Label LabelFi{this, "LabelFi"};
  ui::ComboBox ComboBoxFi{this, "ComboBoxFi"};
  ui::GroupBox GroupBoxCo{this, "GroupBoxCo"};
  ui::RadioButton RadioButtonPola{&GroupBoxCo, "RadioButtonPola"};
  ui::RadioButton RadioButtonLiczby{&GroupBoxCo, "RadioButtonLiczby"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDaneStrefy(Wyniki& w);
  void FormActivate();
  void ComboBoxStalChange();
  void ButtonOKClick();
  void SpeedButtonUsunClick();

 private:
  Wyniki& w_;
  bool en_;
  double fydWlasna_ = 0;  // the strength given for the own steel
  bool aktywowany_ = false;
  void WypelnijSrednice();
};

// The opening of the zone reinforcement: the first time in a run the data
// take the steel, fyd and diameter of layer side(−) X of the current set;
// then the dialog. True when it closed with OK.
bool PokazDaneStrefy(Wyniki& w);

// The elements the zone pick may take: of the current design, with the
// required area X or Y below 0 (overloaded).
std::vector<std::int32_t> ElementyPrzeciazone(const Wyniki& w);
// The steel one direction of a zone needs beside the concrete (mm²/m):
// none unless the direction is marked overloaded (znak < 0) and its stress
// s (MPa) compresses; then (−s − 0.85 fc)·t/fy, when positive raised to
// 0.15·(−s)·t/fy and to 0.3 % of t, and held at 4 % of t, where `Zmien`
// says the concrete is to be changed.
struct PoleStrefy {
  double Pole = 0;
  bool Zmien = false;
};
PoleStrefy PoleStrefyPrzeciazonej(double s, float znak, double t, double fc, double fy);
// The label lines of a zone: the steel (or "fyd=..MPa" for the own
// steel), then for each direction with steel "Ax=..mm2/m" or
// "X=n#d/m", or "Zmień beton" at the cap.
std::vector<std::string> LinieStrefy(const UstawieniaLiczb& L, bool en, const TDaneStrefy& d, const PoleStrefy& x,
                                     const PoleStrefy& y);

// The label lines of the zone at element e by the stresses of the variant
// shown (its design values) or the least of the envelope, in the axes and
// with the materials of the element's set.
std::vector<std::string> LinieOdczytuStrefy(Wyniki& w, std::int32_t e);
}  // namespace qd6::wyniki
