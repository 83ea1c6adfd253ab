#include "editor/przekroje/dlugosci_drewna.h"

#include <algorithm>
#include <cmath>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/przekroje/przekroje.h"

namespace qd6::edytor {

namespace {

bool Istnieje(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPretowe.size()) && e.ElementyPretowe[n - 1].Wezel1 > 0;
}

// A hinge type at a bar end: 1 to 99 (100 is a plain end, above it an end
// zone without a hinge).
bool Przegub(std::uint8_t koniec) { return koniec >= 1 && koniec <= 99; }

// The hinge of bar p at node w.
bool PrzegubWWezle(const TPret& p, std::int32_t w) {
  if (p.Wezel1 == w && Przegub(p.Koniec1)) return true;
  return std::abs(p.Wezel2) == w && Przegub(p.Koniec2);
}

std::vector<std::uint8_t> FlagiDrewna(Edytor& e) {
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  std::vector<std::uint8_t> f(p.size() + 1, 0);
  for (std::size_t k = 0; k < p.size(); ++k) f[k + 1] = p[k].Drewniany != 0;
  return f;
}

bool Drewniany(const std::vector<std::uint8_t>& flagi, const TPret& p) {
  return p.Wezel1 > 0 && p.Przekroj >= 1 && p.Przekroj < flagi.size() && flagi[p.Przekroj];
}

void Zapisz(Edytor& e) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  ZapiszGeometrieIKrok(e);
}

}  // namespace

bool SaPretyDrewniane(Edytor& e) {
  const auto f = FlagiDrewna(e);
  return std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                     [&](const TPret& p) { return Drewniany(f, p); });
}

bool SaDlugosciDrewna(const Edytor& e) {
  return std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                     [](const TPret& p) { return p.Wezel1 > 0 && p.DlugoscKonstrukcyjna > 0; });
}

bool PretDrewniany(Edytor& e, std::int32_t n) { return Istnieje(e, n) && Drewniany(FlagiDrewna(e), e.ElementyPretowe[n - 1]); }

double DlugoscPreta(const Edytor& e, std::int32_t n) {
  if (!Istnieje(e, n)) return 0;
  const TPret& p = e.ElementyPretowe[n - 1];
  const std::int32_t a = p.Wezel1, b = std::abs(p.Wezel2);
  if (a > e.LiczbaWezlow() || b < 1 || b > e.LiczbaWezlow()) return 0;
  const TWezel& w1 = e.WspolrzedneWezlow[a - 1];
  const TWezel& w2 = e.WspolrzedneWezlow[b - 1];
  return std::sqrt((w2.x - w1.x) * (w2.x - w1.x) + (w2.y - w1.y) * (w2.y - w1.y) + (w2.z - w1.z) * (w2.z - w1.z));
}

bool DlugosciPretowPrzegubowych(Edytor& e) {
  const auto f = FlagiDrewna(e);
  bool zmiana = false;
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    TPret& p = e.ElementyPretowe[i];
    if (!Drewniany(f, p) || p.DlugoscKonstrukcyjna != 0 || !Przegub(p.Koniec1) || !Przegub(p.Koniec2)) continue;
    if (!zmiana && e.NumerKroku == 0) ZapamietajKrok(e);
    p.DlugoscKonstrukcyjna = static_cast<float>(DlugoscPreta(e, static_cast<std::int32_t>(i + 1)));
    p.PoprzedniWLancuchu = p.NastepnyWLancuchu = 0;
    zmiana = true;
  }
  if (zmiana) ZapiszGeometrieIKrok(e);
  return zmiana;
}

std::vector<std::int32_t> LancuchDrewna(const Edytor& e, const std::vector<std::int32_t>& wybrane) {
  std::vector<std::int32_t> l;
  for (std::int32_t n : wybrane) {
    if (!Istnieje(e, n)) break;
    if (l.empty()) {
      l.push_back(n);
      continue;
    }
    const TPret& a = e.ElementyPretowe[l.back() - 1];
    const TPret& b = e.ElementyPretowe[n - 1];
    std::int32_t wspolny = 0;
    for (std::int32_t w : {a.Wezel1, std::abs(a.Wezel2)})
      if (w == b.Wezel1 || w == std::abs(b.Wezel2)) wspolny = w;
    if (wspolny == 0 || PrzegubWWezle(a, wspolny) || PrzegubWWezle(b, wspolny)) break;
    l.push_back(n);
  }
  return l;
}

bool JedenPrzekrojLancucha(const Edytor& e, const std::vector<std::int32_t>& lancuch) {
  if (lancuch.empty()) return true;
  const std::uint8_t s = e.ElementyPretowe[lancuch.front() - 1].Przekroj;
  return std::all_of(lancuch.begin(), lancuch.end(),
                     [&](std::int32_t n) { return e.ElementyPretowe[n - 1].Przekroj == s; });
}

void ZadajDlugoscLancucha(Edytor& e, const std::vector<std::int32_t>& lancuch, double dlugosc) {
  if (lancuch.empty()) return;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  const std::size_t n = lancuch.size();
  for (std::size_t i = 0; i < n; ++i) {
    TPret& p = e.ElementyPretowe[lancuch[i] - 1];
    p.DlugoscKonstrukcyjna = static_cast<float>(dlugosc);
    // A member of one bar keeps its links.
    if (n == 1) break;
    p.PoprzedniWLancuchu = i > 0 ? static_cast<std::uint16_t>(lancuch[i - 1]) : 0;
    p.NastepnyWLancuchu = i + 1 < n ? static_cast<std::uint16_t>(lancuch[i + 1]) : 0;
  }
  ZapiszGeometrieIKrok(e);
}

void UsunDlugosciDrewna(Edytor& e) {
  for (TPret& p : e.ElementyPretowe) {
    p.DlugoscKonstrukcyjna = 0;
    p.PoprzedniWLancuchu = p.NastepnyWLancuchu = 0;
  }
  Zapisz(e);
}

std::vector<CzlonDrewna> CzlonyDrewna(const Edytor& e, const std::vector<std::uint8_t>& pokazany) {
  const auto n = static_cast<std::int32_t>(e.ElementyPretowe.size());
  auto pret = [&e](std::int32_t k) -> const TPret& { return e.ElementyPretowe[k - 1]; };
  auto wezly = [&](std::int32_t k) { return std::pair{pret(k).Wezel1, std::abs(pret(k).Wezel2)}; };
  // The node of bar a that bar b does not share.
  auto wolny = [&](std::int32_t a, std::int32_t b) {
    const auto [a1, a2] = wezly(a);
    const auto [b1, b2] = wezly(b);
    return a1 == b1 || a1 == b2 ? a2 : a1;
  };
  auto linia = [&](std::int32_t k, std::int32_t w) { return w >= 1 && w <= n && Istnieje(e, w) && w != k; };
  std::vector<std::uint8_t> zrobiony(static_cast<std::size_t>(n) + 1, 0);
  std::vector<CzlonDrewna> wynik;
  for (std::int32_t k = 1; k <= n; ++k) {
    const TPret& p = pret(k);
    if (zrobiony[k] || !Istnieje(e, k) || p.DlugoscKonstrukcyjna <= 0 ||
        (static_cast<std::size_t>(k) <= pokazany.size() && !pokazany[k - 1]))
      continue;
    zrobiony[k] = 1;
    const bool ogniwo = (p.Koniec1 == 0 || p.Koniec2 == 0) && (p.PoprzedniWLancuchu != 0 || p.NastepnyWLancuchu != 0);
    if (!ogniwo) {
      wynik.push_back({p.Wezel1, std::abs(p.Wezel2)});
      continue;
    }
    // Back to the chain's first bar while the links point both ways, then
    // forward to its last.
    std::int32_t pierwszy = k;
    for (int krok = 0; krok < n; ++krok) {
      const std::int32_t w = pret(pierwszy).PoprzedniWLancuchu;
      if (!linia(pierwszy, w) || pret(w).NastepnyWLancuchu != pierwszy) break;
      pierwszy = w;
    }
    std::vector<std::int32_t> lancuch{pierwszy};
    for (int krok = 0; krok < n; ++krok) {
      const std::int32_t w = pret(lancuch.back()).NastepnyWLancuchu;
      if (!linia(lancuch.back(), w) || pret(w).PoprzedniWLancuchu != lancuch.back() ||
          std::find(lancuch.begin(), lancuch.end(), w) != lancuch.end())
        break;
      lancuch.push_back(w);
    }
    for (std::int32_t b : lancuch) zrobiony[b] = 1;
    if (lancuch.size() == 1) {
      wynik.push_back({p.Wezel1, std::abs(p.Wezel2)});
      continue;
    }
    wynik.push_back({wolny(lancuch.front(), lancuch[1]), wolny(lancuch.back(), lancuch[lancuch.size() - 2])});
  }
  return wynik;
}

}  // namespace qd6::edytor
