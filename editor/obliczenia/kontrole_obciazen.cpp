// Checks before calculation: load cases and the files of loads, and the lone
// bars that touch nothing else.
#include <algorithm>
#include <filesystem>

#include "common/typ_modelu.h"
#include "komunikaty/komunikat.h"
#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

namespace {

// One file of loads: its records are valid when their element, type and
// case fields lie within the model; invalid ones are removed and the case
// flags of the kind follow the records that remain.
template <class T>
void SprawdzPlikObciazen(const Edytor& e, const PlikZadania& plik, std::vector<TSchematObciazen>& war, std::int32_t N,
                         std::uint8_t TSchematObciazen::*flaga, const char* komunikat,
                         const std::function<bool(const T&)>& poprawnyElement, std::int32_t T::*schemat,
                         bool aktualizujFlagi, const std::function<std::uint8_t(const T&)>& wartoscFlagi = {}) {
  std::vector<std::uint8_t> oznaczony(N + 1, 0);
  if (plik.Istnieje()) {
    std::vector<T> rekordy, dobre;
    static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(rekordy)));  // after its message the whole records go on
    bool zle = false;
    for (const T& r : rekordy) {
      const std::int32_t k = r.*schemat;
      const bool dobrySchemat = k >= 1 && k <= N;
      if (dobrySchemat) oznaczony[k] = 1;
      if (dobrySchemat && poprawnyElement(r)) dobre.push_back(r);
      else zle = true;
    }
    if (zle) {
      for (std::int32_t i = 0; i < N; ++i) war[i].*flaga = 0;
      for (const T& r : dobre) war[r.*schemat - 1].*flaga = wartoscFlagi ? wartoscFlagi(r) : 1;
      static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, dobre)));  // its message is shown
      KomunikatEdytora(e, "UWAGA", komunikat, "", "OK");
    }
  }
  if (aktualizujFlagi)
    for (std::int32_t i = 0; i < N; ++i)
      if (!oznaczony[i + 1]) war[i].*flaga = 0;
}

}  // namespace

bool SaSilyRuchomeWObszarze(Edytor& e, std::int32_t schemat, double xmin, double xmax, double ymin, double ymax) {
  const PlikZadania& sru = e.Pliki().SRU;
  if (!sru.Istnieje()) return true;
  std::vector<TSilaRuchoma> r;
  static_cast<void>(CzytajRekordy(sru, r));  // read only: a damaged file gives its whole records
  for (const TSilaRuchoma& s : r)
    if (s.Schemat == schemat && s.Punkt[0] >= xmin && s.Punkt[0] <= xmax && s.Punkt[1] >= ymin && s.Punkt[1] <= ymax)
      return true;
  return false;
}

namespace {

// The highest exclusion group any load case uses.
std::int32_t NajwyzszaGrupaWykluczen(const std::vector<TSchematObciazen>& war) {
  std::int32_t G = 0;
  for (const auto& w : war)
    for (std::uint8_t g : w.GrupyWykluczen) G = std::max<std::int32_t>(G, g);
  return G;
}

// Cases without any attribute all become permanent ("Stałe").
void ZadajAtrybutStale(Edytor& e, std::vector<TSchematObciazen>& war, std::int32_t N) {
  PlikiZadania& pl = e.Pliki();
  if (N > 0 && std::all_of(war.begin(), war.begin() + N, [](const TSchematObciazen& w) { return w.Atrybut == 0; })) {
    for (std::int32_t i = 0; i < N; ++i) war[i].Atrybut = 1;
    e.OknoKomunikatow.PokazujInformacje = false;
    KomunikatEdytora(e, "INFORMACJA", "Wszystkim schematom zadano atrybut Stałe", "", "OK");
    for (std::size_t i = 0; i < war.size(); ++i) static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.Zapisz(static_cast<std::int64_t>(i), war[i])));  // its message is shown
  }
}

// No self-weight while materials and sections are given is warned of; more
// than one permanent self-weight case may become alternative (conditional)
// cases of a new exclusion group.
void SprawdzCiezarWlasny(Edytor& e, std::vector<TSchematObciazen>& war, std::int32_t N, std::int32_t G) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  std::int32_t S = 0, C = 0;
  for (std::int32_t i = 0; i < N; ++i)
    if (war[i].Grawitacja[0] != 0 || war[i].Grawitacja[1] != 0 || war[i].Grawitacja[2] != 0) {
      ++S;
      if (war[i].Atrybut == 1) ++C;
    }
  if (S == 0 && NajwiekszyMaterial(e) > 0 && (NajwiekszyPrzekroj(e) > 0 || NajwiekszaGrubosc(e) > 0) &&
      !(N == 1 && war[0].Naciagi))
    KomunikatEdytora(e, "UWAGA", "Nie ma obciążenia ciężarem własnym", "", "OK");
  if (C > 1) {
    if (KomunikatEdytora(e, "PYTANIE", "Liczba schematów z ciężarem własnym: " + std::to_string(C),
                         "Zadać im atrybut Warunkowe? (grupa " + std::to_string(G + 1) + ")", "Tak", "Nie")) {
      // The cases of self-weight along the model's vertical: Z, or Y in the
      // beam, wall and axisymmetric models, which lie in XY with gravity
      // along -Y (taking Z alone there, "Tak" changed no case and both
      // weights stayed permanent). A mining-damage case carries no
      // self-weight of its own, so it is not one of the alternative
      // dead-load cases: it stays combinable.
      const TypModeluZadania typ = TypModelu(h);
      const int pion = typ == BelkaProsta || typ == Tarcza || typ == OsiowaSymetria ? 1 : 2;
      for (auto& w : war)
        if (w.Grawitacja[pion] != 0) {
          w.Atrybut = 3;
          w.GrupyWykluczen[0] = static_cast<std::uint8_t>(G + 1);
        }
      static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war)));  // its message is shown
    }
  }
}

// The layer types of continuous loads keep the values their model reads:
// a plate's weight type gets its default factor, a shell's layer its P1.
void PoprawTypyObciazenCiaglych(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  const TNaglowekZadania& h = e.Naglowek();
  std::vector<TTypObcCiaglego> tyc;
  static_cast<void>(OdczytUdany(e, pl.TYC, pl.TYC.CzytajWszystkie(tyc)));  // after its message the whole records go on
  using R = TRodzajObcCiaglego;
  const R wazny = TypModelu(h) == TypModeluZadania::Plyta ? R::rcCiezar : R::rcCisnienie;
  for (auto& t : tyc) {
    if (t.Rodzaj == wazny && t.P[3] == 0) {
      t.P[1] = 0;
      t.P[3] = 2.0f;
    } else if (t.Rodzaj == R::rcCiezar && wazny != R::rcCiezar) {
      // A layer of a shell keeps its value in P1 only. A plate's weight
      // type that varies (P4 set) keeps its end value: clearing it would
      // make the load constant.
      t.P[1] = 0;
    }
  }
  static_cast<void>(ZapisUdany(e, pl.TYC, pl.TYC.ZapiszWszystkie(tyc)));  // its message is shown
}

// Imposed displacements need supports: without any they go, otherwise those
// at nodes without a support.
void SprawdzPrzemieszczeniaWymuszone(Edytor& e, std::vector<TSchematObciazen>& war, std::int32_t N) {
  PlikiZadania& pl = e.Pliki();
  const std::int32_t nW = e.LiczbaWezlow();
  std::vector<TOpisPodpory> ptx;
  if (pl.PTX.Istnieje()) static_cast<void>(CzytajRekordy(pl.PTX, ptx));  // read only: a damaged file gives its whole records
  if (e.PodporyWezlow.empty() && !pl.PTX.Istnieje()) {
    static_cast<void>(ZapisUdany(e, pl.PRW, pl.PRW.Usun()));  // its message is shown
    for (auto& w : war) w.Przemieszczenia = 0;
  } else {
    std::vector<std::uint8_t> podparty(std::max(nW, 0) + 1, 0);
    for (const auto& p : e.PodporyWezlow)
      if (p.Wezel >= 1 && p.Wezel <= nW) podparty[p.Wezel] = 1;
    for (const auto& p : ptx)
      if (p.Wezel >= 1 && p.Wezel <= nW) podparty[p.Wezel] = 1;
    SprawdzPlikObciazen<TPrzemieszczenieWymuszone>(e, 
        pl.PRW, war, N, &TSchematObciazen::Przemieszczenia, "Zmieniono układ przemieszczeń wstępnych",
        [&](const TPrzemieszczenieWymuszone& r) { return r.Wezel >= 1 && r.Wezel <= nW && podparty[r.Wezel]; },
        &TPrzemieszczenieWymuszone::Schemat, true,
        [](const TPrzemieszczenieWymuszone& r) { return static_cast<std::uint8_t>(r.Rodzaj); });
  }
}

// Each load file keeps the records of existing elements, nodes and types
// ("Zmieniono układ ..." when some went) and marks the cases having loads.
void SprawdzPlikiObciazen(Edytor& e, std::vector<TSchematObciazen>& war, std::int32_t N) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::int32_t nW = e.LiczbaWezlow(), nP = e.LiczbaPretow(), nE = e.LiczbaPlaskich();
  const std::int64_t tyl = pl.TYL.Istnieje() ? pl.TYL.LiczbaRekordow() : 0;
  SprawdzPlikObciazen<TSilaSkupiona>(e, 
      pl.SKU, war, N, &TSchematObciazen::SilySkupione, "Zmieniono układ sił skupionych",
      [&](const TSilaSkupiona& r) { return r.Wezel >= 1 && r.Wezel <= nW; }, &TSilaSkupiona::Schemat, false);
  SprawdzPlikObciazen<TObcLiniowe>(e, 
      pl.LIB, war, N, &TSchematObciazen::LinioweNaPretach, "Zmieniono układ sił liniowych",
      [&](const TObcLiniowe& r) { return r.Element <= nP && r.Typ <= tyl; }, &TObcLiniowe::Schemat, true);
  SprawdzPlikObciazen<TObcLiniowe>(e, 
      pl.LIP, war, N, &TSchematObciazen::LinioweNaKrawedziach, "Zmieniono układ sił liniowych",
      [&](const TObcLiniowe& r) { return r.Wezel1 >= 1 && r.Wezel1 <= nW && r.Wezel2 <= nW && r.Typ <= tyl; },
      &TObcLiniowe::Schemat, true);
  if (TypModelu(h) != TypModeluZadania::OsiowaSymetria) {
    if ((TypModelu(h) == TypModeluZadania::Plyta || TypModelu(h) == TypModeluZadania::Powloka) && pl.TYC.Istnieje())
      PoprawTypyObciazenCiaglych(e);
    const std::int64_t tyc = pl.TYC.Istnieje() ? pl.TYC.LiczbaRekordow() : 0;
    SprawdzPlikObciazen<TCisnienie>(e, 
        pl.CIS, war, N, &TSchematObciazen::Ciagle, "Zmieniono układ obciążeń ciągłych",
        [&](const TCisnienie& r) { return r.Element <= nE && r.Typ <= tyc; }, &TCisnienie::Schemat, true);
  }
  SprawdzPlikObciazen<TTemperatura>(e, 
      pl.TEM, war, N, &TSchematObciazen::Temperatury, "Zmieniono układ temperatur",
      [&](const TTemperatura& r) { return std::abs(r.Wezel) <= nW; }, &TTemperatura::Schemat, true);
  SprawdzPlikObciazen<TSkurcz>(e, 
      pl.SKB, war, N, &TSchematObciazen::SkurczPretow, "Zmieniono układ skurczów",
      [&](const TSkurcz& r) { return r.Element <= nP; }, &TSkurcz::Schemat, true);
  SprawdzPlikObciazen<TSkurcz>(e, 
      pl.SKP, war, N, &TSchematObciazen::SkurczPlaskich, "Zmieniono układ skurczów",
      [&](const TSkurcz& r) { return r.Element <= nE; }, &TSkurcz::Schemat, true);
  SprawdzPlikObciazen<TNaciag>(e, 
      pl.MON, war, N, &TSchematObciazen::Naciagi, "Zmieniono układ naciągów",
      [&](const TNaciag& r) { return r.Pret <= nP; }, &TNaciag::Schemat, true);
  SprawdzPrzemieszczeniaWymuszone(e, war, N);
}

// The numbers of the cases that carry no load (moving forces count only
// inside the model's plan extents).
std::vector<std::int32_t> SchematyBezObciazen(Edytor& e, const std::vector<TSchematObciazen>& war, std::int32_t N) {
  PlikiZadania& pl = e.Pliki();
  std::vector<std::int32_t> wynik;
  double xmin = 1e20, xmax = -1e20, ymin = 1e20, ymax = -1e20;
  if (pl.SRU.Istnieje())
    for (const TWezel& w : e.WspolrzedneWezlow) {
      xmin = std::min(xmin, w.x);
      xmax = std::max(xmax, w.x);
      ymin = std::min(ymin, w.y);
      ymax = std::max(ymax, w.y);
    }
  for (std::int32_t i = 0; i < N; ++i) {
    const TSchematObciazen& w = war[i];
    bool bez;
    if (w.SilyRuchome) {
      bez = !SaSilyRuchomeWObszarze(e, i + 1, xmin, xmax, ymin, ymax);
    } else {
      bez = w.Grawitacja[0] == 0 && w.Grawitacja[1] == 0 && w.Grawitacja[2] == 0 && w.Obroty == 0 &&
            w.Przyspieszenie == 0 && !w.SilySkupione && !w.LinioweNaPretach && !w.LinioweNaKrawedziach &&
            !w.Ciagle && !w.SkurczPretow && !w.SkurczPlaskich && !w.Naciagi && !w.Przemieszczenia &&
            !w.SilyPolowe && !w.Temperatury && !w.SilyJednostkowe &&
            !SaSilyRuchomeWObszarze(e, i + 1, xmin, xmax, ymin, ymax);
    }
    if (bez) wynik.push_back(i + 1);
  }
  return wynik;
}

// Cases without loads are offered for deletion ("Usunąć?"); otherwise the
// checked cases are written back.
void UsunLubZapiszSchematy(Edytor& e, const std::vector<TSchematObciazen>& war) {
  StanObliczenEdytora& s = e.Obliczenia;
  PlikiZadania& pl = e.Pliki();
  if (!s.PrzypadkiBezObciazen.empty()) {
    if (KomunikatEdytora(e, "PYTANIE",
                         "Liczba schematów bez obciążeń (" + std::to_string(s.PrzypadkiBezObciazen.size()) + ")",
                         "Usunąć?", "Tak", "Nie") &&
        s.Okno.UsunObciazenia)
      s.Okno.UsunObciazenia();
  } else if (std::filesystem::exists(e.zadanie.Sciezka("ZES"))) {
    for (std::size_t i = 0; i < war.size(); ++i) static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.Zapisz(static_cast<std::int64_t>(i), war[i])));  // its message is shown
  } else {
    static_cast<void>(ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war)));  // its message is shown
  }
}

}  // namespace

bool SprawdzObciazenia(Edytor& e) {
  StanObliczenEdytora& s = e.Obliczenia;
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  if (!pl.WAR.Istnieje()) {
    h.LiczbaSchematow = 0;
    return false;
  }
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
  const std::int32_t N = std::min<std::int32_t>(h.LiczbaSchematow, static_cast<std::int32_t>(war.size()));
  const std::int32_t G = NajwyzszaGrupaWykluczen(war);
  ZadajAtrybutStale(e, war, N);
  SprawdzCiezarWlasny(e, war, N, G);
  SprawdzPlikiObciazen(e, war, N);
  s.PrzypadkiBezObciazen = SchematyBezObciazen(e, war, N);
  UsunLubZapiszSchematy(e, war);
  s.PrzypadkiBezObciazen.clear();
  e.Obciazenia.Wyczysc();
  return true;
}

KodKontroli SprawdzSamotnePrety(Edytor& e, KodKontroli kod) {
  StanObliczenEdytora& s = e.Obliczenia;
  const TypModeluZadania typ = e.TypModelu();
  const bool tylkoBelki = s.Okno.TylkoBelki && s.Okno.TylkoBelki();
  if (!(ModelPretowy(typ) || (typ == TypModeluZadania::Powloka && tylkoBelki))) return kod;
  const std::int32_t nW = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  std::vector<std::int32_t> polaczenia(nW + 1, 0);
  auto dodaj = [&](std::int32_t w) {
    if (w >= 1 && w <= nW) ++polaczenia[w];
  };
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0) {
      dodaj(p.Wezel1);
      dodaj(p.Wezel2);
    }
  for (const TPodpora& p : e.PodporyWezlow) dodaj(p.Wezel);
  if (e.Pliki().WIE.Istnieje()) {
    std::vector<TZwolnienieStopni> wie;
    static_cast<void>(CzytajRekordy(e.Pliki().WIE, wie));  // read only: a damaged file gives its whole records
    for (const auto& w : wie) dodaj(w.Wezel);
  }
  e.ZbiorWyboru.clear();
  for (std::int32_t n = 1; n <= nW; ++n) {
    if (polaczenia[n] != 1) continue;
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if (p.Wezel1 <= 0 || (p.Wezel1 != n && p.Wezel2 != n)) continue;
      const std::int32_t inny = p.Wezel1 == n ? p.Wezel2 : p.Wezel1;
      if (inny >= 1 && inny <= nW && polaczenia[inny] == 1) {
        e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
        polaczenia[n] = polaczenia[inny] = 2;
        break;
      }
    }
  }
  if (e.ZbiorWyboru.empty()) return kod;
  // The lone bars are drawn highlighted over the sketch while the question
  // waits; the next drawing shows the model without them.
  Wyroznij(e, Wyroznienie::KierunkiPrzekrojow);
  if (KomunikatEdytora(e, "BŁĄD", "Samotne elementy", "Usunąć?", "Tak", "Nie")) {
    for (std::int32_t b : e.ZbiorWyboru) e.ElementyPretowe[b - 1].Wezel1 = -std::abs(e.ElementyPretowe[b - 1].Wezel1);
    kod = KodKontroli::SamotnePretyUsuniete;
  } else {
    kod = KodKontroli::SamotnePretyZostaja;
  }
  e.ZbiorWyboru.clear();
  return kod;
}

}  // namespace qd6::edytor
