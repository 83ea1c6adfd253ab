#include "editor/komunikaty.h"

#include <filesystem>

#include "komunikaty/komunikat.h"
#include "editor/edytor.h"

namespace qd6::edytor {

void UstawObslugeKomunikatow(Edytor& e, ObslugaKomunikatow obsluga) { e.Komunikaty = std::move(obsluga); }

bool KomunikatEdytora(const Edytor& e, const Komunikat& k) {
  if (e.Komunikaty) return e.Komunikaty(k);
  return PokazKomunikatEdytora(e.OknoKomunikatow, k);
}

bool KomunikatEdytora(const Edytor& e, const std::string& naglowek, const std::string& linia1,
                      const std::string& linia2, const std::string& przycisk1, const std::string& przycisk2) {
  return KomunikatEdytora(e, Komunikat{naglowek, linia1, linia2, przycisk1, przycisk2});
}

WyborRodzajuElementow ZapytajPretyLubPowloki(Edytor& e, PierwszyPrzycisk pierwszy) {
  StanKomunikatowEdytora& s = e.OknoKomunikatow;
  const bool prety = s.WybieranePrety, plaskie = s.WybieranePlaskie;
  const bool powlokiPierwsze = pierwszy == PierwszyPrzycisk::Powloki;
  // With both kinds offered, the dialog's "Pręty" leaves the bars and
  // "Powłoki" the plane elements; either button clears the choice mode.
  s.WyborPretyPowloki = true;
  s.PowlokiPierwsze = powlokiPierwsze;
  s.WybieranePrety = s.WybieranePlaskie = true;
  const bool pierwszyWybrany =
      KomunikatEdytora(e, KomunikatUwaga, "Wybierz powłoki lub pręty", "", powlokiPierwsze ? "Powłoki" : "Pręty",
                       powlokiPierwsze ? "Pręty" : "Powłoki");
  const bool wybrane = !s.WyborPretyPowloki;
  const bool naPretach = s.WybieranePrety;
  s.WyborPretyPowloki = false;
  s.PowlokiPierwsze = false;
  s.WybieranePrety = prety;
  s.WybieranePlaskie = plaskie;
  if (wybrane) return naPretach ? WyborRodzajuElementow::Prety : WyborRodzajuElementow::Powloki;
  if (!e.Komunikaty) return WyborRodzajuElementow::Zamkniete;
  const bool naPretachWybrane = pierwszyWybrany != powlokiPierwsze;
  const std::function<void()>& przelacz = naPretachWybrane ? s.TylkoBelkiClick : s.TylkoPlytyClick;
  if (przelacz) przelacz();
  return naPretachWybrane ? WyborRodzajuElementow::Prety : WyborRodzajuElementow::Powloki;
}

bool ZapisUdany(const Edytor& e, const PlikZadania& plik, StanPliku stan) {
  if (stan == StanPliku::Ok) return true;
  KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik.Nazwa()).filename().string(), "OK");
  return false;
}

bool OdczytUdany(const Edytor& e, const PlikZadania& plik, StanPliku stan) {
  if (stan == StanPliku::Ok || stan == StanPliku::Brak) return true;
  KomunikatEdytora(e, "BŁĄD", "Zadanie zniszczone", std::filesystem::path(plik.Nazwa()).filename().string(), "OK");
  return false;
}

}  // namespace qd6::edytor
