#pragma once
// Forces computed elsewhere (typically the column reactions of another
// model) read from a text file: the lines parsed into imported forces and
// the columns that come with them, the edits of the set before it is
// accepted (rotation and move, mirrors, moments into force pairs), its
// placing in the open case as field forces or as point forces at nodes,
// and the open case's forces written back as text of the same kind.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// One force of the file, in file order; Numer 0 once it is removed.
struct TSilaImportowana {
  std::uint8_t Slup = 0;
  std::int32_t Numer = 0;
  std::int32_t Schemat = 0;
  double x = 0, y = 0, z = 0;
  double P[3] = {0, 0, 0};  // kN
  double M[3] = {0, 0, 0};  // kNm
};

struct SilyZTekstu {
  std::string Opis;                      // the first line
  std::vector<TSilaImportowana> Sily;
  std::vector<TSilaZTekstu> Slupy;       // the task's columns first, then the new ones
  bool Momenty = false;                  // some force carries MX, MY or MZ
};

// The lines of the file (the first one the description). A line holding a
// TAB is read field by field at TABs (number, case, x, y, z, PX, PY, PZ, and
// MX, MY, MZ when a TAB follows PZ, the column id when a TAB follows MZ,
// its sizes a, b for an id not 0); any other line at blanks, where the
// first tokens are the force and case numbers only while they hold no
// decimal separator. An empty line or one that ends before PZ (or between
// MX and MZ) ends the reading. Lines whose six components are all 0 are
// skipped. A force with a column id not matched by a listed column within
// the tolerance in x and y adds one to `slupy`.
SilyZTekstu CzytajSilyZTekstu(const Edytor& e, const std::vector<std::string>& linie, std::vector<TSilaZTekstu> slupy,
                              double tolerancja);

// The components a model type takes: PX, PY, PZ, MX, MY, MZ.
std::array<bool, 6> SkladoweTypu(std::uint8_t typModelu);

// "Sprowadź": every force point turned by alfa degrees about Z round
// (px, py) and moved there to (X0, Y0), z raised by dz; the columns get the
// same plan transformation.
void SprowadzSily(SilyZTekstu& s, double X0, double Y0, double dz, double alfaStopnie, double px, double py);

// "Zastąp": each force with MX or MY keeps its point and forces without the
// moments and gets a pair of vertical forces a apart for each moment (MX:
// along Y, +MX/a at y + a/2; MY: along X, -MY/a at x + a/2).
void ZastapMomenty(SilyZTekstu& s, double a);

// The outcome of placing the forces in the open case.
struct WynikUmieszczenia {
  int Zsumowane = 0;       // field forces added to one already at their place
  int Poza = 0;            // forces outside the model
  int Przesuniete = 0;     // nodes moved onto their force
  int Umieszczone = 0;     // field forces of the case after placing
};

// Field forces: each force with a component above the zero threshold is
// located in the model (ZnajdzMiejscePunktu); outside it joins the case's
// forces left outside, else it is added to the case's field force within
// the tolerance or appended, its components times `skala` (those the
// model type takes).
WynikUmieszczenia UmiescSilyPolowe(Edytor& e, const std::vector<TSilaImportowana>& sily, double skala,
                                   double tolerancja);
// Point forces: each force goes to the nearest node (3-D) within the
// tolerance, which with `wezlyDoSil` moves onto the force; the components
// (unscaled, those the model type takes) are added to the node's force of
// the case or make a new one.
WynikUmieszczenia UmiescSilySkupione(Edytor& e, const std::vector<TSilaImportowana>& sily, double tolerancja,
                                     bool wezlyDoSil);

// Initial displacements (the file's force columns read as ux, uy, uz in
// mm): each line goes to the nearest node (3-D) within the tolerance that
// carries a support; the others count as outside. When some line found its
// node, the open case's displacements are replaced by the file's (a case
// of mining damage keeps its own). Umieszczone: the nodes given values.
WynikUmieszczenia UmiescPrzemieszczenia(Edytor& e, const std::vector<TSilaImportowana>& wartosci, double tolerancja);

// The export file's lines: the description, then one line per force of the
// open case that is shown (point forces at shown nodes; field forces
// inside the box of the shown nodes widened by the tolerance).
std::vector<std::string> LinieEksportuSil(const Edytor& e, const std::string& opis, bool skupione);
// The loads of the open case turned into forces at the nodes, as lines of
// the text file of "Zapisz do pliku" of the case description: the
// description (with " (Skala=" `skalaTekst` ")" when the scale is not 1),
// then one line per node whose force is not zero, in node order. Point
// forces go to their nodes; a plate-edge load of kind 1 gives its two
// nodes (3u + v)·L/8 and (u + 3v)·L/8 along Z (u, v its values at the two
// positions); a pressure its element's area times its value, shared by
// the element's nodes. Every force times `skala`.
std::vector<std::string> LinieObciazenWezlowych(const Edytor& e, const std::string& opis, double skala,
                                                const std::string& skalaTekst);

// The export name: ".TXT" appended unless the name holds "TXT" or "txt".
std::string NazwaEksportuSil(const std::string& nazwa);

}  // namespace qd6::edytor::obciazenia
