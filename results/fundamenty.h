#pragma once
// The foundation hand-off: the data files that the outside footing,
// strip-footing and wall design programs read from the task folder
// (DaneStopy.DAT, DaneLawy.DAT, DaneMury.DAT) and the loads they carry.
//
// The files are text (code page 1250, CR LF). Every length, force, moment,
// modulus or unit weight x is written as Round(1000·x), halves to even: m
// as mm, kN as N, kNm as Nm, MPa as kPa, kN/m³ as N/m³. Lines 1 to 3 are
// common: the task's name, the node numbers closed by a ten-character
// field holding the count of load lines, and the suite's window colour
// from the settings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// The outside programs, in the program folder, and their data files.
inline constexpr const char* kProgramStopy = "BRENNIK.EXE";
inline constexpr const char* kProgramLawy = "QUESSEL.EXE";
inline constexpr const char* kProgramMury = "MORVAT.EXE";
inline constexpr const char* kDaneStopy = "DaneStopy.DAT";
inline constexpr const char* kDaneLawy = "DaneLawy.DAT";
inline constexpr const char* kDaneMury = "DaneMury.DAT";

// The loads of a footing: for a variant (Wariant > 0) one line of the six
// reaction components, design values with "Obliczeniowe" (the variant's EN
// factor of its kind, times its dynamic factor with "Wsp.dynamiczny"); for
// the envelope (Wariant 0) the six concurrent components where each
// component the support carries is largest, then, in the same order, where
// it is smallest.
struct ObciazeniaStopy {
  std::int32_t Wariant = 0;
  std::vector<std::array<double, 6>> Wiersze;
};

// The loads of the support of .POD record `rekordPodpory` (1-based) `p`.
// False after the message when .SWR cannot serve them.
bool PoliczObciazeniaStopy(Wyniki& w, std::int32_t rekordPodpory, const TPodpora& p, ObciazeniaStopy& o);

// The loads of a strip footing or wall: the sums over its supports, in
// their axes, of the vertical force N (component 3) and of the moment M
// about the first axis (component 4), as the reaction layer gives them
// (design factors, the place's load multiplier, the weights of columns
// and walls when ticked). A variant: one line; the envelope: the maximum
// and the minimum line led by N, then the two led by M.
struct ObciazeniaLawy {
  std::int32_t Wariant = 0;
  std::vector<std::array<double, 2>> Wiersze;  // N, M
};

// The supports are those of the model nodes `wezly`; false after the
// message when .SWR cannot serve them.
bool PoliczObciazeniaLawy(Wyniki& w, const std::vector<std::int32_t>& wezly, ObciazeniaLawy& o);

// Line 3: the settings' window colour (Red, Green, Blue and Kolor of the
// VURODA key, as stored, empty when missing) separated by two blanks.
std::string LiniaKoloruFundamentu();

// The lines of DaneStopy.DAT: the footing at results node P on a support
// of type t.
std::vector<std::string> LinieDanychStopy(const Wyniki& w, std::int32_t P, const TTypPodpory& t,
                                          const ObciazeniaStopy& o);

// The lines of DaneLawy.DAT: the strip between results nodes `pierwszy`
// and `ostatni`, L (m) long between the picked points, lengthened by
// `dodatkowa` (m); the moment enters with the factor f (0,5, or 0 with a
// hinge at either end of the wall).
std::vector<std::string> LinieDanychLawy(const Wyniki& w, std::int32_t pierwszy, std::int32_t ostatni,
                                         const TTypPodpory& t, double L, double dodatkowa, const ObciazeniaLawy& o);

// The lines of DaneMury.DAT: the wall between model nodes n1 and n2, L (m)
// long; a two-layer wall (kind 41) is described by its upper layer.
std::vector<std::string> LinieDanychMury(const Wyniki& w, std::int32_t n1, std::int32_t n2, const TTypPodpory& t,
                                         double L, const ObciazeniaLawy& o);

// The moment factor of a strip footing or wall on a support of type t.
double CzynnikMomentuLawy(const TTypPodpory& t);

// The footing places in the supports file: a support whose node is a
// footing place handed off carries −1 in its int32 at offset 16 (the
// fourth further node), which the next start shows as "Usuń miejsca
// stóp". Marking rewrites .POD when there are places; clearing sets every
// negative mark back to 0 and empties the places. False after the message
// when .POD cannot be read or written.
[[nodiscard]] bool OznaczMiejscaStop(Wyniki& w);
[[nodiscard]] bool UsunZnacznikiMiejscStop(Wyniki& w);

}  // namespace qd6::wyniki
