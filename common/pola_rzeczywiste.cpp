#include "common/pola_rzeczywiste.h"

namespace qd6 {

bool PolaSkonczone(const std::uint8_t* rekord, std::span<const PoleRzeczywiste> pola) {
  for (const PoleRzeczywiste& p : pola) {
    const std::uint8_t* b = rekord + p.offset;
    for (std::size_t i = 0; i < p.liczba; ++i, b += p.krok) {
      bool skonczona = true;
      switch (p.rodzaj) {
        case RodzajRzeczywistej::Single: {
          float v;
          std::memcpy(&v, b, sizeof v);
          skonczona = std::isfinite(v);
          break;
        }
        case RodzajRzeczywistej::Double: {
          double v;
          std::memcpy(&v, b, sizeof v);
          skonczona = std::isfinite(v);
          break;
        }
        case RodzajRzeczywistej::Extended: {
          Extended10 v;
          std::memcpy(&v, b, sizeof v);
          skonczona = std::isfinite(v.Wartosc());
          break;
        }
      }
      if (!skonczona) return false;
    }
  }
  return true;
}

}  // namespace qd6
