#include "solver/plaskie/macierze_plaskie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <type_traits>

#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "solver/plaskie/elementy_plaskie.h"
#include "solver/powtorzone_elementy.h"
#include "solver/plaskie/rekordy_plaskie.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/arena_pamieci.h"
#include "solver/watki.h"
#include "solver/prety/dane_pretow.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {

constexpr long double kGrawitacja = 9.81L;

bool OtworzLubUtworz(PlikRoboczy& p, const SciezkaRobocza& sciezka, std::size_t rozmiar) {
  return p.Otworz(sciezka, rozmiar) || p.Utworz(sciezka, rozmiar);
}

struct PlikiPlaskie {
  PlikRoboczy ply, psw, pls, pse;
  bool Otworz(const Solver& s) {
    return OtworzLubUtworz(ply, s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly) &&
           OtworzLubUtworz(psw, s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW) &&
           OtworzLubUtworz(pls, s.PlikTymczasowy("MacPls.$$$"), tymczasowe::MacPls) &&
           OtworzLubUtworz(pse, s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE);
  }
};

// What every plane-element stage reads first.
struct DaneElementow {
  std::vector<TDaneSolveraPLS> pls;
  std::vector<TMaterial> materialy;
  std::vector<TGrubosc> grubosci;
  std::vector<double> mnozniki;  // mass factors of the plane elements
};

bool CzytajDane(Solver& s, DaneElementow& d, bool grubosciPotrzebne) {
  if (!CzytajElementyPlaskie(s, d.pls)) return false;
  const StanPliku m = PlikZadania(s.Plik("MAT"), sizeof(TMaterial)).CzytajWszystkie(d.materialy);
  if (m != StanPliku::Ok && m != StanPliku::Brak) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "MAT");
  const StanPliku g = PlikZadania(s.Plik("GRU"), sizeof(TGrubosc)).CzytajWszystkie(d.grubosci);
  if (g != StanPliku::Ok && g != StanPliku::Brak) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "GRU");
  if (grubosciPotrzebne && d.grubosci.empty()) return PrzerwijObliczenia(s, "BŁĄD", "Brak grubości");
  // .MAW: the records of the model's bars (the editor's bars, without the
  // stub bars the solver adds) come first when the file holds both kinds; a
  // missing record reads as 1.0.
  std::vector<TMnoznikMasy> maw;
  d.mnozniki.assign(d.pls.size(), 1.0);
  if (PlikZadania(s.Plik("MAW"), sizeof(TMnoznikMasy)).CzytajWszystkie(maw) == StanPliku::Ok) {
    const std::size_t prety = static_cast<std::size_t>(std::max(0, s.Naglowek().LiczbaPretow));
    const std::size_t od = maw.size() >= prety + d.pls.size() ? prety : 0;
    for (std::size_t e = 0; e < d.pls.size() && od + e < maw.size(); ++e) d.mnozniki[e] = maw[od + e].Mnoznik;
  }
  return true;
}

// Six equation numbers per node of the element; false for a node outside
// the run.
bool RownaniaElementu(const Solver& s, const TDaneSolveraPLS& e, int n, std::int32_t rownania[30]) {
  std::fill(rownania, rownania + 30, 0);
  for (int k = 0; k < n; ++k) {
    const std::int32_t w = e.Dane.Wezly[k];
    if (w < 1 || w > static_cast<std::int32_t>(s.wezly.Rownania.size())) return false;
    for (int c = 0; c < 6; ++c) rownania[6 * k + c] = std::max(0, s.wezly.Rownania[w - 1][c]);
  }
  return true;
}

void WspolrzedneGlobalne(const Solver& s, const TDaneSolveraPLS& e, int n, long double X[5], long double Y[5],
                         long double Z[5]) {
  for (int k = 0; k < n; ++k) {
    const auto& p = s.wezly.Wspolrzedne[e.Dane.Wezly[k] - 1];
    X[k] = p[0], Y[k] = p[1], Z[k] = p[2];
  }
}

void ZapiszObrot(Extended10 cel[3][3], const Macierz3 R) {
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) cel[a][c].Ustaw(R[a][c]);
}

// Turns the stiffness and rows 1..7 of the stress record to the node axes
// of element axes R.
void TurnToNodes(const Solver& s, const Macierz3 R, const TDaneSolveraPLS& e, TMacierzPlaska& ply,
                 TMacierzNaprezenPlaskiego& psw) {
  // Element axes that are the global ones, and no node with a system of
  // its own: nothing turns.
  if (s.wezly.UkladWezla.empty()) {
    bool jednostkowa = true;
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) jednostkowa = jednostkowa && R[a][c] == (a == c ? 1.0L : 0.0L);
    if (jednostkowa) return;
  }
  static_assert(sizeof(TWynikowaPlaska) == sizeof(TMacierzNaprezenPlaskiego));
  static_assert(std::is_trivially_copyable_v<TWynikowaPlaska>);
  TWynikowaPlaska w;
  std::memcpy(static_cast<void*>(&w), &psw, sizeof(psw));
  TransformujMacierzeElementuPlaskiego(s, R, e, ply, w);
  std::memcpy(static_cast<void*>(&psw.S[0][0]), &w.S[0][0], sizeof(w.S));
}

std::string Numer(int e) { return std::to_string(e); }

}  // namespace

bool CzytajElementyPlaskie(const Solver& s, std::vector<TDaneSolveraPLS>& pls) {
  const StanPliku st = PlikZadania(s.Plik("PLS"), sizeof(TDaneSolveraPLS)).CzytajWszystkie(pls);
  const int n = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  if ((st != StanPliku::Ok && !(st == StanPliku::Brak && n == 0)) || static_cast<int>(pls.size()) < n)
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "PLS");
  pls.resize(static_cast<std::size_t>(n));
  return true;
}

long double StosunekSztywnosciTeownika(const TDaneSolveraPLS& e, long double D1, long double D2) {
  const long double c = e.Dane.SzerokoscPolki / 100.0L, d = e.Dane.SzerokoscBelki / 100.0L;
  if (c == 0 || d == 0) return 1;
  const long double g = c * D1 + (D2 - D1) * d;
  if (g == 0) return 1;
  const long double y = ((D2 - D1) * (D2 - D1) * d / 2 + c * D1 * (D2 - D1 / 2)) / g;
  const long double a = D2 - D1 / 2 - y, b = y - (D2 - D1) / 2;
  const long double I = c * D1 * D1 * D1 / 12 + c * D1 * a * a + d * (D2 - D1) * (D2 - D1) * (D2 - D1) / 12 +
                        d * (D2 - D1) * b * b;
  return 12 * I / (d * D2 * D2 * D2);
}

long double WykladnikSkretuBelki(int wb, long double x) {
  static const long double szerokosci[4] = {0.2L, 0.35L, 0.5L, 0.7L};
  static const long double wiersze[11] = {1, 1.5L, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  static const long double tabela[11][4] = {
      {1.0L, 0.5L, 0.4L, 0.2L},    {1.0L, 0.5L, 0.4L, 0.2L},    {1.3L, 0.63L, 0.35L, 0.23L},
      {1.55L, 0.87L, 0.56L, 0.34L}, {1.67L, 1.03L, 0.7L, 0.45L},  {1.77L, 1.15L, 0.82L, 0.55L},
      {1.81L, 1.22L, 0.9L, 0.63L},  {1.84L, 1.28L, 0.97L, 0.7L},  {1.86L, 1.32L, 1.02L, 0.76L},
      {1.88L, 1.35L, 1.06L, 0.81L}, {1.9L, 1.38L, 1.1L, 0.85L}};
  const long double w = std::clamp(wb, 20, 70) / 100.0L;
  x = std::min<long double>(x, 10);
  for (int r = 0; r + 1 < 11; ++r) {
    if (!(x > wiersze[r] && x <= wiersze[r + 1])) continue;
    int c = 0;
    while (c + 1 < 3 && w > szerokosci[c + 1]) ++c;
    const long double tw = (w - szerokosci[c]) / (szerokosci[c + 1] - szerokosci[c]);
    const long double tx = (x - wiersze[r]) / (wiersze[r + 1] - wiersze[r]);
    const long double dol = tabela[r][c] + tw * (tabela[r][c + 1] - tabela[r][c]);
    const long double gora = tabela[r + 1][c] + tw * (tabela[r + 1][c + 1] - tabela[r + 1][c]);
    return dol + tx * (gora - dol);
  }
  return 1;
}

namespace {

// The four records of a wall, axisymmetric or shell element.
struct PlaskiGotowy : ElementGotowy {
  TMacierzPlaska ply;
  TMacierzNaprezenPlaskiego psw;
  TMacierzOdksztalcenPlaskiego pls;
  TUdzialyWezlowPlaskiego pse;
  void WyczyscRekordy() {
    ply = TMacierzPlaska{};
    psw = TMacierzNaprezenPlaskiego{};
    pls = TMacierzOdksztalcenPlaskiego{};
    pse = TUdzialyWezlowPlaskiego{};
  }
};

bool ZapiszPlaskie(Solver& s, PlikiPlaskie& pliki, const PlaskiGotowy* p, int ile) {
  const int w = s.Watki();
  if (!DopiszPaczke(pliki.ply, p, ile, w, [](const PlaskiGotowy& g) { return &g.ply; }) ||
      !DopiszPaczke(pliki.psw, p, ile, w, [](const PlaskiGotowy& g) { return &g.psw; }) ||
      !DopiszPaczke(pliki.pls, p, ile, w, [](const PlaskiGotowy& g) { return &g.pls; }) ||
      !DopiszPaczke(pliki.pse, p, ile, w, [](const PlaskiGotowy& g) { return &g.pse; }))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPly.$$$");
  return true;
}

bool ZatrzymajNaElemencie(const Solver& s, const ElementGotowy& g) {
  return PrzerwijObliczenia(s, g.tytul, g.tekst, g.linia2);
}

// Wall or axisymmetric element i (1-based) made ready: reads the model and
// the run's tables only.
void PrzygotujTarcze(const Solver& s, const DaneElementow& d, TypModeluZadania typ, int i, PlaskiGotowy& g) {
  const TDaneSolveraPLS& e = d.pls[i - 1];
  const int n = LiczbaWezlowElementu(e);
  if (n < 3 || !RownaniaElementu(s, e, n, g.rown)) return g.Blad("UWAGA", "Zerowe pole w elemencie: " + Numer(i));
  const int m = e.Dane.Material;
  if (m < 1 || m > static_cast<int>(d.materialy.size())) return g.Blad("BŁĄD", "Nie ma danych materiałowych");
  TMacierzSprezystosci D = {};
  bool orto = false;
  long double alfa[3];
  double nu = 0, E = 0;
  StaleMaterialuElementu(kModelTarcza, d.materialy[m - 1], D, orto, alfa, nu, E);
  // A material with no stiffness (no modulus and no constants of its own)
  // would leave the element out of the structure without a word.
  if (!orto && !(E > 0)) return g.Blad("BŁĄD", "Nie ma danych materiałowych", "Element nr " + Numer(i));
  // The run's stiffness factor scales the modulus; a material with its own
  // constants keeps them as given.
  if (!orto) MacierzSprezystosci(typ == kModelTarcza && e.Dane.Znacznik / 100 != 1, D, s.WspolczynnikSztywnosci(i) * E, nu);
  double t = 1.0;
  if (typ == kModelTarcza) {
    const int gr = e.Dane.Grubosc;
    if (gr < 1 || gr > static_cast<int>(d.grubosci.size())) return g.Blad("BŁĄD", "Brak grubości");
    t = d.grubosci[gr - 1].h;
  }
  long double X[5], Y[5], Z[5];
  WspolrzedneGlobalne(s, e, n, X, Y, Z);
  ElementTarczy el;
  const BladElementu b = ZbudujElementTarczy(typ, n, X, Y, D, t, el);
  if (b == BladElementu::ZerowePole) return g.Blad("UWAGA", "Zerowe pole w elemencie: " + Numer(i));
  if (b == BladElementu::ZerowyWyznacznik) return g.Blad("BŁĄD", "Zerowy wyznacznik w", "elemencie nr: " + Numer(i));
  long double udzialy[10];
  long double masa = 0;
  if (typ == kModelOsiowy) {
    std::copy(el.Udzialy, el.Udzialy + 10, udzialy);
  } else {
    std::fill(udzialy, udzialy + 10, 0.0L);
    long double xc = 0, yc = 0, A = 0;
    for (int k = 0; k < n; ++k) xc += X[k] / n, yc += Y[k] / n;
    for (int k = 0; k < n; ++k) {
      const int l = (k + 1) % n;
      const long double a = PoleTrojkataElementu(xc, yc, X[k], Y[k], X[l], Y[l]);
      for (int c = 0; c < 2; ++c) udzialy[2 * k + c] += a / 2, udzialy[2 * l + c] += a / 2;
      A += a;
    }
    masa = A * t * d.materialy[m - 1].CiezarObjetosciowy / kGrawitacja * d.mnozniki[i - 1];
  }
  TMacierzPlaska& ply = g.ply;
  TMacierzNaprezenPlaskiego& psw = g.psw;
  TMacierzOdksztalcenPlaskiego& pls = g.pls;
  TUdzialyWezlowPlaskiego& pse = g.pse;
  g.WyczyscRekordy();
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 2; ++c) {
      const int r = 6 * k + c, re = 2 * k + c;
      for (int l = 0; l < n; ++l)
        for (int q = 0; q < 2; ++q) ply.K[r][6 * l + q].Ustaw(el.K[re][2 * l + q]);
      for (int w = 0; w < 4; ++w) {
        psw.S[w][r].Ustaw(el.DB[w][re]);
        pls.DB[w][r].Ustaw(el.DB[w][re]);
        pls.B[w][r].Ustaw(el.B[w][re]);
      }
      pse.Wiersz1[r].Ustaw(udzialy[re]);
    }
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) ply.Masy[3 * k + c].Ustaw(masa / n);
  std::copy(g.rown, g.rown + 30, ply.Rownania);
  std::copy(g.rown, g.rown + 30, psw.Rownania);
  std::copy(g.rown, g.rown + 30, pls.Rownania);
  std::copy(g.rown, g.rown + 30, pse.Rownania);
  ply.LiczbaWezlow = psw.LiczbaWezlow = pls.LiczbaWezlow = pse.LiczbaWezlow = static_cast<std::uint8_t>(n);
  ply.Material = static_cast<std::uint8_t>(m);
  // Wall elements keep the global axes.
  Macierz3 R;
  Jednostkowa(R);
  ZapiszObrot(psw.Obrot, R);
  ZapiszObrot(pls.Obrot, R);
  ZapiszObrot(pse.Obrot, R);
  for (int k = 0; k < 5; ++k) pls.Wezly[k] = e.Dane.Wezly[k];
  TurnToNodes(s, R, e, ply, psw);
  g.n = 6 * n;
}

}  // namespace

bool MacierzeTarczy(Solver& s) {
  DaneElementow d;
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  if (!CzytajDane(s, d, typ == kModelTarcza)) return false;
  PlikiPlaskie pliki;
  if (!pliki.Otworz(s)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPly.$$$");
  Jednostkowa(s.MacierzElementu);
  return EtapElementow<PlaskiGotowy>(
      s, static_cast<int>(d.pls.size()), [&](int i, PlaskiGotowy& g) { PrzygotujTarcze(s, d, typ, i, g); },
      [&](const PlaskiGotowy* p, int ile) { return ZapiszPlaskie(s, pliki, p, ile); },
      [&](const PlaskiGotowy& g) { return ZatrzymajNaElemencie(s, g); });
}

namespace {

// The thickness data of the plate groups.
struct GrubosciPlyty {
  long double hmin = 1e10L;
  void Zbierz(const std::vector<TGrubosc>& g) {
    for (const auto& r : g) {
      if (r.h > 0) {
        hmin = std::min<long double>(hmin, r.h);
      } else {
        hmin = std::min<long double>(hmin, r.T);
        hmin = std::min<long double>(hmin, r.Y);
      }
    }
  }
};

long double GruboscCiezaru(const TGrubosc& g) {
  if (g.T == 0) return g.h;
  if (g.T > 0) return g.C;
  return 0;
}

// The rigidities of a plate element (steps 4 to 10 of the plate stage).
struct SztywnoscElementu {
  long double P[3][3] = {}, a[3][3] = {};
  bool zA = false;
  long double h = 0;
};

// The stiffness factor of the cracked-plate analysis from the first .ZBO
// record (byte 582); 1 in every other run.
long double WspolczynnikZarysowania(const Solver& s) {
  if (RodzajObliczen(s.Naglowek()) != RodzajObliczenZadania::PlytaZarysowana) return 1.0L;
  std::array<std::uint8_t, 632> zbo{};
  PlikZadania plik(s.Plik("ZBO"), zbo.size());
  if (plik.Czytaj(0, zbo) != StanPliku::Ok) return 1.0L;
  const int b = zbo[582];
  return b == 1 ? 0.9L : b == 2 ? 0.7L : b == 3 ? 1.2L : 1.0L;
}

// The elastic constants of a plate element's material: D and the plane
// stress matrix t of its modulus times the factor f.
struct MaterialPlyty {
  TMacierzSprezystosci D = {};
  bool orto = false;
  long double alfa[3] = {};
  double nu = 0, E = 0;
  long double t[3][3] = {};
};

// The bending rigidities of an orthotropic material, of one thickness, or
// of two thicknesses h1 (across x) and h2 (across y).
SztywnoscElementu SztywnosciZginania(MaterialPlyty& mp, long double h1, long double h2, long double psi) {
  SztywnoscElementu sz;
  const long double c3 = h2 * h2 * h2 / 12, c1 = h1 * h1 * h1 / 12;
  if (mp.orto) {
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) mp.t[a][c] = mp.D[a][c], sz.P[a][c] = sz.a[a][c] = c3 * mp.D[a][c];
    sz.zA = true;
    const long double phi = mp.D[3][3];
    if (phi != 0) ObrocMacierzWokolZ(sz.P, psi - std::numbers::pi_v<long double> / 2 - phi * std::numbers::pi_v<long double> / 180);
  } else if (std::fabs(h1 - h2) < 0.001L) {
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) sz.P[a][c] = c3 * mp.t[a][c];
  } else {
    const long double c13 = std::sqrt(c1 * c3);
    sz.P[0][0] = c3 * mp.t[0][0];
    sz.P[1][1] = c1 * mp.t[1][1];
    sz.P[0][1] = sz.P[1][0] = c13 * mp.t[0][1];
    sz.P[2][2] = c13 * mp.t[2][2];
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) sz.a[a][c] = sz.P[a][c];
    sz.zA = true;
  }
  return sz;
}

// The cracked rigidities: the two bending rigidities divided by the
// step's ratios kx and ky, turned to the reinforcement's direction beta.
void SztywnoscZarysowana(SztywnoscElementu& sz, const TKorektaSztywnosci& k, const MaterialPlyty& mp, long double h1,
                         long double h2) {
  const long double c3 = h2 * h2 * h2 / 12, c1 = h1 * h1 * h1 / 12;
  const double kx = k.Sily[0], ky = k.Sily[1], beta = k.Sily[2];
  if (!(kx > 0 && ky > 0)) return;
  const double nu = mp.nu;
  long double& P11 = sz.P[0][0];
  long double& P22 = sz.P[1][1];
  P11 = c3 * mp.t[0][0] / kx;
  P22 = c1 * mp.t[1][1] / ky;
  if (kx < 10 && ky < 10) {
    sz.P[0][1] = sz.P[1][0] = nu * std::sqrt(P11 * P22);
    sz.P[2][2] = (P11 + P22 - 2 * nu * std::sqrt(P11 * P22)) / 4;
  } else {
    sz.P[0][1] = sz.P[1][0] = 0;
    sz.P[2][2] = (P11 + P22) / 4;
  }
  if (beta == 0) return;
  const long double c = std::cos(beta), sn = std::sin(beta);
  const long double Tr[3][3] = {{c * c, sn * sn, -2 * sn * c}, {sn * sn, c * c, 2 * sn * c},
                                {sn * c, -sn * c, c * c - sn * sn}};
  long double TP[3][3], W[3][3];
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      TP[a][b] = 0;
      for (int q = 0; q < 3; ++q) TP[a][b] += Tr[a][q] * sz.P[q][b];
    }
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) {
      W[a][b] = 0;
      for (int q = 0; q < 3; ++q) W[a][b] += TP[a][q] * Tr[b][q];
    }
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) sz.P[a][b] = W[a][b];
}

// The records of plate element i: stiffness and masses ("MacPly.$$$"),
// moment recovery and the transverse-force rows ("MacPSW.$$$"), the unit
// pressure and thermal loads ("MacPSE.$$$"), all turned to the nodes.
struct RekordyPlyty {
  TMacierzPlaska ply;
  TMacierzNaprezenPlaskiego psw;
  TUdzialyWezlowPlaskiego pse;
};

void ZbudujRekordyPlyty(const Solver& s, const Macierz3 R, RekordyPlyty& r, const TDaneSolveraPLS& e, int n,
                        const std::int32_t rown[30], const ElementPlyty& el, long double masa, int m) {
  TMacierzPlaska& ply = r.ply;
  TMacierzNaprezenPlaskiego& psw = r.psw;
  TUdzialyWezlowPlaskiego& pse = r.pse;
  ply = TMacierzPlaska{};
  psw = TMacierzNaprezenPlaskiego{};
  pse = TUdzialyWezlowPlaskiego{};
  // Plate moments are taken about global +Z: an element numbered clockwise
  // has its normal along -Z, which turns the sign of its curvatures.
  const long double znakNormalnej = R[2][2] < 0 ? -1 : 1;
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) {
      const int w = 6 * k + 2 + c, re = 3 * k + c;
      for (int l = 0; l < n; ++l)
        for (int q = 0; q < 3; ++q) ply.K[w][6 * l + 2 + q].Ustaw(el.G[re][3 * l + q]);
      for (int j = 0; j < 3; ++j) psw.S[3 + j][w].Ustaw(znakNormalnej * el.M[j][re]);
      pse.Wiersz1[w].Ustaw(el.L1[re]);
      pse.Wiersz2[w].Ustaw(el.L2[re]);
    }
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) ply.Masy[3 * k + c].Ustaw(masa / n);
  for (int j = 0; j < 3; ++j) pse.MomentyTermiczne[j].Ustaw(znakNormalnej * el.mT[j]);
  std::copy(rown, rown + 30, ply.Rownania);
  std::copy(rown, rown + 30, psw.Rownania);
  std::copy(rown, rown + 30, pse.Rownania);
  ply.LiczbaWezlow = psw.LiczbaWezlow = pse.LiczbaWezlow = static_cast<std::uint8_t>(n);
  ply.Material = static_cast<std::uint8_t>(m);
  ZapiszObrot(psw.Obrot, R);
  ZapiszObrot(pse.Obrot, R);
  TurnToNodes(s, R, e, ply, psw);
  // Rows 8.. : the turned stiffness row of the deflection of node k.
  for (int k = 0; k < n; ++k)
    for (int l = 0; l < n; ++l)
      for (int c = 2; c < 5; ++c) psw.S[7 + k][6 * l + c] = ply.K[6 * k + 2][6 * l + c];
}

// What every plate element of the stage reads: the model data and the
// run's factors.
struct DanePlyt {
  const DaneElementow& d;
  GrubosciPlyty gp;
  long double zf = 1, skala = 1;
  bool zarysowana = false;
  PlikRoboczy korekta;
};

// Plate element i (1-based) made ready to be written: its records and
// equations, or the message that stops the run at it. Reads the model and
// the run's tables only, and writes nothing but `gotowy` and the store of
// repeated elements (which takes its own lock), so that the elements are
// made on several threads.
struct PlytaGotowa : ElementGotowy {
  RekordyPlyty r;
};

void PrzygotujPlyte(const Solver& s, const DanePlyt& dp, int i, PlytaGotowa& gotowy,
                    PowtorzoneElementy<ElementPlyty>& powtorzone) {
  const TNaglowekZadania& h = s.Naglowek();
  const DaneElementow& d = dp.d;
  auto Blad = [&](const char* tytul, std::string tekst, std::string linia2 = "") {
    gotowy.Blad(tytul, std::move(tekst), std::move(linia2));
  };
  const TDaneSolveraPLS& e = d.pls[i - 1];
  const int n = LiczbaWezlowElementu(e);
  std::int32_t* rown = gotowy.rown;
  long double X[5], Y[5], psi = 0;
  Macierz3 R;
  Jednostkowa(R);
  if (n < 3 || !RownaniaElementu(s, e, n, rown) || !UkladLokalnyElementuPlaskiego(s, e, X, Y, psi, R))
    return Blad("BŁĄD", "Brak transformacji w el: " + Numer(i));
  const int m = e.Dane.Material, g = e.Dane.Grubosc;
  if (m < 1 || m > static_cast<int>(d.materialy.size())) return Blad("BŁĄD", "Nie ma danych materiałowych");
  if (g < 1 || g > static_cast<int>(d.grubosci.size())) return Blad("BŁĄD", "Brak grubości");
  const TGrubosc& gr = d.grubosci[g - 1];
  const long double hx = gr.h > 0 ? gr.h : gr.T, hy = gr.h > 0 ? gr.h : gr.Y;
  const long double h1 = dp.skala * hx, h2 = dp.skala * hy, hs = (h1 + h2) / 2;
  long double wartoscSkretu = e.Dane.WartoscZnacznika;
  if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana && e.Dane.Znacznik == 1 && wartoscSkretu < 40)
    wartoscSkretu = 40;
  // A T-beam strip is stiffer by the ratio of its section to the plate's.
  long double f = dp.zf;
  if (e.Dane.SzerokoscBelki < e.Dane.SzerokoscPolki) f = StosunekSztywnosciTeownika(e, dp.gp.hmin, hs) * dp.zf;
  MaterialPlyty mp;
  StaleMaterialuElementu(kModelPlyta, d.materialy[m - 1], mp.D, mp.orto, mp.alfa, mp.nu, mp.E);
  if (!mp.orto && !(mp.E > 0)) return Blad("BŁĄD", "Nie ma danych materiałowych", "Element nr " + Numer(i));
  TMacierzSprezystosci Dt;
  MacierzSprezystosci(true, Dt, static_cast<double>(f * mp.E), mp.nu);
  const long double t0[3][3] = {{Dt[0][0], Dt[0][1], 0}, {Dt[1][0], Dt[1][1], 0}, {0, 0, Dt[3][3]}};
  std::memcpy(mp.t, t0, sizeof mp.t);
  SztywnoscElementu sz = SztywnosciZginania(mp, h1, h2, psi);
  // The torsion of a beam strip falls with its depth over the plate's.
  if (e.Dane.SzerokoscBelki != 0) {
    const long double p = WykladnikSkretuBelki(e.Dane.SzerokoscBelki, hs / dp.gp.hmin);
    sz.P[2][2] = std::pow(dp.gp.hmin / hs, p) * sz.P[2][2] / f;
  }
  if (dp.zarysowana) {
    TKorektaSztywnosci k{};
    if (dp.korekta.Czytaj(i - 1, &k)) SztywnoscZarysowana(sz, k, mp, h1, h2);
  }
  // The torsion reduction of the element, or of every element of a
  // ribbed slab from its thickness record.
  if (e.Dane.Znacznik == 1 || h.RodzajPlyty == 1) {
    long double k = h.RodzajPlyty == 1 ? (gr.Wartosc32 == 0 ? 0.1L : gr.Wartosc32) : wartoscSkretu / 100;
    if (k == 0) k = 1e-10L;
    sz.P[2][2] *= k;
  }
  // A shrinkage-deflection run loads the plate by the shrinkage curvatures
  // of the element in place of the material's thermal parameters.
  double aT = static_cast<double>(mp.alfa[0]), bT = static_cast<double>(mp.alfa[1]);
  if (RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty) {
    const std::array<double, 2> k = s.KrzywiznaSkurczu(i);
    aT = k[0], bT = k[1];
  }
  PowtorzoneElementy<ElementPlyty>::Klucz klucz;
  klucz.Dodaj(n);
  klucz.Dodaj(X, n);
  klucz.Dodaj(Y, n);
  klucz.Dodaj(&sz.P[0][0], 9);
  klucz.Dodaj(sz.zA ? 1 : 0);
  if (sz.zA) klucz.Dodaj(&sz.a[0][0], 9);
  klucz.Dodaj(aT);
  klucz.Dodaj(bT);
  const ElementPlyty* el = powtorzone.Znajdz(klucz);
  ElementPlyty nowy;
  if (!el) {
    if (!ZbudujElementPlyty(n, X, Y, sz.P, sz.zA ? sz.a : nullptr, aT, bT, nowy))
      return Blad("BŁĄD", "Zerowe pole elementu: " + Numer(i));
    powtorzone.Zapamietaj(klucz, nowy);
    el = &nowy;
  }
  long double Xg[5], Yg[5], Zg[5];
  WspolrzedneGlobalne(s, e, n, Xg, Yg, Zg);
  long double Ae = 0;
  for (int k = 1; k + 1 < n; ++k) Ae += PoleTrojkataElementu(Xg[0], Yg[0], Xg[k], Yg[k], Xg[k + 1], Yg[k + 1]);
  const long double masa = Ae * GruboscCiezaru(gr) * d.materialy[m - 1].CiezarObjetosciowy / kGrawitacja * d.mnozniki[i - 1];
  ZbudujRekordyPlyty(s, R, gotowy.r, e, n, rown, *el, masa, m);
  gotowy.n = 6 * n;
}

}  // namespace

bool MacierzePlyty(Solver& s) {
  DaneElementow d;
  if (!CzytajDane(s, d, true)) return false;
  const TNaglowekZadania& h = s.Naglowek();
  PlikiPlaskie pliki;
  if (!pliki.Otworz(s)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPly.$$$");
  Jednostkowa(s.MacierzElementu);
  DanePlyt dp{d};
  dp.gp.Zbierz(d.grubosci);
  dp.zf = WspolczynnikZarysowania(s);
  // A thickness factor of 0 is no factor.
  dp.skala = (h.RodzajPlyty == 3 && h.RedukcjaSztywnosci != 0) ? h.RedukcjaSztywnosci / 10.0L : 1.0L;
  dp.zarysowana = RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana && s.LicznikIteracji > 0 &&
                  dp.korekta.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta);
  PowtorzoneElementy<ElementPlyty> powtorzone;
  // A batch of plate elements holds 7 MB of records.
  return EtapElementow<PlytaGotowa>(
      s, static_cast<int>(d.pls.size()), [&](int i, PlytaGotowa& g) { PrzygotujPlyte(s, dp, i, g, powtorzone); },
      [&](const PlytaGotowa* p, int ile) {
        const int w = s.Watki();
        if (!DopiszPaczke(pliki.ply, p, ile, w, [](const PlytaGotowa& g) { return &g.r.ply; }) ||
            !DopiszPaczke(pliki.psw, p, ile, w, [](const PlytaGotowa& g) { return &g.r.psw; }) ||
            !DopiszPaczke(pliki.pse, p, ile, w, [](const PlytaGotowa& g) { return &g.r.pse; }))
          return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPly.$$$");
        return true;
      },
      [&](const PlytaGotowa& g) { return ZatrzymajNaElemencie(s, g); });
}

namespace {

// What every shell element of the stage reads besides the model: the
// membrane stresses of the previous pass of a second-order run.
struct DanePowlok {
  const DaneElementow& d;
  bool geometryczna = false;
  std::int64_t odPlaskich = 0;
  PlikRoboczy korekta;
  PowtorzoneElementy<ElementPowloki> powtorzone;
};

// Shell element i (1-based) made ready: reads the model and the run's
// tables only, and writes nothing but `g` and the store of repeated
// elements (which takes its own lock).
void PrzygotujPowloke(const Solver& s, DanePowlok& dp, int i, PlaskiGotowy& gotowy) {
  const DaneElementow& d = dp.d;
  const bool geometryczna = dp.geometryczna;
  PlikRoboczy& korekta = dp.korekta;
  const std::int64_t odPlaskich = dp.odPlaskich;
  PowtorzoneElementy<ElementPowloki>& powtorzone = dp.powtorzone;
  PowtorzoneElementy<ElementPowloki>::Klucz klucz;
  ElementPowloki el;
  const TDaneSolveraPLS& e = d.pls[i - 1];
  const int n = LiczbaWezlowElementu(e);
  long double X[5], Y[5], psi = 0;
  Macierz3 R;
  Jednostkowa(R);
  if (n < 3 || !RownaniaElementu(s, e, n, gotowy.rown) || !UkladLokalnyElementuPlaskiego(s, e, X, Y, psi, R))
    return gotowy.Blad("BŁĄD", "Brak transformacji w el: " + Numer(i));
  TMacierzPlaska* ply = &gotowy.ply;
  TMacierzNaprezenPlaskiego* psw = &gotowy.psw;
  TMacierzOdksztalcenPlaskiego* pls = &gotowy.pls;
  TUdzialyWezlowPlaskiego* pse = &gotowy.pse;
  gotowy.WyczyscRekordy();
  long double K[30][30] = {}, S[7][30] = {}, B[4][30] = {}, U1[30] = {}, U2[30] = {}, mT[3] = {}, masa = 0,
              pole = 0;
  long double kd = 0;
  double naprezenia[3] = {0, 0, 0};
  bool zNaprezeniami = false;
  if (geometryczna) {
    TKorektaSztywnosci k{};
    if (korekta.Czytaj(odPlaskich + i - 1, &k)) {
      std::copy(k.Sily, k.Sily + 3, naprezenia);
      zNaprezeniami = true;
    }
  }
  const std::uint8_t materialy[2] = {e.Dane.Material, e.Dane.Material2};
  const std::uint8_t grubosci[2] = {e.Dane.Grubosc, e.Dane.Grubosc2};
  for (int j = 0; j < 2; ++j) {
    const int m = materialy[j], g = grubosci[j];
    if (m == 0) continue;
    if (m > static_cast<int>(d.materialy.size())) return gotowy.Blad("BŁĄD", "Nie ma danych materiałowych");
    if (g < 1 || g > static_cast<int>(d.grubosci.size())) return gotowy.Blad("BŁĄD", "Brak grubości");
    // hp: the bending thickness, hm: the membrane thickness.
    const TGrubosc& gr = d.grubosci[g - 1];
    const double hp = gr.h > 0 ? gr.h : 0, hm = gr.h > 0 ? (gr.T > 0 ? gr.T : gr.h) : 0;
    // The membrane forces of the pass (stress times its membrane thickness).
    const long double N[2][2] = {{naprezenia[0] * hm, naprezenia[2] * hm}, {naprezenia[2] * hm, naprezenia[1] * hm}};
    TMacierzSprezystosci Dm = {}, Dp = {};
    bool orto = false;
    long double alfa[3];
    double nu = 0, E = 0;
    StaleMaterialuElementu(kModelTarcza, d.materialy[m - 1], Dm, orto, alfa, nu, E);
    if (!orto && !(E > 0)) return gotowy.Blad("BŁĄD", "Nie ma danych materiałowych", "Element nr " + Numer(i));
    // The run's stiffness factor scales the membrane modulus only; the
    // bending rigidity below takes the material's own E.
    if (!orto) MacierzSprezystosci(true, Dm, s.WspolczynnikSztywnosci(i) * E, nu);
    long double Db[3][3];
    StaleMaterialuElementu(kModelPowloka, d.materialy[m - 1], Dp, orto, alfa, nu, E);
    if (orto) {
      for (int a = 0; a < 3; ++a)
        for (int c = 0; c < 3; ++c) Db[a][c] = Dp[a][c];
    } else {
      MacierzSprezystosci(true, Dp, E, nu);
      const long double t[3][3] = {{Dp[0][0], Dp[0][1], 0}, {Dp[1][0], Dp[1][1], 0}, {0, 0, Dp[3][3]}};
      for (int a = 0; a < 3; ++a)
        for (int c = 0; c < 3; ++c) Db[a][c] = t[a][c];
    }
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) Db[a][c] *= hp * hp * hp / 12;
    klucz.Wyczysc();
    klucz.Dodaj(n);
    klucz.Dodaj(X, n);
    klucz.Dodaj(Y, n);
    for (int a = 0; a < 4; ++a)
      for (int c = 0; c < 4; ++c) klucz.Dodaj(Dm[a][c]);
    klucz.Dodaj(hm);
    klucz.Dodaj(&Db[0][0], 9);
    klucz.Dodaj(hp);
    klucz.Dodaj(static_cast<double>(alfa[0]));
    klucz.Dodaj(static_cast<double>(alfa[1]));
    klucz.Dodaj(zNaprezeniami ? 1 : 0);
    if (zNaprezeniami) klucz.Dodaj(&N[0][0], 4);
    BladElementu b = BladElementu::Brak;
    if (const ElementPowloki* taki = powtorzone.Znajdz(klucz)) {
      el = *taki;
    } else {
      b = ZbudujElementPowloki(n, X, Y, Dm, hm, Db, hp, static_cast<double>(alfa[0]), static_cast<double>(alfa[1]),
                               el, zNaprezeniami ? N : nullptr);
      if (b == BladElementu::Brak) powtorzone.Zapamietaj(klucz, el);
    }
    if (b == BladElementu::ZerowyWyznacznik)
      return gotowy.Blad("BŁĄD", "Zerowy wyznacznik w", "elemencie nr: " + Numer(i));
    if (b == BladElementu::ZerowePole) return gotowy.Blad("BŁĄD", "Zerowe pole elementu: " + Numer(i));
    for (int r = 0; r < 6 * n; ++r) {
      for (int c = 0; c < 6 * n; ++c) K[r][c] += el.K[r][c];
      // The membrane stresses and strains are those of the last set, the
      // moments add.
      for (int w = 0; w < 4; ++w) S[w][r] = el.Naprezenia[w][r], B[w][r] = el.Odksztalcenia[w][r];
      for (int w = 4; w < 7; ++w) S[w][r] += el.Naprezenia[w][r];
      if (j == 0) U1[r] = el.Udzialy[r], U2[r] = el.L2[r];
    }
    if (j == 0)
      for (int w = 0; w < 3; ++w) mT[w] = el.mT[w];
    kd = el.K[5][5];
    pole = el.Pole;
    masa += el.Pole * hp * d.materialy[m - 1].CiezarObjetosciowy / kGrawitacja * d.mnozniki[i - 1];
  }
  // The drilling stiffness of the last pass, not summed.
  for (int k = 0; k < n; ++k) K[6 * k + 5][6 * k + 5] = kd;
  for (int r = 0; r < 6 * n; ++r) {
    for (int c = 0; c < 6 * n; ++c) ply->K[r][c].Ustaw(K[r][c]);
    for (int w = 0; w < 4; ++w) {
      pls->DB[w][r].Ustaw(S[w][r]);
      pls->B[w][r].Ustaw(B[w][r]);
      psw->S[w][r].Ustaw(S[w][r]);
    }
    for (int w = 4; w < 7; ++w) psw->S[w][r].Ustaw(S[w][r]);
    pse->Wiersz1[r].Ustaw(U1[r]);
    pse->Wiersz2[r].Ustaw(U2[r]);
  }
  // Rows 8.. in element axes: the stiffness row of the normal displacement.
  for (int k = 0; k < n; ++k)
    for (int l = 0; l < n; ++l)
      for (int c = 2; c < 5; ++c) psw->S[7 + k][6 * l + c].Ustaw(K[6 * k + 2][6 * l + c]);
  for (int k = 0; k < n; ++k)
    for (int c = 0; c < 3; ++c) ply->Masy[3 * k + c].Ustaw(masa / n);
  for (int w = 0; w < 3; ++w) pse->MomentyTermiczne[w].Ustaw(mT[w]);
  pse->Pole.Ustaw(pole);
  long double Xg[5], Yg[5], Zg[5];
  WspolrzedneGlobalne(s, e, n, Xg, Yg, Zg);
  for (int k = 0; k < n; ++k) pse->Srodek[0] += static_cast<double>(Xg[k] / n), pse->Srodek[1] += static_cast<double>(Yg[k] / n),
                              pse->Srodek[2] += static_cast<double>(Zg[k] / n);
  std::copy(gotowy.rown, gotowy.rown + 30, ply->Rownania);
  std::copy(gotowy.rown, gotowy.rown + 30, psw->Rownania);
  std::copy(gotowy.rown, gotowy.rown + 30, pls->Rownania);
  std::copy(gotowy.rown, gotowy.rown + 30, pse->Rownania);
  ply->LiczbaWezlow = psw->LiczbaWezlow = pls->LiczbaWezlow = pse->LiczbaWezlow = static_cast<std::uint8_t>(n);
  psw->ZnacznikOsi = pse->ZnacznikOsi = e.Dane.OpcjaOsi;
  ply->Material = e.Dane.Material;
  ZapiszObrot(psw->Obrot, R);
  ZapiszObrot(pls->Obrot, R);
  ZapiszObrot(pse->Obrot, R);
  for (int k = 0; k < 5; ++k) pls->Wezly[k] = e.Dane.Wezly[k];
  TurnToNodes(s, R, e, *ply, *psw);
  gotowy.n = 6 * n;
}

}  // namespace

bool MacierzePowloki(Solver& s) {
  DaneElementow d;
  if (!CzytajDane(s, d, true)) return false;
  PlikiPlaskie pliki;
  if (!pliki.Otworz(s)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPly.$$$");
  // Second order: the membrane stresses of the previous iteration, plane
  // elements after the bars in "Korekta.$$$".
  DanePowlok dp{d};
  dp.geometryczna = RodzajObliczen(s.Naglowek()) == RodzajObliczenZadania::DrugiRzad && s.LicznikIteracji > 0 &&
                    dp.korekta.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta);
  dp.odPlaskich = std::max(0, s.Naglowek().LiczbaPretowSolvera);
  const bool ok = EtapElementow<PlaskiGotowy>(
      s, static_cast<int>(d.pls.size()), [&](int i, PlaskiGotowy& g) { PrzygotujPowloke(s, dp, i, g); },
      [&](const PlaskiGotowy* p, int ile) { return ZapiszPlaskie(s, pliki, p, ile); },
      [&](const PlaskiGotowy& g) { return ZatrzymajNaElemencie(s, g); });
  Jednostkowa(s.MacierzElementu);
  return ok;
}

}  // namespace qd6::kalder
