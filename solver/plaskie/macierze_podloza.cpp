#include "solver/plaskie/macierze_podloza.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "common/rekordy_podpor.h"
#include "common/typ_modelu.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/podloze_plaskie.h"
#include "solver/prety/dane_pretow.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {


template <class T>
void Wpisz(TElementPodloza& r, std::size_t offset, const T& v) {
  std::memcpy(reinterpret_cast<std::uint8_t*>(&r) + offset, &v, sizeof(T));
}

// The node's rotation: the element's axes combined with the node's own
// system (or the axes alone); its three translational equation numbers.
void Wezel(const Solver& s, TElementPodloza& r, int k, int wezel, bool jednostkowa) {
  long double T[3][3];
  if (jednostkowa) {
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) T[a][c] = a == c ? 1 : 0;
  } else if (s.wezly.UkladWezla.empty()) {
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) T[a][c] = s.MacierzElementu[a][c];
  } else {
    TransformacjaKoncaElementu(s, wezel, T);
  }
  for (int a = 0; a < 3; ++a)
    for (int c = 0; c < 3; ++c) r.Transformacje[k][a][c].Ustaw(T[a][c]);
  for (int c = 0; c < 3; ++c)
    r.Rownania[k][c] = wezel >= 1 && wezel <= static_cast<int>(s.wezly.Rownania.size())
                           ? std::max(0, s.wezly.Rownania[wezel - 1][c])
                           : 0;
}

// The record of a subsoil element, counted with its 15 equation numbers.
bool ZapiszPodloze(Solver& s, PlikRoboczy& win, const TElementPodloza& r) {
  std::int32_t rown[15];
  for (int k = 0; k < 5; ++k)
    for (int c = 0; c < 3; ++c) rown[3 * k + c] = r.Rownania[k][c];
  return ZapiszElement(s, rown, 15, {{win, &r}}, "MacWin.$$$");
}

// Plan area (magnitude of the fan sum) and node shares sk / P of an element.
bool PoleIUdzialy(const Solver& s, const TDaneSolveraPLS& e, long double& A, long double udzial[5], long double C[2]) {
  const int n = LiczbaWezlowElementu(e);
  if (n < 3) return false;
  long double X[5], Y[5];
  C[0] = C[1] = 0;
  for (int k = 0; k < n; ++k) {
    const int w = e.Dane.Wezly[k];
    if (w > static_cast<int>(s.wezly.Wspolrzedne.size())) return false;
    X[k] = s.wezly.Wspolrzedne[w - 1][0];
    Y[k] = s.wezly.Wspolrzedne[w - 1][1];
    C[0] += X[k] / n;
    C[1] += Y[k] / n;
  }
  long double Sp[5][3], Pola[5];
  if (!SprezynyPodlozaPlaskiego(n, X, Y, 1, 0, false, Sp, Pola)) {
    A = 0;
    for (int k = 0; k < n; ++k) udzial[k] = 0;
    return true;
  }
  A = 0;
  for (int k = 0; k < n; ++k) A += Pola[k];
  for (int k = 0; k < n; ++k) udzial[k] = Pola[k] / A;
  return true;
}

// What the subsoil stage reads once: the subsoil records, the elements
// they rest on, and the kind of model and subsoil.
struct DanePodloza {
  std::vector<TPodlozeElementu> egr;
  std::vector<TPodloze> tgr;
  std::vector<TDaneSolveraPLS> pls;
  PretyPrzebiegu prety;
  std::vector<TPrzekroj> prz;
  std::vector<TGrubosc> gru;
  int liczba = 0;       // records of the run
  TypModeluZadania typ{};  // model type
  int model = 3;        // 1 layered, 2 half-space, 3 Winkler
  bool krawedzie = false;  // the records name sides of elements
  long double fp = 1;   // a shell worked as a wall carries both faces
  std::vector<std::uint8_t> zrobionePlaskie, zrobionePrety;
  std::vector<long double> kPolprzestrzeni;  // half-space spring per record

  const TPodloze* Opis(const TPodlozeElementu& g) const {
    return g.Opis >= 1 && g.Opis <= tgr.size() ? &tgr[g.Opis - 1] : nullptr;
  }
};

// The subsoil records and their types, checked as the plane elements are:
// a file with a part record or fewer records than the general record
// counts is damaged, and a subsoil left out would give results that look
// sound and are not.
bool CzytajPodloza(const Solver& s, std::vector<TPodlozeElementu>& egr, std::vector<TPodloze>& tgr) {
  const StanPliku se = PlikZadania(s.Plik("EGR"), sizeof(TPodlozeElementu)).CzytajWszystkie(egr);
  const int n = std::max(0, s.Naglowek().LiczbaPodlozySolvera);
  if ((se != StanPliku::Ok && !(se == StanPliku::Brak && n == 0)) || static_cast<int>(egr.size()) < n)
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "EGR");
  egr.resize(static_cast<std::size_t>(n));
  const StanPliku st = PlikZadania(s.Plik("TGR"), sizeof(TPodloze)).CzytajWszystkie(tgr);
  if (st != StanPliku::Ok && !(st == StanPliku::Brak && n == 0))
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "TGR");
  return true;
}

bool CzytajDanePodloza(Solver& s, DanePodloza& d) {
  const TNaglowekZadania& h = s.Naglowek();
  if (!CzytajPodloza(s, d.egr, d.tgr)) return false;
  d.liczba = static_cast<int>(d.egr.size());
  if (h.LiczbaPlaskichSolvera > 0 && !CzytajElementyPlaskie(s, d.pls)) return false;
  if (h.LiczbaPretowSolvera > 0) d.prety.Czytaj(s);
  CzytajWejscie(s, "PRZ", d.prz);
  CzytajWejscie(s, "GRU", d.gru);
  d.typ = TypModelu(h);
  d.model = h.RodzajPodloza == 1 || h.RodzajPodloza == 2 ? h.RodzajPodloza : 3;
  d.krawedzie = d.typ == TypModeluZadania::OsiowaSymetria || d.typ == TypModeluZadania::Tarcza || h.TylkoTarcza != 0;
  d.fp = h.TylkoTarcza != 0 ? 2.0L : 1.0L;
  d.zrobionePlaskie.assign(d.pls.size() + 1, 0);
  d.zrobionePrety.assign(d.prety.bes.size() + 1, 0);
  return true;
}

// The half-space: one spring per element from the areas of all of them.
void SprezynyPolprzestrzeni(const Solver& s, DanePodloza& d) {
  const int liczba = d.liczba;
  const TPodloze* t0 = d.tgr.empty() ? nullptr : &d.tgr[0];
  const long double E = t0 ? t0->C : 0, nu = t0 ? t0->Wartosc52 : 0;
  const long double c = E > 0 ? (1 - nu * nu) / (std::numbers::pi_v<long double> * E * 1000) : 0;
  std::vector<long double> Ai(liczba, 0), Cx(liczba, 0), Cy(liczba, 0);
  std::vector<std::uint8_t> uzyty(liczba, 0), widziany(d.pls.size() + 1, 0);
  long double suma = 0;
  for (int r = 0; r < liczba; ++r) {
    const int e = d.egr[r].Element;
    if (e < 1 || e > static_cast<int>(d.pls.size()) || widziany[e]) continue;
    widziany[e] = 1;
    long double udz[5], C[2];
    if (!PoleIUdzialy(s, d.pls[e - 1], Ai[r], udz, C)) continue;
    Cx[r] = C[0], Cy[r] = C[1];
    uzyty[r] = 1;
    suma += Ai[r];
  }
  const long double Asr = liczba > 0 ? std::fabs(suma) / liczba : 0;
  d.kPolprzestrzeni.assign(liczba, 0);
  for (int i = 0; i < liczba; ++i) {
    if (!uzyty[i] || !(Ai[i] > 0)) continue;
    long double F = 0;
    for (int j = 0; j < liczba; ++j) {
      if (j == i || !uzyty[j]) continue;
      const long double rij = std::hypot(Cx[i] - Cx[j], Cy[i] - Cy[j]);
      if (rij > 0) F += Ai[j] / Ai[i] * c / rij;
    }
    if (F > 0) d.kPolprzestrzeni[i] = 1 / F;
    if (Asr > 0 && Ai[i] / Asr < 1) d.kPolprzestrzeni[i] *= std::sqrt(2 - Ai[i] / Asr);
  }
}

// The springs of a bar on subsoil (Winkler only): its section's widths
// across y' and z' over half its length at each end. False when the bar
// gives no record (already written, no length, no subsoil kind).
bool PodlozePreta(Solver& s, DanePodloza& d, const TPodlozeElementu& g, const TPodloze* t, TElementPodloza& rek) {
  const int i = d.prety.Indeks(g.Element);
  if (i >= 1 && !d.zrobionePrety[i] && t) {
    d.zrobionePrety[i] = 1;
    const TDaneSolveraBES& b = d.prety.bes[i - 1];
    long double v[3];
    WektorPreta(s, b, v);
    const long double L = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (L > 0 && OsiePreta(s, b, s.MacierzElementu)) {
      long double wy = 0, wz = 0;
      if (b.Dane.Przekroj >= 1 && b.Dane.Przekroj <= d.prz.size()) {
        const TPrzekroj& p = d.prz[b.Dane.Przekroj - 1];
        const int n = std::min(p.LiczbaPunktow, 8);
        long double ymin = 1e30L, ymax = -1e30L, zmin = 1e30L, zmax = -1e30L;
        for (int k = 0; k < n; ++k) {
          // The outline's first coordinate runs along z', the second along y'.
          zmin = std::min<long double>(zmin, p.Punkty[k][0]);
          zmax = std::max<long double>(zmax, p.Punkty[k][0]);
          ymin = std::min<long double>(ymin, p.Punkty[k][1]);
          ymax = std::max<long double>(ymax, p.Punkty[k][1]);
        }
        // A spring along y' acts on the face across y', whose width runs
        // along z', and the other way round.
        if (n > 0) wy = (zmax - zmin) / 1000, wz = (ymax - ymin) / 1000;
      }
      if (b.Dane.ObrotPrzekroju == 1 || b.Dane.ObrotPrzekroju == 3) std::swap(wy, wz);
      const long double wx = (d.typ == TypModeluZadania::Powloka && t->Wartosc64 > 0) ? 2 * (wy + wz) : wy;
      const long double k = t->C, kt = t->Wartosc52;
      const long double kz = t->Wartosc56 > 0 ? t->Wartosc56 : k;
      rek.Pola[0].Ustaw(wx * L / 2);
      rek.Pola[1].Ustaw(wy * L / 2);
      rek.Pola[2].Ustaw(wz * L / 2);
      for (int n = 0; n < 2; ++n) {
        rek.Sprezyny[n][0].Ustaw(wx * kt * 1000 * L / 2);
        rek.Sprezyny[n][1].Ustaw(wy * k * 1000 * L / 2);
        rek.Sprezyny[n][2].Ustaw(wz * kz * 1000 * L / 2);
        Wezel(s, rek, n, n == 0 ? b.Dane.Wezel1 : b.Dane.Wezel2, false);
      }
      rek.LiczbaWezlow = 2;
      Wpisz(rek, 292, g.Wezel1);
      Wpisz(rek, 296, g.Wezel2);
      Wpisz(rek, 304, static_cast<double>(L));
      return true;
    }
  }
  return false;
}

// The springs of a side (a, b) of a wall or axisymmetric element.
bool PodlozeKrawedzi(Solver& s, const DanePodloza& d, const TPodlozeElementu& g, const TPodloze* t,
                     TElementPodloza& rek) {
  const TNaglowekZadania& h = s.Naglowek();
  const int a = s.wezly.WezelSolvera(g.Wezel1), b = s.wezly.WezelSolvera(g.Wezel2);
  const int e = g.Element;
  if (a >= 1 && b >= 1 && e >= 1 && e <= static_cast<int>(d.pls.size()) && t) {
    const auto& Pa = s.wezly.Wspolrzedne[a - 1];
    const auto& Pb = s.wezly.Wspolrzedne[b - 1];
    const bool xz = h.TylkoTarcza != 0;
    const long double dx = Pb[0] - Pa[0], dy = xz ? Pb[2] - Pa[2] : Pb[1] - Pa[1];
    const long double l = std::hypot(dx, dy);
    long double aa, ab;
    if (d.typ == TypModeluZadania::OsiowaSymetria) {
      aa = std::numbers::pi_v<long double> * l * (3 * Pa[0] + Pb[0]) / 4;
      ab = std::numbers::pi_v<long double> * l * (3 * Pb[0] + Pa[0]) / 4;
    } else {
      const TDaneSolveraPLS& el = d.pls[e - 1];
      const int gr = el.Dane.Grubosc;
      const long double tg = gr >= 1 && gr <= static_cast<int>(d.gru.size()) ? d.gru[gr - 1].h : 0;
      // The side's area l·t is shared by its two nodes: half each, so a
      // wall on a bed of modulus k under a pressure q settles q/k. A shell
      // worked as a wall keeps a quarter each and gets its springs doubled
      // by fp (its results halve the forces again over those areas).
      aa = ab = h.TylkoTarcza != 0 ? l * tg / 4 : l * tg / 2;
    }
    // Side axes: x along the side, z normal to the element's plane, y
    // in it.
    const TDaneSolveraPLS& el = d.pls[e - 1];
    const int n = LiczbaWezlowElementu(el);
    long double C[3] = {0, 0, 0};
    for (int k = 0; k < n; ++k)
      for (int c = 0; c < 3; ++c) C[c] += s.wezly.Wspolrzedne[el.Dane.Wezly[k] - 1][c] / n;
    long double R[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (l > 0 && MacierzTransformacjiPreta(false, R, Pb[0] - Pa[0], Pb[1] - Pa[1], Pb[2] - Pa[2], C[0] - Pa[0],
                                           C[1] - Pa[1], C[2] - Pa[2], d.typ)) {
      for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c) s.MacierzElementu[x][c] = R[x][c];
      const long double k = t->C, kt = t->Wartosc52;
      const long double pola[2] = {aa, ab};
      for (int m = 0; m < 2; ++m) {
        if (t->Styczne) rek.Sprezyny[m][0].Ustaw(d.fp * pola[m] * kt * 1000);
        rek.Sprezyny[m][1].Ustaw(d.fp * pola[m] * k * 1000);
        rek.Pola[m].Ustaw(pola[m]);
        Wezel(s, rek, m, m == 0 ? a : b, false);
      }
      rek.LiczbaWezlow = 2;
      Wpisz(rek, 292, g.Wezel1);
      Wpisz(rek, 296, g.Wezel2);
      return true;
    }
  }
  return false;
}

// The springs of a plane element on subsoil, shared to its nodes by their
// parts of its plan area: Winkler, the layered subsoil (unit springs for
// its iteration) or the half-space.
bool PodlozeElementuPlaskiego(Solver& s, DanePodloza& d, int r, const TPodloze* t, TElementPodloza& rek) {
  const TPodlozeElementu& g = d.egr[r];
  const int e = g.Element;
  if (e >= 1 && e <= static_cast<int>(d.pls.size()) && !d.zrobionePlaskie[e] && (t || d.model == 2)) {
    d.zrobionePlaskie[e] = 1;
    const TDaneSolveraPLS& el = d.pls[e - 1];
    const int n = LiczbaWezlowElementu(el);
    long double X[5], Y[5], psi = 0;
    bool osie = n >= 3;
    if (osie && d.typ == TypModeluZadania::Powloka) {
      osie = UkladLokalnyElementuPlaskiego(s, el, X, Y, psi, s.MacierzElementu);
    } else if (osie) {
      for (int k = 0; k < n; ++k) {
        if (el.Dane.Wezly[k] > static_cast<int>(s.wezly.Wspolrzedne.size())) osie = false;
        else X[k] = s.wezly.Wspolrzedne[el.Dane.Wezly[k] - 1][0], Y[k] = s.wezly.Wspolrzedne[el.Dane.Wezly[k] - 1][1];
      }
    }
    long double Sp[5][3] = {}, Pola[5] = {};
    if (osie && SprezynyPodlozaPlaskiego(n, X, Y, 1, 1, true, Sp, Pola)) {
      long double A = 0;
      for (int k = 0; k < n; ++k) A += Pola[k];
      for (int k = 0; k < n; ++k) {
        const long double udz = Pola[k] / A;
        long double kz = 0, kxy = 0;
        if (d.model == 3) {
          kz = udz * A * t->C * 1000;
          kxy = t->Styczne ? udz * A * t->Wartosc52 * 1000 : 0;
        } else if (d.model == 1) {
          kz = udz * A * 1000;
          kxy = d.typ == TypModeluZadania::Powloka ? kz : 0;
        } else {
          kz = udz * d.kPolprzestrzeni[r];
          kxy = kz * (d.tgr.empty() ? 0 : d.tgr[0].Wartosc68);
        }
        rek.Sprezyny[k][0].Ustaw(kxy);
        rek.Sprezyny[k][1].Ustaw(kxy);
        rek.Sprezyny[k][2].Ustaw(kz);
        rek.Pola[k].Ustaw(udz * A);
        Wezel(s, rek, k, el.Dane.Wezly[k], d.model == 2);
      }
      rek.LiczbaWezlow = static_cast<std::uint8_t>(n);
      if (d.model == 1) {
        for (int k = 0; k < 5; ++k) Wpisz(rek, 264 + 4 * k, el.Dane.Wezly[k]);
        if (d.typ == TypModeluZadania::Powloka && t) Wpisz(rek, 304, static_cast<double>(t->Wartosc68));
      }
      if (d.model == 2) rek.TypPodloza = 1;
      if (d.model == 3) {
        const std::uint8_t strona = d.typ == TypModeluZadania::Powloka && t && t->Wartosc64 != 0 ? 255 : 1;
        Wpisz(rek, 300, strona);
      }
      return true;
    }
  }
  return false;
}

}  // namespace

bool MacierzeElementowPodloza(Solver& s) {
  DanePodloza d;
  if (!CzytajDanePodloza(s, d)) return false;
  PlikRoboczy win;
  if (!win.Utworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacWin.$$$");
  if (d.model == 2) SprezynyPolprzestrzeni(s, d);
  for (int r = 0; r < d.liczba; ++r) {
    const TPodlozeElementu& g = d.egr[r];
    TElementPodloza rek{};
    rek.Element = std::abs(g.Element);
    rek.TypPodloza = g.Opis;
    const TPodloze* t = d.Opis(g);
    Jednostkowa(s.MacierzElementu);
    // A shell worked as a wall names a side of an element in every record
    // (its second field is the side's first node); in other shell models a
    // second field above 0 marks a rib bar.
    const bool pret = d.typ <= TypModeluZadania::Rama3D || (d.typ == TypModeluZadania::Powloka && !d.krawedzie && g.Wezel1 > 0);
    // The layered subsoil and the half-space are built under plane elements
    // in plan only; bars and element sides rest on Winkler springs.
    if ((pret || d.krawedzie) && d.model != 3)
      return PrzerwijObliczenia(s, "BŁĄD", "Źle zadane podłoże", "Tylko Winklera pod prętami i tarczami");
    const bool zapisz = pret             ? PodlozePreta(s, d, g, t, rek)
                        : d.krawedzie ? PodlozeKrawedzi(s, d, g, t, rek)
                                      : PodlozeElementuPlaskiego(s, d, r, t, rek);
    if (!zapisz) rek = TElementPodloza{};
    if (!ZapiszPodloze(s, win, rek)) return false;
  }
  Jednostkowa(s.MacierzElementu);
  return true;
}

}  // namespace qd6::kalder
