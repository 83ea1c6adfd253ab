#include "results/design/zelbet/sprawdzenia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd6::zelbet {

namespace {
constexpr double Es = 2.0e8;
constexpr double Eps = 1e-20;

}  // namespace

double Cotangens(double kat) { return 1.0 / std::tan(kat * std::numbers::pi / 180.0); }

namespace wzory {

double VRd1(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, int procent, double d) {
  const double k = procent < 50 ? 1.0 : std::max(1.6 - d, 1.0);
  return 1.2 * 0.35 * k * b.Fctd * b.AlfaC * p.Bw * d;
}

double VRd2(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, double cot, double d) {
  const double nu = 0.6 * (1.0 - b.Fck / 1000.0 / 250.0);
  const double z = 0.9 * d;
  return nu * b.AlfaC * b.Fcd * p.Bw * z * cot / (1.0 + cot * cot);
}

double VRd3(const TPrzekrojZelbetowy& p, const TStalZbrojeniowa& w, double cot, double d, double s) {
  const double Asw = p.Nw * std::numbers::pi * p.FiW * p.FiW / 4.0;
  return Asw * w.Fyd * 0.9 * d * cot / s;
}

double SzerokoscRysyUkosnej(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, const TStalZbrojeniowa& w,
                            double V, double d, double s) {
  const double tau = V / (p.Bw * d);
  const double rhoW = p.Nw * std::numbers::pi * p.FiW * p.FiW / (4.0 * s * p.Bw);
  const double eta = w.Fyd > 210000 ? 0.7 : 1.0;
  const double lambda = eta * (1000.0 * p.FiW) / (3.0 * rhoW);
  return 4.0 * tau * tau * lambda / (rhoW * Es * b.Fck);
}

TSkrecanieSekcji Skrecanie(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, double cot) {
  const double bw = p.Bw, h = p.H;
  TSkrecanieSekcji w{};
  w.t = std::max({bw * h / (2.0 * (bw + h)), 2.0 * p.Cd, 2.0 * p.Cg});
  // The thin-walled section carries the torsion over the area inside the
  // centre line of its wall: each side less a whole wall thickness.
  w.Ak = (bw - w.t) * (h - w.t);
  w.u = 2.0 * (bw + h);
  const double nu = 0.6 * (1.0 - b.Fck / 1000.0 / 250.0);
  w.TRd1 = 2.0 * nu * b.Fcd * w.t * w.Ak * cot / (1.0 + cot * cot);
  return w;
}

double TRd2(const TPrzekrojZelbetowy& p, const TStalZbrojeniowa& w, double Ak, double cot, double s) {
  return 2.0 * Ak * w.Fyd * (std::numbers::pi * p.FiW * p.FiW / 4.0) * cot / s;
}

double AlfaERys(const TFunkcjeStrakon& f, const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                const TParametrySGU& sgu) {
  const double fi = f.WspolczynnikPelzania(p.Bw, p.H, p.BeffG, p.Hg, p.BeffD, p.Hd, sgu.T0, sgu.CzasObciazenia,
                                           sgu.RH, sgu.RodzajCementu, b.Fck);
  return Es * (1.0 + fi) / b.Ecm;
}

void MomentyRysujace(const TFunkcjeStrakon& f, const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                     const TParametrySGU& sgu, TRysyProstopadle& w) {
  double y = 0, I = 0;
  f.MomentBezwladnosciI(p.Bw, p.BeffG, p.BeffD, p.H, p.Hg, p.Hd, p.Cd, p.Cg, p.FiD, p.FiG, 0, 0,
                        AlfaERys(f, p, b, sgu), &y, &I);
  w.McrPlus = b.Fctm * I / (p.H - y);
  w.McrMinus = b.Fctm * I / y;
}

void SzerokosciRys(const TFunkcjeStrakon& f, const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                   const TStalZbrojeniowa& stal, const TParametrySGU& sgu, const TSilyPunktu& s, double y1, double y2,
                   int nd, int ng, double As1, double As2, TRysyProstopadle& w) {
  const double aE = AlfaERys(f, p, b, sgu);
  // stresses in the tension bars of the cracked section, both orientations
  double x = 0, III = 0, xo = 0, IIIo = 0;
  f.MomentBezwladnosciII(p.Bw, p.BeffG, p.BeffD, p.H, p.Hg, p.Hd, y1, y2, p.FiD, p.FiG, nd, ng, aE, &x, &III);
  w.SigmaPlus = s.MMaxChar > 0 && As1 > 0 ? s.MMaxChar * aE * (p.H - y1 - x) / III : 0.0;
  f.MomentBezwladnosciII(p.Bw, p.BeffD, p.BeffG, p.H, p.Hd, p.Hg, y2, y1, p.FiG, p.FiD, ng, nd, aE, &xo, &IIIo);
  w.SigmaMinus = s.MMinChar < 0 && As2 > 0 ? std::fabs(s.MMinChar * aE * (p.H - y2 - xo) / IIIo) : 0.0;
  // effective reinforcement ratios
  double heff = std::min(2.5 * y1, (p.H - x) / 3.0);
  double Act = heff > p.Hd ? p.Hd * p.BeffD + (heff - p.Hd) * p.Bw : heff * p.BeffD;
  w.RhoPlus = As1 > 0 ? As1 / Act : 0.0;
  heff = std::min(2.5 * y2, (p.H - xo) / 3.0);
  Act = heff > p.Hg ? p.Hg * p.BeffG + (heff - p.Hg) * p.Bw : heff * p.BeffG;
  w.RhoMinus = As2 > 0 ? As2 / Act : 0.0;
  // widths
  const bool zebrowane = stal.Fyd > 210000;
  const double k1 = zebrowane ? 0.8 : 1.6, beta1 = zebrowane ? 1.0 : 0.5;
  const double k2 = 0.5, beta2 = 0.5, beta = 1.7;
  w.wkPlus = w.wkMinus = 0;
  if (std::fabs(s.MMaxChar) > w.McrPlus && s.MMaxChar > 0 && w.SigmaPlus > 0) {
    const double srm = 50.0 + 0.25 * k1 * k2 * (1000.0 * p.FiD) / w.RhoPlus;
    const double r = w.McrPlus / s.MMaxChar;
    w.wkPlus = beta * srm * (1.0 - beta1 * beta2 * r * r) * w.SigmaPlus / Es;
  }
  if (std::fabs(s.MMinChar) > w.McrMinus && s.MMinChar < 0 && w.SigmaMinus > 0) {
    const double srm = 50.0 + 0.25 * k1 * k2 * (1000.0 * p.FiG) / w.RhoMinus;
    const double r = w.McrMinus / s.MMinChar;
    w.wkMinus = beta * srm * (1.0 - beta1 * beta2 * r * r) * w.SigmaMinus / Es;
  }
}

}  // namespace wzory

// ---------------------------------------------------------------- TZginanie

void TZginanie::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                        const TStalZbrojeniowa& stal, const TSilyPunktu& sily, int nd_, int ng_) {
  P = przekroj;
  B = beton;
  Stal = stal;
  S = sily;
  nd = nd_;
  ng = ng_;
  As1 = std::numbers::pi * P.FiD * P.FiD * nd / 4.0 - Eps;
  As2 = std::numbers::pi * P.FiG * P.FiG * ng / 4.0 - Eps;
}

void TZginanie::Wykonaj() {
  Oblicz();
  Kontroluj();
}

void TZginanie::RozmiescDolne() {
  std::int32_t n = nd, r1 = rd1, r2 = rd2, r3 = rd3;
  K.F.RozmiescPrety(P.Bw, P.BeffD, P.Hd, P.FiD, P.Cd, As1, Multi(), &n, &r1, &r2, &r3, &y1);
  nd = n; rd1 = r1; rd2 = r2; rd3 = r3;
}

void TZginanie::RozmiescGorne() {
  std::int32_t n = ng, r1 = rg1, r2 = rg2, r3 = rg3;
  K.F.RozmiescPrety(P.Bw, P.BeffG, P.Hg, P.FiG, P.Cg, As2, Multi(), &n, &r1, &r2, &r3, &y2);
  ng = n; rg1 = r1; rg2 = r2; rg3 = r3;
}

void TZginanie::ZmienDolne() {
  As1 = PolePretow(nd, P.FiD);
  if (As1 > 0)
    RozmiescDolne();
  else
    y1 = 0;
}

void TZginanie::ZmienGorne() {
  As2 = PolePretow(ng, P.FiG);
  if (As2 > 0)
    RozmiescGorne();
  else
    y2 = 0;
}

bool TZginanie::SprawdzRozmieszczenie() {
  bool ok = true;
  if (As1 > 0) {
    RozmiescDolne();
    ok = y1 >= 0 && ng <= 300 && nd <= 300;
  }
  if (ok && As2 > 0) {
    RozmiescGorne();
    ok = y2 >= 0 && nd <= 300 && ng <= 300;
  }
  return ok;
}

void TZginanie::Kontroluj() {
  if (K.StatusCzerwony) return;
  if (!SprawdzRozmieszczenie()) ZglosBlad(BladNosnosci);
}

double TZginanie::ZbrojenieMinimalne(double bw, double bf, double h, double hf, double fi, double c,
                                     double x) const {
  const double t = std::clamp(h - x, 0.0, h);  // depth of the tension zone
  const double bt = t > hf ? (bf * hf + (t - hf) * bw) / t : bf;
  const double d = h - c - fi / 2.0;
  return std::max(0.26 * (B.Fctm / Stal.Fyk) * bt * d, 0.0013 * bt * d);
}

template <class T>
void TZginanie::DoMinimum(const T& t) {
  if (As1 > 0) {
    const double m = t.ZbrojenieMinimalne(P.Bw, P.BeffD, P.H, P.Hd, P.FiD, P.Cd, Sgn->xPlus);
    if (m > As1) As1 = m - Eps;
  }
  if (As2 > 0) {
    const double m = t.ZbrojenieMinimalne(P.Bw, P.BeffG, P.H, P.Hg, P.FiG, P.Cg, Sgn->xMinus);
    if (m > As2) As2 = m - Eps;
  }
  Sgn.reset();
}

void TZginanie::Oblicz() {
  Sgn = std::make_unique<TSGN>(K.F);
  Sgn->Inicjuj(P, B, Stal, As1, As2);
  Sgn->ProfilSzerokosci();
  bool wystarcza = false;
  if (As1 > 0 || As2 > 0) {
    Sgn->NosnoscDodatnia(Multi(), 0);
    Sgn->NosnoscUjemna(Multi(), 0);
    wystarcza = Sgn->MRdPlus >= S.MMaxObl && Sgn->MRdMinus <= S.MMinObl;
  }
  if (!wystarcza) {
    if (S.MMaxObl == 0 && S.MMinObl == 0) {
      nd = ng = 0;
    } else if (S.MMaxObl >= 0 && S.MMinObl >= 0) {
      if (S.MMaxObl > 0 && As1 <= 0) As1 = PolePretow(1, P.FiD);
      RozmiescDolne();
      nd -= 1;
      DobierzDolne();
    } else if (S.MMaxObl <= 0 && S.MMinObl <= 0) {
      if (S.MMinObl < 0 && As2 <= 0) As2 = PolePretow(1, P.FiG);
      RozmiescGorne();
      ng -= 1;
      DobierzGorne();
    } else {
      if (S.MMaxObl > 0 && As1 <= 0) As1 = PolePretow(1, P.FiD);
      if (S.MMinObl < 0 && As2 <= 0) As2 = PolePretow(1, P.FiG);
      RozmiescDolne();
      RozmiescGorne();
      nd -= 1;
      ng -= 1;
      DobierzGorne();
      DobierzDolne();
    }
  }
  As1 = Sgn->As1 - Eps;
  As2 = Sgn->As2 - Eps;
  DoMinimum(*this);
}

// The search of one face's bars, the bottom for the positive moment and the
// top for the negative: bars are added to the face until its resistance
// reaches the design moment. A face whose resistance stops growing, or that
// no longer lays its bars out, gives its last bar back and the other face
// takes bars instead (as compression steel); then the face gives up the
// bars it no longer needs. Bending and compression differ only in the
// design moment, the axial force, whether a resistance that stalls ends
// the search, and how counts become areas (UstawPola). The negative face
// is searched on the negated moments, so both faces compare alike.
bool TZginanie::Dobierz(bool dolne) {
  TSGN& g = *Sgn;
  const double znak = dolne ? 1.0 : -1.0;
  const double cel = znak * MomentObliczeniowy(dolne);
  int& ta = dolne ? nd : ng;
  int& druga = dolne ? ng : nd;
  bool& polozone = dolne ? g.DolnePolozone : g.GornePolozone;
  const bool& drugiePolozone = dolne ? g.GornePolozone : g.DolnePolozone;
  auto nosnosc = [&] {
    if (dolne) {
      g.NosnoscDodatnia(Multi(), SilaOsiowa());
      return g.MRdPlus;
    }
    g.NosnoscUjemna(Multi(), SilaOsiowa());
    return -g.MRdMinus;
  };
  double poprzedni = 1e-20;
  int rowne = 0;
  for (;;) {
    ++ta;
    UstawPola(dolne);
    const double m = nosnosc();
    if (!polozone) break;
    if (PrzerywaZastoj()) {
      if (m < poprzedni) {
        polozone = false;
        break;
      }
      if (m == poprzedni && ++rowne >= 3) {
        polozone = false;
        break;
      }
      poprzedni = m;
    }
    if (m >= cel || ta > 300) break;
  }
  if (!polozone && drugiePolozone) {
    --ta;
    UstawPola(dolne);
    double m = 0;
    do {
      ++druga;
      UstawPola(!dolne);
      m = nosnosc();
    } while (drugiePolozone && m < cel && druga < 301);
    if (!drugiePolozone && polozone) return false;
    do {
      --ta;
      UstawPola(dolne);
      m = nosnosc();
    } while (m >= cel && ta > 0);
    ++ta;
    UstawPola(dolne);
  }
  return !(nd > 299 || ng > 299);
}

bool TZginanie::DobierzDolne() { return Dobierz(true); }
bool TZginanie::DobierzGorne() { return Dobierz(false); }

void TZginanie::UstawPola(bool dolne) {
  if (dolne) {
    As1 = PolePretow(nd, P.FiD);
    Sgn->As1 = As1;
  } else {
    As2 = PolePretow(ng, P.FiG);
    Sgn->As2 = As2;
  }
}

double TZginanie::MomentObliczeniowy(bool dodatni) const { return dodatni ? S.MMaxObl : S.MMinObl; }

// ---------------------------------------------------------------- TSciskanie

void TSciskanie::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                         const TStalZbrojeniowa& stal, const TSilyPunktu& sily, const TKombinacjeMiejsca& kombinacje,
                         int nd_, int ng_, const std::string& plaszczyzna) {
  TZginanie::Inicjuj(przekroj, beton, stal, sily, nd_, ng_);
  Plaszczyzna = plaszczyzna;
  Kombinacje = kombinacje;
  if (Symetryczne()) nd = ng = std::max(nd, ng);
}

void TSciskanie::Pola() {
  As1 = PolePretow(nd, P.FiD);
  As2 = PolePretow(ng, P.FiG);
  Sgn->As1 = As1;
  Sgn->As2 = As2;
}

void TSciskanie::Rownaj(bool odDolnych) {
  if (!Symetryczne()) return;
  if (odDolnych)
    ng = nd;
  else
    nd = ng;
}

void TSciskanie::Oblicz() {
  Sgn = std::make_unique<TSGN>(K.F);
  Sgn->Inicjuj(P, B, Stal, As1, As2);
  Sgn->ProfilSzerokosci();
  for (const TKombinacja& k : Kombinacje) {
    N = k.N;
    M = Plaszczyzna == "Y" ? k.My : k.Mz;
    Sgn->As1 = As1;
    Sgn->As2 = As2;
    bool pokryta = false;
    if (As1 > 0 || As2 > 0) {
      Sgn->NosnoscDodatnia(Multi(), N);
      Sgn->NosnoscUjemna(Multi(), N);
      pokryta = Sgn->MRdPlus >= M && Sgn->MRdMinus <= M;
    }
    if (!pokryta) {
      if (M >= 0) {
        if (As1 <= 0) As1 = PolePretow(1, P.FiD);
        RozmiescDolne();
        nd -= 1;
        Rownaj(true);
        DobierzDolne();
      } else {
        if (As2 <= 0) As2 = PolePretow(1, P.FiG);
        RozmiescGorne();
        ng -= 1;
        Rownaj(false);
        DobierzGorne();
      }
    }
    As1 = Sgn->As1 - Eps;
    As2 = Sgn->As2 - Eps;
  }
  DoMinimum(*this);
}

// Compression: a symmetric section keeps both faces alike at every step.
void TSciskanie::UstawPola(bool dolne) {
  Rownaj(dolne);
  Pola();
}

double TSciskanie::ZbrojenieMinimalne(double, double, double h, double, double fi, double c, double) const {
  const double d = h - c - fi / 2.0;
  return std::max(0.0015 * P.Bw * d, std::fabs(0.075 * S.NMinObl / Stal.Fyd));
}

void TSciskanie::Kontroluj() {
  if (K.StatusCzerwony) return;
  if (!SprawdzRozmieszczenie()) ZglosBlad(BladNosnosci);
}

// ---------------------------------------------------------------- TScinanie

void TScinanie::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                        const TStalZbrojeniowa& stal, const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily,
                        int procent, int nd_, int ng_, bool belka) {
  TZginanie::Inicjuj(przekroj, beton, stal, sily, nd_, ng_);
  StalStrzemion = stalStrzemion;
  Procent = procent;
  Belka = belka;
  y1 = y2 = 0;
  if (As1 > 0) RozmiescDolne();
  if (As2 > 0) RozmiescGorne();
  CotTheta = Cotangens(K.Opcje.KatKrzyzulcow);
}

double TScinanie::Asw() const { return P.Nw * std::numbers::pi * P.FiW * P.FiW / 4.0; }

double TScinanie::VRd1(double d) const { return wzory::VRd1(P, B, Procent, d); }

double TScinanie::VRd2(double d) const { return wzory::VRd2(P, B, CotTheta, d); }

double TScinanie::VRd3(double d, double s) const { return wzory::VRd3(P, StalStrzemion, CotTheta, d, s); }

double TScinanie::RozstawMaksymalny(double d) const {
  const double rhoMin = 0.08 * std::sqrt(B.Fck / 1000.0) / (StalStrzemion.Fyk / 1000.0);
  double s = std::min({0.401, 0.75 * d + 0.001, Asw() / (rhoMin * P.Bw) + 0.001});
  if (!Belka) {
    const double fi = std::min(P.FiG, P.FiD);
    double c = (As1 + As2) / (P.Bw * d) > 0.03 ? 10.0 * fi + 0.001 : 15.0 * fi + 0.001;
    c = std::min(c, P.H);
    c = std::min(c, P.Bw);
    s = std::min(s, c);
  }
  return s;
}

void TScinanie::DobierzRozstaw(double& s, double d, double VSd) const {
  s = RozstawMaksymalny(d);
  do {
    s -= 0.001;
  } while (VRd3(d, s) < VSd && s >= P.FiW && s > 0.001);
}

void TScinanie::Oblicz() {
  sPlus = sMinus = -1;
  const double VSd = std::max(std::fabs(S.TMinObl), std::fabs(S.TMaxObl));
  double v1Plus = 0, v1Minus = 0;
  if (S.MMaxObl >= 0) v1Plus = VRd1(P.H - y1);
  if (S.MMinObl <= 0) v1Minus = VRd1(P.H - y2);
  if (S.MMaxObl >= 0 && VSd > v1Plus) {
    DobierzRozstaw(sPlus, P.H - y1, VSd);
    AswsPlus = Asw() / sPlus;
  }
  if (S.MMinObl <= 0 && VSd > v1Minus) {
    DobierzRozstaw(sMinus, P.H - y2, VSd);
    AswsMinus = Asw() / sMinus;
  }
  if (K.Opcje.OdcinekDrugiegoRodzaju) {
    if (S.MMaxObl > 0 && VSd > v1Plus) {
      As1 = std::fabs(S.MMaxObl / ((P.H - y1) * 0.9 * Stal.Fyd)) + 0.5 * VSd * CotTheta / Stal.Fyd;
      RozmiescDolne();
      if (Symetryczne()) nd = ng = std::max(nd, ng);
    }
    if (S.MMinObl < 0 && VSd > v1Minus) {
      As2 = std::fabs(S.MMinObl / ((P.H - y2) * 0.9 * Stal.Fyd)) + 0.5 * VSd * CotTheta / Stal.Fyd;
      RozmiescGorne();
      if (Symetryczne()) nd = ng = std::max(nd, ng);
    }
  }
}

void TScinanie::Kontroluj() {
  const double VSd = std::max(std::fabs(S.TMinObl), std::fabs(S.TMaxObl));
  double stosunek = 0, s = 0, d = 0;
  if (sPlus > 0) {
    stosunek = Asw() / sPlus;
    s = sPlus;
    d = P.H - y1;
  }
  if (sMinus > 0 && Asw() / sMinus > stosunek) {
    stosunek = Asw() / sMinus;
    s = sMinus;
    d = P.H - y2;
  }
  if (stosunek == 0) return;
  double v2 = VRd2(d), v3 = VRd3(d, s);
  if (K.Opcje.SguRysy) {
    TRysaUkosna r(K);
    r.Inicjuj(P, B, StalStrzemion, S, K.ParametrySGU, s, d, VSd);
    r.Wykonaj();
    if (r.s < sPlus) {
      sPlus = r.s;
      AswsPlus = Asw() / sPlus;
      v2 = VRd2(P.H - y1);
      v3 = VRd3(P.H - y1, s);
    }
    if (r.s < sMinus) {
      sMinus = r.s;
      AswsMinus = Asw() / sMinus;
      v2 = VRd2(P.H - y2);
      v3 = VRd3(P.H - y2, s);
    }
  }
  if (VSd > v2 || VSd > v3) ZglosBlad(BladScinania);
}

// ---------------------------------------------------------------- TRysaUkosna

void TRysaUkosna::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                          const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, const TParametrySGU& sgu,
                          double s_, double d_, double V_) {
  P = przekroj;
  B = beton;
  Stal = stalStrzemion;
  S = sily;
  Sgu = sgu;
  s = s_;
  d = d_;
  V = V_;
  As1 = As2 = 0;
  nd = ng = 0;
}

double TRysaUkosna::SzerokoscRysy(double sp) const { return wzory::SzerokoscRysyUkosnej(P, B, Stal, V, d, sp); }

void TRysaUkosna::Oblicz() {
  // The width falls towards 0 as the spacing shrinks but never reaches it;
  // the search stops at the stirrup diameter, as the shear search does.
  const double dolna = std::max(P.FiW, 0.002);
  sRob = s + 0.001;
  do {
    sRob -= 0.001;
    wk = SzerokoscRysy(sRob);
  } while (wk > Sgu.WLim && sRob >= dolna);
  s = sRob;
}

void TRysaUkosna::Kontroluj() {
  TZginanie::Kontroluj();
  if (!K.StatusCzerwony && wk > Sgu.WLim) ZglosBlad(BladZarysowania);
}

// ---------------------------------------------------------------- TSkrecanie

void TSkrecanie::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                         const TStalZbrojeniowa& stal, const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily,
                         int nd_, int ng_, int procent, int kat) {
  TZginanie::Inicjuj(przekroj, beton, stal, sily, nd_, ng_);
  StalStrzemion = stalStrzemion;
  Procent = procent;
  CotTheta = Cotangens(kat);
  TSd = std::max(std::fabs(S.MsMinObl), std::fabs(S.MsMaxObl));
  VSd = std::max(std::fabs(S.TMinObl), std::fabs(S.TMaxObl));
  y1 = y2 = 0;
  if (As1 > 0) RozmiescDolne();
  if (As2 > 0) RozmiescGorne();
  s = 1.0;
  Asws = 0;
}

void TSkrecanie::Oblicz() {
  const double b = P.Bw, h = P.H;
  if (TSd == 0) {
    nd = ng = 0;
    s = 1.0;
    return;
  }
  const wzory::TSkrecanieSekcji sk = wzory::Skrecanie(P, B, CotTheta);
  const double Ak = sk.Ak, u = sk.u, TRd1 = sk.TRd1;
  if (TRd1 < TSd) {
    nd = ng = -1;
    s = -1.0;
    return;
  }
  const double d = std::min(h - y1, h - y2);
  const double v2 = wzory::VRd2(P, B, CotTheta, d);
  if ((TSd / TRd1) * (TSd / TRd1) + (VSd / v2) * (VSd / v2) > 1.0) {
    nd = ng = -2;
    s = -1.0;
    return;
  }
  auto TRd2 = [&](double sp) { return wzory::TRd2(P, StalStrzemion, Ak, CotTheta, sp); };
  s = 1.0;
  do {
    s -= 0.001;
  } while (TRd2(s) < TSd && s >= P.FiW && s > 0.001);
  if (TRd2(s) < TSd) {
    nd = ng = -3;
    s = -1.0;
    return;
  }
  const double Asl = TRd2(s) * u * CotTheta / (2.0 * Ak * Stal.Fyd);
  nd = ng = Zaokraglij(Asl / (std::numbers::pi * P.FiD * P.FiD / 4.0));
  if (VSd * b / 4.5 >= TSd && VSd * (1.0 + 4.5 * TSd / (VSd * b)) <= wzory::VRd1(P, B, Procent, d)) {
    s = 1.0;
    nd = ng = 0;
  }
}

void TSkrecanie::Kontroluj() {
  Asws = std::numbers::pi * P.FiW * P.FiW / 4.0 * P.Nw / s;
  if (nd < 0 || ng < 0 || s < 0) ZglosBlad(BladNosnosci);
}

// ---------------------------------------------------------- TRysaProstopadla

void TRysaProstopadla::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                               const TStalZbrojeniowa& stal, const TSilyPunktu& sily, const TParametrySGU& sgu, int nd_,
                               int ng_) {
  TZginanie::Inicjuj(przekroj, beton, stal, sily, nd_, ng_);
  S.MMaxChar *= S.MnoznikPunktu;
  S.MMinChar *= S.MnoznikPunktu;
  Sgu = sgu;
  y1 = y2 = 0;
  if (As1 > 0) RozmiescDolne();
  if (As2 > 0) RozmiescGorne();
}

void TRysaProstopadla::MomentRysujacy() {
  wzory::TRysyProstopadle w;
  wzory::MomentyRysujace(K.F, P, B, Sgu, w);
  McrPlus = w.McrPlus;
  McrMinus = w.McrMinus;
}

void TRysaProstopadla::SzerokoscRys() {
  wzory::TRysyProstopadle w;
  w.McrPlus = McrPlus;
  w.McrMinus = McrMinus;
  wzory::SzerokosciRys(K.F, P, B, Stal, Sgu, S, y1, y2, nd, ng, As1, As2, w);
  SigmaPlus = w.SigmaPlus;
  SigmaMinus = w.SigmaMinus;
  RhoPlus = w.RhoPlus;
  RhoMinus = w.RhoMinus;
  wkPlus = w.wkPlus;
  wkMinus = w.wkMinus;
}

void TRysaProstopadla::DobierzDoRys() {
  auto Dolne = [&] {
    ZmienDolne();
    if (Symetryczne()) ng = nd;
  };
  auto Gorne = [&] {
    ZmienGorne();
    if (Symetryczne()) nd = ng;
  };
  const double WLim = Sgu.WLim;
  double c = -1;
  for (;;) {
    SzerokoscRys();
    const double w = wkPlus;
    if (w > WLim) {
      ++nd;
      Dolne();
      if ((c - w) / c > 0.06) c = w;
      if (y1 > 0 && c == w) continue;
      --nd;
      Dolne();
      ++ng;
      Gorne();
      if (y2 > 0 && ng < 401) continue;
    }
    if (wkMinus <= WLim) break;
    ++ng;
    Gorne();
    if (y2 > 0 && ng < 401) continue;
    --ng;
    Gorne();
    ++nd;
    Dolne();
    if (y1 > 0 && nd < 401) continue;
    break;
  }
  if (nd >= 401 || ng >= 401) y1 = y2 = -1;
}

void TRysaProstopadla::Oblicz() {
  MomentRysujacy();
  DobierzDoRys();
}

void TRysaProstopadla::Kontroluj() {
  if (!(y1 >= 0 && y2 >= 0 && nd <= 300 && ng <= 300)) ZglosBlad(BladZarysowania);
}

// ------------------------------------------------------- TUgiecieZarysowane

void TUgiecieZarysowane::Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
                                 const TStalZbrojeniowa& stal, const TSilyPunktu& sily, const TParametrySGU& sgu,
                                 const TDaneUgiecia& ugiecie, double alim_, int nd_, int ng_) {
  TZginanie::Inicjuj(przekroj, beton, stal, sily, nd_, ng_);
  Sgu = sgu;
  DaneUgiecia = ugiecie;
  alim = alim_;
  MPlus = S.MMaxChar * S.MnoznikPunktu;
  MMinus = S.MMinChar * S.MnoznikPunktu;
  DaneUgiecia.UgiecieWPunkcie *= S.MnoznikPunktu;
  DaneUgiecia.UgiecieWPunkcieKopia *= S.MnoznikPunktu;
  y1 = y2 = 0;
  if (As1 > 0) RozmiescDolne();
  if (As2 > 0) RozmiescGorne();
}

double TUgiecieZarysowane::ModulEfektywny() const {
  const double fi = K.F.WspolczynnikPelzania(P.Bw, P.H, P.BeffG, P.Hg, P.BeffD, P.Hd, Sgu.T0, Sgu.CzasObciazenia,
                                             Sgu.RH, Sgu.RodzajCementu, B.Fck);
  return B.Ecm / (1.0 + fi);
}

void TUgiecieZarysowane::Sztywnosc() {
  const double Ec = ModulEfektywny();
  const double beta1 = Stal.Fyd > 210000 ? 1.0 : 0.5, beta2 = 0.5;
  const double aE = Es / Ec;
  double y = 0, II = 0, x = 0, III = 0;
  K.F.MomentBezwladnosciI(P.Bw, P.BeffG, P.BeffD, P.H, P.Hg, P.Hd, y1, y2, P.FiD, P.FiG, nd, ng, aE, &y, &II);
  BPlus = Ec * II;
  if (MPlus > 0 && MPlus > DaneUgiecia.McrPlus) {
    K.F.MomentBezwladnosciII(P.Bw, P.BeffG, P.BeffD, P.H, P.Hg, P.Hd, y1, y2, P.FiD, P.FiG, nd, ng, aE, &x, &III);
    const double r = DaneUgiecia.McrPlus / MPlus;
    BPlus = Ec * III / (1.0 - beta1 * beta2 * r * r * (1.0 - III / II));
  }
  K.F.MomentBezwladnosciI(P.Bw, P.BeffD, P.BeffG, P.H, P.Hd, P.Hg, y2, y1, P.FiG, P.FiD, ng, nd, aE, &y, &II);
  BMinus = Ec * II;
  if (MMinus < 0 && std::fabs(MMinus) > DaneUgiecia.McrMinus) {
    K.F.MomentBezwladnosciII(P.Bw, P.BeffD, P.BeffG, P.H, P.Hd, P.Hg, y2, y1, P.FiG, P.FiD, ng, nd, aE, &x, &III);
    const double r = DaneUgiecia.McrMinus / MMinus;
    BMinus = Ec * III / (1.0 - beta1 * beta2 * r * r * (1.0 - III / II));
  }
}

void TUgiecieZarysowane::Ugiecie() {
  aPlus = DaneUgiecia.UgiecieWPunkcie > 0 ? DaneUgiecia.UgiecieWPunkcie / BPlus : 0.0;
  aMinus = DaneUgiecia.UgiecieWPunkcieKopia < 0 ? DaneUgiecia.UgiecieWPunkcieKopia / BMinus : 0.0;
}

void TUgiecieZarysowane::Oblicz() {
  double c = -1;
  for (;;) {
    Sztywnosc();
    Ugiecie();
    const double w = std::fabs(aPlus);
    if (w > alim) {
      ++nd;
      ZmienDolne();
      if ((c - w) / c > 0.06) c = w;
      if (y1 > 0 && c == w) continue;
      --nd;
      ZmienDolne();
      ++ng;
      ZmienGorne();
      if (y2 > 0 && ng <= 301) continue;
    }
    if (std::fabs(aMinus) <= alim) break;
    ++ng;
    ZmienGorne();
    if (y2 > 0 && ng <= 301) continue;
    --ng;
    ZmienGorne();
    ++nd;
    ZmienDolne();
    if (y1 > 0 && nd <= 301) continue;
    break;
  }
}

void TUgiecieZarysowane::Kontroluj() {
  if (!(y1 >= 0 && y2 >= 0 && nd <= 300 && ng <= 300)) ZglosBlad(BladZarysowania);
}

}  // namespace qd6::zelbet
