#pragma once
// The window side of line loads, temperatures and forced displacements:
// the items of their load menus, the values their dialogs keep while the
// editor runs, and the commands that show a dialog and then hand every pick
// on the sketch to the load workers of editor/obciazenia.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/obciazenia/cisnienie_ramy.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/okno_ciagle.h"
#include "editor/obciazenia/pola_obciazen.h"
#include "editor/obciazenia/silos.h"
#include "editor/obciazenia/szkody.h"
#include "editor/obciazenia/wiatr.h"
#include "editor/obciazenia/zamiana_skladowych.h"
#include "editor/obciazenia/zmienne.h"
#include "ui/formularz.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class TFormTypLin;
struct Edytor;

// Shells asking which part a load command works on: with bars and plane
// elements both shown, "Wybierz powłoki lub pręty" ("Pręty" shows bars
// only, "Powłoki" plane elements only); with one of them shown its view
// item is ticked. False when nothing of the model is shown.
bool WybierzPretyLubPowloki(TFormDane& okno, Edytor& e);
// Whether some bar, and some plane element, is shown.
std::pair<bool, bool> PokazanePretyIPlaskie(const Edytor& e);
// Whether the open case is only shown ("Pokaż obciążenia").
bool TylkoPokazObciazen(const Edytor& e);

class ObciazeniaOkna {
 public:
  ObciazeniaOkna(TFormDane& okno, Edytor& e);

  // "Siły liniowe".
  ui::PopupMenu PopupMenuSilyL;
  ui::MenuItem TypuCiezar;
  ui::MenuItem TypuSnieg;
  ui::MenuItem TypuLod;
  ui::MenuItem TypuWiatr;
  ui::MenuItem NoweLin;
  // "Zadaj siły ": one item a type of .TYL ("ZadajL" and the number); the
  // type laid on the bars (or edges) picked next.
  ui::MenuItem ZadajL;
  ui::MenuItem UsunAllLin;
  // "Usuń wybrane": picks of bars (or of plate-edge nodes in models of
  // plane elements) whose line loads of the case are deleted; the pick ends
  // by itself when none is left.
  ui::MenuItem UsunWybraneLin;
  bool UsunWybraneSilyLinioweOkna(Edytor& e);
  ui::MenuItem UsunZbedneTypyLin;
  ui::MenuItem ZamienL;
  // "Pokaż typ": one item a type of .TYL ("PokazTypL" and the number).
  ui::MenuItem PokazTypL;
  // "Skaluj..": the open case's line loads multiplied by a factor.
  ui::MenuItem SkalujSilyL;
  // "Obróć układ...": the bar pick of the local systems with their axes
  // drawn (3-D frames and shells with line loads on bars); it turns no bar.
  ui::MenuItem ObrocUklad;
  // "Lista typów": the types of .TYL in a list window.
  ui::MenuItem ListaTypowL;
  // "Lista miejsc": one pick of loaded bars (or nodes of loaded edges),
  // then the type of each picked place's load in a list window.
  ui::MenuItem ListaMiejscL;
  // "Opis sił ": while ticked, each chain of line loads of one type carries
  // a label with its length and its type.
  ui::MenuItem OpisSilLiniowych;
  // "Sprawdź ciągłość" (models of more than 10000 nodes): the edge loads
  // that lie on no element edge are marked and reported.
  ui::MenuItem SprawdzCiaglosc;
  bool SprawdzCiagloscLiniowych(Edytor& e);
  // "Odczyt liniowych": after the what-to-write dialog, picks of bars (or of
  // plate-edge nodes, or with "Odległość" of a run between two nodes) label
  // the line loads found there until "Zakończ"; "Pokaż odczyty" shows or
  // hides those labels.
  ui::MenuItem OdczytLiniowych;
  ui::MenuItem PokazOdczytyLin;
  bool OdczytajSilyLiniowe(Edytor& e);
  // The switches of the what-to-write dialog, kept while the editor runs:
  // the read-outs made next name their load; the line-load read-out goes
  // along a run between two picked nodes.
  bool PiszNazweOdczytu = false;
  bool OdczytZDlugoscia = false;
  bool PokazListeTypowLinii(Edytor& e);
  bool PokazListeMiejscLinii(Edytor& e);
  // What a pick of the case's line loads may take: the shown bars that
  // carry a load (`prety`), or the shown nodes of loaded edges, with the
  // ends of the loaded shown bars too when `konceLadowanychPretow`.
  void UstawWyborSilLiniowych(Edytor& e, bool prety, bool konceLadowanychPretow);
  // "Opis sił " ticked or not: the chain labels made anew, the sketch drawn.
  void UstawOpisySilLiniowych(bool pokaz);
  // The chain labels made anew while "Opis sił " is ticked.
  void OdswiezOpisySilLiniowych(Edytor& e);
  // "Ciśnienia" ("Ciągłe" in plates): constant pressures on plane elements.
  ui::PopupMenu PopupMenuCis;
  ui::MenuItem Cisnienie;
  ui::MenuItem Hydro;
  ui::MenuItem CisCiezar;
  ui::MenuItem CisSnieg;
  ui::MenuItem Sypkie;
  // "Silos kołowy..": the pressures of a circular silo (3-D objects).
  ui::MenuItem Silos;
  // "Lepkość cieczy..": the tangential load of a liquid turning inside a
  // shell of revolution (3-D objects).
  ui::MenuItem LepkoscCieczy;
  // "Wiatr na walec..", "Wiatr na kopułę..": wind pressures on a circular
  // cylinder or a dome of shell elements.
  ui::MenuItem WiatrNaWalec;
  ui::MenuItem WiatrNaKule;
  // "Z pliku Plus", "Z pliku Minus": the parts of an influence surface
  // the results program wrote, laid on a plate.
  ui::MenuItem ZplikuPlus, ZPlikuMinus;
  // "Ciśnienie w otworze..": a continuous load on an opening carried to
  // the nodes round it (plates and 3-D objects).
  ui::MenuItem NaOtwory;
  ui::MenuItem UsunAllCis;
  ui::MenuItem UsunWybraneCis;
  ui::MenuItem UsunZbedneCis;
  // "Zadaj obc.": one item a type of .TYC laying it again (constant
  // pressures and other kinds without a varying value).
  ui::MenuItem ZadajObcCis;
  bool PowtorzTypObcCiaglego(Edytor& e, std::int32_t numer);
  // "Skaluj.." under "Zamień obc..": the open case's pressures scaled.
  ui::MenuItem SkalujCis;
  // The pressure menu as it opens: its items by the model, the case, "M",
  // the full range and the shown-loads mode, and the type submenus.
  void UstawMenuCisnien(Edytor& e);
  // "Pełny zakres obciążeń" ("M"): while down, "Ciśnienia.." opens the full
  // dialog, whose values and rule are kept in the input state.
  ui::SpeedButton SpeedButtonObc;
  obciazenia::StanObcCiaglego StanCiaglego{};
  // "Montaż": pretension of bars.
  ui::PopupMenu PopupMenuMont;
  ui::MenuItem ZadajMont;
  ui::MenuItem UsunAllMont;
  // "Usuń wybrane": picks of bars whose pretension of the case is deleted.
  ui::MenuItem UsunWybraneMont;
  bool UsunWybraneNaciagiOkna(Edytor& e);
  // "Skaluj..": the open case's pretension scaled.
  ui::MenuItem SkalujMont;
  // "Odczyt naciągów": picks of pretensioned bars label them until
  // "Zakończ"; "Lista naciagów": one pick, then their values in a list;
  // "Pokaż odczyty" (while a label of the case exists) shows or hides the
  // labels.
  ui::MenuItem OdczytNaciagow;
  ui::MenuItem ListaNaciagow;
  ui::MenuItem PokazOdczytyMont;
  bool OdczytajNaciagi(Edytor& e, bool lista);
  // The bar pick of the running command takes only the shown bars that
  // carry pretension in the open case.
  static void OgraniczDoPretowZNaciagiem(Edytor& e);
  // "Temperatura.." of the "Termika" menu.
  ui::MenuItem ZadajTermike;
  // "Usuń wszędzie" (after its question) and "Usuń wybrane" (node picks
  // until "Zakończ", which comes by itself once none is left) of the
  // temperatures of the open case.
  ui::MenuItem UsunWszedzieT;
  ui::MenuItem UsunWybraneT;
  // "Przemieszczenia podpór.." of the "Szkody górni." menu.
  ui::MenuItem PrzemPodpor;
  // "Usuń wszystkie" (after its question) and "Usuń wybrane" (picks of the
  // nodes that carry one) of the forced displacements of the open case.
  ui::MenuItem UsunAllPrzem;
  ui::MenuItem UsunWybranePrzem;
  // "Odczyt wartości" (picks label the nodes that carry one, until
  // "Zakończ"), "Lista wartości" (one pick, then a list) and "Pokaż odczyty"
  // of the forced displacements.
  ui::MenuItem OdczytWartPrzem;
  ui::MenuItem ListaWarPrzem;
  ui::MenuItem PokazOdczytyWst;
  bool OdczytajPrzemieszczenia(Edytor& e, bool lista);
  bool UsunTemperatury(Edytor& e, bool wszystkie);
  bool UsunPrzemieszczenia(Edytor& e, bool wszystkie);
  // "Zamień siły.." of the point forces, "Zamien wartości.." of the given
  // displacements: one component value replaced in many records.
  ui::MenuItem ZamienSilyS;
  ui::MenuItem ZamienPrzem;
  // "Edytuj wartości.." of the given displacements: picks of the nodes that
  // carry one, each opening the node's six values in the point-force
  // dialog turned to displacements, until "Zakończ".
  ui::MenuItem EdytujPrzem;
  bool EdytujPrzemieszczeniaWstepne(Edytor& e);
  // The point-force menu's editing and read-out items: "Usuń wszystkie"
  // (after its question), "Usuń wybrane" and "Edycja siły.." (picks of the
  // nodes that carry a force), "Odczyt sił" (labels at picked nodes) with
  // "Pokaż odczyty", and "Opis sił" (the forces' values at their nodes;
  // its submenu "Wszystkie" / "Większe" sets the threshold of PZ).
  ui::MenuItem UsunAllSilyS;
  ui::MenuItem UsunWybraneSilyS;
  ui::MenuItem EdycjaSily;
  ui::MenuItem OdczytSilSku;
  ui::MenuItem PokazOdczytySilSku;
  ui::MenuItem OpisSilSkup;
  ui::MenuItem OpisSilSkup_1;
  ui::MenuItem AllSilySkup;
  ui::MenuItem WiekszychSkup;
  // "Graniczna wartość": the threshold typed in " Graniczna" (kN), starting
  // from the one in force or the midway value of "Większe".
  ui::MenuItem GranicaSkup;
  // "Lista sił..": one pick of nodes with forces lists them, a column for
  // each component that some picked node has.
  ui::MenuItem ListaSilS;
  bool UsunSilySkupione(Edytor& e);
  bool PokazListeSilSkupionych(Edytor& e);
  // The list window of a one-pick list command, then the pick ends.
  // `zbuduj` gives the rows, each opening with its item's own number; with
  // "Numer" unticked (kept in the task) they are numbered 1, 2, ... in
  // their order. "Numer" and "Format" build them again.
  void PokazListeIZakoncz(const char* nazwa, const char* tytul, const std::vector<std::string>& naglowki,
                          const std::function<std::vector<std::vector<std::string>>()>& zbuduj);
  bool UsunWybraneSilySkupioneOkna(Edytor& e);
  bool EdytujSilySkupione(Edytor& e);
  bool OdczytajSilySkupione(Edytor& e);
  // "Cofnij obciążenie" of the load menu: the last load command undone.
  ui::MenuItem CofnijObc;
  // "Pokaż obciążenia" and "Pokaż wybrany (n)" of the load menu: a case
  // opened to be shown only; "Zmień obc." of the panel then edits it.
  ui::MenuItem PokazObc, PokazWybrany;
  // "Skurcz": technological shrinkage of bars and plane elements, its
  // values (start %, increment %/m, distance, way) kept while the editor runs.
  ui::PopupMenu PopupMenuSkurcz;
  ui::MenuItem ZadajSkurcz;
  ui::MenuItem UsunAllSkurcz;
  ui::MenuItem UsunWybraneSkurcz;
  ui::MenuItem SkalujSkurcz;
  obciazenia::StanObcCiaglego ParametrySkurczu{};
  // Mining damage in "Szkody górni.": horizontal strain, ground curvature,
  // slope; the last parameters kept while the editor runs.
  ui::MenuItem OdksztalceniaPoziome;
  ui::MenuItem PromienKrzywizny;
  ui::MenuItem Nachylenie;
  obciazenia::ParametrySzkod ParametrySzkod{};
  // The pressure on frame bars last given.
  obciazenia::ParametryCisnieniaRamy ParametryRamy{};
  // "Jak pokazać": the submenu of the pressure display kinds below, offered
  // with the loads of a wall, a plate or a 3-D object.
  ui::MenuItem JakPokazacCis;
  // How pressures are drawn, one of four ticked ("Kolory", "Słupki",
  // "Brzegi", "Wektory"), kept in the settings as "Press" "1" to "4".
  ui::MenuItem KoloryCis;
  ui::MenuItem SlupkiCis;
  ui::MenuItem LinieCis;
  ui::MenuItem WektoryCis;
  // The display chosen: ticked, stored and drawn (a repaint only when the
  // open case holds pressures).
  void UstawPokazCisnien(int kod);
  // The window's display of pressures as the pressure dialogs offer it.
  PokazCisnienOkna PokazCisnien();
  // The stored displays read again (when a case opens): pressures
  // "Wektory", shrinkage "Kolory" without a setting.
  void CzytajPokazCisnien();
  // How the shrinkage of plane elements is drawn ("Skurcz" "1" to "4").
  ui::MenuItem KolorySkurcz;
  ui::MenuItem SlupkiSkurcz;
  ui::MenuItem BrzegiSkurcz;
  ui::MenuItem WektorySkurcz;
  void UstawPokazSkurczu(int kod);
  // How temperatures are drawn ("Termo" "1" to "4").
  ui::MenuItem KoloryTer;
  ui::MenuItem SlupkiTer;
  ui::MenuItem LinieTer;
  ui::MenuItem WektoryTer;
  void UstawPokazTemperatur(int kod);
  // Key Ctrl+D: pressures, temperatures and shrinkage each take the next
  // of "Kolory", "Wektory", "Słupki", "Brzegi" (after "Brzegi" "Kolory");
  // the caller repaints.
  void ZmienSposobPokazuObciazen();
  // Which face of the temperatures is drawn (editor/okno/obciazenia/termika_okna.cpp):
  // offered while some temperature differs between its faces in a beam,
  // frame, grillage, plate or shell, captioned by what the model holds.
  ui::MenuItem StronaPlus;
  ui::MenuItem StronaMinus;
  // "Odczyt temperatur": picked nodes of the open case get a label of
  // their temperatures; "Pokaż odczyty" shows or hides them.
  ui::MenuItem OdczytTemperatur;
  ui::MenuItem PokazOdczytyTemperatur;
  // "Lista temperatur": one pick of nodes lists the last temperatures of
  // each picked node in the open case ("Temperatury węzłowe").
  ui::MenuItem ListaTemperatur;
  void PodlaczStronyTemperatur();
  // "Odczyt skurczu": picks label the picked bars or plane elements that
  // carry shrinkage in the open case, until "Zakończ".
  ui::MenuItem OdczytSkurczu;
  bool OdczytajSkurcze(Edytor& e);
  // "Lista skurczów": one pick, then the list of the picked elements'
  // shrinkage in a window; "Pokaż odczyty" shows or hides the read-outs
  // (offered while the open case has some).
  ui::MenuItem ListaSkurczow;
  ui::MenuItem PokazOdczytySkurczu;
  bool PokazListeSkurczow(Edytor& e);
  // "Zamień obc..": a constant weight, snow or pressure type, or an
  // element-axes type, replaced by another or by a new one made from it
  // (".Nowe": its value, or its three components in "Obciążenia ciągłe"),
  // in the open case or in every case; one undo step.
  ui::MenuItem ZamienObcCis;
  bool ZamienObciazeniaCiagle(Edytor& e);
  // "Pokaż typ" of 3-D objects: one item a type of .TYC ("PokazTypCis" and
  // the number), each showing the type in the continuous-load dialog's view.
  ui::MenuItem PokazTypCis;
  // "Odczyt wartości" and "Lista wartości": the values of the open case's
  // continuous loads at the places picked next, labelled on the sketch
  // (shown while "Pokaż odczyty" is checked) or listed.
  ui::MenuItem OdczytObcCis;
  ui::MenuItem ListaWartosciCis;
  ui::MenuItem PokazOdczytyCis;
  bool OdczytajCisnienia(Edytor& e, bool lista);
  // "Lista typów": every continuous-load type of the task with its values.
  ui::MenuItem ListaTypowCis;
  bool PokazListeTypowCiaglych(Edytor& e);
  // "[M] Bez opisu" of the pressure and of the temperature menu: the value
  // displays draw no labels while ticked (the key M does the same).
  ui::MenuItem WartosciCis;
  // "Skaluj.." after "[M] Bez opisu": the open case's pressures scaled, with
  // the full range of options while the case holds pressures.
  ui::MenuItem SkalowanieCis;
  ui::MenuItem WartosciTer;
  void PrzelaczBezOpisu();
  // "Jak liczyć zmienne": how the variable continuous loads take their
  // values (the dialog "Obciążenie ciągłe", which changes .TYC at once).
  ui::MenuItem JakLiczyc;
  // "Dodaj siatkę" of the pressure, temperature and shrinkage menus: each
  // switches the main window's "[N] Pokaż siatkę", so the mesh is drawn
  // over the values, and shows its state.
  ui::MenuItem DodajSiatkeCis, DodajSiatkeT, DodajSiatkeSkurcz;
  void PodlaczDodajSiatke();
  // The types of .TYC in "Pokaż typ" and in the "Ciśnienia" ("Ciągłe" in
  // plates) choice list.
  void UstawMenuTypowCiaglych(Edytor& e);
  // A double click on that list: type `numer` made current and laid by the
  // picks that follow, by the value rule of the last definition.
  bool WybierzTypCiaglegoZListy(Edytor& e, std::int32_t numer);
  bool PokazTypCiaglego(Edytor& e, std::int32_t numer);

  // The current line-load type (its kind kept between definitions) and its
  // number in .TYL; the last temperature field and forced displacements.
  TTypLinii BiezacyTypLinii{};
  std::int32_t NumerTypuLinii = 0;
  obciazenia::ParametryTermiki Termika;
  obciazenia::WartosciPrzemieszczen Przemieszczenia{};
  // The current continuous-load type (its value offered again) and its
  // number in .TYC.
  TTypObcCiaglego BiezacyTypCiaglego{};
  // The pretension last given.
  obciazenia::WzorNaciagu WzorNaciagu{};
  std::int32_t NumerTypuCiaglego = 0;

  // The type dialog of the kind (1 weight, 2 snow, 4 wind, 5 general; 3
  // ice through "Oblodzenie"), the
  // type made current in .TYL, then bar picks: each pick lays the type on
  // the picked bars of the open case and saves the case. A type that varies
  // starts with the segment tool: its run goes from the segment's first
  // node. False when no case is open, the dialog was cancelled or the type
  // has no value.
  bool ZadajSilyLiniowe(Edytor& e, TRodzajLinii rodzaj);
  // Wind acts in the bars' own axes: the sketch draws them (`pokaz`) with
  // the axes `osie` x`, y`, z`, or no longer.
  void OsiePretowDlaWiatru(bool pokaz, std::array<bool, 3> osie = {true, true, true});
  // The type dialog's boxes tied to "Opis sił " and "Układy wsp.prętów"
  // (the bars' three axes in space frames and shells, x` and y` else).
  void PodlaczOknoTypu(TFormTypLin& d);
  void OsieTypuLinii(bool pokaz);
  // Type `numer` of .TYL laid as it is by the picks that follow (from the
  // "Zadaj siły " submenu when `zMenu`, else from the "Liniowe" list). A
  // weight-free type of ice or wind is refused while only plane elements
  // are shown. False when nothing was started.
  bool ZadajTypLinii(Edytor& e, std::int32_t numer, bool zMenu);
  // The line-load menu: which items the model, the case, the types, "M"
  // and the shown-loads mode offer; the type submenus and the "Liniowe"
  // choice list filled from .TYL.
  void UstawMenuSilLiniowych(Edytor& e);
  // "Termika", then node picks (a window for a constant field, a segment
  // for one that varies from the segment's first point).
  bool ZadajPoleTemperatur(Edytor& e);
  // Picks of supported nodes; each pick shows "Przemieszczenia" with the
  // components their supports hold and lays the values on them.
  bool ZadajPrzemieszczeniaWstepne(Edytor& e);
  // "Ciśnienia..": the constant dialog, the type made current in .TYC, then
  // window picks of plane elements (an element whose nodes the window all
  // holds), each laying the type and saving the case; in axisymmetric
  // models segment picks of nodes whose consecutive pairs are element
  // edges. False when no case is open or the dialog was cancelled.
  bool ZadajCisnienia(Edytor& e);
  // "Usuń wybrane" in axisymmetric models: a pick of the loaded edges as
  // bars until "Zakończ".
  void UsunWybraneKrawedzie(Edytor& e);
  // The constant dialog of a weight of plates (1) or a pressure (3) of
  // shells and axisymmetric models (the full dialog with "M" down outside
  // axisymmetric models), then the picks of ZadajCisnienia.
  bool ZadajStaleCiagle(Edytor& e, TRodzajObcCiaglego rodzaj);

  // "Hydrostatyczne..": the liquid's dialog (its level and unit weight
  // offered again, else the model's highest Z and 10 kN/m³; gravity from
  // the first case with a self weight, else -Z), the type of kind 4 made
  // current in .TYC, then window picks of shell elements: those whose
  // centre lies below the surface are loaded. Shells, and axisymmetric
  // models (the highest Y, edges picked by their nodes).
  bool ZadajHydro(Edytor& e);

  // "Warstwa Ciężar.." (kind 1), "Warstwa Śnieg.." (kind 2), and
  // "Ciśnienia.." in walls: the layer dialog, the type made current in
  // .TYC, then window picks of plane elements. Walls and shells only.
  bool ZadajWarstwe(Edytor& e, TRodzajObcCiaglego rodzaj);
  // "Materiał sypki..": the bulk-material dialog, then window picks of
  // shell elements: those whose centre lies below the fill are loaded.
  bool ZadajSypkie(Edytor& e);
  // "Silos kołowy..": the silo dialog, then the pick of three nodes of a
  // horizontal ring of the wall by an arc (or, for the hopper, three of
  // its upper ring and one on its generatrix by a closed polyline), from
  // which the silo run lays its pressures; the pick ends after the run.
  bool ZadajSilosKolowy(Edytor& e);
  // "Skaluj.." of a case holding silo pressures: "Kalibracja obciążenia
  // silosu" on the multipliers `m` found in it, written back to their
  // types at OK.
  bool SkalujParcieSilosu(Edytor& e, const obciazenia::MnoznikiSilosu& m);
  // "Lepkość cieczy..": the tangential load asked ("Obc.styczne"), made
  // the current type's, then the arc of three nodes on the cylinder's
  // section picked (WybierzLukLepkosci).
  bool ZadajLepkoscCieczy(Edytor& e);
  // The arc pick of the liquid's viscosity with the current type: each
  // three nodes picked lay it on every drawn plane element, until
  // "Zakończ"; an oblique axis clears the points for a new arc.
  void WybierzLukLepkosci(Edytor& e);
  // "Wiatr na walec.." (or with `kopula` "Wiatr na kopułę.."): the wind
  // dialog, its data made a type of kind 10, then the arc of three nodes
  // on a horizontal section picked (WybierzLukWiatru).
  bool ZadajWiatr(Edytor& e, bool kopula);
  // The arc pick of the wind with the current type: each three nodes lay
  // the pressures on the cylinder (or every drawn element, for the dome)
  // as a load step, until "Zakończ".
  void WybierzLukWiatru(Edytor& e, bool kopula);
  // The wind data of the last accepted dialog or repeated type.
  obciazenia::DaneWiatru DaneWiatru;
  // "Ciśnienie w otworze..": the load asked (" Otwór"), then the opening's
  // perimeter nodes picked by a polyline, each closed or completed one
  // giving its point forces.
  bool ZadajObciazenieNaOtwor(Edytor& e);
  // The last load given for an opening (kPa).
  double CisnienieOtworu = -1;
  // The one-value dialog's kind of a pressure: " kPa", steps of 1, no bound.
  static constexpr int kWartoscCisnienia = 11;
  // "Usuń wszystko" (the open case's continuous loads, after a question),
  // "Usuń wybrane" (window picks of loaded plane elements until
  // "Zakończ"), "Usuń zbędne" (unused types of the whole task, after a
  // question). Each is an undo step and the case is saved.
  bool UsunCisnieniaOkna(Edytor& e, int co);

  // "Zadaj naciąg..": "Obciążenie montażowe", then bar picks laying the
  // template. False when no case is open, the dialog was cancelled or the
  // value is 0.
  bool ZadajNaciagi(Edytor& e);
  // "Usuń wszystko" of "Montaż" after its question.
  bool UsunNaciagi(Edytor& e);

  // The items of "Pokaż typ" made anew from .TYL.
  void UstawMenuTypowLinii(Edytor& e);
  // Type `numer` shown in its dialog; OK stores a changed description, and
  // after "Zmień" the forces typed, in the type's record: every load of
  // every case that names the type follows. False when nothing changed.
  bool PokazTypLinii(Edytor& e, std::int32_t numer);

  // "Zamiana wartości składowej" over the open case's point forces or given
  // displacements; the replacements made (also before "Anuluj") are saved
  // with the case as one undo step. False when nothing was replaced.
  bool ZamienSkladowe(Edytor& e, obciazenia::TrybZamiany tryb);

  // "Zamień siły..": the shared replace dialog over the types of .TYL (and
  // ".Nowe", a type made from the source in its dialog); the loads of the
  // open case, or of every case with "Wszystkie schematy", take the chosen
  // type. False when nothing was replaced.
  bool ZamienSilyLiniowe(Edytor& e);
  // "Usuń wszystkie" after its question: the open case's line loads.
  bool UsunSilyLiniowe(Edytor& e);
  // "Usuń zbędne typy" after its question, in the whole task.
  bool UsunZbedneTypy(Edytor& e);

  // The load files and the open case as they were before the last load
  // command; false when no load command is left to undo.
  bool CofnijPolecenieObciazen(Edytor& e);

  // "Zadaj skurcz": "Obciążenie skurczem", then picks: a window for a
  // constant value, a segment or an arc for one growing from the first
  // element, three nodes for a reference line or plane. Each pick lays
  // s0 + d·g on the bars, or on the plane elements of models of plane
  // elements (with bars as well: while "tylko Powłoki" is ticked), as an
  // undo step. False when no case is open or the dialog was cancelled.
  bool ZadajObcSkurczem(Edytor& e);
  // "Usuń wszystko" of "Skurcz" after its question.
  bool UsunSkurcze(Edytor& e);
  // "Usuń wybrane": picks whose elements lose their shrinkage.
  bool UsunWybraneSkurczeOkna(Edytor& e);
  // "Odkształcenia poziome.." (2), "Promień krzywizny.." (3),
  // "Nachylenie.." (4): the dialog, then one pick of supported nodes (a
  // segment, three points of a plane, the axis's nodes or node), which lays
  // the forced displacements of the kind and ends the pick. False when no
  // case is open, the dialog was cancelled or the value is 0.
  bool ZadajSzkodyGornicze(Edytor& e, obciazenia::RodzajSzkody rodzaj);
  // "Ciśnienia.." in 3-D frames or with only bars shown: "Ciśnienie w
  // Ramie3D", then picks of three nodes I, J, K, each laying the pressure on
  // the rows of bars of their plane as an undo step; the pick goes on.
  bool ZadajCisnienieRamy(Edytor& e);

 private:
  void PodlaczPokazObciazen();
  // The line-load items of lists, labels, scaling and checks wired.
  void PodlaczMenuSilLiniowych();
  // The menus of temperatures, shrinkage, pretension and mining damage:
  // only what views while the case is only shown.
  void PodlaczPokazuWMenu();
  void PodlaczUsuwanieWezlowych();
  // The picks of line-load type `numer` (`typ`): each lays it on the picked
  // bars, or on the plate edges along the picked nodes, and saves the case;
  // `odcinek` starts with the segment tool.
  void RozpocznijSilyLiniowe(Edytor& e, const TTypLinii& typ, std::int32_t numer, bool odcinek);
  void PrzylozPrzemieszczenia(Edytor& e);
  void EdytujPrzemieszczenieWezla(Edytor& e);
  // The point-force items wired and their menu's rules on opening.
  void PodlaczSilySkupione();
  void UstawMenuSilSkupionych(Edytor& e);
  void EdytujSileWezla(Edytor& e);
  bool UsunWszystkie(Edytor& e, const char* pytanie, void (*usun)(Edytor&));
  // `dopisek` follows the type's description in the prompt, cut to
  // `znakow` characters: a definition asks for the place, a type laid
  // again for the elements. A definition looks its type up in .TYC (an
  // equal one is reused); a type chosen again keeps its number `numer`.
  bool WybierzElementyCisnien(Edytor& e, const obciazenia::StanObcCiaglego& stan = {},
                              const char* dopisek = " - wybierz miejsce", std::size_t znakow = 46,
                              std::int32_t numer = 0);
  // "Nowa wartość" of the continuous-load pick: the definition of the
  // current type's kind again.
  void NowaDefinicjaCiaglych(Edytor& e);
  // The full dialog: the type of its values made current.
  bool DialogCiagly(Edytor& e, int typModelu);
  bool Dialog(ui::Form& d);
  // The end of a continuous-load definition whose constant, layer,
  // hydrostatic or bulk dialog was cancelled: a case without a name takes
  // it from the current type all the same. Always false (nothing laid).
  bool AnulowanaDefinicja(Edytor& e);
  // Whether shrinkage goes to plane elements (else to bars), and the
  // elements of the picked nodes: all of whose nodes were picked, or in the
  // pick's order for a value that grows along it.
  bool SkurczPlaskich(Edytor& e) const;
  std::vector<std::int32_t> ElementySkurczu(Edytor& e, bool plaskie, bool wzdluz) const;
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
