#include "solver/sprezyny_podpor.h"
#include "common/typ_modelu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "solver/solver.h"

namespace qd6::kalder {

namespace {


// The section of the member under the structure (the support itself) or of
// the member on the other side.
struct Czlon {
  long double E = 0;  // kPa
  long double Emod = 0;  // MPa as stored
  long double h = 0, d1 = 0, d2 = 0;
  bool okragly = false;
  long double A() const { return okragly ? std::numbers::pi_v<long double> * d1 * d1 / 4 : d1 * d2; }
  long double I1() const { return okragly ? std::numbers::pi_v<long double> * std::pow(d1, 4) / 64 : d1 * d1 * d1 * d2 / 12; }
  long double I2() const { return okragly ? std::numbers::pi_v<long double> * std::pow(d1, 4) / 64 : d1 * d2 * d2 * d2 / 12; }
};

Czlon Dolny(const TTypPodpory& t) {
  return Czlon{t.DolnyModul * 1000.0L, t.DolnyModul, t.DolnaWysokosc, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyOkragly != 0};
}
Czlon Gorny(const TTypPodpory& t) {
  return Czlon{t.GornyModul * 1000.0L, t.GornyModul, t.GornaWysokosc, t.GornyWymiarX, t.GornyWymiarY, t.GornyOkragly != 0};
}

bool Przegub(const TTypPodpory& t) { return t.DolnyPrzegubGora != 0 || t.DolnyPrzegubDol != 0; }

// In series.
long double Szeregowo(long double a, long double b) { return a + b != 0 ? a * b / (a + b) : 0; }

std::optional<std::array<double, 3>> Polozenie(const Solver& s, std::int32_t numer) {
  const std::int32_t j = s.wezly.WezelSolvera(numer);
  if (j < 1 || j > static_cast<std::int32_t>(s.wezly.Wspolrzedne.size())) return std::nullopt;
  return s.wezly.Wspolrzedne[j - 1];
}

// Half the distance from the node to each neighbour, summed.
long double PolowyOdleglosci(const Solver& s, std::int32_t wezel, std::int32_t a, std::int32_t b, bool wPlaszczyznieXY,
                             long double limit) {
  const auto p = Polozenie(s, wezel);
  if (!p) return 0;
  long double suma = 0;
  for (std::int32_t n : {a, b}) {
    if (n <= 0) continue;
    const auto q = Polozenie(s, n);
    if (!q) continue;
    const long double dx = (*q)[0] - (*p)[0], dy = (*q)[1] - (*p)[1], dz = wPlaszczyznieXY ? 0 : (*q)[2] - (*p)[2];
    long double pol = std::sqrt(dx * dx + dy * dy + dz * dz) / 2;
    if (limit > 0) pol = std::min(pol, limit);
    suma += pol;
  }
  return suma;
}

std::optional<TTypPodpory> DrugiTyp(const Solver& s, const TPodpora& p) {
  if (p.Typ2 == 0) return std::nullopt;
  TTypPodpory t{};
  if (PlikZadania(s.Plik("TYP"), sizeof(TTypPodpory)).Czytaj(p.Typ2 - 1, t) != StanPliku::Ok) return std::nullopt;
  return t;
}

}  // namespace

SprezynyPodpory SztywnoscSlupa(const TTypPodpory& t, int typModelu) {
  SprezynyPodpory k;
  const Czlon c = Dolny(t), g = Gorny(t);
  const long double h = c.h;
  if (typModelu == 8) {
    if (h > 0) {
      const long double w = Przegub(t) ? 3 : 12;
      k.kx = w * c.E * c.I1() / (h * h * h);
      k.ky = w * c.E * c.I2() / (h * h * h);
    }
    return k;
  }
  if (typModelu == 9) {
    const long double C = t.ModulC, B = t.FundamentX, L = t.FundamentY;
    if (t.DolnyPodatnyZ != 0) {
      if (h > 0) {
        k.kz = c.E * c.A() / h;
        if (C > 0) k.kz = Szeregowo(k.kz, C * B * L * 1000);
      } else if (g.h > 0) {
        k.kz = g.E * g.A() / g.h;
      }
    } else {
      k.kz = kSztywnoscSztywna;
    }
    // Bending about x takes I2, about y I1; the footing's inertia turns with it.
    auto Obrot = [&](long double I, long double If, long double Ig) {
      long double r = 0;
      if (h > 0) {
        if (C > 0 && t.DolnyPrzegubDol == 0) {
          const long double kf = C * If * 1000;
          const long double a = 3 * c.E * I / kf;
          r = 3 * c.E * I * (h + a) / (h * (0.75L * h + a));
        } else if (t.DolnyPrzegubGora != 0) {
          r = 0;
        } else if (t.DolnyPrzegubDol != 0) {
          r = 3 * c.E * I / h;
        } else {
          r = 4 * c.E * I / h;
        }
      }
      if (g.h > 0) r += (t.GornyPrzegubGora != 0 ? 3 : 4) * g.E * Ig / g.h;
      return r;
    };
    k.rx = Obrot(c.I2(), B * L * L * L / 12, g.I2());
    k.ry = Obrot(c.I1(), L * B * B * B / 12, g.I1());
    return k;
  }
  if (h > 0) {
    long double J;
    if (c.okragly)
      J = 2 * std::numbers::pi_v<long double> * std::pow(c.d1, 4) / 64;
    else
      J = c.d1 > c.d2 ? c.d1 * c.d2 * c.d2 * c.d2 / 3 : c.d1 * c.d1 * c.d1 * c.d2 / 3;
    const long double h3 = h * h * h;
    if (!Przegub(t)) {
      k.kx = 12 * c.E * c.I1() / h3;
      k.ky = 12 * c.E * c.I2() / h3;
      k.rx = 4 * c.E * c.I2() / h;
      k.ry = 4 * c.E * c.I1() / h;
      k.rz = (c.E / 2.5L) * J / h;
    } else {
      k.kx = 3 * c.E * c.I1() / h3;
      k.ky = 3 * c.E * c.I2() / h3;
      k.rx = 3 * c.E * c.I2() / h;
      k.ry = 3 * c.E * c.I1() / h;
    }
    k.kz = c.E * c.A() / h;
  }
  return k;
}

SprezynyPodpory SztywnoscSciany(Solver& s, const TPodpora& p, const TTypPodpory& t) {
  SprezynyPodpory k;
  const TNaglowekZadania& h0 = s.Naglowek();
  // The mesh spacing caps the wall length a node takes from a neighbour; a
  // task without a mesh spacing has no cap.
  const long double limit = (static_cast<long double>(h0.OczkoX) + h0.OczkoY) / 2;
  const long double W = PolowyOdleglosci(s, p.Wezel, p.Wezly[0], p.Wezly[1], true, limit);
  const long double W2 = PolowyOdleglosci(s, p.Wezel, p.Wezly[2], p.Wezly[3], true, limit);
  if (W == 0 || W + W2 == 0) {
    s.ZleSciany = true;
    return k;
  }
  const auto t2 = DrugiTyp(s, p);
  const Czlon c = Dolny(t), g = Gorny(t);
  const long double h = c.h, tw = c.d1;
  const long double I = W * tw * tw * tw / 12;
  // The given spring per metre of wall is in MN/m per m, as the other
  // stiffnesses of the support type.
  const long double kxWlasne = W * static_cast<long double>(t.Sztywnosci[0]) * 1000;
  auto KxDrugiego = [&](long double& kx) {
    if (t2 && t2->DolnaWysokosc > 0) {
      const Czlon c2 = Dolny(*t2);
      const long double I2 = W2 * c2.d1 * c2.d1 * c2.d1 / 12;
      kx = (Przegub(*t2) ? 3 : 12) * c2.E * I2 / (c2.h * c2.h * c2.h);
    }
  };
  const TypModeluZadania typModelu = TypModelu(h0);
  if (typModelu == TypModeluZadania::Tarcza) {
    k.kx = kxWlasne;
    if (h > 0) k.ky = (Przegub(t) ? 3 : 12) * c.E * I / (h * h * h);
    KxDrugiego(k.kx);
    return k;
  }
  if (typModelu == TypModeluZadania::Plyta) {
    const long double C = t.ModulC, B = t.FundamentX, L = t.FundamentY;
    if (t.DolnyPodatnyZ != 0 && h > 0) {
      const long double k2 = W * c.E * tw / h;
      if (t.Rodzaj == TRodzajPodpory::ScianaDwuwarstwowa && g.h > 0)
        k.kz = Szeregowo(W * g.E * g.d1 / g.h, k2);
      else
        k.kz = k2;
      if (t2 && t2->DolnaWysokosc > 0) k.kz += W2 * t2->DolnyModul * 1000.0L * t2->DolnyWymiarX / t2->DolnaWysokosc;
      if (C > 0) {
        long double kf = W * B * C * 1000;
        if (t2) kf += W2 * t2->FundamentX * t2->ModulC * 1000;
        k.kz = Szeregowo(k.kz, kf);
      }
    } else {
      k.kz = kSztywnoscSztywna;
      if (C > 0) k.kz = Szeregowo(k.kz, B * L * C * 1000);
    }
    if (t.Rodzaj == TRodzajPodpory::ScianaDwuwarstwowa) {
      // The walls below and above in series; a missing one is rigid.
      if (t.Stopnie[3] != 0 && h > 0) {
        const long double r2 = 4 * c.E * I / h;
        k.rx = g.h > 0 ? Szeregowo(4 * g.E * (W * g.d1 * g.d1 * g.d1 / 12) / g.h, r2) : r2;
      }
    } else {
      if (h > 0 && t.DolnyPrzegubGora == 0) k.rx = (t.DolnyPrzegubDol != 0 ? 3 : 4) * c.E * I / h;
      if (g.h > 0) k.rx += (t.GornyPrzegubGora != 0 ? 3 : 4) * g.E * (W * g.d1 * g.d1 * g.d1 / 12) / g.h;
    }
    // A footing under the wall: the wall's own inertia.
    if (C > 0 && t.DolnyPrzegubDol == 0 && h > 0) {
      const long double kf = W * B * B * B / 12 * C;
      if (kf > 0) {
        const long double a = 3 * c.Emod * I / kf;
        k.rx = 3 * c.E * I * (h + a) / (h * (0.75L * h + a));
      }
    }
    return k;
  }
  k.kx = kxWlasne;
  if (h > 0) k.ky = (Przegub(t) ? 3 : 12) * c.E * I / (h * h * h);
  KxDrugiego(k.kx);
  if (h > 0) k.kz = W * c.E * tw / h;
  if (t2 && t2->DolnaWysokosc > 0) k.kz += W2 * t2->DolnyModul * 1000.0L * t2->DolnyWymiarX / t2->DolnaWysokosc;
  if (h > 0 && t.DolnyPrzegubGora == 0) k.rx = (t.DolnyPrzegubDol != 0 ? 3 : 4) * c.E * I / h;
  return k;
}

SprezynyPodpory SztywnoscLiniowa(const Solver& s, const TPodpora& p, const TTypPodpory& t) {
  SprezynyPodpory k;
  auto Dodaj = [&](const TTypPodpory& typ, long double L) {
    k.kx += L * typ.Sztywnosci[0] * 1000;
    k.ky += L * typ.Sztywnosci[1] * 1000;
    k.kz += L * typ.Sztywnosci[2] * 1000;
    k.rx += L * typ.Sztywnosci[3] * 180 / std::numbers::pi_v<long double>;
    k.ry += L * typ.Sztywnosci[4] * 180 / std::numbers::pi_v<long double>;
    k.rz += L * typ.Sztywnosci[5] * 180 / std::numbers::pi_v<long double>;
  };
  const long double L = PolowyOdleglosci(s, p.Wezel, p.Wezly[0], p.Wezly[1], false, 0);
  if (L == 0) return k;
  Dodaj(t, L);
  if (const auto t2 = DrugiTyp(s, p)) {
    const long double L2 = PolowyOdleglosci(s, p.Wezel, p.Wezly[2], p.Wezly[3], false, 0);
    if (L2 == 0) return k;
    Dodaj(*t2, L2);
  }
  return k;
}

}  // namespace qd6::kalder
