// The regions of a new wall, plate or shell model: the rectangle or
// parallelogram, the circle (square core, rings or a fan of sectors), and
// the mirror that turns a quarter into a half or a full shape.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {


// The smallest length that counts; an empty model's default when the task
// header holds none yet.
double DlugoscMinimalna(const Edytor& e) {
  const double l = e.zadanie.Naglowek.LiczbaMinimalna;
  return l > 0 ? l : 1e-6;
}

std::int32_t Ostatni(const Edytor& e) { return static_cast<std::int32_t>(e.ElementyPlaskie.size()); }

void Wstaw(Edytor& e, const TElementPlaski& wzor, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d = 0,
           std::uint8_t opcja = 0) {
  TElementPlaski w = wzor;
  w.OpcjaOsi = opcja;
  DopiszElement(e, w, a, b, c, d);
}


TElementPlaski Wzor(std::int32_t grupa, std::int32_t material, std::int32_t grubosc) {
  TElementPlaski w{};
  w.Grupa = static_cast<std::uint8_t>(grupa);
  w.Material = static_cast<std::uint8_t>(material > 0 ? material : 1);
  w.Grubosc = static_cast<std::uint8_t>(grubosc > 0 ? grubosc : 1);
  return w;
}


// The point at the radius r and the angle t from the frame's first axis
// towards its second, about the centre c.
TPunkt3 PunktLuku(const TPunkt3& c, const TMacierz3& osie, double r, double t) {
  const double u = r * std::cos(t), v = r * std::sin(t);
  return {c.x + u * osie[0][0] + v * osie[0][1], c.y + u * osie[1][0] + v * osie[1][1],
          c.z + u * osie[2][0] + v * osie[2][1]};
}

// The cells of the task header must be positive for any division by them.
bool OczkaDodatnie(const Edytor& e) {
  const auto& h = e.zadanie.Naglowek;
  if (h.OczkoX > 0 && h.OczkoY > 0 && std::isfinite(h.OczkoX) && std::isfinite(h.OczkoY)) return true;
  return BladSiatki(e, "Krok siatki musi być dodatni");
}

bool WLimicie(const Edytor& e, double elementow) {
  if (elementow <= static_cast<double>(LimitElementowSiatki)) return true;
  return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");
}

// Node count of a side of length l in cells of h: the rounded count, one more
// when the rounded cells miss the length by more than a millimetre.
std::int32_t WezlyBoku(double l, double h) {
  std::int32_t n = static_cast<std::int32_t>(std::nearbyint(l / h)) + 1;
  if (std::fabs((n - 1) * h - l) > 0.001) ++n;
  return n;
}

// Turns a mesh made in the XY plane into the working plane.
void DoPlaszczyzny(Edytor& e, PlaszczyznaObszaru pl) {
  for (TWezel& w : e.WspolrzedneWezlow) {
    if (pl == PlaszczyznaObszaru::YZ) w = {0, w.x, w.y};
    else if (pl == PlaszczyznaObszaru::XZ) w = {w.x, 0, w.y};
  }
}

}  // namespace

bool SiatkaProstokata(Edytor& e, double b, double h, double katBoku) {
  TNaglowekZadania& n = e.Naglowek();
  if (!(b > 0) || !(h > 0) || !std::isfinite(b) || !std::isfinite(h)) return BladSiatki(e, "Wymiar obszaru musi być dodatni");
  if (!(katBoku > 0) || !(katBoku < 180)) return BladSiatki(e, "Zły kąt boku", "Kąt między 0° a 180°");
  if (!OczkaDodatnie(e)) return false;
  const double hx = n.OczkoX, hy = n.OczkoY;
  if (!WLimicie(e, (b / hx + 2) * (h / hy + 2))) return false;

  WyczyscSiatke(e);
  const PlaszczyznaObszaru pl = e.Obszary.Obszar.Plaszczyzna;
  const double poziom = n.GlebokoscPlaszczyzny;
  // A point of the region: s along the base, t up its height.
  auto punkt = [&](double s, double t) -> TPunkt3 {
    switch (pl) {
      case PlaszczyznaObszaru::YZ: return {poziom, s, t};
      case PlaszczyznaObszaru::XZ: return {s, poziom, t};
      default: return {s, t, poziom};
    }
  };
  // 1-2. The bottom row.
  const std::int32_t nB = WezlyBoku(b, hx);
  ListaNumerow dol(nB), gora(nB);
  for (int i = 0; i < nB; ++i) dol[i] = DopiszWezel(e, punkt(i * b / (nB - 1), 0));
  // 3-4. The top row, shifted by the side angle.
  const double dx = katBoku == 90 ? 0 : h * std::cos(katBoku * std::numbers::pi / 180) / std::sin(katBoku * std::numbers::pi / 180);
  for (int i = 0; i < nB; ++i) gora[i] = DopiszWezel(e, punkt(i * b / (nB - 1) + dx, h));
  // 5. The two sides.
  const std::int32_t nH = WezlyBoku(h, hy);
  ListaNumerow prawy(nH), lewy(nH);
  prawy.front() = dol.back(), prawy.back() = gora.back();
  lewy.front() = dol.front(), lewy.back() = gora.front();
  WezlyNaOdcinku(e, prawy, nH - 1);
  WezlyNaOdcinku(e, lewy, nH - 1);
  // 6. A structured grid of quadrilaterals.
  const std::int32_t grupa = DodajGrupeSiatki(e, "Prostokąt");
  SiatkaZCzterechBokow(e, dol, prawy, gora, lewy, true,
                       Wzor(grupa, e.Obszary.Obszar.Material, e.Obszary.Obszar.Grubosc));
  // 7.
  return ZapiszSiatke(e);
}

void OdbijSiatke(Edytor& e, bool polowa, bool calosc) {
  const double lmin = DlugoscMinimalna(e);
  // One mirror: each node off the axis gets its image, each element a copy of
  // its record on the images with its corners reversed.
  auto odbij = [&](bool wzgledemX) {
    const auto nw = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
    std::vector<std::int32_t> obraz(nw + 1, 0);
    for (std::int32_t i = 1; i <= nw; ++i) {
      const TWezel w = e.WspolrzedneWezlow[i - 1];
      if (wzgledemX) obraz[i] = std::fabs(w.x) > lmin ? DopiszWezel(e, {-w.x, w.y, 0}) : i;
      else obraz[i] = std::fabs(w.y) > lmin ? DopiszWezel(e, {w.x, -w.y, w.z}) : i;
    }
    auto o = [&](std::int32_t n) { return n >= 1 && n <= nw ? obraz[n] : n; };
    const std::int32_t ne = Ostatni(e);
    for (std::int32_t i = 1; i <= ne; ++i) {
      TElementPlaski el = e.ElementyPlaskie[i - 1];
      if (el.Wezly[0] <= 0) continue;
      const std::int32_t* w = el.Wezly;
      std::int32_t n[5];
      if (w[4] > 0) n[0] = o(w[3]), n[1] = o(w[2]), n[2] = o(w[1]), n[3] = o(w[0]), n[4] = o(w[4]);
      else if (w[3] > 0) n[0] = o(w[0]), n[1] = o(w[3]), n[2] = o(w[2]), n[3] = o(w[1]), n[4] = 0;
      else n[0] = o(w[0]), n[1] = o(w[2]), n[2] = o(w[1]), n[3] = 0, n[4] = 0;
      std::copy(n, n + 5, el.Wezly);
      WstawElementPlaski(e, Ostatni(e) + 1, el);
    }
  };
  if (polowa || calosc) odbij(true);
  if (calosc) odbij(false);
}

void SiatkaKolaStandardowa(Edytor& e) {
  const TParametryKola& pk = e.Obszary.Kolo;
  const std::int32_t grupa = DodajGrupeSiatki(e, "Kołowy");
  const TElementPlaski wzor = Wzor(grupa, 1, 1);
  const int k = pk.Kat == 360 ? pk.PodzialLuku / 4 : pk.Kat == 180 ? pk.PodzialLuku / 2 : pk.PodzialLuku;
  WyczyscSiatke(e);
  const double R = pk.Promien, dr = R / (k + 1), r1 = k * dr;
  // Radial nodes 1 .. k+2 on the x axis: the centre, the core, the inner and
  // the outer arc's first nodes.
  ListaNumerow promien(k + 1);
  for (int i = 1; i <= k + 2; ++i) {
    const std::int32_t w = DopiszWezel(e, {(i - 1) * dr, 0, 0});
    if (i <= k + 1) promien[i - 1] = w;
  }
  const TMacierz3 osie{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  ListaNumerow I(k + 1, 0), O(k + 1, 0);
  I[0] = k + 1, O[0] = k + 2;
  WezlyNaLuku(e, {0, 0, 0}, osie, I, r1, std::numbers::pi / 2);
  WezlyNaLuku(e, {0, 0, 0}, osie, O, R, std::numbers::pi / 2);
  for (int j = 1; j <= k; ++j) Wstaw(e, wzor, I[j - 1], O[j - 1], O[j], I[j]);

  // Rows parallel to the x axis: straight across the core up to its corner,
  // then slanted to the inner arc.
  const int m = k / 2;
  ListaNumerow poprzedni = promien;
  for (int j = 1; j <= m; ++j) {
    ListaNumerow rzad(k + 1, 0);
    WezlyMiedzyPunktami(e, {0, j * dr, 0}, {m * dr, j * dr, 0}, 1, m + 1, rzad, true);
    if (j == m) {
      TWezel& rog = e.WspolrzedneWezlow[rzad[m] - 1];
      rog.x -= 0.4 * dr, rog.y -= 0.4 * dr;
    }
    rzad[k] = I[j];
    WezlyMiedzyPunktami(e, WspolrzedneWezla(e, rzad[m]), WspolrzedneWezla(e, I[j]), m + 1, k + 1, rzad, false);
    for (int i = 1; i <= k; ++i) Wstaw(e, wzor, poprzedni[i - 1], poprzedni[i], rzad[i], rzad[i - 1]);
    poprzedni = std::move(rzad);
  }
  const ListaNumerow& rzadM = poprzedni;  // the radial nodes when m is 0
  ListaNumerow ukos(rzadM.begin() + m, rzadM.end());
  // An odd k leaves one arc segment over: an extra row from the corner with a
  // triangle at the corner.
  if (k % 2 == 1) {
    ListaNumerow dodatkowy(m + 2, 0);
    dodatkowy[0] = ukos[0], dodatkowy[m + 1] = I[m + 1];
    WezlyMiedzyPunktami(e, WspolrzedneWezla(e, ukos[0]), WspolrzedneWezla(e, I[m + 1]), 1, m + 2, dodatkowy, false);
    Wstaw(e, wzor, ukos[0], ukos[1], dodatkowy[1]);
    for (int i = 1; i <= m; ++i) Wstaw(e, wzor, ukos[i], ukos[i + 1], dodatkowy[i + 1], dodatkowy[i]);
    ukos = std::move(dodatkowy);
  }
  // Columns from row m up to the inner arc.
  const int s = m + k % 2;
  ListaNumerow kolumnaPoprzednia = ukos;
  for (int c = 1; c <= m; ++c) {
    ListaNumerow kolumna(s + 1, 0);
    kolumna[0] = rzadM[m - c], kolumna[s] = I[m + c + k % 2];
    WezlyMiedzyPunktami(e, WspolrzedneWezla(e, kolumna[0]), WspolrzedneWezla(e, kolumna[s]), 1, s + 1, kolumna, false);
    for (int i = 1; i <= s; ++i)
      Wstaw(e, wzor, kolumnaPoprzednia[i - 1], kolumnaPoprzednia[i], kolumna[i], kolumna[i - 1]);
    kolumnaPoprzednia = std::move(kolumna);
  }
  OdbijSiatke(e, pk.Kat == 180, pk.Kat == 360);
}

void SiatkaWycinka(Edytor& e, const TMacierz3& osie, const ListaNumerow& konczacy) {
  const TParametryKola& pk = e.Obszary.Kolo;
  const ListaNumerow L = e.ListaWezlow;
  const int n = static_cast<int>(L.size()) - 1;
  if (n < 2 || pk.PodzialLuku < 1) return;
  // Nodes merge only where they coincide.
  TNaglowekZadania& h = e.Naglowek();
  const float odchylka = h.Odchylka;
  h.Odchylka = 0;
  // An existing node of the closing radius where an end of an arc falls
  // (within the pick tolerance) is that end, so the sector joins the mesh
  // already on that radius; 0 when none.
  const double tol = std::max<double>(odchylka, 1e-9);
  auto naKonczacym = [&](const TPunkt3& p) -> std::int32_t {
    for (std::int32_t q : konczacy) {
      const TPunkt3 w = WspolrzedneWezla(e, q);
      if (q != L[0] && std::fabs(w.x - p.x) < tol && std::fabs(w.y - p.y) < tol && std::fabs(w.z - p.z) < tol)
        return q;
    }
    return 0;
  };
  const std::int32_t grupa = DodajGrupeSiatki(e, "Kołowy");
  const TElementPlaski wzor = Wzor(grupa, e.Obszary.Obszar.Material, e.Obszary.Obszar.Grubosc);
  const double theta = pk.Kat * std::numbers::pi / 180;
  const TPunkt3 c = WspolrzedneWezla(e, L[0]);
  auto promien = [&](int i) {
    const TPunkt3 p = WspolrzedneWezla(e, L[i]);
    return std::hypot(p.x - c.x, p.y - c.y, p.z - c.z);
  };
  // The end radius: the start radius itself for a full circle, otherwise
  // the start radius turned by the sweep.
  const bool pelne = std::fabs(pk.Kat - 360) < 1e-9;
  ListaNumerow E(L.size());
  E[0] = L[0];
  for (int i = 1; i <= n; ++i) {
    if (pelne) {
      E[i] = L[i];
      continue;
    }
    const TPunkt3 p = PunktLuku(c, osie, promien(i), theta);
    const std::int32_t q = naKonczacym(p);
    E[i] = q > 0 ? q : DodajWezel(e, p);
  }
  // Arcs from the rim inwards; an inner arc keeps about the rim's segment
  // length, losing at most three segments to the arc outside it.
  const double krok = promien(n) * theta / pk.PodzialLuku;
  ListaNumerow zewnetrzny;
  int segmenty = pk.PodzialLuku;
  for (int i = n; i >= 1; --i) {
    if (i <= n - 2)
      segmenty = std::max(static_cast<int>(std::trunc(promien(i) * theta / krok)) + 1, segmenty - 3);
    if (i == 1 && segmenty > 1 && segmenty % 2 == 1) ++segmenty;
    // The end node is given, so the arc fills the entries between.
    ListaNumerow luk(segmenty + 1, 0);
    luk[0] = L[i], luk[segmenty] = E[i];
    WezlyNaLuku(e, c, osie, luk, promien(i), theta);
    if (!zewnetrzny.empty()) SiatkaPasa(e, zewnetrzny, luk, wzor);
    zewnetrzny = std::move(luk);
  }
  // The fan at the centre.
  const ListaNumerow& w = zewnetrzny;
  const int s = static_cast<int>(w.size()) - 1;
  if (s == 1) Wstaw(e, wzor, w[0], w[1], L[0]);
  else
    for (int i = 1; i <= s / 2; ++i) Wstaw(e, wzor, w[2 * i - 2], w[2 * i - 1], w[2 * i], L[0]);
  h.Odchylka = odchylka;
}

void ObrotPromienia(Edytor& e, const TMacierz3& osie) {
  const TParametryKola& pk = e.Obszary.Kolo;
  const ListaNumerow L = e.ListaWezlow;
  const int n = static_cast<int>(L.size()) - 1;
  if (n < 1 || pk.PodzialLuku < 1) return;
  // Nodes merge only within a hundredth of the pick tolerance.
  TNaglowekZadania& h = e.Naglowek();
  const float odchylka = h.Odchylka;
  h.Odchylka = odchylka / 100;
  const TElementPlaski wzor = Wzor(e.Obszary.BiezacaGrupa, pk.Material, pk.Grubosc);
  const double beta = pk.Kat * std::numbers::pi / 180 / pk.PodzialLuku;
  const TPunkt3 c = WspolrzedneWezla(e, L[0]);
  std::vector<double> r(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    const TPunkt3 p = WspolrzedneWezla(e, L[i]);
    r[i] = std::hypot(p.x - c.x, p.y - c.y, p.z - c.z);
  }
  ListaNumerow poprzedni = L, wachlarz{L[1]};
  for (int g = 1; g <= pk.PodzialLuku; ++g) {
    ListaNumerow nowy(n + 1, L[0]);
    for (int i = 1; i <= n; ++i)
      nowy[i] = DodajWezel(e, PunktLuku(c, osie, r[i], g * beta));
    for (int i = 2; i <= n; ++i) Wstaw(e, wzor, poprzedni[i - 1], poprzedni[i], nowy[i], nowy[i - 1]);
    wachlarz.push_back(nowy[1]);
    poprzedni = std::move(nowy);
  }
  // The fan at the centre: quadrilaterals over two arc segments each, a
  // triangle over an odd last one.
  const int m = static_cast<int>(wachlarz.size());
  for (int j = 0; j < (m - 1) / 2; ++j) Wstaw(e, wzor, wachlarz[2 * j], wachlarz[2 * j + 1], wachlarz[2 * j + 2], L[0], 1);
  if ((m - 1) % 2 == 1) Wstaw(e, wzor, wachlarz[m - 2], wachlarz[m - 1], L[0], 0, 1);
  h.Odchylka = odchylka;
}

bool SiatkaKola(Edytor& e) {
  TParametryKola& pk = e.Obszary.Kolo;
  if (!(pk.Promien > 0) || !std::isfinite(pk.Promien)) return BladSiatki(e, "Promień nie może być zerem");
  if (!(pk.Kat > 0)) return BladSiatki(e, "Kąt zerowy");
  if (pk.Kat > 360) return BladSiatki(e, "Kąt większy od 360°");
  const bool standardowe = pk.TypB && (pk.Kat == 360 || pk.Kat == 180 || pk.Kat == 90);
  if (standardowe) {
    // The square core needs a multiple of 4 (full) or 2 (half) divisions.
    const int krotnosc = pk.Kat == 360 ? 4 : pk.Kat == 180 ? 2 : 1;
    pk.PodzialLuku = std::max(krotnosc, (pk.PodzialLuku + krotnosc - 1) / krotnosc * krotnosc);
    pk.PodzialPromienia = pk.PodzialLuku;
  }
  if (pk.PodzialLuku < 1 || pk.PodzialPromienia < 1 || (pk.TypD && !standardowe && pk.PodzialPromienia < 2))
    return BladSiatki(e, "Podział nie może być zerem");
  const double k = pk.PodzialLuku;
  if (!WLimicie(e, standardowe ? k * k : k * pk.PodzialPromienia)) return false;

  e.Obszary.Obszar.Material = e.Obszary.Obszar.Material > 0 ? e.Obszary.Obszar.Material : 1;
  e.Obszary.Obszar.Grubosc = e.Obszary.Obszar.Grubosc > 0 ? e.Obszary.Obszar.Grubosc : 1;
  if (standardowe) {
    SiatkaKolaStandardowa(e);
  } else {
    WyczyscSiatke(e);
    const int n = pk.PodzialPromienia;
    e.ListaWezlow.assign(n + 1, 0);
    for (int i = 1; i <= n + 1; ++i) e.ListaWezlow[i - 1] = DopiszWezel(e, {(i - 1) * pk.Promien / n, 0, 0});
    if (pk.TypD) {
      SiatkaWycinka(e);
    } else {
      DodajGrupeSiatki(e, "Kołowy");
      ObrotPromienia(e);
    }
  }
  DoPlaszczyzny(e, e.Obszary.Obszar.Plaszczyzna);
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
