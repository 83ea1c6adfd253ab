#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/zadanie_pliki.h"
#include "common/rekordy_obciazen.h"
#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

double Wspolrzedna(double c) {
  // Noise and damaged values (also NaN and infinities) read as 0.
  double a = std::fabs(c);
  return (a >= 1e-10 && a <= 1e10) ? c : 0.0;
}

// A coordinate that only damage gives: not a number, infinite or beyond
// 1e10 m (noise below 1e-10 is not damage).
bool WspolrzednaUszkodzona(double c) { return !std::isfinite(c) || std::fabs(c) > 1e10; }

// The reading repaired a file of the model (its records are dropped or
// changed in memory, and the next write of the file makes that permanent):
// its original is kept beside it as "<file>.BAK" before anything rewrites
// it, the user is told which file it was, and the model counts as changed.
void PoprawionyPlik(Edytor& e, const PlikZadania& plik) {
  e.PoprawionyPrzyCzytaniu = true;
  e.Naglowek().ModelZmieniony = 1;
  const std::string kopia = plik.Nazwa() + ".BAK";
  const auto nazwa = [](const std::string& sciezka) {
    const auto k = sciezka.find_last_of('/');
    return k == std::string::npos ? sciezka : sciezka.substr(k + 1);
  };
  if (platform::CopyFile(plik.Nazwa(), kopia, false))
    KomunikatEdytora(e, "UWAGA", "Poprawiono przy czytaniu plik " + nazwa(plik.Nazwa()),
                     "Oryginał zachowano jako " + nazwa(kopia), "OK");
  else
    KomunikatEdytora(e, "UWAGA", "Poprawiono przy czytaniu plik " + nazwa(plik.Nazwa()), "", "OK");
}

bool WZakresie(std::int64_t n, std::int64_t od, std::int64_t doN) { return n >= od && n <= doN; }

// Clamps first-set and second-set numbers above r to r and reports it with
// the texts of one kind of record.
struct Zakresy {
  std::int32_t f = 0, s = 0;
};

void Zglos(const Edytor& e, const Zakresy& z, std::int32_t r, const char* pierwsze, const char* drugie, const char* obaPierwsza,
           const std::string& druga) {
  std::string liczba = std::to_string(r);
  if (z.f > 0 && z.s == 0) KomunikatEdytora(e, "UWAGA", pierwsze, druga + liczba, "OK");
  if (z.f == 0 && z.s > 0) KomunikatEdytora(e, "UWAGA", drugie, druga + liczba, "OK");
  if (z.f > 0 && z.s > 0) KomunikatEdytora(e, "UWAGA", obaPierwsza, druga + liczba + " w obu elementach", "OK");
}

// Recovery of the plane elements from the last solver input.
void OdzyskajPlaskie(Edytor& e) {
  std::vector<std::uint8_t> wes, pls;
  if (e.Pliki().WES.CzytajSurowe(wes) == StanPliku::BladOdczytu) return;
  if (e.Pliki().PLS.CzytajSurowe(pls) == StanPliku::BladOdczytu) return;
  const std::size_t nWes = wes.size() / 32, nPls = pls.size() / 48;
  std::vector<std::int32_t> mapa(nWes);
  for (std::size_t i = 0; i < nWes; ++i) std::memcpy(&mapa[i], &wes[i * 32], 4);
  std::vector<TElementPlaski> el(nPls);
  for (std::size_t i = 0; i < nPls; ++i) {
    std::memcpy(&el[i], &pls[i * 48 + 4], sizeof(TElementPlaski));
    for (auto& w : el[i].Wezly) {
      if (w <= 0) continue;
      // A solver node beyond the node map cannot be brought back: the slot
      // gets a number no model node has, so the reader drops the element.
      w = static_cast<std::size_t>(w) <= nWes ? mapa[w - 1] : std::numeric_limits<std::int32_t>::max();
    }
  }
  static_cast<void>(ZapisUdany(e, e.Pliki().PLY, e.Pliki().PLY.ZapiszWszystkie(el)));  // its message is shown
  e.Naglowek().LiczbaPlaskich = static_cast<std::int32_t>(el.size());
}

}  // namespace

void UstawFlagiWezlow(Edytor& e) {
  const std::int32_t lw = e.LiczbaWezlow();
  e.WidoczneWezly.assign(std::max(lw, 0), 0);
  auto zaznacz = [&](std::int32_t w) {
    if (w >= 1 && w <= lw) e.WidoczneWezly[w - 1] = 1;
  };
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (p.Wezel1 > 0 && b < e.WidocznePrety.size() && e.WidocznePrety[b] == 1) {
      zaznacz(p.Wezel1);
      zaznacz(p.Wezel2);
    }
  }
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    if (p.Wezly[0] > 0 && i < e.WidocznePlaskie.size() && e.WidocznePlaskie[i] == 1)
      for (std::int32_t w : p.Wezly) zaznacz(w);
  }
  e.UzyteWezly = e.WidoczneWezly;
  // While the whole model is shown, a node that no element uses (one placed
  // on its own) is shown too: otherwise the fit leaves it out, its sketch
  // point falls outside the sketch and a click there cannot take it.
  bool calyModel = true;
  for (std::size_t b = 0; b < e.ElementyPretowe.size() && calyModel; ++b)
    calyModel = e.ElementyPretowe[b].Wezel1 <= 0 || (b < e.WidocznePrety.size() && e.WidocznePrety[b] == 1);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size() && calyModel; ++i)
    calyModel = e.ElementyPlaskie[i].Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && e.WidocznePlaskie[i] == 1);
  if (!calyModel) return;
  std::vector<std::uint8_t> wolne(e.WidoczneWezly.size(), 1);
  auto zajety = [&](std::int32_t w) {
    w = std::abs(w);
    if (w >= 1 && w <= lw) wolne[w - 1] = 0;
  };
  for (const TPret& p : e.ElementyPretowe) zajety(p.Wezel1), zajety(p.Wezel2);
  for (const TElementPlaski& p : e.ElementyPlaskie)
    for (std::int32_t w : p.Wezly) zajety(w);
  for (std::size_t i = 0; i < wolne.size(); ++i)
    if (wolne[i]) e.WidoczneWezly[i] = 1;
}

namespace {

// The nodes: damaged coordinates read as 0 and the file counts as repaired;
// a changed count is reported. False when .WEZ is missing or unreadable.
bool CzytajWezly(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  std::vector<TWezel> wezly;
  StanPliku sw = pl.WEZ.CzytajWszystkie(wezly);
  if (sw == StanPliku::Brak || sw == StanPliku::BladOdczytu) return false;
  if (sw == StanPliku::Zniszczony) wezly.push_back(TWezel{0, 0, 0});  // the part record reads as the origin
  bool wezlyPoprawione = sw == StanPliku::Zniszczony;
  for (const TWezel& w : wezly)
    wezlyPoprawione = wezlyPoprawione || WspolrzednaUszkodzona(w.x) || WspolrzednaUszkodzona(w.y) ||
                      WspolrzednaUszkodzona(w.z);
  e.PromienMinimalny = 1e10;
  for (TWezel& w : wezly) {
    w.x = Wspolrzedna(w.x);
    w.y = Wspolrzedna(w.y);
    w.z = Wspolrzedna(w.z);
    if (TypModelu(h) == TypModeluZadania::OsiowaSymetria) e.PromienMinimalny = std::min(e.PromienMinimalny, w.x);
  }
  e.WspolrzedneWezlow = std::move(wezly);
  const auto liczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  if (liczbaWezlow != h.LiczbaWezlow) {
    KomunikatEdytora(e, "UWAGA", "Zmieniono liczbę węzłów", "", "OK");
    h.ModelZmieniony = 1;
    e.Przerysuj = true;
  }
  if (wezlyPoprawione) PoprawionyPlik(e, pl.WEZ);
  h.LiczbaWezlow = liczbaWezlow;
  e.LiczbaUsunietychPretow = 0;
  e.LiczbaUsunietychPlaskich = 0;
  return true;
}

// Reference vectors and the names of element groups.
void CzytajWektoryIGrupy(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (pl.KIE.Istnieje()) static_cast<void>(CzytajRekordy(pl.KIE, e.WektoryKIE));  // read only: a damaged file gives its whole records
  if (pl.KIZ.Istnieje()) static_cast<void>(CzytajRekordy(pl.KIZ, e.WektoryKIZ));  // read only: a damaged file gives its whole records
  if (pl.GRP.Istnieje()) {
    std::vector<TNazwaGrupy> nazwy;
    static_cast<void>(CzytajRekordy(pl.GRP, nazwy));  // read only: a damaged file gives its whole records
    e.GrupyElementow.clear();
    for (const auto& n : nazwy) {
      TGrupaElementow g{};
      g.Oznaczona = 1;
      g.Nazwa = n.Nazwa;
      if (g.Nazwa.dlugosc > 80) g.Nazwa.dlugosc = 80;
      e.GrupyElementow.push_back(g);
    }
  }
  e.LiczbaGrup = static_cast<std::int32_t>(e.GrupyElementow.size());
}

// Bars. A removed bar keeps its record; its node number must still be a node
// of the model, since restoring it uses that number.
void CzytajPrety(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::int32_t lw = h.LiczbaWezlow;
  e.ElementyPretowe.clear();
  e.PretyBezUkladu = false;
  if (pl.BEL.Istnieje()) {
    std::vector<TPret> prety;
    bool poprawiony = !CzytajRekordy(pl.BEL, prety);
    for (const TPret& p : prety) {
      if (p.Wezel1 == 0 || !WZakresie(std::llabs(p.Wezel1), 1, lw) || !WZakresie(p.Wezel2, 1, lw)) {
        poprawiony = true;
        continue;
      }
      e.ElementyPretowe.push_back(p);
      if (p.WektorKIE > 0 && e.WektoryKIE.empty()) e.PretyBezUkladu = true;
    }
    if (poprawiony) PoprawionyPlik(e, pl.BEL);
    e.Przerysuj = true;
  }
  h.LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 0);
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) e.WidocznePrety[b] = e.ElementyPretowe[b].Wezel1 > 0;
}

// Plane elements lost from .PLY can be recovered from the solver input.
void ProponujOdzyskaniePlaskich(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  if (h.LiczbaPlaskichSolvera > 0 && pl.PLS.Istnieje() && (h.LiczbaPlaskich == 0 || !pl.PLY.Istnieje())) {
    if (KomunikatEdytora(e, "PYTANIE", "Nie ma pliku z opisem płaskich", "Odzyskać model?", "Tak", "Nie"))
      OdzyskajPlaskie(e);
  }
}

// Plane elements whose nodes are not the model's are dropped; a damaged file
// stops the reading (false).
bool CzytajPlaskie(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::int32_t lw = h.LiczbaWezlow;
  const std::int32_t starePlaskie = h.LiczbaPlaskich;
  bool plaskieOdrzucone = false;
  e.ElementyPlaskie.clear();
  if (h.LiczbaPlaskich > 0) {
    if (!pl.PLY.Istnieje()) {
      h.LiczbaPlaskich = 0;
    } else {
      std::vector<TElementPlaski> el;
      bool zdrowy = CzytajRekordy(pl.PLY, el);
      bool odrzucone = false;
      for (const TElementPlaski& p : el) {
        const bool dobry = p.Wezly[0] != 0 && std::llabs(p.Wezly[0]) <= lw && WZakresie(p.Wezly[1], 1, lw) &&
                           WZakresie(p.Wezly[2], 1, lw) && WZakresie(p.Wezly[3], 0, lw) && WZakresie(p.Wezly[4], 0, lw);
        if (!dobry) {
          odrzucone = true;
          continue;
        }
        e.ElementyPlaskie.push_back(p);
        e.LiczbaGrup = std::max<std::int32_t>(e.LiczbaGrup, p.Grupa);
      }
      plaskieOdrzucone = zdrowy && odrzucone;
      if (!zdrowy) {
        KomunikatEdytora(e, "BŁĄD", "Błędy w opisie el.płaskich", "", "OK");
        h.LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
        return false;
      }
      h.LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
    }
  }
  e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i)
    e.WidocznePlaskie[i] = e.ElementyPlaskie[i].Wezly[0] > 0;
  const auto plaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  if (plaskich != starePlaskie) {
    const TypModeluZadania typ = TypModelu(h);
    const char* tekst = typ == TypModeluZadania::Powloka  ? "Zmieniono liczbę elementów powłokowych"
                        : typ == TypModeluZadania::Plyta  ? "Zmieniono liczbę elementów płytowych"
                        : typ == TypModeluZadania::Tarcza ? "Zmieniono liczbę elementów tarczowych"
                                                          : "Zmieniono liczbę elementów";
    KomunikatEdytora(e, "UWAGA", tekst, "", "OK");
    h.ModelZmieniony = 1;
    e.Przerysuj = true;
  }
  if (plaskieOdrzucone) PoprawionyPlik(e, pl.PLY);
  h.LiczbaPlaskich = plaskich;
  return true;
}

// The texts of one kind of description that elements name by number.
struct OpisOdwolan {
  const char* Pierwsze;     // references of the first elements clamped
  const char* Drugie;       // references of the second elements clamped
  const char* Oba;          // both clamped
  const char* Lokalizacja;  // second line, before the count
  const char* BrakPliku;    // the file is missing
  const char* BrakPliku2;
};

// References of elements to one kind of description (material, section,
// thickness), each element's first and second. The count of the kind is the
// record count of its file; references beyond it are clamped and reported;
// without the file they are cleared.
void SprawdzOdwolania(Edytor& e, const PlikZadania& plik, std::int32_t& liczba,
                      const std::vector<std::pair<std::uint8_t*, std::uint8_t*>>& odwolania, const OpisOdwolan& o) {
  std::int32_t najwyzszy = 0;
  for (const auto& [a, b] : odwolania) najwyzszy = std::max<std::int32_t>({najwyzszy, *a, *b});
  if (plik.Istnieje()) {
    const auto r = static_cast<std::int32_t>(plik.LiczbaRekordow());
    liczba = r;
    if (r >= najwyzszy) return;
    Zakresy z;
    for (const auto& [a, b] : odwolania) {
      if (*a > r) {
        *a = static_cast<std::uint8_t>(r);
        ++z.f;
      }
      if (*b > r) {
        *b = static_cast<std::uint8_t>(r);
        ++z.s;
      }
    }
    Zglos(e, z, r, o.Pierwsze, o.Drugie, o.Oba, o.Lokalizacja);
    e.Naglowek().ModelZmieniony = 1;
    return;
  }
  liczba = 0;
  if (najwyzszy == 0) return;
  KomunikatEdytora(e, "BŁĄD", o.BrakPliku, o.BrakPliku2, "OK");
  for (const auto& [a, b] : odwolania) *a = *b = 0;
  e.Przerysuj = true;
  e.Naglowek().ModelZmieniony = 1;
}

void SprawdzMaterialy(Edytor& e) {
  std::vector<std::pair<std::uint8_t*, std::uint8_t*>> odw;
  for (TPret& p : e.ElementyPretowe) odw.push_back({&p.Material, &p.Material2});
  for (TElementPlaski& p : e.ElementyPlaskie) odw.push_back({&p.Material, &p.Material2});
  SprawdzOdwolania(e, e.Pliki().MAT, e.LiczbaMaterialow, odw,
                   {"Zmieniono materiał", "Zmieniono materiał w drugich elementach", "Zmieniono materiał",
                    "Sprawdź lokalizację mat: ", "Nie ma pliku z opisem materiału", "Zadaj na nowo materiał"});
}

void SprawdzPrzekroje(Edytor& e) {
  std::vector<std::pair<std::uint8_t*, std::uint8_t*>> odw;
  for (TPret& p : e.ElementyPretowe) odw.push_back({&p.Przekroj, &p.Przekroj2});
  SprawdzOdwolania(e, e.Pliki().PRZ, e.LiczbaPrzekrojow, odw,
                   {"Zmieniono przekrój", "Zmieniono przekroj w drugich elementach", "Zmieniono przekrój",
                    "Sprawdź lokalizację przekroju: ", "Nie ma pliku z opisem przekrojów", "Zadaj na nowo przekroje"});
}

void SprawdzGrubosci(Edytor& e) {
  std::vector<std::pair<std::uint8_t*, std::uint8_t*>> odw;
  for (TElementPlaski& p : e.ElementyPlaskie) odw.push_back({&p.Grubosc, &p.Grubosc2});
  SprawdzOdwolania(e, e.Pliki().GRU, e.LiczbaGrubosci, odw,
                   {"Zmieniono grubości", "Zmieniono grubości w drugich elementach", "Zmieniono gtrubości",
                    "Sprawdź lokalizację grubości: ", "Nie ma pliku z opisem grubości", "Zadaj na nowo"});
}

// Supports: one per node of the model.
void CzytajPodpory(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::int32_t lw = h.LiczbaWezlow;
  if (pl.POD.Istnieje()) {
    std::vector<TPodpora> pod;
    // A part record at the end is a support lost as well.
    bool usunieto = !CzytajRekordy(pl.POD, pod);
    e.PodporyWezlow.clear();
    std::vector<std::uint8_t> zajety(std::max(lw, 0) + 1, 0);
    for (const TPodpora& p : pod) {
      if (p.Wezel < 1 || p.Wezel > lw || zajety[p.Wezel]) {
        usunieto = true;
        continue;
      }
      zajety[p.Wezel] = 1;
      e.PodporyWezlow.push_back(p);
    }
    h.LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
    if (usunieto) {
      h.ModelZmieniony = 1;
      KomunikatEdytora(e, "UWAGA", "Zmieniono liczbę podpór", "", "OK");
      PoprawionyPlik(e, pl.POD);
      e.Przerysuj = true;
    }
  }
}

// Continuous-load types of plates and shells in the present form: equal
// values are one value, a second value has its default position.
void PoprawTypyObciazenCiaglych(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const TypModeluZadania typ = TypModelu(h);
  if ((typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) && pl.TYC.Istnieje()) {
    std::vector<TTypObcCiaglego> typy;
    if (CzytajRekordy(pl.TYC, typy)) {
      bool zmiana = false;
      for (TTypObcCiaglego& t : typy) {
        if (!((typ == TypModeluZadania::Plyta && t.Rodzaj == TRodzajObcCiaglego::rcCiezar) || (typ == TypModeluZadania::Powloka && t.Rodzaj == TRodzajObcCiaglego::rcCisnienie)))
          continue;
        TTypObcCiaglego przed = t;
        if (t.P[0] == t.P[1]) {
          t.P[1] = 0;
          t.P[3] = 0;
        }
        if (t.P[1] != 0 && t.P[3] == 0) t.P[3] = 2.0f;
        if (std::memcmp(&przed, &t, sizeof t) != 0) zmiana = true;
      }
      if (zmiana) static_cast<void>(ZapisUdany(e, pl.TYC, pl.TYC.ZapiszWszystkie(typy)));  // its message is shown
    }
  }
}

}  // namespace

bool CzytajModel(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  if (!CzytajWezly(e)) return false;
  CzytajWektoryIGrupy(e);
  CzytajPrety(e);
  ProponujOdzyskaniePlaskich(e);
  if (!CzytajPlaskie(e)) return false;
  // Five-node elements in the expected order.
  if (!e.ElementyPlaskie.empty() && e.Naprawy.NaprawElementyPieciowezlowe) e.Naprawy.NaprawElementyPieciowezlowe(e, true);
  UstawFlagiWezlow(e);
  if (pl.KIW.Istnieje()) static_cast<void>(CzytajRekordy(pl.KIW, e.UkladyWezlowZadania));  // read only: a damaged file gives its whole records
  SprawdzMaterialy(e);
  SprawdzPrzekroje(e);
  SprawdzGrubosci(e);
  CzytajPodpory(e);
  // Temperature loads of older tasks.
  if ((pl.TEW.Istnieje() || pl.TEO.Istnieje() || pl.TEP.Istnieje() || pl.TEB.Istnieje()) && e.Naprawy.PrzeliczTermike)
    e.Naprawy.PrzeliczTermike(e);
  PoprawTypyObciazenCiaglych(e);

  // The record, the first undo step and no autosave until the next step.
  const std::uint8_t zmieniony = h.ModelZmieniony;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  h.ModelZmieniony = zmieniony;
  e.OdstepAutozapisu = 0;
  return true;
}

}  // namespace qd6::edytor
