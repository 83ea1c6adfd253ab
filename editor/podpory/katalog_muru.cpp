#include "editor/podpory/katalog_muru.h"

namespace qd6::edytor {

const std::vector<GrupaMuru>& KatalogMuru() {
  static const std::vector<GrupaMuru> katalog = {
      {"Bloczki betonowe",
       {{"B20 24x38", "B20 24x38", 5278, 21, 0.24},
        {"BB-38 kl 25 25x38", "BB-38 kl 25 25x38", 6170, 21, 0.25},
        {"BB-39 kl 25 24x39", "BB-39 kl 25 24x39", 6170, 21, 0.24}}},
      {"Bloczki silikatowe",
       {{"Silka E15", "Silka E15", 5996, 20, 0},
        {"Silka E20", "Silka E20", 7656, 20, 0},
        {"Silka E25", "Silka E25", 9256, 20, 0},
        {"Silka NFD 15", "Silka NFD 15", 5996, 17, 0}}},
      {"Bloczki komórkowe",
       {{"300 kl.1.5", "BK 300 kl.1.5", 508, 3.5, 0},
        {"400 kl.2.0", "BK 400 kl.2.0", 649, 4.5, 0},
        {"500 kl.2.5", "BK 500 kl.2.5", 981, 5.5, 0},
        {"600 kl.3.0", "BK 600 kl.3.0", 1145, 6.5, 0},
        {"700 kl.4.0", "BK 700 kl.4.0", 1462, 7.5, 0},
        {"800 kl.5.0", "BK 800 kl.5.0", 1767, 8, 0}}},
      {"YTONG",
       {{"EnergoUltra PP2.2/0.3", "EnergoUltra PP2.2/0.3", 704, 3.5, 0},
        {"Forte PP 2,5/0,4", "Forte PP2.4/0.4", 981, 4.5, 0},
        {"Acura PP4/0.5", "Acura PP4//0.5", 1462, 5.5, 0},
        {"Jumbo PP 4/0,6 S", "Jumbo PP4/0.6 S", 1462, 6.5, 0},
        {"Jumbo Ultra PP 2,2/0,3", "Jumbo Ultra PP2.2/0.3", 704, 3.5, 0},
        {"Acura PP5/0.7", "Acura PP5/0.7", 1767, 7.5, 0},
        {"PP 4/0,6", "PP4/0.6", 1462, 6.5, 0}}},
      {"Pustak ceramiczny",
       {{"Porotherm 18.8 P kl.15", "Porotherm 18.8 P kl.15", 3328, 9, 0.19},
        {"Porotherm 18.8 P kl.20", "Porotherm 18.8 P kl.20", 4071, 9, 0.19},
        {"Porotherm 25 P kl.15", "Porotherm 25 P kl.15", 3328, 9, 0.25},
        {"Porotherm 25 P kl.20", "Porotherm 25 P kl.20", 4071, 9, 0.25}}},
      {"Cegła",
       {{"Pełna kl.15 Z M5", "Cegła pełna kl.15 Z M5", 4855, 18, 0},
        {"Pełna kl.20 Z M5", "Cegła pełna kl.20 Z M5", 5939, 18, 0},
        {"Pełna kl.25 Z M10", "Cegła pełna kl.25 Z M10", 8546, 18, 0},
        {"Klinkierowa 30 M5", "Klinkierowa 30 M5", 7887, 19, 0},
        {"Klinkierowa 35 M5", "Klinkierowa 35 M5", 8785, 19, 0},
        {"Dziurawka 5 M5", "Dziurawka 5 M5", 1500, 14, 0},
        {"Dziurawka 10 M5", "Dziurawka 10 M5", 2437, 14, 0},
        {"Kratówka 7.5 M5", "Kratówka 7.5 M5", 2656, 13, 0},
        {"Kratówka 10 M5", "Kratówka 10 M5", 3249, 13, 0},
        {"Kratówka 15 M5", "Kratówka 15 M5", 4315, 13, 0}}},
  };
  return katalog;
}

const JednostkaMuru* JednostkaMuruKodu(char grupa, char pozycja) {
  const std::vector<GrupaMuru>& k = KatalogMuru();
  const int g = grupa - '1', i = pozycja - 'a';
  if (g < 0 || g >= static_cast<int>(k.size())) return nullptr;
  if (i < 0 || i >= static_cast<int>(k[g].Jednostki.size())) return nullptr;
  return &k[g].Jednostki[i];
}

std::string NazwaMuru(char grupa, char pozycja) {
  const JednostkaMuru* j = JednostkaMuruKodu(grupa, pozycja);
  return j ? j->Nazwa : "";
}

}  // namespace qd6::edytor
