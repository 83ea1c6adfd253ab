#pragma once
// The equations of a pass: sizes, the band matrix held in memory, the
// sparse matrix of the sparse path, and the block plan that decides whether
// the band matrix stays in memory or goes through "A.$$$" block by block.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "solver/arena_pamieci.h"
#include "solver/macierz_pasmowa.h"
#include "solver/macierz_rzadka.h"

namespace qd6::kalder {

// How the equations of a pass are solved. The sparse path (a fill-reducing
// factorisation in double refined with extended-precision residuals) takes
// every static system it can hold; the band path (elimination in extended
// precision, in memory or out of core) takes the rest, every system whose
// sparse factorisation meets a zero or negative pivot, and every system when
// the setting asks for it.
enum class SciezkaRownan { ZUstawien, Rzadka, Pasmowa };

// The counts that the disk-space message adds to its need.
struct LicznikiElementow {
  std::int64_t prety = 0, plaskie = 0, podpory = 0, rekordyEGR = 0;
};

// A sparse factorisation kept from one pass for the next (rozklad_rzadki).
struct ZachowanyRozkladRzadki;
// The fill-reducing ordering of a sparse pattern sought on a thread of its
// own (rozklad_rzadki); its end is waited for when it goes.
struct KolejnoscWTle;

struct UkladRownan {
  int NEQ = 0;    // equation count (header int32 at 336)
  int BAND = 0;   // band width from the element stage
  int NRHS = 1;   // right-hand sides
  int ROWS = 0;   // rows of one block (WierszeBloku)
  int NB = 1;     // number of blocks
  MacierzPasmowa macierz;  // the whole matrix when NB is 1

  // The sparse path: the matrix and the right-hand sides (NEQ values of
  // right-hand side 1, then of 2, ...). Empty on the band path.
  SciezkaRownan sciezka = SciezkaRownan::ZUstawien;
  MacierzRzadka rzadka;
  // The ordering of the pattern of `rzadka`, sought while the values are
  // summed into it (SzukajKolejnosciWTle); declared after `rzadka`, so
  // that a search still reading the pattern ends before the pattern goes.
  std::shared_ptr<KolejnoscWTle> kolejnoscWzoru;
  WektorAreny<long double> prawe;
  // Threads the factorisation may use; 0 takes the setting (WatkiZUstawien).
  int watki = 0;
  // Runs that solve one matrix again and again (load cases of one
  // structure, iterations that change only loads or states that stay
  // put) keep the sparse factorisation of the last pass: a pass whose
  // matrix is the kept one to the last bit is solved from it without
  // factoring again. `powtorzoneRozklady` counts those passes.
  bool zachowajRozklad = false;
  std::shared_ptr<ZachowanyRozkladRzadki> zachowany;
  int powtorzoneRozklady = 0;
  // Runs whose matrix changes from pass to pass but keeps its pattern
  // (second order, the cracked plate and the plastic run) keep the
  // ordering and the symbolic factorisation: a pass with the kept pattern
  // factors only its numbers on them. `powtorzoneWzory` counts those passes.
  bool zachowajWzor = false;
  int powtorzoneWzory = 0;
  // What the band path needs when it takes over a sparse system: the minimum
  // number of blocks (header byte 168) and the counts for the disk message.
  int minimalnaLiczbaBlokow = 0;
  LicznikiElementow liczniki;

  // Dynamics: the lumped mass diagonal and what the frequency run reads back.
  std::vector<long double> masy;
  long double sumaPrzekatnej = 0;
  int niezeroweNaPrzekatnej = 0;
  int dodatnieMasy = 0;

  // Available physical memory in bytes for the block plan and the output
  // grouping; 0 asks the system, through `odczytPamieci` when it is set
  // (one reading per call: readings that change as other programs take and
  // give back memory).
  std::uint64_t pamiec = 0;
  std::function<std::uint64_t()> odczytPamieci;
  // Free bytes on the temp drive for the band rows of "A.$$$"; -1 asks the
  // file system.
  std::int64_t wolneNaDysku = -1;
  // The sparse path gave the system to the band path because its factor
  // does not fit the memory (not for a pivot or a refinement): a band path
  // that has no room on the disk either reports the memory, not the disk.
  bool czynnikBezPamieci = false;
};

// The temp folder and the task of the run, for file names and deletion.
struct KontekstPlikow {
  int dyskTymczasowy = 0;
  std::string sciezkaZadania;
};

// The path the settings ask for: the environment (QD6_ROWNANIA = "pasmo"
// or "rzadko") before the settings store (key CLOSE: flag "Pasmo"); the
// sparse path when neither says otherwise. The thread count: watki.h.
SciezkaRownan SciezkaZUstawien();

// Physical memory available to the program, in bytes.
std::uint64_t DostepnaPamiec(const UkladRownan& u);

// The share of it that one matrix may take: half of the available memory
// below 4000 MB, a quarter above it (of `dostepna` bytes available, or of
// a fresh reading).
std::uint64_t UdzialPamieci(std::uint64_t dostepna);
std::uint64_t UdzialPamieci(const UkladRownan& u);

// The block plan: ROWS and NB from the memory budget and the minimum number
// of blocks (header byte 168). The budget is half of the available memory
// below 4000 MB and a quarter above it, counted in the bytes an entry takes
// in memory and a row of BAND + NRHS + 1 entries. False when BAND does not
// fit in the rows (the caller reports "Za mało pamięci lub" / "Za duże pasmo").
bool PlanujBloki(UkladRownan& u, int minimalnaLiczbaBlokow);
// Whether that plan, with the share `udzial` of memory, holds the whole band
// matrix of `u` in memory (one block, no "A.$$$").
bool PasmoWPamieci(const UkladRownan& u, std::uint64_t udzial);

}  // namespace qd6::kalder
