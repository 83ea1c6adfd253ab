#include "results/geometria_plaskich.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qd6::wyniki {

void ObrocTensorPlaski(double& sx, double& sy, double kat, double& txy) {
  const double c = std::cos(kat), s = std::sin(kat);
  const double x = sx * c * c + 2 * txy * s * c + sy * s * s;
  const double y = sx * s * s - 2 * txy * s * c + sy * c * c;
  const double t = (sx - sy) * s * c - txy * (c * c - s * s);
  sx = x, sy = y, txy = t;
}

double KatMiedzyKierunkami(const Punkt3& A, const Punkt3& B, const Punkt3& C) {
  double ab = 0, ac = 0, iloczyn = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double u = B[i] - A[i], v = C[i] - A[i];
    ab += u * u, ac += v * v, iloczyn += u * v;
  }
  if (ab == 0 || ac == 0) return 0;
  return std::acos(std::clamp(iloczyn / std::sqrt(ab * ac), -1.0, 1.0));
}

std::vector<std::int32_t> UzyteWezlyElementu(const TElementPlaski& el) {
  std::vector<std::int32_t> n;
  for (std::int32_t k : el.Wezly)
    if (k > 0) n.push_back(k);
  return n;
}

namespace {

bool MaKrawedz(const std::vector<std::int32_t>& n, std::int32_t a, std::int32_t b) {
  for (std::size_t i = 0; i < n.size(); ++i) {
    const std::int32_t p = n[i], q = n[(i + 1) % n.size()];
    if ((p == a && q == b) || (p == b && q == a)) return true;
  }
  return false;
}

double GruboscGrupy(const std::vector<double>& grubosci, std::uint8_t g) {
  return g >= 1 && g <= grubosci.size() ? grubosci[g - 1u] : 0;
}

}  // namespace

double MimosrodElementuZebrowego(const Wyniki& w, const std::vector<double>& grubosci, std::int32_t e) {
  if (e < 1 || static_cast<std::size_t>(e) > w.ElementyPlaskie.size()) return 0;
  const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
  if (el.SzerokoscPolki == 0 || el.SzerokoscPolki == el.SzerokoscBelki) return 0;
  const double wf = el.SzerokoscPolki / 100.0, ww = el.SzerokoscBelki / 100.0;
  const double T = GruboscGrupy(grubosci, el.Grubosc);
  const std::vector<std::int32_t> n = UzyteWezlyElementu(el);
  std::vector<double> sasiednie;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const std::int32_t a = n[i], b = n[(i + 1) % n.size()];
    for (std::size_t j = 0; j < w.ElementyPlaskie.size() && sasiednie.size() < n.size(); ++j) {
      if (j == static_cast<std::size_t>(e - 1)) continue;
      if (MaKrawedz(UzyteWezlyElementu(w.ElementyPlaskie[j]), a, b))
        sasiednie.push_back(GruboscGrupy(grubosci, w.ElementyPlaskie[j].Grubosc));
    }
  }
  if (sasiednie.empty()) return 0;
  const double t = *std::min_element(sasiednie.begin(), sasiednie.end());
  const double A1 = t * wf, A2 = (T - t) * ww;
  if (A1 + A2 == 0) return 0;
  const double h = (A1 * (T - t / 2) + A2 * (T - t) / 2) / (A1 + A2) - T / 2;
  return el.ZlicowanaDolem != 0 ? -h : h;
}

}  // namespace qd6::wyniki
