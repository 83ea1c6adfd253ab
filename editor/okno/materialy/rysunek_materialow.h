#pragma once
// Materials on the sketch: the elements of one material (the layer of the
// assignment pick), and every element coloured by its material ("Pokaż
// materiał").
#include <cstdint>
#include <functional>
#include <string>

#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The shown bars and plane elements whose first or second material is m:
// bars in a thick purple line, plane elements hatched; on the screen the
// caption "Materiał nr: " m " (" name ")" at the top left.
void RysujMaterialy(Edytor& e, ui::Canvas& c, int szerokosc, std::int32_t m);

// While a fragment by materials is shown and exactly one material is
// ticked for it: "Materiał nr: " n " (" name ")" at the frame's top left on
// the background colour.
void PiszNazweMaterialu(Edytor& e, ui::Canvas& c);

// While the check list of a fragment by materials, sections or thickness
// groups has ticks: the elements they choose in fuchsia, 2 pixels — bars
// by their first material or section between their nodes, plane elements
// by material or thickness group outlined through their corners.
void RysujElementyFragmentu(Edytor& e, ui::Canvas& c);

// Which half of double elements a display shows, when it shows one: "Pierwsze
// elementy" (wybor 1) or "Drugie elementy" (wybor 2), bold red, right-aligned
// 10 pixels inside the frame's right edge at its top + 3; nothing for 0.
void OpiszPolowePodwojnych(Edytor& e, ui::Canvas& c, int szerokosc, int wybor);

// The three axis points of the shown shell material (BiezacyPowloki), each
// a red circle named "Pkt.1", "Pkt.2", "Pkt.3" in an aqua box left of and
// above it (while a picture of the shell material dialog is made).
void RysujPunktyMaterialuPowloki(Edytor& e, ui::Canvas& c);

// What the class painter colours by: the value of bar n and of plane element
// n (0: none, left uncoloured), whether plane elements are filled ("Mapa")
// or outlined ("Brzegi"), and the warning when the values in use exceed the
// 14 colours of the scale (empty: none).
struct KlasyElementow {
  std::function<double(std::int32_t)> Pret;    // empty: bars are not coloured
  std::function<double(std::int32_t)> Plaski;  // empty: plane elements are not coloured
  bool Mapa = true;
  std::string Ostrzezenie;
  // The legend text of a class by its value (empty: the value itself).
  std::function<std::string(double)> Opis;
};

// Every shown element coloured by the class of its value: the values in use
// among the shown elements numbered from 1 in increasing order, from the 15th
// on sharing the 14th colour; bars in 5-pixel lines, plane elements filled or
// outlined.
void PokazKlasyElementow(Edytor& e, ui::Canvas& c, const KlasyElementow& k);

// Every shown bar in the colour of its material's class (the materials in
// use numbered from 1 in increasing order; from the 15th on they share the
// 14th colour, with a warning), every shown plane element filled ("Mapa") or
// outlined ("Brzegi") in that colour.
void PokazMaterialy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor

namespace qd6::edytor {

// The local axes of a bar as the concrete dialog pictures them in a box of
// szerokosc × wysokosc: the bar drawn level with x′ along it to the right,
// the axis standing up and the third axis of a right-handed system in an
// oblique view. The PN-B codes stand y′ up (z′ comes forward); EN (en)
// stands z′ up (y′ goes back).
// Each arrow is named at its tip ("x`", "y`", "z`").
void RysujUkladWspPreta(ui::Canvas& c, int szerokosc, int wysokosc, bool en);

}  // namespace qd6::edytor
