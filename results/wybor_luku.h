#pragma once
// The arc pick tool: the visible nodes within a tolerance of the circular
// arc from P1 through P2 to P3 (model points), ordered by angle along the
// arc from P1. Three points on one line fall back to the segment from P2
// to P3.
#include <cstdint>
#include <optional>
#include <vector>

#include "results/wyniki.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

std::vector<std::int32_t> WezlyNaLuku(const Wyniki& w, const Punkt3& p1, const Punkt3& p2, const Punkt3& p3,
                                      double tolerancja);

// The segment tool: the visible nodes whose point P lies within the box of
// the segment A-B widened by the tolerance and for which
// sqrt(|(P - A) x (B - A)|² / |B - A|) is below it, ordered from A.
std::vector<std::int32_t> WezlyNaOdcinkuModelu(const Wyniki& w, const Punkt3& A, const Punkt3& B, double tolerancja);
// The same test on the centres of the shown plane elements.
std::vector<std::int32_t> PlaskieNaOdcinkuModelu(const Wyniki& w, const Punkt3& A, const Punkt3& B, double tolerancja);

// The arc tool on the centres of the shown plane elements.
std::vector<std::int32_t> PlaskieNaLuku(const Wyniki& w, const Punkt3& p1, const Punkt3& p2, const Punkt3& p3,
                                        double tolerancja);
// The plane tool: the shown plane elements all of whose corner nodes lie
// nearer than the tolerance to the plane through P1, P2 and P3, ascending;
// nothing when the three points lie on one line.
std::optional<std::vector<std::int32_t>> PlaskieNaPlaszczyznie(const Wyniki& w, const Punkt3& p1, const Punkt3& p2,
                                                               const Punkt3& p3, double tolerancja);
// The polygon tool: the shown plane elements whose screen centre lies
// inside the polygon of the screen points (closed by the first again),
// ascending.
std::vector<std::int32_t> PlaskieWWielokacie(const Wyniki& w, const std::vector<ui::TPoint>& wierzcholki);
// The polygon tool on the visible nodes at their undeformed screen points.
std::vector<std::int32_t> WezlyWWielokacie(const Wyniki& w, const std::vector<ui::TPoint>& wierzcholki);
// The plane tool on the visible nodes: those at most the tolerance off the
// plane through P1, P2 and P3, ascending; nothing when the three points lie
// on one line.
std::optional<std::vector<std::int32_t>> WezlyNaPlaszczyznieWyboru(const Wyniki& w, const Punkt3& p1, const Punkt3& p2,
                                                                   const Punkt3& p3, double tolerancja);
// The polygon tool on the shown bars by the screen points of their
// middles, ascending.
std::vector<std::int32_t> PretyWWielokacie(const Wyniki& w, const std::vector<ui::TPoint>& wierzcholki);
// The plane tool on the shown bars: those whose middle lies at most the
// tolerance off the plane through P1, P2 and P3, ascending; nothing when
// the three points lie on one line.
std::optional<std::vector<std::int32_t>> PretyNaPlaszczyznieWyboru(const Wyniki& w, const Punkt3& p1, const Punkt3& p2,
                                                                   const Punkt3& p3, double tolerancja);

// The model-space tolerance of the line and arc picks: the task's own, else
// 0.01 m.
double OdchylkaWyboru(const Wyniki& w);
// At the start: a tolerance above the shortest edge of the mesh (from an
// element's first corner to its second and last) is offered smaller, 0,9 of
// that edge to three decimals (0,05 m for an edge above it); "Tak" keeps the
// new one in the header. True when it was changed.
bool SprawdzOdchylkeWyboru(Wyniki& w);
// A frame whose bars' first nodes lie within the pick tolerance of one
// plane x = const or y = const: asks "Czy jest to Rama Płaska?"; "Tak"
// marks the task as a plane frame (header byte 292) and writes the header.
// A task without bars is not asked. True when it was marked.
bool CzyRamaPlaska(Wyniki& w);

}  // namespace qd6::wyniki
