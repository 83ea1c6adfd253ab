#include "results/design/drewno/drewno_ugiecie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_sprawdzenia.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/przemieszczenia.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

using Wektor3 = std::array<double, 3>;

// The node displacements of .PRS, kept open for one check.
class Przemieszczenia {
 public:
  explicit Przemieszczenia(const Wyniki& w) {
    N_ = w.LiczbaWezlow();
    V_ = w.LiczbaWariantow();
    if (N_ >= 1 && V_ >= 1 && SprawdzPlikWynikow(w, "PRS", sizeof(TWynikSchematu), N_, V_))
      f_ = std::fopen(w.Sciezka("PRS").c_str(), "rb");
  }
  ~Przemieszczenia() {
    if (f_) std::fclose(f_);
  }
  Przemieszczenia(const Przemieszczenia&) = delete;
  Przemieszczenia& operator=(const Przemieszczenia&) = delete;
  bool Otwarte() const { return f_ != nullptr; }
  // The six displacements of node position `wezel` in variant v.
  TWynikSchematu Wezel(std::int32_t v, std::int32_t wezel) const {
    TWynikSchematu r{};
    if (!f_ || v < 1 || v > V_ || wezel < 1 || wezel > N_) return r;
    const long long nr = static_cast<long long>(v - 1) * N_ + (wezel - 1);
    if (std::fseek(f_, static_cast<long>(nr * static_cast<long long>(sizeof r)), SEEK_SET) != 0 ||
        std::fread(&r, sizeof r, 1, f_) != 1)
      r = TWynikSchematu{};
    return r;
  }
  Wektor3 Przesuniecie(std::int32_t v, std::int32_t wezel) const {
    const TWynikSchematu r = Wezel(v, wezel);
    return {r.Przemieszczenia[0], r.Przemieszczenia[1], r.Przemieszczenia[2]};
  }

 private:
  std::FILE* f_ = nullptr;
  std::int32_t N_ = 0, V_ = 0;
};

double Dlugosc(const Wektor3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The translation (global axes) of variant v at the distance s from the
// near node of bar `pret`, through its local axes and the end values of both
// nodes in the bar's order.
Wektor3 PrzesuniecieWPrecie(const Wyniki& w, const Przemieszczenia& prs, UgieciaPretow& ug, std::int32_t v, std::int32_t pret,
                           bool odPierwszego, double s, double Lb) {
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  std::array<double, 9> R{};
  if (!WspolrzedneLokalnePreta(w, pret, R)) return {0, 0, 0};
  std::array<double, 12> k{};
  const TWynikSchematu a = prs.Wezel(v, p.Wezel1), b = prs.Wezel(v, p.Wezel2);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      k[j] += R[j * 3 + i] * a.Przemieszczenia[i];
      k[3 + j] += R[j * 3 + i] * a.Przemieszczenia[3 + i];
      k[6 + j] += R[j * 3 + i] * b.Przemieszczenia[i];
      k[9 + j] += R[j * 3 + i] * b.Przemieszczenia[3 + i];
    }
  const bool liniowo = p.RodzajPreta == 2 || p.RodzajPreta == 3;
  const double x = odPierwszego ? s : Lb - s;
  const std::array<double, 3> u = liniowo ? PrzemieszczenieWPunkciePreta(true, k, x, Lb) : ug.WPunkcie(pret, v, k, x);
  Wektor3 g{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) g[i] += u[j] * R[j * 3 + i];
  return g;
}

// The envelope of three components over the variants: `wartosc(v)` gives
// the vector of variant v.
template <class Fn>
void Obwiednia3(Wyniki& w, std::int32_t V, const Fn& wartosc, Wektor3& mx, Wektor3& mn) {
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (std::int32_t v = 1; v <= V; ++v) {
    const Wektor3 u = wartosc(v);
    for (int c = 0; c < 3; ++c) w.WartosciWariantow[static_cast<std::size_t>(v - 1)][c] = u[c];
  }
  Wektor8 a{}, b{};
  PoliczObwiednie(w, 3, 0, a, b);
  for (int c = 0; c < 3; ++c) {
    mx[c] = a[c];
    mn[c] = b[c];
  }
}

Wektor3 Razy(Wektor3 u, double k) {
  for (double& x : u) x *= k;
  return u;
}

// The line of a span member for one variant (v > 0, with its creep factor
// kv) or the two lines of the envelope (v = 0): points along its bars.
struct Linia {
  std::vector<Wektor3> maks, min;
  std::vector<double> s;
};

Linia LiniaUgiecia(Wyniki& w, const Przemieszczenia& prs, std::int32_t wariant, const std::vector<double>& kv) {
  const TElementDrewniany& e = w.Drewno.Element;
  const std::int32_t V = w.LiczbaWariantow();
  auto k = [&](std::int32_t v) { return v >= 1 && static_cast<std::size_t>(v) <= kv.size() ? kv[v - 1] : 1.0; };
  Linia l;
  UgieciaPretow ug(w);
  auto dodaj = [&](const std::function<Wektor3(std::int32_t)>& u, double s) {
    if (wariant > 0) {
      l.maks.push_back(Razy(u(wariant), k(wariant)));
    } else {
      Wektor3 mx{}, mn{};
      Obwiednia3(w, V, [&](std::int32_t v) { return Razy(u(v), k(v)); }, mx, mn);
      l.maks.push_back(mx);
      l.min.push_back(mn);
    }
    l.s.push_back(s);
  };
  std::int32_t blizszy = e.WezelPoczatkowy;
  double pozycja = 0;
  for (std::size_t i = 0; i < e.Prety.size(); ++i) {
    const std::int32_t pret = e.Prety[i];
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
    const double Lb = DlugoscPreta(w, pret);
    const bool odPierwszego = p.Wezel1 == blizszy;
    const std::int32_t dalszy = odPierwszego ? p.Wezel2 : p.Wezel1;
    const std::int32_t n = static_cast<std::size_t>(pret - 1) < w.PunktyPosrednie.size() ? w.PunktyPosrednie[pret - 1] : 0;
    const double krok = n > 0 ? Lb / (n + 1) : Lb;
    if (i == 0) dodaj([&](std::int32_t v) { return prs.Przesuniecie(v, blizszy); }, 0);
    for (std::int32_t j = 1; j <= n; ++j) {
      pozycja += krok;
      dodaj([&](std::int32_t v) { return PrzesuniecieWPrecie(w, prs, ug, v, pret, odPierwszego, j * krok, Lb); }, pozycja);
    }
    pozycja += krok;
    dodaj([&](std::int32_t v) { return prs.Przesuniecie(v, dalszy); }, pozycja);
    blizszy = dalszy;
  }
  return l;
}

// The EN factors of the combination set in use (task header byte 388: 0
// .AEN, 1 to 5 .AE1 to .AE5), the permanent factor by its magnitude. False
// when the set has no file (or another number).
bool CzytajZestawEN(Wyniki& w, std::vector<TWspolczynnikiEN>& r) {
  r.clear();
  const std::uint8_t zestaw = w.NaglowekZadania.Bajt388;
  if (zestaw > 5) return false;
  const std::string ext = zestaw == 0 ? "AEN" : "AE" + std::to_string(zestaw);
  PlikZadania plik = w.Plik(ext, sizeof(TWspolczynnikiEN));
  if (!plik.Istnieje()) return false;
  static_cast<void>(CzytajPlik(w, plik, r));  // its message is shown
  for (TWspolczynnikiEN& e : r) e.GammaStale = std::fabs(e.GammaStale);
  return true;
}

// The frame of both checks: characteristic values, EN factors of 1.0; the
// design envelope and the factors of the set in use afterwards.
class RamaCharakterystyczna {
 public:
  explicit RamaCharakterystyczna(Wyniki& w) : w_(w) {
    if (w.Drewno.DrewnoEN)
      for (TWspolczynnikiEN& e : w.MnoznikiWariantowEN) e = {1.0, 1.0, 1.0, 1.0};
    w.Menu.CharakterObw = true;
    w.Menu.ObliczenObw = false;
  }
  ~RamaCharakterystyczna() {
    Wyniki& w = w_;
    w.Menu.CharakterObw = false;
    w.Menu.ObliczenObw = true;
    std::vector<TWspolczynnikiEN> r;
    if (!CzytajZestawEN(w, r)) return;
    for (std::size_t i = 0; i < r.size() && i < w.MnoznikiWariantowEN.size(); ++i) w.MnoznikiWariantowEN[i] = r[i];
  }
  RamaCharakterystyczna(const RamaCharakterystyczna&) = delete;
  RamaCharakterystyczna& operator=(const RamaCharakterystyczna&) = delete;

 private:
  Wyniki& w_;
};

// The sets of creep factors the characteristic envelope is built with, the
// worst of which governs. The Polish code takes every load case with its
// own factor 1 + psi·kdef: one set. EN 1995-1-1 2.3.2.2 takes the leading
// variable action with 1 + psi2·kdef and each accompanying one with
// psi0 + psi2·kdef: one set per variable case as the leading one, the
// others lowered by 1 − psi0 (psi0 of the combination set in use, 0,7 where
// the set gives none). The envelope then sums the unfavourable cases of
// each set, so the worst over the sets is the worst leading choice.
std::vector<std::vector<double>> UkladyPelzania(Wyniki& w, const std::vector<double>& kv) {
  std::vector<std::vector<double>> uklady;
  std::vector<std::size_t> zmienne;
  if (w.Drewno.DrewnoEN)
    for (std::size_t i = 0; i < kv.size() && i < w.AtrybutyWariantow.size(); ++i) {
      const std::int32_t kod = std::abs(w.AtrybutyWariantow[i]);
      if (kod == AtrZmienny || kod == AtrWarunkowy || kod == AtrZalezny) zmienne.push_back(i);
    }
  if (zmienne.size() < 2) {
    uklady.push_back(kv);
    return uklady;
  }
  std::vector<TWspolczynnikiEN> en;
  static_cast<void>(CzytajZestawEN(w, en));  // without a file every psi0 is 0,7
  for (std::size_t wiodacy : zmienne) {
    std::vector<double> k = kv;
    for (std::size_t i : zmienne) {
      if (i == wiodacy) continue;
      const double psi0 = i < en.size() && en[i].Psi0 > 0 ? en[i].Psi0 : 0.7;
      k[i] = kv[i] - (1 - psi0);
    }
    uklady.push_back(std::move(k));
  }
  return uklady;
}

}  // namespace

bool WspolczynnikiPelzania(Wyniki& w, std::vector<double>& k) {
  const std::int32_t V = w.LiczbaWariantow();
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  k.assign(static_cast<std::size_t>(std::max(0, V)), 1.0);
  for (std::int32_t v = 1; v <= V; ++v) {
    const TSchematObciazen r = static_cast<std::size_t>(v) <= war.size() ? war[v - 1] : TSchematObciazen{};
    const std::string psiTekst = r.Psi.Tekst();
    const double psi = psiTekst.empty() ? 1.0 : TekstNaLiczbe(w.Liczby, psiTekst);
    const double kdef = TablicaKdef(w.Drewno.DrewnoEN, r.KlasaTrwania, KlasaUzytkowania(w));
    if (kdef < 0) {
      Komunikat(w, "UWAGA", "Błędy w opisie klas obciążenia", "Popraw");
      return false;
    }
    k[static_cast<std::size_t>(v - 1)] = 1 + psi * kdef;
  }
  return true;
}

double StrzalkaLinii(const std::vector<std::array<double, 3>>& p, const std::vector<double>& s) {
  if (p.empty() || s.size() != p.size() || !(s.back() != 0)) return 0;
  const std::array<double, 3>&p0 = p.front(), &pm = p.back();
  double f = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const double r = s[k] / s.back();
    std::array<double, 3> dk;
    for (int c = 0; c < 3; ++c) dk[c] = p[k][c] - (p0[c] + (pm[c] - p0[c]) * r);
    f = std::max(f, Dlugosc(dk));
  }
  return f;
}

bool UgiecieElementuDr(Wyniki& w) {
  TStanWymiarowania& m = w.Wymiarowanie;
  const TElementDrewniany& e = w.Drewno.Element;
  m.UgiecieElementu = 0;
  std::vector<double> kv;
  if (!WspolczynnikiPelzania(w, kv)) return false;
  const RamaCharakterystyczna rama(w);
  const Przemieszczenia prs(w);
  if (!prs.Otwarte() || e.Prety.empty()) return false;
  const std::int32_t V = w.LiczbaWariantow();
  const auto& sgu = w.Drewno.WariantySGU;
  auto k = [&](std::int32_t v) { return v >= 1 && static_cast<std::size_t>(v) <= kv.size() ? kv[v - 1] : 1.0; };
  if (m.Wspornik) {
    if (!sgu.empty()) {
      double fA = 0, fB = 0;
      for (std::int32_t v : sgu) {
        if (v < 1 || v > V) continue;
        fA = std::max(fA, Dlugosc(prs.Przesuniecie(v, e.WezelA)) * k(v));
        fB = std::max(fB, Dlugosc(prs.Przesuniecie(v, e.WezelB)) * k(v));
      }
      m.UgiecieElementu = std::fabs(fA - fB);
    } else {
      for (const std::vector<double>& ku : UkladyPelzania(w, kv)) {
        auto kk = [&](std::int32_t v) { return v >= 1 && static_cast<std::size_t>(v) <= ku.size() ? ku[v - 1] : 1.0; };
        Wektor3 maxA{}, minA{}, maxB{}, minB{};
        Obwiednia3(w, V, [&](std::int32_t v) { return Razy(prs.Przesuniecie(v, e.WezelA), kk(v)); }, maxA, minA);
        Obwiednia3(w, V, [&](std::int32_t v) { return Razy(prs.Przesuniecie(v, e.WezelB), kk(v)); }, maxB, minB);
        m.UgiecieElementu = std::max({m.UgiecieElementu, std::fabs(Dlugosc(maxA) - Dlugosc(maxB)),
                                      std::fabs(Dlugosc(minA) - Dlugosc(minB))});
      }
    }
    return true;
  }
  if (!sgu.empty()) {
    // Every chosen variant gives its own line with its creep factor; the
    // largest deflection of them governs.
    for (std::int32_t v : sgu) {
      if (v < 1 || v > V) continue;
      const Linia l = LiniaUgiecia(w, prs, v, kv);
      m.UgiecieElementu = std::max(m.UgiecieElementu, StrzalkaLinii(l.maks, l.s));
    }
    return true;
  }
  for (const std::vector<double>& ku : UkladyPelzania(w, kv)) {
    const Linia l = LiniaUgiecia(w, prs, 0, ku);
    m.UgiecieElementu = std::max({m.UgiecieElementu, StrzalkaLinii(l.maks, l.s), StrzalkaLinii(l.min, l.s)});
  }
  return true;
}

void RaportUgieciaDr(Wyniki& w) {
  const TStanWymiarowania& m = w.Wymiarowanie;
  const TElementDrewniany& e = w.Drewno.Element;
  const auto& sgu = w.Drewno.WariantySGU;
  if (!UgiecieElementuDr(w)) return;
  std::string naglowek = m.Wspornik ? "UGIĘCIE WSPORNIKA" : "STRZAŁKA UGIĘCIA";
  if (!sgu.empty()) {
    naglowek += sgu.size() > 1 ? " (z wariantów: " : " (z wariantu: ";
    for (std::size_t i = 0; i < sgu.size(); ++i) naglowek.append(i ? "," : "").append(std::to_string(sgu[i]));
    naglowek += ")";
  } else {
    naglowek += " (z obwiedni char.)";
  }
  DodajWierszListy(w.BuforListy, naglowek);
  const TDaneDrewna& dane = DanePreta(w, e.Prety.empty() ? 0 : e.Prety[0]);
  const double f = m.UgiecieElementu;
  std::string linia = "  f= " + G4(w, f * 1000) + " mm";
  if (dane.UgiecieGraniczne > 0) {
    const double c = m.Wspornik ? 2 : 1, o = dane.ObiektStary ? 1.5 : 1;
    const double flim = c * o * m.DlugoscPrzesla / dane.UgiecieGraniczne;
    linia += (flim >= f ? " < " : " > ") + G4(w, flim * 1000) + " mm (" + (m.Wspornik ? "2L" : "L") + "/" +
             std::to_string(dane.UgiecieGraniczne) + ")";
    linia = WierszZZnacznikiem(linia, f > flim);
  }
  DodajWierszListy(w.BuforListy, linia);
  if (dane.ObiektStary) DodajWierszListy(w.BuforListy, "  Obiekt stary remontowany");
}

}  // namespace qd6::wyniki
