#pragma once
// The solver's run state: one object holding what the run keeps between its
// stages (the task and its header, the node tables, the per-load-case state,
// the element counters and the equations), grouped by theme and reached
// through StanSolvera(). Tests build a fresh one with NowyStanSolvera().
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"
#include "solver/okno_obliczen.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_w_pamieci.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/przekroje.h"
#include "solver/uklad_rownan.h"

namespace qd6::kalder {

// Node, equation and node-system tables of the run.
struct TabliceWezlow {
  // Node number (1 .. model nodes + extra node numbers) -> solver node
  // position (1-based), 0 for no solver node. Entry 0 is unused.
  std::vector<std::int32_t> IndeksWezla;
  std::vector<std::array<double, 3>> Wspolrzedne;         // per solver node
  std::vector<std::array<std::int32_t, 6>> Rownania;      // per solver node; <= 0 none
  // Per solver node: 0 none; 1..N_KIW .KIW record; N_KIW + k .KIG record;
  // N_KIW + N_KIG + k .POD record. Empty when no node has a system.
  std::vector<std::int32_t> UkladWezla;
  std::int32_t LiczbaKIW = 0;
  std::int32_t LiczbaKIG = 0;
  // The records the map points at, read with it.
  std::vector<TUkladWezla> RekordyKIW;
  std::vector<TUkladPomocniczy> RekordyKIG;
  std::vector<TPodpora> RekordyPOD;
  std::vector<std::array<double, 3>> WektoryKIE, WektoryKIZ;

  // The solver node of a node number, 0 when none or out of range.
  std::int32_t WezelSolvera(std::int64_t numer) const {
    return numer >= 1 && numer < static_cast<std::int64_t>(IndeksWezla.size()) ? IndeksWezla[numer] : 0;
  }
};

// What one load case switches on and off.
struct StanSchematu {
  std::vector<double> WspolczynnikiMaterialow;             // per .MAT record (one when none)
  std::vector<std::uint8_t> PretyWylaczone;                // per solver bar
  std::vector<std::uint8_t> PlaskieWylaczone;              // per solver plane element
  std::vector<std::uint8_t> PodlozeWylaczone;              // per element carrying subsoil
  std::vector<std::array<std::uint8_t, 6>> PodparcieWezla; // per solver node
  std::vector<std::uint8_t> WezelUzyty;                    // per solver node

  double WspolczynnikMaterialu(int material) const {
    return material >= 1 && material <= static_cast<int>(WspolczynnikiMaterialow.size())
               ? WspolczynnikiMaterialow[material - 1]
               : 1.0;
  }
  static bool Flaga(const std::vector<std::uint8_t>& v, std::int64_t nr1) {
    return nr1 >= 1 && nr1 <= static_cast<std::int64_t>(v.size()) && v[nr1 - 1] != 0;
  }
};

// Counters of the element stage that the assembly follows.
struct ElementyPrzebiegu {
  int LicznikElementow = 0;
  // Per element in counter order (bars, plane elements, supports, subsoil):
  // its smallest and largest equation number.
  std::vector<std::array<std::int32_t, 2>> ZakresRownan;
  std::int64_t LiczbaElementowPostepu = 0;  // total for the progress bars
  int KrokPostepu = 1;
  // Records of "SilWez.$$$": those of the load stage and those appended by
  // an iteration; -1 takes the whole file.
  std::int64_t RekordySilWez = -1;
};

// One pretension force of the non-linear run: the bar (model number), its
// solver end nodes, the case of its record and the case whose loads it went
// to, and the nodal force of the second node (the first node takes it with
// the other sign).
struct WpisNaciagu {
  std::int32_t pret, wezel1, wezel2, schemat, przypadek;
  double sila[3];
};

struct Solver {
  // The task (folder, name, bound files) and its header in memory.
  Zadanie zadanie;
  std::string FolderProgramu;
  int DyskTymczasowy = 0;
  bool KropkaDziesietna = false;
  UstawieniaLiczbObliczen Liczby;  // the number display of the window and the text files
  int LiczbaPTX = 0, LiczbaMAT = 0, LiczbaPRZ = 0, LiczbaGRU = 0;

  // The pass.
  int BiezacySchemat = 1;
  int LicznikIteracji = 0;
  int ZnacznikPrzemieszczen = 0;  // forced displacements: first component met
  // The last non-linear pass released a one-sided support while forced
  // displacements act: the iteration must solve again.
  bool PodporaZwolnionaPrzyWymuszonych = false;
  // The support records of "Korekta.$$$" hold the states of the non-linear
  // supports, which the aggregation and the result stage follow: in the
  // non-linear statics, and in second order with non-linear supports.
  bool StanyPodpor = false;

  TabliceWezlow wezly;
  StanSchematu schemat;
  ElementyPrzebiegu elementy;
  UkladRownan rownania;

  // The current element's axis matrix (local = R * global) and the bad-walls
  // flag of the support stage.
  long double MacierzElementu[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  bool ZleSciany = false;

  // The parametric section description read last.
  OpisPrzekrojuObliczen opisPrzekroju;

  // Per plane element (in .PLS order): the factor on the modulus of the
  // wall and shell membrane stiffness, 1.0 at the start of every run and
  // lowered only by the plastic iteration; a missing entry reads as 1.0.
  std::vector<double> WspolczynnikSztywnosciPlaskich;
  // Per plane element: the shrinkage curvatures (x, y) times the thickness,
  // computed before the load vectors of a shrinkage-deflection run; the
  // plate stage uses them there in place of the material's thermal
  // parameters. A missing entry reads as (0, 0).
  std::vector<std::array<double, 2>> KrzywiznySkurczu;
  // The pretension forces of a non-linear run (kind 3), built with the load
  // vectors: a bar that the iteration switches off gives them back.
  std::vector<WpisNaciagu> ListaSilPretow;
  // A selection of initial cable tensions (kind 4): the correction of the
  // force of each .MON record, summed over the iterations, and the largest
  // relative deviation of the cables from their forces after the last
  // solution (1 when the case has none to compare).
  std::vector<double> KorektyNaciagow;
  double OdchylkaCiegien = 1.0;

  double WspolczynnikSztywnosci(std::int64_t element) const {
    return element >= 1 && element <= static_cast<std::int64_t>(WspolczynnikSztywnosciPlaskich.size())
               ? WspolczynnikSztywnosciPlaskich[element - 1]
               : 1.0;
  }
  // The threads of the run's stages: those the equations were given, else
  // the settings' (WatkiZUstawien).
  int Watki() const;
  std::array<double, 2> KrzywiznaSkurczu(std::int64_t element) const {
    return element >= 1 && element <= static_cast<std::int64_t>(KrzywiznySkurczu.size())
               ? KrzywiznySkurczu[element - 1]
               : std::array<double, 2>{0, 0};
  }

  // The run lock of the task and its work folder, claimed at the start of
  // the program. While another live run holds it, UsunPlikiTymczasowe
  // leaves that run's work files alone.
  BlokadaPrzebiegu Blokada;

  OknoObliczen* okno = nullptr;
  OknoObliczen& Okno() const { return okno ? *okno : OknoDomyslne(); }

  TNaglowekZadania& Naglowek() { return zadanie.Naglowek; }
  const TNaglowekZadania& Naglowek() const { return zadanie.Naglowek; }
  // A task file: the task path plus "." plus the extension.
  std::string Plik(const std::string& rozszerzenie) const { return zadanie.Sciezka(rozszerzenie); }
  // The task path without extension.
  std::string SciezkaZadania() const { return zadanie.PlikWFolderze(zadanie.Nazwa); }
  KontekstPlikow Kontekst() const { return KontekstPlikow{DyskTymczasowy, SciezkaZadania()}; }
  // A temp file in the work folder of the task's run: its path, and the
  // store that keeps the element records in memory while they fit.
  SciezkaRobocza PlikTymczasowy(const char* nazwa) const;
  // Deletes the run's temp files, those the store keeps included.
  void UsunPlikiTymczasowe() const;
  std::unique_ptr<MagazynPlikow> magazyn = std::make_unique<MagazynPlikow>();
};

// The records of a model input file of the run into `rekordy`. Every such
// file was checked whole and finite before the run computed anything
// (SprawdzLiczbyDanych stops the run with "Zadanie zniszczone" on a damaged
// one) and no other program writes it while the run holds its lock, so the
// read cannot fail here; a missing file reads as no records.
template <class T>
void CzytajWejscie(const Solver& s, const char* rozszerzenie, std::vector<T>& rekordy) {
  static_cast<void>(PlikZadania(s.Plik(rozszerzenie), sizeof(T)).CzytajWszystkie(rekordy));  // the run's checks bound what they take
}
template <class T>
std::vector<T> RekordyWejscia(const Solver& s, const char* rozszerzenie) {
  std::vector<T> v;
  CzytajWejscie(s, rozszerzenie, v);
  return v;
}

// The state of this process.
Solver& StanSolvera();
// Replaces it by a fresh one and returns it.
Solver& NowyStanSolvera();

// Binds the task of a command-line path (folder, name; no extension).
void UstawZadanie(Solver& s, const std::string& sciezka);

}  // namespace qd6::kalder
