// The place and the variant of the crack layer. The map is computed from
// the task files at every choice; nothing is stored but the choice itself.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_miejsca.h"

#include <algorithm>

#include "common/rekordy_obciazen.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/opis_wariantu.h"
#include "results/widok.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void PoliczMapeRys(Wyniki& w) {
  if (w.TypModelu() == TypModeluZadania::Tarcza)
    RysyTarczy(w);
  else if (w.TypModelu() == TypModeluZadania::Plyta)
    RysyPlyty(w);
  else if (w.TypModelu() == TypModeluZadania::Powloka)
    RysyPowloki(w);
}

std::string PodpisWariantuRys(Wyniki& w, std::int32_t v) {
  std::string t = std::to_string(v) + "/" + std::to_string(v - w.LiczbaBazowych());
  TSchematObciazen r{};
  if (v >= 1 && w.Plik("WAR", sizeof(TSchematObciazen)).Czytaj(v - 1, r) == StanPliku::Ok) t += "." + r.Nazwa.Tekst();
  return t;
}

std::vector<std::int32_t> WariantyMenuRys(Wyniki& w) {
  std::vector<std::int32_t> lista;
  if (w.ZelbetPlyt.WariantyDoRys.size() < 2) return lista;
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  for (std::size_t i = 0; i < war.size(); ++i)
    if (war[i].Rysy == 1) lista.push_back(static_cast<std::int32_t>(i + 1));
  return lista;
}

void WybierzMiejsceRys(Wyniki& w, std::int32_t n) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  const std::int32_t N = static_cast<std::int32_t>(LiczbaZestawow(w));
  if (n > N) return;
  if (n > 0) {
    s.NrMiejsca = n;
    (void)CzytajZestaw(w, n, s.AktualneDaneZelb);  // a set the file does not hold leaves the data as they were
    s.BiezaceMiejsca = {n};
    s.Menu.UkladyDlaPlyt = s.Menu.UkladyPlaskich = s.AktualneDaneZelb.PokazUklady != 0;
  } else {
    if (n == 0) {
      s.BiezaceMiejsca.clear();
      for (std::int32_t k = 1; k <= N; ++k) s.BiezaceMiejsca.push_back(k);
      s.NrMiejsca = 0;
    }
    // Several places have no one variant caption.
    r.NazwaWariantuRys.clear();
  }
  // The elements of the places marked, no bars added by this computation.
  ZaznaczElementyMiejsc(w);
  s.GranicaDozbrojeniaDol = s.GranicaDozbrojeniaGora = -1;
  PoliczMapeRys(w);
  // A plate, or a shell in its bending state, shows the face that has
  // cracks.
  if (w.TypModelu() == TypModeluZadania::Plyta ||
      (w.TypModelu() == TypModeluZadania::Powloka && s.MapaRys.Menu.StanPlytowyRys))
    (void)UstawStroneRys(w);  // no cracked face leaves the face as it is
  (void)ZmienWariant(w);  // called for the variant menu it settles
}

void WybierzWariantRys(Wyniki& w, std::int32_t v, const std::string& podpis) {
  TMapaRys& r = w.ZelbetPlyt.MapaRys;
  r.NazwaWariantuRys = podpis;
  w.BiezacyWariant = v;
  r.WariantZarysowania = v;
  PoliczMapeRys(w);
  (void)ZmienWariant(w);  // called for the variant menu it settles
  if (w.TypModelu() == TypModeluZadania::Plyta && !r.WarstwaZarysowana[0] && !r.WarstwaZarysowana[1])
    (void)UstawStroneRys(w);  // no cracked face leaves the face as it is
}

void TylkoZbrojoneElementy(Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::size_t E = w.ElementyPlaskie.size();
  w.WidocznePlaskie.assign(E, 0);
  if (s.MapaRys.Menu.TylkoZbrojone) {
    std::vector<TZbrojeniePowloki> zb3;
    static_cast<void>(CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), zb3));  // its message is shown
    for (std::size_t i = 0; i < E && i < zb3.size(); ++i) w.WidocznePlaskie[i] = zb3[i].Miejsce != 0;
  } else {
    for (std::size_t i = 0; i < E; ++i) w.WidocznePlaskie[i] = w.ElementyPlaskie[i].Material == s.MaterialBiezacy;
  }
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  for (std::size_t i = 0; i < E; ++i) {
    if (!w.WidocznePlaskie[i]) continue;
    for (std::int32_t n : w.ElementyPlaskie[i].Wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= w.WidoczneWezly.size()) w.WidoczneWezly[n - 1] = 1;
  }
  OdswiezWidok(w);
}

}  // namespace qd6::wyniki
