// The crack layer: the crack pattern of the last crack map (a short stroke
// per crack direction through each cracked element, thick above the limit
// of the display filter), or the crack widths as numbers, with the heading
// of the code, the face and the filter, and the "Brak zarysowania" notes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <string>

#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/rodzaj_obliczen.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Tarcza(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Tarcza; }
bool Powloka(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Powloka; }
// A shell's cracks of the membrane state, as the crack menu shows them.
bool StanTarczowy(const Wyniki& w) { return Powloka(w) && w.ZelbetPlyt.MapaRys.Menu.StanTarczowyRys; }

// The axes (rows x, y, z in global coordinates) of a shell element's
// cracks by the direction system of its set: 0 the plane of its first three
// corners; 1 the plane through the set's pole, the element's centre and the
// corner making the largest angle at the pole with the centre, x towards
// the centre; 2 the element's own axes, the common system set aside.
bool OsieRysPowloki(Wyniki& w, const TZbrojenieObszaru& z, std::int32_t e, std::array<double, 9>& osie) {
  const auto& n = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly;
  const std::int32_t N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  auto wezel = [&](int k) { return n[static_cast<std::size_t>(k)] >= 1 && n[static_cast<std::size_t>(k)] <= N; };
  auto punkt = [&](int k) { return w.WspolrzedneWezlow[static_cast<std::size_t>(n[static_cast<std::size_t>(k)] - 1)]; };
  Osie9 kolumny{};
  if (z.Biegunowe == 2) {
    auto uklad = std::move(w.Plaskie.WspolnyUklad);
    w.Plaskie.WspolnyUklad.clear();
    const bool ok = OsieElementuWUkladzie(w, e, {}, osie);
    w.Plaskie.WspolnyUklad = std::move(uklad);
    return ok;
  }
  if (!wezel(0) || !wezel(1) || !wezel(2)) return false;
  bool ok = false;
  if (z.Biegunowe == 1) {
    const Punkt3 biegun{z.XsBiegun, z.YsBiegun, z.ZsBiegun}, srodek = SrodekElementuPlaskiego(w, e);
    std::array<double, 3> ku{};
    for (int k = 0; k < 3; ++k) ku[static_cast<std::size_t>(k)] = srodek[static_cast<std::size_t>(k)] - biegun[static_cast<std::size_t>(k)];
    int naroze = 0;
    double najwiekszy = -1;
    for (int j = 0; j < 3; ++j) {
      const Punkt3 p = punkt(j);
      double a = 0, b = 0, iloczyn = 0;
      for (int k = 0; k < 3; ++k) {
        const double v = p[static_cast<std::size_t>(k)] - biegun[static_cast<std::size_t>(k)];
        a += v * v, b += ku[static_cast<std::size_t>(k)] * ku[static_cast<std::size_t>(k)];
        iloczyn += v * ku[static_cast<std::size_t>(k)];
      }
      const double kat = a > 0 && b > 0 ? std::acos(std::clamp(iloczyn / std::sqrt(a * b), -1.0, 1.0)) : 0;
      if (kat > najwiekszy) najwiekszy = kat, naroze = j;
    }
    ok = NormalnaTrojkata(biegun, srodek, punkt(naroze), kolumny);
  } else {
    ok = NormalnaTrojkata(punkt(0), punkt(1), punkt(2), kolumny);
  }
  if (!ok) return false;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) osie[static_cast<std::size_t>(3 * i + k)] = kolumny[static_cast<std::size_t>(3 * k + i)];
  return true;
}

// The heading: the code centred at the top, the face with the load state
// and the filter in the corner, the set of the place under it.
void OpisRys(Wyniki& w, ui::Canvas& c, int szerokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMapaRys& r = s.MapaRys;
  const TStanRysunku& R = w.Rysunek;
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  const std::string norma = NormaENZelbetu(w) ? "PN-EN 1992_1_1:2008" : "PN-B-03264:2002";
  c.TextOut(R.LewyMargines + szerokosc / 2 - c.TextWidth(norma) / 2, R.GornyMargines + 3, norma);
  std::string t = Tarcza(w)        ? "Rysy w tarczy"
                  : StanTarczowy(w) ? "Rysy w stanie tarczowym"
                  : Powloka(w)      ? (r.Menu.NaDole ? "Zarysowanie na zielonej stronie (-)" : "Zarysowanie na żółtej stronie (+)")
                  : r.Menu.NaDole   ? "Zarysowanie na dole płyty"
                                    : "Zarysowanie na górze płyty";
  if (!r.OpisStanuObciazenia.empty()) t += " (" + r.OpisStanuObciazenia + ")";
  const TMaksimaRys& f = r.MaksimaRys;
  if (f.Granica > 0) {
    const std::string g = " " + FormatujLiczbe(w.Liczby, w.Liczby.MiejscaDziesietneRysunku, f.Granica) + "mm)";
    if (f.Wieksze && f.Mniejsze)
      t += " (Pogrubione rysy>od" + g;
    else if (f.Wieksze)
      t += " (Tylko szersze od" + g;
    else if (f.Mniejsze)
      t += " (Tylko węższe od" + g;
  }
  c.TextOut(R.LewyMargines + 3, R.GornyMargines + 3, t);
  // The set is named while no own bars are being given.
  const std::string drugi = r.EdycjaWkladek ? std::string(s.AktualneDaneZelb.Ekspert != 0 ? " EKSPERTYZA" : "")
                                            : OpisZestawuRysunku(w);
  if (drugi.empty()) return;
  const int h = c.TextHeight("1");
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold, Kolor(w, KolorTla),
             ui::bsClear);
  c.TextOut(R.LewyMargines + 3, R.GornyMargines + h + 6, drugi);
}

// The note of a face without cracks, with the cracking moments.
void BrakZarysowania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const auto& z = s.MapaRys.WarstwaZarysowana;
  const bool dol = z[0] || z[1], gora = z[2] || z[3];
  const int m = w.Liczby.MiejscaDziesietneRysunku;
  auto M = [&](double v) { return FormatujLiczbe(w.Liczby, m, v); };
  std::string t;
  // A shell names its faces by their colours and its state.
  const bool powloka = Powloka(w);
  const std::string stan = powloka ? " w stanie zgięciowym" : "";
  if (Tarcza(w)) {
    if (s.MaksNaprezenieRysujace > 0) t = " Brak zarysowania (Sgran=" + M(s.MaksNaprezenieRysujace) + " MPa)";
  } else if (StanTarczowy(w)) {
    if (s.MaksNaprezenieRysujace > 0)
      t = " Brak zarysowania w stanie tarczowym (Sgran=" + M(s.MaksNaprezenieRysujace) + " MPa)";
  } else if ((!powloka || s.MapaRys.Menu.StanPlytowyRys) &&
             (s.MinMomentRysujacyDol < 1e20 || s.MinMomentRysujacyGora < 1e20)) {
    if (dol && !gora)
      t = std::string(powloka ? " Brak zarysowania na stronie żółtej (+)" : " Brak zarysowania na górze płyty") + stan +
          " (Mcr=" + M(s.MinMomentRysujacyGora) + " kNm/m)";
    else if (gora && !dol)
      t = std::string(powloka ? " Brak zarysowania na stronie zielone (-)" : " Brak zarysowania na dole płyty") + stan +
          " (Mcr=" + M(s.MinMomentRysujacyDol) + " kNm/m)";
    else if (!dol && !gora)
      t = std::string(powloka ? " Brak zarysowania" : " Brak zarysowania płyty") + stan + " (Mcr d/g=" +
          M(s.MinMomentRysujacyDol) + "/" + M(s.MinMomentRysujacyGora) + " kNm/m)";
  }
  if (t.empty()) return;
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 12, Kolor(w, KolorCzerwony), ui::fsBold, Kolor(w, KolorTla),
             ui::bsClear);
  const TStanRysunku& R = w.Rysunek;
  c.TextOut(R.LewyMargines + szerokosc / 2 - c.TextWidth(t) / 2, R.GornyMargines + wysokosc / 2 - 10, t);
}

}  // namespace

void RysujRysy(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMapaRys& r = s.MapaRys;
  const TStanRysunku& R = w.Rysunek;
  if (r.KierunkiRys.empty() || s.ZbrojenieWPunktach.empty()) return;
  const int L = R.Cel == CelRysunku::Ekran ? 20 : static_cast<int>(Round(R.SkalaStrony * 40 / 15));
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsClear);
  RysujKrawedzieSwobodne(w, c, false);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const double granica = r.MaksimaRys.Granica;
  double najwieksza = 0;
  ui::TPoint punktNajwiekszej{};
  bool narysowano = false;
  const std::size_t E = std::min({r.KierunkiRys.size(), s.ZbrojenieWPunktach.size(), R.SrodkiPlaskichEkranu.size()});
  // A shell's cracks lie in the axes of its elements' design sets.
  std::vector<TZbrojenieObszaru> zestawy;
  if (Powloka(w)) zestawy = CzytajZestawy(w);
  for (std::size_t i = 0; i < E; ++i) {
    if (s.ZbrojenieWPunktach[i].Miejsce == 0 || !ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
    const TRysaElementu& k = r.KierunkiRys[i];
    const double sz = k.Szerokosc;
    UstawPioro(w, c, granica != 0 && sz >= granica ? 3 : 1, Kolor(w, KolorCzerwony), ui::psSolid, 8,
               Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla), ui::bsClear);
    const bool rysuj = granica == 0 || (sz < granica && r.MaksimaRys.Mniejsze) || (sz >= granica && r.MaksimaRys.Wieksze);
    if (!rysuj) continue;
    for (double kat : {k.Kierunek1, k.Kierunek2}) {
      if (kat == 0) continue;
      // The x axis turned about z by the crack angle, in the view.
      TUkladWezla u{};
      u.Rodzaj = RodzajUkladuWezla::Katy;
      u.KatZ = static_cast<float>(-kat * 180 / 3.14159265358979323846);
      std::array<double, 9> M{};
      (void)UkladLokalnyPodpory(w, u, M);  // a frame not built leaves M zero: nothing is turned
      std::array<double, 3> d{M[0], M[1], M[2]};
      if (Powloka(w)) {
        // The turned axis in the plane of the set's direction system.
        const std::size_t z = s.ZbrojenieWPunktach[i].Miejsce;
        std::array<double, 9> osie{};
        if (z < 1 || z > zestawy.size() || !OsieRysPowloki(w, zestawy[z - 1], static_cast<std::int32_t>(i + 1), osie))
          continue;
        for (int k = 0; k < 3; ++k)
          d[static_cast<std::size_t>(k)] = M[0] * osie[static_cast<std::size_t>(k)] + M[1] * osie[static_cast<std::size_t>(3 + k)];
      }
      const double ex = V[0] * d[0] + V[1] * d[1] + V[2] * d[2];
      const double ey = V[3] * d[0] + V[4] * d[1] + V[5] * d[2];
      const ui::TPoint p = R.SrodkiPlaskichEkranu[i];
      for (int znak : {1, -1}) {
        int x = p.X, y = p.Y;
        RysujStrzalkeOsi(w, c, x, y, znak * L, ex, ey, 0, "", false, false, false);
      }
      narysowano = true;
    }
    if (sz > najwieksza) najwieksza = sz, punktNajwiekszej = R.SrodkiPlaskichEkranu[i];
  }
  if (RodzajObliczen(w.NaglowekZadania) != RodzajObliczenZadania::PlytaZarysowana && najwieksza > 0 &&
      w.Plaskie.Menu.MiejscaMaxPok) {
    const int pol = R.PolozeniePlakietek;
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, 2, najwieksza) + " mm");
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punktNajwiekszej, pol & 1, pol & 2, ui::clAqua);
  }
  OpisRys(w, c, szerokosc);
  // No stroke and no cracked layer on the face shown.
  const auto& z = r.WarstwaZarysowana;
  const bool sciana = Tarcza(w) || StanTarczowy(w) ? (z[0] || z[1]) : r.Menu.NaGorze ? (z[2] || z[3]) : (z[0] || z[1]);
  if (!narysowano && !sciana) BrakZarysowania(w, c, szerokosc, wysokosc);
}

void RysujZarysowanie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TMapaRys& r = w.ZelbetPlyt.MapaRys;
  if (r.Menu.RysyModelu) {
    RysujRysy(w, c, szerokosc, wysokosc);
    return;
  }
  // The widths in hundredths of a millimetre.
  TStanPlaskich& p = w.Plaskie;
  p.WartosciMapy.assign(r.WartosciMapyRys.size() + 1, 0.0);
  std::copy(r.WartosciMapyRys.begin(), r.WartosciMapyRys.end(), p.WartosciMapy.begin() + 1);
  const double mnoznik = w.Rysunek.MnoznikLiczb;
  w.Rysunek.MnoznikLiczb = 100;
  RysujLiczbyWartosci(w, c, szerokosc, wysokosc);
  // The direction of the bars the widths belong to, for a plate or a
  // shell's bending, when the set is chosen or the task has one.
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if ((w.TypModelu() == TypModeluZadania::Plyta || (Powloka(w) && r.Menu.StanPlytowyRys)) &&
      (s.NrMiejsca > 0 || CzytajZestawy(w).size() == 1))
    RysujZnakKierunkuZbrojenia(w, c, szerokosc, wysokosc);
  w.Rysunek.MnoznikLiczb = mnoznik;
}

}  // namespace qd6::wyniki
