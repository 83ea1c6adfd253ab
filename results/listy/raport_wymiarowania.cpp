#include "results/listy/raport_wymiarowania.h"

#include <algorithm>

#include "common/bufor_listy.h"
#include "common/komunikat.h"
#include "results/listy/okno_listy.h"
#include "results/listy/otwieracze.h"

namespace qd6::wyniki {

int PokazRaportWymiarowania(Wyniki& w, const std::string& tytul, const std::string& dokumentacja, int analiza) {
  TFormListy f(w, [&w, &tytul](TLista& l) { ListaTekstowa(w, tytul, l); });
  f.CheckBoxNumery.SetVisible(false);
  if (analiza > 0) {
    f.SpeedButtonZapisz.SetCaption("Usuń");
    f.SpeedButtonZapisz.OnClick = [&w, &f, dokumentacja, analiza](ui::Component*) {
      // The first button, "Nie", keeps the design.
      if (Komunikat(w, "PYTANIE", "Usunąć ten zapis wymiarowania?", "", "Nie", "Tak")) return;
      if (!UsunAnalize(w.Sciezka(dokumentacja), analiza)) {
        Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.NazwaZadania + "." + dokumentacja);
        return;
      }
      w.BuforListy.Linie.clear();
      f.SetModalResult(ui::mrOk);
    };
    return f.ShowModal();
  }
  // The report is kept as the next saved design, once.
  f.SpeedButtonZapisz.OnClick = [&w, &f, dokumentacja](ui::Component*) {
    if (!DopiszAnalize(w.Sciezka(dokumentacja), w.BuforListy.Linie)) {
      Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.NazwaZadania + "." + dokumentacja);
      return;
    }
    f.SpeedButtonZapisz.SetEnabled(false);
    f.ButtonOK.SetFocus();
  };
  return f.ShowModal();
}

}  // namespace qd6::wyniki
