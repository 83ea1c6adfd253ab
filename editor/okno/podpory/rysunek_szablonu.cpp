#include "editor/okno/podpory/rysunek_szablonu.h"

#include <algorithm>
#include <string>

#include "editor/edytor.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/widok.h"
#include "editor/podpory/szablon.h"

namespace qd6::edytor {

void RysujSzablon(const Edytor& e, ui::Canvas& c) {
  const auto& sz = e.Podpory.Szablon;
  if (sz.PozycjeSzablonu.empty()) return;
  const int r = 3 * std::max(sz.WielkoscZnakuSzablonu, 1);
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = 4;
  c.Pen.Color = e.Rysunek.KolorNiebieski;
  c.Brush.Style = ui::bsClear;
  auto kolo = [&](const ui::TPoint& p) { c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r); };
  for (const TPozycjaSzablonu& s : sz.PozycjeSzablonu) {
    const ui::TPoint a = RzutujPunkt(e, {s.X, s.Y, 0});
    c.Pen.Style = ui::psSolid;
    kolo(a);
    if (s.Rodzaj == kPozycjaSlup) continue;
    const ui::TPoint b = RzutujPunkt(e, {s.Xk, s.Yk, 0});
    kolo(b);
    c.Pen.Style = ui::psDot;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
}

void RysujOpisySzablonu(Edytor& e, ui::Canvas& c) {
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytSzablonu) continue;
    const std::string t = std::string(o.Numer < 1 ? "Ściana: " : "Słup: ") + std::to_string(o.DrugiNumer);
    RysujEtykieteOdczytu(e, c, RzutujPunkt(e, {o.Wartosc1, o.Wartosc2, 0}), {t}, o);
  }
}

void UsunOpisySzablonu(Edytor& e) { UsunOpisyRodzaju(e, kOdczytSzablonu, 0); }

}  // namespace qd6::edytor
