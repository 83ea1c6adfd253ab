#pragma once
// "Zarysowanie tarcz wg PN-EN 1992-1-1:2008" (TFormRysyTarczyEN): the crack
// data of an EN wall, the same assumptions as the EN shell dialog with the
// wall's exposure class and crack width shown beside them. OK writes the
// set's 840-byte record of .RYT (of .RYS for a shell designed as a wall);
// OK with no variant chosen deletes the task's crack data.
#include <string>

#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormRysyTarczyEN : public TFormRysyPowEN {
 public:
  ui::Label LabelEksp{this, "LabelEksp"}, LabelEksp2{this, "LabelEksp2"}, LabelRysa{this, "LabelRysa"},
      LabelRysa2{this, "LabelRysa2"};
  ui::Edit EditEksp{this, "EditEksp"}, EditRysa{this, "EditRysa"};
  ui::SpeedButton SpeedButtonOpis{this, "SpeedButtonOpis"};

  TFormRysyTarczyEN(Wyniki& w, const std::string& ekspozycja);
  void FormActivate() override;
  void ButtonOKClick() override;

 protected:
  PlikZadania PlikOdczytu() override;
  bool ZaznaczWarianty() const override { return false; }
};

// The wall's crack data at the saved dialog place (kept when it closes),
// `ekspozycja` the exposure class shown; the modal result.
int PokazRysyTarczyEN(Wyniki& w, const std::string& ekspozycja);
// The same opened by the crack command with the set's exposure class; on
// OK the crack variant becomes the shown one. True when it closed with OK.
bool DaneRysTarczyEN(Wyniki& w);
// The same for a shell designed as a wall: 50 pixels right of and below
// the saved place, which is not kept.
bool DaneRysTarczyENPowloki(Wyniki& w);
// The exposure class of the current set's wall, as the data dialogs name it.
std::string EkspozycjaTarczy(const Wyniki& w);

}  // namespace qd6::wyniki
