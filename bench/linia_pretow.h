#pragma once
// The results state of a line of bars along X, 3 m each, over variants of
// one kind with the factors 1.2 and characteristic values shown: the task
// of the benchmarks of bar-force lists and of courses along a chain.
#include <numeric>
#include <string>

#include "results/wyniki.h"

namespace qd6::bench {

inline void StanLiniiPretow(const std::string& folder, const std::string& nazwa, std::uint8_t typModelu, int prety,
                            int warianty) {
  using namespace qd6::wyniki;
  NowyStan();
  Wyniki& w = Stan();
  w.Folder = folder;
  w.NazwaZadania = nazwa;
  w.NaglowekZadania.TypModelu = typModelu;
  w.NaglowekZadania.LiczbaWezlowSolvera = prety + 1;
  w.NaglowekZadania.LiczbaPretowSolvera = prety;
  w.NaglowekZadania.LiczbaSchematow = warianty;
  w.NaglowekZadania.LiczbaMinimalna = 1e-6f;
  for (int i = 0; i <= prety; ++i) w.WspolrzedneWezlow.push_back({3.0 * i, 0, 0});
  for (int b = 0; b < prety; ++b) {
    TPret p{};
    p.Wezel1 = b + 1;
    p.Wezel2 = b + 2;
    w.ElementyPretowe.push_back(p);
  }
  w.IndeksyPretow.resize(static_cast<std::size_t>(prety) + 1);
  std::iota(w.IndeksyPretow.begin(), w.IndeksyPretow.end(), 0);
  w.AtrybutyWariantow.assign(static_cast<std::size_t>(warianty), 2);
  w.MnoznikiDodatnie.assign(static_cast<std::size_t>(warianty), 1.2);
  w.MnoznikiUjemne.assign(static_cast<std::size_t>(warianty), 1.2);
  w.MnoznikiDynamiczne.assign(static_cast<std::size_t>(warianty), 1.0);
  w.ZnacznikiWariantow.assign(static_cast<std::size_t>(warianty), 0);
  w.Menu.CharakterWar = true;
}

}  // namespace qd6::bench
