#include "editor/materialy/okno/rysunek_materialow.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

namespace {

std::string NazwaMaterialu(Edytor& e, std::int32_t m) {
  TMaterial r{};
  if (m < 1 || e.Pliki().MAT.Czytaj(m - 1, r) != StanPliku::Ok) return "";
  return r.Nazwa.Tekst();
}

}  // namespace

void RysujMaterialy(ui::Canvas& c, int szerokosc, std::int32_t m) {
  Edytor& e = StanEdytora();
  if (m < 1) return;
  const StanRysunku& r = Rysunek();
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clPurple;
  c.Pen.Width = r.CelRysunku == 2 ? 6 : 4;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    const std::int32_t n = static_cast<std::int32_t>(b + 1);
    if ((p.Material != m && p.Material2 != m) || !PretWidoczny(n)) continue;
    ui::TPoint p1, p2;
    if (!PunktyPreta(n, p1, p2)) continue;
    c.MoveTo(p1.X, p1.Y);
    c.LineTo(p2.X, p2.Y);
  }
  c.Pen.Width = 1;
  c.Brush.Color = r.KolorRozowy;
  c.Brush.Style = ui::bsFDiagonal;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& p = e.ElementyPlaskie[k];
    const std::int32_t n = static_cast<std::int32_t>(k + 1);
    if ((p.Material != m && p.Material2 != m) || !ElementPlaskiWidoczny(n)) continue;
    const std::vector<ui::TPoint> zarys = ZarysPlaskiego(n);
    if (zarys.size() >= 3) c.Polygon(zarys);
  }
  c.Brush.Style = ui::bsClear;
  if (r.CelRysunku == 0) {
    c.Font.Color = r.KolorNiebieski;
    c.Font.Style = 0;
    c.TextOut(r.PoczatekRamkiX + 10, r.PoczatekRamkiY + 3,
              "Materiał nr: " + std::to_string(m) + " (" + NazwaMaterialu(e, m) + ")");
  }
  static_cast<void>(szerokosc);
}

void PokazMaterialy(ui::Canvas& c, int szerokosc, int wysokosc) {
  Edytor& e = StanEdytora();
  CzytajMapyKolorow(false);
  const StanRysunku& r = Rysunek();
  // Classes: the materials in use among the shown elements, in increasing
  // order from 1; the 15th and later share the 14th.
  std::map<std::int32_t, int> klasy;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b)
    if (PretWidoczny(static_cast<std::int32_t>(b + 1))) klasy[e.ElementyPretowe[b].Material] = 0;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k)
    if (ElementPlaskiWidoczny(static_cast<std::int32_t>(k + 1))) klasy[e.ElementyPlaskie[k].Material] = 0;
  klasy.erase(0);
  int numer = 0;
  for (auto& [m, klasa] : klasy) klasa = std::min(++numer, 14);
  if (numer > 14) KomunikatEdytora("UWAGA", "Zmniejsz liczbę materiałów", "Menu Fragment");
  auto kolor = [&](std::int32_t m) {
    const int k = klasy.count(m) ? klasy[m] : 0;
    // On a black background the first class is drawn white.
    if (k == 1 && r.KolorTla == ui::clBlack) return ui::clWhite;
    return r.SkalaKolorow[std::clamp(k, 1, 16)];
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 5;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const std::int32_t n = static_cast<std::int32_t>(b + 1);
    const TPret& p = e.ElementyPretowe[b];
    ui::TPoint p1, p2;
    if (p.Material == 0 || !PretWidoczny(n) || !PunktyPreta(n, p1, p2)) continue;
    c.Pen.Color = kolor(p.Material);
    c.MoveTo(p1.X, p1.Y);
    c.LineTo(p2.X, p2.Y);
  }
  c.Pen.Width = r.MapaMat ? 1 : 3;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const std::int32_t n = static_cast<std::int32_t>(k + 1);
    const TElementPlaski& p = e.ElementyPlaskie[k];
    if (p.Material == 0 || !ElementPlaskiWidoczny(n)) continue;
    std::vector<ui::TPoint> zarys = ZarysPlaskiego(n);
    if (zarys.size() < 3) continue;
    c.Pen.Color = kolor(p.Material);
    if (r.MapaMat) {
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = c.Pen.Color;
      c.Polygon(zarys);
    } else {
      c.Polyline(zarys);
    }
  }
  c.Brush.Style = ui::bsClear;
  static_cast<void>(szerokosc);
  static_cast<void>(wysokosc);
}

}  // namespace qd6::edytor
