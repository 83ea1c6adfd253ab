#pragma once
// TSGN: ultimate bending resistance of a reinforced double-T section under an
// axial force, by strain compatibility over 1 mm strips and a scan of the
// strain plane through the three ultimate strain domains.
#include <cstdint>
#include <vector>

#include "results/design/zelbet/kalkulator_model.h"

namespace qd6::zelbet {

// Area of n bars of diameter fi, less 1e-20 m² as every check takes it.
double PolePretow(double n, double fi);
// Rounding to the nearest integer, a half to the even neighbour.
int Zaokraglij(double v);

class TSGN {
 public:
  explicit TSGN(const TFunkcjeStrakon& f) : F(f) {}

  void Inicjuj(const TPrzekrojZelbetowy& przekroj, const TBetonKalkulatora& beton, const TStalZbrojeniowa& stal,
               double as1, double as2);
  void ProfilSzerokosci();
  // Top face compressed: MRdPlus (>= 0), NPlus, xPlus and the placed flags.
  void NosnoscDodatnia(bool Multi, double N);
  // Bottom face compressed: MRdMinus (<= 0), NMinus, xMinus.
  void NosnoscUjemna(bool Multi, double N);

  TPrzekrojZelbetowy Przekroj;
  TBetonKalkulatora Beton;
  TStalZbrojeniowa Stal;
  double MRdPlus = 0, MRdMinus = 0, NPlus = 0, NMinus = 0, xPlus = 0, xMinus = 0;
  bool DolnePolozone = false, GornePolozone = false;
  // No strain configuration reached the given axial force (a tension larger
  // than the bars carry); the resistance is then reported as 0.
  bool BrakPrzeciecia = false;
  double PaskowNaMetr = 1000;
  double As1 = 0, As2 = 0;

 private:
  struct TRoboczy {
    double bSc, bPrz, bw, hSc, hPrz, H, cSc, cPrz, fiSc, fiPrz;
  };
  struct TKonfiguracja {
    double eC, eO, eSA, eSB, x;
  };
  const TFunkcjeStrakon& F;
  TRoboczy R{};
  double yB = 0, yA = 0, y0 = 0;
  std::int32_t nB = 0, rB1 = 0, rB2 = 0, rB3 = 0, nA = 0, rA1 = 0, rA2 = 0, rA3 = 0;
  std::vector<double> SzerokosciOdGory, SzerokosciOdDolu;
  const std::vector<double>* Szerokosci = nullptr;

  double NaprezenieBetonu(double e) const;
  double NaprezenieStali(double e) const;
  double Odksztalcenie(double eO, double eC, double z) const;
  double SilaBetonu(double x, double eO, double eC) const;
  double MomentBetonu(double x, double eO, double eC) const;
  // The strip sum of the concrete stress over the compressed depth x, each
  // strip's force taken with its lever arm y0 - z when `moment` is set.
  double CalkaBetonu(double x, double eO, double eC, bool moment) const;
  double SilaStali(double eSB, double eSA) const;
  double MomentStali(double eSB, double eSA) const;
  TKonfiguracja Konfiguracja(int domena, int i) const;
  void Nosnosc(bool goraSciskana, bool Multi, double N);
};

}  // namespace qd6::zelbet
