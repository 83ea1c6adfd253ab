// The coordinate read-out labels: at every coordinate place (kind 0) on a
// shown node a yellow label with the node's coordinates in the axes the
// model type has (at an arc centre its coordinates Xs, Ys, Zs), or with
// "Tylko Markery" a small red square only.
#include "common/liczby.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// Which of X, Y and Z a model type has: the plane models of the XZ plane
// show X and Z, the beam X alone, the grillage and the plane-element
// models X and Y, the space models all three.
std::array<bool, 3> OsieModelu(TypModeluZadania t) {
  using enum TypModeluZadania;
  const bool y = t == Krata3D || (t >= Ruszt && t <= Powloka);
  const bool z = t == KrataPlaska || t == Krata3D || t == RamaPlaska || t == Rama3D || t == Powloka;
  return {true, y, z};
}

}  // namespace

void RysujWspolrzedneOdczytu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const int N = static_cast<int>(w.WspolrzedneWezlow.size());
  auto pokazany = [&](std::int32_t n) {
    return n >= 1 && n <= N && n <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[n - 1] != 0;
  };
  c.Pen.Mode = ui::pmCopy;
  UstawPioro(w, c, 2, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  const bool markery = w.WarstwyPretow.Pokaz.TylkoMarkery;
  const std::array<bool, 3> osie = OsieModelu(w.TypModelu());
  static const char* const nazwy[3] = {"X=", "Y=", "Z="};
  const int m = w.Liczby.MiejscaDziesietneRysunku;
  static const char* const nazwyLuku[3] = {"Xs=", "Ys=", "Zs="};
  for (TMiejsceOdczytu& miejsce : r.MiejscaOdczytu) {
    if (miejsce.Rodzaj != kOdczytWspolrzednych) continue;
    // The centre of an arc: its computed point, labelled Xs, Ys, Zs.
    const bool luk = miejsce.Slowa[0] == kSrodekLuku;
    if (luk && (miejsce.Wezel < 1 || miejsce.Wezel > static_cast<std::int32_t>(r.PunktyOdczytu.size()))) continue;
    if (!luk && !pokazany(miejsce.Wezel)) continue;
    const Punkt3 q = luk ? r.PunktyOdczytu[static_cast<std::size_t>(miejsce.Wezel - 1)]
                         : w.WspolrzedneWezlow[static_cast<std::size_t>(miejsce.Wezel - 1)];
    const ui::TPoint p = luk ? PunktNaEkran(w, q) : PunktMiejscaOdczytu(w, miejsce);
    if (markery) {
      c.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
      continue;
    }
    for (int k = 0; k < 3; ++k)
      if (osie[k]) DodajLinieEtykiety(w, (luk ? nazwyLuku : nazwy)[k] + FormatujLiczbe(w.Liczby, m, q[k]) + "m");
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, miejsce, ui::clYellow);
  }
  r.LinieEtykiety.clear();
}

}  // namespace qd6::wyniki
