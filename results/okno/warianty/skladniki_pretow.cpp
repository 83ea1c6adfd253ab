// The value lists of the envelope's components at a bar place: the bar
// forces and the bar stresses.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/warianty/skladniki_wspolne.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void BudujListeSkladnikowSilPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                   const std::vector<double>& wartosci, int skladowa, bool maks, bool wzor610a,
                                   TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const bool przestrzenny = skladniki::Przestrzenny(w);
  // The EN names of the local axes call the second component z, the
  // third y (and likewise the moments).
  const bool en = NazwyOsiENZamieniaja(w);
  const char* y = en ? "z" : "y";
  const char* z = en ? "y" : "z";
  const std::string naglowki[6] = {" N[kN]",
                                   przestrzenny ? std::string(" T") + y + "[kN]" : " T[kN]",
                                   przestrzenny ? std::string(" T") + z + "[kN]" : " T[kN]",
                                   " Ms[kNm]",
                                   przestrzenny ? std::string(" M") + y + "[kNm]" : " Mg[kNm]",
                                   przestrzenny ? std::string(" M") + z + "[kNm]" : " Mg[kNm]"};
  l.Naglowki[1] = skladowa >= 1 && skladowa <= 6 ? naglowki[skladowa - 1] : "";
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  double suma = 0;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    const std::int32_t e = warianty[i];
    const double f = MnoznikSkladnika(w, e, maks, wzor610a);
    const std::string mn = std::fabs(f - 1) < 0.001 ? std::string("  1,0") : skladniki::Po("  ", FormatujWartosc(w.Liczby, 0, 4, 4, f));
    suma += f * wartosci[i];
    linie.push_back({std::to_string(std::abs(e)), skladniki::Po(" ", FormatujLiczbe(w.Liczby, d, wartosci[i])), mn,
                     skladniki::Po(" ", FormatujLiczbe(w.Liczby, d, f * wartosci[i])), skladniki::Atrybut(w, e, wzor610a || !w.Menu.AutomatEN, true)});
  }
  skladniki::Uloz(l, 5, linie, {2, 4});
  if (warianty.size() > 1) {
    // The sum under the design values.
    const int od = l.Szerokosci[0] + l.Szerokosci[1] + l.Szerokosci[2];
    std::string linia(static_cast<std::size_t>(od), ' ');
    linia += "Suma: ";
    linia += FormatujLiczbe(w.Liczby, d, suma);
    l.Max.push_back(linia);
  }
  if (w.Menu.AutomatEN) {
    l.Max.push_back("");
    l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
  }
  l.DwieListy = false;
}

void BudujListeSkladnikowNaprezenPretow(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                        const std::vector<double>& wartosci, bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " [MPa]";
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  skladniki::ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, "", l, true);
}

}  // namespace qd6::wyniki
