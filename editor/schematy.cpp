#include "editor/schematy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "common/typ_modelu.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

// Every record of one case, in file order.
template <class T, class FS>
std::vector<T> RekordySchematu(const PlikZadania& plik, std::int32_t schemat, FS schematRek) {
  std::vector<T> wszystkie, wynik;
  static_cast<void>(CzytajRekordy(plik, wszystkie));  // read only: a damaged file gives its whole records
  for (const T& r : wszystkie)
    if (schematRek(r) == schemat) wynik.push_back(r);
  return wynik;
}

// The writer of one load kind: the records of lower cases, the current case's
// records whose key is positive, then the records of higher cases; the flag
// tells whether the case kept any; the array is freed; an empty file is
// erased. A kind served by this writer keeps its file grouped by case.
template <class T, class FS, class FK>
void ZapiszRodzaj(const Edytor& e, const PlikZadania& plik, std::vector<T>& pamiec, std::int32_t schemat, FS schematRek, FK klucz,
                  std::uint8_t* flaga) {
  std::vector<T> plikowe;
  static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(plikowe)));  // after its message the whole records go on
  std::vector<T> zapis;
  for (const T& r : plikowe)
    if (schematRek(r) < schemat) zapis.push_back(r);
  bool jest = false;
  for (T r : pamiec) {
    if (klucz(r) <= 0) continue;
    if (schematRek(r) != schemat) continue;
    zapis.push_back(r);
    jest = true;
  }
  for (const T& r : plikowe)
    if (schematRek(r) > schemat) zapis.push_back(r);
  if (flaga) *flaga = jest ? 1 : 0;
  pamiec.clear();
  pamiec.shrink_to_fit();
  static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, zapis)));  // its message is shown
}

bool CosWSchemacie(const TSchematObciazen& s) {
  return s.Grawitacja[0] != 0 || s.Grawitacja[1] != 0 || s.Grawitacja[2] != 0 || s.Obroty > 0 ||
         s.Przyspieszenie > 0 || s.SilyPolowe || s.SilySkupione || s.LinioweNaPretach || s.LinioweNaKrawedziach ||
         s.Ciagle || s.Temperatury || s.SkurczPretow || s.SkurczPlaskich || s.Naciagi || s.Przemieszczenia > 0;
}

// The header values every reader of a case's loads checks its records against.
struct ZakresSchematu {
  std::int32_t n, lw, lp, lpl;
  bool NaWezle(std::int32_t w) const { return w >= 1 && w <= lw; }
};

ZakresSchematu Zakres(Edytor& e) {
  const TNaglowekZadania& h = e.Naglowek();
  return {e.AktualnySchemat, h.LiczbaWezlow, h.LiczbaPretow, h.LiczbaPlaskich};
}

// Field and moving forces of the case.
void CzytajSilyPolowe(Edytor& e, const ZakresSchematu& z) {
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n;
  o.SilyPolowe.clear();
  o.SilyPolowePominiete.clear();
  if (s.SilyPolowe && pl.SPR.Istnieje()) {
    o.SilyPolowe = RekordySchematu<TSilaPola>(pl.SPR, n, [](const TSilaPola& r) { return r.Schemat; });
    s.SilyPolowe = !o.SilyPolowe.empty();
  }
  o.SilyRuchome.clear();
  if (s.SilyRuchome && pl.SRU.Istnieje()) {
    o.SilyRuchome = RekordySchematu<TSilaPola>(pl.SRU, n, [](const TSilaPola& r) { return r.Schemat; });
    s.SilyRuchome = !o.SilyRuchome.empty();
  }
}

// Point forces: one per node; forces within the zero tolerance are not read,
// so they drop out at the next write. Several forces at one node keep the
// last and the file is rewritten.
void CzytajSilySkupione(Edytor& e, const ZakresSchematu& z) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n;
  auto naWezle = [&](std::int32_t w) { return z.NaWezle(w); };
  o.SilySkupione.clear();
  if ((s.SilySkupione || s.SilyJednostkowe) && pl.SKU.Istnieje()) {
    auto sku = RekordySchematu<TSilaSkupiona>(pl.SKU, n, [](const TSilaSkupiona& r) { return r.Schemat; });
    std::map<std::int32_t, int> naWezle2;
    for (const TSilaSkupiona& r : sku) {
      if (!naWezle(r.Wezel)) continue;
      bool niezerowa = false;
      for (int k = 0; k < 3; ++k)
        if (std::fabs(r.P[k]) > h.LiczbaMinimalna || std::fabs(r.M[k]) > h.LiczbaMinimalna) niezerowa = true;
      if (!niezerowa) continue;
      o.SilySkupione.push_back(r);
      ++naWezle2[r.Wezel];
    }
    bool wielokrotne = false;
    for (const auto& [w, ile] : naWezle2)
      if (ile > 1) wielokrotne = true;
    if (wielokrotne) {
      KomunikatEdytora(e, "UWAGA", "Są wielokrotne siły węzłowe", "Zostaną usunięte", "OK");
      std::set<std::int32_t> ostatnia;
      for (auto it = o.SilySkupione.rbegin(); it != o.SilySkupione.rend(); ++it) {
        if (ostatnia.count(it->Wezel)) it->Wezel = 0;
        else ostatnia.insert(it->Wezel);
      }
      std::uint8_t flaga = 0;
      ZapiszRodzaj(e, pl.SKU, o.SilySkupione, n, [](const TSilaSkupiona& r) { return r.Schemat; },
                   [](const TSilaSkupiona& r) { return r.Wezel; }, &flaga);
      s.SilySkupione = flaga;
      for (const TSilaSkupiona& r :
           RekordySchematu<TSilaSkupiona>(pl.SKU, n, [](const TSilaSkupiona& r) { return r.Schemat; }))
        if (naWezle(r.Wezel)) o.SilySkupione.push_back(r);
    }
  }
}

// Line loads on bars: one per bar unless several are allowed.
void CzytajLinioweNaPretach(Edytor& e, const ZakresSchematu& z) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n, lp = z.lp;
  o.LinioweNaPretach.clear();
  if (s.LinioweNaPretach && pl.LIB.Istnieje()) {
    std::set<std::int32_t> prety;
    for (const TObcLiniowe& r : RekordySchematu<TObcLiniowe>(pl.LIB, n, [](const TObcLiniowe& r) { return r.Schemat; })) {
      if (r.Element < 1 || r.Element > lp) continue;
      if (!h.DodacDoIstniejacego && !prety.insert(r.Element).second) {
        e.SchematZmieniony = true;
        continue;
      }
      o.LinioweNaPretach.push_back(r);
    }
    s.LinioweNaPretach = !o.LinioweNaPretach.empty();
  }
}

}  // namespace

bool PustySchemat(const TSchematObciazen& s) {
  return s.Grawitacja[0] == 0 && s.Grawitacja[1] == 0 && s.Grawitacja[2] == 0 && s.Obroty == 0 &&
         s.Przyspieszenie == 0 && !s.SilyPolowe && !s.SilyRuchome && !s.SilySkupione && !s.LinioweNaPretach &&
         !s.LinioweNaKrawedziach && !s.Ciagle && !s.Temperatury && !s.SkurczPretow && !s.SkurczPlaskich &&
         !s.Naciagi && !s.Przemieszczenia && !s.SilyJednostkowe;
}

std::set<std::pair<std::int32_t, std::int32_t>> KrawedzieElementow(const Edytor& e) {
  std::set<std::pair<std::int32_t, std::int32_t>> krawedzie;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    int ostatni = 0;
    for (int j = 0; j < 5 && el.Wezly[j] > 0; ++j) ostatni = j;
    for (int j = 0; j <= ostatni; ++j) {
      const std::int32_t a = el.Wezly[j], b = el.Wezly[j == ostatni ? 0 : j + 1];
      krawedzie.insert({std::min(a, b), std::max(a, b)});
    }
  }
  return krawedzie;
}

namespace {

// Line loads on plate edges: one per edge; an edge that no element has is
// listed as inconsistent with the mesh.
void CzytajLinioweNaKrawedziach(Edytor& e, const ZakresSchematu& z) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n, lw = z.lw;
  o.LinioweNaKrawedziach.clear();
  o.NiespojneKrawedzie.clear();
  if (s.LinioweNaKrawedziach && pl.LIP.Istnieje()) {
    std::set<std::pair<std::int32_t, std::int32_t>> krawedzie;
    if (lw <= 10000) krawedzie = KrawedzieElementow(e);
    std::set<std::pair<std::int32_t, std::int32_t>> przeczytane;
    for (const TObcLiniowe& r : RekordySchematu<TObcLiniowe>(pl.LIP, n, [](const TObcLiniowe& r) { return r.Schemat; })) {
      if (r.Wezel1 < 1 || r.Wezel1 > lw || r.Wezel2 > lw) continue;
      std::pair<std::int32_t, std::int32_t> k{std::min(r.Wezel1, r.Wezel2), std::max(r.Wezel1, r.Wezel2)};
      if (!krawedzie.empty() && !krawedzie.count(k)) o.NiespojneKrawedzie.push_back({r.Wezel1, r.Wezel2});
      if (!przeczytane.insert(k).second) {
        h.ModelZmieniony = 1;
        e.SchematZmieniony = true;
        continue;
      }
      o.LinioweNaKrawedziach.push_back(r);
    }
    s.LinioweNaKrawedziach = !o.LinioweNaKrawedziach.empty();
    if (!o.NiespojneKrawedzie.empty()) e.NapisObciazen = "Obc.liniowe niespójne z podziałem na elementy";
  }
}

// Continuous loads of an axisymmetric model.
void CzytajCiagleOsiowe(Edytor& e, const ZakresSchematu& z) {
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  if (pl.LIC.Istnieje())
    for (const TObcLiniowe& r : RekordySchematu<TObcLiniowe>(pl.LIC, z.n, [](const TObcLiniowe& r) { return r.Schemat; }))
      if (r.Element >= 1 && r.Element <= z.lpl && r.Wezel1 <= z.lw && r.Wezel2 <= z.lw) o.CiagleOsiowe.push_back(r);
  s.Ciagle = !o.CiagleOsiowe.empty();
}

// Plate and shell pressure types whose linear term sits where the constant
// one belongs: with constant pressures only they are moved over in .TYC,
// otherwise the user is asked to check them.
void PoprawTypyCisnien(Edytor& e, std::vector<TTypObcCiaglego>& typy) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const TObciazeniaSchematu& o = e.Obciazenia;
  std::set<std::int32_t> doPoprawy;
  for (const TCisnienie& c : o.Cisnienia) {
    if (c.Typ < 1) continue;
    const TTypObcCiaglego& t = typy[c.Typ - 1];
    if (((TypModelu(h) == TypModeluZadania::Plyta && t.Rodzaj == TRodzajObcCiaglego::rcCiezar) ||
         (TypModelu(h) == TypModeluZadania::Powloka && t.Rodzaj == TRodzajObcCiaglego::rcCisnienie)) &&
        t.P[1] != 0 && t.P[3] == 0)
      doPoprawy.insert(c.Typ);
  }
  if (doPoprawy.empty()) return;
  const bool staleCisnienia =
      std::all_of(o.Cisnienia.begin(), o.Cisnienia.end(), [](const TCisnienie& c) { return c.Polozenie == 0; });
  if (!staleCisnienia) {
    e.Obciazenia.TypyZmienneDoUstalenia.assign(doPoprawy.begin(), doPoprawy.end());
    KomunikatEdytora(e, "UWAGA", "Sprawdź wartości obc.ciągłych", "i wybierz: Jak liczyć zmienne-menu Ciągłe", "OK");
    return;
  }
  for (std::int32_t t : doPoprawy) {
    typy[t - 1].P[1] = 0;
    typy[t - 1].P[3] = 2.0f;
  }
  static_cast<void>(ZapisUdany(e, pl.TYC, pl.TYC.ZapiszWszystkie(typy)));  // its message is shown
}

// Pressures: one per element; without .TYC, or with fewer types than the
// records name, they are dropped (and the damaged files erased).
void CzytajCisnienia(Edytor& e, const ZakresSchematu& z) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n, lpl = z.lpl;
  std::set<std::int32_t> elementy;
  std::int32_t najwyzszyTyp = 0;
  for (const TCisnienie& r : RekordySchematu<TCisnienie>(pl.CIS, n, [](const TCisnienie& r) { return r.Schemat; })) {
    if (r.Element < 1 || r.Element > lpl) continue;
    if (!elementy.insert(r.Element).second) {
      e.SchematZmieniony = true;
      continue;
    }
    o.Cisnienia.push_back(r);
    najwyzszyTyp = std::max(najwyzszyTyp, r.Typ);
  }
  if (!o.Cisnienia.empty()) {
    std::vector<TTypObcCiaglego> typy;
    const bool tyc = pl.TYC.Istnieje();
    if (tyc) static_cast<void>(OdczytUdany(e, pl.TYC, pl.TYC.CzytajWszystkie(typy)));  // after its message the whole records go on
    if (!tyc) {
      o.Cisnienia.clear();
    } else if (static_cast<std::int32_t>(typy.size()) < najwyzszyTyp) {
      o.Cisnienia.clear();
      static_cast<void>(ZapisUdany(e, pl.TYC, pl.TYC.Usun()));  // its message is shown
      static_cast<void>(ZapisUdany(e, pl.CIS, pl.CIS.Usun()));  // its message is shown
      KomunikatEdytora(e, "BŁĄD", "Błędy w opisie obc.ciągłych", "Zadaj je na nowo", "OK");
    } else if (TypModelu(h) == TypModeluZadania::Plyta || TypModelu(h) == TypModeluZadania::Powloka) {
      PoprawTypyCisnien(e, typy);
    }
  }
  s.Ciagle = !o.Cisnienia.empty();
}

// Temperatures (a negative node number: the difference across y′).
void CzytajTemperatury(Edytor& e, const ZakresSchematu& z) {
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n, lw = z.lw;
  o.Temperatury.clear();
  if (s.Temperatury && pl.TEM.Istnieje()) {
    for (const TTemperatura& r : RekordySchematu<TTemperatura>(pl.TEM, n, [](const TTemperatura& r) { return r.Schemat; }))
      if (r.Wezel != 0 && std::llabs(r.Wezel) <= lw) o.Temperatury.push_back(r);
    s.Temperatury = s.TemperaturyStare = !o.Temperatury.empty();
  }
}

// Shrinkage, pretension and forced displacements.
void CzytajSkurczeNaciagiIPrzemieszczenia(Edytor& e, const ZakresSchematu& z) {
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = z.n, lp = z.lp, lpl = z.lpl;
  auto naWezle = [&](std::int32_t w) { return z.NaWezle(w); };
  o.SkurczPretow.clear();
  if (s.SkurczPretow && pl.SKB.Istnieje()) {
    for (const TSkurcz& r : RekordySchematu<TSkurcz>(pl.SKB, n, [](const TSkurcz& r) { return r.Schemat; }))
      if (r.Element >= 1 && r.Element <= lp) o.SkurczPretow.push_back(r);
    s.SkurczPretow = !o.SkurczPretow.empty();
  }
  o.SkurczPlaskich.clear();
  if (s.SkurczPlaskich && pl.SKP.Istnieje()) {
    for (const TSkurcz& r : RekordySchematu<TSkurcz>(pl.SKP, n, [](const TSkurcz& r) { return r.Schemat; }))
      if (r.Element >= 1 && r.Element <= lpl) o.SkurczPlaskich.push_back(r);
    s.SkurczPlaskich = !o.SkurczPlaskich.empty();
  }
  o.Naciagi.clear();
  if (s.Naciagi && pl.MON.Istnieje()) {
    for (const TNaciag& r : RekordySchematu<TNaciag>(pl.MON, n, [](const TNaciag& r) { return r.Schemat; }))
      if (r.Pret >= 1 && r.Pret <= lp) o.Naciagi.push_back(r);
    s.Naciagi = !o.Naciagi.empty();
  }
  o.Przemieszczenia.clear();
  if (s.Przemieszczenia && pl.PRW.Istnieje()) {
    for (const TPrzemieszczenieWymuszone& r :
         RekordySchematu<TPrzemieszczenieWymuszone>(pl.PRW, n, [](const TPrzemieszczenieWymuszone& r) { return r.Schemat; }))
      if (naWezle(r.Wezel)) o.Przemieszczenia.push_back(r);
    if (o.Przemieszczenia.empty()) s.Przemieszczenia = 0;
  }
}

// Reads the loads of the current case from its files into the editor's
// state, each kind checked against the model's node and element counts.
void CzytajObciazenia(Edytor& e) {
  const ZakresSchematu z = Zakres(e);
  CzytajSilyPolowe(e, z);
  CzytajSilySkupione(e, z);
  CzytajLinioweNaPretach(e, z);
  CzytajLinioweNaKrawedziach(e, z);
  e.Obciazenia.CiagleOsiowe.clear();
  e.Obciazenia.Cisnienia.clear();
  if (e.BiezacySchemat.Ciagle) {
    if (TypModelu(e.Naglowek()) == TypModeluZadania::OsiowaSymetria) CzytajCiagleOsiowe(e, z);
    else if (e.Pliki().CIS.Istnieje()) CzytajCisnienia(e, z);
  }
  CzytajTemperatury(e, z);
  CzytajSkurczeNaciagiIPrzemieszczenia(e, z);
}

}  // namespace

void CzytajObciazeniaSchematu(Edytor& e) {
  e.Obciazenia.Wyczysc();
  CzytajObciazenia(e);
}

void CzytajZmianeMaterialuSchematu(Edytor& e) {
  TObciazeniaSchematu& o = e.Obciazenia;
  o.MnoznikMaterialu = 1.0;
  o.ZmianaMaterialu = false;
  for (const auto& r :
       RekordySchematu<TZmianaMaterialuWSchemacie>(e.Pliki().ZMM, e.AktualnySchemat, [](const auto& r) { return r.Schemat; })) {
    o.MnoznikMaterialu = r.Mnoznik;  // with several records of a case the last holds
    o.ZmianaMaterialu = true;
  }
}

void CzytajZmianySchematu(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = e.AktualnySchemat;
  CzytajZmianeMaterialuSchematu(e);
  o.ZmienionePrety.clear();
  o.ZmienionePlaskie.clear();
  for (const auto& r : RekordySchematu<TZmianaWSchemacie>(pl.ZMB, n, [](const auto& r) { return r.Schemat; })) {
    if (r.Element < 1 || r.Element > h.LiczbaPretow) continue;
    o.ZmienionePrety.resize(h.LiczbaPretow, 0);
    o.ZmienionePrety[r.Element - 1] = 1;
  }
  for (const auto& r : RekordySchematu<TZmianaWSchemacie>(pl.ZME, n, [](const auto& r) { return r.Schemat; })) {
    if (r.Element < 1 || r.Element > h.LiczbaPlaskich) continue;
    o.ZmienionePlaskie.resize(h.LiczbaPlaskich, 0);
    o.ZmienionePlaskie[r.Element - 1] = 1;
  }
  o.ZmianyPodporSchematu.clear();
  auto zmp = RekordySchematu<TZmianaPodporWSchemacie>(pl.ZMP, n, [](const auto& r) { return r.Schemat; });
  if (!zmp.empty()) {
    o.ZmianyPodporSchematu.assign(static_cast<std::size_t>(std::max(h.LiczbaWezlow, 0)) * 6, 0);
    for (const TPodpora& p : e.PodporyWezlow)
      if (p.Wezel >= 1 && p.Wezel <= h.LiczbaWezlow)
        for (int k = 0; k < 6; ++k) o.ZmianyPodporSchematu[(p.Wezel - 1) * 6 + k] = p.Stopnie[k] ? 1 : 0;
    for (const auto& r : zmp)
      if (r.Wezel >= 1 && r.Wezel <= h.LiczbaWezlow)
        for (int k = 0; k < 6; ++k) o.ZmianyPodporSchematu[(r.Wezel - 1) * 6 + k] = r.Skladowe[k];
  }
  o.ZmienionePodloze.clear();
  auto zmg = RekordySchematu<TZmianaWSchemacie>(pl.ZMG, n, [](const auto& r) { return r.Schemat; });
  if (!zmg.empty()) {
    const std::int32_t rozmiar = h.LiczbaPlaskich > 0 ? h.LiczbaPlaskich : h.LiczbaPretow;
    o.ZmienionePodloze.assign(std::max(rozmiar, 0), 0);
    for (const auto& r : zmg) {
      if (r.Element < 1 || r.Element > rozmiar) {
        KomunikatEdytora(e, "UWAGA", "Błędy w opisie zmiennego podłoża", "Opis zmienności zostanie usunięty", "OK");
        o.ZmienionePodloze.clear();
        static_cast<void>(ZapisUdany(e, pl.ZMG, pl.ZMG.Usun()));  // its message is shown
        break;
      }
      o.ZmienionePodloze[r.Element - 1] = 1;
    }
  }
}

void UsunWariantyDodane(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  h.LiczbaWariantowDodanych = 0;
  static_cast<void>(ZapisUdany(e, pl.DOD, pl.DOD.Usun()));  // its message is shown
  static_cast<void>(ZapisUdany(e, pl.DEN, pl.DEN.Usun()));  // its message is shown
  for (int k = 0; k <= 5; ++k) {
    const PlikZadania wa(e.zadanie.Sciezka("WA" + std::to_string(k)), 1);
    static_cast<void>(ZapisUdany(e, wa, wa.Usun()));  // its message is shown
  }
  h.Bajt388 = 0;
}

TSchematObciazen NowyRekordSchematu() {
  TSchematObciazen s{};
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  s.Atrybut = Staly;
  return s;
}

bool OtworzSchematObciazen(Edytor& e, bool nowy) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  h.AktualnySchemat = e.AktualnySchemat;
  e.SchematZmieniony = false;
  // The errors of the load types of a case opened or shown are told again.
  e.SchematBledowSum = 0;

  // Edge loads of all cases must name nodes of the model.
  if (pl.LIP.Istnieje()) {
    std::vector<TObcLiniowe> lip, zostaja;
    static_cast<void>(OdczytUdany(e, pl.LIP, pl.LIP.CzytajWszystkie(lip)));  // after its message the whole records go on
    for (const TObcLiniowe& r : lip)
      if (r.Wezel1 > 0 && r.Wezel1 <= h.LiczbaWezlow && r.Wezel2 <= h.LiczbaWezlow) zostaja.push_back(r);
    if (zostaja.size() != lip.size()) static_cast<void>(ZapisUdany(e, pl.LIP, pl.LIP.ZapiszWszystkie(zostaja)));  // its message is shown
  }

  e.Obciazenia.Wyczysc();
  e.NapisObciazen.clear();
  if (nowy) {
    e.Tryb = TrybSchematu::Nowy;
    if (h.LiczbaWariantowDodanych > 0 &&
        KomunikatEdytora(e, "PYTANIE", "Dodatkowe warianty zostaną usunięte", "Kontynuować?", "Nie", "Tak"))
      return false;
    UsunWariantyDodane(e);
    e.BiezacySchemat = NowyRekordSchematu();
    if (!e.SchematBezObciazen) e.AktualnySchemat = h.LiczbaSchematow + 1;
    h.AktualnySchemat = e.AktualnySchemat;
  } else {
    TSchematObciazen s{};
    // A case beyond the file opens as an empty new record.
    if (e.AktualnySchemat < 1 || pl.WAR.Czytaj(e.AktualnySchemat - 1, s) != StanPliku::Ok) s = NowyRekordSchematu();
    e.BiezacySchemat = s;
    const TSchematObciazen& b = e.BiezacySchemat;
    if (e.Tryb != TrybSchematu::Edycja && PustySchemat(b))
      e.NapisObciazen = "         Brak obciążeń         ";
    if (e.NapisObciazen.empty()) {
      if (b.SchematZrodlowy > 0)
        e.NapisObciazen = "Obciążenia zmienne (ze schematu: " + std::to_string(b.SchematZrodlowy) + ")";
      else if (b.SilyRuchome && e.Tryb != TrybSchematu::Pokaz)
        e.NapisObciazen = "Schemat obciążeń ruchomych";
    }
    CzytajObciazenia(e);
    if (e.SchematZmieniony) {
      // A repaired case is stored at once and its loads read again.
      h.ModelZmieniony = 1;
      TSchematObciazen zapamietany = e.BiezacySchemat;
      ZapiszSchematObciazen(e);
      e.BiezacySchemat = zapamietany;
      if (!OdczytUdany(e, pl.WAR, pl.WAR.Czytaj(e.AktualnySchemat - 1, e.BiezacySchemat))) return false;
      CzytajObciazenia(e);
    }
  }
  CzytajZmianySchematu(e);
  return true;
}

void ZapiszSchematObciazen(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  TSchematObciazen& s = e.BiezacySchemat;
  TObciazeniaSchematu& o = e.Obciazenia;
  const std::int32_t n = e.AktualnySchemat;
  auto sch = [](const auto& r) { return r.Schemat; };

  if (!o.SilyPolowe.empty()) ZapiszRodzaj(e, pl.SPR, o.SilyPolowe, n, sch, sch, &s.SilyPolowe);
  if (!o.SilyRuchome.empty()) ZapiszRodzaj(e, pl.SRU, o.SilyRuchome, n, sch, sch, &s.SilyRuchome);
  if (!o.SilySkupione.empty())
    ZapiszRodzaj(e, pl.SKU, o.SilySkupione, n, sch, [](const TSilaSkupiona& r) { return r.Wezel; }, &s.SilySkupione);
  if (!o.LinioweNaPretach.empty())
    ZapiszRodzaj(e, pl.LIB, o.LinioweNaPretach, n, sch, [](const TObcLiniowe& r) { return r.Element; },
                 &s.LinioweNaPretach);
  if (!o.LinioweNaKrawedziach.empty())
    ZapiszRodzaj(e, pl.LIP, o.LinioweNaKrawedziach, n, sch, [](const TObcLiniowe& r) { return r.Wezel1; },
                 &s.LinioweNaKrawedziach);
  if (!o.CiagleOsiowe.empty())
    ZapiszRodzaj(e, pl.LIC, o.CiagleOsiowe, n, sch, [](const TObcLiniowe& r) { return r.Element; }, &s.Ciagle);
  if (!o.Cisnienia.empty())
    ZapiszRodzaj(e, pl.CIS, o.Cisnienia, n, sch, [](const TCisnienie& r) { return r.Element; }, &s.Ciagle);
  if (!o.Temperatury.empty()) {
    ZapiszRodzaj(e, pl.TEM, o.Temperatury, n, sch, [](const TTemperatura& r) { return std::abs(r.Wezel); },
                 &s.Temperatury);
    s.TemperaturyStare = s.Temperatury;
  }
  if (!o.SkurczPretow.empty())
    ZapiszRodzaj(e, pl.SKB, o.SkurczPretow, n, sch, [](const TSkurcz& r) { return r.Element; }, &s.SkurczPretow);
  if (!o.SkurczPlaskich.empty())
    ZapiszRodzaj(e, pl.SKP, o.SkurczPlaskich, n, sch, [](const TSkurcz& r) { return r.Element; }, &s.SkurczPlaskich);
  if (!o.Naciagi.empty())
    ZapiszRodzaj(e, pl.MON, o.Naciagi, n, sch, [](const TNaciag& r) { return r.Pret; }, &s.Naciagi);
  if (!o.Przemieszczenia.empty()) {
    std::uint8_t jest = 0;
    ZapiszRodzaj(e, pl.PRW, o.Przemieszczenia, n, sch, [](const TPrzemieszczenieWymuszone& r) { return r.Wezel; },
                 &jest);
    if (!jest) s.Przemieszczenia = 0;
    else if (s.Przemieszczenia == 0) s.Przemieszczenia = 1;
  }

  if (CosWSchemacie(s) || n <= h.LiczbaSchematow) {
    if (n > h.LiczbaSchematow && s.Sejsmiczny) s.Atrybut = Zmienny;
    // The whole records count: a part record left by a broken write is
    // overwritten by the next whole one.
    const std::int64_t rekordow = pl.WAR.LiczbaRekordow();
    StanPliku zapis;
    if (h.LiczbaSchematow == 0) {
      zapis = pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s});
    } else if (rekordow >= n) {
      zapis = pl.WAR.Zapisz(n - 1, s);
    } else {
      zapis = pl.WAR.Dopisz(s);
    }
    // A case that did not reach its file is not counted in the general
    // record, which would otherwise name a record that is not there.
    if (!ZapisUdany(e, pl.WAR, zapis)) return;
    if (n > h.LiczbaSchematow) {
      std::vector<TWspolczynnikiEN> aen;
      static_cast<void>(OdczytUdany(e, pl.AEN, pl.AEN.CzytajWszystkie(aen)));  // after its message the whole records go on
      aen.resize(n, TWspolczynnikiEN{});
      for (TWspolczynnikiEN& w : aen) {
        if (w.GammaStale == 0) w.GammaStale = 1.35;
        if (w.Ksi == 0) w.Ksi = 0.85;
        if (w.GammaZmienne == 0) w.GammaZmienne = 1.5;
        if (w.Psi0 == 0) w.Psi0 = 0.7;
      }
      static_cast<void>(ZapisUdany(e, pl.AEN, pl.AEN.ZapiszWszystkie(aen)));  // its message is shown
      h.LiczbaSchematow = n;
    }
    ZapiszNaglowekZadania(e);
    o.ZmianyPodporSchematu.clear();
  }
  e.SchematZmieniony = false;
}

void ZakonczObciazenia(Edytor& e) {
  if (e.SchematZmieniony) ZapiszSchematObciazen(e);
  e.SchematZmieniony = false;
  e.Obciazenia.Wyczysc();
  e.AktualnySchemat = 0;
  e.ZbiorWyboru.clear();
}

std::string TytulSchematu(const Edytor& e) {
  const TSchematObciazen& s = e.BiezacySchemat;
  std::string nazwa = s.Nazwa.Tekst();
  if (nazwa.empty()) return "";
  auto liczba = [&e](float v) { return FormatujWartosc(e.Liczby, 0, 4, 2, static_cast<double>(v)); };
  static const char* const atrybuty[] = {" ; Atrybut: Wyłączony)", " ; Atrybut: Stały)", " ; Atrybut: Zmienny)",
                                         " ; Atrybut: Warunkowy)", " ; Atrybut: Zależny)"};
  std::string t = "Obciążenie nr: " + std::to_string(e.AktualnySchemat) + " / " + nazwa + " (Mnożniki: " +
                  liczba(s.Mnoznik[0]) + "/" + liczba(s.Mnoznik[1]) + "/" + liczba(s.Mnoznik[2]);
  if (s.Atrybut <= 4) t += atrybuty[s.Atrybut];
  return t;
}

}  // namespace qd6::edytor
