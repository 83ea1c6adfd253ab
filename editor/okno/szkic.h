#pragma once
// The painter of the model under edit: the drawing state shared by every
// layer, the drawing colours and the colour scale, the drawing primitives and
// RysujSzkicModelu, the only entry to the editor's drawing. It draws on any
// canvas: the sketch box, a bitmap or a printer page; the difference is
// carried by CelRysunku.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/podpis_rysunku.h"
#include "common/rekordy_podpor.h"
#include "ui/canvas.h"
#include "ui/kontrolki.h"
#include "editor/stan_szkicu.h"
#include "editor/widocznosc.h"

namespace qd6::edytor {

struct Edytor;

// Label font sizes 1..14 (points).
int RozmiarCzcionki(int indeks);

// The drawing colours for the current background; kolorowo is false for a
// black-and-white print.
void UstawKoloryRysunku(Edytor& e, bool kolorowo);
// The value scale: the default table, the program folder's colour maps or a
// task palette.
void CzytajMapyKolorow(Edytor& e, bool ogolna);
// The standard colours of bars coloured by section, section class 1 first.
const std::array<ui::Color, 16>& KoloryPrzekrojow();
// The folder whose colour maps ("Kolory.map", "Kolo20.map") the scale reads.
std::string FolderMapKolorow(const Edytor& e);

void UstawPioroSzkicu(const Edytor& e, ui::Canvas& c, int szerokosc, ui::Color kolorPiora, ui::PenStyle stylPiora, int rozmiar,
                      ui::Color kolorCzcionki, ui::FontStyles stylCzcionki, ui::Color kolorPedzla,
                      ui::BrushStyle stylPedzla);
// Screen points of bar n (1-based), pulled apart with "[S] Skurczone".
// The shrink distance in pixels of "[S] Skurczone": the task's own (header
// byte 295), taken from the setting CLOSE IkonyP (4 when empty) while the
// task has none; scaled for the printer.
int OdlegloscSkurczenia(Edytor& e);
bool PunktyPreta(const Edytor& e, std::int32_t n, ui::TPoint& p1, ui::TPoint& p2);
// The closed outline of plane element n (1-based).
std::vector<ui::TPoint> ZarysPlaskiego(const Edytor& e, std::int32_t n);
// The outline of the newest plane element (the highest number), shrunk
// towards its centre, in the bars' colour.
void RysujOstatniPlaski(Edytor& e, ui::Canvas& c);
// In the second stage of a hinge (the nodes of the picked bars or elements
// are picked; not in plates): the prompt band's text covered and "Wybierz
// węzły" in purple in the middle of the sketch.
void RysujPytanieOWezlyPrzegubu(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& prompt);
void RysujSymbolSily(const Edytor& e, ui::Canvas& c, int x, int y, double dlugosc, double dx, double dy, int groty,
                     const std::string& tekst, bool duzy, bool kropkaWPlycie, bool moment);
void RysujGrot(const Edytor& e, ui::Canvas& c, int x, int y, double& odleglosc, double dx, double dy, double dlugosc,
               double polszerokosc);
void RysujSymbolOsi(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujSiatkePomocnicza(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The text bold, size 12, in the colour, centred at x = width div 2 and at y.
void PiszNaSzkicu(const Edytor& e, ui::Canvas& c, int szerokosc, ui::Color kolor, const std::string& tekst, int y);

// Whether a support's node is shown and lies strictly inside the frame of
// the drawing: a support outside it is not drawn, even in part.
bool PodporaWRamce(const Edytor& e, const TPodpora& p, int szerokosc, int wysokosc);

// The boundary edges of the visible plane elements into BrzegiPlaskich.
void ObliczRzutModelu(Edytor& e);

// The layers.
void RysujModelSzkicu(const Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// What the open load case changes in the model: the bars (3 pixels) and
// plane elements (2 pixels) it leaves out in silver, and at the frame's top
// left "Inna liczba elementów" ("… prętów", "… płaskich") and "Zmiana
// właściwości materiału" with its factor when it is not 1.
void RysujZmianySchematu(const Edytor& e, ui::Canvas& c);
void RysujBrzegi(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujIkonyPodpor(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// The local axes x`, y`, z` of every shown support turned by its own angle
// about the vertical (a wall support), red arrows at its node.
void RysujUkladyPodpor(const Edytor& e, ui::Canvas& c);
void RysujNumeryWezlow(const Edytor& e, ui::Canvas& c);
void RysujNumeryPretow(const Edytor& e, ui::Canvas& c);
void RysujNumeryPlaskich(const Edytor& e, ui::Canvas& c);
void RysujIkonyWezlowSiatki(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc);
// Red squares at the middles of the shown bars the pick offers; while
// removed bars are offered for restoring, at the middles of those.
void RysujIkonyPretow(Edytor& e, ui::Canvas& c);
// Red squares at the centres of the shown plane elements the pick offers;
// while removed elements are offered for restoring, 3-pixel squares at the
// centres of those.
void RysujIkonyPlaskich(Edytor& e, ui::Canvas& c);
// The half sizes (lo, hi) of the square icons of one kind: 3 pixels in
// beams; otherwise the size kept in the task header, read first, while it
// is 0, from the settings value `klucz` (4 without one).
std::pair<int, int> PolowyIkony(Edytor& e, std::uint8_t& rozmiarZadania, const char* klucz);

// The whole picture of the model.
// The faces of a shell model filled back to front, each coloured by how its
// local z axis faces the viewer: (255, 255, 115) straight at the viewer,
// (155, 255, 0) straight away, (255, 255, 155 nz) for nz > 0, else
// (55 - 100 nz, 255, 0); white on pictures and prints without colour. The
// elements a fragment hides are outlined in silver with "&Zarys modelu".
void RysujScianyPowloki(const Edytor& e, ui::Canvas& c);
void RysujSzkicModelu(Edytor& e, ui::Component* sender, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
