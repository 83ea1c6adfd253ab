#include "results/design/stal/stal_nosnosci.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "results/design/stal/stal_en.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Skrzynka(std::uint8_t k) { return k >= 84 && k <= 87; }

// λp, the slenderness of a wall, and φp by the kind of the section.
double FiP(std::uint8_t ksztalt, double lp, double ni) {
  if (lp <= 0.75) return 1.0;
  if (Skrzynka(ksztalt)) {
    if (lp <= 1.35) return 1.6 - 0.3 * ni - lp * (0.8 - 0.2 * ni);
    return 0.8 * std::pow(lp, -1.6);
  }
  if (lp <= 1.0) return 0.8 * std::pow(lp, -0.8);
  return 0.8 * std::pow(lp, -1.6);
}

double Pierwiastek(const TStanStali& s, double fd) { return std::sqrt(fd / (s.NormaStaliEN ? 235.0 : 215.0)); }

// The stiffener spacing a wall of width b takes: the given one, else 2b,
// which raises the proposed spacing.
double Rozstaw(TStanStali& s, double b) {
  if (s.RozstawZeberPsi > 0) return s.RozstawZeberPsi;
  s.RozstawZeberProponowany = std::max(s.RozstawZeberProponowany, 2 * b);
  return 2 * b;
}

bool WspolczynnikP(const Wyniki& w, TStanStali& s, TBuforListy* raport, const std::string& nazwa, double b, double t, double ni,
                   bool wspornikowa, double& fiP, double& fd) {
  const double a = Rozstaw(s, b);
  const double beta = b != 0 ? a / b : 0;
  bool maLp = true;
  double K = 0, lp = 0;
  fiP = 1.0;
  if (!WytrzymaloscDlaGrubosci(w, s, fd, t)) return false;
  if (s.NormaStaliEN) {
    // PN-EN 1993-1-5 4.4: ρ of the wall from its λp, kσ by the stress ratio
    // of its edges ψ = 2ν − 1. The wall too slender is refused as under the
    // Polish code.
    fiP = RedukcjaSciankiEN(t != 0 ? b / t : 0, std::sqrt(235.0 / fd), 2 * ni - 1, wspornikowa, lp);
    maLp = true;
    if (lp > 3) {
      Komunikat(w, "BŁĄD", "Zbyt smukła ścianka w przekroju: " + std::to_string(s.BiezacyPrzekroj));
      return false;
    }
  } else if (wspornikowa) {
    if (beta < 1.6)
      maLp = false;
    else
      K = ni >= 0 ? 0.8 * ni + 2.2 : 2.2 / (1 - ni / 2);
  } else {
    if (beta > 1)
      K = ni >= 0 ? 0.4 + 0.6 * ni : 0.4 / (1 - ni);
    else
      K = 2 * (0.4 + 0.6 * ni) / (beta + 1 / beta);
  }
  if (maLp && !s.NormaStaliEN) {
    lp = (t != 0 ? b / t : 0) * (K / 56) * Pierwiastek(s, fd);
    if (lp > 3) {
      Komunikat(w, "BŁĄD", "Zbyt smukła ścianka w przekroju: " + std::to_string(s.BiezacyPrzekroj));
      return false;
    }
    fiP = FiP(s.KsztaltPrzekroju, lp, ni);
  }
  if (raport) {
    TBuforListy& r = *raport;
    DodajWierszListy(r, std::string(32, ' ') + nazwa);
    DodajWierszListy(r, "  Szerokość ścianki  (b)= " + G4(w, b) + " mm");
    DodajWierszListy(r, "  Grubość ścianki    (t)= " + G4(w, t) + " mm");
    DodajWierszListy(r, "  Stosunek a/b    (beta)= " + G4(w, beta));
    DodajWierszListy(r, "  Mnożnik napr.śred.(ni)= " + G4(w, ni));
    if (maLp) DodajWierszListy(r, "  Smukłość względna (lp)= " + G4(w, lp));
    DodajWierszListy(r, "  Wsp.niestateczności miejscowej (fi_p)= " + G4(w, fiP));
  }
  return true;
}

// A wall of a resistance step: its name, whether it is an outstand, its
// width and thickness and its mean-stress factor ν.
struct Scianka {
  std::string nazwa;
  bool wspornikowa;
  double b, t, ni;
};

// The smallest φp of the walls (1 when none); with `fdMin` the smallest
// φp·fd_i. False when a wall is too slender.
bool NajmniejszyFiP(const Wyniki& w, TStanStali& s, TBuforListy* raport, const std::vector<Scianka>& sciany, double& fi,
                    double* fiFd = nullptr) {
  fi = 1.0;
  double najmniejszy = 1e30;
  for (const Scianka& c : sciany) {
    if (!(c.b > 0) || !(c.t > 0)) continue;
    double f = 1, fd = 0;
    if (!WspolczynnikP(w, s, raport, c.nazwa, c.b, c.t, c.ni, c.wspornikowa, f, fd)) return false;
    fi = std::min(fi, f);
    najmniejszy = std::min(najmniejszy, f * fd);
  }
  if (fiFd) *fiFd = najmniejszy < 1e30 ? najmniejszy : -1;
  return true;
}

std::vector<Scianka> ScianySciskane(const TStanStali& s) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t k = s.KsztaltPrzekroju;
  std::vector<Scianka> w;
  switch (k) {
    case 1: case 15: case 19: case 20: case 21: case 26: case 27: case 28: case 101: case 121: {
      w.push_back({"ŚRODNIK - ściskanie", false, o.t2 != 0 ? o.h - o.tf - o.t2 : o.h - 2 * (o.tf + o.r), o.tw, 1});
      double bp = o.b / 2 - o.tw / 2 - o.r;
      // Channels measure their flange from the web, as their classification does.
      if (k == 21 || k == 27 || k == 28 || k == 121) bp = o.b - o.tw - o.r;
      if (k == 26) bp = o.b / 2 - o.tw >= o.b2 ? o.b - o.b2 - o.tw : o.b2;
      if (k != 28) w.push_back({"PÓŁKA - ściskanie", true, bp, o.tf, 1});
      if (o.t2 > 0) w.push_back({"DOLNA PÓŁKA - ściskanie", true, o.b2 / 2 - o.tw / 2, o.t2, 1});
      break;
    }
    case 41: case 42: case 43: case 44: case 45: case 141: case 142: case 242:
      w.push_back({"RAMIĘ - ściskanie", true, o.h, o.tw, 1});
      if (k == 242) w.push_back({"RAMIĘ - ściskanie", true, o.b, o.tf, 1});
      break;
    case 61: case 62: case 63: case 64: case 65: case 66: {
      double bs = o.h - o.tf - o.r;
      if (k == 63) bs = o.h / 2 - o.tf - o.r;
      if (k == 66) bs = o.h - o.tf;
      w.push_back({"STÓJKA - ściskanie", true, bs, o.tw, 1});
      w.push_back({"PÓŁKA - ściskanie", true, k == 66 ? o.b / 2 - o.tw / 2 : o.b / 2 - o.tw / 2 - o.r, o.tf, 1});
      break;
    }
    case 82: case 83: case 92: case 93: case 182: case 183:
      w.push_back({"ŚCIANKA - ściskanie", false, std::max(o.h, o.b), o.tw, 1});
      break;
    case 84: case 85: case 86: case 87: {
      double hw = o.h - 2 * (o.tf + o.r);
      if (k == 86 || k == 87) hw = o.h - o.tf - o.t2;
      if (k == 87) hw = std::sqrt(std::pow((o.u - o.v) / 2, 2) + hw * hw);
      w.push_back({"ŚRODNIKI - ściskanie", false, hw, o.tw, 1});
      double bp = 2 * o.b - 2 * (o.tw + o.r);
      // The flanges between the webs of box 85 as its classification measures them.
      if (k == 85) bp = o.b - o.tw - 2 * o.r;
      if (k == 86 || k == 87) bp = o.u;
      w.push_back({k == 87 ? "PAS GÓRNY - ściskanie" : "PASY - ściskanie", false, bp, o.tf, 1});
      if (k >= 85) {
        const double bz = k == 85 ? o.b / 2 - o.tw / 2 - o.r : o.b / 2 - o.u / 2 - o.tw;
        if (bz > 0) w.push_back({"PASY ZEW.- ściskanie", true, bz, o.tf, 1});
      }
      if (k == 87) {
        w.push_back({"PAS DOLNY - ściskanie", false, o.v, o.t2, 1});
        const double bz = o.b2 / 2 - o.v / 2 - o.tw;
        if (bz > 0) w.push_back({"PASY ZEW.- ściskanie", true, bz, o.t2, 1});
      }
      break;
    }
    case 88:
      w.push_back({"ŚCIANKA - ściskanie", false, o.h / 2 - o.tw / 2 - o.tf - o.r, o.tw, 1});
      w.push_back({"ŚCIANKA - ściskanie", true, o.b / 2 - o.tw / 2 - o.r, o.tf, 1});
      break;
    case 89:
      w.push_back({"ŚCIANKA - ściskanie", true, o.h / 2 - o.tf / 2, o.tw, 1});
      w.push_back({"ŚCIANKA - ściskanie", true, o.b / 2 - o.tw / 2, o.tf, 1});
      break;
    case 90:
      w.push_back({"ŚCIANKA - ściskanie", false, o.h / 2 - o.tf / 2 - o.t2, o.tw, 1});
      w.push_back({"ŚCIANKA - ściskanie", false, o.b / 2 - o.tw / 2 - o.v, o.tf, 1});
      w.push_back({"ŚCIANKA - ściskanie", true, o.b2 / 2 - o.tw / 2, o.t2, 1});
      w.push_back({"ŚCIANKA - ściskanie", true, o.u / 2 - o.tf / 2, o.v, 1});
      break;
    default:
      break;
  }
  return w;
}

// ν of a wall from the distances of its two edges from the neutral axis,
// c the compressed one: (c + d)/(2c), 1 when c is 0.
double Ni(double c, double d) { return c != 0 ? (c + d) / (2 * c) : 1.0; }

// ν of a web of height hw whose neutral axis lies e off its mid-height
// (positive towards the edge a positive moment compresses).
double NiSrodnika(double hw, double e, double znak) {
  const double gora = hw / 2 - e, dol = -(hw / 2 + e);
  return znak >= 0 ? Ni(gora, dol) : Ni(-dol, -gora);
}

std::vector<Scianka> ScianyZginane(const TStanStali& s, int os, double znak) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t k = s.KsztaltPrzekroju;
  std::vector<Scianka> w;
  const double bi = o.u, t3 = o.v;
  switch (k) {
    case 1: case 15: case 19: case 20: case 101:
      if (os == 2) {
        const double ni = k == 101 ? 1.0 : 0.5;
        w.push_back({"PÓŁKA - zginanie Y", true, o.b / 2 - o.tw / 2 - o.r, o.tf, ni});
        if (k == 20) w.push_back({"DOLNA PÓŁKA - zginanie Y", true, o.b2 / 2 - o.tw / 2, o.t2, 0.5});
        if (k == 101) w.push_back({"ŚRODNIK - zginanie Y", false, o.h - 2 * (o.tf + o.r), o.tw, 1});
      } else {
        const double hw = k == 20 ? o.h - o.tf - o.t2 : o.h - 2 * (o.tf + o.r);
        w.push_back({"ŚRODNIK - zginanie X", false, hw, o.tw, NiSrodnika(hw, k == 20 ? o.zc : 0.0, znak)});
        w.push_back({"PÓŁKA - zginanie X", true, o.b / 2 - o.tw / 2 - o.r, o.tf, 1});
        if (k == 20) w.push_back({"DOLNA PÓŁKA - zginanie X", true, o.b2 / 2 - o.tw / 2, o.t2, 1});
      }
      break;
    case 21: case 27: case 28: case 121: case 26: {
      const double bp = o.b - o.tw - o.r;
      if (os == 2) {
        // The flange of a channel bent about its weak axis: its tip and its
        // root from the neutral axis at the centroid.
        double ni = Ni(znak >= 0 ? o.b - o.yc : o.yc - o.tw, znak >= 0 ? o.tw - o.yc : o.yc - o.b);
        if (k == 28 || k == 121) ni = o.u != 0 ? 1 - o.b / (2 * o.u) : 1.0;
        w.push_back({"PÓŁKA - zginanie Y", true, bp, o.tf, ni});
        w.push_back({"ŚRODNIK - zginanie Y", false, k == 26 ? o.h - 2 * o.tf : o.h - 2 * (o.tf + o.r), o.tw,
                     k == 26 ? 1.0 : 0.0});
      } else {
        const double hw = k == 28 ? o.h - 2 * (o.tw + o.r) : o.h - 2 * (o.tf + o.r);
        w.push_back({"ŚRODNIK - zginanie X", false, hw, o.tw, NiSrodnika(hw, 0.0, znak)});
        if (k != 28) w.push_back({"PÓŁKA - zginanie X", true, bp, o.tf, 1});
      }
      break;
    }
    case 61: case 62: case 63: case 64: case 65: case 66:
      if (os == 2) {
        w.push_back({"PÓŁKA - zginanie Y", true, k == 66 ? o.b / 2 - o.tw / 2 : o.b / 2 - o.tw / 2 - o.r, o.tf, 0.5});
      } else {
        double bs = o.h - o.tf - o.r;
        if (k == 63) bs = o.h / 2 - o.tf - o.r;
        if (k == 66) bs = o.h - o.tf;
        // The stem runs from the flange (at the centroid's distance zc from
        // the flange face) to its free end.
        const double c = znak >= 0 ? o.zc - o.tf : o.h - o.zc, d = znak >= 0 ? -(o.h - o.zc) : -(o.zc - o.tf);
        w.push_back({"ŚRODNIK - zginanie X", true, bs, o.tw, Ni(c, d)});
        w.push_back({"PÓŁKA - zginanie X", true, o.b / 2 - o.tw / 2 - o.r, o.tf, 1});
      }
      break;
    case 82: case 83: case 92: case 93: case 182: case 183:
      if (os == 2) {
        w.push_back({"ŚCIANKA PIONOWA - zginanie Y", false, o.b, o.tw, 0});
        w.push_back({"ŚCIANKA POZIOMA - zginanie Y", false, o.h, o.tw, 1});
      } else {
        w.push_back({"ŚCIANKA PIONOWA - zginanie X", false, o.h, o.tw, 0});
        w.push_back({"ŚCIANKA POZIOMA - zginanie X", false, o.b, o.tw, 1});
      }
      break;
    case 84: case 85: case 86: {
      const double bp = k == 84 ? 2 * (o.b - o.tw - o.r) : k == 85 ? o.b - o.tw - 2 * o.r : bi;
      const double bz = k == 85 ? o.b / 2 - o.tw / 2 - o.r : o.b / 2 - bi / 2 - o.tw;
      const char* Y = os == 2 ? " - zginanie Y" : " - zginanie X";
      w.push_back({std::string("ŚRODNIKI") + Y, false, o.h - 2 * (o.tf + o.r), o.tw, os == 2 ? 1.0 : 0.0});
      w.push_back({std::string("PASY") + Y, false, bp, o.tf, 1});
      if (k != 84 && bz > 0)
        w.push_back({std::string("PASY ZEW.-") + (os == 2 ? " zginanie Y" : " zginanie X"), true, bz, o.tf,
                     os == 2 ? Ni(o.b / 2, bi / 2) : 1.0});
      break;
    }
    case 87:
      if (os == 2) {
        w.push_back({"ŚRODNIKI - zginanie Y", false, o.h - o.tf - o.t2, o.tw, 1});
        w.push_back({"PASY - zginanie Y", false, bi, o.tf, 1});
        w.push_back({"PASY ZEW.- zginanie Y", true, o.b / 2 - bi / 2 - o.tw, o.tf, Ni(o.b / 2, bi / 2)});
        w.push_back({"PASY ZEW.- zginanie Y", true, o.b2 / 2 - bi / 2 - o.tw, o.t2, Ni(o.b2 / 2, bi / 2)});
      } else {
        const double hw = o.h - o.tf - o.t2;
        w.push_back({"ŚRODNIK - zginanie X", false, hw, o.tw, NiSrodnika(hw, o.zc, znak)});
        w.push_back({"DOLNY PAS - zginanie X", false, o.v, o.t2, 1});
        w.push_back({"DOLNY PAS ZEW.- zginanie X", true, o.b2 / 2 - o.v / 2 - o.tw, o.t2, 1});
        w.push_back({"GÓRNY PAS - zginanie X", false, bi, o.tf, 1});
        w.push_back({"GÓRNY PAS ZEW.- zginanie X", true, o.b / 2 - bi / 2 - o.tw, o.tf, 1});
      }
      break;
    case 88:
      if (os == 1) {
        w.push_back({"ŚCIANKA - zginanie X", false, o.h / 2 - o.tw / 2 - o.tf - o.r, o.tw, 0.5});
        w.push_back({"ŚCIANKA - zginanie X", true, o.b / 2 - o.tw / 2 - o.r, o.tf, 0.5});
      }
      break;
    case 89:
      if (os == 2)
        w.push_back({"ŚCIANKA - zginanie Y", true, o.b / 2 - o.tw / 2, o.tf, 0.5});
      else
        w.push_back({"ŚCIANKA - zginanie X", true, o.h / 2 - o.tf / 2, o.tw, 0.5});
      break;
    case 90:
      if (os == 2) {
        w.push_back({"ŚCIANKA - zginanie Y", false, o.b / 2 - o.tw / 2 - t3, o.tf, 0.5});
        w.push_back({"ŚCIANKA - zginanie Y", true, o.b2 / 2 - o.tw / 2, o.t2, 0.5});
        w.push_back({"ŚCIANKA - zginanie Y", true, o.u / 2 - o.tf / 2, t3, 1});
      } else {
        w.push_back({"ŚCIANKA - zginanie X", false, o.h / 2 - o.tf / 2 - o.t2, o.tw, 0.5});
        w.push_back({"ŚCIANKA - zginanie X", true, bi / 2 - o.tf / 2, t3, 0.5});
        w.push_back({"ŚCIANKA - zginanie X", true, o.b2 / 2 - o.tw / 2, o.t2, 1});
      }
      break;
    default:
      break;
  }
  return w;
}

// Shear buckling of a wall of width bw and thickness t: the relative
// slenderness λpv (at least 1), with β and Kv for the report.
bool SmukloscScinania(const Wyniki& w, TStanStali& s, double bw, double t, double& beta, double& Kv, double& lpv) {
  const double a = Rozstaw(s, bw);
  beta = bw != 0 ? a / bw : 0;
  if (beta > 2.06)
    Kv = 0.8;
  else if (beta >= 1)
    Kv = 0.65 * std::sqrt(2 - 1 / beta);
  else
    Kv = 0.65 * beta * std::sqrt(std::max(0.0, 2 - beta));
  double fd = 0;
  if (!WytrzymaloscDlaGrubosci(w, s, fd, t)) return false;
  lpv = (t != 0 ? bw / t : 0) * (Kv / 56) * Pierwiastek(s, fd);
  if (lpv < 1) lpv = 1;
  return true;
}

}  // namespace

const char* LiteraOsi(const TStanStali& s, int os) {
  if (s.NormaStaliEN) return os == 1 ? "y" : "z";
  return os == 1 ? "x" : "y";
}

bool WspolczynnikPWspornikowej(const Wyniki& w, TStanStali& s, TBuforListy* raport, const std::string& nazwa, double b, double t,
                               double ni, double& fiP, double& fd) {
  return WspolczynnikP(w, s, raport, nazwa, b, t, ni, true, fiP, fd);
}

bool WspolczynnikPPrzeslowej(const Wyniki& w, TStanStali& s, TBuforListy* raport, const std::string& nazwa, double b, double t,
                             double ni, double& fiP, double& fd) {
  return WspolczynnikP(w, s, raport, nazwa, b, t, ni, false, fiP, fd);
}

bool NosnoscRozciagania(const Wyniki& w, TStanStali& s, TBuforListy* raport) {
  TNosnosci& n = s.Nosnosci;
  const double o = s.OslabienieOtworami;
  const TOpisPrzekrojuStali& op = s.OpisPrzekrojuStali;
  n.NRt = (1 - o / 100) * op.A * s.NajmniejszaWytrzymalosc / 10 / WspolczynnikM0(s);
  // The European code (EN 1993-1-1 6.2.3) takes the smaller of the plastic
  // resistance of the gross section, A fy/γM0, and the ultimate resistance of
  // the net section at the holes, 0.9 Anet fu/γM2; fu by the thickest wall.
  // Without a known fu the net section at fy stays.
  const double t = std::max(op.tf, op.tw);
  const double fu = t <= 40 ? s.WytrzymaloscFu[0] : s.WytrzymaloscFu[1];
  if (s.NormaStaliEN && o > 0 && fu > 0) {
    const double Npl = op.A * s.NajmniejszaWytrzymalosc / 10 / WspolczynnikM0(s);
    const double Nu = 0.9 * (1 - o / 100) * op.A * fu / 10 / (s.GammaM2 > 0 ? s.GammaM2 : 1.25);
    n.NRt = std::min(Npl, Nu);
  }
  if (raport) {
    DodajWierszListy(*raport, "  Na rozciąganie (NRt)= " + G4(w, n.NRt) + " kN");
    if (o > 0)
      DodajWierszListy(*raport, "    (Osłab.przekroju otworami/mimośrodem= " + FormatujWartosc(w.Liczby, 2, 3, 0, o) + " %)");
  }
  return true;
}

bool NosnoscSciskania(const Wyniki& w, TStanStali& s, TBuforListy* raport) {
  TNosnosci& n = s.Nosnosci;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  // The European code's resistances are fy/γM0 (γM0 = 1 under the Polish code, whose fd is the design strength).
  const double fd = s.NajmniejszaWytrzymalosc / WspolczynnikM0(s);
  n.PsiObliczone[0] = 1.0;
  if (s.Klasy.KlasaN < 4) {
    n.NRc = o.A * fd / 10;
    if (raport) DodajWierszListy(*raport, "  Na ściskanie   (NRc)= " + G4(w, n.NRc) + " kN");
    return true;
  }
  double fi = 1, fiFd = -1;
  if (!NajmniejszyFiP(w, s, raport, ScianySciskane(s), fi, &fiFd)) return false;
  n.PsiObliczone[0] = fi;
  n.NRc = (fiFd > 0 ? fiFd / WspolczynnikM0(s) : fi * fd) * o.A / 10;
  // A factor typed in the ψ dialog replaces the computed one.
  const double zadany = s.WspolczynnikiPsi[0];
  if (zadany > 0) n.NRc = zadany * o.A * fd / 10;
  if (raport) {
    DodajWierszListy(*raport, "  NA ŚCISKANIE   (NRc)= " + G4(w, n.NRc) + " kN");
    if (zadany > 0)
      DodajWierszListy(*raport, "      Wsp.reduk.nośności przek.(psiC-zadany)= " + N2(w, zadany));
    else
      DodajWierszListy(*raport, "      Wsp.reduk.nośności przek.(psiC)= " + G4(w, fi));
  }
  return true;
}

namespace {

// A section symmetric about both axes (round and square tubes) resists
// shear along its flanges as along its web.
void JakWzdluzSrodnika(TNosnosci& n) {
  n.VRw = n.VRs;
  n.AvW = n.AvS;
  n.VplW = n.VplS;
  n.LambdaPVw = n.LambdaPVs;
  n.FiPVw = n.FiPVs;
  n.BwW = n.BwS;
  n.BetaW = n.BetaS;
  n.KvW = n.KvS;
  n.TW = n.TS;
}

// The Polish code: VR = 0.58 Av fd, divided by λpv of a wall that buckles in shear.
bool ScinaniePN(Wyniki& w, bool maZbior, bool& klasa4S, bool& klasa4W) {
  TStanStali& s = w.Stal;
  TNosnosci& n = s.Nosnosci;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t k = s.KsztaltPrzekroju;
  const double fd = s.NajmniejszaWytrzymalosc;
  auto zaSmukla = [&] {
    if (maZbior)
      Komunikat(w, "BŁĄD", "Zbyt smukła ścianka przy ścinaniu", "Przekroj: " + std::to_string(s.BiezacyPrzekroj));
  };
  // Parallel to the web.
  n.VRs = 0.58 * o.Av2 * fd / 10;
  n.LambdaPVs = 1;
  n.FiPVs = 1;
  n.BwS = n.BetaS = n.KvS = 0;
  n.TS = o.tw;
  klasa4S = s.Klasy.KlasaVMocna == 4;
  if (klasa4S) {
    if (k >= 61 && k <= 66) {
      n.VRs = 1;
    } else {
      double bw = o.h - 2 * o.tf;
      if (k == 88) bw = (o.h - 2 * o.tf - o.tw) / 2;
      if ((k >= 81 && k <= 85) || (k >= 91 && k <= 93)) bw = o.h;
      if (k == 87) bw = o.h - o.tf - o.t2;
      n.BwS = bw;
      double lpv = 1;
      if (!SmukloscScinania(w, s, bw, o.tw, n.BetaS, n.KvS, lpv)) return false;
      if (lpv > 5) {
        zaSmukla();
        n.VRs = 1;
        return false;
      }
      n.LambdaPVs = lpv;
      n.FiPVs = 1 / lpv;
      n.VRs /= lpv;
    }
  }
  // Parallel to the flanges.
  klasa4W = false;
  if (k == 81 || k == 82 || k == 91 || k == 92) {
    JakWzdluzSrodnika(n);
    klasa4W = klasa4S;
  } else {
    n.VRw = 0.58 * o.Av1 * fd / 10;
    n.LambdaPVw = 1;
    n.FiPVw = 1;
    n.BwW = n.BetaW = n.KvW = 0;
    n.TW = o.tf;
    if (s.Klasy.KlasaVSlaba == 4) {
      if (k >= 1 && k <= 66) {
        n.VRw = 1;
      } else {
        klasa4W = true;
        double bf = o.b;
        if (k == 84) bf = 2 * o.b;
        n.BwW = bf;
        double lpv = 1;
        if (!SmukloscScinania(w, s, bf, o.tf, n.BetaW, n.KvW, lpv)) return false;
        if (lpv > 5) {
          zaSmukla();
          n.VRw = 1;
          return false;
        }
        n.LambdaPVw = lpv;
        n.FiPVw = 1 / lpv;
        n.VRw /= lpv;
      }
    }
  }
  return true;
}

// The European code: Vpl,Rd = Av (fy/√3)/γM0 with the shear area of
// 6.2.6(3). A web whose hw/tw exceeds 72ε/η (class 4 in shear, 6.2.6(6))
// resists by PN-EN 1993-1-5 5.2 with Vbw,Rd = χw fyw hw t/(√3 γM1), the
// flanges' share left out, and never more than Vpl,Rd. Open flanges,
// crosses and the stems of tees do not buckle in shear; circular tubes
// neither.
bool ScinanieEN(Wyniki& w, bool maZbior, bool& klasa4S, bool& klasa4W) {
  TStanStali& s = w.Stal;
  TNosnosci& n = s.Nosnosci;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t k = s.KsztaltPrzekroju;
  const double fy = s.NajmniejszaWytrzymalosc, g0 = WspolczynnikM0(s), g1 = WspolczynnikM1(s);
  const double eta = EtaEN(fy);
  struct Kierunek {
    double Av = 0, VR = 0, Vpl = 0, lw = 1, fiPV = 1, bw = 0, beta = 0, kt = 0;
  };
  // One direction: the shear area's plastic resistance and, for walls
  // `scianki` of depth bw and thickness t that buckle in shear, theirs.
  auto kierunek = [&](bool srodnik, bool buckling, double bw, double t, int scianki, Kierunek& d) {
    d = Kierunek{};
    d.Av = PoleScinaniaEN(o, k, srodnik, eta);
    d.Vpl = d.Av * fy / std::sqrt(3.0) / 10 / g0;
    d.VR = d.Vpl;
    if (!buckling || !(bw > 0)) return true;
    double fyw = 0;
    if (!WytrzymaloscDlaGrubosci(w, s, fyw, t)) return false;
    const double a = s.RozstawZeberPsi;  // mm; 0: stiffeners at the supports only
    double lam = 0, kTau = 0;
    const double chi = ScinanieSrodnikaEN(bw, t, a, std::sqrt(235.0 / fyw), eta, lam, kTau);
    if (lam > 5) {
      if (maZbior)
        Komunikat(w, "BŁĄD", "Zbyt smukła ścianka przy ścinaniu", "Przekroj: " + std::to_string(s.BiezacyPrzekroj));
      d.VR = 1;
      return false;
    }
    d.VR = std::min(d.Vpl, scianki * chi * fyw * bw * t / (std::sqrt(3.0) * g1) / 1000);
    d.bw = bw;
    d.beta = a > 0 ? a / bw : 0;
    d.kt = kTau;
    d.lw = lam;
    d.fiPV = chi;
    return true;
  };
  const bool rura = (k >= 82 && k <= 83) || (k >= 92 && k <= 93) || (k >= 182 && k <= 183);
  const bool okragla = k == 81 || k == 91 || k == 181;
  const bool skrzynka = k >= 84 && k <= 87;
  // Parallel to the web.
  double hw = o.h - 2 * o.tf;
  if (k == 20 || k == 87) hw = o.h - o.tf - o.t2;
  if (k == 88) hw = (o.h - 2 * o.tf - o.tw) / 2;
  if (rura) hw = o.h - 2 * o.tw;
  // 6.2.6(6): the web buckles in shear when hw/tw exceeds 72ε/η.
  const double epsS = std::sqrt(235.0 / fy);
  klasa4S = !okragla && !(k >= 61 && k <= 66) && o.tw > 0 &&
            (s.Klasy.KlasaVMocna == 4 || hw / o.tw > 72 * epsS / eta);
  Kierunek S;
  const bool ok = kierunek(true, klasa4S, hw, o.tw, rura || skrzynka ? 2 : 1, S);
  n.VRs = S.VR;
  n.AvS = S.Av;
  n.VplS = S.Vpl;
  n.LambdaPVs = S.lw;
  n.FiPVs = S.fiPV;
  n.BwS = S.bw;
  n.BetaS = S.beta;
  n.KvS = S.kt;
  n.TS = o.tw;
  if (!ok) return false;
  // Parallel to the flanges: a circular or square tube as along its web.
  if (okragla || k == 82 || k == 92 || k == 182) {
    JakWzdluzSrodnika(n);
    klasa4W = klasa4S;
    return true;
  }
  double bf = o.b, tf = o.tf;
  if (k == 84) bf = 2 * o.b;
  if (rura) {
    bf = o.b - 2 * o.tw;
    tf = o.tw;
  }
  // Along the flanges only the walls of boxes and hollow sections are webs.
  klasa4W = (skrzynka || rura) && tf > 0 && (s.Klasy.KlasaVSlaba == 4 || bf / tf > 72 * epsS / eta);
  Kierunek W;
  const bool okW = kierunek(false, klasa4W, bf, tf, rura || skrzynka ? 2 : 1, W);
  n.VRw = W.VR;
  n.AvW = W.Av;
  n.VplW = W.Vpl;
  n.LambdaPVw = W.lw;
  n.FiPVw = W.fiPV;
  n.BwW = W.bw;
  n.BetaW = W.beta;
  n.KvW = W.kt;
  n.TW = tf;
  return okW;
}

}  // namespace

bool NosnoscScinania(Wyniki& w, TBuforListy* raport, bool maZbior) {
  TStanStali& s = w.Stal;
  TNosnosci& n = s.Nosnosci;
  bool klasa4S = false, klasa4W = false;
  if (!(s.NormaStaliEN ? ScinanieEN(w, maZbior, klasa4S, klasa4W) : ScinaniePN(w, maZbior, klasa4S, klasa4W)))
    return false;
  if (raport) {
    const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
    const bool en = s.NormaStaliEN;
    auto kierunek = [&](bool srodnik, bool klasa4, double VR, double bw, double t, double beta, double Kv,
                        double lpv, double fiPV) {
      const std::string nazwa = srodnik ? (en ? "VRz" : "VRy") : (en ? "VRy" : "VRx");
      TBuforListy& r = *raport;
      if (klasa4) {
        DodajWierszListy(r, std::string(32, ' ') + "ŚCIANKA " + (srodnik ? (en ? "Z-Z" : "Y-Y") : (en ? "Y-Y" : "X-X")) +
                                " ścinanie");
        DodajWierszListy(r, "  Szerokość ścianki (b)= " + G4(w, bw) + " mm");
        DodajWierszListy(r, "  Grubość ścianki   (t)= " + G4(w, t) + " mm");
        DodajWierszListy(r, "  Stosunek        (a/b)= " + G4(w, beta));
        DodajWierszListy(r, "  Wartość          (Kv)= " + G4(w, Kv));
        DodajWierszListy(r, std::string(srodnik ? "  Smukłość względna przy ścinaniu (Lpv)= "
                                                : "  Smukłość względna przy ścinaniu  (Lpv)= ") +
                                G4(w, lpv));
        DodajWierszListy(r, std::string(srodnik ? "  NA ŚCINANIE    (" : "  NA ŚCIANANIE    (") + nazwa + ")= " +
                                G4(w, VR) + " kN");
        DodajWierszListy(r, "    Wsp.niestatecz.miejsc. (fi_pv)= " + G4(w, fiPV));
      } else {
        DodajWierszListy(r, "  Na ścinanie    (" + nazwa + ")= " + G4(w, VR) + " kN");
      }
    };
    if (f.Max.V2 > 0 || f.Min.V2 > 0 || f.Max.V2Elementu > 0 || f.Min.V2Elementu > 0)
      kierunek(true, klasa4S && n.BwS > 0, n.VRs, n.BwS, n.TS, n.BetaS, n.KvS, n.LambdaPVs, n.FiPVs);
    if (f.Max.V1 > 0 || f.Min.V1 > 0 || f.Max.V1Elementu > 0 || f.Min.V1Elementu > 0)
      kierunek(false, klasa4W && n.BwW > 0, n.VRw, n.BwW, n.TW, n.BetaW, n.KvW, n.LambdaPVw, n.FiPVw);
  }
  return true;
}

std::pair<double, double> WskaznikiZginania(const TStanStali& s, int os, double moment) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  std::pair<double, double> w = os == 1 ? std::pair{o.Wc1, o.Wt1} : std::pair{o.Wc2, o.Wt2};
  if (moment < 0) std::swap(w.first, w.second);
  return w;
}

bool NosnoscNaZginanie(Wyniki& w, int os, bool plastyczna, TBuforListy* raport, double moment, double& MR,
                       double& psi) {
  TStanStali& s = w.Stal;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  TNosnosci& n = s.Nosnosci;
  const std::uint8_t k = s.KsztaltPrzekroju;
  const auto [wc, wt] = WskaznikiZginania(s, os, moment);
  const double W = std::min(wc, wt);
  const double fd = s.NajmniejszaWytrzymalosc / WspolczynnikM0(s);
  const bool en = s.NormaStaliEN;
  // The Polish code reduces the strong-axis resistance of channels.
  const bool ceownik = !en && (k == 21 || k == 121);
  const double Wpl = os == 1 ? o.Wpl1 : o.Wpl2;
  double alfa = 1.0;
  if (en) {
    // 6.2.5(2): classes 1 and 2 resist with the plastic modulus (when the
    // member's plastic reserve allows it), classes 3 and 4 with the elastic
    // one; α is Wpl/Wel.
    if (plastyczna && Wpl > 0 && W > 0) alfa = Wpl / W;
  } else if (os == 2) {
    if (plastyczna && o.Wpl2 > 0 && W > 0) alfa = std::min(1.25, (o.Wpl2 / W + 1) / 2);
  } else {
    if (ceownik) {
      const double V2 = std::max(w.Wymiarowanie.SilyElementu.Max.V2, w.Wymiarowanie.SilyElementu.Min.V2);
      const double r = n.VRs > 0 ? 0.3 * V2 / n.VRs : 0;
      alfa = 0.85 - r * r;
    }
    if (plastyczna && o.Wpl1 > 0 && W > 0) alfa = std::min(1.25, (o.Wpl1 / W + 1) / 2);
  }
  const std::uint8_t klasa = os == 1 ? s.Klasy.KlasaMMocna : s.Klasy.KlasaMSlaba;
  psi = 1.0;
  const double zadany = os == 1 ? s.WspolczynnikiPsi[1] : s.WspolczynnikiPsi[2];
  const char* litera = LiteraOsi(s, os);
  if (klasa == 4) {
    if (!NajmniejszyFiP(w, s, raport, ScianyZginane(s, os, moment >= 0 ? 1.0 : -1.0), psi)) return false;
    MR = (zadany > 0 ? zadany : psi) * W * fd / 1000;
  } else if (klasa == 1 || klasa == 2) {
    MR = alfa * W * fd / 1000;
  } else {
    MR = W * fd / 1000;
  }
  const bool plastyczne = (klasa == 1 || klasa == 2) && alfa > 1;
  if (os == 1) {
    n.AlfaP1 = alfa;
    n.PlastyczneMR1 = plastyczne;
  } else {
    n.AlfaP2 = alfa;
    n.PlastyczneMR2 = plastyczne;
  }
  if (raport) {
    TBuforListy& r = *raport;
    if (klasa == 4) {
      DodajWierszListy(r, std::string("  NA ZGINANIE    (MR") + litera + ")= " + G4(w, MR) + " kNm");
      if (zadany > 0)
        DodajWierszListy(r, "      Wsp.reduk.nośności przek.(psiG-zadany)= " + N2(w, zadany));
      else
        DodajWierszListy(r, "      Wsp.reduk.nośności przek.(psiG)= " + G4(w, psi));
    } else {
      DodajWierszListy(r, std::string("  Na zginanie    (MR") + litera + ")= " + G4(w, MR) + " kNm");
      const bool rezerwa = plastyczna && alfa > 1 && klasa < 3;
      if (os == 1) {
        if (ceownik || alfa < 1)
          DodajWierszListy(r, "      Redukcja nośności= " + G4(w, alfa));
        else if (rezerwa)
          DodajWierszListy(r, std::string("      Wsp.rezerwy plastycznej (alfa_p") + litera + ")= " + G4(w, alfa));
      } else if (rezerwa) {
        DodajWierszListy(r, std::string("      (Wsp.rezerwy plastycznej (alfa_p") + litera + ")= " + G4(w, alfa) + ")");
      }
    }
  }
  return true;
}

bool NosnosciZginania(Wyniki& w, bool plastyczna) {
  TStanStali& s = w.Stal;
  TNosnosci& n = s.Nosnosci;
  double p1 = 1, p2 = 1;
  if (!NosnoscNaZginanie(w, 1, plastyczna, nullptr, 1, n.MRsDod, p1)) return false;
  if (!NosnoscNaZginanie(w, 1, plastyczna, nullptr, -1, n.MRsUj, p2)) return false;
  n.PsiObliczone[1] = std::min(p1, p2);
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (k == 81 || k == 82 || k == 91 || k == 92 || k == 88) {
    n.MRwDod = n.MRsDod;
    n.MRwUj = n.MRsUj;
    n.PsiObliczone[2] = n.PsiObliczone[1];
    n.AlfaP2 = n.AlfaP1;
    return true;
  }
  if (!NosnoscNaZginanie(w, 2, plastyczna, nullptr, 1, n.MRwDod, p1)) return false;
  if (!NosnoscNaZginanie(w, 2, plastyczna, nullptr, -1, n.MRwUj, p2)) return false;
  n.PsiObliczone[2] = std::min(p1, p2);
  return true;
}

bool NosnosciPrzekroju(Wyniki& w, bool plastyczna, bool maZbior) {
  TStanStali& s = w.Stal;
  return NosnoscRozciagania(w, s, nullptr) && NosnoscSciskania(w, s, nullptr) && NosnoscScinania(w, nullptr, maZbior) &&
         NosnosciZginania(w, plastyczna);
}

namespace {

// 6.2.8 of the European code: above half the plastic shear resistance the
// shear area yields at (1 − ρ) fy. The strong-axis resistance loses ρ times
// the webs' part of its modulus (hw² tw/4 each when plastic, as (6.30) of
// I-sections; tw hw³/(6h) when elastic); the weak-axis one of I-sections and
// channels, whose shear area is the flanges that carry it, loses ρ of
// itself. Other sections take the webs' share of the inertia.
double RedukcjaZginaniaEN(const TStanStali& s, int os, double V) {
  const TNosnosci& n = s.Nosnosci;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t k = s.KsztaltPrzekroju;
  const double Vpl = os == 1 ? n.VplS : n.VplW, VR = os == 1 ? n.VRs : n.VRw;
  // A web that buckles in shear compares the force with its buckling resistance.
  const double odniesienie = VR > 0 && VR < Vpl ? VR : Vpl;
  const double rho = RedukcjaScinaniaEN(V, odniesienie);
  if (rho == 0) return 1.0;
  const bool dwuteownik = k == 1 || k == 15 || k == 19 || k == 20 || k == 21 || k == 26;
  if (os == 2) {
    if (dwuteownik) return 1 - rho;
    return std::max(0.0, 1 - rho * (o.I2 != 0 ? o.Iv2 / o.I2 : 1.0));
  }
  const bool skrzynka = k >= 84 && k <= 87;
  const bool rura = (k >= 82 && k <= 83) || (k >= 92 && k <= 93) || (k >= 182 && k <= 183);
  if (dwuteownik || skrzynka || rura) {
    const double hw = rura ? o.h - 2 * o.tw : (k == 20 || k == 87) ? o.h - o.tf - o.t2 : o.h - 2 * o.tf;
    const int scianki = dwuteownik ? 1 : 2;
    const double W = n.PlastyczneMR1 ? o.Wpl1 : std::min(o.Wc1, o.Wt1);
    const double Wv = scianki * (n.PlastyczneMR1 ? hw * hw * o.tw / 4 : o.tw * hw * hw * hw / (6 * o.h)) / 1000;
    if (W > 0) return std::clamp(1 - rho * Wv / W, 0.0, 1.0);
  }
  return std::max(0.0, 1 - rho * (o.I1 != 0 ? o.Iv1 / o.I1 : 1.0));
}

}  // namespace

double WspRedukcjiMR1(const TStanStali& s, double V2) {
  if (s.NormaStaliEN) return RedukcjaZginaniaEN(s, 1, V2);
  const TNosnosci& n = s.Nosnosci;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  if (n.VRs == 0) return 1.0;
  const double r = V2 / n.VRs;
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (k == 1 || k == 19) return V2 <= 0.6 * n.VRs ? 1.0 : 1.1 - 0.3 * r * r;
  if (V2 <= 0.3 * n.VRs) return 1.0;
  return 1 - r * r * (o.I1 != 0 ? o.Iv1 / o.I1 : 0);
}

double WspRedukcjiMR2(const TStanStali& s, double V1) {
  if (s.NormaStaliEN) return RedukcjaZginaniaEN(s, 2, V1);
  const TNosnosci& n = s.Nosnosci;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  if (n.VRw == 0 || V1 <= 0.3 * n.VRw) return 1.0;
  const double r = V1 / n.VRw;
  return 1 - r * r * (o.I2 != 0 ? o.Iv2 / o.I2 : 0);
}

}  // namespace qd6::wyniki
