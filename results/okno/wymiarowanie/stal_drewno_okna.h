#pragma once
// The steel and timber design part of the results window, WymiarowanieOkna:
// the entries of steel and timber design, the steel-shell design, the
// layers' capacity items (interval, capacity lists and their picks), the
// connections ("Połączenia") and the critical forces of a member
// ("Wyboczenie"). It is owned by the main window
// (TFormWyniki::Wymiarowanie) and reaches the window's controls, the design
// menus (MenuWym) and the design pick through the window it was built with.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "results/okno/wymiarowanie/polaczenia_okna.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class WymiarowanieOkna {
 public:
  WymiarowanieOkna(Wyniki& w, TFormWyniki& okno);
  ~WymiarowanieOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  // The window as the parent of the menus.
  ui::Form& Forma;

  // "Połączenia" (polaczenia_okna.cpp): the connection menu, the kind
  // chosen, the picks of three nodes handed to the kind's routine until
  // "Zakończ", which writes the places file.
  MenuPolaczen MenuPol{&Forma};
  void PodlaczPolaczenia();
  void SpeedButtonPolaczeniaClick();
  void WyborPolaczenia(RodzajPolaczenia rodzaj);
  bool MyszPolaczen(bool wDol, ui::MouseButton b, int x, int y);
  void ZaznaczRodzajPolaczenia();
  void WejdzWTrybStali();
  // The steel-shell design: the entry from "Wymiar", the results of the
  // places, the data dialog, the menu and the deletion of its data.
  void WymiarujStalPow();
  bool PokazWynikiStalPow();
  void ZalozeniaStalPow();
  void MenuStalPow();
  void UsunDaneStalPow();
  void OdczytNosnosciStalPow();
  void NoweMiejsceStalPow();
  void MenuMiejscStalPow();
  void WybierzMiejsceStalPow(const std::string& napis);
  void WejdzWTrybDrewna();
  void UsunDaneStali();
  // The steel layer's items (nosnosci_okna.cpp): their links, what the
  // menu offers for the task in hand, and the pick of the capacity
  // read-out of steel or timber bars.
  void PolaczWarstweStali();
  void UstawMenuStali();
  void ZacznijOdczytNosnosci(bool drewno);
  // The interval of utilisation shown and the capacity list of the steel
  // and timber layers, and the timber layer's items (nosnosci_okna.cpp).
  void PrzedzialyNosnosci();
  void ListaNosnosci();
  void StaraListaNosnosci();
  // The capacity list's segment and window picks (lista_nosnosci_okna.cpp).
  void WyborListyNosnosci();
  bool MyszListyNosnosci(bool wDol, ui::MouseButton b, int x, int y);
  // The window dragged in a design pick: started by the press, given back
  // (corners ordered) by the release that follows it.
  std::optional<ui::TRect> OknoWymiarowania(bool wDol, int x, int y);
  void PolaczWarstweDrewna();
  // ---- the critical forces of a member (wyboczenie_okna.cpp) ----
  // "Wyboczenie", the analysis installed into the steel and timber design
  // and the node marks of its dialogs.
  void PolaczWyboczenie();
  // The click of "Wyboczenie": the critical-force read-out begins with the
  // pick of a member.
  void RozpocznijWyboczenie();
  void ZacznijWyborWyboczenia();
  // The picked member computed, drawn and shown in the mode dialog.
  void PokazWyboczenie(const std::vector<std::int32_t>& prety, std::int32_t poczatek);
  // The read-out ends.
  void ZakonczWyboczenie();
};

}  // namespace qd6::wyniki
