#pragma once
// The surface read-outs part of the results window, PlaskieOkna: the
// "Odczyt wartości" picks of the plate moment, membrane-force,
// transverse-force, stress and subgrade menus with their pick tools, the
// read-out records rebuilt from the component items, and the common
// coordinate system of surface results ("Wspólny układ"). It is owned by
// the main window (TFormWyniki::Plaskie) and reaches the window's controls
// and picks and the surface layers (PowierzchnieOkna) through the window
// it was built with.
#include <cstdint>
#include <string>
#include <vector>

#include "results/listy/odczyt_odporu.h"
#include "results/stan_list.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

class TFormWyniki;

class PlaskieOkna {
 public:
  PlaskieOkna(Wyniki& w, TFormWyniki& okno);
  ~PlaskieOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // "Odczyt wartości" of the plate moment menu: plane elements picked for
  // labels of their moments.
  void RozpocznijOdczytMomentow();
  // The pick tools a read-out of plane elements offers.
  void PokazNarzedziaPlaskich();
  // A moment or membrane read-out in a system turned by an angle of 0
  // ("obrócony o" with 0°) starts with the segment tool checked and
  // "&Zakończ" and "Zakończ" shown: the system is picked on the picture.
  void OdcinekUkladuOdczytu(const TOpcjeOdczytu& o);
  // ---- the common coordinate system of surface results
  // (results/okno/plaskie/uklad_wspolny_okna.cpp) ----
  // "Wspólny układ" of the surface menus: removes the system when one
  // exists, else starts its definition.
  void UkladWspolnyClick();
  // The definition: an angle for plates and walls (or their nodes picked
  // on the model), two picked nodes, three in shells.
  void WybierzUkladWspolny();
  // "Zakończ" of the definition: the system from the picked nodes.
  void ZakonczUkladWspolny();
  bool MyszUkladuWspolnego(Wyniki& w, bool wDol, int x, int y);
  // The definition under way: the points of the nodes picked so far, and
  // whether the shown part lay in one coordinate plane when it began.
  bool DefinicjaWspolnegoUkladu = false;
  bool FragmentPlaskiUkladu = true;
  std::vector<Punkt3> PunktyWspolnegoUkladu;
  // The read-out records of the deflections and the surface layers rebuilt
  // from their component items (wybor_skladowych_okna.cpp).
  void WybierzSkladoweUgiec();
  void WybierzSkladoweMomentow();
  void WybierzSkladoweTarczowe();
  void WybierzSkladowePoprzeczne();
  void WybierzSkladoweNaprezen();
  void WybierzWarstwyZbrojenia();
  // "Odczyt wartości" of the membrane-force, transverse-force and stress
  // menus (odczyty_powierzchni_okna.cpp): the components checked in the
  // menu, then a window picks the elements to be labelled.
  void RozpocznijOdczytPowierzchni(RodzajMiejsca rodzaj);
  // "Odczyt wartości" of the subgrade menu: a window picks the plane
  // elements whose pressures are labelled.
  void RozpocznijOdczytOdporu();
  // The subgrade menu's tangential items as the subgrade dialogs see them.
  MenuOdporuOdczytu MenuOdporuDialogow();
  // A read-out whose places are the plane elements a window picks, its
  // prompt on the status strip.
  void ZacznijOdczytElementow(RodzajMiejsca rodzaj, const std::string& komunikat);
};

}  // namespace qd6::wyniki
