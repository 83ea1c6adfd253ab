// The editor's main window: start-up, activation, state of the buttons and
// the status bar, the sketch and its view commands.
#include "editor/okno/okno_dane.h"
#include "editor/obciazenia/okno_listy_obciazen.h"
#include "editor/okno/odleglosci.h"
#include "editor/okno/edycja/pole_wielokata.h"
#include "editor/okno/raport_modelu.h"
#include "editor/okno/wydruk_listy.h"
#include "editor/okno/wymiary.h"
#include "editor/okno/podpory/zarysy_podpor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/kolor_nici.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_naglowek.h"
#include "komunikaty/panel_widoku.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/okno/edycja/grupy_elementow.h"
#include "editor/okno/obciazenia/masy/masa_pole.h"
#include "editor/okno/obciazenia/masy/masy_okna.h"
#include "editor/okno/obciazenia/ruchome/ruchome_okna.h"
#include "editor/okno/obciazenia/sily_z_pliku_okna.h"
#include "editor/okno/obciazenia/sily_jednostkowe_okna.h"
#include "editor/okno/obciazenia/sumy_sil.h"
#include "editor/okno/edycja/osie_poziomy.h"
#include "editor/okno/edycja/imperfekcje_okna.h"
#include "editor/okno/siatka/filigran_okna.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/zmienny_uklad_okna.h"
#include "editor/okno/materialy/materialy_okna.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/nowy/zmiana_jednostek.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/okno/legenda.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/usun_schematy.h"
#include "editor/okno/edycja/zamiana_pretow.h"
#include "editor/okno/edycja/wyroznienia.h"
#include "editor/edycja/fragmenty.h"
#include "editor/materialy/materialy.h"
#include "editor/przekroje/grubosci.h"
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/opcje_obliczen.h"
#include "editor/okno/szkic.h"
#include "editor/okno/ustawienia.h"
#include "editor/okno/widok.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/siatka/otwor_kolowy.h"
#include "editor/okno/obciazenia/bazy_typow.h"
#include "editor/okno/siatka/pliki_tekstowe.h"
#include "editor/okno/siatka/powiel_plaskie.h"
#include "editor/okno/zamykanie.h"
#include "editor/okno/nowy/zmiana_typu.h"
#include "editor/porady.h"
#include "editor/stopnie_swobody.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "platform/pliki_tymczasowe.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

const char* kClose = "SOFTWARE\\QD6\\Setup\\CLOSE";
const char* kVuroda = "SOFTWARE\\QD6\\Setup\\VURODA";
const char* kMain = "SOFTWARE\\QD6\\Setup\\MAIN";
const char* kPrinter = "SOFTWARE\\QD6\\Setup\\PRINTER";

bool Flaga(const std::string& klucz, const std::string& nazwa, bool domyslna) {
  bool w = domyslna;
  if (!CzytajFlageRejestru(klucz, nazwa, w)) return domyslna;
  return w;
}

// A text of the settings; "missing" includes an empty text.
std::string TekstOknoDane(const std::string& klucz, const std::string& nazwa, const std::string& domyslny = "") {
  std::string t;
  if (!CzytajTekstRejestru(klucz, nazwa, t) || t.empty()) return domyslny;
  return t;
}

int CalkowitaOknoDane(const std::string& klucz, const std::string& nazwa, int domyslna) {
  const std::string t = TekstOknoDane(klucz, nazwa);
  if (t.empty()) return domyslna;
  char* koniec = nullptr;
  const long v = std::strtol(t.c_str(), &koniec, 10);
  return koniec == t.c_str() ? domyslna : static_cast<int>(v);
}

bool Istnieje(const Edytor& e, const char* rozszerzenie) { return platform::FileExists(e.zadanie.Sciezka(rozszerzenie)); }


// Height of the status bar at the foot of the window.
constexpr int wysPaska = 20;

bool JestZywyElement(const Edytor& e) {
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0) return true;
  for (const TElementPlaski& p : e.ElementyPlaskie)
    if (p.Wezly[0] > 0) return true;
  return false;
}

}  // namespace

TFormDane::TFormDane(Edytor& e, std::vector<std::string> argumenty) : Form("TFormDane"), e_(e) {
  SetCaption("Model");
  SetClientSize(1000, 700);
  KeyPreview = true;
  PanelMenu.SetBounds(0, 0, 96, 700 - wysPaska);
  PanelSzkic.SetBounds(100, 0, 890, 700 - wysPaska - 10);
  PanelSzkic.BevelOuter = ui::bvNone;
  PaintBoxSzkic.SetBounds(0, 0, 890, 700 - wysPaska - 10);
  StatusBar1.SetBounds(0, 700 - wysPaska, 1000, wysPaska);
  StatusBar1.SetHint("Skala 1 : 1 / Cały");
  for (int i = 0; i < 14; ++i) StatusBar1.AddPanel("", 50);

  UlozPrzyciski();
  PodlaczPrzyciskiIKlawisze();
  PodlaczMenu();
  PodlaczMyszSzkicu();
  PodlaczUslugiEdytora();
  PodlaczPoleceniaWidoku();
  ListaWyboru = std::make_unique<ListaWyboruOkna>(*this, e_);
  EdycjaGeometrii = std::make_unique<EdycjaOkna>(*this, e_);
  ObciazeniaStatyczne = std::make_unique<ObciazeniaOkna>(*this, e_);
  PrzekrojeIGrubosci = std::make_unique<PrzekrojeOkna>(e_, *this);
  Podpory = std::make_unique<OknoPodpor>(*this, e_);
  Materialy = std::make_unique<MaterialyOkna>(e_, *this);
  Legenda = std::make_unique<LegendaOkna>(*this, e_);
  ZmianaJednostek = std::make_unique<ZmianaJednostekOkna>(*this, e_);
  PodkladCAD = std::make_unique<PodkladCADOkna>(*this, e_);
  EdycjaGeometrii->PodlaczWspolrzedne(ZmianaJednostek->Wspolrzedne);
  Siatka = std::make_unique<SiatkaOkna>(e_, *this);
  Otwor = std::make_unique<OtworOkna>(e_, *this);
  PlikiTekstowe = std::make_unique<PlikiTekstoweOkna>(*this, e_);
  BazyTypow = std::make_unique<BazyTypowOkna>(*this, e_);
  PowielaniePlaskichOkna = std::make_unique<PowielPlaskieOkna>(*this, e_);
  ZmiennyUklad = std::make_unique<ZmiennyUkladOkna>(*this, e_);
  PrzyciskiObciazen = std::make_unique<PanelObciazen>(*this, e_);
  Fragmenty = std::make_unique<FragmentyOkna>(*this, e_);
  Grupy = std::make_unique<GrupyElementowOkna>(*this, e_);
  MasaIPole = std::make_unique<MasaPoleOkna>(*this, e_);
  SumySil = std::make_unique<SumySilOkna>(*this, e_);
  Ruchome = std::make_unique<RuchomeOkna>(*this, e_);
  SilyZPliku = std::make_unique<SilyZPlikuOkna>(*this, e_);
  SilyJednostkowe = std::make_unique<SilyJednostkoweOkna>(*this, e_);
  OsieIPoziomy = std::make_unique<OsiePoziomyOkna>(*this, e_);
  Wymiary = std::make_unique<WymiaryOkna>(*this, e_);
  OdczytyOdleglosci = std::make_unique<OdleglosciOkna>(*this, e_);
  PoleWielokata = std::make_unique<PoleWielokataOkna>(*this, e_);
  ZarysyPodpor = std::make_unique<ZarysyPodporOkna>(*this, e_);
  Imperfekcje = std::make_unique<ImperfekcjeOkna>(*this, e_);
  Filigran = std::make_unique<FiligranOkna>(*this, e_);
  Rozklad = std::make_unique<RozkladOkna>(*this, e_);
  Masy = std::make_unique<MasyOkna>(*this, e_);
  PodlaczPorady();
  PodlaczOgolne();
  PodlaczPokaz();
  PodlaczUklady();
  PodlaczSufleraPolecen();
  FormCreate(argumenty);
}

// The button column, one button a row, the view panel below it and the
// button "Zamknij" at the foot.
void TFormDane::UlozPrzyciski() {
  struct Przycisk {
    ui::SpeedButton* b;
    const char* napis;
    const char* podpowiedz;
  };
  const Przycisk przyciski[] = {
      {&SpeedButtonMenu, "M", "Pełny zakres opcji"},
      {&SpeedButtonOgolne, "Ogólne", ""},
      {&SpeedButtonElem, "Elementy", ""},
      {&SpeedButtonWezly, "Węzły", ""},
      {&SpeedButtonMater, "Materiał", ""},
      {&SpeedButtonStan, "Filigran", ""},
      {&SpeedButtonPrzek, "Przekrój", ""},
      {&SpeedButtonGrub, "Grubości", "Zadawanie i modyfikacja grubości"},
      {&SpeedButtonPrzeg, "Przeguby", ""},
      {&SpeedButtonPodp, "Podpory", "Opis i modyfikacja podparcia"},
      {&SpeedButtonPodloze, "Podłoże", ""},
      {&SpeedButtonWiezy, "Więzy", "Opis i modyfikacja zaawansowanych warunków brzegowych"},
      {&SpeedButtonSchemat, "Obciążenia", ""},
      {&SpeedButtonMasy, "Masy", "Zadawanie i modyfikacja mas skupionych"},
      {&SpeedButtonPokaz, "Pokaż", ""},
      {&SpeedButtonOblicz, "Obliczenia", "Wywołanie modułu obliczeń"},
      {&SpeedButtonWyniki, "Wyniki", "Prezentacja wyników obliczeń"},
      {&SpeedButtonRatuj, "Odzyskaj", "Odzyskanie modelu po błędzie"},
      {&SpeedButtonRys, "[R]ysuj", "Rysunek na drukarce, do pliku lub schowka"},
      {&SpeedButtonZoom, "Powiększ", ""},
      {&SpeedButton1do1, "1:1", ""},
      {&SpeedButtonOsie, "Osie", ""},
      {&SpeedButtonFrag, "Fragment", "Wybór fragmentu modelu"},
      {&SpeedButtonPomoc, "?", ""},
      {&SpeedButtonZakoncz, "Zakończ", ""},
  };
  int y = 4;
  for (const Przycisk& p : przyciski) {
    p.b->SetBounds(4, y, 88, 22);
    p.b->SetCaption(p.napis);
    p.b->SetHint(p.podpowiedz);
    p.b->GetFont().Color = ui::clBlue;
    y += 23;
  }
  SpeedButtonMenu.SetGroupIndex(1);
  SpeedButtonMenu.SetAllowAllUp(true);
  SpeedButtonZakoncz.SetVisible(false);
  PanelObrot.SetBounds(2, y + 4, 92, 100);
  UlozPanelWidoku({{&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ, &SpeedButtonXY, &SpeedButtonXZ, &SpeedButtonYZ,
                    &SpeedButtonXX, &SpeedButtonYY, &SpeedButtonZZ},
                   {&UpDownX, &UpDownY, &UpDownZ}},
                  2, {[this](bool a, int k) { a ? PionowaClick(k) : RzutClick(k); },
                      [this](int os) { SpeedButtonOsRolkiClick(os); },
                      [this](int os, ui::UDBtnType b) { UpDownClick(os, b); }});
  ButtonZamknij.SetBounds(4, 676 - wysPaska - 30, 88, 25);
  ButtonZamknij.SetCaption("Zamknij");
}

// The buttons of the column, the keys of the window, the mouse wheel and the
// status bar.
void TFormDane::PodlaczPrzyciskiIKlawisze() {
  PaintBoxSzkic.OnPaint = [this](ui::Component*) { PaintBoxSzkicPaint(); };
  SpeedButtonOblicz.OnClick = [this](ui::Component*) { LabelObliczClick(); };
  SpeedButtonWyniki.OnClick = [this](ui::Component*) { LabelWynikiClick(); };
  SpeedButtonRatuj.OnClick = [this](ui::Component*) { SpeedButtonRatujClick(); };
  SpeedButtonMenu.OnClick = [this](ui::Component*) { SpeedButtonMenuClick(); };
  SpeedButtonOgolne.OnClick = [this](ui::Component*) { LabelOgolneClick(); };
  SpeedButtonPokaz.OnClick = [this](ui::Component*) { LabelPokazClick(); };
  SpeedButtonOsie.OnClick = [this](ui::Component*) { LabelOsieClick(); };
  SpeedButton1do1.OnClick = [this](ui::Component*) { PrzywrocPelnyWidok(); };
  ButtonZamknij.OnClick = [this](ui::Component*) { ButtonZamknijClick(); };
  ButtonZamknij.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  // Enter belongs to the key table (the load labels' position), not to a
  // click of the focused "Zamknij".
  ButtonZamknij.WantReturns = true;
  // Tab (Ctrl+I) steps the icon sizes; it does not move the focus away.
  ButtonZamknij.WantTabs = true;
  OnKeyDown = [this](ui::Component*, ui::Word&, ui::ShiftState s) {
    if (s == ui::ssShift) {
      WcisnietyShift = true;
      const std::int32_t krok = e_.Naglowek().SkokRolki > 0 ? e_.Naglowek().SkokRolki : 110;
      if (StatusBar1.Panels.size() > 6) StatusBar1.Panels[6].Text = FormatujWartosc(e_.Liczby, 0, 4, 2, krok / 100.0) + " x";
    }
  };
  OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { WcisnietyShift = false; };
  OnMouseWheel = [this](ui::Component*, ui::ShiftState s, int d, ui::TPoint p, bool& obsluzone) {
    if (!obsluzone) obsluzone = FormMouseWheel(s, d, p);
  };
  StatusBar1.OnClick = [this](ui::Component*) {
    StatusBar1Click(StatusBar1.ScreenToClient(ui::Mouse().CursorPos()).X);
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  OnResize = [this](ui::Component*) { FormResize(); };
}

// The commands of the menus: analysis kind, saving, numbers and marks shown,
// drawing, zoom, and the view directions.
void TFormDane::PodlaczMenu() {
  Statyka.OnClick = [this](ui::Component*) { StatykaClick(); };
  SpeedButtonSchemat.OnClick = [this](ui::Component*) {
    // Pressures laid over a task that has line loads are added to them
    // (header byte 258): said until this note's own "Nie pokazuj więcej"
    // is ticked; the other notes keep their switch.
    StanKomunikatowEdytora& k = e_.OknoKomunikatow;
    if (e_.Naglowek().DodacDoIstniejacego != 0 && k.InformacjaOCisnieniach && e_.Pliki().LIB.Istnieje()) {
      const bool pokazuj = k.PokazujInformacje;
      k.PokazujInformacje = true;
      KomunikatEdytora(e_, KomunikatInformacja, "Nowe siły z ciśnien będą dodawane", "do istniejących obciążeń liniowych");
      k.InformacjaOCisnieniach = k.PokazujInformacje;
      k.PokazujInformacje = pokazuj;
    }
    // A read-only task made by the results program holds no loads of its
    // own: with its case multipliers it shows their list.
    if (e_.Naglowek().ZarysowanaPlyta && platform::FileExists(e_.zadanie.Sciezka("DEF"))) {
      KoniecTrybuEdycji(false, false);
      PokazObciazeniaNieliniowe(e_, PozycjaOkna, [this](std::int32_t n) {
        if (!PrzyciskiObciazen) return;
        PrzyciskiObciazen->ZmianyPodporWyjatkowych(n);
        Przerysuj();
      });
      KoniecTrybuEdycji(true, true);
      return;
    }
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuObc.Popup(p.X, p.Y);
  };
  NowySchematInny.OnClick = [this](ui::Component*) { NowySchematPodNumerem(*this, e_); };
  NowySchematObc.OnClick = [this](ui::Component*) { KolejnySchemat(*this, e_); };
  // The next case's number in its item.
  auto obc = PopupMenuObc.OnPopup;
  PopupMenuObc.OnPopup = [this, obc](ui::Component* c) {
    if (obc) obc(c);
    NowySchematObc.SetCaption("Kolejne obciążenie  (" + std::to_string(e_.Naglowek().LiczbaSchematow + 1) + ")");
    UsunObc.SetVisible(!TylkoPokazObciazen(e_) && e_.Naglowek().LiczbaSchematow >= 1);
  };
  UsunObc.OnClick = [this](ui::Component*) { UsunSchematy(*this, e_); };
  StarySchematObc.OnClick = [this](ui::Component*) { EdycjaSchematu(*this, e_); };
  ZadajSilyS.OnClick = [this](ui::Component*) { ZadajSilySkupione(*this, e_); };
  SkalujSilyS.OnClick = [this](ui::Component*) {
    SkalujZDialogiem(*this, e_, obciazenia::RodzajSkalowania::SilySkupione);
  };
  SkalujT1.OnClick = [this](ui::Component*) {
    SkalujZDialogiem(*this, e_, obciazenia::RodzajSkalowania::Temperatury);
  };
  SkalujPrzem.OnClick = [this](ui::Component*) {
    SkalujZDialogiem(*this, e_, obciazenia::RodzajSkalowania::Przemieszczenia);
  };
  Dynamika.OnClick = [this](ui::Component*) { DynamikaClick(); };
  UsunDynamika.OnClick = [this](ui::Component*) { UsunDynamikaClick(); };
  ZapiszJako.OnClick = [this](ui::Component*) { ZapiszJakoClick(); };
  ZmienModelItem.OnClick = [this](ui::Component*) { ZmienModel(e_, *this); };
  ZapiszIotworz.OnClick = [this](ui::Component*) {
    ZapiszIOtworz = true;
    ZapiszJakoClick();
  };
  TylkoDoOdczytu.OnClick = [this](ui::Component*) {
    TylkoDoOdczytu.SetChecked(true);
    ZapiszJakoClick();
  };
  NumeryWezlowPok.OnClick = [this](ui::Component*) { NumeryWezlowPokClick(); };
  NumeryBelekPok.OnClick = [this](ui::Component*) { NumeryBelekPokClick(); };
  NumeryPlaskichPok.OnClick = [this](ui::Component*) {
    NumeryPlaskichPok.SetChecked(!NumeryPlaskichPok.Checked());
    Przerysuj();
  };
  Skurczone.OnClick = [this](ui::Component*) { SkurczoneClick(); };
  OpisZadania1.OnClick = [this](ui::Component*) { OpisZadania1Click(); };
  PokazBrzegi.OnClick = [this](ui::Component*) { PokazBrzegiClick(); };
  PokazOczka.OnClick = [this](ui::Component*) { PokazOczkaClick(); };
  PokazIkonyPodpor.OnClick = [this](ui::Component*) { PokazIkonyPodporClick(); };
  PokazWezly.OnClick = [this](ui::Component*) {
    PokazWezly.SetChecked(!PokazWezly.Checked());
    e_.Rysunek.ZnacznikiWezlow.clear();
    Przerysuj();
  };
  Druciany.OnClick = [this](ui::Component*) {
    Druciany.SetChecked(!Druciany.Checked());
    // Only the z` of plane elements is drawn over a wire outline.
    if (!Druciany.Checked() && TylkoOsZ.Checked()) TylkoOsZClick();
    Przerysuj();
  };
  TylkoBelki.OnClick = [this](ui::Component*) { TylkoBelkiClick(); };
  TylkoPlyty.OnClick = [this](ui::Component*) { TylkoPlytyClick(); };
  ZapiszSzkic.OnClick = [this](ui::Component*) { ZapiszSzkicClick(); };
  SpeedButtonRys.OnClick = [this](ui::Component*) { DrukujSzkic(e_, *this); };
  Oprogramie.OnClick = [this](ui::Component*) { OprogramieClick(); };
  Zoom1_1.OnClick = [this](ui::Component*) { PrzywrocPelnyWidok(); };
  ZoomOknem.OnClick = [this](ui::Component*) { RozpocznijPowiekszanieOknem(); };
  SpeedButtonZakoncz.OnClick = [this](ui::Component*) {
    e_.Silos.LiczDnoPlaskie = false;
    TrybPowiekszaniaOknem = false;
    ciagnieOkno_ = false;
    TekstPolecenia.clear();
    KoniecTrybuEdycji(true, true);
  };
  PionowaX.OnClick = [this](ui::Component*) { PionowaClick(1); };
  PionowaY.OnClick = [this](ui::Component*) { PionowaClick(2); };
  PionowaZ.OnClick = [this](ui::Component*) { PionowaClick(3); };
  RzutnaXY.OnClick = [this](ui::Component*) { RzutClick(3); };
  RzutnaXZ.OnClick = [this](ui::Component*) { RzutClick(2); };
  RzutnaYZ.OnClick = [this](ui::Component*) { RzutClick(1); };
  WokolX.OnClick = [this](ui::Component*) { WokolClick(1); };
  WokolY.OnClick = [this](ui::Component*) { WokolClick(2); };
  WokolZ.OnClick = [this](ui::Component*) { WokolClick(3); };
}

// The window of a zoom on the sketch: pressed at one corner, released at the
// other.
void TFormDane::PodlaczMyszSzkicu() {
  PaintBoxSzkic.OnMouseDown = [this](ui::Component*, ui::MouseButton b, ui::ShiftState, int x, int y) {
    if (!TrybPowiekszaniaOknem || b != ui::mbLeft) return;
    poczatekOkna_ = {x, y};
    ciagnieOkno_ = true;
  };
  PaintBoxSzkic.OnMouseUp = [this](ui::Component*, ui::MouseButton b, ui::ShiftState, int x, int y) {
    if (!TrybPowiekszaniaOknem || !ciagnieOkno_ || b != ui::mbLeft) return;
    ciagnieOkno_ = false;
    const int l = std::min(poczatekOkna_.X, x), r = std::max(poczatekOkna_.X, x);
    const int t = std::min(poczatekOkna_.Y, y), d = std::max(poczatekOkna_.Y, y);
    if (PowiekszOknem(e_, l, t, r, d)) {
      TekstPolecenia.clear();
      Przerysuj();
      if (StatusBar1.Panels.size() > 6)
        StatusBar1.Panels[6].Text = FormatujWartosc(e_.Liczby, 2, 6, 1, e_.Widok.Powiekszenie) + " x";
    }
    TrybPowiekszaniaOknem = false;
    TrybWyboru = false;
    SpeedButtonZakoncz.SetVisible(false);
    KoniecTrybuEdycji(true, true);
  };
}

// The shared services that the calculate hand-off, the message dialog, the
// view and the painter reach the window through.
void TFormDane::PodlaczUslugiEdytora() {
  OknoObliczen& o = e_.Obliczenia.Okno;
  o.ZakonczDane = [this] { ZakonczDane(); };
  o.MenuWynikow = [this] {
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuWyniki.Popup(p.X, p.Y);
  };
  o.ZapiszJako = [this] { ZapiszJakoClick(); };
  o.ObrazZadania = [this] { RysujObrazZadania(e_, true); };
  o.WylaczPrzyciskOblicz = [this] { SpeedButtonOblicz.SetEnabled(false); };
  o.PelneOpcje = [this] { return SpeedButtonMenu.Down(); };
  o.DialogOpcji = [this](OpcjeObliczen& x) { return DialogOpcjiObliczen(e_, *this, x); };
  o.TylkoBelki = [this] { return TylkoBelki.Checked(); };
  o.Klepsydra = [](bool t) { ui::Screen().SetCursor(t ? ui::crHourGlass : ui::crDefault); };
  // The checks before a calculation: a one-bar model divided in two, the
  // unused thickness groups and materials dropped, "Zadać materiał?" answered
  // by the material menu, the hinged single bars by their menu.
  o.PodzielPrety = [this] { PodzielNaDwie(e_); };
  o.UsunZbedneGrubosci = [this] { UsunZbedneGrubosci(e_, true); };
  o.UsunZbedneMaterialy = [this] { UsunZbedneMaterialy(e_); };
  o.DaneMaterialu = [this] { SpeedButtonMater.Click(); };
  o.FragmentPokazany = [this] { return FragmentPokazany(e_); };
  o.UsunObciazenia = [this] { UsunSchematy(*this, e_, e_.Obliczenia.PrzypadkiBezObciazen); };
  o.Wyroznij = [this](Wyroznienie w, std::int32_t numer) { WyroznijNaSzkicu(w, numer); };
  o.DopasujSzkic = [this] {
    OdswiezSzkic(e_);
    Przerysuj();
  };
  // Five-node elements the model reader could not put in order: the model
  // listing window over their numbers, before the sketch marks them.
  o.ListaBlednychElementow = [this] {
    std::vector<std::string> wiersze;
    for (std::int32_t n : e_.Obliczenia.BledneElementy) wiersze.push_back(std::to_string(n));
    TFormRaport d("Elementy płaskie", wiersze, {});
    d.SetCaption("Błędne elementy");
    PokazDialog(d);
  };
  e_.OknoKomunikatow.TylkoBelkiClick = [this] { TylkoBelkiClick(); };
  e_.OknoKomunikatow.TylkoPlytyClick = [this] { TylkoPlytyClick(); };
  e_.OknoKomunikatow.ButtonZamknijKeyPress = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  e_.Widok.KolorPrzyciskuPowieksz = [this](bool p) { UstawKoloryPrzyciskuPowieksz(p); };
  e_.Rysunek.PokazPasekStanu = [this] { PokazPasekStanu(); };
}

// The highlight a failed check asks for: switched on and drawn over the
// present sketch (the drawings after it show it again).
void TFormDane::WyroznijNaSzkicu(Wyroznienie w, std::int32_t numer) {
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  const int W = PaintBoxSzkic.Width(), H = PaintBoxSzkic.Height();
  switch (w) {
    case Wyroznienie::PretyBezUkladu:
      e_.PretyBezUkladu = true;
      RysujPretyBezUkladu(e_, c, W, H);
      break;
    case Wyroznienie::KrotkiePrety:
      e_.Rysunek.KrotkiePrety = true;
      RysujKrotkiePrety(e_, c);
      break;
    case Wyroznienie::ZaznaczoneWezly:
      RysujZaznaczoneWezly(e_, c);
      break;
    case Wyroznienie::IkonyPodpor:
      RysujIkonyPodpor(e_, c, W, H);
      break;
    case Wyroznienie::WskazanyPret:
    case Wyroznienie::WskazanyPlaski: {
      // The element not tied to the rest gets its number label.
      TOdczytRysunku o{};
      o.Rodzaj = w == Wyroznienie::WskazanyPret ? kPretZnaleziony : kPlaskiZnaleziony;
      o.Numer = numer;
      e_.Opisy.OdczytyRysunku.push_back(o);
      (w == Wyroznienie::WskazanyPret ? e_.Rysunek.PokazOdczytyBel : e_.Rysunek.PokazOdczytyPl) = true;
      Przerysuj();
      break;
    }
    case Wyroznienie::ZeroweGrubosci:
      PokazGrubosciZerowe(e_, c);
      break;
    case Wyroznienie::KierunkiPrzekrojow:
      RysujKierunkiPrzekrojow(e_, c);
      break;
    case Wyroznienie::ZleElementy:
      // Drawn by its own painter as the check runs.
      break;
  }
}

TFormDane::~TFormDane() {
  FormDestroy();
  OdlaczPorady();
  OknoObliczen& o = e_.Obliczenia.Okno;
  o = OknoObliczen{};
  e_.OknoKomunikatow.TylkoBelkiClick = nullptr;
  e_.OknoKomunikatow.TylkoPlytyClick = nullptr;
  e_.OknoKomunikatow.ButtonZamknijKeyPress = nullptr;
  e_.Widok.KolorPrzyciskuPowieksz = nullptr;
  e_.Rysunek.PokazPasekStanu = nullptr;
}

void TFormDane::FormCreate(const std::vector<std::string>& argumenty) {
  // Colour of the window.
  SetColor(KolorTlaOkien());
  NaDole = Flaga(kClose, "NaDole", true);
  // The task and its folder.
  FolderStartu = platform::GetCurrentFolder();
  const std::string arg = argumenty.empty() ? std::string(ZadanieBezNazwy) : argumenty[0];
  std::string folder, nazwa;
  RozbierzSciezkeZadania(arg, folder, nazwa);
  NazwaZadania = nazwa;
  if (!folder.empty() && !platform::SetCurrentFolder(folder)) {
    KomunikatEdytora(e_, KomunikatBlad, "Nie ma takiego zadania", NazwaZadania, "OK", "");
    KoniecProgramu = true;
    return;
  }
  FolderZadania = platform::GetCurrentFolder();
  FolderStartu = FolderZadania;
  ui::App().SetTitle("DANE:" + NazwaZadania);
  // Size of the window.
  if (NaDole) {
    const int w = Flaga(kClose, "Double", false) ? ui::Screen().Width() / 2 : ui::Screen().Width();
    SetBounds(0, 0, std::max(w, 640), std::max(ui::Screen().Height(), 480));
  }
  // Binding.
  PrzypiszPlikiZadania(e_.zadanie, FolderZadania, NazwaZadania);
  // A picture and note an archiving left aside when it was cut short, and
  // what a program killed half-way left of its writes.
  OdzyskajPlikiArchiwizacji(e_);
  platform::RemoveAbandonedTemporaries(e_.zadanie.Sciezka("*"));
  // The general record: from the keyword of a new task or from .OGL.
  e_.zadanie.Naglowek = TNaglowekZadania{};
  std::string slowo = argumenty.size() > 1 ? argumenty[1] : std::string();
  const bool jest = Istnieje(e_, "OGL");
  if (jest) slowo.clear();
  const std::pair<const char*, int> slowa[] = {{"Krata2D", 1}, {"Krata3D", 2}, {"Belka", 3},   {"Rama2D", 4},
                                               {"Ruszt", 5},   {"Rama3D", 6},  {"Tarcza", 8},  {"Plyta", 9},
                                               {"Powloka", 10}};
  int typ = 0;
  for (const auto& [s, t] : slowa)
    if (slowo == s) typ = t;
  TNaglowekZadania& h = e_.Naglowek();
  if (typ != 0) {
    h.TypModelu = static_cast<std::uint8_t>(typ);
  } else if (!jest) {
    KomunikatEdytora(e_, KomunikatBlad, "Nie ma takiego zadania", NazwaZadania, "OK", "");
    KoniecProgramu = true;
    return;
  } else if (!CzytajNaglowekZadania(e_)) {
    // A damaged record (reported by the reader) ends the program without
    // touching the task.
    KoniecProgramu = true;
    return;
  } else if (TypModelu(h) < TypModeluZadania::KrataPlaska || TypModelu(h) > TypModeluZadania::PowlokaZebra) {
    KomunikatEdytora(e_, KomunikatBlad, "Zadanie zniszczone", "Trzeba go usunąć", "OK", "");
    KoniecProgramu = true;
    return;
  }
  // Defaults of the record.
  if (h.AktualnySchemat == 0) h.AktualnySchemat = 1;
  if (h.IkonyPodpor == 0) h.IkonyPodpor = 4;
  const std::string ikony = TekstOknoDane(kClose, "IkonyZ");
  if (!ikony.empty()) h.IkonyPodpor = static_cast<std::uint8_t>(std::clamp(std::atoi(ikony.c_str()), 0, 255));
  // Font sizes.
  CzcionkaOdczytow = std::clamp(CalkowitaOknoDane(kVuroda, "Czcionka", 4), 1, 14);
  e_.Rysunek.IndeksCzcionkiOdczytow = CzcionkaOdczytow;
  e_.Rysunek.IndeksCzcionkiOpisow = std::clamp(CalkowitaOknoDane(kVuroda, "FontOpis", 4), 1, 14);
  e_.Rysunek.IndeksCzcionkiLiczb = TekstOknoDane(kVuroda, "Liczba").empty() ? 0 : std::clamp(CalkowitaOknoDane(kVuroda, "Liczba", 4), 1, 14);
  if (TypModelu(h) == TypModeluZadania::Powloka && h.RodzajPlyty == 2) h.RodzajPlyty = 0;
  // The family key and the window place.
  KluczRodziny = KluczModulu(h.TypModelu);
  FolderProgramu = TekstOknoDane(KluczRodziny, "Miejsce", platform::ProgramFolder());
  e_.Obliczenia.FolderProgramu = FolderProgramu;
  CzytajKlawiszePolecen();
  WczytajSuflera();
  if (!TekstOknoDane(KluczRodziny, "Top").empty()) SetTop(CalkowitaOknoDane(KluczRodziny, "Top", 0));
  if (!TekstOknoDane(KluczRodziny, "Left").empty()) SetLeft(CalkowitaOknoDane(KluczRodziny, "Left", 0));
  h.PokazBrzegi = 1;
  PokazBrzegi.SetChecked(true);
  PokazOczka.SetChecked(true);
  // Axis names.
  if (TypModelu(h) == TypModeluZadania::OsiowaSymetria) {
    OsieModelu[0] = "R";
    SpeedButtonX.SetCaption("R");
    SpeedButtonXY.SetCaption("RY");
    SpeedButtonXZ.SetCaption("RZ");
    PionowaX.SetCaption("Pionowa R");
    RzutnaXY.SetCaption("Rzut na RY");
    RzutnaXZ.SetCaption("Rzut na RZ");
    WokolX.SetCaption("Wokół R");
  }
  // The elements button.
  if (!Flaga(kMain, "Stare", false)) {
    if (TypModelu(h) < TypModeluZadania::OsiowaSymetria)
      SpeedButtonElem.SetCaption("Pręty");
    else if (TypModelu(h) == TypModeluZadania::Tarcza)
      SpeedButtonElem.SetCaption("Tarcze");
    else if (TypModelu(h) == TypModeluZadania::Plyta)
      SpeedButtonElem.SetCaption("Płyty");
  }
  if (TypModelu(h) == TypModeluZadania::Powloka) {
    if (h.LiczbaPlaskich == 0) SpeedButtonElem.SetCaption("Pręty");
    else if (h.LiczbaPretow == 0) SpeedButtonElem.SetCaption("Powłoki");
  }
  // Counts at start.
  LicznikiStartowe = {h.LiczbaWezlow, h.LiczbaPretow, h.LiczbaPlaskich, h.LiczbaPodpor + h.LiczbaOpisowPodpor};
  // Reset.
  e_.AktualnySchemat = 0;
  e_.Widok.Powiekszenie = 1;
  // The code of the materials: EN unless the first material says else.
  e_.Beton.BetonWgEN = true;
  {
    TMaterial m{};
    if (e_.zadanie.Pliki.MAT.Istnieje() && e_.zadanie.Pliki.MAT.Czytaj(0, m) == StanPliku::Ok)
      e_.Beton.BetonWgEN = m.Rodzaj == TRodzajMaterialu::Inny || m.Norma.Tekst().find("PN-EN") != std::string::npos;
  }
  // The axis convention of bars follows the same rule.
  e_.Materialy.UkladWspEN = e_.Beton.BetonWgEN;
  // Stale undo steps.
  if (platform::FileExists(FolderZadania + "/$W$.000")) UsunKrokiCofania(e_);
  // Sketch background.
  e_.Rysunek.KolorTla = KolorTlaUstawien(KluczRodziny);
  PanelSzkic.SetColor(e_.Rysunek.KolorTla);
  PaintBoxSzkic.SetColor(e_.Rysunek.KolorTla);
  // Undo depth.
  CzytajUstawieniaCofania(e_);
  // Hints of a read-only task.
  if (h.ZarysowanaPlyta) {
    SpeedButtonPrzek.SetHint("Informacje o przekrojach");
    SpeedButtonGrub.SetHint("Informacje o grubościach");
    SpeedButtonPodp.SetHint("Informacje o podparciu");
    SpeedButtonPodloze.SetHint("Informacje o podłożu");
    SpeedButtonSchemat.SetHint("Lista obciążeń");
  }
  KierunekRolki = Flaga(kClose, "Mysz", false) ? -1 : 1;
  PierwszaAktywacja = true;
  e_.Liczby.KropkaDziesietna = CzytajKropkeDziesietna();
  UstawZNaglowka(e_.Liczby, h);
}

// The caption: the model type, the task and its topic.
void TFormDane::UstawTytul() {
  const TNaglowekZadania& h = e_.Naglowek();
  static const char* modele[] = {"",          "KRATA PŁASKA", "KRATA 3D",        "BELKA PROSTA", "RAMA PŁASKA", "RUSZT",
                                 "RAMA 3D", "Osiowa Symetria", "TARCZA", "PŁYTA", "OBIEKT3D"};
  std::string tytul = std::string("Model: ") + modele[std::min<int>(h.TypModelu, 10)];
  if (h.TylkoTarcza) tytul += "/Tarcza";
  if (TypModelu(h) == TypModeluZadania::Powloka && h.LiczbaPlaskich == 0) tytul += "/Rama3D";
  tytul += ";  Zadanie: " + NazwaZadania + ";  Temat: " + h.Temat.Tekst();
  SetCaption(tytul);
}

void TFormDane::FormActivate() {
  // A message shown by the activation activates the window again when it
  // closes: the activation then under way is not started a second time.
  if (!PierwszaAktywacja || KoniecProgramu || AktywacjaTrwa) return;
  AktywacjaTrwa = true;
  struct KoniecAktywacji {
    bool& trwa;
    ~KoniecAktywacji() { trwa = false; }
  } koniecAktywacji{AktywacjaTrwa};
  UlozOknoPrzyAktywacji();
  UstawKoloryZUstawien();
  if (!CzytajModelPrzyAktywacji()) {
    KomunikatEdytora(e_, KomunikatBlad, "Zadanie zniszczone", "Trzeba go usunąć", "OK", "");
    KoniecProgramu = true;
    PierwszaAktywacja = false;
    Close();
    return;
  }
  UstawProgiIFormatLiczb();
  if (AktywujPustyModel()) return;
  UstawPoczatkowyWidok();
  PokazModelPoAktywacji();
  if (OstrzezZadaniaTylkoDoOdczytu()) return;
  SprawdzDanePoAktywacji();
  ZakonczAktywacje();
}

// The layout of the panels and the sketch, the fragment filters of the
// model type and the title.
void TFormDane::UlozOknoPrzyAktywacji() {
  TNaglowekZadania& h = e_.Naglowek();
  StanRysunku& r = e_.Rysunek;
  StanWidoku& w = e_.Widok;
  // Layout.
  const int pasek = CalkowitaOknoDane(kMain, "Pasek", 0);
  if (pasek > 0) SetHeight(Height() - pasek);
  UlozPanele();
  w.SzerokoscSzkicu = PaintBoxSzkic.Width();
  w.WysokoscSzkicu = PaintBoxSzkic.Height();
  PozycjaOkna = {Left() + PanelSzkic.Width() / 3, Top() + PanelSzkic.Height() / 3};
  r.CelRysunku = 0;
  if (h.SpacjeZLewej == 0) h.SpacjeZLewej = 25;
  if (h.PusteLinieNaGorze == 0) h.PusteLinieNaGorze = 15;
  // Fragment filters.
  const bool belkowy = TypModelu(h) < TypModeluZadania::OsiowaSymetria;
  TylkoBelki.SetChecked(belkowy ||
                        (TypModelu(h) == TypModeluZadania::Powloka && h.LiczbaPretow > 0 && h.LiczbaPlaskich == 0));
  TylkoPlyty.SetChecked(ModelPlaski(TypModelu(h)) ||
                        (TypModelu(h) == TypModeluZadania::Powloka && h.LiczbaPlaskich > 0 && h.LiczbaPretow == 0));
  r.TylkoBelki = TylkoBelki.Checked() && TypModelu(h) == TypModeluZadania::Powloka;
  r.TylkoPlyty = TylkoPlyty.Checked() && TypModelu(h) == TypModeluZadania::Powloka;
  if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana) h.ZarysowanaPlyta = 1;
  UstawTytul();
  Druciany.SetChecked(TypModelu(h) < TypModeluZadania::Powloka);
}

// The background, cross-hair and drawing colours of the settings.
void TFormDane::UstawKoloryZUstawien() {
  StanRysunku& r = e_.Rysunek;
  r.KolorTla = KolorTlaUstawien(KluczRodziny);
  KolorNici = KolorNiciUstawien(KluczRodziny);
  UstawKoloryRysunku(e_, true);
}

// The model read once, or restored from the autosave when the user asks;
// false when the task's files are damaged.
bool TFormDane::CzytajModelPrzyAktywacji() {
  TNaglowekZadania& h = e_.Naglowek();
  StanRysunku& r = e_.Rysunek;
  bool czytany = true;
  // The model is read once; an activation that runs again (an empty task
  // waiting for its new-model start) keeps what was read.
  if (!ModelPrzeczytany && platform::FileExists(FolderZadania + "/AutoPack.OGL")) {
    ModelPrzeczytany = true;
    KoniecTrybuEdycji(false, false);
    if (KomunikatEdytora(e_, KomunikatPytanie, "Odzyskać poprzedni model?", "", "Tak", "Nie")) {
      OdzyskajAutozapis(e_);
    } else {
      r.CzytanieModelu = true;
      czytany = CzytajModel(e_);
    }
    RysunekGotowy = true;
    if (czytany) UsunAutozapis(e_);
  } else if (!ModelPrzeczytany && h.LiczbaWezlow > 0) {
    ModelPrzeczytany = true;
    r.CzytanieModelu = true;
    czytany = CzytajModel(e_);
    if (czytany && h.LiczbaPlaskich > 0 && h.Odchylka > 0.05f) SprawdzOdchylkeWyboru(e_);
  }
  r.CzytanieModelu = false;
  return czytany;
}

// The settings the task takes over while it has none: the family key, the
// tolerances and thresholds, the printer and icon sizes, the decimal point
// and the number format the record holds.
void TFormDane::UstawProgiIFormatLiczb() {
  TNaglowekZadania& h = e_.Naglowek();
  StanRysunku& r = e_.Rysunek;
  UstawZNaglowka(e_.Liczby, h);
  // The family key again, from the (possibly restored) type.
  KluczRodziny = KluczModulu(h.TypModelu);
  SpeedButtonMenu.SetDown(Flaga(KluczRodziny, "Menu", SpeedButtonMenu.Down()));
  SprawdzJezykOpisow();
  WczytajSuflera();
  // Tolerances and thresholds.
  if (h.Odchylka == 0) {
    const std::string t = TekstOknoDane(KluczRodziny + "\\DATE", "Od_Linii");
    h.Odchylka = static_cast<float>(t.empty() ? 0.01 : TekstNaLiczbe(e_.Liczby, t));
    if (h.Odchylka == 0) h.Odchylka = 0.01f;
  }
  if (h.StopienWypelnienia == 0) {
    const std::string t = TekstOknoDane(KluczRodziny, "Stopien");
    h.StopienWypelnienia = static_cast<float>(t.empty() ? 0.85 : TekstNaLiczbe(e_.Liczby, t));
  }
  if (!(h.StopienWypelnienia > 0 && h.StopienWypelnienia < 1)) h.StopienWypelnienia = 0.85f;
  if (h.LiczbaWezlow <= 0) {
    h.MiejscaListy = h.MiejscaSzkicu = -1;
    h.LiczbaMinimalna = 1e-6f;
  }
  if (h.LiczbaMinimalna == 0) {
    std::string t;
    if (CzytajTekstRejestru(KluczRodziny + "\\DATE", "Minimum", t)) {
      if (t.empty()) {
        h.LiczbaMinimalna = 1e-6f;
      } else {
        const double n = TekstNaLiczbe(e_.Liczby, t);
        h.LiczbaMinimalna = n <= 0 ? 1.0f : static_cast<float>(std::pow(10.0, -n));
      }
    }
  }
  // Printer and icon settings, the decimal point.
  r.Kolorowa = Flaga(kPrinter, "Kolorowa", false);
  r.IkonaPdp = CalkowitaOknoDane(kClose, "IkonaPdp", 15);
  // The settings hold bytes: a length out of 1..255 keeps the default.
  const auto bajt = [](int v, int domyslna) { return v >= 1 && v <= 255 ? v : domyslna; };
  r.WymiarSilySkupionej = bajt(CalkowitaOknoDane(kClose, "IkonaSS", 30), 30);
  r.WymiarObcLiniowego = bajt(CalkowitaOknoDane(kClose, "IkonaSL", 30), 30);
  e_.Edycja.LuzKlikniecia = static_cast<std::uint8_t>(std::clamp(CalkowitaOknoDane(kClose, "Klick", 3), 0, 255));
  // The overall dimensions unless the task hides them.
  Gabaryty.SetChecked(h.BezGabarytow == 0);
  KropkaDziesietna = CzytajKropkeDziesietna();
  e_.Liczby.KropkaDziesietna = KropkaDziesietna;
  // The number format the record holds now (defaults of an empty task and
  // the threshold just taken from the settings included) is the one shown.
  UstawZNaglowka(e_.Liczby, h);
  // The task's CAD underlay.
  if (PodkladCAD) PodkladCAD->PrzyOtwarciu();
}

// An empty model: the new-model start of its family, then the empty
// sketch; true when the activation ends here.
bool TFormDane::AktywujPustyModel() {
  TNaglowekZadania& h = e_.Naglowek();
  // An empty model: the new-model start of its family; a family whose
  // start is not available waits with the empty sketch.
  if (h.LiczbaPretow <= 0 && h.LiczbaPlaskich <= 0 && !h.ZarysowanaPlyta && !StartWykonany) {
    StartWykonany = true;
    NowyModel(e_);
    if (PrzerwanyStart) return true;
  }
  if (h.LiczbaPretow <= 0 && h.LiczbaPlaskich <= 0) {
    h.LiczbaWezlow = 0;
    // The reader, which stores the first undo step, did not run on an empty
    // model: without a step of the empty model the first command would be
    // the first step and could not be taken back. As after the reader's
    // step, the change mark stays and the autosave waits for the next step.
    if (e_.NumerKroku == 0) {
      const std::uint8_t zmieniony = h.ModelZmieniony;
      ZapamietajKrok(e_);
      h.ModelZmieniony = zmieniony;
      e_.OdstepAutozapisu = 0;
    }
    // A start that left the first bar being drawn ends the activation: run
    // again after a dialog of the pick, it would read the model anew under it.
    if (TrybWyboru) PierwszaAktywacja = false;
    RysunekGotowy = true;
    KoniecTrybuEdycji(false, true);
    PokazPrzyciskiGlowne(true);
    PokazPasekStanu();
    Przerysuj();
    return true;
  }
  return false;
}

// The axis order of an orthographic view and the standard view of a record
// that was never shown.
void TFormDane::UstawPoczatkowyWidok() {
  TNaglowekZadania& h = e_.Naglowek();
  StanWidoku& w = e_.Widok;
  // Axis order of an orthographic view.
  if (h.RzutPlaski == 3) w.OsieWidoku = {1, 2, 3};
  else if (h.RzutPlaski == 2) w.OsieWidoku = {1, 3, 2};
  else if (h.RzutPlaski == 1) w.OsieWidoku = {2, 3, 1};
  // A record without a view matrix (never shown yet) takes the standard view
  // of its model type, as its task picture does.
  if (std::all_of(h.MacierzWidoku, h.MacierzWidoku + 9, [](double v) { return v == 0; })) {
    if (TypModelu(h) == TypModeluZadania::KrataPlaska || TypModelu(h) == TypModeluZadania::RamaPlaska)
      UstawKierunekWidoku(e_, false, 2);
    else if (TypModelu(h) == TypModeluZadania::Krata3D || TypModelu(h) == TypModeluZadania::Rama3D ||
             TypModelu(h) == TypModeluZadania::Powloka)
      UstawKierunekWidoku(e_, true, 3);
    else UstawKierunekWidoku(e_, false, 3);
  }
  // Extents, visibility, midpoints; buttons and status bar.
  if (h.LiczbaWezlow > 0) {
    e_.WidocznePrety.assign(e_.ElementyPretowe.size(), 1);
    e_.WidocznePlaskie.assign(e_.ElementyPlaskie.size(), 1);
    OdswiezSzkic(e_);
    PokazPrzyciskiGlowne(true);
    PokazPasekStanu();
  }
}

// The whole model fitted, the buttons and status bar, the number format
// question, the edit mode, the plane elements' edges.
void TFormDane::PokazModelPoAktywacji() {
  TNaglowekZadania& h = e_.Naglowek();
  // Number format, edit mode, supports shown.
  if (h.MiejscaSzkicu == 0) {
    if (KomunikatEdytora(e_, KomunikatPytanie, "Liczby będą pokazywane bez części dziesiętnych", "Zmienić?",
                              "Tak", "Nie"))
      h.MiejscaSzkicu = -1;
    UstawZNaglowka(e_.Liczby, h);
  }
  RysunekGotowy = true;
  KoniecTrybuEdycji(h.LiczbaWezlow > 0, h.LiczbaWezlow > 0);
  UstawStopnieSwobody(e_);
  PokazIkonyPodpor.SetChecked(true);
  // Plane elements: the boundary edges; read-only tasks.
  if (h.LiczbaPlaskich > 0) ObliczRzutModelu(e_);
  if (Istnieje(e_, "OSP")) PokazOsie.SetChecked(true);
}

// A task that holds the data of a non-linear or special run (header byte
// ZarysowanaPlyta) says what it is and that it is read only; true when the
// user opened the linear task instead (activated anew).
bool TFormDane::OstrzezZadaniaTylkoDoOdczytu() {
  TNaglowekZadania& h = e_.Naglowek();
  if (!h.ZarysowanaPlyta) return false;
  if (h.RodzajPodloza == 1 && h.OdczytPodloza == 1) {
    KomunikatEdytora(e_, KomunikatUwaga, "Zadanie tylko do odczytu", "Osiadanie na podłożu uwarstwionym", "OK",
                          "");
  } else if (RodzajObliczen(h) == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    if (Istnieje(e_, "ZMP")) {
      KomunikatEdytora(e_, KomunikatInformacja, "Sprawdź podpory i uruchom obliczenia",
                            h.ModelZmieniony == 0 ? "lub przejdź do wyników" : "", "OK", "");
      // The support changes of the first case, its number and arrows.
      if (PrzyciskiObciazen) PrzyciskiObciazen->PokazNumerWyjatkowych();
    } else
      KomunikatEdytora(e_, KomunikatInformacja, "Zmień podpory i uruchom obliczenia", "", "OK", "");
  } else if (RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad ||
             RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa ||
             RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana ||
             RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty) {
    const char* t = RodzajObliczen(h) == RodzajObliczenZadania::DrugiRzad ? "Dane do obliczeń wg teorii II-go rzędu"
                    : RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa ? "Dane do obliczeń nieliniowych"
                    : RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana ? "Dane do ugięć płyty zarysowanej"
                                                                                  : "Dane do ugięć płyty od skurczu";
    if (KomunikatEdytora(e_, KomunikatPytanie, t, "Otworzyć zadanie liniowe?", "Tak", "Nie") &&
        WybierzZadanieLiniowe()) {
      // The activation again, for the linear task now bound.
      RysunekGotowy = true;
      ModelPrzeczytany = false;
      AktywacjaTrwa = false;
      FormActivate();
      return true;
    }
  } else {
    KomunikatEdytora(e_, KomunikatUwaga, "Zadanie tylko do odczytu", "", "OK", "");
  }
  return false;
}

// The checks of the data read: the mesh cell of a plane model, the concretes
// of the RC design, subgrade without supports.
void TFormDane::SprawdzDanePoAktywacji() {
  TNaglowekZadania& h = e_.Naglowek();
  // A plane model without its mesh cell asks for it.
  if (h.TypModelu > TypModeluZadania::Rama3D && (h.OczkoX == 0 || h.OczkoY == 0)) PokazOknoOczka(e_);
  // Concretes of the RC design other than those of the statics.
  if (h.InneBetonyWymiarowania) {
    std::vector<TMaterial> m;
    bool beton = false;
    if (e_.zadanie.Pliki.MAT.CzytajWszystkie(m) == StanPliku::Ok)
      for (const TMaterial& x : m) beton = beton || BetonBudowlany(x.Rodzaj);
    if (!beton) {
      h.InneBetonyWymiarowania = 0;
      ZapiszNaglowekZadania(e_);
    } else {
      KomunikatEdytora(e_, KomunikatUwaga, "Do wymiarowania żelbetu użyto betony", "inne niż do statyki", "OK", "");
      h.InneBetonyWymiarowania = 0;
    }
  }
  // Subgrade without supports: the full option range.
  if (!Istnieje(e_, "POD") && Istnieje(e_, "EGR")) {
    SpeedButtonMenu.SetDown(true);
    SpeedButtonMenuClick();
  }
}

// The activation is done: the autosave starts, the focus goes to "Zamknij".
void TFormDane::ZakonczAktywacje() {
  StanRysunku& r = e_.Rysunek;
  PierwszaAktywacja = false;
  ZapamietanyTytul = Caption();
  r.Autozapis = true;
  e_.CzasAutozapisu = TerazWDniach();
  ButtonZamknij.SetFocus();
  // The load values start without their descriptions: "[M] Bez opisu" is
  // ticked (its routine repaints the sketch).
  if (!BezOpisu) WartosciClick();
  else Przerysuj();
}

void TFormDane::FormDestroy() {
  ZakonczWydrukList(e_);
  if (KoniecProgramu && NazwaZadania.empty()) return;
  // The undo history ends with the editor, however its window was closed.
  if (!KoniecProgramu) UsunKrokiCofania(e_);
  static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Menu", SpeedButtonMenu.Down()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Sufler", PokazSuflera.Checked()));  // a setting: a failed write keeps the stored one
  // The working folder follows the user's moves in the editor's file
  // dialogs; a task opened in another folder (by the solver, the results
  // program or the desktop) leaves the family's working folder alone.
  if (const std::string biezacy = platform::GetCurrentFolder(); biezacy != FolderStartu)
    static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Roboczy", biezacy));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Top", std::to_string(Top())));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Left", std::to_string(Left())));  // a setting: a failed write keeps the stored one
  if (!FolderZadania.empty()) static_cast<void>(platform::SetCurrentFolder(FolderZadania));  // the folder restored; one gone meanwhile leaves the current one
}

void TFormDane::ZakonczDane() { Close(); }

void TFormDane::UlozPanele() {
  // The status bar along the bottom, the button column at the left, the
  // sketch panel in the rest.
  StatusBar1.SetBounds(0, ClientHeight() - StatusBar1.Height(), ClientWidth(), StatusBar1.Height());
  PanelMenu.SetHeight(ClientHeight() - StatusBar1.Height());
  ButtonZamknij.SetTop(PanelMenu.Height() - 30);
  PanelSzkic.SetBounds(PanelMenu.Width() + 4, 0, std::max(ClientWidth() - PanelMenu.Width() - 10, 1),
                       std::max(ClientHeight() - StatusBar1.Height() - 10, 1));
  PaintBoxSzkic.SetBounds(0, 0, PanelSzkic.Width(), PanelSzkic.Height());
  if (Fragmenty) Fragmenty->UlozPanelPrzekroju();
}

void TFormDane::FormResize() {
  if (PrzerwanyStart) return;
  UlozPanele();
  StanWidoku& w = e_.Widok;
  w.SzerokoscSzkicu = PaintBoxSzkic.Width();
  w.WysokoscSzkicu = PaintBoxSzkic.Height();
  if (e_.LiczbaWezlow() > 0 && !w.RzutyWezlow.empty()) {
    UstawWidocznoscWezlow(e_);
    DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
    UstawZakresOpcji();
  }
  if (!RysunekGotowy) return;
  Przerysuj();
  if (e_.PretyBezUkladu)
    KomunikatEdytora(e_, KomunikatUwaga, "Są pręty bez układu wsp.", "Ustaw przekrój..", "OK", "");
}

// ------------------------------------------------------------------ state

void TFormDane::UstawDostep(ui::SpeedButton& b, bool wartosc) {
  // A button whose command is not built stays disabled.
  b.SetEnabled(wartosc && static_cast<bool>(b.OnClick));
}

int TFormDane::SzerokoscPanelu(const std::string& tekst) {
  if (tekst.empty()) return 0;
  ui::Font f = StatusBar1.EffectiveFont();
  f.Size = 10;
  return ui::App().GetBackend().TextExtent(f, tekst + "    ").cx;
}

void TFormDane::PokazWspolrzedneKursora(int x, int y) {
  auto& p = StatusBar1.Panels;
  if (p.size() < 14) p.resize(14);
  const int rzut = e_.Naglowek().RzutPlaski;
  TPunkt3 q{};
  std::string t = "Widok";
  if (rzut != 0 && PunktZEkranu(e_, x, y, q)) {
    // The two coordinates of the plane: YZ looking along X, XZ along Y,
    // XY along Z.
    const double a = rzut == 1 ? q.y : q.x, b = rzut == 3 ? q.y : q.z;
    t = FormatujLiczbe(e_.Liczby, 3, a) + "/" + FormatujLiczbe(e_.Liczby, 3, b);
  }
  if (p[5].Text == t) return;
  p[5].Text = t;
  p[5].Width = SzerokoscPanelu(t);
  // The bar's panels are drawn from their texts: the bar is drawn again.
  StatusBar1.Invalidate();
}

void TFormDane::PokazPasekStanu() {
  const TNaglowekZadania& h = e_.Naglowek();
  auto& p = StatusBar1.Panels;
  if (p.size() < 14) p.resize(14);
  auto szerokosc = [this](const std::string& t) { return SzerokoscPanelu(t); };
  auto ustaw = [&](int i, const std::string& t) {
    p[i].Text = t;
    p[i].Width = szerokosc(t);
  };
  ustaw(0, " Węzłów:" + std::to_string(std::max(h.LiczbaWezlow, 0)));
  ustaw(1, h.LiczbaPretow > 0 ? " Prętów:" + std::to_string(h.LiczbaPretow) : "");
  ustaw(2, h.LiczbaPlaskich > 0 ? " Płaskich:" + std::to_string(h.LiczbaPlaskich) : "");
  const std::int32_t podpory = h.LiczbaPodpor + h.LiczbaOpisowPodpor;
  // The subgrade records in memory when they are loaded, else those of the
  // task's file.
  std::string podloze;
  if (!e_.Obliczenia.PodlozeElementow.empty()) {
    podloze = " Podłoże:" + std::to_string(e_.Obliczenia.PodlozeElementow.size());
  } else if (Istnieje(e_, "EGR")) {
    const std::int64_t n = platform::FileSize(e_.zadanie.Sciezka("EGR")) / 16;
    podloze = " Podłoże:" + std::to_string(n);
  }
  ustaw(3, !podloze.empty() ? podloze : podpory > 0 ? " Podpór:" + std::to_string(podpory) : "");
  ustaw(4, " Obciążeń:" + std::to_string(h.LiczbaSchematow));
  const double krok = h.KrokObrotu == 0 ? 10 : h.KrokObrotu;
  ustaw(8, "dKąt: " + FormatujLiczbe(e_.Liczby, 1, krok) + "°");
  ustaw(9, "Odchyłka: " + FormatujLiczbe(e_.Liczby, -1, h.Odchylka) + "m");
  ustaw(10, h.MiejscaSzkicu < 0 ? "Format: Zmienny" : "Format stały(" + std::to_string(h.MiejscaSzkicu) + ")");
  ustaw(11, "Ikony");
  p[6].Text = e_.Widok.Powiekszenie == 1 ? "1 : 1" : FormatujWartosc(e_.Liczby, 2, 6, 1, e_.Widok.Powiekszenie) + " x";
  p[6].Width = std::max(szerokosc(p[6].Text), 50);
}

void TFormDane::KoniecTrybuEdycji(bool zakoncz, bool rysowanie) {
  if (ListaWyboru) ListaWyboru->Ukryj();
  // A beam command's pick ends here, or gives way to another command.
  e_.Obszary.ZadawanieBelek = false;
  const TNaglowekZadania& h = e_.zadanie.Naglowek;
  if (zakoncz && SpeedButtonZakoncz.Visible()) {
    TrybWyboru = false;
    SpeedButtonZakoncz.SetVisible(false);
    // The pick's prompt goes with it.
    TekstPolecenia.clear();
    if (StatusBar1.Panels.size() > 7) {
      StatusBar1.Panels[7].Text.clear();
      StatusBar1.Panels[7].Width = 0;
    }
  }
  // While the support template is worked on, nothing unlocks the buttons
  // but the end of that work.
  const bool szablon = Podpory && Podpory->OknoSzablonuOtwarte();
  if (szablon) zakoncz = rysowanie = false;
  // The load panel's buttons follow the main ones while a command runs.
  if (PrzyciskiObciazen) PrzyciskiObciazen->WlaczPrzyciski(zakoncz);
  const bool zywy = JestZywyElement(e_);
  const bool E = zakoncz && zywy;
  const bool C = E && (h.LiczbaPretow > 0 || h.LiczbaPlaskich > 0);
  UstawDostep(SpeedButtonMenu, E);
  UstawDostep(SpeedButtonOgolne, E);
  UstawDostep(SpeedButtonWezly, C);
  for (ui::SpeedButton* b : {&SpeedButtonMater, &SpeedButtonPrzeg, &SpeedButtonPodp, &SpeedButtonPodloze,
                             &SpeedButtonWiezy, &SpeedButtonSchemat, &SpeedButtonMasy})
    UstawDostep(*b, C);
  UstawDostep(SpeedButtonStan, E && h.LiczbaPlaskich > 0);
  UstawDostep(SpeedButtonGrub, E && h.LiczbaPlaskich > 0);
  UstawDostep(SpeedButtonPrzek, E && h.LiczbaPretow > 0);
  UstawDostep(SpeedButtonPokaz, E || szablon);
  UstawDostep(SpeedButtonPomoc, E);
  UstawDostep(SpeedButtonRatuj, E && platform::FileExists(FolderZadania + "/AutoPack.OGL") && !e_.PanelObcWidoczny);
  UstawDostep(SpeedButtonElem, E || (!zywy && (h.LiczbaPretow > 0 || h.LiczbaPlaskich > 0)));
  UstawDostep(SpeedButtonWyniki, E);
  UstawDostep(SpeedButtonFrag, E);
  UstawDostep(SpeedButtonRys, rysowanie);
  const bool materialy = e_.LiczbaMaterialow > 0 || Istnieje(e_, "MAT");
  const bool przekroje = e_.LiczbaPrzekrojow > 0 || Istnieje(e_, "PRZ") || e_.LiczbaGrubosci > 0 || Istnieje(e_, "GRU");
  UstawDostep(SpeedButtonOblicz, E && !e_.PanelObcWidoczny &&
                                     (h.LiczbaSchematow > 0 || (materialy && przekroje && h.RodzajPodloza == 0)));
  const bool podparcie = h.LiczbaPodpor + h.LiczbaOpisowPodpor > 0 || Istnieje(e_, "EGR") || Istnieje(e_, "WIE") ||
                         Istnieje(e_, "WGR");
  if (!podparcie) {
    SpeedButtonSchemat.SetEnabled(false);
    SpeedButtonMasy.SetEnabled(false);
    SpeedButtonOblicz.SetEnabled(false);
  } else {
    UstawDostep(SpeedButtonSchemat, E);
    UstawDostep(SpeedButtonMasy, E);
  }
  StatusBar1.SetShowHint(e_.Widok.Powiekszenie != 1);
}

void TFormDane::PokazPrzyciskiGlowne(bool pokaz) {
  const TNaglowekZadania& h = e_.Naglowek();
  for (ui::SpeedButton* b :
       {&SpeedButtonOgolne, &SpeedButtonMater, &SpeedButtonStan, &SpeedButtonPrzek, &SpeedButtonGrub,
        &SpeedButtonPrzeg, &SpeedButtonPodp, &SpeedButtonPodloze, &SpeedButtonWiezy, &SpeedButtonPokaz,
        &SpeedButtonMasy, &SpeedButtonWyniki, &SpeedButtonRys, &SpeedButtonOsie, &SpeedButtonFrag,
        &SpeedButtonZoom, &SpeedButton1do1, &SpeedButtonMenu, &SpeedButtonPomoc})
    b->SetVisible(pokaz);
  const bool zarysowana = h.ZarysowanaPlyta != 0;
  SpeedButtonWezly.SetVisible(pokaz && !zarysowana);
  SpeedButtonElem.SetVisible(pokaz && TypModelu(h) != TypModeluZadania::BelkaProsta && !zarysowana);
  SpeedButtonSchemat.SetVisible(pokaz && RodzajObliczen(h) != RodzajObliczenZadania::SkurczPlyty);
  SpeedButtonOblicz.SetVisible(!e_.PanelObcWidoczny &&
                               !(zarysowana && RodzajObliczen(h) != RodzajObliczenZadania::StatykaNieliniowa &&
                                 RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe &&
                                 h.OdczytPodloza != 1));
  SpeedButtonRatuj.SetVisible(!zarysowana);
  UstawZakresOpcji();
}

void TFormDane::UstawZakresOpcji() {
  const TNaglowekZadania& h = e_.zadanie.Naglowek;
  const bool M = SpeedButtonMenu.Down();
  const TypModeluZadania typ = TypModelu(h);
  const bool zarysowana = h.ZarysowanaPlyta != 0;
  std::int32_t pokazanePrety = 0, przegubowe = 0, pokazanePlaskie = 0, oznaczone = 0;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPretowe.size()); ++n) {
    if (!PretWidoczny(e_, n)) continue;
    ++pokazanePrety;
    const TPret& p = e_.ElementyPretowe[n - 1];
    if ((p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99)) ++przegubowe;
  }
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPlaskie.size()); ++n) {
    if (ElementPlaskiWidoczny(e_, n)) ++pokazanePlaskie;
    if (e_.ElementyPlaskie[n - 1].Znacznik) ++oznaczone;
  }
  const auto rekordy = [&](const char* r, std::int64_t rozmiar) {
    const std::int64_t s = platform::FileSize(e_.zadanie.Sciezka(r));
    return s > 0 ? s / rozmiar : 0;
  };
  if (ModelPlaski(typ))
    przegubowe += static_cast<std::int32_t>(rekordy("PGP", 24));
  else if (h.TylkoTarcza) przegubowe += static_cast<std::int32_t>(rekordy("PGP", 24));
  if (typ == TypModeluZadania::Powloka) przegubowe += static_cast<std::int32_t>(rekordy("PGO", 12));
  const std::int32_t materialy = std::max<std::int32_t>(e_.LiczbaMaterialow, static_cast<std::int32_t>(rekordy("MAT", 180)));
  const std::int32_t przekroje = std::max<std::int32_t>(e_.LiczbaPrzekrojow, static_cast<std::int32_t>(rekordy("PRZ", 320)));
  const std::int32_t grubosci = std::max<std::int32_t>(e_.LiczbaGrubosci, static_cast<std::int32_t>(rekordy("GRU", 48)));

  auto fiolet = [](ui::SpeedButton& b, bool jest) {
    if (jest) b.GetFont().Color = ui::clPurple;
  };
  fiolet(SpeedButtonElem, h.LiczbaPretow > 0 || h.LiczbaPlaskich > 0);
  SpeedButtonWezly.GetFont().Color = SpeedButtonElem.GetFont().Color;
  fiolet(SpeedButtonMater, Istnieje(e_, "MAT"));
  fiolet(SpeedButtonStan, h.LiczbaElementowPSO > 0);
  // The sections and the subgrade of elements go with the elements that
  // carry them (the superfluous sections dropped, the subgrade records of
  // deleted elements removed): their buttons follow what is left, blue when
  // nothing is, so that "Podłoże" below is shown or hidden by the data.
  SpeedButtonPrzek.GetFont().Color = przekroje > 0 ? ui::clPurple : ui::clBlue;
  fiolet(SpeedButtonGrub, grubosci > 0);
  fiolet(SpeedButtonPrzeg, przegubowe > 0 && (pokazanePrety > 0 || pokazanePlaskie > 0));
  fiolet(SpeedButtonPodp, h.LiczbaPodpor + h.LiczbaOpisowPodpor > 0);
  SpeedButtonPodloze.GetFont().Color = Istnieje(e_, "EGR") || Istnieje(e_, "WGR") ? ui::clPurple : ui::clBlue;
  fiolet(SpeedButtonWiezy, Istnieje(e_, "WIE") || Istnieje(e_, "ZAL"));
  fiolet(SpeedButtonSchemat, h.LiczbaSchematow > 0);
  fiolet(SpeedButtonMasy, Istnieje(e_, "MAS") || Istnieje(e_, "MAW"));

  // 1 to 6.
  SpeedButtonStan.SetVisible(zarysowana ? oznaczone > 0 : (typ == TypModeluZadania::Plyta && h.RodzajPlyty == 2 && M));
  SpeedButtonWezly.SetVisible(!zarysowana);
  if (zarysowana && h.LiczbaPodpor + h.LiczbaOpisowPodpor == 0) SpeedButtonPodp.SetVisible(false);
  bool podloze = false;
  if (typ >= TypModeluZadania::BelkaProsta && typ <= TypModeluZadania::Rama3D)
    podloze = przekroje > 0 && materialy > 0 && M;
  else if (typ == TypModeluZadania::OsiowaSymetria)
    podloze = materialy > 0 && M;
  else if (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta)
    podloze = grubosci > 0 && materialy > 0 && M;
  else if (typ == TypModeluZadania::Powloka)
    podloze = (grubosci > 0 || przekroje > 0) && materialy > 0 && M;
  if (zarysowana && SpeedButtonPodloze.GetFont().Color == ui::clBlue && h.OdczytPodloza == 0) podloze = false;
  SpeedButtonPodloze.SetVisible(podloze);
  SpeedButtonWiezy.SetVisible(M && h.RodzajPodloza != 1 && h.RodzajPodloza != 2 &&
                              !(zarysowana && !Istnieje(e_, "WIE")));
  SpeedButtonMasy.SetVisible(M && !zarysowana);
  // 7.
  SpeedButtonMenu.SetHint(M ? "Skrócony zakres opcji" : "Pełny zakres opcji");
  // 8. By model type.
  switch (typ) {
    case 1:
    case 2:
      SpeedButtonStan.SetVisible(false);
      SpeedButtonGrub.SetVisible(false);
      SpeedButtonPrzeg.SetVisible(false);
      break;
    case 3:
      SpeedButtonElem.SetVisible(false);
      SpeedButtonPrzeg.SetVisible(M);
      SpeedButtonStan.SetVisible(false);
      SpeedButtonGrub.SetVisible(false);
      break;
    case 4:
    case 5:
    case 6:
      SpeedButtonStan.SetVisible(false);
      SpeedButtonGrub.SetVisible(false);
      SpeedButtonPrzeg.SetVisible(M);
      break;
    case 7:
      SpeedButtonPrzek.SetVisible(false);
      SpeedButtonGrub.SetVisible(false);
      SpeedButtonPrzeg.SetVisible(M);
      SpeedButtonStan.SetVisible(false);
      SpeedButtonMasy.SetVisible(false);
      break;
    case 8:
      SpeedButtonGrub.SetVisible(!h.TarczaPSO);
      SpeedButtonPrzek.SetVisible(false);
      SpeedButtonPrzeg.SetVisible(M);
      break;
    case 9: {
      SpeedButtonPrzek.SetVisible(false);
      SpeedButtonPrzeg.SetVisible(M && !zarysowana);
      const RodzajObliczenZadania r = RodzajObliczen(h);
      SpeedButtonMasy.SetVisible(SpeedButtonMasy.Visible() && (r == RodzajObliczenZadania::StatykaLiniowa ||
                                                               r == RodzajObliczenZadania::StatykaWielokrotna ||
                                                               r == RodzajObliczenZadania::NaciagiCiegien ||
                                                               r >= RodzajObliczenZadania::ObciazeniaWyjatkowe));
      break;
    }
    case 10:
      SpeedButtonStan.SetVisible(false);
      SpeedButtonGrub.SetVisible(pokazanePlaskie > 0);
      SpeedButtonPrzek.SetVisible(pokazanePrety > 0);
      SpeedButtonPrzeg.SetVisible(M);
      break;
    default:
      break;
  }
  // 9 to 11.
  if (SpeedButtonWiezy.GetFont().Color == ui::clBlue) {
    const RodzajObliczenZadania r = RodzajObliczen(h);
    SpeedButtonWiezy.SetVisible(r != RodzajObliczenZadania::DrugiRzad &&
                                r != RodzajObliczenZadania::StatykaNieliniowa &&
                                r != RodzajObliczenZadania::PlytaZarysowana && r != RodzajObliczenZadania::SkurczPlyty);
  }
  SpeedButtonWyniki.SetVisible(Istnieje(e_, "PRS") || Istnieje(e_, "PRD"));
  if (typ == TypModeluZadania::Tarcza) SpeedButtonStan.SetHint("Lokalizacja Płaskiego Stanu Odkształcenia");
  if (typ == TypModeluZadania::Plyta) SpeedButtonStan.SetHint("Miejsca o ograniczonym przenoszeniu ms");
}

void TFormDane::UstawKoloryPrzyciskuPowieksz(bool powiekszony) {
  if (SpeedButtonZoom.Caption() == "Koniec") return;
  SpeedButtonZoom.GetFont().Color = powiekszony ? ui::clPurple : ui::clBlue;
}

}  // namespace qd6::edytor
