// Saving a copy of a task and packing a task into an archive.
#include "komunikaty/archiwum_zadania.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <thread>

#include "komunikaty/komunikat.h"
#include "common/rejestr.h"
#include "common/rozszerzenia_zadania.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"

namespace qd6 {

namespace {

const char* kVuroda = "SOFTWARE\\QD6\\Setup\\VURODA";

std::string WFolderze(const std::string& folder, const std::string& nazwa) {
  return (folder.empty() ? platform::GetCurrentFolder() : folder) + "/" + nazwa;
}

bool TaSamaNazwa(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The extension of the archive names a file of the task itself (".BEL",
// ".NOT"...): the deletion of the old archive and the packer's output would
// both take the task's file.
bool RozszerzeniePlikuZadania(const std::string& rozszerzenie) {
  if (rozszerzenie.size() < 2 || rozszerzenie[0] != '.') return false;
  return CzyRozszerzenieZadania(rozszerzenie.substr(1));
}

// A file of the folder as the packer's argument: a name that begins with
// "-" goes as "./name", so that no packer takes it for an option.
std::string JakoArgument(const std::string& nazwa) { return !nazwa.empty() && nazwa[0] == '-' ? "./" + nazwa : nazwa; }

bool Pakuj(const ArchiwizacjaZadania& a, const std::string& nazwa, const std::string& program,
           const std::string& parametry, const std::string& rozszerzenie) {
  const std::string folder = a.Folder.empty() ? platform::GetCurrentFolder() : a.Folder;
  const std::string archiwum = WFolderze(folder, nazwa + rozszerzenie);
  // An old archive of the task goes first, so that the archive's existence
  // tells that the packer has written it: one that stays would pass for the
  // new one.
  if (!platform::RemoveFile(archiwum) && platform::FileExists(archiwum)) {
    a.Komunikat({KomunikatBlad, "Błąd zapisu pliku", std::filesystem::path(archiwum).filename().string()});
    return false;
  }
  // The packer gets its parameters, the archive and every file of the task
  // as separate arguments: nothing passes through a shell and no wildcard is
  // left for the packer to expand, so names of the settings and of the files
  // cannot become commands. The task's picture and note are left out of
  // the list (the archive holds neither) and keep their names meanwhile, so
  // that no other archiving in the folder and no end of this one half-way
  // can take them.
  std::vector<std::string> argumenty = platform::SplitParameters(parametry);
  argumenty.push_back(JakoArgument(nazwa + rozszerzenie));
  for (const std::string& p : PlikiZadaniaONazwie(folder, nazwa))
    if (!TaSamaNazwa(p, nazwa + ".NOT") && !TaSamaNazwa(p, nazwa + ".BMP") && !TaSamaNazwa(p, nazwa + rozszerzenie))
      argumenty.push_back(JakoArgument(p));
  std::string powod;
  platform::ProcessEnd koniec;
  if (!platform::Shell::execute(program, argumenty, folder, &powod, &koniec)) {
    a.Komunikat({KomunikatBlad, powod.empty() ? program : powod});
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  while (!platform::FileExists(archiwum)) {
    // A packer that has ended without its archive will not make it: that is
    // said at once, not after the whole wait.
    const bool skonczyl = koniec.ended() && !platform::FileExists(archiwum);
    const bool dalej =
        !skonczyl && (a.Czekaj ? a.Czekaj() : std::chrono::steady_clock::now() - start <= std::chrono::minutes(2));
    if (!dalej) {
      // A packer that ended without its archive (or one still busy when the
      // wait is over) is told of: the window stays without it.
      a.Komunikat({KomunikatBlad, "Nie powstało archiwum", nazwa + rozszerzenie});
      return false;
    }
    if (!a.Czekaj) {
      ui::App().ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> PlikiZadaniaONazwie(const std::string& folder, const std::string& nazwa) {
  std::vector<std::string> wynik;
  for (const std::string& n : platform::FindFiles(WFolderze(folder, nazwa + ".*")))
    if (n.size() > nazwa.size() + 1 && n.compare(0, nazwa.size(), nazwa) == 0 && n[nazwa.size()] == '.')
      wynik.push_back(n);
  return wynik;
}

std::string KopiaZadaniaWFolderze(const std::string& folder, const std::string& nazwa, std::string* blad) {
  const std::string c = nazwa + "_Kopia";
  if (blad) blad->clear();
  if (platform::FileExists(WFolderze(folder, c + ".BMP")))
    for (const std::string& p : PlikiZadaniaONazwie(folder, c))
      static_cast<void>(platform::RemoveFile(WFolderze(folder, p)));  // clean-up: best effort
  // The file layer's copy keeps each file's date: the results program takes
  // results older than the model for stale, and copies dated by the clock in
  // the folder's order could make them so.
  for (const std::string& p : PlikiZadaniaONazwie(folder, nazwa))
    if (!platform::CopyFile(WFolderze(folder, p), WFolderze(folder, c + p.substr(nazwa.size())), false) && blad &&
        blad->empty())
      *blad = p;  // the copy goes on with the other files
  return c;
}

bool ArchiwizujZadanie(const ArchiwizacjaZadania& a) {
  if (!a.Komunikat({KomunikatPytanie, "Archiwizować zadanie?", "", "Tak", "Nie"})) return true;
  if (platform::FindWindow(a.OknoInnegoProgramu)) {
    (a.Informacja ? a.Informacja : a.Komunikat)({KomunikatInformacja, a.ZakonczWInnym});
    return false;
  }
  const std::string n = a.Nazwa;
  if (!platform::FileExists(WFolderze(a.Folder, n + ".OGL"))) {
    a.Komunikat({KomunikatBlad, "Nie ma takiego zadania", n});
    return false;
  }
  std::string program, parametry, rozszerzenie;
  CzytajTekstRejestru(kVuroda, "SciezkaPak", program);
  CzytajTekstRejestru(kVuroda, "ParamPak", parametry);
  CzytajTekstRejestru(kVuroda, "ExtPak", rozszerzenie);
  if (RozszerzeniePlikuZadania(rozszerzenie)) {
    a.Komunikat({KomunikatBlad, "Rozszerzenie archiwum jest rozszerzeniem pliku zadania", rozszerzenie});
    return false;
  }
  ui::Screen().SetCursor(ui::crHourGlass);
  bool ok = Pakuj(a, n, program, parametry, rozszerzenie);
  if (ok && platform::FileExists(WFolderze(a.Folder, n + "_Kopia.OGL"))) ok = Pakuj(a, n + "_Kopia", program, parametry, rozszerzenie);
  ui::Screen().SetCursor(ui::crDefault);
  return ok;
}

bool RozpakujZadanie(const std::string& sciezka, const KomunikatZadania& komunikat,
                     const std::function<bool()>& czekaj) {
  std::string program, parametry;
  CzytajTekstRejestru(kVuroda, "SciezkaUnPak", program);
  CzytajTekstRejestru(kVuroda, "ParamUnPak", parametry);
  if (program.empty()) return false;
  // The parameters and the task's path go as separate arguments: nothing
  // passes through a shell.
  std::vector<std::string> argumenty = platform::SplitParameters(parametry);
  argumenty.push_back(sciezka);
  ui::Screen().SetCursor(ui::crHourGlass);
  if (!platform::Shell::execute(program, argumenty, platform::GetCurrentFolder())) {
    ui::Screen().SetCursor(ui::crDefault);
    return false;
  }
  const std::string ogl = sciezka + ".OGL";
  const auto start = std::chrono::steady_clock::now();
  // 0,0002 day.
  while (!platform::FileExists(ogl)) {
    const bool dalej = czekaj ? czekaj() : std::chrono::steady_clock::now() - start <= std::chrono::milliseconds(17280);
    if (!dalej) break;
    if (!czekaj) {
      ui::App().ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  komunikat({KomunikatInformacja, "Zadanie było spakowane"});
  ui::Screen().SetCursor(ui::crDefault);
  return true;
}

}  // namespace qd6
