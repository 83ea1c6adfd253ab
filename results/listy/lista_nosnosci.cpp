#include "results/listy/lista_nosnosci.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/liczby.h"
#include "results/listy/okno_listy.h"

namespace qd6::wyniki {

namespace {

bool Kratownica(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}

const Punkt3* Wezel(const Wyniki& w, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= w.WspolrzedneWezlow.size() ? &w.WspolrzedneWezlow[n - 1] : nullptr;
}

// Two nodes at one place: every coordinate within 1e-4.
bool WezlyPokrywajaSieNosnosci(const Wyniki& w, std::int32_t a, std::int32_t b) {
  const Punkt3 *p = Wezel(w, a), *q = Wezel(w, b);
  if (p == nullptr || q == nullptr) return a == b;
  for (int k = 0; k < 3; ++k)
    if (std::fabs((*p)[k] - (*q)[k]) >= 1e-4) return false;
  return true;
}

double Dlugosc(const Wyniki& w, const TPret& p) {
  const Punkt3 *a = Wezel(w, p.Wezel1), *b = Wezel(w, p.Wezel2);
  if (a == nullptr || b == nullptr) return 0;
  return std::sqrt(((*b)[0] - (*a)[0]) * ((*b)[0] - (*a)[0]) + ((*b)[1] - (*a)[1]) * ((*b)[1] - (*a)[1]) +
                   ((*b)[2] - (*a)[2]) * ((*b)[2] - (*a)[2]));
}

}  // namespace

std::int32_t PoczatekLancuchaPretow(const Wyniki& w, const std::vector<std::int32_t>& prety) {
  const auto N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  if (prety.empty() || prety[0] < 1 || prety[0] > N) return 0;
  const TPret& a = w.ElementyPretowe[static_cast<std::size_t>(prety[0] - 1)];
  if (prety.size() == 1 || prety[1] < 1 || prety[1] > N) return a.Wezel1;
  const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(prety[1] - 1)];
  return (a.Wezel1 == b.Wezel1 || a.Wezel1 == b.Wezel2) ? a.Wezel2 : a.Wezel1;
}

void DaneListyNosnosci(const Wyniki& w, const std::vector<double>& wartosci, const std::vector<std::int32_t>& prety,
                       std::int32_t wezelPoczatkowy, const TProfilListy& p, TDaneListy& d) {
  d = TDaneListy{};
  const std::size_t N = w.ElementyPretowe.size();
  auto wartosc = [&](std::size_t e) { return e < wartosci.size() ? wartosci[e] : 0.0; };
  auto dodaj = [&](std::int32_t numer, double odleglosc, double v) {
    d.Numery.push_back(numer);
    d.Odleglosci.push_back(odleglosc);
    Wiersz11 r{};
    r[0] = v;
    d.Wartosci.push_back(r);
  };
  if (Kratownica(w)) {
    // A truss bar is checked as a whole: its first value stands for it.
    for (std::int32_t b : prety) {
      if (b < 1 || static_cast<std::size_t>(b) > N) continue;
      d.Numery.push_back(b);
      Wiersz11 r{};
      r[0] = wartosc(2 * static_cast<std::size_t>(b - 1));
      d.Wartosci.push_back(r);
    }
    return;
  }
  // Where the inner points of each bar begin among all inner points.
  std::vector<std::size_t> poczatekPunktow(N + 1, 0);
  for (std::size_t i = 0; i < N; ++i)
    poczatekPunktow[i + 1] =
        poczatekPunktow[i] + static_cast<std::size_t>(i < w.PunktyPosrednie.size() ? std::max(0, w.PunktyPosrednie[i]) : 0);
  const double od = p.OdlegloscOdWezla;
  const bool srodek = p.Pole10, posrednie = p.Pole9;
  const double prog = w.NaglowekZadania.LiczbaMinimalna;
  std::int32_t r = wezelPoczatkowy;
  double s = 0;
  std::int32_t dalszyWezel = 0;
  double dalsza = 0;
  for (std::size_t j = 0; j < prety.size(); ++j) {
    const std::int32_t b = prety[j];
    if (b < 1 || static_cast<std::size_t>(b) > N) continue;
    const std::size_t i = static_cast<std::size_t>(b - 1);
    const TPret& pr = w.ElementyPretowe[i];
    const double L = Dlugosc(w, pr);
    // The bar runs along the chain when its first node is the current one.
    const bool f = pr.Wezel1 == r;
    const double bliska = wartosc(f ? 2 * i : 2 * i + 1);
    dalsza = wartosc(f ? 2 * i + 1 : 2 * i);
    dalszyWezel = f ? pr.Wezel2 : pr.Wezel1;
    const std::int32_t n = i < w.PunktyPosrednie.size() ? std::max(0, w.PunktyPosrednie[i]) : 0;
    auto punkt = [&](std::int32_t k) { return wartosc(2 * N + poczatekPunktow[i] + static_cast<std::size_t>(k - 1)); };

    // The start of the bar: at the node, or at the distance from it.
    if (od == 0) {
      if (j == 0 || d.Wartosci.empty() || std::fabs(bliska - d.Wartosci.back()[0]) > prog) dodaj(r, s, bliska);
    } else {
      const double cel = n == 0 ? dalsza : punkt(f ? 1 : n);
      dodaj(r, s + od, L > 0 ? bliska + (cel - bliska) * od / L : bliska);
    }
    if (srodek || posrednie) {
      if (srodek) {
        double v;
        if (n == 0) v = (bliska + dalsza) / 2;
        else if (n % 2 == 1) v = punkt((n + 1) / 2);
        else v = (punkt(n / 2) + punkt(n / 2 + 1)) / 2;
        dodaj(-1, s + L / 2, v);
      } else {
        for (std::int32_t k = 1; k <= n; ++k) dodaj(-1, s + k * L / (n + 1), punkt(f ? k : n + 1 - k));
      }
      dodaj(dalszyWezel, od != 0 ? s + L - od : s + L, dalsza);
    }
    s += L;
    // The next bar goes on from the node at the far end's place.
    if (j + 1 < prety.size()) {
      const std::int32_t nb = prety[j + 1];
      if (nb >= 1 && static_cast<std::size_t>(nb) <= N) {
        const TPret& np = w.ElementyPretowe[static_cast<std::size_t>(nb - 1)];
        r = WezlyPokrywajaSieNosnosci(w, np.Wezel1, dalszyWezel) ? np.Wezel1 : np.Wezel2;
      }
      if (!srodek && !posrednie) dodaj(r, s, dalsza);
    }
  }
  if (!srodek && !posrednie && dalszyWezel != 0) dodaj(dalszyWezel, s, dalsza);
}

std::string TytulListyNosnosci(const Wyniki& w, const TProfilListy& p) {
  if (Kratownica(w)) return "Nośność elementu";
  std::string t = "Nośność przekroju";
  if (p.OdlegloscOdWezla > 0) t += " (od węzła:" + FormatujWartosc(w.Liczby, 0, 4, 2, p.OdlegloscOdWezla) + "m)";
  return t;
}

bool PokazListeNosnosci(Wyniki& w, const std::vector<double>& wartosci, const std::vector<std::int32_t>& prety,
                        std::int32_t wezelPoczatkowy) {
  if (prety.empty()) return false;
  const TProfilListy p = w.Listy.ProfilNosnosci;
  TDaneListy d;
  DaneListyNosnosci(w, wartosci, prety, wezelPoczatkowy, p, d);
  // The utilisation is listed to two decimals: the task's list decimals
  // become 2.
  w.NaglowekZadania.MiejscaListy = 2;
  TFormListy f(w, [&w, &d, &p](TLista& l) {
    l.Rodzaj = RodzajListy::Nosnosci;
    l.Tytul = TytulListyNosnosci(w, p);
    BudujListeNosnosci(w, d, p, l);
  });
  f.HaslaSuflera = {"Stal/Lista nośności"};
  // While the list is open the selection holds the listed nodes, so the
  // picture can mark them; OK lets them go.
  std::vector<std::int32_t>& wybor = w.Rysunek.ZbiorWyboru;
  if (!Kratownica(w)) {
    wybor.clear();
    std::copy_if(d.Numery.begin(), d.Numery.end(), std::back_inserter(wybor), [](std::int32_t n) { return n > 0; });
  }
  const bool ok = f.ShowModal() == ui::mrOk;
  if (ok) wybor.clear();
  return ok;
}

}  // namespace qd6::wyniki
