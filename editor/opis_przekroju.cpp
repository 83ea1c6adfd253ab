#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/pola_rzeczywiste.h"
#include "common/zarys_przekroju.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

bool CzytajOpis(Edytor& e, TRekordPrzekrojuPlik& naglowek, bool komunikat) {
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
    if (komunikat) KomunikatEdytora(e, "BŁĄD", "Brak pliku: " + sciezka, "Zadaj na nowo przekrój", "OK");
    return false;
  }
  // A NaN or an infinity among the section's values would reach the
  // section record and the solver: the file is refused, naming the field.
  if (const auto m = NieskonczonaWRekordach(rekordy)) {
    if (komunikat)
      KomunikatEdytora(e, "BŁĄD", "Zadanie zniszczone",
                       OpisNieskonczonej(NazwaPlikuNumerowana(e.zadanie.Nazwa, e.NumerPrzekroju), *m), "OK");
    return false;
  }

  e.ZarysPrzekroju.clear();
  naglowek = rekordy[0];
  for (const TPunktZarysuPrzekroju& p : ZarysPrzekroju(rekordy, t))
    e.ZarysPrzekroju.push_back({p.u, p.v, p.Kontur, p.Zewnetrzny});
  return true;
}

}  // namespace

bool CzytajOpisPrzekroju(Edytor& e, TRekordPrzekrojuPlik& naglowek) { return CzytajOpis(e, naglowek, true); }

bool CzytajOpisPrzekrojuBezKomunikatu(Edytor& e, TRekordPrzekrojuPlik& naglowek) {
  return CzytajOpis(e, naglowek, false);
}

}  // namespace qd6::edytor
