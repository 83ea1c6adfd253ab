#include "results/glebokosc_podloza.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/liczby.h"
#include "common/rekordy_wynikow.h"

namespace qd6::wyniki {

namespace {

int WariantBloku(const Wyniki& w) { return std::max(1, w.BiezacyWariant); }

}  // namespace

bool GlebokosciPodloza(const Wyniki& w, std::vector<double>& wartosci, std::vector<std::uint8_t>& jest) {
  const std::size_t E = w.ElementyPlaskie.size();
  wartosci.assign(E + 1, 0.0);
  jest.assign(E + 1, 0);
  const std::int32_t R = std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera);
  if (R == 0) return true;
  std::vector<TWynikPodloza> blok(static_cast<std::size_t>(R));
  const PlikZadania swg = w.Plik("SWG", sizeof(TWynikPodloza));
  if (!OdczytUdany(w, swg, swg.CzytajZakres(static_cast<std::int64_t>(WariantBloku(w) - 1) * R, R, blok.data())))
    return false;
  for (const TWynikPodloza& r : blok) {
    if (r.Element <= 0 || r.Element >= static_cast<std::int32_t>(w.IndeksyPlaskich.size())) continue;
    const std::int32_t e = w.IndeksyPlaskich[r.Element];
    if (e < 1 || e > static_cast<std::int32_t>(E)) continue;
    wartosci[e] = r.Glebokosc;
    jest[e] = 1;
  }
  return true;
}

bool WspolczynnikiEkwiwalentne(const Wyniki& w, int przedzialy, double P, std::vector<double>& wartosci,
                               std::vector<std::uint8_t>& jest) {
  const std::size_t E = w.ElementyPlaskie.size();
  wartosci.assign(E + 1, 0.0);
  jest.assign(E + 1, 0);
  const std::int32_t N = w.LiczbaWezlow();
  std::vector<TWynikSchematu> u(static_cast<std::size_t>(std::max(0, N)));
  const PlikZadania prs = w.Plik("PRS", sizeof(TWynikSchematu));
  if (N > 0 && !OdczytUdany(w, prs, prs.CzytajZakres(static_cast<std::int64_t>(WariantBloku(w) - 1) * N, N, u.data())))
    return false;
  for (const TOdporPlaskiego& o : w.Plaskie.OdporyPlaskich) {
    const std::int32_t e = o.Element;
    const double p = o.A[2];
    if (!o.Pokazany || e < 1 || e > static_cast<std::int32_t>(E) || !(p > 0)) continue;
    double s = 0;
    int n = 0;
    for (const std::int32_t wezel : w.ElementyPlaskie[e - 1].Wezly)
      if (wezel >= 1 && wezel <= N) s += u[wezel - 1].Przemieszczenia[2] * 1000, ++n;
    const double osiadanie = n > 0 ? std::fabs(s) / n : 0;
    if (osiadanie > 0) wartosci[e] = std::min(p, P) / osiadanie;
    jest[e] = 2;  // pressed: in one interval it takes the mean even unsettled
  }
  const bool jeden = przedzialy == 1 && std::any_of(wartosci.begin(), wartosci.end(), [](double k) { return k > 0; });
  KlasyWspolczynnikow(wartosci, przedzialy);
  for (std::size_t e = 1; e <= E; ++e) {
    if (jeden && jest[e] == 2 && !(wartosci[e] > 0))
      for (const double k : wartosci)
        if (k > 0) {
          wartosci[e] = k;  // every modulus is the mean by now
          break;
        }
    jest[e] = wartosci[e] > 0;
  }
  return true;
}

std::vector<std::string> LiniePodlozaWinklera(const Wyniki& w, const std::string& opis, const std::vector<double>& k,
                                              const std::vector<std::uint8_t>& jest) {
  // The file names the model's element numbers; the values stand at the
  // elements' positions.
  std::vector<std::int32_t> numer(k.size(), 0);
  for (std::size_t e = 0; e < numer.size(); ++e) numer[e] = static_cast<std::int32_t>(e);
  for (std::size_t m = 1; m < w.IndeksyPlaskich.size(); ++m) {
    const std::int32_t e = w.IndeksyPlaskich[m];
    if (e >= 1 && static_cast<std::size_t>(e) < numer.size()) numer[static_cast<std::size_t>(e)] = static_cast<std::int32_t>(m);
  }
  std::vector<std::string> linie{opis};
  int nr = 0;
  for (std::size_t e = 1; e < k.size() && e < jest.size(); ++e) {
    if (!jest[e]) continue;
    char t[32];
    std::snprintf(t, sizeof t, "%5d  %5d     ", ++nr, numer[e]);
    linie.push_back(t + FormatujLiczbe(w.Liczby, 2, k[e]));
  }
  return linie;
}

void KlasyWspolczynnikow(std::vector<double>& k, int n) {
  if (n < 1) return;
  double suma = 0, kmin = 1e300, kmax = -1e300;
  int ile = 0;
  for (const double x : k)
    if (x > 0) suma += x, ++ile, kmin = std::min(kmin, x), kmax = std::max(kmax, x);
  if (ile == 0) return;
  if (n == 1) {
    for (double& x : k)
      if (x > 0) x = suma / ile;
    return;
  }
  // Limits L0 = kmin, Li = Li−1 + i·s with s = 2 (kmax − kmin) / (n (n + 1)),
  // so that Ln = kmax; raised by 0.1 % to take kmax in.
  const double s = 2 * (kmax - kmin) / (static_cast<double>(n) * (n + 1));
  std::vector<double> L(static_cast<std::size_t>(n) + 1, kmin);
  for (int i = 1; i <= n; ++i) L[i] = L[i - 1] + i * s;
  L[n] *= 1.001;
  for (double& x : k) {
    if (!(x > 0)) continue;
    for (int i = 1; i <= n; ++i)
      if (L[i - 1] <= x && x < L[i]) {
        x = i == 1 ? L[0] : (L[i - 1] + L[i]) / 2;
        break;
      }
  }
}

}  // namespace qd6::wyniki
