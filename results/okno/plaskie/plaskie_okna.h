#pragma once
// The surface results of the results window: the buttons "Momenty",
// "Siły tnące" and "Naprężenia" of plane-element models, the
// popup menus of plate moments, membrane forces, transverse forces,
// and surface stresses (presentation, component,
// isoline labels, the deformed model), the colour legend panel and the
// isoline legend panel that the map painters fill, and the component
// buttons of PanelSklad.
//
// The menus' check marks are kept equal to Wyniki::Plaskie.Menu, which the
// surface services and painters read.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/stan_list.h"
#include "results/stan_plaskich.h"
#include "results/warstwy.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;
struct ZelbetOkna;
struct RysyOkna;
struct UgieciaZelbOkna;
struct PowlokaZelbetuOkna;
struct ObszarPowlokiOkna;
struct LegendyProjektuOkna;

// The popup menu of one surface layer, its items made from a table so that
// each keeps its own name for scripts.
struct MenuWarstwyPlaskiej {
  MenuWarstwyPlaskiej(ui::Form& forma, const std::string& nazwa);
  ~MenuWarstwyPlaskiej();
  ui::PopupMenu Menu;
  std::vector<std::unique_ptr<ui::MenuItem>> Pozycje;
  // The radio items of the presentation and their kinds.
  std::vector<std::pair<ui::MenuItem*, Prezentacja>> Prezentacje;
  // The component items with their codes (the code stored in the layer's
  // component switch).
  std::vector<std::pair<ui::MenuItem*, int>> Skladowe;
  // "Bez opisu", "Rzadko", "Normalnie", "Gęsto" and their label spacing.
  std::vector<std::pair<ui::MenuItem*, int>> OpisyIzolinii;
  ui::MenuItem* Ugiety = nullptr;  // "Model ugięty"

  ui::MenuItem* Dodaj(ui::MenuItem* rodzic, const std::string& nazwa, const std::string& napis, int grupa = 0);
  ui::MenuItem* Pozycja(const std::string& nazwa) const;
  // The isoline labels under `rodzic`: "Bez opisu", "Rzadko", "Normalnie",
  // "Gęsto" (named BezOpisu, Rzadko, Normalnie, Gesto + `przyrostek`) with
  // their label spacing 0, 50, 20, 5, kept in OpisyIzolinii; a click gives
  // `klik` the item and its spacing.
  void DodajOpisyIzolinii(ui::MenuItem* rodzic, const std::string& przyrostek,
                          const std::function<void(ui::MenuItem*, int)>& klik);
};

// "Wygląd.." of a surface menu shown exactly while its courses are.
void UstawPozycjeWygladu(MenuWarstwyPlaskiej& m, bool przebiegi);

// One item of a layer menu: its name, its text and its code.
struct OpisPozycji {
  const char* nazwa;
  const char* napis;
  int kod;
};

// One component button as a layer's row describes it: caption, hint,
// pressed, offered, and the font colour where the row gives one.
// A small square button of a legend panel; the four corner buttons of a
// floating panel (left top, right top, left bottom, right bottom, named by
// their suffixes) at their places, the one of the starting corner hidden,
// a click calling `klik` with the corner 0..3.
std::unique_ptr<ui::SpeedButton> przycisk(ui::Panel& panel, const char* nazwa, const char* napis, int x, int y);
void PrzyciskiRogow(ui::Panel& panel, const std::string& przedrostek, const std::array<const char*, 4>& rogi,
                    const std::array<std::array<int, 2>, 4>& miejsca, int poczatkowy,
                    const std::array<std::unique_ptr<ui::SpeedButton>*, 4>& przyciski,
                    const std::function<void(int)>& klik);

struct OpisPrzyciskuSkladowej {
  std::string napis, podpowiedz;
  bool wcisniety = false, widoczny = false;
  std::optional<ui::Color> kolor{};
};

struct PowierzchnieOkna {
  PowierzchnieOkna(Wyniki& w, TFormWyniki& okno);
  ~PowierzchnieOkna();
  TFormWyniki& Okno;
  Wyniki& w_;

  MenuWarstwyPlaskiej Mom, Tar, Tnace, Sig;
  // A shell's choice between transverse and membrane forces.
  ui::PopupMenu PopupMenuTT;
  ui::MenuItem PoprzeczneTT{&PopupMenuTT, "PoprzeczneTT", "Poprzeczne"};
  ui::MenuItem TarczoweTT{&PopupMenuTT, "TarczoweTT", "Tarczowe"};

  // The colour legend: the unit, 20 swatches and 21 value labels; the
  // corner and close buttons.
  std::unique_ptr<ui::Label> LabelJedn;
  std::unique_ptr<ui::Bevel> Bevel1;  // the frame of the labels and boxes
  std::vector<std::unique_ptr<ui::Panel>> Pola;
  std::vector<std::unique_ptr<ui::Label>> EtykietyM;
  std::unique_ptr<ui::SpeedButton> SpeedButtonZamknij, SpeedButtonLG, SpeedButtonPG, SpeedButtonLD, SpeedButtonPD;
  // The isoline legend: the unit and ten labels.
  std::unique_ptr<ui::Label> LabelWjedn;
  std::vector<std::unique_ptr<ui::Label>> EtykietyW;
  std::unique_ptr<ui::SpeedButton> SpeedButtonWZamknij, SpeedButtonWLG, SpeedButtonWPG, SpeedButtonWLD, SpeedButtonWPD;
  // The component buttons SpeedButtonSk1..10 stacked on Bevel6, the close
  // and corner buttons.
  std::vector<std::unique_ptr<ui::SpeedButton>> PrzyciskiSkladowych;
  std::unique_ptr<ui::Bevel> Bevel6;
  std::unique_ptr<ui::SpeedButton> SpeedButtonSkladZamknij, SpeedButtonSkladLG, SpeedButtonSkladPG,
      SpeedButtonSkladLD, SpeedButtonSkladPD;

  // The leading stress component of a shell's stress envelope
  // (panel_wiodacej_okna.cpp): three buttons below PanelSklad, the one of
  // the leading component down; a click leads the envelope by it.
  std::unique_ptr<ui::Panel> PanelWiodaca;
  std::unique_ptr<ui::SpeedButton> SpeedButtonObwX, SpeedButtonObwY, SpeedButtonObwXY;
  // PanelWiodaca hidden, then shown for a shell's stress layer.
  void PokazPanelSkladowych();

  // The strain layer's menu (PopupMenuEps), entered by "Odkształcenia".
  std::unique_ptr<MenuWarstwyPlaskiej> Eps;
  void SpeedButtonEpsClick();

  // The RC design button and the reinforcement menu.
  std::unique_ptr<ZelbetOkna> Zelbet;
  // The crack button and the crack menu.
  std::unique_ptr<RysyOkna> Rysy;
  // The deflections of cracked plates ("Ugięcia SGU").
  std::unique_ptr<UgieciaZelbOkna> UgieciaZelb;
  // The shell's reinforcement states and PanelPowloka.
  std::unique_ptr<PowlokaZelbetuOkna> Powloka;
  // The shell menu of the design code and the region of a new place.
  std::unique_ptr<ObszarPowlokiOkna> ObszarPowloki;
  // The mouse over the picture during the picks of the RC design (a shell
  // region, the crack read-out); true when the event was theirs.
  bool MyszZelbetu(bool wDol, int x, int y);
  // The capacity and section-class legends of the design layers.
  std::unique_ptr<LegendyProjektuOkna> Projekt;
  // The sixteen corner buttons of the four legend panels shown.
  void PokazPrzyciskiLegendy();

  std::array<int, 2> MiejsceLegendy{0, 0};  // left, top of PanelLegenda (top 1: at the top edge, else the bottom)
  int WybranyKolor = 0;                     // the swatch last clicked

  // Enters a surface layer from its button: the layer before it closed on
  // a fresh entry, "Mapy" and the first component checked, the results
  // read, the picture painted, the button purple, the menu at the mouse.
  void WlaczWarstwe(WarstwaRysunku warstwa);
  // The handlers of the layer buttons.
  void SpeedButtonMomentyClick();
  void SpeedButtonTnaceClick();
  void LabelNaprezeniaClick();
  // A component button of PanelSklad (1..10).
  void PrzyciskSkladowejClick(int n);
  // PanelSklad from the rows of the ten buttons: each written, the offered
  // ones stacked from the top of Bevel6, the panel sized and shown when
  // `pokaz` and one offered button is down.
  void UlozPanelSkladowych(const std::array<OpisPrzyciskuSkladowej, 10>& B, bool pokaz = true);
  // The values of the shown layer again (from its results with `odczyt`),
  // then the picture and the variant's caption.
  void Przelicz(bool odczyt);
  // "Przebiegi" of the moment, membrane-force, transverse-force, stress and
  // strain menus (przebiegi_plaskie_okna.cpp): added once, each enters its
  // layer with the courses as its presentation and starts the line pick.
  void DodajPozycjePrzebiegow();
  // "Wykresy" of the same menus: the pick of a diagram line of plane
  // elements for the diagram window.
  void DodajPozycjeWykresow();
  void PrzebiegClick(MenuWarstwyPlaskiej& m, ui::MenuItem* pozycja);
  // "Wspólny układ" of the moment, transverse, membrane and stress menus
  // (uklad_wspolny_okna.cpp): added once; all four checked while a common
  // system exists.
  void DodajPozycjeUkladuWspolnego();
  void ZaznaczUkladWspolny();
  // "Zapisz do Płyty" of the stress menu: the first two in-plane values of
  // every plane element as shown (a shell's in its common system) to the
  // .SIT file chosen, from which the plate's RC data read the stresses
  // of shrinkage or temperature.
  void ZapiszDoPlytyClick();
  // "Model ugięty" of the five surface menus unchecked and the deformed
  // model off.
  void WylaczModeleUgiete();
  // "Przedział.." of the stress and subgrade maps (przedzial_mapy_okna.cpp).
  void PrzedzialMapy();

 private:
  MenuWarstwyPlaskiej& MenuWarstwy(WarstwaRysunku warstwa);
  WarstwaRysunku WarstwaMenu(const MenuWarstwyPlaskiej& m) const;
  Prezentacja& PrezentacjaWarstwy(WarstwaRysunku warstwa);
  std::uint8_t* SkladowaWarstwy(WarstwaRysunku warstwa);
  // The check marks of a layer's menu from the state.
  void ZaznaczMenu(MenuWarstwyPlaskiej& m);
  void UstawPokazOdczytow(MenuWarstwyPlaskiej& m);
  void DodajDrugie(MenuWarstwyPlaskiej& m, const char* nazwa);
  void PrezentacjaClick(MenuWarstwyPlaskiej& m, ui::MenuItem* pozycja, Prezentacja pr);
  void SkladowaClick(MenuWarstwyPlaskiej& m, ui::MenuItem* pozycja, int kod);
  void OpisIzoliniiClick(const std::string& napis, int odstep);
  void UgietyClick(MenuWarstwyPlaskiej& m);
  void PokazLegendeBarw(const TLegendaBarw& l);
  void UlozLegendeWynikow(int szerokosc, int wysokosc);
  void UstawRogLegendy(int rog);
  // The corner buttons of PanelSklad and PanelWLegenda (0 left top, 1 right
  // top, 2 left bottom, 3 right bottom).
  void UstawRogPaneluSkladowych(int rog);
  void UstawRogLegendyWartosci(int rog);
  // PanelSklad labelled, stacked and shown for the layer of menu m.
  void OpiszPanelSkladowych(MenuWarstwyPlaskiej& m);
  // The options of the layer menus (opcje_plaskie_okna.cpp): "Tylko
  // kierunek", "Razem", "Wektor", "Skala..", "Mnożnik.." and "Wiodąca",
  // added once; their visibility and checks by the state.
  void DodajOpcjeWarstw();
  void UstawOpcjeWarstwy(MenuWarstwyPlaskiej& m);
  void WiodacaClick(MenuWarstwyPlaskiej& m, int bajt, int kod, const std::string& haslo);
  // The menus and panels, built once in this order.
  void Zbuduj();
  void DodajPozycjeWarstwy(MenuWarstwyPlaskiej& m, std::initializer_list<OpisPozycji> prezentacje, const char* skladowa,
                           const char* napisSkladowej, std::initializer_list<OpisPozycji> skladowe, const char* opis,
                           const char* napisOpisu, const char* przyrostek, const char* ugiety);
  void ZbudujMenuMomentow();
  void DodajDrugieILinie(MenuWarstwyPlaskiej& m, const char* drugie, const char* linie);
  // The items of the moment, membrane and transverse menus offered by the
  // full menu, the presentation shown and the doubled elements.
  void UstawWidocznoscPozycji(MenuWarstwyPlaskiej& m);
  void ZbudujMenuSilTarczowychITnacych();
  void ZbudujMenuNaprezen();
  void ZbudujOdczytyWarstw();
  void ZbudujLegendeBarw();
  void ZbudujPanelWiodacej();
  void ZbudujLegendeIzoliniiISkladowych();
  void PodlaczMalarzy();
  void ZbudujMenuOdksztalcen();
  // "Stara lista" of a layer menu (stare_listy_plaskie_okna.cpp): the item,
  // its visibility while the kind's last places are kept, and its click,
  // which lists them again; `zakoncz` ends the pick afterwards.
  void DodajStaraListe(MenuWarstwyPlaskiej& m, RodzajListy rodzaj, const char* nazwa, const char* haslo,
                       bool zakoncz);
  void UstawStaraListe(MenuWarstwyPlaskiej& m);
  void StaraListaClick(RodzajListy rodzaj, const char* haslo, bool zakoncz);
  // The components of a list without its profile: those the layer's menu
  // has ticked.
  void SkladoweListyZMenu(RodzajListy rodzaj);
};

}  // namespace qd6::wyniki
