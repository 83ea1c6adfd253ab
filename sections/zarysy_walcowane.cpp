#include "sections/zarysy_walcowane.h"

#include <algorithm>
#include <cmath>

namespace qd6::sekvio {

namespace {

constexpr int kLukSegmenty = 24;

struct Wierzcholek {
  double x, y, r;  // corner and its fillet radius (0 = sharp)
};

// Replaces every rounded corner by an arc tangent to both edges.
std::vector<TPunktP> Zaokraglij(const std::vector<Wierzcholek>& w) {
  std::vector<TPunktP> wynik;
  std::size_t n = w.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Wierzcholek& p = w[i];
    if (p.r <= 0) {
      wynik.push_back({p.x, p.y});
      continue;
    }
    const Wierzcholek& a = w[(i + n - 1) % n];
    const Wierzcholek& b = w[(i + 1) % n];
    double ux = a.x - p.x, uy = a.y - p.y, vx = b.x - p.x, vy = b.y - p.y;
    double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    ux /= lu;
    uy /= lu;
    vx /= lv;
    vy /= lv;
    double kat = std::acos(std::clamp(ux * vx + uy * vy, -1.0, 1.0));
    double d = p.r / std::tan(kat / 2);
    double bx = ux + vx, by = uy + vy, lb = std::hypot(bx, by);
    bx /= lb;
    by /= lb;
    double cx = p.x + bx * p.r / std::sin(kat / 2), cy = p.y + by * p.r / std::sin(kat / 2);
    double t1x = p.x + ux * d, t1y = p.y + uy * d, t2x = p.x + vx * d, t2y = p.y + vy * d;
    double f1 = std::atan2(t1y - cy, t1x - cx), f2 = std::atan2(t2y - cy, t2x - cx);
    double df = f2 - f1;
    while (df > M_PI) df -= 2 * M_PI;
    while (df < -M_PI) df += 2 * M_PI;
    for (int k = 0; k <= kLukSegmenty; ++k) {
      double f = f1 + df * k / kLukSegmenty;
      wynik.push_back({cx + p.r * std::cos(f), cy + p.r * std::sin(f)});
    }
  }
  return wynik;
}

std::vector<TPunktP> Okrag(double R, bool zgodnie, int n = 1440) {
  std::vector<TPunktP> p;
  for (int i = 0; i < n; ++i) {
    double f = 2 * M_PI * i / n * (zgodnie ? -1 : 1);
    p.push_back({R * std::cos(f), R * std::sin(f)});
  }
  return p;
}

}  // namespace

bool ZarysWalcowany(const std::string& ksztalt, const std::vector<double>& wymiary, double nachylenie,
                    std::vector<std::vector<TPunktP>>& wielokaty, std::string& blad) {
  wielokaty.clear();
  auto Potrzeba = [&](std::size_t n) {
    if (wymiary.size() != n) {
      blad = "oczekiwano " + std::to_string(n) + " wymiarów";
      return false;
    }
    return true;
  };
  const std::string& k = ksztalt;
  if (k == "dwuteownik") {  // h b tw tf r
    if (!Potrzeba(5)) return false;
    double h = wymiary[0], b = wymiary[1], tw = wymiary[2], tf = wymiary[3], ro = wymiary[4];
    wielokaty.push_back(Zaokraglij({{b / 2, -h / 2, 0},
                                    {b / 2, -h / 2 + tf, 0},
                                    {tw / 2, -h / 2 + tf, ro},
                                    {tw / 2, h / 2 - tf, ro},
                                    {b / 2, h / 2 - tf, 0},
                                    {b / 2, h / 2, 0},
                                    {-b / 2, h / 2, 0},
                                    {-b / 2, h / 2 - tf, 0},
                                    {-tw / 2, h / 2 - tf, ro},
                                    {-tw / 2, -h / 2 + tf, ro},
                                    {-b / 2, -h / 2 + tf, 0},
                                    {-b / 2, -h / 2, 0}}));
  } else if (k == "dwuteownik_pochylony") {  // h b tw tf r r1; tf at a quarter of the width from the toe
    if (!Potrzeba(6)) return false;
    double h = wymiary[0], b = wymiary[1], tw = wymiary[2], tf = wymiary[3], ro = wymiary[4], r1 = wymiary[5],
           s = nachylenie / 100;
    auto T = [&](double x) { return tf + s * (b / 4 - x); };
    wielokaty.push_back(Zaokraglij({{b / 2, -h / 2, 0},
                                    {b / 2, -h / 2 + T(b / 2), r1},
                                    {tw / 2, -h / 2 + T(tw / 2), ro},
                                    {tw / 2, h / 2 - T(tw / 2), ro},
                                    {b / 2, h / 2 - T(b / 2), r1},
                                    {b / 2, h / 2, 0},
                                    {-b / 2, h / 2, 0},
                                    {-b / 2, h / 2 - T(b / 2), r1},
                                    {-tw / 2, h / 2 - T(tw / 2), ro},
                                    {-tw / 2, -h / 2 + T(tw / 2), ro},
                                    {-b / 2, -h / 2 + T(b / 2), r1},
                                    {-b / 2, -h / 2, 0}}));
  } else if (k == "ceownik_pochylony") {  // h b tw tf r r1 slope%; tf at half the flange width
    if (!Potrzeba(7)) return false;
    double h = wymiary[0], b = wymiary[1], tw = wymiary[2], tf = wymiary[3], ro = wymiary[4], r1 = wymiary[5],
           s = wymiary[6] / 100;
    double xm = b / 2;
    auto T = [&](double x) { return tf + s * (xm - x); };
    wielokaty.push_back(Zaokraglij({{0, -h / 2, 0},
                                    {b, -h / 2, 0},
                                    {b, -h / 2 + T(b), r1},
                                    {tw, -h / 2 + T(tw), ro},
                                    {tw, h / 2 - T(tw), ro},
                                    {b, h / 2 - T(b), r1},
                                    {b, h / 2, 0},
                                    {0, h / 2, 0}}));
  } else if (k == "katownik" || k == "katownik_nierowny") {  // [h] b t r r1
    bool nier = k == "katownik_nierowny";
    if (!Potrzeba(nier ? 5 : 4)) return false;
    double h = wymiary[0], b = nier ? wymiary[1] : wymiary[0], t = wymiary[nier ? 2 : 1], ro = wymiary[nier ? 3 : 2],
           r1 = wymiary[nier ? 4 : 3];
    wielokaty.push_back(Zaokraglij({{0, 0, 0}, {b, 0, 0}, {b, t, r1}, {t, t, ro}, {t, h, r1}, {0, h, 0}}));
  } else if (k == "teownik") {  // h b t r r1 r2; flange and stem taper by the slope, t at b/4 and h/2
    if (!Potrzeba(6)) return false;
    double h = wymiary[0], b = wymiary[1], t = wymiary[2], ro = wymiary[3], r1 = wymiary[4], r2 = wymiary[5],
           s = nachylenie / 100;
    auto Tf = [&](double x) { return t + s * (b / 4 - x); };      // flange thickness at x
    auto Pw = [&](double y) { return t / 2 + s * (h / 2 - y); };  // half the stem width at y
    double xc = t / 2, yc = t;  // the root corner: where the flange face meets the stem face
    for (int i = 0; i < 20; ++i) {
      yc = Tf(xc);
      xc = Pw(yc);
    }
    wielokaty.push_back(Zaokraglij({{b / 2, 0, 0},
                                    {b / 2, Tf(b / 2), r1},
                                    {xc, yc, ro},
                                    {Pw(h), h, r2},
                                    {-Pw(h), h, r2},
                                    {-xc, yc, ro},
                                    {-b / 2, Tf(b / 2), r1},
                                    {-b / 2, 0, 0}}));
  } else if (k == "rura_okragla") {  // D t
    if (!Potrzeba(2)) return false;
    double D = wymiary[0], t = wymiary[1];
    wielokaty.push_back(Okrag(D / 2, false));
    wielokaty.push_back(Okrag(D / 2 - t, true));
  } else if (k == "rura_kwadratowa" || k == "rura_prostokatna") {  // [h] b t r (inner radius)
    bool kw = k == "rura_kwadratowa";
    if (!Potrzeba(kw ? 3 : 4)) return false;
    double h = wymiary[0], b = kw ? wymiary[0] : wymiary[1], t = wymiary[kw ? 1 : 2], ri = wymiary[kw ? 2 : 3],
           ro = ri + t;
    wielokaty.push_back(
        Zaokraglij({{b / 2, -h / 2, ro}, {b / 2, h / 2, ro}, {-b / 2, h / 2, ro}, {-b / 2, -h / 2, ro}}));
    double bi = b / 2 - t, hi = h / 2 - t;
    wielokaty.push_back(Zaokraglij({{bi, -hi, ri}, {-bi, -hi, ri}, {-bi, hi, ri}, {bi, hi, ri}}));
  } else {
    blad = "nieznany kształt " + k;
    return false;
  }
  return true;
}

namespace {
// The two web-to-flange junctions of an I (mm⁴).
double Wezly(double tw, double tf, double r) {
  const double D = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
  return 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * D * D * D * D;
}
}  // namespace

double SkrecanieDwuteownika(double h, double b, double tw, double tf, double r) {
  const double It = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3 * (h - 2 * tf) * tw * tw * tw + Wezly(tw, tf, r);
  return It / 1e4;
}

double SkrecanieDwuteownikaPochylonego(double h, double b, double tw, double tf, double r, double nachylenie) {
  const double s = nachylenie / 100;
  // Flange thickness at the face of the web (t1) and at the toe (t2); over
  // the web's width it keeps t1. A linear taper over L gives the integral
  // of t³ as L (t1 + t2)(t1² + t2²) / 4.
  const double t1 = tf + s * (b / 4 - tw / 2), t2 = tf - s * b / 4, L = b / 2 - tw / 2;
  const double polka = 2 * (tw / 2 * t1 * t1 * t1 / 3 + L * (t1 + t2) * (t1 * t1 + t2 * t2) / 12);
  const double It =
      2 * polka - 4 * 0.105 * t2 * t2 * t2 * t2 + 1.0 / 3 * (h - 2 * tf) * tw * tw * tw + Wezly(tw, tf, r);
  return It / 1e4;
}

double WycinkowyDwuteownika(double h, double b, double tf) { return tf * b * b * b * (h - tf) * (h - tf) / 24 / 1e6; }

}  // namespace qd6::sekvio
