// The crack map of a plate and the crack command. The map is computed from
// the task files at every change of variant, place, face or layer; nothing
// of it is saved but the bars added to reach a width limit (.ZBP).
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_mapa.h"

#include <algorithm>
#include <numbers>
#include <cmath>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_miejsca.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/opis_wariantu.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The zero threshold of angles of the results program.
constexpr double kZeroKata = 1e-6;

bool PlytaZarysowanaZelbetPlytRysyMapa(const Wyniki& w) {
  return RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana;
}

// The point records of the plate from .ZBP when none are loaded.
void ZapewnijPunkty(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (!s.ZbrojenieWPunktach.empty()) return;
  static_cast<void>(CzytajPlik(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)), s.ZbrojenieWPunktach));  // its message is shown
  s.ZbrojenieWPunktach.resize(static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich())), TZbrojeniePlyty{});
}

// The load history of every material and thickness group: the mean
// thickness of the group, Fcm and Ecm of the set of the first element of
// that material and group that has a place.
void PrzygotujHistorieMapy(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  PrzebudujGrubosciElementow(w);
  std::vector<std::uint8_t> miejsca;
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach) miejsca.push_back(r.Miejsce);
  WypelnijBetonyHistorii(w, miejsca);
}

// The variant of the map for the current crack record.
std::int32_t WariantRekordu(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (PlytaZarysowanaZelbetPlytRysyMapa(w)) return 1;
  if (s.RysaPlyty.Wariant > 0) return s.RysaPlyty.Wariant;
  if (s.WariantyDoRys.empty()) UstalWariantyDoRys(w, 0);
  // A flagged variant chosen in the crack menu stays the map's variant.
  const std::int32_t wybrany = s.MapaRys.WariantZarysowania;
  if (std::find(s.WariantyDoRys.begin(), s.WariantyDoRys.end(), wybrany) != s.WariantyDoRys.end()) return wybrany;
  return s.WariantyDoRys.empty() ? 0 : s.WariantyDoRys.front();
}

}  // namespace

void RysyPlyty(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  if (!w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) return;
  const std::size_t E = static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich()));
  ZapewnijPunkty(w);
  r.KierunkiRys.assign(E, TRysaElementu{});
  r.WartosciMapyRys.assign(E, 0.0);
  r.SzerokosciWarstw.assign(E, std::array<double, 4>{});
  r.SkladnikiRysEN.assign(E, std::array<TRysaEN, 4>{});
  r.BledneDane.clear();
  std::vector<double> psi(E, 0.0);
  // Every computation clears the largest widths, the filter included.
  r.MaksimaRys = {};
  r.WarstwaZarysowana = {};
  s.MaksRysaDol = s.MaksRysaGora = 0;

  // Under PN-B the one record of .RYP is the crack record of every place.
  PrzygotujHistorieMapy(w);
  if (!CzytajRysyMiejsca(w, "RYP", 1)) return;
  s.MinMomentRysujacyDol = s.MinMomentRysujacyGora = 1e20;

  std::int32_t poprzednie = -1;
  const std::int32_t M = s.LiczbaMaterialowHistorii, G = s.LiczbaGrubosciHistorii;
  for (std::size_t i = 0; i < E && i < s.ZbrojenieWPunktach.size() && i < w.ElementyPlaskie.size(); ++i) {
    const std::int32_t j = static_cast<std::int32_t>(i + 1);
    TZbrojeniePlyty& punkt = s.ZbrojenieWPunktach[i];
    const std::int32_t p = punkt.Miejsce;
    if (p == 0 || !ElementPlaskiWidoczny(w, j)) continue;
    if (p != poprzednie) {
      poprzednie = p;
      if (!CzytajZestaw(w, p, s.AktualneDaneZelb)) continue;
      // Under PN-EN each place has its own crack record.
      if (NormaENZelbetu(w) && !CzytajRysyMiejsca(w, "RYP", p)) {
        poprzednie = -1;
        continue;
      }
      if (s.AktualneDaneZelb.EsStaliInnej > 0) s.ModulSprezystosciStali = s.AktualneDaneZelb.EsStaliInnej;
      r.WariantZarysowania = WariantRekordu(w);
      // The load histories of the place's concrete; a failing one keeps
      // the values it has.
      for (std::int32_t m = 1; m <= M; ++m)
        for (std::int32_t g = 1; g <= G; ++g)
          if (s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][2] > 0)
            (void)HistoriaObciazenRysy(w, m, g);  // a failing history keeps the values it has
    }
    const TZbrojenieObszaru& z = s.AktualneDaneZelb;
    TWynikPlaskiego wynik{};
    if (r.WariantZarysowania < 1 || !CzytajWynikPlaskiego(w, r.WariantZarysowania, j, wynik)) return;
    const double mx = wynik.Momenty[0], my = wynik.Momenty[1], mxy = wynik.Momenty[2];
    // The angle of the bars: the radius from the pole, or the set's angle.
    double beta = z.KatZbrojenia * std::numbers::pi / 180;
    if (z.Biegunowe != 0 && i < w.SrodkiPlaskich.size())
      beta = std::atan2(w.SrodkiPlaskich[i][1] - z.YsBiegun, w.SrodkiPlaskich[i][0] - z.XsBiegun);
    double m1 = 0, m2 = 0, a0 = 0;
    NaprezeniaGlowne(my, mx, -mxy, m1, m2, a0);
    if (z.Biegunowe == 1)
      psi[i] = r.Menu.NaDole ? std::numbers::pi / 2 - a0 : -a0;
    else
      psi[i] = std::fabs(beta) > kZeroKata ? a0 - beta + std::numbers::pi / 2 : a0;
    const MomentyWarstw warstwy = z.MetodaMomentow != 0 ? MomentyWKierunkachZbrojenia(mxy, mx, my, beta)
                                                        : TransformujDoKierunku(a0 + beta, m2, m1);
    const TElementPlaski& e = w.ElementyPlaskie[i];
    TZbrojeniePlyty kopia = punkt;
    r.SzerokosciWarstw[i] = RysaWPunkcie(w, j, e.Material, a0 + beta, e.Grubosc, warstwy, kopia, &r.SkladnikiRysEN[i]);
    for (int k = 0; k < 4; ++k) punkt.Zadane[k] = kopia.Zadane[k];
  }
  // Bars added to reach a limit stay in the reinforcement of the points
  // (a limit of 0 adds none).
  if (s.GranicaDozbrojeniaDol > 0 || s.GranicaDozbrojeniaGora > 0) {
    PlikZadania zbp = w.Plik("ZBP", sizeof(TZbrojeniePlyty));
    (void)ZapisUdany(w, zbp, zbp.ZapiszWszystkie(s.ZbrojenieWPunktach));  // its message is shown
  }

  // The largest widths of the faces over the elements of the places (a
  // later element replaces only on a strictly larger width), and the
  // cracked layers.
  for (std::size_t i = 0; i < E; ++i) {
    const auto& sz = r.SzerokosciWarstw[i];
    if (i >= s.ZbrojenieWPunktach.size() || s.ZbrojenieWPunktach[i].Miejsce == 0 ||
        !ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1)))
      continue;
    const double dol = std::max(sz[0], sz[1]), gora = std::max(sz[2], sz[3]);
    for (int k = 0; k < 4; ++k)
      if (sz[static_cast<std::size_t>(k)] > 0) r.WarstwaZarysowana[static_cast<std::size_t>(k)] = true;
    // The largest widths are those of the places shown.
    const std::int32_t p = s.ZbrojenieWPunktach[i].Miejsce;
    if (std::find(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(), p) == s.BiezaceMiejsca.end()) continue;
    if (dol > r.MaksimaRys.Dol) r.MaksimaRys.Dol = dol, r.MaksimaRys.ElementDol = static_cast<std::int32_t>(i + 1);
    if (gora > r.MaksimaRys.Gora) r.MaksimaRys.Gora = gora, r.MaksimaRys.ElementGora = static_cast<std::int32_t>(i + 1);
  }

  // The directions and the width drawn on the face shown.
  const TMenuRys& m = r.Menu;
  for (std::size_t i = 0; i < E; ++i) {
    const auto& sz = r.SzerokosciWarstw[i];
    TRysaElementu& k = r.KierunkiRys[i];
    if (m.NaDole) {
      if (sz[0] > 0 || sz[1] > 0) k.Kierunek1 = kZeroKata - psi[i];
      if (sz[0] > 0 && sz[1] > 0) k.Kierunek2 = std::numbers::pi / 2 - psi[i];
      k.Szerokosc = r.TrybOdczytuRys ? (m.DolneXRys ? sz[0] : sz[1]) : (sz[0] > sz[1] ? sz[0] : sz[1]);
    } else if (m.NaGorze) {
      if (sz[2] > 0 || sz[3] > 0) k.Kierunek1 = std::numbers::pi / 2 - psi[i];
      if (sz[2] > 0 && sz[3] > 0) k.Kierunek2 = kZeroKata - psi[i];
      k.Szerokosc = r.TrybOdczytuRys ? (m.GorneXRys ? sz[2] : sz[3]) : (sz[2] > sz[3] ? sz[2] : sz[3]);
    }
    const int warstwa = m.DolneXRys ? 0 : m.DolneYRys ? 1 : m.GorneXRys ? 2 : m.GorneYRys ? 3 : -1;
    if (warstwa >= 0) r.WartosciMapyRys[i] = sz[static_cast<std::size_t>(warstwa)];
  }
  r.RysyPoliczone = true;
  ZglosBledneDaneRys(w);
}

bool UstawStroneRys(Wyniki& w) {
  TMapaRys& r = w.ZelbetPlyt.MapaRys;
  TMenuRys& m = r.Menu;
  const auto& z = r.WarstwaZarysowana;
  if (z[0] || z[1]) {
    if (!m.NaDole) {
      m.NaDole = true, m.NaGorze = false;
      m.DolneXRys = true, m.DolneYRys = m.GorneXRys = m.GorneYRys = false;
      PoliczMapeRys(w);
    }
    return true;
  }
  if (z[2] || z[3]) {
    if (!m.NaGorze) {
      m.NaGorze = true, m.NaDole = false;
      m.GorneXRys = true, m.DolneXRys = m.DolneYRys = m.GorneYRys = false;
      PoliczMapeRys(w);
    }
    return true;
  }
  return false;
}

namespace {

// The wall's part of the crack command: the overloaded zones of .ZBT (the
// X and Y areas and the strut mark), then the one PN-B crack record of the
// wall, asked for when missing.
WynikRys PokazRysyTarczy(Wyniki& w, bool policz) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  if (s.ZbrojenieWPunktach.empty()) {
    static_cast<void>(CzytajPlik(w, w.Plik("ZBT", sizeof(TZbrojeniePlyty)), s.ZbrojenieWPunktach));  // its message is shown
    s.ZbrojenieWPunktach.resize(static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich())), TZbrojeniePlyty{});
    for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size(); ++i) {
      if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      for (int k = 0; k < 3; ++k)
        if (s.ZbrojenieWPunktach[i].Pola[k] < 0) s.WarstwaPrzeciazona[static_cast<std::size_t>(k)] = true;
    }
    if ((s.WarstwaPrzeciazona[0] || s.WarstwaPrzeciazona[1] || s.WarstwaPrzeciazona[2]) &&
        Komunikat(w, "PYTANIE", "W modelu są strefy przeciążone", "Obliczyć zarysowanie?", "Nie", "Tak"))
      return WynikRys::Brak;
  }
  const bool en = NormaENZelbetu(w);
  if (!SprawdzPlikRys(w, "RYT")) {
    s.RysaTarczy = {};
    s.RysaPlyty = {};
    if (!(en ? DaneRysTarczyEN(w) : DaneRysTarczy(w))) return WynikRys::Brak;
    r.WariantZarysowania = en ? s.RysaPlyty.Wariant : s.RysaTarczy.Wariant;
    RysyTarczy(w);
    return WynikRys::ZDialogu;
  }
  // An EN record of several variants leaves the choice to the map.
  const std::int32_t wariant = en ? s.RysaPlyty.Wariant : s.RysaTarczy.Wariant;
  if (wariant >= 1 || !en) w.BiezacyWariant = wariant;
  r.WariantZarysowania = wariant;
  if (!policz && !r.KierunkiRys.empty()) return WynikRys::ZMenu;
  r.Menu.RysyModelu = true, r.Menu.RozwarciaRys = false;
  RysyTarczy(w);
  return WynikRys::ZMenu;
}

// The shell's part of the crack command (PN-B): the places of the points
// and the overloaded zones of .ZB3 in the state shown, then the crack
// records of the places, asked for when missing.
WynikRys PokazRysyPowloki(Wyniki& w, bool policz) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  std::vector<TZbrojeniePowloki> zb3;
  static_cast<void>(CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), zb3));  // its message is shown
  const std::size_t E = static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich()));
  zb3.resize(E, TZbrojeniePowloki{});
  s.ZbrojenieWPunktach.assign(E, TZbrojeniePlyty{});
  // The four bending layers, then the X and Y areas and the strut mark of
  // the membrane state.
  std::array<bool, 7> f{};
  for (std::size_t i = 0; i < E; ++i) {
    s.ZbrojenieWPunktach[i] = RekordStanuPowloki(zb3[i], !r.Menu.StanTarczowyRys);
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
    for (int k = 0; k < 4; ++k)
      if (zb3[i].Pola[k] < 0) f[static_cast<std::size_t>(k)] = true;
    const float tarcza[3] = {zb3[i].PoleTarczyX, zb3[i].PoleTarczyY, zb3[i].ZnacznikBetonu};
    for (int k = 0; k < 3; ++k)
      if (tarcza[k] < 0) f[static_cast<std::size_t>(4 + k)] = true;
  }
  for (std::size_t k = 0; k < 4; ++k) s.WarstwaPrzeciazona[k] = f[k];
  const bool zginanie = f[0] || f[1] || f[2] || f[3], tarcza = f[4] || f[5] || f[6];
  if (s.Menu.StanPlytowy && zginanie &&
      Komunikat(w, "PYTANIE", "Stan giętny - strefy przeciążone", "Obliczyć zarysowanie?", "Nie", "Tak"))
    return WynikRys::Brak;
  if (s.Menu.StanTarczowy && tarcza &&
      Komunikat(w, "PYTANIE", "Stan tarczowy - strefy przeciążone ", "Obliczyć zarysowanie?", "Nie", "Tak"))
    return WynikRys::Brak;
  if (!SprawdzPlikRys(w, NormaENZelbetu(w) ? "RYS" : "RY3")) {
    s.NrMiejsca = 1;
    (void)CzytajZestaw(w, 1, s.AktualneDaneZelb);  // a set the file does not hold leaves the data as they were
    s.RysaPlyty = {};
    s.RysaTarczy = {};
    if (!DaneRysPowloki(w)) return WynikRys::Brak;
    RysyPowloki(w);
    return WynikRys::ZDialogu;
  }
  if (policz) r.WariantZarysowania = 0;
  if (r.WariantZarysowania == 0)
    r.WariantZarysowania = s.RysaPlyty.Wariant > 0 ? s.RysaPlyty.Wariant
                           : s.WariantyDoRys.empty() ? 0
                                                     : s.WariantyDoRys.front();
  if (!policz && !r.KierunkiRys.empty()) return WynikRys::ZMenu;
  r.Menu.RysyModelu = true, r.Menu.RozwarciaRys = false;
  RysyPowloki(w);
  (void)UstawStroneRys(w);  // no cracked face leaves the face as it is
  return WynikRys::ZMenu;
}

}  // namespace

WynikRys PokazRysy(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza;
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  if (w.TypModelu() != TypModeluZadania::Plyta && !tarcza && !powloka) return WynikRys::Brak;
  if (s.BiezaceMiejsca.empty()) {
    if (LiczbaZestawow(w) < 1) {
      Komunikat(w, "UWAGA", "Oblicz na nowo zbrojenie");
      (void)UsunPlik(w, PlikZestawow(w));  // its message is shown
      return WynikRys::Brak;
    }
    s.BiezaceMiejsca = {1};
    s.NrMiejsca = 0;
    // A shell checked as a wall shows its membrane state.
    if (powloka) {
      const bool tarczowa = BajtNaglowka(w.NaglowekZadania, 195) != 0;
      r.Menu.StanTarczowyRys = tarczowa, r.Menu.StanPlytowyRys = !tarczowa;
    }
  }
  r.TrybPasma = false;
  r.BledneDaneZgloszone = false;
  s.GranicaDozbrojeniaDol = s.GranicaDozbrojeniaGora = -1;
  s.WarstwaPrzeciazona = {};
  const bool policz = !r.WarstwaRysAktywna;
  r.WarstwaRysAktywna = true;

  if (tarcza) return PokazRysyTarczy(w, policz);
  if (powloka) return PokazRysyPowloki(w, policz);
  // The reinforcement of the points and its overloaded zones.
  if (s.ZbrojenieWPunktach.empty()) {
    ZapewnijPunkty(w);
    for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size(); ++i)
      for (int k = 0; k < 4; ++k)
        if (s.ZbrojenieWPunktach[i].Pola[k] < 0) s.WarstwaPrzeciazona[static_cast<std::size_t>(k)] = true;
    const bool przeciazone = std::any_of(s.WarstwaPrzeciazona.begin(), s.WarstwaPrzeciazona.end(), [](bool b) { return b; });
    if (przeciazone && Komunikat(w, "PYTANIE", "W modelu są strefy przeciążone", "Obliczyć zarysowanie?", "Nie", "Tak")) {
      r.WarstwaRysAktywna = !policz;
      return WynikRys::Brak;
    }
  }
  for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size(); ++i)
    if (s.ZbrojenieWPunktach[i].Miejsce == 0 && ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) {
      Komunikat(w, "UWAGA", "Są miejsca bez zbrojenia");
      break;
    }

  // The crack data: a file that does not fit the task is erased, and a
  // missing one is asked for.
  if (!SprawdzPlikRys(w, "RYP")) {
    s.NrMiejsca = 1;
    (void)CzytajZestaw(w, 1, s.AktualneDaneZelb);  // a set the file does not hold leaves the data as they were
    s.RysaPlyty = {};
    if (!DaneUgiecPlyty(w)) return WynikRys::Brak;
    RysyPlyty(w);
    UstawStroneRys(w);
    return WynikRys::ZDialogu;
  }
  if (policz) r.WariantZarysowania = 0;
  r.WariantZarysowania = WariantRekordu(w);
  if (!policz && !r.KierunkiRys.empty()) return WynikRys::ZMenu;
  r.Menu.RysyModelu = true, r.Menu.RozwarciaRys = false;
  s.GranicaDozbrojeniaDol = s.GranicaDozbrojeniaGora = -1;
  RysyPlyty(w);
  UstawStroneRys(w);
  return WynikRys::ZMenu;
}

void ZmienDaneRys(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMapaRys& r = s.MapaRys;
  if (s.NrMiejsca == 0) s.NrMiejsca = 1;
  bool policzono = false;
  if (w.TypModelu() == TypModeluZadania::Plyta) {
    (void)CzytajRysyMiejsca(w, "RYP", s.NrMiejsca);  // a record the file does not hold leaves the data as they were
    if (PlytaZarysowanaZelbetPlytRysyMapa(w)) s.RysaPlyty.Wariant = 1;
    w.BiezacyWariant = std::max(1, s.RysaPlyty.Wariant);
    w.Menu.CharakterWar = true;
    w.Menu.ObliczenWar = false;
    (void)ZmienWariant(w);  // called for the variant menu it settles
    if (DaneUgiecPlyty(w) && !PlytaZarysowanaZelbetPlytRysyMapa(w)) {
      RysyPlyty(w);
      policzono = true;
    }
  } else if (w.TypModelu() == TypModeluZadania::Tarcza && NormaENZelbetu(w)) {
    (void)CzytajRysyMiejsca(w, "RYT", s.NrMiejsca);  // a record the file does not hold leaves the data as they were
    w.BiezacyWariant = std::max(1, s.RysaPlyty.Wariant);
    (void)ZmienWariant(w);  // called for the variant menu it settles
    if (DaneRysTarczyEN(w)) {
      r.WariantZarysowania = 0;
      RysyTarczy(w);
      policzono = true;
    }
  } else if (w.TypModelu() == TypModeluZadania::Tarcza) {
    (void)CzytajRysyMiejsca(w, "RYT", s.NrMiejsca);  // a record the file does not hold leaves the data as they were
    w.BiezacyWariant = std::max(1, s.RysaTarczy.Wariant);
    (void)ZmienWariant(w);  // called for the variant menu it settles
    if (DaneRysTarczy(w)) {
      r.WariantZarysowania = s.RysaTarczy.Wariant;
      RysyTarczy(w);
      policzono = true;
    }
  } else if (w.TypModelu() == TypModeluZadania::Powloka) {
    const bool en = NormaENZelbetu(w);
    (void)CzytajRysyMiejsca(w, en ? "RYS" : "RY3", s.NrMiejsca);  // a record the file does not hold leaves the data as they were
    w.BiezacyWariant = std::max(1, s.RysaPlyty.Wariant);
    if (!en) w.Menu.CharakterWar = true, w.Menu.ObliczenWar = false;
    (void)ZmienWariant(w);  // called for the variant menu it settles
    if (DaneRysPowloki(w)) {
      RysyPowloki(w);
      policzono = true;
    }
  } else {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
  }
  if (!policzono) {
    r.KierunkiRys.clear();
    r.WartosciMapyRys.clear();
  }
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

}  // namespace qd6::wyniki
