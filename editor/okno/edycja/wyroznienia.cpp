#include "editor/okno/edycja/wyroznienia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/osie_preta.h"
#include "common/rekordy_modelu.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"

namespace qd6::edytor {

void RysujPretyBezUkladu(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const TypModeluZadania typ = TypModelu(e.Naglowek());
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    const TPret& p = e.ElementyPretowe[n - 1];
    if (p.Wezel1 <= 0 || !PretWidoczny(e, n)) continue;
    TMacierz3 osie{};
    if (p.WektorKIE >= 0 && (!przestrzenny || OsieLokalnePreta(e, p, osie))) continue;
    ui::TPoint a, b;
    if (!PunktyPreta(e, n, a, b)) continue;
    UstawPioroSzkicu(e, c, 3, s.KolorCzerwony, ui::psSolid, 8, ui::clBlack, 0, s.KolorTla, ui::bsSolid);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    RysujEtykieteObok(e, c, szerokosc, wysokosc, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, false, false, ui::clAqua,
                      {"Bez układu"});
  }
  // The switch is the model reader's too (bars that name missing reference
  // points), so it stays as it is: bars that have their axes again are
  // simply not drawn.
}

void RysujPlaskieDoPoprawy(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  for (std::int32_t n : e.Obliczenia.BledneElementy) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size()) || !ElementPlaskiWidoczny(e, n)) continue;
    const std::vector<ui::TPoint> z = ZarysPlaskiego(e, n);
    if (z.size() < 3) continue;
    UstawPioroSzkicu(e, c, 2, s.KolorCzerwony, ui::psSolid, 8, ui::clBlack, 0, s.KolorTla, ui::bsClear);
    c.Polyline(z);
    if (static_cast<std::size_t>(n) > srodki.size()) continue;
    // A fresh entry: the box takes its default place beside the centre.
    TOdczytRysunku o{};
    RysujEtykieteOpisu(e, c, szerokosc, wysokosc, ui::clYellow, o, srodki[n - 1], {"Popraw"});
  }
}

void RysujKrotkiePrety(Edytor& e, ui::Canvas& c) {
  StanRysunku& s = e.Rysunek;
  const double dlMin = DlugoscMinimalnaZadania(e.Naglowek());
  bool narysowany = false;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    const TPret& p = e.ElementyPretowe[n - 1];
    if (p.Wezel1 <= 0) continue;
    const std::int32_t w1 = p.Wezel1, w2 = p.Wezel2;
    if (w1 > static_cast<std::int32_t>(e.WspolrzedneWezlow.size()) || w2 < 1 ||
        w2 > static_cast<std::int32_t>(e.WspolrzedneWezlow.size()))
      continue;
    const TWezel& a = e.WspolrzedneWezlow[w1 - 1];
    const TWezel& b = e.WspolrzedneWezlow[w2 - 1];
    if (std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z)) >= dlMin) continue;
    ui::TPoint pa, pb;
    if (!PunktyPreta(e, n, pa, pb)) continue;
    const int x = (pa.X + pb.X) / 2, y = (pa.Y + pb.Y) / 2;
    UstawPioroSzkicu(e, c, 2, s.KolorCzerwony, ui::psSolid, 8, ui::clBlack, 0, s.KolorJasnozielony, ui::bsSolid);
    c.Rectangle(x - 3, y - 3, x + 3, y + 3);
    narysowany = true;
  }
  s.KrotkiePrety = narysowany;
}

void RysujKierunkiPrzekrojow(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const std::int32_t liczba = static_cast<std::int32_t>(e.ElementyPretowe.size());
  UstawPioroSzkicu(e, c, 3, s.KolorCzerwony, ui::psSolid, 8, ui::clBlue, 0, ui::clWhite, ui::bsSolid);
  for (std::int32_t n : e.ZbiorWyboru) {
    if (n < 1 || n > liczba) continue;
    if (e.ElementyPretowe[n - 1].Wezel1 <= 0 || !PretWidoczny(e, n)) continue;
    ui::TPoint a, b;
    if (!PunktyPreta(e, n, a, b)) continue;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
  // Space frames and shells: the section axes of the listed bars.
  const TypModeluZadania typ = TypModelu(e.Naglowek());
  if (typ != TypModeluZadania::Rama3D && typ != TypModeluZadania::Powloka) return;
  c.Pen.Color = s.KolorNiebieski;
  const std::int32_t wezly = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t n : s.PretyKierunkowPrzekrojow) {
    if (n < 1 || n > liczba) continue;
    const TPret& p = e.ElementyPretowe[n - 1];
    const std::int32_t w1 = p.Wezel1, w2 = std::abs(p.Wezel2);
    if (w1 <= 0 || w1 > wezly || w2 < 1 || w2 > wezly || !PretWidoczny(e, n)) continue;
    const TWezel& a = e.WspolrzedneWezlow[w1 - 1];
    const TWezel& b = e.WspolrzedneWezlow[w2 - 1];
    // The reference point: one unit from the first node along the coded
    // axis, else the bar's reference vector; a bar with neither gets no
    // arrows.
    TPunkt3 r;
    std::array<double, 3> k{};
    if (p.KodOsi >= 1 && p.KodOsi <= 6 && KierunekOdniesieniaPreta(p.KodOsi, a.x, b.x, k)) {
      r = {a.x + k[0], a.y + k[1], a.z + k[2]};
    } else if (p.WektorKIE >= 1 && p.WektorKIE <= static_cast<std::int32_t>(e.WektoryKIE.size())) {
      const TWektorOdniesienia& w = e.WektoryKIE[p.WektorKIE - 1];
      r = {w.x, w.y, w.z};
    } else {
      continue;
    }
    TMacierz3 osie{};
    if (!NormalnaTrojkata({a.x, a.y, a.z}, {b.x, b.y, b.z}, r, osie)) continue;
    RysujStrzalkiOsiPreta(e, c, n, osie, 20, false);
  }
}

void RysujZaznaczoneWezly(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  // The icon size of the task, scaled for the printer.
  const int rozmiar = e.Naglowek().IkonyPrzegubow > 0 ? e.Naglowek().IkonyPrzegubow : 4;
  const int r = s.CelRysunku == 2 ? static_cast<int>(std::lround(rozmiar * s.PunktyNaMilimetr / 4)) : rozmiar;
  UstawPioroSzkicu(e, c, 3, s.KolorCzerwony, ui::psSolid, 8, ui::clBlack, 0, s.KolorCzerwony, ui::bsSolid);
  for (std::int32_t n : e.Obliczenia.ZaznaczoneWezly) {
    if (n <= 0 || n > static_cast<std::int32_t>(pw.size())) continue;
    if (static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && !e.WidoczneWezly[n - 1]) continue;
    const ui::TPoint p = pw[n - 1];
    c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
  }
}

void PokazGrubosciZerowe(Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  std::vector<TGrubosc> grupy;
  if (e.Pliki().GRU.CzytajWszystkie(grupy) != StanPliku::Ok) return;  // no groups: nothing to show
  std::int32_t g = 0;
  for (std::size_t k = 0; k < grupy.size() && g == 0; ++k)
    if (grupy[k].h == 0 && grupy[k].T == 0 && grupy[k].Y == 0) g = static_cast<std::int32_t>(k + 1);
  if (g == 0) return;
  UstawPioroSzkicu(e, c, 2, s.KolorRozowy, ui::psSolid, 8, ui::clBlack, 0, s.KolorTla, ui::bsClear);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    if ((el.Grubosc != g && el.Grubosc2 != g) || !ElementPlaskiWidoczny(e, n)) continue;
    c.Polyline(ZarysPlaskiego(e, n));
  }
}

void RysujElementyNaOsiach(const Edytor& e, ui::Canvas& c) {
  const StanRysunku& s = e.Rysunek;
  const std::vector<std::uint8_t>& f = s.WezlyNaOsiach;
  auto naOsi = [&f](std::int32_t w) { return w >= 1 && static_cast<std::size_t>(w) <= f.size() && f[w - 1] > 0; };
  if (std::none_of(f.begin(), f.end(), [](std::uint8_t b) { return b > 0; })) return;
  UstawPioroSzkicu(e, c, 3, s.KolorNiebieski, ui::psSolid, 8, ui::clBlack, 0, s.KolorTla, ui::bsClear);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    const TPret& p = e.ElementyPretowe[n - 1];
    ui::TPoint a, b;
    if (p.Wezel1 <= 0 || !naOsi(p.Wezel1) || !naOsi(std::abs(p.Wezel2)) || !PunktyPreta(e, n, a, b)) continue;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    if (el.Wezly[0] <= 0) continue;
    bool wszystkie = true;
    for (std::int32_t w : el.Wezly) wszystkie = wszystkie && (w <= 0 || naOsi(w));
    if (!wszystkie) continue;
    const std::vector<ui::TPoint> z = ZarysPlaskiego(e, n);
    if (z.size() >= 3) c.Polyline(z);
  }
  c.Pen.Width = 1;
}

void RysujGrupyElementow(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  if (!s.PodgladGrup || e.GrupyElementow.empty()) return;
  UstawPioroSzkicu(e, c, 3, s.KolorNiebieski, ui::psSolid, 8, ui::clBlack, 0, s.KolorTla, ui::bsClear);
  bool narysowany = false;
  for (std::size_t g = 1; g <= e.GrupyElementow.size(); ++g) {
    if (e.GrupyElementow[g - 1].Oznaczona == 0) continue;
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
      const TPret& p = e.ElementyPretowe[n - 1];
      ui::TPoint a, b;
      if (p.Wezel1 <= 0 || p.Grupa != g || !PretWidoczny(e, n) || !PunktyPreta(e, n, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
      narysowany = true;
    }
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) {
      const TElementPlaski& el = e.ElementyPlaskie[n - 1];
      if (el.Wezly[0] <= 0 || el.Grupa != g || !ElementPlaskiWidoczny(e, n)) continue;
      const std::vector<ui::TPoint> z = ZarysPlaskiego(e, n);
      if (z.size() < 3) continue;
      c.Polyline(z);
      narysowany = true;
    }
  }
  c.Pen.Width = 1;
  if (!narysowany) PiszNaSzkicu(e, c, szerokosc, ui::clRed, " Nie ma elementów ", wysokosc / 2);
}

void RysujNowePrety(const Edytor& e, ui::Canvas& c, std::int32_t pierwszy, std::int32_t ostatni) {
  c.Pen.Width = 2;
  c.Pen.Mode = ui::pmCopy;
  for (std::int32_t n = std::max(pierwszy, 1); n <= ostatni && n <= static_cast<std::int32_t>(e.ElementyPretowe.size());
       ++n) {
    ui::TPoint a, b;
    if (!PunktyPreta(e, n, a, b)) continue;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
}

void RysujNoweWezly(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t od) {
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  const int d = TypModelu(e.Naglowek()) == TypModeluZadania::BelkaProsta ? 3 : 2;
  UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid, 8, ui::clBlack, 0, s.KolorTla, ui::bsSolid);
  for (std::int32_t n = std::max(od, 1); n <= e.LiczbaWezlow() && n <= static_cast<std::int32_t>(pw.size()); ++n) {
    const ui::TPoint p = pw[n - 1];
    if (p.X <= 0 || p.X >= szerokosc || p.Y <= 0 || p.Y >= wysokosc) continue;
    c.Rectangle(p.X - 1, p.Y - 1, p.X + d, p.Y + d);
  }
}

void RysujWezlyLaczone(const Edytor& e, ui::Canvas& c) {
  const auto& pw = e.Widok.PunktyWezlow;
  UstawPioroSzkicu(e, c, 2, ui::clRed, ui::psSolid, 8, ui::clBlack, 0, e.Rysunek.KolorTla, ui::bsClear);
  for (std::int32_t n : e.Edycja.WezlyLaczone) {
    if (n < 1 || static_cast<std::size_t>(n) > pw.size()) continue;
    const ui::TPoint p = pw[n - 1];
    c.Rectangle(p.X - 5, p.Y - 5, p.X + 5, p.Y + 5);
  }
  c.Pen.Width = 1;
}

}  // namespace qd6::edytor
