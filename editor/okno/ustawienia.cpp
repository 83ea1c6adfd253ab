// Small services of the main window.
#include "editor/okno/ustawienia.h"

#include <algorithm>
#include <array>

#include "common/liczby.h"
#include "common/odchylka_wyboru.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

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
  const double l = NajkrotszaKrawedzElementow(
      e.ElementyPlaskie, static_cast<std::int32_t>(e.WspolrzedneWezlow.size()), [&e](std::int32_t n) {
        const TWezel& p = e.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
        return std::array<double, 3>{p.x, p.y, p.z};
      });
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
