#include "editor/podpory/okno/rysunek_podloza.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

TPunkt3 Punkt(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return {p.x, p.y, p.z};
}

}  // namespace

bool& PodlozeNaSzkicu() {
  static bool pokaz = false;
  return pokaz;
}

void RysujPodloze(ui::Canvas& c, int, int) {
  Edytor& e = StanEdytora();
  const StanRysunku& s = Rysunek();
  PlikiZadania& pl = e.Pliki();
  if (!pl.TGR.Istnieje()) return;
  std::vector<TPodloze> tgr;
  CzytajRekordy(pl.TGR, tgr);
  const std::uint8_t rodzaj = e.Naglowek().RodzajPodloza;
  // One value a description: the layers of a subsoil share their number.
  std::map<std::uint8_t, double> wartosci;
  double Smax = 0;
  for (const TPodloze& t : tgr) {
    if (wartosci.count(t.Numer)) continue;
    double v = rodzaj == 1 ? t.Numer : t.C;
    if (rodzaj == 3 && t.Wartosc68 > 0) v = std::max({static_cast<double>(t.C), static_cast<double>(t.Wartosc52),
                                                      static_cast<double>(t.Wartosc56)});
    wartosci[t.Numer] = v;
    Smax = std::max(Smax, v);
  }
  const TypModeluZadania typ = e.TypModelu();
  const auto& pw = Widok().PunktyWezlow;
  if (Smax != 0 && (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza) &&
      pl.EGR.Istnieje()) {
    std::vector<TPodlozeElementu> egr;
    CzytajRekordy(pl.EGR, egr);
    const double* m = e.Naglowek().MacierzWidoku;
    UstawPioroSzkicu(c, 1, s.KolorFioletowy, ui::psSolid, 8, s.KolorFioletowy, 0, s.KolorTla, ui::bsClear);
    const std::int32_t lw = e.LiczbaWezlow();
    for (const TPodlozeElementu& g : egr) {
      const std::int32_t a = g.Wezel1, b = g.Wezel2;
      if (g.Element < 1 || static_cast<std::size_t>(g.Element) > e.ElementyPlaskie.size() ||
          !ElementPlaskiWidoczny(g.Element) || a < 1 || b < 1 || a > lw || b > lw ||
          static_cast<std::size_t>(std::max(a, b)) > pw.size())
        continue;
      const auto it = wartosci.find(g.Opis);
      if (it == wartosci.end()) continue;
      // The element's node off the side says on which side the element is.
      std::int32_t trzeci = 0;
      for (std::int32_t w : e.ElementyPlaskie[g.Element - 1].Wezly)
        if (w > 0 && w <= lw && w != a && w != b) {
          trzeci = w;
          break;
        }
      TMacierz3 osie{};
      if (trzeci == 0 || !NormalnaTrojkata(Punkt(e, a), Punkt(e, b), Punkt(e, trzeci), osie)) continue;
      const double* y = osie[1].data();
      const double dx = m[0] * y[0] + m[1] * y[1] + m[2] * y[2], dy = m[3] * y[0] + m[4] * y[1] + m[5] * y[2];
      // Lines every 6 pixels along the side, pointing away from the element.
      const ui::TPoint qa = pw[a - 1], qb = pw[b - 1];
      const double L = std::hypot(qb.X - qa.X, qb.Y - qa.Y);
      const int n = static_cast<int>(L / 6);
      const double dlugosc = -30 * it->second / Smax;
      for (int i = 0; i <= n; ++i) {
        const double u = L > 0 ? 6.0 * i / L : 0;
        const int x = static_cast<int>(std::lround(qa.X + (qb.X - qa.X) * u));
        const int yy = static_cast<int>(std::lround(qa.Y + (qb.Y - qa.Y) * u));
        RysujSymbolSily(c, x, yy, dlugosc, dx, dy, 0, "", false, false, false);
      }
    }
  }
  const char* tytul = rodzaj == 1 ? "Podłoże uwarstwione" : rodzaj == 2 ? "Podłoże jednorodne"
                                    : rodzaj == 3 ? "Podłoże Winklera" : nullptr;
  if (tytul) {
    UstawPioroSzkicu(c, 1, s.KolorNiebieski, ui::psSolid,
                     s.CelRysunku > 0 ? RozmiarCzcionki(s.IndeksCzcionkiOpisow) : 8, s.KolorNiebieski, 0,
                     s.KolorTla, ui::bsClear);
    c.TextOut(s.PoczatekRamkiX + 2, s.PoczatekRamkiY + 2, tytul);
  }
}

bool& PodporyNielinioweNaSzkicu() {
  static bool pokaz = false;
  return pokaz;
}

void RysujPodporyNieliniowe(ui::Canvas& c) {
  Edytor& e = StanEdytora();
  const StanRysunku& s = Rysunek();
  const auto& pw = Widok().PunktyWezlow;
  const std::int32_t lw = std::min<std::int32_t>(e.LiczbaWezlow(), static_cast<std::int32_t>(pw.size()));
  UstawPioroSzkicu(c, 3, s.KolorFioletowy, ui::psSolid, 8, s.KolorFioletowy, 0, s.KolorTla, ui::bsClear);
  const auto kwadrat = [&](std::int32_t w) {
    if (w < 1 || w > lw) return;
    const ui::TPoint q = pw[w - 1];
    c.Rectangle(q.X - 5, q.Y - 5, q.X + 5, q.Y + 5);
  };
  PlikiZadania& pl = e.Pliki();
  if (pl.PTX.Istnieje()) {
    std::vector<TOpisPodpory> ptx;
    CzytajRekordy(pl.PTX, ptx);
    for (const TOpisPodpory& o : ptx)
      if (o.GraniceDodatnie[0] >= 0 || o.GraniceDodatnie[1] >= 0 || o.GraniceDodatnie[2] >= 0) kwadrat(o.Wezel);
  }
  if (pl.NPD.Istnieje()) {
    std::vector<TPodporaNieliniowa> npd;
    CzytajRekordy(pl.NPD, npd);
    for (const TPodporaNieliniowa& n : npd)
      if (std::any_of(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                      [&n](const TPodpora& p) { return p.Wezel == n.Wezel; }))
        kwadrat(n.Wezel);
  }
}

}  // namespace qd6::edytor
