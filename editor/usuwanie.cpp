#include "editor/usuwanie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "common/typ_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

// Renumbering of one kind of item: nowy[i] is the new number of old item i,
// 0 for a dropped item.
struct Mapa {
  std::vector<std::int32_t> nowy;  // index 0 unused
  std::int32_t stara = 0;
  std::int32_t liczba = 0;

  Mapa() = default;
  explicit Mapa(const std::vector<std::uint8_t>& zostaje) : nowy(zostaje.size() + 1, 0) {
    stara = static_cast<std::int32_t>(zostaje.size());
    for (std::size_t i = 0; i < zostaje.size(); ++i)
      if (zostaje[i]) nowy[i + 1] = ++liczba;
  }
  bool Zostaje(std::int64_t n) const { return n >= 1 && n <= stara && nowy[n] > 0; }
  std::int32_t operator()(std::int32_t n) const { return Zostaje(n) ? nowy[n] : 0; }
};

// Carries one file over: `przenies` keeps (true) and renumbers a record. A
// file left without records is erased; an absent file is skipped.
template <class T, class F>
void Przenies(const Edytor& e, const PlikZadania& plik, F przenies) {
  if (!plik.Istnieje()) return;
  std::vector<T> rek, zapis;
  static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(rek)));  // after its message the whole records go on
  for (T r : rek)
    if (przenies(r)) zapis.push_back(r);
  static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, zapis)));  // its message is shown
}

TPunkt3 Punkt(const Edytor& e, std::int64_t n) {
  n = std::llabs(n);
  if (n < 1 || n > static_cast<std::int64_t>(e.WspolrzedneWezlow.size())) return {};
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

TPunkt3 SrodekPreta(const Edytor& e, const TPret& p) {
  TPunkt3 a = Punkt(e, p.Wezel1), b = Punkt(e, p.Wezel2);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

TPunkt3 SrodekPlaskiego(const Edytor& e, const TElementPlaski& el) {
  TPunkt3 s;
  const int n = el.Wezly[3] < 1 ? 3 : 4;
  for (int i = 0; i < n; ++i) {
    TPunkt3 p = Punkt(e, el.Wezly[i]);
    s.x += p.x / n;
    s.y += p.y / n;
    s.z += p.z / n;
  }
  return s;
}

void PoliczUsuniete(Edytor& e) {
  e.LiczbaUsunietychPretow = static_cast<std::int32_t>(
      std::count_if(e.ElementyPretowe.begin(), e.ElementyPretowe.end(), [](const TPret& p) { return p.Wezel1 < 0; }));
  e.LiczbaUsunietychPlaskich = static_cast<std::int32_t>(std::count_if(
      e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), [](const TElementPlaski& p) { return p.Wezly[0] < 0; }));
}

}  // namespace

void UsunElementyWybor(Edytor& e, bool prety) {
  Sufler(e, "Elementy/Usuń");
  if (prety) {
    e.TrybUsuwaniaElementow = static_cast<int>(TrybUsuwania::UsunPrety);
    e.DoWyboruPrety = e.WidocznePrety;
    e.DoWyboruPrety.resize(e.ElementyPretowe.size(), 0);
  } else {
    e.TrybUsuwaniaElementow = static_cast<int>(TrybUsuwania::UsunPlaskie);
    e.DoWyboruPlaskie.assign(e.ElementyPlaskie.size(), 1);
  }
}

void UsunElementyWybrane(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const bool prety = e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::UsunPrety);
  std::set<std::int32_t> wybrane;
  for (std::int32_t n : e.ZbiorWyboru) {
    if (prety) {
      if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
      TPret& p = e.ElementyPretowe[n - 1];
      if (p.Wezel1 <= 0) continue;  // picked twice or already removed
      p.Wezel1 = -p.Wezel1;
      e.WidocznePrety.resize(e.ElementyPretowe.size(), 0);
      e.WidocznePrety[n - 1] = 0;
    } else {
      if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
      TElementPlaski& p = e.ElementyPlaskie[n - 1];
      if (p.Wezly[0] <= 0) continue;
      p.Wezly[0] = -p.Wezly[0];
      e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 0);
      e.WidocznePlaskie[n - 1] = 0;
    }
    wybrane.insert(n);
  }
  // Nodes stay shown only while a shown element uses them.
  const std::vector<std::uint8_t> uzyte = e.UzyteWezly;
  UstawFlagiWezlow(e);
  e.UzyteWezly = uzyte;
  e.Naglowek().ModelZmieniony = 1;
  PoliczUsuniete(e);

  PlikiZadania& pl = e.Pliki();
  if (prety && pl.LIB.Istnieje()) {
    std::vector<TObcLiniowe> lib;
    static_cast<void>(OdczytUdany(e, pl.LIB, pl.LIB.CzytajWszystkie(lib)));  // after its message the whole records go on
    bool zmiana = false;
    for (TObcLiniowe& r : lib)
      if (r.Element > 0 && wybrane.count(r.Element)) {
        r.Element = -r.Element;
        zmiana = true;
      }
    if (zmiana) static_cast<void>(ZapisUdany(e, pl.LIB, pl.LIB.ZapiszWszystkie(lib)));  // its message is shown
  }
  if (pl.EGR.Istnieje()) {
    std::vector<TPodlozeElementu> egr;
    static_cast<void>(OdczytUdany(e, pl.EGR, pl.EGR.CzytajWszystkie(egr)));  // after its message the whole records go on
    const TypModeluZadania typ = e.TypModelu();
    // A shell worked as a wall names sides of its plane elements in every
    // record (a node at 4 above 0 too), like a wall.
    const bool prety3D =
        typ == TypModeluZadania::Powloka && !e.Naglowek().TylkoTarcza && e.LiczbaPretow() > 0 && e.LiczbaPlaskich() > 0;
    bool zmiana = false;
    for (TPodlozeElementu& g : egr) {
      bool trafiony = false;
      if (prety3D) {
        if (prety) trafiony = g.Wezel1 > 0 && wybrane.count(g.Element);
        else trafiony = g.Wezel1 == 0 && g.Element > 0 && wybrane.count(g.Element);
      } else {
        const bool naPretach = ModelPretowy(typ) || (typ == TypModeluZadania::Powloka && !e.Naglowek().TylkoTarcza &&
                                                     e.LiczbaPretow() > 0 && e.LiczbaPlaskich() == 0);
        trafiony = naPretach == prety && wybrane.count(std::abs(g.Element));
      }
      if (trafiony) {
        g.Element = 0;
        zmiana = true;
      }
    }
    if (zmiana) {
      std::vector<TPodlozeElementu> zostaja;
      for (const auto& g : egr)
        if (g.Element != 0) zostaja.push_back(g);
      static_cast<void>(ZapisUdany(e, pl.EGR, ZapiszLubUsun(pl.EGR, zostaja)));  // its message is shown
    }
  }
}

void PrzywrocElementyWybor(Edytor& e, bool prety) {
  Sufler(e, "Elementy/Przywróć");
  e.TrybUsuwaniaElementow = static_cast<int>(prety ? TrybUsuwania::PrzywrocPrety : TrybUsuwania::PrzywrocPlaskie);
  e.WidoczneWezly.resize(e.WspolrzedneWezlow.size(), 0);
  auto pokaz = [&](std::int64_t w) {
    w = std::llabs(w);
    if (w >= 1 && w <= static_cast<std::int64_t>(e.WidoczneWezly.size())) e.WidoczneWezly[w - 1] = 1;
  };
  if (prety) {
    e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 0);
    for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
      const TPret& p = e.ElementyPretowe[b];
      if (p.Wezel1 >= 0) continue;
      e.DoWyboruPrety[b] = 1;
      pokaz(p.Wezel1);
      pokaz(p.Wezel2);
    }
  } else {
    e.DoWyboruPlaskie.assign(e.ElementyPlaskie.size(), 0);
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& p = e.ElementyPlaskie[i];
      if (p.Wezly[0] >= 0) continue;
      e.DoWyboruPlaskie[i] = 1;
      for (std::int32_t w : p.Wezly)
        if (w != 0) pokaz(w);
    }
  }
}

void PrzywrocElementyWybrane(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const bool prety = e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPrety);
  const auto liczba = static_cast<std::int32_t>(prety ? e.ElementyPretowe.size() : e.ElementyPlaskie.size());
  std::vector<std::int32_t> wybor;
  for (std::int32_t n : e.ZbiorWyboru)
    if (n >= 1 && n <= liczba) wybor.push_back(n);
  // Of elements lying on top of each other only the one picked last comes
  // back.
  auto srodek = [&](std::int32_t n) {
    return prety ? SrodekPreta(e, e.ElementyPretowe[n - 1]) : SrodekPlaskiego(e, e.ElementyPlaskie[n - 1]);
  };
  std::vector<std::int32_t> zostaja;
  for (std::size_t i = 0; i < wybor.size(); ++i) {
    const TPunkt3 a = srodek(wybor[i]);
    bool duplikat = false;
    for (std::size_t j = i + 1; j < wybor.size() && !duplikat; ++j) {
      const TPunkt3 b = srodek(wybor[j]);
      duplikat = std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6 && std::fabs(a.z - b.z) <= 1e-6;
    }
    if (!duplikat) zostaja.push_back(wybor[i]);
  }
  for (std::int32_t n : zostaja) {
    if (prety) {
      TPret& p = e.ElementyPretowe[n - 1];
      if (p.Wezel1 >= 0) continue;
      p.Wezel1 = -p.Wezel1;
      e.WidocznePrety.resize(e.ElementyPretowe.size(), 0);
      e.WidocznePrety[n - 1] = 1;
    } else {
      TElementPlaski& p = e.ElementyPlaskie[n - 1];
      if (p.Wezly[0] >= 0) continue;
      p.Wezly[0] = -p.Wezly[0];
      e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 0);
      e.WidocznePlaskie[n - 1] = 1;
    }
  }
  PoliczUsuniete(e);
  UstawFlagiWezlow(e);
  e.Naglowek().ModelZmieniony = 1;
}

namespace {

// The work shared by the steps of one delete: the counts before it, the
// renumbering maps of nodes, bars and plane elements, the load cases and the
// point forces checked before anything changed, and the visibility of what
// stays.
struct Kasowanie {
  Edytor& e;
  TNaglowekZadania& h;
  PlikiZadania& pl;
  bool pytaj = false;
  std::int32_t staraLiczbaWezlow = 0;
  std::int32_t staraLiczbaPretow = 0;
  std::int32_t staraLiczbaPlaskich = 0;
  std::vector<std::uint8_t> pretZostaje{}, plaskiZostaje{};
  Mapa W{}, B{}, P{};
  std::vector<TSchematObciazen> war{};
  std::int32_t nSchematow = 0;
  bool obciazenia = false;
  std::vector<TSilaSkupiona> sku{};
  bool robSku = false;
  std::vector<std::uint8_t> widocznePrety{}, widocznePlaskie{};

  bool JakisSchemat(std::uint8_t TSchematObciazen::*flaga) const {
    for (std::int32_t s = 0; s < nSchematow; ++s)
      if (war[s].*flaga) return true;
    return false;
  }
  bool SchematOk(std::int32_t s) const { return s >= 1 && s <= nSchematow; }

  // The steps, in the order the driver calls them.
  void OznaczZdegenerowanePlaskie();
  void MapyKasowania();
  void CzytajSchematyKasowania();
  bool PrzeniesSilySkupione();
  bool PrzepiszWezly();
  void PrzepiszPrety();
  void PrzepiszPlaskie();
  void PrzenumerujPrzeguby();
  void PrzenumerujPodpory();
  void PrzenumerujPodloze();
  void PrzenumerujUkladyIZmiany();
  void PrzeniesObciazenia();
  void PrzepiszZbrojenie();
  void ZapiszLiczbyIWidocznosc();
};

// A record naming one node stays when the node stays, renumbered.
bool PrzezWezel(const Mapa& W, std::int32_t& w) {
  if (!W.Zostaje(w)) return false;
  w = W(w);
  return true;
}

// Sets each case's flag of one load kind by whether the case kept a record.
void UstawFlagiSchematow(Kasowanie& k, std::uint8_t TSchematObciazen::*flaga, const std::set<std::int32_t>& ma) {
  for (std::int32_t s = 0; s < k.nSchematow; ++s) k.war[s].*flaga = ma.count(s + 1) ? 1 : 0;
}

// Carries one load kind over when some case holds it: `przenies` keeps (true)
// and renumbers a record; the case's flag then tells whether it kept one.
template <class T, class F>
void PrzeniesObciazenie(const Edytor& e, Kasowanie& k, const PlikZadania& plik, std::uint8_t TSchematObciazen::*flaga, F przenies) {
  if (!k.JakisSchemat(flaga)) return;
  std::set<std::int32_t> ma;
  Przenies<T>(e, plik, [&](T& r) {
    if (!przenies(r)) return false;
    ma.insert(r.Schemat);
    return true;
  });
  UstawFlagiSchematow(k, flaga, ma);
}

// A load on a bar stays with its bar, renumbered.
template <class T>
void PrzeniesObciazeniePretow(const Edytor& e, Kasowanie& k, const PlikZadania& plik, std::uint8_t TSchematObciazen::*flaga,
                              std::int32_t T::*pret) {
  PrzeniesObciazenie<T>(e, k, plik, flaga, [&](T& r) {
    std::int32_t& b = r.*pret;
    if (!k.SchematOk(r.Schemat) || b < 1 || b > k.staraLiczbaPretow || !k.B.Zostaje(b)) return false;
    b = k.B(b);
    return true;
  });
}

// Plane elements without a third node or without area are marked for removal
// (a negative first node).
void Kasowanie::OznaczZdegenerowanePlaskie() {
  const double prog = static_cast<double>(h.LiczbaMinimalna) * h.LiczbaMinimalna;
  for (TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    bool zdegenerowany = false;
    if (el.Wezly[2] == 0 || std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany)) < prog || zdegenerowany)
      el.Wezly[0] = -el.Wezly[0];
  }
}

// The renumbering maps: the elements that stay (a positive first node) and
// the nodes they use.
void Kasowanie::MapyKasowania() {
  std::vector<std::uint8_t> wezelZostaje(std::max(staraLiczbaWezlow, 0), 0);
  auto uzyj = [&](std::int32_t w) {
    if (w >= 1 && w <= staraLiczbaWezlow) wezelZostaje[w - 1] = 1;
  };
  pretZostaje.assign(e.ElementyPretowe.size(), 0);
  plaskiZostaje.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    pretZostaje[b] = p.Wezel1 > 0;
    if (pretZostaje[b]) {
      uzyj(p.Wezel1);
      uzyj(p.Wezel2);
    }
  }
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& p = e.ElementyPlaskie[i];
    plaskiZostaje[i] = p.Wezly[0] > 0;
    if (plaskiZostaje[i])
      for (std::int32_t w : p.Wezly) uzyj(w);
  }
  W = Mapa(wezelZostaje);
  B = Mapa(pretZostaje);
  P = Mapa(plaskiZostaje);
}

// Load cases, read once; their flags change in memory only. A cracked plate
// on a subgrade keeps its loads as they are.
void Kasowanie::CzytajSchematyKasowania() {
  static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
  nSchematow = std::min<std::int32_t>(h.LiczbaSchematow, static_cast<std::int32_t>(war.size()));
  obciazenia = nSchematow > 0 && !(h.ZarysowanaPlyta && h.RodzajPodloza > 0);
}

// Point forces are checked before anything is changed: two kept forces of one
// case on one node stop the delete (false).
bool Kasowanie::PrzeniesSilySkupione() {
  robSku = obciazenia &&
           (JakisSchemat(&TSchematObciazen::SilySkupione) || JakisSchemat(&TSchematObciazen::SilyJednostkowe)) &&
           pl.SKU.Istnieje();
  if (robSku) {
    std::vector<TSilaSkupiona> wszystkie;
    static_cast<void>(CzytajRekordy(pl.SKU, wszystkie));  // read only: a damaged file gives its whole records
    std::set<std::pair<std::int32_t, std::int32_t>> zajete;
    for (TSilaSkupiona f : wszystkie) {
      if (f.Schemat > nSchematow || f.Wezel < 1 || !W.Zostaje(f.Wezel)) continue;
      if (!zajete.insert({f.Schemat, f.Wezel}).second) {
        KomunikatEdytora(e, "BŁĄD", "Wielokrotne siły węzłowe w schemacie " + std::to_string(f.Schemat), "Popraw", "OK");
        return false;
      }
      f.Wezel = W(f.Wezel);
      sku.push_back(f);
    }
  }
  return true;
}

// The nodes that stay, written to .WEZ and read back.
bool Kasowanie::PrzepiszWezly() {
  h.ModelZmieniony = 1;
  {
    std::vector<TWezel> wezly;
    for (std::int32_t w = 1; w <= staraLiczbaWezlow && w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); ++w)
      if (W.Zostaje(w)) wezly.push_back(e.WspolrzedneWezlow[w - 1]);
    // Nodes that did not reach their file stop the command before the
    // numbers of the bars and loads change over to them.
    if (!ZapisUdany(e, pl.WEZ, pl.WEZ.ZapiszWszystkie(wezly))) return false;
    e.WspolrzedneWezlow.clear();
    static_cast<void>(CzytajRekordy(pl.WEZ, e.WspolrzedneWezlow));  // read only: a damaged file gives its whole records
  }
  return true;
}

// The bars that stay and the reference vectors they use; a shell model left
// without bars loses its sections.
void Kasowanie::PrzepiszPrety() {
  if (h.LiczbaPretow > 0) {
    std::vector<TPret> prety;
    for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
      if (!pretZostaje[b]) continue;
      TPret p = e.ElementyPretowe[b];
      p.Wezel1 = W(p.Wezel1);
      p.Wezel2 = W(p.Wezel2);
      prety.push_back(p);
      widocznePrety.push_back(b < e.WidocznePrety.size() ? e.WidocznePrety[b] : 1);
    }
    if (!e.WektoryKIE.empty()) {
      std::vector<std::uint8_t> uzyty(e.WektoryKIE.size(), 0);
      for (const TPret& p : prety)
        if (p.WektorKIE >= 1 && p.WektorKIE <= static_cast<std::int32_t>(uzyty.size())) uzyty[p.WektorKIE - 1] = 1;
      const Mapa K(uzyty);
      std::vector<TWektorOdniesienia> wektory;
      for (std::size_t v = 0; v < uzyty.size(); ++v)
        if (uzyty[v]) wektory.push_back(e.WektoryKIE[v]);
      for (TPret& p : prety)
        if (p.WektorKIE > 0 && K.Zostaje(p.WektorKIE)) p.WektorKIE = K(p.WektorKIE);
      e.WektoryKIE = wektory;
      static_cast<void>(ZapisUdany(e, pl.KIE, ZapiszLubUsun(pl.KIE, wektory)));  // its message is shown
    }
    static_cast<void>(ZapisUdany(e, pl.BEL, pl.BEL.ZapiszWszystkie(prety)));  // its message is shown
    e.ElementyPretowe.clear();
    static_cast<void>(CzytajRekordy(pl.BEL, e.ElementyPretowe));  // read only: a damaged file gives its whole records
    if (TypModelu(h) == TypModeluZadania::Powloka) {
      h.PretyIPowloki = B.liczba > 0 && P.liczba > 0;
      if (B.liczba == 0) {
        static_cast<void>(ZapisUdany(e, pl.PRZ, pl.PRZ.Usun()));  // its message is shown
        e.LiczbaPrzekrojow = 0;
      }
    }
  }
}

// The plane elements that stay.
void Kasowanie::PrzepiszPlaskie() {
  if (h.LiczbaPlaskich > 0) {
    std::vector<TElementPlaski> el;
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      if (!plaskiZostaje[i]) continue;
      TElementPlaski p = e.ElementyPlaskie[i];
      for (std::int32_t& w : p.Wezly)
        if (w > 0) w = W(w);
      el.push_back(p);
      widocznePlaskie.push_back(i < e.WidocznePlaskie.size() ? e.WidocznePlaskie[i] : 1);
    }
    static_cast<void>(ZapisUdany(e, pl.PLY, pl.PLY.ZapiszWszystkie(el)));  // its message is shown
    e.ElementyPlaskie.clear();
    static_cast<void>(CzytajRekordy(pl.PLY, e.ElementyPlaskie));  // read only: a damaged file gives its whole records
    if (TypModelu(h) == TypModeluZadania::Powloka) h.PretyIPowloki = B.liczba > 0 && P.liczba > 0;
  }
}

// Line and object hinges follow the nodes (and an object hinge its plane
// element); hinge types go when nothing uses them.
void Kasowanie::PrzenumerujPrzeguby() {
  Przenies<TPrzegubLiniowy>(e, pl.PGP, [&](TPrzegubLiniowy& r) {
    if (!W.Zostaje(r.Wezel)) return false;
    r.Wezel = W(r.Wezel);
    return true;
  });
  // An object hinge names its plane element too: it follows the element's
  // new number and goes with the element.
  Przenies<TPrzegubObiektowy>(e, pl.PGO, [&](TPrzegubObiektowy& r) {
    if (!W.Zostaje(r.Wezel) || !P.Zostaje(r.Element)) return false;
    r.Wezel = W(r.Wezel);
    r.Element = P(r.Element);
    return true;
  });
  {
    bool przeguby = false;
    for (const TPret& p : e.ElementyPretowe)
      if ((p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99)) przeguby = true;
    if (!przeguby && !pl.PGP.Istnieje() && !pl.PGO.Istnieje()) static_cast<void>(ZapisUdany(e, pl.TYG, pl.TYG.Usun()));  // its message is shown
  }
}

// Supports and the files that name a support node: descriptions, per-case
// changes, nonlinear supports, released degrees of freedom, node dependencies.
void Kasowanie::PrzenumerujPodpory() {
  {
    std::vector<TPodpora> podpory;
    for (TPodpora p : e.PodporyWezlow) {
      if (!W.Zostaje(p.Wezel)) continue;
      p.Wezel = W(p.Wezel);
      for (std::int32_t& w : p.Wezly) w = (w > 0 && w <= staraLiczbaWezlow && W.Zostaje(w)) ? W(w) : 0;
      podpory.push_back(p);
    }
    if (!podpory.empty()) {
      e.PodporyWezlow = podpory;
      PrzepiszPodpory(e);
    } else {
      e.PodporyWezlow.clear();
      static_cast<void>(ZapisUdany(e, pl.POD, pl.POD.Usun()));  // its message is shown
    }
    h.LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
  }
  Przenies<TOpisPodpory>(e, pl.PTX, [&](TOpisPodpory& r) { return PrzezWezel(W, r.Wezel); });
  // The general record counts the support descriptions that are left.
  h.LiczbaOpisowPodpor = static_cast<std::int32_t>(pl.PTX.LiczbaRekordow());
  Przenies<TZmianaPodporWSchemacie>(e, pl.ZMP, [&](TZmianaPodporWSchemacie& r) { return PrzezWezel(W, r.Wezel); });
  Przenies<TPodporaNieliniowa>(e, pl.NPD, [&](TPodporaNieliniowa& r) { return PrzezWezel(W, r.Wezel); });
  Przenies<TZmianaPodporyNieliniowej>(e, pl.ZPD, [&](TZmianaPodporyNieliniowej& r) { return PrzezWezel(W, r.Wezel); });
  Przenies<TZwolnienieStopni>(e, pl.WIE, [&](TZwolnienieStopni& r) {
    if (!W.Zostaje(r.Wezel)) return false;
    r.Wezel = W(r.Wezel);
    r.Wezel2 = (r.Wezel2 > 0 && W.Zostaje(r.Wezel2)) ? W(r.Wezel2) : 0;
    return true;
  });
  Przenies<TZaleznoscWezlow>(e, pl.ZAL, [&](TZaleznoscWezlow& r) {
    if (!W.Zostaje(r.WezelA) || !W.Zostaje(r.WezelB)) return false;
    r.WezelA = W(r.WezelA);
    r.WezelB = W(r.WezelB);
    return true;
  });
}

// The subgrade of elements and its per-case changes follow bars or plane
// elements, as the model type lays the subgrade.
void Kasowanie::PrzenumerujPodloze() {
  const bool byloEGR = pl.EGR.Istnieje();
  {
    const TypModeluZadania typ = TypModelu(h);
    Przenies<TPodlozeElementu>(e, pl.EGR, [&](TPodlozeElementu& r) {
      if (ModelPretowy(typ)) {
        // Bar models: the subgrade lies under bars.
        if (!B.Zostaje(std::abs(r.Element))) return false;
        r.Element = B(std::abs(r.Element));
        if (r.Wezel1 > 0) r.Wezel1 = W(r.Wezel1);
        if (r.Wezel2 > 0) r.Wezel2 = W(r.Wezel2);
        return true;
      }
      // In a shell model a node at 4 marks a rib bar, except in a shell
      // worked as a wall, whose records are sides of plane elements.
      const bool scianowy = typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza ||
                            (typ == TypModeluZadania::Powloka && h.TylkoTarcza);
      if (h.RodzajPodloza == 3 && typ == TypModeluZadania::Powloka && !scianowy && r.Wezel1 > 0) {
        if (!B.Zostaje(r.Element)) return false;
        r.Element = B(r.Element);
        r.Wezel1 = W(r.Wezel1);
        r.Wezel2 = W(r.Wezel2);
        return true;
      }
      if (!P.Zostaje(std::abs(r.Element))) return false;
      r.Element = P(std::abs(r.Element));
      if (h.RodzajPodloza == 3 && scianowy) {
        if (r.Wezel1 > 0) r.Wezel1 = W(r.Wezel1);
        if (r.Wezel2 > 0) r.Wezel2 = W(r.Wezel2);
      }
      return true;
    });
  }
  if (byloEGR && pl.EGR.Istnieje()) {
    const bool naPretach = ModelPretowy(TypModelu(h));
    Przenies<TZmianaWSchemacie>(e, pl.ZMG, [&](TZmianaWSchemacie& r) {
      const Mapa& M = naPretach ? B : P;
      if (!M.Zostaje(r.Element)) return false;
      r.Element = M(r.Element);
      return true;
    });
  }
}

// Node systems, per-case bar and plane-element changes and masses.
void Kasowanie::PrzenumerujUkladyIZmiany() {
  {
    std::vector<TUkladWezla> uklady;
    for (TUkladWezla u : e.UkladyWezlowZadania)
      if (W.Zostaje(u.Wezel)) {
        u.Wezel = W(u.Wezel);
        uklady.push_back(u);
      }
    e.UkladyWezlowZadania = uklady;
    if (pl.KIW.Istnieje()) static_cast<void>(ZapisUdany(e, pl.KIW, ZapiszLubUsun(pl.KIW, uklady)));  // its message is shown
  }
  Przenies<TZmianaWSchemacie>(e, pl.ZMB, [&](TZmianaWSchemacie& r) {
    if (r.Element <= 0 || r.Element > staraLiczbaPretow || !B.Zostaje(r.Element)) return false;
    r.Element = B(r.Element);
    return true;
  });
  Przenies<TZmianaWSchemacie>(e, pl.ZME, [&](TZmianaWSchemacie& r) {
    if (!P.Zostaje(r.Element)) return false;
    r.Element = P(r.Element);
    return true;
  });
  Przenies<TMasa>(e, pl.MAS, [&](TMasa& r) { return PrzezWezel(W, r.Wezel); });
}

// Loads: each kind is carried over when some case holds it, and the case's
// flag tells whether it kept a record.
void Kasowanie::PrzeniesObciazenia() {
  if (!obciazenia) return;
  if (robSku) {
    static_cast<void>(ZapisUdany(e, pl.SKU, ZapiszLubUsun(pl.SKU, sku)));  // its message is shown
    std::set<std::int32_t> ma;
    for (const auto& f : sku) ma.insert(f.Schemat);
    UstawFlagiSchematow(*this, &TSchematObciazen::SilySkupione, ma);
  }
  PrzeniesObciazenie<TSilaPola>(e, *this, pl.SPR, &TSchematObciazen::SilyPolowe,
                                [&](TSilaPola& r) { return r.Schemat <= nSchematow; });
  PrzeniesObciazenie<TObcLiniowe>(e, *this, pl.LIP, &TSchematObciazen::LinioweNaKrawedziach, [&](TObcLiniowe& r) {
    if (!SchematOk(r.Schemat) || !W.Zostaje(r.Wezel1) || !W.Zostaje(r.Wezel2)) return false;
    r.Wezel1 = W(r.Wezel1);
    r.Wezel2 = W(r.Wezel2);
    return true;
  });
  // A negative node keeps its sign: it marks a difference across y′.
  PrzeniesObciazenie<TTemperatura>(e, *this, pl.TEM, &TSchematObciazen::Temperatury, [&](TTemperatura& r) {
    const std::int32_t w = std::abs(r.Wezel);
    if (!SchematOk(r.Schemat) || !W.Zostaje(w)) return false;
    r.Wezel = r.Wezel < 0 ? -W(w) : W(w);
    return true;
  });
  // Forced displacements: the flag goes only when the whole file went.
  if (JakisSchemat(&TSchematObciazen::Przemieszczenia) && pl.PRW.Istnieje()) {
    Przenies<TPrzemieszczenieWymuszone>(e, pl.PRW, [&](TPrzemieszczenieWymuszone& r) {
      if (!SchematOk(r.Schemat) || !W.Zostaje(r.Wezel)) return false;
      r.Wezel = W(r.Wezel);
      return true;
    });
    if (!pl.PRW.Istnieje())
      for (std::int32_t s = 0; s < nSchematow; ++s) war[s].Przemieszczenia = 0;
  }
  PrzeniesObciazeniePretow<TObcLiniowe>(e, *this, pl.LIB, &TSchematObciazen::LinioweNaPretach, &TObcLiniowe::Element);
  PrzeniesObciazeniePretow<TSkurcz>(e, *this, pl.SKB, &TSchematObciazen::SkurczPretow, &TSkurcz::Element);
  PrzeniesObciazeniePretow<TNaciag>(e, *this, pl.MON, &TSchematObciazen::Naciagi, &TNaciag::Pret);
  // Continuous loads: on the edges of an axisymmetric model, else pressures
  // on plane elements.
  if (P.liczba > 0) {
    if (TypModelu(h) == TypModeluZadania::OsiowaSymetria && pl.LIC.Istnieje()) {
      PrzeniesObciazenie<TObcLiniowe>(e, *this, pl.LIC, &TSchematObciazen::Ciagle, [&](TObcLiniowe& r) {
        if (!SchematOk(r.Schemat) || !P.Zostaje(r.Element)) return false;
        r.Element = P(r.Element);
        r.Wezel1 = W(r.Wezel1);
        r.Wezel2 = W(r.Wezel2);
        return true;
      });
    } else {
      PrzeniesObciazenie<TCisnienie>(e, *this, pl.CIS, &TSchematObciazen::Ciagle, [&](TCisnienie& r) {
        if (r.Element < 1 || r.Element > staraLiczbaPlaskich || !P.Zostaje(r.Element)) return false;
        if (r.Schemat <= 0 || r.Typ <= 0) return false;
        r.Element = P(r.Element);
        return true;
      });
    }
  }
  PrzeniesObciazenie<TSkurcz>(e, *this, pl.SKP, &TSchematObciazen::SkurczPlaskich, [&](TSkurcz& r) {
    if (!SchematOk(r.Schemat) || !P.Zostaje(r.Element)) return false;
    r.Element = P(r.Element);
    return true;
  });
}

// Reinforcement of plane elements: record i belongs to element i.
void Kasowanie::PrzepiszZbrojenie() {
  if (P.liczba != staraLiczbaPlaskich) {
    auto zbrojenie = [&](const PlikZadania& plik, auto pusty) {
      using T = decltype(pusty);
      if (!plik.Istnieje()) return;
      std::vector<T> rek, zapis;
      static_cast<void>(OdczytUdany(e, plik, plik.CzytajWszystkie(rek)));  // after its message the whole records go on
      for (std::size_t i = 0; i < rek.size(); ++i)
        if (P.Zostaje(static_cast<std::int64_t>(i) + 1)) zapis.push_back(rek[i]);
      static_cast<void>(ZapisUdany(e, plik, ZapiszLubUsun(plik, zapis)));  // its message is shown
    };
    if (TypModelu(h) == TypModeluZadania::Tarcza) zbrojenie(pl.ZBT, TZbrojeniePlyty{});
    if (TypModelu(h) == TypModeluZadania::Plyta) zbrojenie(pl.ZBP, TZbrojeniePlyty{});
    if (TypModelu(h) == TypModeluZadania::Powloka) zbrojenie(pl.ZB3, TZbrojeniePowloki{});
  }
}

// Counts in the general record, the undo history, and the visibility and
// selection flags of what stayed.
void Kasowanie::ZapiszLiczbyIWidocznosc() {
  h.LiczbaWezlow = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  h.LiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
  h.LiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  ZapiszNaglowekZadania(e);
  if (pytaj) UsunKrokiCofania(e);
  e.WidocznePrety = widocznePrety;
  e.WidocznePrety.resize(e.ElementyPretowe.size(), 1);
  e.WidocznePlaskie = widocznePlaskie;
  e.WidocznePlaskie.resize(e.ElementyPlaskie.size(), 1);
  e.UzyteWezly.assign(e.WspolrzedneWezlow.size(), 0);
  for (const TPret& p : e.ElementyPretowe)
    for (std::int32_t w : {std::abs(p.Wezel1), p.Wezel2})
      if (w >= 1 && w <= h.LiczbaWezlow) e.UzyteWezly[w - 1] = 1;
  for (const TElementPlaski& p : e.ElementyPlaskie)
    for (std::int32_t w : p.Wezly)
      if (w >= 1 && w <= h.LiczbaWezlow) e.UzyteWezly[w - 1] = 1;
  {
    const std::vector<std::uint8_t> uzyte = e.UzyteWezly;
    UstawFlagiWezlow(e);
    e.UzyteWezly = uzyte;
  }
  e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 1);
  e.DoWyboruPlaskie.assign(e.ElementyPlaskie.size(), 1);
  PoliczUsuniete(e);
  ZapamietajKrok(e);
}

}  // namespace

bool SkasujElementy(Edytor& e, bool pytaj) {
  Kasowanie k{e, e.Naglowek(), e.Pliki()};
  k.pytaj = pytaj;
  k.OznaczZdegenerowanePlaskie();
  if (pytaj) Sufler(e, "Elementy/Skasuj");
  if (pytaj && !KomunikatEdytora(e, "PYTANIE", "Ta opcja usuwa elementy bezpowrotnie", "Usunąć elementy?", "Tak", "Nie"))
    return true;
  k.staraLiczbaWezlow = k.h.LiczbaWezlow;
  k.staraLiczbaPretow = static_cast<std::int32_t>(e.ElementyPretowe.size());
  k.staraLiczbaPlaskich = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  k.MapyKasowania();
  k.CzytajSchematyKasowania();
  if (!k.PrzeniesSilySkupione()) return false;
  if (!k.PrzepiszWezly()) return false;
  k.PrzepiszPrety();
  k.PrzepiszPlaskie();
  k.PrzenumerujPrzeguby();
  k.PrzenumerujPodpory();
  k.PrzenumerujPodloze();
  k.PrzenumerujUkladyIZmiany();
  k.PrzeniesObciazenia();
  k.PrzepiszZbrojenie();
  k.ZapiszLiczbyIWidocznosc();
  return true;
}

}  // namespace qd6::edytor
