// The task items of the "Ogólne" menu that need no dialog of their own:
// "Usuń Notkę", "Pełna opcja Cofnij" and "Pręty + Powłoki", and which items
// the menu shows.
#include <filesystem>
#include <string>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/okno_notki.h"
#include "common/rejestr.h"
#include "common/typ_modelu.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/nowy/zmiana_jednostek.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/raport_modelu.h"
#include "editor/okno/szkic.h"
#include "platform/pliki.h"

namespace qd6::edytor {

void TFormDane::PodlaczOgolne() {
  PelnaCofnij.SetHint("Automatyczna korekta podłoża i obciążeń");
  Notka.OnClick = [this](ui::Component*) { NotkaClick(); };
  UsunNotke.OnClick = [this](ui::Component*) { UsunNotkeClick(); };
  // The note's first line is written before whatever "Zakończ" ends.
  auto zakoncz = std::move(SpeedButtonZakoncz.OnClick);
  SpeedButtonZakoncz.OnClick = [this, zakoncz = std::move(zakoncz)](ui::Component* c) {
    UtworzNotkeZadania();
    if (zakoncz) zakoncz(c);
  };
  PelnaCofnij.OnClick = [this](ui::Component*) { PelnaCofnijClick(); };
  BelkiPlyty.OnClick = [this](ui::Component*) { BelkiPlytyClick(); };
  Raport.OnClick = [this](ui::Component*) { PokazRaportModelu(*this, e_); };
}

void TFormDane::UstawMenuOgolne() {
  const TNaglowekZadania& h = e_.Naglowek();
  const bool M = SpeedButtonMenu.Down();
  Notka.SetVisible(M);
  UsunNotke.SetVisible(M && platform::FileExists(e_.zadanie.Sciezka("NOT")));
  PelnaCofnij.SetChecked(h.PelneCofnij == 0);
  Raport.SetVisible(h.LiczbaPretow > 0 || h.LiczbaPlaskich > 0);
  if (PodkladCAD) PodkladCAD->UstawMenu(M, TylkoDoOdczytu.Checked());
  // Offered to a shell worked as a shell that does not hold both kinds yet.
  BelkiPlyty.SetVisible(M && TypModelu(h) == TypModeluZadania::Powloka && h.TylkoTarcza == 0 &&
                        !(h.LiczbaPretow > 0 && h.LiczbaPlaskich > 0));
  BelkiPlyty.SetChecked(h.PretyIPowloki != 0);
  if (ZmianaJednostek)
    ZmianaJednostek->JakoRama3D.SetVisible(M && TypModelu(h) == TypModeluZadania::Powloka && h.LiczbaPretow > 0 &&
                                           h.LiczbaPlaskich <= 0);
}

void TFormDane::BelkiPlytyClick() {
  TNaglowekZadania& h = e_.Naglowek();
  if (h.LiczbaPretow > 0 && !platform::FileExists(e_.zadanie.Sciezka("MAT")) &&
      !platform::FileExists(e_.zadanie.Sciezka("PRZ"))) {
    KomunikatEdytora(e_, KomunikatUwaga, "Zadaj materiał i przekroje", "", "OK");
    h.PretyIPowloki = 0;
    return;
  }
  if (Fragmenty) Fragmenty->CalyModelFrag.SetChecked(true);
  BelkiPlyty.SetChecked(true);
  h.PretyIPowloki = 1;
  TylkoPlyty.SetChecked(false);
  TylkoBelki.SetChecked(false);
  e_.Rysunek.TylkoPlyty = false;
  e_.Rysunek.TylkoBelki = false;
  SpeedButtonElem.SetCaption("Elementy");
  Przerysuj();
}

void TFormDane::NotkaClick() {
  KoniecTrybuEdycji(true, true);
  std::string blad;
  PokazNotke(
      e_.zadanie.Sciezka("NOT"), e_.zadanie.Nazwa,
      [this](const std::string& pytanie) { return KomunikatEdytora(e_, KomunikatPytanie, pytanie, "", "Tak", "Nie"); },
      PozycjaOkna, blad);
  if (!blad.empty()) KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
  KoniecTrybuEdycji(true, true);
}

void TFormDane::UtworzNotkeZadania() {
  // The axisymmetric model keeps no note.
  if (TypModelu(e_.Naglowek()) == TypModeluZadania::OsiowaSymetria) return;
  std::string notka;
  CzytajTekstRejestru(KluczModulu(e_.Naglowek().TypModelu), "Notka", notka);
  if (notka != "1") return;
  const std::string plik = e_.zadanie.Sciezka("NOT");
  if (!UtworzNotke(plik, e_.zadanie.Nazwa))
    KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik).filename().string(), "OK");
}

void TFormDane::UsunNotkeClick() {
  if (KomunikatEdytora(e_, KomunikatPytanie, "Usunąć Notkę?", "", "Tak", "Nie"))
    static_cast<void>(ZapisUdany(e_, PlikZadania(e_.zadanie.Sciezka("NOT"), 1), PlikZadania(e_.zadanie.Sciezka("NOT"), 1).Usun()));  // its message is shown
}

void TFormDane::PelnaCofnijClick() {
  TNaglowekZadania& h = e_.Naglowek();
  if (PelnaCofnij.Checked()) {
    if (KomunikatEdytora(e_, KomunikatPytanie, "Wyłączyć automatyczną korektę", "podłoża i obciążeń?", "Tak", "Nie")) {
      PelnaCofnij.SetChecked(false);
      h.PelneCofnij = 1;
    }
  } else if (KomunikatEdytora(e_, KomunikatPytanie, "Przywrócić automatyczną korektę", "podłoża i obciążeń?", "Tak",
                               "Nie")) {
    PelnaCofnij.SetChecked(true);
    h.PelneCofnij = 0;
  }
  ZapiszNaglowekZadania(e_);
}

}  // namespace qd6::edytor
