#pragma once
// The simply supported square plate of the results program's road tests: a
// 6 m x 6 m plate of 12 x 12 four-node elements, 0.2 m thick, loaded by its
// own weight of 10 kN/m² (γ = 50 kN/m³), written through the editor's store;
// and Navier's series of its moments and transverse forces.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "solver/tests/droga/droga.h"

namespace qd6::droga {

constexpr int kN = 12;         // elements a side, 0.5 m each
constexpr double kA = 6.0;     // m
constexpr double kH = 0.2;     // m
constexpr double kGamma = 50;  // kN/m³: q = γ h = 10 kN/m²
constexpr double kNi = 0.2;
constexpr double kQ = kGamma * kH;

// Navier's series of a simply supported square plate a x a under a uniform
// load q (sums over odd m, n, coefficient 16 q a²/π⁴):
//   Mx  = Σ (m² + ν n²) / (m n (m² + n²)²) sin(mπx/a) sin(nπy/a)
//   My  = Σ (n² + ν m²) / (m n (m² + n²)²) sin(mπx/a) sin(nπy/a)
//   Mxy = −(1 − ν) Σ 1 / (m² + n²)² cos(mπx/a) cos(nπy/a)
struct MomentyNaviera {
  double Mx = 0, My = 0, Mxy = 0;
};
inline MomentyNaviera Navier(double x, double y) {
  constexpr double pi = std::numbers::pi;
  MomentyNaviera r;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double k = std::pow(m * m + n * n, 2.0);
      const double s = std::sin(m * pi * x / kA) * std::sin(n * pi * y / kA) / (m * n * k);
      r.Mx += (m * m + kNi * n * n) * s;
      r.My += (n * n + kNi * m * m) * s;
      r.Mxy -= (1 - kNi) * std::cos(m * pi * x / kA) * std::cos(n * pi * y / kA) / k;
    }
  const double c = 16 * kQ * kA * kA / std::pow(pi, 4);
  r.Mx *= c, r.My *= c, r.Mxy *= c;
  return r;
}

// Navier's transverse force of the plate, from the deflection series
// w = Σ 16 q a⁴ / (π⁶ D m n (m² + n²)²) sin(mπx/a) sin(nπy/a) (odd m, n):
// Qx = −D ∂(∇²w)/∂x = (16 q a / π³) Σ cos(mπx/a) sin(nπy/a) / (n (m² + n²)),
// and Qy(x, y) = Qx(y, x). The part ∂mx/∂x alone has (m² + ν n²)/(m² + n²)
// in each term: some 0.45 to 0.7 of Qx across the plate.
inline double QxNaviera(double x, double y) {
  double s = 0;
  for (int m = 1; m < 1000; m += 2)
    for (int n = 1; n < 1000; n += 2)
      s += std::cos(m * std::numbers::pi * x / kA) * std::sin(n * std::numbers::pi * y / kA) / (n * double(m * m + n * n));
  return 16 * kQ * kA / std::pow(std::numbers::pi, 3) * s;
}

class TestPlytyNaviera : public TestDrogi {
 protected:
  // The plane element whose centroid is nearest (x, y) in the results
  // program's state.
  template <class W>
  static int ElementW(const W& w, double x, double y) {
    int c = 0;
    double najblizej = 1e9;
    for (std::size_t e = 0; e < w.SrodkiPlaskich.size(); ++e) {
      const double r = std::hypot(w.SrodkiPlaskich[e][0] - x, w.SrodkiPlaskich[e][1] - y);
      if (r < najblizej) najblizej = r, c = static_cast<int>(e) + 1;
    }
    return c;
  }
  // Concrete C30/37 to PN-EN (class 5 of the EN list) on quartzite
  // aggregate, ν and γ of this fixture.
  static TMaterial BetonC3037Materialu() {
    TMaterial m{};
    m.Nazwa.Ustaw("Beton C30/37");
    m.Rodzaj = TRodzajMaterialu::BetonEN;
    m.Klasa = 5;
    m.Kruszywo = 1;
    m.E = 32000;
    m.Ni = static_cast<float>(kNi);
    m.CiezarObjetosciowy = static_cast<float>(kGamma);
    return m;
  }
  // The plate's one material (concrete B25, E = 30000 MPa, ν, γ of this
  // fixture) and its one thickness group kH.
  void BetonIGrubosc() {
    TMaterial m{};
    m.Nazwa.Ustaw("Beton B25");
    m.Rodzaj = TRodzajMaterialu::BetonPN2002;  // concrete to PN-B-03264:2002
    m.Klasa = 3;    // B25
    m.E = 30000;
    m.Ni = static_cast<float>(kNi);
    m.CiezarObjetosciowy = static_cast<float>(kGamma);
    ASSERT_EQ(P().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    TGrubosc g{};
    g.h = kH;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  }
  // A square a wide in XY meshed n x n: nodes row by row from the origin,
  // quadrilaterals counter-clockwise.
  static void SiatkaKwadratu(double a, int n, std::vector<TWezel>& wezly, std::vector<TElementPlaski>& el) {
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) wezly.push_back({i * a / n, j * a / n, 0});
    auto W = [n](int i, int j) { return j * (n + 1) + i + 1; };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
  }
  // The material, the thickness, the one support type (fixed) and the
  // mesh of the square of n elements a side.
  void KwadratZPodporami(int n, std::vector<TWezel>& wezly, std::vector<TElementPlaski>& el) {
    ASSERT_NO_FATAL_FAILURE(BetonIGrubosc());
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    ASSERT_EQ(P().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    SiatkaKwadratu(kA, n, wezly, el);
  }
  // The square as a cantilever plate (ν = 0): clamped along x = 0 (the
  // deflection and both rotations held), its other edges free. No load is
  // written.
  void WspornikPlyty() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    ASSERT_EQ(mat.size(), 1u);
    mat[0].Ni = 0;
    ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j) podpory.push_back(Podpora(j * (kN + 1) + 1, 1, {2, 3, 4}));
    Zapisz(9, wezly, {}, el, podpory);
  }
  // n elements a side (kN unless a finer or coarser mesh is asked for);
  // without `podparta` its edges are free (a plate on a subsoil).
  void Plyta(int n = kN, bool podparta = true) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(n, wezly, el));
    auto W = [n](int i, int j) { return j * (n + 1) + i + 1; };
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i)
        if (podparta && (i == 0 || j == 0 || i == n || j == n)) podpory.push_back(Podpora(W(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TylkoCiezar("Ciężar własny");
  }
  // The weight alone as the task's one load case, its design factors 1.
  void TylkoCiezar(const std::string& nazwa = "") {
    TSchematObciazen s = Schemat();
    if (!nazwa.empty()) s.Nazwa.Ustaw(nazwa);
    s.Grawitacja[2] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
  // The plate's square as a shell (model type 10): its edges held along z,
  // its first corner also along x and y and the next corner along y, every
  // node's rotation about the normal held. No load is written.
  void PowlokaPodparta() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    Zapisz(10, wezly, {}, el, PodporyPowloki());
  }
  // The supports of that shell, node by node.
  static std::vector<TPodpora> PodporyPowloki() {
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) {
        const int nr = j * (kN + 1) + i + 1;
        const bool brzeg = i == 0 || j == 0 || i == kN || j == kN;
        if (nr == 1) podpory.push_back(Podpora(nr, 1, {0, 1, 2, 5}));
        else if (nr == kN + 1) podpory.push_back(Podpora(nr, 1, {1, 2, 5}));
        else podpory.push_back(Podpora(nr, 1, brzeg ? std::vector<int>{2, 5} : std::vector<int>{5}));
      }
    return podpory;
  }
  // A free square plate a wide of n x n elements, 0.2 m thick, under its
  // own weight q = 10 kN/m², resting on Winkler springs of k MPa/m under
  // every element and on nothing else.
  void PlytaNaPodlozu(double a, int n, double k) {
    ASSERT_NO_FATAL_FAILURE(BetonIGrubosc());
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaKwadratu(a, n, wezly, el);
    H().RodzajPodloza = 3;
    Zapisz(9, wezly, {}, el, {});
    TPodloze typ{};
    typ.Numer = 1;
    typ.C = static_cast<float>(k);
    ASSERT_EQ(P().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(el.size());
    for (std::size_t e = 0; e < egr.size(); ++e) {
      egr[e].Element = static_cast<std::int32_t>(e + 1);
      egr[e].Opis = 1;
    }
    ASSERT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw("Ciężar własny");
    s.Grawitacja[2] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
  // The material (E = 30000 MPa, ν = 0, γ), the thickness t and the mesh of
  // a wall B wide and H high in XY of nx by ny elements.
  void SiatkaTarczy(double B, double H, double t, double gamma, int nx, int ny, std::vector<TWezel>& wezly,
                    std::vector<TElementPlaski>& el) {
    Wlasciwosci(30000, 0, gamma, 100, 1000, 1000, 1000);
    TGrubosc gr{};
    gr.h = t;
    EXPECT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{gr}), StanPliku::Ok);
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) wezly.push_back({i * B / nx, j * H / ny, 0});
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const int a = j * (nx + 1) + i + 1;
        el.push_back(Plaski(a, a + 1, a + nx + 2, a + nx + 1));
      }
  }
  // A wall beam (model type 8, in XY) L long and H high of t thickness, of
  // nx by ny elements, resting on its two bottom corners (the first held
  // along X and Y, the other along Y), under its own weight (γ, ν = 0).
  void BelkaSciana(double L, double H, double t, double gamma, int nx, int ny) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(L, H, t, gamma, nx, ny, wezly, el);
    Zapisz(8, wezly, {}, el, {Podpora(1, 1, {0, 1}), Podpora(nx + 1, 1, {1})});
    TSchematObciazen s = Schemat();
    s.Grawitacja[1] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
  // A wall (model type 8, in XY) B wide and H high of t thickness, of nx by
  // ny elements, its foot held along X and Y, under its own weight (γ, ν = 0).
  void TarczaPodCiezarem(double B, double H, double t, double gamma, int nx, int ny) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(B, H, t, gamma, nx, ny, wezly, el);
    std::vector<TPodpora> podpory;
    for (int i = 0; i <= nx; ++i) podpory.push_back(Podpora(i + 1, 1, {0, 1}));
    Zapisz(8, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.Grawitacja[1] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
  }
  // Two load cases of the task: the self weight along axis `os` (variant
  // 1) and half of it (variant 2), with the factors (+), (−) and the
  // dynamic one of each.
  void DwaWarianty(int os, const std::array<float, 3>& f1, const std::array<float, 3>& f2) {
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Nazwa.Ustaw("Ciężar własny");
    s1.Grawitacja[os] = -1;
    s2.Nazwa.Ustaw("Połowa");
    s2.Grawitacja[os] = -0.5;
    for (int k = 0; k < 3; ++k) s1.Mnoznik[k] = f1[static_cast<std::size_t>(k)], s2.Mnoznik[k] = f2[static_cast<std::size_t>(k)];
    Schematy({s1, s2});
  }
};

}  // namespace qd6::droga
