// The crack read-out places and their labels. The widths are those of the
// crack map last computed for the crack variant shown (Wyniki::ZelbetPlyt.
// MapaRys.SzerokosciWarstw), so a label always says what the map shows.
#include "results/rysunki/odczyty_rys.h"

#include <algorithm>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/miejsca_odczytu.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// A wall, or a shell whose crack layer shows its membrane state.
bool StanTarczowyRys(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Tarcza ||
         (w.TypModelu() == TypModeluZadania::Powloka && w.ZelbetPlyt.MapaRys.Menu.StanTarczowyRys);
}

}  // namespace

bool SaOdczytyRys(const Wyniki& w) {
  const auto& M = w.Rysunek.MiejscaOdczytu;
  return std::any_of(M.begin(), M.end(), [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytRys; });
}

bool DodajOdczytyRys(Wyniki& w, const std::vector<std::int32_t>& elementy) {
  const TMapaRys& r = w.ZelbetPlyt.MapaRys;
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  bool dodane = false;
  for (std::int32_t e : elementy) {
    if (e < 1 || e > static_cast<std::int32_t>(r.KierunkiRys.size()) ||
        r.KierunkiRys[static_cast<std::size_t>(e - 1)].Szerokosc == 0)
      continue;
    if (DodajMiejsceElementu(M, kOdczytRys, e)) dodane = true;
  }
  return dodane;
}

void RysujOdczytyRys(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMapaRys& r = s.MapaRys;
  TStanRysunku& R = w.Rysunek;
  if (w.Warstwa.ModelUgiety || !SaOdczytyRys(w)) return;
  const bool tarcza = StanTarczowyRys(w);
  // The letters follow the direction system of each place's set; the
  // current set is given back afterwards.
  const TZbrojenieObszaru biezacy = s.AktualneDaneZelb;
  std::int32_t przeczytany = -1;
  c.Pen.Mode = ui::pmCopy;
  auto mm = [&w](double v) { return FormatujLiczbe(w.Liczby, 2, v) + "mm"; };
  for (TMiejsceOdczytu& miejsce : R.MiejscaOdczytu) {
    const std::int32_t e = miejsce.Element;
    if (miejsce.Rodzaj != kOdczytRys || e < 1 || e > static_cast<std::int32_t>(r.SzerokosciWarstw.size()) ||
        e > static_cast<std::int32_t>(R.SrodkiPlaskichEkranu.size()) || !ElementPlaskiWidoczny(w, e))
      continue;
    const std::size_t i = static_cast<std::size_t>(e - 1);
    const std::int32_t p = i < s.ZbrojenieWPunktach.size() ? s.ZbrojenieWPunktach[i].Miejsce : 0;
    if (p != przeczytany && p > 0) {
      przeczytany = p;
      if (!CzytajZestaw(w, p, s.AktualneDaneZelb)) s.AktualneDaneZelb = biezacy;
    }
    const auto& sz = r.SzerokosciWarstw[i];
    if (tarcza) {
      DodajLinieEtykiety(w, "s=" + mm(std::max(sz[0], sz[1])));
    } else {
      const std::size_t k = r.Menu.NaDole ? 0 : 2;
      for (std::size_t j = k; j < k + 2; ++j)
        if (sz[j] > 0) DodajLinieEtykiety(w, "s" + LiteraKierunku(w, static_cast<int>(j + 1)) + "=" + mm(sz[j]));
    }
    if (R.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, R.SrodkiPlaskichEkranu[i], miejsce, ui::clYellow);
  }
  s.AktualneDaneZelb = biezacy;
}

}  // namespace qd6::wyniki
