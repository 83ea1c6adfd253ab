// The zones of a value given per plane element: the elements grouped into
// classes of their values and the border of each class's zone drawn (the
// sides its elements do not share), labelled along the border with the
// class's value. The "Izolinie" of the reinforcement quantities, and the
// zone outlines over the element-wise map.
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// Two values of one class: relative difference below one in a thousand.
bool TaSamaKlasa(double klasa, double v) { return v != 0 && std::fabs(klasa - v) / std::fabs(v) < 0.001; }

}  // namespace

void RysujStrefyWartosci(Wyniki& w, ui::Canvas& c, int szerokosc, bool& przedzialy, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (w.ZelbetPlyt.ZbrojenieWPunktach.empty() || !w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje()) return;
  const auto& V = p.WartosciMapy;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  ZapewnijFlagiMapy(w);
  auto wartosc = [&](int e) { return e < static_cast<int>(V.size()) ? V[static_cast<std::size_t>(e)] : 0.0; };
  auto pokazany = [&](int e) { return ElementPlaskiWidoczny(w, e) && ElementNaMapie(w, e) && wartosc(e) != 0; };
  const bool izolinie = m.JakPokazac == 2;
  // The classes, unless the caller's map has made them: the distinct
  // values, or 19 ranges between the extremes when there are more than 20.
  std::vector<int> pierwsze(1, 0);
  if (p.GraniceKlas.size() <= 1) {
    const RozneWartosciMapy zebrane = ZbierzRozneWartosci(w, TaSamaKlasa);
    const double maks = zebrane.Maks, min = zebrane.Min;
    p.GraniceKlas.assign(1, 0);
    p.GraniceKlas.insert(p.GraniceKlas.end(), zebrane.Wartosci.begin(), zebrane.Wartosci.end());
    pierwsze.insert(pierwsze.end(), zebrane.Elementy.begin(), zebrane.Elementy.end());
    if (p.GraniceKlas.size() == 1) {
      RysujModel(w, c, szerokosc, wysokosc);
      return;
    }
    przedzialy = p.GraniceKlas.size() - 1 > 20;
    if (przedzialy) {
      p.GraniceKlas.assign(1, 0);
      for (int j = 1; j <= 20; ++j) p.GraniceKlas.push_back(min + (maks - min) * (j - 1) / 19);
      // Both ends widened by a ten-thousandth of their size, so that the
      // extremes fall inside.
      p.GraniceKlas[1] -= std::fabs(p.GraniceKlas[1]) / 10000;
      p.GraniceKlas[20] += std::fabs(p.GraniceKlas[20]) / 10000;
    } else {
      std::vector<std::pair<double, int>> klasy;
      for (std::size_t k = 1; k < p.GraniceKlas.size(); ++k) klasy.emplace_back(p.GraniceKlas[k], pierwsze[k]);
      std::sort(klasy.begin(), klasy.end());
      for (std::size_t k = 1; k < p.GraniceKlas.size(); ++k)
        p.GraniceKlas[k] = klasy[k - 1].first, pierwsze[k] = klasy[k - 1].second;
    }
  }
  const int L = static_cast<int>(p.GraniceKlas.size()) - 1;
  const int klasy = przedzialy ? L - 1 : L;
  auto wKlasie = [&](double v, int k) {
    if (przedzialy) return p.GraniceKlas[static_cast<std::size_t>(k)] <= v && v <= p.GraniceKlas[static_cast<std::size_t>(k) + 1];
    return TaSamaKlasa(p.GraniceKlas[static_cast<std::size_t>(k)], v);
  };
  const bool en = w.NaglowekZadania.KodBetonu == 1;
  const auto& P = PunktyMapy(w, w.Warstwa.ModelUgiety && !w.Warstwa.Ugiecia);
  const int odstep = p.Menu.OdstepOpisowIzolinii;
  for (int k = 1; k <= klasy; ++k) {
    // The border: each member's sides, a side met twice lying between two
    // members.
    std::vector<int> czlonkowie;
    for (int e = 1; e <= E; ++e)
      if (pokazany(e) && wKlasie(wartosc(e), k)) czlonkowie.push_back(e);
    const std::vector<std::pair<std::int32_t, std::int32_t>> boki = BokiStrefy(w, czlonkowie);
    if (boki.empty()) continue;
    if (izolinie)
      UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psDot, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                 ui::bsClear);
    else
      UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, ui::clBlack, 0, Kolor(w, KolorTla), ui::bsClear);
    // The label: the value of the class's first member, with its bars
    // for a class of one value.
    std::string opis;
    if (odstep > 0) {
      const int e = !przedzialy && static_cast<std::size_t>(k) < pierwsze.size() ? pierwsze[static_cast<std::size_t>(k)]
                                                                                   : czlonkowie.front();
      opis = FormatujLiczbe(w.Liczby, m.ProcentZbr ? 2 : 0, wartosc(e));
      const auto& d = p.SrednicePretowElementow;
      if (!przedzialy && static_cast<std::size_t>(e) < d.size()) {
        const std::string nazwa = EtykietaSrednicy(en, NumerSrednicyPreta(en, d[static_cast<std::size_t>(e)]));
        opis += "#" + (nazwa.empty() ? FormatujLiczbe(w.Liczby, 0, d[static_cast<std::size_t>(e)]) : nazwa);
      }
    }
    int licznik = 0;
    for (const auto& [a, b] : boki) {
      const ui::TPoint A = PunktWezlaMapy(P, a), B = PunktWezlaMapy(P, b);
      c.MoveTo(A.X, A.Y);
      c.LineTo(B.X, B.Y);
      if (odstep > 0 && ++licznik % odstep == 0) {
        const ui::TSize r = c.TextExtent(opis);
        c.TextOut(A.X - r.cx / 2, A.Y - r.cy / 2, opis);
      }
    }
  }
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsClear);
  if (izolinie) {
    RysujKrawedzieSwobodne(w, c, w.Warstwa.ModelUgiety && !w.Warstwa.Ugiecia);
    // The next picture makes its classes anew.
    p.GraniceKlas.clear();
  }
}

}  // namespace qd6::wyniki
