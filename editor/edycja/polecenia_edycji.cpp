// The geometry commands: the new-bar chain, the division, the duplication
// by a translation, hinges at bar ends and the joining of nodes. Each one
// that changed the model writes the geometry and stores an undo step.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edycja/ciegna.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/spirale.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/typy.h"
#include "editor/usuwanie.h"

namespace qd6::edytor {

namespace {

TPunkt3 Punkt(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

double Odleglosc(const TPunkt3& a, const TPunkt3& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

bool Kratownica(const Edytor& e) {
  const auto t = e.TypModelu();
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
}

// The local-axis code of a new bar from a to b: in frames, grillages and
// shells the section's axis follows Z, or X for a vertical bar, turned to
// the next axis while it is parallel to the bar; none in other models.
std::uint8_t KodOsiNowegoPreta(const Edytor& e, const TPunkt3& a, const TPunkt3& b) {
  const auto t = e.TypModelu();
  if (t != TypModeluZadania::RamaPlaska && t != TypModeluZadania::Ruszt && t != TypModeluZadania::Rama3D &&
      t != TypModeluZadania::Powloka)
    return 0;
  const double tol = e.zadanie.Naglowek.Odchylka;
  int c = (std::fabs(b.x - a.x) < tol && std::fabs(b.y - a.y) < tol) ? 1 : 3;
  for (int proba = 0; proba < 2; ++proba) {
    TPunkt3 q = a;
    (c == 1 ? q.x : c == 2 ? q.y : q.z) += 1.0;
    TMacierz3 osie{};
    if (NormalnaTrojkata(a, b, q, osie)) break;
    c = c % 3 + 1;
  }
  return static_cast<std::uint8_t>(c);
}

}  // namespace

void ZapiszGeometrieIKrok(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  if (const std::string zly = ZapiszPrety(e); !zly.empty()) return;  // the writer has shown its message
  if (const std::string zly = ZapiszWezly(e); !zly.empty()) return;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

bool DodajPret(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const bool pretyPrzed = s.WyborPretow;
  s.WyborPretow = false;
  s.WyborWezlow = true;
  s.Narzedzie = NarzedzieWyboru::Odcinek;
  WykonajWybor(e);
  s.WyborPretow = pretyPrzed;
  const std::vector<TWezelNaOdcinku> lista = s.ListaWezlowOdcinka;
  e.ZbiorWyboru.clear();
  bool udany = true, zmiana = false;
  if (lista.size() >= 2) {
    if (s.MaterialNowychPretow == 0 && e.LiczbaMaterialow > 0) s.MaterialNowychPretow = 1;
    if (s.PrzekrojNowychPretow == 0 && e.LiczbaPrzekrojow > 0) s.PrzekrojNowychPretow = 1;
    const double dlMin = DlugoscMinimalnaZadania(e.Naglowek());
    for (std::size_t i = 0; i + 1 < lista.size(); ++i) {
      const std::int32_t na = lista[i].Numer, nb = lista[i + 1].Numer;
      const TPunkt3 a = Punkt(e, na), b = Punkt(e, nb);
      const double L = Odleglosc(a, b);
      if (L < dlMin) {
        KomunikatEdytora(e, "UWAGA", "Węzły podwójne", "lub za blisko siebie");
        udany = false;
        break;
      }
      TPret wzor{};
      wzor.Material = static_cast<std::uint8_t>(s.MaterialNowychPretow);
      wzor.Przekroj = static_cast<std::uint8_t>(s.PrzekrojNowychPretow);
      wzor.KodOsi = KodOsiNowegoPreta(e, a, b);
      const std::uint8_t przegub = s.PrzegubyNowychPretow && e.NumerTypu > 0 ? static_cast<std::uint8_t>(e.NumerTypu) : 0;
      int k = std::max(s.LiczbaCzesci, 1);
      while (k > 1 && L / k < dlMin) --k;
      const TPunkt3 krok{(b.x - a.x) / k, (b.y - a.y) / k, (b.z - a.z) / k};
      std::int32_t poprzedni = na;
      for (int j = 1; j <= k; ++j) {
        const std::int32_t nastepny =
            j < k ? WezelWPunkcie(e, {a.x + j * krok.x, a.y + j * krok.y, a.z + j * krok.z}) : nb;
        TPret p = wzor;
        p.Wezel1 = poprzedni;
        p.Wezel2 = nastepny;
        p.Koniec1 = j == 1 ? przegub : 0;
        p.Koniec2 = j == k ? przegub : 0;
        const std::int32_t nr = UstawPret(e, e.LiczbaPretow() + 1, p);
        // A cable of the bars' dialog: a limit force of 0.
        if (s.CiegnoNowychPretow && nr > 0) {
          e.ElementyPretowe[nr - 1].RodzajPreta = kCiegnoZSila;
          e.ElementyPretowe[nr - 1].DlugoscKonstrukcyjna = 0;
        }
        poprzedni = nastepny;
      }
      zmiana = true;
    }
  }
  if (zmiana) {
    if (e.NumerTypu > 0 && s.PrzegubyNowychPretow) e.Naglowek().PokazPrzeguby = 1;
    ZapiszGeometrieIKrok(e);
  }
  // The chain goes on from the end node unless each bar is picked anew.
  if (s.BezCiaglosci || s.PunktyWyboru.size() < 2) s.PunktyWyboru.clear();
  else s.PunktyWyboru.erase(s.PunktyWyboru.begin(), s.PunktyWyboru.end() - 1);
  return udany;
}

void UstawPodzialNaPol(Edytor& e) {
  StanEdycji& s = e.Edycja;
  s.PodzialB = false;
  s.Rowno = true;
  s.PelnyZakres = s.WgDlugosci = false;
  s.LiczbaCzesci = 2;
  s.PierwszyWezelOdcinka = s.OstatniWezelOdcinka = 0;
}

void PodzielPrety(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (e.ZbiorWyboru.empty()) return;
  if (s.LiczbaCzesci < 1) {
    KomunikatEdytora(e, "UWAGA", "Nie może być zerowy podział", "");
    return;
  }
  const PolecenieEdycji polecenie = s.Polecenie;
  s.Polecenie = PolecenieEdycji::PodzielPrety;  // new nodes do not split the picked bars
  const double dlMin = DlugoscMinimalnaZadania(e.Naglowek());
  const std::vector<std::int32_t> prety = e.ZbiorWyboru;
  bool zmiana = false;
  for (std::int32_t b : prety) {
    if (b < 1 || b > e.LiczbaPretow() || e.ElementyPretowe[b - 1].Wezel1 <= 0) continue;
    const TPret pret = e.ElementyPretowe[b - 1];
    // A single bar picked by a segment from its second node is divided from
    // there, and its pieces turned back to the bar's own direction.
    const bool odwrocony = prety.size() == 1 && s.PierwszyWezelOdcinka == pret.Wezel2 &&
                           s.OstatniWezelOdcinka == pret.Wezel1;
    const std::int32_t n1 = odwrocony ? pret.Wezel2 : pret.Wezel1, n2 = odwrocony ? pret.Wezel1 : pret.Wezel2;
    const std::uint8_t h1 = odwrocony ? pret.Koniec2 : pret.Koniec1, h2 = odwrocony ? pret.Koniec1 : pret.Koniec2;
    const TPunkt3 p1 = Punkt(e, n1), p2 = Punkt(e, n2);
    const double L = Odleglosc(p1, p2);
    // Lengths measured along an axis the bar does not run along cannot
    // divide it.
    if (s.KierunekPomiaru >= 1 && s.KierunekPomiaru <= 3 && L > 0) {
      const double d[3] = {p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
      if (std::fabs(d[s.KierunekPomiaru - 1]) / L < e.Naglowek().LiczbaMinimalna) {
        KomunikatEdytora(e, "UWAGA", "Podział niemożliwy", "");
        break;  // this bar and the rest stay; those divided keep their pieces
      }
    }
    int k = s.LiczbaCzesci;
    if (s.PelnyZakres && s.WgDlugosci && s.DlugoscMaksymalna > 0) {
      // As many pieces as the longest allowed gives (a half to the even
      // count), one more when the rest would be a bar of its own.
      k = static_cast<int>(std::nearbyint(L / s.DlugoscMaksymalna));
      if (L - k * s.DlugoscMaksymalna > dlMin) ++k;
    }
    bool rowno = s.Rowno;
    double pierwszy = 0, ostatni = 0;
    int specjalne = 0;
    if (!rowno) {
      const double P = s.PierwszyOdcinek, O = s.OstatniOdcinek;
      if (P + O >= L || L - P - O < dlMin) {
        if (!KomunikatEdytora(e, "PYTANIE", "Powstanie zbyt krótki element (" + FormatujWartosc(e.Liczby, 0, 4, 4, L - P - O) + "m)",
                              "Podzielić równo?", "Tak", "Nie"))
          break;  // this bar and the rest stay; those divided keep their pieces
        rowno = true;
      } else {
        pierwszy = P;
        ostatni = O;
        if (P > 0 && O > 0 && k < 3) k = 3;
        specjalne = (P > 0) + (O > 0);
      }
    }
    if (rowno)
      while (k > 1 && L / k < dlMin) --k;
    if (k <= 1) continue;
    // The pieces between the first and the last one are equal; all are
    // when neither is given.
    const double dk = (L - pierwszy - ostatni) / (k - specjalne);
    std::vector<std::int32_t> q(k + 1);
    q[0] = n1;
    q[k] = n2;
    const TPunkt3 krok{(p2.x - p1.x) / k, (p2.y - p1.y) / k, (p2.z - p1.z) / k};
    for (int j = 1; j < k; ++j) {
      if (specjalne == 0) {
        q[j] = WezelWPunkcie(e, {p1.x + j * krok.x, p1.y + j * krok.y, p1.z + j * krok.z});
        continue;
      }
      const double t = (pierwszy + (j - (pierwszy > 0)) * dk) / L;
      q[j] = WezelWPunkcie(e, {p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y), p1.z + t * (p2.z - p1.z)});
    }
    const std::int32_t przed = e.LiczbaPretow();
    for (int j = 1; j <= k; ++j) {
      TPret kawalek = pret;
      kawalek.Wezel1 = q[j - 1];
      kawalek.Wezel2 = q[j];
      kawalek.Koniec1 = j == 1 ? h1 : 0;
      kawalek.Koniec2 = j == k ? h2 : 0;
      const std::int32_t nr = UstawPret(e, j == 1 ? b : e.LiczbaPretow() + 1, kawalek);
      if (odwrocony) OdwrocPret(e, nr);
    }
    PrzepiszDanePreta(e, b, przed, e.LiczbaPretow());
    zmiana = true;
  }
  s.Polecenie = polecenie;
  if (zmiana) ZapiszGeometrieIKrok(e);
  e.ZbiorWyboru.clear();
}

bool PolaczSkrzyzowanePrety(Edytor& e) {
  std::vector<std::int32_t> prety;
  for (std::int32_t b : e.ZbiorWyboru)
    if (b >= 1 && b <= e.LiczbaPretow() && e.ElementyPretowe[b - 1].Wezel1 > 0) prety.push_back(b);
  if (prety.size() < 2) return false;
  const std::int32_t b1 = prety[0], b2 = prety[1];
  const TPret p1 = e.ElementyPretowe[b1 - 1], p2 = e.ElementyPretowe[b2 - 1];
  const TPunkt3 A = Punkt(e, p1.Wezel1), B = Punkt(e, p1.Wezel2), C = Punkt(e, p2.Wezel1), D = Punkt(e, p2.Wezel2);
  TMacierz3 m{};
  if (!NormalnaTrojkata(A, B, C, m)) return false;
  auto lokalna = [&](const TPunkt3& q, int os) {
    return (q.x - A.x) * m[0][os] + (q.y - A.y) * m[1][os] + (q.z - A.z) * m[2][os];
  };
  const double tol = e.Naglowek().Odchylka;
  const double L1 = lokalna(B, 0), c1 = lokalna(C, 0), c2 = lokalna(C, 1);
  const double d1 = lokalna(D, 0), d2 = lokalna(D, 1), d3 = lokalna(D, 2);
  if (std::fabs(d3) >= tol) return false;  // bar 2 leaves the plane of bar 1 and its first node
  double x;
  if (std::fabs(d1 - c1) < tol) x = d1;            // square to bar 1
  else if (std::fabs(d2 - c2) <= tol) return false;  // parallel: no crossing
  else x = c1 - (d1 - c1) * c2 / (d2 - c2);
  const double t = c2 / (c2 - d2);
  if (!(0 < x && x < L1 && 0 < t && t < 1)) return false;
  // The crossing node; the two bars are cut there, not any other bar.
  const PolecenieEdycji polecenie = e.Edycja.Polecenie;
  const std::vector<std::int32_t> zbior = e.ZbiorWyboru;
  e.Edycja.Polecenie = PolecenieEdycji::PodzielPrety;
  e.ZbiorWyboru = {b1, b2};
  const std::int32_t P = WezelWPunkcie(e, {A.x + x * m[0][0], A.y + x * m[1][0], A.z + x * m[2][0]});
  e.Edycja.Polecenie = polecenie;
  e.ZbiorWyboru = zbior;
  // Each bar keeps its number from its first node to the crossing; its
  // piece beyond is a new bar with its fields and its second end code.
  for (auto [b, pret] : {std::pair{b1, p1}, std::pair{b2, p2}}) {
    TPret dalej = pret;
    dalej.Wezel1 = P;
    dalej.Koniec1 = 0;
    const std::int32_t przed = e.LiczbaPretow();
    DopiszPret(e, dalej);
    PrzepiszDanePreta(e, b, przed, e.LiczbaPretow());
    TPret& tu = e.ElementyPretowe[b - 1];
    tu.Wezel2 = P;
    tu.Koniec2 = 0;
  }
  ZapiszGeometrieIKrok(e);
  return true;
}

namespace {

// The live bars and plane elements of a motif.
struct TMotyw {
  std::vector<std::int32_t> Prety, Plaskie;
};
TMotyw ZywyMotyw(const Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie) {
  TMotyw m;
  for (std::int32_t b : prety)
    if (b >= 1 && b <= e.LiczbaPretow() && e.ElementyPretowe[b - 1].Wezel1 > 0) m.Prety.push_back(b);
  const auto liczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::int32_t n : plaskie)
    if (n >= 1 && n <= liczbaPlaskich && e.ElementyPlaskie[n - 1].Wezly[0] > 0) m.Plaskie.push_back(n);
  return m;
}

bool IleRazyWZakresie(Edytor& e) {
  if (e.Edycja.IleRazy >= 1 && e.Edycja.IleRazy <= 999) return true;
  KomunikatEdytora(e, "UWAGA", "Liczba powtórzeń poza zakresem", "Zadaj od 1 do 999");
  return false;
}

// What a variant of the duplication changes in the copying of a motif.
struct OpcjeKopii {
  // The nodes of plane elements, when they go otherwise than the bars'.
  std::function<TPunkt3(const TPunkt3&, int)> Plaski;
  // Whether a plane element gets a copy at all (all when not set).
  std::function<bool(const TElementPlaski&)> KopiujPlaski;
  // A copied plane element is not made where a live one has its centre
  // (the translations only).
  bool TestSrodka = false;
  // A change of each copied bar record.
  std::function<void(TPret&)> Popraw;
  // The copies take no data of the motif.
  bool BezDanych = false;
};

// The IleRazy copies of the motif: copy k puts a motif point p at
// przeksztalc(p, k) (the translation of its plane data is przesuniecie(k)).
TPowielenie KopieMotywu(Edytor& e, const TMotyw& m, int ile,
                        const std::function<TPunkt3(const TPunkt3&, int)>& przeksztalc,
                        const std::function<TPunkt3(int)>& przesuniecie, const OpcjeKopii& opcje = {}) {
  const auto& popraw = opcje.Popraw;
  TPowielenie wynik;
  const std::vector<std::int32_t>& motyw = m.Prety;
  const std::vector<std::int32_t>& motywPlaski = m.Plaskie;
  const auto liczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  if (motyw.empty() && motywPlaski.empty()) return wynik;
  wynik.Przed = PlikiDanychPrzedKrokiem(e);
  ZaznaczUzyteWezly(e);
  // The node cells and the joined node pairs: a floor copied twenty times
  // makes thousands of nodes and bars, each looked up among the others.
  ZbudujSiatkeWezlow(e);
  auto para = [](std::int32_t a, std::int32_t b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b));
  };
  std::unordered_set<std::uint64_t> pary;
  for (const TPret& q : e.ElementyPretowe) pary.insert(para(q.Wezel1, q.Wezel2));
  // A plane element is not copied onto a live one of the same centre.
  const double tolerancja = TolerancjaWezlow(e);
  auto srodek = [&e](const TElementPlaski& el) {
    TPunkt3 c{0, 0, 0};
    int n = 0;
    for (std::int32_t w : el.Wezly)
      if (w > 0 && w <= e.LiczbaWezlow()) {
        const TPunkt3 p = Punkt(e, w);
        c.x += p.x, c.y += p.y, c.z += p.z;
        ++n;
      }
    return n > 0 ? TPunkt3{c.x / n, c.y / n, c.z / n} : c;
  };
  auto jestSrodek = [&](const TPunkt3& c) {
    for (const TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      const TPunkt3 d = srodek(el);
      if (std::hypot(d.x - c.x, d.y - c.y, d.z - c.z) < tolerancja) return true;
    }
    return false;
  };
  const TLiczbyPrzedPowieleniem liczby = LiczbyPrzedPowieleniem(e);
  for (int k = 1; k <= ile; ++k) {
    const TPunkt3 d = przesuniecie(k);
    auto nowy = [&](const TPunkt3& p) { return przeksztalc(p, k); };
    auto nowyPlaski = [&](const TPunkt3& p) { return opcje.Plaski ? opcje.Plaski(p, k) : przeksztalc(p, k); };
    // Where this copy put each motif node, bar and plane element (0: no
    // copy); one node map for both kinds, so the data of a node shared by
    // a bar and an element goes to its copy once.
    std::vector<std::int32_t> mapaWezlow(std::max(e.LiczbaWezlow(), 0), 0), mapaPretow(e.LiczbaPretow(), 0);
    std::vector<std::int32_t> mapaPlaskich(liczbaPlaskich, 0);
    for (std::int32_t b : motyw) {
      const TPret pret = e.ElementyPretowe[b - 1];
      const TPunkt3 a = Punkt(e, pret.Wezel1), c = Punkt(e, pret.Wezel2);
      const std::int32_t lpPrzed = e.LiczbaPretow();
      const std::int32_t na = WezelWPunkcie(e, nowy(a));
      const std::int32_t nc = WezelWPunkcie(e, nowy(c));
      TPret kopia = pret;
      kopia.Wezel1 = na;
      kopia.Wezel2 = nc;
      kopia.WektorKIE = 0;
      if (popraw) popraw(kopia);
      // The second reference point moves with the copy.
      if (pret.WektorKIZ > 0 && static_cast<std::size_t>(pret.WektorKIZ) <= e.WektoryKIZ.size()) {
        TWektorOdniesienia v = e.WektoryKIZ[pret.WektorKIZ - 1];
        const TPunkt3 q = nowy({v.x, v.y, v.z});
        v.x = q.x;
        v.y = q.y;
        v.z = q.z;
        e.WektoryKIZ.push_back(v);
        kopia.WektorKIZ = static_cast<std::int32_t>(e.WektoryKIZ.size());
      }
      // A new node that split a bar changed the pairs: they are taken anew.
      if (e.LiczbaPretow() != lpPrzed) {
        pary.clear();
        for (const TPret& q : e.ElementyPretowe) pary.insert(para(q.Wezel1, q.Wezel2));
      }
      mapaWezlow[pret.Wezel1 - 1] = na;
      mapaWezlow[pret.Wezel2 - 1] = nc;
      // A bar already joining the two nodes is not made twice.
      if (na != nc && pary.insert(para(na, nc)).second) mapaPretow[b - 1] = DopiszPret(e, kopia);
    }
    for (std::int32_t n : motywPlaski) {
      const TElementPlaski wzor = e.ElementyPlaskie[n - 1];
      if (opcje.KopiujPlaski && !opcje.KopiujPlaski(wzor)) continue;
      if (opcje.TestSrodka && jestSrodek(nowyPlaski(srodek(wzor)))) continue;
      TElementPlaski kopia = wzor;
      for (std::int32_t& w : kopia.Wezly) {
        if (w <= 0) continue;
        const std::int32_t zrodlo = w;
        const TPunkt3 p = Punkt(e, w);
        w = WezelWPunkcie(e, nowyPlaski(p));
        if (w >= 1 && static_cast<std::size_t>(w) <= e.UzyteWezly.size()) e.UzyteWezly[w - 1] = 1;
        if (static_cast<std::size_t>(zrodlo) <= mapaWezlow.size()) mapaWezlow[zrodlo - 1] = w;
      }
      WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, kopia);
      mapaPlaskich[n - 1] = static_cast<std::int32_t>(e.ElementyPlaskie.size());
    }
    if (opcje.BezDanych) continue;
    PowielDaneElementow(e, mapaWezlow, mapaPretow, liczby);
    if (!motywPlaski.empty()) PowielDanePlaskich(e, mapaWezlow, mapaPlaskich, liczby, d);
  }
  e.Edycja.Siatka.reset();
  wynik.Wykonane = true;
  wynik.Plaskie = static_cast<std::int32_t>(e.ElementyPlaskie.size()) - liczbaPlaskich;
  return wynik;
}

// The motif moved instead of copied: each of its nodes goes to
// przeksztalc(p). A node landing within the pick tolerance of a node of the
// model joins it; a node that no other element uses and on which no other
// moved node lands is moved itself, so that its supports, loads and node
// system stay with it; any other gets a new node, and the old one stays for
// the elements that keep it. A bar's first reference point goes with the bar
// (as a new vector), its second stays. In plane models a mirrored element is
// turned back to its positive order. The nodes left unused go with the
// compaction, which renumbers and writes the model and stores the undo step;
// no data are copied.
TPowielenie PrzesunMotyw(Edytor& e, const TMotyw& m, const std::function<TPunkt3(const TPunkt3&)>& przeksztalc,
                         bool lustro) {
  TPowielenie wynik;
  if (m.Prety.empty() && m.Plaskie.empty()) return wynik;
  const std::int32_t lw = e.LiczbaWezlow();
  std::vector<std::uint8_t> wMotywie(std::max(lw, 0), 0), poza(wMotywie), trafiony(wMotywie);
  auto oznacz = [lw](std::vector<std::uint8_t>& v, std::int32_t w) {
    if (w >= 1 && w <= lw) v[w - 1] = 1;
  };
  std::vector<std::uint8_t> pretMotywu(e.ElementyPretowe.size(), 0), plaskiMotywu(e.ElementyPlaskie.size(), 0);
  for (std::int32_t b : m.Prety) {
    pretMotywu[b - 1] = 1;
    oznacz(wMotywie, e.ElementyPretowe[b - 1].Wezel1);
    oznacz(wMotywie, e.ElementyPretowe[b - 1].Wezel2);
  }
  for (std::int32_t n : m.Plaskie) {
    plaskiMotywu[n - 1] = 1;
    for (std::int32_t w : e.ElementyPlaskie[n - 1].Wezly) oznacz(wMotywie, w);
  }
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (p.Wezel1 <= 0 || pretMotywu[b]) continue;
    oznacz(poza, p.Wezel1);
    oznacz(poza, p.Wezel2);
  }
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    if (p.Wezly[0] <= 0 || plaskiMotywu[i]) continue;
    for (std::int32_t w : p.Wezly) oznacz(poza, w);
  }
  // Where every node goes, looked up in the model as it stands.
  std::vector<TPunkt3> cel(wMotywie.size());
  std::vector<std::int32_t> istniejacy(wMotywie.size(), 0), nowy(wMotywie.size(), 0);
  for (std::int32_t o = 1; o <= lw; ++o) {
    if (!wMotywie[o - 1]) continue;
    cel[o - 1] = przeksztalc(Punkt(e, o));
    istniejacy[o - 1] = ZnajdzWezel(e, cel[o - 1]);
    oznacz(trafiony, istniejacy[o - 1]);
  }
  for (std::int32_t o = 1; o <= lw; ++o) {
    if (!wMotywie[o - 1]) continue;
    const TPunkt3& q = cel[o - 1];
    if (istniejacy[o - 1] > 0) {
      nowy[o - 1] = istniejacy[o - 1];
    } else if (!poza[o - 1] && !trafiony[o - 1]) {
      e.WspolrzedneWezlow[o - 1] = {q.x, q.y, q.z};
      nowy[o - 1] = o;
    } else {
      nowy[o - 1] = DopiszWezel(e, q);
    }
  }
  auto numer = [&nowy](std::int32_t w) { return w >= 1 && static_cast<std::size_t>(w) <= nowy.size() ? nowy[w - 1] : w; };
  for (std::int32_t b : m.Prety) {
    TPret& p = e.ElementyPretowe[b - 1];
    p.Wezel1 = numer(p.Wezel1);
    p.Wezel2 = numer(p.Wezel2);
    if (p.WektorKIE > 0 && static_cast<std::size_t>(p.WektorKIE) <= e.WektoryKIE.size()) {
      TWektorOdniesienia v = e.WektoryKIE[p.WektorKIE - 1];
      const TPunkt3 q = przeksztalc({v.x, v.y, v.z});
      e.WektoryKIE.push_back({q.x, q.y, q.z});
      p.WektorKIE = static_cast<std::int32_t>(e.WektoryKIE.size());
    }
  }
  const TypModeluZadania typ = e.TypModelu();
  const bool plaskiModel =
      typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta;
  for (std::int32_t n : m.Plaskie) {
    TElementPlaski& el = e.ElementyPlaskie[n - 1];
    for (std::int32_t& w : el.Wezly)
      if (w > 0) w = numer(w);
    bool zdegenerowany = false;
    if (lustro && plaskiModel && GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany) < 0)
      UporzadkujElementPieciowezlowy(e, n);
  }
  e.RzutNieaktualny = true;
  e.Naglowek().ModelZmieniony = 1;
  ZaznaczUzyteWezly(e);
  // The compaction writes the files it renumbers and stores the undo step.
  // When it refuses (two point forces of one case meet on a joined node; it
  // says so and changes nothing), the moved geometry is still written by the
  // caller, so the files never fall behind the model on screen.
  wynik.Wykonane = true;
  wynik.Zapisane = SkasujElementy(e, false);
  return wynik;
}

}  // namespace

bool ZapiszPowielenie(Edytor& e, TPowielenie p) {
  if (!p.Wykonane) return false;
  if (p.Zapisane) return true;
  const std::int32_t krok = e.NumerKroku;
  ZapiszGeometrieIKrok(e);
  DolaczDoKroku(e, std::move(p.Przed), krok);
  return true;
}

TPowielenie PowielMotyw(Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie) {
  const StanEdycji& s = e.Edycja;
  if (!IleRazyWZakresie(e)) return {};
  if (s.PrzyrostX == 0 && s.PrzyrostY == 0 && s.PrzyrostZ == 0) {
    KomunikatEdytora(e, "UWAGA", "Brak przesunięcia", "Zadaj na nowo");
    return {};
  }
  auto d = [&s](int k) { return TPunkt3{k * s.PrzyrostX, k * s.PrzyrostY, k * s.PrzyrostZ}; };
  if (s.PrzesunLiniowo)
    return PrzesunMotyw(
        e, ZywyMotyw(e, prety, plaskie), [&d](const TPunkt3& p) { const TPunkt3 t = d(1); return TPunkt3{p.x + t.x, p.y + t.y, p.z + t.z}; },
        false);
  // Copy k of a bar node grows about the pole by k times the scale's
  // excess; plane elements are only shifted.
  const TPunkt3 b{s.BiegunSkalowania[0], s.BiegunSkalowania[1], s.BiegunSkalowania[2]};
  const double* sk = s.SkalaPowielania;
  OpcjeKopii o;
  o.TestSrodka = true;
  o.Plaski = [&d](const TPunkt3& p, int k) {
    const TPunkt3 t = d(k);
    return TPunkt3{p.x + t.x, p.y + t.y, p.z + t.z};
  };
  return KopieMotywu(
      e, ZywyMotyw(e, prety, plaskie), s.IleRazy,
      [&d, b, sk](const TPunkt3& p, int k) {
        const TPunkt3 t = d(k);
        return TPunkt3{t.x + b.x + (p.x - b.x) * (1 + k * (sk[0] - 1)), t.y + b.y + (p.y - b.y) * (1 + k * (sk[1] - 1)),
                       t.z + b.z + (p.z - b.z) * (1 + k * (sk[2] - 1))};
      },
      d, o);
}

TPowielenie PowielMotywObrotowo(Edytor& e, const std::vector<std::int32_t>& prety,
                                const std::vector<std::int32_t>& plaskie, const TPunkt3& p1, const TPunkt3& p2in) {
  const StanEdycji& s = e.Edycja;
  if (s.KatPowielania == 0 || !IleRazyWZakresie(e)) return {};
  // Plane models turn about the normal of their plane through the point.
  TPunkt3 p2 = p2in;
  switch (e.TypModelu()) {
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::RamaPlaska:
      p2 = {p1.x, p1.y + 1, p1.z};
      break;
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Tarcza:
    case TypModeluZadania::Plyta:
      p2 = {p1.x, p1.y, p1.z + 1};
      break;
    default:
      break;
  }
  const TMotyw m = ZywyMotyw(e, prety, plaskie);
  if (m.Prety.empty() && m.Plaskie.empty()) return {};
  // The local system of the axis and the first motif node off it: the
  // bars' ends first, then the elements' nodes.
  TMacierz3 osie{};
  bool jest = false;
  auto sprobuj = [&](std::int32_t w) {
    if (!jest && w >= 1 && w <= e.LiczbaWezlow()) jest = NormalnaTrojkata(p1, p2, Punkt(e, w), osie);
  };
  for (std::int32_t b : m.Prety) {
    const TPret& p = e.ElementyPretowe[b - 1];
    sprobuj(p.Wezel1);
    sprobuj(p.Wezel2);
  }
  for (std::int32_t n : m.Plaskie)
    for (std::int32_t w : e.ElementyPlaskie[n - 1].Wezly) sprobuj(w);
  if (!jest) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć transformacji", "");
    return {};
  }
  const double a = s.KatPowielania * std::numbers::pi / 180;
  if (s.PrzesunObrotowo)
    return PrzesunMotyw(
        e, m, [&](const TPunkt3& q) { return PrzeksztalcWezel(osie, false, p1, q, std::sin(-a), std::cos(-a), 0); },
        false);
  return KopieMotywu(
      e, m, s.IleRazy,
      [&](const TPunkt3& q, int k) { return PrzeksztalcWezel(osie, false, p1, q, std::sin(-k * a), std::cos(-k * a), 0); },
      [](int) { return TPunkt3{0, 0, 0}; });
}

bool PowielPretyObrotowo(Edytor& e, const TPunkt3& p1, const TPunkt3& p2) {
  return ZapiszPowielenie(e, PowielMotywObrotowo(e, e.ZbiorWyboru, {}, p1, p2));
}

TPowielenie PowielMotywLustrzanie(Edytor& e, const std::vector<std::int32_t>& prety,
                                  const std::vector<std::int32_t>& plaskie, const TPunkt3& p1, const TPunkt3& p2,
                                  const TPunkt3& p3in, bool prostopadle) {
  TPunkt3 p3 = p3in;
  switch (e.TypModelu()) {
    case TypModeluZadania::Krata3D:
    case TypModeluZadania::Rama3D:
    case TypModeluZadania::Powloka:
    case TypModeluZadania::PowlokaZebra:
      if (prostopadle && !LustroProstopadle(e, p1, p2, p3)) return {};
      break;
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::RamaPlaska:
      p3 = {p1.x, 1.0, p1.z};
      break;
    default:
      p3 = {p1.x, p1.y, 1.0};
      break;
  }
  TMacierz3 osie{};
  if (!NormalnaTrojkata(p1, p2, p3, osie)) return {};
  const TMotyw m = ZywyMotyw(e, prety, plaskie);
  if (m.Prety.empty() && m.Plaskie.empty()) return {};
  if (e.Edycja.PrzesunLustrzanie)
    return PrzesunMotyw(
        e, m, [&](const TPunkt3& q) { return PrzeksztalcWezel(osie, true, p1, q, 0, 1, 0); }, true);
  OpcjeKopii o;
  // A mirror reverses the direction of the local axis.
  o.Popraw = [](TPret& b) {
    if (b.KodOsi >= 1 && b.KodOsi <= 6) b.KodOsi = static_cast<std::uint8_t>(b.KodOsi > 3 ? b.KodOsi - 3 : b.KodOsi + 3);
  };
  // An element lying in the mirror has no image.
  const double tolerancja = TolerancjaWezlow(e);
  o.KopiujPlaski = [&e, &osie, p1, tolerancja](const TElementPlaski& el) {
    for (std::int32_t w : el.Wezly) {
      if (w <= 0 || w > e.LiczbaWezlow()) continue;
      const TPunkt3 q = Punkt(e, w);
      const double d = (q.x - p1.x) * osie[0][2] + (q.y - p1.y) * osie[1][2] + (q.z - p1.z) * osie[2][2];
      if (std::abs(d) > tolerancja) return true;
    }
    return false;
  };
  // The images of shell elements are ordered as mirrored.
  e.PowielanieLustrzane = true;
  TPowielenie p = KopieMotywu(
      e, m, 1, [&](const TPunkt3& q, int) { return PrzeksztalcWezel(osie, true, p1, q, 0, 1, 0); },
      [](int) { return TPunkt3{0, 0, 0}; }, o);
  e.PowielanieLustrzane = false;
  return p;
}

bool PowielPretyLustrzanie(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3in, bool prostopadle) {
  return ZapiszPowielenie(e, PowielMotywLustrzanie(e, e.ZbiorWyboru, {}, p1, p2, p3in, prostopadle));
}

bool PowielPrety(Edytor& e) { return ZapiszPowielenie(e, PowielMotyw(e, e.ZbiorWyboru, {})); }

TPowielenie PowielMotywOdcinkiem(Edytor& e, const std::vector<std::int32_t>& prety,
                                 const std::vector<std::int32_t>& plaskie, const TPunkt3& p1, const TPunkt3& p2) {
  const TPunkt3 d{p2.x - p1.x, p2.y - p1.y, p2.z - p1.z};
  if (d.x == 0 && d.y == 0 && d.z == 0) return {};
  const TMotyw m = ZywyMotyw(e, prety, plaskie);
  if (m.Prety.empty() && m.Plaskie.empty()) return {};
  if (e.Edycja.PrzesunZOdcinkiem)
    return PrzesunMotyw(
        e, m, [&d](const TPunkt3& q) { return TPunkt3{q.x + d.x, q.y + d.y, q.z + d.z}; }, false);
  return KopieMotywu(
      e, m, 1, [&d](const TPunkt3& q, int) { return TPunkt3{q.x + d.x, q.y + d.y, q.z + d.z}; },
      [&d](int) { return d; });
}

TPowielenie PowielMotywPoPromieniu(Edytor& e, const std::vector<std::int32_t>& plaskie, const TPunkt3& p1,
                                   const TPunkt3& p2, const TPunkt3& p3) {
  const StanEdycji& s = e.Edycja;
  TPunkt3 Z;
  double R = 0;
  TMacierz3 m{};
  if (!SrodekLuku(p1, p2, p3, Z, R, m) || !IleRazyWZakresie(e)) return {};
  const TMotyw motyw = ZywyMotyw(e, {}, plaskie);
  if (motyw.Plaskie.empty()) return {};
  // Copy k of a node lies k·Δ farther from the centre, the distance taken
  // in the XY plane; only a shell keeps the height above the centre (scaled
  // alike), the other plane models lie in z = 0. A node at the centre has
  // no direction to go and stays.
  const double D = s.PrzyrostPromienia;
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  OpcjeKopii o;
  o.BezDanych = true;
  return KopieMotywu(
      e, motyw, s.IleRazy,
      [Z, D, powloka](const TPunkt3& q, int k) {
        const double vx = q.x - Z.x, vy = q.y - Z.y, vz = q.z - Z.z;
        const double rho = std::sqrt(vx * vx + vy * vy);
        const double f = rho > 1e-12 ? 1 + k * D / rho : 1;
        return TPunkt3{Z.x + vx * f, Z.y + vy * f, powloka ? Z.z + vz * f : 0.0};
      },
      [](int) { return TPunkt3{0, 0, 0}; }, o);
}

TPowielenie PowielMotywSpiralnie(Edytor& e, const std::vector<std::int32_t>& prety,
                                 const std::vector<std::int32_t>& plaskie, const TParametrySpirali& p,
                                 const TPunkt3& start, const TPunkt3& osA, const TPunkt3& osB) {
  TMacierz3 c{};
  if (!NormalnaTrojkata(osA, osB, start, c) || p.LiczbaElementow < 1) return {};
  auto lokalne = [](const TMacierz3& m, const TPunkt3& d, int i) { return d.x * m[0][i] + d.y * m[1][i] + d.z * m[2][i]; };
  auto punkt = [](const TPunkt3& a, const TMacierz3& m, double l1, double l2, double l3) {
    return TPunkt3{a.x + l1 * m[0][0] + l2 * m[0][1] + l3 * m[0][2], a.y + l1 * m[1][0] + l2 * m[1][1] + l3 * m[1][2],
                   a.z + l1 * m[2][0] + l2 * m[2][1] + l3 * m[2][2]};
  };
  const TPunkt3 ds{start.x - osA.x, start.y - osA.y, start.z - osA.z};
  const double I = lokalne(c, ds, 0), r1 = lokalne(c, ds, 1);
  const double fi = p.DlugoscElementu > 0 && r1 > 0 ? 2 * std::asin(std::min(1.0, p.DlugoscElementu / (2 * r1)))
                                                     : p.KatElementu * std::numbers::pi / 180;
  const double h = p.StalyPrzyrost ? p.WysokoscStopnia : p.WysokoscZwoju * fi / (2 * std::numbers::pi);
  TPowielenie wynik;
  if (p.ZmianaPromienia == 0) {
    // Each node turns about the axis by k·φ and rises by k·h from its own
    // level (a node on the axis only rises).
    wynik = KopieMotywu(
        e, ZywyMotyw(e, prety, plaskie), p.LiczbaElementow,
        [&](const TPunkt3& q, int k) {
          TMacierz3 m{};
          const TPunkt3 d{q.x - osA.x, q.y - osA.y, q.z - osA.z};
          if (!NormalnaTrojkata(osA, osB, q, m)) {
            const double a = lokalne(c, d, 0) + k * h;
            return punkt(osA, c, a, 0, 0);
          }
          const double a = lokalne(m, d, 0), rho = lokalne(m, d, 1);
          return punkt(osA, m, a + k * h, rho * std::cos(k * fi), rho * std::sin(k * fi));
        },
        [](int) { return TPunkt3{0, 0, 0}; });
  } else {
    // A growing spiral carries the bars rigidly along its path: from the
    // start in the axis system to each path point in the system of the
    // axis and that point. No plane elements, no data.
    std::vector<TPunkt3> sciezka(p.LiczbaElementow + 1, start);
    double theta = 0, r = r1;
    const double g = std::log(1 + p.ZmianaPromienia / 100) / (2 * std::numbers::pi);
    for (int k = 1; k <= p.LiczbaElementow; ++k) {
      r = p.SpiralaLogarytmiczna ? p.PromienStartowy * std::exp((theta + fi) * g)
                                 : r + fi * p.ZmianaPromienia / (2 * std::numbers::pi);
      theta += fi;
      sciezka[k] = punkt(osA, c, k * h + I, r * std::cos(theta), r * std::sin(theta));
    }
    OpcjeKopii o;
    o.BezDanych = true;
    wynik = KopieMotywu(
        e, ZywyMotyw(e, prety, {}), p.LiczbaElementow,
        [&](const TPunkt3& q, int k) {
          TMacierz3 m{};
          if (!NormalnaTrojkata(osA, osB, sciezka[k], m)) return q;
          const TPunkt3 d{q.x - start.x, q.y - start.y, q.z - start.z};
          return punkt(sciezka[k], m, lokalne(c, d, 0), lokalne(c, d, 1), lokalne(c, d, 2));
        },
        [](int) { return TPunkt3{0, 0, 0}; }, o);
  }
  return wynik;
}

bool PowielPretyOdcinkiem(Edytor& e, const TPunkt3& p1, const TPunkt3& p2) {
  return ZapiszPowielenie(e, PowielMotywOdcinkiem(e, e.ZbiorWyboru, {}, p1, p2));
}

bool UstawPrzegubBelkowy(Edytor& e) {
  if (Kratownica(e)) {
    KomunikatEdytora(e, "UWAGA", "Pręty kratownicy są połączone przegubowo", "Przegub nie jest potrzebny");
    return false;
  }
  // A beam hinge released about y′ and z′; every real of it 0.
  e.OpisPrzegubu = TTypPrzegubu{};
  e.OpisPrzegubu.Rodzaj = TRodzajPrzegubu::Belkowy;
  e.OpisPrzegubu.Zwolnione[4] = 1;
  e.OpisPrzegubu.Zwolnione[5] = 1;
  DopiszTypPrzegubu(e);
  e.Naglowek().PokazPrzeguby = 1;
  return e.NumerTypu > 0;
}

bool UstawPrzegubNowychPretow(Edytor& e) {
  if (Kratownica(e)) {
    KomunikatEdytora(e, "UWAGA", "Pręty kratownicy są połączone przegubowo", "Przegub nie jest potrzebny");
    return false;
  }
  const TypModeluZadania t = e.TypModelu();
  e.OpisPrzegubu = TTypPrzegubu{};
  e.OpisPrzegubu.Rodzaj = TRodzajPrzegubu::Belkowy;
  e.OpisPrzegubu.MnoznikSztywnosci = 1.0f;
  // A grillage bar's y' axis is vertical (its axis code is +Z), so its
  // bending is the rotation about z'; the rotation about y' would turn it
  // about the vertical, which a grillage node does not have.
  const bool wokolY = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  const bool wokolZ = t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska ||
                      t == TypModeluZadania::Ruszt || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  e.OpisPrzegubu.Zwolnione[4] = wokolY ? 1 : 0;
  e.OpisPrzegubu.Zwolnione[5] = wokolZ ? 1 : 0;
  DopiszTypPrzegubu(e);
  e.Naglowek().PokazPrzeguby = 1;
  return e.NumerTypu > 0;
}

TLiniaPrzegubow DopiszLiniePrzegubow(Edytor& e, const std::vector<std::int32_t>& wezly, TRodzajPrzegubu rodzaj) {
  TLiniaPrzegubow wynik;
  std::vector<std::int32_t> n;
  for (std::int32_t w : wezly)
    if (w >= 1 && w <= e.LiczbaWezlow()) n.push_back(w);
  if (n.empty() || (rodzaj == TRodzajPrzegubu::Plytowy && n.size() < 2)) return wynik;
  if (e.PrzegubyLiniowe.empty() && e.Pliki().PGP.Istnieje()) CzytajPrzegubyWezlowe(e, false);
  // The line's direction from its first node to its last (the segment pick
  // gives them in order along the segment).
  const TWezel& a = e.WspolrzedneWezlow[n.front() - 1];
  const TWezel& b = e.WspolrzedneWezlow[n.back() - 1];
  const double kierunek = n.size() > 1 ? std::atan2(b.y - a.y, b.x - a.x) : 0;
  auto dopisz = [&](std::int32_t w) {
    TPrzegubLiniowy p{};
    p.Wezel = w;
    p.Kierunek = kierunek;
    e.PrzegubyLiniowe.push_back(p);
  };
  if (rodzaj == TRodzajPrzegubu::Slizgowy) {
    // Sliding hinges: one record per node each time.
    for (std::int32_t w : n) dopisz(w);
  } else {
    const std::size_t przed = e.PrzegubyLiniowe.size();
    for (std::size_t i = 0; i < n.size(); ++i) {
      std::size_t j = 0;
      while (j < przed && e.PrzegubyLiniowe[j].Wezel != n[i]) ++j;
      if (j == przed) {
        dopisz(n[i]);
      } else if (i > 0 && i + 1 < n.size()) {
        // An inner node of the new line on an earlier line: a crossing.
        e.PrzegubyLiniowe[j].Skrzyzowanie = 1;
        wynik.Skrzyzowanie = true;
      } else if (j == 0 || j + 1 == przed) {
        // The line starts or ends where an earlier line starts or ends.
        e.PrzegubyLiniowe[j].Skrzyzowanie = 1;
        wynik.Naroznik = true;
      }
    }
  }
  e.Naglowek().PokazPrzeguby = 1;
  return wynik;
}

void UsunSkrzyzowaniaPrzegubow(Edytor& e) {
  for (TPrzegubLiniowy& p : e.PrzegubyLiniowe) p.Skrzyzowanie = 0;
}

bool PrzypiszPrzeguby(Edytor& e) {
  if (Kratownica(e)) {
    KomunikatEdytora(e, "UWAGA", "Pręty kratownicy są połączone przegubowo", "Przegub nie jest potrzebny");
    return false;
  }
  if (e.ZbiorWyboru.empty() || e.NumerTypu <= 0) return false;
  bool zmiana = false;
  for (std::int32_t n : e.ZbiorWyboru)
    for (std::int32_t b : e.Edycja.ElementyPrzegubu) {
      if (b < 1 || b > e.LiczbaPretow()) continue;
      TPret& p = e.ElementyPretowe[b - 1];
      if (p.Wezel1 == n) p.Koniec1 = static_cast<std::uint8_t>(e.NumerTypu), zmiana = true;
      if (p.Wezel2 == n) p.Koniec2 = static_cast<std::uint8_t>(e.NumerTypu), zmiana = true;
    }
  if (zmiana) ZapiszGeometrieIKrok(e);
  return zmiana;
}

bool PrzypiszPrzegubyObiektowe(Edytor& e) {
  if (e.ZbiorWyboru.empty() || e.NumerTypu <= 0 || e.NumerTypu > 99) return false;
  if (e.PrzegubyObiektowe.empty() && e.Pliki().PGO.Istnieje()) CzytajPrzegubyWezlowe(e, true);
  bool zmiana = false;
  for (std::int32_t n : e.ZbiorWyboru)
    for (std::int32_t el : e.Edycja.ElementyPrzegubu) {
      if (el < 1 || el > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
      const TElementPlaski& p = e.ElementyPlaskie[el - 1];
      const bool wezelElementu = std::any_of(std::begin(p.Wezly), std::end(p.Wezly),
                                             [n](std::int32_t w) { return w > 0 && w == n; });
      const bool jest = std::any_of(e.PrzegubyObiektowe.begin(), e.PrzegubyObiektowe.end(),
                                    [&](const TPrzegubObiektowy& o) { return o.Wezel == n && o.Element == el; });
      if (!wezelElementu || jest) continue;
      TPrzegubObiektowy o{};
      o.Wezel = n;
      o.Element = el;
      o.Typ = static_cast<std::uint8_t>(e.NumerTypu);
      e.PrzegubyObiektowe.push_back(o);
      zmiana = true;
    }
  if (!zmiana) return false;
  e.Naglowek().ModelZmieniony = 1;
  e.Naglowek().PokazPrzeguby = 1;
  ZapiszPrzegubyWezlowe(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  return true;
}

TPunkt3 PunktWyboru(const Edytor& e, const TPunktWyboru& q) {
  if (q.Numer >= 1 && q.Numer <= e.LiczbaWezlow()) {
    const TWezel& w = e.WspolrzedneWezlow[q.Numer - 1];
    return {w.x, w.y, w.z};
  }
  return {q.x, q.y, q.z};
}

std::vector<std::int32_t> WezlyDoPolaczenia(const Edytor& e) {
  std::vector<std::int32_t> wezly;
  for (std::int32_t n : e.ZbiorWyboru)
    if (n >= 1 && n <= e.LiczbaWezlow() && std::find(wezly.begin(), wezly.end(), n) == wezly.end()) wezly.push_back(n);
  return wezly;
}

TPunkt3 SredniaWezlow(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  TPunkt3 sr;
  if (wezly.empty()) return sr;
  for (std::int32_t n : wezly) {
    const TPunkt3 p = Punkt(e, n);
    sr.x += p.x;
    sr.y += p.y;
    sr.z += p.z;
  }
  const auto k = static_cast<double>(wezly.size());
  return {sr.x / k, sr.y / k, sr.z / k};
}

bool WezlyJednegoElementu(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::vector<std::uint8_t> zazn(std::max(e.LiczbaWezlow(), 0), 0);
  for (std::int32_t n : wezly) zazn[n - 1] = 1;
  auto z = [&zazn](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= zazn.size() && zazn[n - 1]; };
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0 && z(p.Wezel1) && z(p.Wezel2)) return true;
  for (const TElementPlaski& p : e.ElementyPlaskie) {
    if (p.Wezly[0] <= 0) continue;
    int k = 0;
    for (std::int32_t w : p.Wezly) k += z(w) ? 1 : 0;
    if (k > 2) return true;
  }
  return false;
}

bool PolaczWezly(Edytor& e, const std::vector<std::int32_t>& wezly, std::int32_t zostaje, const TPunkt3& cel) {
  if (wezly.empty() || zostaje < 1 || zostaje > e.LiczbaWezlow()) return false;
  e.Obliczenia.BledneElementy.clear();  // a merge starts the list of faulty elements afresh
  std::vector<std::uint8_t> zazn(e.LiczbaWezlow(), 0);
  for (std::int32_t n : wezly) zazn[n - 1] = 1;
  zazn[zostaje - 1] = 1;
  auto z = [&zazn](std::int32_t n) { return n >= 1 && static_cast<std::size_t>(n) <= zazn.size() && zazn[n - 1]; };
  e.WspolrzedneWezlow[zostaje - 1] = {cel.x, cel.y, cel.z};
  for (TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    if (z(p.Wezel1)) p.Wezel1 = zostaje;
    if (z(p.Wezel2)) p.Wezel2 = zostaje;
  }
  // Plane elements: the first joined corner becomes the survivor, the
  // others 0, and the gap closes up so that the corners stay in order.
  for (TElementPlaski& p : e.ElementyPlaskie) {
    if (p.Wezly[0] <= 0) continue;
    bool pierwszy = true;
    for (std::int32_t& w : p.Wezly) {
      if (!z(w)) continue;
      w = pierwszy ? zostaje : 0;
      pierwszy = false;
    }
    for (int k = 0; k < 4; ++k)
      if (p.Wezly[k] == 0 && p.Wezly[k + 1] != 0) {
        p.Wezly[k] = p.Wezly[k + 1];
        p.Wezly[k + 1] = 0;
      }
  }
  // The joined nodes are no longer used: they go for good, the numbering
  // closes up in every file, and the whole is one undo step.
  e.Naglowek().ModelZmieniony = 1;
  for (std::int32_t n : wezly)
    if (n != zostaje) e.UzyteWezly[n - 1] = e.WidoczneWezly[n - 1] = 0;
  // The deletion writes the files it renumbers and stores the undo step.
  return SkasujElementy(e, false);
}

bool WezelNaPrzecieciuKrawedzi(Edytor& e, const TPunkt3& A, const TPunkt3& B, const TPunkt3& C, const TPunkt3& D) {
  TMacierz3 m{};
  if (!NormalnaTrojkata(A, B, D, m)) return false;
  auto lokalny = [&](const TPunkt3& p) {
    const double v[3] = {p.x - A.x, p.y - A.y, p.z - A.z};
    TPunkt3 q;
    q.x = v[0] * m[0][0] + v[1] * m[1][0] + v[2] * m[2][0];
    q.y = v[0] * m[0][1] + v[1] * m[1][1] + v[2] * m[2][1];
    q.z = v[0] * m[0][2] + v[1] * m[1][2] + v[2] * m[2][2];
    return q;
  };
  const double L = lokalny(B).x;
  const TPunkt3 d = lokalny(D), c = lokalny(C);
  const double t = e.Naglowek().Odchylka;
  // C must lie in the plane and on the other side of the line AB than D.
  if (!(std::fabs(c.z) < t) || d.y * c.y >= 0) return false;
  double s = 1e20;
  if (std::fabs(c.x - d.x) < t) s = c.x;
  else if (std::fabs(c.y - d.y) > t) s = d.x - (c.x - d.x) * d.y / (c.y - d.y);
  if (!(s > 0 && s < L)) return false;
  e.WspolrzedneWezlow.push_back({A.x + s * m[0][0], A.y + s * m[1][0], A.z + s * m[2][0]});
  e.Naglowek().LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  e.UzyteWezly.resize(e.WspolrzedneWezlow.size(), 0);
  e.WidoczneWezly.resize(e.WspolrzedneWezlow.size(), 0);
  e.UzyteWezly.back() = e.WidoczneWezly.back() = 1;
  return true;
}

bool PolaczPrzecieciemKrawedzi(Edytor& e, std::int32_t n1, std::int32_t n2, TPunkt3& cel) {
  // The edges of the elements at a node: (node, the corner before it, its
  // corner, the element), then (node, the corner after it, ...).
  struct Krawedz {
    std::int32_t B, rog, element;
  };
  auto krawedzie = [&e](std::int32_t n) {
    std::vector<Krawedz> k;
    for (std::size_t el = 0; el < e.ElementyPlaskie.size(); ++el) {
      const auto& w = e.ElementyPlaskie[el].Wezly;
      if (w[0] <= 0) continue;
      for (int j = 0; j < 5; ++j) {
        if (w[j] != n) continue;
        const std::int32_t poprzedni = j > 0 ? w[j - 1] : w[4] >= 1 ? w[4] : w[3] < 1 ? w[2] : w[3];
        const std::int32_t nastepny = j < 4 && w[j + 1] != 0 ? w[j + 1] : w[0];
        k.push_back({poprzedni, j, static_cast<std::int32_t>(el)});
        k.push_back({nastepny, j, static_cast<std::int32_t>(el)});
      }
    }
    return k;
  };
  const std::vector<Krawedz> k1 = krawedzie(n1), k2 = krawedzie(n2);
  if (k1.size() > 2 || k2.size() > 2) {
    // A node of several elements: the plain join at the midpoint.
    const TPunkt3 a = Punkt(e, n1), b = Punkt(e, n2);
    cel = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    return false;
  }
  for (const Krawedz& p : k1)
    for (const Krawedz& q : k2) {
      if (!WezelNaPrzecieciuKrawedzi(e, Punkt(e, n1), Punkt(e, p.B), Punkt(e, q.B), Punkt(e, n2))) continue;
      const auto nowy = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
      e.ElementyPlaskie[p.element].Wezly[p.rog] = nowy;
      e.ElementyPlaskie[q.element].Wezly[q.rog] = nowy;
      // The two nodes are left unused when no other element has them.
      ZaznaczUzyteWezly(e);
      e.Naglowek().ModelZmieniony = 1;
      SkasujElementy(e, false);
      return true;
    }
  return true;
}

bool PolaczWezly(Edytor& e) {
  const std::vector<std::int32_t> wezly = WezlyDoPolaczenia(e);
  if (wezly.size() < 2) return false;
  if (WezlyJednegoElementu(e, wezly)) {
    KomunikatEdytora(e, "BŁĄD", "Węzły należą do jednego elementu", "", "OK");
    return false;
  }
  return PolaczWezly(e, wezly, wezly.front(), SredniaWezlow(e, wezly));
}

void PolaczBliskieWezly(Edytor& e, double promien) {
  const std::int32_t lw = e.LiczbaWezlow();
  if (lw <= 0 || promien <= 0) return;
  e.Obliczenia.BledneElementy.clear();
  // Each node goes to the lowest-numbered node nearer than the radius (the
  // first pair found for it); pairs are found through a grid of cells of
  // the radius, so only neighbouring cells are compared.
  const double r2 = promien * promien;
  auto komorka = [&](double v) { return static_cast<std::int64_t>(std::floor(v / promien)); };
  auto klucz = [](std::int64_t i, std::int64_t j, std::int64_t k) {
    return (i * 73856093) ^ (j * 19349663) ^ (k * 83492791);
  };
  std::unordered_map<std::int64_t, std::vector<std::int32_t>> siatka;
  // A free node, named by no bar or plane element (removed ones included),
  // takes no part, as if deleted before the merge: it never becomes the
  // survivor of a bar's end (the deletion after the merge removes it).
  std::vector<std::uint8_t> uzyty(lw + 1, 0);
  auto uzyj = [&](std::int32_t w) {
    w = std::abs(w);
    if (w >= 1 && w <= lw) uzyty[w] = 1;
  };
  for (const TPret& p : e.ElementyPretowe) {
    uzyj(p.Wezel1);
    uzyj(p.Wezel2);
  }
  for (const TElementPlaski& el : e.ElementyPlaskie)
    for (std::int32_t w : el.Wezly) uzyj(w);
  std::vector<std::int32_t> mapa(lw + 1);
  for (std::int32_t n = 1; n <= lw; ++n) {
    mapa[n] = n;
    if (!uzyty[n]) continue;
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    const std::int64_t ci = komorka(w.x), cj = komorka(w.y), ck = komorka(w.z);
    for (std::int64_t di = -1; di <= 1; ++di)
      for (std::int64_t dj = -1; dj <= 1; ++dj)
        for (std::int64_t dk = -1; dk <= 1; ++dk) {
          auto it = siatka.find(klucz(ci + di, cj + dj, ck + dk));
          if (it == siatka.end()) continue;
          for (std::int32_t d : it->second) {
            const TWezel& v = e.WspolrzedneWezlow[d - 1];
            const double q = (v.x - w.x) * (v.x - w.x) + (v.y - w.y) * (v.y - w.y) + (v.z - w.z) * (v.z - w.z);
            if (q < r2 && d < mapa[n]) mapa[n] = d;
          }
        }
    siatka[klucz(ci, cj, ck)].push_back(n);
  }
  // Exact numbers only: a removed element keeps its negated first node.
  bool zmiana = false;
  auto zamien = [&](std::int32_t& w) {
    if (w >= 1 && w <= lw && mapa[w] != w) {
      w = mapa[w];
      zmiana = true;
    }
  };
  for (TPret& p : e.ElementyPretowe) {
    zamien(p.Wezel1);
    zamien(p.Wezel2);
  }
  for (TElementPlaski& el : e.ElementyPlaskie)
    for (std::int32_t& w : el.Wezly) zamien(w);
  if (!zmiana) return;
  e.Naglowek().ModelZmieniony = 1;
  // The deletion of the nodes no longer used writes the files it renumbers
  // and stores the undo step.
  static_cast<void>(SkasujElementy(e, false));  // its message is shown
}

}  // namespace qd6::edytor
