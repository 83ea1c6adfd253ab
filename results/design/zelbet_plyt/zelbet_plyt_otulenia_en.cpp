// The rules of the EN plate data dialog that need no window: the minimum
// covers of the four layers from the exposure data (EN 1992-1-1 4.4.1),
// the design strength of a steel grade, the steps of the age arrows and
// the fyk text of a composite bar.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/projekt_miejsca.h"

namespace qd6::wyniki {

namespace {

// The aggregate term of the bond rule for "4 mm" … "63 mm".
constexpr double kKruszywoZelbetPlytOtuleniaEn[5] = {4, 8, 16, 32, 68};
constexpr double kScieranie[4] = {0, 5, 10, 15};

double Nominalna(const TZbrojenieObszaru& z, double m) { return m + (z.KorektaOdchylek != 0 ? z.KorektaOdchylek : 10); }

double Najblizsza(double x) {
  const int tryb = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  std::fesetround(tryb);
  return r;
}

}  // namespace

// The structural class S4, lowered by a strong concrete (table 4.3N), by the
// slab geometry and by special quality control, raised by two for a 100-year
// working life; c_min,dur of table 4.4N for it.
double OtulinaTrwalosciEN(const TZbrojenieObszaru& z, int x) {
  int s = 4;
  if (z.Beton > KlasaObnizajacaEN(x)) --s;
  if (z.PlytaBelka) --s;
  if (z.KontrolaJakosci) --s;
  if (z.Okres100Lat) s += 2;
  return CminDurEN(s, x);
}
// The cover dialogs take the same rule as the data dialog.
double OtulinaMinimalnaTrwalosci(const TZbrojenieObszaru& z, int x) { return OtulinaTrwalosciEN(z, x); }

void PrzeliczOtuleniaEN(TZbrojenieObszaru& z) {
  const double a = kKruszywoZelbetPlytOtuleniaEn[std::min<int>(z.Kruszywo, 4)];
  // Top: durability with its allowances, abrasion and an uneven surface.
  const double e = z.DeltaCGamGora + OtulinaTrwalosciEN(z, z.EkspozycjaGora) - z.DeltaCStGora - z.DeltaCAddGora +
                   kScieranie[std::min<int>(z.Scieranie, 3)] + (z.NierownaPowierzchnia ? 5 : 0);
  const double gora = Nominalna(z, std::max(std::max(a, 10.0), e));
  // Bottom: nothing governs on a precast element; ground contact of a
  // foundation sets a floor.
  double m = 0;
  if (!z.NaPrefabrykacie)
    m = std::max(std::max(a, 10.0),
                 z.DeltaCGamDol + OtulinaTrwalosciEN(z, z.EkspozycjaDol) - z.DeltaCStDol - z.DeltaCAddDol);
  double dol = Nominalna(z, m);
  if (z.Obiekt == 1) dol = std::max(dol, z.Podloze == 0 ? 75.0 : 40.0);
  z.OtulinaMin[0] = z.OtulinaMin[1] = dol;
  z.OtulinaMin[2] = z.OtulinaMin[3] = gora;
}

double FydEN(double fyk, std::uint8_t sytuacja) { return sytuacja == 1 ? Najblizsza(fyk / 1.15) : fyk; }

int WiekPoStrzalce(int t, bool wGore) {
  if (wGore) {
    if (t < 7) t += 4;
    else if (t < 28) t += 7;
    else if (t < 360) t += 30;
    else t += 360;
    return std::min(t, 25500);
  }
  if (t < 29) t -= 7;
  else if (t < 361) t -= 30;
  else t -= 360;
  return std::max(t, 3);
}

std::string TekstFykKompozytu(const std::string& fyk) {
  std::size_t n = 0;
  while (n < fyk.size() && fyk[n] >= '0' && fyk[n] <= '9') ++n;
  if (n >= 4) return "A" + fyk.substr(1, 2);
  return fyk.substr(0, 3);
}

double FykZTekstuEN(const std::string& tekst) {
  if (!tekst.empty() && tekst[0] == 'A') return std::atof(("1" + tekst.substr(1) + "0").c_str());
  return std::atof(tekst.c_str());
}

}  // namespace qd6::wyniki
