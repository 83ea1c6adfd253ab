#include "results/zestaw_okien/formy_liczb.h"

#include "common/liczby.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::string G4(const Wyniki& w, double x) { return FormatujWartosc(w.Liczby, 0, 4, 2, x); }
std::string G4d4(const Wyniki& w, double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); }
std::string F(const Wyniki& w, int miejsca, double x) { return FormatujWartosc(w.Liczby, 2, 4, miejsca, x); }
std::string N2(const Wyniki& w, double x) { return FormatujLiczbe(w.Liczby, 2, x); }
std::string N0(const Wyniki& w, double x) { return FormatujLiczbe(w.Liczby, 0, x); }

}  // namespace qd6::wyniki
