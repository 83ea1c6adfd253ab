#pragma once
// The EN design of an RC bar place (a beam, column or strut made of a chain
// of bars): the nominal covers of its faces, the design strengths of its
// concrete and steels, its sections along the axis with their design
// forces, the bending and shear design of each section, the section at any
// abscissa and the report of one section.
//
// Units: kN, kNm; cm for the section's dimensions and areas (cm²); mm for
// covers, diameters and effective depths; cm for stirrup spacings; MPa for
// strengths; m for abscissae along the axis.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/projekt_miejsca_stan.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// ---- Covers -------------------------------------------------------------

// The exposure class names, index 0..10.
extern const char* const NazwyEkspozycji[11];
// The concrete classes of the EN list are the rows of TablicaBetonuEN
// (common/klasy_betonu.h), index 1..14.

// EN 1992-1-1 4.4.1.2, for reinforcing steel: c_min,dur (mm) of table 4.4N
// for the structural class S (kept within S1..S6) and the exposure index
// 0..10 (X0, XC1 … XC4, XD1 … XD3, XS1 … XS3).
double CminDurEN(int S, int ekspozycja);
// Table 4.3N: the index of the concrete class (in the EN list, 5 = C30/37)
// above which a concrete lowers the structural class by one for exposure e.
int KlasaObnizajacaEN(int ekspozycja);

// c_min,dur (mm) of the place for exposure e (0..10): the structural class
// S4 lowered by one for a strong concrete, raised by two for a 100-year
// working life, lowered by one for special quality control.
double OtulinaMinimalnaTrwalosc(const TZbrojenieBelki& r, int ekspozycja);

// The least concrete class index that exposure e asks for (0: none).
int MinimalnaKlasaBetonu(int ekspozycja);

// The nominal covers of the place (bytes 63 bottom, 64 top) from its
// exposure classes, corrections, abrasion, uneven surface, aggregate and
// allowance for deviation (byte 62, at most 10 mm).
void PrzeliczOtuliny(TZbrojenieBelki& r);

// ---- Strengths ----------------------------------------------------------

// The steel grades of the EN list, 1..10, and their fyk (MPa; 0 for "Inna stal").
extern const char* const StaleEN[11];
int FykStaliEN(int stal);
// The bar diameters offered for a grade (mm).
std::vector<int> SrednicePretowStali(int stal);

// γc, γs and the concrete's derived strengths from fck, the α items, the
// situation and the national annex; fyd of the three steels = fyk/γs
// rounded (fyk itself outside the persistent situation), but for "Inna
// stal", whose fyd is typed.
void PrzeliczWytrzymalosci(TZbrojenieBelki& r);

// Whether some segment of a beam in a plate holds own bars or stirrups of
// the field `pole` (WlasneGorne, WlasneDolne, WlasneStrzemiona).
bool SaWlasneNaOdcinkach(const std::vector<TOdcinekBelki>& odcinki, std::int32_t TOdcinekBelki::* pole);

// ---- Design -------------------------------------------------------------

// The number of bars of diameter `fi` that fit in one row of `szerokosc`
// (cm when 1 or more, m below) with the cover and stirrup diameter given.
std::int32_t LiczbaPretowWRzedzie(const TZbrojenieBelki& r, double otulina, double fiS, double fi, double szerokosc);

// Designs section `s` for bending (with its normal force) and shear; `prog`
// is the task's zero threshold; `t` (mm) the offset of a plate beam's
// centroid, added to the tension face's effective depth. The message code:
// 0 success, 1 a bar in tension, 2 no longitudinal steel, 3 no stirrups, 8
// a fifth row.
std::uint8_t WymiarujPrzekroj(const TZbrojenieBelki& r, TPrzekrojMiejsca& s, double prog, double& eta, double t = 0);

// The end sections' stirrups and the bars carried to the supports of the
// designed sections `P` (r's byte 89 may change).
void StrzemionaIPretyDoPodpor(TZbrojenieBelki& r, std::vector<TPrzekrojMiejsca>& P);

// The design values of the place's variant (0 the automatic EN envelope)
// switched on in the results menu.
void UstawWartosciObliczeniowe(Wyniki& w, std::int32_t wariant);

// The message of a design code ("BŁĄD").
void KomunikatWymiarowania(const Wyniki& w, std::uint8_t kod);

// The sections of the bar place with their design forces, read from the
// results of the place's variant (0: the envelope).
bool PrzekrojeMiejscaPretowego(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety,
                               std::vector<TPrzekrojMiejsca>& przekroje);

// Designs the place (record r, its bars): builds its sections, designs them
// one by one, carries bars to its supports (r's byte 89 may change); the
// code of the first failing section after its message, else 0.
std::uint8_t ObliczMiejscePreta(Wyniki& w, TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety);

// The designed section at abscissa x (m).
TPrzekrojMiejsca InterpolujPrzekrojBelki(const std::vector<TPrzekrojMiejsca>& p, double x, double tolerancja);

// The volume of one stirrup of the place, cm³.
double ObjetoscStrzemienia(const TZbrojenieBelki& r);

// The anchorage length (m) of the bars at abscissa x (m) of the designed
// sections: the basic length from the design shear's steel stress and the
// bond strength (poor bond for top bars), never below its minimum, plus the
// shift of the tension force; 0 when x lies outside the sections.
double DlugoscZakotwienia(const TZbrojenieBelki& r, const std::vector<TPrzekrojMiejsca>& p, bool slabaPrzyczepnosc,
                          double x);

// The combination of the envelope that gives one extreme of the section's
// moment: equation 6.10a or 6.10b, the load variants with their factors.
struct KombinacjaRaportu {
  bool Jest = false;
  bool Wzor610a = false;
  std::vector<std::pair<std::int32_t, double>> Przypadki;  // variant number, factor
};
struct KombinacjeRaportu {
  KombinacjaRaportu Maks, Min;
};

// The report of the section at x of the designed bar place into
// w.BuforListy: level 1 the results list, 2 the full list. A place on the
// envelope lists the combinations of its extremes given in `kombinacje`.
void RaportMiejscaPreta(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety, int poziom,
                        double x, const KombinacjeRaportu& kombinacje = {});

// The report of the section at x of the designed beam in a plate (its
// segments `odcinki`), levels and combinations as for a bar place.
void RaportBelkiWPlycie(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki, int poziom,
                        double x, const KombinacjeRaportu& kombinacje = {});

// The bar of the place at abscissa x (m from the place's start) and the
// fraction along that bar; false when x lies on none of its bars.
bool PretMiejscaWPunkcie(const Wyniki& w, const std::vector<TPretMiejsca>& prety, double x, std::int32_t& pret,
                         double& polozenie);

}  // namespace qd6::wyniki
