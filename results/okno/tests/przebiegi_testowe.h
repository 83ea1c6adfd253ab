#pragma once
// Reading the courses window back from what its paint box drew: the values
// written beside each row and the values of a read-out.
#include <algorithm>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::przebiegi_testy {

inline ui::RecordingCanvas& Plotno(TFormPrzebiegSW& d) {
  return dynamic_cast<ui::RecordingCanvas&>(d.PaintBoxSW.Canvas());
}

// A value written in a row and the text that carries it.
struct Opis {
  double wartosc;
  const ui::DrawOp* op;
};

// The values written in row r (1-based), least first: the greatest above
// its zero line (45·r - 1 pixels from the top), the least on it; they end
// with the unit.
inline std::vector<Opis> Opisy(TFormPrzebiegSW& d, int r, const std::string& jednostka) {
  std::vector<Opis> v;
  for (const ui::DrawOp* op : Plotno(d).OfKind(ui::DrawKind::TextOut)) {
    const std::string& t = op->Text;
    const int y = op->Points[0].Y;
    if (y != 45 * r - 18 && y != 45 * r) continue;
    if (t.size() <= jednostka.size() || t.substr(t.size() - jednostka.size()) != jednostka) continue;
    v.push_back({TekstNaLiczbe(Stan().Liczby, t.substr(0, t.size() - jednostka.size())), op});
  }
  std::sort(v.begin(), v.end(), [](const Opis& a, const Opis& b) { return a.wartosc < b.wartosc; });
  return v;
}

// Whether row r is labelled `nazwa` at its right end, 9 pixels above its line.
inline bool Nazwa(TFormPrzebiegSW& d, int r, const std::string& nazwa) {
  const ui::DrawOp* op = Plotno(d).FindText(nazwa);
  return op && op->Points[0].X == d.PaintBoxSW.Width() - 20 && op->Points[0].Y == 45 * r - 9;
}

// The values of rows 1..n written by the read-out at column u: each beside
// the read-out line, or ending at the right edge.
inline std::vector<double> Odczytane(TFormPrzebiegSW& d, int u, int n) {
  std::vector<double> v(static_cast<std::size_t>(n), 1e9);
  const int W = d.PaintBoxSW.Width();
  for (const ui::DrawOp* op : Plotno(d).OfKind(ui::DrawKind::TextOut)) {
    const int x = op->Points[0].X;
    if (x != u + 1 && x + Plotno(d).TextWidth(op->Text) != W) continue;
    for (int j = 0; j < n; ++j)
      if (op->Points[0].Y == 45 * j + 41) v[static_cast<std::size_t>(j)] = TekstNaLiczbe(Stan().Liczby, op->Text);
  }
  return v;
}

// A click at path position x: the values written for rows 1..n.
inline std::vector<double> Odczyt(TFormPrzebiegSW& d, double x, int n) {
  Plotno(d).Clear();
  const int u = d.Kolumna(x);
  d.PaintBoxSW.MouseUp(ui::mbLeft, 0, u, 100);
  return Odczytane(d, u, n);
}

}  // namespace qd6::wyniki::przebiegi_testy
