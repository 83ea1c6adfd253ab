#include "editor/edycja/ciegna.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

bool Zywy(const Edytor& e, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= e.ElementyPretowe.size() && e.ElementyPretowe[n - 1].Wezel1 > 0;
}

}  // namespace

void UstawCiegno(TPret& p, const TDaneCiegna& d) {
  p.RodzajPreta = d.Euler ? kCiegnoEulera : kCiegnoZSila;
  if (!d.Euler) p.DlugoscKonstrukcyjna = static_cast<float>(d.Sila);
  p.Koniec1 = p.Koniec2 = 0;
}

int UstawCiegna(Edytor& e, const std::vector<std::int32_t>& prety, bool ustaw, const TDaneCiegna& d) {
  int n = 0;
  for (std::int32_t b : prety) {
    if (!Zywy(e, b)) continue;
    TPret& p = e.ElementyPretowe[b - 1];
    if (ustaw) {
      UstawCiegno(p, d);
    } else {
      p.RodzajPreta = kPretZwykly;
      p.DlugoscKonstrukcyjna = 0;
    }
    ++n;
  }
  return n;
}

int UstawScinanie(Edytor& e, const std::vector<std::int32_t>& prety, bool zadaj) {
  int n = 0;
  for (std::int32_t b : prety) {
    if (!Zywy(e, b)) continue;
    e.ElementyPretowe[b - 1].RodzajPreta = zadaj ? kPretZeScinaniem : kPretZwykly;
    ++n;
  }
  return n;
}

bool SilaKrytycznaCiegna(const Edytor& e, std::int32_t n, double& sila) {
  if (!Zywy(e, n)) return false;
  const TPret& p = e.ElementyPretowe[n - 1];
  const std::int32_t lw = e.LiczbaWezlow();
  if (p.Wezel2 < 1 || p.Wezel1 > lw || p.Wezel2 > lw || p.Material < 1 || p.Przekroj < 1) return false;
  TMaterial m{};
  TPrzekroj s{};
  if (e.zadanie.Pliki.MAT.Czytaj(p.Material - 1, m) != StanPliku::Ok) return false;
  if (e.zadanie.Pliki.PRZ.Czytaj(p.Przekroj - 1, s) != StanPliku::Ok) return false;
  const TWezel& a = e.WspolrzedneWezlow[p.Wezel1 - 1];
  const TWezel& b = e.WspolrzedneWezlow[p.Wezel2 - 1];
  const double l = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
  if (l == 0) return false;
  // MPa·cm⁴/m² = 1e6·1e-8 N = 1e-5 kN. The weaker axis buckles first.
  sila = -1e-5 * M_PI * M_PI * m.E * std::min(s.Jy, s.Jz) / (l * l);
  return true;
}

std::string OpisCiegna(const Edytor& e, std::int32_t n, int miejsca) {
  if (!Zywy(e, n)) return {};
  const TPret& p = e.ElementyPretowe[n - 1];
  if (p.RodzajPreta == kCiegnoEulera) {
    double s = 0;
    if (!SilaKrytycznaCiegna(e, n, s)) return {};
    return "Skr=" + FormatujLiczbe(e.Liczby, miejsca, s) + " kN";
  }
  if (p.RodzajPreta != kCiegnoZSila) return {};
  const double s = p.DlugoscKonstrukcyjna;
  return (s > 0 ? "Sgr=" : "Sgc=") + FormatujLiczbe(e.Liczby, miejsca, s) + " kN";
}

}  // namespace qd6::edytor
