#include "results/sztywnosci_podpor.h"

#include <numbers>

namespace qd6::wyniki {

namespace {

// One member: its modulus [MPa], height [m], sizes, round section and
// hinged far end.
struct Czlon {
  double E, h, a, b;
  bool okragly, przegub;
};
Czlon Gorny(const TTypPodpory& t) {
  return {t.DolnyModul, t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyOkragly != 0, t.DolnyPrzegubDol != 0};
}
Czlon Dolny(const TTypPodpory& t) {
  return {t.GornyModul, t.GornaWysokosc, t.GornyWymiarX, t.GornyWymiarY, t.GornyOkragly != 0, t.GornyPrzegubGora != 0};
}

// f E I 1000 / h for the second moment of area I.
double Sztywnosc(const Czlon& c, double I) {
  if (c.h <= 0) return 0;
  return (c.przegub ? 3.0 : 4.0) * c.E * I * 1000 / c.h;
}

// Bending across the second size (`drugi`) or across the first.
double Zginanie(const Czlon& c, bool drugi) {
  if (c.okragly) return Sztywnosc(c, std::numbers::pi * c.a * c.a * c.a * c.a / 64);
  const double wzdluz = drugi ? c.a : c.b, wPoprzek = drugi ? c.b : c.a;
  return Sztywnosc(c, wzdluz * wPoprzek * wPoprzek * wPoprzek / 12);
}

}  // namespace

std::array<double, 4> SztywnoscZebra(const TTypPodpory& t) {
  const Czlon g = Gorny(t), d = Dolny(t);
  return {Zginanie(g, true), Zginanie(d, false), Zginanie(d, true), Zginanie(g, false)};
}

std::array<double, 2> SztywnoscZastepcza(const TTypPodpory& t) {
  const Czlon g = Gorny(t), d = Dolny(t);
  return {Sztywnosc(g, g.a * g.a * g.a / 12), Sztywnosc(d, d.a * d.a * d.a / 12)};
}

}  // namespace qd6::wyniki
