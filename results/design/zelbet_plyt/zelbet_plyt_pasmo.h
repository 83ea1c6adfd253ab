#pragma once
// The strip method of cracked-plate deflections: for every element of a
// designed plate the factor by which cracking under the long-term loads
// lowers its bending stiffness, the elastic deflection at a picked node and
// the real one from the factors of a picked element, the list of the
// result, and the checks of the deflection command of reinforced plates
// (the "Ugięcia SGU" button) and of the iterative method.
#include <array>
#include <cstdint>
#include <vector>

namespace qd6 {
struct TZbrojeniePlyty;
}

namespace qd6::wyniki {

struct Wyniki;

// The check marks of the deflection menu of reinforced plates and what the
// method keeps between its steps.
struct TPasmo {
  // The layer whose cracking counts: 0 "Maksimum" (the largest of the
  // four), 1 "Dolne X", 2 "Dolne Y", 3 "Górne X", 4 "Górne Y".
  int Warstwa = 0;
  bool Mapy = true, Izolinie = false, Liczby = false;
  std::uint8_t OdstepOpisow = 20;  // isoline labels: 0 none, 50, 20, 5
  // The waiting picks: a node, then the element of influence.
  bool WyborWezla = false, WyborElementu = false;
  std::vector<double> WspolczynnikiElementow;  // kL per element
  std::int32_t WezelUgiecia = 0, ElementWplywu = 0;
  std::int32_t WezelMaxUgieciaDlugo = 0, WezelMaxUgieciaCalk = 0;
  double UgiecieSprezysteDlugo = 0, UgiecieSprezysteCalk = 0;     // m
  double UgiecieRzeczywisteDlugo = 0, UgiecieRzeczywisteCalk = 0; // m
  double kL = 1, kSL = 1, kST = 1;
  int WarstwaWplywu = 0;
  int WynikPasma = 0;
  // The long-term and the total-load variant of the crack record (the
  // second equals the first when the record gives 0).
  std::int32_t WariantDlugi = 0, WariantCalkowity = 0;
};

// The stiffness factors of one section: kL of the long-term loads, kS,L and
// kS,T of the short-term stiffness under the long-term and the total loads.
struct TSztywnosciPrzekroju {
  double kL = 1, kSL = 1, kST = 1;
};
// D the plate stiffness (Ecm h³/12, with 1/(1 − ν²) when reinforced),
// Mcr = W fctm; the cases of the two moments against Mcr as the strip
// method gives them. Moments kNm/m, moduli MPa, section values m.
TSztywnosciPrzekroju SztywnosciPrzekroju(bool bezZbrojenia, double W, double h, double Mdlugi, double Mcalk,
                                         double alfaT, double alfaE, double beta1, double IIt, double II, double IIIt,
                                         double III, double Ecm, double Fctm, double Poisson, double Es);

// The factors of one element with the set of its place in AktualneDaneZelb:
// the largest kL of the layers considered and its layer (0 when the
// element keeps 1).
struct TWspolczynnikPunktu {
  TSztywnosciPrzekroju k;
  int Warstwa = 0;
};
TWspolczynnikPunktu WspolczynnikUgieciaPunktu(Wyniki& w, const TZbrojeniePlyty& punkt, std::int32_t material,
                                              std::int32_t grupa, const std::array<double, 4>& calkowite,
                                              const std::array<double, 4>& dlugie);

// The factors of every element with a place, the values shown (kL per
// element with "Liczby", else the node means) and the elastic maxima; false
// when the crack data are missing and not given, or the load history fails.
bool WspolczynnikiPasma(Wyniki& w);
// The long-term and total-load deflections (m) of node n.
bool UgieciaWezla(Wyniki& w, std::int32_t n, double& dlugie, double& calkowite);
// The node picked: its elastic deflections.
void WybierzWezelPasma(Wyniki& w, std::int32_t n);
// The element of influence picked: its factors and the real deflections.
// False for an element without a place or with an overloaded layer.
bool UgieciePasma(Wyniki& w, std::int32_t e);
// The list of the result into the report list (cleared first).
void ListaPasma(Wyniki& w);

// The deflection command of reinforced plates before its menu: the design
// set and the reinforcement of the points loaded and checked, the
// overloaded zones asked about. False when the command stops.
bool UgieciaSGU(Wyniki& w);
// The checks of the iterative method: the concrete class still in the
// materials, every layer of every designed element with a bar diameter and
// a cover. False when the method stops.
bool SprawdzZbrojenieDoUgiec(Wyniki& w);

}  // namespace qd6::wyniki
