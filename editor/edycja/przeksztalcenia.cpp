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
#include "editor/plaskie.h"
#include "editor/typy.h"

namespace qd6::edytor {

bool ModelPrzestrzenny(TypModeluZadania t) {
  return t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka ||
         t == TypModeluZadania::PowlokaZebra;
}

namespace {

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

namespace qd6::edytor {

bool WstawWezelNaPrecie(Edytor& e, double s, int kierunek) {
  StanEdycji& st = e.Edycja;
  const bool wezly = st.WyborWezlow, prety = st.WyborPretow;
  st.WyborWezlow = true;
  st.WyborPretow = false;
  WykonajWybor(e);
  st.WyborWezlow = wezly;
  st.WyborPretow = prety;
  std::vector<std::int32_t> lancuch;
  for (const TWezelNaOdcinku& w : st.ListaWezlowOdcinka) lancuch.push_back(w.Numer);
  e.ZbiorWyboru.clear();
  if (lancuch.size() < 2) return true;  // no segment to measure along
  const double zero = e.Naglowek().LiczbaMinimalna;  // the zero threshold
  std::vector<TPunkt3> p;
  for (std::int32_t n : lancuch) p.push_back(Punkt(e.WspolrzedneWezlow[n - 1]));
  const TPunkt3 d1{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
  std::vector<double> C(lancuch.size(), 0.0);  // C[k]: length up to node k
  for (std::size_t k = 1; k < p.size(); ++k) {
    const TPunkt3 d{p[k].x - p[k - 1].x, p[k].y - p[k - 1].y, p[k].z - p[k - 1].z};
    C[k] = C[k - 1] + std::sqrt(Skalar(d, d));
  }
  if (kierunek >= 1 && kierunek <= 3) {
    // The distance given as a projection becomes a length along the chain.
    const double dk = std::fabs(kierunek == 1 ? d1.x : kierunek == 2 ? d1.y : d1.z);
    if (dk <= zero) {
      const char* os[] = {" (dx)", " (dy)", " (dz)"};
      KomunikatEdytora("UWAGA", std::string("Źle wybrany kierunek") + os[kierunek - 1], "");
      return false;
    }
    s = s * C[1] / dk;
  }
  if (std::fabs(C[1]) < zero) {
    KomunikatEdytora("UWAGA", "Pręt o zerowej długości", "");
    return false;
  }
  std::size_t odcinek = 0;  // the segment from node k - 1 to node k; 0 none
  if (std::fabs(s - C.back()) > 0.01) {
    if (lancuch.size() == 2) odcinek = s < C[1] ? 1 : 0;
    else
      for (std::size_t k = 1; k < C.size() && odcinek == 0; ++k)
        if (C[k - 1] <= s && s <= C[k]) odcinek = k;
  }
  if (odcinek == 0) {
    KomunikatEdytora("UWAGA", "Wybrano za krótki odcinek", "");
    return false;
  }
  const std::int32_t a = lancuch[odcinek - 1], b = lancuch[odcinek];
  // The chain is taken straight: the point lies along its first segment.
  const double L1 = C[1];
  const TPunkt3 punkt{p[0].x + s * d1.x / L1, p[0].y + s * d1.y / L1, p[0].z + s * d1.z / L1};
  std::int32_t q = 0;
  for (std::int32_t k = 1; k <= e.LiczbaPretow(); ++k) {
    const TPret& pret = e.ElementyPretowe[k - 1];
    if ((pret.Wezel1 == a && pret.Wezel2 == b) || (pret.Wezel1 == b && pret.Wezel2 == a)) q = k;
  }
  if (q == 0) {
    KomunikatEdytora("UWAGA", "Nie ma pręta do podziału", "");
    return false;
  }
  const std::int32_t m = e.LiczbaPretow();
  const std::int32_t n = DopiszWezel(punkt);
  e.UzyteWezly[n - 1] = 1;
  for (std::int32_t k = 1; k <= m; ++k) {
    TPret& pret = e.ElementyPretowe[k - 1];
    const bool wprost = pret.Wezel1 == a && pret.Wezel2 == b, wstecz = pret.Wezel1 == b && pret.Wezel2 == a;
    if (!wprost && !wstecz) continue;
    // The piece at the chain's start is the copy; the bar keeps its far end.
    TPret kopia = pret;
    if (wprost) {
      kopia.Wezel2 = n;
      kopia.Koniec2 = 0;
      pret.Wezel1 = n;
      pret.Koniec1 = 0;
    } else {
      kopia.Wezel1 = n;
      kopia.Koniec1 = 0;
      pret.Wezel2 = n;
      pret.Koniec2 = 0;
    }
    DopiszPret(e, kopia);
  }
  PrzepiszDanePreta(e, q, m, e.LiczbaPretow());
  ZapiszGeometrieIKrok(e);
  return true;
}

bool PrzedluzWybranyPret(Edytor& e, double dlugosc) {
  StanEdycji& st = e.Edycja;
  if (dlugosc <= DlugoscMinimalnaZadania(e.Naglowek())) {
    KomunikatEdytora("UWAGA", "Za mała długość pręta", "");
    return false;
  }
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty() || st.PunktyWyboru.size() < 2) return true;
  const std::int32_t b = e.ZbiorWyboru.front();
  const TPunktWyboru& w1 = st.PunktyWyboru[0];
  const TPunktWyboru& w2 = st.PunktyWyboru[1];
  const TPunkt3 d{w2.x - w1.x, w2.y - w1.y, w2.z - w1.z};
  const double ld = std::sqrt(Skalar(d, d));
  // The new bar starts at the node of the second point; a free point or a
  // point on itself gives no bar.
  const std::int32_t start = w2.Numer;
  if (ld <= 0 || start <= 0 || b < 1 || b > e.LiczbaPretow()) return true;
  const TPret& wzor = e.ElementyPretowe[b - 1];
  const std::int32_t r =
      WezelWPunkcie(e, {w2.x + dlugosc * d.x / ld, w2.y + dlugosc * d.y / ld, w2.z + dlugosc * d.z / ld});
  TPret nowy{};
  nowy.Wezel1 = start;
  nowy.Wezel2 = r;
  nowy.WektorKIE = wzor.WektorKIE;
  nowy.ObrotPrzekroju = wzor.ObrotPrzekroju;
  nowy.Material = wzor.Material;
  nowy.Material2 = wzor.Material2;
  nowy.Przekroj = wzor.Przekroj;
  nowy.Przekroj2 = wzor.Przekroj2;
  nowy.WektorKIZ = wzor.WektorKIZ;
  nowy.KodOsi = wzor.KodOsi;
  UstawPret(e, e.LiczbaPretow() + 1, nowy);
  ZapiszGeometrieIKrok(e);
  return true;
}

}  // namespace qd6::edytor
