#pragma once
// The reinforcement of a designed plate written for outside drafting
// programs: the binary .FEM file of element centres and areas, the .TKD
// text of areas, mesh, nodes and supports, the ALLPLOT .ASF file and the
// four text files of MCAD and of BiK. The
// area of a layer is its provided area where there is one, else its
// required area. Nothing of the design changes.
#include <array>
#include <cstdint>
#include <string>

#include "common/rekord.h"
#include "common/rekordy_modelu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"

namespace qd6::wyniki {

struct Wyniki;

#pragma pack(push, 1)
// .FEM: one plane element with steel (36 bytes).
struct TRekordFEM {
  float X;            // 0: the centre in the turned system, m
  float Y;            // 4
  float GornaX;       // 8: cm²/m
  float GornaY;       // 12
  float DolnaX;       // 16
  float DolnaY;       // 20
  float Zero;         // 24
  float KatX;         // 28: degrees
  float KatY;         // 32: the X angle + 90
};
#pragma pack(pop)
QD6_ROZMIAR(TRekordFEM, 36);
QD6_POLE(TRekordFEM, GornaX, 8);
QD6_POLE(TRekordFEM, DolnaX, 16);
QD6_POLE(TRekordFEM, KatX, 28);
QD6_POLE(TRekordFEM, KatY, 32);

// The files at `sciezka` (rewritten whole); false after the write-error
// message.
bool ZapiszZbrojenieFEM(Wyniki& w, const std::string& sciezka);
bool ZapiszZbrojenieTKD(Wyniki& w, const std::string& sciezka);
// "AllPlan": the task's .ASF, then "Zbrojenie zapisane do pliku".
bool ZapiszZbrojenieASF(Wyniki& w);
// "MCAD", "BIK": the four text files of the task name + "_punkty.txt",
// "_elementy.txt", "_zbrojenie_niezbedne.txt", "_zbrojenie_zadane.txt"
// (existing ones replaced after "Zmienić je?"), then "Zapisano 4 pliki TXT
// do folderu:". False when nothing was written.
bool ZapiszPlikiMCAD(Wyniki& w);
bool ZapiszPlikiBiK(Wyniki& w);

// The text file of every plane element's reinforcement as the map shows
// it: the comment line, then per element its centre, the four layers'
// areas, the set's polar or angle block and the thickness. The area of a
// layer (R required, P provided, mm²/m): "Dod.do siatki" max(P, R) less
// the layer's mesh; "Dod.do niezbęd." P − R when P > R, else 0; otherwise
// P when there is some, else R.
double PolePlikuZbrojenia(const TMenuZelbetu& m, const std::array<double, 4>& siatka, const TZbrojeniePlyty& r, int k);
// What the file holds, by the map's items.
std::string OpisPlikuZbrojenia(const TStanZelbetuPlyt& s);
// Written whole; false after the write-error message.
bool ZapiszPlikZbrojenia(Wyniki& w, const std::string& sciezka, const std::string& opis);

}  // namespace qd6::wyniki
