#include "results/rysunki/miejsca_pretow_rysunek.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

ui::TPoint Ekran(const Wyniki& w, std::int32_t n) {
  const auto& p = w.Rysunek.PunktyEkranu;
  return n >= 1 && n <= static_cast<std::int32_t>(p.size()) ? p[static_cast<std::size_t>(n - 1)] : ui::TPoint{};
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
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    bool linia = false;
    for (const TOdcinekBelki& l : zbd) {
      if (l.Miejsce != numer || !ElementPlaskiWidoczny(w, l.Element1)) continue;
      const ui::TPoint a = Ekran(w, l.WezelPoczatkowy), b = Ekran(w, l.WezelKoncowy);
      c.Pen.Width = 3;
      c.Pen.Color = ui::clRed;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
      for (const ui::TPoint& p : {a, b}) x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
      linia = true;
    }
    if (!linia) continue;
    const ui::TPoint srodek{(x0 + x1) / 2, (y0 + y1) / 2};
    w.Rysunek.LinieEtykiety.clear();
    DodajLinieEtykiety(w, std::to_string(numer));
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, srodek, true, true, ui::clAqua);
    w.Rysunek.LinieEtykiety.clear();
    etykiety.push_back({numer, srodek});
  }
  return true;
}

void RysujMiejscaPretow(Wyniki& w, ui::Canvas& c) {
  const StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  std::vector<TPretMiejsca> zbe;
  const PlikZadania plik = w.Plik("ZBE", sizeof(TPretMiejsca));
  if (plik.Istnieje() && plik.CzytajWszystkie(zbe) != StanPliku::Ok) return;
  std::map<std::int32_t, std::vector<TPretMiejsca>> miejsca;
  for (const TPretMiejsca& p : zbe)
    if (p.Miejsce > 0 && p.Pret >= 1 && p.Pret <= static_cast<std::int32_t>(w.ElementyPretowe.size()))
      miejsca[p.Miejsce].push_back(p);
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Brush.Style = ui::bsClear;
  for (const auto& [numer, prety] : miejsca) {
    c.Pen.Color = ui::clTeal;
    c.Pen.Width = 5;
    double L = 0;
    for (const TPretMiejsca& p : prety) {
      const ui::TPoint a = Ekran(w, p.Wezel1), b = Ekran(w, p.Wezel2);
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
      L += DlugoscPreta(w, p.Pret);
    }
    c.Pen.Width = 1;
    c.Font.Color = ui::clTeal;
    const ui::TPoint s = PunktMiejsca(w, prety, L / 2);
    c.TextOut(s.X + 4, s.Y + 4, std::to_string(numer));
  }
  // The place designed last: the bars at its largest moment, the stirrups
  // at its largest shear force.
  if (st.Miejsce <= 0 || st.Przekroje.empty() || !miejsca.count(st.Miejsce)) return;
  const auto& prety = miejsca[st.Miejsce];
  const double tol = w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.001;
  c.Font.Color = ui::clRed;
  const int h = c.TextHeight("1");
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

}  // namespace qd6::wyniki
