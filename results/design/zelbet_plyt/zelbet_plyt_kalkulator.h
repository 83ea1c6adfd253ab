#pragma once
// "Kalkulator wkładek": a small window that stays on top while RC design
// runs. Its first page counts the bars of one diameter that fit in one row
// of a beam; its second ties together, for one metre of plate width, the
// steel area, the bar diameter, the number of bars and their spacing, one
// of them held fixed, and shows how far the provided area departs from the
// wanted one.
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormZadajZelb;
class TFormZadajZelbBel;

class TFormKalkulator : public ui::Form {
 public:
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonZadaj{&Panel1, "SpeedButtonZadaj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::PageControl PageControl1{this, "PageControl1"};
  ui::TabSheet TabSheet1{&PageControl1, "TabSheet1"};
  ui::TabSheet TabSheet2{&PageControl1, "TabSheet2"};
  // bars in a row of a beam
  ui::Label Label6{&TabSheet1, "Label6"}, Label7{&TabSheet1, "Label7"}, Label8{&TabSheet1, "Label8"},
      Label9{&TabSheet1, "Label9"}, Label16{&TabSheet1, "Label16"};
  ui::Edit EditB{&TabSheet1, "EditB"};
  ui::UpDown UpDownB{&TabSheet1, "UpDownB"};
  ui::ComboBox ComboBoxKr{&TabSheet1, "ComboBoxKr"};
  ui::ComboBox ComboBoxFi{&TabSheet1, "ComboBoxFi"};
  ui::Edit EditOt{&TabSheet1, "EditOt"};
  ui::UpDown UpDownOt{&TabSheet1, "UpDownOt"};
  ui::ComboBox ComboBoxSts{&TabSheet1, "ComboBoxSts"};
  ui::SpeedButton SpeedButtonOblicz{&TabSheet1, "SpeedButtonOblicz"};
  ui::Label Label15{&TabSheet1, "Label15"};
  ui::Label LabelLiczba{&TabSheet1, "LabelLiczba"};
  ui::Label Label_Enter{&TabSheet1, "Label_Enter"};
  // area, diameter, number and spacing per metre
  ui::Label Label1{&TabSheet2, "Label1"}, Label2{&TabSheet2, "Label2"}, Label3{&TabSheet2, "Label3"},
      Label4{&TabSheet2, "Label4"}, Label5{&TabSheet2, "Label5"}, Label10{&TabSheet2, "Label10"},
      Label11{&TabSheet2, "Label11"}, Label12{&TabSheet2, "Label12"}, Label13{&TabSheet2, "Label13"},
      Label14{&TabSheet2, "Label14"};
  ui::Edit EditPo{&TabSheet2, "EditPo"};
  ui::ComboBox ComboBoxSr{&TabSheet2, "ComboBoxSr"};
  ui::Edit EditLw{&TabSheet2, "EditLw"};
  ui::Edit EditRw{&TabSheet2, "EditRw"};
  ui::RadioButton RadioButtonPo{&TabSheet2, "RadioButtonPo"}, RadioButtonSr{&TabSheet2, "RadioButtonSr"},
      RadioButtonLw{&TabSheet2, "RadioButtonLw"}, RadioButtonRw{&TabSheet2, "RadioButtonRw"};
  ui::UpDown UpDownPo{&TabSheet2, "UpDownPo"}, UpDownLw{&TabSheet2, "UpDownLw"}, UpDownRw{&TabSheet2, "UpDownRw"};
  ui::Label LabelDOK{&TabSheet2, "LabelDOK"};
  ui::Label LabelEnter{&TabSheet2, "LabelEnter"};

  explicit TFormKalkulator(Wyniki& w);
  void FormActivate();
  void SpeedButtonObliczClick();
  void TabSheet2Show();
  void PageControl1Change();
  void SpeedButtonZadajClick();

 private:
  // The quantities of the second page.
  enum class Wielkosc { Pole, Srednica, Liczba, Rozstaw };
  Wyniki& w_;
  bool belka_ = false;            // a beam strip of the design place: single diameters
  std::vector<double> srednice_;  // the (equivalent) diameters of the list items, mm
  double d_ = 8, A_ = 0, s_ = 100;
  int n_ = 10;

  Wielkosc Stala() const;
  double Srednica(const ui::ComboBox& c) const;
  double PoleWkladki() const;
  void WypelnijSrednice(ui::ComboBox& c);
  void UstawStala(Wielkosc k);
  void Zmiana(Wielkosc co);
  void NajblizszaSrednica();
  void PokazStosunek(Wielkosc co);
  void PiszPola();
  void KrokGora(ui::UpDown& u, bool wGore);
  void PrzejmijZDialoguPlyty(const TFormZadajZelb& d);
  void PrzejmijZDialoguBelki(const TFormZadajZelbBel& d);
};

// The calculator of the results window: made on the first call and shown
// (not modally) again later with its last values.
void PokazKalkulatorWkladek(Wyniki& w);
// Hides it when it exists (a pick ends, the RC design closes).
void UkryjKalkulatorWkladek(Wyniki& w);
// The calculator window, when made.
TFormKalkulator* KalkulatorWkladek(Wyniki& w);

}  // namespace qd6::wyniki
