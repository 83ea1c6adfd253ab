// Entering and leaving a result layer from the window: the common protocol
// of a layer's button (the layer before it closed, the switches reset for a
// newly entered one, the results read, the button purple, the layer's menu
// at the mouse), the deflection button and the bar force button.
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat_sufler.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/stal/stal_dane.h"
#include "results/odswiezanie.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/opis_wariantu.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"
#include "results/warianty.h"
#include "results/widok.h"

namespace qd6::wyniki {

void TFormWyniki::ZamknijWynikiWidoku() {
  Wyniki& w = w_;
  const bool zGruntu = w.SiatkaGruntu;
  wyniki::ZamknijWynikiWidoku(w);
  // The Polish steel design records go to .DST and leave memory (the steel
  // mode reads them again when its view returns); construction lengths
  // changed by the timber design are offered for keeping (the next timber
  // design builds its data again).
  ZapiszDaneWymiarowania(w);
  ZachowajDlugosciKonstr(w);
  const bool wiele = w.Menu.Statyka ? w.LiczbaWariantow() > 1 : true;
  LabelNrWar.SetVisible(wiele);
  UpDownNrWar.SetVisible(wiele);
  // The soil layer hides the envelope; leaving it, the button is back as
  // the menu's range sets it.
  if (zGruntu && w.Menu.Statyka) SpeedButtonObwiednia.SetVisible(w.LiczbaWariantow() > 1);
  PokazBrzegi.SetChecked(false);
  if (Powierzchnie) Powierzchnie->PanelWiodaca->SetVisible(false);
  OpiszWariant();
}

void TFormWyniki::OtworzUgieciaPonownie() {
  Wyniki& w = w_;
  UstawieniaWynikow& m = w.Menu;
  const bool byly = w.Warstwa.Ugiecia;
  const UstawieniaWynikow przed = m;
  ZamknijWynikiWidoku();
  w.Warstwa.Ugiecia = true;
  // Leaving the deflections clears their characteristic items, which the
  // deflections shown again take back: the kind of values stays as chosen.
  if (byly) {
    m.CharakterWar = przed.CharakterWar;
    m.ObliczenWar = przed.ObliczenWar;
    m.CharakterObw = przed.CharakterObw;
    m.ObliczenObw = przed.ObliczenObw;
    // The EN factors came back from .AEN; the characteristic envelope takes
    // each as 1.0 again.
    if (w.BiezacyWariant <= 0 && m.CharakterObw) UzupelnijMnoznikiEN(w);
  }
  OpiszWariant();
}

void TFormWyniki::LabelUgieciaClick() {
  Wyniki& w = w_;
  PunktMenu = Mysz();
  PanelWymiar.SetVisible(false);
  ZatrzymajAnimacje();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Ugięcia");
  if (!w.Warstwa.Ugiecia) {
    // Deflections are shown in characteristic values, of the variant or of
    // the envelope (whose automatic EN rule then takes every factor as 1.0);
    // "Obliczeniowe" of either menu gives the design values.
    ZmienRodzajWartosci(w.BiezacyWariant > 0 ? Warianty->CharakterWar : Warianty->CharakterObw);
    ZamknijWynikiWidoku();
    w.Warstwa.Ugiecia = true;
    w.Rysunek.LegendaObciazen = true;
    w.Warstwa.ModelUgiety = true;
    w.PrzemieszczeniaPunktow.clear();
    PrzygotujPokazWynikow(w);
    OdswiezWidok(w);
    PaintBoxSzkicPaint();
  }
  KolorujPrzyciskiWynikow();
  SpeedButtonUgiecia.GetFont().Color = ui::clPurple;
  SpeedButtonWariant.SetEnabled(true);
  SpeedButtonObwiednia.SetEnabled(true);
  OpiszWariant();
  // Bars without their materials or sections have no stiffness behind the
  // deflections: the layer offers no menu then (nor the places of the
  // largest displacements, which the drawing leaves out without them).
  if (!w.ElementyPretowe.empty() && w.ElementyPlaskie.empty() &&
      (w.Plik("MAT", 1).LiczbaRekordow() == 0 || w.Plik("PRZ", 1).LiczbaRekordow() == 0)) {
    Komunikat(w, "INFORMACJA", "W modelu nie ma sztywności", "Brak materiału i przekroju");
    return;
  }
  // Maps and isolines need plane elements to colour.
  MenuUgiec->MapaUgiec.SetVisible(!w.ElementyPlaskie.empty());
  MenuUgiec->WarstwiceUgiec.SetVisible(!w.ElementyPlaskie.empty());
  MenuUgiec->PrzedzialUg.SetVisible(SpeedButtonMenu.Down() && (MenuUgiec->MapaUgiec.Checked() || MenuUgiec->WarstwiceUgiec.Checked()) &&
                         !w.ElementyPlaskie.empty());
  // The zero line belongs to a plate's deformed view in the full menu.
  MenuUgiec->LiniaZerowa.SetVisible(w.TypModelu() == TypModeluZadania::Plyta && MenuUgiec->WidokUgiec.Checked() && SpeedButtonMenu.Down());
  // A plate's variant may be loaded over its influence surface.
  MenuUgiec->PopupMenuUgiecia.Find("ObcPowWplywu")->SetVisible(w.TypModelu() == TypModeluZadania::Plyta && w.BiezacyWariant > 0 &&
                                                    SpeedButtonMenu.Down());
  // Another task's deflections are added to a variant of statics.
  ui::MenuItem* inne = MenuUgiec->PopupMenuUgiecia.Find("DodajInne");
  inne->SetVisible(w.BiezacyWariant > 0 && SpeedButtonMenu.Down() && w.Menu.Statyka);
  inne->SetCaption(w.UgieciaInnegoZadania.empty() ? "Dodaj inne" : "Usuń inne");
  // A cracked plate adds its shrinkage deflections, a shrinkage run those
  // of the cracked plate.
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  const bool zarysowana = rodzaj == RodzajObliczenZadania::PlytaZarysowana;
  ui::MenuItem* skurcz = MenuUgiec->PopupMenuUgiecia.Find("DodajOdSkurczu");
  skurcz->SetVisible((zarysowana || rodzaj == RodzajObliczenZadania::SkurczPlyty) && SpeedButtonMenu.Down());
  const bool dodane = !w.ZadanieDodanychUgiec.empty();
  skurcz->SetCaption(zarysowana ? (dodane ? "Usuń od skurczu" : "Dodaj od skurczu")
                                : (dodane ? "Usuń iteracyjne" : "Dodaj iteracyjne"));
  // The course runs along a chain of bars.
  MenuUgiec->PrzebiegUg.SetVisible(!w.ElementyPretowe.empty());
  MenuUgiec->ListaUgOld.SetVisible(!w.Listy.OstatnieWezly.empty());
  Animacja->SetVisible(!w.Menu.Statyka && w.WarstwyPretow.Pokaz.WidokUgiec);
  // The deflection labels are shown or hidden once there are some.
  MenuUgiec->PokazOdczytyUg.SetVisible(std::any_of(w.Rysunek.MiejscaOdczytu.begin(), w.Rysunek.MiejscaOdczytu.end(),
                                        [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytUgiecWezla; }));
  MenuUgiec->PokazOdczytyUg.SetChecked(w.WarstwyPretow.Pokaz.PokazOdczytyUg);
  // The leading component of the envelope, by the components the model has.
  const int t = w.NaglowekZadania.TypModelu;
  MenuUgiec->WyborWgUg.SetVisible(SpeedButtonMenu.Down() && w.BiezacyWariant <= 0);
  MenuUgiec->WgX.SetVisible(t != 5 && t != 9);
  MenuUgiec->WgY.SetVisible(t != 1 && t != 4 && t != 5 && t != 9);
  MenuUgiec->WgZ.SetVisible(t != 3 && t != 7 && t != 8);
  OpiszPanelSkladowychPretow();
  MenuUgiec->BrzegiUgiec.SetChecked(PokazBrzegi.Checked());
  MenuUgiec->PopupMenuUgiecia.Popup(PunktMenu.X, PunktMenu.Y);
}

// The reaction layer: the support reactions of the shown variant or the
// envelope as arrows with their sums in the title.
void TFormWyniki::LabelReakcjeClick() {
  Wyniki& w = w_;
  PunktMenu = Mysz();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje podpór");
  const bool W = !w.Warstwa.Reakcje;
  if (W) {
    ZamknijWynikiWidoku();
    w.Warstwa.Reakcje = true;
    w.Menu.PokazReakcje = true;
    w.Warstwa.ModelUgiety = false;
    // Reactions come as design values of a load case and of the envelope;
    // an added variant is a combination of characteristic values.
    UstawieniaWynikow& m = w.Menu;
    if (w.BiezacyWariant > w.LiczbaBazowych()) {
      m.CharakterWar = true;
      m.ObliczenWar = false;
    } else if (w.BiezacyWariant >= 1) {
      m.CharakterWar = false;
      m.ObliczenWar = true;
    } else {
      m.CharakterObw = false;
      m.ObliczenObw = true;
    }
    PrzygotujPokazWynikow(w);
    WyznaczMaksimaWynikow(w);
    PaintBoxSzkicPaint();
  }
  KolorujPrzyciskiWynikow();
  SpeedButtonReakcje.GetFont().Color = ui::clPurple;
  OpiszWariant();
  // The weights of the columns and walls are taken anew on every entry.
  CiezarSlupow.SetVisible(PoliczCiezaryPodpor(w));
  CiezarSlupow.SetChecked(w.Menu.CiezarSlupow);
  PokazMenuReakcji();
}


void TFormWyniki::PokazSilyWewnetrzne() {
  Wyniki& w = w_;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int t = h.TypModelu;
  const bool D = SpeedButtonMenu.Down();
  PunktMenu = Mysz();
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły wewnętrzne");
  const bool W = !w.Warstwa.SilyPretow;
  w.ReakcjeWariantu.clear();
  if (W) ZamknijWynikiWidoku();
  w.Warstwa.SilyPretow = true;
  if (W) {
    Prety->WykresySW.SetChecked(true);
    Prety->KolorySW.SetChecked(false);
    PrzygotujPokazWynikow(w);
    w.PrzelacznikiPrzemieszczen = {1, 1, 1};
    if (t == 1 || t == 2) w.SkladowaSilPretow = 1;
    if (w.SkladowaSilPretow == 0) {
      // The larger of the two bending moments at the bar starts.
      double a = 0, b = 0;
      for (const auto& s : w.SilyKoncowPretow) {
        a = std::max(a, std::fabs(static_cast<double>(s[4])));
        b = std::max(b, std::fabs(static_cast<double>(s[5])));
      }
      w.SkladowaSilPretow = a >= b ? 5 : 6;
    }
    WyznaczMaksimaWynikow(w);
  }
  if (Prety->WykresySW.Checked()) w.Warstwa.ModelUgiety = false;
  if (W) {
    w.Rysunek.LegendaObciazen = true;
    PaintBoxSzkicPaint();
  }
  KolorujPrzyciskiWynikow();
  SpeedButtonSily.GetFont().Color = ui::clPurple;
  if (!D) w.Warstwa.ModelUgiety = false;
  const bool U = w.Warstwa.ModelUgiety;
  const std::uint8_t L = BajtNaglowka(h, OgWiodacaSilPretow);
  const bool E = w.Menu.UkladOsiEN;
  const bool obwiednia = w.BiezacyWariant <= 0;
  bool drugie = false;
  for (const TPret& p : w.ElementyPretowe) drugie = drugie || p.Material2 != 0;
  bool odczytySil = false;
  for (const auto& m : w.Rysunek.MiejscaOdczytu) odczytySil = odczytySil || m.Rodzaj == kOdczytSilPretow;
  Prety->LinieSW.SetVisible(BajtNaglowka(h, OgDynamicznyZawsze) != 0 && D);
  Prety->DrugieSW.SetVisible(drugie);
  Prety->UsunZmianyStrony.SetVisible(w.Plik("ZKB", 1).Istnieje());
  Prety->SkladowaSW.SetVisible(t > 2);
  Prety->WiodacaSW.SetVisible(obwiednia && t > 2);
  const bool tRama = t >= 3 && t <= 5, tPrzestrzenny = t == 6 || t == 10;
  Prety->SilaOsiowa.SetVisible(t != 5);
  Prety->SilaTnaca.SetVisible(tRama);
  Prety->MomZg.SetVisible(tRama);
  for (ui::MenuItem* m : {&Prety->SilaTy, &Prety->SilaTz, &Prety->MomZgy, &Prety->MomZgz}) m->SetVisible(tPrzestrzenny);
  Prety->MomSkr.SetVisible(t == 5 || tPrzestrzenny);
  Prety->OsobnoObw.SetChecked(L == 0);
  Prety->OsiowaObw.SetVisible(Prety->SilaOsiowa.Visible());
  Prety->OsiowaObw.SetChecked(L == 1);
  Prety->TnacaObw.SetVisible(Prety->SilaTnaca.Visible());
  Prety->TnacaObw.SetChecked(L == 2);
  Prety->TnacaYObw.SetVisible(Prety->SilaTy.Visible());
  Prety->TnacaYObw.SetChecked(tPrzestrzenny && L == (E ? 3 : 2));
  Prety->TnacaZObw.SetVisible(Prety->SilaTz.Visible());
  Prety->TnacaZObw.SetChecked(tPrzestrzenny && L == (E ? 2 : 3));
  Prety->SkrecaObw.SetVisible(Prety->MomSkr.Visible());
  Prety->SkrecaObw.SetChecked(L == 4);
  Prety->ZginaObw.SetVisible(Prety->MomZg.Visible());
  Prety->ZginaObw.SetChecked(L == 6);
  Prety->ZginaYObw.SetVisible(Prety->MomZgy.Visible());
  Prety->ZginaYObw.SetChecked(tPrzestrzenny && L == (E ? 6 : 5));
  Prety->ZginaZObw.SetVisible(Prety->MomZgz.Visible());
  Prety->ZginaZObw.SetChecked(tPrzestrzenny && L == (E ? 5 : 6));
  Prety->StronaSW.SetVisible(!Prety->KolorySW.Checked() && D);
  Prety->SkalaSW.SetVisible(!Prety->KolorySW.Checked() && D);
  Prety->UgietySW.SetVisible(Prety->KolorySW.Checked() && D && !obwiednia);
  Prety->UgietySW.SetChecked(U);
  Prety->PrzedzialSW.SetVisible(D);
  if (w.Rysunek.MiejscaOdczytu.empty()) Prety->OdczytySW.SetChecked(false);
  UsunStareOdc.SetVisible(!U && odczytySil);
  Prety->PokazOdczytySW.SetVisible(!U && odczytySil);
  Prety->PelnaListaSW.SetVisible(!U && t < 3 && w.LiczbaBazowych() > 1 && D);
  Prety->NumZmienneSW.SetVisible(!U && t < 3 && obwiednia && w.Menu.SumujObw && D);
  Prety->PrzebiegSW.SetVisible(((t >= 3 && t <= 6) || t == 10) && D && !U);
  Prety->ListaSW.SetVisible(!U);
  Prety->StaraListaSW.SetVisible(Prety->ListaSW.Visible() && !w.Listy.OstatniePrety.empty());
  OpiszWariant();
  Prety->ZaznaczSkladowaSil();
  OpiszPanelSkladowychPretow();
  Prety->PopupMenuSilyWew.Popup(PunktMenu.X, PunktMenu.Y);
}

}  // namespace qd6::wyniki
