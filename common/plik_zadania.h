#pragma once
// The bound task file: a name (task name plus extension, relative to the
// current folder, or any path) and a fixed record size. Every operation opens
// the file, reads or writes whole records and closes it; nothing stays open.
//
// Damage is reported, never trusted: a file whose size is not a multiple of
// its record size reads as its whole records with the state Zniszczony, so the
// caller can show its message and leave the file as it is. Reading never
// changes a file. Rewriting a whole file goes through a temporary file beside
// it that is renamed over the old one only when it is complete.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/rekord.h"

namespace qd6 {

// Every operation that can fail returns a state; dropping it is a compile
// warning, so each caller handles the failure or says why it cannot happen.
enum class [[nodiscard]] StanPliku {
  Ok,
  Brak,              // the file does not exist
  Zniszczony,        // its size is not a multiple of the record size
  BladOdczytu,       // it exists but cannot be read
  BladZapisu,        // it cannot be written (the old contents are kept)
  ZlyIndeks,         // a record number beyond the end of the file
  ZlyRozmiarTypu,    // the record type does not have the bound record size
};

// A short Polish description of a state, for messages and test output.
const char* OpisStanu(StanPliku s);

class PlikZadania {
 public:
  PlikZadania() = default;
  PlikZadania(std::string nazwa, std::size_t rozmiarRekordu) { Przypisz(std::move(nazwa), rozmiarRekordu); }

  void Przypisz(std::string nazwa, std::size_t rozmiarRekordu);
  const std::string& Nazwa() const { return nazwa_; }
  std::size_t RozmiarRekordu() const { return rozmiar_; }

  bool Istnieje() const;
  // Size in bytes, -1 for a missing file.
  std::int64_t RozmiarBajtow() const;
  // Whole records; Zniszczony when a part record trails them, Brak (n = 0)
  // for a missing file.
  StanPliku LiczbaRekordow(std::int64_t& n) const;
  std::int64_t LiczbaRekordow() const {
    std::int64_t n = 0;
    // n holds the whole records in every state: 0 for a missing file.
    static_cast<void>(LiczbaRekordow(n));  // the count holds the whole records in every state
    return n;
  }

  // Every whole record. A missing file gives Brak and no records.
  StanPliku CzytajSurowe(std::vector<std::uint8_t>& bajty) const;
  // Record nr (0-based) into the buffer of RozmiarRekordu() bytes.
  StanPliku CzytajRekordSurowy(std::int64_t nr, void* bufor) const { return CzytajRekordySurowe(nr, 1, bufor); }
  // Records nr .. nr+ile-1 (0-based) into a buffer of ile records; ZlyIndeks
  // when the range is not wholly inside the file.
  StanPliku CzytajRekordySurowe(std::int64_t nr, std::int64_t ile, void* bufor) const;
  // Writes record nr in place; nr equal to the count appends; a missing file
  // is created for nr 0.
  StanPliku ZapiszRekordSurowy(std::int64_t nr, const void* bufor) const;
  StanPliku DopiszSurowe(const void* bufor, std::size_t liczbaRekordow) const;
  // Replaces the whole file (created or truncated) through a temporary file.
  StanPliku ZapiszWszystkieSurowe(const void* bufor, std::size_t liczbaRekordow) const;
  // The same with `liczbaRekordow` zero records, written from one small
  // block of zeros (no buffer of the file's size).
  StanPliku ZapiszZera(std::size_t liczbaRekordow) const;
  // Removes the file; a missing file is not an error.
  StanPliku Usun() const;

  template <class T>
  StanPliku CzytajWszystkie(std::vector<T>& out) const {
    static_assert(JestRekordem<T>);
    out.clear();
    if (sizeof(T) != rozmiar_) return StanPliku::ZlyRozmiarTypu;
    std::int64_t n = 0;
    StanPliku s = LiczbaRekordow(n);
    if (s == StanPliku::Brak || n == 0) return s;
    out.resize(static_cast<std::size_t>(n));
    StanPliku r = CzytajRekordySurowe(0, n, out.data());
    if (r != StanPliku::Ok) {
      out.clear();
      return r;
    }
    return s;
  }
  // Records nr .. nr+ile-1 straight into the caller's buffer of
  // ile * RozmiarRekordu() bytes, in one read.
  template <class T>
  StanPliku CzytajZakres(std::int64_t nr, std::int64_t ile, T* bufor) const {
    static_assert(JestRekordem<T>);
    if (sizeof(T) != rozmiar_) return StanPliku::ZlyRozmiarTypu;
    return CzytajRekordySurowe(nr, ile, bufor);
  }
  template <class T>
  StanPliku Czytaj(std::int64_t nr, T& rek) const {
    static_assert(JestRekordem<T>);
    if (sizeof(T) != rozmiar_) return StanPliku::ZlyRozmiarTypu;
    return CzytajRekordSurowy(nr, &rek);
  }
  template <class T>
  StanPliku Zapisz(std::int64_t nr, const T& rek) const {
    static_assert(JestRekordem<T>);
    if (sizeof(T) != rozmiar_) return StanPliku::ZlyRozmiarTypu;
    return ZapiszRekordSurowy(nr, &rek);
  }
  template <class T>
  StanPliku Dopisz(const T& rek) const {
    static_assert(JestRekordem<T>);
    if (sizeof(T) != rozmiar_) return StanPliku::ZlyRozmiarTypu;
    return DopiszSurowe(&rek, 1);
  }
  template <class T>
  StanPliku ZapiszWszystkie(std::span<const T> rek) const {
    static_assert(JestRekordem<T>);
    if (sizeof(T) != rozmiar_) return StanPliku::ZlyRozmiarTypu;
    return ZapiszWszystkieSurowe(rek.data(), rek.size());
  }
  template <class T>
  StanPliku ZapiszWszystkie(const std::vector<T>& rek) const {
    return ZapiszWszystkie(std::span<const T>(rek.data(), rek.size()));
  }

 private:
  std::string nazwa_;
  std::size_t rozmiar_ = 1;
};

// Writes a whole file safely: `pisz` fills a temporary file beside the target,
// which replaces the target only when `pisz` returns true and every byte
// reached the disk. On failure the temporary file is removed and the old file
// stays as it was. Used for record files and text files alike.
[[nodiscard]] bool ZapiszAtomowo(const std::string& sciezka, const std::function<bool(std::FILE*)>& pisz);

}  // namespace qd6
