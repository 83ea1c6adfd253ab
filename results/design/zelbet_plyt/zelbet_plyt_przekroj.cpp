#include "results/design/zelbet_plyt/zelbet_plyt_przekroj.h"

#include <algorithm>
#include <cmath>

#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The geometry of the four layers of a point: axis distances, effective
// depths, the thicknesses and the levers of the uncracked section.
struct Geometria {
  std::array<double, 4> a{}, d{}, h{}, y{};
  std::array<double, 4> fi{};     // nominal diameters, mm
  bool zebrowa = false;
};

// μ and ξ of a moment; false when the section cannot carry it (PN-B: 1 - 2μ
// not above 0); EN clamps μ to 0.5.
bool MiXi(bool en, double M, double d, double fcd, double& xi) {
  double mi = M / (d * d * fcd * 1000);
  if (en)
    mi = std::min(mi, 0.5);
  else if (1 - 2 * mi <= 0)
    return false;
  xi = 1 - std::sqrt(std::max(0.0, 1 - 2 * mi));
  return true;
}

// Both faces in tension under one set: the layer of face `t` (tension d_t)
// with the other face's axis distance a_o.
double PoleDwustronne(bool en, double Mt, double Mo, double dt, double ao, double fcd, double fyd, double xiLim) {
  if (Mt < Mo) return Mt * 1000 / ((dt - ao) * fyd);
  const double dM = Mt - Mo;
  double xi = 0;
  if (!MiXi(en, dM, dt, fcd, xi)) return -1;
  double A = 0;
  if (xi <= 2 * ao / dt)
    A = Mt * 1000 / ((dt - ao) * fyd);
  else
    A = Mo * 1000 / ((dt - ao) * fyd) + dM * 1000 / (dt * fyd * (1 - 0.5 * xi));
  if (xi > xiLim) return en ? -A : -1;
  return A;
}

// The areas of one direction from its bottom and top moments.
void Kierunek(bool en, const TZbrojenieObszaru& z, const TDanePrzekroju& p, const Geometria& g, int b, int t,
              double Mb, double Mt, std::array<double, 4>& A) {
  if (Mb > 0 && Mt >= 0) {
    A[b] = PoleWarstwy(en, Mb, g.d[b], z.Fcd, z.Fyd[b], p.Xi[b]);
  } else if (Mb <= 0 && Mt < 0) {
    A[t] = PoleWarstwy(en, -Mt, g.d[t], z.Fcd, z.Fyd[t], p.Xi[t]);
  } else if (Mb > 0 && Mt < 0) {
    const double mb = std::fabs(Mb), mt = std::fabs(Mt);
    A[b] = PoleDwustronne(en, mb, mt, g.d[b], g.a[t], z.Fcd, z.Fyd[b], p.Xi[b]);
    A[t] = PoleDwustronne(en, mt, mb, g.d[t], g.a[b], z.Fcd, z.Fyd[t], p.Xi[t]);
  }
}

// Prepares the geometry; false (error 1) when a cover does not fit.
bool PrzygotujGeometrie(bool en, const TZbrojenieObszaru& z, const TDanePrzekroju& p, const TZbrojeniePlyty& R,
                        Geometria& g) {
  const TWpisGrubosci& G = p.G;
  g.zebrowa = G[4] != 0 || G[5] != 0;
  const double hX = G[0], hY = G[1], e = G[2];
  g.h = {hX, hY, hX, hY};
  for (int k = 0; k < 4; ++k) {
    g.fi[k] = p.SrednicePodgladu ? z.Srednica[k] : SrednicaZastepcza(en, R.Srednice[k]);
    g.a[k] = (g.fi[k] / 2 + R.Otuliny[k]) / 1000;
  }
  double granica[4];
  if (g.zebrowa) {
    const double tX = G[2], bX = G[3], tY = G[4], bY = G[5];
    g.d = {2 * bX - g.a[0], 2 * bY - g.a[1], 2 * tX - g.a[2], 2 * tY - g.a[3]};
    g.y = {bX != 0 ? bX : hX / 2, bY != 0 ? bY : hY / 2, tX != 0 ? tX : hX / 2, tY != 0 ? tY : hY / 2};
    granica[0] = 1000 * bX, granica[1] = 1000 * bY, granica[2] = 1000 * tX, granica[3] = 1000 * tY;
  } else {
    g.d = {hX - g.a[0] + e, hY - g.a[1] + e, hX - g.a[2] - e, hY - g.a[3] - e};
    // Only the levers of direction X follow the beam strip's eccentricity.
    g.y = {0.5 * hX + e, 0.5 * hY, 0.5 * hX - e, 0.5 * hY};
    granica[0] = 500 * (hX - e), granica[1] = 500 * (hY - e), granica[2] = 500 * (hX + e), granica[3] = 500 * (hY + e);
  }
  for (int k = 0; k < 4; ++k)
    if (g.fi[k] / 2 + R.Otuliny[k] > granica[k]) return false;
  return true;
}

// Moments below the cracking moments of their layers count as 0.
std::array<double, 4> MomentyPozaRysami(const Geometria& g, const TZbrojeniePlyty& R, double fct, bool bezMcr) {
  std::array<double, 4> M{};
  for (int k = 0; k < 4; ++k) {
    M[k] = R.Momenty[k];
    if (bezMcr || g.y[k] == 0) continue;
    const double h = g.h[k];
    const double Mcr = fct * 1000 * h * h * h / 12 / g.y[k];
    if (std::fabs(M[k]) < Mcr) M[k] = 0;
  }
  return M;
}

// The area of a PN-B layer by the strength of plain concrete under the
// moment (the minimum reinforcement waived): σ of the uncracked section up
// to `fctGranica`, the matching strength class and its design strength.
double PoleZNosnosciBetonu(const TZbrojenieObszaru& z, double M, double h, double d, double fyd, double fctGranica,
                           double A) {
  const double sigma = std::min(6 * std::fabs(M) / (h * h * 1000), fctGranica);
  const double fckP = 1.25 * std::pow(8.5714 * sigma, 1.5);
  const double alfa = z.AlfaCC == 0 ? 1.0 : z.AlfaCC;
  const double gamma = z.Sytuacja == 1 ? 1.5 : 1.3;
  const double fcdP = alfa * 0.8 * fckP / gamma;
  const double mi = std::fabs(M) / (d * d * fcdP * 1000);
  if (!(1 - 2 * mi > 0)) return A;
  const double xi = 1 - std::sqrt(1 - 2 * mi);
  return std::fabs(M) * 1000 / (d * fyd * (1 - 0.5 * xi));
}

// Keeps the larger areas in the record; a negative one marks the layer
// overloaded for good; unless expert, provided bars below the required area
// are dropped.
void Zachowaj(const TZbrojenieObszaru& z, const std::array<double, 4>& A, TZbrojeniePlyty& R) {
  for (int k = 0; k < 4; ++k) {
    if (A[k] < 0)
      R.Pola[k] = -1;
    else if (R.Pola[k] >= 0 && R.Pola[k] < A[k])
      R.Pola[k] = static_cast<float>(A[k]);
  }
  if (z.Ekspert) return;
  for (int k = 0; k < 4; ++k)
    if (R.Zadane[k] < R.Pola[k]) R.Zadane[k] = 0;
}

}  // namespace

double PoleWarstwy(bool en, double M, double d, double fcd, double fyd, double xiLim) {
  double xi = 0;
  if (!MiXi(en, M, d, fcd, xi)) return -1;
  const double A = M * 1000 / (d * fyd * (1 - 0.5 * xi));
  if (xi > xiLim) return en ? -A : -1;
  return A;
}

KodBleduPunktu ZbrojPunktPNB(const Wyniki& w, const TZbrojenieObszaru& z, const TDanePrzekroju& p, TZbrojeniePlyty& R,
                             std::array<double, 4>& d) {
  Geometria g;
  const bool ok = PrzygotujGeometrie(false, z, p, R, g);
  d = g.d;
  if (!ok) return PunktZlaGeometria;
  const std::array<double, 4> M = MomentyPozaRysami(g, R, 1.3 * z.FctdG, false);
  std::array<double, 4> A{};
  if (M == std::array<double, 4>{} && !z.Wymuszenie) return PunktBezBledu;
  Kierunek(false, z, p, g, 0, 2, M[0], M[2], A);
  Kierunek(false, z, p, g, 1, 3, M[1], M[3], A);

  // Minimum reinforcement of the tension layers.
  for (int k = 0; k < 4; ++k) {
    if (!(A[k] > 0)) continue;
    const double fyk = FykStali(w, z.NazwaStali[k].Tekst(), false);
    const double ro = std::max(1.3, fyk > 0 ? 260 * z.Fctm / fyk : 0.0);
    const double Amin = ro * g.d[k] * 1000;
    if (A[k] >= Amin) continue;
    A[k] = z.BezMinimum ? PoleZNosnosciBetonu(z, M[k], g.h[k], g.d[k], z.Fyd[k], z.FctdG, A[k]) : Amin;
  }

  // Restraint: the face where it acts, unless already cracked by the
  // permanent gravity stresses.
  if (z.Wymuszenie) {
    const double fe = z.FctEff;
    const bool dzialaj[4] = {z.RysaDol && fe - p.SigmaGX > 0, z.RysaDol && fe - p.SigmaGY > 0,
                             z.RysaGora && p.SigmaGX + fe > 0, z.RysaGora && p.SigmaGY + fe > 0};
    for (int k = 0; k < 4; ++k) {
      if (!dzialaj[k] || A[k] < 0) continue;
      const double fyk = FykStali(w, z.NazwaStali[k].Tekst(), false);
      const double sigmaS = std::min(NaprezenieGraniczneStaliPNB(z.RysaGraniczna, R.Srednice[k], fyk), fyk);
      const double h = g.h[k];
      double kw = 1.0;
      if (!z.WymuszenieZewnetrzne) kw = h <= 0.3 ? 0.8 : (h < 0.8 ? 0.8 - 0.6 * (h - 0.3) : 0.5);
      if (sigmaS > 0) A[k] = std::max(A[k], kw * 0.2 * fe * h * 1e6 / sigmaS);
    }
  }
  Zachowaj(z, A, R);
  return PunktBezBledu;
}

KodBleduPunktu ZbrojPunktEN(const Wyniki& w, const TZbrojenieObszaru& z, const TDanePrzekroju& p, TZbrojeniePlyty& R,
                            std::array<double, 4>& d) {
  Geometria g;
  const bool ok = PrzygotujGeometrie(true, z, p, R, g);
  d = g.d;
  if (!ok) return PunktZlaGeometria;
  const std::array<double, 4> M = MomentyPozaRysami(g, R, z.Fctd, z.BezMcr != 0);
  std::array<double, 4> fyk{};
  for (int k = 0; k < 4; ++k) fyk[k] = FykStali(w, z.NazwaStali[k].Tekst(), true);

  // The shrinkage and temperature check and its steel stress limits.
  const bool skurcz = (z.SkurczX && p.SigmaSX != 0) || (z.SkurczY && p.SigmaSY != 0);
  std::array<double, 4> sLim{};
  if (skurcz)
    for (int k = 0; k < 4; ++k) {
      const double fi = p.SrednicePodgladu ? z.Srednica[k] : R.Srednice[k];
      sLim[k] = NaprezenieGraniczneStaliEN(z.RysaGraniczna, fi, fyk[k]);
      if (sLim[k] < 0) return PunktZlaSrednica;
    }
  std::array<double, 4> A{};
  if (M == std::array<double, 4>{} && !skurcz) return PunktBezBledu;
  Kierunek(true, z, p, g, 0, 2, M[0], M[2], A);
  Kierunek(true, z, p, g, 1, 3, M[1], M[3], A);

  // With the minimum waived a layer keeps the steel of its bending design
  // (and its overload mark): PN-EN 1992-1-1 has no strength of a weaker
  // concrete to design by, and the PN-B rule's class taken from fctd lies
  // above the set's own, which would cut the steel below the design and
  // hide an overload. The minimum of 9.2.1.1 is left to ZbrojPunkt.

  // Shrinkage minimum: the in-plane tension of the direction, the gravity
  // stress of the face added where both stretch it. A1 is the minimum of
  // PN-EN 1992-1-1 9.2.1.1 (9.1N), A2 that of 7.3.2 (7.1), As,min·σs =
  // kc·k·fct,eff·Act, each face taking the tension zone Act = h/2 of its
  // own (the whole of a bent section's tension zone, half of a section
  // wholly in tension).
  auto skurczKierunku = [&](double sigmaS, double sigmaG, int b, int t, double h) {
    for (int k : {b, t}) {
      double s = sigmaS;
      if (k == b && sigmaG > 0 && s < 0) s = sigmaG + s;
      if (k == t && sigmaG < 0 && s < 0) s = s - sigmaG;
      if (!(A[k] >= 0 && s < 0)) continue;
      double kk = 0, kc = 0;
      WspolczynnikiKKc(s, h, z.FctEff, kk, kc);
      const double A1 = std::max(1.3, fyk[k] > 0 ? 260 * z.Fctm / fyk[k] : 0.0) * g.d[k] * 1000;
      const double A2 = sLim[k] != 0 ? 0.5 * kc * kk * z.FctEff * h * 1e6 / sLim[k] : 0.0;
      A[k] = std::max({A[k], A1, A2});
    }
  };
  if (z.SkurczX) skurczKierunku(p.SigmaSX, p.SigmaGX, 0, 2, g.h[0]);
  if (z.SkurczY) skurczKierunku(p.SigmaSY, p.SigmaGY, 1, 3, g.h[1]);
  Zachowaj(z, A, R);
  return PunktBezBledu;
}

}  // namespace qd6::wyniki
