#include "common/plik_zadania.h"

#include "platform/pliki.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qd6 {
namespace {

bool PiszWszystko(int fd, const void* dane, std::size_t n, off_t od) {
  const auto* p = static_cast<const std::uint8_t*>(dane);
  while (n > 0) {
    ssize_t w = ::pwrite(fd, p, n, od);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
    od += w;
  }
  return true;
}

bool CzytajWszystko(int fd, void* dane, std::size_t n, off_t od) {
  auto* p = static_cast<std::uint8_t*>(dane);
  while (n > 0) {
    ssize_t r = ::pread(fd, p, n, od);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
    od += r;
  }
  return true;
}

}  // namespace

const char* OpisStanu(StanPliku s) {
  switch (s) {
    case StanPliku::Ok: return "poprawny";
    case StanPliku::Brak: return "brak pliku";
    case StanPliku::Zniszczony: return "plik zniszczony";
    case StanPliku::BladOdczytu: return "błąd odczytu";
    case StanPliku::BladZapisu: return "błąd zapisu";
    case StanPliku::ZlyIndeks: return "numer rekordu poza plikiem";
    case StanPliku::ZlyRozmiarTypu: return "zły rozmiar rekordu";
  }
  return "";
}

void PlikZadania::Przypisz(std::string nazwa, std::size_t rozmiarRekordu) {
  nazwa_ = std::move(nazwa);
  rozmiar_ = rozmiarRekordu == 0 ? 1 : rozmiarRekordu;
}

bool PlikZadania::Istnieje() const {
  struct stat st;
  return ::stat(nazwa_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::int64_t PlikZadania::RozmiarBajtow() const {
  struct stat st;
  if (::stat(nazwa_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

StanPliku PlikZadania::LiczbaRekordow(std::int64_t& n) const {
  std::int64_t b = RozmiarBajtow();
  if (b < 0) {
    n = 0;
    return StanPliku::Brak;
  }
  n = b / static_cast<std::int64_t>(rozmiar_);
  return b % static_cast<std::int64_t>(rozmiar_) == 0 ? StanPliku::Ok : StanPliku::Zniszczony;
}

StanPliku PlikZadania::CzytajSurowe(std::vector<std::uint8_t>& bajty) const {
  bajty.clear();
  int fd = ::open(nazwa_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? StanPliku::Brak : StanPliku::BladOdczytu;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return StanPliku::BladOdczytu;
  }
  std::size_t calosc = static_cast<std::size_t>(st.st_size);
  std::size_t cale = calosc / rozmiar_ * rozmiar_;
  bajty.resize(cale);
  bool ok = cale == 0 || CzytajWszystko(fd, bajty.data(), cale, 0);
  ::close(fd);
  if (!ok) {
    bajty.clear();
    return StanPliku::BladOdczytu;
  }
  return cale == calosc ? StanPliku::Ok : StanPliku::Zniszczony;
}

StanPliku PlikZadania::CzytajRekordySurowe(std::int64_t nr, std::int64_t ile, void* bufor) const {
  std::int64_t n = 0;
  StanPliku s = LiczbaRekordow(n);
  if (s == StanPliku::Brak) return s;
  if (nr < 0 || ile < 0 || nr + ile > n) return StanPliku::ZlyIndeks;
  if (ile == 0) return StanPliku::Ok;
  int fd = ::open(nazwa_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return StanPliku::BladOdczytu;
  const std::int64_t rozmiar = static_cast<std::int64_t>(rozmiar_);
  bool ok = CzytajWszystko(fd, bufor, static_cast<std::size_t>(ile * rozmiar), static_cast<off_t>(nr * rozmiar));
  ::close(fd);
  return ok ? StanPliku::Ok : StanPliku::BladOdczytu;
}

StanPliku PlikZadania::ZapiszRekordSurowy(std::int64_t nr, const void* bufor) const {
  std::int64_t n = 0;
  // Only the whole records count: a part record is written over.
  static_cast<void>(LiczbaRekordow(n));  // the count holds the whole records in every state
  if (nr < 0 || nr > n) return StanPliku::ZlyIndeks;
  int fd = ::open(nazwa_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return StanPliku::BladZapisu;
  bool ok = PiszWszystko(fd, bufor, rozmiar_, static_cast<off_t>(nr * static_cast<std::int64_t>(rozmiar_)));
  ok = (::close(fd) == 0) && ok;
  if (ok) platform::FileWritten();
  return ok ? StanPliku::Ok : StanPliku::BladZapisu;
}

StanPliku PlikZadania::DopiszSurowe(const void* bufor, std::size_t liczbaRekordow) const {
  std::int64_t n = 0;
  // Only the whole records count: a part record is written over.
  static_cast<void>(LiczbaRekordow(n));  // the count holds the whole records in every state
  int fd = ::open(nazwa_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return StanPliku::BladZapisu;
  // A trailing part record is overwritten, so the appended records stay aligned.
  bool ok = PiszWszystko(fd, bufor, liczbaRekordow * rozmiar_,
                         static_cast<off_t>(n * static_cast<std::int64_t>(rozmiar_)));
  ok = (::close(fd) == 0) && ok;
  if (ok) platform::FileWritten();
  return ok ? StanPliku::Ok : StanPliku::BladZapisu;
}

StanPliku PlikZadania::ZapiszWszystkieSurowe(const void* bufor, std::size_t liczbaRekordow) const {
  const std::size_t n = liczbaRekordow * rozmiar_;
  bool ok = ZapiszAtomowo(nazwa_, [&](std::FILE* f) {
    return n == 0 || std::fwrite(bufor, 1, n, f) == n;
  });
  return ok ? StanPliku::Ok : StanPliku::BladZapisu;
}

StanPliku PlikZadania::ZapiszZera(std::size_t liczbaRekordow) const {
  static constexpr std::size_t kZera = 64u << 10;
  static const char zera[kZera] = {};
  const std::size_t n = liczbaRekordow * rozmiar_;
  bool ok = ZapiszAtomowo(nazwa_, [&](std::FILE* f) {
    for (std::size_t reszta = n; reszta > 0;) {
      const std::size_t k = std::min(reszta, kZera);
      if (std::fwrite(zera, 1, k, f) != k) return false;
      reszta -= k;
    }
    return true;
  });
  return ok ? StanPliku::Ok : StanPliku::BladZapisu;
}

StanPliku PlikZadania::Usun() const {
  if (::unlink(nazwa_.c_str()) == 0 || errno == ENOENT) return StanPliku::Ok;
  return StanPliku::BladZapisu;
}

bool ZapiszAtomowo(const std::string& sciezka, const std::function<bool(std::FILE*)>& pisz) {
  return platform::WriteFileAtomically(sciezka, pisz);
}

}  // namespace qd6
