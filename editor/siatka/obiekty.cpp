// The cone and the box generators.
#include "editor/siatka/obiekty.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/przekroje/grubosci.h"
#include "editor/siatka/bryly.h"
#include "editor/siatka/indeks_wezlow.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

bool GenerujStozek(Edytor& e, const TParametryBryly& p) {
  const std::int32_t Nh = p.PodzialWysokosci, Nc = p.PodzialObwodu;
  if (Nh < 1 || Nc < 1) return BladSiatki(e, "Podział nie może być zerowy");
  if (static_cast<std::int64_t>(Nh) * Nc > LimitElementowSiatki)
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
  const bool sciety = p.StozekSciety;
  const double R = p.Promien, R2 = sciety ? p.DrugiPromien : 0, H = p.Wysokosc;
  const double fi = p.Kat * std::numbers::pi / 180;
  const std::int32_t pierscienie = sciety ? Nh + 1 : Nh;

  // The axial level of every node, for the thickness varying with height.
  std::map<std::int32_t, double> poziom;
  IndeksWezlow indeks(e);
  auto wezel = [&](double u, double v, double a) {
    const std::int32_t n = indeks.Dodaj(PunktBryly(p, u, v, a));
    poziom[n] = a;
    return n;
  };
  std::vector<std::vector<std::int32_t>> ring(pierscienie, std::vector<std::int32_t>(Nc + 1));
  for (std::int32_t i = 0; i < pierscienie; ++i) {
    const double r = R - i * (R - R2) / Nh, a = i * H / Nh;
    for (std::int32_t j = 0; j <= Nc; ++j) {
      const double t = j * fi / Nc;
      ring[i][j] = wezel(r * std::cos(t), r * std::sin(t), a);
    }
  }
  struct Element {
    std::int32_t w[4];
    bool wachlarz;
  };
  std::vector<Element> el;
  for (std::int32_t i = 1; i < pierscienie; ++i)
    for (std::int32_t j = 0; j < Nc; ++j)
      el.push_back({{ring[i - 1][j], ring[i - 1][j + 1], ring[i][j + 1], ring[i][j]}, false});
  if (!sciety) {
    const std::int32_t wierzcholek = wezel(0, 0, H);
    const std::vector<std::int32_t>& ostatni = ring[pierscienie - 1];
    if (Nc % 2 != 0) {
      for (std::int32_t j = 1; j <= Nc; ++j) el.push_back({{wierzcholek, ostatni[j - 1], ostatni[j], 0}, false});
    } else {
      for (std::int32_t k = 1; k <= Nc / 2; ++k)
        el.push_back({{ostatni[2 * k - 2], ostatni[2 * k - 1], ostatni[2 * k], wierzcholek}, true});
    }
  }

  TElementPlaski wzor{};
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Stożek"));
  wzor.Material = static_cast<std::uint8_t>(p.Material & 0xFF);
  const bool zmienna = p.GruboscPodstawy != p.GruboscGorna;
  if (!zmienna) wzor.Grubosc = static_cast<std::uint8_t>(ZmienGrubosci(e, p.GruboscPodstawy));
  const bool odwrotna = p.Os >= 4 && p.Os <= 6;
  for (const Element& x : el) {
    TElementPlaski n = wzor;
    const std::int32_t* c = x.w;
    const bool trojkat = c[3] == 0;
    if (!odwrotna) {
      for (int k = 0; k < 4; ++k) n.Wezly[k] = c[k];
    } else if (trojkat) {
      n.Wezly[0] = c[1], n.Wezly[1] = c[0], n.Wezly[2] = c[2];
    } else if (x.wachlarz) {
      n.Wezly[0] = c[0], n.Wezly[1] = c[3], n.Wezly[2] = c[2], n.Wezly[3] = c[1];
    } else {
      n.Wezly[0] = c[3], n.Wezly[1] = c[2], n.Wezly[2] = c[1], n.Wezly[3] = c[0];
    }
    n.OpcjaOsi = x.wachlarz ? 1 : 0;
    if (zmienna) {
      // The mean axial level of the corners gives the thickness.
      const int rogi = trojkat ? 3 : 4;
      double a = 0;
      for (int k = 0; k < rogi; ++k) a += poziom[c[k]];
      a /= rogi;
      const double t = H != 0 ? p.GruboscPodstawy + (p.GruboscGorna - p.GruboscPodstawy) * a / H : p.GruboscPodstawy;
      n.Grubosc = static_cast<std::uint8_t>(ZmienGrubosci(e, t));
    }
    WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, n);
  }
  return ZapiszSiatke(e);
}

std::int32_t PodzialKrawedziSkrzyni(double dlugosc, double oczko) {
  const double n = std::trunc(dlugosc / oczko);
  if (!(n >= 1)) return 1;
  auto k = static_cast<std::int32_t>(std::min(n, 1e6));
  if (dlugosc / k > oczko) ++k;
  return k;
}

bool GenerujSkrzynie(Edytor& e, const TParametrySkrzyni& p) {
  const double L = p.Dlugosc, B = p.Szerokosc, H = p.Wysokosc;
  if (!(p.Oczko > 0) || !(L > 0) || !(B > 0) || !(H > 0) || !std::isfinite(L + B + H))
    return BladSiatki(e, "Wymiar obszaru musi być dodatni");
  const std::int32_t nL = PodzialKrawedziSkrzyni(L, p.Oczko), nB = PodzialKrawedziSkrzyni(B, p.Oczko),
                     nH = PodzialKrawedziSkrzyni(H, p.Oczko);
  const bool pokrywa = p.GruboscPokrywy > 0;
  const double elementy = 2.0 * nL * nB + 2.0 * nL * nH + 2.0 * nB * nH;
  if (elementy > static_cast<double>(LimitElementowSiatki)) return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");

  // The nodes on the box's grid (i along X, j along Y, k along Z), each made
  // once, in the order the faces first reach them; no merging with others.
  std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int32_t> siatka;
  auto wezel = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
    auto [it, nowy] = siatka.try_emplace({i, j, k}, 0);
    if (nowy) it->second = DopiszWezel(e, {i * L / nL, j * B / nB, k * H / nH});
    return it->second;
  };
  // One face: rows r = 0..nr of nc segments, the node of (row, column) by
  // `punkt`; corners (previous c, previous c+1, row c+1, row c), reversed
  // for the faces that look the other way.
  auto sciana = [&](const char* nazwa, double grubosc, std::int32_t nr, std::int32_t nc, bool odwrotnie, auto punkt) {
    TElementPlaski wzor{};
    wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, nazwa));
    wzor.Material = 1;
    wzor.Grubosc = static_cast<std::uint8_t>(ZapiszGrubosci(e, grubosc));
    std::vector<std::int32_t> poprzedni;
    for (std::int32_t r = 0; r <= nr; ++r) {
      std::vector<std::int32_t> wiersz;
      for (std::int32_t c = 0; c <= nc; ++c) wiersz.push_back(punkt(r, c));
      if (r > 0)
        for (std::int32_t c = 0; c < nc; ++c) {
          TElementPlaski x = wzor;
          const std::int32_t w[4] = {poprzedni[c], poprzedni[c + 1], wiersz[c + 1], wiersz[c]};
          for (int q = 0; q < 4; ++q) x.Wezly[q] = odwrotnie ? w[3 - q] : w[q];
          WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, x);
        }
      poprzedni = std::move(wiersz);
    }
  };
  sciana("Dno", p.GruboscDna, nB, nL, false, [&](std::int32_t r, std::int32_t c) { return wezel(c, r, 0); });
  sciana("Ściana 1", p.GruboscScianDlugich, nH, nL, false, [&](std::int32_t r, std::int32_t c) { return wezel(c, 0, r); });
  sciana("Ściana 2", p.GruboscScianDlugich, nH, nL, true, [&](std::int32_t r, std::int32_t c) { return wezel(c, nB, r); });
  sciana("Ściana 3", p.GruboscScianKrotkich, nH, nB, false, [&](std::int32_t r, std::int32_t c) { return wezel(0, c, r); });
  sciana("Ściana 4", p.GruboscScianKrotkich, nH, nB, true, [&](std::int32_t r, std::int32_t c) { return wezel(nL, c, r); });
  if (pokrywa)
    sciana("Pokrywa", p.GruboscPokrywy, nB, nL, true, [&](std::int32_t r, std::int32_t c) { return wezel(c, r, nH); });
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
