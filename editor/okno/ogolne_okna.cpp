// The task items of the "Ogólne" menu that need no dialog of their own:
// "Usuń Notkę" and "Pełna opcja Cofnij", and which items the menu shows.
#include "common/komunikat.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/nowy/okno/zmiana_jednostek.h"
#include "editor/okno/okno_dane.h"
#include "platform/pliki.h"

namespace qd6::edytor {

void TFormDane::PodlaczOgolne() {
  PelnaCofnij.SetHint("Automatyczna korekta podłoża i obciążeń");
  UsunNotke.OnClick = [this](ui::Component*) { UsunNotkeClick(); };
  PelnaCofnij.OnClick = [this](ui::Component*) { PelnaCofnijClick(); };
}

void TFormDane::UstawMenuOgolne() {
  Edytor& e = StanEdytora();
  const TNaglowekZadania& h = e.Naglowek();
  const bool M = SpeedButtonMenu.Down();
  UsunNotke.SetVisible(M && platform::FileExists(e.zadanie.Sciezka("NOT")));
  PelnaCofnij.SetChecked(h.PelneCofnij == 0);
  if (ZmianaJednostek)
    ZmianaJednostek->JakoRama3D.SetVisible(M && TypModelu(h) == TypModeluZadania::Powloka && h.LiczbaPretow > 0 &&
                                           h.LiczbaPlaskich <= 0);
}

void TFormDane::UsunNotkeClick() {
  if (KomunikatEdytora(KomunikatPytanie, "Usunąć Notkę?", "", "Tak", "Nie"))
    platform::RemoveFile(StanEdytora().zadanie.Sciezka("NOT"));
}

void TFormDane::PelnaCofnijClick() {
  TNaglowekZadania& h = StanEdytora().Naglowek();
  if (PelnaCofnij.Checked()) {
    if (KomunikatEdytora(KomunikatPytanie, "Wyłączyć automatyczną korektę", "podłoża i obciążeń?", "Tak", "Nie")) {
      PelnaCofnij.SetChecked(false);
      h.PelneCofnij = 1;
    }
  } else if (KomunikatEdytora(KomunikatPytanie, "Przywrócić automatyczną korektę", "podłoża i obciążeń?", "Tak",
                               "Nie")) {
    PelnaCofnij.SetChecked(true);
    h.PelneCofnij = 0;
  }
  ZapiszNaglowekZadania();
}

}  // namespace qd6::edytor
