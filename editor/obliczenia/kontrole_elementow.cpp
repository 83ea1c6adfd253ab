// Checks before calculation: the order of the stages and the element data
// (materials, sections, timber lengths, section constants, thickness groups,
// the one-bar model and the bar coordinate systems).
#include <algorithm>

#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

KodKontroli SprawdzDaneElementow(Edytor& e) {
  StanObliczenEdytora& s = e.Obliczenia;
  PlikiZadania& pl = e.Pliki();
  const TypModeluZadania typ = e.TypModelu();
  KodKontroli kod = KodKontroli::Poprawny;

  // 1. Missing materials.
  const std::int32_t mat = NajwiekszyMaterial(e);
  if (mat > 0) {
    bool brak = false;
    for (TPret& p : e.ElementyPretowe)
      if (p.Material == 0) {
        p.Material = 1;
        brak = true;
      }
    for (TElementPlaski& p : e.ElementyPlaskie)
      if (p.Material == 0) {
        p.Material = 1;
        brak = true;
      }
    if (brak && mat > 1) return KodKontroli::BledyMaterialow;
  }
  // 2. Missing sections.
  const std::int32_t prz = NajwiekszyPrzekroj(e);
  if (prz > 0 && !e.ElementyPretowe.empty()) {
    bool brak = false;
    for (TPret& p : e.ElementyPretowe)
      if (p.Przekroj == 0) {
        p.Przekroj = 1;
        brak = true;
      }
    if (brak && prz > 1) return KodKontroli::BledyPrzekrojow;
  }
  // 3. Timber construction lengths (a warning).
  if (pl.MAT.Istnieje()) {
    std::vector<TMaterial> m;
    static_cast<void>(CzytajRekordy(pl.MAT, m));  // read only: a damaged file gives its whole records
    if (static_cast<std::int32_t>(m.size()) > mat) m.resize(mat);
    const bool drewno = std::any_of(m.begin(), m.end(), [](const TMaterial& x) { return x.Rodzaj == TRodzajMaterialu::Drewno; });
    if (drewno && pl.PRZ.Istnieje()) {
      std::vector<TPrzekroj> przekroje;
      static_cast<void>(CzytajRekordy(pl.PRZ, przekroje));  // read only: a damaged file gives its whole records
      for (const TPret& p : e.ElementyPretowe) {
        if (p.Przekroj < 1 || p.Przekroj > przekroje.size()) continue;
        if (przekroje[p.Przekroj - 1].Drewniany && p.DlugoscKonstrukcyjna == 0.0f) {
          KomunikatEdytora(e, "UWAGA", "W elementach drewnianych", "nie ma długości konstrukcyjnej", "OK");
          break;
        }
      }
    }
  }
  // 4. Section constants of the sections in use.
  if (pl.PRZ.Istnieje() && !e.ElementyPretowe.empty()) {
    std::vector<TPrzekroj> przekroje;
    static_cast<void>(CzytajRekordy(pl.PRZ, przekroje));  // read only: a damaged file gives its whole records
    std::vector<std::uint8_t> uzyty(przekroje.size() + 1, 0);
    for (const TPret& p : e.ElementyPretowe) {
      if (p.Przekroj >= 1 && p.Przekroj <= przekroje.size()) uzyty[p.Przekroj] = 1;
      if (p.Przekroj2 >= 1 && p.Przekroj2 <= przekroje.size()) uzyty[p.Przekroj2] = 1;
    }
    for (std::size_t i = 0; i < przekroje.size(); ++i) {
      if (!uzyty[i + 1]) continue;
      const TPrzekroj& r = przekroje[i];
      const double js =
          (typ == TypModeluZadania::BelkaProsta || typ == TypModeluZadania::RamaPlaska) && r.Jx == 0 ? 1.0 : r.Jx;
      if (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D) {
        if (r.A == 0) return KodKontroli::ZeroweParametryPrzekrojow;
      } else if (r.A == 0 || js == 0 || r.Jy == 0 || r.Jz == 0) {
        return KodKontroli::ZeroweParametryPrzekrojow;
      }
    }
  }
  // 5. Thickness groups.
  if (pl.GRU.Istnieje() && !e.ElementyPlaskie.empty()) {
    std::vector<TGrubosc> gru;
    static_cast<void>(CzytajRekordy(pl.GRU, gru));  // read only: a damaged file gives its whole records
    for (std::size_t g = 0; g < gru.size(); ++g) {
      if (gru[g].h != 0.0 || gru[g].T != 0.0 || gru[g].Y != 0.0) continue;
      const bool uzyta = std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                                     [&](const TElementPlaski& el) { return el.Grubosc == g + 1; });
      if (uzyta) return KodKontroli::ZeroweGrubosci;
      if (s.Okno.UsunZbedneGrubosci) s.Okno.UsunZbedneGrubosci();
      break;
    }
    bool brak = false;
    for (TElementPlaski& el : e.ElementyPlaskie)
      if (el.Grubosc == 0) {
        el.Grubosc = 1;
        brak = true;
      }
    if (brak) return KodKontroli::BledyGrubosci;
  }
  // 6. A one-bar model is calculated as two bars.
  if (!e.ElementyPretowe.empty()) {
    e.ZbiorWyboru.clear();
    if (e.LiczbaPretow() == 1) {
      e.ZbiorWyboru = {1};
      if (s.Okno.PodzielPrety) s.Okno.PodzielPrety();
      e.ZbiorWyboru.clear();
    }
  }
  // 7. Bar coordinate systems.
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  TMacierz3 osie{};
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    if (p.WektorKIE < 0 || (przestrzenny && !OsieLokalnePreta(e, p, osie))) kod = KodKontroli::PretyBezUkladu;
  }
  if (kod == KodKontroli::PretyBezUkladu && NajwiekszyPrzekroj(e) > 0) return KodKontroli::PretyBezUkladu;
  for (TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    if (p.WektorKIE < 0) p.WektorKIE = 0;
    if (!przestrzenny) continue;
    // Step the direction code on until the axes can be built; a bar for
    // which no code gives axes keeps its code after one full turn.
    for (int proba = 0; proba < 6 && !OsieLokalnePreta(e, p, osie); ++proba)
      p.KodOsi = static_cast<std::uint8_t>(p.KodOsi >= 6 ? 1 : p.KodOsi + 1);
  }
  return KodKontroli::Poprawny;
}

void SprawdzModelPrzedObliczeniem(Edytor& e, KodKontroli& kod, double& najkrotszy) {
  kod = SprawdzDaneElementow(e);
  if (kod != KodKontroli::Poprawny) return;
  double nk = 0;
  kod = SprawdzPrzegubyIPodpory(e, nk);
  if (kod != KodKontroli::Poprawny && kod != KodKontroli::KrotkiePrety) return;
  if (kod == KodKontroli::KrotkiePrety) najkrotszy = nk;
  const TNaglowekZadania& h = e.Naglowek();
  if (h.LiczbaSchematow > 0 && !(h.ZarysowanaPlyta && h.RodzajPodloza > 0)) {
    if (!SprawdzObciazenia(e)) return;
  }
  kod = SprawdzSamotnePrety(e, kod);
}

}  // namespace qd6::edytor
