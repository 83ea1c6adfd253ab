// Writes the steel profile base PROFILE.DAT from the readable dimension
// tables (one file per family). Each profile's outline is built with its
// true root and toe radii as fine arcs, and its area, centroid, principal
// moments and angle come from the polygon integrals of the section program;
// the I-sections get the catalogues' torsion constants, the parallel-flange
// ones their warping constants.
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
#include "sections/zarysy_walcowane.h"

using namespace qd6;
using namespace qd6::sekvio;

namespace {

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

// Builds the outline of one row and fills the base record: the dimensions
// in the family's order, the integrals of the true outline and, for the
// I-sections, the catalogues' torsion constant with the root fillets (and,
// for the parallel-flange ones, the warping constant; the HEB series keeps
// it in thousands of cm⁶, as the section program reads it).
bool Profil(const Rodzina& r, const std::string& nazwa, const std::vector<double>& v, TProfilBazy& p,
            std::string& blad) {
  std::vector<std::vector<TPunktP>> w;
  if (!ZarysWalcowany(r.ksztalt, v, r.nachylenie, w, blad)) return false;
  // The dimensions as the section program reads them (Wymiary[0..6]).
  float wym[7] = {0, 0, 0, 0, 0, 0, 0};
  const std::string& k = r.ksztalt;
  auto ustaw = [&](std::initializer_list<double> d) {
    int i = 0;
    for (double x : d) wym[i++] = static_cast<float>(x);
  };
  if (k == "dwuteownik")
    ustaw({v[0], v[1], v[2], v[3], v[4]});
  else if (k == "dwuteownik_pochylony" || k == "ceownik_pochylony")
    ustaw({v[0], v[1], v[2], v[3], v[4], v[5]});
  else if (k == "katownik")
    ustaw({v[0], v[0], v[1], v[1], v[2], v[3]});
  else if (k == "katownik_nierowny")
    ustaw({v[0], v[1], v[2], v[2], v[3], v[4]});
  else if (k == "teownik")
    ustaw({v[0], v[1], v[2], v[2], v[3], v[4], v[5]});
  else if (k == "rura_okragla")
    ustaw({v[0], 0, v[1]});
  else if (k == "rura_kwadratowa")
    ustaw({v[0], v[0], v[1], 0, v[2]});
  else if (k == "rura_prostokatna")
    ustaw({v[0], v[1], v[2], 0, v[3]});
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
  if (k == "dwuteownik_pochylony")
    p.Jt = float(SkrecanieDwuteownikaPochylonego(v[0], v[1], v[2], v[3], v[4], r.nachylenie));
  if (k == "dwuteownik") {
    p.Jt = float(SkrecanieDwuteownika(v[0], v[1], v[2], v[3], v[4]));
    const double Jw = WycinkowyDwuteownika(v[0], v[1], v[3]);
    p.Jw = float(r.kod == "HEB" ? Jw / 1000 : Jw);
  }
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
