// The text report of the punching check (see przebicie_raport.h).
#include "results/design/zelbet/przebicie_raport.h"

#include <cmath>
#include <numbers>

#include "common/bufor_listy.h"
#include "common/liczby_delphi.h"
#include "results/design/zelbet/przebicie_en.h"

namespace qd6::zelbet {

namespace {

struct Formaty {
  const wyniki::UstawieniaLiczb& u;
  int ld;
  char sep() const { return u.KropkaDziesietna ? '.' : ','; }
  std::string F(double v, int miejsca) const { return FloatToStrF(v, ffFixed, 15, miejsca, sep()); }
  std::string G4(double v) const { return FloatToStrF(v, ffGeneral, 4, 0, sep()); }
  std::string LD(double v) const { return wyniki::FormatujLiczbe(u, ld, v); }
  std::string N(double v, int miejsca) const { return wyniki::FormatujLiczbe(u, miejsca, v); }
};

std::string DoDwunastu(const std::string& s) { return Dopelnij(s, 12); }

void Obciazenie(std::vector<std::string>& r, const Przebicie& p, const OpisRaportuPrzebicia& o, const Formaty& f) {
  const DanePrzebicia& d = p.Dane;
  const bool punktowa = p.Rodzaj == RodzajPrzebicia::SilySPlyta || p.Rodzaj == RodzajPrzebicia::SilySFund;
  const std::string ciezar = " Uwzględniono ciężaru betonu wewnątrz konturu kontrolnego= ";
  const std::string odpor = " Uwzględniono spadek sily wywołany odporem= ";
  if (p.Rodzaj == RodzajPrzebicia::SilaTest) {
    r.push_back("Opis: " + o.Opis);
    r.push_back("Punkt obciążenia: X= " + f.F(d.X, 2) + " m;  " + "Y= " + f.F(d.Y, 2) + " m");
    r.push_back("Siła Z= " + o.SilaZ);
    r.push_back(o.SkrotMomentu + ".MX= " + o.MomentX);
    r.push_back(o.SkrotMomentu + ".MY= " + o.MomentY);
    r.push_back(" Siła przyjęta do obliczeń= " + f.LD(d.Sily[0].Rz) + " kN");
    r.push_back(ciezar + f.LD(std::abs(d.r1)) + " kN");
    return;
  }
  if (punktowa) {
    if (o.Schematy.size() == 1) {
      r.push_back("Dla wariantu nr: " + o.Schematy[0].Tekst);
      r.push_back("Mnożnik obciążenia: " + f.G4(o.Schematy[0].Mnoznik));
    } else {
      std::string t = "Dla wariantów: (";
      for (std::size_t i = 0; i < o.Schematy.size(); ++i)
        t += (i ? " + " : "") + std::to_string(o.Schematy[i].Numer) + "*" + f.G4(o.Schematy[i].Mnoznik);
      r.push_back(t + ")");
    }
    r.push_back("   Siła pionowa= " + f.G4(p.Sily[0].Rz) + " kN");
    r.push_back("   Przyłożona w punkcie X= " + f.G4(d.X) + ";  Y= " + f.G4(d.Y) + " m");
    r.push_back("   Siła przyjęta do obliczeń= " + f.G4(d.Sily[0].Rz) + " kN");
    r.push_back((p.Rodzaj == RodzajPrzebicia::SilySFund ? odpor : ciezar) + f.LD(std::abs(d.r1)) + " kN");
    return;
  }
  r.push_back("Słup: " + o.Opis);
  r.push_back(" Współrzędne osi słupa: X= " + f.F(d.X, 2) + " m;  " + "Y= " + f.F(d.Y, 2) + " m");
  if (p.Obwiednia) {
    std::string t = "Dla obwiedni";
    if (o.AutomatEN) t += " (Automat EN)";
    if (o.KombinacjeEN) t += " (Komb.EN)";
    if (o.Sumowanie) t += " (Sumowanie)";
    if (o.WyborStalych) t += " (Wybór ze stałych)";
    if (p.Rodzaj == RodzajPrzebicia::Filarek)
      t += " (w układzie wsp.ściany)";
    else if (d.Alfa != 0)
      t += " (w układzie wsp.słupa)";
    r.push_back(t);
    r.push_back("Nr                Rz[kN]      Mx[kNm]     My[kNm]");
    static const char* const opisy[6] = {"   Max wg Rz", "   Min wg Rz", "   Max wg Mx",
                                         "   Min wg Mx", "   Max wg My", "   Min wg My"};
    for (int k = 0; k < 6; ++k)
      r.push_back(std::to_string(k + 1) + "." + opisy[k] + "    " + DoDwunastu(f.LD(d.Sily[k].Rz)) +
                  DoDwunastu(f.LD(d.Sily[k].Mx)) + DoDwunastu(f.LD(d.Sily[k].My)));
  } else {
    r.push_back("Dla wariantu nr: " + std::to_string(d.Wariant));
    r.push_back("   Siła pionowa= " + f.LD(d.Sily[0].Rz) + " kN");
    if (d.Sily[0].Mx != 0) r.push_back("      Moment Mx= " + f.LD(d.Sily[0].Mx) + " kNm");
    if (d.Sily[0].My != 0) r.push_back("      Moment My= " + f.LD(d.Sily[0].My) + " kNm");
  }
  if (d.NaPodlozu)
    r.push_back(odpor + f.LD(std::abs(d.r1)) + (p.Obwiednia ? "/" + f.LD(std::abs(d.r2)) : std::string()) + " kN");
  else
    r.push_back(ciezar + f.LD(std::abs(d.r1)) + " kN");
}

void Zbrojenie(std::vector<std::string>& r, const OpisRaportuPrzebicia& o, const Formaty& f) {
  r.push_back(o.Zbrojenie);
  const char* const os[2] = {"X", "Y"};
  for (int i = 0; i < 2; ++i) {
    r.push_back(std::string(" Średnice wkładek  w kierunku ") + os[i] + ": " + o.Srednice[i]);
    r.push_back(std::string(" Wielkość otulin   w kierunku ") + os[i] + ": " + o.Otuliny[i]);
    std::string t = o.SrednieZbrojenie[i] > 0
                        ? std::string(" Średnie zbrojenie w kierunku ") + os[i] + ": " + f.G4(o.SrednieZbrojenie[i]) +
                              " mm2/m"
                        : std::string(" Brak zbrojenia w kierunku ") + os[i];
    if (o.ZaMalo[i]) t += std::string(" (za małe ") + os[i] + ")";
    r.push_back(t);
  }
}

// The check by EN 1992-1-1 6.4: each quantity with its clause, then the
// verdict and, where reinforcement is needed, the stirrups.
void RaportEN(std::vector<std::string>& r, const Przebicie& p, const OpisRaportuPrzebicia& o, const Formaty& f) {
  const DanePrzebicia& d = p.Dane;
  const WynikPrzebiciaEN& e = p.WynikEN;
  r.push_back("Przebicie wg PN-EN 1992-1-1 p. 6.4");
  if (!e.Policzone) {
    r.push_back("Niepoprawne dane: " + e.BledneDane);
    return;
  }
  r.push_back(e.Polozenie == PolozenieSlupaEN::Narozny      ? " Słup narożny  (6.4.2, rys. 6.15)"
              : e.Polozenie == PolozenieSlupaEN::Krawedziowy ? " Słup krawędziowy  (6.4.2, rys. 6.15)"
                                                             : " Słup wewnętrzny  (6.4.2, rys. 6.13)");
  r.push_back(" Wysokość użyteczna d= (dy+dz)/2= " + f.F(e.d, 3) + " m  (6.32)");
  r.push_back(" Podstawowy obwód kontrolny u1= " + f.F(e.u1Podstawowy, 3) + " m  (6.4.2, w odległości 2d)");
  if (std::abs(e.u1 - e.u1Podstawowy) > 1e-9)
    r.push_back(" Obwód kontrolny po skróceniu u1= " + f.F(e.u1, 3) + " m  (6.4.2(3))");
  r.push_back(" Obwód słupa u0= " + f.F(e.u0, 3) + " m  (6.4.5(3))");
  r.push_back(" Współczynnik beta= " + f.F(e.Beta, 3) + "  (6.4.3, " + e.WzorBeta + ")");
  if (p.Obwiednia && p.Rodzaj != RodzajPrzebicia::SilaTest)
    r.push_back(" Decyduje obciążenie nr: " + std::to_string(e.Wiersz));
  r.push_back(" Siła VEd= " + f.LD(e.VEd) + " kN");
  const bool odpor = d.NaPodlozu || p.Rodzaj == RodzajPrzebicia::SilySFund;
  r.push_back(std::string(odpor ? " Odpór podłoża" : " Ciężar betonu") + " wewnątrz obwodu u1= " +
              f.LD(std::abs(e.DeltaVEd)) + " kN  (pole " + f.F(e.PoleWewnatrz, 3) + " m2)");
  r.push_back(" Siła zredukowana VEd,red= " + f.LD(e.VEdRed) + " kN");
  r.push_back(" vEd= beta*VEd,red/(u1*d)= " + f.F(e.vEd, 3) + " MPa  (6.38)");
  r.push_back(" k= 1+sqrt(200/d)= " + f.F(e.k, 3) + " <= 2,0  (6.47)");
  r.push_back(" rhoLy= " + f.F(100 * e.RhoX, 3) + " %;  rhoLz= " + f.F(100 * e.RhoY, 3) +
              " %;  rhol= " + f.F(100 * e.RhoL, 3) + " % <= 2 %  (6.4.4)");
  r.push_back(" CRd,c= 0,18/gammac= " + f.F(e.CRdc, 4) + " (gammac= " + f.G4(e.GammaC) + ");  k1= " + f.G4(e.k1) +
              ";  sigmacp= " + f.F(e.SigmaCp, 2) + " MPa");
  r.push_back(" vmin= 0,035*k^1,5*fck^0,5= " + f.F(e.vmin, 3) + " MPa  (6.3N)");
  r.push_back(" vRd,c= " + f.F(e.vRdc, 3) + " MPa  (6.47)");
  r.push_back(" nu= 0,6*(1-fck/250)= " + f.F(e.Nu, 3) + "  (6.6N);  fcd= " + f.F(e.Fcd, 2) + " MPa");
  r.push_back(" vEd,0= beta*VEd/(u0*d)= " + f.F(e.vEd0, 3) + (e.vEd0 > e.vRdmax ? " MPa > " : " MPa <= ") +
              "vRd,max= 0,5*nu*fcd= " + f.F(e.vRdmax, 3) + " MPa  (6.53)");
  if (e.Fundament) {
    r.push_back(" Fundament: obwody kontrolne w odległości a od d do 2d  (6.4.4(2))");
    r.push_back(" Decyduje a= " + f.F(e.aFund, 3) + " m;  u= " + f.F(e.uFund, 3) + " m;  pole wewnątrz= " +
                f.F(e.PoleFund, 3) + " m2");
    if (p.Obwiednia && p.Rodzaj != RodzajPrzebicia::SilaTest)
      r.push_back(" Decyduje obciążenie nr: " + std::to_string(e.WierszFund));
    r.push_back(" Siła zredukowana o odpór wewnątrz obwodu VEd,red= " + f.LD(e.VEdRedFund) + " kN");
    r.push_back(" vEd= beta*VEd,red/(u*d)= " + f.F(e.vEdFund, 3) + " MPa  (6.51, beta= " + f.F(e.BetaFund, 3) + ")");
    r.push_back(" vRd= vRd,c*2d/a= " + f.F(e.vRdFund, 3) + " MPa  (6.50)");
  }
  r.push_back((e.Fundament ? " Wykorzystanie vEd/vRd= " : " Wykorzystanie vEd/vRd,c= ") + f.F(e.Wykorzystanie, 3));
  const double vEdW = e.Fundament ? e.vEdFund : e.vEd, vRdW = e.Fundament ? e.vRdFund : e.vRdc;
  const char* nazwaRd = e.Fundament ? " MPa <= vRd= " : " MPa <= vRd,c= ";
  switch (e.Klasa) {
    case KlasaPrzebicia::StrefaOk:
      r.push_back(" vEd= " + f.F(vEdW, 3) + nazwaRd + f.F(vRdW, 3) + " MPa");
      r.push_back("Zbrojenie na przebicie nie jest potrzebne");
      return;
    case KlasaPrzebicia::ZmianaParametrow:
      r.push_back("Potrzebna ZMIANA PARAMETRÓW");
      return;
    case KlasaPrzebicia::WkladySztywne:
    case KlasaPrzebicia::Strzemiona: break;
  }
  r.push_back(" vEd= " + f.F(vEdW, 3) + (e.Fundament ? " MPa > vRd= " : " MPa > vRd,c= ") + f.F(vRdW, 3) + " MPa");
  r.push_back("Potrzebne zbrojenie na przebicie  (6.4.5)");
  r.push_back(" Materiał strzemion: " + o.StalStrzemion);
  r.push_back(" Wytrzymałość obliczeniowa fywd= " + f.N(e.fywd, 0) + " MPa");
  r.push_back(" fywd,ef= 250+0,25*d= " + f.F(e.fywdef, 1) + " MPa <= fywd  (6.52)");
  r.push_back(" Srednica strzemion: " + o.SrednicaStrzemion);
  r.push_back(" Rozstaw obwodów sr= 0,75*d= " + f.F(e.sr, 3) + " m  (9.4.3)");
  r.push_back(" Potrzebne zbrojenie obwodu Asw= " + f.N(e.AswWymagane, 0) + " mm2  (6.52)");
  r.push_back(" Liczba ramion strzemion na obwodzie: " + std::to_string(e.Ramiona) + "  (Asw= " +
              f.N(e.AswZapewnione, 0) + " mm2)");
  r.push_back(" vRd,cs= " + f.F(e.vRdcs, 3) + " MPa >= vEd= " + f.F(e.vEd, 3) + " MPa  (6.52)");
  r.push_back(" uout,ef= beta*VEd,red/(vRd,c*d)= " + f.F(e.uoutef, 3) + " m  (6.54)");
  r.push_back(" Odległość obwodu uout,ef od lica słupa: " + f.F(e.rOut, 3) + " m");
  r.push_back(" Liczba obwodów strzemion: " + std::to_string(e.Obwody) +
              "  (pierwszy 0,5d od lica, ostatni do 1,5d wewnątrz uout,ef)");
}

}  // namespace

std::vector<std::string> RaportPrzebicia(const Przebicie& p, const OpisRaportuPrzebicia& o,
                                         const wyniki::UstawieniaLiczb& u) {
  const Formaty f{u, o.MiejscaZadania};
  const DanePrzebicia& d = p.Dane;
  std::vector<std::string> r;
  Obciazenie(r, p, o, f);

  if (!p.EN) r.push_back(" Obc.obliczeniowe zredukowane do SC konturu kontrolnego");
  if (p.EN)
    r.push_back("Beton: " + o.KlasaBetonu + "  (fck= " + f.F(d.Fck, 2) + " MPa)");
  else
    r.push_back("Beton: " + o.KlasaBetonu + "  (fctd= " + f.F(d.fctd, 2) + " MPa)");
  r.push_back(d.Sytuacja == 1 ? " Sytuacja trwała i przejściowa" : " Sytuacja wyjątkowa");
  if (o.Ekspertyza) {
    r.push_back(" ");
    r.push_back(" Ekspertyza");
    r.push_back(" ");
  }
  r.push_back("Grubość płyty= " + f.G4(d.h) + " m" + (o.RozneGrubosci ? " (Kontur przez różne grubości)" : ""));
  Zbrojenie(r, o, f);

  if (d.Okragly)
    r.push_back("Słup okrągły o średnicy: " + f.G4(d.Bx) + " m");
  else if (d.Bx != d.By)
    r.push_back("Słup prostokątny o wymiarach: " + f.G4(d.Bx) + "x" + f.G4(d.By) + " m");
  else
    r.push_back("Słup kwadratowy o wymiarze: " + f.G4(d.Bx) + " m");
  if (p.EN) {
    RaportEN(r, p, o, f);
    return r;
  }
  const double K2 = d.Okragly ? 1.0 : d.K2;
  r.push_back(" Współczynnik kształtu K2= " + f.G4(K2));
  r.push_back(" Współczynnik      kappaX= " + f.G4(d.KappaX) + ";    kappaY= " + f.G4(d.KappaY));
  r.push_back("Kontur kontrolny");
  r.push_back(" Średnia wartość wysokości użytecznej: " + f.F(d.d, 3) + " m");
  r.push_back(" Odległość konturu od krawędzi słupa : " + f.F(d.d / 2, 3) + " m");
  r.push_back("        Pole przekroju : " + f.G4(d.A) + " m2");
  r.push_back(" Moment bezwładności Jx: " + f.G4(d.I1) + " m4" + ";   Jy: " + f.G4(d.I2) + " m4");
  r.push_back(" Mimośród x: " + f.LD(d.xS) + " m" + ";   y: " + f.LD(d.yS) + " m   (w układzie słupa)");
  r.push_back(" Kąt osi Głownych Centralnych: " + f.LD(d.Theta * 180 / std::numbers::pi) + "°" +
              "   (w układzie słupa)");

  // Stresses: the row stored at the point of the largest |τ| for the envelope.
  const bool obwiednia = p.Obwiednia && p.Rodzaj != RodzajPrzebicia::SilaTest;
  if (obwiednia) {
    int wiersz = 0;
    double najw = -1;
    for (int i = 0; i < PunktowKonturu && i < static_cast<int>(p.KonturKontrolny.size()); ++i)
      if (p.KonturKontrolny[i].Aktywny && std::abs(p.KonturKontrolny[i].Tau) > najw) {
        najw = std::abs(p.KonturKontrolny[i].Tau);
        wiersz = p.KonturKontrolny[i].Wiersz;
      }
    r.push_back("Naprężenia tnące dla obciążeń nr: " + std::to_string(wiersz));
  } else {
    r.push_back("Naprężenia tnące");
  }
  // Here each class is bounded from above inclusively.
  const double g = K2 * d.fctd, tau = p.TauMax;
  const std::string t = " TauMax= " + f.N(tau, 2);
  if (tau <= g)
    r.push_back(t + " MPa < K2*fctd= " + f.N(g, 2) + " MPa");
  else if (tau <= 1.4 * g)
    r.push_back(t + " MPa < 1,4*K2*fctd= " + f.N(1.4 * g, 2) + " MPa");
  else if (tau <= 1.7 * g)
    r.push_back(t + " MPa < 1,7*K2*fctd= " + f.N(1.7 * g, 2) + " MPa");
  else
    r.push_back(t + " MPa > 1,7*K2*fctd= " + f.N(1.7 * g, 2) + " MPa");

  if (tau > g && tau <= 1.4 * g) {
    const StrzemionaPrzebicia s = PoliczStrzemiona(p);
    r.push_back("Strzemiona");
    r.push_back(" Materiał strzemion: " + o.StalStrzemion);
    r.push_back(" Wytrzymałość obliczeniowa fyd= " + f.N(d.fyd, 0) + " MPa");
    r.push_back(" Srednica strzemion: " + o.SrednicaStrzemion);
    r.push_back(" Całkowita liczba strzemion   N= " + std::to_string(s.N) + " (jednociętych)");
    r.push_back(" Maksymalna gęstość strzemion n= " + std::to_string(s.n) + "/mb");
    r.push_back(" Długość konturu kontrolnego  L= " + f.G4(s.L) + " m");
    r.push_back(" Całkowite pole zbrojenia pionowego: " + f.N(s.Asw, 0) + " mm2");
    r.push_back(" Siła przenoszona przez strzemiona : " + f.N(s.Sila, 0) + " kN");
  } else if (tau > 1.4 * g && tau <= 1.7 * g) {
    r.push_back("Potrzebne WKŁADY SZTYWNE");
    r.push_back(" Siła przenoszona przez wkład: " + f.N(tau * d.A * 1000, 0) + " kN");
  } else if (tau > 1.7 * g) {
    r.push_back("Potrzebna ZMIANA PARAMETRÓW");
  }
  return r;
}

std::vector<std::string> WierszeDialoguEN(const Przebicie& p, const wyniki::UstawieniaLiczb& u) {
  const Formaty f{u, 2};
  const WynikPrzebiciaEN& e = p.WynikEN;
  if (!e.Policzone) return {"Niepoprawne dane:", e.BledneDane};
  std::vector<std::string> r = {
      "u1= " + f.F(e.u1, 3) + " m  (6.4.2)",
      "beta= " + f.F(e.Beta, 2) + "  (6.4.3)",
      "vEd= " + f.F(e.vEd, 3) + " MPa  (6.38)",
      "vRd,c= " + f.F(e.vRdc, 3) + " MPa  (6.47)",
      "vEd/vRd,c= " + f.F(e.Wykorzystanie, 2),
      "vEd,0= " + f.F(e.vEd0, 3) + (e.vEd0 > e.vRdmax ? " > " : " <= ") + "vRd,max= " + f.F(e.vRdmax, 3) +
          " MPa  (6.53)",
  };
  if (e.Klasa == KlasaPrzebicia::Strzemiona && e.Ramiona > 0) {
    r.push_back("vRd,cs= " + f.F(e.vRdcs, 3) + " MPa  (6.52)");
    r.push_back("uout,ef= " + f.F(e.uoutef, 3) + " m  (6.54)");
  }
  return r;
}

}  // namespace qd6::zelbet
