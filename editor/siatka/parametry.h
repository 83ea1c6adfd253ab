#pragma once
// The parameter records of the region meshes: the straight-sided and arched
// regions, and the circle and sector. The region dialogs and the new-model
// wizards fill them, the meshes read them; they live in the editor's state
// for the whole run (no file holds them), so every dialog reopens with the
// values of the previous region.
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::edytor {

// Working plane of a region built from dimensions.
enum class PlaszczyznaObszaru : std::uint8_t {
  YZ = 1,  // x = level
  XZ = 2,  // y = level
  XY = 3,  // z = level
};

// State of a region side (base A-B, or the second side B-C): 0 a free segment
// divided into equal parts, 1 its existing inner nodes are moved onto the
// straight line, 2 or more its existing nodes are kept.
inline constexpr std::int32_t BokWolny = 0;
inline constexpr std::int32_t BokDoWyprostowania = 1;
inline constexpr std::int32_t BokZWezlami = 2;

struct TParametryObszaru {
  std::uint8_t BokCDRowny = 0;        // side D-C in equal parts (not "CD tak jak podstawa")
  std::uint8_t PokazWspolrzedne = 0;  // read-outs of the next picked corners
  std::int32_t StanPodstawy = BokWolny;
  std::int32_t StanBoku = BokWolny;
  PlaszczyznaObszaru Plaszczyzna = PlaszczyznaObszaru::XY;
  double PromienWewnetrzny = 0;  // m: inner arc of an arch
  double Wysokosc = 0;           // m: parallelogram height; outer arc of a four-corner arch
  double Kat = 0;                // degrees: parallelogram side angle; three-point arch sweep
  double KatKierunku = 0;        // degrees: turn of a shell parallelogram about its base
  std::int32_t PodzialWysokosci = 0;
  std::int32_t PodzialPodstawy = 0;
  std::int32_t Grubosc = 0;   // 1-based thickness group of the new elements
  std::int32_t Material = 0;  // 1-based material of the new elements
};

struct TParametryKola {
  std::uint8_t TypB = 0;          // the square-core circle for 360, 180 and 90 degrees
  std::uint8_t BezWachlarza = 0;  // the sector in rings instead of a fan
  std::uint8_t TypD = 0;          // the new-model circle in rings
  double Kat = 0;                 // degrees
  double Promien = 0;             // m
  std::int32_t PodzialLuku = 0;
  std::int32_t PodzialPromienia = 0;
  std::int32_t Grubosc = 0;
  std::int32_t Material = 0;
};

// The division of the mesh along a line ("Linia podziału").
struct TParametryLiniiPodzialu {
  std::uint8_t SprowadzWezly = 0;  // nodes near the line are moved onto it first
  std::uint8_t TylkoOdcinek = 0;   // "Tylko odcinek I-J"
  std::uint8_t UsunStrone = 0;     // elements on the side of the third point removed
  std::uint8_t Kierunek = 0;       // 0 perpendicular, 1 same X, 2 same Y, 3 same Z
  double Odleglosc = 0;            // m: nodes nearer the line are brought onto it
};

// The wall raised above a base line of nodes ("Ściana"): kept for the run so
// that the next wall opens with the last one's values.
struct TParametrySciany {
  // m: for the polyline and arc ways its absolute value; for the segment way
  // as typed (a negative height builds the wall downwards).
  double Wysokosc = 0;
  double OdchylkaProstowania = 0;  // m: nodes nearer the base segment are brought onto it
  std::int32_t Podzial = 0;        // element rows over the height
  std::int32_t Grubosc = 0;        // 1-based thickness group
  std::int32_t Material = 0;       // 1-based material
  std::uint8_t Odcinkiem = 1, Lamana = 0, Lukiem = 0;  // how the base line is picked
  std::uint8_t Wyprostuj = 0;      // straighten the picked segment first (segment way only)
};

// An arc set into the mesh ("Ustaw na łuku").
struct TParametryLukuSiatki {
  std::uint8_t PodzialRowny = 0;    // the nodes on the arc respaced equally
  std::uint8_t UsunNaZewnatrz = 0;  // the elements outside the circle removed
  std::uint8_t UsunWewnatrz = 0;    // the elements inside the circle removed
  std::uint8_t TylkoLuk = 0;        // only the angular range from the start to the end point
  std::uint8_t SposobLuku = 1;      // 1 through three nodes, 5 centre, start and end
  double Odleglosc = 0;             // m: nodes nearer the circle are moved onto it
};

// The shape of the region command running on picked nodes.
enum class KsztaltObszaru : std::uint8_t {
  Czworokat,      // four corners
  Trojkat,        // base and apex
  Lukowy,         // radial side and direction node: concentric arcs
  Wycinek,        // rim point, centre and direction node
  Rownoleglobok,  // base and direction node
};

// The current plate beam and the way it is placed; the circular opening
// fills it as a ring about a picked centre.
struct TParametryBelki {
  std::string Nazwa;
  std::int32_t Szerokosc = 0;       // cm: the web width
  std::int32_t SzerokoscPolki = 0;  // cm: the flange width; 0 = no width marks on the elements
  double SzerokoscPasma = 0;        // m: the edge strip along both sides
  double MinOdleglosc = 0;          // m: least distance of an old node from the beam edge
  double KrokPodzialu = 0;          // m: one division along the axis
  double Promien = 0;               // m: the inner radius of a ring
  std::uint8_t Sposob = 0;
  std::uint8_t KsztaltOsi = 0;  // 0 elements, 1 straight, 2 arc, 3 ring about a centre
  std::uint8_t Material = 0, MaterialPasma = 0, Grubosc = 0, GruboscPasma = 0;
  bool Pasmo = false, PolaczPrawa = false, PolaczLewa = false, ZlicowanaDolem = false;
  // The strip division gives the divided elements the beam thickness and
  // the width marks; an edge beam's edge is straight (else an arc).
  bool NadajGrubosc = false, NadajZnaczniki = false, OsProsta = false;
  std::int32_t NumerBelki = 0;
};

// The last circular opening, shown again when its dialog reopens; a positive
// radius marks a record confirmed at least once.
struct TParametryOtworu {
  double Promien = 0;
  double SzerokoscPasmaOtworu = 0;
  double OdstepWezlow = 0;
  std::int32_t PodzialObwodu = 0;
  std::uint8_t Material = 0, Grubosc = 0;
  bool ZrobicOtwor = true;
};

// The carriageway segment's data ("Jezdnia").
struct TParametryJezdni {
  bool OdcinekProsty = false;
  bool OdcinekLukowy = false;
  bool OdcinekProstyLuk = false;
  bool OdcinekLukProsty = false;
  std::int32_t Podzial = 0;          // strips across the width
  std::int32_t Material = 0;
  std::int32_t PierwszaGrubosc = 0;  // thickness group of the first strip
  std::int32_t OstatniaGrubosc = 0;  // of the last; equal to the first for one thickness
  double Dlugosc = 0;                // along the axis, m
  double Szerokosc = 0;              // m, half on each side of the axis
  double PodzialOsi = 0;             // greatest row spacing along the axis, m
  double Promien = 0;                // m; the arc end's for a transition
  double KatWejscia = 0;             // degrees to global X
  double KatZejscia = 0;
  double KatPromienia = 0;           // direction of the first radius, degrees
};

// What the region commands and wizards hand to the meshes besides the two
// records.
// The solid record of the generators. Its values outlive a dialog: they
// preset the next one.
struct TParametryBryly {
  bool Kula = false, Polkula = false, Kopula = false, Warstwa = false, Dennica = false;
  bool ObszarKolowy = false, Stozek = false, StozekSciety = false;
  bool Walec = false, Beczka = false, Pobocznica = false, Lupina = false, Konoida = false;
  bool StalyPodzial = false, GruboscZmienna = false;
  double Promien = 0;      // m: base radius
  double DrugiPromien = 0; // m: the barrel's radius at half height
  double Wysokosc = 0;     // m
  double ParametrKuli = 0;
  double Kat = 0;          // degrees, swept from the first radial axis
  double GruboscPodstawy = 0, GruboscGorna = 0;  // m: at the base and at the height
  double X0 = 0, Y0 = 0, Z0 = 0;                 // m: the base centre
  std::uint8_t Os = 3;     // 1 +X, 2 +Y, 3 +Z, 4 -X, 5 -Y, 6 -Z
  std::int32_t PodzialWysokosci = 0, PodzialObwodu = 0, PodzialSzerokosci = 0;
  std::int32_t Grubosc = 0;   // the thickness group of the dialog's thickness
  std::int32_t Material = 1;
};

// The box of a new 3-D object ("Obiekt prostopadłościenny"), in metres; a
// positive cell marks a record confirmed at least once, a cover thickness
// of 0 a box open at the top.
struct TParametrySkrzyni {
  double Oczko = 0;  // greatest element size along every edge
  double Dlugosc = 0, Szerokosc = 0, Wysokosc = 0;  // along X, Y and Z
  double GruboscDna = 0, GruboscScianDlugich = 0, GruboscScianKrotkich = 0, GruboscPokrywy = 0;
};

// One point of a side-surface profile, in the order of its file.
struct TPunktProfilu {
  std::int32_t Numer = 0;
  double Promien = 0;   // m
  double Wysokosc = 0;  // m
};

// What the read-out of plate beams shows, kept for the editor run: the
// type number before the name; the name, height, web and flange widths and
// flush side hidden; the options dialog not offered again; short captions.
struct TOpcjeOdczytuBelek {
  bool Numer = false;
  bool BezOpisu = false, BezWysokosci = false, BezSzerokosci = false, BezPolki = false, BezLica = false;
  bool NiePytaj = false;
  bool Skrocone = false;
};

struct StanObszarow {
  // The plate-beam type the beam commands work on (1-based record of .BLP).
  std::int32_t BiezacaBelkaWPlycie = 0;
  // "Pokaż belki po kolei" runs: the sketch names the type shown.
  bool BelkiPoKolei = false;
  // Beams are being given to elements (a beam command's pick runs): the
  // beam elements are filled silver.
  bool ZadawanieBelek = false;
  TOpcjeOdczytuBelek OpcjeOdczytuBelek;
  TParametryObszaru Obszar;
  TParametryKola Kolo;
  double PolosX = 0, PolosY = 0;  // m: the semi-axes of a new elliptic region
  bool PodzialZDlugosci = false;  // the base division is estimated from its length
  // The nodes of the second side B-C of a region, from B to C (the base
  // A-B is in ListaWezlow).
  std::vector<std::int32_t> DrugaListaWezlow;
  std::int32_t BiezacaGrupa = 0;  // the group of the last mesh made
  TParametryLiniiPodzialu LiniaPodzialu;
  KsztaltObszaru Ksztalt = KsztaltObszaru::Czworokat;
  TParametrySciany Sciana;
  // The base lines of the walls built so far, line after line, the last node
  // of each line negated; drawn during the next wall pick.
  std::vector<std::int32_t> PoprzednieLinieScian;
  TParametryLukuSiatki LukSiatki;
  TParametryBelki Belka;
  TParametryOtworu Otwor;
  TParametryJezdni Jezdnia;
  // The solid record of the surface generators and the last side-surface
  // profile read.
  TParametryBryly Bryla;
  std::vector<TPunktProfilu> ProfilPobocznicy;
  TParametrySkrzyni Skrzynia;
};

}  // namespace qd6::edytor
