#include "solver/prety/obciazenia_pretow.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "solver/przekroje.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {

constexpr long double kNaMasy = 0.1019367991845056L;  // 1 / 9.81

bool ModelKratowy(int typ) { return typ == 1 || typ == 2; }

long double Dlugosc(const long double d[3]) { return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]); }

// Adds local force and moment triples at the two ends of a bar, turned back
// to global axes with R, to its nodes and to the sums of case v.
void DodajKonceGlobalnie(ObciazeniaSchematu& o, int v, const TDaneSolveraBES& b, const Macierz3 R,
                         const long double F1[3], const long double M1[3], const long double F2[3],
                         const long double M2[3], long double f) {
  long double g[4][3];
  ObrocWstecz(R, F1, g[0]);
  ObrocWstecz(R, M1, g[1]);
  ObrocWstecz(R, F2, g[2]);
  ObrocWstecz(R, M2, g[3]);
  for (auto& w : g)
    for (auto& x : w) x *= f;
  o.DodajSile(b.Dane.Wezel1, g[0]);
  o.DodajMoment(b.Dane.Wezel1, g[1]);
  o.DodajSile(b.Dane.Wezel2, g[2]);
  o.DodajMoment(b.Dane.Wezel2, g[3]);
  const long double sf[3] = {g[0][0] + g[2][0], g[0][1] + g[2][1], g[0][2] + g[2][2]};
  const long double sm[3] = {g[1][0] + g[3][0], g[1][1] + g[3][1], g[1][2] + g[3][2]};
  o.DodajDoSum(v, 0, sf);
  o.DodajDoSum(v, 3, sm);
}

}  // namespace

bool WektorCiezaruWlasnego(Solver& s, ObciazeniaSchematu& o, bool dodajMasy, bool jednostkiMas, double gx,
                           double gy, double gz, int v) {
  const TNaglowekZadania& h = s.Naglowek();
  const long double c = jednostkiMas ? kNaMasy : 1.0L;
  const long double g[3] = {gx, gy, gz};
  PretyPrzebiegu prety;
  TabliceMaterialow t;
  prety.Czytaj(s);
  t.CzytajMaterialy(s);
  t.CzytajPrzekroje(s);
  const int n = static_cast<int>(prety.bes.size());
  const bool wyniki = TypModelu(h) > TypModeluZadania::Krata3D && n > 0;
  std::vector<TWynikPreta> blok;
  const PlikZadania swb(s.Plik("SWB"), sizeof(TWynikPreta));
  if (wyniki) CzytajBlok(swb, v, n, blok);

  PolePoczatkuPreta pole;
  for (int i = 0; i < n; ++i) {
    const auto& b = prety.bes[i];
    const auto& p = b.Dane;
    if (p.Material == 0 || !t.Istnieje(p.Material))
      return PrzerwijObliczenia(s, "UWAGA", "Nie ma danych materiałowych",
                                "Nie można obliczyć obciążeń ciężarem własnym");
    long double d[3];
    if (!WektorPreta(s, b, d)) continue;
    const long double L = Dlugosc(d);
    if (!(L > 0)) continue;
    const long double A1 = pole.A(s, t, b);
    long double W = c * L * t.Ciezar(p.Material) * A1 / 2;
    if (p.Material2 != 0 && p.Przekroj2 != 0) W += c * L * t.Ciezar(p.Material2) * t.A(p.Przekroj2) / 2;
    const long double suma[3] = {2 * W * g[0], 2 * W * g[1], 2 * W * g[2]};
    o.DodajDoSum(v, 0, suma);
    if (ModelKratowy(h.TypModelu) || p.RodzajPreta == 2 || p.RodzajPreta == 3) {
      const long double F[3] = {g[0] * W, g[1] * W, g[2] * W};
      o.DodajSile(p.Wezel1, F);
      o.DodajSile(p.Wezel2, F);
      continue;
    }
    Macierz3 R;
    OsiePreta(s, b, R);
    const long double q[3] = {g[0] * 2 * W / L, g[1] * 2 * W / L, g[2] * 2 * W / L};
    long double pl[3];
    Obroc(R, q, pl);
    const long double F[3] = {pl[0] * L / 2, pl[1] * L / 2, pl[2] * L / 2};
    const long double M1[3] = {0, -pl[2] * L * L / 12, pl[1] * L * L / 12};
    const long double M2[3] = {0, pl[2] * L * L / 12, -pl[1] * L * L / 12};
    long double G[4][3];
    ObrocWstecz(R, F, G[0]);
    ObrocWstecz(R, M1, G[1]);
    ObrocWstecz(R, M2, G[3]);
    o.DodajSile(p.Wezel1, G[0]);
    o.DodajMoment(p.Wezel1, G[1]);
    o.DodajSile(p.Wezel2, G[0]);
    o.DodajMoment(p.Wezel2, G[3]);
    if (wyniki) {
      TWynikPreta& w = blok[i];
      for (int k = 0; k < 3; ++k) {
        w.ObciazeniaPrzesla[k] += static_cast<double>(pl[k]);
        w.ObciazeniaPrzesla[3 + k] += static_cast<double>(pl[k]);
        w.SilyPoczatek[k] -= static_cast<double>(F[k]);
        w.SilyPoczatek[3 + k] -= static_cast<double>(M1[k]);
        w.SilyKoniec[k] -= static_cast<double>(F[k]);
        w.SilyKoniec[3 + k] -= static_cast<double>(M2[k]);
      }
    }
  }
  if (wyniki) ZapiszBlok(swb, v, blok);

  if (dodajMasy) {
    std::vector<TMasa> masy;
    CzytajWejscie(s, "MAS", masy);
    for (const auto& m : masy) {
      const std::int32_t w = s.wezly.WezelSolvera(m.Wezel);
      if (w < 1) continue;
      const long double sila = static_cast<long double>(m.Masa) * 9.81L / 1000.0L;
      const long double F[3] = {sila * g[0], sila * g[1], sila * g[2]};
      o.DodajSile(w, F);
      o.DodajDoSum(v, 0, F);
    }
  }
  return true;
}

void WektorSilSkupionych(Solver& s, ObciazeniaSchematu& o, int v) {
  Jednostkowa(s.MacierzElementu);
  std::vector<TSilaSkupiona> sily;
  CzytajWejscie(s, "SKU", sily);
  const auto& uzyte = s.schemat.WezelUzyty;
  for (const auto& r : sily) {
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const std::int32_t n = s.wezly.WezelSolvera(r.Wezel);
    if (n < 1 || n > static_cast<std::int32_t>(uzyte.size()) || !uzyte[n - 1]) continue;
    Macierz3 M;
    Jednostkowa(M);
    const auto& uklady = s.wezly.UkladWezla;
    if (!uklady.empty() && n <= static_cast<std::int32_t>(uklady.size()) && uklady[n - 1] >= 1 &&
        uklady[n - 1] <= s.wezly.LiczbaKIW)
      TransformacjaKoncaElementu(s, n, M);  // columns: the node's axes
    const long double P[3] = {r.P[0], r.P[1], r.P[2]}, Mo[3] = {r.M[0], r.M[1], r.M[2]};
    long double F[3], G[3];
    Obroc(M, P, F);
    Obroc(M, Mo, G);
    for (int k = 0; k < 3; ++k) F[k] *= f, G[k] *= f;
    o.DodajSile(n, F);
    o.DodajMoment(n, G);
    o.DodajDoSum(v, 0, F);
    o.DodajDoSum(v, 3, G);
  }
}

namespace {

struct DaneLinii {
  std::vector<TTypLinii> typy;
  std::vector<double> obwody;  // per section from 1 (cm); [0] = 0
};

long double Wartosc(float poczatek, float koniec, float p) {
  return static_cast<long double>(poczatek) + (static_cast<long double>(koniec) - poczatek) * p;
}

void ObciazenieLinioweNaPrecie(const Solver& s, ObciazeniaSchematu& o, const TObcLiniowe& r, int v, double f,
                               const DaneLinii& dane, const TDaneSolveraBES& b, TWynikPreta* wynik) {
  const TNaglowekZadania& h = s.Naglowek();
  const TTypLinii& typ = dane.typy[r.Typ - 1];
  using R = TRodzajLinii;
  const R rodzaj = typ.Rodzaj;
  long double d[3];
  if (!WektorPreta(s, b, d)) return;
  const long double L = Dlugosc(d);
  if (!(L > 0)) return;
  long double q1[3] = {}, q2[3] = {}, m1[3] = {}, m2[3] = {};
  if (rodzaj == R::rlLod) {
    const int prz = b.Dane.Przekroj;
    const long double P = prz >= 1 && prz < static_cast<int>(dane.obwody.size()) ? dane.obwody[prz] : 0.0L;
    // The direction is a unit vector whatever length it was given.
    long double g[3] = {typ.PoczatekSily[0], typ.PoczatekSily[1], typ.PoczatekSily[2]};
    const long double lg = Dlugosc(g);
    if (lg > 0)
      for (auto& x : g) x /= lg;
    const long double w = static_cast<long double>(typ.KoniecSily[0]) * (P / 100) * typ.KoniecSily[1];
    for (int k = 0; k < 3; ++k) q1[k] = q2[k] = w * g[k];
  } else if (rodzaj == R::rlWiatrZ) {
    q1[1] = Wartosc(typ.PoczatekSily[2], typ.KoniecSily[2], r.Pozycja1);
    q2[1] = Wartosc(typ.PoczatekSily[2], typ.KoniecSily[2], r.Pozycja2);
  } else {
    for (int k = 0; k < 3; ++k) {
      q1[k] = Wartosc(typ.PoczatekSily[k], typ.KoniecSily[k], r.Pozycja1);
      q2[k] = Wartosc(typ.PoczatekSily[k], typ.KoniecSily[k], r.Pozycja2);
      m1[k] = Wartosc(typ.PoczatekMomentu[k], typ.KoniecMomentu[k], r.Pozycja1);
      m2[k] = Wartosc(typ.PoczatekMomentu[k], typ.KoniecMomentu[k], r.Pozycja2);
    }
  }
  const int n1 = b.Dane.Wezel1, n2 = b.Dane.Wezel2;
  const bool kratowy = ModelKratowy(h.TypModelu) || b.Dane.RodzajPreta == 2 || b.Dane.RodzajPreta == 3;
  if (kratowy) {
    long double F1[3] = {}, F2[3] = {}, S[3] = {};
    if (rodzaj == R::rlCiezar || rodzaj == R::rlSnieg || rodzaj == R::rlLod) {
      const long double Lk[3] = {std::sqrt(d[1] * d[1] + d[2] * d[2]), std::sqrt(d[0] * d[0] + d[2] * d[2]),
                                 std::sqrt(d[0] * d[0] + d[1] * d[1])};
      for (int k = 0; k < 3; ++k) {
        const long double l = rodzaj == R::rlSnieg ? Lk[k] : L;
        if (rodzaj == R::rlLod) {
          F1[k] = F2[k] = f * l / 4 * (q1[k] + q2[k]);
        } else {
          F1[k] = f * l / 8 * (3 * q1[k] + q2[k]);
          F2[k] = f * l / 8 * (q1[k] + 3 * q2[k]);
        }
        S[k] = F1[k] + F2[k];
      }
    } else if (rodzaj == R::rlWiatr) {
      Macierz3 T;
      MacierzTransformacjiPreta(true, T, d[0], d[1], d[2], 0, 0, 0, h.TypModelu);
      long double l1[3], l2[3];
      for (int k = 0; k < 3; ++k) {
        l1[k] = f * L / 8 * (3 * q1[k] + q2[k]);
        l2[k] = f * L / 8 * (q1[k] + 3 * q2[k]);
      }
      ObrocWstecz(T, l1, F1);
      ObrocWstecz(T, l2, F2);
      for (int k = 0; k < 3; ++k) S[k] = F1[k] + F2[k];
    } else {
      return;
    }
    o.DodajSile(n1, F1);
    o.DodajSile(n2, F2);
    o.DodajDoSum(v, 0, S);
    return;
  }

  // Beam bars: the bar axes the stiffness was built in.
  Macierz3 T;
  if (rodzaj == R::rlWiatrZ) {
    if (!MacierzTransformacjiPreta(false, T, d[0], d[1], d[2], 0, 0, 1, h.TypModelu))
      MacierzTransformacjiPreta(true, T, d[0], d[1], d[2], 0, 0, 0, h.TypModelu);
  } else {
    OsiePreta(s, b, T);
  }
  if (rodzaj == R::rlSnieg) {
    const long double e[3] = {d[0] / L, d[1] / L, d[2] / L};
    const long double sk[3] = {std::sqrt(e[1] * e[1] + e[2] * e[2]), std::sqrt(e[0] * e[0] + e[2] * e[2]),
                               std::sqrt(e[0] * e[0] + e[1] * e[1])};
    for (int k = 0; k < 3; ++k) q1[k] *= sk[k], q2[k] *= sk[k], m1[k] *= sk[k], m2[k] *= sk[k];
  }
  if (rodzaj == R::rlCiezar || rodzaj == R::rlSnieg || rodzaj == R::rlLod) {
    Obroc(T, q1, q1);
    Obroc(T, q2, q2);
    Obroc(T, m1, m1);
    Obroc(T, m2, m2);
  }
  if (b.Mnoznik > 0)
    for (int k = 0; k < 3; ++k) q1[k] *= b.Mnoznik, q2[k] *= b.Mnoznik, m1[k] *= b.Mnoznik, m2[k] *= b.Mnoznik;
  long double dq[3], dm[3];
  for (int k = 0; k < 3; ++k) dq[k] = q2[k] - q1[k], dm[k] = m2[k] - m1[k];
  const long double L2 = L * L;
  const long double F1[3] = {L * (q1[0] / 2 + dq[0] / 6), L * (q1[1] / 2 + 3 * dq[1] / 20),
                             L * (q1[2] / 2 + 3 * dq[2] / 20)};
  const long double M1[3] = {L * (m1[0] / 2 + dm[0] / 6),
                             -L2 * (q1[2] / 12 + dq[2] / 30) + L * (m1[1] / 2 + 3 * dm[1] / 20),
                             L2 * (q1[1] / 12 + dq[1] / 30) + L * (m1[2] / 2 + 3 * dm[2] / 20)};
  const long double F2[3] = {L * (q1[0] / 2 + dq[0] / 3), L * (q1[1] / 2 + 7 * dq[1] / 20),
                             L * (q1[2] / 2 + 7 * dq[2] / 20)};
  const long double M2[3] = {L * (m1[0] / 2 + dm[0] / 3),
                             L2 * (q1[2] / 12 + dq[2] / 20) + L * (m1[1] / 2 + 7 * dm[1] / 20),
                             -L2 * (q1[1] / 12 + dq[1] / 20) + L * (m1[2] / 2 + 7 * dm[2] / 20)};
  DodajKonceGlobalnie(o, v, b, T, F1, M1, F2, M2, f);
  if (wynik) {
    for (int k = 0; k < 3; ++k) {
      wynik->ObciazeniaPrzesla[k] += static_cast<double>(f * q1[k]);
      wynik->ObciazeniaPrzesla[3 + k] += static_cast<double>(f * q2[k]);
      wynik->ObciazeniaPrzesla[6 + k] += static_cast<double>(f * m1[k]);
      wynik->ObciazeniaPrzesla[9 + k] += static_cast<double>(f * m2[k]);
      wynik->SilyPoczatek[k] -= static_cast<double>(f * F1[k]);
      wynik->SilyPoczatek[3 + k] -= static_cast<double>(f * M1[k]);
      wynik->SilyKoniec[k] -= static_cast<double>(f * F2[k]);
      wynik->SilyKoniec[3 + k] -= static_cast<double>(f * M2[k]);
    }
  }
}

void ObciazenieLinioweNaKrawedzi(const Solver& s, ObciazeniaSchematu& o, const TObcLiniowe& r, int v, double f,
                                 const DaneLinii& dane, int A, int B) {
  const TypModeluZadania typModelu = TypModelu(s.Naglowek());
  const TTypLinii& typ = dane.typy[r.Typ - 1];
  using Rl = TRodzajLinii;
  const Rl rodzaj = typ.Rodzaj;
  const auto& XA = s.wezly.Wspolrzedne[A - 1];
  const auto& XB = s.wezly.Wspolrzedne[B - 1];
  const long double d[3] = {static_cast<long double>(XB[0]) - XA[0], static_cast<long double>(XB[1]) - XA[1],
                            static_cast<long double>(XB[2]) - XA[2]};
  const long double L = Dlugosc(d);
  if (!(L > 0)) return;
  long double F1[3], F2[3], M1[3], M2[3];
  for (int k = 0; k < 3; ++k) {
    F1[k] = Wartosc(typ.PoczatekSily[k], typ.KoniecSily[k], r.Pozycja1);
    F2[k] = Wartosc(typ.PoczatekSily[k], typ.KoniecSily[k], r.Pozycja2);
    M1[k] = Wartosc(typ.PoczatekMomentu[k], typ.KoniecMomentu[k], r.Pozycja1);
    M2[k] = Wartosc(typ.PoczatekMomentu[k], typ.KoniecMomentu[k], r.Pozycja2);
  }
  if (typModelu == TypModeluZadania::OsiowaSymetria || typModelu == TypModeluZadania::Tarcza ||
      typModelu == TypModeluZadania::Powloka) {
    if (rodzaj == Rl::rlCiezar || rodzaj == Rl::rlLiniowe || rodzaj == Rl::rlSnieg) {
      const long double Lk[3] = {std::sqrt(d[1] * d[1] + d[2] * d[2]), std::sqrt(d[0] * d[0] + d[2] * d[2]),
                                 std::sqrt(d[0] * d[0] + d[1] * d[1])};
      long double a[6], b[6], sum[6];
      for (int k = 0; k < 6; ++k) {
        const long double l = rodzaj == Rl::rlSnieg ? Lk[k % 3] : L;
        const long double s1 = k < 3 ? F1[k] : M1[k - 3], s2 = k < 3 ? F2[k] : M2[k - 3];
        a[k] = f * l / 8 * (3 * s1 + s2);
        b[k] = f * l / 8 * (s1 + 3 * s2);
        sum[k] = a[k] + b[k];
      }
      o.DodajSile(A, a);
      o.DodajMoment(A, a + 3);
      o.DodajSile(B, b);
      o.DodajMoment(B, b + 3);
      o.DodajDoSum(v, 0, sum);
      o.DodajDoSum(v, 3, sum + 3);
    } else if (rodzaj == Rl::rlWiatr) {
      double P1[3] = {XA[0], XA[1], XA[2]}, P2[3] = {XB[0], XB[1], XB[2]}, R[3];
      PrzeksztalcPunkt(P1, P2, R);
      Macierz3 E;  // columns: the edge axes
      if (!UkladLokalnyPreta(P1, P2, R, E)) return;
      long double l1[3], l2[3], a[3], b[3];
      for (int k = 0; k < 3; ++k) {
        l1[k] = f * L / 8 * (3 * F1[k] + F2[k]);
        l2[k] = f * L / 8 * (F1[k] + 3 * F2[k]);
      }
      Obroc(E, l1, a);
      Obroc(E, l2, b);
      o.DodajSile(A, a);
      o.DodajSile(B, b);
      o.DodajDoSum(v, 0, a);
      o.DodajDoSum(v, 0, b);
    }
    return;
  }
  if (typModelu == TypModeluZadania::Plyta) {
    const long double a[3] = {0, 0, f * L / 8 * (3 * F1[2] + F2[2])};
    const long double b[3] = {0, 0, f * L / 8 * (F1[2] + 3 * F2[2])};
    const long double ma[3] = {f / 8 * ((3 * M1[0] + M2[0]) * d[0] - (3 * M1[1] + M2[1]) * d[1]),
                               f / 8 * ((3 * M1[0] + M2[0]) * d[1] + (3 * M1[1] + M2[1]) * d[0]), 0};
    const long double mb[3] = {f / 8 * ((M1[0] + 3 * M2[0]) * d[0] - (M1[1] + 3 * M2[1]) * d[1]),
                               f / 8 * ((M1[0] + 3 * M2[0]) * d[1] + (M1[1] + 3 * M2[1]) * d[0]), 0};
    o.DodajSile(A, a);
    o.DodajMoment(A, ma);
    o.DodajSile(B, b);
    o.DodajMoment(B, mb);
    const long double sf[3] = {0, 0, f * L / 2 * (F1[2] + F2[2])};
    const long double sm[3] = {f * std::fabs(d[1]) * (M1[0] + M2[0]) / 2, f * std::fabs(d[0]) * (M1[1] + M2[1]) / 2,
                               0};
    o.DodajDoSum(v, 0, sf);
    o.DodajDoSum(v, 3, sm);
  }
}

}  // namespace

void WektorObciazenLiniowych(Solver& s, ObciazeniaSchematu& o, int v) {
  const TNaglowekZadania& h = s.Naglowek();
  DaneLinii dane;
  CzytajWejscie(s, "TYL", dane.typy);
  const int nT = static_cast<int>(dane.typy.size());
  const bool lod = std::any_of(dane.typy.begin(), dane.typy.end(), [](const TTypLinii& t) { return t.Rodzaj == TRodzajLinii::rlLod; });
  dane.obwody.assign(1, 0.0);
  if (lod) {
    std::vector<TPrzekroj> prz;
    CzytajWejscie(s, "PRZ", prz);
    // The sections of the run (LiczbaPRZ when the run has counted them).
    const std::size_t ile = s.LiczbaPRZ > 0 ? std::min<std::size_t>(prz.size(), static_cast<std::size_t>(s.LiczbaPRZ))
                                            : prz.size();
    for (std::size_t k = 0; k < ile; ++k) dane.obwody.push_back(prz[k].Obwod);
  }

  const PlikZadania lib(s.Plik("LIB"), sizeof(TObcLiniowe));
  if (lib.Istnieje()) {
    PretyPrzebiegu prety;
    prety.Czytaj(s);
    const int n = static_cast<int>(prety.bes.size());
    const bool wyniki = TypModelu(h) > TypModeluZadania::Krata3D && n > 0;
    const PlikZadania swb(s.Plik("SWB"), sizeof(TWynikPreta));
    std::vector<TWynikPreta> blok;
    if (wyniki) CzytajBlok(swb, v, n, blok);
    const PlikZadania lis(s.Plik("LIS"), sizeof(TObcLiniowe));
    std::vector<TObcLiniowe> rekordy;
    // Both were checked whole at the start of the run (SprawdzLiczbyDanych).
    static_cast<void>((lis.Istnieje() ? lis : lib).CzytajWszystkie(rekordy));  // checked whole at the start of the run
    std::vector<std::uint8_t> zrobione(prety.indeksy.size() + 1, 0);
    // A later record of a bar is dropped only where the editor replaces
    // loads rather than adding them (byte 258 clear).
    const bool tylkoPierwszy = RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa && h.DodacDoIstniejacego == 0;
    for (const auto& r : rekordy) {
      const double f = o.Wspolczynnik(r.Schemat);
      if (f == 0) continue;
      const std::int32_t pret = r.Element;
      if (pret < 1 || pret > h.LiczbaPretowSolvera) continue;
      const std::int32_t i = prety.Indeks(pret);
      if (i <= 0) continue;
      if (StanSchematu::Flaga(s.schemat.PretyWylaczone, i)) continue;
      if (static_cast<std::size_t>(pret) < zrobione.size() && zrobione[pret]) continue;
      if (r.Typ < 1 || r.Typ > nT) continue;
      ObciazenieLinioweNaPrecie(s, o, r, v, f, dane, prety.bes[i - 1], wyniki ? &blok[i - 1] : nullptr);
      if (tylkoPierwszy && static_cast<std::size_t>(pret) < zrobione.size()) zrobione[pret] = 1;
    }
    if (wyniki) ZapiszBlok(swb, v, blok);
  }

  std::vector<TObcLiniowe> krawedzie;
  CzytajWejscie(s, "LIP", krawedzie);
  const auto& uzyte = s.schemat.WezelUzyty;
  auto Aktywny = [&](std::int32_t n) { return n >= 1 && n <= static_cast<std::int32_t>(uzyte.size()) && uzyte[n - 1]; };
  for (const auto& r : krawedzie) {
    const double f = o.Wspolczynnik(r.Schemat);
    if (f == 0) continue;
    const std::int32_t A = s.wezly.WezelSolvera(r.Wezel1), B = s.wezly.WezelSolvera(r.Wezel2);
    if (!Aktywny(A) || !Aktywny(B)) continue;
    if (r.Typ < 1 || r.Typ > nT) continue;
    ObciazenieLinioweNaKrawedzi(s, o, r, v, f, dane, A, B);
  }
}

}  // namespace qd6::kalder
