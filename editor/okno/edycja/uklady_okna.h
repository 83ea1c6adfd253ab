#pragma once
// "Układy węzłowe" of the nodes menu: node coordinate systems given by
// directional nodes or by angles in the dialog "Węzłowe układy wsp." to
// picked nodes, deleted all or picked, and read out at picked nodes.
#include <cstdint>
#include <functional>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

// "Węzłowe układy wsp.": the directional node (two in space models) or
// one turning angle about a global axis.
class TFormUkladWez : public ui::Form {
 public:
  ui::CheckBox CheckBoxWezel{this, "CheckBoxWezel"};
  ui::CheckBox CheckBoxX{this, "CheckBoxX"};
  ui::CheckBox CheckBoxY{this, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{this, "CheckBoxZ"};
  ui::Edit EditX{this, "EditX"};
  ui::Edit EditY{this, "EditY"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  explicit TFormUkladWez(Edytor& e);

 private:
  // The one checked choice enables its own field alone.
  void Wybierz(ui::CheckBox& c);
  Edytor& e_;
};

class UkladyOkna {
 public:
  UkladyOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);

  // The submenu "Układy węzłowe" of the nodes menu.
  ui::MenuItem UkladyWez;
  ui::MenuItem ZadajUklady;
  ui::MenuItem UsunUklady;
  ui::MenuItem UsunWybraneUklady;
  // "Odczyt danych": picked nodes with a system get its label; "Pokaż
  // odczyty" (offered while labels exist) shows or hides them.
  ui::MenuItem CzytajUkladyWez;
  ui::MenuItem PokazOdczytyUklWez;
  bool OdczytyWidoczne = false;
  // "Pokaż układy": the systems on the sketch, the same switch as
  // "Układy węzłowe" of the Show menu.
  ui::MenuItem PokazUkladyWez;

  void ZadajUkladyWezlowe();
  void UsunWszystkie();
  void UsunWybrane();
  void OdczytajUkladyWezlowe();
  // While shown, the labels of kind kOdczytUkladuWezla: the data of every
  // system of the node, in a yellow box at it (part of every repaint of
  // the sketch).
  void RysujOdczytyUkladow(ui::Canvas& c);

 private:
  std::function<void(ui::Component*)> popupDalej_;
  // The directional node (or the two of a space model) picked first.
  void WybierzWezlyKierunkowe();
  // Then the nodes that get the template, pick after pick.
  void WybierzWezlyUkladu(const char* prompt);
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
};

}  // namespace qd6::edytor
