#pragma once
// "Obciążenia ciągłe": the deflection surface of a plate taken as an
// influence surface; a uniform load on the shown plane elements where the
// surface is positive (.PWP) and where it is negative (.PWM), written as
// text files of the task that the model editor lays on the plate.
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormObcCiagle : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditObc{this, "EditObc"};
  ui::UpDown UpDown1{this, "UpDown1"};
  ui::Label LabelPlus{this, "LabelPlus"};
  ui::Label Label3{this, "Label3"};
  ui::Label LabelMinus{this, "LabelMinus"};
  ui::Label Label4{this, "Label4"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormObcCiagle(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
};

// The lines of the two files for the description `opis` and the load
// `obciazenie` [kPa]: for every shown plane element the mean vertical
// displacement of its nodes decides the file (above 0 plus, below 0 minus,
// 0 neither); a line is the element's centre x, y and the load, each "%10.3f".
void LinieObciazenPowierzchni(const Wyniki& w, const std::string& opis, double obciazenie,
                              std::vector<std::string>& plus, std::vector<std::string>& minus);

// "Obc.pow.wpływu": refused with "Nie ma linii zerowej" when the vertical
// displacements of the nodes have one sign; otherwise the dialog at the
// dialog place. True when the files were written.
bool ObciazeniePowierzchniWplywu(Wyniki& w);

}  // namespace qd6::wyniki
