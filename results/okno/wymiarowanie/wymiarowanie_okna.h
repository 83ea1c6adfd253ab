#pragma once
// Member design from the results window: the popup menus of steel and
// timber design and of RC bar design, and what the window keeps of a
// design pick (which design waits for the picked bars, the bars picked, the
// options of the design labels). The handlers are TFormWyniki's, in
// wymiarowanie_okna.cpp; the RC beam hand-off is in zelbet_belek_okna.cpp.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/formularz.h"
#include "results/design/stal/stal_forma_odczyt_nosnosci.h"
#include "results/miejsce_preta.h"
#include "ui/menu.h"

namespace qd6::wyniki {

// The design that waits for the bars picked on the picture.
enum class WyborWymiarowania : std::uint8_t {
  Brak,
  ElementStali,    // "Wymiarowanie elem." of steel design
  KlasyStali,      // "Odczyt klasy przekroju": steel design labels of bars
  ElementDrewna,   // "Wymiarowanie pręta" of timber design
  DaneDrewna,      // "Odczyt danych": timber design labels of bars
  BelkaZelbetowa,  // the beam handed to the RC member calculator
  ListaNosnosci,   // "Lista nośności": the chain of bars of the capacity list
  MiejscePreta,    // "Nowe miejsce" of the EN design of RC bars: a segment
  PrzekrojMiejsca, // "Lista wyników"/"Pełna lista" of a designed bar place: its section
  NumerMiejsca,    // "Pokaż wybrane miejsce": a click on a stored place's bar (a plate: its strip)
  OsBelki,         // the axis of a new beam place in a plate: a segment along its strip
  SilaKrytyczna,   // "Wyboczenie": the member of the critical-force read-out
  WlasneZbrojenie, // "Własne zbrojenie" "z wyborem miejsca": the sections of a designed beam that get it
};

// The design menus of the results window. The form is set first so that
// the popups below can be owned by it.
struct MenuWymiarowania {
  explicit MenuWymiarowania(ui::Form* f) : forma(f) {}
  ui::Form* forma;

  // The choice of the design "Wymiar" offers when the model allows more
  // than one; the number each item remembers as the last choice.
  ui::PopupMenu PopupMenuPrSt{forma, "PopupMenuPrSt"};
  ui::MenuItem TarczeZbr{&PopupMenuPrSt, "TarczeZbr", "Zbrojenie tarczy"};
  ui::MenuItem PlytyZbr{&PopupMenuPrSt, "PlytyZbr", "Zbrojenie płyty"};
  ui::MenuItem PowZbr{&PopupMenuPrSt, "PowZbr", "Zbrojenie powłoki"};
  ui::MenuItem PretyZbr{&PopupMenuPrSt, "PretyZbr", "Wymiarowanie prętów"};
  ui::MenuItem StopyZbr{&PopupMenuPrSt, "StopyZbr", "Projektowanie stopy"};
  ui::MenuItem WymSlupa{&PopupMenuPrSt, "WymSlupa", "Słupy w płycie"};
  ui::MenuItem WymBelki{&PopupMenuPrSt, "WymBelki", "Belki w płycie"};
  ui::MenuItem LawyZbr{&PopupMenuPrSt, "LawyZbr", "Projektowanie ławy"};
  ui::MenuItem ScianyZbr{&PopupMenuPrSt, "ScianyZbr", "Projektowanie ściany"};
  ui::MenuItem N1PrSt{&PopupMenuPrSt, "N1PrSt", "-"};
  ui::MenuItem UsunMiejscaStop{&PopupMenuPrSt, "UsunMiejscaStop", "Usuń miejsca stóp"};
  ui::MenuItem PokazMiejscaLaw{&PopupMenuPrSt, "PokazMiejscaLaw", "Pokaż miejsca ław"};
  ui::MenuItem UsunMiejscaLaw{&PopupMenuPrSt, "UsunMiejscaLaw", "Usuń miejsca ław"};
  ui::MenuItem PokazMiejscaScian{&PopupMenuPrSt, "PokazMiejscaScian", "Pokaż miejsca ścian"};
  ui::MenuItem UsunMiejscaScian{&PopupMenuPrSt, "UsunMiejscaScian", "Usuń miejsca ścian"};
  ui::MenuItem N2PrSt{&PopupMenuPrSt, "N2PrSt", "-"};
  ui::MenuItem PamietajWybor{&PopupMenuPrSt, "PamietajWybor", "Pamiętaj wybór"};
  // Which bars a bar design takes when the model has two bars per entry.
  ui::PopupMenu PopupMenuDwa{forma, "PopupMenuDwa"};
  ui::MenuItem PierwszeDwa{&PopupMenuDwa, "PierwszeDwa", "Pierwsze"};
  ui::MenuItem DrugieDwa{&PopupMenuDwa, "DrugieDwa", "Drugie"};

  ui::PopupMenu PopupMenuStal{forma, "PopupMenuStal"};
  ui::MenuItem Zaoenia1{&PopupMenuStal, "Zaoenia1", "Założenia.."};
  ui::MenuItem WymiarSt{&PopupMenuStal, "WymiarSt", "Wymiarowanie elem."};
  ui::MenuItem ListaWymiaruSt{&PopupMenuStal, "ListaWymiaruSt", "Lista wymiarowania"};
  ui::MenuItem ZestawienieStali{&PopupMenuStal, "ZestawienieStali", "Zestawienie"};
  ui::MenuItem NosnosciSt{&PopupMenuStal, "NosnosciSt", "Nośności przekrojowe"};
  ui::MenuItem TylkoScisSt{&PopupMenuStal, "TylkoScisSt", "Tylko ściskane"};
  ui::MenuItem TylkoRozSt{&PopupMenuStal, "TylkoRozSt", "Tylko rozciągane"};
  ui::MenuItem AllPretySt{&PopupMenuStal, "AllPretySt", "Wszystkie pręty"};
  ui::MenuItem PrzedzialySt{&PopupMenuStal, "PrzedzialySt", "Rozkład kolorowy"};
  ui::MenuItem WykresySt{&PopupMenuStal, "WykresySt", "Wykresy rzędnych"};
  ui::MenuItem SkalaSt{&PopupMenuStal, "SkalaSt", "Skala rzędnych.."};
  ui::MenuItem KlasySt{&PopupMenuStal, "KlasySt", "Klasy przekrojów"};
  ui::MenuItem Plastycznosc{&PopupMenuStal, "Plastycznosc", "Plastyczność"};
  ui::MenuItem PrzedzialSt{&PopupMenuStal, "PrzedzialSt", "Przedziały nośności"};
  ui::MenuItem OdczytSt{&PopupMenuStal, "OdczytSt", "Odczyt nośności"};
  ui::MenuItem PokazOdczytSt{&PopupMenuStal, "PokazOdczytSt", "Pokaż odczyt"};
  ui::MenuItem OdczytKlasySt{&PopupMenuStal, "OdczytKlasySt", "Odczyt klasy przekroju"};
  ui::MenuItem PokazOdczytKlasy{&PopupMenuStal, "PokazOdczytKlasy", "Pokaż odczyty"};
  ui::MenuItem ListaSt{&PopupMenuStal, "ListaSt", "Lista nośności"};
  ui::MenuItem ListaOldSt{&PopupMenuStal, "ListaOldSt", "Stara lista"};
  ui::MenuItem UsunDaneWymSt{&PopupMenuStal, "UsunDaneWymSt", "Usuń dane wymiarowania"};
  ui::MenuItem UsunSTX{&PopupMenuStal, "UsunSTX", "Usuń plik z przekrojami .STX"};

  ui::PopupMenu PopupMenuDrewno{forma, "PopupMenuDrewno"};
  ui::MenuItem ZalozeniaDr{&PopupMenuDrewno, "ZalozeniaDr", "Założenia.."};
  ui::MenuItem WymiarElemDr{&PopupMenuDrewno, "WymiarElemDr", "Wymiarowanie pręta"};
  ui::MenuItem ListaWymiaruDr{&PopupMenuDrewno, "ListaWymiaruDr", "Lista wymiarowania"};
  ui::MenuItem DrugieDr{&PopupMenuDrewno, "DrugieDr", "Drugie pręty"};
  ui::MenuItem TylkoScisDr{&PopupMenuDrewno, "TylkoScisDr", "Tylko ściskane"};
  ui::MenuItem TylkoRozDr{&PopupMenuDrewno, "TylkoRozDr", "Tylko rozciągane"};
  ui::MenuItem AllPretyDr{&PopupMenuDrewno, "AllPretyDr", "Wszystkie pręty"};
  ui::MenuItem PrzedzialyDr{&PopupMenuDrewno, "PrzedzialyDr", "Rozkład kolorów"};
  ui::MenuItem WykresyDr{&PopupMenuDrewno, "WykresyDr", "Wykresy rzędnych"};
  ui::MenuItem SkalaDr{&PopupMenuDrewno, "SkalaDr", "Skala rzędnych"};
  ui::MenuItem PrzedzialDr{&PopupMenuDrewno, "PrzedzialDr", "Przedziały nośności"};
  ui::MenuItem OdczytNo{&PopupMenuDrewno, "OdczytNo", "Odczyt nośności"};
  ui::MenuItem PokazOdczytyNo{&PopupMenuDrewno, "PokazOdczytyNo", "Pokaż odczyty"};
  ui::MenuItem OdczytDanychDr{&PopupMenuDrewno, "OdczytDanychDr", "Odczyt danych"};
  ui::MenuItem PokazOdczytyDr{&PopupMenuDrewno, "PokazOdczytyDr", "Pokaż odczyty"};
  ui::MenuItem ListaDr{&PopupMenuDrewno, "ListaDr", "Lista nośności"};
  ui::MenuItem ListaOldDr{&PopupMenuDrewno, "ListaOldDr", "Stara lista"};
  ui::MenuItem StareMiejsca{&PopupMenuDrewno, "StareMiejsca", "Stare miejsca"};
  ui::MenuItem UsunDaneDrewna{&PopupMenuDrewno, "UsunDaneDrewna", "Usuń dane wymiarowania"};

  ui::PopupMenu PopupMenuZelbPretow{forma, "PopupMenuZelbPretow"};
  ui::MenuItem NoweMiejsceZbrB{&PopupMenuZelbPretow, "NoweMiejsceZbrB", "Nowe miejsce"};
  ui::MenuItem OstatnieMiejsce{&PopupMenuZelbPretow, "OstatnieMiejsce", "Ostatnio wybrane"};
  ui::MenuItem UsunZbedneDane{&PopupMenuZelbPretow, "UsunZbedneDane", "Usuń zbędne dane"};
  ui::MenuItem UsunAllZelbPr{&PopupMenuZelbPretow, "UsunAllZelbPr", "Usuń wszystkie dane"};
  ui::MenuItem PokazMiejscaZbr{&PopupMenuZelbPretow, "PokazMiejscaZbr", "Pokaż wszystkie miejsca"};
  ui::MenuItem PokazWybrane{&PopupMenuZelbPretow, "PokazWybrane", "Pokaż wybrane miejsce"};

  // The steel-shell design.
  ui::PopupMenu PopupMenuStp{forma, "PopupMenuStp"};
  ui::MenuItem Zalozenia{&PopupMenuStp, "Zalozenia", "Założenia"};
  ui::MenuItem ZalozeniaStp{&PopupMenuStp, "ZalozeniaStp", "-"};
  ui::MenuItem MiejsceStp{&PopupMenuStp, "MiejsceStp", "Miejsce"};
  ui::MenuItem NoweMiejsceStp{&PopupMenuStp, "NoweMiejsceStp", "Nowe miejsce"};
  ui::MenuItem ObszarStp{&NoweMiejsceStp, "ObszarStp", "Wybór obszaru"};
  ui::MenuItem GruboscStp{&NoweMiejsceStp, "GruboscStp", "Wybór grubości"};
  ui::MenuItem GrupyStp{&NoweMiejsceStp, "GrupyStp", "Wybór grupy"};
  ui::MenuItem MapaStp{&PopupMenuStp, "MapaStp", "Mapa"};
  ui::MenuItem WarstwiceStp{&PopupMenuStp, "WarstwiceStp", "Warstwice"};
  ui::MenuItem LiczbyStp{&PopupMenuStp, "LiczbyStp", "Liczby"};
  ui::MenuItem DodacSiatke{&PopupMenuStp, "DodacSiatke", "Dodać siatkę"};
  ui::MenuItem RazemStp{&PopupMenuStp, "RazemStp", "Razem"};
  ui::MenuItem StronaZolta{&PopupMenuStp, "StronaZolta", "Strona żółta (+)"};
  ui::MenuItem StronaZielona{&PopupMenuStp, "StronaZielona", "Strona zielona (-)"};
  ui::MenuItem HipotezaStp{&PopupMenuStp, "HipotezaStp", "Hipoteza"};
  ui::MenuItem OdczytStp{&PopupMenuStp, "OdczytStp", "Odczyt wartości"};
  ui::MenuItem PokazOdczytyStp{&PopupMenuStp, "PokazOdczytyStp", "Pokaż odczyty"};
  ui::MenuItem UsunDaneStp{&PopupMenuStp, "UsunDaneStp", "Usuń założenia"};

  // A plate's design set holding a beam place and elements beside it.
  ui::PopupMenu PopupMenuBelkaPl{forma, "PopupMenuBelkaPl"};
  ui::MenuItem OdczytDanych{&PopupMenuBelkaPl, "OdczytDanych", "Pokaż miejsca"};
  ui::MenuItem ZbrojenieBelki{&PopupMenuBelkaPl, "ZbrojenieBelki", "Wybierz nowe miejsce "};

  // The picture of a designed bar place.
  ui::PopupMenu PopupMenuZbrPr{forma, "PopupMenuZbrPr"};
  ui::MenuItem MaxMT{&PopupMenuZbrPr, "MaxMT", "Max M i max T"};
  ui::MenuItem OdczytWynikow{&PopupMenuZbrPr, "OdczytWynikow", "Odczyt wyników"};
  ui::MenuItem ListaWynZbb{&PopupMenuZbrPr, "ListaWynZbb", "Lista wyników"};
  ui::MenuItem PelnaListaZbb{&PopupMenuZbrPr, "PelnaListaZbb", "Pełna lista"};
  ui::MenuItem OdczytPrzekrojow{&PopupMenuZbrPr, "OdczytPrzekrojow", "Odczyt miejsc"};
  ui::MenuItem ZmianaZalozen{&PopupMenuZbrPr, "ZmianaZalozen", "Dane do zbrojenia"};
  // A beam of a plate: own bars and stirrups given to its segments, and
  // those they hold removed.
  ui::MenuItem WlasneBelki{&PopupMenuZbrPr, "WlasneBelki", "Własne zbrojenie"};
  ui::MenuItem WlasneGorne{&WlasneBelki, "WlasneGorne", "Górne"};
  ui::MenuItem WlasneDolne{&WlasneBelki, "WlasneDolne", "Dolne"};
  ui::MenuItem WlasneStr{&WlasneBelki, "WlasneStr", "Strzemiona"};
  ui::MenuItem UsunWlasneBelki{&PopupMenuZbrPr, "UsunWlasneBelki", "Usuń własne zbrojenie"};
  ui::MenuItem UsunZadAll{&UsunWlasneBelki, "UsunZadAll", "Wszędzie"};
  ui::MenuItem GorneZad{&UsunWlasneBelki, "GorneZad", "Górne"};
  ui::MenuItem DolneZad{&UsunWlasneBelki, "DolneZad", "Dolne"};
  ui::MenuItem StrzemZad{&UsunWlasneBelki, "StrzemZad", "Strzemiona"};
  ui::MenuItem PowrotDoPlyty{&PopupMenuZbrPr, "PowrotDoPlyty", "Powrót do płyty"};
  ui::MenuItem KoniecZbrojenia{&PopupMenuZbrPr, "KoniecZbrojenia", "Koniec zbrojenia"};

  // The deletion of the RC design data ("K" and "Usuń wszystkie dane").
  ui::PopupMenu PopupMenuUsunZbr{forma, "PopupMenuUsunZbr"};
  ui::MenuItem CaleZbrojenie{&PopupMenuUsunZbr, "CaleZbrojenie", "Usuń całe zbrojenie"};
  ui::MenuItem TylkoBelkowe{&PopupMenuUsunZbr, "TylkoBelkowe", "Usuń tylko w belkach"};
  ui::MenuItem TylkoSlupowe{&PopupMenuUsunZbr, "TylkoSlupowe", "Usuń tylko w słupach"};
  ui::MenuItem TylkoPretowe{&PopupMenuUsunZbr, "TylkoPretowe", "Usuń zbrojenie prętowe"};
  ui::MenuItem MiejscaStop{&PopupMenuUsunZbr, "MiejscaStop", "Usuń miejsca stóp"};
  ui::MenuItem MiejscaLaw{&PopupMenuUsunZbr, "MiejscaLaw", "Usuń miejsca ław"};
  ui::MenuItem MiejscaScian{&PopupMenuUsunZbr, "MiejscaScian", "Usun miejsca ścian"};

  // The pick in hand and its bars (1-based, in pick order).
  WyborWymiarowania Wybor = WyborWymiarowania::Brak;
  std::vector<std::int32_t> Prety;
  // The last picked bars of the RC hand-off ("Ostatnio wybrane").
  std::vector<std::int32_t> OstatniaBelka;
  // Which lines the steel design labels carry: class, stiffener spacing,
  // grade and plastic reserve, (unused), cold-formed and welded,
  // weakening, lateral-torsional buckling length, deflection limit.
  std::array<bool, 8> OpcjeOpisowStali{true, true, true, false, true, true, true, true};
  // Where the capacity read-outs are taken.
  TUstawieniaOdczytuNosnosci OdczytNosnosci;
  // The chain of the last capacity list ("Stara lista" lists it again).
  std::vector<std::int32_t> OstatniaListaNosnosci;
  // The capacity list's pick: the segment's nodes picked so far, the
  // chain's start node found by the pick (0: from the bars), the dragged
  // window's corner.
  std::vector<std::int32_t> WezlyListyNosnosci;
  std::int32_t PoczatekListyNosnosci = 0;
  ui::TPoint PoczatekOknaListy{};
  bool CiagnieOknoListy = false;
  std::int32_t PoczatekStarejListy = 0;  // the start node of the last list's chain
  // The EN design of RC bars place by place: on for EN concrete bars of
  // frames and shells, its material, the nodes of the segment picked so
  // far and the place last prepared.
  bool MiejscaEN = false;
  TMaterial MaterialMiejsc{};
  std::vector<std::int32_t> WezlyMiejsca;
  TMiejscePreta Miejsce;
  // "Zarys przekroju" of the place description and its scale.
  bool ZarysMiejsca = false;
  int SkalaZarysuMiejsca = 1;
  // The report level of the section pick (1 results list, 2 full list) and
  // the abscissa picked (m; below 0 none).
  int PoziomRaportu = 0;
  double XRaportu = -1;
  // A beam in a plate: designed from the plate's reinforcement view
  // ("Zbrojenie belki (pręta)" ticked), and its options behind "Opcje".
  bool DlaBelki = false, OpcjeBelki = false;
  std::int32_t MiejsceBelki = 0;  // the current beam place of a plate, 0 none
  // Own reinforcement given with a choice of the place: its kind (1 top,
  // 2 bottom bars, 3 stirrups) and its value; the sketch keeps the
  // sections picked.
  int RodzajWlasnego = 0, WartoscWlasnego = 0;
};

}  // namespace qd6::wyniki
