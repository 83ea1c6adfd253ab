#pragma once
// The concrete classes of the column and wall dialogs: PN-EN 1992-1-1
// (named with C) and PN-B-03264 (named with B), in the order the editor's
// moduli of elasticity number them.
namespace qd6::edytor {

struct Edytor;

inline constexpr const char* kKlasyEN[14] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50",
                                             "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105"};
inline constexpr const char* kKlasyPN[9] = {"B15", "B20", "B25", "B30", "B37", "B45", "B50", "B55", "B60"};


// The class of the editor's design code whose modulus lies within 1 MPa of
// `modul` (or of the modulus the class had in older tasks), as its index in
// the list; with none, the index of "Inny" after the classes, or of the
// masonry item after that for a member under the plate hinged at both ends
// (`mur`).
int KlasaWgModulu(const Edytor& e, double modul, bool mur);

}  // namespace qd6::edytor
