// The last bars of the new-bar chain taken back and the minimum element
// length of the task.
#include "editor/edycja/ustawienia_wyboru.h"

#include <algorithm>
#include <cstdlib>

#include "editor/edycja/edycja.h"
#include "editor/model.h"

namespace qd6::edytor {

int UsunOstatniePrety(Edytor& e, int tryb, int najwyzej) {
  e.Edycja.PunktyWyboru.clear();
  const int ile = tryb == 1 ? 1 : tryb == 2 ? std::max(e.Edycja.LiczbaCzesci, 1) : 0;
  const int n = std::min({ile, najwyzej, std::max(e.LiczbaPretow(), 0)});
  if (n <= 0) return 0;
  const std::size_t zostaje = static_cast<std::size_t>(e.LiczbaPretow() - n);
  for (std::size_t b = e.ElementyPretowe.size(); b-- > zostaje;) {
    const TPret usuniety = e.ElementyPretowe[b];
    e.ElementyPretowe.pop_back();
    for (std::int32_t w : {std::abs(usuniety.Wezel1), std::abs(usuniety.Wezel2)}) {
      if (w < 1 || static_cast<std::size_t>(w) > e.UzyteWezly.size()) continue;
      const bool uzyty = std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(), [&](const TPret& p) {
        return std::abs(p.Wezel1) == w || std::abs(p.Wezel2) == w;
      });
      if (uzyty) continue;
      // The node no bar uses any longer stays in the file, unused (no new
      // node is merged into it), and leaves the sketch: neither its mark
      // nor the overall dimensions show it.
      const std::size_t i = static_cast<std::size_t>(w - 1);
      e.UzyteWezly[i] = 0;
      if (i < e.WidoczneWezly.size()) e.WidoczneWezly[i] = 0;
      if (i < e.Rysunek.ZnacznikiWezlow.size()) e.Rysunek.ZnacznikiWezlow[i] = 0;
    }
  }
  e.Naglowek().LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
  if (e.WidocznePrety.size() > e.ElementyPretowe.size()) e.WidocznePrety.resize(e.ElementyPretowe.size());
  if (e.DoWyboruPrety.size() > e.ElementyPretowe.size()) e.DoWyboruPrety.resize(e.ElementyPretowe.size());
  ZapiszGeometrieIKrok(e);
  return n;
}

void UstawDlugoscMinimalna(Edytor& e, double dlugosc) {
  TNaglowekZadania& h = e.Naglowek();
  h.DlugoscMinimalna = static_cast<float>(dlugosc);
  if (h.Odchylka > h.DlugoscMinimalna) h.Odchylka = h.DlugoscMinimalna;
  ZapiszNaglowekZadania(e);
}

}  // namespace qd6::edytor
