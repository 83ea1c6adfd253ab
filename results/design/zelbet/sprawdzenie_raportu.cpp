#include "results/design/zelbet/sprawdzenie_raportu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "results/design/zelbet/nosnosc_przekroju.h"

namespace qd6::zelbet::sprawdzenie {

namespace {
}

void TScinanie::UstawPola(int nd_, int ng_) {
  nd = nd_;
  ng = ng_;
  As1 = std::numbers::pi * P.FiD * P.FiD * nd / 4.0 - 1e-20;
  As2 = std::numbers::pi * P.FiG * P.FiG * ng / 4.0 - 1e-20;
  y1 = y2 = 0;
  if (As1 > 0) RozmiescDolne();
  if (As2 > 0) RozmiescGorne();
}

void TScinanie::RozmiescDolne() {
  std::int32_t n = 0, r1 = 0, r2 = 0, r3 = 0;
  F.RozmiescPrety(P.Bw, P.BeffD, P.Hd, P.FiD, P.Cd, As1, Multi, &n, &r1, &r2, &r3, &y1);
  nd = n; rd1 = r1; rd2 = r2; rd3 = r3;
}

void TScinanie::RozmiescGorne() {
  std::int32_t n = 0, r1 = 0, r2 = 0, r3 = 0;
  F.RozmiescPrety(P.Bw, P.BeffG, P.Hg, P.FiG, P.Cg, As2, Multi, &n, &r1, &r2, &r3, &y2);
  ng = n; rg1 = r1; rg2 = r2; rg3 = r3;
}

void TScinanie::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                        const TStalZbrojeniowa& stal, const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily,
                        int procent, int nd_, int ng_, double s_, bool multi, int kat) {
  P = przekroj;
  B = beton;
  Stal = stal;
  StalStrzemion = stalStrzemion;
  S = sily;
  Procent = procent;
  s = s_;
  Multi = multi;
  UstawPola(nd_, ng_);
  CotTheta = Cotangens(kat);
}

void TScinanie::Pierwsza() {
  const double VSd = std::max(std::fabs(S.TMinObl), std::fabs(S.TMaxObl));
  double v1Plus = 0, v1Minus = 0;
  if (S.MMaxObl >= 0) v1Plus = wzory::VRd1(P, B, Procent, P.H - y1);
  if (S.MMinObl <= 0) v1Minus = wzory::VRd1(P, B, Procent, P.H - y2);
  if (!Multi) return;
  if (S.MMaxObl > 0 && VSd > v1Plus) {
    As1 = std::fabs(S.MMaxObl / ((P.H - y1) * 0.9 * Stal.Fyd)) + 0.5 * VSd * CotTheta / Stal.Fyd;
    RozmiescDolne();
  }
  if (S.MMinObl < 0 && VSd > v1Minus) {
    As2 = std::fabs(S.MMinObl / ((P.H - y2) * 0.9 * Stal.Fyd)) + 0.5 * VSd * CotTheta / Stal.Fyd;
    RozmiescGorne();
  }
}

void TScinanie::Druga() {
  double d = P.H - y1;
  if (y2 > y1) d = P.H - y2;  // the smaller effective depth
  VRd1 = wzory::VRd1(P, B, Procent, d);
  VRd2 = wzory::VRd2(P, B, CotTheta, d);
  VRd3 = wzory::VRd3(P, StalStrzemion, CotTheta, d, s);
}

void TRysaProstopadla::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                               const TStalZbrojeniowa& stal, const TSilyPunktu& sily, const TParametrySGU& sgu, int nd_,
                               int ng_, bool multi) {
  P = przekroj;
  B = beton;
  Stal = stal;
  S = sily;
  S.MMaxChar *= S.MnoznikPunktu;
  S.MMinChar *= S.MnoznikPunktu;
  Sgu = sgu;
  Multi = multi;
  UstawPola(nd_, ng_);
}

void TRysaProstopadla::Pierwsza() {
  wzory::MomentyRysujace(F, P, B, Sgu, Wynik);
  wzory::SzerokosciRys(F, P, B, Stal, Sgu, S, y1, y2, nd, ng, As1, As2, Wynik);
}

void TSkrecanie::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                         const TStalZbrojeniowa& stal, const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily,
                         int nd_, int ng_, int /*procent: not used*/, int kat, double s_) {
  P = przekroj;
  B = beton;
  Stal = stal;
  StalStrzemion = stalStrzemion;
  S = sily;
  TSd = std::max(std::fabs(S.MsMinObl), std::fabs(S.MsMaxObl));
  VSd = std::max(std::fabs(S.TMinObl), std::fabs(S.TMaxObl));
  UstawPola(nd_, ng_);
  CotTheta = Cotangens(kat);
  s = s_;
  Asws = 0;
}

void TSkrecanie::Pierwsza() {
  if (TSd == 0) {
    nd = ng = 0;
    s = -1.0;
    return;
  }
  const wzory::TSkrecanieSekcji sk = wzory::Skrecanie(P, B, CotTheta);
  TRd1 = sk.TRd1;
  TRd2 = wzory::TRd2(P, StalStrzemion, sk.Ak, CotTheta, s);
  P.FiG = P.FiD = std::max(P.FiG, P.FiD);
  const double Asl = TRd2 * sk.u * CotTheta / (2.0 * sk.Ak * Stal.Fyd);
  nd = ng = Zaokraglij(Asl / (std::numbers::pi * P.FiD * P.FiD / 4.0));
}

void TRysaUkosna::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                          const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, const TParametrySGU& sgu,
                          double s_, double d_, double V_) {
  P = przekroj;
  B = beton;
  StalStrzemion = stalStrzemion;
  S = sily;
  Sgu = sgu;
  s = s_;
  d = d_;
  V = V_;
}

void TRysaUkosna::ObliczRyse() { wk = wzory::SzerokoscRysyUkosnej(P, B, StalStrzemion, V, d, s); }

}  // namespace qd6::zelbet::sprawdzenie
