// Bars along an arc through three picked points: a chain of new nodes and
// bars on a circle, an ellipse or a parabola, equal along the arc or with
// their projections equally spaced on the chord, or bars between the nodes
// already on a circular arc.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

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

// Frame coordinates (x, y) about S: the point S + x·e1 + y·e2.
struct PunktLuku {
  double x = 0, y = 0;
};

TPunkt3 WRamie(const TPunkt3& S, const TMacierz3& k, const PunktLuku& q) {
  return {S.x + q.x * k[0][0] + q.y * k[0][1], S.y + q.x * k[1][0] + q.y * k[1][1],
          S.z + q.x * k[2][0] + q.y * k[2][1]};
}

double Odleglosc(const PunktLuku& a, const PunktLuku& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The chain of an elliptic or parabolic arc of points about S: a node at
// each point (a node already there is used), a bar between consecutive
// nodes, then the files written once with an undo step. Bars of space
// frames and shells whose section axis points at the centre or square to
// the arc refer to S.
void LancuchLuku(Edytor& e, const TParametryLuku& p, const TPunkt3& S, const TMacierz3& k,
                 const std::vector<PunktLuku>& punkty) {
  const TypModeluZadania typ = e.TypModelu();
  const bool zeSrodkiem = p.OrientacjaPretow >= 4 && (typ == Rama3D || typ == Powloka);
  const std::int32_t srodek = zeSrodkiem ? DopiszSrodek(e, S) : 0;
  ZbudujSiatkeWezlow(e);
  std::int32_t poprzedni = 0;
  for (std::size_t i = 0; i < punkty.size(); ++i) {
    const std::int32_t w = WezelWPunkcie(e, WRamie(S, k, punkty[i]));
    if (i > 0) DopiszPretLuku(e, p, poprzedni, w, srodek);
    poprzedni = w;
  }
  e.Edycja.Siatka.reset();
  ZapiszGeometrieIKrok(e);
}

// The first quarter of the ellipse (a·cos φ, b·sin φ) from (a, 0) to
// (0, b) in t bars. The angle advances in steps of 0,001° from the last
// point: along the arc until the chord reaches the next length (lengths
// growing by the factor that makes the last G times the first, summing to
// the approximate quarter length), along the chord until the projection on
// the major axis reaches the next of t equal parts.
std::vector<PunktLuku> CwiartkaElipsy(double a, double b, std::int32_t t, bool poLuku, double G) {
  constexpr double krok = 1.7453292519943296e-5, prosty = std::numbers::pi / 2;
  auto punkt = [&](double fi) { return PunktLuku{a * std::cos(fi), b * std::sin(fi)}; };
  std::vector<PunktLuku> q{{a, 0}};
  double fi = 0;
  if (poLuku) {
    // The quarter of Ramanujan's first perimeter; a negative b (the arc on
    // the far side of the chord) has the same length.
    const double bb = std::fabs(b), Q = (1.5 * (a + bb) - std::sqrt(a * bb)) * std::numbers::pi / 4;
    double iloraz = 1, c = Q / t;
    if (G > 0 && G != 1 && t > 1) {
      iloraz = std::pow(G, 1.0 / (t - 1));
      if (G < 1) iloraz = 1 / iloraz;
      c = (iloraz - 1) * Q / (std::pow(iloraz, t) - 1);
    }
    for (std::int32_t j = 1; j < t; ++j) {
      do fi += krok;
      while (fi < prosty && Odleglosc(punkt(fi), q.back()) < c);
      q.push_back(punkt(std::min(fi, prosty)));
      c *= iloraz;
    }
  } else {
    for (std::int32_t j = 1; j < t; ++j) {
      const double cel = a - j * a / t;
      do fi += krok;
      while (fi < prosty && a * std::cos(fi) > cel);
      q.push_back(punkt(std::min(fi, prosty)));
    }
  }
  q.push_back({0, b});
  return q;
}

// The message of a pick whose three points give no plane.
bool BezPlaszczyzny(Edytor& e) {
  KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
  return false;
}

// Start A, middle B and end E as picked, and the frame from A towards E in
// the plane of B; false (with the message when the points give no plane)
// for fewer than three picks.
bool PunktyLukuKrzywego(Edytor& e, TPunkt3& A, TPunkt3& B, TPunkt3& E, TMacierz3& k) {
  const std::vector<TPunktWyboru>& w = e.Edycja.PunktyWyboru;
  if (w.size() < 3) return false;
  A = PunktWyboru(e, w[0]);
  B = PunktWyboru(e, w[1]);
  E = PunktWyboru(e, w[2]);
  return NormalnaTrojkata(A, E, B, k) || BezPlaszczyzny(e);
}

}  // namespace

bool GenerujLukEliptyczny(Edytor& e) {
  const TParametryLuku& p = e.Edycja.ParametryLuku;
  TPunkt3 A, B, E;
  TMacierz3 k{};
  if (!PunktyLukuKrzywego(e, A, B, E, k)) return false;
  // A quarter stands on the start, a half or a whole ellipse on the chord's
  // middle.
  const bool cwiartka = p.KatLuku == 90;
  const double AE = Dlugosc(Roznica(E, A));
  const TPunkt3 S = cwiartka ? A : TPunkt3{(A.x + E.x) / 2, (A.y + E.y) / 2, (A.z + E.z) / 2};
  const double a = cwiartka ? AE : AE / 2;
  double b = 0;
  if (p.SposobLuku == 2) b = p.WartoscH;
  else if (p.SposobLuku == 3) b = 2 * a * p.WartoscH;
  else {
    // Through the middle point: o²/a² + w²/b² = 1.
    const TPunkt3 d = Roznica(B, S);
    const double o = Iloczyn(d, Kolumna(k, 0)), w = Iloczyn(d, Kolumna(k, 1));
    if (o * o >= a * a) {
      KomunikatEdytora(e, "BŁĄD", "Zły punkt środkowy", "");
      return false;
    }
    b = a * w / std::sqrt(a * a - o * o);
  }
  if (b == 0) return BezPlaszczyzny(e);
  const std::int32_t n = p.LiczbaCzesciLuku;
  const std::int32_t t = std::max<std::int32_t>(1, p.KatLuku == 360 ? n / 4 : p.KatLuku == 180 ? n / 2 : n);
  const std::vector<PunktLuku> c1 = CwiartkaElipsy(a, b, t, p.PodzialPoLuku == 1, p.WartoscK);
  // The further quarters mirror the first one, each starting where the last
  // one ended: (−x, y) backwards, (−x, −y) forwards, (x, −y) backwards.
  std::vector<PunktLuku> punkty = c1;
  if (p.KatLuku == 180 || p.KatLuku == 360) {
    for (std::size_t i = c1.size() - 1; i-- > 0;) punkty.push_back({-c1[i].x, c1[i].y});
    if (p.KatLuku == 360) {
      for (std::size_t i = 1; i < c1.size(); ++i) punkty.push_back({-c1[i].x, -c1[i].y});
      for (std::size_t i = c1.size() - 1; i-- > 0;) punkty.push_back({c1[i].x, -c1[i].y});
    }
  }
  LancuchLuku(e, p, S, k, punkty);
  return true;
}

bool GenerujLukParaboliczny(Edytor& e) {
  TParametryLuku& p = e.Edycja.ParametryLuku;
  TPunkt3 A, B, E;
  TMacierz3 k{};
  if (!PunktyLukuKrzywego(e, A, B, E, k)) return false;
  const TPunkt3 M{(A.x + E.x) / 2, (A.y + E.y) / 2, (A.z + E.z) / 2};
  const double L = Dlugosc(Roznica(E, A)), pol = L / 2;
  const TPunkt3 d = Roznica(B, M);
  const double u = Iloczyn(d, Kolumna(k, 0)), v = Iloczyn(d, Kolumna(k, 1));
  if (u * u == pol * pol) {
    KomunikatEdytora(e, "BŁĄD", "Zły węzeł pośredni", "");
    return false;
  }
  // An even number of bars, half of them on each side of the vertex.
  if (p.LiczbaCzesciLuku % 2 != 0) ++p.LiczbaCzesciLuku;
  const std::int32_t n = std::max<std::int32_t>(2, p.LiczbaCzesciLuku), h = n / 2;
  // y = α·x² + β about the chord's middle, zero at both ends.
  double alfa = 0, beta = 0;
  if (p.SposobLuku == 1) {
    alfa = v / (u * u - pol * pol);
    beta = -pol * pol * alfa;
  } else {
    beta = p.SposobLuku == 2 ? p.WartoscH : L * p.WartoscH;
    alfa = -beta / (pol * pol);
  }
  if (beta == 0) return BezPlaszczyzny(e);
  auto punkt = [&](double x) { return PunktLuku{x, alfa * x * x + beta}; };
  std::vector<PunktLuku> polowa{punkt(pol)};
  if (p.PodzialPoLuku == 1) {
    // Equal chords of the half's length over h, the half measured on a
    // polyline of 100001 points; x moves towards the vertex by 1e-5 m at a
    // time until the chord is long enough.
    double dl = 0;
    for (int i = 1; i <= 100000; ++i) dl += Odleglosc(punkt(pol - L * i / 200000), punkt(pol - L * (i - 1) / 200000));
    const double c = dl / h;
    for (std::int32_t j = 1; j < h; ++j) {
      const double x0 = polowa.back().x;
      double delta = 0;
      do delta += 1e-5;
      while (x0 - delta > 0 && Odleglosc(punkt(x0 - delta), polowa.back()) < c);
      polowa.push_back(punkt(std::max(x0 - delta, 0.0)));
    }
  } else {
    for (std::int32_t j = 1; j < h; ++j) polowa.push_back(punkt(pol - L * j / n));
  }
  // From the end E over the vertex to the start A.
  std::vector<PunktLuku> punkty = polowa;
  punkty.push_back({0, beta});
  for (std::size_t i = polowa.size(); i-- > 0;) punkty.push_back({-polowa[i].x, polowa[i].y});
  LancuchLuku(e, p, M, k, punkty);
  return true;
}

bool DodajPretyNaLuku(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.PunktyWyboru.size() < 3) return false;
  TParametryLuku& p = s.ParametryLuku;
  auto punkt = [&](std::size_t i) { return PunktWyboru(e, s.PunktyWyboru[i]); };
  const TPunkt3 P1 = punkt(0), P2 = punkt(1), P3 = punkt(2);
  const bool przezSrodek = p.SposobLuku >= 4;
  if (p.RodzajLuku == 2) return GenerujLukEliptyczny(e);
  if (p.RodzajLuku == 3) return GenerujLukParaboliczny(e);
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
  if (katDany) K = p.KatLuku * std::numbers::pi / 180;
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
  if (dluga) K = katDany ? -K : K - 2 * std::numbers::pi;

  // An arc about a picked centre joins the nodes already on it the same way.
  if (p.LiczbaCzesciLuku <= 0)
    return PretyNaIstniejacychWezlach(e, NaOkregu(M, k, R, 0), NaOkregu(M, k, R, K / 2), NaOkregu(M, k, R, K));

  if (std::fabs(K) > std::numbers::pi && p.PodzialPoLuku == 0) {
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
      double krok = (K < 0 ? -1 : 1) * std::numbers::pi / 100, rPoprz = -1;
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
