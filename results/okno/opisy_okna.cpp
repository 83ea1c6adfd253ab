// The language of the descriptions (the translated labels of prints and
// lists) chosen by the radio items "Polski", "Angielski", "Niemiecki" and
// "Inny język" of the "Pokaż" menu, and "O programie".
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/okno_opisow.h"
#include "common/plik_tekstowy.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kPlikiOpisow[4] = {"OPISY.POL", "OPISY.ANG", "OPISY.NIE", "OPISY.INN"};

// The task header takes the language at once. Without the language's file
// in the program folder the message says so and the header is not
// written; a file of another language without any text is reported, and
// the language stays.
void CzytajOpisy(Wyniki& w, int jezyk) {
  w.NaglowekZadania.JezykOpisow = jezyk;
  const std::string folder = platform::DataFolderOf(w.Sufler.FolderProgramu);
  const std::string plik = folder + "/" + kPlikiOpisow[jezyk];
  if (!platform::FileExists(plik)) {
    Komunikat(w, KomunikatUwaga, "Nie ma pliku:", plik);
    return;
  }
  if (jezyk != 0) {
    std::vector<std::string> linie;
    bool tekst = false;
    if (CzytajPlikTekstowy(plik, linie))
      for (const std::string& l : linie) tekst = tekst || !l.empty();
    if (!tekst) Komunikat(w, KomunikatUwaga, "Plik " + plik, "jest pusty");
  }
  (void)ZapiszNaglowekZadania(w);  // a failed write has shown its message
}

}  // namespace

void MenuPokazuOkna::PodlaczOpisy() {
  ui::MenuItem* pozycje[4] = {&Okno.PolskiOpis, &Okno.AngielskiOpis, &Okno.NiemieckiOpis, &Okno.InnyOpis};
  for (int j = 0; j < 4; ++j) {
    pozycje[j]->SetRadioItem(true);
    pozycje[j]->SetGroupIndex(41);
    pozycje[j]->OnClick = [this, j](ui::Component*) {
      CzytajOpisy(w_, j);
      UstawPozycjeOpisow();
    };
  }
  Okno.Oprogramie.OnClick = [this](ui::Component*) { OprogramieClick(); };
  Okno.DodajOpis.OnClick = [this](ui::Component*) { DodajOpisClick(); };
  Okno.SzukajWezla.OnClick = [this](ui::Component*) { SzukajWezlaClick(); };
  Okno.SzukajPreta.OnClick = [this](ui::Component*) { SzukajPretaClick(); };
  Okno.SzukajPlyty.OnClick = [this](ui::Component*) { SzukajPlytyClick(); };
}

void MenuPokazuOkna::UstawPozycjeOpisow() {
  const std::int32_t j = w_.NaglowekZadania.JezykOpisow;
  Okno.PolskiOpis.SetChecked(j == 0);
  Okno.AngielskiOpis.SetChecked(j == 1);
  Okno.NiemieckiOpis.SetChecked(j == 2);
  Okno.InnyOpis.SetChecked(j == 3);
}

void MenuPokazuOkna::OprogramieClick() {
  w_.OknoKomunikatow.PokazPytaj = false;
  Komunikat(w_, KomunikatInformacja, "Wersja 6." + std::to_string(24) + " z: " + "2024-02-15");
}

void MenuPokazuOkna::DodajOpisClick() {
  Wyniki& w = w_;
  PrzywrocOpisyPolskie(
      w.Sufler, platform::DataFolderOf(w.Sufler.FolderProgramu), w.NaglowekZadania.JezykOpisow,
      [&w](const TrescKomunikatu& k) { return PokazKomunikat(w.OknoKomunikatow, k); }, w.Sufler.PolozenieDialogu,
      [this](bool wlacz) { Okno.UstawDostepPrzyciskow(wlacz); });
}

namespace {

const ui::FormRegistration kRejestracjaOpisow{"Varnel6", "TFormOpisy", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    return std::make_unique<TFormOpisy>(w.Sufler, w.Sufler.FolderProgramu, 1,
                                        [](const TrescKomunikatu&) { return true; });
  });
}};

}  // namespace

}  // namespace qd6::wyniki
