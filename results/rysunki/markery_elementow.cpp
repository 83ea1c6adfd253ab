// The element markers: a fuchsia square in a white frame at the middle of
// each marked bar that is shown, or at the centre of each marked plane
// element that is shown; with the element system of the RC place and the
// plane elements' axes shown, each marked element also shows its x` and y`.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/typ_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"

namespace qd6::wyniki {

bool MarkeryNaPretach(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return ModelPretowy(t) || (t == TypModeluZadania::Powloka && w.Plaskie.Menu.TylkoBelki);
}

void RysujMarkerElementu(Wyniki& w, ui::Canvas& c) {
  TStanRysunku& r = w.Rysunek;
  if (r.MarkeryPretow.empty() && r.MarkeryElementow.empty()) return;
  auto kwadraty = [&](ui::TPoint p) {
    UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, ui::clFuchsia, ui::bsSolid);
    c.Rectangle(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
    c.Pen.Color = ui::clWhite;
    c.Brush.Style = ui::bsClear;
    c.Rectangle(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
  };
  c.Pen.Mode = ui::pmCopy;
  if (MarkeryNaPretach(w)) {
    const auto& s = r.SrodkiPretowEkranu;
    for (std::int32_t p : r.MarkeryPretow)
      if (p >= 1 && p <= static_cast<std::int32_t>(s.size()) && PretWidoczny(w, p))
        kwadraty(s[static_cast<std::size_t>(p - 1)]);
    return;
  }
  const auto& s = r.SrodkiPlaskichEkranu;
  const bool osie = w.ZelbetPlyt.AktualneDaneZelb.Biegunowe == 5 && w.ZelbetPlyt.Menu.UkladyDlaPlyt;
  const double* V = w.NaglowekZadania.MacierzWidoku;
  // The element's own axes, not those of a section plane.
  std::vector<std::array<double, 3>> plaszczyzna;
  std::swap(plaszczyzna, w.Plaskie.PlaszczyznaPrzekroju);
  for (std::int32_t e : r.MarkeryElementow) {
    if (e < 1 || e > static_cast<std::int32_t>(s.size()) || !ElementPlaskiWidoczny(w, e)) continue;
    const ui::TPoint p = s[static_cast<std::size_t>(e - 1)];
    kwadraty(p);
    std::array<double, 9> R;
    if (!osie || !WezlyWPlaszczyznieCiecia(w, e, R)) continue;
    UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsSolid);
    for (int k = 0; k < 2; ++k) {
      const double* d = &R[static_cast<std::size_t>(3 * k)];
      const double dx = V[0] * d[0] + V[1] * d[1] + V[2] * d[2];
      const double dy = V[3] * d[0] + V[4] * d[1] + V[5] * d[2];
      int x = p.X, y = p.Y;
      RysujStrzalkeOsi(w, c, x, y, 20, dx, dy, 1, std::string(k == 0 ? "x" : "y") + "`", false, false, false);
    }
  }
  std::swap(plaszczyzna, w.Plaskie.PlaszczyznaPrzekroju);
}

void RysujLamaneElementow(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const std::vector<std::int32_t>& lista = r.ZaznaczoneNaLiscie;
  const std::uint8_t rodzaj = r.StanFragmentu;
  if (lista.empty() || rodzaj < 7 || rodzaj > 9) return;
  const bool ugiety = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty();
  const std::vector<ui::TPoint>& punkty = ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  auto wybrany = [&lista](std::uint8_t n) {
    return n > 0 && std::find(lista.begin(), lista.end(), static_cast<std::int32_t>(n)) != lista.end();
  };
  auto punkt = [&punkty](std::int32_t n, ui::TPoint& p) {
    if (n < 1 || n > static_cast<std::int32_t>(punkty.size())) return false;
    p = punkty[static_cast<std::size_t>(n - 1)];
    return true;
  };
  UstawPioro(w, c, 3, ui::clFuchsia, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  c.Pen.Mode = ui::pmCopy;
  // Bars by material (kind 7) or by section (8).
  if (rodzaj != 9)
    for (const TPret& p : w.ElementyPretowe) {
      ui::TPoint a, b;
      if (p.Wezel1 <= 0 || !wybrany(rodzaj == 7 ? p.Material : p.Przekroj) || !punkt(p.Wezel1, a) ||
          !punkt(p.Wezel2, b))
        continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  // Plane elements by material (7) or by thickness group (9): each corner
  // joined to the next one, the first after the fifth or after a 0.
  if (rodzaj != 8)
    for (const TElementPlaski& e : w.ElementyPlaskie) {
      const auto& n = e.Wezly;
      if (n[0] <= 0 || !wybrany(rodzaj == 7 ? e.Material : e.Grubosc)) continue;
      for (int j = 0; j < 5; ++j) {
        if (n[j] <= 0) continue;
        const std::int32_t nastepny = (j == 4 || n[j + 1] == 0) ? n[0] : n[j + 1];
        ui::TPoint a, b;
        if (!punkt(n[j], a) || !punkt(nastepny, b)) continue;
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
      }
    }
  c.Pen.Width = 1;
}

void RysujElementyOznaczone(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  UstawPioro(w, c, 1, ui::clNavy, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorFuksja), ui::bsSolid);
  c.Pen.Mode = ui::pmCopy;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (e.SzerokoscBelki == 0 || !ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
    // The corners on the undeformed model, up to the first unused one.
    std::vector<ui::TPoint> rogi;
    for (std::int32_t n : e.Wezly) {
      if (n < 1 || n > static_cast<std::int32_t>(r.PunktyEkranu.size())) break;
      rogi.push_back(r.PunktyEkranu[static_cast<std::size_t>(n - 1)]);
    }
    if (rogi.size() >= 3) c.Polygon(rogi);
  }
}

}  // namespace qd6::wyniki
