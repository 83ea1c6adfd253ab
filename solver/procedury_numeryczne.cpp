#include "solver/procedury_numeryczne.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "solver/macierz_pasmowa.h"
#include "solver/solver.h"
#include "solver/tensory_plaskie.h"

namespace qd6::kalder {

bool CzytajTabliceBlokami(const PlikRoboczy& disp, long double* tablica, int NEQ, std::int64_t pierwszyRekord) {
  if (NEQ <= 0) return true;
  const int rekordy = (NEQ + kWartosciWRekordzie - 1) / kWartosciWRekordzie;
  std::vector<std::uint8_t> b(static_cast<std::size_t>(rekordy) * kRozmiarRekorduMacierzy);
  if (!disp.Czytaj(pierwszyRekord, b.data(), rekordy)) return false;
  RozpakujRozszerzone(b.data(), tablica, static_cast<std::size_t>(NEQ));
  return true;
}

bool UkladLokalnyPreta(const double P1[3], const double P2[3], const double P3[3], Macierz3 R) {
  long double a[3], b[3], c[3], d[3];
  for (int i = 0; i < 3; ++i) {
    a[i] = static_cast<long double>(P2[i]) - P1[i];
    b[i] = static_cast<long double>(P3[i]) - P1[i];
  }
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
  d[0] = c[1] * a[2] - c[2] * a[1];
  d[1] = c[2] * a[0] - c[0] * a[2];
  d[2] = c[0] * a[1] - c[1] * a[0];
  auto Dlugosc = [](const long double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
  const long double la = Dlugosc(a);
  if (la <= 1e-20L) return false;
  for (int i = 0; i < 3; ++i) R[i][0] = a[i] / la;
  const long double ld = Dlugosc(d);
  if (ld <= 1e-20L) return false;
  for (int i = 0; i < 3; ++i) R[i][1] = d[i] / ld;
  const long double lc = Dlugosc(c);
  if (lc <= 1e-20L) return false;
  for (int i = 0; i < 3; ++i) R[i][2] = c[i] / lc;
  return true;
}

void SrodekLukuZTrzechPunktow(const TRekordLuku& luk, const double S[3], double C[3], double D[3]) {
  const std::string opis = luk.Opis.Tekst();
  const bool osie[3] = {opis.find("Oś X") != std::string::npos, opis.find("Oś Y") != std::string::npos,
                        opis.find("Oś Z") != std::string::npos};
  double P[3][3] = {};
  int os = -1;  // the axis whose plane holds the points; the later match wins
  for (int k = 0; k < 3; ++k)
    if (osie[k]) os = k;
  if (os >= 0) {
    const int u = os == 0 ? 1 : 0, v = os == 2 ? 1 : 2;
    for (int p = 0; p < 3; ++p) {
      P[p][u] = luk.Wspolrzedne[2 * p];
      P[p][v] = luk.Wspolrzedne[2 * p + 1];
    }
  }
  long double R[3][3];
  if (!UkladLokalnyPreta(P[0], P[1], P[2], R)) return;
  long double f = 0, h = 0, l = 0;
  for (int i = 0; i < 3; ++i) {
    const long double a = static_cast<long double>(P[1][i]) - P[0][i];
    const long double b = static_cast<long double>(P[2][i]) - P[0][i];
    f += a * a;
    h += b * R[i][0];
    l += b * R[i][1];
  }
  f = std::sqrt(f) / 2;
  long double yc;
  if (std::fabs(h) < 1e-20L)
    yc = l / 2;
  else if (std::fabs(l) < 1e-20L)
    yc = 0;
  else
    yc = -(h / l) * (f - h / 2) + l / 2;
  for (int i = 0; i < 3; ++i) C[i] = static_cast<double>(P[0][i] + f * R[i][0] + yc * R[i][1]);
  if (os >= 0) C[os] = S[os];
  for (int i = 0; i < 3; ++i) D[i] = C[i] + (osie[i] ? 1.0 : 0.0);
}

void TransformujTensorPlaski(const Macierz3 T, double& a11, double& a12, double& a22) {
  const long double S[2][2] = {{a11, a12}, {a12, a22}};
  long double V[2][2] = {};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      long double s = 0;
      for (int k = 0; k < 2; ++k)
        for (int m = 0; m < 2; ++m) s += T[i][k] * S[k][m] * T[j][m];
      V[i][j] = s;
    }
  a11 = static_cast<double>(V[0][0]);
  a22 = static_cast<double>(V[1][1]);
  a12 = static_cast<double>(-V[0][1]);
}

void ObrocMacierzWokolZ(Macierz3 A, long double x) {
  const long double c = std::cos(x), s = std::sin(x);
  const long double R[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  long double RA[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      long double v = 0;
      for (int k = 0; k < 3; ++k) v += R[i][k] * A[k][j];
      RA[i][j] = v;
    }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      long double v = 0;
      for (int k = 0; k < 3; ++k) v += RA[i][k] * R[j][k];
      A[i][j] = v;
    }
}

long double KatKierunkuElementu(const TDaneSolveraPLS& element, const TabliceWezlow& wezly) {
  auto P = [&](int slot) -> std::array<double, 3> {
    const std::int32_t w = element.Dane.Wezly[slot - 1];
    if (w >= 1 && w <= static_cast<std::int32_t>(wezly.Wspolrzedne.size())) return wezly.Wspolrzedne[w - 1];
    return {0, 0, 0};
  };
  auto Srodek = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::array<double, 3>{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
  };
  std::array<double, 3> A, B;
  const auto& w = element.Dane.Wezly;
  if (w[3] == 0) {
    A = P(1);
    B = P(2);
  } else if (w[4] > 0) {
    A = Srodek(P(1), P(2));
    B = Srodek(P(3), P(4));
  } else if (element.Dane.OpcjaOsi != 0) {
    A = P(1);
    B = P(3);
  } else {
    A = Srodek(P(1), P(4));
    B = Srodek(P(2), P(3));
  }
  return KatWektora(static_cast<long double>(B[0]) - A[0], static_cast<long double>(B[1]) - A[1]);
}

}  // namespace qd6::kalder
