#pragma once
// Verification variants of the checks used by the limit-state report of a
// picked section: they take the reinforcement chosen by the calculation and
// compute resistances or crack widths for the report to print. None designs
// bars, searches a spacing or reports a failure.
#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/sprawdzenia.h"

namespace qd6::zelbet::sprawdzenie {

class TScinanie {
 public:
  explicit TScinanie(const TFunkcjeStrakon& f) : F(f) {}
  virtual ~TScinanie() = default;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, int procent, int nd, int ng, double s,
               bool multi, int kat);
  void Wykonaj() {
    Pierwsza();
    Druga();
  }
  virtual void Pierwsza();
  virtual void Druga();

  TPrzekrojZelbetowy P;
  TSilyPunktu S;
  TBetonKalkulatora B;
  TStalZbrojeniowa Stal;
  bool Multi = false;
  double As1 = 0, As2 = 0, y1 = 0, y2 = 0;
  int nd = 0, rd1 = 0, rd2 = 0, rd3 = 0, ng = 0, rg1 = 0, rg2 = 0, rg3 = 0;
  int Procent = 0;
  double s = 0;
  TStalZbrojeniowa StalStrzemion;
  double VRd1 = 0, VRd2 = 0, VRd3 = 0;
  double CotTheta = 1;

 protected:
  const TFunkcjeStrakon& F;
  void UstawPola(int nd, int ng);
  void RozmiescDolne();
  void RozmiescGorne();
};

class TRysaProstopadla : public TScinanie {
 public:
  using TScinanie::TScinanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TSilyPunktu& sily, const TParametrySGU& sgu, int nd, int ng, bool multi);
  void Pierwsza() override;
  void Druga() override {}

  TParametrySGU Sgu;
  wzory::TRysyProstopadle Wynik;
};

class TSkrecanie : public TScinanie {
 public:
  using TScinanie::TScinanie;
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, int nd, int ng, int procent, int kat,
               double s);
  void Pierwsza() override;
  void Druga() override {}

  double TSd = 0, VSd = 0, Asws = 0, TRd1 = 0, TRd2 = 0;
};

class TRysaUkosna {
 public:
  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton,
               const TStalZbrojeniowa& stalStrzemion, const TSilyPunktu& sily, const TParametrySGU& sgu, double s,
               double d, double V);
  void ObliczRyse();

  TPrzekrojZelbetowy P;
  TSilyPunktu S;
  TBetonKalkulatora B;
  TStalZbrojeniowa StalStrzemion;
  TParametrySGU Sgu;
  double d = 0, V = 0, s = 0, wk = 0;
};

}  // namespace qd6::zelbet::sprawdzenie
