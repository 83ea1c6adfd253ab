// The connection kinds as small sketches: members in grey outlined navy
// (an I-section cut across where the member runs towards the viewer), the
// joining plates blue, bolts as red dots, welds as short black strokes.
// Each sketch is drawn in pixels from the corner of its box.
#include "results/rysunki/obrazki_polaczen.h"

namespace qd6::wyniki {

namespace {

class SzkicPolaczenia {
 public:
  SzkicPolaczenia(ui::Canvas& c, int x, int y) : c_(c), x_(x), y_(y) {}
  // A member seen along its length: the box from (x1, y1) to (x2, y2).
  void Pret(int x1, int y1, int x2, int y2) { Pole(x1, y1, x2, y2, ui::clSilver, ui::clNavy); }
  // A member cut across: an I of flanges `b` wide and `h` high about (x, y).
  void PrzekrojI(int x, int y, int b, int h) {
    Pole(x - b / 2, y - h / 2, x + b / 2 + 1, y - h / 2 + 2, ui::clSilver, ui::clNavy);
    Pole(x - b / 2, y + h / 2 - 1, x + b / 2 + 1, y + h / 2 + 1, ui::clSilver, ui::clNavy);
    Pole(x - 1, y - h / 2 + 2, x + 2, y + h / 2 - 1, ui::clSilver, ui::clNavy);
  }
  void Blacha(int x1, int y1, int x2, int y2) { Pole(x1, y1, x2, y2, ui::clBlue, ui::clNavy); }
  void BlachaWielokat(std::vector<ui::TPoint> p) {
    for (ui::TPoint& q : p) q.X += x_, q.Y += y_;
    Styl(ui::clBlue, ui::clNavy, 1);
    c_.Polygon(p);
  }
  void Sruba(int x, int y) {
    Styl(ui::clRed, ui::clRed, 1);
    c_.Ellipse(x_ + x - 1, y_ + y - 1, x_ + x + 2, y_ + y + 2);
  }
  void Spoina(int x1, int y1, int x2, int y2) { Linia(x1, y1, x2, y2, ui::clBlack, 2); }
  // A tube: two walls from (x1, y1) to (x2, y2), `r` pixels off its axis.
  void Rura(int x1, int y1, int x2, int y2, int r, bool pionowo) {
    const int dx = pionowo ? r : 0, dy = pionowo ? 0 : r;
    Linia(x1 - dx, y1 - dy, x2 - dx, y2 - dy, ui::clNavy, 1);
    Linia(x1 + dx, y1 + dy, x2 + dx, y2 + dy, ui::clNavy, 1);
  }
  void Linia(int x1, int y1, int x2, int y2, ui::Color kolor, int grubosc) {
    Styl(kolor, kolor, grubosc);
    c_.MoveTo(x_ + x1, y_ + y1);
    c_.LineTo(x_ + x2, y_ + y2);
  }

 private:
  void Styl(ui::Color wypelnienie, ui::Color obrys, int grubosc) {
    c_.Pen.Mode = ui::pmCopy;
    c_.Pen.Style = ui::psSolid;
    c_.Pen.Color = obrys;
    c_.Pen.Width = grubosc;
    c_.Brush.Style = ui::bsSolid;
    c_.Brush.Bitmap = nullptr;
    c_.Brush.Color = wypelnienie;
  }
  void Pole(int x1, int y1, int x2, int y2, ui::Color wypelnienie, ui::Color obrys) {
    Styl(wypelnienie, obrys, 1);
    c_.Rectangle(x_ + x1, y_ + y1, x_ + x2, y_ + y2);
  }
  ui::Canvas& c_;
  int x_, y_;
};

}  // namespace

bool RysujObrazekPolaczenia(ui::Canvas& c, int x, int y, int numer) {
  SzkicPolaczenia s(c, x, y);
  switch (numer) {
    case 101:  // a bar on the gusset plate of the main member
      s.Pret(1, 20, 39, 25);
      s.BlachaWielokat({{9, 20}, {31, 20}, {26, 6}, {14, 6}});
      s.Linia(18, 16, 37, 2, ui::clNavy, 3);
      s.Sruba(21, 13), s.Sruba(25, 9);
      return true;
    case 102:  // a beam lapped on the web of a girder
      s.PrzekrojI(8, 13, 12, 22);
      s.Pret(14, 8, 39, 19);
      s.Blacha(9, 7, 22, 20);
      s.Sruba(18, 11), s.Sruba(18, 16);
      return true;
    case 113:  // a beam lapped on a cleat of a column
      s.Pret(2, 1, 10, 26);
      s.Pret(14, 8, 39, 19);
      s.Blacha(10, 6, 22, 21);
      s.Sruba(18, 11), s.Sruba(18, 16);
      return true;
    case 105:  // two beams in line lapped by a splice plate
      s.Pret(1, 8, 19, 19);
      s.Pret(21, 8, 39, 19);
      s.Blacha(11, 6, 30, 21);
      s.Sruba(15, 11), s.Sruba(15, 16), s.Sruba(25, 11), s.Sruba(25, 16);
      return true;
    case 107:  // a beam on a fin plate welded to a girder
      s.PrzekrojI(8, 13, 12, 22);
      s.Blacha(9, 8, 24, 19);
      s.Spoina(10, 8, 10, 19);
      s.Pret(18, 9, 39, 18);
      s.Sruba(21, 11), s.Sruba(21, 16);
      return true;
    case 114:  // a beam on a fin plate welded to a column
      s.Pret(2, 1, 10, 26);
      s.Blacha(10, 8, 24, 19);
      s.Spoina(11, 8, 11, 19);
      s.Pret(18, 9, 39, 18);
      s.Sruba(21, 11), s.Sruba(21, 16);
      return true;
    case 110:  // a tube brace welded on a tube chord
      s.Rura(1, 20, 39, 20, 3, false);
      s.Rura(14, 17, 26, 3, 2, true);
      s.Spoina(11, 17, 18, 17);
      return true;
    case 111:  // two beams joined by their bolted end plates
      s.Pret(1, 8, 18, 19);
      s.Pret(22, 8, 39, 19);
      s.Blacha(18, 3, 20, 24), s.Blacha(20, 3, 22, 24);
      s.Sruba(20, 5), s.Sruba(20, 22);
      return true;
    case 112:  // a beam's end plate bolted to a column's flange
      s.Pret(2, 1, 10, 26);
      s.Blacha(10, 4, 13, 23);
      s.Pret(13, 8, 39, 19);
      s.Sruba(11, 6), s.Sruba(11, 21);
      return true;
    case 117:  // a tube tie with its screwed sleeve
      s.Rura(1, 13, 39, 13, 2, false);
      s.Blacha(15, 9, 25, 18);
      s.Linia(1, 8, 1, 19, ui::clNavy, 2), s.Linia(38, 8, 38, 19, ui::clNavy, 2);
      return true;
    case 115:  // a column on its base plate anchored in the foundation
      s.Pret(16, 1, 24, 19);
      s.Blacha(7, 19, 33, 22);
      s.Spoina(16, 18, 24, 18);
      s.Linia(10, 22, 10, 26, ui::clRed, 2), s.Linia(30, 22, 30, 26, ui::clRed, 2);
      s.Linia(1, 26, 39, 26, ui::clBlack, 1);
      return true;
    default: return false;
  }
}

}  // namespace qd6::wyniki
