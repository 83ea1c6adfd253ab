#include "solver/arena_pamieci.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qd6::kalder {

namespace {

constexpr std::size_t kStrona = 4096;
constexpr std::size_t kDuzaStrona = 2u << 20;
// The range is made readable and writable in steps of this size.
constexpr std::size_t kKrokZatwierdzania = 64u << 20;
// Blocks from this size up that reach past the memory touched so far take
// the resident pages of the free ranges first (Zbierz).
constexpr std::size_t kProgZbierania = 8u << 20;

std::size_t ZaokraglijW(std::size_t n, std::size_t krok) { return (n + krok - 1) / krok * krok; }

// As much address space as the machine has physical memory; none under an
// address-space limit, where the heap alone keeps the limit as the program
// has always met it.
std::size_t RezerwaDomyslna() {
  rlimit r{};
  if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) return 0;
  const long strony = sysconf(_SC_PHYS_PAGES), strona = sysconf(_SC_PAGESIZE);
  if (strony <= 0 || strona <= 0) return 0;
  return static_cast<std::size_t>(strony) * static_cast<std::size_t>(strona);
}

}  // namespace

ArenaPamieci::ArenaPamieci(std::size_t rezerwa) {
  if (rezerwa == 0) rezerwa = RezerwaDomyslna();
  rezerwa = ZaokraglijW(rezerwa, kDuzaStrona);
  // Address space only: nothing is resident and nothing is counted against
  // the memory until a part is made writable (Zatwierdz). A range that
  // cannot be had is tried at half the size, down to 256 MB.
  for (; rezerwa > 0; rezerwa = rezerwa >= (512u << 20) ? rezerwa / 2 : 0) {
    void* p = mmap(nullptr, rezerwa + kDuzaStrona, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) continue;
    // The start on a huge-page boundary, the slack given back.
    char* surowy = static_cast<char*>(p);
    char* start = reinterpret_cast<char*>(ZaokraglijW(reinterpret_cast<std::uintptr_t>(surowy), kDuzaStrona));
    if (start > surowy) munmap(surowy, static_cast<std::size_t>(start - surowy));
    const std::size_t ogon = static_cast<std::size_t>(surowy + rezerwa + kDuzaStrona - (start + rezerwa));
    if (ogon > 0) munmap(start + rezerwa, ogon);
    poczatek_ = start;
    rozmiar_ = rezerwa;
    DodajWolny(0, rozmiar_);
    return;
  }
}

ArenaPamieci::~ArenaPamieci() {
  if (poczatek_) munmap(poczatek_, rozmiar_);
}

bool ArenaPamieci::Zawiera(const void* blok) const {
  const char* p = static_cast<const char*>(blok);
  return poczatek_ && p >= poczatek_ && p < poczatek_ + rozmiar_;
}

void ArenaPamieci::DodajWolny(std::size_t od, std::size_t dlugosc) {
  if (dlugosc == 0) return;
  // Joined with the free ranges it touches.
  auto nast = wolne_.lower_bound(od);
  if (nast != wolne_.end() && nast->first == od + dlugosc) {
    dlugosc += nast->second;
    UsunWolny(nast);
  }
  auto nast2 = wolne_.lower_bound(od);
  if (nast2 != wolne_.begin()) {
    auto poprz = std::prev(nast2);
    if (poprz->first + poprz->second == od) {
      od = poprz->first;
      dlugosc += poprz->second;
      UsunWolny(poprz);
    }
  }
  wolne_.emplace(od, dlugosc);
  wolneWgDlugosci_.emplace(dlugosc, od);
}

void ArenaPamieci::UsunWolny(std::map<std::size_t, std::size_t>::iterator it) {
  auto [od, do_] = wolneWgDlugosci_.equal_range(it->second);
  for (; od != do_; ++od)
    if (od->second == it->first) {
      wolneWgDlugosci_.erase(od);
      break;
    }
  wolne_.erase(it);
}

std::size_t ArenaPamieci::ZnajdzWolny(std::size_t dlugosc) {
  // The smallest free range that holds the block, its lowest part taken.
  const auto it = wolneWgDlugosci_.lower_bound(dlugosc);
  if (it == wolneWgDlugosci_.end()) return SIZE_MAX;
  const std::size_t od = it->second, ma = it->first;
  UsunWolny(wolne_.find(od));
  if (ma > dlugosc) DodajWolny(od + dlugosc, ma - dlugosc);
  return od;
}

void ArenaPamieci::OdetnijOddane(std::size_t od, std::size_t do_) {
  // [od, do_) taken by a block: resident again once it is written.
  auto it = oddane_.lower_bound(od);
  if (it != oddane_.begin() && std::prev(it)->first + std::prev(it)->second > od) --it;
  while (it != oddane_.end() && it->first < do_) {
    const std::size_t a = it->first, b = a + it->second;
    bajtyOddane_ -= it->second;
    it = oddane_.erase(it);
    if (a < od) {
      oddane_.emplace(a, od - a);
      bajtyOddane_ += od - a;
    }
    if (b > do_) {
      oddane_.emplace(do_, b - do_);
      bajtyOddane_ += b - do_;
    }
  }
}

void ArenaPamieci::Zbierz(std::size_t od, std::size_t do_, bool zera) {
  // [od, do_) is the part of a new block that was never touched: the
  // resident pages of the free ranges below dotkniete_ (their given-back
  // parts left out) are moved there, the free ranges left as given back.
  std::vector<std::pair<std::size_t, std::size_t>> zrodla;
  std::size_t potrzeba = do_ - od;
  for (const auto& [a, dl] : wolne_) {
    if (a >= dotkniete_ || potrzeba == 0) break;
    std::size_t x = a;
    const std::size_t b = std::min(a + dl, dotkniete_);
    auto o = oddane_.lower_bound(x);
    if (o != oddane_.begin() && std::prev(o)->first + std::prev(o)->second > x) --o;
    while (x < b && potrzeba > 0) {
      std::size_t y = b;
      if (o != oddane_.end() && o->first < b) {
        if (o->first <= x) {
          x = std::max(x, o->first + o->second);
          ++o;
          continue;
        }
        y = o->first;
      }
      const std::size_t n = std::min(y - x, potrzeba);
      zrodla.emplace_back(x, n);
      potrzeba -= n;
      x += n;
    }
  }
  std::size_t cel = od;
  for (const auto& [z, n] : zrodla) {
    // MREMAP_DONTUNMAP leaves the source mapped, its pages gone (zeros when
    // touched again): the range stays the arena's.
    void* r = mremap(poczatek_ + z, n, n, MREMAP_MAYMOVE | MREMAP_FIXED | MREMAP_DONTUNMAP, poczatek_ + cel);
    if (r == MAP_FAILED) {
      przenoszenie_ = false;
      break;
    }
    if (zera) std::memset(poczatek_ + cel, 0, n);
    oddane_.emplace(z, n);
    bajtyOddane_ += n;
    cel += n;
  }
}

bool ArenaPamieci::Zatwierdz(std::size_t koniec) {
  if (koniec <= zatwierdzone_) return true;
  for (std::size_t cel : {std::min(rozmiar_, ZaokraglijW(koniec, kKrokZatwierdzania)), ZaokraglijW(koniec, kStrona)}) {
    if (cel < koniec) continue;
    if (mprotect(poczatek_ + zatwierdzone_, cel - zatwierdzone_, PROT_READ | PROT_WRITE) == 0) {
      // The whole range on huge pages, whatever the size of its blocks: they
      // lie side by side, so a 2 MB page holds the next block's memory where
      // it is not the block's own (the records' 4 MB blocks, the vectors of
      // a stage), and one fault clears 2 MB where small pages took a fault
      // for every 4 KB. Where the system offers none the advice is ignored.
      madvise(poczatek_ + zatwierdzone_, cel - zatwierdzone_, MADV_HUGEPAGE);
      zatwierdzone_ = cel;
      return true;
    }
  }
  return false;
}

void* ArenaPamieci::Przydziel(std::size_t bajty, bool zera) {
  if (bajty >= kProgAreny && poczatek_ && bajty <= rozmiar_) {
    const std::size_t dlugosc = ZaokraglijW(bajty, kStrona);
    std::lock_guard<std::mutex> l(m_);
    const std::size_t od = ZnajdzWolny(dlugosc);
    if (od != SIZE_MAX) {
      if (Zatwierdz(od + dlugosc)) {
        zajete_.emplace(od, dlugosc);
        bajtyZajete_ += dlugosc;
        if (!oddane_.empty()) OdetnijOddane(od, od + dlugosc);
        // What earlier blocks left below dotkniete_ is cleared; beyond it
        // the memory was never touched and reads as zeros.
        if (zera && od < dotkniete_) std::memset(poczatek_ + od, 0, std::min(dotkniete_, od + dlugosc) - od);
        if (dlugosc >= kProgZbierania && od + dlugosc > dotkniete_ && przenoszenie_)
          Zbierz(std::max(od, dotkniete_), od + dlugosc, zera);
        dotkniete_ = std::max(dotkniete_, od + dlugosc);
        return poczatek_ + od;
      }
      DodajWolny(od, dlugosc);
    }
  }
  return zera ? std::calloc(std::max<std::size_t>(bajty, 1), 1) : std::malloc(std::max<std::size_t>(bajty, 1));
}

void ArenaPamieci::Zwolnij(void* blok) {
  if (!blok) return;
  if (!Zawiera(blok)) {
    std::free(blok);
    return;
  }
  std::lock_guard<std::mutex> l(m_);
  const auto it = zajete_.find(static_cast<std::size_t>(static_cast<char*>(blok) - poczatek_));
  if (it == zajete_.end()) return;  // not a block of this arena: nothing to give back
  bajtyZajete_ -= it->second;
  DodajWolny(it->first, it->second);
  zajete_.erase(it);
}

void* ArenaPamieci::Zmien(void* blok, std::size_t bajty) {
  if (!blok) return Przydziel(bajty, false);
  if (!Zawiera(blok)) {
    if (bajty < kProgAreny || !poczatek_) return std::realloc(blok, std::max<std::size_t>(bajty, 1));
    // A heap block that grows large moves into the arena.
    void* nowy = Przydziel(bajty, false);
    if (!nowy) return nullptr;
    if (!Zawiera(nowy)) {
      std::free(nowy);
      return std::realloc(blok, bajty);
    }
    const std::size_t stary = static_cast<std::size_t>(malloc_usable_size(blok));
    std::memcpy(nowy, blok, std::min(stary, bajty));
    std::free(blok);
    return nowy;
  }
  std::size_t stara = 0;
  {
    std::lock_guard<std::mutex> l(m_);
    const std::size_t od = static_cast<std::size_t>(static_cast<char*>(blok) - poczatek_);
    const auto it = zajete_.find(od);
    if (it == zajete_.end()) return nullptr;
    stara = it->second;
    const std::size_t dlugosc = ZaokraglijW(std::max<std::size_t>(bajty, 1), kStrona);
    if (dlugosc <= stara) {
      // Shrunk in place, the rest free.
      DodajWolny(od + dlugosc, stara - dlugosc);
      it->second = dlugosc;
      bajtyZajete_ -= stara - dlugosc;
      return blok;
    }
    // Grown in place into the free range that follows.
    const auto nast = wolne_.find(od + stara);
    if (nast != wolne_.end() && stara + nast->second >= dlugosc && Zatwierdz(od + dlugosc)) {
      const std::size_t reszta = stara + nast->second - dlugosc;
      UsunWolny(nast);
      if (reszta > 0) DodajWolny(od + dlugosc, reszta);
      if (!oddane_.empty()) OdetnijOddane(od + stara, od + dlugosc);
      it->second = dlugosc;
      bajtyZajete_ += dlugosc - stara;
      dotkniete_ = std::max(dotkniete_, od + dlugosc);
      return blok;
    }
  }
  void* nowy = Przydziel(bajty, false);
  if (!nowy) return nullptr;
  std::memcpy(nowy, blok, std::min(stara, bajty));
  Zwolnij(blok);
  return nowy;
}

void ArenaPamieci::OddajWolne() {
  std::lock_guard<std::mutex> l(m_);
  if (!poczatek_) return;
  for (const auto& [od, dlugosc] : wolne_) {
    if (od >= dotkniete_) break;
    madvise(poczatek_ + od, std::min(dlugosc, dotkniete_ - od), MADV_DONTNEED);
  }
  dotkniete_ = zajete_.empty() ? 0 : std::prev(zajete_.end())->first + std::prev(zajete_.end())->second;
  oddane_.clear();
  bajtyOddane_ = 0;
}

std::uint64_t ArenaPamieci::Zajete() const {
  std::lock_guard<std::mutex> l(m_);
  return bajtyZajete_;
}

std::uint64_t ArenaPamieci::WolneRezydentne() const {
  std::lock_guard<std::mutex> l(m_);
  std::uint64_t w = 0;
  for (const auto& [od, dlugosc] : wolne_) {
    if (od >= dotkniete_) break;
    w += std::min(dlugosc, dotkniete_ - od);
  }
  return w - std::min<std::uint64_t>(w, bajtyOddane_);
}

ArenaPamieci& ArenaPrzebiegu() {
  // Never destroyed: blocks may still be freed by the destructors of other
  // objects at the program's exit, and the system takes the range back.
  static ArenaPamieci* arena = new ArenaPamieci;
  return *arena;
}

}  // namespace qd6::kalder
