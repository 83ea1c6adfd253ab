#pragma once
// The window side of the beams of a plate: "Belka w płycie" (a plate
// without beam types yet) and "Nowa belka.." start a new type in the
// dialog "Belka w płycie" and then pick its places (elements marked as they
// are, or the elements along a straight or arc axis made as wide as the
// web); "Pokaż belki" fills the beam elements on the sketch; "Usuń wybrane
// miejsca" takes the beam marks off picked elements; "Pokaż belki po
// kolei" steps through the types in their dialog.
#include <cstdint>
#include <vector>

#include "ui/canvas.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class BelkiPlytyOkna {
 public:
  // `podmenu` is "Belki w płycie" of the plane-element menu.
  BelkiPlytyOkna(Edytor& e, TFormDane& okno, ui::MenuItem& podmenu);

  ui::MenuItem BelkaWPlycie;
  ui::MenuItem BelkiPokaz;
  ui::MenuItem BelkaWPlaskim;
  ui::MenuItem UsunBelkiP;
  ui::MenuItem BelkiPoKolei;

  // The items as the menu opens: `plyta` a plate with "M" down, `liczba`
  // the types in .BLP.
  void Widocznosc(bool plyta, int liczba);
  // "Pokaż belki" ticked or not (all beams shown, or none), the sketch
  // repainted.
  void Pokaz(bool pokaz);
  // The pick of the current beam's places, in its way: the axis (straight
  // or arc) or the elements.
  void WyborMiejscBelki();

 private:
  Edytor& e_;
  TFormDane& okno_;

  void NowaBelka();
  // "Pokaż belki po kolei": the types one after another in their dialog.
  void PoKolei();
  void UsunMiejscaBelek();
  // The elements and nodes written with an undo step, the pick cleared and
  // the sketch repainted.
  void ZapiszMiejsca();
};

// The plane elements of a beam filled on the sketch: every shown element
// with a web width when `belka` is -1, those of type `belka` otherwise.
// The sketch draws them while the current beam is not 0 ("Pokaż belki"
// sets -1, a type's own dialog its number).
void RysujOpisyBelek(const Edytor& e, ui::Canvas& c, std::int32_t belka);

}  // namespace qd6::edytor
