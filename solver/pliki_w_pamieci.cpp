#include "solver/pliki_w_pamieci.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>

#include "solver/macierz_pasmowa.h"
#include "solver/plik_roboczy.h"

namespace qd6::kalder {

namespace {
// The compressed records lie in blocks of this size (a record never spans
// two), so that the store grows without copying what it holds; the blocks
// are mapped with huge pages like the matrices.
constexpr std::size_t kBlok = 16u << 20;
// The compressor's acceleration: it looks for fewer matches and so
// compresses faster, for 7 % more room on the records of a
// 1,002,252-equation plate (819 MB against 764 MB).
constexpr int kPrzyspieszenieLZ4 = 4;
}  // namespace

PlikWPamieci::PlikWPamieci(std::string sciezka, std::size_t rozmiarRekordu, MagazynPlikow& magazyn)
    : sciezka_(std::move(sciezka)), rozmiar_(rozmiarRekordu ? rozmiarRekordu : 1), magazyn_(&magazyn) {}

PlikWPamieci::~PlikWPamieci() {
  for (const Blok& b : bloki_) ZwolnijBlok(b.dane, kBlok, b.zmapowany);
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
    const char* z = bloki_[poczatki_[r] / kBlok].dane + poczatki_[r] % kBlok;
    if (dlugosci_[r] & kSurowy) {
      std::memcpy(cel + k * rozmiar_, z, rozmiar_);
    } else if (LZ4_decompress_safe(z, cel + k * rozmiar_, static_cast<int>(dlugosci_[r]),
                                   static_cast<int>(rozmiar_)) != static_cast<int>(rozmiar_)) {
      return false;
    }
  }
  return true;
}

bool PlikWPamieci::Zapisz(std::int64_t nr, const void* bufor, std::size_t ile) {
  if (dysk_) return dysk_->Zapisz(nr, bufor, ile);
  if (nr < 0 || nr > static_cast<std::int64_t>(poczatki_.size()) || !magazyn_) return false;
  const auto* z = static_cast<const char*>(bufor);
  robocze_.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(rozmiar_))));
  for (std::size_t k = 0; k < ile; ++k) {
    // Uncompressed while the records stay within a quarter of the budget
    // (reading them back is then a copy); compressed past it, so that the
    // rest of the budget holds several times as many.
    const bool surowy = magazyn_->zajete_ + rozmiar_ <= magazyn_->surowe_;
    const char* dane = z + k * rozmiar_;
    int n = static_cast<int>(rozmiar_);
    if (!surowy) {
      n = LZ4_compress_fast(dane, robocze_.data(), static_cast<int>(rozmiar_), static_cast<int>(robocze_.size()),
                            kPrzyspieszenieLZ4);
      if (n <= 0) return false;
      dane = robocze_.data();
    }
    if (magazyn_->zajete_ + static_cast<std::uint64_t>(n) > magazyn_->limit_) {
      // Past the budget: this file goes on on disk.
      return PrzeniesNaDysk() && dysk_->Zapisz(nr + static_cast<std::int64_t>(k), z + k * rozmiar_, ile - k);
    }
    if (bloki_.empty() || wolne_ < static_cast<std::size_t>(n)) {
      Blok b;
      b.dane = static_cast<char*>(PrzydzielBlok(kBlok, b.zmapowany));
      if (!b.dane) return PrzeniesNaDysk() && dysk_->Zapisz(nr + static_cast<std::int64_t>(k), z + k * rozmiar_, ile - k);
      bloki_.push_back(b);
      wolne_ = kBlok;
    }
    const std::uint64_t gdzie = (bloki_.size() - 1) * kBlok + (kBlok - wolne_);
    std::memcpy(bloki_.back().dane + (kBlok - wolne_), dane, static_cast<std::size_t>(n));
    wolne_ -= static_cast<std::size_t>(n);
    magazyn_->zajete_ += static_cast<std::uint64_t>(n);
    const std::size_t r = static_cast<std::size_t>(nr) + k;
    const std::uint32_t dlugosc = static_cast<std::uint32_t>(n) | (surowy ? kSurowy : 0u);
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
  for (const Blok& b : bloki_) ZwolnijBlok(b.dane, kBlok, b.zmapowany);
  bloki_.clear();
  wolne_ = 0;
  std::vector<std::uint64_t>().swap(poczatki_);
  std::vector<std::uint32_t>().swap(dlugosci_);
}

std::uint64_t PlikWPamieci::Zajete() const {
  std::uint64_t z = 0;
  for (std::uint32_t d : dlugosci_) z += d & ~kSurowy;
  return z;
}

bool MagazynPlikow::Przechowywany(const std::string& nazwa) {
  for (const char* n : {"MacBel.$$$", "MacBSW.$$$", "MacPly.$$$", "MacPSW.$$$", "MacPls.$$$", "MacPSE.$$$"})
    if (nazwa == n) return true;
  return false;
}

void MagazynPlikow::Wlacz(std::uint64_t limit, std::uint64_t przewidziane) {
  Wyczysc();
  limit_ = limit;
  surowe_ = przewidziane <= limit / 4 ? limit / 4 : 0;
}

void MagazynPlikow::Wyczysc() {
  // Files still open elsewhere lose their records with the store.
  while (!pliki_.empty()) {
    const std::shared_ptr<PlikWPamieci> p = pliki_.begin()->second;
    p->Usun();
  }
  limit_ = 0;
  surowe_ = 0;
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
  return std::min<std::uint64_t>(dostepnaPamiec / 8, 1ull << 30);
}

}  // namespace qd6::kalder
