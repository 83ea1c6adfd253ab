// The clipboard: the in-process store of the headless backend and the
// desktop clipboard of the Qt backend (on Qt's offscreen platform).
#include <gtest/gtest.h>

#include <memory>

#include "ui/clipboard.h"
#include "ui/qt/clipboard.h"

using namespace ui;

namespace {

// Text and picture replace each other unless set together; text keeps its
// CR LF line breaks.
void SprawdzSchowek(Clipboard& s) {
  s.Clear();
  EXPECT_FALSE(s.HasText());
  EXPECT_FALSE(s.HasBitmap());
  const std::string tekst = "\r\n" + std::string(110, '-') + "\r\nPręt 1\r\nPręt 2\r\n";
  s.SetAsText(tekst);
  EXPECT_TRUE(s.HasText());
  EXPECT_EQ(s.AsText(), tekst);

  Bitmap b(4, 3);
  b.Canvas().Pixels(3, 2) = clRed;
  s.SetBitmap(b);
  EXPECT_TRUE(s.HasBitmap());
  EXPECT_FALSE(s.HasText());
  EXPECT_EQ(s.AsText(), "");
  Bitmap c;
  ASSERT_TRUE(s.GetBitmap(c));
  EXPECT_EQ(c.Width(), 4);
  EXPECT_EQ(c.Height(), 3);
  EXPECT_EQ(c.Canvas().GetPixel(3, 2), clRed);
  EXPECT_EQ(c.Canvas().GetPixel(0, 0), clWhite);

  s.SetAsText("x");
  EXPECT_FALSE(s.HasBitmap());
  Bitmap d(1, 1);
  EXPECT_FALSE(s.GetBitmap(d));
  EXPECT_EQ(d.Width(), 1);

  // A picture with its text: one entry in both formats.
  s.SetBitmapAndText(b, "Raport\r\nwiersz 2");
  EXPECT_TRUE(s.HasBitmap());
  EXPECT_TRUE(s.HasText());
  EXPECT_EQ(s.AsText(), "Raport\r\nwiersz 2");
  Bitmap e;
  ASSERT_TRUE(s.GetBitmap(e));
  EXPECT_EQ(e.Canvas().GetPixel(3, 2), clRed);
  // The next entry replaces both.
  s.SetAsText("y");
  EXPECT_FALSE(s.HasBitmap());
}

}  // namespace

TEST(Clipboard, LocalStore) {
  LocalClipboard s;
  SprawdzSchowek(s);
}

TEST(Clipboard, DesktopClipboardThroughQt) {
  ui::qt::SystemClipboard s;
  SprawdzSchowek(s);
}

TEST(Clipboard, TheProgramsClipboardCanBeReplaced) {
  GetClipboard().SetAsText("lokalny");
  ui::qt::InstallSystemClipboard();
  GetClipboard().SetAsText("systemowy");
  ui::qt::SystemClipboard q;
  EXPECT_EQ(q.AsText(), "systemowy");
  SetClipboard(nullptr);  // back to a fresh local store
  EXPECT_FALSE(GetClipboard().HasText());
}
