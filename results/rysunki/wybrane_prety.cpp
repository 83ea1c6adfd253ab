// The current pick over the picture in the form the pending command needs:
// the picked bars of a design or a chain drawn thick, the chord of the
// deflection sag, the polyline of a course through nodes or plane element
// centres, the picked plane elements of a strip, and yellow squares at the
// first node of the pick.
#include <cstdlib>
#include <string>
#include <vector>

#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

bool PunktZ(const std::vector<ui::TPoint>& z, std::int32_t poz, ui::TPoint& p) {
  if (poz < 1 || poz > static_cast<std::int32_t>(z.size())) return false;
  p = z[poz - 1];
  return true;
}

// The yellow square of +-4 pixels at a node position of `z`.
void KwadratWezla(ui::Canvas& c, const std::vector<ui::TPoint>& z, std::int32_t poz,
                  ui::Color pioro) {
  ui::TPoint p;
  if (!PunktZ(z, poz, p)) return;
  c.Pen.Color = pioro;
  c.Pen.Width = 1;
  c.Brush.Color = ui::clYellow;
  c.Brush.Style = ui::bsSolid;
  c.Rectangle(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
}

// A polyline through the points in pick order (a point outside `z` is
// skipped).
void Lamana(ui::Canvas& c, const std::vector<ui::TPoint>& z, const std::vector<std::int32_t>& pozycje) {
  bool pierwszy = true;
  for (std::int32_t poz : pozycje) {
    ui::TPoint p;
    if (!PunktZ(z, poz, p)) continue;
    if (pierwszy)
      c.MoveTo(p.X, p.Y);
    else
      c.LineTo(p.X, p.Y);
    pierwszy = false;
  }
}

// The outline of a plane element through its node points.
void ZarysElementu(const Wyniki& w, ui::Canvas& c, std::int32_t e) {
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return;
  const auto& el = w.ElementyPlaskie[e - 1];
  std::vector<ui::TPoint> p;
  for (int i = 0; i < 5; ++i) {
    // Node 1 is negative in a removed element; an unused slot is 0.
    const std::int32_t n = i == 0 ? std::abs(el.Wezly[0]) : el.Wezly[i];
    ui::TPoint q;
    if (n > 0 && PunktZ(w.Rysunek.PunktyEkranu, n, q)) p.push_back(q);
  }
  if (p.size() < 2) return;
  c.MoveTo(p.back().X, p.back().Y);
  for (const ui::TPoint& q : p) c.LineTo(q.X, q.Y);
}

}  // namespace

void RysujWybraneElementy(Wyniki& w, ui::Canvas& c) {
  for (std::int32_t e : w.Rysunek.ZbiorWyboru) ZarysElementu(w, c, e);
}

void RysujWybranePrety(Wyniki& w, ui::Canvas& c) {
  TStanRysunku& r = w.Rysunek;
  const StanWyboru& s = w.WarstwyPretow.Wybor;
  const TrybyWyboru& t = s.Tryby;
  if (r.ZbiorWyboru.empty() || s.PunktyWyboru.empty()) return;
  const bool ekran = r.Cel == CelRysunku::Ekran;
  const ui::Color czerwony = Kolor(w, KolorCzerwony), niebieski = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, ekran ? 3 : r.GruboscMapy, czerwony, ui::psSolid, 8, niebieski, 0, Kolor(w, KolorTla),
             ui::bsSolid);
  c.Pen.Mode = ui::pmCopy;
  const int gruboscLinii = c.Pen.Width;
  const std::vector<ui::TPoint>& wezly = r.PunktyEkranu;
  const std::int32_t pierwszyWezel = s.PunktyWyboru.front().Numer;

  if ((w.Warstwa.KlasyStali || w.Warstwa.Drewno || t.ZelbetPretow || t.LancuchPrzebiegow) &&
      r.ZbiorWyboru.front() > 0) {
    // The picked items are bars: each between its undeformed end nodes.
    for (std::int32_t b : r.ZbiorWyboru) {
      if (b < 1 || b > static_cast<std::int32_t>(w.ElementyPretowe.size())) continue;
      const TPret& p = w.ElementyPretowe[b - 1];
      ui::TPoint a, e;
      if (!PunktZ(wezly, std::abs(p.Wezel1), a) || !PunktZ(wezly, std::abs(p.Wezel2), e)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(e.X, e.Y);
    }
    KwadratWezla(c, wezly, pierwszyWezel, niebieski);
    if (w.Listy.OknoListyOtwarte) {
      // The numbers of the chain's ends one line above them.
      UstawPioro(w, c, 1, czerwony, ui::psSolid, 8, niebieski, 0, Kolor(w, KolorTla), ui::bsSolid);
      const int linia = r.Cel == CelRysunku::Strona ? c.TextHeight("1") : 13 * r.SkalaSymboli;
      for (std::int32_t n : s.KonceLancucha) {
        ui::TPoint p;
        if (!PunktZ(wezly, n, p)) continue;
        std::string t(1, ' ');
        t += std::to_string(NumerWlasny(w, w.IndeksyWezlow, n));
        t += ' ';
        c.TextOut(p.X, p.Y - linia, t);
      }
    } else if (!w.WarstwyPretow.Pokaz.UkladyBelek) {
      RysujOsiePretaWybranego(w, c, r.ZbiorWyboru.front());
    }
  } else if (w.Warstwa.Wyboczenie) {
    RysujOsiePretaWybranego(w, c, r.ZbiorWyboru.front());
  } else if (w.Warstwa.SilyWPasmie && (ekran || t.ModelPasma)) {
    RysujWybraneElementy(w, c);
  } else if (t.WezlyLubSlup || (t.Przebieg && (s.Narzedzie == NarzedzieWyboru::Odcinek ||
                                               s.Narzedzie == NarzedzieWyboru::Lamana ||
                                               s.Narzedzie == NarzedzieWyboru::Luk))) {
    std::vector<std::int32_t> pozycje;
    for (const TPunktWyboru& p : s.PunktyWyboru) pozycje.push_back(p.Numer);
    if (t.StrzalkaUgiecia) {
      // The sag is measured on the chord between the first and the last node.
      const std::vector<ui::TPoint>& z = r.PunktyEkranuUgiete.empty() ? wezly : r.PunktyEkranuUgiete;
      Lamana(c, z, {pozycje.front(), pozycje.back()});
      KwadratWezla(c, z, pozycje.front(), niebieski);
      c.Pen.Width = gruboscLinii;
    } else {
      Lamana(c, wezly, pozycje);
    }
  }
  if (t.ElementyPrzebiegu) {
    c.Pen.Color = czerwony;
    c.Pen.Width = gruboscLinii;
    Lamana(c, r.SrodkiPlaskichEkranu, r.ZbiorWyboru);
  }
  if (!t.StrzalkaUgiecia && !w.Warstwa.SilyWPasmie && !t.ZelbetPretow) {
    const std::int32_t n = s.KonceLancucha[0] > 0 ? s.KonceLancucha[0] : pierwszyWezel;
    KwadratWezla(c, wezly, n, Kolor(w, KolorGranatowy));
  }
}

}  // namespace qd6::wyniki
