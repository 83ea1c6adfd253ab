#include "solver/pliki_w_pamieci.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>

#include "solver/arena_pamieci.h"
#include "solver/plik_roboczy.h"
#include "solver/watki.h"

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
    // Every word is written and the end moves past the non-zero ones.
    const auto Slowo = [&](std::size_t i) {
      std::uint64_t w;
      std::memcpy(&w, rekord + 8 * i, 8);
      std::memcpy(d, &w, 8);
      const bool jest = w != 0;
      d += 8 * static_cast<std::size_t>(jest);
      mapa |= static_cast<std::uint64_t>(jest) << (i - od);
    };
    // Most of a record is zeros in runs (a plate's stiffness holds three of
    // every six columns of a node, and most of its rows none): four zero
    // words at a time are passed over with nothing written.
    std::size_t i = od;
    for (; i + 4 <= do_; i += 4) {
      std::uint64_t c[4];
      std::memcpy(c, rekord + 8 * i, sizeof c);
      if ((c[0] | c[1] | c[2] | c[3]) == 0) continue;
      for (std::size_t k = i; k < i + 4; ++k) Slowo(k);
    }
    for (; i < do_; ++i) Slowo(i);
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
    if (!magazyn_->Sciskac()) {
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
    magazyn_->oferowane_ += rozmiar_;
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

bool PlikWPamieci::DopiszRekordy(const void* const* rekordy, std::size_t ile, int watki) {
  if (dysk_ || !magazyn_) {
    for (std::size_t k = 0; k < ile; ++k)
      if (!Zapisz(LiczbaRekordow(), rekordy[k], 1)) return false;
    return true;
  }
  // 1. Every record without its zeros, in a room of its own.
  const std::size_t miejsce = 8 * (SlowaMapy() + Slowa() + 1);
  BlokAreny<char> formy(ile * miejsce);
  if (ile > 0 && !formy.data()) return false;
  std::vector<std::size_t> dlugosci(ile);
  constexpr std::size_t kWCzesci = 64;
  Rownolegle(watki, static_cast<std::int64_t>((ile + kWCzesci - 1) / kWCzesci), [&](std::int64_t c) {
    const std::size_t od = static_cast<std::size_t>(c) * kWCzesci, do_ = std::min(ile, od + kWCzesci);
    for (std::size_t k = od; k < do_; ++k)
      dlugosci[k] = BezZer(static_cast<const char*>(rekordy[k]), formy.data() + k * miejsce);
  });
  // 2. In order, each its place in the blocks, as Zapisz would give it;
  // past the share without zeros or the budget, Zapisz takes the rest.
  struct Kopia {
    char* cel;
    const char* zrodlo;
    std::size_t n;
  };
  std::vector<Kopia> kopie;
  kopie.reserve(ile);
  std::size_t k = 0;
  for (; k < ile; ++k) {
    if (magazyn_->Sciskac()) break;
    const bool surowy = dlugosci[k] >= rozmiar_;
    const std::size_t n = surowy ? rozmiar_ : dlugosci[k];
    if (magazyn_->zajete_ + static_cast<std::uint64_t>(n) > magazyn_->limit_) break;
    if (bloki_.empty() || wolne_ < n) {
      char* b = static_cast<char*>(ArenaPrzebiegu().Przydziel(kBlok, false));
      if (!b) break;
      bloki_.push_back(b);
      wolne_ = kBlok;
    }
    poczatki_.push_back((bloki_.size() - 1) * kBlok + (kBlok - wolne_));
    dlugosci_.push_back(static_cast<std::uint32_t>(n) | (surowy ? kSurowy : 0u));
    kopie.push_back({bloki_.back() + (kBlok - wolne_),
                     surowy ? static_cast<const char*>(rekordy[k]) : formy.data() + k * miejsce, n});
    wolne_ -= n;
    magazyn_->zajete_ += static_cast<std::uint64_t>(n);
    magazyn_->oferowane_ += rozmiar_;
  }
  // 3. The copies (the first touch of the blocks' memory among them).
  Rownolegle(watki, static_cast<std::int64_t>((kopie.size() + kWCzesci - 1) / kWCzesci), [&](std::int64_t c) {
    const std::size_t od = static_cast<std::size_t>(c) * kWCzesci, do_ = std::min(kopie.size(), od + kWCzesci);
    for (std::size_t q = od; q < do_; ++q) std::memcpy(kopie[q].cel, kopie[q].zrodlo, kopie[q].n);
  });
  for (; k < ile; ++k)
    if (!Zapisz(LiczbaRekordow(), rekordy[k], 1)) return false;
  return true;
}

bool PlikWPamieci::CzytajCzesc(std::int64_t nr, std::size_t od, std::size_t ile, void* bufor) const {
  if (od + ile > rozmiar_ || ile == 0) return ile == 0;
  if (dysk_) return dysk_->CzytajCzesc(nr, od, ile, bufor);
  if (nr < 0 || nr >= static_cast<std::int64_t>(poczatki_.size())) return false;
  const std::size_t r = static_cast<std::size_t>(nr);
  const char* z = bloki_[poczatki_[r] / kBlok] + poczatki_[r] % kBlok;
  const std::uint32_t forma = dlugosci_[r] & kFormy, dlugosc = dlugosci_[r] & ~kFormy;
  auto* cel = static_cast<char*>(bufor);
  if (forma == kSurowy) {
    std::memcpy(cel, z + od, ile);
    return true;
  }
  if (forma == kSciskany) {
    std::vector<char> rekord(rozmiar_);
    if (LZ4_decompress_safe(z, rekord.data(), static_cast<int>(dlugosc), static_cast<int>(rozmiar_)) !=
        static_cast<int>(rozmiar_))
      return false;
    std::memcpy(cel, rekord.data() + od, ile);
    return true;
  }
  // Without zeros: the words of [od, od + ile), found by counting the words
  // the map holds before them.
  std::memset(cel, 0, ile);
  const std::size_t pelne = rozmiar_ / 8, pierwsze = od / 8, ostatnie = (od + ile - 1) / 8;
  const char* d = z + 8 * SlowaMapy();
  for (std::size_t m = 0; m < pierwsze / 64; ++m) {
    std::uint64_t mapa;
    std::memcpy(&mapa, z + 8 * m, 8);
    d += 8 * static_cast<std::size_t>(__builtin_popcountll(mapa));
  }
  for (std::size_t i = pierwsze / 64 * 64; i <= ostatnie; ++i) {
    std::uint64_t mapa;
    std::memcpy(&mapa, z + 8 * (i / 64), 8);
    if (!((mapa >> (i % 64)) & 1)) continue;
    if (i >= pierwsze) {
      // The word's bytes that fall within [od, od + ile).
      char slowo[8] = {};
      std::memcpy(slowo, d, i < pelne ? 8 : rozmiar_ - 8 * i);
      const std::size_t a = std::max(od, 8 * i), b = std::min(od + ile, 8 * i + 8);
      std::memcpy(cel + (a - od), slowo + (a - 8 * i), b - a);
    }
    d += 8;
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

void MagazynPlikow::Wlacz(std::uint64_t limit, std::uint64_t oczekiwane) {
  Wyczysc();
  limit_ = limit;
  sciskane_ = limit / 4 * 3;
  oczekiwane_ = oczekiwane;
}

bool MagazynPlikow::Sciskac() const {
  if (oczekiwane_ == 0) return zajete_ >= sciskane_;
  if (oferowane_ == 0) return false;
  // The records of the stage as kept, foreseen from what was kept of what
  // was written so far. While they fit, none is compressed; else the first
  // S bytes stay without zeros and the rest, at the compressor's two thirds,
  // fills the budget: S + (U - S) * 2/3 = L.
  const long double U = static_cast<long double>(zajete_) * static_cast<long double>(oczekiwane_) /
                        static_cast<long double>(oferowane_);
  const long double L = static_cast<long double>(limit_);
  if (U <= L) return false;
  constexpr long double kSciskanie = 2.0L / 3.0L;
  const long double S = (L - U * kSciskanie) / (1.0L - kSciskanie);
  return static_cast<long double>(zajete_) >= S;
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
  oczekiwane_ = 0;
  oferowane_ = 0;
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

void MagazynPlikow::Porzuc(const std::string& sciezka) {
  const auto p = pliki_.find(sciezka);
  if (p == pliki_.end()) return;
  const std::shared_ptr<PlikWPamieci> plik = p->second;
  plik->Usun();
}

void MagazynPlikow::Odlacz(const PlikWPamieci& plik) {
  const auto p = pliki_.find(plik.sciezka_);
  if (p != pliki_.end() && p->second.get() == &plik) pliki_.erase(p);
}

std::uint64_t LimitRekordowWPamieci(std::uint64_t dostepnaPamiec) {
  return std::min<std::uint64_t>(dostepnaPamiec / 8, 2ull << 30);
}

}  // namespace qd6::kalder
