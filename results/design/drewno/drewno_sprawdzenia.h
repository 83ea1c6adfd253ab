#pragma once
// The section checks of timber bars: the design strengths, the depth factor
// and the check of one cross-section against one design-force set, with the
// check lines of the member report.
#include <cstdint>
#include <string>

#include "results/wyniki.h"

namespace qd6::wyniki {

// The member data of bar `pret` (1-based); a zero record for a bar that has
// none.
const TDaneDrewna& DanePreta(const Wyniki& w, std::int32_t pret);

// The timber switches of the general record.
bool PelnaListaDrewna(const Wyniki& w);
bool ZwiekszenieWytrzymalosci(const Wyniki& w);

// The design strengths of the bar's section (MPa), and the bending
// strengths of the lateral-torsional buckling checks (Drewno.FmdZ1, FmdZ2).
TWytrzymalosciObliczeniowe WytrzymalosciObliczeniowe(Wyniki& w, std::int32_t pret);

// The depth factor kh of the dimension d (m) for the class of the bar.
double WspolczynnikKh(const Wyniki& w, std::int32_t pret, double d);

// The axial stress at the centroid of part 1, 2 or 3 of a built-up section
// and the edge bending stress of the part (MPa), from the current forces.
void NaprezeniaCzesci(Wyniki& w, int czesc, double& sigma, double& sigmaM);
// The utilisation of one part of a built-up section.
double WytezenieCzesci(double fmd, double fcd, double ftd, double sigmaM, double sigma, double Sc, double St);

// Appends a check line to the report list (marked when r exceeds 1).
void DodajWierszWytezenia(Wyniki& w, const std::string& tekst, double r);

// Checks the section in hand (Drewno.Przekroj) of bar `pret` against the
// max set (`maks`) or the min set: mode 0 writes nothing, mode 1 every check
// line, mode 2 the lines of compression and of compression with bending.
// Returns the largest ratio of all checks made.
double RaportPrzekrojuDr(Wyniki& w, bool maks, std::int32_t pret, int tryb);

}  // namespace qd6::wyniki
