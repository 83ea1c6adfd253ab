#pragma once
// Small statically determinate bar models, one of each bar model type,
// written through the record layer with a concrete of the Polish code or of
// the EN code, so that the results window's lists can be set against hand
// solutions. Every model that bends carries its self-weight only:
// γ = 25 kN/m³ on the 30 × 40 cm section of the frame example (A = 1200 cm²),
// q = 3 kN/m on every bar; E = 30 GPa, ν = 0.25, Iz = 90 000 cm⁴ (the axis
// the bars bend about: EI = 27 000 kNm²), Jx = 100 000 cm⁴
// (GJ = 12 000 kNm²). For the stresses the section has its outline (the
// corners ±200 mm from the axis of Jy = 160 000 cm⁴, ±150 mm from the axis
// of Iz), shear areas Ay = Az = 1000 cm² and the torsion modulus
// Ws = 1000 cm³.
//
// - the beam (model type 3): 6 m along X in two 3 m bars, pinned at node 1
//   (ux, uy), on a roller at node 3 (uy), weight along -Y;
// - the plane frame (type 4): an L in the XZ plane, a 3 m column fixed at
//   node 1 (ux, uz, ry) and a 3 m cantilever from its top to node 3;
// - the grillage (type 5) and the space frame (type 6): an L in the XY
//   plane fixed at node 1, bar 1 along X to node 2 (3, 0, 0), bar 2 along
//   Y to node 3 (3, 3, 0), weight along -Z, the bars' y' axis upward
//   (axis code +Z).
//
// The trusses are of a weightless material and carry a force at their free
// node alone (the section's A = 1200 cm² gives EA = 3.6e6 kN):
// - the plane truss (type 1): the triangle 1 (0, 0, 0), 2 (6, 0, 0),
//   3 (3, 0, 4) in the XZ plane, bars 1-2, 2-3 and 3-1, pinned at node 1
//   (ux, uz), on a roller at node 2 (uz), 360 kN down at node 3;
// - the space truss (type 2): the tripod of legs 1-4, 2-4 and 3-4 from the
//   feet 1 (3, 0, 0), 2 (-3, 0, 0), 3 (0, 3, 0) to the apex 4 (0, 0, 4), the
//   feet pinned (ux, uy, uz), 108 kN along -Y and 360 kN down at the apex.
#include <string>
#include <utility>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"
#include "editor/okno/przyklad/rama_przykladowa.h"

namespace qd6::wyniki::test {

inline const char* NazwaTypuModelu(TypModeluZadania t) {
  switch (t) {
    case TypModeluZadania::KrataPlaska: return "KrataPlaska";
    case TypModeluZadania::Krata3D: return "Krata3D";
    case TypModeluZadania::BelkaProsta: return "Belka";
    case TypModeluZadania::RamaPlaska: return "RamaPlaska";
    case TypModeluZadania::Ruszt: return "Ruszt";
    case TypModeluZadania::Rama3D: return "Rama3D";
    default: return "Inny";
  }
}

// Writes the model of type `t` with a concrete of the EN code (`en`) or of
// the Polish code; false when a file cannot be written.
inline bool ZapiszModelTypu(const std::string& folder, const std::string& nazwa, TypModeluZadania t, bool en) {
  const bool belka = t == TypModeluZadania::BelkaProsta;
  const bool krata2 = t == TypModeluZadania::KrataPlaska, krata3 = t == TypModeluZadania::Krata3D;
  const bool plaska = t == TypModeluZadania::RamaPlaska || krata2;
  std::vector<TWezel> wezly;
  std::vector<std::pair<int, int>> odcinki{{1, 2}, {2, 3}};
  if (belka) wezly = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}};
  else if (krata2) wezly = {{0, 0, 0}, {6, 0, 0}, {3, 0, 4}}, odcinki = {{1, 2}, {2, 3}, {3, 1}};
  else if (krata3) wezly = {{3, 0, 0}, {-3, 0, 0}, {0, 3, 0}, {0, 0, 4}}, odcinki = {{1, 4}, {2, 4}, {3, 4}};
  else if (plaska) wezly = {{0, 0, 0}, {0, 0, 3}, {3, 0, 3}};
  else wezly = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}};
  if (!edytor::przyklad::ZapiszRamePlaska(folder, nazwa, wezly, odcinki, {}))
    return false;
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, nazwa);
  PlikiZadania& p = z.Pliki;
  std::vector<TPret> prety;
  std::vector<TMaterial> mat;
  std::vector<TPrzekroj> prz;
  std::vector<TSchematObciazen> war;
  TNaglowekZadania h{};
  if (p.BEL.CzytajWszystkie(prety) != StanPliku::Ok || p.MAT.CzytajWszystkie(mat) != StanPliku::Ok ||
      p.PRZ.CzytajWszystkie(prz) != StanPliku::Ok || p.WAR.CzytajWszystkie(war) != StanPliku::Ok ||
      CzytajNaglowekZadania(p.OGL, h) != StanPliku::Ok)
    return false;
  mat.at(0).Rodzaj = TRodzajMaterialu::Stal;  // concrete
  mat.at(0).Norma.Ustaw(en ? "PN-EN 1992-1-1:2008" : "PN-B-03264:2002");
  mat.at(0).Ni = 0.25f;
  TPrzekroj& przekroj = prz.at(0);
  przekroj.Ay = przekroj.Az = 1000;
  przekroj.Ws = 1000;
  przekroj.LiczbaPunktow = 4;
  const double rogi[4][2] = {{-200, -150}, {200, -150}, {200, 150}, {-200, 150}};
  for (int k = 0; k < 4; ++k) przekroj.Punkty[k][0] = rogi[k][0], przekroj.Punkty[k][1] = rogi[k][1];
  if (!belka && !plaska)
    for (TPret& r : prety) r.KodOsi = 3;
  using edytor::przyklad::PodporaPrzykladu;
  std::vector<TPodpora> podpory;
  if (belka) podpory = {PodporaPrzykladu(1, {0, 1}), PodporaPrzykladu(3, {1})};
  else if (krata2) podpory = {PodporaPrzykladu(1, {0, 2}), PodporaPrzykladu(2, {2})};
  else if (krata3) podpory = {PodporaPrzykladu(1, {0, 1, 2}), PodporaPrzykladu(2, {0, 1, 2}), PodporaPrzykladu(3, {0, 1, 2})};
  else if (plaska) podpory = {PodporaPrzykladu(1, {0, 2, 4})};
  else if (t == TypModeluZadania::Ruszt) podpory = {PodporaPrzykladu(1, {2, 3, 4})};  // uz, rx, ry
  else podpory = {PodporaPrzykladu(1, {0, 1, 2, 3, 4, 5})};
  war.at(0).Grawitacja[2] = belka ? 0.0f : -1.0f;
  war.at(0).Grawitacja[1] = belka ? -1.0f : 0.0f;
  std::vector<TSilaSkupiona> sily;
  if (krata2 || krata3) {
    // The case keeps its self-weight switch, of a weightless material.
    mat.at(0).CiezarObjetosciowy = 0;
    war.at(0).SilySkupione = 1;
    TSilaSkupiona s{};
    s.Wezel = krata2 ? 3 : 4;
    s.Schemat = 1;
    s.P[1] = krata2 ? 0.0f : -108.0f;
    s.P[2] = -360;
    sily.push_back(s);
  }
  h.TypModelu = t;
  if (!plaska) {
    // Seen from above: x to the right, y upward.
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
  }
  h.LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
  return p.BEL.ZapiszWszystkie(prety) == StanPliku::Ok && p.MAT.ZapiszWszystkie(mat) == StanPliku::Ok &&
         p.PRZ.ZapiszWszystkie(prz) == StanPliku::Ok &&
         p.POD.ZapiszWszystkie(podpory) == StanPliku::Ok && p.WAR.ZapiszWszystkie(war) == StanPliku::Ok &&
         (sily.empty() || p.SKU.ZapiszWszystkie(sily) == StanPliku::Ok) &&
         ZapiszNaglowekZadania(p.OGL, h) == StanPliku::Ok;
}

}  // namespace qd6::wyniki::test
