#pragma once
// The "Cięgna" and "Wsporniki" submenus of the bars menu: bars made cables
// of the cable dialog "Cięgna" or ordinary again, cables read out on the
// sketch, and bars marked as taking shear deformation ("Zadaj", "Usuń"),
// with the cables and the shear bars drawn over the sketch while their
// "Pokaż" items are ticked. The bar data are in editor/edycja/ciegna.*.
#include <cstdint>
#include <functional>

#include "editor/edycja/ciegna.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

// "Cięgna": a cable failing at the Euler force, at a given compression
// force, or in tension at a breaking force. The caller reads the buttons
// and fields after "OK" (Dane).
class TFormCiegna : public ui::Form {
 public:
  ui::GroupBox GroupBoxSciskanie{this, "GroupBoxSciskanie"};
  ui::RadioButton RadioButtonEuler{&GroupBoxSciskanie, "RadioButtonEuler"};
  ui::RadioButton RadioButtonGraniczna{&GroupBoxSciskanie, "RadioButtonGraniczna"};
  ui::Edit EditGraniczna{&GroupBoxSciskanie, "EditGraniczna"};
  ui::UpDown UpDownGraniczna{&GroupBoxSciskanie, "UpDownGraniczna"};
  ui::GroupBox GroupBoxRozciaganie{this, "GroupBoxRozciaganie"};
  ui::RadioButton RadioButtonZrywajaca{&GroupBoxRozciaganie, "RadioButtonZrywajaca"};
  ui::Edit EditZrywajaca{&GroupBoxRozciaganie, "EditZrywajaca"};
  ui::UpDown UpDownZrywajaca{&GroupBoxRozciaganie, "UpDownZrywajaca"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `dane` presets the buttons and fields; `klawisz` forwards a key
  // pressed on "OK" to the main window.
  TFormCiegna(Edytor& e, const TDaneCiegna& dane, std::function<void(ui::KeyChar&)> klawisz);
  // What the dialog says now.
  TDaneCiegna Dane() const;

 private:
  void PokazPola();
  Edytor& e_;
};

class CiegnaOkna {
 public:
  CiegnaOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);

  ui::MenuItem Ciegna;
  ui::MenuItem ZadajCiegna;
  ui::MenuItem UsunCiegna;
  ui::MenuItem OdczytCieg;
  ui::MenuItem PokazCieg;
  ui::MenuItem PokazOdcCieg;
  ui::MenuItem Wsporniki;
  ui::MenuItem ZadajBT;
  ui::MenuItem UsunBT;
  ui::MenuItem PokazBT;

  // The items the model, its bars and the full option range (pelny) allow.
  void UstawWidocznosc(const Edytor& e, bool pelny);

 private:
  void RozpocznijZadawanie();
  // "Usuń cięgna" (usun) or "Odczyt danych": a pick of cables alone.
  void RozpocznijUsuwanieOdczyt(bool usun);
  void RozpocznijScinanie(bool zadaj);
  // Bars and the general record written with an undo step, the sketch
  // drawn again.
  void ZapiszPoZmianie();
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
  TDaneCiegna dane_;
};

}  // namespace qd6::edytor
