#pragma once
// What the support commands keep between their dialog and their picks: the
// options the kind dialogs leave for the placing and the nodes that got an
// elastic support in the running pick.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct StanPodpor {
  // "Dodaj do istniejącej podpory": a rigid support joins its components to
  // the one already at a node instead of replacing it.
  bool DodajDoPodpory = false;
  // The description the last kind dialog returned.
  std::string OpisPodpory;
  // The turn of a column's cross-section left by the column dialog, degrees.
  double KatObrotuSlupa = 0;
  // The wall dialog's "Odbierz yy` w miejscu nierówno podzielonym", and how
  // a wall line is picked: by a segment, a polyline or an arc.
  bool OdbierzYYSciany = false;
  bool SposobWyboruSciany[3] = {true, false, false};
  // Nodes that got an elastic support while the current pick runs.
  std::vector<std::int32_t> NoweWezlyPodatne;
  // The subsoil description last defined since the editor started: the
  // subsoil dialogs open with its values.
  TPodloze BiezacePodloze{};
};

}  // namespace qd6::edytor
