#pragma once
// The state of steel member design in the results program: the design code
// in force and the design records of the bars, the strength table of the
// grade in hand, the description and classes of the section in hand, the
// results of the classification pass, the section resistances, the
// stability data and the results of the member being designed, and the
// state of the steel design mode. One group of the results program's state
// object (Wyniki::Stal); the design forces, their variant lists and the
// member's buckling data, span and deflection are the group that steel and
// timber design share (Wyniki::Wymiarowanie). The computing code takes the
// state by reference, the dialogs reach it through the program's state.
//
// Units as the design computes: wall lengths and thicknesses mm, areas cm²,
// moduli cm³, moments of inertia cm⁴, strengths MPa, forces kN, moments kNm,
// member lengths m. Axis 1 is the strong axis of the section (x under the
// Polish code, y under the European code), axis 2 the weak one (y, or z).
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_wynikow.h"
#include "results/design/stal/stal_rekordy.h"
#include "results/design/wymiarowanie/wymiarowanie_stan.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// Task header fields of steel design beyond the named ones.
enum OffsetNaglowkaStali : int {
  OgMnoznikWariantuStali = 193,  // byte: load multiplier of the design variant, hundredths (0 not set)
  OgWariantWymiarowania = 368,   // int32: design variant, 0 the envelope
  OgTrybObwiedniStali = 380,     // byte: TTrybObwiedniStali
  OgZestawEN = 388,              // byte: EN factor set 0..5 (.AEN, .AE1..AE5)
  OgGatunekStali = 404,          // byte: grade of the assumptions, 0 none yet
  OgPelnaListaStali = 415,       // byte: "Pełna lista"
};

// A field of the task header at its offset.
template <class T>
T PoleNaglowka(const TNaglowekZadania& n, int offset) {
  T v;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&n) + offset, sizeof v);
  return v;
}
template <class T>
void UstawPoleNaglowka(TNaglowekZadania& n, int offset, T v) {
  std::memcpy(reinterpret_cast<std::uint8_t*>(&n) + offset, &v, sizeof v);
}

// Envelope mode of steel design (task header byte 380).
enum TTrybObwiedniStali : std::uint8_t {
  StalObwBrak = 0,
  StalObwAutomatEN = 1,     // "Automat wg EN"
  StalObwKombinacjeEN = 2,  // "Wybór z kombinacji EN"
  StalObwSumowanie = 3,     // "Sumowanie"
  StalObwWyborStalych = 4,  // "Wybór ze stałych"
};

// The grade number of the user-defined steel ("Inna").
inline constexpr int GatunekInnyPN = 29;
inline constexpr int GatunekInnyEN = 8;

// The forces of the section check in hand (magnitudes).
struct TSilyBiezace {
  double Nc = 0, Nt = 0, M1 = 0, M2 = 0, V1 = 0, V2 = 0;
};

// The classes of the section in hand, 0 meaning not classified.
struct TKlasyPrzekroju {
  std::uint8_t KlasaN = 0;         // axial compression, the worst wall
  std::uint8_t KlasaNDrugich = 0;  // compression of the second group of walls, while combining
  std::uint8_t KlasaZginania = 0;  // the section's bending class, stored as the bar's class
  std::uint8_t KlasaMMocna = 0;    // bending about axis 1
  std::uint8_t KlasaMSlaba = 0;    // bending about axis 2
  std::uint8_t KlasaVMocna = 0;    // shear parallel to the web
  std::uint8_t KlasaVSlaba = 0;    // shear parallel to the flanges
  std::uint8_t KlasaPrzekroju = 0; // the larger of KlasaN and KlasaZginania
};

// The steel description of a section, read from its section description
// file: the catalogue family, the kind of Part of the walls, dimensions in
// mm, constants in cm², cm³, cm⁴, cm⁶.
struct TOpisPrzekrojuStali {
  std::string Nazwa;
  std::int32_t Rodzina = 0, Typ = 0, Podtyp = 0, WariantU = 0, WariantW = 0;
  std::int32_t LiczbaGalezi = 0;  // the count of repeated parts of a built-up section
  bool Zbiezny = false;           // a welded section of variable depth
  double WysokoscBazowa = 0;      // mm
  double PrzyrostWysokosci = 0;   // mm per m along the bar
  double h = 0, b = 0, tw = 0, tf = 0, r = 0, u = 0, v = 0, b2 = 0, t2 = 0;
  double A = 0;                   // cm²
  double Av1 = 0, Av2 = 0;        // shear areas parallel to the flanges and to the web
  double I1 = 0, I2 = 0;          // about axes 1 and 2
  double Iv1 = 0, Iv2 = 0;        // the web parts of the shear reduction
  double It = 0, Iw = 0;          // torsion cm⁴, warping cm⁶
  double Wc1 = 0, Wt1 = 0, Wc2 = 0, Wt2 = 0;  // fibres compressed and tensioned by a positive moment
  double Wpl1 = 0, Wpl2 = 0;
  double yc = 0, zc = 0, yp = 0, zp = 0;      // centroid and plastic axis, mm
  TPrzewiazki Przewiazki{};
  // Built-up sections: the least radius of gyration of one branch (cm),
  // from the outline of the first part record; 0 when there is none.
  double PromienGalezi = 0;
};

// The section resistances and the factors kept for the report.
struct TNosnosci {
  double NRt = 0, NRc = 0;
  double VRs = 0, VRw = 0;             // shear parallel to the web, to the flanges
  double LambdaPVs = 1, LambdaPVw = 1;
  double MRsDod = 0, MRsUj = 0;        // axis 1, positive and negative moment
  double MRwDod = 0, MRwUj = 0;        // axis 2
  std::array<double, 3> PsiObliczone{1, 1, 1};  // compression, bending 1, bending 2
  double AlfaP1 = 1, AlfaP2 = 1;       // plastic reserve or reduction of the axis
  bool PlastyczneMR1 = false, PlastyczneMR2 = false;  // the axis's resistance is the plastic one
  // Shear buckling of the walls, for the report: width, a/b, Kv.
  double BwS = 0, BetaS = 0, KvS = 0, BwW = 0, BetaW = 0, KvW = 0, TS = 0, TW = 0;
  // The reduction of the shear resistance by shear buckling, shown as fi_pv.
  double FiPVs = 1, FiPVw = 1;
  // European code: the shear areas of 6.2.6(3) (cm²) and the plastic shear
  // resistances, which the bending and shear interaction compares the shear
  // forces with.
  double AvS = 0, AvW = 0, VplS = 0, VplW = 0;
};

// The results of the stability routines for the report.
struct TStatecznosc {
  double Le1 = 0, Le2 = 0, l1 = 0, l2 = 0, lp = 0, lw1 = 0, lw2 = 0;
  double fi1 = 1, fi2 = 1, fi = 1;
  double n1 = 1, n2 = 1;
  double Smuklosc = 0;                     // the governing slenderness
  int Galezie = 0;                         // built-up: the multiplier m shown
  double SmukloscPelna = 0, SmukloscGalezi = 0;
  double RozstawPrzewiazek = 0;            // m, the spacing used
  double DlugoscZwichrzenia = 0;           // Lo of lateral-torsional buckling, m
  double SmukloscZwichrzenia = 1;          // relative slenderness
  double FiL = 1;
  // European code: the elastic critical moment (kNm) and the factors of the
  // moment diagram it was computed with.
  double Mcr = 0, C1 = 1, C2 = 0;
  // The section is turned by a quarter (plane 1 buckles about its weak
  // axis); the member is open and free to twist between its lateral
  // restraints (Table B.2 of the European code's interaction).
  bool Obrocony = false, Skretny = false;
};

// The steel design mode's menu ticks that the design reads and sets.
struct TMenuStali {
  bool NosnosciSt = false;    // "Nośności przekrojowe"
  bool KlasySt = false;       // "Klasy przekrojów"
  bool PrzedzialySt = true;   // "Rozkład kolorowy"
  bool WykresySt = false;     // "Wykresy rzędnych"
  bool Plastycznosc = false;  // "Plastyczność"
  bool TylkoScisSt = false, TylkoRozSt = false, AllPretySt = false;
  bool Widoczne[3] = {};      // "Tylko ściskane", "Tylko rozciągane", "Wszystkie pręty" offered
  bool PlastycznoscWidoczna = false;
  bool NosnosciElementowe = false;  // trusses: "Nośności elementowe"
  bool MiejscaMax = false;    // "[M] Miejsca max."
  bool PokazOdczytSt = false; // "Pokaż odczyt": the capacity read-outs drawn
};

// One row of the summary of designed members; a field whose column is not
// chosen stays 0 or empty.
struct TWierszZestawieniaStali {
  std::int32_t Analiza = 0;
  std::int32_t Przekroj = 0;
  std::string Opis;         // at most 20 characters
  std::string Gatunek;      // at most 20 characters
  double Dlugosc = 0;       // m
  double Masa = 0;          // kg
  double Smuklosc = 0;
  double WytezeniePrzekroju = 0;
  double WytezenieElementu = 0;
  double Ugiecie = 0;       // mm; negative when the limit is exceeded
};

// What the results window provides to steel design; each is installed by
// the window and may be missing (then the design goes on without it).
struct TOknoStali {
  std::function<void()> Odswiez;                        // repaints the drawing
  std::function<void(bool)> UstawDostepPrzyciskow;      // result buttons on or off
  // The buckling lengths and factors of the member's bars from their end
  // conditions; false when the user cancelled.
  std::function<bool(TDaneWyboczenia&, bool stopaPodatna)> WyznaczWyboczeniePreta;
  // The report list window over BuforListy, modal; "Zapisz" offered.
  // `analiza`: 0 a new report, else the saved design shown again.
  std::function<int(const std::string& naglowek, int analiza)> PokazListeRaportu;
  // The member's load list in the list window: the variants of its Max
  // (and with `dwie` its Min) design set.
  std::function<int(const std::string& naglowek, const std::vector<TSkladnikObwiedni>& max,
                    const std::vector<TSkladnikObwiedni>& min, bool dwie)>
      PokazNumeryWariantow;
  std::function<void()> DrukujRysunek;                  // "[R]ysuj"
  std::function<bool()> NowyWariant;                    // "Wariant dodany", true when one was added
  std::function<void()> ListaAtrybutow;                 // "Mnożniki i atrybuty"
  std::function<void()> ListaSkladowychWariantu;
  std::function<void()> UkryjPanelSklad;                // hides the variant-component panel
  std::function<void(bool)> PokazNumerWariantu;         // the variant label "Nr:" and its up-down
  std::function<void()> UsunDaneWymiarowania;           // the window's "Usuń dane wymiarowania"
  std::function<void()> UstawOdlegloscRobocza;          // the working distance dialog ("Krok")
  std::function<bool(std::string& plik)> WybierzPlikPrzekroju;  // picture dialog of the profile base
  std::function<bool()> FragmentPokazany;               // a fragment of the model is shown
  std::function<bool()> UkladyBelek;                    // "[V] Układy wsp.prętów" ticked
  std::function<void()> PrzelaczUkladyBelek;
  std::function<void(int x, int y)> PokazMenuStali;     // pops the steel menu up
  // Half the width and half the height of the window's drawing panel,
  // where the battens dialog opens.
  std::function<ui::TPoint()> PolowaSzkicu;
  // The list window with a caption and its lines (the sections taken as class 3).
  std::function<void(const std::string& naglowek, const std::vector<std::string>& linie)> PokazListe;
  // The list of the sections named by their numbers, with their descriptions.
  std::function<void(const std::string& naglowek, const std::vector<std::int32_t>& przekroje)> PokazListePrzekrojow;
  std::function<void()> RysujWybranePrety;              // highlights the member's bars
  std::function<void()> ZakonczWybor;                   // forgets the pick (ZbiorWyboru) and its highlight
  std::function<void()> ZmienWariant;                   // refreshes the shown variant or envelope
  std::function<void()> PrzygotujPokazWynikow;
  // The list window in its steel-summary mode over ZestawienieStaliWiersze.
  std::function<void(const std::string& naglowek)> PokazZestawienieStali;
};

struct TStanStali {
  // ---- the code and the design records ----
  bool NormaStaliEN = false;
  std::vector<TDaneStaliPN> DaneStaliPN;
  std::vector<TDaneStaliEN> DaneStaliEN;
  // The user-defined steel of the assumptions.
  struct {
    double fd = 200;
    std::string Opis = "Inna", Fy, Fu;
    bool Zimno = false;
  } DaneStaliUzytkownika;
  std::uint8_t WybranyMaterial = 0;    // the material designed (record of .MAT, 1-based)
  bool PytanoORamePlaska = false;      // "Czy jest to Rama Płaska?" asked in this run
  // The picked bars handed over by the results window's pick (1-based, in
  // pick order); during member design the bars of the member.
  std::vector<std::int32_t> ZbiorWyboru;

  // ---- strengths (bands of rising thickness: upper thickness mm, strength MPa) ----
  std::array<std::array<double, 2>, 3> TablicaWytrzymalosci{};
  double NajmniejszaWytrzymalosc = 1e20;
  // European code: the partial factors γM0 (sections) and γM1 (members) of
  // the bar whose strengths are set.
  double GammaM0 = 1, GammaM1 = 1;
  // European code: the ultimate strength fu (MPa) of the grade for walls up
  // to 40 mm and from 40 to 80 mm (0: not known), and γM2 of the net section.
  std::array<double, 2> WytrzymaloscFu{0, 0};
  double GammaM2 = 1.25;

  // ---- the section in hand ----
  std::int32_t BiezacyPrzekroj = 0;
  TOpisPrzekrojuStali OpisPrzekrojuStali;
  std::uint8_t KsztaltPrzekroju = 0;
  std::vector<std::int32_t> PrzekrojeKlasy3;
  bool PokazKlase3 = true;
  TKlasyPrzekroju Klasy;
  bool KlasaZadana = false;

  // ---- the classification pass ----
  std::vector<std::uint8_t> PretWymiarowany;
  std::vector<std::array<std::uint8_t, 2>> ZnakiSilPretow;
  std::vector<double> WartosciWyswietlane;   // two per bar, then the intermediate points
  std::string TytulLegendyStali;
  double RozstawZeberPsi = 0;                // mm, 0 none
  double RozstawZeberProponowany = 0;        // mm

  // ---- design forces (the sets and their variant lists are the shared
  // Wyniki::Wymiarowanie) ----
  TSilyBiezace SilyBiezace;

  // ---- resistances ----
  TNosnosci Nosnosci;
  double OslabienieOtworami = 0;             // %
  // The weakening as the holes dialog or the member dialog computed it, by
  // bar, while the program runs: an EN design record keeps it rounded to a
  // whole percent, and the check takes this value when that text is the
  // record's.
  std::map<std::int32_t, double> OslabienieObliczone;
  // The free widths (mm) for holes in one flange part and in the web, and
  // the pairing of flange holes (2: both sides of the web), kept from the
  // last opening of the holes dialog.
  double SzerokoscPasa = 0, SzerokoscSrodnika = 0;
  int ParowanieOtworow = 1;
  double MRs = 0, MRw = 0;                   // reduced for shear, for the check in hand

  // ---- the member ----
  std::int32_t WezelPoczatkowy = 0, WezelKoncowy = 0;  // store positions
  double DlugoscElementu = 0;
  std::int32_t KluczDecydujacy = -1;
  double WartoscDecydujaca = 0, OdlegloscDecydujaca = 0;
  bool StopaPodatna = false;
  std::array<double, 8> WspolczynnikiBeta{1, 1, 0, 0, 1, 1, 0, 0};  // β1, β2, Δ1, Δ2 of Max, then of Min
  std::array<double, 5> WspolczynnikiPsi{};  // typed ψ: compression, bending 1, bending 2
  // European code: the equivalent uniform moment factors Cm1, Cm2 and CmLT
  // of the Max set, then of the Min set.
  std::array<double, 6> WspolczynnikiCm{1, 1, 1, 1, 1, 1};
  TStatecznosc Statecznosc;
  std::array<double, 3> WspolczynnikWyboczeniowy{1, 1, 1};
  double WspolczynnikZwichrzenia = 1;
  double DlugoscZwichrzenia = 0;
  bool JestCiegno = false;
  double SmukloscElementu = 0;
  double WytezeniePrzekroju = 0, WytezenieElementu = 0;
  double SilaSciskajaca = 0, SilaRozciagajaca = 0;
  bool ZwichrzenieUwzglednione = false;
  bool MaxDecyduje = true;
  bool RaportPelny = false;
  bool WartosciZalozone = false;             // typed-in stability values (tapered or tie)
  bool PrzekrojZmieniony = false;
  bool ZmianaDanychStali = false;
  bool ElementZwymiarowany = false;
  // The painter draws the summary of the member just designed ("[R]ysuj"
  // of the member result dialog turns it on for its picture).
  bool PodsumowanieElementu = false;
  std::vector<std::int32_t> PretyZwymiarowane;
  std::vector<std::int32_t> WariantySGU;
  double MaksymalneWytezenie = 0;
  std::array<double, 2> PrzedzialWytezenia{0, 0};  // upper, lower
  std::array<bool, 9> KolumnyZestawienia{true, true, true, true, true, true, true, true, true};
  std::vector<TWierszZestawieniaStali> ZestawienieStaliWiersze;

  // ---- steel shells ----
  bool TrybStalPow = false;                  // the steel-shell results are shown
  std::int32_t NumerMiejscaStalPow = 0;      // the current place, 0 the whole shell
  TDaneStaliPowloki MiejsceStalPow{};        // its record in memory
  std::uint8_t StronaStalPow = 0;            // 0 "Razem", 1 the yellow face (+), 2 the green one (−)
  std::uint8_t PrezentacjaStalPow = 0;       // 0 "Mapa", 1 "Liczby", 2 "Warstwice"
  bool SiatkaStalPow = false;                // "Dodać siatkę"
  bool PokazOdczytyStalPow = false;          // "Pokaż odczyty": the capacity read-outs drawn
  std::vector<double> WykorzystanieStalPow;  // per plane element (index e − 1)
  // The steel of the places named in the map's title: "S235 fy: 235 MPa"
  // when every place has the same steel, empty for different steels.
  std::string StalMiejscStalPow;

  // ---- the mode ----
  bool TrybStali = false;
  bool TrybWymiarowaniaElementu = false;
  bool ZalozeniaPotwierdzone = false;
  bool DialogElementuOtwarty = false;        // the member design dialog is open
  TMenuStali Menu;
  std::string StatusWyboru;                  // the status line of the pick
  std::vector<std::string> ListaWymiarowania;  // "k." + title of every analysis of .WST
  bool PrzyciskWymiarDostepny = true;
  // Settings of the results program read by the member dialog: the scale
  // (1..10) and the switch of the section outline on the main sketch.
  std::int32_t SkalaZarysu = 1;
  bool ZarysPrzekroju = false;
  TOknoStali Okno;
};

}  // namespace qd6::wyniki
