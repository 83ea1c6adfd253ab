#include "results/rysunki/miejsca_pretow_rysunek.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/projekt_miejsca.h"
#include "results/reakcje.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

ui::TPoint Ekran(const Wyniki& w, std::int32_t n) {
  const auto& p = w.Rysunek.PunktyEkranu;
  return n >= 1 && n <= static_cast<std::int32_t>(p.size()) ? p[static_cast<std::size_t>(n - 1)] : ui::TPoint{};
}

// The lines of one design place in red, 3 pixels wide: `odcinki` gives
// the end nodes of each; its number on aqua at the middle of the box round
// them (to the left and upwards), kept in EtykietyMiejsc. Nothing for a
// place without a line.
void RysujMiejsce(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t numer,
                  const std::vector<std::pair<std::int32_t, std::int32_t>>& odcinki) {
  if (odcinki.empty()) return;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
  for (const auto& [n1, n2] : odcinki) {
    const ui::TPoint a = Ekran(w, n1), b = Ekran(w, n2);
    c.Pen.Width = 3;
    c.Pen.Color = ui::clRed;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    for (const ui::TPoint& p : {a, b}) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
  }
  const ui::TPoint srodek{(x0 + x1) / 2, (y0 + y1) / 2};
  w.Rysunek.LinieEtykiety.clear();
  DodajLinieEtykiety(w, std::to_string(numer));
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, srodek, true, true, ui::clAqua);
  w.Rysunek.LinieEtykiety.clear();
  w.ProjektMiejscaPreta.EtykietyMiejsc.push_back({numer, srodek});
}

}  // namespace

ui::TPoint PunktMiejsca(const Wyniki& w, const std::vector<TPretMiejsca>& prety, double x) {
  double x0 = 0;
  ui::TPoint ostatni{};
  for (const TPretMiejsca& p : prety) {
    const double L = DlugoscPreta(w, p.Pret);
    const ui::TPoint a = Ekran(w, p.Odwrocony ? p.Wezel2 : p.Wezel1);
    const ui::TPoint b = Ekran(w, p.Odwrocony ? p.Wezel1 : p.Wezel2);
    ostatni = b;
    if (x <= x0 + L + 1e-9 || &p == &prety.back()) {
      const double t = L > 0 ? std::clamp((x - x0) / L, 0.0, 1.0) : 0;
      return {static_cast<int>(std::lround(a.X + (b.X - a.X) * t)), static_cast<int>(std::lround(a.Y + (b.Y - a.Y) * t))};
    }
    x0 += L;
  }
  return ostatni;
}

bool RysujMiejscaBelekPlyty(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (w.TypModelu() != TypModeluZadania::Plyta) return false;
  const PlikZadania plik = w.Plik("ZBD", sizeof(TOdcinekBelki));
  std::vector<TOdcinekBelki> zbd;
  if (!plik.Istnieje() || plik.CzytajWszystkie(zbd) != StanPliku::Ok) return false;
  auto& etykiety = w.ProjektMiejscaPreta.EtykietyMiejsc;
  etykiety.clear();
  std::int32_t ostatnie = 0;
  for (const TOdcinekBelki& l : zbd)
    if (ElementPlaskiWidoczny(w, l.Element1)) ostatnie = std::max(ostatnie, l.Miejsce);
  UstawPioro(w, c, 3, ui::clRed, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  for (std::int32_t numer = 1; numer <= ostatnie; ++numer) {
    std::vector<std::pair<std::int32_t, std::int32_t>> odcinki;
    for (const TOdcinekBelki& l : zbd)
      if (l.Miejsce == numer && ElementPlaskiWidoczny(w, l.Element1)) odcinki.emplace_back(l.WezelPoczatkowy, l.WezelKoncowy);
    RysujMiejsce(w, c, szerokosc, wysokosc, numer, odcinki);
  }
  return true;
}

void RysujMiejscaPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  std::vector<TPretMiejsca> zbe;
  const PlikZadania plik = w.Plik("ZBE", sizeof(TPretMiejsca));
  if (plik.Istnieje() && plik.CzytajWszystkie(zbe) != StanPliku::Ok) return;
  std::map<std::int32_t, std::vector<TPretMiejsca>> miejsca;
  for (const TPretMiejsca& p : zbe)
    if (p.Miejsce > 0 && p.Pret >= 1 && p.Pret <= static_cast<std::int32_t>(w.ElementyPretowe.size()))
      miejsca[p.Miejsce].push_back(p);
  // Each place's shown bars, its number kept for the pick of a place by
  // its label.
  st.EtykietyMiejsc.clear();
  UstawPioro(w, c, 3, ui::clRed, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  for (const auto& [numer, prety] : miejsca) {
    std::vector<std::pair<std::int32_t, std::int32_t>> odcinki;
    for (const TPretMiejsca& p : prety)
      if (PretWidoczny(w, p.Pret)) {
        const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(p.Pret - 1)];
        odcinki.emplace_back(b.Wezel1, b.Wezel2);
      }
    RysujMiejsce(w, c, szerokosc, wysokosc, numer, odcinki);
  }
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsClear;
  // The place designed last: the bars at its largest moment, the stirrups
  // at its largest shear force.
  if (st.Miejsce <= 0 || st.Przekroje.empty() || !miejsca.count(st.Miejsce)) return;
  const auto& prety = miejsca[st.Miejsce];
  const double tol = w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.001;
  c.Font.Color = ui::clRed;
  const int h = c.TextHeight("1");
  // "Odczyt miejsc": the abscissa of each picked section, under the bar.
  for (double x : st.OdczytyPolozen) {
    const ui::TPoint p = PunktMiejsca(w, prety, x);
    c.TextOut(p.X + 4, p.Y + 2, "x=" + FormatujWartosc(w.Liczby, 0, 4, 4, x) + " m");
  }
  if (!st.EtykietyMaxMT) {
    // "Odczyt wyników": the moment, the steel of the tension face and the
    // stirrup spacing of each picked section.
    for (double x : st.Odczyty) {
      const TPrzekrojMiejsca s = InterpolujPrzekrojBelki(st.Przekroje, x, tol);
      const ui::TPoint p = PunktMiejsca(w, prety, x);
      const bool gora = s.MDuzy < 0;
      c.TextOut(p.X + 4, p.Y - 3 * h, "M=" + FormatujWartosc(w.Liczby, 0, 4, 4, s.MDuzy) + " kNm");
      c.TextOut(p.X + 4, p.Y - 2 * h,
                std::string(gora ? "As,g=" : "As,d=") + FormatujWartosc(w.Liczby, 0, 4, 4, gora ? s.AsGora : s.AsDol) +
                    " cm2 (" + std::to_string(gora ? s.nGora : s.nDol) + "#)");
      c.TextOut(p.X + 4, p.Y - h, "s=" + std::to_string(std::abs(s.Rozstaw)) + " cm");
    }
    return;
  }
  const TPrzekrojMiejsca m = InterpolujPrzekrojBelki(st.Przekroje, st.XMaxM, tol);
  const TPrzekrojMiejsca v = InterpolujPrzekrojBelki(st.Przekroje, st.XMaxV, tol);
  const ui::TPoint pm = PunktMiejsca(w, prety, st.XMaxM);
  const std::string As = m.MDuzy < 0 ? "As,g=" + FormatujWartosc(w.Liczby, 0, 4, 4, m.AsGora) + " cm2 (" + std::to_string(m.nGora) + "#)"
                                     : "As,d=" + FormatujWartosc(w.Liczby, 0, 4, 4, m.AsDol) + " cm2 (" + std::to_string(m.nDol) + "#)";
  c.TextOut(pm.X + 4, pm.Y - 2 * h, As);
  const ui::TPoint pv = PunktMiejsca(w, prety, st.XMaxV);
  c.TextOut(pv.X + 4, pv.Y - 3 * h, "s=" + std::to_string(std::abs(v.Rozstaw)) + " cm");
}

void RysujDaneBelekFundamentu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const auto& P = r.PunktyEkranu;
  const std::size_t N = std::min(w.WezlyPodpor.size(), P.size());
  auto wyboru = [&](std::int32_t poz) { return poz >= 1 && static_cast<std::size_t>(poz) <= N && w.WezlyPodpor[poz - 1u]; };
  auto widoczny = [&](std::int32_t poz) {
    return w.WidoczneWezly.empty() ||
           (static_cast<std::size_t>(poz) <= w.WidoczneWezly.size() && w.WidoczneWezly[poz - 1u]);
  };
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool obliczeniowe = !(obwiednia ? w.Menu.CharakterObw : w.Menu.CharakterWar);
  const ui::Color wyroznienie = Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 2, wyroznienie, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  for (std::int32_t poz = 1; static_cast<std::size_t>(poz) <= N; ++poz) {
    if (!wyboru(poz) || !widoczny(poz)) continue;
    const ui::TPoint p = P[poz - 1u];
    c.Rectangle(p.X - 5, p.Y - 5, p.X + 5, p.Y + 5);
  }
  // The greatest vertical reaction of each support of the choice.
  std::vector<double> R(N + 1, 0.0);
  if (ReakcjePodporWariantu(w))
    for (std::int32_t poz = 1; static_cast<std::size_t>(poz) <= N; ++poz) {
      const std::int32_t rekord = wyboru(poz) ? RekordReakcjiWezla(w, poz) : 0;
      std::array<double, 6> A{}, B{};
      if (rekord > 0 && ReakcjaPodporyObwiednia(w, obliczeniowe, false, A, B, rekord, OsieReakcjiWezla(w, poz, false)))
        R[static_cast<std::size_t>(poz)] = A[2];
    }
  auto etykieta = [&](std::int32_t poz, const std::string& tekst, ui::Color tlo) {
    r.LinieEtykiety.clear();
    DodajLinieEtykiety(w, tekst);
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, P[poz - 1u], true, false, tlo);
    r.LinieEtykiety.clear();
  };
  // The footings picked already, or else the columns designed already, are
  // named and left out of the largest.
  if (w.WyborPodpor == 2) {
    for (const std::int32_t poz : w.ListaMiejscStop) {
      if (!wyboru(poz)) continue;
      R[static_cast<std::size_t>(poz)] = 0;
      etykieta(poz, "Stopa", ui::clAqua);
    }
  } else {
    std::vector<TZbrojenieBelki> zbb;
    const PlikZadania plik = w.Plik("ZBB", sizeof(TZbrojenieBelki));
    if (plik.Istnieje() && plik.CzytajWszystkie(zbb) != StanPliku::Ok) zbb.clear();
    for (const TZbrojenieBelki& z : zbb) {
      if (z.WezelSlupa <= 0 || static_cast<std::size_t>(z.WezelSlupa) >= w.IndeksyWezlow.size()) continue;
      const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(z.WezelSlupa)];
      if (!wyboru(poz)) continue;
      R[static_cast<std::size_t>(poz)] = 0;
      etykieta(poz, "Zbr", ui::clAqua);
    }
  }
  // A strip footing or a wall: its lines are the foundation read-outs.
  if (w.WyborPodpor != 1 && w.WyborPodpor != 2) return;
  std::int32_t najwiekszy = 0;
  double Rmax = 0;
  for (std::int32_t poz = 1; static_cast<std::size_t>(poz) <= N; ++poz)
    if (R[static_cast<std::size_t>(poz)] > Rmax) Rmax = R[static_cast<std::size_t>(poz)], najwiekszy = poz;
  if (najwiekszy > 0) etykieta(najwiekszy, FormatujWartosc(w.Liczby, 0, 4, 4, Rmax) + " kN", ui::clLime);
}

}  // namespace qd6::wyniki
