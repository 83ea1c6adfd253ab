#pragma once
// The hand-off of picked bars of a solved bar model to the RC member
// calculator: the chain's section and concrete, its supports with their
// widths, and at every place along it (the bar ends and the intermediate
// result points) the design envelope or the forces of one variant, the
// simultaneous combinations for eccentric compression, the characteristic
// forces and deflections of the long-term and the total variant. The two
// hand-off files are written into the task folder and the calculator runs
// on them. What the results window adds (the pick, the highlighted chain,
// the dialog of support widths) is the caller's.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/design/kalkulator/przekazanie.h"
#include "results/wyniki.h"

namespace qd6::zelbet {

// A node of the chain, in chain order (the number of bars plus one).
struct TPodporaBelki {
  std::int32_t Wezel = 0;            // position in WspolrzedneWezlow
  bool Podpora = false;
  bool UwzglednijSzerokosc = false;  // ticked in the support-width dialog
  double OdlegloscPrzed = 0, OdlegloscZa = 0;  // support edges from the axis, m
};

struct TBelkaDoKalkulatora {
  // The picked bars in chain order (1-based numbers into ElementyPretowe).
  std::vector<std::int32_t> Prety;
  // The node where the chain starts; 0: the first bar's first node.
  std::int32_t WezelPoczatkowy = 0;
  // The variant of the design forces (0: the envelope) and the variants of
  // the long-term and the total characteristic loads (0: none).
  std::int32_t WariantNosnosci = 0, WariantDlugotrwaly = 0, WariantCalkowity = 0;
  std::string Opis;  // title of the element
  // The support-width dialog: shown the supports found (all ticked) and the
  // title, it may change both; false cancels the hand-off. Without it the
  // supports go as found.
  std::function<bool(std::vector<TPodporaBelki>&, std::string& opis)> PotwierdzPodpory;
};

// Builds the two hand-off records from the results state `w` (the program's
// state). False, with the system's message shown, when the member cannot be
// handed over; nothing is written then.
bool PrzygotujPrzekazanie(wyniki::Wyniki& w, const TBelkaDoKalkulatora& b, TDaneBelki& belka,
                          std::vector<TDaneMiejsca>& miejsca);

// The whole hand-off: the records built, "DaneMiejsca" and "DaneBelki"
// written into the task folder, the calculator run on them. False when
// nothing was handed over.
bool PrzekazBelkeDoKalkulatora(wyniki::Wyniki& w, const TBelkaDoKalkulatora& b);

}  // namespace qd6::zelbet
