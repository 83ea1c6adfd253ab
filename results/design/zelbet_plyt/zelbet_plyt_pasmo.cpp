// The strip method of cracked-plate deflections. Nothing of it is written
// to the task but the crack record, by the data dialog; the factors, the
// picks and the deflections live until the method is left.
#include "results/design/zelbet_plyt/zelbet_plyt_pasmo.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <string>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/opis_wariantu.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {


TPasmo& Pasmo(Wyniki& w) { return w.ZelbetPlyt.Pasmo; }

// The design place of element e (1-based), 0 none.
std::int32_t MiejsceElementu(const Wyniki& w, std::int32_t e) {
  const auto& z = w.ZelbetPlyt.ZbrojenieWPunktach;
  return e >= 1 && e <= static_cast<std::int32_t>(z.size()) ? z[static_cast<std::size_t>(e - 1)].Miejsce : 0;
}

bool Przeciazony(const TZbrojeniePlyty& p) {
  return p.Pola[0] < 0 || p.Pola[1] < 0 || p.Pola[2] < 0 || p.Pola[3] < 0;
}

// The four layer moments of element e under variant v with the set of its
// place: the set's moment method, the bars turned by the set's angle or
// along the radius from its pole.
bool MomentyElementu(Wyniki& w, std::int32_t e, std::int32_t v, std::array<double, 4>& m) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  TWynikPlaskiego r{};
  if (!CzytajWynikPlaskiego(w, v, e, r)) return false;
  const double mx = r.Momenty[0], my = r.Momenty[1], mxy = r.Momenty[2];
  double beta = z.KatZbrojenia * std::numbers::pi / 180;
  if (z.Biegunowe != 0 && e - 1 < static_cast<std::int32_t>(w.SrodkiPlaskich.size()))
    beta = std::atan2(w.SrodkiPlaskich[static_cast<std::size_t>(e - 1)][1] - z.YsBiegun,
                      w.SrodkiPlaskich[static_cast<std::size_t>(e - 1)][0] - z.XsBiegun);
  if (z.MetodaMomentow != 0) {
    m = MomentyWKierunkachZbrojenia(mxy, mx, my, beta);
    return true;
  }
  double m1 = 0, m2 = 0, a0 = 0;
  NaprezeniaGlowne(my, mx, -mxy, m1, m2, a0);
  m = TransformujDoKierunku(a0 - beta, m2, m1);
  return true;
}

// The factors of element e: its place's set read when it is not the one
// in memory, its long-term and total-load layer moments.
bool WspolczynnikElementu(Wyniki& w, std::int32_t e, std::int32_t& zestaw, TWspolczynnikPunktu& wynik) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TPasmo& p = s.Pasmo;
  const std::int32_t miejsce = MiejsceElementu(w, e);
  if (miejsce == 0 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return false;
  if (miejsce != zestaw) {
    if (!CzytajZestaw(w, miejsce, s.AktualneDaneZelb)) return false;
    zestaw = miejsce;
  }
  std::array<double, 4> dlugie{}, calkowite{};
  if (!MomentyElementu(w, e, p.WariantDlugi, dlugie)) return false;
  calkowite = dlugie;
  if (p.WariantCalkowity != p.WariantDlugi && !MomentyElementu(w, e, p.WariantCalkowity, calkowite)) return false;
  const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
  wynik = WspolczynnikUgieciaPunktu(w, s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)], el.Material, el.Grubosc,
                                    calkowite, dlugie);
  return true;
}

// The load history of every material and thickness group of the method:
// value 1 the first thickness of the group, Fcm and Ecm of the set of the
// first element of the current material and that group with a place.
bool HistoriePasma(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  PrzebudujGrubosciElementow(w);
  const std::int32_t M = s.LiczbaMaterialowHistorii, G = s.LiczbaGrubosciHistorii;
  for (std::int32_t m = 0; m < M; ++m)
    for (std::int32_t g = 0; g < G; ++g)
      s.DaneHistoriiObciazen[static_cast<std::size_t>(m * G + g)][0] = s.GrubosciElementow[static_cast<std::size_t>(g)][0];
  for (std::int32_t g = 1; g <= G; ++g)
    for (std::size_t i = 0; i < w.ElementyPlaskie.size() && i < s.ZbrojenieWPunktach.size(); ++i) {
      const TElementPlaski& e = w.ElementyPlaskie[i];
      const std::int32_t miejsce = s.ZbrojenieWPunktach[i].Miejsce;
      if (miejsce == 0 || e.Material != s.MaterialBiezacy || e.Grubosc != g || e.Material < 1 || e.Material > M)
        continue;
      TZbrojenieObszaru z{};
      if (!CzytajZestaw(w, miejsce, z)) continue;
      auto& wpis = s.DaneHistoriiObciazen[static_cast<std::size_t>((e.Material - 1) * G + (g - 1))];
      wpis[1] = z.Fcm;
      wpis[2] = z.Ecm;
      break;
    }
  (void)CzytajRysyMiejsca(w, "RYP", 1);  // a record the file does not hold leaves the data as they were
  return HistorieObciazenRysy(w);
}

// The most downward deflections of the shown nodes under the two variants
// (starting from 0, so only downward ones count), and their nodes.
void MaksymalneUgiecia(Wyniki& w) {
  TPasmo& p = Pasmo(w);
  p.ElementWplywu = p.WezelUgiecia = 0;
  p.UgiecieSprezysteDlugo = p.UgiecieSprezysteCalk = 0;
  p.WezelMaxUgieciaDlugo = p.WezelMaxUgieciaCalk = 0;
  for (std::int32_t n = 1; n <= w.LiczbaWezlow(); ++n) {
    if (n - 1 < static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[static_cast<std::size_t>(n - 1)] == 0)
      continue;
    double d = 0, c = 0;
    if (!UgieciaWezla(w, n, d, c)) return;
    if (d < p.UgiecieSprezysteDlugo) p.UgiecieSprezysteDlugo = d, p.WezelMaxUgieciaDlugo = n;
    if (c < p.UgiecieSprezysteCalk) p.UgiecieSprezysteCalk = c, p.WezelMaxUgieciaCalk = n;
  }
}

}  // namespace

TSztywnosciPrzekroju SztywnosciPrzekroju(bool bezZbrojenia, double W, double h, double Mdlugi, double Mcalk,
                                         double alfaT, double alfaE, double beta1, double IIt, double II, double IIIt,
                                         double III, double Ecm, double Fctm, double Poisson, double Es) {
  const double D = bezZbrojenia ? Ecm * h * h * h / 12 : Ecm * h * h * h / (12 * (1 - Poisson * Poisson));
  const double Mcr = W * Fctm * 1000;
  TSztywnosciPrzekroju k;
  // The short-term stiffness of the total loads, cracked by Mtotal.
  auto kST = [&] { return D / (Es * III / (alfaE * (1 - (Mcr / Mcalk) * (Mcr / Mcalk) * 0.5 * beta1 * (1 - III / II)))); };
  if (Mdlugi <= Mcr && Mcalk <= Mcr && IIt > 0) {
    k.kL = D * alfaT / (Es * IIt);
    k.kSL = k.kST = D * alfaE / (Es * II);
  } else if (Mdlugi <= Mcr && Mcalk > Mcr && IIt > 0) {
    k.kL = D * alfaT / (Es * IIt);
    k.kSL = D * alfaE / (Es * II);
    k.kST = kST();
  } else if (Mdlugi > Mcr && Mcalk > Mcr && IIIt > 0) {
    // The long-term stiffness B∞ = Ec,eff·III,t / (1 − β1·β2·(Mcr/M)²·(1 − III,t/II,t)),
    // both moments of inertia of the creep-reduced section (αe,t); taking
    // the short-term II here overstated the factor near cracking.
    const double C = 0.5 * beta1 * (Mcr / Mdlugi) * (Mcr / Mdlugi);
    k.kL = D / (Es * IIIt / (alfaT * (1 - C * (1 - IIIt / IIt))));
    k.kSL = D / (Es * III / (alfaE * (1 - C * (1 - III / II))));
    k.kST = kST();
  }
  return k;
}

TWspolczynnikPunktu WspolczynnikUgieciaPunktu(Wyniki& w, const TZbrojeniePlyty& R, std::int32_t material,
                                              std::int32_t grupa, const std::array<double, 4>& calkowite,
                                              const std::array<double, 4>& dlugie) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  TWspolczynnikPunktu wynik;
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  if (material < 1 || material > s.LiczbaMaterialowHistorii || grupa < 1 || grupa > G || z.Ecm <= 0) return wynik;
  const auto& wpis = s.DaneHistoriiObciazen[static_cast<std::size_t>((material - 1) * G + (grupa - 1))];
  const double h = wpis[0], alfaT = wpis[3];
  // The areas (m²/m): the provided ones, else the required; an overloaded
  // layer takes the bars of the other layer of its face away.
  std::array<double, 4> As{};
  for (int k = 0; k < 4; ++k) As[k] = (R.Zadane[k] > 0 ? R.Zadane[k] : std::fabs(R.Pola[k])) / 1e6;
  for (int k = 0; k < 4; ++k)
    if (R.Pola[k] < 0) As[k ^ 1] = 0;
  const bool bezZbrojenia = As[0] == 0 && As[1] == 0 && As[2] == 0 && As[3] == 0;
  std::array<double, 4> a{}, d{};
  for (int k = 0; k < 4; ++k) {
    a[k] = (R.Srednice[k] * 0.5 + R.Otuliny[k]) / 1000;
    d[k] = h - a[k];
    if (d[k] < 0) return wynik;
  }
  const double Es = s.ModulSprezystosciStali, alfaE = Es / z.Ecm;
  const int od = Pasmo(w).Warstwa == 0 ? 0 : Pasmo(w).Warstwa - 1;
  const int doo = Pasmo(w).Warstwa == 0 ? 3 : Pasmo(w).Warstwa - 1;
  // Each layer in tension with the opposite layer of its direction in
  // compression, as in the crack width of a point.
  constexpr int kScisk[4] = {2, 3, 0, 1};
  for (int t = od; t <= doo; ++t) {
    const int c = kScisk[t];
    const TPrzekrojPaska krotki = PrzekrojPaska(h, As[t], As[c], a[t], a[c], d[t], d[c], alfaE);
    const TPrzekrojPaska trwaly = PrzekrojPaska(h, As[t], As[c], a[t], a[c], d[t], d[c], alfaT);
    // PN-B halves the factor for plain bars (steel codes below 6); PN-EN
    // 1992-1-1 (7.19) has no such factor (every EN grade of the list is
    // ribbed): ζ = 1 − 0.5·(Mcr/M)² under sustained load.
    const double beta1 = NormaENZelbetu(w) || z.Stal[t] >= 6 ? 1.0 : 0.5;
    const TSztywnosciPrzekroju k =
        SztywnosciPrzekroju(bezZbrojenia, krotki.W, h, std::fabs(dlugie[t]), std::fabs(calkowite[t]), alfaT, alfaE,
                            beta1, trwaly.II, krotki.II, trwaly.III, krotki.III, z.Ecm, z.Fctm, z.Poisson, Es);
    if (k.kL > wynik.k.kL) {
      wynik.k = k;
      wynik.Warstwa = t + 1;
    }
  }
  return wynik;
}

bool UgieciaWezla(Wyniki& w, std::int32_t n, double& dlugie, double& calkowite) {
  const TPasmo& p = Pasmo(w);
  const std::int32_t N = w.LiczbaWezlow();
  if (n < 1 || n > N) return false;
  const PlikZadania prs = w.Plik("PRS", sizeof(TWynikSchematu));
  TWynikSchematu u{};
  if (!OdczytUdany(w, prs, prs.Czytaj(static_cast<std::int64_t>(p.WariantDlugi - 1) * N + (n - 1), u))) return false;
  dlugie = calkowite = u.Przemieszczenia[2];
  if (p.WariantCalkowity == p.WariantDlugi) return true;
  if (!OdczytUdany(w, prs, prs.Czytaj(static_cast<std::int64_t>(p.WariantCalkowity - 1) * N + (n - 1), u)))
    return false;
  calkowite = u.Przemieszczenia[2];
  return true;
}

bool WspolczynnikiPasma(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TPasmo& p = s.Pasmo;
  TMapaRys& r = s.MapaRys;
  if (!w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) {
    s.RysaPlyty = {};
    if (!DaneUgiecPlyty(w)) return false;
  }
  if (!CzytajRysyMiejsca(w, "RYP", 1)) return false;
  p.WariantDlugi = s.RysaPlyty.Wariant;
  p.WariantCalkowity = s.RysaPlyty.WariantCalkowity == 0 ? p.WariantDlugi : s.RysaPlyty.WariantCalkowity;
  if (p.WariantDlugi < 1) return false;

  const std::size_t E = w.ElementyPlaskie.size();
  if (s.ZbrojenieWPunktach.empty()) {
    static_cast<void>(CzytajPlik(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)), s.ZbrojenieWPunktach));  // its message is shown
    s.ZbrojenieWPunktach.resize(E, TZbrojeniePlyty{});
  }
  (void)CzytajZestaw(w, 1, s.AktualneDaneZelb);  // a set the file does not hold leaves the data as they were
  if (!HistoriePasma(w)) return false;

  std::int32_t zestaw = 1;
  p.WspolczynnikiElementow.assign(E, 1.0);
  for (std::size_t i = 0; i < E; ++i) {
    TWspolczynnikPunktu k;
    if (WspolczynnikElementu(w, static_cast<std::int32_t>(i + 1), zestaw, k)) p.WspolczynnikiElementow[i] = k.k.kL;
  }
  // The values shown: kL per shown element without an overloaded layer,
  // or per node the mean over such elements around it.
  auto liczony = [&](std::size_t i) {
    return i < s.ZbrojenieWPunktach.size() && s.ZbrojenieWPunktach[i].Miejsce != 0 &&
           !Przeciazony(s.ZbrojenieWPunktach[i]) && ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1));
  };
  if (p.Liczby) {
    r.WartosciMapyRys.assign(E, 0.0);
    for (std::size_t i = 0; i < E; ++i)
      if (liczony(i)) r.WartosciMapyRys[i] = p.WspolczynnikiElementow[i];
  } else {
    const std::size_t N = static_cast<std::size_t>(std::max(0, w.LiczbaWezlow()));
    std::vector<double> suma(N, 0.0);
    std::vector<int> ile(N, 0);
    for (std::size_t i = 0; i < E; ++i) {
      if (!liczony(i)) continue;
      for (std::int32_t n : w.ElementyPlaskie[i].Wezly)
        if (n >= 1 && n <= static_cast<std::int32_t>(N))
          suma[static_cast<std::size_t>(n - 1)] += p.WspolczynnikiElementow[i], ++ile[static_cast<std::size_t>(n - 1)];
    }
    r.WartosciMapyRys.assign(N, 0.0);
    for (std::size_t n = 0; n < N; ++n)
      if (ile[n] > 0) r.WartosciMapyRys[n] = suma[n] / ile[n];
  }
  MaksymalneUgiecia(w);
  return true;
}

void WybierzWezelPasma(Wyniki& w, std::int32_t n) {
  TPasmo& p = Pasmo(w);
  double d = 0, c = 0;
  if (!UgieciaWezla(w, n, d, c)) return;
  p.WezelUgiecia = n;
  p.UgiecieSprezysteDlugo = d;
  p.UgiecieSprezysteCalk = c;
}

bool UgieciePasma(Wyniki& w, std::int32_t e) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TPasmo& p = s.Pasmo;
  if (MiejsceElementu(w, e) == 0 || Przeciazony(s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)])) return false;
  std::int32_t zestaw = 0;
  TWspolczynnikPunktu k;
  if (!WspolczynnikElementu(w, e, zestaw, k)) return false;
  p.ElementWplywu = e;
  p.kL = k.k.kL, p.kSL = k.k.kSL, p.kST = k.k.kST;
  p.WarstwaWplywu = k.Warstwa;
  p.UgiecieRzeczywisteDlugo = p.UgiecieSprezysteDlugo * p.kL;
  p.UgiecieRzeczywisteCalk = p.UgiecieSprezysteCalk * p.kST - p.UgiecieSprezysteDlugo * p.kSL + p.UgiecieRzeczywisteDlugo;
  return true;
}

void ListaPasma(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TPasmo& p = s.Pasmo;
  const TRysaPlyty& r = s.RysaPlyty;
  auto wiersz = [&w](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  auto L = [&w](const std::string& t) { return OpisMaterialu(w, t); };
  auto nazwa = [&w](std::int32_t v) {
    TSchematObciazen o{};
    const bool jest = v >= 1 && w.Plik("WAR", sizeof(TSchematObciazen)).Czytaj(v - 1, o) == StanPliku::Ok;
    return std::to_string(v) + " (" + (jest ? o.Nazwa.Tekst() : "") + ")";
  };
  auto liczba = [&w](double x, int miejsca) { return FormatujWartosc(w.Liczby, 2, 8, miejsca, x); };
  const bool calkowite = s.RysaPlyty.WariantCalkowity != 0 && p.WariantCalkowity != p.WariantDlugi;
  w.BuforListy.Linie.clear();
  wiersz(" " + L("Ugięcia zarysowanej płyty wg") +
         (NormaENZelbetu(w) ? ": PN-EN 1992-1-1:2008" : ": PN-B-03264:2002"));
  wiersz(" " + L("Wariant obciążeń długotwałych") + ": " + nazwa(p.WariantDlugi));
  if (calkowite) wiersz(" " + L("Wariant obciążeń całkowitych") + " : " + nazwa(p.WariantCalkowity));
  wiersz(" " + L(r.Dzialanie == 2 ? "Wymuszenie" : "Obciążenie") + ": " + SlowoTrwaniaRys(r));
  wiersz(" ");
  WierszSkretuRys(w);
  wiersz(" ");
  WierszCementuRys(w, r);
  wiersz(" ");
  wiersz(" " + L("Wiek obiektu od chwili związania betonu") + ": " + std::to_string(r.T - r.T0) + " dni");
  wiersz(" " + L("Wiek betonu w chwili obciążenia") + ": " + std::to_string(r.T0) + " dni");
  wiersz(" " + L("Wilgotność powietrza w początkowym okresie wiązania betonu") + ": " + std::to_string(r.Wilgotnosc) +
         "%");
  TabelaTemperaturRys(w, r, r.T);
  wiersz(" ");
  wiersz(" " + L("Parametr reologiczny") + ": " + "h[m]   fi_tTt0");
  wiersz(" ");
  static const char* kWarstwy[4] = {"dolne X", "dolne Y", "górne X", "górne Y"};
  if (p.Warstwa == 0 && p.WarstwaWplywu >= 1)
    wiersz(" " + L("Maksymalny wpływ na ugięcie ma zarysowanie") + " " + kWarstwy[p.WarstwaWplywu - 1]);
  else if (p.Warstwa >= 1)
    wiersz(" " + L("Uwgzlędniono tylko wpływ zarysowań") + ": " + kWarstwy[p.Warstwa - 1]);
  const std::size_t e = static_cast<std::size_t>(std::max(1, p.ElementWplywu) - 1);
  const Punkt3 srodek = e < w.SrodkiPlaskich.size() ? w.SrodkiPlaskich[e] : Punkt3{};
  wiersz(" " + L("Wpływ zarysowania z miejsca") + " (X=" + liczba(srodek[0], 3) + " m; Y=" + liczba(srodek[1], 3) + " m)");
  wiersz(" " + L("Zmiana ugięć długotrwałych") + ": " + liczba(p.kL, 2) + "x");
  const std::size_t n = static_cast<std::size_t>(std::max(1, p.WezelUgiecia) - 1);
  const Punkt3 wezel = n < w.WspolrzedneWezlow.size() ? w.WspolrzedneWezlow[n] : Punkt3{};
  wiersz(" " + L("Ugięcie w miejscu") + " (X=" + liczba(wezel[0], 3) + " m; Y=" + liczba(wezel[1], 3) + " m)");
  auto ugiecia = [&](double sprezyste, double rzeczywiste) {
    wiersz("                  " + L("Sprężyste") + "= " + liczba(sprezyste * 1000, 1) + " mm;     " + L("Rzeczywiste") +
           "= " + liczba(rzeczywiste * 1000, 1) + " mm");
  };
  wiersz(" " + L("Dla obciążeń długotrwałych") + ":");
  ugiecia(p.UgiecieSprezysteDlugo, p.UgiecieRzeczywisteDlugo);
  if (calkowite) {
    wiersz("   " + L("Dla obciążeń całkowitych") + ":");
    ugiecia(p.UgiecieSprezysteCalk, p.UgiecieRzeczywisteCalk);
  }
}

bool UgieciaSGU(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.MapaRys.WarstwaRysAktywna = false;
  s.DaneHistoriiObciazen.clear();
  s.TrybListyZelbetu = false;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  PlikZadania zbo = PlikZestawow(w);
  if (LiczbaZestawow(w) < 1) {
    Komunikat(w, "UWAGA", "Oblicz na nowo zbrojenie");
    (void)UsunPlik(w, zbo);  // its message is shown
    return false;
  }
  if (s.ZbrojenieWPunktach.empty()) {
    (void)CzytajZestaw(w, 1, s.AktualneDaneZelb);  // a set the file does not hold leaves the data as they were
    w.Menu.ObliczenObw = s.AktualneDaneZelb.Wariant == 0;
    w.Menu.CharakterWar = s.AktualneDaneZelb.Wariant > w.LiczbaBazowych();
    w.Menu.ObliczenWar = !w.Menu.ObliczenObw && !w.Menu.CharakterWar;
    (void)ZmienWariant(w);  // called for the variant menu it settles
    const std::size_t E = static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich()));
    // A mesh changed since the design: its results, the sets and the crack
    // data of the kind are stale and go.
    auto nieaktualne = [&](const PlikZadania& wyniki, const char* rysy) {
      if (wyniki.LiczbaRekordow() == static_cast<std::int64_t>(E)) return false;
      (void)UsunPlik(w, wyniki);  // its message is shown
      (void)UsunPlik(w, zbo);  // its message is shown
      const PlikZadania r = w.Plik(rysy, sizeof(TRysaPlyty));
      if (r.Istnieje()) (void)UsunPlik(w, r);  // its message is shown
      return true;
    };
    if (plyta) {
      PlikZadania zbp = w.Plik("ZBP", sizeof(TZbrojeniePlyty));
      if (nieaktualne(zbp, "RYP")) return false;
      static_cast<void>(CzytajPlik(w, zbp, s.ZbrojenieWPunktach));  // its message is shown
    } else {
      PlikZadania zb3 = w.Plik("ZB3", sizeof(TZbrojeniePowloki));
      if (nieaktualne(zb3, "RYS")) return false;
      std::vector<TZbrojeniePowloki> r;
      static_cast<void>(CzytajPlik(w, zb3, r));  // its message is shown
      s.ZbrojenieWPunktach.clear();
      for (const TZbrojeniePowloki& z : r) s.ZbrojenieWPunktach.push_back(RekordStanuPowloki(z, true));
    }
  }
  s.WarstwaPrzeciazona = {};
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
    for (int k = 0; k < 4; ++k)
      if (r.Pola[k] < 0) s.WarstwaPrzeciazona[static_cast<std::size_t>(k)] = true;
  const bool przeciazone = std::any_of(s.WarstwaPrzeciazona.begin(), s.WarstwaPrzeciazona.end(), [](bool b) { return b; });
  return !przeciazone || Komunikat(w, "PYTANIE", "W modelu są strefy przeciążone", "Obliczyć ugięcia?", "Tak", "Nie");
}

bool SprawdzZbrojenieDoUgiec(Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
  const bool klasa = std::any_of(mat.begin(), mat.end(), [&s](const TMaterial& m) {
    return m.Klasa == s.AktualneDaneZelb.Beton;
  });
  if (!klasa && !Komunikat(w, "PYTANIE", "Zmieniono klasę betonu", "Kontynuować?", "Tak", "Nie")) return false;
  std::array<bool, 4> zle{};
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
    if (r.Miejsce != 0)
      for (int k = 0; k < 4; ++k)
        if (!(r.Srednice[k] > 0) || !(r.Otuliny[k] > 0)) zle[static_cast<std::size_t>(k)] = true;
  static const char* kWarstwy[4] = {"Dół X", "Dół Y", "Góra X", "Góra Y"};
  std::string opis;
  for (int k = 0; k < 4; ++k)
    if (zle[static_cast<std::size_t>(k)]) opis += (opis.empty() ? "" : "/") + std::string(kWarstwy[k]);
  if (!opis.empty()) {
    Komunikat(w, "BŁĄD", "Źle zadane zbrojenie własne", opis);
    return false;
  }
  return true;
}

}  // namespace qd6::wyniki
