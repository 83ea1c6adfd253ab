#pragma once
// Materials of the model editor: the class tables of concrete, timber and
// steel with the values that follow from a class, the records the material
// dialogs build, and the commands on the task's material file (.MAT): writing
// a material, giving it to elements, replacing one material by another in
// every element, deleting unused or all materials. Every command keeps the
// element references valid: a reference is 0 or a record of .MAT.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edytor.h"

namespace qd6::edytor {

// --- Tables ------------------------------------------------------------------

// The concrete codes in the order of the concrete dialog's radio buttons.
enum class NormaBetonu { EN, PNB2002, PNB1999, PN84, Mosty, Lekki };
inline constexpr int LiczbaNormBetonu = 6;

struct OpisNormyBetonu {
  const char* Przycisk;              // the radio button's caption
  const char* Tytul;                 // the dialog's caption under this code
  const char* Prefiks;               // "C", "B" or "LB"
  std::vector<const char*> Klasy;    // the class numbers, without "Inny"
  int Pierwsza;                      // the class shown first (1-based)
  const char* Norma;                 // the code text of the record
  TRodzajMaterialu Rodzaj;           // the record's kind
};
const OpisNormyBetonu& OpisBetonu(NormaBetonu n);

// The aggregates of EN concrete, in list order (the modulus factors 1.2,
// 1.0, 0.9, 0.7); "Kwarcowe" is shown first.
extern const char* const KruszywaBetonu[4];
// The densities of light concrete: 900 .. 2000 kg/m³ in steps of 100.
inline constexpr int LiczbaGestosciBetonuLekkiego = 12;
int GestoscBetonuLekkiego(int pozycja);  // kg/m³ of list position 0..11

// E (MPa), Poisson's ratio (timber: G in MPa), unit weight (kN/m³) and the
// thermal coefficient (1/°C) of a material.
struct WlasnosciMaterialu {
  double E = 0, Ni = 0, Ciezar = 0, Alfa = 0;
};

// The values of concrete class `klasa` (1-based position in the code's list)
// with, under EN, the aggregate position and, for light concrete, the
// density position. Sets the editor's concrete code and aggregate, which
// the modulus of the EN and PN-B-03264:2002 classes follows.
WlasnosciMaterialu WlasnosciBetonu(Edytor& e, NormaBetonu n, int klasa, int kruszywo);
// A concrete code chosen in the concrete dialog: the reinforced-concrete
// results it makes obsolete deleted at once. The task header's mark of
// other design concretes (byte 256) cleared; EN deletes .ZBO when the task's
// first material is no EN concrete (kind 16), PN-B-03264:2002 when it is no
// concrete of that code (kind 13), and also .ZBB and .ZBE, clearing the
// header's concrete code and writing the header; the older codes and light
// concrete delete .ZBO; every code deletes .WZB.
void UsunWynikiPoWyborzeNormy(Edytor& e, NormaBetonu n);
// A timber (drewno) or a steel confirmed in its dialog: the design marks of
// its kind in the task header are cleared and written, and the design data
// file(s) of that kind deleted (.DDR for timber, .DSE and .DST for steel).
void UsunDaneWymiarowania(Edytor& e, bool drewno);
// The first material of the task, when .MAT holds one (false otherwise).
bool PierwszyMaterial(Edytor& e, TMaterial& m);

// The concrete record: name and code text by the code and class (klasa 0
// or beyond the list is "Inny"), kind, class position, aggregate or density
// position, and the values.
TMaterial RekordBetonu(NormaBetonu n, int klasa, int kruszywo, const WlasnosciMaterialu& w);

enum class NormaDrewna { EN338, EN14080, PNBLite, PNBKlej };
struct KlasaDrewna {
  std::string Nazwa;
  double E, G;          // GPa, mean values
  double RhoK, RhoMean;  // kg/m³ (one density in the PN-B tables)
};
const std::vector<KlasaDrewna>& KlasyDrewna(NormaDrewna n);
// The caption of the standard's radio button and the kind of timber it holds.
const char* PrzyciskDrewna(NormaDrewna n);
const char* OpisDrewna(NormaDrewna n);
// E and G in MPa (G in Ni), the unit weight from the characteristic or mean
// density and the thermal coefficient of class `klasa` (1-based).
WlasnosciMaterialu WlasnosciDrewna(NormaDrewna n, int klasa, bool srednie);
// The timber record; klasa beyond the list is "Inne".
TMaterial RekordDrewna(NormaDrewna n, int klasa, bool srednie, const WlasnosciMaterialu& w);

enum class NormaStali { EN, PNB, Inna };
WlasnosciMaterialu WlasnosciStali(NormaStali n);
// The steel record; the plastic limit goes in only when its field is shown.
TMaterial RekordStali(NormaStali n, const WlasnosciMaterialu& w, double granicaPlast, bool zGranica);

// The other material: the description, or "Inny E=" + the E text + "/ni=" +
// the ν text when it is empty.
TMaterial RekordInny(const std::string& opis, const std::string& tekstE, const std::string& tekstNi,
                     const WlasnosciMaterialu& w, double granicaPlast);
// The soil: the description, or "Grunt E=" + the E text.
TMaterial RekordGruntu(const std::string& opis, const std::string& tekstE, const WlasnosciMaterialu& w,
                       double katTarcia, double spojnosc);

// Checks the values a dialog is about to store: a modulus of 0 or below, a
// Poisson ratio of 0.5 or more or below 0 (timber: a shear modulus of 0 or
// below) get the system's message and false.
bool SprawdzWartosciMaterialu(const Edytor& e, const TMaterial& m);

// The design-code family of a steel, timber or designed concrete record:
// 1 EN, 2 the Polish PN-B codes, 0 another kind.
int RodzinaNormy(const TMaterial& m);

// The concrete class whose modulus (MPa) is exactly E, else "Inny": a
// modulus the editor gives a class of the code in force (`en`: the EN
// classes with each aggregate, quartzite first; else the PN-B-03264:2002
// classes), then one it gave before it took the moduli from the codes'
// tables (the formula values of materials in older tasks).
std::string KlasaBetonu(double E, bool en);

// --- Commands on the task --------------------------------------------------

// The records of .MAT ("Zadanie zniszczone" and nothing for a damaged file).
std::vector<TMaterial> CzytajMaterialy(Edytor& e);

// Writes the bars and plane elements (those the model has) and the header,
// marking the model changed.
void ZapiszElementy(Edytor& e);

// Writes m as a new material (dodaj) or over material e.Materialy.Numer,
// creating .MAT with it as record 1 when the file is missing. The first
// material of a model goes to every bar and plane element, and the message
// of its kind is the result (empty otherwise). LiczbaMaterialow and the
// header follow; false when the file could not be written.
bool ZapiszMaterial(Edytor& e, const TMaterial& m, bool dodaj, std::string& napis);

// Gives material e.Materialy.Numer to the listed bars and plane elements
// (1-based numbers), writes the elements and the header and stores an undo
// step. Returns how many elements changed.
int ZadajMaterialWybranym(Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie);

// How many first and second references of bars and plane elements name
// material n.
int UzyciaMaterialu(const Edytor& e, std::int32_t n);
// The same counted over the first materials only (`wybor` 1), the second
// ones only (2) or both (0) of bars and plane elements.
int UzyciaMaterialu(const Edytor& e, std::int32_t n, int wybor);
// Whether some bar or plane element has a second material (a double
// element).
bool SaDrugieMaterialy(const Edytor& e);

// Every first and second reference to material a becomes b (both 1-based
// and distinct), then with usunZbedne the unused materials go; the
// elements and the header are written and an undo step stored.
void ZamienMaterial(Edytor& e, std::int32_t a, std::int32_t b, bool usunZbedne);

// Deletes the materials no element refers to, renumbers the references,
// rewrites .MAT with the kept records in their order (deletes it when none
// is left) and deletes the design files that depended on the removed
// concrete. A material in use is never deleted.
void UsunZbedneMaterialy(Edytor& e);
// The .MAP records no kept shell material (kind 6) of `materialy` names are
// dropped and the rest renumbered in their order: their own numbers and the
// class bytes of the materials naming them; both files rewritten when
// anything changed.
void ZwolnijRekordyPowlok(Edytor& e, std::vector<TMaterial>& materialy);

// Deletes every material: the references become 0, .MAT and .ZMM go.
void UsunMaterialy(Edytor& e);

// The default concrete of a new model or material file: class position
// `klasa` (clamped to the code's list) of code n, the first aggregate under
// EN, its modulus by the class, nu 0.2, 25 kN/m³, alpha 1e-5. The editor's
// concrete settings are left as they were.
TMaterial DomyslnyBeton(Edytor& e, NormaBetonu n, int klasa);

// The concrete of class position `klasa` (EN when the editor's concrete
// code is EN, PN-B-03264:2002 otherwise) as the only record of a new .MAT;
// every plane element without a material gets it.
void ZapiszDomyslnyBeton(Edytor& e, int klasa);

// Every element without a material gets material 1 (when there is one);
// true when one did.
bool UzupelnijBrakujaceMaterialy(Edytor& e);

}  // namespace qd6::edytor
