// The solver input records in the solver's own node numbering: .PLS, .BES,
// .WES and .NUR, with the equation numbers of every degree of freedom and
// the counts of the general record.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

namespace {

// The work shared by the steps: the model's node count with the added nodes
// (nM) and without them (nU), the solver number of each model node, the
// cursor in the element rows of the numbering, the solver's node count n, the
// constraint code of every solver degree of freedom (0 free, -1 removed, a
// node number: tied to that node), and whether the model is held horizontally.
struct DaneSolvera : KrokObliczen {
  std::int32_t nM = 0;
  std::int32_t nU = 0;
  std::vector<std::int32_t> numer{};
  std::size_t wiersz = 0;
  std::int32_t n = 0;
  std::vector<std::array<std::int32_t, 6>> kody{};
  bool poziome = false;

  // The solver nodes of the next element, in the order the numbering made
  // the rows (plane elements first, then bars).
  TWierszWezlow NastepnyWiersz() {
    if (wiersz < s.WezlyElementow.size()) return s.WezlyElementow[wiersz++];
    ++wiersz;
    return TWierszWezlow{};
  }
  void Przypisz(std::int32_t wezel, std::int32_t v) {
    if (wezel >= 1 && wezel <= nM) numer[wezel] = v;
  }
  // The solver number of a model node, 0 for one the solver does not have.
  std::int32_t Sv(std::int32_t wezel) const {
    return (wezel >= 1 && wezel <= nM && numer[wezel] <= n) ? numer[wezel] : 0;
  }
  bool PodparcieX() const {
    for (const TPodpora& p : e.PodporyWezlow)
      if (p.Stopnie[0]) return true;
    return false;
  }

  // The steps, in the order the driver calls them. A step that writes a
  // file returns false when the write failed (the message was shown): the
  // solver must not run on stale derived files.
  bool ZapiszPlaskieSolvera();
  bool ZapiszPretySolvera();
  bool ZapiszWezlySolvera();
  bool SprawdzPodparciePoziome();
  void UstawKodyStopni();
  bool ZapiszNumeryRownan();
  bool UsunStareTemperatury();
};

// .PLS: the plane elements in solver numbering. The count is that of the
// records written, so that the solver's positions agree with the file. The
// corners that object hinges moved to added nodes are read back as the user
// gave them.
bool DaneSolvera::ZapiszPlaskieSolvera() {
  h.LiczbaPlaskichSolvera = 0;
  if (e.ElementyPlaskie.empty()) return true;
  std::vector<TDaneSolveraPLS> pls;
  for (std::size_t j = 0; j < e.ElementyPlaskie.size(); ++j) {
    const TElementPlaski& el = e.ElementyPlaskie[j];
    if (el.Wezly[0] <= 0) continue;
    const TWierszWezlow w = NastepnyWiersz();
    TDaneSolveraPLS rek{};
    rek.Element = static_cast<std::int32_t>(j + 1);
    rek.Dane = el;
    for (int k = 0; k < 5; ++k)
      if (el.Wezly[k] > 0) {
        rek.Dane.Wezly[k] = w[k];
        Przypisz(el.Wezly[k], w[k]);
      }
    pls.push_back(rek);
  }
  if (!ZapisUdany(e, pl.PLS, pl.PLS.ZapiszWszystkie(pls))) return false;
  h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
  if (pl.PGO.Istnieje()) {
    std::vector<TElementPlaski> ply;
    static_cast<void>(CzytajRekordy(pl.PLY, ply));  // read only: a damaged file gives its whole records
    if (static_cast<std::int32_t>(ply.size()) > std::max(h.LiczbaPlaskich, 0)) ply.resize(h.LiczbaPlaskich);
    e.ElementyPlaskie = std::move(ply);
  }
  return true;
}

// .BES: the bars, stubs included, in solver numbering.
bool DaneSolvera::ZapiszPretySolvera() {
  h.LiczbaPretowSolvera = 0;
  if (e.ElementyPretowe.empty()) return true;
  std::vector<TDaneSolveraBES> bes;
  for (std::size_t j = 0; j < e.ElementyPretowe.size(); ++j) {
    const TPret& p = e.ElementyPretowe[j];
    if (p.Wezel1 <= 0) continue;
    const TWierszWezlow w = NastepnyWiersz();
    TDaneSolveraBES rek{};
    rek.Pret = static_cast<std::int32_t>(j + 1);
    rek.Mnoznik = 1.0f;
    rek.Dane = p;
    rek.Dane.Wezel1 = w[0];
    rek.Dane.Wezel2 = w[1];
    Przypisz(p.Wezel1, w[0]);
    Przypisz(p.Wezel2, w[1]);
    bes.push_back(rek);
  }
  if (!ZapisUdany(e, pl.BES, pl.BES.ZapiszWszystkie(bes))) return false;
  h.LiczbaPretowSolvera = static_cast<std::int32_t>(bes.size());
  return true;
}

// .WES: the solver's nodes through the inverse numbering, the user's nodes
// moved by their imperfections.
bool DaneSolvera::ZapiszWezlySolvera() {
  std::vector<std::int32_t> model(n + 1, 0);
  for (std::int32_t j = 1; j <= nM; ++j)
    if (numer[j] >= 1 && numer[j] <= n) model[numer[j]] = j;
  std::vector<TImperfekcjaWezla> imp;
  if (h.Imperfekcje) static_cast<void>(CzytajRekordy(pl.IMP, imp));  // read only: a damaged file gives its whole records
  std::vector<TDaneSolveraWES> wes(n);
  const std::vector<std::int32_t>& pierwotny = s.WezelPierwotny;
  for (std::int32_t sv = 1; sv <= n; ++sv) {
    const std::int32_t j = model[sv];
    TDaneSolveraWES& w = wes[sv - 1];
    w.Wezel = j;
    w.WezelPierwotny = (j >= 1 && j <= static_cast<std::int32_t>(pierwotny.size())) ? pierwotny[j - 1] : 0;
    const TWezel c = WezelModelu(e, j);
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
  if (!ZapisUdany(e, pl.WES, pl.WES.ZapiszWszystkie(wes))) return false;
  s.WezelPierwotny.clear();
  return true;
}

// A model that nothing holds horizontally asks whether to go on (false: the
// user stopped). A grillage and a plate need no horizontal support; a beam
// and an axisymmetric model are held otherwise.
bool DaneSolvera::SprawdzPodparciePoziome() {
  const TypModeluZadania typ = TypModelu(h);
  if (typ == TypModeluZadania::Tarcza && !e.PodporyWezlow.empty() && !PodparcieX() &&
      !KomunikatEdytora(e, "PYTANIE", "Brak podparcia poziomego", "Kontynuować?", "Tak", "Nie"))
    return false;
  if (typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta) {
    poziome = true;
    return true;
  }
  if (pl.WIE.Istnieje() || pl.ZAL.Istnieje() || pl.KIW.Istnieje()) return true;
  poziome = PodparcieX();
  if (!poziome && pl.TGR.Istnieje()) {
    std::vector<TPodloze> tgr;
    static_cast<void>(CzytajRekordy(pl.TGR, tgr));  // read only: a damaged file gives its whole records
    for (const TPodloze& t : tgr)
      if (t.Styczne) poziome = true;
  }
  if (typ != TypModeluZadania::BelkaProsta && typ != TypModeluZadania::OsiowaSymetria && !poziome)
    return KomunikatEdytora(e, "PYTANIE", "Brak podparcia poziomego", "Kontynuować?", "Tak", "Nie");
  return true;
}

// The constraint codes: those of .ROW, then the dependency pairs, the axis of
// an axisymmetric model, the released degrees of freedom, a beam's axial
// support and the rigid supports of a frequency analysis.
void DaneSolvera::UstawKodyStopni() {
  const TypModeluZadania typ = TypModelu(h);
  kody.assign(n + 1, std::array<std::int32_t, 6>{});
  {
    std::vector<TDaneSolveraROW> row;
    static_cast<void>(CzytajRekordy(pl.ROW, row));  // read only: a damaged file gives its whole records
    for (std::size_t j = 0; j < row.size() && static_cast<std::int32_t>(j) < nM; ++j) {
      const std::int32_t sv = numer[j + 1];
      if (sv < 1 || sv > n) continue;
      for (int k = 0; k < 6; ++k) kody[sv][k] = row[j].Kody[k];
    }
  }
  // A dependency pair ties the degrees of freedom it lists and frees the rest.
  for (const TZaleznoscWezlow& z : s.ZaleznosciWezlow) {
    const std::int32_t A = Sv(z.WezelA), B = Sv(z.WezelB);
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
  // A node keeps one partner a component, so pairs that join two groups
  // already tied (1-2, 3-4, then 2-3) would be lost: every pair still tied
  // after the pass joins its group, and each group then points at one node
  // of it, which points at another member.
  for (int k = 0; k < 6; ++k) {
    std::vector<std::int32_t> rodzic(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 0; i <= n; ++i) rodzic[i] = i;
    auto korzen = [&](std::int32_t x) {
      while (rodzic[x] != x) x = rodzic[x] = rodzic[rodzic[x]];
      return x;
    };
    bool laczone = false;
    for (const TZaleznoscWezlow& z : s.ZaleznosciWezlow) {
      const std::int32_t A = Sv(z.WezelA), B = Sv(z.WezelB);
      if (A == 0 || B == 0 || A == B || !z.Stopnie[k] || kody[A][k] <= 0 || kody[B][k] <= 0) continue;
      rodzic[korzen(A)] = korzen(B);
      laczone = true;
    }
    if (!laczone) continue;
    std::vector<std::int32_t> czlonek(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int32_t r = korzen(i);
      if (r == i) continue;
      kody[i][k] = r;
      if (czlonek[r] == 0) czlonek[r] = i;
    }
    for (std::int32_t r = 1; r <= n; ++r)
      if (czlonek[r] != 0) kody[r][k] = czlonek[r];
  }
  // Nodes on the axis of an axisymmetric model have no radial motion.
  if (typ == TypModeluZadania::OsiowaSymetria)
    for (std::int32_t j = 1; j <= nM; ++j)
      if (Sv(j) > 0 && std::fabs(WezelModelu(e, j).x) < 0.000001) kody[Sv(j)][0] = -1;
  if (pl.WIE.Istnieje()) {
    std::vector<TZwolnienieStopni> wie;
    static_cast<void>(CzytajRekordy(pl.WIE, wie));  // read only: a damaged file gives its whole records
    for (const TZwolnienieStopni& w : wie) {
      const std::int32_t v = Sv(w.Wezel);
      if (v > 0)
        for (int k = 0; k < 6; ++k)
          if (w.Stopnie[k]) kody[v][k] = -1;
      if (w.Stopnie[0]) poziome = true;
    }
  }
  // A straight beam whose supports hold ux keeps its axial equations even
  // when node systems exist: removing ux at the first node would drop the
  // horizontal reaction the support gives.
  if (typ == TypModeluZadania::BelkaProsta && !poziome) poziome = PodparcieX();
  if (typ == TypModeluZadania::BelkaProsta && !poziome && n >= 1) kody[1][0] = -1;
  // Natural frequencies on rigid supports.
  if (h.Dynamika && !e.PodporyWezlow.empty() && !s.PodatnoscPodpor)
    for (const TPodpora& p : e.PodporyWezlow) {
      const std::int32_t v = Sv(p.Wezel);
      if (v > 0)
        for (int k = 0; k < 6; ++k)
          if (p.Stopnie[k]) kody[v][k] = -1;
    }
}

// .NUR: equation numbers in node order; a tied degree of freedom shares the
// number of its partner.
bool DaneSolvera::ZapiszNumeryRownan() {
  std::int32_t liczba = 0;
  std::vector<TDaneSolveraNUR> nur(n);
  for (auto& r : nur)
    for (auto& v : r.Rownania) v = 0;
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
  if (!ZapisUdany(e, pl.NUR, pl.NUR.ZapiszWszystkie(nur))) return false;
  s.WezlyElementow.clear();
  s.ZaleznosciWezlow.clear();
  return true;
}

// Old-form temperatures: their files go and no load case names them.
bool DaneSolvera::UsunStareTemperatury() {
  if (!ZapisUdany(e, pl.TEB, pl.TEB.Usun()) || !ZapisUdany(e, pl.TEP, pl.TEP.Usun())) return false;
  if (h.LiczbaSchematow <= 0) return true;
  std::vector<TSchematObciazen> war;
  if (!OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return false;
  const std::size_t m = std::min<std::size_t>(war.size(), h.LiczbaSchematow);
  for (std::size_t i = 0; i < m; ++i) {
    war[i].TemperaturyPretow = 0;
    war[i].TemperaturyPlyt = 0;
    if (!ZapisUdany(e, pl.WAR, pl.WAR.Zapisz(static_cast<std::int64_t>(i), war[i]))) return false;
  }
  return true;
}

}  // namespace

void ZapiszDaneDlaSolvera(Edytor& e, bool& ok) {
  StanObliczenEdytora& s = e.Obliczenia;
  TNaglowekZadania& h = e.Naglowek();

  // Faulty hinges found by the checks stop the command.
  if (!s.ZaznaczoneWezly.empty()) {
    Wyroznij(e, Wyroznienie::ZaznaczoneWezly);
    KomunikatEdytora(e, "BŁĄD", "Źle zadane przeguby", "Usuń wyróżnione na czerwono", "OK");
    return;
  }
  DaneSolvera d{{e, s, h, e.Pliki()}};
  d.nM = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  d.nU = std::clamp(h.LiczbaWezlow, 0, d.nM);
  d.numer.assign(d.nM + 1, 0);
  ok = false;
  if (!d.ZapiszPlaskieSolvera() || !d.ZapiszPretySolvera()) return;
  d.n = std::max(h.LiczbaWezlowSolvera, 0);
  if (!d.ZapiszWezlySolvera() || !d.SprawdzPodparciePoziome()) return;
  d.UstawKodyStopni();
  if (!d.ZapiszNumeryRownan()) return;
  h.LiczbaWezlowDodanych = d.nM - d.nU;
  h.LiczbaPretowDodanych = static_cast<std::int32_t>(e.ElementyPretowe.size()) - std::max(h.LiczbaPretow, 0);
  ZapiszNaglowekZadania(e);
  ok = d.UsunStareTemperatury();
}

}  // namespace qd6::edytor
