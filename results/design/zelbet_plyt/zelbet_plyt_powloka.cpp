// The shell run: the bending layers of every element by the plate point
// design, its membrane reinforcement by the wall rule, written to .ZB3.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tarcza.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TZbrojeniePlyty RekordStanuPowloki(const TZbrojeniePowloki& r, bool zginanie) {
  TZbrojeniePlyty p{};
  p.Miejsce = r.Miejsce;
  for (int k = 0; k < 4; ++k) {
    p.Momenty[k] = r.Momenty[k];
    p.Srednice[k] = r.Srednice[k];
    p.Otuliny[k] = r.Otuliny[k];
  }
  if (zginanie) {
    for (int k = 0; k < 4; ++k) {
      p.Pola[k] = r.Pola[k];
      p.Zadane[k] = r.Rysy[k];
    }
  } else {
    p.Pola[0] = r.PoleTarczyX;
    p.Pola[1] = r.PoleTarczyY;
    p.Pola[2] = r.ZnacznikBetonu;
    p.Pola[3] = r.Grubosc;
    p.Zadane[0] = r.RysaTarczyX;
    p.Zadane[1] = r.RysaTarczyY;
  }
  return p;
}

namespace {

// In-plane stresses (EN, from .SIP) and the bending stresses of the
// self-weight case. False when an element's results cannot be read.
bool PrzygotujNaprezeniaPowloki(Wyniki& w, bool en) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const std::int32_t E = w.LiczbaPlaskich();
  s.NaprezeniaWOsiPlyty.assign(static_cast<std::size_t>(E), {0, 0});
  s.GrawitacyjneNaprezenia.assign(static_cast<std::size_t>(E), {0, 0, 0});
  if (!(en && w.Plik("SIP", sizeof(TNaprezeniaPlyty)).Istnieje() && (z.SkurczX || z.SkurczY || z.RysaGora || z.RysaDol)))
    return true;
  CzytajNaprezeniaWOsi(w);
  const std::int32_t gv = z.SchematGrawitacyjny;
  if (gv != 0 && gv != w.NaglowekZadania.WariantFundamentu)
    for (std::int32_t i = 1; i <= E; ++i) {
      double Mx = 0, My = 0, Mxy = 0;
      if (!MomentyElementu(w, gv, i, Mx, My, Mxy)) return false;
      ObrocMomenty(-z.KatZbrojenia * M_PI / 180, Mx, My, Mxy);
      const double h = WpisGrubosciElementu(w, i)[0];
      if (h <= 0) continue;
      s.GrawitacyjneNaprezenia[i - 1] = {-Mx * 6 / (h * h) / 1000, -My * 6 / (h * h) / 1000, -Mxy * 6 / (h * h) / 1000};
    }
  return true;
}

// The load history of crack-driven bars (PN-EN); false when a history no
// longer fits a thickness.
bool HistoriaRysPowloki(Wyniki& w, bool en, const std::vector<TZbrojeniePowloki>& rek) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (!(en && (z.RysaGora || z.RysaDol || z.RysaTarczy))) return true;
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  std::vector<std::uint8_t> miejsca;
  for (const TZbrojeniePowloki& r : rek) miejsca.push_back(r.Miejsce);
  WypelnijBetonyHistorii(w, miejsca);
  if (s.MaterialBiezacy >= 1 && s.MaterialBiezacy <= s.LiczbaMaterialowHistorii)
    for (std::int32_t g = 0; g < G; ++g) {
      auto& wpis = s.DaneHistoriiObciazen[static_cast<std::size_t>((s.MaterialBiezacy - 1) * G + g)];
      if (wpis[1] == 0) wpis[1] = z.Fcm, wpis[2] = z.Ecm;
    }
  CzytajZestaw(w, std::max(1, s.NrMiejsca), z);
  if (w.Plik("RYS", sizeof(TRysaPlyty)).Istnieje() && CzytajRysyMiejsca(w, "RYS", std::max(1, s.NrMiejsca))) {
    UstalWariantyDoRys(w, s.RysaPlyty.Wariant);
    if ((s.RysaPlyty.Wariant != 0 || !s.WariantyDoRys.empty()) && !HistorieObciazenRysy(w)) return false;
  }
  return true;
}

// The elements to design: the marked ones, else the shown ones.
void WybierzElementyPowloki(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::int32_t E = w.LiczbaPlaskich();
  if (s.ElementyDoWymiarowania.size() == static_cast<std::size_t>(E)) return;
  s.ElementyDoWymiarowania.assign(static_cast<std::size_t>(E), 0);
  if (s.Menu.MarkeryZelb) {
    for (std::int32_t i : w.Rysunek.MarkeryElementow)
      if (i >= 1 && i <= E) s.ElementyDoWymiarowania[i - 1] = 1;
  } else {
    for (std::int32_t i = 1; i <= E; ++i) s.ElementyDoWymiarowania[i - 1] = ElementPlaskiWidoczny(w, i) ? 1 : 0;
  }
}

// What the run found, for its messages.
struct PrzebiegPowloki {
  bool Otulina = false, Przeciazenie = false, BladOsi = false, Niepelne = false, BezNaprezenia = false;
  std::int32_t Przeczytane = 0;
};

enum class WynikElementu { Dalej, BrakWynikow, BladOsi };

// The bending layers of element i by its place's set (the axes of a
// non-polar set are set up when the place changes).
WynikElementu ZbrojZginaniePowloki(Wyniki& w, std::int32_t i, const TWpisGrubosci& G, TZbrojeniePowloki& zap,
                                   TZbrojeniePlyty& R, PrzebiegPowloki& p) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (PrzeliczZbrojenie(w)) {
    if (s.NrMiejsca > 0) zap.Miejsce = static_cast<std::uint8_t>(s.NrMiejsca);
    if (zap.Miejsce != 0) {
      R.Miejsce = zap.Miejsce;
      if (zap.Miejsce != p.Przeczytane) {
        CzytajZestaw(w, zap.Miejsce, z);
        p.Przeczytane = zap.Miejsce;
        if (!z.Biegunowe) {
          const std::int32_t N = w.LiczbaWezlow();
          if (z.WezelOsiA > N || z.WezelOsiB > N || z.WezelOsiC > N) return WynikElementu::BladOsi;
          OsieZbrojeniaPowloki(w, i);
        }
        if ((z.RysaGora || z.RysaDol) && !w.Plik("RYS", sizeof(TRysaPlyty)).Istnieje()) z.RysaGora = z.RysaDol = 0;
      }
      for (int k = 0; k < 4; ++k) {
        R.Srednice[k] = zap.Srednice[k] > 0 ? zap.Srednice[k] : static_cast<float>(z.Srednica[k]);
        R.Otuliny[k] = zap.Otuliny[k] > 0 ? zap.Otuliny[k] : static_cast<float>(z.Otulina[k]);
      }
    }
  } else {
    R.Miejsce = static_cast<std::uint8_t>(s.NrMiejsca);
    UstawPretyZestawu(R, z, 4);
  }
  if (R.Miejsce == 0) return WynikElementu::Dalej;
  for (int k = 0; k < 4; ++k) R.Zadane[k] = s.ZachowajDanePunktow ? zap.Rysy[k] : 0;
  const auto& ss = s.NaprezeniaWOsiPlyty[i - 1];
  const auto& sg = s.GrawitacyjneNaprezenia[i - 1];
  const KodBleduPunktu blad = ZbrojPunkt(w, i, G, ss[0], ss[1], sg[0], sg[1], R);
  if (blad == PunktBrakWynikow) return WynikElementu::BrakWynikow;
  if (blad == PunktZlaGeometria) p.Otulina = true;
  for (int k = 0; k < 4; ++k)
    if (R.Pola[k] < 0) p.Przeciazenie = true;
  zap.Miejsce = R.Miejsce;
  for (int k = 0; k < 4; ++k) {
    zap.Srednice[k] = R.Srednice[k];
    zap.Otuliny[k] = R.Otuliny[k];
    zap.Momenty[k] = R.Momenty[k];
    zap.Pola[k] = R.Pola[k];
    zap.Rysy[k] = R.Zadane[k];
    R.Pola[k] = R.Zadane[k] = 0;
  }
  return WynikElementu::Dalej;
}

// The membrane state of element i: the two in-plane layers, the restraint
// minimum (PN-B) and the crack-driven bars (PN-EN). False when results
// cannot be read.
bool ZbrojTarczePowloki(Wyniki& w, std::int32_t i, double h, double ni, bool en, TZbrojeniePowloki& zap,
                        TZbrojeniePlyty& R, PrzebiegPowloki& p) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (s.ZachowajDanePunktow) R.Zadane[0] = zap.RysaTarczyX, R.Zadane[1] = zap.RysaTarczyY;
  if (!ZaprojektujTarczePunktu(w, i, R, h, ni)) return false;
  if (!en && z.Wymuszenie && !MinimumWymuszeniaTarczy(w, R, h, z.WymuszenieX != 0, z.WymuszenieY != 0))
    p.BezNaprezenia = true;
  if (en && z.RysaTarczy > 0 && R.Pola[0] >= 0 && R.Pola[1] >= 0)
    for (std::int32_t v : s.WariantyDoRys) {
      TZbrojeniePlyty kopia = R;
      if (!DozbrojTarczeEN(w, i, kopia, v, h, w.ElementyPlaskie[i - 1].Grubosc, p.Niepelne)) return false;
      for (int k = 0; k < 2; ++k) R.Zadane[k] = std::max(R.Zadane[k], kopia.Zadane[k]);
    }
  zap.PoleTarczyX = R.Pola[0];
  zap.PoleTarczyY = R.Pola[1];
  zap.ZnacznikBetonu = R.Pola[2];
  zap.Grubosc = static_cast<float>(h);
  zap.RysaTarczyX = R.Zadane[0];
  zap.RysaTarczyY = R.Zadane[1];
  if (zap.PoleTarczyX < 0 || zap.PoleTarczyY < 0 || zap.ZnacznikBetonu < 0) p.Przeciazenie = true;
  return true;
}

// Bars where none are needed, the records to .ZB3, the drawn state's
// records and whether the shell carries bending at all.
void ZapiszZbrojeniePowloki(Wyniki& w, std::vector<TZbrojeniePowloki>& rek) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<std::uint8_t> miejsca;
  for (const TZbrojeniePowloki& r : rek) miejsca.push_back(r.Miejsce);
  DodajWkladkiMiejsc(w, miejsca, [&](std::size_t i) { return rek[i].Pola; });
  static_cast<void>(ZapisUdany(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), w.Plik("ZB3", sizeof(TZbrojeniePowloki)).ZapiszWszystkie(rek)));  // its message is shown
  bool zginanie = false;
  for (const TZbrojeniePowloki& r : rek)
    for (int k = 0; k < 4; ++k)
      if (r.Pola[k] > 0 || r.Rysy[k] > 0) zginanie = true;
  s.ZbrojenieWPunktach.resize(rek.size());
  s.WarstwaNiezbedna = {};
  for (std::size_t i = 0; i < rek.size(); ++i) {
    s.ZbrojenieWPunktach[i] = RekordStanuPowloki(rek[i], zginanie);
    for (int k = 0; k < (zginanie ? 4 : 2); ++k)
      if (s.ZbrojenieWPunktach[i].Pola[k] > 0) s.WarstwaNiezbedna[k] = true;
  }
  if (!s.Menu.StanTarczowy) s.Menu.StanPlytowy = zginanie;
  if (!zginanie) s.Menu.StanTarczowy = true;
  UstawPrzeliczZbrojenie(w, false);
  ZapiszNaglowekZadania(w);
}

}  // namespace

void ZbrojPowloke(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  const std::int32_t E = w.LiczbaPlaskich();
  ZapomnijWynikiPlaskie(w);
  PrzebudujGrubosciElementow(w, true);
  // The limit of the compression zone of the code of the set: an EN grade
  // index read in the PN-B table would give 0.63 to B500.
  for (int k = 0; k < 4; ++k) s.GraniceXi[k] = KsiGraniczne(en, z.Stal[k]);
  const double ni = WspolczynnikNi(w);
  s.BledneDaneWynikow.clear();
  if (!PrzygotujNaprezeniaPowloki(w, en)) return ZglosBledneDaneWynikow(w);

  std::vector<TZbrojeniePowloki> rek(static_cast<std::size_t>(E), TZbrojeniePowloki{});
  {
    std::vector<TZbrojeniePowloki> r;
    static_cast<void>(CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), r));  // its message is shown
    std::copy_n(r.begin(), std::min(r.size(), rek.size()), rek.begin());
  }
  CzytajZestaw(w, std::max(1, s.NrMiejsca), z);
  UstawObwiedniePoZestawie(w, z, true);
  if (!HistoriaRysPowloki(w, en, rek)) return;
  WybierzElementyPowloki(w);

  PrzebiegPowloki p;
  p.Przeczytane = std::max(1, s.NrMiejsca);
  for (std::int32_t i = 1; i <= E; ++i) {
    if (!s.ElementyDoWymiarowania[i - 1]) continue;
    TZbrojeniePowloki& zap = rek[i - 1];
    const TWpisGrubosci G = WpisGrubosciElementu(w, i);
    TZbrojeniePlyty R{};
    const WynikElementu wynik = ZbrojZginaniePowloki(w, i, G, zap, R, p);
    if (wynik == WynikElementu::BrakWynikow) return ZglosBledneDaneWynikow(w);
    if (wynik == WynikElementu::BladOsi) {
      p.BladOsi = true;
      break;
    }
    if (!ZbrojTarczePowloki(w, i, G[0], ni, en, zap, R, p)) return ZglosBledneDaneWynikow(w);
  }
  // An axis node that no longer exists voids the shell's design.
  if (p.BladOsi) {
    Komunikat(w, "UWAGA", "Zadaj na nowo zbrojenie");
    static_cast<void>(UsunPlik(w, PlikZestawow(w)));  // its message is shown
    static_cast<void>(UsunPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki))));  // its message is shown
    s.ZbrojenieWPunktach.clear();
    return;
  }
  ZapiszZbrojeniePowloki(w, rek);
  if (p.BezNaprezenia) Komunikat(w, "BŁĄD", "Niewłaściwa średnica wkładki");
  if (p.Otulina) Komunikat(w, "BŁĄD", "Za duża otulina");
  if (p.Przeciazenie) {
    Komunikat(w, "UWAGA", "Strefy przeciążone");
    s.Menu.DodajOpisStref = true;
  }
}

}  // namespace qd6::wyniki
