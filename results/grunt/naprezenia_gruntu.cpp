#include "results/grunt/naprezenia_gruntu.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "common/typ_modelu.h"
#include "results/grunt/plyta_gruntu.h"
#include "results/grunt/siatka_gruntu.h"
#include "results/sily_plaskie.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

constexpr double kTrzyPrzezDwaPi = 0.477464829275686;  // 3 / (2π)
constexpr double kCzteryPi = 12.566370614359172;

// The hourglass for the whole computation, the normal cursor after it.
struct Klepsydra {
  Klepsydra() { ui::Screen().SetCursor(ui::crHourGlass); }
  ~Klepsydra() { ui::Screen().SetCursor(ui::crDefault); }
};

}  // namespace

void NaprezeniaBoussinesqa(const std::vector<TObciazenieGruntu>& obc, const std::vector<std::array<double, 2>>& punkty,
                           double z, std::vector<double>& v) {
  v.assign(punkty.size(), 0);
  const double z3 = z * z * z;
  for (const TObciazenieGruntu& o : obc) {
    if (o.P == 0) continue;
    for (std::size_t i = 0; i < punkty.size(); ++i) {
      const double dx = punkty[i][0] - o.x, dy = punkty[i][1] - o.y, R2 = dx * dx + dy * dy + z * z;
      v[i] -= z3 * o.P * kTrzyPrzezDwaPi / (R2 * R2 * std::sqrt(R2));
    }
  }
}

void OsiadaniaPolprzestrzeni(const std::vector<TObciazenieGruntu>& obc, const std::vector<std::array<double, 2>>& punkty,
                             double z, double E, double ni, std::vector<double>& v) {
  v.assign(punkty.size(), 0);
  const double C = 1 / (kCzteryPi * E / (2 * (1 + ni))), A = 2 * (1 - ni);
  for (const TObciazenieGruntu& o : obc) {
    if (o.P == 0) continue;
    for (std::size_t i = 0; i < punkty.size(); ++i) {
      const double dx = punkty[i][0] - o.x, dy = punkty[i][1] - o.y, R2 = dx * dx + dy * dy + z * z;
      if (R2 <= 0.001) continue;
      const double R = std::sqrt(R2);
      v[i] += (z * z / (R2 * R) + A / R) * o.P * C;
    }
  }
}

void OsiadaniaWarstwowe(const std::vector<TObciazenieGruntu>& obc, const std::vector<std::array<double, 2>>& punkty,
                        const std::vector<int>& grunty, const std::vector<double>& glebokosci,
                        const std::vector<ProfilPodloza>& profile, double z, std::vector<double>& v) {
  v.assign(punkty.size(), 0);
  for (std::size_t i = 0; i < punkty.size(); ++i) {
    const int p = i < grunty.size() ? grunty[i] : 0;
    if (p < 1 || static_cast<std::size_t>(p) > profile.size()) continue;
    const auto& W = profile[static_cast<std::size_t>(p - 1)].warstwy;
    const double zi = i < glebokosci.size() ? glebokosci[i] : 0;
    for (const TObciazenieGruntu& o : obc) {
      if (o.P == 0) continue;
      const double dx = punkty[i][0] - o.x, dy = punkty[i][1] - o.y, r2 = dx * dx + dy * dy;
      long double a = 0;
      for (std::size_t k = 0; k < W.size(); ++k) {
        const double E = W[k].E, ni = W[k].nu;
        const double M = E * (1 - ni) / ((1 + ni) * (1 - 2 * ni));
        const double gora = std::max(k == 0 ? 0.2 : W[k - 1].dno, z), dol = std::min(W[k].dno, zi);
        if (dol > gora && M > 0) a += CalkaNaprezenPionowych(gora, dol, r2) * kTrzyPrzezDwaPi / M;
      }
      v[i] += static_cast<double>(a) * o.P;
    }
  }
}

std::vector<double> WartosciWezlowSiatki(int nx, int ny, const std::vector<double>& komorki) {
  const std::size_t N = static_cast<std::size_t>(nx + 1) * (ny + 1);
  std::vector<double> s(N + 1, 0);
  std::vector<int> ile(N + 1, 0);
  for (int r = 1; r <= ny; ++r)
    for (int c = 1; c <= nx; ++c) {
      const std::size_t k = static_cast<std::size_t>((r - 1) * nx + (c - 1));
      if (k >= komorki.size()) continue;
      const std::int32_t a = c + (nx + 1) * (r - 1), b = c + (nx + 1) * r;
      for (std::int32_t n : {a, a + 1, b + 1, b}) {
        s[static_cast<std::size_t>(n)] += komorki[k];
        ++ile[static_cast<std::size_t>(n)];
      }
    }
  for (std::size_t n = 1; n <= N; ++n)
    if (ile[n] > 0) s[n] /= ile[n];
  return s;
}

bool OdporWezlowWariantu(Wyniki& w) {
  TStanGruntu& G = w.Grunt;
  TPlytaGruntu p;
  if (!CzytajPlyteGruntu(w, p)) return false;
  G.Obciazenia.assign(p.Wezly.size(), TObciazenieGruntu{});
  for (std::size_t i = 0; i < p.Wezly.size(); ++i) G.Obciazenia[i] = {p.Wezly[i][0], p.Wezly[i][1], 0};
  // The subsoil pushes a plate up: its load on the soil points down.
  const double s = w.TypModelu() == TypModeluZadania::Plyta ? -1.0 : 1.0;
  const std::int32_t S = std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera);
  const int v = std::max(1, w.BiezacyWariant);
  std::vector<TWynikPodloza> swg(static_cast<std::size_t>(S));
  const PlikZadania plik = w.Plik("SWG", sizeof(TWynikPodloza));
  if (S > 0 && !OdczytUdany(w, plik, plik.CzytajZakres(static_cast<std::int64_t>(v - 1) * S, S, swg.data())))
    return false;
  std::unordered_map<std::int32_t, std::size_t> pozycja;
  for (std::size_t e = 0; e < p.Numery.size(); ++e) pozycja.emplace(p.Numery[e], e);
  std::vector<double> glebokosci;
  double najplycej = 1e20;
  for (const TWynikPodloza& r : swg) {
    glebokosci.push_back(r.Glebokosc);
    najplycej = std::min(najplycej, r.Glebokosc);
    if (r.Rodzaj != PodlozeElementu) continue;
    const auto it = pozycja.find(r.Element);
    if (it == pozycja.end()) continue;
    const auto& n = p.Elementy[it->second];
    for (int j = 0; j < 5; ++j)
      if (n[j] >= 1) G.Obciazenia[static_cast<std::size_t>(n[j] - 1)].P += s * r.Sily[3 * j + 2];
  }
  for (TObciazenieGruntu& o : G.Obciazenia) o.P = WartoscObliczeniowa(w, v, o.P);

  G.GlebokosciCalkowania.clear();
  if (w.NaglowekZadania.RodzajPodloza == 1) {
    TGeometriaSiatki g;
    g.Nx = G.Nx;
    g.Ny = G.Ny;
    g.Srodki = G.Srodki;
    for (std::size_t i = 0; i < w.WspolrzedneWezlow.size() && i < static_cast<std::size_t>(G.Nx + 1) * (G.Ny + 1); ++i)
      g.Wezly.push_back({w.WspolrzedneWezlow[i][0], w.WspolrzedneWezlow[i][1]});
    if (g.Wezly.size() == static_cast<std::size_t>(G.Nx + 1) * (G.Ny + 1)) {
      G.GlebokosciCalkowania = WartosciPodElementami(g, p.Wezly, p.Elementy, glebokosci, 0);
      for (double& x : G.GlebokosciCalkowania)
        if (x == 0) x = najplycej;
    }
  }
  return true;
}

bool PoliczNaprezeniaGruntu(Wyniki& w) {
  Klepsydra k;
  TStanGruntu& G = w.Grunt;
  TNaglowekZadania& h = w.NaglowekZadania;
  const bool warstwowe = h.RodzajPodloza == 1;
  const std::size_t E = G.Srodki.size();
  std::vector<TPodloze> tgr;
  if (!CzytajPlik(w, w.Plik("TGR", sizeof(TPodloze)), tgr)) return false;
  std::vector<ProfilPodloza> profile;
  std::vector<int> grunty(E, 1);
  TPodloze jednorodne{};
  if (warstwowe) {
    profile = ProfilePodloza(tgr);
    bool zle = !CzytajGruntyKomorek(w, E, 0, grunty);
    for (int n : grunty) zle = zle || n < 1 || static_cast<std::size_t>(n) > profile.size();
    if (zle) {
      Komunikat(w, "BŁĄD", "Zadaj na nowo grunt wokół płyty");
      return false;
    }
    G.Grunty = grunty;
  } else if (!tgr.empty()) {
    jednorodne = tgr.front();
  }

  const bool sigma = G.Naprezenia;
  double z = h.GlebokoscGruntu;
  if (sigma && z == 0) z = h.GlebokoscGruntu = 1;
  // The raw cell values at depth z: stresses by the point-load solution,
  // settlements of the half-space likewise, of a layered subsoil through
  // its layers.
  auto surowe = [&](double glebokosc, std::vector<double>& v) {
    if (sigma)
      NaprezeniaBoussinesqa(G.Obciazenia, G.Srodki, glebokosc, v);
    else if (!warstwowe)
      OsiadaniaPolprzestrzeni(G.Obciazenia, G.Srodki, glebokosc, jednorodne.C, jednorodne.Wartosc52, v);
    else
      OsiadaniaWarstwowe(G.Obciazenia, G.Srodki, grunty, G.GlebokosciCalkowania, profile, glebokosc, v);
    if (w.TypModelu() == TypModeluZadania::Powloka)
      for (double& x : v) x = -x;
  };
  std::vector<double> komorki;
  surowe(z, komorki);
  if (sigma && G.Pierwotne)
    for (std::size_t i = 0; i < E; ++i) {
      if (!warstwowe)
        komorki[i] += jednorodne.CiezarObjetosciowy * z;
      else {
        const ProfilPodloza& p = profile[static_cast<std::size_t>(grunty[i] - 1)];
        komorki[i] += NaprezeniePierwotne(p, z, p.c);
      }
    }
  std::vector<double> wezly = WartosciWezlowSiatki(G.Nx, G.Ny, komorki);

  if (!sigma) {
    // The soil's deepest settlement at the surface is scaled to the plate's
    // largest one of the finite-element solution; other depths keep that
    // scale. A depth asked before any surface settlement was scaled finds
    // the factors at the surface first.
    auto kalibruj = [&](const std::vector<double>& kom, const std::vector<double>& wez) {
      double fn = 0, fc = 0, uz = 0;
      for (std::size_t n = 1; n < wez.size(); ++n) fn = std::min(fn, wez[n]);
      for (double x : kom) fc = std::min(fc, x);
      const std::int32_t N0 = std::max(0, G.WezlyPlyty);
      std::vector<TWynikSchematu> prs(static_cast<std::size_t>(N0));
      const PlikZadania plik = w.Plik("PRS", sizeof(TWynikSchematu));
      const int v = std::max(1, w.BiezacyWariant);
      if (N0 > 0 && !OdczytUdany(w, plik, plik.CzytajZakres(static_cast<std::int64_t>(v - 1) * N0, N0, prs.data())))
        return false;
      for (const TWynikSchematu& r : prs) uz = std::min(uz, r.Przemieszczenia[2]);
      G.CzynnikWezlow = fn != 0 ? 1000 * uz / fn : 1.0;
      G.CzynnikKomorek = fc != 0 ? 1000 * uz / fc : 1.0;
      return true;
    };
    if (z == 0) {
      if (!kalibruj(komorki, wezly)) return false;
    } else if (G.CzynnikWezlow == 0 || G.CzynnikKomorek == 0) {
      std::vector<double> k0;
      surowe(0, k0);
      if (!kalibruj(k0, WartosciWezlowSiatki(G.Nx, G.Ny, k0))) return false;
    }
    for (std::size_t n = 1; n < wezly.size(); ++n) wezly[n] *= G.CzynnikWezlow;
    for (double& x : komorki) x *= G.CzynnikKomorek;
  }
  G.WartosciKomorek = komorki;
  w.Plaskie.WartosciMapy = wezly;
  w.Plaskie.WartosciElementowMapy.assign(E + 1, 0);
  for (std::size_t i = 0; i < E; ++i) w.Plaskie.WartosciElementowMapy[i + 1] = komorki[i];
  w.Plaskie.JednostkaMapy = sigma ? "kPa" : "mm";
  return true;
}

}  // namespace qd6::wyniki
