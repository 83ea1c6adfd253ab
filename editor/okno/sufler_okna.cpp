// The editor's item "Porady i opisy": the prompter window.
#include "komunikaty/okno_suflera.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"

namespace qd6::edytor {

void TFormDane::PokazOknoSuflera() {
  KoniecTrybuEdycji(false, false);
  {
    TFormSufler d(
        e_.Sufler,
        [this](int tryb, const std::string& haslo) {
          if (tryb == 1) Sufler(e_, haslo);
          else PokazPorade(e_, tryb, haslo);
        },
        [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); });
    d.SetLeft(PozycjaOkna.X);
    d.SetTop(PozycjaOkna.Y);
    d.ShowModal();
    PozycjaOkna = {d.Left(), d.Top()};
  }
  KoniecTrybuEdycji(true, true);
}

}  // namespace qd6::edytor
