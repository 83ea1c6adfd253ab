#pragma once
// The element records of a run kept in memory instead of temp files while
// they fit: the stiffness, result and load records of bars and plane
// elements ("MacBel.$$$", "MacBSW.$$$", "MacPly.$$$", "MacPSW.$$$",
// "MacPls.$$$", "MacPSE.$$$"), written once by the element stage and read by
// the assembly, the loads and the results of every pass.
//
// Most of a record is zeros (a plate's 12 x 12 stiffness in a matrix of
// 30 x 30, its three moment rows in twelve): a record is kept without its
// zero 8-byte words, a map of which words it holds before them -- a copy
// of a quarter of the record, no search for matches, read back by a copy
// into zeros. A record that this would not make smaller is kept as it is.
// The records stay so while those the stage will write, foreseen from what
// it wrote so far, fit the budget; when they would not, the part beyond it
// is compressed (LZ4: about two thirds of that size again, at several times
// the cost), just so much that the budget holds them all; a file whose records would take
// the store past its budget goes to disk whole and stays there for the rest
// of the run. The file of the name stays on disk empty, so that the run's
// files look as they always did: a run in progress shows them, and deleting
// them by name deletes the records.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qd6::kalder {

class MagazynPlikow;
class PlikRoboczy;

// One temp file held in memory (or, once it outgrew the store, on disk).
class PlikWPamieci {
 public:
  PlikWPamieci(std::string sciezka, std::size_t rozmiarRekordu, MagazynPlikow& magazyn);
  ~PlikWPamieci();
  PlikWPamieci(const PlikWPamieci&) = delete;
  PlikWPamieci& operator=(const PlikWPamieci&) = delete;

  std::size_t RozmiarRekordu() const { return rozmiar_; }
  const std::string& Sciezka() const { return sciezka_; }
  bool NaDysku() const { return dysk_ != nullptr; }

  // `ile` records from record nr; false past the end.
  [[nodiscard]] bool Czytaj(std::int64_t nr, void* bufor, std::size_t ile) const;
  // `ile` records from record nr (at most the record count: records are
  // replaced or appended).
  [[nodiscard]] bool Zapisz(std::int64_t nr, const void* bufor, std::size_t ile);
  std::int64_t LiczbaRekordow() const;
  // Appends `ile` records, each where its pointer points, as Zapisz would:
  // their forms and their copies into the blocks made on up to `watki`
  // threads of the run (the stage that made them on several gives them all
  // at once).
  [[nodiscard]] bool DopiszRekordy(const void* const* rekordy, std::size_t ile, int watki);
  // `ile` bytes from byte `od` of record nr (the equations of a stiffness
  // record, say) without the rest of it.
  [[nodiscard]] bool CzytajCzesc(std::int64_t nr, std::size_t od, std::size_t ile, void* bufor) const;
  // Writes every record to the file of the name and goes on there.
  [[nodiscard]] bool PrzeniesNaDysk();
  // The records dropped (the file deleted).
  void Usun();

 private:
  friend class MagazynPlikow;
  std::string sciezka_;
  std::size_t rozmiar_;
  MagazynPlikow* magazyn_;
  std::uint64_t Zajete() const;
  // The form of a record, in the top bits of its length: without its zero
  // words (neither bit), as it is, or compressed.
  static constexpr std::uint32_t kSurowy = 1u << 31, kSciskany = 1u << 30, kFormy = kSurowy | kSciskany;
  std::size_t Slowa() const { return (rozmiar_ + 7) / 8; }
  std::size_t SlowaMapy() const { return (Slowa() + 63) / 64; }
  std::size_t BezZer(const char* rekord, char* cel) const;
  void ZBezZer(const char* z, char* rekord) const;
  std::vector<char*> bloki_;                        // kept records, one after another
  std::size_t wolne_ = 0;                           // room left in the last block
  std::vector<std::uint64_t> poczatki_;             // per record: where it starts in the blocks
  std::vector<std::uint32_t> dlugosci_;             // per record: its length there and its form
  std::vector<char> robocze_;                       // room for one record in its kept form
  std::unique_ptr<PlikRoboczy> dysk_;
};

// The store of a run (one per solver state).
class MagazynPlikow {
 public:
  MagazynPlikow() = default;
  ~MagazynPlikow();
  MagazynPlikow(const MagazynPlikow&) = delete;
  MagazynPlikow& operator=(const MagazynPlikow&) = delete;

  // From now on the element records are kept in memory, up to `limit`
  // bytes of records as kept; everything kept before is dropped.
  // `oczekiwane`: the bytes of the records the stage will write, whole;
  // with it the records stay without their zeros alone while those
  // foreseen fit the budget, and only the part beyond it is compressed
  // (without it, the part past three quarters of the budget).
  void Wlacz(std::uint64_t limit, std::uint64_t oczekiwane = 0);
  // Drops everything and keeps nothing more (the run's temp files deleted).
  void Wyczysc();
  bool Wlaczony() const { return limit_ > 0; }
  std::uint64_t Zajete() const { return zajete_; }

  // The file of `sciezka` (a temp file named `nazwa`) created anew in
  // memory, or the one kept under that path; nullptr when the store does
  // not keep files of that name or holds none under the path.
  std::shared_ptr<PlikWPamieci> Utworz(const std::string& sciezka, const std::string& nazwa, std::size_t rozmiar);
  std::shared_ptr<PlikWPamieci> Otworz(const std::string& sciezka);
  // The records kept under `sciezka` dropped once nothing of the run reads
  // them again: their memory serves the large blocks of the factorisation
  // that follows (arena_pamieci.h), which do not fit in their blocks among
  // the other files' blocks.
  void Porzuc(const std::string& sciezka);

  // Whether files of this name are kept in memory.
  static bool Przechowywany(const std::string& nazwa);

 private:
  friend class PlikWPamieci;
  void Odlacz(const PlikWPamieci& plik);
  std::map<std::string, std::shared_ptr<PlikWPamieci>> pliki_;
  std::uint64_t limit_ = 0, zajete_ = 0;
  std::uint64_t sciskane_ = 0;  // past this the records are compressed
  std::uint64_t oczekiwane_ = 0, oferowane_ = 0;  // whole bytes foreseen, and written so far
  bool Sciskac() const;
};

// The share of the available memory that the element records may take in
// the store: an eighth, at most 2 GB (the records of a plate of a million
// equations without their zeros).
std::uint64_t LimitRekordowWPamieci(std::uint64_t dostepnaPamiec);

}  // namespace qd6::kalder
