// "Podziel obszar": each picked element divided into quadrilaterals through
// its centre and the mid-points of its sides; the neighbours outside the
// divided area take the new mid-side nodes, so the mesh stays conforming.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TPunkt3 Srodek(const TPunkt3& a, const TPunkt3& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

int LiczbaNaroznikow(const TElementPlaski& el) {
  int k = 0;
  while (k < 5 && el.Wezly[k] > 0) ++k;
  return k;
}

}  // namespace

// The mid-side node n put into the first element outside the divided area
// (among the first `liczba`) that has the side a-b: a triangle becomes a
// quadrilateral, a quadrilateral a five-node element, a five-node element
// is split in two; the corners keep their cyclic order.
void WstawWezelWBok(Edytor& e, std::int32_t a, std::int32_t b, const std::vector<std::uint8_t>& podzielony,
                    std::int32_t liczba, std::int32_t n) {
  for (std::int32_t numer = 1; numer <= liczba; ++numer) {
    if (podzielony[numer - 1]) continue;
    TElementPlaski& el = e.ElementyPlaskie[numer - 1];
    if (el.Wezly[0] <= 0) continue;
    const int k = LiczbaNaroznikow(el);
    int bok = 0;  // 1-based: the side from corner bok to the next
    for (int i = 0; i < k && bok == 0; ++i) {
      const std::int32_t p = el.Wezly[i], q = el.Wezly[(i + 1) % k];
      if ((p == a && q == b) || (p == b && q == a)) bok = i + 1;
    }
    if (bok == 0) continue;
    std::int32_t* c = el.Wezly;
    if (k == 3 || k == 4) {
      // From the side's second end round to its first, then the new node.
      std::int32_t w[5] = {0, 0, 0, 0, 0};
      for (int i = 0; i < k; ++i) w[i] = c[(bok + i) % k];
      w[k] = n;
      std::copy(w, w + 5, c);
    } else if (k == 5) {
      TElementPlaski nowy = el;
      std::fill(nowy.Wezly, nowy.Wezly + 5, 0);
      const std::int32_t c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3], c5 = c[4];
      // By the divided side: the new piece and what the element becomes.
      using R4 = std::array<std::int32_t, 4>;
      using R5 = std::array<std::int32_t, 5>;
      R4 kawalek{};
      R5 zostaje{};
      switch (bok) {
        case 1: kawalek = R4{n, c5, c1, 0}, zostaje = R5{n, c2, c3, c4, c5}; break;
        case 2: kawalek = R4{n, c3, c4, c5}, zostaje = R5{c1, c2, n, c5, 0}; break;
        case 3: kawalek = R4{n, c4, c5, 0}, zostaje = R5{c1, c2, c3, n, c5}; break;
        case 4: kawalek = R4{n, c3, c4, 0}, zostaje = R5{c1, c2, c3, n, c5}; break;
        default: kawalek = R4{n, c1, c2, 0}, zostaje = R5{n, c2, c3, c4, c5}; break;
      }
      std::copy(kawalek.begin(), kawalek.end(), nowy.Wezly);
      std::copy(zostaje.begin(), zostaje.end(), c);
      const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
      WstawElementPlaski(e, przed + 1, nowy);
      if (static_cast<std::int32_t>(e.ElementyPlaskie.size()) > przed) KopiujDaneElementu(e, numer, {przed + 1});
    }
    return;
  }
}

void PodzielElementy(Edytor& e, const std::vector<std::int32_t>& lista) {
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  std::vector<std::int32_t> elementy;
  for (std::int32_t n : std::set<std::int32_t>(lista.begin(), lista.end()))
    if (n >= 1 && n <= liczba && e.ElementyPlaskie[n - 1].Wezly[0] > 0 && LiczbaNaroznikow(e.ElementyPlaskie[n - 1]) >= 3)
      elementy.push_back(n);
  std::vector<std::uint8_t> podzielony(liczba, 0);
  for (std::int32_t n : elementy) podzielony[n - 1] = 1;

  // The sides on the boundary of the divided area: those met once.
  std::map<std::pair<std::int32_t, std::int32_t>, int> boki;
  for (std::int32_t n : elementy) {
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    const int k = LiczbaNaroznikow(el);
    const int ile = k == 5 ? 3 : k;
    for (int i = 0; i < ile; ++i) ++boki[std::minmax(el.Wezly[i], el.Wezly[(i + 1) % std::min(k, 4)])];
  }
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> brzeg;

  for (std::int32_t n : elementy) {
    const TElementPlaski el = e.ElementyPlaskie[n - 1];
    const int k = LiczbaNaroznikow(el);
    const int rogi = std::min(k, 4);
    TPunkt3 s{};
    for (int i = 0; i < rogi; ++i) {
      const TPunkt3 p = WspolrzedneWezla(e, el.Wezly[i]);
      s = {s.x + p.x / rogi, s.y + p.y / rogi, s.z + p.z / rogi};
    }
    const std::int32_t srodek = DodajWezel(e, s);
    std::int32_t m[4] = {0, 0, 0, 0};
    for (int j = 0; j < rogi; ++j) {
      const std::int32_t a = el.Wezly[j], b = el.Wezly[(j + 1) % rogi];
      m[j] = (k == 5 && j == 3) ? el.Wezly[4] : DodajWezel(e, Srodek(WspolrzedneWezla(e, a), WspolrzedneWezla(e, b)));
      const auto klucz = std::minmax(a, b);
      if (!(k == 5 && j == 3) && boki[klucz] == 1) brzeg[klucz] = m[j];
    }
    TElementPlaski wzor = el;
    std::fill(wzor.Wezly, wzor.Wezly + 5, 0);
    std::vector<std::int32_t> nowe;
    for (int j = 2; j <= rogi; ++j) {
      TElementPlaski q = wzor;
      q.Wezly[0] = el.Wezly[j - 1], q.Wezly[1] = m[j - 1], q.Wezly[2] = srodek, q.Wezly[3] = m[j - 2];
      // The first side runs as the divided element's first side did.
      for (int r = 0; r < 5 - j; ++r) ObrocCzworobok(q);
      const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
      WstawElementPlaski(e, przed + 1, q);
      if (static_cast<std::int32_t>(e.ElementyPlaskie.size()) > przed) nowe.push_back(przed + 1);
    }
    TElementPlaski sam = wzor;
    sam.Wezly[0] = el.Wezly[0], sam.Wezly[1] = m[0], sam.Wezly[2] = srodek, sam.Wezly[3] = m[rogi - 1];
    WstawElementPlaski(e, n, sam);
    if (!nowe.empty()) KopiujDaneElementu(e, n, nowe);
  }
  for (const auto& [bok, wezel] : brzeg) WstawWezelWBok(e, bok.first, bok.second, podzielony, liczba, wezel);
  e.Naglowek().ModelZmieniony = 1;
  e.RzutNieaktualny = true;
}

}  // namespace qd6::edytor
