#pragma once
// The run's temp files ("<name>.$$$"): their folder, names and record
// sizes, their deletion, the disk-space check before the two large writes,
// and the lock that keeps two runs apart.
//
// The temp files keep their names, but each task's run keeps them in a work
// folder of its own, "<task>.$$$" inside the temp folder (the current
// folder, or the root of the drive named in the settings), so the runs of
// two tasks of one folder never share a file. No other program opens them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "solver/uklad_rownan.h"

namespace qd6::platform {
class ExclusiveRegistration;
}

namespace qd6::kalder {

class OknoObliczen;

namespace tymczasowe {
// Record sizes in bytes (extended reals take 10 bytes).
inline constexpr std::size_t MacBel = 1552, MacBSW = 3032, MacPly = 9280, MacPSW = 3816, MacPls = 5040,
                             MacPSE = 928, MacPod = 144, MacWin = 768, SilWez = 96, SilWe0 = 96, Korekta = 136,
                             Sis = 30, Disp = 1000, Apo = 10, Hmax = 8, A = 1000, B = 1000, D = 10, Przem0 = 10;
}  // namespace tymczasowe

// The temp folder as the system names it, in the Windows form: the root of
// drive A..Z ("D:\") for DyskTymczasowy 1..26, else empty (the current
// folder: names used without a folder).
std::string FolderTymczasowy(int dyskTymczasowy);
// The work folder of the task's run inside the temp folder, as a Linux
// path with its trailing separator: "<temp folder>/<task name>.$$$/", the
// task's name (after the last `/` of its path) as it stands. Without a
// task, the temp folder.
std::string FolderRoboczy(int dyskTymczasowy, const std::string& sciezkaZadania);
// The path of a temp file in the work folder of the task's run.
std::string SciezkaTymczasowa(int dyskTymczasowy, const std::string& sciezkaZadania, std::string_view nazwa);

// Deletes the run's temp files that exist, then the emptied work folder,
// then the task's .TEB and .TEP. "B.$$$" and "D.$$$" belong to the
// decomposition, which deletes them.
void UsunPlikiTymczasowe(int dyskTymczasowy, const std::string& sciezkaZadania);
// Removes what a run that ended without its cleanup (killed, or a power
// cut) left in the task's work folder, and the folder. Only for the holder
// of the run lock: no live run then owns the folder.
void UsunPozostalosciPrzebiegu(int dyskTymczasowy, const std::string& sciezkaZadania);

// The run lock: a running solver holds it for its task and for its work
// folder for as long as the program lives, through the platform's
// process-checked exclusive registrations, so a second run of the same task
// (or of a task with the same work folder) learns that a live run is on,
// and a run that died holds nothing.
class BlokadaPrzebiegu {
 public:
  BlokadaPrzebiegu();
  ~BlokadaPrzebiegu();
  BlokadaPrzebiegu(const BlokadaPrzebiegu&) = delete;
  BlokadaPrzebiegu& operator=(const BlokadaPrzebiegu&) = delete;

  // Claims the lock; true when this process holds it (also when it held it
  // already). False when a live run holds it; then Obca() is true.
  [[nodiscard]] bool Zajmij(int dyskTymczasowy, const std::string& sciezkaZadania);
  bool Zajeta() const;
  // Another live run held the lock at the last claim: its work files are
  // not this program's to delete.
  bool Obca() const { return obca_; }
  void Zwolnij();

 private:
  std::unique_ptr<platform::ExclusiveRegistration> zadanie_, folder_;
  bool obca_ = false;
};

// "Potrzeba: " + the need in MB (or GB above 1024 MB).
std::string TekstPotrzeby(std::int64_t potrzeba);

// Free bytes on the temp drive (-1 when it cannot be told).
std::int64_t WolneNaDysku(int dyskTymczasowy);

// True when the temp drive has room for `potrzeba` bytes. Otherwise shows
// "Za mały dysk" with the need, deletes the temp files and gives false: the
// caller ends the run. `wolne` < 0 asks the file system.
[[nodiscard]] bool SprawdzMiejsceNaDysku(std::int64_t potrzeba, bool etapElementow, const LicznikiElementow& liczniki,
                           int dyskTymczasowy, const std::string& sciezkaZadania, OknoObliczen& okno,
                           std::int64_t wolne = -1);

}  // namespace qd6::kalder
