// The window side of geometry editing: menus, picks on the sketch, the prompt
// and the picked items over the sketch. The commands themselves are in
// editor/edycja; this file only turns the user's actions into their calls.
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/siatka/powiel_plaskie.h"
#include "editor/okno/dopasowanie_widoku.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialog_obrotu.h"
#include "editor/okno/edycja/dialog_promienia.h"
#include "editor/okno/edycja/dialog_przegubu.h"
#include "editor/okno/edycja/dialog_przesuwu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/dialogi_lukow.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/edycja/przesuniecie_modelu.h"
#include "editor/model.h"
#include "editor/okno/odleglosci.h"
#include "editor/edycja/siatka_wyboru.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/obszar_czworokata.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/szkic.h"
#include "editor/okno/edycja/wyroznienia.h"
#include "editor/okno/widok.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "editor/okno/edycja/uklady_okna.h"
#include "editor/okno/edycja/ksztalty_wezlow_okna.h"
#include "editor/okno/edycja/zamiana_pretow_okna.h"
#include "editor/okno/edycja/linie_wezlow_okna.h"
#include "editor/okno/edycja/ciegna_okna.h"
#include "editor/typy.h"
#include "editor/widocznosc.h"
#include "editor/usuwanie.h"
#include "ui/aplikacja.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"

namespace qd6::edytor {

namespace {

// The sketch points of every node and bar in the view as it stands: new
// items get their places without the view being fitted again, so what the
// user sees does not jump while he draws.
void OdswiezPunktyEkranu(Edytor& e) {
  ObliczRzutyWszystkichWezlow(e);
  StanWidoku& w = e.Widok;
  const std::size_t n = std::max(e.LiczbaWezlow(), 0);
  w.PunktyWezlow.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const TWezel& p = e.WspolrzedneWezlow[i];
    w.PunktyWezlow[i] = RzutujPunkt(e, {p.x, p.y, p.z});
  }
  // The middles of bars and the centres of plane elements, new or moved
  // ones too.
  PrzeliczPunktySrodkow(e);
}

}  // namespace

EdycjaOkna::EdycjaOkna(TFormDane& okno, Edytor& e)
    : PopupMenuPrety(&okno, "PopupMenuPrety"),
      DodajPret(&PopupMenuPrety, "DodajPret", "Dodaj pręty.."),
      PodzielElem(&PopupMenuPrety, "PodzielElem", "Podziel pręty.."),
      PowielBelki(&PopupMenuPrety, "PowielBelki", "Powiel pręty.."),
      CofnijBelki(&PopupMenuPrety, "CofnijBelki", "Cofnij o krok"),
      PrzedluzB(&PopupMenuPrety, "PrzedluzB", "Przedłuż pręty.."),
      DodajProstopadly(&PopupMenuPrety, "DodajProstopadly", "Dodaj prostopadły"),
      PoziomyWPrawo(&DodajProstopadly, "PoziomyWPrawo", "W prawo"),
      PoziomyWLewo(&DodajProstopadly, "PoziomyWLewo", "W lewo"),
      DodajDoGory(&DodajProstopadly, "DodajDoGory", "Do góry"),
      DodajWDol(&DodajProstopadly, "DodajWDol", "W dół"),
      PodzialLinia(&PopupMenuPrety, "PodzialLinia", "Podział linią"),
      DodajLuk(&PopupMenuPrety, "DodajLuk", "Dodaj łuk.."),
      DodajSpirale(&PopupMenuPrety, "DodajSpirale", "Dodaj spiralę.."),
      Skrzyzowane(&PopupMenuPrety, "Skrzyzowane", "Skrzyżowane"),
      KoncePretow(&PopupMenuPrety, "KoncePretow", "Końce prętów"),
      ZadajKonce(&KoncePretow, "ZadajKonce", "Zadaj końce.."),
      UsunKonce(&KoncePretow, "UsunKonce", "Usuń końce"),
      ZastapPrzeguby(&KoncePretow, "ZastapPrzeguby", "Zastąp przeguby"),
      PopupMenuElem(&okno, "PopupMenuElem"),
      PopupMenuWezly(&okno, "PopupMenuWezly"),
      PolaczWez(&PopupMenuWezly, "PolaczWez", "Połącz węzły"),
      RazemWez(&PopupMenuWezly, "RazemWez", "Razem automat"),
      PrzesunWez(&PopupMenuWezly, "PrzesunWez", "Przesuń węzły"),
      LustroWez(&PopupMenuWezly, "LustroWez", "Lustrzane odbicie"),
      LustroProstopadle(&PopupMenuWezly, "LustroProstopadle", "Lustro prostopadłe"),
      ObrocWez(&PopupMenuWezly, "ObrocWez", "Obróć węzły"),
      PopupMenuPlyty(&okno, "PopupMenuPlyty"),
      Czworokat(&PopupMenuPlyty, "Czworokat", "Czworokąt"),
      Trojkatny(&PopupMenuPlyty, "Trojkatny", "Trójkątny"),
      Lukowy(&PopupMenuPlyty, "Lukowy", "Łukowy"),
      Wycinek(&PopupMenuPlyty, "Wycinek", "Wycinek"),
      Rownoleglobok(&PopupMenuPlyty, "Rownoleglobok", "Prosty"),
      KoloKonturu(&PopupMenuPlyty, "KoloKonturu", "Kołowy.."),
      DodajLinie(&PopupMenuPlyty, "DodajLinie", "Dodaj linię.."),
      PopupMenuPrzeguby(&okno, "PopupMenuPrzeguby"),
      BelkowyPrg(&PopupMenuPrzeguby, "BelkowyPrg", "Belkowy"),
      KulowyPrg(&PopupMenuPrzeguby, "KulowyPrg", "Kulowy"),
      TeleskopowyPrg(&PopupMenuPrzeguby, "TeleskopowyPrg", "Teleskopowy"),
      DefiniowanyPrg(&PopupMenuPrzeguby, "DefiniowanyPrg", "Definiowany.."),
      UsunWszystkiePrg(&PopupMenuPrzeguby, "UsunWszystkiePrg", "Usuń wszystkie"),
      UsunWybranePrg(&PopupMenuPrzeguby, "UsunWybranePrg", "Usuń wybrane"),
      OdlMinPrg(&PopupMenuPrzeguby, "OdlMinPrg", "Odl.minimalna"),
      WielkoscIkonyPrg(&PopupMenuPrzeguby, "WielkoscIkonyPrg", "Wielkość ikony.."),
      PopupMenuWybor(&okno, "PopupMenuWybor"),
      OknoWybor(&PopupMenuWybor, "OknoWybor", "&Wybór oknem"),
      OdcinekWybor(&PopupMenuWybor, "OdcinekWybor", "&Odcinkiem"),
      LamanaWybor(&PopupMenuWybor, "LamanaWybor", "&Linią łamaną"),
      LukWybor(&PopupMenuWybor, "LukWybor", "Ł&ukiem"),
      WielokatWybor(&PopupMenuWybor, "WielokatWybor", "Wielo&kątem"),
      PlaszczWybor(&PopupMenuWybor, "PlaszczWybor", "Płaszczyzną"),
      BelkiCiagle(&PopupMenuWybor, "BelkiCiagle", "Ciągle"),
      NowaWartoscWybor(&PopupMenuWybor, "NowaWartoscWybor", "Nowa wartość"),
      ZakonczWybor(&PopupMenuWybor, "ZakonczWybor", "Zakończ"),
      okno_(okno),
      e_(e) {
  PokazWspWezlow = std::make_unique<ui::MenuItem>(&okno.Rozne, "PokazWspWezlow", "Współrzędne");
  PokazWspWezlow->OnClick = [this](ui::Component*) {
    StanRysunku& r = e_.Rysunek;
    r.PokazWspWezlow = !r.PokazWspWezlow;
    PokazWspWezlow->SetChecked(r.PokazWspWezlow);
  };
  PodlaczPrzyciski();
  PodlaczMysz();
  PodlaczPrzeguby();
  PodlaczElementy();
  PodlaczObrotUkladow();
  Podwojne = std::make_unique<PodwojneOkna>(okno, *this, e_);
  Szukanie = std::make_unique<SzukanieOkna>(okno, *this, e_);
  Uklady = std::make_unique<UkladyOkna>(okno, *this, e_);
  KsztaltyWezlow = std::make_unique<KsztaltyWezlowOkna>(okno, *this, e_);
  ZamianaPretow = std::make_unique<ZamianaPretowOkna>(okno, *this, e_);
  LinieWezlow = std::make_unique<LinieWezlowOkna>(okno, *this, e_);
  Ciegna = std::make_unique<CiegnaOkna>(okno, *this, e_);
}

EdycjaOkna::~EdycjaOkna() = default;

void EdycjaOkna::PodlaczPrzyciski() {
  PodlaczMenuPrzyciskow();
  PodlaczPoleceniaPretow();
  PodlaczPoleceniaWezlow();
  PodlaczZadawaniePrzegubow();
  PodlaczObszaryPlaskie();
  PodlaczNarzedziaWyboru();
}

// The "Elementy", "Węzły" and "Przeguby" buttons open their menus at the
// mouse with the items the model and the option range allow.
void EdycjaOkna::PodlaczMenuPrzyciskow() {
  okno_.SpeedButtonElem.OnClick = [this](ui::Component*) {
    // Axisymmetric, wall and plate models are edited by their plane elements;
    // so is a 3-D object of plane elements without bars.
    const TypModeluZadania typ = e_.TypModelu();
    const bool plaskie = typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza ||
                         typ == TypModeluZadania::Plyta ||
                         (typ == TypModeluZadania::Powloka && e_.LiczbaPlaskich() > 0 && e_.LiczbaPretow() == 0);
    // A shell of both kinds asks which, unless one kind alone is shown.
    const bool obaRodzaje = typ == TypModeluZadania::Powloka && e_.LiczbaPlaskich() > 0 && e_.LiczbaPretow() > 0;
    if (plaskie || (obaRodzaje && okno_.TylkoPlyty.Checked())) {
      PokazMenuPlaskich();
    } else if (obaRodzaje && !okno_.TylkoBelki.Checked()) {
      CofnijElementy.SetVisible(CofnijDostepne(e_));
      DodajZPlikowElem.SetVisible(okno_.SpeedButtonMenu.Down());
      ZapiszDoPlikowOb.SetVisible(okno_.SpeedButtonMenu.Down());
      PokazMenu(PopupMenuElem);
    } else {
      PokazMenu(PopupMenuPrety);
    }
  };
  TylkoPretyElem.OnClick = [this](ui::Component*) { PokazMenu(PopupMenuPrety); };
  TylkoPlaskieElem.OnClick = [this](ui::Component*) {
    if (e_.LiczbaMaterialow > 0) {
      PokazMenuPlaskich();
      return;
    }
    KomunikatEdytora(e_, "INFORMACJA", "Zadaj najpierw materiał", "", "OK", "");
    okno_.SpeedButtonMater.Click();
  };
  CofnijElementy.OnClick = [this](ui::Component*) {
    if (!CofnijDostepne(e_)) return;
    CofnijKrok(e_);
    PoZmianie(e_);
    // The menu opens again at the point it was opened.
    MenuPonownie(PopupMenuElem);
  };
  okno_.SpeedButtonWezly.OnClick = [this](ui::Component*) {
    // The perpendicular mirror needs a third point off the mirror line:
    // space models only.
    LustroProstopadle.SetVisible(ModelPrzestrzenny(e_.TypModelu()));
    PokazMenu(PopupMenuWezly);
  };
  okno_.SpeedButtonPrzeg.OnClick = [this](ui::Component*) { PokazMenuPrzegubow(); };
}

void EdycjaOkna::PokazMenu(ui::PopupMenu& m) {
  punktMenu_ = ui::Mouse().CursorPos();
  m.Popup(punktMenu_.X, punktMenu_.Y);
}

// The plane-element menu with the items the option range and the elements
// allow: the arched regions in the full range, the division line with
// live elements to divide (removed ones are not), removal with live elements, deleting and restoring
// with removed ones.
void EdycjaOkna::PokazMenuPlaskich() {
  // A choice list over the sketch does not stay beside the menu.
  if (okno_.ListaWyboru) okno_.ListaWyboru->Ukryj();
  const bool M = okno_.SpeedButtonMenu.Down();
  Lukowy.SetVisible(M);
  Wycinek.SetVisible(M);
  const std::int32_t N = LiczbaZywychPlaskich(e_);
  DodajLinie.SetVisible(M && N > 0);
  const bool usuniete = std::any_of(e_.ElementyPlaskie.begin(), e_.ElementyPlaskie.end(),
                                    [](const TElementPlaski& p) { return p.Wezly[0] < 0; });
  UsunPlaskie.SetVisible(N > 0);
  SkasujPlaskie.SetVisible(usuniete && M);
  PrzywrocPlaskie.SetVisible(usuniete && M);
  PokazMenu(PopupMenuPlyty);
}

// The bar commands of "Elementy": new bars and arcs, division, extension,
// duplication, crossing bars and the undo step.
void EdycjaOkna::PodlaczPoleceniaPretow() {
  DodajPret.OnClick = [this](ui::Component*) { RozpocznijDodawaniePretow(true); };
  PodzielElem.OnClick = [this](ui::Component*) { RozpocznijPodzial(e_); };
  PrzedluzB.OnClick = [this](ui::Component*) { RozpocznijPrzedluzanie(0); };
  PoziomyWPrawo.OnClick = [this](ui::Component*) { RozpocznijPrzedluzanie(1); };
  PoziomyWLewo.OnClick = [this](ui::Component*) { RozpocznijPrzedluzanie(2); };
  DodajDoGory.OnClick = [this](ui::Component*) { RozpocznijPrzedluzanie(3); };
  DodajWDol.OnClick = [this](ui::Component*) { RozpocznijPrzedluzanie(4); };
  PodzialLinia.OnClick = [this](ui::Component*) {
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::PodzialLinia), "Wybierz dwa węzły/punkty kierunkowe prostej");
    UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Odcinek));
  };
  NowaWartoscWybor.OnClick = [this](ui::Component*) { NowaWartosc(e_); };
  PowielBelki.OnClick = [this](ui::Component*) {
    RozpocznijPowielanie();
  };
  CofnijBelki.OnClick = [this](ui::Component*) {
    if (!CofnijDostepne(e_)) return;
    CofnijKrok(e_);
    PoZmianie(e_);
    MenuPonownie(PopupMenuPrety);
  };
  DodajLuk.OnClick = [this](ui::Component*) {
    TFormLuki d(e_);
    if (!PokazDialog(d)) return;
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::Luk),
               e_.Edycja.ParametryLuku.SposobLuku >= 4 ? "Wybierz środek łuku" : "Wybierz początek łuku");
    UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Luk));
    TylkoNarzedziePolecenia();
    // Every node may be a point of the arc.
    e_.Edycja.WezelDoWyboru.assign(std::max(e_.LiczbaWezlow(), 0), 1);
  };
  Skrzyzowane.OnClick = [this](ui::Component*) {
    Sufler(e_, "Elementy/Połącz");
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::Skrzyzowane), "Wybierz pręty przecinające się");
    // The pair is taken by the window: the line tools would pick the bars
    // between nodes, never two bars that cross.
    for (ui::MenuItem* m : {&OdcinekWybor, &LamanaWybor, &LukWybor}) m->SetVisible(false);
  };
  DodajSpirale.OnClick = [this](ui::Component*) { ZadajSpirale(); };
}

// The node commands of "Węzły": joining, moving, mirroring, turning and the
// automatic merge of close nodes.
void EdycjaOkna::PodlaczPoleceniaWezlow() {
  ObrocWez.OnClick = [this](ui::Component*) {
    // Space models take two points of the axis and a node of the plane of
    // the local axes; plane models one point, the axis being the normal of
    // their plane.
    Sufler(e_, "Węzły/Obróć");
    const bool przestrzenny = ModelPrzestrzenny(e_.TypModelu());
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::ObrotOs),
               przestrzenny ? "Wybierz dwa punkty osi obrotu i węzeł płaszczyzny" : "Wybierz punkt osi obrotu");
    if (przestrzenny) UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Plaszczyzna));
  };
  PolaczWez.OnClick = [this](ui::Component*) {
    PytajOWariantLaczenia = true;
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::PolaczWezly), "Łączenie węzłów - wybierz węzły");
  };
  PrzesunWez.OnClick = [this](ui::Component*) {
    Sufler(e_, "Węzły/Przesuń");
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::PrzesunWezly), "Przesuwanie węzłów - wybierz węzły");
  };
  LustroWez.OnClick = [this](ui::Component*) { RozpocznijLustro(false); };
  LustroProstopadle.OnClick = [this](ui::Component*) { RozpocznijLustro(true); };
  RazemWez.OnClick = [this](ui::Component*) {
    if (promienSasiedztwa_ == 0) promienSasiedztwa_ = e_.Naglowek().Odchylka;
    okno_.KoniecTrybuEdycji(false, false);
    TFormRazemAuto d(e_, promienSasiedztwa_);
    okno_.NaMiejsceDialogu(d);
    if (d.ShowModal() == ui::mrOk) {
      promienSasiedztwa_ = d.Promien;
      const std::int32_t przed = e_.LiczbaWezlow();
      PolaczBliskieWezly(e_, promienSasiedztwa_);
      // Nothing merged: the nodes no element uses are deleted all the same
      // (a refusal, two point forces on one node, leaves the model as it
      // was).
      if (e_.LiczbaWezlow() == przed) static_cast<void>(SkasujElementy(e_, false));  // its message is shown
      PoZmianie(e_);
    }
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    okno_.KoniecTrybuEdycji(true, true);
  };
}

// Hinges and bar-end zones given, deleted and replaced, and the hinge
// settings (icon size, least distance from the bar end).
void EdycjaOkna::PodlaczZadawaniePrzegubow() {
  KulowyPrg.OnClick = [this](ui::Component*) { ZadajPrzeguby(TRodzajPrzegubu::Kulowy, "Przegub kulowy"); };
  TeleskopowyPrg.OnClick = [this](ui::Component*) { ZadajPrzeguby(TRodzajPrzegubu::Teleskopowy, "Przegub teleskopowy"); };
  DefiniowanyPrg.OnClick = [this](ui::Component*) { ZadajPrzeguby(TRodzajPrzegubu::Definiowany, "Przegub definiowany"); };
  WielkoscIkonyPrg.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    TNaglowekZadania& h = e_.Naglowek();
    std::string tekst = std::to_string(h.IkonyPrzegubow);
    if (PokazOknoWartosci(OpcjeWartosci(e_, okno_), 10, "Średnica", "Średnica [pixel]", tekst, okno_.PozycjaOkna)) {
      h.IkonyPrzegubow = static_cast<std::uint8_t>(std::clamp<long>(std::lround(TekstNaLiczbe(e_.Liczby, tekst)), 0, 255));
      h.PokazPrzeguby = 1;
      okno_.Przerysuj();
    }
    okno_.KoniecTrybuEdycji(true, true);
  };
  BelkowyPrg.OnClick = [this](ui::Component*) {
    // In the full option range the beam hinge is described in its dialog
    // (a truss is refused below, its bars being hinged already).
    const TypModeluZadania t = e_.TypModelu();
    if (okno_.SpeedButtonMenu.Down() && t != TypModeluZadania::KrataPlaska && t != TypModeluZadania::Krata3D) {
      ZadajPrzeguby(TRodzajPrzegubu::Belkowy, "Przegub belkowy");
      return;
    }
    // Outside the full option range the beam hinge is given without its
    // dialog, after its prompter.
    if (!okno_.SpeedButtonMenu.Down()) Sufler(e_, "Przeguby/Belkowy");
    if (!UstawPrzegubBelkowy(e_)) return;
    RozpocznijPrzypisaniePrzegubow(TRodzajPrzegubu::Belkowy);
  };
  ZadajKonce.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazKonce = true;  // the zones already given are shown
    TFormKonce d(e_);
    if (!PokazDialog(d)) return;
    // The zone is stored once; the bars and then the nodes where it starts
    // are picked as for hinges.
    DopiszKoniecPreta(e_);
    if (e_.NumerTypu <= 100) return;
    PierwszyEtapPrzegubow(false, "Końce belek - wybierz elementy");
  };
  UsunKonce.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazKonce = true;
    RozpocznijUsuwaniePrzegubow(true);
  };
  UsunWybranePrg.OnClick = [this](ui::Component*) { RozpocznijUsuwaniePrzegubow(false); };
  UsunWszystkiePrg.OnClick = [this](ui::Component*) {
    Sufler(e_, "Przeguby/Usuń wszystkie");
    okno_.KoniecTrybuEdycji(false, false);
    if (UsunWszystkiePrzeguby(e_)) {
      // The read-outs of the hinges go with them.
      auto& l = e_.Opisy.OdczytyRysunku;
      l.erase(std::remove_if(l.begin(), l.end(),
                             [](const TOdczytRysunku& o) { return OdczytPrzegubow(o.Rodzaj); }),
              l.end());
      e_.Opisy.BiezacyOdczyt = -1;
      PoZmianie(e_);
    }
    okno_.KoniecTrybuEdycji(true, true);
  };
  ZastapPrzeguby.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    if (ZastapPrzegubySprezystymi(e_)) PoZmianie(e_);
    okno_.KoniecTrybuEdycji(true, true);
  };
  OdlMinPrg.OnClick = [this](ui::Component*) {
    // The least distance of a hinge from the bar end.
    okno_.KoniecTrybuEdycji(false, false);
    TNaglowekZadania& h = e_.Naglowek();
    std::string tekst = (h.DlugoscPrzegubu == 0 ? "0,01" : FormatujWartosc(e_.Liczby, 0, 4, 4, h.DlugoscPrzegubu)) + " m";
    if (PokazOknoWartosci(OpcjeWartosci(e_, okno_), 9, "Przeguby", "Min.odległość", tekst, okno_.PozycjaOkna)) {
      h.DlugoscPrzegubu = static_cast<float>(TekstNaLiczbe(e_.Liczby, tekst));
      ZapiszNaglowekZadania(e_);
    }
    okno_.KoniecTrybuEdycji(true, true);
  };
}

// The plane-element regions of walls, plates and axisymmetric models, the
// circular contour and the division line.
void EdycjaOkna::PodlaczObszaryPlaskie() {
  Czworokat.OnClick = [this](ui::Component*) { RozpocznijObszar(static_cast<int>(KsztaltObszaru::Czworokat)); };
  Trojkatny.OnClick = [this](ui::Component*) { RozpocznijObszar(static_cast<int>(KsztaltObszaru::Trojkat)); };
  Lukowy.OnClick = [this](ui::Component*) { RozpocznijObszar(static_cast<int>(KsztaltObszaru::Lukowy)); };
  Wycinek.OnClick = [this](ui::Component*) { RozpocznijObszar(static_cast<int>(KsztaltObszaru::Wycinek)); };
  Rownoleglobok.OnClick = [this](ui::Component*) { RozpocznijObszar(static_cast<int>(KsztaltObszaru::Rownoleglobok)); };
  KoloKonturu.OnClick = [this](ui::Component*) {
    if (e_.LiczbaWezlow() < 3 || !DaneKolaKonturu(e_)) return;
    // The contour is picked along its arc by three of its nodes; the arc
    // tool hands over the points alone, the nodes on the arc are found here.
    RozpocznijWyborTrzechWezlow("Wybierz węzły konturu kołowego", [this] {
      const bool luk = e_.Edycja.Narzedzie == NarzedzieWyboru::Luk;
      if (luk) WykonajWybor(e_);
      const bool zrobiony = WykonajKoloKonturu(e_, e_.ZbiorWyboru);
      if (zrobiony) e_.ZbiorWyboru.clear();
      if (luk) e_.Edycja.PunktyWyboru.clear();
      if (zrobiony) {
        // One disc ends the command, the sketch fitted to the model.
        StanWidoku& w = e_.Widok;
        ObliczZakresWezlow(e_);
        UstawWidocznoscWezlow(e_);
        DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
        okno_.SpeedButtonZakoncz.Click();
      }
      PoZmianie(e_);
    });
  };
  DodajLinie.OnClick = [this](ui::Component*) {
    if (e_.LiczbaPlaskich() == 0 || !DaneLiniiPodzialu(e_)) return;
    const bool trzy = LiniaPodzialuPrzezTrzyPunkty(e_);
    // The third point gives the plane of a line cut only between I and J,
    // otherwise the side whose elements go.
    const char* trzeci = e_.Obszary.LiniaPodzialu.TylkoOdcinek ? "Wybierz dwa węzły kierunkowe i wezeł płaszczyzny"
                                                               : "Wybierz dwa węzły kierunkowe i wezeł usuwanego obszaru";
    RozpocznijWyborDlaPolecenia(trzy ? trzeci : "Wybierz dwa węzły kierunkowe",
                                [this] { WykonajLiniePodzialu(e_); }, false, !trzy);
    if (trzy) UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Luk));
  };
}

// The pick tools of the selection popup, "Ciągle" of the new-bar chain, and
// "Zakończ", which first closes a pending three-point arc.
void EdycjaOkna::PodlaczNarzedziaWyboru() {
  // The user's choice of the tool: its prompter first.
  const char* const hasla[] = {"Wybór/Okno", "Wybór/Odcinek", "Wybór/Łamana", "Wybór/Łuk", "Wybór/Wielokąt",
                               "Wybór/Płaszczyzna"};
  ui::MenuItem* const narzedzia[] = {&OknoWybor, &OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor};
  for (int i = 0; i < 6; ++i)
    narzedzia[i]->OnClick = [this, i, haslo = std::string(hasla[i])](ui::Component*) {
      Sufler(e_, haslo);
      UstawNarzedzie(e_, i + 1);
    };
  BelkiCiagle.OnClick = [this](ui::Component*) {
    StanEdycji& s = e_.Edycja;
    s.BezCiaglosci = !s.BezCiaglosci;
    BelkiCiagle.SetChecked(!s.BezCiaglosci);
    s.PunktyWyboru.clear();
    Prompt("Wybierz węzeł początkowy");
  };
  ZakonczWybor.OnClick = [this](ui::Component*) { okno_.SpeedButtonZakoncz.Click(); };
  zakonczWidoku_ = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this](ui::Component* c) {
    if (ZakonczLukNaTrzechPunktach()) return;
    Zakoncz();
    if (zakonczWidoku_) zakonczWidoku_(c);
  };
}

void EdycjaOkna::PodlaczMysz() {
  mouseDownWidoku_ = okno_.PaintBoxSzkic.OnMouseDown;
  mouseUpWidoku_ = okno_.PaintBoxSzkic.OnMouseUp;
  malujWidoku_ = okno_.PaintBoxSzkic.OnPaint;
  okno_.PaintBoxSzkic.OnPaint = [this](ui::Component* c) {
    if (malujWidoku_) malujWidoku_(c);
    RysujWybrane();
  };
  // While points are picked the rubber line follows the mouse: the last one
  // drawn again (not-XOR) is gone, unless a repaint or a new point came
  // between; then the feedback at the new place.
  ui::MouseMoveEvent ruch = okno_.PaintBoxSzkic.OnMouseMove;
  okno_.PaintBoxSzkic.OnMouseMove = [this, ruch](ui::Component* c, ui::ShiftState s, int x, int y) {
    if (ruch) ruch(c, s, x, y);
    const auto& pw = e_.Edycja.PunktyWyboru;
    if (e_.Edycja.Polecenie == PolecenieEdycji::Brak || gumka_ || pw.empty()) {
      mysz_ = {};
      return;
    }
    ui::Canvas& plotno = okno_.PaintBoxSzkic.Canvas();
    // Any repaint of the sketch (a window paint or a command's own) has
    // taken the last rubber line away already.
    if (punktyGumki_ == pw.size() && odrysowanieGumki_ == e_.Rysunek.NumerOdrysowania) RysujGumke(e_, plotno, mysz_);
    mysz_ = {x, y};
    punktyGumki_ = pw.size();
    PokazWspolrzedneMyszy(e_, plotno, mysz_);
    odrysowanieGumki_ = e_.Rysunek.NumerOdrysowania;
  };
  okno_.PaintBoxSzkic.OnMouseDown = [this](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (okno_.TrybPowiekszaniaOknem || okno_.TrybPowiekszaniaKlikiem || e_.Edycja.Polecenie == PolecenieEdycji::Brak) {
      if (mouseDownWidoku_) mouseDownWidoku_(c, b, s, x, y);
      return;
    }
    if (b == ui::mbLeft) {
      nacisniecie_ = {x, y};
      gumka_ = true;
      return;
    }
    if (b != ui::mbRight) return;
    // The right button closes a polyline or polygon; otherwise it opens the
    // selection popup.
    const NarzedzieWyboru n = e_.Edycja.Narzedzie;
    // The polygon of an area measurement offers its figure menu instead.
    if (e_.Edycja.Polecenie == PolecenieEdycji::PoleWielokata && n == NarzedzieWyboru::Lamana &&
        !e_.Edycja.PunktyWyboru.empty() && MenuFigury) {
      MenuFigury();
      return;
    }
    // The cone of a fragment takes its four points by the left button and
    // leaves the right one to the popup.
    const bool lamana = n == NarzedzieWyboru::Lamana && e_.Edycja.Lamana != RodzajLamanej::Stozek;
    if ((lamana || n == NarzedzieWyboru::Wielokat) && e_.Edycja.Polecenie != PolecenieEdycji::PoleWielokata &&
        !e_.Edycja.PunktyWyboru.empty()) {
      ZakonczLamana();
      return;
    }
    const ui::TPoint p = ui::Mouse().CursorPos();
    PopupMenuWybor.Popup(p.X, p.Y);
  };
  okno_.PaintBoxSzkic.OnMouseUp = [this](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (okno_.TrybPowiekszaniaOknem || okno_.TrybPowiekszaniaKlikiem || e_.Edycja.Polecenie == PolecenieEdycji::Brak) {
      if (mouseUpWidoku_) mouseUpWidoku_(c, b, s, x, y);
      return;
    }
    if (b != ui::mbLeft || !gumka_) return;
    gumka_ = false;
    UstawProstokatWyboru(e_, nacisniecie_.X, nacisniecie_.Y, x, y);
    switch (e_.Edycja.Narzedzie) {
      case NarzedzieWyboru::Okno:
        Klikniecie(e_);
        break;
      case NarzedzieWyboru::Odcinek:
        PunktKlikniecia(e_, x, y);
        if (e_.Edycja.PunktyWyboru.size() >= 2) Klikniecie(e_);
        else if (e_.Edycja.Polecenie == PolecenieEdycji::DodajPrety && !e_.Edycja.PunktyWyboru.empty())
          Prompt("Wybierz węzeł końcowy");
        break;
      case NarzedzieWyboru::Luk:
        // Three points make an arc; the quadrilateral region takes each
        // corner as it comes.
        PunktKlikniecia(e_, x, y);
        if (e_.Edycja.Polecenie == PolecenieEdycji::ObszarCzworokat || e_.Edycja.PunktyWyboru.size() >= 3)
          Klikniecie(e_);
        else if (e_.Edycja.Polecenie == PolecenieEdycji::Luk && !e_.Edycja.PunktyWyboru.empty())
          // The arc's next point: after the centre of the arcs given by
          // their centre its start, else its middle point, then its end.
          Prompt(e_.Edycja.PunktyWyboru.size() >= 2      ? "Wybierz koniec łuku"
                 : e_.Edycja.ParametryLuku.SposobLuku >= 4 ? "Wybierz początek łuku"
                                                           : "Wybierz punkt pośredni");
        break;
      default:
        PunktKlikniecia(e_, x, y);
        if (e_.Edycja.Polecenie == PolecenieEdycji::PoleWielokata) {
          if (auto dalej = e_.Edycja.WykonajNaWezlach) dalej();
          break;
        }
        if (e_.Edycja.Narzedzie == NarzedzieWyboru::Lamana) {
          // A polyline led back to its first node closes itself, as the
          // right button closes it.
          const auto& w = e_.Edycja.PunktyWyboru;
          if (w.size() > 2 && w.front().Numer > 0 && w.back().Numer == w.front().Numer) {
            okno_.SpeedButtonZakoncz.SetEnabled(true);
            Klikniecie(e_);
            break;
          }
          // A plane element and the cone are complete at their fourth point.
          const RodzajLamanej r = e_.Edycja.Lamana;
          if ((r == RodzajLamanej::ElementPlaski || r == RodzajLamanej::Stozek) && w.size() >= 4) {
            Klikniecie(e_);
            break;
          }
          if (PrawyKonczyLamana()) okno_.SpeedButtonZakoncz.SetEnabled(false);
        }
        if (e_.Edycja.Polecenie == PolecenieEdycji::ObszarCzworokat || e_.Edycja.Polecenie == PolecenieEdycji::ObrotOs ||
            (e_.Edycja.Narzedzie == NarzedzieWyboru::Plaszczyzna && e_.Edycja.PunktyWyboru.size() >= 3))
          Klikniecie(e_);
        break;
    }
  };
}

void EdycjaOkna::RozpocznijObszar(int ksztalt) {
  const auto k = static_cast<KsztaltObszaru>(ksztalt);
  // The first quadrilateral of a model without plane elements starts from
  // empty parameters: the dialog then offers the first material and group
  // and divisions from the sides, not what an earlier region of the run left.
  if (k == KsztaltObszaru::Czworokat && e_.LiczbaPlaskich() == 0) e_.Obszary.Obszar = TParametryObszaru{};
  if (e_.LiczbaWezlow() == 0) {
    // An empty model: the first region is drawn as a polygon of its
    // corners; only the quadrilateral and the triangle start one.
    if (k != KsztaltObszaru::Czworokat && k != KsztaltObszaru::Trojkat) return;
    // Free points need a sketch with a scale (a drawing placed on it).
    TPunkt3 q;
    if (!PunktZEkranu(e_, 0, 0, q)) return;
    e_.Obszary.Ksztalt = k;
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::ObszarCzworokat), "Wybierz pierwszy obszar");
    WielokatWybor.SetVisible(true);
    UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Wielokat));
    okno_.PaintBoxSzkic.SetCursor(ui::crCross);
    return;
  }
  e_.Obszary.Ksztalt = k;
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::ObszarCzworokat), "Wybierz odcinek bazowy i wezeł kierunkowy");
  UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Luk));
}

// The free edges drawn under "[B] Pokaż brzegi" are taken anew from the
// elements after a region: the old outline would keep the sides the new
// region now shares and miss its own.
void EdycjaOkna::OdswiezBrzegi() {
  if (okno_.PokazBrzegi.Checked()) ObliczRzutModelu(e_);
}

bool EdycjaOkna::ZakonczLukNaTrzechPunktach() {
  StanEdycji& s = e_.Edycja;
  if (s.Polecenie != PolecenieEdycji::ObszarCzworokat || e_.Obszary.Ksztalt != KsztaltObszaru::Lukowy ||
      s.PunktyWyboru.size() != 3)
    return false;
  const bool zrobiony = WykonajSiatkeObszaru(e_);
  OdswiezBrzegi();
  if (zrobiony) {
    Rozpocznij(e_, static_cast<int>(PolecenieEdycji::ObszarCzworokat), "Wybierz odcinek bazowy i wezeł kierunkowy");
    UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Luk));
    return true;
  }
  s.PunktyWyboru.clear();
  PoZmianie(e_);
  Prompt("Wybierz odcinek bazowy i wezeł kierunkowy");
  return true;
}

void EdycjaOkna::RozpocznijDodawaniePretow(bool zDialogiem) {
  if (zDialogiem) {
    TFormPrzRamy d(e_, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    if (d.ShowModal() != ui::mrOk) return;
    BelkiCiagle.SetChecked(!e_.Edycja.BezCiaglosci);
    // The sketch draws the bars shrunk as the dialog asked.
    okno_.Skurczone.SetChecked(e_.Edycja.SkurczoneNowe);
    if (e_.Edycja.PrzegubyNowychPretow) {
      // The hinge of new bars: a beam hinge of the model type.
      if (!UstawPrzegubNowychPretow(e_)) e_.Edycja.PrzegubyNowychPretow = false;
    }
  }
  // A new model is drawn in a view of ten meshes of the snap grid each way,
  // so that its first nodes have places on the sketch.
  if (e_.LiczbaWezlow() == 0) {
    StanWidoku& w = e_.Widok;
    if (w.SzerokoscSzkicu <= 0) w.SzerokoscSzkicu = okno_.PaintBoxSzkic.Width();
    if (w.WysokoscSzkicu <= 0) w.WysokoscSzkicu = okno_.PaintBoxSzkic.Height();
    const TNaglowekZadania& h = e_.Naglowek();
    DopasujSkaleNowegoModelu(e_, 10 * (h.OczkoX > 0 ? h.OczkoX : 1.0), 10 * (h.OczkoY > 0 ? h.OczkoY : 1.0));
  }
  // The material and section counts of the task's files: an empty task was
  // never read by the model reader, which counts them otherwise.
  if (e_.LiczbaMaterialow == 0) e_.LiczbaMaterialow = static_cast<std::int32_t>(e_.Pliki().MAT.LiczbaRekordow());
  if (e_.LiczbaPrzekrojow == 0) e_.LiczbaPrzekrojow = static_cast<std::int32_t>(e_.Pliki().PRZ.LiczbaRekordow());
  if (e_.Edycja.MaterialNowychPretow == 0 && e_.LiczbaMaterialow > 0) e_.Edycja.MaterialNowychPretow = 1;
  if (e_.Edycja.PrzekrojNowychPretow == 0 && e_.LiczbaPrzekrojow > 0) e_.Edycja.PrzekrojNowychPretow = 1;
  // "Nowy pręt" goes on with the same chain; a new command counts afresh.
  const bool nowyLancuch = e_.Edycja.Polecenie != PolecenieEdycji::DodajPrety;
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::DodajPrety), "Wybierz węzeł początkowy");
  if (nowyLancuch) pretyPrzedLancuchem_ = e_.LiczbaPretow();
  // "Nowy pręt" of the pick menu: the chain breaks, the next bar starts
  // from a node picked anew (the bars' dialog is not asked again).
  UstawNowaWartosc("Nowy pręt", [this] {
    e_.Edycja.PunktyWyboru.clear();
    RozpocznijDodawaniePretow(false);
  });
}

void EdycjaOkna::RozpocznijWyborWezlow(const std::string& prompt, std::function<void()> wykonaj) {
  RozpocznijWyborDlaPolecenia(prompt, std::move(wykonaj), false, false);
}

void EdycjaOkna::RozpocznijWyborDlaPolecenia(const std::string& prompt, std::function<void()> wykonaj, bool prety,
                                             bool odcinek) {
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::WyborDlaPolecenia), prompt.c_str());
  e_.Edycja.WyborWezlow = !prety;
  e_.Edycja.WyborPretow = prety;
  UstawNarzedzie(e_, static_cast<int>(odcinek ? NarzedzieWyboru::Odcinek : NarzedzieWyboru::Okno));
  e_.Edycja.WykonajNaWezlach = std::move(wykonaj);
}

namespace {

// The shown plane elements offered to a pick by their centres; an element
// without a centre (a damaged record) is not offered.
void OfertaPlaskich(Edytor& e) {
  e.DoWyboruPlaskie.assign(e.ElementyPlaskie.size(), 0);
  if (e.SrodkiPlaskich.size() < e.ElementyPlaskie.size()) e.SrodkiPlaskich.resize(e.ElementyPlaskie.size());
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    if (ElementPlaskiWidoczny(e, n) && SrodekPlaskiegoZKontrola(e, n, e.SrodkiPlaskich[k])) e.DoWyboruPlaskie[k] = 1;
  }
}

}  // namespace

void EdycjaOkna::RozpocznijWyborPretow(const std::string& prompt, std::function<void()> wykonaj) {
  RozpocznijWyborDlaPolecenia(prompt, std::move(wykonaj), true, false);
  // Every pick reaches the command, an empty one too: it may look for plane
  // elements inside the pick rectangle.
  e_.Edycja.Polecenie = PolecenieEdycji::WyborPretowDlaPolecenia;
}

void EdycjaOkna::RozpocznijWyborListy(const std::string& prompt, std::function<void()> wykonaj, bool prety) {
  RozpocznijWyborDlaPolecenia(
      prompt,
      [this, wykonaj = std::move(wykonaj)] {
        if (wykonaj) wykonaj();
        // "Zakończ" drops the hook that runs this (a copy of it runs).
        okno_.SpeedButtonZakoncz.Click();
      },
      prety, false);
  // An empty pick reaches the list too: it ends the command.
  e_.Edycja.Polecenie = PolecenieEdycji::WyborPretowDlaPolecenia;
}

void EdycjaOkna::RozpocznijOdczyt(const std::string& prompt, std::function<void()> wykonaj) {
  RozpocznijWyborPretow(prompt, std::move(wykonaj));
  e_.Edycja.TrybOdczytu = true;
}

void EdycjaOkna::RozpocznijWyborPlaskich(const std::string& prompt, std::function<void()> wykonaj) {
  // Only the shown elements can be picked, by their centres; the offer is
  // renewed after every pick, which may have made elements.
  auto oferta = [this] { OfertaPlaskich(e_); };
  RozpocznijWyborPretow(prompt, [oferta, wykonaj = std::move(wykonaj)] {
    if (wykonaj) wykonaj();
    oferta();
  });
  StanEdycji& s = e_.Edycja;
  s.WyborPretow = false;
  s.WyborPlaskich = true;
  oferta();
}

void EdycjaOkna::RozpocznijWyborPlaskichOsi(const std::string& prompt, bool luk, std::function<void()> wykonaj) {
  RozpocznijWyborPlaskich(prompt, std::move(wykonaj));
  OdcinekWybor.SetVisible(true);
  LukWybor.SetVisible(true);
  UstawNarzedzie(e_, static_cast<int>(luk ? NarzedzieWyboru::Luk : NarzedzieWyboru::Odcinek));
}

std::vector<std::int32_t> EdycjaOkna::WybranePlaskie(const Edytor& e) {
  const StanEdycji& s = e.Edycja;
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  const bool przywracanie = e.TrybUsuwaniaElementow == static_cast<int>(TrybUsuwania::PrzywrocPlaskie);
  std::vector<std::int32_t> plaskie;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size() && k < srodki.size(); ++k) {
    const std::int32_t n = static_cast<std::int32_t>(k + 1);
    // While removed elements are restored they are the ones a pick finds.
    if (przywracanie ? e.ElementyPlaskie[k].Wezly[0] >= 0 : !ElementPlaskiWidoczny(e, n)) continue;
    // A window takes the elements whose centres lie inside it, a click
    // those whose centres lie within the click slack.
    if (WProstokacieWyboru(s.Lewy, s.Gorny, s.Prawy, s.Dolny, s.LuzKlikniecia, srodki[k])) plaskie.push_back(n);
  }
  return plaskie;
}

void EdycjaOkna::RozpocznijWyborTrzechWezlow(const std::string& prompt, std::function<void()> wykonaj) {
  RozpocznijWyborDlaPolecenia(prompt, std::move(wykonaj), false, false);
  UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Luk));
}

void EdycjaOkna::RozpocznijWyborPlaszczyzna(const std::string& prompt, std::function<void()> wykonaj) {
  RozpocznijWyborDlaPolecenia(prompt, std::move(wykonaj), false, false);
  UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Plaszczyzna));
}

void EdycjaOkna::RozpocznijWyborPunktow(const std::string& prompt, bool luk, std::function<void()> wykonaj) {
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::PunktyKierunkowe), prompt.c_str());
  UstawNarzedzie(e_, static_cast<int>(luk ? NarzedzieWyboru::Luk : NarzedzieWyboru::Odcinek));
  e_.Edycja.WykonajNaWezlach = std::move(wykonaj);
}

void EdycjaOkna::RozpocznijWyborWielokata(const std::string& prompt, std::function<void()> poWezle) {
  RozpocznijWyborDlaPolecenia(prompt, std::move(poWezle), false, false);
  e_.Edycja.Polecenie = PolecenieEdycji::PoleWielokata;
  UstawNarzedzie(e_, static_cast<int>(NarzedzieWyboru::Lamana));
}

void EdycjaOkna::Rozpocznij(Edytor& e, int polecenie, const char* prompt) {
  okno_.KoniecTrybuEdycji(false, false);
  StanEdycji& s = e.Edycja;
  s.Polecenie = static_cast<PolecenieEdycji>(polecenie);
  s.Lamana = RodzajLamanej::Wybor;
  ++s.NumerWyboru;
  s.OdczytObciazen = false;
  s.TrybOdczytu = false;
  s.Rzutuj = [&e](double x, double y, double z) { return RzutujPunkt(e, {x, y, z}); };
  s.ElementyPrzegubu.clear();
  s.PrzegubyPlaskich = false;
  e.ZbiorWyboru.clear();
  // A removal or restoration pick left without "Zakończ" ends here.
  e.TrybUsuwaniaElementow = 0;
  const bool chain = s.Polecenie == PolecenieEdycji::DodajPrety;
  const bool wezly = chain || s.Polecenie == PolecenieEdycji::PolaczWezly ||
                     s.Polecenie == PolecenieEdycji::PrzesunWezly || s.Polecenie == PolecenieEdycji::ObszarCzworokat ||
                     s.Polecenie == PolecenieEdycji::LustroWezly || s.Polecenie == PolecenieEdycji::WyborDlaPolecenia ||
                     s.Polecenie == PolecenieEdycji::ObrotOs || s.Polecenie == PolecenieEdycji::ObrotWezly ||
                     s.Polecenie == PolecenieEdycji::WstawWezel || s.Polecenie == PolecenieEdycji::PodzialLinia ||
                     s.Polecenie == PolecenieEdycji::Luk || s.Polecenie == PolecenieEdycji::PunktyKierunkowe;
  s.WyborWezlow = wezly;
  s.WyborPretow = !wezly;
  s.WyborPlaskich = false;
  // Bars that the command may pick: the shown ones; hinges only where an
  // end is still free and not on cables.
  e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 0);
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    bool moze = p.Wezel1 > 0 && b < e.WidocznePrety.size() && e.WidocznePrety[b];
    if (s.Polecenie == PolecenieEdycji::PrzegubyPrety) moze = moze && p.RodzajPreta < 2 && (p.Koniec1 == 0 || p.Koniec2 == 0);
    if (s.Polecenie == PolecenieEdycji::Skrzyzowane) moze = moze && p.RodzajPreta < 2;  // cables cross freely
    if (s.Polecenie == PolecenieEdycji::UsuwaniePrzegubow) {
      auto ma = [&](std::uint8_t k) { return s.UsuwanieKoncow ? k > 100 : k >= 1 && k <= 99; };
      moze = moze && (ma(p.Koniec1) || ma(p.Koniec2));
    }
    e.DoWyboruPrety[b] = moze ? 1 : 0;
  }
  s.WezelDoWyboru = e.WidoczneWezly;
  OdswiezPunktyEkranu(e);
  UstawMenuWyboru(true);
  UstawNarzedzie(e, chain ? 2 : 1);
  // The pick popup's item that changes the command's value.
  const bool podzial = s.Polecenie == PolecenieEdycji::PodzielPrety || s.Polecenie == PolecenieEdycji::WstawWezel;
  NowaWartoscWybor.SetVisible(podzial || s.Polecenie == PolecenieEdycji::Przedluz);
  NowaWartoscWybor.SetCaption(podzial ? "Nowy podział" : "Nowa długość");
  nowaWartoscPolecenia_ = nullptr;
  NastepnyWybor.SetVisible(false);
  NastepnyWybor.Default = false;
  okno_.TrybWyboru = true;
  okno_.SpeedButtonZakoncz.SetVisible(true);
  okno_.SpeedButtonZakoncz.SetEnabled(true);
  okno_.Przerysuj();
  Prompt(prompt);
}

void EdycjaOkna::UstawNarzedzie(Edytor& e, int narzedzie) {
  UstawNarzedzieWyboru(e, static_cast<NarzedzieWyboru>(narzedzie));
  StanEdycji& s = e.Edycja;
  // A polyline is ended by the right button, so "Zakończ" waits for it; a
  // plane element may end at three corners and the polygon area measures
  // by "Zakończ", so both keep it. Any other tool gives it back.
  okno_.SpeedButtonZakoncz.SetEnabled(!PrawyKonczyLamana());
  if (s.Polecenie == PolecenieEdycji::Powiel) {
    // The arc of the duplication in plane models (or a shell shown without
    // its bars) picks plane elements by their centres.
    const TypModeluZadania t = e.TypModelu();
    const bool plaskie = t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza ||
                         t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && okno_.TylkoPlyty.Checked());
    s.WyborPlaskich = plaskie && s.Narzedzie == NarzedzieWyboru::Luk;
    s.WyborPretow = !s.WyborPlaskich;
    if (s.WyborPlaskich) OfertaPlaskich(e);
  }
  // The tool a command chooses itself is shown, whatever the option range.
  ui::MenuItem* const narzedzia[] = {&OknoWybor, &OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor};
  if (narzedzie >= 1 && narzedzie <= 6) narzedzia[narzedzie - 1]->SetVisible(true);
  OknoWybor.SetChecked(narzedzie == 1);
  OdcinekWybor.SetChecked(narzedzie == 2);
  LamanaWybor.SetChecked(narzedzie == 3);
  LukWybor.SetChecked(narzedzie == 4);
  WielokatWybor.SetChecked(narzedzie == 5);
  PlaszczWybor.SetChecked(narzedzie == 6);
  Prompt(okno_.TekstPolecenia);
}

// A point of the segment, polyline or polygon: the node under the click, or
// for the node picks a point typed by its coordinates at an empty spot.
void EdycjaOkna::PunktKlikniecia(Edytor& e, int x, int y) {
  StanEdycji& s = e.Edycja;
  TPunkt3 p;
  bool naPlaszczyznie = PunktZEkranu(e, x, y, p);
  if (s.Narzedzie == NarzedzieWyboru::Wielokat) {
    // "[A] Podkład CAD" before the model has plane elements: the corner is
    // the nearest end of an underlay line, when one is near.
    TPunkt3 q;
    ui::TPoint ekran;
    if (e.Widok.PokazCAD && e.LiczbaPlaskich() == 0 && PunktNaPodkladzie(e, x, y, q, ekran)) {
      s.PunktyWyboru.push_back({0, ekran.X, ekran.Y, q.x, q.y, q.z});
      return;
    }
    s.PunktyWyboru.push_back({0, x, y, p.x, p.y, p.z});
    return;
  }
  if (s.WyborPlaskich) {
    // The first offered element whose centre (its icon) lies within the
    // click slack; a click beside every centre gives no point.
    TPunkt3 c;
    const auto& srodki = e.Widok.PunktySrodkowPlaskich;
    for (std::size_t k = 0; k < e.ElementyPlaskie.size() && k < srodki.size(); ++k) {
      const std::int32_t n = static_cast<std::int32_t>(k + 1);
      if (k >= e.DoWyboruPlaskie.size() || !e.DoWyboruPlaskie[k] || !ElementPlaskiWidoczny(e, n)) continue;
      if (!WProstokacieWyboru(x, y, x, y, s.LuzKlikniecia, srodki[k]) || !SrodekPlaskiegoZKontrola(e, n, c)) continue;
      s.PunktyWyboru.push_back({n, srodki[k].X, srodki[k].Y, c.x, c.y, c.z});
      return;
    }
    return;
  }
  if (s.SprowadzaniePodkladu && e.Widok.PokazCAD &&
      std::none_of(s.PunktyWyboru.begin(), s.PunktyWyboru.end(), [](const TPunktWyboru& w) { return w.Numer <= 0; })) {
    // "Sprowadź podkład": an end of an underlay line near the click is the
    // underlay's point, kept with number 0.
    TPunkt3 q;
    ui::TPoint ekran;
    if (PunktNaPodkladzie(e, x, y, q, ekran)) {
      s.PunktyWyboru.push_back({0, ekran.X, ekran.Y, q.x, q.y, q.z});
      return;
    }
  }
  const bool wezlyPrzed = s.WyborWezlow;
  s.WyborWezlow = true;
  std::int32_t n = WyborOknem(e, true);
  s.WyborWezlow = wezlyPrzed;
  if (n == 0 && (s.Polecenie == PolecenieEdycji::PodzialLinia || s.Polecenie == PolecenieEdycji::PunktyKierunkowe)) {
    // The cutting line, and the line or arc of a node command, may pass
    // through free points of the model's plane.
    if (naPlaszczyznie) s.PunktyWyboru.push_back({0, x, y, p.x, p.y, p.z});
    return;
  }
  const bool rogPlaskiego = s.Narzedzie == NarzedzieWyboru::Lamana && s.Lamana == RodzajLamanej::ElementPlaski;
  if (n == 0 && (s.Polecenie == PolecenieEdycji::DodajPrety || rogPlaskiego) && e.Widok.PokazCAD) {
    // "[A] Podkład CAD": the node at the nearest end of an underlay line.
    n = WezelNaPodkladzie(e, x, y);
    if (n > 0) {
      OdswiezPunktyEkranu(e);
      okno_.Przerysuj();
    }
  }
  if (n == 0 && s.Polecenie == PolecenieEdycji::DodajPrety && e.Rysunek.SiatkaWybor && naPlaszczyznie &&
      PunktSiatki(e.Naglowek(), p)) {
    // "Siatka": the node at the nearest grid crossing, made or reused.
    n = WezelWPunkcie(e, p);
    OdswiezPunktyEkranu(e);
    okno_.Przerysuj();
  }
  if (n == 0 && rogPlaskiego && !e.Widok.PokazCAD) {
    if (e.Naglowek().RzutPlaski == 0) {
      // A corner beside every node of a model seen in space: a shell lies
      // in no one plane, so the user projects it first; a plane model is
      // turned onto its own plane, XY.
      if (e.TypModelu() == TypModeluZadania::Powloka) {
        KomunikatEdytora(e_, "UWAGA", "Rzuć model/fragment na jedną z głównych płaszczyzn", "");
        okno_.SpeedButtonZakoncz.Click();
        return;
      }
      okno_.RzutClick(3);
      naPlaszczyznie = PunktZEkranu(e, x, y, p);
    }
    // The free point becomes the corner: the node there, made or reused.
    if (naPlaszczyznie) {
      n = WezelWPunkcie(e, p);
      OdswiezPunktyEkranu(e);
      okno_.Przerysuj();
    }
  }
  if (n == 0) {
    // An empty spot: the node typed by the user, unless "Nie pytaj więcej"
    // was ticked in the point dialog; a model of four nodes or more asks
    // first.
    if (!s.PytajOPunkt || s.SprowadzaniePodkladu) return;
    if (e.LiczbaWezlow() >= 4 &&
        !KomunikatEdytora(e_, "PYTANIE", "Nie wybrano węzła", "Chcesz wpisać współrzędne?", "Tak", "Nie"))
      return;
    if (!naPlaszczyznie) p = {};
    // By the coordinates, or as a vector from (0; 0; 0) or the last picked
    // point; the "M" of each dialog opens the other for the same click.
    std::optional<TPunkt3> punkt;
    for (bool dalej = true; dalej && !punkt;) {
      if (s.WpisPromieniem) {
        std::optional<TPunkt3> ostatni;
        if (!s.PunktyWyboru.empty()) ostatni = PunktWyboru(e, s.PunktyWyboru.back());
        // The vector dialog stands 100 pixels right of and below the
        // dialogs' place, which follows it back.
        TFormPromien d(e_, ostatni);
        ui::TPoint miejsce{okno_.PozycjaOkna.X + 100, okno_.PozycjaOkna.Y + 100};
        if (PokazWMiejscu(d, miejsce) == ui::mrOk) punkt = d.Punkt;
        okno_.PozycjaOkna = {miejsce.X - 100, miejsce.Y - 100};
        dalej = !s.WpisPromieniem;
      } else {
        TFormWspWezla d(e_, p.x, p.y, p.z);
        if (okno_.PokazDialog(d) == ui::mrOk) punkt = TPunkt3{d.X, d.Y, d.Z};
        dalej = s.WpisPromieniem;
      }
    }
    if (!punkt) return;
    n = WezelWPunkcie(e, *punkt);
    s.PunktPoprzedni = std::array<double, 3>{punkt->x, punkt->y, punkt->z};
    OdswiezPunktyEkranu(e);
    okno_.Przerysuj();
  }
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  const ui::TPoint sp = e.Widok.PunktyWezlow[n - 1];
  s.PunktyWyboru.push_back({n, sp.X, sp.Y, w.x, w.y, w.z});
}

// One pick of the running command: its step, then (unless the step left
// its own prompt) the pick cleared and the sketch and the prompt renewed.
bool EdycjaOkna::PrawyKonczyLamana() const {
  const StanEdycji& s = e_.Edycja;
  return s.Narzedzie == NarzedzieWyboru::Lamana && s.Lamana != RodzajLamanej::ElementPlaski &&
         s.Polecenie != PolecenieEdycji::PoleWielokata;
}

// The right button completes a polyline or a polygon: the command takes it
// and "Zakończ" comes back. The pick then ends, unless the command draws one
// figure after another (duplication, the bar chain, a region, a plane
// element, a wall contour), went on to its next stage, or ended itself; the
// hinges' node stage offers the pick popup after each assignment instead.
void EdycjaOkna::ZakonczLamana() {
  StanEdycji& s = e_.Edycja;
  const PolecenieEdycji polecenie = s.Polecenie;
  const std::uint32_t wybor = s.NumerWyboru;
  Klikniecie(e_);
  okno_.SpeedButtonZakoncz.SetEnabled(true);
  if (!okno_.TrybWyboru || s.Polecenie != polecenie || s.NumerWyboru != wybor) return;
  switch (polecenie) {
    case PolecenieEdycji::Powiel:
    case PolecenieEdycji::PowielOs:
    case PolecenieEdycji::DodajPrety:
    case PolecenieEdycji::ObszarCzworokat:
    case PolecenieEdycji::PrzegubyWezly:
    case PolecenieEdycji::Brak:
      return;
    default:
      break;
  }
  if (s.Lamana != RodzajLamanej::Wybor) return;
  okno_.SpeedButtonZakoncz.Click();
}

void EdycjaOkna::Klikniecie(Edytor& e) {
  if (KrokPolecenia(e) == PoKliknieciu::Gotowe) return;
  StanEdycji& s = e.Edycja;
  e.ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  PoZmianie(e);
  Prompt(okno_.TekstPolecenia);
}

EdycjaOkna::PoKliknieciu EdycjaOkna::KrokPolecenia(Edytor& e) {
  StanEdycji& s = e.Edycja;
  switch (s.Polecenie) {
    case PolecenieEdycji::DodajPrety:
      return DodajPretLancucha(e);
    case PolecenieEdycji::PodzielPrety:
      WykonajWybor(e);
      PodzielPrety(e);
      break;
    case PolecenieEdycji::Powiel:
      return PowielWybrane(e);
    case PolecenieEdycji::PowielOs:
      return OsPowielania(e);
    case PolecenieEdycji::PrzegubyPrety:
      return DrugiEtapPrzegubow(e);
    case PolecenieEdycji::PrzegubyWezly: {
      WykonajWybor(e);
      if (e.ZbiorWyboru.empty()) break;
      if (s.PrzegubyPlaskich) PrzypiszPrzegubyObiektowe(e);
      else PrzypiszPrzeguby(e);
      e.ZbiorWyboru.clear();
      s.PunktyWyboru.clear();
      PoZmianie(e);
      Prompt(okno_.TekstPolecenia);
      // Each assignment offers the pick popup: the user picks again or ends.
      const ui::TPoint m = ui::Mouse().CursorPos();
      PopupMenuWybor.Popup(m.X, m.Y);
      return PoKliknieciu::Gotowe;
    }
    case PolecenieEdycji::PolaczWezly:
      WykonajWybor(e);
      PolaczWybraneWezly(e);
      if (s.Polecenie != PolecenieEdycji::PolaczWezly) return PoKliknieciu::Gotowe;  // the target node is picked next
      break;
    case PolecenieEdycji::PrzesunWezly:
      return PrzesunWybraneWezly(e);
    case PolecenieEdycji::ObszarCzworokat:
      return PunktObszaru(e);
    case PolecenieEdycji::LustroWezly:
      return WezlyLustra(e);
    case PolecenieEdycji::LustroPunkty:
      OdbijWybraneWezly(e);
      return PoKliknieciu::Gotowe;
    case PolecenieEdycji::ObrotOs:
      PunktOsi(e);
      return PoKliknieciu::Gotowe;
    case PolecenieEdycji::ObrotWezly:
      ObrocWybraneWezly(e);
      break;
    case PolecenieEdycji::WstawWezel:
      WstawWezelNaPrecie(e, s.OdlegloscWezla, s.KierunekPomiaru);
      break;
    case PolecenieEdycji::Przedluz:
      PrzedluzWybranyPret(e, s.DlugoscPrzedluzenia);
      break;
    case PolecenieEdycji::Prostopadly:
      DodajPretProstopadly(e, s.DlugoscPrzedluzenia, s.KierunekProstopadlego);
      break;
    case PolecenieEdycji::PodzialLinia:
      PodzielPretyLinia(e);
      break;
    case PolecenieEdycji::WyborDlaPolecenia:
      return WyborDlaPolecenia(e);
    case PolecenieEdycji::WyborPretowDlaPolecenia:
      WykonajWybor(e);
      if (auto wykonaj = s.WykonajNaWezlach) wykonaj();
      break;
    case PolecenieEdycji::Luk:
      return LukZPunktow(e);
    case PolecenieEdycji::Skrzyzowane:
      // Pair after pair until "Zakończ".
      WykonajWybor(e);
      PolaczSkrzyzowanePrety(e);
      break;
    case PolecenieEdycji::UsuwaniePrzegubow:
      return UsunPrzegubyWybranych(e);
    case PolecenieEdycji::PunktyKierunkowe:
      // The command takes the points and sets the next pick itself.
      if (auto wykonaj = s.WykonajNaWezlach) wykonaj();
      return PoKliknieciu::Gotowe;
    case PolecenieEdycji::PoleWielokata:
    case PolecenieEdycji::Brak:
      return PoKliknieciu::Gotowe;
  }
  return PoKliknieciu::Odswiez;
}

// The new-bar chain: a bar to the picked node, the chain going on from it.
EdycjaOkna::PoKliknieciu EdycjaOkna::DodajPretLancucha(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const auto pretyPrzed = static_cast<std::int32_t>(e.ElementyPretowe.size());
  const std::int32_t wezlyPrzed = e.LiczbaWezlow();
  edytor::DodajPret(e);  // the command, not the menu item of that name
  // Nodes the step made switch the node icons on.
  const bool noweWezly = e.LiczbaWezlow() > wezlyPrzed;
  if (noweWezly) okno_.PokazWezly.SetChecked(true);
  PoZmianie(e);
  Prompt(s.PunktyWyboru.empty() ? "Wybierz węzeł początkowy" : "Wybierz węzeł końcowy");
  // The step's bars and nodes over the sketch.
  ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
  RysujNowePrety(e, c, pretyPrzed + 1, static_cast<std::int32_t>(e.ElementyPretowe.size()));
  if (noweWezly) RysujNoweWezly(e, c, okno_.PaintBoxSzkic.Width(), okno_.PaintBoxSzkic.Height(), wezlyPrzed);
  return PoKliknieciu::Gotowe;
}

void EdycjaOkna::RozpocznijPowielanie() {
  Sufler(e_, "Elementy/Powiel");
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::Powiel), "Wybierz elementy do powtórzenia");
}

// Duplication: the picked motif of bars and plane elements copied as its
// dialog says.
EdycjaOkna::PoKliknieciu EdycjaOkna::PowielWybrane(Edytor& e) {
  StanEdycji& s = e.Edycja;
  WykonajWybor(e);
  // Plane elements picked by an arc are those whose centres lie on it.
  const bool lukiem = s.WyborPlaskich && s.Narzedzie == NarzedzieWyboru::Luk;
  const std::vector<std::int32_t> prety = lukiem ? std::vector<std::int32_t>{} : e.ZbiorWyboru;
  const std::vector<std::int32_t> plaskie = lukiem ? e.ZbiorWyboru : WybranePlaskie(e);
  if (prety.empty() && plaskie.empty()) return PoKliknieciu::Odswiez;
  // The motif is shown blue while its dialog asks how to copy it.
  s.PretyZebrane = prety;
  s.PlaskieZebrane = plaskie;
  okno_.Przerysuj();
  RysujWybrane();
  s.PowielanieSpiralne = false;
  // "Nie pokazu więcej": the variant and settings of the last dialog.
  if (!s.NiePokazujOkna) {
    Prompt("");
    TFormMotyw d(e, !prety.empty(), !plaskie.empty(), lukiem);
    // The dialog opens where the last dialog was left and leaves its own
    // place there, closed either way.
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (!ok) {
      okno_.SpeedButtonZakoncz.Click();
      return PoKliknieciu::Gotowe;
    }
    // The dialog clears the picked points: a radial copy waits for the
    // next arc.
    s.PunktyWyboru.clear();
  }
  if (!plaskie.empty() && e.NumerKroku == 0) ZapamietajKrok(e);
  if (!s.PowielanieSpiralne && s.WariantPowielania == 5) {
    // Along the radius: the arc's three points give the centre; the plane
    // elements stay pickable, so each click of the arc takes an element's
    // centre.
    s.MotywObrotu.clear();
    e.ZbiorWyboru.clear();
    s.Polecenie = PolecenieEdycji::PowielOs;
    if (s.PunktyWyboru.size() >= 3) return OsPowielania(e);
    okno_.Przerysuj();
    RysujWybrane();
    return PoKliknieciu::Gotowe;
  }
  if (!s.PowielanieSpiralne && s.WariantPowielania != 2 && s.WariantPowielania != 3 && s.WariantPowielania != 6) {
    ZapiszPowielenieMotywu(e, PowielMotyw(e, prety, plaskie), !plaskie.empty());
    s.PretyZebrane.clear();
    s.PlaskieZebrane.clear();
    return PoKliknieciu::Odswiez;
  }
  // A rotation, a mirror, a segment or a spiral: the motif stays blue while
  // the points of its axis, mirror, shift or spiral are picked among the
  // shown nodes.
  const bool lustro = s.WariantPowielania == 3;
  const bool odcinek = s.WariantPowielania == 6;
  const bool spirala = s.PowielanieSpiralne;
  s.MotywObrotu = prety;
  e.ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  s.Polecenie = PolecenieEdycji::PowielOs;
  s.WyborPretow = false;
  s.WyborWezlow = true;
  s.WezelDoWyboru = e.WidoczneWezly;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  if (spirala) {
    UstawNarzedzie(e, static_cast<int>(NarzedzieWyboru::Luk));
  } else if (odcinek) {
    UstawNarzedzie(e, static_cast<int>(NarzedzieWyboru::Odcinek));
  } else if (lustro) {
    UstawNarzedzie(e, static_cast<int>(przestrzenny ? NarzedzieWyboru::Luk : NarzedzieWyboru::Odcinek));
  } else {
    UstawNarzedzie(e, static_cast<int>(przestrzenny ? NarzedzieWyboru::Odcinek : NarzedzieWyboru::Okno));
  }
  okno_.Przerysuj();
  RysujWybrane();
  if (spirala)
    Prompt("Wybieranie promienia i osi spirali");
  else if (odcinek)
    Prompt("Wybierz węzeł motywu i punkt przesunięcia");
  else if (lustro)
    Prompt(przestrzenny ? "Wybierz trzy punkty lustra" : "Wybierz dwa punkty lustra");
  else
    Prompt(przestrzenny ? "Wybierz dwa punkty osi obrotu" : "Wybierz punkt osi obrotu");
  return PoKliknieciu::Gotowe;
}

// The axis of a rotated duplication: in a plane model the node under the
// click or the point of the model's plane there, in a space model the two
// points of the segment. The motif is then copied and the next motif is
// picked.
EdycjaOkna::PoKliknieciu EdycjaOkna::OsPowielania(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  const bool lustro = s.WariantPowielania == 3, odcinek = s.WariantPowielania == 6;
  const std::vector<std::int32_t> prety = s.MotywObrotu, plaskie = s.PlaskieZebrane;
  auto punkt = [](const TPunktWyboru& w) { return TPunkt3{w.x, w.y, w.z}; };
  if (s.PowielanieSpiralne) {
    e.ZbiorWyboru.clear();
    if (s.PunktyWyboru.size() < 3) {
      RysujWybrane();
      return PoKliknieciu::Gotowe;
    }
    ZakonczWyborSpirali(e);
    return PoKliknieciu::Gotowe;
  }
  if (s.WariantPowielania == 5) {
    e.ZbiorWyboru.clear();
    if (s.PunktyWyboru.size() < 3) {
      RysujWybrane();
      return PoKliknieciu::Gotowe;
    }
    // Three points on a line copy nothing; the next motif is awaited.
    ZapiszPowielenieMotywu(
        e, PowielMotywPoPromieniu(e, plaskie, punkt(s.PunktyWyboru[0]), punkt(s.PunktyWyboru[1]), punkt(s.PunktyWyboru[2])),
        true);
    return DalejPowielanie(e);
  }
  if (lustro || odcinek) {
    // The segment (or arc) tool gathered the mirror's points, or the motif
    // node and the point it goes to.
    e.ZbiorWyboru.clear();
    if (s.PunktyWyboru.size() < (lustro && przestrzenny ? 3u : 2u)) {
      RysujWybrane();
      return PoKliknieciu::Gotowe;
    }
    if (odcinek) {
      ZapiszPowielenieMotywu(
          e, PowielMotywOdcinkiem(e, prety, plaskie, punkt(s.PunktyWyboru[0]), punkt(s.PunktyWyboru[1])),
          !plaskie.empty());
    } else {
      TPowielenie p = PowielMotywLustrzanie(e, prety, plaskie, punkt(s.PunktyWyboru[0]), punkt(s.PunktyWyboru[1]),
                                            przestrzenny ? punkt(s.PunktyWyboru[2]) : punkt(s.PunktyWyboru[0]),
                                            s.LustroProstopadle);
      if (!p.Wykonane && s.LustroProstopadle && przestrzenny) {
        // Three points on a line: others are awaited.
        e.ZbiorWyboru.clear();
        s.PunktyWyboru.clear();
        return PoKliknieciu::Gotowe;
      }
      ZapiszPowielenieMotywu(e, std::move(p), !plaskie.empty());
    }
    return DalejPowielanie(e);
  }
  if (!przestrzenny) PunktOsiPlaskiej(e);
  e.ZbiorWyboru.clear();
  if (s.PunktyWyboru.size() < (przestrzenny ? 2u : 1u)) {
    RysujWybrane();
    return PoKliknieciu::Gotowe;
  }
  const TPunktWyboru a = s.PunktyWyboru[0], b = s.PunktyWyboru[przestrzenny ? 1 : 0];
  const bool zrobione = ZapiszPowielenieMotywu(
      e, PowielMotywObrotowo(e, prety, plaskie, {a.x, a.y, a.z}, {b.x, b.y, b.z}), !plaskie.empty());
  e.ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  // No motif node off the axis: other points are awaited.
  if (!zrobione && s.KatPowielania != 0) return PoKliknieciu::Gotowe;
  return DalejPowielanie(e);
}

// Back to the pick of the next motif.
EdycjaOkna::PoKliknieciu EdycjaOkna::DalejPowielanie(Edytor& e) {
  StanEdycji& s = e.Edycja;
  e.ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  s.MotywObrotu.clear();
  s.PretyZebrane.clear();
  s.PlaskieZebrane.clear();
  s.Polecenie = PolecenieEdycji::Powiel;
  s.WyborWezlow = false;
  s.WyborPretow = true;
  UstawNarzedzie(e, static_cast<int>(NarzedzieWyboru::Okno));
  PoZmianie(e);
  Prompt("Wybierz elementy do powtórzenia");
  return PoKliknieciu::Gotowe;
}

// Hinges, first stage: the picked bars (or plane elements) kept, their
// nodes offered next.
EdycjaOkna::PoKliknieciu EdycjaOkna::DrugiEtapPrzegubow(Edytor& e) {
  StanEdycji& s = e.Edycja;
  WykonajWybor(e);
  // A window or a click takes the plane elements whose centres it holds;
  // the line tools have put those on their line into the picked set.
  const bool plaskie = s.WyborPlaskich;
  if (plaskie && s.Narzedzie == NarzedzieWyboru::Okno) e.ZbiorWyboru = WybranePlaskie(e);
  if (e.ZbiorWyboru.empty()) return PoKliknieciu::Odswiez;
  // Second stage: the nodes of the picked elements.
  s.ElementyPrzegubu = e.ZbiorWyboru;
  s.PrzegubyPlaskich = plaskie;
  s.Polecenie = PolecenieEdycji::PrzegubyWezly;
  s.WyborPretow = false;
  s.WyborPlaskich = false;
  s.WyborWezlow = true;
  s.WezelDoWyboru.assign(std::max(e.LiczbaWezlow(), 0), 0);
  auto dodaj = [&](std::int32_t w) {
    if (w >= 1 && w <= e.LiczbaWezlow()) s.WezelDoWyboru[w - 1] = 1;
  };
  for (std::int32_t n : s.ElementyPrzegubu) {
    if (plaskie) {
      if (n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()))
        for (std::int32_t w : e.ElementyPlaskie[n - 1].Wezly) dodaj(w);
    } else if (n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPretowe.size())) {
      dodaj(e.ElementyPretowe[n - 1].Wezel1);
      dodaj(e.ElementyPretowe[n - 1].Wezel2);
    }
  }
  e.ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  // "Nowe pręty" / "Nowe płaskie" go back to the first stage with the same
  // type (or end zone).
  UstawNowaWartosc(plaskie ? "Nowe płaskie" : "Nowe pręty",
                   [this, plaskie, prompt = okno_.TekstPolecenia] { PierwszyEtapPrzegubow(plaskie, prompt); });
  okno_.Przerysuj();
  Prompt("Wybierz węzły");
  return PoKliknieciu::Gotowe;
}

// The picked nodes moved by the vector their dialog asks for.
EdycjaOkna::PoKliknieciu EdycjaOkna::PrzesunWybraneWezly(Edytor& e) {
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty()) return PoKliknieciu::Odswiez;
  RysujWybrane();
  std::vector<std::int32_t> wezly;
  for (std::int32_t n : e.ZbiorWyboru)
    if (n >= 1 && n <= e.LiczbaWezlow()) wezly.push_back(n);
  e.ZbiorWyboru.clear();
  const std::string prompt = okno_.TekstPolecenia;
  // The underlay and the loads placed by points are kept for the undo step.
  const std::int32_t krokPrzed = e.NumerKroku;
  PrzedKrokiem przed = PrzedPrzesunieciem(e, {"CAD", "SPR", "SRU", "DRU"});
  TFormPrzesunWez d(e, wezly, [this, &e] { PoZmianie(e); }, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
  const bool ok = d.ShowModal() == ui::mrOk;
  const bool wpisane = ok && !d.Krokami();
  if (wpisane) PrzesunListeWezlow(e, d.Lista(), d.Przesuniecie, d.BezPodpor(), d.ZPodkladem());
  if (wpisane && d.ZPodkladem() && d.Przesuniecie.Przyrosty) {
    // The distances read out before the underlay moved no longer hold.
    auto& o = e.Opisy.OdczytyRysunku;
    o.erase(std::remove_if(o.begin(), o.end(), [](const TOdczytRysunku& r) { return r.Rodzaj == kOdczytOdleglosci; }),
            o.end());
    // The sketch refitted at the zoom it had: the model and its underlay
    // are seen moved together.
    ObliczRzutyWszystkichWezlow(e);
    DopasujZPowiekszeniem(e);
  }
  // One node of a faulty five-node element moved: its elements are ordered
  // again and written with the nodes.
  const bool plaskie = ok && d.Lista().size() == 1 && UlozPiecioweWezla(e, std::abs(d.Lista()[0]));
  // The bars turned by one moved end are reported when the command ends.
  for (std::int32_t b : d.Odniesienia().PretyDoSprawdzenia)
    if (std::find(e.Edycja.PretyDoSprawdzenia.begin(), e.Edycja.PretyDoSprawdzenia.end(), b) ==
        e.Edycja.PretyDoSprawdzenia.end())
      e.Edycja.PretyDoSprawdzenia.push_back(b);
  // Whatever the dialog's end, the nodes are written with an undo step.
  e.Naglowek().ModelZmieniony = 1;
  if (ZapiszWezly(e).empty() && (!plaskie || ZapiszPlaskie(e).empty())) {
    ZapiszNaglowekZadania(e);
    ZapamietajKrok(e);
    DolaczDoKroku(e, std::move(przed), krokPrzed);
  }
  Prompt(prompt);
  return PoKliknieciu::Odswiez;
}

// A corner of a region of plane elements.
EdycjaOkna::PoKliknieciu EdycjaOkna::PunktObszaru(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (e.LiczbaWezlow() == 0) {
    // The first region of an empty model: its corners are free points; the
    // region is made once they are all picked, and the pick mode then ends.
    const std::size_t rogi = e.Obszary.Ksztalt == KsztaltObszaru::Trojkat ? 3 : 4;
    if (s.PunktyWyboru.size() < rogi) {
      RysujWybrane();
      Prompt("Wybierz pierwszy obszar");
      return PoKliknieciu::Gotowe;
    }
    Prompt("");
    const bool zrobiony = PierwszyObszarZPunktow(e);
    OdswiezBrzegi();
    if (zrobiony)
      for (ui::SpeedButton* b : {&okno_.SpeedButtonElem, &okno_.SpeedButtonWezly}) b->GetFont().Color = ui::clPurple;
    okno_.SpeedButtonZakoncz.Click();
    if (zrobiony) OdswiezSzkic(e);
    okno_.Przerysuj();
    return PoKliknieciu::Gotowe;
  }
  // "Pokaż współrzędne" of the last quadrilateral: each corner node picked
  // is read out on the sketch.
  if (e.Obszary.Obszar.PokazWspolrzedne && !s.PunktyWyboru.empty()) {
    const std::int32_t n = s.PunktyWyboru.back().Numer;
    auto& odczyty = e.Opisy.OdczytyRysunku;
    const bool jest = std::any_of(odczyty.begin(), odczyty.end(), [n](const TOdczytRysunku& o) {
      return o.Rodzaj == kOdczytWspolrzednych && !o.PunktAlternatywny && o.Numer == n;
    });
    if (n >= 1 && n <= e.LiczbaWezlow() && !jest) {
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytWspolrzednych;
      o.Numer = n;
      odczyty.push_back(o);
      e.Rysunek.PokazWsp = true;
      if (PokazWsp) PokazWsp->SetChecked(true);
    }
  }
  // The arch waits for a fourth corner too (the end of its top side over
  // the first pick: fitted arcs); "Zakończ" with three picks makes the
  // concentric arch of the three.
  if (e.Obszary.Ksztalt == KsztaltObszaru::Lukowy && s.PunktyWyboru.size() == 3) {
    if (!TrzyPunktyLuku(e)) {
      s.PunktyWyboru.clear();
      PoZmianie(e);
      Prompt("Wybierz odcinek bazowy i wezeł kierunkowy");
      return PoKliknieciu::Gotowe;
    }
    PoZmianie(e);
    Prompt("Wybierz czwarty wierzchołek lub Zakończ");
    return PoKliknieciu::Gotowe;
  }
  // The worker waits for the fourth corner, refuses collinear corners,
  // or meshes the region; the command then goes on with the next region.
  const bool zrobiony = WykonajSiatkeObszaru(e);
  OdswiezBrzegi();
  if (zrobiony) {
    // The new region is drawn in full: no wire outline, no bars-only filter.
    okno_.Druciany.SetChecked(false);
    okno_.TylkoBelki.SetChecked(false);
    e.Rysunek.TylkoBelki = false;
    Rozpocznij(e, static_cast<int>(PolecenieEdycji::ObszarCzworokat), "Wybierz odcinek bazowy i wezeł kierunkowy");
    UstawNarzedzie(e, static_cast<int>(NarzedzieWyboru::Luk));
    return PoKliknieciu::Gotowe;
  }
  if (e.Obszary.Ksztalt == KsztaltObszaru::Czworokat && s.PunktyWyboru.size() == 3) {
    // The fourth corner is picked near the third: the view is scrolled so
    // that the third lies at least 50 pixels inside the sketch.
    const std::int32_t n = s.PunktyWyboru[2].Numer;
    if (n >= 1 && n <= static_cast<std::int32_t>(e.Widok.PunktyWezlow.size())) {
      constexpr std::int32_t margines = 50;
      const ui::TPoint p = e.Widok.PunktyWezlow[n - 1];
      const auto przesuniecie = [](std::int32_t x, std::int32_t wymiar) {
        if (x < margines) return margines - x;
        if (x > wymiar - margines) return wymiar - margines - x;
        return 0;
      };
      const std::int32_t dx = przesuniecie(p.X, okno_.PaintBoxSzkic.Width());
      const std::int32_t dy = przesuniecie(p.Y, okno_.PaintBoxSzkic.Height());
      if (dx != 0 || dy != 0) PrzesunWidok(e, dx, dy);
    }
  }
  PoZmianie(e);
  Prompt(s.PunktyWyboru.size() == 3 ? "Wybierz czwarty wierzchołek" : "Wybierz odcinek bazowy i wezeł kierunkowy");
  return PoKliknieciu::Gotowe;
}

// The mirror, first stage: the picked nodes kept, the mirror's points next.
EdycjaOkna::PoKliknieciu EdycjaOkna::WezlyLustra(Edytor& e) {
  StanEdycji& s = e.Edycja;
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty()) return PoKliknieciu::Gotowe;
  // The nodes are kept; the points of the mirror come next: two on the
  // sketch of a plane model, three in space.
  s.WezlyPolecenia = e.ZbiorWyboru;
  e.ZbiorWyboru.clear();
  s.PunktyWyboru.clear();
  s.Polecenie = PolecenieEdycji::LustroPunkty;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  UstawNarzedzie(e, przestrzenny ? 4 : 2);
  okno_.Przerysuj();
  Prompt(przestrzenny ? "Wybierz trzy punkty lustra" : "Wybierz dwa punkty lustra");
  return PoKliknieciu::Gotowe;
}

// A pick handed to the command that started it.
EdycjaOkna::PoKliknieciu EdycjaOkna::WyborDlaPolecenia(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (s.Narzedzie == NarzedzieWyboru::Luk) {
    // The three nodes themselves are what the command takes.
    if (auto wykonaj = s.WykonajNaWezlach) wykonaj();
    return PoKliknieciu::Gotowe;
  }
  if (s.Narzedzie == NarzedzieWyboru::Plaszczyzna) {
    // The three points span the command's plane; the next three start anew.
    if (auto wykonaj = s.WykonajNaWezlach) wykonaj();
    return PoKliknieciu::Odswiez;
  }
  WykonajWybor(e);
  // Copies: a command may start its next pick, which replaces the hook.
  if (!e.ZbiorWyboru.empty())
    if (auto wykonaj = s.WykonajNaWezlach) wykonaj();
  return PoKliknieciu::Odswiez;
}

// An arc of bars from its picked points.
EdycjaOkna::PoKliknieciu EdycjaOkna::LukZPunktow(Edytor& e) {
  StanEdycji& s = e.Edycja;
  // A generated arc ends the command; bars on the nodes already on a
  // circular arc leave it waiting for the next arc.
  DodajPretyNaLuku(e);
  if (s.ParametryLuku.LiczbaCzesciLuku > 0 || s.ParametryLuku.RodzajLuku != 1) {
    okno_.SpeedButtonZakoncz.Click();
    PoZmianie(e);
    return PoKliknieciu::Gotowe;
  }
  return PoKliknieciu::Odswiez;
}

// Hinges or bar-end zones deleted from the picked bars.
EdycjaOkna::PoKliknieciu EdycjaOkna::UsunPrzegubyWybranych(Edytor& e) {
  StanEdycji& s = e.Edycja;
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty()) return PoKliknieciu::Odswiez;
  // The command ends by itself when nothing deletable is left.
  if (!UsunPrzegubyWybranychPretow(e, s.UsuwanieKoncow)) {
    okno_.SpeedButtonZakoncz.Click();
    PoZmianie(e);
    return PoKliknieciu::Gotowe;
  }
  return PoKliknieciu::Odswiez;
}

void EdycjaOkna::RozpocznijLustro(bool prostopadle) {
  if (e_.Pliki().WAR.Istnieje() &&
      !KomunikatEdytora(e_, "PYTANIE", "Są obciążenia, które mogą ulec zmianie", "Kontynuować?", "Tak", "Nie"))
    return;
  LustroProstopadle.SetChecked(prostopadle);
  Sufler(e_, "Węzły/Odbij w lustrze");
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::LustroWezly), "Lustrzane odbicie - wybierz węzły");
}

// The picked nodes reflected in the plane of the picked points; the
// command ends after one reflection whatever came of it.
void EdycjaOkna::OdbijWybraneWezly(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const std::vector<TPunktWyboru> p = s.PunktyWyboru;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  if (p.size() < (przestrzenny ? 3u : 2u)) return;
  auto punkt = [](const TPunktWyboru& w) { return TPunkt3{w.x, w.y, w.z}; };
  e.ZbiorWyboru = s.WezlyPolecenia;
  const bool gotowe =
      OdbijWezly(e, punkt(p[0]), punkt(p[1]), przestrzenny ? punkt(p[2]) : punkt(p[0]), LustroProstopadle.Checked());
  if (!gotowe && przestrzenny && LustroProstopadle.Checked()) {
    // Three points on a line: the command waits for other points.
    e.ZbiorWyboru.clear();
    s.PunktyWyboru.clear();
    return;
  }
  okno_.SpeedButtonZakoncz.Click();
  PoZmianie(e);
}

// A point of the rotation's axis: the node under the click or, in a plane
// model, the point of the model's plane there. When the axis is complete
// the nodes to turn are picked.
void EdycjaOkna::PunktOsiPlaskiej(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const std::int32_t n = WyborOknem(e, true);
  TPunkt3 p;
  if (n >= 1 && n <= e.LiczbaWezlow()) {
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    s.PunktyWyboru.push_back({n, s.Lewy, s.Gorny, w.x, w.y, w.z});
  } else if (PunktZEkranu(e, s.Lewy, s.Gorny, p)) {
    s.PunktyWyboru.push_back({0, s.Lewy, s.Gorny, p.x, p.y, p.z});
  }
}

void EdycjaOkna::PunktOsi(Edytor& e) {
  StanEdycji& s = e.Edycja;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  if (!przestrzenny) {
    PunktOsiPlaskiej(e);
    e.ZbiorWyboru.clear();
  }
  if (s.PunktyWyboru.size() < (przestrzenny ? 3u : 1u)) {
    RysujWybrane();
    return;
  }
  s.PunktyOsi = s.PunktyWyboru;
  s.PunktyWyboru.clear();
  e.ZbiorWyboru.clear();
  s.Polecenie = PolecenieEdycji::ObrotWezly;
  UstawNarzedzie(e, static_cast<int>(NarzedzieWyboru::Okno));
  okno_.Przerysuj();
  Prompt("Wybierz węzły do zmiany położenia");
  KomunikatEdytora(e_, "INFORMACJA", "Wybieraj węzły,", "które będą obracane");
}

// The picked nodes turned in the dialog; the axis stays for further picks
// until "Zakończ".
void EdycjaOkna::ObrocWybraneWezly(Edytor& e) {
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty()) return;
  RysujWybrane();
  std::vector<TPunkt3> punkty;
  for (const TPunktWyboru& p : e.Edycja.PunktyOsi) punkty.push_back({p.x, p.y, p.z});
  TFormObrocWez d(e, e.ZbiorWyboru, OsObrotu(e, punkty), [this, &e] { PoZmianie(e); });
  okno_.PokazDialog(d);
  // Nodes turned stay turned however the dialog was closed; a dialog closed
  // without a turn leaves no undo step.
  if (d.Obrocono()) ZakonczObrot(e);
}

void EdycjaOkna::RozpocznijPodzial(Edytor& e) {
  // The first division of a session offers two equal parts.
  if (e.Edycja.LiczbaCzesci < 2) {
    e.Edycja.LiczbaCzesci = 2;
    e.Edycja.Rowno = true;
  }
  TFormPodzBelek d(e);
  if (d.ShowModal() != ui::mrOk) return;
  if (d.ZmienionoDlugoscMinimalna)
    PiszNaSzkicu(e, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), e.Rysunek.KolorFioletowy,
                 "Zmieniono długość minimalną pręta na: " + d.EditDlMin.Text(), okno_.PaintBoxSzkic.Height() / 2);
  if (e.Edycja.PodzialB) {
    Rozpocznij(e, static_cast<int>(PolecenieEdycji::WstawWezel), "Wybierz pręty do podziału");
    UstawNarzedzie(e, static_cast<int>(NarzedzieWyboru::Odcinek));
  } else {
    Rozpocznij(e, static_cast<int>(PolecenieEdycji::PodzielPrety), "Wybierz pręty do podziału");
  }
}

bool EdycjaOkna::DlugoscPrzedluzenia(Edytor& e, const char* naglowek, const char* etykieta) {
  okno_.KoniecTrybuEdycji(false, false);
  double& L = e.Edycja.DlugoscPrzedluzenia;
  std::string tekst = L == 0 ? "1 m" : FormatujWartosc(e_.Liczby, 0, 4, 2, L) + " m";
  if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 6, naglowek, etykieta, tekst, okno_.PozycjaOkna)) return false;
  L = TekstNaLiczbe(e_.Liczby, tekst);
  return true;
}

void EdycjaOkna::PokazMenuPrzegubow() {
  TNaglowekZadania& h = e_.Naglowek();
  const std::uint8_t typ = h.TypModelu;
  // The prompter of the model's hinges: bar ends in bar models, hinge lines
  // in walls, axisymmetric models and plates, both in shells.
  Sufler(e_, typ <= 6 ? "Przeguby w Ramie" : typ <= 8 ? "Przeguby w Tarczy" : typ == 9 ? "Przeguby w Płycie"
                                                                                    : "Przeguby w Obiekcie");
  const bool F = okno_.SpeedButtonMenu.Down();
  const PlikiZadania& pl = e_.Pliki();
  int B = 0, H = 0;
  for (std::size_t b = 0; b < e_.ElementyPretowe.size(); ++b) {
    const TPret& p = e_.ElementyPretowe[b];
    if (p.Wezel1 <= 0) continue;
    if (b < e_.WidocznePrety.size() && e_.WidocznePrety[b]) ++B;
    if ((p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99)) ++H;
  }
  const bool P = std::any_of(e_.WidocznePlaskie.begin(), e_.WidocznePlaskie.end(), [](std::uint8_t f) { return f; });
  const bool pretowy = typ >= 1 && typ <= 6;
  if (typ == 10) {
    BelkowyPrg.SetVisible(B >= 1);
    KulowyPrg.SetVisible(B >= 1 && F);
    TeleskopowyPrg.SetVisible(B >= 1 && F);
    DefiniowanyPrg.SetVisible(B >= 1 && F);
    UsunWszystkiePrg.SetVisible((B >= 1 && H >= 1) || (P && (pl.PGO.Istnieje() || pl.PGP.Istnieje())));
    OdlMinPrg.SetVisible(F && B >= 1);
  } else {
    BelkowyPrg.SetVisible(pretowy);
    KulowyPrg.SetVisible(typ == 6 && F);
    TeleskopowyPrg.SetVisible((typ <= 4 || typ == 6) && F);
    DefiniowanyPrg.SetVisible(pretowy && F);
    UsunWszystkiePrg.SetVisible(H >= 1 || pl.PGP.Istnieje());
    OdlMinPrg.SetVisible(F && (typ == 5 || typ == 6));
  }
  // Picked deletion works on bars: shown where bars carry hinges.
  UsunWybranePrg.SetVisible(H >= 1 && B >= 1);
  UstawMenuOdczytuPrzegubow(B, H, P);
  if (h.DlugoscPrzegubu == 0) h.DlugoscPrzegubu = 0.01f;
  OdlMinPrg.SetCaption("Odl.min.(" + FormatujWartosc(e_.Liczby, 0, 4, 4, h.DlugoscPrzegubu) + " m)");
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuPrzeguby.Popup(m.X, m.Y);
}

void EdycjaOkna::ZadajPrzeguby(TRodzajPrzegubu rodzaj, const char* naglowek) {
  TTypPrzegubu& opis = e_.OpisPrzegubu;
  // A named kind starts afresh with its own freedoms; a defined hinge
  // keeps the last description.
  if (PrzegubStalychSwobod(rodzaj)) opis = TTypPrzegubu{};
  opis.Rodzaj = rodzaj;
  if (rodzaj == TRodzajPrzegubu::Belkowy) opis.Zwolnione[4] = opis.Zwolnione[5] = 1;
  if (rodzaj == TRodzajPrzegubu::Kulowy) opis.Zwolnione[3] = opis.Zwolnione[4] = opis.Zwolnione[5] = 1;
  if (rodzaj == TRodzajPrzegubu::Teleskopowy) opis.Zwolnione[0] = 1;
  TFormOpisPrg d(e_, naglowek);
  if (!PokazDialog(d)) return;
  DopiszTypPrzegubu(e_);
  if (e_.NumerTypu <= 0) return;
  RozpocznijPrzypisaniePrzegubow(rodzaj);
}

void EdycjaOkna::RozpocznijPrzypisaniePrzegubow(TRodzajPrzegubu rodzaj) {
  e_.Naglowek().PokazPrzeguby = 1;
  // An object hinge of a shell whose plane elements alone are shown joins
  // plane elements to nodes; every other hinge goes to bar ends.
  const bool plaskie =
      rodzaj == TRodzajPrzegubu::Obiektowy && e_.TypModelu() == TypModeluZadania::Powloka && JestWidocznyPlaski(e_) && !JestWidocznyPret(e_);
  PierwszyEtapPrzegubow(plaskie, plaskie ? "Przeguby - wybierz płaskie" : "Przeguby - wybierz pręty");
  // In bar models a new assignment may also change hinges already given:
  // every shown bar but a cable is offered, both ends hinged or not.
  const std::uint8_t typ = e_.Naglowek().TypModelu;
  if (plaskie || typ < 1 || typ > 6) return;
  for (std::size_t b = 0; b < e_.ElementyPretowe.size() && b < e_.DoWyboruPrety.size(); ++b) {
    const TPret& p = e_.ElementyPretowe[b];
    if (p.Wezel1 > 0 && b < e_.WidocznePrety.size() && e_.WidocznePrety[b] && p.RodzajPreta < 2)
      e_.DoWyboruPrety[b] = 1;
  }
  okno_.Przerysuj();
}

void EdycjaOkna::PierwszyEtapPrzegubow(bool plaskie, const std::string& prompt) {
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::PrzegubyPrety), prompt.c_str());
  // "Dalsze węzły": the default item of the pick popup while the elements
  // are picked.
  NastepnyWybor.SetCaption("Dalsze węzły");
  NastepnyWybor.SetChecked(false);
  NastepnyWybor.SetVisible(true);
  NastepnyWybor.Default = true;
  if (!plaskie) return;
  StanEdycji& s = e_.Edycja;
  s.WyborPretow = false;
  s.WyborPlaskich = true;
  OfertaPlaskich(e_);
  OdcinekWybor.SetVisible(true);
  okno_.Przerysuj();
  Prompt(prompt);
}

bool EdycjaOkna::PokazDialog(ui::Form& d) {
  okno_.KoniecTrybuEdycji(false, false);
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  if (!ok) okno_.KoniecTrybuEdycji(true, true);
  return ok;
}

void EdycjaOkna::RozpocznijUsuwaniePrzegubow(bool konce) {
  if (!konce) {
    const WyborRodzajuElementow w = UsuwanieNaPretach(e_);
    if (w == WyborRodzajuElementow::Zamkniete) return;
    Sufler(e_, "Przeguby/Usuń");
    // Without bars carrying hinges the hinges at nodes are picked.
    if (w == WyborRodzajuElementow::Powloki) {
      RozpocznijUsuwanieWezlow();
      return;
    }
  }
  e_.Edycja.UsuwanieKoncow = konce;
  Rozpocznij(e_, static_cast<int>(PolecenieEdycji::UsuwaniePrzegubow),
             konce ? "Usuwanie końców - wybierz pręty" : "Usuwanie przegubów - wybierz pręty");
}

void EdycjaOkna::RozpocznijPrzedluzanie(int kierunek) {
  Sufler(e_, "Elementy/Przedłuż");
  if (!DlugoscPrzedluzenia(e_, kierunek == 0 ? "Przedłużanie" : "Prostopadły", "Długość pręta")) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  // Compared as the task keeps lengths (single precision), so that the
  // minimum typed as it is shown counts as equal.
  if (static_cast<float>(e_.Edycja.DlugoscPrzedluzenia) <= static_cast<float>(DlugoscMinimalnaZadania(e_.Naglowek()))) {
    KomunikatEdytora(e_, "UWAGA", "Za mała długość pręta", "");
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  e_.Edycja.KierunekProstopadlego = static_cast<std::uint8_t>(kierunek);
  Rozpocznij(e_, static_cast<int>(kierunek == 0 ? PolecenieEdycji::Przedluz : PolecenieEdycji::Prostopadly),
             "Wybierz pręty");
  // A square bar in the spatial view takes a third point for its side.
  const bool luk = kierunek != 0 && RzutSzkicu(e_) == 0;
  UstawNarzedzie(e_, static_cast<int>(luk ? NarzedzieWyboru::Luk : NarzedzieWyboru::Odcinek));
  // New bars grow from the ends of the bars: only those nodes are points
  // of the pick.
  WezlyKoncowWidocznychPretow(e_);
  TylkoNarzedziePolecenia();
  okno_.Przerysuj();
}

// The worker of the running command reads the points of the tool it chose:
// the pick popup offers no other tool and no tolerance, only "Zakończ".
void EdycjaOkna::TylkoNarzedziePolecenia() {
  for (ui::MenuItem* m : {&OknoWybor, &OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor})
    m->SetVisible(m->Checked());
  OdchylkaWybor.SetVisible(false);
  ZakonczWybor.SetVisible(true);
  okno_.SpeedButtonZakoncz.SetVisible(true);
}

// "Nowy podział" or "Nowa długość" of the pick popup: the command's value
// changed without leaving the pick; cancelling the dialog ends the pick.
void EdycjaOkna::UstawNowaWartosc(const std::string& podpis, std::function<void()> polecenie) {
  nowaWartoscPolecenia_ = std::move(polecenie);
  NowaWartoscWybor.SetCaption(podpis);
  NowaWartoscWybor.SetVisible(true);
}

void EdycjaOkna::NowaWartosc(Edytor& e) {
  StanEdycji& s = e.Edycja;
  if (nowaWartoscPolecenia_) {
    // A copy: the command may start a new pick, which clears the hook.
    const std::function<void()> polecenie = nowaWartoscPolecenia_;
    polecenie();
    return;
  }
  if (s.Polecenie == PolecenieEdycji::Przedluz) {
    // The main window's buttons stay off: the pick goes on.
    const bool ok = DlugoscPrzedluzenia(e, "Przedłużanie", "Długość belki");
    if (!ok) {
      okno_.SpeedButtonZakoncz.Click();
      return;
    }
    // Unlike the start of the command this accepts the minimum length.
    const double min = DlugoscMinimalnaZadania(e.Naglowek());
    if (s.DlugoscPrzedluzenia < min) {
      s.DlugoscPrzedluzenia = min;
      KomunikatEdytora(e_, "INFORMACJA", "Przyjęto długość: " + FormatujWartosc(e_.Liczby, 0, 4, 4, min) + "m", "");
    }
    return;
  }
  if (s.Polecenie != PolecenieEdycji::PodzielPrety && s.Polecenie != PolecenieEdycji::WstawWezel) return;
  // A chain (division B) or the full range is picked by a segment, bars
  // of division A otherwise by a window.
  const bool bylB = s.PodzialB, bylOdcinek = s.PodzialB || s.PelnyZakres;
  TFormPodzBelek d(e);
  if (d.ShowModal() != ui::mrOk) {
    okno_.SpeedButtonZakoncz.Click();
    return;
  }
  if (d.ZmienionoDlugoscMinimalna)
    PiszNaSzkicu(e, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), e.Rysunek.KolorFioletowy,
                 "Zmieniono długość minimalną pręta na: " + d.EditDlMin.Text(), okno_.PaintBoxSzkic.Height() / 2);
  const bool odcinek = s.PodzialB || s.PelnyZakres;
  if (s.PodzialB == bylB && odcinek == bylOdcinek) {
    // The same variant and pick: the band is written anew across its whole
    // width, so the new number of pieces replaces the old one.
    OdswiezOpisWyboru(e, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), okno_.TekstPolecenia);
    Prompt(okno_.TekstPolecenia);
    return;
  }
  s.Polecenie = s.PodzialB ? PolecenieEdycji::WstawWezel : PolecenieEdycji::PodzielPrety;
  s.WyborWezlow = s.PodzialB;
  s.WyborPretow = !s.PodzialB;
  if (odcinek != bylOdcinek)
    UstawNarzedzie(e, static_cast<int>(odcinek ? NarzedzieWyboru::Odcinek : NarzedzieWyboru::Okno));
  okno_.Przerysuj();
}

void EdycjaOkna::Zakoncz() {
  StanEdycji& s = e_.Edycja;
  // The next typed node is asked for by its coordinates again, and the
  // next command's first typed point has no previous one.
  s.WpisPromieniem = false;
  s.PunktPoprzedni.reset();
  s.SprowadzaniePodkladu = false;
  NastepnyWybor.SetVisible(false);
  NastepnyWybor.Default = false;
  if (!s.PretyDoSprawdzenia.empty()) {
    // Bars with a reference point and one moved end: their ends marked and
    // the bars shown alone for a look at their sections.
    s.PunktyWyboru.clear();
    for (std::int32_t b : s.PretyDoSprawdzenia)
      if (b >= 1 && b <= e_.LiczbaPretow())
        for (std::int32_t w : {e_.ElementyPretowe[b - 1].Wezel1, e_.ElementyPretowe[b - 1].Wezel2})
          if (w >= 1 && w <= e_.LiczbaWezlow()) {
            const ui::TPoint q = RzutujPunkt(e_, {e_.WspolrzedneWezlow[w - 1].x, e_.WspolrzedneWezlow[w - 1].y,
                                                  e_.WspolrzedneWezlow[w - 1].z});
            s.PunktyWyboru.push_back(TPunktWyboru{w, q.X, q.Y, 0, 0, 0});
          }
    okno_.TylkoBelkiClick();
    RysujWybrane();
    KomunikatEdytora(e_, "INFORMACJA", "Proszę sprawdzić przekroje", "");
    s.PretyDoSprawdzenia.clear();
  }
  s.Polecenie = PolecenieEdycji::Brak;
  s.OdczytObciazen = false;
  s.TrybOdczytu = false;
  s.PowielanieSpiralne = false;
  s.NiePokazujOkna = false;
  s.PunktyWyboru.clear();
  s.ElementyPrzegubu.clear();
  s.PrzegubyPlaskich = false;
  s.WezlyLaczone.clear();
  s.WezlyPolecenia.clear();
  s.PunktyOsi.clear();
  s.WezelDoWyboru.clear();
  s.WykonajNaWezlach = nullptr;
  s.PretyZebrane.clear();
  s.MotywObrotu.clear();
  s.PlaskieZebrane.clear();
  s.PunktyUkladu.clear();
  s.PunktyDefinicji.clear();
  s.WezlyRobocze.clear();
  // A list of elements is shown until its command ends.
  e_.Opisy.ListaBiezaca.clear();
  e_.Opisy.RodzajListy = 0;
  e_.ZbiorWyboru.clear();
  // A removal or restoration pick ends with the command.
  e_.TrybUsuwaniaElementow = 0;
  UstawMenuWyboru(false);
  Prompt("");
  if (!PodpowiedzOtwarta()) Sufler(e_, "Wybór");
}

void EdycjaOkna::PoZmianie(Edytor& e) {
  OdswiezPunktyEkranu(e);
  okno_.Przerysuj();
  okno_.UstawZakresOpcji();
  RysujWybrane();
}

// The prompt band at the top of the sketch with the tool's name at its right,
// and the same prompt in the status bar.
void EdycjaOkna::Prompt(const std::string& tekst) {
  okno_.TekstPolecenia = tekst;
  auto& panele = okno_.StatusBar1.Panels;
  if (panele.size() < 14) panele.resize(14);
  panele[7].Text = tekst;
  panele[7].Width = tekst.empty() ? 0 : static_cast<int>(tekst.size()) * 7 + 20;
  RysujOpisWyboru(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), tekst);
}

// The picked points as small squares (the picked bars are the painter's).
void EdycjaOkna::RysujWybrane() {
  if (e_.Edycja.Polecenie == PolecenieEdycji::Brak) return;
  ui::Canvas& c = okno_.PaintBoxSzkic.Canvas();
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Color = e_.Rysunek.KolorCzerwony;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsClear;
  for (const TPunktWyboru& p : e_.Edycja.PunktyWyboru) c.Rectangle(p.X - 4, p.Y - 4, p.X + 5, p.Y + 5);
  // The points of the rotation's axis and the defining points of a line or
  // an arc as crosses, a line's two joined.
  auto krzyz = [&](const TPunktWyboru& p) {
    const ui::TPoint q = RzutujPunkt(e_, {p.x, p.y, p.z});
    c.MoveTo(q.X - 6, q.Y - 6);
    c.LineTo(q.X + 7, q.Y + 7);
    c.MoveTo(q.X - 6, q.Y + 6);
    c.LineTo(q.X + 7, q.Y - 7);
    return q;
  };
  for (const TPunktWyboru& p : e_.Edycja.PunktyOsi) krzyz(p);
  std::vector<ui::TPoint> definicja;
  for (const TPunktWyboru& p : e_.Edycja.PunktyDefinicji) definicja.push_back(krzyz(p));
  if (definicja.size() == 2) {
    c.MoveTo(definicja[0].X, definicja[0].Y);
    c.LineTo(definicja[1].X, definicja[1].Y);
  }
  // In space models the local axes of the axis plane at its first point,
  // which the dialog's "Współrzędną y`" and "z`" name.
  const auto& os = e_.Edycja.PunktyOsi;
  if (e_.Edycja.Polecenie == PolecenieEdycji::ObrotWezly && os.size() >= 3 && ModelPrzestrzenny(e_.TypModelu()))
    RysujOsiePlaszczyzny(e_, c, {os[0].x, os[0].y, os[0].z}, {os[1].x, os[1].y, os[1].z}, {os[2].x, os[2].y, os[2].z});
  Prompt(okno_.TekstPolecenia);
  // The hinge's nodes are asked for in the middle, over the band.
  RysujPytanieOWezlyPrzegubu(e_, c, okno_.PaintBoxSzkic.Width(), okno_.PaintBoxSzkic.Height(), okno_.TekstPolecenia);
}

}  // namespace qd6::edytor
