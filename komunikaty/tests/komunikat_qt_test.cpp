// The editor's message dialog drawn by the Qt backend (offscreen) into a
// picture under the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "ui/aplikacja.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/skrypt.h"

namespace fs = std::filesystem;
using namespace qd6;

namespace {

TEST(KomunikatQt, OknoBleduEdytoraZCzerwonymPanelem) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::unsetenv("QD6_SCRIPT");
  fs::path dir = fs::path(QD6_TEST_WORK_DIR) / "komunikat_qt";
  fs::create_directories(dir);
  ::setenv("QD6_REGISTRY", (dir / "registry.ini").c_str(), 1);
  ui::Script::Reset();
  ASSERT_TRUE(ui::qt::EnsureWidgetApplication());
  ui::App().SetBackend(ui::qt::MakeQtBackend());
  ASSERT_STREQ(ui::App().GetBackend().Name(), "qt");

  fs::path png = dir / "blad_edytora.png";
  fs::remove(png);
  QImage obraz;
  ui::App().ModalHandler = [&](ui::Form& f) {
    obraz = ui::qt::RenderForm(f);
    obraz.save(QString::fromStdString(png.string()));
    dynamic_cast<edytor::TFormMojBlad&>(f).SpeedButtonOK.Click();
  };
  StanKomunikatowEdytora stan;
  bool r = PokazKomunikatEdytora(stan, {"BŁĄD", "Zadanie zniszczone", "Plik .WEZ jest za krótki"});
  ui::App().ModalHandler = nullptr;
  ui::App().SetBackend(ui::MakeHeadlessBackend());

  EXPECT_TRUE(r);
  ASSERT_TRUE(fs::exists(png));
  QImage z(QString::fromStdString(png.string()));
  ASSERT_FALSE(z.isNull());
  // The panel and the button column 8 pixels in from the edges and apart.
  EXPECT_EQ(z.width(), 8 + 465 + 8 + 68 + 8);
  EXPECT_GE(z.height(), 140);
  // The panel (465 x 137, 8 pixels in from the top left, a 2-pixel bevel) is red away from
  // its text; the column of buttons to its right is not.
  for (QPoint p : {QPoint(10, 10), QPoint(450, 20), QPoint(20, 125)})
    EXPECT_EQ(z.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
  EXPECT_NE(z.pixelColor(QPoint(505, 70)), QColor(255, 0, 0));
  // The first line is written in yellow on it: some yellow pixels exist.
  int zolte = 0;
  for (int y = 40; y < 100; ++y)
    for (int x = 20; x < 450; ++x)
      if (z.pixelColor(x, y) == QColor(255, 255, 0)) ++zolte;
  EXPECT_GT(zolte, 20);
}

}  // namespace
