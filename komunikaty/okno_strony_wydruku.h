#pragma once
// The page settings of text prints "Ustawienia strony wydruku" (TFormStrona):
// the top and left margins in millimetres, the lines a page holds, page
// numbers, a new page for each print, the page header, and the size of the
// picture printed with a table. The settings live in the task header; the
// dialog edits them and its opener writes the header after "OK".
#include "common/naglowek_zadania.h"
#include "common/podpis_rysunku.h"
#include "common/stan_komunikatow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

// The most lines a page holds under a top margin of `gorny` mm: the page
// height less the margin, the printer's bottom strip and 5 mm, at 4 mm a
// line, rounded (the results program) or its whole part (the editor).
int NajwiecejLiniiNaStronie(const UstawieniaDrukarki& d, int gorny, bool zaokraglij = true);

// Whose dialog it is: the editor's counts whole lines and shows the
// picture sizes as plain numbers.
enum class ProgramStrony { Wyniki, Edytor };

// The fields of the print description dialogs: Enter in the description
// or in the page number goes to `ok`, the number takes digits only, and its
// arrows step it by one, never below 1.
void PodlaczPolaNumeruStrony(ui::Edit& opis, ui::Edit& numer, ui::UpDown& strzalki, ui::Button& ok);

class TFormStrona : public ui::Form {
 public:
  ui::GroupBox GroupBoxMarginesy{this, "GroupBox1"};
  ui::Label LabelGorny{&GroupBoxMarginesy, "LabelGorny"};
  ui::Edit EditGorny{&GroupBoxMarginesy, "EditGorny"};
  ui::UpDown UpDownGora{&GroupBoxMarginesy, "UpDownGora"};
  ui::Label LabelLewy{&GroupBoxMarginesy, "LabelLewy"};
  ui::Edit EditLewy{&GroupBoxMarginesy, "EditLewy"};
  ui::UpDown UpDownLewy{&GroupBoxMarginesy, "UpDownLewy"};
  ui::GroupBox GroupBoxStrona{this, "GroupBox2"};
  ui::Label LabelLinii{&GroupBoxStrona, "LabelLinii"};
  ui::Edit EditLinii{&GroupBoxStrona, "EditLinii"};
  ui::UpDown UpDownLinii{&GroupBoxStrona, "UpDownLinii"};
  ui::CheckBox CheckBoxNumer{&GroupBoxStrona, "CheckBoxNumer"};
  ui::CheckBox CheckBoxOdNowa{&GroupBoxStrona, "CheckBoxOdNowa"};
  ui::CheckBox CheckBoxGlowa{&GroupBoxStrona, "CheckBoxGlowa"};
  ui::Label LabelWys{this, "LabelWys"};
  ui::Label LabelRys{this, "LabelRys"};
  ui::Edit EditWys{this, "EditWys"};
  ui::UpDown UpDownWys{this, "UpDownWys"};
  ui::Label LabelSzer{this, "LabelSzer"};
  ui::Label LabelRys2{this, "LabelRys2"};
  ui::Edit EditSzer{this, "EditSzer"};
  ui::UpDown UpDownSzer{this, "UpDownSzer"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The settings of `h` with the printer's strips `d`; "OK" stores them in
  // `h`, "Anuluj" stores nothing.
  TFormStrona(TNaglowekZadania& h, const UstawieniaDrukarki& d, StanSuflera& sufler,
              ProgramStrony program = ProgramStrony::Wyniki);
  void FormActivate();
  void ButtonOKClick();

 private:
  // The Lmax of the top margin typed now.
  int Najwiecej() const;
  TNaglowekZadania& h_;
  const UstawieniaDrukarki& d_;
  StanSuflera& sufler_;
  ProgramStrony program_;
};

}  // namespace qd6
