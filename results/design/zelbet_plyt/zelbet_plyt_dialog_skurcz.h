#pragma once
// "Ugięcia od skurczu": the data of the derived task of the shrinkage
// deflections of a plate: the variant whose moments and bars it starts
// from, the air humidity, the ages of the concrete at the end of curing and
// at the moment considered, the description and the path of the new task.
// OK fills the task's settings record (.USK).
#include <functional>
#include <string>

#include "common/rekordy_wynikow.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormUgSkurcz : public ui::Form {
 public:
  ui::Label LabelWar{this, "LabelWar"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::GroupBox GroupBoxRH{this, "GroupBoxRH"};
  ui::RadioButton RadioButtonWew{&GroupBoxRH, "RadioButtonWew"};
  ui::RadioButton RadioButtonZew{&GroupBoxRH, "RadioButtonZew"};
  ui::Label LabelRH{this, "LabelRH"};
  ui::Edit EditRH{this, "EditRH"};
  ui::UpDown UpDownRH{this, "UpDownRH"};
  ui::Label LabelTs{this, "LabelTs"};
  ui::Edit EditTs{this, "EditTs"};
  ui::UpDown UpDownTs{this, "UpDownTs"};
  ui::Label LabelT{this, "LabelT"};
  ui::Edit EditT{this, "EditT"};
  ui::UpDown UpDownT{this, "UpDownT"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelZadanie{this, "LabelZadanie"};
  ui::Edit EditZadanie{this, "EditZadanie"};
  ui::SpeedButton SpeedButtonPrzeglad{this, "SpeedButtonPrzeglad"};
  ui::SpeedButton SpeedButtonDomyslne{this, "SpeedButtonDomyslne"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::OpenPictureDialog OpenDialogZadanie{this, "OpenDialogZadanie"};

  // `sciezkaZadania`: the current task's path without extension;
  // `listaSkladowych`: the components of the shown added variant.
  TFormUgSkurcz(Wyniki& w, std::string sciezkaZadania, std::function<void()> listaSkladowych);

  // What OK leaves (modal result 1).
  TUstawieniaSkurczu DaneUgiecSkurczu{};

  void ButtonOKClick();

 private:
  Wyniki& w_;
  std::string sciezka_;
  std::function<void()> listaSkladowych_;
  void Zbuduj();
  void Podlacz();
  void Wypelnij();
  // The start values: the first variant marked for serviceability, inside
  // humidity, 5 and 25500 days, the description and "<task>_Sk".
  void Domyslne();
  // The settings of the shrinkage task this dialog proposes, when its .USK
  // is there: offered again, with "Przywróć domyślne".
  void WczytajZapisane();
  // A whole-number box: the key filter with the Enter note, Enter clamps
  // the number and writes it with its unit.
  void PoleLiczby(ui::Edit& e, const std::function<void()>& poEnter);
  int Liczba(const ui::Edit& e) const;
  void UstawLiczbe(ui::Edit& e, int v, const char* jednostka);
};

}  // namespace qd6::wyniki
