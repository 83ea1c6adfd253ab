#pragma once
// The state of the reinforced-concrete design of plates, walls and shells in
// the results program: the design set of the current place, the places
// shown, the element results, the working tables of a design run, the crack
// data, the check marks of the RC menus that the design reads and sets, and
// the links to the results window. It is a member group of the results
// program's state (`Wyniki::ZelbetPlyt`).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_ppoz.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pasmo.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_stan.h"

namespace qd6::wyniki {

// The check marks of the RC popup and its neighbours that the design reads
// or sets; the results window shows them as its menu items.
class TFormKalkulator;

struct TMenuZelbetu {
  bool StanPlytowy = false;      // "Stan zgięciowy"
  bool StanTarczowy = false;     // "Stan tarczowy"
  bool PlytaDX = false, PlytaDY = false, PlytaGX = false, PlytaGY = false;
  bool TarczaX = false, TarczaY = false, StrefyXY = false;
  bool ZadajZbr = false;         // "Zadaj własne": picks give own bars
  bool Dozbrajanie = false;      // "Dozbrajanie": picks add bars to the base mesh
  bool ZadaneZbr = false;        // "Pokaż założone"
  bool NiezbedneZbr = false;     // "Pokaż niezbędne"
  bool DodaneZbr = false;        // "Dod.do niezbęd.": provided less required
  bool StrefyZelb = false;       // "Strefy przeciążone": the overloaded zones alone
  bool DodajOpisStref = false;   // "Dodaj opis stref"
  bool MarkeryZelb = false;      // "Markery"
  // The region kind of a new shell place, ticked in the shell menu
  // PopupMenuBetPow: "Obszar prosty", "Kołowy", "Walec", "Stożek", "Kopuła".
  bool Pow_Prosty = false, Pow_Kolowy = false, Pow_Walec = false, Pow_Stozek = false, Pow_Kopula = false;
  bool ScinanieZelb = false;     // "Ścinanie"
  bool MomentyZelb = false;
  bool PolaZbrojenia = false, LiczbyWkladek = false, RozstawWkladek = false, ProcentZbr = false;
  bool PrzyrostZbr = false;      // "Przyrost zbrojenia": provided over required in %
  bool BezKratki = false;        // "Bez kratki"
  bool Kreskowanie = false;      // "Zbrojenie zadane"
  bool MiejscaEC = false;        // "Miejsca EC": the map is drawn without its colour legend
  bool PelnaLegenda = false;     // "Pełna legenda"
  std::uint8_t JakPokazac = 0;   // 1 maps .. 5 numbers on maps, 0 none ticked
  bool UkladyDlaPlyt = false, UkladyPlaskich = false;
  bool IkonyWezlow = false;
  bool MenuWcisniete = false;    // the menu button "SpeedButtonMenu" is down
  bool SpeedButtonUgWidoczny = false;
  bool StrefaDanychWidoczna = false;
  bool DoSiatki = false;         // "Dod.do siatki": the steel above the base mesh
  bool WlasnaLegenda = false;    // "Własne przedziały": the own map's boundaries in force
  bool LiczbyScin = false;       // "Liczby" of the shear view: the transverse force on each place
  bool BezWartosci = false;      // "Bez wartości": the views without their labels
  bool PokazOdczytyZelb = true;  // "Pokaż odczyty": the read-out labels drawn
  bool PokazZbrojStref = false;  // "Pokaż zbroj.stref": the overloaded-zone labels drawn
};

// The data of "Dozbrojenie strefy przeciążonej", kept while the program
// runs: the steel (1-based row of the code's grade list, 0 not yet set),
// its fyd (MPa), the bar diameter (mm) and whether areas (1) or bar counts
// (0) are shown.
struct TDaneStrefy {
  std::uint8_t Stal = 0;
  double Fyd = 0;
  double Srednica = 0;
  std::uint8_t Pola = 1;
};

// What the design asks of the results window; each link may be empty (a
// test, or a window that does not have the part yet).
struct TOknoZelbetu {
  std::function<void()> Odswiez;                       // PaintBoxSzkicPaint
  std::function<void(bool)> UstawDostepPrzyciskow;
  std::function<void()> PokazZestawienie;              // the summary window over BuforListy
  // The reinforcement list built again into BuforListy with its labels in
  // the description language, not shown (the list window's print and save).
  std::function<void()> PrzetlumaczListe;
  std::function<void()> ListaAtrybutowPNB;
  // The EN lists of the envelope: the EN factors of the load cases, and
  // the EN combinations of a variant (0 all).
  std::function<void()> ListaAtrybutowPNEN;
  std::function<void(std::int32_t)> ListaKombinacjiEN;
  std::function<void(std::int32_t)> ListaSkladowychWariantu;
  // The list of the linear variant (its number) a load case of an
  // iterated task was made of.
  std::function<void(std::int32_t)> ListaWariantuLiniowego;
  // The window's "Układy wsp.płaskich" item clicked.
  std::function<void()> UkladyDlaPlytClick;
  // The kind of value last stored ("CoPokazac") ticked in "Co pokazać".
  std::function<void()> WielkoscZapamietana;
  // The materials ticked for the fragment shown (one byte per material, 1
  // ticked; empty when no fragment by materials was chosen).
  std::function<std::vector<std::uint8_t>()> MaterialyFragmentu;
  // The data dialogs of the EN code (plates, walls, shells) and the PN-B
  // shell dialog: their modal result (1 OK). Without them the command
  // says the dialog is not ready.
  std::function<int()> DialogDanychPlytyEN, DialogDanychTarczyEN, DialogDanychPowloki;
  // The EN shell crack data, the list of the crack variants and the choice
  // of the stress variant, opened from the EN shell data dialog: their modal
  // result (1 OK). Without them the dialog says they are not ready.
  std::function<int()> DialogRysPowlokiEN, DialogRysTarczyEN, ListaDoRys, WyborWariantuNaprezen;
  // The RC popup at the stored place, and the region popup of shells.
  std::function<void()> PokazMenuZelbetu, PokazMenuPowloki;
  // The picture switched to the reinforcement layer and repainted.
  std::function<void()> PokazWarstweZbrojenia;
  // A pick in the drawing asked by a data dialog (ZadaniaWyboru).
  std::function<void(std::uint8_t zadanie)> RozpocznijWybor;
  std::function<void()> PokazPrzyciskPrzebicia;
  // The own-bars dialog of a plate field ("Własne zbrojenie w płycie"):
  // its modal result (1 OK), the offers and flags left in the state.
  // Without it the command says the dialog is not ready.
  std::function<int()> DialogZadajZelb;
  // The added-bars dialog of picked fields ("Dozbrajanie"): its modal
  // result (1 OK), the one offer left in OpcjeZbrojeniaZadanego.
  std::function<int()> DialogDodajZelb;
  // The own-bars dialog of a beam strip ("Własne zbrojenie belki w płycie").
  std::function<int()> DialogZadajZelbBel;
  // The picked elements (Rysunek.ZbiorWyboru) outlined on the picture while
  // their bars are asked.
  std::function<void()> WypelnijWybrane;
  // "P" of the place panel is down: a shell place is shown square on.
  std::function<bool()> WidokMiejsca;
  // The legend panel takes the hand-point cursor (its layers are picked
  // there while the RC design is shown).
  std::function<void()> KursorLegendy;
  // The task's note window ("Notka" of the window's "Różne" menu).
  std::function<void()> Notka;
  // "1:1" of the zoom menu; the picture marked as a fragment of the model
  // (the status bar and the colour of "Fragment").
  std::function<void()> PowiekszenieJedenDoJeden, OznaczFragment;
};

// The pick requests that a data dialog leaves for the results window.
enum ZadanieWyboru : std::uint8_t {
  ZwBrak = 0,
  ZwSrodekLuku = 1,
  ZwMiejsce = 2,
  ZwStrefyNaprezen = 4,
  ZwOdczytNaprezen = 8,
};

// One offer of provided bars from an own-reinforcement dialog: the area
// (mm²/m), the bar diameter (mm, the equivalent one of alternate bars),
// the cover (mm), the bar code (0 from the plate dialog) and the name of
// the diameter ("10/12").
struct TOpcjaZbrojenia {
  double Pole = 0, Srednica = 0, Otulina = 0;
  std::int32_t KodPreta = 0;
  std::string Nazwa;
};

// The read-out options of the reinforcement read-out dialog.
struct TOpcjeOdczytuZbrojenia {
  std::array<std::uint8_t, 4> Warstwa{};
  std::uint8_t Wielkosc = 0;      // 1 moments .. 5 percentage, 6 shear
  std::uint8_t Zalozenia = 0;
  std::uint8_t PokazSrednice = 0, PokazOtulenia = 0, PokazStal = 0, PokazFyd = 0;
  std::uint8_t Srednia = 0;
};

// The data of the shear check.
struct TDaneScinania {
  double Fcd = 0, Fck = 0, Ni = 0;
  bool DlaX = false, DlaY = false;  // bars carried to the support (>= 50 % of the span)
};

// The force the shear read-out reads (TOpcjeOdczytuScinania::Rodzaj).
enum class TRodzajOdczytuScinania : std::uint8_t {
  Brak = 0,               // none chosen yet
  MaksimumWObszarze = 1,  // "Maksimum w obszarze"
  SilaQWSrodku = 2,       // "Siła q w środku elementu"
  SilaQSrednia = 3,       // "Siła q średnia z obszaru"
  SilaTWSrodku = 4,       // "Siła T w środku elementu"
  SilaTSrednia = 5,       // "Siła T średnia z obszaru"
  SilaTWBelce = 6,        // "Siła T w belce"
};
static_assert(sizeof(TRodzajOdczytuScinania) == 1);

// The options of the shear read-out ("Odczyt ścinania"), kept between
// showings of its dialog.
struct TOpcjeOdczytuScinania {
  std::uint8_t Strzemiona = 0;       // "Oblicz strzemiona"
  TRodzajOdczytuScinania Rodzaj = TRodzajOdczytuScinania::Brak;
  std::int32_t Wariant = 0;          // the long-term variant (1-based), 0 "Bez wyboru"
  std::int32_t IndeksSrednicy = 0;   // of the stirrup diameter list
  std::int32_t Ciecia = 0;           // stirrup legs: 2, 4 or 6
  double Fyd = 0;                    // design strength of the stirrups, MPa
  double Srednica = 0;               // stirrup diameter, mm
};

// A point that fixes the axes of shell reinforcement.
struct TPunktOsi {
  double x = 0, y = 0, z = 0;
  std::int32_t Wezel = 0;
};

struct TStanZelbetuPlyt {
  // ---- the design places ----
  TZbrojenieObszaru AktualneDaneZelb{};
  TDaneStrefy DaneStrefy{};
  std::int32_t NrMiejsca = 0;                 // the current place, 0 none
  // A beam or column data dialog changed the current set (its concrete,
  // steels, bars, covers or situation): the plate is designed again from
  // it when the beam design ends.
  bool DaneObszaruZmienione = false;
  // The eccentricity check of a column's fire table, for the member
  // sketch: failed, with e and its limit e_max (m).
  struct {
    std::uint8_t Przekroczony = 0;
    double e = 0, eMax = 0;
  } MimosrodPozarowy;
  std::vector<std::int32_t> BiezaceMiejsca;   // the places shown
  // The elements of the places shown are the shown plane elements of the
  // results window (Wyniki::WidocznePlaskie, read by ElementPlaskiWidoczny).
  bool DefiniowanieMiejsca = false;
  bool FragmentWybrany = false;
  std::uint8_t ZadaniaWyboru = ZwBrak;
  std::int32_t NumerBelki = 0, SzerokoscBelki = 0, WysokoscBelki = 0;

  // ---- the material of the designed elements ----
  std::uint8_t MaterialBiezacy = 0;           // 1-based .MAT record
  std::uint8_t RodzajMaterialu = 0;           // 13 PN-B concrete, 16 EN concrete, else 0
  std::uint8_t KlasaBetonuMaterialu = 0;
  double ModulBetonuMaterialu = 0;
  bool MaterialBetonEN = false;

  // ---- the element results ----
  std::vector<TZbrojeniePlyty> ZbrojenieWPunktach;
  bool ZachowajDanePunktow = false;
  bool TrybUsuwaniaZadanego = false;
  // The offers of the last own-bars dialog and how they are given: only
  // where the design needs steel, the larger provided area kept, the same
  // offers for every further field picked.
  std::vector<TOpcjaZbrojenia> OpcjeZbrojeniaZadanego;
  bool TylkoPolaZeZbrojeniemSGN = false, ZachowajWiekszeZadane = false, ZadajWWieluPolach = false;
  // Added bars: only the fields that need more than the base mesh can be
  // picked (the inverse of "Wybieraj wszystkie pola"); the fields of the
  // current place marked by that choice, one byte per plane element.
  bool TylkoPolaDoDozbrojenia = false;
  std::vector<std::uint8_t> PolaZaznaczone;
  std::vector<std::int32_t> ElementyBledne;
  // The elements whose bars lack a diameter or a cover after own bars were
  // given: per element its number in each such layer (1..4), 0 elsewhere.
  std::vector<std::array<std::int32_t, 4>> ElementyZlegoZbrojenia;
  std::vector<std::uint8_t> ElementyDoWymiarowania;  // shells
  // Elements of a foundation slab whose self-weight variant (header byte
  // 171) gives them no moments; empty: every element of a plate task.
  std::vector<std::uint8_t> ElementyDnaFundamentu;
  // Layer flags: some element has required, provided, overloaded reinforcement.
  std::array<bool, 4> WarstwaNiezbedna{}, WarstwaZadana{}, WarstwaPrzeciazona{};
  bool JestZbrojeniePlytowe = false, JestZbrojenieTarczowe = false, BrakZbrojenia = false;
  // Nothing reinforced and not yet said so: the next picture of the layer
  // says it once.
  bool BrakZbrojeniaDoZgloszenia = false;
  bool TrybZelbetu = false;
  bool TylkoPodglad = false;
  // The data dialogs show a set for reading only: no control changes it
  // and nothing is written (the set in memory is as before the showing).
  bool TylkoOdczytDanych = false;
  // The EN wall data and its cover dialog keep a set unchanged in either
  // state, the view of a run's design or the read-only display.
  bool DaneTarczyDoOdczytu() const { return TylkoPodglad || TylkoOdczytDanych; }
  // What each layer shows (by the layer code 1..7): 0 automatic, 1 the
  // required, 2 the provided, 3 added to the required, 4 added to the base
  // mesh; and the base mesh per layer (the least provided steel above 0).
  std::array<std::uint8_t, 8> TrybWarstwy{};
  std::array<double, 4> MinimaSiatki{};

  // ---- the working tables of a design run ----
  // Per thickness group: hX, hY, then e, e, 0, 0 or the ribbed tX, bX, tY, bY.
  std::vector<std::array<double, 6>> GrubosciElementow;
  // [material][thickness group] (1-based both, stored at (m - 1) * G + g - 1):
  // mean thickness, fcm, Ecm, effective modular ratio, creep coefficient.
  std::int32_t LiczbaMaterialowHistorii = 0, LiczbaGrubosciHistorii = 0;
  std::vector<std::array<double, 5>> DaneHistoriiObciazen;
  std::array<double, 4> GraniceXi{};
  std::vector<std::array<double, 2>> NaprezeniaWOsiPlyty;     // σsX, σsY per element
  std::vector<std::array<double, 3>> GrawitacyjneNaprezenia;  // σgX, σgY (σgXY) per element
  std::int32_t KodWyboruObwiedni = 1;
  bool FlagaLimitu4 = false;
  // The first result of the task's files that is no number, as the design
  // runs meet it ("Moment zginający (element 7)"): the run stops there,
  // writes nothing and names it.
  std::string BledneDaneWynikow;
  std::array<TPunktOsi, 3> PunktyOsiPowloki{};
  // The common axis system of a shell place picked on the model: its
  // first three nodes (x from the first to the second, the plane of the
  // three); a data dialog's OK stores their numbers in the set.
  std::vector<TPunktOsi> PunktyUkladuWspolnego;

  // ---- cracks ----
  TRysaPlyty RysaPlyty{};
  TRysaTarczy RysaTarczy{};
  std::vector<std::int32_t> WariantyDoRys;
  // The in-plane stresses of a shell (.SIP) asked by its EN data dialog:
  // typing them for picked elements, reading them at picked elements, the
  // component (1 σx, 2 σy, 3 both) and their map shown.
  bool ZadawanieNaprezen = false, OdczytNaprezen = false, MapaNaprezenWidoczna = false;
  std::uint8_t SkladowaNaprezenPowloki = 0;
  // Set while the map of those stresses is being drawn: its colour legend
  // labels the given stresses.
  bool RysowanieMapyNaprezen = false;
  // The stresses typed at picked elements while that pick lasts: one
  // record per element named (.SIP records), in the order first named.
  std::vector<TNaprezeniaPlyty> ListaNaprezenZadanych;
  double GranicaDozbrojeniaDol = -1, GranicaDozbrojeniaGora = -1, GranicaDozbrojeniaTarczy = -1;
  double MaksRysaDol = 0, MaksRysaGora = 0;
  double MinMomentRysujacyDol = 1e20, MinMomentRysujacyGora = 1e20;
  double MaksNaprezenieRysujace = 0;
  bool ZbrojenieDodaneRysy = false;
  double ModulSprezystosciStali = 200000;
  // The composite bar accepted in the EN plate dialog (fyd, fyk, Es in MPa
  // and the unit weight in kN/m³); empty while none is defined. It stays
  // while the program runs.
  std::vector<std::array<double, 4>> KompozytZadany;
  TMapaRys MapaRys;
  // The strip method of cracked-plate deflections.
  TPasmo Pasmo;

  // ---- shear ----
  TDaneScinania DaneScinania;

  // ---- read-outs and lists ----
  TOpcjeOdczytuZbrojenia OpcjeOdczytuZbrojenia;
  TOpcjeOdczytuScinania OpcjeOdczytuScinania;
  // The fire record of the current place (its record of .PPO).
  TWarunkiPPoz WarunkiPPoz{};
  // "Kalkulator wkładek", made on its first use and kept.
  std::shared_ptr<TFormKalkulator> Kalkulator;
  // Set by the calculator's "Zadaj" when it has written into an open
  // own-bars dialog: that dialog's next activation keeps its fields; its OK
  // or "Anuluj" clears the mark.
  bool PrzejeteZKalkulatora = false;
  bool TrybListyZelbetu = false;
  bool TlumaczOpisy = false;
  std::vector<std::string> BrakujaceOpisy;

  // ---- what the data dialogs keep between showings ----
  std::array<double, 4> OtulinaNominalna{};
  std::array<std::string, 21> KolumnaFyk, KolumnaFyd;  // working strength columns of the steel table
  std::array<double, 2> OtulinaTarczy{};
  bool PoliczonoWOknie = false;
  bool JednaGrubosc = true;
  std::vector<std::int32_t> ElementyWyroznione;
  std::string NazwaFragmentu;   // the group or region last chosen for the shown fragment

  TMenuZelbetu Menu;
  TOknoZelbetu Okno;
};

// The RC design mode of the results window switched on, its legend panel
// with the hand-point cursor.
inline void WlaczTrybZelbetu(TStanZelbetuPlyt& s) {
  s.TrybZelbetu = true;
  if (s.Okno.KursorLegendy) s.Okno.KursorLegendy();
}

}  // namespace qd6::wyniki
