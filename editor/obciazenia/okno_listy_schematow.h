#pragma once
// "Lista schematów": the load cases of the task, one line each ("n.name"),
// any of which the user ticks; OK gives their numbers. Shift and a click
// tick a range up to the nearest ticked line, Ctrl ticks or unticks all,
// "Zamień" inverts the ticks.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormListaSchematow : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::SpeedButton SpeedButtonZamien{this, "SpeedButtonZamien"};
  ui::Bevel Bevel{this, "Bevel"};
  ui::Panel Panel{this, "Panel"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel, "ButtonOK"};

  // The numbers of the ticked cases in ascending order, filled by OK.
  std::vector<std::int32_t> WybraneSchematy;
  // Shift is held in the list: the next ticked line makes a range.
  bool ZakresWyboru = false;

  // The task's cases (the header's count of .WAR records); with more than
  // five the list grows to show them all, but no higher than the sketch's
  // height less 100 pixels (`wysokoscSzkicu`), and then scrolls.
  TFormListaSchematow(Edytor& e, int wysokoscSzkicu);
  virtual ~TFormListaSchematow() = default;

  // A user's click that changed the tick of line i (from 0).
  void KliknietoWiersz(int i);

 protected:
  // A list of the lines given, the form named `nazwa` and captioned
  // `podpis`, laid out and ticked as above.
  TFormListaSchematow(const std::vector<std::string>& linie, int wysokoscSzkicu, const char* nazwa,
                      const std::string& podpis);
  // After every change of the ticks.
  virtual void PoZmianie() {}
  // Ticks set by the derived dialog itself taken as the state the next
  // click is compared with.
  void ZapamietajStan();
  // The size of the list by its lines: as wide as the widest line plus
  // `dodatek`; `najmniej` lines of `wiersz` pixels plus `zapas`, more lines
  // making it as high as all of them, within the sketch's height less 100.
  // True where it had to be cut to the sketch.
  bool WymiarListy(int najmniej, int wiersz, int zapas, int dodatek, int wysokoscSzkicu, ui::TSize& lista) const;
  // The dialog laid out from its description: the list at its size,
  // `obok` between it and the button panel, `wPanelu` between "Anuluj"
  // and OK.
  void OpiszListe(ui::TSize lista, const std::vector<ui::Item>& obok, const std::vector<ui::Item>& wPanelu);

 private:
  std::vector<char> stan_;  // the ticks as the last click left them
  void Uloz(const std::vector<std::string>& linie, int wysokoscSzkicu);
};

}  // namespace qd6::edytor
