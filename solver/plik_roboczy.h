#pragma once
// A temp file of the run: fixed-size records, kept open while a stage streams
// through it (the band matrix rows, the factored rows, the solution values).
// Task files go through PlikZadania; the work files of the decomposition are
// read and written many thousand times per pass, so they stay open here.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qd6::kalder {

class PlikRoboczy {
 public:
  PlikRoboczy() = default;
  ~PlikRoboczy() { Zamknij(); }
  PlikRoboczy(const PlikRoboczy&) = delete;
  PlikRoboczy& operator=(const PlikRoboczy&) = delete;

  // Creates the file anew (an old one is truncated).
  bool Utworz(const std::string& sciezka, std::size_t rozmiarRekordu);
  // Opens an existing file for reading and writing.
  bool Otworz(const std::string& sciezka, std::size_t rozmiarRekordu);
  bool Otwarty() const { return fd_ >= 0; }
  void Zamknij();
  // Closes and removes the file.
  void ZamknijIUsun();

  // `ile` consecutive records from record nr (0-based).
  bool Czytaj(std::int64_t nr, void* bufor, std::size_t ile = 1) const;
  bool Zapisz(std::int64_t nr, const void* bufor, std::size_t ile = 1) const;
  // Appends at the end of what this object wrote or found.
  bool Dopisz(const void* bufor, std::size_t ile = 1);
  std::int64_t LiczbaRekordow() const;
  const std::string& Sciezka() const { return sciezka_; }
  std::size_t RozmiarRekordu() const { return rozmiar_; }

 private:
  int fd_ = -1;
  std::size_t rozmiar_ = 1;
  std::int64_t koniec_ = 0;  // records up to the end of the file
  std::string sciezka_;
};

}  // namespace qd6::kalder
