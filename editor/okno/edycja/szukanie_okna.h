#pragma once
// The searches of the Show menu: a node by its number or by the point it
// lies nearest to ("Szukaj węzła.." and its dialog), a bar or a plane
// element by its number; each found item is labelled on the sketch. And
// "Lista węzłów": the picked nodes numbered in their picking order.
#include <array>
#include <cstdint>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

// The node nearest to the point p (the lowest number of equally near
// ones) and its distance; 0 in a model without nodes.
std::int32_t NajblizszyWezel(const Edytor& e, const std::array<double, 3>& p, double& odleglosc);

// "Szukaj węzła": a node number, or the coordinates of a point.
class TFormSzukajWezla : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditNumer{this, "EditNumer"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonNumer{&GroupBox1, "RadioButtonNumer"};
  ui::RadioButton RadioButtonWsp{&GroupBox1, "RadioButtonWsp"};
  ui::Label LabelX{this, "LabelX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Label LabelZ{this, "LabelZ"};
  ui::Edit EditX{this, "EditX"};
  ui::Edit EditY{this, "EditY"};
  ui::Edit EditZ{this, "EditZ"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Label LabelEnter{this, "LabelEnter"};
  explicit TFormSzukajWezla(Edytor& e);

 private:
  void FormActivate();
  void ButtonOKClick();
  Edytor& e_;
};

class SzukanieOkna {
 public:
  SzukanieOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);

  ui::MenuItem SzukajWezla;
  ui::MenuItem SzukajBelki;
  ui::MenuItem SzukajPlaskiego;
  ui::MenuItem ListaWezlow;
  // "Pokaż odczyty" of the found nodes, of the bars (found and described)
  // and of the plane elements (found and described); offered while such
  // labels exist.
  ui::MenuItem PokazOdczytyWez;
  ui::MenuItem PokazOdczytyBel;
  ui::MenuItem PokazOdczytyPl;

  void SzukajWezlaModelu();
  // Bars (prety) or plane elements by their number.
  void SzukajElementu(bool prety);
  void RozpocznijListeWezlow();
  // The flag of an item's labels on, its tick with it.
  void PokazOdczyty(ui::MenuItem& pozycja, bool& flaga);

 private:
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
};

}  // namespace qd6::edytor
