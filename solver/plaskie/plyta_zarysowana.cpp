#include "solver/plaskie/plyta_zarysowana.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/tensory_plaskie.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/rekordy_plaskie.h"
#include "solver/prety/dane_pretow.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/procedury_numeryczne.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

namespace {

constexpr double kEs = 200000;  // modulus of the reinforcing steel (MPa)

// The temperature history split at the age at loading: (days, degrees)
// before and after it.
using Okresy = std::vector<std::pair<double, double>>;

void PodzielHistorie(const TRysaPlyty& ryp, Okresy& przed, Okresy& po) {
  const double t0 = ryp.T0, t = ryp.T;
  int n = 0;
  while (n < 100 && ryp.Okresy[n] > 0) ++n;
  if (n <= 1) {
    // One interval, or none (taken as 20 degrees, the reference of the
    // ages): the whole life at its temperature.
    const double T = n == 1 ? ryp.Temperatury[0] : 20.0;
    przed = {{t0, T}};
    po = {{t - t0, T}};
    return;
  }
  double S = 0, sumaPrzed = 0;
  bool minal = false;
  for (int k = 0; k < n; ++k) {
    const double d = ryp.Okresy[k], T = ryp.Temperatury[k];
    S += d;
    if (S <= t0) {
      przed.emplace_back(d, T);
      sumaPrzed += d;
    } else if (!minal) {
      if (sumaPrzed < t0) przed.emplace_back(t0 - sumaPrzed, T);
      po.emplace_back(S - t0, T);
      minal = true;
    } else {
      po.emplace_back(d, T);
    }
  }
  // A history that ends before t goes on at its last temperature.
  if (S < t) po.emplace_back(t - S, ryp.Temperatury[n - 1]);
}

double WiekTemperaturowy(const Okresy& okresy) {
  double suma = 0;
  for (const auto& [dni, T] : okresy) suma += std::exp(-(4000 / (273 + T) - 13.65)) * dni;
  return suma;
}

}  // namespace

void PelzanieBetonu(TParametryBetonu& b, const TRysaPlyty& ryp, bool eurokod, int podwojenie) {
  if (b.h < 0) return;
  Okresy przed, po;
  PodzielHistorie(ryp, przed, po);
  const double t0T = WiekTemperaturowy(przed);
  const double tT = t0T + WiekTemperaturowy(po);
  const double alfaCementu = ryp.Cement == 1 ? 0.0 : ryp.Cement == 2 ? -1.0 : 1.0;
  const double t0p = std::max(0.5, t0T * std::pow(9 / (2 + std::pow(t0T, 1.2)) + 1, alfaCementu));
  const double h0 = 1000 * b.h * (podwojenie > 0 ? 2 : 1);
  const double RH = ryp.Wilgotnosc;
  const double a3 = eurokod && b.fcm > 35 ? std::sqrt(35 / b.fcm) : 1.0;
  const double betaH = std::min(1.5 * (1 + std::pow(0.012 * RH, 18)) * h0 + 250 * a3, 1500 * a3);
  const double betaC = std::pow((tT - t0p) / (betaH + tT - t0p), 0.3);
  const double betaT0 = 1 / (0.1 + std::pow(t0p, 0.2));
  const double betaFcm = 16.8 / std::sqrt(b.fcm);
  const double czlon = (1 - RH / 100) / (0.1 * std::cbrt(h0));
  const double fiRH = b.fcm <= 35 ? 1 + czlon : (1 + czlon * std::pow(35 / b.fcm, 0.7)) * std::pow(35 / b.fcm, 0.2);
  b.fi = fiRH * betaFcm * betaT0 * betaC;
  switch (ryp.Trwanie) {
    case 1: b.alfa = kEs / b.Ec; break;
    case 2: b.alfa = 15.0; break;
    case 3: b.alfa = kEs / b.Ec * (1 + b.fi); break;
    default: break;
  }
}

PrzekrojZbrojony InerciaPrzekrojuZarysowanego(double h, double Ad, double Ag, double ad, double ag, double dd,
                                              double dg, double alfa) {
  PrzekrojZbrojony p;
  const double xI = h - (h * h / 2 + alfa * (Ag * dg + Ad * ad)) / (h + alfa * (Ad + Ag));
  const double yI = h - xI;
  p.II = xI * xI * xI / 3 + yI * yI * yI / 3 + alfa * (Ag * (xI - ag) * (xI - ag) + Ad * (yI - ad) * (yI - ad));
  p.W = p.II / yI;
  const double aA = alfa * (Ad + Ag);
  const double xII = std::sqrt(aA * aA + 2 * alfa * (Ad * dd + Ag * ag)) - aA;
  p.III = xII * xII * xII / 3 + alfa * (Ad * (h - xII - ad) * (h - xII - ad) + Ag * (xII - ag) * (xII - ag));
  return p;
}

bool SprawdzDaneZbrojenia(const BetonStrefy& strefa, double& wsp, double alfa, double W, double h, double M,
                          double beta1, double IIt, double II, double IIIt) {
  const double D = h * h * h * strefa.Ec / (12 * (1 - strefa.nu * strefa.nu));
  const double Mcr = W * strefa.fct * 1000;
  if (!(Mcr > 0)) return false;
  double B;
  if (M > Mcr && IIIt != 0) {
    const double r = Mcr / M;
    B = kEs * IIIt / (alfa * (1 - (1 - IIIt / II) * beta1 * 0.5 * r * r));
  } else {
    B = kEs * IIt / alfa;
  }
  wsp = D / B;
  return true;
}

namespace {

// A reinforcement zone as the step uses it.
struct Strefa {
  bool biegunowa = false;
  int metoda = 0, wykladnik = 0;
  double kat = 0, x0 = 0, y0 = 0, fcm = 0;
  BetonStrefy beton;
  int klasa[4] = {};
};

// A plate element as the step uses it.
struct ElementPlytyZarysowanej {
  int material = 0, grubosc = -1;  // -1: not reinforced concrete
  double xc = 0, yc = 0, kat = 0;
  double m[3] = {};                 // mx, my, mxy (kNm/m)
};

// The concrete entries [material][thickness record], both from 1.
struct TablicaBetonow {
  int grubosci = 0;
  std::vector<TParametryBetonu> t;
  TParametryBetonu& operator()(int material, int grubosc) {
    return t[static_cast<std::size_t>(material) * (grubosci + 1) + grubosc];
  }
};

bool Istnieje(const Solver& s, const char* rozszerzenie) { return PlikZadania(s.Plik(rozszerzenie), 1).Istnieje(); }

}  // namespace

std::vector<double> GrubosciBetonu(const Solver& s, bool drugaGdyDodatnia) {
  std::vector<TGrubosc> gru;
  CzytajWejscie(s, "GRU", gru);
  std::vector<TGruboscZebrowana> grw;
  const bool zebrowa = s.Naglowek().RodzajPlyty == 1;
  const bool jestGrw =
      zebrowa && PlikZadania(s.Plik("GRW"), sizeof(TGruboscZebrowana)).CzytajWszystkie(grw) == StanPliku::Ok;
  std::vector<double> h(gru.size() + 1, 0.0);
  for (std::size_t g = 0; g < gru.size(); ++g) {
    if (jestGrw && g < grw.size())
      h[g + 1] = (grw[g].WloknaX[0] + grw[g].WloknaX[1] + grw[g].WloknaY[0] + grw[g].WloknaY[1]) / 2;
    else if (zebrowa)
      h[g + 1] = (gru[g].T + gru[g].Y) / 2;
    else if (!drugaGdyDodatnia)
      h[g + 1] = gru[g].h;
    else if (gru[g].h > 0)
      h[g + 1] = gru[g].T > 0 ? gru[g].T : gru[g].h;
  }
  return h;
}

namespace {

// The moments of every plate element from the displacements just solved:
// the initial moments of the case's results less the moment rows of the
// element's stress matrix times its displacements.
bool MomentyElementow(Solver& s, int schemat, const std::vector<long double>& u, std::vector<ElementPlytyZarysowanej>& el) {
  const int n = static_cast<int>(el.size());
  PlikRoboczy psw;
  if (!psw.Otworz(s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "MacPSW.$$$");
  std::vector<TWynikPlaskiego> swp;
  if (!CzytajBlok(PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)), schemat, n, swp))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "SWP");
  auto m = std::make_unique<TMacierzNaprezenPlaskiego>();
  const int NEQ = static_cast<int>(u.size());
  for (int k = 0; k < n; ++k) {
    s.Okno().Postep(EtapObliczen::SilyWewnetrzne, static_cast<double>(k + 1) / n);
    s.Okno().PrzetworzKomunikaty();
    if (!psw.Czytaj(k, m.get())) return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "MacPSW.$$$");
    const int nn = std::min<int>(m->LiczbaWezlow, 5);
    for (int r = 0; r < 3; ++r) {
      long double suma = 0;
      for (int j = 0; j < 6 * nn; ++j) {
        const std::int32_t e = m->Rownania[j];
        if (e >= 1 && e <= NEQ) suma += m->S[3 + r][j].Wartosc() * u[e - 1];
      }
      el[k].m[r] = static_cast<double>(swp[k].Momenty[r] - suma);
    }
  }
  return true;
}

// From the third iteration on the moments are the mean of the new and the
// last ones, which damps the iteration; "Sis.$$$" keeps them for the next.
bool TlumMomenty(Solver& s, std::vector<ElementPlytyZarysowanej>& el) {
  const std::string nazwa = s.PlikTymczasowy("Sis.$$$");
  if (s.LicznikIteracji > 2) {
    PlikRoboczy sis;
    if (!sis.Otworz(nazwa, tymczasowe::Sis)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Sis.$$$");
    TMomentyIteracji r{};
    for (std::size_t k = 0; k < el.size(); ++k) {
      if (!sis.Czytaj(static_cast<std::int64_t>(k), &r))
        return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Sis.$$$");
      for (int c = 0; c < 3; ++c) el[k].m[c] = (el[k].m[c] + static_cast<double>(r.M[c].Wartosc())) / 2;
    }
  }
  std::vector<TMomentyIteracji> zapis(el.size());
  for (std::size_t k = 0; k < el.size(); ++k)
    for (int c = 0; c < 3; ++c) zapis[k].M[c].Ustaw(el[k].m[c]);
  PlikRoboczy sis;
  if (!sis.Utworz(nazwa, tymczasowe::Sis) || (!zapis.empty() && !sis.Dopisz(zapis.data(), zapis.size())))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "Sis.$$$");
  return true;
}

std::vector<Strefa> CzytajStrefy(const std::vector<TZbrojenieObszaru>& zbo, const TRysaPlyty& ryp, bool eurokod) {
  std::vector<Strefa> strefy;
  for (const auto& z : zbo) {
    Strefa s;
    s.biegunowa = z.Biegunowe != 0;
    s.metoda = z.MetodaMomentow;
    s.wykladnik = z.Wykladnik;
    s.kat = z.KatZbrojenia;
    s.x0 = z.XsBiegun;
    s.y0 = z.YsBiegun;
    s.beton.fct = z.FctZadana > 0 ? z.FctZadana : z.Fctm;
    if (eurokod && ryp.FctEff > 0) s.beton.fct = ryp.FctEff;
    s.fcm = z.Fcm;
    s.beton.Ec = z.Ecm;
    s.beton.nu = z.Poisson;
    for (int l = 0; l < 4; ++l) s.klasa[l] = z.Stal[l];
    strefy.push_back(s);
  }
  return strefy;
}

// The design moments of the two directions and faces at the reinforcement
// angle beta: bottom x, bottom y, top x, top y.
void MomentyKierunkow(const Strefa& z, const ElementPlytyZarysowanej& e, double beta, double M[4]) {
  double Xd = 0, Yd = 0, Xg = 0, Yg = 0;
  if (z.metoda == 0) {
    double S1 = 0, S2 = 0, alfa = 0;
    NaprezeniaGlowneElementu(S1, S2, e.m[1], e.m[0], e.m[2], alfa);
    TransformujDoKierunku(Xd, Yd, S1, S2, alfa - beta, Xg, Yg);
  } else {
    MomentyWymiarowe(z.wykladnik, Xd, beta, e.m[1], e.m[0], e.m[2], Yd, Xg, Yg);
  }
  M[0] = Xd, M[1] = Yd, M[2] = Xg, M[3] = Yg;
}

}  // namespace

bool IteracjaPlytyZarysowanej(Solver& s, int schemat) {
  const TNaglowekZadania& h = s.Naglowek();
  const bool eurokod = h.KodBetonu != 0;
  if (!Istnieje(s, "ZBO") || !Istnieje(s, "RYP") || !Istnieje(s, "ZBP"))
    return PrzerwijObliczenia(s, "BŁĄD", "Brak danych o zbrojeniu");

  // Concrete materials.
  std::vector<TDaneSolveraPLS> pls;
  if (!CzytajElementyPlaskie(s, pls)) return false;
  std::vector<TMaterial> mat;
  CzytajWejscie(s, "MAT", mat);
  auto Betonowy = [&](int m) {
    return m >= 1 && m <= static_cast<int>(mat.size()) && BetonWymiarowany(mat[m - 1].Rodzaj);
  };
  const std::vector<double> grubosci = GrubosciBetonu(s);

  // Moments of the solution just made, damped.
  std::vector<long double> u;
  if (!CzytajPrzemieszczeniaIteracji(s, u)) return false;
  const int n = static_cast<int>(pls.size());
  std::vector<ElementPlytyZarysowanej> el(static_cast<std::size_t>(n));
  if (!MomentyElementow(s, schemat, u, el) || !TlumMomenty(s, el)) return false;

  // Elements: material, thickness, centre and axis angle.
  for (int k = 0; k < n; ++k) {
    const TElementPlaski& d = pls[k].Dane;
    ElementPlytyZarysowanej& e = el[k];
    e.material = d.Material;
    e.grubosc = Betonowy(d.Material) ? d.Grubosc : -1;
    int w = 0;
    for (int i = 0; i < 5; ++i)
      if (d.Wezly[i] > 0 && d.Wezly[i] <= static_cast<int>(s.wezly.Wspolrzedne.size())) {
        e.xc += s.wezly.Wspolrzedne[d.Wezly[i] - 1][0];
        e.yc += s.wezly.Wspolrzedne[d.Wezly[i] - 1][1];
        ++w;
      }
    if (w > 0) e.xc /= w, e.yc /= w;
    e.kat = static_cast<double>(KatKierunkuElementu(pls[k], s.wezly));
  }

  // Crack data, zones and the zone of every element.
  TRysaPlyty ryp{};
  if (PlikZadania(s.Plik("RYP"), sizeof(TRysaPlyty)).Czytaj(0, ryp) != StanPliku::Ok)
    return PrzerwijObliczenia(s, "BŁĄD", "Brak danych o zbrojeniu");
  // A damaged zone or reinforcement file stops the run: elements left
  // without their zone would be worked with the wrong reinforcement.
  auto Uszkodzony = [](StanPliku st) { return st != StanPliku::Ok && st != StanPliku::Brak; };
  std::vector<TZbrojenieObszaru> zbo;
  if (Uszkodzony(PlikZadania(s.Plik("ZBO"), sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo)))
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "ZBO");
  const std::vector<Strefa> strefy = CzytajStrefy(zbo, ryp, eurokod);
  std::vector<TZbrojeniePlyty> zbp;
  if (Uszkodzony(PlikZadania(s.Plik("ZBP"), sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp)))
    return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "ZBP");
  auto StrefaElementu = [&](int k) {
    const int z = k < static_cast<int>(zbp.size()) ? zbp[k].Miejsce : 0;
    return z >= 1 && z <= static_cast<int>(strefy.size()) ? z : 0;
  };

  // Concrete entries: fcm and Ec of the zone of the first element of each
  // pair, then the long-term data.
  TablicaBetonow betony;
  betony.grubosci = static_cast<int>(grubosci.size()) - 1;
  betony.t.assign(static_cast<std::size_t>(256) * (betony.grubosci + 1), TParametryBetonu{});
  for (int k = 0; k < n; ++k) {
    const ElementPlytyZarysowanej& e = el[k];
    const int z = StrefaElementu(k);
    if (z == 0 || e.grubosc < 1 || e.grubosc > betony.grubosci) continue;
    TParametryBetonu& b = betony(e.material, e.grubosc);
    if (b.Ec > 0) continue;
    b.h = grubosci[e.grubosc];
    b.fcm = strefy[z - 1].fcm;
    b.Ec = strefy[z - 1].beton.Ec;
  }
  const int podwojenie = zbo.empty() ? 0 : zbo.back().Obiekt;
  for (auto& b : betony.t)
    if (b.Ec > 0) PelzanieBetonu(b, ryp, eurokod, podwojenie);

  // The stiffness ratios of every reinforced element.
  std::vector<TKorektaSztywnosci> korekta(static_cast<std::size_t>(n), TKorektaSztywnosci{});
  for (int k = 0; k < n; ++k) {
    const ElementPlytyZarysowanej& e = el[k];
    const int z = StrefaElementu(k);
    if (z == 0 || e.grubosc < 1 || e.grubosc > betony.grubosci) continue;
    const Strefa& strefa = strefy[z - 1];
    const TParametryBetonu& b = betony(e.material, e.grubosc);
    double beta = strefa.biegunowa ? static_cast<double>(KatWektora(e.xc - strefa.x0, e.yc - strefa.y0))
                                   : strefa.kat * std::numbers::pi / 180;
    beta -= e.kat;
    double M[4];
    MomentyKierunkow(strefa, e, beta, M);
    const TZbrojeniePlyty& r = zbp[k];
    const double hh = b.h;
    double A[4], a[4], d[4];
    for (int l = 0; l < 4; ++l) {
      A[l] = (r.Zadane[l] > 0 ? r.Zadane[l] : std::fabs(r.Pola[l])) / 1e6;
      a[l] = (0.5 * r.Srednice[l] + r.Otuliny[l]) / 1000;
      d[l] = hh - a[l];
      if (!(a[l] > 0) || !(d[l] > 0))
        return PrzerwijObliczenia(s, "BŁĄD", "Złe dane o zbrojeniu (" + std::to_string(k + 1) + ")", "Zadaj na nowo");
    }
    const double ae = kEs / strefa.beton.Ec, at = ae * (1 + b.fi);
    // Direction x: layers 1 (bottom) and 3 (top); y: layers 2 and 4.
    double wsp[2];
    for (int kier = 0; kier < 2; ++kier) {
      const int dol = kier, gora = 2 + kier;
      const auto p1 = InerciaPrzekrojuZarysowanego(hh, A[dol], A[gora], a[dol], a[gora], d[dol], d[gora], ae);
      const auto p2 = InerciaPrzekrojuZarysowanego(hh, A[gora], A[dol], a[gora], a[dol], d[gora], d[dol], ae);
      const auto p3 = InerciaPrzekrojuZarysowanego(hh, A[dol], A[gora], a[dol], a[gora], d[dol], d[gora], at);
      const auto p4 = InerciaPrzekrojuZarysowanego(hh, A[gora], A[dol], a[gora], a[dol], d[gora], d[dol], at);
      const double beta1Dol = strefa.klasa[dol] >= 6 ? 1.0 : 0.5, beta1Gora = strefa.klasa[gora] >= 6 ? 1.0 : 0.5;
      // The cracking moment is that of the short-term section; the
      // long-term stiffness interpolates between the cracked and the
      // uncracked section both at the long-term ratio (the effective
      // modulus of both states, PN-B-03264 and EN 1992-1-1 7.4.3).
      double rPlus = 0, rMinus = 0;
      if (!SprawdzDaneZbrojenia(strefa.beton, rPlus, b.alfa, p1.W, hh, std::fabs(M[dol]), beta1Dol, p3.II, p3.II,
                                p3.III) ||
          !SprawdzDaneZbrojenia(strefa.beton, rMinus, b.alfa, p2.W, hh, std::fabs(M[gora]), beta1Gora, p4.II, p4.II,
                                p4.III))
        return PrzerwijObliczenia(s, "BŁĄD", "Złe dane o zbrojeniu", "Zadaj na nowo");
      wsp[kier] = rPlus > rMinus ? rPlus : rMinus;
      if (eurokod) wsp[kier] *= 0.85;
    }
    korekta[k].Sily[0] = wsp[0];
    korekta[k].Sily[1] = wsp[1];
    korekta[k].Sily[2] = beta;
  }

  PlikRoboczy plik;
  if (!plik.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) ||
      (!korekta.empty() && !plik.Dopisz(korekta.data(), korekta.size())))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "Korekta.$$$");
  return true;
}

}  // namespace qd6::kalder
