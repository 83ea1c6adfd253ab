#pragma once
// The deflection menu of the results window, MenuUgiecOkna: the component
// items, the map and isolines, the zero line, the leading component of the
// envelope, the outline under the layer, the scale of the deformed shape,
// the lists, read-outs, sag and course, and the deflections of another task
// or of the shrinkage run added to those shown. It is owned by the main
// window (TFormWyniki::MenuUgiec) and reaches the window's controls and
// the deflection layer through the window it was built with.
#include <array>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class MenuUgiecOkna {
 public:
  MenuUgiecOkna(Wyniki& w, TFormWyniki& okno);
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menu.
  ui::Form& Forma;

  // The deflection menu: the component items and the outline under the layer.
  ui::PopupMenu PopupMenuUgiecia{&Forma, "PopupMenuUgiecia"};
  ui::MenuItem XYZUg{&PopupMenuUgiecia, "XYZUg", "XYZ"};
  ui::MenuItem XYUg{&PopupMenuUgiecia, "XYUg", "XY"};
  ui::MenuItem YZUg{&PopupMenuUgiecia, "YZUg", "YZ"};
  ui::MenuItem ZXUg{&PopupMenuUgiecia, "ZXUg", "ZX"};
  ui::MenuItem XUg{&PopupMenuUgiecia, "XUg", "X"};
  ui::MenuItem YUg{&PopupMenuUgiecia, "YUg", "Y"};
  ui::MenuItem ZUg{&PopupMenuUgiecia, "ZUg", "Z"};
  ui::MenuItem XxUg{&PopupMenuUgiecia, "XxUg", "Xx"};
  ui::MenuItem YyUg{&PopupMenuUgiecia, "YyUg", "Yy"};
  ui::MenuItem ZzUg{&PopupMenuUgiecia, "ZzUg", "Zz"};
  ui::MenuItem MapaUgiec{&PopupMenuUgiecia, "MapaUgiec", "Mapa"};
  ui::MenuItem WarstwiceUgiec{&PopupMenuUgiecia, "WarstwiceUgiec", "Izolinie"};
  // The line of zero deflection over a plate's deformed view.
  ui::MenuItem LiniaZerowa{&PopupMenuUgiecia, "LiniaZerowa", "Linia zerowa"};
  // The leading component of the displacement envelope.
  ui::MenuItem WyborWgUg{&PopupMenuUgiecia, "WyborWgUg", "Wiodąca"};
  ui::MenuItem OsobnoUg{&WyborWgUg, "OsobnoUg", "Osobno"};
  ui::MenuItem WgX{&WyborWgUg, "WgX", "wg  X"};
  ui::MenuItem WgY{&WyborWgUg, "WgY", "wg  Y"};
  ui::MenuItem WgZ{&WyborWgUg, "WgZ", "wg  Z"};
  ui::MenuItem SiatkaModelu{&PopupMenuUgiecia, "SiatkaModelu", "Zarys modelu"};
  // The twin of "[B] Brzegi" of "Pokaż": the same mark.
  ui::MenuItem BrzegiUgiec{&PopupMenuUgiecia, "BrzegiUgiec", "[B]Brzegi"};
  // The magnification of the deformed shape (menu_ugiec.cpp).
  ui::MenuItem SkalaUgiec{&PopupMenuUgiecia, "SkalaUgiec", "Skala ugięć.."};
  ui::MenuItem ListaUgNew{&PopupMenuUgiecia, "ListaUgNew", "Lista ugięć"};
  ui::MenuItem ListaUgOld{&PopupMenuUgiecia, "ListaUgOld", "Stara lista"};
  ui::MenuItem OdczytyUgiec{&PopupMenuUgiecia, "OdczytyUgiec", "Odczyt ugięć"};
  ui::MenuItem PokazOdczytyUg{&PopupMenuUgiecia, "PokazOdczytyUg", "Pokaż odczyty"};
  ui::MenuItem StrzalkaUgiec{&PopupMenuUgiecia, "StrzalkaUgiec", "Strzałka ugięć"};
  ui::MenuItem PrzebiegUg{&PopupMenuUgiecia, "PrzebiegUg", "Przebieg"};
  // The deformed model.
  ui::MenuItem WidokUgiec{&PopupMenuUgiecia, "WidokUgiec", "Widok"};
  ui::MenuItem PrzedzialUg{&PopupMenuUgiecia, "PrzedzialUg", "Przedział.."};

  void DodajInneClick();
  // "Dodaj od skurczu" / "Dodaj iteracyjne" and their removal: the
  // companion task of a cracked plate or of its shrinkage run.
  void DodajOdSkurczuClick();
  void PodlaczMenuUgiec();
  void MapaUgiecClick(bool izolinie);
  // "Skala ugięć..": the magnification dialog with its arithmetic steps;
  // every change is drawn at once, "OK" keeps the typed value (and the
  // dialog's "Stała dla wszystkich"), any other close fits it anew.
  void SkalaUgiecClick();
  // The deformed shape drawn with magnification s, the picture's scale
  // recomputed around it and centred again.
  void UstawPowiekszenieUgiec(double s);
  void ZaznaczSkladowaUgiec();
  // The items of "Składowe" in the order of PrzelacznikiWarstwPretow::SkladowaUgiec.
  std::array<ui::MenuItem*, 10> PozycjeSkladowychUgiec();
};

}  // namespace qd6::wyniki
