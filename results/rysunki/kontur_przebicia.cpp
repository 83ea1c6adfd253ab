#include "results/rysunki/kontur_przebicia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "results/design/zelbet/przebicie.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// How the points of the place reach the canvas: in the sketch round the
// place's point at a scale of pixels per metre, in the model view where
// the view puts the plate's nodes.
struct UkladKonturu {
  const Wyniki& w;
  const zelbet::DanePrzebicia& d;
  bool Szkic = true;
  ui::TPoint Miejsce{};  // the punching place on the canvas
  double Skala = 0;      // pixels per metre (the view's scale times its zoom)
  ui::TPoint Punkt(double x, double y) const {
    if (Szkic) return {Miejsce.X + Zaokraglij(x * Skala), Miejsce.Y - Zaokraglij(y * Skala)};
    return PunktPrzebiciaWidoku(w, d, x, y);
  }
  // The centroid of the control section, given in the column's axes.
  ui::TPoint Srodek() const {
    const double kat = d.Alfa * std::numbers::pi / 180, sn = std::sin(kat), cs = std::cos(kat);
    return {Miejsce.X - Zaokraglij((-cs * d.xS + sn * d.yS) * Skala),
            Miejsce.Y - Zaokraglij((sn * d.xS + cs * d.yS) * Skala)};
  }
};

void Linia(ui::Canvas& c, ui::TPoint a, ui::TPoint b) {
  c.MoveTo(a.X, a.Y);
  c.LineTo(b.X, b.Y);
}

// The column's section, hatched, closed by its first point again; its
// first point on the canvas, none without a section.
std::optional<ui::TPoint> RysujObrys(const Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p,
                                     const UkladKonturu& u) {
  if (p.ObrysSlupa.empty()) return std::nullopt;
  std::vector<ui::TPoint> obrys;
  for (const auto& q : p.ObrysSlupa) obrys.push_back(u.Punkt(q[0], q[1]));
  obrys.push_back(obrys.front());
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = Kolor(w, KolorZielony);
  c.Brush.Style = ui::bsFDiagonal;
  c.Brush.Color = Kolor(w, KolorZielony);
  c.Polygon(obrys);
  return obrys.front();
}

// The sketch's X and Y axes of the section from the place and the cross of
// the centroid "Sc", with the column's pen; lengths in millimetres of the
// page.
void RysujOsieSzkicu(const Wyniki& w, ui::Canvas& c, const UkladKonturu& u, double pikseleNaMm) {
  c.Pen.Width = 1;
  c.Pen.Color = Kolor(w, KolorZielony);
  c.Brush.Style = ui::bsClear;
  c.Font.Color = Kolor(w, KolorNiebieski);
  auto mm = [&](double n) { return Zaokraglij(n * pikseleNaMm); };
  const int cx = u.Miejsce.X, cy = u.Miejsce.Y;
  Linia(c, {cx - mm(2), cy}, {cx + mm(11), cy});
  c.Polyline({{cx + mm(11), cy}, {cx + mm(8), cy + mm(1)}, {cx + mm(8), cy - mm(1)}, {cx + mm(11), cy}});
  c.TextOut(cx + mm(12), cy - c.TextHeight("X") / 2, "X");
  Linia(c, {cx, cy + mm(2)}, {cx, cy - mm(11)});
  c.Polyline({{cx, cy - mm(11)}, {cx - mm(1), cy - mm(8)}, {cx + mm(1), cy - mm(8)}, {cx, cy - mm(11)}});
  c.TextOut(cx - c.TextWidth("Y") / 2, cy - mm(11) - c.TextHeight("Y"), "Y");
  const ui::TPoint sc = u.Srodek();
  Linia(c, {sc.X - mm(2), sc.Y}, {sc.X + mm(2), sc.Y});
  Linia(c, {sc.X, sc.Y - mm(2)}, {sc.X, sc.Y + mm(2)});
  c.TextOut(sc.X + mm(0.5), sc.Y - c.TextHeight("Sc"), "Sc");
}

// The largest |τ| over the points that begin a segment of the perimeter
// (the first found wins a tie): its signed value and its point.
struct Maksimum {
  bool Jest = false;
  double Tau = 0;
  ui::TPoint Punkt{};
};

// The stress the labels and the stirrups' lines compare with: K2·fctd by
// the Polish code, vRd,c by EN 6.4.
double GranicaNaprezen(const zelbet::Przebicie& p) { return p.EN ? p.WynikEN.vRdc : p.Dane.K2 * p.Dane.fctd; }

// The perimeter: each segment whose two points both take part. Once the
// stirrups are computed, a thick line over the part of each segment where
// |τ| exceeds k·fctd: from the point beyond it, else from the segment's
// middle; the last segment's end stress is the first point's.
Maksimum RysujObwod(const Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p, const UkladKonturu& u) {
  const std::vector<zelbet::PunktKonturu>& k = p.KonturKontrolny;
  const bool strzemiona = p.Dane.StanWyniku == zelbet::StanWynikuPrzebicia::Strzemiona;
  const double granica = GranicaNaprezen(p);
  Maksimum m;
  for (std::size_t i = 0; i + 1 < k.size(); ++i) {
    if (!k[i].Aktywny || !k[i + 1].Aktywny) continue;
    const ui::TPoint a = u.Punkt(k[i].x, k[i].y), b = u.Punkt(k[i + 1].x, k[i + 1].y);
    if (!m.Jest || std::abs(k[i].Tau) > std::abs(m.Tau)) m = {true, k[i].Tau, a};
    c.Pen.Width = 2;
    c.Pen.Color = Kolor(w, KolorCzerwony);
    Linia(c, a, b);
    if (!strzemiona) continue;
    const bool ponadA = std::abs(k[i].Tau) > granica;
    const bool ponadB = std::abs(k[i + 2 == k.size() ? 0 : i + 1].Tau) > granica;
    if (!ponadA && !ponadB) continue;
    const ui::TPoint srodekOdcinka{Zaokraglij((a.X + b.X) / 2.0), Zaokraglij((a.Y + b.Y) / 2.0)};
    c.Pen.Width = 6;
    c.Pen.Color = Kolor(w, KolorNiebieski);
    Linia(c, ponadA ? a : srodekOdcinka, ponadB ? b : srodekOdcinka);
  }
  return m;
}

// The value labels. The further value of the place at the column's first
// corner. The largest stress, on paper compared with k·fctd (or "Wkłady
// sztywne" from 1,4·k·fctd up), with the stirrup density of the computed
// stirrups, at its point; the total of the stirrups and their steel at the
// place. Both stirrup lines are kept for the report.
void RysujOpisy(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const zelbet::Przebicie& p,
                std::optional<ui::TPoint> naroznik, const Maksimum& m, ui::TPoint miejsce,
                std::array<std::string, 2>* opisy) {
  TStanRysunku& r = w.Rysunek;
  const zelbet::DanePrzebicia& d = p.Dane;
  r.LinieEtykiety.clear();
  if (d.OpisDodatkowy && naroznik) {
    DodajOpisWartosci(w, "", "MPa", d.WartoscOpisu);
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, *naroznik, false, true, ui::clAqua);
  }
  if (!m.Jest) return;
  const bool pokaz = w.Plaskie.Menu.MiejscaMaxPok;
  const double kf = GranicaNaprezen(p);
  if (r.Cel != CelRysunku::Ekran && (p.EN || 1.4 * kf > m.Tau)) {
    DodajOpisWartosci(w, "", (kf > m.Tau ? "<" : ">") + FormatujWartosc(w.Liczby, 2, 6, 2, kf) + "MPa", m.Tau);
  } else {
    DodajOpisWartosci(w, "", "MPa", m.Tau);
    if (r.Cel != CelRysunku::Ekran) DodajLinieEtykiety(w, "Wkłady sztywne");
  }
  const bool strzemiona = d.StanWyniku == zelbet::StanWynikuPrzebicia::Strzemiona && d.fyd > 0;
  // The bars of one stirrup leg: the area carried over the stirrup bar's.
  const double pret = std::numbers::pi * d.FiStrzemion * d.FiStrzemion / 4;
  auto pretow = [&](double pole) {
    return static_cast<long long>(std::trunc(std::abs(m.Tau) * pole / d.fyd * 1e6 / pret)) + 1;
  };
  // By EN the legs of one perimeter and of all of them (6.52).
  const zelbet::WynikPrzebiciaEN& en = p.WynikEN;
  if (strzemiona) {
    const std::string gestosc =
        p.EN ? "n=" + std::to_string(en.Ramiona) + "/obw" : "n=" + std::to_string(pretow(d.d)) + "/mb";
    DodajLinieEtykiety(w, gestosc);
    if (opisy) (*opisy)[1] = UtnijZnaki(gestosc, 10);
  }
  if (pokaz) EtykietaWedlugWyboru(w, c, szerokosc, wysokosc, m.Punkt);
  r.LinieEtykiety.clear();
  if (!strzemiona) return;
  const std::string razem = "N=" + std::to_string(p.EN ? static_cast<long long>(en.Ramiona) * en.Obwody : pretow(d.A)) +
                           "#" + FormatujWartosc(w.Liczby, 0, 4, 4, d.FiStrzemion);
  DodajLinieEtykiety(w, razem);
  DodajLinieEtykiety(w, d.StalStrzemion);
  if (opisy) (*opisy)[0] = UtnijZnaki(razem, 10);
  if (pokaz) EtykietaWedlugWyboru(w, c, szerokosc, wysokosc, miejsce);
  r.LinieEtykiety.clear();
}

}  // namespace

void RysujKonturPrzebicia(Wyniki& w, ui::Canvas& c, const zelbet::Przebicie& p, ui::TPoint srodek, double skala,
                          double pikseleNaMm, const ui::TRect& ramka) {
  const UkladKonturu u{w, p.Dane, true, srodek, skala};
  const std::optional<ui::TPoint> naroznik = RysujObrys(w, c, p, u);
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  RysujOsieSzkicu(w, c, u, pikseleNaMm);
  const Maksimum m = RysujObwod(w, c, p, u);
  if (w.Rysunek.BezOpisowWartosci) return;
  // The labels stay inside the box of the sketch.
  TStanRysunku& r = w.Rysunek;
  const int L = r.LewyMargines, T = r.GornyMargines;
  r.LewyMargines = ramka.Left;
  r.GornyMargines = ramka.Top;
  RysujOpisy(w, c, ramka.Right - ramka.Left, ramka.Bottom - ramka.Top, p, naroznik, m, srodek, nullptr);
  r.LewyMargines = L;
  r.GornyMargines = T;
}

void RysujKonturPrzebiciaWidoku(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, zelbet::Przebicie& p,
                                const StanKonturuPrzebicia& s) {
  if (p.KonturKontrolny.empty()) return;
  TStanRysunku& r = w.Rysunek;
  const zelbet::DanePrzebicia& d = p.Dane;
  UkladKonturu u{w, d, false};
  u.Skala = r.SkalaRysunku * r.Powiekszenie;
  u.Miejsce = u.Punkt(0, 0);
  // The points where the screen shows them, for the window pick of the
  // contour's points.
  if (r.Cel == CelRysunku::Ekran)
    for (zelbet::PunktKonturu& q : p.KonturKontrolny) {
      const ui::TPoint e = PunktNaEkran(w, {d.X + q.x, d.Y + q.y, d.Z});
      q.Narysowany = true;
      q.EkranX = e.X;
      q.EkranY = e.Y;
    }
  const std::optional<ui::TPoint> naroznik = RysujObrys(w, c, p, u);
  // The centroid of the control section: a cross of ±10 pixels.
  UstawPioro(w, c, 2, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsClear);
  const ui::TPoint sc = u.Srodek();
  Linia(c, {sc.X - 10, sc.Y}, {sc.X + 10, sc.Y});
  Linia(c, {sc.X, sc.Y - 10}, {sc.X, sc.Y + 10});
  c.TextOut(sc.X + 3, sc.Y - 17, "Sc");
  const Maksimum m = RysujObwod(w, c, p, u);
  if (!r.BezOpisowWartosci) RysujOpisy(w, c, szerokosc, wysokosc, p, naroznik, m, u.Miejsce, &p.OpisyStrzemion);
  // The clicks of an opening: the reach of 10·d beyond the column round
  // the place, and the plate's free edges, which an opening is cut to.
  if (s.Otwory) {
    const double zasieg = 10 * d.d + (d.Okragly ? d.Bx / 2 : (d.Bx + d.By) / 4);
    const int promien = Zaokraglij(zasieg * u.Skala);
    UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsClear);
    c.Ellipse(u.Miejsce.X - promien, u.Miejsce.Y - promien, u.Miejsce.X + promien, u.Miejsce.Y + promien);
    if (w.KrawedzieSwobodne.empty()) WyznaczKrawedzieBrzegowe(w, w.TypModelu() == TypModeluZadania::Powloka);
    c.Pen.Width = 2;
    c.Pen.Color = Kolor(w, KolorFuksja);
    const auto& P = r.PunktyEkranu;
    const auto n = static_cast<std::int32_t>(P.size());
    for (const auto& [a, b] : w.KrawedzieSwobodne)
      if (a >= 1 && b >= 1 && a <= n && b <= n) Linia(c, P[a - 1], P[b - 1]);
    RysujPromienieOtworu(w, c, u.Miejsce, s.PunktyOtworu);
  }
  // The dialog's warnings are prompts of the screen.
  if (r.Cel != CelRysunku::Ekran) return;
  if (s.KonturDoKorekty && !s.Otwory)
    PokazKomunikatNaRysunku(w, c, szerokosc, wysokosc / 2, ui::clRed, "Kontur kontrolny powinien być skorygowany");
  if (s.StrzemionaOczekuja)
    PokazKomunikatNaRysunku(w, c, szerokosc * 3 / 2, s.WierszDialogu, ui::clPurple,
                            "Oblicz strzemiona jeśli chcesz wybrać kolejne miejsce");
}

ui::TPoint PunktPrzebiciaWidoku(const Wyniki& w, const zelbet::DanePrzebicia& d, double x, double y) {
  const TStanRysunku& r = w.Rysunek;
  const ui::TPoint e = PunktNaEkran(w, {d.X + x, d.Y + y, d.Z});
  return {e.X + r.LewyMargines, e.Y + r.GornyMargines};
}

void RysujPromienieOtworu(Wyniki& w, ui::Canvas& c, ui::TPoint miejsce, const std::vector<ui::TPoint>& punkty) {
  if (punkty.empty()) return;
  c.Pen.Width = 1;
  c.Pen.Color = Kolor(w, KolorCzerwony);
  c.Pen.Style = ui::psSolid;
  c.Pen.Mode = ui::pmCopy;
  for (const ui::TPoint& q : punkty) Linia(c, miejsce, q);
}

double SkalaKonturuPrzebicia(const zelbet::Przebicie& p, int bok) {
  double mx = 0, my = 0;
  for (const zelbet::PunktKonturu& q : p.KonturKontrolny) {
    mx = std::max(mx, std::abs(q.x));
    my = std::max(my, std::abs(q.y));
  }
  const double rozpietosc = 2 * std::max(mx, my);
  return rozpietosc > 0 ? 0.8 * bok / rozpietosc : 0;
}

}  // namespace qd6::wyniki
