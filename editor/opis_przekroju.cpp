#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

bool CzytajOpisPrzekroju(TRekordPrzekrojuPlik& naglowek) {
  Edytor& e = StanEdytora();
  if (e.NumerPrzekroju == 0) return false;

  double t = 0;
  if (e.PokazObrotPrzekroju && !e.ZbiorWyboru.empty()) {
    std::int32_t b = e.ZbiorWyboru.front();
    if (b >= 1 && b <= static_cast<std::int32_t>(e.ElementyPretowe.size())) {
      switch (e.ElementyPretowe[b - 1].ObrotPrzekroju) {
        case 1: t = std::numbers::pi / 2; break;
        case 2: t = std::numbers::pi; break;
        case 3: t = 3 * std::numbers::pi / 2; break;
        default: break;
      }
    }
  }

  const std::string sciezka = e.zadanie.PlikWFolderze(NazwaPlikuNumerowana(e.zadanie.Nazwa, e.NumerPrzekroju));
  PlikZadania plik(sciezka, sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rekordy;
  StanPliku s = plik.CzytajWszystkie(rekordy);
  // A missing file, or one without a whole header record, cannot give an
  // outline; the user has to give the section again.
  if ((s != StanPliku::Ok && s != StanPliku::Zniszczony) || rekordy.empty()) {
    KomunikatEdytora("BŁĄD", "Brak pliku: " + sciezka, "Zadaj na nowo przekrój", "OK");
    return false;
  }

  e.ZarysPrzekroju.clear();
  naglowek = rekordy[0];
  const double a = naglowek.Parametry.Alfa + t;
  const double c = std::cos(a), sn = std::sin(a);
  const double y0 = naglowek.Parametry.xS, z0 = naglowek.Parametry.yS;
  const std::int32_t rodzaj = naglowek.KodyRodzaju[0];
  const bool wlasneNumery = rodzaj == 6 && naglowek.KodyRodzaju[1] == -1;
  const int pomin = rodzaj == 6 ? 0 : 1;

  auto dopisz = [&](const TPunktPrzekroju& p, std::int32_t kontur, std::uint8_t zewnetrzny) {
    TPunktZarysu z;
    z.y = c * (p.x - y0) + sn * (p.y - z0);
    z.z = -sn * (p.x - y0) + c * (p.y - z0);
    z.Kontur = kontur;
    z.Zewnetrzny = zewnetrzny;
    e.ZarysPrzekroju.push_back(z);
  };

  std::int32_t k = 0;
  for (std::size_t r = 1; r < rekordy.size(); ++r) {
    const TRekordPrzekrojuPlik& kr = rekordy[r];
    ++k;
    // Counts from the file are bounded by the 37 slots of the record (the
    // count less the skipped point taken in 64 bits: INT_MIN - 1 overflows).
    const int zewn = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{kr.LiczbaPunktow} - pomin, 0, 37));
    for (int i = 0; i < zewn; ++i) dopisz(kr.Zarys[i], wlasneNumery ? kr.NumerKonturu() : k, 1);
    if (kr.LiczbaPunktowOtworu > 0) {
      ++k;
      int wewn = std::min(kr.LiczbaPunktowOtworu, 37);
      for (int i = 0; i < wewn; ++i) dopisz(kr.Otwor[i], wlasneNumery ? kr.NumerKonturu() : k, 0);
    }
  }
  return true;
}

}  // namespace qd6::edytor
