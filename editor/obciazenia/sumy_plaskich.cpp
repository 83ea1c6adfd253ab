#include "editor/obciazenia/sumy_plaskich.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/liczby_tekstu.h"
#include "common/przeksztalc_punkt.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/geometria.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/srodki.h"
#include "editor/widocznosc.h"

namespace qd6::edytor::obciazenia {

namespace {

bool Wezel(const Edytor& e, std::int32_t n) { return n >= 1 && n <= e.LiczbaWezlow(); }

TPunkt3 P(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

// A live plane element of the model.
const TElementPlaski* Element(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) return nullptr;
  const TElementPlaski& el = e.ElementyPlaskie[n - 1];
  for (std::int32_t w : el.Wezly)
    if (w != 0 && !Wezel(e, w)) return nullptr;
  return el.Wezly[0] > 0 ? &el : nullptr;
}

double Pole(const Edytor& e, const TElementPlaski& el) {
  bool zdegenerowany = false;
  return std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany));
}

// The intensity of a line load from a at its start to b at its end on a
// record of positions s1, s2: its value at the record's middle.
double Natezenie(float a, float b, float s1, float s2) { return a == b ? a : a + (s1 + s2) / 2.0 * (b - a); }

// The weight thickness of a thickness group: the thickness of a plain
// group, the weight thickness of a group of several; 0 otherwise.
double GruboscCiezarowa(const std::vector<TGrubosc>& g, std::uint8_t n) {
  if (n < 1 || n > g.size()) return 0;
  const TGrubosc& t = g[n - 1];
  if (t.h > 0 && t.T == 0) return t.h;
  if (t.T > 0 && t.h >= 0) return t.C;
  return 0;
}

// The areas of the element projected on the planes across X, Y and Z: the
// components of its area vector.
std::array<double, 3> PolaRzutow(const Edytor& e, const TElementPlaski& el) {
  std::vector<TPunkt3> p;
  for (std::int32_t w : el.Wezly)
    if (w > 0) p.push_back(P(e, w));
  double a[3] = {0, 0, 0};
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TPunkt3 &u = p[i], &v = p[(i + 1) % p.size()];
    a[0] += u.y * v.z - u.z * v.y;
    a[1] += u.z * v.x - u.x * v.z;
    a[2] += u.x * v.y - u.y * v.x;
  }
  return {std::fabs(a[0]) / 2, std::fabs(a[1]) / 2, std::fabs(a[2]) / 2};
}

// The axes of a wall's or shell's element (columns x′, y′, z′): a wall's
// are the global ones.
bool OsieElementu(const Edytor& e, const TElementPlaski& el, TMacierz3& R) {
  if (TypModelu(e.Naglowek()) == TypModeluZadania::Tarcza) {
    R = TMacierz3{};
    for (int k = 0; k < 3; ++k) R[k][k] = 1;
    return true;
  }
  return OsieElementuPowloki(e, el.Wezly, R);
}

void DodajWLokalnych(SumyObciazen& s, const TMacierz3& R, const double l[3]) {
  for (int g = 0; g < 3; ++g) s.P[g] += R[g][0] * l[0] + R[g][1] * l[1] + R[g][2] * l[2];
}

// The weight and silo kinds of a wall's or shell's continuous load, which
// act along directions of their own; false for the other kinds.
bool DodajWlasnyKierunek(Edytor& e, const TElementPlaski& el, const TTypObcCiaglego& t, double v, SumyObciazen& s) {
  const float* f = t.P;
  const double A = Pole(e, el);
  switch (t.Rodzaj) {
    case TRodzajObcCiaglego::rcCiezar:
      for (int k = 0; k < 3; ++k) s.P[k] += A * f[0] * f[4 + k];
      return true;
    case TRodzajObcCiaglego::rcSnieg: {
      const std::array<double, 3> rzut = PolaRzutow(e, el);
      for (int k = 0; k < 3; ++k) s.P[k] += rzut[k] * f[0] * f[4 + k];
      return true;
    }
    case TRodzajObcCiaglego::rcSilos: {
      TMacierz3 R;
      if (!OsieElementu(e, el, R)) return true;
      const std::string nazwa = t.Opis.Tekst();
      const double c35 = static_cast<double>(MnoznikZTekstu(t.TekstCw.Tekst()));
      const double ph = WartoscSilosu(t, v), pv = f[4] * v * f[3] * c35;
      if (nazwa == "Na dno") {
        s.P[2] -= A * ph;
      } else if (nazwa == "Na walec") {
        s.P[0] += A * ph * R[0][2];
        s.P[1] += A * ph * R[1][2];
        s.P[2] -= A * pv;
      } else {
        const double l[3] = {A * pv, 0, A * ph};
        DodajWLokalnych(s, R, l);
      }
      return true;
    }
    case TRodzajObcCiaglego::rcLepkosc: {
      // A liquid flowing round the axis of the type's cylinder: at the
      // element's centre the frame has x′ along the axis and y′ towards the
      // centre, so z′ is the way round; the load f44·A along it acts on
      // the element with its part in the element's plane.
      TMacierz3 R, ramka;
      if (!OsieElementu(e, el, R)) return true;
      TPunkt3 c;
      int n = 0;
      for (int i = 0; i < 4; ++i) {
        if (el.Wezly[i] <= 0) continue;
        const TPunkt3 q = P(e, el.Wezly[i]);
        c = {c.x + q.x, c.y + q.y, c.z + q.z};
        ++n;
      }
      if (n == 0) return true;
      c = {c.x / n, c.y / n, c.z / n};
      TPunkt3 drugi, punkt;
      if (!PrzeksztalcWektor(t, c, drugi, punkt) || !NormalnaTrojkata(punkt, drugi, c, ramka)) return true;
      double l[3] = {0, 0, 0};
      for (int k = 0; k < 2; ++k)
        for (int g = 0; g < 3; ++g) l[k] += f[0] * A * ramka[g][2] * R[g][k];
      DodajWLokalnych(s, R, l);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

Liczone ElementyLiczone(const Edytor& e) {
  Liczone l;
  l.Prety.assign(e.ElementyPretowe.size(), false);
  l.Plaskie.assign(e.ElementyPlaskie.size(), false);
  l.Wezly.assign(static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0)), false);
  auto wezel = [&](std::int32_t w) {
    if (w >= 1 && static_cast<std::size_t>(w) <= l.Wezly.size()) l.Wezly[w - 1] = true;
  };
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(l.Prety.size()); ++n) {
    if (!PretPokazany(e, n)) continue;
    l.Prety[n - 1] = true;
    wezel(e.ElementyPretowe[n - 1].Wezel1);
    wezel(e.ElementyPretowe[n - 1].Wezel2);
  }
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(l.Plaskie.size()); ++n) {
    if (!ElementPlaskiPokazany(e, n)) continue;
    l.Plaskie[n - 1] = true;
    for (std::int32_t w : e.ElementyPlaskie[n - 1].Wezly) wezel(w);
  }
  return l;
}

void DodajCiezarPlaskich(Edytor& e, const Liczone& l, SumyObciazen& s) {
  TSchematObciazen& w = e.BiezacySchemat;
  const float* g = w.Grawitacja;
  if (g[0] == 0 && g[1] == 0 && g[2] == 0) return;
  PlikiZadania& pl = e.Pliki();
  const double r = w.Sejsmiczny ? 1 / 9.81 : 1.0;
  if (!e.ElementyPlaskie.empty()) {
    std::vector<TMaterial> mat;
    std::vector<TGrubosc> gru;
    static_cast<void>(CzytajRekordy(pl.MAT, mat));  // read only: a damaged file gives its whole records
    static_cast<void>(CzytajRekordy(pl.GRU, gru));  // read only: a damaged file gives its whole records
    auto gamma = [&](std::uint8_t m) { return m >= 1 && m <= mat.size() ? mat[m - 1].CiezarObjetosciowy : 0.0; };
    const bool osiowa = TypModelu(e.Naglowek()) == TypModeluZadania::OsiowaSymetria;
    for (std::size_t n = 1; n <= e.ElementyPlaskie.size(); ++n) {
      if (!Element(e, static_cast<std::int32_t>(n)) || !l.Plaski(static_cast<std::int32_t>(n))) continue;
      TElementPlaski& el = e.ElementyPlaskie[n - 1];
      if (el.Material == 0) el.Material = 1;
      const double A = Pole(e, el);
      double D;
      if (osiowa) {
        // A ring about the Y axis: its volume is the area times the path
        // of its centre, 2π x.
        double x = 0;
        int ile = 0;
        for (std::int32_t k : el.Wezly)
          if (k > 0) x += P(e, k).x, ++ile;
        D = r * A * gamma(el.Material) * 2 * std::numbers::pi * (ile ? x / ile : 0);
      } else {
        const double t = GruboscCiezarowa(gru, el.Grubosc);
        if (t == 0) s.ZeroweGrubosciCiezarowe = true;
        D = r * A * gamma(el.Material) * t;
        if (el.Material2 != 0 && el.Grubosc2 != 0) D += r * A * gamma(el.Material2) * GruboscCiezarowa(gru, el.Grubosc2);
      }
      for (int k = 0; k < 3; ++k) s.P[k] += D * g[k];
    }
  }
  if (w.CiezarMasSkupionych) {
    if (!pl.MAS.Istnieje()) {
      w.CiezarMasSkupionych = 0;
      return;
    }
    std::vector<TMasa> masy;
    static_cast<void>(CzytajRekordy(pl.MAS, masy));  // read only: a damaged file gives its whole records
    for (const TMasa& m : masy) {
      if (!l.Wezel(m.Wezel)) continue;
      const double D = m.Masa * 9.81 / 1000;
      for (int k = 0; k < 3; ++k) s.P[k] += D * g[k];
    }
  }
}

void DodajObciazeniaKrawedzi(Edytor& e, const Liczone& l, SumyObciazen& s) {
  const std::vector<TObcLiniowe>& lista = e.Obciazenia.LinioweNaKrawedziach;
  if (!e.BiezacySchemat.LinioweNaKrawedziach || lista.empty()) return;
  std::vector<TTypLinii> typy;
  if (!CzytajTypy(e.Pliki().TYL, typy, s)) {
    e.BiezacySchemat.LinioweNaKrawedziach = 0;
    return;
  }
  for (const TObcLiniowe& r : lista) {
    if (r.Wezel1 < 1 || !l.Wezel(r.Wezel1) || !l.Wezel(r.Wezel2)) continue;
    if (r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) {
      s.BledyOpisu = true;
      continue;
    }
    const TTypLinii& t = typy[r.Typ - 1];
    const TPunkt3 a = P(e, r.Wezel1), b = P(e, r.Wezel2);
    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double F[3];
    for (int c = 0; c < 3; ++c) F[c] = Natezenie(t.PoczatekSily[c], t.KoniecSily[c], r.Pozycja1, r.Pozycja2);
    switch (t.Rodzaj) {
      case TRodzajLinii::rlCiezar:
        for (int c = 0; c < 3; ++c) s.P[c] += F[c] * L;
        break;
      case TRodzajLinii::rlSnieg: {
        const double Lr[3] = {std::hypot(d[1], d[2]), std::hypot(d[0], d[2]), std::hypot(d[0], d[1])};
        for (int c = 0; c < 3; ++c) s.P[c] += F[c] * Lr[c];
        break;
      }
      case TRodzajLinii::rlWiatr:
      case TRodzajLinii::rlLiniowe: {
        // The edge's own axes: x′ along it, the third point beside it.
        const double A[3] = {a.x, a.y, a.z}, B[3] = {b.x, b.y, b.z};
        double C[3];
        PrzeksztalcPunkt(A, B, C);
        TMacierz3 R;
        if (!NormalnaTrojkata(a, b, {C[0], C[1], C[2]}, R)) break;
        if (t.Rodzaj == TRodzajLinii::rlWiatr) {
          const double l[3] = {F[0] * L, F[1] * L, F[2] * L};
          DodajWLokalnych(s, R, l);
        } else {
          const double mX = Natezenie(t.PoczatekMomentu[0], t.KoniecMomentu[0], r.Pozycja1, r.Pozycja2) * L;
          s.P[2] += F[2] * L;
          s.M[0] += R[0][0] * mX;
          s.M[1] += R[1][0] * mX;
        }
        break;
      }
      default:
        break;
    }
  }
}

void DodajObciazeniaCiagle(Edytor& e, const Liczone& l, SumyObciazen& s) {
  const TObciazeniaSchematu& o = e.Obciazenia;
  if (!e.BiezacySchemat.Ciagle) return;
  const TypModeluZadania model = TypModelu(e.Naglowek());
  // A plate case with continuous loads that add nothing says so.
  double ostatniaPlyty = 0;
  struct Brak {
    SumyObciazen& s;
    const double& ostatnia;
    bool plyta;
    ~Brak() { s.BrakCiaglych = plyta && ostatnia == 0; }
  } brak{s, ostatniaPlyty, model == TypModeluZadania::Plyta};
  std::vector<TTypObcCiaglego> typy;
  if (!CzytajTypy(e.Pliki().TYC, typy, s) || typy.empty()) return;
  // A record naming a type the file does not hold adds nothing.
  auto typ = [&](std::int32_t n) -> const TTypObcCiaglego* {
    if (n >= 1 && n <= static_cast<std::int32_t>(typy.size())) return &typy[n - 1];
    s.BledyOpisu = true;
    return nullptr;
  };
  if (model == TypModeluZadania::OsiowaSymetria) {
    // An edge of the section turned round the Y axis: x the radius, y the
    // height; the loads act on the surface it sweeps.
    const double pi = std::numbers::pi;
    for (const TObcLiniowe& r : o.CiagleOsiowe) {
      const TElementPlaski* el = Element(e, r.Element);
      const TTypObcCiaglego* t = typ(r.Typ);
      if (!el || !t || !Wezel(e, r.Wezel1) || !Wezel(e, r.Wezel2)) continue;
      const TPunkt3 a = P(e, r.Wezel1), b = P(e, r.Wezel2);
      const double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y, Lm = std::hypot(x1 - x2, y1 - y2);
      const float* f = t->P;
      const double znak = f[5] > 0 ? 1 : -1;
      TMacierz3 R{};
      bool osie = false;
      if (t->Rodzaj > TRodzajObcCiaglego::rcSnieg)
        for (std::int32_t k : el->Wezly)
          if (k > 0 && !osie) osie = NormalnaTrojkata(a, b, P(e, k), R);
      switch (t->Rodzaj) {
        case TRodzajObcCiaglego::rcCiezar: s.P[1] += znak * Lm * pi * (x1 + x2) * f[0]; break;
        case TRodzajObcCiaglego::rcSnieg: s.P[1] += znak * std::fabs(x1 - x2) * pi * (x1 + x2) * f[0]; break;
        case TRodzajObcCiaglego::rcCisnienie:
          if (osie) s.P[1] += Lm * pi * (x1 + x2) * f[0] * R[1][1];
          break;
        case TRodzajObcCiaglego::rcHydro: {
          if (!osie) break;
          // The depths below the liquid's level; an end above it moves to
          // where the edge crosses the level.
          const double h1 = f[0] - y1, h2 = f[0] - y2;
          if (h1 <= 0 && h2 <= 0) break;
          double xs = x1, xe = x2, ys = y1, ye = y2;
          if (h1 < 0) xs = x1 + std::fabs(h1 / (h1 - h2)) * (x2 - x1), ys = f[0];
          if (h2 < 0) xe = x2 + std::fabs(h2 / (h1 - h2)) * (x1 - x2), ye = f[0];
          const double g1 = std::max(h1, 0.0), g2 = std::max(h2, 0.0);
          const double Lh = std::hypot(xs - xe, ys - ye), Pp = Lh * f[1] * 2 * pi;
          s.P[1] += Pp * (xs * g1 + (xs * (g2 - g1) + g1 * (xe - xs)) / 2 + (xe - xs) * (g2 - g1) / 3) * R[1][1];
          break;
        }
        default:
          break;
      }
    }
    return;
  }
  for (const TCisnienie& r : o.Cisnienia) {
    if (r.Typ <= 0 || r.Element <= 0) continue;
    const TElementPlaski* el = Element(e, r.Element);
    if (!el || !l.Plaski(r.Element)) continue;
    const TTypObcCiaglego* t = typ(r.Typ);
    if (!t) continue;
    if (model != TypModeluZadania::Plyta && DodajWlasnyKierunek(e, *el, *t, r.Polozenie, s)) continue;
    CisnienieElementu c;
    const bool jest = PoliczCisnienie(e, r, typy, c);
    if (model == TypModeluZadania::Plyta) ostatniaPlyty = jest ? c.Pole * c.p : 0;
    if (!jest) continue;
    for (int g = 0; g < 3; ++g) s.P[g] += c.Pole * c.p * c.Kierunek[g];
  }
}

}  // namespace qd6::edytor::obciazenia
