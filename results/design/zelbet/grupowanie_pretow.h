#pragma once
// Bar grouping and stirrup spacing zones: turns the bar counts and stirrup
// spacings required at the computation points into buildable reinforcement,
// longitudinal bars in at most five groups of equal bars (each a continuous
// run) and stirrup zones with few distinct spacings.
#include <array>
#include <cstdint>
#include <vector>

#include "results/design/zelbet/kalkulator_model.h"

namespace qd6::zelbet {

inline constexpr int GrupMax = 5;
inline constexpr int StrefMax = 500;
inline constexpr int PunktowScalonychMax = 501;

using TGrupyPunktow = std::array<std::array<int, PunktowPrzesla>, GrupMax>;  // [group][point]
using TGrupyStrefy = std::array<std::vector<int>, GrupMax>;                   // [group][global point]

// Continuous zones along the member, numbered from 1 (index 0 unused).
struct TStrefy {
  int Liczba = 0;
  std::vector<double> Poczatek, Koniec;
};

// The points of all spans merged into one sequence along the member.
struct TPunktyScalone {
  std::vector<double> X;
  std::vector<int> Liczba;
};

class TGrupowaniePretow {
 public:
  // Inputs of the results window's snapshot.
  int LiczbaPrzesel = 0;
  std::vector<double> KoniecPrzesla;  // index 0..LiczbaPrzesel
  int ProcentDoPodpory = 33, GrupyDolem = 3, GrupyGora = 3, PodzialyOdcinka = 2;
  bool StropGestozebrowy = false;
  std::uint8_t PrzypadekSciskania = 2;

  // Results.
  std::vector<TGrupyPunktow> GrupyPrzesla;  // [span 1..]
  TStrefy StrefyDolne, StrefyGorne;
  TPunktyScalone PunktyDolne, PunktyGorne;
  std::vector<TGrupyStrefy> GrupyStrefDolnych, GrupyStrefGornych;  // [zone 1..]
  std::vector<std::array<double, PunktowPrzesla>> RozstawPunktow;  // [span 1..]

  void ZerujTabliceGrup();
  // Each returns false when a table bound is exceeded (more than five groups,
  // 500 spans or zones, or 501 merged points); nothing is grouped then.
  bool GrupujPretyDolne(std::vector<TBuforPunktow>& punkty);
  bool GrupujPretyGorne(std::vector<TBuforPunktow>& punkty);
  bool GrupujPretySkretne(std::vector<TBuforPunktow>& punktySkrecania);
  bool GrupujPretyDolneSlupa(std::vector<TBuforPunktow>& punkty);
  bool GrupujPretyGorneSlupa(std::vector<TBuforPunktow>& punkty);
  bool UstalRozstawStrzemion(const std::vector<TBuforPunktow>& punkty);
  bool UstalRozstawStrzemionSkretnych(const std::vector<TBuforPunktow>& punktySkrecania) {
    return UstalRozstawStrzemion(punktySkrecania);
  }

  // The staircase of levels: bar counts of groups 0..m-1.
  static std::array<int, GrupMax> Schodki(int lo, int hi, int m);

 private:
  bool GrupujStrefy(std::vector<TBuforPunktow>& punkty, bool gorne, bool slup, bool dolne, int m);
};

}  // namespace qd6::zelbet
