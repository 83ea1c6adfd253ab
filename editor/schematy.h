#pragma once
// Load cases: the current case with its loads in memory, opening a case from
// the task files with the repairs of damaged load data, and writing it back
// file by file.
#include <cstdint>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"

namespace qd6::edytor {

struct Edytor;

// The loads of the current case, one array per load file.
struct TObciazeniaSchematu {
  std::vector<TSilaPola> SilyPolowe;
  std::vector<TSilaPola> SilyRuchome;
  std::vector<TSilaSkupiona> SilySkupione;
  std::vector<TObcLiniowe> LinioweNaPretach;
  std::vector<TObcLiniowe> LinioweNaKrawedziach;
  std::vector<TObcLiniowe> CiagleOsiowe;  // .LIC of the axisymmetric model
  std::vector<TCisnienie> Cisnienia;
  // The variable pressure types of the case whose way of computing the
  // case opener found unset (numbers of .TYC records).
  std::vector<std::int32_t> TypyZmienneDoUstalenia;
  std::vector<TTemperatura> Temperatury;
  std::vector<TSkurcz> SkurczPretow;
  std::vector<TSkurcz> SkurczPlaskich;
  std::vector<TNaciag> Naciagi;
  std::vector<TPrzemieszczenieWymuszone> Przemieszczenia;
  std::vector<TSilaPola> SilyPolowePominiete;  // shown, never written

  // Per-case model changes.
  double MnoznikMaterialu = 1.0;
  bool ZmianaMaterialu = false;  // the case changes material properties (.ZMM)
  std::vector<std::uint8_t> ZmienionePrety;
  std::vector<std::uint8_t> ZmienionePlaskie;
  std::vector<std::uint8_t> ZmienionePodloze;
  std::vector<std::int8_t> ZmianyPodporSchematu;  // six per node

  // Edges of plate-edge loads that lie on no element edge (node pairs).
  std::vector<std::pair<std::int32_t, std::int32_t>> NiespojneKrawedzie;

  void Wyczysc() { *this = TObciazeniaSchematu{}; }
};

enum class TrybSchematu { Nowy, Edycja, Pokaz };

// True when the case record holds no load of any kind.
bool PustySchemat(const TSchematObciazen& s);
// Opens AktualnySchemat (an existing case) or a new case. False when the user
// declines to delete the added variants of the results program.
bool OtworzSchematObciazen(Edytor& e, bool nowy);
// The sides of the live plane elements, each as (smaller node, larger node).
std::set<std::pair<std::int32_t, std::int32_t>> KrawedzieElementow(const Edytor& e);
// Writes every non-empty load array through its writer, then the case record,
// the EN factors of a new case and the general record.
void ZapiszSchematObciazen(Edytor& e);
// Saves a changed case and leaves load editing.
void ZakonczObciazenia(Edytor& e);
// Drops the added load variants of the results program (count, .DOD, .DEN,
// .WA0 to .WA5, the variant marker): they no longer match changed cases.
void UsunWariantyDodane(Edytor& e);
// The loads of case AktualnySchemat, whose record BiezacySchemat holds, read
// afresh into the in-memory loads from the files its load-kind flags name.
void CzytajObciazeniaSchematu(Edytor& e);
// The layout changes of the case AktualnySchemat from the task's files
// (.ZMM, .ZMB, .ZME, .ZMP, .ZMG) into the in-memory loads.
void CzytajZmianySchematu(Edytor& e);
// The material change of the case alone (.ZMM): its factor and whether it
// has one.
void CzytajZmianeMaterialuSchematu(Edytor& e);
// The record of a new case: zeros, multipliers 1.0 and attribute 1.
TSchematObciazen NowyRekordSchematu();
// "Obciążenie nr: " ... or an empty text when the case has no name.
std::string TytulSchematu(const Edytor& e);

}  // namespace qd6::edytor
