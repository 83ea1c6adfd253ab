#pragma once
// The CAD underlay read from a DXF drawing in its text form: the straight
// segments of its LINE, POLYLINE and LWPOLYLINE entities (every polyline
// closed) and the chords of its ARC entities, moved so that the drawing's smallest x and y are 0, written to
// the task's .CAD.
#include <istream>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct Edytor;

struct OdczytDXF {
  std::vector<TLiniaCAD> linie;  // in the drawing's coordinates, in the order read
  bool zlaPostac = false;        // a group code that is no whole number stopped the reading
};

// The segments of the drawing; `tylkoLinie` takes LINE entities alone. An
// arc gives one chord for every 10 degrees of it or less, from its start
// angle counter-clockwise to its end angle.
OdczytDXF CzytajLinieDXF(std::istream& we, bool tylkoLinie);

// The extents of the underlay: (0, width, 0, height) after an import.
struct ZakresPodkladu {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// Imports the file into the task's .CAD with the messages of the import
// ("Plik zajęty przez inny program", "Niewłaściwa postać pliku", "Zły
// format pliku DXF"). False, .CAD unchanged, when no segment was read or
// the file could not be opened or written.
bool CzytajPlikDXF(Edytor& e, const std::string& plik, bool tylkoLinie, ZakresPodkladu& zakres);

}  // namespace qd6::edytor
