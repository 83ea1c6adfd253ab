#pragma once
// The painters of the bar result layers and of the marks that go with them:
// bar internal forces and bar stresses as ordinate diagrams or colour maps
// with their titles, support reactions, the deformed model, the read-out
// labels of bars, nodes and reactions, the local axes of bars, the picked
// bars, the state marks of cables, supports, subgrade and hinges, and the
// pick crosshair. Each takes (state, canvas, frame width, frame height)
// unless said, draws through UstawPioro and keeps nothing between paints
// but what it writes into Wyniki::WarstwyPretow.
#include <array>
#include <cstdint>

#include "results/wyniki.h"
#include "ui/canvas.h"

namespace qd6::wyniki {

// ---- ordinates and extremes ----
// The largest and the smallest value offered during one paint, with the
// screen point and the bar of each.
struct TEkstrema {
  double Najwieksza = -1e20, Najmniejsza = 1e20;
  ui::TPoint PunktNajwiekszej{}, PunktNajmniejszej{};
  std::int32_t PretNajwiekszej = 0, PretNajmniejszej = 0;
};
// A value >= the largest so far replaces it, then a value <= the smallest
// replaces that (the later of equal offers wins).
void NotujEkstrema(TEkstrema& e, std::int32_t pret, ui::TPoint punkt, double wartosc);
// The label point of a bar (1-based): its middle on the screen moved
// towards its first node by 0.4 of the screen vector from its second node
// to its first (no move for a bar of zero screen length).
ui::TPoint PunktOpisuPreta(const Wyniki& w, std::int32_t pret);

// The local axes of a bar (rows x', y', z') turned into view coordinates:
// entry 3i + 0 and 3i + 1 are the screen x and y (upwards) of axis i.
std::array<double, 9> OsiePretaWWidoku(const Wyniki& w, std::int32_t pret);

// One ordinate of a bar diagram from the base point (x, y), moved to its
// tip: round(-value / R · B · K) pixels along the screen projection of the
// bar's local y (or z for components 3 and 5 of spatial models); a small
// cross instead when that axis points at the viewer.
void RysujRzedna(Wyniki& w, ui::Canvas& c, std::int32_t pret, const std::array<double, 9>& osie, TEkstrema& e,
                 int skladowa, int& x, int& y, double wartosc);

// The shown range of the active layer: the range dialog's when one is in
// force, else the extremes the last refresh found.
void ZakresWartosci(const Wyniki& w, double& maksimum, double& minimum);
// Whether a value passes the range of the range dialog: within it, or with
// the range left out ("Usunąć") not strictly inside it; every value passes
// while no range is in force.
bool WartoscWPrzedziale(const Wyniki& w, double v);

// An extreme value as an aqua label at its point (placement of the label
// placement setting; `odwrotnie` inverts both flags).
void OpiszEkstremum(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint punkt, double wartosc,
                    bool odwrotnie, bool dwaMiejsca);

// " Zerowe wartości " or another text centred in bold 12-point red.
void NapisSrodkowy(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& tekst);

// ---- the bar layers ----
void RysujWarstweSilPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujWarstweNaprezenPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The title lines of the bar force, bar stress, steel, timber, reaction
// and subgrade layers, with the reaction sums and the balance warning.
void RysujLegendeWynikowPretow(Wyniki& w, ui::Canvas& c);
void RysujWykresyPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujMapePretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The width of the colour maps' lines: "GrMapa" of the PRINTER settings,
// 5 when missing.
int GruboscMapy(const Wyniki& w);
// The colours of box k of the capacity legend (1..6, the last one for
// overload) and of the section-class legend (1..4); the design layers'
// colour maps take them for their classes.
ui::Color KolorPolaNosnosci(const TStanWarstwPretow& s, int k);
ui::Color KolorPolaKlasy(const TStanWarstwPretow& s, int k);
// The printed legends of the design layers (legenda_projektu.cpp) in the
// picture's bottom left corner: the section classes 1 to 4; the capacity
// ratios 0 to 1,0 with the overload box and the largest ratio above 1,0.
void RysujLegendeKlasNaWydruku(Wyniki& w, ui::Canvas& c, int wysokosc);
void RysujLegendeNosnosciNaWydruku(Wyniki& w, ui::Canvas& c, int wysokosc, double najwieksza);
// The steel and timber design layers: their painters are installed by the
// design (TStanWarstwPretow); without one the model is drawn.
void RysujWarstweStali(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujWarstweDrewna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);

// ---- reactions and deflections ----
// The unit of the reactions drawn as arrows: "kN" for forces, "kNm" for
// fixing moments. Each arrow is a support's own reaction, so its value, the
// extremes and the sums are never per metre, whatever "Jednostkowe" says
// (that switch divides the courses along a line by their lengths).
std::string JednostkaReakcji(const Wyniki& w);
void RysujReakcje(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The largest positive reaction R3 of the shown variant (the envelope's
// maximum) at a shown node: "R=" and its value in kN on aqua above and
// right of the node; nothing when no reaction is above 0.
void RysujMaksymalnaReakcje(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujUgiecia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The colour map ("Mapa") or the isolines ("Izolinie") of the displacement
// component checked in "Składowe".
void RysujMapeUgiec(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujWidokPowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujMasySkupione(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The caption of the deflection view.
void OpisWidokuUgiec(Wyniki& w, ui::Canvas& c);

// ---- read-outs ----
void RysujOdczytySilPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyNaprezenPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujWspolrzedneOdczytu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyOdleglosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyUgiec(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujOdczytyReakcji(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The component settings of the read-outs of place kind `rodzaj` (1
// deflections, 2 bar forces, 6 bar stresses, 8 reactions): the saved ones
// of the read-out dialog with the full menu, else those of the component
// menu (mode 2).
std::array<std::uint8_t, 48> UstawieniaOdczytu(const Wyniki& w, RodzajMiejsca rodzaj);

// ---- overlays ----
void RysujUkladyPretow(Wyniki& w, ui::Canvas& c);
void RysujWybranePrety(Wyniki& w, ui::Canvas& c);
// The outlines of the picked plane elements (the selection set) in the
// current pen.
void RysujWybraneElementy(Wyniki& w, ui::Canvas& c);
void RysujOsiePretaWybranego(Wyniki& w, ui::Canvas& c, std::int32_t pret);
void RysujWylaczoneCiegna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujStanPodpor(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujStanPodloza(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
void RysujPrzeguby(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc);
// The pick crosshair at the cursor in not-XOR, with the rubber line of a
// begun segment: drawn twice they are gone.
void RysujProstokatWyboru(Wyniki& w, ui::Canvas& c);

}  // namespace qd6::wyniki
