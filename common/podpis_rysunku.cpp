#include "common/podpis_rysunku.h"

#include <cstdlib>

#include "common/liczby.h"
#include "common/rejestr.h"

namespace qd6 {

UstawieniaDrukarki CzytajUstawieniaDrukarki() {
  const std::string kPrinter = std::string(KluczBazowy) + "\\PRINTER";
  UstawieniaDrukarki u;
  auto liczba = [&](const char* nazwa, int domyslna) {
    std::string t;
    if (!CzytajTekstRejestru(kPrinter, nazwa, t)) t.clear();
    char* koniec = nullptr;
    const long v = std::strtol(t.c_str(), &koniec, 10);
    return t.empty() || koniec == t.c_str() ? domyslna : static_cast<int>(v);
  };
  bool f = false;
  u.Kolorowa = CzytajFlageRejestru(kPrinter, "Kolorowa", f) && f;
  f = false;
  u.HP4L = CzytajFlageRejestru(kPrinter, "HP4L", f) && f;
  u.Lewy = liczba("Lewy", 7);
  u.Prawy = liczba("Prawy", 7);
  u.Gorny = liczba("Gorny", 7);
  u.Dolny = liczba("Dolny", 7);
  u.Szerokosc = liczba("Szerokosc", 210);
  u.Wysokosc = liczba("Wysokosc", 297);
  u.PrintSkala = liczba("PrintSkala", 197);
  if (u.PrintSkala <= 0) u.PrintSkala = 197;
  u.GrLini = liczba("GrLini", 1);
  f = true;
  u.XP = !CzytajFlageRejestru(kPrinter, "XP", f) || f;
  return u;
}

double LiczbaPola(const std::string& tekst) {
  // A leading minus sign counts; the number is read up to its first
  // character that is not a digit, a point or a comma.
  std::size_t i = tekst.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  std::string t;
  if (tekst[i] == '-') t += tekst[i++];
  for (; i < tekst.size() && ((tekst[i] >= '0' && tekst[i] <= '9') || tekst[i] == '.' || tekst[i] == ','); ++i)
    t += tekst[i] == ',' ? '.' : tekst[i];
  return std::strtod(t.c_str(), nullptr);
}

int RozmiarCzcionkiWydruku(int indeks) {
  constexpr int kRozmiary[14] = {4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
  return indeks >= 1 && indeks <= 14 ? kRozmiary[indeks - 1] : 8;
}

}  // namespace qd6
