#pragma once
// What the steel and the timber member design share: the number forms of
// their reports, the place keys of the bars, the variant lists of a bar
// place and the design forces summed from them, turned to the section's
// axes into the two design-force sets.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/formy_liczb.h"

namespace qd6::wyniki {

// A check line of the timber reports: the text and the ratio with two
// decimals, then `dopisek` (the formula an EN line names); a ratio above 1
// pads the line with blanks to 55 characters and appends " (ZA DUŻO)".
std::string WierszWytezenia(const Wyniki& w, const std::string& tekst, double r, const std::string& dopisek = {});
// The same with a text in place of the number.
std::string WierszZZnacznikiem(const std::string& tekst, bool zaDuzo);

// The line of a member report's head that names the member's end nodes by
// their numbers in the model (1 for a node the model does not number) and
// gives the straight distance between them: "  Od węzła: a do węzła: b
// (L= d m)"; the nodes by their store positions.
std::string WierszWezlowElementu(const Wyniki& w, std::int32_t poczatek, std::int32_t koniec);

// How a member runs, for the description of its member dialog ("Słup",
// "Rygiel" or "Belka" and the section's name): by its bar `pret`'s end nodes
// (tolerance 1e-6). A space frame or shell (types 6 and 10) is vertical with
// equal x and y, horizontal with equal z. The models of the XZ plane (plane
// truss, straight beam, plane frame: z vertical) are vertical with equal x
// and horizontal with equal z; a grillage (in XY) with equal x and with
// equal y. The solids, walls and plates (types 7 to 9) run neither way.
enum class PrzebiegElementu : std::uint8_t { Pionowy, Poziomy, Ukosny };
PrzebiegElementu PrzebiegPretaElementu(const Wyniki& w, std::int32_t pret);
// The description's first word: "Słup (", "Rygiel (" or "Belka (".
const char* OpisPrzebieguElementu(PrzebiegElementu p);

// ---- the documentation files (.WST of steel, .WDR of timber design) ----
// The menu items of the analyses saved in the task's documentation file with
// extension `rozszerzenie`: "n." and the title of each.
std::vector<std::string> PozycjeDokumentacji(const Wyniki& w, const std::string& rozszerzenie);
// The number of the analysis that a menu item ("&3.Belka ...") names.
int NumerAnalizy(const std::string& pozycjaMenu);
// The analysis that a menu item names, into the report list; false when
// the file holds no such analysis.
bool CzytajAnalizeDokumentacji(Wyniki& w, const std::string& rozszerzenie, const std::string& pozycjaMenu);

// ---- places of the bars ----
// The place keys of bar `pret` (1-based): its start, its end, and its first
// intermediate place (the intermediate places of all bars follow the 2N
// bar ends, bar after bar).
inline std::int32_t KluczPoczatku(std::int32_t pret) { return 2 * (pret - 1); }
inline std::int32_t KluczKonca(std::int32_t pret) { return 2 * (pret - 1) + 1; }
std::int32_t PierwszyPunktPosredni(const Wyniki& w, std::int32_t pret);
// The number of intermediate places of bar `pret`.
std::int32_t LiczbaPunktowPreta(const Wyniki& w, std::int32_t pret);

// ---- design forces of a bar place ----
// The variant lists of a bar place (Wymiarowanie.ListaWariantowMax/Min):
// the one design variant `wariant` (> 0) with its factors, or the variants
// that make the extremes of the place's bar forces in the envelope, with
// the factors their part in the combination has. The envelope is the one of
// the bar forces (their number of components, the leading component of the
// bar-force envelope, none meaning every component by itself). `pret` and
// the place: 0 start, 1 end, 2 at the distance x along the bar.
void ZbierzWariantyPreta(Wyniki& w, std::int32_t wariant, std::int32_t pret, int miejsce, double x);

// Adds the forces of one variant into a sum with its factors (the maximum
// or the minimum side), as the envelope and variant menus ask
// ("Charakterystyczne" or "Obliczeniowe"); sum components not above the
// zero threshold become 0.
void DodajSilyWariantu(const Wyniki& w, bool maks, const Sily6& sily, Sily6& suma, const TSkladnikObwiedni& s);

// The six forces of variant v at a place of bar `pret` (0 start, 1 end, 2 at
// distance x); false when .SWB cannot give them.
bool SilyMiejscaWariantu(Wyniki& w, std::int32_t v, std::int32_t pret, int miejsce, double x, Sily6& sily);
// The forces of one variant list summed at a place with DodajSilyWariantu
// (the maximum or the minimum side); `poWariancie` sees the running sum
// after every variant. False when .SWB cannot give them.
bool SumaListyWariantow(Wyniki& w, const std::vector<TSkladnikObwiedni>& lista, bool maks, std::int32_t pret, int miejsce,
                        double x, Sily6& suma,
                        const std::function<void(std::int32_t wariant, const Sily6& suma)>& poWariancie = {});
// Forgets the bar forces read for the bar in hand (the results changed).
inline void ZapomnijSilyPreta(Wyniki& w) { w.Wymiarowanie.PretSilWariantow = 0; }

// The share of each force component that the part of the design material
// carries in a bar of two materials (all 1 for a bar of one).
Sily6 UdzialyMaterialuProjektowego(const Wyniki& w, std::int32_t pret, std::uint8_t material);

// Turns the summed forces of a place to the section's axes by its position
// code (quarter turns), sets components below 0.001 in magnitude to 0 and
// raises the extremes of the set.
void OrientujSilyPrzekroju(std::uint8_t kod, Sily6 sily, TZestawSil& zestaw);

// The distance of node `wezel` (store position) from the bar's second
// reference point (.KIZ), the point a tapered member measures its height
// from; 0 when the bar has none.
double OdlegloscOdPunktuKIZ(const Wyniki& w, const TPret& p, std::int32_t wezel);

// ---- the write-back of bar data to the task ----
// Every .BEL record of a bar in the store (by its model number) gets what
// `przepisz` copies from the store's bar; every other byte and the records
// of bars not in the store stay as read. False when .BEL cannot be read
// whole or written.
bool PrzepiszDoBelek(Wyniki& w, void (*przepisz)(TPret& zapis, const TPret& pret));

}  // namespace qd6::wyniki
