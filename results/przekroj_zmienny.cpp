#include "results/przekroj_zmienny.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/zadanie.h"

namespace qd6::wyniki {

double PolowaPrzyrostu(const Wyniki& w, const TPret& p, double zbieznosc, double x) {
  Punkt3 Q{0, 0, 0};
  if (p.WektorKIZ >= 1 && static_cast<std::size_t>(p.WektorKIZ) <= w.WektoryOdniesieniaDrugie.size()) {
    const TWektorOdniesienia& r = w.WektoryOdniesieniaDrugie[static_cast<std::size_t>(p.WektorKIZ - 1)];
    Q = {r.x, r.y, r.z};
  }
  auto odleglosc = [&](std::int32_t wezel) {
    if (wezel < 1 || static_cast<std::size_t>(wezel) > w.WspolrzedneWezlow.size()) return 0.0;
    const Punkt3& a = w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)];
    return std::sqrt((a[0] - Q[0]) * (a[0] - Q[0]) + (a[1] - Q[1]) * (a[1] - Q[1]) + (a[2] - Q[2]) * (a[2] - Q[2]));
  };
  const double d1 = odleglosc(p.Wezel1), d2 = odleglosc(p.Wezel2);
  return (d1 < d2 ? d1 + x : d1 - x) * zbieznosc / 2;
}

bool PrzekrojeZmienne::Zmienny(std::int32_t numer, const TPrzekroj& t) {
  if (t.Zmienny == 0 || std::fabs(t.Zbieznosc) < 0.1) return false;
  auto it = opisy_.find(numer);
  if (it == opisy_.end()) {
    TOpisPrzekrojuParam o;
    const std::string nazwa = NazwaPlikuNumerowana("", numer);
    const bool ok = CzytajOpisPrzekrojuZmiennego(w_.Sciezka(nazwa.substr(1)), o);
    it = opisy_.emplace(numer, ok ? std::optional<TOpisPrzekrojuParam>(o) : std::nullopt).first;
  }
  return it->second.has_value();
}

bool PrzekrojeZmienne::WMiejscu(const TPret& p, std::int32_t numer, const TPrzekroj& t, double x, TPrzekroj& wynik) {
  if (!Zmienny(numer, t)) {
    wynik = t;
    return true;
  }
  wynik = t;
  return CharakterystykiPrzekroju(*opisy_[numer], wynik, PolowaPrzyrostu(w_, p, t.Zbieznosc, x), w_.PunktyNaprezen);
}

}  // namespace qd6::wyniki
