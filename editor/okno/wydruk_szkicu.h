#pragma once
// The sketch off the screen: the command "[R]ysuj" that asks for the
// caption and the target and sends the picture of the model to the printer
// page, a BMP or PCX file or the clipboard. Each output paints through the
// model painter with the drawing state set for its target and gives the
// screen back its view.
namespace ui {
class Canvas;
}

namespace qd6::edytor {

class TFormDane;
struct Edytor;

void DrukujSzkic(Edytor& e, TFormDane& okno);
// The picture into a bitmap of the caption's size, delivered to the
// clipboard or saved as BMP or PCX; false (with a message) when the file
// cannot be written.
bool ZapiszSzkicJakoObraz(Edytor& e, TFormDane& okno);
// The picture at its place on the open printer page.
void DrukujSzkicNaDrukarce(Edytor& e, TFormDane& okno);
// The model sketch on a printer canvas in the box of w x h pixels whose top
// left corner is (x, y), `k` pixels a millimetre: the visible model fitted
// into the box at the smaller of the scales of its width and its height,
// on white, with the printer's colours and line width. The screen keeps its
// view.
void DrukujSzkicWRamce(Edytor& e, ui::Canvas& c, int x, int y, int w, int h, double k);

}  // namespace qd6::edytor
