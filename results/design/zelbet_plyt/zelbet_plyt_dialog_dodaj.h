#pragma once
// "Dozbrajanie": bars added to one layer of picked fields on top of the
// layer's base mesh, given as a number of bars per metre or as a spacing,
// with their diameter and (in bending) their cover. OK leaves one offer,
// the added bars plus the base area, in OpcjeZbrojeniaZadanego.
#include <cstddef>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// Whether a field needs more than the base mesh of layer q (0-based): its
// required or its provided area is above the mesh.
bool PotrzebujeDozbrojenia(Wyniki& w, const TZbrojeniePlyty& r, std::size_t q);

class TFormDodajZelb : public ui::Form {
 public:
  ui::Label LabelFi{this, "LabelFi"};
  ui::ComboBox ComboBoxFi{this, "ComboBoxFi"};
  ui::Label LabelOtul{this, "LabelOtul"};
  ui::Edit EditOtul{this, "EditOtul"};
  ui::UpDown UpDownOtul{this, "UpDownOtul"};
  ui::Label LabelPlus1{this, "LabelPlus1"}, LabelPlus2{this, "LabelPlus2"};
  ui::RadioButton RadioButtonLiczba{this, "RadioButtonLiczba"};
  ui::Edit EditLiczba{this, "EditLiczba"};
  ui::UpDown UpDownLiczba{this, "UpDownLiczba"};
  ui::RadioButton RadioButtonRozstaw{this, "RadioButtonRozstaw"};
  ui::Edit EditRozstaw{this, "EditRozstaw"};
  ui::UpDown UpDownRozstaw{this, "UpDownRozstaw"};
  ui::CheckBox CheckBoxWieloPole{this, "CheckBoxWieloPole"};
  ui::CheckBox CheckBoxAll{this, "CheckBoxAll"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormDodajZelb(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 protected:
  TFormDodajZelb(Wyniki& w, const char* klasa, const char* tytul);

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
  bool en_ = false;
  std::size_t warstwa_ = 0;  // 0-based layer of the added bars
  double mnoznik_ = 1;       // a beam strip's width in metres, else 1
  double A_ = 0, d0_ = 0;    // the proposal: added area (mm²/m) and its bar
  std::vector<int> wiersze_;  // the bar-table rows of the diameter items

  void Zbuduj();
  void Podlacz();
  double Baza() const;
  double Srednica() const;
  void PokazLiczbe(double n);
  void PokazRozstaw(double s);
  double Propozycja(double d);
  void ZaznaczPola();
};

// Shown at the saved dialog place: 1 OK (the offer set), 3 "Anuluj" or a
// click on "Wybieraj wszystkie pola".
int PokazDodajZelb(Wyniki& w);


}  // namespace qd6::wyniki
