#pragma once
// The sketch off the screen: the command "[R]ysuj" that asks for the
// caption and the target and sends the picture of the model to the printer
// page, a BMP or PCX file or the clipboard. Each output paints through the
// model painter with the drawing state set for its target and gives the
// screen back its view.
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

}  // namespace qd6::edytor
