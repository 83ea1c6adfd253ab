#pragma once
// The symmetric band matrix of a pass: ROWS rows of BAND + NRHS extended
// reals. Row r of a block stands for one equation; entry 1 is the diagonal,
// entries 2..BAND the upper band (the coefficient with equation e + c - 1),
// entries BAND + 1 .. BAND + NRHS the right-hand sides. Rows go to and from
// the temp files "A.$$$" and "B.$$$" as records of 100 extended values.
#include <cstdint>
#include <utility>
#include <vector>

#include "solver/plik_roboczy.h"

namespace qd6::kalder {

inline constexpr int kWartosciWRekordzie = 100;
inline constexpr std::size_t kRozmiarRekorduMacierzy = 1000;
inline constexpr long double kPrzekatnaBezSztywnosci = 1e20L;

// ceil((BAND + NRHS) / 100).
inline int RekordowNaWiersz(int szerokosc) { return (szerokosc + kWartosciWRekordzie - 1) / kWartosciWRekordzie; }

// The rows live in one zero-filled block of the run's arena (arena_pamieci.h).
class MacierzPasmowa {
 public:
  MacierzPasmowa() = default;
  ~MacierzPasmowa() { Zwolnij(); }
  MacierzPasmowa(const MacierzPasmowa&) = delete;
  MacierzPasmowa& operator=(const MacierzPasmowa&) = delete;
  MacierzPasmowa(MacierzPasmowa&& m) noexcept { *this = std::move(m); }
  MacierzPasmowa& operator=(MacierzPasmowa&& m) noexcept;

  // ROWS rows of `szerokosc` zeros; false when the memory cannot be had
  // (the matrix is then empty).
  bool Wymiaruj(int wiersze, int szerokosc);
  void Zwolnij();
  bool Pusta() const { return dane_ == nullptr; }
  int Wiersze() const { return wiersze_; }
  int Szerokosc() const { return szerokosc_; }
  // Row r, 1-based; entry c of the row is [c - 1].
  long double* Wiersz(int r) { return dane_ + static_cast<std::size_t>(r - 1) * szerokosc_; }
  const long double* Wiersz(int r) const { return dane_ + static_cast<std::size_t>(r - 1) * szerokosc_; }
  long double& operator()(int r, int c) { return Wiersz(r)[c - 1]; }
  long double operator()(int r, int c) const { return Wiersz(r)[c - 1]; }

 private:
  long double* dane_ = nullptr;
  std::size_t bajty_ = 0;
  int wiersze_ = 0, szerokosc_ = 0;
};

// Packs `ile` extended values into 10-byte form and back.
void SpakujRozszerzone(const long double* z, std::uint8_t* do_, std::size_t ile);
void RozpakujRozszerzone(const std::uint8_t* z, long double* do_, std::size_t ile);

// Appends one row as RekordowNaWiersz(szerokosc) records (the last one
// zero-filled past the row's end).
[[nodiscard]] bool ZapiszWierszMacierzy(PlikRoboczy& plik, const long double* wiersz, int szerokosc);
// Appends `ile` consecutive rows of the given stride in one write.
[[nodiscard]] bool ZapiszWierszeMacierzy(PlikRoboczy& plik, const long double* wiersze, int ile, int szerokosc);
// Reads row nr (0-based, counted in rows of the file).
[[nodiscard]] bool CzytajWierszMacierzy(const PlikRoboczy& plik, std::int64_t nr, long double* wiersz, int szerokosc);
// Reads `ile` consecutive rows from row nr.
[[nodiscard]] bool CzytajWierszeMacierzy(const PlikRoboczy& plik, std::int64_t nr, long double* wiersze, int ile, int szerokosc);

}  // namespace qd6::kalder
