#pragma once
// The fixed tables of the reinforced-concrete design of plates, walls and
// shells and the material properties derived from them: the PN-B steel
// grades with their strengths and bar sizes, the concrete class lists of
// both codes, aggregates and exposure classes, the concrete strengths of a
// class (PN-B-03264:2002 and EN 1992-1-1 table 3.1), the limit ratio of the
// compression zone, the steel stress limits of crack control and the
// equivalent bar diameters.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"
#include "results/wartosci_zbrojenia.h"

namespace qd6::wyniki {

struct Wyniki;

// One row of the PN-B steel grade table; `PierwszaSrednica` and
// `LiczbaSrednic` give the run of the bar table offered for the grade.
struct TGatunekStaliPNB {
  const char* Nazwa;
  const char* Klasa;
  const char* Fyk;   // MPa
  const char* Fyd;   // MPa
  int PierwszaSrednica;
  int LiczbaSrednic;
};
inline constexpr int kLiczbaGatunkowPNB = 21;
extern const std::array<TGatunekStaliPNB, kLiczbaGatunkowPNB> GatunkiStaliPNB;
// The 14 bar diameters of the PN-B tables: "3", "5,5", "6" .. "40".
extern const std::array<const char*, 14> SrednicePretowPNB;
// The bar diameters offered for grade row `wiersz` (1-based): of the plate
// dialog, or of the wall dialog (which never offers 40 mm).
std::vector<std::string> SredniceGatunku(int wiersz, bool tarcza);
// The default item of a grade's diameter list (0-based): the first for
// "Drut", the third for rows 2 to 5, else the second.
int DomyslnaSrednica(int wiersz);
// The EN steel grade names of the reinforcement list (1-based, 11 rows).
extern const std::array<const char*, 11> GatunkiStaliEN;
// The class prefix of a PN-B grade in the list ("A-0/" .. "-/").
std::string KlasaGatunkuPNB(int wiersz);
// The name of the steel grade of row `stal` (1-based) in the table of the
// code in force ("B500SP"); "" outside it.
std::string NazwaGatunkuStali(bool en, int stal);

// The concrete classes of the list in use: "C12/15" .. "C90/105" then
// "Inny" for an EN material, "B15" .. "B60" then "Inny" otherwise.
std::vector<std::string> KlasyBetonu(bool en);
// The bare class labels of the lists ("12/15" .., "15" ..), 1-based, "" beyond.
std::string EtykietaKlasyBetonu(bool en, int beton);
// The class strength number (the cube strength) of list item `beton`
// (1-based) of the EN or the PN-B list; 0 for "Inny" and beyond.
double KostkaKlasyBetonu(bool en, int beton);
// The item of "Inny" in the list (15 EN, 10 PN-B).
inline int KlasaInnegoBetonu(bool en) { return en ? 15 : 10; }
// The class strength number of a listed class name: the number after "B"
// (two characters), else all the digits after "/"; 0 for "Inny".
double WytrzymaloscKlasy(const Wyniki& w, const std::string& klasa);

extern const std::array<const char*, 5> KruszywoPNB;        // "4 mm" .. "63 mm"
extern const std::array<const char*, 4> RodzajeKruszywaPNB;  // "Kwarcytowe" ..
extern const std::array<double, 4> WspolczynnikKruszywaPNB;  // 1.0, 0.9, 0.7, 1.2

// The exposure classes: name, hint, durability cover and the class item
// above which the cover is 5 mm less (0: never).
struct TKlasaEkspozycji {
  const char* Nazwa;
  const char* Opis;
  double CminDur;
  int BetonPonad;
};
extern const std::array<TKlasaEkspozycji, 11> KlasyEkspozycji;

// The nominal cover (mm) of a bar of diameter fi under PN-B: the durability
// cover of the exposure class, not less than the bar (nor the bar + 5 mm
// with an aggregate item above 31,5 mm), 40 mm on concrete or 75 mm on soil
// under a foundation's bottom layers, plus the tolerance dc, less 5 mm for
// a concrete class above the class's bound.
double OtulinaNominalnaPNB(int klasa, int beton, double fi, int kruszywo, bool spodFundamentu, int podloze, double dc);

// The concrete strengths of a set from the class strength number n (the
// cube strength): fck, fctm, fctk and Ecm of the class from the code's
// table (PN-B-03264:2002 table 2, the C classes above C50/60 from
// EN 1992-1-1 table 3.1), fcm = fck + 8, and the design values fcd, fctd,
// fcd*, fctd* of the set's situation and factors; n = 0 changes nothing.
// The item "Inny" (`inny`) takes fck = 0,8·n, fctm = 0,3·fck^(2/3),
// fctk = 0,7·fctm and the modulus of the element material.
void WytrzymalosciPNB(TZbrojenieObszaru& z, double n, bool inny, double modulMaterialu);
// The same from fck by EN 1992-1-1 section 3.1: the set's properties at its
// age of loading (28 days when it has none) with kt 1 when it is 0, and
// the plain-concrete strengths with 0.8 of both factors.
void WytrzymalosciEN(TZbrojenieObszaru& z, double fck);

// ξlim of a layer from its steel row, by code.
double KsiGraniczne(bool en, int stal);

// The steel stress limit of crack control (MPa), not above fyk: PN-B by the
// allowable width code (1 = 0.2 mm, else 0.3 mm) and the diameter; EN by the
// width code in tenths of a millimetre and the diameter rounded.
double NaprezenieGraniczneStaliPNB(int rysaGraniczna, double fi, double fyk);
double NaprezenieGraniczneStaliEN(int rysaGraniczna, double fi, double fyk);

// fyk of a steel name text; in the EN design a text beginning with "A"
// stands for 1000 + 10 times the number after the letter.
double FykStali(const Wyniki& w, const std::string& nazwa, bool zLitera);

// The bar table of the code: the 1-based index of the first equivalent
// diameter within 0.1 mm of d (0 none), its label ("12", "10/12") and the
// nominal bar of an equivalent diameter (the larger bar of a pair; 6 when
// none is found).
int NumerSrednicyPreta(bool en, double d);
std::string EtykietaSrednicy(bool en, int numer);
double SrednicaZastepcza(bool en, double d);
// The rows of the bar table of the code and the equivalent diameter of a
// row (1-based; 0 outside the table).
int LiczbaWierszySrednic(bool en);
// The first and last rows of the bar table (1-based) offered for bars of
// the steel grade.
std::pair<int, int> WierszeSrednicDlaStali(bool en, int stal);
double SrednicaWiersza(bool en, int numer);

// k and kc of EN 1992-1-1 7.3.2 for a stress σ (tension negative) and h (m).
void WspolczynnikiKKc(double sigma, double h, double fctEff, double& k, double& kc);

}  // namespace qd6::wyniki
