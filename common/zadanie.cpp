#include "common/zadanie.h"

#include <cctype>

#include "common/rozszerzenia_zadania.h"

namespace qd6 {

const std::vector<PlikiZadania::Wpis>& PlikiZadania::Tabela() {
  static const std::vector<Wpis> tabela = {
#define QD6_WPIS_PLIKU(ext, rozmiar) Wpis{#ext, rozmiar, &PlikiZadania::ext},
      QD6_PLIKI_ZADANIA(QD6_WPIS_PLIKU)
#undef QD6_WPIS_PLIKU
  };
  return tabela;
}

bool CzyRozszerzenieZadania(const std::string& rozszerzenie) {
  // Besides the editor's files: what the solver writes and what the results
  // program binds (results, design, reinforcement and list settings).
  static const char* const kInne[] = {
      "BMP", "GRW", "MNG", "PTX", "WA0", "WA1", "WA2", "WA3", "WA4", "WA5", "DEO", "AE0", "AE1", "AE2", "AE3",
      "AE4", "AE5", "SUM", "ZKB", "WST", "DST", "DSE", "WDR", "DDR", "DIN", "STP", "ZBR", "ZBE", "ZBD", "ZBB",
      "ZBO", "WZB", "HYB", "HYD", "PPO", "ZBK", "RYP", "RYT", "RY3", "RYS", "ESK", "ASK", "STR", "PES", "PRS",
      "PRD", "SWB", "SWP", "EPS", "SWR", "SWG", "SWZ", "SSC", "SSS", "SIP", "POL", "DNO", "KGX", "KGY", "KDX",
      "KDY", "KTX", "KTY", "ITE", "ITD", "OBW"};
  std::string r = rozszerzenie;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& w : PlikiZadania::Tabela())
    if (r == w.rozszerzenie) return true;
  for (const char* i : kInne)
    if (r == i) return true;
  return false;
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
  // The argument names the task as Linux does: a `\` is part of a name.
  const std::string& s = argument;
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
