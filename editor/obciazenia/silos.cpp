#include "editor/obciazenia/silos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/srodki.h"
#include "editor/widocznosc.h"

namespace qd6::edytor::obciazenia {

namespace {

constexpr double kStopien = std::numbers::pi / 180;

TPunkt3 WezelModelu(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

// The silo's axis: through the centre C0 of the circle of the first three
// picked points, along the normal of their plane; R the circle's radius.
struct OsSilosu {
  TPunkt3 C0, kierunek;
  double R = 0;
  // The axial coordinate of p from C0 and its distance from the axis.
  double Osiowa(const TPunkt3& p) const { return Iloczyn(Roznica(p, C0), kierunek); }
  double Odleglosc(const TPunkt3& p) const {
    const TPunkt3 d = Roznica(p, C0);
    const double s = Iloczyn(d, kierunek);
    const TPunkt3 r{d.x - s * kierunek.x, d.y - s * kierunek.y, d.z - s * kierunek.z};
    return std::sqrt(Iloczyn(r, r));
  }
};

bool WyznaczOs(const std::vector<TPunkt3>& p, OsSilosu& os) {
  TMacierz3 osie;
  if (!NormalnaTrojkata(p[0], p[1], p[2], osie) || !SrodekOkreguZTrzechPunktow(p[0], p[1], p[2], os.C0)) return false;
  os.kierunek = {osie[0][2], osie[1][2], osie[2][2]};
  const TPunkt3 r = Roznica(p[0], os.C0);
  os.R = std::sqrt(Iloczyn(r, r));
  return os.R > 0;
}

// The live plane elements (not removed) and the drawn ones.
bool ElementZywy(const TElementPlaski& el) { return el.Wezly[0] > 0; }

// Whether every node of element el satisfies `warunek`.
template <class F>
bool WszystkieWezly(const TElementPlaski& el, F warunek) {
  for (std::int32_t n : el.Wezly)
    if (n > 0 && !warunek(n)) return false;
  return true;
}

// A type appended at the end of .TYC, without looking for an equal one
// (every silo run writes its own); its number, 0 when it cannot be written.
std::int32_t DopiszTyp(Edytor& e, const TTypObcCiaglego& t) {
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYC, typy));  // read only: a damaged file gives its whole records
  return DopiszTypObcCiaglego(e, t, typy.size());
}

// The bottom: the drawn elements whose nodes all lie within 0,1 m of zmin
// and within R + tol of the axis, loaded by a type "Na dno" whose
// magnitude is the vertical pressure γ·z0·(1 − e^(−(Z − zmin)/z0)).
bool ZadajDno(Edytor& e, const OsSilosu& os, double tol, double zmin, TTypObcCiaglego typ, std::int32_t& numer) {
  const double Z = typ.P[0], gamma = typ.P[1], z0 = typ.P[6];
  std::vector<std::int32_t> dno;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    if (!ElementPlaskiWidoczny(e, n)) continue;
    if (WszystkieWezly(e.ElementyPlaskie[k], [&](std::int32_t w) {
          const TPunkt3 p = WezelModelu(e, w);
          return std::fabs(p.z - zmin) <= 0.1 && os.Odleglosc(p) <= os.R + tol;
        }))
      dno.push_back(n);
  }
  typ.Opis.Ustaw("Na dno");
  typ.P[4] = static_cast<float>(gamma * z0 * (1 - std::exp(-(Z - zmin) / z0)));
  const std::int32_t t = DopiszTyp(e, typ);
  if (t == 0) return false;
  numer = t;
  if (!dno.empty()) PrzylozCisnienia(e, dno, t, std::vector<double>(dno.size(), 1.0));
  return true;
}

void Uwaga(const Edytor& e, const char* tekst) { KomunikatEdytora(e, "UWAGA", tekst, "", "OK"); }

WynikSilosu CzescWalcowa(Edytor& e, const OsSilosu& os, double tol, TTypObcCiaglego typ, std::int32_t& numer) {
  const double Z = typ.P[0], gamma = typ.P[1], mi = typ.P[3], stok = typ.P[5];
  // The wall's nodes: those of the live elements at R ± tol from the axis.
  std::vector<std::uint8_t> naScianie(e.WspolrzedneWezlow.size() + 1, 0);
  double zmin = std::numeric_limits<double>::max();
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (!ElementZywy(el)) continue;
    for (std::int32_t n : el.Wezly) {
      if (n <= 0 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) continue;
      const TPunkt3 p = WezelModelu(e, n);
      if (std::fabs(os.Odleglosc(p) - os.R) > tol) continue;
      naScianie[n] = 1;
      zmin = std::min(zmin, p.z);
    }
  }
  auto naScianieEl = [&](const TElementPlaski& el) {
    return WszystkieWezly(el, [&](std::int32_t n) {
      return n < static_cast<std::int32_t>(naScianie.size()) && naScianie[n] != 0;
    });
  };
  // The wall's thickness: that of the first drawn wall element at or below
  // the equivalent surface.
  std::vector<TGrubosc> grubosci;
  static_cast<void>(CzytajRekordy(e.Pliki().GRU, grubosci));  // read only: a damaged file gives its whole records
  double t = -1;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size() && t < 0; ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    if (!ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1)) || !naScianieEl(el)) continue;
    if (SrodekElementu(e, el).z > Z) continue;
    if (el.Grubosc >= 1 && static_cast<std::size_t>(el.Grubosc) <= grubosci.size()) t = grubosci[el.Grubosc - 1].h;
  }
  const double d = 2 * os.R - t;
  const double mianownikK = IlorazParciaBocznego(typ.P[2]) * mi;
  // No wall element below the surface, or a wall no thicker than nothing:
  // nothing to compute the depth function from.
  if (t < 0 || d <= 0 || mianownikK <= 0) {
    Uwaga(e, "Nie można wyznaczyć części walcowej");
    return WynikSilosu::BrakUkladu;
  }
  const double h0 = stok != 0 ? os.R * std::tan(stok * kStopien) / 3 : 0;
  if (stok == 0 && (Z - zmin) / d < 2) {
    Uwaga(e, "To nie jest silos smukły");
    return WynikSilosu::NieSmukly;
  }
  if (stok > 0 && (Z - h0 - zmin) / (2 * os.R) > 2) {
    Uwaga(e, "To jest silos smukły");
    return WynikSilosu::Smukly;
  }
  const double z0 = d / (4 * mianownikK);
  if (stok > 0 && z0 == h0) {
    Uwaga(e, "Nie można wyznaczyć części walcowej");
    return WynikSilosu::BrakUkladu;
  }
  typ.P[4] = static_cast<float>(gamma * d / (4 * mi));
  typ.P[6] = static_cast<float>(z0);
  typ.Opis.Ustaw("Na walec");
  const std::int32_t nr = DopiszTyp(e, typ);
  if (nr == 0) return WynikSilosu::BrakUkladu;
  numer = nr;
  const double n = stok > 0 ? -(1 + std::tan(stok * kStopien)) * (1 - h0 / z0) : 0;
  std::vector<std::int32_t> sciana;
  std::vector<double> czynniki;
  double zminObc = std::numeric_limits<double>::max();
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    if (!ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1)) || !naScianieEl(el)) continue;
    const double zc = SrodekElementu(e, el).z;
    if (zc > Z - h0) continue;
    sciana.push_back(static_cast<std::int32_t>(k + 1));
    czynniki.push_back(stok == 0 ? 1 - std::exp(-(Z - zc) / z0)
                                 : 1 - std::pow((Z - zc - h0) / (z0 - h0) + 1, n));
    for (std::int32_t w : el.Wezly)
      if (w > 0) zminObc = std::min(zminObc, WezelModelu(e, w).z);
  }
  if (!sciana.empty()) PrzylozCisnienia(e, sciana, nr, czynniki);
  // The flat bottom at the foot of the loaded wall.
  if (e.Silos.LiczDnoPlaskie && !sciana.empty() && !ZadajDno(e, os, tol, zminObc, typ, numer))
    return WynikSilosu::BrakUkladu;
  return WynikSilosu::Zadano;
}

WynikSilosu CzescStozkowa(Edytor& e, const OsSilosu& os, const TPunkt3& P4, double tol, TTypObcCiaglego typ,
                          std::int32_t& numer) {
  const double gamma = typ.P[1], fi = typ.P[2] * kStopien, mi = typ.P[3];
  const double a4 = os.Osiowa(P4), rho4 = os.Odleglosc(P4);
  if (std::fabs(a4) <= 1e-20) {
    Uwaga(e, "Nie można wyznaczyć części stożkowej");
    return WynikSilosu::BrakUkladu;
  }
  // The hopper's nodes: at r(s) ± tol from the axis, r(s) = R − (s/a4)·(R − ρ4).
  std::vector<std::uint8_t> naLeju(e.WspolrzedneWezlow.size() + 1, 0);
  double zmin = std::numeric_limits<double>::max(), zmax = std::numeric_limits<double>::lowest();
  double rmin = zmin, rmax = zmax;
  for (std::size_t k = 0; k < e.WspolrzedneWezlow.size(); ++k) {
    const TPunkt3 p = WezelModelu(e, static_cast<std::int32_t>(k + 1));
    const double r = os.R - os.Osiowa(p) / a4 * (os.R - rho4);
    if (std::fabs(os.Odleglosc(p) - r) > tol) continue;
    naLeju[k + 1] = 1;
    zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
    const double rp = std::hypot(p.x - os.C0.x, p.y - os.C0.y);
    rmin = std::min(rmin, rp), rmax = std::max(rmax, rp);
  }
  const double pvft = e.Silos.PionowePrzejscie;
  const double beta = zmax > zmin ? std::atan((rmax - rmin) / (zmax - zmin)) : 0;
  const double tanB = std::tan(beta);
  double F = 0, n = 0;
  if (e.Silos.Oproznianie) {
    const double fiwh = std::atan(mi);
    const double eps = fiwh + std::asin(std::sin(fiwh) / std::sin(fi));
    F = (1 + std::sin(fi) * std::cos(eps)) / (1 - std::sin(fi) * std::cos(2 * beta + eps));
    n = tanB > 0 ? 2 * F * (mi / tanB + 1) - 2 : 0;
  } else {
    F = tanB > 0 ? 1 - 0.2 / (1 + tanB / mi) : 0;
    n = tanB > 0 ? 1.6 * mi / tanB : 0;
  }
  // A hopper of no slope, no transition pressure or a depth exponent of 1
  // leaves the depth function undefined.
  if (tanB <= 0 || pvft <= 0 || n == 1 || !std::isfinite(F) || !std::isfinite(n)) {
    Uwaga(e, "Nie można wyznaczyć części stożkowej");
    return WynikSilosu::BrakUkladu;
  }
  const double hh = rmax / tanB;
  typ.P[4] = static_cast<float>(pvft);
  typ.P[6] = static_cast<float>(e.Silos.GlebokoscZ0);
  typ.Opis.Ustaw("Na stożek");
  const std::int32_t nr = DopiszTyp(e, typ);
  if (nr == 0) return WynikSilosu::BrakUkladu;
  numer = nr;
  std::vector<std::int32_t> lej;
  std::vector<double> czynniki;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    if (!ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1))) continue;
    if (!WszystkieWezly(el, [&](std::int32_t w) {
          return w < static_cast<std::int32_t>(naLeju.size()) && naLeju[w] != 0;
        }))
      continue;
    const double x = hh + SrodekElementu(e, el).z - zmax;
    const double u = x / hh;
    const double pv = gamma * hh / (n - 1) * (u - std::pow(u, n)) + pvft * std::pow(u, n);
    lej.push_back(static_cast<std::int32_t>(k + 1));
    czynniki.push_back(F * pv / pvft);
  }
  if (!lej.empty()) PrzylozCisnienia(e, lej, nr, czynniki);
  // The outlet's bottom below the hopper.
  if (rmin > 0 && e.Silos.GlebokoscZ0 > 0 && !ZadajDno(e, os, tol, zmin, typ, numer)) return WynikSilosu::BrakUkladu;
  return WynikSilosu::Zadano;
}

}  // namespace

double IlorazParciaBocznego(double fiStopnie) { return 1.1 * (1 - std::sin(fiStopnie * kStopien)); }

double KatTarciaWewnetrznego(double K) { return std::asin(std::clamp(1 - K / 1.1, -1.0, 1.0)) / kStopien; }

bool ZakresWysokosci(const Edytor& e, double& najnizszy, double& najwyzszy) {
  bool jest = false;
  for (std::size_t k = 0; k < e.WspolrzedneWezlow.size(); ++k) {
    if (k < e.WidoczneWezly.size() && !e.WidoczneWezly[k]) continue;
    const double z = e.WspolrzedneWezlow[k].z;
    najnizszy = jest ? std::min(najnizszy, z) : z;
    najwyzszy = jest ? std::max(najwyzszy, z) : z;
    jest = true;
  }
  return jest;
}

void PrzejscieSilosu(Edytor& e, const std::vector<TCisnienie>& lista, const std::vector<TTypObcCiaglego>& typy) {
  const TTypObcCiaglego* ostatni = nullptr;
  double zlow = std::numeric_limits<double>::max();
  for (const TCisnienie& r : lista) {
    if (!ElementPlaskiWidoczny(e, r.Element) || r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) continue;
    ostatni = &typy[r.Typ - 1];
    if (ostatni->Rodzaj != TRodzajObcCiaglego::rcSilos) continue;
    for (std::int32_t w : e.ElementyPlaskie[r.Element - 1].Wezly)
      if (w > 0 && w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size()))
        zlow = std::min(zlow, e.WspolrzedneWezlow[w - 1].z);
  }
  if (!ostatni || ostatni->Rodzaj != TRodzajObcCiaglego::rcSilos || ostatni->P[6] <= 0) return;
  const double z0 = ostatni->P[6];
  e.Silos.GlebokoscZ0 = z0;
  e.Silos.PionowePrzejscie = ostatni->P[1] * z0 * (1 - std::exp(-(ostatni->P[0] - zlow) / z0));
}

bool CzytajMnoznikiSilosu(Edytor& e, MnoznikiSilosu& m) {
  m = MnoznikiSilosu{};
  std::vector<TTypObcCiaglego> typy;
  if (!CzytajRekordy(e.Pliki().TYC, typy)) return false;
  for (const TCisnienie& r : e.Obciazenia.Cisnienia) {
    if (!ElementPlaskiWidoczny(e, r.Element) || r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) continue;
    const TTypObcCiaglego& t = typy[r.Typ - 1];
    if (t.Rodzaj != TRodzajObcCiaglego::rcSilos) continue;
    const std::string nazwa = t.Opis.Tekst();
    if (nazwa == "Na walec" && m.Walec == 0) {
      m.Walec = r.Typ;
      m.Ch = t.TekstCh.Tekst();
      m.Cw = t.TekstCw.Tekst();
    } else if (nazwa == "Na stożek" && m.Stozek == 0) {
      m.Stozek = r.Typ;
      m.Trzeci = t.TekstCw.Tekst();
      m.EtykietaTrzeciego = "Mnożnik obciążenia leja";
    } else if (nazwa == "Na dno" && m.Dno == 0) {
      m.Dno = r.Typ;
      if (m.Stozek == 0) {
        m.Trzeci = t.TekstCw.Tekst();
        m.EtykietaTrzeciego = "Mnożnik obciążenia dna";
      }
    }
  }
  // A hopper found after the bottom names the third multiplier.
  if (m.Stozek != 0) m.EtykietaTrzeciego = "Mnożnik obciążenia leja";
  return m.Walec != 0 || m.Stozek != 0 || m.Dno != 0;
}

bool ZapiszMnoznikiSilosu(Edytor& e, const MnoznikiSilosu& m) {
  std::vector<TTypObcCiaglego> typy;
  const PlikZadania& plik = e.Pliki().TYC;
  if (!OdczytUdany(e, plik, plik.CzytajWszystkie(typy))) return false;
  auto typ = [&](std::int32_t n) { return n >= 1 && n <= static_cast<std::int32_t>(typy.size()) ? &typy[n - 1] : nullptr; };
  if (TTypObcCiaglego* t = typ(m.Walec)) {
    t->TekstCh.Ustaw(m.Ch.substr(0, 5));
    t->TekstCw.Ustaw(m.Cw.substr(0, 5));
  }
  for (std::int32_t n : {m.Stozek, m.Dno})
    if (TTypObcCiaglego* t = typ(n)) t->TekstCw.Ustaw(m.Trzeci.substr(0, 5));
  e.Naglowek().ModelZmieniony = 1;
  return ZapisUdany(e, plik, plik.ZapiszWszystkie(typy));
}

WynikSilosu LiczParcieSilosu(Edytor& e, const std::vector<TPunkt3>& punkty, TTypObcCiaglego typ, std::int32_t& numer) {
  if (punkty.size() < 3) return WynikSilosu::Nic;
  NazwijSchemat(e, e.Silos.Oproznianie ? "Silos - opróżnianie" : "Silos - napełnianie");
  e.BiezacySchemat.Ciagle = 1;
  e.SchematZmieniony = true;
  const bool sciana = punkty.size() == 3;
  OsSilosu os;
  if (!WyznaczOs(punkty, os)) {
    Uwaga(e, sciana ? "Nie można wyznaczyć części walcowej" : "Nie można wyznaczyć części stożkowej");
    return WynikSilosu::BrakUkladu;
  }
  const double tol = e.Naglowek().Odchylka;
  typ.Rodzaj = TRodzajObcCiaglego::rcSilos;
  const WynikSilosu w =
      sciana ? CzescWalcowa(e, os, tol, typ, numer) : CzescStozkowa(e, os, punkty[3], tol, typ, numer);
  if (w == WynikSilosu::Zadano) e.Naglowek().ModelZmieniony = 1;
  return w;
}

}  // namespace qd6::edytor::obciazenia
