#include "editor/podpory/sztywnosci_podpor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/edytor.h"
#include "editor/podpory/podpory.h"

namespace qd6::edytor {

namespace {

// MNm per radian to kNm per degree.
constexpr double kNaStopnie = 1000 * std::numbers::pi / 180;

// The rotation stiffness of a member of modulus E, section moment I and
// height H whose foot rests on a rotational spring R: 4EI/H on a rigid
// spring, 3EI/H on none.
double ObrotNaSprezynie(double E, double I, double H, double R) {
  if (R <= 0) return 3 * E * I / H;
  const double a = 3 * E * I / R;
  return 3 * E * I * (H + a) / (H * (0.75 * H + a));
}

double Szeregowo(double a, double b) { return a + b != 0 ? a * b / (a + b) : 0; }

double PoleSlupa(bool okragly, double x, double y) { return okragly ? std::numbers::pi * x * x / 4 : x * y; }
// The section moment about X (bending in the Y direction) and about Y.
double MomentX(bool okragly, double x, double y) { return okragly ? std::numbers::pi * std::pow(x, 4) / 64 : x * y * y * y / 12; }
double MomentY(bool okragly, double x, double y) { return okragly ? std::numbers::pi * std::pow(x, 4) / 64 : x * x * x * y / 12; }

// The plate column's rotation about one axis: the column below (on its
// footing, or reduced by a transfer slab) and the column above.
double ObrotSlupaPlyty(const TTypPodpory& t, double Id, double Ifund, double Ig) {
  const double Hd = t.DolnaWysokosc, Co = t.ModulC, Red = t.FundamentX;
  double k = 0;
  if (Hd > 0) {
    if (Co > 0 && t.DolnyPrzegubDol == 0) {
      k = ObrotNaSprezynie(t.DolnyModul, Id, Hd, Co * Ifund);
    } else {
      k = t.DolnyPrzegubGora != 0 ? 0 : (t.DolnyPrzegubDol != 0 ? 3 : 4) * t.DolnyModul * Id / Hd;
      if (Co == 0 && Red > 0) k *= Red;
    }
  }
  if (t.GornaWysokosc > 0) k += (t.GornyPrzegubGora != 0 ? 3 : 4) * t.GornyModul * Ig / t.GornaWysokosc;
  return k * kNaStopnie;
}

bool Przegub(const TTypPodpory& t) { return t.DolnyPrzegubGora != 0 || t.DolnyPrzegubDol != 0; }

// Half the distance from node w to each of its neighbours a and b (0 for
// none), in plan only or in space, each half cut to `limit` when above 0.
double PolowyDoSasiadow(const Edytor& e, std::int32_t w, std::int32_t a, std::int32_t b, bool wPlanie, double limit) {
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  if (w < 1 || w > n) return 0;
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  double suma = 0;
  for (std::int32_t s : {a, b}) {
    if (s < 1 || s > n) continue;
    const TWezel& q = e.WspolrzedneWezlow[s - 1];
    const double dz = wPlanie ? 0 : q.z - p.z;
    double pol = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + dz * dz) / 2;
    if (limit > 0) pol = std::min(pol, limit);
    suma += pol;
  }
  return suma;
}

// The horizontal springs of a wall in its own plane (wall-plane and shell
// models): the given spring per metre of the first wall, and that wall
// bending as a cantilever (12EI/H³) or hinged (3EI/H³). A second wall
// through the node adds no horizontal spring.
void PoziomeSciany(SztywnosciWezla& k, const TTypPodpory& t, double L1) {
  k[0] = L1 * t.Sztywnosci[0];
  const double Hd = t.DolnaWysokosc, Gd = t.DolnyWymiarX;
  if (Hd > 0) k[1] = (Przegub(t) ? 3 : 12) * t.DolnyModul * (L1 * Gd * Gd * Gd / 12) / (Hd * Hd * Hd);
}

// The axial spring of a wall below per node, in kN/m.
double OsiowaSciany(const TTypPodpory& t, double L) { return L * t.DolnyModul * 1000 * t.DolnyWymiarX / t.DolnaWysokosc; }

}  // namespace

SztywnosciWezla SztywnosciSlupa(const TTypPodpory& t, TypModeluZadania model) {
  SztywnosciWezla k{};
  const double Hd = t.DolnaWysokosc, Hg = t.GornaWysokosc, Co = t.ModulC, Red = t.FundamentX;
  const bool od = t.DolnyOkragly != 0, og = t.GornyOkragly != 0;
  const double Xd = t.DolnyWymiarX, Yd = t.DolnyWymiarY, Xg = t.GornyWymiarX, Yg = t.GornyWymiarY;
  if (model == TypModeluZadania::Plyta) {
    if (t.DolnyPodatnyZ != 0) {
      if (Hd > 0) {
        k[2] = t.DolnyModul * PoleSlupa(od, Xd, Yd) / Hd;
        if (Co > 0) k[2] = Szeregowo(k[2], Co * t.FundamentX * t.FundamentY);
        else if (Red > 0) k[2] *= Red;
      } else if (Hg > 0) {
        k[2] = t.GornyModul * PoleSlupa(og, Xg, Yg) / Hg;
        if (Co == 0 && Red > 0) k[2] *= Red;
      }
    }
    const double Xf = t.FundamentX, Yf = t.FundamentY;
    k[3] = ObrotSlupaPlyty(t, MomentX(od, Xd, Yd), Xf * Yf * Yf * Yf / 12, MomentX(og, Xg, Yg));
    k[4] = ObrotSlupaPlyty(t, MomentY(od, Xd, Yd), Xf * Xf * Xf * Yf / 12, MomentY(og, Xg, Yg));
    return k;
  }
  if (Hd <= 0) return k;
  const double E = t.DolnyModul, A = PoleSlupa(od, Xd, Yd), Ix = MomentX(od, Xd, Yd), Iy = MomentY(od, Xd, Yd);
  const double J = Ix + Iy;  // 2·Ix for a round column
  const double tr = Przegub(t) ? 3 : 12, r = Przegub(t) ? 3 : 4;
  k[0] = tr * E * Iy / (Hd * Hd * Hd);
  k[1] = tr * E * Ix / (Hd * Hd * Hd);
  k[2] = E * A / Hd;
  k[3] = r * E * Ix / Hd * kNaStopnie;
  k[4] = r * E * Iy / Hd * kNaStopnie;
  // The shear modulus taken as E/2.5.
  k[5] = (E / 2.5) * J / Hd * kNaStopnie;
  return k;
}

SztywnosciWezla SztywnosciFundamentu(const TTypPodpory& t) {
  const double C = t.ModulC, X = t.FundamentX, Y = t.FundamentY, Z = t.CiezarDolnego;
  return {C * Y * Z,
          C * X * Z,
          C * X * Y,
          C * X * (Y * Y * Y + Z * Z * Z) / 12 * kNaStopnie,
          C * Y * (X * X * X + Z * Z * Z) / 12 * kNaStopnie,
          C * Z * (X * X * X + Y * Y * Y) / 12 * kNaStopnie};
}

SztywnosciWezla SztywnosciSciany(const Edytor& e, const TPodpora& p, const TTypPodpory& t, const TTypPodpory* drugi) {
  SztywnosciWezla k{};
  const TNaglowekZadania& h = e.Naglowek();
  const double limit = static_cast<double>(h.OczkoX) + h.OczkoY;
  const double L1 = PolowyDoSasiadow(e, p.Wezel, p.Wezly[0], p.Wezly[1], true, limit);
  const double L2 = PolowyDoSasiadow(e, p.Wezel, p.Wezly[2], p.Wezly[3], true, limit);
  if (L1 + L2 == 0) return k;
  const TypModeluZadania model = e.TypModelu();
  const double Hd = t.DolnaWysokosc, Hg = t.GornaWysokosc, Gd = t.DolnyWymiarX, Gg = t.GornyWymiarX;
  const double Ed = t.DolnyModul, Eg = t.GornyModul, Co = t.ModulC, Red = t.FundamentX, SzerF = t.FundamentX;
  const double Id = L1 * Gd * Gd * Gd / 12, Ig = L1 * Gg * Gg * Gg / 12;
  const bool drugaSciana = drugi && drugi->DolnaWysokosc > 0;
  if (model == TypModeluZadania::Tarcza) {
    PoziomeSciany(k, t, L1);
    return k;
  }
  if (model == TypModeluZadania::Plyta) {
    if (t.DolnyPodatnyZ != 0 && Hd > 0) {
      double kz = OsiowaSciany(t, L1);
      if (t.Rodzaj == kPodporaScianaDwuwarstwowa) kz = Szeregowo(Hg > 0 ? L1 * Eg * 1000 * Gg / Hg : 0, kz);
      if (Co == 0 && Red > 0) kz *= Red;
      if (drugaSciana) kz += OsiowaSciany(*drugi, L2);
      if (Co > 0) {
        double F = L1 * SzerF * Co * 1000;
        if (drugi) F += L2 * drugi->FundamentX * drugi->ModulC * 1000;
        kz = Szeregowo(kz, F);
      }
      k[2] = kz / 1000;
    }
    double kxx = 0;
    if (t.Rodzaj == kPodporaScianaDwuwarstwowa) {
      // The two layers in series; a layer of no height gives nothing.
      kxx = Szeregowo(Hg > 0 ? 4 * Eg * Ig * 1000 / Hg : 0, Hd > 0 ? 4 * Ed * Id * 1000 / Hd : 0);
    } else {
      if (Hd > 0) {
        kxx = t.DolnyPrzegubGora != 0 ? 0 : (t.DolnyPrzegubDol != 0 ? 3 : 4) * Ed * Id * 1000 / Hd;
        if (Co == 0 && Red > 0) kxx *= Red;
      }
      if (Hg > 0) kxx += (t.GornyPrzegubGora != 0 ? 3 : 4) * Eg * Ig * 1000 / Hg;
    }
    if (Co > 0 && t.DolnyPrzegubDol == 0 && Hd > 0)
      kxx = 1000 * ObrotNaSprezynie(Ed, Id, Hd, Co * L1 * SzerF * SzerF * SzerF / 12);
    k[3] = kxx * std::numbers::pi / 180;
    return k;
  }
  // Shells: the wall below alone.
  PoziomeSciany(k, t, L1);
  if (Hd > 0) {
    double kz = OsiowaSciany(t, L1);
    if (drugaSciana) kz += OsiowaSciany(*drugi, L2);
    k[2] = kz / 1000;
    k[3] = (t.DolnyPrzegubGora != 0 ? 0 : (t.DolnyPrzegubDol != 0 ? 3 : 4) * Ed * Id * 1000 / Hd) * std::numbers::pi / 180;
  }
  return k;
}

SztywnosciWezla SztywnosciPodporyLiniowej(const Edytor& e, const TPodpora& p, const TTypPodpory& t,
                                          const TTypPodpory* drugi) {
  SztywnosciWezla k{};
  const double L1 = PolowyDoSasiadow(e, p.Wezel, p.Wezly[0], p.Wezly[1], false, 0);
  if (L1 == 0) return k;
  for (int i = 0; i < 6; ++i) k[i] = L1 * t.Sztywnosci[i];
  if (drugi) {
    const double L2 = PolowyDoSasiadow(e, p.Wezel, p.Wezly[2], p.Wezly[3], false, 0);
    for (int i = 0; i < 6; ++i) k[i] += L2 * drugi->Sztywnosci[i];
  }
  return k;
}

std::optional<SztywnosciWezla> SztywnosciZTypu(const Edytor& e, const TPodpora& p, const std::vector<TTypPodpory>& typy) {
  if (p.Typ < 1 || p.Typ > typy.size()) return std::nullopt;
  const TTypPodpory& t = typy[p.Typ - 1];
  const TTypPodpory* drugi = p.Typ2 >= 1 && p.Typ2 <= typy.size() ? &typy[p.Typ2 - 1] : nullptr;
  switch (t.Rodzaj) {
    case kPodporaSlup:
      return SztywnosciSlupa(t, e.TypModelu());
    case kPodporaSciana:
    case kPodporaScianaDwuwarstwowa:
      return SztywnosciSciany(e, p, t, drugi);
    case kPodporaFundament:
      return SztywnosciFundamentu(t);
    case kPodporaLiniowa:
    case TRodzajPodpory::PodatnaLiniowaStara:
      return SztywnosciPodporyLiniowej(e, p, t, drugi);
    default:
      return std::nullopt;
  }
}

}  // namespace qd6::edytor
