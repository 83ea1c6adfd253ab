#include "common/zapis_plikow.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <set>

#include "platform/pliki.h"

namespace qd6 {
namespace {

// A name beside the target for its temporary or its old contents: the
// target's name, ".~" and six letters or digits (the pattern the search for
// abandoned temporaries knows). `utworz` makes it with the name; true when
// a free name was taken.
template <class Utworz>
bool WolnaNazwa(const std::string& cel, std::string& nazwa, Utworz&& utworz) {
  static const char znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static thread_local std::mt19937 los{std::random_device{}()};
  std::uniform_int_distribution<int> d(0, static_cast<int>(sizeof znaki) - 2);
  for (int proba = 0; proba < 100; ++proba) {
    nazwa = cel + ".~";
    for (int i = 0; i < 6; ++i) nazwa.push_back(znaki[d(los)]);
    if (utworz(nazwa)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// The bytes into the descriptor (left open) through a stream of its own.
bool PiszCalosc(int fd, const std::vector<std::uint8_t>& b) {
  const int kopia = ::dup(fd);
  std::FILE* f = kopia >= 0 ? ::fdopen(kopia, "wb") : nullptr;
  if (!f) {
    if (kopia >= 0) ::close(kopia);
    return false;
  }
  bool ok = b.empty() || std::fwrite(b.data(), 1, b.size(), f) == b.size();
  ok = std::fflush(f) == 0 && ok;
  return std::fclose(f) == 0 && ok;
}

std::string FolderPliku(const std::string& sciezka) {
  const auto u = sciezka.rfind('/');
  if (u == std::string::npos) return ".";
  return u == 0 ? std::string("/") : sciezka.substr(0, u);
}

// The folders' entries (the new names, the renames) flushed to the disk.
bool ZapiszFoldery(const std::vector<std::string>& sciezki) {
  std::set<std::string> foldery;
  for (const std::string& s : sciezki) foldery.insert(FolderPliku(s));
  bool ok = true;
  for (const std::string& f : foldery) {
    const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      ok = false;
      continue;
    }
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
  }
  return ok;
}

bool CzytajCalyPlik(const std::string& sciezka, std::vector<std::uint8_t>& b) {
  b.clear();
  const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::uint8_t bufor[65536];
  for (;;) {
    const ssize_t r = ::read(fd, bufor, sizeof bufor);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      ::close(fd);
      return false;
    }
    if (r == 0) break;
    b.insert(b.end(), bufor, bufor + r);
  }
  ::close(fd);
  return true;
}

// Writes the bytes over the file through a temporary beside it.
bool PrzywrocBajty(const std::string& sciezka, const std::vector<std::uint8_t>& b) {
  return platform::WriteFileAtomically(sciezka, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

}  // namespace

ZapisPlikow::~ZapisPlikow() { Sprzatnij(); }

void ZapisPlikow::Zapisz(const std::string& sciezka, std::vector<std::uint8_t> bajty) {
  const std::string& s = sciezka;
  std::erase_if(wpisy_, [&s](const Wpis& w) { return w.Sciezka == s; });
  Wpis w;
  w.Sciezka = s;
  w.Bajty = std::move(bajty);
  wpisy_.push_back(std::move(w));
}

void ZapisPlikow::Usun(const std::string& sciezka) {
  const std::string& s = sciezka;
  std::erase_if(wpisy_, [&s](const Wpis& w) { return w.Sciezka == s; });
  Wpis w;
  w.Sciezka = s;
  w.Usuwany = true;
  wpisy_.push_back(std::move(w));
}

bool ZapisPlikow::Zawiera(const std::string& sciezka) const {
  const std::string& s = sciezka;
  return std::any_of(wpisy_.begin(), wpisy_.end(), [&s](const Wpis& w) { return w.Sciezka == s; });
}

StanPliku ZapisPlikow::Zatwierdz(std::string* blednyPlik) {
  const StanPliku s = Przygotuj(blednyPlik);
  if (s != StanPliku::Ok) return s;
  return Zamien(blednyPlik);
}

StanPliku ZapisPlikow::Przygotuj(std::string* blednyPlik) {
  if (zlyTyp_) return StanPliku::ZlyRozmiarTypu;
  if (przygotowany_) return StanPliku::Ok;
  auto blad = [&](const Wpis& w) {
    if (blednyPlik) *blednyPlik = w.Sciezka;
    Sprzatnij();
    return StanPliku::BladZapisu;
  };
  for (Wpis& w : wpisy_) {
    struct stat st {};
    w.Istnial = ::lstat(w.Sciezka.c_str(), &st) == 0;
    // Only a file can be replaced: a folder or a device under the name
    // fails the step before anything changes.
    if (w.Istnial && !S_ISREG(st.st_mode)) return blad(w);
    if (!w.Usuwany) {
      // The new contents, in a file that takes the permissions of the one it
      // replaces (a new one those the process gives new files).
      const bool utworzony = WolnaNazwa(w.Sciezka, w.Tymczasowy, [&w](const std::string& n) {
        w.TymczasowyFd = ::open(n.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return w.TymczasowyFd >= 0;
      });
      if (!utworzony) {
        w.Tymczasowy.clear();
        return blad(w);
      }
      ::flock(w.TymczasowyFd, LOCK_EX);
      if (w.Istnial) ::fchmod(w.TymczasowyFd, st.st_mode & 07777);
      if (!PiszCalosc(w.TymczasowyFd, w.Bajty) || ::fsync(w.TymczasowyFd) != 0) return blad(w);
    }
    if (w.Istnial) {
      // The old contents keep a second name until every file is renamed:
      // a hard link costs no room on the disk. Where the file system
      // refuses it (another user's file, a file system without links) they
      // are kept in memory.
      const bool dowiazany = WolnaNazwa(w.Sciezka, w.Kopia, [&w](const std::string& n) {
        return ::link(w.Sciezka.c_str(), n.c_str()) == 0;
      });
      if (dowiazany) {
        w.KopiaFd = ::open(w.Kopia.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (w.KopiaFd >= 0) ::flock(w.KopiaFd, LOCK_EX | LOCK_NB);
      } else {
        w.Kopia.clear();
        if (!CzytajCalyPlik(w.Sciezka, w.StareBajty)) return blad(w);
        w.KopiaWPamieci = true;
      }
    }
  }
  std::vector<std::string> sciezki;
  for (const Wpis& w : wpisy_) sciezki.push_back(w.Sciezka);
  if (!ZapiszFoldery(sciezki)) {
    if (blednyPlik && !wpisy_.empty()) *blednyPlik = wpisy_.front().Sciezka;
    Sprzatnij();
    return StanPliku::BladZapisu;
  }
  przygotowany_ = true;
  return StanPliku::Ok;
}

StanPliku ZapisPlikow::Zamien(std::string* blednyPlik) {
  if (zlyTyp_) return StanPliku::ZlyRozmiarTypu;
  if (!przygotowany_) return StanPliku::BladZapisu;
  for (std::size_t i = 0; i < wpisy_.size(); ++i) {
    Wpis& w = wpisy_[i];
    const bool ok = w.Usuwany ? (!w.Istnial || ::unlink(w.Sciezka.c_str()) == 0 || errno == ENOENT)
                              : ::rename(w.Tymczasowy.c_str(), w.Sciezka.c_str()) == 0;
    if (!ok) {
      if (blednyPlik) *blednyPlik = w.Sciezka;
      static_cast<void>(Wycofaj(i));  // what cannot be put back is beyond repair here; the step reports its failure
      Sprzatnij();
      return StanPliku::BladZapisu;
    }
    w.Zamieniony = true;
    if (!w.Usuwany) w.Tymczasowy.clear();
  }
  std::vector<std::string> sciezki;
  for (const Wpis& w : wpisy_) sciezki.push_back(w.Sciezka);
  Sprzatnij();
  // The renames have happened: a failure to flush them is the disk's to
  // report at the next write, the files themselves are whole either way.
  static_cast<void>(ZapiszFoldery(sciezki));  // see above
  for (std::size_t i = 0; i < sciezki.size(); ++i) platform::FileWritten();
  wpisy_.clear();
  return StanPliku::Ok;
}

bool ZapisPlikow::Wycofaj(std::size_t ile) {
  bool ok = true;
  for (std::size_t j = ile; j-- > 0;) {
    Wpis& w = wpisy_[j];
    if (!w.Zamieniony) continue;
    if (!w.Istnial) {
      ok = ::unlink(w.Sciezka.c_str()) == 0 && ok;
    } else if (!w.Kopia.empty()) {
      if (::rename(w.Kopia.c_str(), w.Sciezka.c_str()) == 0) w.Kopia.clear();
      else ok = false;
    } else {
      ok = PrzywrocBajty(w.Sciezka, w.StareBajty) && ok;
    }
    w.Zamieniony = false;
  }
  std::vector<std::string> sciezki;
  for (const Wpis& w : wpisy_) sciezki.push_back(w.Sciezka);
  static_cast<void>(ZapiszFoldery(sciezki));  // the files are back in any case; the flush is the disk's to report
  return ok;
}

void ZapisPlikow::Sprzatnij() {
  for (Wpis& w : wpisy_) {
    if (!w.Tymczasowy.empty()) ::unlink(w.Tymczasowy.c_str());
    if (w.TymczasowyFd >= 0) ::close(w.TymczasowyFd);
    if (!w.Kopia.empty()) ::unlink(w.Kopia.c_str());
    if (w.KopiaFd >= 0) ::close(w.KopiaFd);
    w.Tymczasowy.clear();
    w.Kopia.clear();
    w.TymczasowyFd = w.KopiaFd = -1;
    w.KopiaWPamieci = false;
    w.StareBajty.clear();
  }
  przygotowany_ = false;
}

}  // namespace qd6
