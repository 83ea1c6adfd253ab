#include "results/odpory_podloza.h"

#include <algorithm>
#include <cmath>

#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/przemieszczenia.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kRekord = sizeof(TWynikPodloza);

std::int32_t LiczbaRekordow(const Wyniki& w) { return std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera); }

bool CzytajRekord(const Wyniki& w, int v, std::int32_t r, TWynikPodloza& rek) {
  rek = TWynikPodloza{};
  const std::int32_t n = LiczbaRekordow(w);
  if (v < 1 || r < 1 || r > n) return false;
  return w.Plik("SWG", kRekord).Czytaj(static_cast<std::int64_t>(v - 1) * n + (r - 1), rek) == StanPliku::Ok;
}

// The position of the plane element of a record, 0 when it names none (a
// bar's record of the same number names none).
std::int32_t PozycjaElementu(const Wyniki& w, const TWynikPodloza& rek) {
  if (rek.Rodzaj != PodlozeElementu || rek.Element <= 0 || rek.Element >= static_cast<std::int32_t>(w.IndeksyPlaskich.size())) return 0;
  return w.IndeksyPlaskich[rek.Element];
}

double CzynnikOrientacji(const Wyniki& w, const TWynikPodloza& rek) {
  if (w.TypModelu() != TypModeluZadania::Powloka) return 1.0;
  return rek.Pole4 == 0 ? 1.0 : -static_cast<double>(rek.Pole4);
}

// The mean pressure over the element's used nodes of non-zero area.
std::array<double, 3> SredniOdpor(const Wyniki& w, const TWynikPodloza& rek, std::int32_t e, double p) {
  std::array<double, 3> s{0, 0, 0};
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return s;
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  int n = 0;
  for (int k = 0; k < 5; ++k) {
    if (el.Wezly[k] <= 0 || rek.Pola[k] == 0) continue;
    for (int c = 0; c < 3; ++c) s[c] += p * rek.Sily[3 * k + c] / std::fabs(rek.Pola[k]);
    ++n;
  }
  if (n > 0)
    for (double& x : s) x /= n;
  return s;
}

double NajglebszyOpis(const Wyniki& w) {
  double g = 0;
  std::vector<TPodloze> tgr;
  if (w.Plik("TGR", sizeof(TPodloze)).CzytajWszystkie(tgr) == StanPliku::Ok)
    for (const TPodloze& t : tgr) g = std::max(g, static_cast<double>(t.Wartosc56));
  return g;
}

template <class T>
T WartoscOdporu(const std::vector<T>& t, int v, T dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : dom;
}

// Adds the nodal forces (times `czynnik`) of the element's used nodes of
// non-zero area to SumaOdporow; with `oznak` each component takes the
// PN-B factor of its own sign in variant v.
void DodajSily(Wyniki& w, const TWynikPodloza& rek, std::int32_t e, double czynnik, int v, bool oznak) {
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  for (int k = 0; k < 5; ++k) {
    if (el.Wezly[k] <= 0 || rek.Pola[k] == 0) continue;
    for (int c = 0; c < 3; ++c) {
      const double F = czynnik * rek.Sily[3 * k + c];
      w.Plaskie.SumaOdporow[c] += oznak ? F * MnoznikPNB(w, v, F) : F;
    }
  }
}

}  // namespace

std::int32_t OdporyGruntuWariantu(Wyniki& w, bool sumuj, std::int32_t r, std::array<double, 3>& B,
                                  std::array<double, 3>& A) {
  A = B = {0, 0, 0};
  TStanPlaskich& st = w.Plaskie;
  const int v = w.BiezacyWariant;
  TWynikPodloza rek;
  if (v >= 1) {
    if (!CzytajRekord(w, v, r, rek)) return 0;
    // A record with both kind fields positive is not a plane element's.
    if (rek.Pole4 > 0 && rek.Pole8 > 0) return 0;
    const std::int32_t e = PozycjaElementu(w, rek);
    if (e < 1) return 0;
    if (rek.Glebokosc != 0 && rek.Glebokosc == NajglebszyOpis(w)) ++st.MomentOdporow.LiczbaGranicznych;
    const double p = CzynnikOrientacji(w, rek);
    A = SredniOdpor(w, rek, e, p);
    const TElementPlaski& el = w.ElementyPlaskie[e - 1];
    if (e <= static_cast<std::int32_t>(w.WidocznePlaskie.size()) && w.WidocznePlaskie[e - 1] == 1)
      for (int k = 0; k < 5; ++k) {
        const std::int32_t n = el.Wezly[k];
        if (n <= 0 || n > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) continue;
        const Punkt3& q = w.WspolrzedneWezlow[n - 1];
        const double F3 = p * rek.Sily[3 * k + 2];
        st.MomentOdporow.SumaX += F3 * q[0];
        st.MomentOdporow.SumaY += F3 * q[1];
        st.MomentOdporow.NajnizszeZ = std::min(st.MomentOdporow.NajnizszeZ, q[2]);
      }
    for (double& x : A) x = WartoscObliczeniowa(w, v, x);
    if (sumuj && ElementPlaskiWidoczny(w, e)) {
      const double f = w.Menu.CharakterWar ? 1.0 : MnoznikObliczeniowy(w, v, true);
      DodajSily(w, rek, e, f, v, false);
    }
    return e;
  }

  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<TWynikPodloza> rekordy(static_cast<std::size_t>(V));
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  std::int32_t e = 0;
  for (int x = 1; x <= V; ++x) {
    TWynikPodloza& q = rekordy[x - 1];
    if (!CzytajRekord(w, x, r, q) || q.Element < 0) return 0;
    const std::int32_t ex = PozycjaElementu(w, q);
    if (x == 1) e = ex;
    if (ex < 1) return 0;
    const std::array<double, 3> s = SredniOdpor(w, q, ex, CzynnikOrientacji(w, q));
    for (int c = 0; c < 3; ++c) w.WartosciWariantow[x - 1][c] = s[c];
  }
  if (e < 1) return 0;
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 3, 0, mx, mn);
  for (int c = 0; c < 3; ++c) A[c] = mx[c], B[c] = mn[c];
  st.WariantyMaxObwiedni.clear();
  st.WariantyMinObwiedni.clear();
  for (const Warianty8& m : w.WariantyMaksimum)
    if (m[2] != 0) st.WariantyMaxObwiedni.push_back(std::abs(m[2]));
  for (const Warianty8& m : w.WariantyMinimum)
    if (m[2] != 0) st.WariantyMinObwiedni.push_back(std::abs(m[2]));
  if (sumuj && !st.SumyOdporowWylaczone) {
    const bool obl = w.Menu.ObliczenObw;
    for (int x = 1; x <= V; ++x)
      if (KodStaly(WartoscOdporu(w.AtrybutyWariantow, x, 0)))
        DodajSily(w, rekordy[x - 1], e, CzynnikOrientacji(w, rekordy[x - 1]), x, obl);
    // The variants the envelope lists for the extreme: the automatic EN
    // mode names every permanent variant among them, already summed above,
    // so each is counted once, as is a variant listed twice.
    const std::vector<std::int32_t>* lista =
        w.Menu.MaxObw ? &st.WariantyMaxObwiedni : (w.Menu.MinObw ? &st.WariantyMinObwiedni : nullptr);
    if (lista) {
      std::vector<std::uint8_t> policzony(static_cast<std::size_t>(V) + 1, 0);
      for (std::int32_t x : *lista) {
        if (x < 1 || x > V || policzony[x] || KodStaly(WartoscOdporu(w.AtrybutyWariantow, x, 0))) continue;
        policzony[x] = 1;
        DodajSily(w, rekordy[x - 1], e, CzynnikOrientacji(w, rekordy[x - 1]), x, obl);
      }
    }
  }
  return e;
}

std::int32_t OdporyPretaWariantu(Wyniki& w, std::int32_t r, std::array<double, 6>& A, std::array<double, 6>& B) {
  A.fill(0);
  B.fill(0);
  const int v = w.BiezacyWariant;
  TWynikPodloza rek;
  if (!CzytajRekord(w, v >= 1 ? v : 1, r, rek) || rek.Rodzaj != PodlozePreta) return 0;
  const std::int32_t nr = std::abs(rek.Element);
  const std::int32_t b = nr >= 1 && nr < static_cast<std::int32_t>(w.IndeksyPretow.size()) ? w.IndeksyPretow[nr] : 0;
  if (b < 1 || b > static_cast<std::int32_t>(w.ElementyPretowe.size())) return 0;
  // A bar's record holds the contact area of each component (the face's
  // width across it times half the length, alike at both ends): each
  // component of each end over its own area. The record runs along the
  // bar's axes x', y', z'; a bar of a beam, a plane frame or a grillage
  // rests on the bed across its y' axis (its normal springs act along y'),
  // so its pressures are given as the normal one (y'), the one along the
  // bar (x') and z', the order its dialogs, lists and labels name them in
  // ("Odpór Y", "Odpór X"; N, T). Space models keep the bar's own axes.
  const TypModeluZadania typ = w.TypModelu();
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  const std::array<int, 3> porzadek = przestrzenny ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{1, 0, 2};
  auto cisnienia = [&porzadek](const TWynikPodloza& q, bool pierwszy) {
    std::array<double, 6> p{};
    for (int c = 0; c < 3; ++c) {
      const int k = porzadek[static_cast<std::size_t>(c)];
      if (q.Pola[k] == 0) continue;
      if (pierwszy) p[c] = q.Sily[k] / q.Pola[k];
      p[3 + c] = q.Sily[3 + k] / q.Pola[k];
    }
    return p;
  };
  if (v >= 1) {
    A = cisnienia(rek, PretWidoczny(w, b));
    for (double& x : A) x = WartoscObliczeniowa(w, v, x);
    B = A;
    // The bar's subgrade forces in global axes into the sums.
    std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
    WspolrzedneLokalnePreta(w, b, R);
    for (int k = 0; k < 3; ++k)
      for (int n = 0; n < 2; ++n) {
        const double g = rek.Sily[3 * n] * R[k] + rek.Sily[3 * n + 1] * R[3 + k] + rek.Sily[3 * n + 2] * R[6 + k];
        w.Plaskie.SumaOdporow[k] += WartoscObliczeniowa(w, v, g);
      }
    return b;
  }
  const int V = std::max(0, w.LiczbaWariantow());
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  // The subgrade forces of each variant in global axes, the first node's
  // three, then the second node's.
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  WspolrzedneLokalnePreta(w, b, R);
  std::vector<std::array<double, 6>> G(static_cast<std::size_t>(V));
  for (int x = 1; x <= V; ++x) {
    if (!CzytajRekord(w, x, r, rek)) return 0;
    const std::array<double, 6> p = cisnienia(rek, true);
    for (int c = 0; c < 6; ++c) w.WartosciWariantow[x - 1][c] = p[c];
    for (int n = 0; n < 2; ++n)
      for (int k = 0; k < 3; ++k)
        G[x - 1][3 * n + k] =
            rek.Sily[3 * n] * R[k] + rek.Sily[3 * n + 1] * R[3 + k] + rek.Sily[3 * n + 2] * R[6 + k];
  }
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 6, 0, mx, mn);
  for (int c = 0; c < 6; ++c) A[c] = mx[c], B[c] = mn[c];
  // The envelope's sums (maxima in the first three, minima in the last):
  // every permanent variant in both; then each variable variant the
  // envelope takes for an extreme, with the node whose pressure it
  // governs (the first node for entries 1 to 3, the second for 4 to 6).
  // A permanent variant named by a row is counted once. Characteristic
  // values, the bar shown or not.
  std::array<double, 3> stale{};
  for (int x = 1; x <= V; ++x)
    if (KodStaly(WartoscOdporu(w.AtrybutyWariantow, x, 0)))
      for (int k = 0; k < 3; ++k) stale[k] += G[x - 1][k] + G[x - 1][3 + k];
  auto sumy = [&](const std::vector<Warianty8>& wiersze, int od) {
    std::array<double, 3> s = stale;
    for (const Warianty8& m : wiersze)
      for (int n = 0; n < 2; ++n)
        for (int c = 3 * n; c < 3 * n + 3; ++c) {
          const std::int32_t v = std::abs(m[c]);
          bool wczesniej = false;
          for (int d = 3 * n; d < c; ++d) wczesniej = wczesniej || std::abs(m[d]) == v;
          if (wczesniej || v < 1 || v > V || KodStaly(WartoscOdporu(w.AtrybutyWariantow, v, 0))) continue;
          for (int k = 0; k < 3; ++k) s[k] += G[v - 1][3 * n + k];
        }
    for (int k = 0; k < 3; ++k) w.Plaskie.SumaOdporow[od + k] += s[k];
  };
  sumy(w.WariantyMaksimum, 0);
  sumy(w.WariantyMinimum, 3);
  return b;
}

std::int32_t NumerRekorduPodloza(Wyniki& w, std::int32_t klucz) {
  std::vector<std::int32_t>& K = w.Plaskie.KluczePodloza;
  if (K.empty()) {
    const std::int32_t n = LiczbaRekordow(w);
    std::vector<TWynikPodloza> rek(static_cast<std::size_t>(n));
    if (n == 0 || w.Plik("SWG", kRekord).CzytajZakres(0, n, rek.data()) != StanPliku::Ok) return 0;
    // The record's kind tells a bar's from a plane element's.
    for (const TWynikPodloza& r : rek)
      K.push_back(std::abs(r.Element) + (r.Rodzaj == PodlozePreta ? 0 : w.NaglowekZadania.LiczbaPretow));
  }
  const auto i = std::find(K.begin(), K.end(), klucz);
  return i == K.end() ? 0 : static_cast<std::int32_t>(i - K.begin()) + 1;
}

namespace {

// The .ZMG records: the subgrade of an element switched off in a variant.
struct TZmianaPodloza {
  std::int32_t Element;
  std::int32_t Wariant;
};
static_assert(sizeof(TZmianaPodloza) == 8);

void WylaczWWariancie(Wyniki& w, const std::vector<std::int32_t>& T, std::vector<std::uint8_t*> pokazane) {
  const int v = w.BiezacyWariant;
  PlikZadania zmg = w.Plik("ZMG", sizeof(TZmianaPodloza));
  if (v < 1 || !zmg.Istnieje()) return;
  std::vector<TZmianaPodloza> z;
  static_cast<void>(CzytajPlik(w, zmg, z));  // its message is shown
  for (const TZmianaPodloza& r : z) {
    if (r.Wariant != v || r.Element < 1 || r.Element > static_cast<std::int32_t>(T.size())) continue;
    const std::int32_t poz = T[r.Element - 1];
    if (poz >= 1 && poz <= static_cast<std::int32_t>(pokazane.size())) *pokazane[poz - 1] = 0;
  }
}

bool Krawedzie(Wyniki& w) {
  TStanPlaskich& st = w.Plaskie;
  const std::int32_t n = LiczbaRekordow(w);
  const double c = w.NaglowekZadania.TylkoTarcza != 0 ? 2.0 : 1.0;
  const int v = w.BiezacyWariant;
  const int V = std::max(0, w.LiczbaWariantow());
  auto pozycja = [&](std::int32_t model) {
    return model >= 1 && model < static_cast<std::int32_t>(w.IndeksyWezlow.size()) ? w.IndeksyWezlow[model] : 0;
  };
  st.OdporyKrawedzi.assign(static_cast<std::size_t>(n), {});
  if (!SprawdzPlikWynikow(w, "SWG", kRekord, n, v >= 1 ? v : V)) return false;
  for (std::int32_t r = 1; r <= n; ++r) {
    TOdporKrawedzi& k = st.OdporyKrawedzi[r - 1];
    TWynikPodloza rek;
    if (v >= 1) {
      CzytajRekord(w, v, r, rek);
      const double d = w.Menu.WspDynamiczny ? WartoscOdporu(w.MnoznikiDynamiczne, v, 1.0) : 1.0;
      k.Element = rek.Element;
      k.Wezel1 = pozycja(rek.Pole4);
      k.Wezel2 = pozycja(rek.Pole8);
      // The summed force in global axes: the edge's frame carries the
      // forces of both nodes (given in the edge's axes) into them.
      const std::int32_t e = rek.Element >= 1 && rek.Element < static_cast<std::int32_t>(w.IndeksyPlaskich.size())
                                 ? w.IndeksyPlaskich[rek.Element]
                                 : 0;
      if (k.Wezel1 >= 1 && k.Wezel2 >= 1 && e >= 1 && e <= static_cast<std::int32_t>(w.SrodkiPlaskich.size())) {
        const Punkt3 &P1 = w.WspolrzedneWezlow[k.Wezel1 - 1], &P2 = w.WspolrzedneWezlow[k.Wezel2 - 1];
        const Punkt3& C = w.SrodkiPlaskich[e - 1];
        const double os[3] = {P2[0] - P1[0], P2[1] - P1[1], P2[2] - P1[2]};
        const double b[3] = {C[0] - P1[0], C[1] - P1[1], C[2] - P1[2]};
        std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
        OsieUkladu(os, b, R);
        for (int g = 0; g < 3; ++g) {
          double Rg = 0;
          for (int j = 0; j < 3; ++j) Rg += R[3 * j + g] * (rek.Sily[j] + rek.Sily[3 + j]);
          Rg = -Rg;
          double f = 1.0;
          if (w.Menu.ObliczenWar) f = w.Menu.WgPNEN ? MnoznikObliczeniowy(w, v, true) : d * MnoznikPNB(w, v, Rg);
          st.SumaOdporow[g] -= c * f * Rg;
        }
      }
      auto cisnienie = [&](int wezel, int skladowa) {
        return rek.Pola[wezel] != 0 ? rek.Sily[3 * wezel + skladowa] / rek.Pola[wezel] : 0.0;
      };
      k.P1 = {cisnienie(0, 1), cisnienie(0, 0), 0, 0};
      k.P2 = {cisnienie(1, 1), cisnienie(1, 0), 0, 0};
      if (w.Menu.ObliczenWar) {
        const double f = w.Menu.WgPNEN ? MnoznikObliczeniowy(w, v, true) : d * WartoscOdporu(w.MnoznikiDodatnie, v, 1.0);
        for (int j = 0; j < 2; ++j) k.P1[j] *= f, k.P2[j] *= f;
      }
    } else {
      w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
      for (int x = 1; x <= V; ++x) {
        CzytajRekord(w, x, r, rek);
        auto cisnienie = [&](int wezel, int skladowa) {
          return rek.Pola[wezel] != 0 ? rek.Sily[3 * wezel + skladowa] / rek.Pola[wezel] : 0.0;
        };
        w.WartosciWariantow[x - 1] = {cisnienie(0, 1), cisnienie(1, 1), cisnienie(0, 0), cisnienie(1, 0), 0, 0, 0, 0};
      }
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, 4, 0, mx, mn);
      k.P1 = {mx[0], mn[0], mx[2], mn[2]};
      k.P2 = {mx[1], mn[1], mx[3], mn[3]};
      k.Element = rek.Element;
      k.Wezel1 = pozycja(rek.Pole4);
      k.Wezel2 = pozycja(rek.Pole8);
    }
  }
  return true;
}

}  // namespace

namespace {
// OdporyPretow of the bars on subgrade.
bool OdporyPodlozaPretow(Wyniki& w);
}  // namespace

bool OdporWWezlach(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t < TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && w.Plaskie.Menu.TylkoBelki);
}

bool OdporKrawedziWWezlach(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza;
}

bool OdporKrawedziWWezle(const Wyniki& w, std::int32_t n, OdporWezlaKrawedzi& o) {
  for (const TOdporKrawedzi& k : w.Plaskie.OdporyKrawedzi) {
    if (n < 1 || (k.Wezel1 != n && k.Wezel2 != n)) continue;
    const std::array<double, 4>& P = k.Wezel1 == n ? k.P1 : k.P2;
    // A variant holds the normal and the tangential pressure; the envelope
    // the maximum and the minimum of each.
    if (w.BiezacyWariant >= 1) {
      o.Max = o.Min = {P[0], P[1]};
    } else {
      o.Max = {P[0], P[2]};
      o.Min = {P[1], P[3]};
    }
    return true;
  }
  return false;
}

bool PodlozeWarstwowe(const Wyniki& w) { return w.Plik("WGR", sizeof(TWarstwaPodloza)).Istnieje(); }

bool WartosciPodlozaWWezlach(const Wyniki& w) {
  const MenuPowierzchni& m = w.Plaskie.Menu;
  return w.Warstwa.Podloze && m.Odpory == Prezentacja::Liczby && !m.GlebokoscCalki && !m.Ekwiwalentne &&
         PodlozeWarstwowe(w);
}

bool WartosciWarstwyWezlow(Wyniki& w, std::vector<double>& k) {
  k.assign(w.WspolrzedneWezlow.size() + 1, 0.0);
  std::vector<TWarstwaPodloza> rek;
  if (!CzytajPlik(w, w.Plik("WGR", sizeof(TWarstwaPodloza)), rek)) return false;
  for (const TWarstwaPodloza& r : rek) {
    if (r.Wezel < 1 || r.Wezel >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) continue;
    const std::int32_t p = w.IndeksyWezlow[r.Wezel];
    if (p >= 1 && p < static_cast<std::int32_t>(k.size()) && r.Pole != 0) k[p] = r.Sztywnosc / r.Pole;
  }
  return true;
}

bool WezlySprezynPodloza(Wyniki& w, std::vector<std::uint8_t>& wezly) {
  wezly.assign(w.WspolrzedneWezlow.size() + 1, 0);
  std::vector<TWarstwaPodloza> rek;
  if (!CzytajPlik(w, w.Plik("WGR", sizeof(TWarstwaPodloza)), rek)) return false;
  for (const TWarstwaPodloza& r : rek) {
    if (r.Wezel < 1 || r.Wezel >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) continue;
    const std::int32_t p = w.IndeksyWezlow[r.Wezel];
    if (p >= 1 && p < static_cast<std::int32_t>(wezly.size())) wezly[p] = 1;
  }
  return true;
}

bool OdporyPodlozaWarstwy(Wyniki& w) {
  TStanPlaskich& st = w.Plaskie;
  st.OdporyPlaskich.clear();
  st.OdporyKrawedzi.clear();
  st.OdporyPretow.clear();
  st.SumaOdporow.fill(0);
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int typ = h.TypModelu;
  const std::int32_t n = LiczbaRekordow(w);
  const bool plaskie = typ == 9 || (typ == 10 && st.Menu.TylkoPlaskie && h.TylkoTarcza == 0);
  const bool krawedzie = !plaskie && (typ == 7 || typ == 8 || (typ != 9 && h.TylkoTarcza != 0));
  if (plaskie) {
    if (st.Okno.UkryjLegendeBarw) st.Okno.UkryjLegendeBarw();
    if (st.Okno.UkryjLegendeWartosci) st.Okno.UkryjLegendeWartosci();
    const int v = w.BiezacyWariant;
    if (n > 0 && !SprawdzPlikWynikow(w, "SWG", kRekord, n, v >= 1 ? v : std::max(0, w.LiczbaWariantow()))) return false;
    std::vector<std::int32_t> T(w.ElementyPlaskie.size(), 0);
    st.MomentOdporow = TMomentOdporow{};
    for (std::int32_t r = 1; r <= n; ++r) {
      std::array<double, 3> A, B;
      const std::int32_t e = OdporyGruntuWariantu(w, true, r, B, A);
      if (e <= 0) continue;
      TOdporPlaskiego o;
      o.A = A;
      o.B = B;
      o.Element = e;
      st.OdporyPlaskich.push_back(o);
      T[e - 1] = static_cast<std::int32_t>(st.OdporyPlaskich.size());
    }
    if (st.SumaOdporow[2] != 0)
      st.WypadkowaOdporow = {st.MomentOdporow.SumaX / st.SumaOdporow[2], st.MomentOdporow.SumaY / st.SumaOdporow[2]};
    std::vector<std::uint8_t*> pokazane;
    for (TOdporPlaskiego& o : st.OdporyPlaskich) pokazane.push_back(&(o.Pokazany = 1));
    WylaczWWariancie(w, T, pokazane);
    // The plane elements' layer is the whole layer: the ribs of a shell on
    // the subgrade are shown (and summed) when the bars are chosen.
    return true;
  }
  if (krawedzie) return Krawedzie(w);
  return OdporyPodlozaPretow(w);
}

namespace {
bool OdporyPodlozaPretow(Wyniki& w) {
  TStanPlaskich& st = w.Plaskie;
  const std::int32_t n = LiczbaRekordow(w);
  const int v = w.BiezacyWariant;
  if (n > 0 && !SprawdzPlikWynikow(w, "SWG", kRekord, n, v >= 1 ? v : std::max(0, w.LiczbaWariantow()))) return false;
  // The record of each bar, for the bars whose subgrade the variant
  // switches off.
  std::vector<std::int32_t> T(w.ElementyPretowe.size(), 0);
  for (std::int32_t r = 1; r <= n; ++r) {
    std::array<double, 6> A, B;
    const std::int32_t b = OdporyPretaWariantu(w, r, A, B);
    if (b < 1) continue;
    TOdporPreta o;
    o.Pret = b;
    o.Wezel1 = w.ElementyPretowe[b - 1].Wezel1;
    o.Wezel2 = w.ElementyPretowe[b - 1].Wezel2;
    for (int c = 0; c < 3; ++c) o.A1[c] = A[c], o.A2[c] = A[3 + c], o.B1[c] = B[c], o.B2[c] = B[3 + c];
    st.OdporyPretow.push_back(o);
    if (static_cast<std::size_t>(b) <= T.size()) T[b - 1] = static_cast<std::int32_t>(st.OdporyPretow.size());
  }
  std::vector<std::uint8_t*> pokazane;
  for (TOdporPreta& o : st.OdporyPretow) pokazane.push_back(&(o.Pokazany = 1));
  WylaczWWariancie(w, T, pokazane);
  return true;
}
}  // namespace

}  // namespace qd6::wyniki
