// Regions on given corners: the quadrilateral and the triangle on corner
// nodes (and their first-region forms from dimensions), the parallelogram on
// a base, the arched region on a base and a direction node, and the arched
// region (annular sector or ring) of a new model. The corner nodes come from
// the region command's picks; the region dialogs have filled the region
// parameters before any of these runs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TElementPlaski WzorObszaru(const Edytor& e, std::int32_t grupa) {
  TElementPlaski w{};
  w.Grupa = static_cast<std::uint8_t>(grupa);
  w.Material = static_cast<std::uint8_t>(e.Obszary.Obszar.Material);
  w.Grubosc = static_cast<std::uint8_t>(e.Obszary.Obszar.Grubosc);
  return w;
}

// A side of a region from its end nodes: new nodes dividing it into n equal
// parts (state free), or its existing nodes moved onto the straight line.
void PrzygotujBok(Edytor& e, ListaNumerow& bok, std::int32_t a, std::int32_t b, std::int32_t stan, std::int32_t n) {
  if (stan == BokWolny || bok.size() < 2) {
    bok.assign(std::max(n, 1) + 1, 0);
    bok.front() = a, bok.back() = b;
    WezlyNaOdcinku(e, bok, std::max(n, 1));
  } else if (stan == BokDoWyprostowania) {
    WyprostujBok(e, bok);
  }
}

// The base A-B and the second side B-C of a region from the corners and the
// region parameters; false with a message for collinear corners or a zero
// division.
bool PodstawaIDrugiBok(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, ListaNumerow& podstawa,
                       ListaNumerow& drugi) {
  const TParametryObszaru& p = e.Obszary.Obszar;
  TMacierz3 osie{};
  if (!NormalnaTrojkata(WspolrzedneWezla(e, a), WspolrzedneWezla(e, b), WspolrzedneWezla(e, c), osie))
    return BladSiatki(e, "Trzy węzły na prostej");
  if (p.PodzialPodstawy < 1) return BladSiatki(e, "Nie może być zerowy podział bazy");
  if (p.PodzialWysokosci < 1) return BladSiatki(e, "Nie może być zerowy podział wysokości");
  if (e.ListaWezlow.size() < 2) e.ListaWezlow = {a, b};
  podstawa = e.ListaWezlow, drugi = e.Obszary.DrugaListaWezlow;
  PrzygotujBok(e, podstawa, a, b, p.StanPodstawy, p.PodzialPodstawy);
  PrzygotujBok(e, drugi, b, c, p.StanBoku, p.PodzialWysokosci);
  return true;
}

TPunkt3 Plus(const TPunkt3& p, double s, const TPunkt3& u) { return {p.x + s * u.x, p.y + s * u.y, p.z + s * u.z}; }
double Odleglosc(const TPunkt3& a, const TPunkt3& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

// A point (p, q) of the working plane as a model point.
TPunkt3 WPlaszczyznie(PlaszczyznaObszaru pl, double p, double q) {
  switch (pl) {
    case PlaszczyznaObszaru::YZ: return {0, p, q};
    case PlaszczyznaObszaru::XZ: return {p, 0, q};
    default: return {p, q, 0};
  }
}

}  // namespace

ListaNumerow WezlyOdcinka(const Edytor& e, std::int32_t a, std::int32_t b) {
  const TPunkt3 pa = WspolrzedneWezla(e, a), pb = WspolrzedneWezla(e, b);
  const double l = Odleglosc(pa, pb);
  const double tol = std::max<double>(e.zadanie.Naglowek.Odchylka, 1e-9);
  std::vector<std::pair<double, std::int32_t>> na;
  if (l > 0) {
    const TPunkt3 u{(pb.x - pa.x) / l, (pb.y - pa.y) / l, (pb.z - pa.z) / l};
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); ++n) {
      if (n == a || n == b) continue;
      if (n <= static_cast<std::int32_t>(e.AktywneWezly.size()) && !e.AktywneWezly[n - 1]) continue;
      const TPunkt3 p = WspolrzedneWezla(e, n);
      const double s = (p.x - pa.x) * u.x + (p.y - pa.y) * u.y + (p.z - pa.z) * u.z;
      if (s <= tol || s >= l - tol) continue;
      if (Odleglosc(Plus(pa, s, u), p) < tol) na.push_back({s, n});
    }
  }
  std::sort(na.begin(), na.end());
  ListaNumerow w{a};
  for (const auto& [s, n] : na) w.push_back(n);
  w.push_back(b);
  return w;
}

bool SiatkaCzworoboku(Edytor& e, const std::array<std::int32_t, 4>& rogi) {
  StanObszarow& o = e.Obszary;
  const TParametryObszaru& p = o.Obszar;
  const auto [A, B, C, D] = rogi;
  if (A == D) return BladSiatki(e, "Zły kontur");
  ListaNumerow ab, bc;
  if (!PodstawaIDrugiBok(e, A, B, C, ab, bc)) return false;
  // D-C: its own nodes when it has some, else as many as A-B, equal or
  // after the pattern of A-B.
  ListaNumerow dc = WezlyOdcinka(e, D, C);
  if (dc.size() <= 2) {
    dc.assign(ab.size(), 0);
    dc.front() = D, dc.back() = C;
    if (p.BokCDRowny) {
      WezlyNaOdcinku(e, dc, static_cast<int>(ab.size()) - 1);
    } else {
      e.ListaWezlow = ab;
      WezlyNaOdcinkuWgWzoru(e, dc, static_cast<int>(ab.size()) - 1);
    }
  }
  ListaNumerow ad(bc.size(), 0);
  ad.front() = A, ad.back() = D;
  WezlyNaOdcinku(e, ad, static_cast<int>(bc.size()) - 1);
  const std::int32_t grupa = DodajGrupeSiatki(e, "Czworobok");
  SiatkaZCzterechBokow(e, ab, bc, dc, ad, !p.BokCDRowny, WzorObszaru(e, grupa));
  e.ListaWezlow.clear();
  o.DrugaListaWezlow.clear();
  return true;
}

bool SiatkaTrojkata(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
  StanObszarow& o = e.Obszary;
  ListaNumerow podstawa, drugi;
  if (!PodstawaIDrugiBok(e, p1, p2, p3, podstawa, drugi)) return false;
  const int n = static_cast<int>(drugi.size()) - 1;
  ListaNumerow trzeci(n + 1, 0);
  trzeci.front() = p1, trzeci.back() = p3;
  WezlyNaOdcinku(e, trzeci, n);
  const std::int32_t grupa = DodajGrupeSiatki(e, "Trójkąt");
  const TElementPlaski wzor = WzorObszaru(e, grupa);
  // Rows parallel to the base shrink towards the apex; the last row is the
  // segment between the nodes next to the apex, closed by one triangle.
  const ListaNumerow s2(drugi.begin(), drugi.end() - 1), s4(trzeci.begin(), trzeci.end() - 1);
  const ListaNumerow gora{trzeci[n - 1], drugi[n - 1]};
  if (n >= 2) SiatkaZCzterechBokow(e, podstawa, s2, gora, s4, false, wzor);
  else SiatkaPasa(e, podstawa, {p1, p2}, wzor);  // one division: the base row is the top row
  TElementPlaski el = wzor;
  el.Wezly[0] = gora[0], el.Wezly[1] = gora[1], el.Wezly[2] = p3;
  WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
  e.ListaWezlow.clear();
  o.DrugaListaWezlow.clear();
  return true;
}

void CzworobokZWymiarow(Edytor& e, double b, double h, double t) {
  const PlaszczyznaObszaru pl = e.Obszary.Obszar.Plaszczyzna;
  const std::array<std::int32_t, 4> rogi{DopiszWezel(e, WPlaszczyznie(pl, 0, 0)), DopiszWezel(e, WPlaszczyznie(pl, b, 0)),
                                         DopiszWezel(e, WPlaszczyznie(pl, (b + t) / 2, h)),
                                         DopiszWezel(e, WPlaszczyznie(pl, (b - t) / 2, h))};
  e.Obszary.Obszar.Material = e.Obszary.Obszar.Grubosc = 1;
  if (SiatkaCzworoboku(e, rogi)) ZapiszSiatke(e);
}

bool TrojkatZWymiarow(Edytor& e, double b, double h) {
  const PlaszczyznaObszaru pl = e.Obszary.Obszar.Plaszczyzna;
  const std::int32_t p1 = DopiszWezel(e, WPlaszczyznie(pl, 0, 0)), p2 = DopiszWezel(e, WPlaszczyznie(pl, b, 0)),
                     p3 = DopiszWezel(e, WPlaszczyznie(pl, b / 2, h));
  e.Obszary.Obszar.Material = e.Obszary.Obszar.Grubosc = 1;
  if (!SiatkaTrojkata(e, p1, p2, p3)) return false;
  return ZapiszSiatke(e);
}

bool SiatkaRownolegloboku(Edytor& e, std::int32_t a, std::int32_t b, const TMacierz3& rama) {
  const TParametryObszaru& p = e.Obszary.Obszar;
  if (p.PodzialPodstawy < 1 || p.PodzialWysokosci < 1) return BladSiatki(e, "Podział nie może być zerowy");
  if (!(p.Wysokosc > 0)) return BladSiatki(e, "Wysokość nie może być zerowa");
  if (!(p.Kat > 0) || !(p.Kat < 180)) return BladSiatki(e, "Zły kąt boku");
  ListaNumerow podstawa;
  if (p.StanPodstawy != BokWolny) {
    podstawa = WezlyOdcinka(e, a, b);
  } else {
    podstawa.assign(p.PodzialPodstawy + 1, 0);
    podstawa.front() = a, podstawa.back() = b;
    WezlyNaOdcinku(e, podstawa, p.PodzialPodstawy);
  }
  const TPunkt3 p0 = WspolrzedneWezla(e, podstawa[0]);
  std::vector<double> s(podstawa.size());
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = Odleglosc(p0, WspolrzedneWezla(e, podstawa[i]));
  // The height direction turned about the base by the tilt.
  const TPunkt3 x = Kolumna(rama, 0), y0 = Kolumna(rama, 1), z0 = Kolumna(rama, 2);
  const double t = p.KatKierunku * std::numbers::pi / 180;
  const TPunkt3 y{std::cos(t) * y0.x + std::sin(t) * z0.x, std::cos(t) * y0.y + std::sin(t) * z0.y,
                  std::cos(t) * y0.z + std::sin(t) * z0.z};
  const std::int32_t grupa = DodajGrupeSiatki(e, "Prosty");
  const TElementPlaski wzor = WzorObszaru(e, grupa);
  ListaNumerow poprzedni = podstawa;
  for (int r = 1; r <= p.PodzialWysokosci; ++r) {
    const double d = p.Wysokosc * r / p.PodzialWysokosci;
    const double g = p.Kat == 90 ? 0 : -d * std::cos(p.Kat * std::numbers::pi / 180) / std::sin(p.Kat * std::numbers::pi / 180);
    ListaNumerow rzad(podstawa.size());
    for (std::size_t i = 0; i < rzad.size(); ++i) rzad[i] = DodajWezel(e, Plus(Plus(p0, g + s[i], x), d, y));
    for (std::size_t i = 0; i + 1 < rzad.size(); ++i) DopiszElement(e, wzor, poprzedni[i], poprzedni[i + 1], rzad[i + 1], rzad[i]);
    poprzedni = std::move(rzad);
  }
  return true;
}

bool SiatkaLukowaNaPunktach(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
  StanObszarow& o = e.Obszary;
  const TParametryObszaru& p = o.Obszar;
  TMacierz3 osie{};
  const TPunkt3 a = WspolrzedneWezla(e, p1);
  if (!NormalnaTrojkata(a, WspolrzedneWezla(e, p2), WspolrzedneWezla(e, p3), osie))
    return BladSiatki(e, "Trzy węzły na prostej");
  if (!(p.Kat > 0) || p.Kat > 360) return BladSiatki(e, "Zły kąt łuku");
  if (p.PodzialWysokosci < 1 || p.PodzialPodstawy < 1) return BladSiatki(e, "Podział nie może być zerowy");
  if (p.PromienWewnetrzny < 0) return BladSiatki(e, "Promień nie może być ujemny");
  if (e.ListaWezlow.size() < 2) e.ListaWezlow = {p1, p2};
  ListaNumerow podstawa = e.ListaWezlow;
  PrzygotujBok(e, podstawa, p1, p2, p.StanPodstawy, p.PodzialPodstawy);
  // Concentric arcs about the centre at the first radius behind P1.
  const TPunkt3 x = Kolumna(osie, 0), y = Kolumna(osie, 1);
  const TPunkt3 c = Plus(a, -p.PromienWewnetrzny, x);
  const int v = p.PodzialWysokosci;
  const double kat = p.Kat * std::numbers::pi / 180;
  const bool pelny = std::fabs(p.Kat - 360) < 1e-9;
  std::vector<ListaNumerow> luki(podstawa.size(), ListaNumerow(v + 1, 0));
  for (std::size_t i = 0; i < podstawa.size(); ++i) {
    const double r = p.PromienWewnetrzny + Odleglosc(a, WspolrzedneWezla(e, podstawa[i]));
    luki[i][0] = podstawa[i];
    for (int j = 1; j <= v; ++j) {
      if (pelny && j == v) {
        luki[i][j] = podstawa[i];  // a full ring closes on its base
        continue;
      }
      const double f = j * kat / v;
      luki[i][j] = DodajWezel(e, Plus(Plus(c, r * std::cos(f), x), r * std::sin(f), y));
    }
  }
  const std::int32_t grupa = DodajGrupeSiatki(e, "Łukowy");
  const TElementPlaski wzor = WzorObszaru(e, grupa);
  for (std::size_t i = 1; i < podstawa.size(); ++i)
    for (int j = 0; j < v; ++j) DopiszElement(e, wzor, luki[i - 1][j], luki[i - 1][j + 1], luki[i][j + 1], luki[i][j]);
  e.ListaWezlow.clear();
  return true;
}

bool SiatkaLukowaNaCzterechPunktach(Edytor& e, std::int32_t p1, std::int32_t p2, std::int32_t p3, std::int32_t p4) {
  StanObszarow& o = e.Obszary;
  const TParametryObszaru& p = o.Obszar;
  TMacierz3 osie{};
  const TPunkt3 a = WspolrzedneWezla(e, p1);
  if (!NormalnaTrojkata(a, WspolrzedneWezla(e, p2), WspolrzedneWezla(e, p3), osie))
    return BladSiatki(e, "Trzy węzły na prostej");
  if (p.PodzialWysokosci < 1 || p.PodzialPodstawy < 1) return BladSiatki(e, "Podział nie może być zerowy");
  if (p4 == p1 || p3 == p2) return BladSiatki(e, "Zły kontur");
  if (e.ListaWezlow.size() < 2) e.ListaWezlow = {p1, p2};
  ListaNumerow podstawa = e.ListaWezlow;
  PrzygotujBok(e, podstawa, p1, p2, p.StanPodstawy, p.PodzialPodstawy);
  const std::size_t n = podstawa.size();
  // Local coordinates in the plane of the picks: the arcs are found there.
  const TPunkt3 x = Kolumna(osie, 0), y = Kolumna(osie, 1);
  auto lokalny = [&](const TPunkt3& q) {
    const TPunkt3 d{q.x - a.x, q.y - a.y, q.z - a.z};
    return TPunkt3{d.x * x.x + d.y * x.y + d.z * x.z, d.x * y.x + d.y * y.y + d.z * y.z, 0};
  };
  auto przestrzenny = [&](double u, double v) { return Plus(Plus(a, u, x), v, y); };
  const double ab = Odleglosc(a, WspolrzedneWezla(e, p2));
  std::vector<double> d(n);
  for (std::size_t i = 0; i < n; ++i) d[i] = Odleglosc(a, WspolrzedneWezla(e, podstawa[i]));
  // The top side D-C: its own nodes when it holds as many as the base, else
  // points in the proportions of the base (joined to nodes already there).
  ListaNumerow wierzch = WezlyOdcinka(e, p4, p3);
  std::vector<TPunkt3> gora(n);
  const TPunkt3 pd = WspolrzedneWezla(e, p4), pc = WspolrzedneWezla(e, p3);
  const bool wlasne = wierzch.size() == n;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = d[i] / ab;
    gora[i] = wlasne ? WspolrzedneWezla(e, wierzch[i])
                     : TPunkt3{pd.x + t * (pc.x - pd.x), pd.y + t * (pc.y - pd.y), pd.z + t * (pc.z - pd.z)};
  }
  // Every arc first: a refused arc leaves the model as it was.
  const int v = p.PodzialWysokosci;
  std::vector<std::vector<TPunkt3>> punkty(n, std::vector<TPunkt3>(v + 1));
  for (std::size_t i = 0; i < n; ++i) {
    double r = p.PromienWewnetrzny + d[i] / ab * (p.Wysokosc - p.PromienWewnetrzny), kat = 0;
    const TPunkt3 s = lokalny(WspolrzedneWezla(e, podstawa[i])), g = lokalny(gora[i]);
    // The centre lies behind the base node, against the base direction.
    TPunkt3 c{s.x - 1, s.y, 0};
    if (!(r > 0) || !SrodekLuku(s, g, false, kat, r, c)) return BladSiatki(e, "Nie można wyznaczyć łuku");
    const double t0 = std::atan2(s.y - c.y, s.x - c.x);
    double dt = std::atan2(g.y - c.y, g.x - c.x) - t0;
    if (dt > std::numbers::pi) dt -= 2 * std::numbers::pi;
    if (dt < -std::numbers::pi) dt += 2 * std::numbers::pi;
    for (int j = 0; j <= v; ++j) {
      const double f = t0 + j * dt / v;
      punkty[i][j] = przestrzenny(c.x + r * std::cos(f), c.y + r * std::sin(f));
    }
  }
  std::vector<ListaNumerow> luki(n, ListaNumerow(v + 1, 0));
  for (std::size_t i = 0; i < n; ++i) {
    luki[i][0] = podstawa[i];
    for (int j = 1; j < v; ++j) luki[i][j] = DodajWezel(e, punkty[i][j]);
    luki[i][v] = i == 0 ? p4 : i + 1 == n ? p3 : wlasne ? wierzch[i] : DodajWezel(e, gora[i]);
  }
  const std::int32_t grupa = DodajGrupeSiatki(e, "Łukowy");
  const TElementPlaski wzor = WzorObszaru(e, grupa);
  for (std::size_t i = 1; i < n; ++i)
    for (int j = 0; j < v; ++j) DopiszElement(e, wzor, luki[i - 1][j], luki[i - 1][j + 1], luki[i][j + 1], luki[i][j]);
  e.ListaWezlow.clear();
  return true;
}

bool SiatkaLukowa(Edytor& e, std::int32_t na, std::int32_t nr, double w, double rin, double kat) {
  if (na < 1 || nr < 1) return BladSiatki(e, "Podział nie może być zerowy");
  if (!(w > 0) || !(rin >= 0) || !std::isfinite(w) || !std::isfinite(rin)) return BladSiatki(e, "Zły wymiar łuku");
  if (!(kat > 0) || kat > 360) return BladSiatki(e, "Zły kąt łuku");
  if (static_cast<double>(na) * nr > static_cast<double>(LimitElementowSiatki)) {
    KomunikatEdytora(e, "BŁĄD", "Za dużo elementów", "Zwiększ krok siatki", "OK");
    return false;
  }
  const PlaszczyznaObszaru pl = e.Obszary.Obszar.Plaszczyzna;
  const double dt = kat * std::numbers::pi / 180 / na, dr = w / nr;
  const bool pelny = kat == 360;
  const int pierscienie = pelny ? na : na + 1;
  const std::int32_t poczatek = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  // Ring k, radial position i: node poczatek + (k-1)(nr+1) + i; the centre
  // lies at (-rin, 0), the first radius runs from the origin.
  for (int k = 1; k <= pierscienie; ++k)
    for (int i = 1; i <= nr + 1; ++i) {
      const double r = rin + (i - 1) * dr;
      DopiszWezel(e, WPlaszczyznie(pl, std::cos((k - 1) * dt) * r - rin, std::sin((k - 1) * dt) * r));
    }
  TParametryObszaru& p = e.Obszary.Obszar;
  if (p.Material == 0) p.Material = 1;
  if (p.Grubosc == 0) p.Grubosc = 1;
  const std::int32_t grupa = DodajGrupeSiatki(e, "Łukowy");
  const TElementPlaski wzor = WzorObszaru(e, grupa);
  auto wezel = [&](int k, int i) { return poczatek + ((k - 1) % pierscienie) * (nr + 1) + i; };
  for (int k = 1; k <= na; ++k)
    for (int i = 1; i <= nr; ++i) DopiszElement(e, wzor, wezel(k, i), wezel(k, i + 1), wezel(k + 1, i + 1), wezel(k + 1, i));
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
