#include "results/zestaw_okien/klawisze_dialogow.h"

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool KlawiszPolaLiczby(ui::KeyChar& klawisz, ui::Label& enter, bool ujemne) {
  if (klawisz == '\r') {
    enter.SetVisible(false);
    klawisz = 0;
    return true;
  }
  char c = static_cast<char>(klawisz);
  FiltrujZnakLiczby(false, ujemne, c);
  klawisz = static_cast<unsigned char>(c);
  enter.SetVisible(true);
  return false;
}

void WyroznijWybor(ui::RadioButton& wybrany, ui::RadioButton& drugi) {
  // Set as whole fonts: the larger bold caption lays its dialog out again
  // where it needs more room.
  ui::Font f = wybrany.GetFont();
  f.Size = 10;
  f.Style = ui::fsBold;
  f.Color = ui::clRed;
  wybrany.SetFont(f);
  f = drugi.GetFont();
  f.Size = 8;
  f.Style = 0;
  f.Color = ui::clBlack;
  drugi.SetFont(f);
}

void KlawiszOpisu(ui::KeyChar& klawisz, ui::Button& ok) {
  if (klawisz == '\r') {
    ok.SetFocus();
    klawisz = 0;
  }
}

void KlawiszPrzyciskuOK(const Wyniki& w, ui::KeyChar& klawisz, const std::function<void()>& pomoc) {
  PrzekazKlawiszOK(w.Sufler, klawisz, pomoc);
}

void KlawiszPrzyciskuOK(const Wyniki& w, ui::KeyChar& klawisz, const char* haslo) {
  KlawiszPrzyciskuOK(w, klawisz, [&w, haslo] { PokazOpisHasla(w.Sufler, 2, haslo); });
}

}  // namespace qd6::wyniki
