// Checks before calculation: bar hinges, line and object hinges, the minimum
// bar length, supports, wall supports and the layers of the subsoil.
#include <algorithm>
#include <cmath>
#include <set>

#include "common/typ_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/podpory/wiezy.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

namespace {

// The edges of the plane-element mesh, each once (node a below node b).
void ZbudujKrawedzie(Edytor& e) {
  std::set<std::pair<std::int32_t, std::int32_t>> k;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    int n = 0;
    while (n < 5 && el.Wezly[n] > 0) ++n;
    for (int i = 0; i < n; ++i) {
      std::int32_t a = el.Wezly[i], b = el.Wezly[(i + 1) % n];
      if (a > b) std::swap(a, b);
      if (a != b) k.insert({a, b});
    }
  }
  e.Obliczenia.KrawedzieSiatki.assign(k.begin(), k.end());
}

// Flags the ends of mesh edges that lie along a hinge line (both ends carry a
// hinge) where fewer than three plane elements meet.
void ZaznaczWezlyHinge(Edytor& e, const std::vector<std::int32_t>& wezlyPrzegubow) {
  StanObliczenEdytora& s = e.Obliczenia;
  const std::int32_t nW = e.LiczbaWezlow();
  std::vector<std::int32_t> ile(nW + 1, 0);
  for (const TElementPlaski& el : e.ElementyPlaskie)
    for (std::int32_t w : el.Wezly)
      if (w >= 1 && w <= nW) ++ile[w];
  std::set<std::int32_t> przeguby(wezlyPrzegubow.begin(), wezlyPrzegubow.end());
  auto dodaj = [&](std::int32_t w) {
    if (w >= 1 && w <= nW && ile[w] < 3 &&
        std::find(s.ZaznaczoneWezly.begin(), s.ZaznaczoneWezly.end(), w) == s.ZaznaczoneWezly.end())
      s.ZaznaczoneWezly.push_back(w);
  };
  for (const auto& [a, b] : s.KrawedzieSiatki)
    if (przeguby.count(a) && przeguby.count(b)) {
      dodaj(a);
      dodaj(b);
    }
}

// How many bar ends meet at each node, and which nodes carry plane elements.
struct KonceWWezlach {
  std::vector<std::int32_t> konce;
  std::vector<std::uint8_t> naPlaskim;
};

KonceWWezlach PoliczKonceWWezlach(const Edytor& e) {
  const std::int32_t nW = e.LiczbaWezlow();
  auto wNodze = [&](std::int32_t w) { return w >= 1 && w <= nW; };
  KonceWWezlach k{std::vector<std::int32_t>(nW + 1, 0), std::vector<std::uint8_t>(nW + 1, 0)};
  auto& konce = k.konce;
  auto& naPlaskim = k.naPlaskim;
  for (const TPret& p : e.ElementyPretowe) {
    if (wNodze(std::abs(p.Wezel1))) ++konce[std::abs(p.Wezel1)];
    if (wNodze(p.Wezel2)) ++konce[p.Wezel2];
  }
  for (const TElementPlaski& el : e.ElementyPlaskie)
    for (std::int32_t w : el.Wezly)
      if (wNodze(w)) naPlaskim[w] = 1;
  return k;
}

TRodzajPrzegubu RodzajPrzegubu(const std::vector<TTypPrzegubu>& typy, std::uint8_t k) {
  return k >= 1 && k <= typy.size() ? typy[k - 1].Rodzaj : TRodzajPrzegubu{};
}

// A bar hinge where a single bar meets a shell's plane elements: the shell
// needs an object hinge there, a bar hinge would release nothing it holds.
bool PrzegubyBelkoweNaPowloce(const Edytor& e, const std::vector<TTypPrzegubu>& typy, const KonceWWezlach& kw) {
  const std::int32_t nW = e.LiczbaWezlow();
  auto wNodze = [&](std::int32_t w) { return w >= 1 && w <= nW; };
  auto rodzaj = [&](std::uint8_t k) { return RodzajPrzegubu(typy, k); };
  const auto& konce = kw.konce;
  const auto& naPlaskim = kw.naPlaskim;
  const TNaglowekZadania& h = e.Naglowek();
  bool zle = false;
  for (const TPret& p : e.ElementyPretowe)
    for (int k = 0; k < 2; ++k) {
      const std::uint8_t c = k == 0 ? p.Koniec1 : p.Koniec2;
      const std::int32_t w = k == 0 ? std::abs(p.Wezel1) : p.Wezel2;
      if (c < 1 || c > 99 || !wNodze(w)) continue;
      if (konce[w] == 1 && naPlaskim[w] && TypModelu(h) == TypModeluZadania::Powloka && rodzaj(c) != TRodzajPrzegubu::Obiektowy) zle = true;
    }
  return zle;
}

// The hinge-type file goes when no bar end and no object hinge uses a type.
void UsunNieuzywaneTypyPrzegubow(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  const bool kody = std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                                [](const TPret& p) { return p.Koniec1 != 0 || p.Koniec2 != 0; });
  if (!kody && !pl.PGO.Istnieje()) static_cast<void>(ZapisUdany(e, pl.TYG, pl.TYG.Usun()));  // its message is shown
}

// Bars below the least length (KrotkiePrety, the shortest length given back),
// and at nodes where every bar is hinged one hinge taken off.
KodKontroli SprawdzDlugosciIPrzegubyWezlow(Edytor& e, const std::vector<TTypPrzegubu>& typy,
                                           const std::vector<std::uint8_t>& naPlaskim, double& najkrotszy) {
  TNaglowekZadania& h = e.Naglowek();
  const std::int32_t nW = e.LiczbaWezlow();
  auto wNodze = [&](std::int32_t w) { return w >= 1 && w <= nW; };
  auto rodzaj = [&](std::uint8_t k) { return RodzajPrzegubu(typy, k); };
  KodKontroli kod = KodKontroli::Poprawny;
  if (h.DlugoscMinimalna == 0) {
    const bool plaskie =
        ModelPlaski(TypModelu(h)) || (TypModelu(h) >= TypModeluZadania::Powloka && !e.ElementyPlaskie.empty());
    h.DlugoscMinimalna = plaskie ? 0.01f : 0.1f;
  }
  std::vector<std::int32_t> pretow(nW + 1, 0), przegubowych(nW + 1, 0);
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Wezel1 <= 0) continue;
    const double L = Odleglosc(WezelModelu(e, p.Wezel1), WezelModelu(e, p.Wezel2));
    if (L < h.DlugoscMinimalna) {
      kod = KodKontroli::KrotkiePrety;
      najkrotszy = std::min(najkrotszy, L);
    }
    for (int k = 0; k < 2; ++k) {
      const std::int32_t w = k == 0 ? p.Wezel1 : p.Wezel2;
      const std::uint8_t c = k == 0 ? p.Koniec1 : p.Koniec2;
      if (!wNodze(w)) continue;
      ++pretow[w];
      if (c >= 1 && c <= 99 && PrzegubWOsiachPreta(rodzaj(c))) ++przegubowych[w];
    }
  }
  // Taking a hinge off where every bar is hinged changes nothing while the
  // node has no other stiffness in what the hinge releases. A support, a
  // plane element or a dependency pair holding translations (rotations)
  // at the node is such stiffness for a hinge that releases a translation
  // (a rotation): without the hinge the bar would be tied to it, so the
  // hinge stays. A wall or an axisymmetric element holds its nodes'
  // translations only; plate and shell elements hold rotations as well.
  // Bits per node: 1 a translation held, 2 a rotation held.
  std::vector<std::uint8_t> trzyma(nW + 1, 0);
  auto trzymane = [&](std::int32_t w, const std::uint8_t* st) {
    if (!wNodze(w)) return;
    if (st[0] || st[1] || st[2]) trzyma[w] |= 1;
    if (st[3] || st[4] || st[5]) trzyma[w] |= 2;
  };
  for (const TPodpora& pd : e.PodporyWezlow) trzymane(pd.Wezel, pd.Stopnie);
  for (const TZaleznoscWezlow& z : ZaleznosciDoRysunku(e)) {
    trzymane(z.WezelA, z.Stopnie);
    trzymane(z.WezelB, z.Stopnie);
  }
  const bool tarcza =
      TypModelu(h) == TypModeluZadania::Tarcza || TypModelu(h) == TypModeluZadania::OsiowaSymetria;
  for (std::int32_t w = 1; w <= nW; ++w)
    if (naPlaskim[w]) trzyma[w] |= tarcza ? 1 : 3;
  auto zwalnia = [&](std::uint8_t k) -> std::uint8_t {
    if (k < 1 || k > typy.size()) return 0;
    const std::uint8_t* z = typy[k - 1].Zwolnione;
    return static_cast<std::uint8_t>((z[0] || z[1] || z[2] ? 1 : 0) | (z[3] || z[4] || z[5] ? 2 : 0));
  };
  for (std::int32_t w = 1; w <= nW; ++w) {
    if (pretow[w] == 0 || pretow[w] != przegubowych[w]) continue;
    for (TPret& p : e.ElementyPretowe) {
      if (p.Wezel1 <= 0) continue;
      if (p.Wezel1 == w) {
        if (!(zwalnia(p.Koniec1) & trzyma[w])) p.Koniec1 = 0;
        break;
      }
      if (p.Wezel2 == w) {
        if (!(zwalnia(p.Koniec2) & trzyma[w])) p.Koniec2 = 0;
        break;
      }
    }
  }
  return kod;
}

// Line hinges of plates and walls: the ends of hinge-line edges where fewer
// than three plane elements meet are marked (ZlePrzeguby).
// The hinge nodes marked along the mesh edges: ZlePrzeguby when any is.
KodKontroli OznaczZlePrzeguby(Edytor& e, const std::vector<std::int32_t>& wezly) {
  e.Obliczenia.ZaznaczoneWezly.clear();
  ZbudujKrawedzie(e);
  ZaznaczWezlyHinge(e, wezly);
  return e.Obliczenia.ZaznaczoneWezly.empty() ? KodKontroli::Poprawny : KodKontroli::ZlePrzeguby;
}

KodKontroli SprawdzPrzegubyLiniowe(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (!pl.PGP.Istnieje()) return KodKontroli::Poprawny;
  std::vector<TPrzegubLiniowy> pgp;
  static_cast<void>(CzytajRekordy(pl.PGP, pgp));  // read only: a damaged file gives its whole records
  std::vector<std::int32_t> w;
  for (const auto& r : pgp) w.push_back(r.Wezel);
  return OznaczZlePrzeguby(e, w);
}

// Object hinges: every one needs its type, and the same marking of edges.
KodKontroli SprawdzPrzegubyObiektowe(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (!pl.PGO.Istnieje()) return KodKontroli::Poprawny;
  std::vector<TPrzegubObiektowy> pgo;
  static_cast<void>(CzytajRekordy(pl.PGO, pgo));  // read only: a damaged file gives its whole records
  const std::int64_t typow = pl.TYG.Istnieje() ? pl.TYG.LiczbaRekordow() : 0;
  bool brakTypu = false;
  std::vector<std::int32_t> w;
  for (const auto& r : pgo) {
    w.push_back(r.Wezel);
    if (r.Typ > typow) brakTypu = true;
  }
  if (brakTypu) {
    // The marks of an earlier check go with this one's answer as well.
    e.Obliczenia.ZaznaczoneWezly.clear();
    ZbudujKrawedzie(e);
    return KodKontroli::BrakTypowPrzegubowObiektowych;
  }
  return OznaczZlePrzeguby(e, w);
}

// Supports: those at nodes that no longer exist go ("Zmieniono układ
// podporowy"), rigid and elastic supports in one direction are warned of, a
// wall support needs its wall (ZlePodparcieNaScianie).
KodKontroli SprawdzPodpory(Edytor& e, bool podlozeZ) {
  StanObliczenEdytora& s = e.Obliczenia;
  PlikiZadania& pl = e.Pliki();
  const std::int32_t nW = e.LiczbaWezlow();
  if (e.Naglowek().LiczbaPodpor <= 0) return KodKontroli::Poprawny;
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajRekordy(pl.TYP, typy));  // read only: a damaged file gives its whole records
  bool sztywne[3] = {false, false, false}, podatne[3] = {false, false, podlozeZ};
  bool usun = false;
  bool zlaSciana = false;
  for (TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel > nW) {
      p.Wezel = 0;  // PrzepiszPodpory drops it
      usun = true;
      continue;
    }
    const TRodzajPodpory K = p.Typ >= 1 && p.Typ <= typy.size() ? typy[p.Typ - 1].Rodzaj : TRodzajPodpory{};
    for (int i = 0; i < 3; ++i) {
      if (K == TRodzajPodpory::Sztywna && p.Stopnie[i]) sztywne[i] = true;
      if (K == TRodzajPodpory::Podatna && p.Stopnie[i]) podatne[i] = true;
    }
    if ((K == TRodzajPodpory::Slup || K == TRodzajPodpory::Sciana) && typy[p.Typ - 1].DolnyPodatnyZ) podatne[2] = true;
    if (p.Scienna) {
      const TWezel w = WezelModelu(e, p.Wezel);
      auto plan = [&](std::int32_t n) {
        if (n == 0) return 0.0;
        const TWezel q = WezelModelu(e, n);
        return std::hypot(q.x - w.x, q.y - w.y);
      };
      if (plan(p.Wezly[0]) + plan(p.Wezly[1]) == 0) {
        zlaSciana = true;
        s.ZleScianyPodpor.push_back(p.Wezel);
      }
    }
  }
  if (usun) {
    PrzepiszPodpory(e);
    KomunikatEdytora(e, "UWAGA", "Zmieniono układ podporowy", "", "OK");
  }
  bool oba = false;
  for (int i = 0; i < 3; ++i) oba = oba || (sztywne[i] && podatne[i]);
  if (oba && !pl.ZMP.Istnieje() && !pl.ZMG.Istnieje())
    KomunikatEdytora(e, "UWAGA", "Układ podporowy sztywny i podatny", "Wyniki mogą być niepoprawne", "OK");
  if (zlaSciana) return KodKontroli::ZlePodparcieNaScianie;
  return KodKontroli::Poprawny;
}

// Support texts of nodes that no longer exist go.
void UsunOpisyPodporBezWezlow(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  const std::int32_t nW = e.LiczbaWezlow();
  if (!pl.PTX.Istnieje()) return;
  std::vector<TOpisPodpory> ptx;
  static_cast<void>(OdczytUdany(e, pl.PTX, pl.PTX.CzytajWszystkie(ptx)));  // after its message the whole records go on
  std::vector<TOpisPodpory> dobre;
  for (const auto& r : ptx)
    if (r.Wezel <= nW) dobre.push_back(r);
  if (dobre.size() != ptx.size()) {
    static_cast<void>(ZapisUdany(e, pl.PTX, ZapiszLubUsun(pl.PTX, dobre)));  // its message is shown
    KomunikatEdytora(e, "UWAGA", "Zmieniono układ podporowy", "", "OK");
  }
}

// Subsoil layers: a description is needed, and the depths grow within one.
KodKontroli SprawdzWarstwyPodloza(Edytor& e) {
  StanObliczenEdytora& s = e.Obliczenia;
  PlikiZadania& pl = e.Pliki();
  if (!pl.EGR.Istnieje()) {
    // No element rests on a subsoil: the kind the header kept goes too.
    e.Naglowek().RodzajPodloza = 0;
    return KodKontroli::Poprawny;
  }
  if (!pl.TGR.Istnieje()) return KodKontroli::BrakOpisuPodloza;
  std::vector<TPodloze> tgr;
  static_cast<void>(CzytajRekordy(pl.TGR, tgr));  // read only: a damaged file gives its whole records
  s.BiezacePodloze = TPodloze{};
  s.BiezacePodloze.Numer = 1;
  for (const TPodloze& t : tgr) {
    if (t.Numer == s.BiezacePodloze.Numer && t.Wartosc56 < s.BiezacePodloze.Wartosc56)
      return KodKontroli::WarstwyPodlozaNieNarastaja;
    s.BiezacePodloze = t;
  }
  return KodKontroli::Poprawny;
}

// The largest plane-element sizes of a plate become its mesh cell.
void UstawOczkoPlyty(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  if (TypModelu(h) != TypModeluZadania::Plyta) return;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    double x0 = 1e20, x1 = -1e20, y0 = 1e20, y1 = -1e20;
    for (std::int32_t w : el.Wezly) {
      if (w <= 0) continue;
      const TWezel p = WezelModelu(e, w);
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    h.OczkoX = std::max(h.OczkoX, static_cast<float>(x1 - x0));
    h.OczkoY = std::max(h.OczkoY, static_cast<float>(y1 - y0));
  }
}

}  // namespace

KodKontroli SprawdzPrzegubyIPodpory(Edytor& e, double& najkrotszy) {
  StanObliczenEdytora& s = e.Obliczenia;
  PlikiZadania& pl = e.Pliki();
  KodKontroli kod = KodKontroli::Poprawny;
  najkrotszy = 1e20;
  if (!e.ElementyPretowe.empty() && pl.TYG.Istnieje()) {
    std::vector<TTypPrzegubu> typy;
    static_cast<void>(CzytajRekordy(pl.TYG, typy));  // read only: a damaged file gives its whole records
    const KonceWWezlach konce = PoliczKonceWWezlach(e);
    if (PrzegubyBelkoweNaPowloce(e, typy, konce)) {
      KomunikatEdytora(e, "UWAGA", "Przeguby belkowe są na styku z powłoką", "Zamień je na przeguby obiektowe", "OK");
      return KodKontroli::PrzegubyBelkoweNaPowloce;
    }
    UsunNieuzywaneTypyPrzegubow(e);
    if (pl.TYG.Istnieje()) kod = SprawdzDlugosciIPrzegubyWezlow(e, typy, konce.naPlaskim, najkrotszy);
  }
  if (const KodKontroli k = SprawdzPrzegubyLiniowe(e); k != KodKontroli::Poprawny) return k;
  if (const KodKontroli k = SprawdzPrzegubyObiektowe(e); k != KodKontroli::Poprawny) return k;
  // The subsoil of the elements, the degrees of freedom taken away and the
  // dependent nodes being edited reach their files before the solver's input
  // is built from them.
  const bool podlozeZ = !s.PodlozeElementow.empty();
  if (podlozeZ) static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(s.PodlozeElementow)));  // its message is shown
  if (e.Podpory.Wiezy.ZwolnieniaWczytane || e.Podpory.Wiezy.ZaleznosciWczytane) ZapiszWiezy(e);
  if (const KodKontroli k = SprawdzPodpory(e, podlozeZ); k != KodKontroli::Poprawny) return k;
  UsunOpisyPodporBezWezlow(e);
  if (const KodKontroli k = SprawdzWarstwyPodloza(e); k != KodKontroli::Poprawny) return k;
  UstawOczkoPlyty(e);
  return kod;
}

}  // namespace qd6::edytor
