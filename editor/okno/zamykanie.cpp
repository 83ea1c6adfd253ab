// Closing, archiving and copying a task.
#include "editor/okno/zamykanie.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "komunikaty/archiwum_zadania.h"
#include "komunikaty/komunikat.h"
#include "common/rejestr.h"
#include "common/rozszerzenia_zadania.h"
#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

std::string FolderZamykanie(const Edytor& e) {
  const std::string& f = e.zadanie.Folder;
  return f.empty() ? platform::GetCurrentFolder() : f;
}

std::string WFolderze(const Edytor& e, const std::string& nazwa) { return FolderZamykanie(e) + "/" + nazwa; }

// The names under which an earlier version of the editor left a task's
// picture and note aside while the packer ran; a leftover of a run that
// never ended is given back to its task at the next start
// (OdzyskajPlikiArchiwizacji), never deleted.
constexpr const char* kBmpNaBoku = "$$$.BMP";
constexpr const char* kNotkaNaBoku = "$$$.NOT";

// The task of the folder a file left aside belongs to: the one task (by its
// .OGL) that lacks the file's own name, and, when a picture waits aside
// too, also its picture. Empty when no task or more than one fits.
std::string WlascicielPlikuNaBoku(const Edytor& e, const char* rozszerzenie, bool takzeObraz) {
  std::string wlasciciel;
  int ile = 0;
  for (const std::string& ogl : platform::FindFiles(WFolderze(e, "*.OGL"))) {
    if (ogl.size() <= 4) continue;
    const std::string t = ogl.substr(0, ogl.size() - 4);
    if (t == ZadanieBezNazwy) continue;
    if (platform::FileExists(WFolderze(e, t + rozszerzenie))) continue;
    if (takzeObraz && platform::FileExists(WFolderze(e, t + ".BMP"))) continue;
    wlasciciel = t;
    ++ile;
  }
  return ile == 1 ? wlasciciel : std::string();
}

}  // namespace

bool KopiujPlik(const std::string& zrodlo, const std::string& cel) {
  std::ifstream we(zrodlo, std::ios::binary);
  if (!we) return false;
  std::ofstream wy(cel, std::ios::binary | std::ios::trunc);
  if (!wy) return false;
  const std::int64_t rozmiar = platform::FileSize(zrodlo);
  std::vector<char> bufor(10000);
  for (std::int64_t i = 0; i < rozmiar / 10000 + 1; ++i) {
    we.read(bufor.data(), static_cast<std::streamsize>(bufor.size()));
    const std::streamsize n = we.gcount();
    if (n > 0) wy.write(bufor.data(), n);
    if (!wy) return false;
  }
  return static_cast<bool>(wy.flush());
}

std::int32_t RozmiarPliku(const std::string& nazwa) {
  const std::vector<std::string> pliki = platform::FindFiles(nazwa);
  if (pliki.empty()) return -1;
  const std::string& s = nazwa;
  const auto kreska = s.find_last_of('/');
  const std::string folder = kreska == std::string::npos ? std::string() : s.substr(0, kreska + 1);
  return static_cast<std::int32_t>(platform::FileSize(folder + pliki.front()));
}

bool KatalogIstnieje(const std::string& sciezka) {
  const std::string teraz = platform::GetCurrentFolder();
  const bool ok = platform::SetCurrentFolder(sciezka);
  static_cast<void>(platform::SetCurrentFolder(teraz));  // the folder restored; one gone meanwhile leaves the current one
  return ok;
}

void ZapiszKopieZadania(const Edytor& e, const std::function<void(const std::string&)>& napis) {
  const std::string c = KopiaZadaniaWFolderze(FolderZamykanie(e), e.zadanie.Nazwa);
  if (napis) napis("Zapisano pod nazwą: " + c);
}

void OdzyskajPlikiArchiwizacji(const Edytor& e) {
  const bool notka = platform::FileExists(WFolderze(e, kNotkaNaBoku));
  const bool obraz = platform::FileExists(WFolderze(e, kBmpNaBoku));
  if (!notka && !obraz) return;
  const std::string t = notka ? WlascicielPlikuNaBoku(e, ".NOT", obraz) : WlascicielPlikuNaBoku(e, ".BMP", false);
  if (t.empty()) return;  // whose it is cannot be told: it stays as it is
  // A rename that fails leaves the file where it was, for the next start.
  if (notka) static_cast<void>(platform::RenameFile(WFolderze(e, kNotkaNaBoku), WFolderze(e, t + ".NOT")));  // kept for the next start
  if (obraz && !platform::FileExists(WFolderze(e, t + ".BMP")))
    static_cast<void>(platform::RenameFile(WFolderze(e, kBmpNaBoku), WFolderze(e, t + ".BMP")));  // kept for the next start
}

bool ZamknijZadanie(const Edytor& e, const std::function<bool()>& czekaj) {
  ArchiwizacjaZadania a;
  a.Folder = FolderZamykanie(e);
  a.Nazwa = e.zadanie.Nazwa;
  a.OknoInnegoProgramu = "TFormWyniki";
  a.ZakonczWInnym = "Zakończ zadanie w module WYNIKI";
  a.Komunikat = [&e](const TrescKomunikatu& k) { return KomunikatEdytora(e, k); };
  a.Informacja = [&e](const TrescKomunikatu& k) {
    const bool pokazuj = e.OknoKomunikatow.PokazujInformacje;
    e.OknoKomunikatow.PokazujInformacje = false;
    const bool wynik = KomunikatEdytora(e, k);
    e.OknoKomunikatow.PokazujInformacje = pokazuj;
    return wynik;
  };
  a.Czekaj = czekaj;
  return ArchiwizujZadanie(a);
}

}  // namespace qd6::edytor
