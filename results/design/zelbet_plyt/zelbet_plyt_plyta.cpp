// The plate run: every shown element of the design places of a plate
// designed for its four layers and written to .ZBP.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "results/belki_w_plycie.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dyspozycja.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void PrzebudujGrubosciElementow(Wyniki& w, bool sredniaRekordu) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TGrubosc> gru;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru));  // its message is shown
  s.GrubosciElementow.resize(gru.size(), std::array<double, 6>{});
  for (std::size_t g = 0; g < gru.size(); ++g) {
    auto& e = s.GrubosciElementow[g];
    if (gru[g].h > 0) {
      e[0] = e[1] = gru[g].h;
    } else {
      // A variable thickness: the value of direction X, then of Y.
      e[0] = gru[g].Y;
      e[1] = gru[g].T;
    }
  }
  // A ribbed plate designs its groups by the centroid of the ribbed section.
  WczytajGrubosciZebrowane(w);
  const std::int32_t M = static_cast<std::int32_t>(w.Plik("MAT", sizeof(TMaterial)).LiczbaRekordow());
  const std::int32_t G = static_cast<std::int32_t>(gru.size());
  s.LiczbaMaterialowHistorii = M;
  s.LiczbaGrubosciHistorii = G;
  s.DaneHistoriiObciazen.assign(static_cast<std::size_t>(std::max(0, M * G)), std::array<double, 5>{});
  for (std::int32_t m = 0; m < M; ++m)
    for (std::int32_t g = 0; g < G; ++g)
      s.DaneHistoriiObciazen[static_cast<std::size_t>(m * G + g)][0] =
          sredniaRekordu ? (gru[g].h + gru[g].T) / 2 : (s.GrubosciElementow[g][0] + s.GrubosciElementow[g][1]) / 2;
}

TWpisGrubosci WpisGrubosciElementu(Wyniki& w, std::int32_t j) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TWpisGrubosci G{};
  if (j < 1 || j > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return G;
  const TElementPlaski& e = w.ElementyPlaskie[j - 1];
  if (e.Grubosc >= 1 && e.Grubosc <= s.GrubosciElementow.size()) G = s.GrubosciElementow[e.Grubosc - 1];
  if (e.SzerokoscPolki != 0 && e.SzerokoscBelki != 0) {
    G[2] = G[3] = GruboscZmiennaElementu(w, j);
    G[4] = G[5] = 0;
  }
  return G;
}

namespace {

// Strengths of a set that lacks them, by the code of the task.
void UzupelnijWytrzymalosci(Wyniki& w, TZbrojenieObszaru& z) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (NormaENZelbetu(w))
    WytrzymalosciEN(z, BetonEN(z.Beton) ? BetonEN(z.Beton)->Fck : 0);
  else
    WytrzymalosciPNB(z, z.Beton >= 1 && z.Beton < KlasaInnegoBetonu(s.MaterialBetonEN) ? KostkaKlasyBetonu(s.MaterialBetonEN, z.Beton) : z.WytrzKlasy,
                     z.Beton >= KlasaInnegoBetonu(s.MaterialBetonEN), s.ModulBetonuMaterialu);
}

}  // namespace

void NaprezeniaGrawitacyjne(Wyniki& w, std::int32_t wariant, bool pierwszaGrubosc) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const double u = -s.AktualneDaneZelb.KatZbrojenia * M_PI / 180;
  s.GrawitacyjneNaprezenia.resize(static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich())), {0, 0, 0});
  for (std::int32_t j = 1; j <= w.LiczbaPlaskich(); ++j) {
    TWynikPlaskiego r{};
    if (!CzytajWynikPlaskiego(w, wariant, j, r)) return;
    double Mx = r.Momenty[0], My = r.Momenty[1], Mxy = r.Momenty[2];
    ObrocMomenty(u, Mx, My, Mxy);
    const TWpisGrubosci G = WpisGrubosciElementu(w, j);
    const double hX = G[0], hY = pierwszaGrubosc ? G[0] : G[1];
    auto& n = s.GrawitacyjneNaprezenia[j - 1];
    n[0] = hX > 0 ? -6 * Mx / (hX * hX * 1000) : 0;
    n[1] = hY > 0 ? -6 * My / (hY * hY * 1000) : 0;
    if (pierwszaGrubosc) n[2] = hX > 0 ? -6 * Mxy / (hX * hX * 1000) : 0;
  }
}

namespace {

// Shown elements without a place get the first one, with its bars.
void PrzypiszPierwszeMiejsce(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  for (std::int32_t j = 1; j <= w.LiczbaPlaskich(); ++j) {
    TZbrojeniePlyty& r = s.ZbrojenieWPunktach[j - 1];
    if (!ElementPlaskiWidoczny(w, j) || r.Miejsce != 0) continue;
    r.Miejsce = 1;
    UstawPretyZestawu(r, s.AktualneDaneZelb, 4);
  }
}

// The thicknesses, the compression-zone limits and the element records
// (from .ZBK for accidental loads, else .ZBP); elements that have no place
// are hidden while only places are designed again, or all go to the
// current place when none has one.
void PrzygotujRekordyPunktow(Wyniki& w, bool en, bool wyjatkowe) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const std::int32_t E = w.LiczbaPlaskich();
  PrzebudujGrubosciElementow(w);
  for (int k = 0; k < 4; ++k) s.GraniceXi[k] = KsiGraniczne(en, z.Stal[k]);
  if (s.ZbrojenieWPunktach.empty()) {
    s.ZbrojenieWPunktach.assign(static_cast<std::size_t>(E), TZbrojeniePlyty{});
    const std::string ext = wyjatkowe && w.Plik("ZBK", 104).Istnieje() ? "ZBK" : "ZBP";
    std::vector<TZbrojeniePlyty> r;
    static_cast<void>(CzytajPlik(w, w.Plik(ext, sizeof(TZbrojeniePlyty)), r));  // its message is shown
    std::copy_n(r.begin(), std::min(r.size(), s.ZbrojenieWPunktach.size()), s.ZbrojenieWPunktach.begin());
    PrzypiszPierwszeMiejsce(w);
  }
  s.ZbrojenieWPunktach.resize(static_cast<std::size_t>(E));

  int zMiejscem = 0;
  for (std::int32_t j = 1; j <= E; ++j)
    if (ElementPlaskiWidoczny(w, j) && s.ZbrojenieWPunktach[j - 1].Miejsce != 0) ++zMiejscem;
  if (PrzeliczZbrojenie(w) && zMiejscem > 0)
    for (std::int32_t j = 1; j <= E; ++j)
      if (s.ZbrojenieWPunktach[j - 1].Miejsce == 0 && j <= static_cast<std::int32_t>(w.WidocznePlaskie.size()))
        w.WidocznePlaskie[j - 1] = 0;
  if (zMiejscem == 0)
    for (std::int32_t j = 1; j <= E; ++j)
      if (ElementPlaskiWidoczny(w, j)) s.ZbrojenieWPunktach[j - 1].Miejsce = static_cast<std::uint8_t>(std::max(1, s.NrMiejsca));
}

// An empty set file goes; else Fcm and Ecm of the history table come from
// the places' sets. Whether the set file is there.
bool PrzygotujPlikZestawow(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const bool saZestawy = PlikZestawow(w).Istnieje();
  if (saZestawy && LiczbaZestawow(w) == 0) {
    static_cast<void>(UsunPlik(w, PlikZestawow(w)));  // its message is shown
    PrzypiszPierwszeMiejsce(w);
  } else if (saZestawy) {
    std::vector<std::uint8_t> miejsca;
    for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach) miejsca.push_back(r.Miejsce);
    WypelnijBetonyHistorii(w, miejsca);
  }
  return saZestawy;
}

// The load history of crack-driven design; a history that no longer fits
// a thickness of the current material drops .RYP and stops the run.
bool HistoriaRysZgodna(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (!w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) return true;
  CzytajRysyMiejsca(w, "RYP", 1);
  const std::int32_t G = s.LiczbaGrubosciHistorii, m = s.MaterialBiezacy;
  for (std::int32_t g = 1; g <= G && m >= 1 && m <= s.LiczbaMaterialowHistorii; ++g)
    if (s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][2] > 0 &&
        !HistoriaObciazenRysy(w, m, g)) {
      static_cast<void>(UsunPlik(w, w.Plik("RYP", sizeof(TRysaPlyty))));  // its message is shown
      return false;
    }
  return true;
}

// In-plane stresses (EN, from .SIP) and the stresses of the self-weight
// case, which the crack check of the top layers needs.
void PrzygotujNaprezenia(Wyniki& w, bool en) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const std::int32_t E = w.LiczbaPlaskich();
  s.NaprezeniaWOsiPlyty.assign(static_cast<std::size_t>(E), {0, 0});
  s.GrawitacyjneNaprezenia.assign(static_cast<std::size_t>(E), {0, 0, 0});
  bool sip = false;
  if (en && w.Plik("SIP", sizeof(TNaprezeniaPlyty)).Istnieje() && (z.SkurczX || z.SkurczY || z.RysaGora || z.RysaDol)) {
    CzytajNaprezeniaWOsi(w);
    sip = true;
  }
  if (!en && z.RysaGora) {
    std::vector<TSchematObciazen> war;
    static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
    std::int32_t grawitacja = 0;
    for (std::size_t i = 0; i < war.size() && i < static_cast<std::size_t>(w.LiczbaWariantow()); ++i)
      if (war[i].Grawitacja[2] != 0) {
        grawitacja = static_cast<std::int32_t>(i + 1);
        break;
      }
    if (grawitacja == 0)
      Komunikat(w, "UWAGA", "Brak obciążeń ciężarem własnym");
    else
      NaprezeniaGrawitacyjne(w, grawitacja);
  } else if (en && sip && z.SchematGrawitacyjny != 0 && z.SchematGrawitacyjny != w.NaglowekZadania.WariantFundamentu) {
    NaprezeniaGrawitacyjne(w, z.SchematGrawitacyjny);
  }
}

enum class StanZestawow { Gotowe, PrzyjetoStal, Przerwij };

// The sets get their strengths and, when a layer has none, the default
// steel; the current set is taken and the envelope items follow it.
StanZestawow UzupelnijZestawy(Wyniki& w, bool en) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  if (zestawy.empty()) return StanZestawow::Przerwij;  // damaged: said by the reader
  for (std::size_t i = 0; i < zestawy.size(); ++i) {
    TZbrojenieObszaru& r = zestawy[i];
    if (r.Ecm != 0) continue;
    if (r.Beton == 0 && i > 0) r.Beton = zestawy[i - 1].Beton;
    UzupelnijWytrzymalosci(w, r);
  }
  if (zestawy[0].Ecm == 0) {
    Komunikat(w, "UWAGA", "Usuń zupełnie zbrojenie", "i zadaj na nowo");
    return StanZestawow::Przerwij;
  }
  static_cast<void>(ZapisUdany(w, PlikZestawow(w), PlikZestawow(w).ZapiszWszystkie(zestawy)));  // its message is shown
  z = zestawy[static_cast<std::size_t>(
      std::clamp<std::int32_t>(s.NrMiejsca, 1, static_cast<std::int32_t>(zestawy.size())) - 1)];
  StanZestawow stan = StanZestawow::Gotowe;
  if (std::find(z.Stal, z.Stal + 4, 0) != z.Stal + 4) {
    for (int k = 0; k < 4; ++k) {
      z.Stal[k] = en ? 9 : 18;
      z.NazwaStali[k].Ustaw("500");
      z.Fyd[k] = en ? 435 : 420;
    }
    ZapiszZestaw(w, std::max(1, s.NrMiejsca), z);
    stan = StanZestawow::PrzyjetoStal;
  }
  for (int k = 0; k < 4; ++k) s.GraniceXi[k] = KsiGraniczne(en, z.Stal[k]);
  UstawObwiedniePoZestawie(w, z, true);
  return stan;
}

// What the run found, for its messages.
struct PrzebiegZbrojenia {
  std::array<bool, 4> Przeciazenie{};
  bool BladSrednicy = false;
};

// Every shown element designed with its place's set (or only the layer
// whose provided steel is being removed). False when an element's results
// cannot be read: then nothing is written.
bool ZbrojElementy(Wyniki& w, bool wyjatkowe, PrzebiegZbrojenia& p) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  s.ElementyBledne.clear();
  s.MaksRysaDol = s.MaksRysaGora = 0;
  int warstwa = -1;
  if (s.TrybUsuwaniaZadanego) warstwa = s.Menu.PlytaDX ? 0 : s.Menu.PlytaDY ? 1 : s.Menu.PlytaGX ? 2 : 3;
  std::int32_t przeczytane = 0;
  TZbrojeniePlyty R{};
  for (std::int32_t j = 1; j <= w.LiczbaPlaskich(); ++j) {
    if (!ElementPlaskiWidoczny(w, j)) continue;
    TZbrojeniePlyty& zap = s.ZbrojenieWPunktach[j - 1];
    std::int32_t miejsce = 0;
    if (PrzeliczZbrojenie(w) && !s.BiezaceMiejsca.empty()) {
      R = TZbrojeniePlyty{};
      miejsce = wyjatkowe ? zap.Miejsce : s.BiezaceMiejsca.front();
      if (miejsce != przeczytane && CzytajZestaw(w, miejsce, z)) przeczytane = miejsce;
      if (s.ZachowajDanePunktow)
        for (int k = 0; k < 4; ++k) R.Srednice[k] = zap.Srednice[k], R.Otuliny[k] = zap.Otuliny[k];
      else
        UstawPretyZestawu(R, z, 4);
      if (z.FctdG == 0) UzupelnijWytrzymalosci(w, z);
      if ((z.RysaGora || z.RysaDol) && !w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) z.RysaGora = z.RysaDol = 0;
    } else {
      miejsce = !s.BiezaceMiejsca.empty() ? s.BiezaceMiejsca.front() : (zap.Miejsce != 0 ? zap.Miejsce : 1);
      if (miejsce != przeczytane && CzytajZestaw(w, miejsce, z)) przeczytane = miejsce;
      if (warstwa >= 0) {
        R.Srednice[warstwa] = static_cast<float>(z.Srednica[warstwa]);
        R.Otuliny[warstwa] = static_cast<float>(z.Otulina[warstwa]);
      } else {
        UstawPretyZestawu(R, z, 4);
      }
    }
    R.Miejsce = static_cast<std::uint8_t>(miejsce);
    if (warstwa < 0)
      for (int k = 0; k < 4; ++k) {
        R.Zadane[k] = s.ZachowajDanePunktow ? zap.Zadane[k] : 0;
        if (s.ZachowajDanePunktow && zap.Zadane[k] > 0) R.Srednice[k] = zap.Srednice[k], R.Otuliny[k] = zap.Otuliny[k];
      }
    const auto& ss = s.NaprezeniaWOsiPlyty[j - 1];
    const auto& sg = s.GrawitacyjneNaprezenia[j - 1];
    const KodBleduPunktu blad = ZbrojPunkt(w, j, WpisGrubosciElementu(w, j), ss[0], ss[1], sg[0], sg[1], R);
    if (blad == PunktBrakWynikow) return false;
    if (blad == PunktZlaSrednica) p.BladSrednicy = true;
    for (int k = 0; k < 4; ++k)
      if (R.Pola[k] < 0) p.Przeciazenie[k] = true;
    zap.Miejsce = R.Miejsce;
    if (warstwa >= 0) {
      zap.Pola[warstwa] = R.Pola[warstwa];
      continue;
    }
    for (int k = 0; k < 4; ++k) {
      zap.Momenty[k] = R.Momenty[k];
      zap.Pola[k] = R.Pola[k];
      zap.Zadane[k] = R.Zadane[k];
      if (zap.Zadane[k] == 0 || !s.ZachowajDanePunktow) zap.Srednice[k] = R.Srednice[k], zap.Otuliny[k] = R.Otuliny[k];
    }
  }
  return true;
}

// Places no element uses any more leave the set file, bars go where no
// reinforcement is needed, and the records are written to .ZBP.
void ZapiszZbrojeniePunktow(Wyniki& w, bool wyjatkowe) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (!wyjatkowe) UsunNieuzywaneMiejsca(w);
  std::vector<std::uint8_t> miejsca;
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach) miejsca.push_back(r.Miejsce);
  DodajWkladkiMiejsc(w, miejsca, [&](std::size_t i) { return s.ZbrojenieWPunktach[i].Pola; });
  static_cast<void>(ZapisUdany(w, w.Plik("ZBP", sizeof(TZbrojeniePlyty)),
                               w.Plik("ZBP", sizeof(TZbrojeniePlyty)).ZapiszWszystkie(s.ZbrojenieWPunktach)));  // its message is shown
  UstawPrzeliczZbrojenie(w, false);
  ZapiszNaglowekZadania(w);
}

void KomunikatyZbrojenia(Wyniki& w, const PrzebiegZbrojenia& p, bool przyjetoStal) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (!s.ElementyBledne.empty()) Komunikat(w, "BŁĄD", "Za mała grubość", "lub za duża otulina");
  if (p.BladSrednicy) Komunikat(w, "BŁĄD", "Niewłaściwa średnica wkładki");
  if (p.Przeciazenie[0] || p.Przeciazenie[1] || p.Przeciazenie[2] || p.Przeciazenie[3]) {
    static const char* const nazwy[4] = {"dX", "dY", "gX", "gY"};
    std::string warstwy;
    for (int k = 0; k < 4; ++k)
      if (p.Przeciazenie[k]) warstwy += (warstwy.empty() ? "" : "/") + std::string(nazwy[k]);
    Komunikat(w, "UWAGA", "Strefy przeciążone", warstwy);
    s.Menu.DodajOpisStref = true;
  }
  if (s.GranicaDozbrojeniaDol > 0 && s.MaksRysaDol > s.GranicaDozbrojeniaDol)
    Komunikat(w, "UWAGA", "Nie dało się dozbroić dołem ", "do rozwarcia: " + FormatujLiczbe(w.Liczby, 1, s.GranicaDozbrojeniaDol) + "mm");
  if (s.GranicaDozbrojeniaGora > 0 && s.MaksRysaGora > s.GranicaDozbrojeniaGora)
    Komunikat(w, "UWAGA", "Nie dało się dozbroić górą", "do rozwarcia: " + FormatujLiczbe(w.Liczby, 1, s.GranicaDozbrojeniaGora) + "mm");
  if (przyjetoStal) Komunikat(w, "INFORMACJA", "Została przyjęta stal zbrojenia", "Sprawdź założenia");
}

}  // namespace

void ZglosBledneDaneWynikow(Wyniki& w) {
  std::string& b = w.ZelbetPlyt.BledneDaneWynikow;
  if (b.empty()) return;
  Komunikat(w, "UWAGA", "Niepoprawne dane", b);
  b.clear();
}

void ZbrojPlyte(Wyniki& w) {
  const bool en = NormaENZelbetu(w);
  const bool wyjatkowe = RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::ObciazeniaWyjatkowe;
  ZapomnijWynikiPlaskie(w);
  w.ZelbetPlyt.BledneDaneWynikow.clear();
  PrzygotujRekordyPunktow(w, en, wyjatkowe);
  const bool saZestawy = PrzygotujPlikZestawow(w);
  if (!HistoriaRysZgodna(w)) return;
  PrzygotujNaprezenia(w, en);
  StanZestawow zestawy = StanZestawow::Gotowe;
  if (saZestawy && LiczbaZestawow(w) > 0) zestawy = UzupelnijZestawy(w, en);
  if (zestawy == StanZestawow::Przerwij) return;
  PrzebiegZbrojenia p;
  if (!ZbrojElementy(w, wyjatkowe, p)) return ZglosBledneDaneWynikow(w);
  ZapiszZbrojeniePunktow(w, wyjatkowe);
  KomunikatyZbrojenia(w, p, zestawy == StanZestawow::PrzyjetoStal);
  // The designed plate may now be run for the accidental loads; not while
  // the variant list of a new variant is open.
  if (!w.Dialogi.WyborSkladnikowWariantu && WyjatkoweDoZaoferowania(w) && w.Okno.PokazWyjatkowe) w.Okno.PokazWyjatkowe();
}

}  // namespace qd6::wyniki
