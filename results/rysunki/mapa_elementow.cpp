// The map of one value per plane element: each element filled whole in
// the class of its value; at most 20 distinct values are each a class of
// their own, more fall into 19 ranges between the smallest and the largest;
// the user's own boundaries of a reinforcement map give its ranges.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/paleta_map.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/wzory_klas.h"

namespace qd6::wyniki {

namespace {

// The text colour on a filled class: white on the dark colours of the scale
// (those between 33500000 and 50300000 but the light ones listed), black on
// the others.
ui::Color TekstNaKlasie(ui::Color kolor) {
  static const std::uint32_t jasne[] = {0x0200A9FF, 0x0200BFBF, 0x0200CC00, 0x0200DDDD, 0x0200FFFF,
                                        0x0251FF51, 0x0280FFFF, 0x02B5FFB5, 0x02BFFFFF, 0x02FEB4FE};
  const std::uint32_t k = static_cast<std::uint32_t>(kolor);
  const bool ciemny = k > 33500000u && k < 50300000u && std::find(std::begin(jasne), std::end(jasne), k) == std::end(jasne);
  return ciemny ? ui::clWhite : ui::clBlack;
}

// The outlines of the zone of one class: the sides of its elements, less
// those two of them share, chained into closed rings of nodes (each from
// the first side left, along the sides that meet at its end).
std::vector<std::vector<std::int32_t>> ObrysyStrefy(const Wyniki& w, const std::vector<int>& elementy) {
  std::vector<std::pair<std::int32_t, std::int32_t>> boki = BokiStrefy(w, elementy);
  std::vector<std::vector<std::int32_t>> obrysy;
  while (!boki.empty()) {
    std::vector<std::int32_t> o{boki.front().first, boki.front().second};
    boki.erase(boki.begin());
    for (;;) {
      const std::int32_t koniec = o.back();
      const auto b = std::find_if(boki.begin(), boki.end(), [koniec](const auto& x) {
        return x.first == koniec || x.second == koniec;
      });
      if (b == boki.end()) break;
      const std::int32_t dalej = b->first == koniec ? b->second : b->first;
      boki.erase(b);
      if (dalej == o.front()) break;
      o.push_back(dalej);
    }
    obrysy.push_back(std::move(o));
  }
  return obrysy;
}

}  // namespace

void RysujMapeElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const auto& V = p.WartosciMapy;
  if (V.empty()) return;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  ZapewnijFlagiMapy(w);
  // Values within t of each other are one class: 1 mm²/m for reinforcement
  // areas, 0.01 for its other numbers, 0.001 elsewhere.
  double t = 0.001;
  if (w.Warstwa.Zbrojenie) t = w.ZelbetPlyt.Menu.PolaZbrojenia ? 1.0 : 0.01;
  auto wartosc = [&](int e) { return e < static_cast<int>(V.size()) ? V[e] : 0.0; };
  auto pokazany = [&](int e) { return ElementPlaskiWidoczny(w, e) && ElementNaMapie(w, e) && wartosc(e) != 0; };

  const RozneWartosciMapy zebrane = ZbierzRozneWartosci(w, [t](double x, double v) { return std::fabs(x - v) <= t; });
  std::vector<double> rozne = zebrane.Wartosci;
  const double maks = zebrane.Maks, min = zebrane.Min;
  std::sort(rozne.begin(), rozne.end());
  p.WartosciDoSortowania.assign(1, 0);
  p.WartosciDoSortowania.insert(p.WartosciDoSortowania.end(), rozne.begin(), rozne.end());
  RysujModel(w, c, szerokosc, wysokosc);
  if (rozne.empty()) return;
  // The user's own boundaries of the reinforcement map ("Własne
  // przedziały") make the classes as they stand.
  const std::vector<double>& wlasne = w.WlasnaLegendaZbrojenia;
  const TMenuZelbetu& mz = w.ZelbetPlyt.Menu;
  const bool wlasnePrzedzialy =
      w.Warstwa.Zbrojenie && mz.WlasnaLegenda && mz.PolaZbrojenia && !mz.MomentyZelb && wlasne.size() >= 2;
  const bool przedzialy = wlasnePrzedzialy || rozne.size() > 20;
  p.GraniceKlas.assign(1, 0);
  if (wlasnePrzedzialy) {
    // At most the 20 boundaries of 19 classes that the scale has colours for.
    p.GraniceKlas.insert(p.GraniceKlas.end(), wlasne.begin(), wlasne.begin() + std::min<std::size_t>(wlasne.size(), 20));
  } else if (przedzialy) {
    for (int i = 1; i <= 20; ++i) p.GraniceKlas.push_back(min + (maks - min) * (i - 1) / 19);
  } else {
    p.GraniceKlas.insert(p.GraniceKlas.end(), rozne.begin(), rozne.end());
  }
  const int L = static_cast<int>(p.GraniceKlas.size()) - 1;
  const int klasy = przedzialy ? L - 1 : L;
  CzytajPaleteKolorow(w, przedzialy);
  // The Y stresses in the plate axis run the scale the other way.
  if (w.ZelbetPlyt.MapaNaprezenWidoczna && w.ZelbetPlyt.SkladowaNaprezenPowloki == 2) OdwrocSkaleBarw(w);
  p.KoloryKlas.assign(static_cast<std::size_t>(klasy) + 1, 0);
  for (int k = 1; k <= klasy; ++k) p.KoloryKlas[k] = p.KoloryMapy[static_cast<std::size_t>(k)];
  auto wKlasie = [&](double v, int k) {
    if (przedzialy) return p.GraniceKlas[k] <= v && v <= p.GraniceKlas[k + 1];
    return std::fabs(v - p.GraniceKlas[k]) <= t;
  };
  // The bars of each class of a reinforcement map: those of its first
  // element.
  p.SrednicePretowKlas.assign(static_cast<std::size_t>(L) + 1, 0);
  if (w.Warstwa.Zbrojenie)
    for (int k = 1; k <= L; ++k)
      for (int e = 1; e <= E; ++e) {
        const bool wKlasieK = przedzialy ? (k <= klasy && wKlasie(wartosc(e), k)) : wKlasie(wartosc(e), k);
        if (!pokazany(e) || !wKlasieK || e >= static_cast<int>(p.SrednicePretowElementow.size())) continue;
        p.SrednicePretowKlas[static_cast<std::size_t>(k)] = p.SrednicePretowElementow[static_cast<std::size_t>(e)];
        break;
      }

  const auto& P = PunktyMapy(w, w.Warstwa.ModelUgiety && !w.Warstwa.Ugiecia);
  auto wielokat = [&](int e) {
    std::array<std::int32_t, 5> n{};
    const int k = WezlyElementu(w, e, n);
    std::vector<ui::TPoint> q;
    for (int i = 0; i < k; ++i) q.push_back(PunktWezlaMapy(P, n[i]));
    return q;
  };
  if (WydrukWzorami(w)) {
    // The zones of the classes merged into outlines, each filled with the
    // pattern of its class (in value mode the patterns run the other way,
    // the largest value taking the first); a value on a range limit
    // belongs to the lower class.
    for (int k = 1; k <= klasy; ++k) {
      std::vector<int> czlonkowie;
      for (int e = 1; e <= E; ++e) {
        if (!pokazany(e)) continue;
        const double v = wartosc(e);
        const bool wK = przedzialy ? ((k == 1 || p.GraniceKlas[k] < v) && v <= p.GraniceKlas[k + 1]) : wKlasie(v, k);
        if (wK) czlonkowie.push_back(e);
      }
      UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, ui::clBlack, 0, Kolor(w, KolorTla), ui::bsSolid);
      c.Pen.Color = ui::clBlack;
      c.Brush.Bitmap = &WzorKlasy(w, przedzialy ? k : klasy + 1 - k);
      for (const std::vector<std::int32_t>& o : ObrysyStrefy(w, czlonkowie)) {
        std::vector<ui::TPoint> q;
        for (std::int32_t n : o) q.push_back(PunktWezlaMapy(P, n));
        if (q.size() >= 3) c.Polygon(q);
      }
      c.Brush.Bitmap = nullptr;
    }
    if (p.LegendaMapy) UstawLegendeBarw(w, c, przedzialy, wysokosc, maks, min);
    return;
  }
  const ui::Color model = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, model, ui::psSolid, 8, model, 0, ui::clSilver, ui::bsSolid);
  for (int e = 1; e <= E; ++e)
    if (pokazany(e) && wartosc(e) < 0) c.Polygon(wielokat(e));
  // "Liczby+Mapy" of the reinforcement: each filled element's value at its
  // centre (a percentage with 2 decimals) in the text colour of its class.
  const bool liczby = w.Warstwa.Zbrojenie && mz.JakPokazac == 5;
  for (int k = 1; k <= klasy; ++k) {
    const ui::Color kolor = p.KoloryKlas[static_cast<std::size_t>(k)];
    UstawPioro(w, c, 1, Kolor(w, KolorSrebrny), ui::psSolid, 8, TekstNaKlasie(kolor), 0, kolor, ui::bsSolid);
    for (int e = 1; e <= E; ++e) {
      if (!pokazany(e) || !wKlasie(wartosc(e), k)) continue;
      c.Polygon(wielokat(e));
      if (!liczby || static_cast<std::size_t>(e) > w.Rysunek.SrodkiPlaskichEkranu.size()) continue;
      const std::string t = FormatujLiczbe(w.Liczby, mz.ProcentZbr ? 2 : 0, wartosc(e) * w.Rysunek.MnoznikLiczb);
      const ui::TPoint sr = w.Rysunek.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)];
      const ui::TSize r = c.TextExtent(t);
      c.Brush.Style = ui::bsClear;
      c.TextOut(sr.X - r.cx / 2, sr.Y - r.cy / 2, t);
      c.Brush.Style = ui::bsSolid;
    }
  }
  RysujPodpory(w, c, szerokosc, wysokosc);
  // The zones of the classes outlined in black where reinforcement results
  // are shown from the task's design sets (no labels on them).
  if (w.Warstwa.Zbrojenie && !w.ZelbetPlyt.ZbrojenieWPunktach.empty() && w.Plik("ZBO", 1).Istnieje()) {
    UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, ui::clBlack, 0, Kolor(w, KolorTla), ui::bsClear);
    for (int k = 1; k <= klasy; ++k) {
      std::vector<int> czlonkowie;
      for (int e = 1; e <= E; ++e)
        if (pokazany(e) && wKlasie(wartosc(e), k)) czlonkowie.push_back(e);
      for (const std::vector<std::int32_t>& o : ObrysyStrefy(w, czlonkowie)) {
        std::vector<ui::TPoint> q;
        for (std::int32_t n : o) q.push_back(PunktWezlaMapy(P, n));
        q.push_back(q.front());
        c.Polyline(q);
      }
    }
  }
  if (p.LegendaMapy) UstawLegendeBarw(w, c, przedzialy, wysokosc, maks, min);
}

}  // namespace qd6::wyniki
