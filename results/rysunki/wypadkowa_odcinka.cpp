// Segment resultants of the vertical reactions along picked support lines.
#include "results/rysunki/wypadkowa_odcinka.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/reakcje.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/sciany_odczytu.h"

namespace qd6::wyniki {

bool DodajOdcinekWypadkowej(Wyniki& w, const std::vector<std::int32_t>& wezly) {
  if (!ReakcjePodporWariantu(w)) return false;
  const std::vector<std::int32_t> podparte = PodparteWezly(w, wezly);
  if (podparte.size() < 2) return false;
  // A line picked again replaces its nodes.
  auto& o = w.Listy.OdcinkiWypadkowych;
  o.erase(std::remove_if(o.begin(), o.end(),
                         [&](const TWezelOdcinka& x) {
                           return x.Pierwszy == podparte.front() && x.Ostatni == podparte.back();
                         }),
          o.end());
  for (std::int32_t n : podparte) w.Listy.OdcinkiWypadkowych.push_back({podparte.front(), podparte.back(), n});
  TMiejsceOdczytu m;
  m.Rodzaj = kOdczytWypadkowej;
  m.Wezel = podparte.front();
  m.Element = podparte.back();
  w.Rysunek.MiejscaOdczytu.push_back(m);
  return true;
}

void UsunOdcinkiWypadkowych(Wyniki& w) {
  w.Listy.OdcinkiWypadkowych.clear();
  auto& M = w.Rysunek.MiejscaOdczytu;
  M.erase(std::remove_if(M.begin(), M.end(), [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytWypadkowej; }),
          M.end());
}

bool WypadkowaOdcinka(Wyniki& w, std::int32_t pierwszy, std::int32_t ostatni, TWypadkowa& x) {
  x = {};
  std::vector<std::int32_t> wezly;
  for (const TWezelOdcinka& o : w.Listy.OdcinkiWypadkowych)
    if (o.Pierwszy == pierwszy && o.Ostatni == ostatni) wezly.push_back(o.Wezel);
  if (wezly.size() < 2 || !ReakcjePodporWariantu(w)) return false;
  const auto& P = w.WspolrzedneWezlow;
  auto punkt = [&](std::int32_t n) { return P.at(static_cast<std::size_t>(n - 1)); };
  // The line's first axis in plan, from the first picked node towards the
  // second.
  const Punkt3 a = punkt(wezly[0]), b = punkt(wezly[1]);
  const double dx = b[0] - a[0], dy = b[1] - a[1], d = std::hypot(dx, dy);
  if (d <= 0) return false;
  const double ex = dx / d, ey = dy / d;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  std::vector<double> p, rMax, rMin;
  for (std::int32_t n : wezly) {
    const std::int32_t rekord = RekordReakcjiWezla(w, n);
    std::array<double, 6> A{}, B{};
    if (rekord == 0 || !ReakcjaPodporyObwiednia(w, obliczeniowe, false, A, B, rekord, OsieReakcjiWezla(w, n, false)))
      return false;
    const Punkt3 q = punkt(n);
    p.push_back((q[0] - a[0]) * ex + (q[1] - a[1]) * ey);
    rMax.push_back(A[2]);
    rMin.push_back(obwiednia ? B[2] : A[2]);
  }
  x.L = p.back();
  for (std::size_t i = 0; i < p.size(); ++i) {
    x.R += rMax[i];
    x.M += (p[i] - x.L / 2) * rMax[i];
    x.RMin += rMin[i];
    x.MMin += (p[i] - x.L / 2) * rMin[i];
  }
  return true;
}

void RysujOdczytyPaleWypadkowej(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (w.Listy.OdcinkiWypadkowych.empty() || w.Warstwa.ModelUgiety) return;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razem = obwiednia && w.Menu.RazemObw;
  const bool minimum = obwiednia && !razem && w.Menu.MinObw;
  auto liczba = [&w](double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); };
  const auto& E = r.PunktyEkranu;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytWypadkowej) continue;
    if (m.Wezel < 1 || m.Element < 1 || static_cast<std::size_t>(std::max(m.Wezel, m.Element)) > E.size()) continue;
    TWypadkowa x;
    if (!WypadkowaOdcinka(w, m.Wezel, m.Element, x)) continue;
    const ui::TPoint a = E[static_cast<std::size_t>(m.Wezel - 1)], b = E[static_cast<std::size_t>(m.Element - 1)];
    UstawPioro(w, c, 3, ui::clPurple, ui::psSolid, 8, ui::clPurple, 0, Kolor(w, KolorTla), ui::bsSolid);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    DodajLinieEtykiety(w, "Wypadkowa");
    DodajLinieEtykiety(w, "L=" + liczba(x.L) + "m");
    if (razem) {
      DodajLinieEtykiety(w, "R=" + liczba(x.R) + "/" + liczba(x.RMin) + "kN");
      DodajLinieEtykiety(w, "M=" + liczba(x.M) + "/" + liczba(x.MMin) + "kNm");
    } else if (minimum) {
      DodajLinieEtykiety(w, "R=" + liczba(x.RMin) + "kN");
      DodajLinieEtykiety(w, "M=" + liczba(x.MMin) + "kNm");
    } else {
      DodajLinieEtykiety(w, "RZ=" + liczba(x.R) + "kN");
      DodajLinieEtykiety(w, "My`=" + liczba(x.M) + "kNm");
    }
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, m, ui::clYellow);
  }
  r.LinieEtykiety.clear();
}

int RysujSrednieScian(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::array<double, 6>& sumaMax,
                      std::array<double, 6>& sumaMin) {
  TStanRysunku& r = w.Rysunek;
  if (w.ScianyOdczytu.empty() || w.Warstwa.ModelUgiety) return 0;
  int zsumowane = 0;
  const std::array<std::uint8_t, 48> u = UstawieniaOdczytu(w, kOdczytReakcjiWezla);
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razem = obwiednia && w.Menu.RazemObw;
  const bool minimum = obwiednia && !razem && w.Menu.MinObw;
  static const char* const nazwy[6] = {"Rx`=", "Ry`=", "RZ=", "Mx`=", "", ""};
  auto liczba = [&w](double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); };
  const auto& E = r.PunktyEkranu;
  const std::vector<TLiniaSciany> linie = LinieScian(w.ScianyOdczytu);
  const std::vector<std::vector<double>> udzialy = UdzialyWezlowScian(w, linie);
  // Consecutive lines of the same nodes count and ends step their labels
  // apart.
  const TLiniaSciany* poprzednia = nullptr;
  int krok = 1;
  std::size_t od = 0;
  for (std::size_t nr = 0; nr < linie.size(); ++nr) {
    const TLiniaSciany& l = linie[nr];
    if (l.Wezly.size() < 2) continue;
    // The line's place: the next one of kind 19 with its ends.
    TMiejsceOdczytu* miejsce = nullptr;
    for (std::size_t i = od; i < r.MiejscaOdczytu.size(); ++i) {
      TMiejsceOdczytu& m = r.MiejscaOdczytu[i];
      if (m.Rodzaj == kOdczytSredniejSciany && m.Wezel == l.Wezly.front() && m.Element == l.Wezly.back()) {
        miejsce = &m;
        od = i + 1;
        break;
      }
    }
    if (!miejsce) continue;
    bool poza = false;
    for (std::int32_t n : l.Wezly) poza = poza || n < 1 || static_cast<std::size_t>(n) > E.size();
    if (poza) continue;
    // Red while the strip footings' places are shown.
    const ui::Color kolor = w.MiejscaLawPokazane ? ui::clRed : ui::clBlue;
    UstawPioro(w, c, 3, kolor, ui::psSolid, 8, kolor, 0, Kolor(w, KolorTla), ui::bsSolid);
    const ui::TPoint p0 = E[static_cast<std::size_t>(l.Wezly[0] - 1)];
    c.MoveTo(p0.X, p0.Y);
    for (std::size_t i = 1; i < l.Wezly.size(); ++i) {
      const ui::TPoint p = E[static_cast<std::size_t>(l.Wezly[i] - 1)];
      c.LineTo(p.X, p.Y);
    }
    // The wall under the line while the walls' places are shown; the
    // numbers of the line's end nodes always.
    if (w.MiejscaScianPokazane) RysujSciane(w, c, l.Wezly);
    OpiszKonceFundamentu(w, c, szerokosc, l.Wezly, wysokosc);
    std::array<double, 6> A{}, B{};
    double L = 0;
    if (!SredniaSciany(w, l, udzialy[nr], A, B, L, &sumaMax, &sumaMin)) continue;
    ++zsumowane;
    // A line whose middle node is off the picture is summed unlabelled.
    const ui::TPoint srodek = E[static_cast<std::size_t>(l.Wezly[l.Wezly.size() / 2] - 1)];
    if (!PunktWRamce(w, szerokosc, wysokosc, srodek)) continue;
    const bool jakPoprzednia = poprzednia && poprzednia->Wezly.size() == l.Wezly.size() &&
                               poprzednia->Wezly.front() == l.Wezly.front() && poprzednia->Wezly.back() == l.Wezly.back();
    krok = jakPoprzednia ? krok + 1 : 1;
    poprzednia = &l;
    // A strip footing or a wall picked for its program: its name and the
    // vertical reaction per metre alone.
    const std::uint8_t fundament = w.TrybLiniiFundamentu;
    if (fundament) {
      DodajLinieEtykiety(w, fundament == 1 ? "Ława" : "Ściana");
      DodajLinieEtykiety(w, "RZ=" + liczba(A[2]) + (obwiednia ? "/" + liczba(B[2]) : std::string()) + "kN/m");
    }
    for (int k = 0; k < 6 && !fundament; ++k) {
      if (!u[static_cast<std::size_t>(k)]) continue;
      std::string s = nazwy[k];
      if (!minimum) s += liczba(A[static_cast<std::size_t>(k)]);
      if (razem) s += "/";
      if (razem || minimum) s += liczba(B[static_cast<std::size_t>(k)]);
      DodajLinieEtykiety(w, s + (k < 3 ? " kN/m" : " kNm/m"));
    }
    DodajLinieEtykiety(w, "L=" + liczba(L) + (l.Dodac > 0 ? "+" + liczba(l.Dodac) : std::string()) + " m");
    RysujEtykiete(w, c, szerokosc, wysokosc, krok, srodek, *miejsce, ui::clYellow);
    // The line's axes across it (y`) and vertical (Z) at the label point.
    std::array<std::array<double, 3>, 3> osie{};
    if (!OsieLiniiSciany(w, l, osie)) continue;
    const double* V = w.NaglowekZadania.MacierzWidoku;
    UstawPioro(w, c, 1, ui::clPurple, ui::psSolid, 8, ui::clPurple, 0, Kolor(w, KolorTla), ui::bsClear);
    const char* const litery[2] = {"y`", "Z"};
    for (int k = 1; k <= 2; ++k) {
      const auto& d = osie[static_cast<std::size_t>(k)];
      int x = srodek.X, y = srodek.Y;
      RysujStrzalkeOsi(w, c, x, y, 30, V[0] * d[0] + V[1] * d[1] + V[2] * d[2], V[3] * d[0] + V[4] * d[1] + V[5] * d[2], 1,
                       litery[k - 1], false, false, false);
    }
  }
  r.LinieEtykiety.clear();
  return zsumowane;
}

}  // namespace qd6::wyniki
