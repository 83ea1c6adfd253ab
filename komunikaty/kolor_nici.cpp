#include "komunikaty/kolor_nici.h"

#include <cstdlib>

#include "common/rejestr.h"

namespace qd6 {

namespace {

// The entry `indeks` 0 to 7 that the setting `nazwa` of the family's screen
// key chooses; the first entry when the value is missing, not a whole
// number or out of range.
ui::Color KolorUstawien(const std::string& kluczRodziny, const char* nazwa, const ui::Color (&paleta)[8]) {
  std::string t;
  if (!CzytajTekstRejestru(kluczRodziny + "\\SCREEN", nazwa, t) || t.empty()) return paleta[0];
  char* koniec = nullptr;
  const long i = std::strtol(t.c_str(), &koniec, 10);
  if (koniec == t.c_str() || *koniec != '\0' || i < 0 || i > 7) return paleta[0];
  return paleta[i];
}

}  // namespace

ui::Color KolorNiciUstawien(const std::string& kluczRodziny) {
  static constexpr ui::Color kPaletaNici[8] = {ui::clBlack, ui::clMaroon, ui::clGreen, ui::clOlive,
                                               ui::clNavy,  ui::clPurple, ui::clGray,  ui::clSilver};
  return KolorUstawien(kluczRodziny, "KolorNici", kPaletaNici);
}

ui::Color KolorTlaUstawien(const std::string& kluczRodziny) {
  static constexpr ui::Color kPaletaTla[8] = {ui::clWhite, ui::clGreen, ui::clOlive, ui::clTeal,
                                              ui::clGray,  ui::clNavy,  ui::clMaroon, ui::clBlack};
  return KolorUstawien(kluczRodziny, "KolorTla", kPaletaTla);
}

}  // namespace qd6
