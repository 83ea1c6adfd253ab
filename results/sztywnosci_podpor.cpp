#include "results/sztywnosci_podpor.h"

#include <numbers>

namespace qd6::wyniki {

namespace {

// One member: its modulus [MPa], height [m], sizes, round section, hinged
// far end and hinge at the node; the member at bytes 112..151 may stand on
// a footing of subgrade modulus C [MPa/m] and sizes fx, fy [m].
struct Czlon {
  double E, h, a, b;
  bool okragly, przegub, przegubWWezle = false;
  double C = 0, fx = 0, fy = 0;
};
Czlon Gorny(const TTypPodpory& t) {
  return {t.DolnyModul, t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyOkragly != 0, t.DolnyPrzegubDol != 0,
          t.DolnyPrzegubGora != 0, t.ModulC, t.FundamentX, t.FundamentY};
}
Czlon Dolny(const TTypPodpory& t) {
  return {t.GornyModul, t.GornaWysokosc, t.GornyWymiarX, t.GornyWymiarY, t.GornyOkragly != 0, t.GornyPrzegubGora != 0};
}

// f E I 1000 / h for the second moment of area I. On a footing that may
// turn (its far end not hinged) the member's far end is held by the
// footing's rotational spring C·If: with δ = 3EI / (C If) the stiffness is
// 3EI·1000·(h + δ) / (h (0,75 h + δ)), between 3EI/h of a free end and
// 4EI/h of a rigid one; the footing is looked at before the hinge at the
// node. A member hinged at the node takes nothing.
double Sztywnosc(const Czlon& c, double I, double If) {
  if (c.h <= 0) return 0;
  if (c.C > 0 && If > 0 && !c.przegub) {
    const double d = 3 * c.E * I / (c.C * If);
    return 3 * c.E * I * 1000 * (c.h + d) / (c.h * (0.75 * c.h + d));
  }
  if (c.przegubWWezle) return 0;
  return (c.przegub ? 3.0 : 4.0) * c.E * I * 1000 / c.h;
}

// Bending across the second size (`drugi`) or across the first: the
// section's and the footing's second moments about the same axis.
double Zginanie(const Czlon& c, bool drugi) {
  const double If = drugi ? c.fx * c.fy * c.fy * c.fy / 12 : c.fy * c.fx * c.fx * c.fx / 12;
  if (c.okragly) return Sztywnosc(c, std::numbers::pi * c.a * c.a * c.a * c.a / 64, If);
  const double wzdluz = drugi ? c.a : c.b, wPoprzek = drugi ? c.b : c.a;
  return Sztywnosc(c, wzdluz * wPoprzek * wPoprzek * wPoprzek / 12, If);
}

}  // namespace

std::array<double, 4> SztywnoscZebra(const TTypPodpory& t) {
  const Czlon g = Gorny(t), d = Dolny(t);
  return {Zginanie(g, true), Zginanie(d, false), Zginanie(d, true), Zginanie(g, false)};
}

std::array<double, 2> SztywnoscZastepcza(const TTypPodpory& t) {
  const Czlon g = Gorny(t), d = Dolny(t);
  // A wall's footing is a strip of width fx.
  return {Sztywnosc(g, g.a * g.a * g.a / 12, g.fx * g.fx * g.fx / 12), Sztywnosc(d, d.a * d.a * d.a / 12, 0)};
}

}  // namespace qd6::wyniki
