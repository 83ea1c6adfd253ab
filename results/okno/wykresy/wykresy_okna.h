#pragma once
// The courses part of the results window, WykresyOkna: the courses of bar
// forces, stresses and displacements along a picked chain of bars
// ("Przebieg" of the bar and deflection menus), the courses of surface
// results along picked lines ("Przebiegi" of the surface menus) and the
// look of the courses ("Wygląd.."). It is owned by the main window
// (TFormWyniki::Wykresy) and reaches the window's controls and picks
// through the window it was built with; it uses no other part. The menus'
// items are wired to it by the window (PodlaczPrzebiegi).
#include <cstdint>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class WykresyOkna {
 public:
  WykresyOkna(Wyniki& w, TFormWyniki& okno);
  ~WykresyOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // "Przebieg" of the bar force menu, of the bar stress menu and of the
  // deflection menu: the pick of the chain starts.
  void WlaczPrzebiegiSil();
  void PrzebiegUgClick();
  // The picked chain's courses window.
  void PrzebiegiWzdluzPretow();
  // The mouse while a chain is picked; true when it took the event.
  bool MyszPrzebiegow(bool wDol, ui::MouseButton b, int x, int y);
  // The pending course is of displacements (its row), else -1: of forces.
  int WierszPrzebiegu = -1;
  // ---- courses of surface results along picked lines
  // (przebiegi_plaskie_okna.cpp): "Przebiegi" of the surface menus ----
  void PodlaczPrzebiegiPlaskie();
  // Starts the pick of course lines in the layer now on.
  void WybierzLinieWykresu();
  // The mouse while a course line is picked; true when it took the event.
  bool MyszLiniiPrzebiegu(bool wDol, ui::MouseButton b, int x, int y);
  // The picked segment becomes one more course line.
  void ZakonczWyborPrzebiegu();
  // "Wygląd.." of the result menus: the look of the courses.
  void WygladPrzebiegowClick();
};

}  // namespace qd6::wyniki
