#include "results/design/zelbet_plyt/zelbet_plyt_dyspozycja.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_plyty_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/opis_wariantu.h"
#include "results/warstwy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// A settings value of the CLOSE key as a number; 0 when it is missing,
// empty or not a number.
int LiczbaUstawienia(const char* nazwa) {
  std::string t;
  if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", nazwa, t) || t.empty()) return 0;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    if (n > 1000) return 0;
  }
  return n;
}

// What the RC layer shows and how, as the view items last left them.
void UstawWidokZUstawien(Wyniki& w) {
  TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const int co = LiczbaUstawienia("CoPokazac");
  if (co >= 1 && co <= 4) {
    m.MomentyZelb = m.ScinanieZelb = m.StrefyZelb = m.PrzyrostZbr = false;
    m.PolaZbrojenia = co == 1;
    m.LiczbyWkladek = co == 2;
    m.RozstawWkladek = co == 3;
    m.ProcentZbr = co == 4;
  }
  const int jak = LiczbaUstawienia("JakPokazac");
  if (jak >= 1 && jak <= 5) m.JakPokazac = static_cast<std::uint8_t>(jak);
}

// The highest place number the element results name (0 without them).
std::int32_t NajwyzszeMiejsce(Wyniki& w) {
  const TypModeluZadania typ = w.TypModelu();
  std::int32_t n = 0;
  if (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta) {
    PlikZadania p = w.Plik(typ == TypModeluZadania::Tarcza ? "ZBT" : "ZBP", sizeof(TZbrojeniePlyty));
    std::vector<TZbrojeniePlyty> r;
    if (p.Istnieje() && p.CzytajWszystkie(r) == StanPliku::Ok)
      for (const TZbrojeniePlyty& x : r) n = std::max<std::int32_t>(n, x.Miejsce);
    return n;
  }
  PlikZadania p = w.Plik("ZB3", sizeof(TZbrojeniePowloki));
  std::vector<TZbrojeniePowloki> r;
  if (p.Istnieje() && p.CzytajWszystkie(r) == StanPliku::Ok)
    for (const TZbrojeniePowloki& x : r) n = std::max<std::int32_t>(n, x.Miejsce);
  return n;
}

// The sets and the element results that no longer fit each other go, and
// the design data are given anew.
void UsunNiezgodneDane(Wyniki& w) {
  for (const char* ext : {"ZBT", "ZBP", "ZB3"}) {
    PlikZadania p = w.Plik(ext, 1);
    if (p.Istnieje()) static_cast<void>(UsunPlik(w, p));  // its message is shown
  }
  static_cast<void>(UsunPlik(w, PlikZestawow(w)));  // its message is shown
}

// The crack data of a plate: an empty file goes (its data are asked for
// again); a file shorter than the set file is filled up with copies of
// its first record, one per place. False when a write failed.
bool UzgodnijRysyPlyty(Wyniki& w, std::int64_t zestawy) {
  PlikZadania ryp = w.Plik("RYP", sizeof(TRysaPlyty));
  if (!ryp.Istnieje()) return true;
  std::vector<TRysaPlyty> r;
  if (!CzytajPlik(w, ryp, r)) return false;
  if (r.empty()) {
    if (!UsunPlik(w, ryp)) return false;
    Komunikat(w, "UWAGA", "Zadaj na nowo dane do rys");
    return true;
  }
  if (static_cast<std::int64_t>(r.size()) >= zestawy) return true;
  const TRysaPlyty pierwszy = r.front();
  r.resize(static_cast<std::size_t>(zestawy), pierwszy);
  return ZapisUdany(w, ryp, ryp.ZapiszWszystkie(r));
}

// Every set gets the accidental variant 1, without crack checks and with
// the accidental situation.
bool PierwszyWariantWyjatkowy(Wyniki& w) {
  std::vector<TZbrojenieObszaru> z = CzytajZestawy(w);
  for (TZbrojenieObszaru& r : z) {
    r.Wariant = 1;
    r.RysaGora = r.RysaDol = 0;
    r.Sytuacja = 0;
    r.Zarezerwowane621 = 1;
  }
  return ZapisUdany(w, PlikZestawow(w), PlikZestawow(w).ZapiszWszystkie(z));
}

// The accidental design starts from the persistent-situation results: the
// records of .ZBP become the element records and their kept copy .ZBK.
bool KopiaWynikowTrwalych(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  PlikZadania zbk = w.Plik("ZBK", sizeof(TZbrojeniePlyty));
  if (zbk.Istnieje()) return true;
  PlikZadania zbp = w.Plik("ZBP", sizeof(TZbrojeniePlyty));
  std::vector<TZbrojeniePlyty> r;
  if (zbp.Istnieje() && !CzytajPlik(w, zbp, r)) return false;
  s.ZbrojenieWPunktach.assign(static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich())), TZbrojeniePlyty{});
  std::copy_n(r.begin(), std::min(r.size(), s.ZbrojenieWPunktach.size()), s.ZbrojenieWPunktach.begin());
  return ZapisUdany(w, zbk, zbk.ZapiszWszystkie(s.ZbrojenieWPunktach));
}

// The reinforcement marked out of date is computed again for the places
// of the task. False when the computation could not start.
bool ObliczZbrojenieNaNowo(Wyniki& w, std::uint8_t material) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const TypModeluZadania typ = w.TypModelu();
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  const std::int32_t bazowe = w.LiczbaBazowych();
  if (rodzaj == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    if (z.Wariant >= 1 && z.Wariant <= bazowe) {
      w.BiezacyWariant = z.Wariant;
      Komunikat(w, "INFORMACJA", "Zbrojenie obliczono dla", "obciążenia nr: " + std::to_string(z.Wariant));
    } else {
      w.BiezacyWariant = 1;
      Komunikat(w, "INFORMACJA", "Zbrojenie zostanie obliczone dla", "pierwszego obciążenia");
      if (!PierwszyWariantWyjatkowy(w)) return false;
      CzytajZestaw(w, 1, z);
    }
    s.BiezaceMiejsca.clear();
    for (std::int64_t n = 1; n <= LiczbaZestawow(w); ++n) s.BiezaceMiejsca.push_back(static_cast<std::int32_t>(n));
    s.ZachowajDanePunktow = true;
    if (!KopiaWynikowTrwalych(w)) return false;
  } else {
    Komunikat(w, "INFORMACJA", "Zostanie obliczone nowe", "zbrojenie niezbędne");
    if (z.Fcd == 0) {
      // fcd = αcc fck / γc. The Polish code takes γc 1,5 in the persistent
      // situation and 1,3 in the others; under EN γc is that of the set's
      // situation and national choice, as the data dialog gives it, and a
      // layer without fyd gets fyk/γs of its grade.
      if (KodNormyZelbetu(w) > 0) {
        z.Fcd = z.AlfaCC * z.Fck / GammaCBetonuEN(z);
        for (std::size_t k = 0; k < 4; ++k)
          if (z.Fyd[k] == 0 && !z.NazwaStali[k].Tekst().empty())
            z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), z.Sytuacja);
      } else {
        z.Fcd = z.AlfaCC * z.Fck / (z.Sytuacja == 1 ? 1.5 : 1.3);
      }
      if (!ZapiszZestaw(w, 1, z)) return false;
    }
    if (KodNormyZelbetu(w) > 0 && (z.RysaGora || z.RysaDol)) {
      // The EN crack data of a plate or a shell are given in their own
      // dialog before the reinforcement that limits the cracks.
      const bool brakRys = (typ == TypModeluZadania::Plyta && !w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje()) ||
                           (typ == TypModeluZadania::Powloka && !w.Plik("RYS", sizeof(TRysaPlyty)).Istnieje());
      if (brakRys && (typ == TypModeluZadania::Plyta ? PokazRysyPlytyEN(w) : PokazRysyPowlokiEN(w)) != ui::mrOk)
        return false;
    }
    if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa) {
      std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
      for (TZbrojenieObszaru& r : zestawy) r.Wariant = 1;
      if (!ZapisUdany(w, PlikZestawow(w), PlikZestawow(w).ZapiszWszystkie(zestawy))) return false;
      z.Wariant = 1;
      if (bazowe > 1) Komunikat(w, "INFORMACJA", "Nowe zbrojenie zostanie", "obliczone dla obciążeń nr 1");
    } else if (z.Wariant != 0 && bazowe > 1) {
      Komunikat(w, "UWAGA", "Zbrojenie obliczone dla", "jednego wariantu obciążenia");
    }
  }
  // Only the elements of the designed concrete take part.
  for (std::size_t i = 0; i < w.ElementyPlaskie.size() && i < w.WidocznePlaskie.size(); ++i)
    if (w.ElementyPlaskie[i].Material != material) w.WidocznePlaskie[i] = 0;
  // With no current places each element keeps its own place.
  if (typ == TypModeluZadania::Tarcza) {
    PlikZadania ryt = w.Plik("RYT", 1);
    if (ryt.Istnieje() && !UsunPlik(w, ryt)) return false;
    ZbrojTarcze(w);
  } else if (typ == TypModeluZadania::Plyta) {
    ZbrojPlyte(w);
  } else {
    PlikZadania ry3 = w.Plik("RY3", 1);
    if (ry3.Istnieje() && !UsunPlik(w, ry3)) return false;
    ZbrojPowloke(w);
  }
  if (!s.ZbrojenieWPunktach.empty()) {
    WlaczWarstwe(w.Warstwa, WarstwaRysunku::Zbrojenie);
    UstawFlagiWarstwZbrojenia(w);
  }
  return true;
}

}  // namespace

void WczytajGrubosciZebrowane(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (w.TypModelu() != TypModeluZadania::Plyta || BajtNaglowka(w.NaglowekZadania, 384) != 1) return;
  PlikZadania plik = w.Plik("GRW", sizeof(TGruboscZebrowana));
  if (!plik.Istnieje()) return;
  std::vector<TGruboscZebrowana> grw;
  if (!CzytajPlik(w, plik, grw)) return;
  // Bending in X turns about Y: its fibre distances are those about Y.
  for (std::size_t g = 0; g < grw.size() && g < s.GrubosciElementow.size(); ++g) {
    auto& e = s.GrubosciElementow[g];
    e[2] = grw[g].WloknaY[0];
    e[3] = grw[g].WloknaY[1];
    e[4] = grw[g].WloknaX[0];
    e[5] = grw[g].WloknaX[1];
  }
}

void WymiarujPlaskieZelbetowe(Wyniki& w, std::uint8_t material) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TypModeluZadania typ = w.TypModelu();
  if (typ != TypModeluZadania::Tarcza && typ != TypModeluZadania::Plyta && typ != TypModeluZadania::Powloka) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return;
  }
  UstawMaterialZelbetu(w, material);
  UstawWidokZUstawien(w);
  // The thickness table; then the sets against the element results, as
  // long as they disagree (a removal leaves no sets, so this ends).
  PrzebudujGrubosciElementow(w);
  if (!PlikZestawow(w).Istnieje() || KodNormyZelbetu(w) >= 2) {
    WymiarujZelbet(w);
    return;
  }
  const std::int64_t zestawy = LiczbaZestawow(w);
  if (zestawy == 0 || zestawy < NajwyzszeMiejsce(w)) {
    UsunNiezgodneDane(w);
    WymiarujZelbet(w);
    return;
  }
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (!CzytajZestaw(w, 1, z)) return;
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  w.BiezacyWariant = rodzaj == RodzajObliczenZadania::PlytaZarysowana ? 1 : z.Wariant;
  if (KodNormyZelbetu(w) > 0 && w.BiezacyWariant == 0 && z.RodzajObwiedni == 2) s.KodWyboruObwiedni = 5;
  if (z.RodzajObwiedni >= 1 && z.RodzajObwiedni <= 4) {
    UstawieniaWynikow& m = w.Menu;
    m.AutomatEN = z.RodzajObwiedni == 1;
    m.WyborKombEN = z.RodzajObwiedni == 2;
    m.SumujObw = z.RodzajObwiedni == 3;
    m.WyborObw = z.RodzajObwiedni == 4;
  }
  if (typ == TypModeluZadania::Plyta) {
    if (!UzgodnijRysyPlyty(w, zestawy)) return;
    s.Menu.SpeedButtonUgWidoczny = rodzaj < RodzajObliczenZadania::PlytaZarysowana ||
                                   (rodzaj == RodzajObliczenZadania::PlytaZarysowana && z.Ekspert);
  }
  if (PrzeliczZbrojenie(w)) {
    // A computation that stopped has said why; its results stay out of
    // date and nothing is shown from them.
    if (!ObliczZbrojenieNaNowo(w, material) || PrzeliczZbrojenie(w)) return;
  } else if (rodzaj == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    w.BiezacyWariant = z.Wariant;
    ZmienWariant(w);
    Komunikat(w, "INFORMACJA", "Zbrojenie obliczone dla", "obciążeń nr: " + std::to_string(z.Wariant));
  }
  w.Rysunek.Pokaz.PokazBrzegi = false;
  if (rodzaj == RodzajObliczenZadania::ObciazeniaWyjatkowe) w.BiezacyWariant = z.Wariant;
  // The RC design panel, then the RC layer of the places with its menu.
  if (s.Okno.PokazPrzyciskPrzebicia) s.Okno.PokazPrzyciskPrzebicia();
  WymiarujZelbet(w);
}

}  // namespace qd6::wyniki
