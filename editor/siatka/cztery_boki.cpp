// The four-sided region mesh: inner rows interpolated between two opposite
// sides, each strip between neighbouring rows filled by SiatkaPasa, and the
// division count of a segment by the mesh cell of the task.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

TPunkt3 WspolrzedneWezla(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) return {};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

std::int32_t LiczbaPodzialowOdcinka(const Edytor& e, std::int32_t a, std::int32_t b, TPunkt3& d) {
  const TPunkt3 pa = WspolrzedneWezla(e, a), pb = WspolrzedneWezla(e, b);
  d = {pb.x - pa.x, pb.y - pa.y, pb.z - pa.z};
  const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The cell follows the segment's slope on the sketch: horizontal segments
  // take the horizontal cell, vertical ones the vertical cell.
  const auto& punkty = e.Widok.PunktyWezlow;
  double dx = 0, dy = 0;
  if (a >= 1 && b >= 1 && static_cast<std::size_t>(std::max(a, b)) <= punkty.size()) {
    dx = std::abs(punkty[b - 1].X - punkty[a - 1].X);
    dy = std::abs(punkty[b - 1].Y - punkty[a - 1].Y);
  }
  const double s = std::sqrt(dx * dx + dy * dy);
  const double hx = e.zadanie.Naglowek.OczkoX, hy = e.zadanie.Naglowek.OczkoY;
  const double h = s == 0 ? (hx + hy) / 2 : hx + (dy / s) * (hy - hx);
  if (!(h > 0)) return 1;
  const double n = std::trunc(l / h) + 1;
  return n > 1e9 ? 1'000'000'000 : static_cast<std::int32_t>(n);
}

namespace {


double Kat(const Edytor& e, std::int32_t w, std::int32_t a, std::int32_t b) {
  return KatMiedzyOdcinkami(WspolrzedneWezla(e, w), WspolrzedneWezla(e, a), WspolrzedneWezla(e, b));
}

}  // namespace

void SiatkaPasa(Edytor& e, const ListaNumerow& P, const ListaNumerow& C, const TElementPlaski& wzor) {
  if (P.size() < 2 && C.size() < 2) return;
  if (P.empty() || C.empty()) return;
  const int p = static_cast<int>(P.size()) - 1, c = static_cast<int>(C.size()) - 1;
  // A corner triangle goes where the row that loses a segment meets its end
  // side at the sharper angle, so the triangle stays well shaped.
  switch (p - c) {
    case 0:
      for (int j = 0; j < p; ++j) DopiszElement(e, wzor, P[j], P[j + 1], C[j + 1], C[j]);
      break;
    case 1:
      if (Kat(e, P[0], P[1], C[0]) < Kat(e, P[p], P[p - 1], C[c]) + 1e-6) {
        DopiszElement(e, wzor, P[0], P[1], C[0]);
        for (int j = 0; j < c; ++j) DopiszElement(e, wzor, P[j + 1], P[j + 2], C[j + 1], C[j]);
      } else {
        for (int j = 0; j < c; ++j) DopiszElement(e, wzor, P[j], P[j + 1], C[j + 1], C[j]);
        DopiszElement(e, wzor, P[p - 1], P[p], C[c]);
      }
      break;
    case -1:
      if (Kat(e, P[p], P[p - 1], C[c]) < Kat(e, P[0], P[1], C[0])) {
        DopiszElement(e, wzor, C[0], C[1], P[0]);
        for (int j = 0; j < p; ++j) DopiszElement(e, wzor, P[j], P[j + 1], C[j + 2], C[j + 1]);
      } else {
        for (int j = 0; j < p; ++j) DopiszElement(e, wzor, P[j], P[j + 1], C[j + 1], C[j]);
        DopiszElement(e, wzor, C[c - 1], C[c], P[p]);
      }
      break;
    case 2:
      DopiszElement(e, wzor, P[0], P[1], C[0]);
      for (int j = 0; j < c; ++j) DopiszElement(e, wzor, P[j + 1], P[j + 2], C[j + 1], C[j]);
      DopiszElement(e, wzor, P[p - 1], P[p], C[c]);
      break;
    case -2:
      DopiszElement(e, wzor, C[0], C[1], P[0]);
      for (int j = 0; j < p; ++j) DopiszElement(e, wzor, P[j], P[j + 1], C[j + 2], C[j + 1]);
      DopiszElement(e, wzor, C[c - 1], C[c], P[p]);
      break;
    case 3: {
      // Two corner triangles and a middle one; when the middle falls on a
      // node of the current row, a five-node element takes it instead.
      const int m = (c + 1) / 2;
      DopiszElement(e, wzor, P[0], P[1], C[0]);
      if ((c + 1) % 2 != 0) {
        for (int j = 0; j < m; ++j) DopiszElement(e, wzor, P[j + 1], P[j + 2], C[j + 1], C[j]);
        DopiszElement(e, wzor, P[m + 1], P[m + 2], C[m]);
      } else {
        for (int j = 0; j + 1 < m; ++j) DopiszElement(e, wzor, P[j + 1], P[j + 2], C[j + 1], C[j]);
        DopiszElement(e, wzor, P[m], P[m + 1], P[m + 2], C[m], C[m - 1]);
      }
      for (int j = 0; j < c - m; ++j) DopiszElement(e, wzor, P[m + 2 + j], P[m + 3 + j], C[m + 1 + j], C[m + j]);
      DopiszElement(e, wzor, P[p - 1], P[p], C[c]);
      break;
    }
    case -3: {
      const int m = (p + 1) / 2;
      DopiszElement(e, wzor, C[0], C[1], P[0]);
      if ((p + 1) % 2 != 0) {
        for (int j = 0; j < m; ++j) DopiszElement(e, wzor, C[j + 1], C[j + 2], P[j + 1], P[j]);
        DopiszElement(e, wzor, C[m + 1], C[m + 2], P[m]);
      } else {
        for (int j = 0; j + 1 < m; ++j) DopiszElement(e, wzor, C[j + 1], C[j + 2], P[j + 1], P[j]);
        DopiszElement(e, wzor, C[m], C[m + 1], P[m - 1]);
        DopiszElement(e, wzor, C[m + 1], P[m], P[m - 1]);
        DopiszElement(e, wzor, C[m + 1], C[m + 2], P[m]);
      }
      for (int j = 0; j < p - m; ++j) DopiszElement(e, wzor, C[m + 2 + j], C[m + 3 + j], P[m + 1 + j], P[m + j]);
      DopiszElement(e, wzor, C[c - 1], C[c], P[p]);
      break;
    }
    default:
      break;  // rows too different: the strip stays empty
  }
}

void SiatkaZCzterechBokow(Edytor& e, const ListaNumerow& s1, const ListaNumerow& s2, const ListaNumerow& s3,
                          const ListaNumerow& s4, bool rownaLiczba, const TElementPlaski& wzor) {
  // Rows run between the pair of opposite sides with equal node counts.
  const ListaNumerow *pierwszy = nullptr, *ostatni = nullptr, *poczatki = nullptr, *konce = nullptr;
  if (s2.size() == s4.size()) {
    pierwszy = &s1, ostatni = &s3, poczatki = &s4, konce = &s2;
  } else if (s1.size() == s3.size()) {
    pierwszy = &s4, ostatni = &s2, poczatki = &s1, konce = &s3;
  } else {
    return;
  }
  const int k = static_cast<int>(poczatki->size());
  if (k < 2 || pierwszy->size() < 2 || ostatni->size() < 2) return;
  ListaNumerow poprzedni = *pierwszy;
  for (int i = 1; i < k; ++i) {
    ListaNumerow rzad;
    if (i == k - 1) {
      rzad = *ostatni;
    } else {
      const std::int32_t a = (*poczatki)[i], b = (*konce)[i];
      TPunkt3 d;
      std::int32_t n = LiczbaPodzialowOdcinka(e, a, b, d);
      const int segmenty = static_cast<int>(poprzedni.size()) - 1;
      if (rownaLiczba) {
        n = segmenty;
      } else {
        // A row differs from the one before by three segments at most, so
        // the strip between them can be filled.
        if (n > segmenty + 3) n = segmenty + 3;
        if (n < segmenty - 3) n = segmenty - 3;
        // The rows left can close a gap of three segments each; a row
        // further from the last row would leave a strip without elements (a
        // hole in the region).
        const int doKonca = static_cast<int>(ostatni->size()) - 1, zostalo = 3 * (k - 1 - i);
        if (n > doKonca + zostalo) n = std::max(doKonca + zostalo, segmenty - 3);
        if (n < doKonca - zostalo) n = std::min(doKonca - zostalo, segmenty + 3);
      }
      if (n < 1) n = 1;
      const TPunkt3 pa = WspolrzedneWezla(e, a);
      const TPunkt3 krok{d.x / n, d.y / n, d.z / n};
      rzad.reserve(n + 1);
      rzad.push_back(a);
      for (int j = 1; j < n; ++j) rzad.push_back(DopiszWezel(e, {pa.x + j * krok.x, pa.y + j * krok.y, pa.z + j * krok.z}));
      rzad.push_back(b);
    }
    SiatkaPasa(e, poprzedni, rzad, wzor);
    poprzedni = std::move(rzad);
  }
}

}  // namespace qd6::edytor
