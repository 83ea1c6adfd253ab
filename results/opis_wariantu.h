#pragma once
// The description of what the results picture shows: one variant (base or
// added) with its name, multipliers and attribute, or the envelope with its
// mode, leading component, value kind and attribute set. The main window
// writes it into its variant label, the spin button's hint and the first
// status panels.
#include <array>
#include <string>

#include "results/wyniki.h"

namespace qd6::wyniki {

struct TOpisWariantu {
  std::string Etykieta;            // LabelNrWar
  std::string Podpowiedz;          // hint of UpDownNrWar
  std::array<std::string, 4> Panele;
  bool Obwiednia = false;          // the "Obwiednia" button is the purple one
  // The variant menu shows "Charakterystyczne" and "Obliczeniowe" (a shown
  // variant that can have design values).
  bool WartosciWariantuWidoczne = false;
};

// The description of the shown variant or envelope; also settles the
// characteristic/design items of the variant menu. In dynamics the shown
// mode: "[W]Nr:" and its number, its circular frequency, frequency,
// period and error from .ITD in the four panels.
TOpisWariantu ZmienWariant(Wyniki& w);

// Line n of the task's .ITD (the eigen modes): the circular frequency ω
// [1/s] up to the first blank, the error [%] after it; 0 for what the
// line lacks.
struct TCzestoscPostaci {
  double Omega = 0, Blad = 0;
};
TCzestoscPostaci CzestoscPostaci(const Wyniki& w, int n);

// The text of the envelope's leading component for the shown layer, or ""
// when the component has none.
std::string TekstWiodacej(Wyniki& w);

// The label the envelope's picture carries: " Wiodąca: " and the name of
// the leading component of the first shown layer that has one, the layers
// taken as deflections, bar forces, plate moments, membrane forces,
// surface stresses, reactions; "" for a variant or when no shown layer has
// a leading component.
std::string OpisSkladowejWyniku(const Wyniki& w);

}  // namespace qd6::wyniki
