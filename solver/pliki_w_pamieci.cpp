#include "solver/pliki_w_pamieci.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>

#include "solver/arena_pamieci.h"
#include "solver/plik_roboczy.h"

namespace qd6::kalder {

namespace {
// The kept records lie in blocks of this size from the run's arena (a
// record never spans two), so that the store grows without copying what it
// holds; on small pages (arena_pamieci.h): the records are written once and
// read in order, and the last block of a file holds no huge page it leaves
// mostly untouched.
constexpr std::size_t kBlok = 4u << 20;
// The compressor's acceleration: it looks for fewer matches and so
// compresses faster, for 7 % more room on the records of a
// 1,002,252-equation plate (819 MB against 764 MB).
constexpr int kPrzyspieszenieLZ4 = 4;
}  // namespace

PlikWPamieci::PlikWPamieci(std::string sciezka, std::size_t rozmiarRekordu, MagazynPlikow& magazyn)
    : sciezka_(std::move(sciezka)), rozmiar_(rozmiarRekordu ? rozmiarRekordu : 1), magazyn_(&magazyn) {}

PlikWPamieci::~PlikWPamieci() {
  for (char* b : bloki_) ArenaPrzebiegu().Zwolnij(b);
}

// The record without its zero words: a bit per 8-byte word (the last one
// of a record whose size is no multiple of 8 is the bytes that are left),
// then the words whose bit is set. `cel` holds SlowaMapy() + Slowa() + 1
// words; the length of the form is returned.
std::size_t PlikWPamieci::BezZer(const char* rekord, char* cel) const {
  const std::size_t slowa = Slowa(), pelne = rozmiar_ / 8, mapy = SlowaMapy();
  char* d = cel + 8 * mapy;
  for (std::size_t m = 0; m < mapy; ++m) {
    std::uint64_t mapa = 0;
    const std::size_t od = 64 * m, do_ = std::min(pelne, od + 64);
    for (std::size_t i = od; i < do_; ++i) {
      std::uint64_t w;
      std::memcpy(&w, rekord + 8 * i, 8);
      // Every word is written and the end moves past the non-zero ones.
      std::memcpy(d, &w, 8);
      const bool jest = w != 0;
      d += 8 * static_cast<std::size_t>(jest);
      mapa |= static_cast<std::uint64_t>(jest) << (i - od);
    }
    if (pelne < slowa && pelne >= od && pelne < od + 64) {
      std::uint64_t w = 0;
      std::memcpy(&w, rekord + 8 * pelne, rozmiar_ - 8 * pelne);
      std::memcpy(d, &w, 8);
      const bool jest = w != 0;
      d += 8 * static_cast<std::size_t>(jest);
      mapa |= static_cast<std::uint64_t>(jest) << (pelne - od);
    }
    std::memcpy(cel + 8 * m, &mapa, 8);
  }
  return static_cast<std::size_t>(d - cel);
}

void PlikWPamieci::ZBezZer(const char* z, char* rekord) const {
  const std::size_t pelne = rozmiar_ / 8, mapy = SlowaMapy();
  std::memset(rekord, 0, rozmiar_);
  const char* d = z + 8 * mapy;
  for (std::size_t m = 0; m < mapy; ++m) {
    std::uint64_t mapa;
    std::memcpy(&mapa, z + 8 * m, 8);
    while (mapa) {
      const std::size_t i = 64 * m + static_cast<std::size_t>(__builtin_ctzll(mapa));
      if (i < pelne)
        std::memcpy(rekord + 8 * i, d, 8);
      else
        std::memcpy(rekord + 8 * i, d, rozmiar_ - 8 * i);
      d += 8;
      mapa &= mapa - 1;
    }
  }
}

std::int64_t PlikWPamieci::LiczbaRekordow() const {
  return dysk_ ? dysk_->LiczbaRekordow() : static_cast<std::int64_t>(poczatki_.size());
}

bool PlikWPamieci::Czytaj(std::int64_t nr, void* bufor, std::size_t ile) const {
  if (dysk_) return dysk_->Czytaj(nr, bufor, ile);
  if (nr < 0 || nr + static_cast<std::int64_t>(ile) > static_cast<std::int64_t>(poczatki_.size())) return false;
  auto* cel = static_cast<char*>(bufor);
  for (std::size_t k = 0; k < ile; ++k) {
    const std::size_t r = static_cast<std::size_t>(nr) + k;
    const char* z = bloki_[poczatki_[r] / kBlok] + poczatki_[r] % kBlok;
    const std::uint32_t forma = dlugosci_[r] & kFormy, dlugosc = dlugosci_[r] & ~kFormy;
    if (forma == kSurowy) {
      std::memcpy(cel + k * rozmiar_, z, rozmiar_);
    } else if (forma == kSciskany) {
      if (LZ4_decompress_safe(z, cel + k * rozmiar_, static_cast<int>(dlugosc), static_cast<int>(rozmiar_)) !=
          static_cast<int>(rozmiar_))
        return false;
    } else {
      ZBezZer(z, cel + k * rozmiar_);
    }
  }
  return true;
}

bool PlikWPamieci::Zapisz(std::int64_t nr, const void* bufor, std::size_t ile) {
  if (dysk_) return dysk_->Zapisz(nr, bufor, ile);
  if (nr < 0 || nr > static_cast<std::int64_t>(poczatki_.size()) || !magazyn_) return false;
  const auto* z = static_cast<const char*>(bufor);
  robocze_.resize(std::max<std::size_t>(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(rozmiar_))),
                                        8 * (SlowaMapy() + Slowa() + 1)));
  for (std::size_t k = 0; k < ile; ++k) {
    // Without zeros while the store holds less than its share for that;
    // compressed past it, so that the rest of the budget holds more.
    const char* dane = z + k * rozmiar_;
    std::uint32_t forma = 0;
    std::size_t n = 0;
    if (magazyn_->zajete_ < magazyn_->sciskane_) {
      n = BezZer(dane, robocze_.data());
      if (n >= rozmiar_) forma = kSurowy;
    } else {
      const int c = LZ4_compress_fast(dane, robocze_.data(), static_cast<int>(rozmiar_),
                                      static_cast<int>(robocze_.size()), kPrzyspieszenieLZ4);
      if (c <= 0) return false;
      n = static_cast<std::size_t>(c);
      forma = n >= rozmiar_ ? kSurowy : kSciskany;
    }
    if (forma == kSurowy) n = rozmiar_;
    const char* kopia = forma == kSurowy ? dane : robocze_.data();
    if (magazyn_->zajete_ + static_cast<std::uint64_t>(n) > magazyn_->limit_) {
      // Past the budget: this file goes on on disk.
      return PrzeniesNaDysk() && dysk_->Zapisz(nr + static_cast<std::int64_t>(k), dane, ile - k);
    }
    if (bloki_.empty() || wolne_ < n) {
      char* b = static_cast<char*>(ArenaPrzebiegu().Przydziel(kBlok, false));
      if (!b) return PrzeniesNaDysk() && dysk_->Zapisz(nr + static_cast<std::int64_t>(k), dane, ile - k);
      bloki_.push_back(b);
      wolne_ = kBlok;
    }
    const std::uint64_t gdzie = (bloki_.size() - 1) * kBlok + (kBlok - wolne_);
    std::memcpy(bloki_.back() + (kBlok - wolne_), kopia, n);
    wolne_ -= n;
    magazyn_->zajete_ += static_cast<std::uint64_t>(n);
    const std::size_t r = static_cast<std::size_t>(nr) + k;
    const std::uint32_t dlugosc = static_cast<std::uint32_t>(n) | forma;
    if (r == poczatki_.size()) {
      poczatki_.push_back(gdzie);
      dlugosci_.push_back(dlugosc);
    } else {
      // A record written again: its new form follows, the old one is left.
      poczatki_[r] = gdzie;
      dlugosci_[r] = dlugosc;
    }
  }
  return true;
}

bool PlikWPamieci::PrzeniesNaDysk() {
  if (dysk_) return true;
  auto plik = std::make_unique<PlikRoboczy>();
  if (!plik->Utworz(sciezka_, rozmiar_)) return false;
  constexpr std::size_t kPorcja = 64;
  std::vector<char> bufor(kPorcja * rozmiar_);
  const std::int64_t n = LiczbaRekordow();
  for (std::int64_t r = 0; r < n; r += kPorcja) {
    const std::size_t ile = static_cast<std::size_t>(std::min<std::int64_t>(kPorcja, n - r));
    if (!Czytaj(r, bufor.data(), ile) || !plik->Dopisz(bufor.data(), ile)) return false;
  }
  Usun();
  dysk_ = std::move(plik);
  return true;
}

void PlikWPamieci::Usun() {
  if (magazyn_) {
    magazyn_->zajete_ -= std::min<std::uint64_t>(magazyn_->zajete_, Zajete());
    magazyn_->Odlacz(*this);
  }
  magazyn_ = nullptr;
  for (char* b : bloki_) ArenaPrzebiegu().Zwolnij(b);
  bloki_.clear();
  wolne_ = 0;
  std::vector<std::uint64_t>().swap(poczatki_);
  std::vector<std::uint32_t>().swap(dlugosci_);
}

std::uint64_t PlikWPamieci::Zajete() const {
  std::uint64_t z = 0;
  for (std::uint32_t d : dlugosci_) z += d & ~kFormy;
  return z;
}

bool MagazynPlikow::Przechowywany(const std::string& nazwa) {
  for (const char* n : {"MacBel.$$$", "MacBSW.$$$", "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$", "MacPSE.$$$"})
    if (nazwa == n) return true;
  return false;
}

void MagazynPlikow::Wlacz(std::uint64_t limit) {
  Wyczysc();
  limit_ = limit;
  sciskane_ = limit / 4 * 3;
}

void MagazynPlikow::Wyczysc() {
  // Files still open elsewhere lose their records with the store.
  while (!pliki_.empty()) {
    const std::shared_ptr<PlikWPamieci> p = pliki_.begin()->second;
    p->Usun();
  }
  limit_ = 0;
  sciskane_ = 0;
  zajete_ = 0;
}

MagazynPlikow::~MagazynPlikow() { Wyczysc(); }

std::shared_ptr<PlikWPamieci> MagazynPlikow::Utworz(const std::string& sciezka, const std::string& nazwa,
                                                     std::size_t rozmiar) {
  if (auto p = pliki_.find(sciezka); p != pliki_.end()) p->second->Usun();
  if (!Wlaczony() || !Przechowywany(nazwa)) return nullptr;
  auto plik = std::make_shared<PlikWPamieci>(sciezka, rozmiar, *this);
  pliki_[sciezka] = plik;
  return plik;
}

std::shared_ptr<PlikWPamieci> MagazynPlikow::Otworz(const std::string& sciezka) {
  const auto p = pliki_.find(sciezka);
  return p == pliki_.end() ? nullptr : p->second;
}

void MagazynPlikow::Odlacz(const PlikWPamieci& plik) {
  const auto p = pliki_.find(plik.sciezka_);
  if (p != pliki_.end() && p->second.get() == &plik) pliki_.erase(p);
}

std::uint64_t LimitRekordowWPamieci(std::uint64_t dostepnaPamiec) {
  return std::min<std::uint64_t>(dostepnaPamiec / 8, 2ull << 30);
}

}  // namespace qd6::kalder
