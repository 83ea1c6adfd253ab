#include "editor/okno/podpory/szkic_podpory.h"

namespace qd6::edytor {

namespace {

// A band hatched forward-diagonally in black between two heights.
void Pasmo(ui::Canvas& c, int szerokosc, int gora, int dol) {
  c.Pen.Color = ui::clBlack;
  c.Brush.Color = ui::clBlack;
  c.Brush.Style = ui::bsFDiagonal;
  c.Rectangle(0, gora, szerokosc, dol);
}

void PrzegubSzkicPodpory(ui::Canvas& c, ui::Color tlo, int w, int gora) {
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = tlo;
  c.Ellipse(w - 5, gora, w + 5, gora + 10);
}

void Prostokat(ui::Canvas& c, ui::Color tlo, int l, int g, int p, int d) {
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = tlo;
  c.Rectangle(l, g, p, d);
}

}  // namespace

void RysujSzkicPodpory(ui::Canvas& c, int szerokosc, ui::Color tlo, const SzkicPodpory& s) {
  const int w = szerokosc / 2;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = tlo;
  c.FillRect(ui::TRect{0, 0, szerokosc, 140});
  // The slab.
  c.Pen.Width = 2;
  Pasmo(c, szerokosc, 58, 65);
  c.Pen.Width = 1;
  c.Pen.Color = ui::clBlack;
  // Under it: the column or wall, of two layers a narrow one over a wider.
  if (s.DwieWarstwy) {
    Prostokat(c, tlo, w - 7, 64, w + 7, 91);
    Prostokat(c, tlo, w - 9, 90, w + 9, 116);
  } else {
    Prostokat(c, tlo, w - 7, 64, w + 7, 116);
  }
  if (s.Fundament) Prostokat(c, tlo, w - 15, 115, w + 15, 132);
  else Pasmo(c, szerokosc, 115, 122);
  c.Pen.Color = ui::clBlack;
  if (s.DolnyPrzegubGora) PrzegubSzkicPodpory(c, tlo, w, 59);
  if (s.DolnyPrzegubDol) PrzegubSzkicPodpory(c, tlo, w, 111);
  if (s.Gorny) {
    Prostokat(c, tlo, w - 7, 6, w + 7, 58);
    Pasmo(c, szerokosc, 0, 7);
    c.Pen.Color = ui::clBlack;
    if (s.GornyPrzegub) PrzegubSzkicPodpory(c, tlo, w, 1);
  }
  c.Brush.Style = ui::bsClear;
}

}  // namespace qd6::edytor
