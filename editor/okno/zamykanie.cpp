// Closing, archiving and copying a task.
#include "editor/okno/zamykanie.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "common/komunikat.h"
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

const char* kVuroda = "SOFTWARE\\QD6\\Setup\\VURODA";

std::string Folder(const Edytor& e) {
  const std::string& f = e.zadanie.Folder;
  return f.empty() ? platform::GetCurrentFolder() : f;
}

std::string WFolderze(const Edytor& e, const std::string& nazwa) { return Folder(e) + "/" + nazwa; }

// Every plain file of the task folder named base + "." + an extension.
std::vector<std::string> PlikiNazwy(const Edytor& e, const std::string& baza) {
  std::vector<std::string> wynik;
  for (const std::string& n : platform::FindFiles(WFolderze(e, baza + ".*")))
    if (n.size() > baza.size() + 1 && n.compare(0, baza.size(), baza) == 0 && n[baza.size()] == '.') wynik.push_back(n);
  return wynik;
}

// The names under which an earlier version of the editor left a task's
// picture and note aside while the packer ran; a leftover of a run that
// never ended is given back to its task at the next start
// (OdzyskajPlikiArchiwizacji), never deleted.
constexpr const char* kBmpNaBoku = "$$$.BMP";
constexpr const char* kNotkaNaBoku = "$$$.NOT";

bool TaSamaNazwa(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool Pakuj(const Edytor& e, const std::string& nazwa, const std::string& program, const std::string& parametry,
           const std::string& rozszerzenie, const std::function<bool()>& czekaj) {
  const std::string archiwum = WFolderze(e, nazwa + rozszerzenie);
  // An old archive of the task goes first, so that the archive's existence
  // tells that the packer has written it.
  platform::RemoveFile(archiwum);
  // The packer gets its parameters, the archive and every file of the task
  // as separate arguments: nothing passes through a shell and no wildcard is
  // left for the packer to expand, so names of the settings and of the files
  // cannot become commands. The task's picture and note are left out of
  // the list (the archive holds neither) and keep their names meanwhile, so
  // that no other archiving in the folder and no end of this one half-way
  // can take them.
  std::vector<std::string> argumenty = platform::SplitParameters(parametry);
  argumenty.push_back(nazwa + rozszerzenie);
  for (const std::string& p : PlikiNazwy(e, nazwa))
    if (!TaSamaNazwa(p, nazwa + ".NOT") && !TaSamaNazwa(p, nazwa + ".BMP") && !TaSamaNazwa(p, nazwa + rozszerzenie))
      argumenty.push_back(p);
  std::string powod;
  bool ok = platform::Shell::execute(program, argumenty, Folder(e), &powod);
  if (!ok) {
    KomunikatEdytora(e, KomunikatBlad, powod.empty() ? program : powod, "", "OK", "");
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  while (!platform::FileExists(archiwum)) {
    if (czekaj) {
      if (!czekaj()) return false;
    } else {
      if (std::chrono::steady_clock::now() - start > std::chrono::minutes(2)) return false;
      ui::App().ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  return true;
}

// The extension of the archive names a file of the task itself (".BEL",
// ".NOT"...): the deletion of the old archive and the packer's output would
// both take the task's file.
bool RozszerzeniePlikuZadania(const std::string& rozszerzenie) {
  if (rozszerzenie.size() < 2 || rozszerzenie[0] != '.') return false;
  return CzyRozszerzenieZadania(rozszerzenie.substr(1));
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

bool KopiujPlik(const std::string& zrodlo, const std::string& cel) {
  std::ifstream we(platform::ToNativePath(zrodlo), std::ios::binary);
  if (!we) return false;
  std::ofstream wy(platform::ToNativePath(cel), std::ios::binary | std::ios::trunc);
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
  std::string s = platform::ToNativePath(nazwa);
  const auto kreska = s.find_last_of('/');
  const std::string folder = kreska == std::string::npos ? std::string() : s.substr(0, kreska + 1);
  return static_cast<std::int32_t>(platform::FileSize(folder + pliki.front()));
}

bool KatalogIstnieje(const std::string& sciezka) {
  const std::string teraz = platform::GetCurrentFolder();
  const bool ok = platform::SetCurrentFolder(sciezka);
  platform::SetCurrentFolder(teraz);
  return ok;
}

void ZapiszKopieZadania(const Edytor& e, const std::function<void(const std::string&)>& napis) {
  const std::string n = e.zadanie.Nazwa, c = n + "_Kopia";
  if (platform::FileExists(WFolderze(e, c + ".BMP")))
    for (const std::string& p : PlikiNazwy(e, c)) platform::RemoveFile(WFolderze(e, p));
  for (const std::string& p : PlikiNazwy(e, n)) KopiujPlik(WFolderze(e, p), WFolderze(e, c + p.substr(n.size())));
  if (napis) napis("Zapisano pod nazwą: " + c);
}

void OdzyskajPlikiArchiwizacji(const Edytor& e) {
  const bool notka = platform::FileExists(WFolderze(e, kNotkaNaBoku));
  const bool obraz = platform::FileExists(WFolderze(e, kBmpNaBoku));
  if (!notka && !obraz) return;
  const std::string t = notka ? WlascicielPlikuNaBoku(e, ".NOT", obraz) : WlascicielPlikuNaBoku(e, ".BMP", false);
  if (t.empty()) return;  // whose it is cannot be told: it stays as it is
  // A rename that fails leaves the file where it was, for the next start.
  if (notka) platform::RenameFile(WFolderze(e, kNotkaNaBoku), WFolderze(e, t + ".NOT"));
  if (obraz && !platform::FileExists(WFolderze(e, t + ".BMP")))
    platform::RenameFile(WFolderze(e, kBmpNaBoku), WFolderze(e, t + ".BMP"));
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
  if (RozszerzeniePlikuZadania(rozszerzenie)) {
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
