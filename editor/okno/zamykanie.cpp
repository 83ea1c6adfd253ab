// Closing, archiving and copying a task.
#include "editor/okno/zamykanie.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "common/komunikat.h"
#include "common/rejestr.h"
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

bool Pakuj(const Edytor& e, const std::string& nazwa, const std::string& program, const std::string& parametry,
           const std::string& rozszerzenie, const std::function<bool()>& czekaj) {
  const std::string archiwum = WFolderze(e, nazwa + rozszerzenie);
  const std::string bmp = WFolderze(e, "$$$.BMP"), notka = WFolderze(e, "$$$.NOT");
  static_cast<void>(platform::RemoveFile(archiwum));  // clean-up: best effort
  static_cast<void>(platform::RemoveFile(bmp));  // clean-up: best effort
  static_cast<void>(platform::RemoveFile(notka));  // clean-up: best effort
  if (platform::FileExists(WFolderze(e, nazwa + ".NOT"))) static_cast<void>(platform::RenameFile(WFolderze(e, nazwa + ".NOT"), notka));  // one not moved aside is packed too
  if (platform::FileExists(WFolderze(e, nazwa + ".BMP"))) static_cast<void>(platform::RenameFile(WFolderze(e, nazwa + ".BMP"), bmp));  // one not moved aside is packed too
  // The packer gets its parameters, the archive and every file of the task
  // as separate arguments: nothing passes through a shell and no wildcard is
  // left for the packer to expand, so names of the settings and of the files
  // cannot become commands.
  std::vector<std::string> argumenty = platform::SplitParameters(parametry);
  argumenty.push_back(nazwa + rozszerzenie);
  for (const std::string& p : PlikiNazwy(e, nazwa)) argumenty.push_back(p);
  std::string powod;
  bool ok = platform::Shell::execute(program, argumenty, Folder(e), &powod);
  if (!ok) {
    KomunikatEdytora(e, KomunikatBlad, powod.empty() ? program : powod, "", "OK", "");
  } else {
    const auto start = std::chrono::steady_clock::now();
    while (!platform::FileExists(archiwum)) {
      if (czekaj) {
        if (!czekaj()) {
          ok = false;
          break;
        }
      } else {
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(2)) {
          ok = false;
          break;
        }
        ui::App().ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
  }
  // The picture and the note come back under their names; one that cannot
  // gets the write message and stays under its temporary name.
  for (const auto& [tymczasowy, ext] : {std::pair{bmp, ".BMP"}, std::pair{notka, ".NOT"}})
    if (platform::FileExists(tymczasowy) && !platform::RenameFile(tymczasowy, WFolderze(e, nazwa + ext)))
      static_cast<void>(ZapisUdany(e, PlikZadania(WFolderze(e, nazwa + ext), 1), StanPliku::BladZapisu));  // its message only
  return ok;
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
  static_cast<void>(platform::SetCurrentFolder(teraz));  // the folder restored; one gone meanwhile leaves the current one
  return ok;
}

void ZapiszKopieZadania(const Edytor& e, const std::function<void(const std::string&)>& napis) {
  const std::string n = e.zadanie.Nazwa, c = n + "_Kopia";
  if (platform::FileExists(WFolderze(e, c + ".BMP")))
    for (const std::string& p : PlikiNazwy(e, c)) static_cast<void>(platform::RemoveFile(WFolderze(e, p)));  // clean-up: best effort
  for (const std::string& p : PlikiNazwy(e, n)) KopiujPlik(WFolderze(e, p), WFolderze(e, c + p.substr(n.size())));
  if (napis) napis("Zapisano pod nazwą: " + c);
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
  ui::Screen().SetCursor(ui::crHourGlass);
  bool ok = Pakuj(e, n, program, parametry, rozszerzenie, czekaj);
  if (ok && platform::FileExists(WFolderze(e, n + "_Kopia.OGL")))
    ok = Pakuj(e, n + "_Kopia", program, parametry, rozszerzenie, czekaj);
  ui::Screen().SetCursor(ui::crDefault);
  return ok;
}

}  // namespace qd6::edytor
