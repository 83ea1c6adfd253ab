#pragma once
// The sketch's state, kept in the editor's state object: the view (projection,
// fit, zoom and the screen points of the model), the drawing state every
// layer reads, and the number labels and read-outs placed on the sketch.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/podpis_rysunku.h"
#include "common/rekord.h"
#include "komunikaty/wzory_rastrow.h"
#include "ui/canvas.h"
#include "ui/geometria.h"

namespace qd6::edytor {

struct StanWidoku {
  // xmin, xmax, ymin, ymax, zmin, zmax of the visible nodes, and a spare copy.
  std::array<double, 6> ZakresWezlow{};
  std::array<double, 6> ZakresWezlowZapas{};
  // umin, umax, vmin, vmax of the visible nodes' view coordinates.
  std::array<double, 4> ZakresRzutu{};
  // du, dv: the shown centre measured from (umin, vmin), metres.
  std::array<double, 2> SrodekRzutu{};
  double SkalaRysunku = 0;  // S, pixels per metre at zoom 1
  double Powiekszenie = 1;  // Z
  std::int32_t PrzesuniecieX = 0;
  std::int32_t PrzesuniecieY = 0;
  // The arguments of the last fit.
  double SrodekDu = 0, SrodekDv = 0;
  std::int32_t SrodekXc = 0, SrodekYc = 0;
  std::int32_t SzerokoscSzkicu = 0;
  std::int32_t WysokoscSzkicu = 0;
  std::int32_t PoczatekX = 0;  // origin of the sketch on the canvas
  std::int32_t PoczatekY = 0;
  std::array<std::uint8_t, 3> OsieWidoku{1, 2, 3};
  std::vector<std::array<double, 2>> RzutyWezlow;  // (u, v) per node
  std::vector<ui::TPoint> PunktyWezlow;
  std::vector<ui::TPoint> PunktySrodkowPretow;
  std::vector<ui::TPoint> PunktySrodkowPlaskich;
  bool PokazWszystkieWezly = false;
  // "Pokaż cały" of the fragment menu: the fit takes every node and the
  // sketch outlines the hidden part too, while a fragment is shown.
  bool PokazCaly = false;
  bool GenerowanieObszaru = false;
  // The CAD underlay: the lines of the task's .CAD in memory (x1, y1, x2,
  // y2 in the underlay's plane), their extents xmin, xmax, ymin, ymax (all
  // 0 until computed), their sketch lines (x1, y1, x2, y2 from the frame's
  // corner) and their ends in model coordinates, each once (snap points).
  std::vector<std::array<double, 4>> LinieCAD;
  std::array<double, 4> ZakresCAD{};
  std::vector<std::array<std::int32_t, 4>> LinieCADEkranu;
  std::vector<std::array<double, 3>> PunktyCAD;
  bool PokazCAD = false;       // "[A] Podkład CAD"
  bool CalyZarysCAD = false;   // "Cały zarys CAD": the view fitted to the underlay
  bool PokazWezlyCAD = true;   // "Węzły CAD": squares at the line ends
  bool GrubaLiniaCAD = false;  // Ctrl+A: underlay lines 2 pixels wide
  std::string PlikPodkladu;    // the drawing file of the last import
  // The zoom button's lettering colour follows the zoom (set by the window).
  std::function<void(bool powiekszony)> KolorPrzyciskuPowieksz;
};

// A dimension line between two nodes of a flat view, kept while the editor
// runs (never in a task file).
struct TWymiar {
  std::uint8_t Rzut = 0;       // the view it was placed in: 1 YZ, 2 XZ, 3 XY
  std::int32_t Wezel1 = 0;     // node A (1-based)
  std::int32_t Wezel2 = 0;     // node B
  std::uint8_t Pionowy = 0;    // measures the vertical distance of the view
  std::uint8_t Poziomy = 0;    // measures the horizontal distance
  double Odsuniecie = 0;       // the line's distance from A across, metres
};

// One vertex of a figure of "Pole wielokąta": its figure number (1, 2, …;
// negative for a subtracted figure) and its node. A stored figure is
// closed: its last entry repeats its first node.
struct TWierzcholekFigury {
  std::int32_t NumerFigury = 0;
  std::int32_t Wezel = 0;
};

// A load case distributed into load fields on the sketch: the fields picked
// while it is being distributed, or a finished distribution shown.
struct StanRozkladuNaSzkicu {
  // A case being distributed (its picks running); a finished distribution
  // shown ("Pokaż rozłożone").
  bool WToku = false;
  bool PokazPolaRozkladu = false;
  bool NaPretach = true;    // the fields are made of bars, else of plane elements
  std::int32_t Schemat = 0;  // the distributed case S
  // Per bar or plane element the field case it belongs to, 0 none.
  std::vector<std::int32_t> PolaElementow;
  // The field cases in use, in the order they came; field i takes colour
  // (i − 1) mod 16.
  std::vector<std::int32_t> UzytePola;
  // The switches of "Obciążenia rozłożone": what a field label says and
  // whether the labels are placed by themselves.
  bool OpisNumerPola = true;
  bool OpisNumerSchematu = false;
  bool OpisWartosci = false;
  bool OpisAutomatyczny = false;
  // "Pokaż odczyty" of the load menu: the loads of the field cases and the
  // labels are drawn.
  bool PokazOdczytyZmienne = false;
};

// The support type shown alone on the sketch.
struct TypPodporyNaSzkicu {
  bool Pokaz = false;
  std::int32_t Typ = 0;  // 1-based record of .TYP
  // A kind dialog shows the type: type 1 is named on the sketch.
  bool DialogOtwarty = false;
};

struct StanRysunku {
  int CelRysunku = 0;             // 0 screen, 1 picture, 2 printer
  double PunktyNaMilimetr = 4.0;  // printer dots per millimetre (4 for pictures)
  std::int32_t PoczatekRamkiX = 0;
  std::int32_t PoczatekRamkiY = 0;
  // The frame's width and height of the drawing under way (the painter's
  // arguments), which bound the label boxes.
  std::int32_t SzerokoscRamki = 0;
  std::int32_t WysokoscRamki = 0;
  // The width of the main window's section panel over the sketch's top
  // right while it is shown, else 0: texts written there keep clear of it.
  std::int32_t SzerokoscPaneluPrzekroju = 0;

  // The drawing palette (UstawKoloryRysunku) and the background of the sketch.
  ui::Color KolorTla = ui::clWhite;
  ui::Color KolorGranatowy = ui::clNavy;
  ui::Color KolorNiebieski = ui::clBlue;
  ui::Color KolorCzerwony = ui::clRed;
  ui::Color KolorSrebrny = ui::clSilver;
  ui::Color KolorRozowy = ui::clFuchsia;
  ui::Color KolorFioletowy = ui::clPurple;
  ui::Color KolorZielony = ui::clGreen;
  ui::Color KolorJasnozielony = ui::clLime;
  // The 20-colour value scale, entries 1..20 (entry 0 unused).
  std::array<ui::Color, 21> SkalaKolorow{};

  // Menu checks and command states the layers read.
  bool CzytanieModelu = false;
  bool Skurczone = false;         // "[S] Skurczone"
  bool PokazBrzegi = false;       // "[B] Pokaż brzegi"
  bool PokazOczka = true;         // "[N] Pokaż siatkę": the outline of every plane element
  bool ZarysDruciany = false;     // "[K] Zarys druciany": shells as outlines, not shaded faces
  bool PokazIkonyPodpor = false;  // "[P] Podpory"
  bool NumeryWezlow = false;      // "Numeracja"
  bool NumeryPretow = false;      // "Numery prętów"
  bool NumeryPlaskich = false;    // "Numery płaskich"
  bool IkonyWezlow = false;       // "Pokaż węzły" / "Węzły siatki"
  bool TylkoBelki = false;        // "tylko Pręty"
  bool TylkoPlyty = false;        // "tylko Powłoki"
  bool ZarysModelu = true;        // "&Zarys modelu": the hidden part outlined under a fragment
  std::vector<TWymiar> Wymiary;   // the dimension lines ("Wymiary")
  bool PokazWymiary = false;      // "Pokaż wymiary"
  bool SiatkaWybor = false;       // "Siatka"
  bool KursorReki = false;        // the view is being dragged
  bool PowiekszanieRolka = false; // the view is being zoomed with the wheel: shells as wire outlines
  bool OknoObrotow = false;       // the view-rotation dialog "Obroty" is open
  bool Kolorowa = false;          // PRINTER Kolorowa: colour on pictures and prints
  // The hatch patterns of maps on paper, read once a run (a cache the
  // painters fill, which take the state read-only).
  mutable WzoryRastrow WzoryMap;
  bool PokazMat = false, MapaMat = false, PokazGrubosci = false, KoloryG = false, PokazPrz = false;
  bool SlupkiG = false;  // "Słupki" of the thickness display (when "Kolory" is not ticked)
  // The thicknesses of double elements shown: 0 of all elements, 1 of the
  // first ones ("Pierwsze elementy"), 2 of the second ones ("Drugie elementy").
  std::uint8_t WidokPodwojnychG = 0;
  bool BezOpisu = false;           // "[M] Bez opisu": value displays draw no labels
  std::int32_t SkalaWartosci = 1;  // "Skalowanie": the multiplier of the value displays
  bool SaCisnienia = false, SaTemperatury = false;
  bool PokazKaty = false;   // "Pokaż kąty": the angle read-outs
  bool PokazWsp = false;    // "Pokaż odczyty" of "Współrzędne": coordinate read-outs
  bool PokazOdl = false;    // "Pokaż odczyty" of "[L] Odległości": distance read-outs
  bool PokazZarysSlupow = false;  // "Zarys ścian i słupów": column and wall outlines under supports
  bool PokazOsie = false;   // "[O] Pokaż osie": the construction axes of .OSP
  // While the axis choice of a fragment previews the checked axes and
  // levels: one byte per node, 1 for the nodes in their planes (empty: no
  // preview). While the element-group dialog is open its checked groups
  // are shown (PodgladGrup).
  std::vector<std::uint8_t> WezlyNaOsiach;
  bool PodgladGrup = false;
  // "Pole wielokąta": the figures stored so far, shown while its pick runs
  // (TrybWielokata).
  std::vector<TWierzcholekFigury> FiguryWielokata;
  bool TrybWielokata = false;
  bool PokazToryJazdy = false;  // "Pokaz tory jazdy": the tracks of the moving loads
  // "Opis sił" and "Pokaż odczyty" of the moving- and field-force menu.
  bool OpisSilPolowych = false, PokazOdczytySilRuchomych = false;
  // "Większych od" / "Wszystkich": field forces described only above this
  // |Pz|, kN (0 all).
  double ProgOpisuSilPolowych = 0;
  // "Siły poza siatką": the field forces left outside the model labelled.
  bool OpisSilPozaSiatka = false;
  // The forces picked for moving (k > 0 field force k of the case, -k the
  // k-th force left outside the model) and, while forces are being picked,
  // the points of all moving and field forces.
  std::vector<std::int32_t> WybraneSily;
  std::vector<std::array<double, 3>> PunktySilPolowych;
  bool Gabaryty = false;    // "Gabaryty": the overall dimensions
  bool KrotkiePrety = false;  // the check before a calculation found bars below the least length
  // The section commands' display of the picked bars and of the section
  // axes of the bars in PretyKierunkowPrzekrojow, which the orientation
  // dialog fills while its "Układ wsp." is ticked.
  bool KierunkiPrzekrojow = false;
  std::vector<std::int32_t> PretyKierunkowPrzekrojow;
  bool TylkoIkony = false;  // "Tylko markery" of "Współrzędne": read-outs as markers only
  bool PokazImp = false;         // "Pokaż imp." of "Imperfekcje"
  bool PokazOdczytyImp = false;  // "Pokaż odczyty" of "Imperfekcje"
  bool PokazWspWezlow = false;  // "Współrzędne" of "Różne": region corners labelled with their coordinates
  // The element-kind layers: "Pokaż miejsca" of double bars and of double
  // plane elements, of plane strain and of cracking elements, and
  // "Pokaż odczyty" of filigree and of cracking elements.
  bool PokazPodwojnePre = false, PokazPodwojnePow = false, PokazPSO = false, PokazPek = false;
  bool PokazOdczytyFili = false, PokazOdczytyPek = false, PokazOdczytyBelek = false;
  // "Kolory", "Słupki" and "Brzegi" of the filigree menu's "Jak pokazać".
  bool KoloryStan = false, SlupkiStan = false, LinieStan = false;
  bool PokazOdczytyPodwojnych = false;  // "Pokaż odczyty" of "Podwójne" (bars and plane elements)
  // "Pokaż" of "Wsporniki", "Pokaż cięgna" (or the cable read-out pick) and
  // "Pokaż odczyty" of "Cięgna".
  bool PokazWsporniki = false, PokazCiegna = false, PokazOdczytyCiegien = false;
  // "Pokaż odczyty" of "Końce prętów" and of the hinge menu.
  bool PokazOdczytyKoncow = false, PokazOdczytyPrzegubow = false;
  // "Pokaż odczyty" of the nodes and elements found by the searches.
  bool PokazOdczytyWez = false, PokazOdczytyBel = false, PokazOdczytyPl = false;
  std::array<bool, 3> OsObrotuRolka{};        // "XX", "YY", "ZZ" down
  // The local axes on the sketch: "[V] Układy wsp.prętów" or "Tylko osie
  // y`z` prętów", "[V] Układy wsp.płaskich"; which of x`, y`, z` each draws.
  bool UkladyBelek = false, UkladyPlyt = false;
  // "Układy węzłowe" (and "Pokaż układy" of the nodes menu): the node
  // systems with their defining points.
  bool UkladyWezlowe = false;
  bool UkladyScian = false;  // "Układy wsp.ścian": the axes of supports turned by their own angle
  std::array<bool, 3> OsiePretow{true, true, true}, OsiePlaskich{true, true, true};
  std::vector<std::uint8_t> ZnacznikiWezlow;  // per node: the mesh-node icon is drawn

  std::int32_t IkonaPdp = 15;  // CLOSE IkonaPdp
  // Full lengths in pixels of the largest point-force arrow (CLOSE IkonaSS)
  // and of the largest symbol of a distributed load on bars (CLOSE IkonaSL).
  std::int32_t WymiarSilySkupionej = 30;
  std::int32_t WymiarObcLiniowego = 30;
  std::int32_t PowiekszenieSymboli = 1;  // support and hinge symbols
  std::int32_t PowiekszenieOsi = 1;       // arrows of the local axes of bars and plane elements
  std::int32_t PowiekszenieObciazen = 1;  // load symbols
  std::int32_t IndeksCzcionkiOpisow = 4;  // VURODA FontOpis
  std::int32_t IndeksCzcionkiOdczytow = 4;  // VURODA Czcionka: the label boxes beside points
  std::int32_t IndeksCzcionkiLiczb = 0;   // VURODA Liczba; 0 when the value is absent
  double GruboscLiniiWydruku = 1;         // PRINTER GrLini
  std::int32_t SkalaWydruku = 0;
  std::string PodpisRysunku;
  std::string TekstDatyWydruku;
  std::string NapisJednorazowy;  // written once at the middle, then cleared
  std::string OpisWyboru;        // the running command's prompt, written again by every screen repaint
  // Counts the screen repaints of the sketch: feedback drawn not-XOR over
  // the picture (the rubber line) is taken away by drawing it again only
  // while no repaint came between.
  std::uint32_t NumerOdrysowania = 0;
  // A picture or print is being made: the option descriptions are
  // translated; a phrase without its translation sets BrakTlumaczenia.
  std::int32_t SchematRozkladu = 0;  // the case being distributed into areas (0 none)
  bool TlumaczWydruk = false;
  // Set by the description painters, which take the state read-only.
  mutable bool BrakTlumaczenia = false;
  bool Autozapis = false;        // the painter runs the periodic autosave
  // Edges of the plane-element mesh to draw as the model's boundary, and the
  // folded edges (ObliczRzutModelu).
  std::vector<std::pair<std::int32_t, std::int32_t>> BrzegiPlaskich;
  std::vector<std::pair<std::int32_t, std::int32_t>> NarozaPlaskich;
  // The settings of the dialog "Narożniki modelu".
  struct TUstawieniaBrzegow {
    bool KrawedziePrzeciecia = true;  // "Pokaż krawędzie przecięcia"
    // "Pokaż narożniki ścian, które są pod kątem > od": the edges where two
    // plane elements meet at more than KatNarozy (radians; 0 not set yet).
    bool PokazNaroza = false;
    double KatNarozy = 0;
  };
  TUstawieniaBrzegow UstawieniaBrzegow;
  // The screen refreshes the status bar after drawing.
  std::function<void()> PokazPasekStanu;
  // Picture output of the run: the caption and target of the last picture,
  // the page being printed, the printer settings and its pixels per mm.
  TPodpisRysunku Podpis;
  StanStronyRysunkow Strona;
  double SkalaStrony = 0;
  // The displays of the sketch's layers as their menus leave them.
  // Pressures of the open case: 1 colours ("Kolory"), 2 prisms ("Słupki"),
  // 3 edges ("Brzegi"), 4 vectors ("Wektory"); the shrinkage and the
  // temperatures of plane elements by the same codes (the vector and prism
  // codes of temperatures draw the node values).
  int PokazCisnien = 4;
  int PokazSkurczu = 1;
  int PokazTemperatur = 1;
  // The face of the temperatures drawn: "Strona (+)" (T1) or "Strona (-)" (T2).
  bool StronaTemperaturPlus = true;
  // "Pokaż odczyty" of the shrinkage and the temperature menus.
  bool OdczytySkurczuWidoczne = true;
  bool OdczytyNaciagowWidoczne = true;
  bool OdczytyPrzemieszczenWidoczne = true;
  bool OdczytyCisnienWidoczne = true;
  bool OdczytyLiniowychWidoczne = false;
  bool OdczytyTemperaturWidoczne = true;
  // "Pokaż odczyty" of the point-force menu (the "Odczyt sił" labels with
  // their sum), "Opis sił" (every force's values at its node) and the
  // threshold above which a PZ is described (0: every one).
  bool OdczytySilWidoczne = false;
  bool OpisySilWidoczne = false;
  double ProgOpisuSil = 0;
  // "Opis sił " of the line-load menu: the chain labels drawn.
  bool OpisySilLiniowychWidoczne = false;
  // "Pokaż końce" of bar end zones, and the hinge type shown alone by
  // "Pokaż typy" (0: every hinge drawn).
  bool PokazKonce = false;
  std::uint8_t TypWyrozniony = 0;
  // The lumped masses of .MAS drawn as circles with their sum ("Masy").
  bool PokazMasy = false;
  // The centre of gravity the mass summary found, marked while the
  // summary is open.
  bool PokazSrodekMasy = false;
  double SrodekMasy[3] = {0, 0, 0};
  // The read-out labels of the lumped masses are drawn.
  bool PokazOdczytyMas = false;
  // The subgrade of plates and shells, the setting MAIN "Grunt": 1
  // "Kolory", 2 "Słupki", 3 "Brzegi", 4 "Kreski"; whether the sketch shows
  // the subsoil ("[T] Podłoże") and marks the non-linear supports ("Pokaż
  // podpory" of the supports menu).
  int PokazPodloza = 1;
  bool PodlozeNaSzkicu = false;
  bool PodporyNielinioweNaSzkicu = false;
  // The distribution of a case's loads into areas, and the support type
  // shown alone.
  StanRozkladuNaSzkicu Rozklad;
  TypPodporyNaSzkicu PokazanyTypPodpory;
};

// The kind of a read-out placed on the sketch (byte 3 of TOdczytRysunku):
// the command that placed it and so what its numbers name.
enum class RodzajOdczytu : std::uint8_t {
  kOdczytWspolrzednych = 0,   // a node's coordinates (Klucz 0) or an underlay point's
  kOdczytCiegna = 1,          // a cable
  kOdczytKonca = 2,           // an end zone of a bar (the end in byte 2)
  kOdczytFiligranu = 3,       // a filigree element
  OdczytPrzekroju = 4,        // a bar labelled with its section
  OdczytGrubosci = 5,         // a plane element labelled with its thickness: "g=" and the group's thickness (and
                              // its second element's), in ribbed plates "gX=", "gY=", "gC=" with the fibre
                              // distances and the rib angle where the directions differ, in precast slab plates
                              // "g=" and "gp="
  kOdczytTypuPodpory = 6,     // a support of the type shown alone
  kOdczytPodloza = 7,         // the subgrade of an element (byte 2: 1 a bar, 0 a plane element) or a node
  kOpisSily = 8,              // the description entry of the forces at a node (node, case)
  kOdczytSilyRuchomej = 9,    // a moving force (Numer its index in the case's list, Klucz the case)
  kOpisSilLiniowych = 10,     // a line-load chain: its middle node in Numer, the case in Klucz, its first and
                              // last node in DrugiNumer and TrzeciNumer, the type in Znacznik, its length (m)
                              // in Wartosc1
  kOdczytCisnien = 11,        // continuous loads of a plane element, or of a node of a loaded edge
  kOdczytTemperatur = 12,     // temperatures at a node of the open case
  kOdczytSkurczu = 14,        // the shrinkage of a bar or plane element (the kind in byte 2)
  kOdczytNaciagu = 15,        // the pretension of a bar (Numer), the case in Klucz
  kOdczytPrzemieszczen = 16,  // forced displacements of a node (Numer), the case in Klucz
  kOdczytMasy = 17,           // a lumped mass (its key the node)
  kOdczytUkladuWezla = 18,    // a node's coordinate system
  kOdczytPrzemieszczeniaImperfekcji = 19,  // the displacement of an imperfection
  kOdczytOpisuImperfekcji = 20,            // the description of an imperfection
  kOdczytStopni = 21,         // the components taken away at a node
  kOdczytKata = 22,           // an angle: Numer, DrugiNumer (the vertex) and TrzeciNumer
  kOdczytPrzegubuWezla = 23,  // a plate or sliding hinge at a node
  kOdczytPrzegubowPreta = 24,   // the hinges of a bar
  kOdczytPrzegubuObiektu = 25,  // an object hinge at a node
  kOdczytPodpory = 26,          // a support's stiffnesses
  kOdczytPodporyNieliniowej = 27,  // a non-linear support
  kOdczytZaleznych = 28,        // the pair of dependent nodes holding a node
  kOdczytLiniowegoWezla = 29,   // a load at a node of a bar or plate edge, at a relative place of its run
  kOdczytLiniowegoZDlugoscia = 30,  // a load read with its length between two nodes
  kOdczytSily = 31,             // a point force picked by "Odczyt sił" (node, case)
  kOdczytLiniowegoPreta = 32,   // a uniform load on a bar
  kOdczytOdleglosci = 33,       // a distance: DrugiNumer and TrzeciNumer; a first byte set asks for the full label
  kOdczytPekajacego = 34,       // a cracking element
  kOdczytPodwojnychPlaskich = 35,  // doubled plane elements
  kWezelZnaleziony = 36,        // the label of a found node
  kPretZnaleziony = 37,         // of a found bar
  kPlaskiZnaleziony = 38,       // of a found plane element
  kOpisPreta = 39,              // the description of a picked bar
  kOpisPlaskiego = 40,          // of a picked plane element
  OdczytDlugosciDrewna = 41,    // a bar labelled with its timber construction length
  kOpisSilyPolowej = 42,        // the description entry of field force Numer of a case
  kOdczytBelki = 43,            // a beam element of a plate
  kOdczytPolaRozkladu = 44,     // a field of a case's distribution into areas
  kOdczytPunktuCAD = 45,        // an underlay point's coordinates
  kOdczytUkladuPlaskiego = 46,  // the local axes of picked plane elements ("Wybrane płaskie")
  kOdczytPodwojnychPretow = 47,  // doubled bars
  kOdczytSzablonu = 48,         // a template entry: Numer 1 a column, 0 a wall; DrugiNumer the entry;
                                // Wartosc1, Wartosc2 its plan point at z = 0
  kOdczytSilyPolowej = 142,     // a field force picked by window (its point kept)
};
using enum RodzajOdczytu;
// Whether a read-out labels hinges: at a node, of a bar or of an object.
constexpr bool OdczytPrzegubow(RodzajOdczytu r) {
  return r == kOdczytPrzegubuWezla || r == kOdczytPrzegubowPreta || r == kOdczytPrzegubuObiektu;
}

#pragma pack(push, 1)
// One read-out placed on the sketch (104 bytes in memory).
struct TOdczytRysunku {
  std::uint8_t Zarezerwowany0;     // 0
  std::uint8_t PunktAlternatywny;  // 1
  std::uint8_t PiszNumer;          // 2
  RodzajOdczytu Rodzaj;            // 3
  std::int32_t Numer;              // 4: node or element
  std::int32_t Klucz;              // 8: load case of load read-outs, else 0
  std::int32_t DrugiNumer;         // 12: e.g. the vertex node of an angle
  std::int32_t TrzeciNumer;        // 16: e.g. the end node of an angle
  std::int32_t Znacznik;           // 20
  std::int32_t PrzesuniecieX;      // 24: label offset
  std::int32_t PrzesuniecieY;      // 28
  std::int32_t SzerokoscRamki;     // 32
  std::int32_t WysokoscRamki;      // 36
  double Wartosc1;                 // 40
  double Wartosc2;                 // 48
  std::uint8_t Wypelnienie56[48];  // 56
};
#pragma pack(pop)
QD6_ROZMIAR(TOdczytRysunku, 104);
QD6_POLE(TOdczytRysunku, Rodzaj, 3);
QD6_POLE(TOdczytRysunku, Numer, 4);
QD6_POLE(TOdczytRysunku, Klucz, 8);
QD6_POLE(TOdczytRysunku, DrugiNumer, 12);
QD6_POLE(TOdczytRysunku, TrzeciNumer, 16);
QD6_POLE(TOdczytRysunku, Znacznik, 20);
QD6_POLE(TOdczytRysunku, PrzesuniecieX, 24);
QD6_POLE(TOdczytRysunku, SzerokoscRamki, 32);
QD6_POLE(TOdczytRysunku, Wartosc1, 40);
QD6_POLE(TOdczytRysunku, Wartosc2, 48);

struct ListyOpisow {
  std::vector<std::string> EtykietyLiczb;
  std::vector<TOdczytRysunku> OdczytyRysunku;
  std::int32_t BiezacyOdczyt = -1;  // index of the read-out last pointed at
  // The box each read-out was last drawn in on the screen (by index; an
  // empty box: not drawn), which the mouse points at.
  std::vector<ui::TRect> RamkiOdczytow;
  // The list of the last list command: node, bar or plane-element numbers
  // (RodzajListy 1, 2 or 3; 0 no list shown), labelled by their own numbers
  // (NumeryWlasne) or by their places 1, 2, …, bars and plane elements
  // with the numbers of their nodes (WezlyElementow); or the nodes of the
  // dependent-node list (kListaWezlowZaleznych), each numbered with the
  // other node of its pair.
  std::vector<std::int32_t> ListaBiezaca;
  std::uint8_t RodzajListy = 0;
  bool NumeryWlasne = false, WezlyElementow = false;
};
inline constexpr std::uint8_t kListaWezlowZaleznych = 4;

}  // namespace qd6::edytor
