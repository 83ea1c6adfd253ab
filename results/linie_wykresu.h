#pragma once
// The result lines of a line diagram: the course of one result quantity
// along a chain of picked nodes, value against the distance from the first
// node, the lines of one diagram kept one after another; the reader of node
// displacements; the division of the diagram's value and distance axes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::wyniki {

struct Wyniki;

// One point of a line: the distance along the path from its first item
// (m), the value in the unit of the quantity, a third value (0 here).
struct TPunktWykresu {
  double Stacja = 0;
  double Wartosc = 0;
  double Trzecia = 0;
};

// The variant selector of the readers: the envelope's maximum, its minimum,
// both as a pair (maximum first); a value of 1 and above is that variant.
constexpr std::int32_t LiniaMaksimum = -2;
constexpr std::int32_t LiniaMinimum = -1;
constexpr std::int32_t LiniaPara = 0;

// What the lines of a diagram hold: node results (displacements,
// reactions) or the results of plane elements, one point per element.
enum class RodzajLinii : std::uint8_t {
  Ugiecia,
  Reakcje,
  Momenty,
  SilyTarczowe,
  SilyPoprzeczne,
  Naprezenia,
  Odksztalcenia,
  Zbrojenie,
  // The soil layer: its node values along a line of grid nodes, and the
  // vertical stress profile below one picked cell.
  NaprezeniaGruntu,
  ProfilGruntu,
  // The subgrade's pressures under plane elements, or at the nodes of the
  // supported edges.
  Odpory
};

struct TLinieWykresu {
  std::vector<TPunktWykresu> PunktyWykresu;
  std::vector<std::int32_t> LiczbyPunktowWykresu;
  std::vector<std::string> OpisyLiniiWykresu;
  // The width of each item of a line of plane elements, the weights of a
  // weighted mean ("Ważona"); none for lines of nodes.
  std::vector<double> SzerokosciElementowWykresu;
  // The 1-based component the readers take (0: not chosen yet).
  std::uint8_t SkladowaWykresu = 0;
  // The pick of a diagram line runs.
  bool WyborLiniiWykresu = false;
  // The lines are support reactions (else displacements).
  bool Reakcje = false;
  // The kind of the lines; the path (w.Rysunek.ZbiorWyboru) holds nodes
  // for displacements and reactions, plane elements for the others.
  RodzajLinii Rodzaj = RodzajLinii::Ugiecia;
  bool Plaska() const {
    return Rodzaj != RodzajLinii::Ugiecia && Rodzaj != RodzajLinii::Reakcje && !Gruntu() && !OdporyWezlow();
  }
  // The subgrade of a wall or an axisymmetric model lies along element
  // edges: its line runs over the nodes of those edges.
  bool WezlyOdporow = false;
  bool OdporyWezlow() const { return Rodzaj == RodzajLinii::Odpory && WezlyOdporow; }
  bool Gruntu() const { return Rodzaj == RodzajLinii::NaprezeniaGruntu || Rodzaj == RodzajLinii::ProfilGruntu; }
  // The course mode of reactions ("Przebiegi"): the line of one reaction
  // component, the one the reaction menu has ticked; it lasts until the
  // pick ends.
  bool Przebieg = false;
  // An influence line: its kind (0 none, 1 a node's displacement, 2 a
  // bar's internal force at the picked end, 3 plate moments, 5 membrane
  // forces, 6 stresses of an element, 7 a support's reaction, 8 the
  // subgrade reaction of an element), its place (the picked node or
  // element; for bar forces the node at which the bar was picked) and the
  // code of every variant in it (0 not used, 1 a permanent case added to
  // every ordinate, 3 a position of the moving load).
  int RodzajLiniiWplywu = 0;
  std::int32_t MiejsceLiniiWplywu = 0;
  std::vector<std::int32_t> ListaPrzebiegow;
  // The pick of an influence line's place runs; for a bar's forces, the
  // node picked first while the bar among those meeting there is awaited.
  bool WyborLiniiWplywu = false;
  std::int32_t WezelLiniiWplywu = 0;
  // Where the button went down in that pick: a window from there to the
  // release picks the first item inside it, a click the item under it.
  int PoczatekWyboruX = 0, PoczatekWyboruY = 0;
  // The mean reaction per metre of the reaction line (of the maximum line
  // of a pair) and of the pair's minimum line.
  double SredniaReakcjiLinii = 0, SredniaReakcjiMinimum = 0;
  // The vertical stress profile in the soil ("Rozkład naprężeń w gruncie"),
  // kept until the program ends: the first and the last depth [m], the
  // ratio of the primary to the additional stress the primary line is
  // drawn with, and whether it is drawn. 0 until the dialog first sets
  // them (it shows its own defaults then).
  double GlebokoscPoczatkowa = 0, GlebokoscKoncowa = 0, StosunekNaprezen = 0;
  bool RysujNaprezeniaPierwotne = false;
  // The pick of the profile's cell runs.
  bool WyborProfiluGruntu = false;

  void Wyczysc() {
    PunktyWykresu.clear();
    LiczbyPunktowWykresu.clear();
    OpisyLiniiWykresu.clear();
    SzerokosciElementowWykresu.clear();
  }
  // Room for the next line of m points, or for the pair of the envelope.
  void DodajLinie(std::int32_t m, bool para) {
    for (int i = 0; i < (para ? 2 : 1); ++i) {
      LiczbyPunktowWykresu.push_back(m);
      PunktyWykresu.resize(PunktyWykresu.size() + static_cast<std::size_t>(m));
    }
  }
};


// The displacements of the picked nodes (w.Rysunek.ZbiorWyboru, node
// positions in picking order) into the newest line, or into the pair when
// a is LiniaPara: components 1 to 3 in mm, 4 to 6 in degrees, 7 the length
// of the translation in mm (of the envelope's maximum or minimum vector,
// not an envelope of lengths). Stations are the straight distances between
// consecutive nodes. A variant takes its characteristic or design values
// as the variant menu says. False when the results cannot be read.
bool CzytajLinieUgiec(Wyniki& w, std::int32_t a);
// The value of component k (1..7) of six displacements (m, rad) as the
// lines show it: mm, degrees, the translation's length in mm; a mode
// shape's components stay as the solver wrote them.
double SkladowaUgiecia(const Wyniki& w, const std::array<double, 6>& u, int k);

// The support reactions of the picked nodes (kN, kNm; components 1 to 6,
// in the support's own axes where it has them) into the newest line or the
// pair, by the protocol of CzytajLinieUgiec; a node without a support
// gives 0. The design values follow the shown variant's or envelope's
// menu. The mean reactions are the sums over the path's length (kN/m), the
// plain sums on a path of no length. False when the results cannot be read.
bool CzytajLinieReakcji(Wyniki& w, std::int32_t a);
// The first component of a line of nodes: the translation across the
// model, Y (2) in models drawn in their X-Y plane (Z is not offered there
// and would read as zeros), Z (3) in the others.
std::uint8_t SkladowaPoprzecznaWezlow(const Wyniki& w);

// The stations of the newest line (and of the pair's first line when a is
// LiniaPara): the straight distances between the places of consecutive
// items of the path. `linia` and `pierwsza` point at the lines' first
// records, `dlugosc` is the path's length. False when the store has no room
// for the line.
bool StacjeLinii(Wyniki& w, std::int32_t a, TPunktWykresu*& linia, TPunktWykresu*& pierwsza, double& dlugosc);

// The lines of plane elements. The path holds plane elements in picking
// order; each gives one point at its centre, the stations being the 3-D
// distances between consecutive centres. The selector a is that of
// CzytajLinieUgiec. The values are those the surface layers show: the
// moment layer's mx, my (swapped by "Wektor"), mS and the principal moments
// (components 1 to 5); the membrane forces nx, ny, nxy times the thickness
// and their principal values; the transverse forces qx, qy and the shear
// stress across the thickness [MPa]; the stresses by model type (walls and
// axisymmetric models: σx, σy, σz, τxy, σ1, σ2, τmax, σred and the two
// soil values; plates and shells: σx, σy, τxy, σ1, σ2, τmax, σred at the
// face the stress menu shows) [MPa]. A shell cut by a section plane turns
// its forces into the plane's axes. False when the results cannot be read.
bool CzytajLinieMomentow(Wyniki& w, std::int32_t a);
bool CzytajLinieSilTarczowych(Wyniki& w, std::int32_t a);
bool CzytajLinieSilPoprzecznych(Wyniki& w, std::int32_t a);
bool CzytajLinieNaprezen(Wyniki& w, std::int32_t a);
// The strains of the shown variant (component k of the element's strains);
// the envelope has none, its line stays at zero.
bool CzytajLinieOdksztalcen(Wyniki& w);
// The subgrade's pressure under each element [kPa], of the component the
// subgrade layer ticks, as its map gives it (with its design factors).
bool CzytajLinieOdporow(Wyniki& w, std::int32_t a);
// The reinforcement of direction k (1 X, 2 Y) along the path as steps:
// segment j between the centres of elements j and j+1 carries element j's
// value on both its points, the bottom face negated in the first line and
// the top face in the second (2m−2 points each), the bar diameter in the
// third real (on the first point of each step in the first line, on both
// in the second). The value is the one the reinforcement map shows. False
// after the message when the design sets cannot be read. With `zadane` two
// lines of m points follow, one point at each element's centre: the
// provided steel of the bottom face negated and that of the top face, as
// the same kind of value (0 where none is provided), with the diameter of
// the provided bars in the third real.
bool CzytajLinieZbrojenia(Wyniki& w, bool zadane = false);
// Some element of the path has provided steel (bottom or top face) in the
// diagram's direction.
bool ZbrojenieZadaneNaLinii(const Wyniki& w);
// The direction a reinforcement diagram takes from the layer shown: a
// wall's "Kierunek Y" or a plate's Y layers give 2, else 1; a shell by its
// bending or membrane state.
std::uint8_t KierunekLiniiZbrojenia(const Wyniki& w);

// Checks that consecutive elements of the path share a node and gives each
// element its width along the path (SzerokosciElementowWykresu; 0.3 each in
// a wall). A path that breaks shows "Źle wybrana linia wykresu", empties
// the path and returns false.
bool SprawdzLinieElementow(Wyniki& w);

// The reader of the diagram's kind with selector a (strains ignore it).
bool CzytajLinieWykresu(Wyniki& w, std::int32_t a);

// The component a new diagram of plane elements starts with: the one the
// layer shows on the model (moments, membrane forces), else the first.
std::uint8_t PierwszaSkladowaLinii(const Wyniki& w);

// The division of the value axis of a diagram: the step (1, 2 or 5 times a
// power of ten, giving between 2 and 6 steps over the range), the first
// tick at or below the least value and the number of steps that reach the
// greatest.
struct PodzialOsi {
  double Krok = 0;
  double Poczatek = 0;
  int Przedzialy = 0;
};
PodzialOsi PodzialOsiWartosci(double vmin, double vmax);

// The step of the distance axis: 1, 2 or 5 times a power of ten giving
// between 4 and 11 steps over the length.
double KrokOsiOdleglosci(double dlugosc);

}  // namespace qd6::wyniki
