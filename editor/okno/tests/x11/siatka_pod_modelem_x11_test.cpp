// The example portal in the editor's real window. The snap grid of the
// working plane: its axis lines run through the model's origin, along the
// left column (x = 0); on the screen the column keeps the colour of the
// bars, as the other column does: the grid lies under the model. The
// mouse over the sketch: the status bar shows the point under it in the
// plane of the view.
#include <QColor>
#include <QImage>
#include <cmath>
#include <map>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

TEST_F(OknoX11, SiatkaNieZakrywaSlupaNaOsi) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  E().Naglowek().OczkoX = E().Naglowek().OczkoY = 1;
  E().Rysunek.SiatkaWybor = true;
  const int malowania = Malowania(f.PaintBoxSzkic);
  f.Przerysuj();
  CzekajNaMalowanie(f.PaintBoxSzkic, malowania);
  const auto& P = E().Widok.PunktyWezlow;
  ASSERT_GE(P.size(), 4u);
  // The grid's vertical axis is where the left column is drawn.
  ASSERT_EQ(P[0].X, -E().Widok.PrzesuniecieX);
  const QImage obraz = ZrzutOkna(f);
  // The colours of the inner pixels of the column from node a to node b.
  auto kolory = [&](int a, int b) {
    std::map<QRgb, int> k;
    const ui::TPoint p = P[static_cast<std::size_t>(a - 1)], q = P[static_cast<std::size_t>(b - 1)];
    for (int y = std::min(p.Y, q.Y) + 5; y <= std::max(p.Y, q.Y) - 5; ++y) {
      const ui::TPoint o = WOknie(f.PaintBoxSzkic, {p.X, y});
      ++k[obraz.pixel(o.X, o.Y)];
    }
    return k;
  };
  const std::map<QRgb, int> prawy = kolory(4, 3), lewy = kolory(1, 2);
  ASSERT_EQ(prawy.size(), 1u) << "the right column is not drawn in one colour";
  const QRgb pret = prawy.begin()->first;
  ASSERT_FALSE(lewy.empty());
  int zgodne = 0, wszystkie = 0;
  for (const auto& [kolor, ile] : lewy) {
    wszystkie += ile;
    if (kolor == pret) zgodne += ile;
  }
  // The grid's dots (one every metre) may sit on it; the axis line not.
  EXPECT_GE(zgodne, wszystkie - 10) << "the left column is drawn over by the grid's axis";
  f.SetVisible(false);
}

// The mouse moved by the user onto node 3 (6, 0, 3) of the frame seen on
// its plane XZ: the status bar's sixth panel reads x/z of the point under
// the mouse, to a pixel of the sketch.
TEST_F(OknoX11, PasekStanuPokazujeWspolrzedneKursora) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_EQ(E().Naglowek().RzutPlaski, 2);
  const unsigned long okno = OknoX(f);
  const ui::TPoint w = WOknie(f.PaintBoxSzkic, E().Widok.PunktyWezlow[2]);
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Przesun(okno, w.X - 40, w.Y + 30);
    u.Przesun(okno, w.X, w.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  const double piksel = 1 / (E().Widok.SkalaRysunku * E().Widok.Powiekszenie);
  std::string t;
  auto pokazuje = [&](double x, double z) {
    t = f.StatusBar1.Panels.size() > 5 ? f.StatusBar1.Panels[5].Text : "";
    const std::size_t k = t.find('/');
    return k != std::string::npos && std::fabs(TekstNaLiczbe(E().Liczby, t.substr(0, k)) - x) <= piksel &&
           std::fabs(TekstNaLiczbe(E().Liczby, t.substr(k + 1)) - z) <= piksel;
  };
  // The last move's point, once the window has had the events.
  EXPECT_TRUE(Czekaj([&] { return pokazuje(6, 3); }, 3000)) << t;
  const std::size_t ukosnik = t.find('/');
  ASSERT_NE(ukosnik, std::string::npos) << t;
  // Three decimals with the comma of the number settings.
  EXPECT_EQ(ukosnik - t.find(',') - 1, 3u) << t;
  EXPECT_GT(f.StatusBar1.Panels[5].Width, 0);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
