#pragma once
// The RC design of a column under a plate (EN 1992-1-1): the column's
// place (a .ZBB record of kind 3) takes its section, height and end fixity
// from the support type, its axial force and two moments from the support
// reactions of one variant or of the envelope, and is designed in sections
// every 0,5 m from the top (height 0) to the bottom (height L).
//
// Units: kN, kNm; sides in cm in B and H (offsets 192, 200) and in m in
// BeffDol and HfDol (224, 232); areas in cm² unless said; covers and
// diameters in mm; MPa for strengths; heights in m.
#include <array>
#include <cstdint>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_podpor.h"
#include "results/projekt_miejsca_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// One load set of the column: N (compression positive), MX, MY.
using ZestawSilSlupa = std::array<double, 3>;
// The six sets: one variant fills set 1; the envelope sets i and i + 3
// hold the largest and the smallest of component i (1 N, 2 MX, 3 MY).
using SilySlupa = std::array<ZestawSilSlupa, 6>;

// The failure codes of a design run (their messages: KomunikatWymiarowania).
enum KodSlupa : std::uint8_t { SlupWymiarowany = 0, SlupPonad4Procent = 5, SlupZaWaski = 7 };

// The EN class index (1..14) whose Ecm for the aggregate kind lies within
// 10 MPa of E; 0 none.
std::uint8_t KlasaBetonuSlupa(double E, int rodzajKruszywa);

// The buckling-length factor of the end fixity: 1 hinged at both ends, 0,5
// fixed at both, −0,7 hinged at the top only (the sign: no fixing moment
// from the plate), 0,7 hinged at the bottom only.
double WspolczynnikWyboczeniaSlupa(const TTypPodpory& t);

// The section, height, β, e0 and shear lever of the column below the
// plate from its support type.
void GeometriaSlupa(TZbrojenieBelki& r, const TTypPodpory& t);

// The sides in m, A_c and e0 = max(20 mm, h_min/30, |β|·L/400) of the
// place from its shape and its sides in cm.
void PrzeliczPrzekrojSlupa(TZbrojenieBelki& r);

// λ = |β|·L/i and l0/h of the place; false when λ > 104 or l0/h > 30.
struct SmuklosSlupa {
  double Lambda = 0, L0h = 0;
};
SmuklosSlupa Smuklosc(const TZbrojenieBelki& r);
inline bool SmuklosDopuszczalna(const SmuklosSlupa& s) { return s.Lambda <= 104 && s.L0h <= 30; }

// The moments of the sets made up from e0 when the plate gives none, and
// the governing direction (offsets 47, 50) from the directions that carry
// moments; a round column with β < 1 takes the resultant moment.
void KierunkiMomentowSlupa(TZbrojenieBelki& r, SilySlupa& s, bool momentX, bool momentY);

// The six sets of place r from the reactions (.SWR) of its variant
// (offset 116) or of the envelope. False with a message when the reactions
// cannot be read.
bool ObciazeniaSlupa(Wyniki& w, TZbrojenieBelki& r, SilySlupa& s);

// Under N (kN) the second-order moment (kNm) of a direction of depth h
// (cm) by EN 1992-1-1 5.8.8 with the axial-force factor Kr, where λ = l0/i passes λlim of (5.13N), with
// the imperfection l0/400 unless the moment is made up from e0 (which holds
// it); 0 for a column short enough to ignore second-order effects.
double MomentDrugiegoRzeduSlupa(const TZbrojenieBelki& r, double N, double h, double Kr = 1);

// The correction of the curvature for the axial force, EN 1992-1-1 (5.36):
// Kr = (nu − n)/(nu − nbal) ≤ 1, n = N/(Ac fcd), nu = 1 + ω with ω =
// As fyd/(Ac fcd) of the ratio `stopien` (0,01 %), nbal 0,4.
double WspolczynnikKrSlupa(const TZbrojenieBelki& r, double N, std::int32_t stopien);

// Required reinforcement of one direction: A_s1 of the tension face and
// A_s2 of the compression face (cm²), N in kN, M in kNm, b the side along
// the faces and h the side across them (cm).
void ZbrojenieSlupaWKierunku(const TZbrojenieBelki& r, double N, double M, double b, double h, double& As1,
                             double& As2);

// Bar counts of the + face (φ_D) and the − face (φ_G) of one direction of
// side B (m); kod becomes 7 when a face's bars do not fit in one row.
void LiczbaPretowScianek(const TZbrojenieBelki& r, double Aplus, double Aminus, double B, std::int32_t& na,
                         std::int32_t& nb, std::uint8_t& kod);

// The reinforcement ratio in 0,01 %, N_Rd (kN), M_Rd of n bars on each face
// of the b × h section (m) under N, the stirrup spacing (cm).
std::int32_t StopienZbrojeniaSlupa(const TZbrojenieBelki& r, const TPrzekrojMiejsca& p);
double NosnoscOsiowaSlupa(const TZbrojenieBelki& r, const TPrzekrojMiejsca& p);
double NosnoscSlupaNaZginanie(const TZbrojenieBelki& r, int n, double N, double b, double h);
std::int32_t RozstawStrzemionSlupa(const TZbrojenieBelki& r);

// The design run: the sections of the column rebuilt in `przekroje`;
// 0 success, else the code of the section that failed (no message).
std::uint8_t WymiarujSlup(TZbrojenieBelki& r, const SilySlupa& s, std::vector<TPrzekrojMiejsca>& przekroje);

// The report of the designed column into w.BuforListy: level 1 the results
// list, 2 the full list (0 writes nothing). The steel volumes (cm³) are
// those the member sketch counted while it drew the column.
void RaportSlupaWPlycie(Wyniki& w, const TZbrojenieBelki& r, const TTypPodpory& t,
                        const std::vector<TPrzekrojMiejsca>& p, double objetoscPretow, double objetoscStrzemion,
                        int poziom);

}  // namespace qd6::wyniki
