#pragma once
// The model type of the general record read as its enum, and the families of
// model types that the programs branch on. The record keeps the stored byte;
// code compares the type by name.
#include "common/naglowek_zadania.h"

namespace qd6 {

inline TypModeluZadania TypModelu(const TNaglowekZadania& h) { return static_cast<TypModeluZadania>(h.TypModelu); }

// Bar models: plane and space trusses, the beam, plane and space frames, the
// grillage.
inline bool ModelPretowy(TypModeluZadania t) {
  return t >= TypModeluZadania::KrataPlaska && t <= TypModeluZadania::Rama3D;
}

// The plane models of the XZ plane (x across, z upward): the plane truss and
// the plane frame. Their nodes move along X and Z, their loads and
// reactions lie along X and Z; nothing lies along Y.
inline bool ModelWPlaszczyznieXZ(TypModeluZadania t) {
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::RamaPlaska;
}

// Models of plane elements in one plane: axisymmetric, wall, plate.
inline bool ModelPlaski(TypModeluZadania t) {
  return t >= TypModeluZadania::OsiowaSymetria && t <= TypModeluZadania::Plyta;
}

}  // namespace qd6
