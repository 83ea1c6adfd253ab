// Turning the local coordinate systems of bars.
#include "editor/edycja/uklady_pretow.h"

#include "editor/edytor.h"
#include "editor/geometria.h"

namespace qd6::edytor {

namespace {

TPunkt3 Punkt(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

// The reference point P of the bar from A to B in the frame of A, B, P
// (e1 along AB, e2 towards P in their plane, e3 = e1 x e2): R = P - A
// becomes (R.e1) e1 + a (R.e2) e2 + b (R.e2) e3. A quarter turn about the
// bar is (a, b) = (0, 1), a half turn (-1, 0). False when the frame cannot
// be formed.
bool ObrocPunktOdniesienia(const TPunkt3& A, const TPunkt3& B, TWektorOdniesienia& P, double a, double b) {
  TMacierz3 osie{};
  if (!NormalnaTrojkata(A, B, {P.x, P.y, P.z}, osie)) return false;
  const TPunkt3 R{P.x - A.x, P.y - A.y, P.z - A.z};
  const TPunkt3 e1 = Kolumna(osie, 0), e2 = Kolumna(osie, 1), e3 = Kolumna(osie, 2);
  const double r1 = Iloczyn(R, e1), r2 = Iloczyn(R, e2);
  P = {A.x + r1 * e1.x + a * r2 * e2.x + b * r2 * e3.x, A.y + r1 * e1.y + a * r2 * e2.y + b * r2 * e3.y,
       A.z + r1 * e1.z + a * r2 * e2.z + b * r2 * e3.z};
  return true;
}

// The opposite direction code: +X <-> -X, +Y <-> -Y, +Z <-> -Z.
std::uint8_t KodPrzeciwny(std::uint8_t kod) {
  if (kod >= 1 && kod <= 3) return static_cast<std::uint8_t>(kod + 3);
  if (kod >= 4 && kod <= 6) return static_cast<std::uint8_t>(kod - 3);
  return kod;
}

// The next code of the cycle +X, +Y, +Z, -X, -Y, -Z that gives the bar local
// axes; the code stays when none does (a bar of no length).
void NastepnyKod(Edytor& e, TPret& p) {
  const std::uint8_t stary = p.KodOsi;
  TMacierz3 osie{};
  for (int proba = 0; proba < 6; ++proba) {
    p.KodOsi = static_cast<std::uint8_t>(p.KodOsi >= 1 && p.KodOsi < 6 ? p.KodOsi + 1 : 1);
    if (OsieLokalnePreta(e, p, osie)) return;
  }
  p.KodOsi = stary;
}

TWektorOdniesienia* Odniesienie(Edytor& e, const TPret& p) {
  if (p.WektorKIE < 1 || p.WektorKIE > static_cast<std::int32_t>(e.WektoryKIE.size())) return nullptr;
  return &e.WektoryKIE[p.WektorKIE - 1];
}

}  // namespace

ZmianaUkladowPretow ObrocUkladyPretow(Edytor& e, const std::vector<std::int32_t>& prety, OsObrotuUkladu os) {
  ZmianaUkladowPretow z;
  const TypModeluZadania typ = e.TypModelu();
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  const bool plaski = typ == TypModeluZadania::RamaPlaska || typ == TypModeluZadania::Ruszt;
  if (!przestrzenny && !plaski) return z;
  const std::int32_t wezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t b : prety) {
    if (b < 1 || b > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
    TPret& p = e.ElementyPretowe[b - 1];
    if (p.Wezel1 <= 0 || p.Wezel1 > wezlow || p.Wezel2 < 1 || p.Wezel2 > wezlow) continue;
    TWektorOdniesienia* P = Odniesienie(e, p);
    if (os == OsObrotuUkladu::X) {
      const TPunkt3 A = Punkt(e, p.Wezel1), B = Punkt(e, p.Wezel2);
      if (P == nullptr) {
        if (przestrzenny) NastepnyKod(e, p);
        else p.KodOsi = KodPrzeciwny(p.KodOsi);
      } else if (ObrocPunktOdniesienia(A, B, *P, przestrzenny ? 0 : -1, przestrzenny ? 1 : 0)) {
        z.WektoryKIE = true;
      }
    } else {
      // About z' the bar is reversed with its ends' codes where they are;
      // about y' the reversal is followed by a half turn about x'.
      std::swap(p.Wezel1, p.Wezel2);
      if (os == OsObrotuUkladu::Y) {
        if (P == nullptr) p.KodOsi = KodPrzeciwny(p.KodOsi);
        else if (ObrocPunktOdniesienia(Punkt(e, p.Wezel1), Punkt(e, p.Wezel2), *P, -1, 0)) z.WektoryKIE = true;
      }
    }
    ++z.Prety;
  }
  return z;
}

}  // namespace qd6::edytor
