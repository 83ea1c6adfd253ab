#include "solver/plaskie/temperatury.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/typ_modelu.h"
#include "common/rekordy_obciazen.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plaskie/elementy_plaskie.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/rekordy_plaskie.h"

namespace qd6::kalder {

void GlebokosciPrzekroju(const TPrzekroj& p, bool jednostkowe, long double& h1, long double& h2) {
  if (jednostkowe) {
    h1 = h2 = 1;
    return;
  }
  const int n = std::min(p.LiczbaPunktow, 8);
  if (n <= 0) {
    h1 = h2 = 1e11L;
    return;
  }
  long double amin = 32000, amax = -32000, bmin = 32000, bmax = -32000;
  for (int k = 0; k < n; ++k) {
    amin = std::min<long double>(amin, p.Punkty[k][0]);
    amax = std::max<long double>(amax, p.Punkty[k][0]);
    bmin = std::min<long double>(bmin, p.Punkty[k][1]);
    bmax = std::max<long double>(bmax, p.Punkty[k][1]);
  }
  h1 = (bmax - bmin) / 1000;
  h2 = (amax - amin) / 1000;
}

namespace {

struct Tablice {
  std::vector<TMaterial> mat;
  std::vector<TPrzekroj> prz;
  std::vector<TGrubosc> gru;
  void Czytaj(const Solver& s) {
    CzytajWejscie(s, "MAT", mat);
    CzytajWejscie(s, "PRZ", prz);
    CzytajWejscie(s, "GRU", gru);
  }
  const TMaterial* Material(int m) const { return m >= 1 && m <= static_cast<int>(mat.size()) ? &mat[m - 1] : nullptr; }
  const TPrzekroj* Przekroj(int n) const { return n >= 1 && n <= static_cast<int>(prz.size()) ? &prz[n - 1] : nullptr; }
  long double Grubosc(int g, bool jednostkowe) const {
    if (jednostkowe) return 1;
    if (g < 1 || g > static_cast<int>(gru.size())) return 0;
    return gru[g - 1].h > 0 ? gru[g - 1].h : gru[g - 1].C;
  }
};

// The bending part of a plate or shell element for the curvature parameter
// kappa: loads from row 2 of its shares record, moments into its result.
void ZginanieTermiczne(ObciazeniaSchematu& o, const TDaneSolveraPLS& e, const TUdzialyWezlowPlaskiego& r,
                       long double kappa, TWynikPlaskiego* wynik) {
  const int n = std::min<int>(r.LiczbaWezlow, 5);
  long double T[3][3];
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) T[a][c] = r.Obrot[a][c].Wartosc();
  if (wynik) {
    wynik->Momenty[0] += static_cast<double>(r.MomentyTermiczne[0].Wartosc() * kappa);
    wynik->Momenty[1] += static_cast<double>(r.MomentyTermiczne[1].Wartosc() * kappa);
  }
  for (int k = 0; k < n; ++k) {
    const long double w = kappa * r.Wiersz2[6 * k + 2].Wartosc();
    const long double mx = kappa * r.Wiersz2[6 * k + 3].Wartosc();
    const long double my = kappa * r.Wiersz2[6 * k + 4].Wartosc();
    long double F[3], M[3];
    for (int c = 0; c < 3; ++c) {
      F[c] = -w * T[2][c];
      M[c] = -(mx * T[0][c] + my * T[1][c]);
    }
    o.DodajSile(e.Dane.Wezly[k], F);
    o.DodajMoment(e.Dane.Wezly[k], M);
  }
}

// What the temperature loads of a bar take: its axes R, its vector d and
// length L, its material and section.
struct PretTermiczny {
  Macierz3 R;
  long double d[3] = {}, L = 0;
  const TMaterial* mat = nullptr;
  const TPrzekroj* prz = nullptr;
};

// False for a bar of no length, or whose material or section the task
// does not hold: such a bar takes no temperature load.
bool DanePretaTermicznego(const Solver& s, const TDaneSolveraBES& b, const Tablice& t, PretTermiczny& q) {
  if (!WektorPreta(s, b, q.d)) return false;
  q.L = std::sqrt(q.d[0] * q.d[0] + q.d[1] * q.d[1] + q.d[2] * q.d[2]);
  if (!(q.L > 0) || !OsiePreta(s, b, q.R)) return false;
  q.mat = t.Material(b.Dane.Material);
  q.prz = t.Przekroj(b.Dane.Przekroj);
  return q.mat && q.prz;
}

struct BlokWynikow {
  std::vector<TWynikPreta> swb;
  std::vector<TWynikPlaskiego> swp;
  bool jestSWB = false, jestSWP = false;
  void Czytaj(const Solver& s, int v) {
    const auto& h = s.Naglowek();
    if (h.LiczbaPretowSolvera > 0)
      jestSWB = CzytajBlok(PlikZadania(s.Plik("SWB"), sizeof(TWynikPreta)), v, h.LiczbaPretowSolvera, swb);
    if (h.LiczbaPlaskichSolvera > 0)
      jestSWP = CzytajBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), v, h.LiczbaPlaskichSolvera, swp);
  }
  void Zapisz(const Solver& s, int v) const {
    if (jestSWB) ZapiszBlok(PlikZadania(s.Plik("SWB"), sizeof(TWynikPreta)), v, swb);
    if (jestSWP) ZapiszBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), v, swp);
  }
  TWynikPreta* Pret(int i) { return jestSWB && i >= 1 && i <= static_cast<int>(swb.size()) ? &swb[i - 1] : nullptr; }
  TWynikPlaskiego* Element(int e) {
    return jestSWP && e >= 1 && e <= static_cast<int>(swp.size()) ? &swp[e - 1] : nullptr;
  }
};

// The node temperatures of a case, per solver node: T+ and T- of the
// records, those with a negative node number (a difference across y')
// apart, each record scaled by its case's factor in this case.
struct TemperaturyWezlow {
  std::vector<long double> Tp, Tm, Tp2, Tm2;
};

TemperaturyWezlow ZbierzTemperatury(const Solver& s, const ObciazeniaSchematu& o, int wezly) {
  const TNaglowekZadania& h = s.Naglowek();
  std::vector<TTemperatura> ten;
  CzytajWejscie(s, "TEN", ten);
  TemperaturyWezlow t;
  t.Tp.assign(wezly + 1, 0), t.Tm.assign(wezly + 1, 0), t.Tp2.assign(wezly + 1, 0), t.Tm2.assign(wezly + 1, 0);
  const std::int64_t limit = static_cast<std::int64_t>(h.LiczbaWezlow) + std::max(0, h.LiczbaWezlowDodanych);
  for (const auto& r : ten) {
    const std::int64_t m = std::llabs(static_cast<std::int64_t>(r.Wezel));
    if (m < 1 || m > std::max<std::int64_t>(limit, wezly)) continue;
    const double f = o.Wspolczynnik(r.Schemat);
    const int sn = s.wezly.WezelSolvera(m);
    if (f == 0 || sn < 1 || sn > wezly) continue;
    if (r.Wezel < 0) {
      t.Tp2[sn] += f * r.TPlus;
      t.Tm2[sn] += f * r.TMinus;
    } else {
      t.Tp[sn] += f * r.TPlus;
      t.Tm[sn] += f * r.TMinus;
    }
  }
  return t;
}

// Bars: the axial force of the mean temperature of the first node and the
// moments of its two differences, as nodal loads and fixed-end forces.
void TemperaturyPretow(Solver& s, ObciazeniaSchematu& o, const TemperaturyWezlow& T, const Tablice& t,
                       BlokWynikow& blok, int wezly) {
  const bool jednostkowe = s.Naglowek().FlagaGrubosci != 0;
  PretyPrzebiegu prety;
  if (!prety.Czytaj(s)) return;
  const auto &Tp = T.Tp, &Tm = T.Tm, &Tp2 = T.Tp2, &Tm2 = T.Tm2;
  for (int i = 1; i <= static_cast<int>(prety.bes.size()); ++i) {
    const TDaneSolveraBES& b = prety.bes[i - 1];
    const int a = b.Dane.Wezel1, c = b.Dane.Wezel2;
    if (a < 1 || c < 1 || a > wezly || c > wezly) continue;
    const bool zwykle = Tp[a] != 0 || Tm[a] != 0 || Tp[c] != 0 || Tm[c] != 0;
    const bool poprzeczne = Tp2[a] != 0 || Tm2[a] != 0;
    if (!zwykle && !poprzeczne) continue;
    if (!StanSchematu::Flaga(s.schemat.WezelUzyty, a) || !StanSchematu::Flaga(s.schemat.WezelUzyty, c)) continue;
    PretTermiczny q;
    if (!DanePretaTermicznego(s, b, t, q)) continue;
    const auto& R = q.R;
    const TMaterial* mat = q.mat;
    const TPrzekroj* prz = q.prz;
    const long double E = mat->E * 1000.0L, al = mat->AlfaX;
    const long double A = prz->A / 1e4L, I1 = prz->Jz / 1e8L, I2 = prz->Jy / 1e8L;
    long double h1, h2;
    GlebokosciPrzekroju(*prz, jednostkowe, h1, h2);
    const bool obrocony = b.Dane.ObrotPrzekroju == 1 || b.Dane.ObrotPrzekroju == 3;
    const long double NT = E * A * al * ((Tp[a] + Tm[a]) / 2 + (Tp2[a] + Tm2[a]) / 2);
    const long double MT = -E * al * (obrocony ? I2 / h2 : I1 / h1) * (Tp[a] - Tm[a]);
    const long double MY = E * al * (obrocony ? I1 / h1 : I2 / h2) * (Tp2[a] - Tm2[a]);
    long double Fa[3], Fb[3], Ma[3], Mb[3];
    for (int k = 0; k < 3; ++k) {
      Fa[k] = -NT * q.d[k] / q.L;
      Fb[k] = NT * q.d[k] / q.L;
      Ma[k] = -(MT * R[2][k] + MY * R[1][k]);
      Mb[k] = MT * R[2][k] + MY * R[1][k];
    }
    o.DodajSile(a, Fa);
    o.DodajSile(c, Fb);
    o.DodajMoment(a, Ma);
    o.DodajMoment(c, Mb);
    if (TWynikPreta* w = blok.Pret(i)) {
      w->SilyPoczatek[0] += static_cast<double>(NT);
      w->SilyPoczatek[4] += static_cast<double>(MY);
      w->SilyPoczatek[5] += static_cast<double>(MT);
      w->SilyKoniec[0] -= static_cast<double>(NT);
      w->SilyKoniec[4] -= static_cast<double>(MY);
      w->SilyKoniec[5] -= static_cast<double>(MT);
    }
  }
}

// The membrane load of the mean node temperatures Tsr of a wall,
// axisymmetric or shell element e: the element's initial-strain forces at
// its nodes (turned to global axes for a shell) and its initial stresses.
bool TemperaturaBlonowa(Solver& s, ObciazeniaSchematu& o, const Tablice& t, BlokWynikow& blok,
                        const TDaneSolveraPLS& el, int e, int n, const long double Tsr[5]) {
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  const TMaterial* mat = t.Material(el.Dane.Material);
  if (!mat) return PrzerwijObliczenia(s, "BŁĄD", "Nie ma danych materiałowych");
  TMacierzSprezystosci D = {};
  bool orto = false;
  long double alfa[3];
  double nu = 0, E = 0;
  StaleMaterialuElementu(kModelTarcza, *mat, D, orto, alfa, nu, E);
  if (!orto) MacierzSprezystosci(typ != TypModeluZadania::OsiowaSymetria && el.Dane.Znacznik / 100 != 1, D, E, nu);
  const long double eps0[4] = {alfa[0], alfa[1], alfa[0], 0};
  const double grubosc =
      typ == TypModeluZadania::OsiowaSymetria ? 1.0 : static_cast<double>(t.Grubosc(el.Dane.Grubosc, false));
  long double X[5], Y[5], psi = 0;
  if (typ == TypModeluZadania::Powloka) {
    if (!UkladLokalnyElementuPlaskiego(s, el, X, Y, psi, s.MacierzElementu))
      return PrzerwijObliczenia(s, "BŁĄD", "Brak transformacji w el: " + std::to_string(e));
  } else {
    for (int k = 0; k < n; ++k) {
      X[k] = s.wezly.Wspolrzedne[el.Dane.Wezly[k] - 1][0];
      Y[k] = s.wezly.Wspolrzedne[el.Dane.Wezly[k] - 1][1];
    }
  }
  ElementTarczy m;
  const BladElementu b = ZbudujElementTarczy(typ == TypModeluZadania::OsiowaSymetria ? kModelOsiowy : kModelTarcza, n,
                                             X, Y, D, grubosc, m, Tsr, eps0);
  if (b == BladElementu::ZerowyWyznacznik)
    return PrzerwijObliczenia(s, "BŁĄD", "Zerowy wyznacznik w", "elemencie nr: " + std::to_string(e));
  if (b == BladElementu::ZerowePole) return PrzerwijObliczenia(s, "UWAGA", "Zerowe pole w elemencie: " + std::to_string(e));
  for (int k = 0; k < n; ++k) {
    long double F[3] = {m.F2[2 * k], m.F2[2 * k + 1], 0};
    if (typ == TypModeluZadania::Powloka) {
      long double G[3];
      for (int c = 0; c < 3; ++c) G[c] = F[0] * s.MacierzElementu[0][c] + F[1] * s.MacierzElementu[1][c];
      o.DodajSile(el.Dane.Wezly[k], G);
    } else {
      o.DodajSile(el.Dane.Wezly[k], F);
    }
  }
  if (TWynikPlaskiego* w = blok.Element(e))
    for (int c = 0; c < 4; ++c) w->Naprezenia[c] += static_cast<double>(m.S0[c]);
  return true;
}

// Plane elements: the membrane load of the mean temperatures (walls,
// axisymmetric solids, shells) and the bending of the difference across
// the thickness (plates, shells).
bool TemperaturyElementowPlaskich(Solver& s, ObciazeniaSchematu& o, const TemperaturyWezlow& T, const Tablice& t,
                                  BlokWynikow& blok, int wezly) {
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  const int N = std::max(0, s.Naglowek().LiczbaPlaskichSolvera);
  std::vector<TDaneSolveraPLS> pls;
  if (!CzytajElementyPlaskie(s, pls)) return false;
  PlikRoboczy pse;
  const bool zUdzialami = pse.Otworz(s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE);
  TUdzialyWezlowPlaskiego rek;
  for (int e = 1; e <= N; ++e) {
    if (StanSchematu::Flaga(s.schemat.PlaskieWylaczone, e)) continue;
    const TDaneSolveraPLS& el = pls[e - 1];
    const int n = LiczbaWezlowElementu(el);
    bool wezlyDobre = n >= 3;
    for (int k = 0; k < n; ++k) wezlyDobre = wezlyDobre && el.Dane.Wezly[k] <= wezly;
    if (!wezlyDobre) continue;
    long double Tsr[5], Tr[5];
    bool blonowe = false, zginane = false;
    for (int k = 0; k < n; ++k) {
      const int w = el.Dane.Wezly[k];
      Tsr[k] = (T.Tp[w] + T.Tm[w]) / 2;
      Tr[k] = T.Tp[w] - T.Tm[w];
      blonowe = blonowe || Tsr[k] != 0;
      zginane = zginane || Tr[k] != 0;
    }
    if (blonowe &&
        (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Powloka) &&
        !TemperaturaBlonowa(s, o, t, blok, el, e, n, Tsr))
      return false;
    if (zginane && (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) && zUdzialami &&
        pse.Czytaj(e - 1, &rek)) {
      long double sp = 0, sm = 0;
      for (int k = 0; k < n; ++k) {
        const int w = el.Dane.Wezly[k];
        sp += T.Tp[w] / n;
        sm += T.Tm[w] / n;
      }
      const long double grubosc = t.Grubosc(el.Dane.Grubosc, false);
      if (grubosc > 0) ZginanieTermiczne(o, el, rek, -(sp - sm) / grubosc, blok.Element(e));
    }
  }
  Jednostkowa(s.MacierzElementu);
  return true;
}

}  // namespace

bool WektorObciazenTEN(Solver& s, ObciazeniaSchematu& o, int v) {
  const TNaglowekZadania& h = s.Naglowek();
  const int wezly = static_cast<int>(s.wezly.Wspolrzedne.size());
  const TemperaturyWezlow T = ZbierzTemperatury(s, o, wezly);
  Tablice t;
  t.Czytaj(s);
  BlokWynikow blok;
  blok.Czytaj(s, v);
  if (h.LiczbaPretowSolvera > 0) TemperaturyPretow(s, o, T, t, blok, wezly);
  if (h.LiczbaPlaskichSolvera > 0 && !TemperaturyElementowPlaskich(s, o, T, t, blok, wezly)) return false;
  blok.Zapisz(s, v);
  return true;
}
bool WektorObciazenTEB(Solver& s, ObciazeniaSchematu& o, int v) {
  const TNaglowekZadania& h = s.Naglowek();
  Tablice t;
  t.Czytaj(s);
  const bool jednostkowe = h.FlagaGrubosci != 0;
  BlokWynikow blok;
  blok.Czytaj(s, v);
  std::vector<TTemperatura> teb, tep;
  const bool saTEB = PlikZadania(s.Plik("TEB"), sizeof(TTemperatura)).CzytajWszystkie(teb) == StanPliku::Ok;
  const bool saTEP = PlikZadania(s.Plik("TEP"), sizeof(TTemperatura)).CzytajWszystkie(tep) == StanPliku::Ok;
  if (saTEB && h.LiczbaPretowSolvera > 0) {
    PretyPrzebiegu prety;
    if (prety.Czytaj(s)) {
      std::vector<long double> S1(prety.bes.size() + 1, 0), S2(prety.bes.size() + 1, 0);
      for (const auto& r : teb) {
        const double f = o.Wspolczynnik(r.Schemat);
        const int i = prety.Indeks(r.Wezel);
        if (f == 0 || i < 1 || StanSchematu::Flaga(s.schemat.PretyWylaczone, i)) continue;
        S1[i] += f * r.TPlus;
        S2[i] += f * r.TMinus;
      }
      for (int i = 1; i <= static_cast<int>(prety.bes.size()); ++i) {
        if (S1[i] == 0 && S2[i] == 0) continue;
        const TDaneSolveraBES& b = prety.bes[i - 1];
        PretTermiczny q;
        if (!DanePretaTermicznego(s, b, t, q)) continue;
        const auto& R = q.R;
        const TMaterial* mat = q.mat;
        const TPrzekroj* prz = q.prz;
        const long double E = mat->E * 1000.0L, al = mat->AlfaX, I1 = prz->Jz / 1e8L, I2 = prz->Jy / 1e8L;
        long double h1, h2;
        GlebokosciPrzekroju(*prz, jednostkowe, h1, h2);
        long double Mz, My;
        if (b.Dane.ObrotPrzekroju == 1 || b.Dane.ObrotPrzekroju == 3) {
          Mz = -E * al * I2 * S1[i] / h2;
          My = E * al * I1 * S2[i] / h1;
        } else {
          Mz = -E * al * I1 * S1[i] / h1;
          My = E * al * I2 * S2[i] / h2;
        }
        long double Ma[3], Mb[3];
        for (int k = 0; k < 3; ++k) {
          Mb[k] = My * R[1][k] + Mz * R[2][k];
          Ma[k] = -Mb[k];
        }
        o.DodajMoment(b.Dane.Wezel1, Ma);
        o.DodajMoment(b.Dane.Wezel2, Mb);
        if (TWynikPreta* w = blok.Pret(i)) {
          w->SilyPoczatek[4] += static_cast<double>(My);
          w->SilyPoczatek[5] += static_cast<double>(Mz);
          w->SilyKoniec[4] -= static_cast<double>(My);
          w->SilyKoniec[5] -= static_cast<double>(Mz);
        }
      }
    }
  }
  const int N = std::max(0, h.LiczbaPlaskichSolvera);
  if (saTEP && N > 0) {
    std::vector<TDaneSolveraPLS> pls;
    if (!CzytajElementyPlaskie(s, pls)) return false;
    PlikRoboczy pse;
    if (pse.Otworz(s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE)) {
      TUdzialyWezlowPlaskiego rek;
      for (const auto& r : tep) {
        const double f = o.Wspolczynnik(r.Schemat);
        const int e = r.Wezel;
        if (f == 0 || e < 1 || e > N || StanSchematu::Flaga(s.schemat.PlaskieWylaczone, e)) continue;
        const long double grubosc = t.Grubosc(pls[e - 1].Dane.Grubosc, jednostkowe);
        if (!(grubosc > 0) || !pse.Czytaj(e - 1, &rek)) continue;
        ZginanieTermiczne(o, pls[e - 1], rek, -f * r.TMinus / grubosc, blok.Element(e));
      }
    }
  }
  blok.Zapisz(s, v);
  return true;
}

}  // namespace qd6::kalder
