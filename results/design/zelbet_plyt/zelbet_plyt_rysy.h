#pragma once
// Cracks of plates, walls and shells: the crack data records of the places
// (.RYP, .RYS, .RYT, .RY3) as the design reads and validates them, the
// load-duration history of a point (creep coefficient and effective modular
// ratio), the crack width of a plate or shell point with bars added until it
// fits a limit, the PN-B crack width of a membrane point, the PN-EN crack
// width of a membrane point, and the axes of shell reinforcement.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_en.h"

namespace qd6::wyniki {

struct Wyniki;

// ---- crack data records ----

// The crack file of a place kind: "RYP" plates, "RYS" EN shells, "RYT"
// walls (840 bytes under EN, one 24-byte record under PN-B), "RY3" PN-B shells.
std::size_t RozmiarRekorduRys(Wyniki& w, const std::string& rozszerzenie);
// Record `nr` (1-based) of an 840-byte crack file into RysaPlyty (of a
// .RY3 the first part into RysaPlyty and the tail into RysaTarczy; of a
// PN-B .RYT the one record into RysaTarczy); ages t < t0 are exchanged and
// the record written back. False when the file does not hold it.
bool CzytajRysyMiejsca(Wyniki& w, const std::string& rozszerzenie, std::int32_t nr);
// Exchanges t0 and t of the crack record and stores it back at its place.
void UporzadkujCzasyRysy(Wyniki& w, TRysaPlyty& r, const std::string& rozszerzenie, std::int32_t nr);
// The crack variants: [v] for a record naming v, else the variants whose
// .WAR record carries the crack flag, in file order.
void UstalWariantyDoRys(Wyniki& w, std::int32_t wariantRekordu);
// The reading of a crack command: the file padded with copies of its last
// record up to the number of places, then the current place's record
// read. Then the validation: the record must name a variant within the task
// (or 0 with crack variants flagged), a .RYP's variant within .WAR; a file
// that fails is erased. True when the file was accepted.
bool SprawdzPlikRys(Wyniki& w, const std::string& rozszerzenie);

// ---- load-duration history ----

// The creep coefficient φ(t, t0) (EN 1992-1-1 Annex B) and the effective
// modular ratio of material m and thickness group g from the current crack
// record into DaneHistoriiObciazen; false when the entry's thickness is 0
// or the times are wrong ("Błędne czasy").
bool HistoriaObciazenRysy(Wyniki& w, std::int32_t m, std::int32_t g);
// The same for every entry whose Ecm is set; false at the first that fails.
bool HistorieObciazenRysy(Wyniki& w);

// ---- crack width of a plate or shell point ----

// W, x, II and III of a 1 m strip with both layers transformed by α.
struct TPrzekrojPaska {
  double W = 0, x = 0, II = 0, III = 0;
};
TPrzekrojPaska PrzekrojPaska(double h, double At, double Ac, double at, double ac, double dt, double hc, double alfa);

// The crack widths (mm) of the four layers of element j (material m,
// thickness group g) at the layer moments, θ the angle of the principal
// moment to the X bars; bars are added into the record's provided areas
// where a width exceeds GranicaDozbrojeniaDol or ...Gora. Under PN-B the
// width is β·srm·εsm of PN-B-03264:2002; under PN-EN it is wk of PN-EN
// 1992-1-1 7.3.4, whose quantities of the last pass go to `skladniki`.
std::array<double, 4> RysaWPunkcie(Wyniki& w, std::int32_t j, std::int32_t m, double theta, std::int32_t g,
                                   const std::array<double, 4>& momenty, TZbrojeniePlyty& R,
                                   std::array<TRysaEN, 4>* skladniki = nullptr);

// The map's first bad input: `pole` (the field) of element j, kept when
// none is kept yet. False, so that the caller gives the element no crack.
bool BledneDaneRys(Wyniki& w, std::int32_t j, const char* pole);
// True when the thickness h (m) is above 0 and every force is a number;
// otherwise the bad one is kept by BledneDaneRys.
bool DaneRysPoprawne(Wyniki& w, std::int32_t j, double h, std::initializer_list<double> sily, const char* poleSil);
// At the end of a map: "Niepoprawne dane" with the field and element, once
// a crack command.
void ZglosBledneDaneRys(Wyniki& w);

// ---- crack width of a membrane point ----

// PN-B: the widths wX, wY (mm) for the principal stresses σ1, σ2 (MPa) and
// the thickness h (m), bars added up to GranicaDozbrojeniaTarczy.
std::array<double, 2> DozbrojTarczeDoRysy(Wyniki& w, TZbrojeniePlyty& R, double s1, double s2, double h);
double RysaTarczyWKierunku(Wyniki& w, int kierunek, const TZbrojeniePlyty& R, double sigma, double h, double heff,
                           double As);

// PN-EN 1992-1-1 7.3.4: the widths wX, wY (mm) of a wall or membrane point
// carrying tX, tY (MPa) in its X and Y bars, θ the principal direction, φ
// the creep coefficient (for the cracking stress of the section); bars
// are added to the record's crack areas while the steel stress exceeds
// fyk. The quantities of the widths go to `skladniki`.
std::array<double, 2> SzerokoscRysTarczyEN(Wyniki& w, double tX, double tY, double tS, TZbrojeniePlyty& R, double theta,
                                           double fi, double h, std::array<TRysaEN, 2>* skladniki = nullptr);

// The three points that fix the reinforcement axes of shell element j.
void OsieZbrojeniaPowloki(Wyniki& w, std::int32_t j);

}  // namespace qd6::wyniki
