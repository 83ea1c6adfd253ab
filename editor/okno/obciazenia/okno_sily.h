#pragma once
// "Obciążenia węzłowe": the six components of a nodal load (PX, PY, PZ in kN,
// MX, MY, MZ in kNm) of the point-force command, started from the point-force
// menu; the forces are then laid on the nodes the user picks on the sketch.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

class TFormSilyS : public ui::Form {
 public:
  ui::Label LabelPx{this, "LabelPx"}, LabelPy{this, "LabelPy"}, LabelPz{this, "LabelPz"};
  ui::Label LabelMx{this, "LabelMx"}, LabelMy{this, "LabelMy"}, LabelMz{this, "LabelMz"};
  ui::Edit EditPX{this, "EditPX"}, EditPY{this, "EditPY"}, EditPZ{this, "EditPZ"};
  ui::Edit EditMX{this, "EditMX"}, EditMY{this, "EditMY"}, EditMZ{this, "EditMZ"};
  // Each arrow adds or takes 1 (kN, kNm); values below 1e-6 in size read 0.
  ui::UpDown UpDownPX{this, "UpDownPX"}, UpDownPY{this, "UpDownPY"}, UpDownPZ{this, "UpDownPZ"};
  ui::UpDown UpDownMX{this, "UpDownMX"}, UpDownMY{this, "UpDownMY"}, UpDownMZ{this, "UpDownMZ"};
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"};
  // "Z": the forces, or the moments, back to 0.
  ui::SpeedButton SpeedButtonZs{this, "SpeedButtonZs"}, SpeedButtonZm{this, "SpeedButtonZm"};
  // " W przęśle, w odległości  " (plane frames and grillages, not while one
  // node's forces are edited): the force at a new node put into the picked
  // bar at the distance from its first node, measured along X, Y, Z or the
  // bar ("Moduł").
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonX{&GroupBox1, "RadioButtonX"}, RadioButtonY{&GroupBox1, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBox1, "RadioButtonZ"}, RadioButtonM{&GroupBox1, "RadioButtonM"};
  ui::Edit EditOdl{&GroupBox1, "EditOdl"};
  ui::UpDown UpDownOdl{&GroupBox1, "UpDownOdl"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  // "Prostopadle do" "do osi pręta" (plane frames and grillages, not while
  // one node's forces are edited): the force acts across the bar picked by a
  // segment; the X force is hidden and Z names the bar's z`.
  ui::CheckBox CheckBoxKat{this, "CheckBoxKat"};
  ui::Label Label3{this, "Label3"};
  // "Z opisem": the forces described on the sketch ("Opis sił").
  ui::CheckBox CheckBoxOpis{this, "CheckBoxOpis"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The fields start from the template; the components the model type has
  // not are hidden. `edycja`: the forces of one node, without the
  // perpendicular choice.
  // `skroty`: the main window's key table, which gets every key typed on
  // "Zadaj" but Backspace (the "?" of the dialog).
  TFormSilyS(Edytor& e, const std::array<float, 6>& wzor, bool prostopadle = false, bool edycja = false,
             std::function<void(ui::KeyChar&)> skroty = nullptr);
  // The six values read at "Zadaj", the perpendicular choice and the
  // distance in the span (0: at the picked nodes) with its axis (0 along the
  // bar, 1 X, 2 Y, 3 Z).
  std::array<float, 6> Wartosci{};
  bool Prostopadle = false;
  double Odleglosc = 0;
  int Kierunek = 0;

  // The distance and its axis the dialog starts from.
  void UstawOdleglosc(double odleglosc, int kierunek);
  // The dialog turned to one node's forced displacements: caption
  // "Przemieszczenia wstępne", "Liniowe" in mm and "Kątowe" in degrees, both
  // to 2 decimals, only the components `aktywne` holds; "Z opisem" (of
  // forces) hidden.
  void UstawPrzemieszczenia(const std::array<float, 6>& wartosci, const std::array<bool, 6>& aktywne);

 private:
  Edytor& e_;
  int typ_ = 0;
  // Forced displacements instead of forces (`UstawPrzemieszczenia`).
  bool przemieszczenia_ = false;
  // The components the model type offers (PY and the moments not in a
  // model worked as a wall only); the others are hidden and read as 0.
  std::array<bool, 6> aktywne_{};
  void ZbudujPolaSkladowych(const std::array<float, 6>& wzor, bool tylkoTarcza);
  void ZbudujPrzeslo(bool widoczne);
  void PodlaczPrzyciski();
  void ButtonOKClick();
  void UstawProstopadle();
  // "Zadaj" when the settings ask for the focus on OK (CLOSE, HotKey), else
  // the first force field of the model type.
  void UstawFokus();
  // The field of the first force the model type takes: PY in beams,
  // axisymmetric models and walls, PZ in the others.
  ui::Edit& PierwszePole();
};

// A force PZ of a plane frame turned across the bar from the first picked
// point to the second, (dx, dz) apart in XZ: PX = −PZ·dz/L, PZ = PZ·dx/L.
// The force is unchanged for other model types or coincident points.
std::array<float, 6> SilaProstopadla(const std::array<float, 6>& wzor, int typModelu, double dx, double dz);

// "Siła węzłowa..": the dialog, then node picks on the sketch; each pick
// lays the template on the picked nodes of the open case (one force a node,
// a second force at a node replaces the first) and saves the case. False
// when no case is open, the dialog was cancelled or all six values are 0.
bool ZadajSilySkupione(TFormDane& okno, Edytor& e);
// The picks of a force template `wzor` (not all 0) on the open case: at the
// distance or across the bar when the last dialog asked for it, else on the
// nodes picked by a window.
bool RozpocznijSilySkupione(TFormDane& okno, Edytor& e, const std::array<float, 6>& wzor);

// The "Siły[kN]" choice list: one entry per distinct (PX, PY, PZ) of the
// records, in order of first appearance: "k." and, for each non-zero
// component, its axis letter, the value and ",".
std::vector<std::string> WpisyListySil(const Edytor& e, const std::vector<TSilaSkupiona>& sily);
// The force of an entry of that list (the moments 0).
std::array<float, 6> SilaZWpisuListy(const Edytor& e, const std::string& wpis);
// A double click on an entry: its force laid on the nodes picked next, as
// "Siła węzłowa.." lays the dialog's.
bool ZadajSileZListy(TFormDane& okno, Edytor& e, const std::string& wpis);

}  // namespace qd6::edytor
