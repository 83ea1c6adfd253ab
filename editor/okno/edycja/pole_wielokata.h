#pragma once
// "Pole wielokąta" of the "Pokaż" menu: closed polygons picked through nodes
// of the model, added or subtracted (holes), give the area of the figure in
// its own plane and of its projections on XY, YZ and XZ in the dialog "Pole
// figury płaskiej"; while loads are edited the nodes of the figure's plane
// become a fragment whose load sums the dialog compares with the force of a
// uniform pressure on the figure.
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/edycja/stan_edycji.h"
#include "editor/stan_szkicu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The areas of the figures (m²): in their own planes and projected.
struct PolaFigury {
  double Figura = 0, XY = 0, YZ = 0, XZ = 0;
};

// The figures summed figure by figure, the subtracted ones taken away; each
// area by the trapezoid sum over its closed outline (in the plane of its
// first three nodes, and over the pairs of global coordinates for the
// projections). A figure whose first three nodes lie on a line adds no own
// area.
PolaFigury LiczPolaFigur(const Edytor& e, const std::vector<TWierzcholekFigury>& figury);

// The picked polygon checked and appended to the figures: fewer than three
// points, or the first three on a line, drop the points with the message;
// a vertex farther than the pick tolerance from the plane of the first
// three keeps the points and stores nothing. An open polygon is closed by
// repeating its first point. True when a figure was stored (the points are
// then cleared).
bool LiczPoleWielokata(Edytor& e, std::vector<TPunktWyboru>& punkty, std::vector<TWierzcholekFigury>& figury,
                       bool odejmij);
// The figure of the largest number removed.
void UsunOstatniaFigure(std::vector<TWierzcholekFigury>& figury);
// While the pick runs, each stored figure as an open polyline through its
// nodes' sketch points, 3 px: purple, green for a subtracted one.
void RysujWielokaty(const Edytor& e, ui::Canvas& c);

// "Pole figury płaskiej": the areas, the pressure and its forces; with
// load sums the rows that compare them and scale the line loads.
class TFormPoleW : public ui::Form {
 public:
  // `sumy` are the load sums PX, PY, PZ (kN) of the fragment, zero while
  // no loads are edited (`obciazenia` false); `skaluj` runs the scaling of
  // the line loads by the factor it is given.
  TFormPoleW(Edytor& e, const PolaFigury& pola, const double sumy[3], bool obciazenia,
             std::function<void(double)> skaluj);
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"}, Label3{this, "Label3"}, Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"}, Label6{this, "Label6"}, Label7{this, "Label7"}, Label8{this, "Label8"};
  ui::Label Label9{this, "Label9"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::RadioButton RadioButtonC{this, "RadioButtonC"}, RadioButtonZ{this, "RadioButtonZ"};
  ui::RadioButton RadioButtonX{this, "RadioButtonX"}, RadioButtonY{this, "RadioButtonY"};
  ui::Edit EditPc{this, "EditPc"}, EditPz{this, "EditPz"}, EditPx{this, "EditPx"}, EditPy{this, "EditPy"};
  ui::UpDown UpDownPc{this, "UpDownPc"}, UpDownPz{this, "UpDownPz"}, UpDownPx{this, "UpDownPx"},
      UpDownPy{this, "UpDownPy"};
  ui::SpeedButton SpeedButtonC{this, "SpeedButtonC"}, SpeedButtonZ{this, "SpeedButtonZ"},
      SpeedButtonX{this, "SpeedButtonX"}, SpeedButtonY{this, "SpeedButtonY"};
  ui::Edit EditSc{this, "EditSc"}, EditSz{this, "EditSz"}, EditSx{this, "EditSx"}, EditSy{this, "EditSy"};
  ui::Panel Panel1{this, "Panel1"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

 private:
  // One row of the comparison: its radio, force box, arrows, "Skaluj", the
  // "1,0" box and the area it takes.
  struct Wiersz {
    ui::RadioButton* Radio;
    ui::Edit* Sila;
    ui::UpDown* Strzalki;
    ui::SpeedButton* Skaluj;
    ui::Edit* Zgodne;
    double Pole;
  };
  void ObliczSily();
  void WybierzWiersz();
  double Parcie() const;
  bool Znaczace(int i) const;
  int IleZnaczacych() const;
  Edytor& e_;
  PolaFigury pola_;
  double sumy_[3];
  std::function<void(double)> skaluj_;
  Wiersz wiersze_[4];
};

class PoleWielokataOkna {
 public:
  PoleWielokataOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem PoleWielokata;
  ui::PopupMenu PopupMenuFig;
  ui::MenuItem CofnijPkt, CofnijFig, DodajFigure, OdejmijFigure, ObliczPole;
  // The figures and the pick's switch live in the drawing state, whose
  // sketch shows them.
  std::vector<TWierzcholekFigury>& FiguryWielokata;
  bool& TrybPola;              // the polygon pick runs until its dialog was shown
  bool FiguraZamknieta = false;
  bool Odejmij = false;

 private:
  void WybierzWezlyWielokata();
  void PoleFiguryPlaskiej();
  // After each picked node: a polygon closed on its first node is stored
  // and the figure menu offered.
  void PoKliknieciuWezla();
  void MenuFigury();
  TFormDane& okno_;
  Edytor& e_;
  ui::NotifyEvent zakonczPoprzedni_;
};

}  // namespace qd6::edytor
