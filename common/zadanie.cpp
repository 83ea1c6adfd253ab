#include "common/zadanie.h"

namespace qd6 {

const std::vector<PlikiZadania::Wpis>& PlikiZadania::Tabela() {
  static const std::vector<Wpis> tabela = {
#define QD6_WPIS_PLIKU(ext, rozmiar) Wpis{#ext, rozmiar, &PlikiZadania::ext},
      QD6_PLIKI_ZADANIA(QD6_WPIS_PLIKU)
#undef QD6_WPIS_PLIKU
  };
  return tabela;
}

std::string Zadanie::PlikWFolderze(const std::string& nazwaPliku) const {
  if (Folder.empty()) return nazwaPliku;
  if (Folder.back() == '/') return Folder + nazwaPliku;
  return Folder + "/" + nazwaPliku;
}

std::string Zadanie::Sciezka(const std::string& rozszerzenie) const {
  return PlikWFolderze(Nazwa + "." + rozszerzenie);
}

void RozbierzSciezkeZadania(const std::string& argument, std::string& folder, std::string& nazwa) {
  std::string s = argument;
  for (char& c : s)
    if (c == '\\') c = '/';
  auto kreska = s.find_last_of('/');
  if (kreska == std::string::npos) {
    folder.clear();
    nazwa = s;
  } else {
    folder = s.substr(0, kreska == 0 ? 1 : kreska);
    nazwa = s.substr(kreska + 1);
  }
  if (nazwa == ZadanieBezNazwy) {
    nazwa = NazwaBezNazwy;
    return;
  }
  auto kropka = nazwa.find_last_of('.');
  if (kropka != std::string::npos && kropka > 0) nazwa.resize(kropka);
}

void PrzypiszPlikiZadania(Zadanie& zadanie) {
  for (const auto& w : PlikiZadania::Tabela())
    (zadanie.Pliki.*w.plik).Przypisz(zadanie.Sciezka(w.rozszerzenie), w.rozmiarRekordu);
}

void PrzypiszPlikiZadania(Zadanie& zadanie, const std::string& folder, const std::string& nazwa) {
  zadanie.Folder = folder;
  zadanie.Nazwa = nazwa == ZadanieBezNazwy ? std::string(NazwaBezNazwy) : nazwa;
  PrzypiszPlikiZadania(zadanie);
}

std::string NazwaPlikuNumerowana(const std::string& nazwaZadania, std::int32_t numer) {
  std::string n = std::to_string(numer);
  if (numer <= 9) return nazwaZadania + ".00" + n;
  if (numer >= 100) return nazwaZadania + "." + n;
  return nazwaZadania + ".0" + n;
}

}  // namespace qd6
