#pragma once
// The envelope engine: the maximum and minimum of a result quantity at one
// place over the combinations of variants that their attributes admit, in
// the four envelope modes of the envelope menu ("Automat wg EN",
// "Wybór z komb.EN", "Sumowanie", "Wybór ze stałych").
//
// The engine takes everything it combines as arguments: the variant data
// (DaneObwiedni), the settings of the envelope (UstawieniaObwiedni) and the
// characteristic components of the quantity for every variant (base, then
// added); it writes the extremes and the variants that make them into a
// WynikObwiedni. An admissible combination holds every permanent variant,
// any variable variants, at most one member of each exclusion group, and a
// dependent variant only where its rule allows it: with the presence rule
// when one of its listed variants is in the combination (a dependent one
// counting only when it is itself admitted without the one it supports),
// with the absence rule when none of them is. The summation and the
// automatic EN mode return the extreme over all such combinations.
//
// The results program calls it through the short form below, which takes
// the data from the program's state and the settings from the menus.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The variant data the engine combines; the entry of variant v at index
// v - 1. Arrays shorter than the number of variants take the defaults (code
// 0, multipliers 1.0, EN factors 1.35, 0.85, 1.5, 0.7, no mark).
struct DaneObwiedni {
  std::span<const std::int32_t> Atrybuty;
  std::span<const double> MnoznikiDodatnie, MnoznikiUjemne, MnoznikiDynamiczne;
  std::span<const TWspolczynnikiEN> MnoznikiEN;
  std::span<const std::uint8_t> Znaczniki;  // load case whose variable loads the variant takes (6.10b)
  std::span<const std::uint8_t> Scianki;    // walls flag: 6.10a without psi0
  std::span<const std::vector<std::int32_t>> GrupyWykluczen;  // groups 1..10
  std::span<const TZaleznoscWariantu> Zaleznosci;
};

struct UstawieniaObwiedni {
  // ObwAutomatEN, ObwSumowanie, or a choice mode (ObwWyborStalych or
  // ObwWyborKombEN: the choice is among the variants of code AtrybutWyboru).
  TrybObwiedniWynikow Tryb = ObwSumowanie;
  std::int32_t AtrybutWyboru = 1;
  bool Obliczeniowe = true;        // design values of variable contributions ("Obliczeniowe")
  bool StaleObliczeniowe = true;   // design values of permanent sums and choice ("Charakterystyczne" off)
  bool WspJednoczesnosci = false;  // simultaneity coefficients of summation
  bool SilyPretow = false;         // bar forces: the multipliers of N swap in the permanent sums
  bool Ugiecia = false;            // deflections: any value other than 0 makes a component non-zero
  double ProgZera = 1e-6;          // a contribution must exceed it to count
  // The variants of the extremes listed; without it the lists come back
  // empty, the extremes and the 6.10a marks being the same.
  bool Listy = true;
};

struct WynikObwiedni {
  Wektor8 Maksimum{}, Minimum{};
  // The variants of the extremes (records of 8 entries, one per component).
  std::vector<Warianty8> WariantyMaksimum, WariantyMinimum;
  // Automatic EN mode: 1 where equation 6.10a gives the extreme, 0 for 6.10b.
  std::array<std::uint8_t, 8> WzorMaksimum{}, WzorMinimum{};
};

// The envelope of n components (1..8) with leading component L (0: each
// component by itself; 1..n: the combinations chosen by component L, the
// others their accompanying values). `wartosci` holds one record per
// variant; the number of variants is its length. The variant lists of
// `wynik` are rebuilt; its 6.10a marks are written in the automatic EN mode
// only; components above n are not touched.
void PoliczObwiednie(const DaneObwiedni& dane, const UstawieniaObwiedni& ustawienia,
                     std::span<const Wektor8> wartosci, int n, int L, WynikObwiedni& wynik);

// The variant data and the envelope settings of the results program's state.
DaneObwiedni DaneObwiedniWynikow(const Wyniki& w);
UstawieniaObwiedni UstawieniaObwiedniWynikow(const Wyniki& w);

// The short form used across the results program: the values from
// w.WartosciWariantow, the data and settings from the state; the
// variant lists and marks land in w.WariantyMaksimum, WariantyMinimum,
// WzorMaksimum and WzorMinimum. Without `listy` the lists come back empty
// (see UstawieniaObwiedni::Listy).
void PoliczObwiednie(Wyniki& w, int n, int L, Wektor8& maksimum, Wektor8& minimum, bool listy = true);

// The extreme member of exclusion group `grupa` (1..10) for component c
// (0-based): the largest and the smallest factored value with the member
// giving it; the member is 0 when the group is empty.
struct SkrajneGrupy {
  double Maks = -1e20;
  std::int32_t WariantMaks = 0;
  double Min = 1e20;
  std::int32_t WariantMin = 0;
};
SkrajneGrupy MinMaxWGrupieWariantow(const DaneObwiedni& dane, const UstawieniaObwiedni& ustawienia,
                                    std::span<const Wektor8> wartosci, int grupa, int c);
SkrajneGrupy MinMaxWGrupieWariantow(const Wyniki& w, int grupa, int c);

}  // namespace qd6::wyniki
