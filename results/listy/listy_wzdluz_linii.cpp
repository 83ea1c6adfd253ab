// Lists along a picked line: the elements a segment passes, distances
// between their centres, and the node forces along a line of nodes.
#include "results/listy/otwieracze.h"
#include "results/listy/listy_wzdluz_linii.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "results/czytanie_zadania.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {
namespace {

// The distance of p from the segment a-b and the parameter t of p's foot
// along it (0 at a, 1 at b).
double OdOdcinka(ui::TPoint p, ui::TPoint a, ui::TPoint b, double& t) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
  t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
  const double tc = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + tc * dx), p.Y - (a.Y + tc * dy));
}

double Odstep(const Punkt3& p, const Punkt3& q) { return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]); }

bool WezelPokazany(const Wyniki& w, std::int32_t n) {
  const std::size_t i = static_cast<std::size_t>(n - 1);
  return n >= 1 && (i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0);
}

}  // namespace

std::vector<std::int32_t> PlaskieNaOdcinku(const Wyniki& w, ui::TPoint a, ui::TPoint b, int tolerancja) {
  std::vector<std::pair<double, std::int32_t>> z;
  const auto& s = w.Rysunek.SrodkiPlaskichEkranu;
  for (std::size_t i = 0; i < s.size() && i < w.ElementyPlaskie.size(); ++i) {
    if (i < w.WidocznePlaskie.size() && w.WidocznePlaskie[i] == 0) continue;
    double t = 0;
    if (OdOdcinka(s[i], a, b, t) <= tolerancja) z.push_back({t, static_cast<std::int32_t>(i + 1)});
  }
  std::stable_sort(z.begin(), z.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<std::int32_t> v;
  for (const auto& [t, e] : z) v.push_back(e);
  return v;
}

void OdleglosciSrodkow(const Wyniki& w, TDaneListy& d) {
  d.Odleglosci.clear();
  double s = 0;
  const auto& c = w.SrodkiPlaskich;
  for (std::size_t r = 0; r < d.Numery.size(); ++r) {
    const std::int32_t e = d.Numery[r], p = r > 0 ? d.Numery[r - 1] : 0;
    if (r > 0 && e >= 1 && p >= 1 && static_cast<std::size_t>(std::max(e, p)) <= c.size())
      s += Odstep(c[static_cast<std::size_t>(e - 1)], c[static_cast<std::size_t>(p - 1)]);
    d.Odleglosci.push_back(s);
  }
}

bool ListaSilWezlowych(const Wyniki& w, RodzajListy rodzaj) {
  return rodzaj == RodzajListy::SilyPoprzeczne && w.Listy.OpcjeListyPoprzecznych.Pole(18) != 0;
}

bool ListaWzdluzLinii(const Wyniki& w, RodzajListy rodzaj, bool zProfilu) {
  const TStanList& l = w.Listy;
  switch (rodzaj) {
    // Displacements by the profile's distance box alone: the places inside
    // the bars follow the chain of any pick but the window's.
    case RodzajListy::Przemieszczenia: return zProfilu && l.ProfilUgiec.Pole13 != 0;
    case RodzajListy::Reakcje: return zProfilu && (l.ProfilReakcji.Pole13 != 0 || l.ProfilReakcji.Pole9);
    // The plane-element lists by their dialogs' distance box ("M" down).
    case RodzajListy::SilyPoprzeczne: return zProfilu && l.OpcjeListyPoprzecznych.Pole(16) != 0;
    case RodzajListy::NaprezeniaPlaskie: return zProfilu && l.OpcjeListyNaprezen.Pole(14) != 0;
    case RodzajListy::Odksztalcenia: return zProfilu && l.OpcjeListyOdksztalcen.Pole(14) != 0;
    case RodzajListy::Momenty: return zProfilu && l.OpcjeListyMomentow.Pole(14) != 0;
    case RodzajListy::SilyTarczowe: return zProfilu && l.OpcjeListySilTarczowych.Pole(14) != 0;
    default: return false;
  }
}

bool DaneListySilWezlowych(Wyniki& w, const TOpcjeOdczytu& o, const std::vector<std::int32_t>& wezly, TDaneListy& d) {
  d = {};
  const std::size_t E = w.ElementyPlaskie.size();
  if (!w.Warstwa.SilyPoprzeczne || E == 0) {
    Komunikat(w, "UWAGA", "Brak wyników", "Pokaż siły poprzeczne");
    return false;
  }
  // The elements of each node whose nodes are all shown; a node of no such
  // element, or one the solver added to the model's nodes, is left out.
  auto elementyWezla = [&](std::int32_t n) {
    int ile = 0;
    for (std::size_t e = 0; e < E; ++e) {
      const TElementPlaski& el = w.ElementyPlaskie[e];
      if (el.Wezly[0] <= 0 || !ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e + 1))) continue;
      bool ma = false, wszystkie = true;
      for (std::int32_t k : el.Wezly) {
        if (k <= 0) continue;
        ma = ma || k == n;
        wszystkie = wszystkie && WezelPokazany(w, k);
      }
      if (ma && wszystkie) ++ile;
    }
    return ile;
  };
  const std::int32_t modelu = w.NaglowekZadania.LiczbaWezlow;
  std::vector<std::int32_t> wybrane;
  std::vector<int> ileElementow;
  bool pominiety = false;
  for (std::int32_t n : wezly) {
    if (n < 1 || static_cast<std::size_t>(n) > w.WspolrzedneWezlow.size()) continue;
    const int ile = elementyWezla(n);
    if (ile == 0) continue;
    if (modelu > 0 && NumerWezlaModelu(w, PozycjaWezla{n}).Numer > modelu) {
      pominiety = true;
      continue;
    }
    wybrane.push_back(n);
    ileElementow.push_back(ile);
  }
  if (wybrane.empty()) {
    Komunikat(w, "BŁĄD", "Źle wybrane węzły do listy");
    return false;
  }
  const bool obwiednia = w.BiezacyWariant <= 0;
  // With "Tylko minimum" alone the main box shows the minima.
  const bool tylkoMinimum = obwiednia && w.Menu.MinObw && !w.Menu.RazemObw;
  d.DwieListy = obwiednia && o.Pole(16) != 0;
  double s = 0, sumaMax = 0, sumaMin = 0;
  for (std::size_t i = 0; i < wybrane.size(); ++i) {
    const std::int32_t n = wybrane[i];
    double A = 0, B = 0;
    if (!SumujSilyWezlowe(w, n, A, B)) return false;
    if (!obwiednia) B = A;
    if (i > 0) s += Odstep(w.WspolrzedneWezlow[static_cast<std::size_t>(wybrane[i - 1] - 1)],
                           w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]);
    d.Numery.push_back(n);
    d.Odleglosci.push_back(s);
    d.Wartosci.push_back(Wiersz11{tylkoMinimum ? B : A});
    d.WartosciMin.push_back(Wiersz11{B});
    // A line's end node carries half of what its place gives the line (a
    // node picked off the model's own leaves the ends of two elements).
    const bool koniec = i == 0 || i + 1 == wybrane.size();
    const bool polowa = koniec && wybrane.size() > 1 && (pominiety ? ileElementow[i] == 2 : ileElementow[i] >= 1);
    const double u = polowa ? 0.5 : 1.0;
    sumaMax += u * (tylkoMinimum ? B : A);
    sumaMin += u * B;
  }
  // The mean per metre of the line; a line of no length (coincident nodes)
  // has none.
  if (o.Pole(22) != 0 && wybrane.size() > 1 && s > 0) {
    d.SredniaWezlowych = true;
    d.Srednie = {sumaMax / s, sumaMin / s};
  }
  return true;
}

}  // namespace qd6::wyniki
