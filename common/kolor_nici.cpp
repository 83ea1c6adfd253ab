#include "common/kolor_nici.h"

#include <cstdlib>

#include "common/rejestr.h"

namespace qd6 {

ui::Color KolorNiciUstawien(const std::string& kluczRodziny) {
  static constexpr ui::Color kPaletaNici[8] = {ui::clBlack, ui::clMaroon, ui::clGreen, ui::clOlive,
                                               ui::clNavy,  ui::clPurple, ui::clGray,  ui::clSilver};
  std::string t;
  if (!CzytajTekstRejestru(kluczRodziny + "\\SCREEN", "KolorNici", t) || t.empty()) return ui::clBlack;
  char* koniec = nullptr;
  const long i = std::strtol(t.c_str(), &koniec, 10);
  if (koniec == t.c_str() || *koniec != '\0' || i < 0 || i > 7) return ui::clBlack;
  return kPaletaNici[i];
}

}  // namespace qd6
