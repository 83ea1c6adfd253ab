// The results window's picked sections: 26 letters at most, a closed report
// gives its letter back when the window is activated again.
#include <cmath>

#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/kalkulator/tests/przeslo_testowe.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::zelbet::test {
namespace {

class OknoWynikow : public PrzesloTestowe {};

TEST_F(OknoWynikow, DwadziesciaSzescLiterIZwolnienieZamknietej) {
  TForm3 f(wyniki::Stan(), MigawkaWynikow(*k), Biblioteka(), FolderTestu(), ',');
  f.SetVisible(true);
  const TRysunekWynikow& r = f.Rysunek;
  auto Wybierz = [&](double x) {
    f.Image1.MouseMove(0, r.PoczatekX + static_cast<int>(std::lround(r.Skala * x)), r.GoraBelki + 5);
    f.Image1.DblClick();
  };
  for (int i = 0; i < 26; ++i) Wybierz(0.2 * (i + 1));
  for (int i = 0; i < 26; ++i) {
    ASSERT_NE(f.WybraneOkna[i], nullptr) << i;
    EXPECT_EQ(f.WybraneOkna[i]->Caption().substr(0, 3), std::string(1, 'A' + i) + "-" + std::string(1, 'A' + i));
  }
  // The 27th pick: no letter is left, no window opens.
  const ui::Form* z = f.WybraneOkna[25].get();
  Wybierz(5.8);
  EXPECT_EQ(f.WybraneOkna[25].get(), z);
  // Report C closed: its letter is free once the results window is active.
  f.WybraneOkna[2]->Close();
  EXPECT_FALSE(f.WybraneOkna[2]->OknoOtwarte);
  f.Activate();
  EXPECT_EQ(f.WybraneOkna[2], nullptr);
  EXPECT_FALSE(f.Rysunek.Zajete[2]);
  Wybierz(3.0);
  ASSERT_NE(f.WybraneOkna[2], nullptr);
  EXPECT_EQ(f.WybraneOkna[2]->Caption(), "C-C    X=3,000m");
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::zelbet::test
