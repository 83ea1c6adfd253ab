#include "results/rysunki/podloze_elementow.h"

#include "results/czytanie_zadania.h"
#include "results/glebokosc_podloza.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

void RysujPodlozeElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const MenuPowierzchni& m = p.Menu;
  const bool glebokosc = m.GlebokoscCalki;
  std::vector<double> v;
  std::vector<std::uint8_t> jest;
  const bool ok = glebokosc ? GlebokosciPodloza(w, v, jest)
                            : WspolczynnikiEkwiwalentne(w, p.PrzedzialyEkwiwalentne, p.GranicaEkwiwalentna, v, jest);
  if (!ok) {
    RysujModel(w, c, szerokosc, wysokosc);
    return;
  }
  const std::size_t E = w.ElementyPlaskie.size();
  p.WartosciMapy = v;
  p.WartosciElementowMapy = v;
  p.ElementyNaMapie = jest;
  p.ElementyWPrzedziale.assign(E + 1, 1);
  p.JednostkaMapy = glebokosc ? "m" : "MPa/m";
  p.LegendaMapy = m.Odpory == Prezentacja::Mapy || m.Odpory == Prezentacja::Izolinie;
  switch (m.Odpory) {
    case Prezentacja::Mapy:
      RysujMapeElementow(w, c, szerokosc, wysokosc);
      // The element map writes no title of its own.
      UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
                 ui::bsClear);
      UstawCzcionkeWydruku(w, c);
      RysujTytulWarstwy(w, c);
      break;
    case Prezentacja::Liczby: RysujLiczbyWartosci(w, c, szerokosc, wysokosc); break;
    // Each element's value as a prism over its outline.
    case Prezentacja::Widoki: RysujWidokElementow(w, c, szerokosc, " " + p.JednostkaMapy, wysokosc); break;
    case Prezentacja::Izolinie: {
      // Isolines run over node values: the mean of the elements meeting
      // at each node (the depth of the active subsoil as the equivalent
      // coefficient).
      const std::size_t N = w.WspolrzedneWezlow.size();
      p.WartosciMapy.assign(N + 1, 0.0);
      std::vector<int> ile(N + 1, 0);
      for (std::size_t e = 1; e <= E; ++e) {
        if (!jest[e] || !ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e))) continue;
        for (const std::int32_t n : w.ElementyPlaskie[e - 1].Wezly)
          if (n >= 1 && static_cast<std::size_t>(n) <= N) p.WartosciMapy[n] += v[e], ++ile[n];
      }
      for (std::size_t n = 1; n <= N; ++n)
        if (ile[n] > 1) p.WartosciMapy[n] /= ile[n];
      RysujWarstwice(w, c, szerokosc, wysokosc);
      break;
    }
    default: RysujModel(w, c, szerokosc, wysokosc); break;
  }
}

}  // namespace qd6::wyniki
