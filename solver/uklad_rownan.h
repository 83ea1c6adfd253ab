#pragma once
// The equations of a pass: sizes, the band matrix held in memory, and the
// block plan that decides whether the matrix stays in memory or goes
// through "A.$$$" block by block.
#include <cstdint>
#include <string>
#include <vector>

#include "solver/macierz_pasmowa.h"

namespace qd6::kalder {

struct UkladRownan {
  int NEQ = 0;    // equation count (header int32 at 336)
  int BAND = 0;   // band width from the element stage
  int NRHS = 1;   // right-hand sides
  int ROWS = 0;   // rows of one block (WierszeBloku)
  int NB = 1;     // number of blocks
  MacierzPasmowa macierz;  // the whole matrix when NB is 1

  // Dynamics: the lumped mass diagonal and what the frequency run reads back.
  std::vector<long double> masy;
  long double sumaPrzekatnej = 0;
  int niezeroweNaPrzekatnej = 0;
  int dodatnieMasy = 0;

  // Available physical memory in bytes for the block plan and the output
  // grouping; 0 asks the system.
  std::uint64_t pamiec = 0;
};

// The temp folder and the task of the run, for file names and deletion.
struct KontekstPlikow {
  int dyskTymczasowy = 0;
  std::string sciezkaZadania;
};

// Physical memory available to the program, in bytes.
std::uint64_t DostepnaPamiec(const UkladRownan& u);

// The block plan: ROWS and NB from the memory budget and the minimum number
// of blocks (header byte 168). The budget is half of the available memory
// below 4000 MB and a quarter above it, counted in the bytes an entry takes
// in memory and a row of BAND + NRHS + 1 entries. False when BAND does not
// fit in the rows (the caller reports "Za mało pamięci lub" / "Za duże pasmo").
bool PlanujBloki(UkladRownan& u, int minimalnaLiczbaBlokow);

}  // namespace qd6::kalder
