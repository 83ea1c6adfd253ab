// Bars along a circular arc through three picked points: a chain of new
// nodes and bars, equal along the arc or with their projections equally
// spaced on the chord, or bars between the nodes already on the arc.
#include <cmath>
#include <numbers>

#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

constexpr double kPi = std::numbers::pi;

TPunkt3 Kolumna(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

double Iloczyn(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TPunkt3 Roznica(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

double Dlugosc(const TPunkt3& a) { return std::sqrt(Iloczyn(a, a)); }

// The point at angle fi of the circle of radius R about M in the plane of
// the frame's first two axes.
TPunkt3 NaOkregu(const TPunkt3& M, const TMacierz3& k, double R, double fi) {
  const double c = R * std::cos(fi), s = R * std::sin(fi);
  return {M.x + c * k[0][0] + s * k[0][1], M.y + c * k[1][0] + s * k[1][1], M.z + c * k[2][0] + s * k[2][1]};
}

// The reference point of bars whose section axis points at the centre or is
// square to the arc's plane: appended to the reference vectors, coordinates
// below the zero threshold made 0. Returns its number.
std::int32_t DopiszSrodek(Edytor& e, TPunkt3 M) {
  const double prog = e.Naglowek().LiczbaMinimalna;
  for (double* c : {&M.x, &M.y, &M.z})
    if (std::fabs(*c) < prog) *c = 0;
  e.WektoryKIE.push_back({M.x, M.y, M.z});
  return static_cast<std::int32_t>(e.WektoryKIE.size());
}

TPret PretLuku(const TParametryLuku& p, std::int32_t w1, std::int32_t w2, std::int32_t srodek) {
  TPret b{};
  b.Wezel1 = w1;
  b.Wezel2 = w2;
  b.ObrotPrzekroju = p.OrientacjaPretow == 5 ? 1 : 0;  // a quarter turn from the centre's direction
  b.Material = static_cast<std::uint8_t>(p.MaterialLuku);
  b.Przekroj = static_cast<std::uint8_t>(p.PrzekrojLuku);
  b.KodOsi = p.OrientacjaPretow < 4 ? p.OrientacjaPretow : 0;
  b.WektorKIE = srodek;
  return b;
}

void DopiszPretLuku(Edytor& e, const TParametryLuku& p, std::int32_t w1, std::int32_t w2, std::int32_t srodek) {
  if (w1 == w2) return;  // two arc points in one node make no bar
  UstawPret(e, e.LiczbaPretow() + 1, PretLuku(p, w1, w2, srodek));
}

// Bars between consecutive nodes already on the arc through the points.
bool PretyNaIstniejacychWezlach(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c) {
  const TParametryLuku& p = e.Edycja.ParametryLuku;
  TPunkt3 M;
  double R = 0;
  TMacierz3 m{};
  if (!SrodekLuku(a, b, c, M, R, m)) return false;
  const bool wezly = e.Edycja.WyborWezlow, prety = e.Edycja.WyborPretow;
  e.Edycja.WyborWezlow = true;
  e.Edycja.WyborPretow = false;
  WyborLukiem(e, a, b, c);
  e.Edycja.WyborWezlow = wezly;
  e.Edycja.WyborPretow = prety;
  const std::vector<std::int32_t> lista = e.ZbiorWyboru;
  e.ZbiorWyboru.clear();
  if (lista.size() < 2) return false;
  const std::int32_t srodek = p.OrientacjaPretow >= 4 ? DopiszSrodek(e, M) : 0;
  for (std::size_t i = 0; i + 1 < lista.size(); ++i) DopiszPretLuku(e, p, lista[i], lista[i + 1], srodek);
  ZapiszGeometrieIKrok(e);
  return true;
}

}  // namespace

bool DodajPretyNaLuku(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.PunktyWyboru.size() < 3) return false;
  TParametryLuku& p = s.ParametryLuku;
  auto punkt = [&](std::size_t i) { return PunktWyboru(e, s.PunktyWyboru[i]); };
  const TPunkt3 P1 = punkt(0), P2 = punkt(1), P3 = punkt(2);
  const bool przezSrodek = p.SposobLuku >= 4;
  if (p.RodzajLuku != 1) {
    KomunikatEdytora(e, "UWAGA", "Dostępny jest tylko łuk kołowy", "");
    return false;
  }
  if (p.LiczbaCzesciLuku <= 0 && !przezSrodek) return PretyNaIstniejacychWezlach(e, P1, P2, P3);

  // Methods 1-3: start A, middle B, end E; methods 4 and 5: centre, start
  // S and end E.
  const TPunkt3 A = P1, B = P2, E = P3;
  TMacierz3 k{};
  if (!(przezSrodek ? NormalnaTrojkata(P1, P2, P3, k) : NormalnaTrojkata(A, E, B, k))) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
    return false;
  }
  TPunkt3 M;
  double R = 0, h = 0;
  if (!przezSrodek) {
    const double F = Dlugosc(Roznica(A, E)) / 2;
    double m = 0;
    if (p.SposobLuku == 1) {
      TMacierz3 rama{};
      SrodekLuku(A, B, E, M, R, rama);
    } else {
      h = p.SposobLuku == 2 ? p.WartoscH : 2 * p.WartoscH * F;
      if (h == 0) {
        KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
        return false;
      }
      R = F * F / (2 * h) + h / 2;
      m = h - R;
      M = {A.x + F * k[0][0] + m * k[0][1], A.y + F * k[1][0] + m * k[1][1], A.z + F * k[2][0] + m * k[2][1]};
      if (p.SposobLuku == 3 && p.WartoscH == 0.5 && p.KatLuku == 0) p.KatLuku = 180;
    }
  } else {
    M = P1;
    R = p.SposobLuku == 4 ? p.WartoscH : Dlugosc(Roznica(P2, P1));
    if (R <= 0) {
      KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
      return false;
    }
  }
  const TypModeluZadania typ = e.TypModelu();
  const bool zeSrodkiem = p.OrientacjaPretow >= 4 && (typ == Rama3D || typ == Powloka);

  // The arc's own frame: origin at the centre, first axis towards the
  // start, the arc turning towards the end (or the middle point when the
  // end lies opposite the start).
  if (!przezSrodek && !NormalnaTrojkata(M, A, E, k) && !NormalnaTrojkata(M, A, B, k)) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
    return false;
  }
  const bool katDany = p.KatLuku != 0;
  double K = 0;
  if (katDany) K = p.KatLuku * kPi / 180;
  else {
    const TPunkt3 d = Roznica(E, M);
    K = std::atan2(Iloczyn(d, Kolumna(k, 1)), Iloczyn(d, Kolumna(k, 0)));
  }
  bool dluga = false;
  if (p.SposobLuku == 1) {
    // The arc through the middle point: the long way round when that point
    // lies outside the short arc from the start to the end.
    const TPunkt3 d = Roznica(B, M);
    const double fiB = std::atan2(Iloczyn(d, Kolumna(k, 1)), Iloczyn(d, Kolumna(k, 0)));
    dluga = fiB < 0 || (!katDany && fiB > K + 1e-9);
  } else if (p.SposobLuku == 2) {
    dluga = h > R;
  }
  if (dluga) K = katDany ? -K : K - 2 * kPi;

  // An arc about a picked centre joins the nodes already on it the same way.
  if (p.LiczbaCzesciLuku <= 0)
    return PretyNaIstniejacychWezlach(e, NaOkregu(M, k, R, 0), NaOkregu(M, k, R, K / 2), NaOkregu(M, k, R, K));

  if (std::fabs(K) > kPi && p.PodzialPoLuku == 0) {
    if (!KomunikatEdytora(e, "PYTANIE", "Musi być równy podział łuku", "Zmienić?", "Tak", "Nie")) return false;
    p.PodzialPoLuku = 1;
  }

  const std::int32_t srodek = zeSrodkiem ? DopiszSrodek(e, M) : 0;
  const std::int32_t n = p.LiczbaCzesciLuku;
  ZbudujSiatkeWezlow(e);
  // The ends: the picked start and end points themselves where the arc
  // runs from one to the other, so that they are not moved by rounding.
  const TPunkt3 P0 = przezSrodek ? NaOkregu(M, k, R, 0) : A;
  TPunkt3 Pk = NaOkregu(M, k, R, K);
  if (!przezSrodek && (!katDany || Dlugosc(Roznica(Pk, E)) <= e.Naglowek().Odchylka)) Pk = E;
  std::int32_t poprzedni = WezelWPunkcie(e, P0);
  if (p.PodzialPoLuku == 1) {
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t w = WezelWPunkcie(e, j == n ? Pk : NaOkregu(M, k, R, j * K / n));
      DopiszPretLuku(e, p, poprzedni, w, srodek);
      poprzedni = w;
    }
  } else {
    // Projections on the chord between the arc's ends equally spaced: the
    // angle of each node is searched from the last one, its step halved and
    // turned back whenever the projection passes the target.
    const TPunkt3 Q{(P0.x + Pk.x) / 2, (P0.y + Pk.y) / 2, (P0.z + Pk.z) / 2};
    const double N = Dlugosc(Roznica(P0, Pk));
    const TPunkt3 e1{(P0.x - Q.x) / (N / 2), (P0.y - Q.y) / (N / 2), (P0.z - Q.z) / (N / 2)};
    double fi = 0;
    for (std::int32_t j = 1; j <= n; ++j) {
      const double t = N / 2 - N * j / n;
      double krok = (K < 0 ? -1 : 1) * kPi / 100, rPoprz = -1;
      for (int iter = 0; iter < 10000; ++iter) {
        fi += krok;
        const double u = Iloczyn(Roznica(NaOkregu(M, k, R, fi), Q), e1);
        if (std::fabs(u - t) < 1e-6) break;
        const double r = t - u;
        if ((r < 0) != (rPoprz < 0)) krok = -krok / 2;
        rPoprz = r;
      }
      const std::int32_t w = WezelWPunkcie(e, j == n ? Pk : NaOkregu(M, k, R, fi));
      DopiszPretLuku(e, p, poprzedni, w, srodek);
      poprzedni = w;
    }
  }
  e.Edycja.Siatka.reset();
  ZapiszGeometrieIKrok(e);
  return true;
}

}  // namespace qd6::edytor
