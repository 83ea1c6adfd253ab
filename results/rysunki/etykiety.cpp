// Read-out labels: a small box of centred text lines joined by a leader
// line to its point, kept inside the frame; the label of a read-out place
// remembers where it was put (a dragged label stays where the user left
// it) and how big it was (the label hit test reads it).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/podpis_rysunku.h"
#include "komunikaty/komunikat.h"
#include "results/przemieszczenia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/miejsca_odczytu.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {


int OdstepEtykiety(const Wyniki& w) {
  return w.Rysunek.Cel == CelRysunku::Strona ? Zaokraglij(2 * w.Rysunek.SkalaStrony) : 5;
}

// Sets up the label's pen and font; the brush is the box colour on the
// screen and white on paper.
void PioroEtykiety(const Wyniki& w, ui::Canvas& c, ui::Color kolor) {
  const ui::Color pedzel = w.Rysunek.Cel == CelRysunku::Ekran ? kolor : ui::clWhite;
  UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, ui::clBlack, 0, pedzel, ui::bsSolid);
  c.Font.Size = RozmiarCzcionkiWydruku(w.Rysunek.CzcionkaRysunku);
}

// The box of the lines: the widest line + 10 by the lines' height + 2.
ui::TSize RozmiarPudelka(ui::Canvas& c, const std::vector<std::string>& linie) {
  int najszersza = 0;
  for (const auto& l : linie) najszersza = std::max(najszersza, c.TextWidth(l));
  return {najszersza + 10, static_cast<int>(linie.size()) * c.TextHeight(linie.front()) + 2};
}

// The box's top-left corner kept inside the frame.
ui::TPoint WRamce(const Wyniki& w, int szerokosc, int wysokosc, ui::TPoint lg, ui::TSize r) {
  const int L = w.Rysunek.LewyMargines, T = w.Rysunek.GornyMargines;
  if (lg.X < L) lg.X = L + 1;
  if (lg.X + r.cx > L + szerokosc - 3) lg.X = L + szerokosc - r.cx - 5;
  if (lg.Y < T) lg.Y = T + 1;
  if (lg.Y + r.cy > T + wysokosc) lg.Y = T + wysokosc - r.cy - 2;
  return lg;
}

// The leader from the point to the nearest corner of the box (white on a
// dark background).
void Odnosnik(const Wyniki& w, ui::Canvas& c, ui::TPoint p, const ui::TRect& b) {
  const ui::TPoint rogi[4] = {{b.Left, b.Top}, {b.Right, b.Top}, {b.Right, b.Bottom}, {b.Left, b.Bottom}};
  int najblizszy = 0;
  long long najmniejsza = -1;
  for (int i = 0; i < 4; ++i) {
    const long long dx = rogi[i].X - p.X, dy = rogi[i].Y - p.Y;
    const long long d = dx * dx + dy * dy;
    if (najmniejsza < 0 || d < najmniejsza) najmniejsza = d, najblizszy = i;
  }
  c.MoveTo(p.X, p.Y);
  if (Kolor(w, KolorTla) != ui::clWhite) c.Pen.Color = ui::clWhite;
  c.LineTo(rogi[najblizszy].X, rogi[najblizszy].Y);
}

}  // namespace

void DodajLinieEtykiety(Wyniki& w, const std::string& linia) { w.Rysunek.LinieEtykiety.push_back(UtnijZnaki(linia, 30)); }

void EtykietaWedlugWyboru(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint punkt) {
  const int u = w.Rysunek.PolozeniePlakietek;
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punkt, u == 0 || u == 2, u == 0 || u == 1, ui::clAqua);
}

void DodajOpisWartosci(Wyniki& w, const std::string& przedrostek, const std::string& przyrostek, double x) {
  DodajLinieEtykiety(w, przedrostek + FormatujLiczbe(w.Liczby, w.Liczby.MiejscaDziesietneRysunku, x) + przyrostek);
}

void OpisWariantu(Wyniki& w, bool maksimum, bool minimum, int skladowa) {
  if (!maksimum && !minimum) return;
  // The entry of the first record; a record not yet built counts as 0.
  auto wariant = [skladowa](const std::vector<Warianty8>& l) {
    if (l.empty() || skladowa < 0 || skladowa >= 8) return std::string("0");
    return std::to_string(l.front()[static_cast<std::size_t>(skladowa)]);
  };
  std::string t = "War: ";
  if (maksimum) t += wariant(w.WariantyMaksimum);
  if (maksimum && minimum) t += "/";
  if (minimum) t += wariant(w.WariantyMinimum);
  DodajLinieEtykiety(w, t);
}

void RysujEtykiete(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int krok, ui::TPoint punkt,
                   TMiejsceOdczytu& miejsce, ui::Color kolor) {
  TStanRysunku& r = w.Rysunek;
  if (r.LinieEtykiety.empty()) return;
  const int L = r.LewyMargines, T = r.GornyMargines;
  if (punkt.X > L && punkt.X < L + szerokosc && punkt.Y > T && punkt.Y < T + wysokosc) {
    PioroEtykiety(w, c, kolor);
    const ui::TSize rozmiar = RozmiarPudelka(c, r.LinieEtykiety);
    miejsce.SzerokoscEtykiety = rozmiar.cx;
    miejsce.WysokoscEtykiety = rozmiar.cy;
    // The reference corner: a fresh gap for aqua labels and labels never
    // placed, else where the place remembers it.
    ui::TPoint odn;
    if (kolor == ui::clAqua || miejsce.OdsuniecieX == 0) {
      const int d = OdstepEtykiety(w);
      odn = {punkt.X + d * krok, punkt.Y + d * krok};
    } else {
      odn = {punkt.X + miejsce.OdsuniecieX, punkt.Y + miejsce.OdsuniecieY};
    }
    const bool wPrawo = krok > 0;
    ui::TPoint lg = wPrawo ? odn : ui::TPoint{odn.X - rozmiar.cx, odn.Y - rozmiar.cy};
    lg = WRamce(w, szerokosc, wysokosc, lg, rozmiar);
    odn = wPrawo ? lg : ui::TPoint{lg.X + rozmiar.cx, lg.Y + rozmiar.cy};
    miejsce.OdsuniecieX = odn.X - punkt.X;
    miejsce.OdsuniecieY = odn.Y - punkt.Y;
    const ui::TRect pudelko{lg.X, lg.Y, lg.X + rozmiar.cx, lg.Y + rozmiar.cy};
    // A place's own label on the screen can be moved with the mouse; an
    // aqua one is laid afresh at every picture and stays where it is.
    if (r.Cel == CelRysunku::Ekran && kolor != ui::clAqua && !r.MiejscaOdczytu.empty() &&
        &miejsce >= r.MiejscaOdczytu.data() && &miejsce < r.MiejscaOdczytu.data() + r.MiejscaOdczytu.size())
      r.PudelkaEtykiet.push_back({static_cast<std::size_t>(&miejsce - r.MiejscaOdczytu.data()), pudelko, punkt, wPrawo});
    c.Rectangle(pudelko);
    Odnosnik(w, c, punkt, pudelko);
    const int h = c.TextHeight(r.LinieEtykiety.front());
    for (std::size_t i = 0; i < r.LinieEtykiety.size(); ++i) {
      const std::string& t = r.LinieEtykiety[i];
      const int n = static_cast<int>(i) + 1;
      if (wPrawo)
        c.TextOut(odn.X + rozmiar.cx / 2 - c.TextWidth(t) / 2, odn.Y + (n - 1) * h + 1, t);
      else
        c.TextOut(odn.X - rozmiar.cx / 2 - c.TextWidth(t) / 2, odn.Y - n * h - 1, t);
    }
  }
  r.LinieEtykiety.clear();
}

void RysujEtykieteZTlem(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint punkt, bool wLewo,
                        bool wGore, ui::Color kolor) {
  TStanRysunku& r = w.Rysunek;
  if (r.LinieEtykiety.empty()) return;
  const int L = r.LewyMargines, T = r.GornyMargines;
  if (punkt.X >= L && punkt.X <= L + szerokosc && punkt.Y >= T && punkt.Y <= T + wysokosc) {
    PioroEtykiety(w, c, kolor);
    const ui::TSize rozmiar = RozmiarPudelka(c, r.LinieEtykiety);
    const int d = OdstepEtykiety(w);
    ui::TPoint lg{wLewo ? punkt.X - d - rozmiar.cx : punkt.X + d, wGore ? punkt.Y - d - rozmiar.cy : punkt.Y + d};
    lg = WRamce(w, szerokosc, wysokosc, lg, rozmiar);
    const ui::TRect pudelko{lg.X, lg.Y, lg.X + rozmiar.cx, lg.Y + rozmiar.cy};
    c.Pen.Mode = ui::pmCopy;
    c.Rectangle(pudelko);
    Odnosnik(w, c, punkt, pudelko);
    const int h = c.TextHeight(r.LinieEtykiety.front());
    for (std::size_t i = 0; i < r.LinieEtykiety.size(); ++i) {
      const std::string& t = r.LinieEtykiety[i];
      c.TextOut(lg.X + rozmiar.cx / 2 - c.TextWidth(t) / 2, lg.Y + static_cast<int>(i) * h + 1, t);
    }
    c.Brush.Color = Kolor(w, KolorTla);
  }
  r.LinieEtykiety.clear();
}

bool DodajMiejsceElementu(std::vector<TMiejsceOdczytu>& miejsca, RodzajMiejsca rodzaj, std::int32_t e) {
  for (const TMiejsceOdczytu& m : miejsca)
    if (m.Rodzaj == rodzaj && m.Element == e) return false;
  TMiejsceOdczytu m;
  m.Rodzaj = rodzaj;
  m.Element = e;
  miejsca.push_back(m);
  return true;
}

ui::TPoint PunktMiejscaOdczytu(const Wyniki& w, const TMiejsceOdczytu& m) {
  const TStanRysunku& r = w.Rysunek;
  auto z = [](const std::vector<ui::TPoint>& v, std::int64_t i) -> ui::TPoint {
    return i >= 1 && i <= static_cast<std::int64_t>(v.size()) ? v[i - 1] : ui::TPoint{};
  };
  const bool krata = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  if ((m.Rodzaj == kOdczytSilPretow || m.Rodzaj == kOdczytNaprezenPretow) && krata) return z(r.SrodkiPretowEkranu, m.Element);
  if (!w.Warstwa.ModelUgiety || r.PunktyEkranuUgiete.empty()) return z(r.PunktyEkranu, m.Wezel);
  if (w.BiezacyWariant == 0 && w.Menu.RazemObw) return z(r.PunktyEkranu, m.Wezel);
  if (w.BiezacyWariant == 0 && w.Menu.MinObw)
    return z(r.PunktyEkranuUgiete, std::int64_t{w.LiczbaWezlow()} + w.LiczbaPunktowPosrednich + m.Wezel);
  return z(r.PunktyEkranuUgiete, m.Wezel);
}

ui::TPoint PunktMiejscaNaElemencie(const Wyniki& w, const TMiejsceOdczytu& m) {
  const TStanRysunku& r = w.Rysunek;
  if (m.Element < 1 || m.Element > static_cast<std::int32_t>(w.ElementyPretowe.size())) return {};
  const TPret& pret = w.ElementyPretowe[m.Element - 1];
  const std::int32_t A = pret.Wezel1, B = pret.Wezel2;
  auto ekran = [&](std::int32_t n) -> ui::TPoint {
    return n >= 1 && n <= static_cast<std::int32_t>(r.PunktyEkranu.size()) ? r.PunktyEkranu[n - 1] : ui::TPoint{};
  };
  const double t = m.Polozenie;
  if (t == 0) return ekran(A);
  if (t == 1) return ekran(B);
  const Punkt3 pa = A >= 1 && A <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) ? w.WspolrzedneWezlow[A - 1]
                                                                                        : Punkt3{};
  const Punkt3 pb = B >= 1 && B <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) ? w.WspolrzedneWezlow[B - 1]
                                                                                        : Punkt3{};
  const double L = std::sqrt((pb[0] - pa[0]) * (pb[0] - pa[0]) + (pb[1] - pa[1]) * (pb[1] - pa[1]) +
                             (pb[2] - pa[2]) * (pb[2] - pa[2]));
  const std::size_t k = w.BiezacyWariant == 0 && w.Menu.MinObw
                            ? static_cast<std::size_t>(std::max(0, w.LiczbaWezlow()) + w.LiczbaPunktowPosrednich)
                            : 0;
  const bool nieugiety = !w.Warstwa.ModelUgiety || (w.BiezacyWariant == 0 && w.Menu.RazemObw) ||
                         w.PrzemieszczeniaPunktow.empty();
  if (nieugiety) {
    const ui::TPoint a = ekran(A), b = ekran(B);
    return {a.X + Zaokraglij((b.X - a.X) * t), a.Y + Zaokraglij((b.Y - a.Y) * t)};
  }
  // On the deformed bar: the end values turned into the bar's axes, the
  // displacement at t·L by the bending shape (or linearly for bars without
  // end rotations), back to global axes and scaled.
  std::array<double, 9> R{};
  WspolrzedneLokalnePreta(w, m.Element, R);  // rows: local axes in global components
  std::array<double, 12> konce{};
  for (int koniec = 0; koniec < 2; ++koniec) {
    const std::size_t e = k + static_cast<std::size_t>((koniec == 0 ? A : B) - 1);
    if (e >= w.PrzemieszczeniaPunktow.size()) continue;
    const auto& u = w.PrzemieszczeniaPunktow[e];
    for (int g = 0; g < 2; ++g)
      for (int i = 0; i < 3; ++i)
        konce[6 * koniec + 3 * g + i] =
            R[3 * i] * u[3 * g] + R[3 * i + 1] * u[3 * g + 1] + R[3 * i + 2] * u[3 * g + 2];
  }
  const bool liniowo = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D || pret.RodzajPreta == 2 || pret.RodzajPreta == 3;
  const auto lok = PrzemieszczenieWPunkciePreta(liniowo, konce, t * L, L);
  // The intermediate points of the bar carry the sag of its own bending
  // (what the deformed picture draws): their difference from the cubic,
  // zero at the ends, is taken linearly between the neighbouring points.
  Punkt3 ugiecie{};
  const std::int32_t n = static_cast<std::size_t>(m.Element - 1) < w.PunktyPosrednie.size()
                             ? w.PunktyPosrednie[static_cast<std::size_t>(m.Element - 1)]
                             : 0;
  if (!liniowo && n > 0) {
    std::size_t pierwszy = k + static_cast<std::size_t>(std::max(0, w.LiczbaWezlow()));
    for (std::int32_t b = 0; b + 1 < m.Element; ++b) pierwszy += static_cast<std::size_t>(w.PunktyPosrednie[b]);
    auto roznica = [&](std::int32_t j) -> Punkt3 {  // at point j (0 and n + 1: the ends)
      const std::size_t e = pierwszy + static_cast<std::size_t>(j - 1);
      if (j <= 0 || j > n || e >= w.PrzemieszczeniaPunktow.size()) return {};
      const auto c = PrzemieszczenieWPunkciePreta(false, konce, L * j / (n + 1), L);
      Punkt3 d{};
      for (int i = 0; i < 3; ++i) d[i] = w.PrzemieszczeniaPunktow[e][i] - (R[i] * c[0] + R[3 + i] * c[1] + R[6 + i] * c[2]);
      return d;
    };
    const double u = t * (n + 1);
    const std::int32_t j = std::clamp(static_cast<std::int32_t>(std::floor(u)), 0, n);
    const Punkt3 d0 = roznica(j), d1 = roznica(j + 1);
    for (int i = 0; i < 3; ++i) ugiecie[i] = d0[i] + (u - j) * (d1[i] - d0[i]);
  }
  Punkt3 p{};
  for (int j = 0; j < 3; ++j) {
    const double g = R[j] * lok[0] + R[3 + j] * lok[1] + R[6 + j] * lok[2] + ugiecie[j];
    const double u = g * w.PrzelacznikiPrzemieszczen[j] + r.WektorKorekty[j];
    p[j] = pa[j] + t * (pb[j] - pa[j]) + r.SkalaUgiec * u;
  }
  const ui::TPoint e = PunktNaEkran(w, p);
  return {e.X + r.LewyMargines, e.Y + r.GornyMargines};
}

bool PunktLiniiWplywu(const Wyniki& w, const std::vector<ui::TPoint>& wezly, ui::TPoint& p) {
  const TLinieWykresu& l = w.LinieWykresu;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  if (l.RodzajLiniiWplywu <= 0 || Z.empty()) return false;
  auto punkt = [&wezly](std::int32_t n) -> const ui::TPoint* {
    return n >= 1 && static_cast<std::size_t>(n) <= wezly.size() ? &wezly[static_cast<std::size_t>(n - 1)] : nullptr;
  };
  const int rodzaj = l.RodzajLiniiWplywu;
  const TypModeluZadania t = w.TypModelu();
  const bool krata = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  const ui::TPoint* q = nullptr;
  if (rodzaj == 1 || rodzaj == 7) {
    q = punkt(Z[0]);
  } else if (rodzaj == 2 && !krata) {
    q = punkt(l.MiejsceLiniiWplywu);
  } else if (rodzaj == 2) {
    // A truss bar is picked whole: its middle.
    if (Z[0] < 1 || static_cast<std::size_t>(Z[0]) > w.ElementyPretowe.size()) return false;
    const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(Z[0] - 1)];
    const ui::TPoint *a = punkt(std::abs(b.Wezel1)), *e = punkt(b.Wezel2);
    if (!a || !e) return false;
    p = {(a->X + e->X) / 2, (a->Y + e->Y) / 2};
    return true;
  } else {
    const std::vector<ui::TPoint>& S = w.Rysunek.SrodkiPlaskichEkranu;
    if (Z[0] >= 1 && static_cast<std::size_t>(Z[0]) <= S.size()) q = &S[static_cast<std::size_t>(Z[0] - 1)];
  }
  if (!q) return false;
  p = *q;
  return true;
}

void RysujZnacznikWezla(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  if (r.ZbiorWyboru.empty()) return;
  const ui::Color m = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, m, ui::psSolid, 8, m, 0, ui::clYellow, ui::bsSolid);
  // The place of a shown influence line where it was picked: on the model
  // at rest, also under a deformed shape.
  if (w.LinieWykresu.RodzajLiniiWplywu > 0) {
    ui::TPoint p;
    if (!w.LinieWykresu.PunktyWykresu.empty() && PunktLiniiWplywu(w, r.PunktyEkranu, p))
      c.Rectangle(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
    return;
  }
  std::int32_t n = r.ZbiorWyboru.front();
  const std::vector<ui::TPoint>* zrodlo = &r.SrodkiPlaskichEkranu;
  if (r.WyborWezla || r.ZapamietanyWezel > 0) {
    if (n == 0) n = r.ZapamietanyWezel;
    zrodlo = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty() ? &r.PunktyEkranuUgiete : &r.PunktyEkranu;
  }
  if (n < 1 || n > static_cast<std::int32_t>(zrodlo->size())) return;
  const ui::TPoint p = (*zrodlo)[n - 1];
  c.Rectangle(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
}

}  // namespace qd6::wyniki
