#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_naprezenia_zadane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/rodzaj_obliczen.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/odswiezanie.h"
#include "results/opis_wariantu.h"
#include "results/widok.h"
#include "results/wyniki.h"
#include "ui/formularz.h"

namespace qd6::wyniki {

namespace {

void DostepPrzyciskow(Wyniki& w, bool b) {
  const TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (o.UstawDostepPrzyciskow) o.UstawDostepPrzyciskow(b);
}
void OdswiezZelbetPlytPolecenie(Wyniki& w) {
  const TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (o.Odswiez) o.Odswiez();
}
// After a design from the data dialogs the picture shows the
// reinforcement.
void PokazZbrojenie(Wyniki& w) {
  const TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (o.PokazWarstweZbrojenia)
    o.PokazWarstweZbrojenia();
  else
    OdswiezZelbetPlytPolecenie(w);
}
void PrzyciskPrzebicia(Wyniki& w) {
  const TOknoZelbetu& o = w.ZelbetPlyt.Okno;
  if (o.PokazPrzyciskPrzebicia) o.PokazPrzyciskPrzebicia();
}

// The nodes of the selected elements are the visible ones.
void ZaznaczWezlyElementow(Wyniki& w) {
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  for (std::size_t i = 0; i < w.ElementyPlaskie.size() && i < w.WidocznePlaskie.size(); ++i) {
    if (!w.WidocznePlaskie[i]) continue;
    for (std::int32_t n : w.ElementyPlaskie[i].Wezly)
      if (n >= 1 && n <= static_cast<std::int32_t>(w.WidoczneWezly.size())) w.WidoczneWezly[n - 1] = 1;
  }
}

// The element records of a wall or plate from their result file; the
// elements of the current place are the ones shown.
bool CzytajWynikiElementow(Wyniki& w, const char* ext) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  PlikZadania plik = w.Plik(ext, sizeof(TZbrojeniePlyty));
  if (!plik.Istnieje()) return false;
  std::vector<TZbrojeniePlyty> r;
  static_cast<void>(CzytajPlik(w, plik, r));  // its message is shown
  const std::size_t E = s.ZbrojenieWPunktach.size();
  std::copy_n(r.begin(), std::min(r.size(), E), s.ZbrojenieWPunktach.begin());
  for (std::size_t i = 0; i < E && i < w.WidocznePlaskie.size(); ++i)
    w.WidocznePlaskie[i] = s.ZbrojenieWPunktach[i].Miejsce == s.NrMiejsca ? 1 : 0;
  return true;
}

// Whether the ticked state of a shell, or the records of .ZB3, hold
// bending reinforcement.
bool StanZgieciowyPowloki(Wyniki& w, const std::vector<TZbrojeniePowloki>& zb3) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (m.StanPlytowy) return true;
  if (m.StanTarczowy) return false;
  for (const TZbrojeniePowloki& r : zb3)
    for (int k = 0; k < 4; ++k)
      if (r.Pola[k] > 0 || r.Rysy[k] > 0) return true;
  return false;
}

// What a data dialog asked for when it closed with OK: a pick in the
// drawing, or nothing (then the place is designed).
bool ZadanieWyboruPoDialogu(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.ZadaniaWyboru == ZwBrak) return false;
  if (s.Okno.RozpocznijWybor) s.Okno.RozpocznijWybor(s.ZadaniaWyboru);
  return true;
}

// What the in-plane stress menu of a data dialog asked for: typing at
// elements picked in the drawing (the pick lasts until "Zakończ", which
// writes .SIP), or the read-out; true when it was one of them.
bool NaprezeniaPoDialogu(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.ZadawanieNaprezen && s.Okno.RozpocznijWybor) {
    s.ZadawanieNaprezen = s.OdczytNaprezen = false;
    ZacznijNaprezeniaZadane(w);
    s.ZadaniaWyboru |= ZwStrefyNaprezen;
    s.Okno.RozpocznijWybor(ZwStrefyNaprezen);
    return true;
  }
  if (!s.ZadawanieNaprezen && !s.OdczytNaprezen) return false;
  // The read-out of the typed stresses at picked elements: the map stays
  // on while the elements are picked, until "Zakończ".
  if (s.OdczytNaprezen && s.Okno.RozpocznijWybor) {
    s.ZadawanieNaprezen = s.OdczytNaprezen = false;
    s.MapaNaprezenWidoczna = true;
    s.ZadaniaWyboru |= ZwOdczytNaprezen;
    s.Okno.RozpocznijWybor(ZwOdczytNaprezen);
    return true;
  }
  s.ZadawanieNaprezen = s.OdczytNaprezen = false;
  Komunikat(w, "INFORMACJA", "W opracowaniu");
  DostepPrzyciskow(w, true);
  return true;
}

}  // namespace

int DialogZewnetrzny(const Wyniki& w, const std::function<int()>& dialog) {
  if (dialog) return dialog();
  Komunikat(w, "INFORMACJA", "W opracowaniu");
  return ui::mrAbort;
}

void WymiarujZelbet(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  const TypModeluZadania typ = w.TypModelu();
  if (typ < TypModeluZadania::Tarcza || typ > TypModeluZadania::Powloka) return;
  const std::int32_t E = w.LiczbaPlaskich();
  // 1.
  w.Menu.MaxObw = w.Menu.MinObw = false;
  // 2. The set file; a task without one gets its first set from the data
  // dialog of its kind.
  if (!NaprawPlikZestawow(w)) {
    w.NaglowekZadania.KodBetonu = s.RodzajMaterialu == 16 ? 1 : 0;
    ZapiszNaglowekZadania(w);
    CzytajOstatnieDaneZelb(w);
    s.NrMiejsca = 1;
    s.BiezaceMiejsca = {1};
    // The dialog designs the first place and shows its reinforcement; the
    // menu comes with the next press.
    if (typ == TypModeluZadania::Tarcza) DaneZbrojeniaTarczy(w);
    if (typ == TypModeluZadania::Plyta) DaneZbrojeniaPlyty(w);
    if (typ == TypModeluZadania::Powloka) {
      // The shell's first place starts from its region menu.
      if (s.Okno.PokazMenuPowloki)
        s.Okno.PokazMenuPowloki();
      else
        Komunikat(w, "INFORMACJA", "W opracowaniu");
    }
    return;
  }
  ZapiszNaglowekZadania(w);
  // 3.
  CzytajZestaw(w, std::max(1, s.NrMiejsca), s.AktualneDaneZelb);
  m.UkladyDlaPlyt = m.UkladyPlaskich = s.AktualneDaneZelb.PokazUklady != 0;
  s.DaneHistoriiObciazen.clear();
  const bool pierwsze = !s.TrybZelbetu;
  s.TrybZelbetu = true;
  s.FragmentWybrany = false;
  // 4, 5.
  if (s.BiezaceMiejsca.empty()) {
    s.BiezaceMiejsca = {1};
    s.NrMiejsca = 1;
  }
  s.ZbrojenieWPunktach.resize(static_cast<std::size_t>(std::max(0, E)));
  // 6. The results of the model kind, read or computed; results out of
  // date are computed again.
  if (pierwsze) {
    if (typ == TypModeluZadania::Tarcza) {
      const bool sa = w.Plik("ZBT", sizeof(TZbrojeniePlyty)).LiczbaRekordow() == E && CzytajWynikiElementow(w, "ZBT");
      if (!sa || PrzeliczZbrojenie(w)) ZbrojTarcze(w);
    } else if (typ == TypModeluZadania::Plyta) {
      const bool sa = CzytajWynikiElementow(w, "ZBP");
      if (sa && std::any_of(s.ZbrojenieWPunktach.begin(), s.ZbrojenieWPunktach.end(),
                            [](const TZbrojeniePlyty& r) { return r.Miejsce == 0; }))
        Komunikat(w, "UWAGA", "Są miejsca bez zbrojenia");
      if (!sa || PrzeliczZbrojenie(w)) ZbrojPlyte(w);
    } else {
      if (KodNormyZelbetu(w) == 2) return;
      std::vector<TZbrojeniePowloki> zb3;
      if (w.Plik("ZB3", sizeof(TZbrojeniePowloki)).CzytajWszystkie(zb3) == StanPliku::Ok) {
        const bool zginanie = StanZgieciowyPowloki(w, zb3);
        if (!m.StanPlytowy && !m.StanTarczowy) {
          m.StanPlytowy = zginanie;
          m.StanTarczowy = !zginanie;
        }
        for (std::size_t i = 0; i < zb3.size() && i < s.ZbrojenieWPunktach.size(); ++i)
          s.ZbrojenieWPunktach[i] = RekordStanuPowloki(zb3[i], zginanie);
        for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size() && i < w.WidocznePlaskie.size(); ++i)
          w.WidocznePlaskie[i] = std::count(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(),
                                            s.ZbrojenieWPunktach[i].Miejsce) > 0;
      }
    }
  }
  // 7. The layer flags.
  if (pierwsze && !m.ScinanieZelb && !m.MomentyZelb) UstawFlagiWarstwZbrojenia(w);
  // 9. The places.
  const std::int64_t zestawy = LiczbaZestawow(w);
  if (zestawy < 2) s.BiezaceMiejsca = {1};
  m.StrefaDanychWidoczna = zestawy > 1;
  // 10. One place shown: its set and its load basis.
  if (s.BiezaceMiejsca.size() == 1) {
    std::int32_t n = s.BiezaceMiejsca.front();
    if (n > zestawy) n = 1;
    CzytajZestaw(w, n, s.AktualneDaneZelb);
    s.NrMiejsca = n;
    const std::int32_t v = s.AktualneDaneZelb.Wariant;
    w.BiezacyWariant = RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana ? 1 : v;
    if (v > w.LiczbaBazowych()) w.Menu.CharakterWar = true, w.Menu.ObliczenWar = false;
    else if (v > 0) w.Menu.ObliczenWar = true, w.Menu.CharakterWar = false;
    else w.Menu.ObliczenObw = true;
  }
  // 12, 13.
  if (pierwsze && (typ == TypModeluZadania::Powloka || zestawy > 1)) ZaznaczElementyMiejsc(w);
  ZmienWariant(w);
  // 16. A fragment of the model shown: the picture fits its elements.
  if (pierwsze) {
    m.ZadaneZbr = s.WarstwaZadana[0];
    m.NiezbedneZbr = !s.WarstwaZadana[0];
    if (std::find(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 0) != w.WidocznePlaskie.end()) {
      ZaznaczWezlyElementow(w);
      OdswiezWidok(w);
    }
  }
  OdswiezZelbetPlytPolecenie(w);
  if (s.Okno.PokazMenuZelbetu) s.Okno.PokazMenuZelbetu();
}

bool DaneZbrojeniaPlyty(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  if (rodzaj == RodzajObliczenZadania::PlytaZarysowana) s.TylkoPodglad = true;
  if (s.MaterialBiezacy == 0) return false;
  DostepPrzyciskow(w, false);
  s.TrybZelbetu = true;
  int wynik = ui::mrAbort;
  if (NormaENZelbetu(w)) {
    wynik = s.Okno.DialogDanychPlytyEN ? s.Okno.DialogDanychPlytyEN() : PokazDaneZelbPlytyEN(w);
    if (wynik == ui::mrOk && (s.AktualneDaneZelb.RysaGora || s.AktualneDaneZelb.RysaDol)) PrzygotujHistorieRys(w);
  } else {
    wynik = PokazDaneZelbPlyty(w);
  }
  ZmienWariant(w);
  if (wynik != ui::mrOk) {
    DostepPrzyciskow(w, true);
    return false;
  }
  if (NaprezeniaPoDialogu(w) || ZadanieWyboruPoDialogu(w)) return true;
  if (rodzaj < RodzajObliczenZadania::PlytaZarysowana ||
      (rodzaj == RodzajObliczenZadania::PlytaZarysowana && s.AktualneDaneZelb.Ekspert) ||
      rodzaj == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    s.DefiniowanieMiejsca = false;
    s.FragmentWybrany = false;
    ZmienWariant(w);
    ZbrojPlyte(w);
    UstawFlagiWarstwZbrojenia(w);
    PokazZbrojenie(w);
    PrzyciskPrzebicia(w);
    s.Menu.SpeedButtonUgWidoczny = true;
  }
  DostepPrzyciskow(w, true);
  return true;
}

bool DaneZbrojeniaTarczy(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.MaterialBiezacy == 0) return true;
  DostepPrzyciskow(w, false);
  if (NormaENZelbetu(w) && !PlikZestawow(w).Istnieje()) {
    // A first EN set of a wall starts from its covers; without them there
    // is no set to enter.
    const ui::TPoint p = MiejsceDialogow(w);
    if (PokazOtuleniaTarczy(w, p.X + 50, p.Y + 50) != ui::mrOk) {
      DostepPrzyciskow(w, true);
      return false;
    }
  }
  const int wynik = !NormaENZelbetu(w)              ? PokazDaneZelbTarczy(w)
                    : s.Okno.DialogDanychTarczyEN ? s.Okno.DialogDanychTarczyEN()
                                                  : PokazDaneZelbTarczyEN(w);
  ZmienWariant(w);
  if (wynik == ui::mrOk && !ZadanieWyboruPoDialogu(w)) {
    s.DefiniowanieMiejsca = false;
    s.TrybZelbetu = true;
    s.FragmentWybrany = false;
    w.Menu.RazemObw = w.Menu.ObliczenObw = w.Menu.ObliczenWar = true;
    ZmienWariant(w);
    ZbrojTarcze(w);
    UstawFlagiWarstwZbrojenia(w);
    PokazZbrojenie(w);
    if (s.WarstwaNiezbedna[0] || s.WarstwaNiezbedna[1])
      PrzyciskPrzebicia(w);
    else
      Komunikat(w, "INFORMACJA", "Nie ma zbrojenia tarczy");
    s.Menu.SpeedButtonUgWidoczny = false;
  }
  DostepPrzyciskow(w, true);
  return wynik == ui::mrOk;
}

bool DaneZbrojeniaPowloki(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.TrybZelbetu = true;
  int wynik = ui::mrAbort;
  if (!NormaENZelbetu(w)) {
    wynik = PokazDaneZelbPowloki(w);
  } else if (!PlikZestawow(w).Istnieje() && w.NaglowekZadania.TylkoTarcza != 0) {
    // A shell worked as a wall starts its first set as a wall does: from
    // the wall's covers, in the wall's data dialog.
    const ui::TPoint p = MiejsceDialogow(w);
    if (PokazOtuleniaTarczy(w, p.X + 50, p.Y + 50) == ui::mrOk)
      wynik = s.Okno.DialogDanychTarczyEN ? s.Okno.DialogDanychTarczyEN() : PokazDaneZelbTarczyEN(w);
  } else if (PlikZestawow(w).Istnieje() || PokazOtuleniaPowloki(w, MiejsceDialogow(w).X + 50, MiejsceDialogow(w).Y + 50,
                                                                  s.AktualneDaneZelb.Srednica[0],
                                                                  s.AktualneDaneZelb.Srednica[1]) == ui::mrOk) {
    // A first EN set of a shell starts from its covers.
    wynik = s.Okno.DialogDanychPowloki ? s.Okno.DialogDanychPowloki() : PokazDaneZelbPowlokiEN(w);
  }
  ZmienWariant(w);
  if (wynik != ui::mrOk) {
    DostepPrzyciskow(w, true);
    return false;
  }
  if (NaprezeniaPoDialogu(w)) return true;
  if (!ZadanieWyboruPoDialogu(w)) {
    s.FragmentWybrany = false;
    w.Menu.RazemObw = w.Menu.ObliczenObw = w.Menu.ObliczenWar = true;
    s.Menu.IkonyWezlow = false;
    ZmienWariant(w);
    ZbrojPowloke(w);
    UstawFlagiWarstwZbrojenia(w);
    PrzyciskPrzebicia(w);
    PokazZbrojenie(w);
    DostepPrzyciskow(w, true);
  }
  return true;
}

void NoweMiejsceZbrojenia(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TypModeluZadania typ = w.TypModelu();
  if (typ == TypModeluZadania::Powloka) {
    if (s.Okno.RozpocznijWybor) s.Okno.RozpocznijWybor(ZwMiejsce);
    return;
  }
  CzytajOstatnieDaneZelb(w);
  s.NrMiejsca = static_cast<std::int32_t>(LiczbaZestawow(w)) + 1;
  s.BiezaceMiejsca = {s.NrMiejsca};
  if (typ == TypModeluZadania::Tarcza) {
    DaneZbrojeniaTarczy(w);
    return;
  }
  DaneZbrojeniaPlyty(w);
  // The beam strip that the new place forms.
  s.NumerBelki = 0;
  std::uint8_t belka = 0, szerokosc = 0, grubosc = 0;
  for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size() && i < w.ElementyPlaskie.size(); ++i) {
    if (s.ZbrojenieWPunktach[i].Miejsce != s.NrMiejsca) continue;
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (belka == 0) {
      if (e.BelkaWPlycie != 0 && e.SzerokoscBelki != 0) {
        belka = e.BelkaWPlycie, szerokosc = e.SzerokoscBelki, grubosc = e.Grubosc;
        s.NumerBelki = belka;
        s.SzerokoscBelki = szerokosc;
      }
    } else if (e.BelkaWPlycie != belka && e.SzerokoscBelki != szerokosc) {
      s.NumerBelki = s.SzerokoscBelki = 0;
      break;
    }
  }
  if (s.SzerokoscBelki > 0) UstawWysokoscBelki(w, grubosc);
}

void UstawWysokoscBelki(Wyniki& w, std::uint8_t grubosc) {
  if (grubosc < 1) return;
  std::vector<TGrubosc> gru;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru));  // its message is shown
  if (grubosc <= gru.size())
    w.ZelbetPlyt.WysokoscBelki = static_cast<std::int32_t>(std::lround(gru[grubosc - 1].h * 100));
}

bool WybierzObszarZbrojenia(Wyniki& w, const std::vector<std::int32_t>& elementy, const std::string& opis) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TypModeluZadania typ = w.TypModelu();
  const std::int32_t E = static_cast<std::int32_t>(std::min(w.ElementyPlaskie.size(), w.WidocznePlaskie.size()));
  std::vector<std::int32_t> wybrane;
  for (std::int32_t e : elementy)
    if (e >= 1 && e <= E) wybrane.push_back(e);
  if (wybrane.empty() || (typ != TypModeluZadania::Plyta && typ != TypModeluZadania::Tarcza)) return false;
  // What a cancelled dialog gives back.
  const std::vector<std::uint8_t> widoczne = w.WidocznePlaskie;
  const std::int32_t nr = s.NrMiejsca;
  const std::vector<std::int32_t> biezace = s.BiezaceMiejsca;
  const TZbrojenieObszaru dane = s.AktualneDaneZelb;
  const std::uint8_t material = s.MaterialBiezacy;

  CzytajOstatnieDaneZelb(w);
  // The picked elements alone are shown: the design gives them the place.
  std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 0);
  for (std::int32_t e : wybrane) w.WidocznePlaskie[static_cast<std::size_t>(e - 1)] = 1;
  s.FragmentWybrany = false;
  ZaznaczElementyMiejsc(w);
  WyznaczMaksimaWynikow(w);
  // The concrete of the place is the material of its first element.
  UstawMaterialZelbetu(w, w.ElementyPlaskie[static_cast<std::size_t>(wybrane.front() - 1)].Material);
  s.NrMiejsca = static_cast<std::int32_t>(LiczbaZestawow(w)) + 1;
  s.BiezaceMiejsca = {s.NrMiejsca};
  s.AktualneDaneZelb.Opis.Ustaw(opis);
  s.DefiniowanieMiejsca = true;
  const bool ok = typ == TypModeluZadania::Tarcza ? DaneZbrojeniaTarczy(w) : DaneZbrojeniaPlyty(w);
  s.DefiniowanieMiejsca = false;
  // Both dialogs store the set at OK; without it there is no new place.
  if (!ok || LiczbaZestawow(w) < s.NrMiejsca) {
    w.WidocznePlaskie = widoczne;
    s.NrMiejsca = nr;
    s.BiezaceMiejsca = biezace;
    s.AktualneDaneZelb = dane;
    UstawMaterialZelbetu(w, material);
    ZaznaczElementyMiejsc(w);
    OdswiezZelbetPlytPolecenie(w);
    return false;
  }
  return true;
}

bool WybierzBelkeZbrojenia(Wyniki& w, std::int32_t numer, bool maMiejsce) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  // 1. A beam that a place already bears is chosen as that place.
  if (maMiejsce) {
    Komunikat(w, "UWAGA", "To miejsce ma już zbrojenie", "Wybierz go opcją Miejsce");
    return false;
  }
  std::vector<TBelkaWPlycie> blp;
  if (!CzytajPlik(w, w.Plik("BLP", sizeof(TBelkaWPlycie)), blp) || numer < 1 ||
      numer > static_cast<std::int32_t>(blp.size()))
    return false;
  // 3. The beam's strip: the elements that carry its number.
  std::vector<std::int32_t> elementy;
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
    if (w.ElementyPlaskie[e].BelkaWPlycie == numer) elementy.push_back(static_cast<std::int32_t>(e + 1));
  if (elementy.empty()) {
    Komunikat(w, "UWAGA", "Brak elementów do pokazania");
    return false;
  }
  // 2. The beam and its width; its name is offered as the place's name.
  const std::int32_t numerBylo = s.NumerBelki, szerokoscByla = s.SzerokoscBelki, wysokoscByla = s.WysokoscBelki;
  const TBelkaWPlycie& b = blp[static_cast<std::size_t>(numer - 1)];
  s.NumerBelki = numer;
  s.SzerokoscBelki = b.Szerokosc;
  UstawWysokoscBelki(w, w.ElementyPlaskie[static_cast<std::size_t>(elementy.front() - 1)].Grubosc);
  // 4. The place by the PN-B dialogs; under EN through the new-place
  // route of the shown strip.
  bool ok = false;
  if (NormaENZelbetu(w)) {
    UstawMaterialZelbetu(w, w.ElementyPlaskie[static_cast<std::size_t>(elementy.front() - 1)].Material);
    std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 0);
    for (std::int32_t e : elementy)
      if (e > 0 && static_cast<std::size_t>(e) <= w.WidocznePlaskie.size()) w.WidocznePlaskie[static_cast<std::size_t>(e - 1)] = 1;
    ZaznaczElementyMiejsc(w);
    NoweMiejsceZbrojenia(w);
    ok = s.NrMiejsca > 0 && LiczbaZestawow(w) >= static_cast<std::int64_t>(s.NrMiejsca);
  } else {
    ok = WybierzObszarZbrojenia(w, elementy, b.Nazwa.Tekst());
  }
  if (!ok) s.NumerBelki = numerBylo, s.SzerokoscBelki = szerokoscByla, s.WysokoscBelki = wysokoscByla;
  return ok;
}

void ZmienWariantZbrojenia(Wyniki& w, std::int32_t wariant) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  for (TZbrojenieObszaru& z : zestawy) z.Wariant = static_cast<std::uint8_t>(wariant);
  static_cast<void>(ZapisUdany(w, PlikZestawow(w), PlikZestawow(w).ZapiszWszystkie(zestawy)));  // its message is shown
  s.AktualneDaneZelb.Wariant = static_cast<std::uint8_t>(wariant);
  s.ZbrojenieWPunktach.clear();
  UstawPrzeliczZbrojenie(w, true);
  s.ZachowajDanePunktow = true;
  ZbrojPlyte(w);
  OdswiezZelbetPlytPolecenie(w);
}

void ZaznaczElementyMiejsc(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.FragmentWybrany) {
    std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1);
    return;
  }
  ZaznaczWezlyElementow(w);
  // With "P" down the picture of a shell place looks square at the place:
  // its axes, or the plain view when the place has no three axis nodes.
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (w.TypModelu() == TypModeluZadania::Powloka && s.NrMiejsca > 0 && s.Okno.WidokMiejsca &&
      s.Okno.WidokMiejsca() && !(z.WezelOsiA > 0 && z.WezelOsiB > 0 && z.WezelOsiC > 0 && WidokMiejscaPowloki(w))) {
    static constexpr double kWidokPodstawowy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(std::begin(kWidokPodstawowy), std::end(kWidokPodstawowy), w.NaglowekZadania.MacierzWidoku);
  }
  // The places fill the picture at 1:1.
  if (w.Rysunek.Powiekszenie != 1) {
    if (s.Okno.PowiekszenieJedenDoJeden)
      s.Okno.PowiekszenieJedenDoJeden();
    else
      w.Rysunek.Powiekszenie = 1;
  }
  OdswiezWidok(w);
  // A place of its own is a fragment of the model.
  if (s.NrMiejsca > 0 && s.Okno.OznaczFragment) s.Okno.OznaczFragment();
}

bool WidokMiejscaPowloki(Wyniki& w) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const std::int32_t wezly[3] = {z.WezelOsiA, z.WezelOsiB, z.WezelOsiC};
  Punkt3 p[3];
  for (int k = 0; k < 3; ++k) {
    // Node numbers of the model go through the map of the shown nodes.
    const std::int32_t n = wezly[k];
    std::int32_t poz = n;
    if (n >= 1 && n < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && w.IndeksyWezlow[n] > 0)
      poz = w.IndeksyWezlow[n];
    if (n < 1 || poz < 1 || poz > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) return false;
    p[k] = w.WspolrzedneWezlow[static_cast<std::size_t>(poz - 1)];
  }
  Osie9 osie{};
  if (!NormalnaTrojkata(p[0], p[1], p[2], osie)) return false;
  UstawWidokOsi(w, osie);
  return true;
}

void UstawWidokOsi(Wyniki& w, const Osie9& osie) {
  // The columns of the axes are x`, y`, z`; the view holds them as rows
  // (screen right, screen up, depth).
  double* M = w.NaglowekZadania.MacierzWidoku;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) M[3 * r + c] = osie[static_cast<std::size_t>(3 * c + r)];
}

void PrzygotujHistorieRys(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  if (powloka)
    CzytajRysyMiejsca(w, "RYS", s.BiezaceMiejsca.empty() ? 1 : s.BiezaceMiejsca.front());
  else
    CzytajRysyMiejsca(w, "RYP", 1);
  PrzebudujGrubosciElementow(w);
  const std::int32_t G = s.LiczbaGrubosciHistorii, m = s.MaterialBiezacy;
  if (m < 1 || m > s.LiczbaMaterialowHistorii) return;
  auto wpis = [&](std::int32_t g) -> std::array<double, 5>& {
    return s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))];
  };
  const TZbrojenieObszaru biezacy = s.AktualneDaneZelb;
  for (std::int32_t g = 1; g <= G; ++g) {
    if (s.ZbrojenieWPunktach.empty()) {
      wpis(g)[1] = biezacy.Fcm, wpis(g)[2] = biezacy.Ecm;
      continue;
    }
    for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size() && i < w.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& e = w.ElementyPlaskie[i];
      TZbrojenieObszaru z{};
      if (e.Material == m && e.Grubosc == g && s.ZbrojenieWPunktach[i].Miejsce != 0 &&
          CzytajZestaw(w, s.ZbrojenieWPunktach[i].Miejsce, z)) {
        wpis(g)[1] = z.Fcm, wpis(g)[2] = z.Ecm;
        break;
      }
    }
  }
  // Thicknesses without a set take the concrete of the weakest one.
  double najmniejszy = 0, ecm = 0;
  for (std::int32_t g = 1; g <= G; ++g) {
    const double f = wpis(g)[1];
    if (f > 0 && f < 1e10 && (najmniejszy == 0 || f < najmniejszy)) najmniejszy = f, ecm = wpis(g)[2];
  }
  for (std::int32_t g = 1; g <= G; ++g)
    if (wpis(g)[1] == 0) wpis(g)[1] = najmniejszy, wpis(g)[2] = ecm;
  s.AktualneDaneZelb = biezacy;
  for (std::int32_t g = 1; g <= G; ++g) HistoriaObciazenRysy(w, m, g);
}

}  // namespace qd6::wyniki
