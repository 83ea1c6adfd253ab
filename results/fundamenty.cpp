#include "results/fundamenty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/liczby_delphi.h"
#include "common/rejestr.h"
#include "common/rekordy_wynikow.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/reakcje.h"

namespace qd6::wyniki {

namespace {

// Round(1000·x) as the files write it.
std::string T(double x) { return std::to_string(Round(1000 * x)); }

// A number right-aligned in ten characters (a longer one takes more room).
std::string W10(long long v) {
  char b[32];
  std::snprintf(b, sizeof b, "%10lld", v);
  return b;
}

std::string KodWariantu(const Wyniki& w, std::int32_t v) {
  if (v <= 0) return "0";
  if (v > w.LiczbaBazowych()) return std::to_string(v) + "   Dodany";
  const std::int32_t a = v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
  return std::to_string(v) + (a == AtrStaly ? "   Stały" : "   Zmienny");
}

// Lines 1 to 3 with the node numbers `wezly` of line 2 and the number of
// load lines that follow line 6.
std::vector<std::string> Poczatek(const Wyniki& w, const std::string& wezly, std::size_t wierszy) {
  return {w.NazwaZadania, wezly + W10(static_cast<long long>(wierszy)), LiniaKoloruFundamentu()};
}

}  // namespace

std::string LiniaKoloruFundamentu() {
  const std::string klucz = std::string(KluczBazowy) + "\\VURODA";
  std::string t;
  for (const char* nazwa : {"Red", "Green", "Blue", "Kolor"}) {
    std::string v;
    if (!CzytajTekstRejestru(klucz, nazwa, v)) v.clear();
    if (nazwa[0] != 'R') t += "  ";
    t += v;
  }
  return t;
}

bool PoliczObciazeniaStopy(Wyniki& w, std::int32_t rekordPodpory, const TPodpora& p, ObciazeniaStopy& o) {
  o = {};
  const std::int32_t Rn = RekordowReakcjiNaWariant(w, 276);
  const std::int32_t V = std::max(0, w.LiczbaWariantow());
  const std::int32_t v = w.BiezacyWariant;
  if (Rn <= 0 || !SprawdzPlikWynikow(w, "SWR", sizeof(TWynikReakcji), Rn, v >= 1 ? v : V)) return false;
  const PlikZadania swr = w.Plik("SWR", sizeof(TWynikReakcji));
  const std::int64_t rekord = RekordReakcjiPodpory(w, p.Wezel, Rn, rekordPodpory - 1);
  auto czytaj = [&](std::int32_t x, TWynikReakcji& z) {
    const StanPliku s = swr.Czytaj(static_cast<std::int64_t>(x - 1) * Rn + rekord, z);
    return s == StanPliku::Ok || OdczytUdany(w, swr, s);
  };
  o.Wariant = std::max(0, v);
  if (v >= 1) {
    TWynikReakcji z{};
    if (!czytaj(v, z)) return false;
    // Design values: the variant's EN factor of its kind and, with
    // "Wsp.dynamiczny", its dynamic factor; neither for characteristic ones.
    const double f = w.Menu.ObliczenWar ? CzynnikReakcji(w, v, 0, false) : 1.0;
    std::array<double, 6> c{};
    for (int k = 0; k < 6; ++k) c[static_cast<std::size_t>(k)] = f * z.Reakcje[k];
    o.Wiersze.push_back(c);
    return true;
  }
  const double prog = w.ProgZera();
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (std::int32_t x = 1; x <= V; ++x) {
    TWynikReakcji z{};
    if (!czytaj(x, z)) {
      w.WartosciWariantow.clear();
      return false;
    }
    for (int k = 0; k < 6; ++k)
      if (std::fabs(z.Reakcje[k]) > prog) w.WartosciWariantow[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(k)] = z.Reakcje[k];
  }
  std::vector<std::array<double, 6>> maks, min;
  for (int i = 1; i <= 6; ++i) {
    if (p.Stopnie[i - 1] == 0) continue;
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 6, i, mx, mn);
    std::array<double, 6> a{}, b{};
    for (std::size_t k = 0; k < 6; ++k) a[k] = mx[k], b[k] = mn[k];
    maks.push_back(a);
    min.push_back(b);
  }
  w.WartosciWariantow.clear();
  o.Wiersze = maks;
  o.Wiersze.insert(o.Wiersze.end(), min.begin(), min.end());
  return true;
}

bool PoliczObciazeniaLawy(Wyniki& w, const std::vector<std::int32_t>& wezly, ObciazeniaLawy& o) {
  o = {};
  const std::int32_t v = w.BiezacyWariant;
  o.Wariant = std::max(0, v);
  const bool obliczeniowe = v >= 1 ? w.Menu.ObliczenWar : w.Menu.ObliczenObw;
  const std::int32_t Rn = RekordowReakcjiNaWariant(w, 276);
  // The sums of N and M over the place's supports, the envelope led by the
  // component `wiodaca` (the header's leading byte restored afterwards).
  auto sumy = [&](int wiodaca, std::array<double, 2>& A, std::array<double, 2>& B) {
    std::uint8_t& bajt = BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji);
    const std::uint8_t stary = bajt;
    if (wiodaca > 0) bajt = static_cast<std::uint8_t>(wiodaca);
    A = {0, 0}, B = {0, 0};
    bool ok = true;
    for (std::int32_t n : wezly) {
      const std::int64_t r = RekordReakcjiPodpory(w, n, Rn, -1);
      if (r < 0) continue;
      std::array<double, 6> a{}, b{};
      const std::int32_t poz = n >= 1 && static_cast<std::size_t>(n) < w.IndeksyWezlow.size()
                                   ? w.IndeksyWezlow[static_cast<std::size_t>(n)]
                                   : 0;
      if (!ReakcjaPodporyObwiednia(w, obliczeniowe, false, a, b, static_cast<std::int32_t>(r + 1),
                                   OsieReakcjiWezla(w, poz, false))) {
        ok = false;
        break;
      }
      A[0] += a[2], A[1] += a[3];
      B[0] += b[2], B[1] += b[3];
    }
    bajt = stary;
    return ok;
  };
  std::array<double, 2> A{}, B{};
  if (v >= 1) {
    if (!sumy(0, A, B)) return false;
    o.Wiersze.push_back(A);
    return true;
  }
  for (int wiodaca : {3, 4}) {
    if (!sumy(wiodaca, A, B)) return false;
    o.Wiersze.push_back(A);
    o.Wiersze.push_back(B);
  }
  return true;
}

double CzynnikMomentuLawy(const TTypPodpory& t) { return t.DolnyPrzegubGora != 0 || t.DolnyPrzegubDol != 0 ? 0 : 0.5; }

std::vector<std::string> LinieDanychStopy(const Wyniki& w, std::int32_t P, const TTypPodpory& t,
                                          const ObciazeniaStopy& o) {
  std::vector<std::string> l = Poczatek(w, std::to_string(P), o.Wiersze.size());
  l.push_back(t.Rodzaj == TRodzajPodpory::Slup ? T(t.DolnyWymiarX) + "  " + T(t.DolnyWymiarY) : "400   400");
  l.push_back(t.ModulC > 0 ? T(t.FundamentX) + "  " + T(t.FundamentY) + "  " + T(t.ModulC) : "0  0  0");
  l.push_back(KodWariantu(w, o.Wariant));
  for (const auto& c : o.Wiersze) {
    std::string s;
    for (std::size_t k = 0; k < 6; ++k) {
      s += T(c[k]);
      // A variant's line ends with the two blanks; an envelope's does not.
      if (k < 5 || o.Wariant > 0) s += "  ";
    }
    l.push_back(s);
  }
  return l;
}

std::vector<std::string> LinieDanychLawy(const Wyniki& w, std::int32_t pierwszy, std::int32_t ostatni,
                                         const TTypPodpory& t, double L, double dodatkowa, const ObciazeniaLawy& o) {
  std::vector<std::string> l = Poczatek(w, W10(pierwszy) + W10(ostatni), o.Wiersze.size());
  l.push_back(T(t.DolnyWymiarX));
  l.push_back(T(L + dodatkowa) + (t.ModulC > 0 ? "    " + T(t.FundamentX) + "    " + std::to_string(Round(t.ModulC))
                                               : std::string("   0    0")));
  l.push_back(std::to_string(o.Wariant));
  const double f = CzynnikMomentuLawy(t);
  for (const auto& c : o.Wiersze) l.push_back(T(c[0]) + "    " + T(f * c[1]));
  return l;
}

std::vector<std::string> LinieDanychMury(const Wyniki& w, std::int32_t n1, std::int32_t n2, const TTypPodpory& t,
                                         double L, const ObciazeniaLawy& o) {
  std::vector<std::string> l = Poczatek(w, W10(n1) + W10(n2), o.Wiersze.size());
  const bool dwie = t.Rodzaj == TRodzajPodpory::ScianaDwuwarstwowa;
  if (dwie)
    l.push_back(T(t.GornyWymiarX) + "  " + T(t.GornaWysokosc) + "  " + T(t.GornyWymiarY));
  else
    l.push_back(T(t.DolnyWymiarX) + "  " + T(t.DolnaWysokosc) + "  " + T(t.CiezarDolnego));
  const char* kod = dwie ? t.KodMuruGornego : t.KodMuruDolnego;
  l.push_back(T(L) + "  " + T(dwie ? t.GornyModul : t.DolnyModul) + "  " + std::string(kod, kod + 2));
  l.push_back(std::to_string(o.Wariant));
  // The third value: −f·M/2 (−0,25·M, 0 with a hinge).
  const double f = CzynnikMomentuLawy(t);
  for (const auto& c : o.Wiersze) l.push_back(T(c[0]) + "    " + T(c[1]) + "    " + T(-f * c[1] / 2));
  return l;
}

bool OznaczMiejscaStop(Wyniki& w) {
  if (w.ListaMiejscStop.empty()) return true;
  const PlikZadania plik = w.Plik("POD", sizeof(TPodpora));
  std::vector<TPodpora> pod;
  if (!CzytajPlik(w, plik, pod)) return false;
  for (TPodpora& p : pod) {
    if (p.Wezel < 1 || static_cast<std::size_t>(p.Wezel) >= w.IndeksyWezlow.size()) continue;
    const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(p.Wezel)];
    if (std::find(w.ListaMiejscStop.begin(), w.ListaMiejscStop.end(), poz) != w.ListaMiejscStop.end()) p.Wezly[3] = -1;
  }
  return ZapisUdany(w, plik, plik.ZapiszWszystkie(pod));
}

bool UsunZnacznikiMiejscStop(Wyniki& w) {
  const PlikZadania plik = w.Plik("POD", sizeof(TPodpora));
  std::vector<TPodpora> pod;
  if (!CzytajPlik(w, plik, pod)) return false;
  for (TPodpora& p : pod)
    if (p.Wezly[3] < 0) p.Wezly[3] = 0;
  if (!ZapisUdany(w, plik, plik.ZapiszWszystkie(pod))) return false;
  w.ListaMiejscStop.clear();
  return true;
}

}  // namespace qd6::wyniki
