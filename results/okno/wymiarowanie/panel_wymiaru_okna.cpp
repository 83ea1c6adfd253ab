// The choice of the design behind "Wymiar" (PopupMenuPrSt) with its
// remembered answer, and the RC design panel PanelWymiar: its layout over
// the result buttons, "Przebicie" and "X" that closes the RC design.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/fragmenty.h"
#include "results/okno/zelbet/dialog_obciazen_miejsca.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/warstwy.h"

namespace qd6::wyniki {

namespace {

// Where the last choice of the design menu is kept.
std::string KluczWyboru() { return std::string(KluczBazowy) + "\\MAIN"; }

void WOpracowaniu(const Wyniki& w) { Komunikat(w, "INFORMACJA", "W opracowaniu"); }

}  // namespace

void TFormWyniki::PolaczMenuWyboruWymiarowania() {
  MenuWymiarowania& m = MenuWym;
  ui::MenuItem* pozycje[9] = {&m.TarczeZbr, &m.PlytyZbr, &m.PowZbr,  &m.PretyZbr, &m.StopyZbr,
                              &m.WymSlupa,  &m.WymBelki, &m.LawyZbr, &m.ScianyZbr};
  for (int n = 1; n <= 9; ++n)
    pozycje[n - 1]->OnClick = [this, n](ui::Component*) { WyborWymiarowaniaClick(n); };
  m.PamietajWybor.OnClick = [this](ui::Component*) { PamietajWyborClick(); };
  Pamietaj.OnClick = [this](ui::Component*) { PamietajClick(); };
  // The places of footings, strip footings and walls: PodlaczFundamenty.
  // A model of two bars per entry: the bars the design takes.
  auto drugie = [this](bool d) {
    w_.Menu.DrugiePrety = d;
    Prety->DrugieSW.SetChecked(d);
    Prety->DrugieSigB.SetChecked(d);
    WymiarujWybrane();
  };
  m.PierwszeDwa.OnClick = [drugie](ui::Component*) { drugie(false); };
  m.DrugieDwa.OnClick = [drugie](ui::Component*) { drugie(true); };
  SpeedButtonWroc.OnClick = [this](ui::Component*) { SpeedButtonWrocClick(); };
  SpeedButtonSlup.OnClick = [this](ui::Component*) { SpeedButtonSlupClick(); };
  w_.ZelbetPlyt.Okno.PokazPrzyciskPrzebicia = [this] { PokazPrzyciskPrzebicia(); };
}

// An item of the design menu: its number is remembered while "Pamiętaj
// wybór" is ticked; walls, plates, shells and bars go to the design
// dispatch, which decides by the fragment shown.
void TFormWyniki::WyborWymiarowaniaClick(int numer) {
  Wyniki& w = w_;
  auto widoczne = [&w](std::size_t liczba, bool (*widoczny)(const Wyniki&, std::int32_t)) {
    for (std::size_t i = 0; i < liczba; ++i)
      if (widoczny(w, static_cast<std::int32_t>(i + 1))) return true;
    return false;
  };
  // A shell's reinforcement is of its plane elements, the design of bars
  // of its bars: the other kind leaves the picture first.
  if (numer == 3 && Fragmenty && widoczne(w.ElementyPretowe.size(), PretWidoczny)) Fragmenty->TylkoPlaskieClick();
  if (numer == 4 && Fragmenty && widoczne(w.ElementyPlaskie.size(), ElementPlaskiWidoczny)) Fragmenty->TylkoBelkiClick();
  if (MenuWym.PamietajWybor.Checked()) (void)ZapiszTekstRejestru(KluczWyboru(), "Stopa", std::to_string(numer));  // a setting: a failed write keeps the stored one
  // A model of paired bars asks first which bars are designed.
  if (numer == 4 && w.SaDrugiePrety) {
    MenuWym.PopupMenuDwa.Popup(PunktMenu.X - 200, PunktMenu.Y);
    return;
  }
  if (numer >= 1 && numer <= 4) {
    WymiarujWybrane();
    return;
  }
  if (numer == 7) {
    w_.Rysunek.MiejscaOdczytu.clear();
    MiejscaZelbetu->TrybWymiarowaniaBelek();
    return;
  }
  if (numer == 6) {
    if (!ObciazenieSlupa()) return;
    MiejscaZelbetu->TrybWymiarowaniaSlupow();
    return;
  }
  if (numer == 5 || numer == 8 || numer == 9) {
    Fundamenty->ProjektowanieFundamentu(numer == 5 ? RodzajFundamentu::Stopa
                            : numer == 8 ? RodzajFundamentu::Lawa
                                         : RodzajFundamentu::Sciana);
    return;
  }
  WOpracowaniu(w_);
}

// The loads of the column to design, asked for unless "Nie pokazuj więcej"
// was ticked; false when the dialog is not closed with OK.
bool TFormWyniki::ObciazenieSlupa() {
  Wyniki& w = w_;
  if (w.OknoObciazenUkryte) return true;
  TFormWarStopy d(w);
  d.SetCaption("Obciążenie słupa");
  d.GroupBoxDodaj.SetVisible(false);
  if (d.ShowModal() != ui::mrOk) return false;
  Warianty->CharakterWar.SetChecked(w.Menu.CharakterWar);
  Warianty->ObliczenWar.SetChecked(w.Menu.ObliczenWar);
  ZnakiRadiowe();
  OdswiezWariant();
  return true;
}

// "Pamiętaj wybór": the next choice is remembered; the menu comes back to
// take it, 200 pixels left of the last button pressed.
void TFormWyniki::PamietajWyborClick() {
  MenuWym.PamietajWybor.SetChecked(true);
  Pamietaj.SetChecked(true);
  MenuWym.PopupMenuPrSt.Popup(PunktMenu.X - 200, PunktMenu.Y);
}

// "Wybór wymiarowania" of the show menu: the remembered choice is
// forgotten, so that "Wymiar" asks again.
void TFormWyniki::PamietajClick() {
  MenuWym.PamietajWybor.SetChecked(false);
  PanelWymiar.SetVisible(false);
  (void)ZapiszTekstRejestru(KluczWyboru(), "Stopa", "");  // a setting: a failed write keeps the stored one
}

// The item of the show menu: with the full menu and static results outside
// the cracked-plate analysis; ticked while no choice is remembered.
void TFormWyniki::UstawPozycjePamietaj() {
  Pamietaj.SetVisible(SpeedButtonMenu.Down() && Statyka.Checked() &&
                      RodzajObliczen(w_.NaglowekZadania) != RodzajObliczenZadania::PlytaZarysowana);
  std::string wybor;
  if (!CzytajTekstRejestru(KluczWyboru(), "Stopa", wybor)) wybor.clear();
  Pamietaj.SetChecked(wybor.empty());
}

// The remembered choice of the design menu acted on; without one the menu
// is offered, unless it holds a single item.
void TFormWyniki::WykonajZapamietanyWybor() {
  std::string wybor;
  if (!CzytajTekstRejestru(KluczWyboru(), "Stopa", wybor)) wybor.clear();
  MenuWymiarowania& m = MenuWym;
  if (wybor == "1" || wybor == "2" || wybor == "3") {
    WymiarujWybrane();
    return;
  }
  if (wybor == "4") {
    if (w_.SaDrugiePrety)
      m.PopupMenuDwa.Popup(PunktMenu.X, PunktMenu.Y);
    else
      WymiarujWybrane();
    return;
  }
  if (wybor == "7") {
    MiejscaZelbetu->TrybWymiarowaniaBelek();
    return;
  }
  if (wybor == "6") {
    if (!ObciazenieSlupa()) return;
    MiejscaZelbetu->TrybWymiarowaniaSlupow();
    return;
  }
  if (wybor == "5" || wybor == "8" || wybor == "9") {
    Fundamenty->ProjektowanieFundamentu(wybor == "5" ? RodzajFundamentu::Stopa
                            : wybor == "8" ? RodzajFundamentu::Lawa
                                           : RodzajFundamentu::Sciana);
    return;
  }
  if (wybor.size() == 1 && wybor[0] >= '5' && wybor[0] <= '9') {
    WOpracowaniu(w_);
    return;
  }
  int widoczne = 0;
  for (int i = 0; i < m.PopupMenuPrSt.Count(); ++i) {
    const ui::MenuItem* p = m.PopupMenuPrSt.Items(i);
    if (p->Visible() && p->Caption() != "-") ++widoczne;
  }
  if (widoczne == 1)
    WymiarujWybrane();
  else
    m.PopupMenuPrSt.Popup(PunktMenu.X, PunktMenu.Y);
}

// The RC design panel over the result buttons: "Przebicie" for plates with
// the full menu outside the cracked-plate analysis and for shells, where it
// takes the place of "Ugięcia SGU".
void TFormWyniki::PokazPrzyciskPrzebicia() {
  const TypModeluZadania typ = w_.TypModelu();
  SpeedButtonSlup.SetVisible(false);
  const int h = SpeedButtonZelbet.Height();
  SpeedButtonUg.SetTop(1);
  SpeedButtonSlup.SetTop(h + 2);
  SpeedButtonUg.SetHeight(h);
  SpeedButtonSlup.SetHeight(h);
  if (SpeedButtonMenu.Down()) {
    if (typ == TypModeluZadania::Plyta && RodzajObliczen(w_.NaglowekZadania) != RodzajObliczenZadania::PlytaZarysowana)
      SpeedButtonSlup.SetVisible(true);
    if (typ == TypModeluZadania::Powloka) {
      SpeedButtonSlup.SetVisible(true);
      SpeedButtonSlup.SetTop(SpeedButtonUg.Top());
    }
  }
  PanelWymiar.SetHeight(2 * h + 3);
  PanelWymiar.SetLeft(PanelMenu.Left() + 1);
  // Its bottom at the bottom of "Różne", or up at "Wymiar" when that lies
  // higher (places in the column; the panel lies on the form).
  int gora = GroupBoxMenu.Top() + SpeedButtonRozne.Top() + SpeedButtonRozne.Height() - PanelWymiar.Height();
  gora = std::min(gora, GroupBoxMenu.Top() + SpeedButtonWymiar.Top() - 8);
  PanelWymiar.SetTop(PanelMenu.Top() + std::max(0, gora));
  PanelWymiar.SetVisible(true);
  PanelWymiar.BringToFront();
  UpDownPrz.SetVisible(false);
  UpDownNrWar.SetVisible(false);
  LabelNrWar.SetVisible(false);
  SpeedButtonFragment.SetCaption("Fragment");
}

// "Przebicie": the punching check of a column zone. On a shell the shown
// nodes must lie on one level (within the pick tolerance); otherwise a
// horizontal fragment is picked first.
void TFormWyniki::SpeedButtonSlupClick() {
  Wyniki& w = w_;
  // The view of the model as it is now: the whole model shows it again.
  std::copy(std::begin(w.NaglowekZadania.MacierzWidoku), std::end(w.NaglowekZadania.MacierzWidoku),
            w.Rysunek.MacierzPrzebicia.begin());
  if (Powierzchnie && Powierzchnie->Zelbet) Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
  UpDownNrWar.SetVisible(false);
  PunktMenu = Mysz();
  PunktMenu.X -= 100;
  if (!PokazIkonyPodpor.Checked()) PokazIkonyPodpor.Click();
  double poziomPlyty = 0;
  if (w.TypModelu() == TypModeluZadania::Powloka) {
    double zMin = 1e10, zMax = -1e10;
    const std::size_t N = std::min(w.WidoczneWezly.size(), w.WspolrzedneWezlow.size());
    for (std::size_t i = 0; i < N && i < static_cast<std::size_t>(std::max(0, w.LiczbaWezlow())); ++i) {
      if (w.WidoczneWezly[i] == 0) continue;
      zMin = std::min(zMin, w.WspolrzedneWezlow[i][2]);
      zMax = std::max(zMax, w.WspolrzedneWezlow[i][2]);
    }
    if (zMax - zMin > static_cast<double>(w.NaglowekZadania.Odchylka)) {
      Komunikat(w, "INFORMACJA", "Wybierz poziomy fragment modelu", "Wystarczy jeden węzeł", "OK");
      Fundamenty->WybierzPoziomPrzebicia();
      return;
    }
    poziomPlyty = (zMin + zMax) / 2;
  }
  if (Przebicia) Przebicia->PokazMenuPrzebicia(poziomPlyty, PunktMenu.X, PunktMenu.Y);
}

// "X": the RC design closed; its layers and panels go, the result buttons
// come back.
void TFormWyniki::SpeedButtonWrocClick() {
  Wyniki& w = w_;
  UkryjKalkulatorWkladek(w);
  if (Powierzchnie && Powierzchnie->Powloka) Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  if (Powierzchnie && Powierzchnie->Zelbet) Powierzchnie->Zelbet->PanelZestaw.SetVisible(false);
  PanelLegenda.SetVisible(false);
  w.Warstwa.Zbrojenie = w.Warstwa.Rysy = w.Warstwa.Sztywnosc = false;
  PanelWymiar.SetVisible(false);
  // The next design reads its places and results again.
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.ZbrojenieWPunktach.clear();
  s.TrybZelbetu = false;
  SpeedButtonWariant.SetEnabled(static_cast<bool>(SpeedButtonWariant.OnClick));
  SpeedButtonObwiednia.SetEnabled(static_cast<bool>(SpeedButtonObwiednia.OnClick));
  UpDownNrWar.SetVisible(true);
  LabelNrWar.SetVisible(true);
  SpeedButtonWymiar.GetFont().Color = ui::clBlue;
  w.Plaskie.LegendaMapy = false;
  PanelSklad.SetVisible(false);
  PokazBrzegi.SetChecked(false);
  w.Rysunek.Pokaz.PokazBrzegi = false;
  SpeedButtonRysy.GetFont().Color = ui::clBlue;
  SpeedButtonKasuj.SetVisible(Statyka.Checked() &&
                              (w.Plik("ZBO", 1).Istnieje() || w.Plik("ZBB", 1).Istnieje()));
  SpeedButtonFragment.SetEnabled(static_cast<bool>(SpeedButtonFragment.OnClick));
  SpeedButtonFragment.GetFont().Color =
      w.Rysunek.StanFragmentu == static_cast<std::uint8_t>(RodzajFragmentu::OsieIPoziomy) ? ui::clPurple : ui::clBlue;
  PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
