#pragma once
// Saving a copy of a task and packing a task into an archive on closing,
// alike in the model editor and the results program. Messages go through
// the caller's message route.
#include <functional>
#include <string>
#include <vector>

#include "common/tresc_komunikatu.h"

namespace qd6 {

// Shows a message; true when its first button was chosen.
using KomunikatZadania = std::function<bool(const TrescKomunikatu&)>;

// The plain files of `folder` named `nazwa` + "." + an extension, by the
// exact name (the file layer's wildcard search ignores case and would read
// * and ? in a name).
std::vector<std::string> PlikiZadaniaONazwie(const std::string& folder, const std::string& nazwa);

// Copies every file of task `nazwa` to `nazwa` + "_Kopia" (an earlier copy,
// known by its picture, deleted first), each with its file's date, and
// returns that name. A file that cannot be copied is skipped; the first such
// file is named in `blad` when given (empty when every file was copied).
std::string KopiaZadaniaWFolderze(const std::string& folder, const std::string& nazwa, std::string* blad = nullptr);

// The packing of task `nazwa` (and of its copy) on closing.
struct ArchiwizacjaZadania {
  std::string Folder, Nazwa;
  // The window class of the other program that may hold the task open and
  // the information shown when it does ("Zakończ zadanie w module …").
  std::string OknoInnegoProgramu, ZakonczWInnym;
  KomunikatZadania Komunikat;
  // The information about the other program (it shows no "Nie pytaj
  // więcej"); Komunikat when empty.
  KomunikatZadania Informacja;
  // Called while the archive is awaited; false gives up. Empty: up to two
  // minutes.
  std::function<bool()> Czekaj;
};

// Asks "Archiwizować zadanie?" and packs the task with the outside packer of
// the settings (SciezkaPak, ParamPak, ExtPak of VURODA). True: the program
// may close (also on "Nie"); false: it stays open (the other program holds
// the task, the archive extension is a task file's, the old archive stays,
// the packer cannot start or no archive comes: each said by its message).
bool ArchiwizujZadanie(const ArchiwizacjaZadania& a);

// Unpacks the packed task `sciezka` (its path without an extension) with the
// outside unpacker of the settings (SciezkaUnPak, ParamUnPak of VURODA): the
// unpacker gets its parameters and the path, in the current folder, and the
// task's .OGL is awaited up to 0,0002 day (17,28 s), after which "Zadanie
// było spakowane" is shown. `czekaj` is asked while the .OGL is awaited
// (false gives up; empty: that time). False when no unpacker is set or it
// cannot be started: the task is not there then. True does not promise the
// .OGL: the caller reads the task and says so when it cannot.
bool RozpakujZadanie(const std::string& sciezka, const KomunikatZadania& komunikat,
                     const std::function<bool()>& czekaj = {});

}  // namespace qd6
