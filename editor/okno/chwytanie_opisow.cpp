#include "editor/okno/chwytanie_opisow.h"

#include <memory>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"

namespace qd6::edytor {

namespace {

// The label being dragged: its index, the press point and its box then,
// and the outline drawn last (empty: none on the screen).
struct Chwyt {
  int opis = -1;
  ui::TPoint poczatek;
  ui::TRect ramka;
  ui::TRect narysowana;
};

ui::TRect Przesunieta(const ui::TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

}  // namespace

int OpisPodMysza(const ListyOpisow& o, int x, int y) {
  for (std::size_t i = 0; i < o.RamkiOdczytow.size() && i < o.OdczytyRysunku.size(); ++i) {
    const ui::TRect& r = o.RamkiOdczytow[i];
    if (r.Left < x && x < r.Right && r.Top < y && y < r.Bottom) return static_cast<int>(i);
  }
  return -1;
}

void PodlaczChwytanieOpisow(TFormDane& okno) {
  auto chwyt = std::make_shared<Chwyt>();
  Edytor& e = okno.e_;
  // The outline is drawn as a focus rectangle: drawn again at the same
  // place it is gone.
  auto obrys = [&okno, chwyt](const ui::TRect& r) {
    if (chwyt->narysowana.Right > chwyt->narysowana.Left) okno.PaintBoxSzkic.Canvas().DrawFocusRect(chwyt->narysowana);
    chwyt->narysowana = r;
    if (r.Right > r.Left) okno.PaintBoxSzkic.Canvas().DrawFocusRect(r);
  };
  ui::MouseEvent dol = okno.PaintBoxSzkic.OnMouseDown;
  okno.PaintBoxSzkic.OnMouseDown = [&okno, &e, chwyt, obrys, dol](ui::Component* c, ui::MouseButton b, ui::ShiftState s,
                                                                   int x, int y) {
    const int i = b == ui::mbLeft && !okno.TrybPowiekszaniaOknem && !okno.TrybPowiekszaniaKlikiem
                      ? OpisPodMysza(e.Opisy, x, y)
                      : -1;
    if (i < 0) {
      if (dol) dol(c, b, s, x, y);
      return;
    }
    if (okno.ButtonZamknij.Enabled()) okno.ButtonZamknij.SetFocus();
    *chwyt = {i, {x, y}, e.Opisy.RamkiOdczytow[i], {}};
    obrys(chwyt->ramka);
  };
  ui::MouseMoveEvent ruch = okno.PaintBoxSzkic.OnMouseMove;
  okno.PaintBoxSzkic.OnMouseMove = [chwyt, obrys, ruch](ui::Component* c, ui::ShiftState s, int x, int y) {
    if (ruch) ruch(c, s, x, y);
    if (chwyt->opis >= 0) obrys(Przesunieta(chwyt->ramka, x - chwyt->poczatek.X, y - chwyt->poczatek.Y));
  };
  ui::MouseEvent gora = okno.PaintBoxSzkic.OnMouseUp;
  okno.PaintBoxSzkic.OnMouseUp = [&okno, &e, chwyt, obrys, gora](ui::Component* c, ui::MouseButton b, ui::ShiftState s,
                                                                  int x, int y) {
    if (chwyt->opis < 0) {
      if (gora) gora(c, b, s, x, y);
      return;
    }
    obrys({});
    const auto i = static_cast<std::size_t>(chwyt->opis);
    chwyt->opis = -1;
    if (b != ui::mbLeft || i >= e.Opisy.OdczytyRysunku.size()) return;
    TOdczytRysunku& o = e.Opisy.OdczytyRysunku[i];
    o.PrzesuniecieX += x - chwyt->poczatek.X;
    o.PrzesuniecieY += y - chwyt->poczatek.Y;
    // An offset of 0 along x marks a label not placed yet, which the
    // painter sets beside its item again: a pixel keeps it where it was put.
    if (o.PrzesuniecieX == 0) o.PrzesuniecieX = 1;
    okno.Przerysuj();
  };
}

}  // namespace qd6::edytor
