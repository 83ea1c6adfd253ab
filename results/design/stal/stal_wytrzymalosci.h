#pragma once
// Design strengths of the steel grades: the tables of both design codes, the
// three-band table of the grade in hand, the lookup of a wall's strength by
// its thickness with the running minimum over the walls of a section, and
// the names of the grades in reports.
#include <cstdint>
#include <string>

#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// Fills the band table for a Polish grade (1..29); 29 takes the user's fd
// from the design record of bar `pret` (1-based) for every band and bound.
// Another number leaves the table unchanged.
void UstawWytrzymalosciPN(TStanStali& s, int gatunek, std::int32_t pret = 1);

// Fills it for a European grade (1..8); 8 takes the user's fy of bar `pret`'s
// record (unchanged when no European records are loaded).
void UstawWytrzymalosciEN(const Wyniki& w, TStanStali& s, int gatunek, std::int32_t pret = 1);

// The table of the code in force for the grade of bar `pret`'s record.
void UstawWytrzymalosciPreta(const Wyniki& w, TStanStali& s, std::int32_t pret);

// The strength at wall thickness t (mm), lowering NajmniejszaWytrzymalosc;
// false after the message "Za duża grubość w przekroju: " when t lies above
// the last band.
[[nodiscard]] bool WytrzymaloscDlaGrubosci(const Wyniki& w, TStanStali& s, double& fd, double t);

// The grade names of the reports. Polish 1..29 ("Inna (fd=" ... for 29 with
// the user strength of bar `pret`); another number gives an empty text.
std::string NazwaGatunkuStali(const Wyniki& w, const TStanStali& s, int gatunek, std::int32_t pret = 1);
// European 1..7; 0 an empty text; above 7 "Inna" and, with a record of bar
// `pret`, " (fd=" its fy text " MPa)".
std::string NazwaGatunkuStaliEN(const TStanStali& s, int gatunek, std::int32_t pret = 1);

// Whether a Polish grade is a cold-rolled one (10HA, 10HAV and 10HAVP cold).
inline bool GatunekWalcowanyNaZimno(int gatunek) { return gatunek == 15 || gatunek == 17 || gatunek == 19; }

}  // namespace qd6::wyniki
