// The painter of the section: outlines, axes, reference marks and dimension
// lines, on any canvas.
#include "sections/okno/rysunek.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qd6::sekvio {

namespace {

ui::TPoint Ekran(const TStanSekvio& st, int i) {
  const auto& p = st.PunktyEkranu;
  if (i < 0 || i >= static_cast<int>(p.size())) return {0, 0};
  return {p[static_cast<std::size_t>(i)].X, p[static_cast<std::size_t>(i)].Y};
}

void Wielokat(ui::Canvas& c, const std::vector<ui::TPoint>& p, bool otwor, bool papier) {
  if (p.size() < 2) return;
  if (otwor) {
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = ui::clWhite;
  } else {
    c.Brush.Style = ui::bsFDiagonal;
    c.Brush.Color = ui::clBlack;
  }
  (void)papier;  // the screen and paper draw alike here
  c.Polygon(p);
}

void Strzalka(ui::Canvas& c, ui::TPoint koniec, double kx, double ky, int dlugosc) {
  // An arrowhead with its tip at `koniec`, pointing along (kx, ky).
  const double n = std::hypot(kx, ky);
  if (n == 0) return;
  kx /= n;
  ky /= n;
  const double px = -ky, py = kx;
  const int x1 = koniec.X - static_cast<int>(std::lround(dlugosc * kx + dlugosc / 4.0 * px));
  const int y1 = koniec.Y - static_cast<int>(std::lround(dlugosc * ky + dlugosc / 4.0 * py));
  const int x2 = koniec.X - static_cast<int>(std::lround(dlugosc * kx - dlugosc / 4.0 * px));
  const int y2 = koniec.Y - static_cast<int>(std::lround(dlugosc * ky - dlugosc / 4.0 * py));
  c.MoveTo(x1, y1);
  c.LineTo(koniec.X, koniec.Y);
  c.LineTo(x2, y2);
}

void Krzyz(ui::Canvas& c, ui::TPoint p, int r) {
  c.MoveTo(p.X - r, p.Y);
  c.LineTo(p.X + r + 1, p.Y);
  c.MoveTo(p.X, p.Y - r);
  c.LineTo(p.X, p.Y + r + 1);
}

}  // namespace

TPunktEkranu PunktNaEkranie(const TStanSekvio& st, double x, double y, int wysokosc) {
  const double k = st.PowiekszenieSzkicu * st.SkalaSzkicu;
  const int X = static_cast<int>(std::lround(k * (x - st.MinimumSzkicuX)));
  const int Y = static_cast<int>(std::lround(k * (y - st.MinimumSzkicuY)));
  return {X + st.WysrodkowanieX + st.PrzesuniecieSzkicuX, wysokosc + st.PrzesuniecieSzkicuY - Y - st.WysrodkowanieY};
}

void RysujPrzekroj(TStanSekvio& st, ui::Canvas& c, int d, bool papier) {
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = papier ? 1 : 2;
  c.Pen.Style = ui::psSolid;
  c.Pen.Mode = ui::pmCopy;
  (void)d;  // the drawing needs no dialog state here
  if (st.JestPunktyFigur) {
    std::map<int, std::vector<const TPunktFigury*>> figury;
    for (const auto& p : st.PunktyFigur) figury[p.Figura].push_back(&p);
    for (const auto& [nr, pkt] : figury) {
      std::vector<ui::TPoint> w;
      for (const auto* p : pkt) w.push_back({p->EkranX, p->EkranY});
      Wielokat(c, w, pkt.front()->Pelna == 0, papier);
    }
    return;
  }
  int indeks = 1;
  for (int e : CzesciSzkicu(st)) {
    const Rekord& r = st.CzesciPrzekroju[static_cast<std::size_t>(e)];
    const int n = std::clamp(r.LiczbaPunktow, 0, 37), m = std::clamp(r.LiczbaPunktowOtworu, 0, 37);
    // The last slot holds a point inside the material, except in the
    // 28-slot cold-formed outlines, whose slot 28 is a vertex.
    const int wierzcholki = (r.RodzajPrzekroju() == StronaPrzekroju::Giete && n == 28) ? n : n - 1;
    std::vector<ui::TPoint> w;
    for (int i = 0; i < wierzcholki; ++i) w.push_back(Ekran(st, indeks + i));
    Wielokat(c, w, false, papier);
    indeks += n;
    std::vector<ui::TPoint> o;
    for (int i = 0; i < m; ++i) o.push_back(Ekran(st, indeks + i));
    Wielokat(c, o, true, papier);
    indeks += m;
  }
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clWhite;
}

void RysujOsie(TStanSekvio& st, ui::Canvas& c, int szerokosc, int wysokosc, int margines, bool trybEN, int d) {
  const Parametry& P = st.ParametryPrzekroju;
  if (P.Opis.dlugosc == 0) return;
  const ui::TPoint s = Ekran(st, 0);
  auto wBoksie = [&](double x, double y) {
    return x >= margines && x <= szerokosc - margines && y >= margines && y <= wysokosc - margines;
  };
  // The far point along a direction, a pixel step at a time.
  auto koniec = [&](double x0, double y0, double kx, double ky) {
    double x = x0, y = y0;
    for (int i = 0; i < 10000 && wBoksie(x + kx, y + ky); ++i) {
      x += kx;
      y += ky;
    }
    return ui::TPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  };
  auto os = [&](double x0, double y0, double kat, const std::string& etykieta) {
    const double kx = std::cos(kat), ky = -std::sin(kat);
    const ui::TPoint a = koniec(x0, y0, kx, ky), b = koniec(x0, y0, -kx, -ky);
    c.MoveTo(b.X, b.Y);
    c.LineTo(a.X, a.Y);
    if (!etykieta.empty()) {
      c.Brush.Style = ui::bsClear;
      // The label stays inside the box, on the inner side of the axis end.
      const int tx = kx >= 0 ? a.X - c.TextWidth(etykieta) - 2 * d : a.X + 2 * d;
      c.TextOut(tx, a.Y - 14 * d, etykieta);
      c.Brush.Style = ui::bsSolid;
    }
  };
  c.Pen.Width = 1;
  c.Pen.Color = ui::clBlack;
  c.Font.Color = ui::clBlack;
  os(s.X, s.Y, P.Alfa, trybEN ? " y" : "x/z");
  os(s.X, s.Y, P.Alfa + M_PI / 2, trybEN ? "z" : "y");
  if (st.RodzajPrzekroju == StronaPrzekroju::Drewniane) return;
  const double k = st.PowiekszenieSzkicu * st.SkalaSzkicu;
  c.Pen.Color = ui::clPurple;
  c.Font.Color = ui::clPurple;
  if (P.PrzesuniecieX != 0) {
    const double x0 = s.X - P.PrzesuniecieX * k * std::cos(P.Alfa), y0 = s.Y + P.PrzesuniecieX * k * std::sin(P.Alfa);
    os(x0, y0, P.Alfa + M_PI / 2, "pl");
  }
  if (P.PrzesuniecieY != 0) {
    const double x0 = s.X + P.PrzesuniecieY * k * std::sin(P.Alfa), y0 = s.Y + P.PrzesuniecieY * k * std::cos(P.Alfa);
    os(x0, y0, P.Alfa, "pl");
  }
  c.Pen.Color = ui::clBlack;
  c.Font.Color = ui::clBlack;
}

void RysujZnaczniki(TStanSekvio& st, ui::Canvas& c, int dlugosc, bool trybEN, const TInnyUklad& inny, int d) {
  const Parametry& P = st.ParametryPrzekroju;
  if (P.Opis.dlugosc == 0) return;
  // The height argument of the transform is taken from the centroid, which
  // DopasujSzkic placed with the box height in force.
  const TPunktEkranu s0 = PunktNaEkranie(st, P.xS, P.yS, 0);
  const int h = Ekran(st, 0).Y - s0.Y;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clRed;
  c.Font.Color = ui::clRed;
  c.Brush.Style = ui::bsClear;
  const TPunktEkranu o = PunktNaEkranie(st, 0, 0, h);
  const int a = dlugosc;
  c.MoveTo(o.X, o.Y);
  c.LineTo(o.X + a, o.Y);
  Strzalka(c, {o.X + a, o.Y}, 1, 0, 6 * d);
  c.MoveTo(o.X, o.Y);
  c.LineTo(o.X, o.Y - a);
  Strzalka(c, {o.X, o.Y - a}, 0, -1, 6 * d);
  c.TextOut(o.X + a + 3 * d, o.Y - 6 * d, trybEN ? "Y" : "X");
  c.TextOut(o.X + 3 * d, o.Y - a - 12 * d, trybEN ? "Z" : "Y");
  c.TextOut(o.X - 12 * d, o.Y + 2 * d, "P");
  const ui::TPoint s = Ekran(st, 0);
  Krzyz(c, s, 10 * d);
  c.TextOut(s.X + 4 * d, s.Y + 2 * d, "S");
  const bool tarcza = !st.FlagiWynikow[3] && PrzedDrewnianymi(st.RodzajPrzekroju) &&
                      (std::fabs(P.xT - P.xS) > 1 || std::fabs(P.yT - P.yS) > 1);
  if (tarcza) {
    const TPunktEkranu t = PunktNaEkranie(st, P.xT, P.yT, h);
    Krzyz(c, {t.X, t.Y}, 10 * d);
    c.TextOut(t.X + 4 * d, t.Y + 2 * d, "T");
  }
  if (inny.Pokaz) {
    c.Pen.Color = ui::clBlue;
    c.Font.Color = ui::clBlue;
    const TPunktEkranu p = PunktNaEkranie(st, inny.X0, inny.Y0, h);
    const double f = inny.Fi * M_PI / 180;
    const double cx = std::cos(f), sx = std::sin(f);
    const int L = 50 * d, E = 55 * d;
    c.MoveTo(p.X, p.Y);
    c.LineTo(p.X + static_cast<int>(std::lround(L * cx)), p.Y - static_cast<int>(std::lround(L * sx)));
    c.MoveTo(p.X, p.Y);
    c.LineTo(p.X - static_cast<int>(std::lround(L * sx)), p.Y - static_cast<int>(std::lround(L * cx)));
    c.TextOut(p.X + static_cast<int>(std::lround(E * cx)), p.Y - static_cast<int>(std::lround(E * sx)),
              trybEN ? "Y" : "X");
    c.TextOut(p.X - static_cast<int>(std::lround(E * sx)), p.Y - static_cast<int>(std::lround(E * cx)) - 12 * d,
              trybEN ? "Z" : "Y");
  }
  c.Brush.Style = ui::bsSolid;
}

std::string TekstWymiaru(double wartosc) {
  char b[64];
  std::snprintf(b, sizeof b, "%.1f", std::fabs(wartosc));
  std::string t = b;
  if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
  std::replace(t.begin(), t.end(), '.', ',');
  return " " + t + " ";
}

void UlozLinieWymiarowe(TStanSekvio& st) {
  if (WieloczesciowyBezZestawow(st.RodzajPrzekroju)) {
    // Two overall lines from the extreme points of the shown outlines.
    std::vector<std::pair<TPunktP, int>> pkt;  // model point, screen index
    if (st.JestPunktyFigur) {
      for (const auto& f : st.PunktyFigur) pkt.push_back({{f.x, f.y}, -1});
    } else {
      int indeks = 1;
      for (int e : CzesciSzkicu(st)) {
        const Rekord& r = st.CzesciPrzekroju[static_cast<std::size_t>(e)];
        const int n = std::clamp(r.LiczbaPunktow, 0, 37), m = std::clamp(r.LiczbaPunktowOtworu, 0, 37);
        for (int i = 1; i < n; ++i) pkt.push_back({PunktZarysu(r, i), indeks + i - 1});
        indeks += n + m;
      }
    }
    st.LinieWymiarowe.clear();
    if (pkt.empty()) return;
    double xmin = 1e20, xmax = -1e20, ymin = 1e20, ymax = -1e20;
    for (const auto& [p, i] : pkt) {
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
    const int h = Ekran(st, 0).Y - PunktNaEkranie(st, st.ParametryPrzekroju.xS, st.ParametryPrzekroju.yS, 0).Y;
    const TPunktEkranu lewyDol = PunktNaEkranie(st, xmin, ymin, h), prawyDol = PunktNaEkranie(st, xmax, ymin, h),
                       prawyGora = PunktNaEkranie(st, xmax, ymax, h);
    TLiniaWymiarowa a;
    a.Kierunek = 1;
    a.Ekran[0] = lewyDol.X, a.Ekran[1] = lewyDol.Y, a.Ekran[2] = lewyDol.X, a.Ekran[3] = lewyDol.Y + 20;
    a.Ekran[4] = prawyDol.X, a.Ekran[5] = prawyDol.Y, a.Ekran[6] = prawyDol.X, a.Ekran[7] = prawyDol.Y + 20;
    a.Wartosc = xmax - xmin;
    TLiniaWymiarowa b;
    b.Kierunek = 0;
    b.Ekran[0] = prawyGora.X, b.Ekran[1] = prawyGora.Y, b.Ekran[2] = prawyGora.X + 20, b.Ekran[3] = prawyGora.Y;
    b.Ekran[4] = prawyDol.X, b.Ekran[5] = prawyDol.Y, b.Ekran[6] = prawyDol.X + 20, b.Ekran[7] = prawyDol.Y;
    b.Wartosc = ymax - ymin;
    for (auto* l : {&a, &b}) {
      l->Ekran[8] = (l->Ekran[2] + l->Ekran[6]) / 2;
      l->Ekran[9] = (l->Ekran[3] + l->Ekran[7]) / 2;
      st.LinieWymiarowe.push_back(*l);
    }
    return;
  }
  for (auto& l : st.LinieWymiarowe) {
    if (l.PunktA == 0 && l.PunktB == 0) continue;  // placed by the user: its screen geometry stays
    auto koniec = [&](int punkt, int partner, int& x, int& y, int& dx, int& dy, bool pierwszy) {
      ui::TPoint p = Ekran(st, punkt);
      if (partner > 0) {
        const ui::TPoint q = Ekran(st, partner);
        p = {(p.X + q.X) / 2, (p.Y + q.Y) / 2};
      }
      x = p.X;
      y = p.Y;
      if (pierwszy) {
        dx = l.Kierunek == 0 ? x + l.Odsuniecie : x;
        dy = l.Kierunek == 0 ? y : y + l.Odsuniecie;
      }
      if (partner < 0) {
        const ui::TPoint q = Ekran(st, -partner);
        const int znak = l.Odsuniecie < 0 ? -1 : 1;
        x = l.Kierunek == 0 ? q.X - 10 * znak : q.X;
        y = l.Kierunek == 0 ? q.Y : q.Y - 10 * znak;
      }
    };
    int dx = 0, dy = 0, bx = 0, by = 0;
    koniec(l.PunktA, l.PartnerA, l.Ekran[0], l.Ekran[1], dx, dy, true);
    l.Ekran[2] = dx;
    l.Ekran[3] = dy;
    koniec(l.PunktB, l.PartnerB, l.Ekran[4], l.Ekran[5], bx, by, false);
    // The far end of B lies level with the far end of A.
    l.Ekran[6] = l.Kierunek == 0 ? dx : l.Ekran[4];
    l.Ekran[7] = l.Kierunek == 0 ? l.Ekran[5] : dy;
    l.Ekran[8] = (l.Ekran[2] + l.Ekran[6]) / 2;
    l.Ekran[9] = (l.Ekran[3] + l.Ekran[7]) / 2;
  }
}

void RysujLinieWymiarowa(ui::Canvas& c, TLiniaWymiarowa& l, int szerokosc, int wysokosc, int d) {
  const std::string tekst = TekstWymiaru(l.Wartosc);
  const int grot = d == 1 ? 12 : 38;
  ui::TPoint a{l.Ekran[0], l.Ekran[1]}, fa{l.Ekran[2], l.Ekran[3]}, b{l.Ekran[4], l.Ekran[5]},
      fb{l.Ekran[6], l.Ekran[7]};
  const bool pionowa = l.Kierunek == 0;
  // Ends in order: left to right, top to bottom.
  if ((pionowa && fa.Y > fb.Y) || (!pionowa && fa.X > fb.X)) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  // A dimension line that would leave the box is pulled back inside.
  if (pionowa) {
    const int x = std::clamp(fa.X, 5 * d, szerokosc - 5 * d);
    fa.X = fb.X = x;
  } else {
    const int y = std::clamp(fa.Y, 5 * d, wysokosc - 5 * d);
    fa.Y = fb.Y = y;
  }
  // Extension lines from 5·d pixels off the measured points.
  auto pomocnicza = [&](ui::TPoint p, ui::TPoint f) {
    const double dl = std::hypot(f.X - p.X, f.Y - p.Y);
    if (dl <= 5.0 * d) return;
    const int sx = p.X + static_cast<int>(std::lround(5.0 * d * (f.X - p.X) / dl));
    const int sy = p.Y + static_cast<int>(std::lround(5.0 * d * (f.Y - p.Y) / dl));
    c.MoveTo(sx, sy);
    c.LineTo(f.X, f.Y);
  };
  pomocnicza(a, fa);
  pomocnicza(b, fb);
  const ui::TSize r = c.TextExtent(tekst);
  const int miejsce = pionowa ? fb.Y - fa.Y : fb.X - fa.X;
  const int potrzeba = pionowa ? r.cx : r.cx;
  int tx = 0, ty = 0;
  const double kx = pionowa ? 0 : 1, ky = pionowa ? 1 : 0;
  if (potrzeba + 30 * d <= miejsce) {
    c.MoveTo(fa.X, fa.Y);
    c.LineTo(fb.X, fb.Y);
    Strzalka(c, fa, -kx, -ky, grot);
    Strzalka(c, fb, kx, ky, grot);
    if (pionowa) {
      tx = fa.X - r.cy - 6 * d;
      ty = (fa.Y + fb.Y) / 2 + r.cx / 2;
    } else {
      tx = (fa.X + fb.X - r.cx) / 2;
      ty = fa.Y - r.cy - 6 * d;
    }
  } else {
    const int e = 20 * d;
    c.MoveTo(fa.X - static_cast<int>(kx * e), fa.Y - static_cast<int>(ky * e));
    c.LineTo(fb.X + static_cast<int>(kx * e), fb.Y + static_cast<int>(ky * e));
    Strzalka(c, fa, kx, ky, grot);
    Strzalka(c, fb, -kx, -ky, grot);
    if (potrzeba + 4 * d <= miejsce) {
      tx = pionowa ? fa.X - r.cy - 6 * d : (fa.X + fb.X - r.cx) / 2;
      ty = pionowa ? (fa.Y + fb.Y) / 2 + r.cx / 2 : fa.Y - r.cy - 6 * d;
    } else if (pionowa) {
      tx = fa.X - r.cy - 6 * d;
      ty = fb.Y + 15 * d + r.cx <= wysokosc ? fb.Y + 15 * d + r.cx : fa.Y - 15 * d;
    } else {
      tx = fb.X + 15 * d + r.cx <= szerokosc ? fb.X + 15 * d : fa.X - 15 * d - r.cx;
      ty = fa.Y - r.cy - 6 * d;
    }
  }
  c.Brush.Style = ui::bsClear;
  if (pionowa) {
    const int stary = c.Font.Orientation;
    c.Font.Orientation = 900;
    c.TextOut(tx, ty, tekst);
    c.Font.Orientation = stary;
  } else {
    c.TextOut(tx, ty, tekst);
  }
  c.Brush.Style = ui::bsSolid;
  l.Ekran[8] = pionowa ? tx + r.cy / 2 : tx + r.cx / 2;
  l.Ekran[9] = pionowa ? ty - r.cx / 2 : ty + r.cy / 2;
}

}  // namespace qd6::sekvio
