#pragma once
// Thicknesses on the sketch: every shown plane element coloured by its
// thickness group ("[G] Pokaż grubości").
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/canvas.h"

namespace qd6::edytor {

struct Edytor;

// The key of a thickness group: groups with the same plate thickness but
// different further thicknesses are told apart, a membrane-only group is
// keyed by its membrane thickness; 0 for a group without thickness.
double KluczGrubosci(const TGrubosc& g);

// Every shown plane element in the colour of its group's key (the keys in
// use numbered from 1 in increasing order), filled ("Kolory") or outlined
// ("Brzegi"), or raised into prisms ("Słupki") by the key, the largest by
// N × 30 pixels with N the setting "SkalaGr"; an element without a group
// stays uncoloured. The title
// "Grubości" at the top left of the frame. Nothing when the groups cannot
// be read.
void PokazGrubosci(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);

// The thickness group being reviewed ("Pokaż grubość", "Pokaż po kolei"):
// its elements outlined in pink over the thickness display with "Grubość
// nr: " g and its thickness at the top; 0 none.
void UstawPokazanaGrubosc(Edytor& e, std::int32_t g, bool poKolei);
void UstawOdczytyGrubosci(Edytor& e, bool rysuj);
bool OdczytyGrubosciPokazane(const Edytor& e);
std::vector<std::string> EtykietaGrubosci(Edytor& e, std::int32_t element);

}  // namespace qd6::edytor
