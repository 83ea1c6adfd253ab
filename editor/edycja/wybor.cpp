// The selection tools: window and click, segment, polygon, and the nearest
// node. Screen tests work in sketch pixels with the click slack; model tests
// use the pick tolerance of the general record.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edycja/edycja.h"
#include "editor/usuwanie.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

TPunkt3 Wezel(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

bool Flaga(const std::vector<std::uint8_t>& f, std::size_t i) { return i < f.size() && f[i] != 0; }

bool PretWidoczny(const Edytor& e, std::size_t b) {
  // While removed bars are being restored they are the ones a pick finds.
  if (e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPrety)) return e.ElementyPretowe[b].Wezel1 < 0;
  return e.ElementyPretowe[b].Wezel1 > 0 && Flaga(e.WidocznePrety, b);
}

// A node may be picked: by the running command's flags while a command
// waits for picks, else when it is shown.
bool WezelWybieralny(const Edytor& e, std::size_t i) {
  if (e.Edycja.Polecenie != PolecenieEdycji::Brak && !e.Edycja.WezelDoWyboru.empty())
    return Flaga(e.Edycja.WezelDoWyboru, i);
  return Flaga(e.WidoczneWezly, i);
}

// A plane element an element pick may take (positive first node, pickable
// by the command, which offers only shown ones) and its centre as
// SrodkiPlaskich holds it.
bool PlaskiDoWyboru(const Edytor& e, std::int32_t n, TPunkt3& srodek) {
  const auto k = static_cast<std::size_t>(n - 1);
  if (e.ElementyPlaskie[k].Wezly[0] <= 0 || !Flaga(e.DoWyboruPlaskie, k) || k >= e.SrodkiPlaskich.size()) return false;
  srodek = e.SrodkiPlaskich[k];
  return true;
}

bool NarzedzieLiniowe(NarzedzieWyboru n) {
  return n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || n == NarzedzieWyboru::Luk;
}

// Bars joining consecutive nodes of the segment list, first bar found wins.
void PretyMiedzyWezlami(Edytor& e) {
  StanEdycji& s = e.Edycja;
  for (std::size_t k = 0; k + 1 < s.ListaWezlowOdcinka.size(); ++k) {
    const std::int32_t a = s.ListaWezlowOdcinka[k].Numer, b = s.ListaWezlowOdcinka[k + 1].Numer;
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if ((p.Wezel1 == a && p.Wezel2 == b) || (p.Wezel1 == b && p.Wezel2 == a)) {
        e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
        break;
      }
    }
  }
  s.PierwszyWezelOdcinka = s.ListaWezlowOdcinka.empty() ? 0 : s.ListaWezlowOdcinka.front().Numer;
  s.OstatniWezelOdcinka = s.ListaWezlowOdcinka.empty() ? 0 : s.ListaWezlowOdcinka.back().Numer;
}

}  // namespace

void UstawNarzedzieWyboru(Edytor& e, NarzedzieWyboru narzedzie) {
  StanEdycji& s = e.Edycja;
  s.Narzedzie = narzedzie;
  s.PunktyWyboru.clear();
  const std::size_t lw = std::max(e.LiczbaWezlow(), 0);
  if (NarzedzieLiniowe(narzedzie) || narzedzie == NarzedzieWyboru::Plaszczyzna) {
    s.WezelDoWyboru = e.WidoczneWezly;
    s.WezelDoWyboru.resize(lw, 0);
  } else if (s.WyborPretow) {
    WezlyKoncowWidocznychPretow(e);
  }
}

void WezlyKoncowWidocznychPretow(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const std::size_t lw = std::max(e.LiczbaWezlow(), 0);
  s.WezelDoWyboru.assign(lw, 0);
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (!PretWidoczny(e, b)) continue;
    for (std::int32_t w : {p.Wezel1, p.Wezel2})
      if (w >= 1 && static_cast<std::size_t>(w) <= lw) s.WezelDoWyboru[w - 1] = 1;
  }
}

void UstawProstokatWyboru(Edytor& e, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  StanEdycji& s = e.Edycja;
  s.Lewy = std::min(x1, x2);
  s.Prawy = std::max(x1, x2);
  s.Gorny = std::min(y1, y2);
  s.Dolny = std::max(y1, y2);
}

bool WProstokacieWyboru(std::int32_t lewy, std::int32_t gorny, std::int32_t prawy, std::int32_t dolny, int luz,
                        const ui::TPoint& p) {
  const int sx = lewy == prawy ? luz : 0;
  const int sy = gorny == dolny ? luz : 0;
  return lewy - sx < p.X && p.X < prawy + sx && gorny - sy < p.Y && p.Y < dolny + sy;
}

std::int32_t WyborOknem(Edytor& e, bool klik) {
  const StanEdycji& s = e.Edycja;
  auto wewnatrz = [&](const ui::TPoint& p) {
    return WProstokacieWyboru(s.Lewy, s.Gorny, s.Prawy, s.Dolny, s.LuzKlikniecia, p);
  };
  std::vector<std::int32_t> lista;
  const auto& pw = e.Widok.PunktyWezlow;
  if (s.Narzedzie == NarzedzieWyboru::Plaszczyzna || s.WyborWezlow || (s.WyborPretow && NarzedzieLiniowe(s.Narzedzie))) {
    const std::size_t lw = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), pw.size());
    for (std::size_t i = 0; i < lw; ++i)
      if (WezelWybieralny(e, i) && wewnatrz(pw[i])) lista.push_back(static_cast<std::int32_t>(i + 1));
  }
  if (s.WyborPretow && (s.Narzedzie == NarzedzieWyboru::Okno || s.Narzedzie == NarzedzieWyboru::Wielokat)) {
    const auto& pp = e.Widok.PunktySrodkowPretow;
    const std::size_t lp = std::min(e.ElementyPretowe.size(), pp.size());
    for (std::size_t b = 0; b < lp; ++b)
      if (Flaga(e.DoWyboruPrety, b) && PretWidoczny(e, b) && wewnatrz(pp[b]))
        lista.push_back(static_cast<std::int32_t>(b + 1));
  }
  if (lista.empty()) return 0;
  if (!klik) e.ZbiorWyboru = lista;
  return lista.front();
}

std::int32_t NajblizszyWezel(const Edytor& e) {
  const auto& pw = e.Widok.PunktyWezlow;
  const std::size_t lw = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), pw.size());
  double najlepsza = 1e20;
  std::int32_t wynik = 0;
  for (std::size_t i = 0; i < lw; ++i) {
    if (!Flaga(e.WidoczneWezly, i)) continue;
    const double dx = pw[i].X - e.Edycja.Lewy, dy = pw[i].Y - e.Edycja.Gorny;
    const double d = dx * dx + dy * dy;
    if (d < najlepsza) {  // strictly smaller: the lower number keeps a tie
      najlepsza = d;
      wynik = static_cast<std::int32_t>(i + 1);
    }
  }
  return wynik;
}

void WyborOdcinkiem(Edytor& e, const TPunkt3& p, const TPunkt3& q) {
  StanEdycji& s = e.Edycja;
  const double tol = e.Naglowek().Odchylka;
  const double d[3] = {q.x - p.x, q.y - p.y, q.z - p.z};
  const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (L <= 0) return;  // a segment of no length selects nothing
  const double mn[3] = {std::min(p.x, q.x) - tol, std::min(p.y, q.y) - tol, std::min(p.z, q.z) - tol};
  const double mx[3] = {std::max(p.x, q.x) + tol, std::max(p.y, q.y) + tol, std::max(p.z, q.z) + tol};
  const bool wezly = s.WyborWezlow || (s.WyborPretow && (s.Narzedzie == NarzedzieWyboru::Odcinek ||
                                                         s.Narzedzie == NarzedzieWyboru::Lamana));
  // A point strictly inside the segment's box and nearer to its line than
  // the tolerance; odl is its straight distance from p.
  auto naOdcinku = [&](const TPunkt3& w, double& odl) {
    const double c[3] = {w.x, w.y, w.z};
    for (int k = 0; k < 3; ++k)
      if (!(mn[k] < c[k] && c[k] < mx[k])) return false;
    const double v[3] = {w.x - p.x, w.y - p.y, w.z - p.z};
    const double kx = v[1] * d[2] - v[2] * d[1], ky = v[2] * d[0] - v[0] * d[2], kz = v[0] * d[1] - v[1] * d[0];
    if (std::sqrt(kx * kx + ky * ky + kz * kz) / L >= tol) return false;
    odl = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return true;
  };
  const std::size_t przed = s.ListaWezlowOdcinka.size();
  if (s.WyborPlaskich) {
    // The pickable shown elements whose centres lie on the segment, in
    // their order from p.
    std::vector<std::pair<double, std::int32_t>> znalezione;
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
      TPunkt3 w;
      double odl = 0;
      if (PlaskiDoWyboru(e, n, w) && naOdcinku(w, odl)) znalezione.push_back({odl, n});
    }
    std::stable_sort(znalezione.begin(), znalezione.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [odl, n] : znalezione) e.ZbiorWyboru.push_back(n);
    return;
  }
  if (wezly) {
    for (std::int32_t n = 1; n <= e.LiczbaWezlow(); ++n) {
      if (!Flaga(e.WidoczneWezly, n - 1)) continue;
      double odl = 0;
      if (!naOdcinku(Wezel(e, n), odl)) continue;
      if (std::any_of(s.ListaWezlowOdcinka.begin(), s.ListaWezlowOdcinka.end(),
                      [n](const TWezelNaOdcinku& x) { return x.Numer == n; }))
        continue;
      s.ListaWezlowOdcinka.push_back({n, odl + s.DlugoscPoprzednichOdcinkow});
    }
    for (const auto& x : s.ListaWezlowOdcinka) s.DlugoscPoprzednichOdcinkow = std::max(s.DlugoscPoprzednichOdcinkow, x.Odleglosc);
  }
  std::stable_sort(s.ListaWezlowOdcinka.begin(), s.ListaWezlowOdcinka.end(),
                   [](const TWezelNaOdcinku& a, const TWezelNaOdcinku& b) { return a.Odleglosc < b.Odleglosc; });
  if (s.WyborPretow) {
    e.ZbiorWyboru.clear();
    PretyMiedzyWezlami(e);
    return;
  }
  // Nodes: each leg appends what it found in its order; the corner a later
  // polyline leg shares with the one before is listed once.
  for (std::size_t i = przed; i < s.ListaWezlowOdcinka.size(); ++i) {
    const std::int32_t n = s.ListaWezlowOdcinka[i].Numer;
    if (std::find(e.ZbiorWyboru.begin(), e.ZbiorWyboru.end(), n) == e.ZbiorWyboru.end()) e.ZbiorWyboru.push_back(n);
  }
}

void WyborWielokatem(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.PunktyWyboru.size() < 3) return;
  std::vector<TPunktWyboru> v = s.PunktyWyboru;
  v.push_back(v.front());
  int xmin = 16000, ymin = 16000, xmax = 0, ymax = 0;
  for (const auto& p : v) {
    xmin = std::min(xmin, p.X);
    xmax = std::max(xmax, p.X);
    ymin = std::min(ymin, p.Y);
    ymax = std::max(ymax, p.Y);
  }
  // Crossing count along the row of the point: inside when an odd number of
  // edge crossings lie left of it, strictly between the outermost ones.
  auto wewnatrz = [&](const ui::TPoint& q) {
    if (!(xmin < q.X && q.X < xmax && ymin < q.Y && q.Y < ymax)) return false;
    std::vector<double> x;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
      const TPunktWyboru &a = v[k], &b = v[k + 1];
      if ((a.Y >= q.Y && b.Y < q.Y) || (a.Y < q.Y && b.Y >= q.Y)) {
        if (a.X == b.X) x.push_back(b.X);
        else x.push_back(static_cast<double>(q.Y - a.Y) * (b.X - a.X) / (b.Y - a.Y) + a.X);
      }
    }
    if (x.empty()) return false;
    std::sort(x.begin(), x.end());
    if (!(q.X > x.front() && q.X < x.back())) return false;
    const auto lewe = std::count_if(x.begin(), x.end(), [&](double c) { return c < q.X; });
    return lewe % 2 == 1;
  };
  if (s.WyborWezlow) {
    const auto& pw = e.Widok.PunktyWezlow;
    for (std::size_t i = 0; i < std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), pw.size()); ++i)
      if (Flaga(e.WidoczneWezly, i) && wewnatrz(pw[i])) e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
  }
  if (s.WyborPretow) {
    const auto& pp = e.Widok.PunktySrodkowPretow;
    for (std::size_t b = 0; b < std::min(e.ElementyPretowe.size(), pp.size()); ++b)
      if (PretWidoczny(e, b) && Flaga(e.DoWyboruPrety, b) && wewnatrz(pp[b]))
        e.ZbiorWyboru.push_back(static_cast<std::int32_t>(b + 1));
  }
}

bool SrodekLuku(const TPunkt3& a, const TPunkt3& b, const TPunkt3& c, TPunkt3& srodek, double& promien,
                TMacierz3& m) {
  if (!NormalnaTrojkata(a, c, b, m)) return false;
  const double dx = c.x - a.x, dy = c.y - a.y, dz = c.z - a.z;
  const double pol = std::sqrt(dx * dx + dy * dy + dz * dz) / 2;
  const TPunkt3 ab{b.x - a.x, b.y - a.y, b.z - a.z};
  const double xb = ab.x * m[0][0] + ab.y * m[1][0] + ab.z * m[2][0];
  const double yb = ab.x * m[0][1] + ab.y * m[1][1] + ab.z * m[2][1];
  // The centre lies on the chord's bisector (abscissa pol) at the ordinate
  // where it is as far from b as from a.
  double h;
  if (std::fabs(xb) < 1e-20) h = yb / 2;
  else if (std::fabs(yb) < 1e-20) h = 0;
  else h = -(xb / yb) * (pol - xb / 2) + yb / 2;
  promien = std::sqrt(pol * pol + h * h);
  srodek = {a.x + pol * m[0][0] + h * m[0][1], a.y + pol * m[1][0] + h * m[1][1], a.z + pol * m[2][0] + h * m[2][1]};
  return true;
}

void WyborLukiem(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c) {
  StanEdycji& s = e.Edycja;
  TPunkt3 M;
  double R = 0;
  TMacierz3 m{};
  if (!SrodekLuku(a, b, c, M, R, m)) return;
  TMacierz3 k{};
  if (!NormalnaTrojkata(M, a, b, k)) return;
  // Frame coordinates about the centre; angles from a towards b, 0..2π.
  auto lokalne = [&](const TPunkt3& p, double& u, double& v, double& w) {
    const double d[3] = {p.x - M.x, p.y - M.y, p.z - M.z};
    u = d[0] * k[0][0] + d[1] * k[1][0] + d[2] * k[2][0];
    v = d[0] * k[0][1] + d[1] * k[1][1] + d[2] * k[2][1];
    w = d[0] * k[0][2] + d[1] * k[1][2] + d[2] * k[2][2];
  };
  double u, v, w;
  lokalne(c, u, v, w);
  double rozwarcie = std::atan2(v, u);
  if (rozwarcie < 0) rozwarcie += 2 * std::numbers::pi;
  rozwarcie *= 1.001;  // the end node itself is on the arc
  const double tol = e.Naglowek().Odchylka;
  std::vector<std::pair<double, std::int32_t>> znalezione;
  // The candidates: the pickable elements' centres, or the shown nodes.
  const std::int32_t kandydaci = s.WyborPlaskich ? static_cast<std::int32_t>(e.ElementyPlaskie.size()) : e.LiczbaWezlow();
  for (std::int32_t n = 1; n <= kandydaci; ++n) {
    TPunkt3 q;
    if (s.WyborPlaskich ? !PlaskiDoWyboru(e, n, q) : !Flaga(e.WidoczneWezly, n - 1)) continue;
    lokalne(s.WyborPlaskich ? q : Wezel(e, n), u, v, w);
    if (std::fabs(w) >= tol || std::fabs(R - std::sqrt(u * u + v * v)) >= tol) continue;
    double kat = std::atan2(v, u);
    if (kat < -0.001) kat += 2 * std::numbers::pi;
    else if (kat < 0) kat = -kat;
    if (kat < rozwarcie) znalezione.push_back({kat, n});
  }
  std::stable_sort(znalezione.begin(), znalezione.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  if (s.WyborPretow) {
    s.ListaWezlowOdcinka.clear();
    for (const auto& [kat, n] : znalezione) s.ListaWezlowOdcinka.push_back({n, kat});
    e.ZbiorWyboru.clear();
    PretyMiedzyWezlami(e);
    s.ListaWezlowOdcinka.clear();
    return;
  }
  e.ZbiorWyboru.clear();
  for (const auto& [kat, n] : znalezione) e.ZbiorWyboru.push_back(n);
}

void WyborPlaszczyzna(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.PunktyWyboru.size() < 3) return;
  auto punkt = [&](std::size_t i) { return TPunkt3{s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z}; };
  const TPunkt3 p1 = punkt(0);
  TMacierz3 m{};
  e.ZbiorWyboru.clear();
  if (!NormalnaTrojkata(p1, punkt(2), punkt(1), m)) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły w jednej linii", "");
    return;
  }
  const double tol = e.Naglowek().Odchylka;
  auto wPlaszczyznie = [&](std::int32_t n) {
    const TPunkt3 w = Wezel(e, n);
    return std::fabs((w.x - p1.x) * m[0][2] + (w.y - p1.y) * m[1][2] + (w.z - p1.z) * m[2][2]) <= tol;
  };
  if (s.WyborWezlow) {
    for (std::int32_t n = 1; n <= e.LiczbaWezlow(); ++n)
      if (Flaga(e.WidoczneWezly, n - 1) && wPlaszczyznie(n)) e.ZbiorWyboru.push_back(n);
  }
  if (s.WyborPretow) {
    const std::int32_t lw = e.LiczbaWezlow();
    for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
      const TPret& p = e.ElementyPretowe[b];
      if (!PretWidoczny(e, b) || p.Wezel2 < 1 || p.Wezel1 > lw || p.Wezel2 > lw) continue;
      if (wPlaszczyznie(p.Wezel1) && wPlaszczyznie(p.Wezel2)) e.ZbiorWyboru.push_back(static_cast<std::int32_t>(b + 1));
    }
  }
}

void WykonajWybor(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.Narzedzie == NarzedzieWyboru::Okno) {
    WyborOknem(e, false);
    return;
  }
  s.DlugoscPoprzednichOdcinkow = 0;
  e.ZbiorWyboru.clear();
  s.ListaWezlowOdcinka.clear();
  auto punkt = [&](std::size_t i) { return TPunkt3{s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z}; };
  switch (s.Narzedzie) {
    case NarzedzieWyboru::Odcinek:
      if (s.PunktyWyboru.size() >= 2) WyborOdcinkiem(e, punkt(0), punkt(1));
      break;
    case NarzedzieWyboru::Lamana:
      for (std::size_t k = 0; k + 1 < s.PunktyWyboru.size(); ++k) WyborOdcinkiem(e, punkt(k), punkt(k + 1));
      break;
    case NarzedzieWyboru::Wielokat:
      WyborWielokatem(e);
      break;
    case NarzedzieWyboru::Luk:
      // The picked points are nodes: their coordinates as they stand now.
      if (s.PunktyWyboru.size() >= 3) {
        auto wezel = [&](std::size_t i) {
          const std::int32_t n = s.PunktyWyboru[i].Numer;
          if (s.WyborPlaskich)
            return n >= 1 && static_cast<std::size_t>(n) <= e.SrodkiPlaskich.size() ? e.SrodkiPlaskich[n - 1] : punkt(i);
          return n >= 1 && n <= e.LiczbaWezlow() ? Wezel(e, n) : punkt(i);
        };
        WyborLukiem(e, wezel(0), wezel(1), wezel(2));
      }
      break;
    case NarzedzieWyboru::Plaszczyzna:
      WyborPlaszczyzna(e);
      break;
    default:
      break;
  }
}

}  // namespace qd6::edytor
