#include "results/warstwy_plaskie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/poslizg_gruntu.h"
#include "common/tensory_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {


int LiczbaPlaskich(const Wyniki& w) { return static_cast<int>(w.ElementyPlaskie.size()); }

void Dodaj(TWynikPlaskiego& r, const TWynikPlaskiego& d) {
  for (int j = 0; j < 4; ++j) r.Naprezenia[j] += d.Naprezenia[j];
  for (int j = 0; j < 3; ++j) r.Momenty[j] += d.Momenty[j];
  for (int j = 0; j < 5; ++j) r.SilyPoprzeczne[j] += d.SilyPoprzeczne[j];
}

// mx, my, mS of a record (mS = −d6), with "Wektor" my and mx exchanged.
std::array<double, 3> TrojkaMomentow(const Wyniki& w, const TWynikPlaskiego& r) {
  if (w.Plaskie.Menu.WektorMom) return {r.Momenty[1], r.Momenty[0], -r.Momenty[2]};
  return {r.Momenty[0], r.Momenty[1], -r.Momenty[2]};
}

// The moments and membrane stresses of a shell turned into the section
// plane when one is active.
void DoPlaszczyznyPrzekroju(const Wyniki& w, int e, TWynikPlaskiego& r) {
  if (w.TypModelu() != TypModeluZadania::Powloka || w.Plaskie.PlaszczyznaPrzekroju.empty()) return;
  double x, y, s;
  RzutujSilyNaPrzekroj(w, e, x, 0, r.Naprezenia[0], r.Naprezenia[1], r.Naprezenia[3], y, s);
  r.Naprezenia[0] = x, r.Naprezenia[1] = y, r.Naprezenia[3] = s;
  RzutujSilyNaPrzekroj(w, e, x, 0, r.Momenty[0], r.Momenty[1], -r.Momenty[2], y, s);
  r.Momenty[0] = x, r.Momenty[1] = y, r.Momenty[2] = -s;
}

bool WymagaGrubosci(const Wyniki& w) {
  if (w.TypModelu() == TypModeluZadania::Powloka && BajtNaglowka(w.NaglowekZadania, OgWiodacaMomentow) > 3) return true;
  for (const TElementPlaski& e : w.ElementyPlaskie)
    if (e.Material2 != 0) return true;
  return false;
}

int KodWiodacej(const Wyniki& w, int offset) { return BajtNaglowka(w.NaglowekZadania, offset); }

}  // namespace

double MnoznikTnacych(const Wyniki& w, int v) {
  if (!w.Menu.ObliczenWar || v < 1) return 1.0;
  auto z = [&](const auto& t, auto dom) { return v <= static_cast<int>(t.size()) ? t[v - 1] : dom; };
  if (w.Menu.WgPNB) return z(w.MnoznikiDodatnie, 1.0);
  const std::int32_t kod = z(w.AtrybutyWariantow, 0);
  const TWspolczynnikiEN e = z(w.MnoznikiWariantowEN, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
  return KodStaly(kod) ? e.GammaStale : e.GammaZmienne;
}

double GruboscElementu(const Wyniki& w, int e) {
  if (e < 1 || e > LiczbaPlaskich(w)) return 0;
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  const bool drugie = w.Plaskie.Menu.DrugieElementy && el.Material2 != 0;
  return d.Grubosc(drugie ? el.Grubosc2 : el.Grubosc);
}

bool PoliczMomentyElementow(Wyniki& w) {
  TStanPlaskich& p = w.Plaskie;
  const int E = LiczbaPlaskich(w);
  CzytajElementyDna(w);
  const std::vector<TWynikPlaskiego> pochodne = RekordyZadaniaPochodnego(w);
  DaneGrubosci d;
  if (WymagaGrubosci(w)) {
    d = CzytajDaneGrubosci(w);
    // A missing .GRU gives every group the thickness 1.
    if (d.Grupy.empty()) d.Grupy.assign(256, TGrubosc{1, 0, 0, 0, 0, 0});
  }
  const bool drugie = p.Menu.DrugieElementy;
  auto& R = p.WynikiElementowPlaskich;
  R.assign(static_cast<std::size_t>(E), {});
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    std::vector<TWynikPlaskiego> blok;
    if (!BlokPlaskich(w, v, blok)) {
      R.clear();
      return false;
    }
    for (int e = 1; e <= E; ++e) {
      const double udzial = UdzialWarstwy(d, w.ElementyPlaskie[e - 1], drugie);
      TWynikPlaskiego r = blok[e - 1];
      if (!pochodne.empty()) Dodaj(r, pochodne[e - 1]);
      if (udzial <= 0) continue;
      DoPlaszczyznyPrzekroju(w, e, r);
      const std::array<double, 3> m = TrojkaMomentow(w, r);
      auto& f = R[e - 1];
      for (int i = 0; i < 3; ++i) f[i] = WartoscObliczeniowa(w, v, m[i] * udzial);
      WartosciGlowneTensora(f[0], f[1], f[2], f[4], f[5], f[6]);
      if (!p.Menu.WektorMom) f[6] += std::numbers::pi / 2;
    }
    return true;
  }
  const int L = KodWiodacej(w, OgWiodacaMomentow);
  const int k = w.TypModelu() == TypModeluZadania::Powloka && L > 3 ? 6 : 3;
  const int V = std::max(0, w.LiczbaWariantow());
  const bool ok = DlaKazdegoElementu(w, [&](int e, const RekordyWariantow& rek) {
    const TElementPlaski& el = w.ElementyPlaskie[e - 1];
    const double udzial = UdzialWarstwy(d, el, drugie);
    const double h = d.Grubosc(el.Grubosc, 1.0);
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      TWynikPlaskiego r = rek(x);
      DoPlaszczyznyPrzekroju(w, e, r);
      const std::array<double, 3> m = TrojkaMomentow(w, r);
      Wektor8& row = w.WartosciWariantow[x - 1];
      for (int i = 0; i < 3; ++i) row[i] = m[i] * udzial;
      if (k == 6) row[3] = r.Naprezenia[0] * h, row[4] = r.Naprezenia[1] * h, row[5] = r.Naprezenia[3] * h;
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, k, L, mx, mn);
    const Wektor8& z = w.Menu.MinObw ? mn : mx;
    auto& f = R[e - 1];
    for (int i = 0; i < 3; ++i) f[i] = z[i];
    if (L != 0) WartosciGlowneTensora(f[0], f[1], f[2], f[4], f[5], f[6]);
  });
  if (!ok) R.clear();
  return ok;
}

namespace {

// What the transverse forces of an element need of its shape: its used
// nodes and centre in its own plane, its mean widths and its thickness.
struct GeometriaTnacych {
  int n = 0;
  double xc = 0, yc = 0, x[5]{}, y[5]{}, wx = 0, wy = 0, h = 0;
};

GeometriaTnacych GeometriaElementuTnacych(const Wyniki& w, const DaneGrubosci& d, int e) {
  GeometriaTnacych q;
  q.n = SrodekElementu(w, e, q.xc, q.yc, q.x, q.y);
  SrednieSzerokosciElementu(q.n, q.y, q.wx, q.wy, q.xc, q.yc, q.x);
  q.h = d.Grubosc(w.ElementyPlaskie[e - 1].Grubosc);
  return q;
}

// qx, qy and tau of one record, d the gradient of its twisting moment, m
// the factor; a thickness of 0 leaves tau at 0.
std::array<double, 3> TnaceRekordu(const GeometriaTnacych& q, const TWynikPlaskiego& r, const std::array<double, 2>& d,
                                   double m) {
  double B = 0, T = 0, L = 0, P = 0;
  for (int k = 0; k < q.n; ++k) {
    const double F = r.SilyPoprzeczne[k];
    (q.y[k] - q.yc >= 0 ? T : B) += F;
    (q.x[k] - q.xc >= 0 ? P : L) += F;
  }
  std::array<double, 3> t{0, 0, 0};
  if (q.wy > 0) t[0] = ((L - P) / 2 / q.wy + d[1]) * m;
  if (q.wx > 0) t[1] = ((B - T) / 2 / q.wx + d[0]) * m;
  if (q.h > 0) t[2] = std::max(std::fabs(t[0]) / q.h, std::fabs(t[1]) / q.h) / 1000;
  return t;
}

}  // namespace

std::array<double, 3> SilyTnaceWariantu(Wyniki& w, int e, int v) {
  if (e < 1 || e > LiczbaPlaskich(w)) return {0, 0, 0};
  CzytajElementyDna(w);
  const GeometriaTnacych q = GeometriaElementuTnacych(w, CzytajDaneGrubosci(w), e);
  const std::vector<TWynikPlaskiego> pochodne = RekordyZadaniaPochodnego(w);
  auto rekord = [&](int k) {
    TWynikPlaskiego r;
    RekordPlaskiego(w, v, k, r);
    if (!pochodne.empty()) Dodaj(r, pochodne[k - 1]);
    return r;
  };
  const std::array<double, 2> d = GradientSkretu(w, e, [&rekord](int k) { return -rekord(k).Momenty[2]; });
  return TnaceRekordu(q, rekord(e), d, 1.0);
}

bool PoliczSilyTnaceElementow(Wyniki& w) {
  TStanPlaskich& p = w.Plaskie;
  const int E = LiczbaPlaskich(w);
  CzytajElementyDna(w);
  const std::vector<TWynikPlaskiego> pochodne = RekordyZadaniaPochodnego(w);
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  std::vector<GeometriaTnacych> g(static_cast<std::size_t>(E));
  for (int e = 1; e <= E; ++e) g[e - 1] = GeometriaElementuTnacych(w, d, e);
  auto& S = p.SilyTnaceElementow;
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    std::vector<TWynikPlaskiego> blok;
    S.clear();
    if (!BlokPlaskich(w, v, blok)) return false;
    S.assign(static_cast<std::size_t>(E), {});
    const double m = MnoznikTnacych(w, v);
    if (!pochodne.empty())
      for (int e = 1; e <= E; ++e) Dodaj(blok[e - 1], pochodne[e - 1]);
    for (int e = 1; e <= E; ++e) S[e - 1] = TnaceRekordu(g[e - 1], blok[e - 1], GradientSkretu(w, e, blok), m);
    return true;
  }
  const bool razem = w.Menu.RazemObw;
  S.assign(static_cast<std::size_t>(razem ? 2 * E : E), {});
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<std::array<double, 2>> skret;
  if (!GradientySkretuWariantow(w, skret)) {
    S.clear();
    return false;
  }
  const bool ok = DlaKazdegoElementu(w, [&](int e, const RekordyWariantow& rek) {
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      const std::array<double, 2> d =
          skret.empty() ? std::array<double, 2>{0, 0} : skret[static_cast<std::size_t>(x - 1) * E + (e - 1)];
      const std::array<double, 3> t = TnaceRekordu(g[e - 1], rek(x), d, 1.0);
      for (int i = 0; i < 3; ++i) w.WartosciWariantow[x - 1][i] = t[i];
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 3, 0, mx, mn);
    for (int i = 0; i < 3; ++i) {
      S[e - 1][i] = w.Menu.MinObw && !razem ? mn[i] : mx[i];
      if (razem) S[E + e - 1][i] = mn[i];
    }
  });
  if (!ok) S.clear();
  return ok;
}

double TrzecieOdksztalcenie(const Wyniki& w, int e, double ex, double ey, double ez) {
  // A wall in plane stress and a shell carry no third strain of their own:
  // it reads the smaller in magnitude of the two in-plane ones.
  const TypModeluZadania typ = w.TypModelu();
  const bool bezWlasnego = typ == TypModeluZadania::Powloka ||
                           (typ == TypModeluZadania::Tarcza && e >= 1 && e <= LiczbaPlaskich(w) &&
                            w.ElementyPlaskie[e - 1].Znacznik == 0);
  if (!bezWlasnego) return ez;
  return std::fabs(ex) < std::fabs(ey) ? ex : ey;
}

bool PoliczOdksztalceniaElementow(Wyniki& w) {
  const int v = w.BiezacyWariant;
  if (v < 1) return true;
  const int E = LiczbaPlaskich(w);
  if (!SprawdzPlikWynikow(w, "EPS", sizeof(TWynikEPS), E, v)) return false;
  std::vector<TWynikEPS> blok(static_cast<std::size_t>(E));
  if (E > 0 &&
      w.Plik("EPS", sizeof(TWynikEPS)).CzytajZakres(static_cast<std::int64_t>(v - 1) * E, E, blok.data()) !=
          StanPliku::Ok)
    return false;
  auto& O = w.Plaskie.OdksztalceniaElementow;
  O.assign(static_cast<std::size_t>(E), {});
  const TypModeluZadania typ = w.TypModelu();
  for (int e = 1; e <= E; ++e) {
    double eps[4];
    for (int k = 0; k < 4; ++k) eps[k] = blok[e - 1].Odksztalcenia[k];
    // A shell's strains go into its section plane, else into the common
    // coordinate system, by the same turn as its stresses.
    if (typ == TypModeluZadania::Powloka &&
        (!w.Plaskie.PlaszczyznaPrzekroju.empty() || !w.Plaskie.WspolnyUklad.empty())) {
      double x, y, s;
      RzutujOdksztalceniaNaPrzekroj(w, e, x, 0, eps[0], eps[1], eps[3], y, s);
      eps[0] = x, eps[1] = y, eps[3] = s;
    }
    auto& f = O[e - 1];
    for (int k = 0; k < 4; ++k) f[k] = eps[k];
    f[2] = TrzecieOdksztalcenie(w, e, f[0], f[1], f[2]);
    GlowneOdksztalcenia(f[0], f[1], f[3], f[4], f[5], f[6]);
  }
  return true;
}

namespace {

// What the face-stress loader holds for one call: the face sign, the
// thickness pair and the face values of every group, the multipliers and
// the material constants.
struct DanePowierzchni {
  int s = 1;
  bool zebrowana = false;
  std::vector<TMnoznikGrubosci> mnozniki;
  std::vector<std::array<double, 2>> pary;                 // by group, 1-based (index 0 unused)
  std::vector<std::array<double, 7>> lica;                 // group, then six face values
  DaneGrubosci dane;

  const std::array<double, 7>* Lica(int grupa) const {
    for (const auto& l : lica)
      if (static_cast<int>(l[0]) == grupa) return &l;
    return nullptr;
  }
  std::array<double, 2> Para(int g) const {
    return g >= 1 && g < static_cast<int>(pary.size()) ? pary[g] : std::array<double, 2>{0, 0};
  }
};

DanePowierzchni PrzygotujPowierzchnie(const Wyniki& w) {
  DanePowierzchni p;
  const TypModeluZadania typ = w.TypModelu();
  const MenuPowierzchni& m = w.Plaskie.Menu;
  static_cast<void>(CzytajPlik(w, w.Plik("MNG", sizeof(TMnoznikGrubosci)), p.mnozniki));  // its message is shown
  p.dane = CzytajDaneGrubosci(w);
  if (typ == TypModeluZadania::Plyta) p.s = m.GoraPlyty ? -1 : 1;
  if (typ == TypModeluZadania::Powloka) p.s = static_cast<int>(m.Strona);
  p.zebrowana = typ == TypModeluZadania::Plyta && w.NaglowekZadania.RodzajPlyty == 1;
  const auto& gru = p.dane.Grupy;
  p.pary.assign(gru.size() + 1, {0, 0});
  if (p.zebrowana) {
    std::vector<TGruboscZebrowana> grw;
    PlikZadania plik = w.Plik("GRW", sizeof(TGruboscZebrowana));
    if (plik.Istnieje() && plik.CzytajWszystkie(grw) == StanPliku::Ok) {
      for (const TGruboscZebrowana& r : grw) {
        const double a = r.WloknaX[0], b = r.WloknaX[1], c = r.WloknaY[0], d = r.WloknaY[1];
        if (r.Grupa >= 1) {
          if (r.Grupa >= static_cast<int>(p.pary.size())) p.pary.resize(static_cast<std::size_t>(r.Grupa) + 1, {0, 0});
          const double h = std::min(a + b, c + d);
          p.pary[r.Grupa] = {h, h};
        }
        p.lica.push_back({static_cast<double>(r.Grupa), c, d, a, b, std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)});
      }
    } else {
      for (std::size_t k = 0; k < gru.size(); ++k) {
        const double P = gru[k].T, Q = gru[k].Y;
        p.pary[k + 1] = {P, Q};
        const double r = std::sqrt((P / 2) * (P / 2) + (Q / 2) * (Q / 2));
        p.lica.push_back({static_cast<double>(k + 1), P / 2, P / 2, Q / 2, Q / 2, r, r});
      }
    }
  } else {
    for (std::size_t k = 0; k < gru.size(); ++k) {
      const double h1 = gru[k].h;
      const double h2 = typ == TypModeluZadania::Powloka && gru[k].T != 0 ? gru[k].T : h1;
      p.pary[k + 1] = {h1, h2};
    }
  }
  return p;
}

// The factors of one element: the multipliers of its faces and membrane
// part, its bending factor, and for a ribbed slab the face values and the
// second moments. False when a ribbed group cannot be described.
struct CzynnikiElementu {
  double mS = 1, w = 0;
  const std::array<double, 7>* lica = nullptr;
  double Ix = 0, Iy = 0, Ixy = 0;
};

bool Czynniki(const Wyniki& w, const DanePowierzchni& p, const TElementPlaski& el, CzynnikiElementu& c) {
  const TypModeluZadania typ = w.TypModelu();
  double mG = 1, mD = 1, mS = 1;
  for (const TMnoznikGrubosci& r : p.mnozniki)
    if (r.Material == el.Material && r.Grupa == el.Grubosc) mG = r.Gorny, mD = r.Dolny, mS = r.Tarczowy;
  const bool drugie = w.Plaskie.Menu.DrugieElementy;
  const bool podwojny = el.Material2 != 0;
  const int grupa = drugie && podwojny ? el.Grubosc2 : el.Grubosc;
  const std::array<double, 2> para = p.Para(grupa);
  if (podwojny) {
    auto D = [&](int g, int m) {
      const double h = p.Para(g)[0];
      if (m < 1 || m > static_cast<int>(p.dane.Materialy.size())) return std::pair<double, double>{0, 0};
      const double E = p.dane.Materialy[m - 1].E, nu = p.dane.Materialy[m - 1].Ni;
      const double Dz = std::fabs(1 - nu * nu) < 1e-12 ? 0 : h * h * h * E / (12 * (1 - nu * nu));
      return std::pair<double, double>{Dz, E * h};
    };
    const auto [D1, EA1] = D(el.Grubosc, el.Material);
    const auto [D2, EA2] = D(el.Grubosc2, el.Material2);
    const double dz = D1 + D2 != 0 ? (drugie ? D2 : D1) / (D1 + D2) : (drugie ? 0 : 1);
    const double dt = EA1 + EA2 != 0 ? (drugie ? EA2 : EA1) / (EA1 + EA2) : (drugie ? 0 : 1);
    mG *= dz;
    mD *= dz;
    mS *= dt;
  } else if (drugie) {
    mG = mD = 0;
  }
  c.mS = mS;
  const double h1 = para[0];
  const double m = p.s > 0 ? mD : mG;
  // A thickness of 0 gives no bending stress (the picture shows zero
  // values) instead of a division by zero.
  c.w = h1 > 0 ? 6 * m / (h1 * h1) / 1000 : 0;
  if (p.zebrowana) {
    c.Ix = para[1] * para[1] * para[1] / 12;
    c.Iy = para[0] * para[0] * para[0] / 12;
    c.Ixy = std::sqrt(c.Ix * c.Ix + c.Iy * c.Iy);
    c.lica = p.Lica(el.Grubosc);
    if (c.Ix == 0 || c.Iy == 0 || !c.lica) return false;
  }
  (void)typ;  // not every path uses it
  return true;
}

// The four stress (or membrane force) components of one record.
std::array<double, 4> Skladowe(const Wyniki& w, const DanePowierzchni& p, const CzynnikiElementu& c,
                               const TWynikPlaskiego& r, double h2) {
  const TypModeluZadania typ = w.TypModelu();
  const double mx = r.Momenty[0], my = r.Momenty[1], mxy = r.Momenty[2];
  const double* s = r.Naprezenia;
  if (w.Warstwa.SilyTarczowe) return {c.mS * s[0] * h2, c.mS * s[1] * h2, 0, c.mS * s[3] * h2};
  if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza) return {c.mS * s[0] / 1000, c.mS * s[1] / 1000, c.mS * s[2] / 1000, c.mS * s[3] / 1000};
  if (typ == TypModeluZadania::Plyta && p.zebrowana) {
    const auto& l = *c.lica;
    if (p.s <= 0)
      return {-mx * l[1] / c.Ix / 1000, -my * l[3] / c.Iy / 1000, 0, mxy * l[5] / c.Ixy / 1000};
    return {mx * l[2] / c.Ix / 1000, my * l[4] / c.Iy / 1000, 0, -mxy * l[6] / c.Ixy / 1000};
  }
  if (typ == TypModeluZadania::Plyta) return {p.s * mx * c.w, p.s * my * c.w, 0, -p.s * mxy * c.w};
  // Shells: the membrane part and the bending part of the face; the
  // twisting term takes +s here (−s in plates), as the design has it.
  return {c.mS * s[0] / 1000 + p.s * mx * c.w, c.mS * s[1] / 1000 + p.s * my * c.w, 0,
          c.mS * s[3] / 1000 + p.s * mxy * c.w};
}

}  // namespace

namespace {

// The soil's shear strength and sliding ratio of element e of a wall from
// its stress components c (MPa, compressions negative); false, both 0, for
// an element not of soil and for other models.
bool PoslizgGruntuElementu(const Wyniki& w, const DaneGrubosci& d, int e, const std::array<double, 4>& c,
                           double& wytrzymalosc, double& wskaznik) {
  wytrzymalosc = wskaznik = 0;
  if (w.TypModelu() != TypModeluZadania::Tarcza || e < 1 || e > LiczbaPlaskich(w)) return false;
  const int mat = w.ElementyPlaskie[e - 1].Material;
  if (mat < 1 || mat > static_cast<int>(d.Materialy.size())) return false;
  const TMaterial& g = d.Materialy[mat - 1];
  if (g.Rodzaj != kMaterialGruntu) return false;
  // Cohesion at byte 160, friction angle at 176.
  WskaznikPoslizgu(c[0], c[1], c[3], g.TrzeciaWartosc, g.OstatniaWartosc, wytrzymalosc, wskaznik);
  return true;
}

}  // namespace

bool WczytajNaprezeniaPowierzchni(Wyniki& w) {
  TStanPlaskich& st = w.Plaskie;
  const int E = LiczbaPlaskich(w);
  CzytajElementyDna(w);
  auto& R = st.WynikiElementowPlaskich;
  R.clear();
  st.PoslizgiGruntu.clear();
  const DanePowierzchni p = PrzygotujPowierzchnie(w);
  std::vector<CzynnikiElementu> cz(static_cast<std::size_t>(E));
  std::vector<double> h2(static_cast<std::size_t>(E), 0);
  for (int e = 1; e <= E; ++e) {
    const TElementPlaski& el = w.ElementyPlaskie[e - 1];
    if (!Czynniki(w, p, el, cz[e - 1])) {
      Komunikat(w, "BŁĄD", "Zły opis grubości gęstożebrowej");
      return false;
    }
    const bool drugie = st.Menu.DrugieElementy && el.Material2 != 0;
    h2[e - 1] = p.Para(drugie ? el.Grubosc2 : el.Grubosc)[1];
  }
  const bool tarczowe = w.Warstwa.SilyTarczowe;
  const std::vector<TWynikPlaskiego> pochodne = RekordyZadaniaPochodnego(w);
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    std::vector<TWynikPlaskiego> blok;
    if (!BlokPlaskich(w, v, blok)) return false;
    R.assign(static_cast<std::size_t>(E), {});
    // The soil criteria of a wall's stresses take the components as they
    // are formed: characteristic, in the element's axes.
    const bool grunt = !tarczowe && w.TypModelu() == TypModeluZadania::Tarcza;
    const DaneGrubosci d = grunt ? CzytajDaneGrubosci(w) : DaneGrubosci{};
    if (grunt) st.PoslizgiGruntu.assign(static_cast<std::size_t>(E), {});
    for (int e = 1; e <= E; ++e) {
      TWynikPlaskiego r = blok[e - 1];
      if (!pochodne.empty()) Dodaj(r, pochodne[e - 1]);
      DoPlaszczyznyPrzekroju(w, e, r);
      std::array<double, 4> s = Skladowe(w, p, cz[e - 1], r, h2[e - 1]);
      if (grunt) {
        auto& g = st.PoslizgiGruntu[static_cast<std::size_t>(e - 1)];
        PoslizgGruntuElementu(w, d, e, s, g[0], g[1]);
      }
      for (double& x : s) x = WartoscObliczeniowa(w, v, x);
      auto& f = R[e - 1];
      for (int k = 0; k < 4; ++k) f[k] = s[k];
      WartosciGlowneTensora(f[0], f[1], f[3], f[4], f[5], f[6]);
    }
    return true;
  }
  const int L = KodWiodacej(w, tarczowe ? OgWiodacaSilTarczowych : OgWiodacaNaprezen);
  const int k = tarczowe && L >= 5 ? 7 : 4;
  const int V = std::max(0, w.LiczbaWariantow());
  R.assign(static_cast<std::size_t>(E), {});
  const bool ok = DlaKazdegoElementu(w, [&](int e, const RekordyWariantow& rek) {
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      TWynikPlaskiego r = rek(x);
      DoPlaszczyznyPrzekroju(w, e, r);
      const std::array<double, 4> s = Skladowe(w, p, cz[e - 1], r, h2[e - 1]);
      Wektor8& row = w.WartosciWariantow[x - 1];
      for (int i = 0; i < 4; ++i) row[i] = s[i];
      if (k == 7) {
        const std::array<double, 3> m = TrojkaMomentow(w, r);
        row[4] = m[0], row[5] = m[1], row[6] = m[2];
      }
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, k, L, mx, mn);
    const Wektor8& z = w.Menu.MinObw ? mn : mx;
    auto& f = R[e - 1];
    for (int i = 0; i < 4; ++i) f[i] = z[i];
    if (L != 0) WartosciGlowneTensora(f[0], f[1], f[3], f[4], f[5], f[6]);
  });
  if (!ok) R.clear();
  return ok;
}

bool CzynnikiLicaElementu(const Wyniki& w, int e, double& wsp, double& fx, double& fy, double& fxy) {
  wsp = fx = fy = fxy = 0;
  if (e < 1 || e > LiczbaPlaskich(w)) return true;
  const DanePowierzchni p = PrzygotujPowierzchnie(w);
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  if (p.zebrowana) {
    CzynnikiElementu c;
    if (!Czynniki(w, p, el, c)) return false;
    const auto& l = *c.lica;
    if (p.s <= 0)
      fx = l[1] / c.Ix, fy = l[3] / c.Iy, fxy = l[5] / c.Ixy;
    else
      fx = l[2] / c.Ix, fy = l[4] / c.Iy, fxy = l[6] / c.Ixy;
    return true;
  }
  // A shell's middle surface carries no bending stress.
  if (w.TypModelu() == TypModeluZadania::Powloka && p.s == 0) return true;
  double mG = 1, mD = 1;
  for (const TMnoznikGrubosci& r : p.mnozniki)
    if (r.Material == el.Material && r.Grupa == el.Grubosc) mG = r.Gorny, mD = r.Dolny;
  const bool drugie = w.Plaskie.Menu.DrugieElementy && el.Material2 != 0;
  const double t = p.Para(drugie ? el.Grubosc2 : el.Grubosc)[0];
  if (t > 0) wsp = (p.s > 0 ? mD : mG) * 6 / (t * t);
  return true;
}

std::array<double, 4> NaprezeniaRekorduPlaskiego(const Wyniki& w, const DaneGrubosci& d, int e, TWynikPlaskiego r,
                                                 double wsp, double fx, double fy, double fxy) {
  if (e < 1 || e > LiczbaPlaskich(w)) return {0, 0, 0, 0};
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  const TypModeluZadania typ = w.TypModelu();
  const MenuPowierzchni& m = w.Plaskie.Menu;
  int s = 1;
  if (typ == TypModeluZadania::Plyta) s = m.GoraPlyty ? -1 : 1;
  if (typ == TypModeluZadania::Powloka) s = static_cast<int>(m.Strona);
  const double udzial = UdzialWarstwy(d, el, m.DrugieElementy);
  const bool zebrowana = typ == TypModeluZadania::Plyta && w.NaglowekZadania.RodzajPlyty == 1;
  for (int j = 0; j < 4; ++j) r.Naprezenia[j] *= udzial;
  for (int j = 0; j < 3; ++j) r.Momenty[j] *= udzial;
  const double mx = r.Momenty[0], my = r.Momenty[1], mxy = r.Momenty[2];
  const double* n = r.Naprezenia;
  if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza)
    return {n[0] / 1000, n[1] / 1000, n[2] / 1000, n[3] / 1000};
  if (zebrowana) {
    if (s > 0) return {mx * fx / 1000, my * fy / 1000, 0, -mxy * fxy / 1000};
    return {-mx * fx / 1000, -my * fy / 1000, 0, mxy * fxy / 1000};
  }
  if (typ == TypModeluZadania::Plyta) return {wsp * s * mx / 1000, wsp * s * my / 1000, 0, -wsp * s * mxy / 1000};
  return {wsp * s * mx / 1000 + n[0] / 1000, wsp * s * my / 1000 + n[1] / 1000, 0, wsp * s * mxy / 1000 + n[3] / 1000};
}

void NaprezeniaPlaskieWPunkcie(Wyniki& w, int e, bool bezTransformacji, double kat, double wsp, double fx, double fy,
                               double fxy, std::array<double, 11>& wynik) {
  wynik.fill(0);
  if (e < 1 || e > LiczbaPlaskich(w)) return;
  CzytajElementyDna(w);
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  auto skladowe = [&](const TWynikPlaskiego& r) { return NaprezeniaRekorduPlaskiego(w, d, e, r, wsp, fx, fy, fxy); };
  double nu = 0, K = 0;
  if (el.Material >= 1 && el.Material <= static_cast<int>(d.Materialy.size())) {
    nu = d.Materialy[el.Material - 1].Ni;
    K = d.Materialy[el.Material - 1].OstatniaWartosc;
  }
  int hipoteza = w.NaglowekZadania.HipotezaWytezenia;
  if (hipoteza == 0) hipoteza = 6;
  auto obroc = [&](std::array<double, 4>& c) {
    double x, y, t;
    if (kat != 0 || !bezTransformacji) {
      RzutujSilyNaPrzekroj(w, e, x, kat, c[0], c[1], c[3], y, t);
      c[0] = x, c[1] = y, c[3] = t;
    }
  };
  std::array<double, 4> c{};
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    TWynikPlaskiego r;
    RekordPlaskiego(w, v, e, r);
    c = skladowe(r);
    // A soil element of a wall: its strength and sliding ratio from the
    // components as formed, before the design factors and the turn.
    PoslizgGruntuElementu(w, d, e, c, wynik[9], wynik[10]);
    for (double& x : c) x = WartoscObliczeniowa(w, v, x);
    wynik[8] = static_cast<double>(NaprezenieZastepczeObliczen(hipoteza, c[0], c[1], c[2], c[3], nu, K));
    obroc(c);
  } else {
    const int V = std::max(0, w.LiczbaWariantow());
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      TWynikPlaskiego r;
      RekordPlaskiego(w, x, e, r);
      std::array<double, 4> q = skladowe(r);
      obroc(q);
      for (int i = 0; i < 4; ++i) w.WartosciWariantow[x - 1][i] = q[i];
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 4, KodWiodacej(w, OgWiodacaNaprezen), mx, mn);
    const Wektor8& z = w.Menu.MaxObw ? mx : mn;
    for (int i = 0; i < 4; ++i) c[i] = z[i];
    wynik[8] = static_cast<double>(NaprezenieZastepczeObliczen(hipoteza, c[0], c[1], c[2], c[3], nu, K));
  }
  for (int i = 0; i < 4; ++i) wynik[i] = c[i];
  WartosciGlowneTensora(c[0], c[1], c[3], wynik[4], wynik[5], wynik[6]);
  wynik[7] = std::fabs(wynik[4] - wynik[5]) / 2;
}

}  // namespace qd6::wyniki
