#pragma once
// The print description dialog TFormNumerStr ("Opis wydruku") shown before
// a list is printed: the description printed under the page header, the
// number of the next page, the lines a page holds and the lines already
// waiting on the open page, which "Drukuj z bufora" prints at once; "Ustaw
// stronę" opens the page settings; "Rysunek" prints the picture with the
// list ("Tylko model": the model alone) and takes the caption font.
#include "results/listy/lista.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

class TFormNumerStr : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelNumer{this, "LabelNumer"};
  ui::Edit EditNumer{this, "EditNumer"};
  ui::UpDown UpDownNumer{this, "UpDownNumer"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Label LabelNaStronie{this, "LabelNaStronie"};
  ui::Label LabelWBuforze{this, "LabelWBuforze"};
  ui::Label Label2{this, "Label2"};
  ui::CheckBox CheckBoxRys{this, "CheckBoxRys"};
  ui::CheckBox CheckBoxWyniki{this, "CheckBoxWyniki"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label Label1{&GroupBox1, "Label1"};
  ui::ComboBox ComboBoxFont{&GroupBox1, "ComboBoxFont"};
  ui::SpeedButton SpeedButtonUstaw{this, "SpeedButtonUstaw"};
  ui::SpeedButton SpeedButtonBufor{this, "SpeedButtonBufor"};
  ui::SpeedButton SpeedButtonKonfig{this, "SpeedButtonKonfig"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `lista` is the list about to be printed (its lines for the split
  // warning), `dwie` whether its minimum box is shown.
  TFormNumerStr(Wyniki& w, const TLista& lista);
  void FormActivate();
  void SpeedButtonBuforClick();
  // "Ustaw stronę": the page settings; after "OK" the task header is
  // written and the dialog shows the new settings.
  void SpeedButtonUstawClick();
  // "Rysunek": its choice kept, "Tylko model" and the caption font offered
  // with it.
  void CheckBoxRysClick();

 private:
  // The page number controls, the lines of a page and the waiting page by
  // the task header; `poUstawieniu` after the page settings, which show the
  // pages printed also before the first.
  void PokazStrone(bool poUstawieniu);
  Wyniki& w_;
  const TLista& lista_;
};

// The dialog before a list print: false when the list is not to be
// printed (cancelled, or the waiting page was printed from the dialog);
// on "OK" the description and the page number are taken over.
bool OpisWydrukuListy(Wyniki& w, const TLista& l);

}  // namespace qd6::wyniki
