// The results window's controls: their places, captions and handlers, and
// the links through which the computing code reaches the window.
#include "results/okno/okno_zestawienia.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/menu_rozne_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/wykresy/wykresy_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/wydruk_porady.h"

#include "results/okno/animacja.h"
#include "results/okno/grunt/grunt_okna.h"

#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_scinanie.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/wykres_w_pionie.h"
#include "results/okno/wykresy/linie_wplywu.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/okno_suflera.h"
#include "common/liczby.h"
#include "komunikaty/panel_widoku.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/wydruk.h"
#include "results/sciany_odczytu.h"
#include "results/warianty.h"
#include "results/warstwy.h"
#include "results/widok.h"
#include "results/rysunki/malarze.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

void UlozKolumnePrzyciskow(TFormWyniki& f, int wysokosc);

struct Przycisk {
  ui::SpeedButton* b;
  const char* napis;
  const char* podpowiedz;
};

void UlozOknoWynikow(const std::vector<Przycisk>& przyciski, int x, int& y) {
  for (const Przycisk& p : przyciski) {
    p.b->SetBounds(x, y, 84, 21);
    p.b->SetCaption(p.napis);
    p.b->SetHint(p.podpowiedz);
    p.b->GetFont().Color = ui::clBlue;
    y += 22;
  }
}

}  // namespace

// The result buttons down the left edge, the variant number under them.
int TFormWyniki::UlozPrzyciskiWynikow() {
  int y = 14;
  GroupBoxMenu.SetWidth(96);
  UlozOknoWynikow({{&SpeedButtonWariant, "Wariant", "Warianty obciążeń"},
        {&SpeedButtonObwiednia, "Obwiednia", "Atrybuty, razem czy osobno"},
        {&SpeedButtonUgiecia, "Ugięcia", "Przemieszczenia,strzałki ugięcia"},
        {&SpeedButtonSily, "Siły wew.", "Siły wewnętrzne"},
        {&SpeedButtonMomenty, "Momenty", "Rozkłady momentów płytowych"},
        {&SpeedButtonTnace, "Siły tnące", "Siły poprzeczne"},
        {&SpeedButtonNaprezenia, "Naprężenia", "Naprężenia w elementach"},
        {&SpeedButtonEps, "Odkształcenia", "Odkształcenia"},
        {&SpeedButtonReakcje, "Reakcje", "Reakcje podpór"},
        {&SpeedButtonOdpory, "Odpory", "Odpory podłoża"},
        {&SpeedButtonGrunt, "Grunt", "Naprężenia w gruncie"},
        {&SpeedButtonWymiar, "Wymiar", "Wymiarowanie żelbetu, drewna i stali"},
        {&SpeedButtonEuler, "Wyboczenie", "Siły krytyczne i postacie wyboczenia"},
        {&SpeedButtonPolaczenia, "Połączenia", "Połączenia stalowe"},
        {&SpeedButtonRozne, "Różne", "Czas obliczeń"},
        {&SpeedButtonNielin, "Nielin/Iter", "Obliczenia nieliniowe"},
        {&SpeedButtonKasuj, "K", "Usuwa wszystkie dane o żelbecie"}},
       4, y);
  LabelNrWar.SetBounds(4, y + 2, 60, 13);
  UpDownNrWar.SetBounds(66, y, 24, 20);
  UpDownNrWar.Orientation = ui::udHorizontal;
  UpDownNrWar.Min = -1000000;
  UpDownNrWar.Max = 1000000;
  GroupBoxMenu.SetHeight(y + 26);
  UlozPanelWymiaru();
  return y;
}

// The RC design panel: "Żelbet SGN" over "Rysy", "Ugięcia SGU" over
// "Przebicie", and "X" at the right, the buttons 21 pixels high and as wide
// as their captions need, the panel as wide as they are; hidden until an
// RC design opens.
void TFormWyniki::UlozPanelWymiaru() {
  const struct {
    ui::SpeedButton* b;
    const char* napis;
    const char* podpowiedz;
  } przyciski[5] = {{&SpeedButtonZelbet, "Żelbet SGN", "Zbrojenie"},
                    {&SpeedButtonRysy, "Rysy", "Rysy"},
                    {&SpeedButtonUg, "Ugięcia SGU", "Ugięcia płyt zarysowanych"},
                    {&SpeedButtonSlup, "Przebicie", "Analiza strefy przysłupowej"},
                    {&SpeedButtonWroc, "X", "Zamykanie pola żelbetu"}};
  for (const auto& p : przyciski) {
    p.b->SetCaption(p.napis);
    p.b->SetHint(p.podpowiedz);
    p.b->GetFont().Color = ui::clBlue;
  }
  constexpr int h = 21;
  const auto przycisk = [](ui::SpeedButton& b) { return ui::Item(&b).Fill().Height(h); };
  ui::Column zelbet{przycisk(SpeedButtonZelbet), przycisk(SpeedButtonRysy)}, ugiecia{przycisk(SpeedButtonUg),
                                                                                przycisk(SpeedButtonSlup)};
  zelbet.Gap(1);
  ugiecia.Gap(1);
  ui::Row uklad{zelbet, ugiecia, ui::Item(&SpeedButtonWroc).Height(2 * h + 1)};
  uklad.Gap(1);
  const ui::TSize rozmiar = ui::Measure(uklad);
  PanelWymiar.SetBounds(PanelMenu.Left() + 1, PanelMenu.Top(), rozmiar.cx + 2, 2 * h + 3);
  ui::Arrange(uklad, ui::Bounds(1, 1, rozmiar.cx, 2 * h + 1));
  PanelWymiar.SetVisible(false);
}

// The model and view buttons and the view panel; the column of the window
// places them under the result buttons (UlozPanele), so the result
// buttons' foot is not needed here.
void TFormWyniki::UlozPrzyciskiModelu(int /*stopkaWynikow*/) {
  int y2 = 14;
  GroupBoxOFP.SetWidth(96);
  UlozOknoWynikow({{&SpeedButtonMenu, "M", "Pełny zakres menu"},
        {&SpeedButtonPokaz, "Pokaż", "Suflera i różne wielkości modelu"},
        {&SpeedButtonDane, "Dane", "Powrót do modułu DANE"},
        {&SpeedButtonRys, "[R]ysuj", "Rysunek na drukarce, do pliku lub schowka"},
        {&SpeedButtonZoom, "Powiększ", "Powiększenie rysunku"},
        {&SpeedButton1do1, "1:1", "Skala 1:1"},
        {&SpeedButtonOsie, "Osie", "Kierunek widoku"},
        {&SpeedButtonFragment, "Fragment", "Fragment modelu"},
        {&SpeedButtonHelp, "?", "Sufler"},
        {&SpeedButtonZakoncz, "Zakończ", "Zakończenie wyboru"}},
       4, y2);
  UpDownPrz.SetBounds(66, y2, 24, 20);
  GroupBoxOFP.SetHeight(y2 + 26);
  SpeedButtonMenu.SetGroupIndex(1);
  SpeedButtonMenu.SetAllowAllUp(true);
  SpeedButtonHelp.SetGroupIndex(2);
  SpeedButtonHelp.SetAllowAllUp(true);
  SpeedButtonZakoncz.SetVisible(false);
  PanelXYZ.SetBounds(0, 0, 96, 100);
  UlozPanelWidoku({{&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ, &SpeedButtonXY, &SpeedButtonXZ, &SpeedButtonYZ,
                    &SpeedButtonXX, &SpeedButtonYY, &SpeedButtonZZ},
                   {&UpDownX, &UpDownY, &UpDownZ}},
                  3, {[this](bool a, int k) { a ? MenuWidoku->PionowaClick(k) : MenuWidoku->RzutClick(k); },
                      [this](int os) { MenuWidoku->SpeedButtonOsRolkiClick(os); },
                      [this](int os, ui::UDBtnType b) { MenuWidoku->UpDownObrotClick(os, b); }});
  ButtonZamknij.SetCaption("Zamknij");
  ButtonZamknij.SetHint("Zakończenie przeglądania wyników");
  PanelWymiar.SetVisible(false);
}

// The picture, the right-hand panels, the status strip and the radio
// groups of the menus.
void TFormWyniki::UlozRysunekIPasekStanu() {
  PanelSzkic.SetBounds(104, 0, 890, 660);
  PanelSzkic.BevelOuter = ui::bvNone;
  PaintBoxSzkic.SetBounds(0, 0, 890, 660);
  PaintBoxSzkic.SetPopupMenu(&PopupMenuWybor);
  for (ui::Panel* p : {&PanelLegenda, &PanelWLegenda, &PanelWymLegenda, &PanelKlasy, &PanelSklad, &PanelPrz}) {
    p->SetBounds(0, 0, 120, 200);
    p->SetVisible(false);
  }
  PaintBoxPrz.SetBounds(0, 0, 120, 200);
  const std::pair<const char*, int> panele[16] = {
      {"Dodatkowy: ", 95}, {"Opis:", 185}, {"Mnoż.obc.:", 100}, {"Wylaczony", 70}, {"X/Y", 90}, {"1 : 1", 70},
      {"Caly", 120},       {"Kąt", 150},   {"Odchyłka", 150},   {"Format", 150},   {"Ikony", 100}, {"(+)", 40},
      {"(-)", 40},         {"(*)", 40},    {"(/)", 40},         {"", 50}};
  for (const auto& p : panele) StatusBar1.AddPanel(p.first, p.second);
  StatusBar1.SetBounds(0, 680, 1000, 20);
  StatusBar1.SetHint("Skala 1:1");
  for (ui::MenuItem* m : {&Statyka, &Dynamika}) m->SetRadioItem(true), m->SetGroupIndex(1);
  for (ui::MenuItem* m : {&Warianty->RazemObw, &Warianty->MinObw, &Warianty->MaxObw}) m->SetRadioItem(true), m->SetGroupIndex(1);
  for (ui::MenuItem* m : {&Warianty->CharakterObw, &Warianty->ObliczenObw}) m->SetRadioItem(true), m->SetGroupIndex(2);
  for (ui::MenuItem* m : {&Warianty->AutomatEN, &Warianty->WyborKombEN, &Warianty->SumujObw, &Warianty->WyborObw}) m->SetRadioItem(true), m->SetGroupIndex(3);
  for (ui::MenuItem* m : {&Warianty->ObliczenWar, &Warianty->CharakterWar}) m->SetRadioItem(true), m->SetGroupIndex(2);
  for (ui::MenuItem* m : {&Warianty->WgPNB, &Warianty->WgPNEN}) m->SetRadioItem(true), m->SetGroupIndex(1);
}

// The mouse, the keys and the window's own events.
void TFormWyniki::PodlaczZdarzeniaOkna(Wyniki& w) {
  // The form sees a key before the focused control (the Shift key shows the
  // wheel step whatever has the focus).
  KeyPreview = true;
  PaintBoxSzkic.OnPaint = [this](ui::Component*) { PaintBoxSzkicPaint(); };
  PaintBoxSzkic.OnMouseDown = [this](ui::Component*, ui::MouseButton b, ui::ShiftState s, int x, int yy) {
    PaintBoxMouseDown(b, s, x, yy);
  };
  PaintBoxSzkic.OnMouseMove = [this](ui::Component*, ui::ShiftState s, int x, int yy) { PaintBoxMouseMove(s, x, yy); };
  PaintBoxSzkic.OnMouseUp = [this](ui::Component*, ui::MouseButton b, ui::ShiftState s, int x, int yy) {
    PaintBoxMouseUp(b, s, x, yy);
  };
  OnMouseWheel = [this](ui::Component*, ui::ShiftState s, int d, ui::TPoint p, bool& obsluzone) {
    if (!obsluzone) obsluzone = FormMouseWheel(s, d, p);
  };
  OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) { FormKeyDown(k, s); };
  OnActivate = [this, &w](ui::Component*) { FormActivate(w); };
  OnResize = [this](ui::Component*) { FormResize(); };
  ButtonZamknij.OnClick = [this](ui::Component*) { ButtonZamknijClick(); };
  ButtonZamknij.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  // Enter steps the placement of the value labels and Tab the colour of
  // the overlays: the button holding the focus in normal work is not
  // clicked by Enter (the program would close), nor does Tab move the focus
  // off it.
  ButtonZamknij.WantReturns = true;
  ButtonZamknij.WantTabs = true;
  StatusBar1.OnClick = [this](ui::Component*) { StatusBar1Click(StatusBar1.ScreenToClient(ui::Mouse().CursorPos()).X); };
}

// The buttons of the left panel.
void TFormWyniki::PodlaczPrzyciski(Wyniki& w) {
  SpeedButtonUgiecia.OnClick = [this](ui::Component*) { LabelUgieciaClick(); };
  SpeedButtonSily.OnClick = [this](ui::Component*) { PokazSilyWewnetrzne(); };
  SpeedButtonReakcje.OnClick = [this](ui::Component*) { LabelReakcjeClick(); };
  SpeedButtonWariant.OnClick = [this](ui::Component*) { Warianty->PokazMenuWariantu(); };
  SpeedButtonObwiednia.OnClick = [this](ui::Component*) { Warianty->PokazMenuObwiedni(); };
  SpeedButtonRozne.OnClick = [this](ui::Component*) {
    if (Powierzchnie) Powierzchnie->PanelWiodaca->SetVisible(false);
    PunktMenu = Mysz();
    MenuRozne->PokazMenuRozne();
  };
  SpeedButtonMenu.OnClick = [this](ui::Component*) { UstawZakresMenu(); };
  SpeedButtonPokaz.OnClick = [this](ui::Component*) {
    MenuPokazu->PrzygotujMenuPokaz();
    const ui::TPoint p = Mysz();
    PopupMenuPokaz.Popup(p.X, p.Y);
  };
  SpeedButtonDane.OnClick = [this](ui::Component*) { UruchomEdytorModelu(); };
  PokazKalkulator.OnClick = [&w](ui::Component*) { PokazKalkulatorWkladek(w); };
  SpeedButtonRys.OnClick = [&w](ui::Component*) { DrukujRysunek(w); };
  SpeedButtonZoom.OnClick = [this](ui::Component*) { MenuWidoku->LabelZoomClick(); };
  SpeedButton1do1.OnClick = [this](ui::Component*) { MenuWidoku->PowiekszenieJedenDoJeden(); };
  SpeedButtonOsie.OnClick = [this](ui::Component*) { MenuWidoku->UstawMenuRzutow(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazSuflera.SetChecked(SpeedButtonHelp.Down());
    w_.Sufler.PokazSuflera = SpeedButtonHelp.Down();
  };
  SpeedButtonZakoncz.OnClick = [this, &w](ui::Component*) {
    // Every end of a pick frees the picked points and the selection set;
    // what a result drawn after the pick needs is kept by its own state
    // (the designed steel member, the buckling member).
    w.WarstwyPretow.Wybor.PunktyWyboru.clear();
    w.Rysunek.ZbiorWyboru.clear();
    // The crosshair goes with the pick; the repaint that follows leaves it
    // out.
    w.WarstwyPretow.Wybor.KrzyzWidoczny = false;
    if (ZakonczWyborWymiarowania()) return;
    // The wall lines of the reaction averages go with the task.
    (void)ZapiszScianyOdczytu(w);  // a failed write has shown its message; the pick ends either way
    TStanRysunku& r = w.Rysunek;
    r.TrybPowiekszeniaOknem = false;
    r.WyborWToku = false;
    r.Metoda = MetodaWyboru::Brak;
    ciagnieOkno_ = false;
    r.KomunikatRysunku.clear();
    // The pick tools go with the pick; the next pick offers its own.
    PokazMenuWyboru(false);
    // The node icons shown to pick from go with the pick.
    IkonyWezlow.SetChecked(false);
    r.Pokaz.IkonyWezlow = false;
    ui::Screen().SetCursor(ui::crDefault);
    // The shown variant or envelope stays: ending a pick changes no values.
    // The colour legend comes back with the next map drawn; its swatches
    // lose the cursors and hints a tool gave them.
    PanelLegenda.SetVisible(false);
    if (Powierzchnie)
      for (auto& pole : Powierzchnie->Pola) {
        pole->SetCursor(ui::crDefault);
        pole->SetHint("");
      }
    OdczytScinania.SetVisible(false);
    // Own reinforcement is given only while its pick runs.
    w.ZelbetPlyt.Menu.ZadajZbr = false;
    if (Powierzchnie && Powierzchnie->Zelbet)
      if (ui::MenuItem* z = Powierzchnie->Zelbet->Pozycja("ZadajZbr")) z->SetChecked(false);
    PaintBoxSzkic.Canvas().Pen.Mode = ui::pmCopy;
    SpeedButtonEuler.GetFont().Color = ui::clBlue;
    UstawDostepPrzyciskow(true);
    // The shell state panel stands under a shown component panel again.
    if (Powierzchnie && Powierzchnie->Powloka) Powierzchnie->Powloka->Uloz();
    PaintBoxSzkicPaint();
  };
  UpDownNrWar.OnClick = [this](ui::Component*, ui::UDBtnType b) { Warianty->UpDownNrWarClick(b); };
}

// The view menu: projections, turns, zooms and the working field.
void MenuWidokuOkna::PodlaczMenuWidoku() {
  PionowaX.OnClick = [this](ui::Component*) { PionowaClick(1); };
  PionowaY.OnClick = [this](ui::Component*) { PionowaClick(2); };
  PionowaZ.OnClick = [this](ui::Component*) { PionowaClick(3); };
  RzutNaXY.OnClick = [this](ui::Component*) { RzutClick(3); };
  RzutNaXZ.OnClick = [this](ui::Component*) { RzutClick(2); };
  RzutNaYZ.OnClick = [this](ui::Component*) { RzutClick(1); };
  WokolX.OnClick = [this](ui::Component*) { WokolClick(1); };
  WokolY.OnClick = [this](ui::Component*) { WokolClick(2); };
  WokolZ.OnClick = [this](ui::Component*) { WokolClick(3); };
  ObrotOsi.OnClick = [this](ui::Component*) { ObrotOsiClick(); };
  ZoomOknem.OnClick = [this](ui::Component*) { ZoomOknemClick(); };
  ZoomKlikiem.OnClick = [this](ui::Component*) { ZoomKlikiemClick(); };
  Zoom1_1.OnClick = [this](ui::Component*) { PowiekszenieJedenDoJeden(); };
  Okno.PoleRobocze.OnClick = [this](ui::Component*) { Okno.UstawPoleRobocze(); };
  Okno.OdlegloscRob.OnClick = [this](ui::Component*) { Okno.UstawOdlegloscRobocza(); };
  Okno.SkokRolki.OnClick = [this](ui::Component*) { Okno.UstawSkokRolki(); };
}

// Display switches: the mark and the state's switch together, then the
// picture.
void TFormWyniki::PodlaczPrzelacznikiPokazu(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  const std::pair<ui::MenuItem*, bool*> przelaczniki[] = {
      {&NumeryWezlow, &r.Pokaz.NumeryWezlow},     {&NumeryBelek, &r.Pokaz.NumeryBelek},
      {&NumeryPlaskich, &r.Pokaz.NumeryPlaskich}, {&IkonyWezlow, &r.Pokaz.IkonyWezlow},
      {&PokazIkonyPodpor, &r.Pokaz.PokazIkonyPodpor}, {&PokazSlupy, &r.Pokaz.PokazSlupy},
      {&PokazOpisPodpor, &r.Pokaz.PokazOpisPodpor},   {&PokazBrzegi, &r.Pokaz.PokazBrzegi},
      {&Gabaryty, &r.Pokaz.Gabaryty},             {&UkladyWezlowe, &r.Pokaz.UkladyWezlowe},
      {&UkladScian, &r.Pokaz.UkladScian},
      {&MenuUgiec->SiatkaModelu, &r.Pokaz.SiatkaModelu},     {&PrzegubyPokaz, &r.Pokaz.PrzegubyPokaz},
      {&RozneOdczyty, &r.Pokaz.RozneOdczyty},     {&PodkladCAD, &r.Pokaz.PodkladCAD},
      {&PokazOdl, &w.WarstwyPretow.Pokaz.PokazOdl}};
  // The prompter's entry of each switch that has one.
  const std::pair<ui::MenuItem*, const char*> hasla[] = {
      {&NumeryWezlow, "Pokaż/Numery węzłów"},  {&NumeryBelek, "Pokaż/Numery elementów"},
      {&NumeryPlaskich, "Pokaż/Numery elementów"}, {&PokazIkonyPodpor, "Pokaż/Ikony podpór"},
      {&UkladyWezlowe, "Pokaż/Układy węzłowe"}, {&Gabaryty, "Pokaż/Wymiary"},
      {&PokazSlupy, "Pokaż/Zarys słupów"},     {&MenuUgiec->SiatkaModelu, "Pokaż/Zarys modelu"},
      {&PokazBrzegi, "Pokaż/Brzegi"}};
  for (const auto& [pozycja, przelacznik] : przelaczniki) {
    std::string haslo;
    for (const auto& [p, h] : hasla)
      if (p == pozycja) haslo = h;
    pozycja->OnClick = [this, &w, pozycja = pozycja, przelacznik = przelacznik, haslo](ui::Component*) {
      // The node icons belong to a running pick of the nodes of a plane,
      // cylinder or cone fragment.
      if (pozycja == &IkonyWezlow && Fragmenty && Fragmenty->WyborPunktowTrwa()) return;
      if (!haslo.empty() && w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, haslo);
      Przelacz(*pozycja, *przelacznik);
      // The underlay's screen lines come with the view: placed again when
      // they have not been computed yet.
      if (pozycja == &PodkladCAD && w.Rysunek.Pokaz.PodkladCAD && w.Rysunek.LinieCADEkranu.empty()) OdswiezWidok(w);
      // The edges switched off are freed: switched on again they are found
      // anew for the fragment then shown.
      if (pozycja == &PokazBrzegi && !w.Rysunek.Pokaz.PokazBrzegi) w.KrawedzieSwobodne.clear();
      // The support icons, the hinges and the hidden extents are kept in
      // the task header at once.
      if (pozycja == &PokazIkonyPodpor || pozycja == &PrzegubyPokaz || pozycja == &Gabaryty) {
        w.NaglowekZadania.Bajt411 = PokazIkonyPodpor.Checked();
        w.NaglowekZadania.PokazPrzeguby = PrzegubyPokaz.Checked();
        w.NaglowekZadania.BezGabarytow = !Gabaryty.Checked();
        ZapiszNaglowekZadania(w);
      }
      PaintBoxSzkicPaint();
    };
  }
  MiejscaMaxPok.SetChecked(w.WarstwyPretow.Pokaz.MiejscaMaxPok);
  MiejscaMaxPok.OnClick = [this](ui::Component*) { MiejscaMaxPokClick(); };
  // The shaded model is the picture's base: on, the layer gives way to it.
  StronyElem.OnClick = [this, &r](ui::Component*) {
    Przelacz(StronyElem, r.Pokaz.StronyElem);
    r.ModelSam = r.Pokaz.StronyElem;
    PaintBoxSzkicPaint();
  };
  MenuUgiec->BrzegiUgiec.OnClick = [this](ui::Component*) {
    PokazBrzegi.Click();
    MenuUgiec->BrzegiUgiec.SetChecked(PokazBrzegi.Checked());
  };
  // The wire frame is drawn over the model's outline: both take its mark.
  ZarysDruciany.OnClick = [this, &w, &r](ui::Component*) {
    Przelacz(ZarysDruciany, w.WarstwyPretow.Pokaz.ZarysDruciany);
    MenuUgiec->SiatkaModelu.SetChecked(ZarysDruciany.Checked());
    r.Pokaz.SiatkaModelu = ZarysDruciany.Checked();
    PaintBoxSzkicPaint();
  };
  PokazSuflera.OnClick = [this](ui::Component*) {
    PokazSuflera.SetChecked(!PokazSuflera.Checked());
    w_.Sufler.PokazSuflera = PokazSuflera.Checked();
    SpeedButtonHelp.SetDown(PokazSuflera.Checked());
    // Every option is offered again by the automatic prompter (or none).
    WypelnijFlagiPorad(w_.Sufler, PokazSuflera.Checked());
  };
  PoradyiOpisy.OnClick = [this](ui::Component*) {
    StanSuflera& s = w_.Sufler;
    TFormSufler d(
        s,
        [&s](int tryb, const std::string& haslo) {
          if (tryb != 1 || s.PokazSuflera) PokazOpisHasla(s, static_cast<std::uint8_t>(tryb), haslo);
        },
        s.ButtonZamknijKeyPress);
    d.SetLeft(s.PolozenieDialogu.X);
    d.SetTop(s.PolozenieDialogu.Y);
    // The result buttons rest while the window is open; a pick that was
    // running goes on after it.
    UstawDostepPrzyciskow(false);
    d.ShowModal();
    s.PolozenieDialogu = {d.Left(), d.Top()};
    if (!w_.Rysunek.WyborWToku) UstawDostepPrzyciskow(true);
  };
}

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
    OdczytScinania.SetVisible(w.Listy.TrwaOdczytZbrojenia && w.ZelbetPlyt.OpcjeOdczytuZbrojenia.Wielkosc == 6);
  };
  // During the shear read-out its dialog again (the new mode prompts anew);
  // otherwise the item's own mark.
  OdczytScinania.SetVisible(false);
  OdczytScinania.OnClick = [this, &w](ui::Component*) {
    if (w.Warstwa.Zbrojenie) {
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

// The links of the computing code and of the shared dialogs to this window.
void TFormWyniki::PolaczZeStanem(Wyniki& w) {
  w.Okno.Przerysuj = [this] { PaintBoxSzkicPaint(); };
  w.Okno.ZaznaczUkladyBelek = [this] {
    UkladyBelek.SetChecked(w_.WarstwyPretow.Pokaz.UkladyBelek);
    TylkoZBelek.SetChecked(w_.WarstwyPretow.Pokaz.TylkoZBelek);
  };
  w.Okno.ElementyGrupy = [this](ui::Canvas& c, int, int) { RysujElementyGrupy(c); };
  w.Okno.NumerMaterialu = [this](ui::Canvas& c, int, int) {
    if (Fragmenty) Fragmenty->RysujNumerMaterialu(c);
  };
  w.Okno.BelkaZeZbrojeniem = [this] { return MenuWym.DlaBelki; };
  w.Okno.KolorPowieksz = [this](bool p) {
    if (SpeedButtonZoom.Caption() != "Koniec") SpeedButtonZoom.GetFont().Color = p ? ui::clPurple : ui::clBlue;
  };
  w.Okno.UkryjLegende = [this] { PanelLegenda.SetVisible(false); };
  w.Okno.UkryjPaneleWyniku = [this] {
    for (ui::Panel* p : {&PanelLegenda, &PanelWLegenda, &PanelWymLegenda, &PanelKlasy, &PanelSklad})
      p->SetVisible(false);
    if (Powierzchnie && Powierzchnie->Powloka) Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  };
  w.Okno.DostepPrzyciskow = [this](bool wlacz) { UstawDostepPrzyciskow(wlacz); };
  w.Okno.PokazZestawienie = [this] { (void)wyniki::PokazZestawienie(w_); };  // the summary's modal result is not needed
  w.Okno.PokazWyjatkowe = [this] { PokazPrzyciskWyjatkowe(); };
  w.Okno.ZakonczProgram = [this] {
    KoniecProgramu = true;
    ui::App().Terminate();
  };
  w.Okno.SzerokoscPaneluPrawego = [this] {
    if (PanelPrz.Visible()) return PanelPrz.Width();
    if (PanelSklad.Visible()) return PanelSklad.Width();
    return 0;
  };
  w.Okno.SzerokoscPaneluSkladowych = [this] { return PanelSklad.Visible() ? PanelSklad.Width() : 0; };
  SpeedButtonPodw.SetBounds(0, 1, 110, 22);
  SpeedButtonPodw.SetVisible(false);
  SpeedButtonPodw.OnClick = [this](ui::Component*) { SpeedButtonPodwClick(); };
  w.Okno.PanelPorownania = [this](const std::string& napis, int lewa) {
    if (napis.empty()) {
      SpeedButtonPodw.SetVisible(false);
      return;
    }
    SpeedButtonPodw.SetCaption(napis);
    SpeedButtonPodw.SetBounds(lewa, 1, SzerokoscPrzyciskuPodw(napis), SpeedButtonPodw.Height());
    SpeedButtonPodw.SetVisible(true);
  };
  w.Okno.SzerokoscPrzyciskuPorownania = [this](const std::string& napis) { return SzerokoscPrzyciskuPodw(napis); };
  w.Okno.SzerokoscPaneluSkladu = [this] { return PanelSklad.Width(); };
  w.Okno.LegendaWidoczna = [this] { return PanelLegenda.Visible(); };
  w.Okno.PanelWymiaruWidoczny = [this] { return PanelWymiar.Visible(); };
  w.Okno.OpisRysunku = [this] { PokazOknoOpisuRysunku(); };
  w.Okno.WyborOknemSzkicu = [this] { OknoWybor.SetChecked(true); };
  w.Okno.KursorRysunku = [this] {
    if (w_.Rysunek.WyborWToku && WielokatWybor.Checked())
      PaintBoxSzkic.SetCursor(ui::crCross);
    else if (PaintBoxSzkic.GetCursor() != ui::crHandPoint && !w_.Rysunek.TrybPowiekszeniaKlikiem)
      PaintBoxSzkic.SetCursor(ui::crDefault);
  };
  w.Okno.RysujPrzekroj = [this] {
    if (Fragmenty && PanelPrz.Visible())
      Fragmenty->RysujPrzekroj(PaintBoxPrz.Canvas(), PaintBoxPrz.Width(), PaintBoxPrz.Height());
  };
  w.Okno.RysunekPodLinia = [&w](int linia, bool tylkoModel) { return DrukujRysunekPodLinia(w, linia, tylkoModel); };
  w.ZamknijProgram = [this] { ButtonZamknijClick(); };
  w.OknoKomunikatow.ButtonZamknijKeyPress = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  w.OknoKomunikatow.ZapiszNaglowekZadania = [&w] { ZapiszNaglowekZadania(w); };
  w_.Sufler.ButtonZamknijKeyPress = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  w_.Sufler.DrukujOpis = [&w](const std::string& podpis, const std::vector<std::string>& linie) {
    return DrukujOpisHasla(w, podpis, linie);
  };
}

TFormWyniki::TFormWyniki(Wyniki& w, std::vector<std::string> argumenty) : Form("TFormWyniki"), w_(w) {
  SetCaption("Wyniki");
  SetClientSize(1000, 700);
  PanelMenu.SetBounds(0, 0, 100, 680);
  PanelMenu.BevelOuter = ui::bvNone;
  Warianty = std::make_unique<WariantyOkna>(w, *this);
  Prety = std::make_unique<PretyOkna>(w, *this);
  Wymiarowanie = std::make_unique<WymiarowanieOkna>(w, *this);
  MiejscaZelbetu = std::make_unique<MiejscaZelbetuOkna>(w, *this);
  Wykresy = std::make_unique<WykresyOkna>(w, *this);
  Fundamenty = std::make_unique<FundamentyOkna>(w, *this);
  Plaskie = std::make_unique<PlaskieOkna>(w, *this);
  MenuPokazu = std::make_unique<MenuPokazuOkna>(w, *this);
  MenuIkon = std::make_unique<MenuIkonOkna>(w, *this);
  MenuWidoku = std::make_unique<MenuWidokuOkna>(w, *this);
  MenuUgiec = std::make_unique<MenuUgiecOkna>(w, *this);
  MenuRozne = std::make_unique<MenuRozneOkna>(w, *this);
  UlozPrzyciskiModelu(UlozPrzyciskiWynikow());
  UlozRysunekIPasekStanu();
  UlozKolumnePrzyciskow(*this, 680);
  PodlaczZdarzeniaOkna(w);
  PodlaczPrzyciski(w);
  // The menus of bar results, deflections, non-linear states and the axes
  // of plane elements.
  Prety->PodlaczMenuPretow();
  MenuUgiec->PodlaczMenuUgiec();
  MenuRozne->PodlaczStanyNieliniowe();
  MenuRozne->PodlaczMenuRozne();
  Warianty->PodlaczPrzyciskNielin();
  PodlaczUkladyPlaskich();
  MenuWidoku->PodlaczMenuWidoku();
  PodlaczPrzelacznikiPokazu(w);
  PodlaczMenuWariantow(w);
  PolaczZeStanem(w);
  // The menus and read-outs of the result layers.
  InstalujListy();
  PodlaczPrzebiegi();
  Wymiarowanie->PolaczWyboczenie();
  MenuPokazu->PodlaczOdleglosci();
  Wymiarowanie->PodlaczPolaczenia();
  MenuPokazu->PodlaczWspolrzedne();
  MenuPokazu->PodlaczMarkery();
  Fundamenty->PodlaczFundament();
  MenuPokazu->PodlaczWymiary();
  MenuIkon->PodlaczMenuIkon();
  MenuPokazu->PodlaczOpisy();
  Prety->PodlaczSilyWBelce();
  Fundamenty->PodlaczFundamenty();
  Powierzchnie = std::make_unique<PowierzchnieOkna>(w, *this);
  Podloze = std::make_unique<PodlozeOkna>(w, *this);
  Fragmenty = std::make_unique<FragmentyOkna>(w, *this);
  Przebicia = std::make_unique<PrzebicieOkna>(w, *this);
  Grunt = std::make_unique<GruntOkna>(w, *this);
  w.Okno.PrzebicieSlupa = [this] { return Przebicia && (Przebicia->Slup.Checked() || Przebicia->Filarek.Checked()); };
  Wykresy->PodlaczPrzebiegiPlaskie();
  PodlaczWykresLinii(w, *this);
  PodlaczLinieWplywu(w, *this);
  PodlaczWykresWPionie(*this);

  PolaczWymiarowanie();
  Prety->InstalujOdczytyPretow();
  FormCreate(argumenty);
}

TFormWyniki::~TFormWyniki() {
  FormDestroy();
  RozlaczWymiarowanie();
  Wyniki& w = w_;
  w.Okno = OknoWynikow{};
  w.ZamknijProgram = nullptr;
  w.OknoKomunikatow.ButtonZamknijKeyPress = nullptr;
  w.OknoKomunikatow.ZapiszNaglowekZadania = nullptr;
  w_.Sufler.ButtonZamknijKeyPress = nullptr;
  w_.Sufler.DrukujOpis = nullptr;
}

bool TFormWyniki::KoloryPretowPokazane() const { return Prety && Prety->KolorySW.Checked(); }

void TFormWyniki::Przelacz(ui::MenuItem& pozycja, bool& przelacznik) {
  pozycja.SetChecked(!pozycja.Checked());
  przelacznik = pozycja.Checked();
}

// "[M] Miejsca max.": one mark for the labels of the extremes of every
// layer, the bars' diagrams and deflections as the surface maps and the
// subgrade; it is inverted as the layer shown has it.
void TFormWyniki::MiejscaMaxPokClick() {
  Wyniki& w = w_;
  const TWarstwaWynikow& t = w.Warstwa;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Pokaż/Miejsca max");
  const bool plaska = t.MomentyPlyt || t.SilyTarczowe || t.SilyPoprzeczne || t.NaprezeniaPowierzchni ||
                      t.Odksztalcenia || t.Podloze || t.Zbrojenie || t.Rysy;
  const bool znak = !(plaska ? w.Plaskie.Menu.MiejscaMaxPok : w.WarstwyPretow.Pokaz.MiejscaMaxPok);
  w.Plaskie.Menu.MiejscaMaxPok = znak;
  w.WarstwyPretow.Pokaz.MiejscaMaxPok = znak;
  MiejscaMaxPok.SetChecked(znak);
  if (Podloze)
    if (ui::MenuItem* p = Podloze->Odp.Pozycja("MiejscaMaxPok")) p->SetChecked(znak);
  PaintBoxSzkicPaint();
}

ui::TPoint TFormWyniki::Mysz() const { return ui::Mouse().CursorPos(); }

void TFormWyniki::ZapamietajPrzelaczniki() {
  PrzelacznikiRysunku& p = w_.Rysunek.Pokaz;
  p.NumeryWezlow = NumeryWezlow.Checked();
  p.NumeryBelek = NumeryBelek.Checked();
  p.NumeryPlaskich = NumeryPlaskich.Checked();
  p.IkonyWezlow = IkonyWezlow.Checked();
  p.PokazIkonyPodpor = PokazIkonyPodpor.Checked();
  p.PokazSlupy = PokazSlupy.Checked();
  p.PokazOpisPodpor = PokazOpisPodpor.Checked();
  p.PokazBrzegi = PokazBrzegi.Checked();
  p.Gabaryty = Gabaryty.Checked();
  p.UkladyWezlowe = UkladyWezlowe.Checked();
  p.UkladScian = UkladScian.Checked();
  p.SiatkaModelu = MenuUgiec->SiatkaModelu.Checked();
}

namespace {

// The button column at the left of the window, `wysokosc` high: the result
// buttons, the model buttons, the view panel and "Zamknij" at its foot.
// Where the window is too short for them (a small screen, a display scale
// of 2) the model buttons, the view panel and "Zamknij" stand in a second
// column beside the result buttons, the picture narrower by it; nothing is
// ever laid over another, and a column still too tall makes the panel
// taller than the window (which then scrolls).
void UlozKolumnePrzyciskow(TFormWyniki& f, int wysokosc) {
  auto grupa = [](ui::Control& c) { return ui::Fixed(c, c.Width(), c.Height()); };
  auto zamknij = [&f] { return ui::Item(&f.ButtonZamknij).MinWidth(88); };
  const ui::Column jedna{grupa(f.GroupBoxMenu), grupa(f.GroupBoxOFP), grupa(f.PanelXYZ), ui::Stretch(), zamknij()};
  const ui::Row dwie{ui::Column{grupa(f.GroupBoxMenu)},
                     ui::Column{grupa(f.GroupBoxOFP), grupa(f.PanelXYZ), ui::Stretch(), zamknij()}.Gap(4)};
  ui::Arrangement uklad = jedna;
  uklad.Gap(4).Margin(2);
  if (ui::Measure(uklad).cy > wysokosc) {
    uklad = dwie;
    uklad.Gap(4).Margin(2);
  }
  const ui::TSize potrzeba = ui::Measure(uklad);
  const int h = std::max(wysokosc, potrzeba.cy);
  f.PanelMenu.SetBounds(f.PanelMenu.Left(), f.PanelMenu.Top(), potrzeba.cx, h);
  ui::Arrange(uklad, ui::Bounds(0, 0, potrzeba.cx, h));
}

}  // namespace

void TFormWyniki::UlozPanele() {
  // The status bar along the bottom, the button column at the left, the
  // picture in the rest.
  const int wysPaska = StatusBar1.Height();
  StatusBar1.SetBounds(0, ClientHeight() - wysPaska, ClientWidth(), wysPaska);
  UlozKolumnePrzyciskow(*this, std::max(1, ClientHeight() - wysPaska));
  PanelSzkic.SetBounds(PanelMenu.Width() + 4, 0, std::max(ClientWidth() - PanelMenu.Width() - 10, 0),
                       std::max(ClientHeight() - wysPaska - 10, 0));
  PaintBoxSzkic.SetBounds(0, 0, PanelSzkic.Width(), PanelSzkic.Height());
  const int W = PanelSzkic.Width(), H = PanelSzkic.Height();
  for (ui::Panel* p : {&PanelLegenda, &PanelWymLegenda, &PanelKlasy}) p->SetTop(std::max(0, H - p->Height()));
  PanelWLegenda.SetLeft(0);
  PanelSklad.SetLeft(std::max(0, W - PanelSklad.Width()));
  PanelPrz.SetLeft(std::max(0, W - PanelPrz.Width()));
}

void TFormWyniki::PaintBoxSzkicPaint() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  RysujWyniki(w, PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku);
  if (r.LegendaObciazen) RysujLegendeObciazen(w, PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku);
  // The member sketch stands alone; over it the button opens the member's
  // options.
  if (w.ProjektMiejscaPreta.Szkic.TrybSzkicuElementu) {
    SpeedButtonZakoncz.SetCaption("Opcje");
    return;
  }
  RysujWymiarowanie();
  RysujBelkiPlyty();
  if (Fragmenty) Fragmenty->RysujPodglad(PaintBoxSzkic.Canvas());
  if (r.SprawdzicBelkiPlyty && w.TypModelu() == TypModeluZadania::Plyta && w.Plik("BLP", 1).Istnieje()) {
    r.SprawdzicBelkiPlyty = false;
    SprawdzOpisBelek(w);
  }
}

void TFormWyniki::NapisNaRysunku(const std::string& tekst, ui::Color kolor, int y) {
  PokazKomunikatNaRysunku(w_, PaintBoxSzkic.Canvas(), w_.Rysunek.SzerokoscRysunku, y, kolor, tekst);
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

// The results window before a task is read, at its designed size and at
// 1000 x 650 (where the button column no longer fits one column). A window
// without a task says "Nie ma takiego zadania:" while it is made; the
// sample answers that message itself and keeps the window. `stan` brings
// the window, once activated, into the state the sample shows.
std::unique_ptr<ui::FormSample> OknoWynikowDoPokazu(int szerokosc, int wysokosc,
                                                    std::function<void(Wyniki&, TFormWyniki&)> stan = {}) {
  return ui::MakeSample<Wyniki>([=](Wyniki& w) {
    auto poprzedni = std::move(ui::App().ModalHandler);
    ui::App().ModalHandler = [](ui::Form& m) { m.SetModalResult(ui::mrOk); };
    auto f = std::make_unique<TFormWyniki>(w, std::vector<std::string>{});
    ui::App().ModalHandler = std::move(poprzedni);
    f->SetClientSize(szerokosc, wysokosc);
    if (stan) {
      TFormWyniki* okno = f.get();
      auto aktywacja = f->OnActivate;
      f->OnActivate = [&w, okno, aktywacja, stan](ui::Component* c) {
        if (aktywacja) aktywacja(c);
        stan(w, *okno);
      };
    }
    return f;
  });
}

// A plate in RC design: the design panel over the result buttons ("Żelbet
// SGN", "Rysy", "Ugięcia SGU", "Przebicie", "X") and the colour legend of
// the moments' map.
void WymiarPlyty(Wyniki& w, TFormWyniki& okno) {
  w.NaglowekZadania.TypModelu = static_cast<std::uint8_t>(TypModeluZadania::Plyta);
  if (!okno.SpeedButtonMenu.Down()) okno.SpeedButtonMenu.Click();
  okno.PokazPrzyciskPrzebicia();
  okno.SpeedButtonUg.SetVisible(true);
  TLegendaBarw l;
  l.Jednostka = "kNm/m";
  l.LiczbaEtykiet = 11;
  l.LiczbaPol = 10;
  for (int k = 0; k < l.LiczbaEtykiet; ++k)
    l.Etykiety[static_cast<std::size_t>(k)] = FormatujLiczbe(w.Liczby, 2, 48.5 - 9.7 * k);
  for (int k = 0; k < l.LiczbaPol; ++k) l.KoloryPol[static_cast<std::size_t>(k)] = ui::clAqua;
  l.GoraPierwszej = 30;
  l.Przesuniecie = 4;
  if (w.Plaskie.Okno.PokazLegendeBarw) w.Plaskie.Okno.PokazLegendeBarw(l);
}

const ui::FormRegistration kRejestracjaOknaWynikow{"Varnel6", "TFormWyniki",
                                                   [] { return OknoWynikowDoPokazu(1000, 700); }};
const ui::FormRegistration kRejestracjaOknaWynikowNiskiego{"Varnel6", "TFormWyniki/1000x650",
                                                           [] { return OknoWynikowDoPokazu(1000, 650); }};
const ui::FormRegistration kRejestracjaOknaWymiaruPlyty{"Varnel6", "TFormWyniki/żelbet płyty",
                                                        [] { return OknoWynikowDoPokazu(1000, 700, WymiarPlyty); }};

}  // namespace
}  // namespace qd6::wyniki
