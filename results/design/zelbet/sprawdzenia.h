#pragma once
// The member checks of the RC calculator. TZginanie, the bending check, holds
// the data common to all checks and the bar counts being designed; every other
// check derives from it. A check is created for one step at one point,
// initialised, run once through Wykonaj (Oblicz, then Kontroluj) and read. A
// failure is reported in the calculator's status text in red, which the driver
// tests after each check.
#include <memory>
#include <string>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/nosnosc_przekroju.h"

namespace qd6::zelbet {

inline constexpr const char* BladNosnosci = "Błąd - nośność.";
inline constexpr const char* BladScinania = "Błąd - ścinanie.";
inline constexpr const char* BladZarysowania = "Błąd - zarysowanie.";

class TZginanie {
 public:
  explicit TZginanie(TKalkulator& k) : K(k) {}
  virtual ~TZginanie() = default;
  TZginanie(const TZginanie&) = delete;
  TZginanie& operator=(const TZginanie&) = delete;

  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TSilyPunktu& sily, int nd, int ng);
  void Wykonaj();
  virtual void Oblicz();
  virtual void Kontroluj();
  double ZbrojenieMinimalne(double bw, double bf, double h, double hf, double fi, double c, double x) const;
  bool DobierzDolne();
  bool DobierzGorne();

  TPrzekrojZelbetowy P;
  TSilyPunktu S;
  TBetonKalkulatora B;
  TStalZbrojeniowa Stal;
  double As1 = 0, As2 = 0, y1 = 0, y2 = 0;
  int nd = 0, rd1 = 0, rd2 = 0, rd3 = 0;
  int ng = 0, rg1 = 0, rg2 = 0, rg3 = 0;

 protected:
  TKalkulator& K;
  std::unique_ptr<TSGN> Sgn;  // the section analysis in use
  bool Multi() const { return K.Opcje.RozmiescPrety; }
  bool Symetryczne() const { return K.Opcje.ZbrojenieSymetryczne; }
  void ZglosBlad(const char* komunikat) { K.ZglosBladSprawdzenia(komunikat); }
  // Lays out a group with its current area: bottom (nd, y1) or top (ng, y2).
  void RozmiescDolne();
  void RozmiescGorne();
  // Area from the count, then the layout (gives y).
  void ZmienDolne();
  void ZmienGorne();
  // Verification shared by the family: both groups laid out and within 300.
  bool SprawdzRozmieszczenie();
  // Each group with steel raised to the minimum reinforcement of its face
  // by t's own rule, then the section analysis dropped.
  template <class T>
  void DoMinimum(const T& t);
  // The bars of one face searched for the design moment (DobierzDolne,
  // DobierzGorne); what bending and compression do differently:
  bool Dobierz(bool dolne);
  // Areas from the counts after the count of a face changed.
  virtual void UstawPola(bool dolne);
  // The design moment a face must resist (the positive for the bottom) and
  // the axial force with it.
  virtual double MomentObliczeniowy(bool dodatni) const;
  virtual double SilaOsiowa() const { return 0; }
  // Bending ends the search where the resistance stops growing.
  virtual bool PrzerywaZastoj() const { return true; }
};

class TSciskanie : public TZginanie {
 public:
  using TZginanie::TZginanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TSilyPunktu& sily, const TKombinacjeMiejsca& kombinacje, int nd, int ng,
               const std::string& plaszczyzna);
  void Oblicz() override;
  void Kontroluj() override;
  double ZbrojenieMinimalne(double bw, double bf, double h, double hf, double fi, double c, double x) const;

  std::string Plaszczyzna = "Z";
  TKombinacjeMiejsca Kombinacje{};
  double N = 0, M = 0;

 protected:
  void UstawPola(bool dolne) override;
  double MomentObliczeniowy(bool) const override { return M; }
  double SilaOsiowa() const override { return N; }
  bool PrzerywaZastoj() const override { return false; }

 private:
  void Pola();
  void Rownaj(bool odDolnych);
};

class TScinanie : public TZginanie {
 public:
  using TZginanie::TZginanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, int procent, int nd, int ng,
               bool belka);
  void Oblicz() override;
  void Kontroluj() override;
  double VRd1(double d) const;
  double VRd2(double d) const;
  double VRd3(double d, double s) const;
  double RozstawMaksymalny(double d) const;
  void DobierzRozstaw(double& s, double d, double VSd) const;

  int Procent = 0;
  double CotTheta = 1;
  double sPlus = -1, sMinus = -1, AswsPlus = 0, AswsMinus = 0;
  TStalZbrojeniowa StalStrzemion;
  bool Belka = true;

 private:
  double Asw() const;
};

class TRysaUkosna : public TZginanie {
 public:
  using TZginanie::TZginanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
               const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, const TParametrySGU& sgu, double s,
               double d, double V);
  void Oblicz() override;
  // The inherited verification, and a width still above the limit when the
  // search reached the stirrup diameter is reported, not passed.
  void Kontroluj() override;
  double SzerokoscRysy(double s) const;  // mm

  TParametrySGU Sgu;
  double d = 0, sRob = 0, V = 0, s = 0, wk = 0;
};

class TSkrecanie : public TZginanie {
 public:
  using TZginanie::TZginanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, int nd, int ng, int procent,
               int kat);
  void Oblicz() override;
  void Kontroluj() override;

  double TSd = 0, VSd = 0;
  TStalZbrojeniowa StalStrzemion;
  int Procent = 0;
  double CotTheta = 1;
  double s = 1.0, Asws = 0;
};

class TRysaProstopadla : public TZginanie {
 public:
  using TZginanie::TZginanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TSilyPunktu& sily, const TParametrySGU& sgu, int nd, int ng);
  void MomentRysujacy();
  void Oblicz() override;
  void Kontroluj() override;
  // Stresses, reinforcement ratios and crack widths of the current bars.
  void SzerokoscRys();
  void DobierzDoRys();

  TParametrySGU Sgu;
  double McrPlus = 0, McrMinus = 0, SigmaPlus = 0, SigmaMinus = 0, RhoPlus = 0, RhoMinus = 0, wkPlus = 0,
         wkMinus = 0;
};

class TUgiecieZarysowane : public TZginanie {
 public:
  using TZginanie::TZginanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TSilyPunktu& sily, const TParametrySGU& sgu, const TDaneUgiecia& ugiecie, double alim, int nd,
               int ng);
  void Oblicz() override;
  void Kontroluj() override;
  double ModulEfektywny() const;
  void Sztywnosc();
  void Ugiecie();

  double alim = 0;
  TParametrySGU Sgu;
  TDaneUgiecia DaneUgiecia;
  double MPlus = 0, MMinus = 0, BPlus = 0, BMinus = 0, aPlus = 0, aMinus = 0;
};

// Cotangent of a strut angle given in degrees.
double Cotangens(double katStopnie);

// Formulas shared by the calculator's checks and the verification variants
// of the limit-state report.
namespace wzory {
double VRd1(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, int procent, double d);
double VRd2(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, double cot, double d);
double VRd3(const TPrzekrojZelbetowy& p, const TStalZbrojeniowa& strzemiona, double cot, double d, double s);
// Diagonal crack width (mm) for the stirrup spacing s.
double SzerokoscRysyUkosnej(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                            const TStalZbrojeniowa& strzemiona, double V, double d, double s);
// Torsion: wall thickness, core area, perimeter and the strut resistance TRd1.
struct TSkrecanieSekcji {
  double t, Ak, u, TRd1;
};
TSkrecanieSekcji Skrecanie(const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b, double cot);
double TRd2(const TPrzekrojZelbetowy& p, const TStalZbrojeniowa& strzemiona, double Ak, double cot, double s);
// Long-term modulus ratio of the crack check.
double AlfaERys(const TFunkcjeStrakon& f, const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                const TParametrySGU& sgu);
// Perpendicular cracks of given bars: cracking moments, bar stresses,
// reinforcement ratios and crack widths.
struct TRysyProstopadle {
  double McrPlus = 0, McrMinus = 0, SigmaPlus = 0, SigmaMinus = 0, RhoPlus = 0, RhoMinus = 0, wkPlus = 0,
         wkMinus = 0;
};
void MomentyRysujace(const TFunkcjeStrakon& f, const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                     const TParametrySGU& sgu, TRysyProstopadle& w);
void SzerokosciRys(const TFunkcjeStrakon& f, const TPrzekrojZelbetowy& p, const TBetonKalkulatora& b,
                   const TStalZbrojeniowa& stal, const TParametrySGU& sgu, const TSilyPunktu& s, double y1, double y2,
                   int nd, int ng, double As1, double As2, TRysyProstopadle& w);
}  // namespace wzory

}  // namespace qd6::zelbet
