// Bar hinges, contacts, line and object hinges turned into the solver's
// vocabulary (added nodes, stub bars, node dependency pairs, auxiliary node
// systems), and the derived files .ZMS, .KIG, .TEN, .ZMC, .ROW and .LIS.
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/typ_modelu.h"
#include "common/osie_preta.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

namespace {

// A node has a system of its own when .KIW gives it one, when a system was
// already made for it here, or when a wall support turns its axes.
bool MaUklad(const Edytor& e, std::int32_t wezel) {
  for (const TUkladWezla& u : e.UkladyWezlowZadania)
    if (u.Wezel == wezel) return true;
  for (const TPodpora& p : e.PodporyWezlow)
    if (p.Wezel == wezel && p.Scienna) return true;
  for (const TUkladWezla& u : e.Obliczenia.UkladyPomocnicze)
    if (u.Wezel == wezel) return true;
  return false;
}

std::int32_t DopiszWezelModelu(Edytor& e, const TWezel& w, std::int32_t pierwotny) {
  e.WspolrzedneWezlow.push_back(w);
  e.Obliczenia.WezelPierwotny.push_back(pierwotny);
  return static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
}

std::int32_t& KoniecPreta(TPret& p, int k) { return k == 0 ? p.Wezel1 : p.Wezel2; }
std::uint8_t KodKonca(const TPret& p, int k) { return k == 0 ? p.Koniec1 : p.Koniec2; }

}  // namespace

void DodajUkladPomocniczy(Edytor& e, std::int32_t wezel, std::int32_t wezelDalszy, std::uint8_t kodOsi, std::int32_t wektor) {
  // A node that already has a system of its own keeps it: a second system
  // would turn the loads given in the first one.
  if (MaUklad(e, wezel)) return;
  TUkladWezla u{};
  u.Wezel = wezel;
  const TWezel p1 = WezelModelu(e, wezelDalszy);
  u.Punkt1[0] = p1.x;
  u.Punkt1[1] = p1.y;
  u.Punkt1[2] = p1.z;
  u.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  if (wektor > 0 && wektor <= static_cast<std::int32_t>(e.WektoryKIE.size())) {
    const TWektorOdniesienia& w = e.WektoryKIE[wektor - 1];
    u.Punkt2[0] = w.x;
    u.Punkt2[1] = w.y;
    u.Punkt2[2] = w.z;
    e.Obliczenia.UkladyPomocnicze.push_back(u);
    return;
  }
  int kod = kodOsi;
  if (kod >= 1 && kod <= 6 && e.TypModelu() == TypModeluZadania::RamaPlaska) kod = 2;
  if (kod < 1 || kod > 6) {
    // Only the direction towards P1 is known: the second point follows the
    // bar's own reference rule, so the axes never depend on the origin.
    const TWezel p0 = WezelModelu(e, wezel);
    if (e.TypModelu() == TypModeluZadania::RamaPlaska)
      kod = 2;
    else if (e.TypModelu() == TypModeluZadania::BelkaProsta)
      kod = std::fabs(p0.x - p1.x) < 0.01 ? 1 : 2;  // keep z' along Z, out of the beam's XY plane
    else if (e.TypModelu() == TypModeluZadania::Ruszt)
      kod = KodDomyslnyOsiRusztu(p1.x - p0.x, p1.y - p0.y);
    else kod = KodDomyslnyOsi(p0.x, p1.x);
  }
  for (int i = 0; i < 3; ++i) u.Punkt2[i] = u.Punkt1[i];
  switch (kod) {
    case 1: u.Punkt2[0] += 1; break;
    case 2: u.Punkt2[1] += 1; break;
    case 3: u.Punkt2[2] += 1; break;
    case 4: u.Punkt2[0] -= 1; break;
    case 5: u.Punkt2[1] -= 1; break;
    case 6: u.Punkt2[2] -= 1; break;
    default: break;
  }
  e.Obliczenia.UkladyPomocnicze.push_back(u);
}

namespace {

// The work shared by the steps of one split: the model's counts before the
// split (added nodes and stubs come after them), the nodes in use, the pairs
// (user-side node, added node) along which later steps carry data over, and
// the stiffness factors of .ZMS.
struct PodzialPretow : KrokObliczen {
  std::int32_t nU = 0;
  std::int32_t bU = 0;
  std::vector<std::uint8_t> uzyty{};
  std::vector<std::pair<std::int32_t, std::int32_t>> pary{};
  std::vector<TDaneSolveraZMS> wspolczynniki{};
  bool saWspolczynniki = false;

  bool WNodze(std::int32_t w) const { return w >= 1 && w <= nU; }

  // The steps, in the order the driver calls them. A step that writes a
  // solver file returns false when the write failed (the message was
  // shown): the solver must not run on stale derived files.
  bool PytajOPretachPrzegubowych();
  bool UzyteWezlyIZaleznosci();
  void RozdzielPrzegubyPretow();
  void RozdzielKontakty();
  bool ZapiszWspolczynnikiZMS();
  void RozdzielPrzegubyLiniowe();
  void RozdzielPrzegubyObiektowe();
  bool PrzeniesTemperatury();
  bool ZapiszUkladyKIG();
  bool PrzeniesZmianyPretow();
  void NumerujWezlySolvera();
  bool ZapiszKodyStopniSwobody();
  bool PrzeniesObciazeniaLiniowe();
};

double DlugoscPreta(const Edytor& e, const TPret& p) {
  const TWezel a = WezelModelu(e, p.Wezel1), b = WezelModelu(e, p.Wezel2);
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The point at distance d from end k on the bar's axis: M + t (Pk - M), with d
// held to a quarter of the length.
TWezel PunktOdKonca(const Edytor& e, const TPret& p, int k, double d) {
  const double L = DlugoscPreta(e, p);
  if (L / 4 < d) d = L / 4;
  const double t = L > 0 ? (L / 2 - d) / (L / 2) : 0.0;
  const TWezel a = WezelModelu(e, p.Wezel1), b = WezelModelu(e, p.Wezel2);
  const TWezel m{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  const TWezel pe = k == 0 ? a : b;
  return TWezel{m.x + t * (pe.x - m.x), m.y + t * (pe.y - m.y), m.z + t * (pe.z - m.z)};
}

// Single bars hinged at both ends are a mechanism under a transverse load
// (gravity or a line load on bars): the user may split them or turn them into
// cables first. True when the user chose to do that (the command stops).
bool PodzialPretow::PytajOPretachPrzegubowych() {
  bool mechanizm = false;
  if (h.LiczbaSchematow > 0) {
    std::vector<TSchematObciazen> war;
    static_cast<void>(CzytajRekordy(pl.WAR, war));  // read only: a damaged file gives its whole records
    const std::size_t n = std::min<std::size_t>(war.size(), h.LiczbaSchematow);
    for (std::size_t i = 0; i < n && !mechanizm; ++i) {
      const TSchematObciazen& w = war[i];
      if (w.Grawitacja[0] != 0 || w.Grawitacja[1] != 0 || w.Grawitacja[2] != 0 || w.LinioweNaPretach) mechanizm = true;
    }
  }
  s.PojedynczePretyPrzegubowe.clear();
  for (std::int32_t i = 0; i < bU; ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Koniec1 >= 1 && p.Koniec1 <= 99 && p.Koniec2 >= 1 && p.Koniec2 <= 99)
      s.PojedynczePretyPrzegubowe.push_back(i + 1);
  }
  if (mechanizm && !s.PojedynczePretyPrzegubowe.empty()) {
    if (KomunikatEdytora(e, "PYTANIE", "Są pojedyncze pręty z przegubami", "Podzielić na pół lub zamienić na cięgna?",
                         "Tak", "Nie")) {
      const bool fragment = s.Okno.FragmentPokazany && s.Okno.FragmentPokazany();
      if (s.Okno.MenuZamiany) s.Okno.MenuZamiany(fragment);
      return true;
    }
    s.PojedynczePretyPrzegubowe.clear();
  }
  return false;
}

// The nodes used by elements, and the stored dependency pairs between used
// nodes; the derived files of an earlier calculation go.
bool PodzialPretow::UzyteWezlyIZaleznosci() {
  uzyty.assign(nU + 1, 0);
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    if (WNodze(p.Wezel1)) uzyty[p.Wezel1] = 1;
    if (WNodze(p.Wezel2)) uzyty[p.Wezel2] = 1;
  }
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    for (std::int32_t w : el.Wezly)
      if (WNodze(w)) uzyty[w] = 1;
  }
  s.ZaleznosciWezlow.clear();
  if (pl.ZAL.Istnieje()) {
    std::vector<TZaleznoscWezlow> zal;
    static_cast<void>(CzytajRekordy(pl.ZAL, zal));  // read only: a damaged file gives its whole records
    for (const TZaleznoscWezlow& z : zal)
      if (WNodze(z.WezelA) && WNodze(z.WezelB) && uzyty[z.WezelA] && uzyty[z.WezelB]) s.ZaleznosciWezlow.push_back(z);
  }
  h.LiczbaWezlowDodanych = 0;
  h.LiczbaUkladowKIG = 0;
  s.UkladyPomocnicze.clear();
  s.PodzialyPretow.clear();
  s.WezelPierwotny.assign(nU, 0);
  return ZapisUdany(e, pl.KIG, pl.KIG.Usun()) && ZapisUdany(e, pl.ZMS, pl.ZMS.Usun());
}

// Hinged bar ends: an added node at the end (moved along the bar when the
// hinge has a length or the node is shared), a stub bar for a moved one, and
// the dependency pair that releases the hinge's degrees of freedom.
void PodzialPretow::RozdzielPrzegubyPretow() {
  if (pl.TYG.Istnieje()) {
    std::vector<TTypPrzegubu> typy;
    static_cast<void>(CzytajRekordy(pl.TYG, typy));  // read only: a damaged file gives its whole records
    std::vector<std::int32_t> licznik(nU + 1, 0);
    for (std::int32_t i = 0; i < bU; ++i) {
      const TPret& p = e.ElementyPretowe[i];
      if (p.Wezel1 <= 0) continue;
      for (int k = 0; k < 2; ++k) {
        const std::int32_t w = k == 0 ? p.Wezel1 : p.Wezel2;
        const std::uint8_t kod = KodKonca(p, k);
        if (kod >= 1 && kod <= 99 && WNodze(w)) ++licznik[w];
      }
    }
    for (const TPodpora& pd : e.PodporyWezlow)
      if (WNodze(pd.Wezel)) ++licznik[pd.Wezel];
    // A node tied by a stored dependency pair keeps it as a support does: the
    // hinge moves along the bar, and a stub keeps the node among those the
    // solver numbers, so the pair still reaches it.
    for (const TZaleznoscWezlow& z : s.ZaleznosciWezlow) {
      if (WNodze(z.WezelA)) ++licznik[z.WezelA];
      if (WNodze(z.WezelB)) ++licznik[z.WezelB];
    }
    wspolczynniki.assign(bU, TDaneSolveraZMS{0, 0});
    saWspolczynniki = true;

    for (std::int32_t i = 0; i < bU; ++i) {
      if (e.ElementyPretowe[i].Wezel1 <= 0) continue;
      const std::int32_t zapisane[2] = {e.ElementyPretowe[i].Wezel1, e.ElementyPretowe[i].Wezel2};
      for (int k = 0; k < 2; ++k) {
        const int o = 1 - k;
        const std::uint8_t kod = KodKonca(e.ElementyPretowe[i], k);
        if (kod < 1 || kod > 99 || kod > typy.size()) continue;
        const TTypPrzegubu& typ = typy[kod - 1];
        std::uint8_t zw[6];
        for (int j = 0; j < 6; ++j) zw[j] = typ.Zwolnione[j];
        if (TypModelu(h) == TypModeluZadania::RamaPlaska) {
          std::swap(zw[1], zw[2]);
          std::swap(zw[4], zw[5]);
        }
        const std::int32_t wezelKonca = KoniecPreta(e.ElementyPretowe[i], k);
        TZaleznoscWezlow zal{};
        const std::int32_t n1 = DopiszWezelModelu(e, WezelModelu(e, wezelKonca), 0);
        const bool odsuniety = typ.Odleglosc > 0 || (PrzegubWOsiachPreta(typ.Rodzaj) && WNodze(wezelKonca) && licznik[wezelKonca] > 1);
        if (odsuniety) {
          double d = typ.Odleglosc > 0 ? typ.Odleglosc : h.DlugoscPrzegubu;
          if (d == 0) d = 0.01;
          TPret stub = e.ElementyPretowe[i];
          stub.PretMacierzysty = static_cast<std::uint16_t>(i + 1);
          const TWezel pn = PunktOdKonca(e, e.ElementyPretowe[i], k, d);
          e.WspolrzedneWezlow[n1 - 1] = pn;
          if (typ.Odleglosc == 0) s.WezelPierwotny[n1 - 1] = wezelKonca;
          const std::int32_t n2 = DopiszWezelModelu(e, pn, typ.Odleglosc == 0 ? wezelKonca : 0);
          KoniecPreta(stub, o) = n1;
          e.ElementyPretowe.push_back(stub);
          const auto K = static_cast<std::int32_t>(e.ElementyPretowe.size());
          s.PodzialyPretow.push_back({i + 1, K});
          pary.push_back({wezelKonca, n1});
          KoniecPreta(e.ElementyPretowe[i], k) = n2;
          pary.push_back({zapisane[o], n2});
          zal.WezelA = n1;
          zal.WezelB = n2;
          const TPret& b = e.ElementyPretowe[i];
          if (PrzegubWOsiachPreta(typ.Rodzaj)) {
            DodajUkladPomocniczy(e, n1, KoniecPreta(e.ElementyPretowe[i], o), b.KodOsi, b.WektorKIE);
            DodajUkladPomocniczy(e, n2, KoniecPreta(e.ElementyPretowe[i], o), b.KodOsi, b.WektorKIE);
          }
          wspolczynniki.push_back({typ.MnoznikSztywnosci, typ.MnoznikSztywnosci});
        } else {
          const TPret& b = e.ElementyPretowe[i];
          if (PrzegubWOsiachPreta(typ.Rodzaj)) {
            DodajUkladPomocniczy(e, wezelKonca, KoniecPreta(e.ElementyPretowe[i], o), b.KodOsi, b.WektorKIE);
            DodajUkladPomocniczy(e, n1, KoniecPreta(e.ElementyPretowe[i], o), b.KodOsi, b.WektorKIE);
          }
          zal.WezelA = wezelKonca;
          zal.WezelB = n1;
          pary.push_back({wezelKonca, n1});
          KoniecPreta(e.ElementyPretowe[i], k) = n1;
        }
        for (int j = 0; j < 6; ++j) {
          zal.Stopnie[j] = static_cast<std::uint8_t>(zw[j] ? 0 : 1);
          zal.Sprezyny[j] = typ.Nosnosci[j];
        }
        s.ZaleznosciWezlow.push_back(zal);
      }
    }
  }
}

// Contacts: a stub bar of the contact's length at the bar end; the stub itself
// is the contact and carries its stiffness factors.
void PodzialPretow::RozdzielKontakty() {
  if (pl.KON.Istnieje()) {
    std::vector<TKoniecPreta> kontakty;
    static_cast<void>(CzytajRekordy(pl.KON, kontakty));  // read only: a damaged file gives its whole records
    wspolczynniki.resize(e.ElementyPretowe.size(), TDaneSolveraZMS{0, 0});
    saWspolczynniki = true;
    for (std::int32_t i = 0; i < bU; ++i) {
      if (e.ElementyPretowe[i].Wezel1 <= 0) continue;
      for (int k = 0; k < 2; ++k) {
        const int o = 1 - k;
        const std::uint8_t c = KodKonca(e.ElementyPretowe[i], k);
        if (c <= 100 || static_cast<std::size_t>(c - 100) > kontakty.size()) continue;
        const TKoniecPreta& kon = kontakty[c - 101];
        const std::int32_t wezelKonca = KoniecPreta(e.ElementyPretowe[i], k);
        double d = kon.Dlugosc != 0 ? kon.Dlugosc : 0.1;
        const TWezel pn = PunktOdKonca(e, e.ElementyPretowe[i], k, d);
        const std::int32_t n = DopiszWezelModelu(e, pn, wezelKonca);
        TPret stub = e.ElementyPretowe[i];
        stub.PretMacierzysty = static_cast<std::uint16_t>(i + 1);
        KoniecPreta(stub, o) = n;
        e.ElementyPretowe.push_back(stub);
        const auto K = static_cast<std::int32_t>(e.ElementyPretowe.size());
        s.PodzialyPretow.push_back({i + 1, K});
        pary.push_back({KoniecPreta(stub, k), n});
        KoniecPreta(e.ElementyPretowe[i], k) = n;
        wspolczynniki.push_back({kon.MnoznikY, kon.MnoznikZ});
      }
    }
  }
}

// .ZMS: the stiffness factors, one record per model bar.
bool PodzialPretow::ZapiszWspolczynnikiZMS() {
  if (!saWspolczynniki) return true;
  wspolczynniki.resize(e.ElementyPretowe.size(), TDaneSolveraZMS{0, 0});
  return ZapisUdany(e, pl.ZMS, pl.ZMS.ZapiszWszystkie(wspolczynniki));
}

// Line hinges of plates and walls: the elements on one side of the line get a
// copy of the node, coupled in the translations across it.
void PodzialPretow::RozdzielPrzegubyLiniowe() {
  if (pl.PGP.Istnieje()) {
    std::vector<TPrzegubLiniowy> pgp;
    static_cast<void>(CzytajRekordy(pl.PGP, pgp));  // read only: a damaged file gives its whole records
    std::vector<std::uint8_t> przetworzony(nU + 1, 0);
    for (const TPrzegubLiniowy& r : pgp) {
      const std::int32_t P = r.Wezel;
      if (!WNodze(P) || !uzyty[P] || przetworzony[P]) continue;
      const double c = std::cos(r.Kierunek), sn = std::sin(r.Kierunek);
      const TWezel pp = WezelModelu(e, P);
      std::int32_t ostatni = 0;
      auto para = [&](std::int32_t n, int stopien) {
        TZaleznoscWezlow z{};
        z.WezelA = P;
        z.WezelB = n;
        z.Stopnie[stopien] = 1;
        s.ZaleznosciWezlow.push_back(z);
        pary.push_back({P, n});
      };
      if (r.Skrzyzowanie == 0) {
        const std::int32_t n = DopiszWezelModelu(e, pp, P);
        para(n, TypModelu(h) == TypModeluZadania::Plyta ? 2 : 1);
        for (std::size_t j = 0; j < e.ElementyPlaskie.size(); ++j) {
          TElementPlaski& el = e.ElementyPlaskie[j];
          const TWezel sr = SrodekPlaskiego(e, j);
          if ((sr.x - pp.x) * (-sn) + (sr.y - pp.y) * c < 0) {
            for (std::int32_t& w : el.Wezly)
              if (w == P) {
                w = n;
                break;
              }
          }
        }
        ostatni = n;
      } else {
        std::int32_t nowe[3];
        for (int j = 0; j < 3; ++j) {
          nowe[j] = DopiszWezelModelu(e, pp, P);
          para(nowe[j], 2);
        }
        int uzyte = -1;  // the first slot found keeps P
        for (TElementPlaski& el : e.ElementyPlaskie)
          for (std::int32_t& w : el.Wezly) {
            if (w != P) continue;
            if (uzyte >= 0 && uzyte < 3) w = nowe[2 - uzyte];
            ++uzyte;
          }
        ostatni = nowe[2];
      }
      if (TypModelu(h) < TypModeluZadania::Plyta) {
        for (std::int32_t w : {P, ostatni}) {
          if (MaUklad(e, w)) continue;
          TUkladWezla u{};
          u.Wezel = w;
          u.Rodzaj = RodzajUkladuWezla::Katy;
          u.KatZ = static_cast<float>(r.Kierunek * 180.0 / M_PI);
          s.UkladyPomocnicze.push_back(u);
        }
      }
      przetworzony[P] = 1;
    }
  }
}

// Object hinges of shells: the listed elements get a copy of the node coupled
// as the hinge type says; the node's own system goes with it.
void PodzialPretow::RozdzielPrzegubyObiektowe() {
  if (pl.PGO.Istnieje() && pl.TYG.Istnieje()) {
    e.UkladyWezlowZadania.clear();
    if (pl.KIW.Istnieje()) static_cast<void>(CzytajRekordy(pl.KIW, e.UkladyWezlowZadania));  // read only: a damaged file gives its whole records
    std::vector<TPrzegubObiektowy> pgo;
    std::vector<TTypPrzegubu> typy;
    static_cast<void>(CzytajRekordy(pl.PGO, pgo));  // read only: a damaged file gives its whole records
    static_cast<void>(CzytajRekordy(pl.TYG, typy));  // read only: a damaged file gives its whole records
    for (std::size_t idx = 0; idx < pgo.size(); ++idx) {
      const std::int32_t P = pgo[idx].Wezel;
      if (!WNodze(P) || !uzyty[P]) continue;
      if (pgo[idx].Typ < 1 || pgo[idx].Typ > typy.size()) continue;
      const TTypPrzegubu& typ = typy[pgo[idx].Typ - 1];
      const std::int32_t n = DopiszWezelModelu(e, WezelModelu(e, P), P);
      TZaleznoscWezlow z{};
      z.WezelA = P;
      z.WezelB = n;
      for (int j = 0; j < 6; ++j) {
        z.Stopnie[j] = static_cast<std::uint8_t>(typ.Zwolnione[j] ? 0 : 1);
        z.Sprezyny[j] = typ.Nosnosci[j];
      }
      s.ZaleznosciWezlow.push_back(z);
      pary.push_back({P, n});
      for (std::size_t j = idx; j < pgo.size(); ++j) {
        if (pgo[j].Wezel != P) continue;
        const std::int32_t el = pgo[j].Element;
        if (el >= 1 && el <= static_cast<std::int32_t>(e.ElementyPlaskie.size()))
          for (std::int32_t& w : e.ElementyPlaskie[el - 1].Wezly)
            if (w == P) {
              w = n;
              break;
            }
        pgo[j].Wezel = 0;
      }
      for (const TUkladWezla& u : e.UkladyWezlowZadania)
        if (u.Wezel == P) {
          TUkladWezla kopia = u;
          kopia.Wezel = n;
          s.UkladyPomocnicze.push_back(kopia);
        }
    }
  }
}

// .TEN: temperatures carried over to the added nodes. The sign of a node
// number (a difference across y′) stays on the copies.
bool PodzialPretow::PrzeniesTemperatury() {
  if (pl.TEM.Istnieje()) {
    std::vector<TTemperatura> tem, ten;
    static_cast<void>(CzytajRekordy(pl.TEM, tem));  // read only: a damaged file gives its whole records
    for (const TTemperatura& t : tem) {
      const std::int32_t w = std::abs(t.Wezel);
      if (!WNodze(w) || !uzyty[w]) continue;
      ten.push_back(t);
      for (const auto& [u, dod] : pary)
        if (u == w) {
          TTemperatura kopia = t;
          kopia.Wezel = t.Wezel < 0 ? -dod : dod;
          ten.push_back(kopia);
        }
    }
    return ZapisUdany(e, pl.TEN, ZapiszLubUsun(pl.TEN, ten));
  }
  return ZapisUdany(e, pl.TEN, pl.TEN.Usun());
}

// .KIG: the auxiliary node systems made by the steps above.
bool PodzialPretow::ZapiszUkladyKIG() {
  if (s.UkladyPomocnicze.empty()) return true;
  if (!ZapisUdany(e, pl.KIG, pl.KIG.ZapiszWszystkie(s.UkladyPomocnicze))) return false;
  h.LiczbaUkladowKIG = static_cast<std::int32_t>(s.UkladyPomocnicze.size());
  s.UkladyPomocnicze.clear();
  return true;
}

// .ZMC: per-case bar changes carried over to the stubs.
bool PodzialPretow::PrzeniesZmianyPretow() {
  if (pl.ZMB.Istnieje()) {
    std::vector<TZmianaWSchemacie> zmb, zmc;
    static_cast<void>(CzytajRekordy(pl.ZMB, zmb));  // read only: a damaged file gives its whole records
    auto dodaj = [&](const TZmianaWSchemacie& z) {
      if (z.Schemat <= h.LiczbaSchematow) zmc.push_back(z);
    };
    for (const TZmianaWSchemacie& z : zmb) {
      dodaj(z);
      for (const auto& [rodzic, stub] : s.PodzialyPretow)
        if (rodzic == z.Element) dodaj(TZmianaWSchemacie{stub, z.Schemat});
    }
    return ZapisUdany(e, pl.ZMC, ZapiszLubUsun(pl.ZMC, zmc));
  }
  return ZapisUdany(e, pl.ZMC, pl.ZMC.Usun());
}

// Solver node numbers: the nodes used by elements, in model order.
void PodzialPretow::NumerujWezlySolvera() {
  const auto nM = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  s.NumeracjaWezlow.assign(nM, 0);
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    for (std::int32_t w : el.Wezly)
      if (w >= 1 && w <= nM) s.NumeracjaWezlow[w - 1] = 1;
  }
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    if (p.Wezel1 <= nM) s.NumeracjaWezlow[p.Wezel1 - 1] = 1;
    if (p.Wezel2 >= 1 && p.Wezel2 <= nM) s.NumeracjaWezlow[p.Wezel2 - 1] = 1;
  }
  h.LiczbaWezlowSolvera = 0;
  for (std::int32_t& n : s.NumeracjaWezlow)
    if (n) n = ++h.LiczbaWezlowSolvera;
}

// .ROW: the degrees of freedom each node lacks in the model type (a grillage
// node coupled by a hinge keeps all of them).
bool PodzialPretow::ZapiszKodyStopniSwobody() {
  const auto nM = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  std::vector<std::uint8_t> ruszt(nM + 1, 0);
  if (TypModelu(h) == TypModeluZadania::Ruszt)
    for (const TZaleznoscWezlow& z : s.ZaleznosciWezlow) {
      if (z.WezelA >= 1 && z.WezelA <= nM) ruszt[z.WezelA] = 1;
      if (z.WezelB >= 1 && z.WezelB <= nM) ruszt[z.WezelB] = 1;
    }
  std::vector<TDaneSolveraROW> row(nM);
  for (std::int32_t j = 1; j <= nM; ++j) {
    std::int32_t* k = row[j - 1].Kody;
    for (int i = 0; i < 6; ++i) k[i] = 0;
    auto usun = [&](std::initializer_list<int> st) {
      for (int i : st) k[i] = -1;
    };
    switch (h.TypModelu) {
      case TypModeluZadania::KrataPlaska: usun({1, 3, 4, 5}); break;
      case TypModeluZadania::Krata3D: usun({3, 4, 5}); break;
      case TypModeluZadania::BelkaProsta: usun({2, 3, 4}); break;
      case TypModeluZadania::RamaPlaska: usun({1, 3, 5}); break;
      case TypModeluZadania::Ruszt:
        if (!ruszt[j]) usun({0, 1, 5});
        break;
      case TypModeluZadania::OsiowaSymetria:
      case TypModeluZadania::Tarcza: usun({2, 3, 4, 5}); break;
      case TypModeluZadania::Plyta: usun({0, 1, 5}); break;
      default: break;
    }
    if (h.TylkoTarcza) usun({1, 3, 4, 5});
  }
  return ZapisUdany(e, pl.ROW, pl.ROW.ZapiszWszystkie(row));
}

// .LIS: bar line loads carried over to the first stub of their bar.
bool PodzialPretow::PrzeniesObciazeniaLiniowe() {
  if (pl.LIB.Istnieje()) {
    std::vector<TObcLiniowe> lib, lis;
    static_cast<void>(CzytajRekordy(pl.LIB, lib));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& r : lib) {
      lis.push_back(r);
      for (const auto& [rodzic, stub] : s.PodzialyPretow)
        if (rodzic == r.Element) {
          TObcLiniowe kopia = r;
          kopia.Element = stub;
          lis.push_back(kopia);
          break;
        }
    }
    return ZapisUdany(e, pl.LIS, ZapiszLubUsun(pl.LIS, lis));
  }
  return ZapisUdany(e, pl.LIS, pl.LIS.Usun());
}

}  // namespace

void PodzielPretyZPrzegubami(Edytor& e, bool& stop) {
  TNaglowekZadania& h = e.Naglowek();
  PodzialPretow d{{e, e.Obliczenia, h, e.Pliki()}};
  d.nU = std::max(h.LiczbaWezlow, 0);
  d.bU = std::max(h.LiczbaPretow, 0);
  e.WspolrzedneWezlow.resize(d.nU);
  e.ElementyPretowe.resize(d.bU);
  if (static_cast<std::int32_t>(e.ElementyPlaskie.size()) > std::max(h.LiczbaPlaskich, 0))
    e.ElementyPlaskie.resize(std::max(h.LiczbaPlaskich, 0));

  stop = d.PytajOPretachPrzegubowych();
  if (stop) return;
  // A derived file that was not written stops the command.
  stop = true;
  if (!d.UzyteWezlyIZaleznosci()) return;
  d.RozdzielPrzegubyPretow();
  d.RozdzielKontakty();
  if (!d.ZapiszWspolczynnikiZMS()) return;
  d.RozdzielPrzegubyLiniowe();
  d.RozdzielPrzegubyObiektowe();
  if (!d.PrzeniesTemperatury() || !d.ZapiszUkladyKIG() || !d.PrzeniesZmianyPretow()) return;
  d.NumerujWezlySolvera();
  if (!d.ZapiszKodyStopniSwobody() || !d.PrzeniesObciazeniaLiniowe()) return;
  d.s.PodzialyPretow.clear();
  stop = false;
}

}  // namespace qd6::edytor
