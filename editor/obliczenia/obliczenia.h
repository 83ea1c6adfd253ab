#pragma once
// The editor's calculate hand-off: the checks and repairs before a
// calculation, the derived solver files, the node numbering for a narrow band,
// the solver input records, and the commands that start the solver and the
// results program.
//
// Each procedure takes the editor's state object it works on; the lists
// they share are its part `Obliczenia`. The parts of the main window that
// they need (closing the editor, popup menus, the options dialog, the
// sketch's highlights) are reached through OknoObliczen, whose empty members
// do nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "editor/stan_obliczen.h"

namespace qd6::edytor {

struct Edytor;

// ---- Bar hinges, contacts and derived solver files ----
void DodajUkladPomocniczy(Edytor& e, std::int32_t wezel, std::int32_t wezelDalszy, std::uint8_t kodOsi,
                          std::int32_t wektor);
// stop = true: the user chose to deal with single hinged bars first.
void PodzielPretyZPrzegubami(Edytor& e, bool& stop);

// ---- Node numbering ----
void UtworzTabliceWezlowElementow(Edytor& e);
void ZakresNumerowElementu(const Edytor& e, std::size_t wiersz, std::int32_t& najnizszy, std::int32_t& najwyzszy);
std::int32_t PasmoTablicy(const Edytor& e);
void PrzenumerujWgOsi(Edytor& e, std::int32_t& pasmo);
void ZawezPasmo(Edytor& e, std::int32_t& pasmo);
void NumeracjaOdWezlaPoczatkowego(Edytor& e, std::int32_t& pasmo, std::int32_t& pierwszyLuzny);
// The axis (1 X, 2 Y, 3 Z) of the largest extent of the model's nodes.
int OsNajwiekszegoZakresu(const Edytor& e);

// ---- Solver input records ----
void ZapiszDaneDlaSolvera(Edytor& e, bool& ok);

// ---- Checks before calculation ----
// What the checks found; the calculate command answers each with its message.
enum class KodKontroli : std::uint8_t {
  Poprawny = 0,
  SamotnePretyUsuniete = 1,  // lonely bars were removed: the checks run again
  SamotnePretyZostaja = 2,   // lonely bars were kept: the command stops
  ZeroweParametryPrzekrojow = 4,
  PretyBezUkladu = 5,
  ZeroweGrubosci = 6,
  KrotkiePrety = 7,  // a bar shorter than the minimum length: ask
  BledyMaterialow = 8,
  BledyPrzekrojow = 9,
  BledyGrubosci = 10,
  ZlePrzeguby = 11,
  ZlePodparcieNaScianie = 12,
  WarstwyPodlozaNieNarastaja = 13,
  BrakOpisuPodloza = 14,
  PrzegubyBelkoweNaPowloce = 15,
  ObciazeniaCiagle = 16,
  BrakTypowPrzegubowObiektowych = 111,
};
void SprawdzModelPrzedObliczeniem(Edytor& e, KodKontroli& kod, double& najkrotszy);
// The stages, exposed for the calculate command and for tests.
KodKontroli SprawdzDaneElementow(Edytor& e);
KodKontroli SprawdzPrzegubyIPodpory(Edytor& e, double& najkrotszy);
// False when the procedure ends at once (no .WAR).
bool SprawdzObciazenia(Edytor& e);
KodKontroli SprawdzSamotnePrety(Edytor& e, KodKontroli kod);

// ---- Axis swap, plate beams, moving forces ----
void DokonczZamianeOsi(Edytor& e);
void SprawdzSzerokoscBelek(Edytor& e);
bool SaSilyRuchomeWObszarze(Edytor& e, std::int32_t schemat, double xmin, double xmax, double ymin, double ymax);

// ---- Conversions and repairs of older tasks ----
void PrzeliczTermike(Edytor& e);
void NaprawElementyPieciowezlowe(Edytor& e, bool raport);

// ---- The commands ----
void SprawdzIUruchomSolver(Edytor& e);
// The task changes its model per load case (.ZMP, .ZMG, .ZMB, .ZME, .ZMM):
// only the multiple linear run ("Zmienna struktura") applies the changes.
bool SaZmianyWSchematach(Edytor& e);
void UruchomWyniki(Edytor& e, bool& zamknijEdytor);
// Loads the task picture (.BMP) into a 150 x 150 bitmap and saves it back.
void ZapiszObrazZadania(const Edytor& e);
// Starts Varnel6 with the task name and the extension ("PRS" or "PRD");
// false, with the reason shown, when it could not start.
bool UruchomProgramWynikow(Edytor& e, const std::string& rozszerzenie);

}  // namespace qd6::edytor
