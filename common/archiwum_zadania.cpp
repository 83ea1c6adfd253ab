#include "common/archiwum_zadania.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <thread>

#include "common/rozszerzenia_zadania.h"
#include "platform/pliki.h"
#include "platform/procesy.h"

namespace qd6 {

namespace {

std::string WFolderze(const std::string& folder, const std::string& nazwa) {
  return (folder.empty() ? platform::GetCurrentFolder() : folder) + "/" + nazwa;
}

bool TaSamaNazwa(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::vector<std::string> PlikiONazwie(const std::string& folder, const std::string& baza) {
  std::vector<std::string> wynik;
  for (const std::string& n : platform::FindFiles(WFolderze(folder, baza + ".*")))
    if (n.size() > baza.size() + 1 && n.compare(0, baza.size(), baza) == 0 && n[baza.size()] == '.') wynik.push_back(n);
  return wynik;
}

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

std::string ZapiszKopieZadania(const std::string& folder, const std::string& nazwa, std::string& blad) {
  const std::string kopia = nazwa + "_Kopia";
  blad.clear();
  if (platform::FileExists(WFolderze(folder, kopia + ".BMP")))
    for (const std::string& p : PlikiONazwie(folder, kopia))
      static_cast<void>(platform::RemoveFile(WFolderze(folder, p)));  // clean-up: a file left is overwritten below
  // Each copy keeps its file's date: the results program takes results
  // older than the model for stale, and copies dated by the clock in the
  // folder's order could make them so.
  for (const std::string& p : PlikiONazwie(folder, nazwa)) {
    const std::string z = WFolderze(folder, p), c = WFolderze(folder, kopia + p.substr(nazwa.size()));
    if (!KopiujPlik(z, c)) {
      if (blad.empty()) blad = p;
      continue;
    }
    static_cast<void>(platform::SetFileDate(c, platform::FileDate(z)));  // a copy that keeps the clock's date is still whole
  }
  return kopia;
}

bool RozszerzenieArchiwumZadania(const std::string& rozszerzenie) {
  if (rozszerzenie.size() < 2 || rozszerzenie[0] != '.') return false;
  return CzyRozszerzenieZadania(rozszerzenie.substr(1));
}

WynikPakowania PakujZadanie(const std::string& folder, const std::string& nazwa, const std::string& program,
                            const std::string& parametry, const std::string& rozszerzenie,
                            const std::function<bool()>& czekaj, std::string& powod) {
  const std::string archiwum = WFolderze(folder, nazwa + rozszerzenie);
  if (!platform::RemoveFile(archiwum) && platform::FileExists(archiwum)) return WynikPakowania::StareArchiwum;
  // The task's picture and note are left out of the list (the archive holds
  // neither) and keep their names meanwhile, so that no other archiving in
  // the folder and no end of this one half-way can take them.
  std::vector<std::string> argumenty = platform::SplitParameters(parametry);
  argumenty.push_back(nazwa + rozszerzenie);
  for (const std::string& p : PlikiONazwie(folder, nazwa))
    if (!TaSamaNazwa(p, nazwa + ".NOT") && !TaSamaNazwa(p, nazwa + ".BMP") && !TaSamaNazwa(p, nazwa + rozszerzenie))
      argumenty.push_back(p);
  powod.clear();
  if (!platform::Shell::execute(program, argumenty, folder.empty() ? platform::GetCurrentFolder() : folder, &powod)) {
    if (powod.empty()) powod = program;
    return WynikPakowania::BrakPakera;
  }
  while (!platform::FileExists(archiwum))
    if (!czekaj || !czekaj()) return WynikPakowania::Przerwane;
  return WynikPakowania::Gotowe;
}

std::function<bool()> CzekanieOgraniczone(std::chrono::seconds limit, std::function<void()> obsluz) {
  const auto start = std::chrono::steady_clock::now();
  return [start, limit, obsluz = std::move(obsluz)] {
    if (std::chrono::steady_clock::now() - start > limit) return false;
    if (obsluz) obsluz();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
  };
}

}  // namespace qd6
