// The "Widoki" presentation of one value per plane element: each element a
// prism standing on its outline, lifted on the screen by its value, drawn
// from the back to the front, with labels of the distinct values (of the
// largest and the smallest alone beyond 20 of them).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/liczby.h"
#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

struct Etykieta {
  ui::TPoint Punkt{};
  double Wartosc = 0, Srednica = 0;
  bool Umieszczona = false;
};

bool Blisko(double a, double v) { return v != 0 ? std::fabs(a - v) / std::fabs(v) < 0.01 : a == 0; }

// The text of a label of the value v with the bars d by the quantity shown.
std::string TekstEtykiety(const Wyniki& w, double v, double d, const std::string& jednostka, bool najmniejsza,
                          bool dwie) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const bool en = w.NaglowekZadania.KodBetonu == 1;
  if (!w.Warstwa.Zbrojenie) return FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), v) + jednostka;
  if (m.ProcentZbr) return FormatujLiczbe(w.Liczby, 2, v) + jednostka;
  if (dwie) {
    // Beyond 20 values: the largest and the smallest.
    if (m.LiczbyWkladek) return std::to_string(LiczbaPretowZPola(d, v)) + "#" + FormatujLiczbe(w.Liczby, 0, d) + jednostka;
    if (m.RozstawWkladek)
      return "#" + FormatujLiczbe(w.Liczby, 0, d) + "/" + FormatujLiczbe(w.Liczby, 0, d > 0 ? 1000 / (v * 4 / (M_PI * d * d)) : 0) + jednostka;
    return FormatujLiczbe(w.Liczby, najmniejsza ? 2 : 0, v) + jednostka;
  }
  if (m.LiczbyWkladek || m.RozstawWkladek) {
    const std::string nazwa = EtykietaSrednicy(en, NumerSrednicyPreta(en, d));
    return FormatujLiczbe(w.Liczby, 0, v) + "#" + (nazwa.empty() ? FormatujLiczbe(w.Liczby, 0, d) : nazwa) + jednostka;
  }
  return FormatujLiczbe(w.Liczby, 0, v) + jednostka;
}

}  // namespace

void RysujWidokElementow(Wyniki& w, ui::Canvas& c, int szerokosc, const std::string& jednostka, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const auto& V = p.WartosciMapy;
  if (V.empty() || r.PunktyEkranu.empty()) return;
  if (p.Okno.UkryjLegendeBarw) p.Okno.UkryjLegendeBarw();
  if (p.Okno.UkryjLegendeWartosci) p.Okno.UkryjLegendeWartosci();
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const ui::Color tekst = Kolor(w, KolorNiebieski), model = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, model, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
  // 1. The base outline: every edge, or the free edges with "[B] Brzegi".
  if (!r.Pokaz.PokazBrzegi || w.Warstwa.Ugiecia)
    RysujKrawedzieElementow(w, c, szerokosc, wysokosc, r.PunktyEkranu);
  else
    RysujKrawedzieSwobodne(w, c, false);

  auto wartosc = [&](int e) { return e < static_cast<int>(V.size()) ? V[static_cast<std::size_t>(e)] : 0.0; };
  auto pokazany = [&](int e) { return ElementPlaskiWidoczny(w, e) && ElementNaMapie(w, e); };
  // 2. The extremes and the distinct values with their bars.
  std::vector<TZbrojenieObszaru> zestawy;
  const bool zbrojenie = !s.ZbrojenieWPunktach.empty();
  if (zbrojenie) static_cast<void>(w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zestawy));  // a damaged file gives its whole records
  const std::size_t j = static_cast<std::size_t>(std::clamp<int>(p.NumerSkladowej, 1, 4) - 1);
  auto srednica = [&](int e) {
    if (!zbrojenie || e > static_cast<int>(s.ZbrojenieWPunktach.size())) return 0.0;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
    if (!m.NiezbedneZbr && z.Zadane[j] != 0) return static_cast<double>(z.Srednice[j]);
    return z.Miejsce >= 1 && z.Miejsce <= zestawy.size() ? zestawy[z.Miejsce - 1].Srednica[j] : 0.0;
  };
  const bool dodawane = w.Warstwa.Zbrojenie && !m.MomentyZelb && (m.DodaneZbr || m.DoSiatki);
  double maks = -1e20, min = 1e20;
  std::vector<Etykieta> etykiety;
  bool plaskieUjemne = false;
  // The equivalent subgrade coefficients ("Ekwiwalentne") scale the view
  // and name their distinct values over every element of the map, shown or
  // hidden, zero ones too.
  if (p.Menu.Ekwiwalentne && w.Warstwa.Podloze) {
    for (int e = 1; e <= E; ++e) {
      if (!ElementNaMapie(w, e)) continue;
      const double v = wartosc(e);
      maks = std::max(maks, v);
      min = std::min(min, v);
      if (std::none_of(etykiety.begin(), etykiety.end(), [&](const Etykieta& x) { return Blisko(x.Wartosc, v); }))
        etykiety.push_back({{}, v, 0, false});
    }
  }
  for (int e = 1; e <= E; ++e) {
    const double v = wartosc(e);
    if (!pokazany(e) || v == 0) continue;
    // Negative added steel stays flat at the base.
    if (dodawane && v < 0) {
      plaskieUjemne = true;
      continue;
    }
    const double d = srednica(e);
    maks = std::max(maks, v);
    min = std::min(min, v);
    const auto bliska = std::find_if(etykiety.begin(), etykiety.end(), [&](const Etykieta& x) { return Blisko(x.Wartosc, v); });
    const bool taka = std::any_of(etykiety.begin(), etykiety.end(),
                                  [&](const Etykieta& x) { return x.Wartosc == v && x.Srednica == d; });
    if (bliska == etykiety.end() || !taka) etykiety.push_back({{}, v, d, false});
  }
  const bool dwie = etykiety.size() > 20;
  const double S = std::max(std::fabs(maks), std::fabs(min));

  // 3. The elements from the back (top of the screen) to the front.
  std::vector<int> kolejnosc;
  for (int e = 1; e <= E; ++e)
    if (pokazany(e) && static_cast<std::size_t>(e) <= r.SrodkiPlaskichEkranu.size()) kolejnosc.push_back(e);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](int a, int b) {
    return r.SrodkiPlaskichEkranu[static_cast<std::size_t>(a - 1)].Y < r.SrodkiPlaskichEkranu[static_cast<std::size_t>(b - 1)].Y;
  });
  ui::TPoint punktMaks{}, punktMin{};
  for (int e : kolejnosc) {
    const double v = wartosc(e);
    if (v == 0 || !(S > 0)) continue;
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    if (k < 3) continue;
    const int uniesienie = plaskieUjemne && v < 0 ? 0 : Zaokraglij(std::fabs(v) * r.SkalaWidokow * 20 / S);
    std::vector<ui::TPoint> dol, gora;
    for (int i = 0; i < k; ++i) {
      const ui::TPoint q = PunktWezlaMapy(r.PunktyEkranu, n[static_cast<std::size_t>(i)]);
      dol.push_back(q);
      gora.push_back({q.X, q.Y - uniesienie});
    }
    // The side walls from the back edge to the front one.
    std::vector<int> krawedzie(static_cast<std::size_t>(k));
    std::iota(krawedzie.begin(), krawedzie.end(), 0);
    std::stable_sort(krawedzie.begin(), krawedzie.end(), [&](int a, int b) {
      return dol[static_cast<std::size_t>(a)].Y + dol[static_cast<std::size_t>((a + 1) % k)].Y <
             dol[static_cast<std::size_t>(b)].Y + dol[static_cast<std::size_t>((b + 1) % k)].Y;
    });
    UstawPioro(w, c, 1, v >= 0 ? Kolor(w, KolorCzerwony) : tekst, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla),
               ui::bsSolid);
    for (int a : krawedzie) {
      const std::size_t i = static_cast<std::size_t>(a), i1 = static_cast<std::size_t>((a + 1) % k);
      c.Polygon({dol[i], dol[i1], gora[i1], gora[i]});
    }
    c.Pen.Width = 2;
    c.Polygon(gora);
    c.Pen.Width = 1;
    ui::TPoint srodek{};
    for (const ui::TPoint& q : gora) srodek.X += q.X, srodek.Y += q.Y;
    srodek = {srodek.X / k, srodek.Y / k};
    if (dwie) {
      if (v == maks) punktMaks = gora[0];
      if (v == min) punktMin = gora[0];
      continue;
    }
    const double d = srednica(e);
    for (Etykieta& x : etykiety)
      if (!x.Umieszczona && x.Wartosc == v && x.Srednica == d) x.Punkt = srodek, x.Umieszczona = true;
  }
  c.Brush.Style = ui::bsClear;

  // 4. The labels, unless "Bez wartości".
  const bool bezWartosci = w.Warstwa.Zbrojenie && m.BezWartosci;
  if (!bezWartosci && S > 0) {
    TMiejsceOdczytu miejsce{};
    auto etykieta = [&](ui::TPoint q, const std::string& t) {
      DodajLinieEtykiety(w, t);
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, q, miejsce, ui::clAqua);
    };
    if (dwie) {
      double dMaks = 0, dMin = 0;
      for (const Etykieta& x : etykiety) {
        if (x.Wartosc == maks) dMaks = x.Srednica;
        if (x.Wartosc == min) dMin = x.Srednica;
      }
      etykieta(punktMaks, TekstEtykiety(w, maks, dMaks, jednostka, false, true));
      etykieta(punktMin, TekstEtykiety(w, min, dMin, jednostka, true, true));
    } else {
      for (const Etykieta& x : etykiety)
        if (x.Umieszczona) etykieta(x.Punkt, TekstEtykiety(w, x.Wartosc, x.Srednica, jednostka, false, false));
    }
  }
  w.Rysunek.LinieEtykiety.clear();
}

}  // namespace qd6::wyniki
