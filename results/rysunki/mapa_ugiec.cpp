// The colour map and the isolines of one displacement component of the
// deflection layer: the component of every node (translations in mm,
// rotations in degrees) and the mean of each plane element's corners go to
// the map painters of the surface layers.
#include <cmath>
#include <cstdlib>

#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

void RysujMapeUgiec(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  // Only plane elements are coloured; a model of bars keeps its picture.
  if (w.ElementyPlaskie.empty()) {
    RysujModel(w, c, szerokosc, wysokosc);
    return;
  }
  std::uint8_t& pozycja = w.WarstwyPretow.Pokaz.SkladowaUgiec;
  // A plate bends: its map shows Z or a rotation about X or Y.
  if (w.TypModelu() == TypModeluZadania::Plyta && pozycja != 6 && pozycja != 7 && pozycja != 8) pozycja = 6;
  const int k = pozycja == 5 ? 2 : pozycja == 6 ? 3 : pozycja == 7 ? 4 : pozycja == 8 ? 5 : pozycja == 9 ? 6 : 1;
  // A map shows one extreme of the envelope.
  const bool obwiednia = w.BiezacyWariant <= 0;
  if (obwiednia && w.Menu.RazemObw && !w.Rysunek.TrybWykresu) {
    w.Menu.RazemObw = false;
    w.Menu.MaxObw = true;
    w.Menu.MinObw = false;
  }
  const std::size_t NP = w.WspolrzedneWezlow.size();
  const auto& U = w.PrzemieszczeniaPunktow;
  const std::size_t od = obwiednia && w.Menu.MinObw && U.size() >= 2 * NP ? NP : 0;
  p.WartosciMapy.assign(NP + 1, 0.0);
  for (std::size_t i = 1; i <= NP && od + i - 1 < U.size(); ++i) p.WartosciMapy[i] = U[od + i - 1][k - 1];
  const std::size_t E = w.ElementyPlaskie.size();
  p.WartosciElementowMapy.assign(E + 1, 0.0);
  for (std::size_t e = 1; e <= E; ++e) {
    const TElementPlaski& el = w.ElementyPlaskie[e - 1];
    double suma = 0;
    int ile = 0;
    for (int i = 0; i < 5; ++i) {
      const std::int32_t n = i == 0 ? std::abs(el.Wezly[0]) : el.Wezly[i];
      if (n <= 0 || static_cast<std::size_t>(n) > NP) continue;
      suma += p.WartosciMapy[n];
      ++ile;
    }
    p.WartosciElementowMapy[e] = ile > 0 ? suma / ile : 0.0;
  }
  p.JednostkaMapy = k > 3 ? "°" : "mm";
  if (w.WarstwyPretow.Pokaz.WarstwiceUgiec)
    RysujWarstwice(w, c, szerokosc, wysokosc);
  else
    RysujMapeBarwna(w, c, szerokosc, wysokosc);
}

}  // namespace qd6::wyniki
