#pragma once
// The arena of the run: one range of address space from which the large
// blocks of a run come (the factor and the workspace of the factorisation
// library, the element records kept in memory, the band and sparse matrices
// and the long vectors of the solution), and to which they go back when
// freed, to be handed out again.
//
// Why: a block of fresh memory costs the system a page fault for every page
// and the clearing of the page (system time that grew to a third and more
// of a run when each block was mapped and unmapped on its own), and on 4 KB
// pages a fault for every 4 KB. The arena's range is mapped once (on huge
// pages where the system offers them); a freed block stays
// resident and the next block is placed in the free range that fits it
// best, so that memory a run has touched once serves it again and again.
// A large block that reaches past the memory touched so far first takes
// the pages of the free ranges that are resident (moved into its range, not
// copied: Zbierz), so that the memory freed in small ranges among blocks
// still held, where no large block fits, serves it instead of fresh memory
// beside it. What a run leaves free goes back to the system at its end
// (OddajWolne).
//
// Blocks below kProgAreny bytes come from the heap as before. When the
// range cannot be had (an address-space limit) or is full, a block comes
// from the heap too; nothing fails that would not fail without the arena.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace qd6::kalder {

// Blocks from this size up come from the arena.
inline constexpr std::size_t kProgAreny = 256u << 10;

class ArenaPamieci {
 public:
  // A range of `rezerwa` bytes of address space (0: as much as the machine
  // has physical memory, within the address-space limit), nothing of it
  // resident yet.
  explicit ArenaPamieci(std::size_t rezerwa = 0);
  ~ArenaPamieci();
  ArenaPamieci(const ArenaPamieci&) = delete;
  ArenaPamieci& operator=(const ArenaPamieci&) = delete;

  // `bajty` bytes (zeros when `zera`), on a page boundary in the arena; from
  // the heap below kProgAreny or when the arena has no room. Null when
  // neither has it.
  void* Przydziel(std::size_t bajty, bool zera);
  void Zwolnij(void* blok);
  // The block grown or shrunk to `bajty`, its contents kept (in place when
  // the range after it is free); null, the block untouched, when the
  // memory cannot be had.
  void* Zmien(void* blok, std::size_t bajty);
  bool Zawiera(const void* blok) const;

  // The memory of the free ranges back to the system (resident no more,
  // zeros when touched again).
  void OddajWolne();

  // Bytes held by blocks of the arena, and free bytes of the range that are
  // resident (memory the arena hands out without asking the system).
  std::uint64_t Zajete() const;
  std::uint64_t WolneRezydentne() const;
  // Whether the range was had (a machine with a small address-space limit
  // runs on the heap alone).
  bool Dostepna() const { return poczatek_ != nullptr; }

 private:
  bool Zatwierdz(std::size_t koniec);
  void DodajWolny(std::size_t od, std::size_t dlugosc);
  void UsunWolny(std::map<std::size_t, std::size_t>::iterator it);
  std::size_t ZnajdzWolny(std::size_t dlugosc);
  void OdetnijOddane(std::size_t od, std::size_t do_);
  void Zbierz(std::size_t od, std::size_t do_, bool zera);

  mutable std::mutex m_;
  char* poczatek_ = nullptr;
  std::size_t rozmiar_ = 0;
  // Offsets from poczatek_: the blocks held (offset -> length), the free
  // ranges (offset -> length, and the same by length for the best fit).
  std::map<std::size_t, std::size_t> zajete_;
  std::map<std::size_t, std::size_t> wolne_;
  std::multimap<std::size_t, std::size_t> wolneWgDlugosci_;
  std::size_t zatwierdzone_ = 0;  // the range [0, zatwierdzone_) may be read and written
  std::size_t dotkniete_ = 0;     // [0, dotkniete_) may hold what blocks left there
  // Free ranges below dotkniete_ whose pages went to a large block
  // (Zbierz): not resident, whatever dotkniete_ says (offset -> length).
  std::map<std::size_t, std::size_t> oddane_;
  std::uint64_t bajtyOddane_ = 0;
  bool przenoszenie_ = true;  // false once the system refused to move pages
  std::uint64_t bajtyZajete_ = 0;
};

// The arena of the process: every large block of a run, whatever stage or
// library asks for it (the factorisation library takes its memory through
// function pointers of its own, which reach no state but this).
ArenaPamieci& ArenaPrzebiegu();

// A standard allocator on the arena of the process, for the long vectors of
// a run.
template <class T>
struct AlokatorAreny {
  using value_type = T;
  AlokatorAreny() = default;
  template <class U>
  AlokatorAreny(const AlokatorAreny<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    void* p = ArenaPrzebiegu().Przydziel(n * sizeof(T), false);
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { ArenaPrzebiegu().Zwolnij(p); }
  template <class U>
  bool operator==(const AlokatorAreny<U>&) const noexcept {
    return true;
  }
};

template <class T>
using WektorAreny = std::vector<T, AlokatorAreny<T>>;

// A block of `n` objects of a trivial type from the arena of the process,
// not cleared: a buffer whose every byte is written before it is read
// (WektorAreny clears what it is given, a cost that a buffer filled anew
// in every batch of a run pays again and again). Null when the memory
// cannot be had.
template <class T>
class BlokAreny {
  static_assert(std::is_trivial_v<T>);

 public:
  explicit BlokAreny(std::size_t n) {
    if (n > 0 && n <= SIZE_MAX / sizeof(T)) p_ = static_cast<T*>(ArenaPrzebiegu().Przydziel(n * sizeof(T), false));
  }
  ~BlokAreny() { ArenaPrzebiegu().Zwolnij(p_); }
  BlokAreny(const BlokAreny&) = delete;
  BlokAreny& operator=(const BlokAreny&) = delete;
  T* data() const { return p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace qd6::kalder
