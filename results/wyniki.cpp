#include "results/wyniki.h"

#include <filesystem>
#include <memory>

#include "komunikaty/komunikat.h"

namespace qd6::wyniki {

namespace {
std::unique_ptr<Wyniki>& Wskaznik() {
  static std::unique_ptr<Wyniki> stan = std::make_unique<Wyniki>();
  return stan;
}
}  // namespace

Wyniki& Stan() { return *Wskaznik(); }

void NowyStan() { Wskaznik() = std::make_unique<Wyniki>(); }

std::string Wyniki::Sciezka(const std::string& rozszerzenie) const {
  std::string nazwa = NazwaZadania + "." + rozszerzenie;
  if (Folder.empty()) return nazwa;
  if (Folder.back() == '/') return Folder + nazwa;
  return Folder + "/" + nazwa;
}

PlikZadania Wyniki::Plik(const std::string& rozszerzenie, std::size_t rozmiar) const {
  return PlikZadania(Sciezka(rozszerzenie), rozmiar);
}

double Wyniki::ProgZera() const {
  double p = NaglowekZadania.LiczbaMinimalna;
  return p == 0.0 ? 1e-6 : p;
}

bool Komunikat(const Wyniki& w, const std::string& naglowek, const std::string& tekst, const std::string& linia2,
               const std::string& przycisk1, const std::string& przycisk2) {
  return PokazKomunikat(w.OknoKomunikatow, {naglowek, tekst, linia2, przycisk1, przycisk2});
}

bool ZapisUdany(const Wyniki& w, const PlikZadania& plik, StanPliku stan) {
  if (stan == StanPliku::Ok) return true;
  Komunikat(w, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik.Nazwa()).filename().string());
  return false;
}

bool OdczytUdany(const Wyniki& w, const PlikZadania& plik, StanPliku stan) {
  if (stan == StanPliku::Ok || stan == StanPliku::Brak) return true;
  Komunikat(w, "BŁĄD", "Zadanie zniszczone", std::filesystem::path(plik.Nazwa()).filename().string());
  return false;
}

bool ZapiszNaglowekZadania(Wyniki& w) {
  // While the soil grid or the settlement view replaces the model, or a
  // derived task is being made from it, the header in memory does not
  // describe the task.
  if (w.SiatkaGruntu || w.Rysunek.TrybOsiadania || w.Rysunek.BezZapisuNaglowka) return true;
  return qd6::ZapiszNaglowekZadania(w.Plik("OGL", sizeof(TNaglowekZadania)), w.NaglowekZadania) == StanPliku::Ok;
}

}  // namespace qd6::wyniki
