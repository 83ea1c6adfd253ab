#pragma once
// The surfaces that choose a fragment of the model by three or four picked
// points: the plane through three points, the cylinder through the circle
// of three points and the cone on that circle whose generatrix passes a
// fourth point. Both programs flag the nodes that lie on them within the
// pick tolerance of the task. Points are model coordinates (x, y, z) in
// metres.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace qd6 {

using PunktFragmentu = std::array<double, 3>;

// The circle through three points: its centre O, its radius R and the
// frame of its axis: a along the axis (the normal of the circle's plane),
// b and c spanning that plane.
struct KoloFragmentu {
  PunktFragmentu O{}, a{}, b{}, c{};
  double R = 0;
  // The distance of p from the axis and its height along it from O.
  double Promien(const PunktFragmentu& p) const;
  double Wysokosc(const PunktFragmentu& p) const;
};

// The circle through A, B and C. False when the points lie on one line or
// two of them coincide, so that no circle passes them.
bool KoloTrzechPunktow(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C, KoloFragmentu& k);

// The unit normal (B − A) × (C − A) of the plane through three points;
// false for points on one line.
bool NormalnaPlaszczyzny(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C,
                         PunktFragmentu& n);

// The node at a 0-based position, and whether it takes part in the test.
using WezelFragmentu = std::function<PunktFragmentu(std::size_t)>;
using UdzialWezla = std::function<bool(std::size_t)>;

// One byte per node of the `liczba` nodes, 1 on the surface within `t`:
// the cylinder through the circle of A, B, C (its height is not limited);
// the cone on that circle through D, whose radius changes linearly along
// the axis from the circle's to D's (it is not cut at the circle nor at
// D); the plane through P1, P2, P3, only for the nodes `udzial` admits.
// False, with every byte 0, when A, B, C (P1, P2, P3) lie on one line or
// D lies in the circle's plane.
bool WezlyNaWalcu(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C, std::size_t liczba,
                  const WezelFragmentu& wezel, double t, std::vector<std::uint8_t>& wezly);
bool WezlyNaStozku(const PunktFragmentu& A, const PunktFragmentu& B, const PunktFragmentu& C, const PunktFragmentu& D,
                   std::size_t liczba, const WezelFragmentu& wezel, double t, std::vector<std::uint8_t>& wezly);
bool WezlyNaPlaszczyznie(const PunktFragmentu& P1, const PunktFragmentu& P2, const PunktFragmentu& P3,
                         std::size_t liczba, const WezelFragmentu& wezel, const UdzialWezla& udzial, double t,
                         std::vector<std::uint8_t>& wezly);

// Whether p lies on the side of the plane through P1 with the unit normal
// n that n points to, or within t behind it.
bool PoStroniePlaszczyzny(const PunktFragmentu& P1, const PunktFragmentu& n, const PunktFragmentu& p, double t);

}  // namespace qd6
