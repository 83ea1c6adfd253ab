#pragma once
// "Wielkość ikon" of the results window: the sizes in pixels of the node
// icons, the CAD underlay nodes, the bar and element centres, the Z supports
// of plates and the hinges, each in its byte of the task header. A size
// stepped by the arrows or typed and confirmed with Enter is stored at once,
// its icons switched on and the picture repainted; OK keeps the sizes in the
// settings and writes the header, "Anuluj" puts the sizes back.
#include <array>
#include <cstdint>

#include "komunikaty/okno_ikon.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

class TFormIkony : public TFormIkonyBaza {
 public:
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  TFormIkony(TFormWyniki& okno, Wyniki& w);

 private:
  enum Wiersz { W, C, E, Z, P };
  struct Rzad {
    ui::SpeedButton* przycisk;
    ui::Edit* pole;
    ui::UpDown* strzalki;
    std::uint8_t* rozmiar;  // its header byte
    int domyslny;           // put in when the byte is 0; -1 none
    const char* wartosc;    // its setting under CLOSE
  };
  void FormActivate();
  // The row's icons shown: its check mark or the centre markers, and its
  // button down.
  void Wlacz(Wiersz w);
  // "Środki elementów": the centres of the shown bars and plane elements
  // marked, or none.
  void Srodki(bool pokaz);
  void UpDownClick(Wiersz w, bool wGore);
  void EditKeyPress(Wiersz w, ui::KeyChar& k);
  void ButtonOKClick();
  void SpeedButtonAbortClick();
  void Odswiez();
  TFormWyniki& okno_;
  Wyniki& w_;
  std::array<Rzad, 5> rzedy_;
  std::array<std::uint8_t, 5> dawne_{};
};

}  // namespace qd6::wyniki
