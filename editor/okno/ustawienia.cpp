// Small services of the main window.
#include "editor/okno/ustawienia.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

double Odleglosc(const TWezel& a, const TWezel& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

std::int32_t Pozycja(std::vector<std::int32_t>& lista, std::int32_t wartosc) {
  auto it = std::find(lista.begin(), lista.end(), wartosc);
  if (it == lista.end()) {
    lista.push_back(wartosc);
    return static_cast<std::int32_t>(lista.size());
  }
  return static_cast<std::int32_t>(it - lista.begin()) + 1;
}

}  // namespace

bool SprawdzOdchylkeWyboru(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  const auto lw = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  double l = 1e10;
  for (const TElementPlaski& p : e.ElementyPlaskie) {
    if (p.Wezly[0] <= 0) continue;
    const std::int32_t ostatni = p.Wezly[3] > 0 ? p.Wezly[3] : p.Wezly[2];
    for (std::int32_t drugi : {p.Wezly[1], ostatni}) {
      if (drugi < 1 || drugi > lw || p.Wezly[0] > lw) continue;
      l = std::min(l, Odleglosc(e.WspolrzedneWezlow[p.Wezly[0] - 1], e.WspolrzedneWezlow[drugi - 1]));
    }
  }
  if (h.Odchylka <= l) return false;
  const double d = l <= 0.05 ? TekstNaLiczbe(e.Liczby, FormatujLiczbe(e.Liczby, 3, 0.9 * l)) : 0.05;
  if (!KomunikatEdytora(e, "UWAGA", "Za duża odchyłka wyboru (" + FormatujWartosc(e.Liczby, 0, 4, 4, h.Odchylka) + " m)",
                        "Powinna być: " + FormatujLiczbe(e.Liczby, 3, d) + " m", "Tak", "Nie"))
    return false;
  h.Odchylka = static_cast<float>(d);
  ZapiszNaglowekZadania(e);
  e.Przerysuj = true;
  return true;
}

std::int32_t PozycjaNaLiscieA(Edytor& e, std::int32_t wartosc) { return Pozycja(e.SzerokosciBelek, wartosc); }
std::int32_t PozycjaNaLiscieB(Edytor& e, std::int32_t wartosc) { return Pozycja(e.SzerokosciPolek, wartosc); }

}  // namespace qd6::edytor
