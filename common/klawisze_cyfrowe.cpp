#include "common/klawisze_cyfrowe.h"

#include <vector>

namespace qd6 {

std::string PlikKlawiszyRodziny(const std::string& folderProgramu, int typModelu) {
  const char* rodzina = typModelu <= 6 ? "Ra" : typModelu <= 8 ? "Ta" : typModelu == 9 ? "Pl" : "Po";
  return folderProgramu + "/Num_Key_" + rodzina + ".dat";
}

int IndeksCyfry(char znak) {
  if (znak == '0') return 9;
  if (znak >= '1' && znak <= '9') return znak - '1';
  return -1;
}

StanPliku CzytajKlawiszeCyfrowe(const std::string& sciezka, TKlawiszeCyfrowe& t) {
  t = {};
  TPlikKlawiszy r{};
  const StanPliku s = PlikZadania(sciezka, sizeof(TPlikKlawiszy)).Czytaj(0, r);
  if (s != StanPliku::Ok) return s == StanPliku::ZlyIndeks ? StanPliku::Zniszczony : s;
  for (std::size_t k = 0; k < 10; ++k) {
    t.Zarezerwowane[k] = r.Zarezerwowane[k].Numer;
    t.Polecenia[k] = r.Cyfry[k].Numer;
  }
  return StanPliku::Ok;
}

StanPliku ZapiszKlawiszeCyfrowe(const std::string& sciezka, const TKlawiszeCyfrowe& t) {
  TPlikKlawiszy r{};
  for (std::size_t k = 0; k < 10; ++k) {
    r.Zarezerwowane[k].Numer = t.Zarezerwowane[k];
    r.Cyfry[k].Numer = t.Polecenia[k];
  }
  return PlikZadania(sciezka, sizeof(TPlikKlawiszy)).ZapiszWszystkie(std::vector<TPlikKlawiszy>{r});
}

}  // namespace qd6
