// The steel-shell layer: the utilisation of the designed plane elements as
// a colour map of node means, as isolines or as one number an element; the
// mesh over it with "Dodać siatkę"; the capacity read-outs of picked
// elements.
#include <algorithm>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// Each read-out of a shown element: its utilisation in a yellow label at
// its centre.
void RysujWartosciStaliPowlok(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const auto& u = w.Plaskie.WartosciElementowMapy;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    const std::int32_t e = m.Element;
    if (m.Rodzaj != kOdczytStaliPowlok || !ElementPlaskiWidoczny(w, e)) continue;
    if (e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size()) || static_cast<std::size_t>(e) >= u.size()) continue;
    r.LinieEtykiety.clear();
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, 2, u[static_cast<std::size_t>(e)]));
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], m, ui::clYellow);
  }
}

void RysujWarstweStalPowlok(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace

void RysujStalPowlok(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  RysujWarstweStalPowlok(w, c, szerokosc, wysokosc);
  if (w.Stal.PokazOdczytyStalPow && !w.Warstwa.ModelUgiety) RysujWartosciStaliPowlok(w, c, szerokosc, wysokosc);
}

namespace {

void RysujWarstweStalPowlok(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanStali& s = w.Stal;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const int NP = static_cast<int>(w.WspolrzedneWezlow.size());
  const auto& u = s.WykorzystanieStalPow;
  p.ElementyNaMapie.assign(static_cast<std::size_t>(E) + 1, 0);
  p.WartosciElementowMapy.assign(static_cast<std::size_t>(E) + 1, 0);
  for (int e = 1; e <= E && e <= static_cast<int>(u.size()); ++e) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    p.ElementyNaMapie[static_cast<std::size_t>(e)] = 1;
    p.WartosciElementowMapy[static_cast<std::size_t>(e)] = u[static_cast<std::size_t>(e - 1)];
  }
  p.JednostkaMapy.clear();
  p.LegendaMapy = s.PrezentacjaStalPow == 0;
  if (s.PrezentacjaStalPow == 1) {
    // One number an element: the element values as they are.
    p.WartosciMapy = p.WartosciElementowMapy;
    RysujModel(w, c, szerokosc, wysokosc);
    RysujLiczbyWartosci(w, c, szerokosc, wysokosc);
    return;
  }
  // Each node the mean of the elements that use it.
  p.WartosciMapy.assign(static_cast<std::size_t>(NP) + 1, 0);
  std::vector<int> ile(static_cast<std::size_t>(NP) + 1, 0);
  for (int e = 1; e <= E; ++e) {
    if (!p.ElementyNaMapie[static_cast<std::size_t>(e)]) continue;
    for (std::int32_t k : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
      if (k <= 0 || k > NP) continue;
      p.WartosciMapy[static_cast<std::size_t>(k)] += p.WartosciElementowMapy[static_cast<std::size_t>(e)];
      ++ile[static_cast<std::size_t>(k)];
    }
  }
  for (int k = 1; k <= NP; ++k)
    if (ile[static_cast<std::size_t>(k)] > 1) p.WartosciMapy[static_cast<std::size_t>(k)] /= ile[static_cast<std::size_t>(k)];
  if (s.PrezentacjaStalPow == 2) {
    RysujModel(w, c, szerokosc, wysokosc);
    RysujWarstwice(w, c, szerokosc, wysokosc);
  } else {
    RysujMapeBarwna(w, c, szerokosc, wysokosc);
  }
  if (s.SiatkaStalPow) RysujModel(w, c, szerokosc, wysokosc);
}

}  // namespace

}  // namespace qd6::wyniki
