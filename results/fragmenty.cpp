#include "results/fragmenty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace qd6::wyniki {

namespace {

bool Wlaczony(const std::vector<std::uint8_t>& f, std::int32_t n) {
  return n >= 1 && static_cast<std::size_t>(n) <= f.size() && f[static_cast<std::size_t>(n - 1)] == 1;
}

void Zaznacz(std::vector<std::uint8_t>& f, std::int32_t n) {
  if (n >= 1 && static_cast<std::size_t>(n) <= f.size()) f[static_cast<std::size_t>(n - 1)] = 1;
}

// The flags sized to their elements (a model read without a kind of
// elements has none).
void Dopasuj(Wyniki& w) {
  w.WidocznePrety.resize(w.ElementyPretowe.size(), 1);
  w.WidocznePlaskie.resize(w.ElementyPlaskie.size(), 1);
  if (w.WidoczneWezly.size() < w.WspolrzedneWezlow.size()) w.WidoczneWezly.resize(w.WspolrzedneWezlow.size(), 1);
}

// A node flag of the old flags (the nodes beyond the array count as shown).
bool StaryWezel(const std::vector<std::uint8_t>& wezly, std::int32_t n) {
  return n >= 1 && (static_cast<std::size_t>(n) > wezly.size() || wezly[static_cast<std::size_t>(n - 1)] != 0);
}

// The flags of the nodes of the shown bars (both ends) and plane elements
// (their positive nodes), sized `n`, judged with the node flags `stare` (a
// bar or element with a hidden node stays out).
std::vector<std::uint8_t> WezlyWidocznychElementow(const Wyniki& w, const std::vector<std::uint8_t>& stare,
                                                   std::size_t n) {
  std::vector<std::uint8_t> nowe(n, 0);
  auto widoczny = [](const std::vector<std::uint8_t>& f, std::size_t i) { return i < f.size() && f[i] != 0; };
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    if (!widoczny(w.WidocznePrety, i) || p.Wezel1 <= 0 || !StaryWezel(stare, p.Wezel1) || !StaryWezel(stare, p.Wezel2))
      continue;
    Zaznacz(nowe, p.Wezel1);
    Zaznacz(nowe, p.Wezel2);
  }
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (!widoczny(w.WidocznePlaskie, i) || e.Wezly[0] <= 0) continue;
    const bool caly = std::all_of(std::begin(e.Wezly), std::end(e.Wezly),
                                  [&](std::int32_t k) { return k <= 0 || StaryWezel(stare, k); });
    if (!caly) continue;
    for (std::int32_t k : e.Wezly)
      if (k > 0) Zaznacz(nowe, k);
  }
  return nowe;
}

// The node flags from the bar and element flags, judged with the node
// flags `stare`.
void ZbudujWezly(Wyniki& w, const std::vector<std::uint8_t>& stare) {
  std::vector<std::uint8_t> nowe = WezlyWidocznychElementow(w, stare, w.WidoczneWezly.size());
  // The inner result points of the shown bars follow their bars; they lie
  // after the nodes, bar by bar.
  std::size_t poz = LiczbaWezlowModelu(w);
  for (std::size_t i = 0; i < w.ElementyPretowe.size() && i < w.PunktyPosrednie.size(); ++i) {
    const std::size_t k = static_cast<std::size_t>(std::max(0, w.PunktyPosrednie[i]));
    const TPret& p = w.ElementyPretowe[i];
    const bool widoczny = w.WidocznePrety[i] && Wlaczony(nowe, p.Wezel1) && Wlaczony(nowe, p.Wezel2);
    for (std::size_t j = 0; j < k && poz + j < nowe.size(); ++j) nowe[poz + j] = widoczny ? 1 : 0;
    poz += k;
  }
  w.WidoczneWezly = std::move(nowe);
}

// Plane elements only or bars only, all of that kind shown.
void FragmentJednegoRodzaju(Wyniki& w, bool plaskie) {
  w.WidocznePrety.assign(w.ElementyPretowe.size(), plaskie ? 0 : 1);
  w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), plaskie ? 1 : 0);
  Dopasuj(w);
  ZbudujWezly(w, {});
  w.Rysunek.StanFragmentu =
      static_cast<std::uint8_t>(plaskie ? RodzajFragmentu::TylkoPlaskie : RodzajFragmentu::TylkoPrety);
}

}  // namespace

std::size_t LiczbaWezlowModelu(const Wyniki& w) {
  const std::int32_t n = w.NaglowekZadania.LiczbaWezlowSolvera;
  return n > 0 ? std::min(static_cast<std::size_t>(n), w.WspolrzedneWezlow.size()) : w.WspolrzedneWezlow.size();
}

void ZastosujWezlyFragmentu(Wyniki& w, const std::vector<std::uint8_t>& s, bool zostaw) {
  Dopasuj(w);
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    const bool wewnatrz = Wlaczony(s, p.Wezel1) && Wlaczony(s, p.Wezel2);
    if (wewnatrz != zostaw) w.WidocznePrety[i] = 0;
  }
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (e.Wezly[0] <= 0) continue;
    const bool wewnatrz =
        std::all_of(std::begin(e.Wezly), std::end(e.Wezly), [&](std::int32_t n) { return n <= 0 || Wlaczony(s, n); });
    if (wewnatrz != zostaw) w.WidocznePlaskie[i] = 0;
  }
  const std::vector<std::uint8_t> stare = w.WidoczneWezly;
  ZbudujWezly(w, stare);
}

void ZastosujElementyFragmentu(Wyniki& w, const std::vector<std::uint8_t>& prety,
                               const std::vector<std::uint8_t>& plaskie, bool zostaw) {
  Dopasuj(w);
  auto zaznaczony = [](const std::vector<std::uint8_t>& z, std::size_t i) { return i < z.size() && z[i] != 0; };
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i)
    if (zaznaczony(prety, i) != zostaw) w.WidocznePrety[i] = 0;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i)
    if (zaznaczony(plaskie, i) != zostaw) w.WidocznePlaskie[i] = 0;
  const std::vector<std::uint8_t> stare = w.WidoczneWezly;
  ZbudujWezly(w, stare);
}

void FragmentWgCechy(Wyniki& w, RodzajFragmentu rodzaj, const std::vector<std::uint8_t>& wybrane, bool zostaw) {
  Dopasuj(w);
  auto wybrany = [&](std::uint8_t n, bool drugi) {
    if (drugi && n == 0) return false;
    return n >= 1 && static_cast<std::size_t>(n) <= wybrane.size() && wybrane[n - 1u] == 1;
  };
  const bool prety = rodzaj != RodzajFragmentu::Grubosci, plaskie = rodzaj != RodzajFragmentu::Przekroje;
  if (prety)
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
      const TPret& p = w.ElementyPretowe[i];
      bool jest = rodzaj == RodzajFragmentu::Materialy
                      ? p.Wezel1 > 0 && (wybrany(p.Material, false) || wybrany(p.Material2, true))
                      : wybrany(p.Przekroj, false) || wybrany(p.Przekroj2, true);
      if (!zostaw) jest = !jest;
      w.WidocznePrety[i] = jest ? 1 : 0;
    }
  if (plaskie)
    for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& e = w.ElementyPlaskie[i];
      bool jest = rodzaj == RodzajFragmentu::Materialy
                      ? e.Wezly[0] > 0 && (wybrany(e.Material, false) || wybrany(e.Material2, true))
                      : wybrany(e.Grubosc, false) || wybrany(e.Grubosc2, true);
      if (!zostaw) jest = !jest;
      w.WidocznePlaskie[i] = jest ? 1 : 0;
    }
  ZbudujWezly(w, {});
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(rodzaj);
}

void FragmentWgGrup(Wyniki& w, const std::vector<std::uint8_t>& grupy) {
  Dopasuj(w);
  auto wybrana = [&grupy](std::uint8_t g) { return g >= 1 && g <= grupy.size() && grupy[g - 1u] == 1; };
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i)
    w.WidocznePrety[i] = wybrana(w.ElementyPretowe[i].Grupa) ? 1 : 0;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i)
    w.WidocznePlaskie[i] = wybrana(w.ElementyPlaskie[i].Grupa) ? 1 : 0;
  ZbudujWezly(w, {});
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Grupy);
}

void FragmentNaWezlach(Wyniki& w, const std::vector<std::uint8_t>& wezly) {
  Dopasuj(w);
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    w.WidocznePrety[i] = p.Wezel1 > 0 && Wlaczony(wezly, p.Wezel1) && Wlaczony(wezly, p.Wezel2) ? 1 : 0;
  }
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    w.WidocznePlaskie[i] = e.Wezly[0] > 0 && std::all_of(std::begin(e.Wezly), std::end(e.Wezly), [&](std::int32_t n) {
                             return n <= 0 || Wlaczony(wezly, n);
                           });
  }
  ZbudujWezly(w, {});
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::OsieIPoziomy);
}

std::vector<std::uint8_t> WezlyDoWyboruFragmentu(const Wyniki& w) {
  return WezlyWidocznychElementow(w, {}, LiczbaWezlowModelu(w));
}

void WezlyZElementow(Wyniki& w) {
  Dopasuj(w);
  ZbudujWezly(w, {});
}

void OdwrocFragment(Wyniki& w) {
  Dopasuj(w);
  auto odwroc = [](std::vector<std::uint8_t>& f) {
    if (std::none_of(f.begin(), f.end(), [](std::uint8_t x) { return x == 1; })) return;
    for (std::uint8_t& x : f) x = x == 1 ? 0 : 1;
  };
  odwroc(w.WidocznePrety);
  odwroc(w.WidocznePlaskie);
  ZbudujWezly(w, {});
}

void PokazCalyModel(Wyniki& w) {
  w.Rysunek.HistoriaFragmentow.clear();
  // The view the punching check started from, once it has been pressed.
  const std::array<double, 9>& M = w.Rysunek.MacierzPrzebicia;
  const double prog = w.ProgZera();
  if (std::any_of(M.begin(), M.end(), [prog](double x) { return std::fabs(x) > prog; }))
    std::copy(M.begin(), M.end(), std::begin(w.NaglowekZadania.MacierzWidoku));
  auto jest = [](const std::vector<std::uint8_t>& f) { return std::find(f.begin(), f.end(), 1) != f.end(); };
  // The RC layer keeps out a kind of elements it was not given.
  const bool zbrojenie = w.Warstwa.Zbrojenie;
  const bool prety = !zbrojenie || jest(w.WidocznePrety), plaskie = !zbrojenie || jest(w.WidocznePlaskie);
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 1);
  w.WidocznePrety.assign(w.ElementyPretowe.size(), prety ? 1 : 0);
  w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), plaskie ? 1 : 0);
  Dopasuj(w);
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::CalyModel);
}

bool PokazCalyModelMaterialu(Wyniki& w, std::int32_t material, bool prety, bool plaskie) {
  const TWarstwaWynikow& t = w.Warstwa;
  if (material <= 0 || !(t.KlasyStali || t.Drewno || t.Zbrojenie)) {
    PokazCalyModel(w);
    return false;
  }
  w.Rysunek.HistoriaFragmentow.clear();
  w.WidocznePrety.assign(w.ElementyPretowe.size(), 0);
  w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; prety && i < w.ElementyPretowe.size(); ++i)
    w.WidocznePrety[i] = w.ElementyPretowe[i].Material == material ? 1 : 0;
  for (std::size_t i = 0; plaskie && i < w.ElementyPlaskie.size(); ++i)
    w.WidocznePlaskie[i] = w.ElementyPlaskie[i].Material == material ? 1 : 0;
  Dopasuj(w);
  ZbudujWezly(w, {});
  w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::CalyModel);
  return true;
}

void FragmentTylkoPlaskie(Wyniki& w) { FragmentJednegoRodzaju(w, true); }

void FragmentTylkoPrety(Wyniki& w) { FragmentJednegoRodzaju(w, false); }

void ZapamietajFragment(Wyniki& w) {
  const std::size_t N = LiczbaWezlowModelu(w);
  std::vector<std::uint8_t>& h = w.Rysunek.HistoriaFragmentow;
  for (std::size_t i = 0; i < N; ++i) h.push_back(i < w.WidoczneWezly.size() ? w.WidoczneWezly[i] : 1);
}

bool CofnijFragment(Wyniki& w) {
  const std::size_t N = LiczbaWezlowModelu(w);
  std::vector<std::uint8_t>& h = w.Rysunek.HistoriaFragmentow;
  if (N == 0 || h.size() < N) {
    PokazCalyModel(w);
    return false;
  }
  if (h.size() == N) {
    PokazCalyModel(w);
    return true;
  }
  Dopasuj(w);
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  std::copy(h.end() - static_cast<std::ptrdiff_t>(N), h.end(), w.WidoczneWezly.begin());
  h.resize(h.size() - N);
  const std::vector<std::uint8_t>& n = w.WidoczneWezly;
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    w.WidocznePrety[i] = p.Wezel1 > 0 && Wlaczony(n, p.Wezel1) && Wlaczony(n, p.Wezel2);
  }
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    w.WidocznePlaskie[i] = e.Wezly[0] > 0 && std::all_of(std::begin(e.Wezly), std::end(e.Wezly),
                                                         [&](std::int32_t k) { return k <= 0 || Wlaczony(n, k); });
  }
  return true;
}

bool FragmentPokazany(const Wyniki& w) {
  auto ukryty = [](const std::vector<std::uint8_t>& f) { return std::any_of(f.begin(), f.end(), [](std::uint8_t x) { return x == 0; }); };
  return ukryty(w.WidocznePrety) || ukryty(w.WidocznePlaskie);
}

}  // namespace qd6::wyniki
