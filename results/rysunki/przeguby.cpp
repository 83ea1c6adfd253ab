// Hinges over the results picture: a circle at each hinged bar end (at the
// node for a hinge type with a non-zero real, else just inside the bar) and
// a heavier circle at each node of an object hinge.
#include <algorithm>
#include <cmath>

#include "common/obroty.h"
#include "common/rekordy_modelu.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/czytanie_zadania.h"

namespace qd6::wyniki {

namespace {

// The screen point of node position `poz` (1-based), on the deformed
// model when it is shown.
bool PunktWezlaPrzegubu(const Wyniki& w, std::int32_t poz, ui::TPoint& p) {
  const TStanRysunku& r = w.Rysunek;
  const bool ugiety = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty();
  const std::vector<ui::TPoint>& z = ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  if (poz < 1 || poz > static_cast<std::int32_t>(z.size())) return false;
  p = z[poz - 1];
  return true;
}

bool WezelWidoczny(const Wyniki& w, std::int32_t poz) {
  return poz >= 1 && poz <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[poz - 1] != 0;
}

// The node positions of the object hinges, read from .PGP and .PGO once.
const std::vector<std::int32_t>& WezlyPrzegubowObiektowych(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  if (r.WezlyPrzegubowCzytane) return r.WezlyPrzegubow;
  r.WezlyPrzegubowCzytane = true;
  auto dodaj = [&](std::int32_t wezel) {
    if (wezel >= 1 && wezel < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && w.IndeksyWezlow[wezel] > 0)
      r.WezlyPrzegubow.push_back(w.IndeksyWezlow[wezel]);
  };
  std::vector<TPrzegubLiniowy> pgp;
  if (w.Plik("PGP", sizeof(TPrzegubLiniowy)).CzytajWszystkie(pgp) == StanPliku::Ok)
    for (const auto& p : pgp) dodaj(p.Wezel);
  std::vector<TPrzegubObiektowy> pgo;
  if (w.Plik("PGO", sizeof(TPrzegubObiektowy)).CzytajWszystkie(pgo) == StanPliku::Ok)
    for (const auto& p : pgo) dodaj(p.Wezel);
  return r.WezlyPrzegubow;
}

}  // namespace

void RysujPrzeguby(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  if (!r.Pokaz.PrzegubyPokaz) return;
  const bool strona = r.Cel == CelRysunku::Strona;
  const int ikona = std::max<int>(1, w.NaglowekZadania.IkonyPrzegubow);
  UstawPioro(w, c, 1, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorSeledynowy),
             ui::bsSolid);
  auto kolko = [&](ui::TPoint s, int promien) {
    if (!PunktWRamce(w, szerokosc, wysokosc, s)) return;
    c.Ellipse(s.X - promien, s.Y - promien, s.X + promien, s.Y + promien);
  };

  // Bar-end hinges: the task's own bars with a hinge type 1..99 at an end.
  bool saTypy = false;
  for (const TPret& p : w.ElementyPretowe)
    if ((p.Koniec1 >= 1 && p.Koniec1 < 100) || (p.Koniec2 >= 1 && p.Koniec2 < 100)) saTypy = true;
  PlikZadania tyg = w.Plik("TYG", sizeof(TTypPrzegubu));
  if (saTypy && tyg.Istnieje()) {
    const int promien = strona ? Zaokraglij(ikona * r.SkalaStrony / 4) : ikona;
    // On paper the inside circle keeps the same share of the bar as on the
    // screen: its distance from the end is the page's icon size.
    const double D = strona ? promien : ikona;
    const std::int32_t wlasne = w.NaglowekZadania.LiczbaPretow;
    std::int32_t typ = 0;
    TTypPrzegubu rek{};
    bool rekOk = false;
    // The task's own bars by their numbers; added bars carry no hinges.
    for (std::int32_t k = 1; k <= wlasne && k < static_cast<std::int32_t>(w.IndeksyPretow.size()); ++k) {
      const std::int32_t poz = w.IndeksyPretow[k];
      if (poz < 1 || poz > static_cast<std::int32_t>(w.ElementyPretowe.size()) || !PretWidoczny(w, poz)) continue;
      const TPret& p = w.ElementyPretowe[poz - 1];
      ui::TPoint a, e;
      if (!PunktWezlaPrzegubu(w, p.Wezel1, a) || !PunktWezlaPrzegubu(w, p.Wezel2, e)) continue;
      for (int koniec = 0; koniec < 2; ++koniec) {
        const std::uint8_t t = koniec == 0 ? p.Koniec1 : p.Koniec2;
        if (t == 0 || t >= 100) continue;
        if (t != typ) {
          typ = t;
          rekOk = tyg.Czytaj(t - 1, rek) == StanPliku::Ok;  // types are numbered from 1
        }
        if (!rekOk) continue;
        const ui::TPoint wezel = koniec == 0 ? a : e;
        ui::TPoint s = wezel;
        if (rek.Odleglosc == 0) {
          // Inside the bar: L/2 - D from the middle towards that end.
          const double mx = (a.X + e.X) / 2.0, my = (a.Y + e.Y) / 2.0;
          const double dx = wezel.X - mx, dy = wezel.Y - my;
          const double pol = std::hypot(dx, dy);
          if (pol <= 0) continue;
          const double k = (pol - D) / pol;
          s = ui::TPoint{Zaokraglij(mx + k * dx), Zaokraglij(my + k * dy)};
        }
        kolko(s, promien);
      }
    }
  }

  // Object hinges at nodes.
  const std::vector<std::int32_t>& wezly = WezlyPrzegubowObiektowych(w);
  if (wezly.empty()) return;
  UstawPioro(w, c, 3, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorSeledynowy),
             ui::bsSolid);
  const int promien = strona ? Zaokraglij(ikona * r.SkalaStrony / 5) / 2 : ikona;
  for (std::int32_t poz : wezly) {
    ui::TPoint s;
    if (WezelWidoczny(w, poz) && PunktWezlaPrzegubu(w, poz, s)) kolko(s, promien);
  }
}

}  // namespace qd6::wyniki
