#pragma once
// The drawing state of the results picture: where the picture goes (screen,
// picture file, printer page), the view (scale, zoom, offsets, projected and
// screen points of every node), the colours, fonts and messages the painters
// read, the display switches of the main window's menus, and the links from
// the computing code to the main window. It is a member of the program's one
// state object (Wyniki::Rysunek); every painter reads it and keeps nothing
// of its own between paints.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/podpis_rysunku.h"
#include "ui/geometria.h"
#include "ui/kolory.h"

namespace ui {
class Bitmap;
class Canvas;
}

namespace qd6::zelbet {
struct Przebicie;
}

namespace qd6::wyniki {

// Where a picture goes while the main painter draws it.
enum class CelRysunku : std::uint8_t {
  Ekran = 0,    // the main window's paint box
  Eksport = 1,  // a picture file, the clipboard, a picture printed with a list
  Strona = 2,   // a printer page at the printer's resolution
};

// The colour slots of the picture (Wyniki::KoloryRysunku), filled together
// from the background by UstawKoloryRysunku. The names of both pieces of the
// design are given: the role a painter uses and the colour it has on white.
enum SlotKoloru : int {
  KolorTla = 0,
  KolorBialy = 1,        // KolorJasny
  KolorCzarny = 2,       // KolorOpisu: dimension lines, descriptive texts
  KolorGranatowy = 3,    // KolorModelu: model lines
  KolorNiebieski = 4,    // KolorTekstu: texts
  KolorTurkusowy = 5,    // KolorZarysu: faint outline under a result
  KolorCzerwony = 6,     // KolorWyroznienia: highlights and warnings
  KolorSrebrny = 7,      // KolorSiatki
  KolorFuksja = 8,       // KolorLiniiZerowych
  KolorFioletowy = 9,
  KolorZielony = 10,
  KolorSeledynowy = 11,
};

// The kind of a read-out place (TMiejsceOdczytu::Rodzaj): the read-out
// that placed it and so what its node, element and words name.
enum class RodzajMiejsca : std::int32_t {
  kOdczytWspolrzednych = 0,     // a node's coordinates (Slowa[0] kSrodekLuku: an arc's centre)
  kOdczytUgiecWezla = 1,        // the displacements of a node
  kOdczytSilPretow = 2,         // bar forces at a node or a clicked place of a bar
  kOdczytMomentow = 3,          // plate moments
  kOdczytSilPoprzecznych = 4,   // shear forces of a plane element
  kOdczytSilTarczowych = 5,     // membrane forces of a plane element
  kOdczytNaprezenPretow = 6,    // bar stresses at a node or a clicked place of a bar
  kOdczytNaprezenPlaskich = 7,  // stresses of a plane element
  kOdczytReakcjiWezla = 8,      // the reactions of a support
  kOdczytOdporu = 9,            // the subgrade's response
  kOdczytZbrojeniaPlyty = 10,   // the reinforcement of a plate
  kOdczytRys = 11,              // cracks
  kOdczytGruntu = 12,           // the soil (its node: a grid node)
  kOdczytPrzebicia = 13,        // punching stress: the node field is the 1-based point of the control contour
  RodzajOdczytuNosnosci = 14,   // the capacity of steel or timber bars
  OdczytKlasStali = 15,         // the steel class of a bar picked for the design
  kOdczytOdleglosci = 16,       // a distance: the node field the first node, the first word the second
  OdczytDrewna = 17,            // the timber data of a bar picked for the design
  kOdczytStrefy = 18,           // an overloaded zone
  kOdczytSredniejSciany = 19,   // a wall line of the reaction averages: its first and last node, the added length
  kOdczytGrubosci = 20,         // a thickness ("Odczyt grubości")
  kOdczytObszaru = 21,          // the place of a region of plane elements read as one
  kOdczytNaprezenWOsiPlyty = 22,  // the stresses in the plate axis
  kOdczytElementowDna = 23,     // the bottom elements of a foundation slab ("Elementy dna")
  kOdczytWypadkowej = 24,       // a segment resultant
  kOdczytOsiPlaskich = 46,      // the axes of its plane element
  kOdczytOdksztalcen = 77,      // the strains of a plane element
  kOdczytZbrojeniaTarczy = 100,  // the reinforcement of a wall
  kOdczytStaliPowlok = 122,     // the capacity of a steel shell
  kOdczytMiejscaZelbetowego = 200,  // a place of an RC member (a plaque of the member sketch or a free screen point)
};
using enum RodzajMiejsca;

// A read-out place picked on the picture (in memory, 120 bytes as the
// read-out commands keep it). The label painters use the kind, the node,
// the element, the label's offset and size, and the position along a bar.
#pragma pack(push, 1)
struct TMiejsceOdczytu {
  std::int32_t Flagi = 0;           // 0: first byte a flag of the pick
  RodzajMiejsca Rodzaj = kOdczytWspolrzednych;  // 4
  std::int32_t Wezel = 0;           // 8: node position (1-based), 0 none
  std::int32_t Element = 0;         // 12: bar or plane element (1-based), 0 none
  std::int32_t X = 0, Y = 0;        // 16: screen point of a free place
  std::int32_t OdsuniecieX = 0;     // 24: label offset from the place's point
  std::int32_t OdsuniecieY = 0;     // 28
  std::int32_t SzerokoscEtykiety = 0;  // 32: size of the box drawn last
  std::int32_t WysokoscEtykiety = 0;   // 36
  std::int32_t Slowa[2] = {};       // 40
  double Polozenie = 0;             // 48: fraction along the bar (or an angle)
  double Dane[8] = {};              // 56: kind-specific
};
#pragma pack(pop)
static_assert(sizeof(TMiejsceOdczytu) == 120);
static_assert(offsetof(TMiejsceOdczytu, Rodzaj) == 4 && offsetof(TMiejsceOdczytu, Wezel) == 8);
// The first word (Slowa[0]) of a coordinate place (kind 0) that is the
// centre of an arc through three picked nodes.
constexpr std::int32_t kSrodekLuku = 1;
// A region of picked plane elements read as one (the reinforcement averaged
// over it): up to 20 elements and the read-out place (1-based) that labels
// it; the place's node field holds the region's number.
#pragma pack(push, 1)
struct TObszarOdczytu {
  std::int32_t Liczba = 0;          // 0: elements in the region
  std::int32_t Miejsce = 0;         // 4: the labelling place (1-based)
  std::int32_t Elementy[20] = {};   // 8: plane elements (1-based)
};
#pragma pack(pop)
static_assert(sizeof(TObszarOdczytu) == 88);
static_assert(offsetof(TObszarOdczytu, Elementy) == 8);

// The pick method of a running pick, named on the status strip.
enum class MetodaWyboru : std::uint8_t { Brak, Klikiem, Okno, Odcinek, Lamana, TrzyWezly, Wielokat, Plaszczyzna };

// Check marks of the main window's display items that the painters read.
// The window keeps each item's mark equal to its switch here.
struct PrzelacznikiRysunku {
  bool SiatkaModelu = false;      // "Zarys modelu": the model in the outline colour under deflections
  bool PokazBrzegi = false;       // "[B] Brzegi": only the free edges of plane elements
  bool NumeryWezlow = false;      // "Węzłów"
  bool NumeryBelek = false;       // "Prętów"
  bool NumeryPlaskich = false;    // "Powłok"
  bool IkonyWezlow = false;       // "Ikony węzłów"
  bool PokazIkonyPodpor = false;  // "[P] Ikony podpór"
  bool PokazSlupy = false;        // "[S] Zarysy słupów"
  bool PokazOpisPodpor = false;   // "Pokaż opis podpór"
  bool Gabaryty = false;          // "Gabaryty": overall dimensions
  bool UkladyWezlowe = false;     // node systems
  bool UkladScian = false;        // "Układy ścian": the turned systems of supports in walls
  bool BelkiWPlycie = false;      // "Belki w płycie": the elements of beams in plates filled
  bool RozneOdczyty = false;      // "Różne odczyty": read-outs stay over the other layers
  bool ZarysModelu = true;        // "Zarys siatki" of a fragment
  bool CalyModelFrag = false;     // "[C] Cały model": every point counts for the extent
  bool PrzegubyPokaz = false;     // hinges shown
  bool NumeryWlasne = true;       // the task's own numbers, else running numbers
  bool UkladyPlaskich = false;    // "[V] Układy wsp.płaskich"
  bool TylkoOsZ = false;          // "Oś z` płaskich": only the z axis of plane elements
  bool StronyElem = false;        // "[K] Strony elem.": the model shaded by element sides
  bool PokazMarkerEl = false;     // "Pokaż markery": the element markers drawn
  bool PokazWym = false;          // "Pokaż wymiary": the dimension lines drawn
  bool PokazOsie = false;         // "[O]Pokaż osie": the construction axes of .OSP drawn
  bool PokazGrubosci = false;     // "[G] Grubości": the thickness outlines of plane elements
  bool PokazOdcGrub = false;      // "Pokaż odczyty" of "Odczyt grubości": the thickness labels drawn
  bool PodkladCAD = false;        // "[A] Podkład CAD": the lines of the task's .CAD drawn under the model
  bool GrubaLiniaCAD = false;     // Ctrl+A: the underlay's lines two pixels wide
  // "Narożniki modelu" (Ctrl+B): the folds of a shell drawn with its free
  // edges; the dialog no longer shown on Ctrl+B.
  bool PokazNaroza = true;
  bool BezOknaNarozy = false;
};

// A dimension line of the picture, kept in memory while the program runs.
struct TWymiar {
  std::uint8_t Widok = 0;        // the projection it was made in; drawn only there
  std::int32_t Wezel1 = 0, Wezel2 = 0;  // node positions (1-based)
  bool Pionowy = false;          // measures the screen's vertical
  bool Poziomy = false;          // measures the screen's horizontal
  double Odsuniecie = 0;         // from the first node, model metres; its sign gives the side
  double Wartosc = 0;            // the measured length, metres
};

// The links of the computing code to the main window (installed by the
// window; a test leaves them empty or puts its own there).
struct OknoWynikow {
  std::function<void()> Przerysuj;                     // PaintBoxSzkicPaint
  // "[V] Układy wsp.prętów" and "Tylko osie y`z` prętów" ticked as their
  // flags of WarstwyPretow.Pokaz now stand.
  std::function<void()> ZaznaczUkladyBelek;
  std::function<void(bool powiekszony)> KolorPowieksz; // SpeedButtonZoom: purple when zoomed
  std::function<void()> UkryjLegende;                  // PanelLegenda hidden, legend not shown
  std::function<void()> UkryjPaneleWyniku;             // the five legend panels hidden
  std::function<void(bool wlacz)> DostepPrzyciskow;    // UstawDostepPrzyciskow
  // The text summary window over BuforListy (PokazZestawienie).
  std::function<void()> PokazZestawienie;
  // The punching check in progress, nullptr when none: its control
  // perimeter is printed beside the picture of the punching summary.
  std::function<const zelbet::Przebicie*()> PrzebicieBiezace;
  // The punching dialog is open (shown, or hidden while its picks run):
  // the picture leaves out the axes symbol then.
  std::function<bool()> TrybPrzebicia;
  // The punching dialog moves, deletes, adds or reads contour points: the
  // model drawing marks the points read out.
  std::function<bool()> EdycjaKonturuPrzebicia;
  std::function<void()> ZakonczProgram;                // ends the program at once
  // SpeedButtonNielin offered as "Wyjątkowe": the accidental-load run of a
  // designed plate.
  std::function<void()> PokazWyjatkowe;
  // Whether the main window shows a panel at the right of the picture
  // (PanelPrz or PanelSklad) and how wide it is (PrawaKrawedzRysunku).
  std::function<int()> SzerokoscPaneluPrawego;
  // The width of the component panel PanelSklad while it is visible, 0
  // otherwise: texts at the top right keep clear of it even where the
  // section panel sets the right edge.
  std::function<int()> SzerokoscPaneluSkladowych;
  // The main window's legend panel is visible (the "Rastry" check of the
  // caption dialog is offered only then).
  std::function<bool()> LegendaWidoczna;
  // The legend panel's width while it is visible, 0 otherwise.
  std::function<int()> SzerokoscLegendy;
  // The RC design panel (PanelWymiar) is shown.
  std::function<bool()> PanelWymiaruWidoczny;
  // The punching check is in its column or pier mode ("Słup (podpora)" or
  // "Filarek" ticked).
  std::function<bool()> PrzebicieSlupa;
  // A column bar of a shell is being picked for the punching check
  // ("Filarek" ticked in a shell) and no contour is worked on yet.
  std::function<bool()> WyborSlupaPowloki;
  // The first/second elements button of the picture: its caption, or
  // empty to hide it, and its left edge (pixels in the picture panel).
  std::function<void(const std::string& napis, int lewa)> PanelPorownania;
  // The width of the button for a caption, and that of the component
  // panel whether shown or not (pixels).
  std::function<int(const std::string& napis)> SzerokoscPrzyciskuPorownania;
  std::function<int()> SzerokoscPaneluSkladu;
  // The stress labels at the contour points read out while the punching
  // dialog is open (canvas, width, height).
  std::function<void(ui::Canvas&, int, int)> NaprezeniaPrzebicia;
  // The control perimeter over the plate while the punching dialog is open
  // (canvas, width, height).
  std::function<void(ui::Canvas&, int, int)> KonturPrzebicia;
  // The point forces of the chosen cases while a place of a point force is
  // picked for the punching check (canvas, width, height).
  std::function<void(ui::Canvas&, int, int)> SchematySilSkupionych;
  // The plane elements of the plate beams chosen in "Siły w belce", and
  // the one material chosen for a fragment with its number and name
  // (canvas, width, height).
  std::function<void(ui::Canvas&, int, int)> ElementyGrupy, NumerMaterialu;
  // The labels of the steel and of the timber design data at the middle of
  // the picked bars, while their "Pokaż odczyty" is ticked (canvas, width,
  // height).
  std::function<void(ui::Canvas&, int, int)> OpisyStali, OpisyDrewna;
  // A beam of the plate is designed with its reinforcement ("Zbrojenie
  // belki (pręta)" ticked): the reinforcement picture says so.
  std::function<bool()> BelkaZeZbrojeniem;
  // The drawing-description dialog ("Ustawienia" of the caption dialog).
  std::function<void()> OpisRysunku;
  // The picture printed under line `linia` of a list's open page (the
  // model alone with `tylkoModel`); the height of its box in mm.
  std::function<int(int linia, bool tylkoModel)> RysunekPodLinia;
  // The member sketch replaces the picture: its places are picked by a
  // window, so "Wybór oknem" is ticked.
  std::function<void()> WyborOknemSzkicu;
  // The picture's cursor once it is painted: the cross while a polygon is
  // picked, else the default unless the hand drags or clicks zoom.
  std::function<void()> KursorRysunku;
  // The section box (PanelPrz) painted again while it is shown.
  std::function<void()> RysujPrzekroj;
};

struct TPrzebiegi;

// The courses window's box on a printed or saved picture ("Rysuj" of the
// window): while Przebiegi is set the painter draws the courses into the
// picture at the window's place.
struct TDrukPrzebiegu {
  const TPrzebiegi* Przebiegi = nullptr;
  std::int32_t Lewy = 0, Gora = 0, Szerokosc = 0;  // the window's place and its drawing's width (screen pixels)
  std::int32_t SzerokoscPanelu = 0;                // the main picture's width on the screen
  bool StalaSkala = false, Razem = false, Minimum = false;
  std::vector<std::pair<std::string, int>> Wiersze;  // label and component of each row
};

// One picked piece of a beam's or strip's axis: its first, second and
// third node (model positions, 1-based; the third unused by a straight axis
// in a plate).
struct TOsBelki {
  std::uint8_t Prosta = 1;
  std::int32_t Wezly[3] = {};
  std::int32_t LiczbaWezlow = 0;  // nodes found along the piece
  double KoniecPrzebiegu = 0;     // the station at the piece's end, m
};

struct TStanRysunku {
  // ---- where the picture goes ----
  CelRysunku Cel = CelRysunku::Ekran;
  std::int32_t LewyMargines = 0, GornyMargines = 0;  // the frame's corner on the canvas
  std::int32_t SzerokoscRysunku = 0, WysokoscRysunku = 0;  // the paint box, pixels
  std::int32_t WysokoscPaskaStanu = 0;  // the main window's status bar, pixels
  double SkalaStrony = 0;       // device pixels per mm of paper (page output); 5 for picture files
  std::int32_t SkalaWydruku = 0;  // n of the printed scale 1:n
  double PiksceleNaMilimetr = 0;  // of the last page printed
  int GruboscMapy = 3;          // pen width of map symbols: 3 on the screen, PRINTER GrMapa on paper
  TDrukPrzebiegu DrukPrzebiegu;

  // ---- the view (scale, zoom and offsets of the transform) ----
  // A point with projected coordinates (u, v) measured from (MinRzutuX,
  // MinRzutuY) is drawn at x = round(z·(s·u)) + LewyMargines - PrzesuniecieX,
  // y = GornyMargines + PrzesuniecieY - round(z·(s·v)); s = SkalaRysunku
  // (pixels per metre at zoom 1), z = Powiekszenie.
  double SkalaRysunku = 0;
  double Powiekszenie = 1;
  std::int32_t PrzesuniecieX = 0, PrzesuniecieY = 0;
  double MinRzutuX = 0, MinRzutuY = 0;
  double ZakresX = 0, ZakresY = 0;
  double SrodekWidokuX = 0, SrodekWidokuY = 0;  // the middle of the extent, moved by panning
  double OstatniSrodekX = 0, OstatniSrodekY = 0;  // the arguments of the last UstawSrodekRysunku
  std::int32_t OstatniSrodekPx = 0, OstatniSrodekPy = 0;
  std::array<std::uint8_t, 3> KolejnoscOsi{1, 2, 3};
  double SkalaUgiec = 0;        // model metres of drawing per millimetre of displacement
  bool SkalaUgiecStala = false; // the user fixed it
  double DrugieMaksimum = 0;    // the largest vertical displacement of a compared task
  // Added to every displacement (mm) before it is scaled; typed in "Wektor
  // korekty", back to zero whenever the envelope is switched on.
  std::array<double, 3> WektorKorekty{};
  double MnoznikLiczb = 1;      // multiplier of shown numbers; never 0
  double SkalaWidokow = 1;      // multiplier of the ordinates of views
  int KierunekRolki = 1;        // -1 with CLOSE Mysz

  // Projected points (N nodes, then P intermediate bar points), deformed
  // (twice as many in the envelope: maxima first) and on the screen.
  std::vector<std::array<double, 2>> PunktyRzutu, PunktyRzutuUgiete;
  std::vector<ui::TPoint> PunktyEkranu, PunktyEkranuUgiete;
  std::vector<ui::TPoint> SrodkiPretowEkranu, SrodkiPlaskichEkranu;
  // The bars and the plane elements that carry an element marker ("Marker
  // elementu"), in pick order; the shell's RC design of "Markery" takes
  // the marked plane elements.
  std::vector<std::int32_t> MarkeryPretow, MarkeryElementow;
  // The node, bar and plane element searched by number ("Pokaż węzeł",
  // "Pokaż pręt", "Pokaż element"), marked on every picture; 0 none.
  std::int32_t SzukanyWezel = 0, SzukanyPret = 0, SzukanyElement = 0;
  // MAIN "Stare": plane elements are called "Element" whatever the model.
  bool StareNazwy = false;
  // The dimension lines, in the order they were made.
  std::vector<TWymiar> WymiaryRysunku;
  std::vector<std::array<std::int32_t, 4>> LinieCADEkranu;
  // The underlay's pen as the family's SCREEN values give it: KolorCad "1"
  // to "16", LiniaCad "1" to "4" (empty when the value is missing).
  std::string KolorCad, LiniaCad;
  // The largest shown displacement and where it is (the deflection arrow).
  double NajwiekszePrzemieszczenie = 0;
  std::array<double, 2> PunktNajwiekszego{}, PunktNajwiekszegoUgiety{};

  // ---- fonts, messages, modes ----
  int CzcionkaRysunku = 4;  // read-outs (VURODA Czcionka), index into 4..28 pt
  int CzcionkaOpisu = 4;    // descriptions and print titles (VURODA FontOpis)
  int CzcionkaLiczb = 4;    // numbers (VURODA Liczba)
  std::string KomunikatRysunku;  // the status strip; empty none
  bool TrwaCzytanieZPlikow = false;  // "Czytanie z plików" while the task is read
  bool Przesuwanie = false;      // the picture is dragged: only the model is drawn
  // The value labels of the punching perimeter are left out (while the
  // punching summary's picture goes to the clipboard).
  bool BezOpisowWartosci = false;
  bool TrybPowiekszeniaOknem = false;
  bool TrybPowiekszeniaKlikiem = false;
  bool WyborWToku = false;       // a command waits for picks on the picture
  bool ModelSam = false;         // the model is drawn first (ModelPodWynikami)
  bool TylkoModel = false;       // the picture is the model alone
  bool TrybWykresu = false;      // a diagram along a line is shown
  bool Wektory = false;          // displacement vectors of picked places
  bool LegendaObciazen = true;   // the load legend after the picture
  bool SprawdzicBelkiPlyty = false;  // plate beams checked once at the first repaint
  bool TrybOsiadania = false;    // settlements on layered subsoil: the header is not written
  // The form of the derived-analyses dialog, set by its caller: the
  // deflections of a cracked plate, the accidental loads.
  bool TrybZarysowania = false, TrybWyjatkowy = false;
  bool ZadaniePochodneUtworzone = false;  // the last derived-analyses dialog made a task
  // The derived-analyses dialog was accepted: the header in memory is the
  // old task's and is not written back any more.
  bool BezZapisuNaglowka = false;
  // The task has no released degrees of freedom (no .WIE file); set when the
  // results open, the variant is stepped and the subgrade layer is entered.
  bool BezOdebranychStopni = true;
  // How the shown fragment was made, 0 while the whole model is shown; the
  // mesh outline lies under the picture of a fragment while "Zarys siatki"
  // is checked.
  std::uint8_t StanFragmentu = 0;
  // The 1-based positions of the items ticked in the open check list of a
  // fragment by material, section or thickness (7, 8, 9 above), which are
  // the numbers of those materials, sections or thickness groups; the
  // picture shows their elements while the list is open.
  std::vector<std::int32_t> ZaznaczoneNaLiscie;
  // The node flags of the fragments before the last choices, one node-count
  // snapshot after the other, newest last ("Cofnij").
  std::vector<std::uint8_t> HistoriaFragmentow;
  // The view matrix when "Przebicie" was last pressed (all 0 before): the
  // whole model puts it back.
  std::array<double, 9> MacierzPrzebicia{};
  // The range of shown values ("Przedział"); no range while the maximum is
  // below -1e10 or the minimum above 1e10.
  std::array<double, 2> ZakresPokazany{-1e20, 1e20};
  bool ZakresWlaczony = false;
  bool ZakresPominiety = false;
  std::string DataWydruku;   // a date set in the settings dialog, empty: today

  // Read-outs: the lines of the next label (at most 30 characters each,
  // emptied by the label painters), the picked places, the pick set and
  // the per-item icon flags that a pick command sets.
  std::vector<std::string> LinieEtykiety;
  std::vector<TMiejsceOdczytu> MiejscaOdczytu;
  // The points of computed read-outs (the arc centres): a coordinate place
  // whose first word is kSrodekLuku names one by its 1-based index in the
  // node field.
  std::vector<std::array<double, 3>> PunktyOdczytu;
  // The label boxes of read-out places the last screen picture drew, for
  // moving them with the mouse: the place (index into MiejscaOdczytu), the
  // box, the place's point, and whether the place's offset names the box's
  // top left corner (else its bottom right).
  struct PudelkoEtykiety {
    std::size_t Miejsce = 0;
    ui::TRect Pudelko{};
    ui::TPoint Punkt{};
    bool OdLewegoGornego = true;
  };
  std::vector<PudelkoEtykiety> PudelkaEtykiet;
  // A label being moved: which box, the box where it is now and the mouse's
  // offset from its top left corner.
  bool PrzesuwanaEtykieta = false;
  PudelkoEtykiety ChwyconaEtykieta{};
  ui::TRect RamkaEtykiety{};
  ui::TPoint ChwytEtykiety{};
  // The points of the reinforced-concrete member places (read-out kind 200),
  // emptied with those marks and when a pick or tool mode ends.
  std::vector<ui::TPoint> PunktyMiejscZelbetowych;
  std::vector<TObszarOdczytu> ObszaryOdczytu;
  std::vector<std::int32_t> ZbiorWyboru;
  // The bars of the last member refused for its sections or its bend: with
  // "[V] Układy wsp.prętów" only their axes are drawn, until the next check
  // or the axes are switched off.
  std::vector<std::int32_t> PretyOdrzucone;
  // The strips of the last strip sums ("Siły w paśmie"): their axis lines
  // and the elements they cover, shown while PasmaPokazane is on (the strip
  // sums set it; "Zakończ" and closing the shown result clear it).
  std::vector<TOsBelki> LiniePasm;
  std::vector<std::int32_t> ElementyPasma;
  bool PasmaPokazane = false;
  // The listed design places of the RC beams and columns: nodes (model
  // positions), negative for a place of the other kind at that node.
  std::vector<std::int32_t> MiejscaWymiarowania;
  // Nodes of the object hinges (.PGP, then .PGO), read once per task.
  std::vector<std::int32_t> WezlyPrzegubow;
  bool WezlyPrzegubowCzytane = false;
  std::vector<std::uint8_t> IkonyWezlow, IkonyPretow, IkonyPlaskich;
  // Per plane element 1 when it has plastified (.PES below 1), filled while
  // "Uplastycznienia" is ticked and empty otherwise.
  std::vector<std::uint8_t> ElementyUplastycznione;
  MetodaWyboru Metoda = MetodaWyboru::Brak;
  bool WyborWezla = false;          // a node pick runs
  std::int32_t ZapamietanyWezel = 0;

  // The caption of the last picture and the page being printed.
  TPodpisRysunku Podpis;
  StanStronyRysunkow Strona;
  bool KolorowyWydruk = false;  // PRINTER Kolorowa (or the clipboard's colour choice) for this output
  int GruboscLiniiWydruku = 1;  // PRINTER GrLini for this output
  // The fill patterns of printed maps by number, read when first used.
  std::map<int, std::shared_ptr<::ui::Bitmap>> WzoryKlas;

  PrzelacznikiRysunku Pokaz;
  UstawieniaDrukarki Drukarka;
  int RozmiarIkonyPodpory = 15;  // CLOSE IkonaPdp
  int SkalaSymboli = 1;          // WielkoscPodpor: multiplies support arrows
  int WielkoscOsi = 1;           // multiplies local axis symbols
  int PolozeniePlakietek = 0;    // 0..3
  std::array<bool, 3> OsObrotuRolki{};  // "XX", "YY", "ZZ" down
};

}  // namespace qd6::wyniki
