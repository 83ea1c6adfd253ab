#pragma once
// Supports and subgrade that differ from one load case to another. The
// supports of the model hold in every case; per case single components may
// be taken out (.ZMP, six signed bytes per node: +1 held, -1 removed, 0 no
// such component) and the subgrade of single elements dropped (.ZMG). The
// current case's layout lives in the editor's load-case state
// (ZmianyPodporSchematu, ZmienionePodloze) from the opening of the case on;
// the commands below change it and write the files. The dialogs (which
// components, this case or chosen cases) belong to the window: their answers
// come in as arguments; an empty list of cases means the current case.
#include <cstdint>
#include <vector>

#include "editor/podpory/podpory.h"

namespace qd6::edytor {

struct Edytor;

// The layout of the current case with +1 for every component a support
// holds, made when it is absent or does not match the node count.
void UtworzZmianyPodpor(Edytor& e);

// Whether the components to take out at picked nodes are asked for: the
// supports there hold more than one component and the analysis kind is not
// 7 (accidental loads), which takes out all of them without asking.
bool PytacOSkladoweZbedne(const Edytor& e, const Skladowe& unia);

// Takes the components `usun` (those the picked supports do not hold are
// ignored) out of the supports at `wezly`. With `schematy` empty the current
// case's layout changes, to be written by ZapiszZmianyPodpor; otherwise .ZMP
// is written anew with one record per chosen case and picked node, in pick
// order (records of other cases are not kept), and load editing ends.
// False when the file could not be written.
bool UsunZbedneWezlom(Edytor& e, const std::vector<std::int32_t>& wezly, const Skladowe& usun,
                      const std::vector<std::int32_t>& schematy);

// The components taken out at some of the picked nodes in the current case.
Skladowe SkladoweUsuniete(const Edytor& e, const std::vector<std::int32_t>& wezly);
// Brings the components `przywroc` back at the picked nodes.
void PrzywrocPodporyWezlom(Edytor& e, const std::vector<std::int32_t>& wezly, const Skladowe& przywroc);

// Writes the current case into .ZMP: the records of other cases stay, a
// record follows for every node with a component taken out; the file goes
// when nothing is left.
bool ZapiszZmianyPodpor(Edytor& e);

// "Stały układ podpór": after the question, no case changes supports.
bool StalyUkladPodpor(Edytor& e);
// "Stała struktura modelu": after the question, no case switches elements
// or subgrade (.ZMB, .ZMC, .ZME and .ZMG go).
bool StalaStrukturaModelu(Edytor& e);
// Elements per case (.ZMB bars, .ZME plane elements). The current case's
// removed elements are flag arrays of the load-case state (ZmienionePrety,
// ZmienionePlaskie; absent while the case removes none of the kind).
// `usuniete`: the picked elements leave the case (else they come back).
void OznaczElementySchematu(Edytor& e, const std::vector<std::int32_t>& prety,
                            const std::vector<std::int32_t>& plaskie, bool usuniete);
// Writes the current case into .ZMB and .ZME: the case's removed elements by
// increasing number, then the records of other cases in file order; a kind
// whose array is absent keeps its file, a file left with no record goes.
bool ZapiszZmiennaStrukture(Edytor& e);
// "Wszystkie elementy": after the question, the current case holds every
// element of the model's kind (plane elements above type 6, else bars).
bool PrzywrocWszystkieElementy(Edytor& e);
// "Wszystkie podpory": after the question, the current case uses every
// support; the other cases keep their changes.
bool WszystkiePodporySchematu(Edytor& e);

// The family whose subgrade a case drops: plane elements in a plate and in
// a shell shown "tylko Powłoki", bars otherwise.
bool PodlozeSchematuNaPlaskich(const Edytor& e);
// One flag per element of the family (plane elements or bars), set where
// the element rests on the subgrade: plane elements with a whole-element
// record, bars with a record of their own; in a shell a bar is recorded by
// its end nodes or, in the older form, by its number negated.
std::vector<std::uint8_t> ElementyNaPodlozu(Edytor& e, bool plaskie);

// Subgrade per case. `plaskie`: the elements are plane elements (else bars).
// With `schematy` empty the picked elements lose their subgrade in the
// current case (written by ZapiszZmiennyUkladPodloza); otherwise .ZMG is
// written anew with a record per chosen case and picked element, cases in the
// order chosen, and load editing ends.
bool UsunPodlozeWSchemacie(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie,
                           const std::vector<std::int32_t>& schematy);
// The picked elements get their subgrade back in the current case.
void PrzywrocPodlozeWybranych(Edytor& e, const std::vector<std::int32_t>& elementy);
// Writes the current case into .ZMG: the records of other cases first, then
// the flagged elements by increasing number; the file goes when empty.
bool ZapiszZmiennyUkladPodloza(Edytor& e);
// "Całe podłoże": after the question, the current case keeps all subgrade.
bool PrzywrocPodlozeSchematu(Edytor& e);
// "Stały układ podłoża": after the question, .ZMG goes.
bool UsunZmiennyUkladPodloza(Edytor& e);

}  // namespace qd6::edytor
