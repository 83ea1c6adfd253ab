#pragma once
// The painters of the model and of the marks over the results picture; the
// main painter (results/rysunki/rysunek.h) calls them in its fixed order.
#include <cstdint>
#include <string>
#include <vector>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// ---- the model (its bars, plane elements and the marks that belong to it)
void RysujModel(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Thick grey outlines of the elements that have a design place of their
// own (a plate's places after the first, every place of a wall or shell),
// drawn over the model while another place is picked.
void RysujObszaryZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The plane elements filled, farthest first, each in the colour of the
// side it turns to the viewer ("[K] Strony elem.").
void RysujModelWypelniony(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// Whether the element markers stand on bars (bar models, and shells with
// "tylko Pręty") rather than on plane elements.
bool MarkeryNaPretach(const Wyniki& w);
// The markers of MarkeryPretow or of MarkeryElementow, by the rule above.
void RysujMarkerElementu(Wyniki& w, ui::Canvas& c);
// The node, bar and plane element searched by number, in the highlight
// pen with their lime labels ("Węzeł: ", "Pręt: ", and "Element: " or by
// the model "Powłoka: ", "Płyta: ", "Tarcza: ").
void RysujSzukanyWezel(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujSzukanyPret(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujSzukanyElement(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The word of a plane element in the searches: "Element" with the MAIN
// setting "Stare", else by the model "Powłoka", "Płyta" or "Tarcza".
std::string NazwaElementuSzukanego(const Wyniki& w);
// While a fragment's check list by material, section or thickness is open
// with ticks: every bar of a ticked material (or section) as a thick
// fuchsia segment and every plane element of a ticked material (or
// thickness group) outlined so; removed elements never, the deformed
// points over a deformed model.
void RysujLamaneElementow(Wyniki& w, ui::Canvas& c);
// The shown plane elements of beams in plates (a beam width in the
// element's record) filled in the zero-line colour with a navy outline.
void RysujElementyOznaczone(Wyniki& w, ui::Canvas& c);
// "[G] Grubości": every thickness of the shown plane elements but the
// thinnest outlined in purple along the free edges of its elements.
void RysujGrubosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// ---- scene symbols ----
// An arrow or symbol at (x, y) in the screen direction (dx, dy) (y upwards):
// `dlugosc` pixels (its sign gives the sense), `groty` arrowheads, a text at
// its end, the large head, the perpendicular plate circle or moment symbol.
// x and y become the point where the last head or the text went.
void RysujStrzalkeOsi(const Wyniki& w, ui::Canvas& c, int& x, int& y, double dlugosc, double dx, double dy, int groty,
                      const std::string& tekst, bool duzy, bool kolkoPlyty, bool moment);
// One hollow arrowhead at (x, y); advances `polozenie` by its length.
void GrotStrzalki(const Wyniki& w, ui::Canvas& c, int x, int y, double& polozenie, double dlugosc, double dx, double dy,
                  double dlugoscGrotu, double polszerokosc);
// The global axis triad in the picture's corner.
void RysujUkladOsi(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Support icons and the outlines of columns and walls under supports.
void RysujPodpory(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Local systems of the nodes that have one.
void RysujUkladyWezlowe(Wyniki& w, ui::Canvas& c);
// The supports of .POD that lie in walls, each with its system turned about
// the vertical axis by the support's angle, drawn as the node systems are.
void RysujUkladyScian(Wyniki& w, ui::Canvas& c);
// Hatched dimension arrowheads pointing at (x, y), opening forwards (+x or
// +y) when `naprzod`.
void GrotPoziomy(const Wyniki& w, ui::Canvas& c, int x, int y, bool naprzod);
void GrotPionowy(const Wyniki& w, ui::Canvas& c, int x, int y, bool naprzod);
// Overall dimensions of the shown model in a plane view at zoom 1.
void RysujGabaryty(Wyniki& w, ui::Canvas& c);
// The dimension lines of WymiaryRysunku made in the present projection, with
// their arrowheads and lengths ("Pokaż wymiary").
void RysujWymiary(Wyniki& w, ui::Canvas& c);
// The last dimension line while it is placed: grey, in not-XOR, through the
// pointer (mx, my), so that a second drawing at the same point takes it off.
void RysujLinieWymiaru(const Wyniki& w, ui::Canvas& c, int mx, int my);
// The construction axes and levels of the task's .OSP in a projection on a
// plane ("[O]Pokaż osie"): dashed fuchsia lines with their names in aqua
// boxes; nothing in an axonometric view, without the file or with a damaged
// one (its message comes from the switch that shows the axes).
void RysujOsieKonstrukcyjne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// ---- steel connections ----
// The connection being picked (the highlight colour, yellow plates, the
// numbers of its bars), the stored places (grey) and the chosen kind's
// name in the picture's corner.
void RysujPolaczenie(Wyniki& w, ui::Canvas& c);
void RysujPolaczenia(Wyniki& w, ui::Canvas& c);
void RysujTypPolaczenia(Wyniki& w, ui::Canvas& c);

// ---- icons, numbers, picked items, the status strip ----
// The task's own number of a node, bar or element at store position
// `pozycja` (through its index table), or the position itself when the
// running numbers are shown.
std::int32_t NumerWlasny(const Wyniki& w, const std::vector<std::int32_t>& indeksy, std::int32_t pozycja);
// The icon square of size s around (x, y).
ui::TRect KwadratIkony(int x, int y, int s);
// The node-icon squares at the points of the punching perimeter whose
// stress is read out (all but the last point, which repeats the first).
void RysujWezlyPrzebicia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// While a column bar of a shell is picked for the punching check: the bars
// of PretyFragmentu as thick lines with node-icon squares at their ends
// (those nodes set in WezlyPodpor), and the one of the greatest |axial
// force| (SilyWSlupach) whose first, or else second, node lies at the
// plate's level labelled "P=… kN" on aqua at that node.
void RysujSilyWezlowe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujIkonyWezlow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujZnacznikiPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujZnacznikiElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The status strip at the top of the picture; stores the message.
void OpisTrybuWyboru(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& komunikat);
void RysujNumeryWezlow(Wyniki& w, ui::Canvas& c);
// The point numbers of the open compliance list at their nodes.
void RysujNumeryPunktow(Wyniki& w, ui::Canvas& c);
void RysujNumeryPretow(Wyniki& w, ui::Canvas& c);
void RysujNumeryElementow(Wyniki& w, ui::Canvas& c);
// Per plane element the number its numbering draws: the model's own
// number while own numbers are shown, else its position.
std::vector<std::int32_t> NumeryElementowEksportu(const Wyniki& w);
void RysujWybraneWezly(Wyniki& w, ui::Canvas& c);
// The numbers of the picked bars, and of the picked plane elements.
void RysujNumeryWybranychPretow(Wyniki& w, ui::Canvas& c);
void RysujNumeryWybranych(Wyniki& w, ui::Canvas& c);

// ---- read-out labels ----
// The label of a read-out place at `punkt`: the lines of LinieEtykiety in a
// box `kolor` (on screen; white on paper), kept inside the frame, joined to
// the point; the box's offset and size go back into the place. `krok`
// spaces consecutive labels of one place (a step of 0 or below puts the box
// left of and above its corner). LinieEtykiety is emptied.
void RysujEtykiete(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int krok, ui::TPoint punkt,
                   TMiejsceOdczytu& miejsce, ui::Color kolor);
// A free label beside the point, to the left and upwards as asked.
void RysujEtykieteZTlem(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint punkt, bool wLewo,
                        bool wGore, ui::Color kolor);
// The mesh outline: every bar (none in the soil pictures) and every edge of
// every plane element, hidden ones too, thin in the mesh colour, each
// segment with an end inside the frame.
void RysujZarysSiatki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The summary of the steel member just designed (the bars of
// Stal.ZbiorWyboru): a box with its section and a label of its results.
void RysujWynikStaliPreta(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The critical-force read-out: the mode shape of the member in the chosen
// plane (Wyniki::Wyboczenie) and its label "Pey=", "my=", "Pez=", "mz=".
void RysujWynikiWyboczenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// "Zarys przekroju" of the steel and timber member dialogs: the outline of
// each listed bar's section (its description file, mm) at both of its ends
// in the bar's local axes turned by its quarter turns, `skala` times the
// picture's scale, the ends joined point by point; a tapered section widens
// by half its taper per metre of distance from the bar's .KIZ point. Truss
// bars and bars without local axes are drawn thick in the highlight
// colour; nothing without .PRZ, and the drawing stops at a section number
// beyond .PRZ or a damaged description file.
void RysujPrzekrojePretow(Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& prety, int skala);
// The load legend of static results across the picture's middle (the
// added variant's, characteristic or design loads with the variant's
// factors); LegendaObciazen is cleared, so it stands on one paint only.
void RysujLegendeObciazen(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The lines of the CAD underlay (LinieCADEkranu, from the picture's
// offset) in the pen of KolorCad and LiniaCad, two pixels wide with the
// thick-underlay switch.
void RysujPodkladCad(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Plane element e (1-based) filled with the canvas's pen and brush: the
// screen points of its used nodes as one closed polygon.
void WypelnijElement(const Wyniki& w, ui::Canvas& c, std::int32_t e);
// The plane elements `elementy` (1-based) hatched cross-wise in the text
// colour, as the strips are: the elements a pick has taken stay readable
// over a map.
void ZakreskujElementy(const Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& elementy);
// The running numbers of the listed design places (MiejscaWymiarowania) in
// labels at their nodes, lime for a place of the other kind.
void RysujNumeryMiejsc(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The strips of the strip sums: their elements hatched, each strip line
// thick through the middles of its consecutive nodes, its number in a label
// at its start; a shell's arc also its plane's y` and z` axes. The pick is
// left as the last line set it (its nodes, points and tool).
void RysujPasmo(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The steel-shell layer: the utilisation of Stal.WykorzystanieStalPow by
// the presentation chosen.
void RysujStalPowlok(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The aqua label of LinieEtykiety at `punkt` where the user's placing
// choice (0 to 3, cycled from the keyboard) puts it: above and left, above
// and right, below and left, below and right.
void EtykietaWedlugWyboru(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint punkt);
// Appends a label line (cut to 30 characters).
void DodajLinieEtykiety(Wyniki& w, const std::string& linia);
// Appends the value label line `przedrostek` + x + `przyrostek`, x with the
// drawing's decimals (FormatujLiczbe; a negative setting gives the
// variable format), cut to 30 characters.
void DodajOpisWartosci(Wyniki& w, const std::string& przedrostek, const std::string& przyrostek, double x);
// Appends the label line naming the variants of the envelope's extremes
// of component `skladowa` (0-based) from the first records of
// WariantyMaksimum and WariantyMinimum: "War: " max "/" min when both are
// wanted, else the one wanted; nothing when neither is.
void OpisWariantu(Wyniki& w, bool maksimum, bool minimum, int skladowa);
// The screen point of a read-out place at a node, and of one on a bar.
ui::TPoint PunktMiejscaOdczytu(const Wyniki& w, const TMiejsceOdczytu& miejsce);
ui::TPoint PunktMiejscaNaElemencie(const Wyniki& w, const TMiejsceOdczytu& miejsce);
// The yellow square of the first picked node or plane element; while an
// influence line is shown, of the line's place.
void RysujZnacznikWezla(Wyniki& w, ui::Canvas& c);
// The point of the place of the shown influence line among the node points
// `wezly` (screen points of nodes 1, 2, …) and the plane-element centres of
// the picture: the node of a displacement or reaction line and of a
// bar-force line picked at a node; a truss bar's middle; the element of
// the other kinds. False when no influence line has a place.
bool PunktLiniiWplywu(const Wyniki& w, const std::vector<ui::TPoint>& wezly, ui::TPoint& p);

// ---- small overlays of the design and fragment tools ----
// The wall under a line of node positions in an axonometric view: from
// each node a line 3 m down at the picture's scale, and on to the next
// node's lowered point, in the canvas's pen (one pixel wide); nothing in a
// view onto a plane.
void RysujSciane(Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& wezly);
// The model numbers of the first and the last node position of a
// foundation line on lime, to the left and downwards.
void OpiszKonceFundamentu(Wyniki& w, ui::Canvas& c, int szerokosc, const std::vector<std::int32_t>& wezly,
                          int wysokosc);
// The free edges of the shown plane elements, blue and three pixels wide,
// while a shell's fragment is being chosen.
void RysujPolaczeniaWezlow(Wyniki& w, ui::Canvas& c);
// The beam axis picked in a plate: the elements on both sides of each
// segment hatched navy, the axis red and three pixels wide from its first
// to its last node, a yellow square at its first node.
void RysujBryleElementu(Wyniki& w, ui::Canvas& c);
// The caption of the first/second elements button while the task holds
// doubled elements and bar forces, plate moments, bar or surface stresses,
// the steel or the timber layer are shown on the screen: "Drugie pręty" or
// "Pierwsze pręty" by "Drugie pręty" when a bar is shown, "Drugie powłoki"
// or "Pierwsze powłoki" by "Drugie elem." when a plane element is (this
// wins); the button stands at the top, left of the component panel. It is
// hidden otherwise.
void UstawPanelPorownania(Wyniki& w, ui::Canvas& c, int szerokosc);
// The line of a strip footing or wall just picked, from its first picked
// point to its second, three pixels wide in the text colour; with a wall's
// node positions, the wall under them (RysujSciane).
void RysujLamana(Wyniki& w, ui::Canvas& c, ui::TPoint a, ui::TPoint b, const std::vector<std::int32_t>* sciana);
// The plane elements of Rysunek.ZbiorWyboru outlined as closed polygons,
// two pixels wide in the text colour with a clear brush (the picked fields
// while their bars are asked).
void WypelnijWybraneElementy(Wyniki& w, ui::Canvas& c);

// ---- texts over the picture ----
// The header texts of the layer and the analysis (step 11 of the painter).
void RysujNaglowki(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The printed header and footer: variant caption, scale, task, edition
// line and the picture's caption.
void RysujStopke(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The caption of the shown variant, mode shape or envelope on paper.
std::string PodpisWariantu(Wyniki& w);
// Today's date of a printed picture (year-month-day).
std::string DataDzisiejsza();
// The model family named at the bottom of a printed picture, by model type.
std::string NazwaRodzinyModelu(int typ);
// Line n (1-based) of a text file of the task in code page 1250, in UTF-8
// without its line end; "" when missing.
std::string LiniaPliku(const Wyniki& w, const char* rozszerzenie, int n);
// The accuracy the iterating solver reached in case v, from its line of the
// task's .ITE (after the case and the iteration count, ten columns; a best
// accuracy that may follow is left out): "  -  Błąd: " + it + "%", or ""
// when the file has no such line.
std::string NotaBleduIteracji(const Wyniki& w, int v);

}  // namespace qd6::wyniki
