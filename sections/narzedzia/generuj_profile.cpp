// Writes the steel profile base PROFILE.DAT from the readable dimension
// tables (one file per family). Each profile's outline is built with its
// true root and toe radii as fine arcs, and its area, centroid, principal
// moments and angle come from the polygon integrals of the section program.
//
// A table file holds directive lines and rows:
//   RODZINA <code>      family code stored in the base (at most 4 characters)
//   KSZTALT <shape>     dwuteownik | dwuteownik_pochylony | ceownik_pochylony |
//                       katownik | katownik_nierowny | teownik | rura_okragla |
//                       rura_kwadratowa | rura_prostokatna
//   NACHYLENIE <p>      flange slope in percent (sloped shapes)
//   <name> <dimensions...>
// '#' starts a comment.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "sections/sekvio.h"

using namespace qd6;
using namespace qd6::sekvio;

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

struct Wynik {
  double A, Jx, Jy, xS, yS, AlfaSt;
};

// Area, centroid, principal moments and angle of an outline with holes, in
// the store's units; the rules of the section integrals apply (noise of the
// product of inertia, a vertical major axis turned back to x).
Wynik Policz(const std::vector<std::vector<TPunktP>>& wielokaty) {
  long double A = 0, Sx = 0, Sy = 0, Ix0 = 0, Iy0 = 0, Ixy0 = 0;
  for (const auto& w : wielokaty) {
    TCalkiWielokata c = CalkiWielokata(w);
    A += c.A;
    Sx += c.Sx;
    Sy += c.Sy;
    Ix0 += c.Ix0;
    Iy0 += c.Iy0;
    Ixy0 += c.Ixy0;
  }
  long double xc = Sy / A, yc = Sx / A;
  long double Ix = Ix0 - Sx * Sx / A, Iy = Iy0 - Sy * Sy / A, Ixy = Ixy0 - Sx * Sy / A;
  if (std::fabs(Ixy) < 1e-6L * std::min(Ix, Iy)) Ixy = 0;
  long double alfa = (std::fabs(Ixy) == 0 && std::fabs(Ix - Iy) < 1e-6L * Ix) ? 0 : std::atan2(-2 * Ixy, Ix - Iy) / 2;
  long double pier = std::sqrt((Ix - Iy) * (Ix - Iy) + 4 * Ixy * Ixy) / 2;
  long double J1 = (Ix + Iy) / 2 + pier, J2 = (Ix + Iy) / 2 - pier;
  if (std::fabs(std::fabs(alfa) - M_PI / 2) < 1e-4) {
    std::swap(J1, J2);
    alfa = 0;
  }
  if (std::fabs(xc) < 1e-9) xc = 0;
  if (std::fabs(yc) < 1e-9) yc = 0;
  return {static_cast<double>(A / 100), static_cast<double>(J1 / 10000), static_cast<double>(J2 / 10000),
          static_cast<double>(xc), static_cast<double>(yc), static_cast<double>(alfa * 180 / M_PI)};
}

struct Rodzina {
  std::string kod, ksztalt, plik;
  double nachylenie = 0;
};

bool Blad(const std::string& plik, int linia, const std::string& tekst) {
  std::cerr << plik << ":" << linia << ": " << tekst << "\n";
  return false;
}

// Builds the outline of one row and fills the base record.
bool Profil(const Rodzina& r, const std::string& nazwa, const std::vector<double>& v, TProfilBazy& p,
            std::string& blad) {
  auto potrzeba = [&](std::size_t n) {
    if (v.size() != n) {
      blad = "oczekiwano " + std::to_string(n) + " wymiarów";
      return false;
    }
    return true;
  };
  std::vector<std::vector<TPunktP>> w;
  float wym[7] = {0, 0, 0, 0, 0, 0, 0};
  const std::string& k = r.ksztalt;
  if (k == "dwuteownik") {  // h b tw tf r
    if (!potrzeba(5)) return false;
    double h = v[0], b = v[1], tw = v[2], tf = v[3], ro = v[4];
    w.push_back(Zaokraglij({{b / 2, -h / 2, 0}, {b / 2, -h / 2 + tf, 0}, {tw / 2, -h / 2 + tf, ro},
                            {tw / 2, h / 2 - tf, ro}, {b / 2, h / 2 - tf, 0}, {b / 2, h / 2, 0},
                            {-b / 2, h / 2, 0}, {-b / 2, h / 2 - tf, 0}, {-tw / 2, h / 2 - tf, ro},
                            {-tw / 2, -h / 2 + tf, ro}, {-b / 2, -h / 2 + tf, 0}, {-b / 2, -h / 2, 0}}));
    float d[7] = {float(h), float(b), float(tw), float(tf), float(ro), 0, 0};
    std::copy(d, d + 7, wym);
  } else if (k == "dwuteownik_pochylony") {  // h b tw tf r r1; tf at a quarter of the width from the toe
    if (!potrzeba(6)) return false;
    double h = v[0], b = v[1], tw = v[2], tf = v[3], ro = v[4], r1 = v[5], s = r.nachylenie / 100;
    auto T = [&](double x) { return tf + s * (b / 4 - x); };
    w.push_back(Zaokraglij({{b / 2, -h / 2, 0}, {b / 2, -h / 2 + T(b / 2), r1}, {tw / 2, -h / 2 + T(tw / 2), ro},
                            {tw / 2, h / 2 - T(tw / 2), ro}, {b / 2, h / 2 - T(b / 2), r1}, {b / 2, h / 2, 0},
                            {-b / 2, h / 2, 0}, {-b / 2, h / 2 - T(b / 2), r1}, {-tw / 2, h / 2 - T(tw / 2), ro},
                            {-tw / 2, -h / 2 + T(tw / 2), ro}, {-b / 2, -h / 2 + T(b / 2), r1},
                            {-b / 2, -h / 2, 0}}));
    float d[7] = {float(h), float(b), float(tw), float(tf), float(ro), float(r1), 0};
    std::copy(d, d + 7, wym);
  } else if (k == "ceownik_pochylony") {  // h b tw tf r r1 slope%; tf at half the flange width
    if (!potrzeba(7)) return false;
    double h = v[0], b = v[1], tw = v[2], tf = v[3], ro = v[4], r1 = v[5], s = v[6] / 100;
    double xm = b / 2;
    auto T = [&](double x) { return tf + s * (xm - x); };
    w.push_back(Zaokraglij({{0, -h / 2, 0}, {b, -h / 2, 0}, {b, -h / 2 + T(b), r1}, {tw, -h / 2 + T(tw), ro},
                            {tw, h / 2 - T(tw), ro}, {b, h / 2 - T(b), r1}, {b, h / 2, 0}, {0, h / 2, 0}}));
    float d[7] = {float(h), float(b), float(tw), float(tf), float(ro), float(r1), 0};
    std::copy(d, d + 7, wym);
  } else if (k == "katownik" || k == "katownik_nierowny") {  // [h] b t r r1
    bool nier = k == "katownik_nierowny";
    if (!potrzeba(nier ? 5 : 4)) return false;
    double h = v[0], b = nier ? v[1] : v[0], t = v[nier ? 2 : 1], ro = v[nier ? 3 : 2], r1 = v[nier ? 4 : 3];
    w.push_back(Zaokraglij({{0, 0, 0}, {b, 0, 0}, {b, t, r1}, {t, t, ro}, {t, h, r1}, {0, h, 0}}));
    float d[7] = {float(h), float(b), float(t), float(t), float(ro), float(r1), 0};
    std::copy(d, d + 7, wym);
  } else if (k == "teownik") {  // h b t r r1 r2; flange and stem taper by the slope, t at b/4 and h/2
    if (!potrzeba(6)) return false;
    double h = v[0], b = v[1], t = v[2], ro = v[3], r1 = v[4], r2 = v[5], s = r.nachylenie / 100;
    auto Tf = [&](double x) { return t + s * (b / 4 - x); };     // flange thickness at x
    auto Pw = [&](double y) { return t / 2 + s * (h / 2 - y); };  // half the stem width at y
    double xc = t / 2, yc = t;  // the root corner: where the flange face meets the stem face
    for (int i = 0; i < 20; ++i) {
      yc = Tf(xc);
      xc = Pw(yc);
    }
    w.push_back(Zaokraglij({{b / 2, 0, 0}, {b / 2, Tf(b / 2), r1}, {xc, yc, ro}, {Pw(h), h, r2}, {-Pw(h), h, r2},
                            {-xc, yc, ro}, {-b / 2, Tf(b / 2), r1}, {-b / 2, 0, 0}}));
    float d[7] = {float(h), float(b), float(t), float(t), float(ro), float(r1), float(r2)};
    std::copy(d, d + 7, wym);
  } else if (k == "rura_okragla") {  // D t
    if (!potrzeba(2)) return false;
    double D = v[0], t = v[1];
    w.push_back(Okrag(D / 2, false));
    w.push_back(Okrag(D / 2 - t, true));
    float d[7] = {float(D), 0, float(t), 0, 0, 0, 0};
    std::copy(d, d + 7, wym);
  } else if (k == "rura_kwadratowa" || k == "rura_prostokatna") {  // [h] b t r (inner radius)
    bool kw = k == "rura_kwadratowa";
    if (!potrzeba(kw ? 3 : 4)) return false;
    double h = v[0], b = kw ? v[0] : v[1], t = v[kw ? 1 : 2], ri = v[kw ? 2 : 3], ro = ri + t;
    w.push_back(Zaokraglij({{b / 2, -h / 2, ro}, {b / 2, h / 2, ro}, {-b / 2, h / 2, ro}, {-b / 2, -h / 2, ro}}));
    double bi = b / 2 - t, hi = h / 2 - t;
    w.push_back(Zaokraglij({{bi, -hi, ri}, {-bi, -hi, ri}, {-bi, hi, ri}, {bi, hi, ri}}));
    float d[7] = {float(h), float(b), float(t), 0, float(ri), 0, 0};
    std::copy(d, d + 7, wym);
  } else {
    blad = "nieznany kształt " + k;
    return false;
  }
  Wynik wy = Policz(w);
  p = TProfilBazy{};
  p.Rodzina.Ustaw(r.kod);
  p.Nazwa.Ustaw(nazwa);
  std::copy(wym, wym + 7, p.Wymiary);
  p.A = float(wy.A);
  p.Jx = float(wy.Jx);
  p.Jy = float(wy.Jy);
  p.xS = float(wy.xS);
  p.yS = float(wy.yS);
  p.Alfa = float(wy.AlfaSt);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "użycie: generuj_profile <folder tabel> <PROFILE.DAT>\n";
    return 2;
  }
  std::vector<std::filesystem::path> pliki;
  for (const auto& e : std::filesystem::directory_iterator(argv[1]))
    if (e.path().extension() == ".txt") pliki.push_back(e.path());
  std::sort(pliki.begin(), pliki.end());
  std::vector<TProfilBazy> baza;
  std::map<std::string, int> klucze;
  bool ok = true;
  for (const auto& f : pliki) {
    std::ifstream in(f);
    Rodzina r;
    r.plik = f.filename().string();
    std::string linia;
    int nr = 0;
    while (std::getline(in, linia)) {
      ++nr;
      std::size_t h = linia.find('#');
      if (h != std::string::npos) linia.resize(h);
      std::istringstream ss(linia);
      std::string slowo;
      if (!(ss >> slowo)) continue;
      if (slowo == "RODZINA") {
        ss >> r.kod;
      } else if (slowo == "KSZTALT") {
        ss >> r.ksztalt;
      } else if (slowo == "NACHYLENIE") {
        ss >> r.nachylenie;
      } else {
        std::vector<double> v;
        double x;
        while (ss >> x) v.push_back(x);
        if (r.kod.empty() || r.kod.size() > 4 || slowo.size() > 14) {
          ok = Blad(r.plik, nr, "zła rodzina lub nazwa");
          continue;
        }
        std::string klucz = r.kod + "|" + slowo;
        if (klucze.count(klucz)) {
          ok = Blad(r.plik, nr, "powtórzony profil " + slowo);
          continue;
        }
        TProfilBazy p{};
        std::string blad;
        if (!Profil(r, slowo, v, p, blad)) {
          ok = Blad(r.plik, nr, blad);
          continue;
        }
        klucze[klucz] = 1;
        baza.push_back(p);
      }
    }
  }
  if (!ok) return 1;
  StanPliku s = PlikZadania(argv[2], sizeof(TProfilBazy)).ZapiszWszystkie(baza);
  if (s != StanPliku::Ok) {
    std::cerr << argv[2] << ": " << OpisStanu(s) << "\n";
    return 1;
  }
  std::cout << "PROFILE.DAT: " << baza.size() << " profili\n";
  return 0;
}
