#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/pola_obciazen.h"
#include "editor/obciazenia/sumy_plaskich.h"
#include "editor/obciazenia/typy_linii.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "common/liczby.h"
#include "common/liczby_tekstu.h"
#include "common/parcie_sypkie.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/geometria.h"
#include "editor/srodki.h"
#include "editor/komunikaty.h"
#include "editor/schematy.h"

namespace qd6::edytor::obciazenia {

namespace {

// Maps the case number of every record of one per-case file; a record whose
// case maps to 0, or that is not live, is dropped. A file left with no
// record is erased.
template <class T, class FS, class FZ>
void PrzenumerujPlik(const Edytor& e, const PlikZadania& plik, FS schemat, FZ zywy, const std::function<std::int32_t(std::int32_t)>& mapa) {
  if (!plik.Istnieje()) return;
  std::vector<T> rekordy, zostaja;
  static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(rekordy)));  // after its message the whole records go on
  for (T r : rekordy) {
    if (!zywy(r)) continue;
    const std::int32_t n = mapa(schemat(r));
    if (n < 1) continue;
    schemat(r) = n;
    zostaja.push_back(r);
  }
  // Records stay grouped by case in ascending order.
  std::stable_sort(zostaja.begin(), zostaja.end(), [&](const T& a, const T& b) {
    T x = a, y = b;
    return schemat(x) < schemat(y);
  });
  static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, zostaja)));  // its message is shown
}

// Every per-case file of the task, with its case field and the test of a
// live record.
void PrzenumerujWszystkie(Edytor& e, const std::function<std::int32_t(std::int32_t)>& mapa) {
  PlikiZadania& pl = e.Pliki();
  auto zawsze = [](const auto&) { return true; };
  PrzenumerujPlik<TSilaPola>(e, pl.SPR, [](TSilaPola& r) -> std::int32_t& { return r.Schemat; }, zawsze, mapa);
  if (!pl.SPR.Istnieje()) static_cast<void>(ZapisUdany(e, pl.SLU, pl.SLU.Usun()));  // its message is shown
  PrzenumerujPlik<TSilaPola>(e, pl.SRU, [](TSilaPola& r) -> std::int32_t& { return r.Schemat; }, zawsze, mapa);
  PrzenumerujPlik<TSilaSkupiona>(e, pl.SKU, [](TSilaSkupiona& r) -> std::int32_t& { return r.Schemat; },
                                 [](const TSilaSkupiona& r) { return r.Schemat >= 1; }, mapa);
  PrzenumerujPlik<TObcLiniowe>(e, pl.LIB, [](TObcLiniowe& r) -> std::int32_t& { return r.Schemat; },
                               [](const TObcLiniowe& r) { return r.Element > 0; }, mapa);
  PrzenumerujPlik<TObcLiniowe>(e, pl.LIP, [](TObcLiniowe& r) -> std::int32_t& { return r.Schemat; },
                               [](const TObcLiniowe& r) { return r.Wezel1 > 0; }, mapa);
  PrzenumerujPlik<TObcLiniowe>(e, pl.LIC, [](TObcLiniowe& r) -> std::int32_t& { return r.Schemat; },
                               [](const TObcLiniowe& r) { return r.Wezel1 > 0; }, mapa);
  PrzenumerujPlik<TCisnienie>(e, pl.CIS, [](TCisnienie& r) -> std::int32_t& { return r.Schemat; },
                              [](const TCisnienie& r) { return r.Element > 0; }, mapa);
  PrzenumerujPlik<TTemperatura>(e, pl.TEM, [](TTemperatura& r) -> std::int32_t& { return r.Schemat; },
                                [](const TTemperatura& r) { return r.Wezel != 0; }, mapa);
  PrzenumerujPlik<TNaciag>(e, pl.MON, [](TNaciag& r) -> std::int32_t& { return r.Schemat; },
                           [](const TNaciag& r) { return r.Pret > 0; }, mapa);
  PrzenumerujPlik<TPrzemieszczenieWymuszone>(e, pl.PRW, [](TPrzemieszczenieWymuszone& r) -> std::int32_t& { return r.Schemat; },
                                             [](const TPrzemieszczenieWymuszone& r) { return r.Wezel > 0; }, mapa);
  PrzenumerujPlik<TSkurcz>(e, pl.SKB, [](TSkurcz& r) -> std::int32_t& { return r.Schemat; },
                           [](const TSkurcz& r) { return r.Element > 0; }, mapa);
  PrzenumerujPlik<TSkurcz>(e, pl.SKP, [](TSkurcz& r) -> std::int32_t& { return r.Schemat; },
                           [](const TSkurcz& r) { return r.Element > 0; }, mapa);
  PrzenumerujPlik<TZmianaPodporWSchemacie>(e, pl.ZMP, [](TZmianaPodporWSchemacie& r) -> std::int32_t& { return r.Schemat; },
                                           zawsze, mapa);
  // The per-case changes of bars, elements, subgrade and materials follow
  // their cases as well: left behind they would change another case.
  for (const PlikZadania* p : {&pl.ZMB, &pl.ZMC, &pl.ZME, &pl.ZMG})
    PrzenumerujPlik<TZmianaWSchemacie>(e, *p, [](TZmianaWSchemacie& r) -> std::int32_t& { return r.Schemat; }, zawsze,
                                       mapa);
  PrzenumerujPlik<TZmianaMaterialuWSchemacie>(e, 
      pl.ZMM, [](TZmianaMaterialuWSchemacie& r) -> std::int32_t& { return r.Schemat; }, zawsze, mapa);
}

void UzupelnijEN(TWspolczynnikiEN& w) {
  if (w.GammaStale == 0) w.GammaStale = 1.35, w.Ksi = 0.85;
  if (w.GammaZmienne == 0) w.GammaZmienne = 1.5, w.Psi0 = 0.7;
}

bool WezelModelu(const Edytor& e, std::int32_t w) { return w >= 1 && w <= e.LiczbaWezlow(); }

bool PretModelu(const Edytor& e, std::int32_t b) {
  return b >= 1 && b <= static_cast<std::int32_t>(e.ElementyPretowe.size()) &&
         e.ElementyPretowe[b - 1].Wezel1 > 0;
}

TPunkt3 Punkt(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow.at(w - 1);
  return {p.x, p.y, p.z};
}

double DlugoscPreta(const Edytor& e, const TPret& p) {
  const TPunkt3 a = Punkt(e, std::abs(p.Wezel1)), b = Punkt(e, p.Wezel2);
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

void OznaczZmianeSchematu(Edytor& e) {
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
}

// The record of the current case that `jest` picks, appended (and the
// case's flag of the kind set) when the case has none.
template <class T, class F>
T& RekordSchematu(std::vector<T>& lista, F jest, std::uint8_t* flaga) {
  auto it = std::find_if(lista.begin(), lista.end(), jest);
  if (it != lista.end()) return *it;
  if (flaga) *flaga = 1;
  return lista.emplace_back();
}

// Value of a line-load component of the type at position s of its run.
double Wartosc(float poczatek, float koniec, double s) { return poczatek + (koniec - poczatek) * s; }

}  // namespace

void NazwaDomyslna(Edytor& e, const char* nazwa) {
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw(nazwa);
}

// --- Load cases -----------------------------------------------------------

bool NumerNowegoSchematuPoprawny(Edytor& e, std::int32_t numer) {
  const std::int32_t c = e.Naglowek().LiczbaSchematow;
  if (numer == 0) {
    KomunikatEdytora(e, "UWAGA", "Nie może być zero", "", "OK");
    return false;
  }
  if (numer < 0 || numer > c + 1) {
    KomunikatEdytora(e, "UWAGA", "Numer nie może być większy", "od " + std::to_string(c + 1), "OK");
    return false;
  }
  return true;
}

bool NowySchemat(Edytor& e, std::int32_t numer) {
  // The open case is saved first: a new case it holds counts.
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  if (!NumerNowegoSchematuPoprawny(e, numer)) return false;
  // A new case has no silo wall drawn yet: its hopper waits for one.
  e.Silos.PionowePrzejscie = 0;
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  if (numer <= h.LiczbaSchematow) {
    // The case takes the place of `numer`: that case and the later ones
    // move up by one, the new record goes in between.
    std::vector<TSchematObciazen> war;
    if (!OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return false;
    war.resize(static_cast<std::size_t>(h.LiczbaSchematow));
    war.insert(war.begin() + (numer - 1), NowyRekordSchematu());
    std::vector<TWspolczynnikiEN> aen;
    static_cast<void>(OdczytUdany(e, pl.AEN, pl.AEN.CzytajWszystkie(aen)));  // after its message the whole records go on
    aen.resize(war.size() - 1, TWspolczynnikiEN{});
    aen.insert(aen.begin() + (numer - 1), TWspolczynnikiEN{});
    for (TWspolczynnikiEN& w : aen) UzupelnijEN(w);
    UsunWariantyDodane(e);
    PrzenumerujWszystkie(e, [numer](std::int32_t j) { return j >= numer ? j + 1 : j; });
    if (!ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war))) return false;
    static_cast<void>(ZapisUdany(e, pl.AEN, pl.AEN.ZapiszWszystkie(aen)));  // its message is shown
    h.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    h.ModelZmieniony = 1;
    ZapiszNaglowekZadania(e);
    e.AktualnySchemat = numer;
    e.Tryb = TrybSchematu::Edycja;
    return OtworzSchematObciazen(e, false);
  }
  e.SchematBezObciazen = false;
  if (!OtworzSchematObciazen(e, true)) return false;
  // A new case is stored with its first change.
  e.SchematZmieniony = true;
  return true;
}

bool OtworzSchemat(Edytor& e, std::int32_t n, TrybSchematu tryb) {
  if (n < 1 || n > e.Naglowek().LiczbaSchematow) {
    KomunikatEdytora(e, "UWAGA", "Numer nie może być większy", "od " + std::to_string(e.Naglowek().LiczbaSchematow),
                     "OK");
    return false;
  }
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  e.AktualnySchemat = n;
  e.Tryb = tryb;
  return OtworzSchematObciazen(e, false);
}

bool PrzejmijSchemat(Edytor& e, std::int32_t a) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::int32_t biezacy = e.AktualnySchemat;
  if (biezacy < 1 || a < 1 || a > h.LiczbaSchematow || a == biezacy) return false;
  std::vector<TSchematObciazen> war;
  if (!OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war)) || static_cast<std::size_t>(a) > war.size()) return false;
  TSchematObciazen& s = e.BiezacySchemat;
  s = war[a - 1];
  s.SchematZrodlowy = 0;
  TObciazeniaSchematu& o = e.Obciazenia;
  // Every record of case a of a kind the record holds, renumbered to the
  // open case (temperatures too: kept under case a they would double
  // that case's and leave this one without them).
  auto kopiuj = [&](auto& tablica, const PlikZadania& plik, std::uint8_t& flaga) {
    using T = typename std::decay_t<decltype(tablica)>::value_type;
    if (flaga == 0) return;
    std::vector<T> rek;
    if (!plik.Istnieje() || !OdczytUdany(e, plik, plik.CzytajWszystkie(rek))) {
      flaga = 0;
      return;
    }
    const std::size_t przed = tablica.size();
    for (T r : rek)
      if (r.Schemat == a) {
        r.Schemat = biezacy;
        tablica.push_back(r);
      }
    if (tablica.empty()) flaga = 0;
    else if (tablica.size() > przed && flaga == 0) flaga = 1;
  };
  kopiuj(o.SilySkupione, pl.SKU, s.SilySkupione);
  kopiuj(o.LinioweNaPretach, pl.LIB, s.LinioweNaPretach);
  kopiuj(o.LinioweNaKrawedziach, pl.LIP, s.LinioweNaKrawedziach);
  if (h.TypModelu == TypModeluZadania::OsiowaSymetria) kopiuj(o.CiagleOsiowe, pl.LIC, s.Ciagle);
  else kopiuj(o.Cisnienia, pl.CIS, s.Ciagle);
  kopiuj(o.Temperatury, pl.TEM, s.Temperatury);
  kopiuj(o.SkurczPretow, pl.SKB, s.SkurczPretow);
  kopiuj(o.SkurczPlaskich, pl.SKP, s.SkurczPlaskich);
  kopiuj(o.Naciagi, pl.MON, s.Naciagi);
  kopiuj(o.Przemieszczenia, pl.PRW, s.Przemieszczenia);
  e.SchematZmieniony = true;
  return true;
}

void ZapiszSchemat(Edytor& e) {
  if (e.AktualnySchemat < 1) return;
  ZapiszSchematObciazen(e);
  // The writer frees the load arrays: the case is read again to go on.
  OtworzSchematObciazen(e, false);
}

void NazwijSchemat(Edytor& e, const std::string& nazwa) {
  e.BiezacySchemat.Nazwa.Ustaw(nazwa);
  OznaczZmianeSchematu(e);
}

void ZadajCiezarWlasny(Edytor& e, std::array<float, 3> g, bool sejsmiczny, bool masySkupione) {
  TSchematObciazen& s = e.BiezacySchemat;
  for (int k = 0; k < 3; ++k) s.Grawitacja[k] = g[k];
  s.Sejsmiczny = sejsmiczny ? 1 : 0;
  s.CiezarMasSkupionych = masySkupione ? 1 : 0;
  if (g[0] != 0 || g[1] != 0 || g[2] != 0) NazwaDomyslna(e, sejsmiczny ? "Sejsmika" : "Ciężar własny");
  OznaczZmianeSchematu(e);
}

void UsunIPrzenumerujSchematy(Edytor& e, const std::vector<std::int32_t>& znaczniki) {
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::int32_t n = h.LiczbaSchematow;
  // shift(j): the marked cases among 1..j; a marked case maps to 0.
  std::vector<std::int32_t> nowy(static_cast<std::size_t>(n) + 1, 0);
  std::int32_t przesuniecie = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    const bool usun = j <= static_cast<std::int32_t>(znaczniki.size()) && znaczniki[j - 1] != 0;
    if (usun) ++przesuniecie;
    nowy[j] = usun ? 0 : j - przesuniecie;
  }
  if (przesuniecie == 0) return;
  UsunWariantyDodane(e);
  for (const char* ext : {"ZBO", "WZB", "PRS"}) {
    const PlikZadania plik(e.zadanie.Sciezka(ext), 1);
    static_cast<void>(ZapisUdany(e, plik, plik.Usun()));  // its message is shown
  }
  PrzenumerujWszystkie(e, [&](std::int32_t j) { return j >= 1 && j <= n ? nowy[j] : 0; });

  std::vector<TSchematObciazen> war, zostaja;
  static_cast<void>(OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war)));  // after its message the whole records go on
  std::vector<TWspolczynnikiEN> aen, aenZostaja;
  const bool jestAen = pl.AEN.Istnieje();
  static_cast<void>(OdczytUdany(e, pl.AEN, pl.AEN.CzytajWszystkie(aen)));  // after its message the whole records go on
  for (std::int32_t j = 1; j <= n && j <= static_cast<std::int32_t>(war.size()); ++j) {
    if (!nowy[j]) continue;
    TSchematObciazen s = war[j - 1];
    // A case distributed from a removed case keeps no source; from a kept
    // one it follows that case's new number.
    if (s.SchematZrodlowy >= 1 && s.SchematZrodlowy <= n) s.SchematZrodlowy = nowy[s.SchematZrodlowy];
    zostaja.push_back(s);
    TWspolczynnikiEN w = j <= static_cast<std::int32_t>(aen.size()) ? aen[j - 1] : TWspolczynnikiEN{};
    UzupelnijEN(w);
    aenZostaja.push_back(w);
  }
  static_cast<void>(ZapisUdany(e, pl.WAR, ZapiszLubUsun(pl.WAR, zostaja)));  // its message is shown
  if (jestAen) static_cast<void>(ZapisUdany(e, pl.AEN, ZapiszLubUsun(pl.AEN, aenZostaja)));  // its message is shown
  h.LiczbaSchematow = static_cast<std::int32_t>(zostaja.size());
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
}

void PrzenumerujSchematyPlikow(Edytor& e, const std::function<std::int32_t(std::int32_t)>& mapa) {
  PrzenumerujWszystkie(e, mapa);
}

void UsunSchematyAtrybutu(Edytor& e, std::uint8_t atrybut) {
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  std::vector<std::int32_t> znaczniki(static_cast<std::size_t>(e.Naglowek().LiczbaSchematow), 0);
  for (std::size_t j = 0; j < znaczniki.size() && j < war.size(); ++j) znaczniki[j] = war[j].Atrybut == atrybut;
  UsunIPrzenumerujSchematy(e, znaczniki);
}

// --- Scaling ----------------------------------------------------------------

namespace {

// Gives the current case's records of one type kind types of their own
// scaled by m: each type used is copied, scaled and appended (or an equal
// existing type reused), so the loads of other cases keep their values.
template <class TTyp, class TRek, class FS>
void SkalujTypy(Edytor& e, const PlikZadania& plikTypow, std::vector<TRek>& rekordy, FS skaluj, double m) {
  std::vector<TTyp> typy;
  static_cast<void>(OdczytUdany(e, plikTypow, plikTypow.CzytajWszystkie(typy)));  // after its message the whole records go on
  std::map<std::int32_t, std::int32_t> nowe;
  for (TRek& r : rekordy) {
    if (r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) continue;
    auto it = nowe.find(r.Typ);
    if (it == nowe.end()) {
      TTyp t = typy[r.Typ - 1];
      skaluj(t, m);
      std::int32_t numer = 0;
      for (std::size_t k = 0; k < typy.size(); ++k)
        if (std::memcmp(&typy[k], &t, sizeof(TTyp)) == 0) numer = static_cast<std::int32_t>(k) + 1;
      if (!numer) {
        typy.push_back(t);
        numer = static_cast<std::int32_t>(typy.size());
      }
      it = nowe.emplace(r.Typ, numer).first;
    }
    r.Typ = it->second;
  }
  static_cast<void>(ZapisUdany(e, plikTypow, ZapiszLubUsun(plikTypow, typy)));  // its message is shown
  (void)e;  // kept for the callers' one signature
}

}  // namespace

bool SkalujObciazenia(Edytor& e, RodzajSkalowania rodzaj, const std::string& tekst) {
  const double m = TekstNaLiczbe(e.Liczby, tekst);
  if (!std::isfinite(m) || m == 0) {
    KomunikatEdytora(e, "UWAGA", "Mnożnik nie może być zerem", "", "OK");
    return false;
  }
  TObciazeniaSchematu& o = e.Obciazenia;
  const float f = static_cast<float>(m);
  switch (rodzaj) {
    case RodzajSkalowania::SilySkupione:
      for (TSilaSkupiona& r : o.SilySkupione)
        for (int k = 0; k < 3; ++k) r.P[k] *= f, r.M[k] *= f;
      break;
    case RodzajSkalowania::SilyPolowe:
      for (auto* lista : {&o.SilyPolowe, &o.SilyRuchome})
        for (TSilaPola& r : *lista)
          for (double& p : r.P) p *= m;
      break;
    case RodzajSkalowania::Liniowe: {
      auto skaluj = [](TTypLinii& t, double k) {
        for (int c = 0; c < 3; ++c) {
          t.PoczatekSily[c] *= static_cast<float>(k), t.KoniecSily[c] *= static_cast<float>(k);
          t.PoczatekMomentu[c] *= static_cast<float>(k), t.KoniecMomentu[c] *= static_cast<float>(k);
        }
      };
      // Bars and edges share the type file: one copy per type for both.
      std::vector<TObcLiniowe> wszystkie = o.LinioweNaPretach;
      wszystkie.insert(wszystkie.end(), o.LinioweNaKrawedziach.begin(), o.LinioweNaKrawedziach.end());
      SkalujTypy<TTypLinii>(e, e.Pliki().TYL, wszystkie, skaluj, m);
      std::copy(wszystkie.begin(), wszystkie.begin() + o.LinioweNaPretach.size(), o.LinioweNaPretach.begin());
      std::copy(wszystkie.begin() + o.LinioweNaPretach.size(), wszystkie.end(), o.LinioweNaKrawedziach.begin());
      break;
    }
    case RodzajSkalowania::Cisnienia: {
      // The values of a pressure type; the geometry of hydrostatic and bulk
      // kinds (levels, directions) stays.
      auto skaluj = [](TTypObcCiaglego& t, double k) {
        const float kf = static_cast<float>(k);
        switch (t.Rodzaj) {
          case TRodzajObcCiaglego::rcHydro: t.P[1] *= kf; break;                       // unit weight of the liquid
          case TRodzajObcCiaglego::rcCiezar: case TRodzajObcCiaglego::rcSnieg: t.P[0] *= kf; break;               // weight, snow: the value; P4..P6 a direction
          default: t.P[0] *= kf, t.P[1] *= kf; break;        // pressure p1, p2
        }
      };
      SkalujTypy<TTypObcCiaglego>(e, e.Pliki().TYC, o.Cisnienia, skaluj, m);
      if (!o.CiagleOsiowe.empty()) SkalujTypy<TTypObcCiaglego>(e, e.Pliki().TYC, o.CiagleOsiowe, skaluj, m);
      break;
    }
    case RodzajSkalowania::Temperatury:
      for (TTemperatura& r : o.Temperatury) r.TPlus *= f, r.TMinus *= f;
      break;
    case RodzajSkalowania::Skurcz:
      for (auto* lista : {&o.SkurczPretow, &o.SkurczPlaskich})
        for (TSkurcz& r : *lista) r.Skurcz *= f;
      break;
    case RodzajSkalowania::Naciagi:
      for (TNaciag& r : o.Naciagi) r.Wartosc *= f;
      break;
    case RodzajSkalowania::Przemieszczenia:
      for (TPrzemieszczenieWymuszone& r : o.Przemieszczenia)
        for (int k = 0; k < 3; ++k) r.U[k] *= f, r.Obrot[k] *= f;
      break;
  }
  OznaczZmianeSchematu(e);
  // The errors of the load types of the scaled case are told again.
  e.SchematBledowSum = 0;
  return true;
}

// --- Loads of the current case ----------------------------------------------

bool PrzylozSilySkupione(Edytor& e, const std::vector<std::int32_t>& wezly, std::array<float, 3> P,
                         std::array<float, 3> M) {
  for (std::int32_t w : wezly)
    if (!WezelModelu(e, w)) {
      KomunikatEdytora(e, "BŁĄD", "Nie ma węzła nr " + std::to_string(w), "Obciążenia nie zadano", "OK");
      return false;
    }
  if (std::all_of(P.begin(), P.end(), [](float v) { return v == 0; }) &&
      std::all_of(M.begin(), M.end(), [](float v) { return v == 0; }))
    return false;
  if (wezly.empty()) return false;
  NazwaDomyslna(e, "Siły węzłowe");
  OznaczZmianeSchematu(e);
  std::vector<TSilaSkupiona>& sily = e.Obciazenia.SilySkupione;
  for (std::int32_t w : wezly) {
    TSilaSkupiona& r = RekordSchematu(sily, [w](const TSilaSkupiona& r) { return r.Wezel == w; }, &e.BiezacySchemat.SilySkupione);
    r.Wezel = w;
    r.Schemat = e.AktualnySchemat;
    for (int k = 0; k < 3; ++k) r.P[k] = P[k], r.M[k] = M[k];
  }
  return true;
}

void UsunWszystkieSilySkupione(Edytor& e) {
  OznaczZmianeSchematu(e);
  e.BiezacySchemat.SilySkupione = 0;
  e.Obciazenia.SilySkupione.clear();
  UsunSchematZPliku<TSilaSkupiona>(e, e.Pliki().SKU, e.AktualnySchemat, [](const TSilaSkupiona& r) { return r.Wezel > 0; });
}

bool UsunWybraneSilySkupione(Edytor& e, const std::vector<std::int32_t>& wezly) {
  const bool usuniete = UsunPierwszeRekordy(e.Obciazenia.SilySkupione, wezly,
                                            [](TSilaSkupiona& r) -> std::int32_t& { return r.Wezel; });
  if (usuniete) OznaczZmianeSchematu(e);
  return usuniete;
}

std::vector<std::uint8_t> WezlyZSilami(const Edytor& e) {
  std::vector<std::uint8_t> w(e.WidoczneWezly.size(), 0);
  for (const TSilaSkupiona& r : e.Obciazenia.SilySkupione)
    if (r.Wezel >= 1 && static_cast<std::size_t>(r.Wezel) <= w.size()) w[r.Wezel - 1] = e.WidoczneWezly[r.Wezel - 1];
  return w;
}

std::size_t DodajOdczytySil(Edytor& e, const std::vector<std::int32_t>& wezly) {
  auto& lista = e.Opisy.OdczytyRysunku;
  const auto& sily = e.Obciazenia.SilySkupione;
  std::size_t dodane = 0;
  for (std::int32_t n : wezly) {
    const bool ma = std::any_of(sily.begin(), sily.end(), [n](const TSilaSkupiona& r) { return r.Wezel == n; });
    const bool jest = std::any_of(lista.begin(), lista.end(), [&](const TOdczytRysunku& o) {
      return o.Rodzaj == kOdczytSily && o.Numer == n && o.Klucz == e.AktualnySchemat;
    });
    if (!ma || jest) continue;
    TOdczytRysunku o{};
    o.Rodzaj = kOdczytSily;
    o.Numer = n;
    o.Klucz = e.AktualnySchemat;
    lista.push_back(o);
    ++dodane;
  }
  return dodane;
}

double ProgWiekszychSil(const Edytor& e) {
  double najwieksza = 0, najmniejsza = 1e10;
  bool sa = false;
  for (const TSilaSkupiona& r : e.Obciazenia.SilySkupione) {
    if (r.Wezel <= 0) continue;
    const double pz = std::fabs(r.P[2]);
    najwieksza = std::max(najwieksza, pz);
    najmniejsza = std::min(najmniejsza, pz);
    sa = true;
  }
  return sa ? (najwieksza + najmniejsza) / 2 : 5e9;
}

// A type equal in kind and in its twelve values to one in .TYL is that one,
// whatever its description: the stored description stays.
std::int32_t DodajTypLinii(Edytor& e, const TTypLinii& typ) {
  const PlikZadania& plik = e.Pliki().TYL;
  std::vector<TTypLinii> typy;
  static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(typy)));  // after its message the whole records go on
  constexpr std::size_t wartosci = offsetof(TTypLinii, PoczatekSily);
  for (std::size_t k = 0; k < typy.size(); ++k)
    if (typy[k].Rodzaj == typ.Rodzaj &&
        std::memcmp(reinterpret_cast<const char*>(&typy[k]) + wartosci, reinterpret_cast<const char*>(&typ) + wartosci,
                    sizeof(TTypLinii) - wartosci) == 0)
      return static_cast<std::int32_t>(k) + 1;
  if (!ZapisUdany(e, plik, plik.Dopisz(typ))) return 0;
  return static_cast<std::int32_t>(typy.size()) + 1;
}

bool PrzylozSilyLiniowe(Edytor& e, const std::vector<std::int32_t>& prety, std::int32_t typ, std::int32_t poczatek) {
  if (prety.empty()) return false;
  for (std::int32_t b : prety)
    if (!PretModelu(e, b)) {
      KomunikatEdytora(e, "BŁĄD", "Nie ma pręta nr " + std::to_string(b), "Obciążenia nie zadano", "OK");
      return false;
    }
  TTypLinii t{};
  if (typ < 1 || e.Pliki().TYL.Czytaj(typ - 1, t) != StanPliku::Ok) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie obciążenia", "Obciążenia nie zadano", "OK");
    return false;
  }
  NazwaDomyslna(e, "Siły liniowe");
  OznaczZmianeSchematu(e);
  bool rowne = t.Rodzaj == TRodzajLinii::rlLod;
  if (!rowne) {
    rowne = true;
    for (int c = 0; c < 3; ++c)
      if (t.PoczatekSily[c] != t.KoniecSily[c]) rowne = false;
  }
  double L = 0;
  for (std::int32_t b : prety) L += DlugoscPreta(e, e.ElementyPretowe[b - 1]);
  // The direction of a chain is judged once, from its first two bars.
  bool odwrotnie = false;
  if (prety.size() >= 2) {
    const TPret& p1 = e.ElementyPretowe[prety[0] - 1];
    const TPret& p2 = e.ElementyPretowe[prety[1] - 1];
    odwrotnie = p1.Wezel1 == p2.Wezel1 || p1.Wezel1 == p2.Wezel2;
  }
  std::vector<TObcLiniowe>& lista = e.Obciazenia.LinioweNaPretach;
  // Wind whose z' follows global Z does not load vertical bars: both
  // horizontal coordinates of their ends agree within the pick tolerance.
  // They keep what they carried, and their length still counts in the chain.
  const double tol = e.Naglowek().Odchylka;
  const auto pionowy = [&e, tol](const TPret& p) {
    if (p.Wezel1 < 1 || p.Wezel2 < 1 || p.Wezel1 > e.LiczbaWezlow() || p.Wezel2 > e.LiczbaWezlow()) return false;
    const TWezel& a = e.WspolrzedneWezlow[p.Wezel1 - 1];
    const TWezel& b = e.WspolrzedneWezlow[p.Wezel2 - 1];
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol;
  };
  bool pominiete = false;
  double c = 0;
  for (std::int32_t b : prety) {
    const TPret& p = e.ElementyPretowe[b - 1];
    if (t.Rodzaj == rlWiatrZ && pionowy(p)) {
      pominiete = true;
      c += DlugoscPreta(e, p);
      continue;
    }
    TObcLiniowe& r = RekordSchematu(lista, [b](const TObcLiniowe& r) { return r.Element == b; }, &e.BiezacySchemat.LinioweNaPretach);
    r.Element = b;
    r.Wezel1 = r.Wezel2 = 0;
    r.Schemat = e.AktualnySchemat;
    r.Typ = typ;
    if (rowne) {
      r.Pozycja1 = r.Pozycja2 = 1.0f;
    } else if (prety.size() == 1) {
      const bool odPierwszego = poczatek == 0 || poczatek == p.Wezel1;
      r.Pozycja1 = odPierwszego ? 0.0f : 1.0f;
      r.Pozycja2 = odPierwszego ? 1.0f : 0.0f;
    } else if (L > 0) {
      const double przed = c / L;
      c += DlugoscPreta(e, p);
      const double po = c / L;
      r.Pozycja1 = static_cast<float>(odwrotnie ? po : przed);
      r.Pozycja2 = static_cast<float>(odwrotnie ? przed : po);
    }
  }
  if (pominiete) KomunikatEdytora(e, "UWAGA", "Obciążeń typu Wiatr nie zadano", "na pionowych prętach", "OK");
  return true;
}

bool PrzylozTemperatury(Edytor& e, const std::vector<std::int32_t>& wezly, float TPlus, float TMinus, bool osY) {
  if (TPlus == 0 && TMinus == 0) return false;
  ParametryTermiki p;
  p.OsY = osY;
  p.TPlus = TPlus;
  p.TMinus = TMinus;
  return PrzylozPoleTemperatur(e, p, wezly, {});
}

bool PrzylozPoleTemperatur(Edytor& e, const ParametryTermiki& p, const std::vector<std::int32_t>& wezly,
                           const std::vector<double>& d) {
  for (std::int32_t w : wezly)
    if (!WezelModelu(e, w)) {
      KomunikatEdytora(e, "BŁĄD", "Nie ma węzła nr " + std::to_string(w), "Obciążenia nie zadano", "OK");
      return false;
    }
  if (wezly.empty()) return false;
  OznaczZmianeSchematu(e);
  std::vector<TTemperatura>& lista = e.Obciazenia.Temperatury;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    const double s = i < d.size() ? d[i] : 0.0;
    const std::int32_t pole = p.OsY ? -wezly[i] : wezly[i];
    TTemperatura& r = RekordSchematu(lista, [pole](const TTemperatura& r) { return r.Wezel == pole; }, &e.BiezacySchemat.Temperatury);
    r.Wezel = pole;
    r.Schemat = e.AktualnySchemat;
    r.TPlus = static_cast<float>(p.TPlus + s * p.dTPlus);
    r.TMinus = static_cast<float>(p.TMinus + s * p.dTMinus);
  }
  NazwaDomyslna(e, "Obc. termiczne");
  return true;
}

bool PrzylozPrzemieszczenia(Edytor& e, const std::vector<std::int32_t>& wezly, std::array<float, 3> u,
                            std::array<float, 3> obrot) {
  WartosciPrzemieszczen w{};
  for (int k = 0; k < 3; ++k) w[k] = u[k], w[3 + k] = obrot[k];
  return UstawPrzemieszczeniaWezlow(e, w, wezly, {});
}

bool UstawPrzemieszczeniaWezlow(Edytor& e, const WartosciPrzemieszczen& w, const std::vector<std::int32_t>& wezly,
                                const std::vector<double>& d) {
  const std::vector<std::int32_t> zPodpora = WezlyPodparte(e, wezly);
  const std::set<std::int32_t> podparte(zPodpora.begin(), zPodpora.end());
  for (std::int32_t n : wezly)
    if (!WezelModelu(e, n) || !podparte.count(n)) {
      KomunikatEdytora(e, "BŁĄD", "Węzeł " + std::to_string(n) + " nie jest podparty", "Obciążenia nie zadano", "OK");
      return false;
    }
  if (wezly.empty()) return false;
  if (e.BiezacySchemat.Przemieszczenia > 1) {
    KomunikatEdytora(e, "UWAGA", "W tym schemacie są szkody górnicze", "Obciążenia nie zadano", "OK");
    return false;
  }
  std::vector<std::array<float, 6>> skladowe;
  bool cos = false;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    const double s = i < d.size() ? d[i] : 0.0;
    std::array<float, 6>& c = skladowe.emplace_back();
    for (int k = 0; k < 6; ++k) {
      c[k] = static_cast<float>(w[k] + s * w[6 + k]);
      cos = cos || c[k] != 0;
    }
  }
  if (!cos) return false;
  OznaczZmianeSchematu(e);
  e.BiezacySchemat.Przemieszczenia = 1;
  std::vector<TPrzemieszczenieWymuszone>& lista = e.Obciazenia.Przemieszczenia;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    const std::array<float, 6>& c = skladowe[i];
    if (std::all_of(c.begin(), c.end(), [](float v) { return v == 0; })) continue;
    const std::int32_t n = wezly[i];
    TPrzemieszczenieWymuszone& r = RekordSchematu(lista, [n](const TPrzemieszczenieWymuszone& r) { return r.Wezel == n; }, nullptr);
    r.Wezel = n;
    r.Schemat = e.AktualnySchemat;
    r.Rodzaj = TRodzajPrzemieszczenia::Zadane;
    for (int k = 0; k < 3; ++k) r.U[k] = c[k], r.Obrot[k] = c[3 + k];
  }
  NazwaDomyslna(e, "Przemieszczenia wstępne");
  return true;
}

std::vector<std::int32_t> WezlyPodparte(Edytor& e, const std::vector<std::int32_t>& wezly,
                                        std::array<bool, 6>* skladowe) {
  const std::set<std::int32_t> szukane(wezly.begin(), wezly.end());
  std::set<std::int32_t> podparte;
  std::array<bool, 6> s{};
  for (const TPodpora& p : e.PodporyWezlow) {
    if (!szukane.count(p.Wezel)) continue;
    podparte.insert(p.Wezel);
    for (int k = 0; k < 6; ++k) s[k] = s[k] || p.Stopnie[k] != 0;
  }
  std::vector<TOpisPodpory> opisy;
  static_cast<void>(CzytajRekordy(e.Pliki().PTX, opisy));  // read only: a damaged file gives its whole records
  for (const TOpisPodpory& p : opisy) {
    if (!szukane.count(p.Wezel)) continue;
    podparte.insert(p.Wezel);
    for (int k = 0; k < 6; ++k) s[k] = s[k] || p.Sztywnosci[k] != 0;
  }
  if (skladowe) *skladowe = s;
  std::vector<std::int32_t> wynik;
  for (std::int32_t n : wezly)
    if (podparte.count(n)) wynik.push_back(n);
  return wynik;
}

std::vector<double> OdleglosciWzdluz(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::vector<double> d;
  double s = 0;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    if (i > 0 && WezelModelu(e, wezly[i]) && WezelModelu(e, wezly[i - 1])) {
      const TPunkt3 a = Punkt(e, wezly[i - 1]), b = Punkt(e, wezly[i]);
      s += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    }
    d.push_back(s);
  }
  return d;
}

bool OdleglosciOdniesienia(const Edytor& e, const TPunkt3& P1, const TPunkt3& P2, const TPunkt3& P3, bool plaszczyzna,
                           const std::vector<std::int32_t>& wezly, std::vector<std::int32_t>& cele,
                           std::vector<double>& d) {
  cele.clear();
  d.clear();
  TMacierz3 osie{};
  if (!NormalnaTrojkata(P1, P2, P3, osie)) return false;
  // y' lies in the plane on the side of P3, z' is its normal.
  const int os = plaszczyzna ? 2 : 1;
  const auto dodaj = [&](std::int32_t n) {
    if (!WezelModelu(e, n)) return;
    const TPunkt3 a = Punkt(e, n);
    cele.push_back(n);
    d.push_back((a.x - P1.x) * osie[0][os] + (a.y - P1.y) * osie[1][os] + (a.z - P1.z) * osie[2][os]);
  };
  if (!plaszczyzna) {
    for (std::int32_t n : wezly) dodaj(n);
    return true;
  }
  for (std::int32_t n = 1; n <= e.LiczbaWezlow(); ++n)
    if (static_cast<std::size_t>(n) <= e.WidoczneWezly.size() && e.WidoczneWezly[n - 1]) dodaj(n);
  return true;
}

std::vector<double> OdleglosciOdPunktu(const Edytor& e, const std::vector<std::int32_t>& wezly, double x, double y,
                                       double z) {
  std::vector<double> d;
  for (std::int32_t n : wezly) {
    if (!WezelModelu(e, n)) {
      d.push_back(0);
      continue;
    }
    const TPunkt3 a = Punkt(e, n);
    d.push_back(std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y) + (a.z - z) * (a.z - z)));
  }
  return d;
}

namespace {

bool ElementModelu(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()) && e.ElementyPlaskie[n - 1].Wezly[0] > 0;
}

int LiczbaWezlowElementu(const TElementPlaski& el) {
  int n = 0;
  while (n < 5 && el.Wezly[n] > 0) ++n;
  return n;
}

}  // namespace

TPunkt3 SrodekElementu(const Edytor& e, const TElementPlaski& el) {
  const int n = LiczbaWezlowElementu(el);
  TPunkt3 c;
  for (int k = 0; k < n; ++k) {
    const TPunkt3 p = Punkt(e, el.Wezly[k]);
    c.x += p.x / n, c.y += p.y / n, c.z += p.z / n;
  }
  return c;
}

std::int32_t DodajTypObcCiaglego(Edytor& e, const TTypObcCiaglego& typ) {
  // A type is the same type when its kind and its seven parameters are
  // (compared as stored); the descriptions are not compared, so the type
  // found keeps its own.
  e.Naglowek().ModelZmieniony = 1;
  const PlikZadania& plik = e.Pliki().TYC;
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(CzytajRekordy(plik, typy));  // read only: a damaged file gives its whole records
  for (std::size_t k = 0; k < typy.size(); ++k)
    if (typy[k].Rodzaj == typ.Rodzaj && std::equal(std::begin(typ.P), std::end(typ.P), std::begin(typy[k].P)))
      return static_cast<std::int32_t>(k) + 1;
  return DopiszTypObcCiaglego(e, typ, typy.size());
}

std::int32_t DopiszTypObcCiaglego(Edytor& e, const TTypObcCiaglego& typ, std::size_t liczba) {
  e.Naglowek().ModelZmieniony = 1;
  const PlikZadania& plik = e.Pliki().TYC;
  if (!ZapisUdany(e, plik, plik.Dopisz(typ))) return 0;
  return static_cast<std::int32_t>(liczba) + 1;
}

bool PrzylozCisnienia(Edytor& e, const std::vector<std::int32_t>& elementy, std::int32_t typ,
                      const std::vector<double>& polozenia) {
  for (std::int32_t n : elementy)
    if (!ElementModelu(e, n)) {
      KomunikatEdytora(e, "BŁĄD", "Nie ma elementu nr " + std::to_string(n), "Obciążenia nie zadano", "OK");
      return false;
    }
  TTypObcCiaglego t{};
  if (typ < 1 || e.Pliki().TYC.Czytaj(typ - 1, t) != StanPliku::Ok) {
    KomunikatEdytora(e, "BŁĄD", "Błędy w opisie obc.ciągłych", "Zadaj je na nowo", "OK");
    return false;
  }
  if (elementy.empty()) return false;
  OznaczZmianeSchematu(e);
  std::vector<TCisnienie>& lista = e.Obciazenia.Cisnienia;
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    const std::int32_t n = elementy[k];
    int kierunek = 1;
    double poziom = 0;
    if ((t.Rodzaj == TRodzajObcCiaglego::rcHydro || t.Rodzaj == TRodzajObcCiaglego::rcSypkie) && SrodekElementuPlaskiego(e, n, t, kierunek, poziom) && poziom > t.P[0])
      continue;
    TCisnienie& r = RekordSchematu(lista, [n](const TCisnienie& r) { return r.Element == n; }, &e.BiezacySchemat.Ciagle);
    r.Element = n;
    r.Schemat = e.AktualnySchemat;
    r.Typ = typ;
    r.Polozenie = k < polozenia.size() ? polozenia[k] : 0;
  }
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw("Ciągłe zmienne");
  return true;
}

void NazwijSchematTypemCiaglym(Edytor& e, const TTypObcCiaglego& t) {
  // A name that an earlier definition gave the case is that definition's
  // while the case holds no load (its pick ended with nothing laid): the
  // new definition names the case in its place.
  const std::string obecna = e.BiezacySchemat.Nazwa.Tekst();
  const bool zDefinicji = !obecna.empty() && obecna == e.NazwaSchematuZDefinicji && PustySchemat(e.BiezacySchemat);
  if (!obecna.empty() && !zDefinicji) return;
  std::string opis = t.Opis.Tekst();
  if (TypModelu(e.Naglowek()) == TypModeluZadania::Plyta) {
    const auto nawias = opis.find('(');
    opis = nawias == std::string::npos ? "Ciągłe" : "Ciągłe " + opis.substr(nawias);
  }
  if (opis.empty()) return;
  // The name is the case's own change, written with the case.
  NazwijSchemat(e, opis);
  e.NazwaSchematuZDefinicji = PustySchemat(e.BiezacySchemat) ? opis : std::string();
}

void UsunWszystkieCisnienia(Edytor& e) {
  OznaczZmianeSchematu(e);
  e.BiezacySchemat.Ciagle = 0;
  e.Obciazenia.Cisnienia.clear();
  e.Obciazenia.CiagleOsiowe.clear();
  PlikiZadania& pl = e.Pliki();
  if (TypModelu(e.Naglowek()) == TypModeluZadania::OsiowaSymetria) {
    if (!pl.LIC.Istnieje()) return;
    std::vector<TObcLiniowe> rek, zapis;
    static_cast<void>(OdczytUdany(e, pl.LIC, pl.LIC.CzytajWszystkie(rek)));  // after its message the whole records go on
    for (const TObcLiniowe& r : rek)
      if (r.Schemat != e.AktualnySchemat && r.Wezel1 > 0) zapis.push_back(r);
    static_cast<void>(ZapisUdany(e, pl.LIC, ZapiszLubUsun(pl.LIC, zapis)));  // its message is shown
    return;
  }
  if (!pl.CIS.Istnieje()) return;
  std::vector<TCisnienie> rek, zapis;
  static_cast<void>(OdczytUdany(e, pl.CIS, pl.CIS.CzytajWszystkie(rek)));  // after its message the whole records go on
  for (const TCisnienie& r : rek)
    if (r.Schemat != e.AktualnySchemat && r.Element > 0) zapis.push_back(r);
  static_cast<void>(ZapisUdany(e, pl.CIS, ZapiszLubUsun(pl.CIS, zapis)));  // its message is shown
}

bool UsunWybraneCisnienia(Edytor& e, const std::vector<std::int32_t>& elementy) {
  bool usuniete = false;
  for (std::int32_t n : elementy)
    for (TCisnienie& r : e.Obciazenia.Cisnienia)
      if (n > 0 && r.Element == n) r.Element = 0, usuniete = true;
  if (usuniete) OznaczZmianeSchematu(e);
  return usuniete;
}

bool UsunWybraneCiagleOsiowe(Edytor& e, const std::vector<std::pair<std::int32_t, std::int32_t>>& krawedzie) {
  bool usuniete = false;
  for (const auto& [a, b] : krawedzie)
    for (TObcLiniowe& r : e.Obciazenia.CiagleOsiowe)
      if (r.Element > 0 && r.Wezel1 == a && r.Wezel2 == b) {
        r.Element = 0, usuniete = true;
        break;
      }
  if (usuniete) OznaczZmianeSchematu(e);
  return usuniete;
}

void UsunZbedneTypyCisnien(Edytor& e) {
  OznaczZmianeSchematu(e);
  PlikiZadania& pl = e.Pliki();
  std::vector<TTypObcCiaglego> typy;
  static_cast<void>(OdczytUdany(e, pl.TYC, pl.TYC.CzytajWszystkie(typy)));  // after its message the whole records go on
  std::vector<std::int32_t> uzyte(typy.size() + 1, 0);
  auto oznacz = [&](std::int32_t t) {
    if (t >= 1 && t <= static_cast<std::int32_t>(typy.size())) uzyte[t] = t;
  };
  const bool osiowy = TypModelu(e.Naglowek()) == TypModeluZadania::OsiowaSymetria;
  for (const TCisnienie& r : e.Obciazenia.Cisnienia) oznacz(r.Typ);
  for (const TObcLiniowe& r : e.Obciazenia.CiagleOsiowe) oznacz(r.Typ);
  // The open case's records in the file stand for those in memory.
  std::vector<TCisnienie> cis;
  std::vector<TObcLiniowe> lic;
  if (osiowy) {
    std::vector<TObcLiniowe> rek;
    static_cast<void>(OdczytUdany(e, pl.LIC, pl.LIC.CzytajWszystkie(rek)));  // after its message the whole records go on
    for (const TObcLiniowe& r : rek)
      if (r.Schemat != e.AktualnySchemat) oznacz(r.Typ), lic.push_back(r);
  } else {
    std::vector<TCisnienie> rek;
    static_cast<void>(OdczytUdany(e, pl.CIS, pl.CIS.CzytajWszystkie(rek)));  // after its message the whole records go on
    for (const TCisnienie& r : rek)
      if (r.Schemat != e.AktualnySchemat) oznacz(r.Typ), cis.push_back(r);
  }
  std::vector<TTypObcCiaglego> zostaja;
  std::vector<std::int32_t> nowy(typy.size() + 1, 0);
  for (std::size_t t = 1; t <= typy.size(); ++t)
    if (uzyte[t]) {
      zostaja.push_back(typy[t - 1]);
      nowy[t] = static_cast<std::int32_t>(zostaja.size());
    }
  auto numer = [&](std::int32_t t) {
    return t >= 1 && t <= static_cast<std::int32_t>(typy.size()) ? nowy[t] : t;
  };
  for (TCisnienie& r : e.Obciazenia.Cisnienia) r.Typ = numer(r.Typ);
  for (TObcLiniowe& r : e.Obciazenia.CiagleOsiowe) r.Typ = numer(r.Typ);
  for (TCisnienie& r : cis) r.Typ = numer(r.Typ);
  for (TObcLiniowe& r : lic) r.Typ = numer(r.Typ);
  static_cast<void>(ZapisUdany(e, pl.TYC, ZapiszLubUsun(pl.TYC, zostaja)));  // its message is shown
  if (osiowy)
    static_cast<void>(ZapisUdany(e, pl.LIC, ZapiszLubUsun(pl.LIC, lic)));  // its message is shown
  else
    static_cast<void>(ZapisUdany(e, pl.CIS, ZapiszLubUsun(pl.CIS, cis)));  // its message is shown
}

double WartoscSilosu(const TTypObcCiaglego& t, double polozenie) {
  const ShortString<5>& mnoznik = t.Opis.Tekst() == "Na walec" ? t.TekstCh : t.TekstCw;
  return t.P[4] * polozenie * static_cast<double>(MnoznikZTekstu(mnoznik.Tekst()));
}

bool PoliczCisnienie(Edytor& e, const TCisnienie& r, const std::vector<TTypObcCiaglego>& typy, CisnienieElementu& c) {
  const TypModeluZadania typModelu = TypModelu(e.Naglowek());
  if (typModelu != TypModeluZadania::Plyta && typModelu != TypModeluZadania::Powloka &&
      typModelu != TypModeluZadania::Tarcza)
    return false;
  if (!ElementModelu(e, r.Element) || r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) return false;
  const TElementPlaski& el = e.ElementyPlaskie[r.Element - 1];
  bool zdegenerowany = false;
  c.Pole = std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany));
  const TTypObcCiaglego& t = typy[r.Typ - 1];
  const double v = r.Polozenie;
  const double q = t.P[3] == 2 ? t.P[0] + t.P[1] * v : t.P[0] + (t.P[1] - t.P[0]) * v;
  if (typModelu == TypModeluZadania::Plyta) {
    c.p = q;
    c.Kierunek = {0, 0, 1};
    return true;
  }
  // A wall's elements lie in its XY plane: their axes are the global ones.
  TMacierz3 R{};
  if (typModelu == TypModeluZadania::Tarcza) {
    for (int k = 0; k < 3; ++k) R[k][k] = 1;
  } else if (!OsieElementuPowloki(e, el.Wezly, R)) {
    return false;
  }
  if (t.Rodzaj == TRodzajObcCiaglego::rcElementowe) {
    // Components in the element axes: p x' = P5 + P2 r, p y' = P6 + P3 r,
    // p z' = P7 + P4 r; the pressure is their resultant.
    double w[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      const double pk = t.P[4 + k] + t.P[1 + k] * v;
      for (int g = 0; g < 3; ++g) w[g] += pk * R[g][k];
    }
    c.p = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (c.p == 0) return false;
    c.Kierunek = {w[0] / c.p, w[1] / c.p, w[2] / c.p};
    return true;
  }
  if (t.Rodzaj == TRodzajObcCiaglego::rcCisnienie) {
    c.p = (t.P[1] == 0 && t.P[3] == 0) || v == 0 ? t.P[0] : q;
  } else if (t.Rodzaj == TRodzajObcCiaglego::rcHydro) {
    int kierunek = 1;
    double poziom = 0;
    (void)SrodekElementuPlaskiego(e, r.Element, t, kierunek, poziom);  // the element exists: read above
    const double glebokosc = t.P[0] - poziom;
    if (glebokosc <= 0) return false;
    c.p = kierunek * t.P[1] * glebokosc;
  } else if (t.Rodzaj == TRodzajObcCiaglego::rcSypkie) {
    // A bulk material: the normal pressure along the element's normal and
    // the pressure along the slope, as one resultant.
    int kierunek = 1;
    double poziom = 0;
    (void)SrodekElementuPlaskiego(e, r.Element, t, kierunek, poziom);  // the element exists: read above
    if (t.P[0] - poziom <= 0) return false;
    const long double n[3] = {R[0][2], R[1][2], R[2][2]};
    long double pn = 0, pt = 0, stok[3] = {0, 0, 0};
    NaciskMaterialuSypkiego(t, poziom, n, pn, pt, stok);
    double w[3];
    for (int k = 0; k < 3; ++k) w[k] = static_cast<double>(pn * n[k] + pt * stok[k]);
    c.p = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (c.p <= 1e-4) return false;
    c.Kierunek = {w[0] / c.p, w[1] / c.p, w[2] / c.p};
    return true;
  } else if (t.Rodzaj == TRodzajObcCiaglego::rcSilos) {
    c.p = WartoscSilosu(t, v);
  } else if (t.Rodzaj == TRodzajObcCiaglego::rcWiatr) {
    c.p = v;
  } else {
    // Layers and flows act along their own directions, not the normal.
    return false;
  }
  c.Kierunek = {R[0][2], R[1][2], R[2][2]};
  return true;
}

// --- Load sums --------------------------------------------------------------

bool SchematZObciazeniem(const TSchematObciazen& w) {
  return w.Grawitacja[0] != 0 || w.Grawitacja[1] != 0 || w.Grawitacja[2] != 0 || w.SilyRuchome || w.SilySkupione ||
         w.LinioweNaPretach || w.LinioweNaKrawedziach || w.Ciagle || w.SilyPolowe || w.SilyJednostkowe ||
         w.Obroty != 0 || w.Przyspieszenie != 0 || w.Przemieszczenia == 4;
}

SumyObciazen SumyNaSzkicu(Edytor& e) {
  const bool zglos = e.SchematBledowSum != e.AktualnySchemat || e.AktualnySchemat == 0;
  const SumyObciazen s = LiczSumyObciazen(e, false, zglos);
  if (zglos && s.BledyOpisu) e.SchematBledowSum = e.AktualnySchemat;
  return s;
}

SumyObciazen LiczSumyObciazen(Edytor& e, bool momentySil, bool zglosBledy) {
  SumyObciazen s;
  TSchematObciazen& w = e.BiezacySchemat;
  const TObciazeniaSchematu& o = e.Obciazenia;
  PlikiZadania& pl = e.Pliki();
  const std::int32_t lw = e.LiczbaWezlow();
  if (!SchematZObciazeniem(w)) return s;
  // A mining damage of kind 4 loads with the self weight downwards.
  if (w.Przemieszczenia == 4) w.Grawitacja[2] = -1;
  const Liczone liczone = ElementyLiczone(e);
  // Whatever the sums meet wrong in the load types is told once on the
  // next redraw of the sketch.
  struct Bledy {
    Edytor& e;
    const SumyObciazen& s;
    bool zglos;
    ~Bledy() {
      if (zglos && s.BledyOpisu) e.Rysunek.NapisJednorazowy = "Błędy w opisie obciążenia";
    }
  } bledy{e, s, zglosBledy};

  // Self weight of bars.
  if (w.Grawitacja[0] != 0 || w.Grawitacja[1] != 0 || w.Grawitacja[2] != 0) {
    std::vector<TMaterial> mat;
    std::vector<TPrzekroj> prz;
    static_cast<void>(CzytajRekordy(pl.MAT, mat));  // read only: a damaged file gives its whole records
    static_cast<void>(CzytajRekordy(pl.PRZ, prz));  // read only: a damaged file gives its whole records
    const double r = w.Sejsmiczny ? 1 / 9.81 : 1.0;
    // A tapered section weighs by the bar's mean area; when its
    // description cannot be read the sums stop there.
    PolaPretowZmiennych zmienne(e, false);
    for (std::size_t n = 1; n <= e.ElementyPretowe.size(); ++n) {
      const TPret& p = e.ElementyPretowe[n - 1];
      if (p.Wezel1 <= 0 || p.Wezel2 < 1 || p.Wezel2 > lw || !liczone.Pret(static_cast<std::int32_t>(n))) continue;
      if (p.Material < 1 || p.Material > mat.size() || p.Przekroj < 1 || p.Przekroj > prz.size()) continue;
      const TPrzekroj& q = prz[p.Przekroj - 1];
      double A = q.A / 1e4;
      if (q.Zmienny != 0 && std::fabs(q.Zbieznosc) >= 0.1 && !zmienne.Pole(p, q.Zbieznosc, A)) return s;
      const double L = DlugoscPreta(e, p);
      // A section given by its mass per metre (kg/m) weighs that much,
      // seismic or not.
      const double m = q.WartoscOpisu;
      double D = m > 0 ? L * m * 9.81 / 1000 : r * L * mat[p.Material - 1].CiezarObjetosciowy * A;
      // A bar of two element sets weighs with both.
      if (p.Material2 >= 1 && p.Material2 <= mat.size() && p.Przekroj2 >= 1 && p.Przekroj2 <= prz.size())
        D += r * L * mat[p.Material2 - 1].CiezarObjetosciowy * prz[p.Przekroj2 - 1].A / 1e4;
      for (int k = 0; k < 3; ++k) s.P[k] += D * w.Grawitacja[k];
    }
  }
  // Moving and field forces.
  for (const auto* lista : {&o.SilyRuchome, &o.SilyPolowe})
    for (const TSilaPola& r : *lista)
      for (int k = 0; k < 3; ++k) s.P[k] += r.P[k];
  // Point forces, turned to global by the node's own system (the last one
  // the task's .KIW gives at the node).
  std::vector<TUkladWezla> uklady;
  if (pl.KIW.Istnieje()) static_cast<void>(CzytajRekordy(pl.KIW, uklady));  // read only: a damaged file gives its whole records
  std::map<std::int32_t, const TUkladWezla*> ukladWezla;
  for (const TUkladWezla& u : uklady)
    if (u.Rodzaj != RodzajUkladuWezla::Brak) ukladWezla[u.Wezel] = &u;
  for (const TSilaSkupiona& r : o.SilySkupione) {
    if (!WezelModelu(e, r.Wezel) || !liczone.Wezel(r.Wezel)) continue;
    TMacierz3 R = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    if (const auto u = ukladWezla.find(r.Wezel); u != ukladWezla.end()) OsieUkladuWezla(e, *u->second, R);
    double F[3] = {0, 0, 0};
    for (int g = 0; g < 3; ++g)
      for (int c = 0; c < 3; ++c) F[g] += R[g][c] * r.P[c], s.M[g] += R[g][c] * r.M[c];
    for (int g = 0; g < 3; ++g) s.P[g] += F[g];
    if (momentySil) {
      // r × F about the origin.
      const TPunkt3 x = Punkt(e, r.Wezel);
      s.M[0] += x.y * F[2] - x.z * F[1];
      s.M[1] += x.z * F[0] - x.x * F[2];
      s.M[2] += x.x * F[1] - x.y * F[0];
    }
  }
  // Line loads on bars: the trapezoid rule of each record.
  std::vector<TTypLinii> typy;
  if (w.LinioweNaPretach && !o.LinioweNaPretach.empty() && !CzytajTypy(pl.TYL, typy, s)) w.LinioweNaPretach = 0;
  if (w.LinioweNaPretach && !typy.empty()) {
    std::vector<TPrzekroj> prz;
    static_cast<void>(CzytajRekordy(pl.PRZ, prz));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& r : o.LinioweNaPretach) {
      if (!PretModelu(e, r.Element) || !liczone.Pret(r.Element)) continue;
      if (r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) {
        s.BledyOpisu = true;
        continue;
      }
      const TTypLinii& t = typy[r.Typ - 1];
      const TPret& p = e.ElementyPretowe[r.Element - 1];
      const TPunkt3 a = Punkt(e, p.Wezel1), b = Punkt(e, p.Wezel2);
      const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
      const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      const double sr = (r.Pozycja1 + r.Pozycja2) / 2.0;
      auto natezenie = [&](float p0, float p1) { return p0 == p1 ? p0 : Wartosc(p0, p1, sr); };
      double F[3], Mo[3];
      for (int c = 0; c < 3; ++c) {
        F[c] = natezenie(t.PoczatekSily[c], t.KoniecSily[c]);
        Mo[c] = natezenie(t.PoczatekMomentu[c], t.KoniecMomentu[c]);
      }
      switch (t.Rodzaj) {
        case TRodzajLinii::rlCiezar:
          for (int c = 0; c < 3; ++c) s.P[c] += F[c] * L, s.M[c] += Mo[c] * L;
          break;
        case TRodzajLinii::rlSnieg: {
          const double Lr[3] = {std::hypot(d[1], d[2]), std::hypot(d[0], d[2]), std::hypot(d[0], d[1])};
          for (int c = 0; c < 3; ++c) s.P[c] += F[c] * Lr[c], s.M[c] += Mo[c] * Lr[c];
          break;
        }
        case TRodzajLinii::rlLod: {
          // Ice: its weight over the section's perimeter (cm) and the
          // type's thickness and unit weight, along the type's direction.
          const double obwod = p.Przekroj >= 1 && p.Przekroj <= prz.size() ? prz[p.Przekroj - 1].Obwod : 0;
          const double D = L * obwod / 100 * t.KoniecSily[0] * t.KoniecSily[1];
          for (int c = 0; c < 3; ++c) s.P[c] += D * t.PoczatekSily[c];
          break;
        }
        case TRodzajLinii::rlWiatr:
        case TRodzajLinii::rlWiatrZ: {
          // Kind 6 acts in the bar's vertical plane: its Z components are
          // taken along y′ of the bar's axes without a reference vector,
          // y′ in that plane.
          TPret q = p;
          double Fl[3] = {F[0], F[1], F[2]}, Ml[3] = {Mo[0], Mo[1], Mo[2]};
          if (t.Rodzaj == TRodzajLinii::rlWiatrZ) {
            q.WektorKIE = 0, q.KodOsi = 3;
            for (int c = 1; c < 3; ++c) Fl[c] = c == 1 ? F[2] : 0, Ml[c] = c == 1 ? Mo[2] : 0;
          }
          TMacierz3 R;
          if (!OsieLokalnePreta(e, q, R)) break;
          for (int g = 0; g < 3; ++g)
            for (int c = 0; c < 3; ++c) s.P[g] += R[g][c] * Fl[c] * L, s.M[g] += R[g][c] * Ml[c] * L;
          break;
        }
        default:
          break;
      }
    }
  }
  DodajCiezarPlaskich(e, liczone, s);
  DodajObciazeniaKrawedzi(e, liczone, s);
  DodajObciazeniaCiagle(e, liczone, s);
  return s;
}

}  // namespace qd6::edytor::obciazenia
