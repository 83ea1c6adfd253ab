// The surface result layers in the results window: the layer buttons of
// plane-element models, their popup menus, the colour and isoline legend
// panels the map painters fill and the component buttons of PanelSklad.
#include "results/okno/plaskie/plaskie_okna.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "komunikaty/komunikat_sufler.h"
#include "common/poslizg_gruntu.h"
#include "common/rejestr.h"
#include "results/dialogi/mnozniki_grubosci.h"
#include "results/czytanie_zadania.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/odswiezanie.h"
#include "results/okno/wymiarowanie/hipoteza_okna.h"
#include "results/okno/zelbet/dialog_palety.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/wymiarowanie/legendy_projektu_okna.h"
#include "results/okno/zelbet/obszar_powloki_okna.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/zelbet/ugiecia_zelb_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/odczyty_powierzchni.h"
#include "results/sily_plaskie.h"
#include "results/uklad_wspolny.h"
#include "results/warstwy_plaskie.h"
#include "ui/aplikacja.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

namespace {

using P = Prezentacja;
const int G = static_cast<int>(P::Glowne), M = static_cast<int>(P::Mapy), I = static_cast<int>(P::Izolinie);
const int Wd = static_cast<int>(P::Widoki), Lc = static_cast<int>(P::Liczby);

// The items of the isoline-label submenu of every surface menu and their
// label spacing.
constexpr int kOdstepy[4] = {0, 50, 20, 5};
constexpr const char* kNapisyOpisow[4] = {"Bez opisu", "Rzadko", "Normalnie", "Gęsto"};

// The layer's keyword of the prompter and the button that enters it.
const char* HasloWarstwy(WarstwaRysunku k) {
  switch (k) {
    case WarstwaRysunku::MomentyPlyt: return "Momenty";
    case WarstwaRysunku::SilyTarczowe: return "Siły tarczowe";
    case WarstwaRysunku::SilyPoprzeczne: return "Siły poprzeczne";
    case WarstwaRysunku::Odksztalcenia: return "Odkształcenia";
    default: return "Naprężenia";
  }
}

}  // namespace

// A small square button of a legend panel.
std::unique_ptr<ui::SpeedButton> przycisk(ui::Panel& panel, const char* nazwa, const char* napis, int x, int y) {
  auto b = std::make_unique<ui::SpeedButton>(&panel, nazwa);
  b->SetBounds(x, y, 15, 15);
  b->SetCaption(napis);
  return b;
}

// The four corner buttons of a floating panel (left top, right top, left
// bottom, right bottom, named by their suffixes) at their places; the one
// of the corner the panel starts in is hidden; a click moves the panel to
// the button's corner.
void PrzyciskiRogow(ui::Panel& panel, const std::string& przedrostek, const std::array<const char*, 4>& rogi,
                    const std::array<std::array<int, 2>, 4>& miejsca, int poczatkowy,
                    const std::array<std::unique_ptr<ui::SpeedButton>*, 4>& przyciski,
                    const std::function<void(int)>& klik) {
  for (int r = 0; r < 4; ++r) {
    auto& b = *przyciski[static_cast<std::size_t>(r)];
    const auto [x, y] = miejsca[static_cast<std::size_t>(r)];
    b = przycisk(panel, (przedrostek + rogi[static_cast<std::size_t>(r)]).c_str(), "", x, y);
    b->SetVisible(r != poczatkowy);
    b->OnClick = [klik, r](ui::Component*) { klik(r); };
  }
}

// ---- one layer's menu ----

MenuWarstwyPlaskiej::MenuWarstwyPlaskiej(ui::Form& forma, const std::string& nazwa) : Menu(&forma, nazwa) {}

MenuWarstwyPlaskiej::~MenuWarstwyPlaskiej() {
  // Submenu items before the items they hang from.
  while (!Pozycje.empty()) Pozycje.pop_back();
}

ui::MenuItem* MenuWarstwyPlaskiej::Dodaj(ui::MenuItem* rodzic, const std::string& nazwa, const std::string& napis,
                                         int grupa) {
  auto p = rodzic ? std::make_unique<ui::MenuItem>(rodzic, nazwa, napis)
                  : std::make_unique<ui::MenuItem>(&Menu, nazwa, napis);
  if (grupa > 0) {
    p->SetRadioItem(true);
    p->SetGroupIndex(grupa);
  }
  Pozycje.push_back(std::move(p));
  return Pozycje.back().get();
}

void MenuWarstwyPlaskiej::DodajOpisyIzolinii(ui::MenuItem* rodzic, const std::string& przyrostek,
                                             const std::function<void(ui::MenuItem*, int)>& klik) {
  const char* nazwy[4] = {"BezOpisu", "Rzadko", "Normalnie", "Gesto"};
  for (int i = 0; i < 4; ++i) {
    ui::MenuItem* p = Dodaj(rodzic, std::string(nazwy[i]) + przyrostek, kNapisyOpisow[i], 3);
    OpisyIzolinii.push_back({p, kOdstepy[i]});
    const int odstep = kOdstepy[i];
    p->OnClick = [klik, p, odstep](ui::Component*) { klik(p, odstep); };
  }
}

ui::MenuItem* MenuWarstwyPlaskiej::Pozycja(const std::string& nazwa) const {
  for (const auto& p : Pozycje)
    if (p->Name() == nazwa) return p.get();
  return nullptr;
}

// ---- building the menus and panels ----

PowierzchnieOkna::PowierzchnieOkna(Wyniki& w, TFormWyniki& okno)
    : Okno(okno),
      w_(w),
      Mom(okno, "PopupMenuMom"),
      Tar(okno, "PopupMenuTar"),
      Tnace(okno, "PopupMenuTnace"),
      Sig(okno, "PopupMenuSigmaP"),
      PopupMenuTT(&okno, "PopupMenuTT") {
  Zbuduj();
}

PowierzchnieOkna::~PowierzchnieOkna() {
  ObszarPowloki.reset();
  Rysy.reset();
  Zelbet.reset();
  OknoPowierzchni& o = w_.Plaskie.Okno;
  o = OknoPowierzchni{};
}

// The presentation items, the component submenu, the isoline labels and
// the deformed model of one menu.
void PowierzchnieOkna::DodajPozycjeWarstwy(MenuWarstwyPlaskiej& m, std::initializer_list<OpisPozycji> prezentacje,
                                           const char* skladowa, const char* napisSkladowej,
                                           std::initializer_list<OpisPozycji> skladowe, const char* opis,
                                           const char* napisOpisu, const char* przyrostek, const char* ugiety) {
  for (const OpisPozycji& o : prezentacje) {
    ui::MenuItem* p = m.Dodaj(nullptr, o.nazwa, o.napis, 1);
    const Prezentacja pr = static_cast<Prezentacja>(o.kod);
    m.Prezentacje.push_back({p, pr});
    p->OnClick = [this, &m, p, pr](ui::Component*) { PrezentacjaClick(m, p, pr); };
  }
  ui::MenuItem* s = m.Dodaj(nullptr, skladowa, napisSkladowej);
  for (const OpisPozycji& o : skladowe) {
    ui::MenuItem* p = m.Dodaj(s, o.nazwa, o.napis, 2);
    const int kod = o.kod;
    m.Skladowe.push_back({p, kod});
    p->OnClick = [this, &m, p, kod](ui::Component*) { SkladowaClick(m, p, kod); };
  }
  m.DodajOpisyIzolinii(m.Dodaj(nullptr, opis, napisOpisu), przyrostek,
                       [this](ui::MenuItem* p, int odstep) { OpisIzoliniiClick(p->Caption(), odstep); });
  m.Ugiety = m.Dodaj(nullptr, ugiety, "Model ugięty");
  m.Ugiety->OnClick = [this, &m](ui::Component*) { UgietyClick(m); };
}

// The plate-moment layer's menu, its list, read-out and shown read-outs.
void PowierzchnieOkna::ZbudujMenuMomentow() {
  DodajPozycjeWarstwy(Mom,
       {{"GlowneMom", "Główne", G}, {"MapyMom", "Mapy", M}, {"WarstwiceMom", "Izolinie", I},
        {"WidokiMom", "Widoki", Wd}, {"LiczbyMom", "Liczby", Lc}},
       "SkladowaMom",
       "Składowa", {{"momX", "mX", 1}, {"momY", "mY", 2}, {"momS", "mS", 3}, {"mom1", "m1", 5}, {"mom2", "m2", 6}},
       "OpisWarstwicMom", "Opis izolinii", "Mom", "UgietyMom");
  Mom.Dodaj(nullptr, "ListaMom", "Lista wartości")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Momenty/Lista");
    if (w_.Warstwa.ModelUgiety) UgietyClick(Mom);
    Okno.RozpocznijListe(RodzajListy::Momenty);
  };
  DodajStaraListe(Mom, RodzajListy::Momenty, "StaraListaMom", "Momenty/Stara lista", true);
  Mom.Dodaj(nullptr, "OdczytMom", "Odczyt wartości")->OnClick = [this](ui::Component*) {
    if (w_.Warstwa.ModelUgiety) UgietyClick(Mom);
    Okno.Plaskie->RozpocznijOdczytMomentow();
  };
  ui::MenuItem* pokaz = Mom.Dodaj(nullptr, "PokazOdczytyMom", "Pokaż odczyty");
  pokaz->OnClick = [this, pokaz](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Momenty/Stare odczyty");
    bool& p = w_.Plaskie.Menu.PokazOdczytyMom;
    p = !p;
    pokaz->SetChecked(p);
    Okno.PaintBoxSzkicPaint();
  };
  DodajDrugieILinie(Mom, "DrugieMom", "LinieMom");
}

// "Drugie elem." and "Linie wpływu" of a layer menu. The second layer of
// doubled elements is one state for every surface menu: the values are
// read again with the layer's share and thickness. The influence lines of
// moments and membrane forces; of transverse forces there are none.
void PowierzchnieOkna::DodajDrugieILinie(MenuWarstwyPlaskiej& m, const char* drugie, const char* linie) {
  if (drugie) DodajDrugie(m, drugie);
  const int rodzaj = &m == &Mom ? 3 : &m == &Tar ? 5 : 0;
  m.Dodaj(nullptr, linie, "Linie wpływu")->OnClick = [this, rodzaj](ui::Component*) {
    LinieWynikow(w_, Okno, rodzaj);
  };
}

void PowierzchnieOkna::DodajDrugie(MenuWarstwyPlaskiej& m, const char* nazwa) {
  m.Dodaj(nullptr, nazwa, "Drugie elem.")->OnClick = [this, &m](ui::Component*) {
    bool& d = w_.Plaskie.Menu.DrugieElementy;
    d = !d;
    ZaznaczMenu(m);
    Przelicz(true);
  };
}

void PowierzchnieOkna::ZbudujMenuSilTarczowychITnacych() {
  DodajPozycjeWarstwy(Tar,
       {{"GlowneTar", "Główne", G}, {"MapyTar", "Mapy", M}, {"IzolinieTar", "Izolinie", I},
        {"WidokiTar", "Widoki", Wd}, {"LiczbyTar", "Liczby", Lc}},
       "SkladowaTar",
       "Składowa", {{"nxTar", "nx", 1}, {"nyTar", "ny", 2}, {"nxyTar", "nxy", 4}, {"n1Tar", "n1", 5}, {"n2Tar", "n2", 6}},
       "OpisIzolinitar", "Opis izolini", "Tar", "UgietyTar");
  Tar.Dodaj(nullptr, "ListaTar", "Lista wartości")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły tarczowe/Lista");
    if (w_.Warstwa.ModelUgiety) UgietyClick(Tar);
    Okno.RozpocznijListe(RodzajListy::SilyTarczowe);
  };
  DodajStaraListe(Tar, RodzajListy::SilyTarczowe, "StaraListaTar", "Siły tarczowe/Stara lista", false);
  DodajDrugieILinie(Tar, "DrugieTar", "LinieTar");
  DodajPozycjeWarstwy(Tnace,
       {{"MapyT", "Mapy", M}, {"IzolinieT", "Izolinie", I}, {"WidokiT", "Widoki", Wd}, {"LiczbyT", "Liczby", Lc}},
       "SkladoweT", "Składowe",
       {{"qXT", "qX", 1}, {"qYT", "qY", 2}, {"TauT", "tau", 3}}, "OpisIzoliniiT", "Opis izolinii", "T", "UgietyT");
  Tnace.Dodaj(nullptr, "ListaT", "Lista wartości")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły poprzeczne/Lista");
    if (w_.Warstwa.ModelUgiety) UgietyClick(Tnace);
    // Without the profile ("M" up) the list's components follow the
    // layer's component item; with it the profile dialog edits them.
    SkladoweListyZMenu(RodzajListy::SilyPoprzeczne);
    Okno.RozpocznijListe(RodzajListy::SilyPoprzeczne);
  };
  // The keyword as the menu path reads it, letters as given.
  DodajStaraListe(Tnace, RodzajListy::SilyPoprzeczne, "StaraListaT", "SiŁy poprzeczne/Stara lista", true);
  DodajDrugieILinie(Tnace, nullptr, "LinieTn");
}

void PowierzchnieOkna::ZbudujMenuNaprezen() {
  DodajPozycjeWarstwy(Sig,
       {{"GlowneSig", "Główne", G}, {"MapySig", "Mapy", M}, {"WarstwiceSig", "Izolinie", I},
        {"WidokiSig", "Widoki", Wd}, {"LiczbySig", "Liczby", Lc}},
       "SkladowaSig",
       "Składowa",
       {{"sigmaX", "Sigma X", 1}, {"sigmaY", "Sigma Y", 2}, {"sigmaZ", "Sigma Z", 3}, {"tauXY", "Tau XY", 4},
        {"sigma1", "Sigma 1", 5}, {"sigma2", "Sigma 2", 6}, {"tauMax", "Tau Max", 7}, {"TauGruntu", "Tau gruntu", 9},
        {"Poslizg", "Poślizg", 10}, {"Reduk", "Sigma red.", 8}},
       "OpisWarstwicSig", "Opis izolinii", "Sig", "UgietySig");
  // The sliding places are no scale of values: the colour legend goes.
  ui::MenuItem* poslizg = Sig.Pozycja("Poslizg");
  poslizg->OnClick = [this, poslizg](ui::Component*) {
    Okno.PanelLegenda.SetVisible(false);
    SkladowaClick(Sig, poslizg, 10);
  };
  // "Sigma red." asks for the hypothesis first; without one the component
  // shown stays.
  ui::MenuItem* reduk = Sig.Pozycja("Reduk");
  reduk->OnClick = [this, reduk](ui::Component*) {
    if (!WybierzHipoteze(w_, Okno)) {
      ZaznaczMenu(Sig);
      return;
    }
    SkladowaClick(Sig, reduk, 8);
    PrzyciskiSkladowych.at(7)->SetDown(true);
  };
  Sig.Dodaj(nullptr, "ListaSig", "Lista wartości")->OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia/Listy");
    if (w_.Warstwa.ModelUgiety) UgietyClick(Sig);
    // Without the profile ("M" up) the list's component follows the
    // layer's component item ("Tau Max" is the list's greatest shear); with
    // it the profile dialog edits them.
    SkladoweListyZMenu(RodzajListy::NaprezeniaPlaskie);
    Okno.RozpocznijListe(RodzajListy::NaprezeniaPlaskie);
  };
  DodajStaraListe(Sig, RodzajListy::NaprezeniaPlaskie, "StaraListaSig", "Naprężenia/Stara lista", true);
  DodajDrugie(Sig, "DrugieSigma");
  Sig.Dodaj(nullptr, "LinieSigma", "Linie wplywu")->OnClick = [this](ui::Component*) { LinieWynikow(w_, Okno, 6); };
  // The faces of the stresses: a plate's top or bottom, a shell's side.
  auto strona = [this](const char* nazwa, const char* napis, int grupa, auto ustaw) {
    ui::MenuItem* p = Sig.Dodaj(nullptr, nazwa, napis, grupa);
    p->OnClick = [this, p, ustaw](ui::Component*) {
      p->SetChecked(true);
      ustaw(w_.Plaskie.Menu);
      Przelicz(true);
      ZaznaczMenu(Sig);
    };
  };
  strona("GoraPlyty", "Góra płyty", 4, [](MenuPowierzchni& m) { m.GoraPlyty = true; });
  strona("DolPlyty", "Dół płyty", 4, [](MenuPowierzchni& m) { m.GoraPlyty = false; });
  strona("Plus", "Strona plus", 5, [](MenuPowierzchni& m) { m.Strona = StronaPowloki::Plus; });
  strona("Zero", "Środek", 5, [](MenuPowierzchni& m) { m.Strona = StronaPowloki::Srodek; });
  strona("Minus", "Strona minus", 5, [](MenuPowierzchni& m) { m.Strona = StronaPowloki::Minus; });
  // The multipliers of the face stresses by material and thickness group;
  // the layer is read again with them.
  Sig.Dodaj(nullptr, "MnoznikGrubosci", "Mnożniki grubości")->OnClick = [this](ui::Component*) {
    PokazMnoznikiGrubosci(w_);
    Przelicz(true);
  };
  PoprzeczneTT.OnClick = [this](ui::Component*) { WlaczWarstwe(WarstwaRysunku::SilyPoprzeczne); };
  TarczoweTT.OnClick = [this](ui::Component*) { WlaczWarstwe(WarstwaRysunku::SilyTarczowe); };
}

void PowierzchnieOkna::ZbudujOdczytyWarstw() {
  // "Odczyt wartości" and "Pokaż odczyty" of the membrane-force,
  // transverse-force and stress menus.
  const struct {
    MenuWarstwyPlaskiej* menu;
    const char* przyrostek;
    RodzajMiejsca rodzaj;
    bool MenuPowierzchni::*pokaz;
  } odczyty[] = {{&Tar, "Tar", kOdczytSilTarczowych, &MenuPowierzchni::PokazOdczytyTar},
                 {&Tnace, "T", kOdczytSilPoprzecznych, &MenuPowierzchni::PokazOdczytyT},
                 {&Sig, "Sig", kOdczytNaprezenPlaskich, &MenuPowierzchni::PokazOdczytySig}};
  for (const auto& o : odczyty) {
    MenuWarstwyPlaskiej* menu = o.menu;
    const RodzajMiejsca rodzaj = o.rodzaj;
    ui::MenuItem* pokaz = menu->Dodaj(nullptr, std::string("PokazOdczyty") + o.przyrostek, "Pokaż odczyty");
    menu->Dodaj(nullptr, std::string("Odczyt") + o.przyrostek, "Odczyt wartości")->OnClick =
        [this, menu, rodzaj, pokaz](ui::Component*) {
          if (w_.Warstwa.ModelUgiety) UgietyClick(*menu);
          pokaz->SetChecked(true);
          Okno.Plaskie->RozpocznijOdczytPowierzchni(rodzaj);
        };
    const auto pole = o.pokaz;
    pokaz->OnClick = [this, menu, pokaz, pole](ui::Component*) {
      if (w_.Sufler.PokazSuflera)
        PokazOpisHasla(w_.Sufler, 1, std::string(HasloWarstwy(WarstwaMenu(*menu))) + "/Stare odczyty");
      bool& p = w_.Plaskie.Menu.*pole;
      p = !p;
      pokaz->SetChecked(p);
      Okno.PaintBoxSzkicPaint();
    };
  }
}

void PowierzchnieOkna::ZbudujLegendeBarw() {
  // The colour legend panel.
  ui::Panel& L = Okno.PanelLegenda;
  L.SetBounds(0, 0, 96, 474);
  LabelJedn = std::make_unique<ui::Label>(&L, "LabelJedn");
  // The unit over the value labels, under the panel's corner and close
  // buttons (15 pixels high from the top and from 2).
  LabelJedn->SetBounds(30, 17, 60, 13);
  LabelJedn->SetCaption("MPa");
  LabelJedn->GetFont().Style = ui::fsBold;
  Bevel1 = std::make_unique<ui::Bevel>(&L, "Bevel1");
  Bevel1->SetBounds(2, 10, 90, 440);
  for (int k = 1; k <= 20; ++k) {
    auto p = std::make_unique<ui::Panel>(&L, "Panel" + std::to_string(k));
    p->SetBounds(5, 44 + (k - 1) * 394 / 20, 21, 21);
    p->BevelOuter = ui::bvNone;
    // In the RC layer a swatch click recolours its class.
    p->OnClick = [this, k](ui::Component*) {
      WybranyKolor = k;
      if (w_.Warstwa.Zbrojenie && PokazOknoKolorow(w_, *Pola[static_cast<std::size_t>(k - 1)], k))
        Okno.PaintBoxSzkicPaint();
    };
    Pola.push_back(std::move(p));
  }
  for (int k = 1; k <= 21; ++k) {
    auto l = std::make_unique<ui::Label>(&L, "LabelM" + std::to_string(k));
    l->SetBounds(30, 38 + (k - 1) * 394 / 20, 64, 13);
    EtykietyM.push_back(std::move(l));
  }
  SpeedButtonZamknij = przycisk(L, "SpeedButtonZamknij", "x", 78, 2);
  SpeedButtonZamknij->SetHint("Zamknij");
  SpeedButtonZamknij->OnClick = [this](ui::Component*) {
    Okno.PanelLegenda.SetVisible(false);
    w_.Plaskie.LegendaMapy = false;
  };
  PrzyciskiRogow(L, "SpeedButton", {"LG", "PG", "LD", "PD"}, {{{0, 0}, {60, 0}, {0, 459}, {81, 459}}}, 2,
                 {&SpeedButtonLG, &SpeedButtonPG, &SpeedButtonLD, &SpeedButtonPD}, [this](int r) { UstawRogLegendy(r); });
  // 13 pixels square: the layout of the legend puts the right and the
  // bottom ones 13 pixels in from the panel's edges.
  for (ui::SpeedButton* b : {SpeedButtonLG.get(), SpeedButtonPG.get(), SpeedButtonLD.get(), SpeedButtonPD.get(),
                             SpeedButtonZamknij.get()})
    b->SetBounds(b->Left(), b->Top(), 13, 13);
}

void PowierzchnieOkna::ZbudujLegendeIzoliniiISkladowych() {
  // The isoline legend panel.
  ui::Panel& W = Okno.PanelWLegenda;
  W.SetBounds(0, 0, 100, 267);
  LabelWjedn = std::make_unique<ui::Label>(&W, "LabelWjedn");
  LabelWjedn->SetBounds(8, 4, 80, 13);
  LabelWjedn->SetCaption("kNm/m");
  for (int k = 0; k < 10; ++k) {
    auto l = std::make_unique<ui::Label>(&W, "LabelW" + std::to_string(k));
    l->SetBounds(8, 22 + k * 20, 90, 13);
    EtykietyW.push_back(std::move(l));
  }
  SpeedButtonWZamknij = przycisk(W, "SpeedButtonWZamknij", "x", 82, 2);
  SpeedButtonWZamknij->OnClick = [this](ui::Component*) {
    Okno.PanelWLegenda.SetVisible(false);
    w_.Plaskie.LegendaMapy = false;
  };
  PrzyciskiRogow(W, "SpeedButtonW", {"LG", "PG", "LD", "PD"}, {{{0, 0}, {64, 0}, {0, 252}, {85, 252}}}, 2,
                 {&SpeedButtonWLG, &SpeedButtonWPG, &SpeedButtonWLD, &SpeedButtonWPD},
                 [this](int r) { UstawRogLegendyWartosci(r); });

  // The component panel: ten buttons on a bevel, one down at a time.
  ui::Panel& S = Okno.PanelSklad;
  S.SetBounds(S.Left(), 0, 65, 266);
  Bevel6 = std::make_unique<ui::Bevel>(&S, "Bevel6");
  Bevel6->SetBounds(2, 18, 61, 240);
  for (int k = 1; k <= 10; ++k) {
    auto b = std::make_unique<ui::SpeedButton>(&S, "SpeedButtonSk" + std::to_string(k));
    b->SetBounds(4, 19 + (k - 1) * 24, 57, 24);
    b->SetCaption(std::to_string(k));
    b->SetGroupIndex(1);
    b->OnClick = [this, k](ui::Component*) { PrzyciskSkladowejClick(k); };
    PrzyciskiSkladowych.push_back(std::move(b));
  }
  SpeedButtonSkladZamknij = przycisk(S, "SpeedButtonSkladZamknij", "x", 48, 2);
  SpeedButtonSkladZamknij->OnClick = [this](ui::Component*) { Okno.PanelSklad.SetVisible(false); };
  // The panel starts at the right top corner of the picture.
  PrzyciskiRogow(S, "SpeedButtonSklad", {"LG", "PG", "LD", "PD"}, {{{0, 2}, {30, 2}, {0, 258}, {50, 258}}}, 1,
                 {&SpeedButtonSkladLG, &SpeedButtonSkladPG, &SpeedButtonSkladLD, &SpeedButtonSkladPD},
                 [this](int r) { UstawRogPaneluSkladowych(r); });
}

void PowierzchnieOkna::PodlaczMalarzy() {
  // The links of the painters to these panels.
  OknoPowierzchni& o = w_.Plaskie.Okno;
  o.PokazLegendeBarw = [this](const TLegendaBarw& l) { PokazLegendeBarw(l); };
  o.UlozLegendeWynikow = [this](int sz, int wys) { UlozLegendeWynikow(sz, wys); };
  o.UkryjLegendeWartosci = [this] { Okno.PanelWLegenda.SetVisible(false); };
  o.UkryjLegendeBarw = [this] { Okno.PanelLegenda.SetVisible(false); };
}

void PowierzchnieOkna::ZbudujMenuOdksztalcen() {
  // The strain layer: its presentations, components and list.
  Eps = std::make_unique<MenuWarstwyPlaskiej>(Okno, "PopupMenuEps");
  DodajPozycjeWarstwy(*Eps,
       {{"GlowneEps", "Główne", G}, {"MapyEps", "Mapy", M}, {"IzolinieEps", "Izolinie", I},
        {"WidokiEps", "Widoki", Wd}, {"LiczbyEps", "Liczby", Lc}},
       "SkladowaEps", "Składowa",
       {{"EpsilonX", "Epsilon X", 1}, {"EpsilonY", "Epsilon Y", 2}, {"EpsilonZ", "Epsilon Z", 3},
        {"GammaXY", "Gamma XY", 4}, {"Epsilon1", "Epsilon 1", 5}, {"Epsilon2", "Epsilon 2", 6}},
       "OpisIzoliniiEps", "Opis izolinii", "Eps", "UgietyEps");
  Eps->Dodaj(nullptr, "ListaEps", "Lista wartości")->OnClick = [this](ui::Component*) {
    // The strains' list has the stresses' prompter entry.
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia/Listy");
    if (w_.Warstwa.ModelUgiety) UgietyClick(*Eps);
    // Without the profile ("M" up) the list's component follows the
    // layer's component item; with it the profile dialog edits them.
    SkladoweListyZMenu(RodzajListy::Odksztalcenia);
    Okno.RozpocznijListe(RodzajListy::Odksztalcenia);
  };
  DodajStaraListe(*Eps, RodzajListy::Odksztalcenia, "StaraListaEps", "", true);
  // The strain read-out: the deformed model off, the labels shown, then
  // the read-out (its dialog first with "M" down).
  ui::MenuItem* pokazEps = Eps->Dodaj(nullptr, "PokazOdczytyEps", "Pokaż odczyty");
  Eps->Dodaj(nullptr, "OdczytyEps", "Odczyt wartości..")->OnClick = [this, pokazEps](ui::Component*) {
    Wyniki& w = w_;
    if (w.Warstwa.ModelUgiety) UgietyClick(*Eps);
    w.Plaskie.Menu.PokazOdczytyEps = true;
    pokazEps->SetChecked(true);
    Okno.PaintBoxSzkicPaint();
    Okno.Plaskie->RozpocznijOdczytPowierzchni(kOdczytOdksztalcen);
  };
  pokazEps->OnClick = [this, pokazEps](ui::Component*) {
    bool& p = w_.Plaskie.Menu.PokazOdczytyEps;
    p = !p;
    pokazEps->SetChecked(p);
    Okno.PaintBoxSzkicPaint();
  };
  Okno.SpeedButtonEps.OnClick = [this](ui::Component*) { SpeedButtonEpsClick(); };
}

void PowierzchnieOkna::Zbuduj() {
  ZbudujMenuMomentow();
  ZbudujMenuSilTarczowychITnacych();
  ZbudujMenuNaprezen();
  ZbudujOdczytyWarstw();
  ZbudujLegendeBarw();
  ZbudujLegendeIzoliniiISkladowych();
  ZbudujPanelWiodacej();
  PodlaczMalarzy();
  ZbudujMenuOdksztalcen();
  DodajPozycjeUkladuWspolnego();
  DodajOpcjeWarstw();
  Zelbet = std::make_unique<ZelbetOkna>(w_, Okno);
  Powloka = std::make_unique<PowlokaZelbetuOkna>(w_, Okno, *Zelbet);
  ObszarPowloki = std::make_unique<ObszarPowlokiOkna>(w_, Okno, *Zelbet);
  Projekt = std::make_unique<LegendyProjektuOkna>(w_, Okno, *this);
  Rysy = std::make_unique<RysyOkna>(w_, Okno);
  UgieciaZelb = std::make_unique<UgieciaZelbOkna>(w_, Okno);
  Okno.SpeedButtonMomenty.OnClick = [this](ui::Component*) { SpeedButtonMomentyClick(); };
  Okno.SpeedButtonTnace.OnClick = [this](ui::Component*) { SpeedButtonTnaceClick(); };
  Okno.SpeedButtonNaprezenia.OnClick = [this](ui::Component*) { LabelNaprezeniaClick(); };
}

// ---- which menu, presentation and component belong to a layer ----

MenuWarstwyPlaskiej& PowierzchnieOkna::MenuWarstwy(WarstwaRysunku k) {
  switch (k) {
    case WarstwaRysunku::MomentyPlyt: return Mom;
    case WarstwaRysunku::SilyTarczowe: return Tar;
    case WarstwaRysunku::SilyPoprzeczne: return Tnace;
    case WarstwaRysunku::Odksztalcenia: return *Eps;
    default: return Sig;
  }
}

WarstwaRysunku PowierzchnieOkna::WarstwaMenu(const MenuWarstwyPlaskiej& m) const {
  if (&m == &Mom) return WarstwaRysunku::MomentyPlyt;
  if (&m == &Tar) return WarstwaRysunku::SilyTarczowe;
  if (&m == &Tnace) return WarstwaRysunku::SilyPoprzeczne;
  if (&m == Eps.get()) return WarstwaRysunku::Odksztalcenia;
  return WarstwaRysunku::NaprezeniaPowierzchni;
}

Prezentacja& PowierzchnieOkna::PrezentacjaWarstwy(WarstwaRysunku k) {
  MenuPowierzchni& m = w_.Plaskie.Menu;
  switch (k) {
    case WarstwaRysunku::MomentyPlyt: return m.Momenty;
    case WarstwaRysunku::SilyTarczowe: return m.Tarczowe;
    case WarstwaRysunku::SilyPoprzeczne: return m.Poprzeczne;
    case WarstwaRysunku::Odksztalcenia: return m.Odksztalcenia;
    default: return m.Naprezenia;
  }
}

std::uint8_t* PowierzchnieOkna::SkladowaWarstwy(WarstwaRysunku k) {
  MenuPowierzchni& m = w_.Plaskie.Menu;
  switch (k) {
    case WarstwaRysunku::MomentyPlyt: return &m.SkladowaMomentu;
    case WarstwaRysunku::SilyTarczowe: return &m.SkladowaTarczowa;
    case WarstwaRysunku::SilyPoprzeczne: return &m.SkladowaPoprzeczna;
    case WarstwaRysunku::NaprezeniaPowierzchni: return &m.SkladowaNaprezen;
    case WarstwaRysunku::Odksztalcenia: return &m.SkladowaOdksztalcen;
    default: return nullptr;
  }
}

void PowierzchnieOkna::ZaznaczMenu(MenuWarstwyPlaskiej& m) {
  Wyniki& w = w_;
  const WarstwaRysunku k = WarstwaMenu(m);
  const Prezentacja pr = PrezentacjaWarstwy(k);
  for (auto& [p, rodzaj] : m.Prezentacje) p->SetChecked(rodzaj == pr);
  if (const std::uint8_t* s = SkladowaWarstwy(k))
    for (auto& [p, kod] : m.Skladowe) p->SetChecked(kod == *s);
  for (auto& [p, odstep] : m.OpisyIzolinii) p->SetChecked(odstep == w.Plaskie.Menu.OdstepOpisowIzolinii);
  if (m.Ugiety) m.Ugiety->SetChecked(w.Warstwa.ModelUgiety);
  UstawPokazOdczytow(m);
  if (&m == &Sig) {
    const bool powloka = w.TypModelu() == TypModeluZadania::Powloka || w.TypModelu() == TypModeluZadania::PowlokaZebra;
    for (const char* n : {"GoraPlyty", "DolPlyty"}) m.Pozycja(n)->SetVisible(w.TypModelu() == TypModeluZadania::Plyta);
    for (const char* n : {"Plus", "Zero", "Minus"}) m.Pozycja(n)->SetVisible(powloka);
    m.Pozycja(w.Plaskie.Menu.GoraPlyty ? "GoraPlyty" : "DolPlyty")->SetChecked(true);
    const StronaPowloki s = w.Plaskie.Menu.Strona;
    m.Pozycja(s == StronaPowloki::Plus ? "Plus" : s == StronaPowloki::Srodek ? "Zero" : "Minus")->SetChecked(true);
    // Sigma Z of axisymmetric solids and walls.
    m.Pozycja("sigmaZ")->SetVisible(w.TypModelu() < TypModeluZadania::Plyta);
    NazwijSkladoweNaprezen(m);
    for (const char* n : {"TauGruntu", "Poslizg"}) m.Pozycja(n)->SetVisible(w.Plaskie.TrybGruntu);
    // The in-plane stresses for the plate's data: walls and shells.
    if (ui::MenuItem* z = m.Pozycja("ZapiszDoPlyty"))
      z->SetVisible(w.TypModelu() == TypModeluZadania::Tarcza || w.TypModelu() == TypModeluZadania::Powloka);
  }
  // Epsilon Z of axisymmetric models and walls only.
  if (&m == Eps.get()) {
    m.Pozycja("EpsilonZ")->SetVisible(w.TypModelu() < TypModeluZadania::Plyta);
  }
  // Principal values of one variant, or of the envelope with a leading
  // component, in the full menu.
  if (ui::MenuItem* g = m.Prezentacje.empty() ? nullptr : m.Prezentacje.front().first;
      g && m.Prezentacje.front().second == Prezentacja::Glowne) {
    const int og = k == WarstwaRysunku::MomentyPlyt ? OgWiodacaMomentow
                   : k == WarstwaRysunku::SilyTarczowe ? OgWiodacaSilTarczowych
                                                       : -1;
    const bool wiodaca = og >= 0 && BajtNaglowka(w.NaglowekZadania, og) != 0;
    g->SetVisible((w.BiezacyWariant > 0 || wiodaca) && Okno.SpeedButtonMenu.Down());
  }
  UstawPozycjeWygladu(m, pr == Prezentacja::Przebiegi);
  // "Wspólny układ": the moment, stress and strain items in the full menu
  // without principal values, the transverse item with qX or qY in the
  // full menu, the membrane item in shells without principal values.
  const std::string uklad = &m == &Mom ? "UkladWspMom" : &m == &Tnace ? "UkladWspTn" : &m == &Tar ? "UkladWspTar"
                            : &m == &Sig ? "UkladWspSig" : &m == Eps.get() ? "WspolnyUkladEps" : "";
  if (ui::MenuItem* u = uklad.empty() ? nullptr : m.Pozycja(uklad)) {
    const bool pelne = Okno.SpeedButtonMenu.Down(), glowne = pr == Prezentacja::Glowne;
    const std::uint8_t q = w.Plaskie.Menu.SkladowaPoprzeczna;
    u->SetVisible(&m == &Tnace ? pelne && (q == 1 || q == 2)
                  : &m == &Tar ? w.TypModelu() == TypModeluZadania::Powloka && !glowne
                               : pelne && !glowne);
    u->SetCaption(w.TypModelu() >= TypModeluZadania::OsiowaSymetria && w.TypModelu() <= TypModeluZadania::Plyta
                      ? "Inny układ"
                  : &m == &Tnace ? "Wspolny układ"
                                 : "Wspólny układ");
    u->SetChecked(!w.Plaskie.WspolnyUklad.empty());
  }
  UstawOpcjeWarstwy(m);
  UstawStaraListe(m);
  UstawWidocznoscPozycji(m);
  OpiszPanelSkladowych(m);
}

// The stress components by the model's axes: R and O (radial and hoop)
// of an axisymmetric solid, the local x` and y` of a shell, X, Y and Z of
// the others; the leading items of the envelope likewise.
void PowierzchnieOkna::NazwijSkladoweNaprezen(MenuWarstwyPlaskiej& m) {
  const TypModeluZadania t = w_.TypModelu();
  const bool os = t == TypModeluZadania::OsiowaSymetria;
  const bool powloka = t == TypModeluZadania::Powloka || t == TypModeluZadania::PowlokaZebra;
  const struct {
    const char* nazwa;
    const char *zwykly, *osiowy, *powloki;
  } napisy[] = {{"sigmaX", "Sigma X", "Sigma R", "Sigma x`"},      {"sigmaY", "Sigma Y", "Sigma Y", "Sigma y`"},
                {"sigmaZ", "Sigma Z", "Sigma O", "Sigma Z"},       {"tauXY", "Tau XY", "Tau RY", "Tau x`y`"},
                {"WgSigmaX", "Wg sigma X", "Wg Sigma R", "Wg Sigma x`"}, {"WgSigmaY", "Wg sigma Y", "Wg Sigma O", "Wg Sigma y`"},
                {"WgTauXY", "Wg tau XY", "Wg Tau RY", "Wg Tau x`y`"}};
  for (const auto& n : napisy)
    if (ui::MenuItem* p = m.Pozycja(n.nazwa)) p->SetCaption(os ? n.osiowy : powloka ? n.powloki : n.zwykly);
}

// "Pokaż odczyty" of a layer: offered without the deformed model once a
// read-out of the layer's kind stands on the picture, ticked by its switch.
void PowierzchnieOkna::UstawPokazOdczytow(MenuWarstwyPlaskiej& m) {
  const Wyniki& w = w_;
  const struct {
    const MenuWarstwyPlaskiej* menu;
    const char* nazwa;
    RodzajMiejsca rodzaj;
    bool MenuPowierzchni::*pokaz;
  } pozycje[] = {{&Mom, "PokazOdczytyMom", kOdczytMomentow, &MenuPowierzchni::PokazOdczytyMom},
                 {&Tar, "PokazOdczytyTar", kOdczytSilTarczowych, &MenuPowierzchni::PokazOdczytyTar},
                 {&Tnace, "PokazOdczytyT", kOdczytSilPoprzecznych, &MenuPowierzchni::PokazOdczytyT},
                 {&Sig, "PokazOdczytySig", kOdczytNaprezenPlaskich, &MenuPowierzchni::PokazOdczytySig},
                 {Eps.get(), "PokazOdczytyEps", kOdczytOdksztalcen, &MenuPowierzchni::PokazOdczytyEps}};
  for (const auto& o : pozycje) {
    if (o.menu != &m) continue;
    ui::MenuItem* p = m.Pozycja(o.nazwa);
    if (!p) return;
    const auto& M = w.Rysunek.MiejscaOdczytu;
    const RodzajMiejsca rodzaj = o.rodzaj;
    const bool sa = std::any_of(M.begin(), M.end(), [rodzaj](const TMiejsceOdczytu& x) { return x.Rodzaj == rodzaj; });
    p->SetVisible(sa && !w.Warstwa.ModelUgiety);
    p->SetChecked(w.Plaskie.Menu.*o.pokaz);
  }
}

void PowierzchnieOkna::UstawWidocznoscPozycji(MenuWarstwyPlaskiej& m) {
  const Wyniki& w = w_;
  const bool mom = &m == &Mom, tar = &m == &Tar;
  // Doubled elements: a second material marks them; a second thickness
  // group takes the diagrams and courses of the moments away.
  bool drugiMaterial = false, drugaGrubosc = false;
  for (const TElementPlaski& e : w.ElementyPlaskie) {
    drugiMaterial = drugiMaterial || e.Material2 != 0;
    drugaGrubosc = drugaGrubosc || e.Grubosc2 != 0;
  }
  if (&m == &Sig) {
    ui::MenuItem* d = m.Pozycja("DrugieSigma");
    d->SetVisible(drugiMaterial);
    d->SetChecked(w.Plaskie.Menu.DrugieElementy);
    if (ui::MenuItem* l = m.Pozycja("LinieSigma"))
      l->SetVisible(Okno.SpeedButtonMenu.Down() && BajtNaglowka(w.NaglowekZadania, OgDynamicznyZawsze) != 0);
  }
  if (!mom && !tar && &m != &Tnace) return;
  const Prezentacja pr = PrezentacjaWarstwy(WarstwaMenu(m));
  const bool pelne = Okno.SpeedButtonMenu.Down();
  auto widoczna = [&m](const char* nazwa, bool v) {
    if (ui::MenuItem* p = m.Pozycja(nazwa)) p->SetVisible(v);
  };
  const char* const izolinie = mom ? "WarstwiceMom" : tar ? "IzolinieTar" : "IzolinieT";
  const char* const widoki = mom ? "WidokiMom" : tar ? "WidokiTar" : "WidokiT";
  const char* const wykresy = mom ? "WykresyMom" : tar ? "WykresyTar" : "WykresyT";
  const char* const przebiegi = mom ? "PrzebiegMom" : tar ? "PrzebiegTar" : "PrzebiegTna";
  const char* const opis = mom ? "OpisWarstwicMom" : tar ? "OpisIzolinitar" : "OpisIzoliniiT";
  const char* const linie = mom ? "LinieMom" : tar ? "LinieTar" : "LinieTn";
  widoczna(izolinie, pelne);
  widoczna(widoki, pelne);
  const bool wykresyTez = pelne && (mom ? !drugaGrubosc : tar ? !drugiMaterial : true);
  widoczna(wykresy, wykresyTez);
  widoczna(przebiegi, wykresyTez);
  widoczna(opis, pelne && pr == Prezentacja::Izolinie);
  widoczna(linie, pelne && BajtNaglowka(w.NaglowekZadania, OgDynamicznyZawsze) != 0);
  // Principal components of one variant, or of an envelope led by a
  // component: an envelope of each component apart has none.
  if (mom || tar) {
    const int og = mom ? OgWiodacaMomentow : OgWiodacaSilTarczowych;
    const bool glowne = w.BiezacyWariant > 0 || BajtNaglowka(w.NaglowekZadania, og) != 0;
    for (const char* n : mom ? std::array<const char*, 2>{"mom1", "mom2"} : std::array<const char*, 2>{"n1Tar", "n2Tar"})
      widoczna(n, glowne);
  }
  if (ui::MenuItem* d = m.Pozycja(mom ? "DrugieMom" : "DrugieTar"); d && &m != &Tnace) {
    d->SetVisible(drugiMaterial);
    d->SetChecked(w.Plaskie.Menu.DrugieElementy);
  }
  // "Model ugięty" over maps and isolines (and principal values of
  // moments and membrane forces) in the full menu.
  if (m.Ugiety) {
    const bool glowne = pr == Prezentacja::Glowne && &m != &Tnace;
    m.Ugiety->SetVisible(pelne && (glowne || pr == Prezentacja::Mapy || pr == Prezentacja::Izolinie));
  }
}

// ---- the layer buttons ----

void PowierzchnieOkna::WlaczWarstwe(WarstwaRysunku k) {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  F.PanelWymiar.SetVisible(false);
  if (w_.Sufler.PokazSuflera) {
    // The stresses and strains of plane elements under the model's kind.
    const TypModeluZadania t = w.TypModelu();
    const char* model = t == TypModeluZadania::OsiowaSymetria ? "OS"
                        : t == TypModeluZadania::Tarcza      ? "Tarcza"
                        : t == TypModeluZadania::Plyta       ? "Płyta"
                                                             : "Powłoka";
    if (k == WarstwaRysunku::NaprezeniaPowierzchni) {
      PokazOpisHasla(w_.Sufler, 1, std::string(model) + "/Naprężenia");
    } else if (k == WarstwaRysunku::Odksztalcenia) {
      // A plate's strains have no entry.
      if (t != TypModeluZadania::Plyta) PokazOpisHasla(w_.Sufler, 1, std::string(model) + "/Odkształcenia");
    } else {
      PokazOpisHasla(w_.Sufler, 1, HasloWarstwy(k));
    }
  }
  bool* przelacznik = Przelacznik(w.Warstwa, k);
  const bool swieza = !*przelacznik;
  MenuWarstwyPlaskiej& m = MenuWarstwy(k);
  if (swieza) F.ZamknijWynikiWidoku();
  // The envelope shown together becomes its maxima, at every press of the
  // button: the surface layers draw one half of the envelope at a time.
  if (w.BiezacyWariant <= 0 && w.Menu.RazemObw) {
    w.Menu.RazemObw = false;
    w.Menu.MaxObw = true;
    F.Warianty->MaxObw.SetChecked(true);
  }
  if (swieza) {
    const bool ugiety = w.Warstwa.ModelUgiety;
    wyniki::WlaczWarstwe(w.Warstwa, k);
    if (k == WarstwaRysunku::MomentyPlyt) {
      bool wektor = false;
      w.Plaskie.Menu.WektorMom = CzytajFlageRejestru(F.KluczRodziny + "\\RESULTS", "Moment", wektor) && wektor;
    }
    w.Rysunek.LegendaObciazen = true;
    WartosciNaWejsciuWarstwy(w);
    // The results are read and the picture painted under the hourglass.
    ui::Screen().SetCursor(ui::crHourGlass);
    w.Warstwa.ModelUgiety = ugiety && F.SpeedButtonMenu.Down() && w.NaglowekZadania.RzutPlaski == 0 &&
                            w.BiezacyWariant > 0;
    PrezentacjaWarstwy(k) = Prezentacja::Mapy;
    if (std::uint8_t* s = SkladowaWarstwy(k)) *s = 1;
    if (k == WarstwaRysunku::SilyPoprzeczne) {
      w.Plaskie.NumerSkladowej = 2;
      SprawdzUkladWspolnyPoprzecznych(w);
    }
    w.Plaskie.PrzedzialAktywny = false;
    PrzygotujPokazWynikow(w);
    OdswiezWarstwePlaska(w);
    F.PaintBoxSzkicPaint();
    ui::Screen().SetCursor(ui::crDefault);
  }
  F.KolorujPrzyciskiWynikow();
  (k == WarstwaRysunku::SilyPoprzeczne || k == WarstwaRysunku::SilyTarczowe ? F.SpeedButtonTnace
   : k == WarstwaRysunku::MomentyPlyt                                      ? F.SpeedButtonMomenty
   : k == WarstwaRysunku::Odksztalcenia                                    ? F.SpeedButtonEps
                                                                           : F.SpeedButtonNaprezenia)
      .GetFont()
      .Color = ui::clPurple;
  F.SpeedButtonWariant.SetEnabled(true);
  F.SpeedButtonObwiednia.SetEnabled(true);
  // The envelope without a leading component has no principal values.
  if (k == WarstwaRysunku::MomentyPlyt || k == WarstwaRysunku::SilyTarczowe) {
    const int og = k == WarstwaRysunku::MomentyPlyt ? OgWiodacaMomentow : OgWiodacaSilTarczowych;
    Prezentacja& pr = PrezentacjaWarstwy(k);
    if (w.BiezacyWariant <= 0 && BajtNaglowka(w.NaglowekZadania, og) == 0 && pr == Prezentacja::Glowne) {
      pr = Prezentacja::Mapy;
      Przelicz(false);
    }
  }
  ZaznaczMenu(m);
  F.OpiszWariant();
  m.Menu.Popup(F.PunktMenu.X, F.PunktMenu.Y);
}

void PowierzchnieOkna::SpeedButtonMomentyClick() {
  Okno.PunktMenu = ui::Mouse().CursorPos();
  WlaczWarstwe(WarstwaRysunku::MomentyPlyt);
}

void PowierzchnieOkna::SpeedButtonTnaceClick() {
  Wyniki& w = w_;
  Okno.PunktMenu = ui::Mouse().CursorPos();
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::Tarcza || w.NaglowekZadania.TylkoTarcza != 0)
    WlaczWarstwe(WarstwaRysunku::SilyTarczowe);
  else if (t == TypModeluZadania::Plyta)
    WlaczWarstwe(WarstwaRysunku::SilyPoprzeczne);
  else
    PopupMenuTT.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void PowierzchnieOkna::LabelNaprezeniaClick() {
  Wyniki& w = w_;
  Okno.PunktMenu = ui::Mouse().CursorPos();
  const TypModeluZadania t = w.TypModelu();
  // One stress button: the bars of models 1 to 6 (and a model without plane
  // elements) have the window's own layer, plane elements this one.
  if (t < TypModeluZadania::OsiowaSymetria || w.ElementyPlaskie.empty()) {
    Okno.LabelNaprezeniaClick();
    return;
  }
  // A wall with a soil among its materials shows the soil's strength and
  // sliding beside its stresses.
  w.Plaskie.TrybGruntu = false;
  if (t == TypModeluZadania::Tarcza)
    for (const TMaterial& m : CzytajDaneGrubosci(w).Materialy) w.Plaskie.TrybGruntu |= m.Rodzaj == kMaterialGruntu;
  WlaczWarstwe(WarstwaRysunku::NaprezeniaPowierzchni);
}

void PowierzchnieOkna::SpeedButtonEpsClick() {
  Okno.PunktMenu = ui::Mouse().CursorPos();
  WlaczWarstwe(WarstwaRysunku::Odksztalcenia);
}

// ---- the menu items ----

void PowierzchnieOkna::Przelicz(bool odczyt) {
  Wyniki& w = w_;
  if (odczyt)
    OdswiezWarstwePlaska(w);
  else
    PrzygotujWartosciMapy(w);
  Okno.PaintBoxSzkicPaint();
  Okno.OpiszWariant();
}

void PowierzchnieOkna::PrezentacjaClick(MenuWarstwyPlaskiej& m, ui::MenuItem* pozycja, Prezentacja pr) {
  Wyniki& w = w_;
  const WarstwaRysunku k = WarstwaMenu(m);
  // Of the principal values only the stresses' have a prompter entry.
  if ((pr != Prezentacja::Glowne || k == WarstwaRysunku::NaprezeniaPowierzchni) && w_.Sufler.PokazSuflera)
    PokazOpisHasla(w_.Sufler, 1, std::string(HasloWarstwy(k)) + "/" + pozycja->Caption());
  // The layer is left and entered again with the new presentation; the
  // principal values start from the first principal component with the
  // edges shown, the others keep the deformed model.
  const bool ugiety = w.Warstwa.ModelUgiety;
  Okno.ZamknijWynikiWidoku();
  wyniki::WlaczWarstwe(w.Warstwa, k);
  if (pr == Prezentacja::Glowne) {
    if (std::uint8_t* s = SkladowaWarstwy(k)) *s = 5;
    w.Rysunek.Pokaz.PokazBrzegi = true;
    Okno.PokazBrzegi.SetChecked(true);
  } else {
    // Views and numbers stand on the model as it is, not on its deflected
    // shape; maps, isolines and courses keep the deformed view.
    w.Warstwa.ModelUgiety = ugiety && pr != Prezentacja::Widoki && pr != Prezentacja::Liczby;
  }
  PrezentacjaWarstwy(k) = pr;
  ZaznaczMenu(m);
  Przelicz(true);
}

void PowierzchnieOkna::SkladowaClick(MenuWarstwyPlaskiej& m, ui::MenuItem* pozycja, int kod) {
  Wyniki& w = w_;
  const WarstwaRysunku k = WarstwaMenu(m);
  pozycja->SetChecked(true);
  if (std::uint8_t* s = SkladowaWarstwy(k)) *s = static_cast<std::uint8_t>(kod);
  if (k == WarstwaRysunku::MomentyPlyt) Okno.Plaskie->WybierzSkladoweMomentow();
  if (k == WarstwaRysunku::SilyTarczowe) Okno.Plaskie->WybierzSkladoweTarczowe();
  if (k == WarstwaRysunku::SilyPoprzeczne) Okno.Plaskie->WybierzSkladowePoprzeczne();
  if (k == WarstwaRysunku::NaprezeniaPowierzchni) Okno.Plaskie->WybierzSkladoweNaprezen();
  // The read-outs keep the transverse component as 2 for qX, 1 for qY.
  if (k == WarstwaRysunku::SilyPoprzeczne) w.Plaskie.NumerSkladowej = kod == 1 ? 2 : kod == 2 ? 1 : 3;
  // A principal component drawn as a map leaves the principal view.
  if (PrezentacjaWarstwy(k) == Prezentacja::Glowne && kod != 5 && kod != 6) PrezentacjaWarstwy(k) = Prezentacja::Mapy;
  w.Plaskie.PrzedzialWartosci[0] = -1e20;
  if (*Przelacznik(w.Warstwa, k)) {
    PrzygotujWartosciMapy(w);
    Okno.PaintBoxSzkicPaint();
  }
  ZaznaczMenu(m);
  Okno.OpiszWariant();
}

void PowierzchnieOkna::OpisIzoliniiClick(const std::string& napis, int odstep) {
  Wyniki& w = w_;
  // The mark moves in the menu of the layer that is on; the spacing holds
  // for every surface layer.
  for (MenuWarstwyPlaskiej* m : {&Mom, &Tar, &Tnace, &Sig}) {
    if (!*Przelacznik(w.Warstwa, WarstwaMenu(*m))) continue;
    for (auto& [p, o] : m->OpisyIzolinii)
      if (p->Caption() == napis) p->SetChecked(true);
  }
  w.Plaskie.Menu.OdstepOpisowIzolinii = odstep;
  Okno.PaintBoxSzkicPaint();
}

void PowierzchnieOkna::UgietyClick(MenuWarstwyPlaskiej& m) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, std::string(HasloWarstwy(WarstwaMenu(m))) + "/Model ugięty");
  m.Ugiety->SetChecked(!m.Ugiety->Checked());
  w.Warstwa.ModelUgiety = m.Ugiety->Checked();
  Okno.OdswiezWariant();
}

// ---- the component buttons ----

void PowierzchnieOkna::PrzyciskSkladowejClick(int n) {
  Wyniki& w = w_;
  w.Plaskie.PrzedzialWartosci[0] = -1e20;
  // A layer of nodes and bars or of reinforcement: the button is its
  // component item.
  if (ui::MenuItem* p = Okno.Prety->PozycjaPrzyciskuSkladowej(n)) {
    p->Click();
    Okno.OpiszPanelSkladowychPretow();
    return;
  }
  for (MenuWarstwyPlaskiej* m : {&Mom, &Tar, &Tnace, &Sig, Eps.get()}) {
    if (!*Przelacznik(w.Warstwa, WarstwaMenu(*m))) continue;
    // The stress buttons by name: the last two are the soil's components
    // in the soil mode, else a shell's faces.
    if (m == &Sig) {
      static const char* const przyciski[8] = {"sigmaX", "sigmaY", "sigmaZ", "tauXY",
                                               "sigma1", "sigma2", "tauMax", "Reduk"};
      if (n >= 1 && n <= 8) m->Pozycja(przyciski[n - 1])->Click();
      else if (w.Plaskie.TrybGruntu) m->Pozycja(n == 9 ? "TauGruntu" : "Poslizg")->Click();
      else if (w.TypModelu() == TypModeluZadania::Powloka) m->Pozycja(n == 9 ? "Plus" : "Minus")->Click();
      continue;
    }
    if (n >= 1 && n <= static_cast<int>(m->Skladowe.size())) m->Skladowe[static_cast<std::size_t>(n - 1)].first->Click();
  }
  if (w.Warstwa.Podloze && Okno.Podloze) {
    MenuWarstwyPlaskiej& m = Okno.Podloze->Odp;
    if (n >= 1 && n <= static_cast<int>(m.Skladowe.size())) m.Skladowe[static_cast<std::size_t>(n - 1)].first->Click();
  }
  if (n <= 8 || w.Warstwa.Ugiecia) PrzyciskiSkladowych[static_cast<std::size_t>(n - 1)]->SetDown(true);
}

// ---- the legend panels ----

void PowierzchnieOkna::PokazLegendeBarw(const TLegendaBarw& l) {
  ui::Panel& L = Okno.PanelLegenda;
  LabelJedn->SetCaption(l.Jednostka);
  // Labels 16 pixels apart from the first one's top; each box at its
  // label's top moved by the legend's offset (+4 sets the boxes of class
  // limits between the labels). On the class limits the boxes come top
  // down, the highest class first; otherwise each box stands beside its
  // label, top down beside ascending labels, bottom up (the lowest class
  // first) beside descending ones, so that every label has its class's
  // colour beside it.
  constexpr int krok = 16;
  const int B = l.LiczbaPol;
  for (int k = 0; k < 20; ++k) {
    ui::Panel& p = *Pola[static_cast<std::size_t>(k)];
    const bool jest = k < B;
    p.SetVisible(jest);
    if (!jest) continue;
    p.SetColor(l.KoloryPol[static_cast<std::size_t>(k)]);
    const int wiersz = l.PolaOdGory ? k : B - 1 - k;
    p.SetBounds(5, l.GoraPierwszej + wiersz * krok + l.Przesuniecie, 21, krok);
  }
  ui::Canvas& c = Okno.PaintBoxSzkic.Canvas();
  int najszersza = 0;
  for (int k = 0; k < 21; ++k) {
    ui::Label& e = *EtykietyM[static_cast<std::size_t>(k)];
    const bool jest = k < l.LiczbaEtykiet;
    e.SetVisible(jest);
    if (!jest) continue;
    e.SetCaption(l.Etykiety[static_cast<std::size_t>(k)]);
    e.SetTop(l.GoraPierwszej + k * krok);
    e.GetFont().Color = l.CzerwoneEtykiety ? ui::clRed : ui::clBlack;
    najszersza = std::max(najszersza, c.TextWidth(e.Caption()));
  }
  // The frame holds the boxes and one more row; the panel is as wide as the
  // widest label with its box and as the unit (measured in its bold font).
  const int wysokosc = krok * (B + 1) + 18;
  const int W = std::max({najszersza + 27, 36, c.TextWidth(l.Jednostka) + 12, LabelJedn->Width() + 12});
  Bevel1->SetBounds(Bevel1->Left(), Bevel1->Top(), W + 2, wysokosc);
  L.SetWidth(W + 2 + 6);
  L.SetHeight(wysokosc + 24);
  // The unit (bold, wider than the canvas measured it) over the labels, or
  // as far left as it needs to lie whole inside the frame, clear of the
  // frame's right edge, which is drawn over it.
  LabelJedn->SetLeft(std::max(4, std::min(30, L.Width() - 8 - LabelJedn->Width())));
  SpeedButtonLD->SetTop(wysokosc + 11);
  SpeedButtonPD->SetTop(wysokosc + 11);
  SpeedButtonPG->SetLeft(L.Width() - 13);
  SpeedButtonPD->SetLeft(L.Width() - 13);
  SpeedButtonZamknij->SetLeft(L.Width() / 2 - 6);
  // A legend not set at the top edge stays on the bottom edge as the
  // picture or the legend changes size.
  if (MiejsceLegendy[1] != 1) MiejsceLegendy[1] = std::max(0, Okno.PaintBoxSzkic.Height() - L.Height());
  L.SetLeft(MiejsceLegendy[0]);
  L.SetTop(MiejsceLegendy[1]);
  L.SetVisible(true);
}

void PowierzchnieOkna::UlozLegendeWynikow(int szerokosc, int wysokosc) {
  const TStanPlaskich& p = w_.Plaskie;
  ui::Panel& W = Okno.PanelWLegenda;
  LabelWjedn->SetCaption(p.JednostkaIzolinii);
  for (int k = 0; k < 10; ++k) {
    ui::Label& e = *EtykietyW[static_cast<std::size_t>(k)];
    e.SetCaption(p.EtykietyIzolinii[static_cast<std::size_t>(k)]);
    e.SetVisible(k < p.LiczbaIzolinii);
  }
  W.SetWidth(std::max(szerokosc, 60));
  W.SetHeight(std::max(wysokosc, 40));
  SpeedButtonWZamknij->SetLeft(W.Width() - 17);
  // The corner buttons in the corners of the panel as it is now.
  SpeedButtonWPG->SetLeft(W.Width() - 34);
  SpeedButtonWLD->SetTop(W.Height() - 15);
  SpeedButtonWPD->SetBounds(W.Width() - 15, W.Height() - 15, 15, 15);
  W.SetVisible(true);
}

void PowierzchnieOkna::UstawRogLegendy(int rog) {
  ui::Panel& L = Okno.PanelLegenda;
  const int W = w_.Rysunek.SzerokoscRysunku, Hp = Okno.PaintBoxSzkic.Height();
  const bool prawy = rog == 1 || rog == 3, dolny = rog >= 2;
  MiejsceLegendy = {prawy ? W - L.Width() : 0, dolny ? Hp - L.Height() : 1};
  L.SetLeft(MiejsceLegendy[0]);
  L.SetTop(MiejsceLegendy[1]);
  int i = 0;
  for (ui::SpeedButton* b : {SpeedButtonLG.get(), SpeedButtonPG.get(), SpeedButtonLD.get(), SpeedButtonPD.get()})
    b->SetVisible(i++ != rog);
}

}  // namespace qd6::wyniki
