#pragma once
// The window side of the mesh commands added to the plane-element menu:
// "Dodaj ścianę.." (a wall raised above a picked base line, until
// "Zakończ"), "Dodaj łuk.." (an arc set into the mesh), "Podziel jeden" (an
// element divided along a picked diagonal), "Obróć układ" (the local axes
// of picked elements turned by a corner) and "Dodaj płaski" (an element on
// picked nodes), "Zmień stronę" and "Ustaw stronę" (the side of shell
// elements), "Podziel pasmo" (a picked strip cut along its middle),
// "Płaszczyzna.." (a 3-D mesh cut by a plane) and "Stożkowy.." (a cone over
// a picked circular contour), with the items' visibility set as the menu
// opens.
#include "editor/siatka/siatka.h"
#include "editor/okno/siatka/belki_plyty_okna.h"
#include "editor/okno/siatka/pekajace_okna.h"
#include "editor/siatka/rura.h"
#include "editor/siatka/slupy.h"
#include "ui/formularz.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class PodwojneOkna;
struct Edytor;

class SiatkaOkna {
 public:
  SiatkaOkna(Edytor& e, TFormDane& okno);

  ui::MenuItem DodajSciane;
  ui::MenuItem DodajNaLuku;
  ui::MenuItem PodzielNaTrojkaty;
  ui::MenuItem ObrotUkladuPlyty;
  ui::MenuItem DodajPlaski;
  ui::MenuItem ZmianaStrony;
  ui::MenuItem UstawStrone;
  ui::MenuItem CofnijPlaskie;
  ui::MenuItem PodzielObszar;
  ui::MenuItem PodzielPasmo;
  // The beam types of a plate: "Belki w płycie" with the numbered types
  // under "Pokaż/zmień/zadaj/usuń", "Usuń zbędne opisy", "Usuń wszystkie
  // dane o belkach".
  ui::MenuItem DodajBelke;
  ui::MenuItem BelkiWybrana;
  ui::MenuItem UsunZbedneBp;
  ui::MenuItem UsunAllBelki;
  // "Belka w płycie", "Nowa belka..", "Pokaż belki", "Usuń wybrane miejsca".
  BelkiPlytyOkna Belki;
  // "Dodaj z plików..": nodes and elements read from text files and joined
  // to the mesh where their nodes meet it.
  ui::MenuItem DodajPlytyZPlikow;
  // "Płaszczyzna..": a 3-D shell mesh cut by a plane, the side to keep
  // chosen after it.
  ui::MenuItem Plaszczyzna;
  // "Stożkowy..": a cone raised over a picked circular contour.
  ui::MenuItem Stozkowy;
  // "Walec..": a cylinder, barrel or profile surface of revolution from its
  // dialog, in a 3-D object.
  ui::MenuItem DodajWalec;
  // "Stożek..": a full or truncated cone from its dialog "Stożek".
  ui::MenuItem DodajStozek;
  // "Kulę..": a sphere, hemisphere, dome, zone or dished head.
  ui::MenuItem DodajKule;
  // "Rura..": a straight pipe continuing a circular contour of nodes.
  ui::MenuItem DodajRure;
  // "Kolano..": an elbow continuing a contour of nodes.
  ui::MenuItem DodajKolano;
  // "Pierścieniowy..": a flat ring on a circular edge of nodes.
  ui::MenuItem DodajPierscien;
  // "Króciec..": a nozzle on a cylinder at a picked node.
  ui::MenuItem DodajKrociec;
  // "Pękające" and its commands.
  PekajaceOkna Pekajace;
  // "Dodaj słup..": columns of bars raised on picked nodes of a 3-D object
  // of plane elements.
  ui::MenuItem DodajSlup;
  // "Dodaj słup.." of the bars menu, the same command.
  ui::MenuItem DodajSlupPrety;

 private:
  Edytor& e_;
  TFormDane& okno_;
  ui::NotifyEvent popupPoprzedni_;
  ui::NotifyEvent popupPretyPoprzedni_;
  ui::NotifyEvent malujPoprzednie_;

  void PodlaczMenuISzkic();
  void PodlaczPodzialy();
  void PodlaczBelkiIPliki();
  void PodlaczStronyIElementy();
  void Widocznosc();
  void WidocznoscPodwojnych(PodwojneOkna& p, std::int32_t N, bool M);
  // The numbered items of the plate's beam types rebuilt from .BLP.
  void ListaBelek();
  void WybierzBelkeZMenu(ui::MenuItem* pozycja);
  void RozpocznijDodawanieSciany();
  void WykonajSciane(Edytor& e);
  // The base lines of the walls built before, over the sketch while a wall
  // line is being picked.
  void RysujLinieScian();
  void NowyLuk();
  // The plane dialog's last choice, kept while the program runs.
  TParametryPlaszczyzny plaszczyzna_;
  // The cone dialog's last values.
  TParametryStozka stozek_;
  void NowyObszarStozkowy();
  void NowyWalec();
  void NowaKula();
  void NowyStozek();
  TParametryRury rura_;
  void NowaRura();
  TParametryKolana kolano_;
  void NoweKolano();
  TParametryPierscienia pierscien_;
  std::string OpisPierscienia;
  void NowyPierscien();
  TParametryKrocca krociec_;
  std::string opisKrocca_;
  void NowyKrociec();
  // The column dialog's last values and the bars of the columns made in
  // this run.
  TParametrySlupa slup_;
  std::vector<std::int32_t> noweSlupy_;
  void NowySlup();
  void RysujNoweSlupy();
  // A dialog at the shared dialog place, shown modally, its place kept; the
  // modal result.
  int PokazDialog(ui::Form& d);
  void NowaPlaszczyzna();
  void WykonajPlaszczyzne(Edytor& e);
  // The questions before the side of shell elements changes; false when
  // one is answered "Nie".
  bool PytaniaStrony(Edytor& e, bool zmiana);
  void BezZarysuDrucianego();
  // The element files and the header written after a change of single
  // elements, with an undo step when asked.
  void ZapiszElementy(Edytor& e, bool krok);
};

}  // namespace qd6::edytor
