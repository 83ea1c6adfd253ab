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

struct PunktKonturu {
  double x = 0, y = 0;        // relative to the place, global axes
  double Tau = 0;             // the largest |τ| found here, signed as computed
  std::uint8_t Wiersz = 0;    // the load row (1..6) that gave it
  bool Aktywny = true;        // inactive points and their segments take no part
  bool Zaznaczony = true;     // offered to the next pick
  bool Odczyt = false;        // its stress is labelled on the picture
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
  std::string KlasaBetonu;                    // only when it differs from the design set's
  std::array<std::string, 2> OpisStrzemion;   // only for computed stirrups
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
// false when nothing was computed (h = 0 or a zero area).
bool PrzeliczMiejsce(Przebicie& p, WynikCech* cechy = nullptr);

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
// by two points relative to the contour origin.
void UsunSektorOtworu(Przebicie& p, double x1, double y1, double x2, double y2);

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
