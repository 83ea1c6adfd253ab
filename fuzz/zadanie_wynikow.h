#pragma once
// What the fuzz targets of the results program's readers share: the start
// (a seed packed from a task when asked, the work folder, messages closed as
// by their close box) and one input read as a task of the results program.
#include <span>

#include "fuzz/wspolne.h"
#include "results/czytanie_zadania.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::fuzz {

inline void ZacznijZadanieWynikow(std::span<const char* const> rozszerzenia) {
  ZapiszZiarnoIZakoncz(rozszerzenia);
  Folder();
  ui::App().ModalHandler = [](ui::Form&) {};  // every message closes as by its close box
}

// The input's files as task "T" of a fresh results program, opened and its
// results read; false when the program refuses the task.
inline bool CzytajZadanieWynikow(const std::uint8_t* dane, std::size_t rozmiar,
                                 std::span<const char* const> rozszerzenia) {
  const auto folder = PustyFolderZadania();
  RozpakujZadanie(dane, rozmiar, folder, "T", rozszerzenia);
  wyniki::NowyStan();
  return wyniki::OtworzZadanie(wyniki::Stan(), folder.string(), "T") && wyniki::CzytajZadanieIWyniki(wyniki::Stan());
}

}  // namespace qd6::fuzz
