#pragma once
// The choice list over the sketch's top left corner: a caption, the list of
// entries a menu filled (forces, load types, support types …) and its close
// button "x". A double click on an entry runs the command of the caption
// the list carries; the commands register themselves under their caption.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// A submenu of numbered entries (types of a task file): item n captioned
// "n." + napisy[n − 1] and named `menu`'s name + n, its click running
// polecenie(n). The items are made again only when the captions changed: a
// script's click of an item opens its menu first, and the item must outlive
// that.
void UstawPodmenuNumerowane(ui::MenuItem& menu, const std::vector<std::string>& napisy,
                            const std::function<void(std::int32_t)>& polecenie);

class ListaWyboruOkna {
 public:
  ListaWyboruOkna(TFormDane& okno, Edytor& e);

  ui::Panel PanelWybor;
  ui::Label Label1;
  ui::ListBox ListBoxWybor;
  ui::SpeedButton SpeedButton1;

  // Captions the list with `tytul`, sizes it to its entries (at most ten
  // rows, a scroll bar's width more past ten) and shows it when it holds
  // more than one entry and none of them is a placeholder of zeros; nothing
  // while a load case is only shown.
  void UstawListeWyboru(const std::string& tytul);
  // The panel hidden (a command started, or "x").
  void Ukryj();
  // The command a double click runs while the list carries `tytul`; it gets
  // the chosen entry's index (from 0) and text.
  using Polecenie = std::function<void(int indeks, const std::string& wpis)>;
  void Zarejestruj(const std::string& tytul, Polecenie polecenie);

 private:
  Edytor& e_;
  std::map<std::string, Polecenie> polecenia_;
  void ListBoxWyborDblClick();
};

}  // namespace qd6::edytor
