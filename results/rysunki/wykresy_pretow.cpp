// Bar result diagrams: ordinates at a fixed screen step across every shown
// bar, lengths proportional to the value, joined at their tips by the
// outline; for the envelope shown as both extremes the minimum's diagram
// half a step further along; and labels of the largest and smallest value.
#include <cmath>

#include "common/liczby.h"
#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

// The value at distance d along a bar of length Lr from its end values and
// its m inner points (at j·Lr/(m + 1)); linear within each interval.
double WartoscWzdluz(double poczatek, double koniec, const double* punkty, std::int32_t m, double d, double Lr) {
  if (m <= 0 || Lr <= 0) return Lr > 0 ? poczatek + (koniec - poczatek) * d / Lr : poczatek;
  const double h = Lr / (m + 1);
  const double t = d / h;  // 0 at the start, m + 1 at the end
  for (std::int32_t j = 1; j <= m; ++j)
    if (std::fabs(d - j * h) <= 1e-6) return punkty[j - 1];
  std::int32_t j = static_cast<std::int32_t>(std::floor(t));
  j = std::clamp<std::int32_t>(j, 0, m);
  const double a = j == 0 ? poczatek : punkty[j - 1];
  const double b = j == m ? koniec : punkty[j];
  return a + (b - a) * (t - j);
}

struct Blok {
  std::size_t koniec;   // offset of the end values (2(i-1) within the block)
  std::size_t punkty;   // offset of the bar's first inner point
};

}  // namespace

void RysujWykresyPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const TStanRysunku& r = w.Rysunek;
  RysujModel(w, c, szerokosc, wysokosc);
  const std::size_t W = w.ElementyPretowe.size();
  const std::size_t P = static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
  const std::size_t blok = 2 * W + P;
  if (W == 0 || s.WartosciPretow.size() < blok) return;
  double maks, min;
  ZakresWartosci(w, maks, min);
  // A range left out ("Usunąć") keeps the scale of every value; the values
  // inside it are not drawn.
  if (r.ZakresWlaczony && r.ZakresPominiety) maks = w.MaksimumSkali, min = w.MinimumSkali;
  const double prog = w.ProgZera();
  if (!w.Warstwa.Wyboczenie && std::fabs(maks) < prog && std::fabs(min) < prog) {
    NapisSrodkowy(w, c, szerokosc, wysokosc, " Zerowe wartości ");
    return;
  }
  s.SkalaOdniesienia = std::max(std::fabs(maks), std::fabs(min));
  const bool obwiednia = s.WartosciPretow.size() >= 2 * blok;
  const bool razem = obwiednia && w.Menu.RazemObw;
  const std::size_t pierwszy = obwiednia && w.Menu.MinObw ? blok : 0;
  const double S = r.Cel == CelRysunku::Strona ? Zaokraglij(1.0 * r.SkalaStrony) : 4.0;
  // The component of the ordinates: the buckling plane (1 y', 2 z') plus
  // one in the buckling layer, the shown bar force, else the first.
  const int Z = w.Warstwa.Wyboczenie ? (w.Wyboczenie.PlaszczyznaPostaci == 2 ? 3 : 2)
                : w.Warstwa.SilyPretow ? std::max<int>(1, w.SkladowaSilPretow)
                                       : 1;
  const bool ugiety = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty();
  const auto& ekran = ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  auto punktWezla = [&](std::int32_t n) -> ui::TPoint {
    return n >= 1 && n <= static_cast<std::int32_t>(ekran.size()) ? ekran[n - 1] : ui::TPoint{};
  };
  // The labels take the extremes of the bars' stations (their ends and
  // inner points, where the layer's values are), not of the ordinates:
  // those interpolate between the stations at a step of the target's
  // pixels, so the screen and a saved picture would each give another
  // value, and neither the one a list gives at the place.
  TEkstrema e, rzedne;
  const bool kratownica = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  std::size_t pierwszyPunkt = 0;  // the running inner point of the bar
  for (std::size_t i = 0; i < W; ++i) {
    const std::int32_t m = i < w.PunktyPosrednie.size() ? w.PunktyPosrednie[i] : 0;
    const std::size_t punkty = pierwszyPunkt;
    pierwszyPunkt += std::max(0, m);
    const std::int32_t pret = static_cast<std::int32_t>(i + 1);
    if (!PretWidoczny(w, pret) || (i < s.PretyPokazane.size() && !s.PretyPokazane[i])) continue;
    const TPret& p = w.ElementyPretowe[i];
    const ui::TPoint A = punktWezla(p.Wezel1), B = punktWezla(p.Wezel2);
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double L = std::sqrt(dx * dx + dy * dy);
    if (L <= S / 2) continue;
    const int n = static_cast<int>(std::trunc(L / S));
    const int ile = S / 2 >= L - n * S ? n : n + 1;
    const double Lr = DlugoscPreta(w, pret);
    const std::array<double, 9> osie = OsiePretaWWidoku(w, pret);
    auto rysuj = [&](std::size_t od, int probki, double przesuniecie) {
      const double a = s.WartosciPretow[od + 2 * i], b = s.WartosciPretow[od + 2 * i + 1];
      const double* wewn = m > 0 ? &s.WartosciPretow[od + 2 * W + punkty] : nullptr;
      int px = 0, py = 0;
      for (int E = 1; E <= probki; ++E) {
        const bool ostatnia = E == ile;
        double v;
        int x, y;
        if (ostatnia) {
          v = b;
          x = B.X, y = B.Y;
        } else {
          v = E == 1 ? a : WartoscWzdluz(a, b, wewn, m, (E - 1) * Lr / (ile - 1), Lr);
          x = A.X + Zaokraglij(dx * (E - 1) / (ile - 1));
          y = A.Y + Zaokraglij(dy * (E - 1) / (ile - 1));
        }
        x += Zaokraglij(przesuniecie * dx / L);
        y += Zaokraglij(przesuniecie * dy / L);
        if (v >= min && v <= maks && WartoscWPrzedziale(w, v)) RysujRzedna(w, c, pret, osie, rzedne, Z, x, y, v);
        if (E > 1) {
          c.MoveTo(px, py);
          c.LineTo(x, y);
        }
        px = x, py = y;
      }
    };
    rysuj(pierwszy, ile, 0);
    if (razem) rysuj(blok, ile - 1, S / 2);
    // The bar's extremes between its nodes, at their places on the bar (a
    // truss bar's at its middle), where the value is within the shown range.
    auto miejsce = [&](double t, double przesuniecie) -> ui::TPoint {
      if (kratownica) return i < r.SrodkiPretowEkranu.size() ? r.SrodkiPretowEkranu[i] : ui::TPoint{};
      return {A.X + Zaokraglij(dx * t + przesuniecie * dx / L), A.Y + Zaokraglij(dy * t + przesuniecie * dy / L)};
    };
    auto oferuj = [&](double t, double v, double przesuniecie) {
      if (v >= min && v <= maks && WartoscWPrzedziale(w, v)) NotujEkstrema(e, pret, miejsce(t, przesuniecie), v);
    };
    auto stacje = [&](std::size_t od, double przesuniecie) {
      for (std::int32_t j = 1; j <= m; ++j)
        oferuj(static_cast<double>(j) / (m + 1), s.WartosciPretow[od + 2 * W + punkty + static_cast<std::size_t>(j - 1)],
               przesuniecie);
    };
    stacje(pierwszy, 0);
    if (razem) stacje(blok, S / 2);
  }
  if (w.Warstwa.Wyboczenie || !s.Pokaz.MiejscaMaxPok) return;
  // The extremes of the bars' ends also count; a cable's axial force is
  // labelled where the cable's label stands.
  const std::int32_t wlasne = w.NaglowekZadania.LiczbaPretow > 0 ? w.NaglowekZadania.LiczbaPretow
                                                                  : static_cast<std::int32_t>(W);
  for (std::size_t i = 0; i < W && static_cast<std::int32_t>(i) < wlasne; ++i) {
    const std::int32_t pret = static_cast<std::int32_t>(i + 1);
    if (!PretWidoczny(w, pret) || (i < s.PretyPokazane.size() && !s.PretyPokazane[i])) continue;
    const TPret& p = w.ElementyPretowe[i];
    auto oferuj = [&](std::size_t od) {
      NotujEkstrema(e, pret, punktWezla(p.Wezel2), s.WartosciPretow[od + 2 * i + 1]);
      NotujEkstrema(e, pret, punktWezla(p.Wezel1), s.WartosciPretow[od + 2 * i]);
    };
    oferuj(pierwszy);
    if (razem) oferuj(blok);
  }
  const bool projekt = w.Warstwa.KlasyStali || w.Warstwa.Drewno;
  // The axial force of a cable is labelled at the cable's label point,
  // clear of the node where other bars' values meet.
  if (w.Warstwa.SilyPretow && w.SkladowaSilPretow == 1) {
    auto ciegno = [&](std::int32_t b) {
      return b >= 1 && b <= static_cast<std::int32_t>(W) &&
             (w.ElementyPretowe[static_cast<std::size_t>(b - 1)].RodzajPreta == 2 ||
              w.ElementyPretowe[static_cast<std::size_t>(b - 1)].RodzajPreta == 3);
    };
    if (ciegno(e.PretNajwiekszej)) e.PunktNajwiekszej = PunktOpisuPreta(w, e.PretNajwiekszej);
    if (ciegno(e.PretNajmniejszej)) e.PunktNajmniejszej = PunktOpisuPreta(w, e.PretNajmniejszej);
  }
  if (e.Najwieksza > -1e20 && e.Najwieksza <= maks)
    OpiszEkstremum(w, c, szerokosc, wysokosc, e.PunktNajwiekszej, e.Najwieksza, false, projekt);
  if (e.Najwieksza - e.Najmniejsza > 0.001 && e.Najmniejsza >= min)
    OpiszEkstremum(w, c, szerokosc, wysokosc, e.PunktNajmniejszej, e.Najmniejsza, true, projekt);
}

}  // namespace qd6::wyniki
