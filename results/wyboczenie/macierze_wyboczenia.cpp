#include "results/wyboczenie/macierze_wyboczenia.h"

#include <cmath>
#include <utility>

namespace qd6::wyniki {

namespace {

// Sets the term (i, j), 1-based, and its mirror.
void Ustaw(Macierz12& M, int i, int j, double v) {
  M[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = v;
  M[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)] = v;
}

}  // namespace

Macierz12 MacierzSztywnosciPreta(bool osiowa, int obrot, const TStaleBelki& s, double L) {
  Macierz12 K{};
  const double EA = s.E * s.A / L / 10;
  Ustaw(K, 1, 1, EA);
  Ustaw(K, 7, 7, EA);
  Ustaw(K, 1, 7, -EA);
  if (osiowa) return K;
  const double G = s.E / (2 * (1 + s.Ni));
  const double GJ = G * s.Ix / L / 100000;
  Ustaw(K, 4, 4, GJ);
  Ustaw(K, 10, 10, GJ);
  Ustaw(K, 4, 10, -GJ);
  const bool zamiana = obrot == 1 || obrot == 3;
  // Bending in the v–θz plane.
  double c = s.E * (zamiana ? s.Iy : s.Iz) / (L * L * L) / 100000;
  Ustaw(K, 2, 2, 12 * c);
  Ustaw(K, 8, 8, 12 * c);
  Ustaw(K, 2, 8, -12 * c);
  Ustaw(K, 2, 6, 6 * c * L);
  Ustaw(K, 2, 12, 6 * c * L);
  Ustaw(K, 6, 8, -6 * c * L);
  Ustaw(K, 8, 12, -6 * c * L);
  Ustaw(K, 6, 6, 4 * c * L * L);
  Ustaw(K, 12, 12, 4 * c * L * L);
  Ustaw(K, 6, 12, 2 * c * L * L);
  // Bending in the w–θy plane.
  c = s.E * (zamiana ? s.Iz : s.Iy) / (L * L * L) / 100000;
  Ustaw(K, 3, 3, 12 * c);
  Ustaw(K, 9, 9, 12 * c);
  Ustaw(K, 3, 9, -12 * c);
  Ustaw(K, 3, 5, -6 * c * L);
  Ustaw(K, 3, 11, -6 * c * L);
  Ustaw(K, 5, 9, 6 * c * L);
  Ustaw(K, 9, 11, 6 * c * L);
  Ustaw(K, 5, 5, 4 * c * L * L);
  Ustaw(K, 11, 11, 4 * c * L * L);
  Ustaw(K, 5, 11, 2 * c * L * L);
  return K;
}

Macierz12 MacierzGeometrycznaPreta(double L) {
  Macierz12 G{};
  const double a = 6 / (5 * L), b = 0.1, c = 2 * L / 15, d = -L / 30;
  for (int i : {2, 3, 8, 9}) Ustaw(G, i, i, a);
  Ustaw(G, 2, 8, -a);
  Ustaw(G, 3, 9, -a);
  for (auto [i, j] : {std::pair{2, 6}, {2, 12}, {5, 9}, {9, 11}}) Ustaw(G, i, j, b);
  for (auto [i, j] : {std::pair{3, 5}, {3, 11}, {6, 8}, {8, 12}}) Ustaw(G, i, j, -b);
  for (int i : {5, 6, 11, 12}) Ustaw(G, i, i, c);
  Ustaw(G, 5, 11, d);
  Ustaw(G, 6, 12, d);
  return G;
}

void MacierzPasmowa::DodajElement(const Macierz12& Ke, const std::array<int, 4>& T, std::size_t baza) {
  for (std::size_t j = 0; j < 4; ++j)
    for (std::size_t k = j; k < 4; ++k)
      (*this)(baza + j, k - j) += Ke[static_cast<std::size_t>(T[j] - 1)][static_cast<std::size_t>(T[k] - 1)];
}

bool UkladPasmowy::RozlozMacierzPasmowa() {
  const std::size_t n = K_.Rozmiar(), s = K_.Szerokosc();
  for (std::size_t i = 0; i < n; ++i) przekatna_[i] = std::fabs(K_(i, 0));
  for (std::size_t i = 0; i < n; ++i) {
    const double p = K_(i, 0);
    if (p == 0) continue;
    for (std::size_t d = 1; d < s && i + d < n; ++d) {
      if (K_(i, d) == 0) continue;
      const double f = K_(i, d) / p;
      // Row i + d loses f times row i, from its diagonal on.
      for (std::size_t e = d; e < s && i + e < n; ++e) K_(i + d, e - d) -= f * K_(i, e);
    }
  }
  rozlozona_ = true;
  return true;
}

void UkladPasmowy::RedukujPrawaStrone(std::vector<double>& b) const {
  const std::size_t n = K_.Rozmiar(), s = K_.Szerokosc();
  for (std::size_t i = 0; i < n; ++i) {
    const double p = K_(i, 0);
    if (p == 0 || b[i] == 0) continue;
    for (std::size_t d = 1; d < s && i + d < n; ++d) b[i + d] -= K_(i, d) / p * b[i];
  }
}

bool UkladPasmowy::PodstawWstecz(std::vector<double>& b) const {
  const std::size_t n = K_.Rozmiar(), s = K_.Szerokosc();
  for (std::size_t k = n; k-- > 0;) {
    const double p = K_(k, 0);
    // A pivot that lost all of its value to the elimination is a zero
    // pivot: the member is a mechanism there.
    if (p == 0 || std::fabs(p) <= 1e-11 * przekatna_[k]) return false;
    double v = b[k];
    for (std::size_t d = 1; d < s && k + d < n; ++d) v -= K_(k, d) * b[k + d];
    b[k] = v / p;
  }
  return true;
}

bool UkladPasmowy::Rozwiaz(int tryb, std::vector<double>& b) {
  if (tryb == 0 && !RozlozMacierzPasmowa()) return false;
  if (!rozlozona_) return false;
  if (tryb <= 1) RedukujPrawaStrone(b);
  return PodstawWstecz(b);
}

std::vector<double> MnozMacierzPasmowa(const MacierzPasmowa& Kg, const std::vector<double>& x) {
  const std::size_t n = Kg.Rozmiar(), s = Kg.Szerokosc();
  std::vector<double> y(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    y[i] += Kg(i, 0) * x[i];
    for (std::size_t d = 1; d < s && i + d < n; ++d) {
      y[i] += Kg(i, d) * x[i + d];
      y[i + d] += Kg(i, d) * x[i];
    }
  }
  return y;
}

bool NajmniejszaWartoscWlasna(const MacierzPasmowa& K, const MacierzPasmowa& Kg, double& lambda,
                              std::vector<double>& x) {
  const std::size_t n = K.Rozmiar();
  if (n < 2) return false;
  // The start: a unit deflection in the middle (and its neighbour when the
  // middle equation is held by a rigid spring).
  x.assign(n, 0.0);
  const std::size_t m = n / 2;  // the 1-based equation n div 2
  x[m - 1] = 1;
  if (K(m - 1, 0) > 1e10) x[m] = 1;
  UkladPasmowy uklad(K);
  if (!uklad.Rozwiaz(0, x)) return false;
  double poprzednie = 0;
  for (int przebieg = 1; przebieg < 1000; ++przebieg) {
    const std::vector<double> y = x;
    x = MnozMacierzPasmowa(Kg, y);
    double p = 0;
    for (std::size_t i = 0; i < n; ++i) p += y[i] * x[i];
    if (!(p > 0)) return false;
    p = std::sqrt(p);
    bool zbiezne = std::fabs(poprzednie - p) / p <= 1e-5;
    for (double& v : x) v /= p;
    if (!uklad.Rozwiaz(1, x)) return false;
    for (std::size_t i = 0; i < n && zbiezne; ++i)
      if (std::fabs(x[i]) > 1e-10 && std::fabs((y[i] - x[i]) / x[i]) > 1e-5) zbiezne = false;
    if (zbiezne) {
      lambda = 1 / p;
      return true;
    }
    poprzednie = p;
  }
  return false;
}

}  // namespace qd6::wyniki
