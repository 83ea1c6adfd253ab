// The reinforcement layer of plates and walls: one number per element of
// the design results (the required or the provided steel area of the shown
// layer, or its design moment) drawn as an element map, or the design
// moments as a smooth map or isolines of node values, with the heading
// that names the code, the quantity and the layer.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

bool Tarcza(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Tarcza || (w.TypModelu() == TypModeluZadania::Powloka && w.ZelbetPlyt.Menu.StanTarczowy); }

// The shown layer: plates 1 "Dolne X", 2 "Dolne Y", 3 "Górne X", 4 "Górne Y";
// walls 1 X, 2 Y, 3 the XY zones.
int WarstwaZbrojenia(const Wyniki& w) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (Tarcza(w)) return m.StrefyXY ? 3 : m.TarczaY ? 2 : 1;
  return m.PlytaDY ? 2 : m.PlytaGX ? 3 : m.PlytaGY ? 4 : 1;
}

// The heading: the code centred on the frame's top edge, the quantity and
// the layer, what is shown with the common bar diameter and cover.
void OpisZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int warstwa, const std::vector<TZbrojenieObszaru>& zestawy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const TStanRysunku& r = w.Rysunek;
  const ui::Color k = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  std::string norma = "PN-B-03264:2002";
  if (w.NaglowekZadania.KodBetonu == 1) {
    const int metoda = s.AktualneDaneZelb.MetodaMomentow;
    norma = std::string("PN-EN 1992_1_1:2008 (Metoda ") +
            (metoda == 0 ? "standardowa)" : metoda == 1 ? "sandwiczowa)" : "modyfikowana)");
  }
  const int h = c.TextHeight("1");
  c.TextOut(r.LewyMargines + szerokosc / 2 - c.TextWidth(norma) / 2, r.GornyMargines + 3, norma);
  const int uklad = s.AktualneDaneZelb.Biegunowe;
  const std::string litera = uklad == 0   ? (warstwa % 2 ? "X" : "Y")
                             : uklad == 1 ? (warstwa % 2 ? "R" : "O")
                                          : (warstwa % 2 ? "x`" : "y`");
  std::string t = m.MomentyZelb ? "Momenty [kNm/m]" : "Pola wkładek [mm^2/m]";
  if (Tarcza(w))
    t += warstwa == 3 ? " - strefy XY" : " - kierunek " + litera;
  else
    t += std::string(warstwa <= 2 ? " na dole płyty" : " na górze płyty") + " - kierunek " + litera;
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3, t);
  if (m.MomentyZelb) return;
  std::string opis = m.ZadaneZbr ? "Zbrojenie założone i niezbędne" : "Zbrojenie niezbędne";
  // One bar diameter and one cover over the shown elements' sets.
  double d = -1, otulina = -1;
  bool jednaD = true, jednaC = true;
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    const int z = s.ZbrojenieWPunktach[e].Miejsce;
    if (z < 1 || z > static_cast<int>(zestawy.size()) || !ElementPlaskiWidoczny(static_cast<int>(e) + 1)) continue;
    const double de = zestawy[z - 1].Srednica[warstwa - 1], ce = zestawy[z - 1].Otulina[warstwa - 1];
    jednaD = jednaD && (d < 0 || de == d);
    jednaC = jednaC && (otulina < 0 || ce == otulina);
    d = de, otulina = ce;
  }
  if (d >= 0 && jednaD) opis += " (#" + FormatujLiczbe(0, d) + ")";
  if (otulina >= 0 && jednaC) opis += " (c=" + FormatujLiczbe(0, otulina) + ")";
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + h, opis);
}

}  // namespace

double WartoscZbrojeniaElementu(const Wyniki& w, const TZbrojeniePlyty& z, int warstwa) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const int i = warstwa - 1;
  if (m.MomentyZelb) return z.Momenty[i];
  const double wymagane = z.Pola[i], zadane = z.Zadane[i];
  if (m.NiezbedneZbr) return wymagane != -1 ? std::fabs(wymagane) : 0;
  if (m.ZadaneZbr) return zadane > 0 ? zadane : wymagane != -1 ? std::fabs(wymagane) : 0;
  return 0;
}

void RysujZbrojenie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TStanPlaskich& p = w.Plaskie;
  const TMenuZelbetu& m = s.Menu;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  if (s.ZbrojenieWPunktach.empty()) {
    RysujModel(w, c, szerokosc, wysokosc);
    NapisNaSrodku(w, c, szerokosc, wysokosc, Tarcza(w) ? "Nie ma zbrojenia tarczy" : "Nie ma zbrojenia płyty");
    return;
  }
  const int warstwa = WarstwaZbrojenia(w);
  p.NumerSkladowej = static_cast<std::uint8_t>(warstwa);
  std::vector<TZbrojenieObszaru> zestawy;
  // The painter runs on every repaint and shows no message: a damaged .ZBO
  // only leaves the heading without the zone's bar diameter and cover.
  static_cast<void>(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zestawy));
  p.JednostkaMapy = m.MomentyZelb ? "kNm/m" : "mm^2/m";
  if (p.Okno.UkryjLegendeBarw) p.Okno.UkryjLegendeBarw();
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  p.LegendaMapy = !m.ScinanieZelb;
  p.ElementyNaMapie.assign(static_cast<std::size_t>(E) + 1, 0);
  p.WartosciElementowMapy.assign(static_cast<std::size_t>(E) + 1, 0);
  // The elements of the places shown (every designed element when none is
  // chosen).
  auto liczy = [&](int e) {
    const int z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Miejsce;
    return z != 0 && (s.BiezaceMiejsca.empty() ||
                      std::find(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(), z) != s.BiezaceMiejsca.end());
  };
  const int n = std::min(E, static_cast<int>(s.ZbrojenieWPunktach.size()));
  const bool wezly = m.MomentyZelb && m.JakPokazac != 4;
  if (!wezly) {
    p.WartosciMapy.assign(static_cast<std::size_t>(E) + 1, 0);
    for (int e = 1; e <= n; ++e) {
      if (!liczy(e)) continue;
      const double v = WartoscZbrojeniaElementu(w, s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)], warstwa);
      p.WartosciMapy[static_cast<std::size_t>(e)] = v;
      p.ElementyNaMapie[static_cast<std::size_t>(e)] = v != 0;
    }
    w.Rysunek.MnoznikLiczb = 1;
    RysujMapeElementow(w, c, szerokosc, wysokosc);
  } else {
    // The design moments as node values: the mean of the elements that
    // meet at a node.
    const int NP = static_cast<int>(w.WspolrzedneWezlow.size());
    p.WartosciMapy.assign(static_cast<std::size_t>(NP) + 1, 0);
    std::vector<int> ile(static_cast<std::size_t>(NP) + 1, 0);
    for (int e = 1; e <= n; ++e) {
      if (!liczy(e) || !ElementPlaskiWidoczny(e)) continue;
      const double v = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Momenty[warstwa - 1];
      p.WartosciElementowMapy[static_cast<std::size_t>(e)] = v;
      p.ElementyNaMapie[static_cast<std::size_t>(e)] = v != 0;
      if (v == 0) continue;
      for (std::int32_t k : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
        if (k <= 0 || k > NP) continue;
        p.WartosciMapy[static_cast<std::size_t>(k)] += v;
        ++ile[static_cast<std::size_t>(k)];
      }
    }
    for (int k = 1; k <= NP; ++k)
      if (ile[static_cast<std::size_t>(k)] > 1) p.WartosciMapy[static_cast<std::size_t>(k)] /= ile[static_cast<std::size_t>(k)];
    p.LegendaMapy = m.JakPokazac != 2;
    if (m.JakPokazac == 2)
      RysujWarstwice(w, c, szerokosc, wysokosc);
    else
      RysujMapeBarwna(w, c, szerokosc, wysokosc);
  }
  OpisZbrojenia(w, c, szerokosc, warstwa, zestawy);
}

}  // namespace qd6::wyniki
