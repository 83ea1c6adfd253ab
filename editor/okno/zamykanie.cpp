// Closing, archiving and copying a task.
#include "editor/okno/zamykanie.h"

#include <chrono>
#include <functional>
#include <vector>

#include "common/archiwum_zadania.h"
#include "common/komunikat.h"
#include "common/rejestr.h"
#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

const char* kVuroda = "SOFTWARE\\QD6\\Setup\\VURODA";

std::string Folder(const Edytor& e) {
  const std::string& f = e.zadanie.Folder;
  return f.empty() ? platform::GetCurrentFolder() : f;
}

std::string WFolderze(const Edytor& e, const std::string& nazwa) { return Folder(e) + "/" + nazwa; }

// The names under which an earlier version of the editor left a task's
// picture and note aside while the packer ran; a leftover of a run that
// never ended is given back to its task at the next start
// (OdzyskajPlikiArchiwizacji), never deleted.
constexpr const char* kBmpNaBoku = "$$$.BMP";
constexpr const char* kNotkaNaBoku = "$$$.NOT";

// Packs one task name with the packer of the settings; its failures are
// said here. `czekaj` empty: up to two minutes, the editor answering.
bool Pakuj(const Edytor& e, const std::string& nazwa, const std::string& program, const std::string& parametry,
           const std::string& rozszerzenie, const std::function<bool()>& czekaj) {
  std::string powod;
  const std::function<bool()> czekanie =
      czekaj ? czekaj : CzekanieOgraniczone(std::chrono::minutes(2), [] { ui::App().ProcessMessages(); });
  switch (PakujZadanie(Folder(e), nazwa, program, parametry, rozszerzenie, czekanie, powod)) {
    case WynikPakowania::Gotowe: return true;
    case WynikPakowania::StareArchiwum:
      static_cast<void>(ZapisUdany(e, PlikZadania(WFolderze(e, nazwa + rozszerzenie), 1), StanPliku::BladZapisu));  // its message only
      return false;
    case WynikPakowania::BrakPakera: KomunikatEdytora(e, KomunikatBlad, powod, "", "OK", ""); return false;
    case WynikPakowania::Przerwane: return false;
  }
  return false;
}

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

std::int32_t RozmiarPliku(const std::string& nazwa) {
  const std::vector<std::string> pliki = platform::FindFiles(nazwa);
  if (pliki.empty()) return -1;
  std::string s = platform::ToNativePath(nazwa);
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
  std::string blad;  // a file that could not be copied: the copy holds the others, as before
  const std::string c = qd6::ZapiszKopieZadania(Folder(e), e.zadanie.Nazwa, blad);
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
  if (!KomunikatEdytora(e, KomunikatPytanie, "Archiwizować zadanie?", "", "Tak", "Nie")) return true;
  if (platform::FindWindow("TFormWyniki")) {
    const bool pokazuj = e.OknoKomunikatow.PokazujInformacje;
    e.OknoKomunikatow.PokazujInformacje = false;
    KomunikatEdytora(e, KomunikatInformacja, "Zakończ zadanie w module WYNIKI", "", "OK", "");
    e.OknoKomunikatow.PokazujInformacje = pokazuj;
    return false;
  }
  const std::string n = e.zadanie.Nazwa;
  if (!platform::FileExists(WFolderze(e, n + ".OGL"))) {
    KomunikatEdytora(e, KomunikatBlad, "Nie ma takiego zadania", n, "OK", "");
    return false;
  }
  std::string program, parametry, rozszerzenie;
  CzytajTekstRejestru(kVuroda, "SciezkaPak", program);
  CzytajTekstRejestru(kVuroda, "ParamPak", parametry);
  CzytajTekstRejestru(kVuroda, "ExtPak", rozszerzenie);
  if (RozszerzenieArchiwumZadania(rozszerzenie)) {
    KomunikatEdytora(e, KomunikatBlad, "Rozszerzenie archiwum jest rozszerzeniem pliku zadania", rozszerzenie, "OK",
                     "");
    return false;
  }
  ui::Screen().SetCursor(ui::crHourGlass);
  bool ok = Pakuj(e, n, program, parametry, rozszerzenie, czekaj);
  if (ok && platform::FileExists(WFolderze(e, n + "_Kopia.OGL")))
    ok = Pakuj(e, n + "_Kopia", program, parametry, rozszerzenie, czekaj);
  ui::Screen().SetCursor(ui::crDefault);
  return ok;
}

}  // namespace qd6::edytor
