#pragma once
// The window side of geometry editing: the bar, node and hinge menus of the
// main window's "Elementy", "Węzły" and "Przeguby" buttons, the selection
// popup, the mouse picks on the sketch turned into the commands' clicks, the
// prompt band and the picked items drawn over the sketch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "editor/okno/edycja/laczenie_wezlow_okna.h"
#include "editor/edycja/spirale.h"
#include "editor/komunikaty.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class PodwojneOkna;
class SzukanieOkna;
class UkladyOkna;
class KsztaltyWezlowOkna;
class ZamianaPretowOkna;
class LinieWezlowOkna;
class CiegnaOkna;
struct Edytor;

// "Dodaj z plików" of the element menus: the nodes, bars and plane
// elements of text files appended by the text dialog; the read nodes that
// fall on the model's own (within the pick tolerance) become them, and
// the bars, plane elements, nodes and general record are written with an
// undo step. Nothing changes when the dialog read no node.
void DodajZPlikow(Edytor& e, TFormDane& okno);

class EdycjaOkna {
 public:
  explicit EdycjaOkna(TFormDane& okno, Edytor& e);
  ~EdycjaOkna();

  // "Elementy" (bars).
  ui::PopupMenu PopupMenuPrety;
  ui::MenuItem DodajPret;
  ui::MenuItem PodzielElem;
  ui::MenuItem PowielBelki;
  ui::MenuItem CofnijBelki;
  ui::MenuItem PrzedluzB;
  ui::MenuItem DodajProstopadly;
  ui::MenuItem PoziomyWPrawo;
  ui::MenuItem PoziomyWLewo;
  ui::MenuItem DodajDoGory;
  ui::MenuItem DodajWDol;
  ui::MenuItem PodzialLinia;
  ui::MenuItem DodajLuk;
  // "Dodaj spiralę..": the start and the axis of a spiral picked, then its
  // dialog; the parameters are kept for the next spiral.
  ui::MenuItem DodajSpirale;
  TParametrySpirali ParametrySpirali;
  void ZadajSpirale();
  // "Powiel pręty..", "Powiel elementy", "Powielanie..": the motif of bars
  // and plane elements picked, then its dialog.
  void RozpocznijPowielanie();
  // The join of the picked nodes by the way chosen in "Łączenie węzłów",
  // asked for until "Nie pytaj więcej".
  void PolaczWybraneWezly(Edytor& e);
  WariantLaczenia WariantLaczeniaWezlow = WariantLaczenia::Srednie;
  bool PytajOWariantLaczenia = true;
  ui::MenuItem Skrzyzowane;
  ui::MenuItem KoncePretow;
  ui::MenuItem ZadajKonce;
  ui::MenuItem UsunKonce;
  ui::MenuItem ZastapPrzeguby;
  // "Obróć układ wsp.": the local systems of picked bars turned about one
  // of their axes (editor/okno/edycja/uklady_pretow_okna.cpp).
  ui::MenuItem ObrocUkladWsp{&PopupMenuPrety, "ObrocUkladWsp", "Obróć układ wsp."};
  ui::MenuItem WokolOsiX{&ObrocUkladWsp, "WokolOsiX", "Wokół osi x'"};
  ui::MenuItem WokolOsiY{&ObrocUkladWsp, "WokolOsiY", "Wokół osi y'"};
  ui::MenuItem WokolOsiZ{&ObrocUkladWsp, "WokolOsiZ", "Wokół osi z'"};
  // The element-kind menu of a shell with bars and plane elements
  // ("Powielanie.." of both kinds together is added by the window,
  // editor/okno/siatka/powiel_plaskie.*); "Dodaj z plików" and "Zapisz do plików"
  // of both kinds with the full option range.
  ui::PopupMenu PopupMenuElem;
  ui::MenuItem TylkoPretyElem{&PopupMenuElem, "TylkoPretyElem", "Pręty"};
  ui::MenuItem TylkoPlaskieElem{&PopupMenuElem, "TylkoPlaskieElem", "Powłoki"};
  ui::MenuItem DodajZPlikowElem{&PopupMenuElem, "DodajZPlikowElem", "Dodaj z plików"};
  ui::MenuItem ZapiszDoPlikowOb{&PopupMenuElem, "ZapiszDoPlikowOb", "Zapisz do plików"};
  ui::MenuItem CofnijElementy{&PopupMenuElem, "CofnijElementy", "Cofnij o krok"};
  // "Węzły".
  ui::PopupMenu PopupMenuWezly;
  ui::MenuItem PolaczWez;
  ui::MenuItem RazemWez;
  ui::MenuItem PrzesunWez;
  ui::MenuItem LustroWez;
  ui::MenuItem LustroProstopadle;
  ui::MenuItem ObrocWez;
  // "Elementy" of a wall, plate or axisymmetric model (plane elements).
  ui::PopupMenu PopupMenuPlyty;
  ui::MenuItem Czworokat;
  // The regions on three picks (editor/okno/siatka/obszar_ksztaltow.h).
  ui::MenuItem Trojkatny;
  ui::MenuItem Lukowy;
  ui::MenuItem Wycinek;
  ui::MenuItem Rownoleglobok;
  ui::MenuItem KoloKonturu;
  ui::MenuItem DodajLinie;
  // "Przeguby".
  ui::PopupMenu PopupMenuPrzeguby;
  ui::MenuItem BelkowyPrg;
  ui::MenuItem KulowyPrg;
  ui::MenuItem TeleskopowyPrg;
  ui::MenuItem DefiniowanyPrg;
  ui::MenuItem UsunWszystkiePrg;
  ui::MenuItem UsunWybranePrg;
  ui::MenuItem OdlMinPrg;
  ui::MenuItem WielkoscIkonyPrg;
  // The selection popup of a running pick.
  ui::PopupMenu PopupMenuWybor;
  ui::MenuItem OknoWybor;
  ui::MenuItem OdcinekWybor;
  ui::MenuItem LamanaWybor;
  ui::MenuItem LukWybor;
  ui::MenuItem WielokatWybor;
  ui::MenuItem PlaszczWybor;
  ui::MenuItem BelkiCiagle;
  // "Nowy podział" in the division pick, "Nowa długość" in the extension.
  ui::MenuItem NowaWartoscWybor;
  ui::MenuItem ZakonczWybor;
  // Hinges read back, listed and marked, and the types shown one at a time
  // (editor/okno/edycja/przeguby_okna.cpp).
  ui::MenuItem KrzyzowyPrg{&PopupMenuPrzeguby, "KrzyzowyPrg", "Przegub krzyżowy"};
  // Hinge lines at nodes: of plates ("Zadaj przeguby") and sliding hinges
  // of walls ("Ślizgowy"), each segment pick one line.
  ui::MenuItem PlytowyPrg{&PopupMenuPrzeguby, "PlytowyPrg", "Zadaj przeguby"};
  ui::MenuItem SlizgowyPrg{&PopupMenuPrzeguby, "SlizgowyPrg", "Ślizgowy"};
  // "Obiektowy..": a hinge in the global axes between a node and the bars or
  // the plane elements of a shell ending there.
  ui::MenuItem ObiektowyPrg{&PopupMenuPrzeguby, "ObiektowyPrg", "Obiektowy.."};
  ui::MenuItem OdczytPrg{&PopupMenuPrzeguby, "OdczytPrg", "Odczyt danych"};
  ui::MenuItem ListaPrg{&PopupMenuPrzeguby, "ListaPrg", "Lista przegubów"};
  ui::MenuItem PokazTypyPrg{&PopupMenuPrzeguby, "PokazTypyPrg", "Pokaż typy"};
  // "Zadaj przegub": a stored type assigned again, one item a type; "Usuń
  // zbędne typy": the types no bar end and no object hinge uses removed.
  ui::MenuItem ZadajTypPrg{&PopupMenuPrzeguby, "ZadajTypPrg", "Zadaj przegub"};
  ui::MenuItem UsunZbedneTypyPrg{&PopupMenuPrzeguby, "UsunZbedneTypyPrg", "Usuń zbędne typy"};
  // "Następny schemat" of the pick popup, captioned by the running command
  // ("Dalsze węzły" while elements of a hinge assignment are picked).
  ui::MenuItem NastepnyWybor{&PopupMenuWybor, "NastepnyWybor", "Następny schemat"};
  ui::MenuItem OdczytKoncow{&KoncePretow, "OdczytKoncow", "Odczyt danych"};
  // "Pokaż odczyty" of the hinge menu and of the bar-end submenu: the
  // read-out labels of hinges, of bar ends, are drawn while ticked.
  ui::MenuItem PokazOdcPrg{&PopupMenuPrzeguby, "PokazOdcPrg", "Pokaż odczyty"};
  ui::MenuItem PokazOdcKonce{&KoncePretow, "PokazOdcKonce", "Pokaż odczyty"};
  // "Siatka" of the pick popup: empty clicks of the new-bar chain snap to
  // the grid of the working plane.
  ui::MenuItem SiatkaWybor{&PopupMenuWybor, "SiatkaWybor", "Siatka"};
  // Bars removed, restored and deleted for good, unused nodes deleted, the
  // minimum bar length, and the chain's own items of the pick popup
  // (editor/okno/edycja/elementy_okna.cpp).
  ui::MenuItem UsunBelki{&PopupMenuPrety, "UsunBelki", "Usuń wybrane"};
  ui::MenuItem PrzywrocBelki{&PopupMenuPrety, "PrzywrocBelki", "Przywróć ukryte"};
  ui::MenuItem SkasujBelki{&PopupMenuPrety, "SkasujBelki", "Skasuj ukryte"};
  // The same three for plane elements, in the plane-element menu.
  ui::MenuItem UsunPlaskie{&PopupMenuPlyty, "UsunPlaskie", "Usuń wybrane"};
  ui::MenuItem SkasujPlaskie{&PopupMenuPlyty, "SkasujPlaskie", "Skasuj ukryte"};
  ui::MenuItem PrzywrocPlaskie{&PopupMenuPlyty, "PrzywrocPlaskie", "Przywróć ukryte"};
  ui::MenuItem DlMinimalna{&PopupMenuPrety, "DlMinimalna", "Dł.minimum"};
  // "Zapisz do plików..": the text files of nodes and bars, by the handler
  // of the plane-element menu's "Zapisz do plików".
  ui::MenuItem ZapiszPlikiBel{&PopupMenuPrety, "ZapiszPlikiBel", "Zapisz do plików.."};
  // "Dodaj z plików..": nodes and bars appended from text files
  // (DodajZPlikow).
  ui::MenuItem DodajPretyZPlikow{&PopupMenuPrety, "DodajPretyZPlikow", "Dodaj z plików.."};
  ui::MenuItem UsunZbedneWez{&PopupMenuWezly, "UsunZbedneWez", "Usuń zbędne"};
  ui::MenuItem UsunOstPret{&PopupMenuWybor, "UsunOstPret", "Usuń ostatni pręt"};
  ui::MenuItem UsunOstOdcinek{&PopupMenuWybor, "UsunOstOdcinek", "Usuń ost. odcinek"};
  ui::MenuItem OdchylkaWybor{&PopupMenuWybor, "OdchylkaWybor", "[D] O&dchyłka.."};
  ui::MenuItem UstalPrzekroj{&PopupMenuWybor, "UstalPrzekroj", "Przekrój.."};
  ui::MenuItem UsunOdczytyWybor{&PopupMenuWybor, "UsunOdczytyWybor", "[E] Usuń odczyty"};
  // "Nie pokazuj belek" ("Nie pokazuj podwójnych" while the double bars are
  // shown): takes the places of double bars off the sketch.
  ui::MenuItem NiePokazujBelek{&PopupMenuWybor, "NiePokazujBelek", "Nie pokazuj belek"};
  // "Nie pokazuj opuszczonych sił": the forces of a file left outside the
  // model (shown, never written) are forgotten; offered while there are any.
  ui::MenuItem NiePokazujSil{&PopupMenuWybor, "NiePokazujSil", "Nie pokazuj opuszczonych sił"};
  // "[V] Oś z` powłoki": the z` axes of the plane elements alone on and off
  // ("Tylko oś z` płaskich" of the axes menu), ticked as that item is.
  ui::MenuItem OsZPowloki{&PopupMenuWybor, "OsZPowloki", "[V] Oś z` powłoki"};
  // "Pokaż przeguby" of the hinge menu: header byte 238.
  ui::MenuItem PokazPrzeguby{&PopupMenuPrzeguby, "PokazPrzeguby", "Pokaż przeguby"};
  // "Przesuń do pkt.[0,0]" of the nodes menu.
  ui::MenuItem PrzesunDo0{&PopupMenuWezly, "PrzesunDo0_0", "Przesuń do pkt.[0,0]"};
  // "Pokaż końce" of the bar-end submenu.
  ui::MenuItem PokazKonceItem{&KoncePretow, "PokazKonce", "Pokaż końce"};
  // "Cofnij" of the pick popup (node moves, turns and joins) and "Cofnij o
  // krok" of the nodes menu.
  ui::MenuItem CofnijWybor{&PopupMenuWybor, "CofnijWybor", "Cofnij"};
  ui::MenuItem CofnijWezly{&PopupMenuWezly, "CofnijWezly", "Cofnij o krok"};
  // "Współrzędne" of the Show menu's "Różne": the corners of a region being
  // picked are labelled with their coordinates.
  std::unique_ptr<ui::MenuItem> PokazWspWezlow;
  // The "Podwójne" submenus of the bar and plane-element menus
  // (editor/okno/edycja/podwojne_okna.*).
  std::unique_ptr<PodwojneOkna> Podwojne;
  // The node, bar and plane-element searches and "Lista węzłów" of the
  // Show menu (editor/okno/edycja/szukanie_okna.*).
  std::unique_ptr<SzukanieOkna> Szukanie;
  // "Układy węzłowe" of the nodes menu (editor/okno/edycja/uklady_okna.*).
  std::unique_ptr<UkladyOkna> Uklady;
  // The nodes moved onto an ellipse, a cylinder or a plane and arcs given
  // a new radius (editor/okno/edycja/ksztalty_wezlow_okna.*).
  std::unique_ptr<KsztaltyWezlowOkna> KsztaltyWezlow;
  // The cables-or-halves popup of the calculate command
  // (editor/okno/edycja/zamiana_pretow_okna.*).
  std::unique_ptr<ZamianaPretowOkna> ZamianaPretow;
  // Nodes brought onto a line or an arc and slid along a line
  // (editor/okno/edycja/linie_wezlow_okna.*).
  std::unique_ptr<LinieWezlowOkna> LinieWezlow;
  // "Cięgna" and "Wsporniki" of the bars menu
  // (editor/okno/edycja/ciegna_okna.*).
  std::unique_ptr<CiegnaOkna> Ciegna;
  // The sketch points of the nodes and bars refreshed after a change of the
  // model, the sketch repainted.
  void PoZmianie(Edytor& e);

  // The new-bar chain that the start of a new frame leaves waiting for its
  // first node.
  void RozpocznijDodawaniePretow(bool zDialogiem);
  // A node pick that hands every pick's nodes to `wykonaj` until "Zakończ".
  void RozpocznijWyborWezlow(const std::string& prompt, std::function<void()> wykonaj);
  // The same for bars (`prety`) or nodes, starting with the segment tool
  // when `odcinek` (a load that varies along an ordered line).
  void RozpocznijWyborDlaPolecenia(const std::string& prompt, std::function<void()> wykonaj, bool prety, bool odcinek);
  // A bar pick that runs `wykonaj` after every pick (ZbiorWyboru holds the
  // picked bars, the pick rectangle stays in the editing state) until
  // "Zakończ".
  void RozpocznijWyborPretow(const std::string& prompt, std::function<void()> wykonaj);
  // The pick of a list: one window pick of nodes or (`prety`) of bars and
  // plane elements, handed to `wykonaj` even when it found nothing, and
  // then the command ended ("Zakończ").
  void RozpocznijWyborListy(const std::string& prompt, std::function<void()> wykonaj, bool prety);
  // The shown plane elements that the last pick of such a command took:
  // those whose centre lies in the pick rectangle or, for a click, whose
  // outline holds the click.
  static std::vector<std::int32_t> WybranePlaskie(const Edytor& e);
  // A pick of the shown plane elements, offered by the icons at their
  // centres, starting with the window tool: `wykonaj` runs after every pick
  // (WybranePlaskie gives the elements it took) until "Zakończ".
  void RozpocznijWyborPlaskich(const std::string& prompt, std::function<void()> wykonaj);
  // A read-out pick: as a pick of bars, with the editor's read-out mode on
  // until "Zakończ" or the next pick.
  void RozpocznijOdczyt(const std::string& prompt, std::function<void()> wykonaj);
  // A pick of the shown plane elements along a segment (two clicked
  // elements) or, with `luk`, an arc (three): `wykonaj` runs after every
  // pick with ZbiorWyboru holding the elements whose centres lie on the
  // line, in their order along it, until "Zakończ". The window tool, when
  // the user takes it, leaves the rectangle to WybranePlaskie.
  void RozpocznijWyborPlaskichOsi(const std::string& prompt, bool luk, std::function<void()> wykonaj);
  // A pick of three nodes by the arc tool: `wykonaj` gets them in
  // PunktyWyboru once the third is picked and ends the pick itself; the
  // sketch is not refitted after it.
  void RozpocznijWyborTrzechWezlow(const std::string& prompt, std::function<void()> wykonaj);
  // A pick by the plane tool: every third picked point hands the three in
  // PunktyWyboru to `wykonaj`, and the pick goes on for the next three
  // until "Zakończ".
  void RozpocznijWyborPlaszczyzna(const std::string& prompt, std::function<void()> wykonaj);
  // A pick of the defining points of a line (two, by the segment tool) or
  // an arc (three, by the arc tool): nodes, or free points of a plane
  // model's plane; `wykonaj` gets them in PunktyWyboru.
  void RozpocznijWyborPunktow(const std::string& prompt, bool luk, std::function<void()> wykonaj);
  // The node pick of an area measurement: shown nodes one by one along a
  // polyline, `poWezle` after each; the right button with picked points
  // runs MenuFigury.
  void RozpocznijWyborWielokata(const std::string& prompt, std::function<void()> poWezle);
  std::function<void()> MenuFigury;
  // The prompt line of the running pick.
  void UstawPrompt(const std::string& tekst) { Prompt(tekst); }
  // The tool of the running pick (a value of NarzedzieWyboru).
  void Narzedzie(int narzedzie) { UstawNarzedzie(e_, narzedzie); }
  // A command's dialog at the stored dialog position, the main window's
  // buttons off while it is open and back on when it is cancelled; true
  // on "OK".
  bool PokazDialog(ui::Form& d);
  // A command's own "Nowa wartość" of the pick popup: set (with the item's
  // caption) after its pick has started, cleared when the next one starts.
  void UstawNowaWartosc(const std::string& podpis, std::function<void()> polecenie);
  // The pick popup of a command that picks with a window of its own (the
  // section and thickness picks): only the window tool, ticked, and
  // "Zakończ", with the command's own new-value item when `podpis` is not
  // empty. Set as its pick starts; `Pokaz` opens it at the mouse.
  void UstawWlasnyWybor(const std::string& podpis, std::function<void()> polecenie);
  void PokazMenuWyboru();
  // The command's new-value item gone with its pick.
  void UsunNowaWartosc();

  // The menu opened again where the last button's menu was opened (after
  // "Cofnij o krok" of that menu).
  void MenuPonownie(ui::PopupMenu& m) { m.Popup(punktMenu_.X, punktMenu_.Y); }
 private:
  // The mirror: the question about load cases, the check of "Lustro
  // prostopadłe", then the node pick.
  void RozpocznijLustro(bool prostopadle);
  void OdbijWybraneWezly(Edytor& e);
  // The rotation: its axis point(s) picked, then the nodes and the dialog.
  void PunktOsi(Edytor& e);
  // The picked point of a plane model's axis: the node under the click, or
  // the point of the model's plane there (none off the model's plane).
  void PunktOsiPlaskiej(Edytor& e);
  void ObrocWybraneWezly(Edytor& e);
  // The division dialog, then the pick of bars (division A) or of the chain
  // that gets one node (division B).
  void RozpocznijPodzial(Edytor& e);
  // The extension's length asked; false when cancelled or refused.
  bool DlugoscPrzedluzenia(Edytor& e, const char* naglowek, const char* etykieta);
  // "Przedłuż pręty.." (kierunek 0) or a bar square to the picked ones.
  void RozpocznijPrzedluzanie(int kierunek);
  // The pick popup of a command that takes the points of its own tool:
  // that tool and "Zakończ" alone.
  void TylkoNarzedziePolecenia();
  void NowaWartosc(Edytor& e);
  // The hinge menu's items as the model, its hinges and the option range
  // allow, then the menu at the mouse.
  void PokazMenuPrzegubow();
  // A hinge of kind 1, 2, 3, 7 or 8 described in its dialog, stored as a
  // type and put at the ends of the picked bars, or for kind 8 with only
  // plane elements shown joining the picked plane elements to their nodes.
  void ZadajPrzeguby(TRodzajPrzegubu rodzaj, const char* naglowek);
  // The first stage of a hinge or end-zone assignment: bars, or plane
  // elements, are picked under the prompt.
  void PierwszyEtapPrzegubow(bool plaskie, const std::string& prompt);
  // "Usuń wybrane" (hinges) or "Usuń końce": the pick of the bars that
  // have one.
  void RozpocznijUsuwaniePrzegubow(bool konce);
  // The hinge commands of przeguby_okna.cpp: their menu items bound, their
  // visibility in the hinge menu, the read-out, list, crossing and node
  // deletion picks, and one hinge type shown alone in its dialog.
  void PodlaczPrzeguby();
  void UstawMenuOdczytuPrzegubow(int B, int H, bool P);
  void RozpocznijOdczytPrzegubow(bool konce);
  void RozpocznijListePrzegubow();
  void RozpocznijPrzegubKrzyzowy();
  void RozpocznijLiniePrzegubow(TRodzajPrzegubu rodzaj);
  void RozpocznijUsuwanieWezlow();
  // "Usuń wybrane" works on bars (Prety) or on hinges at nodes; with both
  // shown the user chooses, and closing the question chooses nothing.
  WyborRodzajuElementow UsuwanieNaPretach(Edytor& e);
  void PokazTypPrzegubu(std::uint8_t n);
  // A stored type assigned again: no dialog to define it, nothing stored.
  void ZadajPrzegubTypu(std::uint8_t n);
  // The pick of an assignment of the hinge kind, its type (NumerTypu) set.
  void RozpocznijPrzypisaniePrzegubow(TRodzajPrzegubu rodzaj);
  // The hinge types that no bar end or object hinge uses ("Usuń zbędne
  // typy" shown when there are any); bar ends and object hinges naming a
  // type beyond the file's take type 1.
  bool SaZbedneTypyPrzegubow();
  void PodlaczElementy();
  void PodlaczObrotUkladow();
  // The bars menu's items as the model type, what the model holds and the
  // option range allow, set each time the menu opens
  // (editor/okno/edycja/menu_pretow.cpp).
  void UstawMenuPretow();
  void PodlaczOpisyElementow();
  void PodlaczUsuwanieElementow();
  void PodlaczPozycjeWyboru();
  void PodlaczMenuWezlow();
 public:
  // "Czytaj wsp.", "Pokaż odczyty" and "Tylko markery" of the show menu's
  // "Współrzędne" submenu.
  void PodlaczWspolrzedne(ui::MenuItem& wspolrzedne);
  std::unique_ptr<ui::MenuItem> CzytajWsp, PokazWsp, TylkoIkony;
  // "Zapisz do pliku", "Czytaj z pliku", "Usuń plik ze wsp.": the nodes of
  // the coordinate read-outs in the task's .WSP
  // (editor/okno/edycja/plik_wspolrzednych.cpp).
  void PodlaczPlikWspolrzednych(ui::MenuItem& wspolrzedne);
  std::unique_ptr<ui::MenuItem> WspDoPliku, WspZPliku, UsunPlikWsp;
  // "Środek łuku": the centre of the circle through three picked nodes
  // read out on the sketch.
  std::unique_ptr<ui::MenuItem> PokazSrodekLuku;
  // "Odczyt kąta": every three picked nodes give an angle read-out (the
  // vertex the second) until "Zakończ"; "Pokaż kąty" shows or hides them.
  std::unique_ptr<ui::MenuItem> OdczytKata, PokazKaty;

 private:
  // "Opis pręta" and "Opis płaskiego" of the show menu.
  std::unique_ptr<ui::MenuItem> opisBelki_, opisPlaskiego_;
 public:
  // "Lista prętów" and "Lista płaskich" of the show menu: the picked
  // elements numbered on the sketch in the order of their picking.
  std::unique_ptr<ui::MenuItem> ListaPretowItem, ListaPlaskichItem;
  // A region command of the shape given (a value of KsztaltObszaru); on an
  // empty model the quadrilateral and the triangle ask for the corners of
  // the first region ("Wybierz pierwszy obszar").
  void RozpocznijObszar(int ksztalt);

 private:
  // The pick tools a new pick offers (all gone without a pick).
  void UstawMenuWyboru(bool wybor);
  // The items of the pick popup that follow the running command, set as it
  // opens.
  void UstawPozycjeMenuWyboru();
  std::vector<std::unique_ptr<ui::MenuItem>> pozycjeTypow_;

 private:
  TFormDane& okno_;
  Edytor& e_;
  ui::MouseEvent mouseDownWidoku_, mouseUpWidoku_;
  ui::NotifyEvent zakonczWidoku_, malujWidoku_;
  ui::TPoint nacisniecie_{};
  bool gumka_ = false;
  // The mouse point of the rubber line on the sketch ((0, 0) when none is
  // drawn) and the picked points it was drawn for.
  ui::TPoint mysz_{};
  // Where the last menu of the buttons opened.
  ui::TPoint punktMenu_{};
  std::size_t punktyGumki_ = 0;
  std::uint32_t odrysowanieGumki_ = 0;  // the sketch's repaint the rubber line was drawn on
  // The merge radius of "Razem automat" (m; 0 until the first, which takes
  // the pick tolerance).
  double promienSasiedztwa_ = 0;
  // The running command's "Nowa wartość" (UstawNowaWartosc).
  std::function<void()> nowaWartoscPolecenia_;
  // The bar count when the new-bar chain started: only the bars drawn
  // since then can be taken back.
  std::int32_t pretyPrzedLancuchem_ = 0;

  // The menus' handlers, one group of items at a time.
  void PodlaczPrzyciski();
  void PodlaczMenuPrzyciskow();
  // A menu at the mouse, the point kept for a menu that opens again.
  void PokazMenu(ui::PopupMenu& m);
  void PokazMenuPlaskich();
  void PodlaczPoleceniaPretow();
  void PodlaczPoleceniaWezlow();
  void PodlaczZadawaniePrzegubow();
  void PodlaczObszaryPlaskie();
  void PodlaczNarzedziaWyboru();
  void PodlaczMysz();
  void Rozpocznij(Edytor& e, int polecenie, const char* prompt);
  void UstawNarzedzie(Edytor& e, int narzedzie);
  // What a pick's step leaves: the pick to clear with the sketch and the
  // prompt renewed, or its own prompt already set.
  enum class PoKliknieciu { Odswiez, Gotowe };
  PoKliknieciu KrokPolecenia(Edytor& e);
  PoKliknieciu DodajPretLancucha(Edytor& e);
  PoKliknieciu PowielWybrane(Edytor& e);
  PoKliknieciu OsPowielania(Edytor& e);
  PoKliknieciu DalejPowielanie(Edytor& e);
  // The three points of a spiral duplication picked: its dialog, then the
  // copies; the command ends.
  void ZakonczWyborSpirali(Edytor& e);
  PoKliknieciu DrugiEtapPrzegubow(Edytor& e);
  PoKliknieciu PrzesunWybraneWezly(Edytor& e);
  PoKliknieciu PunktObszaru(Edytor& e);
  PoKliknieciu WezlyLustra(Edytor& e);
  PoKliknieciu WyborDlaPolecenia(Edytor& e);
  PoKliknieciu LukZPunktow(Edytor& e);
  PoKliknieciu UsunPrzegubyWybranych(Edytor& e);
  void Klikniecie(Edytor& e);
  void ZakonczLamana();
  // The polyline tool of this pick waits for the right button ("Zakończ" off).
  bool PrawyKonczyLamana() const;
  void PunktKlikniecia(Edytor& e, int x, int y);
  void Zakoncz();
  void Prompt(const std::string& tekst);
  void RysujWybrane();
  // "Zakończ" on an arch of three picks: the concentric arch of the three.
  bool ZakonczLukNaTrzechPunktach();
  void OdswiezBrzegi();
};

}  // namespace qd6::edytor
