#include "results/rysunki/odczyty_stref.h"

#include <algorithm>
#include <string>

#include "results/design/zelbet_plyt/zelbet_plyt_strefy.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/miejsca_odczytu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool DodajOdczytyStref(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  const std::vector<std::int32_t> mozliwe = ElementyPrzeciazone(w);
  bool dodane = false;
  for (std::int32_t e : elementy)
    if (std::find(mozliwe.begin(), mozliwe.end(), e) != mozliwe.end() &&
        DodajMiejsceElementu(w.Rysunek.MiejscaOdczytu, kOdczytStrefy, e))
      dodane = true;
  return dodane;
}

void RysujOdczytyZbrojeniaWym(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& R = w.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  for (TMiejsceOdczytu& miejsce : R.MiejscaOdczytu) {
    const std::int32_t e = miejsce.Element;
    if (miejsce.Rodzaj != kOdczytStrefy || e < 1 || e > static_cast<std::int32_t>(R.SrodkiPlaskichEkranu.size()))
      continue;
    // A zone that needs steel in neither direction has its steel line only.
    const std::vector<std::string> linie = LinieOdczytuStrefy(w, e);
    if (linie.size() < 2) continue;
    for (const std::string& l : linie) DodajLinieEtykiety(w, l);
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, R.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], miejsce,
                  ui::clYellow);
  }
}

}  // namespace qd6::wyniki
