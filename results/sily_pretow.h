#pragma once
// Bar points and bar internal forces: the intermediate points along bars,
// the displacement and force at any point of a bar, the reading of one bar
// result record as internal forces, and the forces of the shown variant or
// of the envelope at the ends and intermediate points of every bar.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

using Sily6 = std::array<double, 6>;     // N, Ty, Tz, Ms, My, Mz
using Obciazenia12 = std::array<double, 12>;

// Rebuilds the intermediate bar points (entries N + 1 .. N + P of
// WspolrzedneWezlow) at a spacing of at most OdlegloscRobocza.
void UtworzPunktyPosrednie(Wyniki& w);

// The three local translations at distance x from the first end, from the
// translations and rotations of both ends in bar axes; cubic across the
// bar unless `liniowo`.
std::array<double, 3> PrzemieszczenieWPunkciePreta(bool liniowo, const std::array<double, 12>& konce, double x,
                                                   double L);

// The local translations inside loaded bars: along the bar linear between
// the ends, across it the chord between the end translations plus the sag
// that the bar's bending moments give, the double integral of M/EI with
// zero value at both ends (Euler-Bernoulli; shear strains are neglected as
// in the cubic). M comes from the bar's .SWB record of the variant (span
// loads included), EI from the section and material of its members. Where
// there is no such stiffness (trusses, shear bars, cables, bars without a
// section or with a tapered one, bars with rigid end zones, mode shapes)
// the cubic of PrzemieszczenieWPunkciePreta serves unchanged. Sections and
// materials are read once per object and the bar records in runs of bars,
// so one object serves a whole picture or list.
class UgieciaPretow {
 public:
  explicit UgieciaPretow(const Wyniki& w) : w_(w) {}
  // Bar `pret` (1-based), variant v (1-based), its local end values
  // (translations and rotations of both ends in bar axes), distance x from
  // the first end; the ends give the node values.
  std::array<double, 3> WPunkcie(std::int32_t pret, int v, const std::array<double, 12>& konce, double x);
  // The bending stiffnesses E·Iy and E·Iz [kNm²] of bar `pret` summed over
  // its members; false where the sag cannot be found (see above).
  bool Sztywnosci(std::int32_t pret, double& EIy, double& EIz);

 private:
  const Wyniki& w_;
  std::vector<TMaterial> mat_;
  std::vector<TPrzekroj> prz_;
  bool wczytane_ = false;
  // Per variant a run of consecutive bar records read in one piece.
  struct Porcja {
    std::int32_t pierwszy = 0;  // 1-based bar of the first record, 0 none
    bool bledny = false;        // the file cannot serve this variant
    std::vector<TWynikPreta> rekordy;
  };
  std::vector<Porcja> porcje_;
  const TWynikPreta* Rekord(int v, std::int32_t pret);
};

// The internal forces at distance x from the start of a bar of length L.
Sily6 SilyWPunkciePreta(const Sily6& poczatek, const Obciazenia12& obciazenia, double x, double L);

// One bar result record as internal forces: span loads, start and end.
void CzytajSilyPreta(const TWynikPreta& rekord, Obciazenia12& obciazenia, Sily6& poczatek, Sily6& koniec);

// The six stiffnesses of a bar section (E A, G A1, G A2, G J, E I1, E I2).
Sily6 SztywnosciPrzekroju(double E, double ni, double A, double A1, double A2, double J, double I1, double I2);
// The same with the shear modulus given (timber keeps it in its record).
Sily6 SztywnosciPrzekrojuG(double E, double G, double A, double A1, double A2, double J, double I1, double I2);

// The unit axes of a frame, rows of R: e1 along `os`, n normal to the plane
// of `os` and `b`, e2 = n x e1; false (R untouched) when `os` has no length
// or `b` is parallel to it.
bool OsieUkladu(const double os[3], const double b[3], std::array<double, 9>& R);

// Two coinciding node positions (1-based), within 1e-4 in each coordinate.
bool WezlyPokrywajaSie(const Wyniki& w, std::int32_t i, std::int32_t j);

// The direction matrix (row by row) of a node system; false when the frame
// of its points cannot be built.
bool UkladLokalnyPodpory(const Wyniki& w, const TUkladWezla& uklad, std::array<double, 9>& M);

// Whether the EN names of the local axes (the task's materials follow the
// EN code) exchange the y and z components of bar results: only space
// frames and shells carry both; a beam, plane frame or grillage keeps its
// one shear and its bending moment where the solver writes them, under the
// same names in either code.
bool NazwyOsiENZamieniaja(const Wyniki& w);
// The stored component (1-based) that stands under the name of component k
// of bar forces (1 N, 2 Ty, 3 Tz, 4 Ms, 5 My, 6 Mz) or, without `sily`, of
// bar stresses (1 n+, 2 n-, 3 ty, 4 tz, 5 ts): k itself, or its y and z
// partner where the EN names exchange them.
int SkladowaPodNazwa(const Wyniki& w, int k, bool sily);

// True when some masked component differs by more than 1e-6.
bool WektoryRozne(const std::array<std::uint8_t, 6>& maska, const Sily6& a, const Sily6& b);

// Fills SilyKoncowPretow and SilyPunktowPosrednich for the shown variant or
// the envelope. False, with a message, when .SWB cannot serve them.
bool SilyWewnetrznePretow(Wyniki& w);

// Fills the same arrays with the stresses of every bar's shown member for
// the shown variant or the envelope: per place the greatest and the least
// normal stress over the section's stress points, the shears from Ty and Tz
// and the torsion stress (slots 0..4 at the start and the inner points, 6..10
// at the end); for the envelope the maxima, then the minima, each carrying
// the other's normal stress in slot 1 (7), and the variants that make them
// in WarstwyPretow.SkladnikiObwiedni(EN). A bar whose member has no section
// keeps zeros. False, with a message, when .SWB cannot serve them.
bool SprawdzPretyWzdluz(Wyniki& w);

// The forces at the start (or end) of one bar (1-based): for a variant A
// holds them and B is zero; for the envelope A the maxima, B the minima.
bool SilyPretaWariantu(Wyniki& w, std::int32_t pret, bool naPoczatku, Sily6& A, Sily6& B);

// The same at the relative place x (0..1) along the bar, all six forces.
bool SilyPretaWzdluz(Wyniki& w, std::int32_t pret, double x, Sily6& A, Sily6& B);
// The forces of the shown variant (above 0) at several relative places of
// one bar, its record read once; each place's values are those of the
// single-place call.
bool SilyPretaWzdluz(Wyniki& w, std::int32_t pret, const std::vector<double>& x, std::vector<Sily6>& A);

// The envelope of the forces at several relative places (0..1) of each of
// several bars: for bar prety[k] the places x[k], their maxima in A and
// minima in B, place after place. The records of a run of bars are read
// from each variant's block at once, so that long lists read .SWB in a
// few large pieces. False, with a message, when .SWB cannot serve them.
bool SilyPretowWzdluzObwiedni(Wyniki& w, const std::vector<std::int32_t>& prety, const std::vector<std::vector<double>>& x,
                              std::vector<Sily6>& A, std::vector<Sily6>& B);

// The envelope of the forces of the bars of a list, asked bar by bar: .SWB
// is checked once, at the first question, and the records of a run of
// listed bars numbered close together are read from each variant's block in
// one piece and kept decoded, so that a bar's envelope can be asked at any
// places, call after call, without touching the file again (a course asks
// each bar at its samples and at every grid of its extreme searches). Its
// values are those of SilyPretowWzdluzObwiedni to the last bit.
class ObwiedniaSilPretow {
 public:
  ObwiedniaSilPretow(Wyniki& w, std::vector<std::int32_t> prety);
  ~ObwiedniaSilPretow();
  ObwiedniaSilPretow(const ObwiedniaSilPretow&) = delete;
  ObwiedniaSilPretow& operator=(const ObwiedniaSilPretow&) = delete;
  // The envelope of bar prety[i] at the relative places x (0..1), their
  // maxima appended to A and minima to B. Without `listy` the envelope
  // leaves the variants of its extremes unlisted (w.WariantyMaksimum and
  // WariantyMinimum come back empty), for callers that show the values
  // alone. With `skladowa` 0..5 and no leading force of the envelope only
  // that force is enveloped (each force is then enveloped by itself, so its
  // values are the same to the bit) and the others come back 0.
  // False, with the program's message, when .SWB cannot serve them.
  bool Policz(std::size_t i, const std::vector<double>& x, std::vector<Sily6>& A, std::vector<Sily6>& B,
              bool listy = true, int skladowa = -1);

 private:
  struct Stan;
  Wyniki& w_;
  std::vector<std::int32_t> prety_;
  std::unique_ptr<Stan> s_;
  bool Wczytaj(std::size_t i);
};

// Stresses of a bar section at its stress points (MPa from kN, kNm, cm2,
// cm4): eight point stresses, the shear from Ty, from Tz and the torsion
// stress (-1 where the section has no such constant), the greatest and the
// least point stress and the number of points. False when the section
// lacks its area or a second moment.
bool NaprezeniaWPrzekroju(const Wyniki& w, const Sily6& sily, const TPrzekroj& przekroj, std::array<double, 8>& punkty,
                          std::array<double, 3>& dalsze, double& najwieksze, double& najmniejsze,
                          std::int32_t& liczba);

// The stresses of a bar at the relative place x (0..1) as its lists give
// them (MPa): the greatest and the least normal stress over the section's
// stress points, the shears from Ty and from Tz and the torsion stress (-1
// where the section lacks the constant). For a variant A holds them and B
// is zero; for the envelope A holds the greatest normal stress, the least
// one and the greatest shears, B the same normal stresses and the least
// shears. A truss bar has its normal stress only; a member without a
// section gives zeros. False, with a message, when .SWB cannot serve them.
using Naprezenia5 = std::array<double, 5>;
bool NaprezeniaPretaWzdluz(Wyniki& w, std::int32_t pret, double x, Naprezenia5& A, Naprezenia5& B);
// The envelope of the stresses at one place of bar `pret` (its end at node
// position `wezel`, or the relative place x with `wezel` 0) over every
// variant, the engine's tables of the variants of each extreme left in
// WariantyMaksimum and WariantyMinimum: of the normal stresses over the
// section's points (`normalne`; the 1-based points of the greatest and of
// the least into kmax and kmin) or of the three shear stresses. `wartosci`
// gets each variant's own stresses there (at the points, or the shears).
bool SkladnikiNaprezenPreta(Wyniki& w, std::int32_t pret, std::int32_t wezel, double x, bool normalne, int& kmax, int& kmin,
                            std::vector<std::array<double, 8>>& wartosci);
// The same at several relative places of the bar, place after place; the
// section and, for the envelope, each variant's record are read once.
bool NaprezeniaPretaWzdluz(Wyniki& w, std::int32_t pret, const std::vector<double>& x, std::vector<Naprezenia5>& A,
                           std::vector<Naprezenia5>& B);

// The section turned by quarter turns (code 0..3), its stress points too.
void ObrocPrzekrojPreta(Wyniki& w, const TPrzekroj& przekroj, std::uint8_t kod, TPrzekroj& obrocony);

// A plane tensor (X, Y normal, S shear in the tensor's sign: τxy and nxy as
// stored, the plate's twisting moment as shown, the file's d6 negated) of
// plane element `element` turned to the axes at `kat` (radians, from X
// towards Y) by the rotation rule; in a shell cut by a section plane, or
// else shown in the common coordinate system, the tensor in that frame's
// axes instead (the angle not applied).
void RzutujSilyNaPrzekroj(const Wyniki& w, std::int32_t element, double& Xp, double kat, double X, double Y, double S, double& Yp,
                          double& Sp);

// Plane strains (εx, εy and the engineering shear strain γxy) turned as
// above: the tensor's shear component is γxy / 2.
void RzutujOdksztalceniaNaPrzekroj(const Wyniki& w, std::int32_t element, double& Xp, double kat, double X, double Y,
                                   double gamma, double& Yp, double& gammap);

// The free edges of the shown plane elements and, for shells with `zalamania`,
// their fold edges, into KrawedzieSwobodne.
void WyznaczKrawedzieBrzegowe(Wyniki& w, bool zalamania);

// The bar length between its end nodes.
double DlugoscPreta(const Wyniki& w, std::int32_t pret);

// The .SWB record of bar `pret` in variant v (1-based both); false, with a
// message, when the file cannot serve it.
bool RekordPreta(const Wyniki& w, int v, std::int32_t pret, TWynikPreta& r);
// The leading component of the bar-force envelope (task header).
int WiodacaSilPretow(const Wyniki& w);

}  // namespace qd6::wyniki
