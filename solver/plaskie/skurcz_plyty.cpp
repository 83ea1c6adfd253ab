#include "solver/plaskie/skurcz_plyty.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/plyta_zarysowana.h"
#include "solver/prety/dane_pretow.h"

namespace qd6::kalder {

double WspolczynnikKh(double h0) {
  if (h0 < 0.1) return 1.0;
  if (h0 < 0.2) return 1 - (h0 - 0.1) * 0.15 / 0.1;
  if (h0 < 0.3) return 0.85 - (h0 - 0.2);
  if (h0 < 0.5) return 0.75 - (h0 - 0.3) * 0.05 / 0.2;
  return 0.7;
}

CharakterystykaPasma CharakterystykiPasma(double alfa, double a2, double d1, double As2, double As1, double h) {
  CharakterystykaPasma p;
  const double r = As2 * a2 + As1 * d1, u = alfa * (As1 + As2);
  const double xI = (h * h / 2 + alfa * r) / (h + u);
  p.I_I = xI * xI * xI / 3 + (h - xI) * (h - xI) * (h - xI) / 3 +
          alfa * (As2 * (xI - a2) * (xI - a2) + As1 * (d1 - xI) * (d1 - xI));
  p.W_I = p.I_I / (h - xI);
  p.S_I = As1 * (d1 - xI) - As2 * (xI - a2);
  const double xII = std::sqrt(u * u + 2 * alfa * r) - u;
  p.I_II = xII * xII * xII / 3 + alfa * As2 * (xII - a2) * (xII - a2) + alfa * As1 * (d1 - xII) * (d1 - xII);
  p.S_II = As1 * (d1 - xII) - As2 * (xII - a2);
  return p;
}

namespace {

// The concrete entries [material][thickness record], both from 1.
struct TablicaPelzania {
  int grubosci = 0;
  std::vector<TParametryBetonu> t;
  TParametryBetonu* operator()(int material, int grubosc) {
    const std::size_t i = static_cast<std::size_t>(material) * (grubosci + 1) + grubosc;
    return material >= 1 && grubosc >= 1 && grubosc <= grubosci && i < t.size() ? &t[i] : nullptr;
  }
};

// The total shrinkage strain of a set's concrete, h0 the notional size (m).
double SkurczBetonu(const TZbrojenieObszaru& z, const TUstawieniaSkurczu& u, double h0) {
  static const double kAlfaDs[3][2] = {{6, 0.11}, {4, 0.12}, {3, 0.13}};
  const int klasa = z.KlasaCementu <= 2 ? z.KlasaCementu : 0;
  const double ads1 = kAlfaDs[klasa][0], ads2 = kAlfaDs[klasa][1];
  const double t = u.WiekBetonu, ts = u.PoczatekWysychania;
  const double betaAs = 1 - std::exp(-0.2 * std::sqrt(std::max(0.0, t)));
  const double h0mm = 1000 * h0;
  const double dt = t - ts;
  const double mianownik = dt + 0.04 * std::sqrt(h0mm * h0mm * h0mm);
  const double betaDs = mianownik != 0 ? dt / mianownik : 0;
  const double rh = u.Wilgotnosc / 100.0;
  const double betaRH = 1.55 * (1 - rh * rh * rh);
  const double ecd0 = 0.85 * (220 + 110 * ads1) * std::exp(-ads2 * z.Fcm / 10) * 1e-6 * betaRH;
  const double eca = 2.5 * (std::max(10.0, z.Fck) - 10) * 1e-6;
  return betaAs * eca + betaDs * WspolczynnikKh(h0) * ecd0;
}

double Wytrzymalosc(const TZbrojenieObszaru& z) { return z.FctZadana > 0 ? z.FctZadana : z.Fctm; }

}  // namespace

bool KrzywiznySkurczuPlyty(Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  const int n = std::max(0, h.LiczbaPlaskichSolvera);
  s.KrzywiznySkurczu.assign(static_cast<std::size_t>(n), {0, 0});
  auto Uszkodzony = [](StanPliku st) { return st != StanPliku::Ok && st != StanPliku::Brak; };

  std::vector<TDaneSolveraPLS> pls;
  if (!CzytajElementyPlaskie(s, pls)) return false;
  std::vector<TMaterial> mat;
  CzytajWejscie(s, "MAT", mat);
  const std::vector<double> grubosci = GrubosciBetonu(s, true);
  TablicaPelzania tablica;
  tablica.grubosci = static_cast<int>(grubosci.size()) - 1;
  tablica.t.assign((mat.size() + 1) * (grubosci.size()), TParametryBetonu{});
  for (std::size_t m = 1; m <= mat.size(); ++m)
    for (int g = 1; g <= tablica.grubosci; ++g) tablica(static_cast<int>(m), g)->h = grubosci[g];

  // The shrinkage data the results program left with the task.
  TRysaPlyty ryp{};
  TUstawieniaSkurczu usk{};
  std::vector<TElementSkurczu> esk;
  std::vector<TZbrojenieObszaru> zbo;
  const StanPliku stRyp = PlikZadania(s.Plik("RYP"), sizeof ryp).Czytaj(0, ryp);
  const StanPliku stUsk = PlikZadania(s.Plik("USK"), sizeof usk).Czytaj(0, usk);
  const StanPliku stEsk = PlikZadania(s.Plik("ESK"), sizeof(TElementSkurczu)).CzytajWszystkie(esk);
  const StanPliku stZbo = PlikZadania(s.Plik("ZBO"), sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo);
  if (Uszkodzony(stEsk)) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "ESK");
  if (Uszkodzony(stZbo)) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "ZBO");
  if (stRyp != StanPliku::Ok || stUsk != StanPliku::Ok || stEsk != StanPliku::Ok || zbo.empty())
    return PrzerwijObliczenia(s, "BŁĄD", "Brak danych o zbrojeniu");
  // Every plate element has its record; a shorter file would leave the
  // elements past its end without their reinforcement.
  if (esk.size() < static_cast<std::size_t>(n)) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "ESK");
  const bool eurokod = h.KodBetonu != 0;

  std::vector<TWynikSkurczu> ask(static_cast<std::size_t>(n), TWynikSkurczu{});
  int ostatniZestaw = 1;
  double ostatniaGrubosc = 0, ecs = 0, alfa = 0;
  const TZbrojenieObszaru* zestaw = &zbo[0];
  for (int e = 0; e < n; ++e) {
    const TElementSkurczu& r = esk[e];
    const int z = r.RekordZbrojenia;
    const double hh = r.Grubosc;
    if (!std::isfinite(hh)) return PrzerwijObliczenia(s, "BŁĄD", "Zadanie zniszczone", "ESK");
    if (z != ostatniZestaw || hh != ostatniaGrubosc) {
      // An element outside every design place has no reinforcement and no
      // concrete of its own: no shrinkage.
      if (z < 1 || z > static_cast<int>(zbo.size())) continue;
      ostatniZestaw = z;
      ostatniaGrubosc = hh;
      zestaw = &zbo[z - 1];
      const bool jednostronnie = zestaw->Obiekt > 0;
      if (TParametryBetonu* b = tablica(pls[e].Dane.Material, pls[e].Dane.Grubosc)) {
        b->fcm = zestaw->Fcm;
        b->Ec = zestaw->Ecm;
        if (b->Ec > 0 && b->fcm > 0) PelzanieBetonu(*b, ryp, eurokod, jednostronnie ? 1 : 0);
        alfa = b->alfa;
      } else {
        alfa = 0;
      }
      ecs = SkurczBetonu(*zestaw, usk, jednostronnie ? 2 * hh : hh);
    }
    ask[e].Skurcz = ecs;

    // Layers 1 to 4: bottom x, bottom y, top x, top y.
    double As[4], a[4], d[4];
    for (int j = 0; j < 4; ++j) {
      As[j] = r.Zbrojenie[j] / 1e6;
      a[j] = (0.5 * r.Srednice[j] + r.Otuliny[j]) / 1000;
      d[j] = hh - a[j];
    }
    const double fctm = Wytrzymalosc(*zestaw);
    // (tension layer, compression layer) of the four curvatures; the moment
    // of the tension layer decides whether its face is cracked.
    static const int kWarstwy[4][2] = {{0, 2}, {2, 0}, {1, 3}, {3, 1}};
    double kappa[4] = {};
    for (const auto& w : kWarstwy) {
      const int t = w[0], c = w[1];
      const double M = std::fabs(r.Momenty[t]);
      const CharakterystykaPasma p = CharakterystykiPasma(alfa, a[c], d[t], As[c], As[t], hh);
      const double Mcr = p.W_I * fctm * 1000;
      if (M > Mcr) {
        if (p.I_II != 0) {
          const double q = Mcr / M;
          kappa[t] = (1 - 0.5 * q * q * (1 - p.S_I * p.I_II / (p.S_II * p.I_I))) * ecs * alfa * p.S_II / p.I_II;
        }
      } else if (p.I_I != 0) {
        kappa[t] = ecs * alfa * p.S_I / p.I_I;
      }
    }
    auto& k = s.KrzywiznySkurczu[static_cast<std::size_t>(e)];
    if (kappa[0] != 0 || kappa[2] != 0)
      k[0] = std::fabs(r.Momenty[0]) > std::fabs(r.Momenty[2]) ? hh * -kappa[0] : hh * kappa[2];
    if (kappa[1] != 0 || kappa[3] != 0)
      k[1] = std::fabs(r.Momenty[1]) > std::fabs(r.Momenty[3]) ? hh * -kappa[1] : hh * kappa[3];
    if (!std::isfinite(k[0]) || !std::isfinite(k[1]))
      return PrzerwijObliczenia(s, "BŁĄD", "Złe dane o zbrojeniu (" + std::to_string(e + 1) + ")", "Zadaj na nowo");
  }
  if (PlikZadania(s.Plik("ASK"), sizeof(TWynikSkurczu)).ZapiszWszystkie(ask) != StanPliku::Ok)
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "ASK");
  return true;
}

}  // namespace qd6::kalder
