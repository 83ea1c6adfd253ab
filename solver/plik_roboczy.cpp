#include "solver/plik_roboczy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/pliki.h"
#include "solver/pliki_w_pamieci.h"

namespace qd6::kalder {

bool PlikRoboczy::Utworz(const SciezkaRobocza& s, std::size_t rozmiarRekordu) {
  if (!s.magazyn) return Utworz(s.sciezka, rozmiarRekordu);
  const std::string& sciezka = s.sciezka;
  const std::size_t ukosnik = sciezka.find_last_of('/');
  const std::string nazwa = ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
  std::shared_ptr<PlikWPamieci> p = s.magazyn->Utworz(sciezka, nazwa, rozmiarRekordu);
  // The file of the name, empty, stays on disk.
  if (!Utworz(s.sciezka, rozmiarRekordu)) {
    if (p) p->Usun();
    return false;
  }
  if (!p) return true;
  ::close(fd_);
  fd_ = -1;
  pamiec_ = std::move(p);
  koniec_ = 0;
  return true;
}

bool PlikRoboczy::Otworz(const SciezkaRobocza& s, std::size_t rozmiarRekordu) {
  if (s.magazyn) {
    const std::string& sciezka = s.sciezka;
    if (std::shared_ptr<PlikWPamieci> p = s.magazyn->Otworz(sciezka)) {
      if (!platform::FileExists(sciezka)) {
        p->Usun();  // deleted by name: the records went with it
      } else if (p->RozmiarRekordu() != (rozmiarRekordu ? rozmiarRekordu : 1)) {
        if (!p->PrzeniesNaDysk()) return false;  // read in other units: from the file
      } else {
        Zamknij();
        sciezka_ = sciezka;
        rozmiar_ = p->RozmiarRekordu();
        koniec_ = p->LiczbaRekordow();
        pamiec_ = std::move(p);
        return true;
      }
    }
  }
  return Otworz(s.sciezka, rozmiarRekordu);
}


bool PlikRoboczy::Utworz(const std::string& sciezka, std::size_t rozmiarRekordu) {
  Zamknij();
  sciezka_ = sciezka;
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
  sciezka_ = sciezka;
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
  pamiec_.reset();
}

void PlikRoboczy::ZamknijIUsun() {
  if (pamiec_) pamiec_->Usun();
  Zamknij();
  if (!sciezka_.empty()) std::remove(sciezka_.c_str());
}

bool PlikRoboczy::Czytaj(std::int64_t nr, void* bufor, std::size_t ile) const {
  if (pamiec_) return pamiec_->Czytaj(nr, bufor, ile);
  if (fd_ < 0 || nr < 0) return false;
  return CzytajBajty(static_cast<char*>(bufor), ile * rozmiar_, static_cast<off_t>(nr) * static_cast<off_t>(rozmiar_));
}

bool PlikRoboczy::CzytajBajty(char* p, std::size_t n, off_t od) const {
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
  if (pamiec_) return pamiec_->Zapisz(nr, bufor, ile);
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

bool PlikRoboczy::DopiszRekordy(const void* const* rekordy, std::size_t ile, int watki) {
  if (pamiec_) {
    if (!pamiec_->DopiszRekordy(rekordy, ile, watki)) return false;
    koniec_ = pamiec_->LiczbaRekordow();
    return true;
  }
  for (std::size_t k = 0; k < ile; ++k)
    if (!Dopisz(rekordy[k])) return false;
  return true;
}

bool PlikRoboczy::CzytajCzesc(std::int64_t nr, std::size_t od, std::size_t ile, void* bufor) const {
  if (pamiec_) return pamiec_->CzytajCzesc(nr, od, ile, bufor);
  if (fd_ < 0 || nr < 0 || od + ile > rozmiar_) return false;
  return CzytajBajty(static_cast<char*>(bufor), ile,
                     static_cast<off_t>(nr) * static_cast<off_t>(rozmiar_) + static_cast<off_t>(od));
}

std::int64_t PlikRoboczy::LiczbaRekordow() const {
  if (pamiec_) return pamiec_->LiczbaRekordow();
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(rozmiar_);
}

}  // namespace qd6::kalder
