#pragma once
// Load cases and static loads of the editor: making, numbering, scaling and
// deleting cases, and laying point forces, line loads, temperatures and
// forced displacements on given nodes and bars of the current case, with
// the load sums of a case. The commands act on the current case held in the
// editor's state (OtworzSchematObciazen / ZapiszSchematObciazen); the
// element lists are what the user picked.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor::obciazenia {

// The records of the other cases that `zywy` keeps written back to the
// per-case file in their order (the file erased when none is left): what
// a "delete all of this kind" leaves of the file.
template <class T, class F>
void UsunSchematZPliku(const Edytor& e, const PlikZadania& plik, std::int32_t schemat, F zywy) {
  if (!plik.Istnieje()) return;
  std::vector<T> rek, zapis;
  static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(rek)));  // after its message the whole records go on
  for (const T& r : rek)
    if (r.Schemat != schemat && zywy(r)) zapis.push_back(r);
  static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, zapis)));  // its message is shown
}

// "Usuń wybrane" of a load kind: the first record in `lista` of each picked
// element (its number the one `klucz` gives a reference to) is marked
// deleted, its number set to 0. True when one was.
template <class T, class K>
bool UsunPierwszeRekordy(std::vector<T>& lista, const std::vector<std::int32_t>& numery, K klucz) {
  bool usuniete = false;
  for (std::int32_t n : numery) {
    if (n <= 0) continue;
    auto it = std::find_if(lista.begin(), lista.end(), [&](T& r) { return klucz(r) == n; });
    if (it == lista.end()) continue;
    klucz(*it) = 0;
    usuniete = true;
  }
  return usuniete;
}

// --- Load cases -----------------------------------------------------------

// Checks the number typed in the new-case dialog against the C cases of
// the task: 0 and numbers above C + 1 are refused with their messages.
bool NumerNowegoSchematuPoprawny(Edytor& e, std::int32_t numer);
// Opens a new case under `numer` (1..C+1): C + 1 appends, a lower number
// moves that case and every later one up by one in .WAR, .AEN and every
// per-case file. False (nothing changed) for a refused number.
bool NowySchemat(Edytor& e, std::int32_t numer);
// Opens case n of the task as the current case, to be edited or (`tryb`
// Pokaz) only shown.
bool OtworzSchemat(Edytor& e, std::int32_t n, TrybSchematu tryb = TrybSchematu::Edycja);
// Saves the current case when it changed (loads, case record, header).
void ZapiszSchemat(Edytor& e);
// Names the current case (at most 40 characters kept).
void NazwijSchemat(Edytor& e, const std::string& nazwa);
// Self weight of the current case: the gravity vector, the seismic switch
// and the weight of lumped masses; a zero vector removes the self weight.
void ZadajCiezarWlasny(Edytor& e, std::array<float, 3> g, bool sejsmiczny = false, bool masySkupione = false);
// "Takie samo": the record of case a and its point forces, line loads,
// continuous loads, temperatures, shrinkage, pretension and forced
// displacements taken into the open case (numbered as the open case) and
// the case marked changed. False for no open case, a = the open case or a
// case that is not there.
bool PrzejmijSchemat(Edytor& e, std::int32_t a);
// Removes the marked cases (znaczniki[j-1] != 0 marks case j) from .WAR,
// .AEN and every per-case file and moves the later cases down. No case may
// be current.
void UsunIPrzenumerujSchematy(Edytor& e, const std::vector<std::int32_t>& znaczniki);
// Removes every case whose attribute byte equals `atrybut`.
void UsunSchematyAtrybutu(Edytor& e, std::uint8_t atrybut);

// --- Scaling ----------------------------------------------------------------

enum class RodzajSkalowania : std::uint8_t {
  SilySkupione = 1,
  Liniowe = 2,
  Cisnienia = 3,
  Temperatury = 4,
  Skurcz = 6,
  Naciagi = 7,
  Przemieszczenia = 8,
  SilyPolowe = 9,
};
// Multiplies the loads of one kind of the current case by the factor typed
// in `tekst`. A factor that is 0 or not a number is refused with "Mnożnik
// nie może być zerem" and changes nothing. Line loads and pressures get
// types of their own, so the types other cases use keep their values.
bool SkalujObciazenia(Edytor& e, RodzajSkalowania rodzaj, const std::string& tekst);

// --- Loads of the current case ----------------------------------------------

// A case without a name takes `nazwa`, the name of the first load kind
// given in it.
void NazwaDomyslna(Edytor& e, const char* nazwa);

// Point forces (kN, kNm) at the nodes: one record per node, a second force
// at a node replaces the first. False with a message when a node is not a
// node of the model (nothing laid); false when all six components are 0.
bool PrzylozSilySkupione(Edytor& e, const std::vector<std::int32_t>& wezly, std::array<float, 3> P,
                         std::array<float, 3> M = {});
// "Usuń wszystkie" of the point forces: the open case loses every force
// and its flag; .SKU keeps the other cases' records in their order and is
// erased when none is left.
void UsunWszystkieSilySkupione(Edytor& e);
// "Usuń wybrane": the first force of each picked node of the open case is
// deleted (its node set to 0, dropped when the case is saved). True when
// one was.
bool UsunWybraneSilySkupione(Edytor& e, const std::vector<std::int32_t>& wezly);
// The shown nodes that carry a force of the open case, as the per-node
// flags of what a pick may take.
std::vector<std::uint8_t> WezlyZSilami(const Edytor& e);
// One read-out for each picked node that carries a force and has none yet
// in the open case; the number added.
std::size_t DodajOdczytySil(Edytor& e, const std::vector<std::int32_t>& wezly);
// The threshold of "Większe": the mean of the largest and the smallest
// |PZ| of the open case's forces, 5e9 when it has none.
double ProgWiekszychSil(const Edytor& e);
// The number of the line-load type equal to `typ` in .TYL (kind and values;
// the description is not compared and the stored one stays), appended when
// missing; 0 when the type file cannot be written.
std::int32_t DodajTypLinii(Edytor& e, const TTypLinii& typ);
// Lays type `typ` on the picked bars in pick order; `poczatek` is the node
// where the picked line begins (0: the first bar's first node). A varying
// type runs over the whole chain. False with a message for a bar that is
// removed or not in the model, or a type not in .TYL (nothing laid).
bool PrzylozSilyLiniowe(Edytor& e, const std::vector<std::int32_t>& prety, std::int32_t typ,
                        std::int32_t poczatek = 0);
// Temperatures (°C) on the sides (+) and (-) at the nodes; `osY` sets the
// difference across y′. A node given again replaces its values.
bool PrzylozTemperatury(Edytor& e, const std::vector<std::int32_t>& wezly, float TPlus, float TMinus,
                        bool osY = false);
// Given displacements (mm) and rotations (degrees) of supported nodes. A
// node without a support is refused with a message (nothing laid).
bool PrzylozPrzemieszczenia(Edytor& e, const std::vector<std::int32_t>& wezly, std::array<float, 3> u,
                            std::array<float, 3> obrot = {});

// The number of the continuous-load type equal to `typ` in .TYC (the same
// kind and parameters, whatever the description), appended when missing;
// 0 when the type file cannot be written.
std::int32_t DodajTypObcCiaglego(Edytor& e, const TTypObcCiaglego& typ);
// `typ` appended to .TYC, which holds `liczba` types, whether or not an
// equal one is there; its number, 0 when the file cannot be written.
std::int32_t DopiszTypObcCiaglego(Edytor& e, const TTypObcCiaglego& typ, std::size_t liczba);
// The centre of a plane element (the mean of its nodes).
TPunkt3 SrodekElementu(const Edytor& e, const TElementPlaski& el);
// Lays continuous-load type `typ` on the picked plane elements, element k
// at relative position `polozenia[k]` (0 when not given: a constant load);
// a second load on an element replaces the first. Hydrostatic
// and bulk types skip the elements whose centre lies above their surface.
// False with a message for an element that is removed or not in the model
// (nothing laid). A case without a name is named "Ciągłe zmienne".
bool PrzylozCisnienia(Edytor& e, const std::vector<std::int32_t>& elementy, std::int32_t typ,
                      const std::vector<double>& polozenia = {});
// The name a case without one takes from the continuous-load type just
// defined: the type's description, in plates "Ciągłe" and the part of it
// from its first "(". A named case keeps its name, unless the name is the
// one an earlier definition gave it and the case still holds no load; a
// given name marks the case changed.
void NazwijSchematTypemCiaglym(Edytor& e, const TTypObcCiaglego& t);
// Every continuous load of the open case taken off: its records leave
// memory and the data file (.LIC in axisymmetric models, else .CIS), which
// keeps the other cases' records (erased when none is left).
void UsunWszystkieCisnienia(Edytor& e);
// The continuous loads of the open case on the given plane elements
// marked dead (the writer leaves them out); false when none had one.
bool UsunWybraneCisnienia(Edytor& e, const std::vector<std::int32_t>& elementy);
// For each edge (first node, second node) the first live edge load of the
// open case of an axisymmetric model with those nodes in that order marked
// dead; false when none was.
bool UsunWybraneCiagleOsiowe(Edytor& e, const std::vector<std::pair<std::int32_t, std::int32_t>>& krawedzie);
// Removes the continuous-load types that no record of the task uses (the
// open case's in memory, the other cases' in the data file), renumbering
// the rest and every record; .TYC is erased when no type is left. The open
// case's records reach the file when the case is written.
void UsunZbedneTypyCisnien(Edytor& e);

// The pressure p (kPa) of a pressure record on its element of area Pole
// (m²), acting along the unit vector Kierunek (plates: global Z; walls and
// shells: the element normal, or the resultant of the components in the
// element axes; a wall's axes are the global ones). A silo type gives its
// horizontal pressure, a kind 10 type the record's value. False for a
// record that gives nothing here (another model type, a removed element, a
// type not in `typy`, an element above the liquid, or a layer or flow,
// which act along their own directions).
struct CisnienieElementu {
  double Pole = 0;
  double p = 0;
  std::array<double, 3> Kierunek{0, 0, 1};
};
bool PoliczCisnienie(Edytor& e, const TCisnienie& r, const std::vector<TTypObcCiaglego>& typy, CisnienieElementu& c);

// --- Point location and field forces ---------------------------------------

// What lies at a point of the model: a node (NaPrecie false), a bar
// (NaPrecie true) or a plane element; Numer 0 when the point is outside.
struct MiejscePunktu {
  std::int32_t Numer = 0;
  bool NaPrecie = false;
};
// The first shown node within the tolerance (0 means 0.05 m), else the
// first bar or plane element under the point, by model type.
MiejscePunktu ZnajdzMiejscePunktu(Edytor& e, double x, double y, double z, double tolerancja);
// A field force P (kN) at `punkt` (m) of the current case, located with
// the tolerance: outside the model "Siła działa poza modelem" and nothing
// stored; a force at the place of another (within the task's distance
// tolerance) replaces it when the user agrees. Returns the place found.
// With `ruchoma` the force is a moving force of the case.
MiejscePunktu PrzylozSilePolowa(Edytor& e, std::array<double, 3> P, std::array<double, 3> punkt,
                                double tolerancja, bool ruchoma = false);

// --- Load sums --------------------------------------------------------------

struct SumyObciazen {
  double P[3] = {0, 0, 0};  // kN
  double M[3] = {0, 0, 0};  // kNm
  // A counted plane element weighs with a zero weight thickness.
  bool ZeroweGrubosciCiezarowe = false;
  // A load-type file could not be used or a record named a type it does
  // not hold: those records added nothing.
  bool BledyOpisu = false;
  // A plate case with continuous loads whose last counted pressure (or
  // none at all) added nothing.
  bool BrakCiaglych = false;
};
// Whether the case record holds any load the sums look at: gravity,
// rotation, moving, point, line, continuous or field forces, unit forces
// or a mining damage of kind 4.
bool SchematZObciazeniem(const TSchematObciazen& w);
// The resultant of the current case's loads (self weight of bars and
// plane elements with lumped masses, point forces, field and moving
// forces, line loads on bars and plate edges, continuous loads), over the
// bars and plane elements shown and their nodes. A type file that cannot
// be used clears its case flag; any type error leaves "Błędy w opisie
// obciążenia" for the next redraw of the sketch (unless `zglosBledy` is
// off). With `momentySil` ("Momenty"
// of the sum list) each counted point force adds its moment about the
// global origin, taken in global axes after its node system has turned it.
SumyObciazen LiczSumyObciazen(Edytor& e, bool momentySil = false, bool zglosBledy = true);
// The sums of the open case for the sketch, taken on every redraw so that
// they follow the loads and the part shown; "Błędy w opisie obciążenia" is
// told once after the case was opened, shown or scaled, not again on each
// redraw.
SumyObciazen SumyNaSzkicu(Edytor& e);

// --- Renumbering -------------------------------------------------------------

// Maps the case number of every record in every per-case file of the task
// (a record whose case maps to 0 is dropped); .WAR, .AEN and the header are
// left to the caller.
void PrzenumerujSchematyPlikow(Edytor& e, const std::function<std::int32_t(std::int32_t)>& mapa);

}  // namespace qd6::edytor::obciazenia
