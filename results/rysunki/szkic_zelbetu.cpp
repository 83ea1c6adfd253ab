#include "results/rysunki/szkic_zelbetu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/liczby.h"
#include "common/podpis_rysunku.h"
#include "common/zakres_punktow.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {


// The nearest integer, a half going to the even neighbour.
int Zaokr(double v) { return static_cast<int>(std::nearbyint(v)); }

int RozmiarOpisu(const Wyniki& w) { return RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku); }

StanSzkicuZelbetu& Szkic(Wyniki& w) { return w.ProjektMiejscaPreta.Szkic; }

std::string Cm(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, 0, v) + " cm"; }

// The style of every dimension: label size, not bold, on the background.
void PioroWymiaru(const Wyniki& w, ui::Canvas& c) {
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Font.Style = 0;
  c.Font.Size = RozmiarOpisu(w);
  c.Brush.Color = Kolor(w, KolorTla);
  c.Brush.Style = ui::bsSolid;
}

void Linia(ui::Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A slanted 10 × 10 tick across the crossing at (x, y).
void Kreska(ui::Canvas& c, int x, int y) { Linia(c, x - 5, y + 5, x + 5, y - 5); }

// A horizontal dimension between the screen x of a and b: extension lines
// from the points to `wysiegnik` pixels beyond the outer one of them (up
// when `wGore`), the dimension line 5 pixels short of their ends, the text
// centred over its middle and standing on it.
void WymiarPoziomy(const Wyniki& w, ui::Canvas& c, ui::TPoint a, ui::TPoint b, int wysiegnik, bool wGore,
                   const std::string& tekst) {
  PioroWymiaru(w, c);
  const int koniec = wGore ? std::min(a.Y, b.Y) - wysiegnik : std::max(a.Y, b.Y) + wysiegnik;
  const int yd = wGore ? koniec + 5 : koniec - 5;
  Linia(c, a.X, a.Y, a.X, koniec);
  Linia(c, b.X, b.Y, b.X, koniec);
  Linia(c, a.X, yd, b.X, yd);
  Kreska(c, a.X, yd);
  Kreska(c, b.X, yd);
  const int sz = c.TextWidth(tekst);
  c.TextOut((a.X + b.X) / 2 - sz / 2, yd - c.TextHeight(tekst), tekst);
}

// A vertical dimension between the screen y of a and b, on the right side
// (or the left one), its text turned and centred on the dimension line.
void WymiarPionowy(const Wyniki& w, ui::Canvas& c, ui::TPoint a, ui::TPoint b, int wysiegnik, bool wPrawo,
                   const std::string& tekst) {
  PioroWymiaru(w, c);
  const int koniec = wPrawo ? std::max(a.X, b.X) + wysiegnik : std::min(a.X, b.X) - wysiegnik;
  const int xd = wPrawo ? koniec - 5 : koniec + 5;
  Linia(c, a.X, a.Y, koniec, a.Y);
  Linia(c, b.X, b.Y, koniec, b.Y);
  Linia(c, xd, a.Y, xd, b.Y);
  Kreska(c, xd, a.Y);
  Kreska(c, xd, b.Y);
  PiszTekstObrocony(w, c, xd, tekst, (a.Y + b.Y) / 2);
}

// The dimensions of the section; P are the screen outline points counted
// from 0, O the outline in centimetres.
void WymiarujPrzekrojSzkicu(Wyniki& w, ui::Canvas& c, const std::vector<ui::TPoint>& P,
                            const std::vector<std::array<double, 3>>& O) {
  const TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
  const bool cieta = Szkic(w).PolkaOgraniczona;
  auto dx = [&](std::size_t i, std::size_t j) { return std::fabs(O[i][0] - O[j][0]); };
  auto dy = [&](std::size_t i, std::size_t j) { return std::fabs(O[i][1] - O[j][1]); };
  const std::string polka = std::string(cieta ? " (*)" : " ");
  switch (r.Ksztalt) {
    case 0:
      if (P.size() < 37) return;
      {
        // Above the circle: the extension lines up from P0 and P18 to 15
        // pixels above the top point P9.
        const int gora = P[9].Y;
        PioroWymiaru(w, c);
        Linia(c, P[0].X, P[0].Y, P[0].X, gora - 15);
        Linia(c, P[18].X, P[18].Y, P[18].X, gora - 15);
        Linia(c, P[0].X, gora - 10, P[18].X, gora - 10);
        Kreska(c, P[0].X, gora - 10);
        Kreska(c, P[18].X, gora - 10);
        const std::string t = Cm(w, r.B);
        c.TextOut((P[0].X + P[18].X) / 2 - c.TextWidth(t) / 2, gora - 10 - c.TextHeight(t), t);
      }
      break;
    case 1:
      if (P.size() < 4) return;
      WymiarPionowy(w, c, P[0], P[3], 35, true, Cm(w, dy(0, 3)));
      WymiarPoziomy(w, c, P[0], P[1], 25, true, " " + Cm(w, dx(0, 1)) + " ");
      break;
    case 2:
      if (P.size() < 8) return;
      WymiarPionowy(w, c, P[0], P[5], 35, true, Cm(w, dy(0, 5)));
      WymiarPionowy(w, c, P[1], P[2], 20, false, Cm(w, dy(1, 2)));
      WymiarPoziomy(w, c, P[4], P[5], 30, false, " " + Cm(w, dx(4, 5)) + " ");
      WymiarPoziomy(w, c, P[0], P[1], 30, true, polka + Cm(w, r.BeffGora) + " ");
      break;
    case 3:
      if (P.size() < 8) return;
      WymiarPionowy(w, c, P[2], P[7], 35, true, Cm(w, dy(7, 2)));
      WymiarPionowy(w, c, P[5], P[6], 20, false, Cm(w, dy(5, 6)));
      WymiarPoziomy(w, c, P[2], P[3], 15, true, " " + Cm(w, dx(2, 3)) + " ");
      WymiarPoziomy(w, c, P[6], P[7], 30, false, polka + Cm(w, r.BeffDol) + " ");
      break;
    case 4:
      if (P.size() < 12) return;
      WymiarPionowy(w, c, P[2], P[9], 35, true, Cm(w, dy(2, 9)));
      WymiarPionowy(w, c, P[5], P[6], 20, false, Cm(w, dy(5, 6)));
      WymiarPoziomy(w, c, P[2], P[3], 25, true, Cm(w, dx(2, 3)) + " ");
      break;
    default:
      break;
  }
}

// The two flange limit lines, dash-dotted, at the outline's least and
// greatest x.
void RysujGranicePolki(ui::Canvas& c, const std::vector<ui::TPoint>& P) {
  if (P.empty()) return;
  int xmin = P[0].X, xmax = P[0].X;
  for (const ui::TPoint& p : P) xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
  int ymin = 1 << 30, ymax = -(1 << 30);
  for (const ui::TPoint& p : P)
    if (p.X == xmin || p.X == xmax) ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
  c.Pen.Style = ui::psDashDot;
  Linia(c, xmin, ymin - 20, xmin, ymax + 20);
  Linia(c, xmax, ymin - 20, xmax, ymax + 20);
  c.Pen.Style = ui::psSolid;
}

// A column under or over the beam at px, `szerokoscPodpory` m wide.
void RysujPodporeSlup(Wyniki& w, ui::Canvas& c, int px, bool koniec, bool slupNad, double szerokoscPodpory) {
  const StanSzkicuZelbetu& s = Szkic(w);
  const TGeometriaSzkicu& g = s.GeometriaSzkicu;
  const int pol = Zaokr(std::fabs(szerokoscPodpory) / 2 * s.SkalaSzkicu);
  const int xl = px - pol, xr = px + pol;
  auto poza = [&](int x) { return x < g.LewyX || x > g.PrawyX; };
  c.Pen.Style = ui::psSolid;
  for (int x : {xl, xr}) Linia(c, x, poza(x) ? g.GornyY : g.DolnyY, x, g.DolnyY + 150);
  if (koniec && !slupNad) {
    const int zew = px <= (g.LewyX + g.PrawyX) / 2 ? xl : xr;
    Linia(c, zew, g.GornyY, px, g.GornyY);
  }
  c.Pen.Style = ui::psDashDot;
  Linia(c, px, g.DolnyY, px, g.DolnyY + 150);
  c.Pen.Style = ui::psSolid;
  if (!slupNad) return;
  for (int x : {xl, xr}) Linia(c, x, poza(x) ? g.OsY : g.GornyY, x, g.GornyY - 150);
  c.Pen.Style = ui::psDashDot;
  Linia(c, px, g.GornyY, px, g.GornyY - 150);
  c.Pen.Style = ui::psSolid;
}

// A wall or pinned support: a hatched strip 20 pixels wide on the outer
// side of px (right of it at the last section).
void RysujPodporeSciane(Wyniki& w, ui::Canvas& c, bool ostatni, int px) {
  const TGeometriaSzkicu& g = Szkic(w).GeometriaSzkicu;
  const ui::Pen pioro = c.Pen;
  const ui::Brush pedzel = c.Brush;
  c.Pen.Color = Kolor(w, KolorTla);
  c.Brush.Color = Kolor(w, KolorTekstu);
  c.Brush.Style = ui::bsBDiagonal;
  if (ostatni)
    c.Rectangle(px, g.GornyY, px + 20, g.DolnyY);
  else
    c.Rectangle(px - 20, g.GornyY, px, g.DolnyY);
  c.Pen = pioro;
  c.Brush = pedzel;
}

// The stirrups of one zone as vertical lines with their text above the beam.
void RysujStrefeStrzemionBelki(Wyniki& w, ui::Canvas& c, int lewyX, int rozstaw, double koniec, double poczatek,
                               int dolY, int gornyY) {
  const TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
  const double skala = Szkic(w).SkalaSzkicu;
  const ui::Font czcionka = c.Font;
  c.Font.Color = ui::clPurple;
  c.Font.Size = RozmiarOpisu(w);
  if (rozstaw > 0) {
    const int n = static_cast<int>(std::trunc((koniec - poczatek) * 100 / rozstaw)) + 2;
    for (int k = 1; k <= n; ++k) {
      const double x = poczatek + (k - 1) * (koniec - poczatek) / (n - 1);
      const int px = Zaokr(x * skala) + lewyX;
      if (px <= lewyX) continue;
      Linia(c, px, gornyY + 5, px, dolY - 5);
    }
  }
  const std::string t = "#" + std::to_string(r.SrednicaStrzemion) + " co " + std::to_string(rozstaw) + " cm";
  const int srodek = Zaokr((poczatek + koniec) / 2 * skala) + lewyX;
  c.TextOut(srodek - c.TextWidth(t) / 2, gornyY - 3 - c.TextHeight(t), t);
  c.Font = czcionka;
}

// A dimension tick at x of a dimension row (row y of the line's text).
void ZnakWymiaru(ui::Canvas& c, int x, int dolY, int wiersz) {
  Linia(c, x, dolY + 5, x, dolY + wiersz + 10);
  Linia(c, x - 5, dolY + wiersz, x + 5, dolY + wiersz + 10);
}

// The moment and shear diagrams of a beam under its elevation.
void RysujWykresyBelki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  const StanSzkicuZelbetu& s = st.Szkic;
  const std::vector<TPrzekrojMiejsca>& P = st.Przekroje;
  if (P.empty()) return;
  const TZbrojenieBelki& r = st.Rekord;
  const double L = r.Dlugosc, skala = s.SkalaSzkicu;
  const int lewy = s.GeometriaSzkicu.LewyX;
  const bool obwiednia = r.WariantNosnosci == 0;
  c.Font.Size = RozmiarOpisu(w);
  const int th = c.TextHeight("H");
  const int y0 = wysokosc - 100;
  auto px = [&](double x) { return Zaokr(x * skala) + lewy; };
  // A text that ends at x (or starts there), kept 3 pixels inside the box.
  auto doPrawej = [&](int x, const std::string& t) { return std::min(x, szerokosc - 3) - c.TextWidth(t); };
  auto odLewej = [&](int x, const std::string& t) { return std::min(x, szerokosc - 3 - c.TextWidth(t)); };

  // Moments: the greatest first design moment and the greatest second one
  // in magnitude set the scale and are written at their sections.
  std::size_t ia = 0, ib = 0;
  double A = 0, B = 0;
  for (std::size_t k = 0; k < P.size(); ++k) {
    if (std::fabs(P[k].MDuzy) > std::fabs(A)) A = P[k].MDuzy, ia = k;
    if (std::fabs(P[k].MMaly) > std::fabs(B)) B = P[k].MMaly, ib = k;
  }
  const double mm = std::max(std::fabs(A), std::fabs(B));
  const double f = mm > 0 ? 70 / mm : 0;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = Kolor(w, KolorOpisu);
  Linia(c, lewy, y0, lewy + Zaokr(L * skala), y0);
  c.Pen.Color = Kolor(w, KolorTekstu);
  c.Pen.Style = ui::psDot;
  c.Brush.Style = ui::bsClear;
  auto krzywa = [&](auto wartosc, double f) {
    std::vector<ui::TPoint> linia;
    for (const TPrzekrojMiejsca& p : P) linia.push_back({px(p.x), y0 + Zaokr(wartosc(p) * f)});
    c.Polyline(linia);
  };
  krzywa([](const TPrzekrojMiejsca& p) { return p.MMax; }, f);
  if (obwiednia) krzywa([](const TPrzekrojMiejsca& p) { return p.MMin; }, f);
  c.Pen.Style = ui::psSolid;
  c.Font.Color = Kolor(w, KolorOpisu);
  {
    const std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, A) + " kNm";
    const int y = std::min(y0 + Zaokr(P[ia].MMax * f) + 3, wysokosc - th - 3);
    c.TextOut(doPrawej(px(P[ia].x), t), y, t);
  }
  if (obwiednia) {
    const std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, B) + " kNm";
    const int y = std::min(y0 + Zaokr(P[ib].MMin * f) - 3 - th, wysokosc - th - 3);
    c.TextOut(doPrawej(px(P[ib].x), t), y, t);
  }
  c.Pen.Color = Kolor(w, KolorTekstu);
  c.Pen.Style = ui::psDot;
  Linia(c, szerokosc - 350, wysokosc - th / 2, szerokosc - 250, wysokosc - th / 2);
  c.Pen.Style = ui::psSolid;
  c.TextOut(szerokosc - 240, wysokosc - th - 2, "Mg");

  // Shears, dash-dotted in purple.
  std::size_t ic = 0, id = 0;
  double C = -1e10, D = 1e10;
  for (std::size_t k = 0; k < P.size(); ++k) {
    if (P[k].VMax > C) C = P[k].VMax, ic = k;
    if (P[k].VMin < D) D = P[k].VMin, id = k;
  }
  const double vv = std::max(std::fabs(C), std::fabs(D));
  const double g = vv > 0 ? 70 / vv : 0;
  c.Pen.Color = ui::clPurple;
  c.Font.Color = ui::clPurple;
  c.Pen.Style = ui::psDashDot;
  krzywa([](const TPrzekrojMiejsca& p) { return p.VMax; }, g);
  if (obwiednia) krzywa([](const TPrzekrojMiejsca& p) { return p.VMin; }, g);
  {
    const std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, C) + " kN";
    const int y = std::min(y0 + Zaokr(C * g) + 3, wysokosc - 2 * th - 3);
    c.TextOut(odLewej(px(P[ic].x), t), y, t);
  }
  if (obwiednia) {
    const std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, D) + " kN";
    const int y = std::min(y0 + Zaokr(D * g) - 3 - th, wysokosc - 2 * th - 3);
    c.TextOut(odLewej(px(P[id].x), t), y, t);
  }
  Linia(c, szerokosc - 150, wysokosc - th / 2, szerokosc - 50, wysokosc - th / 2);
  c.Pen.Style = ui::psSolid;
  c.TextOut(szerokosc - 40, wysokosc - th - 3, "T");
  c.Pen.Color = Kolor(w, KolorOpisu);
  c.Font.Color = Kolor(w, KolorOpisu);
  if (s.ZakotwieniaPokazane) {
    c.Font.Color = Kolor(w, KolorTekstu);
    c.TextOut(8, s.GeometriaSzkicu.LegendaY, "(długość wymagana+zakotwienie)");
    c.Font.Color = Kolor(w, KolorOpisu);
  }
}

// The elevation of a beam or strut with everything drawn along it.
void RysujWidokBelki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, double yMax, double yMin) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& s = st.Szkic;
  const TZbrojenieBelki& r = st.Rekord;
  const std::vector<TPrzekrojMiejsca>& P = st.Przekroje;
  const double L = r.Dlugosc;
  TGeometriaSzkicu& g = s.GeometriaSzkicu;

  s.SkalaSzkicu = szerokosc / (1.1 * L);
  const double skala = s.SkalaSzkicu;
  g.OsY = (wysokosc - 200) / 2 + 150;
  g.LewyX = Zaokr(szerokosc / 2 - L * skala / 2);
  // The depth to the vertical scale, at most 100 pixels either side.
  int gora = std::abs(Zaokr(yMax / 100 * skala)), dol = std::abs(Zaokr(yMin / 100 * skala));
  if (gora > 100 || dol > 100) s.BrakSkaliPionowej = true;
  gora = std::min(gora, 100), dol = std::min(dol, 100);
  g.PrawyX = g.LewyX + Zaokr(L * skala);
  g.GornyY = g.OsY - gora;
  g.DolnyY = g.OsY + dol;
  s.ObrysPrzekrojuElementu = {{0, -yMin / 1000, 0}, {L, -yMin / 1000, 0}, {L, yMax / 1000, 0}, {0, yMax / 1000, 0}};
  c.Pen.Width = 2;
  c.Pen.Style = ui::psSolid;
  c.Polyline({{g.LewyX, g.GornyY}, {g.PrawyX, g.GornyY}, {g.PrawyX, g.DolnyY}, {g.LewyX, g.DolnyY}, {g.LewyX, g.GornyY}});

  // The axis with its arrow, the origin and the length.
  c.Pen.Width = 1;
  c.Pen.Style = ui::psDashDot;
  Linia(c, 30, g.OsY, szerokosc - 30, g.OsY);
  c.Pen.Style = ui::psSolid;
  c.Polyline({{szerokosc - 30, g.OsY + 4}, {szerokosc - 15, g.OsY}, {szerokosc - 30, g.OsY - 4}});
  c.Brush.Style = ui::bsClear;
  c.TextOut(szerokosc - 15, g.OsY - c.TextHeight("X"), "X");
  c.TextOut(g.LewyX - c.TextWidth("W"), g.OsY, "0");
  c.TextOut(g.PrawyX + 4, g.OsY + 4, FormatujWartosc(w.Liczby, 0, 4, 4, L) + " m");

  // Supports.
  for (std::size_t k = 0; k < P.size(); ++k) {
    const TPrzekrojMiejsca& p = P[k];
    if (p.Podpora == 0) continue;
    const int px = Zaokr(p.x * skala) + g.LewyX;
    const bool przegub = p.PodporaFlaga1 != 0;
    if (p.Podpora == 1) {
      RysujPodporeSlup(w, c, px, k == 0 || k + 1 == P.size(), p.PodporaFlaga2 != 0, 2 * p.SzerPodpory);
      if (przegub) {
        c.Brush.Style = ui::bsClear;
        const int ys = (g.GornyY + g.DolnyY) / 2;
        c.Ellipse(px - 10, ys - 10, px + 10, ys + 10);
      }
    } else if (przegub) {
      c.Brush.Color = Kolor(w, KolorTla);
      c.Brush.Style = ui::bsSolid;
      RysujTrojkatPodpory(c, px, g.DolnyY);
    } else {
      RysujPodporeSciane(w, c, k + 1 == P.size(), px);
    }
  }
  // The origin of x.
  UstawPioro(w, c, 1, Kolor(w, KolorTekstu), ui::psSolid, 8, Kolor(w, KolorTekstu), 0, ui::clYellow, ui::bsSolid);
  c.Rectangle(g.LewyX - 4, g.OsY - 4, g.LewyX + 4, g.OsY + 4);

  // The longitudinal bars.
  s.ObjetoscStaliPodluznej = 0;
  c.Pen.Color = ui::clGray;
  c.Brush.Color = Kolor(w, KolorTla);
  c.Brush.Style = ui::bsSolid;
  int rzedy = 0;
  RysujPretyPodluzneBelki(w, c, szerokosc, rzedy, g.DolnyY, g.GornyY, wysokosc);

  // The stirrup zones, span by span, with their dimension row.
  s.StrefyStrzemion.clear();
  const int wiersz = rzedy + 40;
  for (const std::vector<TWpisRozstawu>& lista : PrzeslaStrzemion(P)) {
    std::vector<TStrefaStrzemion> strefy;
    UstawPioro(w, c, 2, ui::clGray, ui::psSolid, 8, Kolor(w, KolorTekstu), 0, Kolor(w, KolorTla), ui::bsClear);
    WyznaczStrefyStrzemion(r, P, lista, strefy);
    for (const TStrefaStrzemion& z : strefy)
      RysujStrefeStrzemionBelki(w, c, g.LewyX, z.Rozstaw, z.Do, z.Od, g.DolnyY, g.GornyY);
    if (!strefy.empty()) {
      c.Pen.Width = 1;
      c.Pen.Color = Kolor(w, KolorOpisu);
      c.Font.Color = ui::clPurple;
      c.Font.Size = RozmiarOpisu(w);
      int q = Zaokr(strefy.front().Od * skala) + g.LewyX;
      ZnakWymiaru(c, q, g.DolnyY, wiersz);
      for (const TStrefaStrzemion& z : strefy) {
        if (!(z.Do - z.Od > 0)) continue;
        const int e = Zaokr(z.Do * skala) + g.LewyX;
        ZnakWymiaru(c, e, g.DolnyY, wiersz);
        Linia(c, q - 5, g.DolnyY + wiersz + 5, e + 5, g.DolnyY + wiersz + 5);
        const std::string t = " " + FormatujLiczbe(w.Liczby, 2, z.Do - z.Od) + " m ";
        c.TextOut((q + e) / 2 - c.TextWidth(t) / 2, g.DolnyY + wiersz + 5 - c.TextHeight(t), t);
        q = e;
      }
    }
    s.StrefyStrzemion.insert(s.StrefyStrzemion.end(), strefy.begin(), strefy.end());
  }
  // The stirrups' steel: one stirrup a spacing over every zone.
  const double jedno = ObjetoscStrzemienia(r);
  for (const TStrefaStrzemion& z : s.StrefyStrzemion)
    if (z.Rozstaw > 0) s.ObjetoscStaliPodluznej += jedno * Zaokr((z.Do - z.Od) / (z.Rozstaw / 100.0));

  // The overall dimension.
  c.Font.Color = Kolor(w, KolorOpisu);
  c.Font.Size = 10;
  c.Font.Size = RozmiarOpisu(w);
  const int wiersz2 = rzedy + 70;
  ZnakWymiaru(c, g.LewyX, g.DolnyY, wiersz2);
  ZnakWymiaru(c, g.PrawyX, g.DolnyY, wiersz2);
  Linia(c, g.LewyX - 5, g.DolnyY + wiersz2 + 5, g.PrawyX + 5, g.DolnyY + wiersz2 + 5);
  {
    const std::string t = " " + FormatujLiczbe(w.Liczby, 2, L) + " m ";
    c.TextOut((g.LewyX + g.PrawyX) / 2 - c.TextWidth(t) / 2, g.DolnyY + wiersz2 + 5 - c.TextHeight(t), t);
  }
  // The stirrup legend.
  c.Font.Color = ui::clPurple;
  {
    static const char* const ciete[3] = {"dwucięte", "czterocięte", "sześciocięte"};
    const std::string stal = r.StalStrzemion >= 1 && r.StalStrzemion <= 10 ? StaleEN[r.StalStrzemion] : "";
    const std::string t = std::string("Strzemiona ") + ciete[r.CieteStrzemion <= 2 ? r.CieteStrzemion : 0] + " #" +
                          std::to_string(r.SrednicaStrzemion) + " (" + stal + ")";
    g.LegendaY = g.DolnyY + wiersz2 + 5 + c.TextHeight("H");
    c.TextOut(szerokosc / 2 - c.TextWidth(t) / 2, g.LegendaY, t);
  }
  c.Font.Color = Kolor(w, KolorOpisu);
  // The stirrup legs: two legs of every stirrup over the section's height
  // less both covers (the record keeps the height as the section's own);
  // n stirrups a zone, one more than the spacings that fit in it.
  s.ObjetoscStaliStrzemion = 0;
  {
    const double d = r.SrednicaStrzemion;
    const double noga = (r.Ksztalt == 0 ? r.B : r.H) - 2 * r.OtulinaDolna / 10.0;
    for (const TStrefaStrzemion& z : s.StrefyStrzemion) {
      if (z.Rozstaw <= 0) continue;
      const double n = std::trunc((z.Do - z.Od) * 100 / z.Rozstaw) + 1;
      s.ObjetoscStaliStrzemion += (d / 20) * (d / 20) * std::numbers::pi * n * 2 * noga;
    }
  }
  // The sections picked for own reinforcement: red across the elevation.
  if (!s.PrzekrojeWlasnego.empty()) {
    UstawPioro(w, c, 3, ui::clRed, ui::psSolid, 8, Kolor(w, KolorTekstu), 0, Kolor(w, KolorTla), ui::bsClear);
    for (double x : s.PrzekrojeWlasnego) {
      const int px = Zaokr(x * skala) + g.LewyX;
      Linia(c, px, g.GornyY - 10, px, g.DolnyY + 10);
    }
  }
  RysujWykresyBelki(w, c, szerokosc, wysokosc);
}

}  // namespace

std::vector<std::array<double, 3>> ObrysPrzekroju(const TZbrojenieBelki& r, bool& polkaOgraniczona) {
  polkaOgraniczona = false;
  std::vector<std::array<double, 3>> o;
  switch (r.Ksztalt) {
    case 1: {
      const double b = r.B / 2, h = r.H / 2;
      o = {{b, h, 0}, {-b, h, 0}, {-b, -h, 0}, {b, -h, 0}};
      break;
    }
    case 2:
    case 3: {
      const double a = r.H, c = r.Ksztalt == 2 ? r.HfGora : r.HfDol;
      double d = r.Ksztalt == 2 ? r.BeffGora : r.BeffDol;
      if (d > 1.4 * a) d = 1.4 * a, polkaOgraniczona = true;
      const double o2 = d / 2, u = r.B / 2;
      if (r.Ksztalt == 2)
        o = {{o2, a, 0}, {-o2, a, 0}, {-o2, a - c, 0}, {-u, a - c, 0}, {-u, 0, 0}, {u, 0, 0}, {u, a - c, 0}, {o2, a - c, 0}};
      else
        o = {{o2, c, 0}, {u, c, 0}, {u, a, 0}, {-u, a, 0}, {-u, c, 0}, {-o2, c, 0}, {-o2, 0, 0}, {o2, 0, 0}};
      for (auto& p : o) p[1] -= a / 2;
      break;
    }
    case 4: {
      const double a = r.H, c = r.HfGora, d = r.BeffGora;
      if (d > r.B) break;
      const double l = d < 0.8 * a ? a : 1.4 * a;
      o = {{l, c, 0},  {d, c, 0},   {d, a, 0},   {-d, a, 0},   {-d, c, 0},  {-l, c, 0},
           {-l, -c, 0}, {-d, -c, 0}, {-d, -a, 0}, {d, -a, 0}, {d, -c, 0}, {l, -c, 0}};
      for (auto& p : o) p[0] /= 2, p[1] /= 2;
      polkaOgraniczona = true;
      break;
    }
    default:
      for (int i = 0; i < 37; ++i) {
        const double t = i * std::numbers::pi / 18;
        o.push_back({std::cos(t) * r.B / 2, std::sin(t) * r.B / 2, 0});
      }
      break;
  }
  return o;
}

std::int32_t NajmniejszyRozstaw(const std::vector<TWpisRozstawu>& lista) {
  std::int32_t m = 10000;
  for (const TWpisRozstawu& e : lista) m = std::min(m, e.Rozstaw);
  return m;
}

std::int32_t NajwiekszyRozstaw(const std::vector<TWpisRozstawu>& lista) {
  std::int32_t m = 0;
  for (const TWpisRozstawu& e : lista) m = std::max(m, e.Rozstaw);
  return m;
}

std::vector<std::vector<TWpisRozstawu>> PrzeslaStrzemion(const std::vector<TPrzekrojMiejsca>& P) {
  std::vector<std::vector<TWpisRozstawu>> przesla;
  std::size_t k = 0;
  while (k < P.size()) {
    std::vector<TWpisRozstawu> lista;
    std::size_t koniec = P.size() - 1;
    for (std::size_t j = k; j < P.size(); ++j) {
      const TPrzekrojMiejsca& p = P[j];
      const std::int32_t s = std::abs(p.Rozstaw);
      if (p.Podpora != 0) {
        if (lista.empty()) {
          lista.push_back({j, s, p.x + p.SzerPodpory});
          continue;
        }
        // A bar place has the section of a support at the end of one bar and
        // at the start of the next: at the span's start the second one only
        // takes over the entry.
        if (lista.size() == 1 && j > k && p.x == P[k].x) {
          lista.back().Przekroj = j;
          continue;
        }
        if (p.x + p.SzerPodpory > lista.back().x)
          lista.push_back({j, s, p.x + p.SzerPodpory});
        else
          lista.back().Przekroj = j;
        lista.back().x = p.Podpora == 1 ? p.x - p.SzerPodpory : p.x + p.SzerPodpory;
        koniec = j;
        break;
      }
      if (lista.empty() || lista.back().x < p.x) lista.push_back({j, s, p.x});
    }
    przesla.push_back(std::move(lista));
    // The next span starts at the supported section that ended this one.
    if (koniec + 1 >= P.size() || koniec == k) break;
    k = koniec;
  }
  return przesla;
}

void WyznaczStrefyStrzemion(const TZbrojenieBelki& r, const std::vector<TPrzekrojMiejsca>& P,
                            const std::vector<TWpisRozstawu>& lista, std::vector<TStrefaStrzemion>& strefy) {
  if (lista.empty()) return;
  std::vector<TStrefaStrzemion> z;
  if (r.StrefyStrzemion == 1) {
    strefy.push_back({NajmniejszyRozstaw(lista), lista.front().x, lista.back().x});
    return;
  }
  const double a = std::min({2 * r.H / 100, 1.0, r.Dlugosc / 3});
  const TPrzekrojMiejsca& pierwszy = P[lista.front().Przekroj];
  const TPrzekrojMiejsca& ostatni = P[lista.back().Przekroj];
  // The zone at the span's start.
  bool jestPoczatek = false;
  double koniecPoczatku = 0;
  if (pierwszy.Podpora != 0) {
    std::vector<TWpisRozstawu> pocz;
    for (const TWpisRozstawu& e : lista)
      if (e.x < pierwszy.x + a) pocz.push_back(e);
    if (!pocz.empty()) {
      jestPoczatek = true;
      koniecPoczatku = pocz.back().x;
      z.push_back({NajmniejszyRozstaw(pocz), pocz.front().x, pocz.back().x});
    }
  }
  // The zone at the span's end, counted backwards.
  std::vector<TWpisRozstawu> kon;
  if (ostatni.Podpora != 0)
    for (auto e = lista.rbegin(); e != lista.rend(); ++e) {
      if (!(ostatni.x - e->x < a) || (jestPoczatek && !(e->x > koniecPoczatku))) break;
      kon.push_back(*e);
    }
  double koniecSrodka = lista.back().x;
  for (const TWpisRozstawu& e : kon) koniecSrodka = std::min(koniecSrodka, e.x);
  // The middle entries.
  std::vector<TWpisRozstawu> srodek;
  for (const TWpisRozstawu& e : lista) {
    const bool poPoczatku = jestPoczatek ? e.x > koniecPoczatku : true;
    const bool przedKoncem = kon.empty() ? e.x <= koniecSrodka : e.x < koniecSrodka;
    if (poPoczatku && przedKoncem) srodek.push_back(e);
  }
  if (!srodek.empty()) {
    const std::int32_t m = NajmniejszyRozstaw(srodek), M = NajwiekszyRozstaw(srodek);
    double od = jestPoczatek ? koniecPoczatku : srodek.front().x;
    if (r.StrefyStrzemion == 2) {
      z.push_back({(M + m) / 2, od, srodek.back().x});
    } else {
      for (TWpisRozstawu& e : srodek) e.Rozstaw = e.Rozstaw >= M - 1 ? M : (M + m) / 2;
      // A single odd entry between two equal ones is smoothed away.
      for (std::size_t i = 2; i + 1 < srodek.size(); ++i)
        if (srodek[i].Rozstaw != srodek[i + 1].Rozstaw && srodek[i - 1].Rozstaw == srodek[i + 1].Rozstaw)
          srodek[i].Rozstaw = srodek[i + 1].Rozstaw;
      TStrefaStrzemion biezaca{srodek.front().Rozstaw, od, od};
      for (std::size_t i = 1; i < srodek.size(); ++i) {
        if (i + 1 == srodek.size()) break;
        if (srodek[i].Rozstaw == biezaca.Rozstaw) continue;
        biezaca.Do = srodek[i - 1].x;
        z.push_back(biezaca);
        biezaca = {srodek[i].Rozstaw, srodek[i - 1].x, srodek[i - 1].x};
      }
      // The last entry ends the current zone and opens none of its own.
      biezaca.Do = srodek.back().x;
      z.push_back(biezaca);
    }
  }
  if (!kon.empty()) {
    if (!z.empty()) z.back().Do = koniecSrodka;
    z.push_back({NajmniejszyRozstaw(kon), koniecSrodka, lista.back().x});
  }
  // Neighbouring zones of equal spacing become one.
  const std::size_t pierwsza = strefy.size();
  for (const TStrefaStrzemion& e : z) {
    if (strefy.size() > pierwsza && strefy.back().Rozstaw == e.Rozstaw) {
      strefy.back().Do = e.Do;
      continue;
    }
    strefy.push_back(e);
  }
}

void RysujTrojkatPodpory(ui::Canvas& c, int x, int y) {
  c.Pen.Style = ui::psSolid;
  c.Polygon({{x, y}, {x + 13, y + 20}, {x - 13, y + 20}});
}

void RysujWykresySilElementu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (MiejsceSlupa(w.ProjektMiejscaPreta.Rekord))
    RysujWykresySlupa(w, c, szerokosc, wysokosc);
  else
    RysujWykresyBelki(w, c, szerokosc, wysokosc);
}

void PiszTekstObrocony(const Wyniki& w, ui::Canvas& c, int x, const std::string& tekst, int y) {
  const int rozmiar = c.Font.Size;
  const std::string nazwa = c.Font.Name;
  c.Font.Style = 0;
  c.Font.Name = "MS Saint Serif";
  c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku);
  const int h = c.TextHeight(tekst), sz = c.TextWidth(tekst);
  c.Font.Orientation = 900;
  c.TextOut(x - h, y + sz / 2, tekst);
  c.Font.Orientation = 0;
  c.Font.Size = rozmiar;
  c.Font.Name = nazwa;
}

ui::TPoint PunktSzkicu(const Wyniki& w, double x) {
  const StanSzkicuZelbetu& s = w.ProjektMiejscaPreta.Szkic;
  const TGeometriaSzkicu& g = s.GeometriaSzkicu;
  const int d = static_cast<int>(std::nearbyint(x * s.SkalaSzkicu));
  // A column stands in the picture's middle, x running down from its top.
  if (MiejsceSlupa(w.ProjektMiejscaPreta.Rekord)) return {(g.LewyX + g.PrawyX) / 2, g.GornyY + d};
  return {d + g.LewyX, g.OsY};
}

void RysujPrzekrojElementuZb(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  StanSzkicuZelbetu& s = st.Szkic;
  const TZbrojenieBelki& r = st.Rekord;
  OpisTrybuWyboru(w, c, szerokosc, wysokosc, "");
  s.BrakSkaliPionowej = false;
  s.ZakotwieniaPokazane = false;
  s.ObjetoscStaliPodluznej = s.ObjetoscStaliStrzemion = 0;
  s.StrefyStrzemion.clear();
  // The section in the upper left corner, its box centred on (135, 150).
  s.ObrysPrzekrojuElementu = ObrysPrzekroju(r, s.PolkaOgraniczona);
  const std::vector<std::array<double, 3>> obrys = s.ObrysPrzekrojuElementu;
  double yMax = -1e10, yMin = 1e10;
  for (const auto& p : obrys) yMax = std::max(yMax, p[1]), yMin = std::min(yMin, p[1]);
  std::vector<std::array<double, 2>> plaskie;
  for (const auto& p : obrys) plaskie.push_back({p[0], p[1]});
  s.PunktyObrysu = ObliczZakresPunktow(plaskie, 200);
  if (!s.PunktyObrysu.empty()) {
    int x0 = s.PunktyObrysu[0].X, x1 = x0, y0 = s.PunktyObrysu[0].Y, y1 = y0;
    for (const ui::TPoint& p : s.PunktyObrysu)
      x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    const int sx = (x0 + x1) / 2, sy = (y0 + y1) / 2;
    for (ui::TPoint& p : s.PunktyObrysu) p = {p.X - sx + 135, p.Y - sy + 150};
  }
  std::vector<ui::TPoint> ekran(s.PunktyObrysu.begin() + (s.PunktyObrysu.empty() ? 0 : 1), s.PunktyObrysu.end());
  UstawPioro(w, c, 2, Kolor(w, KolorTekstu), ui::psSolid, 10, Kolor(w, KolorTekstu), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  c.Brush.Color = Kolor(w, KolorTekstu);
  c.Brush.Style = ui::bsBDiagonal;
  if (!ekran.empty()) {
    std::vector<ui::TPoint> zamkniety = ekran;
    zamkniety.push_back(ekran.front());
    c.Polygon(zamkniety);
  }
  // The loaded face of a column, 4 pixels outside it.
  s.ZnacznikKrawedzi = false;
  c.Pen.Width = 1;
  if (MiejsceSlupa(r) && r.Ksztalt != 0 && ekran.size() >= 3) {
    const double udzial = r.PlaszczyznaZginania ? r.UdzialMomentuY : r.UdzialMomentuX;
    if (udzial < 1 || (udzial == 1 && r.B != r.H)) {
      s.ZnacznikKrawedzi = true;
      c.Pen.Style = ui::psDot;
      if (r.PlaszczyznaZginania)
        Linia(c, ekran[0].X, ekran[0].Y - 4, ekran[1].X, ekran[1].Y - 4);
      else
        Linia(c, ekran[1].X - 4, ekran[1].Y, ekran[2].X - 4, ekran[2].Y);
      c.Pen.Style = ui::psSolid;
    }
  }
  if (!ekran.empty()) {
    std::vector<ui::TPoint> zamkniety = ekran;
    zamkniety.push_back(ekran.front());
    WymiarujPrzekrojSzkicu(w, c, ekran, obrys);
    if (s.PolkaOgraniczona) RysujGranicePolki(c, zamkniety);
  }
  // The axis marks at the section's origin.
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  if (!s.PunktyObrysu.empty()) {
    const int ox = s.PunktyObrysu[0].X, oy = s.PunktyObrysu[0].Y;
    c.Pen.Color = Kolor(w, KolorTekstu);
    c.Pen.Style = ui::psSolid;
    Linia(c, ox - 10, oy, ox + 35, oy);
    c.Polyline({{ox + 25, oy + 3}, {ox + 35, oy}, {ox + 25, oy - 3}});
    Linia(c, ox, oy + 10, ox, oy - 35);
    c.Polyline({{ox + 3, oy - 25}, {ox, oy - 35}, {ox - 3, oy - 25}});
    c.Font.Style = ui::fsBold;
    c.Font.Color = Kolor(w, KolorTekstu);
    c.Brush.Style = ui::bsClear;
    const bool slupPlyty = plyta && MiejsceSlupa(r);
    c.TextOut(ox + 40, oy - 14, slupPlyty ? "X" : "y");
    c.TextOut(ox + 8, oy - 45, slupPlyty ? "Y" : "z");
  }
  // The title.
  c.Font.Style = ui::fsBold;
  c.Font.Size = 10;
  c.Font.Color = Kolor(w, KolorTekstu);
  std::string tytul;
  if (plyta)
    tytul = MiejsceSlupa(r) ? "Słup " + r.Opis.Tekst() : r.Opis.Tekst() + " / " + r.NazwaBelki.Tekst();
  else
    tytul = std::string(MiejsceBelkowe(r) ? "Belka" : (MiejsceSlupa(r) ? "Słup" : "Zastrzał")) + " - " + r.Opis.Tekst();
  c.TextOut(20, 4, tytul);
  c.Font.Style = 0;

  if (st.Przekroje.empty() || !(r.Dlugosc > 0)) return;
  // A column draws its own status strip, stirrups, bars and diagrams, and
  // no closing prompts.
  if (MiejsceSlupa(r)) {
    RysujWidokSlupa(w, c, szerokosc, wysokosc);
    return;
  }
  RysujWidokBelki(w, c, szerokosc, wysokosc, yMax, yMin);
  if (s.WyborInnegoPrzekroju)
    PokazKomunikatNaRysunku(w, c, szerokosc, s.GeometriaSzkicu.OsY, ui::clPurple, "  Klikiem wybierz inny przekrój  ");
  OpisTrybuWyboru(w, c, szerokosc, wysokosc, w.Rysunek.KomunikatRysunku);
  if (s.BrakSkaliPionowej) {
    c.Font.Color = Kolor(w, KolorTekstu);
    const std::string t = "Brak skali pionowej";
    c.TextOut(szerokosc - c.TextWidth(t) - 8, wysokosc - c.TextHeight(t) - 8, t);
  }
}

}  // namespace qd6::wyniki
