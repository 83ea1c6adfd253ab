// Moving, rotating and mirroring the picked nodes.
#include "editor/edycja/przeksztalcenia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

bool ModelPrzestrzenny(TypModeluZadania t) {
  return t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka ||
         t == TypModeluZadania::PowlokaZebra;
}

// The picked numbers that name existing nodes, each once.
std::vector<std::int32_t> WezlyZbioru(const Edytor& e) {
  std::vector<std::int32_t> w;
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t k : e.ZbiorWyboru)
    if (k >= 1 && k <= n && std::find(w.begin(), w.end(), k) == w.end()) w.push_back(k);
  return w;
}

// Models drawn in the X-Z plane, whose normal is Y (the others in the X-Y
// plane have Z as their normal).
bool ModelWPionie(TypModeluZadania t) {
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::BelkaProsta ||
         t == TypModeluZadania::RamaPlaska;
}

// The point one metre off p along the normal of a plane model, taken so
// that a positive turn about p towards it is clockwise on the sketch (z up
// in the X-Z models, y up in the X-Y ones).
TPunkt3 NaNormalnej(const Edytor& e, const TPunkt3& p) {
  return ModelWPionie(e.TypModelu()) ? TPunkt3{p.x, p.y - 1, p.z} : TPunkt3{p.x, p.y, p.z + 1};
}

TPunkt3 Punkt(const TWezel& w) { return {w.x, w.y, w.z}; }

void Ustaw(TWezel& w, const TPunkt3& p) {
  w.x = p.x;
  w.y = p.y;
  w.z = p.z;
}

TPunkt3 Os(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

double Skalar(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Writes the nodes (and the plane elements when asked), then the undo step.
void ZapiszWezlyIKrok(Edytor& e, bool plaskie) {
  e.Naglowek().ModelZmieniony = 1;
  if (!ZapiszWezly().empty()) return;  // the writer has shown its message
  if (plaskie && !ZapiszPlaskie().empty()) return;
  ZapiszNaglowekZadania();
  ZapamietajKrok();
}

}  // namespace

bool PrzesunWezly(Edytor& e, const TPrzesuniecieWezlow& p) {
  const std::vector<std::int32_t> wezly = WezlyZbioru(e);
  if (wezly.empty()) return true;
  const bool wszystkie = wezly.size() == e.WspolrzedneWezlow.size();
  if (e.TypModelu() == TypModeluZadania::OsiowaSymetria && wszystkie && p.Przyrosty && p.x != 0) {
    KomunikatEdytora("UWAGA", "Węzły nie będą przesunięte", "Użyj opcji Węzły - Minimalny promień");
    return false;
  }
  const bool jeden = wezly.size() == 1;
  for (std::int32_t k : wezly) {
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    if (p.Przyrosty) {
      w.x += p.x;
      w.y += p.y;
      w.z += p.z;
    } else {
      if (jeden || p.Ustaw[0]) w.x = p.x;
      if (jeden || p.Ustaw[1]) w.y = p.y;
      if (jeden || p.Ustaw[2]) w.z = p.z;
    }
  }
  ZapiszWezlyIKrok(e, false);
  return true;
}

TPunkt3 PrzeksztalcWezel(const TMacierz3& m, bool lustro, const TPunkt3& a, const TPunkt3& q, double s, double c,
                         double t) {
  const TPunkt3 d{q.x - a.x, q.y - a.y, q.z - a.z};
  double l[3] = {Skalar(d, Os(m, 0)), Skalar(d, Os(m, 1)), Skalar(d, Os(m, 2))};
  if (lustro) {
    l[2] = -l[2];
  } else {
    const double l2 = l[1] * c + l[2] * s, l3 = -l[1] * s + l[2] * c;
    l[0] += t;
    l[1] = l2;
    l[2] = l3;
  }
  TPunkt3 r = a;
  for (int k = 0; k < 3; ++k) {
    r.x += l[k] * m[0][k];
    r.y += l[k] * m[1][k];
    r.z += l[k] * m[2][k];
  }
  return r;
}

void ObrocWezly(Edytor& e, const TPunkt3& p1, const TPunkt3& p2in, double kat) {
  const std::vector<std::int32_t> wezly = WezlyZbioru(e);
  if (wezly.empty() || kat == 0) return;
  const TPunkt3 p2 = ModelPrzestrzenny(e.TypModelu()) ? p2in : NaNormalnej(e, p1);
  // The system of the axis and the first node off it; the turn about the
  // axis does not depend on which node gives it.
  TMacierz3 m{};
  bool jest = false;
  for (std::int32_t k : wezly)
    if ((jest = NormalnaTrojkata(p1, p2, Punkt(e.WspolrzedneWezlow[k - 1]), m))) break;
  if (!jest) return;
  const double a = kat * std::numbers::pi / 180;
  for (std::int32_t k : wezly) {
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    Ustaw(w, PrzeksztalcWezel(m, false, p1, Punkt(w), std::sin(a), std::cos(a), 0));
  }
  ZapiszWezlyIKrok(e, false);
}

bool OdbijWezly(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3in, bool prostopadle) {
  const std::vector<std::int32_t> wezly = WezlyZbioru(e);
  if (wezly.empty()) return true;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  TPunkt3 p3 = przestrzenny ? p3in : NaNormalnej(e, p1);
  TMacierz3 m{};
  if (przestrzenny && prostopadle) {
    if (!NormalnaTrojkata(p1, p2, p3, m)) {
      KomunikatEdytora("BŁĄD", "Trzy węzły na prostej", "");
      return false;
    }
    p3 = {p1.x + m[0][2], p1.y + m[1][2], p1.z + m[2][2]};
  }
  if (!NormalnaTrojkata(p1, p2, p3, m)) return false;
  for (std::int32_t k : wezly) {
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    Ustaw(w, PrzeksztalcWezel(m, true, p1, Punkt(w), 0, 1, 0));
  }
  // A reflection turns elements over: their corners go round the other way
  // (a fifth node stays on the edge from the last corner back to the first).
  bool plaskie = false;
  if (ModelPlaski(e.TypModelu())) {
    for (TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      bool zdegenerowany = false;
      if (GeometriaElementuPlaskiego(el.Wezly, zdegenerowany) >= 0) continue;
      std::int32_t* n = el.Wezly;
      if (n[3] == 0) std::swap(n[1], n[2]);
      else {
        std::swap(n[0], n[3]);
        std::swap(n[1], n[2]);
      }
      plaskie = true;
    }
  }
  ZapiszWezlyIKrok(e, plaskie);
  return true;
}

}  // namespace qd6::edytor
