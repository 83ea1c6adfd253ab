#include "editor/podpory/zmienny_uklad.h"

#include <algorithm>
#include <cstdlib>

#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "common/typ_modelu.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/schematy.h"

namespace qd6::edytor {

namespace {

// The whole records of a file (a damaged tail is dropped, the sound records
// of other cases are kept).
template <class T>
std::vector<T> Rekordy(const PlikZadania& p) {
  std::vector<T> v;
  static_cast<void>(CzytajRekordy(p, v));  // read only: a damaged file gives its whole records
  return v;
}

// Writes the records, or deletes the file when there are none.
template <class T>
bool Zapisz(const Edytor& e, const PlikZadania& p, const std::vector<T>& v) {
  return ZapisUdany(e, p, ZapiszLubUsun(p, v));
}

void ZapiszZmianeUkladu(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
}

bool WUkladzie(const Edytor& e, std::int32_t wezel) {
  return wezel >= 1 && static_cast<std::size_t>(wezel) * 6 <= e.Obciazenia.ZmianyPodporSchematu.size();
}

}  // namespace

void UtworzZmianyPodpor(Edytor& e) {
  const std::int32_t n = std::max(e.Naglowek().LiczbaWezlow, 0);
  std::vector<std::int8_t>& z = e.Obciazenia.ZmianyPodporSchematu;
  if (z.size() == static_cast<std::size_t>(n) * 6) return;
  z.assign(static_cast<std::size_t>(n) * 6, 0);
  for (const TPodpora& p : e.PodporyWezlow)
    if (p.Wezel >= 1 && p.Wezel <= n)
      for (int k = 0; k < 6; ++k)
        if (p.Stopnie[k]) z[(p.Wezel - 1) * 6 + k] = 1;
}

bool PytacOSkladoweZbedne(const Edytor& e, const Skladowe& unia) {
  if (RodzajObliczen(e.zadanie.Naglowek) == RodzajObliczenZadania::ObciazeniaWyjatkowe) return false;
  return std::count(unia.begin(), unia.end(), true) > 1;
}

bool UsunZbedneWezlom(Edytor& e, const std::vector<std::int32_t>& wezly, const Skladowe& usun,
                      const std::vector<std::int32_t>& schematy) {
  if (wezly.empty()) return true;
  UtworzZmianyPodpor(e);
  const Skladowe unia = SkladowePodporWezlow(e, wezly);
  Skladowe s{};
  for (int k = 0; k < 6; ++k) s[k] = usun[k] && unia[k];
  std::vector<std::int8_t>& z = e.Obciazenia.ZmianyPodporSchematu;
  ZapiszZmianeUkladu(e);
  if (!schematy.empty()) {
    std::vector<TZmianaPodporWSchemacie> zmp;
    for (std::int32_t c : schematy)
      for (std::int32_t w : wezly) {
        if (!WUkladzie(e, w)) continue;
        TZmianaPodporWSchemacie r{};
        r.Schemat = c;
        r.Wezel = w;
        for (int k = 0; k < 6; ++k) {
          const std::int8_t b = z[(w - 1) * 6 + k];
          r.Skladowe[k] = s[k] && b != 0 ? -1 : b;
        }
        zmp.push_back(r);
      }
    const bool ok = Zapisz(e, e.Pliki().ZMP, zmp);
    ZakonczObciazenia(e);
    return ok;
  }
  for (std::int32_t w : wezly) {
    if (!WUkladzie(e, w)) continue;
    for (int k = 0; k < 6; ++k)
      if (s[k]) z[(w - 1) * 6 + k] = static_cast<std::int8_t>(-std::abs(z[(w - 1) * 6 + k]));
  }
  return true;
}

Skladowe SkladoweUsuniete(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  Skladowe s{};
  for (std::int32_t w : wezly)
    if (WUkladzie(e, w))
      for (int k = 0; k < 6; ++k) s[k] = s[k] || e.Obciazenia.ZmianyPodporSchematu[(w - 1) * 6 + k] < 0;
  return s;
}

void PrzywrocPodporyWezlom(Edytor& e, const std::vector<std::int32_t>& wezly, const Skladowe& przywroc) {
  std::vector<std::int8_t>& z = e.Obciazenia.ZmianyPodporSchematu;
  for (std::int32_t w : wezly)
    if (WUkladzie(e, w))
      for (int k = 0; k < 6; ++k)
        if (przywroc[k]) z[(w - 1) * 6 + k] = static_cast<std::int8_t>(std::abs(z[(w - 1) * 6 + k]));
  if (!wezly.empty()) ZapiszZmianeUkladu(e);
}

bool ZapiszZmianyPodpor(Edytor& e) {
  const std::int32_t biezacy = e.AktualnySchemat;
  std::vector<TZmianaPodporWSchemacie> zmp;
  for (const TZmianaPodporWSchemacie& r : Rekordy<TZmianaPodporWSchemacie>(e.Pliki().ZMP))
    if (r.Schemat != biezacy) zmp.push_back(r);
  const std::vector<std::int8_t>& z = e.Obciazenia.ZmianyPodporSchematu;
  for (std::size_t w = 0; w * 6 + 6 <= z.size(); ++w) {
    if (std::none_of(z.begin() + w * 6, z.begin() + w * 6 + 6, [](std::int8_t b) { return b < 0; })) continue;
    TZmianaPodporWSchemacie r{};
    r.Schemat = biezacy;
    r.Wezel = static_cast<std::int32_t>(w + 1);
    std::copy(z.begin() + w * 6, z.begin() + w * 6 + 6, r.Skladowe);
    zmp.push_back(r);
  }
  return Zapisz(e, e.Pliki().ZMP, zmp);
}

bool StalyUkladPodpor(Edytor& e) {
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć zmienny układ podpór?", "W całym zadaniu", "Tak", "Nie")) return false;
  e.Obciazenia.ZmianyPodporSchematu.clear();
  const PlikZadania& p = e.Pliki().ZMP;
  static_cast<void>(ZapisUdany(e, p, p.Usun()));  // its message is shown
  ZapiszZmianeUkladu(e);
  return true;
}

bool StalaStrukturaModelu(Edytor& e) {
  PokazPorade(e, 1, "Stały układ elementów");
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć zmienną strukturę modelu?", "", "Tak", "Nie")) return false;
  e.Obciazenia.ZmienionePrety.clear();
  e.Obciazenia.ZmienionePlaskie.clear();
  e.Obciazenia.ZmienionePodloze.clear();
  PlikiZadania& pl = e.Pliki();
  for (const PlikZadania* p : {&pl.ZMB, &pl.ZMC, &pl.ZME, &pl.ZMG})
    if (p->Istnieje()) static_cast<void>(ZapisUdany(e, *p, p->Usun()));  // its message is shown
  ZapiszZmianeUkladu(e);
  return true;
}

void OznaczElementySchematu(Edytor& e, const std::vector<std::int32_t>& prety,
                            const std::vector<std::int32_t>& plaskie, bool usuniete) {
  const TNaglowekZadania& h = e.Naglowek();
  auto Oznacz = [usuniete](std::vector<std::uint8_t>& f, std::int32_t ile, const std::vector<std::int32_t>& lista) {
    if (lista.empty()) return;
    if (f.size() != static_cast<std::size_t>(std::max(ile, 0))) f.resize(std::max(ile, 0), 0);
    for (std::int32_t n : lista)
      if (n >= 1 && n <= ile) f[n - 1] = usuniete ? 1 : 0;
  };
  Oznacz(e.Obciazenia.ZmienionePrety, h.LiczbaPretow, prety);
  Oznacz(e.Obciazenia.ZmienionePlaskie, h.LiczbaPlaskich, plaskie);
  if (!prety.empty() || !plaskie.empty()) ZapiszZmianeUkladu(e);
}

namespace {

// The file of one kind: the flagged elements of the current case first, then
// the other cases' records as they stand.
bool ZapiszRodzaj(Edytor& e, const PlikZadania& p, const std::vector<std::uint8_t>& f, bool zostawInne) {
  std::vector<TZmianaWSchemacie> v;
  for (std::size_t i = 0; i < f.size(); ++i)
    if (f[i]) v.push_back(TZmianaWSchemacie{static_cast<std::int32_t>(i + 1), e.AktualnySchemat});
  if (zostawInne)
    for (const TZmianaWSchemacie& r : Rekordy<TZmianaWSchemacie>(p))
      if (r.Schemat != e.AktualnySchemat) v.push_back(r);
  if (v.empty() && !p.Istnieje()) return true;
  return Zapisz(e, p, v);
}

}  // namespace

bool ZapiszZmiennaStrukture(Edytor& e) {
  bool ok = true;
  if (!e.Obciazenia.ZmienionePrety.empty()) ok = ZapiszRodzaj(e, e.Pliki().ZMB, e.Obciazenia.ZmienionePrety, true) && ok;
  if (!e.Obciazenia.ZmienionePlaskie.empty())
    ok = ZapiszRodzaj(e, e.Pliki().ZME, e.Obciazenia.ZmienionePlaskie, true) && ok;
  return ok;
}

bool PrzywrocWszystkieElementy(Edytor& e) {
  PokazPorade(e, 1, "Pzrywróć elementy");
  if (!KomunikatEdytora(e, "PYTANIE", "Przywrócić stałą strukture modelu?", "Tylko w tym schemacie", "Tak", "Nie"))
    return false;
  const bool plaskie = TypModelu(e.Naglowek()) > TypModeluZadania::Rama3D;
  std::vector<std::uint8_t>& f = plaskie ? e.Obciazenia.ZmienionePlaskie : e.Obciazenia.ZmienionePrety;
  f.clear();
  const PlikZadania& p = plaskie ? e.Pliki().ZME : e.Pliki().ZMB;
  if (p.Istnieje()) ZapiszRodzaj(e, p, f, true);
  ZapiszZmianeUkladu(e);
  return true;
}

bool WszystkiePodporySchematu(Edytor& e) {
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć zmienny układ podpór?", "Tylko w tym schemacie", "Tak", "Nie"))
    return false;
  e.Obciazenia.ZmianyPodporSchematu.clear();
  std::vector<TZmianaPodporWSchemacie> zmp;
  for (const TZmianaPodporWSchemacie& r : Rekordy<TZmianaPodporWSchemacie>(e.Pliki().ZMP))
    if (r.Schemat != e.AktualnySchemat) zmp.push_back(r);
  Zapisz(e, e.Pliki().ZMP, zmp);
  ZapiszZmianeUkladu(e);
  return true;
}

bool PodlozeSchematuNaPlaskich(const Edytor& e) {
  const TypModeluZadania typ = e.TypModelu();
  if (e.ElementyPlaskie.empty()) return false;
  return typ == TypModeluZadania::Plyta || (typ == TypModeluZadania::Powloka && e.Rysunek.TylkoPlyty);
}

std::vector<std::uint8_t> ElementyNaPodlozu(Edytor& e, bool plaskie) {
  const std::size_t liczba = plaskie ? e.ElementyPlaskie.size() : e.ElementyPretowe.size();
  std::vector<std::uint8_t> f(liczba, 0);
  if (!e.Pliki().EGR.Istnieje()) return f;
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  for (const TPodlozeElementu& g : Rekordy<TPodlozeElementu>(e.Pliki().EGR)) {
    std::int32_t n = g.Element;
    if (plaskie) {
      if (g.Wezel1 != 0) continue;
    } else if (powloka) {
      if (n < 0) n = -n;
      else if (g.Wezel1 <= 0) continue;
    }
    if (n >= 1 && static_cast<std::size_t>(n) <= liczba) f[n - 1] = 1;
  }
  return f;
}

bool UsunPodlozeWSchemacie(Edytor& e, const std::vector<std::int32_t>& elementy, bool plaskie,
                           const std::vector<std::int32_t>& schematy) {
  if (elementy.empty()) return true;
  const TNaglowekZadania& h = e.Naglowek();
  const std::int32_t rozmiar = std::max(plaskie ? h.LiczbaPlaskich : h.LiczbaPretow, 0);
  ZapiszZmianeUkladu(e);
  if (!schematy.empty()) {
    std::vector<TZmianaWSchemacie> zmg;
    for (std::int32_t c : schematy)
      for (std::int32_t el : elementy)
        if (el >= 1 && el <= rozmiar) zmg.push_back(TZmianaWSchemacie{el, c});
    const bool ok = Zapisz(e, e.Pliki().ZMG, zmg);
    ZakonczObciazenia(e);
    return ok;
  }
  // The flags of the case grow to the picked family; those already set stay.
  std::vector<std::uint8_t>& f = e.Obciazenia.ZmienionePodloze;
  if (f.size() < static_cast<std::size_t>(rozmiar)) f.resize(rozmiar, 0);
  for (std::int32_t el : elementy)
    if (el >= 1 && el <= rozmiar) f[el - 1] = 1;
  return true;
}

void PrzywrocPodlozeWybranych(Edytor& e, const std::vector<std::int32_t>& elementy) {
  std::vector<std::uint8_t>& f = e.Obciazenia.ZmienionePodloze;
  for (std::int32_t el : elementy)
    if (el >= 1 && static_cast<std::size_t>(el) <= f.size()) f[el - 1] = 0;
  if (!elementy.empty()) ZapiszZmianeUkladu(e);
}

bool ZapiszZmiennyUkladPodloza(Edytor& e) {
  const std::int32_t biezacy = e.AktualnySchemat;
  std::vector<TZmianaWSchemacie> zmg;
  for (const TZmianaWSchemacie& r : Rekordy<TZmianaWSchemacie>(e.Pliki().ZMG))
    if (r.Schemat != biezacy) zmg.push_back(r);
  const std::vector<std::uint8_t>& f = e.Obciazenia.ZmienionePodloze;
  for (std::size_t i = 0; i < f.size(); ++i)
    if (f[i]) zmg.push_back(TZmianaWSchemacie{static_cast<std::int32_t>(i + 1), biezacy});
  return Zapisz(e, e.Pliki().ZMG, zmg);
}

bool PrzywrocPodlozeSchematu(Edytor& e) {
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć zmienny układ podłoża?", "Tylko w tym schemacie", "Tak", "Nie"))
    return false;
  e.Obciazenia.ZmienionePodloze.clear();
  std::vector<TZmianaWSchemacie> zmg;
  for (const TZmianaWSchemacie& r : Rekordy<TZmianaWSchemacie>(e.Pliki().ZMG))
    if (r.Schemat != e.AktualnySchemat) zmg.push_back(r);
  Zapisz(e, e.Pliki().ZMG, zmg);
  ZapiszZmianeUkladu(e);
  return true;
}

bool UsunZmiennyUkladPodloza(Edytor& e) {
  if (!KomunikatEdytora(e, "PYTANIE", "Usunąć zmienny układ podłoża?", "W całym zadaniu", "Tak", "Nie")) return false;
  e.Obciazenia.ZmienionePodloze.clear();
  const PlikZadania& p = e.Pliki().ZMG;
  static_cast<void>(ZapisUdany(e, p, p.Usun()));  // its message is shown
  ZapiszZmianeUkladu(e);
  return true;
}

}  // namespace qd6::edytor
