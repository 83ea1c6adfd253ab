// Read-out labels moved with the mouse: a label whose box the press falls
// strictly inside is grabbed, its frame follows the mouse in a dotted
// outline, and the release leaves the label where the frame stands.
#include <algorithm>

#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool TFormWyniki::ChwycEtykiete(int x, int y) {
  TStanRysunku& r = w_.Rysunek;
  if (ButtonZamknij.Enabled()) ButtonZamknij.SetFocus();
  r.PrzesuwanaEtykieta = false;
  // The first place of the list whose box holds the point; boxes not drawn
  // (no size yet) cannot be taken.
  const TStanRysunku::PudelkoEtykiety* chwycona = nullptr;
  for (const auto& p : r.PudelkaEtykiet) {
    const ui::TRect& b = p.Pudelko;
    if (p.Miejsce >= r.MiejscaOdczytu.size() || b.Right <= b.Left || b.Bottom <= b.Top) continue;
    if (!(x > b.Left && x < b.Right && y > b.Top && y < b.Bottom)) continue;
    if (!chwycona || p.Miejsce < chwycona->Miejsce) chwycona = &p;
  }
  if (!chwycona) return false;
  r.ChwyconaEtykieta = *chwycona;
  r.RamkaEtykiety = chwycona->Pudelko;
  r.ChwytEtykiety = {x - chwycona->Pudelko.Left, y - chwycona->Pudelko.Top};
  r.PrzesuwanaEtykieta = true;
  PaintBoxSzkic.Canvas().DrawFocusRect(r.RamkaEtykiety);
  return true;
}

bool TFormWyniki::MyszEtykiety(int zdarzenie, int x, int y) {
  TStanRysunku& r = w_.Rysunek;
  if (!r.PrzesuwanaEtykieta) return false;
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  // The frame drawn last goes off (a focus rectangle is its own eraser).
  c.DrawFocusRect(r.RamkaEtykiety);
  const int w = r.RamkaEtykiety.Right - r.RamkaEtykiety.Left, h = r.RamkaEtykiety.Bottom - r.RamkaEtykiety.Top;
  const ui::TPoint lg{x - r.ChwytEtykiety.X, y - r.ChwytEtykiety.Y};
  r.RamkaEtykiety = {lg.X, lg.Y, lg.X + w, lg.Y + h};
  if (zdarzenie == 1) {
    c.DrawFocusRect(r.RamkaEtykiety);
    return true;
  }
  // Released: the place keeps the corner its offset names.
  r.PrzesuwanaEtykieta = false;
  const auto& p = r.ChwyconaEtykieta;
  if (p.Miejsce < r.MiejscaOdczytu.size()) {
    TMiejsceOdczytu& m = r.MiejscaOdczytu[p.Miejsce];
    const ui::TPoint rog = p.OdLewegoGornego ? lg : ui::TPoint{lg.X + w, lg.Y + h};
    m.OdsuniecieX = rog.X - p.Punkt.X;
    m.OdsuniecieY = rog.Y - p.Punkt.Y;
    // An offset of 0 would read as a label never placed.
    if (m.OdsuniecieX == 0) m.OdsuniecieX = p.OdLewegoGornego ? 1 : -1;
  }
  PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
