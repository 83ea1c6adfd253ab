// The .JMP input file of the outside punching program (see przebicie_jmp.h).
#include "results/design/zelbet/przebicie_jmp.h"

#include <cmath>

#include "common/bufor_listy.h"
#include "common/liczby_delphi.h"

namespace qd6::zelbet {

int KodBetonuJMP(double wytrzymalosc) {
  switch (static_cast<long long>(std::nearbyint(wytrzymalosc))) {
    case 20: return 12;
    case 25: return 14;
    case 30: return 15;
    case 37: return 16;
    case 45: return 17;
    case 50: return 18;
    case 55: return 19;
    case 60: return 20;
    default: return 0;
  }
}

std::vector<std::string> WierszeJMP(const Przebicie& p, const DaneJMP& j) {
  const DanePrzebicia& d = p.Dane;
  auto G4 = [&](double v) { return FloatToStrF(v, ffGeneral, 4, 0, j.Separator); };
  const int L = j.Warstwa == 1 ? 0 : 2;  // 0-based layer in use; L + 1 its Y bars
  const int k = j.Warstwa == 1 ? 2 : 0;  // the other side
  const auto& C = j.Otuliny;
  const auto& F = j.Srednice;
  const double h = d.h;
  const double nutz = (200 * h - (C[L] + F[L] + C[L + 1] + F[L + 1]) / 10) / 2;
  const double stopien =
      (j.AsX / (1000 * h - C[L] - F[L] / 2) + j.AsY / (1000 * h - C[L + 1] - F[L + 1] / 2)) / 20;

  // The load row of the largest |Rz| and its eccentricity.
  int w = 0;
  for (int i = 1; i < 6; ++i)
    if (std::abs(d.Sily[i].Rz) > std::abs(d.Sily[w].Rz)) w = i;
  const SilaPrzebicia& s = d.Sily[w];
  const double ausmitte =
      s.Rz == 0 ? 0 : 100 * std::sqrt((s.Mx / s.Rz) * (s.Mx / s.Rz) + (s.My / s.Rz) * (s.My / s.Rz));

  return {
      "[Projektdaten]",
      PierwszeZnaki("Bauvorhaben=" + j.Tytul, 92),
      "FirmaZeilen=0",
      "Bearbeiter=" + j.Projektant,
      "Datum=" + j.Data,
      "ProjektNr=" + j.NumerProjektu,
      "Position=" + j.Opis,
      "[Betonplatte]",
      p.Rodzaj == RodzajPrzebicia::Slup ? "Plattentyp=1" : "Plattentyp=0",
      "Dicke=" + G4(h * 100),
      "Nutzhoehe=" + G4(nutz),
      "BetondeckungOben=" + G4((C[L] + C[L + 1]) / 2 / 10),
      "BetondeckungUnten=" + G4((C[k] + C[k + 1]) / 2 / 10),
      "Bewehrungsgrad=" + FloatToStrF(stopien, ffFixed, 15, 2, j.Separator),
      "Betonguete=" + std::to_string(KodBetonuJMP(d.WytrzymaloscBetonu)),
      "[Aussparungen]",
      "AnzAussparungen=0",
      "[Stuetze]",
      d.Okragly ? "TypStuetze=4" : "TypStuetze=0",
      "Breite=" + G4(d.Bx * 100),
      "Dicke=" + G4(d.By * 100),
      "Randb=0",
      "Randd=0",
      "Durchmesser=" + G4(d.Bx * 100),
      "[Belastung]",
      "dDurchstanzlast=0",
      "ddynLastanteil=0",
      "Durchstanzlast=" + G4(std::abs(s.Rz)),
      "Bodenpressung=" + G4(d.q1),
      "dynLasanteil=0",
      "Lasterhoehung=0",
      "Ausmitte=" + G4(ausmitte),
  };
}

}  // namespace qd6::zelbet
