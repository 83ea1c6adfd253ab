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
  wybrany.GetFont().Size = 10;
  wybrany.GetFont().Style = ui::fsBold;
  wybrany.GetFont().Color = ui::clRed;
  drugi.GetFont().Size = 8;
  drugi.GetFont().Style = 0;
  drugi.GetFont().Color = ui::clBlack;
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
