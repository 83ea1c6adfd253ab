#include "results/rysunki/wiersz_przebiegu.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/podpis_rysunku.h"
#include "common/obroty.h"
#include "results/rysunki/malarze.h"

namespace qd6::wyniki {

namespace {

int Miejsca(const Wyniki& w) { return w.Liczby.MiejscaDziesietneRysunku; }

// The unit written after a value of component k: stresses are all in MPa,
// which the caption says.
std::string Jednostka(const Wyniki& w, RodzajPrzebiegu r, int k) {
  if (r == RodzajPrzebiegu::Naprezenia) return "";
  if (k >= UgiecieX) return "mm";
  std::string j = "kN";
  if (k >= 3) j += 'm';
  if (w.TypModelu() == TypModeluZadania::OsiowaSymetria) j += "/m";
  return j;
}

}  // namespace

void RysujWierszPrzebiegu(const Wyniki& w, ui::Canvas& c, const TPrzebiegi& p, int k, const std::string& nazwa, const TOpcjeWiersza& o,
                          const TUkladWiersza& u) {
  const std::size_t m = p.Wartosci.size();
  const int szer = std::max(1, u.Prawo - u.Lewo);
  const double L = p.Dlugosc;
  // The scales over every record, the minima included: the row's own
  // greatest magnitude and that of its group (forces, moments,
  // displacements; stresses are one group).
  auto najwieksza = [&](int od, int doK) {
    double a = 0;
    for (std::size_t i = 0; i < m; ++i)
      for (int j = od; j <= doK; ++j) {
        a = std::max(a, std::fabs(p.Wartosci[i][static_cast<std::size_t>(j)]));
        if (p.Obwiednia && i < p.Minima.size()) a = std::max(a, std::fabs(p.Minima[i][static_cast<std::size_t>(j)]));
      }
    return a;
  };
  const double Ak = najwieksza(k, k);
  const double G = p.Rodzaj == RodzajPrzebiegu::Naprezenia ? najwieksza(0, 4)
                   : k < 3                                  ? najwieksza(0, 2)
                   : k < 6                                  ? najwieksza(3, 5)
                                                            : najwieksza(UgiecieX, UgiecieZ);
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clNavy;
  c.Pen.Width = 2;
  c.MoveTo(u.Lewo, u.Zero);
  c.LineTo(u.Prawo, u.Zero);
  c.Font.Style = ui::fsBold;
  c.Font.Color = ui::clNavy;
  const ui::Color tlo = c.Brush.Color;
  c.TextOut(u.Prawo + 2, u.Zero - 8, nazwa);
  if (Ak < std::max<double>(w.Liczby.LiczbaMinimalna, 1e-12)) {
    const std::string t = " Zerowe wartości ";
    c.Font.Color = ui::clBlue;
    c.TextOut(u.Srodek - c.TextWidth(t) / 2, u.Zero - 12, t);
    c.Font.Style = 0;
    return;
  }
  const double D = o.StalaSkala ? G : Ak;
  // The hatch: a line every few pixels to the course, positive values
  // downward; the minima of the envelope shown together beside them.
  c.Pen.Width = 1;
  const bool mniejsze = o.Minimum && p.Obwiednia;
  for (int q = 0; q <= szer; q += std::max(1, u.Krok)) {
    const double x = L * q / szer;
    for (int zestaw = 0; zestaw < (o.Razem ? 2 : 1); ++zestaw) {
      const double v = WartoscPrzebiegu(p, k, x, zestaw == 1 || mniejsze);
      const int F = Zaokraglij(v * u.Rzedna / D);
      const int px = u.Lewo + q + zestaw * (u.Krok / 2);
      c.Pen.Color = F > 0 ? ui::clNavy : ui::clBlue;
      c.MoveTo(px, u.Zero);
      c.LineTo(px, u.Zero + F);
    }
  }
  // The greatest and the least value over the places, of both courses of
  // the envelope shown together; of equal extremes the leftmost is written.
  double maks = -1e10, min = 1e10, xMaks = 0, xMin = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const double a = (mniejsze ? p.Minima : p.Wartosci)[i][static_cast<std::size_t>(k)];
    const double b = o.Razem && i < p.Minima.size() ? p.Minima[i][static_cast<std::size_t>(k)] : a;
    const double x = p.Polozenia[i];
    for (const double v : {a, b}) {
      if (v > maks + 1e-9 * std::max(1.0, std::fabs(maks))) {
        maks = v;
        xMaks = x;
      }
      if (v < min - 1e-9 * std::max(1.0, std::fabs(min))) {
        min = v;
        xMin = x;
      }
    }
  }
  c.Font.Style = 0;
  c.Brush.Style = ui::bsClear;
  auto opis = [&](double v, double x, ui::Color kolor, int zajete) {
    std::string t = FormatujLiczbe(w.Liczby, Miejsca(w), v);
    t += Jednostka(w, p.Rodzaj, k);
    const int tw = c.TextWidth(t);
    const int kolumna = L > 0 ? u.Lewo + Zaokraglij(x * szer / L) : u.Lewo;
    int tx = std::clamp(kolumna - tw / 2, u.Lewo, std::max(u.Lewo, u.Prawo + 2 - tw));
    if (tx == zajete) tx = zajete == u.Lewo ? u.Prawo + 2 - tw : u.Lewo;
    c.Font.Color = kolor;
    c.TextOut(tx, v > 0 ? u.Zero - u.Nad : u.Zero + u.Pod, t);
    return tx;
  };
  const int xm = opis(maks, xMaks, maks > 0 ? ui::clNavy : ui::clBlue, -1);
  if (min != maks) opis(min, xMin, ui::clPurple, xm);
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = tlo;
  c.Font.Color = ui::clNavy;
}

void RysujPrzebiegiWydruku(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  const TDrukPrzebiegu& d = r.DrukPrzebiegu;
  if (!d.Przebiegi || d.Wiersze.empty() || d.Przebiegi->Wartosci.empty()) return;
  const TPrzebiegi& p = *d.Przebiegi;
  // The window's place and width scaled from the screen's picture to this
  // one; the box as high as a twelfth of the picture a row and two and a
  // half lines of text, kept inside the picture.
  const double s = d.SzerokoscPanelu > 0 ? static_cast<double>(szerokosc) / d.SzerokoscPanelu : 1.0;
  // Off the screen the texts take the read-out size of the settings.
  c.Font.Size = RozmiarCzcionkiWydruku(r.CzcionkaRysunku);
  c.Font.Style = 0;
  const int th = std::max(1, c.TextHeight("0"));
  const int rows = static_cast<int>(d.Wiersze.size());
  const int bw = std::min(szerokosc, std::max(8 * th, Zaokraglij(d.Szerokosc * s)));
  const int bh = std::min(wysokosc, Zaokraglij(wysokosc * rows / 12.0 + 2.5 * th));
  const int x = r.LewyMargines + std::clamp(Zaokraglij(d.Lewy * s), 0, std::max(0, szerokosc - bw));
  const int y = r.GornyMargines + std::clamp(Zaokraglij(d.Gora * s), 0, std::max(0, wysokosc - bh));
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clNavy;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clWhite;
  c.Rectangle(x, y, x + bw, y + bh);
  // The distance axis along the top, its ticks as on the screen.
  const int lewo = x + th, prawo = x + bw - 3 * th, os = y + th + 2;
  c.MoveTo(lewo, os);
  c.LineTo(prawo, os);
  c.Font.Color = ui::clNavy;
  const double L = p.Dlugosc;
  std::string dl = FormatujLiczbe(w.Liczby, Miejsca(w), L);
  dl += 'm';
  c.TextOut(x + bw - c.TextWidth(dl) - 2, y + 1, dl);
  const double krok = KrokPodzialki(L);
  if (krok > 0) {
    const int n = static_cast<int>(std::trunc(L / krok + 1e-9));
    for (int i = 1; i <= n; ++i) {
      const int q = lewo + Zaokraglij((prawo - lewo) * i * krok / L);
      const std::string t = FormatujWartosc(w.Liczby, 0, 4, 2, i * krok);
      if (q + c.TextWidth(t) / 2 < x + bw - c.TextWidth(dl) - 4) c.TextOut(q - c.TextWidth(t) / 2, y + 1, t);
      c.MoveTo(q, os - th / 2);
      c.LineTo(q, os);
    }
  }
  // The rows below it, each a band of the box's height.
  const int pasmo = (y + bh - os) / rows;
  for (int j = 0; j < rows; ++j) {
    TUkladWiersza u;
    u.Lewo = lewo;
    u.Prawo = prawo;
    u.Zero = os + pasmo * j + pasmo / 2;
    u.Rzedna = std::max(2, pasmo / 2 - th);
    u.Krok = std::max(2, Zaokraglij(4 * s));
    u.Nad = th + 1;
    u.Pod = 1;
    u.Srodek = (lewo + prawo) / 2;
    RysujWierszPrzebiegu(w, c, p, d.Wiersze[static_cast<std::size_t>(j)].second, d.Wiersze[static_cast<std::size_t>(j)].first,
                         {d.Razem, d.Minimum, d.StalaSkala}, u);
  }
}

}  // namespace qd6::wyniki
