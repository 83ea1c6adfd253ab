#include "solver/plik_roboczy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/pliki.h"

namespace qd6::kalder {


bool PlikRoboczy::Utworz(const std::string& sciezka, std::size_t rozmiarRekordu) {
  Zamknij();
  sciezka_ = platform::ToNativePath(sciezka);
  rozmiar_ = rozmiarRekordu ? rozmiarRekordu : 1;
  fd_ = ::open(sciezka_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0 && errno == ENOENT) {
    // The first file of a run makes the run's work folder.
    const auto k = sciezka_.rfind('/');
    if (k != std::string::npos && k > 0 && platform::ForceFolders(sciezka_.substr(0, k)))
      fd_ = ::open(sciezka_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
  koniec_ = 0;
  return fd_ >= 0;
}

bool PlikRoboczy::Otworz(const std::string& sciezka, std::size_t rozmiarRekordu) {
  Zamknij();
  sciezka_ = platform::ToNativePath(sciezka);
  rozmiar_ = rozmiarRekordu ? rozmiarRekordu : 1;
  fd_ = ::open(sciezka_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat st {};
  koniec_ = ::fstat(fd_, &st) == 0 ? static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(rozmiar_) : 0;
  return true;
}

void PlikRoboczy::Zamknij() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void PlikRoboczy::ZamknijIUsun() {
  Zamknij();
  if (!sciezka_.empty()) std::remove(sciezka_.c_str());
}

bool PlikRoboczy::Czytaj(std::int64_t nr, void* bufor, std::size_t ile) const {
  if (fd_ < 0 || nr < 0) return false;
  auto* p = static_cast<char*>(bufor);
  std::size_t n = ile * rozmiar_;
  off_t od = static_cast<off_t>(nr) * static_cast<off_t>(rozmiar_);
  while (n > 0) {
    ssize_t r = ::pread(fd_, p, n, od);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
    od += r;
  }
  return true;
}

bool PlikRoboczy::Zapisz(std::int64_t nr, const void* bufor, std::size_t ile) const {
  if (fd_ < 0 || nr < 0) return false;
  const auto* p = static_cast<const char*>(bufor);
  std::size_t n = ile * rozmiar_;
  off_t od = static_cast<off_t>(nr) * static_cast<off_t>(rozmiar_);
  while (n > 0) {
    ssize_t w = ::pwrite(fd_, p, n, od);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
    od += w;
  }
  return true;
}

bool PlikRoboczy::Dopisz(const void* bufor, std::size_t ile) {
  if (!Zapisz(koniec_, bufor, ile)) return false;
  koniec_ += static_cast<std::int64_t>(ile);
  return true;
}

std::int64_t PlikRoboczy::LiczbaRekordow() const {
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(rozmiar_);
}

}  // namespace qd6::kalder
