#include "editor/typy.h"

#include <cstring>

#include "common/typ_modelu.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

bool RowneBajty(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

bool TypyPodporRowne(const TTypPodpory& a, const TTypPodpory& b) {
  if (a.Rodzaj != b.Rodzaj || !RowneBajty(a.Stopnie, b.Stopnie, 6)) return false;
  for (int k = 0; k < 6; ++k)
    if (a.Sztywnosci[k] != b.Sztywnosci[k]) return false;
  if (a.GornyPrzegubGora != b.GornyPrzegubGora || !RowneBajty(a.Bajty73, b.Bajty73, 2) ||
      a.GornyOkragly != b.GornyOkragly)
    return false;
  if (a.GornyModul != b.GornyModul || a.GornaWysokosc != b.GornaWysokosc || a.GornyWymiarX != b.GornyWymiarX ||
      a.GornyWymiarY != b.GornyWymiarY)
    return false;
  if (a.DolnyPrzegubGora != b.DolnyPrzegubGora || a.DolnyPrzegubDol != b.DolnyPrzegubDol ||
      a.DolnyPodatnyZ != b.DolnyPodatnyZ || a.DolnyOkragly != b.DolnyOkragly)
    return false;
  const double ra[] = {a.DolnyModul, a.DolnaWysokosc, a.DolnyWymiarX, a.DolnyWymiarY,
                       a.ModulC,     a.FundamentX,    a.FundamentY,   a.CiezarDolnego};
  const double rb[] = {b.DolnyModul, b.DolnaWysokosc, b.DolnyWymiarX, b.DolnyWymiarY,
                       b.ModulC,     b.FundamentX,    b.FundamentY,   b.CiezarDolnego};
  for (int k = 0; k < 8; ++k)
    if (ra[k] != rb[k]) return false;
  return true;
}

}  // namespace

std::string NazwaTypuPodpory(const Edytor& e, const TTypPodpory& typ) {
  std::string t;
  switch (typ.Rodzaj) {
    case TRodzajPodpory::Sztywna: t = "Sztywna "; break;
    case TRodzajPodpory::Podatna: t = "Podatna "; break;
    case TRodzajPodpory::Slup: t = "Słup "; break;
    case TRodzajPodpory::Sciana: t = "Ściana "; break;
    case TRodzajPodpory::Fundament: t = "Fundament "; break;
    case TRodzajPodpory::PodatnaLiniowa: t = "Podatna liniowa "; break;
    case TRodzajPodpory::PodatnaLamana: t = "Podatna łamana "; break;
    case TRodzajPodpory::ScianaDwuwarstwowa: t = "Ściana z dwóch warstw "; break;
    default: break;
  }
  auto dlugosc = [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 2, v); };
  const char* skladowe[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  switch (typ.Rodzaj) {
    case TRodzajPodpory::Sztywna: case TRodzajPodpory::Podatna: case TRodzajPodpory::PodatnaLiniowa: case TRodzajPodpory::PodatnaLamana: {
      std::string s;
      for (int k = 0; k < 6; ++k)
        if (typ.Stopnie[k])
          s += std::string(k == 0 && e.TypModelu() == TypModeluZadania::OsiowaSymetria ? "R" : skladowe[k]) + "/";
      if (!s.empty()) s.pop_back();
      t += s;
      if (typ.Rodzaj == TRodzajPodpory::Podatna) {
        std::string z = "(";
        for (int k = 0; k < 6; ++k)
          if (typ.Stopnie[k]) z += FormatujWartosc(e.Liczby, 0, 4, 4, typ.Sztywnosci[k]) + "/";
        z.pop_back();
        t += z + ")";
      }
      break;
    }
    case TRodzajPodpory::Slup:
      t += dlugosc(typ.DolnaWysokosc) + "/" + dlugosc(typ.DolnyWymiarX);
      if (!typ.DolnyOkragly) t += "/" + dlugosc(typ.DolnyWymiarY);
      break;
    case TRodzajPodpory::Sciana: t += dlugosc(typ.DolnaWysokosc) + "/" + dlugosc(typ.DolnyWymiarX); break;
    case TRodzajPodpory::ScianaDwuwarstwowa:
      t += dlugosc(typ.GornaWysokosc) + "/" + dlugosc(typ.GornyWymiarX) + "/" + dlugosc(typ.DolnaWysokosc) + "/" +
           dlugosc(typ.DolnyWymiarX);
      break;
    case TRodzajPodpory::Fundament: t += dlugosc(typ.FundamentX) + "/" + dlugosc(typ.FundamentY) + "/" + dlugosc(typ.CiezarDolnego); break;
    default: break;
  }
  return t;
}

std::string DodajTypPodpory(Edytor& e, const TTypPodpory& typ) {
  TTypPodpory nowy = typ;
  const std::string nazwa = NazwaTypuPodpory(e, typ);
  if (nowy.Nazwa.dlugosc == 0) nowy.Nazwa.Ustaw(nazwa);  // cut to 35 characters
  std::vector<TTypPodpory> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYP, e.Pliki().TYP.CzytajWszystkie(typy)));  // after its message the whole records go on
  std::int32_t numer = 0;
  for (std::size_t i = 0; i < typy.size() && numer == 0; ++i)
    if (TypyPodporRowne(typy[i], nowy)) numer = static_cast<std::int32_t>(i + 1);
  if (numer == 0) {
    if (typy.empty())
      static_cast<void>(ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{nowy})));  // its message is shown
    else
      static_cast<void>(ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.Dopisz(nowy)));  // its message is shown
    numer = static_cast<std::int32_t>(typy.size() + 1);
    e.Naglowek().ModelZmieniony = 1;
  }
  e.NumerTypuPodpory = numer;
  e.BiezacyTypPodpory = nowy;
  return "Zadawanie podpór (" + nazwa + ")";
}

void UsunNieuzywaneTypy(Edytor& e) {
  std::vector<TTypPodpory> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYP, e.Pliki().TYP.CzytajWszystkie(typy)));  // after its message the whole records go on
  std::vector<std::uint8_t> uzyty(typy.size() + 1, 0);
  for (const TPodpora& p : e.PodporyWezlow)
    for (std::uint8_t t : {p.Typ, p.Typ2})
      if (t >= 1 && t <= typy.size()) uzyty[t] = 1;
  std::vector<TTypPodpory> zostaja;
  std::vector<std::uint8_t> przesuniecie(256, 0);
  std::uint8_t usuniete = 0;
  for (std::size_t t = 1; t <= typy.size(); ++t) {
    przesuniecie[t] = usuniete;
    if (uzyty[t]) zostaja.push_back(typy[t - 1]);
    else ++usuniete;
  }
  for (std::size_t t = typy.size() + 1; t < 256; ++t) przesuniecie[t] = usuniete;
  static_cast<void>(ZapisUdany(e, e.Pliki().TYP, ZapiszLubUsun(e.Pliki().TYP, zostaja)));  // its message is shown
  for (TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel <= 0) continue;
    if (p.Typ) p.Typ = static_cast<std::uint8_t>(p.Typ - przesuniecie[p.Typ]);
    if (p.Typ2) p.Typ2 = static_cast<std::uint8_t>(p.Typ2 - przesuniecie[p.Typ2]);
  }
  PrzepiszPodpory(e);
  ZapiszNaglowekZadania(e);
}

bool TypPrzegubuRowny(const TTypPrzegubu& a, const TTypPrzegubu& b) {
  if (a.Rodzaj != b.Rodzaj || a.Odleglosc != b.Odleglosc || a.MnoznikSztywnosci != b.MnoznikSztywnosci) return false;
  if (!RowneBajty(a.Zwolnione, b.Zwolnione, 6)) return false;
  for (int k = 0; k < 6; ++k)
    if (a.Nosnosci[k] != b.Nosnosci[k] || a.Wartosci[k] != b.Wartosci[k]) return false;
  return true;
}

void DopiszTypPrzegubu(Edytor& e) {
  std::vector<TTypPrzegubu> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYG, e.Pliki().TYG.CzytajWszystkie(typy)));  // after its message the whole records go on
  for (std::size_t i = 0; i < typy.size(); ++i)
    if (TypPrzegubuRowny(typy[i], e.OpisPrzegubu)) {
      e.NumerTypu = static_cast<std::int32_t>(i + 1);
      return;
    }
  // A bar end holds hinge types 1 to 99 only.
  if (typy.size() >= 99) {
    e.NumerTypu = 0;
    return;
  }
  if (typy.empty()) static_cast<void>(ZapisUdany(e, e.Pliki().TYG, e.Pliki().TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{e.OpisPrzegubu})));  // its message is shown
  else static_cast<void>(ZapisUdany(e, e.Pliki().TYG, e.Pliki().TYG.Dopisz(e.OpisPrzegubu)));  // its message is shown
  e.NumerTypu = static_cast<std::int32_t>(typy.size() + 1);
}

void DopiszKoniecPreta(Edytor& e) {
  std::vector<TKoniecPreta> konce;
  static_cast<void>(OdczytUdany(e, e.Pliki().KON, e.Pliki().KON.CzytajWszystkie(konce)));  // after its message the whole records go on
  for (std::size_t i = 0; i < konce.size(); ++i) {
    const TKoniecPreta& k = konce[i];
    if (k.Dlugosc == e.OpisKonca.Dlugosc && k.MnoznikY == e.OpisKonca.MnoznikY && k.MnoznikZ == e.OpisKonca.MnoznikZ) {
      e.NumerTypu = 100 + static_cast<std::int32_t>(i + 1);
      return;
    }
  }
  if (konce.size() >= 155) {
    e.NumerTypu = 0;
    return;
  }
  if (konce.empty()) static_cast<void>(ZapisUdany(e, e.Pliki().KON, e.Pliki().KON.ZapiszWszystkie(std::vector<TKoniecPreta>{e.OpisKonca})));  // its message is shown
  else static_cast<void>(ZapisUdany(e, e.Pliki().KON, e.Pliki().KON.Dopisz(e.OpisKonca)));  // its message is shown
  e.NumerTypu = 100 + static_cast<std::int32_t>(konce.size() + 1);
}

void UsunZbedneTypyPrzegubow(Edytor& e) {
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć opis zbędnych typów przegubów?", "", "Tak", "Nie")) return;
  std::vector<TTypPrzegubu> typy;
  static_cast<void>(OdczytUdany(e, e.Pliki().TYG, e.Pliki().TYG.CzytajWszystkie(typy)));  // after its message the whole records go on
  if (e.PrzegubyObiektowe.empty() && e.Pliki().PGO.Istnieje()) static_cast<void>(OdczytUdany(e, e.Pliki().PGO, e.Pliki().PGO.CzytajWszystkie(e.PrzegubyObiektowe)));  // after its message the whole records go on
  std::vector<std::uint8_t> uzyty(100, 0);
  for (const TPret& p : e.ElementyPretowe)
    for (std::uint8_t k : {p.Koniec1, p.Koniec2})
      if (k >= 1 && k <= 99) uzyty[k] = 1;
  for (const TPrzegubObiektowy& o : e.PrzegubyObiektowe)
    if (o.Typ >= 1 && o.Typ <= 99) uzyty[o.Typ] = 1;
  std::vector<TTypPrzegubu> zostaja;
  std::vector<std::uint8_t> nowy(100, 0);
  for (std::size_t t = 1; t <= typy.size() && t <= 99; ++t)
    if (uzyty[t]) {
      zostaja.push_back(typy[t - 1]);
      nowy[t] = static_cast<std::uint8_t>(zostaja.size());
    }
  if (zostaja.empty()) {
    static_cast<void>(ZapisUdany(e, e.Pliki().TYG, e.Pliki().TYG.Usun()));  // its message is shown
    return;
  }
  static_cast<void>(ZapisUdany(e, e.Pliki().TYG, e.Pliki().TYG.ZapiszWszystkie(zostaja)));  // its message is shown
  for (TPret& p : e.ElementyPretowe)
    for (std::uint8_t* k : {&p.Koniec1, &p.Koniec2})
      if (*k >= 1 && *k <= 99 && nowy[*k]) *k = nowy[*k];
  for (TPrzegubObiektowy& o : e.PrzegubyObiektowe)
    if (o.Typ >= 1 && o.Typ <= 99 && nowy[o.Typ]) o.Typ = nowy[o.Typ];
  if (!e.PrzegubyObiektowe.empty()) static_cast<void>(ZapisUdany(e, e.Pliki().PGO, e.Pliki().PGO.ZapiszWszystkie(e.PrzegubyObiektowe)));  // its message is shown
}

void CzytajPrzegubyWezlowe(Edytor& e, bool obiektowe) {
  const std::int32_t lw = e.LiczbaWezlow(), lpl = e.LiczbaPlaskich();
  if (obiektowe) {
    e.PrzegubyObiektowe.clear();
    std::vector<TPrzegubObiektowy> r;
    static_cast<void>(CzytajRekordy(e.Pliki().PGO, r));  // read only: a damaged file gives its whole records
    for (const auto& o : r)
      if (o.Wezel >= 1 && o.Wezel <= lw && o.Element >= 1 && o.Element <= lpl) e.PrzegubyObiektowe.push_back(o);
  } else {
    e.PrzegubyLiniowe.clear();
    std::vector<TPrzegubLiniowy> r;
    static_cast<void>(CzytajRekordy(e.Pliki().PGP, r));  // read only: a damaged file gives its whole records
    for (const auto& p : r)
      if (p.Wezel >= 1 && p.Wezel <= lw) e.PrzegubyLiniowe.push_back(p);
  }
}

void ZapiszPrzegubyWezlowe(Edytor& e) {
  const std::int32_t lw = e.LiczbaWezlow(), lpl = e.LiczbaPlaskich();
  if (!e.PrzegubyLiniowe.empty()) {
    std::vector<TPrzegubLiniowy> z;
    for (const auto& p : e.PrzegubyLiniowe)
      if (p.Wezel >= 1 && p.Wezel <= lw) z.push_back(p);
    static_cast<void>(ZapisUdany(e, e.Pliki().PGP, ZapiszLubUsun(e.Pliki().PGP, z)));  // its message is shown
    e.PrzegubyLiniowe.clear();
  }
  if (!e.PrzegubyObiektowe.empty()) {
    std::vector<TPrzegubObiektowy> z;
    for (const auto& o : e.PrzegubyObiektowe)
      if (o.Wezel >= 1 && o.Wezel <= lw && o.Element >= 1 && o.Element <= lpl) z.push_back(o);
    static_cast<void>(ZapisUdany(e, e.Pliki().PGO, ZapiszLubUsun(e.Pliki().PGO, z)));  // its message is shown
    e.PrzegubyObiektowe.clear();
  }
}

}  // namespace qd6::edytor
