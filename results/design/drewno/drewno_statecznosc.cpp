#include "results/design/drewno/drewno_statecznosc.h"

#include <algorithm>
#include <numbers>
#include <cmath>

#include "common/liczby.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/drewno/drewno_sprawdzenia.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"

namespace qd6::wyniki {

namespace {


// The eta of a spaced column: packs (between the shafts) glued, nailed or
// bolted, or gussets (outside) glued or nailed, for the load-duration class
// of the variant that governs compression.
double EtaPrzewiazek(const TPrzekrojDrewna& p, int klasa) {
  static const double t[2][5] = {{1, 4, 3.5, 3, 6}, {1, 3, 2.5, 2, 4.5}};
  int kol = p.UlozeniePrzewiazek ? std::min<int>(p.LacznikPrzewiazek, 2) : 3 + std::min<int>(p.LacznikPrzewiazek, 1);
  return t[klasa <= 1 ? 0 : 1][kol];
}

// The buckling factor of the Polish code (`lrel0` 0.5) or of EN 1995-1-1
// (6.27) to (6.29) (`lrel0` 0.3, the relative slenderness below which the
// European code lets the member be checked as a section).
double Kc(double lambda, double fc0k, double E005, double beta, double lrel0) {
  const double lrel = std::sqrt(fc0k / (std::numbers::pi * std::numbers::pi * E005 * 1000 / (lambda * lambda)));
  const double k = 0.5 * (1 + beta * (lrel - lrel0) + lrel * lrel);
  // Below a relative slenderness of about 0.5 the formula passes 1 (1.015
  // at λ = 26 in C24); buckling never raises the capacity of the section.
  return std::min(1.0, 1 / (k + std::sqrt(k * k - lrel * lrel)));
}

double LambdaRel(double lambda, double fc0k, double E005) {
  return std::sqrt(fc0k / (std::numbers::pi * std::numbers::pi * E005 * 1000 / (lambda * lambda)));
}

bool Prostokatny(int k) { return k == 0 || k >= 7; }

}  // namespace

void WyboczenieDr(Wyniki& w, std::int32_t pret) {
  TStanDrewna& d = w.Drewno;
  const TPrzekrojDrewna& p = d.Przekroj;
  const TDaneDrewna& dane = DanePreta(w, pret);
  const TDaneWyboczenia& b = w.Wymiarowanie.DaneWyboczenia;
  TWyboczenieDrewna& W = d.Wyboczenie;
  const int c = (p.Ksztalt >= 2 && p.Ksztalt <= 6) ? dane.KlasaCzesci2 : dane.KlasaCzesci1;
  const TKlasaDrewna* k = KlasaDrewna(c) ? KlasaDrewnaProjektu(d, c) : KlasaDrewnaProjektu(d, dane.KlasaCzesci1);
  const double beta = (dane.KlasaCzesci1 >= 1 && dane.KlasaCzesci1 <= 20) ? 0.2 : 0.1;
  const double m = p.Ksztalt <= 1 ? 1 - dane.Oslabienie / 100.0 : 1.0;
  W.Ley = b.Mi2 * b.L2;
  W.LambdaY = W.Ley / std::sqrt(p.MomentBezwladnosciWzdluz / (p.Pole * m));
  W.Lez = b.Mi1 * b.L1;
  W.LambdaZ = W.Lez / std::sqrt(p.MomentBezwladnosciEf / (p.Pole * m));
  if (!std::isfinite(W.LambdaY)) W.LambdaY = 0;
  if (!std::isfinite(W.LambdaZ)) W.LambdaZ = 0;
  W.Lambda1 = W.Eta = 0;
  if (p.Ksztalt >= 7) {
    const int n = p.Ksztalt - 5;
    W.Lambda1 = p.H1 > 0 ? p.RozstawPrzewiazek * std::sqrt(12.0) / p.H1 : 0;
    const double l1 = std::max(W.Lambda1, 30.0);
    W.Eta = EtaPrzewiazek(p, d.Sily.Klasy[1]);
    W.LambdaY = std::sqrt(W.LambdaY * W.LambdaY + W.Eta * n / 2.0 * l1 * l1);
  }
  W.LambdaRelY = W.LambdaRelZ = 0;
  W.KcY = W.KcZ = 1;
  if (d.DrewnoEN) {
    // EN 1995-1-1 6.3.2: buckling counts from a relative slenderness above 0.3.
    if (k && W.LambdaY > 0) W.LambdaRelY = LambdaRel(W.LambdaY, k->fc0k, k->E005);
    if (k && W.LambdaZ > 0) W.LambdaRelZ = LambdaRel(W.LambdaZ, k->fc0k, k->E005);
    if (W.LambdaRelY > 0.3) W.KcY = Kc(W.LambdaY, k->fc0k, k->E005, beta, 0.3);
    if (W.LambdaRelZ > 0.3) W.KcZ = Kc(W.LambdaZ, k->fc0k, k->E005, beta, 0.3);
  } else {
    if (k && W.LambdaY > 15) {
      W.LambdaRelY = LambdaRel(W.LambdaY, k->fc0k, k->E005);
      W.KcY = Kc(W.LambdaY, k->fc0k, k->E005, beta, 0.5);
    }
    if (k && W.LambdaZ >= 15) {
      W.LambdaRelZ = LambdaRel(W.LambdaZ, k->fc0k, k->E005);
      W.KcZ = Kc(W.LambdaZ, k->fc0k, k->E005, beta, 0.5);
    }
  }
  W.Kc = std::min(W.KcY, W.KcZ);
  W.Lambda = std::max(W.LambdaY, W.LambdaZ);
}

double WspolczynnikKcrit(double l) {
  if (l <= 0.75) return 1;
  if (l <= 1.4) return 1.56 - 0.75 * l;
  return 1 / (l * l);
}

double ZwichrzenieDr(Wyniki& w) {
  TStanDrewna& d = w.Drewno;
  TElementDrewniany& e = d.Element;
  const TPrzekrojDrewna& p = d.Przekroj;
  TZwichrzenieDrewna& Z = d.Zwichrzenie;
  const std::int32_t pret = e.Prety.empty() ? 0 : e.Prety[0];
  if (pret >= 1 && static_cast<std::size_t>(pret) <= d.DaneDrewna.size()) {
    TDaneDrewna& r = d.DaneDrewna[pret - 1];
    if (r.DlugoscZwichrzenia < 0) r.DlugoscZwichrzenia = 0;
  }
  const TDaneDrewna& dane = DanePreta(w, pret);
  double L = dane.DlugoscZwichrzenia * dane.WspolczynnikLdL;
  if (L == 0) L = e.Dlugosc;
  Z = TZwichrzenieDrewna{};
  if (Prostokatny(p.Ksztalt)) {
    const TKlasaDrewna* k = KlasaDrewnaProjektu(d, dane.KlasaCzesci1);
    const double b = p.B2, h = p.H2;
    auto Ld = [&](double bok) {
      return dane.MiejsceObciazenia == 0 ? L + 2 * bok : dane.MiejsceObciazenia == 2 ? L - bok / 2 : L;
    };
    Z.LdY = Ld(b);
    Z.LdZ = Ld(h);
    if (k) {
      // The Polish code takes the design bending strength; EN 1995-1-1 (6.30)
      // the characteristic one over sigma_m,crit of (6.31), which for a
      // rectangle is pi b^2 E0,05 sqrt(G/E0)/(h lef): the same root.
      const double eg = std::sqrt(k->E0mean / k->Gmean);
      const double fmY = d.DrewnoEN ? k->fmk : d.FmdZ1, fmZ = d.DrewnoEN ? k->fmk : d.FmdZ2;
      Z.LambdaRelMY = std::sqrt(eg * Z.LdY * b * fmY / (h * h * std::numbers::pi * k->E005 * 1000));
      Z.LambdaRelMZ = std::sqrt(eg * Z.LdZ * h * fmZ / (b * b * std::numbers::pi * k->E005 * 1000));
    }
  } else if (p.Ksztalt >= 2 && p.Ksztalt <= 4) {
    const TKlasaDrewna* k = KlasaDrewna(dane.KlasaCzesci2) ? KlasaDrewnaProjektu(d, dane.KlasaCzesci2) : KlasaDrewnaProjektu(d, dane.KlasaCzesci1);
    Z.LdY = Z.LdZ = L;
    if (k) {
      const double It = p.MomentSkrecania;
      Z.SigmaKrytY = std::sqrt(k->E005 * p.MomentBezwladnosciWzdluz * k->Gmean * It) * std::numbers::pi / L / p.WskaznikWzdluz * 1000;
      Z.SigmaKrytZ = std::sqrt(k->E005 * p.MomentBezwladnosciEf * k->Gmean * It) * std::numbers::pi / L / p.WskaznikEf * 1000;
      Z.LambdaRelMY = std::sqrt(k->fmk / Z.SigmaKrytY);
      Z.LambdaRelMZ = std::sqrt(k->fmk / Z.SigmaKrytZ);
    }
  } else {
    // Round sections and boxes do not buckle laterally: no ratio of their
    // own (a stale one of another member must not stand in for it).
    return 0;
  }
  if (e.KcritWpisany) {
    Z.KcritY = Z.KcritZ = e.KcritUzytkownika;
  } else {
    Z.KcritY = WspolczynnikKcrit(Z.LambdaRelMY);
    Z.KcritZ = WspolczynnikKcrit(Z.LambdaRelMZ);
  }
  const TStanWymiarowania& m = w.Wymiarowanie;
  TSilyBiezaceDrewna& S = d.Sily;
  S.Mz = std::max(std::fabs(m.SilyElementu.Max.M1), std::fabs(m.SilyElementu.Min.M1));
  S.My = std::max(std::fabs(m.SilyElementu.Max.M2), std::fabs(m.SilyElementu.Min.M2));
  if (!Prostokatny(p.Ksztalt)) {
    Z.Ry = S.My / (p.WskaznikWzdluz * Z.KcritY * d.FmdZ1) / 1000;
    Z.Rz = S.Mz / (p.WskaznikEf * Z.KcritZ * d.FmdZ2) / 1000;
    return 0;
  }
  double r = 0;
  if (p.H2 > p.B2 && S.Mz > 0) r = S.Mz / (p.WskaznikEf * Z.KcritZ * d.FmdZ2) / 1000;
  if (p.H2 < p.B2 && S.My > 0) r = S.My / (p.WskaznikWzdluz * Z.KcritY * d.FmdZ1) / 1000;
  return r;
}

double ZwichrzenieZeSciskaniemDr(Wyniki& w, std::int32_t pret, double rm) {
  const TStanDrewna& d = w.Drewno;
  const TPrzekrojDrewna& p = d.Przekroj;
  const TStanWymiarowania& m = w.Wymiarowanie;
  if (!d.DrewnoEN || !Prostokatny(p.Ksztalt) || !(rm > 0)) return 0;
  const double Nc = std::max(m.SilyElementu.Max.Nc, m.SilyElementu.Min.Nc);
  const double netto = (1 - DanePreta(w, pret).Oslabienie / 100.0) * p.Pole;
  const double fcd = WytrzymalosciObliczeniowe(w, pret).fcd;
  if (!(Nc > 0) || !(netto > 0) || !(fcd > 0)) return 0;
  const double Sc = Nc / netto * 0.001;
  return rm * rm + Sc / (d.Wyboczenie.Kc * fcd);
}

namespace {

// The variant lines of a set: "  v*factor + ..." five a line.
void WierszeWariantow(Wyniki& w, const std::vector<TSkladnikObwiedni>& lista) {
  DodajWierszListy(w.BuforListy, "  Nrr: ");
  std::string linia;
  int n = 0;
  for (const TSkladnikObwiedni& s : lista) {
    linia += std::to_string(s.Wariant) + "*" + TekstMnoznika(w, FormatujLiczbe(w.Liczby, 2, s.MnoznikDodatni)) + " + ";
    if (++n == 5) {
      DodajWierszListy(w.BuforListy, "  " + linia.substr(0, linia.size() - 3));
      linia.clear();
      n = 0;
    }
  }
  if (!linia.empty()) DodajWierszListy(w.BuforListy, "  " + linia.substr(0, linia.size() - 3));
}

void WierszeSil(Wyniki& w, const TZestawSil& z, const TPrzekrojDrewna& p) {
  if (z.Nt > 0) DodajWierszListy(w.BuforListy, "  Rozciąg.  (Nt)= " + G4(w, z.Nt) + " kN");
  if (z.Nc > 0) DodajWierszListy(w.BuforListy, "  Ściskanie (Nc)= " + G4(w, z.Nc) + " kN");
  const double vy = std::max(z.V2, z.V2Elementu), vz = std::max(z.V1, z.V1Elementu);
  if (vy > 0 || vz > 0) {
    std::string a = vy > 0 ? "  Ścinanie  (Vy)= " + G4(w, vy) + " kN" : "  ";
    DodajWierszListy(w.BuforListy, Dopelnij(a, 30) + (vz > 0 ? "Ścinanie  (Vz)= " + G4(w, vz) + " kN" : ""));
  }
  if (z.M1 != 0 || z.M2 != 0) {
    std::string a = z.M1 != 0 ? "  Zginanie  (Mz)= " + G4(w, std::fabs(z.M1)) + " kNm" : "  ";
    DodajWierszListy(w.BuforListy, Dopelnij(a, 30) + (z.M2 != 0 ? "Zginanie  (My)= " + G4(w, std::fabs(z.M2)) + " kNm" : ""));
  }
  if (p.Ksztalt >= 7 && z.M2 != 0) DodajWierszListy(w.BuforListy, "  UWAGA moment My pominięto przy wymiarowaniu");
  if (z.Ms > 0) DodajWierszListy(w.BuforListy, "  Skręcanie (Mt)= " + G4(w, z.Ms) + " kNm");
}

// Two columns of a stability row: the z column when `zJest`, the y column
// when `yJest`, each padded to 14 characters.
std::string Kolumny(const std::string& etykieta, bool zJest, const std::string& z, bool yJest, const std::string& y) {
  return etykieta + Dopelnij(zJest ? z : "", 15) + Dopelnij(yJest ? y : "", 15);
}


// What every block of the member report reads: the bar that governs, its data and the kinds of force.
struct TRaportDr {
  Wyniki& w;
  TStanDrewna& d;
  TStanWymiarowania& m;
  TElementDrewniany& e;
  const TPrzekrojDrewna& p;
  std::int32_t pret;
  std::int32_t pierwszy;
  const TDaneDrewna& dane;
  bool pelna;
  const TZestawSil& mx;
  const TZestawSil& mn;
  std::string a1, a2;
  double netto;
  bool zginaneZ, zginaneY;

  // The blocks of the report in their order.
  void CechyPrzekroju() const;
  void ObciazeniaObliczeniowe() const;
  void WykorzystaniePrzekroju() const;
  void Wyboczenie() const;
  bool Zwichrzenie() const;  // false when the member cannot buckle laterally
  void WykorzystanieElementu(bool zwichrzenie) const;
};

// Areas, moduli or effective second moments of the section, its weakening and the joints of a built-up one.
void TRaportDr::CechyPrzekroju() const {
  const bool osiowe = mx.Nt > 0 || mx.Nc > 0 || mn.Nt > 0 || mn.Nc > 0;
  const bool zlozony = p.Ksztalt >= 2 && p.Ksztalt <= 6;
  DodajWierszListy(w.BuforListy, "CECHY GEOMETRYCZNE PRZEKROJU");
  if (osiowe) DodajWierszListy(w.BuforListy, "  Pole przek.poprz.netto  (A)= " + F(w, 0, netto * p.Pole * 1e4) + " cm2");
  if (pelna && dane.Oslabienie != 0)
    DodajWierszListy(w.BuforListy, "     Stopień osłabienia przekroju= " + std::to_string(dane.Oslabienie) + " %");
  if (zginaneZ || zginaneY) {
    if (!zlozony) {
      if (p.Ksztalt == 0) DodajWierszListy(w.BuforListy, "  Pole ścinania  (bxh)= " + F(w, 0, p.Pole * 1e4) + " cm2");
      if (p.Ksztalt == 1) DodajWierszListy(w.BuforListy, "  Pole ścinania   (Av)= " + F(w, 0, p.PoleSrodnika * 1e4) + " cm2");
      DodajWierszListy(w.BuforListy, "  Wsk.na zginanie " +
                       Dopelnij(zginaneZ ? "(Wz)= " + F(w, 0, p.WskaznikEf * 1e6) + " cm3" : "", 20) +
                       (zginaneY ? "(Wy)= " + F(w, 0, p.WskaznikWzdluz * 1e6) + " cm3" : ""));
    } else {
      DodajWierszListy(w.BuforListy, "  Efektywny mom.bezwł. " +
                       Dopelnij(zginaneZ ? "(Jze)= " + F(w, 0, p.MomentBezwladnosciEf * 1e8) + " cm4" : "", 20) +
                       (zginaneY ? "(Jye)= " + F(w, 0, p.MomentBezwladnosciWzdluz * 1e8) + " cm4" : ""));
      const bool trzy = p.Ksztalt >= 3;
      if (pelna) {
        const TKlasaDrewna *k1 = KlasaDrewna(dane.KlasaCzesci1), *k2 = KlasaDrewna(dane.KlasaCzesci2),
                           *k3 = KlasaDrewna(dane.KlasaCzesci3);
        if (k1 && k2 && ((dane.KlasaCzesci2 != dane.KlasaCzesci1) || (k3 && dane.KlasaCzesci3 != dane.KlasaCzesci2)))
          DodajWierszListy(w.BuforListy, std::string("     Klasy drewna ") + k1->Nazwa + "/" + k2->Nazwa + (k3 ? std::string("/") + k3->Nazwa : ""));
        if (dane.DlugoscKonstrukcyjna > 0) {
          DodajWierszListy(w.BuforListy, "     Średnica elementów złącznych= " + G4(w, p.D1) + (trzy ? "/" + G4(w, p.D3) : "") + " mm");
          DodajWierszListy(w.BuforListy, "     Rozstaw elementów złącznych = " + G4(w, p.S1 * 1000) + (trzy ? "/" + G4(w, p.S3 * 1000) : "") +
                           " mm");
          DodajWierszListy(w.BuforListy, std::string(p.Otwory1 ? "     Łączniki w otworach" : "     Łączniki bez otworów") +
                           (trzy ? (p.Otwory3 ? "/w otworach" : "/bez otworów") : ""));
          // The joints are shown by their efficiency factors γ, which is
          // what the design uses of them.
          DodajWierszListy(w.BuforListy, "     Współczynniki podatności złączy (gamma)= " + G4(w, p.Gamma1) +
                           (p.Gamma3 > 0 ? "/" + G4(w, p.Gamma3) : ""));
        }
      }
      if (dane.DlugoscKonstrukcyjna == 0) DodajWierszListy(w.BuforListy, "     Zerowa długość konstrukcyjna");
      if (mx.V1 > 0 || mx.V2 > 0 || mn.V1 > 0 || mn.V2 > 0)
        DodajWierszListy(w.BuforListy, "  Pola na ścinanie " + Dopelnij(d.Sily.Vy > 0 ? "(Avy)= uwzględniane" : "", 20) +
                         (d.Sily.Vz > 0 ? "(Avz)= " + F(w, 0, p.PolePasow * 1e4) + " cm2" : ""));
    }
  }
  if (d.Sily.Mt > 0) {
    const double wt = p.Ksztalt == 0 ? WskaznikSkrecaniaProstokata(p)
                      : p.Ksztalt == 1 ? std::numbers::pi * p.H2 * p.H2 * p.H2 / 16
                                       : p.WskaznikSkrecania;
    DodajWierszListy(w.BuforListy, "  Wskaźnik na skręcanie= " + F(w, 0, wt * 1e6) + " cm3");
  }
}

// The variants and force sets of the envelope, or the one variant shown with its load-duration class.
void TRaportDr::ObciazeniaObliczeniowe() const {
  if (w.BiezacyWariant == 0) {
    DodajWierszListy(w.BuforListy, "OBCIĄŻENIA OBLICZENIOWE");
    if (m.RozneZestawy) DodajWierszListy(w.BuforListy, "Warianty i siły dla maksymalnych naprężeń");
    WierszeWariantow(w, e.WariantyMax);
    WierszeSil(w, mx, p);
    if (m.RozneZestawy && !e.Ciegno) {
      DodajWierszListy(w.BuforListy, "Warianty i siły dla minimalnych naprężeń");
      WierszeWariantow(w, e.WariantyMin);
      WierszeSil(w, mn, p);
    }
  } else {
    const std::int32_t n = w.BiezacyWariant;
    std::string opis;
    if (n > w.LiczbaBazowych()) {
      opis = "-Dodatkowy)";
    } else {
      const auto& kl = d.KlasyTrwaniaWariantow;
      const int k = static_cast<std::size_t>(n) <= kl.size() ? kl[static_cast<std::size_t>(n - 1)] : 0;
      opis = std::string("-") + (k <= 4 ? NazwyKlasTrwania[static_cast<std::size_t>(k)] : "?") + ")";
    }
    DodajWierszListy(w.BuforListy, "OBCIĄŻENIA OBLICZENIOWE (Wariant: " + std::to_string(n) + " *" +
                     G4(w, BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantu) / 100.0) + opis);
    WierszeSil(w, mx, p);
  }
}

// The section checks of both force sets; buckling is left out here (kc = 1) and put back after.
void TRaportDr::WykorzystaniePrzekroju() const {
  DodajWierszListy(w.BuforListy, "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI PRZEKROJU");
  const TWyboczenieDrewna zapis = d.Wyboczenie;
  d.Wyboczenie.Kc = d.Wyboczenie.KcY = d.Wyboczenie.KcZ = 1;
  const double r1 = RaportPrzekrojuDr(w, true, pret, 0);
  const double r2 = (mn.Nc != 0 || mn.Nt != 0 || mn.M1 != 0 || mn.M2 != 0) ? RaportPrzekrojuDr(w, false, pret, 0) : 0;
  RaportPrzekrojuDr(w, r1 > r2, pret, 1);
  d.Wyboczenie = zapis;
}

// Flexural buckling of a compressed member: lengths, slenderness (of spaced columns with their packs) and kc.
void TRaportDr::Wyboczenie() const {
  const TDaneWyboczenia& b = m.DaneWyboczenia;
  const bool sciskany = mx.Nc > 0 || mn.Nc > 0;
  if (sciskany) {
    WyboczenieDr(w, pret);
    const TWyboczenieDrewna& W = d.Wyboczenie;
    DodajWierszListy(w.BuforListy, "STATECZNOŚĆ OGÓLNA ELEMENTU - WYBOCZENIE");
    const bool brak = b.L1 == 0 && b.Mi1 == 0 && b.L2 == 0 && b.Mi2 == 0;
    DodajWierszListy(w.BuforListy, std::string(brak ? "  " : "  Długość pręta     ") +
                     Dopelnij(b.L1 > 0 && b.Mi1 > 0 ? "(Lo" + a1 + ")= " + G4(w, b.L1) + " m" : "Z-Z bez wyboczenia", 15) +
                     Dopelnij(b.L2 != 0 && b.Mi2 > 0 ? "(Lo" + a2 + ")= " + G4(w, b.L2) + " m" : "Y-Y bez wyboczenia", 15));
    const bool zK = b.Mi1 > 0, yK = b.Mi2 > 0;
    if (zK || yK) {
      DodajWierszListy(w.BuforListy, Kolumny("  Wsp.dł.wyboczen.  ", zK, "(mi" + a1 + ")= " + G4(w, b.Mi1), yK, "(mi" + a2 + ")= " + G4(w, b.Mi2)));
      if (pelna) {
        DodajWierszListy(w.BuforListy, Kolumny("  Dł.wyboczeniowa   ", zK, "(Le" + a1 + ")= " + G4(w, W.Lez) + " m", yK,
                                 "(Le" + a2 + ")= " + G4(w, W.Ley) + " m"));
        const double iz = std::sqrt(p.MomentBezwladnosciEf / (netto * p.Pole)) * 100;
        const double iy = std::sqrt(p.MomentBezwladnosciWzdluz / (netto * p.Pole)) * 100;
        DodajWierszListy(w.BuforListy, Kolumny("  Pr.bezwładności  ", zK, " (i" + a1 + ")= " + F(w, 3, iz) + " cm", yK,
                                 " (i" + a2 + ")= " + F(w, 3, iy) + " cm"));
      }
      if (pelna && p.Ksztalt >= 7 && p.Przewiazki) {
        static const char* const wewn[3] = {"     Przewiązki wewnetrzne klejone", "     Przewiązki wewnetrzne na gwoździe",
                                            "     Przewiązki wewnetrzne na śruby"};
        static const char* const zewn[2] = {"     Przewiązki zewnetrzne klejone", "     Przewiązki zewnetrzne na gwoździe"};
        if (p.UlozeniePrzewiazek)
          DodajWierszListy(w.BuforListy, wewn[std::min<int>(p.LacznikPrzewiazek, 2)]);
        else if (p.LacznikPrzewiazek <= 1)
          DodajWierszListy(w.BuforListy, zewn[p.LacznikPrzewiazek]);
        DodajWierszListy(w.BuforListy, "     Odległość między przewiązkami: " + G4(w, p.H3) + " m");
        DodajWierszListy(w.BuforListy, "     Szerokość przewiązek: " + G4(w, p.S3) + " m");
        DodajWierszListy(w.BuforListy, "     Współczynnik      (eta)= " + G4(w, W.Eta));
        DodajWierszListy(w.BuforListy, W.Lambda1 >= 30 ? "     Smukłość gałęzi (lamb1)= " + G4(w, W.Lambda1)
                                         : "     Smukłość gałęzi (lamb1)= 30 (" + G4(w, W.Lambda1) + ")");
      }
      DodajWierszListy(w.BuforListy, WierszZZnacznikiem(Kolumny("  Smukłość pręta   ", zK, " (l_" + a1 + ")= " + G4(w, W.LambdaZ), yK,
                                                   " (l_" + a2 + ")= " + G4(w, W.LambdaY)),
                                           W.LambdaZ > 150 || W.LambdaY > 150));
      if (pelna)
        DodajWierszListy(w.BuforListy, Kolumny("  Smukłość względna", zK, " (lw" + a1 + ")= " + G4(w, W.LambdaRelZ), yK,
                                 " (lw" + a2 + ")= " + G4(w, W.LambdaRelY)));
      DodajWierszListy(w.BuforListy, Kolumny("  Wsp.wyboczeniowy ", zK, " (kc," + a1 + ")= " + G4(w, W.KcZ), yK,
                               " (kc," + a2 + ")= " + G4(w, W.KcY)));
    }
  }
}

// Lateral-torsional buckling of a bent member; false when the member cannot buckle laterally.
bool TRaportDr::Zwichrzenie() const {
  const TDaneDrewna& dane1 = DanePreta(w, pierwszy);
  const TZwichrzenieDrewna& Z = d.Zwichrzenie;
  bool zwichrzenie = true;
  if (zginaneZ || zginaneY) {
    DodajWierszListy(w.BuforListy, "STATECZNOŚĆ OGÓLNA ELEMENTU - ZWICHRZENIE");
    zwichrzenie = dane1.DlugoscZwichrzenia != 0 && e.Zwichrzenie;
    static const char* const obc[3] = {"  Obciążenie przyłożone do góry elementu", "  Obciążenie przyłożone w osi elementu",
                                       "  Obciążenie przyłożone na dole elementu"};
    const int miejsce = std::min<int>(dane1.MiejsceObciazenia, 2);
    if (zwichrzenie) {
      if (pelna) DodajWierszListy(w.BuforListy, "  Długość rzeczywista   (L)= " + G4(w, dane1.DlugoscZwichrzenia) + " m");
      if (!Prostokatny(p.Ksztalt)) {
        if (pelna)
          DodajWierszListy(w.BuforListy, miejsce == 1 ? "  Obciążenie przyłożone do osi elementu" : obc[miejsce]);
        if (d.Sily.Mz != 0) {
          DodajWierszListy(w.BuforListy, "  Długość obliczeniowa (Ldz)= " + G4(w, Z.LdZ) + " m");
          if (pelna) {
            DodajWierszListy(w.BuforListy, "  Naprężenia krytyczne Sz= " + G4(w, Z.SigmaKrytZ) + " MPa");
            DodajWierszListy(w.BuforListy, "  Smukłość sprowadzona Lz= " + G4(w, Z.LambdaRelMZ));
          }
          DodajWierszListy(w.BuforListy, "  Wsp.zwichrzenia kcrit,z= " + G4(w, Z.KcritZ));
        }
        if (d.Sily.My != 0) {
          DodajWierszListy(w.BuforListy, "  Długość obliczeniowa (Ldy)= " + G4(w, Z.LdY) + " m");
          if (pelna) {
            DodajWierszListy(w.BuforListy, "  Naprężenia krytyczne Sy= " + G4(w, Z.SigmaKrytY) + " MPa");
            DodajWierszListy(w.BuforListy, "  Smukłość sprowadzona Ly= " + G4(w, Z.LambdaRelMY));
          }
          DodajWierszListy(w.BuforListy, "  Wsp.zwichrzenia kcrit,y= " + G4(w, Z.KcritY));
        }
      } else {
        const bool mz = d.Sily.Mz != 0 && p.H2 > p.B2, my = d.Sily.My != 0 && p.H2 < p.B2;
        if (mz)
          DodajWierszListy(w.BuforListy, "  Długość obliczeniowa (Ld)= " + G4(w, Z.LdZ) + " m");
        else if (my)
          DodajWierszListy(w.BuforListy, "  Długość obliczeniowa (Ld)= " + G4(w, Z.LdY) + " m");
        else
          DodajWierszListy(w.BuforListy, "  Brak zwichrzenia");
        zwichrzenie = mz || my;
        if (pelna) {
          DodajWierszListy(w.BuforListy, obc[miejsce]);
          if (mz) DodajWierszListy(w.BuforListy, "  Smukłość sprowadzona = " + G4(w, Z.LambdaRelMZ));
          if (my) DodajWierszListy(w.BuforListy, "  Smukłość sprowadzona = " + G4(w, Z.LambdaRelMY));
        }
        if (mz) DodajWierszListy(w.BuforListy, "  Wsp.zwichrzenia kcrit= " + G4(w, Z.KcritZ));
        if (my) DodajWierszListy(w.BuforListy, "  Wsp.zwichrzenia kcrit= " + G4(w, Z.KcritY));
      }
    } else if (p.Ksztalt == 0 && std::fabs(p.H2 - p.B2) < 0.0001) {
      DodajWierszListy(w.BuforListy, "  Przekroj kwadratowy nie podlega zwichrzeniu");
    } else if (p.Ksztalt == 1) {
      DodajWierszListy(w.BuforListy, "  Przekroj okrągły nie podlega zwichrzeniu");
    } else {
      DodajWierszListy(w.BuforListy, "  Zabezpieczenie przed zwichrzeniem");
    }
  }
  return zwichrzenie;
}

// The member utilisation with buckling and lateral-torsional buckling, when it differs from the section's.
void TRaportDr::WykorzystanieElementu(bool zwichrzenie) const {
  const bool sciskany = mx.Nc > 0 || mn.Nc > 0;
  const bool zlozony = p.Ksztalt >= 2 && p.Ksztalt <= 6;
  const TDaneDrewna& dane1 = DanePreta(w, pierwszy);
  const TZwichrzenieDrewna& Z = d.Zwichrzenie;
  DodajWierszListy(w.BuforListy, "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU");
  if (std::fabs(e.Rs - e.Re) < 0.0001) {
    if (w.TypModelu() >= TypModeluZadania::BelkaProsta) DodajWierszListy(w.BuforListy, "  Nośność elementu taka sama jak nośność przekroju");
  } else {
    if (sciskany) RaportPrzekrojuDr(w, true, pret, 2);
    if (m.RozneZestawy && (mn.Nc > 0 || mn.M1 != 0 || mn.M2 != 0)) RaportPrzekrojuDr(w, false, pret, 2);
    d.Sily.Mz = std::max(std::fabs(mx.M1), std::fabs(mn.M1));
    d.Sily.My = std::max(std::fabs(mx.M2), std::fabs(mn.M2));
    if (zwichrzenie && dane1.DlugoscZwichrzenia > 0 && (d.Sily.Mz > 0 || d.Sily.My > 0)) {
      // Under EN each line names its formula of EN 1995-1-1 6.3.3.
      const std::string wz33 = d.DrewnoEN ? "  (6.33)" : "", wz35 = d.DrewnoEN ? "  (6.35)" : "";
      if (!Prostokatny(p.Ksztalt)) {
        if (d.Sily.Mz > 0) DodajWierszListy(w.BuforListy, WierszWytezenia(w, "  Zwichrzenie: Smz/(kcrit,z*fmd)= ", Z.Rz, wz33));
        if (d.Sily.My > 0) DodajWierszListy(w.BuforListy, WierszWytezenia(w, "  Zwichrzenie: Smy/(kcrit,y*fmd)= ", Z.Ry, wz33));
        if (zlozony && pelna) {
          if (d.Sily.Mz > 0) DodajWierszListy(w.BuforListy, "     Smz= " + G4(w, d.Sily.Mz / p.WskaznikEf * 0.001) + " MPa");
          if (d.Sily.My > 0) DodajWierszListy(w.BuforListy, "     Smy= " + G4(w, d.Sily.My / p.WskaznikWzdluz * 0.001) + " MPa");
        }
      } else {
        const double rz = d.Sily.Mz / (p.WskaznikEf * Z.KcritZ * d.FmdZ2) / 1000;
        const double ry = d.Sily.My / (p.WskaznikWzdluz * Z.KcritY * d.FmdZ1) / 1000;
        if (d.Sily.Mz > 0 && p.H2 > p.B2) DodajWierszListy(w.BuforListy, WierszWytezenia(w, "  Zwichrzenie: Smz/(kcrit*fmd)= ", rz, wz33));
        if (d.Sily.My > 0 && p.B2 > p.H2) DodajWierszListy(w.BuforListy, WierszWytezenia(w, "  Zwichrzenie: Smy/(kcrit*fmd)= ", ry, wz33));
        const double rc = ZwichrzenieZeSciskaniemDr(w, pret, p.H2 > p.B2 ? rz : (p.B2 > p.H2 ? ry : 0.0));
        if (rc > 0)
          DodajWierszListy(w.BuforListy,
                           WierszWytezenia(w, "  Zwichrzenie+Ściskanie: (Sm/(kcrit*fmd))^2+Sc/(kc*fcd)= ", rc, wz35));
      }
    }
    DodajWierszListy(w.BuforListy, "  ---------------------------");
    DodajWierszListy(w.BuforListy, "  Nośność elementu: " + F(w, 2, e.Re));
    DodajWierszListy(w.BuforListy, "  ---------------------------");
  }
}

}  // namespace

void RaportElementuDr(Wyniki& w) {
  TStanDrewna& d = w.Drewno;
  TElementDrewniany& e = d.Element;
  const std::int32_t pret = e.PretDecydujacy > 0 ? e.PretDecydujacy : (e.Prety.empty() ? 0 : e.Prety[0]);
  const TDaneDrewna& dane = DanePreta(w, pret);
  const TZestawSil &mx = w.Wymiarowanie.SilyElementu.Max, &mn = w.Wymiarowanie.SilyElementu.Min;
  const TRaportDr k{w,
                    d,
                    w.Wymiarowanie,
                    e,
                    d.Przekroj,
                    pret,
                    e.Prety.empty() ? 0 : e.Prety[0],
                    dane,
                    PelnaListaDrewna(w),
                    mx,
                    mn,
                    d.DrewnoEN ? "y" : "z",
                    d.DrewnoEN ? "z" : "y",
                    1 - dane.Oslabienie / 100.0,
                    mx.M1 != 0 || mn.M1 != 0,
                    mx.M2 != 0 || mn.M2 != 0};
  k.CechyPrzekroju();
  k.ObciazeniaObliczeniowe();
  k.WykorzystaniePrzekroju();
  k.Wyboczenie();
  k.WykorzystanieElementu(k.Zwichrzenie());
}

}  // namespace qd6::wyniki
