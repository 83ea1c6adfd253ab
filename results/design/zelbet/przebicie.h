#pragma once
// The punching check of a slab at one place (a column, a pier, a point force
// or a test force): the control contour at half the mean effective depth from
// the face of the loaded area, its section properties as a vertical strip of
// height d, the shear stresses along it from the vertical force and the two
// principal-axis moments, and the verdict against K2·fctd, 1,4·K2·fctd and
// 1,7·K2·fctd. Pure computation: the window fills the place record from the
// task files and shows what comes back.
// Units: lengths in m (covers and bar diameters in mm), forces in kN, moments
// in kNm, stresses in MPa (computed in kPa and divided by 1000).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::zelbet {

// The kind of place: the checked punching item of the results window.
enum class RodzajPrzebicia { Slup, Filarek, SilySPlyta, SilySFund, SilaTest };

// The result state kept with a place.
enum class StanWynikuPrzebicia : std::uint8_t {
  StrefaOk = 0,          // zone OK, or stirrups required but not yet computed
  Strzemiona = 1,        // stirrups computed
  WkladySztywne = 2,     // rigid inserts required
  ZmianaParametrow = 3,  // change of parameters required
};

// The class of the largest stress against the three limits.
enum class KlasaPrzebicia { StrefaOk, Strzemiona, WkladySztywne, ZmianaParametrow };

inline constexpr int PunktowKonturu = 36;  // point 37 repeats point 1

// The weight of the reinforced concrete over the plan area inside the
// contour that the force at the contour is reduced by [kN/m³].
inline constexpr double CiezarBetonuWKonturze = 27.5;

struct PunktKonturu {
  double x = 0, y = 0;        // relative to the place, global axes
  double Tau = 0;             // the largest |τ| found here, signed as computed
  std::uint8_t Wiersz = 0;    // the load row (1..6) that gave it
  bool Aktywny = true;        // inactive points and their segments take no part
  bool Zaznaczony = true;     // offered to the next pick
  bool Odczyt = false;        // its stress is labelled on the picture
  // Taken out by an opening (not by the user): its segments take part as
  // far as they lie outside the opening's sector.
  bool Otwor = false;
  // The point's place as the contour was built, the length of the contour
  // from it to the next point and the area between that chord and the
  // contour (an arc of the EN perimeter); a point moved since counts its
  // chord.
  double x0 = 0, y0 = 0;
  double Luk = 0, Wypuklosc = 0;
  // Where the picture last drew the point (in the picture's pixels), for
  // the window pick of contour points.
  bool Narysowany = false;
  std::int32_t EkranX = 0, EkranY = 0;
};

// One load row: vertical force and two moments.
struct SilaPrzebicia {
  double Rz = 0, Mx = 0, My = 0;
};
// Row order: max Rz, min Rz, max Mx, min Mx, max My, min My; a single
// variant uses row 1 only.
using SilyPrzebicia = std::array<SilaPrzebicia, 6>;

struct DanePrzebicia {
  std::int32_t Wezel = 0;
  std::int32_t Wariant = 0;        // 0 = envelope
  bool Okragly = false;            // round column: Bx is the diameter D
  std::uint8_t Sytuacja = 1;       // 1 persistent and transient, 0 accidental
  SilyPrzebicia Sily{};            // reduced rows
  double q1 = 0, q2 = 0;           // mean subgrade pressures [kPa]
  double r1 = 0, r2 = 0;           // load reductions of rows 1-3 and 4-6 [kN]
  double Bx = 0, By = 0;
  double h = 0, hMiejsca = 0;
  double d = 0;
  double K2 = 0;                   // 0 = not yet set
  std::int32_t iX = 0, iY = 0;     // diameter positions in the bar lists (1-based)
  std::int32_t cX = 0, cY = 0;     // covers [mm]
  double FiX = 0, FiY = 0;         // the bar diameters of those positions [mm]
  std::uint8_t KlasaBetonu = 0;
  double WytrzymaloscBetonu = 0;
  double fctd = 0;
  double fyd = 0, FiStrzemion = 0;
  std::string StalStrzemion;       // up to 8 characters
  double Alfa = 0;                 // rotation of the column in the XY plane [°]
  StanWynikuPrzebicia StanWyniku = StanWynikuPrzebicia::StrefaOk;
  double KappaX = 0, KappaY = 0;
  double xS = 0, yS = 0;           // centroid of the control section, column axes
  double Theta = 0;                // principal-axis angle [rad]
  double X = 0, Y = 0, Z = 0;
  double A = 0, I1 = 0, I2 = 0;
  // The mean areas of the X and Y bars of the layer in use [mm²/m].
  double AsX = 0, AsY = 0;
  // The EN check: fck [MPa], the factor of fcd (kt·αcc), γc of the
  // persistent situation and σcp, the mean compression of the slab [MPa].
  double Fck = 0, AlfaCC = 1, GammaC = 1.4, SigmaCp = 0;
  bool NaPodlozu = false;          // the place lies on an elastic subgrade
  bool PrzyKrawedzi = false;       // a free edge within 4·h of the contour
  // A further value [MPa] the picture labels at the column's first corner
  // while the flag is set.
  bool OpisDodatkowy = false;
  double WartoscOpisu = 0;
};

// One place already checked since the program started.
struct SprawdzoneMiejsce {
  bool SilaSkupiona = false;
  StanWynikuPrzebicia StanWyniku = StanWynikuPrzebicia::StrefaOk;
  std::int32_t Wariant = 0;
  double X = 0, Y = 0, Z = 0, Bx = 0, By = 0, h = 0;
  bool Okragly = false;                       // a round area of diameter Bx
  std::string KlasaBetonu;                    // only when it differs from the design set's
  std::array<std::string, 2> OpisStrzemion;   // only for computed stirrups
};

// The position of the loaded area in the slab (the EN check).
enum class PolozenieSlupaEN { Wewnetrzny, Krawedziowy, Narozny };

// The free edges of the slab beside the column, in the column's axes: for
// each side (0 −x, 1 −y, 2 +x, 3 +y) whether a free edge lies that way, and
// its distance from the column's face [m] (negative where the edge runs
// through the column). A round column measures from its outline.
struct KrawedzieSlupa {
  std::array<bool, 4> Jest{};
  std::array<double, 4> Odleglosc{};
};

// The EN check of a place (przebicie_en.h).
struct WynikPrzebiciaEN {
  bool Policzone = false;
  // The field of the bad input ("" none): nothing is designed then.
  std::string BledneDane;
  PolozenieSlupaEN Polozenie = PolozenieSlupaEN::Wewnetrzny;
  double d = 0, dx = 0, dy = 0;          // effective depths [m] (6.32)
  double k = 0;                          // size factor of (6.47)
  double RhoX = 0, RhoY = 0, RhoL = 0;   // reinforcement ratios (6.4.4)
  double GammaC = 0, CRdc = 0, k1 = 0.1, SigmaCp = 0;
  double vmin = 0, vRdc = 0;             // (6.3N), (6.47) [MPa]
  double u1Podstawowy = 0, u1 = 0;       // before and after openings [m]
  double u0 = 0;                         // the column's face [m]
  double PoleWewnatrz = 0;               // plan area inside u1 [m²]
  int Wiersz = 1;                        // the governing load row (1-based)
  double Beta = 1;
  std::string WzorBeta;                  // the clause β came from
  double VEd = 0, DeltaVEd = 0, VEdRed = 0;  // [kN]
  double vEd = 0, vEd0 = 0;              // at u1 and at u0 [MPa]
  double Nu = 0, Fcd = 0, vRdmax = 0;    // (6.6N), (6.53)
  double Wykorzystanie = 0;              // vEd / vRd,c (a foundation: the largest of 6.4.4(2))
  // A foundation or a slab on the subgrade, 6.4.4(2): the perimeter at a
  // (d ≤ a ≤ 2d) of the largest vEd/vRd, its length and plan area, the
  // subgrade's pressure inside it deducted.
  bool Fundament = false;
  double aFund = 0, uFund = 0, PoleFund = 0, VEdRedFund = 0, BetaFund = 1;
  double vEdFund = 0, vRdFund = 0;       // [MPa]
  int WierszFund = 1;
  KlasaPrzebicia Klasa = KlasaPrzebicia::StrefaOk;
  // The punching reinforcement (stirrups at right angles, sr = 0,75·d).
  double fywd = 0, fywdef = 0, sr = 0;   // [MPa], [MPa], [m]
  double AswWymagane = 0;                // per perimeter [mm²]
  int Ramiona = 0;                       // legs per perimeter of the stirrup chosen
  double AswZapewnione = 0;              // [mm²]
  double vRdcs = 0;                      // (6.52) [MPa]
  double uoutef = 0, rOut = 0;           // (6.54) [m], its distance from the face [m]
  int Obwody = 0;                        // perimeters of reinforcement
};

// The state of the punching check of one program run.
struct Przebicie {
  RodzajPrzebicia Rodzaj = RodzajPrzebicia::Slup;
  DanePrzebicia Dane;
  SilyPrzebicia Sily{};                     // rows before reduction
  std::vector<PunktKonturu> KonturKontrolny;  // 37 points once built
  std::vector<std::array<double, 2>> ObrysSlupa;
  bool Obwiednia = false;                   // the shown variant is the envelope
  double TauMax = 0;
  double ZapamietaneBx = 0, ZapamietaneBy = 0;  // default size of the next place
  // The stirrup labels as the picture last wrote them, 10 characters each:
  // the total "N=…#φ" and the density "n=…/mb"; a checked place keeps them.
  std::array<std::string, 2> OpisyStrzemion;
  std::vector<SprawdzoneMiejsce> SprawdzoneMiejsca;
  // The check by EN 1992-1-1 6.4 in place of the Polish-code method: the
  // contour along u1, the free edges by the column, the position the
  // contour was built for (−1 none yet) and the result.
  bool EN = false;
  // The plate's free edges near the place: segments (x1, y1, x2, y2) in
  // plan relative to the place; the edges they give the column.
  std::vector<std::array<double, 4>> OdcinkiKrawedzi;
  KrawedzieSlupa Krawedzie;
  int UkladKonturuEN = -1;
  WynikPrzebiciaEN WynikEN;
  // The sectors the openings cut off, polar angles from the place in
  // degrees (0 to 360, from the first to the second).
  std::vector<std::array<double, 2>> SektoryOtworow;
};

// The default shape coefficient: min/max + 0,5, at most 1,0.
[[nodiscard]] double WspolczynnikKsztaltu(double Bx, double By);

// The mean effective depth of the X and Y bars of the layer in use.
[[nodiscard]] double WysokoscUzyteczna(double h, double cX, double cY, double FiX, double FiY);

// The outline of the loaded area and the control contour at d/2 from its
// face. A contour built for the first time has every point active and
// marked; a rebuilt one keeps its flags. Returns true when points of an
// elongated rectangle were made inactive (the add button is then enabled).
bool BudujKontur(Przebicie& p);
// The outline of the loaded area alone (part of BudujKontur).
void BudujObrysSlupa(Przebicie& p);

enum class WynikCech { Policzone, ZerowePole };
// The section properties of the control contour: A, centroid, principal
// angle and moments of inertia. A zero area changes nothing.
[[nodiscard]] WynikCech CechyKonturu(Przebicie& p);

// The class of τmax against K2·fctd, 1,4·K2·fctd and 1,7·K2·fctd; each limit
// belongs to the class above it.
[[nodiscard]] KlasaPrzebicia KlasaNaprezen(double TauMax, double K2, double fctd);

// The reductions, the rows carried to the centroid, the kappa factors, the
// stresses at every active point and the verdict. Nothing is done while A = 0.
KlasaPrzebicia SprawdzNaprezenia(Przebicie& p);

// Contour, section properties and check; only when h is not 0. Returns
// false when nothing was computed (h = 0 or a zero area). By EN 6.4 when
// p.EN is set (przebicie_en.h).
bool PrzeliczMiejsce(Przebicie& p, WynikCech* cechy = nullptr);
// The same for the contour as it stands (its points edited): the section
// properties and the check, or the EN check; false as above.
bool PrzeliczKontur(Przebicie& p, WynikCech* cechy = nullptr);

// The plan area inside the contour (all its points, the arcs of an EN
// perimeter with their own area) [m²].
[[nodiscard]] double PoleWKonturze(const Przebicie& p);

// Remembers Bx, By as the size of the next place and adds the place to the
// checked places unless one with the same X, Y, Z (within tol) is there.
void ZapamietajMiejsce(Przebicie& p, double tol, const std::string& klasaBetonu,
                       const std::string& klasaZestawu, const std::array<std::string, 2>& opisStrzemion);

// Whether a force at (x, y) lies in the column's field (full dimensions).
[[nodiscard]] bool WPoluSlupa(const DanePrzebicia& d, double x, double y);

// A plane element as shown: its node coordinates (3 to 5) and thickness group.
struct ElementPrzebicia {
  std::vector<std::array<double, 2>> Wezly;
  int Grupa = 0;
};
// Whether (x, y) lies in the element: in one of its triangles (1, 2, 3),
// (1, 3, 4), (1, 4, 5), a point on an edge included.
[[nodiscard]] bool WElemencie(double x, double y, const ElementPrzebicia& e);
// Whether the 36 contour points fall into plane elements of more than one
// thickness group.
[[nodiscard]] bool SprawdzGrub(const Przebicie& p, const std::vector<ElementPrzebicia>& elementy);

// Whether any free-edge node lies closer than 4·h to a contour point.
[[nodiscard]] bool BliskoKrawedzi(const Przebicie& p, const std::vector<std::array<double, 2>>& wezlyKrawedzi);

// Makes inactive the contour points inside the sector of an opening given
// by two points relative to the contour origin, and keeps the sector.
void UsunSektorOtworu(Przebicie& p, double x1, double y1, double x2, double y2);
// The contour points picked (0-based) take part again, or no longer; a
// point taken back from an opening gives the opening's sector up.
void WlaczPunktyKonturu(Przebicie& p, const std::vector<int>& punkty, bool wlacz);

// The reinforcement of one plane element of the place, its four layers
// 1 bottom X, 2 bottom Y, 3 top X, 4 top Y (index 0..3); `Jest` is false for
// an element without a reinforcement record.
struct ZbrojenieElementuPrzebicia {
  bool Jest = false;
  double t = 0;                                  // thickness [m]
  std::array<double, 4> Wymagane{}, Zapewnione{};  // [mm²/m]
  std::array<double, 4> Srednica{}, Otulina{};     // equivalent bar, cover [mm]
  std::array<int, 4> NumerSrednicy{};            // position in the bar list (0 none)
};

// What the dialog shows of the reinforcement of the place, X and Y.
struct ZbrojenieMiejscaPrzebicia {
  std::array<double, 2> Srednie{};               // mean areas [mm²/m]
  std::array<double, 2> RhoMin{-1, -1};          // smallest ρ [%], −1 none
  std::array<std::vector<int>, 2> Srednice;      // distinct diameter positions
  std::array<std::vector<int>, 2> Otuliny;       // distinct covers [mm]
  std::string Etykieta;                          // "Zbrojenie górne" / "dolne" / "Brak zbrojenia"
  std::array<std::string, 2> EtykietaKierunku;   // ">0,5%", "Za mało", "Brak"
  int Warstwa = 1;                               // the layer in use: 1 bottom, 3 top
};

// Gathers the reinforcement of the place in the layer in use (1 bottom or
// 3 top; Y is the next layer) over its elements. A single distinct diameter
// or cover is stored in the place record; several leave it as it was.
ZbrojenieMiejscaPrzebicia CzytajZbrojenieMiejsca(Przebicie& p, const std::vector<ZbrojenieElementuPrzebicia>& elementy,
                                                 int warstwa, bool osieOdwrocone);

// The stirrups of the stirrup class.
struct StrzemionaPrzebicia {
  double Asw = 0;          // [mm²]
  std::int32_t N = 0;      // single-leg stirrups
  std::int32_t n = 0;      // per metre
  double L = 0;            // contour length [m]
  double Sila = 0;         // carried force [kN]
};
[[nodiscard]] StrzemionaPrzebicia PoliczStrzemiona(const Przebicie& p);

// fyd of an EN stirrup steel: fyk/1,15 rounded (halves to even) in the
// persistent situation, fyk in the accidental one.
[[nodiscard]] double FydStrzemionEN(double fyk, bool trwala);

}  // namespace qd6::zelbet
