#include "editor/przekroje/obroty_przekrojow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

namespace {

TPret* Pret(Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) return nullptr;
  TPret& p = e.ElementyPretowe[n - 1];
  return p.Wezel1 > 0 ? &p : nullptr;
}

bool WspolnyWezel(const TPret& a, const TPret& b) {
  return a.Wezel1 == b.Wezel1 || a.Wezel1 == b.Wezel2 || a.Wezel2 == b.Wezel1 || a.Wezel2 == b.Wezel2;
}

}  // namespace

std::vector<std::int32_t> PretyPrzekroju(const Edytor& e, std::int32_t n, int ktore) {
  std::vector<std::int32_t> w;
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0 || (i < e.WidocznePrety.size() && !e.WidocznePrety[i])) continue;
    if ((ktore == 2 ? p.Przekroj2 : p.Przekroj) == n) w.push_back(static_cast<std::int32_t>(i + 1));
  }
  return w;
}

void ObrocPrzekrojeO90(Edytor& e, const std::vector<std::int32_t>& prety) {
  for (std::int32_t n : prety)
    if (TPret* p = Pret(e, n)) p->ObrotPrzekroju = static_cast<std::uint8_t>((p->ObrotPrzekroju + 1) % 4);
}

void ObrocUkladyWybranych(Edytor& e, const std::vector<std::int32_t>& prety, double kat) {
  TMacierz3 poprzednie{};
  const TPret* poprzedni = nullptr;
  std::int32_t wektor = 0;
  for (std::int32_t n : prety) {
    TPret* p = Pret(e, n);
    if (!p) continue;
    TMacierz3 osie{};
    if (p->KodOsi >= 1 && p->KodOsi <= 6 && std::fabs(kat - M_PI / 2) < 1e-6) {
      // The code steps on (+X, +Y, +Z, -X, -Y, -Z, +X ...) to the next one
      // that forms axes; after six steps the bar is degenerate and stays.
      TPret q = *p;
      q.WektorKIE = 0;
      for (int k = 0; k < 6; ++k) {
        q.KodOsi = static_cast<std::uint8_t>(q.KodOsi % 6 + 1);
        if (OsieLokalnePreta(e, q, osie)) {
          p->KodOsi = q.KodOsi;
          p->WektorKIE = 0;
          p->ObrotPrzekroju = 0;
          break;
        }
      }
      continue;
    }
    if (!OsieLokalnePreta(e, *p, osie)) continue;
    bool nowy = poprzedni == nullptr || !WspolnyWezel(*poprzedni, *p);
    for (int i = 0; i < 3 && !nowy; ++i)
      for (int j = 0; j < 3; ++j)
        if (std::fabs(osie[i][j] - poprzednie[i][j]) > 1e-6) nowy = true;
    if (nowy) {
      const TWezel& w = e.WspolrzedneWezlow[p->Wezel1 - 1];
      const double c = std::cos(kat), s = std::sin(kat);
      // Column 1 of the axes is y′, column 2 z′.
      e.WektoryKIE.push_back({w.x + c * osie[0][1] + s * osie[0][2], w.y + c * osie[1][1] + s * osie[1][2],
                              w.z + c * osie[2][1] + s * osie[2][2]});
      wektor = static_cast<std::int32_t>(e.WektoryKIE.size());
    }
    p->WektorKIE = wektor;
    p->KodOsi = 0;
    p->ObrotPrzekroju = 0;
    poprzednie = osie;
    poprzedni = p;
  }
}

void OdwrocPret(TPret& p) {
  std::swap(p.Wezel1, p.Wezel2);
  std::swap(p.Koniec1, p.Koniec2);
}

void ObrocO180(Edytor& e, const std::vector<std::int32_t>& prety, bool osY, bool en) {
  for (std::int32_t n : prety)
    if (TPret* p = Pret(e, n)) OdwrocPret(*p);
  if (osY == en) ObrocUkladyWybranych(e, prety, M_PI);
}

void UstawKodOsiPretow(Edytor& e, const std::vector<std::int32_t>& prety, std::uint8_t kod) {
  for (std::int32_t n : prety)
    if (TPret* p = Pret(e, n)) {
      p->KodOsi = kod;
      p->WektorKIE = 0;
      p->ObrotPrzekroju = 0;
    }
}

void UstawWezelKierunkowy(Edytor& e, const std::vector<std::int32_t>& prety, std::int32_t wezel) {
  if (wezel < 1 || wezel > static_cast<std::int32_t>(e.WspolrzedneWezlow.size()) || prety.empty()) return;
  const TWezel& w = e.WspolrzedneWezlow[wezel - 1];
  e.WektoryKIE.push_back({w.x, w.y, w.z});
  const std::int32_t k = static_cast<std::int32_t>(e.WektoryKIE.size());
  for (std::int32_t n : prety)
    if (TPret* p = Pret(e, n)) {
      p->WektorKIE = k;
      p->KodOsi = 0;
      p->ObrotPrzekroju = 0;
    }
}

KierunkiOsi DozwoloneKierunki(const Edytor& e, const std::vector<std::int32_t>& prety) {
  double mn[3], mx[3];
  std::fill(mn, mn + 3, std::numeric_limits<double>::max());
  std::fill(mx, mx + 3, std::numeric_limits<double>::lowest());
  const std::int32_t N = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t n : prety) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
    const TPret& p = e.ElementyPretowe[n - 1];
    for (std::int32_t k : {std::abs(p.Wezel1), std::abs(p.Wezel2)}) {
      if (k < 1 || k > N) continue;
      const TWezel& w = e.WspolrzedneWezlow[k - 1];
      const double c[3] = {w.x, w.y, w.z};
      for (int i = 0; i < 3; ++i) mn[i] = std::min(mn[i], c[i]), mx[i] = std::max(mx[i], c[i]);
    }
  }
  bool r[3];
  for (int i = 0; i < 3; ++i) r[i] = mx[i] - mn[i] > 0.001;
  return {r[1] || r[2], r[0] || r[2], r[0] || r[1]};
}

}  // namespace qd6::edytor
