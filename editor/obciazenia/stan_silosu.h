#pragma once
// What the circular-silo command keeps while the editor runs: the choices
// of the silo dialog's last OK and what the pressure painter found at the
// transition between the silo's wall and its hopper.
namespace qd6::edytor {

struct StanSilosu {
  bool Oproznianie = false;     // discharge chosen at the dialog's last OK
  bool DnoPlaskie = false;      // "Z płaskim dnem" chosen at the last OK
  bool LiczDnoPlaskie = false;  // the flat bottom is loaded by the wall run; "Zakończ" clears it
  double WspolczynnikCb = 1;    // the bottom multiplier of the last discharge OK
  // The vertical pressure pvft (kPa) at the foot of the drawn wall and the
  // characteristic depth z0 (m) of its type, left by the pressure painter;
  // 0 when no silo wall was drawn in the current case.
  double PionowePrzejscie = 0;
  double GlebokoscZ0 = 0;
};

}  // namespace qd6::edytor
