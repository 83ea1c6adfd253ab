// The translation of labels and fixed words into the description language
// of the task's prints.
#include "results/tlumaczenie.h"

#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::string PrzetlumaczOpis(Wyniki& w, bool tlumacz, const std::string& etykieta, const std::string& przyrostek,
                            bool notujBraki) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::string tekst = etykieta, ogon;
  if (tekst.find('(') != std::string::npos && tekst.find("Beton") == std::string::npos) {
    const std::size_t p = tekst.find('(');
    const std::size_t od = p > 0 ? p - 1 : 0;
    ogon = tekst.substr(od);
    tekst = tekst.substr(0, od);
  }
  const std::int32_t jezyk = w.NaglowekZadania.JezykOpisow;
  if (!tlumacz || jezyk < 1 || jezyk > 3) return tekst + ogon + przyrostek;
  const std::string folder = w.Sufler.FolderProgramu.empty() ? "" : w.Sufler.FolderProgramu + "/";
  std::vector<std::string> pol, obcy;
  static_cast<void>(CzytajPlikTekstowy(folder + "OPISY.POL", pol));  // a missing file gives "Brak opisu"
  std::size_t n = 0;
  for (std::size_t i = 0; i < pol.size(); ++i)
    if (pol[i] == tekst) {
      n = i + 1;
      break;
    }
  if (n == 0) {
    if (notujBraki) s.BrakujaceOpisy.push_back(tekst.substr(0, 80));
    return tekst + ogon + przyrostek;
  }
  static const char* const pliki[3] = {"OPISY.ANG", "OPISY.NIE", "OPISY.INN"};
  static_cast<void>(CzytajPlikTekstowy(folder + pliki[jezyk - 1], obcy));  // a missing file gives "Brak opisu"
  const std::string t = n <= obcy.size() ? obcy[n - 1] : "Brak opisu";
  return t + ogon + przyrostek;
}

std::string SlowoWyjscia(Wyniki& w, const std::string& slowo, const std::string& przyrostek) {
  return PrzetlumaczOpis(w, w.Listy.TrybWyjscia == 1, slowo, przyrostek, false);
}

}  // namespace qd6::wyniki
