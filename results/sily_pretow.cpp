#include "results/sily_pretow.h"

#include <cmath>
#include <cstring>
#include <algorithm>

#include "results/obwiednia.h"
#include "results/czytanie_zadania.h"
#include "results/pliki_wynikow.h"
#include "results/przekroj_zespolony.h"
#include "results/przekroj_zmienny.h"
#include "results/sily_plaskie.h"

namespace qd6::wyniki {

namespace {

Punkt3 Polozenie(const Wyniki& w, std::int32_t wezel) {
  if (wezel < 1 || wezel > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) return {0, 0, 0};
  return w.WspolrzedneWezlow[wezel - 1];
}

int LiczbaSkladowych(const Wyniki& w) {
  TypModeluZadania t = w.TypModelu();
  return (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) ? 1 : 6;
}

// How a routine turns a variant's forces into the shown values.
enum class Regula { Charakterystyczne, PNB, PNEN };

struct Czynniki {
  Regula regula = Regula::Charakterystyczne;
  bool stale10 = true;     // code 10 counts as permanent in the EN rule
  bool modulGammaG = false;
};

double Mnoznik(const Wyniki& w, const Czynniki& cz, int v, double F, double d) {
  auto z = [&](const std::vector<double>& t, double dom) {
    return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : dom;
  };
  switch (cz.regula) {
    case Regula::Charakterystyczne:
      return 1.0;
    case Regula::PNB:
      return d * (F > 0 ? z(w.MnoznikiDodatnie, 1.0) : z(w.MnoznikiUjemne, 1.0));
    case Regula::PNEN: {
      std::int32_t kod = v >= 1 && v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
      TWspolczynnikiEN e{1.35, 0.85, 1.5, 0.7};
      if (v >= 1 && v <= static_cast<int>(w.MnoznikiWariantowEN.size())) e = w.MnoznikiWariantowEN[v - 1];
      bool staly = kod == AtrStaly || (cz.stale10 && kod == AtrStaly1);
      double g = staly ? (cz.modulGammaG ? std::fabs(e.GammaStale) : e.GammaStale) : e.GammaZmienne;
      return d * g;
    }
  }
  return 1.0;
}

double Dynamiczny(const Wyniki& w, int v) {
  if (!w.Menu.WspDynamiczny) return 1.0;
  return v >= 1 && v <= static_cast<int>(w.MnoznikiDynamiczne.size()) ? w.MnoznikiDynamiczne[v - 1] : 1.0;
}

// Second-bar shares of one bar.
struct Materialy {
  std::vector<TMaterial> mat;
  std::vector<TPrzekroj> prz;
  bool wczytane = false;
  void Wczytaj(const Wyniki& w) {
    if (wczytane) return;
    static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
    static_cast<void>(CzytajPlik(w, w.Plik("PRZ", sizeof(TPrzekroj)), prz));  // its message is shown
    wczytane = true;
  }
};

Sily6 Sztywnosci(const Materialy& m, int material, int przekroj) {
  if (material < 1 || material > static_cast<int>(m.mat.size()) || przekroj < 1 ||
      przekroj > static_cast<int>(m.prz.size()))
    return Sily6{};
  const TMaterial& a = m.mat[material - 1];
  const TPrzekroj& p = m.prz[przekroj - 1];
  // Timber keeps its shear modulus itself where other materials keep nu.
  if (a.Rodzaj == MaterialDrewniany) return SztywnosciPrzekrojuG(a.E, a.Ni, p.A, p.Ay, p.Az, p.Jx, p.Jy, p.Jz);
  return SztywnosciPrzekroju(a.E, a.Ni, p.A, p.Ay, p.Az, p.Jx, p.Jy, p.Jz);
}

Sily6 Udzialy(const Wyniki& w, Materialy& m, const TPret& pret) {
  const bool drugie = w.Menu.DrugiePrety;
  Sily6 s;
  if (pret.Material2 == 0) {
    s.fill(drugie ? 0.0 : 1.0);
    return s;
  }
  m.Wczytaj(w);
  Sily6 s1 = Sztywnosci(m, pret.Material, pret.Przekroj);
  Sily6 s2 = Sztywnosci(m, pret.Material2, pret.Przekroj2);
  for (int k = 0; k < 6; ++k) {
    double suma = s1[k] + s2[k];
    // Two members without stiffness: the whole force stays with the first.
    if (suma == 0.0)
      s[k] = drugie ? 0.0 : 1.0;
    else
      s[k] = (drugie ? s2[k] : s1[k]) / suma;
  }
  return s;
}

// The block of variant v of .SWB (every bar), when the file holds it.
bool CzytajBlokSWB(const Wyniki& w, int v, std::vector<TWynikPreta>& rek) {
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), v)) return false;
  rek.resize(static_cast<std::size_t>(w.LiczbaPretow()));
  return w.Plik("SWB", sizeof(TWynikPreta))
             .CzytajZakres(static_cast<std::int64_t>(v - 1) * w.LiczbaPretow(), w.LiczbaPretow(), rek.data()) ==
         StanPliku::Ok;
}

// Envelope of one place over V variants, the forces of variant v + 1 given
// by sily(v): the maxima and minima times the shares. The values of the
// variants are written straight into the engine's buffer.
template <class Sily>
void ObwiedniaMiejsca(Wyniki& w, std::size_t V, const Sily& sily, int c, const Sily6& s, Sily6& maks, Sily6& min,
                      bool listy = true) {
  w.WartosciWariantow.resize(V);
  for (std::size_t v = 0; v < V; ++v) {
    const Sily6 f = sily(v);
    Wektor8& r = w.WartosciWariantow[v];
    for (int k = 0; k < c; ++k) r[k] = f[k];
    for (int k = c; k < 8; ++k) r[k] = 0;
  }
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, c, WiodacaSilPretow(w), mx, mn, listy);
  for (int k = 0; k < c; ++k) {
    maks[k] = mx[k] * s[k];
    min[k] = mn[k] * s[k];
  }
}

void ObwiedniaMiejsca(Wyniki& w, const std::vector<Sily6>& sily, int c, const Sily6& s, Sily6& maks, Sily6& min,
                      bool listy = true) {
  ObwiedniaMiejsca(w, sily.size(), [&](std::size_t v) { return sily[v]; }, c, s, maks, min, listy);
}

// The bar records of every variant for a slice of bars at a time: of each
// variant's block the records of the slice are read in one piece into a
// buffer that every slice reuses (variant x's bar b0 + i at x · ile + i),
// so the file is read once and never held whole.
struct PorcjeSWB {
  static constexpr std::int32_t Porcja = 512;
  int V;
  std::int32_t bars, porcja;
  PlikZadania swb;
  std::vector<TWynikPreta> bufor;
  PorcjeSWB(const Wyniki& w, int v, std::int32_t b)
      : V(v), bars(b), porcja(std::min(Porcja, b)), swb(w.Plik("SWB", sizeof(TWynikPreta))),
        bufor(static_cast<std::size_t>(v) * static_cast<std::size_t>(porcja)) {}
  bool Czytaj(std::int32_t b0, std::int32_t ile) {
    for (int x = 0; x < V; ++x)
      if (swb.CzytajZakres(static_cast<std::int64_t>(x) * bars + b0, ile,
                           bufor.data() + static_cast<std::size_t>(x) * ile) != StanPliku::Ok)
        return false;
    return true;
  }
};

}  // namespace

bool RekordPreta(const Wyniki& w, int v, std::int32_t pret, TWynikPreta& r) {
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), v)) return false;
  std::int64_t nr = static_cast<std::int64_t>(v - 1) * w.LiczbaPretow() + (pret - 1);
  return w.Plik("SWB", sizeof(TWynikPreta)).Czytaj(nr, r) == StanPliku::Ok;
}

int WiodacaSilPretow(const Wyniki& w) { return BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow); }

namespace {

// A bar takes at most this many intermediate points, all bars together at
// most kNajwiecejPunktowPosrednich. A point costs the results program some
// 0.9 kB with its results and screen points (a frame of 984 bars at a
// spacing of 1 cm, half a million points, ran in 450 MB).
constexpr double kNajwiecejPunktowPreta = 10000;
constexpr double kNajwiecejPunktowPosrednich = 500000;

// The intermediate points a bar of length L gets at the spacing h: the
// spacing L / (k + 1) is at most h and no point falls on the second node.
// A bar not longer than h (or of no finite length) gets none. The count is
// a real, as a far node can ask for more points than any int holds.
double LiczbaPunktowPreta(double L, double h) {
  if (!(L > h) || !std::isfinite(L)) return 0;
  const double t = std::trunc(L / h);
  return t * h < L ? t : t - 1;
}

}  // namespace

void UtworzPunktyPosrednie(Wyniki& w) {
  // A spacing that is no positive real (a damaged record or setting) is
  // taken as 0.5, the spacing of a 0.
  if (!(w.OdlegloscRobocza > 0) || !std::isfinite(w.OdlegloscRobocza)) w.OdlegloscRobocza = 0.5;
  const double h = w.OdlegloscRobocza;
  const std::int32_t N = w.LiczbaWezlow();
  if (static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) > N && N >= 0) w.WspolrzedneWezlow.resize(N);
  const std::size_t B = w.ElementyPretowe.size();
  // The points serve the diagrams, the deflected shape and the checks along
  // the bars; a node far away (a damaged coordinate) or a tiny spacing would
  // ask for millions of them. A bar takes at most kNajwiecejPunktowPreta;
  // when all bars together would pass kNajwiecejPunktowPosrednich, the bars
  // with the most points give up points first, down to a count that all
  // fit (their spacing grows; the working distance stays as the user set it).
  std::vector<double> ile(B);
  double razem = 0;
  for (std::size_t b = 0; b < B; ++b) {
    const TPret& p = w.ElementyPretowe[b];
    const Punkt3 a = Polozenie(w, p.Wezel1), c = Polozenie(w, p.Wezel2);
    const double L = std::sqrt((c[0] - a[0]) * (c[0] - a[0]) + (c[1] - a[1]) * (c[1] - a[1]) +
                               (c[2] - a[2]) * (c[2] - a[2]));
    ile[b] = std::min(LiczbaPunktowPreta(L, h), kNajwiecejPunktowPreta);
    razem += ile[b];
  }
  if (razem > kNajwiecejPunktowPosrednich) {
    std::vector<double> rosnaco = ile;
    std::sort(rosnaco.begin(), rosnaco.end());
    double reszta = kNajwiecejPunktowPosrednich, limit = 0;
    for (std::size_t i = 0; i < B; ++i) {
      const double pozostale = static_cast<double>(B - i);
      if (rosnaco[i] * pozostale > reszta) {
        limit = std::floor(reszta / pozostale);
        break;
      }
      reszta -= rosnaco[i];
      limit = rosnaco[i];
    }
    for (double& k : ile) k = std::min(k, limit);
  }
  std::int32_t P = 0;
  w.PunktyPosrednie.assign(B, 0);
  for (std::size_t b = 0; b < B; ++b) {
    const std::int32_t k = static_cast<std::int32_t>(ile[b]);
    if (k <= 0) continue;
    const TPret& p = w.ElementyPretowe[b];
    const Punkt3 a = Polozenie(w, p.Wezel1), c = Polozenie(w, p.Wezel2);
    const double d[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    for (std::int32_t i = 1; i <= k; ++i)
      w.WspolrzedneWezlow.push_back({a[0] + i * d[0] / (k + 1), a[1] + i * d[1] / (k + 1), a[2] + i * d[2] / (k + 1)});
    w.PunktyPosrednie[b] = k;
    P += k;
  }
  w.LiczbaPunktowPosrednich = P;
  w.WidoczneWezly.resize(static_cast<std::size_t>(std::max(0, N)) + P, 0);
  w.WezlyFragmentu.resize(static_cast<std::size_t>(std::max(0, N)) + P, 0);
}

std::array<double, 3> PrzemieszczenieWPunkciePreta(bool liniowo, const std::array<double, 12>& k, double x,
                                                   double L) {
  double xi = L != 0 ? x / L : 0, eta = 1 - xi;
  std::array<double, 3> r{};
  r[0] = eta * k[0] + xi * k[6];
  if (liniowo) {
    r[1] = eta * k[1] + xi * k[7];
    r[2] = eta * k[2] + xi * k[8];
  } else {
    double f1 = eta * eta * (3 - 2 * eta), f2 = L * xi * eta * eta, f3 = xi * xi * (3 - 2 * xi),
           f4 = L * eta * xi * xi;
    r[1] = f1 * k[1] + f2 * k[5] + f3 * k[7] - f4 * k[11];
    r[2] = f1 * k[2] - f2 * k[4] + f3 * k[8] + f4 * k[10];
  }
  return r;
}

Sily6 SilyWPunkciePreta(const Sily6& S, const Obciazenia12& q, double x, double L) {
  double xi = L != 0 ? x / L : 0;
  auto wx = [&](int start) { return q[start] + xi * (q[start + 3] - q[start]); };
  double p1 = wx(0), p2 = wx(1), p3 = wx(2), m1 = wx(6), m2 = wx(7), m3 = wx(8);
  Sily6 r;
  r[0] = S[0] - x * (q[0] + p1) / 2;
  r[1] = S[1] + x * (q[1] + p2) / 2;
  r[2] = S[2] + x * (q[2] + p3) / 2;
  r[3] = S[3] + x * (q[6] + m1) / 2;
  r[4] = S[4] + x * x * q[2] / 2 + x * x * (p3 - q[2]) / 6 + x * S[2] + x * m2;
  r[5] = S[5] + x * x * q[1] / 2 + x * x * (p2 - q[1]) / 6 + x * S[1] - x * m3;
  return r;
}

bool UgieciaPretow::Sztywnosci(std::int32_t pret, double& EIy, double& EIz) {
  const Wyniki& w = w_;
  EIy = EIz = 0;
  const TypModeluZadania t = w.TypModelu();
  if (!w.Menu.Statyka || t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) return false;
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  // Rigid end zones do not bend along a part of the bar: the cubic stays.
  if (p.RodzajPreta != 0 || p.Koniec1 > 100 || p.Koniec2 > 100) return false;
  if (!wczytane_) {
    static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat_));  // its message is shown
    static_cast<void>(CzytajPlik(w, w.Plik("PRZ", sizeof(TPrzekroj)), prz_));  // its message is shown
    wczytane_ = true;
  }
  // E [MPa] · I [cm⁴] in kNm²: 1e3 · 1e-8.
  auto dodaj = [&](int m, int s, bool wymagany) {
    if (m == 0 && !wymagany) return true;
    if (m < 1 || m > static_cast<int>(mat_.size()) || s < 1 || s > static_cast<int>(prz_.size())) return false;
    const TMaterial& a = mat_[static_cast<std::size_t>(m - 1)];
    const TPrzekroj& z = prz_[static_cast<std::size_t>(s - 1)];
    if (z.Zmienny || !(a.E > 0) || !(z.Jy > 0) || !(z.Jz > 0)) return false;
    EIy += a.E * z.Jy * 1e-5;
    EIz += a.E * z.Jz * 1e-5;
    return true;
  };
  return dodaj(p.Material, p.Przekroj, true) && dodaj(p.Material2, p.Przekroj2, false);
}

const TWynikPreta* UgieciaPretow::Rekord(int v, std::int32_t pret) {
  const Wyniki& w = w_;
  const std::int32_t B = w.LiczbaPretow();
  if (v < 1 || pret < 1 || pret > B) return nullptr;
  if (static_cast<std::size_t>(v) > porcje_.size()) porcje_.resize(static_cast<std::size_t>(v));
  Porcja& p = porcje_[static_cast<std::size_t>(v - 1)];
  if (p.bledny) return nullptr;
  const std::int32_t n = static_cast<std::int32_t>(p.rekordy.size());
  if (p.pierwszy < 1 || pret < p.pierwszy || pret >= p.pierwszy + n) {
    if (p.pierwszy == 0 && !SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), B, v)) {
      p.bledny = true;
      return nullptr;
    }
    constexpr std::int32_t Dlugosc = 512;
    const std::int32_t od = (pret - 1) / Dlugosc * Dlugosc + 1, ile = std::min(Dlugosc, B - od + 1);
    p.rekordy.resize(static_cast<std::size_t>(ile));
    if (w.Plik("SWB", sizeof(TWynikPreta))
            .CzytajZakres(static_cast<std::int64_t>(v - 1) * B + (od - 1), ile, p.rekordy.data()) != StanPliku::Ok) {
      p.bledny = true;
      return nullptr;
    }
    p.pierwszy = od;
  }
  return &p.rekordy[static_cast<std::size_t>(pret - p.pierwszy)];
}

std::array<double, 3> UgieciaPretow::WPunkcie(std::int32_t pret, int v, const std::array<double, 12>& k, double x) {
  const double L = DlugoscPreta(w_, pret);
  double EIy = 0, EIz = 0;
  if (!Sztywnosci(pret, EIy, EIz) || !(L > 0) || v < 1) return PrzemieszczenieWPunkciePreta(false, k, x, L);
  const TWynikPreta* rekord = Rekord(v, pret);
  if (!rekord) return PrzemieszczenieWPunkciePreta(false, k, x, L);
  Obciazenia12 q;
  Sily6 S, koniec;
  CzytajSilyPreta(*rekord, q, S, koniec);
  // w(x) = -((L - x)/L · ∫0..x s·κ(s) ds + x/L · ∫x..L (L - s)·κ(s) ds) has
  // w'' = κ and w(0) = w(L) = 0. The moments are polynomials of at most the
  // third degree along a bar (trapezoidal loads), so three Gauss points on
  // each side of x integrate them exactly.
  static constexpr double g[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static constexpr double wg[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double lewa[2] = {0, 0}, prawa[2] = {0, 0};  // for My, then Mz
  auto calka = [&](double a, double b, bool lewy) {
    const double h = (b - a) / 2, c = (a + b) / 2;
    if (!(h > 0)) return;
    for (int i = 0; i < 3; ++i) {
      const double s = c + h * g[i];
      const Sily6 f = SilyWPunkciePreta(S, q, s, L);
      const double waga = wg[i] * h * (lewy ? s : L - s);
      (lewy ? lewa : prawa)[0] += waga * f[4];
      (lewy ? lewa : prawa)[1] += waga * f[5];
    }
  };
  const double xx = std::clamp(x, 0.0, L);
  calka(0, xx, true);
  calka(xx, L, false);
  const double xi = xx / L;
  auto strzalka = [&](int m) { return -((1 - xi) * lewa[m] + xi * prawa[m]); };
  std::array<double, 3> r = PrzemieszczenieWPunkciePreta(true, k, x, L);
  // The bar forces keep both bending moments alike (My'' = pz, Mz'' = py),
  // so each bends the bar towards its own positive axis: v'' = Mz/EIz,
  // w'' = My/EIy.
  r[1] += strzalka(1) / EIz;
  r[2] += strzalka(0) / EIy;
  return r;
}

void CzytajSilyPreta(const TWynikPreta& r, Obciazenia12& q, Sily6& p, Sily6& k) {
  for (int i = 0; i < 12; ++i) q[i] = r.ObciazeniaPrzesla[i];
  for (int i = 0; i < 6; ++i) {
    p[i] = r.SilyPoczatek[i];
    k[i] = r.SilyKoniec[i];
  }
  p[0] = -p[0];
  p[5] = -p[5];
  for (int i = 1; i <= 4; ++i) k[i] = -k[i];
}

Sily6 SztywnosciPrzekrojuG(double E, double G, double A, double A1, double A2, double J, double I1, double I2) {
  return {E * A, G * A1, G * A2, G * J, E * I1, E * I2};
}

Sily6 SztywnosciPrzekroju(double E, double ni, double A, double A1, double A2, double J, double I1, double I2) {
  return SztywnosciPrzekrojuG(E, E / ((1 + ni) * 2), A, A1, A2, J, I1, I2);
}

bool OsieUkladu(const double os[3], const double b[3], std::array<double, 9>& R) {
  double e1[3], n[3], e2[3];
  for (int k = 0; k < 3; ++k) e1[k] = os[k];
  auto dl = [](const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
  double l1 = dl(e1);
  if (l1 <= 1e-20) return false;
  n[0] = e1[1] * b[2] - e1[2] * b[1];
  n[1] = e1[2] * b[0] - e1[0] * b[2];
  n[2] = e1[0] * b[1] - e1[1] * b[0];
  double ln = dl(n);
  if (ln <= 1e-20) return false;
  for (int k = 0; k < 3; ++k) {
    e1[k] /= l1;
    n[k] /= ln;
  }
  e2[0] = n[1] * e1[2] - n[2] * e1[1];
  e2[1] = n[2] * e1[0] - n[0] * e1[2];
  e2[2] = n[0] * e1[1] - n[1] * e1[0];
  double l2 = dl(e2);
  if (l2 <= 1e-20) return false;
  for (int k = 0; k < 3; ++k) {
    R[0 * 3 + k] = e1[k];
    R[1 * 3 + k] = e2[k] / l2;
    R[2 * 3 + k] = n[k];
  }
  return true;
}

bool WezlyPokrywajaSie(const Wyniki& w, std::int32_t i, std::int32_t j) {
  const auto& W = w.WspolrzedneWezlow;
  const auto n = static_cast<std::int32_t>(W.size());
  if (i < 1 || j < 1 || i > n || j > n) return false;
  for (int k = 0; k < 3; ++k)
    if (!(std::fabs(W[i - 1][k] - W[j - 1][k]) < 1e-4)) return false;
  return true;
}

bool UkladLokalnyPodpory(const Wyniki& w, const TUkladWezla& u, std::array<double, 9>& M) {
  M = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (u.Rodzaj == RodzajUkladuWezla::Katy) {
    const float katy[3] = {u.KatX, u.KatY, u.KatZ};
    for (int os = 0; os < 3; ++os) {
      if (katy[os] == 0) continue;
      double a = katy[os] * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
      if (os == 0) {
        M[4] = M[8] = c;
        M[5] = -s;
        M[7] = s;
      } else if (os == 1) {
        M[0] = M[8] = c;
        M[2] = s;
        M[6] = -s;
      } else {
        M[0] = M[4] = c;
        M[1] = -s;
        M[3] = s;
      }
      break;
    }
    return true;
  }
  std::int32_t poz = u.Wezel >= 0 && u.Wezel < static_cast<std::int32_t>(w.IndeksyWezlow.size())
                         ? w.IndeksyWezlow[u.Wezel]
                         : 0;
  if (poz < 1) return false;
  Punkt3 p0 = Polozenie(w, poz);
  double os[3], b[3];
  for (int k = 0; k < 3; ++k) os[k] = u.Punkt1[k] - p0[k];
  for (int k = 0; k < 3; ++k) b[k] = u.Punkt2[k] - p0[k];
  std::array<double, 9> R;
  if (!OsieUkladu(os, b, R)) return false;
  // Columns e1, e2, n; M is stored row by row.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) M[r * 3 + c] = R[c * 3 + r];
  return true;
}

bool NazwyOsiENZamieniaja(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return w.Menu.UkladOsiEN && (t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka);
}

int SkladowaPodNazwa(const Wyniki& w, int k, bool sily) {
  static const int sil[7] = {0, 1, 3, 2, 4, 6, 5};
  static const int naprezen[7] = {0, 1, 2, 4, 3, 5, 6};
  if (k < 1 || k > 6 || !NazwyOsiENZamieniaja(w)) return k;
  return (sily ? sil : naprezen)[k];
}

bool WektoryRozne(const std::array<std::uint8_t, 6>& maska, const Sily6& a, const Sily6& b) {
  for (int i = 0; i < 6; ++i)
    if (maska[i] != 0 && std::fabs(a[i] - b[i]) > 1e-6) return true;
  return false;
}

double DlugoscPreta(const Wyniki& w, std::int32_t pret) {
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return 0;
  const TPret& p = w.ElementyPretowe[pret - 1];
  Punkt3 a = Polozenie(w, p.Wezel1), b = Polozenie(w, p.Wezel2);
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

bool SilyWewnetrznePretow(Wyniki& w) {
  w.SilyKoncowPretow.clear();
  w.SilyPunktowPosrednich.clear();
  const int n = LiczbaSkladowych(w);
  const std::int32_t bars = static_cast<std::int32_t>(w.ElementyPretowe.size());
  if (bars == 0) return true;
  if (w.LiczbaPretow() != bars) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".SWB");
    return false;
  }
  const std::int32_t P = w.LiczbaPunktowPosrednich;
  auto punkty = [&](std::int32_t b) {
    return b < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[b] : 0;
  };
  Materialy mat;
  Czynniki cz;
  if (w.Menu.CharakterWar)
    cz.regula = Regula::Charakterystyczne;
  else if (w.Menu.WgPNB)
    cz.regula = Regula::PNB;
  else
    cz.regula = Regula::PNEN;

  const int v = w.BiezacyWariant;
  if (v >= 1) {
    std::vector<TWynikPreta> rek;
    if (!CzytajBlokSWB(w, v, rek)) return false;
    const double d = Dynamiczny(w, v);
    w.SilyKoncowPretow.assign(bars, {});
    if (P > 0) w.SilyPunktowPosrednich.assign(P, {});
    std::int32_t punkt = 0;
    for (std::int32_t b = 0; b < bars; ++b) {
      Sily6 s = Udzialy(w, mat, w.ElementyPretowe[b]);
      Obciazenia12 q;
      Sily6 pocz, kon;
      CzytajSilyPreta(rek[b], q, pocz, kon);
      auto wartosc = [&](double F, int k) {
        return cz.regula == Regula::Charakterystyczne ? F * s[k] : Mnoznik(w, cz, v, F, d) * F * s[k];
      };
      std::int32_t m = punkty(b);
      if (m > 0) {
        double L = DlugoscPreta(w, b + 1), h = L / (m + 1);
        for (std::int32_t j = 1; j <= m && punkt < P; ++j, ++punkt) {
          Sily6 f = SilyWPunkciePreta(pocz, q, j * h, L);
          int ile = cz.regula == Regula::Charakterystyczne ? 6 : n;
          for (int k = 0; k < ile; ++k) w.SilyPunktowPosrednich[punkt][k] = static_cast<float>(wartosc(f[k], k));
        }
      }
      for (int k = 0; k < n; ++k) {
        w.SilyKoncowPretow[b][k] = static_cast<float>(wartosc(pocz[k], k));
        w.SilyKoncowPretow[b][6 + k] = static_cast<float>(wartosc(kon[k], k));
      }
    }
    return true;
  }

  // The envelope over every base and added variant, the bars in slices.
  const int V = std::max(0, w.LiczbaWariantow());
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), V)) return false;
  PorcjeSWB porcje(w, V, bars);
  w.SilyKoncowPretow.assign(2 * static_cast<std::size_t>(bars), {});
  if (P > 0) w.SilyPunktowPosrednich.assign(2 * static_cast<std::size_t>(P), {});
  std::vector<Sily6> pocz(V), kon(V);
  std::vector<Obciazenia12> q(V);
  std::int32_t punkt = 0;
  for (std::int32_t b0 = 0; b0 < bars; b0 += porcje.porcja) {
    const std::int32_t ile = std::min(porcje.porcja, bars - b0);
    if (!porcje.Czytaj(b0, ile)) {
      w.SilyKoncowPretow.clear();
      w.SilyPunktowPosrednich.clear();
      w.WartosciWariantow.clear();
      return false;
    }
    const std::vector<TWynikPreta>& bufor = porcje.bufor;
    for (std::int32_t i = 0; i < ile; ++i) {
      const std::int32_t b = b0 + i;
      Sily6 s = Udzialy(w, mat, w.ElementyPretowe[b]);
      for (int x = 0; x < V; ++x)
        CzytajSilyPreta(bufor[static_cast<std::size_t>(x) * ile + i], q[x], pocz[x], kon[x]);
      Sily6 mx{}, mn{};
      ObwiedniaMiejsca(w, kon, n, s, mx, mn);
      for (int k = 0; k < n; ++k) {
        w.SilyKoncowPretow[b][6 + k] = static_cast<float>(mx[k]);
        w.SilyKoncowPretow[bars + b][6 + k] = static_cast<float>(mn[k]);
      }
      ObwiedniaMiejsca(w, pocz, n, s, mx, mn);
      for (int k = 0; k < n; ++k) {
        w.SilyKoncowPretow[b][k] = static_cast<float>(mx[k]);
        w.SilyKoncowPretow[bars + b][k] = static_cast<float>(mn[k]);
      }
      std::int32_t m = punkty(b);
      if (m > 0) {
        double L = DlugoscPreta(w, b + 1), h = L / (m + 1);
        for (std::int32_t j = 1; j <= m && punkt < P; ++j, ++punkt) {
          ObwiedniaMiejsca(w,
              static_cast<std::size_t>(V), [&](std::size_t x) { return SilyWPunkciePreta(pocz[x], q[x], j * h, L); },
              6, s, mx, mn);
          for (int k = 0; k < 6; ++k) {
            w.SilyPunktowPosrednich[punkt][k] = static_cast<float>(mx[k]);
            w.SilyPunktowPosrednich[P + punkt][k] = static_cast<float>(mn[k]);
          }
        }
      }
    }
  }
  w.WartosciWariantow.clear();
  return true;
}

bool SilyPretaWariantu(Wyniki& w, std::int32_t pret, bool naPoczatku, Sily6& A, Sily6& B) {
  const int n = LiczbaSkladowych(w);
  for (int k = 0; k < n; ++k) B[k] = 0;
  for (int k = n; k < 6; ++k) B[k] = 0;
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  Materialy mat;
  Sily6 s = Udzialy(w, mat, w.ElementyPretowe[pret - 1]);
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    TWynikPreta r;
    if (!RekordPreta(w, v, pret, r)) return false;
    Obciazenia12 q;
    Sily6 p, k;
    CzytajSilyPreta(r, q, p, k);
    const Sily6& F = naPoczatku ? p : k;
    Czynniki cz;
    cz.stale10 = false;
    if (w.Menu.ObliczenWar) cz.regula = w.Menu.WgPNEN ? Regula::PNEN : Regula::PNB;
    const double d = Dynamiczny(w, v);
    for (int i = 0; i < n; ++i) A[i] = Mnoznik(w, cz, v, F[i], d) * F[i] * s[i];
    return true;
  }
  const int V = std::max(0, w.LiczbaWariantow());
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), V)) return false;
  std::vector<Sily6> sily(V);
  for (int x = 1; x <= V; ++x) {
    TWynikPreta r;
    if (!RekordPreta(w, x, pret, r)) return false;
    Obciazenia12 q;
    Sily6 p, k;
    CzytajSilyPreta(r, q, p, k);
    sily[x - 1] = naPoczatku ? p : k;
  }
  Sily6 mx{}, mn{};
  ObwiedniaMiejsca(w, sily, n, s, mx, mn);
  w.WartosciWariantow.clear();
  for (int i = 0; i < n; ++i) {
    A[i] = mx[i];
    B[i] = mn[i];
  }
  return true;
}

bool SilyPretaWzdluz(Wyniki& w, std::int32_t pret, const std::vector<double>& x, std::vector<Sily6>& A) {
  A.assign(x.size(), Sily6{});
  const int v = w.BiezacyWariant;
  if (v < 1 || pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  Materialy mat;
  const Sily6 s = Udzialy(w, mat, w.ElementyPretowe[pret - 1]);
  const double L = DlugoscPreta(w, pret);
  TWynikPreta r;
  if (!RekordPreta(w, v, pret, r)) return false;
  Obciazenia12 q;
  Sily6 p, k;
  CzytajSilyPreta(r, q, p, k);
  Czynniki cz;
  cz.modulGammaG = true;
  if (w.Menu.ObliczenWar) cz.regula = w.Menu.WgPNEN ? Regula::PNEN : Regula::PNB;
  const double d = Dynamiczny(w, v);
  for (std::size_t j = 0; j < x.size(); ++j) {
    const Sily6 F = SilyWPunkciePreta(p, q, x[j] * L, L);
    for (int i = 0; i < 6; ++i) A[j][i] = Mnoznik(w, cz, v, F[i], d) * F[i] * s[i];
  }
  return true;
}

bool SilyPretaWzdluz(Wyniki& w, std::int32_t pret, double x, Sily6& A, Sily6& B) {
  A.fill(0);
  B.fill(0);
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    std::vector<Sily6> a;
    if (!SilyPretaWzdluz(w, pret, {x}, a)) return false;
    A = a[0];
    return true;
  }
  Materialy mat;
  Sily6 s = Udzialy(w, mat, w.ElementyPretowe[pret - 1]);
  const double L = DlugoscPreta(w, pret);
  auto sily = [&](int wariant, Sily6& f) {
    TWynikPreta r;
    if (!RekordPreta(w, wariant, pret, r)) return false;
    Obciazenia12 q;
    Sily6 p, k;
    CzytajSilyPreta(r, q, p, k);
    f = SilyWPunkciePreta(p, q, x * L, L);
    return true;
  };
  const int V = std::max(0, w.LiczbaWariantow());
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), V)) return false;
  std::vector<Sily6> wszystkie(V);
  for (int i = 1; i <= V; ++i)
    if (!sily(i, wszystkie[i - 1])) return false;
  ObwiedniaMiejsca(w, wszystkie, 6, s, A, B);
  w.WartosciWariantow.clear();
  return true;
}

bool SilyPretowWzdluzObwiedni(Wyniki& w, const std::vector<std::int32_t>& prety, const std::vector<std::vector<double>>& x,
                              std::vector<Sily6>& A, std::vector<Sily6>& B) {
  A.clear();
  B.clear();
  ObwiedniaSilPretow o(w, prety);
  // An empty list still has .SWB checked, as every list of places does.
  if (prety.empty()) return o.Policz(0, {}, A, B);
  for (std::size_t i = 0; i < prety.size(); ++i)
    if (!o.Policz(i, i < x.size() ? x[i] : std::vector<double>{}, A, B)) return false;
  return true;
}

// The decoded records of the current run of bars: variant v of the run's
// bar j at j · V + v, with each bar's shares and length.
struct ObwiedniaSilPretow::Stan {
  static constexpr std::size_t Porcja = 512;
  bool sprawdzony = false, bledny = false;
  int V = 0;
  std::int32_t N = 0;
  Materialy mat;
  std::size_t p0 = 0, p1 = 0;  // the run: prety_[p0 .. p1)
  std::int32_t od = 0;         // its least bar number
  std::vector<TWynikPreta> bufor;
  std::vector<Obciazenia12> obciazenia;
  std::vector<Sily6> poczatki, udzialy, wszystkie;
  std::vector<double> dlugosci;
};

ObwiedniaSilPretow::ObwiedniaSilPretow(Wyniki& w, std::vector<std::int32_t> prety)
    : w_(w), prety_(std::move(prety)), s_(std::make_unique<Stan>()) {}

ObwiedniaSilPretow::~ObwiedniaSilPretow() {
  // The engine's buffer of the last place is not left behind.
  if (s_->sprawdzony) w_.WartosciWariantow.clear();
}

bool ObwiedniaSilPretow::Wczytaj(std::size_t i) {
  Stan& s = *s_;
  if (!s.sprawdzony) {
    s.sprawdzony = true;
    s.V = std::max(0, w_.LiczbaWariantow());
    s.N = w_.LiczbaPretow();
    s.bledny = !SprawdzPlikWynikow(w_, "SWB", sizeof(TWynikPreta), s.N, s.V);
  }
  if (s.bledny) return false;
  if (i >= prety_.size()) return true;
  if (i >= s.p0 && i < s.p1) return true;
  // A run of listed bars whose records lie close together in each block; a
  // scattered list reads bar by bar.
  const std::size_t p0 = i;
  std::size_t p1 = std::min(prety_.size(), p0 + Stan::Porcja);
  std::int32_t od = prety_[p0], doo = prety_[p0];
  for (std::size_t k = p0; k < p1; ++k) od = std::min(od, prety_[k]), doo = std::max(doo, prety_[k]);
  if (static_cast<std::size_t>(doo - od) >= 4 * Stan::Porcja) {
    p1 = p0 + 1;
    od = doo = prety_[p0];
  }
  if (od < 1 || doo > s.N || doo > static_cast<std::int32_t>(w_.ElementyPretowe.size())) return false;
  const std::size_t ile = static_cast<std::size_t>(doo - od + 1);
  const std::size_t V = static_cast<std::size_t>(s.V);
  s.bufor.resize(ile * V);
  const PlikZadania swb = w_.Plik("SWB", sizeof(TWynikPreta));
  for (std::size_t v = 0; v < V; ++v)
    if (swb.CzytajZakres(static_cast<std::int64_t>(v) * s.N + (od - 1), static_cast<std::int64_t>(ile),
                         s.bufor.data() + v * ile) != StanPliku::Ok) {
      s.p0 = s.p1 = 0;
      return false;
    }
  const std::size_t n = p1 - p0;
  s.obciazenia.resize(n * V);
  s.poczatki.resize(n * V);
  s.udzialy.resize(n);
  s.dlugosci.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    const std::int32_t pret = prety_[p0 + j];
    s.udzialy[j] = Udzialy(w_, s.mat, w_.ElementyPretowe[static_cast<std::size_t>(pret - 1)]);
    s.dlugosci[j] = DlugoscPreta(w_, pret);
    for (std::size_t v = 0; v < V; ++v) {
      Sily6 k;
      CzytajSilyPreta(s.bufor[v * ile + static_cast<std::size_t>(pret - od)], s.obciazenia[j * V + v],
                      s.poczatki[j * V + v], k);
    }
  }
  s.p0 = p0;
  s.p1 = p1;
  s.od = od;
  return true;
}

bool ObwiedniaSilPretow::Policz(std::size_t i, const std::vector<double>& x, std::vector<Sily6>& A,
                                std::vector<Sily6>& B, bool listy, int skladowa) {
  if (!Wczytaj(i)) return false;
  if (i >= prety_.size()) return x.empty();
  Stan& s = *s_;
  const std::size_t j = i - s.p0, V = static_cast<std::size_t>(s.V);
  const double L = s.dlugosci[j];
  const Obciazenia12* q = s.obciazenia.data() + j * V;
  const Sily6* p = s.poczatki.data() + j * V;
  s.wszystkie.resize(V);
  // The other forces zero in every variant: the envelope passes over them.
  const bool jedna = skladowa >= 0 && skladowa < 6 && WiodacaSilPretow(w_) == 0;
  for (double xi : x) {
    for (std::size_t v = 0; v < V; ++v) {
      s.wszystkie[v] = SilyWPunkciePreta(p[v], q[v], xi * L, L);
      if (jedna)
        for (int k = 0; k < 6; ++k)
          if (k != skladowa) s.wszystkie[v][static_cast<std::size_t>(k)] = 0;
    }
    Sily6 a{}, b{};
    ObwiedniaMiejsca(w_, s.wszystkie, 6, s.udzialy[j], a, b, listy);
    A.push_back(a);
    B.push_back(b);
  }
  return true;
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {

bool NaprezeniaWPrzekroju(const Wyniki& w, const Sily6& F, const TPrzekroj& p, std::array<double, 8>& punkty,
                          std::array<double, 3>& dalsze, double& najwieksze, double& najmniejsze,
                          std::int32_t& liczba) {
  punkty.fill(0);
  liczba = 1;
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) {
    if (p.A == 0) return false;
    punkty[0] = najwieksze = najmniejsze = 10 * F[0] / p.A;
    return true;
  }
  if (p.A == 0 || p.Jy == 0 || p.Jz == 0) return false;
  if (w.PunktyNaprezen.empty()) {
    najwieksze = najmniejsze = 0;
  } else {
    liczba = static_cast<std::int32_t>(w.PunktyNaprezen.size());
    najwieksze = -1e20;
    najmniejsze = 1e20;
    for (std::size_t k = 0; k < w.PunktyNaprezen.size(); ++k) {
      const auto& q = w.PunktyNaprezen[k];
      double s = (10 * F[0] / p.A - 100 * q[0] * F[4] / p.Jy - 100 * q[1] * F[5] / p.Jz) * q[2];
      // Points beyond the eighth count in the extremes only.
      if (k < punkty.size()) punkty[k] = s;
      najwieksze = std::max(najwieksze, s);
      najmniejsze = std::min(najmniejsze, s);
    }
  }
  dalsze[0] = p.Ay > 0 ? std::fabs(10 * F[1] / p.Ay) : -1;
  dalsze[1] = p.Az > 0 ? std::fabs(10 * F[2] / p.Az) : -1;
  dalsze[2] = p.Ws > 0 ? std::fabs(1000 * F[3] / p.Ws) : -1;
  return true;
}

void ObrocPrzekrojPreta(Wyniki& w, const TPrzekroj& p, std::uint8_t kod, TPrzekroj& o) {
  o = p;
  if (kod == 0) return;
  o.KatOsiGlownych = kod * M_PI / 2 + p.KatOsiGlownych;
  if (kod == 1 || kod == 3) {
    std::swap(o.Ay, o.Az);
    std::swap(o.Jy, o.Jz);
  }
  const double fi = kod == 2 ? M_PI : kod == 3 ? 3 * M_PI / 2 : M_PI / 2;
  const double c = std::cos(fi), s = std::sin(fi);
  for (auto& q : w.PunktyNaprezen) {
    double c1 = c * q[0] + s * q[1], c2 = -s * q[0] + c * q[1];
    q[0] = c1;
    q[1] = c2;
  }
}

namespace {

// The frame a shell's plane tensors are shown in: its section plane, else
// the common coordinate system; empty for none.
const std::vector<std::array<double, 3>>& RamaPowloki(const Wyniki& w) {
  return !w.Plaskie.PlaszczyznaPrzekroju.empty() ? w.Plaskie.PlaszczyznaPrzekroju : w.Plaskie.WspolnyUklad;
}

}  // namespace

void RzutujSilyNaPrzekroj(const Wyniki& w, std::int32_t element, double& Xp, double kat, double X, double Y, double S, double& Yp,
                          double& Sp) {
  // A shell cut by a section plane, or else one whose results are shown in
  // the common coordinate system: the tensor goes from the element's axes
  // into that frame's, by the element's axes e1, e2 measured in the frame
  // (rows 0 and 1 of R); the angle is not applied.
  const auto& rama = RamaPowloki(w);
  if (w.TypModelu() == TypModeluZadania::Powloka && !rama.empty()) {
    std::array<double, 9> R{};
    if (!OsieElementuWUkladzie(w, element, rama, R)) {
      Xp = X, Yp = Y, Sp = S;
      return;
    }
    const double T[2][2] = {{X, S}, {S, Y}};
    auto B = [&](int i, int k) {
      double b = 0;
      for (int a = 0; a < 2; ++a)
        for (int c = 0; c < 2; ++c) b += R[static_cast<std::size_t>(3 * a + i)] * T[a][c] * R[static_cast<std::size_t>(3 * c + k)];
      return b;
    };
    Xp = B(0, 0), Yp = B(1, 1), Sp = B(0, 1);
    return;
  }
  if (kat == 0) {
    Xp = X;
    Yp = Y;
    Sp = S;
    return;
  }
  // The rotation rule of a plane tensor to axes turned by `kat` from X
  // towards Y.
  const double c = std::cos(kat), s = std::sin(kat);
  Xp = X * c * c + Y * s * s + 2 * S * s * c;
  Yp = X * s * s + Y * c * c - 2 * S * s * c;
  Sp = (Y - X) * s * c + S * (c * c - s * s);
}

void RzutujOdksztalceniaNaPrzekroj(const Wyniki& w, std::int32_t element, double& Xp, double kat, double X, double Y,
                                   double gamma, double& Yp, double& gammap) {
  // The tensor's shear component is half the engineering shear strain.
  double s = 0;
  RzutujSilyNaPrzekroj(w, element, Xp, kat, X, Y, gamma / 2, Yp, s);
  gammap = 2 * s;
}

void WyznaczKrawedzieBrzegowe(Wyniki& w, bool zalamania) {
  const std::size_t NP = w.WspolrzedneWezlow.size();
  std::vector<std::vector<std::int32_t>> sasiedzi(NP + 1);
  auto w_zakresie = [&](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= NP; };
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e + 1))) continue;
    const auto& W = w.ElementyPlaskie[e].Wezly;
    std::vector<std::int32_t> uzyte;
    for (int j = 0; j < 5; ++j) {
      if (W[j] <= 0) break;
      uzyte.push_back(W[j]);
    }
    if (uzyte.size() < 2) continue;
    const std::size_t m = uzyte.size();
    if (!w.FragmentZelbetowy) {
      for (std::size_t j = 0; j < m; ++j) {
        std::int32_t a = uzyte[j], b = uzyte[(j + 1) % m];
        std::int32_t p = std::min(a, b), q = std::max(a, b);
        if (!w_zakresie(p) || !w_zakresie(q)) continue;
        auto& l = sasiedzi[p];
        bool byl = false;
        for (auto& x : l)
          if (std::abs(x) == q) {
            x = -q;
            byl = true;
          }
        if (!byl) l.push_back(q);
      }
    } else {
      for (std::size_t j = 0; j < m; ++j) {
        std::int32_t p = uzyte[j], q = uzyte[(j + 1) % m], r = uzyte[(j + m - 1) % m];
        if (!w_zakresie(p)) continue;
        auto& l = sasiedzi[p];
        for (std::int32_t x : {q, r}) {
          auto it = std::find(l.begin(), l.end(), x);
          if (it != l.end())
            l.erase(it);
          else
            l.push_back(x);
        }
      }
    }
  }
  w.KrawedzieSwobodne.clear();
  for (std::size_t n = 1; n <= NP; ++n)
    for (std::int32_t x : sasiedzi[n])
      if (x > 0) w.KrawedzieSwobodne.push_back({static_cast<std::int32_t>(n), x});

  if (!zalamania || !w.Rysunek.Pokaz.PokazNaroza || w.TypModelu() != TypModeluZadania::Powloka) return;
  struct Krawedz {
    std::int32_t a, b;
    int ile = 0;
    std::size_t e1 = 0, e2 = 0;
  };
  std::vector<Krawedz> k;
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    const auto& W = w.ElementyPlaskie[e].Wezly;
    std::vector<std::int32_t> u;
    for (int j = 0; j < 5 && W[j] > 0; ++j) u.push_back(W[j]);
    for (std::size_t j = 0; j < u.size() && u.size() >= 2; ++j) {
      std::int32_t a = u[j], b = u[(j + 1) % u.size()];
      auto it = std::find_if(k.begin(), k.end(), [&](const Krawedz& x) {
        return (x.a == a && x.b == b) || (x.a == b && x.b == a);
      });
      if (it == k.end()) {
        k.push_back({a, b, 1, e, 0});
      } else {
        if (++it->ile == 2) it->e2 = e;
      }
    }
  }
  const float kat = w.NaglowekZadania.KatKrawedzi;
  const double theta = kat > 0 ? kat : 0.5235987755982989;
  for (const Krawedz& x : k) {
    if (x.ile != 2 || x.e1 >= w.SrodkiPlaskich.size() || x.e2 >= w.SrodkiPlaskich.size()) continue;
    const Punkt3 &C1 = w.SrodkiPlaskich[x.e1], &C2 = w.SrodkiPlaskich[x.e2];
    double d[3] = {C2[0] - C1[0], C2[1] - C1[1], C2[2] - C1[2]};
    double o = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / 2;
    // The normal of the first element from its first three nodes.
    const auto& W = w.ElementyPlaskie[x.e1].Wezly;
    if (!w_zakresie(W[0]) || !w_zakresie(W[1]) || !w_zakresie(W[2])) continue;
    const Punkt3 &P1 = w.WspolrzedneWezlow[W[0] - 1], &P2 = w.WspolrzedneWezlow[W[1] - 1],
                 &P3 = w.WspolrzedneWezlow[W[2] - 1];
    double u[3] = {P2[0] - P1[0], P2[1] - P1[1], P2[2] - P1[2]}, v[3] = {P3[0] - P1[0], P3[1] - P1[1], P3[2] - P1[2]};
    double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    double ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (ln <= 1e-20) continue;
    double rzut = (d[0] * n[0] + d[1] * n[1] + d[2] * n[2]) / ln;
    if (std::fabs(rzut) > std::sin(theta) * o) w.KrawedzieSwobodne.push_back({x.a, x.b});
  }
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {

namespace {

// The section of the shown member of a bar prepared for its stresses: the
// record turned by the bar's rotation code and its stress points (weight 1)
// in PunktyNaprezen; a tapered section is computed anew at each place
// (W). False when the member has no section.
struct PrzekrojPreta {
  TPrzekroj t{};     // the prepared record (of the last place of a tapered one)
  TPrzekroj baza{};  // as read
  const TPret* pret = nullptr;
  std::int32_t numer = 0;
  bool zmienny = false;
  // The section at x metres from the bar's start; false when a tapered
  // section has no area there (its place then keeps zero stresses).
  bool W(Wyniki& w, PrzekrojeZmienne& z, double x) {
    if (!zmienny) return true;
    TPrzekroj q{};
    if (!z.WMiejscu(*pret, numer, baza, x, q)) return false;
    ObrocPrzekrojPreta(w, q, static_cast<std::uint8_t>(pret->ObrotPrzekroju & 3), t);
    return true;
  }
};

bool PrzekrojDoNaprezen(Wyniki& w, Materialy& m, PrzekrojeZmienne& zm, const TPret& p, PrzekrojPreta& s) {
  const int n = w.Menu.DrugiePrety ? p.Przekroj2 : p.Przekroj;
  w.PunktyNaprezen.clear();
  if (n == 0) return false;
  m.Wczytaj(w);
  if (n > static_cast<int>(m.prz.size())) return false;
  const TPrzekroj& z = m.prz[n - 1];
  s.baza = z;
  s.pret = &p;
  s.numer = n;
  s.zmienny = zm.Zmienny(n, z);
  if (s.zmienny) return true;
  for (int i = 0; i < std::clamp(z.LiczbaPunktow, 0, 8); ++i)
    w.PunktyNaprezen.push_back({z.Punkty[i][0], z.Punkty[i][1], 1.0});
  // A composite section takes its stress points and their weights from its
  // description file.
  if (z.Nazwa.Tekst().find("Zespolony") != std::string::npos) CzytajOpisPrzekroju(w, n);
  ObrocPrzekrojPreta(w, z, static_cast<std::uint8_t>(p.ObrotPrzekroju & 3), s.t);
  return true;
}

// The five stress values of a place (greatest and least normal stress, the
// shears from Ty and Tz, the torsion stress) into slots od .. od + 4.
template <std::size_t K>
bool NaprezeniaDoSlotow(const Wyniki& w, const Sily6& F, const TPrzekroj& t, std::array<float, K>& r, std::size_t od, bool dalsze) {
  std::array<double, 8> punkty{};
  std::array<double, 3> d{};
  double mx = 0, mn = 0;
  std::int32_t c = 0;
  // The five slots must fit the row (end rows hold two places of five).
  if (od + 5 > K) return false;
  if (!NaprezeniaWPrzekroju(w, F, t, punkty, d, mx, mn, c)) return false;
  r[od] = static_cast<float>(mx);
  r[od + 1] = static_cast<float>(mn);
  if (dalsze)
    for (int k = 0; k < 3; ++k) r[od + 2 + k] = static_cast<float>(d[k]);
  return true;
}

// Appends the variants that make the extremes of one envelope place (the
// engine's lists at 1-based components kmax and kmin) to the contributor
// lists the steel and timber design read.
void ZapiszSkladnikiObwiedni(Wyniki& w, int kmax, int kmin, std::int32_t miejsce) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  auto dopisz = [&](const std::vector<Warianty8>& lista, int k, std::uint8_t maks) {
    if (k < 1 || k > 8) return;
    for (const Warianty8& r : lista) {
      const std::int32_t v = r[k - 1];
      if (!s.SkladnikiEN) {
        if (v > 0) s.SkladnikiObwiedni.push_back({miejsce, v, maks});
        continue;
      }
      if (v == 0) continue;
      const std::int32_t a = std::abs(v);
      const std::int32_t kod = a <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[a - 1] : 0;
      const bool staly = kod == AtrStaly || kod == AtrStaly1;
      const auto& wzor = maks ? w.WzorMaksimum : w.WzorMinimum;
      s.SkladnikiObwiedniEN.push_back({miejsce, a, maks, static_cast<std::uint8_t>(v < 0 && staly),
                                       wzor[k - 1], static_cast<std::uint8_t>(v < 0 && !staly)});
    }
  };
  dopisz(w.WariantyMaksimum, kmax, 1);
  dopisz(w.WariantyMinimum, kmin, 0);
}

// The envelope of the stresses of one place over every variant, the
// variant's forces given by sily(v) (already times the shares): the
// greatest normal stress over the points into r[od] of the maxima, the
// least into r[od] of the minima, the three further values into od + 2 ..
// od + 4 of both; the contributors recorded for `miejsce`.
template <class Sily, std::size_t K>
void ObwiedniaNaprezen(Wyniki& w, std::size_t V, const Sily& sily, const TPrzekroj& t, std::array<float, K>& maks,
                       std::array<float, K>& min, std::size_t od, std::int32_t miejsce, bool dalsze) {
  std::vector<std::array<double, 3>> d(V);
  std::int32_t c = 1;
  w.WartosciWariantow.assign(V, Wektor8{});
  for (std::size_t v = 0; v < V; ++v) {
    std::array<double, 8> punkty{};
    double mx = 0, mn = 0;
    if (!NaprezeniaWPrzekroju(w, sily(v), t, punkty, d[v], mx, mn, c)) return;
    for (int k = 0; k < 8; ++k) w.WartosciWariantow[v][k] = punkty[k];
  }
  c = std::clamp(c, 1, 8);
  Wektor8 Mx{}, Mn{};
  PoliczObwiednie(w, c, 0, Mx, Mn);
  double najw = -1e20, najm = 1e20;
  int kmax = 1, kmin = 1;
  bool niezerowe = false;
  for (int k = 0; k < c; ++k) {
    if (Mx[k] > najw) najw = Mx[k], kmax = k + 1;
    if (Mn[k] < najm) najm = Mn[k], kmin = k + 1;
    niezerowe = niezerowe || std::fabs(Mx[k]) > 1e-6 || std::fabs(Mn[k]) > 1e-6;
  }
  maks[od] = static_cast<float>(najw);
  min[od] = static_cast<float>(najm);
  if (niezerowe) ZapiszSkladnikiObwiedni(w, kmax, kmin, miejsce);
  if (!dalsze) return;
  for (std::size_t v = 0; v < V; ++v) {
    w.WartosciWariantow[v] = Wektor8{};
    for (int k = 0; k < 3; ++k) w.WartosciWariantow[v][k] = d[v][k];
  }
  PoliczObwiednie(w, 3, 0, Mx, Mn);
  for (int k = 0; k < 3; ++k) {
    maks[od + 2 + k] = static_cast<float>(Mx[k]);
    min[od + 2 + k] = static_cast<float>(Mn[k]);
  }
  if (!niezerowe) ZapiszSkladnikiObwiedni(w, Mx[0] > Mx[1] ? 1 : 2, Mn[0] > Mn[1] ? 1 : 2, miejsce);
}

}  // namespace

namespace {

// What the stresses of every bar need: the bars' section sources, the
// counts of their inner points, the truss rule.
struct NaprezeniaPretowZadania {
  std::int32_t bars = 0, P = 0;
  bool krata = false;
  Materialy mat;
  PrzekrojeZmienne zm;
  explicit NaprezeniaPretowZadania(Wyniki& w) : zm(w) {}
  std::int32_t Punkty(const Wyniki& w, std::int32_t b) const {
    return b < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[b] : 0;
  }
};

// The stresses of the shown variant at the bar ends and inner points.
bool NaprezeniaPretowWariantu(Wyniki& w, NaprezeniaPretowZadania& z) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  auto& [bars, P, krata, mat, zm] = z;
  const int v = w.BiezacyWariant;
  std::vector<TWynikPreta> rek;
  if (!CzytajBlokSWB(w, v, rek)) return false;
  w.SilyKoncowPretow.assign(bars, {});
  if (P > 0) w.SilyPunktowPosrednich.assign(P, {});
  const bool bazowy = v <= w.LiczbaBazowych();
  // Inner points: PN-EN takes gammaG by magnitude for attribute 1 only and
  // no dynamic factor; the ends take the dynamic factor in PN-EN and count
  // attribute 10 as permanent too.
  Czynniki wewn, konce;
  if (bazowy && w.Menu.ObliczenWar) {
    wewn.regula = konce.regula = w.Menu.WgPNEN ? Regula::PNEN : Regula::PNB;
    wewn.stale10 = false;
    wewn.modulGammaG = konce.modulGammaG = true;
  }
  const double d = konce.regula == Regula::PNEN ? Dynamiczny(w, v) : 1.0;
  std::int32_t punkt = 0;
  for (std::int32_t b = 0; b < bars; ++b) {
    const std::int32_t m = z.Punkty(w, b);
    PrzekrojPreta t;
    if (!PrzekrojDoNaprezen(w, mat, zm, w.ElementyPretowe[b], t)) {
      punkt += m;
      continue;
    }
    const double L = DlugoscPreta(w, b + 1);
    // An added variant shows its forces as read, without the share.
    Sily6 u;
    if (bazowy)
      u = Udzialy(w, mat, w.ElementyPretowe[b]);
    else
      u.fill(1.0);
    Obciazenia12 q;
    Sily6 pocz, kon;
    CzytajSilyPreta(rek[static_cast<std::size_t>(b)], q, pocz, kon);
    auto obliczeniowe = [&](const Sily6& F, const Czynniki& cz, double dyn) {
      Sily6 r{};
      for (int k = 0; k < 6; ++k) r[k] = Mnoznik(w, cz, v, F[k], dyn) * F[k] * u[k];
      return r;
    };
    if (m > 0) {
      const double h = L / (m + 1);
      for (std::int32_t j = 1; j <= m && punkt < P; ++j, ++punkt)
        if (t.W(w, zm, j * h))
          NaprezeniaDoSlotow(w, obliczeniowe(SilyWPunkciePreta(pocz, q, j * h, L), wewn, 1.0), t.t,
                             w.SilyPunktowPosrednich[punkt], 0, true);
    }
    auto& r = w.SilyKoncowPretow[b];
    if (t.W(w, zm, 0) && NaprezeniaDoSlotow(w, obliczeniowe(pocz, konce, d), t.t, r, 0, !krata))
      s.NaprezeniaPoliczone[b] = 1;
    if (krata) {
      r[6] = r[0];
      r[7] = r[1];
    } else if (t.W(w, zm, L)) {
      NaprezeniaDoSlotow(w, obliczeniowe(kon, konce, d), t.t, r, 6, true);
    }
  }
  w.PunktyNaprezen.clear();
  return true;
}

// The envelope over every base and added variant: the maxima, then the
// minima, of every bar end and inner point.
bool NaprezeniaPretowObwiedni(Wyniki& w, NaprezeniaPretowZadania& z) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  auto& [bars, P, krata, mat, zm] = z;
  const int V = std::max(0, w.LiczbaWariantow());
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), V)) return false;
  s.SkladnikiObwiedni.clear();
  s.SkladnikiObwiedniEN.clear();
  w.SilyKoncowPretow.assign(2 * static_cast<std::size_t>(bars), {});
  if (P > 0) w.SilyPunktowPosrednich.assign(2 * static_cast<std::size_t>(P), {});
  PorcjeSWB porcje(w, V, bars);
  std::vector<Sily6> pocz(V), kon(V);
  std::vector<Obciazenia12> q(V);
  std::int32_t punkt = 0;
  for (std::int32_t b = 0; b < bars; ++b) {
    const std::int32_t i = b % porcje.porcja, ile = std::min(porcje.porcja, bars - (b - i));
    if (i == 0 && !porcje.Czytaj(b, ile)) {
      w.SilyKoncowPretow.clear();
      w.SilyPunktowPosrednich.clear();
      w.WartosciWariantow.clear();
      return false;
    }
    const std::int32_t m = z.Punkty(w, b);
    PrzekrojPreta t;
    if (!PrzekrojDoNaprezen(w, mat, zm, w.ElementyPretowe[b], t)) {
      punkt += m;
      continue;
    }
    const double L = DlugoscPreta(w, b + 1);
    const Sily6 u = Udzialy(w, mat, w.ElementyPretowe[b]);
    for (int x = 0; x < V; ++x)
      CzytajSilyPreta(porcje.bufor[static_cast<std::size_t>(x) * ile + i], q[x], pocz[x], kon[x]);
    auto udzial = [&](Sily6 f) {
      for (int k = 0; k < 6; ++k) f[k] *= u[k];
      return f;
    };
    auto& mx = w.SilyKoncowPretow[b];
    auto& mn = w.SilyKoncowPretow[bars + b];
    if (t.W(w, zm, L))
      ObwiedniaNaprezen(w, static_cast<std::size_t>(V), [&](std::size_t x) { return udzial(kon[x]); }, t.t, mx, mn, 6,
                        2 * b + 1, !krata);
    if (m > 0) {
      const double h = L / (m + 1);
      for (std::int32_t j = 1; j <= m && punkt < P; ++j, ++punkt)
        if (t.W(w, zm, j * h))
          ObwiedniaNaprezen(w,
              static_cast<std::size_t>(V),
              [&](std::size_t x) { return udzial(SilyWPunkciePreta(pocz[x], q[x], j * h, L)); }, t.t,
              w.SilyPunktowPosrednich[punkt], w.SilyPunktowPosrednich[P + punkt], 0, 2 * bars + punkt, true);
    }
    // A truss takes N of its start only.
    if (t.W(w, zm, 0))
      ObwiedniaNaprezen(w,
          static_cast<std::size_t>(V),
          [&, krata = krata](std::size_t x) { return krata ? udzial(Sily6{pocz[x][0]}) : udzial(pocz[x]); }, t.t, mx, mn, 0, 2 * b,
          !krata);
  }
  return true;
}

// Each half of the envelope carries both extremes.
void SkrzyzujPolowyObwiedni(Wyniki& w, std::int32_t bars, std::int32_t P) {
  for (std::int32_t b = 0; b < bars; ++b) {
    auto& a = w.SilyKoncowPretow[b];
    auto& z = w.SilyKoncowPretow[bars + b];
    a[1] = z[0], z[1] = a[0];
    a[7] = z[6], z[7] = a[6];
  }
  for (std::int32_t p = 0; p < P; ++p) {
    auto& a = w.SilyPunktowPosrednich[p];
    auto& z = w.SilyPunktowPosrednich[P + p];
    a[1] = z[0], z[1] = a[0];
  }
}

}  // namespace

bool SprawdzPretyWzdluz(Wyniki& w) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  w.SilyKoncowPretow.clear();
  w.SilyPunktowPosrednich.clear();
  const std::int32_t bars = static_cast<std::int32_t>(w.ElementyPretowe.size());
  s.NaprezeniaPoliczone.assign(bars, 0);
  if (bars == 0) return true;
  if (w.LiczbaPretow() != bars) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".SWB");
    return false;
  }
  NaprezeniaPretowZadania z(w);
  z.bars = bars;
  z.P = std::max(0, w.LiczbaPunktowPosrednich);
  const TypModeluZadania typ = w.TypModelu();
  z.krata = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D;
  if (w.BiezacyWariant >= 1) return NaprezeniaPretowWariantu(w, z);
  if (!NaprezeniaPretowObwiedni(w, z)) return false;
  SkrzyzujPolowyObwiedni(w, bars, z.P);
  w.WartosciWariantow.clear();
  w.PunktyNaprezen.clear();
  return true;
}

bool NaprezeniaPretaWzdluz(Wyniki& w, std::int32_t pret, const std::vector<double>& x, std::vector<Naprezenia5>& A,
                           std::vector<Naprezenia5>& B) {
  A.assign(x.size(), Naprezenia5{});
  B.assign(x.size(), Naprezenia5{});
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TypModeluZadania typ = w.TypModelu();
  const bool krata = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D;
  Materialy mat;
  PrzekrojeZmienne zm(w);
  PrzekrojPreta t;
  // A member without a section has no stresses: its places stay zero.
  if (!PrzekrojDoNaprezen(w, mat, zm, w.ElementyPretowe[pret - 1], t)) return true;
  const double L = DlugoscPreta(w, pret);
  bool ok = true;
  std::vector<std::array<float, 5>> a(x.size()), b(x.size());
  if (w.BiezacyWariant >= 1) {
    for (std::size_t i = 0; ok && i < x.size(); ++i) {
      Sily6 F{}, Z{};
      ok = SilyPretaWzdluz(w, pret, x[i], F, Z);
      if (ok && t.W(w, zm, x[i] * L)) NaprezeniaDoSlotow(w, F, t.t, a[i], 0, !krata);
    }
  } else {
    // Each variant's record is read once for every place of the bar.
    const int V = std::max(0, w.LiczbaWariantow());
    ok = SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), V);
    std::vector<Obciazenia12> q(static_cast<std::size_t>(std::max(0, V)));
    std::vector<Sily6> p(q.size());
    for (int v = 1; ok && v <= V; ++v) {
      TWynikPreta r;
      ok = RekordPreta(w, v, pret, r);
      Sily6 k;
      if (ok) CzytajSilyPreta(r, q[static_cast<std::size_t>(v - 1)], p[static_cast<std::size_t>(v - 1)], k);
    }
    const Sily6 u = Udzialy(w, mat, w.ElementyPretowe[pret - 1]);
    // The list takes the extremes only: the contributors the design reads
    // from the layer are kept as they were.
    TStanWarstwPretow& s = w.WarstwyPretow;
    const auto skladniki = s.SkladnikiObwiedni;
    const auto skladnikiEN = s.SkladnikiObwiedniEN;
    for (std::size_t i = 0; ok && i < x.size(); ++i) {
      auto sily = [&](std::size_t v) {
        Sily6 f = SilyWPunkciePreta(p[v], q[v], x[i] * L, L);
        if (krata) f = Sily6{f[0]};
        for (int c = 0; c < 6; ++c) f[c] *= u[c];
        return f;
      };
      if (t.W(w, zm, x[i] * L)) ObwiedniaNaprezen(w, q.size(), sily, t.t, a[i], b[i], 0, 0, !krata);
    }
    s.SkladnikiObwiedni = skladniki;
    s.SkladnikiObwiedniEN = skladnikiEN;
    w.WartosciWariantow.clear();
  }
  w.PunktyNaprezen.clear();
  if (!ok) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    for (int k = 0; k < 5; ++k) {
      A[i][k] = a[i][k];
      B[i][k] = b[i][k];
    }
    if (w.BiezacyWariant < 1) {
      // Both halves carry the greatest and the least normal stress.
      A[i][1] = b[i][0];
      B[i][1] = b[i][0];
      B[i][0] = a[i][0];
    }
  }
  return true;
}

bool SkladnikiNaprezenPreta(Wyniki& w, std::int32_t pret, std::int32_t wezel, double x, bool normalne, int& kmax, int& kmin,
                            std::vector<std::array<double, 8>>& wartosci) {
  wartosci.clear();
  kmax = kmin = 1;
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  const TypModeluZadania typ = w.TypModelu();
  const bool krata = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D;
  const int V = std::max(0, w.LiczbaWariantow());
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), w.LiczbaPretow(), V)) return false;
  Materialy mat;
  PrzekrojeZmienne zm(w);
  PrzekrojPreta t;
  if (!PrzekrojDoNaprezen(w, mat, zm, b, t)) return false;
  const double L = DlugoscPreta(w, pret);
  const bool koniec = wezel > 0;
  const bool poczatek = koniec && wezel == b.Wezel1;
  if (!t.W(w, zm, koniec ? (poczatek ? 0.0 : L) : x * L)) return false;
  const Sily6 u = Udzialy(w, mat, b);
  std::vector<std::array<double, 3>> dalsze(static_cast<std::size_t>(V));
  wartosci.assign(static_cast<std::size_t>(V), {});
  std::int32_t c = 1;
  for (int v = 1; v <= V; ++v) {
    TWynikPreta r;
    if (!RekordPreta(w, v, pret, r)) return false;
    Obciazenia12 q;
    Sily6 p, k;
    CzytajSilyPreta(r, q, p, k);
    Sily6 F = krata ? Sily6{p[0]} : koniec ? (poczatek ? p : k) : SilyWPunkciePreta(p, q, x * L, L);
    for (int i = 0; i < 6; ++i) F[static_cast<std::size_t>(i)] *= u[static_cast<std::size_t>(i)];
    std::array<double, 8> punkty{};
    double mx = 0, mn = 0;
    if (!NaprezeniaWPrzekroju(w, F, t.t, punkty, dalsze[static_cast<std::size_t>(v - 1)], mx, mn, c)) return false;
    std::array<double, 8>& z = wartosci[static_cast<std::size_t>(v - 1)];
    if (normalne) {
      z = punkty;
    } else {
      for (int i = 0; i < 3; ++i) z[static_cast<std::size_t>(i)] = dalsze[static_cast<std::size_t>(v - 1)][static_cast<std::size_t>(i)];
    }
  }
  w.PunktyNaprezen.clear();
  const int n = normalne ? std::clamp<int>(c, 1, 8) : 3;
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (int v = 0; v < V; ++v)
    for (int i = 0; i < 8; ++i) w.WartosciWariantow[static_cast<std::size_t>(v)][static_cast<std::size_t>(i)] = wartosci[static_cast<std::size_t>(v)][static_cast<std::size_t>(i)];
  Wektor8 Mx{}, Mn{};
  PoliczObwiednie(w, n, 0, Mx, Mn);
  w.WartosciWariantow.clear();
  double najw = -1e20, najm = 1e20;
  for (int i = 0; i < n; ++i) {
    if (Mx[static_cast<std::size_t>(i)] > najw) najw = Mx[static_cast<std::size_t>(i)], kmax = i + 1;
    if (Mn[static_cast<std::size_t>(i)] < najm) najm = Mn[static_cast<std::size_t>(i)], kmin = i + 1;
  }
  return true;
}

bool NaprezeniaPretaWzdluz(Wyniki& w, std::int32_t pret, double x, Naprezenia5& A, Naprezenia5& B) {
  std::vector<Naprezenia5> a, b;
  const bool ok = NaprezeniaPretaWzdluz(w, pret, std::vector<double>{x}, a, b);
  A = a.empty() ? Naprezenia5{} : a[0];
  B = b.empty() ? Naprezenia5{} : b[0];
  return ok;
}

}  // namespace qd6::wyniki
