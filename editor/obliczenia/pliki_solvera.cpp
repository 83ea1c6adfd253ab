// The solver input records in the solver's own node numbering: .PLS, .BES,
// .WES and .NUR, with the equation numbers of every degree of freedom and
// the counts of the general record.
#include <algorithm>
#include <cmath>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

void ZapiszDaneDlaSolvera(bool& ok) {
  Edytor& e = StanEdytora();
  StanObliczenEdytora& s = StanObliczen();
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();

  // 1. Faulty hinges found by the checks.
  if (!s.ZaznaczoneWezly.empty()) {
    Wyroznij(Wyroznienie::ZaznaczoneWezly);
    KomunikatEdytora("BŁĄD", "Źle zadane przeguby", "Usuń wyróżnione na czerwono", "OK");
    return;
  }
  // 2.
  ok = true;
  const auto nM = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  const std::int32_t nU = std::clamp(h.LiczbaWezlow, 0, nM);
  std::vector<std::int32_t> numer(nM + 1, 0);
  h.LiczbaPlaskichSolvera = 0;
  std::size_t r = 0;
  auto wiersz = [&]() -> TWierszWezlow {
    if (r < s.WezlyElementow.size()) return s.WezlyElementow[r++];
    ++r;
    return TWierszWezlow{};
  };
  auto przypisz = [&](std::int32_t wezel, std::int32_t v) {
    if (wezel >= 1 && wezel <= nM) numer[wezel] = v;
  };

  // 3. Plane elements. The count is that of the records written, so that
  // the solver's positions agree with the file.
  if (!e.ElementyPlaskie.empty()) {
    std::vector<TDaneSolveraPLS> pls;
    for (std::size_t j = 0; j < e.ElementyPlaskie.size(); ++j) {
      const TElementPlaski& el = e.ElementyPlaskie[j];
      if (el.Wezly[0] <= 0) continue;
      const TWierszWezlow w = wiersz();
      TDaneSolveraPLS rek{};
      rek.Element = static_cast<std::int32_t>(j + 1);
      rek.Dane = el;
      for (int k = 0; k < 5; ++k)
        if (el.Wezly[k] > 0) {
          rek.Dane.Wezly[k] = w[k];
          przypisz(el.Wezly[k], w[k]);
        }
      pls.push_back(rek);
    }
    if (!ZapisUdany(pl.PLS, pl.PLS.ZapiszWszystkie(pls))) {
      ok = false;  // the solver must not run on stale derived files
      return;
    }
    h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
    if (pl.PGO.Istnieje()) {
      // Undo the corner changes of the object hinges.
      std::vector<TElementPlaski> ply;
      CzytajRekordy(pl.PLY, ply);
      if (static_cast<std::int32_t>(ply.size()) > std::max(h.LiczbaPlaskich, 0)) ply.resize(h.LiczbaPlaskich);
      e.ElementyPlaskie = std::move(ply);
    }
  }

  // 4. Bars, stubs included.
  h.LiczbaPretowSolvera = 0;
  if (!e.ElementyPretowe.empty()) {
    std::vector<TDaneSolveraBES> bes;
    for (std::size_t j = 0; j < e.ElementyPretowe.size(); ++j) {
      const TPret& p = e.ElementyPretowe[j];
      if (p.Wezel1 <= 0) continue;
      const TWierszWezlow w = wiersz();
      TDaneSolveraBES rek{};
      rek.Pret = static_cast<std::int32_t>(j + 1);
      rek.Mnoznik = 1.0f;
      rek.Dane = p;
      rek.Dane.Wezel1 = w[0];
      rek.Dane.Wezel2 = w[1];
      przypisz(p.Wezel1, w[0]);
      przypisz(p.Wezel2, w[1]);
      bes.push_back(rek);
    }
    if (!ZapisUdany(pl.BES, pl.BES.ZapiszWszystkie(bes))) {
      ok = false;
      return;
    }
    h.LiczbaPretowSolvera = static_cast<std::int32_t>(bes.size());
  }

  // 5. The inverse numbering.
  const std::int32_t n = std::max(h.LiczbaWezlowSolvera, 0);
  std::vector<std::int32_t> model(n + 1, 0);
  for (std::int32_t j = 1; j <= nM; ++j)
    if (numer[j] >= 1 && numer[j] <= n) model[numer[j]] = j;

  // 6, 7. Nodes, moved by the imperfections of the user's nodes.
  std::vector<TImperfekcjaWezla> imp;
  if (h.Imperfekcje) CzytajRekordy(pl.IMP, imp);
  std::vector<TDaneSolveraWES> wes(n);
  for (std::int32_t sv = 1; sv <= n; ++sv) {
    const std::int32_t j = model[sv];
    TDaneSolveraWES& w = wes[sv - 1];
    w.Wezel = j;
    w.WezelPierwotny = (j >= 1 && j <= static_cast<std::int32_t>(s.WezelPierwotny.size())) ? s.WezelPierwotny[j - 1] : 0;
    const TWezel c = WezelModelu(j);
    w.x = c.x;
    w.y = c.y;
    w.z = c.z;
    if (h.Imperfekcje && j >= 1 && j <= nU)
      for (const TImperfekcjaWezla& im : imp)
        if (im.Wezel == j) {
          w.x += im.Przesuniecie[0];
          w.y += im.Przesuniecie[1];
          w.z += im.Przesuniecie[2];
          break;
        }
  }
  if (!ZapisUdany(pl.WES, pl.WES.ZapiszWszystkie(wes))) {
    ok = false;
    return;
  }
  s.WezelPierwotny.clear();

  // 8, 9. Horizontal support.
  auto podparcieX = [&]() {
    for (const TPodpora& p : e.PodporyWezlow)
      if (p.Stopnie[0]) return true;
    return false;
  };
  if (h.TypModelu == 8 && !e.PodporyWezlow.empty() && !podparcieX()) {
    if (!KomunikatEdytora("PYTANIE", "Brak podparcia poziomego", "Kontynuować?", "Tak", "Nie")) {
      ok = false;
      return;
    }
  }
  bool poziome = false;
  if (h.TypModelu == 5 || h.TypModelu == 9) {
    poziome = true;
  } else if (!pl.WIE.Istnieje() && !pl.ZAL.Istnieje() && !pl.KIW.Istnieje()) {
    poziome = podparcieX();
    if (!poziome && pl.TGR.Istnieje()) {
      std::vector<TPodloze> tgr;
      CzytajRekordy(pl.TGR, tgr);
      for (const TPodloze& t : tgr)
        if (t.Styczne) poziome = true;
    }
    if (h.TypModelu != 3 && h.TypModelu != 7 && !poziome) {
      if (!KomunikatEdytora("PYTANIE", "Brak podparcia poziomego", "Kontynuować?", "Tak", "Nie")) {
        ok = false;
        return;
      }
    }
  }

  // 10. Codes of .ROW.
  std::vector<std::array<std::int32_t, 6>> kody(n + 1, std::array<std::int32_t, 6>{});
  {
    std::vector<TDaneSolveraROW> row;
    CzytajRekordy(pl.ROW, row);
    for (std::size_t j = 0; j < row.size() && static_cast<std::int32_t>(j) < nM; ++j) {
      const std::int32_t sv = numer[j + 1];
      if (sv < 1 || sv > n) continue;
      for (int k = 0; k < 6; ++k) kody[sv][k] = row[j].Kody[k];
    }
  }
  auto sv = [&](std::int32_t wezel) { return (wezel >= 1 && wezel <= nM && numer[wezel] <= n) ? numer[wezel] : 0; };
  // 11. Dependency pairs.
  for (const TZaleznoscWezlow& z : s.ZaleznosciWezlow) {
    const std::int32_t A = sv(z.WezelA), B = sv(z.WezelB);
    if (A == 0 || B == 0) continue;
    for (int k = 0; k < 6; ++k) {
      if (z.Stopnie[k]) {
        if (kody[A][k] == 0) kody[A][k] = B;
        if (kody[B][k] == 0) kody[B][k] = A;
      } else {
        kody[A][k] = 0;
        kody[B][k] = 0;
      }
    }
  }
  // 12. Nodes on the axis of an axisymmetric model have no radial motion.
  if (h.TypModelu == 7)
    for (std::int32_t j = 1; j <= nM; ++j)
      if (sv(j) > 0 && std::fabs(WezelModelu(j).x) < 0.000001) kody[sv(j)][0] = -1;
  // 13. Released degrees of freedom.
  if (pl.WIE.Istnieje()) {
    std::vector<TZwolnienieStopni> wie;
    CzytajRekordy(pl.WIE, wie);
    for (const TZwolnienieStopni& w : wie) {
      const std::int32_t v = sv(w.Wezel);
      if (v > 0)
        for (int k = 0; k < 6; ++k)
          if (w.Stopnie[k]) kody[v][k] = -1;
      if (w.Stopnie[0]) poziome = true;
    }
  }
  // 14. A straight beam whose supports hold ux keeps its axial equations even
  // when node systems exist: removing ux at the first node would drop the
  // horizontal reaction the support gives.
  if (h.TypModelu == 3 && !poziome) poziome = podparcieX();
  if (h.TypModelu == 3 && !poziome && n >= 1) kody[1][0] = -1;
  // 15. Natural frequencies on rigid supports.
  if (h.Dynamika && !e.PodporyWezlow.empty() && !s.PodatnoscPodpor)
    for (const TPodpora& p : e.PodporyWezlow) {
      const std::int32_t v = sv(p.Wezel);
      if (v > 0)
        for (int k = 0; k < 6; ++k)
          if (p.Stopnie[k]) kody[v][k] = -1;
    }
  // 16. Equation numbers.
  std::int32_t liczba = 0;
  std::vector<TDaneSolveraNUR> nur(n);
  for (auto& r2 : nur)
    for (auto& v : r2.Rownania) v = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    for (int k = 0; k < 6; ++k) {
      const std::int32_t c = kody[i][k];
      std::int32_t& nr = nur[i - 1].Rownania[k];
      if (c == 0) {
        nr = ++liczba;
      } else if (c > 0 && c <= n && nr == 0) {
        std::int32_t& nc = nur[c - 1].Rownania[k];
        if (nc == 0) nc = ++liczba;
        nr = nc;
      }
    }
  h.LiczbaRownan = liczba;
  // 17.
  if (!ZapisUdany(pl.NUR, pl.NUR.ZapiszWszystkie(nur))) {
    ok = false;
    return;
  }
  s.WezlyElementow.clear();
  s.ZaleznosciWezlow.clear();
  // 18.
  h.LiczbaWezlowDodanych = nM - nU;
  h.LiczbaPretowDodanych = static_cast<std::int32_t>(e.ElementyPretowe.size()) - std::max(h.LiczbaPretow, 0);
  ZapiszNaglowekZadania();
  // 19. Old-form temperatures.
  if (!ZapisUdany(pl.TEB, pl.TEB.Usun())) {
    ok = false;
    return;
  }
  if (!ZapisUdany(pl.TEP, pl.TEP.Usun())) {
    ok = false;
    return;
  }
  if (h.LiczbaSchematow > 0) {
    std::vector<TSchematObciazen> war;
    CzytajRekordy(pl.WAR, war);
    const std::size_t m = std::min<std::size_t>(war.size(), h.LiczbaSchematow);
    for (std::size_t i = 0; i < m; ++i) {
      war[i].TemperaturyPretow = 0;
      war[i].TemperaturyPlyt = 0;
      if (!ZapisUdany(pl.WAR, pl.WAR.Zapisz(static_cast<std::int64_t>(i), war[i]))) {
        ok = false;
        return;
      }
    }
  }
}

}  // namespace qd6::edytor
