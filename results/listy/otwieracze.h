#pragma once
// The picked-place lists from the pick to the window: the window pick of
// nodes and bars on the drawing, and the openers that compute the values
// at the picked places, lay them out through their builders and show the
// list window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/numery_wezlow.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

struct TStanList;

// The pick slack of a click in pixels: "Klick" of the CLOSE settings, 3
// when missing.
int TolerancjaKlikniecia();

// What a window pick collects: nodes, bars, plane elements, or nodes and
// the inner result points of bars (the positions after the nodes).
enum class RodzajWyboru { Wezly, Prety, Plaskie, Punkty };
// The window pick: the visible nodes (or bars by their middle, or plane
// elements by their centre) whose last drawn screen point lies strictly
// inside the rectangle; a side of zero length is widened by the click
// slack. A rectangle dragged up or to the left finds nothing. Ascending
// numbers (1-based positions).
std::vector<std::int32_t> WyborOknem(const Wyniki& w, const ui::TRect& okno, RodzajWyboru rodzaj);
// The window pick of nodes (with `punkty` the inner result points of bars
// too, which follow the nodes): the positions of the visible ones, typed so
// that no model number is taken for one. WyborOknem gives the same
// positions untyped for the lists that pick nodes or bars alike.
std::vector<PozycjaWezla> WyborWezlowOknem(const Wyniki& w, const ui::TRect& okno, bool punkty);
// Whether a screen point lies in the window of a window pick: strictly
// inside, a side of zero length (a click) widened by the click slack.
bool WOknieWyboru(const ui::TRect& okno, ui::TPoint p);
// Drops from picked nodes those added at bar-end hinges while the
// displacement read-out runs without "Też w węzłach przegubów".
void BezWezlowPrzegubow(const Wyniki& w, std::vector<std::int32_t>& wezly);

// The model's own number of the node at position n (NumerWezlaPozycji).
NumerWezla NumerWezlaModelu(const Wyniki& w, PozycjaWezla n);
// The window dragged with the left button over the picture: the
// rectangle when the button comes up after it went down on the picture
// (kept in the list state meanwhile); nothing otherwise.
std::optional<ui::TRect> Przeciagniete(TStanList& l, bool wDol, int x, int y);
// What the list of a kind picks.
RodzajWyboru WyborListy(RodzajListy rodzaj);

// The values of the list at the picked places; false (with the message)
// when the results cannot be read. Nodes picked by the window tool
// (`oknem`) are listed as picked; any other pick in a model of bars lists
// the chain of bars through them.
bool DaneListyPrzemieszczen(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& wezly, TDaneListy& d,
                            bool oknem);
// Forces with `sily`, else stresses, along the chain of the picked bars
// (pick order): per bar its end values (or those at the profile's distance
// from the nodes) and the inner places, at their distances along the
// chain; a bar met by its second node is walked backwards, and a node
// that two bars give the same values is listed once. Rows are numbered
// with the chain's nodes (-1 inside bars); with the window tool (`oknem`)
// every bar runs along its own axis and its first row carries the bar.
// Trusses list one axial force per bar.
bool DaneListySilPretow(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& prety, TDaneListy& d,
                        bool sily = true, bool oknem = false);
bool DaneListyReakcji(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& wezly, TDaneListy& d);
// Plate moments or membrane forces of the picked plane elements from the
// shown layer of the kind; false with "Brak wyników" when it holds none.
bool DaneListyPlaskich(Wyniki& w, RodzajListy rodzaj, const std::vector<std::int32_t>& elementy, TDaneListy& d);

// Transverse forces (or their shear stresses) of the picked plane elements
// from the transverse-force layer; false with "Brak wyników" when it is not
// shown.
bool DaneListyPoprzecznych(Wyniki& w, const TOpcjeOdczytu& o, const std::vector<std::int32_t>& elementy,
                           TDaneListy& d);

// Stresses of the picked plane elements from the surface stress layer;
// false with "Brak wyników" when it is not shown.
bool DaneListyNaprezenPlaskich(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d);

// Strains of the picked plane elements from the strain layer; false with "Brak wyników" when the layer
// is not shown.
bool DaneListyOdksztalcen(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d);

// Subgrade reactions under the picked plane elements that rest on the
// subgrade, from the subgrade layer; false with "Brak wyników" when it is
// not shown or holds none.
bool DaneListyOdporow(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d);

// The profile a list takes: the kind's stored profile when the main
// window's "M" is down, else the default of the model type.
TProfilListy ProfilListy(const Wyniki& w, RodzajListy rodzaj, bool zProfilu);

// Computes the list at the picked places and shows the list window. A
// pick that found nothing shows nothing.
void PokazListe(Wyniki& w, RodzajListy rodzaj, bool zProfilu, const std::vector<std::int32_t>& wybor,
                bool oknem);

// The components of the shown added variant (.DOD) in the list window,
// captioned "Wariant: " n "/" k " (" name ")"; the picked places are
// emptied. A damaged .DOD gets its message and no list.
void PokazListeSkladnikow(Wyniki& w);

// The shown variant of a derived task with the base cases of the linear
// variant `liniowy` it was made of (.DEO) in the list window, captioned
// "Wariant: " n " (Liniowy: " m ")"; the picked places are emptied. A
// damaged .DEO gets its message and no list.
void PokazListeWariantuLiniowego(Wyniki& w, std::int32_t liniowy);

// The sums of forces of every variant from the solver's load sums (.SUM)
// and the added variants' factors (.DOD), captioned "Sumy sił w
// wariantach (Obliczeniowe)" or "(Charakterystyczne)": design sums take the
// base variant's factor of the reaction that balances them. The picked
// places are emptied. A missing or damaged file gets its message and no
// list.
void PokazListeSumSil(Wyniki& w);

// Whether a load case of .WAR marks a compliance component (the
// reaction menu offers "Lista podatności" then); read quietly.
bool SaPodatnosciPodpor(const Wyniki& w);
// The compliance list of elastic supports: each load case that marks a
// component k (1 to 6) is shown in turn, and the node of its first point
// force (.SKU) gives the entry 1/|R_k| of its reaction, 1e10 when |R_k| is
// below 1e-10. The last such case stays shown; `odswiez` refreshes the
// window on it, with the entries' numbers at their nodes while the list
// window "Podatności" is open, and again after it. A damaged .WAR or .SKU
// gets its message and no list.
void PokazListePodatnosci(Wyniki& w, const std::function<void()>& odswiez);

// The report buffer's lines (BuforListy) as a list of one column as wide as
// the longest line.
void ListaTekstowa(const Wyniki& w, const std::string& tytul, TLista& l);
// A text report of the report buffer in the list window under the caption,
// its lines as they stand, unnumbered; the window prints and saves them as
// any list.
void PokazListeTekstowa(Wyniki& w, const std::string& tytul);

}  // namespace qd6::wyniki
