// Division of the plane-element mesh along a straight line: nodes near the
// line brought onto it, every element the line crosses divided into two
// whose common edge lies on the line, and optionally the elements on one
// side removed.
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TPunkt3 Odejmij(const TPunkt3& a, const TPunkt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The corners of an element that exist, in order.
int LiczbaNaroznikow(const TElementPlaski& el) {
  int k = 0;
  while (k < 5 && el.Wezly[k] > 0) ++k;
  return k;
}

}  // namespace

void PodzielElementNaDwa(Edytor& e, std::int32_t numer, std::int32_t a, std::int32_t b, int c) {
  const TElementPlaski el = e.ElementyPlaskie[numer - 1];
  TElementPlaski wzor = el;
  std::fill(wzor.Wezly, wzor.Wezly + 5, 0);
  TMacierz3 osie{};
  if (!NormalnaTrojkata(WspolrzedneWezla(e, a), WspolrzedneWezla(e, b), WspolrzedneWezla(e, el.Wezly[c - 1]), osie))
    return;
  const TPunkt3 pa = WspolrzedneWezla(e, a), y = Kolumna(osie, 1);
  // The corners of one side in the element's order from c, then the chord's
  // ends: the piece's outline.
  auto kawalek = [&](int znak, std::int32_t k1, std::int32_t k2) {
    std::vector<std::int32_t> w;
    for (int i = 0; i < 5; ++i) {
      const std::int32_t n = el.Wezly[(c - 1 + i) % 5];
      if (n <= 0) continue;
      const double ly = Iloczyn(Odejmij(WspolrzedneWezla(e, n), pa), y);
      if (znak * ly > 1e-4) w.push_back(n);
    }
    w.push_back(k1);
    w.push_back(k2);
    return w;
  };
  // A piece of six nodes (four corners of a five-node element on its side)
  // does not fit one record: it is stored as two quadrilaterals sharing its
  // diagonal from the fourth node to the first.
  auto element = [&wzor](const std::vector<std::int32_t>& wezly) {
    TElementPlaski w = wzor;
    std::copy(wezly.begin(), wezly.end(), w.Wezly);
    return w;
  };
  std::vector<TElementPlaski> kawalki;
  for (const std::vector<std::int32_t>& w : {kawalek(1, a, b), kawalek(-1, b, a)}) {
    if (w.size() <= 5) {
      kawalki.push_back(element(w));
    } else {
      kawalki.push_back(element({w[0], w[1], w[2], w[3]}));
      kawalki.push_back(element({w[3], w[4], w[5], w[0]}));
    }
  }
  WstawElementPlaski(e, numer, kawalki[0]);
  const auto przed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::size_t i = 1; i < kawalki.size(); ++i)
    WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, kawalki[i]);
  // A piece the store refused for its area takes no records.
  std::vector<std::int32_t> nowe;
  for (auto n = przed + 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) nowe.push_back(n);
  if (!nowe.empty()) KopiujDaneElementu(e, numer, nowe);
}

void SiatkaSciany(Edytor& e, const std::vector<TPunkt3>& punkty, const TParametryLiniiPodzialu& linia) {
  TNaglowekZadania& h = e.Naglowek();
  if (punkty.size() < 2) return;
  if (e.TypModelu() == TypModeluZadania::Powloka && punkty.size() < 3) return;
  const TPunkt3 I = punkty[0], J = punkty[1];
  TPunkt3 K = punkty.size() >= 3 ? punkty[2] : TPunkt3{};
  if (punkty.size() < 3) K = std::fabs(J.x - I.x) < 0.01 ? TPunkt3{I.x + 1, I.y, I.z} : TPunkt3{I.x, I.y + 1, I.z};
  TMacierz3 osie{};
  if (!NormalnaTrojkata(I, J, K, osie)) return;
  const TPunkt3 x = Kolumna(osie, 0), y = Kolumna(osie, 1), z = Kolumna(osie, 2);
  const TPunkt3 d = Odejmij(J, I);
  const double L = std::sqrt(Iloczyn(d, d)), tol = h.Odchylka;
  auto n = [&] { return static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); };
  auto lokalne = [&](std::int32_t w) {
    const TPunkt3 r = Odejmij(WspolrzedneWezla(e, w), I);
    return TPunkt3{Iloczyn(r, x), Iloczyn(r, y), Iloczyn(r, z)};
  };
  e.AktywneWezly.resize(n(), 1);
  std::vector<std::uint8_t> wPlaszczyznie(n() + 1, 0);
  for (std::int32_t w = 1; w <= n(); ++w) wPlaszczyznie[w] = e.AktywneWezly[w - 1] && std::fabs(lokalne(w).z) <= tol;

  // Nodes near the line onto it.
  if (linia.SprowadzWezly) {
    for (std::int32_t w = 1; w <= n(); ++w) {
      if (!wPlaszczyznie[w]) continue;
      const TPunkt3 l = lokalne(w);
      if (std::fabs(l.y) >= linia.Odleglosc) continue;
      if (linia.TylkoOdcinek && !(l.x > -linia.Odleglosc && l.x < L + linia.Odleglosc)) continue;
      double t = l.x;
      const int k = linia.Kierunek;
      const double dI[3] = {I.x, I.y, I.z}, dd[3] = {d.x, d.y, d.z};
      if (k >= 1 && k <= 3 && std::fabs(dd[k - 1]) >= 1e-6) {
        const TWezel& p = e.WspolrzedneWezlow[w - 1];
        const double wlasna[3] = {p.x, p.y, p.z};
        t = (wlasna[k - 1] - dI[k - 1]) / dd[k - 1] * L;
      }
      e.WspolrzedneWezlow[w - 1] = {I.x + t * x.x, I.y + t * x.y, I.z + t * x.z};
    }
  }
  auto naLinii = [&](std::int32_t w) { return std::fabs(lokalne(w).y) < 0.001; };
  auto przeciecie = [&](std::int32_t a, std::int32_t b, double& t) {
    const TPunkt3 la = lokalne(a), lb = lokalne(b);
    if (!((la.y > 1e-4 && lb.y < -1e-4) || (la.y < -1e-4 && lb.y > 1e-4))) return false;
    t = (lb.x * la.y - la.x * lb.y) / (la.y - lb.y);
    return true;
  };
  auto punkt = [&](double t) { return TPunkt3{I.x + t * x.x, I.y + t * x.y, I.z + t * x.z}; };

  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::int32_t numer = 1; numer <= liczba; ++numer) {
    const TElementPlaski el = e.ElementyPlaskie[numer - 1];
    if (el.Wezly[0] <= 0) continue;
    const int k = LiczbaNaroznikow(el);
    bool kandydat = true, wOdcinku = false;
    for (int i = 0; i < k; ++i) {
      const std::int32_t w = el.Wezly[i];
      if (w > static_cast<std::int32_t>(wPlaszczyznie.size()) - 1 || !wPlaszczyznie[w]) kandydat = false;
      else if (const double lx = lokalne(w).x; lx >= 0 && lx <= L) wOdcinku = true;
    }
    if (!kandydat || (linia.TylkoOdcinek && !wOdcinku)) continue;
    const int pierwszy = PodzielPrzezNarozniki(e, numer, el, k, naLinii);
    if (pierwszy < 0) continue;
    if (pierwszy > 0) {
      for (int i = 1; i <= k; ++i) {
        const int nast = i == k ? 1 : i + 1;
        double t = 0;
        if (!przeciecie(el.Wezly[i - 1], el.Wezly[nast - 1], t)) continue;
        if (linia.TylkoOdcinek && (t < 0 || t > L)) continue;
        const std::int32_t nowy = DodajWezel(e, punkt(t));
        PodzielElementNaDwa(e, numer, el.Wezly[pierwszy - 1], nowy, nast);
        break;
      }
      continue;
    }
    double t[2] = {0, 0};
    int konce[2] = {0, 0}, znalezione = 0;
    for (int i = 1; i <= k && znalezione < 2; ++i) {
      const int nast = i == k ? 1 : i + 1;
      if (przeciecie(el.Wezly[i - 1], el.Wezly[nast - 1], t[znalezione])) konce[znalezione++] = nast;
    }
    if (znalezione < 2) continue;
    const bool w0 = t[0] >= 0 && t[0] <= L, w1 = t[1] >= 0 && t[1] <= L;
    if (w0 && w1) {
      const std::int32_t n1 = DodajWezel(e, punkt(t[0])), n2 = DodajWezel(e, punkt(t[1]));
      PodzielElementNaDwa(e, numer, n1, n2, konce[1]);
    } else {
      // The line ends inside the element: the crossing becomes a node of the
      // crossed edge, so the neighbour divided up to it stays joined.
      // Only this element takes it (a five-node element is divided).
      const int j = w0 ? 0 : 1;
      const std::int32_t wezel = DodajWezel(e, punkt(t[j]));
      const int c = konce[j], poczatek = c == 1 ? k : c - 1;
      std::vector<std::uint8_t> inne(e.ElementyPlaskie.size(), 1);
      inne[numer - 1] = 0;
      WstawWezelWBok(e, el.Wezly[poczatek - 1], el.Wezly[c - 1], inne, numer, wezel);
    }
  }
  // The elements on the side of the third point.
  if (linia.UsunStrone && !linia.TylkoOdcinek) {
    wPlaszczyznie.resize(n() + 1, 1);
    e.WidoczneWezly.resize(n(), 1);
    for (TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      const int k = LiczbaNaroznikow(el);
      bool wszystkie = true;
      TPunkt3 s{};
      for (int i = 0; i < k; ++i) {
        const TPunkt3 p = WspolrzedneWezla(e, el.Wezly[i]);
        s = {s.x + p.x / k, s.y + p.y / k, s.z + p.z / k};
        if (!wPlaszczyznie[el.Wezly[i]]) wszystkie = false;
      }
      if (!wszystkie || Iloczyn(Odejmij(s, I), y) <= 0) continue;
      // Its corners off the line leave the shown nodes and the command's.
      for (int i = 0; i < k; ++i)
        if (lokalne(el.Wezly[i]).y > tol) e.WidoczneWezly[el.Wezly[i] - 1] = e.AktywneWezly[el.Wezly[i] - 1] = 0;
      el.Wezly[0] = -el.Wezly[0];
    }
  }
  ZapiszWezly(e);
  ZapiszPlaskie(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  e.RzutNieaktualny = true;
}

}  // namespace qd6::edytor
