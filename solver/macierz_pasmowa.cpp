#include "solver/macierz_pasmowa.h"

#include "solver/arena_pamieci.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qd6::kalder {

MacierzPasmowa& MacierzPasmowa::operator=(MacierzPasmowa&& m) noexcept {
  if (this != &m) {
    Zwolnij();
    std::swap(dane_, m.dane_);
    std::swap(bajty_, m.bajty_);
    std::swap(wiersze_, m.wiersze_);
    std::swap(szerokosc_, m.szerokosc_);
  }
  return *this;
}

bool MacierzPasmowa::Wymiaruj(int wiersze, int szerokosc) {
  const std::size_t bajty = static_cast<std::size_t>(std::max(wiersze, 0)) * static_cast<std::size_t>(std::max(szerokosc, 0)) *
                            sizeof(long double);
  if (dane_ && bajty == bajty_) {
    // The same size again (the next block): clear it.
    std::memset(static_cast<void*>(dane_), 0, bajty_);
  } else {
    Zwolnij();
    if (bajty > 0) {
      dane_ = static_cast<long double*>(ArenaPrzebiegu().Przydziel(bajty, true));
      if (!dane_) return false;
    }
    bajty_ = bajty;
  }
  wiersze_ = wiersze;
  szerokosc_ = szerokosc;
  return true;
}

void MacierzPasmowa::Zwolnij() {
  ArenaPrzebiegu().Zwolnij(dane_);
  dane_ = nullptr;
  bajty_ = 0;
  wiersze_ = szerokosc_ = 0;
}

void SpakujRozszerzone(const long double* z, std::uint8_t* do_, std::size_t ile) {
  for (std::size_t i = 0; i < ile; ++i) std::memcpy(do_ + 10 * i, &z[i], 10);
}

void RozpakujRozszerzone(const std::uint8_t* z, long double* do_, std::size_t ile) {
  for (std::size_t i = 0; i < ile; ++i) {
    long double v = 0;
    std::memcpy(&v, z + 10 * i, 10);
    do_[i] = v;
  }
}

bool ZapiszWierszeMacierzy(PlikRoboczy& plik, const long double* wiersze, int ile, int szerokosc) {
  const int R = RekordowNaWiersz(szerokosc);
  std::vector<std::uint8_t> bufor(static_cast<std::size_t>(ile) * R * kRozmiarRekorduMacierzy, 0);
  for (int w = 0; w < ile; ++w)
    SpakujRozszerzone(wiersze + static_cast<std::size_t>(w) * szerokosc,
                      bufor.data() + static_cast<std::size_t>(w) * R * kRozmiarRekorduMacierzy, szerokosc);
  return plik.Dopisz(bufor.data(), static_cast<std::size_t>(ile) * R);
}

bool ZapiszWierszMacierzy(PlikRoboczy& plik, const long double* wiersz, int szerokosc) {
  return ZapiszWierszeMacierzy(plik, wiersz, 1, szerokosc);
}

bool CzytajWierszeMacierzy(const PlikRoboczy& plik, std::int64_t nr, long double* wiersze, int ile, int szerokosc) {
  if (ile <= 0) return true;
  const int R = RekordowNaWiersz(szerokosc);
  std::vector<std::uint8_t> bufor(static_cast<std::size_t>(ile) * R * kRozmiarRekorduMacierzy);
  if (!plik.Czytaj(nr * R, bufor.data(), static_cast<std::size_t>(ile) * R)) return false;
  for (int w = 0; w < ile; ++w)
    RozpakujRozszerzone(bufor.data() + static_cast<std::size_t>(w) * R * kRozmiarRekorduMacierzy,
                        wiersze + static_cast<std::size_t>(w) * szerokosc, szerokosc);
  return true;
}

bool CzytajWierszMacierzy(const PlikRoboczy& plik, std::int64_t nr, long double* wiersz, int szerokosc) {
  return CzytajWierszeMacierzy(plik, nr, wiersz, 1, szerokosc);
}

}  // namespace qd6::kalder
