#pragma once
// "Własne zbrojenie belki w płycie": the own bars of a beam strip in a
// plate, given as a number of bars of one diameter with their cover across
// the whole width of the beam. OK leaves one offer in
// OpcjeZbrojeniaZadanego: the bars' area per metre of plate width, their
// diameter, cover and count (the count goes into the beam place's axis
// segments).
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormZadajZelbBel : public ui::Form {
 public:
  ui::Label LabelNr{this, "LabelNr"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Edit EditLiczba{this, "EditLiczba"};
  ui::UpDown UpDownLiczba{this, "UpDownLiczba"};
  ui::Label LabelFi{this, "LabelFi"};
  ui::ComboBox ComboBoxFi{this, "ComboBoxFi"};
  ui::Label LabelOtul{this, "LabelOtul"};
  ui::Edit EditOtul{this, "EditOtul"};
  ui::UpDown UpDownOtul{this, "UpDownOtul"};
  ui::CheckBox CheckBoxOdRys{this, "CheckBoxOdRys"};
  ui::CheckBox CheckBoxCala{this, "CheckBoxCala"};
  ui::CheckBox CheckBoxWieloPole{this, "CheckBoxWieloPole"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonKalk{this, "SpeedButtonKalk"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormZadajZelbBel(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  // Proposes the count of the chosen bars for the area held (a fifth more)
  // and gives the least cover of those bars.
  double OtulinaMinimalnaWkladek();
  // The bars and their gaps, each as wide as the cover, fit in a metre.
  bool WkladkiMieszczaSie() const;

 private:
  Wyniki& w_;
  bool en_ = false;
  std::size_t warstwa_ = 0;     // 0-based layer shown
  double A_ = 0;                // the area to cover over the beam's width, mm²
  std::vector<double> srednice_;  // the diameter of each item
  std::vector<std::string> etykiety_;  // the diameter text of each item

  double Srednica() const;
  double Szerokosc() const;  // of the beam, cm
  void Zablokuj(bool tak);
  void PokazPomoc();
};

int PokazZadajZelbBel(Wyniki& w);

}  // namespace qd6::wyniki
