#pragma once
// A task's copy under the name with "_Kopia" and its archive made by the
// outside packer of the settings: what the model editor and the results
// program do alike when they close a task.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace qd6 {

// Every plain file of the folder named base + "." + an extension, as the
// folder search returns them.
std::vector<std::string> PlikiONazwie(const std::string& folder, const std::string& baza);

// Copies a file byte for byte in passes of 10,000 bytes, creating or
// truncating the target; false when a step fails.
bool KopiujPlik(const std::string& zrodlo, const std::string& cel);

// Copies every file of task `nazwa` of the folder to `nazwa` + "_Kopia"
// with its extension and date; an earlier copy that has its picture goes
// first, all of its files. Returns the copy's name; `blad` names a file that could not
// be copied (the copy goes on with the others).
std::string ZapiszKopieZadania(const std::string& folder, const std::string& nazwa, std::string& blad);

// Whether the archive extension (".ARC") names a file of a task itself
// (".BEL", ".NOT"...): the deletion of the old archive and the packer's
// output would both take the task's file.
bool RozszerzenieArchiwumZadania(const std::string& rozszerzenie);

enum class WynikPakowania {
  Gotowe,         // the archive is there
  StareArchiwum,  // an old archive of the name could not be deleted
  BrakPakera,     // the packer could not be started (`powod` says why)
  Przerwane,      // the wait was given up before the archive appeared
};

// Packs task `nazwa` of the folder into `nazwa` + `rozszerzenie` with the
// packer `program`: its parameters (split as a command line), the archive
// and every file of the task but its picture and note, each a separate
// argument, so that nothing passes through a shell and no name of the
// settings or of the files can become a command. An old archive of the
// name is deleted first, so the new one's existence tells that the packer
// has written it; `czekaj` is called while it is awaited and returns false
// to give up.
WynikPakowania PakujZadanie(const std::string& folder, const std::string& nazwa, const std::string& program,
                            const std::string& parametry, const std::string& rozszerzenie,
                            const std::function<bool()>& czekaj, std::string& powod);

// A wait for PakujZadanie: each call sleeps a tenth of a second after
// `obsluz` (the program's pending events) and gives up after `limit`.
std::function<bool()> CzekanieOgraniczone(std::chrono::seconds limit, std::function<void()> obsluz);

}  // namespace qd6
