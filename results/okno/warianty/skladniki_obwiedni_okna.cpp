// "Składniki obwiedni": after a read-out of the envelope's bar forces at
// one place the window of the variants that make its extremes opens at the
// shared dialog position, captioned with the bar's number.
#include <memory>

#include "komunikaty/komunikat_sufler.h"
#include "results/listy/odczyt_sil.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/rysunki/malarze.h"

namespace qd6::wyniki {

void WariantyOkna::ListaWariantowObwiedni() {
  Wyniki& w = w_;
  const auto& miejsca = w.Rysunek.MiejscaOdczytu;
  if (!miejsca.empty()) {
    const TMiejsceOdczytu m = miejsca.back();
    auto f = std::make_unique<TFormNumeryZ>(w, m);
    if (m.Rodzaj == kOdczytSilPretow)
      f->SetCaption(f->Caption() + " (ne=" + std::to_string(NumerWlasny(w, w.IndeksyPretow, m.Element)) + ")");
    f->SetLeft(w_.Sufler.PolozenieDialogu.X);
    f->SetTop(w_.Sufler.PolozenieDialogu.Y);
    f->ShowModal();
    w_.Sufler.PolozenieDialogu = {f->Left(), f->Top()};
  }
  Okno.UstawDostepPrzyciskow(false);
}

}  // namespace qd6::wyniki
