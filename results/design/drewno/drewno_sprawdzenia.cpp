#include "results/design/drewno/drewno_sprawdzenia.h"

#include <algorithm>
#include <cmath>

#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"

namespace qd6::wyniki {

namespace {

double Znak(double x) { return x >= 0 ? 1.0 : -1.0; }

struct Wynik {
  double r = 0;
  void operator()(double x) {
    if (x > r) r = x;
  }
};

// The lines of one check, written as the mode asks: check lines in mode 1
// (and in mode 2 where the check belongs to compression), detail lines in
// mode 1 with the full list.
class Wiersze {
 public:
  Wiersze(Wyniki& w, int tryb) : w_(w), tryb_(tryb), pelna_(tryb == 1 && PelnaListaDrewna(w)) {}
  bool M1() const { return tryb_ == 1; }
  bool M12() const { return tryb_ == 1 || tryb_ == 2; }
  bool Pelna() const { return pelna_; }
  void Wytezenie(bool gdy, const std::string& t, double r) const {
    if (gdy) DodajWierszWytezenia(w_, t, r);
  }
  // The same line that, under EN, names the formula of EN 1995-1-1 it
  // checks after its number, as "  (6.13)".
  void Wytezenie(bool gdy, const std::string& t, double r, const char* wzor) const {
    if (!gdy) return;
    if (!w_.Drewno.DrewnoEN || !wzor) return DodajWierszWytezenia(w_, t, r);
    DodajWierszListy(w_.BuforListy, WierszWytezenia(w_, t, r, std::string("  (") + wzor + ")"));
  }
  // A check whose slenderness is 200 or more has no number.
  void Wyboczenie(bool gdy, const std::string& t, double r, double lambda, const char* wzor = nullptr) const {
    if (!gdy) return;
    if (lambda >= 200)
      DodajWierszListy(w_.BuforListy, WierszZZnacznikiem(t + "brak wyniku", r > 1));
    else
      Wytezenie(true, t, r, wzor);
  }
  void Tekst(bool gdy, const std::string& t) const {
    if (gdy) DodajWierszListy(w_.BuforListy, t);
  }
  // The text is made only when the line is written.
  template <class Tekst>
  void Szczegol(bool gdy, const Tekst& t) const {
    if (pelna_ && gdy) DodajWierszListy(w_.BuforListy, t());
  }
  // The detail lines of shear stresses and of the shear strength `fv`.
  void SzczegolyScinania(double ty, double tz, double fvk, const char* nazwa, double fv) const {
    Szczegol(ty > 0, [&] { return "     ty= " + G4(w_, ty) + " MPa"; });
    Szczegol(tz > 0, [&] { return "     tz= " + G4(w_, tz) + " MPa"; });
    Wytrzymalosc(true, "fvk", fvk, nazwa, fv);
  }
  // Torsion against the shear strength fv: its ratio and lines (the strength
  // line only when no shear wrote it).
  double Skrecanie(Wynik& R, double Mt, double Wt, double fvk, double fv, bool scinanie, double kshape) const {
    const double tt = Mt / Wt * 0.001, rt = tt / (kshape * fv);
    R(rt);
    if (Mt > 0) {
      Wytezenie(M1(), kshape != 1 ? "  Skręcanie: tt/(kshape*fvd)= " : "  Skręcanie: tt/fvd= ", rt, "6.14");
      Szczegol(kshape != 1, [&] { return "     kshape= " + G4(w_, kshape); });
      Szczegol(true, [&] { return "     tt= " + G4(w_, tt) + " MPa"; });
      Wytrzymalosc(!scinanie, "fvk", fvk, "fvd", fv);
    }
    return rt;
  }
  // The tension and the compression lines of every shape: r1 and r2 their
  // ratios; `naglowek` the set's line before a buckling check (rectangles),
  // `bezWyniku` whether a slenderness of 200 drops the number.
  void Osiowe(double r1, double r2, double St, double Sc, const TWytrzymalosciObliczeniowe& f,
              const TWyboczenieDrewna& W, const char* naglowek, bool bezWyniku, double kh = 1) const {
    Wytezenie(M1() && St > 0, "  Rozciąganie:  St/ftd= ", r1, "6.1");
    Szczegol(St > 0, [&] { return "     St= " + G4(w_, St) + " MPa"; });
    Wytrzymalosc(St > 0, "ftk", f.ftk, "ftd", f.ftd);
    Szczegol(St > 0 && kh > 1, [&] { return "     kh= " + G4(w_, kh); });
    if (!M12() || !(Sc > 0)) return;
    if (W.Kc != 1) {
      if (naglowek) Tekst(true, naglowek);
      Wyboczenie(true, "  Wyboczenie:  Sc/(kc*fcd)= ", r2, bezWyniku ? W.Lambda : 0, "6.23");
    } else {
      Wytezenie(true, "  Ściskanie:  Sc/fcd= ", r2, "6.2");
      Szczegol(true, [&] { return "     Sc= " + G4(w_, Sc) + " MPa"; });
      Wytrzymalosc(true, "fck", f.fck, "fcd", f.fcd);
    }
  }
  // "     fmk= 24 MPa; Kmod= 0,8; fmd= 14,77 MPa"
  void Wytrzymalosc(bool gdy, const char* k, double fk, const char* dn, double fd) const {
    if (pelna_ && gdy)
      DodajWierszListy(w_.BuforListy, std::string("     ") + k + "= " + G4(w_, fk) + " MPa; Kmod= " + G4(w_, w_.Drewno.Kmod) + "; " +
                       dn + "= " + G4(w_, fd) + " MPa");
  }

 private:
  Wyniki& w_;
  int tryb_;
  bool pelna_;
};

}  // namespace

const TDaneDrewna& DanePreta(const Wyniki& w, std::int32_t pret) {
  static const TDaneDrewna zero{};
  const auto& d = w.Drewno.DaneDrewna;
  if (pret < 1 || static_cast<std::size_t>(pret) > d.size()) return zero;
  return d[static_cast<std::size_t>(pret - 1)];
}

bool PelnaListaDrewna(const Wyniki& w) { return BajtNaglowka(w.NaglowekZadania, OgPelnaListaDrewna) != 0; }
bool ZwiekszenieWytrzymalosci(const Wyniki& w) { return BajtNaglowka(w.NaglowekZadania, OgZwiekszenieWytrzymalosci) == 1; }

TWytrzymalosciObliczeniowe WytrzymalosciObliczeniowe(Wyniki& w, std::int32_t pret) {
  TStanDrewna& d = w.Drewno;
  const TDaneDrewna& dane = DanePreta(w, pret);
  TWytrzymalosciObliczeniowe f;
  if (d.DrewnoInne) {
    f.ftk = d.WytrzymalosciDrewna.ftk;
    f.fck = d.WytrzymalosciDrewna.fck;
    f.fmk = d.WytrzymalosciDrewna.fmk;
    f.fvk = d.WytrzymalosciDrewna.fvk;
  } else if (const TKlasaDrewna* k = KlasaDrewnaProjektu(d, dane.KlasaCzesci1)) {
    f.ftk = k->ft0k;
    f.fck = k->fc0k;
    f.fmk = k->fmk;
    f.fvk = k->fvk;
  }
  const double km = d.Kmod, g = d.GammaMDrewna;
  f.ftd = f.ftk * km / g;
  f.fcd = f.fck * km / g;
  f.fmd = f.fmk * km / g;
  f.fvd = f.fvk * km / g;
  f.ftd2 = f.ftd3 = f.ftd;
  f.fmd2 = f.fmd3 = f.fmd;
  f.fvd2 = f.fvd3 = f.fvd;
  // The other parts of a built-up section: the Polish code takes γM 1,3 for
  // every timber, EN 1995-1-1 table 2.3 that of the part's material (1,3
  // solid, 1,25 glued laminated timber).
  auto gammaCzesci = [&d](int klasa) { return d.DrewnoEN && !KlasaLita(klasa) ? 1.25 : 1.3; };
  if (const TKlasaDrewna* k = dane.KlasaCzesci2 ? KlasaDrewnaProjektu(d, dane.KlasaCzesci2) : nullptr) {
    const double g2 = gammaCzesci(dane.KlasaCzesci2);
    f.ftd2 = k->ft0k * km / g2;
    f.fmd2 = k->fmk * km / g2;
    f.fvd2 = k->fvk * km / g2;
  }
  if (const TKlasaDrewna* k = dane.KlasaCzesci3 ? KlasaDrewnaProjektu(d, dane.KlasaCzesci3) : nullptr) {
    const double g3 = gammaCzesci(dane.KlasaCzesci3);
    f.ftd3 = k->ft0k * km / g3;
    f.fmd3 = k->fmk * km / g3;
    f.fvd3 = k->fvk * km / g3;
  }
  if (d.Przekroj.Ksztalt == 2) {
    d.FmdZ1 = f.fmd;
    d.FmdZ2 = f.fmd2;
  } else {
    d.FmdZ1 = std::min(f.fmd, f.fmd3);
    d.FmdZ2 = std::min(d.FmdZ1, f.fmd2);
  }
  return f;
}

double WspolczynnikKh(const Wyniki& w, std::int32_t pret, double d) {
  if (d == 0) return 1;
  if (KlasaLita(DanePreta(w, pret).KlasaCzesci1)) return d < 0.15 ? std::min(std::pow(0.15 / d, 0.2), 1.3) : 1.0;
  // Glued laminated timber: EN 1995-1-1 (3.2) takes the tenth root and 1.1.
  if (w.Drewno.DrewnoEN) return d < 0.6 ? std::min(std::pow(0.6 / d, 0.1), 1.1) : 1.0;
  return d < 0.6 ? std::min(std::pow(0.6 / d, 0.2), 1.15) : 1.0;
}

namespace {

// The crack factor of shear, EN 1995-1-1 6.1.7(2): the width that resists
// shear is kcr b (0.67 for solid and glued laminated timber, which every
// class of the program is, in a rectangle, a log or the parts of a built-up
// section); the Polish code takes the whole width.
double WspolczynnikKcr(const Wyniki& w) { return w.Drewno.DrewnoEN ? 0.67 : 1.0; }

// The shape factor of torsion, EN 1995-1-1 (6.15): 1.2 for a round section,
// 1 + 0.15 h/b up to 2.0 for a rectangle (h the longer side); 1 for built-up
// sections and under the Polish code.
double WspolczynnikKshape(const Wyniki& w, int ksztalt, double h, double b) {
  if (!w.Drewno.DrewnoEN) return 1.0;
  if (ksztalt == 1) return 1.2;
  if (ksztalt >= 2 && ksztalt <= 6) return 1.0;
  const double hi = std::max(h, b), lo = std::min(h, b);
  return lo > 0 ? std::min(1 + 0.15 * hi / lo, 2.0) : 1.0;
}

}  // namespace

void NaprezeniaCzesci(Wyniki& w, int czesc, double& s, double& sm) {
  const TStanDrewna& d = w.Drewno;
  const TPrzekrojDrewna& p = d.Przekroj;
  const double Mz = d.Sily.Mz, My = d.Sily.My;
  const double Iz = p.MomentBezwladnosciEf, Iy = p.MomentBezwladnosciWzdluz;
  // A part bent about y only where the section has a weak-axis moment.
  auto zgY = [&](double bok) { return Iy != 0 ? 0.5 * bok * std::fabs(My) / Iy * 0.001 : 0.0; };
  auto osY = [&](double a) { return Iy != 0 ? a * My / Iy * 0.001 : 0.0; };
  switch (czesc) {
    case 1:
      s = -p.Gamma1 * p.A1 * Mz / Iz * 0.001;
      if (p.Ksztalt == 4) s += Znak(s) * p.Gamma1 * osY(p.A1Boczne);
      sm = 0.5 * p.H1 * std::fabs(Mz) / Iz * 0.001 + zgY(p.B1);
      break;
    case 2:
      s = p.A2Przesuniecie * Mz / Iz * 0.001;
      if (p.Ksztalt == 5 || p.Ksztalt == 6) s += Znak(s) * (p.Gamma1 + p.Gamma3) / 2 * osY(p.A1Boczne);
      sm = 0.5 * p.H2 * std::fabs(Mz) / Iz * 0.001 + zgY(p.B2);
      break;
    default:
      s = p.Gamma3 * p.A3 * Mz / Iz * 0.001;
      if (p.Ksztalt == 4) s += Znak(s) * p.Gamma3 * osY(p.A3Boczne);
      sm = 0.5 * p.H3 * std::fabs(Mz) / Iz * 0.001 + zgY(p.B3);
      break;
  }
}

double WytezenieCzesci(double fmd, double fcd, double ftd, double sm, double s, double Sc, double St) {
  double r = 0;
  if (St >= 0 && s > 0) r = std::max(r, (St + s) / ftd);
  if (Sc >= 0 && s < 0) r = std::max(r, (Sc - s) / fcd);
  return std::max(r, sm / fmd);
}

void DodajWierszWytezenia(Wyniki& w, const std::string& tekst, double r) { DodajWierszListy(w.BuforListy, WierszWytezenia(w, tekst, r)); }

namespace {

// The forces of one set, the stresses they give and the running results of the section checks.
struct TSprawdzenieDr {
  Wyniki& w_;
  const TSilyBiezaceDrewna& S;
  const TPrzekrojDrewna& p;
  const TWytrzymalosciObliczeniowe& f;
  const TWyboczenieDrewna& W;
  double St, Sc, Wt;
  bool zginanie;
  const Wiersze& o;
  Wynik& R;
  double t = 0;   // the shear ratio
  double rt = 0;  // the torsion ratio of shear with torsion

  // The checks of each kind of section, then shear with torsion and the fasteners of a jointed section.
  void Okragly();
  void Zlozony();
  void Prostokatny(bool maks, std::int32_t pret);
  void ScinanieZeSkrecaniemILaczniki(Wyniki& w);
};

// The current forces of the timber design taken from the largest or smallest set.
void UstawSilyBiezaceDr(TSilyBiezaceDrewna& S, const TZestawSil& z, const TPrzekrojDrewna& p) {
  S.Nc = z.Nc;
  S.Nt = z.Nt;
  S.Mz = z.M1;
  S.My = z.M2;
  S.Mt = z.Ms;
  S.Vz = std::max(z.V1, z.V1Elementu);
  S.Vy = std::max(z.V2, z.V2Elementu);
  for (int i = 0; i < 4; ++i) S.Klasy[i] = z.KlasyTrwania[i] >= 10 ? 0 : z.KlasyTrwania[i];
  if (p.Ksztalt >= 7) S.My = 0;
}

// A round section: bending by the resultant moment, shear by the resultant force.
void TSprawdzenieDr::Okragly() {
  const double Ao = p.PolePasow, Wz = p.WskaznikEf;
  const double r1 = St / f.ftd, r2 = Sc / (W.Kc * f.fcd);
  R(r1);
  R(r2);
  o.Osiowe(r1, r2, St, Sc, f, W, nullptr, true);
  if (zginanie) {
    const double Sm = std::sqrt(S.Mz * S.Mz + S.My * S.My) / Wz * 0.001;
    const double rm = Sm / f.fmd;
    R(rm);
    o.Wytezenie(o.M1() && S.Nt == 0 && S.Nc == 0, "  Zginanie: Sm/fmd= ", rm, "6.11");
    if (S.Nt > 0) {
      R(r1 + rm);
      o.Wytezenie(o.M1(), "  Rozciąganie+Zginanie: St/ftd+Sm/fmd= ", r1 + rm, "6.17");
    }
    if (S.Nc > 0) {
      const double c = W.Kc != 1 ? Sc / (W.Kc * f.fcd) : (Sc / f.fcd) * (Sc / f.fcd);
      R(c + rm);
      if (W.KcZ != 1)
        o.Wyboczenie(o.M12(), "  Wyboczenie+Zginanie: Sc/(kcz*fcd)+Sm/fmd= ", c + rm, W.Lambda, "6.23");
      else
        o.Wytezenie(o.M12(), "  Ściskanie+Zginanie: (Sc/fcd)^2+Sm/fmd= ", c + rm, "6.19");
    }
    o.Szczegol(true, [&] { return "     Sm= " + G4(w_, Sm) + " MPa"; });
    o.Wytrzymalosc(true, "fmk", f.fmk, "fmd", f.fmd);
  }
  const double kcr = WspolczynnikKcr(w_);
  const double tv = std::sqrt(S.Vz * S.Vz + S.Vy * S.Vy) / (kcr * Ao) * 0.001;
  if (S.Vz > 0 || S.Vy > 0) {
    t = tv / f.fvd;
    R(t);
    o.Wytezenie(o.M1(), "  Ścinanie: tv/fvd= ", t, "6.13");
    o.Szczegol(true, [&] { return "     tv= " + G4(w_, tv) + " MPa"; });
    o.Wytrzymalosc(true, "fvk", f.fvk, "fvd", f.fvd);
    o.Szczegol(kcr != 1, [&] { return "     kcr= " + G4(w_, kcr); });
  }
  rt = o.Skrecanie(R, S.Mt, Wt, f.fvk, f.fvd, S.Vz > 0 || S.Vy > 0, WspolczynnikKshape(w_, 1, 0, 0));
}

// A built-up glued or jointed section: the part that first reaches the largest utilisation governs.
void TSprawdzenieDr::Zlozony() {
  const bool trzy = p.Ksztalt >= 3;
  const double ftdMin = trzy ? std::min({f.ftd, f.ftd2, f.ftd3}) : std::min(f.ftd, f.ftd2);
  const double fcdMin = f.fcd;
  const double r1 = St / ftdMin, r2 = Sc / (W.Kc * fcdMin);
  R(r1);
  R(r2);
  o.Osiowe(r1, r2, St, Sc, f, W, nullptr, false);
  // The part that first reaches the largest utilisation governs.
  double J = 0, sG = 0, smG = 0, fmdG = f.fmd;
  const double fmdCz[4] = {0, f.fmd, f.fmd2, f.fmd3}, ftdCz[4] = {0, f.ftd, f.ftd2, f.ftd3};
  for (int k = 1; k <= (trzy ? 3 : 2); ++k) {
    double s = 0, sm = 0;
    NaprezeniaCzesci(w_, k, s, sm);
    const double rk = WytezenieCzesci(fmdCz[k], f.fcd, ftdCz[k], sm, s, Sc, St);
    if (k == 1 || rk > J) {
      J = rk;
      sG = s;
      smG = sm;
      fmdG = fmdCz[k];
    }
  }
  R(J);
  o.Wytezenie(o.M1() && S.Nt == 0 && S.Nc == 0 && J > 0, "  Zginanie: ", J);
  if (S.Nt > 0 && J > 0) {
    R(St / ftdMin + smG / fmdG);
    o.Wytezenie(o.M1(), "  St/ftd+Sm/fmd= ", St / ftdMin + smG / fmdG);
  }
  if (S.Nc > 0 && J > 0) {
    const double c = W.Kc != 1 ? Sc / (W.Kc * fcdMin) : (Sc / fcdMin) * (Sc / fcdMin);
    R(c + smG / fmdG);
    o.Wytezenie(o.M12(), W.Kc != 1 ? "  Sc/(kc*fcd)+Sm/fmd= " : "  (Sc/fcd)^2+Sm/fmd= ", c + smG / fmdG);
  }
  if (sG != 0 || smG > 0) {
    o.Szczegol(true, [&] { return "     Sm= " + G4(w_, smG) + " MPa"; });
    o.Szczegol(true, [&] { return "      S= " + G4(w_, sG) + " MPa"; });
    o.Wytrzymalosc(true, "fmk", f.fmk, "fmd", fmdG);
    o.Wytrzymalosc(S.Nc == 0 && sG < 0, "fck", f.fck, "fcd", fcdMin);
    o.Wytrzymalosc(S.Nt == 0 && sG > 0, "ftk", f.ftk, "ftd", ftdMin);
  }
  const double e = (p.H2 / 2 + p.A2Przesuniecie) / 2;
  const double kcr = WspolczynnikKcr(w_);
  const double ty =
      (p.B2 * e * e / 2 + p.Gamma3 * p.B3 * p.H3 * p.A3) * S.Vy / (kcr * p.B2 * p.MomentBezwladnosciEf) * 0.001;
  const double tz = S.Vz / (kcr * p.PolePasow) * 0.001;
  const double rty = ty / f.fvd2, rtz = tz / f.fvd2;
  if (S.Vy > 0) R(rty);
  if (S.Vz > 0) R(rtz);
  t = std::max(S.Vy > 0 ? rty : 0.0, S.Vz > 0 ? rtz : 0.0);
  o.Wytezenie(o.M1() && S.Vy > 0, "  Ścinanie: ty/fvd= ", rty, "6.13");
  o.Wytezenie(o.M1() && S.Vz > 0, "  Ścinanie: tz/fvd= ", rtz, "6.13");
  if (S.Vz > 0 || S.Vy > 0) o.SzczegolyScinania(ty, tz, f.fvk, "fv", f.fvd2);
  o.Szczegol((S.Vz > 0 || S.Vy > 0) && kcr != 1, [&] { return "     kcr= " + G4(w_, kcr); });
  rt = o.Skrecanie(R, S.Mt, Wt, f.fvk, f.fvd2, S.Vz > 0 || S.Vy > 0, 1.0);
}

// A rectangular section and spaced columns: bending about both axes with the 0.7 factor, kh of small depths.
void TSprawdzenieDr::Prostokatny(bool maks, std::int32_t pret) {
  const double b = p.B2, h = p.H2;
  const double Wz = p.WskaznikEf, Wy = p.WskaznikWzdluz;
  const bool zw = ZwiekszenieWytrzymalosci(w_);
  // Tension: the Polish code takes kh of the smaller side, EN 1995-1-1 3.2(3)
  // and 3.3(3) of the largest dimension of the section.
  const double dt = w_.Drewno.DrewnoEN ? std::max(h, b) : std::min(h, b);
  const double kht = (zw && (w_.Drewno.DrewnoEN || h < 0.15 || b < 0.15)) ? WspolczynnikKh(w_, pret, dt) : 1.0;
  const double r1 = St / (kht * f.ftd), r2 = Sc / (W.Kc * f.fcd);
  R(r1);
  R(r2);
  o.Osiowe(r1, r2, St, Sc, f, W, maks ? "Dla obciążeń MAX" : "Dla obciążeń MIN", true, kht);
  const double Smz = S.Mz != 0 ? std::fabs(S.Mz) / Wz * 0.001 : 0.0;
  const double Smy = S.My != 0 ? std::fabs(S.My) / Wy * 0.001 : 0.0;
  const double khz = (zw && S.Mz != 0) ? WspolczynnikKh(w_, pret, h) : 1.0;
  const double khy = (zw && S.My != 0) ? WspolczynnikKh(w_, pret, b) : 1.0;
  const double mz = Smz / (khz * f.fmd), my = Smy / (khy * f.fmd);
  const double cz = W.KcZ != 1 ? Sc / (W.KcZ * f.fcd) : (Sc / f.fcd) * (Sc / f.fcd);
  const double cy = W.KcY != 1 ? Sc / (W.KcY * f.fcd) : (Sc / f.fcd) * (Sc / f.fcd);
  if (S.Mz != 0 && S.My != 0) {
    const double a = mz + 0.7 * my, c = 0.7 * mz + my;
    R(a);
    R(c);
    o.Wytezenie(o.M1(), "  Zginanie: Sz/fmd+0,7*Sy/fmd= ", a, "6.11");
    o.Wytezenie(o.M1(), "  Zginanie: 0,7*Sz/fmd+Sy/fmd= ", c, "6.12");
    if (S.Nt > 0) {
      R(r1 + a);
      R(r1 + c);
      o.Tekst(o.M1(), "  Rozciąganie+Zginanie:");
      o.Wytezenie(o.M1(), "  St/ftd+Sz/fmd+0,7*Sy/fmd= ", r1 + a, "6.17");
      o.Wytezenie(o.M1(), "  St/ftd+0,7*Sz/fmd+Sy/fmd= ", r1 + c, "6.18");
    }
    if (S.Nc > 0) {
      R(cz + a);
      R(cy + c);
      if (W.KcZ != 1) {
        o.Tekst(o.M12(), "  Wyboczenie+Zginanie:");
        o.Wyboczenie(o.M12(), "  Sc/(kcz*fcd)+Sz/fmd+0,7*Sy/fmd= ", cz + a, W.LambdaZ, "6.23");
      } else {
        o.Tekst(o.M12(), "  Ściskanie+Zginanie:");
        o.Wytezenie(o.M12(), "  (Sc/fcd)^2+Sz/fmd+0,7*Sy/fmd= ", cz + a, "6.19");
      }
      if (W.KcY != 1)
        o.Wyboczenie(o.M12(), "  Sc/(kcy*fcd)+0,7*Sz/fmd+Sy/fmd= ", cy + c, W.LambdaY, "6.24");
      else
        o.Wytezenie(o.M12(), "  (Sc/fcd)^2+0,7*Sz/fmd+Sy/fmd= ", cy + c, "6.20");
    }
  } else if (S.Mz != 0 || S.My != 0) {
    // Bending about one axis: the ratio of that axis, with tension or with
    // compression (and the buckling factor of the same axis).
    const bool y = S.My != 0;
    const double m = y ? my : mz, c = y ? cy : cz, kc = y ? W.KcY : W.KcZ, lambda = y ? W.LambdaY : W.LambdaZ;
    R(m);
    o.Wytezenie(o.M1() && S.Nt == 0 && S.Nc == 0, y ? "  Zginanie:  Sy/fmd= " : "  Zginanie:  Sz/fmd= ", m,
                y ? "6.12" : "6.11");
    if (S.Nt > 0) {
      R(r1 + m);
      o.Wytezenie(o.M1(), y ? "  Rozciaganie+Zginanie: St/ftd+Sy/fmd= " : "  Rozciąganie+Zginanie: St/ftd+Sz/fmd= ",
                  r1 + m, y ? "6.18" : "6.17");
    }
    if (S.Nc > 0) {
      R(c + m);
      if (kc != 1)
        o.Wyboczenie(o.M12(),
                     y ? "  Wyboczenie+Zginanie: Sc/(kcy*fcd)+Sz/fmd= " : "  Wyboczenie+Zginanie: Sc/(kcz*fcd)+Sz/fmd= ",
                     c + m, lambda, y ? "6.24" : "6.23");
      else
        o.Wytezenie(o.M12(), "  Ściskanie+Zginanie: (Sc/fcd)^2+Sz/fmd= ", c + m, y ? "6.20" : "6.19");
    }
  }
  o.Szczegol(Smy > 0, [&] { return "     Smy= " + G4(w_, Smy) + " MPa"; });
  o.Szczegol(Smz > 0, [&] { return "     Smz= " + G4(w_, Smz) + " MPa"; });
  o.Wytrzymalosc(Smy > 0 || Smz > 0, "fmk", f.fmk, "fmd", f.fmd);
  o.Szczegol(khy > 1 || khz > 1, [&] { return "     khy/khz= " + G4(w_, khy) + "/" + G4(w_, khz); });
  // Under EN the shear stress is that of the width kcr b (6.13a).
  const double kcr = WspolczynnikKcr(w_);
  const double tz = 1.5 * S.Vz / (kcr * p.Pole) * 0.001, ty = 1.5 * S.Vy / (kcr * p.Pole) * 0.001;
  const double rtz = tz / f.fvd, rty = ty / f.fvd;
  R(rtz);
  R(rty);
  t = std::max(rtz, rty);
  o.Wytezenie(o.M1() && S.Vz > 0, "  Ścinanie: tz/fvd= ", rtz, "6.13");
  o.Wytezenie(o.M1() && S.Vy > 0, "  Ścinanie: ty/fvd= ", rty, "6.13");
  if (S.Vz > 0 || S.Vy > 0) o.SzczegolyScinania(ty, tz, f.fvk, "fvd", f.fvd);
  o.Szczegol((S.Vz > 0 || S.Vy > 0) && kcr != 1, [&] { return "     kcr= " + G4(w_, kcr); });
  rt = o.Skrecanie(R, S.Mt, Wt, f.fvk, f.fvd, S.Vz > 0 || S.Vy > 0, WspolczynnikKshape(w_, p.Ksztalt, h, b));
}

// Shear with torsion and the force on one fastener of each flange of a mechanically jointed section.
void TSprawdzenieDr::ScinanieZeSkrecaniemILaczniki(Wyniki& w) {
  // Shear with torsion: the Polish code's sum. EN 1995-1-1 checks shear
  // (6.1.7) and torsion (6.1.8) each on its own and has no combined check.
  if (t > 0 && rt > 0 && !w.Drewno.DrewnoEN) {
    R(rt + t * t);
    o.Wytezenie(o.M1(), "  Ścinanie+Skręcanie: tt/fvd+(t/fvd)^2= ", rt + t * t);
  }
  // The force on one fastener of each flange of a mechanically jointed section.
  if (o.M1() && p.Ksztalt >= 2 && p.Ksztalt <= 6 && p.LacznikiMechaniczne) {
    const TKlasaDrewna* k1 = KlasaDrewnaProjektu(w.Drewno, p.Klasa1);
    const TKlasaDrewna* k2 = KlasaDrewnaProjektu(w.Drewno, p.Klasa2);
    const TKlasaDrewna* k3 = KlasaDrewnaProjektu(w.Drewno, p.Klasa3);
    if (k1 && k2 && k3) {
      const double pol = p.Ksztalt >= 4 ? 0.5 : 1.0;
      const double mian = k2->E0mean * p.MomentBezwladnosciEf;
      const double Fg = pol * p.Gamma1 * k1->E0mean * p.B1 * p.H1 * p.A1 * p.S1 * S.Vy / mian * 1000;
      if (Fg > 0) DodajWierszListy(w.BuforListy, "  Siła na jeden łącznik pasa górnego Fg= " + G4(w, Fg) + " N");
      if (p.Ksztalt >= 3) {
        const double Fd = pol * p.Gamma3 * k3->E0mean * p.B3 * p.H3 * p.A3 * p.S3 * S.Vy / mian * 1000;
        if (Fd > 0) DodajWierszListy(w.BuforListy, "  Siła na jeden łącznik pasa dolnego Fd= " + G4(w, Fd) + " N");
      }
    }
  }
}

}  // namespace

double RaportPrzekrojuDr(Wyniki& w, bool maks, std::int32_t pret, int tryb) {
  TStanDrewna& d = w.Drewno;
  const TZestawSil& z = maks ? w.Wymiarowanie.SilyElementu.Max : w.Wymiarowanie.SilyElementu.Min;
  TSilyBiezaceDrewna& S = d.Sily;
  const TPrzekrojDrewna& p = d.Przekroj;
  UstawSilyBiezaceDr(S, z, p);
  const TWytrzymalosciObliczeniowe f = d.Wytrzymalosci = WytrzymalosciObliczeniowe(w, pret);
  const double netto = (1 - DanePreta(w, pret).Oslabienie / 100.0) * p.Pole;
  const Wiersze o(w, tryb);
  Wynik R;
  TSprawdzenieDr k{w,
                   S,
                   p,
                   f,
                   d.Wyboczenie,
                   S.Nt / netto * 0.001,
                   S.Nc / netto * 0.001,
                   p.WskaznikSkrecania,
                   S.Mz != 0 || S.My != 0,
                   o,
                   R};
  if (p.Ksztalt == 1)
    k.Okragly();
  else if (p.Ksztalt >= 2 && p.Ksztalt <= 6)
    k.Zlozony();
  else
    k.Prostokatny(maks, pret);
  k.ScinanieZeSkrecaniemILaczniki(w);
  return R.r;
}

}  // namespace qd6::wyniki
