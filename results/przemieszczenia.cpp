#include "results/przemieszczenia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

#include "common/osie_preta.h"
#include "common/rekordy_podpor.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

constexpr double NaMilimetry = 1000.0;
constexpr double NaStopnie = 57.29577951308232;

double WartoscPrzemieszczenia(const std::vector<double>& t, int v, double dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : dom;
}

// The design value of one displacement component of variant v.
double Obliczeniowa(const Wyniki& w, int v, double x) {
  if (w.Menu.WgPNEN) {
    std::int32_t kod = v >= 1 && v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
    TWspolczynnikiEN e{1.35, 0.85, 1.5, 0.7};
    if (v >= 1 && v <= static_cast<int>(w.MnoznikiWariantowEN.size())) e = w.MnoznikiWariantowEN[v - 1];
    return x * (KodStaly(kod) ? std::fabs(e.GammaStale) : e.GammaZmienne);
  }
  return x * (x > 0 ? WartoscPrzemieszczenia(w.MnoznikiDodatnie, v, 1.0) : WartoscPrzemieszczenia(w.MnoznikiUjemne, v, 1.0));
}

const char* PlikPrzemieszczen(const Wyniki& w) { return w.Menu.Statyka ? "PRS" : "PRD"; }

bool CzytajPrzemieszczenia(const Wyniki& w, std::int64_t bloki, std::vector<TWynikSchematu>& rek) {
  if (!SprawdzPlikWynikow(w, PlikPrzemieszczen(w), sizeof(TWynikSchematu), w.LiczbaWezlow(), bloki)) return false;
  return w.Plik(PlikPrzemieszczen(w), sizeof(TWynikSchematu)).CzytajWszystkie(rek) == StanPliku::Ok;
}

const TWynikSchematu& Rekord(const Wyniki& w, const std::vector<TWynikSchematu>& rek, int v, std::int32_t i) {
  return rek[static_cast<std::size_t>(v - 1) * w.LiczbaWezlow() + (i - 1)];
}

// Bars switched off per variant (.ZMC): pairs of bar position and variant.
std::vector<std::pair<std::int32_t, std::int32_t>> PretyWylaczoneWWariantach(const Wyniki& w) {
  struct Z8 {
    std::int32_t pret, wariant;
  };
  std::vector<Z8> z;
  static_cast<void>(CzytajPlik(w, w.Plik("ZMC", sizeof(Z8)), z));  // its message is shown
  std::vector<std::pair<std::int32_t, std::int32_t>> r;
  for (const Z8& x : z) r.push_back({x.pret, x.wariant});
  return r;
}

bool Wylaczony(const std::vector<std::pair<std::int32_t, std::int32_t>>& zmc, std::int32_t pret, int v) {
  for (const auto& p : zmc)
    if (p.first == pret && p.second == v) return true;
  return false;
}

// The local end values of a bar and its frame for the interpolation.
struct KonceBelki {
  std::int32_t pret = 0;
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  double L = 0;
  bool krata = false;
  bool liniowo = false;
};

KonceBelki Belka(const Wyniki& w, std::int32_t pret) {
  KonceBelki k;
  k.pret = pret;
  k.L = DlugoscPreta(w, pret);
  TypModeluZadania t = w.TypModelu();
  k.krata = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  const TPret& p = w.ElementyPretowe[pret - 1];
  k.liniowo = k.krata || p.RodzajPreta == 2 || p.RodzajPreta == 3;
  if (!k.krata) WspolrzedneLokalnePreta(w, pret, k.R);
  return k;
}

// Global translations at x (0..1) from the six global values of both ends;
// with `ug` and a variant v >= 1 the sag of the bar's own bending is added.
std::array<double, 3> WPunkcie(const KonceBelki& k, const double* u1, const double* u2, double x,
                               bool bezObrotow, UgieciaPretow* ug = nullptr, int v = 0) {
  std::array<double, 3> r{};
  if (k.krata) {
    for (int j = 0; j < 3; ++j) r[j] = u1[j] + x * (u2[j] - u1[j]);
    return r;
  }
  std::array<double, 12> lok{};
  const double* u[2] = {u1, u2};
  for (int e = 0; e < 2; ++e)
    for (int g = 0; g < 2; ++g)
      for (int j = 0; j < 3; ++j) {
        double s = 0;
        for (int m = 0; m < 3; ++m) s += k.R[j * 3 + m] * u[e][g * 3 + m];
        lok[e * 6 + g * 3 + j] = (g == 1 && bezObrotow) ? 0.0 : s;
      }
  std::array<double, 3> l = (ug && v >= 1 && !k.liniowo && !bezObrotow)
                                ? ug->WPunkcie(k.pret, v, lok, x * k.L)
                                : PrzemieszczenieWPunkciePreta(k.liniowo, lok, x * k.L, k.L);
  for (int j = 0; j < 3; ++j) r[j] = k.R[0 * 3 + j] * l[0] + k.R[1 * 3 + j] * l[1] + k.R[2 * 3 + j] * l[2];
  return r;
}

// The direction matrix of node position i: the node's own system (of .KIW,
// else of .KIG) as the solver takes it, else its support turned about Z by
// the .POD angle; the identity for a node without either.
std::array<double, 9> MacierzPodpory(const Wyniki& w, std::int32_t i) {
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const TUkladWezla& u : w.UkladyWezlow) {
    if (u.Wezel < 1 || u.Wezel >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) continue;
    if (w.IndeksyWezlow[u.Wezel] != i) continue;
    if (UkladLokalnyPodpory(w, u, R)) return R;
    R = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    break;
  }
  std::vector<TPodpora> pod;
  static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
  for (const TPodpora& p : pod) {
    if (p.Wezel < 1 || p.Wezel >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) continue;
    if (w.IndeksyWezlow[p.Wezel] != i) continue;
    TUkladWezla u{};
    u.Rodzaj = RodzajUkladuWezla::Katy;
    u.KatZ = p.Kat;
    UkladLokalnyPodpory(w, u, R);
    break;
  }
  return R;
}

void DoOsi(const std::array<double, 9>& R, Przemieszczenia6& x) {
  Przemieszczenia6 r{};
  for (int g = 0; g < 2; ++g)
    for (int j = 0; j < 3; ++j) r[g * 3 + j] = x[g * 3] * R[j] + x[g * 3 + 1] * R[j + 3] + x[g * 3 + 2] * R[j + 6];
  x = r;
}

}  // namespace

bool WspolrzedneLokalnePreta(const Wyniki& w, std::int32_t pret, std::array<double, 9>& R) {
  R = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& p = w.ElementyPretowe[pret - 1];
  auto pol = [&](std::int32_t n) -> Punkt3 {
    return n >= 1 && n <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) ? w.WspolrzedneWezlow[n - 1]
                                                                                 : Punkt3{0, 0, 0};
  };
  const Punkt3 P1 = pol(p.Wezel1), P2 = pol(p.Wezel2);
  double d[3], r[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) d[k] = P2[k] - P1[k];
  // The end forces in .SWB stand in the axes the solver gave the bar.
  const bool punkt = p.WektorKIE >= 1 && p.WektorKIE <= static_cast<std::int32_t>(w.WektoryOdniesienia.size());
  if (punkt) {
    const TWektorOdniesienia& k = w.WektoryOdniesienia[p.WektorKIE - 1];
    Punkt3 P3;
    std::memcpy(P3.data(), &k, sizeof(double) * 3);
    for (int i = 0; i < 3; ++i) r[i] = P3[i] - P1[i];
  }
  double M[3][3];
  if (!OsiePretaWModelu(w.TypModelu(), d, p.KodOsi, punkt ? r : nullptr, M)) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[3 * i + j] = M[i][j];
  return true;
}

std::array<double, 3> PrzemieszczenieNaPrecie(const Wyniki& w, std::int32_t pret, int v, const Przemieszczenia6& u1,
                                              const Przemieszczenia6& u2, double x, UgieciaPretow& ug) {
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return {0, 0, 0};
  return WPunkcie(Belka(w, pret), u1.data(), u2.data(), x, false, &ug, v);
}

bool PrzemieszczenieWezlaWariantu(Wyniki& w, bool lokalnie, std::int32_t i, Przemieszczenia6& A, Przemieszczenia6& B) {
  if (i < 1 || i > w.LiczbaWezlow()) return false;
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (lokalnie) R = MacierzPodpory(w, i);
  const int v = w.BiezacyWariant;
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<TWynikSchematu> rek;
  if (!CzytajPrzemieszczenia(w, v >= 1 ? v : V, rek)) return false;
  if (v >= 1) {
    const TWynikSchematu& r = Rekord(w, rek, v, i);
    Przemieszczenia6 x;
    for (int k = 0; k < 6; ++k) x[k] = r.Przemieszczenia[k];
    if (lokalnie) DoOsi(R, x);
    if (!w.Menu.CharakterWar) {
      double d = w.Menu.WspDynamiczny ? WartoscPrzemieszczenia(w.MnoznikiDynamiczne, v, 1.0) : 1.0;
      for (double& c : x) c = d * Obliczeniowa(w, v, c);
    }
    A = x;
    return true;
  }
  w.WartosciWariantow.assign(V, Wektor8{});
  for (int x = 1; x <= V; ++x) {
    Przemieszczenia6 u;
    for (int k = 0; k < 6; ++k) u[k] = Rekord(w, rek, x, i).Przemieszczenia[k];
    if (lokalnie) DoOsi(R, u);
    for (int k = 0; k < 6; ++k) w.WartosciWariantow[x - 1][k] = u[k];
  }
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 6, BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen), mx, mn);
  w.WartosciWariantow.clear();
  for (int k = 0; k < 6; ++k) {
    A[k] = mx[k];
    B[k] = mn[k];
  }
  return true;
}

bool PrzemieszczeniePunktuPreta(Wyniki& w, std::int32_t pret, double x, std::array<double, 3>& A, std::array<double, 3>& B) {
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& p = w.ElementyPretowe[pret - 1];
  if (p.Wezel1 < 1 || p.Wezel2 < 1 || p.Wezel1 > w.LiczbaWezlow() || p.Wezel2 > w.LiczbaWezlow()) return false;
  KonceBelki k = Belka(w, pret);
  const int v = w.BiezacyWariant;
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<TWynikSchematu> rek;
  if (!CzytajPrzemieszczenia(w, v >= 1 ? v : V, rek)) return false;
  UgieciaPretow ug(w);
  auto wartosci = [&](int wariant) {
    return WPunkcie(k, Rekord(w, rek, wariant, p.Wezel1).Przemieszczenia, Rekord(w, rek, wariant, p.Wezel2).Przemieszczenia,
                    x, false, &ug, wariant);
  };
  if (v >= 1) {
    A = wartosci(v);
    if (w.Menu.ObliczenWar) {
      double d = (k.krata && w.Menu.WspDynamiczny) ? WartoscPrzemieszczenia(w.MnoznikiDynamiczne, v, 1.0) : 1.0;
      for (double& c : A) c = d * Obliczeniowa(w, v, c);
    }
    return true;
  }
  auto zmc = PretyWylaczoneWWariantach(w);
  w.WartosciWariantow.assign(V, Wektor8{});
  for (int x2 = 1; x2 <= V; ++x2) {
    if (Wylaczony(zmc, pret, x2)) continue;
    auto u = wartosci(x2);
    for (int j = 0; j < 3; ++j) w.WartosciWariantow[x2 - 1][j] = u[j];
  }
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 3, BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen), mx, mn);
  w.WartosciWariantow.clear();
  for (int j = 0; j < 3; ++j) {
    A[j] = mx[j];
    B[j] = mn[j];
  }
  return true;
}

namespace {

// Whether block v of a result file holds a non-zero value in the fields
// `wartosci` gives of each record; a file that does not hold the block
// (none written for the model, or cut short) shows nothing.
template <class T, class Wartosci>
bool BlokNiezerowy(const Wyniki& w, const char* rozszerzenie, std::int64_t n, int v, Wartosci&& wartosci) {
  if (n <= 0) return false;
  std::vector<T> r(static_cast<std::size_t>(n));
  if (w.Plik(rozszerzenie, sizeof(T)).CzytajZakres(static_cast<std::int64_t>(v - 1) * n, n, r.data()) != StanPliku::Ok)
    return false;
  for (const T& rekord : r)
    for (double d : wartosci(rekord))
      if (d != 0.0) return true;
  return false;
}

// A base variant without any load has no result at all: no node moves or
// turns, no bar or plane element carries a force and no support a
// reaction. Translations alone do not tell it: a torque on collinear bars
// only turns their nodes, a load on a bar fixed at both ends or at a
// supported node moves no node, and those variants are loaded.
bool WariantBezWynikow(const Wyniki& w, const std::vector<TWynikSchematu>& rek, int v) {
  for (std::int32_t i = 1; i <= w.LiczbaWezlow(); ++i)
    for (double d : Rekord(w, rek, v, i).Przemieszczenia)
      if (d != 0.0) return false;
  return !BlokNiezerowy<TWynikPreta>(w, "SWB", w.LiczbaPretow(), v,
                                     [](const TWynikPreta& p) {
                                       std::array<double, 24> d{};
                                       std::copy(std::begin(p.ObciazeniaPrzesla), std::end(p.ObciazeniaPrzesla), d.begin());
                                       std::copy(std::begin(p.SilyPoczatek), std::end(p.SilyPoczatek), d.begin() + 12);
                                       std::copy(std::begin(p.SilyKoniec), std::end(p.SilyKoniec), d.begin() + 18);
                                       return d;
                                     }) &&
         !BlokNiezerowy<TWynikPlaskiego>(w, "SWP", w.LiczbaPlaskich(), v,
                                         [](const TWynikPlaskiego& p) {
                                           std::array<double, 12> d{};
                                           std::copy(std::begin(p.Naprezenia), std::end(p.Naprezenia), d.begin());
                                           std::copy(std::begin(p.Momenty), std::end(p.Momenty), d.begin() + 4);
                                           std::copy(std::begin(p.SilyPoprzeczne), std::end(p.SilyPoprzeczne), d.begin() + 7);
                                           return d;
                                         }) &&
         !BlokNiezerowy<TWynikReakcji>(w, "SWR", RekordowReakcjiNaWariant(w, 216), v,
                                       [](const TWynikReakcji& r) { return std::span<const double>(r.Reakcje); });
}

}  // namespace

bool PrzemieszczeniaWezlow(Wyniki& w) {
  w.PrzemieszczeniaPunktow.clear();
  const std::int32_t N = w.LiczbaWezlow();
  const std::int32_t P = w.LiczbaPunktowPosrednich;
  const int B = std::max(0, w.LiczbaBazowych());
  const int V = std::max(0, w.LiczbaWariantow());
  if (N <= 0) return false;
  std::vector<TWynikSchematu> rek;
  const int v = w.BiezacyWariant;
  if (!CzytajPrzemieszczenia(w, v >= 1 ? v : V, rek)) return false;

  if (!w.PusteWariantySprawdzone && w.Menu.Statyka) {
    w.PusteWariantySprawdzone = true;
    std::vector<int> puste;
    const int bloki = static_cast<int>(rek.size() / N);
    for (int x = 1; x <= std::min(B, bloki); ++x)
      if (WariantBezWynikow(w, rek, x)) puste.push_back(x);
    if (!puste.empty()) {
      PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
      for (int x : puste) {
        TSchematObciazen s;
        if (war.Czytaj(x - 1, s) == StanPliku::Ok) {
          s.Atrybut = 0;
          static_cast<void>(ZapisUdany(w, war, war.Zapisz(x - 1, s)));  // its message is shown
        }
        if (x - 1 < static_cast<int>(w.AtrybutyWariantow.size())) w.AtrybutyWariantow[x - 1] = 0;
      }
      if (puste.size() == 1) {
        Komunikat(w, "UWAGA", "Brak obciążeń w wariancie: " + std::to_string(puste[0]));
      } else {
        std::string lista = "(";
        for (std::size_t j = 0; j < puste.size(); ++j) {
          if (j > 0) lista.push_back(',');
          lista.append(std::to_string(puste[j]));
        }
        Komunikat(w, "UWAGA", "Brak obciążeń w wariantach:", lista + ")");
      }
      w.ZeroweMnozniki = true;
    }
  }

  // The deflections of another task ("Dodaj inne") are added to those of
  // the shown variant before anything is derived from them.
  if (v >= 1 && !w.UgieciaInnegoZadania.empty()) {
    for (std::int32_t i = 1; i <= N && static_cast<std::size_t>(i) <= w.UgieciaInnegoZadania.size(); ++i) {
      const std::size_t r = static_cast<std::size_t>(v - 1) * N + (i - 1);
      if (r >= rek.size()) break;
      for (int k = 0; k < 6; ++k) rek[r].Przemieszczenia[k] += w.UgieciaInnegoZadania[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k)];
    }
  }
  // So are those of the companion task of a cracked plate or of its
  // shrinkage run.
  const std::size_t NW = static_cast<std::size_t>(std::max<std::int32_t>(N, 0));
  if (v >= 1 && NW > 0 && !w.UgieciaDodanegoZadania.empty()) {
    const std::size_t przypadki = w.UgieciaDodanegoZadania.size() / NW;
    const std::size_t c = static_cast<std::size_t>(v) <= przypadki ? static_cast<std::size_t>(v - 1) : 0;
    for (std::size_t i = 0; i < NW && c * NW + i < w.UgieciaDodanegoZadania.size(); ++i) {
      const std::size_t r = static_cast<std::size_t>(v - 1) * NW + i;
      if (r >= rek.size()) break;
      for (std::size_t k = 0; k < 6; ++k) rek[r].Przemieszczenia[k] += w.UgieciaDodanegoZadania[c * NW + i][k];
    }
  }

  auto zmc = PretyWylaczoneWWariantach(w);
  UgieciaPretow ug(w);
  auto jednostki = [](std::array<float, 6>& cel, const double* u) {
    for (int k = 0; k < 6; ++k) cel[k] = static_cast<float>(u[k] * (k < 3 ? NaMilimetry : NaStopnie));
  };
  const std::size_t NP = static_cast<std::size_t>(N) + P;

  if (v < 1) {
    w.PrzemieszczeniaPunktow.assign(2 * NP, {});
    const int wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen);
    w.WartosciWariantow.assign(V, Wektor8{});
    for (std::int32_t i = 1; i <= N; ++i) {
      for (int x = 1; x <= V; ++x)
        for (int k = 0; k < 6; ++k) w.WartosciWariantow[x - 1][k] = Rekord(w, rek, x, i).Przemieszczenia[k];
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, 6, wiodaca, mx, mn);
      jednostki(w.PrzemieszczeniaPunktow[i - 1], mx.data());
      jednostki(w.PrzemieszczeniaPunktow[NP + i - 1], mn.data());
    }
    std::size_t punkt = N;
    for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
      std::int32_t m = b < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b] : 0;
      if (m <= 0) continue;
      const TPret& p = w.ElementyPretowe[b];
      bool dobry = p.Wezel1 >= 1 && p.Wezel2 >= 1 && p.Wezel1 <= N && p.Wezel2 <= N;
      KonceBelki kb = dobry ? Belka(w, static_cast<std::int32_t>(b + 1)) : KonceBelki{};
      for (std::int32_t j = 1; j <= m && punkt < NP; ++j, ++punkt) {
        for (auto& r : w.WartosciWariantow) r.fill(0);
        if (dobry)
          for (int x = 1; x <= V; ++x) {
            if (Wylaczony(zmc, static_cast<std::int32_t>(b + 1), x)) continue;
            auto u = WPunkcie(kb, Rekord(w, rek, x, p.Wezel1).Przemieszczenia, Rekord(w, rek, x, p.Wezel2).Przemieszczenia,
                              static_cast<double>(j) / (m + 1), false, &ug, x);
            for (int k = 0; k < 3; ++k) w.WartosciWariantow[x - 1][k] = u[k];
          }
        Wektor8 mx{}, mn{};
        PoliczObwiednie(w, 3, wiodaca, mx, mn);
        for (int k = 0; k < 3; ++k) {
          w.PrzemieszczeniaPunktow[punkt][k] = static_cast<float>(mx[k] * NaMilimetry);
          w.PrzemieszczeniaPunktow[NP + punkt][k] = static_cast<float>(mn[k] * NaMilimetry);
        }
      }
    }
    w.WartosciWariantow.clear();
    return true;
  }

  w.PrzemieszczeniaPunktow.assign(NP, {});
  for (std::int32_t i = 1; i <= N; ++i) jednostki(w.PrzemieszczeniaPunktow[i - 1], Rekord(w, rek, v, i).Przemieszczenia);
  std::size_t punkt = N;
  for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
    std::int32_t m = b < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b] : 0;
    if (m <= 0) continue;
    const TPret& p = w.ElementyPretowe[b];
    bool dobry = p.Wezel1 >= 1 && p.Wezel2 >= 1 && p.Wezel1 <= N && p.Wezel2 <= N &&
                 !Wylaczony(zmc, static_cast<std::int32_t>(b + 1), v);
    KonceBelki kb = dobry ? Belka(w, static_cast<std::int32_t>(b + 1)) : KonceBelki{};
    bool bezObrotow = p.RodzajPreta == 2 || p.RodzajPreta == 3;
    for (std::int32_t j = 1; j <= m && punkt < NP; ++j, ++punkt) {
      if (!dobry) continue;
      auto u = WPunkcie(kb, Rekord(w, rek, v, p.Wezel1).Przemieszczenia, Rekord(w, rek, v, p.Wezel2).Przemieszczenia,
                        static_cast<double>(j) / (m + 1), bezObrotow, &ug, v);
      for (int k = 0; k < 3; ++k) w.PrzemieszczeniaPunktow[punkt][k] = static_cast<float>(u[k] * NaMilimetry);
    }
  }
  if (w.Menu.ObliczenWar)
    for (auto& r : w.PrzemieszczeniaPunktow)
      for (float& c : r) c = static_cast<float>(Obliczeniowa(w, v, c));
  return true;
}

bool PrzemieszczeniaPostaciDrgan(Wyniki& w) {
  w.PrzemieszczeniaPunktow.clear();
  w.NajwiekszeSkladowePrzemieszczen = {0, 0, 0};
  const std::int32_t N = w.LiczbaWezlow();
  const std::int32_t P = w.LiczbaPunktowPosrednich;
  if (N <= 0) return false;
  if (w.NaglowekZadania.LiczbaCzestosci < w.BiezacyWariant || w.BiezacyWariant < 1) w.BiezacyWariant = 1;
  const int m = w.BiezacyWariant;
  if (!SprawdzPlikWynikow(w, "PRD", sizeof(TWynikSchematu), N, m)) return false;
  std::vector<TWynikSchematu> rek(static_cast<std::size_t>(N));
  if (w.Plik("PRD", sizeof(TWynikSchematu)).CzytajZakres(static_cast<std::int64_t>(m - 1) * N, N, rek.data()) !=
      StanPliku::Ok)
    return false;
  const std::size_t NP = static_cast<std::size_t>(N) + std::max(0, P);
  w.PrzemieszczeniaPunktow.assign(NP, {});
  for (std::int32_t i = 0; i < N; ++i)
    for (int k = 0; k < 3; ++k) w.PrzemieszczeniaPunktow[i][k] = static_cast<float>(rek[i].Przemieszczenia[k]);
  std::size_t punkt = N;
  for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
    const std::int32_t k = b < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b] : 0;
    if (k <= 0) continue;
    const TPret& p = w.ElementyPretowe[b];
    const bool dobry = p.Wezel1 >= 1 && p.Wezel2 >= 1 && p.Wezel1 <= N && p.Wezel2 <= N;
    const KonceBelki kb = dobry ? Belka(w, static_cast<std::int32_t>(b + 1)) : KonceBelki{};
    const bool lina = p.RodzajPreta == 2 || p.RodzajPreta == 3;
    for (std::int32_t j = 1; j <= k && punkt < NP; ++j, ++punkt) {
      if (!dobry) continue;
      auto u = WPunkcie(kb, rek[p.Wezel1 - 1].Przemieszczenia, rek[p.Wezel2 - 1].Przemieszczenia,
                        static_cast<double>(j) / (k + 1), lina);
      for (int c = 0; c < 3; ++c) w.PrzemieszczeniaPunktow[punkt][c] = static_cast<float>(u[c]);
    }
  }
  return true;
}

}  // namespace qd6::wyniki
