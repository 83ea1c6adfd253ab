// The soil layer's picture: the soil stresses or settlements on the soil
// grid in the presentation chosen in the soil menu with their title, the
// map of the soils assigned to the cells, the plate's outline over both and
// the read-out labels of soil values at picked grid nodes.
#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/rysunki/grunt_rysunek.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki {

void RysujKonturGruntu(Wyniki& w, ui::Canvas& c) {
  const TStanGruntu& G = w.Grunt;
  if (G.Kontur.empty()) return;
  const ui::Color k = G.Naprezenia ? ui::clNavy : Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 3, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
  for (const auto& o : G.Kontur) {
    const ui::TPoint a = PunktNaEkran(w, o[0]), b = PunktNaEkran(w, o[1]);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
}

std::string TytulGruntu(Wyniki& w) {
  const TStanGruntu& G = w.Grunt;
  const std::string g = FormatujWartosc(w.Liczby, 0, 4, 4, w.NaglowekZadania.GlebokoscGruntu) + " m";
  if (G.Naprezenia)
    return TlumaczTekst(w, "Naprężenia") + " [kPa] (" + TlumaczTekst(w, G.Pierwotne ? "całkowite" : "dodatkowe") + ") " +
           TlumaczTekst(w, "w gruncie na głębokości") + ": " + g;
  return TlumaczTekst(w, "Osiadania [mm] na głębokości") + ": " + g;
}

void RysujNaprezeniaGruntu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanGruntu& G = w.Grunt;
  p.JednostkaMapy = G.Naprezenia ? "kPa" : "mm";
  // The isolines' numbers need their legend as much as the map its colours.
  p.LegendaMapy = G.Pokaz == PokazGruntu::Mapy || G.Pokaz == PokazGruntu::Izolinie;
  if (w.Plaskie.WartosciMapy.size() == w.WspolrzedneWezlow.size() + 1) {
    switch (G.Pokaz) {
      case PokazGruntu::Mapy: RysujMapeBarwna(w, c, szerokosc, wysokosc); break;
      case PokazGruntu::Izolinie: RysujWarstwice(w, c, szerokosc, wysokosc); break;
      case PokazGruntu::Widoki: RysujWidokRzednych(w, c, szerokosc, wysokosc, 1); break;
      case PokazGruntu::Liczby: RysujLiczbyWartosci(w, c, szerokosc, wysokosc); break;
      case PokazGruntu::Przebiegi: RysujPrzebiegiNaLiniach(w, c, szerokosc, wysokosc); break;
    }
  } else {
    RysujModel(w, c, szerokosc, wysokosc);
    if (w.Okno.UkryjLegende) w.Okno.UkryjLegende();
  }
  RysujKonturGruntu(w, c);
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  c.TextOut(w.Rysunek.LewyMargines + 3, w.Rysunek.GornyMargines + 3, TytulGruntu(w));
}

void RysujOdczytyGruntu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (!w.Warstwa.NaprezeniaGruntu) return;
  const auto& V = w.Plaskie.WartosciMapy;
  const auto& P = w.Rysunek.PunktyEkranu;
  const std::string jednostka = w.Grunt.Naprezenia ? "kPa" : "mm";
  c.Pen.Mode = ui::pmCopy;
  for (TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytGruntu) continue;
    const auto n = static_cast<std::size_t>(m.Wezel);
    if (n < 1 || n >= V.size() || n > P.size()) continue;
    DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, V[n]) + jednostka);
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, P[n - 1], m, ui::clYellow);
  }
}

void RysujGrunt(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  p.JednostkaMapy = "Grunt";
  const bool wartosci = std::any_of(p.WartosciMapy.begin(), p.WartosciMapy.end(), [](double x) { return x != 0; });
  if (wartosci) {
    p.LegendaMapy = true;
    RysujMapeElementow(w, c, szerokosc, wysokosc);
  } else {
    RysujModel(w, c, szerokosc, wysokosc);
    if (w.Okno.UkryjLegende) w.Okno.UkryjLegende();
  }
  RysujKonturGruntu(w, c);
}

}  // namespace qd6::wyniki
