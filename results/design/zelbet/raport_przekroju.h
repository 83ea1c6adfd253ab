#pragma once
// The content of the limit-state report of a picked section: the
// reinforcement provided there and the checks of the section, limit state by
// limit state. The report works on its snapshot only and shows values; it
// does not judge them. Placement on the window and on paper is the window's.
#include <string>
#include <vector>

#include "results/design/zelbet/kalkulator_model.h"

namespace qd6::zelbet {

// The snapshot handed to the report window when a section is picked.
struct TDaneRaportu {
  bool RozmieszczeniePretow = false;
  bool SprawdzRysy = false;
  bool SprawdzUgiecie = false;
  double XUgiecia = 0, XMaxUgieciaWzgl = 0, UgiecieObliczone = 0, XPrzekroju = 0;
  int LiczbaGornych = 0, LiczbaGornychY = 0, LiczbaPretowSkrecania = 0, LiczbaDolnych = 0, LiczbaDolnychY = 0,
      LiczbaDolnychSkrecania = 0;
  int ProcentDoPodpory = 0;
  double RozstawStrzemion = 0, RozstawStrzemionSkrecania = 1e200;
  TPrzekrojZelbetowy PrzekrojZelbetowy;
  TSilyPunktu SilyPrzekroju;
  TBetonKalkulatora Beton;
  TStalZbrojeniowa StalPodluzna, StalPoprzeczna;
  TParametrySGU ParametrySGU;
  double UgiecieGraniczne = 0;
  int KatKrzyzulcow = 45;
  std::uint8_t RodzajPreta = 1;
  bool SprawdzSkrecanie = false;
  TKombinacjeMiejsca KombinacjePunktu{};
  bool PlaszczyznaMz = true;
  std::uint8_t PrzypadekSciskania = 2;
  std::string TytulElementu;
};

enum class TRodzajWiersza { Naglowek, Wynik, Zbrojenie };

struct TWierszRaportu {
  std::string Tekst;
  TRodzajWiersza Rodzaj = TRodzajWiersza::Wynik;
  bool Pogrubiony = false;
  int OdstepPrzed = 0;  // text heights of empty space before the line
};

// The report lines for combination z (1..18): on the screen (naPapierze
// false) or on paper and the clipboard (true), numbers with the decimal
// separator given. In the column case the forces of combination z replace
// those of the snapshot, as the window's report does.
std::vector<TWierszRaportu> TrescRaportu(TDaneRaportu& d, int z, bool naPapierze, char separator,
                                         const TFunkcjeStrakon& f);

}  // namespace qd6::zelbet
