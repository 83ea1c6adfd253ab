#pragma once
// Degrees of freedom taken away at nodes (.WIE, planes of symmetry) and
// pairs of nodes that share displacements (.ZAL, dependent nodes). The
// commands work on the copies held in StanWiezow and write them back
// through ZapiszWiezy, which drops the records deleted (node 0).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

using StopnieWezla = std::array<std::uint8_t, 6>;  // X, Y, Z, XX, YY, ZZ: 1 chosen

struct StanWiezow {
  std::vector<TZwolnienieStopni> ZwolnieniaStopni;
  bool ZwolnieniaWczytane = false;
  std::vector<TZaleznoscWezlow> ZaleznosciWezlow;
  bool ZaleznosciWczytane = false;
  // The components chosen last, shared by the dialogs of both commands.
  StopnieWezla WybraneStopnie{};
  // What the sketch shows: "Pokaż symetrie", "Pokaż zależne" and the two
  // "Pokaż odczyty" of the "Więzy" menu.
  bool PokazSymetrie = false;
  bool PokazZalezne = false;
  bool PokazOdczytyStopni = false;
  bool PokazOdczytyZaleznych = false;
};

// The names of the components set in `stopnie` joined by "/": global
// names X, Y, Z, Xx, Yy, Zz (R for X when `osiowa`), or the names of a
// node system x, y, z, xx, yy, zz when `lokalne`.
std::string OpisStopni(const std::uint8_t (&stopnie)[6], bool lokalne, bool osiowa);

// The records the sketch shows: those held when held, else those of the
// file (nothing when it is missing). Records of node 0 are left out.
std::vector<TZwolnienieStopni> ZwolnieniaDoRysunku(const Edytor& e);
std::vector<TZaleznoscWezlow> ZaleznosciDoRysunku(const Edytor& e);

// Whether node `w` has a node system (.KIW).
bool WezelMaUklad(const Edytor& e, std::int32_t w);

// A read-out pick: for each picked node (ZbiorWyboru) that carries a
// record an entry of kind 21 (or 28 for the pairs) in the sketch's
// read-outs, once a node. Returns how many entries were added.
std::size_t DodajOdczytyWiezow(Edytor& e, bool zaleznosci);

// The list of the picked nodes that carry a record: headings, then one row
// of cells a node. Released degrees of freedom: the node and a cell for
// each degree of freedom of the model type ("w" taken away in the node's
// own system, "G" in the global one, "-" kept). Dependent nodes: the first
// pair holding the node, its dependent node and master node and a cell for
// each degree of freedom some pair shares ("*" shared by this pair, "-"
// not).
struct TListaWiezow {
  std::vector<std::string> Naglowki;
  std::vector<std::vector<std::string>> Wiersze;
};
TListaWiezow ListaWiezow(const Edytor& e, bool zaleznosci);

// Load .WIE or .ZAL into memory unless they are held already (a missing
// file gives an empty list).
void CzytajWiezy(Edytor& e);
void CzytajZaleznosci(Edytor& e);

// Every node (1..node count) gets the components chosen: set in its record
// when it has one (those set stay), else a new record. Nodes outside the
// model are skipped. True when any record changed.
bool DodajZwolnienia(Edytor& e, const std::vector<std::int32_t>& wezly, const StopnieWezla& stopnie);
// The first record of each node is dropped (node 0).
bool UsunZwolnieniaWezlom(Edytor& e, const std::vector<std::int32_t>& wezly);

// What a new pair may not be.
enum class BladZaleznosci { Brak, TenSamWezel, PozaModelem, Cykl };
// A pair of the first and the last node of a pick sharing the components
// chosen. Refused (nothing appended) when the two are one node, when either
// is not a node of the model, or when the pairs held tie them already in
// every chosen component, directly or through other nodes (the new pair
// would close a cycle).
BladZaleznosci DodajZaleznosc(Edytor& e, std::int32_t pierwszy, std::int32_t ostatni, const StopnieWezla& stopnie);
// For each node the first pair holding it loses both nodes (0).
bool UsunZaleznosciWezlom(Edytor& e, const std::vector<std::int32_t>& wezly);

// Deletes all records and their file.
void UsunWszystkieZwolnienia(Edytor& e);
void UsunWszystkieZaleznosci(Edytor& e);

// The symmetry picked at nodes `wezly` of the model type: `punkty` are the
// picked points (the two ends of a symmetry line, the three points of a
// symmetry plane in space models; a beam needs none). The components the
// symmetry fixes are OR-ed into each node's record, or a new record of
// definition number header counter + 1 is appended; an oblique line or
// plane also gives each node a node system (.KIW) in which they act. The
// counter then grows by one and .WIE is written. False when no node was
// picked.
bool ZadajSymetrie(Edytor& e, const std::vector<std::int32_t>& wezly, const std::vector<std::array<double, 3>>& punkty);

// Writes each list held to its file (only records whose node is above 0;
// the file is deleted when none is left) and releases it. True when either
// file holds records afterwards.
bool ZapiszWiezy(Edytor& e);

}  // namespace qd6::edytor
