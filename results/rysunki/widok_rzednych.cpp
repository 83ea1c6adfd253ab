// Two presentations of a surface result besides the colour map and the
// isolines: the node values as ordinates standing up from the mesh
// ("Widoki"), and one number per element at its centre ("Liczby").
#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/liczby.h"
#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/odpory_podloza.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

bool ElementPokazany(const Wyniki& w, int e) {
  const auto& f = w.Plaskie.ElementyNaMapie;
  return ElementPlaskiWidoczny(w, e) && e < static_cast<int>(f.size()) && f[e] != 0;
}

// A text centred on an element's centre.
void NapisNaSrodkuElementu(ui::Canvas& c, ui::TPoint srodek, const std::string& t) {
  const ui::TSize rozmiar = c.TextExtent(t);
  c.TextOut(srodek.X - rozmiar.cx / 2, srodek.Y - rozmiar.cy / 2, t);
}

}  // namespace

void RysujWidokRzednych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int znak) {
  TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  if (p.WartosciMapy.empty() || p.ElementyNaMapie.empty() || r.PunktyEkranu.empty()) return;
  // No colour classes and no isoline levels go with ordinates.
  if (p.Okno.UkryjLegendeBarw) p.Okno.UkryjLegendeBarw();
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  const auto& V = p.WartosciMapy;
  const auto& P = r.PunktyEkranu;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const ui::Color model = Kolor(w, KolorGranatowy), tekst = Kolor(w, KolorNiebieski);
  // The soil grid is outlined last, over its ordinates.
  const bool grunt = w.Warstwa.NaprezeniaGruntu;
  UstawPioro(w, c, 1, model, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
  if (!grunt) RysujKrawedzieSwobodne(w, c, false);

  // The extremes over the shown elements and the largest node magnitude.
  double maksE = -1e20, minE = 1e20, maksN = -1e20, minN = 1e20, M = 0;
  std::int32_t wezelMaks = 0, wezelMin = 0;
  std::vector<int> elementy;
  for (int e = 1; e <= E; ++e) {
    if (!ElementPokazany(w, e)) continue;
    elementy.push_back(e);
    if (e < static_cast<int>(p.WartosciElementowMapy.size())) {
      maksE = std::max(maksE, p.WartosciElementowMapy[e]);
      minE = std::min(minE, p.WartosciElementowMapy[e]);
    }
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    for (int i = 0; i < k; ++i) {
      if (n[i] < 1 || n[i] >= static_cast<std::int32_t>(V.size())) continue;
      const double v = V[n[i]];
      M = std::max(M, std::fabs(v));
      if (v > maksN) maksN = v, wezelMaks = n[i];
      if (v < minN) minN = v, wezelMin = n[i];
    }
  }
  if (!(M >= w.ProgZera()) || M == 0) {
    RysujModel(w, c, szerokosc, wysokosc);
    if (grunt) RysujKonturGruntu(w, c);
    NapisNaSrodku(w, c, szerokosc, wysokosc, " Wartości zerowe ");
    return;
  }
  // From the top of the screen to the bottom, so that the front covers the back.
  auto y = [&](int e) {
    return e - 1 < static_cast<int>(r.SrodkiPlaskichEkranu.size()) ? r.SrodkiPlaskichEkranu[e - 1].Y : 0;
  };
  std::stable_sort(elementy.begin(), elementy.end(), [&](int a, int b) { return y(a) < y(b); });

  auto rzedna = [&](std::int32_t n) {
    const double o = znak * r.SkalaWidokow * (n >= 1 && n < static_cast<std::int32_t>(V.size()) ? V[n] : 0.0);
    return std::fabs(o) < 1e-6 ? 0.0 : o;
  };
  auto uniesiony = [&](std::int32_t n) {
    const ui::TPoint q = PunktWezlaMapy(P, n);
    return ui::TPoint{q.X, q.Y - Zaokraglij(rzedna(n) * 40 / M)};
  };
  auto zero = [&](std::int32_t A, std::int32_t B, double a, double b) {
    const ui::TPoint pa = PunktWezlaMapy(P, A), pb = PunktWezlaMapy(P, B);
    return ui::TPoint{Zaokraglij((a * pb.X - b * pa.X) / (a - b)), Zaokraglij((a * pb.Y - b * pa.Y) / (a - b))};
  };
  const bool odpory = w.Warstwa.Podloze;
  const ui::Color Cp = odpory ? tekst : Kolor(w, KolorCzerwony), Cn = odpory ? Kolor(w, KolorCzerwony) : tekst;

  // The parts below the mesh (ordinates of one sign) first, then the mesh,
  // then the parts above it with their zero lines thick.
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    if (przebieg == 1 && !grunt) {
      UstawPioro(w, c, 1, Kolor(w, KolorSrebrny), ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
      RysujKrawedzieElementow(w, c, szerokosc, wysokosc, r.PunktyEkranu);
    }
    for (int e : elementy) {
      std::array<std::int32_t, 5> n{};
      const int k = WezlyElementu(w, e, n);
      std::vector<ui::TPoint> wielokat;
      std::vector<bool> naZerze;
      for (int i = 0; i < k; ++i) {
        const std::int32_t A = n[i], B = n[(i + 1) % k];
        const double a = rzedna(A), b = rzedna(B);
        auto punkt = [&](ui::TPoint q, bool zerowy) {
          wielokat.push_back(q);
          naZerze.push_back(zerowy);
        };
        const bool dodatnie = a > 0 && b > 0, ujemne = a < 0 && b < 0;
        if (przebieg == 0) {
          // The part of negative ordinates.
          if (a <= 0 && b <= 0) {
            punkt(uniesiony(A), a == 0);
          } else if (!dodatnie) {
            if (a <= 0) punkt(uniesiony(A), a == 0);
            if (a != 0) punkt(zero(A, B, a, b), true);
          }
        } else if (dodatnie) {
          punkt(uniesiony(A), false);
        } else if (!ujemne) {
          // The signs differ or one of them is 0.
          if (a >= 0) punkt(uniesiony(A), a == 0);
          if (a != 0) punkt(zero(A, B, a, b), true);
        }
      }
      if (wielokat.size() < 3) continue;
      UstawPioro(w, c, 1, przebieg == 0 ? Cp : Cn, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
      c.Polygon(wielokat);
      if (przebieg == 0) continue;
      c.Pen.Width = 3;
      c.Pen.Color = Kolor(w, KolorFuksja);
      for (std::size_t i = 0; i < wielokat.size(); ++i) {
        const std::size_t j = (i + 1) % wielokat.size();
        if (!naZerze[i] || !naZerze[j]) continue;
        c.MoveTo(wielokat[i].X, wielokat[i].Y);
        c.LineTo(wielokat[j].X, wielokat[j].Y);
      }
    }
  }
  UstawPioro(w, c, 1, model, ui::psSolid, 8, model, 0, Kolor(w, KolorTla), ui::bsClear);
  if (grunt) RysujKrawedzieSwobodne(w, c, false);
  UstawCzcionkeWydruku(w, c);
  RysujTytulWarstwy(w, c);
  if (!p.Menu.MiejscaMaxPok) return;
  auto slupek = [&](std::int32_t n, ui::Color k) {
    UstawPioro(w, c, 3, k, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
    const ui::TPoint a = PunktWezlaMapy(P, n), b = uniesiony(n);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  };
  const ui::Color kMin = znak < 1 ? Kolor(w, KolorCzerwony) : tekst, kMaks = znak < 1 ? tekst : Kolor(w, KolorCzerwony);
  slupek(wezelMin, kMin);
  if (std::fabs(maksN - minN) <= 0.001) return;
  slupek(wezelMaks, kMaks);
  const int pol = r.PolozeniePlakietek;
  DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), maksE) + p.JednostkaMapy);
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, uniesiony(wezelMaks), pol & 1, pol & 2, ui::clAqua);
  DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), minE) + p.JednostkaMapy);
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, uniesiony(wezelMin), !(pol & 1), !(pol & 2), ui::clAqua);
}

void RysujLiczbyWartosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  if (p.WartosciMapy.empty() || r.PunktyEkranu.empty()) return;
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  if (p.Okno.UkryjLegendeBarw) p.Okno.UkryjLegendeBarw();
  const ui::Color model = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, model, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsClear);
  if (r.Cel != CelRysunku::Ekran) UstawCzcionkeWydruku(w, c);
  // The subgrade pressure of a layered subsoil is held per node: each node
  // gets its value, with the free edges and nothing else.
  const std::size_t NP = w.WspolrzedneWezlow.size();
  auto liczbyWezlow = [&](const char* obok) {
    c.Font.Color = Kolor(w, KolorNiebieski);
    c.Brush.Style = ui::bsClear;
    for (std::size_t n = 1; n <= NP && n < p.WartosciMapy.size() && n <= r.PunktyEkranu.size(); ++n)
      NapisNaSrodkuElementu(c, r.PunktyEkranu[n - 1],
                            obok + FormatujLiczbe(w.Liczby, 0, p.WartosciMapy[n] * r.MnoznikLiczb) + obok);
  };
  if (WartosciPodlozaWWezlach(w) && p.WartosciMapy.size() == NP + 1) {
    RysujKrawedzieSwobodne(w, c, false);
    liczbyWezlow("");
    return;
  }
  if (r.Pokaz.PokazBrzegi)
    RysujKrawedzieSwobodne(w, c, false);
  else
    RysujKrawedzieElementow(w, c, szerokosc, wysokosc, r.PunktyEkranu);
  // The soil values stand at every node of the soil grid, in its outline.
  if (w.Warstwa.NaprezeniaGruntu) {
    RysujKonturGruntu(w, c);
    liczbyWezlow(" ");
    return;
  }
  if (w.Warstwa.Rysy) ZapewnijFlagiMapy(w), std::fill(p.ElementyNaMapie.begin(), p.ElementyNaMapie.end(), 1);

  const bool bialy = w.KoloryRysunku[KolorTla] == static_cast<std::uint32_t>(ui::clWhite);
  const ui::Color tekst = bialy ? ui::clNavy : ui::clWhite;
  c.Font.Color = tekst;
  c.Brush.Style = ui::bsClear;
  // Reinforcement with bars of more than one diameter: each element's number
  // in the colour of its diameter (the diameters in the order met), and the
  // diameters listed in the corner.
  std::vector<double> srednice;
  const std::vector<double>& SE = p.SrednicePretowElementow;
  if (w.Warstwa.Zbrojenie)
    for (int e = 1; e < static_cast<int>(std::min(SE.size(), p.WartosciMapy.size())); ++e)
      if (ElementPokazany(w, e) && SE[static_cast<std::size_t>(e)] > 0 &&
          std::find(srednice.begin(), srednice.end(), SE[static_cast<std::size_t>(e)]) == srednice.end())
        srednice.push_back(SE[static_cast<std::size_t>(e)]);
  if (srednice.size() < 2) srednice.clear();
  auto kolorSrednicy = [&](std::size_t k) {
    static const ui::Color naBialym[3] = {ui::clRed, ui::clGreen, ui::clFuchsia};
    static const ui::Color naCiemnym[3] = {ui::clLime, ui::clYellow, ui::clAqua};
    return k >= 1 && k <= 3 ? (bialy ? naBialym : naCiemnym)[k - 1] : tekst;
  };
  if (w.Warstwa.Sztywnosc) {
    // The stiffness factors above 0 with 2 decimals in the crosshair's
    // colour, the largest once more in bold.
    c.Font.Color = w.WarstwyPretow.Wybor.KolorNici;
    double najwiekszy = 0;
    int eNajwiekszy = 0;
    const int E = static_cast<int>(w.ElementyPlaskie.size());
    for (int e = 1; e <= E && e < static_cast<int>(p.WartosciMapy.size()); ++e) {
      if (!ElementPlaskiWidoczny(w, e) || e - 1 >= static_cast<int>(r.SrodkiPlaskichEkranu.size())) continue;
      const double v = p.WartosciMapy[static_cast<std::size_t>(e)];
      if (!(v > 0)) continue;
      NapisNaSrodkuElementu(c, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)],
                            FormatujLiczbe(w.Liczby, 2, v * r.MnoznikLiczb));
      if (v > najwiekszy) najwiekszy = v, eNajwiekszy = e;
    }
    if (eNajwiekszy > 0) {
      c.Font.Style = ui::fsBold;
      NapisNaSrodkuElementu(c, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(eNajwiekszy - 1)],
                            FormatujLiczbe(w.Liczby, 2, najwiekszy * r.MnoznikLiczb));
      c.Font.Style = 0;
    }
  }
  const bool zakres = p.PrzedzialAktywny;
  const double gora = p.PrzedzialWartosci[0], dol = p.PrzedzialWartosci[1];
  // The extremes over the shown elements for their labels.
  double maks = -1e20, min = 1e20;
  int eMaks = 0, eMin = 0;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  for (int e = 1; e <= E && e < static_cast<int>(p.WartosciMapy.size()); ++e) {
    if (!ElementPokazany(w, e) || e - 1 >= static_cast<int>(r.SrodkiPlaskichEkranu.size())) continue;
    const double v = p.WartosciMapy[e];
    if (v > maks) maks = v, eMaks = e;
    if (v < min) min = v, eMin = e;
  }
  for (int e = 1; e <= E && !w.Warstwa.Sztywnosc && e < static_cast<int>(p.WartosciMapy.size()); ++e) {
    if (!ElementPokazany(w, e) || e - 1 >= static_cast<int>(r.SrodkiPlaskichEkranu.size())) continue;
    const double v = p.WartosciMapy[e];
    if (w.Warstwa.Rysy && v == 0) continue;
    if (zakres && !w.Warstwa.Zbrojenie && !(dol * 0.999 <= v && v <= gora * 1.001)) continue;
    const std::string t = w.Menu.GlebokoscCalki ? FormatujLiczbe(w.Liczby, 1, v)
                          : w.Warstwa.StalPowlok ? FormatujLiczbe(w.Liczby, 2, v)
                                                 : FormatujLiczbe(w.Liczby, 0, v * r.MnoznikLiczb);
    if (!srednice.empty()) {
      const auto k = std::find(srednice.begin(), srednice.end(),
                               static_cast<std::size_t>(e) < SE.size() ? SE[static_cast<std::size_t>(e)] : 0.0);
      c.Font.Color = k == srednice.end() ? tekst : kolorSrednicy(static_cast<std::size_t>(k - srednice.begin()));
    }
    NapisNaSrodkuElementu(c, r.SrodkiPlaskichEkranu[e - 1], t);
  }
  if (!srednice.empty()) {
    const bool en = w.NaglowekZadania.KodBetonu == 1;
    const int h = c.TextHeight("1");
    const int x = r.LewyMargines + 3;
    for (std::size_t k = 0; k < srednice.size(); ++k) {
      const std::string nazwa = EtykietaSrednicy(en, NumerSrednicyPreta(en, srednice[k]));
      c.Font.Color = k == 0 ? ui::clNavy : kolorSrednicy(k);
      c.TextOut(x, wysokosc + r.GornyMargines - static_cast<int>(k) * h - 20,
                "#" + (nazwa.empty() ? FormatujLiczbe(w.Liczby, 0, srednice[k]) : nazwa));
    }
    c.Font.Color = ui::clNavy;
    c.TextOut(x, wysokosc + r.GornyMargines - static_cast<int>(srednice.size()) * h - 20, "Średnice");
    c.Font.Color = tekst;
  }
  // The highlighted elements outlined.
  UstawPioro(w, c, 3, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsClear);
  for (int e = 1; e <= E && e < static_cast<int>(p.Wyroznione.size()); ++e) {
    if (!p.Wyroznione[e]) continue;
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    std::vector<ui::TPoint> obrys;
    for (int i = 0; i <= k; ++i) obrys.push_back(PunktWezlaMapy(r.PunktyEkranu, n[i % k]));
    if (k >= 2) c.Polyline(obrys);
  }
  if (p.Menu.MiejscaMaxPok && !w.Warstwa.Rysy && eMaks > 0) {
    const int pol = r.PolozeniePlakietek;
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), maks) + p.JednostkaMapy);
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, r.SrodkiPlaskichEkranu[eMaks - 1], pol & 1, pol & 2, ui::clAqua);
    if (std::fabs(maks - min) > 0.01) {
      DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), min) + p.JednostkaMapy);
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, r.SrodkiPlaskichEkranu[eMin - 1], !(pol & 1), !(pol & 2),
                         ui::clAqua);
    }
  }
  UstawPioro(w, c, 1, model, ui::psSolid, 8, model, 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  RysujTytulWarstwy(w, c);
  if (w.Warstwa.Rysy) OpisSzerokosciRys(w, c);
}

// The heading of the crack widths: the layer shown (the wall's widths have
// one layer), and under it the current set of the design data.
void OpisSzerokosciRys(Wyniki& w, ui::Canvas& c) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuRys& m = s.MapaRys.Menu;
  const TStanRysunku& r = w.Rysunek;
  const int uklad = s.AktualneDaneZelb.Biegunowe;
  const std::string d1 = uklad == 0 ? "X" : uklad == 1 ? "R" : "x`";
  const std::string d2 = uklad == 0 ? "Y" : uklad == 1 ? "O" : "y`";
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  const std::string dol = powloka ? "rozwarcia rys na stronie zielonej (-)" : "rozwarcia rys na dole płyty";
  const std::string gora = powloka ? "rozwarcia rys na stronie żółtej (+)" : "rozwarcia rys na górze płyty";
  std::string t;
  if (w.TypModelu() == TypModeluZadania::Tarcza || m.StanTarczowyRys)
    t = "Szerokości rozwarcia rys";
  else if (m.GorneYRys)
    t = "Szerokości " + d2 + " " + gora;
  else if (m.GorneXRys)
    t = "Szerokości " + d1 + " " + gora;
  else if (m.DolneYRys)
    t = "Szerokości " + d2 + " " + dol;
  else
    t = "Szerokości " + d1 + " " + dol;
  t += " [mm/100]";
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3, t);
  const std::string zestaw = OpisZestawuRysunku(w);
  if (zestaw.empty()) return;
  const int h = c.TextHeight("1");
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold, Kolor(w, KolorTla),
             ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + 2 * h, zestaw);
}

}  // namespace qd6::wyniki
