#include "results/design/kalkulator/rysowanie.h"

#include <algorithm>
#include <ctime>

#include "common/liczby_delphi.h"

namespace qd6::zelbet {

int PrzesuniecieCwiartki(int wysokoscStrony, int slot) { return R(wysokoscStrony * (slot - 1) / 4.0); }

std::string Stale(double v, int miejsca, char separator, int precyzja) {
  return FloatToStrF(v, ffFixed, precyzja, miejsca, separator);
}

std::string Ogolne(double v, char separator) { return FloatToStr(v, separator); }

void RamkaIStopka(ui::Canvas& c, int W, int H, int q, const std::string& tytulSrodka) {
  c.MoveTo(1, q + 1);
  c.LineTo(W - 1, q + 1);
  c.LineTo(W - 1, q + H - 1);
  c.LineTo(1, q + H - 1);
  c.LineTo(1, q + 1);
  const std::time_t t = std::time(nullptr);
  std::tm czas{};
  localtime_r(&t, &czas);
  char data[32];
  std::strftime(data, sizeof data, "%d.%m.%Y %H:%M:%S", &czas);
  const int th = c.TextHeight("Ag");
  const int y = q + H - 5 - th;
  c.TextOut(W - 5 - c.TextWidth(TytulKalkulatora), y, TytulKalkulatora);
  c.TextOut(5, y, std::string("(") + data + ")");
  if (!tytulSrodka.empty()) c.TextOut((W - c.TextWidth(tytulSrodka)) / 2, y, tytulSrodka);
}

std::vector<ui::TPoint> ZarysPrzekroju(const TPrzekrojZelbetowy& p, double cx, double cy, double sx, double sy) {
  const double gora = cy - p.H * sy / 2, dol = cy + p.H * sy / 2;
  const double yg = gora + p.Hg * sy, yd = dol - p.Hd * sy;
  const double bg = p.BeffG * sx / 2, bw = p.Bw * sx / 2, bd = p.BeffD * sx / 2;
  const double xy[14][2] = {{cx, gora},      {cx + bg, gora}, {cx + bg, yg},   {cx + bw, yg},  {cx + bw, yd},
                            {cx + bd, yd},   {cx + bd, dol},  {cx - bd, dol},  {cx - bd, yd},  {cx - bw, yd},
                            {cx - bw, yg},   {cx - bg, yg},   {cx - bg, gora}, {cx, gora}};
  std::vector<ui::TPoint> w;
  for (const auto& v : xy) w.push_back({R(v[0]), R(v[1])});
  return w;
}

namespace {

void Linia(ui::Canvas& c, double x1, double y1, double x2, double y2) {
  c.MoveTo(R(x1), R(y1));
  c.LineTo(R(x2), R(y2));
}

}  // namespace

int RysujPrzekrojZWymiarami(ui::Canvas& c, const TPrzekrojZelbetowy& p, double lewa, double gora, double szerokosc,
                            double wysokosc, int pioroZarysu, int pioroWymiarow, ui::Color wypelnienie, char separator,
                            const std::array<std::string, 6>* symbole) {
  const double bmax = std::max({-1e20, p.BeffD, p.Bw, p.BeffG});
  const double hmax = std::max({-1e20, p.Hd, p.H, p.Hg});
  const double m = std::max(bmax, hmax);
  const double sx = m > 0 ? szerokosc / m : 0, sy = m > 0 ? wysokosc / m : 0;
  const double xc = lewa + szerokosc / 2, yc = gora + wysokosc / 2;

  const ui::Brush pedzel = c.Brush;
  if (wypelnienie == ui::clNone)
    c.Brush.Style = ui::bsClear;
  else if (wypelnienie != ui::clDefault)
    c.Brush.Color = wypelnienie;
  c.Pen.Width = pioroZarysu;
  c.Polygon(ZarysPrzekroju(p, xc, yc, sx, sy));
  c.Brush = pedzel;
  c.Pen.Width = pioroWymiarow;

  // Pixel rows and columns of the section, each taken to a whole pixel.
  const double yt = R(yc - p.H * sy / 2), yb = R(yc + p.H * sy / 2);
  const double xg = xc + p.BeffG * sx / 2, xd = xc + p.BeffD * sx / 2;
  auto P = [&](double b) { return b * sx; };
  auto Q = [&](double h) { return h * sy; };
  // The label of dimension i in the order drawn (bw, beff,d, beff,g, hg, hd,
  // h) and its size.
  auto Etykieta = [&](int i, double v, double& th, double& w) {
    const std::string t = symbole ? (*symbole)[static_cast<std::size_t>(i)] : Stale(v, 2, separator, 6);
    th = c.TextHeight(t);
    w = c.TextWidth(t);
    return t;
  };
  double th = 0, w = 0;
  if (p.Bw > 0) {
    const std::string t = Etykieta(0, p.Bw, th, w);
    const double d = R(1.5 * th), k = p.BeffD == p.Bw ? 1.8 : 1.0;
    Linia(c, xc - P(p.Bw) / 2 - 5, yb + k * d, xc + P(p.Bw) / 2 + 5, yb + k * d);
    for (double s : {-1.0, 1.0}) Linia(c, xc + s * P(p.Bw) / 2, yb + d / 3, xc + s * P(p.Bw) / 2, yb + 1.2 * k * d);
    c.TextOut(R(xc - w / 2), R(yb + k * d - 1.2 * th), t);
  }
  if (p.Hd > 0 && p.BeffD > p.Bw) {
    const std::string t = Etykieta(1, p.BeffD, th, w);
    const double d = R(1.5 * th);
    Linia(c, xc - P(p.BeffD) / 2 - 5, yb + 1.85 * d, xc + P(p.BeffD) / 2 + 5, yb + 1.85 * d);
    for (double s : {-1.0, 1.0})
      Linia(c, xc + s * P(p.BeffD) / 2, yb + d / 3, xc + s * P(p.BeffD) / 2, yb + 2.22 * d);
    c.TextOut(R(xc - w / 2), R(yb + 1.85 * d - 1.2 * th), t);
  }
  if (p.Hg > 0 && p.BeffG > p.Bw) {
    const std::string t = Etykieta(2, p.BeffG, th, w);
    const double d = R(1.5 * th);
    Linia(c, xc - P(p.BeffG) / 2 - 5, yt - d, xc + P(p.BeffG) / 2 + 5, yt - d);
    for (double s : {-1.0, 1.0}) Linia(c, xc + s * P(p.BeffG) / 2, yt - 5, xc + s * P(p.BeffG) / 2, yt - d - 5);
    c.TextOut(R(xc - w / 2), R(yt - d - 1.2 * th), t);
  }
  if (p.Hg > 0 && p.BeffG > p.Bw) {
    const std::string t = Etykieta(3, p.Hg, th, w);
    const double e = R(1.5 * w);
    Linia(c, xg + e, yt - 5, xg + e, yt + Q(p.Hg) + 5);
    for (double y : {yt, yt + Q(p.Hg)}) Linia(c, xg + 5, y, xg + e + 5, y);
    c.TextOut(R(xg + e - 1.2 * w), R(1.1 * th < Q(p.Hg) ? yt + Q(p.Hg) / 2 - th / 2 : yt - 1.2 * th), t);
  }
  if (p.Hd > 0 && p.BeffD > p.Bw) {
    const std::string t = Etykieta(4, p.Hd, th, w);
    const double e = R(1.5 * w);
    Linia(c, xd + e, yb + 5, xd + e, yb - Q(p.Hd) - 5);
    for (double y : {yb, yb - Q(p.Hd)}) Linia(c, xd + 5, y, xd + e + 5, y);
    c.TextOut(R(xd + e - 1.2 * w), R(1.1 * th < Q(p.Hd) ? yb - Q(p.Hd) / 2 - th / 2 : yb + 0.2 * th), t);
  }
  if (p.H > 0) {
    const std::string t = Etykieta(5, p.H, th, w);
    const double e = R(1.5 * w);
    const double xH = std::max(xg, xd) + 2 * e;
    Linia(c, xH, yt - 5, xH, yb + 5);
    Linia(c, xg + 0.3 * e, yt, xH + 5, yt);
    Linia(c, xd + 0.3 * e, yb, xH + 5, yb);
    c.TextOut(R(xH) - R(1.2 * w), R(1.1 * th < Q(p.H) ? yt + Q(p.H) / 2 - th / 2 : yb + 0.2 * th), t);
  }
  return static_cast<int>(yb);
}

}  // namespace qd6::zelbet
