#pragma once
// Cables and shear bars: the bar kind (byte 37 of the bar record) set and
// cleared on picked bars, and the texts of the cable read-outs. A cable
// holds its limit force in byte 28 of the record and never carries hinges
// or end zones.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct Edytor;

// The kinds of bar of byte 37.
inline constexpr std::uint8_t kPretZwykly = 0;
inline constexpr std::uint8_t kPretZeScinaniem = 1;
inline constexpr std::uint8_t kCiegnoEulera = 2;  // fails in compression at the Euler critical force
inline constexpr std::uint8_t kCiegnoZSila = 3;   // limit compression (< 0) or breaking force (> 0), kN

// The cable data of the last cable dialog, kept for the run.
struct TDaneCiegna {
  bool Euler = false;
  double Sila = 0;  // kN
};

// Whether a bar is a cable.
inline bool Ciegno(const TPret& p) { return p.RodzajPreta == kCiegnoEulera || p.RodzajPreta == kCiegnoZSila; }

// Bar p made a cable of the data given: kind 2 for Euler, otherwise kind 3
// with the force; its hinges and end zones go.
void UstawCiegno(TPret& p, const TDaneCiegna& d);

// The bars of `prety` (1-based, live ones only) made cables of `d`
// (ustaw), or ordinary bars again with no force (not ustaw). The number
// changed.
int UstawCiegna(Edytor& e, const std::vector<std::int32_t>& prety, bool ustaw, const TDaneCiegna& d);

// The bars of `prety` marked as bars with shear deformation (zadaj), or
// their mark taken off (not zadaj). The number changed.
int UstawScinanie(Edytor& e, const std::vector<std::int32_t>& prety, bool zadaj);

// The Euler critical force of bar n (kN, negative: compression) about its
// weaker axis, −π²·E·J/L² with E (MPa) of its material, J (cm⁴) the less
// of its section's Jy and Jz and L (m) its length. False when the bar,
// its material or its section cannot be read, or it has no length.
bool SilaKrytycznaCiegna(const Edytor& e, std::int32_t n, double& sila);

// The read-out label of cable n: "Skr=" with the critical force for a
// kind-2 cable, "Sgr=" with a breaking force (positive) or "Sgc=" with a
// compression limit (zero or negative) for kind 3, each with " kN"; the
// value with `miejsca` decimals (-1 variable). Empty for a bar that is no
// cable.
std::string OpisCiegna(const Edytor& e, std::int32_t n, int miejsca);

}  // namespace qd6::edytor
