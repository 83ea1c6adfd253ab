#include "solver/prety/sily_wezlow.h"
#include "common/typ_modelu.h"
#include "common/suma_sil.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "solver/uklad_elementu_plaskiego.h"
#include "solver/przekroje.h"
#include "solver/rekordy_robocze.h"
#include "solver/tablice_wezlow.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

void WektorObciazenMasami(Solver& s, ObciazeniaSchematu& o, int v, const TSchematObciazen& schemat) {
  const TNaglowekZadania& h = s.Naglowek();
  const int wezly = static_cast<int>(s.wezly.Wspolrzedne.size());
  std::vector<long double> masy(static_cast<std::size_t>(wezly) + 1, 0.0L);
  TabliceMaterialow t;
  t.CzytajMaterialy(s);
  t.CzytajPrzekroje(s);
  auto Ro = [&](int m) { return t.Ciezar(m) / 9.81L; };
  auto Dodaj = [&](std::int32_t n, long double m) {
    if (n >= 1 && n <= wezly) masy[n] += m;
  };

  PretyPrzebiegu prety;
  prety.Czytaj(s);
  PolePoczatkuPreta pole;
  for (const auto& b : prety.bes) {
    const auto& p = b.Dane;
    long double d[3];
    if (!WektorPreta(s, b, d)) continue;
    const long double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const long double A1 = pole.A(s, t, b);
    long double m = L * Ro(p.Material) * A1;
    if (p.Material2 != 0 && p.Przekroj2 != 0) m += L * Ro(p.Material2) * t.A(p.Przekroj2);
    Dodaj(p.Wezel1, m / 2);
    Dodaj(p.Wezel2, m / 2);
  }

  // Plane elements.
  std::vector<TDaneSolveraPLS> pls;
  CzytajWejscie(s, "PLS", pls);
  pls.resize(std::min<std::size_t>(pls.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPlaskichSolvera))));
  std::vector<TGrubosc> gru;
  CzytajWejscie(s, "GRU", gru);
  auto Grubosc = [&](int g) -> long double {
    if (g < 1 || g > static_cast<int>(gru.size())) return 0.0L;
    return h.RodzajPlyty == 1 ? gru[g - 1].C : gru[g - 1].h;
  };
  for (const auto& e : pls) {
    std::vector<std::int32_t> w;
    for (std::int32_t n : e.Dane.Wezly)
      if (n > 0 && n <= wezly) w.push_back(n);
    if (w.size() < 3) continue;
    auto X = [&](std::size_t k) { return s.wezly.Wspolrzedne[w[k] - 1]; };
    long double S = 0;
    if (TypModelu(h) == TypModeluZadania::Powloka) {
      // The signed fan in the element's own axes, the coordinates the shell
      // element itself is built in; an element without axes has no area.
      long double x[5], y[5], psi = 0;
      Macierz3 R;
      if (UkladLokalnyElementuPlaskiego(s, e, x, y, psi, R))
        for (int k = 1; k + 1 < LiczbaWezlowElementu(e); ++k)
          S += PoleTrojkataElementu(x[0], y[0], x[k], y[k], x[k + 1], y[k + 1]);
    } else {
      for (std::size_t k = 1; k + 1 < w.size(); ++k)
        S += PoleTrojkataElementu(X(0)[0], X(0)[1], X(k)[0], X(k)[1], X(k + 1)[0], X(k + 1)[1]);
    }
    const long double nn = static_cast<long double>(w.size());
    if (TypModelu(h) == TypModeluZadania::OsiowaSymetria) {
      for (std::size_t k = 0; k < w.size(); ++k)
        Dodaj(w[k], S * Ro(e.Dane.Material) / nn * 2 * std::numbers::pi_v<long double> * X(k)[0]);
    } else {
      long double m = S * Ro(e.Dane.Material) * Grubosc(e.Dane.Grubosc);
      if (e.Dane.Material2 != 0 && e.Dane.Grubosc2 != 0) m += S * Ro(e.Dane.Material2) * Grubosc(e.Dane.Grubosc2);
      for (std::int32_t n : w) Dodaj(n, m / nn);
    }
  }

  // Point masses in kg, in tonnes like the element masses.
  std::vector<TMasa> mas;
  CzytajWejscie(s, "MAS", mas);
  for (const auto& m : mas) Dodaj(s.wezly.WezelSolvera(m.Wezel), static_cast<long double>(m.Masa) / 1000.0L);

  const long double obroty = schemat.Obroty > 0 ? schemat.Obroty : 0.0f;
  const long double eps = schemat.Przyspieszenie;
  const long double w2 = std::pow(std::numbers::pi_v<long double> * obroty / 30, 2);
  const auto& uzyte = s.schemat.WezelUzyty;
  const bool plaszczyznaXZ =
      TypModelu(h) == TypModeluZadania::KrataPlaska || TypModelu(h) == TypModeluZadania::RamaPlaska;
  for (int i = 1; i <= wezly; ++i) {
    const long double m = masy[i];
    if (!(m > 0) || i > static_cast<int>(uzyte.size()) || !uzyte[i - 1]) continue;
    const auto& P = s.wezly.Wspolrzedne[i - 1];
    const long double d[3] = {P[0] - schemat.PunktA[0], P[1] - schemat.PunktA[1], P[2] - schemat.PunktA[2]};
    long double F[3] = {0, 0, 0};
    if (schemat.PunktyOsi == 1) {
      const long double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      if (r > 1e-6) {
        if (w2 > 0) {
          for (int k = 0; k < 3; ++k) F[k] = m * w2 * d[k];
        } else if (plaszczyznaXZ) {
          // A plane truss or frame lies in X and Z and turns about the axis
          // through A along Y: across the line to A in that plane.
          F[0] = m * eps * d[2];
          F[2] = -m * eps * d[0];
        } else {
          // Tangential, across the line to A in the plane of X and Y.
          F[0] = m * eps * d[1];
          F[1] = -m * eps * d[0];
        }
      }
    } else {
      const long double os[3] = {schemat.PunktB[0] - schemat.PunktA[0], schemat.PunktB[1] - schemat.PunktA[1],
                                 schemat.PunktB[2] - schemat.PunktA[2]};
      Macierz3 R;
      if (MacierzTransformacjiPreta(false, R, os[0], os[1], os[2], d[0], d[1], d[2], h.TypModelu)) {
        const long double rho = d[0] * R[1][0] + d[1] * R[1][1] + d[2] * R[1][2];
        for (int k = 0; k < 3; ++k) F[k] = w2 > 0 ? m * rho * w2 * R[1][k] : m * rho * eps * R[2][k];
      }
    }
    o.DodajSile(i, F);
    o.DodajDoSum(v, 0, F);
  }
}

// Node-force records appended at a time (4096 records of 96 bytes).
constexpr int kSilWBloku = 4096;

bool ZapiszSilyWezlow(Solver& s, ObciazeniaSchematu& o, int v, PlikRoboczy& silWez, PlikRoboczy* silWe0) {
  Jednostkowa(s.MacierzElementu);
  const auto& uklady = s.wezly.UkladWezla;
  const int n = static_cast<int>(std::min(o.Wezly.size(), s.wezly.Rownania.size()));
  // The records are appended in blocks: a plate of a million equations
  // loads every one of its nodes, and a write a node would be a call to the
  // system each.
  std::vector<TSilaWezlowa> blok;
  blok.reserve(static_cast<std::size_t>(std::min(n, kSilWBloku)));
  auto Oddaj = [&] {
    const bool ok = blok.empty() || (silWez.Dopisz(blok.data(), blok.size()) &&
                                     (!silWe0 || silWe0->Dopisz(blok.data(), blok.size())));
    blok.clear();
    return ok;
  };
  for (int i = 1; i <= n; ++i) {
    const auto& w = o.Wezly[i - 1];
    bool niezerowe = false;
    for (long double x : w) niezerowe |= x != 0;
    if (!niezerowe) continue;
    TSilaWezlowa r{};
    long double L[6];
    std::copy(w.begin(), w.end(), L);
    if (!uklady.empty() && i <= static_cast<int>(uklady.size()) && uklady[i - 1] > 0) {
      Macierz3 M;  // columns: the node's axes
      TransformacjaKoncaElementu(s, i, M);
      ObrocWstecz(M, w.data(), L);
      ObrocWstecz(M, w.data() + 3, L + 3);
    }
    for (int c = 0; c < 6; ++c) {
      r.Sily[c].Ustaw(L[c]);
      r.Rownania[c] = s.wezly.Rownania[i - 1][c];
    }
    r.Schemat = v;
    r.Wezel = i;
    blok.push_back(r);
    ++o.LiczbaSilWezlowych;
    if (static_cast<int>(blok.size()) == kSilWBloku && !Oddaj()) return false;
  }
  return Oddaj();
}

bool ZapiszSumySchematow(const Solver& s, const ObciazeniaSchematu& o, int liczbaSchematow) {
  std::vector<TSumaSil> sumy(static_cast<std::size_t>(std::max(0, liczbaSchematow)), TSumaSil{});
  for (int v = 0; v < liczbaSchematow && v < static_cast<int>(o.Sumy.size()); ++v)
    for (int k = 0; k < 4; ++k) sumy[v].Sumy[k] = o.Sumy[v][k];
  return PlikZadania(s.Plik("SUM"), sizeof(TSumaSil)).ZapiszWszystkie(sumy) == StanPliku::Ok;
}

}  // namespace qd6::kalder
