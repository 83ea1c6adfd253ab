// Hinges and their read-out labels on the sketch.
#include "editor/okno/edycja/rysunek_przegubow.h"

#include "editor/okno/etykiety_szkicu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/typy.h"

namespace qd6::edytor {

namespace {

int ZaokrRysunekPrzegubow(double v) { return static_cast<int>(std::lround(v)); }

TPunkt3 PunktRysunekPrzegubow(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

bool WezelPokazanyRysunekPrzegubow(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= e.WidoczneWezly.size() &&
         static_cast<std::size_t>(n) <= e.Widok.PunktyWezlow.size() && e.WidoczneWezly[n - 1];
}

double DlugoscPretaRysunekPrzegubow(const Edytor& e, const TPret& p) {
  const TPunkt3 a = PunktRysunekPrzegubow(e, std::abs(p.Wezel1)), b = PunktRysunekPrzegubow(e, std::abs(p.Wezel2));
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// The point of bar n at distance d from its end `koniec` (1 or 2).
TPunkt3 PunktNaPrecie(const Edytor& e, const TPret& p, int koniec, double d) {
  TPunkt3 a = PunktRysunekPrzegubow(e, std::abs(p.Wezel1)), b = PunktRysunekPrzegubow(e, std::abs(p.Wezel2));
  if (koniec == 2) std::swap(a, b);
  const double L = DlugoscPretaRysunekPrzegubow(e, p);
  const double t = L > 0 ? std::clamp(d / L, 0.0, 1.0) : 0;
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// The hinge types, kept while the painter runs.
std::vector<TTypPrzegubu> Typy(Edytor& e) {
  std::vector<TTypPrzegubu> t;
  if (e.Pliki().TYG.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TYG, t));  // read only: a damaged file gives its whole records
  return t;
}

const TTypPrzegubu* Typ(const std::vector<TTypPrzegubu>& typy, std::uint8_t kod) {
  if (typy.empty()) return nullptr;
  return kod >= 1 && kod <= typy.size() ? &typy[kod - 1] : &typy[0];
}

// An axis of length A pixels from the sketch point of p along the model
// direction d, with one arrowhead and its name.
void RysujOs(const Edytor& e, ui::Canvas& c, const TPunkt3& p, const double d[3], double A, const std::string& nazwa) {
  const ui::TPoint a = RzutujPunkt(e, p);
  const ui::TPoint b = RzutujPunkt(e, {p.x + d[0], p.y + d[1], p.z + d[2]});
  const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
  if (l < 1e-9) return;  // an axis along the line of sight
  const double ux = dx / l, uy = dy / l;
  const int ex = a.X + ZaokrRysunekPrzegubow(ux * A), ey = a.Y + ZaokrRysunekPrzegubow(uy * A);
  c.MoveTo(a.X, a.Y);
  c.LineTo(ex, ey);
  const double g = 6;  // the arrowhead
  c.MoveTo(ex, ey);
  c.LineTo(ex - ZaokrRysunekPrzegubow(g * ux - 0.5 * g * uy), ey - ZaokrRysunekPrzegubow(g * uy + 0.5 * g * ux));
  c.MoveTo(ex, ey);
  c.LineTo(ex - ZaokrRysunekPrzegubow(g * ux + 0.5 * g * uy), ey - ZaokrRysunekPrzegubow(g * uy - 0.5 * g * ux));
  c.Brush.Style = ui::bsClear;
  c.TextOut(ex + ZaokrRysunekPrzegubow(4 * ux), ey + ZaokrRysunekPrzegubow(4 * uy) - c.TextHeight(nazwa) / 2, nazwa);
}

}  // namespace

void RysujOsiePlaszczyzny(const Edytor& e, ui::Canvas& c, const TPunkt3& a, const TPunkt3& b, const TPunkt3& p3) {
  TMacierz3 osie{};
  if (!NormalnaTrojkata(a, b, p3, osie)) return;
  const StanRysunku& s = e.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = s.KolorNiebieski;
  c.Font.Color = s.KolorNiebieski;
  c.Font.Size = 8;
  c.Font.Style = 0;
  const double e2[3] = {osie[0][1], osie[1][1], osie[2][1]}, e3[3] = {osie[0][2], osie[1][2], osie[2][2]};
  RysujOs(e, c, a, e2, 30, "y`");
  RysujOs(e, c, a, e3, 30, "z`");
}

// A yellow label box with the lines, above and to the right of the point,
// joined to it by a leader line; the read-out's own offset moves the box.
void RysujEtykieteOdczytu(Edytor& e, ui::Canvas& c, const ui::TPoint& p, const std::vector<std::string>& linie,
                          TOdczytRysunku& o, ui::Color tlo) {
  const ui::TSize r = RamkaRysunku(e);
  if (!RysujEtykieteOpisu(e, c, r.cx, r.cy, tlo, o, p, linie)) return;
  // The screen's boxes are kept for the mouse (key U deletes the one under
  // it).
  auto& lista = e.Opisy;
  if (e.Rysunek.CelRysunku == 0 && &o >= lista.OdczytyRysunku.data() &&
      &o < lista.OdczytyRysunku.data() + lista.OdczytyRysunku.size()) {
    const std::size_t i = static_cast<std::size_t>(&o - lista.OdczytyRysunku.data());
    if (lista.RamkiOdczytow.size() < lista.OdczytyRysunku.size()) lista.RamkiOdczytow.resize(lista.OdczytyRysunku.size());
    const int x = p.X + o.PrzesuniecieX, y = p.Y + o.PrzesuniecieY;
    lista.RamkiOdczytow[i] = {x, y, x + o.SzerokoscRamki, y + o.WysokoscRamki};
  }
}


void RysujKoncePretow(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanRysunku& s = e.Rysunek;
  if (!e.Pliki().KON.Istnieje()) return;
  std::vector<TKoniecPreta> konce;
  static_cast<void>(CzytajRekordy(e.Pliki().KON, konce));  // read only: a damaged file gives its whole records
  if (konce.empty()) return;
  const bool skurczone = s.Skurczone;
  s.Skurczone = true;
  const int d = OdlegloscSkurczenia(e);
  const auto& pw = e.Widok.PunktyWezlow;
  std::vector<std::int32_t> zaKrotkie;
  c.Pen.Mode = ui::pmCopy;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
    TPret& p = e.ElementyPretowe[n - 1];
    if (p.Wezel1 <= 0 || !PretWidoczny(e, n)) continue;
    ui::TPoint s1, s2;
    if (!PunktyPreta(e, n, s1, s2)) continue;
    for (int k = 1; k <= 2; ++k) {
      std::uint8_t& kod = k == 1 ? p.Koniec1 : p.Koniec2;
      if (kod <= 100) continue;
      const std::size_t r = static_cast<std::size_t>(kod - 100) <= konce.size() ? kod - 101 : 0;
      const double l = konce[r].Dlugosc;
      ui::TPoint m = k == 1 ? s1 : s2;
      if (l > 0) {
        const double L = DlugoscPretaRysunekPrzegubow(e, p);
        if (l >= L / 4) {
          kod = 0;
          if (zaKrotkie.empty() || zaKrotkie.back() != n) zaKrotkie.push_back(n);
          continue;
        }
        const ui::TPoint a = pw[std::abs(p.Wezel1) - 1], b = pw[std::abs(p.Wezel2) - 1];
        const ui::TPoint E = k == 1 ? a : b;
        const int mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
        const double f = (L / 2 - l) / (L / 2);
        m = {mx + ZaokrRysunekPrzegubow((E.X - mx) * f), my + ZaokrRysunekPrzegubow((E.Y - my) * f)};
      }
      c.Pen.Width = 1;
      c.Pen.Color = s.KolorGranatowy;
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = s.KolorJasnozielony;
      c.Rectangle(m.X - d, m.Y - d, m.X + d, m.Y + d);
    }
  }
  s.Skurczone = skurczone;
  if (zaKrotkie.empty()) return;
  c.Pen.Width = 3;
  c.Pen.Color = s.KolorCzerwony;
  for (std::int32_t n : zaKrotkie) {
    const TPret& p = e.ElementyPretowe[n - 1];
    const ui::TPoint a = pw[std::abs(p.Wezel1) - 1], b = pw[std::abs(p.Wezel2) - 1];
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  KomunikatEdytora(e, "BŁĄD", "Końce w zbyt krótkich elementach", "zostały usunięte");
  RysujSzkicModelu(e, nullptr, c, szerokosc, wysokosc);
}


void RysujPrzegubyPretow(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanRysunku& s = e.Rysunek;
  const bool skurczone = s.Skurczone;
  s.Skurczone = true;  // markers stand at the shrunk ends
  const int d = OdlegloscSkurczenia(e);
  const std::uint8_t wyrozniony = e.Rysunek.TypWyrozniony;
  const StanEdycji& ed = e.Edycja;
  // While a command picks bars the object hinges are not drawn, while it
  // picks plane elements the hinges at bar ends are not.
  const bool wyborPretow = ed.Polecenie != PolecenieEdycji::Brak && ed.WyborPretow;
  const bool wyborPlaskich = ed.Polecenie != PolecenieEdycji::Brak && ed.WyborPlaskich;
  c.Pen.Mode = ui::pmCopy;
  // 1. Hinges at bar ends.
  std::vector<std::int32_t> zaKrotkie;
  if (e.Pliki().TYG.Istnieje() && !wyborPlaskich) {
    const std::vector<TTypPrzegubu> typy = Typy(e);
    const auto& pw = e.Widok.PunktyWezlow;
    for (std::int32_t n = 1; n <= e.LiczbaPretow() && n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) {
      if (!PretWidoczny(e, n)) continue;
      TPret& p = e.ElementyPretowe[n - 1];
      ui::TPoint s1, s2;
      if (!PunktyPreta(e, n, s1, s2)) continue;
      for (int k = 1; k <= 2; ++k) {
        std::uint8_t& kod = k == 1 ? p.Koniec1 : p.Koniec2;
        if (kod < 1 || kod > 99) continue;
        const TTypPrzegubu* t = Typ(typy, kod);
        if (t == nullptr) continue;
        ui::TPoint m = k == 1 ? s1 : s2;
        if (t->Odleglosc > 0) {
          const double L = DlugoscPretaRysunekPrzegubow(e, p);
          if (L / 4 <= t->Odleglosc) {
            zaKrotkie.push_back(n);
            kod = 0;
            continue;
          }
          const ui::TPoint a = pw[std::abs(p.Wezel1) - 1], b = pw[std::abs(p.Wezel2) - 1];
          const ui::TPoint E = k == 1 ? a : b;
          const double mx = (a.X + b.X) / 2.0, my = (a.Y + b.Y) / 2.0;
          const double f = (L / 2 - t->Odleglosc) / (L / 2);
          m = {ZaokrRysunekPrzegubow(mx + (E.X - mx) * f), ZaokrRysunekPrzegubow(my + (E.Y - my) * f)};
        }
        if (wyrozniony > 0) {
          if (kod != wyrozniony) continue;
          c.Pen.Width = 1;
          c.Pen.Color = s.KolorCzerwony;
          c.Brush.Style = ui::bsSolid;
          c.Brush.Color = s.KolorJasnozielony;
          c.Rectangle(m.X - 5, m.Y - 5, m.X + 6, m.Y + 6);
          continue;
        }
        c.Brush.Style = ui::bsSolid;
        c.Brush.Color = s.KolorJasnozielony;
        c.Pen.Width = t->Rodzaj == TRodzajPrzegubu::Obiektowy ? 2 : 1;
        c.Pen.Color = t->Rodzaj == TRodzajPrzegubu::Obiektowy ? s.KolorCzerwony : s.KolorZielony;
        c.Ellipse(m.X - d, m.Y - d, m.X + d + 1, m.Y + d + 1);
      }
    }
  }
  if (!zaKrotkie.empty()) {
    c.Pen.Width = 3;
    c.Pen.Color = s.KolorCzerwony;
    for (std::int32_t n : zaKrotkie) {
      ui::TPoint a, b;
      if (!PunktyPreta(e, n, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
    s.Skurczone = skurczone;
    KomunikatEdytora(e, "BŁĄD", "Przeguby w zbyt krótkich elementach", "zostały usunięte");
    RysujSzkicModelu(e, nullptr, c, szerokosc, wysokosc);
    return;
  }
  // 2. Hinges at nodes.
  if (e.Pliki().PGP.Istnieje()) {
    if (e.PrzegubyLiniowe.empty()) CzytajPrzegubyWezlowe(e, false);
    const std::uint8_t typ = e.Naglowek().TypModelu;
    const bool linia = typ == 7 || typ == 8 || e.Naglowek().TylkoTarcza;
    const double skala = e.Widok.SkalaRysunku * std::max(e.Widok.Powiekszenie, 1e-9);
    for (const TPrzegubLiniowy& p : e.PrzegubyLiniowe) {
      if (!WezelPokazanyRysunekPrzegubow(e, p.Wezel)) continue;
      c.Pen.Width = 3;
      c.Pen.Color = s.KolorZielony;
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = s.KolorJasnozielony;
      const ui::TPoint w = e.Widok.PunktyWezlow[p.Wezel - 1];
      if (linia && skala > 0) {
        const TPunkt3 q = PunktRysunekPrzegubow(e, p.Wezel);
        const double r = 2.0 * d / skala, cx = std::cos(p.Kierunek) * r, cy = std::sin(p.Kierunek) * r;
        const bool wPowloce = e.Naglowek().TylkoTarcza && typ == 10;
        const ui::TPoint a = RzutujPunkt(e, wPowloce ? TPunkt3{q.x + cx, q.y, q.z + cy} : TPunkt3{q.x + cx, q.y + cy, q.z});
        const ui::TPoint b = RzutujPunkt(e, wPowloce ? TPunkt3{q.x - cx, q.y, q.z - cy} : TPunkt3{q.x - cx, q.y - cy, q.z});
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
      } else {
        c.Ellipse(w.X - d, w.Y - d, w.X + d + 1, w.Y + d + 1);
        if (p.Skrzyzowanie) {
          c.Pen.Width = 2;
          c.Brush.Style = ui::bsClear;
          c.Ellipse(w.X - 2 * d, w.Y - 2 * d, w.X + 2 * d + 1, w.Y + 2 * d + 1);
        }
      }
    }
  }
  // 3. Object hinges.
  if ((e.Pliki().PGO.Istnieje() || !e.PrzegubyObiektowe.empty()) && !wyborPretow) {
    if (e.PrzegubyObiektowe.empty()) CzytajPrzegubyWezlowe(e, true);
    for (const TPrzegubObiektowy& o : e.PrzegubyObiektowe) {
      if (o.Wezel <= 0 || !WezelPokazanyRysunekPrzegubow(e, o.Wezel)) continue;
      const ui::TPoint w = e.Widok.PunktyWezlow[o.Wezel - 1];
      if (wyrozniony > 0) {
        if (o.Typ != wyrozniony) continue;
        c.Pen.Color = s.KolorGranatowy;
        c.Pen.Width = 2;
        c.Polyline(ZarysPlaskiego(e, o.Element));
        c.Pen.Color = s.KolorCzerwony;
        c.Brush.Style = ui::bsClear;
        c.Rectangle(w.X - 5, w.Y - 5, w.X + 6, w.Y + 6);
        continue;
      }
      c.Pen.Width = 1;
      c.Pen.Color = s.KolorZielony;
      c.Brush.Style = ui::bsClear;
      const std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, o.Element);
      c.Polyline(zarys);
      // The corner of the shrunk outline at the hinge's node.
      ui::TPoint rog = w;
      if (o.Element >= 1 && o.Element <= static_cast<std::int32_t>(e.ElementyPlaskie.size())) {
        const TElementPlaski& el = e.ElementyPlaskie[o.Element - 1];
        std::size_t i = 0;
        for (int k = 0; k < 5; ++k) {
          const std::int32_t wz = k == 0 ? std::abs(el.Wezly[0]) : el.Wezly[k];
          if (wz <= 0) continue;
          if (wz == o.Wezel && i < zarys.size()) rog = zarys[i];
          ++i;
        }
      }
      c.Pen.Width = 2;
      c.Pen.Color = s.KolorCzerwony;
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = s.KolorJasnozielony;
      c.Ellipse(rog.X - d, rog.Y - d, rog.X + d + 1, rog.Y + d + 1);
    }
  }
  s.Skurczone = skurczone;
  c.Pen.Width = 1;
}

void RysujOdczytyPrzegubow(Edytor& e, ui::Canvas& c, int, int) {
  auto& lista = e.Opisy.OdczytyRysunku;
  StanRysunku& s = e.Rysunek;
  // Bar ends while their "Pokaż odczyty" is ticked, hinges while theirs is.
  const bool odczytyKoncow = s.PokazOdczytyKoncow, przeguby = s.PokazOdczytyPrzegubow;
  const bool jest = std::any_of(lista.begin(), lista.end(), [&](const TOdczytRysunku& o) {
    return (odczytyKoncow && o.Rodzaj == kOdczytKonca) ||
           (przeguby && (o.Rodzaj == kOdczytPrzegubuWezla || o.Rodzaj == kOdczytPrzegubowPreta ||
                         o.Rodzaj == kOdczytPrzegubuObiektu));
  });
  if (!jest) return;
  const bool skurczone = s.Skurczone;
  s.Skurczone = true;
  const double A = (s.CelRysunku == 2 ? 5 * s.PunktyNaMilimetr : 20) * std::max(s.PowiekszenieSymboli, 1);
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  const std::uint8_t typModelu = e.Naglowek().TypModelu;
  // The EN convention names the bars' local axes y′ and z′ the other way round.
  const bool en = e.Materialy.UkladWspEN;
  const char* const* lokalne = NazwyOsiLokalnych(en);
  const std::vector<TTypPrzegubu> typy = Typy(e);
  std::vector<TKoniecPreta> konce;
  if (e.Pliki().KON.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().KON, konce));  // read only: a damaged file gives its whole records
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Pen.Mode = ui::pmCopy;
  auto os = [](const TMacierz3& m, int i, double* d) {
    for (int j = 0; j < 3; ++j) d[j] = m[j][i];
  };
  for (TOdczytRysunku& o : lista) {
    c.Pen.Width = 1;
    c.Pen.Color = s.KolorGranatowy;
    c.Font.Color = s.KolorGranatowy;
    if (o.Rodzaj == kOdczytKonca ? !odczytyKoncow : !przeguby) continue;
    if (o.Rodzaj == kOdczytKonca) {
      // 1. An end zone: the bar's cross axes at its middle, the label at dL
      // from the zone's end.
      if (!PretWidoczny(e, o.Numer)) continue;
      const TPret& p = e.ElementyPretowe[o.Numer - 1];
      const std::uint8_t kod = o.PiszNumer == 2 ? p.Koniec2 : p.Koniec1;
      if (kod <= 100 || static_cast<std::size_t>(kod - 100) > konce.size()) continue;
      const TKoniecPreta& k = konce[kod - 101];
      TMacierz3 osie{};
      if (OsieLokalnePreta(e, p, osie)) {
        const TPunkt3 srodek = PunktNaPrecie(e, p, 1, DlugoscPretaRysunekPrzegubow(e, p) / 2);
        double d[3];
        os(osie, 1, d);
        RysujOs(e, c, srodek, d, A, lokalne[1]);
        os(osie, 2, d);
        RysujOs(e, c, srodek, d, A, lokalne[2]);
      }
      o.Wartosc1 = k.Dlugosc;
      RysujEtykieteOdczytu(e, c, RzutujPunkt(e, PunktNaPrecie(e, p, o.PiszNumer == 2 ? 2 : 1, k.Dlugosc)),
                    LinieOdczytuKonca(e, k, miejsca, en), o);
    } else if (o.Rodzaj == kOdczytPrzegubuObiektu) {
      // 2. Object hinges at a node: the element outlined, one line a hinge.
      if (!WezelPokazanyRysunekPrzegubow(e, o.Numer)) continue;
      std::vector<std::string> linie;
      for (const TPrzegubObiektowy& h : e.PrzegubyObiektowe) {
        if (h.Wezel != o.Numer) continue;
        c.Pen.Width = 2;
        c.Polyline(ZarysPlaskiego(e, h.Element));
        c.Pen.Width = 1;
        if (const TTypPrzegubu* t = Typ(typy, h.Typ)) linie.push_back(LiniaPrzegubuObiektowego(*t, h.Typ));
      }
      RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], linie, o);
    } else if (o.Rodzaj == kOdczytPrzegubuWezla) {
      // 3. A plate or sliding hinge at a node.
      if (!WezelPokazanyRysunekPrzegubow(e, o.Numer)) continue;
      const bool ma = std::any_of(e.PrzegubyLiniowe.begin(), e.PrzegubyLiniowe.end(),
                                  [&](const TPrzegubLiniowy& h) { return h.Wezel == o.Numer; });
      if (!ma) continue;
      if (typModelu == 9) RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], {"Płytowy"}, o);
      else if (typModelu == 7 || typModelu == 8)
        RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], {"Ślizgowy"}, o);
    } else if (o.Rodzaj == kOdczytPrzegubowPreta && !typy.empty()) {
      // 4. The hinges of a bar: the released axes at each hinge, the label
      // at dL from its end.
      if (!PretWidoczny(e, o.Numer)) continue;
      const TPret& p = e.ElementyPretowe[o.Numer - 1];
      for (int k = 1; k <= 2; ++k) {
        const std::uint8_t kod = k == 1 ? p.Koniec1 : p.Koniec2;
        if (kod < 1 || kod > 99) continue;
        // A code beyond the task's hinge types has nothing to label.
        const TTypPrzegubu* t = Typ(typy, kod);
        if (t == nullptr) continue;
        o.Wartosc1 = t->Odleglosc;
        const TPunkt3 q = PunktNaPrecie(e, p, k, t->Odleglosc);
        TMacierz3 osie{};
        static constexpr const char* globalne[3] = {"X", "Y", "Z"};
        const bool glob = t->Rodzaj == TRodzajPrzegubu::Obiektowy || typModelu == 3;
        bool maOsie = glob;
        if (glob) osie = TMacierz3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        else maOsie = OsieLokalnePreta(e, p, osie);
        for (int i = 0; maOsie && i < 3; ++i) {
          if (!t->Zwolnione[i] && !t->Zwolnione[3 + i]) continue;
          double d[3];
          os(osie, i, d);
          RysujOs(e, c, q, d, A, glob ? globalne[i] : lokalne[i]);
        }
        RysujEtykieteOdczytu(e, c, RzutujPunkt(e, q), LinieOdczytuPrzegubu(e, *t, kod, typModelu, miejsca, en), o);
      }
    }
  }
  s.Skurczone = skurczone;
}

}  // namespace qd6::edytor
