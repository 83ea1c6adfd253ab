// The stiffness change by cracking of the strip method: the factors as a
// colour map, isolines or numbers, the heading of the layer considered and
// the deflections of the method at the node of the maximum.
#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void RysujZmianeSztywnosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TPasmo& p = s.Pasmo;
  const TMapaRys& r = s.MapaRys;
  if (!r.TrybPasma || p.WspolczynnikiElementow.empty()) return;
  TStanPlaskich& pl = w.Plaskie;
  pl.JednostkaMapy = "x";
  pl.LegendaMapy = true;
  // The painters read their values 1-based.
  pl.WartosciMapy.assign(r.WartosciMapyRys.size() + 1, 0.0);
  std::copy(r.WartosciMapyRys.begin(), r.WartosciMapyRys.end(), pl.WartosciMapy.begin() + 1);
  // The map covers the elements of the design places, whatever layer set
  // the flags last.
  const std::size_t E = w.ElementyPlaskie.size();
  pl.ElementyNaMapie.assign(E + 1, 0);
  pl.ElementyWPrzedziale.assign(E + 1, 1);
  for (std::size_t e = 1; e <= E && e <= s.ZbrojenieWPunktach.size(); ++e)
    pl.ElementyNaMapie[e] = s.ZbrojenieWPunktach[e - 1].Miejsce != 0;
  if (p.Liczby)
    RysujLiczbyWartosci(w, c, szerokosc, wysokosc);
  else if (p.Izolinie)
    RysujWarstwice(w, c, szerokosc, wysokosc);
  else
    RysujMapeBarwna(w, c, szerokosc, wysokosc);

  const TStanRysunku& R = w.Rysunek;
  static const char* kWarstwy[5] = {" (max)", " (dX)", " (dY)", " (gX)", " (gY)"};
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  c.TextOut(R.LewyMargines + 3, R.GornyMargines + 3,
            std::string("Zmiana sztywności wywołana zarysowaniem") + kWarstwy[p.Warstwa >= 1 && p.Warstwa <= 4 ? p.Warstwa : 0]);

  // The deflections in millimetres with one decimal.
  auto mm = [&w](double m) { return FormatujLiczbe(w.Liczby, 1, m * 1000) + " mm"; };
  const bool calkowite = p.WariantCalkowity != p.WariantDlugi;
  const std::int32_t wezel = p.WezelMaxUgieciaDlugo > 0 ? p.WezelMaxUgieciaDlugo : 1;
  if (wezel > static_cast<std::int32_t>(R.PunktyEkranu.size())) return;
  const ui::TPoint punkt = R.PunktyEkranu[static_cast<std::size_t>(wezel - 1)];
  DodajLinieEtykiety(w, "ad=" + mm(p.UgiecieSprezysteDlugo));
  if (p.ElementWplywu > 0) DodajLinieEtykiety(w, "ad-R=" + mm(p.UgiecieRzeczywisteDlugo));
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punkt, false, true, ui::clAqua);
  if (calkowite) {
    DodajLinieEtykiety(w, "ac=" + mm(p.UgiecieSprezysteCalk));
    if (p.ElementWplywu > 0) DodajLinieEtykiety(w, "ac-R=" + mm(p.UgiecieRzeczywisteCalk));
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punkt, true, false, ui::clAqua);
  }
  if (p.ElementWplywu > 0 && p.ElementWplywu <= static_cast<std::int32_t>(R.SrodkiPlaskichEkranu.size()) &&
      p.UgiecieSprezysteDlugo != 0) {
    DodajLinieEtykiety(w, "zs=" + FormatujLiczbe(w.Liczby, 1, p.UgiecieRzeczywisteDlugo / p.UgiecieSprezysteDlugo) + "x");
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, R.SrodkiPlaskichEkranu[static_cast<std::size_t>(p.ElementWplywu - 1)],
                       false, false, ui::clAqua);
  }
}

}  // namespace qd6::wyniki
