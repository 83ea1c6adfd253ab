// The thickness outlines of plane elements: each thickness of the shown
// elements but the thinnest is outlined along the free edges of the
// elements that have it, the thickest first. With "Pokaż odczyty" of
// "Odczyt grubości" the picked elements carry their thickness as a label.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/typ_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

void RysujGrubosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  // A group's plain thickness, or the mean of its two end values when it
  // varies.
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  const std::size_t E = w.ElementyPlaskie.size();
  std::vector<double> t(E, 0.0);
  std::vector<std::uint8_t> widoczny(E, 0);
  std::vector<double> wartosci;
  for (std::size_t e = 0; e < E; ++e) {
    const std::size_t g = w.ElementyPlaskie[e].Grubosc;
    if (g >= 1 && g <= d.Grupy.size()) {
      const TGrubosc& G = d.Grupy[g - 1];
      t[e] = G.h != 0 ? G.h : (G.T + G.Y) / 2;
    }
    widoczny[e] = ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e + 1)) ? 1 : 0;
    if (widoczny[e] && std::find(wartosci.begin(), wartosci.end(), t[e]) == wartosci.end()) wartosci.push_back(t[e]);
  }
  std::sort(wartosci.begin(), wartosci.end());
  const auto& P = w.Warstwa.ModelUgiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  const auto nP = static_cast<std::int32_t>(P.size());
  // The set of one thickness stands for the shown elements while its free
  // edges are found; the real set comes back after.
  const std::vector<std::uint8_t> fragment = w.WidocznePlaskie;
  // A single thickness has no outline.
  for (auto it = wartosci.rbegin(); wartosci.size() > 1 && it != wartosci.rend() && *it != wartosci.front(); ++it) {
    UstawPioro(w, c, 3, ui::clPurple, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
    for (std::size_t e = 0; e < E && e < w.WidocznePlaskie.size(); ++e)
      w.WidocznePlaskie[e] = widoczny[e] && std::fabs(t[e] - *it) < 1e-6 ? 1 : 0;
    WyznaczKrawedzieBrzegowe(w, false);
    for (const auto& [a, b] : w.KrawedzieSwobodne) {
      if (a < 1 || b < 1 || a > nP || b > nP) continue;
      c.MoveTo(P[a - 1].X, P[a - 1].Y);
      c.LineTo(P[b - 1].X, P[b - 1].Y);
    }
    w.WidocznePlaskie = fragment;
  }
  if (wartosci.size() > 1) WyznaczKrawedzieBrzegowe(w, w.TypModelu() == TypModeluZadania::Powloka);
  c.Pen.Width = 1;
  if (!r.Pokaz.PokazOdcGrub) return;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    const std::int32_t e = m.Element;
    if (m.Rodzaj != kOdczytGrubosci || e < 1 || static_cast<std::size_t>(e) > E ||
        static_cast<std::size_t>(e) > r.SrodkiPlaskichEkranu.size() || !widoczny[e - 1])
      continue;
    r.LinieEtykiety.clear();
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), t[e - 1]) + "m");
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[e - 1], m, ui::clYellow);
  }
}

}  // namespace qd6::wyniki
