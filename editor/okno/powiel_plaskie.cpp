// Plane elements copied by a repeated translation.
#include "editor/okno/powiel_plaskie.h"

#include <algorithm>
#include <cmath>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/dialogi_edycji.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

// The corner mean of a live element.
TPunkt3 Srodek(const Edytor& e, const TElementPlaski& el) {
  TPunkt3 s{0, 0, 0};
  int n = 0;
  for (std::int32_t w : el.Wezly)
    if (w > 0 && w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) {
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      s.x += p.x, s.y += p.y, s.z += p.z;
      ++n;
    }
  if (n > 0) s = {s.x / n, s.y / n, s.z / n};
  return s;
}

}  // namespace

std::int32_t PowielPlaskie(Edytor& e, const std::vector<std::int32_t>& elementy) {
  StanEdycji& s = e.Edycja;
  if (s.IleRazy < 1 || s.IleRazy > 999 || (s.PrzyrostX == 0 && s.PrzyrostY == 0 && s.PrzyrostZ == 0)) return 0;
  std::vector<std::int32_t> motyw;
  for (std::int32_t n : elementy)
    if (n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()) && e.ElementyPlaskie[n - 1].Wezly[0] > 0)
      motyw.push_back(n);
  if (motyw.empty()) return 0;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  ZaznaczUzyteWezly(e);
  ZbudujSiatkeWezlow(e);
  const double tolerancja = TolerancjaWezlow(e);
  auto jestSrodek = [&](const TPunkt3& c) {
    for (const TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      const TPunkt3 d = Srodek(e, el);
      if (std::hypot(d.x - c.x, d.y - c.y, d.z - c.z) < tolerancja) return true;
    }
    return false;
  };
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  // Only the loads and subgrade there before the duplication are copied.
  const TLiczbyPrzedPowieleniem liczby = LiczbyPrzedPowieleniem(e);
  for (int k = 1; k <= s.IleRazy; ++k) {
    const TPunkt3 d{k * s.PrzyrostX, k * s.PrzyrostY, k * s.PrzyrostZ};
    // The copy's number of each motif node and element (0: no copy made).
    std::vector<std::int32_t> mapaWezlow(e.WspolrzedneWezlow.size(), 0), mapaPlaskich(przed, 0);
    for (std::int32_t n : motyw) {
      const TElementPlaski wzor = e.ElementyPlaskie[n - 1];
      const TPunkt3 c = Srodek(e, wzor);
      if (jestSrodek({c.x + d.x, c.y + d.y, c.z + d.z})) continue;
      TElementPlaski kopia = wzor;
      for (std::int32_t& w : kopia.Wezly) {
        if (w <= 0) continue;
        const std::int32_t zrodlo = w;
        const TWezel p = e.WspolrzedneWezlow[w - 1];
        w = WezelWPunkcie(e, {p.x + d.x, p.y + d.y, p.z + d.z});
        if (w >= 1 && static_cast<std::size_t>(w) <= e.UzyteWezly.size()) e.UzyteWezly[w - 1] = 1;
        if (static_cast<std::size_t>(zrodlo) <= mapaWezlow.size()) mapaWezlow[zrodlo - 1] = w;
      }
      WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, kopia);
      mapaPlaskich[n - 1] = static_cast<std::int32_t>(e.ElementyPlaskie.size());
    }
    // The supports, subgrade and loads the dialog asked for go with the copy.
    PowielDaneElementow(e, mapaWezlow, {}, liczby);
    PowielDanePlaskich(e, mapaWezlow, mapaPlaskich, liczby, d);
  }
  e.Edycja.Siatka.reset();
  const auto zrobione = static_cast<std::int32_t>(e.ElementyPlaskie.size()) - przed;
  if (zrobione > 0) ZapiszSiatke(e);
  return zrobione;
}

PowielPlaskieOkna::PowielPlaskieOkna(TFormDane& okno, Edytor& e)
    : PowielPlaskieMenu(&okno.EdycjaGeometrii->PopupMenuPlyty, "PowielPlaskie", "Powiel elementy"), okno_(okno), e_(e) {
  ui::PopupMenu& menu = okno.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    const std::int32_t N = LiczbaZywychPlaskich(e_);
    PowielPlaskieMenu.SetVisible(N > 0 && (e_.zadanie.Naglowek.LiczbaPretow <= 0 || okno_.TylkoPlyty.Checked()));
  };
  PowielPlaskieMenu.OnClick = [this](ui::Component*) {
    okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz elementy do powtórzenia", [this] {
      const std::vector<std::int32_t> elementy = EdycjaOkna::WybranePlaskie(e_);
      if (elementy.empty()) return;
      TFormMotyw d(e_);
      if (d.ShowModal() != ui::mrOk) return;
      PowielPlaskie(e_, elementy);
      okno_.Przerysuj();
    });
  };
}

}  // namespace qd6::edytor
