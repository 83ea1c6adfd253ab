// The window pick of punching points (see wybor_punktow_przebicia.h).
#include "results/okno/przebicie/wybor_punktow_przebicia.h"

#include <algorithm>

#include "results/design/zelbet/przebicie.h"
#include "results/listy/otwieracze.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::vector<int> WyborPunktowOknem(Wyniki& w, zelbet::Przebicie& p, const ui::TRect& okno, bool dodawanie, bool odczyt) {
  std::vector<std::int32_t>& zbior = w.Rysunek.ZbiorWyboru;
  zbior.clear();
  auto& k = p.KonturKontrolny;
  const int n = std::min(zelbet::PunktowKonturu, static_cast<int>(k.size()));
  for (int i = 0; i < n; ++i) {
    const zelbet::PunktKonturu& q = k[static_cast<std::size_t>(i)];
    if (q.Aktywny == dodawanie || !q.Narysowany) continue;
    if (WOknieWyboru(okno, {q.EkranX, q.EkranY})) zbior.push_back(i + 1);
  }
  if (odczyt) {
    std::vector<TMiejsceOdczytu>& miejsca = w.Rysunek.MiejscaOdczytu;
    for (std::int32_t nr : zbior) {
      k[static_cast<std::size_t>(nr - 1)].Odczyt = true;
      const bool jest = std::any_of(miejsca.begin(), miejsca.end(), [nr](const TMiejsceOdczytu& m) {
        return m.Rodzaj == kOdczytPrzebicia && m.Wezel == nr;
      });
      if (jest) continue;
      TMiejsceOdczytu m{};
      m.Rodzaj = kOdczytPrzebicia;
      m.Wezel = nr;
      miejsca.push_back(m);
    }
  }
  std::vector<int> wybrane(zbior.begin(), zbior.end());
  zbior.clear();
  return wybrane;
}

}  // namespace qd6::wyniki
