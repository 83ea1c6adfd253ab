#include "editor/edycja/fragmenty.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "common/fragmenty_zapisane.h"
#include "common/geometria_fragmentu.h"
#include "common/osie_konstrukcyjne.h"
#include "common/plik_tekstowy.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "editor/geometria.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

// The nodes of the shown elements become the shown nodes; the nodes in
// use stay what the elements use.
void PokazWezlyElementow(Edytor& e) {
  const std::vector<std::uint8_t> uzyte = e.UzyteWezly;
  UstawFlagiWezlow(e);
  e.UzyteWezly = uzyte;
  e.DoWyboruPrety = e.WidocznePrety;
  e.DoWyboruPlaskie = e.WidocznePlaskie;
}

}  // namespace

int LiczbaOpisowFragmentow(const std::vector<std::string>& linie) {
  return static_cast<int>(OpisyFragmentow(linie).size());
}

std::vector<ZapisanyFragment> CzytajZapisaneFragmenty(const Edytor& e) {
  const std::string plik = e.zadanie.Sciezka("FRA");
  std::vector<std::string> linie;
  if (!std::filesystem::exists(plik) || !CzytajPlikTekstowy(plik, linie)) return {};
  std::vector<ZapisanyFragment> wynik;
  const std::size_t n = OpisyFragmentow(linie).size();
  for (std::size_t k = 1; k <= n; ++k) {
    ZapisanyFragment f;
    if (CzytajBlokFragmentu(linie, static_cast<int>(k), e.ElementyPretowe.size(), e.ElementyPlaskie.size(), f))
      wynik.push_back(std::move(f));
  }
  return wynik;
}

std::vector<std::string> LinieFragmentu(const Edytor& e, const std::string& opis) {
  std::vector<std::uint8_t> prety(e.ElementyPretowe.size(), 0), plaskie(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < prety.size() && i < e.WidocznePrety.size(); ++i) prety[i] = e.WidocznePrety[i] ? 1 : 0;
  for (std::size_t i = 0; i < plaskie.size() && i < e.WidocznePlaskie.size(); ++i)
    plaskie[i] = e.WidocznePlaskie[i] ? 1 : 0;
  return LinieBlokuFragmentu(opis, e.Edycja.StanFragmentu, prety, plaskie);
}

bool DopiszFragment(const Edytor& e, const std::string& opis) {
  const std::string plik = e.zadanie.Sciezka("FRA");
  if (DopiszPlikTekstowy(plik, LinieFragmentu(e, opis))) return true;
  KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik).filename().string());
  return false;
}

bool SaUsunieteElementy(const Edytor& e) {
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 < 0) return true;
  for (const TElementPlaski& p : e.ElementyPlaskie)
    if (p.Wezly[0] < 0) return true;
  return false;
}

bool PokazZapisanyFragment(Edytor& e, const ZapisanyFragment& f, std::int32_t numer) {
  std::vector<std::uint8_t> prety(e.ElementyPretowe.size(), 0), plaskie(e.ElementyPlaskie.size(), 0);
  bool cos = false;
  for (std::size_t i = 0; i < prety.size() && i < f.Prety.size(); ++i) {
    prety[i] = f.Prety[i];
    cos = cos || (prety[i] && e.ElementyPretowe[i].Wezel1 > 0);
  }
  for (std::size_t i = 0; i < plaskie.size() && i < f.Plaskie.size(); ++i) {
    plaskie[i] = f.Plaskie[i];
    cos = cos || (plaskie[i] && e.ElementyPlaskie[i].Wezly[0] > 0);
  }
  if (!cos) return false;
  StanEdycji& s = e.Edycja;
  s.PoprzednieFragmenty.push_back({s.StanFragmentu, s.NumerZapisanegoFragmentu, e.WidocznePrety, e.WidocznePlaskie});
  e.WidocznePrety = std::move(prety);
  e.WidocznePlaskie = std::move(plaskie);
  // A saved whole model (kind 0) is still a fragment picked from the list.
  s.StanFragmentu = f.Stan != 0 ? f.Stan : 16;
  s.NumerZapisanegoFragmentu = numer;
  PokazWezlyElementow(e);
  return true;
}

bool CofnijFragment(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.PoprzednieFragmenty.empty()) return false;
  StanEdycji::PoprzedniFragment p = std::move(s.PoprzednieFragmenty.back());
  s.PoprzednieFragmenty.pop_back();
  // Flags of a model that has since lost or gained elements: the new ones
  // are shown.
  p.Prety.resize(e.ElementyPretowe.size(), 1);
  p.Plaskie.resize(e.ElementyPlaskie.size(), 1);
  e.WidocznePrety = std::move(p.Prety);
  e.WidocznePlaskie = std::move(p.Plaskie);
  s.StanFragmentu = p.Stan;
  s.NumerZapisanegoFragmentu = p.NumerZapisanego;
  PokazWezlyElementow(e);
  return true;
}

namespace {

// The fragment shown before goes to the history, for "Cofnij".
void ZapamietajPoprzedni(Edytor& e) {
  StanEdycji& s = e.Edycja;
  s.PoprzednieFragmenty.push_back({s.StanFragmentu, s.NumerZapisanegoFragmentu, e.WidocznePrety, e.WidocznePlaskie});
}

}  // namespace

bool JestTypPodpory(const Edytor& e, std::uint8_t rodzaj) {
  std::vector<TTypPodpory> typy;
  if (!e.zadanie.Pliki.TYP.Istnieje() || e.zadanie.Pliki.TYP.CzytajWszystkie(typy) != StanPliku::Ok) return false;
  return std::any_of(typy.begin(), typy.end(), [rodzaj](const TTypPodpory& t) { return t.Rodzaj == static_cast<TRodzajPodpory>(rodzaj); });
}

bool SaPodpory(const Edytor& e) {
  return !e.PodporyWezlow.empty() || e.zadanie.Naglowek.LiczbaPodpor > 0 || e.zadanie.Pliki.PTX.Istnieje();
}

bool FragmentTylkoPodpory(Edytor& e, std::uint8_t rodzaj) {
  std::vector<TTypPodpory> typy;
  if (rodzaj != 0 &&
      (!e.Pliki().TYP.Istnieje() || !OdczytUdany(e, e.Pliki().TYP, e.Pliki().TYP.CzytajWszystkie(typy))))
    return false;
  const std::size_t n = std::max(e.LiczbaWezlow(), 0);
  std::vector<std::uint8_t> wezly(n, 0);
  bool jest = false;
  auto zaznacz = [&](std::int32_t w) {
    if (w < 1 || static_cast<std::size_t>(w) > n) return;
    wezly[w - 1] = 1;
    jest = true;
  };
  std::vector<TPodpora> podpory = e.PodporyWezlow;
  if (podpory.empty() && e.Pliki().POD.Istnieje() && !OdczytUdany(e, e.Pliki().POD, e.Pliki().POD.CzytajWszystkie(podpory)))
    return false;
  for (const TPodpora& p : podpory) {
    if (rodzaj != 0 &&
        (p.Typ < 1 || static_cast<std::size_t>(p.Typ) > typy.size() || typy[p.Typ - 1].Rodzaj != static_cast<TRodzajPodpory>(rodzaj)))
      continue;
    zaznacz(p.Wezel);
  }
  if (rodzaj == 0 && e.Pliki().PTX.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    if (!OdczytUdany(e, e.Pliki().PTX, e.Pliki().PTX.CzytajWszystkie(opisy))) return false;
    for (const TOpisPodpory& p : opisy) zaznacz(p.Wezel);
  }
  if (!jest) return false;
  ZapamietajPoprzedni(e);
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 0);
  e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 0);
  e.DoWyboruPrety = e.WidocznePrety;
  e.DoWyboruPlaskie = e.WidocznePlaskie;
  e.WidoczneWezly = std::move(wezly);
  e.Edycja.StanFragmentu = 9;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  return true;
}

bool SaElementyWylaczaneWSchematach(const Edytor& e) {
  return e.zadanie.Pliki.ZMB.Istnieje() || e.zadanie.Pliki.ZME.Istnieje();
}

void PokazAktualnyFragment(Edytor& e, bool zapamietaj) {
  if (zapamietaj) ZapamietajPoprzedni(e);
  const TObciazeniaSchematu& o = e.Obciazenia;
  const std::size_t n = static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0));
  std::vector<std::uint8_t> wezly(n, 0);
  auto pokaz = [&](std::int32_t w) {
    if (w >= 1 && static_cast<std::size_t>(w) <= n) wezly[static_cast<std::size_t>(w - 1)] = 1;
  };
  auto wylaczony = [](const std::vector<std::uint8_t>& f, std::size_t i) { return i < f.size() && f[i] != 0; };
  if (e.Pliki().ZMB.Istnieje())
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& b = e.ElementyPretowe[i];
      if (b.Wezel1 <= 0 || wylaczony(o.ZmienionePrety, i)) continue;
      pokaz(b.Wezel1);
      pokaz(b.Wezel2);
    }
  if (e.Pliki().ZME.Istnieje())
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& p = e.ElementyPlaskie[i];
      if (p.Wezly[0] <= 0 || wylaczony(o.ZmienionePlaskie, i)) continue;
      for (std::int32_t w : p.Wezly) pokaz(w);
    }
  e.WidoczneWezly = std::move(wezly);
  e.Edycja.StanFragmentu = 10;
  e.Edycja.NumerZapisanegoFragmentu = 0;
}

void PokazUsunieteFragmentu(Edytor& e) {
  e.WidocznePrety.resize(e.ElementyPretowe.size(), 0);
  e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 0);
  auto odwroc = [](std::vector<std::uint8_t>& f) {
    if (std::find(f.begin(), f.end(), 1) == f.end()) return false;
    for (std::uint8_t& v : f) v = v == 1 ? 0 : 1;
    return true;
  };
  const bool prety = odwroc(e.WidocznePrety), plaskie = odwroc(e.WidocznePlaskie);
  const std::size_t lw = std::max(e.LiczbaWezlow(), 0);
  std::vector<std::uint8_t> wezly(lw, 0);
  auto zaznacz = [&](std::int32_t w) {
    if (w >= 1 && static_cast<std::size_t>(w) <= lw) wezly[w - 1] = 1;
  };
  for (std::size_t i = 0; prety && i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0 || !e.WidocznePrety[i]) continue;
    zaznacz(p.Wezel1);
    zaznacz(p.Wezel2);
  }
  for (std::size_t i = 0; plaskie && i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    if (p.Wezly[0] <= 0 || !e.WidocznePlaskie[i]) continue;
    for (std::int32_t w : p.Wezly) zaznacz(w);
  }
  e.WidoczneWezly = std::move(wezly);
  e.DoWyboruPrety = e.WidocznePrety;
  e.DoWyboruPlaskie = e.WidocznePlaskie;
}

bool SaPlaskieNaPodlozu(const Edytor& e) {
  std::vector<TPodlozeElementu> r;
  if (!e.zadanie.Pliki.EGR.Istnieje() || e.zadanie.Pliki.EGR.CzytajWszystkie(r) != StanPliku::Ok) return false;
  return std::any_of(r.begin(), r.end(), [](const TPodlozeElementu& p) { return p.Element > 0; });
}

bool FragmentNaPodlozu(Edytor& e, bool usun) {
  std::vector<TPodlozeElementu> r;
  if (!e.Pliki().EGR.Istnieje() || !OdczytUdany(e, e.Pliki().EGR, e.Pliki().EGR.CzytajWszystkie(r))) return false;
  std::vector<std::uint8_t> plaskie(e.ElementyPlaskie.size(), 0);
  for (const TPodlozeElementu& p : r)
    if (p.Element > 0 && static_cast<std::size_t>(p.Element) <= plaskie.size()) plaskie[p.Element - 1] = 1;
  if (usun)
    for (std::uint8_t& f : plaskie) f = f ? 0 : 1;
  bool jest = false;
  for (std::size_t k = 0; k < plaskie.size(); ++k) jest = jest || (plaskie[k] && e.ElementyPlaskie[k].Wezly[0] > 0);
  if (!jest) return false;
  ZapamietajPoprzedni(e);
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 0);
  e.WidocznePlaskie = std::move(plaskie);
  e.Edycja.StanFragmentu = 15;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
  return true;
}

bool ZaznaczPolprzestrzen(const Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c, double t,
                          std::vector<std::uint8_t>& prety, std::vector<std::uint8_t>& plaskie) {
  TMacierz3 osie{};
  if (!NormalnaTrojkata(a, b, c, osie)) return false;
  const TPunkt3 n{osie[0][2], osie[1][2], osie[2][2]};
  const std::size_t lw = e.WspolrzedneWezlow.size();
  auto wezel = [&](std::int32_t w, TPunkt3& p) {
    w = std::abs(w);
    if (w < 1 || static_cast<std::size_t>(w) > lw) return false;
    const TWezel& q = e.WspolrzedneWezlow[w - 1];
    p = {q.x, q.y, q.z};
    return true;
  };
  auto poStronie = [&](const TPunkt3& m) { return (m.x - a.x) * n.x + (m.y - a.y) * n.y + (m.z - a.z) * n.z > -t; };
  auto flaga = [](const std::vector<std::uint8_t>& f, std::size_t i) { return i >= f.size() || f[i] != 0; };
  prety.assign(e.ElementyPretowe.size(), 0);
  for (std::size_t i = 0; i < prety.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    TPunkt3 p1, p2;
    if (p.Wezel1 <= 0 || !flaga(e.WidocznePrety, i) || !wezel(p.Wezel1, p1) || !wezel(p.Wezel2, p2)) continue;
    prety[i] = poStronie({(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2}) ? 1 : 0;
  }
  plaskie.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < plaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0 || !flaga(e.WidocznePlaskie, i)) continue;
    TPunkt3 m{}, q;
    int k = 0;
    for (int j = 0; j < 4; ++j)
      if (el.Wezly[j] != 0 && wezel(el.Wezly[j], q)) {
        m = {m.x + q.x, m.y + q.y, m.z + q.z};
        ++k;
      }
    if (k == 0) continue;
    plaskie[i] = poStronie({m.x / k, m.y / k, m.z / k}) ? 1 : 0;
  }
  return true;
}

void ZastosujPolprzestrzen(Edytor& e, const std::vector<std::uint8_t>& prety, const std::vector<std::uint8_t>& plaskie,
                           bool usun) {
  ZapamietajPoprzedni(e);
  auto zostaje = [usun](const std::vector<std::uint8_t>& z, std::size_t i) {
    const bool zaznaczony = i < z.size() && z[i] != 0;
    return usun ? !zaznaczony : zaznaczony;
  };
  e.WidocznePrety.resize(e.ElementyPretowe.size(), 1);
  for (std::size_t i = 0; i < e.WidocznePrety.size(); ++i)
    if (!zostaje(prety, i)) e.WidocznePrety[i] = 0;
  e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 1);
  for (std::size_t i = 0; i < e.WidocznePlaskie.size(); ++i)
    if (!zostaje(plaskie, i)) e.WidocznePlaskie[i] = 0;
  e.Edycja.StanFragmentu = 16;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
}

namespace {

PunktFragmentu Punkt(const TPunkt3& p) { return {p.x, p.y, p.z}; }

// Every node (shown or not) flagged by the test of its point.
template <class F>
std::vector<std::uint8_t> Wezly(const Edytor& e, F test) {
  std::vector<std::uint8_t> w(e.WspolrzedneWezlow.size(), 0);
  for (std::size_t i = 0; i < w.size(); ++i) {
    const TWezel& q = e.WspolrzedneWezlow[i];
    w[i] = test(TPunkt3{q.x, q.y, q.z}, i) ? 1 : 0;
  }
  return w;
}

WezelFragmentu WezelEdytora(const Edytor& e) {
  return [&e](std::size_t i) {
    const TWezel& q = e.WspolrzedneWezlow[i];
    return PunktFragmentu{q.x, q.y, q.z};
  };
}

}  // namespace

bool ZaznaczStozek(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, const TPunkt3& p4,
                   double t, std::vector<std::uint8_t>& wezly) {
  return WezlyNaStozku(Punkt(p1), Punkt(p2), Punkt(p3), Punkt(p4), e.WspolrzedneWezlow.size(), WezelEdytora(e), t,
                       wezly);
}

bool ZaznaczWalec(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, double t,
                  std::vector<std::uint8_t>& wezly) {
  return WezlyNaWalcu(Punkt(p1), Punkt(p2), Punkt(p3), e.WspolrzedneWezlow.size(), WezelEdytora(e), t, wezly);
}

bool ZaznaczPlaszczyzne(const Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, double t,
                        std::vector<std::uint8_t>& wezly) {
  auto pokazany = [&e](std::size_t i) { return i >= e.WidoczneWezly.size() || e.WidoczneWezly[i] != 0; };
  return WezlyNaPlaszczyznie(Punkt(p1), Punkt(p2), Punkt(p3), e.WspolrzedneWezlow.size(), WezelEdytora(e), pokazany,
                             t, wezly);
}

void ZastosujWyborWezlow(Edytor& e, const std::vector<std::uint8_t>& wezly, bool usun, std::uint8_t stan) {
  ZapamietajPoprzedni(e);
  auto wybrany = [&wezly](std::int32_t n) {
    n = std::abs(n);
    return n >= 1 && static_cast<std::size_t>(n) <= wezly.size() && wezly[n - 1] != 0;
  };
  e.WidocznePrety.resize(e.ElementyPretowe.size(), 1);
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0) continue;
    const bool wewnatrz = wybrany(p.Wezel1) && wybrany(p.Wezel2);
    if (usun == wewnatrz) e.WidocznePrety[i] = 0;
  }
  e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 1);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    bool wewnatrz = true;
    for (std::int32_t w : el.Wezly)
      if (w > 0 && !wybrany(w)) wewnatrz = false;
    if (usun == wewnatrz) e.WidocznePlaskie[i] = 0;
  }
  e.Edycja.StanFragmentu = stan;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
}

bool FragmentWgListy(Edytor& e, std::uint8_t rodzaj, const std::vector<std::uint8_t>& wybrane, bool usun,
                     bool zapamietaj) {
  auto jest = [&wybrane](int n) { return n >= 1 && static_cast<std::size_t>(n) <= wybrane.size() && wybrane[n - 1]; };
  if (zapamietaj) ZapamietajPoprzedni(e);
  const bool prety = rodzaj == 7 || rodzaj == 8, plaskie = rodzaj == 7 || rodzaj == 9;
  bool cos = false;
  if (prety) {
    e.WidocznePrety.assign(e.ElementyPretowe.size(), 0);
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if (p.Wezel1 <= 0) continue;
      const bool w = rodzaj == 7 ? jest(p.Material) || jest(p.Material2) : jest(p.Przekroj) || jest(p.Przekroj2);
      e.WidocznePrety[i] = w != usun ? 1 : 0;
      cos = cos || e.WidocznePrety[i];
    }
  }
  if (plaskie) {
    e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 0);
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& p = e.ElementyPlaskie[i];
      if (p.Wezly[0] <= 0) continue;
      const bool w = rodzaj == 7 ? jest(p.Material) || jest(p.Material2) : jest(p.Grubosc) || jest(p.Grubosc2);
      e.WidocznePlaskie[i] = w != usun ? 1 : 0;
      cos = cos || e.WidocznePlaskie[i];
    }
  }
  e.Edycja.StanFragmentu = rodzaj;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
  if (rodzaj == 9) {
    // By thickness the nodes are those of the shown plane elements alone:
    // a bar on none of them is not shown.
    e.WidoczneWezly.assign(e.WspolrzedneWezlow.size(), 0);
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      if (i >= e.WidocznePlaskie.size() || !e.WidocznePlaskie[i] || e.ElementyPlaskie[i].Wezly[0] <= 0) continue;
      for (std::int32_t w : e.ElementyPlaskie[i].Wezly)
        if (w > 0 && static_cast<std::size_t>(w) <= e.WidoczneWezly.size()) e.WidoczneWezly[w - 1] = 1;
    }
  }
  return cos;
}

bool ZastosujGrupyFragmentu(Edytor& e, bool usun, bool zapamietaj) {
  if (zapamietaj) ZapamietajPoprzedni(e);
  auto wybrana = [&e](std::uint8_t g) {
    return g >= 1 && g <= e.GrupyElementow.size() && e.GrupyElementow[g - 1].Oznaczona != 0;
  };
  bool cos = false;
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0) continue;
    e.WidocznePrety[i] = wybrana(p.Grupa) != usun ? 1 : 0;
    cos = cos || e.WidocznePrety[i];
  }
  e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    if (p.Wezly[0] <= 0) continue;
    e.WidocznePlaskie[i] = wybrana(p.Grupa) != usun ? 1 : 0;
    cos = cos || e.WidocznePlaskie[i];
  }
  e.Edycja.StanFragmentu = 5;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
  return cos;
}

void PokazCalyModel(Edytor& e) {
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 1);
  e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 1);
  e.Edycja.StanFragmentu = 0;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
}

bool FragmentPokazany(const Edytor& e) { return e.Edycja.StanFragmentu != 0; }

std::int32_t NastepnyCyklicznie(std::int32_t numer, std::int32_t krok, std::int32_t n) {
  if (n < 1) return 0;
  const std::int32_t k = numer + krok;
  return k < 1 ? n : k > n ? 1 : k;
}

std::vector<std::uint8_t> WezlyWZakresie(const Edytor& e, const std::array<double, 6>& zakres,
                                        const std::array<double, 3>& odchylki) {
  return Wezly(e, [&](const TPunkt3& p, std::size_t) {
    const double v[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k)
      if (v[k] < zakres[2 * k] - odchylki[k] || v[k] > zakres[2 * k + 1] + odchylki[k]) return false;
    return true;
  });
}

bool WezlyWPlaszczyznieOsi(const Edytor& e, const TOsKonstrukcyjna& os, std::vector<std::uint8_t>& wezly) {
  return WezlyNaOsiKonstrukcyjnej(
      os, e.WspolrzedneWezlow.size(),
      [&e](std::size_t i) {
        const TWezel& q = e.WspolrzedneWezlow[i];
        return std::array<double, 3>{q.x, q.y, q.z};
      },
      e.zadanie.Naglowek.Odchylka, wezly);
}

namespace {

// The bars and plane elements not removed lying wholly on the nodes get
// their flag (inverted when `odwroc`).
void FlagiNaWezlach(Edytor& e, const std::vector<std::uint8_t>& wezly, bool odwroc) {
  auto wybrany = [&wezly](std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= wezly.size() && wezly[n - 1] != 0;
  };
  e.WidocznePrety.assign(e.ElementyPretowe.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    const bool na = p.Wezel1 > 0 && wybrany(p.Wezel1) && wybrany(p.Wezel2);
    e.WidocznePrety[i] = na != odwroc ? 1 : 0;
  }
  e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    bool na = el.Wezly[0] > 0;
    for (std::int32_t w : el.Wezly)
      if (w > 0 && !wybrany(w)) na = false;
    e.WidocznePlaskie[i] = na != odwroc ? 1 : 0;
  }
  e.Edycja.StanFragmentu = 4;
  e.Edycja.NumerZapisanegoFragmentu = 0;
}

}  // namespace

void FragmentWgOsi(Edytor& e, const std::vector<std::uint8_t>& wezly, bool usun) {
  FlagiNaWezlach(e, wezly, usun);
  PokazWezlyElementow(e);
}

bool FragmentJednejOsi(Edytor& e, const std::vector<std::uint8_t>& wezly) {
  FlagiNaWezlach(e, wezly, false);
  PokazWezlyElementow(e);
  const bool cos = std::find(e.WidocznePrety.begin(), e.WidocznePrety.end(), 1) != e.WidocznePrety.end() ||
                   std::find(e.WidocznePlaskie.begin(), e.WidocznePlaskie.end(), 1) != e.WidocznePlaskie.end();
  // The nodes of the plane are shown even where no element of it is.
  e.WidoczneWezly = wezly;
  e.WidoczneWezly.resize(std::max(e.LiczbaWezlow(), 0), 0);
  return cos;
}

bool FragmentBelkiPlyty(Edytor& e, std::int32_t biezaca) {
  std::vector<std::uint8_t> plaskie(e.ElementyPlaskie.size(), 0);
  std::vector<std::uint8_t> wezly(e.WspolrzedneWezlow.size(), 0);
  bool jest = false;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    if (p.Wezly[0] <= 0 || p.BelkaWPlycie + 1 != biezaca) continue;
    plaskie[i] = 1;
    jest = true;
    for (std::int32_t w : p.Wezly)
      if (w > 0 && static_cast<std::size_t>(w) <= wezly.size()) wezly[w - 1] = 1;
  }
  if (!jest) return false;
  e.WidocznePlaskie = std::move(plaskie);
  e.Edycja.StanFragmentu = 1;
  e.Edycja.NumerZapisanegoFragmentu = 0;
  PokazWezlyElementow(e);
  // The beam's nodes alone are shown: the bars keep their flags but are
  // drawn only where both their ends lie on the beam.
  e.WidoczneWezly = std::move(wezly);
  return true;
}

}  // namespace qd6::edytor
