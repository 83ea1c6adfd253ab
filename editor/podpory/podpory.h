#pragma once
// The support commands of the model editor: which components the kind
// dialogs offer in each model type, the type records they build, placing
// the current type at picked nodes, deleting supports whole or by
// direction, and replacing one type by another. Every command that changes
// the supports writes .POD (and .TYP where it says so) and the general
// record, and stores an undo step.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/typ_modelu.h"

namespace qd6::edytor {

struct Edytor;

// Kind codes of a support type, by their editor names.
using RodzajPodpory = TRodzajPodpory;
inline constexpr TRodzajPodpory kPodporaSztywna = TRodzajPodpory::Sztywna;
inline constexpr TRodzajPodpory kPodporaPodatna = TRodzajPodpory::Podatna;
inline constexpr TRodzajPodpory kPodporaSlup = TRodzajPodpory::Slup;
inline constexpr TRodzajPodpory kPodporaSciana = TRodzajPodpory::Sciana;
inline constexpr TRodzajPodpory kPodporaFundament = TRodzajPodpory::Fundament;
inline constexpr TRodzajPodpory kPodporaLiniowa = TRodzajPodpory::PodatnaLiniowa;
inline constexpr TRodzajPodpory kPodporaLamana = TRodzajPodpory::PodatnaLamana;
inline constexpr TRodzajPodpory kPodporaScianaDwuwarstwowa = TRodzajPodpory::ScianaDwuwarstwowa;
// A line kind written by other programs, placed like a wall line.
inline constexpr TRodzajPodpory kPodporaLiniowaScienna = TRodzajPodpory::PodatnaLiniowaStara;

// Six flags in the order X, Y, Z, XX, YY, ZZ.
using Skladowe = std::array<bool, 6>;

// The components the rigid dialog offers in a model type; a model held as a
// wall only (general record byte 195) never offers Y nor the rotations.
Skladowe SkladoweSztywnej(TypModeluZadania typ, bool tylkoTarcza);

// The elastic dialog's start in a model type: the component boxes shown,
// those shown checked, whether "Utwierdzenie" / "Bez utw." are offered and
// whether "Podpora liniowa" is; the rotations "Utwierdzenie" shows.
struct UkladPodatnej {
  Skladowe Pokazane{};
  Skladowe Zaznaczone{};
  bool Utwierdzenie = false;
  bool Liniowa = false;
  Skladowe Obroty{};
};
UkladPodatnej UkladDialoguPodatnej(TypModeluZadania typ, bool tylkoTarcza);

// The components a column holds in a model type, from its upper height and
// the hinges of the lower column (sets the six flags of typ).
void UstawStopnieSlupa(TTypPodpory& typ, TypModeluZadania model);

// The components a wall holds in a model type, from its upper height and the
// hinges of the lower wall.
void UstawStopnieSciany(TTypPodpory& typ, TypModeluZadania model);

// The components a footing holds in a model type.
void UstawStopnieFundamentu(TTypPodpory& typ, TypModeluZadania model);

// Stores typ as the current type (equal types reused) and returns the
// prompt of the pick. False (nothing stored) when typ holds no component
// and is of a kind whose dialog needs one (rigid, elastic).
bool PrzyjmijTypPodpory(Edytor& e, const TTypPodpory& typ, std::string& prompt);

// Gives each node of wezly a support of the current type: a support already
// at the node is replaced, or, for a rigid type with DodajDoPodpory and a
// support of the same kind, joined. For a wall or a line spring the nodes
// are a line in the order given: each records its neighbours and the line's
// direction, the line breaks where it leaves the slab's outline, a bend
// releases Xx, and a node an older wall holds keeps that wall and gets the
// new one as its second. A wall line in a wall or shell model must be
// horizontal. A node that is not in the model (never
// was, or removed) stops the command with its message before anything is
// stored. Writes .POD and the general record and stores an undo step.
// A column on a plate also thickens the plate round it as its type says:
// three times the present thickness, or the thickness `zapytaj` gives for the
// node, asked from the group of the first element round it (false: placing
// stops at that node, what was placed stays). A column whose cross-section
// the dialog turned gives its node that turn as the node's system.
using PytanieOGrubosc = std::function<bool(std::uint8_t grupa, double& grubosc)>;
bool ZadajPodporyWezlom(Edytor& e, const std::vector<std::int32_t>& wezly, const PytanieOGrubosc& zapytaj = {});

// Whether node w is in the model (numbered and not removed).
bool WezelObecny(const Edytor& e, std::int32_t w);
// The snapshot the first undo goes back to, taken before the first command
// of the run changes anything.
void KrokPrzed(Edytor& e);
// The end of every support command: .POD, the general record and the undo
// step that holds the supports as they now are.
void ZapiszPodporyIKrok(Edytor& e);
// The thickness group of thickness h: the first whose thickness differs by
// less than a millimetre, or a new one holding only that thickness.
std::uint8_t GrupaGrubosci(std::vector<TGrubosc>& grupy, double h);
// The slab's outline: the nodes on an edge that only one shown plane element
// has (naObrysie), and how many shown elements hold each node, counted up to
// two (elementow); both indexed by node number.
void ObrysPlyty(const Edytor& e, std::vector<std::uint8_t>& naObrysie, std::vector<std::uint8_t>& elementow);

// The union of the components of the supports at wezly.
Skladowe SkladowePodporWezlow(const Edytor& e, const std::vector<std::int32_t>& wezly);

// Takes the chosen components away from the supports at wezly; a support
// left without a component is dropped and the line supports through it are
// broken there. With zbedneTypy the types no support uses go too. The
// support descriptions (.PTX) of the nodes go whatever was chosen.
void UsunSkladowePodpor(Edytor& e, const std::vector<std::int32_t>& wezly, const Skladowe& usun, bool zbedneTypy);
// Drops the support descriptions (.PTX) of wezly and sets the header's
// count; the file goes when none is left. False when none was dropped. The
// undo step is the caller's.
bool UsunOpisyPodporWezlow(Edytor& e, const std::vector<std::int32_t>& wezly);

// Deletes every support, every support type and the files that describe
// supports (.POD, .TYP, .PTX, .NPD, .ZMP).
void UsunWszystkiePodpory(Edytor& e);

// Reads type numer of .TYP into BiezacyTypPodpory and makes it the current
// number; false (nothing changed) when there is no such type.
bool CzytajTypPodpory(Edytor& e, std::int32_t numer);
// Gives type numer the name (cut to 35 characters) when it differs.
void ZmienNazweTypuPodpory(Edytor& e, std::int32_t numer, const std::string& nazwa);
// Writes typ over type numer and gives every support of that type its
// components; a column type with a turned cross-section turns the nodes of
// its supports.
void PrzepiszTypPodpory(Edytor& e, std::int32_t numer, const TTypPodpory& typ);
// The cross-section of the column at node w turned by kat degrees about Z:
// the node's system becomes a turn by angles (kind 3) with that angle, or
// one is added; the task's .KIW is written by the caller.
void ObrocPrzekrojSlupa(Edytor& e, std::int32_t w, double kat);

// Gives the supports of type zrodlo at shown nodes the type cel (both
// 1-based); with zbedneTypy the unused types are removed after.
void ZamienTypPodpory(Edytor& e, std::int32_t zrodlo, std::int32_t cel, bool zbedneTypy);

}  // namespace qd6::edytor
