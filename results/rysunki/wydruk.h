#pragma once
// The results picture off the screen: on a printer page (DrukujObraz), as a
// BMP or PCX file or on the clipboard (EksportujRysunek), and the drawing
// command "[R]ysuj" that asks for the caption and the output target and
// sends the picture there (DrukujRysunek). Each output paints through the
// main painter with the drawing state set for the target and gives the
// screen back its view afterwards.
#include "komunikaty/okno_podpisu.h"
#include "results/wyniki.h"
#include "ui/bitmap.h"

namespace qd6::wyniki {

// What the shared picture dialogs need of the results program.
OtoczenieWydruku OtoczenieWydrukuWynikow(Wyniki& w);

// Prints the picture at the current place of the open print job's page.
void DrukujObraz(Wyniki& w);

// Prints the picture in a box 5 mm under line `linia` of the line
// printer's open page: the task's list picture size (170 x 100 mm where it
// has none, stored), the model fitted to it, the free edges and the support
// icons shown and no column outlines; with `tylkoModel` the model alone.
// Returns the box height in mm.
int DrukujRysunekPodLinia(Wyniki& w, int linia, bool tylkoModel);

// Paints the picture into a bitmap of the caption's size and saves it as a
// BMP or PCX file, or puts it on the clipboard. False (with a message) when
// the file cannot be written.
bool EksportujRysunek(Wyniki& w);

// The picture of the punching summary on the clipboard: a bitmap of the
// size chosen in "Zapis do schowka", white, in colour or not by its
// "Kolor", the model fitted to it; "Lokalizacja słupa" shows the whole
// model at zoom 1 with its free edges and supports, the control perimeter
// the screen's view. The screen's view is given back.
void KopiujRysunekDoSchowka(Wyniki& w);

// The size of a file or clipboard picture: the caption's, 800 x 600 where
// it has none, within 6000 x 4000.
void RozmiarEksportu(const TPodpisRysunku& p, int& W, int& H);
// The picture of W x H on the clipboard or in the caption's BMP or PCX
// file; false when the file cannot be written.
bool OddajObraz(ui::Bitmap& obraz, const TPodpisRysunku& p, int W, int H);

// The drawing command: the caption dialog (unless in series mode), then the
// page set-up and the printer, or the picture file or the clipboard.
void DrukujRysunek(Wyniki& w);

}  // namespace qd6::wyniki
