// The side of shell elements: their corner order fixes the local z axis and
// so the side on which pressures and a one-sided subgrade act. Picked
// elements are turned over, or the elements of a picked plane made to face
// like the first of them.
#include <algorithm>
#include <set>

#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/siatka/siatka.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

// Reinforcement computed for the old sides no longer matches them.
void UsunZbrojenie(Edytor& e) {
  for (const char* ext : {"ZBO", "ZB3"}) {
    const std::string p = e.zadanie.Sciezka(ext);
    if (platform::FileExists(p)) static_cast<void>(ZapisUdany(e, PlikZadania(p, 1), PlikZadania(p, 1).Usun()));  // its message is shown
  }
}

}  // namespace

void OdwrocElement(TElementPlaski& el, bool zPierwszym) {
  std::int32_t* w = el.Wezly;
  if (w[4] > 0) {
    // (c1, c2, c3, c4, c5) -> (c4, c3, c2, c1, c5): the fifth node stays
    // on the side from the fourth corner back to the first.
    std::reverse(w, w + 4);
  } else if (w[3] > 0) {
    if (zPierwszym) std::swap(w[1], w[3]);
    else std::reverse(w, w + 4);
  } else if (zPierwszym) {
    std::swap(w[1], w[2]);
  } else {
    std::swap(w[0], w[1]);
  }
}

int ZmienStroneElementow(Edytor& e, const std::vector<std::int32_t>& elementy) {
  int n = 0;
  for (std::int32_t numer : std::set<std::int32_t>(elementy.begin(), elementy.end())) {
    if (numer < 1 || numer > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    TElementPlaski& el = e.ElementyPlaskie[numer - 1];
    if (el.Wezly[0] <= 0) continue;
    // A quadrilateral marked to be reversed keeps its first corner.
    OdwrocElement(el, el.Wezly[4] == 0 && el.Wezly[3] > 0 && el.OpcjaOsi != 0);
    ++n;
  }
  if (n == 0) return 0;
  e.Naglowek().ModelZmieniony = 1;
  UsunZbrojenie(e);
  e.RzutNieaktualny = true;
  return n;
}

int UjednolicStroneElementow(Edytor& e, const std::vector<std::int32_t>& wezly) {
  if (wezly.empty()) return 0;
  std::vector<std::uint8_t> oznaczone(e.WspolrzedneWezlow.size() + 1, 0);
  for (std::int32_t w : wezly)
    if (w >= 1 && w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) oznaczone[w] = 1;
  e.Naglowek().ModelZmieniony = 1;
  const double* m = e.Naglowek().MacierzWidoku;
  double s0 = 0;
  bool pierwszy = true;
  int odwrocone = 0;
  for (TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    bool wszystkie = true;
    for (std::int32_t w : el.Wezly)
      if (w > 0 && (w >= static_cast<std::int32_t>(oznaczone.size()) || !oznaczone[w])) wszystkie = false;
    if (!wszystkie) continue;
    TMacierz3 osie{};
    if (!OsieElementuPowloki(e, el.Wezly, osie)) continue;
    // The component of the element's normal across the screen.
    const double s = m[6] * osie[0][2] + m[7] * osie[1][2] + m[8] * osie[2][2];
    if (pierwszy) {
      s0 = s;
      pierwszy = false;
      continue;
    }
    if (s * s0 < 0) {
      OdwrocElement(el, el.Wezly[4] == 0);
      ++odwrocone;
    }
  }
  e.RzutNieaktualny = true;
  return odwrocone;
}

}  // namespace qd6::edytor
