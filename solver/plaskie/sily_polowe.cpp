#include "solver/plaskie/sily_polowe.h"

#include <algorithm>
#include <cmath>

#include "common/typ_modelu.h"
#include "common/rekordy_obciazen.h"

namespace qd6::kalder {

bool PunktWTrojkacie(double X, double Y, double x1, double y1, double x2, double y2, double x3, double y3,
                     double t, double l[3]) {
  const double D = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
  if (D == 0) return false;
  l[0] = ((x2 - X) * (y3 - Y) - (x3 - X) * (y2 - Y)) / D;
  l[1] = ((x3 - X) * (y1 - Y) - (x1 - X) * (y3 - Y)) / D;
  l[2] = ((x1 - X) * (y2 - Y) - (x2 - X) * (y1 - Y)) / D;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(l[i]) < t) l[i] = 0;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(l[i] - 1) < t) l[i] = 1;
  for (int i = 0; i < 3; ++i)
    if (l[i] < 0 || l[i] > 1) return false;
  return true;
}

namespace {

struct Siatka {
  std::vector<std::array<int, 2>> prety;
  std::vector<std::array<int, 5>> elementy;
  void Czytaj(const Solver& s, bool zPretami, bool zElementami) {
    if (zPretami) {
      std::vector<TDaneSolveraBES> bes;
      CzytajWejscie(s, "BES", bes);
      for (const auto& b : bes) prety.push_back({b.Dane.Wezel1, b.Dane.Wezel2});
    }
    if (zElementami) {
      std::vector<TDaneSolveraPLS> pls;
      CzytajWejscie(s, "PLS", pls);
      const std::size_t n = static_cast<std::size_t>(std::max(0, s.Naglowek().LiczbaPlaskichSolvera));
      if (pls.size() > n) pls.resize(n);
      for (const auto& e : pls) {
        std::array<int, 5> w{};
        for (int k = 0; k < 5; ++k) w[k] = e.Dane.Wezly[k];
        elementy.push_back(w);
      }
    }
  }
};

int Rogi(const std::array<int, 5>& w) {
  if (w[3] <= 0) return 3;
  return w[4] > 0 ? 5 : 4;
}

bool Dobry(const Solver& s, int w) { return w >= 1 && w <= static_cast<int>(s.wezly.Wspolrzedne.size()); }

const std::array<double, 3>& P(const Solver& s, int w) { return s.wezly.Wspolrzedne[w - 1]; }

void Dodaj(ObciazeniaSchematu& o, int w, int skladowa, long double F) {
  long double v[3] = {0, 0, 0};
  v[skladowa] = F;
  o.DodajSile(w, v);
}

// The level bar of a wall or shell that carries a point force lying on it:
// shares to its two ends by the lever rule, the case sums unchanged.
bool NaPrecie(const Solver& s, ObciazeniaSchematu& o, const Siatka& g, const double Pk[3], const double Q[3], double f,
              double t) {
  for (const auto& [a, b] : g.prety) {
    if (!Dobry(s, a) || !Dobry(s, b)) continue;
    const auto& A = P(s, a);
    const auto& B = P(s, b);
    if (!(std::fabs(A[2] - B[2]) < t && std::fabs((A[2] + B[2]) / 2 - Q[2]) < t)) continue;
    if (Q[0] < std::min(A[0], B[0]) - t || Q[0] > std::max(A[0], B[0]) + t) continue;
    if (Q[1] < std::min(A[1], B[1]) - t || Q[1] > std::max(A[1], B[1]) + t) continue;
    const double d[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]}, r[3] = {Q[0] - A[0], Q[1] - A[1], Q[2] - A[2]};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (L == 0) continue;
    const double c[3] = {d[1] * r[2] - d[2] * r[1], d[2] * r[0] - d[0] * r[2], d[0] * r[1] - d[1] * r[0]};
    const bool naLinii = std::fabs(A[0] - B[0]) < t || std::fabs(A[1] - B[1]) < t ||
                         std::sqrt((c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / L) < t;
    if (!naLinii) continue;
    const double sd = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    for (int k = 0; k < 3; ++k) {
      if (Pk[k] == 0) continue;
      Dodaj(o, a, k, f * Pk[k] * (L - sd) / L);
      Dodaj(o, b, k, f * Pk[k] * sd / L);
    }
    return true;
  }
  return false;
}

}  // namespace

void WektorSilPolowych(Solver& s, ObciazeniaSchematu& o, int v) {
  const TNaglowekZadania& h = s.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  const double tol = h.Odchylka, zero = h.LiczbaMinimalna;
  Siatka g;
  g.Czytaj(s, h.LiczbaPretow > 0, h.LiczbaPlaskich > 0);
  // A bar model takes a field force only at a node. Shared to the ends of
  // the bar it lies on, the force would give the right reactions but the
  // wrong bending (no moment under it, no fixed-end moments), so a force
  // between nodes is left out and counted in the message instead.
  std::vector<TSilaPola> spr;
  CzytajWejscie(s, "SPR", spr);
  int wszystkie = 0, umieszczone = 0;
  const int wezly = std::min<int>(static_cast<int>(s.wezly.Wspolrzedne.size()), std::max(0, h.LiczbaWezlowSolvera));
  for (const auto& r : spr) {
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    ++wszystkie;
    const double* Pk = r.P;
    const double* Q = r.Punkt;
    bool jest = false;
    for (int n = 1; n <= wezly && !jest; ++n) {
      const auto& X = P(s, n);
      if (std::fabs(X[0] - Q[0]) > tol || std::fabs(X[1] - Q[1]) > tol || std::fabs(X[2] - Q[2]) > tol) continue;
      long double F[3] = {0, 0, 0};
      for (int k = 0; k < 3; ++k)
        if (std::fabs(Pk[k]) > zero) F[k] = f * Pk[k], jest = true;
      if (jest) {
        o.DodajSile(n, F);
        o.DodajDoSum(v, 0, F);
      }
    }
    if (!jest && typ == TypModeluZadania::Plyta) {
      for (const auto& w : g.elementy) {
        const int m = Rogi(w);
        for (int k = 1; k + 1 < m && !jest; ++k) {
          const int c[3] = {w[0], w[k], w[k + 1]};
          if (!Dobry(s, c[0]) || !Dobry(s, c[1]) || !Dobry(s, c[2])) continue;
          double l[3];
          if (!PunktWTrojkacie(Q[0], Q[1], P(s, c[0])[0], P(s, c[0])[1], P(s, c[1])[0], P(s, c[1])[1], P(s, c[2])[0],
                               P(s, c[2])[1], tol, l))
            continue;
          for (int i = 0; i < 3; ++i) Dodaj(o, c[i], 2, l[i] * Pk[2] * f);
          const long double S[3] = {0, 0, Pk[2] * f};
          o.DodajDoSum(v, 0, S);
          jest = true;
        }
        if (jest) break;
      }
    } else if (!jest && (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Powloka) &&
               h.ElementyObcRuchomych == 1) {
      jest = NaPrecie(s, o, g, Pk, Q, f, 0.01);
    } else if (!jest && (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Powloka)) {
      for (const auto& w : g.elementy) {
        const int m = Rogi(w);
        bool poziom = true;
        for (int k = 0; k < 5; ++k)
          if (w[k] > 0 && Dobry(s, w[k]) && std::fabs(P(s, w[k])[2] - Q[2]) > 0.01) poziom = false;
        for (int k = 1; k + 1 < m && !jest; ++k) {
          const int c[3] = {w[0], w[k], w[k + 1]};
          if (!Dobry(s, c[0]) || !Dobry(s, c[1]) || !Dobry(s, c[2])) continue;
          double l[3];
          bool wTrojkacie = poziom && PunktWTrojkacie(Q[0], Q[1], P(s, c[0])[0], P(s, c[0])[1], P(s, c[1])[0],
                                                      P(s, c[1])[1], P(s, c[2])[0], P(s, c[2])[1], tol, l);
          if (!wTrojkacie && h.TylkoTarcza != 0)
            wTrojkacie = PunktWTrojkacie(Q[0], Q[2], P(s, c[0])[0], P(s, c[0])[2], P(s, c[1])[0], P(s, c[1])[2],
                                         P(s, c[2])[0], P(s, c[2])[2], tol, l);
          if (!wTrojkacie) continue;
          for (int i = 0; i < 3; ++i)
            for (int q = 0; q < 3; ++q) Dodaj(o, c[i], q, l[i] * Pk[q] * f);
          const long double S[3] = {Pk[0] * f, Pk[1] * f, Pk[2] * f};
          o.DodajDoSum(v, 0, S);
          jest = true;
        }
        if (jest) break;
      }
    }
    if (jest) ++umieszczone;
  }
  if (wszystkie > umieszczone)
    s.Okno().Komunikat({"UWAGA", "Liczba opuszczonych sił polowych: " + std::to_string(wszystkie - umieszczone),
                       "Spróbuj zwiększyć odchyłkę wyboru"});
}

void WektorObciazenRuchomych(Solver& s, ObciazeniaSchematu& o, int v) {
  std::vector<TSilaRuchoma> sru;
  std::vector<TObcDrogowe> dru;
  if (PlikZadania(s.Plik("SRU"), sizeof(TSilaRuchoma)).CzytajWszystkie(sru) != StanPliku::Ok) return;
  if (PlikZadania(s.Plik("DRU"), sizeof(TObcDrogowe)).CzytajWszystkie(dru) != StanPliku::Ok || dru.empty()) return;
  const TNaglowekZadania& h = s.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  const double t = dru[0].Odchylka, a = dru[0].BokPola;
  const int n = a == 0 ? 0 : dru[0].ModelSil;
  const bool naPretach =
      typ <= TypModeluZadania::Rama3D || (typ == TypModeluZadania::Powloka && h.ElementyObcRuchomych == 1);
  Siatka g;
  g.Czytaj(s, naPretach, !naPretach);
  for (const auto& r : sru) {
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const double* Pk = r.P;
    const double* Q = r.Punkt;
    if (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::BelkaProsta ||
        typ == TypModeluZadania::RamaPlaska) {
      // Plane models along X: the vertical is Z, in the straight beam Y.
      const int pion = typ == TypModeluZadania::BelkaProsta ? 1 : 2;
      for (const auto& [pa, pb] : g.prety) {
        if (!Dobry(s, pa) || !Dobry(s, pb)) continue;
        const auto& A = P(s, pa);
        const auto& B = P(s, pb);
        if (!(std::fabs(A[pion] - B[pion]) < t && std::fabs((A[pion] + B[pion]) / 2 - Q[pion]) < t)) continue;
        if (Q[0] < std::min(A[0], B[0]) - t || Q[0] > std::max(A[0], B[0]) + t) continue;
        const double L = std::hypot(B[0] - A[0], B[pion] - A[pion]);
        if (L == 0) continue;
        const double sd = std::hypot(Q[0] - A[0], Q[pion] - A[pion]);
        const double wa = (L - sd) / L, wb = sd / L;
        if (Pk[0] != 0) Dodaj(o, pa, 0, wa * Pk[0] * f), Dodaj(o, pb, 0, wb * Pk[0] * f);
        Dodaj(o, pa, pion, wa * Pk[pion] * f);
        Dodaj(o, pb, pion, wb * Pk[pion] * f);
        break;
      }
    } else if (naPretach) {
      NaPrecie(s, o, g, Pk, Q, f, t);
    } else if (typ == TypModeluZadania::Tarcza) {
      bool jest = false;
      for (const auto& w : g.elementy) {
        const int m = Rogi(w);
        for (int k = 0; k < m && !jest; ++k) {
          const int p = w[k], q = w[(k + 1) % m];
          if (!Dobry(s, p) || !Dobry(s, q)) continue;
          const auto& A = P(s, p);
          const auto& B = P(s, q);
          if (!(std::fabs(A[1] - B[1]) < t && std::fabs((A[1] + B[1]) / 2 - Q[1]) < t)) continue;
          if (Q[0] < std::min(A[0], B[0]) - t || Q[0] > std::max(A[0], B[0]) + t) continue;
          const double L = std::hypot(B[0] - A[0], B[1] - A[1]);
          if (L == 0) continue;
          const double sd = std::hypot(Q[0] - A[0], Q[1] - A[1]);
          const double wp = (L - sd) / L, wq = sd / L;
          if (Pk[0] != 0) Dodaj(o, p, 0, wp * Pk[0] * f), Dodaj(o, q, 0, wq * Pk[0] * f);
          Dodaj(o, p, 1, wp * Pk[1] * f);
          Dodaj(o, q, 1, wq * Pk[1] * f);
          jest = true;
        }
        if (jest) break;
      }
    } else if (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) {
      const int E = n + 1;
      const double krok = n > 0 ? a / n : 0;
      const double Pp[3] = {Pk[0] / (E * E), Pk[1] / (E * E), Pk[2] / (E * E)};
      for (int i = 0; i < E; ++i)
        for (int j = 0; j < E; ++j) {
          // One part force stays at the force's point.
          const double X = n > 0 ? Q[0] - a / 2 + i * krok : Q[0];
          const double Y = n > 0 ? Q[1] - a / 2 + j * krok : Q[1];
          for (const auto& w : g.elementy) {
            const int m = Rogi(w);
            bool dobre = true, poziom = true;
            for (int k = 0; k < m; ++k) {
              dobre = dobre && Dobry(s, w[k]);
              if (dobre && std::fabs(P(s, w[k])[2] - Q[2]) > t) poziom = false;
            }
            if (!dobre || (typ == TypModeluZadania::Powloka && !poziom)) continue;
            double udzial[5] = {0, 0, 0, 0, 0};
            if (m == 3) {
              double l[3];
              if (!PunktWTrojkacie(X, Y, P(s, w[0])[0], P(s, w[0])[1], P(s, w[1])[0], P(s, w[1])[1], P(s, w[2])[0],
                                   P(s, w[2])[1], t, l))
                continue;
              for (int k = 0; k < 3; ++k) udzial[k] = l[k];
            } else {
              double cx = 0, cy = 0;
              for (int k = 0; k < m; ++k) cx += P(s, w[k])[0] / m, cy += P(s, w[k])[1] / m;
              bool trafiony = false;
              for (int k = 0; k < m && !trafiony; ++k) {
                const int q = (k + 1) % m;
                double l[3];
                if (!PunktWTrojkacie(X, Y, P(s, w[k])[0], P(s, w[k])[1], P(s, w[q])[0], P(s, w[q])[1], cx, cy, t, l))
                  continue;
                udzial[k] += l[0];
                udzial[q] += l[1];
                for (int c = 0; c < m; ++c) udzial[c] += l[2] / m;
                trafiony = true;
              }
              if (!trafiony) continue;
            }
            for (int k = 0; k < m; ++k) {
              if (typ == TypModeluZadania::Plyta) {
                Dodaj(o, w[k], 2, f * udzial[k] * Pp[2]);
                const long double S[3] = {0, 0, f * udzial[k] * Pp[2]};
                o.DodajDoSum(v, 0, S);
              } else {
                for (int c = 0; c < 3; ++c) {
                  if (m > 3 && c < 2 && Pk[c] == 0) continue;
                  Dodaj(o, w[k], c, f * udzial[k] * Pp[c]);
                  long double S[3] = {0, 0, 0};
                  S[c] = f * udzial[k] * Pp[c];
                  o.DodajDoSum(v, 0, S);
                }
              }
            }
            break;
          }
        }
    }
  }
}

}  // namespace qd6::kalder
