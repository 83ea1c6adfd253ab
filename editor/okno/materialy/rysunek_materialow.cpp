#include "editor/okno/materialy/rysunek_materialow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
#include "editor/komunikaty.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/legenda.h"
#include "editor/okno/legenda_rysunku.h"
#include "editor/okno/mapy_plaskich.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

// "Materiał nr: " m " (" name ")" at the frame's top left in the second
// scheme colour, on the brush the caller set.
void NapiszMaterial(Edytor& e, ui::Canvas& c, std::int32_t m) {
  const StanRysunku& r = e.Rysunek;
  c.Font.Color = r.KolorNiebieski;
  c.Font.Style = 0;
  c.TextOut(r.PoczatekRamkiX + 10, r.PoczatekRamkiY + 3,
            "Materiał nr: " + std::to_string(m) + " (" + NazwaMaterialuZadania(e, m) + ")");
}

}  // namespace

void RysujPunktyMaterialuPowloki(Edytor& e, ui::Canvas& c) {
  const TMaterialPowloki& m = e.Materialy.BiezacyPowloki;
  const double* punkty[3] = {m.Punkt1, m.Punkt2, m.Punkt3};
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = ui::clRed;
  c.Brush.Style = ui::bsClear;
  ui::TPoint p[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = RzutujPunkt(e, {punkty[i][0], punkty[i][1], punkty[i][2]});
    c.Ellipse(p[i].X - 5, p[i].Y - 5, p[i].X + 6, p[i].Y + 6);
  }
  // Each named "Pkt.1", "Pkt.2", "Pkt.3" in an aqua box left of and above
  // it.
  const ui::TSize r = RamkaRysunku(e);
  for (int i = 0; i < 3; ++i)
    RysujEtykieteObok(e, c, r.cx, r.cy, p[i], true, true, ui::clAqua, {"Pkt." + std::to_string(i + 1)});
  c.Pen.Width = 1;
}

void RysujMaterialy(Edytor& e, ui::Canvas& c, int szerokosc, std::int32_t m) {
  if (m < 1) return;
  const StanRysunku& r = e.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clPurple;
  c.Pen.Width = r.CelRysunku == 2 ? 6 : 4;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    const std::int32_t n = static_cast<std::int32_t>(b + 1);
    if ((p.Material != m && p.Material2 != m) || !PretWidoczny(e, n)) continue;
    ui::TPoint p1, p2;
    if (!PunktyPreta(e, n, p1, p2)) continue;
    c.MoveTo(p1.X, p1.Y);
    c.LineTo(p2.X, p2.Y);
  }
  c.Pen.Width = 1;
  c.Brush.Color = r.KolorRozowy;
  c.Brush.Style = ui::bsFDiagonal;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& p = e.ElementyPlaskie[k];
    const std::int32_t n = static_cast<std::int32_t>(k + 1);
    if ((p.Material != m && p.Material2 != m) || !ElementPlaskiWidoczny(e, n)) continue;
    const std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, n);
    if (zarys.size() >= 3) c.Polygon(zarys);
  }
  c.Brush.Style = ui::bsClear;
  OpiszPolowePodwojnych(e, c, szerokosc, e.Materialy.WyborPodwojnych);
  if (r.CelRysunku == 0) NapiszMaterial(e, c, m);
}

void PiszNazweMaterialu(Edytor& e, ui::Canvas& c) {
  const StanEdycji& ed = e.Edycja;
  if (ed.StanFragmentu != 7 || std::count(ed.WybraneMaterialy.begin(), ed.WybraneMaterialy.end(), 1) != 1) return;
  const auto i = std::find(ed.WybraneMaterialy.begin(), ed.WybraneMaterialy.end(), 1) - ed.WybraneMaterialy.begin();
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = e.Rysunek.KolorTla;
  NapiszMaterial(e, c, static_cast<std::int32_t>(i + 1));
  c.Brush.Style = ui::bsClear;
}

void RysujElementyFragmentu(Edytor& e, ui::Canvas& c) {
  const StanEdycji& ed = e.Edycja;
  const std::uint8_t rodzaj = ed.RodzajListyFragmentu;
  if (ed.ZaznaczoneNaLiscie.empty() || rodzaj < 7 || rodzaj > 9) return;
  auto wybrany = [&ed](std::int32_t n) {
    return n > 0 && std::find(ed.ZaznaczoneNaLiscie.begin(), ed.ZaznaczoneNaLiscie.end(), n) != ed.ZaznaczoneNaLiscie.end();
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 2;
  c.Pen.Color = ui::clFuchsia;
  c.Brush.Style = ui::bsClear;
  c.Font.Color = e.Rysunek.KolorNiebieski;
  // Bars by their first material or first section; removed ones never.
  if (rodzaj != 9)
    for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
      const TPret& p = e.ElementyPretowe[b];
      ui::TPoint p1, p2;
      if (!wybrany(rodzaj == 7 ? p.Material : p.Przekroj) ||
          !PunktyPreta(e, static_cast<std::int32_t>(b + 1), p1, p2))
        continue;
      c.MoveTo(p1.X, p1.Y);
      c.LineTo(p2.X, p2.Y);
    }
  // Plane elements by their material or thickness group, outlined.
  if (rodzaj != 8)
    for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
      const TElementPlaski& p = e.ElementyPlaskie[k];
      if (p.Wezly[0] <= 0 || !wybrany(rodzaj == 7 ? p.Material : p.Grubosc)) continue;
      // The outline comes back to its first corner.
      const std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, static_cast<std::int32_t>(k + 1));
      if (zarys.size() >= 3) c.Polyline(zarys);
    }
  c.Pen.Width = 1;
}

void OpiszPolowePodwojnych(Edytor& e, ui::Canvas& c, int szerokosc, int wybor) {
  if (wybor != 1 && wybor != 2) return;
  const StanRysunku& r = e.Rysunek;
  const std::string widok = wybor == 1 ? "Pierwsze elementy" : "Drugie elementy";
  c.Brush.Style = ui::bsClear;
  c.Font.Style = ui::fsBold;
  c.Font.Color = r.KolorCzerwony;
  c.TextOut(r.PoczatekRamkiX + szerokosc - 10 - c.TextWidth(widok), r.PoczatekRamkiY + 3, widok);
  c.Font.Style = 0;
}

void PokazKlasyElementow(Edytor& e, ui::Canvas& c, const KlasyElementow& k) {
  CzytajMapyKolorow(e, false);
  const StanRysunku& r = e.Rysunek;
  auto wartoscPreta = [&](std::size_t b) { return k.Pret ? k.Pret(static_cast<std::int32_t>(b + 1)) : 0.0; };
  auto wartoscPlaskiego = [&](std::size_t p) { return k.Plaski ? k.Plaski(static_cast<std::int32_t>(p + 1)) : 0.0; };
  // Classes: the values in use among the shown elements, in increasing
  // order from 1; the 15th and later share the 14th.
  std::map<double, int> klasy;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b)
    if (PretWidoczny(e, static_cast<std::int32_t>(b + 1))) klasy[wartoscPreta(b)] = 0;
  for (std::size_t p = 0; p < e.ElementyPlaskie.size(); ++p)
    if (ElementPlaskiWidoczny(e, static_cast<std::int32_t>(p + 1))) klasy[wartoscPlaskiego(p)] = 0;
  klasy.erase(0.0);
  int numer = 0;
  for (auto& [wartosc, klasa] : klasy) klasa = std::min(++numer, 14);
  if (numer > 14 && !k.Ostrzezenie.empty()) KomunikatEdytora(e, "UWAGA", k.Ostrzezenie, "Menu Fragment");
  auto kolor = [&](double wartosc) {
    const auto i = klasy.find(wartosc);
    const int n = i == klasy.end() ? 0 : i->second;
    // On a black background the first class is drawn white.
    if (n == 1 && r.KolorTla == ui::clBlack) return ui::clWhite;
    return r.SkalaKolorow[std::clamp(n, 1, 16)];
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 5;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const std::int32_t n = static_cast<std::int32_t>(b + 1);
    const double w = wartoscPreta(b);
    ui::TPoint p1, p2;
    if (w == 0 || !PretWidoczny(e, n) || !PunktyPreta(e, n, p1, p2)) continue;
    c.Pen.Color = kolor(w);
    c.MoveTo(p1.X, p1.Y);
    c.LineTo(p2.X, p2.Y);
  }
  c.Pen.Width = k.Mapa ? 1 : 3;
  for (std::size_t p = 0; p < e.ElementyPlaskie.size(); ++p) {
    const std::int32_t n = static_cast<std::int32_t>(p + 1);
    const double w = wartoscPlaskiego(p);
    if (w == 0 || !ElementPlaskiWidoczny(e, n)) continue;
    std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, n);
    if (zarys.size() < 3) continue;
    c.Pen.Color = kolor(w);
    if (k.Mapa) {
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = c.Pen.Color;
      c.Polygon(zarys);
    } else {
      c.Polyline(zarys);
    }
  }
  c.Brush.Style = ui::bsClear;
  // The legend of the classes on the screen, class 1 first.
  if (r.CelRysunku == 0 && !klasy.empty()) {
    std::vector<std::string> teksty;
    for (const auto& [wartosc, klasa] : klasy)
      if (klasa > static_cast<int>(teksty.size()))
        teksty.push_back((k.Opis ? k.Opis(wartosc) : FormatujWartosc(e.Liczby, 0, 6, 0, wartosc)) + " ");
    UstawLegendeMapy(teksty, "");
  }
  // On a picture or paper the legend is drawn with the map.
  if (r.CelRysunku != 0 && !klasy.empty()) {
    std::vector<KlasaLegendy> legenda;
    for (const auto& [wartosc, klasa] : klasy)
      if (klasa > static_cast<int>(legenda.size())) legenda.push_back({wartosc, kolor(wartosc)});
    RysujLegendeMapy(e, c, legenda, false, "", e.Widok.WysokoscSzkicu);
  }
}

void PokazMaterialy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  KlasyElementow k;
  k.Pret = [&e](std::int32_t n) { return static_cast<double>(e.ElementyPretowe[n - 1].Material); };
  k.Plaski = [&e](std::int32_t n) { return static_cast<double>(e.ElementyPlaskie[n - 1].Material); };
  k.Mapa = e.Rysunek.MapaMat;
  k.Ostrzezenie = "Zmniejsz liczbę materiałów";
  k.Opis = [&e](double n) { return NazwaMaterialuZadania(e, static_cast<int>(n)); };
  if (k.Mapa) {
    PokazKlasyElementow(e, c, k);
    return;
  }
  // "Brzegi": the bars by class, the plane elements by the outlines of the
  // regions of one material.
  k.Plaski = nullptr;
  PokazKlasyElementow(e, c, k);
  WartosciPlaskich w;
  w.Wartosc.assign(e.ElementyPlaskie.size(), 0);
  w.Zaznaczony.assign(e.ElementyPlaskie.size(), 1);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) w.Wartosc[i] = e.ElementyPlaskie[i].Material;
  RysujBrzegiWartosci(e, c, w, szerokosc, wysokosc, "");
}

}  // namespace qd6::edytor

namespace qd6::edytor {

namespace {

// An arrow from (x0, y0) to (x1, y1) with a head of two 6-pixel strokes and
// its name beside the tip.
void Strzalka(ui::Canvas& c, int x0, int y0, int x1, int y1, const std::string& nazwa) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
  const double dx = x1 - x0, dy = y1 - y0, d = std::hypot(dx, dy);
  if (d > 0) {
    const double ux = dx / d, uy = dy / d;
    for (int s : {-1, 1}) {
      c.MoveTo(x1, y1);
      c.LineTo(static_cast<int>(std::lround(x1 - 6 * ux + s * 3 * uy)), static_cast<int>(std::lround(y1 - 6 * uy - s * 3 * ux)));
    }
  }
  c.TextOut(x1 + 3, y1 - 14, nazwa);
}

}  // namespace

void RysujUkladWspPreta(ui::Canvas& c, int szerokosc, int wysokosc, bool en) {
  c.Brush.Color = ui::clWhite;
  c.Brush.Style = ui::bsSolid;
  c.FillRect({0, 0, szerokosc, wysokosc});
  c.Brush.Style = ui::bsClear;
  c.Font.Color = ui::clBlack;
  // The origin at the bar's left third, level with the lower third.
  const int x0 = szerokosc / 3, y0 = wysokosc * 2 / 3;
  c.Pen = ui::Pen{ui::clGray, 5};
  c.MoveTo(4, y0);
  c.LineTo(szerokosc - 4, y0);
  c.Pen = ui::Pen{ui::clRed, 1};
  Strzalka(c, x0, y0, szerokosc - 16, y0, "x`");
  c.Pen = ui::Pen{ui::clBlue, 1};
  Strzalka(c, x0, y0, x0, 16, en ? "z`" : "y`");
  // Right-handed: with z′ up, y′ goes back (drawn up to the right); with
  // y′ up, z′ comes forward (drawn down to the left).
  const int d = std::min(x0 - 4, wysokosc - y0 - 4);
  if (en) Strzalka(c, x0, y0, x0 + d, y0 - d, "y`");
  else Strzalka(c, x0, y0, x0 - d, y0 + d, "z`");
}

}  // namespace qd6::edytor
