#pragma once
// Moving loads: a vehicle (a set of wheel forces fixed in its own frame)
// driven along a picked track, one load case per position with the wheel
// forces that fall inside the model (.SRU), the railway wagon load cut into
// cases span by span, and the definitions of vehicles and tracks (.DRU).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/geometria.h"

namespace qd6::edytor {
struct Edytor;
}

namespace qd6::edytor::obciazenia {

// Road vehicles (byte 52 of the definition).
enum TypPojazduDrogowego : std::uint8_t { PojazdK = 1, PojazdS = 2, Klasy100 = 3, Klasy150 = 4, Tramwaje = 5 };

// One wheel of a vehicle table: its vertical force (kN, downwards) at
// (Xr along the travel, Yr across it), m.
struct KoloPojazdu {
  double V, Xr, Yr;
};

// The wheels of a standard road vehicle, in the order the plane models
// pair them; `klasa` 1..5 (A..E) for types K and S.
std::vector<KoloPojazdu> KolaPojazduDrogowego(TypPojazduDrogowego typ, int klasa);
// The name a road vehicle is stored under when the dialog gives none.
std::string OpisPojazduDrogowego(TypPojazduDrogowego typ, int klasa);
// The eight wheels of the railway locomotive (125 kN each).
std::vector<KoloPojazdu> KolaLokomotywy();
// The wheels written into the definition's force table: in plane models
// (`plaski`) each pair in list order becomes one force (the sum) at the
// first wheel's Xr with Yr = 0; every force gets `hamowanie` percent of its
// vertical force along the travel.
void ZapiszKola(TObcDrogowe& d, const std::vector<KoloPojazdu>& kola, bool plaski, double hamowanie);
// Plane models (plane truss, straight beam, plane frame, wall): a vehicle's
// wheels across the travel act in one line.
bool ModelPlaskiRuchomych(int typModelu);
// The class factor a of the railway load, class 1..7 = +3 .. -3.
double WspolczynnikKlasy(int klasa);

// Positions of a vehicle of length `dlugosc` on a track of length L with
// the step `krok`: the count n and the spacing between them. A crane stays
// wholly on the track (spacing not below the step); any other vehicle
// enters at the start and leaves at the end (spacing not above the step).
// A track too short for two positions gives one, spacing 0.
struct PozycjePojazdu {
  int n = 0;
  double rozstaw = 0;
};
PozycjePojazdu LiczPozycjePojazdu(double L, double dlugosc, double krok, bool suwnica);

// The arc through three points: its centre, angle (at most a half circle)
// and radius. False for collinear or coincident points.
bool LukPrzezTrzyPunkty(const TPunkt3& P1, const TPunkt3& P2, const TPunkt3& P3, TPunkt3& srodek, double& kat,
                        double& promien);

// The generator: the definition `d` (its last track counted already) driven
// along the picked points (two for a straight track, three for an arc);
// the cases appended to .WAR, the forces to .SRU, the definition and the
// task header written. `podzielPrety` divides the bars of ZbiorWyboru into
// parts of at most the given length (the bars a straight track runs on).
// Returns the number of cases made (-1 when the track was refused).
int GenerujSchematyRuchome(Edytor& e, TObcDrogowe& d, const std::vector<TPunkt3>& punkty,
                           const std::function<void(double)>& podzielPrety);

// Whether the open case holds moving forces, or field forces (not deleted).
bool MaSilyRuchome(const Edytor& e);
bool MaSilyPolowe(const Edytor& e);
inline bool SaSilyRuchomeLubPolowe(const Edytor& e) { return MaSilyRuchome(e) || MaSilyPolowe(e); }

// The limit of "Większych od" for field forces: the mean of the largest
// and smallest |Pz| of the open case's field forces (5e9 without any).
double ProgWiekszychSilPolowych(const Edytor& e);

// "Usuń ruchome" after its question: every definition, moving force and
// generated case gone. False when the user declines.
bool UsunObciazeniaRuchome(Edytor& e);
// "Usuń tor jazdy": definition n (1-based) and its cases after the question.
bool UsunDefinicjeToru(Edytor& e, int n);

}  // namespace qd6::edytor::obciazenia
