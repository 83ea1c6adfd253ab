// The eleven formulas of libStrakon.so with any reals: the first byte picks
// the formula, the rest are its arguments (doubles, a byte for each flag).
#include <cstring>

#include "rclib/strakon.h"

namespace {

struct Wejscie {
  const std::uint8_t* p;
  std::size_t n;
  double D() {
    double v = 0;
    if (n >= 8) {
      std::memcpy(&v, p, 8);
      p += 8;
      n -= 8;
    }
    return v;
  }
  bool B() {
    if (n == 0) return false;
    --n;
    return *p++ & 1;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  if (rozmiar == 0) return 0;
  Wejscie w{dane + 1, rozmiar - 1};
  std::int32_t n, r1, r2, r3;
  double y, x, I, Mrd, RA, RB;
  bool ponad;
  switch (dane[0] % 11) {
    case 0: {
      double bw = w.D(), bf = w.D(), hf = w.D(), fi = w.D(), c = w.D(), As = w.D();
      RozmiescPrety(bw, bf, hf, fi, c, As, w.B(), &n, &r1, &r2, &r3, &y);
      break;
    }
    case 1:
      MomentBezwladnosciI(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(),
                          &y, &I);
      break;
    case 2:
      MomentBezwladnosciII(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(),
                           w.D(), &x, &I);
      break;
    case 3: Ksi(w.D()); break;
    case 4: XeffPrzySciskaniu(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D()); break;
    case 5:
      MaksymalnyMimosrodPrzySciskaniu(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D());
      break;
    case 6: SilaKrytyczna(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D()); break;
    case 7: WspolczynnikPelzania(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D()); break;
    case 8:
      NosnoscMrd(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), &Mrd, &x,
                 &ponad);
      break;
    case 9: ReakcjaQ(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), &RA, &RB); break;
    default: MomentQ(w.D(), w.D(), w.D(), w.D(), w.D(), w.D(), w.D()); break;
  }
  return 0;
}
