#include "editor/podpory/podpory.h"
#include "editor/podpory/podpory_nieliniowe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edycja/uklady_wezlowe.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/typy.h"

namespace qd6::edytor {

namespace {

constexpr int X = 0, Y = 1, Z = 2, XX = 3, YY = 4, ZZ = 5;

Skladowe Z_(std::initializer_list<int> k) {
  Skladowe s{};
  for (int i : k) s[i] = true;
  return s;
}

}  // namespace

bool WezelObecny(const Edytor& e, std::int32_t w) {
  if (w < 1 || w > e.LiczbaWezlow()) return false;
  return static_cast<std::size_t>(w) > e.UzyteWezly.size() || e.UzyteWezly[w - 1] != 0;
}

void KrokPrzed(Edytor& e) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
}

void ZapiszPodporyIKrok(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  PrzepiszPodpory(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

std::uint8_t GrupaGrubosci(std::vector<TGrubosc>& grupy, double h) {
  for (std::size_t g = 0; g < grupy.size(); ++g)
    if (std::fabs(grupy[g].h - h) < 0.001) return static_cast<std::uint8_t>(g + 1);
  TGrubosc n{};
  n.h = h;
  grupy.push_back(n);
  return static_cast<std::uint8_t>(grupy.size());
}

void ObrysPlyty(const Edytor& e, std::vector<std::uint8_t>& naObrysie, std::vector<std::uint8_t>& elementow) {
  const std::int32_t nW = e.LiczbaWezlow();
  naObrysie.assign(nW + 1, 0);
  elementow.assign(nW + 1, 0);
  std::map<std::pair<std::int32_t, std::int32_t>, int> krawedzie;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0 || (i < e.WidocznePlaskie.size() && !e.WidocznePlaskie[i])) continue;
    int k = 0;
    while (k < 5 && el.Wezly[k] > 0) ++k;
    for (int j = 0; j < k; ++j) {
      const std::int32_t a = el.Wezly[j], b = el.Wezly[(j + 1) % k];
      if (a >= 1 && a <= nW && elementow[a] < 2) ++elementow[a];
      ++krawedzie[{std::min(a, b), std::max(a, b)}];
    }
  }
  for (const auto& [k, ile] : krawedzie)
    if (ile == 1 && k.first >= 1 && k.second <= nW) naObrysie[k.first] = naObrysie[k.second] = 1;
}

Skladowe SkladoweSztywnej(TypModeluZadania typ, bool tylkoTarcza) {
  Skladowe s;
  switch (typ) {
    case KrataPlaska: s = Z_({X, Z}); break;
    case Krata3D: s = Z_({X, Y, Z}); break;
    case BelkaProsta: s = Z_({X, Y, ZZ}); break;
    case RamaPlaska: s = Z_({X, Z, YY}); break;
    case Ruszt:
    case Plyta: s = Z_({Z, XX, YY}); break;
    case OsiowaSymetria:
    case Tarcza: s = Z_({X, Y}); break;
    default: s = Z_({X, Y, Z, XX, YY, ZZ}); break;
  }
  if (tylkoTarcza) s[Y] = s[XX] = s[YY] = s[ZZ] = false;
  return s;
}

UkladPodatnej UkladDialoguPodatnej(TypModeluZadania typ, bool tylkoTarcza) {
  UkladPodatnej u;
  switch (typ) {
    case KrataPlaska: u.Pokazane = Z_({X, Z}); u.Zaznaczone = Z_({Z}); u.Liniowa = true; break;
    case Krata3D: u.Pokazane = Z_({X, Y, Z}); u.Zaznaczone = Z_({Z}); u.Liniowa = true; break;
    case BelkaProsta:
      u.Pokazane = Z_({X, Y}); u.Zaznaczone = Z_({Y}); u.Utwierdzenie = true; u.Obroty = Z_({ZZ});
      break;
    case RamaPlaska:
      u.Pokazane = Z_({X, Z}); u.Zaznaczone = Z_({Z}); u.Utwierdzenie = u.Liniowa = true; u.Obroty = Z_({YY});
      break;
    case Ruszt:
    case Plyta:
      u.Pokazane = Z_({Z}); u.Zaznaczone = Z_({Z}); u.Utwierdzenie = u.Liniowa = true; u.Obroty = Z_({XX, YY});
      break;
    case OsiowaSymetria: u.Pokazane = Z_({X, Y}); u.Zaznaczone = Z_({Y}); break;
    case Tarcza: u.Pokazane = Z_({X, Y}); u.Zaznaczone = Z_({Y}); u.Liniowa = true; break;
    default:
      u.Pokazane = Z_({X, Y, Z}); u.Zaznaczone = Z_({Z}); u.Utwierdzenie = u.Liniowa = true;
      u.Obroty = Z_({XX, YY, ZZ});
      break;
  }
  if (tylkoTarcza) {
    u.Pokazane[Y] = u.Zaznaczone[Y] = false;
    u.Utwierdzenie = false;
  }
  return u;
}

void UstawStopnieSlupa(TTypPodpory& t, TypModeluZadania model) {
  std::fill(std::begin(t.Stopnie), std::end(t.Stopnie), 0);
  Skladowe s{};
  const bool bezGornego = t.GornaWysokosc == 0;
  switch (model) {
    case Tarcza: s = Z_({X, Y}); break;
    case Plyta: s = bezGornego && t.DolnyPrzegubGora ? Z_({Z}) : Z_({Z, XX, YY}); break;
    case Powloka:
      if (bezGornego && t.DolnyPrzegubGora && t.DolnyPrzegubDol) s = Z_({Z});
      else if (bezGornego && t.DolnyPrzegubGora) s = Z_({X, Y, Z});
      else s = Z_({X, Y, Z, XX, YY, ZZ});
      if (t.DolnyPrzegubDol) s[ZZ] = false;
      break;
    default: break;
  }
  for (int k = 0; k < 6; ++k) t.Stopnie[k] = s[k] ? 1 : 0;
}

void UstawStopnieSciany(TTypPodpory& t, TypModeluZadania model) {
  std::fill(std::begin(t.Stopnie), std::end(t.Stopnie), 0);
  Skladowe s{};
  auto xx = [&] {
    s[XX] = t.GornaWysokosc > 0 || !t.DolnyPrzegubGora;
    if (t.Rodzaj == kPodporaScianaDwuwarstwowa && t.GornyPrzegubGora) s[XX] = false;
  };
  switch (model) {
    case Plyta:
      s[Z] = true;
      xx();
      break;
    case Powloka:
      s = t.DolnyPrzegubGora && t.DolnyPrzegubDol ? Z_({Z}) : Z_({X, Y, Z});
      xx();
      break;
    default: break;
  }
  for (int k = 0; k < 6; ++k) t.Stopnie[k] = s[k] ? 1 : 0;
}

void UstawStopnieFundamentu(TTypPodpory& t, TypModeluZadania model) {
  Skladowe s{};
  switch (model) {
    case KrataPlaska: s = Z_({X, Z}); break;
    case Krata3D: s = Z_({X, Y, Z}); break;
    case BelkaProsta: s = Z_({X, Y, ZZ}); break;
    case RamaPlaska: s = Z_({X, Z, YY}); break;
    case Ruszt: s = Z_({Z, XX, YY}); break;
    case Rama3D: s = Z_({X, Y, Z, XX, YY, ZZ}); break;
    default: break;
  }
  for (int k = 0; k < 6; ++k) t.Stopnie[k] = s[k] ? 1 : 0;
}

bool PrzyjmijTypPodpory(Edytor& e, const TTypPodpory& typ, std::string& prompt) {
  const bool potrzebnaSkladowa = typ.Rodzaj == kPodporaSztywna || typ.Rodzaj == kPodporaPodatna ||
                                 typ.Rodzaj == kPodporaLiniowa;
  if (potrzebnaSkladowa && std::none_of(std::begin(typ.Stopnie), std::end(typ.Stopnie), [](auto b) { return b; }))
    return false;
  if (typ.Rodzaj != kPodporaSztywna) e.Podpory.DodajDoPodpory = false;
  KrokPrzed(e);
  prompt = DodajTypPodpory(e, typ);
  ZapiszNaglowekZadania(e);
  e.Podpory.NoweWezlyPodatne.clear();
  return e.NumerTypuPodpory > 0;
}

namespace {

TPunkt3 Punkt(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return {p.x, p.y, p.z};
}

double Odleglosc(const TPunkt3& a, const TPunkt3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// A wall or a line spring along the picked nodes, in pick order.
bool ZadajPodporyLinii(Edytor& e, const std::vector<std::int32_t>& wezly, const std::vector<TTypPodpory>& typy) {
  const TTypPodpory& typ = e.BiezacyTypPodpory;
  const bool sciana = typ.Rodzaj == kPodporaSciana || typ.Rodzaj == kPodporaScianaDwuwarstwowa;
  const std::size_t n = wezly.size();
  const TypModeluZadania model = e.TypModelu();
  if (sciana && (model == Tarcza || model == Powloka) && n >= 2)
    for (std::int32_t w : wezly)
      if (std::fabs(Punkt(e, w).z - Punkt(e, wezly[0]).z) > e.Naglowek().Odchylka) {
        KomunikatEdytora(e, "UWAGA", "Linia ściany musi być pozioma", "", "OK");
        e.ZbiorWyboru.clear();
        return false;
      }
  e.Naglowek().ModelZmieniony = 1;
  if (sciana) {
    // The places along walls chosen for the design of their footings no
    // longer match the new walls.
    const PlikZadania ssc(e.zadanie.PlikWFolderze(e.zadanie.Nazwa + ".SSC"), 1);
    if (ssc.Istnieje()) static_cast<void>(ZapisUdany(e, ssc, ssc.Usun()));  // its message is shown
  }
  const std::int32_t nW = e.LiczbaWezlow();
  auto rodzaj = [&](std::uint8_t t) { return t >= 1 && t <= typy.size() ? typy[t - 1].Rodzaj : TRodzajPodpory{}; };
  // Nodes already on a line support; the slab's outline (the edges of one
  // shown plane element only) and how many elements hold each node.
  std::vector<std::uint8_t> naLinii(nW + 1, 0), naObrysie, elementow;
  for (const TPodpora& p : e.PodporyWezlow)
    if (p.Wezel >= 1 && p.Wezel <= nW && p.Scienna) naLinii[p.Wezel] = 1;
  ObrysPlyty(e, naObrysie, elementow);
  // The components: a wall takes those of its stored type.
  const std::uint8_t* stopnie = typ.Stopnie;
  if (sciana && e.NumerTypuPodpory >= 1 && static_cast<std::size_t>(e.NumerTypuPodpory) <= typy.size())
    stopnie = typy[e.NumerTypuPodpory - 1].Stopnie;
  int naStarej = 0;
  bool poPrzerwie = false;
  float kierunek = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t w = wezly[i];
    TPodpora r{};
    r.Wezel = w;
    r.Typ = static_cast<std::uint8_t>(e.NumerTypuPodpory);
    if (naLinii[w]) ++naStarej;
    r.Scienna = 1;
    std::int32_t poprz = 0, nast = 0;
    if (i == 0) {
      nast = n > 1 ? wezly[1] : 0;
    } else if (poPrzerwie) {
      nast = i + 1 < n ? wezly[i + 1] : 0;
      poPrzerwie = false;
    } else if (i + 1 == n) {
      poprz = wezly[i - 1];
    } else {
      poprz = wezly[i - 1];
      nast = wezly[i + 1];
      // The line leaves the slab: it breaks here and the next node starts
      // a new one.
      if ((naObrysie[poprz] && naObrysie[nast] && elementow[w] == 1) || (!naObrysie[poprz] && naObrysie[w])) {
        nast = 0;
        poPrzerwie = true;
      }
    }
    r.Wezly[0] = poprz;
    r.Wezly[1] = nast;
    std::copy(stopnie, stopnie + 6, r.Stopnie);
    if (i > 0 && i + 1 < n) {
      const TPunkt3 a = Punkt(e, wezly[i - 1]), b = Punkt(e, w), c = Punkt(e, wezly[i + 1]);
      if (KatMiedzyOdcinkami(a, b, c) > 0.01) r.Stopnie[XX] = 0;
      if (e.Podpory.OdbierzYYSciany && std::fabs(Odleglosc(a, b) - Odleglosc(b, c)) > 0.01) r.Stopnie[YY] = 1;
    }
    if (i + 1 < n) {
      const TPunkt3 b = Punkt(e, w), c = Punkt(e, wezly[i + 1]);
      kierunek = static_cast<float>(std::atan2(c.y - b.y, c.x - b.x) * 180 / std::numbers::pi);
    }
    r.Kat = n > 1 ? kierunek : 0;
    bool byla = false;
    for (TPodpora& p : e.PodporyWezlow) {
      if (p.Wezel != w) continue;
      byla = true;
      p.Scienna = 1;
      if (rodzaj(p.Typ) == kPodporaSciana) {
        // A node where a second wall meets the first keeps both.
        p.Typ2 = static_cast<std::uint8_t>(e.NumerTypuPodpory);
        p.Wezly[2] = poprz;
        p.Wezly[3] = nast;
        p.Stopnie[XX] = p.Stopnie[YY] = 0;
      } else {
        p = r;
      }
    }
    if (!byla) e.PodporyWezlow.push_back(r);
  }
  if (naStarej > 2) KomunikatEdytora(e, "INFORMACJA", "Nowa ściana została dodana do starej", "Będą większe sztywności", "OK");
  ZapiszPodporyIKrok(e);
  return true;
}

}  // namespace

bool ZadajPodporyWezlom(Edytor& e, const std::vector<std::int32_t>& wezly, const PytanieOGrubosc& zapytaj) {
  if (wezly.empty() || e.NumerTypuPodpory <= 0) return false;
  for (std::int32_t w : wezly)
    if (!WezelObecny(e, w)) {
      KomunikatEdytora(e, "UWAGA", "Węzeł nr " + std::to_string(w) + " nie należy do modelu", "Podpory nie zadano",
                       "OK");
      return false;
    }
  KrokPrzed(e);
  const TTypPodpory& typ = e.BiezacyTypPodpory;
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  auto rodzaj = [&](std::uint8_t n) { return n >= 1 && n <= typy.size() ? typy[n - 1].Rodzaj : TRodzajPodpory{}; };
  const TRodzajPodpory K = typ.Rodzaj;
  const bool sciana = K == kPodporaSciana || K == kPodporaScianaDwuwarstwowa;
  if (sciana || K == kPodporaLiniowa || K == kPodporaLiniowaScienna) return ZadajPodporyLinii(e, wezly, typy);
  // A column on a plate may thicken the elements round it.
  const bool grubosc = typ.Rodzaj == kPodporaSlup && e.TypModelu() == Plyta &&
                       (typ.PogrubieniePlyty == 1 || typ.PogrubieniePlyty == 3);
  std::vector<TGrubosc> grupy;
  if (grubosc) static_cast<void>(OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(grupy)));  // after its message the whole records go on
  bool pogrubiono = false, obrocono = false;
  for (std::int32_t w : wezly) {
    if (grubosc) {
      std::vector<TElementPlaski*> wokol;
      for (TElementPlaski& el : e.ElementyPlaskie)
        if (el.Wezly[0] > 0 && std::find(std::begin(el.Wezly), std::end(el.Wezly), w) != std::end(el.Wezly))
          wokol.push_back(&el);
      if (typ.PogrubieniePlyty == 1) {
        for (TElementPlaski* el : wokol)
          if (el->Grubosc >= 1 && el->Grubosc <= grupy.size()) {
            el->Grubosc = GrupaGrubosci(grupy, 3 * grupy[el->Grubosc - 1].h);
            pogrubiono = true;
          }
      } else if (!wokol.empty()) {
        const std::uint8_t g0 = wokol.front()->Grubosc;
        double h = g0 >= 1 && g0 <= grupy.size() ? grupy[g0 - 1].h : 0;
        if (!zapytaj || !zapytaj(g0, h) || h <= 0) break;
        const std::uint8_t g = GrupaGrubosci(grupy, h);
        for (TElementPlaski* el : wokol) el->Grubosc = g;
        pogrubiono = true;
      }
    }
    if (typ.Rodzaj == kPodporaSlup && e.Podpory.KatObrotuSlupa != 0) {
      ObrocPrzekrojSlupa(e, w, e.Podpory.KatObrotuSlupa);
      obrocono = true;
    }
    TPodpora nowa{};
    nowa.Wezel = w;
    nowa.Typ = static_cast<std::uint8_t>(e.NumerTypuPodpory);
    std::copy(std::begin(typ.Stopnie), std::end(typ.Stopnie), nowa.Stopnie);
    bool byla = false;
    for (TPodpora& p : e.PodporyWezlow) {
      if (p.Wezel != w) continue;
      TPodpora r = nowa;
      if (e.Podpory.DodajDoPodpory && rodzaj(p.Typ) == typ.Rodzaj)
        for (int k = 0; k < 6; ++k) r.Stopnie[k] = (r.Stopnie[k] || p.Stopnie[k]) ? 1 : 0;
      p = r;
      byla = true;
    }
    if (!byla) e.PodporyWezlow.push_back(nowa);
    if (typ.Rodzaj == kPodporaPodatna) e.Podpory.NoweWezlyPodatne.push_back(w);
  }
  if (pogrubiono) {
    static_cast<void>(ZapisUdany(e, e.Pliki().GRU, e.Pliki().GRU.ZapiszWszystkie(grupy)));  // its message is shown
    e.LiczbaGrubosci = static_cast<std::int32_t>(grupy.size());
    ZapiszPlaskie(e);
  }
  if (obrocono) ZapiszUkladyWezlowe(e);
  ZapiszPodporyIKrok(e);
  return true;
}

void ObrocPrzekrojSlupa(Edytor& e, std::int32_t w, double kat) {
  auto& uklady = e.UkladyWezlowZadania;
  auto it = std::find_if(uklady.begin(), uklady.end(), [w](const TUkladWezla& u) { return u.Wezel == w; });
  if (it == uklady.end()) {
    TUkladWezla u{};
    u.Wezel = w;
    it = uklady.insert(uklady.end(), u);
  }
  it->Rodzaj = RodzajUkladuWezla::Katy;
  it->KatZ = static_cast<float>(kat);
}

Skladowe SkladowePodporWezlow(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  Skladowe s{};
  const std::set<std::int32_t> zbior(wezly.begin(), wezly.end());
  for (const TPodpora& p : e.PodporyWezlow)
    if (zbior.count(p.Wezel))
      for (int k = 0; k < 6; ++k) s[k] = s[k] || p.Stopnie[k];
  return s;
}

bool UsunOpisyPodporWezlow(Edytor& e, const std::vector<std::int32_t>& wezly) {
  PlikiZadania& pl = e.Pliki();
  if (!pl.PTX.Istnieje()) return false;
  const std::set<std::int32_t> zbior(wezly.begin(), wezly.end());
  std::vector<TOpisPodpory> opisy, zostaja;
  static_cast<void>(OdczytUdany(e, pl.PTX, pl.PTX.CzytajWszystkie(opisy)));  // after its message the whole records go on
  for (const TOpisPodpory& o : opisy)
    if (o.Wezel > 0 && !zbior.count(o.Wezel)) zostaja.push_back(o);
  if (zostaja.size() == opisy.size()) return false;
  KrokPrzed(e);
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  static_cast<void>(ZapisUdany(e, pl.PTX, ZapiszLubUsun(pl.PTX, zostaja)));  // its message is shown
  h.LiczbaOpisowPodpor = static_cast<std::int32_t>(zostaja.size());
  ZapiszNaglowekZadania(e);
  return true;
}

void UsunSkladowePodpor(Edytor& e, const std::vector<std::int32_t>& wezly, const Skladowe& usun, bool zbedneTypy) {
  const std::set<std::int32_t> zbior(wezly.begin(), wezly.end());
  KrokPrzed(e);
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  // Supports given by stiffnesses at the picked nodes go whatever is chosen.
  UsunOpisyPodporWezlow(e, wezly);
  std::vector<std::int32_t> porzucone;
  for (TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel <= 0 || !zbior.count(p.Wezel)) continue;
    bool zostaje = false;
    for (int k = 0; k < 6; ++k) {
      if (usun[k]) p.Stopnie[k] = 0;
      zostaje = zostaje || p.Stopnie[k];
    }
    if (zostaje) continue;
    const std::int32_t w = p.Wezel;
    p.Wezel = 0;
    porzucone.push_back(w);
    if (!p.Scienna) continue;
    // A line support loses this node: its neighbours' links to it are cut.
    for (TPodpora& q : e.PodporyWezlow)
      for (std::int32_t& s : q.Wezly)
        if (s == w) s = 0;
  }
  // The elastic supports placed in this pick and marked on the sketch lose
  // the picked nodes; the others keep their order.
  auto& podatne = e.Podpory.NoweWezlyPodatne;
  podatne.erase(std::remove_if(podatne.begin(), podatne.end(), [&](std::int32_t w) { return zbior.count(w) > 0; }),
                podatne.end());
  // A node without its support loses its system too (a column's turn).
  UsunWybraneUkladyWezlowe(e, porzucone);
  if (!porzucone.empty()) ZapiszUkladyWezlowe(e);
  e.PodporyWezlow.erase(std::remove_if(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                                       [](const TPodpora& p) { return p.Wezel <= 0; }),
                        e.PodporyWezlow.end());
  // Non-linear parameters and curves of nodes that no longer carry a
  // support go.
  UsunNieliniowePozaPodporami(e);
  if (zbedneTypy) UsunNieuzywaneTypy(e);
  ZapiszPodporyIKrok(e);
}

void UsunWszystkiePodpory(Edytor& e) {
  KrokPrzed(e);
  PlikiZadania& pl = e.Pliki();
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  h.LiczbaPodpor = 0;
  h.LiczbaOpisowPodpor = 0;
  // The supported nodes lose their systems (a column's turn) with them.
  std::vector<std::int32_t> wezly;
  for (const TPodpora& p : e.PodporyWezlow)
    if (p.Wezel > 0) wezly.push_back(p.Wezel);
  UsunWybraneUkladyWezlowe(e, wezly);
  if (!wezly.empty()) ZapiszUkladyWezlowe(e);
  e.PodporyWezlow.clear();
  for (const PlikZadania* p : {&pl.POD, &pl.TYP, &pl.PTX, &pl.NPD, &pl.ZMP})
    if (p->Istnieje()) static_cast<void>(ZapisUdany(e, *p, p->Usun()));  // its message is shown
  e.NumerTypuPodpory = 0;
  ZapiszPodporyIKrok(e);
}

bool CzytajTypPodpory(Edytor& e, std::int32_t numer) {
  TTypPodpory t{};
  if (numer < 1 || e.Pliki().TYP.Czytaj(numer - 1, t) != StanPliku::Ok) return false;
  e.BiezacyTypPodpory = t;
  e.NumerTypuPodpory = numer;
  return true;
}

void ZmienNazweTypuPodpory(Edytor& e, std::int32_t numer, const std::string& nazwa) {
  TTypPodpory t{};
  if (numer < 1 || e.Pliki().TYP.Czytaj(numer - 1, t) != StanPliku::Ok) return;
  TTypPodpory n = t;
  n.Nazwa.Ustaw(nazwa);
  if (n.Nazwa.Tekst() == t.Nazwa.Tekst()) return;
  KrokPrzed(e);
  static_cast<void>(ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.Zapisz(numer - 1, n)));  // its message is shown
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

void PrzepiszTypPodpory(Edytor& e, std::int32_t numer, const TTypPodpory& typ) {
  if (numer < 1 || numer > e.Pliki().TYP.LiczbaRekordow()) return;
  KrokPrzed(e);
  static_cast<void>(ZapisUdany(e, e.Pliki().TYP, e.Pliki().TYP.Zapisz(numer - 1, typ)));  // its message is shown
  const bool obrot = typ.Rodzaj == kPodporaSlup && e.Podpory.KatObrotuSlupa != 0;
  for (TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel <= 0 || p.Typ != numer) continue;
    std::copy(std::begin(typ.Stopnie), std::end(typ.Stopnie), p.Stopnie);
    if (obrot) ObrocPrzekrojSlupa(e, p.Wezel, e.Podpory.KatObrotuSlupa);
  }
  if (obrot) ZapiszUkladyWezlowe(e);
  ZapiszPodporyIKrok(e);
}

void ZamienTypPodpory(Edytor& e, std::int32_t zrodlo, std::int32_t cel, bool zbedneTypy) {
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  const auto n = static_cast<std::int32_t>(typy.size());
  if (zrodlo < 1 || cel < 1 || zrodlo > n || cel > n || zrodlo == cel) return;
  KrokPrzed(e);
  const TTypPodpory& T = typy[cel - 1];
  for (TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel <= 0 || p.Typ != zrodlo) continue;
    if (static_cast<std::size_t>(p.Wezel) <= e.WidoczneWezly.size() && !e.WidoczneWezly[p.Wezel - 1]) continue;
    p.Typ = static_cast<std::uint8_t>(cel);
    std::copy(std::begin(T.Stopnie), std::end(T.Stopnie), p.Stopnie);
    if (T.Rodzaj == kPodporaSciana) {
      if (p.Typ2 == zrodlo) p.Typ2 = static_cast<std::uint8_t>(cel);
    } else {
      p.Typ2 = 0;
      p.Wezly[2] = p.Wezly[3] = 0;
    }
  }
  if (zbedneTypy) UsunNieuzywaneTypy(e);
  ZapiszPodporyIKrok(e);
}

}  // namespace qd6::edytor
