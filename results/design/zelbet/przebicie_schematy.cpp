// The choice of the load cases with point forces (see przebicie_schematy.h).
#include "results/design/zelbet/przebicie_schematy.h"

#include <algorithm>
#include <cmath>

#include "common/bufor_listy.h"
#include "common/liczby_delphi.h"

namespace qd6::zelbet {

namespace {

std::string G4(double v, char sep) { return FloatToStrF(v, ffGeneral, 4, 0, sep); }

std::string Skladnik(const WariantSilSkupionych& w, char sep) {
  return std::to_string(w.Numer) + "*" + G4(w.Mnoznik, sep);
}

}  // namespace

std::vector<std::string> WierszeSchematow(const std::vector<WariantSilSkupionych>& w, char separator) {
  std::size_t tekst = 0, mnoznik = 0, sila = 0;
  for (const auto& s : w) {
    tekst = std::max(tekst, LiczbaZnakow(s.Tekst));
    mnoznik = std::max(mnoznik, LiczbaZnakow(G4(s.Mnoznik, separator)));
    sila = std::max(sila, LiczbaZnakow(G4(s.MaxSila, separator)));
  }
  std::vector<std::string> wiersze;
  for (const auto& s : w) {
    const std::string m = G4(s.Mnoznik, separator), f = G4(s.MaxSila, separator);
    wiersze.push_back(Dopelnij(s.Tekst, tekst) + "   " + Dopelnij(m, mnoznik) + "   " + DopelnijZLewej(f, sila));
  }
  return wiersze;
}

double KrokMnoznika(double mnoznik, bool wGore) {
  // Rounded to the step so that 0,15 − 0,1 is not left at 0,0499….
  const double m = std::round((mnoznik + (wGore ? 0.1 : -0.1)) * 1e9) / 1e9;
  return std::max(0.1, m);
}

OcenaWyboruSchematow OcenWyborSchematow(std::vector<WariantSilSkupionych>& w, std::vector<bool>& zaznaczone,
                                        int wybrana, char separator) {
  zaznaczone.resize(w.size(), false);
  OcenaWyboruSchematow o;
  int liczba = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    w[i].Wybrany = zaznaczone[i];
    if (!zaznaczone[i]) continue;
    if (o.BiezacyWariant == 0) o.BiezacyWariant = w[i].Numer;
    ++liczba;
  }
  if (liczba == 0) {
    if (w.empty()) return o;
    if (wybrana < 0 || wybrana >= static_cast<int>(w.size())) {
      zaznaczone[0] = true;
      o.Wynik = WynikWyboruSchematow::NicNieWybrano;
      return o;
    }
    zaznaczone[static_cast<std::size_t>(wybrana)] = true;
    return OcenWyborSchematow(w, zaznaczone, wybrana, separator);
  }
  if (w.size() == 1) return o;
  std::string t = "(";
  bool pierwszy = true;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!zaznaczone[i]) continue;
    t += (pierwszy ? "" : " + ") + Skladnik(w[i], separator);
    pierwszy = false;
  }
  o.Tekst = t + ")";
  o.Wynik = liczba > 1 ? WynikWyboruSchematow::PytanieSuma : WynikWyboruSchematow::PytanieJeden;
  return o;
}

}  // namespace qd6::zelbet
