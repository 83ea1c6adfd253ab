#include "results/rysunki/uklady_plaskich.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "results/belki_plaskie.h"
#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"

namespace qd6::wyniki {

namespace {

// In the reinforcement layer an element shows its axes only when it has
// steel, required or provided, in the face and direction chosen.
bool MaZbrojenie(const Wyniki& w, int e) {
  if (!w.Warstwa.Zbrojenie) return true;
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const int k = m.PlytaGX ? 2 : m.PlytaGY ? 3 : m.PlytaDX ? 0 : 1;
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  if (e < 1 || e > static_cast<int>(Z.size())) return false;
  return Z[e - 1].Pola[k] > 0 || Z[e - 1].Zadane[k] > 0;
}

}  // namespace

void RysujUkladyPlaskich(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const TypModeluZadania typ = w.TypModelu();
  if (typ != TypModeluZadania::OsiowaSymetria && typ != TypModeluZadania::Tarcza && typ != TypModeluZadania::Plyta &&
      typ != TypModeluZadania::Powloka)
    return;
  const ui::Color n = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, Kolor(w, KolorTla), ui::bsSolid);
  const double L = 20.0 * std::max(1, r.WielkoscOsi);
  const bool tylkoZ = r.Pokaz.TylkoOsZ;
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const std::string akcent(1, '`');
  // While an RC place is being picked or the RC design panel is up the
  // shell normals would cover the picked nodes and the panel's sketch.
  const bool bezNormalnych = w.Listy.TrwaWyborMiejscaZbrojenia ||
                             (w.ZelbetPlyt.DefiniowanieMiejsca && r.WyborWToku) ||
                             (w.Okno.PanelWymiaruWidoczny && w.Okno.PanelWymiaruWidoczny());
  struct Os {
    std::array<double, 3> d;
    std::string litera;
  };
  // A shell's axes are its own, not those of a section plane.
  std::vector<std::array<double, 3>> plaszczyzna;
  std::swap(plaszczyzna, w.Plaskie.PlaszczyznaPrzekroju);
  for (std::size_t i = 0; i < w.ElementyPlaskie.size() && i < r.SrodkiPlaskichEkranu.size(); ++i) {
    const int e = static_cast<int>(i) + 1;
    if (!ElementPlaskiWidoczny(w, e) || !MaZbrojenie(w, e)) continue;
    std::vector<Os> osie;
    if (typ == TypModeluZadania::Powloka) {
      std::array<double, 9> R;
      if (!WezlyWPlaszczyznieCiecia(w, e, R)) continue;
      if (!tylkoZ) {
        osie.push_back({{R[0], R[1], R[2]}, "x" + akcent});
        osie.push_back({{R[3], R[4], R[5]}, "y" + akcent});
      }
      if (!bezNormalnych) osie.push_back({{R[6], R[7], R[8]}, "z" + akcent});
    } else {
      if (typ != TypModeluZadania::Plyta || !tylkoZ) {
        osie.push_back({{1, 0, 0}, "x"});
        osie.push_back({{0, 1, 0}, "y"});
      }
      if (typ == TypModeluZadania::Plyta) osie.push_back({{0, 0, 1}, "z"});
    }
    for (const Os& o : osie) {
      // The screen components of the direction: rows 1 and 2 of the view.
      const double dx = V[0] * o.d[0] + V[1] * o.d[1] + V[2] * o.d[2];
      const double dy = V[3] * o.d[0] + V[4] * o.d[1] + V[5] * o.d[2];
      int x = r.SrodkiPlaskichEkranu[i].X, y = r.SrodkiPlaskichEkranu[i].Y;
      RysujStrzalkeOsi(w, c, x, y, L, dx, dy, 1, o.litera, false, false, false);
    }
  }
  std::swap(plaszczyzna, w.Plaskie.PlaszczyznaPrzekroju);
}

void RysujOsieMiejscOdczytu(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const double L = 20.0 * std::max(1, r.SkalaSymboli);
  const ui::Color k = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsSolid);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const bool bezZ = w.Warstwa.Zbrojenie || w.Warstwa.Rysy;
  // The elements' own axes, not those of the common system.
  std::vector<std::array<double, 3>> wspolny;
  std::swap(wspolny, w.Plaskie.WspolnyUklad);
  const char* litery[3] = {"x`", "y`", "z`"};
  for (const TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    const std::int32_t e = m.Rodzaj == kOdczytOsiPlaskich ? m.Element : 0;
    if (e < 1 || e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size()) || !ElementPlaskiWidoczny(w, e)) continue;
    std::array<double, 9> R;
    if (!OsieElementuWUkladzie(w, e, {}, R)) continue;
    for (int k3 = 0; k3 < (bezZ ? 2 : 3); ++k3) {
      const double* d = &R[static_cast<std::size_t>(3 * k3)];
      int x = r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)].X;
      int y = r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)].Y;
      RysujStrzalkeOsi(w, c, x, y, L, V[0] * d[0] + V[1] * d[1] + V[2] * d[2], V[3] * d[0] + V[4] * d[1] + V[5] * d[2],
                       1, litery[k3], false, false, false);
    }
  }
  std::swap(wspolny, w.Plaskie.WspolnyUklad);
}

void RysujKierunkiZbrojenia(Wyniki& w, ui::Canvas& c) {
  const auto& u = w.Plaskie.WspolnyUklad;
  Osie9 osie{};
  if (u.size() < 4 || !NormalnaTrojkata(u[0], u[1], u[2], osie)) return;
  const TStanRysunku& r = w.Rysunek;
  const auto& P = r.PunktyEkranu;
  ui::TPoint p{};
  const char* litery[2] = {"x`", "y`"};
  if (!w.Warstwa.Zbrojenie) {
    const double n = u[3][0];
    if (n >= 1 && n <= static_cast<double>(P.size()))
      p = P[static_cast<std::size_t>(n) - 1];
    else
      p = {Zaokraglij(u[3][1]), Zaokraglij(u[3][2])};
    if (p.X == 0 && p.Y == 0) return;
  } else {
    // A set whose place is a pole shows the pole instead.
    if (w.ZelbetPlyt.AktualneDaneZelb.Biegunowe != 0) return;
    bool jest = false;
    for (std::size_t i = 0; i < P.size() && i < w.WspolrzedneWezlow.size(); ++i) {
      if (i < w.WidoczneWezly.size() && w.WidoczneWezly[i] == 0) continue;
      if (!jest || P[i].X < p.X || (P[i].X == p.X && P[i].Y > p.Y)) p = P[i];
      jest = true;
    }
    if (!jest) return;
    litery[0] = "xZb", litery[1] = "yZb";
  }
  const ui::Color k = Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
  // R = V × axes: the screen x and y of the system's x and y axes (the
  // columns of the axes).
  const double* V = w.NaglowekZadania.MacierzWidoku;
  for (int j = 0; j < 2; ++j) {
    const double dx = V[0] * osie[j] + V[1] * osie[3 + j] + V[2] * osie[6 + j];
    const double dy = V[3] * osie[j] + V[4] * osie[3 + j] + V[5] * osie[6 + j];
    int x = p.X, y = p.Y;
    RysujStrzalkeOsi(w, c, x, y, 20, dx, dy, 1, litery[j], false, false, false);
  }
}

}  // namespace qd6::wyniki
