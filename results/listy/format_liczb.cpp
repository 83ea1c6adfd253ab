// The number-format dialog of the results program.
#include "results/listy/format_liczb.h"

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_naglowek.h"
#include "komunikaty/okno_formatu.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool PokazFormatLiczb(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  TFormFormatLiczb f(
      h, [&w, &h]() -> std::int8_t& { return w.Listy.OknoListyOtwarte ? h.MiejscaListy : h.MiejscaDziesietne; },
      w.Liczby.KropkaDziesietna, [&w](std::string_view t) { return TekstNaLiczbe(w.Liczby, t); },
      [&w, &h] {
        UstawZNaglowka(w.Liczby, h);
        ZapiszNaglowekZadania(w);
      });
  f.SpeedButtonHelp.OnClick = [&w, &f](ui::Component*) {
    PokazOpisHasla(w.Sufler, 2, "Format");
    f.ButtonOK.SetFocus();
  };
  // Backspace on "OK" is the "?".
  f.ButtonOK.OnKeyPress = [&f](ui::Component*, ui::KeyChar& k) {
    if (k == 8) {
      k = 0;
      f.SpeedButtonHelp.Click();
    }
  };
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Format");
  f.SetLeft(w.Sufler.PolozenieDialogu.X);
  f.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = f.ShowModal();
  w.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
  return wynik == ui::mrOk;
}

}  // namespace qd6::wyniki
