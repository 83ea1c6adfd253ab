#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"

#include <cfenv>
#include <cmath>

#include "common/klasy_betonu.h"

namespace qd6::wyniki {

double GammaCBetonuEN(const TZbrojenieObszaru& z) {
  if (z.Sytuacja == 0) return 1.2;
  if (z.Sytuacja == 2) return 1.0;
  return z.BezZalacznikaPL ? 1.5 : 1.4;
}

void WytrzymalosciBetonuEN(TZbrojenieObszaru& z, double fck) {
  if (!(fck > 0) || z.WiekBetonu <= 0) return;
  if (z.AlfaCC == 0) z.AlfaCC = 1;
  if (z.AlfaCT == 0) z.AlfaCT = 1;
  using R = long double;
  // The 28-day values of the class from EN 1992-1-1 table 3.1.
  const TWartosciBetonu b = WartosciBetonuEN(fck);
  const R ck = fck;
  const R cm = ck + 8;
  const R ctm = b.Fctm;
  // Strength development with the cement class (EN 1992-1-1 3.1.2).
  const R s = z.KlasaCementu == 0 ? 0.20L : (z.KlasaCementu == 1 ? 0.25L : 0.38L);
  const R t = z.WiekBetonu;
  const R beta = std::exp(s * (1 - std::sqrt(28 / t)));
  R cmT, ckT, ctmT;
  if (z.WiekBetonu < 28) {
    cmT = beta * cm;
    ckT = cmT - 8;
    ctmT = beta * ctm;
  } else {
    cmT = cm;
    ckT = ck;
    ctmT = std::pow(beta, 2.0L / 3.0L) * ctm;
  }
  const R gc = GammaCBetonuEN(z);
  const R kt = z.Kt;
  // The aggregate factor of the modulus: basalt, quartzite, limestone,
  // sandstone (any other kind counts as sandstone).
  const R wk = z.RodzajKruszywa == 0 ? 1.2L : (z.RodzajKruszywa == 1 ? 1.0L : (z.RodzajKruszywa == 2 ? 0.9L : 0.7L));
  // The modulus at the age of loading, Ecm(t) = (fcm(t)/fcm)^0,3·Ecm (3.5).
  const int tryb = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const R ecm = std::nearbyint(wk * static_cast<R>(b.Ecm) * std::pow(cmT / cm, 0.3L));
  std::fesetround(tryb);
  // fctk,0,05 follows fctm to the age of loading.
  const R ctkT = static_cast<R>(b.Fctk) * ctmT / ctm;
  z.Fcm = static_cast<double>(cm);
  z.Fctm = static_cast<double>(ctm);
  z.FcmT = static_cast<double>(cmT);
  z.FckT = static_cast<double>(ckT);
  z.FctmT = static_cast<double>(ctmT);
  z.Fcd = static_cast<double>(kt * static_cast<R>(z.AlfaCC) * ckT / gc);
  z.Fctd = static_cast<double>(kt * static_cast<R>(z.AlfaCT) * ctkT / gc);
  z.Ecm = static_cast<double>(ecm);
}

}  // namespace qd6::wyniki
