#pragma once
// The results picture: pen set-up, frame tests and the main painter
// RysujWyniki, which paints one whole picture onto any canvas (the main
// window's paint box, a picture file, a printer page) from the program's
// state. A painter takes (state, canvas, frame width, frame height), sets
// pen, font and brush through UstawPioro and keeps nothing between paints;
// what differs between screen and paper is TStanRysunku::Cel.
//
// The layers: RysujWyniki tests the switches of TWarstwaWynikow in the
// order of WarstwaRysunku and hands the first that is on to RysujWarstwe
// (results/rysunki/warstwy_rysunku.cpp), the one place where a layer's
// painter joins the picture.
#include <array>

#include "results/warstwy.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// The colour of a slot of the picture's colour scheme.
ui::Color Kolor(const Wyniki& w, SlotKoloru k);

// Pen, font and brush for the next drawing step. On paper the pen width is
// multiplied by PRINTER GrLini, and without colour printing pen and font
// colours become black (brush colours stay).
void UstawPioro(const Wyniki& w, ui::Canvas& c, int szerokosc, ui::Color pioro, ui::PenStyle stylPiora, int rozmiar,
                ui::Color czcionka, ui::FontStyles stylCzcionki, ui::Color pedzel, ui::BrushStyle stylPedzla);
// On paper the font size of the print font setting (CzcionkaOpisu).
void UstawCzcionkeWydruku(const Wyniki& w, ui::Canvas& c);

// Strictly inside the frame (a point on its edge is outside).
bool PunktWRamce(const Wyniki& w, int szerokosc, int wysokosc, ui::TPoint p);
// True when a or else b lies strictly inside the frame.
bool OdcinekWRamce(const Wyniki& w, int szerokosc, int wysokosc, ui::TPoint a, ui::TPoint b);
// The screen points (deformed with the deformed model) of the up to five
// nodes of plane element `element` (1-based); true when one lies inside.
bool PunktyElementuWRamce(const Wyniki& w, int szerokosc, int wysokosc, std::int32_t element,
                          std::array<ui::TPoint, 5>& punkty, int& ile);
// The frame's right edge less the panel shown at the right of the picture.
int PrawaKrawedzRysunku(const Wyniki& w, int szerokosc);
// The width of the component panel while it is visible, else 0.
int SzerokoscPaneluSkladowych(const Wyniki& w);

// A line of the status strip or a centred message in bold 12-point type on
// a patch of the background (progress in green, warnings in red, prompts in
// purple), centred at x = szerokosc / 2 and at the row y.
void PokazKomunikatNaRysunku(const Wyniki& w, ui::Canvas& c, int szerokosc, int y, ui::Color kolor,
                             const std::string& tekst);

// The whole picture.
void RysujWyniki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// The painter of the active layer; a layer without a painter of its own
// shows the model.
void RysujWarstwe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, WarstwaRysunku warstwa);

}  // namespace qd6::wyniki
