// The load legend: a purple line across the middle of the picture naming
// the loads the shown static result belongs to (the added variant's own,
// characteristic, or design loads with the variant's factors), drawn on
// the first paint after the layer, the variant or the value kind was set.
#include <cmath>
#include <cstddef>
#include <string>

#include "common/liczby.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// The design factors of variant v (1-based) written as the legend gives
// them: the EN factor, or the PN-B factors for both signs, and the dynamic
// factor.
std::string MnoznikiWariantu(const Wyniki& w, std::int32_t v) {
  const std::size_t i = static_cast<std::size_t>(v - 1);
  auto z = [i](const std::vector<double>& m) { return i < m.size() ? m[i] : 1.0; };
  std::string t;
  if (w.Menu.WgPNEN) {
    const bool stale = i < w.AtrybutyWariantow.size() && w.AtrybutyWariantow[i] == 1;
    const double f = i < w.MnoznikiWariantowEN.size()
                         ? (stale ? std::fabs(w.MnoznikiWariantowEN[i].GammaStale) : w.MnoznikiWariantowEN[i].GammaZmienne)
                         : 1.0;
    t = "Mnoż." + FormatujLiczbe(w.Liczby, 2, f);
  } else {
    const double plus = z(w.MnoznikiDodatnie), minus = z(w.MnoznikiUjemne);
    t = " Mnoż." + FormatujWartosc(w.Liczby, 0, 4, 4, plus);
    if (std::fabs(plus - minus) > 0.01) t += "/" + FormatujWartosc(w.Liczby, 0, 4, 4, minus);
  }
  if (w.Menu.WspDynamiczny) t += "*" + FormatujLiczbe(w.Liczby, 2, z(w.MnoznikiDynamiczne));
  return t;
}

}  // namespace

void RysujLegendeObciazen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const std::int32_t v = w.BiezacyWariant;
  const std::string przedrostek = v == 0 && w.Menu.BezStalych ? "(bez stałych) " : "";
  if (w.Menu.Statyka) {
    std::string t;
    if (v > w.LiczbaBazowych()) {
      t = " Obciążenia definiowane ";
    } else if ((v > 0 && w.Menu.CharakterWar) || (v == 0 && w.Menu.CharakterObw)) {
      t = " Obciążenia charakterystyczne " + przedrostek;
    } else {
      const std::string m = v > 0 ? MnoznikiWariantu(w, v) : przedrostek;
      t = " Obciążenia obliczeniowe " + (m.empty() ? std::string() : "(" + m + ") ");
    }
    PokazKomunikatNaRysunku(w, c, szerokosc, wysokosc / 2, ui::clPurple, t);
  }
  r.LegendaObciazen = false;
}

}  // namespace qd6::wyniki
