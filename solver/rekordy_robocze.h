#pragma once
// Records of the run's temp files that the assembly and the transformations
// read and write. Extended reals are 10 bytes (Extended10).
#include <cstdint>

#include "common/rekord.h"

namespace qd6::kalder {

#pragma pack(push, 1)

// "MacBel.$$$": one solver bar.
struct TMacierzPreta {
  Extended10 K[12][12];        // 0: stiffness, row stride 120
  Extended10 Masy[6];          // 1440: three per node
  std::int32_t Rownania[12];   // 1500: node 1 dof 1..n, then node 2
  std::uint8_t StopnieWezla;   // 1548: n, dof per node
  std::uint8_t Material;       // 1549
  std::uint8_t Wypelnienie[2]; // 1550
};

// "MacBSW.$$$": data for a bar's internal forces.
struct TWynikowaPreta {
  Extended10 R[3][3];          // 0: the bar's axis matrix
  std::uint8_t Wypelnienie90[6];
  Extended10 A[12][12];        // 96: force matrix
  Extended10 B[12][12];        // 1536: second matrix
  std::int32_t Rownania[12];   // 2976: equation numbers of the bar ends
  std::uint8_t StopnieWezla;   // 3024
  std::uint8_t UzyteB;         // 3025: non-zero when B is used
  std::uint8_t Wypelnienie3026[6];
};

// "MacPly.$$$": one solver plane element.
struct TMacierzPlaska {
  Extended10 K[30][30];        // 0: row stride 300
  Extended10 Masy[15];         // 9000
  std::uint8_t Wypelnienie9150[2];
  std::int32_t Rownania[30];   // 9152: six per node
  std::uint8_t LiczbaWezlow;   // 9272: m
  std::uint8_t Material;       // 9273
  std::uint8_t Wypelnienie9274[6];
};

// "MacPSW.$$$": data for a plane element's stresses.
struct TWynikowaPlaska {
  Extended10 S[7][30];         // 0: result matrix (moment rows at 900)
  std::uint8_t Wypelnienie2100[1592];
  std::int32_t Rownania[30];   // 3692
  std::uint8_t LiczbaWezlow;   // 3812
  std::uint8_t Wypelnienie3813[3];
};

// "MacPod.$$$": one support element.
struct TElementPodpory {
  Extended10 Sprezyny[6];          // 0
  std::int32_t Rownania[6];        // 60
  std::uint8_t Wypelnienie84[4];
  double SztywnosciUjemne[3];      // 88: movement <= 0
  double SztywnosciDodatnie[3];    // 112: movement > 0
  std::int32_t Wezel;              // 136: solver node
  std::uint8_t Rodzaj7;            // 140: spring of a support type of kind 7
  std::uint8_t Wypelnienie141[3];
};

// "MacWin.$$$": one subsoil element.
struct TElementPodloza {
  Extended10 Sprezyny[5][3];        // 0: node n at 30n
  std::uint8_t Wypelnienie150[2];
  Extended10 Pola[5];               // 152: tributary values
  std::uint8_t Wypelnienie202[2];
  std::int32_t Rownania[5][3];      // 204
  std::uint8_t Wypelnienie264[20];
  std::uint8_t LiczbaWezlow;        // 284
  std::uint8_t TypPodloza;          // 285
  std::uint8_t Wypelnienie286[2];
  std::int32_t Element;             // 288: sign ignored
  std::uint8_t Wypelnienie292[8];
  std::uint8_t Strona;              // 300: the subsoil's face: 1, or 255 on a shell's other face
  std::uint8_t Wypelnienie301[11];  // 301; the horizontal factor (double) at 304
  Extended10 Transformacje[5][3][3];  // 312: node n at 312 + 90n, row by row
  std::uint8_t Wypelnienie762[6];
};

// "SilWez.$$$" and "SilWe0.$$$": loads at one node.
struct TSilaWezlowa {
  Extended10 Sily[6];          // 0
  std::int32_t Rownania[6];    // 60: 0 = not applied
  std::int32_t Schemat;        // 84: load case
  std::int32_t Wezel;          // 88
  std::uint8_t Wolne[4];       // 92
};

// "Korekta.$$$": state of one element between iterations.
struct TKorektaSztywnosci {
  std::uint8_t Flagi[16];      // 0
  double Sily[15];             // 16
};

// "Sis.$$$": the bending moments of a plate element from the last
// iteration of a cracked-plate run.
struct TMomentyIteracji {
  Extended10 M[3];             // 0: mx, my, mxy (kNm/m)
};

#pragma pack(pop)

QD6_ROZMIAR(TMacierzPreta, 1552);
QD6_POLE(TMacierzPreta, Masy, 1440);
QD6_POLE(TMacierzPreta, Rownania, 1500);
QD6_POLE(TMacierzPreta, StopnieWezla, 1548);
QD6_POLE(TMacierzPreta, Material, 1549);
QD6_ROZMIAR(TWynikowaPreta, 3032);
QD6_POLE(TWynikowaPreta, A, 96);
QD6_POLE(TWynikowaPreta, B, 1536);
QD6_POLE(TWynikowaPreta, Rownania, 2976);
QD6_POLE(TWynikowaPreta, StopnieWezla, 3024);
QD6_POLE(TWynikowaPreta, UzyteB, 3025);
QD6_ROZMIAR(TMacierzPlaska, 9280);
QD6_POLE(TMacierzPlaska, Masy, 9000);
QD6_POLE(TMacierzPlaska, Rownania, 9152);
QD6_POLE(TMacierzPlaska, LiczbaWezlow, 9272);
QD6_POLE(TMacierzPlaska, Material, 9273);
QD6_ROZMIAR(TWynikowaPlaska, 3816);
QD6_POLE(TWynikowaPlaska, Rownania, 3692);
QD6_POLE(TWynikowaPlaska, LiczbaWezlow, 3812);
QD6_ROZMIAR(TElementPodpory, 144);
QD6_POLE(TElementPodpory, Rownania, 60);
QD6_POLE(TElementPodpory, SztywnosciUjemne, 88);
QD6_POLE(TElementPodpory, SztywnosciDodatnie, 112);
QD6_POLE(TElementPodpory, Wezel, 136);
QD6_POLE(TElementPodpory, Rodzaj7, 140);
QD6_ROZMIAR(TElementPodloza, 768);
QD6_POLE(TElementPodloza, Pola, 152);
QD6_POLE(TElementPodloza, Rownania, 204);
QD6_POLE(TElementPodloza, LiczbaWezlow, 284);
QD6_POLE(TElementPodloza, TypPodloza, 285);
QD6_POLE(TElementPodloza, Element, 288);
QD6_POLE(TElementPodloza, Strona, 300);
QD6_POLE(TElementPodloza, Transformacje, 312);
QD6_ROZMIAR(TSilaWezlowa, 96);
QD6_POLE(TSilaWezlowa, Rownania, 60);
QD6_POLE(TSilaWezlowa, Schemat, 84);
QD6_POLE(TSilaWezlowa, Wezel, 88);
QD6_ROZMIAR(TKorektaSztywnosci, 136);
QD6_POLE(TKorektaSztywnosci, Sily, 16);
QD6_ROZMIAR(TMomentyIteracji, 30);

}  // namespace qd6::kalder
