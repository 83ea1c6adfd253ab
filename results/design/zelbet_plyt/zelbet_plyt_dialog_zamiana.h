#pragma once
// "Zamiana zadanego zbrojenia": the provided bars of the shown layer,
// each distinct area and bar once (n#label), ticked on the left and
// replaced in every shown element by the bars chosen on the right or
// typed (bars per metre and a diameter).
#include <cstddef>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormZamianaZbr : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"};
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::ListBox ListBox{this, "ListBox"};
  ui::Label Label5{this, "Label5"}, Label6{this, "Label6"};
  ui::GroupBox GroupBoxInne{this, "GroupBoxInne"};
  ui::Label LabelLiczba{&GroupBoxInne, "LabelLiczba"}, LabelFi{&GroupBoxInne, "LabelFi"};
  ui::Edit EditLiczba{&GroupBoxInne, "EditLiczba"};
  ui::UpDown UpDownLiczba{&GroupBoxInne, "UpDownLiczba"};
  ui::ComboBox ComboBoxFi{&GroupBoxInne, "ComboBoxFi"};
  ui::Label LabelEnter{&GroupBoxInne, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormZamianaZbr(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  struct Wpis {
    double fi = 0;
    int n = 0;
  };
  Wyniki& w_;
  bool aktywowany_ = false;
  bool en_ = false;
  std::size_t warstwa_ = 0;
  std::vector<Wpis> zaznaczone_;
  std::vector<int> wiersze_;

  void Zbuduj();
  void Podlacz();
  Wpis ZTekstu(const std::string& t) const;
  void UstawInne(bool wlacz);
  void PokazZamiennik(double pole);
  void PokolorujZamiennik();
  Wpis Inne() const;
};

// Shown at the saved dialog place: 1 OK (the bars replaced and written),
// 3 "Anuluj".
int PokazZamianaZbr(Wyniki& w);

}  // namespace qd6::wyniki
