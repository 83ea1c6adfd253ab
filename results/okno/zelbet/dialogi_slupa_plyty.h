#pragma once
// The two small dialogs of the column data dialog "Słup w płycie":
// "Przekrój słupa" (TFormPrzekroj), the shape and sides of the column's
// section on the current place record, and "Obciążenie słupa"
// (TFormSilyNaSlup), the read-only list of the column's six load sets.
#include "common/miejsca_zbrojenia.h"
#include "results/slup_plyty.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPrzekroj : public ui::Form {
 public:
  ui::CheckBox CheckBoxOkr{this, "CheckBoxOkr"};
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // `r` the current place; OK changes its section, "Anuluj" leaves it.
  TFormPrzekroj(const Wyniki& w, TZbrojenieBelki& r);
  void FormActivate();
  void ButtonOKClick();

 private:
  void OkrClick();
  double Wartosc(const ui::Edit& e) const;
  void Pokaz(ui::Edit& e, double v);
  const Wyniki& w_;
  TZbrojenieBelki& r_;
  bool zmiana_ = false, aktywacja_ = false;
};

class TFormSilyNaSlup : public ui::Form {
 public:
  ui::HeaderControl HeaderControl1{this, "HeaderControl1"};
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormSilyNaSlup(const Wyniki& w, const SilySlupa& s);
  void FormActivate();

 private:
  const Wyniki& w_;
  SilySlupa s_;
};

}  // namespace qd6::wyniki
