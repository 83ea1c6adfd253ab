// The derived analyses of the results window: the dialog of the derived
// analyses shown with the result buttons off, and the derived task made and
// taken as the window's task when the dialog is accepted; the button of
// the derived analyses that opens it.
#include <string>

#include "platform/pliki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pochodne.h"
#include "results/okno/warianty/dialog_nielin.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki {

bool WariantyOkna::WybierzPrzypadekPochodny() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  Okno.UstawDostepPrzyciskow(false);
  Okno.SpeedButtonZakoncz.SetVisible(false);
  int wynik = ui::mrCancel;
  DaneZadaniaPochodnego dane;
  {
    TFormNielin d(w, [this] { ListaMnoznikow.Click(); },
                  [this] {
                    if (Okno.ListaSkladowychWariantu) Okno.ListaSkladowychWariantu();
                  });
    d.SetLeft(w.Sufler.PolozenieDialogu.X);
    d.SetTop(w.Sufler.PolozenieDialogu.Y);
    wynik = d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
    if (wynik == ui::mrOk) dane = d.Zadanie();
  }
  r.ZadaniePochodneUtworzone = false;
  if (wynik != ui::mrOk) {
    Okno.UstawDostepPrzyciskow(true);
    r.TrybZarysowania = false;
    return false;
  }
  dane.Uwarstwione = r.TrybOsiadania;
  dane.PorownajUwarstwione = [this](const std::string& cel) { return Okno.PorownajZadaniaUwarstwione(cel); };
  r.ZadaniePochodneUtworzone = NoweZadaniePochodne(w, dane);
  Okno.UstawDostepPrzyciskow(true);
  if (r.ZadaniePochodneUtworzone) {
    // The program that takes the task over starts in its folder.
    if (!w.Folder.empty() && platform::SetCurrentFolder(w.Folder)) Okno.KatalogZadania = platform::GetCurrentFolder();
    Okno.NazwaZadania = w.NazwaZadania;
  }
  return r.ZadaniePochodneUtworzone;
}

void WariantyOkna::PodlaczPrzyciskNielin() {
  Okno.SpeedButtonNielin.OnClick = [this](ui::Component*) { SpeedButtonNielinClick(); };
  Okno.WymianaPodloza.OnClick = [this](ui::Component*) { PrzypadekPochodnyZMenu(true); };
  Okno.ObliczeniaNieliniowe.OnClick = [this](ui::Component*) { PrzypadekPochodnyZMenu(false); };
}

void WariantyOkna::SpeedButtonNielinClick() {
  TStanRysunku& r = w_.Rysunek;
  const std::string napis = Okno.SpeedButtonNielin.Caption();
  r.TrybWyjatkowy = r.TrybZarysowania = false;
  if (napis == "Nielin/Iter") {
    Okno.PunktMenu = Okno.Mysz();
    Okno.PopupMenuNielin.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
    return;
  }
  // The caption alone says which derived run the dialog offers: "Wyjątkowe"
  // the accidental loads, "Osiadanie" and "Iteracje" the settlement on
  // layered subsoil; any other caption neither (a mark of settlement left
  // by the menu scope under another caption would show the settlement
  // form). The task's mark comes back when the dialog is cancelled.
  const bool osiadanie = r.TrybOsiadania;
  r.TrybWyjatkowy = napis == "Wyjątkowe";
  r.TrybOsiadania = napis == "Osiadanie" || napis == "Iteracje";
  const bool wyjatkowe = r.TrybWyjatkowy;
  const bool nowe = WybierzPrzypadekPochodny();
  r.TrybWyjatkowy = r.TrybZarysowania = false;
  if (!nowe) {
    r.TrybOsiadania = osiadanie;
    return;
  }
  if (wyjatkowe) {
    // The accidental loads are entered in the editor; the kept copy of the
    // plate reinforcement belongs to the old design.
    static_cast<void>(w_.Plik("ZBK", 1).Usun());  // a file that is not there is no error here
    Okno.UruchomEdytorModelu();
  } else {
    Okno.UruchomObliczenia();
  }
}

// "Wymiana podłoża" hands the derived task to the editor, which changes the
// subsoil; "Obliczenia nieliniowe" to the solver. While the subsoil is
// exchanged the old task's header is not written back; a cancelled dialog
// gives the mark back as it was, so the task's header is saved as before.
void WariantyOkna::PrzypadekPochodnyZMenu(bool wymianaPodloza) {
  TStanRysunku& r = w_.Rysunek;
  const bool osiadanie = r.TrybOsiadania;
  r.TrybOsiadania = wymianaPodloza;
  if (!WybierzPrzypadekPochodny()) {
    r.TrybOsiadania = osiadanie;
    return;
  }
  if (wymianaPodloza)
    Okno.UruchomEdytorModelu();
  else
    Okno.UruchomObliczenia();
}

}  // namespace qd6::wyniki
