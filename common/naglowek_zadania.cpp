#include "common/naglowek_zadania.h"

#include <algorithm>

namespace qd6 {

std::string KluczModulu(int typModelu) {
  if (typModelu >= 0 && typModelu <= 6) return "SOFTWARE\\QD6\\Setup\\BEAM";
  if (typModelu == 7 || typModelu == 8) return "SOFTWARE\\QD6\\Setup\\PLANE";
  if (typModelu == 9) return "SOFTWARE\\QD6\\Setup\\PLATE";
  return "SOFTWARE\\QD6\\Setup\\SHELL";
}

std::uint8_t TypModeluZeSlowa(const std::string& slowo) {
  static const struct {
    const char* slowo;
    std::uint8_t typ;
  } slowa[] = {{"Krata2D", 1}, {"Krata3D", 2}, {"Belka", 3}, {"Rama2D", 4}, {"Ruszt", 5},
               {"Rama3D", 6},  {"Tarcza", 8},  {"Plyta", 9}, {"Powloka", 10}};
  for (const auto& s : slowa)
    if (slowo == s.slowo) return s.typ;
  return 0;
}

std::int64_t NajwiekszyNumer(std::int32_t liczbaModelu, std::int32_t liczbaDodanych, std::int64_t rekordyModelu,
                             std::int64_t liczbaSolvera) {
  const std::int64_t n = std::max<std::int64_t>(liczbaSolvera, 0);
  const std::int64_t model = std::clamp<std::int64_t>(liczbaModelu, 0, rekordyModelu >= 0 ? rekordyModelu : n);
  return model + std::clamp<std::int64_t>(liczbaDodanych, 0, n);
}

double DlugoscMinimalnaZadania(const TNaglowekZadania& naglowek) {
  double d = naglowek.DlugoscMinimalna;
  if (d == 0) d = naglowek.TypModelu <= TypModeluZadania::Rama3D ? 0.1 : 0.01;
  return std::max(d, static_cast<double>(naglowek.Odchylka));
}

void UzgodnijRzutPlaski(TNaglowekZadania& naglowek) {
  if (naglowek.RzutPlaski != 0) {
    for (double m : naglowek.MacierzWidoku) {
      if (m != -1.0 && m != 0.0 && m != 1.0) {
        naglowek.RzutPlaski = 0;
        break;
      }
    }
  }
}

StanPliku ZapiszNaglowekZadania(const PlikZadania& ogl, TNaglowekZadania& naglowek) {
  UzgodnijRzutPlaski(naglowek);
  return ogl.ZapiszWszystkie(std::span<const TNaglowekZadania>(&naglowek, 1));
}

StanPliku CzytajNaglowekZadania(const PlikZadania& ogl, TNaglowekZadania& naglowek) {
  std::int64_t n = 0;
  StanPliku s = ogl.LiczbaRekordow(n);
  if (s != StanPliku::Ok) return s;
  if (n != 1) return StanPliku::Zniszczony;
  TNaglowekZadania tmp;
  s = ogl.Czytaj(0, tmp);
  if (s == StanPliku::Ok) naglowek = tmp;
  return s;
}

}  // namespace qd6
