#include "results/design/zelbet/grupowanie_pretow.h"

#include <algorithm>
#include <cmath>

#include "results/design/zelbet/nosnosc_przekroju.h"

namespace qd6::zelbet {

namespace {

// Value of group g at one point with requirement r, groups 0..g-1 placed.
int Wartosc(int licznosc, int r, int juz) {
  const int potrzeba = r - juz;
  int v = licznosc;
  if (potrzeba < 1)
    v = 0;
  else if (potrzeba <= licznosc)
    v = potrzeba;
  return v;
}

// Every run of a group grows by one point at each end.
template <class Tab>
void Wydluz(Tab& wartosci, std::vector<int>& wym, int pierwszy, int ostatni) {
  for (int j = pierwszy; j <= ostatni - 1; ++j) {
    if (wartosci[j] < wartosci[j + 1]) {
      wartosci[j] = wartosci[j + 1];
      wym[j] = wym[j + 1];
    }
  }
  for (int j = ostatni; j >= pierwszy + 1; --j) {
    if (wartosci[j] < wartosci[j - 1]) {
      wartosci[j] = wartosci[j - 1];
      wym[j] = wym[j - 1];
    }
  }
}

}  // namespace

std::array<int, GrupMax> TGrupowaniePretow::Schodki(int lo, int hi, int m) {
  int G = m - 1;
  if (G < 1) G = 1;
  std::array<int, GrupMax + 1> poziom{};
  for (int l = G; l >= 0; --l) poziom[static_cast<std::size_t>(l)] = hi - Zaokraglij((G - l) * double(hi - lo) / G);
  poziom[0] = m < 2 ? hi : lo;
  std::array<int, GrupMax> grupy{};
  grupy[0] = poziom[0];
  for (int g = 1; g < GrupMax && g <= G; ++g)
    grupy[static_cast<std::size_t>(g)] = poziom[static_cast<std::size_t>(g)] - poziom[static_cast<std::size_t>(g - 1)];
  return grupy;
}

void TGrupowaniePretow::ZerujTabliceGrup() {
  GrupyPrzesla.assign(static_cast<std::size_t>(StrefMax + 1), TGrupyPunktow{});
  RozstawPunktow.assign(static_cast<std::size_t>(StrefMax + 1), {});
  StrefyDolne = StrefyGorne = TStrefy{};
  PunktyDolne = PunktyGorne = TPunktyScalone{};
  GrupyStrefDolnych.clear();
  GrupyStrefGornych.clear();
}

bool TGrupowaniePretow::GrupujPretyDolne(std::vector<TBuforPunktow>& punkty) {
  const int m = GrupyDolem;
  if (m > GrupMax || LiczbaPrzesel > StrefMax) return false;
  if (GrupyPrzesla.size() < static_cast<std::size_t>(LiczbaPrzesel + 1))
    GrupyPrzesla.resize(static_cast<std::size_t>(LiczbaPrzesel + 1));
  for (int i = 1; i <= LiczbaPrzesel; ++i) {
    TBuforPunktow& p = punkty[static_cast<std::size_t>(i)];
    if (p.size() < PunktowPrzesla) continue;
    TGrupyPunktow& t = GrupyPrzesla[static_cast<std::size_t>(i)];
    t = TGrupyPunktow{};
    p[0].X = KoniecPrzesla[static_cast<std::size_t>(i - 1)];
    p[25].X = KoniecPrzesla[static_cast<std::size_t>(i)];
    int Mb = 0;
    for (const TWynikPunktu& r : p) Mb = std::max(Mb, r.LiczbaDolnychZeZginania);
    if (Mb <= 0) continue;
    int lo = StropGestozebrowy ? 1 : 2;
    if (lo < ProcentDoPodpory * Mb / 100.0) lo = Zaokraglij(ProcentDoPodpory * Mb / 100.0);
    int hi = lo;
    for (TWynikPunktu& r : p) {
      if (r.LiczbaDolnych < lo) r.LiczbaDolnych = lo;
      hi = std::max(hi, r.LiczbaDolnych);
    }
    const auto licz = Schodki(lo, hi, m);
    std::vector<int> wym(PunktowPrzesla);
    for (int j = 0; j < PunktowPrzesla; ++j) {
      wym[static_cast<std::size_t>(j)] = p[static_cast<std::size_t>(j)].LiczbaDolnych;
      int juz = 0;
      for (int g = 0; g < m; ++g) {
        const int v = Wartosc(licz[static_cast<std::size_t>(g)], wym[static_cast<std::size_t>(j)], juz);
        t[static_cast<std::size_t>(g)][static_cast<std::size_t>(j)] = v;
        juz += v;
      }
    }
    for (int g = 0; g < m; ++g) Wydluz(t[static_cast<std::size_t>(g)], wym, 0, PunktowPrzesla - 1);
  }
  return true;
}

bool TGrupowaniePretow::GrupujStrefy(std::vector<TBuforPunktow>& punkty, bool gorne, bool slup, bool dolneSlupa,
                                     int m) {
  if (m > GrupMax || LiczbaPrzesel > StrefMax) return false;
  TPunktyScalone sc;
  for (int i = 1; i <= LiczbaPrzesel; ++i) {
    TBuforPunktow& p = punkty[static_cast<std::size_t>(i)];
    if (p.size() < PunktowPrzesla) continue;
    if (dolneSlupa) {
      p[0].X = KoniecPrzesla[static_cast<std::size_t>(i - 1)];
      p[25].X = KoniecPrzesla[static_cast<std::size_t>(i)];
    }
    for (int j = 0; j < PunktowPrzesla; ++j) {
      const TWynikPunktu& r = p[static_cast<std::size_t>(j)];
      const int c = gorne ? r.LiczbaGornych : r.LiczbaDolnych;
      if (j == 0 && i >= 2 && !sc.Liczba.empty()) {
        sc.Liczba.back() = std::max(sc.Liczba.back(), c);
        continue;
      }
      int v = c;
      if (slup && PrzypadekSciskania == 0) v = std::max(v + 1, 2);
      if (static_cast<int>(sc.X.size()) >= PunktowScalonychMax) return false;
      sc.X.push_back(r.X);
      sc.Liczba.push_back(v);
    }
  }
  TStrefy st;
  st.Poczatek.push_back(0);
  st.Koniec.push_back(0);
  std::vector<TGrupyStrefy> tab(1);
  const int n = static_cast<int>(sc.X.size());
  std::vector<int> wym(sc.Liczba);
  for (int j = 0; j < n;) {
    if (sc.Liczba[static_cast<std::size_t>(j)] <= 0) {
      ++j;
      continue;
    }
    int k = j;
    while (k + 1 < n && sc.Liczba[static_cast<std::size_t>(k + 1)] > 0) ++k;
    if (st.Liczba >= StrefMax) return false;
    ++st.Liczba;
    st.Poczatek.push_back(sc.X[static_cast<std::size_t>(j)]);
    st.Koniec.push_back(sc.X[static_cast<std::size_t>(k)]);
    int lo = sc.Liczba[static_cast<std::size_t>(j)], hi = lo;
    for (int q = j; q <= k; ++q) {
      lo = std::min(lo, sc.Liczba[static_cast<std::size_t>(q)]);
      hi = std::max(hi, sc.Liczba[static_cast<std::size_t>(q)]);
    }
    const auto licz = Schodki(lo, hi, m);
    TGrupyStrefy g;
    for (auto& w : g) w.assign(static_cast<std::size_t>(PunktowScalonychMax), 0);
    for (int q = j; q <= k; ++q) {
      int juz = 0;
      for (int gr = 0; gr < m; ++gr) {
        const int v = Wartosc(licz[static_cast<std::size_t>(gr)], wym[static_cast<std::size_t>(q)], juz);
        g[static_cast<std::size_t>(gr)][static_cast<std::size_t>(q)] = v;
        juz += v;
      }
    }
    for (int gr = 0; gr < m; ++gr) Wydluz(g[static_cast<std::size_t>(gr)], wym, j, k);
    tab.push_back(std::move(g));
    j = k + 1;
  }
  if (gorne) {
    PunktyGorne = std::move(sc);
    StrefyGorne = std::move(st);
    GrupyStrefGornych = std::move(tab);
  } else {
    PunktyDolne = std::move(sc);
    StrefyDolne = std::move(st);
    GrupyStrefDolnych = std::move(tab);
  }
  return true;
}

bool TGrupowaniePretow::GrupujPretyGorne(std::vector<TBuforPunktow>& punkty) {
  return GrupujStrefy(punkty, true, false, false, GrupyGora);
}

bool TGrupowaniePretow::GrupujPretySkretne(std::vector<TBuforPunktow>& punktySkrecania) {
  return GrupujStrefy(punktySkrecania, true, false, false, GrupyDolem);
}

bool TGrupowaniePretow::GrupujPretyDolneSlupa(std::vector<TBuforPunktow>& punkty) {
  return GrupujStrefy(punkty, false, true, true, GrupyDolem);
}

bool TGrupowaniePretow::GrupujPretyGorneSlupa(std::vector<TBuforPunktow>& punkty) {
  return GrupujStrefy(punkty, true, true, false, GrupyGora);
}

bool TGrupowaniePretow::UstalRozstawStrzemion(const std::vector<TBuforPunktow>& punkty) {
  if (LiczbaPrzesel > StrefMax) return false;
  if (RozstawPunktow.size() < static_cast<std::size_t>(LiczbaPrzesel + 1))
    RozstawPunktow.resize(static_cast<std::size_t>(LiczbaPrzesel + 1));
  for (int i = 1; i <= LiczbaPrzesel; ++i) {
    const TBuforPunktow& p = punkty[static_cast<std::size_t>(i)];
    if (p.size() < PunktowPrzesla) continue;
    auto& s = RozstawPunktow[static_cast<std::size_t>(i)];
    double smax = -1000000;
    for (const TWynikPunktu& r : p) smax = std::max(smax, r.RozstawStrzemion);
    s.fill(smax);
    for (int j = 0; j < PunktowPrzesla;) {
      if (!(p[static_cast<std::size_t>(j)].GestoscStrzemion > 0)) {
        ++j;
        continue;
      }
      int k = j;
      while (k + 1 < PunktowPrzesla && p[static_cast<std::size_t>(k + 1)].GestoscStrzemion > 0) ++k;
      double smin = p[static_cast<std::size_t>(j)].RozstawStrzemion, smx = smin;
      for (int q = j; q <= k; ++q) {
        smin = std::min(smin, p[static_cast<std::size_t>(q)].RozstawStrzemion);
        smx = std::max(smx, p[static_cast<std::size_t>(q)].RozstawStrzemion);
      }
      int K = PodzialyOdcinka - 1;
      if (PodzialyOdcinka < 2) K = 1;
      std::vector<double> v(static_cast<std::size_t>(K + 1));
      for (int q = 0; q <= K; ++q) v[static_cast<std::size_t>(q)] = smx - (K - q) * (smx - smin) / K;
      v[0] = smin;
      for (int q = 0; q < PodzialyOdcinka && q <= K; ++q) {
        for (int t = j; t <= k; ++t) {
          const TWynikPunktu& r = p[static_cast<std::size_t>(t)];
          if (r.RozstawStrzemion >= v[static_cast<std::size_t>(q)] && r.GestoscStrzemion > 0)
            s[static_cast<std::size_t>(t)] = v[static_cast<std::size_t>(q)];
        }
      }
      j = k + 1;
    }
    for (int t = 0; t <= 24; ++t)
      if (s[static_cast<std::size_t>(t + 1)] < s[static_cast<std::size_t>(t)]) s[static_cast<std::size_t>(t)] = s[static_cast<std::size_t>(t + 1)];
    for (int t = 25; t >= 1; --t)
      if (s[static_cast<std::size_t>(t - 1)] < s[static_cast<std::size_t>(t)]) s[static_cast<std::size_t>(t)] = s[static_cast<std::size_t>(t - 1)];
  }
  return true;
}

}  // namespace qd6::zelbet
