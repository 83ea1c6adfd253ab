// The member dialog in real widgets on Qt's offscreen platform: the sketch
// of the section drawn where its scale puts it, and a length typed with
// real key events into the lateral-torsional buckling field.
#include <QImage>

#include "drewno_zadanie.h"
#include "results/tests/zadanie_qt.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_tryb.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"

namespace qd6::wyniki::testy {
namespace {

using OknoDrewnaQt = ZadanieQt<ZadanieDrewna>;

TEST_F(OknoDrewnaQt, SzkicPrzekrojuIDlugoscZwichrzeniaZKlawiatury) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  SlupIBelka();
  // The outline of the 10 x 20 cm rectangle as the section program stores
  // it: a contour record in mm about the centroid.
  auto plik = PlikOpisuPrzekroju(Stan(), 1);
  std::vector<TRekordPrzekrojuPlik> rek;
  ASSERT_EQ(plik.CzytajWszystkie(rek), StanPliku::Ok);
  TRekordPrzekrojuPlik kontur{};
  const double p[5][2] = {{50, 100}, {-50, 100}, {-50, -100}, {50, -100}, {0, 0}};
  for (int i = 0; i < 5; ++i) kontur.Zarys[i] = {p[i][0], p[i][1]};
  kontur.LiczbaPunktow = 5;
  rek.push_back(kontur);
  ASSERT_EQ(plik.ZapiszWszystkie(rek), StanPliku::Ok);
  SprawdzPrzekrojDrewniany(Stan());
  Stan().Drewno.DaneDrewna[1].DlugoscZwichrzenia = 4;
  ASSERT_EQ(PrzygotujElementDr(Stan(), {2}, 2, {}), WynikElementu::Gotowy);

  TFormWymiarDr f(Stan());
  f.SetVisible(true);
  ui::App().ProcessMessages();
  f.PaintBoxPrz.Invalidate();
  ui::App().ProcessMessages();
  const QImage obraz = ui::qt::RenderForm(f);
  // The larger extent (200 mm) fills the box width less 25 pixels: the
  // right side of the outline lies at W/2 + 50·(W − 25)/200.
  const int W = f.PaintBoxPrz.Width(), H = f.PaintBoxPrz.Height();
  const double s = (W - 25) / 200.0;
  const int ox = f.Panel2.Left() + f.PaintBoxPrz.Left(), oy = f.Panel2.Top() + f.PaintBoxPrz.Top();
  const int x = static_cast<int>(std::lround(W / 2.0 + 50 * s)), y = H / 2 + 30;
  ASSERT_LT(ox + x, obraz.width());
  const QRgb bok = obraz.pixel(ox + x, oy + y);
  EXPECT_EQ(qRed(bok), 0);
  EXPECT_EQ(qGreen(bok), 0);
  EXPECT_EQ(qBlue(bok), 128) << "outline pixel at " << x << "," << y;
  const QRgb wnetrze = obraz.pixel(ox + x - 12, oy + y);
  EXPECT_EQ(wnetrze & 0xFFFFFF, 0xFFFF00u) << "yellow box inside the outline";

  // A length typed key by key and closed with Enter becomes the member's.
  ASSERT_TRUE(f.CheckBoxZwich.Checked());
  QWidget* pole = ui::qt::WidgetOf(f.EditZwich);
  ASSERT_NE(pole, nullptr);
  f.EditZwich.SetText("");
  Wpisz(pole, "2,5");
  ui::App().ProcessMessages();
  EXPECT_EQ(f.EditZwich.Text(), "2,5 m");
  EXPECT_DOUBLE_EQ(Stan().Drewno.DaneDrewna[1].DlugoscZwichrzenia, 2.5);
  EXPECT_FALSE(f.LabelEnter.Visible());
}

}  // namespace
}  // namespace qd6::wyniki::testy
