// Which buttons of the results window are shown, enabled and what they are
// called: by the model type, the analysis kind, statics or dynamics, the
// files of the task and the menu scope ("M" down is the full scope).
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"

namespace qd6::wyniki {

namespace {

// A result button whose command is not built yet stays disabled.
void Dostep(ui::SpeedButton& b, bool wlacz) { b.SetEnabled(wlacz && static_cast<bool>(b.OnClick)); }

}  // namespace

void TFormWyniki::UstawDostepPrzyciskow(bool wlacz) {
  Wyniki& w = w_;
  if (wlacz) {
    // No pick runs any more: neither does the span pick of the sag.
    w.Rysunek.WyborWToku = false;
    w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia = false;
  }
  SpeedButtonZakoncz.SetVisible(!wlacz);
  for (ui::SpeedButton* b :
       {&SpeedButtonWariant, &SpeedButtonObwiednia, &SpeedButtonUgiecia, &SpeedButtonSily, &SpeedButtonMomenty,
        &SpeedButtonTnace, &SpeedButtonNaprezenia, &SpeedButtonEps, &SpeedButtonReakcje, &SpeedButtonOdpory,
        &SpeedButtonGrunt, &SpeedButtonWymiar, &SpeedButtonKasuj, &SpeedButtonEuler, &SpeedButtonPolaczenia,
        &SpeedButtonRozne, &SpeedButtonNielin, &SpeedButtonDane, &SpeedButtonHelp, &SpeedButtonZelbet,
        &SpeedButtonRysy, &SpeedButtonUg, &SpeedButtonSlup})
    Dostep(*b, wlacz);
  SpeedButtonRys.SetEnabled(true);
  SpeedButtonOsie.SetEnabled(true);
  Dostep(SpeedButtonPokaz, wlacz);
  Dostep(SpeedButtonFragment, wlacz);
  UpDownPrz.SetEnabled(wlacz);
  SpeedButtonZoom.SetEnabled(wlacz || w.Rysunek.TrybPowiekszeniaKlikiem);
  StatusBar1.SetShowHint(w.Rysunek.Powiekszenie != 1);
}

// A running pick or design tool ends without its result: the design modes,
// the RC layer and the RC member sketch go, the panels of components, places, design and sides
// are hidden, the calculator closes as by its "OK", the lines of the value
// courses and the points of the RC member places are dropped, and the
// result buttons come back.
void TFormWyniki::ZakonczTrybWyboru() {
  Wyniki& w = w_;
  MenuWym.Wybor = WyborWymiarowania::Brak;
  w.WarstwyPretow.Wybor.Tryby.ZelbetPretow = false;
  w.Stal.TrybStalPow = false;
  w.Warstwa.StalPowlok = false;
  w.Warstwa.Zbrojenie = false;
  w.ProjektMiejscaPreta.Szkic.TrybSzkicuElementu = false;
  w.Rysunek.Metoda = MetodaWyboru::Brak;
  w.Rysunek.KomunikatRysunku.clear();
  PanelLegenda.SetCursor(ui::crDefault);
  if (Powierzchnie) {
    if (Powierzchnie->PanelWiodaca) Powierzchnie->PanelWiodaca->SetVisible(false);
    if (Powierzchnie->Zelbet) Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
  }
  PanelSklad.SetVisible(false);
  PanelWymiar.SetVisible(false);
  PanelStrona.SetVisible(false);
  if (TFormKalkulator* k = KalkulatorWkladek(w)) k->ButtonOK.Click();
  w.Plaskie.PunktyPrzebiegu.clear();
  w.Plaskie.PunktyLiniiPrzebiegu.clear();
  w.Rysunek.PunktyMiejscZelbetowych.clear();
  UstawDostepPrzyciskow(true);
}

void TFormWyniki::PokazMenuWyboru(bool pokaz) {
  const bool pelny = SpeedButtonMenu.Down();
  const TypModeluZadania typ = w_.TypModelu();
  for (ui::MenuItem* m : {&UsunStareOdc, &OknoWybor, &OdcinekWybor, &OdchylkaWybor, &ZakonczWybor})
    m->SetVisible(pokaz);
  // Offered only by the picks of a new design place, which show it.
  if (!pokaz) TylkoNoweZbr.SetVisible(false);
  LukWybor.SetVisible(pokaz && typ != TypModeluZadania::BelkaProsta);
  LamanaWybor.SetVisible(pokaz && pelny && typ != TypModeluZadania::BelkaProsta);
  WielokatWybor.SetVisible(pokaz && pelny && typ != TypModeluZadania::BelkaProsta && w_.NaglowekZadania.RzutPlaski != 0);
  PlaszczWybor.SetVisible(pokaz && pelny && (typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka));
}

void TFormWyniki::PokazPanelMenu(bool pokaz) {
  Wyniki& w = w_;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const bool pelny = SpeedButtonMenu.Down();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxMenu, &GroupBoxOFP, &SpeedButtonPokaz,
                                                            &SpeedButtonDane, &SpeedButtonRys})
    c->SetVisible(pokaz);
  SpeedButtonNielin.SetVisible(pokaz && pelny &&
                               (RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa ||
                                RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa));
  if (w.Menu.Statyka) {
    const bool wiele = w.BiezacyWariant <= 0 || w.LiczbaWariantow() > 1;
    LabelNrWar.SetVisible(pokaz && wiele);
    UpDownNrWar.SetVisible(pokaz && wiele);
    if (h.RodzajPodloza != 0) SpeedButtonUgiecia.SetCaption("Osiadanie");
  } else {
    LabelNrWar.SetVisible(pokaz && h.LiczbaCzestosci > 1);
    UpDownNrWar.SetVisible(pokaz && h.LiczbaCzestosci > 1);
  }
  if (!w.Menu.Statyka) {
    for (ui::SpeedButton* b :
         {&SpeedButtonWariant, &SpeedButtonObwiednia, &SpeedButtonSily, &SpeedButtonMomenty, &SpeedButtonTnace,
          &SpeedButtonNaprezenia, &SpeedButtonEps, &SpeedButtonReakcje, &SpeedButtonOdpory, &SpeedButtonGrunt,
          &SpeedButtonWymiar, &SpeedButtonEuler, &SpeedButtonPolaczenia})
      b->SetVisible(false);
    SpeedButtonMenu.SetDown(true);
    SpeedButtonMenu.SetVisible(false);
    SpeedButtonUgiecia.SetCaption("Wektor");
    SpeedButtonUgiecia.SetHint("Postać wektora własnego");
    SpeedButtonRozne.SetCaption("Częstości");
    SpeedButtonRozne.SetHint("Lista wartości i dokładności");
  }
  SpeedButtonKasuj.SetVisible(w.Menu.Statyka && (w.Plik("ZBO", 632).Istnieje() || w.Plik("ZBB", 456).Istnieje()));
}

void TFormWyniki::UstawZakresMenu() {
  Wyniki& w = w_;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const bool M = SpeedButtonMenu.Down();
  // The painter's layers of the full menu (the zero line) follow the button.
  w.WarstwyPretow.Pokaz.PelneMenu = M;
  const int typ = h.TypModelu;
  // Shown bars and plane elements, and whether some material is steel.
  std::int32_t prety = 0, plaskie = 0;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) prety += PretWidoczny(w, i);
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++i)
    plaskie += ElementPlaskiWidoczny(w, i);
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
  LiczbaMaterialow = static_cast<std::int32_t>(mat.size());
  bool stal = false;
  for (const TMaterial& m : mat) stal = stal || m.Rodzaj == TRodzajMaterialu::Stal;
  const bool materialy = LiczbaMaterialow > 0, przekroje = LiczbaPrzekrojow > 0;
  SpeedButtonMenu.SetHint(M ? "Skrócony zakres menu" : "Pełny zakres menu");

  if (!w.Menu.Statyka) {
    UpDownNrWar.SetVisible(h.LiczbaCzestosci > 1);
    LabelNrWar.SetVisible(h.LiczbaCzestosci > 1);
    PokazPanelMenu(true);
    SpeedButtonRozne.SetVisible(true);
    SpeedButtonNielin.SetVisible(false);
    SpeedButtonKasuj.SetVisible(false);
    return;
  }
  const int V = w.LiczbaWariantow();
  UpDownNrWar.SetVisible(V >= 2);
  LabelNrWar.SetVisible(V >= 2 || w.BiezacyWariant <= 0);
  SpeedButtonObwiednia.SetVisible(V > 1);
  SpeedButtonUgiecia.SetCaption(h.RodzajPodloza != 0 ? "Osiadanie" : "Ugięcia");
  SpeedButtonUgiecia.SetHint("Przemieszczenia,strzałki ugięcia");
  SpeedButtonRozne.SetCaption("Różne");
  SpeedButtonRozne.SetHint(RodzajObliczen(h) >= RodzajObliczenZadania::DrugiRzad ? "Dane o iteracjach,cięgna,nieliniowe"
                                                                                 : "Czas obliczeń");
  SpeedButtonSily.SetVisible(typ <= 6 || prety > 0);
  SpeedButtonSily.SetCaption(typ == 1 || typ == 2 ? "Siły osiowe" : "Siły wew.");
  SpeedButtonPolaczenia.SetVisible(false);

  auto pokaz = [](ui::SpeedButton& b, bool v) { b.SetVisible(v); };
  if (typ >= 1 && typ <= 6) {
    pokaz(SpeedButtonMomenty, false);
    pokaz(SpeedButtonTnace, false);
    pokaz(SpeedButtonNaprezenia, przekroje && M);
    pokaz(SpeedButtonEps, false);
    pokaz(SpeedButtonWymiar, materialy && przekroje);
    pokaz(SpeedButtonEuler, M && materialy && przekroje);
    pokaz(SpeedButtonPolaczenia, M && materialy && przekroje && stal);
  } else if (typ == 7 || typ == 8) {
    pokaz(SpeedButtonMomenty, false);
    pokaz(SpeedButtonSily, false);
    SpeedButtonTnace.SetCaption("Siły tarczowe");
    SpeedButtonTnace.SetHint("Rozkłady sił tarczowych");
    pokaz(SpeedButtonTnace, typ == 8 && M);
    pokaz(SpeedButtonEps, w.Plik("EPS", 1).Istnieje() && w.BiezacyWariant > 0 && M);
    pokaz(SpeedButtonWymiar, typ == 8);
    SpeedButtonEuler.SetCaption("Siły w paśmie");
    SpeedButtonEuler.SetHint("Siły wewnętrzne w paśmie elementów ");
    pokaz(SpeedButtonEuler, M);
  } else if (typ == 9) {
    pokaz(SpeedButtonMomenty, true);
    pokaz(SpeedButtonSily, false);
    pokaz(SpeedButtonTnace, M);
    pokaz(SpeedButtonNaprezenia, M);
    pokaz(SpeedButtonEps, false);
    pokaz(SpeedButtonWymiar, true);
    SpeedButtonEuler.SetCaption("Siły w belce");
    SpeedButtonEuler.SetHint("Siły wewnętrzne w wybranych pasmach");
    pokaz(SpeedButtonEuler, M);
    if (RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty) {
      SpeedButtonPolaczenia.SetCaption("Wymuszenie");
      SpeedButtonPolaczenia.SetHint("Odkształcenie wywołane skurczem");
      pokaz(SpeedButtonPolaczenia, true);
    }
  } else if (typ == 10) {
    const bool tarcza = h.TylkoTarcza != 0;
    pokaz(SpeedButtonMomenty, plaskie > 0 && !tarcza);
    SpeedButtonMomenty.SetHint("Rozkłady momentów płytowych w powłoce");
    pokaz(SpeedButtonTnace, M && plaskie > 0);
    SpeedButtonTnace.SetCaption(tarcza ? "Siły tarczowe" : "Siły");
    SpeedButtonTnace.SetHint("Rozkłady sił tarczowych i poprzecznych");
    pokaz(SpeedButtonNaprezenia, true);
    pokaz(SpeedButtonEps, w.Plik("EPS", 1).Istnieje() && w.BiezacyWariant > 0 && M);
    pokaz(SpeedButtonWymiar, true);
    // Buckling while only bars are shown, the beam forces while only shells are.
    pokaz(SpeedButtonEuler, M && (plaskie == 0) != (prety == 0));
    if (plaskie == 0) {
      SpeedButtonEuler.SetCaption("Wyboczenie");
      SpeedButtonEuler.SetHint("Siły krytyczne i postacie wyboczenia");
    } else {
      SpeedButtonEuler.SetCaption("Siły w belce");
    }
    pokaz(SpeedButtonPolaczenia, M && prety > 0 && stal);
    pokaz(SpeedButtonSily, prety > 0);
  }
  pokaz(SpeedButtonReakcje, h.LiczbaOpisowPodporPrzyObliczeniach + h.Solver324 > 0);
  pokaz(SpeedButtonOdpory, h.LiczbaPodlozySolvera > 0 || w.Plik("SWZ", 1).Istnieje());
  pokaz(SpeedButtonGrunt, h.RodzajPodloza < 3 && h.LiczbaPodlozySolvera > 0 && M);
  pokaz(SpeedButtonUg, typ == 9 && RodzajObliczen(h) < RodzajObliczenZadania::PlytaZarysowana);
  pokaz(SpeedButtonKasuj, w.Plik("ZBO", 632).Istnieje() || w.Plik("ZBB", 456).Istnieje());
  // Non-linear data in the support and subsoil types.
  bool nieliniowe = false;
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy));  // its message is shown
  for (const auto& t : typy) nieliniowe = nieliniowe || t.Rodzaj == TRodzajPodpory::PodatnaLamana;
  std::vector<TPodloze> tgr;
  static_cast<void>(CzytajPlik(w, w.Plik("TGR", sizeof(TPodloze)), tgr));  // its message is shown
  for (const auto& t : tgr) nieliniowe = nieliniowe || t.Jednostronne || t.Ograniczone || t.Wartosc80 > 0;
  w_.Rysunek.TrybOsiadania = false;
  if (h.RodzajPodloza == 3 && ((typ == 9 && h.LiczbaPodpor == 0) || (typ == 10 && plaskie > 0))) {
    if (!nieliniowe && prety == 0) {
      SpeedButtonNielin.SetCaption("Osiadanie");
      SpeedButtonNielin.SetHint("na podłożu uwarstwionym");
      w_.Rysunek.TrybOsiadania = true;
    } else {
      SpeedButtonNielin.SetCaption("Nielin/Iter");
      SpeedButtonNielin.SetHint("Wymiana podłoża lub obl.nieliniowe");
    }
    nieliniowe = true;
  }
  const bool npd = w.Plik("NPD", 1).Istnieje();
  if (h.OdczytPodloza != 0) {
    SpeedButtonNielin.SetVisible(false);
  } else {
    const bool zakres = (nieliniowe || (typ <= 6 && materialy && przekroje) || typ == 10 ||
                         ((typ == 7 || typ == 8) && (npd || h.LiczbaFiligranowych > 0)) || (typ == 9 && npd));
    SpeedButtonNielin.SetVisible(M &&
                                 (RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa ||
                                  RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa) &&
                                 zakres);
  }
  if (WyjatkoweDoZaoferowania(w)) PokazPrzyciskWyjatkowe();
  if (RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa && (typ == 4 || typ == 6 || typ == 10)) {
    SpeedButtonNielin.SetCaption("Teoria II-rzędu");
    SpeedButtonNielin.GetFont().Style = ui::fsUnderline;
    SpeedButtonNielin.SetHint("Obliczenia wg teorii II-go rzędu");
  }
}

void TFormWyniki::PokazPrzyciskWyjatkowe() {
  SpeedButtonNielin.SetCaption("Wyjątkowe");
  SpeedButtonNielin.SetVisible(true);
  SpeedButtonNielin.SetHint("Obliczenia dla obc.wyjątkowych");
}

void TFormWyniki::KolorujPrzyciskiWynikow() {
  for (ui::SpeedButton* b :
       {&SpeedButtonWariant, &SpeedButtonObwiednia, &SpeedButtonUgiecia, &SpeedButtonSily, &SpeedButtonMomenty,
        &SpeedButtonTnace, &SpeedButtonNaprezenia, &SpeedButtonEps, &SpeedButtonReakcje, &SpeedButtonOdpory,
        &SpeedButtonGrunt, &SpeedButtonWymiar, &SpeedButtonZelbet, &SpeedButtonRysy, &SpeedButtonUg, &SpeedButtonSlup,
        &SpeedButtonEuler, &SpeedButtonPolaczenia, &SpeedButtonRozne})
    b->GetFont().Color = ui::clBlue;
}

}  // namespace qd6::wyniki
