#pragma once
// The soil layer of the results window: the button "Grunt" enters it and
// pops up its menu PopupMenuGrunt (the soil data, stresses or settlements,
// the primary stress, the depth, the presentation, the isoline labels, the
// vertical stress diagram); the assignment of the soils of a layered
// subsoil to the cells of the soil grid is picked by windows in the
// picture and ended by "Zakończ".
#include <string>

#include "results/okno/okno_przeciagane.h"
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

struct GruntOkna {
  GruntOkna(Wyniki& w, TFormWyniki& okno);
  TFormWyniki& Okno;
  MenuWarstwyPlaskiej Gr;

  // "Grunt": the button's handler, then the layer entered.
  void SpeedButtonGruntClick();
  void PokazGrunt();
  // "Założenia..": the soils assigned shown, the soil data dialog, then a
  // new grid (and a new assignment of soils) or the values again.
  void ZalozeniaGruntClick();
  // The soil data dialog with the window's buttons disabled meanwhile;
  // true after "OK" (the soils assigned to the old grid dropped).
  bool ZadajDaneGruntu();
  // "Głebokość..": the depth of the soil map asked in a one-value dialog.
  void ZmienGlebokoscGruntu();
  // The assignment of the soils of a layered subsoil to the grid's cells:
  // a proposal from the plate's subsoil, then windows picked in the
  // picture give the current soil number to the cells they hold; "Zakończ"
  // gives the cells still without a soil the current number and writes
  // .SGR.
  void ZadajGruntWokolPlyty();
  void PrzypiszGruntWybranym(const ui::TRect& okno);
  void ZakonczZadawanieGruntu();
  // "Odczyt": grid nodes picked by windows get labels of their values
  // until "Zakończ".
  void OdczytGruntu();
  void ZakonczOdczytGruntu();
  // "Lista": grid nodes picked along a segment or by a window are listed
  // with their values; "Stara lista" lists the last ones again.
  void ListaGruntu();
  void StaraListaGruntClick();
  // The mouse in the picture while soils are assigned or read; true when
  // taken.
  bool Mysz(bool wDol, ui::MouseButton b, int x, int y);
  // The values again for the shown variant, the depth or the menu's
  // choices, and the picture; false after the message of wrong soil
  // numbers.
  bool Przelicz();
  // The menu's marks and the items shown.
  void ZaznaczMenu();

 private:
  Wyniki& w_;
  OknoPrzeciagane przeciagane_;
  bool odczyt_ = false;  // the read-out pick runs
  bool ikonyPrzedOdczytem_ = false;
  // A pick by windows in the picture with its status and the "Zakończ"
  // button, the result buttons disabled; and its end.
  void ZacznijWyborOknem(const std::string& komunikat);
  void ZakonczWyborOknem();
  // The plate's free edges as the outline drawn over the soil maps.
  void UtworzKontur();
  // The soil values computed and painted, the assumptions ended.
  void PokazWartosci();
};

}  // namespace qd6::wyniki
