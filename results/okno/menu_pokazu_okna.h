#pragma once
// The "Pokaż" menu's commands of the results window, MenuPokazuOkna: the
// menu's set-up as it pops up, the searches by number, the distance and
// coordinate read-outs, the element markers, the picked plane elements'
// axes and thicknesses, the description languages, the dimension lines and
// construction axes. It is owned by the main window (TFormWyniki::MenuPokazu) and
// reaches the window's controls, the "Pokaż" menu's items and the picks
// through the window it was built with.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class MenuPokazuOkna {
 public:
  MenuPokazuOkna(Wyniki& w, TFormWyniki& okno);
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // The direction of a dimension whose nodes share neither a screen
  // vertical nor a horizontal.
  ui::PopupMenu PopupMenuWymiar{&Forma, "PopupMenuWymiar"};
  ui::MenuItem WymiarPoziomy{&PopupMenuWymiar, "WymiarPoziomy", "Poziomo"};
  ui::MenuItem WymiarPionowy{&PopupMenuWymiar, "WymiarPionowy", "Pionowo"};

  // Searches by number from the "Pokaż" menu (szukanie_okna.cpp).
  void SzukajWezlaClick();
  void SzukajPretaClick();
  void SzukajPlytyClick();
  // The search items as the show menu pops up: ticked while their object
  // is marked; the element's item named by the model type.
  void UstawPozycjeSzukania();
  // The items of the show menu as it pops up: offered by what the task
  // holds, the results shown and the menu's range (menu_pokaz_okna.cpp).
  void PrzygotujMenuPokaz();
  // "[L]Odległości": pairs of nodes picked one by one until "Zakończ".
  void PodlaczOdleglosci();
  void OdleglosciClick();
  bool MyszOdleglosci(bool wDol, ui::MouseButton b, int x, int y);
  std::vector<std::int32_t> WezlyOdleglosci_;
  // L leaves it off, Ctrl+L on: the distance places made next also read
  // their midpoint and the nodes along them.
  bool ZnacznikOdleglosci_ = false;
  // "Współrzędne" of the "Pokaż" menu: the coordinate read-out of the nodes
  // picked by windows until "Zakończ" (wspolrzedne_okna.cpp).
  void PodlaczWspolrzedne();
  void CzytajWspClick();
  void WspDoPlikuClick();
  void WspZPlikuClick();
  void UsunPlikWspClick();
  // The items of "Współrzędne" offered by the read-outs and the file.
  void UstawPozycjeWspolrzednych();
  bool MyszWspolrzednych(bool wDol, ui::MouseButton b, int x, int y);
  // "Środek łuku": every three nodes clicked add the centre of the circle
  // through them as a coordinate read-out, until "Zakończ".
  void SrodekLukuClick();
  bool MyszSrodkaLuku(bool wDol, ui::MouseButton b, int x, int y);
  void PoliczSrodekLuku();
  std::vector<std::int32_t> WezlyLuku_;
  ui::TPoint PoczatekOknaWsp_{};
  bool CiagnieOknoWsp_ = false;
  // "Marker elementu", "Pokaż markery" and "Usuń markery" of the "Pokaż"
  // menu: bars or plane elements picked by windows until "Zakończ" carry a
  // marker (markery_okna.cpp).
  void PodlaczMarkery();
  void UstawPozycjeMarkerow();
  void MarkerElementuClick();
  void WybierzMarkerElementu();
  void PokazMarkerElClick();
  void UsunMarkeryClick();
  bool MyszMarkerow(bool wDol, ui::MouseButton b, int x, int y);
  // "Wybrane płaskie": the window pick of plane elements whose axes are
  // drawn, until "Zakończ".
  void WybranePlaskieClick();
  // "Odczyt grubości": ticks "[G] Grubości" and its "Pokaż odczyty" and
  // starts the pick, each picked window labelling its first element.
  void OdczytGrubosciClick();
  void WybierzOdczytGrubosci();
  void PokazOdcGrubClick();
  // The description languages "Polski" … "Inny język" and "O programie"
  // of the "Pokaż" menu (opisy_okna.cpp).
  void PodlaczOpisy();
  void UstawPozycjeOpisow();
  void OprogramieClick();
  void DodajOpisClick();
  // "Wymiary" of the "Pokaż" menu: dimension lines between two picked
  // nodes, placed by a click, deleted by windows or all at once; and
  // "[O]Pokaż osie", the construction axes (wymiary_okna.cpp).
  void PodlaczWymiary();
  void UstawPozycjeWymiarow();
  void PokazWymClick();
  void DodajWymClick();
  void UsunWymClick();
  void UsunAllWymClick();
  void WymiarPoziomyClick();
  void WymiarPionowyClick();
  void PokazOsieClick();
  // A task with construction axes opens with "[O]Pokaż osie" ticked.
  void ZaznaczOsieNaStart();
  // After the direction is known: the line follows the pointer until the
  // click that fixes it.
  void UmieszczajWymiar();
  bool MyszWymiarow(bool wDol, ui::MouseButton b, int x, int y);
  // The line being placed follows the pointer; true while it is placed.
  bool RuchWymiaru(int x, int y);
  enum class TrybWymiarow : std::uint8_t { Brak, Dodawanie, Umieszczanie, Usuwanie };
  TrybWymiarow TrybWymiarow_ = TrybWymiarow::Brak;
  std::vector<std::int32_t> WezlyWymiaru_;
  ui::TPoint PunktLiniiWymiaru_{};
  bool LiniaWymiaruNarysowana_ = false;
  bool PominZwolnienieWymiaru_ = false;  // the release of the placing click
  ui::TPoint PoczatekOknaWymiarow_{};
  bool CiagnieOknoWymiarow_ = false;
  // The window pick of the element markers, or of the plane elements whose
  // axes ("Wybrane płaskie") or thicknesses are read out.
  enum class WyborMarkerow : std::uint8_t { Brak, Prety, Plaskie, OsiePlaskich, Grubosci };
  // The window pick of plane elements of kind `rodzaj` until "Zakończ",
  // with the status `komunikat`.
  void ZacznijWyborPlaskich(WyborMarkerow rodzaj, const std::string& komunikat);
  WyborMarkerow WyborMarkerow_ = WyborMarkerow::Brak;
  ui::TPoint PoczatekOknaMarkerow_{};
  bool CiagnieOknoMarkerow_ = false;
};

}  // namespace qd6::wyniki
