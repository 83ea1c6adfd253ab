// The derived analyses of the results window: the dialog of the derived
// analyses shown with the result buttons off, and the derived task made and
// taken as the window's task when the dialog is accepted.
#include "platform/pliki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pochodne.h"
#include "results/okno/dialog_nielin.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

bool TFormWyniki::WybierzPrzypadekPochodny() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  UstawDostepPrzyciskow(false);
  SpeedButtonZakoncz.SetVisible(false);
  int wynik = ui::mrCancel;
  DaneZadaniaPochodnego dane;
  {
    TFormNielin d(w, [this] { ListaMnoznikow.Click(); },
                  [this] {
                    if (ListaSkladowychWariantu) ListaSkladowychWariantu();
                  });
    d.SetLeft(w.Sufler.PolozenieDialogu.X);
    d.SetTop(w.Sufler.PolozenieDialogu.Y);
    wynik = d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
    if (wynik == ui::mrOk) dane = d.Zadanie();
  }
  r.ZadaniePochodneUtworzone = false;
  if (wynik != ui::mrOk) {
    UstawDostepPrzyciskow(true);
    r.TrybZarysowania = false;
    return false;
  }
  dane.Uwarstwione = r.TrybOsiadania;
  dane.PorownajUwarstwione = [this](const std::string& cel) { return PorownajZadaniaUwarstwione(cel); };
  r.ZadaniePochodneUtworzone = NoweZadaniePochodne(w, dane);
  UstawDostepPrzyciskow(true);
  if (r.ZadaniePochodneUtworzone) {
    // The program that takes the task over starts in its folder.
    if (!w.Folder.empty() && platform::SetCurrentFolder(w.Folder)) KatalogZadania = platform::GetCurrentFolder();
    NazwaZadania = w.NazwaZadania;
  }
  return r.ZadaniePochodneUtworzone;
}

}  // namespace qd6::wyniki
