#pragma once
// The state of the results program: the open task, its model, the variant
// store, the envelope sets and the result arrays of the shown variant. One
// object holds it all, grouped by theme; main() fetches it (Stan()) and
// hands it on: every routine takes the Wyniki& it works on. Numbers of
// nodes, bars, plane elements and variants are 1-based; the arrays below
// are 0-based, entry n - 1 standing for number n, unless a member says
// otherwise.
#include <array>
#include <cstring>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "common/stan_komunikatow.h"
#include "results/design/drewno/drewno_stan.h"
#include "results/design/stal/stal_stan.h"
#include "results/design/stal/stal_polaczenia_stan.h"
#include "results/design/wymiarowanie/wymiarowanie_stan.h"
#include "results/grunt/stan_gruntu.h"
#include "results/stan_list.h"
#include "results/stan_plaskich.h"
#include "results/stan_rysunku.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/linie_wykresu.h"
#include "results/projekt_miejsca_stan.h"
#include "results/zestaw_okien/otoczenie_dialogow_stan.h"
#include "results/stan_warstw_pretow.h"
#include "results/wyboczenie/wyboczenie_stan.h"

namespace qd6::wyniki {

using Punkt3 = std::array<double, 3>;
using Wektor8 = std::array<double, 8>;
using Warianty8 = std::array<std::int32_t, 8>;

// Attribute codes of variants.
enum KodAtrybutu : std::int32_t {
  AtrWylaczony = 0,
  AtrStaly = 1,
  AtrZmienny = 2,
  AtrWarunkowy = 3,
  AtrZalezny = 4,
  AtrKombinacjaEN = 5,
  AtrStaly1 = 10,
};
inline bool KodStaly(std::int32_t kod) { return kod == AtrStaly || kod == AtrStaly1; }

// Envelope modes (task header byte 413).
enum TrybObwiedniWynikow : std::uint8_t {
  ObwNieWybrany = 0,
  ObwAutomatEN = 1,
  ObwWyborKombEN = 2,
  ObwSumowanie = 3,
  ObwWyborStalych = 4,
};

// A dependent variant and the variants whose presence decides on it.
struct TZaleznoscWariantu {
  std::int32_t Wariant = 0;
  std::int32_t Liczba = 0;
  std::array<std::int32_t, 50> Numery{};
  std::uint8_t Nieobecnosc = 0;  // 1: taken only when none of them is present
};

// Check marks of the results window's menu items that the services read.
struct UstawieniaWynikow {
  bool Statyka = true;           // static results (else mode shapes)
  // Variant menu.
  bool CharakterWar = false;     // "Charakterystyczne"
  bool ObliczenWar = false;      // "Obliczeniowe"
  bool WspDynamiczny = false;    // "Wsp.dynamiczny"
  bool WgPNB = true;             // "Wg PN-B"
  bool WgPNEN = false;           // "Wg PN-EN"
  // Envelope menu.
  bool AutomatEN = false;        // "Automat wg EN"
  bool WyborKombEN = false;      // "Wybór z komb.EN"
  bool SumujObw = true;          // "Sumowanie"
  bool WyborObw = false;         // "Wybór ze stałych"
  bool CharakterObw = false;     // "Charakterystyczne"
  bool ObliczenObw = true;       // "Obliczeniowe"
  bool WspJednoczesnosci = false;  // "Wsp.jednoczesności"
  bool RazemObw = true;          // "Pokaż razem"
  bool MinObw = false;           // "Tylko minimum"
  bool MaxObw = false;           // "Tylko maximum"
  bool BezStalych = false;       // "Bez Stałych"
  // Bars and reactions.
  bool DrugiePrety = false;      // "Drugie pręty"
  bool CiezarSlupow = false;     // "+Ciężar słupów i ścian"
  bool PokazReakcje = true;      // "Reakcje": forces, else moments
  bool UkladOsiEN = false;       // the task's materials follow the EN code
  bool GlebokoscCalki = false;   // subgrade layer: the range filter does not hide plane elements
};

// The one active result layer of the results window: at most one result
// switch is on; the main painter tests them in the order of WarstwaRysunku
// (results/warstwy.h). ModelUgiety is a presentation switch beside them.
struct TWarstwaWynikow {
  bool OdksztalceniaGrubosci = false;  // strain and thickness labels (shrinkage run)
  bool Ugiecia = false;
  bool SilyPretow = false;
  bool MomentyPlyt = false;
  bool SilyTarczowe = false;
  bool SilyPoprzeczne = false;
  bool NaprezeniaPowierzchni = false;
  bool Odksztalcenia = false;
  bool NaprezeniaPretow = false;
  bool StalPowlok = false;
  bool Reakcje = false;
  bool Podloze = false;                // subgrade reactions
  bool KlasyStali = false;
  bool Drewno = false;
  bool Zbrojenie = false;
  bool Rysy = false;
  bool Sztywnosc = false;
  bool ZalozeniaGruntu = false;
  bool NaprezeniaGruntu = false;
  bool SilyWPasmie = false;
  bool Wyboczenie = false;             // an overlay, not in the painter's chain
  bool ModelUgiety = false;
};

// One reaction of the shown variant or one half of the envelope.
struct TReakcjaWariantu {
  std::int32_t Wezel = 0;
  std::int32_t Pole4 = 0;           // the int32 at offset 4 of the file record
  std::uint8_t Slup = 0;            // the support is a column or wall under a plate
  std::array<std::uint8_t, 6> Kierunki{};
  std::array<double, 6> Skladowe{};
};

struct Wyniki {
  // ---- the task ----
  // The number settings of input and display (registry and general record).
  UstawieniaLiczb Liczby;
  std::string Folder;           // task folder ("" the current folder)
  std::string NazwaZadania;     // base name without folder and extension
  TNaglowekZadania NaglowekZadania{};
  // The file of the task with the extension, bound with its record size.
  PlikZadania Plik(const std::string& rozszerzenie, std::size_t rozmiar) const;
  std::string Sciezka(const std::string& rozszerzenie) const;

  // ---- the message dialog and the prompter ----
  // The results program's part of the shared message dialog (its modes, the
  // main window's hooks) and the prompter's state, both fresh with the
  // state. Mutable: a message or a hint shown while the results are only
  // read still turns the dialog's switches, never the results.
  mutable StanKomunikatowWynikow OknoKomunikatow;
  mutable StanSuflera Sufler;

  // ---- the model ----
  std::vector<Punkt3> WspolrzedneWezlow;     // N nodes, then P intermediate points
  std::vector<std::int32_t> IndeksyWezlow;   // [model number] -> position (1-based), 0 none
  std::vector<TWektorOdniesienia> WektoryOdniesienia;
  std::vector<TWektorOdniesienia> WektoryOdniesieniaDrugie;
  std::vector<TUkladWezla> UkladyWezlow;
  std::int32_t LiczbaUkladowWezlow = 0;
  std::vector<TPret> ElementyPretowe;        // node numbers are positions in WspolrzedneWezlow
  std::vector<std::int32_t> IndeksyPretow;   // [model number] -> position (1-based)
  std::vector<TElementPlaski> ElementyPlaskie;
  std::vector<std::int32_t> IndeksyPlaskich;
  std::vector<std::uint8_t> WidoczneWezly, WezlyFragmentu;
  std::vector<std::uint8_t> WidocznePrety, PretyFragmentu;
  std::vector<std::uint8_t> WidocznePlaskie, PlaskieFragmentu;
  // The value-range filter of the read-outs: the plane elements whose
  // values pass it (empty: no filter); applied while the subgrade layer is
  // shown.
  std::vector<std::uint8_t> FiltrZakresuPlaskich;
  std::vector<std::array<std::uint8_t, 6>> KierunkiPodparcia;
  std::array<std::uint8_t, 6> PodparteKierunki{};
  std::array<std::uint8_t, 6> SkladoweReakcji{};
  double NajmniejszyPromien = 0;
  std::vector<Punkt3> SrodkiPretow, SrodkiPlaskich;
  std::array<double, 6> ZakresModelu{}, ZakresModeluPelny{};
  bool SaDrugiePrety = false, SaDrugiePlaskie = false;
  bool SiatkaGruntu = false;
  std::vector<std::uint8_t> PretyWylaczone, PlaskieWylaczone;
  std::vector<std::int32_t> PunktyPosrednie;  // per bar
  std::int32_t LiczbaPunktowPosrednich = 0;
  double OdlegloscRobocza = 0;
  std::vector<std::array<double, 3>> PunktyNaprezen;  // stress points of the section: two coordinates, weight
  std::vector<std::array<std::int32_t, 2>> KrawedzieSwobodne;  // free and fold edges of plane elements
  bool FragmentZelbetowy = false;
  std::vector<std::int32_t> WezlyStop;
  std::vector<double> WlasnaLegendaZbrojenia;
  bool SprawdzOpisBelekPrzyRysowaniu = true;

  // ---- the variant store ----
  std::int32_t BiezacyWariant = 1;     // 0 the envelope
  std::int32_t PoprzedniWariant = 0;
  std::int32_t DefiniowanyWariant = 0;
  std::vector<std::string> NazwyWariantow;
  std::vector<double> MnoznikiDodatnie, MnoznikiUjemne, MnoznikiDynamiczne;
  std::vector<std::int32_t> AtrybutyWariantow;
  std::vector<std::uint8_t> ZnacznikiWariantow, SciankiWariantow;
  std::array<std::vector<std::int32_t>, 10> GrupyWykluczen;
  std::vector<TZaleznoscWariantu> ZaleznosciWariantow;
  std::vector<TWspolczynnikiEN> MnoznikiWariantowEN;
  bool RozneMnozniki = false;
  bool ZeroweMnozniki = false;
  std::vector<TSchematObciazen> SchematyWariantow;
  std::vector<std::int32_t> WariantyEdytowane;
  std::vector<std::int32_t> ListaZaleznosci;   // signed: negative = omit when present
  bool PusteWariantySprawdzone = false;        // the empty-variant check ran after reading

  // ---- the envelope engine ----
  std::vector<Wektor8> WartosciWariantow;      // filled by the caller, B + A records
  std::vector<Warianty8> WariantyMaksimum, WariantyMinimum;
  std::array<std::uint8_t, 8> WzorMaksimum{}, WzorMinimum{};
  std::uint8_t AtrybutWyboru = 1;

  // ---- deflections of another task ("Dodaj inne") ----
  // The other task (path without extension), its description and count of
  // load cases, the chosen variant and scale, and six values per node of
  // that variant times the scale (m, rad), added to every rebuild of the
  // shown deflections of a variant; empty = none added.
  std::string ZadanieInne;
  struct {
    std::string Opis;
    std::int32_t LiczbaWariantow = 0, Wariant = 0;
    double Skala = 1;
  } DaneInnegoZadania;
  std::vector<std::array<double, 6>> UgieciaInnegoZadania;
  // ---- deflections of the companion task ("Dodaj od skurczu" of a
  // cracked plate, "Dodaj iteracyjne" of its shrinkage run) ----
  // Its path without extension ("" none) and six values per node (m, rad)
  // of each of its load cases in turn; a variant takes the companion's
  // case of its number, or its first when it has fewer.
  std::string ZadanieDodanychUgiec;
  std::vector<std::array<double, 6>> UgieciaDodanegoZadania;

  // ---- the shown results ----
  UstawieniaWynikow Menu;
  TWarstwaWynikow Warstwa;
  std::vector<std::array<float, 6>> PrzemieszczeniaPunktow;  // N + P, twice for the envelope
  std::vector<std::array<float, 12>> SilyKoncowPretow;       // bars, twice for the envelope
  std::vector<std::array<float, 10>> SilyPunktowPosrednich;  // P, twice for the envelope
  std::vector<TReakcjaWariantu> ReakcjeWariantu;
  // The wall lines of the reaction averages, which are also the places of
  // strip footings and walls handed off, laid out as the task's .SSC file
  // (.SSS while they are the places of walls; results/sciany_odczytu.h);
  // kept while the task is open.
  std::vector<std::int32_t> ScianyOdczytu;
  bool LinieScianWPlikuSSS = false;
  bool MiejscaLawPokazane = false;  // "Pokaż miejsca ław": the lines drawn red
  bool MiejscaScianPokazane = false;  // "Pokaż miejsca ścian": the walls drawn under the lines
  // The strip footings (1) or walls (2) picked for their outside programs:
  // the lines are labelled "Ława" or "Ściana" over any layer; 0 no pick.
  std::uint8_t TrybLiniiFundamentu = 0;
  // The supports a column, a footing, a strip footing or a wall is picked
  // among for design (one byte per node position, index 0 the first node)
  // and the pick running: 1 a column under the plate, 2 a footing, 3 a
  // strip footing, 4 a wall; 0 none.
  std::vector<std::uint8_t> WezlyPodpor;
  std::uint8_t WyborPodpor = 0;
  // While a column bar of a shell is picked for the punching check: the
  // axial force of each bar (kN, 1-based bar at index bar − 1) of the bars
  // that meet the plate's level (PretyFragmentu), and that level (z, m).
  std::vector<double> SilyWSlupach;
  double PoziomPlyty = 0;
  TPamiecSilPlaskich SilyPlaskie;             // .SWP records of a slice of plane elements, all variants
  // The points that fix the X axis of the other coordinate system of
  // surface results (five reals each: x, y, z in the last three).
  std::vector<std::array<double, 5>> PunktyInnegoUkladu;
  std::vector<double> CiezarySlupow;           // per support type (1-based type at index t - 1)
  double MnoznikObciazeniaMiejsca = 0;
  bool ObciazenieNowegoMiejsca = true;        // the loads dialog's choice is for the new place
  bool OknoObciazenUkryte = false;            // "Nie pokazuj więcej": the place commands skip it
  // The footing places handed off while the program runs, by their results
  // node numbers (each once); the strip and wall places are the wall lines
  // above. The length added to the next strip footing (m).
  std::vector<std::int32_t> ListaMiejscStop;
  double DlugoscDodatkowaLawy = 0;
  double CiezarSlupaDodany = 0;
  std::string ZadanieDodane;                   // path and name of a task whose reactions are added
  std::int32_t BrakWynikowGlownych = 0;
  bool RysujSamModel = false;
  bool TrwaCzytanie = true;
  // The damaged result files already reported: a memo of the messages
  // shown, which the read-only result readers keep up to date.
  mutable std::vector<std::string> ZgloszonePliki;
  // The close command of the results window (asks, then ends the program);
  // installed by the main window.
  std::function<void()> ZamknijProgram;     // damaged result files already reported
  std::array<std::uint8_t, 3> PrzelacznikiPrzemieszczen{1, 1, 1};
  std::uint8_t SkladowaSilPretow = 0;
  std::uint8_t SkladowaNaprezenPretow = 0;
  double NajwiekszaSkladowaPrzemieszczen = 0;
  std::array<double, 3> NajwiekszeSkladowePrzemieszczen{};
  double MaksimumWyniku = -1e20, MinimumWyniku = 1e20;
  double MaksimumSkali = 0, MinimumSkali = 0;

  // ---- design: the report list of text reports, what steel and timber
  // member design share, the timber and the steel design ----
  TBuforListy BuforListy;
  // The largest compression (kN, positive) of the RC beam last handed to
  // the calculator over the envelope of its places; the steel member
  // design shares it.
  double MaksymalneSciskanieBelki = 0;
  TStanWymiarowania Wymiarowanie;
  TStanDrewna Drewno;
  TStanStali Stal;
  // ---- the steel-connection hand-off ----
  TStanPolaczen Polaczenia;
  // ---- the buckling analysis of bars ----
  TStanWyboczenia Wyboczenie;
  // The values the variant dialogs share.
  OtoczenieDialogow Dialogi;
  // ---- the reinforced-concrete design of plates, walls and shells ----
  TStanZelbetuPlyt ZelbetPlyt;
  // ---- the EN design of an RC bar place ----
  StanProjektuMiejsca ProjektMiejscaPreta;

  // ---- the drawing colour table: background, then slots 1..11 ----
  std::array<std::uint32_t, 12> KoloryRysunku{};

  // ---- results of plane elements and the subgrade, their maps and legends ----
  TStanPlaskich Plaskie;
  // ---- the soil layer: the soil grid, its loads, values and menu ----
  TStanGruntu Grunt;

  // ---- the results picture and the main window ----
  TStanRysunku Rysunek;
  TStanWarstwPretow WarstwyPretow;
  // ---- lists of picked places and the line printer ----
  TStanList Listy;
  // The lines of the line diagram.
  TLinieWykresu LinieWykresu;
  OknoWynikow Okno;

  // Counts of the task header, read where they are needed.
  std::int32_t LiczbaWezlow() const { return NaglowekZadania.LiczbaWezlowSolvera; }
  std::int32_t LiczbaPretow() const { return NaglowekZadania.LiczbaPretowSolvera; }
  std::int32_t LiczbaPlaskich() const { return NaglowekZadania.LiczbaPlaskichSolvera; }
  std::int32_t LiczbaBazowych() const { return NaglowekZadania.LiczbaSchematow; }
  std::int32_t LiczbaDodanych() const { return NaglowekZadania.LiczbaWariantowDodanych; }
  std::int32_t LiczbaWariantow() const { return LiczbaBazowych() + LiczbaDodanych(); }
  // Supported solver nodes: the support reaction records per variant.
  std::int32_t LiczbaReakcji() const { return NaglowekZadania.Solver324; }
  TypModeluZadania TypModelu() const { return static_cast<TypModeluZadania>(NaglowekZadania.TypModelu); }
  // The zero threshold of the header (1e-6 when the header holds 0).
  double ProgZera() const;
};

// The state of the results program: fetched by main(), the test fixtures
// and the benchmarks only; everything else is handed it.
Wyniki& Stan();
// Replaces the state with a fresh one (program start, tests).
void NowyStan();

// Every message of the results program goes through the one message dialog,
// with the program's modes and the main window's hooks of `w`.
bool Komunikat(const Wyniki& w, const std::string& naglowek, const std::string& tekst, const std::string& linia2 = "",
               const std::string& przycisk1 = "OK", const std::string& przycisk2 = "");

// The state of a write to a task file: on failure "Błąd zapisu pliku" with
// the file's name; true when the write went through.
[[nodiscard]] bool ZapisUdany(const Wyniki& w, const PlikZadania& plik, StanPliku stan);
// The state of a read of a task file: "Zadanie zniszczone" with the file's
// name when the file is damaged or unreadable; true otherwise (a missing
// file reads as no records).
[[nodiscard]] bool OdczytUdany(const Wyniki& w, const PlikZadania& plik, StanPliku stan);

// Every record of a task file into `rekordy` (its whole records when it is
// damaged, after the message); false on a damaged or unreadable file.
template <class T>
[[nodiscard]] bool CzytajPlik(const Wyniki& w, const PlikZadania& plik, std::vector<T>& rekordy) {
  return OdczytUdany(w, plik, plik.CzytajWszystkie(rekordy));
}
// Deletes a task file (a missing one is no error); false after the message.
[[nodiscard]] inline bool UsunPlik(const Wyniki& w, const PlikZadania& plik) { return ZapisUdany(w, plik, plik.Usun()); }

// Writes the in-memory task header to the task's .OGL file.
bool ZapiszNaglowekZadania(Wyniki& w);

}  // namespace qd6::wyniki

namespace qd6::wyniki {

// Offsets of the task header bytes that the results program reads and
// writes beyond the named fields.
enum OffsetNaglowka : int {
  OgWariantDna = 171,              // the bottom-load variant, 0 none
  OgKodWariantow = 250,            // code of the design loads: 0 by the materials, 1 PN-B, 2 PN-EN
  OgWariantyDodanePoliczone = 359, // added variants computed against the results
  OgZbrojenieNieaktualne = 362,
  OgZestawAtrybutow = 388,
  OgWiodacaPrzemieszczen = 389,
  OgWiodacaSilPretow = 390,
  OgWiodacaNaprezenPretow = 391,
  OgWiodacaNaprezen = 392,
  OgWiodacaMomentow = 393,
  OgWiodacaReakcji = 394,
  OgWiodacaSilTarczowych = 401,
  OgDynamicznyZawsze = 407,
  OgTrybObwiedni = 413,
  OgFlagaJednoczesnosci = 414,
  OgMnoznikCiezaruSlupow = 460,    // single
};

inline std::uint8_t& BajtNaglowka(TNaglowekZadania& n, int offset) {
  return reinterpret_cast<std::uint8_t*>(&n)[offset];
}
inline std::uint8_t BajtNaglowka(const TNaglowekZadania& n, int offset) {
  return reinterpret_cast<const std::uint8_t*>(&n)[offset];
}
inline float SingleNaglowka(const TNaglowekZadania& n, int offset) {
  float f;
  std::memcpy(&f, reinterpret_cast<const std::uint8_t*>(&n) + offset, 4);
  return f;
}
inline void UstawSingleNaglowka(TNaglowekZadania& n, int offset, float f) {
  std::memcpy(reinterpret_cast<std::uint8_t*>(&n) + offset, &f, 4);
}

}  // namespace qd6::wyniki
