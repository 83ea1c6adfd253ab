#include "results/sily_polaczen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "results/obwiednia.h"

namespace qd6::wyniki {

namespace {

int LiczbaSil(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D ? 1 : 6;
}

double Odleglosc2(const Wyniki& w, std::int32_t a, std::int32_t b) {
  const auto& P = w.WspolrzedneWezlow;
  const Punkt3& p = P[a - 1];
  const Punkt3& q = P[b - 1];
  double d = 0;
  for (int i = 0; i < 3; ++i) d += (p[i] - q[i]) * (p[i] - q[i]);
  return d;
}

bool WezlyPreta(const Wyniki& w, std::int32_t pret, std::int32_t wezel, std::int32_t& a, std::int32_t& b) {
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const std::int32_t N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  a = std::abs(w.ElementyPretowe[pret - 1].Wezel1);
  b = std::abs(w.ElementyPretowe[pret - 1].Wezel2);
  return a >= 1 && a <= N && b >= 1 && b <= N && wezel >= 1 && wezel <= N;
}

// The forces of variant v at one end of the bar.
bool SilyKonca(const Wyniki& w, int v, std::int32_t pret, bool poczatek, Sily6& F) {
  TWynikPreta r;
  if (!RekordPreta(w, v, pret, r)) return false;
  Obciazenia12 q;
  Sily6 p, k;
  CzytajSilyPreta(r, q, p, k);
  F = poczatek ? p : k;
  return true;
}

// The PN-B multiplier of variant v for a value of that sign.
double Mnoznik(const Wyniki& w, int v, double F) {
  const auto& t = F > 0 ? w.MnoznikiDodatnie : w.MnoznikiUjemne;
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : 1.0;
}

}  // namespace

bool WezelBlizejPoczatku(const Wyniki& w, std::int32_t pret, std::int32_t wezel) {
  std::int32_t a = 0, b = 0;
  if (!WezlyPreta(w, pret, wezel, a, b)) return false;
  return Odleglosc2(w, wezel, a) < Odleglosc2(w, wezel, b);
}

bool SilyNaKoncachPreta(Wyniki& w, std::int32_t pret, std::int32_t wezel, SilyKoncaPreta& s) {
  s = {};
  std::int32_t a = 0, b = 0;
  if (!WezlyPreta(w, pret, wezel, a, b)) return false;
  const bool poczatek = WezelBlizejPoczatku(w, pret, wezel);
  const int n = LiczbaSil(w);
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    Sily6 F;
    if (!SilyKonca(w, v, pret, poczatek, F)) return false;
    for (int k = 0; k < n; ++k) {
      s.CharakterystyczneMaks[k] = F[k];
      s.ObliczenioweMaks[k] = F[k] * Mnoznik(w, v, F[k]);
    }
    return true;
  }
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<Wektor8> wartosci(static_cast<std::size_t>(V));
  for (int x = 1; x <= V; ++x) {
    Sily6 F;
    if (!SilyKonca(w, x, pret, poczatek, F)) return false;
    for (int k = 0; k < n; ++k) wartosci[x - 1][k] = F[k];
  }
  // Characteristic values first, then the design ones, where the menu stays.
  Wektor8 mx{}, mn{};
  auto obwiednia = [&](bool obliczeniowe, Sily6& maks, Sily6& min) {
    w.Menu.CharakterObw = !obliczeniowe;
    w.Menu.ObliczenObw = obliczeniowe;
    w.WartosciWariantow = wartosci;
    PoliczObwiednie(w, n, WiodacaSilPretow(w), mx, mn);
    for (int k = 0; k < n; ++k) maks[k] = mx[k], min[k] = mn[k];
  };
  obwiednia(false, s.CharakterystyczneMaks, s.CharakterystyczneMin);
  obwiednia(true, s.ObliczenioweMaks, s.ObliczenioweMin);
  w.WartosciWariantow.clear();
  return true;
}

bool SilyWezlaPolaczenia(const Wyniki& w, std::int32_t pret, std::int32_t wezel, SilyKoncaPreta& s) {
  s = {};
  std::int32_t a = 0, b = 0;
  if (!WezlyPreta(w, pret, wezel, a, b)) return false;
  const bool poczatek = WezlyPokrywajaSie(w, a, wezel);
  const int n = LiczbaSil(w);
  const int L = std::clamp(WiodacaSilPretow(w), 1, 8) - 1;
  // F of variant v added to the sums, each component by the multiplier of its sign.
  auto dodaj = [&](int v, Sily6& charakt, Sily6& oblicz) {
    if (v <= 0) return true;
    Sily6 F;
    if (!SilyKonca(w, v, pret, poczatek, F)) return false;
    for (int k = 0; k < n; ++k) {
      charakt[k] += F[k];
      oblicz[k] += F[k] * Mnoznik(w, v, F[k]);
    }
    return true;
  };
  if (w.Menu.SumujObw) {
    const int V = std::max(0, w.LiczbaWariantow());
    for (int v = 1; v <= V; ++v) {
      if (v > static_cast<int>(w.AtrybutyWariantow.size()) || !KodStaly(w.AtrybutyWariantow[v - 1])) continue;
      Sily6 F;
      if (!SilyKonca(w, v, pret, poczatek, F)) return false;
      // The permanent part takes "(+)" in the maximum and "(-)" in the
      // minimum whatever the sign.
      for (int k = 0; k < n; ++k) {
        s.CharakterystyczneMaks[k] += F[k];
        s.ObliczenioweMaks[k] += F[k] * (v <= static_cast<int>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[v - 1] : 1.0);
        s.ObliczenioweMin[k] += F[k] * (v <= static_cast<int>(w.MnoznikiUjemne.size()) ? w.MnoznikiUjemne[v - 1] : 1.0);
      }
    }
    s.CharakterystyczneMin = s.CharakterystyczneMaks;
    for (const Warianty8& r : w.WariantyMaksimum)
      if (!dodaj(r[L], s.CharakterystyczneMaks, s.ObliczenioweMaks)) return false;
    for (const Warianty8& r : w.WariantyMinimum)
      if (!dodaj(r[L], s.CharakterystyczneMin, s.ObliczenioweMin)) return false;
    return true;
  }
  if (w.Menu.WyborObw) {
    if (!w.WariantyMaksimum.empty() && !dodaj(w.WariantyMaksimum.front()[L], s.CharakterystyczneMaks, s.ObliczenioweMaks))
      return false;
    if (!w.WariantyMinimum.empty() && !dodaj(w.WariantyMinimum.front()[L], s.CharakterystyczneMin, s.ObliczenioweMin))
      return false;
  }
  return true;
}

double KatMiedzyOdcinkami(const Punkt3& a, const Punkt3& b, const Punkt3& c) {
  double u[3], v[3], uv = 0, uu = 0, vv = 0;
  for (int k = 0; k < 3; ++k) {
    u[k] = a[k] - b[k];
    v[k] = c[k] - b[k];
    uv += u[k] * v[k];
    uu += u[k] * u[k];
    vv += v[k] * v[k];
  }
  if (uu <= 0 || vv <= 0) return 0;
  return std::acos(std::clamp(uv / std::sqrt(uu * vv), -1.0, 1.0)) * 180 / M_PI;
}

}  // namespace qd6::wyniki
