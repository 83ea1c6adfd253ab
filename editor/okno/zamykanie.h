#pragma once
// Closing, archiving and copying a task, and three file utilities.
#include <cstdint>
#include <functional>
#include <string>

namespace qd6::edytor {

struct Edytor;

// Copies a file byte for byte in passes of 10,000 bytes, creating or
// truncating the target; false when a step fails.
bool KopiujPlik(const std::string& zrodlo, const std::string& cel);
// The size of the first file matching the name (wildcards allowed), -1 when
// none matches.
std::int32_t RozmiarPliku(const std::string& nazwa);
// Whether the path can be made the current folder (the current folder stays).
bool KatalogIstnieje(const std::string& sciezka);

// Copies every file of the task to the name of the task + "_Kopia" and writes
// "Zapisano pod nazwą: " with that name on the sketch (napis).
void ZapiszKopieZadania(const Edytor& e, const std::function<void(const std::string&)>& napis = {});

// A task's picture and note left aside ("$$$.BMP", "$$$.NOT") by an
// archiving that never ended go back to the task of the folder they belong
// to: the one task that lacks them. Where that cannot be told they stay.
void OdzyskajPlikiArchiwizacji(const Edytor& e);

// Asks "Archiwizować zadanie?" and packs the task (and its copy) with the
// outside packer of the settings. False: the editor stays open.
// czekaj is called while the editor waits for the archive; it returns false to
// give up. Empty: up to two minutes.
bool ZamknijZadanie(const Edytor& e, const std::function<bool()>& czekaj = {});

}  // namespace qd6::edytor
