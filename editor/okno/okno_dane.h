#pragma once
// The editor's main window TFormDane: start-up from the command line, the
// first activation that reads the task, the sketch with its view commands,
// the button panel, the status bar, the keys and the wheel, and the commands
// that hand the task to the solver and the results program, save a copy and
// close the editor.
#include <array>
#include <initializer_list>
#include <memory>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/klawisze_cyfrowe.h"
#include "editor/stan_szkicu.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class EdycjaOkna;
class FragmentyOkna;
class ImperfekcjeOkna;
class FiligranOkna;
class ObciazeniaOkna;
class PrzekrojeOkna;
class OknoPodpor;
class MaterialyOkna;
class LegendaOkna;
class ZmianaJednostekOkna;
class PodkladCADOkna;
class SiatkaOkna;
class OtworOkna;
class PlikiTekstoweOkna;
class BazyTypowOkna;
class PowielPlaskieOkna;
class ZmiennyUkladOkna;
class PanelObciazen;
class RozkladOkna;
class ListaWyboruOkna;
class WymiaryOkna;
class OdleglosciOkna;
class PoleWielokataOkna;
class ZarysyPodporOkna;
class GrupyElementowOkna;
class MasaPoleOkna;
class MasyOkna;
class SumySilOkna;
class RuchomeOkna;
class SilyZPlikuOkna;
class SilyJednostkoweOkna;
class OsiePoziomyOkna;

struct Edytor;
enum class Wyroznienie;

class TFormDane : public ui::Form {
 public:
  // The editor's state: the window's commands change it through this.
  Edytor& e_;
  // Button column and sketch.
  ui::Panel PanelMenu{this, "PanelMenu"};
  ui::Panel PanelSzkic{this, "PanelSzkic"};
  ui::PaintBox PaintBoxSzkic{&PanelSzkic, "PaintBoxSzkic"};
  ui::StatusBar StatusBar1{this, "StatusBar1"};
  ui::Button ButtonZamknij{&PanelMenu, "ButtonZamknij"};
  ui::SpeedButton SpeedButtonMenu{&PanelMenu, "SpeedButtonMenu"};
  ui::SpeedButton SpeedButtonOgolne{&PanelMenu, "SpeedButtonOgolne"};
  ui::SpeedButton SpeedButtonElem{&PanelMenu, "SpeedButtonElem"};
  ui::SpeedButton SpeedButtonWezly{&PanelMenu, "SpeedButtonWezly"};
  ui::SpeedButton SpeedButtonMater{&PanelMenu, "SpeedButtonMater"};
  ui::SpeedButton SpeedButtonStan{&PanelMenu, "SpeedButtonStan"};
  ui::SpeedButton SpeedButtonPrzek{&PanelMenu, "SpeedButtonPrzek"};
  ui::SpeedButton SpeedButtonGrub{&PanelMenu, "SpeedButtonGrub"};
  ui::SpeedButton SpeedButtonPrzeg{&PanelMenu, "SpeedButtonPrzeg"};
  ui::SpeedButton SpeedButtonPodp{&PanelMenu, "SpeedButtonPodp"};
  ui::SpeedButton SpeedButtonPodloze{&PanelMenu, "SpeedButtonPodloze"};
  ui::SpeedButton SpeedButtonWiezy{&PanelMenu, "SpeedButtonWiezy"};
  ui::SpeedButton SpeedButtonSchemat{&PanelMenu, "SpeedButtonSchemat"};
  ui::SpeedButton SpeedButtonMasy{&PanelMenu, "SpeedButtonMasy"};
  ui::SpeedButton SpeedButtonPokaz{&PanelMenu, "SpeedButtonPokaz"};
  ui::SpeedButton SpeedButtonOblicz{&PanelMenu, "SpeedButtonOblicz"};
  ui::SpeedButton SpeedButtonWyniki{&PanelMenu, "SpeedButtonWyniki"};
  ui::SpeedButton SpeedButtonRatuj{&PanelMenu, "SpeedButtonRatuj"};
  ui::SpeedButton SpeedButtonRys{&PanelMenu, "SpeedButtonRys"};
  ui::SpeedButton SpeedButtonZoom{&PanelMenu, "SpeedButtonZoom"};
  ui::SpeedButton SpeedButton1do1{&PanelMenu, "SpeedButton1do1"};
  ui::SpeedButton SpeedButtonOsie{&PanelMenu, "SpeedButtonOsie"};
  ui::SpeedButton SpeedButtonFrag{&PanelMenu, "SpeedButtonFrag"};
  ui::SpeedButton SpeedButtonPomoc{&PanelMenu, "SpeedButtonPomoc"};
  ui::SpeedButton SpeedButtonZakoncz{&PanelMenu, "SpeedButtonZakoncz"};
  // View buttons, wheel-axis buttons and rotation arrows.
  ui::Panel PanelObrot{&PanelMenu, "PanelObrot"};
  ui::SpeedButton SpeedButtonX{&PanelObrot, "SpeedButtonX"};
  ui::SpeedButton SpeedButtonY{&PanelObrot, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZ{&PanelObrot, "SpeedButtonZ"};
  ui::SpeedButton SpeedButtonXY{&PanelObrot, "SpeedButtonXY"};
  ui::SpeedButton SpeedButtonXZ{&PanelObrot, "SpeedButtonXZ"};
  ui::SpeedButton SpeedButtonYZ{&PanelObrot, "SpeedButtonYZ"};
  ui::SpeedButton SpeedButtonXX{&PanelObrot, "SpeedButtonXX"};
  ui::SpeedButton SpeedButtonYY{&PanelObrot, "SpeedButtonYY"};
  ui::SpeedButton SpeedButtonZZ{&PanelObrot, "SpeedButtonZZ"};
  ui::UpDown UpDownX{&PanelObrot, "UpDownX"};
  ui::UpDown UpDownY{&PanelObrot, "UpDownY"};
  ui::UpDown UpDownZ{&PanelObrot, "UpDownZ"};

  // Menus.
  ui::PopupMenu PopupMenuWyniki{this, "PopupMenuWyniki"};
  ui::MenuItem Statyka{&PopupMenuWyniki, "Statyka", "Statyka"};
  ui::MenuItem Dynamika{&PopupMenuWyniki, "Dynamika", "Dynamika"};
  ui::MenuItem UsunDynamika{&PopupMenuWyniki, "UsunDynamika", "Usuń wyniki dynamiki"};
  ui::PopupMenu PopupMenuOgolne{this, "PopupMenuOgolne"};
  ui::MenuItem ZapiszJako{&PopupMenuOgolne, "ZapiszJako", "Zapisz kopię.."};
  ui::MenuItem ZapiszIotworz{&PopupMenuOgolne, "ZapiszIotworz", "Zapisz i otwórz.."};
  ui::MenuItem ZmienModelItem{&PopupMenuOgolne, "ZmienModel", "Zmień model.."};
  ui::MenuItem TylkoDoOdczytu{&PopupMenuOgolne, "TylkoDoOdczytu", "Tylko do odczytu.."};
  ui::MenuItem OpisZadania1{&PopupMenuOgolne, "OpisZadania1", "Opis zadania"};
  ui::PopupMenu PopupMenuPokaz{this, "PopupMenuPokaz"};
  ui::MenuItem NumeryWezlowPok{&PopupMenuPokaz, "NumeryWezlowPok", "Numeracja"};
  ui::MenuItem NumeryBelekPok{&PopupMenuPokaz, "NumeryBelekPok", "Numery prętów"};
  ui::MenuItem NumeryPlaskichPok{&PopupMenuPokaz, "NumeryPlaskichPok", "Numery płaskich"};
  ui::MenuItem Skurczone{&PopupMenuPokaz, "Skurczone", "[S] Skurczone"};
  ui::MenuItem PokazBrzegi{&PopupMenuPokaz, "PokazBrzegi", "[B] Pokaż brzegi"};
  ui::MenuItem PokazOczka{&PopupMenuPokaz, "PokazOczka", "[N] Pokaż siatkę"};
  ui::MenuItem PokazIkonyPodpor{&PopupMenuPokaz, "PokazIkonyPodpor", "[P] Podpory"};
  ui::MenuItem PokazWezly{&PopupMenuPokaz, "PokazWezly", "Pokaż węzły"};
  ui::MenuItem Druciany{&PopupMenuPokaz, "Druciany", "[K] Zarys druciany"};
  ui::MenuItem Rozne{&PopupMenuPokaz, "Rozne", "Różne"};
  ui::MenuItem ZapiszSzkic{&Rozne, "ZapiszSzkic", "Zapisz szkic"};
  ui::MenuItem Oprogramie{&PopupMenuPokaz, "Oprogramie", "O programie"};
  ui::PopupMenu PopupMenuZoom{this, "PopupMenuZoom"};
  ui::MenuItem ZoomOknem{&PopupMenuZoom, "ZoomOknem", "[Z] Oknem"};
  ui::MenuItem Zoom1_1{&PopupMenuZoom, "Zoom1_1", "1:1"};
  ui::MenuItem ZoomKlikiem{&PopupMenuZoom, "ZoomKlikiem", "Klikiem"};
  ui::MenuItem SkokRolki{&PopupMenuZoom, "SkokRolki", "[Q] Rolka"};
  ui::PopupMenu PopupMenuOsie{this, "PopupMenuOsie"};
  ui::MenuItem PionowaX{&PopupMenuOsie, "PionowaX", "Pionowa &X"};
  ui::MenuItem PionowaY{&PopupMenuOsie, "PionowaY", "Pionowa &Y"};
  ui::MenuItem PionowaZ{&PopupMenuOsie, "PionowaZ", "Pionowa &Z"};
  ui::MenuItem RzutnaXY{&PopupMenuOsie, "RzutnaXY", "Rzut na XY"};
  ui::MenuItem RzutnaXZ{&PopupMenuOsie, "RzutnaXZ", "Rzut na XZ"};
  ui::MenuItem RzutnaYZ{&PopupMenuOsie, "RzutnaYZ", "Rzut na YZ"};
  ui::MenuItem WokolX{&PopupMenuOsie, "WokolX", "Wokół X"};
  ui::MenuItem WokolY{&PopupMenuOsie, "WokolY", "Wokół Y"};
  ui::MenuItem WokolZ{&PopupMenuOsie, "WokolZ", "Wokół Z"};
  // Display filters other commands read.
  ui::MenuItem TylkoBelki{&PopupMenuPokaz, "TylkoBelki", "tylko Pręty"};
  ui::MenuItem TylkoPlyty{&PopupMenuPokaz, "TylkoPlyty", "tylko Powłoki"};
  // The load menu of "Obciążenia" (editor/okno/obciazenia/okno_obciazen.*).
  ui::PopupMenu PopupMenuObc{this, "PopupMenuObc"};
  ui::MenuItem NowySchematObc{&PopupMenuObc, "NowySchematObc", "Kolejne obciążenie  ("};
  ui::MenuItem NowySchematInny{&PopupMenuObc, "NowySchematInny", "Nowe obciążenie.."};
  ui::MenuItem StarySchematObc{&PopupMenuObc, "StarySchematObc", "Edycja obciążeń"};
  ui::MenuItem UsunObc{&PopupMenuObc, "UsunObc", "Usuń obciążenia.."};
  ui::PopupMenu PopupMenuSilyS{this, "PopupMenuSilyS"};
  ui::MenuItem ZadajSilyS{&PopupMenuSilyS, "ZadajSilyS", "Siła węzłowa.."};
  ui::MenuItem SkalujSilyS{&PopupMenuSilyS, "SkalujSilyS", "Skaluj.."};
  ui::PopupMenu PopupMenuTermika{this, "PopupMenuTermika"};
  ui::MenuItem SkalujT1{&PopupMenuTermika, "SkalujT1", "Skaluj.."};
  ui::PopupMenu PopupMenuSzkody{this, "PopupMenuSzkody"};
  ui::MenuItem SkalujPrzem{&PopupMenuSzkody, "SkalujPrzem", "Skaluj.."};
  double MnoznikSkalowania = 1.0;  // the last multiplier of "Skalowanie"
  // The point-force template: the last PX..MZ of "Obciążenia węzłowe".
  std::array<float, 6> WzorSilySkupionej{};
  // "Prostopadle do" of the last point-force dialog.
  bool SilaProstopadla = false;
  // Its distance in the span (m, 0: at the nodes) and the axis it is
  // measured along (0 the bar, 1 X, 2 Y, 3 Z).
  double OdlegloscSily = 0;
  int KierunekOdlegosciSily = 0;

  // The editor's state and the command line: the task (a path, "$$$" for an
  // untitled task) and the model keyword.
  TFormDane(Edytor& e, std::vector<std::string> argumenty);
  ~TFormDane() override;

  // Editor globals of the window.
  std::string NazwaZadania;
  std::string FolderZadania;
  // The task's folder as the editor started in it: the family's working
  // folder is written back only when the user has moved from it.
  std::string FolderStartu;
  std::string FolderProgramu;
  std::string KluczRodziny = "SOFTWARE\\QD6\\Setup\\BEAM";
  std::array<std::string, 6> OsieModelu{"X", "Y", "Z", "Xx", "Yy", "Zz"};
  std::array<std::int32_t, 4> LicznikiStartowe{};
  bool PierwszaAktywacja = true;
  bool AktywacjaTrwa = false;     // the first activation is under way (a message of it is open)
  bool ModelPrzeczytany = false;  // the activation has read (or restored) the model
  bool RysunekGotowy = false;
  bool PrzerwanyStart = false;
  bool ZapiszIOtworz = false;
  bool ZamknijPoZapisie = true;
  bool ZapisanyPrzyZamknieciu = false;  // the last close command saved the task
  bool TrybWyboru = false;
  bool TrybPowiekszaniaOknem = false;
  std::string TekstPolecenia;  // the prompt line of the running pick
  bool NaDole = true;
  bool KropkaDziesietna = false;
  std::int32_t KierunekRolki = 1;
  std::int32_t CzcionkaOdczytow = 4;
  bool BezOpisu = false;
  std::int32_t PolozenieOpisowObciazen = 0;
  bool WcisnietyShift = false;
  // The program ends: a fatal message at start or at the first activation.
  bool KoniecProgramu = false;
  // The left and top where dialogs open.
  ui::TPoint PozycjaOkna{};
  // A dialog moved to where dialogs open.
  void NaMiejsceDialogu(ui::Form& d) const;
  // A dialog shown modally where dialogs open; the place the user left it
  // at is where the next one opens. Its modal result.
  int PokazDialog(ui::Form& d);
  // Geometry editing: its menus, picks and sketch feedback (editor/edycja).
  std::unique_ptr<EdycjaOkna> EdycjaGeometrii;
  // Line loads, temperatures and forced displacements: their menu items,
  // dialog values and picks (editor/okno/obciazenia/obciazenia_okna.*).
  std::unique_ptr<ObciazeniaOkna> ObciazeniaStatyczne;
  // Thicknesses and sections: their menus, dialogs and picks
  // (editor/przekroje).
  std::unique_ptr<PrzekrojeOkna> PrzekrojeIGrubosci;
  // Supports: the "Podpory" menu, its dialogs and picks (editor/podpory).
  std::unique_ptr<OknoPodpor> Podpory;
  // Materials: the "Materiał" menu, its dialogs and the assignment pick
  // (editor/materialy).
  std::unique_ptr<MaterialyOkna> Materialy;
  // The legend of the value maps over the sketch: its colour boxes, texts
  // and corner buttons, and the palette dialog of its classes
  // (editor/okno/legenda.*, okno_palety.*).
  ui::Panel PanelLegenda{&PanelSzkic, "PanelLegenda"};
  std::unique_ptr<LegendaOkna> Legenda;
  // The unit change, the scaling and the copy as a 3D frame: their menu
  // items and the factor of the scaling dialog (editor/okno/nowy).
  std::unique_ptr<ZmianaJednostekOkna> ZmianaJednostek;
  // The CAD underlay: its menu items, the placement dialog and the import
  // the start dialogs call (editor/okno/nowy/podklad_cad_okna.*).
  std::unique_ptr<PodkladCADOkna> PodkladCAD;
  // The wall and arc commands of the plane-element menu
  // (editor/okno/siatka/siatka_okna.*).
  std::unique_ptr<SiatkaOkna> Siatka;
  // "Dodaj otwór.." of the plane-element menu (editor/okno/siatka/otwor_kolowy.*).
  std::unique_ptr<OtworOkna> Otwor;
  // "Zapisz do plików" of the plane-element menu (editor/okno/siatka/pliki_tekstowe.*).
  std::unique_ptr<PlikiTekstoweOkna> PlikiTekstowe;
  // "Zapisz do bazy" and "Czytaj z bazy" of the line-load and pressure
  // menus, and the form's file dialogs (editor/okno/obciazenia/bazy_typow.*).
  std::unique_ptr<BazyTypowOkna> BazyTypow;
  // "Powiel elementy" of the plane-element menu (editor/okno/siatka/powiel_plaskie.*).
  std::unique_ptr<PowielPlaskieOkna> PowielaniePlaskichOkna;
  // Supports and subgrade per load case: the "Struktura" menu of the load
  // panel (editor/okno/podpory/zmienny_uklad_okna.*).
  std::unique_ptr<ZmiennyUkladOkna> ZmiennyUklad;
  // The load panel over the button column while a case is open: its number,
  // "Koniec obc." and the load-kind buttons (editor/okno/obciazenia/panel_obciazen.*).
  ui::Panel PanelObc{&PanelMenu, "PanelObc"};
  std::unique_ptr<PanelObciazen> PrzyciskiObciazen;
  // Fragments: the "Fragment" button, its menu and arrows, status panel 7
  // (editor/okno/edycja/fragmenty_okna.*).
  std::unique_ptr<FragmentyOkna> Fragmenty;
  // "Grupy elementów.." of the "Pokaż" menu: the element groups' dialog
  // and its picks (editor/okno/edycja/grupy_elementow.*).
  std::unique_ptr<GrupyElementowOkna> Grupy;
  // "Masa, pole, środek.." of "Różne" (editor/okno/obciazenia/masy/masa_pole.*).
  std::unique_ptr<MasaPoleOkna> MasaIPole;
  // The editing items of the "Masy" menu (editor/okno/obciazenia/masy/masy_okna.*).
  std::unique_ptr<MasyOkna> Masy;
  std::unique_ptr<SumySilOkna> SumySil;
  // The moving loads of the load menu.
  std::unique_ptr<RuchomeOkna> Ruchome;
  // Forces read from and written to text files (editor/okno/obciazenia/sily_z_pliku_okna.*).
  std::unique_ptr<SilyZPlikuOkna> SilyZPliku;
  // "Siły jednostkowe" (editor/okno/obciazenia/sily_jednostkowe_okna.*).
  std::unique_ptr<SilyJednostkoweOkna> SilyJednostkowe;
  // "Osie i poziomy.." of the "Pokaż" menu: the construction axes and
  // levels of .OSP (editor/okno/edycja/osie_poziomy.*).
  std::unique_ptr<OsiePoziomyOkna> OsieIPoziomy;
  // Imperfections of nodes: the "Imperfekcje" items of the nodes menu
  // (editor/okno/edycja/imperfekcje_okna.*).
  std::unique_ptr<ImperfekcjeOkna> Imperfekcje;
  // The "Filigran" button: filigree zones of plates, plane-strain zones of
  // walls (editor/okno/siatka/filigran_okna.*).
  std::unique_ptr<FiligranOkna> Filigran;
  // Distributing a case into areas and summing it back: their load-menu
  // items and the area pick (editor/okno/obciazenia/rozklad_okna.*).
  std::unique_ptr<RozkladOkna> Rozklad;
  // The choice list over the sketch (editor/okno/lista_wyboru.*).
  std::unique_ptr<ListaWyboruOkna> ListaWyboru;
  // "Wymiary" of the "Pokaż" menu: the dimension lines (editor/okno/wymiary.*).
  std::unique_ptr<WymiaryOkna> Wymiary;
  // "[L] Odległości" of the "Pokaż" menu: distance read-outs
  // (editor/okno/odleglosci.*).
  std::unique_ptr<OdleglosciOkna> OdczytyOdleglosci;
  // "Pole wielokąta" of the "Pokaż" menu: areas of figures through nodes
  // (editor/okno/edycja/pole_wielokata.*).
  std::unique_ptr<PoleWielokataOkna> PoleWielokata;
  // "Zarys ścian i słupów" of the "Pokaż" menu (editor/okno/podpory/zarysy_podpor.*).
  std::unique_ptr<ZarysyPodporOkna> ZarysyPodpor;

  // Start-up, activation and shutdown.
  void FormCreate(const std::vector<std::string>& argumenty);
  void FormActivate();
  // The steps of the first activation (FormActivate).
  void UlozOknoPrzyAktywacji();
  void UstawKoloryZUstawien();
  bool CzytajModelPrzyAktywacji();
  void UstawProgiIFormatLiczb();
  bool AktywujPustyModel();
  void UstawPoczatkowyWidok();
  void PokazModelPoAktywacji();
  bool OstrzezZadaniaTylkoDoOdczytu();
  void SprawdzDanePoAktywacji();
  void ZakonczAktywacje();
  void FormDestroy();
  void ZakonczDane();
  void FormResize();
  // The new-model start of the task's family on an empty model (once per
  // run); false when the family has no start here. The frame start is true
  // when it left bars in the model.
  bool NowyModel(Edytor& e);
  bool NowyModelRamy(Edytor& e);
  // The wall, shell and plate starts (editor/okno/nowy/start_sciany.cpp,
  // start_powloki.cpp, start_plyty.cpp).
  bool NowyModelTarczy(Edytor& e);
  bool NowyModelPowloki(Edytor& e);
  bool NowyModelPlyty(Edytor& e);
  bool StartWykonany = false;
  // The pick of the first bars of a new frame, with "Nowy pręt".
  void RysujPierwszePrety();

  // State of the window.
  void PokazPasekStanu();
  // Status panel 5: the model point under the mouse in the plane of the
  // view ("x/z" in the plane XZ, three decimals), "Widok" in a view that is
  // no projection on a plane.
  void PokazWspolrzedneKursora(int x, int y);
  // The width of a status panel holding the text (size 10, four blanks
  // more); 0 for no text.
  int SzerokoscPanelu(const std::string& tekst);
  void UstawTytul();
  void KoniecTrybuEdycji(bool zakoncz, bool rysowanie);
  void PokazPrzyciskiGlowne(bool pokaz);
  void UstawZakresOpcji();
  void UstawKoloryPrzyciskuPowieksz(bool powiekszony);

  // Commands.
  void PaintBoxSzkicPaint();
  // The sketch drawn again by a command: the whole paint of the sketch box,
  // the painters hooked on it included (a pick's marks, the wall lines).
  void Przerysuj();
  // The model's picture alone, the first of the sketch box's painters.
  void RysujModelNaSzkicu();
  bool wPrzerysowaniu_ = false;
  void LabelObliczClick();
  void LabelWynikiClick();
  void StatykaClick();
  void DynamikaClick();
  void UsunDynamikaClick();
  void ZapiszJakoClick();
  void SpeedButtonRatujClick();
  void ZapiszSzkicClick();
  void OprogramieClick();
  void SpeedButtonMenuClick();
  void LabelOgolneClick();
  void LabelPokazClick();
  void LabelOsieClick();
  // Where the axes menu was opened last: a turn about an axis opens it
  // there again.
  ui::TPoint PozycjaMenuOsi{};
  void PionowaClick(int os);
  void RzutClick(int kod);
  void WokolClick(int os);
  void PrzywrocPelnyWidok();
  void RozpocznijPowiekszanieOknem();
  void NumeryWezlowPokClick();
  void NumeryBelekPokClick();
  void SkurczoneClick();
  void CzcionkaPlusClick();
  void CzcionkaMinusClick();
  void PokazBrzegiClick();
  void PrzelaczBrzegi();
  void PokazOczkaClick();
  void ButtonZamknijClick();
  void ButtonZamknijKeyPress(ui::KeyChar& klawisz);
  // What a group of the key table did with a key: not one of its keys, done
  // with the sketch drawn again, or done without that.
  enum class SkutekKlawisza { Obcy, Rysuj, BezRysowania };
  SkutekKlawisza KlawiszOpisowIRozmiarow(ui::KeyChar k);
  SkutekKlawisza KlawiszPokazu(ui::KeyChar k);
  SkutekKlawisza KlawiszWidoku(ui::KeyChar k);
  SkutekKlawisza KlawiszZadania(ui::KeyChar k);
  // The item after the ticked one of a group of display choices clicked
  // (after the last the first).
  void KrokGrupy(std::initializer_list<ui::MenuItem*> grupa);
  // Tab (Ctrl+I): every icon kind being shown grows by one size, from 8
  // back to 3 (node icons, element icons while elements are picked, the
  // support icons of a plate in a plane projection, hinge icons).
  void ZmienWielkoscIkon();
  bool FormMouseWheel(ui::ShiftState shift, int delta, ui::TPoint mysz);
  void UpDownClick(int os, ui::UDBtnType przycisk);
  // A click on the status bar at x (its client coordinates).
  void StatusBar1Click(int x);
  void SpeedButtonOsRolkiClick(int os);
  void OpisZadania1Click();
  // The task's topic becomes `tekst` cut to 80 characters, the general
  // record is written and the caption shows it after "Temat:"; the topic
  // kept is returned.
  std::string UstawTemat(const std::string& tekst);
  // Shows only bars or only plane elements for a command that needs one
  // kind; false when the kind asked for is not shown.
  bool PokazUkryjElementy(bool prety);
  void TylkoBelkiClick();
  void TylkoPlytyClick();

  // The digit keys (editor/okno/klawisze_skrotow.*, polecenia_skrotow.cpp):
  // their commands, read at start from the family's file of the program
  // folder; "?" opens the dialog that assigns them (not a second time while
  // it is open); a digit runs command n of the list.
  TKlawiszeCyfrowe KlawiszePolecen{};
  bool OknoSkrotowOtwarte = false;
  void CzytajKlawiszePolecen();
  void PokazOknoSkrotow();
  void WykonajPolecenie(int numer);
  SkutekKlawisza KlawiszSkrotow(ui::KeyChar k);
  // The menu item of that name anywhere in the window, and its command run
  // as its click runs it (nothing for an item the window does not hold).
  ui::MenuItem* PozycjaPolecenia(const char* nazwa) const;
  void UruchomPozycje(const char* nazwa);
  // The key as typed, before the table compares it in upper case.
  ui::KeyChar ZnakKlawisza = 0;
  // Key S: the outline of walls and columns ("Zarys ścian i słupów") in
  // place of the shrunk elements — in plates always, elsewhere for a
  // capital S while a support type of kind 3, 4 or 41 exists.
  bool ZarysScianISlupowKlawiszem();

  // The zoom menu, zoom by clicks and the step dialogs of the view
  // (polecenia_widoku_okna.cpp).
  bool TrybPowiekszaniaKlikiem = false;
  void MenuPowiekszenia();
  void RozpocznijPowiekszanieKlikiem();
  void ZakonczPowiekszanieKlikiem();
  void SkokRolkiClick();
  void UstawPrzyrostKata();

  // The views of the axes menu and the work area (widok_osi_okna.cpp):
  // "Obrót..." (the rotation dialog), "Rzut na IJK" (the plane of three
  // picked nodes) and "Pole robocze.." (the fill fraction).
  ui::MenuItem ObrotOsi{&PopupMenuOsie, "ObrotOsi", "Obrót..."};
  ui::MenuItem RzutIJK{&PopupMenuOsie, "RzutIJK", "Rzut na IJK"};
  ui::MenuItem ObszarRob{&Rozne, "ObszarRob", "Pole robocze.."};
  void ObrocWidokOknem(Edytor& e);
  void RozpocznijRzutNaPlaszczyzne(Edytor& e);
  void RzutNaPlaszczyzne(Edytor& e);
  void UstawObszarRoboczy(Edytor& e);

  // The settings of the sketch reached from the keys, the status panels 9
  // to 11 and their menu items (ustawienia_szkicu_okna.cpp): the pick
  // tolerance, the number format and the icons menu.
  ui::MenuItem OdchylkaPokaz{&Rozne, "OdchylkaPokaz", "[D] Odchyłka"};
  // "Struktura" of "Różne": offered while the task has a variable
  // structure; drops it after its question (pokaz_okna.cpp).
  ui::MenuItem Struktura{&Rozne, "Struktura", "Struktura"};
  void StrukturaClick();
  ui::MenuItem FormatPokaz{&PopupMenuPokaz, "FormatPokaz", "[F] Format.."};
  // The icons menu of the status bar (editor/okno/menu_ikon.cpp): each
  // item runs the display switch of the same meaning and shows its tick.
  ui::PopupMenu PopupMenuIkony{this, "PopupMenuIkony"};
  // The icon-size dialog ("[I] Wielkości ikon", key I; editor/okno/okno_ikon.*).
  ui::MenuItem RozmiarIkon{&PopupMenuIkony, "RozmiarIkon", "[I] Wielkości ikon"};
  ui::MenuItem PokazPrzegubyP{&PopupMenuIkony, "PokazPrzegubyP", "Przeguby"};
  ui::MenuItem IkonyKoncow{&PopupMenuIkony, "IkonyKoncow", "Końce belek"};
  ui::MenuItem IkonySymetri{&PopupMenuIkony, "IkonySymetri", "Symetrie"};
  ui::MenuItem IkonyZalezne{&PopupMenuIkony, "IkonyZalezne", "Węzły zależne"};
  ui::MenuItem IkonyMasy{&PopupMenuIkony, "IkonyMasy", "Masy"};
  ui::MenuItem UkladyDlaBelek{&PopupMenuIkony, "UkladyDlaBelek", "Układy wsp.prętów"};
  ui::MenuItem UkladyDlaPlyt{&PopupMenuIkony, "UkladyDlaPlyt", "Układy wsp.płaskich"};
  ui::MenuItem IkonyDlaZ{&PopupMenuIkony, "IkonyDlaZ", "Tylko z` płaskich"};
  ui::MenuItem IkonyWybranePlaskie{&PopupMenuIkony, "IkonyWybranePlaskie", "Wybrane płaskie"};
  ui::MenuItem UkladyDlaWezlow{&PopupMenuIkony, "UkladyDlaWezlow", "Układy węzłowe"};
  ui::MenuItem UkladyDlaScian{&PopupMenuIkony, "UkladyDlaScian", "Układy wsp.ścian"};
  // "Podwójne": the places of double bars and of double plane elements.
  ui::MenuItem IkonyCiegna{&PopupMenuIkony, "IkonyCiegna", "Cięgna"};
  ui::MenuItem IkonyWspor{&PopupMenuIkony, "IkonyWspor", "Wsporniki"};
  ui::MenuItem IkonyPodwoj{&PopupMenuIkony, "IkonyPodwoj", "Podwójne"};
  ui::MenuItem IkonyBelek{&PopupMenuIkony, "IkonyBelek", "Belki w płycie"};
  ui::MenuItem IkonyPekaj{&PopupMenuIkony, "IkonyPekaj", "Pękające"};
  ui::MenuItem IkonyNielin{&PopupMenuIkony, "IkonyNielin", "Nieliniowe"};
  ui::MenuItem NumeryPr{&PopupMenuIkony, "NumeryPr", "Numery prętów"};
  ui::MenuItem NumeryPl{&PopupMenuIkony, "NumeryPl", "Numery płaskich"};
  ui::MenuItem NumeryW{&PopupMenuIkony, "NumeryW", "Numery węzłów"};
  ui::MenuItem PokazIkonyW{&PopupMenuIkony, "PokazIkonyW", "Ikony węzłów"};
  ui::MenuItem WezCAD{&PopupMenuIkony, "WezCAD", "Węzły CAD"};
  ui::MenuItem ZarysScian{&PopupMenuIkony, "ZarysScian", "Zarys ścian i słupów"};
  void PodlaczMenuIkon();
  void ZaznaczMenuIkon();
  // The lumped masses of .MAS on the sketch ("Masy" of the icons menu):
  // the tick flipped, the masses drawn or the sketch redrawn.
  void PokazMasyClick();
  // The menu of the "Masy" button (editor/okno/obciazenia/masy/menu_mas.cpp): the masses
  // shown and their read-out, "M=" mass " kg" at each picked node.
  ui::PopupMenu PopupMenuMasy{this, "PopupMenuMasy"};
  ui::MenuItem PokazMasy{&PopupMenuMasy, "PokazMasy", "Pokaż masy skupione"};
  ui::MenuItem OdczytMasSkup{&PopupMenuMasy, "OdczytMasSkup", "Odczyt mas skupionych"};
  ui::MenuItem PokazOdczytyMas{&PopupMenuMasy, "PokazOdczytyMas", "Pokaz odczyty"};
  void PodlaczMenuMas();
  void PokazMenuMas();
  void OdczytajMasySkupione();
  void RysujOdczytyMas(ui::Canvas& c);
  void UstawOdchylkeWyboru(Edytor& e);
  void PokazOknoFormatu(Edytor& e);
  void PokazOknoOczka(Edytor& e);
  void PokazMenuIkon(Edytor& e);
  // The icon-size dialog and the drawing description (Ctrl+R;
  // komunikaty/okno_opisu_rysunku.*): the date of the pictures (the other date
  // is the drawing state's).
  void PokazOknoIkon(Edytor& e);
  void PokazOknoOpisuRysunku(Edytor& e);

  // The read-outs on the sketch (editor/okno/odczyty_okna.cpp): key E
  // removes those of every kind whose "Pokaż odczyty" is ticked (and the
  // kinds no switch governs), Ctrl+E flips the ticks of the kinds present.
  // Which records of a row's kinds key E takes: those of no load case,
  // those of the current load case, or all of them (their key set to 0
  // first).
  enum class KluczOdczytow { Zero, Schemat, Wszystkie };
  struct WierszOdczytow {
    std::vector<RodzajOdczytu> rodzaje;
    ui::MenuItem* pozycja;
    KluczOdczytow klucz = KluczOdczytow::Zero;
    // The state the item shows, where the item's tick is set only as its
    // menu opens; empty: the tick itself.
    std::function<bool()> pokazane;
  };
  std::vector<WierszOdczytow> TablicaOdczytow();
  void OdswiezListeOpisow();
  void PrzelaczOdczyty();

  // "Układy wsp." of the "Pokaż" menu (keys V and Ctrl+V): the local axes
  // of bars, only their y` and z`, the axes of plane elements, only their
  // z` (editor/okno/edycja/uklady_osi.cpp).
  ui::MenuItem UkladyWsp{&PopupMenuPokaz, "UkladyWsp", "Układy wsp."};
  ui::MenuItem UkladyBelek{&UkladyWsp, "UkladyBelek", "[V] Układy wsp.prętów"};
  ui::MenuItem TylkoZBelek{&UkladyWsp, "TylkoZBelek", "Tylko osie y`z` prętów"};
  ui::MenuItem UkladyPlyt{&UkladyWsp, "UkladyPlyt", "[V] Układy wsp.płaskich"};
  ui::MenuItem TylkoOsZ{&UkladyWsp, "TylkoOsZ", "Tylko oś z` płaskich"};
  // The local axes of the plane elements picked (read-outs of their own).
  ui::MenuItem WybranePlaskie{&UkladyWsp, "WybranePlaskie", "Wybrane płaskie"};
  // The node systems of .KIW, offered while the task has them.
  ui::MenuItem UkladyWezlowe{&UkladyWsp, "UkladyWezlowe", "Układy węzłowe"};
  // The axes of the supports turned by their own angle (wall supports).
  ui::MenuItem UkladyScian{&UkladyWsp, "UkladyScian", "Układy wsp.ścian"};
  void UkladyBelekClick();
  void TylkoZBelekClick();
  void UkladyPlytClick();
  void WybranePlaskieClick();
  void TylkoOsZClick();
  void UkladScianClick();
  // "Układy węzłowe" here and "Pokaż układy" of the nodes menu: the one
  // switch of the node systems, both items (and the icons menu's) ticked
  // alike; the first also puts the sketch in a wire outline.
  void UkladyWezloweClick();
  void PokazUkladyWezClick();
  void ZaznaczUkladyWezlowe(bool pokaz);
  // The items the model has: bar axes with bars, plane-element axes with
  // plane elements, in the model types above the beam.
  void UstawMenuUkladow();
  void PodlaczUklady();
  // V and Ctrl+V: the bar and the plane-element item of the pair; with
  // both kinds in the model, the plane axes off and the bar axes on turn
  // both off.
  void KlawiszUkladow(bool tylkoCzesc);

  // "[O] Pokaż osie" of the "Pokaż" menu and key O: the construction axes
  // and levels of .OSP on the sketch (editor/okno/pokaz_okna.cpp).
  ui::MenuItem PokazOsie{&PopupMenuPokaz, "PokazOsie", "[O] Pokaż osie"};
  void PokazOsieClick();
  // "Gabaryty": the overall dimensions of the model in a flat view at 1 : 1;
  // the task keeps the choice (header byte 249 set hides them).
  ui::MenuItem Gabaryty{&PopupMenuPokaz, "Gabaryty", "Gabaryty"};
  void GabarytyClick();
  // The language of the descriptions on pictures and prints ("Różne"):
  // Polish, English, German or another; the chosen one is ticked.
  ui::MenuItem PolskiOpis{&Rozne, "PolskiOpis", "Polski"};
  ui::MenuItem AngielskiOpis{&Rozne, "AngielskiOpis", "Angielski"};
  ui::MenuItem NiemieckiOpis{&Rozne, "NiemieckiOpis", "Niemiecki"};
  ui::MenuItem InnyOpis{&Rozne, "InnyOpis", "Inny język"};
  // "Edytuj opisy..": the editor of the translations (TFormOpisy), offered
  // while a language other than Polish is chosen.
  ui::MenuItem DodajOpis{&Rozne, "DodajOpis", "Edytuj opisy.."};
  void DodajOpisClick();
  void JezykOpisowClick(int jezyk);
  void UstawMenuJezyka();
  // At the first activation: a description language whose file is missing
  // is told and Polish taken.
  void SprawdzJezykOpisow();
  void PodlaczPokaz();

  // The prompter (editor/okno/porady_okna.cpp): "Pokazuj suflera" of the
  // "Pokaż" menu, the "?" button that follows it and key H; the switch is
  // the family setting `Sufler`, the texts are those of TOBRIN6.HLP.
  ui::MenuItem PokazSuflera{&PopupMenuPokaz, "PokazSuflera", "Pokazuj suflera"};
  // "Porady i opisy": the prompter window (editor/okno/sufler_okna.cpp).
  ui::MenuItem PoradyiOpisy{&PopupMenuPokaz, "PoradyiOpisy", "Porady i opisy"};
  void PokazSufleraClick();
  // "[M] Bez opisu" (key M, digit command 70): the load and thickness
  // labels switched off or on; the "[M] Bez opisu" items of the pressure,
  // temperature and thickness menus take the tick; repaint.
  void WartosciClick();
  void PokazOknoSuflera();
  // Binds the hints to the program folder and the family's switch; hides
  // the item when the hint file is missing.
  void WczytajSuflera();
  void PodlaczPorady();
  void OdlaczPorady();

  // The task items of "Ogólne" (editor/okno/ogolne_okna.cpp): the note
  // deleted and the automatic correction of subgrade and loads.
  ui::MenuItem Notka{&PopupMenuOgolne, "Notka", "Notka"};
  ui::MenuItem UsunNotke{&PopupMenuOgolne, "UsunNotke", "Usuń Notkę"};
  ui::MenuItem PelnaCofnij{&PopupMenuOgolne, "PelnaCofnij", "Pełna opcja Cofnij"};
  // A 3-D object marked as holding bars and shells together.
  ui::MenuItem BelkiPlyty{&PopupMenuOgolne, "BelkiPlyty", "Pręty + Powłoki"};
  // "Raport": the model summary (editor/okno/raport_modelu.*), offered
  // while the model has bars or plane elements.
  ui::MenuItem Raport{&PopupMenuOgolne, "Raport", "Raport"};
  void NotkaClick();
  void BelkiPlytyClick();
  // The note made at "Zakończ" when the family's "Utwórz od razu Notkę" is
  // set and the task has none yet.
  void UtworzNotkeZadania();
  void UsunNotkeClick();
  void PelnaCofnijClick();
  void PodlaczOgolne();
  // The visibility and ticks of these items and of "Jako Rama3D..".
  void UstawMenuOgolne();

  // The prompter keywords of the support, constraint, subgrade and load
  // commands (editor/okno/porady_polecen.cpp): each control with its
  // keyword, shown before the control's own command.
  std::vector<std::pair<ui::Component*, std::string>> HaslaSuflera();
  void PodlaczSufleraPolecen();
  // "[P] Podpory" and key P.
  void PokazIkonyPodporClick();
  // The support icons shown or hidden, the switch kept in the task.
  void UstawIkonyPodpor(bool pokaz);
  // The linear task of a derived task, chosen by its picture
  // (editor/okno/nowy/zadanie_liniowe.cpp): true when the editor was bound to it.
  bool WybierzZadanieLiniowe();

 private:
  // The steps of the constructor.
  void UlozPrzyciski();
  void PodlaczPrzyciskiIKlawisze();
  void PodlaczMenu();
  void PodlaczMyszSzkicu();
  void PodlaczUslugiEdytora();
  void WyroznijNaSzkicu(Wyroznienie w, std::int32_t numer);
  void UstawDostep(ui::SpeedButton& b, bool wartosc);
  void UlozPanele();
  ui::TPoint poczatekOkna_{};
  bool ciagnieOkno_ = false;
  ui::TPoint koniecOkna_{};  // the far corner of the rubber band drawn
  void RysujRamkePowiekszenia();
 public:
  // The cross-hair of a pick (not-xor, so drawing it twice at one point
  // takes it away): lines across the sketch through PunktMyszy and a square
  // of the click slack round it, in the colour KolorNici of the settings;
  // (0, 0) means none is drawn.
  ui::TPoint PunktMyszy{};
  ui::Color KolorNici = ui::clBlack;
  void RysujKrzyzMyszy();

 private:
  void PodlaczPoleceniaWidoku();
  void PodlaczWidokiOsi();
  void PodlaczUstawieniaSzkicu();
  void OdswiezPoZmianieWidoku();
  void NapisNaSzkicu(const std::string& tekst, ui::Color kolor, int y);
  std::string ZapamietanyTytul;
};

// The task description dialog: the topic of the task. With the file
// controls shown (the load-case description) "Zapisz do pliku" writes the
// open case's loads, as forces at the nodes, to a text file.
class TFormOpis : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  // "Z": empties the description; shown while it holds any text.
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelNazwa{this, "LabelNazwa"};
  ui::Label LabelPliku{this, "LabelPliku"};
  ui::Edit EditSchemat{this, "EditSchemat"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::BitBtn ButtonOk{this, "ButtonOk"};
  ui::BitBtn SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  TFormOpis();
  // The keys typed on OK, given to the main window's key handler (none:
  // they stay with OK).
  std::function<void(ui::KeyChar&)> KlawiszeOK;
  // The file controls shown, the file's base name "Schemat_" and the case
  // number.
  void PokazZapisDoPliku(Edytor& e);

 private:
  void ZapiszDoPliku(Edytor& e);
};

// The task picture: the model drawn on a 150 × 150 bitmap, saved as the
// task's .BMP file; standardowy draws it in the standard view of the model
// type instead of the current one.
void RysujObrazZadania(Edytor& e, bool standardowy);

}  // namespace qd6::edytor
