// "Z innego zadania" of the subsoil menu: the subgrade of another task with
// the same mesh, chosen by its picture, copied into this task. Every check
// is made on the other task's files before anything of this task changes,
// so a refusal leaves this task as it was.
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/naglowek_zadania.h"
#include "common/zadanie_pliki.h"
#include "common/typ_modelu.h"
#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/podloze_okna.h"
#include "platform/pliki.h"
#include "ui/dialogi.h"
#include "ui/kolory.h"

namespace qd6::edytor {

namespace {

// The task the picture belongs to: the path with everything from ".BMP" on
// removed (the system writes its pictures so).
std::string ZadanieObrazu(std::string sciezka) {
  const auto k = sciezka.find(".BMP");
  if (k != std::string::npos) sciezka.erase(k);
  return sciezka;
}

// Whether the other task's mesh matches this one's: a plate by its nodes
// and plates, any other model by its plane elements; the refusal shown.
bool TakaSamaSiatka(const Edytor& e, const TNaglowekZadania& nasz, const TNaglowekZadania& inny) {
  const bool plyta = nasz.TypModelu == static_cast<std::uint8_t>(TypModeluZadania::Plyta);
  if (plyta && inny.LiczbaWezlow != nasz.LiczbaWezlow) {
    KomunikatEdytora(e, KomunikatUwaga, "Zadanie ma inną liczbę węzłów", "Spróbuj usunąć zbędne węzły", "OK");
    return false;
  }
  if (inny.LiczbaPlaskich != nasz.LiczbaPlaskich) {
    KomunikatEdytora(e, KomunikatUwaga, plyta ? "Zadanie ma inną liczbę płyt" : "Zadanie ma inną liczbę powlok",
                     "Spróbuj usunąć ukryte elementy", "OK");
    return false;
  }
  return true;
}

}  // namespace

void OknoPodloza::PodlozeZInnegoZadania() {
  const std::string biezacy = platform::GetCurrentFolder();
  ui::OpenPictureDialog d(&okno_, "OpenPictureDialog");
  d.Filter = "Szkice zadań|*.bmp";
  d.InitialDir = biezacy;
  d.FileName = okno_.NazwaZadania;
  const bool wybrany = d.Execute();
  static_cast<void>(platform::SetCurrentFolder(biezacy));  // the folder restored; one gone meanwhile leaves the current one
  if (!wybrany) return;
  const std::string sciezka = ZadanieObrazu(d.FileName);
  const auto slash = sciezka.find_last_of('/');
  Zadanie inne;
  PrzypiszPlikiZadania(inne, slash == std::string::npos ? biezacy : sciezka.substr(0, slash),
                       slash == std::string::npos ? sciezka : sciezka.substr(slash + 1));
  if (!inne.Pliki.EGR.Istnieje()) {
    KomunikatEdytora(e_, KomunikatUwaga, "W zadaniu nie ma podłoża", "", "OK");
    return;
  }
  TNaglowekZadania h{};
  if (!OdczytUdany(e_, inne.Pliki.OGL, CzytajNaglowekZadania(inne.Pliki.OGL, h))) return;
  if (!TakaSamaSiatka(e_, e_.Naglowek(), h)) return;
  std::vector<TPodloze> tgr;
  std::vector<TPodlozeElementu> egr;
  if (!OdczytUdany(e_, inne.Pliki.TGR, inne.Pliki.TGR.CzytajWszystkie(tgr)) ||
      !OdczytUdany(e_, inne.Pliki.EGR, inne.Pliki.EGR.CzytajWszystkie(egr)))
    return;
  e_.Obliczenia.PodlozeElementow = egr;
  e_.Naglowek().RodzajPodloza = h.RodzajPodloza;
  if (!ZapisUdany(e_, e_.Pliki().OGL, qd6::ZapiszNaglowekZadania(e_.Pliki().OGL, e_.Naglowek())) ||
      !ZapisUdany(e_, e_.Pliki().TGR, ZapiszLubUsun(e_.Pliki().TGR, tgr)) ||
      !ZapisUdany(e_, e_.Pliki().EGR, ZapiszLubUsun(e_.Pliki().EGR, egr)))
    return;
  okno_.SpeedButtonPodloze.GetFont().Color = ui::clPurple;
  PokazIkonyPodloza.Click();
  okno_.KoniecTrybuEdycji(true, false);
}

}  // namespace qd6::edytor
