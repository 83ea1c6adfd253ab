#pragma once
// The solver input records (TDaneSolvera) that the editor derives at every
// calculation start and the solver reads: bar stiffness factors (.ZMS),
// degree-of-freedom codes per model node (.ROW), equation numbers (.NUR),
// solver nodes (.WES), solver bars (.BES) and solver plane elements (.PLS).
// The solver's node, bar and element numbers are positions in these files,
// counted from 1.
#include <cstdint>

#include "common/rekord.h"
#include "common/rekordy_modelu.h"

namespace qd6 {

#pragma pack(push, 1)

// .ZMS: factors on a bar's moments of inertia, one record per model bar;
// 0 means no factor (read as 1).
struct TDaneSolveraZMS {
  double WspolczynnikIy;  // 0
  double WspolczynnikIz;  // 8
};

// .ROW: degree-of-freedom codes of a model node for ux, uy, uz, rx, ry, rz:
// 0 free, -1 eliminated.
struct TDaneSolveraROW {
  std::int32_t Kody[6];
};

// .NUR: equation numbers of a solver node for ux, uy, uz, rx, ry, rz;
// 1-based, 0 or below = no equation.
struct TDaneSolveraNUR {
  std::int32_t Rownania[6];
};

// .WES: a solver node.
struct TDaneSolveraWES {
  std::int32_t Wezel;           // 0: model node number
  std::int32_t WezelPierwotny;  // 4: the user's node an added node stands for, 0 none
  double x, y, z;               // 8, 16, 24
};

// .BES: a solver bar; the end nodes of Dane are solver node positions.
struct TDaneSolveraBES {
  std::int32_t Pret;    // 0: model bar number
  float Mnoznik;        // 4: load multiplier, 1.0
  TPret Dane;           // 8
};

// .PLS: a solver plane element; the node slots of Dane are solver node
// positions (0 or below = no node).
struct TDaneSolveraPLS {
  std::int32_t Element;  // 0: model plane-element number
  TElementPlaski Dane;   // 4
};

#pragma pack(pop)

QD6_ROZMIAR(TDaneSolveraZMS, 16);
QD6_POLE(TDaneSolveraZMS, WspolczynnikIy, 0);
QD6_POLE(TDaneSolveraZMS, WspolczynnikIz, 8);
QD6_ROZMIAR(TDaneSolveraROW, 24);
QD6_ROZMIAR(TDaneSolveraNUR, 24);
QD6_ROZMIAR(TDaneSolveraWES, 32);
QD6_POLE(TDaneSolveraWES, Wezel, 0);
QD6_POLE(TDaneSolveraWES, WezelPierwotny, 4);
QD6_POLE(TDaneSolveraWES, x, 8);
QD6_POLE(TDaneSolveraWES, y, 16);
QD6_POLE(TDaneSolveraWES, z, 24);
QD6_ROZMIAR(TDaneSolveraBES, 48);
QD6_POLE(TDaneSolveraBES, Pret, 0);
QD6_POLE(TDaneSolveraBES, Mnoznik, 4);
QD6_POLE(TDaneSolveraBES, Dane, 8);
QD6_POLE(TDaneSolveraBES, Dane.Wezel1, 8);
QD6_POLE(TDaneSolveraBES, Dane.Wezel2, 12);
QD6_POLE(TDaneSolveraBES, Dane.WektorKIE, 16);
QD6_POLE(TDaneSolveraBES, Dane.ObrotPrzekroju, 20);
QD6_POLE(TDaneSolveraBES, Dane.Material, 21);
QD6_POLE(TDaneSolveraBES, Dane.Material2, 22);
QD6_POLE(TDaneSolveraBES, Dane.Przekroj, 23);
QD6_POLE(TDaneSolveraBES, Dane.Przekroj2, 24);
QD6_POLE(TDaneSolveraBES, Dane.WektorKIZ, 28);
QD6_POLE(TDaneSolveraBES, Dane.DlugoscKonstrukcyjna, 36);
QD6_POLE(TDaneSolveraBES, Dane.PretMacierzysty, 40);
QD6_POLE(TDaneSolveraBES, Dane.Grupa, 42);
QD6_POLE(TDaneSolveraBES, Dane.KodOsi, 44);
QD6_POLE(TDaneSolveraBES, Dane.RodzajPreta, 45);
QD6_ROZMIAR(TDaneSolveraPLS, 48);
QD6_POLE(TDaneSolveraPLS, Element, 0);
QD6_POLE(TDaneSolveraPLS, Dane, 4);
QD6_POLE(TDaneSolveraPLS, Dane.Wezly, 4);
QD6_POLE(TDaneSolveraPLS, Dane.SzerokoscPolki, 30);
QD6_POLE(TDaneSolveraPLS, Dane.SzerokoscBelki, 33);
QD6_POLE(TDaneSolveraPLS, Dane.Grupa, 34);
QD6_POLE(TDaneSolveraPLS, Dane.OpcjaOsi, 35);
QD6_POLE(TDaneSolveraPLS, Dane.Material, 36);
QD6_POLE(TDaneSolveraPLS, Dane.Material2, 37);
QD6_POLE(TDaneSolveraPLS, Dane.Grubosc, 38);
QD6_POLE(TDaneSolveraPLS, Dane.Grubosc2, 39);
QD6_POLE(TDaneSolveraPLS, Dane.Znacznik, 40);
QD6_POLE(TDaneSolveraPLS, Dane.WartoscZnacznika, 44);

}  // namespace qd6
