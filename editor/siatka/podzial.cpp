// Changes of single elements of a mesh: turning the local axes of plane
// elements (their axes follow the corner order) and dividing one element
// along the chord between two of its corners.
#include <algorithm>

#include "editor/cofanie.h"
#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

void ObrocCzworobok(TElementPlaski& el) { std::rotate(el.Wezly, el.Wezly + 1, el.Wezly + 4); }

int ObrocUklad(Edytor& e, const std::vector<std::int32_t>& elementy, const std::function<void()>& odrysuj) {
  if (elementy.empty()) return 0;
  // Five-node elements and fan elements keep their corner order.
  auto obrotowy = [&](std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return false;
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    return el.Wezly[0] > 0 && el.Wezly[4] == 0 && el.OpcjaOsi == 0;
  };
  int obrocone = 0;
  do {
    obrocone = 0;
    for (std::int32_t n : elementy) {
      if (!obrotowy(n)) continue;
      TElementPlaski& el = e.ElementyPlaskie[n - 1];
      if (el.Wezly[3] > 0) ObrocCzworobok(el);
      else std::rotate(el.Wezly, el.Wezly + 1, el.Wezly + 3);
      ++obrocone;
    }
    if (obrocone > 0 && odrysuj) {
      e.RzutNieaktualny = true;
      odrysuj();
    }
  } while (obrocone > 0 && KomunikatEdytora(e, "PYTANIE", "Jeszcze raz obrócić?", "", "Tak", "Nie"));
  if (obrocone == 0) {
    KomunikatEdytora(e, "INFORMACJA", "W takim elemencie nie można obrócić układu", "", "OK");
    return 0;
  }
  e.Naglowek().ModelZmieniony = 1;
  e.RzutNieaktualny = true;
  return obrocone;
}

std::int32_t PodzielJedenElement(Edytor& e, std::int32_t a, std::int32_t b) {
  if (a < 1 || b < 1 || a == b) return 0;
  // The first element holding A and B as corners that are not neighbours;
  // the flag of every element holding both is cleared on the way.
  std::int32_t numer = 0;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size() && numer == 0; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    int k = 0;
    while (k < 5 && el.Wezly[k] > 0) ++k;
    const auto ia = std::find(el.Wezly, el.Wezly + k, a) - el.Wezly, ib = std::find(el.Wezly, el.Wezly + k, b) - el.Wezly;
    if (ia == k || ib == k) continue;
    el.OpcjaOsi = 0;
    const bool sasiednie = (ia + 1) % k == ib || (ib + 1) % k == ia;
    if (!sasiednie) numer = static_cast<std::int32_t>(i) + 1;
  }
  if (numer == 0) return 0;
  TElementPlaski& el = e.ElementyPlaskie[numer - 1];
  const int k = el.Wezly[4] > 0 ? 5 : 4;
  // A first.
  while (el.Wezly[0] != a) std::rotate(el.Wezly, el.Wezly + 1, el.Wezly + k);
  // The new piece: A, then the corners from the last back to the second,
  // cut after B; the element keeps A up to B.
  TElementPlaski nowy = el;
  nowy.Wezly[0] = a;
  for (int i = 1; i < k; ++i) nowy.Wezly[i] = el.Wezly[k - i];
  for (int i = k; i < 5; ++i) nowy.Wezly[i] = 0;
  if (nowy.Wezly[4] != b) nowy.Wezly[4] = 0;
  if (nowy.Wezly[4] == 0 && nowy.Wezly[3] != b) nowy.Wezly[3] = 0;
  if (nowy.Wezly[3] == 0) std::swap(nowy.Wezly[0], nowy.Wezly[1]);
  if (el.Wezly[4] != b) el.Wezly[4] = 0;
  if (el.Wezly[4] == 0 && el.Wezly[3] != b) el.Wezly[3] = 0;
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  WstawElementPlaski(e, przed + 1, nowy);
  // The element itself is stored again so that its centre follows.
  WstawElementPlaski(e, numer, e.ElementyPlaskie[numer - 1]);
  const bool nowyJest = static_cast<std::int32_t>(e.ElementyPlaskie.size()) > przed;
  if (nowyJest) KopiujDaneElementu(e, numer, {przed + 1});
  // A five-node element found faulty is no longer one once divided.
  auto& bledne = e.Obliczenia.BledneElementy;
  bledne.erase(std::remove(bledne.begin(), bledne.end(), numer), bledne.end());
  ZapamietajKrok(e);
  return nowyJest ? przed + 1 : 0;
}

}  // namespace qd6::edytor

namespace qd6::edytor {

bool DodajElementPlaski(Edytor& e, const std::vector<std::int32_t>& wezly) {
  if (wezly.size() < 3) return false;
  for (std::int32_t n : wezly)
    if (n < 1 || n > e.LiczbaWezlow()) return false;
  // The template: the first shown element of at most four corners.
  TElementPlaski el{};
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& w = e.ElementyPlaskie[i];
    if (w.Wezly[0] <= 0 || w.Wezly[4] != 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
    el = w;
    break;
  }
  std::fill(el.Wezly, el.Wezly + 5, 0);
  for (std::size_t i = 0; i < wezly.size() && i < 4; ++i) el.Wezly[i] = wezly[i];
  // Closing the polygon on the first node makes a triangle.
  if (el.Wezly[3] == el.Wezly[0]) el.Wezly[3] = 0;
  const std::size_t przed = e.ElementyPlaskie.size();
  WstawElementPlaski(e, static_cast<std::int32_t>(przed) + 1, el);
  if (e.ElementyPlaskie.size() == przed) return false;
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
