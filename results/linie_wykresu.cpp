#include "results/linie_wykresu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "results/czytanie_zadania.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

constexpr double kStopnie = 57.29577951308232;

}  // namespace

double SkladowaUgiecia(const Wyniki& w, const Przemieszczenia6& u, int k) {
  if (!w.Menu.Statyka) {
    if (k == 7) return std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    return k >= 1 && k <= 6 ? u[static_cast<std::size_t>(k - 1)] : 0;
  }
  if (k == 7) return 1000 * std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (k >= 1 && k <= 3) return 1000 * u[static_cast<std::size_t>(k - 1)];
  if (k >= 4 && k <= 6) return kStopnie * u[static_cast<std::size_t>(k - 1)];
  return 0;
}

bool StacjeLinii(Wyniki& w, std::int32_t a, TPunktWykresu*& linia, TPunktWykresu*& pierwsza, double& dlugosc) {
  TLinieWykresu& l = w.LinieWykresu;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  const std::size_t m = Z.size();
  const std::size_t n = l.PunktyWykresu.size();
  if (m == 0 || n < (a == LiniaPara ? 2 * m : m)) return false;
  // The newest line is the last m records; the pair's first line the m
  // before them.
  linia = l.PunktyWykresu.data() + (n - m);
  pierwsza = a == LiniaPara ? linia - m : nullptr;
  // The places of the items: the nodes, or the centres of plane elements.
  const bool plaska = l.Plaska();
  auto miejsce = [&](std::int32_t z, Punkt3& p) {
    if (plaska) {
      if (z < 1 || static_cast<std::size_t>(z) > w.ElementyPlaskie.size()) return false;
      p = SrodekPlaskiego(w, z);
      return true;
    }
    const std::size_t q = static_cast<std::size_t>(z - 1);
    if (z < 1 || q >= w.WspolrzedneWezlow.size()) return false;
    p = w.WspolrzedneWezlow[q];
    return true;
  };
  double s = 0;
  for (std::size_t k = 0; k < m; ++k) {
    Punkt3 A{}, B{};
    if (k > 0 && miejsce(Z[k - 1], A) && miejsce(Z[k], B))
      s += std::sqrt((B[0] - A[0]) * (B[0] - A[0]) + (B[1] - A[1]) * (B[1] - A[1]) + (B[2] - A[2]) * (B[2] - A[2]));
    linia[k].Stacja = s;
    if (pierwsza) pierwsza[k].Stacja = s;
  }
  dlugosc = s;
  return true;
}

bool CzytajLinieUgiec(Wyniki& w, std::int32_t a) {
  TLinieWykresu& l = w.LinieWykresu;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  const std::size_t m = Z.size();
  TPunktWykresu *linia = nullptr, *pierwsza = nullptr;
  double dlugosc = 0;
  if (!StacjeLinii(w, a, linia, pierwsza, dlugosc)) return false;
  // Variant a (in dynamics mode a) for the time of the reading; a mode
  // shape takes no design factor.
  const std::int32_t byl = w.BiezacyWariant;
  const bool charakter = w.Menu.CharakterWar;
  if (a >= 1) w.BiezacyWariant = a;
  if (!w.Menu.Statyka) w.Menu.CharakterWar = true;
  const int c = l.SkladowaWykresu;
  bool dobrze = true;
  for (std::size_t k = 0; k < m && dobrze; ++k) {
    Przemieszczenia6 A{}, B{};
    dobrze = PrzemieszczenieWezlaWariantu(w, false, Z[k], A, B);
    if (!dobrze) break;
    if (a >= 1) {
      linia[k].Wartosc = SkladowaUgiecia(w, A, c);
    } else if (a == LiniaMaksimum) {
      linia[k].Wartosc = SkladowaUgiecia(w, A, c);
    } else if (a == LiniaMinimum) {
      linia[k].Wartosc = SkladowaUgiecia(w, B, c);
    } else {
      pierwsza[k].Wartosc = SkladowaUgiecia(w, A, c);
      linia[k].Wartosc = SkladowaUgiecia(w, B, c);
    }
  }
  w.BiezacyWariant = byl;
  w.Menu.CharakterWar = charakter;
  return dobrze;
}

std::uint8_t SkladowaPoprzecznaWezlow(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  const bool xy = t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::OsiowaSymetria ||
                  t == TypModeluZadania::Tarcza;
  return xy ? 2 : 3;
}

bool CzytajLinieReakcji(Wyniki& w, std::int32_t a) {
  TLinieWykresu& l = w.LinieWykresu;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  const std::size_t m = Z.size();
  TPunktWykresu *linia = nullptr, *pierwsza = nullptr;
  double dlugosc = 0;
  if (!StacjeLinii(w, a, linia, pierwsza, dlugosc)) return false;
  const std::int32_t byl = w.BiezacyWariant;
  // Design values by the menu of what is shown: the envelope's or the
  // variant's.
  const bool obliczeniowe = byl == 0 ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  if (a >= 1) w.BiezacyWariant = a;
  bool dobrze = !w.ReakcjeWariantu.empty() || ReakcjePodporWariantu(w);
  l.SredniaReakcjiLinii = l.SredniaReakcjiMinimum = 0;
  const std::size_t c = static_cast<std::size_t>(std::clamp<int>(l.SkladowaWykresu, 1, 6) - 1);
  for (std::size_t k = 0; k < m && dobrze; ++k) {
    std::array<double, 6> A{}, B{};
    const std::int32_t r = RekordReakcjiWezla(w, Z[k]);
    if (r > 0) {
      bool wlasne = false;
      const auto osie = OsieReakcjiWezla(w, Z[k], true, &wlasne);
      dobrze = ReakcjaPodporyObwiednia(w, obliczeniowe, wlasne, A, B, r, osie);
      if (!dobrze) break;
    }
    if (a == LiniaMinimum) {
      linia[k].Wartosc = B[c];
      l.SredniaReakcjiLinii += B[c];
    } else if (a == LiniaPara) {
      pierwsza[k].Wartosc = A[c];
      linia[k].Wartosc = B[c];
      l.SredniaReakcjiLinii += A[c];
      l.SredniaReakcjiMinimum += B[c];
    } else {
      linia[k].Wartosc = A[c];
      l.SredniaReakcjiLinii += A[c];
    }
  }
  w.BiezacyWariant = byl;
  if (dlugosc > 0) {
    l.SredniaReakcjiLinii /= dlugosc;
    l.SredniaReakcjiMinimum /= dlugosc;
  }
  return dobrze;
}

PodzialOsi PodzialOsiWartosci(double vmin, double vmax) {
  PodzialOsi p;
  const double R = vmax - vmin;
  if (!(R >= 1e-6) || !std::isfinite(R)) return p;
  double c[3] = {1, 2, 5};
  auto dopuszczalny = [&](double x) { return R / x > 2 && R / x < 6; };
  // Powers of ten down or up until one of the three fits; the range is
  // finite, so the search ends.
  for (int i = 0; i < 400 && !dopuszczalny(c[0]) && !dopuszczalny(c[1]) && !dopuszczalny(c[2]); ++i) {
    if (R / c[2] <= 2)
      for (double& x : c) x /= 10;
    if (R / c[2] >= 6)
      for (double& x : c) x *= 10;
  }
  p.Krok = dopuszczalny(c[0]) ? c[0] : dopuszczalny(c[1]) ? c[1] : c[2];
  const double t = std::round(vmin / p.Krok);
  p.Poczatek = t * p.Krok;
  // A least value on the tick itself (up to rounding) starts there.
  if (vmin < p.Poczatek - 1e-9 * p.Krok) p.Poczatek -= p.Krok;
  // A hair of the step keeps a greatest value that lies on a tick from
  // asking for one more step through rounding.
  p.Przedzialy = 1;
  while (vmax > p.Poczatek + p.Przedzialy * p.Krok + 1e-9 * p.Krok) ++p.Przedzialy;
  return p;
}

double KrokOsiOdleglosci(double L) {
  if (!(L > 0) || !std::isfinite(L)) return 0;
  double c[3] = {1, 2, 5};
  auto dopuszczalny = [&](double x) { return L / x > 4 && L / x < 11; };
  for (int i = 0; i < 400 && !dopuszczalny(c[0]) && !dopuszczalny(c[1]) && !dopuszczalny(c[2]); ++i) {
    if (L / c[2] <= 4)
      for (double& x : c) x /= 10;
    if (L / c[2] >= 11)
      for (double& x : c) x *= 10;
  }
  return dopuszczalny(c[0]) ? c[0] : dopuszczalny(c[1]) ? c[1] : c[2];
}

}  // namespace qd6::wyniki
