#pragma once
// Several files of a task rewritten as one step: either every file gets its
// new contents, or none changes.
//
// A step queues the whole new contents of each file (or its removal), then
// Zatwierdz writes every file to a temporary file beside its target, keeps
// the old contents of every target under a second name (a hard link, or a
// copy in memory where the file system refuses the link), and only then
// renames the temporaries over their targets. A failure while the
// temporaries or the old names are made changes no file; a failure of a
// rename puts the files already renamed back from their old names. Either
// way the temporaries go, and the state names the file that failed.
//
// The temporaries and the old names are "<target>.~XXXXXX", held under a
// lock while the step runs, as a single file's rewrite (ZapiszAtomowo)
// names and holds its temporary: one left by a program that was killed is
// recognised as abandoned and removed (platform::RemoveAbandonedTemporaries).
// A program killed during the renames themselves (a few system calls) may
// leave some files of the step new and some old.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/plik_zadania.h"

namespace qd6 {

class ZapisPlikow {
 public:
  ZapisPlikow() = default;
  ZapisPlikow(const ZapisPlikow&) = delete;
  ZapisPlikow& operator=(const ZapisPlikow&) = delete;
  // A step that was prepared but not carried out leaves every file as it was.
  ~ZapisPlikow();

  // The whole new contents of a file (created when missing). A file queued
  // twice takes the later contents (or removal).
  void Zapisz(const std::string& sciezka, std::vector<std::uint8_t> bajty);
  template <class T>
  void Zapisz(const PlikZadania& plik, std::span<const T> rekordy) {
    static_assert(JestRekordem<T>);
    if (sizeof(T) != plik.RozmiarRekordu()) {
      zlyTyp_ = true;
      return;
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(rekordy.data());
    Zapisz(plik.Nazwa(), std::vector<std::uint8_t>(p, p + rekordy.size() * sizeof(T)));
  }
  template <class T>
  void Zapisz(const PlikZadania& plik, const std::vector<T>& rekordy) {
    Zapisz(plik, std::span<const T>(rekordy.data(), rekordy.size()));
  }
  // The file goes with the step; a missing file is no error.
  void Usun(const std::string& sciezka);
  void Usun(const PlikZadania& plik) { Usun(plik.Nazwa()); }

  bool Pusty() const { return wpisy_.empty(); }
  // Whether the step holds the file (written or removed).
  bool Zawiera(const std::string& sciezka) const;

  // The step carried out: Ok when every file holds its new contents;
  // otherwise BladZapisu (ZlyRozmiarTypu for records of the wrong size),
  // every file as it was, and `blednyPlik` (when given) the path of the file
  // that could not be written. A step is carried out once.
  [[nodiscard]] StanPliku Zatwierdz(std::string* blednyPlik = nullptr);

  // The two halves of Zatwierdz, for a caller (a test) that must act between
  // them: Przygotuj makes the temporaries and the old names and changes no
  // file; Zamien renames. A failed Przygotuj leaves nothing to Zamien.
  [[nodiscard]] StanPliku Przygotuj(std::string* blednyPlik = nullptr);
  [[nodiscard]] StanPliku Zamien(std::string* blednyPlik = nullptr);

 private:
  struct Wpis {
    std::string Sciezka;
    bool Usuwany = false;
    std::vector<std::uint8_t> Bajty;
    // Made by Przygotuj.
    std::string Tymczasowy;          // the new contents, to be renamed over the target
    int TymczasowyFd = -1;           // held locked until renamed or removed
    bool Istnial = false;            // the target existed
    std::string Kopia;               // the old contents under a second name
    int KopiaFd = -1;
    bool KopiaWPamieci = false;      // the old contents in StareBajty instead
    std::vector<std::uint8_t> StareBajty;
    bool Zamieniony = false;         // renamed (or removed) by Zamien
  };
  void Sprzatnij();
  bool Wycofaj(std::size_t ile);

  std::vector<Wpis> wpisy_;
  bool zlyTyp_ = false;
  bool przygotowany_ = false;
};

}  // namespace qd6
