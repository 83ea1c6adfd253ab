// The reinforcement map on a picture of pixels: the plate of the road tests
// solved by the real Kalder6 under three times its weight and designed by
// one press of "Żelbet SGN"; the layer "Dolne X" of required steel areas
// painted by the results program's painter into an offscreen image, as the
// bitmap and print outputs do. At the centre of an element the pixel has
// the colour of the class that the element's steel falls into by the
// legend's limits, and the centre element's steel is the hand design of
// the plate-theory moment there.
#include <QImage>

#include <cmath>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet_okna.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"
#include "ui/canvas_image.h"
#include "ui/kolory.h"

namespace qd6::droga {
namespace {

using PikseleZbrojenia = PlytaZelbetowaWOknie;

TEST_F(PikseleZbrojenia, KlasaElementuWSrodkuPiksela) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  MapaDolnychX();
  const wyniki::TStanRysunku& r = w.Rysunek;
  const QImage obraz = ObrazRysunku();

  const auto& p = w.Plaskie;
  const auto& G = p.GraniceKlas;
  ASSERT_GE(G.size(), 3u);
  const bool przedzialy = G.size() - 1 == p.KoloryKlas.size();  // limits: one class fewer
  // The class of a value by the limits (the upper one on a limit, as it is
  // painted last), or by the distinct values within 1 mm²/m.
  auto klasa = [&](double v) {
    int k = 0;
    const int n = static_cast<int>(p.KoloryKlas.size()) - 1;
    for (int i = 1; i <= n; ++i)
      if (przedzialy ? (G[i] <= v && v <= G[i + 1]) : std::fabs(v - G[i]) <= 1.0) k = i;
    return k;
  };
  int sprawdzone = 0;
  for (double x = 0.25; x < kA; x += 1.0)
    for (double y = 0.25; y < kA; y += 1.0) {
      const int e = ElementW(w, x, y);
      const double A = w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(e - 1)).Pola[0];
      if (!(A > 0)) continue;
      const int k = klasa(A);
      ASSERT_GT(k, 0) << A;
      const ui::TPoint s = r.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
      EXPECT_EQ(obraz.pixel(s.X, s.Y) & 0xFFFFFFu, ui::ColorToArgb(p.KoloryKlas[static_cast<std::size_t>(k)]) & 0xFFFFFFu)
          << "(" << x << ", " << y << ") A = " << A << " class " << k;
      ++sprawdzone;
    }
  EXPECT_GE(sprawdzone, 30) << "of the 36 elements sampled, those with bottom X steel";
  const int srodek = ElementW(w, 2.75, 2.75);
  EXPECT_NEAR(w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(srodek - 1)).Pola[0], PoleSrodka(3),
              0.03 * PoleSrodka(3));
}

}  // namespace
}  // namespace qd6::droga
