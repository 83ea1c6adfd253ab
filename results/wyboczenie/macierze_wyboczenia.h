#pragma once
// The numerics of the buckling analysis of a member: the stiffness and the
// consistent geometric matrix of a straight bar, the symmetric band
// matrices of one bending plane, their solver, and the smallest eigenvalue
// of K·x = λ·Kg·x by inverse iteration.
//
// Units: E MPa, A cm², I cm⁴, L m; so the stiffness terms are E·A/L/10 and
// E·I/L³/100000 (kN/m) and λ is a force in kN. Degrees of freedom of the
// 12 × 12 bar matrices, 1-based as written below: u, v, w, θx, θy, θz at the
// first end, then the same at the second end.
#include <array>
#include <cstddef>
#include <vector>

namespace qd6::wyniki {

using Macierz12 = std::array<std::array<double, 12>, 12>;

// The section and material constants a bar matrix needs.
struct TStaleBelki {
  double E = 0, Ni = 0, A = 0, Ix = 0, Iy = 0, Iz = 0;
};

// The local stiffness of a bar; `osiowa` keeps the axial terms only. The
// section rotation codes 1 and 3 swap Iy and Iz.
Macierz12 MacierzSztywnosciPreta(bool osiowa, int obrot, const TStaleBelki& s, double L);
// The geometric matrix per unit compressive axial force.
Macierz12 MacierzGeometrycznaPreta(double L);

// A symmetric band matrix kept as its upper band: column d of row i holds
// the term (i, i + d), d below the band width (4 for a member's plane);
// rows and columns 0-based here.
class MacierzPasmowa {
 public:
  explicit MacierzPasmowa(std::size_t n = 0, std::size_t szerokosc = 4)
      : n_(n), s_(szerokosc), a_(n * szerokosc, 0.0) {}
  std::size_t Rozmiar() const { return n_; }
  std::size_t Szerokosc() const { return s_; }
  double& operator()(std::size_t i, std::size_t d) { return a_[i * s_ + d]; }
  double operator()(std::size_t i, std::size_t d) const { return a_[i * s_ + d]; }
  double& Przekatna(std::size_t i) { return a_[i * s_]; }
  // Adds the 4 × 4 block of the element matrix at degrees of freedom T
  // (1-based in `Ke`) to the rows from `baza`.
  void DodajElement(const Macierz12& Ke, const std::array<int, 4>& T, std::size_t baza);

 private:
  std::size_t n_, s_;
  std::vector<double> a_;
};

// Gaussian elimination without pivoting: mode 0 factorises the matrix (in
// place) and solves for b, mode 1 reduces and substitutes with the matrix
// already factorised, mode 2 only substitutes. False at a zero pivot (a
// diagonal term that vanishes against its value before the elimination).
class UkladPasmowy {
 public:
  explicit UkladPasmowy(MacierzPasmowa K) : K_(std::move(K)), przekatna_(K_.Rozmiar()) {}
  bool Rozwiaz(int tryb, std::vector<double>& b);

 private:
  bool RozlozMacierzPasmowa();
  void RedukujPrawaStrone(std::vector<double>& b) const;
  bool PodstawWstecz(std::vector<double>& b) const;
  MacierzPasmowa K_;
  std::vector<double> przekatna_;  // the diagonal before the elimination
  bool rozlozona_ = false;
};

// y := Kg·x for the symmetric band matrix.
std::vector<double> MnozMacierzPasmowa(const MacierzPasmowa& Kg, const std::vector<double>& x);

// The smallest λ of K·x = λ·Kg·x and its vector x; false when K has a zero
// pivot, when y·Kg·y is not positive or when 999 passes do not converge.
bool NajmniejszaWartoscWlasna(const MacierzPasmowa& K, const MacierzPasmowa& Kg, double& lambda,
                              std::vector<double>& x);

}  // namespace qd6::wyniki
