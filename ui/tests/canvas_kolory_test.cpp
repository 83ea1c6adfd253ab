// Colour values $00BBGGRR, system colours and font heights.
#include <gtest/gtest.h>

#include "ui/canvas.h"

using namespace ui;

TEST(CanvasKolory, NamedSystemAndMarkerColours) {
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(GetRValue(clRed), 255);
  EXPECT_EQ(GetBValue(clNavy), 128);
  EXPECT_EQ(clBtnFace, static_cast<Color>(0x8000000F));
  struct {
    Color kolor, rgb;
  } przypadki[] = {
      {clBtnFace, RGB(212, 208, 200)}, {clWindow, clWhite},          {clWindowText, clBlack},
      {clHighlight, RGB(10, 36, 106)}, {clHighlightText, clWhite},   {clInfoBk, RGB(255, 255, 225)},
      {clPurple, clPurple},            {0x02FF0000, clBlue},         {clNone, clWhite},
      {clDefault, clBlack},
  };
  for (auto p : przypadki) EXPECT_EQ(ColorToRGB(p.kolor), p.rgb) << ColorToString(p.kolor);
  EXPECT_EQ(ColorToArgb(clRed), 0xFFFF0000u);
  EXPECT_EQ(ArgbToColor(0xFF0000FFu), clBlue);
  EXPECT_EQ(ColorToString(clAqua), "clAqua");
  EXPECT_EQ(ColorToString(RGB(1, 2, 3)), "$00030201");
}

TEST(CanvasKolory, FontHeightFromPointSize) {
  // Height = -round(size * pixels per inch / 72).
  struct {
    int rozmiar, dpi, wysokosc;
  } przypadki[] = {{8, 96, -11}, {10, 96, -13}, {12, 96, -16}, {8, 300, -33}, {-12, 96, 16}};
  for (auto p : przypadki) {
    Font f;
    f.Size = p.rozmiar;
    EXPECT_EQ(f.Height(p.dpi), p.wysokosc) << p.rozmiar << " @ " << p.dpi;
  }
  Font f;
  f.SetHeight(-16);
  EXPECT_EQ(f.Size, 12);
  f.SetHeight(-11);
  EXPECT_EQ(f.Size, 8);  // 8.25 points
}
