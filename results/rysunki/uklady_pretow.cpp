// The local axes x`, y` and z` of every shown bar drawn at its middle: all
// three, or only the second and third with "Tylko osie y`z` prętów"; in the
// steel and timber design layers and while the RC design of bars picks its
// places only the picked bars when some are picked; after a member was
// refused for its sections or its bend, only its bars.
#include <algorithm>

#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/czytanie_zadania.h"

namespace qd6::wyniki {

void RysujUkladyPretow(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const TStanWarstwPretow& s = w.WarstwyPretow;
  const ui::Color n = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, Kolor(w, KolorTla), ui::bsSolid);
  // The bars picked now, or else those of a member just refused.
  const bool biezace =
      (w.Warstwa.KlasyStali || w.Warstwa.Drewno || s.Wybor.Tryby.ZelbetPretow) && !r.ZbiorWyboru.empty();
  const std::vector<std::int32_t>& zbior = biezace ? r.ZbiorWyboru : r.PretyOdrzucone;
  const bool wybrane = !zbior.empty();
  const std::array<bool, 3> osie{wybrane || !s.Pokaz.TylkoZBelek, true, true};
  const std::string akcent(1, '`');
  const bool en = w.Menu.UkladOsiEN;
  const std::array<std::string, 3> litery{"x" + akcent, (en ? "z" : "y") + akcent, (en ? "y" : "z") + akcent};
  for (std::size_t b = 0; b < w.ElementyPretowe.size() && b < r.SrodkiPretowEkranu.size(); ++b) {
    const std::int32_t pret = static_cast<std::int32_t>(b + 1);
    if (!PretWidoczny(w, pret)) continue;
    if (wybrane && std::find(zbior.begin(), zbior.end(), pret) == zbior.end()) continue;
    const std::array<double, 9> o = OsiePretaWWidoku(w, pret);
    for (int i = 0; i < 3; ++i) {
      if (!osie[i]) continue;
      int x = r.SrodkiPretowEkranu[b].X, y = r.SrodkiPretowEkranu[b].Y;
      RysujStrzalkeOsi(w, c, x, y, 20, o[3 * i], o[3 * i + 1], 1, litery[i], false, false, false);
    }
  }
}

}  // namespace qd6::wyniki
