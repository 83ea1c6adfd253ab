#include "results/design/stal/stal_klasy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "results/design/stal/stal_en.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"

namespace qd6::wyniki {

namespace {

std::uint8_t Klasa3(double lambda, double g1, double g2, double g3) {
  if (lambda <= g1) return 1;
  if (lambda <= g2) return 2;
  if (lambda <= g3) return 3;
  return 4;
}

double Limit3(std::uint8_t k, double g1, double g2, double g3) { return k == 1 ? g1 : k == 2 ? g2 : g3; }

enum class Wyglad { Wewnetrzna, Wspornikowa, Rura };

void NaglowekScianki(const Wyniki& w, const TStanStali& s, TBuforListy& b, const std::string& nazwa, Wyglad wyglad, double fd,
                     double eps, double szer, double t, double alfa, const char* etykietaK, double K, bool moment) {
  DodajWierszListy(b, std::string(32, ' ') + nazwa);
  DodajWierszListy(b, "  Wytrzym.obliczen.(fd)= " + F(w, 0, fd) + " MPa");
  DodajWierszListy(b, std::string(s.NormaStaliEN ? "  Eps-(stosunek 235/fd)= " : "  Eps-(stosunek 215/fd)= ") +
                          G4(w, eps));
  const bool wsp = wyglad == Wyglad::Wspornikowa;
  DodajWierszListy(b, std::string(wsp ? "  Szerokość ścianki (b)= " : "  Wysokość ścianki  (b)= ") + G4(w, szer) + " mm");
  DodajWierszListy(b, std::string(wsp ? "  Grubość ścianki   (t)= " : "  Grubość  ścianki  (t)= ") + G4(w, t) + " mm");
  if (moment && wyglad != Wyglad::Rura) {
    DodajWierszListy(b, "  Współczynnik   (alfa)= " + G4(w, alfa));
    DodajWierszListy(b, std::string("  Współczynnik     (") + etykietaK + ")= " + G4(w, K));
  }
  DodajWierszListy(b, "  Stosunek        (b/t)= " + G4(w, t != 0 ? szer / t : 0));
}

// The forces of the report that decide which lines are written.
struct Obecne {
  bool Nc = false, Ms = false, Mw = false, V1 = false, V2 = false;
};
Obecne SilyObecne(const TRaportKlas& r) {
  Obecne o;
  if (!r.sily) return o;
  const TSilyElementu& f = *r.sily;
  o.Nc = f.JestSciskanie();
  o.Ms = f.JestM1();
  o.Mw = f.JestM2();
  o.V1 = f.Max.V1 > 0 || f.Min.V1 > 0;
  o.V2 = f.Max.V2 > 0 || f.Min.V2 > 0;
  return o;
}

// What a wall is in its section: the group of classes its results go to
// and the moments it takes.
enum class Grupa { Pierwsza, Druga };
struct Rola {
  Grupa grupa = Grupa::Pierwsza;
  bool ms = true, mw = true;
  bool sciskanieOdMw = false;   // I and tee flanges: the compression line also under the weak moment alone
  bool zginanieSlabeZN = false; // channel webs: the compression class as the weak-axis bending class
};

struct Sciana {
  const Wyniki& w;
  TStanStali& s;
  const TRaportKlas& r;
  Obecne obecne;
  Sciana(const Wyniki& wyniki, TStanStali& st, const TRaportKlas& rr) : w(wyniki), s(st), r(rr), obecne(SilyObecne(rr)) {}

  const char* Litera(bool mocna) const { return s.NormaStaliEN ? (mocna ? "y" : "z") : (mocna ? "x" : "y"); }
  // The report of this wall is written: a report is asked for and one of
  // the wall's forces is present.
  bool Pisze(const Rola& rola) const {
    return r.bufor && (obecne.Nc || (rola.ms && obecne.Ms) || (rola.mw && obecne.Mw));
  }
  double Moment(const Rola& rola) const { return ((rola.ms && obecne.Ms) || (rola.mw && obecne.Mw)) ? 1.0 : 0.0; }
  TRaportKlas Raport(const Rola& rola) const { return Pisze(rola) ? r : TRaportKlas{nullptr, r.sily}; }

  void LinieKlas(const Rola& rola, const TKlasyScianki& k) const {
    if (!Pisze(rola)) return;
    TBuforListy& b = *r.bufor;
    auto linia = [&](const std::string& poczatek, std::uint8_t klasa, double limit) {
      DodajWierszListy(b, poczatek + std::to_string(klasa) + "  (max b/t= " + G4(*r.wyniki, limit) + ")");
    };
    const bool druga = rola.grupa == Grupa::Druga;
    if (obecne.Nc || (rola.sciskanieOdMw && obecne.Mw && !obecne.Ms)) linia("  Klasa  N= ", k.N, k.LimitN);
    if (!druga && obecne.Ms) linia(std::string("  Klasa M") + Litera(true) + "= ", k.M, k.LimitM);
    if (druga && obecne.Mw) linia(std::string("  Klasa M") + Litera(false) + "= ", k.M, k.LimitM);
    if (rola.zginanieSlabeZN && obecne.Mw) linia(std::string("  Klasa M") + Litera(false) + "= ", k.N, k.LimitN);
    if (!druga && obecne.V2) linia(std::string("  Klasa V") + Litera(false) + "= ", k.V, k.LimitV);
    if (druga && obecne.V1) linia(std::string("  Klasa V") + Litera(true) + "= ", k.V, k.LimitV);
  }

  // Classes into the group of the role.
  void Wpisz(const Rola& rola, const TKlasyScianki& k) const {
    TKlasyPrzekroju& K = s.Klasy;
    if (rola.grupa == Grupa::Pierwsza) {
      K.KlasaN = k.N;
      K.KlasaMMocna = k.M;
      K.KlasaVMocna = k.V;
    } else {
      K.KlasaNDrugich = k.N;
      K.KlasaMSlaba = k.M;
      K.KlasaVSlaba = k.V;
    }
  }

  bool Wewnetrzna(const std::string& nazwa, const Rola& rola, double b, double t, double alfa, double K2,
                  TKlasyScianki& k) const {
    if (!KlasaScianyWewnetrznej(w, s, Raport(rola), nazwa, b, t, alfa, K2, Moment(rola), k)) return false;
    LinieKlas(rola, k);
    return true;
  }
  bool Wspornikowa(const std::string& nazwa, const Rola& rola, double b, double t, double alfa, double K1,
                   TKlasyScianki& k) const {
    if (!KlasaScianyWspornikowej(w, s, Raport(rola), nazwa, b, t, alfa, K1, Moment(rola), k)) return false;
    LinieKlas(rola, k);
    return true;
  }
  bool Niesymetryczna(const std::string& nazwa, const Rola& rola, double b, double t, double alfa, double kk,
                      double K2, TKlasyScianki& k) const {
    if (!KlasaScianyNiesymetrycznej(w, s, Raport(rola), nazwa, b, t, alfa, kk, K2, Moment(rola), k)) return false;
    LinieKlas(rola, k);
    return true;
  }
};

// The lookups a family makes before its walls: every thickness must lie in
// the grade's table.
bool Grubosci(const Wyniki& w, TStanStali& s, std::initializer_list<double> t) {
  s.NajmniejszaWytrzymalosc = 1e20;
  for (double g : t) {
    double fd = 0;
    if (!WytrzymaloscDlaGrubosci(w, s, fd, g)) return false;
  }
  return true;
}

// The procedure's frame: wall classes cleared first; at the end the section
// class follows unless the user picked it, whose bending class is kept.
struct Ramka {
  TStanStali& s;
  std::uint8_t zadanaZginania;
  explicit Ramka(TStanStali& st) : s(st), zadanaZginania(st.Klasy.KlasaZginania) { ZerujKlasyScianek(s, 1); }
  bool Koniec(bool ok) {
    if (s.KlasaZadana)
      s.Klasy.KlasaZginania = zadanaZginania;
    else
      ZerujKlasyScianek(s, 0);
    return ok;
  }
};

std::uint8_t Max(std::uint8_t a, std::uint8_t b) { return std::max(a, b); }

// k and α of the web of a monosymmetric I (kind 20) and box (kind 87).
void CzynnikiMonosymetryczne(const TOpisPrzekrojuStali& o, double bSrodnika, double& alfa, double& k) {
  const double h = o.h, tf = o.tf, t2 = o.t2, zp = o.zp, zc = o.zc;
  const double c = zp > 0 ? zp + h / 2 - t2 : h / 2 - tf - zp;
  const double e1 = zc > 0 ? -(zc + h / 2 - t2) : -(h / 2 - tf - zc);
  const double e2 = zc > 0 ? h / 2 - tf - zc : zc + h / 2 - tf;
  k = e1 != 0 ? (e1 + e2) / (2 * e1) : 1.0;
  alfa = bSrodnika != 0 ? c / bSrodnika : 1.0;
}

}  // namespace

double Epsilon(const TStanStali& s, double fd) { return fd > 0 ? std::sqrt((s.NormaStaliEN ? 235.0 : 215.0) / fd) : 1.0; }

namespace {
// The limits of b/t of a flat wall (multiples of ε): classes 1, 2 and 3 in
// compression (the first two divided by α in bending, 42/K for class 3),
// and the shear limit.
struct GraniceScianki {
  double k1, k2, k3, kV;
  Wyglad wyglad;
  const char* nazwaK;
};

// The limits of b/t of Table 5.2 of the European code (multiples of ε):
// internal walls 33, 38, 42 in compression and, in bending with
// compression, 396/(13α − 1) or 36/α, 456/(13α − 1) or 41.5/α, and
// 42/(0.67 + 0.33ψ) or 62(1 − ψ)√(−ψ); shear buckling of a web above 72/η
// (6.2.6(6)). Outstands 9, 10, 14 and 9/α, 10/α, 21√kσ with kσ of the free
// edge compressed (PN-EN 1993-1-5 Table 4.2); their shear keeps the limit
// of the Polish code, the European code having none. ψ, the elastic stress
// ratio of the wall's edges, comes from the factor of the wall's stress
// distribution that the section procedures give: K2 = 0.4 + 0.6ν of an
// internal wall, K1 = 2.2 + 0.8ν of an outstand, ν = (1 + ψ)/2.
void GraniceEN(bool wspornikowa, double alfa, double K, double fd, std::array<double, 3>& N, std::array<double, 3>& M,
               double& V) {
  const double a = alfa > 0 ? alfa : 1e-20;
  const double ni = wspornikowa ? (K - 2.2) / 0.8 : (K - 0.4) / 0.6;
  const double psi = std::clamp(2 * std::clamp(ni, -1.0, 1.0) - 1, -1.0, 1.0);
  if (wspornikowa) {
    N = {9, 10, 14};
    double lp = 0;
    // 21√kσ: kσ from λp of a wall at ε = 1 and b/t = 28.4 √kσ.
    (void)RedukcjaSciankiEN(28.4, 1.0, psi, true, lp);  // only the slenderness it writes is used
    const double ks = lp > 0 ? 1 / (lp * lp) : 0.43;
    M = {9 / a, 10 / a, psi >= 1 - 1e-9 ? 14.0 : 21 * std::sqrt(ks)};
    V = 50;
    return;
  }
  N = {33, 38, 42};
  M = {a > 0.5 ? 396 / (13 * a - 1) : 36 / a, a > 0.5 ? 456 / (13 * a - 1) : 41.5 / a,
       psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi)};
  V = 72 / EtaEN(fd);
}

bool KlasaScianyPlaskiej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double b, double t,
                         double alfa, double Kx, double moment, const GraniceScianki& g, TKlasyScianki& k) {
  double fd = 0;
  if (!WytrzymaloscDlaGrubosci(w, s, fd, t)) return false;
  const double e = Epsilon(s, fd), lam = t != 0 ? b / t : 0;
  if (s.NormaStaliEN) {
    std::array<double, 3> N{}, M{};
    double V = 0;
    GraniceEN(g.wyglad == Wyglad::Wspornikowa, alfa, Kx, fd, N, M, V);
    k.N = Klasa3(lam, N[0] * e, N[1] * e, N[2] * e);
    k.LimitN = Limit3(k.N, N[0] * e, N[1] * e, N[2] * e);
    k.M = Klasa3(lam, M[0] * e, M[1] * e, M[2] * e);
    k.LimitM = Limit3(k.M, M[0] * e, M[1] * e, M[2] * e);
    k.V = lam <= V * e ? 1 : 4;
    k.LimitV = V * e;
    if (r.bufor) NaglowekScianki(*r.wyniki, s, *r.bufor, nazwa, g.wyglad, fd, e, b, t, alfa, g.nazwaK, Kx, moment != 0);
    return true;
  }
  k.N = Klasa3(lam, g.k1 * e, g.k2 * e, g.k3 * e);
  k.LimitN = Limit3(k.N, g.k1 * e, g.k2 * e, g.k3 * e);
  const double a = alfa > 0 ? alfa : 1e-20, K = Kx > 0 ? Kx : 1e-20;
  k.M = Klasa3(lam, g.k1 * e / a, g.k2 * e / a, 42 * e / K);
  k.LimitM = Limit3(k.M, g.k1 * e / a, g.k2 * e / a, 42 * e / K);
  k.V = lam <= g.kV * e ? 1 : 4;
  k.LimitV = g.kV * e;
  if (r.bufor) NaglowekScianki(*r.wyniki, s, *r.bufor, nazwa, g.wyglad, fd, e, b, t, alfa, g.nazwaK, Kx, moment != 0);
  return true;
}
}  // namespace

bool KlasaScianyWewnetrznej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double b, double t,
                            double alfa, double K2, double moment, TKlasyScianki& k) {
  return KlasaScianyPlaskiej(w, s, r, nazwa, b, t, alfa, K2, moment, {33, 39, 43, 70, Wyglad::Wewnetrzna, "K2"}, k);
}

bool KlasaScianyWspornikowej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double b, double t,
                             double alfa, double K1, double moment, TKlasyScianki& k) {
  return KlasaScianyPlaskiej(w, s, r, nazwa, b, t, alfa, K1, moment, {9, 10, 14, 50, Wyglad::Wspornikowa, "K1"}, k);
}

bool KlasaRuryOkraglej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double t, double D,
                       TKlasyScianki& k) {
  double fd = 0;
  if (!WytrzymaloscDlaGrubosci(w, s, fd, t)) return false;
  const double e = Epsilon(s, fd), e2 = e * e, lam = t != 0 ? D / t : 0;
  // Class 3 ends at 100ε² under the Polish code, at 90ε² under the European (Table 5.2).
  const double g3 = s.NormaStaliEN ? 90 : 100;
  k.N = Klasa3(lam, 50 * e2, 70 * e2, g3 * e2);
  k.LimitN = Limit3(k.N, 50 * e2, 70 * e2, g3 * e2);
  k.M = k.N;
  k.LimitM = k.LimitN;
  k.V = lam <= 70 * e ? 1 : 4;
  k.LimitV = 70 * e;
  if (r.bufor) NaglowekScianki(*r.wyniki, s, *r.bufor, nazwa, Wyglad::Rura, fd, e, D, t, 0, "", 0, false);
  return true;
}

bool KlasaScianyNiesymetrycznej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double b, double t,
                                double alfa, double kk, double K2, double moment, TKlasyScianki& k) {
  // The European code has one table for internal walls; ψ of the unequal
  // distribution is in the wall's K2 = 0.4 + 0.6k.
  if (s.NormaStaliEN) return KlasaScianyWewnetrznej(w, s, r, nazwa, b, t, alfa, 0.4 + 0.6 * kk, moment, k);
  double fd = 0;
  if (!WytrzymaloscDlaGrubosci(w, s, fd, t)) return false;
  const double e = Epsilon(s, fd), lam = t != 0 ? b / t : 0;
  k.N = Klasa3(lam, 23 * e, 25 * e, 28 * e);
  k.LimitN = Limit3(k.N, 23 * e, 25 * e, 28 * e);
  const double a15 = std::pow(alfa > 0 ? alfa : 1e-20, 1.5), K = K2 > 0 ? K2 : 1e-20;
  k.M = Klasa3(lam, 23 * e / a15, 25 * e / a15, (42 - 14 * kk) * e / K);
  k.LimitM = Limit3(k.M, 23 * e / a15, 25 * e / a15, (42 - 14 * kk) * e / K);
  k.V = lam <= 70 * e ? 1 : 4;
  k.LimitV = 70 * e;
  if (r.bufor) NaglowekScianki(*r.wyniki, s, *r.bufor, nazwa, Wyglad::Wewnetrzna, fd, e, b, t, alfa, "K2", K2, moment != 0);
  return true;
}

void ZerujKlasyScianek(TStanStali& s, int flaga) {
  TKlasyPrzekroju& k = s.Klasy;
  if (flaga == 1) {
    k.KlasaN = k.KlasaNDrugich = k.KlasaMMocna = k.KlasaMSlaba = k.KlasaVSlaba = k.KlasaVMocna = 0;
  } else {
    k.KlasaPrzekroju = std::max(k.KlasaN, k.KlasaZginania);
  }
}

void PrzyjmijKlase3(TStanStali& s, bool dialogElementuOtwarty) {
  TKlasyPrzekroju& k = s.Klasy;
  k.KlasaN = k.KlasaZginania = k.KlasaMMocna = k.KlasaMSlaba = k.KlasaVSlaba = k.KlasaVMocna = 3;
  if (!s.KlasaZadana) k.KlasaPrzekroju = 3;
  if (!(dialogElementuOtwarty && s.NajmniejszaWytrzymalosc != 0))
    s.NajmniejszaWytrzymalosc = s.TablicaWytrzymalosci[0][1];
}

bool KlasaDwuteownika(const Wyniki& wyniki, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  Ramka ramka(s);
  if (!Grubosci(wyniki, s, {o.tw, o.tf})) return ramka.Koniec(false);
  Sciana sc(wyniki, s, r);
  const std::uint8_t ks = s.KsztaltPrzekroju;
  TKlasyScianki w, p;
  Rola srodnik{Grupa::Pierwsza, true, false};
  bool ok;
  if (ks == 20) {
    const double bw = o.h - o.tf - o.t2;
    double alfa = 1, k = 1;
    CzynnikiMonosymetryczne(o, bw, alfa, k);
    ok = sc.Wewnetrzna("ŚRODNIK", srodnik, bw, o.tw, alfa, 0.4 + 0.6 * k, w);
  } else {
    ok = sc.Wewnetrzna("ŚRODNIK", srodnik, o.h - 2 * (o.tf + o.r), o.tw, 0.5, 0.4, w);
  }
  if (!ok) return ramka.Koniec(false);
  sc.Wpisz(srodnik, w);
  Rola polka{Grupa::Druga, true, true, true};
  double bp = o.b / 2 - o.tw / 2 - o.r, tp = o.tf;
  if (ks == 20 && o.t2 > 0) {
    const double b2 = o.b2 / 2 - o.tw / 2;
    if (b2 / o.t2 > bp / tp) {
      bp = b2;
      tp = o.t2;
    }
  }
  if (!sc.Wspornikowa("STOPKA", polka, bp, tp, 1, 3, p)) return ramka.Koniec(false);
  sc.Wpisz(polka, p);
  TKlasyPrzekroju& K = s.Klasy;
  K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
  K.KlasaZginania = Max(K.KlasaNDrugich, Max(K.KlasaMMocna, K.KlasaMSlaba));
  return ramka.Koniec(true);
}

bool KlasaCeownika(const Wyniki& wyniki, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t ks = s.KsztaltPrzekroju;
  Ramka ramka(s);
  if (!(ks == 28 ? Grubosci(wyniki, s, {o.tw}) : Grubosci(wyniki, s, {o.tw, o.tf}))) return ramka.Koniec(false);
  Sciana sc(wyniki, s, r);
  double bw = o.h - 2 * (o.tf + o.r);
  if (ks == 27) bw = o.h - 2 * (o.tw + o.r);
  if (ks == 28) bw = std::max(o.h, o.b) - 2 * (o.tw + o.r);
  TKlasyScianki w;
  Rola srodnik{Grupa::Pierwsza, true, true, false, true};
  if (!sc.Wewnetrzna("ŚRODNIK", srodnik, bw, o.tw, 0.5, 0.4, w)) return ramka.Koniec(false);
  sc.Wpisz(srodnik, w);
  if (ks != 28) {
    double bo = o.b - o.tw - o.r;
    if (ks == 26 && o.b2 > 0) bo = std::max(o.b2, o.b - o.tw - o.b2);
    const double e1 = -(o.b - o.yc);
    const double ky = e1 != 0 ? (e1 + o.yc) / (2 * e1) : 1.0;
    const double alfa = bo != 0 ? (o.b - o.yp) / bo : 1.0;
    TKlasyScianki p;
    Rola polka{Grupa::Druga, true, true};
    if (!sc.Wspornikowa("STOPKA", polka, bo, o.tf, alfa, 2.2 + 0.8 * ky, p)) return ramka.Koniec(false);
    sc.Wpisz(polka, p);
  }
  TKlasyPrzekroju& K = s.Klasy;
  K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
  K.KlasaZginania = Max(K.KlasaN, Max(K.KlasaMMocna, K.KlasaMSlaba));
  return ramka.Koniec(true);
}

bool KlasaTeownika(const Wyniki& wyniki, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t ks = s.KsztaltPrzekroju;
  Ramka ramka(s);
  if (!Grubosci(wyniki, s, {o.tw, o.tf})) return ramka.Koniec(false);
  Sciana sc(wyniki, s, r);
  double bs = o.h - (o.tf + o.r), ts = o.tw;
  if (ks == 63) bs = o.h / 2 - (o.tf + o.r);
  if (ks == 66) {
    bs = o.h - o.tf;
    ts = o.tf;
  }
  const double e1 = -(o.h - o.zc), e2 = o.zc - o.tw;
  const double kt = e1 != 0 ? (e1 + e2) / (2 * e1) : 1.0;
  const double alfa = bs != 0 ? std::min(o.h - o.zp, bs) / bs : 1.0;
  TKlasyScianki w, p;
  Rola stojka{Grupa::Pierwsza, true, false};
  if (!sc.Wspornikowa("STÓJKA", stojka, bs, ts, alfa, 2.2 + 0.8 * kt, w)) return ramka.Koniec(false);
  sc.Wpisz(stojka, w);
  const double bp = ks == 66 ? o.b / 2 - o.tw / 2 : o.b / 2 - (o.tw + o.r) / 2;
  Rola polka{Grupa::Druga, true, true, true};
  if (!sc.Wspornikowa("PÓŁKA", polka, bp, o.tf, 1, 3, p)) return ramka.Koniec(false);
  sc.Wpisz(polka, p);
  TKlasyPrzekroju& K = s.Klasy;
  K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
  K.KlasaZginania = Max(K.KlasaNDrugich, Max(K.KlasaMMocna, K.KlasaMSlaba));
  return ramka.Koniec(true);
}

bool KlasaKatownika(const Wyniki& wyniki, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t ks = s.KsztaltPrzekroju;
  Ramka ramka(s);
  bool ok = true;
  if (o.Rodzina == 4)
    ok = o.tw > o.tf ? Grubosci(wyniki, s, {o.tw, o.tf}) : Grubosci(wyniki, s, {});
  else
    ok = Grubosci(wyniki, s, {o.tw});
  if (!ok) return ramka.Koniec(false);
  Sciana sc(wyniki, s, r);
  double b = o.h - o.tw;
  if (ks == 43 || ks == 45) b = o.h - o.tw - o.r;
  if (ks == 44) b = o.h - 2 * (o.tw + o.r);
  TKlasyScianki w;
  Rola ramie{Grupa::Pierwsza, true, true};
  if (!KlasaScianyWspornikowej(wyniki, s, sc.Raport(ramie), "RAMIE", b, o.tw, 1, 1, sc.Moment(ramie), w))
    return ramka.Koniec(false);
  // An angle of the European code reaches class 3 only with h/t ≤ 15ε and
  // (b + h)/2t ≤ 11.5ε (Table 5.2, sheet 3); classes 1 and 2 are those of
  // its legs as outstands.
  if (s.NormaStaliEN && ks >= 41 && ks <= 45 && o.tw > 0) {
    const double e = Epsilon(s, s.NajmniejszaWytrzymalosc);
    const bool klasa3 = o.h / o.tw <= 15 * e && (o.b + o.h) / (2 * o.tw) <= 11.5 * e;
    for (std::uint8_t* k : {&w.N, &w.M})
      if (*k > 2) *k = klasa3 ? 3 : 4;
    if (w.N > 2) w.LimitN = 15 * e;
    if (w.M > 2) w.LimitM = 15 * e;
  }
  sc.LinieKlas(ramie, w);
  sc.Wpisz(ramie, w);
  TKlasyPrzekroju& K = s.Klasy;
  if (ks == 242) {
    TKlasyScianki d;
    if (!sc.Wspornikowa("RAMIE", ramie, o.b, o.tf, 1, 1, d)) return ramka.Koniec(false);
    K.KlasaN = Max(K.KlasaN, d.N);
    K.KlasaMMocna = Max(K.KlasaMMocna, d.M);
  }
  K.KlasaMSlaba = K.KlasaVSlaba = 1;
  K.KlasaZginania = Max(K.KlasaMMocna, K.KlasaMSlaba);
  return ramka.Koniec(true);
}

bool KlasaRury(const Wyniki& w, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t ks = s.KsztaltPrzekroju;
  Ramka ramka(s);
  if (!Grubosci(w, s, {o.tw})) return ramka.Koniec(false);
  Sciana sc(w, s, r);
  TKlasyPrzekroju& K = s.Klasy;
  Rola wzdluzH{Grupa::Pierwsza, true, true};
  Rola wzdluzB{Grupa::Druga, true, true};
  if (ks == 81 || ks == 91 || ks == 181) {
    TKlasyScianki k;
    if (!KlasaRuryOkraglej(w, s, sc.Raport(wzdluzH), "RURA", o.tw, o.h, k)) return ramka.Koniec(false);
    sc.LinieKlas(wzdluzH, k);
    K.KlasaN = k.N == 4 ? 0 : k.N;
    K.KlasaVMocna = k.V;
    K.KlasaMMocna = K.KlasaMSlaba = K.KlasaN;
    K.KlasaVSlaba = K.KlasaVMocna;
  } else {
    // Hollow sections of the cold-formed kinds take the limits of walls with
    // an unequal stress distribution; the welded ones the internal-wall limits.
    const bool wewnetrzne = ks == 92 || ks == 93;
    // The European code measures the flat part of a hollow section's wall
    // as its width less three thicknesses (Table 5.2, sheet 1).
    const double zaokraglenie = s.NormaStaliEN ? 3 * o.tw : 0;
    auto sciana = [&](const Rola& rola, double b, TKlasyScianki& k) {
      b -= zaokraglenie;
      return wewnetrzne ? sc.Wewnetrzna("RURA", rola, b, o.tw, 0.5, 0.4, k)
                        : sc.Niesymetryczna("RURA", rola, b, o.tw, 0.5, 0.0, 0.4, k);
    };
    TKlasyScianki kh;
    if (!sciana(wzdluzH, o.h, kh)) return ramka.Koniec(false);
    sc.Wpisz(wzdluzH, kh);
    if (ks == 83 || ks == 93 || ks == 183) {
      TKlasyScianki kb;
      if (!sciana(wzdluzB, o.b, kb)) return ramka.Koniec(false);
      sc.Wpisz(wzdluzB, kb);
      K.KlasaMSlaba = Max(K.KlasaMSlaba, K.KlasaNDrugich);
      K.KlasaMMocna = Max(K.KlasaMMocna, K.KlasaN);
      K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
    } else {
      // A square tube is symmetric: its weak-axis classes are its strong-axis ones.
      K.KlasaMSlaba = K.KlasaMMocna;
      K.KlasaVSlaba = K.KlasaVMocna;
    }
  }
  K.KlasaZginania = Max(K.KlasaMMocna, K.KlasaMSlaba);
  return ramka.Koniec(true);
}

bool KlasaSkrzynki(const Wyniki& wyniki, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t ks = s.KsztaltPrzekroju;
  Ramka ramka(s);
  if (!Grubosci(wyniki, s, {o.tf, o.tw, o.t2})) return ramka.Koniec(false);
  Sciana sc(wyniki, s, r);
  Rola srodniki{Grupa::Pierwsza, true, true};
  Rola pasy{Grupa::Druga, true, true};
  TKlasyScianki w, p;
  bool ok;
  if (ks == 84 || ks == 85) {
    ok = sc.Wewnetrzna("ŚRODNIKI", srodniki, o.h - 2 * (o.tf + o.r), o.tw, 0.5, 0.4, w);
  } else if (ks == 86) {
    ok = sc.Niesymetryczna("ŚRODNIKI", srodniki, o.h - o.tf - o.t2, o.tw, 0.5, 0.0, 0.4, w);
  } else {
    const double bw = o.h - o.tf - o.t2;
    double alfa = 1, k = 1;
    CzynnikiMonosymetryczne(o, bw, alfa, k);
    ok = sc.Niesymetryczna("ŚRODNIKI", srodniki, bw, o.tw, alfa, k, 0.4 + 0.6 * k, w);
  }
  if (!ok) return ramka.Koniec(false);
  sc.Wpisz(srodniki, w);
  if (ks == 84)
    ok = sc.Wewnetrzna("PASY", pasy, 2 * (o.b - o.tw - o.r), o.tf, 0.5, 0.4, p);
  else if (ks == 85)
    ok = sc.Wewnetrzna("PASY", pasy, o.b - o.tw - 2 * o.r, o.tf, 0.5, 0.4, p);
  else
    ok = sc.Niesymetryczna("PASY", pasy, 2 * o.tw + o.u, ks == 87 ? std::min(o.tf, o.t2) : o.tf, 0.5, 0.0, 0.4, p);
  if (!ok) return ramka.Koniec(false);
  sc.Wpisz(pasy, p);
  TKlasyPrzekroju& K = s.Klasy;
  K.KlasaMMocna = Max(K.KlasaMMocna, K.KlasaNDrugich);
  K.KlasaMSlaba = Max(K.KlasaMSlaba, K.KlasaN);
  K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
  K.KlasaZginania = Max(K.KlasaMMocna, K.KlasaMSlaba);
  return ramka.Koniec(true);
}

bool KlasaKrzyza(const Wyniki& w, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t ks = s.KsztaltPrzekroju;
  Ramka ramka(s);
  if (!(ks == 90 ? Grubosci(w, s, {o.tf, o.tw, o.t2, o.v}) : Grubosci(w, s, {o.tf, o.tw}))) return ramka.Koniec(false);
  Sciana sc(w, s, r);
  TKlasyPrzekroju& K = s.Klasy;
  Rola pierwsza{Grupa::Pierwsza, true, true};
  Rola druga{Grupa::Druga, true, true};
  auto podnies = [&] {
    K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
    K.KlasaMMocna = Max(K.KlasaMMocna, K.KlasaNDrugich);
  };
  TKlasyScianki a, b;
  if (ks == 88) {
    if (!sc.Wewnetrzna("ŚRODNIKI", pierwsza, o.h / 2 - o.tf - o.r - o.tw / 2, o.tw, 1, 0.7, a))
      return ramka.Koniec(false);
    sc.Wpisz(pierwsza, a);
    if (!sc.Wspornikowa("STOPKA", druga, o.b / 2 - o.tw / 2 - o.r, o.tf, 1, 3, b)) return ramka.Koniec(false);
    sc.Wpisz(druga, b);
    podnies();
    K.KlasaMSlaba = K.KlasaMMocna;
    K.KlasaVSlaba = K.KlasaVMocna;
  } else if (ks == 89) {
    if (!sc.Wspornikowa("ŚCIANKA", pierwsza, o.h / 2 - o.tf / 2, o.tw, 1, 3, a)) return ramka.Koniec(false);
    sc.Wpisz(pierwsza, a);
    if (!sc.Wspornikowa("ŚCIANKA", druga, o.b / 2 - o.tw / 2, o.tf, 1, 3, b)) return ramka.Koniec(false);
    sc.Wpisz(druga, b);
    K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
  } else {
    if (!sc.Wewnetrzna("ŚRODNIKI", pierwsza, o.h / 2 - o.t2 - o.tf / 2, o.tw, 1, 0.7, a)) return ramka.Koniec(false);
    sc.Wpisz(pierwsza, a);
    if (!sc.Wspornikowa("STOPKA", druga, o.b2 / 2 - o.tw / 2, o.t2, 1, 3, b)) return ramka.Koniec(false);
    sc.Wpisz(druga, b);
    podnies();
    TKlasyScianki c, d;
    if (!sc.Wewnetrzna("ŚRODNIKI", druga, o.b / 2 - o.v - o.tw / 2, o.tf, 1, 0.7, c)) return ramka.Koniec(false);
    K.KlasaNDrugich = c.N;
    K.KlasaMSlaba = Max(K.KlasaMSlaba, c.M);
    K.KlasaVSlaba = Max(K.KlasaVSlaba, c.V);
    K.KlasaN = Max(K.KlasaN, K.KlasaNDrugich);
    if (!sc.Wspornikowa("STOPKA", pierwsza, o.u / 2 - o.tf / 2, o.v, 1, 3, d)) return ramka.Koniec(false);
    K.KlasaNDrugich = d.N;
    K.KlasaMMocna = Max(K.KlasaMMocna, d.M);
    K.KlasaVMocna = Max(K.KlasaVMocna, d.V);
    podnies();
  }
  K.KlasaZginania = Max(K.KlasaMMocna, K.KlasaMSlaba);
  return ramka.Koniec(true);
}

bool KlasaPrzekrojuZwartego(const Wyniki& w, TStanStali& s, const TRaportKlas& r) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  Ramka ramka(s);
  const double t = std::min(o.h, o.tw);
  if (!Grubosci(w, s, {t})) return ramka.Koniec(false);
  TKlasyPrzekroju& K = s.Klasy;
  K.KlasaN = K.KlasaNDrugich = K.KlasaMMocna = K.KlasaMSlaba = K.KlasaVMocna = K.KlasaVSlaba = 1;
  K.KlasaZginania = 1;
  if (r.bufor) {
    TBuforListy& b = *r.bufor;
    const Wyniki& w = *r.wyniki;
    const double fd = s.NajmniejszaWytrzymalosc;
    DodajWierszListy(b, "  Wytrzym.obliczen.(fd)= " + F(w, 0, fd) + " MPa");
    DodajWierszListy(b, std::string(s.NormaStaliEN ? "  Eps-(stosunek 235/fd)= " : "  Eps-(stosunek 215/fd)= ") +
                            G4(w, Epsilon(s, fd)));
    DodajWierszListy(b, "  Klasa N= 1");
    DodajWierszListy(b, "  Klasa M= " + std::to_string(K.KlasaZginania));
    DodajWierszListy(b, "  Klasa V= " + std::to_string(K.KlasaVMocna));
  }
  return ramka.Koniec(true);
}

bool KlasaWgKsztaltu(const Wyniki& w, TStanStali& s, const TRaportKlas& r) {
  switch (s.KsztaltPrzekroju) {
    case 1: case 15: case 19: case 20: case 101:
      return KlasaDwuteownika(w, s, r);
    case 21: case 26: case 27: case 28: case 121:
      return KlasaCeownika(w, s, r);
    case 61: case 62: case 63: case 64: case 65: case 66:
      return KlasaTeownika(w, s, r);
    case 41: case 42: case 43: case 44: case 45: case 141: case 142: case 242:
      return KlasaKatownika(w, s, r);
    case 81: case 82: case 83: case 91: case 92: case 93: case 181: case 182: case 183:
      return KlasaRury(w, s, r);
    case 84: case 85: case 86: case 87:
      return KlasaSkrzynki(w, s, r);
    case 88: case 89: case 90:
      return KlasaKrzyza(w, s, r);
    case 96: case 97:
      return KlasaPrzekrojuZwartego(w, s, r);
    default:
      return true;
  }
}

std::string NazwaKsztaltu(std::uint8_t k) {
  switch (k) {
    case 1: return "Dwuteownik walcowany";
    case 15: return "Dwuteownik spawany";
    case 19: return "2T bisymetryczny";
    case 20: return "2T monosymetryczny";
    case 101: return "Dwa dwuteowniki";
    case 21: return "Ceownik walcowany";
    case 26: return "Ceownik spawany";
    case 121: return "Dwa ceowniki";
    case 61: return "Teownik wysoki";
    case 62: return "Teownik niski";
    case 63: return "Połówka dwuteownika";
    case 66: return "Teownik spawany";
    case 41: return "Kątownik równoramienny";
    case 42: return "Katownik nierównoramienny";
    case 81: case 91: case 181: return "Rura okrągła";
    case 82: case 92: case 182: return "Rura kwadratowa";
    case 83: case 93: case 183: return "Rura prostokatna";
    case 84: return "Skrzynka z ceowników";
    case 85: return "Skrzynka z dwuteowników";
    case 86: return "Skrzynka z blach";
    case 87: return "Skrzynka monosym";
    case 88: return "Krzyż z dwuteowników";
    case 89: return "Krzyż prosty z blach";
    case 90: return "Krzyż z blach";
    default: return "";
  }
}

}  // namespace qd6::wyniki
