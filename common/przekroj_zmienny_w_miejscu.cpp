#include "common/przekroj_zmienny_w_miejscu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6 {

namespace {


// The sums over the edges of a closed polygon (mm): twice the area, six
// times the first moment about the horizontal axis, twelve times the second
// moments about the horizontal and the vertical axis through the origin.
struct Calki {
  double A2 = 0, S6 = 0, Ix12 = 0, Iy12 = 0;
  void Dodaj(const std::vector<PunktOpisu>& w) {
    for (std::size_t k = 0; k + 1 < w.size(); ++k) {
      const double x1 = w[k].x, y1 = w[k].y, x2 = w[k + 1].x, y2 = w[k + 1].y;
      A2 -= (x2 - x1) * (y2 + y1);
      S6 -= (x2 - x1) * (y1 * y1 + y1 * y2 + y2 * y2);
      Ix12 -= (x2 - x1) * (y1 * y1 * y1 + y1 * y1 * y2 + y1 * y2 * y2 + y2 * y2 * y2);
      Iy12 += (y2 - y1) * (x1 * x1 * x1 + x1 * x1 * x2 + x1 * x2 * x2 + x2 * x2 * x2);
    }
  }
};

// A coordinate of the outline moved out by s away from the axis; one on the
// axis stays there.
double Odsun(double v, double s) { return v > 0.001 ? v + s : v < -0.001 ? v - s : 0.0; }

// A circle or a round tube of diameter D + 2s.
void Kolo(const TOpisPrzekrojuParam& o, TPrzekroj& p, double s, std::vector<PunktOpisu>& pkt) {
  const double d = (o.D + 2 * s) / 10;  // cm
  double A = std::numbers::pi * d * d / 4, J = std::numbers::pi * std::pow(d, 4) / 32, I = std::numbers::pi * std::pow(d, 4) / 64;
  double As = A;
  if (o.rodzaj == 2) {
    As = o.t * 2 * (d - o.t / 10) / 10;
    const double di = (o.D - 2 * o.t + 2 * s) / 10;
    A -= std::numbers::pi * di * di / 4;
    J -= std::numbers::pi * std::pow(di, 4) / 32;
    I -= std::numbers::pi * std::pow(di, 4) / 64;
  }
  p.A = A;
  p.Ay = p.Az = As;
  p.Jx = J;
  p.Jy = p.Jz = I;
  p.Ws = J / (o.D + 2 * s) * 20;
  p.Obwod = std::numbers::pi * d;
  for (int k = 0; k < 8; ++k)
    pkt.push_back({(o.D + 2 * s) / 2 * std::cos(k * std::numbers::pi / 4), (o.D + 2 * s) / 2 * std::sin(k * std::numbers::pi / 4)});
}

// The outline and the hole of an outline kind at the place, each closed by
// its first vertex again.
void Obrys(const TOpisPrzekrojuParam& o, double s, std::vector<PunktOpisu>& zarys, std::vector<PunktOpisu>& otwor) {
  const int n = std::clamp(o.n, 0, 36), m = std::clamp(o.m, 0, 36);
  if (o.rodzaj == 3) {
    for (int i = 1; i <= n; ++i) {
      const double f = (2.0 * i - 2) * std::numbers::pi / n, R = (o.D + 2 * s) / 2;
      zarys.push_back({R * std::cos(f), R * std::sin(f)});
    }
    for (int i = 1; i <= m; ++i) {
      const double f = (2.0 - 2 * i) * std::numbers::pi / m, R = (o.D + 2 * s - 2 * o.t) / 2;
      otwor.push_back({R * std::cos(f), R * std::sin(f)});
    }
  } else {
    const bool obieOsie = o.rodzaj == 4;
    auto przesun = [&](PunktOpisu q) {
      q.y = Odsun(q.y, s);
      q.x = obieOsie ? Odsun(q.x, s) : (std::fabs(q.x) <= 0.001 ? 0.0 : q.x);
      return q;
    };
    for (int i = 0; i < n; ++i) zarys.push_back(przesun(o.zarys[i]));
    for (int i = 0; i < m; ++i) otwor.push_back(przesun(o.otwor[i]));
  }
  if (!zarys.empty()) zarys.push_back(zarys.front());
  if (!otwor.empty()) otwor.push_back(otwor.front());
}

// The shear areas, torsion constant, torsion modulus and stress points of an
// outline kind; D1 the grown width or diameter, H1 the grown height.
void Dalsze(const TOpisPrzekrojuParam& o, double D1, double H1, const std::vector<PunktOpisu>& zarys, TPrzekroj& p,
            std::vector<PunktOpisu>& pkt) {
  const double t = o.t;
  auto iloraz = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  switch (o.rodzaj) {
    case 0: {
      // The rectangle's own thickness is its smaller side.
      const double grubosc = std::min(o.D, H1), dlugosc = std::max(o.D, H1);
      p.Ay = p.Az = 0.9 * p.A;
      p.Jx = std::pow(grubosc, 3) * dlugosc / 30000;
      p.Ws = iloraz(p.Jx, o.tA);
      for (std::size_t k = 0; k < 4 && k + 1 < zarys.size(); ++k) pkt.push_back(zarys[k]);
      break;
    }
    case 3:
      p.Ay = p.Az = t * 2 * (D1 - t) / 100;
      p.Jx = p.Jy + p.Jz;
      p.Ws = iloraz(p.Jx, D1) * 20;
      if (zarys.size() - 1 < 9) {
        pkt.assign(zarys.begin(), zarys.end() - 1);
      } else {
        for (int k = 1; k <= 8; ++k) pkt.push_back({D1 / 2 * std::cos((k - 1) * std::numbers::pi / 4), D1 / 2 * std::sin((k - 1) * std::numbers::pi / 4)});
      }
      break;
    case 4:
    case 5: {
      // The walls along the height carry the shear along it (the first
      // area, as of every other section), those along the width the other.
      p.Ay = t * 2 * (H1 - t) / 100;
      p.Az = t * 2 * (D1 - t) / 100;
      const double pole = (H1 - t) * (D1 - t);
      p.Jx = iloraz(4 * pole * pole, iloraz(2 * (H1 - t), t) + iloraz(2 * (D1 - t), t)) / 10000;
      p.Ws = t * 2 * pole / 1000;
      const double g = 0.7071 * (t + o.r), R = t + o.r;
      pkt = {{D1 / 2, 0},
             {D1 / 2 - R + g, H1 / 2 - R + g},
             {0, H1 / 2},
             {R - D1 / 2 - g, H1 / 2 - R + g},
             {-D1 / 2, 0},
             {R - D1 / 2 - g, R - H1 / 2 - g},
             {0, -H1 / 2},
             {D1 / 2 - R + g, R - H1 / 2 - g}};
      break;
    }
    case 6:
    case 7: {
      const int scianki = o.rodzaj == 7 ? 2 : 1;
      p.Ay = (H1 - (o.tf1 + o.tf2) / 2) * scianki * t / 100;
      p.Az = (o.b1 * o.tf1 + o.b2 * o.tf2) / 100;
      if (o.rodzaj == 6) {
        p.Jx = (t * t * t * (H1 - (o.tf1 + o.tf2) / 2) + std::pow(o.tf1, 3) * o.b1 + std::pow(o.tf2, 3) * o.b2) / 30000;
        p.Ws = iloraz(p.Jx, t) * 10;
      } else {
        const double G = H1 - o.tf1 / 2 - o.tf2 / 2, Am = (o.c1 + o.c2 + 2 * t) / 2 * G, N = (o.c1 - o.c2) / 2;
        p.Jx = iloraz(4 * Am * Am,
                      iloraz(2 * std::sqrt(G * G + N * N), t) + iloraz(o.c1 + t, o.tf1) + iloraz(o.c2 + t, o.tf2)) /
               10000;
        p.Ws = (o.c1 + o.c2 + 2 * t) * G * o.tB / 100;
      }
      pkt = {{o.b1 / 2, H1 / 2}, {-o.b1 / 2, H1 / 2}, {-o.b2 / 2, -H1 / 2}, {o.b2 / 2, -H1 / 2}};
      break;
    }
    default:
      break;
  }
}

}  // namespace

bool CharakterystykiPrzekroju(const TOpisPrzekrojuParam& o, TPrzekroj& p, double s,
                              std::vector<std::array<double, 3>>& punkty) {
  const double zbieznosc = p.Zbieznosc;
  p = TPrzekroj{};
  punkty.clear();
  std::vector<PunktOpisu> pkt;
  if (o.rodzaj == 1 || o.rodzaj == 2) {
    Kolo(o, p, s, pkt);
  } else {
    std::vector<PunktOpisu> zarys, otwor;
    Obrys(o, s, zarys, otwor);
    Calki c;
    c.Dodaj(zarys);
    c.Dodaj(otwor);
    const double A = c.A2 / 200;  // cm²
    if (!(A > 0)) return false;
    const double S = c.S6 / 6000;  // cm³
    p.A = A;
    p.Jy = c.Iy12 / 120000;
    p.Jz = c.Ix12 / 120000 - S * S / A;
    // A polygon grows round, the first tube form both ways; the others in
    // height only.
    // The perimeter is that of the outer polygon (closed by Obrys), in cm.
    double obwod = 0;
    for (std::size_t k = 0; k + 1 < zarys.size(); ++k)
      obwod += std::hypot(zarys[k + 1].x - zarys[k].x, zarys[k + 1].y - zarys[k].y);
    p.Obwod = obwod / 10;
    const double D1 = o.D + (o.rodzaj == 3 || o.rodzaj == 4 ? 2 * s : 0);
    const double H1 = o.H + 2 * s;
    Dalsze(o, D1, H1, zarys, p, pkt);
    // The stress points measured from the centroid, about which Jz is.
    const double yc = S / A * 10;  // mm
    for (PunktOpisu& q : pkt) q.y -= yc;
  }
  p.Zbieznosc = zbieznosc;
  p.Zmienny = zbieznosc != 0 ? 1 : 0;
  p.LiczbaPunktow = static_cast<std::int32_t>(std::min<std::size_t>(pkt.size(), 8));
  for (std::int32_t k = 0; k < p.LiczbaPunktow; ++k) {
    p.Punkty[k][0] = pkt[static_cast<std::size_t>(k)].x;
    p.Punkty[k][1] = pkt[static_cast<std::size_t>(k)].y;
    punkty.push_back({p.Punkty[k][0], p.Punkty[k][1], 1.0});
  }
  return true;
}

}  // namespace qd6
