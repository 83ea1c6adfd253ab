#pragma once
// "Ekwiwalentne podłoże Winklera" (TFormEkwiwalent) of the subgrade layer:
// the number of intervals of the equivalent Winkler modulus (1 to 20) and
// the pressure cap [kPa]; "Pokaż" shows the moduli behind the dialog,
// "Odpór" the pressures again, and "Zapisz do pliku tekstowego" writes the
// moduli of the elements that got one to a text file.
#include <functional>
#include <string>

#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormEkwiwalent : public ui::Form {
 public:
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Edit EditLiczba{this, "EditLiczba"};
  ui::UpDown UpDownLiczba{this, "UpDownLiczba"};
  ui::Label LabelPominac{this, "LabelPominac"};
  ui::Label LabelWieksze{this, "LabelWieksze"};
  ui::Edit EditMax{this, "EditMax"};
  ui::UpDown UpDownMax{this, "UpDownMax"};
  ui::SpeedButton SpeedButtonPokaz{this, "SpeedButtonPokaz"};
  ui::SpeedButton SpeedButtonOdpor{this, "SpeedButtonOdpor"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButtonPlik{this, "SpeedButtonPlik"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};

  TFormEkwiwalent(Wyniki& w, int przedzialy, double granica);
  void FormActivate();
  // The values of the fields, each held within its bounds.
  int Przedzialy() const;
  double Granica() const;
  // Set by the caller: show the moduli with the fields' values, or the
  // pressures again, in the window behind.
  std::function<void()> Pokaz, Odpor;
  // The file command closed the dialog (with the pressures shown again).
  bool PlikZapisany = false;

 private:
  void SpeedButtonPlikClick();
  Wyniki& w_;
};

}  // namespace qd6::wyniki
