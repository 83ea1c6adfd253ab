#pragma once
// The form "Wielkość ikon" that the editor and the results program share:
// one row for each kind of icon (nodes of the mesh, nodes of the CAD
// underlay, element centres, Z supports of plates, hinges), each a toggle
// button of its own group, the size field and its arrows; the Enter hint,
// "Anuluj" and "OK". What the rows do is each program's own.
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6 {

class TFormIkonyBaza : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonW{this, "SpeedButtonW"}, SpeedButtonC{this, "SpeedButtonC"},
      SpeedButtonE{this, "SpeedButtonE"}, SpeedButtonZ{this, "SpeedButtonZ"}, SpeedButtonP{this, "SpeedButtonP"};
  ui::Edit EditW{this, "EditW"}, EditC{this, "EditC"}, EditE{this, "EditE"}, EditZ{this, "EditZ"},
      EditP{this, "EditP"};
  ui::UpDown UpDownW{this, "UpDownW"}, UpDownC{this, "UpDownC"}, UpDownE{this, "UpDownE"},
      UpDownZ{this, "UpDownZ"}, UpDownP{this, "UpDownP"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAbort{this, "SpeedButtonAbort"};
  ui::Label LabelEnter{this, "LabelEnter"};

 protected:
  // The caption, the colour of the settings and the captions of the rows.
  TFormIkonyBaza();
  // The layout, with the program's "?" button when it has one (null: none).
  void Uloz(ui::Control* pomoc);
};

// Some bar (of those in use when `tylkoUzywane`: first node above 0) ends
// in a hinge type (1 to 99 at either end).
bool PretyZPrzegubami(const std::vector<TPret>& prety, bool tylkoUzywane);

}  // namespace qd6
