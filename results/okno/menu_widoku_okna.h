#pragma once
// The view menus of the results window, MenuWidokuOkna: the axes menu
// (the axonometric views by their vertical axis, the plan projections, the
// turn dialog and the quarter turns about an axis), the rotation arrows and
// the wheel's axis of the view panel, and the zoom menu (by a window, by
// clicks, 1:1) with the zoom's caption on the status bar. It is owned by
// the main window (TFormWyniki::MenuWidoku) and reaches the window's
// controls and picture through the window it was built with.
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class MenuWidokuOkna {
 public:
  MenuWidokuOkna(Wyniki& w, TFormWyniki& okno);
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  ui::PopupMenu PopupMenuOsie{&Forma, "PopupMenuOsie"};
  ui::MenuItem PionowaX{&PopupMenuOsie, "PionowaX", "Pionowa X"};
  ui::MenuItem PionowaY{&PopupMenuOsie, "PionowaY", "Pionowa Y"};
  ui::MenuItem PionowaZ{&PopupMenuOsie, "PionowaZ", "Pionowa Z"};
  ui::MenuItem RzutNaXY{&PopupMenuOsie, "RzutNaXY", "Rzut na XY"};
  ui::MenuItem RzutNaXZ{&PopupMenuOsie, "RzutNaXZ", "Rzut na XZ"};
  ui::MenuItem RzutNaYZ{&PopupMenuOsie, "RzutNaYZ", "Rzut na YZ"};
  ui::MenuItem ObrotOsi{&PopupMenuOsie, "ObrotOsi", "Obrót.."};
  ui::MenuItem WokolX{&PopupMenuOsie, "WokolX", "Wokół X"};
  ui::MenuItem WokolY{&PopupMenuOsie, "WokolY", "Wokół Y"};
  ui::MenuItem WokolZ{&PopupMenuOsie, "WokolZ", "Wokół Z"};
  ui::PopupMenu PopupMenuZoom{&Forma, "PopupMenuZoom"};
  ui::MenuItem ZoomOknem{&PopupMenuZoom, "ZoomOknem", "[Z] Oknem"};
  ui::MenuItem ZoomKlikiem{&PopupMenuZoom, "ZoomKlikiem", "Klikiem"};
  ui::MenuItem Zoom1_1{&PopupMenuZoom, "Zoom1_1", "1:1"};

  // The items wired to their handlers, with the working field, the step of
  // analysis and the wheel's step of the "Różne" menu.
  void PodlaczMenuWidoku();
  // The axes menu and the view panel.
  void PionowaClick(int os);
  void RzutClick(int kod);
  void WokolClick(int os);
  void UpDownObrotClick(int os, ui::UDBtnType przycisk);
  void SpeedButtonOsRolkiClick(int os);
  void UstawMenuRzutow();
  void ObrotOsiClick();
  // The view set by its kind and code, the picture painted again.
  void UstawKierunek(bool aksonometria, int kod);
  // The zoom menu.
  void LabelZoomClick();
  void ZoomOknemClick();
  void ZoomKlikiemClick();
  void ZakonczPowiekszanieKlikiem();
  void PowiekszenieJedenDoJeden();
  void PowiekszWSrodku();
  // The zoom on the status bar.
  void OpiszPowiekszenie();
};

}  // namespace qd6::wyniki
