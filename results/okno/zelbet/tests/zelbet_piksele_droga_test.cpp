// The reinforcement map on a picture of pixels: the plate of the road tests
// solved by the real Kalder6 under three times its weight and designed by
// one press of "Żelbet SGN"; the layer "Dolne X" of required steel areas
// painted by the results program's painter into an offscreen image, as the
// bitmap and print outputs do. At the centre of an element the pixel has
// the colour of the class that the element's steel falls into by the
// legend's limits, and the centre element's steel is the hand design of
// the plate-theory moment there.
#include <QImage>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/zelbet/zelbet_okna.h"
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


// The zones of the classes are outlined in black over the map: a side
// shared by two elements whose steel falls in different classes is drawn,
// a side shared by two elements of one class is not (the classes taken
// here from the areas and the legend's limits).
TEST_F(PikseleZbrojenia, ZonesOfTheClassesAreOutlined) {
  PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Rysunek().Clear();
  MapaDolnychX();
  const auto& p = w.Plaskie;
  const auto& G = p.GraniceKlas;
  const int n = static_cast<int>(p.KoloryKlas.size()) - 1;
  ASSERT_GE(n, 2);
  const bool przedzialy = G.size() - 1 == p.KoloryKlas.size();
  // The classes of a value: both neighbours on a range limit.
  auto klasy = [&](double v) {
    std::set<int> k;
    for (int i = 1; i <= n; ++i)
      if (przedzialy ? (G[i] <= v && v <= G[i + 1]) : std::fabs(v - G[i]) <= 1.0) k.insert(i);
    return k;
  };
  // The black segments drawn, as pairs of end points either way round.
  std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> odcinki;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polyline)) {
    if (op->Pen.Color != ui::clBlack) continue;
    for (std::size_t i = 1; i < op->Points.size(); ++i) {
      const std::pair a{op->Points[i - 1].X, op->Points[i - 1].Y}, b{op->Points[i].X, op->Points[i].Y};
      odcinki.insert({a, b});
      odcinki.insert({b, a});
    }
  }
  const auto& E = w.Rysunek.PunktyEkranu;
  auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
  auto pole = [&](int i, int j) {
    return w.ZelbetPlyt.ZbrojenieWPunktach.at(static_cast<std::size_t>(ElementW(w, (i + 0.5) * kA / kN, (j + 0.5) * kA / kN) - 1)).Pola[0];
  };
  int granice = 0, wewnatrz = 0;
  // The vertical sides between element (i, j) and (i + 1, j).
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i + 1 < kN; ++i) {
      const double a = pole(i, j), b = pole(i + 1, j);
      if (!(a > 0) || !(b > 0)) continue;
      const std::set<int> ka = klasy(a), kb = klasy(b);
      std::vector<int> wspolne;
      std::set_intersection(ka.begin(), ka.end(), kb.begin(), kb.end(), std::back_inserter(wspolne));
      const ui::TPoint d = E.at(static_cast<std::size_t>(W(i + 1, j) - 1)), g = E.at(static_cast<std::size_t>(W(i + 1, j + 1) - 1));
      const bool narysowany = odcinki.count({{d.X, d.Y}, {g.X, g.Y}}) > 0;
      if (wspolne.empty()) {
        EXPECT_TRUE(narysowany) << "between (" << i << ", " << j << ") " << a << " and " << b;
        ++granice;
      } else if (ka.size() == 1 && kb.size() == 1) {
        EXPECT_FALSE(narysowany) << "inside the zone at (" << i << ", " << j << ") " << a << " and " << b;
        ++wewnatrz;
      }
    }
  EXPECT_GT(granice, 5);
  EXPECT_GT(wewnatrz, 5);
  // The legend of ranges puts one box between each two limits, four pixels
  // below the label of its lower limit; of distinct values, one beside each.
  const auto& etykiety = P().EtykietyM;
  const auto& pola = P().Pola;
  const int L = static_cast<int>(G.size()) - 1;
  int widoczne = 0;
  for (const auto& b : pola) widoczne += b->Visible() ? 1 : 0;
  EXPECT_EQ(widoczne, przedzialy ? L - 1 : L);
  if (przedzialy) {
    for (int k = 0; k < L - 1; ++k)
      EXPECT_EQ(pola[static_cast<std::size_t>(k)]->Top(), etykiety[static_cast<std::size_t>(k)]->Top() + 4) << k; }
}

}  // namespace
}  // namespace qd6::droga
