#include "results/sily_plaskie.h"

#include <algorithm>
#include <cmath>

#include "common/tensory_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

constexpr std::size_t kRekord = sizeof(TWynikPlaskiego);

int LiczbaPlaskich(const Wyniki& w) { return static_cast<int>(w.ElementyPlaskie.size()); }

template <class T>
T WartoscSily(const std::vector<T>& t, int v, T dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : dom;
}

// The stresses and moments of a record times s (the layer share).
void Skaluj(TWynikPlaskiego& r, double s) {
  for (double& x : r.Naprezenia) x *= s;
  for (double& x : r.Momenty) x *= s;
}

// The moment triple of the moment layer: mx, my and the twisting moment
// mS = −d6 (the file holds −T'12), with "Wektor" my, mx, mS.
std::array<double, 3> Momenty(const Wyniki& w, const TWynikPlaskiego& r) {
  const double mx = r.Momenty[0], my = r.Momenty[1], ms = -r.Momenty[2];
  if (w.Plaskie.Menu.WektorMom) return {my, mx, ms};
  return {mx, my, ms};
}

}  // namespace

double DaneGrubosci::Grubosc(int g, double brak) const {
  return g >= 1 && g <= static_cast<int>(Grupy.size()) ? Grupy[g - 1].h : brak;
}

double DaneGrubosci::SztywnoscZginania(int g, int m) const {
  const double h = Grubosc(g);
  if (m < 1 || m > static_cast<int>(Materialy.size())) return 0;
  const double E = Materialy[m - 1].E, nu = Materialy[m - 1].Ni;
  if (std::fabs(1 - nu * nu) < 1e-12) return 0;
  return h * h * h * E / (12 * (1 - nu * nu));
}

DaneGrubosci CzytajDaneGrubosci(const Wyniki& w) {
  DaneGrubosci d;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), d.Grupy));  // its message is shown
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), d.Materialy));  // its message is shown
  return d;
}

void CzytajElementyDna(Wyniki& w) {
  TStanPlaskich& p = w.Plaskie;
  if (p.ElementyDnaWczytane && p.ElementyDna.size() == w.ElementyPlaskie.size()) return;
  p.ElementyDna.assign(w.ElementyPlaskie.size(), 0);
  p.ElementyDnaWczytane = true;
  std::vector<std::int32_t> dno;
  PlikZadania plik = w.Plik("DNO", sizeof(std::int32_t));
  if (!plik.Istnieje() || plik.CzytajWszystkie(dno) != StanPliku::Ok) return;
  for (std::int32_t e : dno)
    if (e >= 1 && e <= LiczbaPlaskich(w)) p.ElementyDna[e - 1] = 1;
}

bool ZeroweMomenty(const Wyniki& w, int v, int e) {
  const int zerowy = w.NaglowekZadania.WariantFundamentu;
  if (zerowy == 0 || v != zerowy) return false;
  const auto& dno = w.Plaskie.ElementyDna;
  return e >= 1 && e <= static_cast<int>(dno.size()) && dno[e - 1] != 0;
}

namespace {

// Reads into the cache the slice of elements from e on, in every variant.
bool CzytajPlaster(Wyniki& w, std::int32_t e) {
  TPamiecSilPlaskich& p = w.SilyPlaskie;
  p.Pierwszy = 0;
  const std::int32_t E = LiczbaPlaskich(w), V = w.LiczbaWariantow();
  if (e < 1 || e > E || V < 1) return false;
  if (!w.Plik("SWP", kRekord).Istnieje()) {
    const std::string nazwa = w.NazwaZadania + ".SWP";
    if (std::find(w.ZgloszonePliki.begin(), w.ZgloszonePliki.end(), nazwa) == w.ZgloszonePliki.end()) {
      w.ZgloszonePliki.push_back(nazwa);
      Komunikat(w, "BŁĄD", "Brak pliku: " + nazwa);
    }
    return false;
  }
  if (!SprawdzPlikWynikow(w, "SWP", kRekord, E, V)) return false;
  // Some 25 MB of records at most: large enough to read each variant's part
  // in one piece, small enough to stay in memory beside a large task.
  const std::int32_t porcja = std::clamp<std::int32_t>(262144 / V, 64, 4096);
  const std::int32_t ile = std::min(porcja, E - e + 1);
  p.Rekordy.resize(static_cast<std::size_t>(ile) * V);
  const PlikZadania plik = w.Plik("SWP", kRekord);
  for (std::int32_t v = 1; v <= V; ++v)
    if (plik.CzytajZakres(static_cast<std::int64_t>(v - 1) * E + (e - 1), ile,
                          p.Rekordy.data() + static_cast<std::size_t>(v - 1) * ile) != StanPliku::Ok) {
      p.Rekordy.clear();
      return false;
    }
  p.Pierwszy = e;
  p.Liczba = ile;
  p.Warianty = V;
  p.Elementy = E;
  return true;
}

// The cache holds element e of every variant of the task as it stands.
bool WPamieci(const Wyniki& w, std::int32_t e) {
  const TPamiecSilPlaskich& p = w.SilyPlaskie;
  return p.Pierwszy != 0 && p.Warianty == w.LiczbaWariantow() && p.Elementy == LiczbaPlaskich(w) &&
         e >= p.Pierwszy && e < p.Pierwszy + p.Liczba;
}

}  // namespace

bool CzytajWynikPlaskiego(Wyniki& w, std::int32_t v, std::int32_t e, TWynikPlaskiego& r) {
  if (v < 1 || v > w.LiczbaWariantow()) return false;
  if (!WPamieci(w, e) && !CzytajPlaster(w, e)) return false;
  const TPamiecSilPlaskich& p = w.SilyPlaskie;
  r = p.Rekordy[static_cast<std::size_t>(v - 1) * p.Liczba + (e - p.Pierwszy)];
  return true;
}

void ZapomnijWynikiPlaskie(Wyniki& w) { w.SilyPlaskie = TPamiecSilPlaskich{}; }

bool RekordPlaskiego(Wyniki& w, int v, int e, TWynikPlaskiego& r) {
  r = TWynikPlaskiego{};
  if (v < 1 || v > w.LiczbaWariantow() || e < 1 || e > LiczbaPlaskich(w)) return false;
  if (!WPamieci(w, e) && !CzytajPlaster(w, e)) return false;
  const TPamiecSilPlaskich& p = w.SilyPlaskie;
  r = p.Rekordy[static_cast<std::size_t>(v - 1) * p.Liczba + (e - p.Pierwszy)];
  if (ZeroweMomenty(w, v, e)) r = TWynikPlaskiego{};
  return true;
}

bool BlokPlaskich(const Wyniki& w, int v, std::vector<TWynikPlaskiego>& blok) {
  const int E = LiczbaPlaskich(w);
  blok.assign(static_cast<std::size_t>(E), TWynikPlaskiego{});
  if (E == 0) return true;
  if (v < 1 || !SprawdzPlikWynikow(w, "SWP", kRekord, E, v)) return false;
  if (w.Plik("SWP", kRekord).CzytajZakres(static_cast<std::int64_t>(v - 1) * E, E, blok.data()) != StanPliku::Ok)
    return false;
  for (int e = 1; e <= E; ++e)
    if (ZeroweMomenty(w, v, e)) blok[e - 1] = TWynikPlaskiego{};
  return true;
}

std::vector<TWynikPlaskiego> RekordyZadaniaPochodnego(const Wyniki& w) {
  std::vector<TWynikPlaskiego> r;
  if (w.Plaskie.ZadaniePochodne.empty()) return r;
  const int E = LiczbaPlaskich(w);
  r.assign(static_cast<std::size_t>(E), TWynikPlaskiego{});
  if (PlikZadania(w.Plaskie.ZadaniePochodne + ".SWP", kRekord).CzytajZakres(0, E, r.data()) != StanPliku::Ok)
    r.clear();
  return r;
}

bool DlaKazdegoElementu(Wyniki& w, const std::function<void(int, const RekordyWariantow&)>& f) {
  const int E = LiczbaPlaskich(w), V = std::max(0, w.LiczbaWariantow());
  if (E == 0 || V == 0) return true;
  for (int e0 = 1; e0 <= E;) {
    if ((!WPamieci(w, e0) || w.SilyPlaskie.Pierwszy != e0) && !CzytajPlaster(w, e0)) return false;
    // A copy of the slice with the zero-moment rule applied: the cache keeps
    // the records as the file holds them, and f may read through the cache.
    const TPamiecSilPlaskich& p = w.SilyPlaskie;
    const int ile = p.Liczba;
    std::vector<TWynikPlaskiego> plaster = p.Rekordy;
    for (int v = 1; v <= V; ++v)
      for (int i = 0; i < ile; ++i)
        if (ZeroweMomenty(w, v, e0 + i)) plaster[static_cast<std::size_t>(v - 1) * ile + i] = {};
    RekordyWariantow r;
    r.Bufor = plaster.data();
    r.Ile = ile;
    for (int i = 0; i < ile; ++i) {
      r.Element = i;
      f(e0 + i, r);
    }
    e0 += ile;
  }
  return true;
}

double UdzialWarstwy(const DaneGrubosci& d, const TElementPlaski& e, bool drugie) {
  if (e.Material2 == 0) return drugie ? 0.0 : 1.0;
  const double D1 = d.SztywnoscZginania(e.Grubosc, e.Material);
  const double D2 = d.SztywnoscZginania(e.Grubosc2, e.Material2);
  // Two layers without stiffness: the whole result stays with the first.
  if (D1 + D2 == 0) return drugie ? 0.0 : 1.0;
  return (drugie ? D2 : D1) / (D1 + D2);
}

double MnoznikPNB(const Wyniki& w, int v, double x) {
  return x > 0 ? WartoscSily(w.MnoznikiDodatnie, v, 1.0) : WartoscSily(w.MnoznikiUjemne, v, 1.0);
}

double MnoznikObliczeniowy(const Wyniki& w, int v, bool stale10) {
  const double d = w.Menu.WspDynamiczny ? WartoscSily(w.MnoznikiDynamiczne, v, 1.0) : 1.0;
  if (!w.Menu.WgPNEN) return d * WartoscSily(w.MnoznikiDodatnie, v, 1.0);
  const std::int32_t kod = WartoscSily(w.AtrybutyWariantow, v, 0);
  const TWspolczynnikiEN e = WartoscSily(w.MnoznikiWariantowEN, v, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
  const bool staly = kod == AtrStaly || (stale10 && kod == AtrStaly1);
  return d * (staly ? std::fabs(e.GammaStale) : e.GammaZmienne);
}

double WartoscObliczeniowa(const Wyniki& w, int v, double x, bool stale10) {
  if (!w.Menu.ObliczenWar || v < 1) return x;
  if (w.Menu.WgPNEN) return x * MnoznikObliczeniowy(w, v, stale10);
  const double d = w.Menu.WspDynamiczny ? WartoscSily(w.MnoznikiDynamiczne, v, 1.0) : 1.0;
  return x * d * MnoznikPNB(w, v, x);
}

double PoleTrojkata(const Punkt3& p0, const Punkt3& p1, const Punkt3& p2) {
  // The differences are taken in single precision, as the area serves only
  // to tell a degenerate or clockwise triangle.
  const float a = static_cast<float>(p1[0] - p0[0]), b = static_cast<float>(p1[1] - p0[1]);
  const float c = static_cast<float>(p2[0] - p0[0]), d = static_cast<float>(p2[1] - p0[1]);
  return (static_cast<double>(a) * d - static_cast<double>(b) * c) / 2;
}

void SrednieSzerokosciElementu(int n, const double y[5], double& wx, double& wy, double xc, double yc,
                               const double x[5]) {
  double ymin[2] = {1e20, 1e20}, ymax[2] = {-1e20, -1e20};  // [0] right, [1] left
  double xmin[2] = {1e20, 1e20}, xmax[2] = {-1e20, -1e20};  // [0] upper, [1] lower
  for (int k = 0; k < n; ++k) {
    const int s = x[k] - xc >= 0 ? 0 : 1;
    ymin[s] = std::min(ymin[s], y[k]);
    ymax[s] = std::max(ymax[s], y[k]);
    const int g = y[k] - yc >= 0 ? 0 : 1;
    xmin[g] = std::min(xmin[g], x[k]);
    xmax[g] = std::max(xmax[g], x[k]);
  }
  wy = ((ymax[0] - ymin[0]) + (ymax[1] - ymin[1])) / 2;
  wx = ((xmax[0] - xmin[0]) + (xmax[1] - xmin[1])) / 2;
}

namespace {

// The frame (rows x, y, z) that three points span: x from the first to the
// second, z normal to their plane; false for fewer points or a line.
bool RamaPunktow(const std::vector<std::array<double, 3>>& p, std::array<double, 9>& rama) {
  if (p.size() < 3) return false;
  double a[3], b[3];
  for (int k = 0; k < 3; ++k) {
    a[k] = p[1][k] - p[0][k];
    b[k] = p[2][k] - p[0][k];
  }
  return OsieUkladu(a, b, rama);
}

}  // namespace

bool WezlyWPlaszczyznieCiecia(const Wyniki& w, int e, std::array<double, 9>& osie) {
  return OsieElementuWUkladzie(w, e, w.Plaskie.PlaszczyznaPrzekroju, osie);
}

bool OsieElementuWUkladzie(const Wyniki& w, int e, const std::vector<std::array<double, 3>>& przekroj,
                           std::array<double, 9>& osie) {
  if (e < 1 || e > LiczbaPlaskich(w)) return false;
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  std::array<double, 9> rama{1, 0, 0, 0, 1, 0, 0, 0, 1};
  Punkt3 p1{0, 0, 0};
  if (przekroj.size() >= 3) {
    p1 = przekroj[0];
    if (!RamaPunktow(przekroj, rama)) return false;
  }
  Punkt3 Q[5]{};
  for (int k = 0; k < 5; ++k) {
    const std::int32_t n = el.Wezly[k];
    if (n <= 0 || n > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) continue;
    const Punkt3& p = w.WspolrzedneWezlow[n - 1];
    for (int i = 0; i < 3; ++i)
      Q[k][i] = rama[3 * i] * (p[0] - p1[0]) + rama[3 * i + 1] * (p[1] - p1[1]) + rama[3 * i + 2] * (p[2] - p1[2]);
  }
  auto srodek = [](const Punkt3& a, const Punkt3& b) { return Punkt3{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}; };
  Punkt3 A, B, C;
  if (el.Wezly[3] == 0) {
    A = Q[0], B = Q[1], C = Q[2];
  } else if (el.Wezly[4] <= 0) {
    if (el.OpcjaOsi != 0)
      A = Q[0], B = Q[2], C = Q[3];
    else
      A = srodek(Q[0], Q[3]), B = srodek(Q[1], Q[2]), C = srodek(Q[2], Q[3]);
  } else {
    A = srodek(Q[0], Q[1]), B = srodek(Q[2], Q[3]), C = Q[4];
  }
  const double os[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
  const double bb[3] = {C[0] - A[0], C[1] - A[1], C[2] - A[2]};
  return OsieUkladu(os, bb, osie);
}

int SrodekElementu(const Wyniki& w, int e, double& xc, double& yc, double x[5], double y[5]) {
  xc = yc = 0;
  if (e < 1 || e > LiczbaPlaskich(w)) return 0;
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  const bool powloka = w.TypModelu() >= TypModeluZadania::Powloka;
  // The common coordinate system when one is set, else a shell's own axes.
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  const bool wspolny = RamaPunktow(w.Plaskie.WspolnyUklad, R);
  if (!wspolny && powloka && !WezlyWPlaszczyznieCiecia(w, e, R)) R = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  int n = 0;
  for (int k = 0; k < 5; ++k) {
    const std::int32_t nr = el.Wezly[k];
    if (nr <= 0 || nr > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) continue;
    const Punkt3& p = w.WspolrzedneWezlow[nr - 1];
    x[n] = R[0] * p[0] + R[1] * p[1] + R[2] * p[2];
    y[n] = R[3] * p[0] + R[4] * p[1] + R[5] * p[2];
    ++n;
  }
  if (n == 0) return 0;
  if (!powloka && !wspolny && e <= static_cast<int>(w.SrodkiPlaskich.size())) {
    xc = w.SrodkiPlaskich[e - 1][0];
    yc = w.SrodkiPlaskich[e - 1][1];
  } else {
    for (int k = 0; k < n; ++k) xc += x[k], yc += y[k];
    xc /= n;
    yc /= n;
  }
  return n;
}

void SilyPlaskieWPunkcie(Wyniki& w, int e, bool bezTransformacji, double kat, double grubosc,
                         std::array<double, 3>& A, std::array<double, 3>& B) {
  A = B = {0, 0, 0};
  if (e < 1 || e > LiczbaPlaskich(w)) return;
  CzytajElementyDna(w);
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  const bool tarczowe = w.Warstwa.SilyTarczowe;
  const bool drugie = w.Plaskie.Menu.DrugieElementy;
  DaneGrubosci d;
  if (el.Material2 != 0) d = CzytajDaneGrubosci(w);
  const double udzial = UdzialWarstwy(d, el, drugie);
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  // The components of one record in the layer's order.
  auto skladowe = [&](TWynikPlaskiego r, bool doPrzekroju) {
    Skaluj(r, udzial);
    if (doPrzekroju && powloka && !w.Plaskie.PlaszczyznaPrzekroju.empty()) {
      double x, y, s;
      RzutujSilyNaPrzekroj(w, e, x, 0, r.Naprezenia[0], r.Naprezenia[1], r.Naprezenia[3], y, s);
      r.Naprezenia[0] = x, r.Naprezenia[1] = y, r.Naprezenia[3] = s;
      RzutujSilyNaPrzekroj(w, e, x, 0, r.Momenty[0], r.Momenty[1], -r.Momenty[2], y, s);
      r.Momenty[0] = x, r.Momenty[1] = y, r.Momenty[2] = -s;
    }
    if (tarczowe)
      return std::array<double, 3>{grubosc * r.Naprezenia[0], grubosc * r.Naprezenia[1], grubosc * r.Naprezenia[3]};
    return Momenty(w, r);
  };

  const int v = w.BiezacyWariant;
  if (v >= 1) {
    TWynikPlaskiego r;
    RekordPlaskiego(w, v, e, r);
    std::array<double, 3> c = skladowe(r, false);
    for (double& x : c) x = WartoscObliczeniowa(w, v, x);
    if (kat != 0 || !bezTransformacji) {
      RzutujSilyNaPrzekroj(w, e, A[0], kat, c[0], c[1], c[2], A[1], A[2]);
    }
    else A = c;
    return;
  }

  // The envelope: the membrane layer enveloped in the four slots of the
  // stress layer (σx, σy, σz, τxy, so that its leading code 4 names nxy)
  // and led by a moment component in three more; the moment layer of a
  // shell led by a membrane component in six.
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int L = BajtNaglowka(h, tarczowe ? OgWiodacaSilTarczowych : OgWiodacaMomentow);
  int k = 3;
  if (tarczowe) k = L >= 5 ? 7 : 4;
  else if (powloka && L > 3) k = 6;
  const int V = std::max(0, w.LiczbaWariantow());
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (int x = 1; x <= V; ++x) {
    TWynikPlaskiego r;
    RekordPlaskiego(w, x, e, r);
    std::array<double, 3> c = skladowe(r, true);
    // A plate's moments read at an angle are enveloped turned.
    if (!tarczowe && kat != 0 && w.TypModelu() == TypModeluZadania::Plyta) {
      const std::array<double, 3> m = c;
      RzutujSilyNaPrzekroj(w, e, c[0], kat, m[0], m[1], m[2], c[1], c[2]);
    }
    Wektor8& row = w.WartosciWariantow[x - 1];
    if (tarczowe) {
      row[0] = c[0], row[1] = c[1], row[2] = 0, row[3] = c[2];
      if (k == 7) {
        TWynikPlaskiego s = r;
        Skaluj(s, udzial);
        const std::array<double, 3> m = Momenty(w, s);
        row[4] = m[0], row[5] = m[1], row[6] = m[2];
      }
    } else {
      row[0] = c[0], row[1] = c[1], row[2] = c[2];
      if (k == 6) {
        TWynikPlaskiego s = r;
        Skaluj(s, udzial);
        row[3] = grubosc * s.Naprezenia[0], row[4] = grubosc * s.Naprezenia[1], row[5] = grubosc * s.Naprezenia[3];
      }
    }
  }
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, k, L, mx, mn);
  const int idx[3] = {0, 1, tarczowe ? 3 : 2};
  for (int i = 0; i < 3; ++i) {
    A[i] = mx[idx[i]];
    B[i] = mn[idx[i]];
  }
}

namespace {

// The transverse forces of one record from its nodal forces: the sums of
// the lower, upper, left and right nodes.
struct Podzial {
  double Dol = 0, Gora = 0, Lewo = 0, Prawo = 0;
};
Podzial PodzielSily(const TWynikPlaskiego& r, int n, const double x[5], const double y[5], double xc, double yc) {
  Podzial p;
  for (int k = 0; k < n; ++k) {
    const double F = r.SilyPoprzeczne[k];
    (y[k] - yc >= 0 ? p.Gora : p.Dol) += F;
    (x[k] - xc >= 0 ? p.Prawo : p.Lewo) += F;
  }
  return p;
}


// The elements sharing a node with each element, kept in the state.
const std::vector<std::vector<int>>& Sasiedzi(Wyniki& w) {
  auto& S = w.Plaskie.SasiedziPlaskich;
  const int E = LiczbaPlaskich(w);
  if (static_cast<int>(S.size()) == E) return S;
  S.assign(static_cast<std::size_t>(E), {});
  std::vector<std::vector<int>> wezla(w.WspolrzedneWezlow.size());
  for (int e = 0; e < E; ++e)
    for (const std::int32_t n : w.ElementyPlaskie[e].Wezly)
      if (n >= 1 && n <= static_cast<std::int32_t>(wezla.size())) wezla[n - 1].push_back(e);
  for (int e = 0; e < E; ++e) {
    for (const std::int32_t n : w.ElementyPlaskie[e].Wezly)
      if (n >= 1 && n <= static_cast<std::int32_t>(wezla.size()))
        for (const int s : wezla[n - 1])
          if (s != e) S[e].push_back(s);
    std::sort(S[e].begin(), S[e].end());
    S[e].erase(std::unique(S[e].begin(), S[e].end()), S[e].end());
  }
  return S;
}

}  // namespace

std::array<double, 2> GradientSkretu(Wyniki& w, int e, const std::function<double(int)>& mxy) {
  if (w.TypModelu() != TypModeluZadania::Plyta || e < 1 || e > static_cast<int>(w.SrodkiPlaskich.size())) return {0, 0};
  const auto& S = Sasiedzi(w);
  const double x0 = w.SrodkiPlaskich[e - 1][0], y0 = w.SrodkiPlaskich[e - 1][1];
  double A[3][3]{}, b[3]{};
  auto dodaj = [&](int k) {
    const double p[3] = {1, w.SrodkiPlaskich[k - 1][0] - x0, w.SrodkiPlaskich[k - 1][1] - y0};
    const double m = mxy(k);
    for (int i = 0; i < 3; ++i) {
      b[i] += p[i] * m;
      for (int j = 0; j < 3; ++j) A[i][j] += p[i] * p[j];
    }
  };
  dodaj(e);
  for (const int s : S[e - 1])
    if (s < static_cast<int>(w.SrodkiPlaskich.size())) dodaj(s + 1);
  // Cramer's rule on the 3 × 3 normal equations.
  auto det = [](const double M[3][3]) {
    return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
           M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
  };
  const double D = det(A);
  const double skala = A[1][1] * A[2][2];
  if (!(std::fabs(D) > 1e-9 * std::max(skala, 1e-30))) return {0, 0};
  std::array<double, 2> g{};
  for (int c = 1; c <= 2; ++c) {
    double M[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) M[i][j] = j == c ? b[i] : A[i][j];
    g[c - 1] = det(M) / D;
  }
  return g;
}


std::array<double, 2> GradientSkretu(Wyniki& w, int e, const std::vector<TWynikPlaskiego>& blok) {
  return GradientSkretu(w, e, [&blok](int k) { return -blok[k - 1].Momenty[2]; });
}

bool GradientySkretuWariantow(Wyniki& w, std::vector<std::array<double, 2>>& g) {
  g.clear();
  if (w.TypModelu() != TypModeluZadania::Plyta) return true;
  const int E = LiczbaPlaskich(w), V = std::max(0, w.LiczbaWariantow());
  g.resize(static_cast<std::size_t>(E) * V);
  std::vector<TWynikPlaskiego> blok;
  for (int x = 1; x <= V; ++x) {
    if (!BlokPlaskich(w, x, blok)) return false;
    for (int e = 1; e <= E; ++e) g[static_cast<std::size_t>(x - 1) * E + (e - 1)] = GradientSkretu(w, e, blok);
  }
  return true;
}

void SilyObliczenioweElementu(Wyniki& w, int e, double grubosc, std::array<double, 8>& A, std::array<double, 8>& B) {
  A.fill(0);
  B.fill(0);
  if (e < 1 || e > LiczbaPlaskich(w)) return;
  CzytajElementyDna(w);
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    TWynikPlaskiego r;
    RekordPlaskiego(w, v, e, r);
    double c[6] = {r.Momenty[0], r.Momenty[1], -r.Momenty[2], grubosc * r.Naprezenia[0],
                   grubosc * r.Naprezenia[1], grubosc * r.Naprezenia[3]};
    for (double& x : c) x *= MnoznikPNB(w, v, x);
    RzutujSilyNaPrzekroj(w, e, A[0], 0, c[0], c[1], c[2], A[1], A[2]);
    RzutujSilyNaPrzekroj(w, e, A[3], 0, c[3], c[4], c[5], A[4], A[5]);
    double xc, yc, x[5], y[5], wx, wy;
    const int n = SrodekElementu(w, e, xc, yc, x, y);
    SrednieSzerokosciElementu(n, y, wx, wy, xc, yc, x);
    const Podzial p = PodzielSily(r, n, x, y, xc, yc);
    const double g = WartoscSily(w.MnoznikiDodatnie, v, 1.0);
    const std::array<double, 2> d = GradientSkretu(w, e, [&w, v](int k) {
      TWynikPlaskiego s;
      RekordPlaskiego(w, v, k, s);
      return -s.Momenty[2];
    });
    if (wx > 0) A[6] = ((p.Dol - p.Gora) / wx / 2 + d[0]) * g;
    if (wy > 0) A[7] = ((p.Lewo - p.Prawo) / wy / 2 + d[1]) * g;
    return;
  }
  // The envelope of the layer shown (moments, unless membrane forces).
  const bool tarczowe = w.Warstwa.SilyTarczowe;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int L = BajtNaglowka(h, tarczowe ? OgWiodacaSilTarczowych : OgWiodacaMomentow);
  const int k = !tarczowe && L > 3 ? 6 : 3;
  const int V = std::max(0, w.LiczbaWariantow());
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (int x = 1; x <= V; ++x) {
    TWynikPlaskiego r;
    RekordPlaskiego(w, x, e, r);
    Wektor8& row = w.WartosciWariantow[x - 1];
    const double m[3] = {r.Momenty[0], r.Momenty[1], -r.Momenty[2]};
    const double n[3] = {grubosc * r.Naprezenia[0], grubosc * r.Naprezenia[1], grubosc * r.Naprezenia[3]};
    for (int i = 0; i < 3; ++i) {
      row[i] = tarczowe ? n[i] : m[i];
      if (k == 6) row[3 + i] = n[i];
    }
  }
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, k, L, mx, mn);
  for (int i = 0; i < k; ++i) {
    A[i] = mx[i];
    B[i] = mn[i];
  }
}

bool SilyPlaskieNaOdcinku(Wyniki& w, int e, int v, double& szerA, double& szerB, double& silaA, double& silaB) {
  szerA = szerB = silaA = silaB = 0;
  CzytajElementyDna(w);
  const std::vector<std::int32_t> jeden{e};
  const std::vector<std::int32_t>& elementy = e >= 1 ? jeden : w.Rysunek.ZbiorWyboru;
  if (elementy.empty()) return true;
  for (const std::int32_t k : elementy) {
    TWynikPlaskiego r;
    if (!RekordPlaskiego(w, v, k, r)) {
      szerA = szerB = silaA = silaB = 0;
      return false;
    }
    double xc, yc, x[5], y[5];
    const int n = SrodekElementu(w, k, xc, yc, x, y);
    SrednieSzerokosciElementu(n, y, szerA, szerB, xc, yc, x);
    const Podzial p = PodzielSily(r, n, x, y, xc, yc);
    if (szerA > 0) silaA += std::fabs(p.Dol - p.Gora) / szerA / 2;
    if (szerB > 0) silaB += std::fabs(p.Lewo - p.Prawo) / szerB / 2;
  }
  silaA /= static_cast<double>(elementy.size());
  silaB /= static_cast<double>(elementy.size());
  return true;
}

bool PoliczSilyPlaskieWariantu(Wyniki& w) {
  const int E = LiczbaPlaskich(w);
  CzytajElementyDna(w);
  auto& T = w.Plaskie.SilyPoprzeczneElementow;
  T.assign(static_cast<std::size_t>(E), {});
  struct Geometria {
    int n = 0;
    double xc = 0, yc = 0, x[5]{}, y[5]{}, wx = 0, wy = 0;
  };
  std::vector<Geometria> g(static_cast<std::size_t>(E));
  for (int e = 1; e <= E; ++e) {
    Geometria& q = g[e - 1];
    q.n = SrodekElementu(w, e, q.xc, q.yc, q.x, q.y);
    SrednieSzerokosciElementu(q.n, q.y, q.wx, q.wy, q.xc, q.yc, q.x);
    T[e - 1][4] = q.wx;
    T[e - 1][5] = q.wy;
  }
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    std::vector<TWynikPlaskiego> blok;
    if (!BlokPlaskich(w, v, blok)) return false;
    for (int e = 1; e <= E; ++e) {
      const Geometria& q = g[e - 1];
      const Podzial p = PodzielSily(blok[e - 1], q.n, q.x, q.y, q.xc, q.yc);
      const std::array<double, 2> d = GradientSkretu(w, e, blok);
      double qy = 0, qx = 0;
      if (q.wx > 0) qy = (p.Dol - p.Gora) / (2 * q.wx) + d[0];
      if (q.wy > 0) qx = (p.Lewo - p.Prawo) / (2 * q.wy) + d[1];
      if (!w.Menu.CharakterWar) {
        qy *= MnoznikPNB(w, v, qy);
        qx *= MnoznikPNB(w, v, qx);
      }
      T[e - 1][0] = qy;
      T[e - 1][1] = qx;
    }
    return true;
  }
  // The envelope: the four partial values are enveloped apart and their
  // halves added afterwards; each carries the twisting-moment part of its
  // variant, found first for every variant from its whole block.
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<std::array<double, 2>> skret;
  if (!GradientySkretuWariantow(w, skret)) return false;
  return DlaKazdegoElementu(w, [&](int e, const RekordyWariantow& r) {
    const Geometria& q = g[e - 1];
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      const Podzial p = PodzielSily(r(x), q.n, q.x, q.y, q.xc, q.yc);
      const std::array<double, 2> d =
          skret.empty() ? std::array<double, 2>{0, 0} : skret[static_cast<std::size_t>(x - 1) * E + (e - 1)];
      Wektor8& row = w.WartosciWariantow[x - 1];
      if (q.wx > 0) row[0] = p.Dol / q.wx + d[0], row[1] = -p.Gora / q.wx + d[0];
      if (q.wy > 0) row[2] = p.Lewo / q.wy + d[1], row[3] = -p.Prawo / q.wy + d[1];
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 4, 0, mx, mn);
    T[e - 1][0] = (mx[0] + mx[1]) / 2;
    T[e - 1][1] = (mx[2] + mx[3]) / 2;
    T[e - 1][2] = (mn[0] + mn[1]) / 2;
    T[e - 1][3] = (mn[2] + mn[3]) / 2;
  });
}

bool SumaSilWezlowych(Wyniki& w, std::int32_t n, int v, double& suma) {
  suma = 0;
  const int E = LiczbaPlaskich(w);
  for (int e = 1; e <= E; ++e) {
    if (!ElementPlaskiWidoczny(w, e)) continue;
    const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
    for (int k = 0; k < 5; ++k)
      if (el.Wezly[k] == n) {
        TWynikPlaskiego r;
        if (!RekordPlaskiego(w, v, e, r)) return false;
        suma += r.SilyPoprzeczne[k];
        break;
      }
  }
  return true;
}

bool SumujSilyWezlowe(Wyniki& w, std::int32_t n, double& pierwsza, double& druga) {
  auto suma = [&](int v) {
    double s = 0;
    return SumaSilWezlowych(w, n, v, s) ? s : std::nan("");
  };
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    const double s = suma(v);
    if (std::isnan(s)) return false;
    pierwsza = w.Menu.ObliczenWar ? s * MnoznikObliczeniowy(w, v, false) : s;
    return true;
  }
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<Wektor8> wartosci(static_cast<std::size_t>(V), Wektor8{});
  for (int x = 1; x <= V; ++x) {
    const double s = suma(x);
    if (std::isnan(s)) return false;
    wartosci[static_cast<std::size_t>(x - 1)][0] = s;
  }
  w.WartosciWariantow = std::move(wartosci);
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 1, 0, mx, mn);
  pierwsza = mx[0];
  druga = mn[0];
  return true;
}

}  // namespace qd6::wyniki
