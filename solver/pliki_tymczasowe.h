#pragma once
// The run's temp files ("<name>.$$$"): their folder, names and record
// sizes, their deletion, and the disk-space check before the two large
// writes.
#include <cstdint>
#include <string>
#include <string_view>

#include "solver/uklad_rownan.h"

namespace qd6::kalder {

class OknoObliczen;

namespace tymczasowe {
// Record sizes in bytes (extended reals take 10 bytes).
inline constexpr std::size_t MacBel = 1552, MacBSW = 3032, MacPly = 9280, MacPSW = 3816, MacPls = 5040,
                             MacPSE = 928, MacPod = 144, MacWin = 768, SilWez = 96, SilWe0 = 96, Korekta = 136,
                             Sis = 30, Disp = 1000, Apo = 10, Hmax = 8, A = 1000, B = 1000, D = 10, Przem0 = 10;
}  // namespace tymczasowe

// The temp folder: the root of drive A..Z for DyskTymczasowy 1..26, else
// the current folder (names used without a folder).
std::string FolderTymczasowy(int dyskTymczasowy);
// The path of a temp file in that folder.
std::string SciezkaTymczasowa(int dyskTymczasowy, std::string_view nazwa);

// Deletes the run's temp files that exist, then the task's .TEB and .TEP.
// "B.$$$" and "D.$$$" belong to the decomposition, which deletes them.
void UsunPlikiTymczasowe(int dyskTymczasowy, const std::string& sciezkaZadania);

// "Potrzeba: " + the need in MB (or GB above 1024 MB).
std::string TekstPotrzeby(std::int64_t potrzeba);

// True when the temp drive has room for `potrzeba` bytes. Otherwise shows
// "Za mały dysk" with the need, deletes the temp files and gives false: the
// caller ends the run. `wolne` < 0 asks the file system.
bool SprawdzMiejsceNaDysku(std::int64_t potrzeba, bool etapElementow, const LicznikiElementow& liczniki,
                           int dyskTymczasowy, const std::string& sciezkaZadania, OknoObliczen& okno,
                           std::int64_t wolne = -1);

}  // namespace qd6::kalder
