#include "editor/obciazenia/rozklad.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"

namespace qd6::edytor::obciazenia {

namespace {

// Whether the file holds a live record of case s.
template <class T, class FS, class FZ>
bool MaRekordSchematu(const PlikZadania& plik, std::int32_t s, FS schemat, FZ zywy) {
  std::vector<T> rekordy;
  static_cast<void>(CzytajRekordy(plik, rekordy));  // read only: a damaged file gives its whole records
  return std::any_of(rekordy.begin(), rekordy.end(), [&](const T& r) { return zywy(r) && schemat(r) == s; });
}

std::size_t LiczbaElementow(Edytor& e, bool prety) {
  return prety ? static_cast<std::size_t>(std::max(e.LiczbaPretow(), 0)) : e.ElementyPlaskie.size();
}

// The case's loads on element k (1-based) moved to case s + przesuniecie(k)
// (0..K), the later cases moved up by K in every per-case file, K + 1 copies
// of case s's record marked as its areas. Returns K + 1.
std::int32_t Rozloz(Edytor& e, std::int32_t s, bool prety, const std::function<std::int32_t(std::int32_t)>& przesuniecie,
                    std::int32_t K) {
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  PlikiZadania& pl = e.Pliki();
  TNaglowekZadania& h = e.Naglowek();
  std::vector<TSchematObciazen> war;
  if (!OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war)) || static_cast<std::size_t>(s) > war.size() || s < 1)
    return 0;
  std::vector<TWspolczynnikiEN> aen;
  const bool jestAen = pl.AEN.Istnieje();
  static_cast<void>(OdczytUdany(e, pl.AEN, pl.AEN.CzytajWszystkie(aen)));  // after its message the whole records go on
  // The added variants of the results program no longer match the cases.
  UsunWariantyDodane(e);
  if (K > 0) PrzenumerujSchematyPlikow(e, [s, K](std::int32_t j) { return j > s ? j + K : j; });

  // Case s's own loads go to their areas; no other record holds a case
  // between s + 1 and s + K any more.
  auto przydziel = [&](const PlikZadania& plik, auto pusty) {
    using T = decltype(pusty);
    std::vector<T> rekordy;
    static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(rekordy)));  // after its message the whole records go on
    for (T& r : rekordy)
      if (r.Schemat == s && r.Element > 0) r.Schemat = s + przesuniecie(r.Element);
    std::stable_sort(rekordy.begin(), rekordy.end(), [](const T& a, const T& b) { return a.Schemat < b.Schemat; });
    static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, rekordy)));  // its message is shown
  };
  if (prety) przydziel(pl.LIB, TObcLiniowe{});
  else przydziel(pl.CIS, TCisnienie{});

  TSchematObciazen wzor = war[s - 1];
  wzor.SchematZrodlowy = s;
  wzor.Atrybut = TAtrybutSchematu::Zmienny;
  war.resize(static_cast<std::size_t>(std::max(h.LiczbaSchematow, s)));
  war[s - 1] = wzor;
  war.insert(war.begin() + s, static_cast<std::size_t>(K), wzor);
  static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war)));  // its message is shown
  if (jestAen && static_cast<std::size_t>(s) <= aen.size()) {
    const TWspolczynnikiEN w = aen[s - 1];
    aen.insert(aen.begin() + s, static_cast<std::size_t>(K), w);
    static_cast<void>(ZapisUdany(e, pl.AEN, pl.AEN.ZapiszWszystkie(aen)));  // its message is shown
  }
  h.LiczbaSchematow = static_cast<std::int32_t>(war.size());
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  KomunikatEdytora(e, "INFORMACJA", "Liczba przyjętych schematów zmiennych: " + std::to_string(K + 1), "", "OK");
  return K + 1;
}

// The breakpoints of one direction: the smallest coordinate, the typed
// values, the largest, a value within 0.001 of one already there counting
// once. The list is kept in this order: an interval whose ends are not
// ascending holds nothing.
std::vector<double> Podzialy(const Edytor& e, const std::string& tekst, double min, double max) {
  std::vector<double> v{min};
  auto dodaj = [&v](double x) {
    if (!std::isfinite(x)) return;
    for (double y : v)
      if (std::fabs(x - y) < 0.001) return;
    v.push_back(x);
  };
  std::size_t od = 0;
  while (od <= tekst.size()) {
    std::size_t k = tekst.find(';', od);
    if (k == std::string::npos) k = tekst.size();
    const std::string kawalek = tekst.substr(od, k - od);
    if (kawalek.find_first_not_of(" ") != std::string::npos && PoleLiczbowe(kawalek)) dodaj(TekstNaLiczbe(e.Liczby, kawalek));
    od = k + 1;
  }
  dodaj(max);
  return v;
}

}  // namespace

bool MoznaRozlozyc(Edytor& e, std::int32_t s, bool prety, bool tylkoPowloki) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
  const TSchematObciazen w = s >= 1 && static_cast<std::size_t>(s) <= war.size() ? war[s - 1] : TSchematObciazen{};
  auto zawsze = [](const auto&) { return true; };
  auto sch = [](const auto& r) { return r.Schemat; };
  const bool ciezar = w.Grawitacja[0] != 0 || w.Grawitacja[1] != 0 || w.Grawitacja[2] != 0;
  // Loads that no area picking can split, in every model: point, moving and
  // field forces, temperatures, unit forces and forced displacements.
  const bool wspolne =
      MaRekordSchematu<TSilaSkupiona>(pl.SKU, s, sch, zawsze) || MaRekordSchematu<TSilaPola>(pl.SRU, s, sch, zawsze) ||
      MaRekordSchematu<TSilaPola>(pl.SPR, s, sch, zawsze) ||
      MaRekordSchematu<TTemperatura>(pl.TEM, s, sch, [](const TTemperatura& r) { return r.Wezel != 0; }) ||
      w.SilyJednostkowe != 0 ||
      MaRekordSchematu<TPrzemieszczenieWymuszone>(pl.PRW, s, sch,
                                                  [](const TPrzemieszczenieWymuszone& r) { return r.Wezel > 0; });
  auto pretowe = [&] {
    return ciezar || wspolne ||
           MaRekordSchematu<TSkurcz>(pl.SKB, s, sch, [](const TSkurcz& r) { return r.Element > 0; }) ||
           MaRekordSchematu<TNaciag>(pl.MON, s, sch, [](const TNaciag& r) { return r.Pret > 0; });
  };
  const TypModeluZadania typ = TypModelu(e.Naglowek());
  const char* odmowa = nullptr;
  if (typ >= TypModeluZadania::KrataPlaska && typ <= TypModeluZadania::Rama3D) {
    if (pretowe()) odmowa = "Można rozłożyć tylko obciążenia liniowe";
  } else if (typ == TypModeluZadania::Plyta) {
    if (w.Grawitacja[2] != 0 || wspolne ||
        MaRekordSchematu<TObcLiniowe>(pl.LIP, s, sch, [](const TObcLiniowe& r) { return r.Wezel1 > 0; }))
      odmowa = "Można rozłożyć tylko obciążenia ciągłe";
  } else if (typ == TypModeluZadania::Powloka) {
    if (prety) {
      if (pretowe()) odmowa = "Można rozłożyć tylko obciążenia liniowe";
    } else if (e.ElementyPretowe.empty() || tylkoPowloki) {
      if (ciezar || wspolne ||
          MaRekordSchematu<TSkurcz>(pl.SKP, s, sch, [](const TSkurcz& r) { return r.Element > 0; }))
        odmowa = "Można rozłożyć tylko obciążenia ciagle";
    }
  }
  if (odmowa) {
    KomunikatEdytora(e, "UWAGA", odmowa, "", "OK");
    return false;
  }
  return true;
}

std::vector<std::uint8_t> ElementyObciazone(Edytor& e, std::int32_t s, bool prety) {
  std::vector<std::uint8_t> znaczniki(LiczbaElementow(e, prety), 0);
  auto oznacz = [&](std::int32_t el) {
    if (el >= 1 && static_cast<std::size_t>(el) <= znaczniki.size()) znaczniki[el - 1] = 1;
  };
  if (prety) {
    std::vector<TObcLiniowe> lib;
    static_cast<void>(CzytajRekordy(e.Pliki().LIB, lib));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& r : lib)
      if (r.Schemat == s) oznacz(r.Element);
  } else {
    std::vector<TCisnienie> cis;
    static_cast<void>(CzytajRekordy(e.Pliki().CIS, cis));  // read only: a damaged file gives its whole records
    for (const TCisnienie& r : cis)
      if (r.Schemat == s) oznacz(r.Element);
  }
  return znaczniki;
}

std::int32_t PrzyjmijSchematyZmienne(Edytor& e, std::int32_t s, const std::vector<std::int32_t>& pola, bool prety) {
  std::int32_t N = 0;
  for (std::int32_t p : pola) N = std::max(N, p);
  if (N == 0) return 0;
  // Loaded elements never picked make one more area.
  const std::vector<std::uint8_t> obciazone = ElementyObciazone(e, s, prety);
  std::vector<std::int32_t> pole(obciazone.size(), 0);
  bool reszta = false;
  for (std::size_t k = 0; k < pole.size(); ++k) {
    pole[k] = k < pola.size() ? pola[k] : 0;
    if (pole[k] == 0 && obciazone[k]) pole[k] = N + 1, reszta = true;
  }
  if (reszta) ++N;
  return Rozloz(
      e, s, prety,
      [&pole](std::int32_t el) {
        return el >= 1 && static_cast<std::size_t>(el) <= pole.size() && pole[el - 1] > 0 ? pole[el - 1] - 1 : 0;
      },
      N - 1);
}

std::vector<std::pair<std::int32_t, std::int32_t>> PodzialLiniami(Edytor& e, std::int32_t s, const std::string& tekstX,
                                                                   const std::string& tekstY) {
  std::vector<std::pair<std::int32_t, std::int32_t>> podzial;
  if (e.WspolrzedneWezlow.empty()) return podzial;
  double xmin = e.WspolrzedneWezlow[0].x, xmax = xmin, ymin = e.WspolrzedneWezlow[0].y, ymax = ymin;
  for (const TWezel& w : e.WspolrzedneWezlow) {
    xmin = std::min(xmin, w.x), xmax = std::max(xmax, w.x);
    ymin = std::min(ymin, w.y), ymax = std::max(ymax, w.y);
  }
  const std::vector<double> X = Podzialy(e, tekstX, xmin, xmax), Y = Podzialy(e, tekstY, ymin, ymax);
  std::vector<TCisnienie> cis;
  static_cast<void>(CzytajRekordy(e.Pliki().CIS, cis));  // read only: a damaged file gives its whole records
  std::int32_t komorka = 0;
  for (std::size_t i = 0; i + 1 < X.size(); ++i)
    for (std::size_t j = 0; j + 1 < Y.size(); ++j) {
      bool zajeta = false;
      for (const TCisnienie& r : cis) {
        if (r.Schemat != s || r.Element < 1 || static_cast<std::size_t>(r.Element) > e.ElementyPlaskie.size()) continue;
        const TPunkt3 c = SrodekElementu(e, e.ElementyPlaskie[r.Element - 1]);
        if (X[i] < c.x && c.x < X[i + 1] && Y[j] < c.y && c.y < Y[j + 1]) {
          podzial.emplace_back(r.Element, komorka);
          zajeta = true;
        }
      }
      if (zajeta) ++komorka;
    }
  return podzial;
}

std::int32_t UtworzSchematyZmienne(Edytor& e, std::int32_t s,
                                   const std::vector<std::pair<std::int32_t, std::int32_t>>& podzial) {
  if (podzial.empty()) return 0;
  std::int32_t K = 0;
  for (const auto& [el, k] : podzial) K = std::max(K, k);
  return Rozloz(
      e, s, false,
      [&podzial](std::int32_t el) {
        for (const auto& [n, k] : podzial)
          if (n == el) return k;
        return 0;
      },
      K);
}

std::int32_t PolaczSchematy(Edytor& e, std::int32_t C, const std::vector<std::int32_t>& inne,
                            const std::function<void(TSchematObciazen&)>& zmienC) {
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  PlikiZadania& pl = e.Pliki();
  TNaglowekZadania& h = e.Naglowek();
  std::vector<TSchematObciazen> war;
  if (!OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return 0;
  const std::int32_t n = std::min(h.LiczbaSchematow, static_cast<std::int32_t>(war.size()));
  if (C < 1 || C > n) return 0;
  std::vector<std::uint8_t> usun(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t d : inne)
    if (d >= 1 && d <= n && d != C) usun[static_cast<std::size_t>(d)] = 1;
  // nowy[j]: C for every case joined to it, else j; either less the
  // removed cases before it.
  std::vector<std::int32_t> przed(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t j = 1; j <= n; ++j) przed[j] = przed[j - 1] + (j > 1 && usun[j - 1] ? 1 : 0);
  std::vector<std::int32_t> nowy(static_cast<std::size_t>(n) + 1, 0);
  std::vector<TSchematObciazen> zostaja;
  std::vector<TWspolczynnikiEN> aen, aenZostaja;
  const bool jestAen = pl.AEN.Istnieje();
  static_cast<void>(OdczytUdany(e, pl.AEN, pl.AEN.CzytajWszystkie(aen)));  // after its message the whole records go on
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t cel = usun[j] ? C : j;
    nowy[j] = cel - przed[cel];
    if (usun[j]) continue;
    TSchematObciazen s = war[j - 1];
    if (j == C && zmienC) zmienC(s);
    zostaja.push_back(s);
    if (static_cast<std::size_t>(j) <= aen.size()) aenZostaja.push_back(aen[j - 1]);
  }
  UsunWariantyDodane(e);
  PrzenumerujSchematyPlikow(e, [&nowy, n](std::int32_t j) { return j >= 1 && j <= n ? nowy[j] : 0; });
  static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(zostaja)));  // its message is shown
  if (jestAen) {
    for (TWspolczynnikiEN& w : aenZostaja) {
      if (w.GammaStale == 0) w.GammaStale = 1.35, w.Ksi = 0.85;
      if (w.GammaZmienne == 0) w.GammaZmienne = 1.5, w.Psi0 = 0.7;
    }
    static_cast<void>(ZapisUdany(e, pl.AEN, ZapiszLubUsun(pl.AEN, aenZostaja)));  // its message is shown
  }
  h.LiczbaSchematow = static_cast<std::int32_t>(zostaja.size());
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  return nowy[C];
}

std::int32_t SumujRozlozoneSchematy(Edytor& e, std::int32_t zrodlo) {
  if (zrodlo < 1) return 0;
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  std::vector<TSchematObciazen> war;
  if (!OdczytUdany(e, e.Pliki().WAR, e.Pliki().WAR.CzytajWszystkie(war))) return 0;
  const std::int32_t n = std::min(e.Naglowek().LiczbaSchematow, static_cast<std::int32_t>(war.size()));
  std::vector<std::int32_t> zrodla;
  for (std::int32_t j = 1; j <= n; ++j)
    if (war[j - 1].SchematZrodlowy == zrodlo) zrodla.push_back(j);
  if (zrodla.empty()) return 0;
  // The first of them becomes the sum case, an ordinary permanent one.
  return PolaczSchematy(e, zrodla[0], zrodla, [](TSchematObciazen& s) {
    s.SchematZrodlowy = 0;
    s.Atrybut = TAtrybutSchematu::Staly;
  });
}

}  // namespace qd6::edytor::obciazenia
