// Writes "Przekroj.bmp" of the program folder: the code's scheme of a
// member's section that the calculator's input form shows in place of the
// real section ("Przekrój rzeczywisty" unticked). A double-T outline with
// both flanges, its dimensions named by their symbols, drawn by the same
// routine as the real section at the size of the form's sketch.
#include <array>
#include <cstdio>
#include <string>

#include "results/design/kalkulator/rysowanie.h"
#include "ui/bitmap.h"
#include "ui/rysowanie.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "użycie: rysuj_schemat_przekroju <plik.bmp>\n");
    return 2;
  }
  ui::EnsureGuiApplication();
  // The sketch of the form: 228 x 210 pixels; proportions of a T-beam with
  // a bottom flange, not to scale.
  const int W = 228, H = 210;
  ui::Bitmap obraz(W, H);
  ui::Canvas& c = obraz.Canvas();
  c.Font.Size = 8;
  const qd6::zelbet::TPrzekrojZelbetowy p{1.0, 0.7, 0.35, 0.15, 0.15, 1.0};
  const std::array<std::string, 6> symbole = {"bw", "beff,d", "beff,g", "hg", "hd", "h"};
  qd6::zelbet::RysujPrzekrojZWymiarami(c, p, W / 16, H / 5, qd6::zelbet::R(0.6 * W), qd6::zelbet::R(0.6 * H), 3, 1,
                                       8256000, ',', &symbole);
  if (!obraz.SaveToFile(argv[1])) {
    std::fprintf(stderr, "nie można zapisać %s\n", argv[1]);
    return 1;
  }
  return 0;
}
