#pragma once
// "Usuń obciążenia..": the load cases to delete chosen in "Usuwanie
// obciążeń" (single cases, all of them, or every case of one attribute or
// every unit-load case), then removed with their loads and the later cases
// renumbered.
#include <cstdint>
#include <vector>

#include "editor/edytor.h"
#include "editor/obciazenia/okno_listy_schematow.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;

class TFormUsunObc : public TFormListaSchematow {
 public:
  ui::CheckBox CheckBoxAll{this, "CheckBoxAll"};
  ui::CheckBox CheckBoxWyl{this, "CheckBoxWyl"};
  ui::CheckBox CheckBoxSt{this, "CheckBoxSt"};
  ui::CheckBox CheckBoxZm{this, "CheckBoxZm"};
  ui::CheckBox CheckBoxWar{this, "CheckBoxWar"};
  ui::CheckBox CheckBoxZal{this, "CheckBoxZal"};
  ui::CheckBox CheckBoxJedn{this, "CheckBoxJedn"};
  ui::SpeedButton SpeedButtonZmiana{this, "SpeedButtonZmiana"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};

  // The task's cases, `proponowane` (1-based) checked; with proposed cases
  // OK asks nothing. `wysokoscSzkicu` bounds the list's height.
  TFormUsunObc(Edytor& e, const std::vector<std::int32_t>& proponowane, int wysokoscSzkicu);
  // The list was cut to the sketch: the dialog stands 50 from the top.
  bool OdGory = false;

 protected:
  void PoZmianie() override;

 private:
  Edytor& e_;
  std::vector<std::uint8_t> atrybuty_;  // per case: the attribute byte
  std::vector<char> jednostkowe_;       // per case: a unit-load case
  bool proponowane_ = false;
  bool bezOdznaczania_ = false;  // "Z" keeps the boxes as they are
  void ZaznaczAtrybut(ui::CheckBox& b, int atrybut);
};

// The command: asks about the added variants, erases the derived result
// files, opens the dialog at the window's dialog position and deletes what it
// chose. `proponowane`: the cases offered checked (the empty cases found by
// the check before a calculation), or none.
void UsunSchematy(TFormDane& okno, Edytor& e, const std::vector<std::int32_t>& proponowane = {});

}  // namespace qd6::edytor
