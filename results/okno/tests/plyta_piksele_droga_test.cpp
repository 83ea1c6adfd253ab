// The colour map of the plate moments on a picture of pixels: the simply
// supported plate of the road tests (Navier's plate) solved by the real
// Kalder6, its moment layer entered through "Momenty" with "mX", painted
// by the results program's painter into an offscreen image as the bitmap
// and print outputs do. The map interpolates the node values linearly over
// each triangle of an element, so at a triangle's centroid the value is
// the mean of its corners' values: the pixel there has the colour of the
// class that value falls into by the legend's limits.
#include <QImage>

#include <algorithm>
#include <cmath>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/wyniki.h"
#include "ui/canvas_image.h"
#include "ui/kolory.h"

namespace qd6::droga {
namespace {

TEST_F(PlytaWOknie, MapaMomentowNaObrazieMaKolorKlasy) {
  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  const wyniki::TStanRysunku& r = w.Rysunek;
  const QImage obraz = ObrazRysunku();

  const auto& p = w.Plaskie;
  const auto& G = p.GraniceKlas;
  ASSERT_EQ(G.size(), 12u) << "ten classes";
  const double rozstep = G[11] - G[1];
  int sprawdzone = 0;
  for (int e = 1; e <= kN * kN; e += 5) {
    std::array<std::int32_t, 5> n{};
    wyniki::WezlyElementu(w, e, n);
    for (const auto& t : wyniki::TrojkatyElementu(w, e, p.WartosciMapy, false)) {
      double v = 0, x = 0, y = 0;
      for (int i = 0; i < 3; ++i) {
        const std::int32_t k = n[static_cast<std::size_t>(t[static_cast<std::size_t>(i)])];
        v += p.WartosciMapy.at(static_cast<std::size_t>(k)) / 3;
        x += r.PunktyEkranu.at(static_cast<std::size_t>(k - 1)).X / 3.0;
        y += r.PunktyEkranu.at(static_cast<std::size_t>(k - 1)).Y / 3.0;
      }
      // Not too near a limit for the rounding of the pixels.
      int klasa = 0;
      bool blisko = false;
      for (int k = 1; k <= 10; ++k) {
        if (G[k] <= v && v <= G[k + 1]) klasa = k;
        blisko = blisko || std::fabs(v - G[k]) < 0.03 * rozstep;
      }
      if (blisko || klasa == 0) continue;
      EXPECT_EQ(obraz.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))) & 0xFFFFFFu,
                ui::ColorToArgb(p.KoloryKlas[static_cast<std::size_t>(klasa)]) & 0xFFFFFFu)
          << "element " << e << " value " << v << " class " << klasa;
      ++sprawdzone;
    }
  }
  EXPECT_GT(sprawdzone, 20);
}

}  // namespace
}  // namespace qd6::droga
