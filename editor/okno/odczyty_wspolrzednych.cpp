// Coordinate read-outs of picked nodes on the sketch.
#include "editor/okno/odczyty_wspolrzednych.h"

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

std::vector<std::string> LinieWspolrzednych(const TWezel& w, std::uint8_t typModelu, int miejsca) {
  auto linia = [miejsca](const char* nazwa, double v) { return nazwa + FormatujLiczbe(miejsca, v) + "m"; };
  std::vector<std::string> l{linia(typModelu == 7 ? "R=" : "X=", w.x)};
  // Y: the space truss, the grillage and the models of the X-Y plane and
  // space; Z: the trusses, the frames and the shell.
  if (typModelu == 2 || (typModelu >= 5 && typModelu <= 10)) l.push_back(linia("Y=", w.y));
  if (typModelu == 1 || typModelu == 2 || typModelu == 4 || typModelu == 6 || typModelu == 10)
    l.push_back(linia("Z=", w.z));
  return l;
}

void RysujOdczytWspolrzednych(ui::Canvas& c, int szerokosc, int wysokosc) {
  Edytor& e = StanEdytora();
  const StanRysunku& s = Rysunek();
  const auto& pw = Widok().PunktyWezlow;
  auto pokazany = [&](std::int32_t n) {
    return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= pw.size() &&
           static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && e.WidoczneWezly[n - 1] &&
           static_cast<std::size_t>(n) <= e.WspolrzedneWezlow.size();
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  if (s.TylkoIkony) {
    c.Pen.Width = 2;
    c.Pen.Color = s.KolorCzerwony;
    c.Brush.Style = ui::bsClear;
    for (const TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
      // Only nodes get markers; an arc centre's number is no node.
      if (o.Rodzaj != kOdczytWspolrzednych || o.PunktAlternatywny || !pokazany(o.Numer)) continue;
      const ui::TPoint p = pw[o.Numer - 1];
      c.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    }
    c.Pen.Width = 1;
    return;
  }
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  const std::uint8_t typ = e.Naglowek().TypModelu;
  c.Font.Size = 8;
  c.Font.Style = 0;
  const auto& srodki = e.Edycja.SrodkiLukow;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytWspolrzednych) continue;
    // An arc centre: its point, labelled where it falls inside the frame.
    if (o.PunktAlternatywny) {
      if (o.Numer < 1 || static_cast<std::size_t>(o.Numer) > srodki.size()) continue;
      const auto& m = srodki[o.Numer - 1];
      const ui::TPoint p = RzutujPunkt({m[0], m[1], m[2]});
      if (!(p.X > 0 && p.X < szerokosc && p.Y > 0 && p.Y < wysokosc)) continue;
      auto linia = [miejsca](const char* nazwa, double v) { return nazwa + FormatujLiczbe(miejsca, v) + "m"; };
      RysujEtykieteOdczytu(c, p, {linia("Xs=", m[0]), linia("Ys=", m[1]), linia("Zs=", m[2])}, o);
      c.Pen.Width = 2;
      c.Pen.Color = s.KolorCzerwony;
      c.Brush.Style = ui::bsClear;
      c.Ellipse(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
      c.Pen.Width = 1;
      continue;
    }
    if (!pokazany(o.Numer)) continue;
    const ui::TPoint p = pw[o.Numer - 1];
    if (o.Znacznik > 0) {
      c.Pen.Width = 1;
      c.Pen.Color = s.KolorCzerwony;
      c.MoveTo(p.X - 5, p.Y);
      c.LineTo(p.X + 6, p.Y);
      c.MoveTo(p.X, p.Y - 5);
      c.LineTo(p.X, p.Y + 6);
    }
    RysujEtykieteOdczytu(c, p, LinieWspolrzednych(e.WspolrzedneWezlow[o.Numer - 1], typ, miejsca), o);
    if (o.PiszNumer) {
      c.Brush.Style = ui::bsClear;
      c.Font.Color = s.KolorNiebieski;
      c.TextOut(p.X, p.Y - 13, std::to_string(o.Numer));
    }
  }
}

}  // namespace qd6::edytor
