// Conversions and repairs of tasks made by earlier versions: the old forms of
// temperature loads into nodal temperatures, and the node order of five-node
// plane elements.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

namespace {

void ZapiszSchematy(Edytor& e, std::vector<TSchematObciazen>& war) {
  const PlikZadania& p = e.Pliki().WAR;
  for (std::size_t i = 0; i < war.size(); ++i) static_cast<void>(ZapisUdany(e, p, p.Zapisz(static_cast<std::int64_t>(i), war[i])));  // its message is shown
}

// Node values of one case: the sum of the element values at each node
// divided by the number of elements that brought one.
struct Srednie {
  std::vector<double> suma;
  std::vector<int> ile;
  explicit Srednie(std::size_t n) : suma(n + 1, 0.0), ile(n + 1, 0) {}
  void Dodaj(std::int32_t w, double v) {
    if (w < 1 || w >= static_cast<std::int32_t>(suma.size())) return;
    suma[w] += v;
    ++ile[w];
  }
  double Wartosc(std::int32_t w) const {
    if (w < 1 || w >= static_cast<std::int32_t>(suma.size()) || ile[w] == 0) return 0.0;
    return suma[w] / ile[w];
  }
};

// The load cases 1..N that records of an old file name, in ascending
// order: the conversion walks them, not every number up to the header's
// count (a damaged count must not cost time or memory).
template <class T>
std::set<std::int32_t> ObecneSchematy(const std::vector<T>& rekordy, std::int32_t N) {
  std::set<std::int32_t> obecne;
  for (const auto& r : rekordy)
    if (r.Schemat >= 1 && r.Schemat <= N) obecne.insert(r.Schemat);
  return obecne;
}

}  // namespace

void PrzeliczTermike(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  TNaglowekZadania& h = e.Naglowek();
  const std::int32_t N = std::max(h.LiczbaSchematow, 0);
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
  if (static_cast<std::int32_t>(war.size()) > N) war.resize(N);
  bool przeliczyc = false;
  const std::size_t nW = static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0));

  // 1. .TEO has the current layout.
  if (pl.TEO.Istnieje()) {
    std::vector<TTemperatura> teo;
    static_cast<void>(OdczytUdany(e, pl.TEO, pl.TEO.CzytajWszystkie(teo)));  // after its message the whole records go on
    static_cast<void>(ZapisUdany(e, pl.TEO, pl.TEO.Usun()));  // its message is shown
    static_cast<void>(ZapisUdany(e, pl.TEM, pl.TEM.ZapiszWszystkie(teo)));  // its message is shown
    for (auto& w : war)
      if (w.TemperaturyStare) w.Temperatury = 1;
    ZapiszSchematy(e, war);
  }
  // 2. .TEW: one value per node.
  if (pl.TEW.Istnieje()) {
    std::vector<TTemperaturaStara> tew;
    static_cast<void>(OdczytUdany(e, pl.TEW, pl.TEW.CzytajWszystkie(tew)));  // after its message the whole records go on
    std::vector<TTemperatura> tem;
    for (std::int32_t k : ObecneSchematy(tew, N))
      for (const auto& r : tew)
        if (r.Schemat == k) tem.push_back(TTemperatura{r.Wezel, k, r.T, r.T});
    static_cast<void>(ZapisUdany(e, pl.TEM, pl.TEM.ZapiszWszystkie(tem)));  // its message is shown
    static_cast<void>(ZapisUdany(e, pl.TEW, pl.TEW.Usun()));  // its message is shown
    for (auto& w : war)
      if (w.TemperaturyStare) {
        w.TemperaturyStare = 0;
        w.Temperatury = 1;
      }
    ZapiszSchematy(e, war);
  }
  // 3. .TEB: bar temperatures spread to the end nodes.
  if (pl.TEB.Istnieje()) {
    std::vector<TTemperatura> teb;
    static_cast<void>(OdczytUdany(e, pl.TEB, pl.TEB.CzytajWszystkie(teb)));  // after its message the whole records go on
    const std::set<std::int32_t> obecne = ObecneSchematy(teb, N);
    for (std::int32_t k : obecne) {
      Srednie s(nW);
      for (const auto& r : teb) {
        if (r.Schemat != k || r.Wezel < 1 || r.Wezel > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
        const TPret& p = e.ElementyPretowe[r.Wezel - 1];
        if (std::abs(p.Wezel1) > 0) s.Dodaj(std::abs(p.Wezel1), r.TPlus);
        if (p.Wezel2 > 0) s.Dodaj(p.Wezel2, r.TPlus);
      }
      std::vector<TTemperatura> nowe;
      for (std::size_t j = 1; j <= nW; ++j) {
        const double v = s.Wartosc(static_cast<std::int32_t>(j));
        if (v != 0) nowe.push_back(TTemperatura{static_cast<std::int32_t>(j), k, static_cast<float>(v), static_cast<float>(-v)});
      }
      if (!nowe.empty()) static_cast<void>(ZapisUdany(e, pl.TEM, pl.TEM.DopiszSurowe(nowe.data(), nowe.size())));  // its message is shown
      double poprz = 0;
      for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
        const TPret& p = e.ElementyPretowe[i];
        const double m = (s.Wartosc(std::abs(p.Wezel1)) + s.Wartosc(p.Wezel2)) / 2;
        if (i > 0 && std::fabs(m - poprz) > 0.001) przeliczyc = true;
        poprz = m;
      }
    }
    static_cast<void>(ZapisUdany(e, pl.TEB, pl.TEB.Usun()));  // its message is shown
    if (pl.TEM.Istnieje()) {
      for (std::int32_t k : obecne)
        if (k <= static_cast<std::int32_t>(war.size())) {
          war[k - 1].TemperaturyPretow = 0;
          war[k - 1].Temperatury = 1;
        }
      ZapiszSchematy(e, war);
    }
  }
  // 4. .TEP: plane-element temperatures, weighted by the thickness.
  if (pl.TEP.Istnieje()) {
    std::vector<TGrubosc> gru;
    static_cast<void>(CzytajRekordy(pl.GRU, gru));  // read only: a damaged file gives its whole records
    auto grubosc = [&](std::uint8_t g) {
      if (!h.FlagaGrubosci) return 1.0;
      return g >= 1 && g <= gru.size() ? gru[g - 1].h : 0.0;
    };
    std::vector<TTemperatura> tep;
    static_cast<void>(OdczytUdany(e, pl.TEP, pl.TEP.CzytajWszystkie(tep)));  // after its message the whole records go on
    const std::set<std::int32_t> obecne = ObecneSchematy(tep, N);
    for (std::int32_t k : obecne) {
      Srednie s(nW);
      for (const auto& r : tep) {
        if (r.Schemat != k || r.Wezel < 1 || r.Wezel > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
        const TElementPlaski& el = e.ElementyPlaskie[r.Wezel - 1];
        const double v = r.TMinus * grubosc(el.Grubosc);
        for (int i = 0; i < 5; ++i) {
          const std::int32_t w = i == 0 ? std::abs(el.Wezly[0]) : el.Wezly[i];
          if (w > 0) s.Dodaj(w, v);
        }
      }
      std::vector<TTemperatura> nowe;
      for (std::size_t j = 1; j <= nW; ++j) {
        const double v = s.Wartosc(static_cast<std::int32_t>(j));
        if (v != 0)
          nowe.push_back(TTemperatura{static_cast<std::int32_t>(j), k, static_cast<float>(v / 2), static_cast<float>(-v / 2)});
      }
      if (!nowe.empty()) static_cast<void>(ZapisUdany(e, pl.TEM, pl.TEM.DopiszSurowe(nowe.data(), nowe.size())));  // its message is shown
      double poprz = 0;
      for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
        const TElementPlaski& el = e.ElementyPlaskie[i];
        double suma = 0;
        int n = 0;
        for (int j = 0; j < 5; ++j) {
          const std::int32_t w = j == 0 ? std::abs(el.Wezly[0]) : el.Wezly[j];
          if (w > 0) {
            suma += s.Wartosc(w);
            ++n;
          }
        }
        const double m = n ? suma / n : 0;
        if (i > 0 && std::fabs(m - poprz) > 0.001) przeliczyc = true;
        poprz = m;
      }
    }
    static_cast<void>(ZapisUdany(e, pl.TEP, pl.TEP.Usun()));  // its message is shown
    if (pl.TEM.Istnieje()) {
      for (std::int32_t k : obecne)
        if (k <= static_cast<std::int32_t>(war.size())) {
          war[k - 1].TemperaturyPlyt = 0;
          war[k - 1].Temperatury = 1;
        }
      ZapiszSchematy(e, war);
    }
  }
  // 5.
  if (przeliczyc) {
    KomunikatEdytora(e, "UWAGA", "Po konwersji termiki", "trzeba ponownie obliczyć zadanie", "OK");
    h.ModelZmieniony = 1;
  }
}

void NaprawElementyPieciowezlowe(Edytor& e, bool raport) {
  TNaglowekZadania& h = e.Naglowek();
  std::vector<std::int32_t> bledne;
  std::int32_t naprawione = 0;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[4] <= 0) continue;
    const bool usuniety = el.Wezly[0] < 0;
    std::int32_t w[5];
    for (int k = 0; k < 5; ++k) w[k] = std::abs(el.Wezly[k]);
    const int obroty = UlozPiatyWezel(e, w);
    if (obroty < 0) {
      bledne.push_back(static_cast<std::int32_t>(i + 1));
      continue;
    }
    if (obroty > 0) {
      h.ModelZmieniony = 1;
      ++naprawione;
      for (int k = 0; k < 5; ++k) el.Wezly[k] = w[k];
      if (usuniety) el.Wezly[0] = -el.Wezly[0];
    }
  }
  if (!bledne.empty()) {
    e.Obliczenia.BledneElementy = bledne;
    if (e.Obliczenia.Okno.ListaBlednychElementow) e.Obliczenia.Okno.ListaBlednychElementow();
    e.PoprawionyPrzyCzytaniu = true;
  }
  if (h.ModelZmieniony) ZapiszNaglowekZadania(e);
  if (e.Obliczenia.BledneElementy.empty() && naprawione > 0 && raport) {
    KomunikatEdytora(e, "INFORMACJA", "Poprawiono " + std::to_string(naprawione) + " elementów", "pięciowęzłowych", "OK");
    e.PoprawionyPrzyCzytaniu = true;
  }
}

}  // namespace qd6::edytor
