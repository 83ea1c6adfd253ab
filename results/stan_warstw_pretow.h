#pragma once
// The state of the bar result layers of the results picture: the values of
// the shown bar quantity along every bar and what the layer painters keep
// for one paint (class scale, reference of the ordinates, reaction sums),
// the sides of bar diagrams, the check marks of the bar force, bar stress,
// reaction and deflection menus that the painters read, the read-out
// settings of the bar and reaction read-outs, and the running pick. It is a
// member of the program's one state object (Wyniki::WarstwyPretow).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kolory.h"

namespace ui {
class Canvas;
}

namespace qd6::wyniki {

// Check marks of the menus of the bar and reaction layers and of the
// display items that their painters read. The window keeps each item's mark
// equal to its switch here.
struct PrzelacznikiWarstwPretow {
  // Bar forces ("Siły wew.").
  bool KolorySW = false;          // "Rozkład kolorowy", else "Wykresy rzędnych"
  bool JednaStrona = false;       // "Jedna strona": every ordinate on one side
  bool ZmianaStrony = false;      // "Zmiana strony": the sides of StronyPretow
  bool PokazOdczytySW = false;    // "Pokaż odczyty"
  // Bar stresses ("Naprężenia").
  bool KolorySB = false;          // "Rozkład kolorowy"
  bool StronaSB = false;          // "Strona rzędnych"
  bool PokazOdczytySB = false;    // "Pokaz odczyty"
  // Reactions ("Reakcje").
  bool RazemRea = true;           // "Razem": every component present
  bool LiczbyRea = false;         // "Liczby": the values beside the supports
  bool JednostkoweRea = false;    // "Jednostkowe"
  bool PokazOdczytyRea = false;   // "Pokaż odczyty"
  // Deflections ("Ugięcia").
  bool WidokUgiec = true;         // "Widok": the deformed model
  bool MapaUgiec = false;         // "Mapa"
  bool WarstwiceUgiec = false;    // "Izolinie"
  // The checked item of "Składowe": 0 XYZ, 1 XY, 2 YZ, 3 ZX, 4 X, 5 Y, 6 Z,
  // 7 Xx, 8 Yy, 9 Zz.
  std::uint8_t SkladowaUgiec = 0;
  bool ZarysDruciany = true;      // "Zarys druciany": plane elements as edges
  bool PokazOdczytyUg = false;    // "Pokaż odczyty"
  bool LiniaZerowa = false;       // "Linia zerowa" of plates
  bool MasySkupione = false;      // "Masy skupione" of a dynamic task
  // Display items over every layer.
  bool PelneMenu = false;         // "M" down: the full menu scope
  bool MiejscaMaxPok = true;      // "[M] Miejsca max."
  bool UkladyBelek = false;       // "[V] Układy wsp.prętów"
  bool TylkoZBelek = false;       // "Tylko osie y`z` prętów"
  bool PokazOdl = false;          // distance read-outs
  bool PokazOdczytyWsp = false;   // coordinate read-outs
  bool TylkoMarkery = false;      // "Tylko Markery": coordinate places as marks only
  bool WylaczoneCiegna = false;   // "Wyłączone cięgna"
  bool NieczynnePodpory = false, PodporyNieliniowe = false, PodporyzTarciem = false;
  bool NieczynnePodloze = false, PodlozeNieliniowe = false, PodlozezTarciem = false;
};

// The running pick of places or items on the picture.
enum class CelWyboru : std::uint8_t {
  Brak,
  OdczytSil,         // "Odczyt sił wewnętrznych - wybierz pręty"
  OdczytNaprezen,    // "Odczyt naprężeń - wybierz pręty"
  OdczytUgiec,       // "Odczyt ugięć - wybierz miejsca"
  OdczytReakcji,     // "Odczyt reakcji - wybierz węzły"
  OdczytWspolrzednych,
  OdczytOdleglosci,
  SrodekLuku,        // "Środek łuku - wybierz trzy węzły"
  ZmianaStrony,      // "Wybierz pręty do odwrócenia wykresu"
};

// The pick tool of PopupMenuWybor.
enum class NarzedzieWyboru : std::uint8_t { Okno = 1, Odcinek, Lamana, Luk, Wielokat, Plaszczyzna };

// A picked point: the item hit (0 a free point), its pixels and model point.
struct TPunktWyboru {
  std::int32_t Numer = 0;
  std::int32_t X = 0, Y = 0;
  std::array<double, 3> P{};
};

// What the pending command of another part of the program picks; the
// picked items are shown over the picture in the form it needs
// (RysujWybranePrety). Set by the command that starts the pick, cleared by
// "Zakończ".
struct TrybyWyboru {
  bool ZelbetPretow = false;       // the RC design of bars picks its places
  bool LancuchPrzebiegow = false;  // the chain of bars for the courses of internal forces
  bool WezlyLubSlup = false;       // a pick of nodes or of a column
  bool Przebieg = false;           // a course by segment, polyline or arc
  bool ElementyPrzebiegu = false;  // plane elements for a course
  bool StrzalkaUgiecia = false;    // "Strzałka ugięcia - wybierz odcinek"
  bool ModelPasma = false;         // the beam-strip window's "Rysunek modelu": the strip on paper too
};

struct StanWyboru {
  CelWyboru Cel = CelWyboru::Brak;
  TrybyWyboru Tryby;
  // The first and the last node (positions, 0 unknown) of a picked chain.
  std::array<std::int32_t, 2> KonceLancucha{};
  NarzedzieWyboru Narzedzie = NarzedzieWyboru::Okno;
  bool WybieraneWezly = false, WybieranePrety = false, WybieraneElementy = false;
  std::vector<TPunktWyboru> PunktyWyboru;
  // The three model points of the last plane pick.
  std::array<std::array<double, 3>, 3> PunktyPlaszczyzny{};
  // The end nodes (positions) of the bar being picked node by node, 0 not
  // yet set.
  std::int32_t WezelPretaA = 0, WezelPretaB = 0;
  // The model point of the last picked node (the point read-outs and the
  // node-coordinates dialog start from it).
  std::array<double, 3> OstatniWezelWskazany{};
  // The window being dragged (left, top, right, bottom); a click leaves it
  // with no width and no height.
  std::array<std::int32_t, 4> ProstokatWyboru{};
  bool CiagnieOkno = false;
  std::int32_t TolerancjaKlikniecia = 3;  // CLOSE "Klick"
  std::array<std::int32_t, 2> PunktKursora{};  // the crosshair's point
  bool KrzyzWidoczny = false;  // the crosshair is drawn (XOR) at PunktKursora
  // The screen points of the nodes a segment or an arc has taken so far
  // (x, y); the rubber line runs from the last of them to the crosshair.
  std::vector<std::array<std::int32_t, 2>> PunktyGumki;
  // A section pick of the RC beam design: the crosshair has its vertical
  // hairline only.
  bool WyborPrzekrojuBelki = false;
  bool ZmianyStrony = false;   // sides were reversed: "Zakończ" writes .ZKB
  ui::Color KolorNici = ui::clBlack;  // the crosshair's colour (SCREEN KolorNici)
};

// A point of a section's outline in its principal axes turned by the bar's
// section rotation: the part it belongs to and whether it is outer.
struct TPunktZarysu {
  double u = 0, v = 0;
  std::int32_t Czesc = 0;
  std::uint8_t Zewnetrzny = 1;
};

// The variant that makes the greatest (Maks 1) or the least value of one
// place of the envelope of bar stresses; places 2(b-1), 2(b-1)+1 the ends
// of bar b, 2W + p - 1 inner point p.
struct TSkladnikMiejsca {
  std::int32_t Miejsce = 0;
  std::int32_t Wariant = 0;
  std::uint8_t Maks = 0;
  // EN mode: a negative number of a permanent variant, the engine's flag of
  // the component, a negative number of another variant.
  std::uint8_t Staly = 0, Flaga = 0, Ujemny = 0;
};

struct TStanWarstwPretow {
  // ---- the values of the shown bar quantity (W bars, P inner points) ----
  // Bar i: entries 2(i-1), 2(i-1)+1 its two ends; 2W .. 2W+P-1 the inner
  // points; for the envelope a second block of the minima follows.
  std::vector<double> WartosciPretow;
  std::vector<double> WartosciWidoczne;    // the same, zero outside shown bars (force layer)
  std::vector<std::uint8_t> PretyPokazane; // the value filter of the range dialog
  std::string JednostkaLegendy;
  int WysokoscTytulu = 0;                  // the height the layer's title lines took
  double SkalaOdniesienia = 0;             // R of the ordinates
  double SkalaRzednychSW = 1;              // "Skala rzędnych" of bar forces
  double SkalaRzednychSB = 1;              // and of bar stresses
  double SkalaRzednychSt = 1;              // and of the steel design layer's diagrams
  double SkalaRzednychDr = 1;              // and of the timber design layer's diagrams
  std::vector<std::int8_t> StronyPretow;   // per bar +1 or -1 ("Zmiana strony")

  // ---- the bar colour map ----
  std::array<double, 12> GraniceKlas{};
  std::array<double, 11> GraniceMapyPretow{};
  int LiczbaKlas = 0;
  std::array<ui::Color, 11> KoloryKlas{};  // class 1 lowest at index 1
  std::array<ui::Color, 20> SkalaBarw{};   // the colour scale, negative first

  // ---- reactions: sums of the last paint of the layer ----
  std::array<double, 12> SumyReakcji{};         // X, Y, Z forces, moments; then the minima
  std::array<double, 3> SumyReakcjiKontrolne{}; // characteristic, set 1
  bool OstrzezenieReakcji = true;               // the balance warning is shown once

  PrzelacznikiWarstwPretow Pokaz;
  // Settings of the read-outs (48 bytes each, the layout the read-out
  // dialogs write); with "Pełny zakres menu" up they come from the menus.
  std::array<std::uint8_t, 48> OdczytSil{}, OdczytNaprezen{}, OdczytUgiec{}, OdczytReakcji{};
  StanWyboru Wybor;
  bool LancuchPokazany = false;  // the picked chain is drawn (courses window open)

  // ---- bar sections and stresses ----
  std::uint8_t BiezacyPrzekroj = 0;           // the current section (0 none)
  std::vector<TPunktZarysu> ZarysPrzekroju;   // its outline (SprawdzPrzekrojPreta)
  std::vector<std::uint8_t> NaprezeniaPoliczone;  // per bar: its start's stresses computed
  std::vector<TSkladnikMiejsca> SkladnikiObwiedni, SkladnikiObwiedniEN;
  bool SkladnikiEN = false;                   // the steel design works to EN
  std::uint8_t PunktMaxNaprezen = 0, PunktMinNaprezen = 0;
  std::vector<std::int32_t> KluczePodloza;    // .SWG record keys of variant 1

  // The painters of the layers and legends built elsewhere, installed by
  // their owners: the steel and timber design layers, the colour-scale
  // legend of a map (on the grid limits, the picture height, the largest
  // and smallest value found).
  std::function<void(ui::Canvas&, int, int)> RysujWarstweStali, RysujWarstweDrewna;
  std::function<void(ui::Canvas&, bool, int, double, double)> UstawLegendeBarw;
  // The screen legend of the steel and timber layers: the section classes
  // (true) or the capacities.
  std::function<void(bool)> PokazLegendeProjektu;
};

}  // namespace qd6::wyniki
