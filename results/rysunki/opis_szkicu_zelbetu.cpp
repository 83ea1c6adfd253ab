// The read-out plaques of the RC member sketch and the design summary that
// follows them: each plaque a box beside the member with a leader to its
// place, a miniature of the section with its bars and the moment or shear
// there; the summary the forces, steel, stirrups, covers and materials of
// the sections of the last plaques; on paper a header with the load choice
// and a footer with the task.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/szkic_zelbetu.h"

namespace qd6::wyniki {

namespace {


int Zaokr(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string Ogolna(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }
std::string Dzies(const Wyniki& w, int miejsca, double v) { return FormatujLiczbe(w.Liczby, miejsca, v); }

// The utilisation of n bars of d mm by a required area (cm²), in per cent.
double Wykorzystanie(double wymagane, std::int32_t n, int d) {
  const double przyjete = (d / 10.0) * (d / 10.0) * std::numbers::pi * n / 4;
  return przyjete > 0 ? wymagane * 100 / przyjete : 0;
}

int NogiStrzemion(const TZbrojenieBelki& r) { return r.CieteStrzemion == 1 ? 4 : (r.CieteStrzemion == 2 ? 6 : 2); }

// The shear resistance of the section's stirrups: designed, or for own
// stirrups (negative spacing) from their area, strength and lever.
double NosnoscStrzemion(const TZbrojenieBelki& r, const TPrzekrojMiejsca& s) {
  if (s.Rozstaw >= 0) return s.VRds;
  const double d = r.SrednicaStrzemion;
  return (d * 0.5) * (d * 0.5) * std::numbers::pi * NogiStrzemion(r) / 100 * r.FydStrzemion * s.z * s.cotTheta /
         std::abs(s.Rozstaw) / 100;
}

std::string NazwaStali(int k) { return k >= 1 && k <= 10 ? std::string(StaleEN[k]) : std::string("Kompozyt"); }

std::string BetonStal(const TZbrojenieBelki& r) {
  const std::string beton = r.KlasaBetonu >= 1 && r.KlasaBetonu <= 14 ? BetonEN(r.KlasaBetonu)->Nazwa : "";
  if (r.StalDolna == r.StalGorna) return "Beton-Stal: C" + beton + "-" + NazwaStali(r.StalDolna);
  return "Beton: C" + beton;
}

const char* const KlasyOgniowe[6] = {"REI 30", "REI 60", "REI 90", "REI 120", "REI 180", "REI 240"};

// The bars of one face of a beam's miniature: rows of at most `naRzad`,
// row r 10·r pixels inside the face, the circles of a row going
// alternately from both ends inwards at a spacing narrowed to fit.
void PretyScianyBelki(ui::Canvas& c, int lewy, int prawy, int y, int kierunek, std::int32_t n, std::int32_t naRzad) {
  if (n <= 0) return;
  if (naRzad <= 0) naRzad = n;
  const int dlugosc = prawy - lewy;
  for (int rzad = 1; n > 0; ++rzad) {
    const int ile = std::min(n, naRzad);
    n -= ile;
    int odstep = 10;
    while (odstep > 2 && ile * odstep >= dlugosc - odstep) --odstep;
    const int yr = y + kierunek * 10 * rzad;
    for (int k = 0; k < ile; ++k) {
      const int krok = k / 2 + 1;
      const int x = k % 2 == 0 ? lewy + krok * odstep : prawy - krok * odstep;
      c.Ellipse(x - 3, yr - 3, x + 3, yr + 3);
    }
  }
}

// n bars in one row at y of a flange from `lewy` to `prawy`, symmetric
// about the web's middle x, at the spacing of a face's row narrowed to fit
// the flange.
void PretyWPolce(ui::Canvas& c, int lewy, int prawy, int srodek, int y, std::int32_t n) {
  int odstep = 10;
  while (odstep > 2 && n * odstep >= prawy - lewy - odstep) --odstep;
  for (std::int32_t k = 0; k < n; ++k) {
    const int x = srodek + Zaokr((k - (n - 1) / 2.0) * odstep);
    c.Ellipse(x - 3, y - 3, x + 3, y + 3);
  }
}

// The extra bars of a column face between its corner bars, symmetric
// about the face's middle.
void PretyScianySlupa(ui::Canvas& c, ui::TPoint a, ui::TPoint b, std::int32_t n) {
  if (n <= 2) return;
  const bool pozioma = a.Y == b.Y;
  const int dl = std::abs(pozioma ? b.X - a.X : b.Y - a.Y);
  const double przerwa = (dl - 20.0) / (n - 1);
  const double srodek = pozioma ? (a.X + b.X) / 2.0 : (a.Y + b.Y) / 2.0;
  const int reszta = n - 2;
  for (int k = 0; k < reszta; ++k) {
    const double d = (k - (reszta - 1) / 2.0) * przerwa;
    const int x = pozioma ? Zaokr(srodek + d) : a.X, y = pozioma ? a.Y : Zaokr(srodek + d);
    c.Ellipse(x - 3, y - 3, x + 3, y + 3);
  }
}

// The section's miniature in a plaque's box centred on (cx, cy) with the
// bars of section s.
void MiniaturaPrzekroju(Wyniki& w, ui::Canvas& c, int cx, int cy, const TPrzekrojMiejsca& s, ui::Color wypelnienie) {
  const StanSzkicuZelbetu& sz = w.ProjektMiejscaPreta.Szkic;
  const TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
  if (sz.PunktyObrysu.size() < 2) return;
  const bool zamiana = !MiejsceSlupa(r) && r.PlaszczyznaZginania != 0;
  std::vector<ui::TPoint> P;
  // The outline's box was centred on (135, 150) of the sketch.
  for (std::size_t i = 1; i < sz.PunktyObrysu.size(); ++i) {
    int dx = sz.PunktyObrysu[i].X - 135, dy = sz.PunktyObrysu[i].Y - 150;
    if (zamiana) std::swap(dx, dy);
    P.push_back({cx + dx, cy + dy});
  }
  P.push_back(P.front());
  c.Pen.Width = r.Ksztalt >= 2 && r.Ksztalt <= 4 ? 1 : 2;
  c.Brush.Color = wypelnienie;
  c.Brush.Style = ui::bsSolid;
  c.Polygon(P);
  int xl = P[0].X, xp = P[0].X, yg = P[0].Y, yd = P[0].Y;
  for (const ui::TPoint& p : P) xl = std::min(xl, p.X), xp = std::max(xp, p.X), yg = std::min(yg, p.Y), yd = std::max(yd, p.Y);
  if (sz.PolkaOgraniczona) {
    c.Pen.Style = ui::psDashDot;
    c.MoveTo(xl, yg - 20), c.LineTo(xl, yd + 20);
    c.MoveTo(xp, yg - 20), c.LineTo(xp, yd + 20);
    c.Pen.Style = ui::psSolid;
  }
  c.Pen.Width = 1;
  if (r.Ksztalt == 0) {
    const std::int32_t n = s.nOkr;
    const double R = (xp - xl) / 2.0 - 10;
    for (int k = 0; k < n; ++k) {
      const double t = k * 2 * std::numbers::pi / n;
      const int x = Zaokr((xl + xp) / 2.0 + R * std::cos(t)), y = Zaokr((yg + yd) / 2.0 - R * std::sin(t));
      c.Ellipse(x - 3, y - 3, x + 3, y + 3);
    }
    return;
  }
  if (MiejsceSlupa(r)) {
    // Corners 10 pixels inside: the four, or the two of the tension side.
    const ui::TPoint lg{xl + 10, yg + 10}, pg{xp - 10, yg + 10}, ld{xl + 10, yd - 10}, pd{xp - 10, yd - 10};
    std::vector<ui::TPoint> narozniki;
    if (r.Symetryczne)
      narozniki = {lg, pg, ld, pd};
    else if (r.PlaszczyznaZginania)
      narozniki = s.MMax >= 0 ? std::vector<ui::TPoint>{ld, pd} : std::vector<ui::TPoint>{lg, pg};
    else
      narozniki = s.MMax >= 0 ? std::vector<ui::TPoint>{pg, pd} : std::vector<ui::TPoint>{lg, ld};
    for (const ui::TPoint& p : narozniki) c.Ellipse(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
    PretyScianySlupa(c, lg, ld, s.nY2);
    PretyScianySlupa(c, pg, pd, s.nY1);
    PretyScianySlupa(c, ld, pd, s.nDol);
    PretyScianySlupa(c, lg, pg, s.nGora);
    return;
  }
  // A beam: the ends of its bottom and top faces.
  int dl = xp, dp = xl, gl = xp, gp = xl;
  for (const ui::TPoint& p : P) {
    if (p.Y == yd) dl = std::min(dl, p.X), dp = std::max(dp, p.X);
    if (p.Y == yg) gl = std::min(gl, p.X), gp = std::max(gp, p.X);
  }
  PretyScianyBelki(c, dl, dp, yd, -1, s.nDol, s.naRzadDol);
  // A T-section's top bars that need more than one row lie in one row in
  // the flange instead, spread from the web's middle outwards.
  if (r.Ksztalt == 2 && !zamiana && s.naRzadGora > 0 && s.nGora > s.naRzadGora)
    PretyWPolce(c, gl, gp, (dl + dp) / 2, yg + 10, s.nGora);
  else
    PretyScianyBelki(c, gl, gp, yg, 1, s.nGora, s.naRzadGora);
}

// The plaques, in the order of the read-out places.
void RysujPlakietki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& sz = st.Szkic;
  const TZbrojenieBelki& r = st.Rekord;
  const TGeometriaSzkicu& g = sz.GeometriaSzkicu;
  const TStanRysunku& rys = w.Rysunek;
  const double tol = w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.001;
  const bool ekran = rys.Cel == CelRysunku::Ekran;
  const int ox = rys.LewyMargines;
  int numer = 0, kolejna = 0;
  for (TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytMiejscaZelbetowego) continue;
    ++numer;
    if (sz.WybranaPlakietka != 0 && numer != sz.WybranaPlakietka) continue;
    ++kolejna;
    const bool tnaca = (m.Flagi & 0xFF) == 1;
    const TPrzekrojMiejsca s = InterpolujPrzekrojBelki(st.Przekroje, m.Polozenie, tol);
    if (MiejsceSlupa(r)) {
      m.X = szerokosc / 2;
      m.Y = Zaokr(m.Polozenie * sz.SkalaSzkicu) + g.GornyY;
    } else {
      m.X = Zaokr((m.Polozenie + s.SzerPodpory) * sz.SkalaSzkicu) + g.LewyX;
      m.Y = g.OsY;
    }
    const bool druga = m.Dane[0] < 0;
    if (MiejsceSlupa(r)) {
      if (m.OdsuniecieX == 0) m.OdsuniecieX = 200;
      if (m.OdsuniecieY == 0) m.OdsuniecieY = druga ? -m.WysokoscEtykiety : (kolejna == 2 ? -100 : 100);
    } else {
      if (m.OdsuniecieX == 0 && druga) m.OdsuniecieX = -m.SzerokoscEtykiety;
      if (m.OdsuniecieY == 0) m.OdsuniecieY = -330;
    }
    // The box stays inside the picture; below its bottom it opens upwards.
    if (m.X + m.OdsuniecieX < ox) m.OdsuniecieX = ox - m.X + 3;
    if (m.X + m.OdsuniecieX + m.SzerokoscEtykiety > ox + szerokosc - 3)
      m.OdsuniecieX = ox + szerokosc - m.X - m.SzerokoscEtykiety - 3;
    if (m.Y + m.OdsuniecieY + m.WysokoscEtykiety > wysokosc) m.WysokoscEtykiety = -m.WysokoscEtykiety;
    const ui::Color tlo = ekran ? ui::clInfoBk : ui::clWhite;
    UstawPioro(w, c, 1, Kolor(w, KolorOpisu), ui::psSolid, 8, Kolor(w, KolorOpisu), 0, tlo, ui::bsSolid);
    const int x1 = m.X + m.OdsuniecieX, y1 = m.Y + m.OdsuniecieY;
    const int x2 = x1 + m.SzerokoscEtykiety, y2 = y1 + m.WysokoscEtykiety;
    c.Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    sz.SrodkiPlakietek.push_back({cx, cy});
    // The leader to the nearest corner.
    ui::TPoint rog{x1, y1};
    double najblizej = 1e20;
    for (const ui::TPoint p : {ui::TPoint{x1, y1}, ui::TPoint{x2, y1}, ui::TPoint{x1, y2}, ui::TPoint{x2, y2}}) {
      const double d = double(p.X - m.X) * (p.X - m.X) + double(p.Y - m.Y) * (p.Y - m.Y);
      if (d < najblizej) najblizej = d, rog = p;
    }
    if (Kolor(w, KolorTla) != ui::clWhite) c.Pen.Color = ui::clWhite;
    c.MoveTo(m.X, m.Y);
    c.LineTo(rog.X, rog.Y);
    c.Pen.Color = ui::clBlack;
    MiniaturaPrzekroju(w, c, cx, cy, s, tlo);
    // The plaque's letter and its value.
    c.Font.Style = ui::fsBold;
    c.Brush.Style = ui::bsClear;
    std::string litera, wartosc;
    if (tnaca) {
      c.Font.Color = ui::clPurple;
      litera = "T";
      wartosc = Ogolna(w, std::max(std::fabs(s.VMax), std::fabs(s.VMin))) + " kN";
      if (sz.OpisElementuWidoczny) st.PrzekrojScinania = s;
    } else {
      c.Font.Color = ui::clBlack;
      litera = "Mg";
      wartosc = Ogolna(w, s.MDuzy);
      if (std::fabs(s.MMaly) > 0.0001) wartosc += "/" + Ogolna(w, s.MMaly);
      wartosc += " kNm";
      if (sz.OpisElementuWidoczny) st.PrzekrojZginania = s;
    }
    c.Font.Size = 10;
    c.TextOut(cx - c.TextWidth(litera) / 2, cy - c.TextHeight(litera) / 2, litera);
    c.Font.Size = 8;
    c.TextOut(cx - c.TextWidth(wartosc) / 2, cy - 98, wartosc);
    c.Font.Style = 0;
    // The position under the axis, but at the member's ends.
    c.Font.Color = Kolor(w, KolorOpisu);
    c.Brush.Color = Kolor(w, KolorTla);
    c.Brush.Style = ui::bsSolid;
    if (m.Polozenie > 0 && r.Dlugosc - m.Polozenie > tol) {
      const std::string t = Ogolna(w, m.Polozenie) + " m";
      const int px = Zaokr(m.Polozenie * sz.SkalaSzkicu) + g.LewyX, py = g.OsY + 3;
      c.TextOut(px - c.TextWidth(t) / 2, py, t);
      c.Rectangle(px - 3, py - 3, px + 3, py + 3);
    }
  }
}

// The text of one required and provided pair of a face; the next row.
int LinieZbrojeniaBelki(const Wyniki& w, ui::Canvas& c, int y, const char* sgn, const char* przyjete, double As,
                        std::int32_t n, int d) {
  const std::string pr = std::string(przyjete) + std::to_string(n) + "#" + std::to_string(d);
  if (As > 0) {
    c.TextOut(300, y, std::string(sgn) + Ogolna(w, As) + " cm^2");
    c.TextOut(300, y + 20, pr + " (" + Dzies(w, 1, Wykorzystanie(As, n, d)) + "%)");
    return y + 40;
  }
  c.TextOut(300, y, pr);
  return y + 20;
}

// The summary of a beam or strut in columns along the top. False when the
// paint ends at the stirrup message.
bool OpisBelki(Wyniki& w, ui::Canvas& c, int szerokosc) {
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const TZbrojenieBelki& r = st.Rekord;
  const TPrzekrojMiejsca& z = st.PrzekrojZginania;
  const TPrzekrojMiejsca& t = st.PrzekrojScinania;
  const double prog = w.ProgZera();
  c.Font.Size = 10;
  c.Brush.Style = ui::bsClear;
  c.Font.Style = ui::fsBold;
  c.Font.Color = Kolor(w, KolorOpisu);
  c.TextOut(280, 20, "Zginanie X=" + Ogolna(w, z.x + z.SzerPodpory) + " m");
  c.Font.Color = ui::clPurple;
  c.TextOut(680, 20, "Ścinanie X=" + Ogolna(w, t.x + t.SzerPodpory) + " m");
  c.Font.Style = 0;
  c.Font.Color = Kolor(w, KolorOpisu);
  std::string M;
  const bool m1 = std::fabs(z.MDuzy) > prog, m2 = std::fabs(z.MMaly) > prog;
  if (m1 && m2)
    M = Ogolna(w, z.MDuzy) + "/" + Ogolna(w, z.MMaly);
  else if (m2)
    M = Ogolna(w, z.MMaly);
  else
    M = Ogolna(w, z.MDuzy);
  c.TextOut(300, 40, "Moment obliczeniowy: " + M + " kNm");
  int y = 60;
  if (z.nGora >= 1)
    y = LinieZbrojeniaBelki(w, c, y, "Zbrojenie SGN górą: ", "Zbrojenie przyjęte górą: ", z.AsGora, z.nGora,
                            r.SrednicaGorna);
  if (z.nDol >= 1)
    LinieZbrojeniaBelki(w, c, y, "Zbrojenie SGN dołem: ", "Zbrojenie przyjęte dołem: ", z.AsDol, z.nDol,
                        r.SrednicaDolna);
  // The shear column.
  c.Font.Color = ui::clPurple;
  const double V = std::max(std::fabs(t.VMax), std::fabs(t.VMin));
  c.TextOut(700, 40, "Siła tnąca obliczeniowa: " + Ogolna(w, V) + " kN");
  static const char* const ciete[3] = {"Strzemiona dwucięte #", "Strzemiona czterocięte #",
                                       "Strzemiona sześciocięte #"};
  const std::int32_t s = std::abs(t.Rozstaw);
  std::int32_t strefa = s;
  bool jestStrefa = false;
  for (const TStrefaStrzemion& e : st.Szkic.StrefyStrzemion)
    if (!jestStrefa && t.x >= e.Od - 1e-9 && t.x <= e.Do + 1e-9) strefa = e.Rozstaw, jestStrefa = true;
  std::string strz = std::string(ciete[std::min<int>(r.CieteStrzemion, 2)]) + std::to_string(r.SrednicaStrzemion) + " co: ";
  strz += strefa == s ? std::to_string(s) + " cm" : std::to_string(strefa) + "(" + std::to_string(s) + ") cm";
  c.TextOut(700, 60, strz);
  const double VRd = NosnoscStrzemion(r, t);
  if (VRd > 0)
    c.TextOut(700, 80, "Warunek nośności: " + Ogolna(w, VRd) + " kN (" + Dzies(w, 1, V * 100 / VRd) + "%)");
  else
    c.TextOut(700, 80, "(konstrukcyjnie)");
  if (s / 100.0 > r.Dlugosc) {
    Komunikat(w, "UWAGA", "Długość belki mniejsza od rozstawu strzemion");
    return false;
  }
  // Covers and materials.
  c.Font.Color = Kolor(w, KolorOpisu);
  c.TextOut(1080, 20, "Otulenie górą: " + std::to_string(r.OtulinaGorna) + " mm");
  c.TextOut(1080 + c.TextWidth("Otuleni"), 40, "dołem: " + std::to_string(r.OtulinaDolna) + " mm");
  c.TextOut(1080, 70, BetonStal(r));
  // Own bars given to the segments of a beam in a plate, at the right.
  const std::pair<std::int32_t TOdcinekBelki::*, const char*> wlasne[2] = {
      {&TOdcinekBelki::WlasneGorne, "Własne zbrojenie górą"}, {&TOdcinekBelki::WlasneDolne, "Własne zbrojenie dołem"}};
  for (int k = 0; k < 2; ++k)
    if (SaWlasneNaOdcinkach(st.Odcinki, wlasne[k].first))
      c.TextOut(szerokosc - c.TextWidth(wlasne[k].second) - 30, 20 + 20 * k, wlasne[k].second);
  if (r.KlasaOgniowa >= 1 && r.KlasaOgniowa <= 6) {
    c.Font.Color = ui::clRed;
    c.TextOut(1080, 80, KlasyOgniowe[r.KlasaOgniowa - 1]);
  }
  return true;
}

// The summary of a column in lines on the left, base section first.
void OpisSlupa(Wyniki& w, ui::Canvas& c, int wysokosc) {
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const TZbrojenieBelki& r = st.Rekord;
  const double tol = w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.001;
  const TPrzekrojMiejsca p = InterpolujPrzekrojBelki(st.Przekroje, 0, tol);
  const TPrzekrojMiejsca k = InterpolujPrzekrojBelki(st.Przekroje, r.Dlugosc, tol);
  const TPrzekrojMiejsca& t = st.PrzekrojScinania;
  const int y0 = wysokosc / 2;
  const double udzial = r.PlaszczyznaZginania ? r.UdzialMomentuY : r.UdzialMomentuX;
  c.Font.Size = 10;
  c.Brush.Style = ui::bsClear;
  c.Font.Color = Kolor(w, KolorOpisu);
  c.Font.Style = ui::fsBold;
  c.TextOut(50, y0 - 150, "Słup Z=" + Ogolna(w, 0) + " m");
  c.Font.Style = 0;
  std::string N = Ogolna(w, p.NMax);
  if (r.WariantNosnosci == 0 && !r.WlasnaSilaOsiowa) N += "/" + Ogolna(w, p.NMin);
  c.TextOut(70, y0 - 130, "Siła osiowa obliczeniowa: " + N + " kN");
  int B = y0 - 110;
  if (udzial != 1 && udzial >= 0 && r.Ksztalt != 0) {
    if (r.JednokierunkoweZginanie) {
      c.TextOut(70, B, std::string(r.PlaszczyznaZginania ? "Moment obliczeniowy MX: " : "Moment obliczeniowy MY: ") +
                           Ogolna(w, p.MDuzy) + " kNm");
    } else {
      c.TextOut(70, B, "Moment obliczeniowy MX: " + Ogolna(w, p.MDuzy) + " kNm");
      B += 20;
      c.TextOut(70, B, "Moment obliczeniowy MY: " + Ogolna(w, p.MMaly) + " kNm");
    }
  } else if (udzial != 1 && udzial >= 0) {
    c.TextOut(70, B, "Wypadkowy moment obliczeniowy: " + Ogolna(w, p.MDuzy) + " kNm");
  } else {
    c.TextOut(90, B, "Mimośród: " + Ogolna(w, r.Mimosrod) + " m");
    B += 20;
    c.TextOut(70, B, "Moment obliczeniowy: " + Ogolna(w, p.MDuzy) + " kNm");
  }
  int C = B + 60;
  // The reinforcement: one total when symmetric, else face by face.
  auto strefy = [&](const TPrzekrojMiejsca& s, int b) {
    int c2 = b;
    if (s.nGora > 0) {
      c.TextOut(90, b + 20, s.MDuzy > 0 ? "Strefa ściskana" : "Strefa rozciągana");
      c.TextOut(70, b + 40, "Zbrojenie niezbędne: " + Ogolna(w, s.AsGora) + " cm^2");
      c.TextOut(70, b + 60, "Zbrojenie przyjęte: " + std::to_string(s.nGora) + "#" + std::to_string(r.SrednicaGorna) +
                                " (" + Dzies(w, 1, Wykorzystanie(s.AsGora, s.nGora, r.SrednicaGorna)) + "%)");
      b += 60, c2 = b;
    }
    if (s.nDol >= 1) {
      c.TextOut(90, b + 20, s.MDuzy > 0 ? "Strefa rozciągana" : "Strefa ściskana");
      c.TextOut(70, b + 40, "Zbrojenie niezbędne: " + Ogolna(w, s.AsDol) + " cm^2");
      c.TextOut(70, b + 60, "Zbrojenie przyjęte: " + std::to_string(s.nDol) + "#" + std::to_string(r.SrednicaDolna) +
                                " (" + Dzies(w, 1, Wykorzystanie(s.AsDol, s.nDol, r.SrednicaDolna)) + "%)");
      c2 = b + 60;
    }
    return c2;
  };
  if (r.Symetryczne) {
    c.TextOut(70, B + 20, "Zbrojenie niezbędne: " + Ogolna(w, p.AsGora) + " cm^2");
    std::int32_t n = p.nOkr >= 1 ? p.nOkr : 2 * (p.nGora + p.nY1);
    if (p.nOkr < 1 && p.nGora > 0 && p.nY1 > 0) n -= 4;
    if (n > 0)
      c.TextOut(70, B + 40, "Zbrojenie przyjęte: " + std::to_string(n) + "#" + std::to_string(r.SrednicaDolna) + " (" +
                                Dzies(w, 1, Wykorzystanie(p.AsGora, n, r.SrednicaDolna)) + "%)");
    c.TextOut(70, C, "Procent zbrojenia: " + Dzies(w, 2, p.Stopien / 100.0) + "%");
  } else {
    C = strefy(p, B);
  }
  int D = C;
  if (p.NRd > 0) {
    if (p.NMax > p.NRd) c.Font.Color = ui::clRed;
    c.TextOut(70, C + 40, "Nośność słupa: " + Ogolna(w, p.NRd) + "kN (" + Dzies(w, 1, p.NMax * 100 / p.NRd) + "%)");
    c.Font.Color = Kolor(w, KolorOpisu);
    D = C + 40;
  }
  // The head section where the moment ratio changes it.
  if (udzial < 0.6 || udzial > 0.8) {
    c.Font.Style = ui::fsBold;
    c.TextOut(50, C + 90, "Słup Z=" + Ogolna(w, r.Dlugosc) + " m");
    c.Font.Style = 0;
    D = C + 110;
    const double f = udzial < 0.6 ? -2.0 / 3 : 1.0;
    if (r.JednokierunkoweZginanie) {
      c.TextOut(70, D, "Moment obliczeniowy: " + Ogolna(w, f * k.MDuzy) + " kNm");
    } else {
      c.TextOut(70, D, "Moment obliczeniowy MX: " + Ogolna(w, f * k.MDuzy) + " kNm");
      c.TextOut(70, C + 130, "Moment obliczeniowy MY: " + Ogolna(w, f * k.MMaly) + " kNm");
      D = C + 130;
    }
    if (k.nDol != p.nDol || k.nGora != p.nGora) {
      if (r.Symetryczne) {
        const double A = k.AsDol > 0 ? k.AsDol : k.AsGora;
        const std::int32_t n = k.nDol > 0 ? k.nDol : k.nGora;
        const int d = k.nDol > 0 ? r.SrednicaDolna : r.SrednicaGorna;
        c.TextOut(70, D + 20, "Całkowite zbrojenie niezbędne: " + Ogolna(w, 2 * A) + " cm^2");
        const std::string ile = r.Ksztalt != 0 ? "2 x " + std::to_string(n) + "#" + std::to_string(d)
                                               : std::to_string(2 * n) + "#" + std::to_string(d);
        c.TextOut(70, D + 40, "Zbrojenie przyjęte: " + ile + " (" + Dzies(w, 1, Wykorzystanie(2 * A, 2 * n, d)) + "%)");
        D += 40;
      } else {
        D = strefy(k, D);
      }
    }
  }
  // The stirrups.
  const TPrzekrojMiejsca& sv = t.x == 0 && t.Rozstaw == 0 ? p : t;
  c.Font.Style = ui::fsBold;
  c.Font.Color = ui::clPurple;
  c.TextOut(50, D + 40, "Strzemiona");
  c.Font.Style = 0;
  int y = D + 60;
  const double V = std::max(std::fabs(sv.VMax), std::fabs(sv.VMin));
  if (V > w.ProgZera()) {
    c.TextOut(70, y, "Siła tnąca obliczeniowa: " + Ogolna(w, V) + " kN");
    y += 20;
  }
  static const char* const ciete[3] = {"Dwucięte #", "Czterocięte #", "Sześciocięte #"};
  std::string strz = std::string(ciete[std::min<int>(r.CieteStrzemion, 2)]) + std::to_string(r.SrednicaStrzemion) +
                     " co: " + std::to_string(std::abs(sv.Rozstaw)) + " cm";
  const double VRd = NosnoscStrzemion(r, sv);
  if (!(VRd > 0)) strz += " (konstrukcyjnie)";
  strz += " (" + NazwaStali(r.StalStrzemion) + ")";
  c.TextOut(70, y, strz);
  if (VRd > 0) {
    y += 20;
    c.TextOut(70, y, "Warunek nośności: " + Ogolna(w, VRd) + " kN (" + Dzies(w, 1, V * 100 / VRd) + "%)");
  }
  c.Font.Color = Kolor(w, KolorOpisu);
  y += 40;
  c.TextOut(50, y, "Otulenie: " + std::to_string(r.OtulinaDolna) + " mm");
  y += 40;
  c.TextOut(50, y, BetonStal(r));
  if (r.KlasaOgniowa >= 1 && r.KlasaOgniowa <= 6) {
    y += 40;
    c.Font.Color = ui::clRed;
    c.TextOut(50, y, KlasyOgniowe[r.KlasaOgniowa - 1]);
    // The column's eccentricity beyond the limit of the fire table.
    const auto& m = w.ZelbetPlyt.MimosrodPozarowy;
    if (m.Przekroczony != 0) {
      y += 20;
      c.TextOut(50, y, "Za duży mimośród: " + Ogolna(w, m.e) + ">" + Ogolna(w, m.eMax));
    }
    c.Font.Color = Kolor(w, KolorOpisu);
  }
}

// On paper: the load choice at the top right, the task and the caption
// along the bottom.
void NaglowekWydrukuSzkicu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& rys = w.Rysunek;
  const TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
  const UstawieniaWynikow& m = w.Menu;
  auto nazwa = [&](std::int32_t n) {
    return n >= 1 && n <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[n - 1] : std::string();
  };
  std::string t = "SGN: ";
  if (r.WariantNosnosci == 0)
    t += m.SumujObw ? "Sumowanie" : m.WyborKombEN ? "Kombinacje EN" : m.AutomatEN ? "Automat wg EN" : "Wybór ze stałych";
  else
    t += std::to_string(r.WariantNosnosci) + " *" + Ogolna(w, r.Mnoznik) + " (" + nazwa(r.WariantNosnosci) + ")";
  if (r.WariantDlugotrwaly != 0)
    t += "  SGU: " + std::to_string(r.WariantDlugotrwaly) + " (" + nazwa(r.WariantDlugotrwaly);
  if (r.WariantCalkowity != 0) t += "/" + std::to_string(r.WariantCalkowity) + " (" + nazwa(r.WariantCalkowity);
  if (r.WariantDlugotrwaly != 0 || r.WariantCalkowity != 0) t += ")";
  c.TextOut(rys.LewyMargines + szerokosc - c.TextWidth(t) - 10, 8, t);
  std::string data;
  if (!rys.DataWydruku.empty())
    data = "(*" + rys.DataWydruku + ") ";
  else if (!w.NaglowekZadania.BezDatyNaRysunku)
    data = "(" + DataDzisiejsza() + ") ";
  const int y = wysokosc + rys.GornyMargines - Zaokr(1.1 * c.TextHeight("1"));
  c.TextOut(rys.LewyMargines, y, data + "Zadanie: " + w.NazwaZadania);
  const std::string& podpis = rys.Podpis.Opis;
  if (!podpis.empty()) c.TextOut(rys.LewyMargines + szerokosc / 2 - c.TextWidth(podpis) / 2, y, podpis);
}

}  // namespace

void RysujOpisElementuZb(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& sz = st.Szkic;
  const TZbrojenieBelki& r = st.Rekord;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = Kolor(w, KolorTla);
  sz.SrodkiPlakietek.clear();
  if (st.Przekroje.empty()) return;
  RysujPlakietki(w, c, szerokosc, wysokosc);
  c.Font.Size = 10;
  c.Font.Color = Kolor(w, KolorOpisu);
  c.Font.Style = ui::fsBold;
  if (sz.OpisElementuWidoczny || sz.WybranaPlakietka != 0) {
    if (MiejsceSlupa(r)) {
      OpisSlupa(w, c, wysokosc);
    } else if (!OpisBelki(w, c, szerokosc)) {
      return;
    }
    sz.StrzemionaDwuciete = r.CieteStrzemion == 0;
  }
  c.Font.Style = 0;
  c.Font.Color = Kolor(w, KolorOpisu);
  if (w.Rysunek.Cel != CelRysunku::Ekran) NaglowekWydrukuSzkicu(w, c, szerokosc, wysokosc);
}

void RysujCzerwonyKwadrat(Wyniki& w, ui::Canvas& c, int szerokosc) {
  const StanSzkicuZelbetu& sz = w.ProjektMiejscaPreta.Szkic;
  // A chosen plaque is drawn alone and needs no squares; without boxes
  // there is nothing to click.
  if (sz.WybranaPlakietka > 0 || sz.SrodkiPlakietek.empty()) return;
  UstawPioro(w, c, 2, Kolor(w, KolorCzerwony), ui::psSolid, c.Font.Size, Kolor(w, KolorNiebieski), 0,
             Kolor(w, KolorTla), ui::bsSolid);
  for (const ui::TPoint& p : sz.SrodkiPlakietek) c.Rectangle(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
  PokazKomunikatNaRysunku(w, c, szerokosc, sz.GeometriaSzkicu.OsY, ui::clRed, "  Kliknij w czerwony kwadrat  ");
}

std::int32_t PlakietkaWPunkcie(const Wyniki& w, int x, int y) {
  const std::vector<ui::TPoint>& s = w.ProjektMiejscaPreta.Szkic.SrodkiPlakietek;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::abs(s[i].X - x) <= 4 && std::abs(s[i].Y - y) <= 4) return static_cast<std::int32_t>(i + 1);
  return 0;
}

}  // namespace qd6::wyniki
