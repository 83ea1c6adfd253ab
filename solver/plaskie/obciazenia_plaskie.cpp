#include "solver/plaskie/obciazenia_plaskie.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "common/typ_modelu.h"
#include "common/liczby_tekstu.h"
#include "common/parcie_sypkie.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/rekordy_plaskie.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {


// The shares records of the run, read on demand.
class UdzialyElementow {
 public:
  explicit UdzialyElementow(const Solver& s) { otwarty_ = plik_.Otworz(s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE); }
  bool Czytaj(int e, TUdzialyWezlowPlaskiego& r) const { return otwarty_ && plik_.Czytaj(e - 1, &r); }

 private:
  PlikRoboczy plik_;
  bool otwarty_ = false;
};

struct Udzialy {
  int n = 0;
  long double s[5][6] = {};  // node k, slot c
  long double R[3][3] = {};  // rows: element axes in global components
  long double C[3] = {};
  long double Pole = 0;
  std::uint8_t ZnacznikOsi = 0;
};

Udzialy Rozpakuj(const TUdzialyWezlowPlaskiego& r) {
  Udzialy u;
  u.n = std::min<int>(r.LiczbaWezlow, 5);
  for (int k = 0; k < u.n; ++k)
    for (int c = 0; c < 6; ++c) u.s[k][c] = r.Wiersz1[6 * k + c].Wartosc();
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) u.R[a][c] = r.Obrot[a][c].Wartosc();
  for (int c = 0; c < 3; ++c) u.C[c] = r.Srodek[c];
  u.Pole = r.Pole.Wartosc();
  u.ZnacznikOsi = r.ZnacznikOsi;
  return u;
}

// v := R' x (element axes to global).
void DoGlobalnych(const long double R[3][3], const long double x[3], long double y[3]) {
  for (int j = 0; j < 3; ++j) y[j] = R[0][j] * x[0] + R[1][j] * x[1] + R[2][j] * x[2];
}

long double GruboscCiezaru(const std::vector<TGrubosc>& g, int nr) {
  if (nr < 1 || nr > static_cast<int>(g.size())) return 0;
  const TGrubosc& r = g[nr - 1];
  if (r.T == 0) return r.h;
  if (r.T > 0) return r.C;
  return 0;
}

long double Ciezar(const std::vector<TMaterial>& m, int nr) {
  return nr >= 1 && nr <= static_cast<int>(m.size()) ? m[nr - 1].CiezarObjetosciowy : 0.0L;
}

// The .SWP block of case v; `jest` false when the run keeps none.
struct BlokSWP {
  std::vector<TWynikPlaskiego> blok;
  bool jest = false;
  void Czytaj(const Solver& s, int v, int n) {
    jest = CzytajBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), v, n, blok);
  }
  void Zapisz(const Solver& s, int v) const {
    if (jest) ZapiszBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), v, blok);
  }
  void OdejmijPoprzeczna(int e, int k, long double F) {
    if (jest && e >= 1 && e <= static_cast<int>(blok.size()) && k < 5)
      blok[e - 1].SilyPoprzeczne[k] -= static_cast<double>(F);
  }
};

}  // namespace

bool WektorCiezaruWlasnegoPlaskich(Solver& s, ObciazeniaSchematu& o, bool jednostkiMas, double gx, double gy,
                                   double gz, int v) {
  const int N = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  if (N == 0) return true;
  std::vector<TDaneSolveraPLS> pls;
  if (!CzytajElementyPlaskie(s, pls)) return false;
  std::vector<TMaterial> mat;
  std::vector<TGrubosc> gru;
  CzytajWejscie(s, "MAT", mat);
  CzytajWejscie(s, "GRU", gru);
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  const long double c = jednostkiMas ? 1.0L / 9.81L : 1.0L;
  BlokSWP swp;
  if (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) swp.Czytaj(s, v, N);
  UdzialyElementow udzialy(s);
  TUdzialyWezlowPlaskiego rek;
  for (int e = 1; e <= N; ++e) {
    const auto& d = pls[e - 1].Dane;
    long double w = typ == TypModeluZadania::OsiowaSymetria
                        ? c * Ciezar(mat, d.Material)
                        : c * Ciezar(mat, d.Material) * GruboscCiezaru(gru, d.Grubosc);
    if (typ != TypModeluZadania::OsiowaSymetria && d.Material2 != 0 && d.Grubosc2 != 0)
      w += c * Ciezar(mat, d.Material2) * GruboscCiezaru(gru, d.Grubosc2);
    if (StanSchematu::Flaga(s.schemat.PlaskieWylaczone, e)) continue;
    if (!udzialy.Czytaj(e, rek)) continue;
    const Udzialy u = Rozpakuj(rek);
    const long double g[3] = {gx, gy, gz};
    long double gl[3];
    for (int a = 0; a < 3; ++a) gl[a] = u.R[a][0] * g[0] + u.R[a][1] * g[1] + u.R[a][2] * g[2];
    for (int k = 0; k < u.n; ++k) {
      const long double F[3] = {u.s[k][0] * w * gl[0], u.s[k][1] * w * gl[1], u.s[k][2] * w * gl[2]};
      const long double M[3] = {u.s[k][3] * w * gl[2], u.s[k][4] * w * gl[2], 0};
      long double Fg[3], Mg[3];
      DoGlobalnych(u.R, F, Fg);
      DoGlobalnych(u.R, M, Mg);
      // The transverse forces of plates are along global Z, those of
      // shells along the element's normal.
      if (typ == TypModeluZadania::Plyta) swp.OdejmijPoprzeczna(e, k, Fg[2]);
      if (typ == TypModeluZadania::Powloka) swp.OdejmijPoprzeczna(e, k, F[2]);
      o.DodajSile(d.Wezly[k], Fg);
      o.DodajMoment(d.Wezly[k], Mg);
      o.DodajDoSum(v, 0, Fg);
    }
  }
  swp.Zapisz(s, v);
  return true;
}

long double ParcieHydrostatyczneOdcinka(long double h, long double gamma, long double xP, long double yP,
                                        long double xQ, long double yQ) {
  long double c = h - yP, d = h - yQ;
  if (c < 0) {
    if (c == d) return 0;
    xP += std::fabs(c / (c - d)) * (xQ - xP);
    yP = h;
    c = 0;
  }
  if (d < 0) {
    if (c == d) return 0;
    xQ += std::fabs(d / (c - d)) * (xP - xQ);
    yQ = h;
    d = 0;
  }
  const long double L = std::hypot(xQ - xP, yQ - yP);
  return 2 * std::numbers::pi_v<long double> * gamma * L * (xP * c + (xP * (d - c) + c * (xQ - xP)) / 2 + (d - c) * (xQ - xP) / 3);
}

void ParcieMaterialuSypkiego(const TTypObcCiaglego& typ, long double d0, const long double n[3], long double& pn,
                             long double& pt, long double S[3][3]) {
  NaciskMaterialuSypkiego(typ, d0, n, pn, pt);
  const long double g[3] = {typ.P[4] != 0 ? -1.0L : 0.0L, typ.P[5] != 0 ? -1.0L : 0.0L, typ.P[6] != 0 ? -1.0L : 0.0L};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) S[a][b] = a == b ? 1 : 0;
  MacierzTransformacjiPreta(false, S, n[0], n[1], n[2], g[0], g[1], g[2], 10);
}

namespace {

long double RzutPolaElementu(const long double P[5][3], int n, int os) {
  const int a = os == 1 ? 1 : 0, b = os == 3 ? 1 : 2;
  long double suma = 0;
  for (int k = 1; k + 1 < n; ++k)
    suma += std::fabs(PoleTrojkataElementu(P[0][a], P[0][b], P[k][a], P[k][b], P[k + 1][a], P[k + 1][b]));
  return suma;
}

struct KontekstHydro {
  Solver& s;
  ObciazeniaSchematu& o;
  int v;
  TypModeluZadania typ;
  const std::vector<TDaneSolveraPLS>& pls;
  BlokSWP& swp;
};

void Dodaj(KontekstHydro& k, int wezel, const long double F[3], bool doSum) {
  k.o.DodajSile(wezel, F);
  if (doSum) k.o.DodajDoSum(k.v, 0, F);
}

void ObciazenieCiagleTarczy(KontekstHydro& k, int e, const TTypObcCiaglego& t, long double f, const Udzialy& u,
                            const long double P[5][3]) {
  const auto& d = k.pls[e - 1].Dane;
  long double R = 1;
  if (t.Rodzaj == TRodzajObcCiaglego::rcSnieg) {
    long double S = 0;
    for (int i = 0; i < u.n; ++i) S += u.s[i][0];
    if (S == 0) return;
    int os = 0;
    for (int c = 0; c < 3; ++c)
      if (t.P[4 + c] != 0) os = c + 1;
    R = os == 0 ? 1 / S : RzutPolaElementu(P, u.n, os) / S;
  }
  for (int i = 0; i < u.n; ++i) {
    const long double w = f * t.P[0] * u.s[i][0] * R;
    const long double F[3] = {w * t.P[4], w * t.P[5], w * t.P[6]};
    Dodaj(k, d.Wezly[i], F, true);
  }
}

void CisnienieNaElemencie(KontekstHydro& k, int e, const TTypObcCiaglego& t, long double tp, long double f,
                          const Udzialy& u, const long double P[5][3]) {
  const auto& d = k.pls[e - 1].Dane;
  const int m = u.n;
  const long double q0 = t.P[0], p48 = t.P[1], p56 = t.P[3];
  long double p = 0, d0 = 0;
  if (k.typ == TypModeluZadania::Plyta) {
    p = tp == 0 ? q0 : p56 == 2 ? q0 + tp * p48 : q0 + (p48 - q0) * tp;
  } else if (k.typ == TypModeluZadania::Powloka) {
    switch (t.Rodzaj) {
      case TRodzajObcCiaglego::rcCisnienie:
        p = (p48 == 0 && p56 == 0) || tp == 0 ? q0 : p56 == 2 ? q0 + tp * p48 : q0 + (p48 - q0) * tp;
        break;
      case TRodzajObcCiaglego::rcLepkosc: p = q0; break;
      case TRodzajObcCiaglego::rcElementowe: p = 1; break;
      case TRodzajObcCiaglego::rcWiatr: p = tp; break;
      default: {
        using R = TRodzajObcCiaglego;
        if (t.Rodzaj == R::rcHydro || t.Rodzaj == R::rcSypkie || t.Rodzaj == R::rcSilos || t.Rodzaj > R::rcElementowe) {
          for (int i = 0; i < m; ++i) d0 -= (t.P[4] * P[i][0] + t.P[5] * P[i][1] + t.P[6] * P[i][2]) / m;
          const long double znak = p56 < 0 ? 1 : -1;
          p = (t.Rodzaj == TRodzajObcCiaglego::rcHydro && d0 < q0) ? znak * (q0 - d0) * p48 : 0;
        }
      }
    }
  }
  long double pt = 0, S[3][3] = {};
  if (t.Rodzaj == TRodzajObcCiaglego::rcSypkie) ParcieMaterialuSypkiego(t, d0, u.R[2], p, pt, S);
  if (t.Rodzaj == TRodzajObcCiaglego::rcSilos) {
    const long double A = MnoznikZTekstu(t.TekstCh.Tekst()), B = MnoznikZTekstu(t.TekstCw.Tekst()), q6 = t.P[4];
    const std::string nazwa = t.Opis.Tekst();
    long double F[3];
    if (nazwa == "Na dno") {
      F[0] = F[1] = 0;
      F[2] = -u.Pole * q6 * tp * B;
    } else if (nazwa == "Na walec") {
      F[0] = u.Pole * q6 * tp * A * u.R[2][0];
      F[1] = u.Pole * q6 * tp * A * u.R[2][1];
      F[2] = -u.Pole * q6 * tp * p56 * B;
    } else {
      for (int c = 0; c < 3; ++c) F[c] = u.Pole * (q6 * tp * p56 * B * u.R[0][c] + q6 * tp * B * u.R[2][c]);
    }
    for (int i = 0; i < m; ++i) {
      const long double Fi[3] = {f * F[0] / m, f * F[1] / m, f * F[2] / m};
      k.o.DodajSile(d.Wezly[i], Fi);
    }
    const long double Fs[3] = {f * F[0], f * F[1], f * F[2]};
    k.o.DodajDoSum(k.v, 0, Fs);
    return;
  }
  if (t.Rodzaj == TRodzajObcCiaglego::rcLepkosc) {
    const long double pp = p * u.Pole / m;
    TRekordLuku luk;
    static_assert(sizeof(luk) == sizeof(t));
    std::memcpy(static_cast<void*>(&luk), &t, sizeof(t));
    const double Cd[3] = {static_cast<double>(u.C[0]), static_cast<double>(u.C[1]), static_cast<double>(u.C[2])};
    double K[3] = {0, 0, 0}, Ka[3] = {0, 0, 0};
    SrodekLukuZTrzechPunktow(luk, Cd, K, Ka);
    if (K[0] == Ka[0] && K[1] == Ka[1] && K[2] == Ka[2]) return;
    Macierz3 M;
    if (!UkladLokalnyPreta(Cd, K, Ka, M)) return;
    const long double uu[3] = {M[0][2], M[1][2], M[2][2]};
    const long double V[3] = {pp * uu[0], pp * uu[1], pp * uu[2]};
    const long double a1 = V[0] * u.R[0][0] + V[1] * u.R[0][1] + V[2] * u.R[0][2];
    const long double a2 = V[0] * u.R[1][0] + V[1] * u.R[1][1] + V[2] * u.R[1][2];
    for (int i = 0; i < m; ++i) {
      long double F[3];
      for (int c = 0; c < 3; ++c) F[c] = f * (a1 * u.R[0][c] + a2 * u.R[1][c]);
      k.o.DodajSile(d.Wezly[i], F);
    }
    return;
  }
  long double E[5][3] = {};
  for (int i = 0; i < m; ++i) {
    if (t.Rodzaj == TRodzajObcCiaglego::rcElementowe) {
      for (int c = 0; c < 3; ++c) E[i][c] = (tp * t.P[1 + c] + t.P[4 + c]) * u.Pole / m;
    } else {
      for (int c = 0; c < 3; ++c) E[i][c] = p * u.s[i][2 + c];
      k.swp.OdejmijPoprzeczna(e, i, f * E[i][0]);
    }
  }
  if (k.typ == TypModeluZadania::Plyta) {
    // A plate's pressure acts along global Z. The shares are in the
    // element's axes: its x axis follows its reference line and its normal
    // is -Z when its nodes run clockwise, so the moments are turned back
    // with the axes and the normal's sign.
    const long double znak = u.R[2][2] < 0 ? -1 : 1;
    for (int i = 0; i < m; ++i) {
      long double F[3], M[3];
      for (int c = 0; c < 3; ++c) {
        F[c] = c == 2 ? f * E[i][0] : 0;
        M[c] = znak * f * (E[i][1] * u.R[0][c] + E[i][2] * u.R[1][c]);
      }
      k.o.DodajSile(d.Wezly[i], F);
      k.o.DodajMoment(d.Wezly[i], M);
      k.o.DodajDoSum(k.v, 0, F);
    }
  } else if (k.typ == TypModeluZadania::Powloka) {
    if (t.Rodzaj == TRodzajObcCiaglego::rcCisnienie && u.ZnacznikOsi != 0 && m >= 4) {
      for (int i : {0, 1, 3}) E[i][0] += E[2][0] / 3;
      for (int c = 0; c < 3; ++c) E[2][c] = 0;
      for (int i : {0, 1, 3}) E[i][1] = E[i][2] = 0;
    }
    for (int i = 0; i < m; ++i) {
      long double F[3], M[3] = {0, 0, 0};
      if (t.Rodzaj == TRodzajObcCiaglego::rcElementowe) {
        const long double x[3] = {f * E[i][0], f * E[i][1], f * E[i][2]};
        DoGlobalnych(u.R, x, F);
      } else {
        for (int c = 0; c < 3; ++c) {
          F[c] = f * E[i][0] * u.R[2][c];
          M[c] = f * (E[i][1] * u.R[0][c] + E[i][2] * u.R[1][c]);
        }
      }
      k.o.DodajSile(d.Wezly[i], F);
      k.o.DodajMoment(d.Wezly[i], M);
      k.o.DodajDoSum(k.v, 0, F);
    }
  }
  if (t.Rodzaj == TRodzajObcCiaglego::rcSypkie && (k.typ == TypModeluZadania::Plyta || k.typ == TypModeluZadania::Powloka)) {
    for (int i = 0; i < m; ++i) {
      long double F[3];
      for (int c = 0; c < 3; ++c) F[c] = f * pt * u.s[i][0] * S[1][c];
      Dodaj(k, d.Wezly[i], F, true);
    }
  }
}

void ObciazenieCiagleOsiowe(KontekstHydro& k, const TObcLiniowe& r, const TTypObcCiaglego& t, long double f) {
  const int A = k.s.wezly.WezelSolvera(r.Wezel1), B = k.s.wezly.WezelSolvera(r.Wezel2);
  if (A < 1 || B < 1) return;
  const auto& PA = k.s.wezly.Wspolrzedne[A - 1];
  const auto& PB = k.s.wezly.Wspolrzedne[B - 1];
  const long double dx = PB[0] - PA[0], dy = PB[1] - PA[1];
  const long double L = std::hypot(dx, dy), q = t.P[0];
  long double T[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  if (t.Rodzaj >= TRodzajObcCiaglego::rcCisnienie) {
    bool jest = false;
    if (r.Element >= 1 && r.Element <= static_cast<int>(k.pls.size())) {
      const auto& d = k.pls[r.Element - 1].Dane;
      for (int i = 0; i < 5 && !jest; ++i) {
        const int w = d.Wezly[i];
        if (w < 1 || w > static_cast<int>(k.s.wezly.Wspolrzedne.size())) continue;
        const auto& P = k.s.wezly.Wspolrzedne[w - 1];
        jest = MacierzTransformacjiPreta(false, T, dx, dy, 0, P[0] - PA[0], P[1] - PA[1], 0, 7);
      }
    }
    if (!jest) return;
  }
  auto Pionowo = [&](long double W) {
    const long double F[3] = {0, f * W, 0};
    k.o.DodajSile(A, F);
    k.o.DodajSile(B, F);
    const long double S[3] = {0, 2 * f * W, 0};
    k.o.DodajDoSum(k.v, 0, S);
  };
  auto Normalnie = [&](long double WA, long double WB) {
    const long double FA[3] = {f * WA * T[1][0], f * WA * T[1][1], 0};
    const long double FB[3] = {f * WB * T[1][0], f * WB * T[1][1], 0};
    k.o.DodajSile(A, FA);
    k.o.DodajSile(B, FB);
    const long double S[3] = {f * (WA + WB) * T[1][0], f * (WA + WB) * T[1][1], 0};
    k.o.DodajDoSum(k.v, 0, S);
  };
  switch (t.Rodzaj) {
    case TRodzajObcCiaglego::rcCiezar: Pionowo(std::numbers::pi_v<long double> * q * L * (PA[0] + PB[0]) / 2); break;
    case TRodzajObcCiaglego::rcSnieg: Pionowo(std::numbers::pi_v<long double> * q * std::fabs(dx) * (PA[0] + PB[0]) / 2); break;
    case TRodzajObcCiaglego::rcCisnienie: {
      long double WA = std::numbers::pi_v<long double> * q * L * (PA[0] + PB[0]) / 2, WB = WA;
      if (PA[0] == 0) WA *= 5.0L / 6, WB *= 7.0L / 6;
      if (PB[0] == 0) WA *= 7.0L / 6, WB *= 5.0L / 6;
      Normalnie(WA, WB);
      break;
    }
    case TRodzajObcCiaglego::rcHydro: {
      const long double Mx = (PA[0] + PB[0]) / 2, My = (PA[1] + PB[1]) / 2;
      Normalnie(ParcieHydrostatyczneOdcinka(t.P[0], t.P[1], PA[0], PA[1], Mx, My),
                ParcieHydrostatyczneOdcinka(t.P[0], t.P[1], Mx, My, PB[0], PB[1]));
      break;
    }
    default: break;
  }
}

}  // namespace

bool WektorObciazenHydro(Solver& s, ObciazeniaSchematu& o, int v) {
  const TNaglowekZadania& h = s.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  const int N = std::max(0, h.LiczbaPlaskichSolvera);
  BlokSWP swp;
  if (typ != TypModeluZadania::OsiowaSymetria) swp.Czytaj(s, v, N);
  std::vector<TTypObcCiaglego> typy;
  CzytajWejscie(s, "TYC", typy);
  std::vector<TCisnienie> cis;
  if (typ != TypModeluZadania::OsiowaSymetria) CzytajWejscie(s, "CIS", cis);
  if (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) {
    std::vector<std::uint8_t> oznaczone(typy.size() + 1, 0);
    for (const auto& c : cis)
      if (c.Typ >= 1 && c.Typ <= static_cast<int>(typy.size())) oznaczone[c.Typ] = 1;
    for (std::size_t i = 0; i < typy.size(); ++i) {
      const auto& t = typy[i];
      if (oznaczone[i + 1] && (t.Rodzaj == TRodzajObcCiaglego::rcCiezar || t.Rodzaj == TRodzajObcCiaglego::rcCisnienie) && t.P[1] != 0 && t.P[3] == 0)
        return PrzerwijObliczenia(s, "UWAGA", "Wywołaj w module DANE menu Obciążenia", "i opcję Zamien obc.ciągłe");
    }
    for (const auto& t : typy)
      if ((t.Rodzaj == TRodzajObcCiaglego::rcHydro || t.Rodzaj == TRodzajObcCiaglego::rcSypkie) && t.P[3] == 0)
        return PrzerwijObliczenia(s, "BŁĄD", "Wywołaj DANE i popraw", "obc.Hydro i/lub Sypkie");
  }
  std::vector<TDaneSolveraPLS> pls;
  if (!CzytajElementyPlaskie(s, pls)) return false;
  KontekstHydro k{s, o, v, typ, pls, swp};
  const int schematy = std::max(0, h.LiczbaSchematow);
  if (typ == TypModeluZadania::OsiowaSymetria) {
    std::vector<TObcLiniowe> lic;
    CzytajWejscie(s, "LIC", lic);
    for (const auto& r : lic) {
      const double f = o.Wspolczynnik(r.Schemat);
      if (f == 0 || r.Typ < 1 || r.Typ > static_cast<int>(typy.size())) continue;
      ObciazenieCiagleOsiowe(k, r, typy[r.Typ - 1], f);
    }
    return true;
  }
  UdzialyElementow udzialy(s);
  TUdzialyWezlowPlaskiego rek;
  for (const auto& c : cis) {
    if (c.Schemat < 1 || c.Schemat > schematy) continue;
    const double f = o.Wspolczynnik(c.Schemat);
    if (f == 0) continue;
    if (c.Element < 1 || c.Element > N) continue;
    if (StanSchematu::Flaga(s.schemat.PlaskieWylaczone, c.Element)) continue;
    if (c.Typ < 1 || c.Typ > static_cast<int>(typy.size())) continue;
    if (!udzialy.Czytaj(c.Element, rek)) continue;
    const Udzialy u = Rozpakuj(rek);
    long double P[5][3] = {};
    const auto& d = pls[c.Element - 1].Dane;
    bool dobre = u.n >= 3;
    for (int i = 0; i < u.n && dobre; ++i) {
      const int w = d.Wezly[i];
      dobre = w >= 1 && w <= static_cast<int>(s.wezly.Wspolrzedne.size());
      if (dobre)
        for (int a = 0; a < 3; ++a) P[i][a] = s.wezly.Wspolrzedne[w - 1][a];
    }
    if (!dobre) continue;
    const TTypObcCiaglego& t = typy[c.Typ - 1];
    if (typ == TypModeluZadania::Tarcza || (typ == TypModeluZadania::Powloka && (t.Rodzaj == TRodzajObcCiaglego::rcCiezar || t.Rodzaj == TRodzajObcCiaglego::rcSnieg)))
      ObciazenieCiagleTarczy(k, c.Element, t, f, u, P);
    else
      CisnienieNaElemencie(k, c.Element, t, c.Polozenie, f, u, P);
  }
  swp.Zapisz(s, v);
  return true;
}

}  // namespace qd6::kalder
