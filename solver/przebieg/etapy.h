#pragma once
// The element, load and result routines that the run sequence calls, as one
// table. The run calls them in its fixed order; the table says which of them
// this build of the solver has. A routine returns false after a stopping
// error of its own (its message shown, the temp files deleted): the run then
// ends. A routine the table leaves empty is one whose element kind or load
// kind this build cannot compute: the run refuses a task that needs it
// before anything is written.
#include <functional>

#include "common/rekordy_obciazen.h"
#include "solver/plik_roboczy.h"
#include "solver/prety/dane_pretow.h"
#include "solver/solver.h"

namespace qd6::kalder {

struct EtapyPrzebiegu {
  using Etap = std::function<bool(Solver&)>;
  using Obciazenie = std::function<bool(Solver&, ObciazeniaSchematu&, int schemat)>;

  // Element stage, in this order.
  Etap MacierzeKratownicy;         // model types 1, 2
  Etap MacierzeRamy;               // model types 3 to 6 and 10
  Etap MacierzeTarczy;             // model types 7, 8
  Etap MacierzePlyty;              // model type 9
  Etap MacierzePowloki;            // model type 10
  Etap MacierzePodpor;             // .POD supports and .PTX
  Etap MacierzeElementowPodloza;   // subsoil elements (.EGR)
  Etap MacierzPodloza;             // node springs of .WGR

  // Before the load cases: fresh result blocks and support lists.
  Etap PrzygotujPodpory;

  // Load routines of one load case, in the order of the run.
  std::function<bool(Solver&, ObciazeniaSchematu&, bool dodajMasy, bool jednostkiMas, double gx, double gy,
                     double gz, int schemat)>
      WektorCiezaruWlasnego;
  Obciazenie WektorObciazenRuchomych;       // .WAR byte 128
  Obciazenie WektorSilSkupionych;           // byte 129 or 213
  Obciazenie WektorSilPolowych;             // byte 210
  Obciazenie WektorObciazenLiniowych;       // byte 130 or 131
  Obciazenie WektorObciazenHydro;           // byte 132
  Obciazenie WektorObciazenTEN;             // byte 133 or 211
  Obciazenie WektorObciazenTEB;             // byte 134 or 135
  Obciazenie WektorObciazenSkurczu;         // byte 136 or 137
  Obciazenie WektorObciazenMON;             // byte 138
  Obciazenie WektorPrzemieszczenWymuszonych;  // byte 139 above 0
  std::function<bool(Solver&, ObciazeniaSchematu&, int schemat, const TSchematObciazen&)> WektorObciazenMasami;
  // Appends the nodal loads of the case to "SilWez.$$$" (and "SilWe0.$$$",
  // when given) and counts them in the load state.
  std::function<bool(Solver&, ObciazeniaSchematu&, int schemat, PlikRoboczy& silWez, PlikRoboczy* silWe0)>
      ZapiszSilyWezlow;

  // After the last load case: the load sums of every case (.SUM).
  std::function<bool(Solver&, const ObciazeniaSchematu&, int liczbaSchematow)> ZapiszSumySchematow;

  // After a pass is solved: the node displacements (.PRS) of the `liczba`
  // cases of the pass starting at s.BiezacySchemat, then their element,
  // support and subsoil results (`kod` is the decomposition's code, 0 or -1).
  std::function<bool(Solver&, int liczba)> ZapiszPrzemieszczenia;
  std::function<bool(Solver&, int kod, int liczba)> WynikiSchematu;

  // After a natural-frequency run: the mode shapes (one vector by equation
  // per mode) as node records of ".PRD".
  std::function<bool(Solver&, const std::vector<std::vector<long double>>&)> ZapiszPostacieDrgan;
};

// The routines of the element libraries linked into this build.
const EtapyPrzebiegu& EtapyDomyslne();

}  // namespace qd6::kalder
