#include "results/wartosci_przebiegu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/rekordy_podpor.h"
#include "common/tensory_plaskie.h"
#include "results/obwiednia.h"
#include "results/odpory_podloza.h"
#include "results/reakcje.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

int LiczbaPunktow(const Wyniki& w) { return static_cast<int>(w.Plaskie.PunktyPrzebiegu.size()); }

bool Obwiednia(const Wyniki& w) { return w.BiezacyWariant <= 0; }

// Writes the envelope bounds of point i: the maximum alone ("Tylko
// maximum"), the minimum alone ("Tylko minimum"), else the maximum at i and
// the minimum at n + i when the caller sized the array for both.
void WpiszObwiednie(const Wyniki& w, std::vector<double>& t, int i, double maks, double min) {
  const std::size_t n = w.Plaskie.PunktyPrzebiegu.size();
  if (static_cast<std::size_t>(i) >= t.size()) return;
  if (w.Menu.MaxObw) {
    t[i] = maks;
  } else if (w.Menu.MinObw) {
    t[i] = min;
  } else {
    t[i] = maks;
    if (n + i < t.size()) t[n + i] = min;
  }
}

void Wpisz(std::vector<double>& t, int i, double x) {
  if (i >= 0 && static_cast<std::size_t>(i) < t.size()) t[i] = x;
}

bool ElementIstnieje(const Wyniki& w, int e) { return e >= 1 && e <= static_cast<int>(w.ElementyPlaskie.size()); }

// The record turned into the frame of the active section plane: the
// membrane stresses and the moment tensor [[mx, mS], [mS, my]] (mS = −d6).
void DoPlaszczyzny(const Wyniki& w, int e, TWynikPlaskiego& r) {
  if (w.Plaskie.PlaszczyznaPrzekroju.empty()) return;
  double x, y, s;
  RzutujSilyNaPrzekroj(w, e, x, 0, r.Naprezenia[0], r.Naprezenia[1], r.Naprezenia[3], y, s);
  r.Naprezenia[0] = x, r.Naprezenia[1] = y, r.Naprezenia[3] = s;
  RzutujSilyNaPrzekroj(w, e, x, 0, r.Momenty[0], r.Momenty[1], -r.Momenty[2], y, s);
  r.Momenty[0] = x, r.Momenty[1] = y, r.Momenty[2] = -s;
}

// m1, m2, m3 of a record: mx, my (exchanged with "Wektor") and mS = −d6.
std::array<double, 3> Momenty(const Wyniki& w, const TWynikPlaskiego& r) {
  if (w.Plaskie.Menu.WektorMom) return {r.Momenty[1], r.Momenty[0], -r.Momenty[2]};
  return {r.Momenty[0], r.Momenty[1], -r.Momenty[2]};
}

}  // namespace

void WartosciUgiecDoMapy(Wyniki& w, std::vector<double>& t) {
  int c = 1;
  switch (w.WarstwyPretow.Pokaz.SkladowaUgiec) {
    case 5: c = 2; break;
    case 6: c = 3; break;
    case 7: c = 4; break;
    case 8: c = 5; break;
    case 9: c = 6; break;
    default: c = 1;
  }
  const int N = w.LiczbaWezlow();
  const int n = LiczbaPunktow(w);
  auto rekord = [&](const PlikZadania& f, int v, int p, TWynikSchematu& r) {
    r = TWynikSchematu{};
    return p >= 1 && p <= N && v >= 1 && f.Czytaj(static_cast<std::int64_t>(v - 1) * N + (p - 1), r) == StanPliku::Ok;
  };
  if (!w.Menu.Statyka) {
    w.Plaskie.JednostkaWartosci = "";
    const PlikZadania prd = w.Plik("PRD", sizeof(TWynikSchematu));
    for (int i = 0; i < n; ++i) {
      TWynikSchematu r;
      if (rekord(prd, std::max(1, w.BiezacyWariant), w.Plaskie.PunktyPrzebiegu[i], r)) Wpisz(t, i, r.Przemieszczenia[c - 1]);
    }
    return;
  }
  w.Plaskie.JednostkaWartosci = c > 3 ? "°" : "mm";
  const double s = c <= 3 ? 1000.0 : 180.0 / std::numbers::pi;
  const PlikZadania prs = w.Plik("PRS", sizeof(TWynikSchematu));
  const int v = w.BiezacyWariant;
  for (int i = 0; i < n; ++i) {
    const int p = w.Plaskie.PunktyPrzebiegu[i];
    TWynikSchematu r;
    if (v >= 1) {
      if (rekord(prs, v, p, r)) Wpisz(t, i, WartoscObliczeniowa(w, v, s * r.Przemieszczenia[c - 1]));
      continue;
    }
    const int V = std::max(0, w.LiczbaWariantow());
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    bool ok = true;
    for (int x = 1; x <= V && ok; ++x) {
      ok = rekord(prs, x, p, r);
      for (int k = 0; k < 6; ++k) w.WartosciWariantow[x - 1][k] = r.Przemieszczenia[k];
    }
    if (!ok) continue;
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 6, BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen), mx, mn);
    WpiszObwiednie(w, t, i, s * mx[c - 1], s * mn[c - 1]);
  }
}

void WartosciMomentowDoMapy(Wyniki& w, std::vector<double>& t) {
  w.Plaskie.JednostkaWartosci = "kNm/m";
  int c = 1;
  switch (w.Plaskie.Menu.SkladowaMomentu) {
    case 2: c = 2; break;
    case 3: c = 3; break;
    case 5: c = 4; break;
    case 6: c = 5; break;
    default: c = 1;
  }
  CzytajElementyDna(w);
  const int n = LiczbaPunktow(w);
  const int v = w.BiezacyWariant;
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaMomentow);
  // A shell's moment envelope led by a membrane component carries the
  // membrane forces as components 4 to 6.
  const int k = w.TypModelu() == TypModeluZadania::Powloka && L > 3 ? 6 : 3;
  const DaneGrubosci d = k == 6 ? CzytajDaneGrubosci(w) : DaneGrubosci{};
  for (int i = 0; i < n; ++i) {
    const int e = w.Plaskie.PunktyPrzebiegu[i];
    if (!ElementIstnieje(w, e)) continue;
    if (v >= 1) {
      TWynikPlaskiego r;
      if (!RekordPlaskiego(w, v, e, r)) continue;
      DoPlaszczyzny(w, e, r);
      std::array<double, 3> m = Momenty(w, r);
      for (double& x : m) x = WartoscObliczeniowa(w, v, x);
      if (c <= 3) {
        Wpisz(t, i, m[c - 1]);
      } else {
        double m1, m2, kat;
        WartosciGlowneTensora(m[0], m[1], m[2], m1, m2, kat);
        Wpisz(t, i, c == 4 ? m1 : m2);
      }
      continue;
    }
    const int V = std::max(0, w.LiczbaWariantow());
    const double h = d.Grubosc(w.ElementyPlaskie[e - 1].Grubosc, 1.0);
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    bool ok = true;
    for (int x = 1; x <= V && ok; ++x) {
      TWynikPlaskiego r;
      ok = RekordPlaskiego(w, x, e, r);
      DoPlaszczyzny(w, e, r);
      const std::array<double, 3> m = Momenty(w, r);
      Wektor8& row = w.WartosciWariantow[x - 1];
      for (int j = 0; j < 3; ++j) row[j] = m[j];
      if (k == 6) row[3] = r.Naprezenia[0] * h, row[4] = r.Naprezenia[1] * h, row[5] = r.Naprezenia[3] * h;
    }
    if (!ok) continue;
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, k, L, mx, mn);
    if (c <= 3) {
      WpiszObwiednie(w, t, i, mx[c - 1], mn[c - 1]);
      continue;
    }
    // The principal values of a bound are those of one combination only
    // when a leading component chose it; each component by itself gives
    // none, as in the moment layer.
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0, kat;
    if (L != 0) {
      WartosciGlowneTensora(mx[0], mx[1], mx[2], a1, a2, kat);
      WartosciGlowneTensora(mn[0], mn[1], mn[2], b1, b2, kat);
    }
    WpiszObwiednie(w, t, i, c == 4 ? a1 : a2, c == 4 ? b1 : b2);
  }
}

void WartosciSilDoMapy(Wyniki& w, std::vector<double>& t) {
  const int c = std::clamp<int>(w.Plaskie.Menu.SkladowaPoprzeczna, 1, 3);
  w.Plaskie.JednostkaWartosci = c == 3 ? "MPa" : "kN/m";
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const bool razem = Obwiednia(w) && w.Menu.RazemObw;
  auto& S = w.Plaskie.SilyTnaceElementow;
  if (static_cast<int>(S.size()) != (razem ? 2 * E : E) && !PoliczSilyTnaceElementow(w)) return;
  const int n = LiczbaPunktow(w);
  for (int i = 0; i < n; ++i) {
    const int e = w.Plaskie.PunktyPrzebiegu[i];
    if (!ElementIstnieje(w, e) || e > static_cast<int>(S.size())) continue;
    Wpisz(t, i, S[e - 1][c - 1]);
    if (razem && E + e <= static_cast<int>(S.size()) && !w.Menu.MaxObw && !w.Menu.MinObw)
      Wpisz(t, n + i, S[E + e - 1][c - 1]);
  }
}

void WartosciNaprezenDoMapy(Wyniki& w, std::vector<double>& t) {
  const bool tarczowe = w.Warstwa.SilyTarczowe;
  const TypModeluZadania typ = w.TypModelu();
  const MenuPowierzchni& menu = w.Plaskie.Menu;
  w.Plaskie.JednostkaWartosci = tarczowe ? "kN/m" : "MPa";
  int c = tarczowe ? menu.SkladowaTarczowa : menu.SkladowaNaprezen;
  if (c < 1 || c > (tarczowe ? 6 : 8) || (tarczowe && c == 3)) c = 1;
  double f = 1;
  if (typ == TypModeluZadania::Plyta && menu.GoraPlyty) f = -1;
  if (typ == TypModeluZadania::Powloka) f = static_cast<double>(static_cast<int>(menu.Strona));
  CzytajElementyDna(w);
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  int hipoteza = w.NaglowekZadania.HipotezaWytezenia;
  if (hipoteza == 0) hipoteza = 6;
  const bool obwiednia = Obwiednia(w);
  const bool fundament = obwiednia && w.NaglowekZadania.RodzajPlyty == 3;

  // V1 (x), V2 (y), V3 (z), V4 (xy) of one record of element e.
  auto skladowe = [&](const TWynikPlaskiego& r, double h) {
    std::array<double, 4> V{};
    const double* s = r.Naprezenia;
    const double mx = r.Momenty[0], my = r.Momenty[1], mS = -r.Momenty[2];
    if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza)
      for (int k = 0; k < 4; ++k) V[k] = s[k] / 1000;
    // A thickness of 0 gives no bending stress instead of a division by zero.
    const double wb = fundament ? 1.0 : (h > 0 ? 6 / (h * h) / 1000 : 0);
    if (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Powloka) {
      if (tarczowe) {
        V[0] = s[0] * h, V[1] = s[1] * h, V[3] = s[3] * h;
      } else {
        V[0] = f * mx * wb + s[0] / 1000;
        V[1] = f * my * wb + s[1] / 1000;
        V[3] = f * r.Momenty[2] * wb + s[3] / 1000;
      }
    }
    if (typ == TypModeluZadania::Plyta) {
      // The face stresses of the moment tensor [[mx, mS], [mS, my]], as the
      // stress layer has them.
      V[0] = f * mx * wb, V[1] = f * my * wb, V[3] = f * mS * wb;
    }
    if (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) V[2] = 0;
    return V;
  };
  auto material = [&](int e, double& nu, double& K) {
    nu = K = 0;
    const int m = w.ElementyPlaskie[e - 1].Material;
    if (m >= 1 && m <= static_cast<int>(d.Materialy.size())) {
      nu = d.Materialy[m - 1].Ni;
      K = d.Materialy[m - 1].OstatniaWartosc;
    }
  };
  // Component c of V: the components, principal values, their half
  // difference and the reduced stress.
  auto wybierz = [&](const std::array<double, 4>& V, int e) {
    if (c <= 4) return V[c - 1];
    double s1, s2, kat;
    WartosciGlowneTensora(V[0], V[1], V[3], s1, s2, kat);
    if (c == 5) return s1;
    if (c == 6) return s2;
    if (c == 7) return std::fabs(s1 - s2) / 2;
    double nu, K;
    material(e, nu, K);
    return static_cast<double>(NaprezenieZastepczeObliczen(hipoteza, V[0], V[1], V[2], V[3], nu, K));
  };

  const int n = LiczbaPunktow(w);
  const int v = w.BiezacyWariant;
  const int L = BajtNaglowka(w.NaglowekZadania, tarczowe ? OgWiodacaSilTarczowych : OgWiodacaNaprezen);
  for (int i = 0; i < n; ++i) {
    const int e = w.Plaskie.PunktyPrzebiegu[i];
    if (!ElementIstnieje(w, e)) continue;
    const double h = d.Grubosc(w.ElementyPlaskie[e - 1].Grubosc);
    if (v >= 1) {
      TWynikPlaskiego r;
      if (!RekordPlaskiego(w, v, e, r)) continue;
      DoPlaszczyzny(w, e, r);
      Wpisz(t, i, WartoscObliczeniowa(w, v, wybierz(skladowe(r, h), e)));
      continue;
    }
    const int V = std::max(0, w.LiczbaWariantow());
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    bool ok = true;
    for (int x = 1; x <= V && ok; ++x) {
      TWynikPlaskiego r;
      ok = RekordPlaskiego(w, x, e, r);
      DoPlaszczyzny(w, e, r);
      const std::array<double, 4> s = skladowe(r, h);
      for (int k = 0; k < 4; ++k) w.WartosciWariantow[x - 1][k] = s[k];
    }
    if (!ok) continue;
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 4, std::min(L, 4), mx, mn);
    if (c <= 4) {
      WpiszObwiednie(w, t, i, mx[c - 1], mn[c - 1]);
    } else if (L != 0) {
      // Principal values of a bound only when a leading component chose
      // its combination, as in the stress layer.
      WpiszObwiednie(w, t, i, wybierz({mx[0], mx[1], mx[2], mx[3]}, e), wybierz({mn[0], mn[1], mn[2], mn[3]}, e));
    } else {
      WpiszObwiednie(w, t, i, 0, 0);
    }
  }
}

void WartosciOdksztalcenDoMapy(Wyniki& w, std::vector<double>& t) {
  w.Plaskie.JednostkaWartosci = "%";
  const int c = std::clamp<int>(w.Plaskie.Menu.SkladowaOdksztalcen, 1, 6);
  auto& O = w.Plaskie.OdksztalceniaElementow;
  if (O.size() != w.ElementyPlaskie.size() && !PoliczOdksztalceniaElementow(w)) return;
  const int n = LiczbaPunktow(w);
  for (int i = 0; i < n; ++i) {
    const int e = w.Plaskie.PunktyPrzebiegu[i];
    if (e >= 1 && e <= static_cast<int>(O.size())) Wpisz(t, i, O[e - 1][c - 1]);
  }
}

void WartosciReakcjiDoMapy(Wyniki& w, std::vector<double>& t, int ostatni) {
  const PrzelacznikiWarstwPretow& pk = w.WarstwyPretow.Pokaz;
  const bool sily = w.Menu.PokazReakcje;
  int c = 6;
  if (sily) {
    c = w.SkladoweReakcji[0] ? 1 : w.SkladoweReakcji[1] ? 2 : w.SkladoweReakcji[2] ? 3 : 1;
  } else {
    c = w.SkladoweReakcji[3] ? 4 : w.SkladoweReakcji[4] ? 5 : 6;
  }
  w.Plaskie.JednostkaWartosci = std::string(sily ? "kN" : "kNm") + (pk.JednostkoweRea ? "/m" : "");
  const bool obwiednia = Obwiednia(w);
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  if (w.ReakcjeWariantu.empty() && !ReakcjePodporWariantu(w)) return;
  const int n = LiczbaPunktow(w);
  const auto& P = w.Plaskie.PunktyPrzebiegu;

  // The tributary length of every point along its course line.
  std::vector<double> dl(static_cast<std::size_t>(n), 1.0);
  if (pk.JednostkoweRea) {
    auto odl = [&](int a, int b) {
      if (a < 1 || b < 1 || a > static_cast<int>(w.WspolrzedneWezlow.size()) ||
          b > static_cast<int>(w.WspolrzedneWezlow.size()))
        return 0.0;
      const Punkt3 &p = w.WspolrzedneWezlow[a - 1], &q = w.WspolrzedneWezlow[b - 1];
      return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    };
    int pocz = 0;
    for (const std::int32_t ile : w.Plaskie.PunktyLiniiPrzebiegu) {
      for (int j = 0; j < ile && pocz + j < n; ++j) {
        const int i = pocz + j;
        double s = 0;
        if (j > 0) s += odl(P[i], P[i - 1]) / 2;
        if (j + 1 < ile && i + 1 < n) s += odl(P[i], P[i + 1]) / 2;
        dl[i] = s == 0 ? 1.0 : s;
      }
      pocz += std::max(0, ile);
    }
  }
  for (int i = 0; i < n; ++i) {
    const std::int32_t r = RekordReakcjiWezla(w, P[i]);
    if (r < 1) continue;
    bool wlasne = false;
    const auto osie = OsieReakcjiWezla(w, P[i], true, &wlasne);
    std::array<double, 6> A, B;
    if (!ReakcjaPodporyObwiednia(w, obliczeniowe, wlasne, A, B, r, osie)) continue;
    if (!obwiednia)
      Wpisz(t, i, A[c - 1] / dl[i]);
    else
      WpiszObwiednie(w, t, i, A[c - 1] / dl[i], B[c - 1] / dl[i]);
  }
  const double prog = w.ProgZera();
  for (int i = 0; i <= ostatni && i < static_cast<int>(t.size()); ++i)
    if (std::fabs(t[i]) < prog) t[i] = 0;
}

void WartosciGruntuDoMapy(Wyniki& w, std::vector<double>& t) {
  w.Plaskie.JednostkaWartosci = "kPa";
  const int n = LiczbaPunktow(w);
  if (n == 0) return;
  const auto& P = w.Plaskie.PunktyPrzebiegu;
  if (PodlozeWarstwowe(w)) {
    // Layered subsoil: the stiffness per area of each node's spring.
    std::vector<double> k;
    if (!WartosciWarstwyWezlow(w, k)) return;
    for (int i = 0; i < n; ++i)
      if (P[i] >= 1 && P[i] < static_cast<int>(k.size())) Wpisz(t, i, k[P[i]]);
    return;
  }
  const std::int32_t R = std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera);
  const PlikZadania swg = w.Plik("SWG", sizeof(TWynikPodloza));
  std::vector<TWynikPodloza> pierwsze(static_cast<std::size_t>(R));
  if (R == 0 || swg.CzytajZakres(0, R, pierwsze.data()) != StanPliku::Ok) return;
  // The record of each plane element, by the element numbers of the first
  // variant's records.
  std::vector<std::int32_t> rekordElementu(w.ElementyPlaskie.size() + 1, 0);
  for (std::int32_t r = 1; r <= R; ++r) {
    // A bar's record (a rib of a shell on subgrade) may carry the same number.
    if (pierwsze[r - 1].Rodzaj != PodlozeElementu) continue;
    const std::int32_t nr = pierwsze[r - 1].Element;
    if (nr <= 0 || nr >= static_cast<std::int32_t>(w.IndeksyPlaskich.size())) continue;
    const std::int32_t e = w.IndeksyPlaskich[nr];
    if (e >= 1 && e < static_cast<std::int32_t>(rekordElementu.size()) && rekordElementu[e] == 0) rekordElementu[e] = r;
  }
  // The mean pressure over the element's used nodes (compression positive,
  // as the file and the subgrade layer have it; a shell's record carries its
  // side).
  auto odpor = [&](int e, int v, double& s) {
    TWynikPodloza q{};
    const std::int32_t r = rekordElementu[e];
    if (swg.Czytaj(static_cast<std::int64_t>(v - 1) * R + (r - 1), q) != StanPliku::Ok) return false;
    const double strona = w.TypModelu() == TypModeluZadania::Powloka && q.Pole4 != 0 ? -static_cast<double>(q.Pole4) : 1.0;
    const TElementPlaski& el = w.ElementyPlaskie[e - 1];
    s = 0;
    int ile = 0;
    for (int k = 0; k < 5; ++k) {
      if (el.Wezly[k] <= 0 || q.Pola[k] == 0) continue;
      s += strona * q.Sily[3 * k + 2] / std::fabs(q.Pola[k]);
      ++ile;
    }
    if (ile > 0) s /= ile;
    return true;
  };
  const int v = w.BiezacyWariant;
  for (int i = 0; i < n; ++i) {
    const int e = P[i];
    if (!ElementIstnieje(w, e) || rekordElementu[e] == 0) continue;
    double s = 0;
    if (v >= 1) {
      if (odpor(e, v, s)) Wpisz(t, i, WartoscObliczeniowa(w, v, s));
      continue;
    }
    const int V = std::max(0, w.LiczbaWariantow());
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    bool ok = true;
    for (int x = 1; x <= V && ok; ++x) {
      ok = odpor(e, x, s);
      w.WartosciWariantow[x - 1][0] = s;
    }
    if (!ok) continue;
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 1, 0, mx, mn);
    WpiszObwiednie(w, t, i, mx[0], mn[0]);
  }
}

void WartosciGruntuWezlowDoMapy(Wyniki& w, std::vector<double>& t) {
  w.Plaskie.JednostkaWartosci = w.Grunt.Naprezenia ? "kPa" : "mm";
  const auto& V = w.Plaskie.WartosciMapy;
  const auto& P = w.Plaskie.PunktyPrzebiegu;
  for (int i = 0; i < LiczbaPunktow(w); ++i)
    if (P[i] >= 1 && static_cast<std::size_t>(P[i]) < V.size()) Wpisz(t, i, V[static_cast<std::size_t>(P[i])]);
}

bool WartosciPrzebiegu(Wyniki& w, std::vector<double>& t) {
  const TWarstwaWynikow& l = w.Warstwa;
  if (l.MomentyPlyt)
    WartosciMomentowDoMapy(w, t);
  else if (l.SilyTarczowe || l.NaprezeniaPowierzchni)
    WartosciNaprezenDoMapy(w, t);
  else if (l.SilyPoprzeczne)
    WartosciSilDoMapy(w, t);
  else if (l.Odksztalcenia)
    WartosciOdksztalcenDoMapy(w, t);
  else if (l.Reakcje)
    WartosciReakcjiDoMapy(w, t, static_cast<int>(t.size()) - 1);
  else if (l.NaprezeniaGruntu)
    WartosciGruntuWezlowDoMapy(w, t);
  else if (l.Podloze)
    WartosciGruntuDoMapy(w, t);
  else if (l.Ugiecia)
    WartosciUgiecDoMapy(w, t);
  else
    return false;
  return true;
}

}  // namespace qd6::wyniki
