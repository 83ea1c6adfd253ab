#include "editor/okno/edycja/uklady_wezlow_szkicu.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"

namespace qd6::edytor {

void RysujUkladyWezlowe(Edytor& e, ui::Canvas& c, bool punkty) {
  std::vector<TUkladWezla> uklady = e.UkladyWezlowZadania;
  if (uklady.empty() && e.Pliki().KIW.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().KIW, uklady));  // read only: a damaged file gives its whole records
  if (uklady.empty()) return;
  const StanRysunku& s = e.Rysunek;
  const int dl = s.CelRysunku == 2 ? Zaokraglij(5 * s.PunktyNaMilimetr) : 20;
  const auto& pw = e.Widok.PunktyWezlow;
  const bool osiowa = e.TypModelu() == TypModeluZadania::OsiowaSymetria;
  const std::string nazwy[3] = {osiowa ? "R" : "X", "Y", "Z"};
  for (const TUkladWezla& u : uklady) {
    const std::int32_t n = std::abs(u.Wezel);
    if (u.Rodzaj == RodzajUkladuWezla::Brak || n < 1 || n > e.LiczbaWezlow() || static_cast<std::size_t>(n) > pw.size() ||
        static_cast<std::size_t>(n) > e.WidoczneWezly.size() || !e.WidoczneWezly[n - 1] ||
        static_cast<std::size_t>(n) > e.WspolrzedneWezlow.size())
      continue;
    TMacierz3 osie;
    if (!OsieUkladuWezla(e, u, osie)) continue;
    if (punkty && UkladZPunktow(u.Rodzaj)) {
      for (int k = 0; k < static_cast<int>(u.Rodzaj); ++k) {  // its points: one or two
        const double* q = k == 0 ? u.Punkt1 : u.Punkt2;
        std::vector<std::string> linie;
        for (int i = 0; i < 3; ++i) linie.push_back(nazwy[i] + "=" + FormatujLiczbe(e.Liczby, e.Naglowek().MiejscaSzkicu, q[i]) + "m");
        const ui::TPoint p = RzutujPunkt(e, {q[0], q[1], q[2]});
        UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorNiebieski, ui::bsSolid);
        c.Rectangle(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
        // The box is placed afresh at each drawing, as a read-out's is.
        TOdczytRysunku o{};
        RysujEtykieteOdczytu(e, c, p, linie, o, ui::clAqua);
      }
    }
    // The axes: the model's directions of the columns, as the view shows them.
    UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    const TPunkt3 a{w.x, w.y, w.z};
    const ui::TPoint pa = RzutujPunkt(e, a);
    const char* osi[3] = {"x`", "y`", "z`"};
    for (int i = 0; i < 3; ++i) {
      // A kilometre along the axis, projected: the direction in pixels.
      constexpr double L = 1000;
      const ui::TPoint pb = RzutujPunkt(e, {a.x + L * osie[0][i], a.y + L * osie[1][i], a.z + L * osie[2][i]});
      RysujStrzalkeOsi(c, pw[n - 1], pb.X - pa.X, pb.Y - pa.Y, dl, osi[i]);
    }
  }
}

}  // namespace qd6::edytor
