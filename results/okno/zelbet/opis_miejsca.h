#pragma once
// "Opis miejsca" (TFormOpisBelki): the description of a bar design place
// whose chain meets supports or crossing members; one line per such node
// with the distances before and after its axis over which no section is
// designed, edited, zeroed or all put in the support axes; the sketch of
// the place's section. OK stores the description and the place's length
// in the place record.
#include <cstddef>
#include <string>
#include <vector>

#include "common/rekordy_przekroju.h"
#include "results/miejsce_preta.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormOpisBelki : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelPrz{this, "LabelPrz"};
  ui::PaintBox PaintBoxPrz{this, "PaintBoxPrz"};
  ui::CheckBox CheckBoxPrz{this, "CheckBoxPrz"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::SpeedButton SpeedButtonObr{this, "SpeedButtonObr"};
  ui::ListBox ListBox{this, "ListBox"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label Label1{&GroupBox1, "Label1"};
  ui::Label LabelL{&GroupBox1, "LabelL"};
  ui::Edit EditL{&GroupBox1, "EditL"};
  ui::UpDown UpDownL{&GroupBox1, "UpDownL"};
  ui::Label LabelP{&GroupBox1, "LabelP"};
  ui::Edit EditP{&GroupBox1, "EditP"};
  ui::UpDown UpDownP{&GroupBox1, "UpDownP"};
  ui::Label LabelEnter{&GroupBox1, "LabelEnter"};
  ui::SpeedButton SpeedButtonZero{this, "SpeedButtonZero"};
  ui::CheckBox CheckBoxOs{this, "CheckBoxOs"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // The place being built, its section's description records; the
  // program's outline switch and scale (kept between calls).
  TFormOpisBelki(Wyniki& w, TMiejscePreta& miejsce, std::vector<TRekordPrzekrojuPlik> przekroj, bool& zarys, int& skala);

  void FormActivate();
  void ListBoxClick();
  // An arrow of a distance: 0.1 m up or down, not below 0.1 m; the arrow
  // before the axis sets the distance after it too.
  void Strzalka(bool przed, ui::UDBtnType b);
  // The two fields taken as the selected line's distances.
  void Zastosuj();
  void SpeedButtonZeroClick();
  void CheckBoxOsClick();
  void ButtonOKClick();

  // The line of chain node i (its running number n).
  std::string Linia(std::size_t n, std::size_t i) const;
  // The chain node of each line.
  std::vector<std::size_t> WezlyLinii;

 private:
  void PaintBoxPrzPaint();
  TMiejscePreta& m_;
  std::vector<TRekordPrzekrojuPlik> przekroj_;
  bool& zarys_;
  int& skala_;
 private:
  // The state of the results program the dialog reads and changes.
  Wyniki& w_;
};

}  // namespace qd6::wyniki
