#pragma once
// A temp file of the run: fixed-size records, kept open while a stage streams
// through it (the band matrix rows, the factored rows, the solution values).
// Task files go through PlikZadania; the work files of the decomposition are
// read and written many thousand times per pass, so they stay open here.
// Opened by a path that carries the run's store (Solver::PlikTymczasowy),
// an element-record file may live in memory instead (pliki_w_pamieci.h).
#include <sys/types.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qd6::kalder {

class MagazynPlikow;
class PlikWPamieci;

// The path of a temp file of the run with the store that may keep the file
// in memory. Wherever only a path is asked for, it reads as the path.
struct SciezkaRobocza {
  std::string sciezka;
  MagazynPlikow* magazyn = nullptr;
  operator const std::string&() const { return sciezka; }
};

class PlikRoboczy {
 public:
  PlikRoboczy() = default;
  ~PlikRoboczy() { Zamknij(); }
  PlikRoboczy(const PlikRoboczy&) = delete;
  PlikRoboczy& operator=(const PlikRoboczy&) = delete;

  // Creates the file anew (an old one is truncated).
  [[nodiscard]] bool Utworz(const std::string& sciezka, std::size_t rozmiarRekordu);
  // Opens an existing file for reading and writing.
  [[nodiscard]] bool Otworz(const std::string& sciezka, std::size_t rozmiarRekordu);
  // The same for a file of the run: in the store when it keeps files of the
  // name (the file of the name then stays empty on disk).
  [[nodiscard]] bool Utworz(const SciezkaRobocza& sciezka, std::size_t rozmiarRekordu);
  [[nodiscard]] bool Otworz(const SciezkaRobocza& sciezka, std::size_t rozmiarRekordu);
  bool Otwarty() const { return fd_ >= 0 || pamiec_; }
  void Zamknij();
  // Closes and removes the file.
  void ZamknijIUsun();

  // `ile` consecutive records from record nr (0-based).
  [[nodiscard]] bool Czytaj(std::int64_t nr, void* bufor, std::size_t ile = 1) const;
  [[nodiscard]] bool Zapisz(std::int64_t nr, const void* bufor, std::size_t ile = 1) const;
  // Appends at the end of what this object wrote or found.
  [[nodiscard]] bool Dopisz(const void* bufor, std::size_t ile = 1);
  // Appends `ile` records, each where its pointer points; a file kept in
  // memory prepares them on up to `watki` threads.
  [[nodiscard]] bool DopiszRekordy(const void* const* rekordy, std::size_t ile, int watki);
  // `ile` bytes from byte `od` of record nr.
  [[nodiscard]] bool CzytajCzesc(std::int64_t nr, std::size_t od, std::size_t ile, void* bufor) const;
  std::int64_t LiczbaRekordow() const;
  // Every record of the file into `v`, sized to their count.
  template <class T>
  [[nodiscard]] bool CzytajWszystkie(std::vector<T>& v) const {
    v.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, LiczbaRekordow())));
    return v.empty() || Czytaj(0, v.data(), v.size());
  }
  const std::string& Sciezka() const { return sciezka_; }
  std::size_t RozmiarRekordu() const { return rozmiar_; }

 private:
  // n bytes at offset `od` of the file on disk.
  [[nodiscard]] bool CzytajBajty(char* p, std::size_t n, off_t od) const;
  int fd_ = -1;
  std::shared_ptr<PlikWPamieci> pamiec_;
  std::size_t rozmiar_ = 1;
  std::int64_t koniec_ = 0;  // records up to the end of the file
  std::string sciezka_;
};

}  // namespace qd6::kalder
