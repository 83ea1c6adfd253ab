#pragma once
// The main window of the results program, TFormWyniki: start-up from the
// command line and the first activation that reads the task and its
// results, the picture with its view commands (standard views, zoom,
// panning, the wheel, turning), the result buttons and their state by the
// model and the files present, the variant and envelope buttons, the keys,
// the picture output and closing.
//
// The window keeps the program's state it is built with (w_); what it holds of
// its own are its controls and menus, whose check marks it keeps equal to
// the switches of the state the painters read. A later layer of results
// adds its button's handler (the buttons whose layer is not built stay
// disabled), its popup menu and its painter's case in RysujWarstwe.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <utility>
#include <algorithm>
#include <vector>

#include "common/klawisze_cyfrowe.h"
#include "results/listy/odczyt_odporu.h"
#include "results/listy/odczyty.h"
#include "results/belki_plaskie.h"
#include "results/okno/prety/dialog_sily_belki.h"
#include "results/okno/zelbet/dialogi_belek.h"
#include "results/okno/wymiarowanie/polaczenia_okna.h"
#include "results/okno/wymiarowanie/wymiarowanie_okna.h"
#include "results/warstwy.h"
#include "results/wyniki.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

// A pick that toggles: the item is added, or taken back when it was
// picked already.
template <class T>
void PrzelaczWybrany(std::vector<T>& wybrane, const T& x) {
  const auto jest = std::find(wybrane.begin(), wybrane.end(), x);
  if (jest != wybrane.end())
    wybrane.erase(jest);
  else
    wybrane.push_back(x);
}

struct PowierzchnieOkna;
struct PodlozeOkna;
struct GruntOkna;
struct FragmentyOkna;
struct PrzebicieOkna;
class WariantyOkna;
class PlaskieOkna;
class FundamentyOkna;
class WykresyOkna;
class MiejscaZelbetuOkna;
class WymiarowanieOkna;
class PretyOkna;
class MenuPokazuOkna;
class MenuIkonOkna;
class MenuWidokuOkna;
class MenuUgiecOkna;
class MenuRozneOkna;
struct OpisPrzyciskuSkladowej;
class TFormDaneZelbR_EN;
class TFormDaneZelbS_EN;
class TFormWykres;
struct KombinacjeRaportu;

class TFormAnima;

class TFormWyniki : public ui::Form {
 public:
  // ---- the button column ----
  ui::Panel PanelMenu{this, "PanelMenu"};
  ui::GroupBox GroupBoxMenu{&PanelMenu, "GroupBoxMenu"};
  // The RC design panel over the result buttons while an RC design is open:
  // "Żelbet SGN", "Rysy", "Ugięcia SGU", "Przebicie" and "X" that closes it.
  // It lies on the form, brought to the front: where its buttons need more
  // room than the column has, it reaches over the picture's edge.
  ui::Panel PanelWymiar{this, "PanelWymiar"};
  ui::SpeedButton SpeedButtonWariant{&GroupBoxMenu, "SpeedButtonWariant"};
  ui::SpeedButton SpeedButtonObwiednia{&GroupBoxMenu, "SpeedButtonObwiednia"};
  ui::SpeedButton SpeedButtonUgiecia{&GroupBoxMenu, "SpeedButtonUgiecia"};
  ui::SpeedButton SpeedButtonSily{&GroupBoxMenu, "SpeedButtonSily"};
  ui::SpeedButton SpeedButtonMomenty{&GroupBoxMenu, "SpeedButtonMomenty"};
  ui::SpeedButton SpeedButtonTnace{&GroupBoxMenu, "SpeedButtonTnace"};
  ui::SpeedButton SpeedButtonNaprezenia{&GroupBoxMenu, "SpeedButtonNaprezenia"};
  ui::SpeedButton SpeedButtonEps{&GroupBoxMenu, "SpeedButtonEps"};
  ui::SpeedButton SpeedButtonReakcje{&GroupBoxMenu, "SpeedButtonReakcje"};
  ui::SpeedButton SpeedButtonOdpory{&GroupBoxMenu, "SpeedButtonOdpory"};
  ui::SpeedButton SpeedButtonGrunt{&GroupBoxMenu, "SpeedButtonGrunt"};
  ui::SpeedButton SpeedButtonWymiar{&GroupBoxMenu, "SpeedButtonWymiar"};
  ui::SpeedButton SpeedButtonZelbet{&PanelWymiar, "SpeedButtonZelbet"};
  ui::SpeedButton SpeedButtonRysy{&PanelWymiar, "SpeedButtonRysy"};
  ui::SpeedButton SpeedButtonUg{&PanelWymiar, "SpeedButtonUg"};
  ui::SpeedButton SpeedButtonSlup{&PanelWymiar, "SpeedButtonSlup"};
  ui::SpeedButton SpeedButtonWroc{&PanelWymiar, "SpeedButtonWroc"};
  ui::SpeedButton SpeedButtonEuler{&GroupBoxMenu, "SpeedButtonEuler"};
  ui::SpeedButton SpeedButtonPolaczenia{&GroupBoxMenu, "SpeedButtonPolaczenia"};
  ui::SpeedButton SpeedButtonRozne{&GroupBoxMenu, "SpeedButtonRozne"};
  ui::SpeedButton SpeedButtonNielin{&GroupBoxMenu, "SpeedButtonNielin"};
  ui::SpeedButton SpeedButtonKasuj{&GroupBoxMenu, "SpeedButtonKasuj"};
  ui::Label LabelNrWar{&GroupBoxMenu, "LabelNrWar"};
  ui::UpDown UpDownNrWar{&GroupBoxMenu, "UpDownNrWar"};
  ui::GroupBox GroupBoxOFP{&PanelMenu, "GroupBoxOFP"};
  ui::SpeedButton SpeedButtonMenu{&GroupBoxOFP, "SpeedButtonMenu"};
  ui::SpeedButton SpeedButtonPokaz{&GroupBoxOFP, "SpeedButtonPokaz"};
  ui::SpeedButton SpeedButtonDane{&GroupBoxOFP, "SpeedButtonDane"};
  ui::SpeedButton SpeedButtonRys{&GroupBoxOFP, "SpeedButtonRys"};
  ui::SpeedButton SpeedButtonZoom{&GroupBoxOFP, "SpeedButtonZoom"};
  ui::SpeedButton SpeedButton1do1{&GroupBoxOFP, "SpeedButton1do1"};
  ui::SpeedButton SpeedButtonOsie{&GroupBoxOFP, "SpeedButtonOsie"};
  ui::SpeedButton SpeedButtonFragment{&GroupBoxOFP, "SpeedButtonFragment"};
  ui::UpDown UpDownPrz{&GroupBoxOFP, "UpDownPrz"};
  ui::SpeedButton SpeedButtonHelp{&GroupBoxOFP, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonZakoncz{&GroupBoxOFP, "SpeedButtonZakoncz"};
  // The view panel: standard views, the wheel's axis and the rotation arrows.
  ui::Panel PanelXYZ{&PanelMenu, "PanelXYZ"};
  ui::SpeedButton SpeedButtonX{&PanelXYZ, "SpeedButtonX"};
  ui::SpeedButton SpeedButtonY{&PanelXYZ, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZ{&PanelXYZ, "SpeedButtonZ"};
  ui::SpeedButton SpeedButtonXY{&PanelXYZ, "SpeedButtonXY"};
  ui::SpeedButton SpeedButtonXZ{&PanelXYZ, "SpeedButtonXZ"};
  ui::SpeedButton SpeedButtonYZ{&PanelXYZ, "SpeedButtonYZ"};
  ui::SpeedButton SpeedButtonXX{&PanelXYZ, "SpeedButtonXX"};
  ui::SpeedButton SpeedButtonYY{&PanelXYZ, "SpeedButtonYY"};
  ui::SpeedButton SpeedButtonZZ{&PanelXYZ, "SpeedButtonZZ"};
  ui::UpDown UpDownX{&PanelXYZ, "UpDownX"};
  ui::UpDown UpDownY{&PanelXYZ, "UpDownY"};
  ui::UpDown UpDownZ{&PanelXYZ, "UpDownZ"};
  ui::Button ButtonZamknij{&PanelMenu, "ButtonZamknij"};

  // ---- the picture and what lies over it ----
  ui::Panel PanelSzkic{this, "PanelSzkic"};
  ui::PaintBox PaintBoxSzkic{&PanelSzkic, "PaintBoxSzkic"};
  ui::Panel PanelLegenda{&PanelSzkic, "PanelLegenda"};
  ui::Panel PanelWLegenda{&PanelSzkic, "PanelWLegenda"};
  ui::Panel PanelWymLegenda{&PanelSzkic, "PanelWymLegenda"};
  ui::Panel PanelKlasy{&PanelSzkic, "PanelKlasy"};
  ui::Panel PanelSklad{&PanelSzkic, "PanelSklad"};
  ui::Panel PanelPrz{&PanelSzkic, "PanelPrz"};
  // "Drugi kierunek": the other bending plane of the designed bar place.
  ui::SpeedButton SpeedButtonDrugi{&PanelSzkic, "SpeedButtonDrugi"};
  // The first or the second of doubled elements shown; its caption is set
  // by the painter (UstawPanelPorownania).
  ui::SpeedButton SpeedButtonPodw{&PanelSzkic, "SpeedButtonPodw"};
  // The face of a steel shell shown: both, the yellow (+) or the green (−).
  ui::Panel PanelStrona{&PanelSzkic, "PanelStrona"};
  ui::SpeedButton SpeedButtonRazem{&PanelStrona, "SpeedButtonRazem"};
  ui::SpeedButton SpeedButtonYellow{&PanelStrona, "SpeedButtonYellow"};
  ui::SpeedButton SpeedButtonGreen{&PanelStrona, "SpeedButtonGreen"};
  ui::PaintBox PaintBoxPrz{&PanelPrz, "PaintBoxPrz"};
  ui::StatusBar StatusBar1{this, "StatusBar1"};

  // ---- menus ----
  ui::PopupMenu PopupMenuPokaz{this, "PopupMenuPokaz"};
  ui::MenuItem Statyka{&PopupMenuPokaz, "Statyka", "Statyka"};
  ui::MenuItem Dynamika{&PopupMenuPokaz, "Dynamika", "Dynamika"};
  ui::MenuItem PokazDno{&PopupMenuPokaz, "PokazDno", "Pokaż elementy dna"};
  // The lumped masses of the task drawn over the mode shapes.
  ui::MenuItem MasySkupione{&PopupMenuPokaz, "MasySkupione", "Masy skupione"};
  // The thickness outlines of plane elements.
  ui::MenuItem PokazGrubosci{&PopupMenuPokaz, "PokazGrubosci", "[G] Grubości"};
  // The thickness read-out at picked plane elements and the switch of its
  // labels (markery_okna.cpp).
  ui::MenuItem OdczytGrubosci{&PopupMenuPokaz, "OdczytGrubosci", "Odczyt grubości"};
  ui::MenuItem PokazOdcGrub{&PopupMenuPokaz, "PokazOdcGrub", "Pokaż odczyty"};
  ui::MenuItem NumeryWezlow{&PopupMenuPokaz, "NumeryWezlow", "Węzłów"};
  ui::MenuItem NumeryBelek{&PopupMenuPokaz, "NumeryBelek", "Prętów"};
  ui::MenuItem NumeryPlaskich{&PopupMenuPokaz, "NumeryPlaskich", "Powłok"};
  ui::MenuItem IkonyWezlow{&PopupMenuPokaz, "IkonyWezlow", "Ikony węzłów"};
  ui::MenuItem PokazIkonyPodpor{&PopupMenuPokaz, "PokazIkonyPodpor", "[P] Ikony podpór"};
  ui::MenuItem PrzegubyPokaz{&PopupMenuPokaz, "PrzegubyPokaz", "Przeguby"};
  ui::MenuItem PokazSlupy{&PopupMenuPokaz, "PokazSlupy", "[S] Zarysy słupów"};
  // The labels at the largest and smallest value, of every layer (the
  // subgrade menu's item of the same caption shares its mark).
  ui::MenuItem MiejscaMaxPok{&PopupMenuPokaz, "MiejscaMaxPok", "[M] Miejsca max."};
  ui::MenuItem PokazOpisPodpor{&PopupMenuPokaz, "PokazOpisPodpor", "Pokaż opis podpór"};
  ui::MenuItem PokazBrzegi{&PopupMenuPokaz, "PokazBrzegi", "[B] Brzegi"};
  ui::MenuItem StronyElem{&PopupMenuPokaz, "StronyElem", "[K] Strony elem."};
  ui::MenuItem Gabaryty{&PopupMenuPokaz, "Gabaryty", "Gabaryty"};
  // The lines of the task's CAD drawing in the plan view; offered when
  // the task has one.
  ui::MenuItem PodkladCAD{&PopupMenuPokaz, "PodkladCAD", "[A] Podkład CAD"};
  ui::MenuItem UkladyWezlowe{&PopupMenuPokaz, "UkladyWezlowe", "Układy węzłowe"};
  ui::MenuItem UkladScian{&PopupMenuPokaz, "UkladScian", "Układy ścian"};
  ui::MenuItem RozneOdczyty{&PopupMenuPokaz, "RozneOdczyty", "Różne odczyty"};
  ui::MenuItem ZarysDruciany{&PopupMenuPokaz, "ZarysDruciany", "Zarys druciany"};
  ui::MenuItem UkladyBelek{&PopupMenuPokaz, "UkladyBelek", "[V] Układy wsp.prętów"};
  ui::MenuItem TylkoZBelek{&PopupMenuPokaz, "TylkoZBelek", "Tylko osie y`z` prętów"};
  ui::MenuItem UkladyPlaskich{&PopupMenuPokaz, "UkladyPlaskich", "[V] Układy wsp.płaskich"};
  ui::MenuItem TylkoOsZ{&PopupMenuPokaz, "TylkoOsZ", "Oś z` płaskich"};
  // The axes of picked plane elements (markery_okna.cpp).
  ui::MenuItem WybranePlaskie{&PopupMenuPokaz, "WybranePlaskie", "Wybrane płaskie"};
  ui::MenuItem Odleglosci{&PopupMenuPokaz, "Odleglosci", "[L]Odległości"};
  // The distance read-outs shown or hidden (offered once there are some).
  ui::MenuItem PokazOdl{&PopupMenuPokaz, "PokazOdl", "Pokaż odczyty"};
  ui::MenuItem Wspolrzedne{&PopupMenuPokaz, "Wspolrzedne", "Współrzędne"};
  ui::MenuItem CzytajWsp{&Wspolrzedne, "CzytajWsp", "Czytaj wsp."};
  ui::MenuItem PokazOdczytyWsp{&Wspolrzedne, "PokazOdczytyWsp", "Pokaż odczyty"};
  ui::MenuItem TylkoMarkery{&Wspolrzedne, "TylkoMarkery", "Tylko Markery"};
  ui::MenuItem SrodekLuku{&Wspolrzedne, "SrodekLuku", "Środek łuku"};
  // The coordinate places kept in the task's .WSP (node numbers).
  ui::MenuItem WspDoPliku{&Wspolrzedne, "WspDoPliku", "Zapisz do pliku"};
  ui::MenuItem WspZPliku{&Wspolrzedne, "WspZPliku", "Czytaj z pliku"};
  ui::MenuItem UsunPlikWsp{&Wspolrzedne, "UsunPlikWsp", "Usuń plik ze wsp."};
  ui::MenuItem MarkerElementu{&PopupMenuPokaz, "MarkerElementu", "Marker elementu"};
  ui::MenuItem PokazMarkerEl{&PopupMenuPokaz, "PokazMarkerEl", "Pokaż markery"};
  ui::MenuItem UsunMarkery{&PopupMenuPokaz, "UsunMarkery", "Usuń markery"};
  // The dimension lines of the picture (wymiary_okna.cpp).
  ui::MenuItem Wymiary{&PopupMenuPokaz, "Wymiary", "Wymiary"};
  ui::MenuItem PokazWym{&Wymiary, "PokazWym", "Pokaż wymiary"};
  ui::MenuItem DodajWym{&Wymiary, "DodajWym", "Nowy wymiar"};
  ui::MenuItem UsunWym{&Wymiary, "UsunWym", "Usuń wybrane"};
  ui::MenuItem UsunAllWym{&Wymiary, "UsunAllWym", "Usuń wszystkie"};
  ui::MenuItem RozmiarIkon{&PopupMenuPokaz, "RozmiarIkon", "[I]Rozmiar ikon"};
  ui::MenuItem PokazOsie{&PopupMenuPokaz, "PokazOsie", "[O]Pokaż osie"};
  ui::MenuItem PokazSuflera{&PopupMenuPokaz, "PokazSuflera", "[H]Pokazuj suflera"};
  ui::MenuItem PoradyiOpisy{&PopupMenuPokaz, "PoradyiOpisy", "Porady i opisy"};
  ui::MenuItem PokazKalkulator{&PopupMenuPokaz, "PokazKalkulator", "Kalkulator wkładek"};
  // Forgets the remembered design choice: "Wymiar" asks again.
  ui::MenuItem Pamietaj{&PopupMenuPokaz, "Pamietaj", "Wybór wymiarowania"};
  // The picture's own settings; the pick tolerance shows its value.
  ui::MenuItem RoznePokaz{&PopupMenuPokaz, "RoznePokaz", "Różne"};
  ui::MenuItem OdchylkaPokaz{&RoznePokaz, "OdchylkaPokaz", "[D] Odchyłka"};
  // The number format dialog; the caption names the decimals ("+" automatic).
  ui::MenuItem FormatPokaz{&RoznePokaz, "FormatPokaz", "[F] Format"};
  // Searches by number: the node, bar or plane element marked until its
  // item is chosen again.
  ui::MenuItem SzukajWezla{&PopupMenuPokaz, "SzukajWezla", "Pokaż węzeł"};
  ui::MenuItem SzukajPreta{&PopupMenuPokaz, "SzukajPreta", "Pokaż pręt"};
  ui::MenuItem SzukajPlyty{&PopupMenuPokaz, "SzukajPlyty", "Pokaż element"};
  ui::MenuItem PolskiOpis{&PopupMenuPokaz, "PolskiOpis", "Polski"};
  ui::MenuItem AngielskiOpis{&PopupMenuPokaz, "AngielskiOpis", "Angielski"};
  ui::MenuItem NiemieckiOpis{&PopupMenuPokaz, "NiemieckiOpis", "Niemiecki"};
  ui::MenuItem InnyOpis{&PopupMenuPokaz, "InnyOpis", "Inny język"};
  // The editor of the descriptions in the task's language (TFormOpisy).
  ui::MenuItem DodajOpis{&PopupMenuPokaz, "DodajOpis", "Edytuj opisy.."};
  ui::MenuItem Oprogramie{&PopupMenuPokaz, "Oprogramie", "O programie"};
  ui::PopupMenu PopupMenuNielin{this, "PopupMenuNielin"};
  ui::MenuItem WymianaPodloza{&PopupMenuNielin, "WymianaPodloza", "Wymiana podłoża"};
  ui::MenuItem ObliczeniaNieliniowe{&PopupMenuNielin, "ObliczeniaNieliniowe", "Obliczenia nieliniowe"};
  ui::PopupMenu PopupMenuRozne{this, "PopupMenuRozne"};
  ui::MenuItem PoleRobocze{&PopupMenuRozne, "PoleRobocze", "Pole robocze"};
  ui::MenuItem OdlegloscRob{&PopupMenuRozne, "OdlegloscRob", "Krok analizy"};
  ui::MenuItem SkokRolki{&PopupMenuRozne, "SkokRolki", "[Q] Rolka"};
  ui::MenuItem WylaczoneCiegna{&PopupMenuRozne, "WylaczoneCiegna", "Wyłączone cięgna"};
  ui::MenuItem NieczynnePodpory{&PopupMenuRozne, "NieczynnePodpory", "Nieczynne podpory"};
  ui::MenuItem PodporyNieliniowe{&PopupMenuRozne, "PodporyNieliniowe", "Podpory nieliniowe"};
  ui::MenuItem PodporyzTarciem{&PopupMenuRozne, "PodporyzTarciem", "Podpory z tarciem"};
  ui::MenuItem NieczynnePodloze{&PopupMenuRozne, "NieczynnePodloze", "Nieczynne podłoże"};
  ui::MenuItem PodlozeNieliniowe{&PopupMenuRozne, "PodlozeNieliniowe", "Podłoże nieliniowe"};
  ui::MenuItem PodlozezTarciem{&PopupMenuRozne, "PodlozezTarciem", "Podłoże z tarciem"};
  ui::MenuItem PrzegubyPlast{&PopupMenuRozne, "PrzegubyPlast", "Uplastycznienia"};
  ui::MenuItem CzasObliczen{&PopupMenuRozne, "CzasObliczen", "Czas obliczeń"};
  // The iteration list of the run, "Lista częstości" for the dynamics
  // results.
  ui::MenuItem DaneOIteracjach{&PopupMenuRozne, "DaneOIteracjach", "Dane o iteracjach"};
  // The task as a whole: a copy under a new name, its note.
  ui::MenuItem ZapiszKopie{&PopupMenuRozne, "ZapiszKopie", "Zapisz kopię.."};
  ui::MenuItem Notka{&PopupMenuRozne, "Notka", "Notka"};
  ui::MenuItem UsunNotke{&PopupMenuRozne, "UsunNotke", "Usuń Notkę"};
  // The foundation slab: its condition taken off, the question of the next
  // start, the bottom of a shell shown.
  ui::MenuItem Fundament{&PopupMenuRozne, "Fundament", "Fundament"};
  ui::MenuItem Pytajofundament{&PopupMenuRozne, "Pytajofundament", "Pytaj o fundament"};
  ui::MenuItem PlytyDna{&PopupMenuRozne, "PlytyDna", "Pokaż miejsce dna"};
  // The tasks of the copy dialog, shown by their sketches.
  ui::OpenPictureDialog OpenPictureDialog{this, "OpenPictureDialog"};
  ui::OpenPictureDialog OpenPictureDialogSkurcz{this, "OpenPictureDialogSkurcz"};
  // The reaction menu.
  ui::PopupMenu PopupMenuReakcje{this, "PopupMenuReakcje"};
  ui::MenuItem PokazReakcje{&PopupMenuReakcje, "PokazReakcje", "Reakcje"};
  ui::MenuItem PokazUtwierdz{&PopupMenuReakcje, "PokazUtwierdz", "Momenty utwierdzenia"};
  ui::MenuItem SkladowaReakcji{&PopupMenuReakcje, "SkladowaReakcji", "Składowa"};
  ui::MenuItem RazemRea{&SkladowaReakcji, "RazemRea", "Razem"};
  ui::MenuItem ReaX{&SkladowaReakcji, "ReaX", "RX"};
  ui::MenuItem ReaY{&SkladowaReakcji, "ReaY", "RY"};
  ui::MenuItem ReaZ{&SkladowaReakcji, "ReaZ", "RZ"};
  ui::MenuItem MuX{&SkladowaReakcji, "MuX", "MX"};
  ui::MenuItem MuY{&SkladowaReakcji, "MuY", "MY"};
  ui::MenuItem MuZ{&SkladowaReakcji, "MuZ", "MZ"};
  ui::MenuItem LiczbyRea{&PopupMenuReakcje, "LiczbyRea", "Liczby"};
  ui::MenuItem UgietyRea{&PopupMenuReakcje, "UgietyRea", "Model ugięty"};
  ui::MenuItem JednostkoweRea{&PopupMenuReakcje, "JednostkoweRea", "Jednostkowe"};
  ui::MenuItem WygladRea{&PopupMenuReakcje, "WygladRea", "Wygląd.."};
  ui::MenuItem ListaReakcji{&PopupMenuReakcje, "ListaReakcji", "Lista reakcji"};
  ui::MenuItem StaraListaRea{&PopupMenuReakcje, "StaraListaRea", "Stara lista"};
  ui::MenuItem ListaPodatnosci{&PopupMenuReakcje, "ListaPodatnosci", "Lista podatności"};
  ui::MenuItem CiezarSlupow{&PopupMenuReakcje, "CiezarSlupow", "+Ciężar słupów i ścian"};
  ui::MenuItem BezStalych{&PopupMenuReakcje, "BezStalych", "Bez Stałych"};
  ui::MenuItem PokazOdczytyRea{&PopupMenuReakcje, "PokazOdczytyRea", "Pokaż odczyty"};
  ui::MenuItem OdczytReakcji{&PopupMenuReakcje, "OdczytReakcji", "Odczyt reakcji"};
  ui::MenuItem PrzedzialRea{&PopupMenuReakcje, "PrzedzialRea", "Przedział.."};
  ui::MenuItem WiodacaRea{&PopupMenuReakcje, "WiodacaRea", "Wiodąca"};
  ui::MenuItem OsobnoRea{&WiodacaRea, "OsobnoRea", "Osobno"};
  ui::MenuItem RXObw{&WiodacaRea, "RXObw", "Wg RX"};
  ui::MenuItem RYObw{&WiodacaRea, "RYObw", "Wg RY"};
  ui::MenuItem RZObw{&WiodacaRea, "RZObw", "Wg RZ"};
  ui::MenuItem MuXObw{&WiodacaRea, "MuXObw", "Wg MuX"};
  ui::MenuItem MuYObw{&WiodacaRea, "MuYObw", "Wg MuY"};
  ui::MenuItem MuZObw{&WiodacaRea, "MuZObw", "Wg MuZ"};
  // The picture's popup: the pick methods.
  // In place of the pick menu while the wall lines of the reaction averages
  // are picked.
  ui::PopupMenu PopupMenuSciany{this, "PopupMenuSciany"};
  ui::MenuItem UsunOstatni{&PopupMenuSciany, "UsunOstatni", "Usuń ostatni odcinek"};
  ui::MenuItem DodajDoOstatniego{&PopupMenuSciany, "DodajDoOstatniego", "Dodaj do ostatniego"};
  ui::PopupMenu PopupMenuWybor{this, "PopupMenuWybor"};
  ui::MenuItem UsunStareOdc{&PopupMenuWybor, "UsunStareOdc", "[E] Usuń odczyty"};
  ui::MenuItem OknoWybor{&PopupMenuWybor, "OknoWybor", "&Wybór oknem"};
  ui::MenuItem OdcinekWybor{&PopupMenuWybor, "OdcinekWybor", "&Odcinkiem"};
  ui::MenuItem LukWybor{&PopupMenuWybor, "LukWybor", "Ł&ukiem"};
  ui::MenuItem LamanaWybor{&PopupMenuWybor, "LamanaWybor", "&Linią łamaną"};
  ui::MenuItem WielokatWybor{&PopupMenuWybor, "WielokatWybor", "Wielo&kątem"};
  ui::MenuItem PlaszczWybor{&PopupMenuWybor, "PlaszczWybor", "Płaszczyną"};
  ui::MenuItem OdchylkaWybor{&PopupMenuWybor, "OdchylkaWybor", "[D] O&dchyłka.."};
  ui::MenuItem ZakonczWybor{&PopupMenuWybor, "ZakonczWybor", "&Zakończ"};
  ui::MenuItem OdczytScinania{&PopupMenuWybor, "OdczytScinania", "Odczyt ścinania"};
  ui::MenuItem TylkoNoweZbr{&PopupMenuWybor, "TylkoNoweZbr", "Tylko nowe miejsca"};

  // The command line: the task path; an extension is cut, ".PRD" chooses the
  // mode shapes of a dynamic run, "$$$" the untitled task "Bez_nazwy".
  // The window of the results program's state `w`, opened on the task
  // named by the arguments.
  TFormWyniki(Wyniki& w, std::vector<std::string> argumenty);
  ~TFormWyniki() override;

  // The results program's state the window shows and changes.
  Wyniki& w_;

  // Program-wide values of the window.
  std::string NazwaZadania;
  std::string KatalogZadania;
  // The task's folder as the program started in it: the family's working
  // folder is written back only when the program moved to another task's
  // folder (a derived task).
  std::string KatalogStartu;
  std::string KatalogProgramu;
  std::string KatalogBazyProfili;
  std::string KluczRodziny = "SOFTWARE\\QD6\\Setup\\BEAM";
  bool PierwszaAktywacja = true;
  // The program stops: no task, or a task that cannot be read.
  bool KoniecProgramu = false;
  bool NaDole = true;
  bool FundamentUstawiony = false;
  ui::TPoint PunktMenu{};  // where the layer menus pop up
  std::vector<std::uint8_t> StronaRzednychPretow;  // per bar, 1 or -1
  std::array<std::string, 6> EtykietySkladowych{"X", "Y", "Z", "Xx", "Yy", "Zz"};
  std::array<ui::Color, 20> SkalaBarw{};
  bool PytanieMnoznikiZadane = false;
  std::string NazwaZestawu;
  std::int32_t LiczbaMaterialow = 0, LiczbaPrzekrojow = 0, LiczbaGrup = 0;
  std::vector<double> GruboscGrup;

  // ---- start-up and closing ----
  void FormCreate(const std::vector<std::string>& argumenty);
  // The constructor's steps: the controls laid out by their groups, then
  // their handlers and the links of the state to this window.
  int UlozPrzyciskiWynikow();
  void UlozPrzyciskiModelu(int y);
  void UlozRysunekIPasekStanu();
  void PodlaczZdarzeniaOkna(Wyniki& w);
  void PodlaczPrzyciski(Wyniki& w);
  void PodlaczPrzelacznikiPokazu(Wyniki& w);
  void PodlaczMenuWariantow(Wyniki& w);
  void PolaczZeStanem(Wyniki& w);
  void FormActivate(Wyniki& w);
  // The start-up's steps.
  void UstawRysunekNaStart(Wyniki& w);
  void CzytajUstawieniaNaStart(Wyniki& w);
  void UstawKodWymiarowania(Wyniki& w);
  void UstawStronyRzednych(Wyniki& w);
  bool CzytajZadanieNaStart(Wyniki& w);
  bool PokazWynikiNaStart(Wyniki& w);
  void OstrzezeniaNaStart(Wyniki& w);
  void SprawdzPlyteNaPodlozu(Wyniki& w);
  void KorygujNaciagiCiegien(Wyniki& w);
  void SprawdzBetonyWymiarowania(Wyniki& w);
  void ButtonZamknijClick();
  void FormDestroy();
  // Hands the task to the model editor or the solver and ends the program;
  // the editor gets the task with what the design changed written back
  // unless the caller has written it already.
  void UruchomEdytorModelu(bool zapiszZmiany = true);
  void ZapiszZmianyModelu(bool doEdytora);
  bool UzgodnijBetonyWymiarowania();
  void UruchomObliczenia();
  // The task copied under its name with "_Kopia" ("Zapisano pod nazwą: "
  // on the picture; "Błąd zapisu pliku" names a file that could not be
  // copied), and packed (with its copy) by the outside packer of
  // the settings after "Archiwizować zadanie?"; false keeps the window
  // open (the editor holds the task, or the archive did not come).
  // `czekaj` is called while the archive is awaited (empty: up to two
  // minutes) and returns false to give up.
  void ZapiszKopieZadania();
  bool ArchiwizujZadanie(const std::function<bool()>& czekaj = {});
  // The subgrade of another task on layered subsoil with the same mesh,
  // picked by its sketch, copied whole (.TGR, .EGR) into task `cel` of the
  // folder; false when cancelled or refused (nothing written). The result
  // buttons are left disabled for the caller to enable. A `cel` with a
  // folder names its own.
  bool PorownajZadaniaUwarstwione(const std::string& cel);

  // ---- painting and the view ----
  void PaintBoxSzkicPaint();
  void FormResize();
  void PokazOknoOpisuRysunku();
  // "Zarys siatki": the faint outline of the whole mesh under a fragment
  // shown or hidden; the picture painted again.
  void ZarysModeluClick();
  bool FormMouseWheel(ui::ShiftState shift, int delta, ui::TPoint mysz);
  void PaintBoxMouseDown(ui::MouseButton b, ui::ShiftState s, int x, int y);
  void PaintBoxMouseMove(ui::ShiftState s, int x, int y);
  void PaintBoxMouseUp(ui::MouseButton b, ui::ShiftState s, int x, int y);
  // The diagram window of the diagram-line pick while it is open
  // (results/okno/wykresy/okno_wykresu.cpp).
  TFormWykres* OknoWykresuLinii = nullptr;
  // ---- lists of picked places (results/okno/listy_okna.cpp) ----
  // The screen points clicked so far for a list picked along a segment.
  std::vector<ui::TPoint> PunktyOdcinka;
  // Whether the window and polygon tools were shown before a list along a
  // segment hid them; given back when the pick ends.
  std::optional<std::pair<bool, bool>> NarzedziaPrzedOdcinkiem;
  void InstalujListy();
  void RozpocznijListe(RodzajListy rodzaj);
  // The list profile of transverse forces, stresses or strains of plane
  // elements (its read-out dialog in the list form); false when it was not
  // closed with OK.
  bool ProfilListyPlaskiej(RodzajListy rodzaj);
  OknoOdczytu OknoOdczytuWyniku();
  int DialogPlaskich(RodzajMiejsca rodzaj, bool lista);
  void RozpocznijOdczyt(RodzajOdczytuWezlow rodzaj);
  // A read-out's pick by a window begins: its prompt on the status strip,
  // the result buttons off until it ends.
  void ZacznijWyborOdczytu(const std::string& komunikat);
  // The pick of a span for its deflection sag.
  void RozpocznijStrzalke();
  // The mouse while places are picked for a list; true when it took the
  // event.
  bool MyszListy(Wyniki& w, bool wDol, ui::MouseButton b, int x, int y);
  // Its steps, one for each kind of pick.
  bool MyszStrzalkiUgiecia(Wyniki& w, bool wDol, int x, int y);
  bool MyszOdcinkowReakcji(Wyniki& w, bool wDol, int x, int y);
  bool MyszOdczytuWezlow(Wyniki& w, bool wDol, int x, int y);
  // The segment and arc tools of a read-out: each click on a node adds a
  // picked point; with two (three for the arc) the nodes along the line,
  // in their order from the first point; nothing while more are needed,
  // nor (the picture repainted) when the line passes no node and takes no
  // bar. `prety`, when given: the bars the polygon or the plane takes by
  // their middles.
  std::optional<std::vector<std::int32_t>> WezlyNarzedziem(Wyniki& w, bool wDol, int x, int y,
                                                           std::vector<std::int32_t>* prety = nullptr);
  // The line, arc, polygon and plane tools on plane elements: a click on
  // an element adds its centre (a click beside every element counts for
  // nothing), a click of the polygon its own point; the segment is there
  // with two points, the arc and the plane with three, the polyline and
  // the polygon at a release of the right button. Then the elements the
  // figure picks; nothing while it is not complete.
  std::optional<std::vector<std::int32_t>> PlaskieNarzedziem(Wyniki& w, bool wDol, int x, int y);
  // The plane elements of a read-out's or a list's pick: by the window, or
  // by the checked tool.
  std::optional<std::vector<std::int32_t>> WyborPlaskichOdczytu(Wyniki& w, bool wDol, int x, int y);
  // Whether a right button over the picture ends the polyline or polygon
  // of a pick of plane elements (its points are there) instead of opening
  // the tool menu.
  bool PrawyKonczyFigurePlaskich() const;
  // Whether the running pick collects plane elements.
  bool WyborPlaskichTrwa() const;
  // Whether the read-out of plane-element kind `rodzaj` is taken at nodes:
  // the transverse node forces ("Siły"), the subgrade of bars.
  bool OdczytWWezlach(RodzajMiejsca rodzaj) const;
  // The button of the press or release the pick handles.
  ui::MouseButton PrzyciskWyboru_ = ui::mbLeft;
  bool MyszOdcinkaUgiec(Wyniki& w, bool wDol, int x, int y);
  bool MyszOdczytuMomentow(Wyniki& w, bool wDol, int x, int y);
  bool MyszOdczytuPowierzchni(Wyniki& w, bool wDol, int x, int y);
  bool MyszZbrojeniaPlaskich(Wyniki& w, bool wDol, int x, int y);
  bool MyszWyboruListy(Wyniki& w, bool wDol, int x, int y);
  // "Wybór wariantu..": the variant chosen from the list of variants.
  void WyborWariantuClick();
  void StatusBar1Click(int x);
  void UstawPoleRobocze();
  void UstawOdlegloscRobocza();
  void UstawSkokRolki();
  void UstawKrokObrotu();
  void UstawOdchylkeWyboru();
  // The multiplier of shown numbers ("Mnożnik", "Skala" for views).
  void UstawMnoznikSkali(bool widoki);

  // ---- the digit keys (klawisze_skrotow.cpp) ----
  // Their commands, read at start from the model family's file of the
  // program folder and edited in "Klawisze skrótów"; "?" opens that dialog
  // (not a second time while it is open); a digit runs command n of the
  // list, each only in the result mode it belongs to.
  TKlawiszeCyfrowe KlawiszeCyfrowe{};
  bool OknoSkrotowOtwarte = false;
  void CzytajTabeleKlawiszy();
  void PokazKlawiszeSkrotow();
  void WykonajPolecenieKlawisza(int numer);
  // The popup menu of the result kind the picture shows, or null.
  ui::Menu* MenuPokazanegoWyniku();
  // "Format" of the status bar: the number format dialog, then a repaint.
  void FormatPokazClick();

  // ---- the state of buttons and menus ----
  void UstawDostepPrzyciskow(bool wlacz);
  // Ends whatever pick or tool mode runs before another result kind is chosen.
  void ZakonczTrybWyboru();
  void UstawZakresMenu();
  void PokazPrzyciskWyjatkowe();
  void PokazPanelMenu(bool pokaz);
  void PokazMenuWyboru(bool pokaz);
  void KolorujPrzyciskiWynikow();
  // The check marks of the display items into the state the painters read.
  void ZapamietajPrzelaczniki();
  // The variant label, its hint and the first status panels.
  void OpiszWariant();

  // ---- result layers ----
  void LabelUgieciaClick();
  void PokazSilyWewnetrzne();
  void LabelReakcjeClick();
  void ZamknijWynikiWidoku();
  // The deflection layer left and entered again by one of its presentations
  // ("Widok", "Mapa", "Izolinie"), keeping the kind of values it showed.
  void OtworzUgieciaPonownie();
  void LabelNaprezeniaClick();
  // The ordinate multiplier K in the scale dialog; `haslo` is the
  // prompter's keyword of its "?".
  void UstawSkaleRzednych(double& K, const std::string& haslo = "Widok/Skala");
  // "Przedział.." of the reaction menu and of the deflection map.
  void PrzedzialReakcjiClick();
  void PrzedzialUgiecClick();
  // "Stara lista" of the bar force or bar stress menu: the bars of the last
  // list of bars listed again without a new pick.
  void StaraListaPretowClick(bool naprezenia);
  // "Stara lista" of the deflection or the reaction menu: the nodes of the
  // last displacement or reaction list listed again.
  void StaraListaWezlowClick(RodzajListy rodzaj);
  void WidokUgiecClick();
  void SkladoweUgiecClick(ui::MenuItem& pozycja);
  // The reaction menu: forces or fixing moments, all components or one,
  // the values beside the supports, the deformed model.
  void PokazMenuReakcji();
  // "+Ciężar słupów i ścian" after its tick was toggled: the unit-weight
  // dialog when ticked (cancel unticks), then the reactions anew.
  void CiezarSlupowIScian();
  void PokazReakcjeClick(bool sily);
  // "Bez Stałych": the envelope of reactions without the permanent load
  // cases, toggled; then the list of reactions is started.
  void BezStalychClick();
  void SkladowaReakcjiClick(ui::MenuItem& pozycja, int skladowa);
  // PanelSklad for the deflection, bar force, bar stress and reaction
  // layers (panel_skladowych_pretow.cpp): the buttons labelled from the
  // layer's component items, stacked and shown; the item a button n
  // (1..10) stands for in the shown bar layer (null: none); the bar force
  // item of the shown component checked alone.
  void OpiszPanelSkladowychPretow();
  // The crack layer's row (panel_skladowych_rys.cpp): whether any layer
  // has cracks; the crack menu item of button i (0-based).
  bool OpiszPrzyciskiRys(std::array<OpisPrzyciskuSkladowej, 10>& B);
  ui::MenuItem* PozycjaPrzyciskuRys(std::size_t i);

  // ---- variants and envelopes (the rest in WariantyOkna) ----
  void ZmienRodzajWartosci(ui::MenuItem& pozycja);
  void ZmienFormePokazu();
  void PrzelaczPokazOdczytow();
  void DrugiePretyClick(const ui::MenuItem& pozycja);
  // The prompter entry of a variant or envelope menu item, shown while
  // "[H]Pokazuj suflera" is checked.
  void HasloPozycjiWariantu(const ui::MenuItem& pozycja);
  // The leading-component items of the deflection, bar force and reaction
  // menus and the list items of the bar menus.
  void WiazWiodace();
  // "Rozkład kolorowy" of the bar force menu is checked.
  bool KoloryPretowPokazane() const;
  // After a change of the variant or its kind: the results again and the
  // picture.
  void OdswiezWariant();

  // ---- keys ----
  void ButtonZamknijKeyPress(ui::KeyChar& klawisz);
  void FormKeyDown(ui::Word klawisz, ui::ShiftState shift);
  void PrzelaczKropke();
  void ZmienKolorPodkladu();

  // The dialogs of the window that are built elsewhere (the added-variant
  // dialog, the EN combination dialog and the list of a variant's
  // components); until they are installed their items stay disabled.
  std::function<int()> PokazOknoWariantuDodanego;
  std::function<int()> PokazOknoKombinacjiEN;
  std::function<void()> ListaSkladowychWariantu;
  // The shown variant with the base cases of the linear variant given.
  std::function<void(std::int32_t)> ListaWariantuLiniowego;

  // The surface result layers: their buttons, menus and legend panels.
  std::unique_ptr<PowierzchnieOkna> Powierzchnie;
  // The subgrade reaction layer: its button, menu and component buttons.
  std::unique_ptr<PodlozeOkna> Podloze;
  // The soil layer: its button, menu and the assignment of soils.
  std::unique_ptr<GruntOkna> Grunt;
  // The fragment button's menu and the keep-or-remove menu.
  std::unique_ptr<FragmentyOkna> Fragmenty;
  // The punching menu of the RC design panel.
  std::unique_ptr<PrzebicieOkna> Przebicia;
  // The variant and envelope menus, the stepping through variants and the
  // derived analyses.
  std::unique_ptr<WariantyOkna> Warianty;
  // The surface read-outs and the common coordinate system of surface results.
  std::unique_ptr<PlaskieOkna> Plaskie;
  // The bottom of a foundation slab, the foundation hand-off and the level of the punching check.
  std::unique_ptr<FundamentyOkna> Fundamenty;
  // The courses along chains of bars and along lines of surface results.
  std::unique_ptr<WykresyOkna> Wykresy;
  // The design places of RC bars, the RC beam hand-off, beams in plates and columns under a plate.
  std::unique_ptr<MiejscaZelbetuOkna> MiejscaZelbetu;
  // The steel and timber design, capacities, connections and buckling.
  std::unique_ptr<WymiarowanieOkna> Wymiarowanie;
  // The bar force and bar stress menus, the bar layers' read-outs and
  // component buttons, the sides of the diagrams, the forces of a beam.
  std::unique_ptr<PretyOkna> Prety;
  // The "Pokaż" menu's commands: searches, read-outs of the model, markers,
  // descriptions, dimensions, and the icons menu.
  std::unique_ptr<MenuPokazuOkna> MenuPokazu;
  // The icons menu of the status bar.
  std::unique_ptr<MenuIkonOkna> MenuIkon;
  // The axes menu (projections and turns) and the zoom menu.
  std::unique_ptr<MenuWidokuOkna> MenuWidoku;
  // The deflection menu.
  std::unique_ptr<MenuUgiecOkna> MenuUgiec;
  // The commands of the "Różne" menu (its items are the window's).
  std::unique_ptr<MenuRozneOkna> MenuRozne;
  // ---- courses along a chain of bars (przebiegi_okna.cpp) ----
  void PodlaczPrzebiegi();
  void NumerWarClick();
  // The task's note, shown and edited or deleted ("Notka", "Usuń Notkę" of
  // the "Różne" menu and the note of the RC design dialog).
  void NotkaClick();
  void UsunNotkeClick();
  // The menu a right press on the picture opens: the wall-line menu while
  // wall lines of the reaction averages are picked (none before the first
  // line), else the pick menu.
  void UstawMenuRysunku();
  // "[M] Miejsca max.": the labels at the extremes shown or hidden.
  void MiejscaMaxPokClick();
  // A pick of nodes on the picture for `cel` with the tool item given, the
  // other picks ended, the nodes marked, "Zakończ" shown and `komunikat`
  // in the status strip.
  void ZacznijWyborWezlow(CelWyboru cel, ui::MenuItem& narzedzie, const std::string& komunikat);
  // A read-out label moved with the mouse (przesuwanie_etykiet.cpp): the
  // press inside a label's box grabs it (the first place in the list whose
  // box holds the point), the moves carry its frame, the release stores the
  // place's new offset. True while the label takes the mouse.
  bool ChwycEtykiete(int x, int y);
  bool MyszEtykiety(int zdarzenie, int x, int y);  // 1 move, 2 release
  // A pick of another command (a read-out, a list, a course, an RC place)
  // runs: the window and node picks of the "Pokaż" menu step aside.
  bool InnyWyborTrwa() const;
  // Ctrl+B of a shell: the model-corners dialog TFormBrzeg (okno_brzegu.cpp).
  void PokazOknoBrzegu();
  bool OknoBrzeguOtwarte = false;
  // The tool items of the pick menu: each checks itself alone and sets the
  // pick's tool. Commands that give a tool item a meaning of their own give
  // these back when they end.
  void WiazNarzedziaWyboru();

  // ---- member design (wymiarowanie_okna.cpp, zelbet_belek_okna.cpp) ----
  MenuWymiarowania MenuWym{this};
  std::array<double, 9> ZapamietanyWidok{};
  void PolaczWymiarowanie();
  void RozlaczWymiarowanie();
  void WymiarujWybrane();
  void SpeedButtonWymiarClick();
  // The choice of the design that "Wymiar" offers (PopupMenuPrSt) and its
  // remembered answer; the RC design panel: its layout, "Przebicie" and "X".
  void PolaczMenuWyboruWymiarowania();
  void WyborWymiarowaniaClick(int numer);
  void WykonajZapamietanyWybor();
  void PamietajWyborClick();
  void PamietajClick();
  void UstawPozycjePamietaj();
  void PokazPrzyciskPrzebicia();
  void UlozPanelWymiaru();
  void SpeedButtonSlupClick();
  void SpeedButtonWrocClick();
  void ZacznijWyborWymiarowania(WyborWymiarowania rodzaj, const std::string& opis);
  // The picks of the window alone: its item shown and ticked, the other
  // tools hidden, "Zakończ" shown.
  void PokazWyborOknem();
  // A click on the picture or "Zakończ" while a design pick runs; false
  // when none runs.
  bool WskazaniePretaWymiarowania(ui::MouseButton b, int x, int y);
  bool ZakonczWyborWymiarowania();
  // The picked bars in red over the picture (their design labels are the
  // painter's).
  void RysujWymiarowanie();
  // The pick crosshair taken off where it stands and, with `pokaz`, drawn
  // at (x, y).
  void PrzesunKrzyzWyboru(bool pokaz, int x = 0, int y = 0);
  // The first/second elements button: the second bars (the picked
  // fragment designed again while steel or timber is shown), or with
  // "tylko Powłoki", or while its caption names plane elements, the second
  // plane elements of the surface layer shown.
  void SpeedButtonPodwClick();
  // Its width for a caption: the caption's text with a margin, 110 at least.
  int SzerokoscPrzyciskuPodw(const std::string& napis) { return std::max(110, Canvas().TextWidth(napis) + 16); }
  // The plane-element axes items (uklady_plaskich_okna.cpp) and the rule of
  // the V and Ctrl+V keys between bar and plane-element axes.
  void PodlaczUkladyPlaskich();
  void KlawiszOsi(bool tylkoZ);
  bool ObciazenieSlupa();
  // ---- beams of a plate described in .BLP (belki_plyty_okna.cpp) ----
  // "Siły w belce" of a plate with .BLP: the beams chosen; false when the
  // dialog was left without OK (the command then ends).
  bool WybierzBelkiPlyty();
  // The chosen beams' elements as the fragment, two strips, the axis pick.
  void PokazBelkiWPlycie();
  // "Cała płyta": the whole plate shown again after a fragment of beams.
  void CalaPlytaBelek();
  // The thickness zones while an axis is picked; the ticked beams of the
  // open dialog are filled by the painter among its overlays
  // (RysujElementyGrupy, through Wyniki::Okno.ElementyGrupy).
  void RysujBelkiPlyty();
  void RysujElementyGrupy(ui::Canvas& c);
  void RysujStrefyGrubosci();
  std::vector<std::int32_t> BelkiPokazane, WybraneBelkiPlyty;
  bool BelkiPlytyWToku = false;  // the strip settings are asked for chosen beams
  bool FragmentBelek = false;    // the chosen beams' elements are the shown fragment
  // After an axis piece of a plate beam summed over two strips: its course,
  // or the next piece of the same beam.
  ui::PopupMenu PopupMenuOsBelki{this, "PopupMenuOsBelki"};
  ui::MenuItem WykresSW{&PopupMenuOsBelki, "WykresSW", "Wykres sił  w belce"};
  ui::MenuItem NastepnaBelkaOs{&PopupMenuOsBelki, "NastepnaBelkaOs", "Następna belka"};
  ui::TPoint PunktOsiBelki{};  // the last click of the axis pick

  // "Animacja" of the deflection menu (shown in dynamics with the deformed
  // view): checked, the deformed shape swings over the model.
  ui::MenuItem* Animacja = nullptr;
  std::unique_ptr<TFormAnima> FormAnima;
  void PodlaczAnimacje();
  void AnimacjaClick();
  void UruchomAnimacje();
  void ZatrzymajAnimacje();

 private:
  friend class WariantyOkna;
  friend class PlaskieOkna;
  friend class FundamentyOkna;
  friend class WykresyOkna;
  friend class MiejscaZelbetuOkna;
  friend class WymiarowanieOkna;
  friend class PretyOkna;
  friend class MenuPokazuOkna;
  friend class MenuIkonOkna;
  friend class MenuWidokuOkna;
  friend class MenuUgiecOkna;
  friend class MenuRozneOkna;
  void UlozPanele();
  void Przelacz(ui::MenuItem& pozycja, bool& przelacznik);
  void NapisNaRysunku(const std::string& tekst, ui::Color kolor, int y);
  void ZnakiRadiowe();
  ui::TPoint Mysz() const;
  // Picks on the picture: the corner of a window zoom and the anchor of a
  // pan.
  bool ciagnieOkno_ = false;
  bool powiekszanieWWyborze_ = false;  // the window zoom began during another pick
  ui::TPoint poczatekOkna_{};
  ui::TPoint kotwica_{};
  bool startWykonany_ = false;  // the start-up ran once (without results)
  bool zamykanie_ = false;
  bool ustawieniaZapisane_ = false;
};

// The result window of a timber member, filled from its check; its modal
// result.
int PokazWynikElementuDrewna(Wyniki& w);

}  // namespace qd6::wyniki
