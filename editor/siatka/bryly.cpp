// The cylinder family of the surface generators. The nodes are laid out in
// the solid's own frame first (rows up the axis, columns round the angle)
// and placed one by one through the node insertion of the store, so a node
// falling on one already there (of the model, or the first column of a
// closed surface) is shared.
#include "editor/siatka/bryly.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/plaskie.h"
#include "editor/przekroje/grubosci.h"
#include "editor/siatka/indeks_wezlow.h"
#include "editor/siatka/powierzchnia_kuli.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

TPunkt3 PunktBryly(const TParametryBryly& p, double u, double v, double a) {
  switch (p.Os) {
    case 1: return {p.X0 + a, p.Y0 + u, p.Z0 + v};
    case 2: return {p.X0 + u, p.Y0 + a, p.Z0 + v};
    case 4: return {p.X0 - a, p.Y0 + u, p.Z0 + v};
    case 5: return {p.X0 + u, p.Y0 - a, p.Z0 + v};
    case 6: return {p.X0 + u, p.Y0 + v, p.Z0 - a};
    default: return {p.X0 + u, p.Y0 + v, p.Z0 + a};
  }
}

namespace {

// The barrel's meridian: the circular arc through (R, 0), (R2, H/2) and
// (R, H), of radius r0 and half angle b; a half circle when the radii
// differ by half the height. Equal radii have no arc: the meridian is then
// the straight one of the cylinder, the arc's limit.
std::vector<PunktPoludnika> PoludnikBeczki(double R, double R2, double H, std::int32_t Nh) {
  std::vector<PunktPoludnika> m;
  const double d = R2 - R;
  if (d == 0) {
    for (std::int32_t i = 0; i <= Nh; ++i) m.push_back({R, i * H / Nh});
    return m;
  }
  double r0 = 0, b = 0;
  if (std::fabs(d) == H / 2) {
    r0 = H / 2, b = std::numbers::pi / 2;
  } else {
    r0 = ((H / 2) * (H / 2) + d * d) / (2 * d);
    b = std::asin(H / (2 * r0));
  }
  for (std::int32_t i = 0; i <= Nh; ++i) {
    const double t = 2.0 * i * b / Nh - b;
    double D = (std::cos(t) - std::cos(b)) * r0;
    if (D > 0 && R2 < R) D = -D;
    m.push_back({R + D, r0 * std::sin(t) + H / 2});
  }
  return m;
}

}  // namespace

bool GenerujWalec(Edytor& e, const TParametryBryly& p, const std::vector<TPunktProfilu>& profil) {
  if (p.Lupina) return GenerujLupine(e, p);
  const std::int32_t Nh = p.PodzialWysokosci, Nc = p.PodzialObwodu;
  if (Nc < 1 || (!p.Pobocznica && Nh < 1) || (p.Pobocznica && profil.size() < 2))
    return BladSiatki(e, "Podział nie może być zerowy");
  std::vector<PunktPoludnika> poludnik;
  if (p.Pobocznica) {
    for (const TPunktProfilu& q : profil) poludnik.push_back({q.Promien, q.Wysokosc});
  } else if (p.Beczka) {
    poludnik = PoludnikBeczki(p.Promien, p.DrugiPromien, p.Wysokosc, Nh);
  } else {
    for (std::int32_t i = 0; i <= Nh; ++i) poludnik.push_back({p.Promien, i * p.Wysokosc / Nh});
  }
  const auto wiersze = static_cast<std::int64_t>(poludnik.size());
  if ((wiersze - 1) * Nc > LimitElementowSiatki) return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");

  // A tenth of the smaller step, so that no two nodes of the surface are
  // taken for one; a negative height steps down the axis as far.
  const double fi = p.Kat * std::numbers::pi / 180;
  const std::int32_t podzialWys = std::max<std::int32_t>(static_cast<std::int32_t>(wiersze - 1), 1);
  TNaglowekZadania& h = e.Naglowek();
  const double krokObwodu = std::fabs(fi * p.Promien / Nc) / 10, krokWysokosci = std::fabs(p.Wysokosc / podzialWys) / 10;
  if (krokObwodu > 0) h.Odchylka = static_cast<float>(std::min<double>(h.Odchylka, krokObwodu));
  if (krokWysokosci > 0) h.Odchylka = static_cast<float>(std::min<double>(h.Odchylka, krokWysokosci));

  TElementPlaski wzor{};
  wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, "Walec"));
  wzor.Material = static_cast<std::uint8_t>(p.Material & 0xFF);
  const bool zmienna = p.GruboscPodstawy != p.GruboscGorna;
  if (!zmienna) wzor.Grubosc = static_cast<std::uint8_t>(ZmienGrubosci(e, p.GruboscPodstawy));

  std::vector<std::vector<std::int32_t>> wezel(poludnik.size(), std::vector<std::int32_t>(Nc + 1));
  IndeksWezlow indeks(e);  // at the lowered tolerance
  for (std::size_t i = 0; i < poludnik.size(); ++i)
    for (std::int32_t j = 0; j <= Nc; ++j) {
      const double t = j * fi / Nc;
      wezel[i][j] = indeks.Dodaj(PunktBryly(p, poludnik[i].r * std::cos(t), poludnik[i].r * std::sin(t), poludnik[i].a));
    }
  for (std::size_t i = 1; i < poludnik.size(); ++i)
    for (std::int32_t j = 0; j < Nc; ++j) {
      TElementPlaski el = wzor;
      el.Wezly[0] = wezel[i][j + 1], el.Wezly[1] = wezel[i][j];
      el.Wezly[2] = wezel[i - 1][j], el.Wezly[3] = wezel[i - 1][j + 1];
      if (zmienna) el.Grubosc = static_cast<std::uint8_t>(GruboscNaWysokosci(e, p, el, p.Wysokosc));
      WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
    }
  return ZapiszSiatke(e);
}

namespace {

// The dished head's meridian: Nh + 1 points along the quarter ellipse of
// half-axes R (across) and H (along the axis) from (R, 0) to (0, H), the
// chords growing by the ratio q so that the last is St times the first;
// each point is found by walking the ellipse in steps of 0.001°.
std::vector<PunktPoludnika> PoludnikDennicy(double R, double H, double St, std::int32_t Nh) {
  const double P = std::numbers::pi / 4 * (1.5 * (R + H) - std::sqrt(R * H));
  const double q = Nh > 1 && St != 1 ? std::pow(St, 1.0 / (Nh - 1)) : 1;
  double krok = q == 1 ? P / Nh : (q - 1) * P / (std::pow(q, Nh) - 1);
  std::vector<PunktPoludnika> m{{R, 0}};
  double s = 0;
  constexpr double ds = 1.7453292519943296e-05;
  for (std::int32_t k = 1; k < Nh; ++k) {
    const PunktPoludnika a = m.back();
    PunktPoludnika b = a;
    while (s < std::numbers::pi / 2 && std::hypot(b.r - a.r, b.a - a.a) <= krok) {
      s += ds;
      b = {R * std::cos(s), H * std::sin(s)};
    }
    m.push_back(b);
    krok *= q;
  }
  m.push_back({0, H});
  return m;
}

}  // namespace

bool GenerujKule(Edytor& e, const TParametryBryly& p) {
  const std::int32_t Nh = p.PodzialWysokosci, Nc = p.PodzialObwodu;
  const double R = p.Promien, H = p.Wysokosc, pi = std::numbers::pi;
  const bool kula = p.Kula, polkula = p.Polkula, kopula = p.Kopula, warstwa = p.Warstwa, dennica = p.Dennica;
  if (!(kula || polkula || kopula || warstwa || dennica)) return false;
  if (!(R > 0) || ((kopula || warstwa || dennica) && !(H > 0))) return BladSiatki(e, "Wymiar obszaru musi być dodatni");
  const bool staly = p.StalyPodzial && (kula || polkula || kopula);
  if (Nc < 1 || (!(staly && !kopula) && Nh < 1)) return BladSiatki(e, "Podział nie może być zerowy");
  std::int32_t L = Nc;
  if (p.Kat == 180) L /= 2;
  if (p.Kat == 360) L /= 4;
  if (L % 2 != 0) ++L;
  L = std::max(L, 2);
  const double cwiartki = (p.Kat == 360 ? 4 : p.Kat == 180 ? 2 : 1) * (kula ? 2 : 1);
  const double naCwiartke = warstwa ? static_cast<double>(Nh) * Nc
                            : staly ? static_cast<double>(kopula ? Nh : L) * L
                                    : static_cast<double>(Nh) * 256;
  if ((warstwa ? naCwiartke : cwiartki * naCwiartke) > static_cast<double>(LimitElementowSiatki))
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");

  // The sphere's radius, the half-angle of the surface from the pole and
  // the depth of the base plane below the centre.
  double rho = R, beta = pi / 2, N = 0;
  if (kopula) {
    rho = (R * R + H * H) / (2 * H);
    beta = std::acos((rho - H) / rho);
    N = rho - H;
  }
  PowierzchniaKuli k;
  if (warstwa) {
    const double a1 = std::asin(std::clamp(p.ParametrKuli / R, -1.0, 1.0));
    const double a2 = std::asin(std::clamp((p.ParametrKuli + H) / R, -1.0, 1.0));
    std::vector<std::int32_t> poprzedni;
    for (std::int32_t i = 0; i <= Nh; ++i) {
      const double al = a1 + (a2 - a1) * i / Nh;
      const std::vector<std::int32_t> r = k.Pierscien(R * std::cos(al), R * std::sin(al), Nc, p.Kat * pi / 180);
      if (!poprzedni.empty()) k.Pas(poprzedni, r);
      poprzedni = r;
    }
  } else if (dennica) {
    const std::vector<PunktPoludnika> m = PoludnikDennicy(R, H, p.ParametrKuli, Nh);
    std::vector<PunktPoludnika> pierscienie;
    for (std::int32_t i = 1; i <= Nh; ++i) pierscienie.push_back(m[Nh - i]);
    ZmiennyPodzialKuli(k, pierscienie, m[Nh], Nc);
  } else if (staly) {
    const std::int32_t P = kopula ? Nh : L;
    const double e0 = kopula ? pi / 2 - beta : 0, d = kopula ? beta / Nh : (pi / 2) / L;
    std::vector<PunktPoludnika> pierscienie;
    for (std::int32_t i = 1; i <= P; ++i) {
      const double eps = e0 + (i - 1) * d;
      pierscienie.push_back({rho * std::cos(eps), rho * std::sin(eps) - N});
    }
    StalyPodzialKuli(k, pierscienie, kopula ? H : R, L);
  } else {
    std::vector<PunktPoludnika> pierscienie;
    for (std::int32_t i = 1; i <= Nh; ++i)
      pierscienie.push_back({rho * std::sin(i * beta / Nh), rho * std::cos(i * beta / Nh) - N});
    ZmiennyPodzialKuli(k, pierscienie, {0, rho - N}, Nc);
  }
  // The quarter turned round to the half, mirrored to the full circle, and
  // the sphere mirrored below its equator; the zone is swept whole.
  if (!warstwa) {
    KopiujCwiartke(k, p.Kat, staly);
    if (kula) KopiujPowierzchnie(k, [](const TPunkt3& q) { return TPunkt3{q.x, q.y, -q.z}; }, true, false);
  }

  TElementPlaski wzor{};
  wzor.Grupa = static_cast<std::uint8_t>(
      DodajGrupeSiatki(e, e.TypModelu() == TypModeluZadania::Powloka ? "Kula" : "Kołowy"));
  wzor.Material = static_cast<std::uint8_t>(p.Material & 0xFF);
  if (!p.GruboscZmienna) wzor.Grubosc = static_cast<std::uint8_t>(ZmienGrubosci(e, p.GruboscPodstawy));
  const double wysokoscGrubosci = polkula ? R : H;
  std::vector<std::int32_t> wezel(k.punkty.size());
  for (std::size_t i = 0; i < k.punkty.size(); ++i)
    wezel[i] = DopiszWezel(e, PunktBryly(p, k.punkty[i].x, k.punkty[i].y, k.punkty[i].z));
  const bool lustro = p.Os >= 4;
  for (const PowierzchniaKuli::Element& el : k.elementy) {
    std::array<std::int32_t, 5> w = el.w;
    // A mirroring axis turns every element over, so that the normals point
    // as they do for the plain axis.
    if (lustro) {
      if (w[4] >= 0) w = {w[3], w[2], w[1], w[0], w[4]};
      else if (w[3] < 0) w = {w[1], w[0], w[2], -1, -1};
      else if (el.wachlarz) w = {w[0], w[3], w[2], w[1], -1};
      else w = {w[3], w[2], w[1], w[0], -1};
    }
    TElementPlaski x = wzor;
    for (int c = 0; c < 5; ++c) x.Wezly[c] = w[c] >= 0 ? wezel[w[c]] : 0;
    x.OpcjaOsi = el.wachlarz ? 1 : 0;
    if (p.GruboscZmienna) x.Grubosc = static_cast<std::uint8_t>(GruboscNaWysokosci(e, p, x, wysokoscGrubosci));
    WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, x);
  }
  PolaczBliskieWezly(e, 0.001);
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
