// Beams of plane elements: stations along the picked axis, the strip of
// elements across each station and the beam forces it sums up.
#include "results/belki_plaskie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "komunikaty/komunikat.h"
#include "results/obwiednia.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

double Kolumna(const Osie9& o, int j, const Punkt3& d) { return d[0] * o[j - 1] + d[1] * o[3 + j - 1] + d[2] * o[6 + j - 1]; }



// The element's corner slots (0-based) that hold a node.
std::vector<int> Naroza(const Wyniki& w, std::int32_t e) {
  std::vector<int> s;
  const auto& W = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly;
  for (int j = 0; j < 5; ++j)
    if (W[j] > 0) s.push_back(j);
  return s;
}

// True when the element holds nodes a and b in neighbouring corner slots
// (the last filled slot neighbours the first).
bool MaKrawedz(const Wyniki& w, std::int32_t e, std::int32_t a, std::int32_t b) {
  const auto& W = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly;
  const std::vector<int> s = Naroza(w, e);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::int32_t x = W[s[i]], y = W[s[(i + 1) % s.size()]];
    if ((x == a && y == b) || (x == b && y == a)) return true;
  }
  return false;
}

// The strip sum of one station: the elements of `pasmo`, the station
// point the middle of nodes a and b.
struct Sumator {
  Wyniki& w;
  const TUstawieniaBelki& u;
  TPrzebiegBelki& p;
  DaneGrubosci grubosci;

  bool Sumuj(const std::vector<std::int32_t>& pasmo, std::int32_t a, std::int32_t b, int k, double kat, const Osie9& osie,
             double stacja) {
    const Punkt3 A = WezelWynikow(w, a), B = WezelWynikow(w, b);
    const Punkt3 P{(A[0] + B[0]) / 2, (A[1] + B[1]) / 2, (A[2] + B[2]) / 2};
    const bool obwiednia = w.BiezacyWariant <= 0;
    const int V = obwiednia ? std::max(0, w.LiczbaWariantow()) : 1;
    std::vector<SilyBelki6> c(static_cast<std::size_t>(V), SilyBelki6{});
    for (std::int32_t e : pasmo) {
      p.Elementy.push_back(e);
      const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
      const double h = w.TypModelu() == TypModeluZadania::OsiowaSymetria ? 1.0 : grubosci.Grubosc(el.Grubosc);
      double d1 = 0, dk = 0;
      std::array<std::int32_t, 5> p1{}, m1{}, pk{}, mk{};
      OdcinkiElementu(w, e, k, osie, d1, dk, p1, m1, pk, mk);
      const Punkt3 d = Roznica(SrodekElementuPlaskiego(w, e), P);
      const double W = k == 2 ? dk : d1;
      const double ramie = Kolumna(osie, k == 2 ? 2 : 1, d);
      const auto& za = k == 2 ? m1 : mk;
      const auto& przed = k == 2 ? p1 : pk;
      for (int v = 1; v <= V; ++v) {
        std::array<double, 11> R{};
        if (!SilyBelki(w, e, obwiednia ? v : w.BiezacyWariant, R, kat)) return false;
        SilyBelki6& s = c[static_cast<std::size_t>(v - 1)];
        s[0] += R[0] * W * h;
        s[1] += R[2] * W * h;
        s[5] -= R[0] * W * h * ramie;
        double roznica = 0;
        for (int j = 0; j < 5; ++j) {
          if (przed[j] > 0) roznica += R[static_cast<std::size_t>(5 + przed[j])];
          if (za[j] > 0) roznica -= R[static_cast<std::size_t>(5 + za[j])];
        }
        s[2] += roznica / 2;
        s[3] += 2 * R[5] * W;
        s[4] += R[3] * W;
      }
    }
    p.Stacje.push_back(stacja);
    if (!obwiednia) {
      p.Max.push_back(c[0]);
      return true;
    }
    // The envelope of the variants' strip sums, led by the chosen force.
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int v = 0; v < V; ++v)
      for (int j = 0; j < 6; ++j) w.WartosciWariantow[static_cast<std::size_t>(v)][j] = c[static_cast<std::size_t>(v)][j];
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 6, u.ObwiedniaWg, mx, mn);
    w.WartosciWariantow.clear();
    SilyBelki6 maks{}, mini{};
    for (int j = 0; j < 6; ++j) maks[j] = mx[j], mini[j] = mn[j];
    if (w.Menu.RazemObw) {
      p.Max.push_back(maks);
      p.Min.push_back(mini);
    } else {
      p.Max.push_back(w.Menu.MinObw ? mini : maks);
    }
    return true;
  }
};

void ZlaBelka(const Wyniki& w) { Komunikat(w, "BŁĄD", "Źle wybrana belka"); }

}  // namespace

Punkt3 SrodekElementuPlaskiego(const Wyniki& w, std::int32_t e) {
  if (e >= 1 && e <= static_cast<std::int32_t>(w.SrodkiPlaskich.size())) return w.SrodkiPlaskich[static_cast<std::size_t>(e - 1)];
  Punkt3 s{0, 0, 0};
  int n = 0;
  for (std::int32_t k : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly)
    if (k > 0) {
      const Punkt3 p = WezelWynikow(w, k);
      for (int c = 0; c < 3; ++c) s[c] += p[c];
      ++n;
    }
  for (double& x : s) x /= std::max(n, 1);
  return s;
}

bool NormalnaTrojkata(const Punkt3& p0, const Punkt3& p1, const Punkt3& p2, Osie9& osie) {
  const Punkt3 a = Roznica(p1, p0), b = Roznica(p2, p0);
  const double la = std::hypot(a[0], a[1], a[2]);
  const Punkt3 n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  const double ln = std::hypot(n[0], n[1], n[2]);
  if (la <= 0 || ln <= 1e-12 * la * std::max(1.0, std::hypot(b[0], b[1], b[2]))) return false;
  const Punkt3 e1{a[0] / la, a[1] / la, a[2] / la}, e3{n[0] / ln, n[1] / ln, n[2] / ln};
  const Punkt3 e2{e3[1] * e1[2] - e3[2] * e1[1], e3[2] * e1[0] - e3[0] * e1[2], e3[0] * e1[1] - e3[1] * e1[0]};
  for (int r = 0; r < 3; ++r) {
    osie[static_cast<std::size_t>(3 * r)] = e1[r];
    osie[static_cast<std::size_t>(3 * r + 1)] = e2[r];
    osie[static_cast<std::size_t>(3 * r + 2)] = e3[r];
  }
  return true;
}

bool SilyBelki(Wyniki& w, std::int32_t e, int v, std::array<double, 11>& R, double kat) {
  TWynikPlaskiego r{};
  if (!RekordPlaskiego(w, v, e, r)) return false;
  double x[12] = {r.Naprezenia[0], r.Naprezenia[1], r.Naprezenia[2], r.Naprezenia[3], r.Momenty[0], r.Momenty[1],
                  r.Momenty[2], r.SilyPoprzeczne[0], r.SilyPoprzeczne[1], r.SilyPoprzeczne[2], r.SilyPoprzeczne[3],
                  r.SilyPoprzeczne[4]};
  // Design values of the shown variant: its factor, whichever variant was
  // read.
  const int b = w.BiezacyWariant;
  if (b > 0 && w.Menu.ObliczenWar)
    for (double& y : x) y *= w.Menu.WgPNEN ? MnoznikObliczeniowy(w, b, false) : MnoznikPNB(w, b, y);
  RzutujSilyNaPrzekroj(w, e, R[0], kat, x[0], x[1], x[3], R[1], R[2]);
  // The twisting moment turns in the tensor's sign and is kept in the file's.
  RzutujSilyNaPrzekroj(w, e, R[3], kat, x[4], x[5], -x[6], R[4], R[5]);
  R[5] = -R[5];
  for (int j = 0; j < 5; ++j) R[static_cast<std::size_t>(6 + j)] = x[7 + j];
  return true;
}

void OdcinkiElementu(const Wyniki& w, std::int32_t e, int k, const Osie9& osie, double& dlugosc1, double& dlugoscK,
                     std::array<std::int32_t, 5>& plus1, std::array<std::int32_t, 5>& minus1,
                     std::array<std::int32_t, 5>& plusK, std::array<std::int32_t, 5>& minusK) {
  plus1.fill(0), minus1.fill(0), plusK.fill(0), minusK.fill(0);
  const Punkt3 s = SrodekElementuPlaskiego(w, e);
  double P1 = 0, M1 = 0, PK = 0, MK = 0;
  int nP1 = 0, nM1 = 0, nPK = 0, nMK = 0;
  const auto& W = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly;
  for (int j = 0; j < 5; ++j) {
    if (W[j] <= 0) continue;
    const Punkt3 d = Roznica(WezelWynikow(w, W[j]), s);
    const double a = Kolumna(osie, 1, d), b = Kolumna(osie, k, d);
    if (a > 0) P1 += a, ++nP1, plus1[j] = j + 1;
    else M1 -= a, ++nM1, minus1[j] = j + 1;
    if (b > 0) PK += b, ++nPK, plusK[j] = j + 1;
    else MK -= b, ++nMK, minusK[j] = j + 1;
  }
  // Every corner on one side (an axis out of the element's plane) leaves
  // that side's mean out.
  auto srednia = [](double s, int n) { return n > 0 ? s / n : 0.0; };
  dlugosc1 = srednia(P1, nP1) + srednia(M1, nM1);
  dlugoscK = srednia(PK, nPK) + srednia(MK, nMK);
}

std::vector<std::int32_t> WezlyOsiBelki(const Wyniki& w, const TOsBelki& os) {
  const Punkt3 a = WezelWynikow(w, os.Wezly[0]), b = WezelWynikow(w, os.Wezly[1]);
  constexpr double kTol = 1e-3;
  std::vector<std::pair<double, std::int32_t>> z;
  const std::int32_t N = w.LiczbaWezlow();
  if (os.Prosta) {
    const Punkt3 ab = Roznica(b, a);
    const double L = std::hypot(ab[0], ab[1], ab[2]);
    if (L <= 0) return {};
    for (std::int32_t n = 1; n <= N; ++n) {
      const Punkt3 d = Roznica(WezelWynikow(w, n), a);
      const double t = (d[0] * ab[0] + d[1] * ab[1] + d[2] * ab[2]) / L;
      const Punkt3 q{d[0] - t * ab[0] / L, d[1] - t * ab[1] / L, d[2] - t * ab[2] / L};
      if (t >= -kTol && t <= L + kTol && std::hypot(q[0], q[1], q[2]) <= kTol) z.push_back({t, n});
    }
  } else {
    // The circle through the three nodes in plan; the nodes on it between
    // the first and the third, ordered by their angle from the first.
    const Punkt3 c3 = WezelWynikow(w, os.Wezly[2]);
    const double ax = a[0], ay = a[1], bx = b[0], by = b[1], cx = c3[0], cy = c3[1];
    const double D = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::fabs(D) < 1e-12) return {};
    const double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / D;
    const double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / D;
    const double R = std::hypot(ax - ux, ay - uy);
    const double t0 = std::atan2(ay - uy, ax - ux);
    auto kat = [&](double x, double y) {
      double t = std::atan2(y - uy, x - ux) - t0;
      while (t < 0) t += 2 * std::numbers::pi;
      return t;
    };
    // The sense of the arc: through the second node to the third.
    const double tb = kat(bx, by), tc = kat(cx, cy);
    const bool wprzod = tb <= tc;
    const double koniec = wprzod ? tc : 2 * std::numbers::pi - tc;
    for (std::int32_t n = 1; n <= N; ++n) {
      const Punkt3 p = WezelWynikow(w, n);
      if (std::fabs(std::hypot(p[0] - ux, p[1] - uy) - R) > kTol) continue;
      double t = kat(p[0], p[1]);
      if (!wprzod) t = t == 0 ? 0 : 2 * std::numbers::pi - t;
      if (t <= koniec + kTol / std::max(R, 1e-9)) z.push_back({t, n});
    }
  }
  std::stable_sort(z.begin(), z.end());
  std::vector<std::int32_t> r;
  for (const auto& [t, n] : z) r.push_back(n);
  return r;
}

bool PoliczPrzebiegBelki(Wyniki& w, std::vector<TOsBelki>& osie, const TUstawieniaBelki& u, TPrzebiegBelki& p) {
  p = TPrzebiegBelki{};
  if (osie.empty() || w.ElementyPlaskie.empty()) return false;
  // 1. Stations: the middles of consecutive nodes, each piece continuing
  // from the end of the one before.
  std::vector<std::vector<std::int32_t>> wezly;
  std::vector<std::vector<double>> stacje;
  double c = 0, h = 0;
  for (TOsBelki& os : osie) {
    wezly.push_back(WezlyOsiBelki(w, os));
    const auto& z = wezly.back();
    std::vector<double> s;
    for (std::size_t j = 0; j + 1 < z.size(); ++j) {
      const Punkt3 d = Roznica(WezelWynikow(w, z[j + 1]), WezelWynikow(w, z[j]));
      const double h1 = std::hypot(d[0], d[1], d[2]) / 2;
      s.push_back(j == 0 ? c + h1 : s.back() + h + h1);
      h = h1;
    }
    if (!s.empty()) c = s.back() + h;
    os.LiczbaWezlow = static_cast<std::int32_t>(z.size());
    os.KoniecPrzebiegu = c;
    stacje.push_back(std::move(s));
  }
  const TypModeluZadania typ = w.TypModelu();
  const bool plyta = typ == TypModeluZadania::Plyta, powloka = typ == TypModeluZadania::Powloka;
  // A shell's forces are turned into the section plane: for the beam that
  // plane is the one of its three picked nodes. The plane the user set
  // comes back on every way out, an error too.
  struct PlaszczyznaBelki {
    Wyniki& w;
    bool zmieniona;
    std::vector<std::array<double, 3>> zachowana;
    ~PlaszczyznaBelki() {
      if (zmieniona) w.Plaskie.PlaszczyznaPrzekroju = std::move(zachowana);
    }
  } plaszczyzna{w, false, {}};
  if (powloka) {
    const TOsBelki& os = osie[0];
    plaszczyzna.zachowana = w.Plaskie.PlaszczyznaPrzekroju;
    plaszczyzna.zmieniona = true;
    w.Plaskie.PlaszczyznaPrzekroju = {WezelWynikow(w, os.Wezly[0]), WezelWynikow(w, os.Wezly[1]), WezelWynikow(w, os.Wezly[2])};
  }
  Sumator sumator{w, u, p, CzytajDaneGrubosci(w)};
  const std::int32_t E = static_cast<std::int32_t>(w.ElementyPlaskie.size());
  // 2. A plate beam on element edges: the two elements sharing each edge.
  if (plyta && u.LiczbaPasm == 2) {
    for (std::size_t k = 0; k < osie.size(); ++k) {
      const auto& z = wezly[k];
      for (std::size_t j = 0; j + 1 < z.size(); ++j) {
        const Punkt3 K = WezelWynikow(w, z[j]), N = WezelWynikow(w, z[j + 1]);
        Osie9 o1{}, o{};
        if (!NormalnaTrojkata(K, N, {K[0], K[1], 1.0}, o1)) continue;
        NormalnaTrojkata(K, N, {K[0] + o1[2], K[1] + o1[5], K[2] + o1[8]}, o);
        std::vector<std::int32_t> pasmo;
        for (std::int32_t e = 1; e <= E && pasmo.size() < 2; ++e)
          if (MaKrawedz(w, e, z[j], z[j + 1])) pasmo.push_back(e);
        if (pasmo.size() < 2) continue;
        if (!sumator.Sumuj(pasmo, z[j], z[j + 1], 2, std::atan2(K[1] - N[1], K[0] - N[0]), o, stacje[k][j])) return false;
      }
    }
    return true;
  }
  const TOsBelki& os = osie[0];
  const auto& z = wezly[0];
  if (z.size() < 2) return false;
  if (u.Prosta) {
    // 3. A straight beam: at each station the elements whose centres lie on
    // the cut, the LiczbaPasm nearest to the axis.
    const Punkt3 a = WezelWynikow(w, z[0]), b = WezelWynikow(w, z[1]);
    const double kat = powloka ? 0.0 : -std::atan2(b[1] - a[1], b[0] - a[0]);
    const Punkt3 p0 = WezelWynikow(w, os.Wezly[0]), p1 = WezelWynikow(w, os.Wezly[1]);
    Punkt3 p2 = WezelWynikow(w, os.Wezly[2]);
    if (plyta) p2 = std::fabs(p0[0] - p1[0]) < 0.1 ? Punkt3{p0[0] + 1, p0[1], p0[2]} : Punkt3{p0[0], p0[1] + 1, p0[2]};
    Osie9 o{};
    if (!NormalnaTrojkata(p0, p1, p2, o)) {
      ZlaBelka(w);
      return false;
    }
    const double z0 = powloka ? 0.0 : a[2];
    for (std::size_t s = 0; s < stacje[0].size(); ++s) {
      std::vector<std::pair<double, std::int32_t>> kandydaci;
      for (std::int32_t e = 1; e <= E; ++e) {
        const Punkt3 d = Roznica(SrodekElementuPlaskiego(w, e), a);
        if (std::fabs(Kolumna(o, 1, d) - stacje[0][s]) < 0.01 && std::fabs(Kolumna(o, 3, d) - z0) < 0.001)
          kandydaci.push_back({std::fabs(Kolumna(o, 2, d)), e});
      }
      if (kandydaci.empty()) continue;
      if (kandydaci.size() < u.LiczbaPasm) {
        ZlaBelka(w);
        return false;
      }
      std::stable_sort(kandydaci.begin(), kandydaci.end());
      std::vector<std::int32_t> pasmo;
      for (std::size_t i = 0; i < u.LiczbaPasm; ++i) pasmo.push_back(kandydaci[i].second);
      if (!sumator.Sumuj(pasmo, z[s], z[s + 1], 2, kat, o, stacje[0][s])) return false;
    }
    return true;
  }
  // 4. An arc beam, in plan: the circle through the three picked nodes; at
  // each station the elements on its radius, the nearest to the arc.
  const Punkt3 P1 = WezelWynikow(w, os.Wezly[0]), P2 = WezelWynikow(w, os.Wezly[1]), P3 = WezelWynikow(w, os.Wezly[2]);
  Osie9 ch{};
  if (!NormalnaTrojkata(P1, P2, P3, ch)) {
    ZlaBelka(w);
    return false;
  }
  const double l = std::hypot(P2[0] - P1[0], P2[1] - P1[1]) / 2;
  const double u1 = (P3[0] - P1[0]) * ch[0] + (P3[1] - P1[1]) * ch[3];
  const double w2 = (P3[0] - P1[0]) * ch[1] + (P3[1] - P1[1]) * ch[4];
  const double t = std::fabs(u1) < 1e-20 ? w2 / 2 : std::fabs(w2) < 1e-20 ? 0.0 : -u1 / w2 * (l - u1 / 2) + w2 / 2;
  const double R = std::hypot(t, l);
  const Punkt3 C{P1[0] + l * ch[0] + t * ch[1], P1[1] + l * ch[3] + t * ch[4], 0};
  for (std::size_t s = 0; s < stacje[0].size(); ++s) {
    const Punkt3 K = WezelWynikow(w, z[s]), N = WezelWynikow(w, z[s + 1]);
    const double kat = std::atan2(N[1] - K[1], N[0] - K[0]);
    const Punkt3 M{(K[0] + N[0]) / 2, (K[1] + N[1]) / 2, 0};
    Osie9 o{};
    if (!NormalnaTrojkata(C, M, {C[0], C[1], 1.0}, o)) {
      ZlaBelka(w);
      return false;
    }
    std::vector<std::pair<double, std::int32_t>> kandydaci;
    for (std::int32_t e = 1; e <= E; ++e) {
      const Punkt3 q = SrodekElementuPlaskiego(w, e);
      const Punkt3 d{q[0] - C[0], q[1] - C[1], 0};
      if (std::fabs(Kolumna(o, 3, d)) < 0.01) kandydaci.push_back({std::fabs(Kolumna(o, 1, d) - R), e});
    }
    if (kandydaci.size() < u.LiczbaPasm) {
      ZlaBelka(w);
      return false;
    }
    std::stable_sort(kandydaci.begin(), kandydaci.end());
    std::vector<std::int32_t> pasmo;
    for (std::size_t i = 0; i < u.LiczbaPasm; ++i) pasmo.push_back(kandydaci[i].second);
    if (!sumator.Sumuj(pasmo, z[s], z[s + 1], 3, kat, o, stacje[0][s])) return false;
  }
  return true;
}

Punkt3 WezelWynikow(const Wyniki& w, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) ? w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]
                                                                                : Punkt3{0, 0, 0};
}

}  // namespace qd6::wyniki
