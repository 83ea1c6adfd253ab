#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// ---------------------------------------------------------------------------
// Crack data records

std::size_t RozmiarRekorduRys(Wyniki& w, const std::string& e) {
  if (e == "RY3") return sizeof(TRysaPowloki);
  if (e == "RYT" && !NormaENZelbetu(w)) return sizeof(TRysaTarczy);
  return sizeof(TRysaPlyty);
}

void UporzadkujCzasyRysy(Wyniki& w, TRysaPlyty& r, const std::string& e, std::int32_t nr) {
  std::swap(r.T0, r.T);
  if (nr < 1) return;
  if (e == "RY3") {
    PlikZadania plik = w.Plik(e, sizeof(TRysaPowloki));
    TRysaPowloki p{};
    if (plik.Czytaj(nr - 1, p) != StanPliku::Ok) return;
    p.Plyta = r;
    static_cast<void>(ZapisUdany(w, plik, plik.Zapisz(nr - 1, p)));  // its message is shown
    return;
  }
  if (RozmiarRekorduRys(w, e) != sizeof(TRysaPlyty)) return;
  static_cast<void>(ZapisUdany(w, w.Plik(e, sizeof(TRysaPlyty)), w.Plik(e, sizeof(TRysaPlyty)).Zapisz(nr - 1, r)));  // its message is shown
}

bool CzytajRysyMiejsca(Wyniki& w, const std::string& e, std::int32_t nr) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (nr < 1) nr = 1;
  const std::size_t rozmiar = RozmiarRekorduRys(w, e);
  if (rozmiar == sizeof(TRysaTarczy)) {
    TRysaTarczy t{};
    if (w.Plik(e, rozmiar).Czytaj(0, t) != StanPliku::Ok) return false;
    s.RysaTarczy = t;
    return true;
  }
  if (rozmiar == sizeof(TRysaPowloki)) {
    TRysaPowloki p{};
    if (w.Plik(e, rozmiar).Czytaj(nr - 1, p) != StanPliku::Ok) return false;
    s.RysaPlyty = p.Plyta;
    s.RysaTarczy = p.Tarcza;
  } else {
    TRysaPlyty r{};
    if (w.Plik(e, rozmiar).Czytaj(nr - 1, r) != StanPliku::Ok) return false;
    s.RysaPlyty = r;
  }
  if (s.RysaPlyty.T < s.RysaPlyty.T0) UporzadkujCzasyRysy(w, s.RysaPlyty, e, nr);
  return true;
}

void UstalWariantyDoRys(Wyniki& w, std::int32_t v) {
  auto& lista = w.ZelbetPlyt.WariantyDoRys;
  lista.clear();
  if (v > 0) {
    lista.push_back(v);
    return;
  }
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  const std::size_t n = std::min<std::size_t>(war.size(), std::max(0, w.LiczbaWariantow()));
  for (std::size_t i = 0; i < n; ++i)
    if (war[i].Rysy == 1) lista.push_back(static_cast<std::int32_t>(i + 1));
}

bool SprawdzPlikRys(Wyniki& w, const std::string& e) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::size_t rozmiar = RozmiarRekorduRys(w, e);
  PlikZadania plik = w.Plik(e, rozmiar);
  if (!plik.Istnieje()) return false;
  std::vector<std::uint8_t> bajty;
  const StanPliku stan = plik.CzytajSurowe(bajty);
  std::int64_t n = static_cast<std::int64_t>(bajty.size() / rozmiar);
  // A file of the other code's layout (840 against 24 bytes) is not read.
  const bool zlyUklad = stan != StanPliku::Ok || n < 1 || (rozmiar == sizeof(TRysaTarczy) && n != 1);
  if (zlyUklad) {
    static_cast<void>(UsunPlik(w, plik));  // its message is shown
    return false;
  }
  std::int32_t wariant = 0;
  if (rozmiar == sizeof(TRysaTarczy)) {
    std::memcpy(&s.RysaTarczy, bajty.data(), rozmiar);
    wariant = s.RysaTarczy.Wariant;
  } else {
    // Padded with copies of the last record up to the number of places.
    const std::int64_t miejsca = LiczbaZestawow(w);
    for (; n < miejsca; ++n) static_cast<void>(ZapisUdany(w, plik, plik.DopiszSurowe(bajty.data() + (bajty.size() - rozmiar), 1)));  // its message is shown
    // Whether the records mix the flagged crack variants (0) with single
    // ones: the crack menu then offers no choice of several places.
    TMapaRys& r = s.MapaRys;
    r.RekordRysWariantZero = r.RekordRysWariantPojedynczy = false;
    for (std::size_t k = 0; k + rozmiar <= bajty.size(); k += rozmiar) {
      std::int32_t v = 0;
      std::memcpy(&v, bajty.data() + k, sizeof v);
      if (v == 0) r.RekordRysWariantZero = true;
      if (v > 0) r.RekordRysWariantPojedynczy = true;
    }
    if (!CzytajRysyMiejsca(w, e, std::max(1, s.NrMiejsca))) return false;
    if (e == "RYP" && RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana)
      s.RysaPlyty.Wariant = 1;
    wariant = s.RysaPlyty.Wariant;
    if (e == "RYP" && w.Plik("WAR", sizeof(TSchematObciazen)).LiczbaRekordow() < wariant) {
      static_cast<void>(UsunPlik(w, plik));  // its message is shown
      return false;
    }
  }
  UstalWariantyDoRys(w, wariant);
  const bool dobry = (wariant >= 1 && wariant <= w.LiczbaWariantow()) || (wariant == 0 && !s.WariantyDoRys.empty());
  if (!dobry) static_cast<void>(UsunPlik(w, plik));  // its message is shown
  return dobry;
}

// ---------------------------------------------------------------------------
// Load-duration history

namespace {

struct Okres {
  double dni, temperatura;
};

double WiekTemperaturowy(const std::vector<Okres>& l) {
  double t = 0;
  for (const Okres& o : l) t += std::exp(-(4000 / (273 + o.temperatura) - 13.65)) * o.dni;
  return t;
}

}  // namespace

bool HistoriaObciazenRysy(Wyniki& w, std::int32_t m, std::int32_t g) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  if (m < 1 || g < 1 || m > s.LiczbaMaterialowHistorii || g > G) return false;
  std::array<double, 5>& wpis = s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))];
  if (wpis[0] == 0) return false;
  const TRysaPlyty& r = s.RysaPlyty;
  const double t0 = r.T0, t = r.T;

  // The history split at the loading age.
  std::vector<Okres> przed, po;
  int liczba = 0;
  while (liczba < 100 && r.Okresy[liczba] >= 1) ++liczba;
  if (liczba <= 1) {
    const double T1 = liczba == 1 ? r.Temperatury[0] : 20.0;
    przed.push_back({t0, T1});
    po.push_back({t - t0, T1});
  } else {
    double koniec = 0, sumaPrzed = 0;
    bool przekroczony = false;
    for (int k = 0; k < liczba; ++k) {
      const double dni = r.Okresy[k], T = r.Temperatury[k];
      koniec += dni;
      if (przekroczony) {
        po.push_back({dni, T});
      } else if (koniec <= t0) {
        przed.push_back({dni, T});
        sumaPrzed += dni;
      } else {
        przekroczony = true;
        if (przed.empty())
          przed.push_back({t0, T});
        else if (sumaPrzed < t0)
          przed.push_back({t0 - sumaPrzed, T});
        po.push_back({koniec - t0, T});
      }
    }
    if (koniec < t) po.push_back({t - koniec, static_cast<double>(r.Temperatury[liczba - 1])});
  }

  const double t0T = WiekTemperaturowy(przed);
  const double tT = t0T + WiekTemperaturowy(po);
  double t0p = t0T;
  if (r.Cement == 2) t0p = t0T * std::pow(9 / (2 + std::pow(t0T, 1.2)) + 1, -1.0);
  if (r.Cement == 3) t0p = t0T * std::pow(9 / (2 + std::pow(t0T, 1.2)) + 1, 1.0);
  if (t0p < 0.5) t0p = 0.5;

  double h0 = 1000 * wpis[0];
  if (s.AktualneDaneZelb.Obiekt != 0) h0 *= 2;
  const double RH = r.Wilgotnosc, fcm = wpis[1];
  const double czlonRH = 1.5 * (1 + std::pow(0.012 * RH, 18)) * h0;
  double betaH = 0;
  if (NormaENZelbetu(w) && fcm > 35) {
    const double a3 = std::sqrt(35 / fcm);
    betaH = std::min(czlonRH + 250 * a3, 1500 * a3);
  } else {
    betaH = std::min(czlonRH + 250, 1500.0);
  }
  const double delta = tT - t0p;
  if (delta <= 0) {
    Komunikat(w, "UWAGA", "Błędne czasy", "Zadaj nowe dane do rys");
    return false;
  }
  const double betaC = std::pow(delta / (betaH + delta), 0.3);
  const double betaT0 = 1 / (0.1 + std::pow(t0p, 0.2));
  const double betaFcm = 16.8 / std::sqrt(fcm);
  const double podstawa = (1 - RH / 100) / (0.1 * std::cbrt(h0));
  double fiRH = 1 + podstawa;
  if (fcm > 35) fiRH = (1 + podstawa * std::pow(35 / fcm, 0.7)) * std::pow(35 / fcm, 0.2);
  const double fi = fiRH * betaFcm * betaT0 * betaC;
  wpis[4] = fi;
  const double Es = s.ModulSprezystosciStali, Ecm = wpis[2];
  if (r.Trwanie == 1)
    wpis[3] = Es / Ecm;
  else if (r.Trwanie == 2)
    wpis[3] = 15.0;
  else
    wpis[3] = Es / Ecm * (1 + fi);
  return true;
}

bool HistorieObciazenRysy(Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  for (std::int32_t m = 1; m <= s.LiczbaMaterialowHistorii; ++m)
    for (std::int32_t g = 1; g <= G; ++g)
      if (s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][2] > 0 && !HistoriaObciazenRysy(w, m, g))
        return false;
  return true;
}

// ---------------------------------------------------------------------------
// Crack width of a plate or shell point

TPrzekrojPaska PrzekrojPaska(double h, double At, double Ac, double at, double ac, double dt, double hc, double alfa) {
  TPrzekrojPaska p;
  const double A = h + alfa * (At + Ac);
  const double S = h * h / 2 + alfa * (Ac * hc + At * at);
  const double y = S / A, wz = h - y;
  p.II = wz * wz * wz / 3 + y * y * y / 3 + alfa * (Ac * (wz - ac) * (wz - ac) + At * (y - at) * (y - at));
  p.W = p.II / y;
  const double aA = alfa * (At + Ac);
  p.x = -aA + std::sqrt(std::fabs(aA * aA + 2 * alfa * (At * dt + Ac * ac)));
  p.III = p.x * p.x * p.x / 3 + alfa * (At * (dt - p.x) * (dt - p.x) + Ac * (p.x - ac) * (p.x - ac));
  return p;
}

std::array<double, 4> RysaWPunkcie(Wyniki& w, std::int32_t j, std::int32_t m, double theta, std::int32_t g,
                                   const std::array<double, 4>& momenty, TZbrojeniePlyty& R,
                                   std::array<TRysaEN, 4>* skladniki) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  std::array<double, 4> wk{};
  if (skladniki) *skladniki = {};
  if (g < 1 || g > static_cast<std::int32_t>(s.GrubosciElementow.size()) || z.Ecm <= 0) return wk;
  const double hX = s.GrubosciElementow[g - 1][0], hY = s.GrubosciElementow[g - 1][1];
  if (!DaneRysPoprawne(w, j, hX, {momenty[0], momenty[1], momenty[2], momenty[3], theta}, "Moment zginający") ||
      !DaneRysPoprawne(w, j, hY, {}, ""))
    return wk;
  const std::array<double, 4> h = {hX, hY, hX, hY};
  const double Es = s.ModulSprezystosciStali;
  const double alfaE = Es / z.Ecm;
  double alfaT = 0;
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  if (m >= 1 && m <= s.LiczbaMaterialowHistorii && g <= G)
    alfaT = s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][3];
  // Without a load history the short-term ratio serves.
  if (alfaT <= 0) alfaT = alfaE;

  if (theta > M_PI)
    theta -= M_PI;
  else if (std::fabs(theta) >= M_PI / 4)
    theta += theta >= 0 ? -M_PI / 2 : M_PI / 2;
  const double c2 = std::cos(theta) * std::cos(theta), s2 = std::sin(theta) * std::sin(theta);
  double fct = z.Fctm;
  if (en && s.RysaPlyty.FctEff > 0) fct = s.RysaPlyty.FctEff;
  const double beta2 = s.RysaPlyty.Trwanie == 1 ? 1.0 : (s.RysaPlyty.Trwanie == 2 ? 0.75 : 0.5);

  bool dodano = true;
  for (int przebieg = 0; przebieg < 100 && dodano; ++przebieg) {
    dodano = false;
    wk = {};
    if (skladniki) *skladniki = {};
    std::array<double, 4> As{}, a{}, d{};
    for (int k = 0; k < 4; ++k) {
      if (R.Zadane[k] > 0)
        As[k] = R.Zadane[k];
      else if (R.Pola[k] > 0)
        As[k] = en ? LiczbaPretowZPola(R.Srednice[k], R.Pola[k]) * M_PI * R.Srednice[k] * R.Srednice[k] / 4
                   : R.Pola[k];
      As[k] *= 1e-6;
    }
    for (int k = 0; k < 4; ++k)
      if (R.Pola[k] < 0) {
        // An overloaded layer: under PN-B it has no bars; under PN-EN the
        // other layer of its face loses them.
        if (en)
          As[k ^ 1] = 0;
        else
          As[k] = 0;
      }
    for (int k = 0; k < 4; ++k) {
      a[k] = R.Zadane[k] != 0 ? (SrednicaZastepcza(en, R.Srednice[k]) / 2 + R.Otuliny[k]) / 1000
                              : (SrednicaZastepcza(en, z.Srednica[k]) / 2 + z.Otulina[k]) / 1000;
      d[k] = h[k] - a[k];
    }
    if (*std::min_element(d.begin(), d.end()) < 0) return wk;

    // Tension layer, compression layer of the four cases.
    const int rozc[4] = {0, 1, 2, 3}, scisk[4] = {2, 3, 0, 1};
    std::array<TPrzekrojPaska, 4> krotki, trwaly;
    for (int k = 0; k < 4; ++k) {
      const int t = rozc[k], c = scisk[k];
      krotki[k] = PrzekrojPaska(h[k], As[t], As[c], a[t], a[c], d[t], d[c], alfaE);
      trwaly[k] = PrzekrojPaska(h[k], As[t], As[c], a[t], a[c], d[t], d[c], alfaT);
    }
    auto mcr = [&](int p, int q) {
      if (As[p] > 0 && As[q] > 0) return (krotki[p].W + krotki[q].W) / 2 * fct * 1000;
      if (As[p] > 0) return krotki[p].W * fct * 1000;
      if (As[q] > 0) return krotki[q].W * fct * 1000;
      return (krotki[p].W + krotki[q].W) / 2 * fct * 1000;
    };
    const double McrB = mcr(0, 1), McrT = mcr(2, 3);
    if (McrB > 0 && McrB < s.MinMomentRysujacyDol) s.MinMomentRysujacyDol = McrB;
    if (McrT > 0 && McrT < s.MinMomentRysujacyGora) s.MinMomentRysujacyGora = McrT;
    std::array<double, 4> M{};
    for (int k = 0; k < 4; ++k) {
      const bool dol = k < 2;
      const double mc = dol ? McrB : McrT;
      const bool znak = dol ? momenty[k] >= 0 : momenty[k] <= 0;
      M[k] = znak && std::fabs(momenty[k]) > mc ? std::fabs(momenty[k]) : 0;
    }

    if (en) {
      // PN-EN 1992-1-1 7.3.4 on the cracked layers.
      TWarstwyRysEN d;
      d.h = h, d.As = As, d.a = a, d.M = M, d.Theta = theta;
      for (int k = 0; k < 4; ++k) {
        d.fi[k] = R.Zadane[k] != 0 ? R.Srednice[k] : z.Srednica[k];
        d.x[k] = trwaly[k].x, d.III[k] = trwaly[k].III;
      }
      d.FctEff = fct, d.AlfaT = alfaT, d.AlfaE = alfaE, d.Es = Es;
      d.Kt = WspolczynnikKtRysEN(s.RysaPlyty.Trwanie);
      const std::array<TRysaEN, 4> r = RysyWarstwEN(d);
      for (int k = 0; k < 4; ++k) wk[k] = r[k].Wk;
      if (skladniki) *skladniki = r;
    }
    std::array<double, 4> srm{};
    for (int k = 0; k < 4 && !en; ++k) {
      if (M[k] == 0 || As[k] <= 0) continue;
      const bool zebrowane = z.Stal[k] >= 6;
      const double k1 = zebrowane ? 0.8 : 1.6;
      const double Act = std::min(2.5 * a[k] * 1e6, 0.333 * (h[k] - trwaly[k].x) * 1e6);
      const double ro = As[k] * 1e6 / Act;
      const double fi = R.Zadane[k] != 0 ? R.Srednice[k] : z.Srednica[k];
      srm[k] = 50 + 0.25 * k1 * 0.5 * fi / ro;
    }
    const std::array<double, 4> sr = {c2 * srm[0] + s2 * srm[1], s2 * srm[0] + c2 * srm[1], c2 * srm[2] + s2 * srm[3],
                                      s2 * srm[2] + c2 * srm[3]};
    const bool wymuszenie = s.RysaPlyty.Dzialanie == 2;
    for (int k = 0; k < 4 && !en; ++k) {
      if (M[k] == 0 || As[k] <= 0) continue;
      const double beta1 = z.Stal[k] >= 6 ? 1.0 : 0.5;
      double beta = 1.7;
      if (wymuszenie) beta = h[k] <= 0.3 ? 1.3 : (h[k] >= 0.8 ? 1.7 : 1.3 + 0.4 * (h[k] - 0.3) / 0.5);
      const double Mcr = krotki[k].W * fct;
      const double sigmaSr = alfaT * Mcr * (h[k] - trwaly[k].x - a[k]) / trwaly[k].III;
      const double sigmaS = sigmaSr * M[k] / 1000 / Mcr;
      double eps = (1 - beta1 * beta2 * (sigmaSr / sigmaS) * (sigmaSr / sigmaS)) * sigmaS / Es;
      eps = std::max(eps, 0.4 * sigmaS / Es);
      wk[k] = beta * sr[k] * eps;
    }

    // No bars hold a crack to a width of 0: a limit that is not above 0
    // adds none.
    auto dodaj = [&](int k, double granica) {
      if (!(granica > 0) || !(wk[k] > granica)) return;
      const double fi = R.Srednice[k];
      if (R.Zadane[k] != 0) {
        R.Zadane[k] += static_cast<float>(M_PI * fi * fi / 4);
      } else {
        const double fz = z.Srednica[k];
        const int n = fz > 0 ? static_cast<int>(4 * R.Pola[k] / (M_PI * fz * fz)) : 0;
        R.Zadane[k] = static_cast<float>((n + 2) * M_PI * fi * fi / 4);
      }
      dodano = true;
    };
    dodaj(0, s.GranicaDozbrojeniaDol);
    dodaj(1, s.GranicaDozbrojeniaDol);
    dodaj(2, s.GranicaDozbrojeniaGora);
    dodaj(3, s.GranicaDozbrojeniaGora);
  }
  if (wk[0] > 0 || wk[1] > 0) s.MaksRysaDol = std::max(s.MaksRysaDol, std::max(wk[0], wk[1]));
  if (wk[2] > 0 || wk[3] > 0) s.MaksRysaGora = std::max(s.MaksRysaGora, std::max(wk[2], wk[3]));
  return wk;
}

// ---------------------------------------------------------------------------
// Bad input of a crack map

bool BledneDaneRys(Wyniki& w, std::int32_t j, const char* pole) {
  std::string& b = w.ZelbetPlyt.MapaRys.BledneDane;
  if (b.empty()) b = std::string(pole) + " (element " + std::to_string(j) + ")";
  return false;
}

bool DaneRysPoprawne(Wyniki& w, std::int32_t j, double h, std::initializer_list<double> sily, const char* poleSil) {
  if (!std::isfinite(h) || !(h > 0)) return BledneDaneRys(w, j, "Grubość elementu");
  for (double f : sily)
    if (!std::isfinite(f)) return BledneDaneRys(w, j, poleSil);
  return true;
}

void ZglosBledneDaneRys(Wyniki& w) {
  TMapaRys& r = w.ZelbetPlyt.MapaRys;
  if (r.BledneDane.empty() || r.BledneDaneZgloszone) return;
  r.BledneDaneZgloszone = true;
  Komunikat(w, "UWAGA", "Niepoprawne dane", r.BledneDane);
}

// ---------------------------------------------------------------------------
// Crack width of a membrane point, PN-B

double RysaTarczyWKierunku(Wyniki& w, int kierunek, const TZbrojeniePlyty& R, double sigma, double h, double heff,
                           double As) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (As == 0 || !(sigma > z.Fctm)) return 0;
  const int k = kierunek == 2 ? 1 : 0;
  const bool zebrowane = z.Stal[k] >= 7;
  const double k1 = zebrowane ? 0.8 : 1.6, beta1 = zebrowane ? 1.0 : 0.5;
  const double ro = As / heff / 1000;
  const double srm = 0.25 * k1 * R.Srednice[k] / ro + 50;
  const double beta2 = s.RysaTarczy.Dlugotrwale ? 0.5 : 1.0;
  const double sigmaS = sigma * h / As * 1e6, sigmaSr = z.Fctm * h / As * 1e6;
  const double eps = (1 - (sigmaSr / sigmaS) * (sigmaSr / sigmaS) * beta1 * beta2) * sigmaS / 200000;
  double beta = 1.7;
  if (s.RysaTarczy.Wymuszenie) beta = h < 0.3 ? 1.3 : (h <= 0.8 ? 1.3 + (1000 * h - 300) * 0.0008 : 1.7);
  return beta * srm * eps;
}

std::array<double, 2> DozbrojTarczeDoRysy(Wyniki& w, TZbrojeniePlyty& R, double s1, double s2, double h) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const TRysaTarczy& t = s.RysaTarczy;
  std::array<double, 2> wk{};
  bool dodano = true;
  for (int przebieg = 0; przebieg < 100 && dodano; ++przebieg) {
    dodano = false;
    const double AsX = R.Zadane[0] > 0 ? R.Zadane[0] : R.Pola[0];
    const double AsY = R.Zadane[1] > 0 ? R.Zadane[1] : R.Pola[1];
    static const double kOtulina[5] = {10, 15, 20, 20, 25};
    double c = z.KlasaEkspozycji <= 4 ? kOtulina[z.KlasaEkspozycji] : 40;
    const double fiX = R.Srednice[0], fiY = R.Srednice[1];
    const double zewn = t.PionoweZewnatrz ? z.Srednica[1] : z.Srednica[0];
    c = std::max(c, t.KruszywoPonad32 ? zewn + 5 : zewn);
    if (t.WGruncie) c = std::max(c, 40.0);
    c = c + t.DeltaC - z.DeltaC;
    double dX = 0, dY = 0;
    if (t.PionoweZewnatrz) {
      dY = c + fiY / 2;
      dX = c + fiY + fiX / 2;
    } else {
      dX = c + fiX / 2;
      dY = c + fiX + fiY / 2;
    }
    const double heffX = std::min(1000 * h, 5 * dX), heffY = std::min(1000 * h, 5 * dY);
    wk[0] = RysaTarczyWKierunku(w, 1, R, s1, h, heffX, AsX);
    wk[1] = RysaTarczyWKierunku(w, 2, R, s2, h, heffY, AsY);
    if (!(s.GranicaDozbrojeniaTarczy > 0)) break;  // a limit of 0 adds no bars, as for plates
    for (int k = 0; k < 2; ++k) {
      if (!(wk[k] > s.GranicaDozbrojeniaTarczy)) continue;
      const double fi = R.Srednice[k];
      const double a1 = M_PI * fi * fi / 4;
      if (R.Zadane[k] != 0) {
        R.Zadane[k] += static_cast<float>(a1);
      } else {
        const int n = a1 > 0 ? static_cast<int>(R.Pola[k] / a1) : 0;
        R.Zadane[k] = static_cast<float>((n + 2) * a1);
      }
      // The crack map tells the user that bars were added to the points.
      dodano = s.ZbrojenieDodaneRysy = true;
    }
  }
  return wk;
}

// ---------------------------------------------------------------------------
// Crack width of a membrane point, PN-EN

std::array<double, 2> SzerokoscRysTarczyEN(Wyniki& w, double tX, double tY, double, TZbrojeniePlyty& R, double theta,
                                           double fi, double h, std::array<TRysaEN, 2>* skladniki) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (theta > M_PI / 2) theta -= M_PI;
  if (theta < -M_PI / 2) theta = M_PI - theta;
  theta = std::fabs(theta);
  const double c = z.OtulinaMin[1], f1 = z.Srednica[0], f2 = z.Srednica[1];
  double aX, aY, cX, cY;
  if (s.RysaPlyty.Strona == 0) {
    aX = (c + f1 / 2) / 1000, aY = (c + f1 + f2 / 2) / 1000, cX = c / 1000, cY = (c + f1) / 1000;
  } else {
    aX = (c + f2 + f1 / 2) / 1000, aY = (c + f2 / 2) / 1000, cX = (c + f2) / 1000, cY = c / 1000;
  }
  constexpr double Es = 200000;
  const double fct = s.RysaPlyty.FctEff > 0 ? s.RysaPlyty.FctEff : z.Fctm;
  // kt and αe = Es/Ecm of (7.9); the cracking stress of the section takes
  // the modular ratio of the load history.
  const double kt = WspolczynnikKtRysEN(s.RysaPlyty.Trwanie);
  const double alfaE = z.Ecm > 0 ? Es / z.Ecm : 0;
  const double alfaRys = z.Ecm > 0 ? (1 + fi) * Es / z.Ecm : 0;
  const double fyk[2] = {FykStali(w, z.NazwaStali[0].Tekst(), true), FykStali(w, z.NazwaStali[1].Tekst(), true)};
  const double a[2] = {aX, aY}, cc[2] = {cX, cY};
  const double t[2] = {tX, tY};
  bool ok[2] = {true, true};
  std::array<TRysaEN, 2> r{};

  // Each pass takes the bars as they are; a bar added because the steel
  // yields starts another pass.
  for (int przebieg = 0; przebieg < 100; ++przebieg) {
    r = {};
    std::array<double, 2> As{}, srK{};
    for (int k = 0; k < 2; ++k) {
      const double A = R.Zadane[k] > 0 ? R.Zadane[k] : R.Pola[k];
      const double fk = R.Srednice[k];
      const int n = A > 0 ? LiczbaPretowZPola(fk, A) : 0;
      As[k] = n * M_PI * (fk / 1000) * (fk / 1000) / 4;
      if (!z.Ekspert && As[k] > 0.04 * h) {
        As[k] = 0.04 * h;
        ok[k] = false;
      }
      // Both faces hold the bars of a direction: 2.5·a round each, at
      // most half the thickness (7.3.2(3)); the bars of one face lie 2/n apart.
      const double hk = a[k] > 0 && 5 * a[k] < h ? 5 * a[k] : h;
      r[k].Hcef = hk / 2;
      r[k].RoPEff = hk > 0 ? As[k] / hk : 0;
      srK[k] = OdstepRysEN(cc[k], fk, r[k].RoPEff, 1.0, n > 0 ? 2.0 / n : 0, 1.3 * h, &r[k].Odstep714);
    }
    // The spacing across the principal crack direction (7.15).
    const double sr = OdstepRysUkosnychEN(theta, srK[0], srK[1]);
    bool ponownie = false;
    for (int k = 0; k < 2 && !ponownie; ++k) {
      r[k].SrMax = sr;
      r[k].Kt = kt;
      r[k].Ukosna = std::sin(theta) > 1e-9 && std::cos(theta) > 1e-9;
      const double sigmaCr = ((alfaRys - 1) * As[k] / h + 1) * fct;
      if (sigmaCr > 0 && sigmaCr > s.MaksNaprezenieRysujace) s.MaksNaprezenieRysujace = sigmaCr;
      if (!(As[k] > 0 && t[k] >= sigmaCr)) continue;
      r[k].SigmaS = t[k] * h / As[k];
      if (fyk[k] < r[k].SigmaS) {
        const double fk = R.Srednice[k];
        R.Zadane[k] = static_cast<float>((R.Zadane[k] > 0 ? R.Zadane[k] : R.Pola[k]) + M_PI * fk * fk / 4);
        s.ZbrojenieDodaneRysy = true;
        ponownie = ok[k];
        if (ponownie) break;
      }
      r[k].Eps = RoznicaOdksztalcenEN(r[k].SigmaS, kt, fct, r[k].RoPEff, alfaE, Es);
    }
    if (!ponownie) break;
  }
  std::array<double, 2> wk{};
  for (int k = 0; k < 2; ++k) {
    if (R.Zadane[k] > 0 || R.Pola[k] > 0) wk[k] = r[k].SrMax * r[k].Eps * 1000;
    r[k].Wk = wk[k];
  }
  if (skladniki) *skladniki = r;
  return wk;
}

// ---------------------------------------------------------------------------
// Axes of shell reinforcement

void OsieZbrojeniaPowloki(Wyniki& w, std::int32_t j) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  auto wezel = [&](std::int32_t n) {
    TPunktOsi p;
    p.Wezel = n;
    std::int32_t poz = n;
    if (n >= 1 && n < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && w.IndeksyWezlow[n] > 0)
      poz = w.IndeksyWezlow[n];
    if (poz >= 1 && poz <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) {
      const Punkt3& q = w.WspolrzedneWezlow[poz - 1];
      p.x = q[0], p.y = q[1], p.z = q[2];
    }
    return p;
  };
  if (z.Biegunowe == 0) {
    s.PunktyOsiPowloki = {wezel(z.WezelOsiA), wezel(z.WezelOsiB), wezel(z.WezelOsiC)};
    return;
  }
  if (z.Biegunowe != 1 || j < 1 || j > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return;
  TPunktOsi biegun;
  biegun.x = z.XsBiegun, biegun.y = z.YsBiegun, biegun.z = z.ZsBiegun;
  TPunktOsi srodek;
  if (j <= static_cast<std::int32_t>(w.SrodkiPlaskich.size())) {
    const Punkt3& q = w.SrodkiPlaskich[j - 1];
    srodek.x = q[0], srodek.y = q[1], srodek.z = q[2];
  }
  // The node among the element's first three farthest from the line.
  auto odleglosc = [&](const TPunktOsi& p) {
    const double u[3] = {srodek.x - biegun.x, srodek.y - biegun.y, srodek.z - biegun.z};
    const double v[3] = {p.x - biegun.x, p.y - biegun.y, p.z - biegun.z};
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (lu == 0) return 0.0;
    const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / lu;
  };
  TPunktOsi najdalszy;
  double dmax = -1;
  for (int k = 0; k < 3; ++k) {
    const std::int32_t poz = w.ElementyPlaskie[j - 1].Wezly[k];
    if (poz < 1 || poz > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) continue;
    TPunktOsi p;
    p.Wezel = poz;
    const Punkt3& q = w.WspolrzedneWezlow[poz - 1];
    p.x = q[0], p.y = q[1], p.z = q[2];
    const double dd = odleglosc(p);
    if (dd > dmax) dmax = dd, najdalszy = p;
  }
  s.PunktyOsiPowloki = {biegun, srodek, najdalszy};
}

}  // namespace qd6::wyniki
