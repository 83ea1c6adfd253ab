#include "results/design/kalkulator/rysunek_raportu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6::zelbet {

namespace {


bool Zaczyna(const std::string& t, const char* p) { return t.rfind(p, 0) == 0; }

// The square of the scheme and its scale: the larger of the largest width
// and the largest depth fills the side.
struct TKwadrat {
  double cx = 0, cy = 0, k = 0, bmax = 0, hmax = 0;
  int q = 0;
};

TKwadrat Kwadrat(int W, int H, const TCel& cel, const TPrzekrojZelbetowy& p) {
  TKwadrat s;
  s.q = cel.NaPapierze ? cel.Przesuniecie : 0;
  const int x0 = R(0.05 * W), y0 = s.q + R(0.2 * H), S = R(0.6 * H);
  s.cx = x0 + S / 2.0;
  s.cy = y0 + S / 2.0;
  s.bmax = std::max({p.BeffD, p.Bw, p.BeffG});
  s.hmax = std::max({p.Hd, p.H, p.Hg});
  const double D = std::max(s.bmax, s.hmax);
  s.k = D > 0 ? S / D : 0;
  return s;
}

double Rozstaw(double fi) { return fi + std::max(fi, 0.02); }

void Pret(ui::Canvas& c, double x, double y, double fi, double k) {
  const int r = R(fi * k / 2), xi = R(x), yi = R(y);
  c.Ellipse(xi - r, yi - r, xi + r, yi + r);
}

void RysujZarys(ui::Canvas& c, int H, const TKwadrat& s, const TDaneRaportu& d) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  c.Pen.Width = R(0.01 * H);
  c.Polygon(ZarysPrzekroju(p, s.cx, s.cy, s.k, s.k));
  const std::string t = "Schemat zbrojenia";
  c.TextOut(R(s.cx - c.TextWidth(t) / 2.0), s.q + R(0.05 * H), t);
  if (d.RodzajPreta != 0) return;
  const ui::PenStyle styl = c.Pen.Style;
  c.Pen.Width = 0;
  c.Pen.Style = ui::psDashDot;
  c.MoveTo(R(s.cx - 1.05 * s.bmax * s.k / 2), R(s.cy));
  c.LineTo(R(s.cx + 1.05 * s.bmax * s.k / 2), R(s.cy));
  c.MoveTo(R(s.cx), R(s.cy - 1.05 * s.hmax * s.k / 2));
  c.LineTo(R(s.cx), R(s.cy + 1.05 * s.hmax * s.k / 2));
  c.Pen.Style = styl;
  const double th = c.TextHeight("y"), tw = c.TextWidth("z");
  c.TextOut(R(s.cx), R(s.cy - s.hmax * s.k / 2 - 1.5 * th), "y");
  c.TextOut(R(s.cx), R(s.cy + s.hmax * s.k / 2 + 0.3 * th), "y");
  c.TextOut(R(s.cx - s.bmax * s.k / 2 - 1.8 * tw), R(s.cy), "z");
  c.TextOut(R(s.cx + s.bmax * s.k / 2 + 0.5 * tw), R(s.cy), "z");
}

// One face's bars: `znak` +1 for the bottom face (layers upwards from it),
// -1 for the top face; the bottom face starts on the right, the top face on
// the left.
void RysujPretyPasa(ui::Canvas& c, const TKwadrat& s, const TDaneRaportu& d, const TFunkcjeStrakon& f, int liczba,
                    double fi, double otulina, double bf, double hf, int znak) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  c.Pen.Width = 0;
  const double A = liczba * std::numbers::pi * fi * fi / 4 - 1e-10;
  std::int32_t n = 0, r1 = 0, r2 = 0, r3 = 0;
  double y = 0;
  f.RozmiescPrety(p.Bw, p.Bw, hf, fi, otulina, A, d.RozmieszczeniePretow, &n, &r1, &r2, &r3, &y);
  const int rw = r1;
  f.RozmiescPrety(p.Bw, bf, hf, fi, otulina, A, d.RozmieszczeniePretow, &n, &r1, &r2, &r3, &y);
  int warstwy[3] = {r1, r2, r3};
  if (!d.RozmieszczeniePretow) warstwy[0] = 2, warstwy[1] = warstwy[2] = 0;
  const double c1 = otulina + fi / 2, pk = Rozstaw(fi);
  for (int j = 1; j <= 3; ++j) {
    const double yj = s.cy + znak * (s.hmax / 2 - c1 - (j - 1) * pk) * s.k;
    const bool polka = 2 * c1 + (j - 1) * pk < hf;
    int u = 0;
    bool prawa = znak > 0;
    for (int t = 1; t <= warstwy[j - 1]; ++t) {
      const double b = polka && t > rw ? bf : p.Bw;
      const double x = s.cx + (prawa ? 1 : -1) * (b / 2 - c1 - u * pk) * s.k;
      Pret(c, x, yj, fi, s.k);
      // The pair is complete after the bar of the second side.
      if (prawa != (znak > 0)) ++u;
      prawa = !prawa;
      if (polka && t == rw) {
        u = 0;
        prawa = znak > 0;
      }
    }
  }
}

void RysujPretyBoczne(ui::Canvas& c, const TKwadrat& s, const TDaneRaportu& d, const TFunkcjeStrakon& f,
                      bool prawa) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  c.Pen.Width = 0;
  const double fi = p.FiD, A = d.LiczbaDolnychY * std::numbers::pi * fi * fi / 4 - 1e-10;
  std::int32_t n = 0, r1 = 0, r2 = 0, r3 = 0;
  double y = 0;
  f.RozmiescPrety(p.H, p.H, p.Bw, fi, p.Cd, A, d.RozmieszczeniePretow, &n, &r1, &r2, &r3, &y);
  const int liczba = d.RozmieszczeniePretow ? r1 : 2;
  const double c1 = p.Cd + fi / 2, pk = Rozstaw(fi);
  const double x = s.cx + (prawa ? 1 : -1) * (s.bmax / 2 - c1) * s.k;
  int u = 0;
  bool dolny = prawa;  // the right face starts below the centre line, the left face above it
  for (int t = 1; t <= liczba; ++t) {
    Pret(c, x, s.cy + (dolny ? 1 : -1) * (p.H / 2 - c1 - u * pk) * s.k, fi, s.k);
    if (dolny != prawa) ++u;
    dolny = !dolny;
  }
}

void RysujStrzemiona(ui::Canvas& c, const TKwadrat& s, const TDaneRaportu& d) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  c.Pen.Width = R(p.FiW * s.k);
  const double cs = std::min(p.Cd, p.Cg) - p.FiW;
  const double bx = (p.Bw / 2 - cs) * s.k, by = (p.H / 2 - cs) * s.k;
  auto Linia = [&](double x1, double y1, double x2, double y2) {
    c.MoveTo(R(x1), R(y1));
    c.LineTo(R(x2), R(y2));
  };
  Linia(s.cx - bx, s.cy - by, s.cx + bx, s.cy - by);
  Linia(s.cx + bx, s.cy - by, s.cx + bx, s.cy + by);
  Linia(s.cx + bx, s.cy + by, s.cx - bx, s.cy + by);
  Linia(s.cx - bx, s.cy + by, s.cx - bx, s.cy - by);
  const int Nw = R(p.Nw);
  if (Nw <= 2) return;
  const int m = R((p.Nw + 0.1 - 2) / 2);
  const double pk = Rozstaw(std::max(p.FiD, p.FiG));
  const bool nieparzysta = Nw % 2 == 1;
  const bool slup = d.RodzajPreta == 0;
  for (int i = 1; i <= m; ++i) {
    const bool lustro = !(i == m && nieparzysta);
    if (!slup || d.PrzypadekSciskania != 1) {
      const double dx = (p.Bw / 2 - cs - i * pk) * s.k;
      Linia(s.cx - dx, s.cy - by, s.cx - dx, s.cy + by);
      if (lustro) Linia(s.cx + dx, s.cy - by, s.cx + dx, s.cy + by);
    }
    if (slup && d.PrzypadekSciskania != 2) {
      const double dy = (p.H / 2 - cs - i * pk) * s.k;
      Linia(s.cx - bx, s.cy + dy, s.cx + bx, s.cy + dy);
      if (lustro) Linia(s.cx - bx, s.cy - dy, s.cx + bx, s.cy - dy);
    }
  }
}

}  // namespace

void RysujSchematZbrojenia(ui::Canvas& c, int W, int H, const TCel& cel, const TDaneRaportu& d,
                           const TFunkcjeStrakon& f) {
  c.Font.Size = cel.RozmiarCzcionki();
  const TKwadrat s = Kwadrat(W, H, cel, d.PrzekrojZelbetowy);
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  RysujZarys(c, H, s, d);
  if (d.LiczbaDolnych != 0 && d.PrzypadekSciskania != 1)
    RysujPretyPasa(c, s, d, f, d.LiczbaDolnych, p.FiD, p.Cd, p.BeffD, p.Hd, +1);
  if (d.LiczbaGornych != 0 && d.PrzypadekSciskania != 1)
    RysujPretyPasa(c, s, d, f, d.LiczbaGornych, p.FiG, p.Cg, p.BeffG, p.Hg, -1);
  if (d.LiczbaDolnychY != 0 && d.PrzypadekSciskania != 2 && d.RodzajPreta == 0) {
    RysujPretyBoczne(c, s, d, f, true);
    RysujPretyBoczne(c, s, d, f, false);
  }
  RysujStrzemiona(c, s, d);
}

int RysujRaportNaEkranie(ui::Canvas& c, TDaneRaportu& d, int z, char separator, const TFunkcjeStrakon& f,
                         int wysokoscObrazu) {
  TCel cel;
  cel.Separator = separator;
  const ui::Color pedzel = c.Brush.Color;
  c.Font.Size = 8;
  c.Font.Style = 0;
  RysujSchematZbrojenia(c, 220, 220, cel, d, f);
  c.Pen.Width = 0;
  const std::vector<TWierszRaportu> wiersze = TrescRaportu(d, z, false, separator, f);
  // The reinforcement in boxes, right of the scheme.
  int y = -1;
  for (const TWierszRaportu& w : wiersze) {
    if (w.Rodzaj != TRodzajWiersza::Zbrojenie) continue;
    const std::string& t = w.Tekst;
    const int h = c.TextHeight(t) + 4, sz = c.TextWidth(t) + 4;
    y = y < 0 ? 5 + 2 * h : y + h;
    const bool skrecanie = Zaczyna(t, "AsX") || t.find("AswX") != std::string::npos;
    const bool prety = !skrecanie && Zaczyna(t, "As");
    c.Brush.Color = skrecanie ? ui::clSilver : (prety && !d.RozmieszczeniePretow ? ui::clRed : ui::clAqua);
    c.Rectangle(175, y + 15, 175 + sz, y + 15 + h);
    c.TextOut(177, y + 17, t);
  }
  c.Brush.Color = pedzel;
  // The limit states below, one line a step; the image grows by whole lines.
  const int lh = c.TextHeight("###") + 4;
  int yl = 200 - lh;
  for (const TWierszRaportu& w : wiersze) {
    if (w.Rodzaj == TRodzajWiersza::Zbrojenie) continue;
    c.Font.Style = w.Pogrubiony ? ui::FontStyles{ui::fsBold} : ui::FontStyles{0};
    c.TextOut(5, yl += lh, w.Tekst);
  }
  c.Font.Style = 0;
  int wysokosc = std::max(wysokoscObrazu, 470);
  while (yl + lh > wysokosc) wysokosc += lh;
  return wysokosc;
}

void RysujRaport(ui::Canvas& c, int W, int H, const TCel& cel, TDaneRaportu& d, int z, const std::string& podpis,
                 const TFunkcjeStrakon& f) {
  c.Font.Size = cel.RozmiarCzcionki();
  c.Font.Style = 0;
  const int q = cel.NaPapierze ? cel.Przesuniecie : 0;
  c.Pen.Width = R(H * 0.0033333333333333335);
  RamkaIStopka(c, W, H, q, d.TytulElementu + " - Przekrój " + podpis);
  RysujSchematZbrojenia(c, W, H, cel, d, f);
  c.Font.Size = cel.RozmiarCzcionki();
  const std::vector<TWierszRaportu> wiersze = TrescRaportu(d, z, true, cel.Separator, f);

  // Reinforcement: four fixed slots of bar lines, the stirrups, the torsion.
  const int x1 = R(0.32 * W), y1 = q + R(0.05 * H);
  const int th = c.TextHeight("Pola powierzchni zbrojenia"), krok = R(1.2 * th);
  const bool tylkoMy = d.RodzajPreta == 0 && d.PrzypadekSciskania == 1;
  const int pierwszy = y1 + 3 * th;
  auto Slot = [&](int k) { return pierwszy + (tylkoMy ? k - 1 : k) * krok; };
  int ySkret = 0;
  bool poStrzemionach = false;
  for (const TWierszRaportu& w : wiersze) {
    if (w.Rodzaj != TRodzajWiersza::Zbrojenie && !(w.Rodzaj == TRodzajWiersza::Naglowek && Zaczyna(w.Tekst, "Pola")))
      continue;
    const std::string& t = w.Tekst;
    int y;
    if (Zaczyna(t, "Pola"))
      y = y1;
    else if (Zaczyna(t, "As1=") || Zaczyna(t, "As1,z="))
      y = Slot(0);
    else if (Zaczyna(t, "As2=") || Zaczyna(t, "As2,z="))
      y = Slot(1);
    else if (Zaczyna(t, "As1,y="))
      y = Slot(2);
    else if (Zaczyna(t, "As2,y="))
      y = Slot(3);
    else if (!poStrzemionach) {
      y = ySkret = Slot(4);
      poStrzemionach = true;
    } else if (Zaczyna(t, "Ponadto"))
      y = ySkret = ySkret + krok + 4 * th;
    else
      y = ySkret += krok;
    c.TextOut(x1, y, t);
  }
  // The limit states.
  const int x2 = R(0.62 * W);
  int y2 = q + R(0.05 * H);
  const std::string naglowek = "Sprawdzenie stanów granicznych";
  c.TextOut(x2, y2, naglowek);
  const int th2 = c.TextHeight(naglowek);
  bool pierwsza = true;
  for (const TWierszRaportu& w : wiersze) {
    if (w.Rodzaj == TRodzajWiersza::Zbrojenie || Zaczyna(w.Tekst, "Pola") || w.Tekst == naglowek) continue;
    y2 += pierwsza ? R(1.5 * th2) : R(1.2 * th2);
    pierwsza = false;
    c.TextOut(x2, y2, w.Tekst);
  }
  c.Font.Size = 8;
}

std::string TekstRaportu(TDaneRaportu& d, int z, const std::string& podpis, char separator,
                         const TFunkcjeStrakon& f) {
  std::string t = d.TytulElementu + " - Przekrój " + podpis + "\r\n";
  for (const TWierszRaportu& w : TrescRaportu(d, z, true, separator, f)) {
    if (w.OdstepPrzed > 0) t += "\r\n";
    if (w.Rodzaj == TRodzajWiersza::Naglowek && !Zaczyna(w.Tekst, "Pola") && !Zaczyna(w.Tekst, "Sprawdzenie")) t += "\r\n";
    t += w.Tekst + "\r\n";
  }
  return t;
}

}  // namespace qd6::zelbet
