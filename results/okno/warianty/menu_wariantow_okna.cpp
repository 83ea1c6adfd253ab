// The variant and envelope menus of the results window and its pick menu
// linked to their handlers.
#include "common/rodzaj_obliczen.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/design/zelbet_plyt/zelbet_plyt_scinanie.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/wydruk_porady.h"
#include "results/warianty.h"
#include "results/warstwy.h"
#include "results/widok.h"

namespace qd6::wyniki {

// The variant and envelope menus: statics or dynamics, the kind of
// values, the envelope modes and the added variants.
void TFormWyniki::PodlaczMenuWariantow(Wyniki& w) {
  // "Wsp.dynamiczny": the design values of a variant take its dynamic
  // factor as well.
  Warianty->WspDynamiczny.OnClick = [this, &w](ui::Component*) {
    Warianty->WspDynamiczny.SetChecked(!Warianty->WspDynamiczny.Checked());
    w.Menu.WspDynamiczny = Warianty->WspDynamiczny.Checked();
    OdswiezWariant();
    PaintBoxSzkicPaint();
  };
  // The static results from their first variant, the picture fitted and
  // centred anew.
  Statyka.OnClick = [this, &w](ui::Component*) {
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wyniki statyki");
    Dynamika.SetChecked(false);
    Statyka.SetChecked(true);
    w.Menu.Statyka = true;
    SpeedButtonWariant.SetVisible(true);
    w.BiezacyWariant = 1;
    CzytajAtrybutyWariantow(w);
    UstawZakresMenu();
    w.PrzemieszczeniaPunktow.clear();
    OdswiezWidok(w);
    OdswiezWariant();
  };
  // The mode shapes are displacements: the shown result closes, the
  // deflection layer shows the first mode, fitted and centred anew; the
  // variant's refresh writes the mode's frequencies in the status bar.
  Dynamika.OnClick = [this, &w](ui::Component*) {
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wyniki dynamiki");
    Statyka.SetChecked(false);
    Dynamika.SetChecked(true);
    w.Menu.Statyka = false;
    ZamknijWynikiWidoku();
    WlaczWarstwe(w.Warstwa, WarstwaRysunku::Ugiecia);
    w.BiezacyWariant = 1;
    UstawZakresMenu();
    w.PrzemieszczeniaPunktow.clear();
    OdswiezWidok(w);
    OdswiezWariant();
  };
  PokazGrubosci.OnClick = [this, &w](ui::Component*) {
    Przelacz(PokazGrubosci, w.Rysunek.Pokaz.PokazGrubosci);
    PaintBoxSzkicPaint();
  };
  MenuUgiec->LiniaZerowa.OnClick = [this, &w](ui::Component*) {
    Przelacz(MenuUgiec->LiniaZerowa, w.WarstwyPretow.Pokaz.LiniaZerowa);
    PaintBoxSzkicPaint();
  };
  MasySkupione.OnClick = [this, &w](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Masy skupione");
    Przelacz(MasySkupione, w.WarstwyPretow.Pokaz.MasySkupione);
    PaintBoxSzkicPaint();
  };
  for (ui::MenuItem* m : {&Warianty->WgPNB, &Warianty->WgPNEN}) m->OnClick = [this, m](ui::Component*) { Warianty->WybierzKodWariantow(*m); };
  for (ui::MenuItem* m : {&Warianty->ObliczenWar, &Warianty->CharakterWar, &Warianty->CharakterObw, &Warianty->ObliczenObw})
    m->OnClick = [this, m](ui::Component*) {
      HasloPozycjiWariantu(*m);
      ZmienRodzajWartosci(*m);
      // A variant's value kind: the prompter names the kind now in force.
      if (m == &Warianty->ObliczenWar || m == &Warianty->CharakterWar) HasloPozycjiWariantu(Warianty->ObliczenWar.Checked() ? Warianty->ObliczenWar : Warianty->CharakterWar);
    };
  for (ui::MenuItem* m : {&Warianty->AutomatEN, &Warianty->WyborKombEN, &Warianty->SumujObw, &Warianty->WyborObw})
    m->OnClick = [this, m](ui::Component*) {
      HasloPozycjiWariantu(*m);
      Warianty->ZmienTrybObwiedni(*m);
    };
  for (ui::MenuItem* m : {&Warianty->RazemObw, &Warianty->MinObw, &Warianty->MaxObw})
    m->OnClick = [this, m](ui::Component*) {
      HasloPozycjiWariantu(*m);
      Warianty->ZmienKsztaltObwiedni(*m);
    };
  Warianty->WspJednoczesnosci.OnClick = [this](ui::Component*) { Warianty->WspJednoczesnosciClick(); };
  Prety->DrugieSW.OnClick = [this](ui::Component*) { DrugiePretyClick(Prety->DrugieSW); };
  Prety->DrugieSigB.OnClick = [this](ui::Component*) { DrugiePretyClick(Prety->DrugieSigB); };
  Warianty->KombinacjeEN.OnClick = [this](ui::Component*) { Warianty->OtworzKombinacjeEN(); };
  Warianty->UsunKombinacje.OnClick = [this](ui::Component*) { Warianty->UsunKombinacjeEN(); };
  Warianty->UsunZestawy.OnClick = [this](ui::Component*) { Warianty->UsunZestawyAtrybutow(true); };
  Warianty->UsunAllDodane.OnClick = [this](ui::Component*) { Warianty->UsunDodane(true); };
  Warianty->UsunAktualWar.OnClick = [this](ui::Component*) { Warianty->UsunDodane(false); };
  WiazWiodace();
  // The attributes and multipliers of the shown variant alone, and the
  // list of every variant's, by the code in use.
  Warianty->MnoznikObc.OnClick = [this, &w](ui::Component*) {
    w.WariantyEdytowane.clear();
    EdytujAtrybutWariantu(w, w.Menu.WgPNEN);
    if (w.Menu.ObliczenWar) {
      OdswiezWariant();
      PaintBoxSzkicPaint();
    }
  };
  Warianty->ListaMnoznikow.OnClick = [this, &w](ui::Component*) {
    const bool statyka = RodzajObliczen(w.NaglowekZadania) <= RodzajObliczenZadania::StatykaWielokrotna;
    (void)(statyka && w.Menu.WgPNEN ? ListaAtrybutowPNEN(w, false) : ListaAtrybutowPNB(w, false));  // the list's modal result is not needed
    // The list ends any pick in progress.
    SpeedButtonZakoncz.Click();
  };
  Warianty->ListaSkladnikow.OnClick = [](ui::Component*) {};
  Warianty->DefinicjaDodanego.OnClick = [](ui::Component*) {};
  Warianty->ZestawAtryb.OnClick = [](ui::Component*) {};
  UsunStareOdc.OnClick = [this](ui::Component*) {
    ui::KeyChar k = 'E';
    ButtonZamknijKeyPress(k);
    PaintBoxSzkicPaint();
  };
  PopupMenuWybor.OnPopup = [this, &w](ui::Component*) {
    // In the reinforcement mode the read-outs can always be cleared.
    UsunStareOdc.SetVisible(!w.Rysunek.MiejscaOdczytu.empty() || w.ZelbetPlyt.TrybZelbetu);
    // The punching pick lends the item as "Plakietki".
    OdczytScinania.SetVisible((w.Listy.TrwaOdczytZbrojenia && w.ZelbetPlyt.OpcjeOdczytuZbrojenia.Wielkosc == 6) ||
                              OdczytScinania.Caption() == "Plakietki");
  };
  // During the shear read-out its dialog again (the new mode prompts anew);
  // otherwise the item's own mark.
  OdczytScinania.SetVisible(false);
  OdczytScinania.OnClick = [this, &w](ui::Component*) {
    if (w.Warstwa.Zbrojenie && OdczytScinania.Caption() != "Plakietki") {
      if (DaneOdczytuScinania(w)) {
        if (OdczytScinaniaWOpracowaniu(w)) {
          SpeedButtonZakoncz.Click();
          return;
        }
        UstawDostepPrzyciskow(false);
        w.Rysunek.KomunikatRysunku = KomunikatOdczytuScinania(w.ZelbetPlyt.OpcjeOdczytuScinania.Rodzaj);
      }
    } else {
      OdczytScinania.SetChecked(!OdczytScinania.Checked());
    }
    PaintBoxSzkicPaint();
  };
  OdchylkaPokaz.OnClick = [this](ui::Component*) { UstawOdchylkeWyboru(); };
  FormatPokaz.OnClick = [this](ui::Component*) { FormatPokazClick(); };
  // The tolerance, then the pick menu again where the pointer is.
  OdchylkaWybor.OnClick = [this](ui::Component*) {
    UstawOdchylkeWyboru();
    const ui::TPoint p = Mysz();
    PopupMenuWybor.Popup(p.X, p.Y);
  };
}

}  // namespace qd6::wyniki
