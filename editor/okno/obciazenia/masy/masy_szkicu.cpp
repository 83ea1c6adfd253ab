#include "editor/okno/obciazenia/masy/masy_szkicu.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/liczby.h"
#include "common/obroty.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

std::vector<TMasa> CzytajMasySkupione(const Edytor& e) {
  std::vector<TMasa> masy;
  const PlikZadania& plik = e.zadanie.Pliki.MAS;
  if (plik.Istnieje() && !OdczytUdany(e, plik, plik.CzytajWszystkie(masy))) masy.clear();
  return masy;
}

int PromienMasy(double m, double mmax) { return std::max(Zaokraglij(m / mmax * 20), 4); }

void RysujMasy(Edytor& e, ui::Canvas& c) {
  // Read quietly: the switch that showed them has told of a damaged file.
  std::vector<TMasa> masy;
  if (e.zadanie.Pliki.MAS.CzytajWszystkie(masy) != StanPliku::Ok || masy.empty()) return;
  const auto& pw = e.Widok.PunktyWezlow;
  const auto pokazany = [&](std::int32_t n) {
    return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= pw.size() &&
           static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && e.WidoczneWezly[n - 1];
  };
  double mmax = 0, suma = 0;
  for (const TMasa& m : masy) {
    if (!pokazany(m.Wezel)) continue;
    mmax = std::max(mmax, static_cast<double>(m.Masa));
    suma += m.Masa;
  }
  const StanRysunku& s = e.Rysunek;
  UstawPioroSzkicu(e, c, 2, ui::clGray, ui::psSolid, 8, s.KolorGranatowy, ui::fsBold, s.KolorTla, ui::bsClear);
  c.Pen.Mode = ui::pmCopy;
  if (mmax > 0) {
    for (const TMasa& m : masy) {
      if (!pokazany(m.Wezel) || m.Masa <= 0) continue;
      const int r = PromienMasy(m.Masa, mmax);
      const ui::TPoint p = pw[m.Wezel - 1];
      c.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
    }
  }
  c.TextOut(s.PoczatekRamkiX + 2, s.PoczatekRamkiY + 2,
            OpisNaRysunku(e, "Suma mas", ": ") + FormatujWartosc(e.Liczby, 0, 4, 4, suma) + " kg");
  c.Pen.Width = 1;
}

}  // namespace qd6::edytor
