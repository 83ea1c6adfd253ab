#pragma once
// "Wielkość ikon": the sizes in pixels of the sketch's markers, each stored
// in its byte of the task header: nodes of the mesh, nodes of the CAD
// underlay, element centres, Z supports of plates and hinges. A size typed
// (Enter) or stepped (arrows) is stored at once, its marker shown and the
// sketch redrawn; OK keeps the sizes as the settings of new tasks and turns
// the previews off, "Anuluj" puts the sizes back.
#include <array>
#include <cstdint>

#include "komunikaty/okno_ikon.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormIkony : public TFormIkonyBaza {
 public:
  TFormIkony(TFormDane& okno, Edytor& e);

 private:
  enum Wiersz { W, C, E, Z, P };
  struct Rzad {
    ui::SpeedButton* przycisk;
    ui::Edit* pole;
    ui::UpDown* strzalki;
    std::uint8_t* rozmiar;  // its header byte
    int minimum;            // of the arrows
    const char* wartosc;    // its setting under CLOSE
  };
  void Aktywuj();
  // The size of the row stored, its marker shown and the sketch redrawn.
  void Zmien(Wiersz w, int rozmiar);
  // The marker of the row shown or hidden.
  void Pokaz(Wiersz w, bool pokaz);
  void ButtonOKClick();
  void Anuluj();
  TFormDane& okno_;
  Edytor& e_;
  std::array<Rzad, 5> rzedy_;
  std::array<std::uint8_t, 5> dawne_{};
  bool trybWyboru_ = false;
};

}  // namespace qd6::edytor
