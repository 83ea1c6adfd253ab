#include "results/pliki_wynikow.h"

#include "platform/pliki.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::int64_t DlugoscPliku(const std::string& nazwa) {
  if (!platform::FileExists(nazwa)) return 0;
  std::int64_t n = platform::FileSize(nazwa);
  return n < 0 ? 0 : n;
}

bool PlikPelnychRekordow(const std::string& nazwa, std::int64_t rozmiarRekordu) {
  if (rozmiarRekordu <= 0) return false;
  return DlugoscPliku(nazwa) % rozmiarRekordu == 0;
}

bool SprawdzPlikWynikow(const Wyniki& w, const std::string& rozszerzenie, std::size_t rozmiarRekordu, std::int64_t obiekty,
                        std::int64_t bloki) {
  PlikZadania plik = w.Plik(rozszerzenie, rozmiarRekordu);
  if (!plik.Istnieje()) return false;
  std::int64_t n = 0;
  StanPliku s = plik.LiczbaRekordow(n);
  bool dobry = s == StanPliku::Ok && obiekty >= 0 && bloki >= 0 && n >= obiekty * bloki;
  if (!dobry) {
    std::string nazwa = w.NazwaZadania + "." + rozszerzenie;
    const std::string sciezka = w.Sciezka(rozszerzenie);
    bool nowy = true;
    for (const std::string& z : w.ZgloszonePliki) nowy = nowy && z != sciezka;
    if (nowy) {
      w.ZgloszonePliki.push_back(sciezka);
      Komunikat(w, "BŁĄD", "Zadanie zniszczone", nazwa);
    }
  }
  return dobry;
}

bool WynikiStarszeNizModel(Wyniki& w) {
  const std::string prs = w.Sciezka("PRS"), wes = w.Sciezka("WES");
  if (!platform::FileExists(prs) || !platform::FileExists(wes)) return false;
  if (platform::FileDate(prs) >= platform::FileDate(wes)) return false;
  Komunikat(w, "UWAGA", "Powtórz obliczenia");
  return true;
}

void ZapomnijZgloszoneBledy(Wyniki& w) { w.ZgloszonePliki.clear(); }

}  // namespace qd6::wyniki
