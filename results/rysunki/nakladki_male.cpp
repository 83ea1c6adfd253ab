// Small overlays of the results picture, each switched on by one mode of a
// design or fragment tool: the wall elevation under a wall line, the end
// numbers of a foundation line, the free edges of a shell fragment being
// chosen, the solid of a beam axis picked in a plate and the outlines of
// the fields whose own bars are asked.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

bool PozycjaWezla(const Wyniki& w, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= w.Rysunek.PunktyEkranu.size();
}

ui::TPoint PunktWezla(const Wyniki& w, std::int32_t n) { return w.Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }

}  // namespace

void RysujSciane(Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& wezly) {
  // A view onto a plane would lay the wall into the line itself.
  if (w.NaglowekZadania.RzutPlaski != 0) return;
  const TStanRysunku& r = w.Rysunek;
  const int wysokosc = Zaokraglij(r.Powiekszenie * 3 * r.SkalaRysunku);
  c.Pen.Width = 1;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    if (!PozycjaWezla(w, wezly[i])) continue;
    const ui::TPoint p = PunktWezla(w, wezly[i]);
    c.MoveTo(p.X, p.Y);
    c.LineTo(p.X, p.Y + wysokosc);
    if (i + 1 < wezly.size() && PozycjaWezla(w, wezly[i + 1])) {
      const ui::TPoint q = PunktWezla(w, wezly[i + 1]);
      c.LineTo(q.X, q.Y + wysokosc);
    }
  }
}

void OpiszKonceFundamentu(Wyniki& w, ui::Canvas& c, int szerokosc, const std::vector<std::int32_t>& wezly,
                          int wysokosc) {
  if (wezly.empty()) return;
  // The number of a node position: the lowest model number at it.
  auto numer = [&w](std::int32_t poz) {
    for (std::size_t m = 1; m < w.IndeksyWezlow.size(); ++m)
      if (w.IndeksyWezlow[m] == poz) return static_cast<std::int32_t>(m);
    return std::int32_t{0};
  };
  for (const std::int32_t n : {wezly.front(), wezly.back()}) {
    if (!PozycjaWezla(w, n)) continue;
    w.Rysunek.LinieEtykiety.clear();
    DodajLinieEtykiety(w, std::to_string(numer(n)));
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, PunktWezla(w, n), true, false, ui::clLime);
  }
  w.Rysunek.LinieEtykiety.clear();
}

void RysujPolaczeniaWezlow(Wyniki& w, ui::Canvas& c) {
  c.Pen.Mode = ui::pmCopy;
  WyznaczKrawedzieBrzegowe(w, false);
  c.Pen.Width = 3;
  c.Pen.Color = ui::clBlue;
  c.Pen.Style = ui::psSolid;
  auto widoczny = [&w](std::int32_t n) {
    return PozycjaWezla(w, n) &&
           (w.WidoczneWezly.empty() ||
            (static_cast<std::size_t>(n) <= w.WidoczneWezly.size() && w.WidoczneWezly[static_cast<std::size_t>(n - 1)]));
  };
  for (const auto& k : w.KrawedzieSwobodne) {
    if (!widoczny(k[0]) || !widoczny(k[1])) continue;
    const ui::TPoint a = PunktWezla(w, k[0]), b = PunktWezla(w, k[1]);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
}

void RysujBryleElementu(Wyniki& w, ui::Canvas& c) {
  const std::vector<TOdcinekBelki>& o = w.ProjektMiejscaPreta.OdcinkiOsiBelki;
  if (o.empty()) return;
  UstawPioro(w, c, 1, ui::clNavy, ui::psSolid, c.Font.Size, ui::clNavy, 0, ui::clNavy, ui::bsBDiagonal);
  auto wypelnij = [&](std::int32_t e) {
    if (e < 1 || static_cast<std::size_t>(e) > w.ElementyPlaskie.size()) return;
    std::vector<ui::TPoint> p;
    for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly)
      if (n > 0 && PozycjaWezla(w, n)) p.push_back(PunktWezla(w, n));
    if (p.size() >= 3) c.Polygon(p);
  };
  for (const TOdcinekBelki& s : o) {
    wypelnij(s.Element1);
    wypelnij(s.Element2);
  }
  const std::int32_t a = std::abs(o.front().WezelPoczatkowy), b = std::abs(o.back().WezelKoncowy);
  if (!PozycjaWezla(w, a) || !PozycjaWezla(w, b)) return;
  const ui::TPoint pa = PunktWezla(w, a), pb = PunktWezla(w, b);
  UstawPioro(w, c, 3, ui::clRed, ui::psSolid, c.Font.Size, ui::clRed, 0, Kolor(w, KolorTla), ui::bsSolid);
  c.MoveTo(pa.X, pa.Y);
  c.LineTo(pb.X, pb.Y);
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, c.Font.Size, Kolor(w, KolorNiebieski), 0, ui::clYellow,
             ui::bsSolid);
  c.Rectangle(pa.X - 4, pa.Y - 4, pa.X + 4, pa.Y + 4);
}

void WypelnijWybraneElementy(Wyniki& w, ui::Canvas& c) {
  const ui::Color tekst = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 2, tekst, ui::psSolid, c.Font.Size, tekst, 0, Kolor(w, KolorTla), ui::bsClear);
  for (std::int32_t e : w.Rysunek.ZbiorWyboru) {
    if (e < 1 || static_cast<std::size_t>(e) > w.ElementyPlaskie.size()) continue;
    std::vector<ui::TPoint> p;
    for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly)
      if (n > 0 && PozycjaWezla(w, n)) p.push_back(PunktWezla(w, n));
    if (p.size() >= 3) c.Polygon(p);
  }
}

void RysujLamana(Wyniki& w, ui::Canvas& c, ui::TPoint a, ui::TPoint b, const std::vector<std::int32_t>* sciana) {
  const ui::Color tekst = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 3, tekst, ui::psSolid, c.Font.Size, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
  if (sciana) RysujSciane(w, c, *sciana);
}

void UstawPanelPorownania(Wyniki& w, ui::Canvas&, int szerokosc) {
  if (!w.Okno.PanelPorownania || w.Rysunek.Cel != CelRysunku::Ekran) return;
  const TWarstwaWynikow& L = w.Warstwa;
  const bool warstwa = L.SilyPretow || L.MomentyPlyt || L.NaprezeniaPretow || L.NaprezeniaPowierzchni || L.KlasyStali ||
                       L.Drewno;
  std::string napis;
  if (warstwa && (w.SaDrugiePrety || w.SaDrugiePlaskie)) {
    bool pret = false, plaski = false;
    for (std::int32_t i = 1; !pret && static_cast<std::size_t>(i) <= w.ElementyPretowe.size(); ++i) pret = PretWidoczny(w, i);
    for (std::int32_t i = 1; !plaski && static_cast<std::size_t>(i) <= w.ElementyPlaskie.size(); ++i)
      plaski = ElementPlaskiWidoczny(w, i);
    if (pret) napis = w.Menu.DrugiePrety ? "Drugie pręty" : "Pierwsze pręty";
    if (plaski) napis = w.Plaskie.Menu.DrugieElementy ? "Drugie powłoki" : "Pierwsze powłoki";
  }
  const int panel = w.Okno.SzerokoscPaneluSkladu ? w.Okno.SzerokoscPaneluSkladu() : 0;
  const int przycisk = w.Okno.SzerokoscPrzyciskuPorownania && !napis.empty() ? w.Okno.SzerokoscPrzyciskuPorownania(napis) : 0;
  w.Okno.PanelPorownania(napis, szerokosc - panel - przycisk - 4);
}

}  // namespace qd6::wyniki
