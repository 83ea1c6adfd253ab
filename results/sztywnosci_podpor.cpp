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

// The part below the slab with the second moments of area of its section
// (I) and of its footing (If): a footing on subgrade that does not let the
// column's foot rotate freely is a rotation spring C If at the foot.
double SztywnoscDolna(const TTypPodpory& t, double I, double If) {
  const double E = t.DolnyModul, H = t.DolnaWysokosc;
  if (!(H > 0)) return 0;
  if (t.ModulC > 0 && t.DolnyPrzegubDol == 0) {
    const double d = 3 * E * I / (t.ModulC * If);
    return 3 * E * I * 1000 * (H + d) / (H * (0.75 * H + d));
  }
  if (t.DolnyPrzegubGora != 0) return 0;
  return (t.DolnyPrzegubDol != 0 ? 3.0 : 4.0) * E * I * 1000 / H;
}

// The part above the slab; false when there is none.
bool SztywnoscGorna(const TTypPodpory& t, double I, double& k) {
  const double H = t.GornaWysokosc;
  if (!(H > 0)) return false;
  k = (t.GornyPrzegubGora != 0 ? 3.0 : 4.0) * t.GornyModul * I * 1000 / H;
  return true;
}

// X Y³/12 about the first axis, Y X³/12 about the second; one π d⁴/64 for a
// round section of diameter X.
std::array<double, 2> Bezwladnosci(double X, double Y, bool okragly) {
  if (okragly) {
    const double I = std::numbers::pi * X * X * X * X / 64;
    return {I, I};
  }
  return {X * Y * Y * Y / 12, Y * X * X * X / 12};
}

}  // namespace

void SztywnoscSlupaPodPlyta(const TTypPodpory& t, double& dolny1, double& gorny2, double& gorny1, double& dolny2) {
  const std::array<double, 2> Id = Bezwladnosci(t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyOkragly != 0);
  const std::array<double, 2> If = Bezwladnosci(t.FundamentX, t.FundamentY, false);
  dolny1 = SztywnoscDolna(t, Id[0], If[0]);
  dolny2 = SztywnoscDolna(t, Id[1], If[1]);
  const std::array<double, 2> Ig = Bezwladnosci(t.GornyWymiarX, t.GornyWymiarY, t.GornyOkragly != 0);
  double k = 0;
  if (SztywnoscGorna(t, Ig[0], k)) gorny1 = k;
  if (SztywnoscGorna(t, Ig[1], k)) gorny2 = k;
}

void SztywnoscScianyPodPlyta(const TTypPodpory& t, double& dolny, double& gorny) {
  const double td = t.DolnyWymiarX, b = t.FundamentX, tg = t.GornyWymiarX;
  dolny = SztywnoscDolna(t, td * td * td / 12, b * b * b / 12);
  double k = 0;
  if (SztywnoscGorna(t, tg * tg * tg / 12, k)) gorny = k;
}

std::array<double, 4> SztywnoscZebra(const TTypPodpory& t) {
  const Czlon g = Gorny(t), d = Dolny(t);
  return {Zginanie(g, true), Zginanie(d, false), Zginanie(d, true), Zginanie(g, false)};
}

std::array<double, 2> SztywnoscZastepcza(const TTypPodpory& t) {
  const Czlon g = Gorny(t), d = Dolny(t);
  return {Sztywnosc(g, g.a * g.a * g.a / 12), Sztywnosc(d, d.a * d.a * d.a / 12)};
}

}  // namespace qd6::wyniki
