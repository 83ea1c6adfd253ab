#include "results/design/zelbet/nosnosc_przekroju.h"

#include <cmath>
#include <numbers>

#include "common/liczby_delphi.h"

namespace qd6::zelbet {

namespace {
constexpr double Es = 2.0e8;
}

double PolePretow(double n, double fi) { return n * std::numbers::pi * fi * fi / 4.0 - 1e-20; }

int Zaokraglij(double v) { return static_cast<int>(Round(v)); }

void TSGN::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
                   double as1, double as2) {
  Przekroj = przekroj;
  Beton = beton;
  Stal = stal;
  As1 = as1;
  As2 = as2;
  PaskowNaMetr = 1000;
}

void TSGN::ProfilSzerokosci() {
  const TPrzekrojZelbetowy& p = Przekroj;
  const int n = Zaokraglij(1000.0 * p.H);
  SzerokosciOdGory.assign(static_cast<std::size_t>(n + 2), 0.0);
  SzerokosciOdDolu.assign(static_cast<std::size_t>(n + 2), 0.0);
  for (int i = 0; i <= n; ++i) {
    const double z = n > 0 ? i * p.H / n : 0.0;
    double b = p.BeffG;
    if (z > p.Hg) b = p.Bw;
    if (z > p.H - p.Hd) b = p.BeffD;
    SzerokosciOdGory[static_cast<std::size_t>(i)] = b;
    SzerokosciOdDolu[static_cast<std::size_t>(n - i)] = b;
  }
}

double TSGN::NaprezenieBetonu(double e) const {
  const double fc = Beton.Fcd * Beton.AlfaC;
  double s = e <= 0.002 ? fc * 1000.0 * e * (1.0 - 250.0 * e) : fc;
  return s < 0 ? 0.0 : s;
}

double TSGN::NaprezenieStali(double e) const {
  const double fyd = Stal.Fyd;
  const double ey = fyd / Es;
  const double a = std::fabs(e);
  if (a <= ey) return Es * e;
  const double s = fyd + (Stal.Ftk / 1.15 - fyd) * (a - ey) / (0.1 - ey);
  return e < 0 ? -s : s;
}

double TSGN::Odksztalcenie(double eO, double eC, double z) const { return eC + (eO - eC) * z / R.H; }

double TSGN::CalkaBetonu(double x, double eO, double eC, bool moment) const {
  const std::vector<double>& W = *Szerokosci;
  const double k = PaskowNaMetr;
  const int n = Zaokraglij(k * R.H);
  double suma = 0;
  for (int i = 1;; ++i) {
    if (static_cast<std::size_t>(i) >= W.size()) break;
    const double z = (i - 0.5) / k;
    const double sila = NaprezenieBetonu(Odksztalcenie(eO, eC, z)) * (1.0 / k) * (W[i - 1] + W[i]) / 2.0;
    suma += moment ? sila * (y0 - z) : sila;
    if (!(z < x - 0.5 / k && i <= n)) break;
  }
  return suma;
}

double TSGN::SilaBetonu(double x, double eO, double eC) const { return CalkaBetonu(x, eO, eC, false); }

double TSGN::MomentBetonu(double x, double eO, double eC) const { return CalkaBetonu(x, eO, eC, true); }

double TSGN::SilaStali(double eSB, double eSA) const {
  const double AB = nB * std::numbers::pi * R.fiPrz * R.fiPrz / 4.0;
  const double AA = nA * std::numbers::pi * R.fiSc * R.fiSc / 4.0;
  return NaprezenieStali(eSB) * AB + NaprezenieStali(eSA) * AA;
}

double TSGN::MomentStali(double eSB, double eSA) const {
  const double AB = nB * std::numbers::pi * R.fiPrz * R.fiPrz / 4.0;
  const double AA = nA * std::numbers::pi * R.fiSc * R.fiSc / 4.0;
  return NaprezenieStali(eSB) * AB * (y0 - (R.H - yB)) + NaprezenieStali(eSA) * AA * (y0 - yA);
}

// Strain configuration i of a domain (1: pivot 2‰ at 3H/7, 2: pivot 3.5‰ at
// the compressed face, 3: pivot -10‰ at the opposite bars).
TSGN::TKonfiguracja TSGN::Konfiguracja(int domena, int i) const {
  const double H = R.H;
  TKonfiguracja k{};
  if (domena == 1) {
    const double Fv = i / 10000.0;
    k.eO = Fv;
    k.eC = (0.014 - 3.0 * Fv) / 4.0;
    k.x = H;
    k.eSA = k.eC - 1.75 * (0.002 - Fv) * yA / H;
    k.eSB = Fv + 1.75 * (0.002 - Fv) * yB / H;
  } else if (domena == 2) {
    k.eC = 0.0035;
    k.eSB = 0.0035 * yB / H - (0.0035 * yB / H + 0.01) * i / 100.0;
    k.eO = 0.0035 - (0.0035 - k.eSB) * H / (H - yB);
    k.x = 0.0035 * (H - yB) / (0.0035 - k.eSB);
    k.eSA = 0.0035 - (0.0035 - k.eSB) * yA / (H - yB);
  } else {
    k.eSB = -0.01;
    k.eC = 0.0035 - i / 10000.0;
    k.eO = k.eC - (k.eC + 0.01) * H / (H - yB);
    k.eSA = k.eC - (k.eC + 0.01) * yA / (H - yB);
    k.x = i < 135 ? k.eC * (H - yB) / (k.eC + 0.01) : 0.0;
    if (k.x < 0) k.x = 0;
  }
  return k;
}

void TSGN::NosnoscDodatnia(bool Multi, double N) { Nosnosc(true, Multi, N); }
void TSGN::NosnoscUjemna(bool Multi, double N) { Nosnosc(false, Multi, N); }

void TSGN::Nosnosc(bool goraSciskana, bool Multi, double N) {
  const TPrzekrojZelbetowy& p = Przekroj;
  yA = yB = 0;
  if (goraSciskana) {
    R = {p.BeffG, p.BeffD, p.Bw, p.Hg, p.Hd, p.H, p.Cg, p.Cd, p.FiG, p.FiD};
    Szerokosci = &SzerokosciOdGory;
  } else {
    R = {p.BeffD, p.BeffG, p.Bw, p.Hd, p.Hg, p.H, p.Cd, p.Cg, p.FiD, p.FiG};
    Szerokosci = &SzerokosciOdDolu;
  }
  const double AsPrz = goraSciskana ? As1 : As2;
  const double AsSc = goraSciskana ? As2 : As1;
  if (AsPrz > 0) {
    F.RozmiescPrety(R.bw, R.bPrz, R.hPrz, R.fiPrz, R.cPrz, AsPrz, Multi, &nB, &rB1, &rB2, &rB3, &yB);
  } else {
    yB = R.cPrz;
    nB = rB1 = rB2 = rB3 = 0;
  }
  if (AsSc > 0) {
    F.RozmiescPrety(R.bw, R.bSc, R.hSc, R.fiSc, R.cSc, AsSc, Multi, &nA, &rA1, &rA2, &rA3, &yA);
  } else {
    yA = R.cSc;
    nA = rA1 = rA2 = rA3 = 0;
  }
  if (goraSciskana) {
    DolnePolozone = yB > 0;
    GornePolozone = yA > 0;
  } else {
    DolnePolozone = yA > 0;
    GornePolozone = yB > 0;
  }
  double yy = 0, I = 0;
  F.MomentBezwladnosciI(R.bw, R.bSc, R.bPrz, R.H, R.hSc, R.hPrz, 0.03, 0.03, 0.02, 0.02, 0, 0, 2.0, &yy, &I);
  y0 = yy;

  auto SilaKonf = [&](const TKonfiguracja& k) { return SilaStali(k.eSB, k.eSA) + SilaBetonu(k.x, k.eO, k.eC); };
  auto MomentKonf = [&](const TKonfiguracja& k) {
    return MomentStali(k.eSB, k.eSA) + MomentBetonu(k.x, k.eO, k.eC);
  };

  struct TZakres {
    int domena, od, doo, krok;
  };
  const TZakres zakresy[] = {{1, 20, 1, -1}, {2, 0, 99, 1}, {3, 0, 135, 1}};
  BrakPrzeciecia = true;
  TKonfiguracja k1{}, k2{};
  double N1 = 0;
  for (const TZakres& z : zakresy) {
    for (int i = z.od;; i += z.krok) {
      TKonfiguracja k = Konfiguracja(z.domena, i);
      const double Nk = SilaKonf(k);
      if (Nk <= N) {
        k1 = k;
        N1 = Nk;
        k2 = Konfiguracja(z.domena, i - z.krok);
        BrakPrzeciecia = false;
        break;
      }
      if (i == z.doo) break;
    }
    if (!BrakPrzeciecia) break;
  }
  double M = 0, x = 0, N2 = 0;
  if (!BrakPrzeciecia) {
    N2 = SilaKonf(k2);
    double M1 = MomentKonf(k1), M2 = MomentKonf(k2);
    if (!goraSciskana) {
      M1 = -M1;
      M2 = -M2;
    }
    x = (k1.x + k2.x) / 2.0;
    M = N1 != N2 ? ((N1 - N) * M2 + (N - N2) * M1) / (N1 - N2) : M1;
  }
  if (goraSciskana) {
    MRdPlus = M;
    xPlus = x;
    NPlus = N2;
  } else {
    MRdMinus = M;
    xMinus = x;
    NMinus = N2;
  }
}

}  // namespace qd6::zelbet
