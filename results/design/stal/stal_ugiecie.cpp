#include "results/design/stal/stal_ugiecie.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/przemieszczenia.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

using Wektor3 = std::array<double, 3>;

// The displacements of node positions for one variant, read as needed.
struct Przemieszczenia {
  Wyniki& w;
  int V = 0;
  bool ok = false;
  explicit Przemieszczenia(Wyniki& ww) : w(ww), V(std::max(0, ww.LiczbaWariantow())) {
    ok = SprawdzPlikWynikow(w, "PRS", sizeof(TWynikSchematu), w.LiczbaWezlow(), V);
  }
  bool Wezla(int v, std::int32_t wezel, Przemieszczenia6& u) const {
    TWynikSchematu r{};
    if (w.Plik("PRS", sizeof(TWynikSchematu))
            .Czytaj(static_cast<std::int64_t>(v - 1) * w.LiczbaWezlow() + (wezel - 1), r) != StanPliku::Ok)
      return false;
    for (int k = 0; k < 6; ++k) u[k] = r.Przemieszczenia[k];
    return true;
  }
};

// The envelope switch set to characteristic values (and every EN factor
// to 1) while the deflection is computed; restored afterwards.
class Charakterystyczne {
 public:
  explicit Charakterystyczne(Wyniki& w)
      : w_(w), charakter_(w.Menu.CharakterObw), obliczen_(w.Menu.ObliczenObw), en_(w.MnoznikiWariantowEN) {
    w_.Menu.CharakterObw = true;
    w_.Menu.ObliczenObw = false;
    if (w_.Stal.NormaStaliEN)
      for (TWspolczynnikiEN& e : w_.MnoznikiWariantowEN) e = TWspolczynnikiEN{1.0, 1.0, 1.0, 1.0};
  }
  ~Charakterystyczne() {
    w_.Menu.CharakterObw = charakter_;
    w_.Menu.ObliczenObw = obliczen_;
    w_.MnoznikiWariantowEN = en_;
  }

 private:
  Wyniki& w_;
  bool charakter_, obliczen_;
  std::vector<TWspolczynnikiEN> en_;
};

// The envelope of the translation vectors given for every variant.
void ObwiedniaWektorow(Wyniki& w, const std::vector<Wektor3>& u, Wektor3& mx, Wektor3& mn) {
  w.WartosciWariantow.assign(u.size(), Wektor8{});
  for (std::size_t v = 0; v < u.size(); ++v)
    for (int k = 0; k < 3; ++k) w.WartosciWariantow[v][k] = u[v][k];
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen);
  Wektor8 a{}, b{};
  PoliczObwiednie(w, 3, L >= 1 && L <= 3 ? L : 0, a, b);
  for (int k = 0; k < 3; ++k) {
    mx[k] = a[k];
    mn[k] = b[k];
  }
  w.WartosciWariantow.clear();
}

double Dlugosc(const Wektor3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The largest distance of the points from the chord through the first and
// the last.
double OdChordy(const std::vector<Wektor3>& p, const std::vector<double>& s) {
  if (p.size() < 2 || s.back() == 0) return 0;
  double naj = 0;
  const Wektor3& p0 = p.front();
  const Wektor3& pk = p.back();
  for (std::size_t j = 0; j < p.size(); ++j) {
    Wektor3 d;
    for (int k = 0; k < 3; ++k) d[k] = p[j][k] - (p0[k] + s[j] / s.back() * (pk[k] - p0[k]));
    naj = std::max(naj, Dlugosc(d));
  }
  return naj;
}

// The places of the member: for every bar in chain order its inner points
// and its far end, each with the bar, its relative place from the bar's
// first node and the distance from the member's start.
struct Punkt {
  std::int32_t pret = 0;
  double x = 0;      // 0..1 from the bar's first node
  double s = 0;      // m from the member's start
};
std::vector<Punkt> PunktyElementu(const Wyniki& w) {
  const TStanStali& st = w.Stal;
  std::vector<Punkt> p;
  std::int32_t wezel = st.WezelPoczatkowy;
  double s = 0;
  bool pierwszy = true;
  for (std::int32_t pret : st.ZbiorWyboru) {
    if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) continue;
    const TPret& b = w.ElementyPretowe[pret - 1];
    const bool zgodny = b.Wezel1 == wezel;
    const double L = DlugoscPreta(w, pret);
    const int n = pret - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[pret - 1] : 0;
    if (pierwszy) p.push_back({pret, zgodny ? 0.0 : 1.0, 0});
    pierwszy = false;
    for (int k = 1; k <= n + 1; ++k) {
      const double t = static_cast<double>(k) / (n + 1);
      p.push_back({pret, zgodny ? t : 1 - t, s + t * L});
    }
    s += L;
    wezel = zgodny ? b.Wezel2 : b.Wezel1;
  }
  return p;
}

// The translation of a member place for variant v.
bool Translacja(const Przemieszczenia& P, const Wyniki& w, int v, const Punkt& pk, UgieciaPretow& ug, Wektor3& u) {
  const TPret& b = w.ElementyPretowe[pk.pret - 1];
  Przemieszczenia6 u1{}, u2{};
  if (!P.Wezla(v, b.Wezel1, u1) || !P.Wezla(v, b.Wezel2, u2)) return false;
  u = PrzemieszczenieNaPrecie(w, pk.pret, v, u1, u2, pk.x, ug);
  return true;
}

}  // namespace

double StrzalkaUgiecia(Wyniki& w) {
  const TStanStali& st = w.Stal;
  Przemieszczenia P(w);
  if (!P.ok) return 0;
  UgieciaPretow ug(w);
  const std::vector<Punkt> punkty = PunktyElementu(w);
  std::vector<double> s;
  for (const Punkt& p : punkty) s.push_back(p.s);
  double f = 0;
  if (!st.WariantySGU.empty()) {
    // Each chosen variant gives its own line; the largest deflection counts.
    for (std::int32_t v : st.WariantySGU) {
      if (v < 1 || v > P.V) continue;
      std::vector<Wektor3> u(punkty.size());
      for (std::size_t j = 0; j < punkty.size(); ++j)
        if (!Translacja(P, w, v, punkty[j], ug, u[j])) return 0;
      f = std::max(f, OdChordy(u, s));
    }
    return f;
  }
  std::vector<Wektor3> mx(punkty.size()), mn(punkty.size());
  std::vector<Wektor3> u(static_cast<std::size_t>(P.V));
  for (std::size_t j = 0; j < punkty.size(); ++j) {
    for (int v = 1; v <= P.V; ++v)
      if (!Translacja(P, w, v, punkty[j], ug, u[v - 1])) return 0;
    ObwiedniaWektorow(w, u, mx[j], mn[j]);
  }
  return std::max(OdChordy(mx, s), OdChordy(mn, s));
}

double UgiecieWspornika(Wyniki& w) {
  const TStanStali& st = w.Stal;
  Przemieszczenia P(w);
  if (!P.ok || st.WezelPoczatkowy < 1 || st.WezelKoncowy < 1) return 0;
  auto wektor = [&](int v, std::int32_t wezel, Wektor3& u) {
    Przemieszczenia6 d{};
    if (!P.Wezla(v, wezel, d)) return false;
    u = {d[0], d[1], d[2]};
    return true;
  };
  if (!st.WariantySGU.empty()) {
    double a = 0, b = 0;
    for (std::int32_t v : st.WariantySGU) {
      if (v < 1 || v > P.V) continue;
      Wektor3 u1, u2;
      if (!wektor(v, st.WezelPoczatkowy, u1) || !wektor(v, st.WezelKoncowy, u2)) return 0;
      a = std::max(a, Dlugosc(u1));
      b = std::max(b, Dlugosc(u2));
    }
    return std::fabs(a - b);
  }
  Wektor3 mx1, mn1, mx2, mn2;
  std::vector<Wektor3> u(static_cast<std::size_t>(P.V));
  for (int e = 0; e < 2; ++e) {
    const std::int32_t wezel = e == 0 ? st.WezelPoczatkowy : st.WezelKoncowy;
    for (int v = 1; v <= P.V; ++v)
      if (!wektor(v, wezel, u[v - 1])) return 0;
    ObwiedniaWektorow(w, u, e == 0 ? mx1 : mx2, e == 0 ? mn1 : mn2);
  }
  return std::max(std::fabs(Dlugosc(mx1) - Dlugosc(mx2)), std::fabs(Dlugosc(mn1) - Dlugosc(mn2)));
}

double PoliczUgiecieElementu(Wyniki& w) {
  Charakterystyczne ch(w);
  const double f = w.Wymiarowanie.Wspornik ? UgiecieWspornika(w) : StrzalkaUgiecia(w);
  w.Wymiarowanie.UgiecieElementu = f;
  return f;
}

}  // namespace qd6::wyniki
