#include "editor/komunikaty.h"

#include <filesystem>

#include "common/komunikat.h"
#include "editor/edytor.h"

namespace qd6::edytor {

namespace {
ObslugaKomunikatow& Obsluga() { return StanEdytora().Komunikaty; }
}  // namespace

void UstawObslugeKomunikatow(ObslugaKomunikatow obsluga) { Obsluga() = std::move(obsluga); }

bool KomunikatEdytora(const Edytor& e, const Komunikat& k) {
  if (e.Komunikaty) return e.Komunikaty(k);
  return PokazKomunikatEdytora(k);
}

bool KomunikatEdytora(const Edytor& e, const std::string& naglowek, const std::string& linia1,
                      const std::string& linia2, const std::string& przycisk1, const std::string& przycisk2) {
  return KomunikatEdytora(e, Komunikat{naglowek, linia1, linia2, przycisk1, przycisk2});
}

bool KomunikatEdytora(const Komunikat& k) { return KomunikatEdytora(StanEdytora(), k); }

bool KomunikatEdytora(const std::string& naglowek, const std::string& linia1, const std::string& linia2,
                      const std::string& przycisk1, const std::string& przycisk2) {
  return KomunikatEdytora(Komunikat{naglowek, linia1, linia2, przycisk1, przycisk2});
}

bool ZapisUdany(const PlikZadania& plik, StanPliku stan) { return ZapisUdany(StanEdytora(), plik, stan); }

bool ZapisUdany(const Edytor& e, const PlikZadania& plik, StanPliku stan) {
  if (stan == StanPliku::Ok) return true;
  KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik.Nazwa()).filename().string(), "OK");
  return false;
}

bool OdczytUdany(const PlikZadania& plik, StanPliku stan) { return OdczytUdany(StanEdytora(), plik, stan); }

bool OdczytUdany(const Edytor& e, const PlikZadania& plik, StanPliku stan) {
  if (stan == StanPliku::Ok || stan == StanPliku::Brak) return true;
  KomunikatEdytora(e, "BŁĄD", "Zadanie zniszczone", std::filesystem::path(plik.Nazwa()).filename().string(), "OK");
  return false;
}

}  // namespace qd6::edytor
