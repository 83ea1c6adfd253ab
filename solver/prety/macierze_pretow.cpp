#include "solver/prety/macierze_pretow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_przekroju.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "common/zadanie.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/powtorzone_elementy.h"
#include "solver/prety/dane_pretow.h"
#include "solver/przekroje.h"
#include "solver/rekordy_robocze.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

namespace {

constexpr long double kGrawitacja = 9.81L;

// What both procedures read once per call.
struct DaneEtapu {
  PretyPrzebiegu prety;
  TabliceMaterialow tablice;
  std::vector<TMnoznikMasy> maw;
  std::vector<TDaneSolveraZMS> zms;
  std::vector<std::uint8_t> zbieznoscWylaczona;  // per section: the taper failed
};

bool CzytajDane(Solver& s, DaneEtapu& d) {
  const std::string bes = "Plik: " + s.zadanie.Nazwa + ".BES";
  if (!d.prety.Czytaj(s)) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", bes);
  if (!d.tablice.CzytajMaterialy(s))
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "Plik: " + s.zadanie.Nazwa + ".MAT");
  if (!d.tablice.CzytajPrzekroje(s))
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "Plik: " + s.zadanie.Nazwa + ".PRZ");
  CzytajWejscie(s, "MAW", d.maw);
  CzytajWejscie(s, "ZMS", d.zms);
  d.zbieznoscWylaczona.assign(d.tablice.przekroje.size() + 1, 0);
  const int wezly = static_cast<int>(s.wezly.Wspolrzedne.size());
  const bool bezMaterialow = d.tablice.materialy.empty(), bezPrzekrojow = d.tablice.przekroje.empty();
  for (const auto& b : d.prety.bes) {
    const auto& p = b.Dane;
    if (p.Wezel1 < 1 || p.Wezel2 < 1 || p.Wezel1 > wezly || p.Wezel2 > wezly)
      return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", bes);
    // A material or section that the task does not hold.
    if (!bezMaterialow && (!d.tablice.Istnieje(p.Material) ||
                           (p.Material2 != 0 && !d.tablice.Istnieje(p.Material2))))
      return PrzerwijObliczenia(s, "BŁĄD", "Nie ma danych materiałowych", "Pręt nr " + std::to_string(b.Pret));
    if (!bezPrzekrojow && (!d.tablice.IstniejePrzekroj(p.Przekroj) ||
                           (p.Przekroj2 != 0 && !d.tablice.IstniejePrzekroj(p.Przekroj2))))
      return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "Plik: " + s.zadanie.Nazwa + ".PRZ");
  }
  return true;
}

// The mass factor of a bar: its own .MAW record, a stub bar its parent's,
// 1.0 without a record.
long double MnoznikMasy(const Solver& s, const DaneEtapu& d, const TDaneSolveraBES& b) {
  std::int64_t nr = b.Pret;
  if (nr > s.Naglowek().LiczbaPretow && b.Dane.PretMacierzysty > 0) nr = b.Dane.PretMacierzysty;
  const std::int64_t prety = std::max(0, s.Naglowek().LiczbaPretow);
  if (nr < 1 || nr > static_cast<std::int64_t>(d.maw.size()) || (prety > 0 && nr > prety)) return 1.0L;
  return d.maw[nr - 1].Mnoznik;
}

// The .ZMS factors on Iy and Iz; 0 or a missing record means 1.
void MnoznikiZMS(const DaneEtapu& d, const TDaneSolveraBES& b, long double& fy, long double& fz) {
  fy = fz = 1.0L;
  if (b.Pret < 1 || b.Pret > static_cast<std::int32_t>(d.zms.size())) return;
  const auto& z = d.zms[b.Pret - 1];
  if (z.WspolczynnikIy != 0) fy = z.WspolczynnikIy;
  if (z.WspolczynnikIz != 0) fz = z.WspolczynnikIz;
}

// Equation numbers of the element, n per node.
void RownaniaPreta(const Solver& s, const TDaneSolveraBES& b, int n, std::int32_t rownania[12]) {
  std::fill(rownania, rownania + 12, 0);
  const auto& r = s.wezly.Rownania;
  for (int k = 0; k < n; ++k) {
    rownania[k] = r[b.Dane.Wezel1 - 1][k];
    rownania[n + k] = r[b.Dane.Wezel2 - 1][k];
  }
}

// The axial force of bar i (1-based) from the last iteration.
long double SilaOsiowaKorekty(const PlikRoboczy& korekta, int i) {
  TKorektaSztywnosci k{};
  if (!korekta.Otwarty() || !korekta.Czytaj(i - 1, &k)) return 0.0L;
  return k.Sily[0];
}

// The messages after all bars, in their order; false when the run stops.
bool KomunikatyPoPretach(Solver& s, bool kratownica, int zeroweDlugosci, const std::vector<std::string>& bezUkladu,
                         bool bezZmiennego) {
  if (zeroweDlugosci > 0) {
    // A bar without records would shift the records of every later bar,
    // so the run cannot go on.
    return kratownica ? PrzerwijObliczenia(s, "BŁĄD", "Pręty o zerowej długości")
                      : PrzerwijObliczenia(s, "UWAGA", "Belki o zerowej długości");
  }
  if (!bezUkladu.empty() &&
      s.Okno().Komunikat({"UWAGA", "Belki bez układu elementowego", "Pokazać listę", "Tak", "Nie"}))
    s.Okno().ListaBelek(bezUkladu);
  if (bezZmiennego) s.Okno().Komunikat({"UWAGA", "Belki bez przekroju zmiennego", ""});
  return true;
}

// A built-up timber section that gives no stiffness stops the run with the
// timber design's messages: its description missing, or not a timber
// section of the "Drewniane" page that can be computed.
bool ZlyPrzekrojDrewniany(Solver& s, int numer) {
  const std::string plik = s.zadanie.PlikWFolderze(NazwaPlikuNumerowana(s.zadanie.Nazwa, numer));
  if (!PlikZadania(plik, sizeof(TRekordPrzekrojuPlik)).Istnieje())
    return PrzerwijObliczenia(s, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(numer));
  return PrzerwijObliczenia(s, "BŁĄD", "Przekrój drewniany nie jest zdefiniowany", "na zakładce \"Drewniane\"");
}

struct PlikiPretow {
  PlikRoboczy bel, bsw;
  bool Utworz(const Solver& s) {
    return bel.Utworz(s.PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel) &&
           bsw.Utworz(s.PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW);
  }
};

// The two records of a bar; `bezUkladu`: its reference direction was
// parallel to it (default axes taken).
struct PretGotowy : ElementGotowy {
  TMacierzPreta bel;
  TWynikowaPreta bsw;
  bool bezUkladu = false;
  int numer = 0;      // the bar's number in the model's messages
  int drewniany = 0;  // the built-up timber section that stops the run at this bar
};

bool ZapiszPrety(Solver& s, PlikiPretow& pliki, const PretGotowy* p, int ile) {
  const int w = s.Watki();
  if (!DopiszPaczke(pliki.bel, p, ile, w, [](const PretGotowy& g) { return &g.bel; }) ||
      !DopiszPaczke(pliki.bsw, p, ile, w, [](const PretGotowy& g) { return &g.bsw; }))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacBel.$$$");
  return true;
}

}  // namespace

void MacierzSztywnosciBelki(const PrzekrojPreta& P, bool scinanie, long double K[12][12], long double L,
                            long double E, long double G) {
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) K[i][j] = 0;
  long double fv = 0, fw = 0;
  if (scinanie && P.Ay > 0 && P.Az > 0 && G > 0) {
    fv = 12 * E * P.Iz / (G * P.Ay * L * L);
    fw = 12 * E * P.Iy / (G * P.Az * L * L);
  }
  const long double bz = E * P.Iz / (L * L * (1 + fv));
  const long double by = E * P.Iy / (L * L * (1 + fw));
  auto U = [&](int i, int j, long double v) {
    K[i][j] = v;
    K[j][i] = v;
  };
  U(0, 0, E * P.A / L);
  U(6, 6, E * P.A / L);
  U(0, 6, -E * P.A / L);
  U(3, 3, G * P.Ix / L);
  U(9, 9, G * P.Ix / L);
  U(3, 9, -G * P.Ix / L);
  U(1, 1, 12 * bz / L);
  U(7, 7, 12 * bz / L);
  U(1, 7, -12 * bz / L);
  U(1, 5, 6 * bz);
  U(1, 11, 6 * bz);
  U(5, 7, -6 * bz);
  U(7, 11, -6 * bz);
  U(5, 5, bz * L * (4 + fv));
  U(11, 11, bz * L * (4 + fv));
  U(5, 11, bz * L * (2 - fv));
  U(2, 2, 12 * by / L);
  U(8, 8, 12 * by / L);
  U(2, 8, -12 * by / L);
  U(2, 4, -6 * by);
  U(2, 10, -6 * by);
  U(4, 8, 6 * by);
  U(8, 10, 6 * by);
  U(4, 4, by * L * (4 + fw));
  U(10, 10, by * L * (4 + fw));
  U(4, 10, by * L * (2 - fw));
}

bool MacierzeKratownicy(Solver& s) {
  DaneEtapu d;
  if (!CzytajDane(s, d)) return false;
  PlikiPretow pliki;
  if (!pliki.Utworz(s)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacBel.$$$");
  const bool bezMaterialow = d.tablice.materialy.empty(), bezPrzekrojow = d.tablice.przekroje.empty();
  const TNaglowekZadania& h = s.Naglowek();
  PlikRoboczy korekta;
  const bool geometryczna = RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad && s.LicznikIteracji > 0;
  if (geometryczna && !korekta.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Korekta.$$$");

  auto E = [&](int m) { return bezMaterialow ? 1.0L : d.tablice.E(m); };
  auto A = [&](int n) { return bezPrzekrojow ? 1.0L : d.tablice.A(n); };
  auto Ro = [&](int m) { return d.tablice.Ciezar(m) / kGrawitacja; };

  int zerowe = 0;
  const int liczba = static_cast<int>(d.prety.bes.size());
  const bool ok = EtapElementow<PretGotowy>(
      s, liczba,
      [&](int i, PretGotowy& g) {
        const auto& b = d.prety.bes[i - 1];
        const auto& p = b.Dane;
        long double v[3];
        WektorPreta(s, b, v);
        const long double L = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (!(L > 0)) return;
        TMacierzPreta& bel = g.bel;
        TWynikowaPreta& bsw = g.bsw;
        bel = TMacierzPreta{};
        bsw = TWynikowaPreta{};
        RownaniaPreta(s, b, 3, bel.Rownania);
        std::copy(bel.Rownania, bel.Rownania + 12, bsw.Rownania);

        long double r[3];
        if (std::fabs(v[0]) != std::fabs(v[1])) {
          r[0] = v[1], r[1] = v[0], r[2] = 0;
        } else {
          r[0] = v[2], r[1] = v[1], r[2] = 0;
        }
        Macierz3 R;
        Jednostkowa(R);
        MacierzTransformacjiPreta(false, R, v[0], v[1], v[2], r[0], r[1], r[2], h.TypModelu);

        const long double k1 = E(p.Material) * A(p.Przekroj) / L;
        const bool drugi = p.Material2 != 0 && p.Przekroj2 != 0;
        const long double k2 = drugi ? d.tablice.E(p.Material2) * d.tablice.A(p.Przekroj2) / L : 0.0L;
        long double K[6][6] = {};
        K[0][0] = K[3][3] = k1 + k2;
        K[0][3] = K[3][0] = -(k1 + k2);
        if (geometryczna) {
          const long double N = SilaOsiowaKorekty(korekta, i);
          if (N < 0) {
            for (int q : {1, 2, 4, 5}) K[q][q] += N / L;
            K[1][4] -= N / L, K[4][1] -= N / L, K[2][5] -= N / L, K[5][2] -= N / L;
          }
        }
        for (int a = 0; a < 6; ++a)
          for (int c = 0; c < 6; ++c) bel.K[a][c].Ustaw(K[a][c]);
        const long double masa =
            (A(p.Przekroj) * Ro(p.Material) + (drugi ? d.tablice.A(p.Przekroj2) * Ro(p.Material2) : 0)) * L / 2 *
            MnoznikMasy(s, d, b);
        for (auto& m : bel.Masy) m.Ustaw(masa);
        bel.StopnieWezla = 3;
        bel.Material = bezMaterialow ? 1 : p.Material;
        bsw.A[0][0].Ustaw(-k1);
        bsw.A[0][3].Ustaw(k1);
        bsw.B[0][0].Ustaw(-k2);
        bsw.B[0][3].Ustaw(k2);
        bsw.StopnieWezla = 3;
        bsw.UzyteB = k2 > 0 ? 1 : 0;
        TransformujMacierzePreta(s, R, b, bel, bsw);
        std::copy(bel.Rownania, bel.Rownania + 6, g.rown);
        g.n = 6;
      },
      [&](const PretGotowy* p, int ile) { return ZapiszPrety(s, pliki, p, ile); },
      [&](const PretGotowy&) { return false; });
  if (!ok) return false;
  for (const auto& b : d.prety.bes) {
    long double v[3];
    WektorPreta(s, b, v);
    if (!(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] > 0)) ++zerowe;
  }
  Jednostkowa(s.MacierzElementu);
  return KomunikatyPoPretach(s, true, zerowe, {}, false);
}

namespace {

// The properties a frame bar takes from the tables of the run: moduli,
// density and working sections, with the tapered and built-up sections
// read from their files as the bars need them.
struct TabliceRamy {
  Solver& s;
  DaneEtapu& d;
  bool bezMaterialow, bezPrzekrojow, saDrewniane;
  // The section files read last (a run of bars of one section reads once).
  int czytanyZmienny = 0, czytanySkladany = 0;
  bool skladanyOdczytany = false;
  TPrzekrojSkladany skladany;
  // Some tapered section could not be computed: the bars took their
  // constant section.
  bool bezZmiennego = false;
  // A built-up timber section whose description cannot be read or gives no
  // stiffness (a class outside the timber table, a part of no size): its
  // number; the run stops rather than take the section program's table
  // values over another span.
  int zlyDrewniany = 0;

  TabliceRamy(Solver& solver, DaneEtapu& dane)
      : s(solver),
        d(dane),
        bezMaterialow(dane.tablice.materialy.empty()),
        bezPrzekrojow(dane.tablice.przekroje.empty()),
        saDrewniane(std::any_of(dane.tablice.materialy.begin(), dane.tablice.materialy.end(),
                                [](const TMaterial& m) { return m.Rodzaj == MaterialDrewniany; })) {}

  long double E(int m) const { return bezMaterialow ? 1.0L : d.tablice.E(m); }
  long double G(int m) const {
    if (bezMaterialow || !d.tablice.Istnieje(m)) return E(m) / 2;
    const TMaterial& mat = d.tablice.materialy[m - 1];
    // Timber records keep the shear modulus itself in MPa.
    if (mat.Rodzaj == MaterialDrewniany) return static_cast<long double>(mat.Ni) * 1000.0L;
    return E(m) / (2 * (1 + static_cast<long double>(mat.Ni)));
  }
  long double Ro(int m) const { return d.tablice.Ciezar(m) / kGrawitacja; }
  // The section of the table in m units (all 1 in a run without sections).
  PrzekrojPreta Tablica(int n) const {
    PrzekrojPreta P;
    if (bezPrzekrojow) {
      P.A = P.Ix = P.Iy = P.Iz = 1.0L;
      return P;
    }
    if (!d.tablice.IstniejePrzekroj(n)) return P;
    const TPrzekroj& t = d.tablice.przekroje[n - 1];
    P.A = t.A / 1e4L;
    P.Ay = t.Ay / 1e4L;
    P.Az = t.Az / 1e4L;
    P.Ix = t.Jx / 1e8L;
    P.Iy = t.Jy / 1e8L;
    P.Iz = t.Jz / 1e8L;
    return P;
  }
  double Zbieznosc(int n) const {
    if (bezPrzekrojow || !d.tablice.IstniejePrzekroj(n) || d.zbieznoscWylaczona[n]) return 0.0;
    const TPrzekroj& t = d.tablice.przekroje[n - 1];
    return t.Zmienny != 0 && std::fabs(t.Zbieznosc) >= 0.1 ? t.Zbieznosc : 0.0;
  }
};

template <class Q>
PrzekrojPreta ZPrzekrojuObliczeniowego(const Q& q) {
  PrzekrojPreta P;
  P.A = q.A, P.Ay = q.Ay, P.Az = q.Az, P.Ix = q.J, P.Iy = q.Iv, P.Iz = q.Ih;
  return P;
}

// The working section of the first set of bar b: the tapered section at
// its point, a built-up timber section at its construction length, or the
// table's section with the .ZMS factors, turned with the section.
PrzekrojPreta PrzekrojRoboczy(TabliceRamy& t, const TDaneSolveraBES& b) {
  const auto& p = b.Dane;
  const int s1 = p.Przekroj;
  PrzekrojPreta P = t.Tablica(s1);
  long double fy, fz;
  MnoznikiZMS(t.d, b, fy, fz);
  // A tapered section grows from the start point its bar names (.KIZ); a
  // bar that names none (the first section of a model is given to every
  // bar as a constant one) keeps the section of the record.
  const double zb = p.WektorKIZ >= 1 ? t.Zbieznosc(s1) : 0.0;
  bool zmiennyPoliczony = false;
  if (zb != 0) {
    bool ok = true;
    if (s1 != t.czytanyZmienny) {
      ok = CzytajPrzekrojZPliku(t.s, s1);
      t.czytanyZmienny = ok ? s1 : 0;
    }
    TPrzekrojObliczeniowy q{};
    if (ok && PrzekrojZmiennyWPunkcie(t.s, p.Wezel1, p.Wezel2, p.WektorKIZ, zb, q)) {
      P = ZPrzekrojuObliczeniowego(q);
      zmiennyPoliczony = true;
    } else {
      t.d.zbieznoscWylaczona[s1] = 1;
      t.bezZmiennego = true;
    }
  }
  if (!zmiennyPoliczony) {
    if (t.saDrewniane && t.d.tablice.IstniejePrzekroj(s1) && t.d.tablice.przekroje[s1 - 1].Drewniany != 0) {
      if (s1 != t.czytanySkladany) {
        t.skladanyOdczytany = CzytajPrzekrojSkladany(t.s, t.skladany, s1);
        t.czytanySkladany = s1;
      }
      SztywnoscSkladanego w;
      if (t.skladanyOdczytany && SztywnoscPrzekrojuSkladanego(t.skladany, p.DlugoscKonstrukcyjna, w)) {
        P.A = w.A, P.Ay = w.Ay, P.Az = w.Az, P.Ix = w.J, P.Iy = w.Iv, P.Iz = w.Ih;
      } else if (t.zlyDrewniany == 0) {
        t.zlyDrewniany = s1;
      }
    }
    P.Iy *= fy;
    P.Iz *= fz;
  }
  if (p.ObrotPrzekroju == 1 || p.ObrotPrzekroju == 3) {
    std::swap(P.Ay, P.Az);
    std::swap(P.Iy, P.Iz);
  }
  // A cable or a bar of kind 2 keeps only its axial stiffness.
  if (p.RodzajPreta == 2 || p.RodzajPreta == 3) P.Ay = P.Az = P.Ix = P.Iy = P.Iz = 0;
  return P;
}

// The geometric stiffness of a beam of length L under the axial force N
// (tension positive) of the last iteration, added to K.
void DodajSztywnoscGeometryczna(long double K[12][12], long double N, long double L) {
  auto G2 = [&](int a, int c, long double w) {
    K[a][c] += w;
    if (a != c) K[c][a] += w;
  };
  for (int q : {1, 7, 2, 8}) G2(q, q, 6 * N / (5 * L));
  G2(1, 7, -6 * N / (5 * L));
  G2(2, 8, -6 * N / (5 * L));
  G2(1, 5, N / 10), G2(1, 11, N / 10);
  G2(5, 7, -N / 10), G2(7, 11, -N / 10);
  G2(2, 4, -N / 10), G2(2, 10, -N / 10);
  G2(4, 8, N / 10), G2(8, 10, N / 10);
  for (int q : {4, 5, 10, 11}) G2(q, q, 2 * N * L / 15);
  G2(4, 10, -N * L / 30), G2(5, 11, -N * L / 30);
}

// The elastic stiffness of bar b of length L: its first set, plus the
// second set of a double bar. The force-recovery rows get the elastic
// terms (both sets, and set B too for a double bar).
void SztywnoscSprezystaRamy(const TabliceRamy& t, const TDaneSolveraBES& b, const PrzekrojPreta& P, long double L,
                            long double K[12][12], TWynikowaPreta& bsw) {
  const auto& p = b.Dane;
  const bool scinanie = p.RodzajPreta == 1;
  MacierzSztywnosciBelki(P, scinanie, K, L, t.E(p.Material), t.G(p.Material));
  const bool drugi = p.Material2 != 0 && p.Przekroj2 != 0;
  if (drugi) {
    long double K2[12][12];
    PrzekrojPreta P2 = t.Tablica(p.Przekroj2);
    if (p.ObrotPrzekroju == 1 || p.ObrotPrzekroju == 3) {
      std::swap(P2.Ay, P2.Az);
      std::swap(P2.Iy, P2.Iz);
    }
    MacierzSztywnosciBelki(P2, scinanie, K2, L, t.d.tablice.E(p.Material2), t.G(p.Material2));
    for (int a = 0; a < 12; ++a)
      for (int c = 0; c < 12; ++c) K[a][c] += K2[a][c];
  }
  for (int a = 0; a < 12; ++a)
    for (int c = 0; c < 12; ++c) {
      bsw.A[a][c].Ustaw(K[a][c]);
      if (drugi) bsw.B[a][c].Ustaw(K[a][c]);
    }
}

// The lumped mass of each end of bar b (both sets).
long double MasaKoncaRamy(const TabliceRamy& t, const TDaneSolveraBES& b, long double L) {
  const auto& p = b.Dane;
  const bool drugi = p.Material2 != 0 && p.Przekroj2 != 0;
  return L *
         ((t.bezPrzekrojow ? 1.0L : t.d.tablice.A(p.Przekroj)) * t.Ro(p.Material) +
          (drugi ? t.d.tablice.A(p.Przekroj2) * t.Ro(p.Material2) : 0.0L)) /
         2 * MnoznikMasy(t.s, t.d, b);
}

}  // namespace

bool MacierzeRamy(Solver& s) {
  DaneEtapu d;
  if (!CzytajDane(s, d)) return false;
  PlikiPretow pliki;
  if (!pliki.Utworz(s)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacBel.$$$");
  const TNaglowekZadania& h = s.Naglowek();
  PlikRoboczy korekta;
  const bool geometryczna = RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad && s.LicznikIteracji > 0;
  if (geometryczna && !korekta.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Korekta.$$$");
  TabliceRamy t(s, d);
  int zerowe = 0;
  std::vector<std::string> bezUkladu;
  // The working sections first, bar by bar in their order: a tapered or
  // built-up section is read from its file as the bars come to it, and a
  // taper that fails is not tried again. The first bar whose built-up
  // timber section gives no stiffness stops the run there.
  const int liczba = static_cast<int>(d.prety.bes.size());
  std::vector<PrzekrojPreta> przekroje(static_cast<std::size_t>(liczba));
  int zlyOd = liczba + 1;
  for (int i = 1; i <= liczba; ++i) {
    const auto& b = d.prety.bes[i - 1];
    long double v[3];
    WektorPreta(s, b, v);
    if (!(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) > 0)) {
      ++zerowe;
      continue;
    }
    przekroje[static_cast<std::size_t>(i - 1)] = PrzekrojRoboczy(t, b);
    if (t.zlyDrewniany != 0) {
      zlyOd = i;
      break;
    }
  }
  // The bars of a regular frame repeat (the same section, length, material
  // and end turnings): their turned stiffness and force-recovery matrices
  // are formed once. A double bar and a second-order pass (each bar under
  // its own force) are formed bar by bar.
  struct SztywnoscObrocona {
    Extended10 K[12][12];
    Extended10 A[12][12];
  };
  PowtorzoneElementy<SztywnoscObrocona> powtorzone;
  const bool ok = EtapElementow<PretGotowy>(
      s, std::min(liczba, zlyOd),
      [&](int i, PretGotowy& g) {
        if (i == zlyOd) {
          g.stop = true;
          g.drewniany = t.zlyDrewniany;
          return;
        }
        const auto& b = d.prety.bes[i - 1];
        const auto& p = b.Dane;
        long double v[3];
        WektorPreta(s, b, v);
        const long double L = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (!(L > 0)) return;
        TMacierzPreta& bel = g.bel;
        TWynikowaPreta& bsw = g.bsw;
        bel = TMacierzPreta{};
        bsw = TWynikowaPreta{};
        RownaniaPreta(s, b, 6, bel.Rownania);
        std::copy(bel.Rownania, bel.Rownania + 12, bsw.Rownania);
        Macierz3 R;
        Jednostkowa(R);
        OsiePreta(s, b, R, &g.bezUkladu);
        g.numer = b.Pret > h.LiczbaPretow ? static_cast<int>(p.PretMacierzysty) : b.Pret;
        const PrzekrojPreta& P = przekroje[static_cast<std::size_t>(i - 1)];
        const bool pojedynczy = !geometryczna && !(p.Material2 != 0 && p.Przekroj2 != 0);
        const SztywnoscObrocona* gotowa = nullptr;
        PowtorzoneElementy<SztywnoscObrocona>::Klucz klucz;
        if (pojedynczy) {
          // Everything the elastic stiffness and the turning read.
          long double T1[3][3], T2[3][3];
          ObrotyKoncowPreta(s, R, b, T1, T2);
          klucz.Dodaj(&P.A, 1), klucz.Dodaj(&P.Ay, 1), klucz.Dodaj(&P.Az, 1);
          klucz.Dodaj(&P.Ix, 1), klucz.Dodaj(&P.Iy, 1), klucz.Dodaj(&P.Iz, 1);
          klucz.Dodaj(L), klucz.Dodaj(t.E(p.Material)), klucz.Dodaj(t.G(p.Material));
          klucz.Dodaj(static_cast<int>(p.RodzajPreta == 1));
          klucz.Dodaj(&T1[0][0], 9), klucz.Dodaj(&T2[0][0], 9);
          gotowa = powtorzone.Znajdz(klucz);
        }
        if (!gotowa) {
          long double K[12][12];
          SztywnoscSprezystaRamy(t, b, P, L, K, bsw);
          if (geometryczna) DodajSztywnoscGeometryczna(K, SilaOsiowaKorekty(korekta, i), L);
          for (int a = 0; a < 12; ++a)
            for (int c = 0; c < 12; ++c) bel.K[a][c].Ustaw(K[a][c]);
        }
        const long double masa = MasaKoncaRamy(t, b, L);
        for (auto& m : bel.Masy) m.Ustaw(masa);
        bel.StopnieWezla = 6;
        bel.Material = t.bezMaterialow ? 1 : p.Material;
        for (int a = 0; a < 3; ++a)
          for (int c = 0; c < 3; ++c) bsw.R[a][c].Ustaw(R[a][c]);
        bsw.StopnieWezla = 6;
        bsw.UzyteB = p.Material2 != 0 && p.Przekroj2 != 0 ? 1 : 0;
        if (gotowa) {
          std::memcpy(bel.K, gotowa->K, sizeof bel.K);
          std::memcpy(bsw.A, gotowa->A, sizeof bsw.A);
        } else {
          TransformujMacierzePreta(s, R, b, bel, bsw);
          if (pojedynczy) {
            auto wpis = std::make_unique<SztywnoscObrocona>();
            std::memcpy(wpis->K, bel.K, sizeof wpis->K);
            std::memcpy(wpis->A, bsw.A, sizeof wpis->A);
            powtorzone.Zapamietaj(klucz, *wpis);
          }
        }
        std::copy(bel.Rownania, bel.Rownania + 12, g.rown);
        g.n = 12;
      },
      [&](const PretGotowy* p, int ile) {
        for (int k = 0; k < ile; ++k)
          if (p[k].n > 0 && p[k].bezUkladu) bezUkladu.push_back(std::to_string(p[k].numer));
        return ZapiszPrety(s, pliki, p, ile);
      },
      [&](const PretGotowy& g) { return ZlyPrzekrojDrewniany(s, g.drewniany); });
  if (!ok) return false;
  Jednostkowa(s.MacierzElementu);
  return KomunikatyPoPretach(s, false, zerowe, bezUkladu, t.bezZmiennego);
}
bool MacierzePretow(Solver& s) {
  if (s.Naglowek().LiczbaPretowSolvera <= 0) return true;
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  if (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D) return MacierzeKratownicy(s);
  if ((typ >= TypModeluZadania::BelkaProsta && typ <= TypModeluZadania::Rama3D) || typ == TypModeluZadania::Powloka)
    return MacierzeRamy(s);
  return true;
}

}  // namespace qd6::kalder
