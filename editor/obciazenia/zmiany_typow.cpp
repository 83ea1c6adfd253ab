#include "editor/obciazenia/zmiany_typow.h"

#include <algorithm>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"

namespace qd6::edytor::obciazenia {

namespace {

void OznaczZmianeTypu(Edytor& e) {
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
}

std::vector<TTypLinii> TypyLinii(Edytor& e) {
  std::vector<TTypLinii> t;
  static_cast<void>(CzytajRekordy(e.Pliki().TYL, t));  // read only: a damaged file gives its whole records
  return t;
}

// Which of the `n` types a line load names: the current case's from memory,
// the other cases' from the files while the case has line loads.
std::vector<bool> UzyteTypyLinii(Edytor& e, std::size_t n) {
  std::vector<bool> uzyty(n + 1, false);
  auto oznacz = [&](std::int32_t t) {
    if (t >= 1 && static_cast<std::size_t>(t) <= n) uzyty[t] = true;
  };
  for (const auto* lista : {&e.Obciazenia.LinioweNaPretach, &e.Obciazenia.LinioweNaKrawedziach})
    for (const TObcLiniowe& r : *lista)
      if (r.Element > 0 || r.Wezel1 > 0) oznacz(r.Typ);
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  auto maLiniowe = [&](std::int32_t s) {
    if (s == e.AktualnySchemat) return false;  // counted from memory
    return s >= 1 && s <= static_cast<std::int32_t>(war.size()) &&
           (war[s - 1].LinioweNaPretach || war[s - 1].LinioweNaKrawedziach);
  };
  for (const PlikZadania* p : {&e.Pliki().LIB, &e.Pliki().LIP}) {
    std::vector<TObcLiniowe> rek;
    static_cast<void>(CzytajRekordy(*p, rek));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& r : rek)
      if (maLiniowe(r.Schemat)) oznacz(r.Typ);
  }
  return uzyty;
}

}  // namespace

bool CzytajTypLinii(Edytor& e, std::int32_t n, TTypLinii& t) {
  const std::vector<TTypLinii> typy = TypyLinii(e);
  if (n < 1 || n > static_cast<std::int32_t>(typy.size())) return false;
  t = typy[n - 1];
  return true;
}

bool ZapiszTypLinii(Edytor& e, std::int32_t n, const TTypLinii& t) {
  std::vector<TTypLinii> typy = TypyLinii(e);
  if (n < 1 || n > static_cast<std::int32_t>(typy.size())) return false;
  typy[n - 1] = t;
  if (!ZapisUdany(e, e.Pliki().TYL, e.Pliki().TYL.ZapiszWszystkie(typy))) return false;
  e.Naglowek().ModelZmieniony = 1;
  return true;
}

bool ZamienTypLinii(Edytor& e, std::int32_t zrodlo, std::int32_t cel, bool wszystkieSchematy) {
  const std::int32_t n = static_cast<std::int32_t>(TypyLinii(e).size());
  if (zrodlo < 1 || cel < 1 || zrodlo > n || cel > n || zrodlo == cel || e.AktualnySchemat < 1) return false;
  // The current case's loads go to the files first, so that one rewrite of
  // each file replaces them together with the other cases'.
  ZapiszSchemat(e);
  const std::int32_t s = e.AktualnySchemat;
  for (const PlikZadania* p : {&e.Pliki().LIB, &e.Pliki().LIP}) {
    if (!p->Istnieje()) continue;
    std::vector<TObcLiniowe> rek;
    if (!OdczytUdany(e, *p, p->CzytajWszystkie(rek))) continue;
    bool zmiana = false;
    for (TObcLiniowe& r : rek)
      if (r.Typ == zrodlo && (wszystkieSchematy || r.Schemat == s)) r.Typ = cel, zmiana = true;
    if (zmiana) static_cast<void>(ZapisUdany(e, *p, p->ZapiszWszystkie(rek)));  // its message is shown
  }
  e.Tryb = TrybSchematu::Edycja;
  OtworzSchematObciazen(e, false);
  e.Naglowek().ModelZmieniony = 1;
  return true;
}

bool ZamienTypCiaglego(Edytor& e, std::int32_t zrodlo, std::int32_t cel, bool wszystkieSchematy) {
  const PlikZadania& tyc = e.Pliki().TYC;
  const std::int32_t n = tyc.Istnieje() ? static_cast<std::int32_t>(tyc.LiczbaRekordow()) : 0;
  if (zrodlo < 1 || cel < 1 || zrodlo > n || cel > n || zrodlo == cel || e.AktualnySchemat < 1) return false;
  ZapiszSchemat(e);
  const std::int32_t s = e.AktualnySchemat;
  {
    const PlikZadania& p = e.Pliki().CIS;
    std::vector<TCisnienie> rek;
    if (p.Istnieje() && OdczytUdany(e, p, p.CzytajWszystkie(rek))) {
      bool zmiana = false;
      for (TCisnienie& r : rek)
        if (r.Typ == zrodlo && (wszystkieSchematy || r.Schemat == s)) r.Typ = cel, zmiana = true;
      if (zmiana) static_cast<void>(ZapisUdany(e, p, p.ZapiszWszystkie(rek)));  // its message is shown
    }
  }
  {
    const PlikZadania& p = e.Pliki().LIC;
    std::vector<TObcLiniowe> rek;
    if (p.Istnieje() && OdczytUdany(e, p, p.CzytajWszystkie(rek))) {
      bool zmiana = false;
      for (TObcLiniowe& r : rek)
        if (r.Typ == zrodlo && (wszystkieSchematy || r.Schemat == s)) r.Typ = cel, zmiana = true;
      if (zmiana) static_cast<void>(ZapisUdany(e, p, p.ZapiszWszystkie(rek)));  // its message is shown
    }
  }
  e.Tryb = TrybSchematu::Edycja;
  OtworzSchematObciazen(e, false);
  e.Naglowek().ModelZmieniony = 1;
  return true;
}

bool SaZbedneTypyLinii(Edytor& e) {
  const std::size_t n = TypyLinii(e).size();
  const std::vector<bool> uzyty = UzyteTypyLinii(e, n);
  for (std::size_t t = 1; t <= n; ++t)
    if (!uzyty[t]) return true;
  return false;
}

void UsunZbedneTypyLinii(Edytor& e) {
  OznaczZmianeTypu(e);
  if (e.AktualnySchemat >= 1) ZapiszSchemat(e);
  PlikiZadania& pl = e.Pliki();
  const std::vector<TTypLinii> typy = TypyLinii(e);
  const std::vector<bool> uzyty = UzyteTypyLinii(e, typy.size());
  // t maps to t less the unused types before it.
  std::vector<std::int32_t> nowy(typy.size() + 1, 0);
  std::vector<TTypLinii> zostaja;
  for (std::size_t t = 1; t <= typy.size(); ++t)
    if (uzyty[t]) {
      zostaja.push_back(typy[t - 1]);
      nowy[t] = static_cast<std::int32_t>(zostaja.size());
    }
  static_cast<void>(ZapisUdany(e, pl.TYL, ZapiszLubUsun(pl.TYL, zostaja)));  // its message is shown
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
  for (const PlikZadania* p : {&pl.LIB, &pl.LIP}) {
    if (!p->Istnieje()) continue;
    std::vector<TObcLiniowe> rek, zapis;
    static_cast<void>(CzytajRekordy(*p, rek));  // read only: a damaged file gives its whole records
    for (TObcLiniowe r : rek) {
      // Records of cases that exist and have line loads stay.
      const bool schemat = r.Schemat >= 1 && r.Schemat <= static_cast<std::int32_t>(war.size()) &&
                           (war[r.Schemat - 1].LinioweNaPretach || war[r.Schemat - 1].LinioweNaKrawedziach);
      if (!schemat || r.Typ < 1 || static_cast<std::size_t>(r.Typ) > typy.size() || !nowy[r.Typ]) continue;
      r.Typ = nowy[r.Typ];
      zapis.push_back(r);
    }
    static_cast<void>(ZapisUdany(e, *p, ZapiszLubUsun(*p, zapis)));  // its message is shown
  }
  if (e.AktualnySchemat >= 1) {
    e.Tryb = TrybSchematu::Edycja;
    OtworzSchematObciazen(e, false);
  }
}

void UsunWszystkieSilyLiniowe(Edytor& e) {
  OznaczZmianeTypu(e);
  e.BiezacySchemat.LinioweNaPretach = 0;
  e.BiezacySchemat.LinioweNaKrawedziach = 0;
  e.Obciazenia.LinioweNaPretach.clear();
  e.Obciazenia.LinioweNaKrawedziach.clear();
  const std::int32_t s = e.AktualnySchemat;
  PlikiZadania& pl = e.Pliki();
  UsunSchematZPliku<TObcLiniowe>(e, pl.LIB, s, [](const TObcLiniowe& r) { return r.Element > 0; });
  UsunSchematZPliku<TObcLiniowe>(e, pl.LIP, s, [](const TObcLiniowe& r) { return r.Wezel1 > 0; });
}

bool UsunWybraneSilyLiniowe(Edytor& e, const std::vector<std::int32_t>& prety,
                            const std::vector<std::int32_t>& wezly) {
  bool usuniete = UsunPierwszeRekordy(e.Obciazenia.LinioweNaPretach, prety,
                                      [](TObcLiniowe& r) -> std::int32_t& { return r.Element; });
  // An edge load goes only with both its nodes.
  auto wybrany = [&wezly](std::int32_t w) { return std::find(wezly.begin(), wezly.end(), w) != wezly.end(); };
  auto& naKrawedziach = e.Obciazenia.LinioweNaKrawedziach;
  for (TObcLiniowe& r : naKrawedziach)
    if (r.Wezel1 > 0 && wybrany(r.Wezel1) && wybrany(r.Wezel2)) {
      r.Wezel1 = 0;
      usuniete = true;
    }
  if (usuniete) {
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
  }
  return usuniete;
}

bool SaSilyLiniowe(const Edytor& e) {
  const auto& o = e.Obciazenia;
  return std::any_of(o.LinioweNaPretach.begin(), o.LinioweNaPretach.end(),
                     [](const TObcLiniowe& r) { return r.Element > 0; }) ||
         std::any_of(o.LinioweNaKrawedziach.begin(), o.LinioweNaKrawedziach.end(),
                     [](const TObcLiniowe& r) { return r.Wezel1 > 0; });
}

}  // namespace qd6::edytor::obciazenia
