#include "editor/okno/przekroje/zarysy_na_pretach.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/przekroje/przekroje.h"

namespace qd6::edytor {

namespace {

// Half the growth of bar n's section at its end node `w`, mm: its distance
// from the bar's taper start point times the rate over 2; none for a bar
// that names no start point.
double PolowaPrzyrostu(const Edytor& e, const TPret& b, std::int32_t w) {
  return OdlegloscOdPoczatkuZbieznosci(e, b, w) * e.Przekroje.Zbieznosc.Zbieznosc / 2;
}

// A coordinate moved away from 0 by d (one on the axis stays).
double Odsun(double v, double d) { return std::fabs(v) > 0.001 ? v + std::copysign(d, v) : v; }

// Whether a tapered section grows in width as well as in depth: the
// description's codes 4, 2 and 0 or 2 (a rectangular tube).
bool RosnieWszerz(const TRekordPrzekrojuPlik& naglowek) {
  const auto& k = naglowek.KodyRodzaju;
  return naglowek.RodzajPrzekroju() == StronaPrzekroju::Proste && k[1] == 2 && (k[2] == 0 || k[2] == 2);
}

TPunkt3 PunktWezlaZarysyNaPretach(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > e.LiczbaWezlow()) return {};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

// Pixels per metre along a model direction: the projection is linear, so
// the difference of two projected points a kilometre apart keeps the
// rounding below a thousandth of a pixel.
struct Rzut {
  double x = 0, y = 0;
};
Rzut RzutKierunku(const Edytor& e, const TPunkt3& p, const std::array<double, 3>& v) {
  constexpr double L = 1000;
  const ui::TPoint a = RzutujPunkt(e, p);
  const ui::TPoint b = RzutujPunkt(e, {p.x + L * v[0], p.y + L * v[1], p.z + L * v[2]});
  return {(b.X - a.X) / L, (b.Y - a.Y) / L};
}

std::array<double, 3> Os(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

double KatObrotu(std::uint8_t kod) {
  switch (kod) {
    case 1: return std::numbers::pi / 2;
    case 2: return std::numbers::pi;
    case 3: return 3 * std::numbers::pi / 2;
    default: return 0;
  }
}

void StrzalkaZarysyNaPretach(ui::Canvas& c, ui::TPoint p, Rzut d, int dlugosc, const std::string& opis) {
  RysujStrzalkeOsi(c, p, d.x, d.y, dlugosc, opis);
}

// Bar n as a plain line in the red of the sketch.
void LiniaZarysyNaPretach(const Edytor& e, ui::Canvas& c, std::int32_t n, int szerokosc) {
  ui::TPoint p1, p2;
  if (!PunktyPreta(e, n, p1, p2)) return;
  c.Pen.Color = e.Rysunek.KolorCzerwony;
  c.Pen.Width = szerokosc;
  c.MoveTo(p1.X, p1.Y);
  c.LineTo(p2.X, p2.Y);
  c.Pen.Width = 1;
}

// The prism of bar n, or its line; `zarys` says the current section has an
// outline read into ZarysPrzekroju.
void RysujPret(Edytor& e, ui::Canvas& c, std::int32_t n, bool zarys, bool linie) {
  const StanRysunku& r = e.Rysunek;
  const TypModeluZadania t = e.TypModelu();
  if (t <= TypModeluZadania::Krata3D) {
    if (linie) LiniaZarysyNaPretach(e, c, n, 2);
    return;
  }
  const TPret& b = e.ElementyPretowe[n - 1];
  TMacierz3 osie{};
  ui::TPoint p1, p2;
  if (!PunktyPreta(e, n, p1, p2)) return;
  if (!OsieLokalnePreta(e, b, osie)) {
    LiniaZarysyNaPretach(e, c, n, 3);
    const std::string tekst = "Bez układu";
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clAqua;
    c.Font.Color = ui::clBlack;
    c.TextOut((p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2, tekst);
    c.Brush.Style = ui::bsClear;
    return;
  }
  const int skala = e.Przekroje.SkalaPrzekroju;
  ZarysNaPrecie z;
  if (skala > 0 && zarys && ZarysPreta(e, n, skala, z)) {
    e.Przekroje.OstatniObrocony = z.Obrocony;
    c.Pen.Width = 1;
    c.Pen.Color = z.Obrocony ? r.KolorNiebieski : r.KolorZielony;
    for (std::size_t k = 0; k < z.Poczatek.size(); ++k) {
      c.Polyline(z.Poczatek[k]);
      c.Polyline(z.Koniec[k]);
      for (std::size_t i = 0; i + 1 < z.Poczatek[k].size(); ++i) {
        c.MoveTo(z.Poczatek[k][i].X, z.Poczatek[k][i].Y);
        c.LineTo(z.Koniec[k][i].X, z.Koniec[k][i].Y);
      }
    }
  } else if (linie) {
    LiniaZarysyNaPretach(e, c, n, t == TypModeluZadania::BelkaProsta ? 4 : 2);
  }
}

// The local axes of bar n at its midpoint (x′, y′, z′ with all three, or
// y′ and z′ only).
void RysujOsie(Edytor& e, ui::Canvas& c, std::int32_t n, bool zOsiaX) {
  if (e.TypModelu() <= TypModeluZadania::Krata3D) return;
  const TPret& b = e.ElementyPretowe[n - 1];
  TMacierz3 osie{};
  ui::TPoint p1, p2;
  if (!PunktyPreta(e, n, p1, p2) || !OsieLokalnePreta(e, b, osie)) return;
  const int dl = 20 * std::max(e.Rysunek.PowiekszenieOsi, 1);  // the "+"/"-" keys' axis size
  c.Pen.Width = 1;
  c.Pen.Color = e.Rysunek.KolorNiebieski;
  c.Font.Color = e.Rysunek.KolorNiebieski;
  c.Brush.Style = ui::bsClear;
  RysujStrzalkiOsiPreta(e, c, n, osie, dl, zOsiaX);
}

// The description of section NumerPrzekroju read into ZarysPrzekroju when
// its record says it has one: its record and header, and whether the file
// was missing (its path in `plik`).
enum class StanZarysu { Brak, BrakPliku, Jest };
StanZarysu WczytajZarys(Edytor& e, TPrzekroj& p, TRekordPrzekrojuPlik& naglowek, std::string& plik) {
  e.ZarysPrzekroju.clear();
  p = {};
  if (e.NumerPrzekroju < 1 || e.Pliki().PRZ.Czytaj(e.NumerPrzekroju - 1, p) != StanPliku::Ok || p.MaZarys != 1)
    return StanZarysu::Brak;
  plik = e.zadanie.PlikWFolderze(NazwaPlikuNumerowana(e.zadanie.Nazwa, e.NumerPrzekroju));
  std::error_code ec;
  if (!std::filesystem::exists(plik, ec)) return StanZarysu::BrakPliku;
  const bool obrot = e.PokazObrotPrzekroju;
  e.PokazObrotPrzekroju = false;
  const bool ok = CzytajOpisPrzekroju(e, naglowek) && !e.ZarysPrzekroju.empty();
  e.PokazObrotPrzekroju = obrot;
  // A variable section read out at a bar: its depth grows on both sides,
  // its width too where the description says so.
  const double d = e.Przekroje.WzrostZarysu;
  if (ok && d != 0 && p.Zmienny != 0) {
    const bool szerokosc = RosnieWszerz(naglowek);
    for (TPunktZarysu& q : e.ZarysPrzekroju) {
      if (szerokosc) q.y = Odsun(q.y, d);
      q.z = Odsun(q.z, d);
    }
  }
  return ok ? StanZarysu::Jest : StanZarysu::Brak;
}

// The same for the sketch: a missing file is written on it (a message box
// on every redraw would block the drawing), and a variable section's taper
// is kept for the outlines along the bars.
bool CzytajZarys(Edytor& e, ui::Canvas& c) {
  e.Przekroje.Zbieznosc = {};
  TPrzekroj p{};
  TRekordPrzekrojuPlik naglowek{};
  std::string plik;
  const StanZarysu s = WczytajZarys(e, p, naglowek, plik);
  if (s == StanZarysu::BrakPliku)
    PiszNaSzkicu(e, c, e.Widok.SzerokoscSzkicu, ui::clRed, "Brak pliku: " + plik, e.Widok.WysokoscSzkicu / 2);
  if (s != StanZarysu::Jest) return false;
  if (p.Zmienny != 0 && std::fabs(p.Zbieznosc) >= 0.1) e.Przekroje.Zbieznosc = {p.Zbieznosc, RosnieWszerz(naglowek)};
  return true;
}

}  // namespace

KsztaltStrzalkiOsi KsztaltStrzalki(double dx, double dy, int dlugosc) {
  KsztaltStrzalkiOsi k;
  const double l = std::hypot(dx, dy);
  if (l < 1e-9) return k;
  const double ux = dx / l, uy = dy / l;
  k.Jest = true;
  k.Koniec = {static_cast<int>(std::lround(ux * dlugosc)), static_cast<int>(std::lround(uy * dlugosc))};
  // A small head: two strokes of 5 pixels at 30° to the shaft.
  for (int i = 0; i < 2; ++i) {
    const double a = std::atan2(uy, ux) + std::numbers::pi + (i == 0 ? -1.0 : 1.0) * std::numbers::pi / 6;
    k.Grot[i] = {k.Koniec.X + static_cast<int>(std::lround(5 * std::cos(a))),
                 k.Koniec.Y + static_cast<int>(std::lround(5 * std::sin(a)))};
  }
  return k;
}

void RysujStrzalkeOsi(ui::Canvas& c, ui::TPoint p, const KsztaltStrzalkiOsi& k, const std::string& opis) {
  if (!k.Jest) return;
  const int kx = p.X + k.Koniec.X, ky = p.Y + k.Koniec.Y;
  c.MoveTo(p.X, p.Y);
  c.LineTo(kx, ky);
  for (const ui::TPoint& g : k.Grot) {
    c.MoveTo(kx, ky);
    c.LineTo(p.X + g.X, p.Y + g.Y);
  }
  c.TextOut(kx + 2, ky + 2, opis);
}

void RysujStrzalkeOsi(ui::Canvas& c, ui::TPoint p, double dx, double dy, int dlugosc, const std::string& opis) {
  RysujStrzalkeOsi(c, p, KsztaltStrzalki(dx, dy, dlugosc), opis);
}

void RysujStrzalkiOsiPreta(const Edytor& e, ui::Canvas& c, std::int32_t n, const TMacierz3& osie, int dlugosc,
                           bool zOsiaX) {
  ui::TPoint p1, p2;
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size()) || !PunktyPreta(e, n, p1, p2)) return;
  const TPunkt3 a = PunktWezlaZarysyNaPretach(e, std::abs(e.ElementyPretowe[n - 1].Wezel1));
  const ui::TPoint s{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
  if (zOsiaX) StrzalkaZarysyNaPretach(c, s, RzutKierunku(e, a, Os(osie, 0)), dlugosc, "x`");
  StrzalkaZarysyNaPretach(c, s, RzutKierunku(e, a, Os(osie, 1)), dlugosc, NazwaOsiPrzekroju(e, 2));
  StrzalkaZarysyNaPretach(c, s, RzutKierunku(e, a, Os(osie, 2)), dlugosc, NazwaOsiPrzekroju(e, 3));
}

std::string NazwaOsiPrzekroju(const Edytor& e, int os) {
  // The European naming exchanges the second and third axes.
  const bool en = e.Materialy.UkladWspEN;
  return std::string((os == 2) != en ? "y" : "z") + "`";
}

void RysujPrzekrojWOknie(Edytor& e, ui::Canvas& c, int szerokosc, int gora, int lewy, int wysokosc, bool zGrotami) {
  const StanRysunku& r = e.Rysunek;
  const int u = r.CelRysunku == 2 ? std::max(1, static_cast<int>(std::lround(r.PunktyNaMilimetr / 5))) : 1;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clAqua;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = r.CelRysunku == 0 ? ui::clAqua : ui::clWhite;
  c.Rectangle(lewy, gora, lewy + szerokosc, gora + wysokosc);
  // The outline scaled into the box with a margin of 15 units, its
  // centroid (the origin of the principal axes) in the box.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  for (const TPunktZarysu& p : e.ZarysPrzekroju) {
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
  }
  const double zakres = std::max({ymax - ymin, zmax - zmin, 1e-9});
  const double k = (std::min(szerokosc, wysokosc) - 30.0 * u) / zakres;
  // The first coordinate across, the second (along y′) up.
  const int cx = lewy + static_cast<int>(std::lround(szerokosc / 2.0 - k * (ymin + ymax) / 2));
  const int cy = gora + static_cast<int>(std::lround(wysokosc / 2.0 + k * (zmin + zmax) / 2));
  std::int32_t czesci = 0;
  for (const TPunktZarysu& p : e.ZarysPrzekroju) czesci = std::max(czesci, p.Kontur);
  c.Pen.Color = ui::clNavy;
  c.Brush.Style = ui::bsClear;
  for (std::int32_t cz = 1; cz <= czesci; ++cz) {
    std::vector<ui::TPoint> w;
    for (const TPunktZarysu& p : e.ZarysPrzekroju)
      if (p.Kontur == cz)
        w.push_back({cx + static_cast<int>(std::lround(k * p.y)), cy - static_cast<int>(std::lround(k * p.z))});
    if (w.size() >= 2) c.Polygon(w);
  }
  c.Pen.Color = ui::clBlue;
  c.Font.Color = ui::clBlue;
  c.Font.Size = 8;
  c.Font.Style = 0;
  const std::string pion = NazwaOsiPrzekroju(e, 2), poziom = NazwaOsiPrzekroju(e, 3);
  if (zGrotami) {
    c.MoveTo(cx, gora + wysokosc - 5 * u);
    c.LineTo(cx, gora + 10 * u);
    c.Polygon(std::vector<ui::TPoint>{{cx - 2 * u, gora + 10 * u}, {cx, gora + 2 * u}, {cx + 2 * u, gora + 10 * u}});
    c.TextOut(cx + 5 * u, gora + 1, pion);
    const int prawy = lewy + szerokosc;
    c.MoveTo(lewy + 5 * u, cy);
    c.LineTo(prawy - 10 * u, cy);
    c.Polygon(std::vector<ui::TPoint>{{prawy - 10 * u, cy - 2 * u}, {prawy - 2 * u, cy}, {prawy - 10 * u, cy + 2 * u}});
    c.TextOut(prawy - 10 * u, cy - 14 * u, poziom);
  } else {
    c.MoveTo(cx, gora + wysokosc - 5);
    c.LineTo(cx, gora + 5);
    c.TextOut(cx + 5, gora - 3, pion);
    c.TextOut(cx + 5, gora + wysokosc - 13, pion);
    c.MoveTo(lewy + 5, cy);
    c.LineTo(lewy + szerokosc - 5, cy);
    c.TextOut(lewy + szerokosc - 8, cy - 14, poziom);
    c.TextOut(lewy + 3, cy - 14, poziom);
  }
  if (r.CelRysunku != 0 || szerokosc != 125) return;
  const auto napis = [&](const std::string& t, ui::Color kolor, int rozmiar, int styl) {
    c.Font.Color = kolor;
    c.Font.Size = rozmiar;
    c.Font.Style = styl;
    c.TextOut(lewy + (szerokosc - c.TextWidth(t)) / 2, gora + wysokosc / 2 - 18, t);
  };
  if (e.Przekroje.PretyPrzekroju.empty()) napis("Nie używany", ui::clRed, 12, ui::fsBold);
  else if (e.Przekroje.OstatniObrocony) napis("Przekrój obrócony", ui::clNavy, 8, 0);
  c.Font.Size = 8;
  c.Font.Style = 0;
}

bool CzytajZarysPrzekroju(Edytor& e) {
  TPrzekroj p{};
  TRekordPrzekrojuPlik naglowek{};
  std::string plik;
  return WczytajZarys(e, p, naglowek, plik) == StanZarysu::Jest;
}

bool RysujPrzekrojWRogu(Edytor& e, ui::Canvas& c) {
  // Pictures and prints get their box from the picture procedures, at the
  // corner of the picture.
  if (e.Rysunek.CelRysunku != 0) return false;
  if (!CzytajZarys(e, c)) return false;
  RysujPrzekrojWOknie(e, c, 125, 0, e.Widok.SzerokoscSzkicu - 125, 125, false);
  return true;
}

bool RysujPrzekrojNaObrazie(Edytor& e, ui::Canvas& c, int lewy, int gora, int bok, bool takzeRazem) {
  const StanRysunku& r = e.Rysunek;
  if (!r.PokazPrz || e.NumerPrzekroju < 1 || (!takzeRazem && e.Przekroje.PrzekrojeRazem)) return false;
  if (!CzytajZarys(e, c)) return false;
  RysujPrzekrojWOknie(e, c, bok, gora, lewy, bok, true);
  return true;
}

bool ZarysPreta(Edytor& e, std::int32_t n, int skala, ZarysNaPrecie& z) {
  z = {};
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return false;
  const TPret& b = e.ElementyPretowe[n - 1];
  TMacierz3 osie{};
  ui::TPoint p1, p2;
  if (!PunktyPreta(e, n, p1, p2) || !OsieLokalnePreta(e, b, osie)) return false;
  // The section axes: the bar's y′ and z′ turned about x′ by its quarter
  // turns.
  const double kat = KatObrotu(b.ObrotPrzekroju);
  z.Obrocony = b.ObrotPrzekroju != 0;
  const std::array<double, 3> y0 = Os(osie, 1), z0 = Os(osie, 2);
  std::array<double, 3> y1{}, z1{};
  for (int i = 0; i < 3; ++i) {
    y1[i] = std::cos(kat) * y0[i] + std::sin(kat) * z0[i];
    z1[i] = -std::sin(kat) * y0[i] + std::cos(kat) * z0[i];
  }
  const TPunkt3 a = PunktWezlaZarysyNaPretach(e, b.Wezel1);
  // Millimetres of the section to pixels: the magnification over 1000.
  const Rzut ry = RzutKierunku(e, a, y1), rz = RzutKierunku(e, a, z1);
  const double k = skala / 1000.0;
  std::int32_t czesci = 0;
  for (const TPunktZarysu& p : e.ZarysPrzekroju) czesci = std::max(czesci, p.Kontur);
  // A variable section grows at each end by its distance from the start.
  const double d1 = PolowaPrzyrostu(e, b, b.Wezel1), d2 = PolowaPrzyrostu(e, b, std::abs(b.Wezel2));
  auto punkt = [&](const TPunktZarysu& p, ui::TPoint koniec, double d) {
    // The first coordinate runs along z′, the second along y′.
    const double py = e.Przekroje.Zbieznosc.Szerokosc ? Odsun(p.y, d) : p.y, pz = Odsun(p.z, d);
    const double dx = k * (pz * ry.x + py * rz.x), dy = k * (pz * ry.y + py * rz.y);
    return ui::TPoint{koniec.X + static_cast<int>(std::lround(dx)), koniec.Y + static_cast<int>(std::lround(dy))};
  };
  for (std::int32_t cz = 1; cz <= czesci; ++cz) {
    std::vector<ui::TPoint> w1, w2;
    for (const TPunktZarysu& p : e.ZarysPrzekroju) {
      if (p.Kontur != cz) continue;
      w1.push_back(punkt(p, p1, d1));
      w2.push_back(punkt(p, p2, d2));
    }
    if (w1.empty()) continue;
    w1.push_back(w1.front());
    w2.push_back(w2.front());
    z.Poczatek.push_back(std::move(w1));
    z.Koniec.push_back(std::move(w2));
  }
  return true;
}

void RysujPrzekroje(Edytor& e, ui::Canvas& c, const std::vector<std::int32_t>& prety, bool linie) {
  if (e.NumerPrzekroju < 1) return;
  const bool zarys = CzytajZarys(e, c);
  e.Przekroje.OstatniObrocony = false;
  for (std::int32_t n : prety) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size()) || !PretWidoczny(e, n)) continue;
    RysujPret(e, c, n, zarys, linie);
    if (e.Przekroje.UkladyWspPretow) RysujOsie(e, c, n, true);
  }
}

void RysujOsiePrzekrojow(Edytor& e, ui::Canvas& c) {
  const std::int32_t biezacy = e.NumerPrzekroju;
  std::int32_t wczytany = -1;
  bool zarys = false;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    const TPret& b = e.ElementyPretowe[n - 1];
    if (b.Wezel1 <= 0 || b.Przekroj == 0 || !PretWidoczny(e, n)) continue;
    if (b.Przekroj != wczytany) {
      e.NumerPrzekroju = b.Przekroj;
      wczytany = b.Przekroj;
      zarys = CzytajZarys(e, c);
    }
    RysujPret(e, c, n, zarys, true);
    if (e.Przekroje.UkladyWspPretow) RysujOsie(e, c, n, false);
  }
  e.NumerPrzekroju = biezacy;
}

}  // namespace qd6::edytor
