#include "editor/podklad_dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>

#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

// The lines of the file one by one, without their line ends.
class Linie {
 public:
  explicit Linie(std::istream& we) : we_(we) {}
  bool Nastepna(std::string& s) {
    if (!std::getline(we_, s)) return false;
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return true;
  }
  bool Pomin() {
    std::string s;
    return Nastepna(s);
  }

 private:
  std::istream& we_;
};

std::string BezOdstepow(const std::string& s) {
  const auto a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::optional<int> Kod(const std::string& s) {
  const std::string t = BezOdstepow(s);
  int v = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

double Wartosc(const std::string& s) {
  const std::string t = BezOdstepow(s);
  double v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

// The reading stops at the end of the file or at a bad group code.
struct Koniec {
  bool zlaPostac;
};

class Czytnik {
 public:
  Czytnik(std::istream& we, std::vector<TLiniaCAD>& linie) : l_(we), linie_(linie) {}

  std::string Linia() {
    std::string s;
    if (!l_.Nastepna(s)) throw Koniec{false};
    return s;
  }
  void Pomin() { Linia(); }
  int KodGrupy() {
    const auto k = Kod(Linia());
    if (!k) throw Koniec{true};
    return *k;
  }
  // Group codes up to code 10 (their values skipped), then x, the code
  // line of y, y.
  std::pair<double, double> Punkt() {
    while (KodGrupy() != 10) Pomin();
    const double x = Wartosc(Linia());
    Pomin();
    return {x, Wartosc(Linia())};
  }
  void Odcinek(std::pair<double, double> a, std::pair<double, double> b) {
    linie_.push_back({a.first, a.second, b.first, b.second});
  }
  // An outline of points, closed from the last back to the first.
  struct Obrys {
    std::vector<std::pair<double, double>> p;
  };
  void Dodaj(Obrys& o, std::pair<double, double> q) {
    if (!o.p.empty()) Odcinek(o.p.back(), q);
    o.p.push_back(q);
  }
  void Zamknij(Obrys& o) {
    if (o.p.size() > 1) Odcinek(o.p.back(), o.p.front());
    o.p.clear();
  }

  void Linia10() {
    const auto a = Punkt();
    // The next code is 11, or 30 with its value and the code line of 11.
    if (KodGrupy() != 11) {
      Pomin();
      Pomin();
    }
    const double x2 = Wartosc(Linia());
    Pomin();
    Odcinek(a, {x2, Wartosc(Linia())});
  }
  void Polilinia() {
    Obrys o;
    for (;;) {
      const std::string s = Linia();
      if (s == "SEQEND") break;
      if (s == "VERTEX") Dodaj(o, Punkt());
    }
    Zamknij(o);
  }
  // Returns at ENDSEC.
  void PoliliniaLW() {
    Obrys o;
    for (;;) {
      const std::string s = Linia();
      if (s == " 10") {
        const double x = Wartosc(Linia());
        Pomin();
        Dodaj(o, {x, Wartosc(Linia())});
      } else if (s == "LWPOLYLINE") {
        Zamknij(o);
      } else if (s == "ENDSEC") {
        Zamknij(o);
        return;
      }
    }
  }

  // An arc (centre 10/20, radius 40, start and end angles 50/51 in degrees,
  // counter-clockwise) as its chords, one for every 10 degrees or less, up
  // to code 0, whose value (the next entity) the scan reads.
  void Luk() {
    double x = 0, y = 0, r = 0, a0 = 0, a1 = 0;
    for (int kod; (kod = KodGrupy()) != 0;) {
      const double v = Wartosc(Linia());
      switch (kod) {
        case 10: x = v; break;
        case 20: y = v; break;
        case 40: r = v; break;
        case 50: a0 = v; break;
        case 51: a1 = v; break;
        default: break;
      }
    }
    double kat = std::fmod(a1 - a0, 360.0);
    if (kat <= 0) kat += 360;
    if (!(r > 0)) return;
    const int n = std::max(1, static_cast<int>(std::ceil(kat / 10 - 1e-9)));
    const double rad = std::numbers::pi / 180;
    auto punkt = [&](int i) {
      const double t = (a0 + kat * i / n) * rad;
      return std::pair<double, double>{x + r * std::cos(t), y + r * std::sin(t)};
    };
    for (int i = 0; i < n; ++i) Odcinek(punkt(i), punkt(i + 1));
  }

  void Czytaj(bool tylkoLinie) {
    for (;;) {
      std::string s;
      do s = Linia();
      while (s != "ENTITIES" && s != "EOF");
      if (s == "EOF") return;
      for (;;) {
        s = Linia();
        if (s == "ENDSEC") break;
        if (s == "LINE") {
          Linia10();
        } else if (!tylkoLinie && s == "ARC") {
          Luk();
        } else if (!tylkoLinie && s == "POLYLINE") {
          Polilinia();
        } else if (!tylkoLinie && s == "LWPOLYLINE") {
          PoliliniaLW();
          break;
        }
      }
    }
  }

 private:
  Linie l_;
  std::vector<TLiniaCAD>& linie_;
};

}  // namespace

OdczytDXF CzytajLinieDXF(std::istream& we, bool tylkoLinie) {
  OdczytDXF w;
  Czytnik c(we, w.linie);
  try {
    c.Czytaj(tylkoLinie);
  } catch (const Koniec& k) {
    w.zlaPostac = k.zlaPostac;
  }
  return w;
}

bool CzytajPlikDXF(Edytor& e, const std::string& plik, bool tylkoLinie, ZakresPodkladu& zakres) {
  std::ifstream we(plik, std::ios::binary);
  if (!we) {
    KomunikatEdytora(e, "UWAGA", "Plik zajęty przez inny program", "");
    return false;
  }
  OdczytDXF o = CzytajLinieDXF(we, tylkoLinie);
  if (o.zlaPostac) KomunikatEdytora(e, "BŁĄD", "Niewłaściwa postać pliku", "(" + plik + ")");
  if (o.linie.empty()) {
    KomunikatEdytora(e, "UWAGA", "Zły format pliku DXF", "");
    return false;
  }
  double xmin = 1e20, xmax = -1e20, ymin = 1e20, ymax = -1e20;
  for (const TLiniaCAD& l : o.linie) {
    xmin = std::min({xmin, l.x1, l.x2});
    xmax = std::max({xmax, l.x1, l.x2});
    ymin = std::min({ymin, l.y1, l.y2});
    ymax = std::max({ymax, l.y1, l.y2});
  }
  for (TLiniaCAD& l : o.linie) {
    l.x1 -= xmin, l.x2 -= xmin;
    l.y1 -= ymin, l.y2 -= ymin;
  }
  if (!ZapisUdany(e, e.Pliki().CAD, e.Pliki().CAD.ZapiszWszystkie(o.linie))) return false;
  zakres = {0, xmax - xmin, 0, ymax - ymin};
  return true;
}

}  // namespace qd6::edytor
