#pragma once
// The painters of surface results (plate moments, membrane and transverse
// forces, stresses, strains of plane elements, and the subgrade under
// them): the layer dispatchers, which call the one presentation checked in
// the layer's menu; the presentations themselves (principal values and
// directions, colour map, isolines, ordinate view, numbers, the map of one
// value per element); the layer titles; the colour legend and the isoline
// legend of printed pictures; the subgrade layer and its read-outs.
//
// The presentations draw what the layer prepared in Wyniki::Plaskie
// (WartosciMapy, WartosciElementowMapy, ElementyNaMapie, JednostkaMapy,
// LegendaMapy) and leave the class limits, class colours and extremes
// there for the legend panels and read-outs.
#include <string>
#include <vector>

#include "results/warstwy.h"
#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// ---- the layers ----
// The surface layer `warstwa` by the presentation checked in its menu.
void RysujWarstwePowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, WarstwaRysunku warstwa);
void RysujMomentyPlyt(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujSilyTarczowe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujSilyPoprzeczne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujNaprezeniaPowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdksztalcenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The reinforcement layer of the RC design of plates and walls: the layer
// chosen in its menu as an element map of steel areas or a map of the
// design moments, with its heading.
void RysujZbrojenie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The reinforcement read-outs at their picked places, over whatever layer
// the picture shows.
void RysujOdczytyZbrojeniaWMiejscach(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Over the reinforcement layer of a plate layer (codes 1..4): the elements
// whose bars in that layer lack a diameter or a cover, filled purple with
// the label "Złe zbrojenie".
void RysujZleZbrojenie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// While added bars are being given ("Dozbrajanie") over the reinforcement
// layer: the fields marked for them (those of the place, or only those
// needing more than the base mesh) outlined and hatched in blue, so that
// the user sees which fields a pick can take.
void RysujPolaZaznaczone(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Plane element e (1-based) filled purple over its undeformed corners, with
// a one-line yellow label left of and above their mean point.
void WyroznijElementZEtykieta(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::int32_t e,
                              const std::string& tekst);
// The elements whose thickness the plate design rejected ("Zła grubość").
void RysujElementyWyroznione(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The bottom elements of .DNO filled silver while a bottom-element place
// exists, labelled "Elementy dna" at the first of them.
void RysujElementyDna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The shrinkage strains of .ASK: one centred line when every element has
// the same, else a label of thickness and strain at each distinct one; the
// thickness outlines first when there are several groups.
void RysujOdksztalceniaGrubosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The stresses in the plate axis of the shell's RC data (σx or σy by the
// component shown) as an element map, the labels of their read-out places
// and the title.
void RysujNaprezeniaWOsiPlyty(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Entries 1..20 of the map's colour scale in reverse order.
void OdwrocSkaleBarw(Wyniki& w);
// The crack layer: with "Zarysowanie" the crack pattern of the last crack
// map, else the widths in hundredths of a millimetre, with their heading.
void RysujZarysowanie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The crack pattern of the last crack map alone, with its heading.
void RysujRysy(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The strip method's factors of stiffness change by cracking with its
// deflections, while the method runs.
void RysujZmianeSztywnosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The shear view of the plate reinforcement: the transverse force of each
// shown element whose slab needs shear reinforcement in the direction of
// "Kierunek X" or "Kierunek Y" (WymagaZbrojeniaNaScinanie) into
// WartosciMapy, those elements filled.
void RysujScinanieZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc,
                            const std::vector<TGrubosc>& grubosci);
void RysujMiejscaZbrojeniaPoprzecznego(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The labels of the shear read-outs: the force q (kN/m) at the element or
// over the region, or T = q b (kN) across the region's width, with the
// stirrups it needs ("#φ co s cm" and the legs) or "BŁĄD" when the concrete
// struts cannot carry it.
void RysujOdczytyScinania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::vector<TGrubosc>& grubosci);
// The mark of the reinforcement direction of the shown layer (or crack
// widths) in the picture's corner: the bars of the layer at the set's angle
// (a shell's in the common system) turned into the view; a polar set's
// pole, labelled, with "[M] Miejsca max." instead.
void RysujZnakKierunkuZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The subgrade layer: pressures under plane elements as a map, isolines, a
// view or numbers with the mean pressure and the resultant, or along bars
// and edges on subgrade as ordinates.
void RysujWarstweOdporu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// The labels of the subgrade read-out places (kind 9) of plates and shells
// at the centres of their elements: the pressure components ticked in the
// subgrade menu, the maximum for a variant and with "Tylko maximum", else
// the minimum. Where the subgrade is read at nodes, the labels at the
// picked nodes of the bars on subgrade.
void RysujOdczytyOdporu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The component (1 to 3) of the bar pressures the subgrade menu shows; with
// none ticked in a spatial model the third, ticked in the menu too.
int SkladowaOdporuPretow(Wyniki& w);

// The labels of the plate moment read-out places (kind 3) at the centres
// of their elements.
void RysujOdczytyMomentow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// ---- the presentations ----
void RysujWartosciGlowne(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujMapeBarwna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujWarstwice(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// Node values as ordinates standing up from the mesh; `znak` turns them
// (−1 for plate moments).
void RysujWidokRzednych(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, int znak);
void RysujLiczbyWartosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void OpisSzerokosciRys(Wyniki& w, ui::Canvas& c);
// One value per element, each element a prism lifted by its value, with
// labels of the distinct values in the unit given.
void RysujWidokElementow(Wyniki& w, ui::Canvas& c, int szerokosc, const std::string& jednostka, int wysokosc);
// One value per element, each element coloured whole by its class.
void RysujMapeElementow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The soil layer: the soil values on the soil grid in the presentation of
// the soil menu, the plate's outline and the title ("Naprężenia [kPa]
// (całkowite|dodatkowe) w gruncie na głębokości: z m" or "Osiadania [mm]
// na głębokości: z m").
void RysujNaprezeniaGruntu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
std::string TytulGruntu(Wyniki& w);
// The soils assigned to the cells as an element map ("Grunt"), the plain
// grid while none is; the outline over it.
void RysujGrunt(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The plate's outline over the soil maps.
void RysujKonturGruntu(Wyniki& w, ui::Canvas& c);
// One value per element as the borders of its classes' zones (at most 20
// distinct values, else 19 ranges), labelled every OdstepOpisowIzolinii
// sides with the class's value; the classes of GraniceKlas when a map has
// made them (`przedzialy` says which kind), else its own. Drawn where the
// task has reinforcement results.
void RysujStrefyWartosci(Wyniki& w, ui::Canvas& c, int szerokosc, bool& przedzialy, int wysokosc);

// The point where the value reaches `poziom` on the segment P-Q (P itself
// when the two values are equal), both coordinates rounded.
ui::TPoint PunktIzolinii(ui::TPoint P, ui::TPoint Q, double poziom, double wartoscQ, double wartoscP);
// The levels of isolines between the extremes: the scale F (a power of ten
// that brings the extremes to at least 10), the step H and the top level of
// the scaled values; `liczba` levels top − k·H. 0 levels: none fit.
struct PoziomyIzolinii {
  double F = 1, H = 1, Gora = 0;
  int Liczba = 0;
};
PoziomyIzolinii WyznaczPoziomy(double najwieksza, double najmniejsza);

// ---- titles ----
void RysujTytulMomentow(Wyniki& w, ui::Canvas& c);
// The title of the displacement layer's maps, isolines and courses: the
// kind of values and the components shown (translations in mm, rotations
// in degrees), and the solver's accuracy of an iterated case.
void RysujTytulPrzemieszczen(Wyniki& w, ui::Canvas& c);
void RysujTytulSilTarczowych(Wyniki& w, ui::Canvas& c);
void RysujTytulSilPoprzecznych(Wyniki& w, ui::Canvas& c);
void RysujTytulNaprezen(Wyniki& w, ui::Canvas& c);
void RysujTytulOdksztalcen(Wyniki& w, ui::Canvas& c);
// The title of the steel-shell utilisation map: the face, the steel of the
// places and the strength hypothesis.
void RysujTytulStaliPowlok(Wyniki& w, ui::Canvas& c);
void RysujKrotkiTytulOdksztalcen(Wyniki& w, ui::Canvas& c);
// The title of the surface layer shown (the map painters' step).
void RysujTytulWarstwy(Wyniki& w, ui::Canvas& c);
// The title of the subgrade layer: the depth or the equivalent coefficient
// when shown, else the pressure of the task's subsoil kind with the
// tangential components shown and, for a variant, the sums of the subgrade
// forces.
std::string TytulOdporow(const Wyniki& w);

// ---- legends ----
// Lays out the colour legend of the map just drawn: on paper it is drawn
// into the picture, on the screen the window's panel shows it.
// `naGranicach`: the labels name the limits between the boxes.
void UstawLegendeBarw(Wyniki& w, ui::Canvas& c, bool naGranicach, int wysokosc, double najwieksza, double najmniejsza);
// The isoline legend written into a printed picture.
void RysujLegendeNaRysunku(Wyniki& w, ui::Canvas& c, int wysokosc);

// The message of a picture with nothing to show: bold, 10 points, in the
// highlight colour, centred, 10 pixels above the middle.
void NapisNaSrodku(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& tekst);

// The courses of the layer shown along the lines laid across the model
// (PunktyPrzebiegu): arrows standing on each line, as long as the value
// against the largest of all lines; the model under them and the layer's
// title.
void RysujPrzebiegiNaLiniach(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::wyniki
