#include "results/okno/wymiarowanie/hipoteza_okna.h"

#include "results/dialogi/hipoteza.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool WybierzHipoteze(Wyniki& w, TFormWyniki& okno) {
  if (w.Plaskie.Menu.NiePytajOHipoteze) return true;
  okno.UstawDostepPrzyciskow(false);
  int wynik = ui::mrNone;
  {
    // The dialog 50 pixels right of and below the dialogs' place.
    TFormHipoteza d(w);
    d.KlawiszOkna = [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); };
    d.SetLeft(MiejsceDialogow(w).X + 50);
    d.SetTop(MiejsceDialogow(w).Y + 50);
    wynik = d.ShowModal();
    MiejsceDialogow(w) = ui::TPoint{d.Left() - 50, d.Top() - 50};
  }
  // A pick-based action keeps the buttons off until it ends.
  if (!w.Rysunek.WyborWToku) okno.UstawDostepPrzyciskow(true);
  return wynik == ui::mrOk;
}

}  // namespace qd6::wyniki
