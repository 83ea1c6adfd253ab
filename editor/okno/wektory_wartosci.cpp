#include "editor/okno/wektory_wartosci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "common/typ_modelu.h"

namespace qd6::edytor {

namespace {

using Wektor = std::array<double, 3>;

// One arrow of the display: a model direction and a length in pixels.
struct StrzalkaWektoryWartosci {
  Wektor Kierunek;
  double Dlugosc;
};

// The pressure types of the continuous loads whose arrows follow the
// given direction components (reals P5 .. P7 of the type).
constexpr int kSkladowe = 4;

Wektor KolumnaOsi(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

// The arrows of an element of a wall or a shell with the value v, scaled
// by s = L / e, from its pressure entry. `osie` are the axes the load's
// local directions mean: the global ones of a wall, the element's own of
// a shell.
std::vector<StrzalkaWektoryWartosci> StrzalkiZCisnienia(const TCisnienie& p, const TTypObcCiaglego& t, const TMacierz3& osie, double v,
                                         double s) {
  std::vector<StrzalkaWektoryWartosci> wynik;
  const Wektor x = KolumnaOsi(osie, 0), y = KolumnaOsi(osie, 1), z = KolumnaOsi(osie, 2);
  const Wektor globalne[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  switch (t.Rodzaj) {
    case TRodzajObcCiaglego::rcCiezar:
    case TRodzajObcCiaglego::rcSnieg:
      // One arrow per global axis with a component.
      for (int k = 0; k < 3; ++k)
        if (t.P[kSkladowe + k] != 0) wynik.push_back({globalne[k], t.P[kSkladowe + k] * v * s});
      break;
    case TRodzajObcCiaglego::rcLepkosc: {
      // The load direction turned into the element's plane: its components
      // along the local x and y, each drawn when longer than a pixel.
      const Wektor d = {t.P[kSkladowe] * v * s, t.P[kSkladowe + 1] * v * s, t.P[kSkladowe + 2] * v * s};
      const double dx = d[0] * x[0] + d[1] * x[1] + d[2] * x[2];
      const double dy = d[0] * y[0] + d[1] * y[1] + d[2] * y[2];
      if (std::fabs(dx) > 1) wynik.push_back({x, dx});
      if (std::fabs(dy) > 1) wynik.push_back({y, dy});
      break;
    }
    case TRodzajObcCiaglego::rcElementowe:
      // A load growing with the position along each global axis.
      for (int k = 0; k < 3; ++k) {
        const double d = (p.Polozenie * t.P[1 + k] + t.P[kSkladowe + k]) * s;
        if (d != 0) wynik.push_back({globalne[k], d});
      }
      break;
    default:
      if (t.Rodzaj < TRodzajObcCiaglego::rcCisnienie) break;
      wynik.push_back({z, v * s});
      if (t.Rodzaj == TRodzajObcCiaglego::rcSilos) wynik.push_back({x, v * s * t.P[3]});
      break;
  }
  return wynik;
}

}  // namespace

int MnoznikWartosci(const Edytor& e, const char* nazwa) {
  int n = e.Rysunek.SkalaWartosci;
  std::string t;
  if (CzytajTekstRejestru(std::string(KluczBazowy) + "\\MAIN", nazwa, t) && !t.empty())
    n = static_cast<int>(TekstNaLiczbe(e.Liczby, t));
  return std::max(n, 1);
}

void RysujWektoryWartosci(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, int szerokosc, int wysokosc,
                          const std::string& jednostka) {
  const StanRysunku& r = e.Rysunek;
  const std::vector<ui::TPoint>& srodki = e.Widok.PunktySrodkowPlaskich;
  const std::size_t n = std::min({w.Wartosc.size(), w.Zaznaczony.size(), srodki.size()});
  // The scale reference: the larger of |max| and |min| of the shown values.
  std::vector<std::size_t> elementy;
  double ref = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!w.Zaznaczony[i] || w.Wartosc[i] == 0 || !ElementPlaskiWidoczny(e, static_cast<std::int32_t>(i + 1))) continue;
    elementy.push_back(i);
    ref = std::max(ref, std::fabs(w.Wartosc[i]));
  }
  if (ref == 0) return;
  const double L = 30.0 * MnoznikWartosci(e, "SkalaObc");
  const double s = L / ref;
  const double* m = e.Naglowek().MacierzWidoku;
  const TypModeluZadania typ = e.TypModelu();
  const bool zCisnien = typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Powloka;
  std::vector<TTypObcCiaglego> typy;
  if (zCisnien && !CzytajRekordy(e.Pliki().TYC, typy)) typy.clear();
  std::vector<std::pair<double, ui::TPoint>> opisy;
  for (std::size_t i : elementy) {
    const double v = w.Wartosc[i];
    const auto nr = static_cast<std::int32_t>(i + 1);
    std::vector<StrzalkaWektoryWartosci> strzalki;
    if (!zCisnien) {
      strzalki.push_back({{0, 0, 1}, v * s});
    } else {
      const auto p = std::find_if(e.Obciazenia.Cisnienia.begin(), e.Obciazenia.Cisnienia.end(),
                                  [&](const TCisnienie& x) { return x.Element == nr; });
      if (p == e.Obciazenia.Cisnienia.end() || p->Typ < 1 || static_cast<std::size_t>(p->Typ) > typy.size()) continue;
      TMacierz3 osie = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
      if (typ == TypModeluZadania::Powloka && !OsieLokalnePlaskiego(e, nr, osie)) continue;
      strzalki = StrzalkiZCisnienia(*p, typy[p->Typ - 1], osie, v, s);
    }
    const ui::Color pioro = v > 0 ? r.KolorCzerwony : r.KolorNiebieski;
    UstawPioroSzkicu(e, c, 1, pioro, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
    for (const StrzalkaWektoryWartosci& a : strzalki) {
      // The model direction seen on the screen: rows 1 and 2 of the view.
      const Wektor& d = a.Kierunek;
      const double dx = m[0] * d[0] + m[1] * d[1] + m[2] * d[2];
      const double dy = m[3] * d[0] + m[4] * d[1] + m[5] * d[2];
      RysujSymbolSily(e, c, srodki[i].X, srodki[i].Y, a.Dlugosc, dx, dy, 1, "", true, true, false);
    }
    opisy.push_back({v, srodki[i]});
  }
  if (r.BezOpisu) return;
  for (const auto& [v, p] : WartosciDoOpisu(opisy))
    RysujEtykieteObok(e, c, szerokosc, wysokosc, p, false, false, ui::clAqua,
                      {FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaSzkicu, v) + jednostka});
}

namespace {

// The screen direction (x right, y up) of a model direction by rows 1 and
// 2 of the view matrix.
void NaEkranie(const Edytor& e, const Wektor& d, double& dx, double& dy) {
  const double* m = e.Naglowek().MacierzWidoku;
  dx = m[0] * d[0] + m[1] * d[1] + m[2] * d[2];
  dy = m[3] * d[0] + m[4] * d[1] + m[5] * d[2];
}

}  // namespace

void RysujWektoryWezlowe(Edytor& e, ui::Canvas& c, const std::map<std::int32_t, double>& wartosci,
                         const std::string& jednostka) {
  const StanRysunku& r = e.Rysunek;
  const std::vector<ui::TPoint>& pw = e.Widok.PunktyWezlow;
  auto widoczny = [&](std::int32_t w) {
    return w >= 1 && w <= e.LiczbaWezlow() && static_cast<std::size_t>(w) <= e.WidoczneWezly.size() &&
           e.WidoczneWezly[w - 1] && static_cast<std::size_t>(w) <= pw.size();
  };
  double ref = 0;
  for (const auto& [w, v] : wartosci)
    if (widoczny(w)) ref = std::max(ref, std::fabs(v));
  if (ref == 0) return;
  double dx, dy;
  NaEkranie(e, {0, 0, 1}, dx, dy);
  std::vector<std::pair<double, ui::TPoint>> opisy;
  for (const auto& [w, v] : wartosci) {
    if (!widoczny(w) || v == 0) continue;
    const ui::TPoint p = pw[w - 1];
    const ui::Color kolor = v > 0 ? r.KolorCzerwony : r.KolorNiebieski;
    UstawPioroSzkicu(e, c, 1, kolor, ui::psSolid, 8, kolor, 0, r.KolorTla, ui::bsClear);
    RysujSymbolSily(e, c, p.X, p.Y, v / ref * 20, dx, dy, 1, "", false, true, false);
    opisy.push_back({v, p});
  }
  if (r.BezOpisu) return;
  for (const auto& [v, p] : WartosciDoOpisu(opisy)) EtykietaWartosci(c, p, FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka);
}

void RysujWektoryPodloza(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, double odniesienie, int szerokosc,
                         int wysokosc) {
  const StanRysunku& r = e.Rysunek;
  if (odniesienie == 0) return;
  const std::vector<ui::TPoint>& srodki = e.Widok.PunktySrodkowPlaskich;
  const std::vector<ui::TPoint>& pw = e.Widok.PunktyWezlow;
  const std::vector<std::uint8_t>& usuniete = e.Obciazenia.ZmienionePodloze;
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  const double L = 30.0 * MnoznikWartosci(e, "SkalaPod");
  bool saUsuniete = false;
  const std::size_t n = std::min({w.Wartosc.size(), w.Zaznaczony.size(), srodki.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const auto nr = static_cast<std::int32_t>(i + 1);
    if (!w.Zaznaczony[i] || !ElementPlaskiWidoczny(e, nr)) continue;
    Wektor os = {0, 0, 1};
    if (powloka) {
      TMacierz3 osie{};
      if (!OsieLokalnePlaskiego(e, nr, osie)) continue;
      os = KolumnaOsi(osie, 2);
    }
    double dx, dy;
    NaEkranie(e, os, dx, dy);
    const bool usuniety = i < usuniete.size() && usuniete[i] != 0;
    saUsuniete = saUsuniete || usuniety;
    const ui::Color kolor = usuniety ? r.KolorSrebrny : r.KolorFioletowy;
    const ui::TPoint p = srodki[i];
    UstawPioroSzkicu(e, c, 3, kolor, ui::psSolid, 8, kolor, 0, r.KolorTla, ui::bsClear);
    RysujSymbolSily(e, c, p.X, p.Y, w.Wartosc[i] / odniesienie * L, dx, dy, 1, "", false, false, false);
    UstawPioroSzkicu(e, c, 1, kolor, ui::psSolid, 8, kolor, 0, r.KolorTla, ui::bsClear);
    const TElementPlaski& el = e.ElementyPlaskie[i];
    for (int k = 0; k < 4; ++k) {
      const std::int32_t wz = el.Wezly[k];
      if (wz < 1 || static_cast<std::size_t>(wz) > pw.size()) continue;
      c.MoveTo(p.X, p.Y);
      c.LineTo(pw[wz - 1].X, pw[wz - 1].Y);
    }
  }
  if (saUsuniete)
    PiszNaSzkicu(e, c, szerokosc, r.KolorCzerwony, "Usunięte podłoże", r.PoczatekRamkiY + wysokosc / 2);
}

}  // namespace qd6::edytor
