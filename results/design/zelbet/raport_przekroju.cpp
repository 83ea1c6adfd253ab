#include "results/design/zelbet/raport_przekroju.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/liczby_delphi.h"
#include "results/design/zelbet/nosnosc_przekroju.h"
#include "results/design/zelbet/sprawdzenie_raportu.h"

namespace qd6::zelbet {

namespace {


double A(double n, double fi) { return n * std::numbers::pi * fi * fi / 4.0; }

class TBudowa {
 public:
  TBudowa(TDaneRaportu& d, bool papier, char sep, const TFunkcjeStrakon& f) : d(d), papier(papier), sep(sep), f(f) {}

  std::string Fx(double v, int miejsca) const { return FloatToStrF(v, ffFixed, 8, miejsca, sep); }
  std::string Gx(double v) const { return FloatToStr(v, sep); }
  static std::string Ix(int n) { return std::to_string(n); }

  double Uklad(double bw, double bf, double hf, double fi, double c, double As) const {
    std::int32_t n = 0, r1 = 0, r2 = 0, r3 = 0;
    double y = 0;
    f.RozmiescPrety(bw, bf, hf, fi, c, As, d.RozmieszczeniePretow, &n, &r1, &r2, &r3, &y);
    return y;
  }

  void Dodaj(std::string t, TRodzajWiersza r, int odstep = 0) {
    TWierszRaportu w;
    w.Tekst = std::move(t);
    w.Rodzaj = r;
    w.Pogrubiony = !papier && r == TRodzajWiersza::Wynik;
    w.OdstepPrzed = odstep;
    wiersze.push_back(std::move(w));
  }
  void Naglowek(const std::string& t) { Dodaj(t, TRodzajWiersza::Naglowek); }
  void Wynik(const std::string& t) { Dodaj(t, TRodzajWiersza::Wynik); }

  // A bar line: label, area in cm², count, diameter and centroid depth.
  void LiniaPretow(const std::string& etykieta, int zapisana, int pokazana, double fi, double bw, double bf,
                   double hf, double c, const char* nazwaA) {
    const double a = Uklad(bw, bf, hf, fi, c, A(papier ? pokazana : zapisana, fi) - 1e-10);
    std::string t = etykieta + Fx(1e4 * A(pokazana, fi), 3) + "cm2 (" + Ix(pokazana) + "#" +
                    (papier ? Gx(1000 * fi) : Fx(1000 * fi, 0)) + "); " + nazwaA + "=";
    t += papier ? Fx(1000 * a, 0) + "mm" : Fx(a, 3) + "m";
    Dodaj(t, TRodzajWiersza::Zbrojenie);
  }

  double Asw(double s) const {
    const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
    return 1e4 * p.Nw * 1.0 / s * std::numbers::pi * p.FiW * p.FiW / 4.0;
  }
  std::string LiniaStrzemion(double s, const char* etykietaAsw) const {
    const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
    return Fx(p.Nw, 0) + "#" + Fx(1000 * p.FiW, 0) + " co " + Fx(1000 * s, 0) + "mm;  " + etykietaAsw + "=" +
           Fx(Asw(s), 3) + "cm2/m";
  }

  // Resistance of a column in one direction: the first force from Nz upwards,
  // in steps of 1 kN, whose resisting moment about the centre no longer
  // exceeds the moment.
  double NosnoscKierunku(int n, double b, double h, double M, double Nz) const {
    const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
    if (!(Nz > 0)) return Nz;  // no compression: no resistance search
    const double As = A(n, p.FiD);
    const double a1 = Uklad(p.Bw, p.Bw, 0, p.FiD, p.Cd, As);
    const double ksi = f.Ksi(d.StalPodluzna.Fyd / 1000.0);
    const double N0 = d.Beton.AlfaC * d.Beton.Fcd * b * h + 2.0 * d.StalPodluzna.Fyd * As;
    double N = Nz - 1;
    for (;;) {
      N += 1;
      const double x = f.XeffPrzySciskaniu(b, h, a1, a1, As, As, ksi, d.StalPodluzna.Fyd, d.Beton.Fcd, d.Beton.AlfaC, N);
      const double e =
          f.MaksymalnyMimosrodPrzySciskaniu(b, h, a1, a1, As, As, x, d.StalPodluzna.Fyd, d.Beton.Fcd, d.Beton.AlfaC, N);
      const double e0 = 2.0 * a1 > x ? e - a1 + h / 2.0 : e + a1 - h / 2.0;
      if (N * e0 <= std::fabs(M) || N > std::max(N0, Nz) + 1.0) break;
    }
    return N;
  }

  std::vector<TWierszRaportu> Zbuduj(int z);

 private:
  // The blocks of the report, in the order printed.
  void PolaZbrojenia(int k2);
  void NosnoscNaZginanieLubSciskanie(const TKombinacja& kz, int k2);
  void Scinanie(int nd, int ng, double& Vsd, double& VRd1, double& a);
  void Skrecanie(int nd, int ng);
  void RysaUkosna(double Vsd, double a);
  void RysaProstopadla(const TKombinacja& kz, int nd, int ng);

  TDaneRaportu& d;
  bool papier;
  char sep;
  const TFunkcjeStrakon& f;
  std::vector<TWierszRaportu> wiersze;
};

std::vector<TWierszRaportu> TBudowa::Zbuduj(int z) {
  const bool slup = d.RodzajPreta == 0;
  const int przypadek = d.PrzypadekSciskania;
  const int k2 = slup && przypadek == 0 ? 1 : 0;
  const TKombinacja kz = d.KombinacjePunktu[static_cast<std::size_t>(std::clamp(z, 1, LiczbaKombinacji) - 1)];
  PolaZbrojenia(k2);
  // Counts handed to the shear, torsion and crack checks: the paper report of a column leaves out the corner bars
  // counted in both directions (and the top bars of one bent about y only).
  int nd = d.LiczbaDolnych, ng = d.LiczbaGornych;
  if (papier && slup && przypadek == 0) {
    nd -= 1;
    ng -= 1;
  } else if (papier && slup && przypadek == 1) {
    ng = 0;
  }
  if (papier) Naglowek("Sprawdzenie stanów granicznych");
  NosnoscNaZginanieLubSciskanie(kz, k2);
  double Vsd = 0, VRd1 = 0, a = 0;
  Scinanie(nd, ng, Vsd, VRd1, a);
  if (d.SprawdzSkrecanie) Skrecanie(nd, ng);
  if (d.SprawdzRysy && Vsd >= VRd1) RysaUkosna(Vsd, a);
  if (d.SprawdzRysy) RysaProstopadla(kz, nd, ng);
  if (d.SprawdzUgiecie) {
    Naglowek("Stan graniczny użytkowalności - UGIĘCIE (dla x=" + Fx(d.XMaxUgieciaWzgl, 3) + "m)");
    Wynik("a=" + Fx(d.UgiecieObliczone, 3) + "m < alim=" + Fx(d.UgiecieGraniczne, 3) + "m");
  }
  return std::move(wiersze);
}

// The areas of the bars in each face (a column in both directions) and of the stirrups, torsion bars with them.
void TBudowa::PolaZbrojenia(int k2) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  const bool slup = d.RodzajPreta == 0;
  const int przypadek = d.PrzypadekSciskania;
  if (papier) Naglowek("Pola powierzchni zbrojenia");
  const bool tylkoMy = slup && przypadek == 1;
  if (d.LiczbaDolnych > 0 && !tylkoMy)
    LiniaPretow(slup ? (papier ? "As1,z=" : "As1z=") : "As1=", d.LiczbaDolnych, d.LiczbaDolnych - k2, p.FiD, p.Bw,
                p.BeffD, p.Hd, p.Cd, "a1");
  if (d.LiczbaGornych > 0 && !tylkoMy)
    LiniaPretow(slup ? (papier ? "As2,z=" : "As2z=") : "As2=", d.LiczbaGornych, d.LiczbaGornych - k2, p.FiG, p.Bw,
                p.BeffG, p.Hg, p.Cg, "a2");
  if (slup && przypadek != 2 && d.LiczbaDolnychY > 0)
    LiniaPretow(papier ? "As1,y=" : "As1y=", d.LiczbaDolnychY, d.LiczbaDolnychY - k2, p.FiD, p.H, p.H, p.Bw, p.Cd,
                "a1");
  if (slup && przypadek != 2 && d.LiczbaGornychY > 0)
    LiniaPretow(papier ? "As2,y=" : "As2Y=", d.LiczbaGornychY, d.LiczbaGornychY - k2, p.FiG, p.H, p.H, p.Bw, p.Cg,
                "a2");
  const double st = d.RozstawStrzemionSkrecania;
  if (!papier) {
    if (d.SprawdzSkrecanie)
      Dodaj("AsX=" + Fx(1e4 * A(d.LiczbaPretowSkrecania, p.FiD), 3) + "cm2 (" + Ix(d.LiczbaPretowSkrecania) + "#" +
                Fx(1000 * p.FiD, 0) + ")",
            TRodzajWiersza::Zbrojenie);
    Dodaj(LiniaStrzemion(d.RozstawStrzemion, "Asw"), TRodzajWiersza::Zbrojenie);
    if (d.SprawdzSkrecanie)
      Dodaj(st > 0.998 ? "AswX=" + Fx(Asw(st), 3) + "cm2/m" : LiniaStrzemion(st, "AswX"), TRodzajWiersza::Zbrojenie);
  } else {
    Dodaj("Strzemiona " + LiniaStrzemion(d.RozstawStrzemion, "Asw"), TRodzajWiersza::Zbrojenie);
    if (d.SprawdzSkrecanie) {
      Dodaj("Ponadto dodatkowe zbrojenie na skręcanie:", TRodzajWiersza::Zbrojenie, 4);
      double Ax = A(d.LiczbaPretowSkrecania, p.FiD);
      if (!(Ax > 0)) Ax = 0;
      std::string t = "Asx=" + Fx(1e4 * Ax, 3) + "cm2 (" + Ix(d.LiczbaPretowSkrecania) + "#" + Gx(1000 * p.FiD) + ")";
      if (Ax > 0) t += "; rozmieścić równomiernie";
      Dodaj(t, TRodzajWiersza::Zbrojenie);
      Dodaj(st > 0.998 ? "Asw=" + Fx(Asw(st), 3) + "cm2/m" : "Strzemiona " + LiniaStrzemion(st, "Asw"),
            TRodzajWiersza::Zbrojenie);
    }
  }
}

// Bending of a beam (both signs of the moment) or eccentric compression of a column in one or two directions.
void TBudowa::NosnoscNaZginanieLubSciskanie(const TKombinacja& kz, int k2) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  const int przypadek = d.PrzypadekSciskania;
  TSilyPunktu& s = d.SilyPrzekroju;
  if (d.RodzajPreta != 0) {
    Naglowek("Stan graniczny nośności - ZGINANIE");
    TSGN sgn(f);
    sgn.Inicjuj(p, d.Beton, d.StalPodluzna, A(d.LiczbaDolnych, p.FiD) - 1e-20, A(d.LiczbaGornych, p.FiG) - 1e-20);
    sgn.ProfilSzerokosci();
    if (s.MMaxObl >= 0) {
      sgn.NosnoscDodatnia(d.RozmieszczeniePretow, 0);
      Wynik("Mrd=" + Fx(sgn.MRdPlus, 2) + "kNm > Msd=" + Fx(s.MMaxObl, 2) + "kNm");
    }
    if (s.MMinObl < 0) {
      sgn.NosnoscUjemna(d.RozmieszczeniePretow, 0);
      Wynik("Mrd=" + Fx(sgn.MRdMinus, 2) + "kNm < Msd=" + Fx(s.MMinObl, 2) + "kNm");
    }
  } else {
    static const char* const ekran[] = {"DWUKIERUNKOWE", "JEDNOKIERUNKOWE My", "JEDNOKIERUNKOWE Mz"};
    static const char* const druk[] = {"2 kier.", "1 kier. My", "1 kier. Mz"};
    const int c = std::clamp(przypadek, 0, 2);
    Naglowek(std::string("Stan graniczny nośności - ŚCISKANIE ") + (papier ? druk[c] : ekran[c]));
    s.MMaxObl = s.MMinObl = d.PlaszczyznaMz ? kz.Mz : kz.My;
    s.NMaxObl = s.NMinObl = kz.N;
    const int nz = d.LiczbaDolnych - k2, ny = d.LiczbaDolnychY - k2;
    const bool liczMz = !papier || c == 0 || c == 2;
    const bool liczMy = !papier || c == 0 || c == 1;
    const double NMz = liczMz ? NosnoscKierunku(nz, p.Bw, p.H, kz.Mz, kz.N) : 0;
    const double NMy = liczMy ? NosnoscKierunku(ny, p.H, p.Bw, kz.My, kz.N) : 0;
    const std::string nsd = "kN > Nsd=" + Fx(s.NMaxObl, 2) + "kN (";
    if (c == 0) {
      const int n1 = papier ? nz : d.LiczbaDolnych, n2 = papier ? ny : d.LiczbaDolnychY;
      const double N0 = p.Bw * p.H * d.Beton.Fcd * d.Beton.AlfaC + 2 * d.StalPodluzna.Fyd * A(n1, p.FiD) +
                        2 * d.StalPodluzna.Fyd * A(n2, p.FiD);
      const double Nrd = 1.0 / (1.0 / NMz + 1.0 / NMy - 1.0 / N0);
      Wynik("Nrd=" + Fx(Nrd, 2) + nsd + "My/Mz=" + Fx(kz.My, 2) + "/" + Fx(kz.Mz, 2) + "kNm)" +
            (papier ? "" : std::string(12, ' ')));
    } else if (c == 1) {
      Wynik("Nrd=" + Fx(NMy, 2) + nsd + "My=" + Fx(kz.My, 2) + "kNm)" + (papier ? "" : std::string(14, ' ')));
    } else {
      Wynik("Nrd=" + Fx(NMz, 2) + nsd + "Mz=" + Fx(kz.Mz, 2) + "kNm)" + (papier ? "" : std::string(13, ' ')));
    }
  }
}

// Shear: VRd1 alone when it carries Vsd, else VRd2 and VRd3; gives Vsd, VRd1 and the bars' depth for the crack.
void TBudowa::Scinanie(int nd, int ng, double& Vsd, double& VRd1, double& a) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  TSilyPunktu& s = d.SilyPrzekroju;
  Naglowek("Stan graniczny nośności - ŚCINANIE");
  sprawdzenie::TScinanie sc(f);
  sc.Inicjuj(p, d.Beton, d.StalPodluzna, d.StalPoprzeczna, s, d.ProcentDoPodpory, nd, ng, d.RozstawStrzemion,
             d.RozmieszczeniePretow, d.KatKrzyzulcow);
  sc.Wykonaj();
  Vsd = std::max(std::fabs(s.TMinObl), std::fabs(s.TMaxObl));
  VRd1 = sc.VRd1;
  a = std::max(sc.y1, sc.y2);
  if (Vsd < sc.VRd1) {
    Wynik("Vsd=" + Fx(Vsd, 2) + "kN < Vrd1=" + Fx(sc.VRd1, 2) + "kN");
  } else {
    Wynik("Vsd=" + Fx(Vsd, 2) + "kN < Vrd2=" + Fx(sc.VRd2, 2) + "kN");
    Wynik("Vsd=" + Fx(Vsd, 2) + "kN < Vrd3=" + Fx(sc.VRd3, 2) + "kN");
  }
}

// Torsion: no added steel when the stirrup spacing of torsion reaches 1 m, else TRd1 and TRd2.
void TBudowa::Skrecanie(int nd, int ng) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  TSilyPunktu& s = d.SilyPrzekroju;
  const double st = d.RozstawStrzemionSkrecania;
  Naglowek("Stan graniczny nośności - SKRĘCANIE");
  sprawdzenie::TSkrecanie sk(f);
  sk.Inicjuj(p, d.Beton, d.StalPodluzna, d.StalPoprzeczna, s, nd, ng, d.ProcentDoPodpory, d.KatKrzyzulcow, st);
  sk.Wykonaj();
  if (st >= 0.998) {
    Wynik(papier ? "Zbrojenie na skręcanie nie jest wymagane" : "Brak dodatkowego zbrojenia na skręcanie");
  } else {
    Wynik("Tsd=" + Fx(sk.TSd, 2) + "kN < Trd1=" + Fx(sk.TRd1, 2) + "kN");
    Wynik("Tsd=" + Fx(sk.TSd, 2) + "kN < Trd2=" + Fx(sk.TRd2, 2) + "kN");
  }
}

// The diagonal crack width of a section whose shear passes VRd1.
void TBudowa::RysaUkosna(double Vsd, double a) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  TSilyPunktu& s = d.SilyPrzekroju;
  Naglowek("Stan graniczny użytkowalności - RYSA UKOŚNA");
  sprawdzenie::TRysaUkosna ru;
  ru.Inicjuj(p, d.Beton, d.StalPoprzeczna, s, d.ParametrySGU, d.RozstawStrzemion, p.H - a, Vsd);
  ru.ObliczRyse();
  Wynik("wk=" + Fx(ru.wk, 2) + "mm < wlim=" + Fx(d.ParametrySGU.WLim, 2) + "mm");
}

// Perpendicular cracks of both signs of the characteristic moment (a column's from combination z).
void TBudowa::RysaProstopadla(const TKombinacja& kz, int nd, int ng) {
  const TPrzekrojZelbetowy& p = d.PrzekrojZelbetowy;
  const bool slup = d.RodzajPreta == 0;
  const int przypadek = d.PrzypadekSciskania;
  TSilyPunktu& s = d.SilyPrzekroju;
  Naglowek("Stan graniczny użytkowalności - RYSA PROSTOPADŁA");
  int na = nd, nb = ng;
  if (slup) {
    // The characteristic moment of combination z; a combination without
    // design axial force has none.
    const double k = s.NMaxObl != 0 ? std::fabs(s.NMaxChar / s.NMaxObl) : 0.0;
    s.MMaxChar = k * kz.Mz;
    if (std::fabs(kz.My) > std::fabs(kz.Mz)) {
      s.MMaxChar = k * kz.My;
      na = d.LiczbaDolnychY - (papier && przypadek == 0 ? 1 : 0);
      nb = d.LiczbaGornychY - (papier && przypadek == 0 ? 1 : 0);
    }
    s.MMinChar = s.MMaxChar;
  }
  sprawdzenie::TRysaProstopadla rp(f);
  rp.Inicjuj(p, d.Beton, d.StalPodluzna, s, d.ParametrySGU, na, nb, d.RozmieszczeniePretow);
  rp.Wykonaj();
  const auto& w = rp.Wynik;
  if (s.MMaxChar > 0) {
    if (s.MMaxChar < w.McrPlus) {
      Wynik("Mk1=" + Fx(s.MMaxChar, 2) + "kNm < Mcr1=" + Fx(w.McrPlus, 2) + "kNm");
    } else {
      Wynik("Mk1=" + Fx(s.MMaxChar, 2) + "kNm > Mcr1=" + Fx(w.McrPlus, 2) + "kNm");
      Wynik("wk1=" + Fx(w.wkPlus, 2) + "mm < wlim=" + Fx(d.ParametrySGU.WLim, 2) + "mm");
    }
  }
  if (s.MMinChar < 0) {
    if (std::fabs(s.MMinChar) < w.McrMinus) {
      Wynik("Mk2=" + Fx(s.MMinChar, 2) + "kNm > Mcr2=" + Fx(-w.McrMinus, 2) + "kNm");
    } else {
      Wynik("Mk2=" + Fx(s.MMinChar, 2) + "kNm < Mcr2=" + Fx(-w.McrMinus, 2) + "kNm");
      Wynik("wk2=" + Fx(w.wkMinus, 2) + "mm < wlim=" + Fx(d.ParametrySGU.WLim, 2) + "mm");
    }
  }
}

}  // namespace

std::vector<TWierszRaportu> TrescRaportu(TDaneRaportu& d, int z, bool naPapierze, char separator,
                                         const TFunkcjeStrakon& f) {
  TBudowa b(d, naPapierze, separator, f);
  return b.Zbuduj(z);
}

}  // namespace qd6::zelbet
