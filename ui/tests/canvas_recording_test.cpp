// The recording canvas: what was drawn, with which pen, brush and font.
#include <gtest/gtest.h>

#include "ui/bitmap.h"
#include "ui/canvas_recording.h"

using namespace ui;

TEST(CanvasRecording, EachOperationKeepsThePenBrushAndFontOfItsMoment) {
  RecordingCanvas c(100, 80);
  c.Pen.Color = clRed;
  c.Pen.Width = 2;
  c.MoveTo(1, 2);
  c.LineTo(10, 20);
  c.Pen.Color = clBlue;
  c.Pen.Style = psDot;
  c.Pen.Mode = pmNotXor;
  c.Brush.Style = bsDiagCross;
  c.Brush.Color = clSilver;
  c.Polygon({{0, 0}, {5, 0}, {5, 5}});
  c.Font.Name = "Arial";
  c.Font.Size = 10;
  c.Font.Style = fsBold | fsItalic;
  c.Font.Color = clBlack;
  c.Font.Orientation = 900;
  c.Brush.Style = bsClear;
  c.TextOut(30, 40, "Rys.1");

  ASSERT_EQ(c.Ops().size(), 4u);
  const DrawOp& linia = c.Ops()[1];
  EXPECT_EQ(linia.Kind, DrawKind::LineTo);
  EXPECT_EQ(linia.Points, (std::vector<TPoint>{{1, 2}, {10, 20}}));
  EXPECT_EQ(linia.Pen.Color, clRed);
  EXPECT_EQ(linia.Pen.Width, 2);
  EXPECT_EQ(linia.Pen.Style, psSolid);
  const DrawOp& wielokat = c.Ops()[2];
  EXPECT_EQ(wielokat.Pen.Color, clBlue);
  EXPECT_EQ(wielokat.Pen.Mode, pmNotXor);
  EXPECT_EQ(wielokat.Brush.Style, bsDiagCross);
  const DrawOp* tekst = c.FindText("Rys.1");
  ASSERT_NE(tekst, nullptr);
  EXPECT_EQ(tekst->Font.Orientation, 900);
  EXPECT_EQ(tekst->Font.Style, static_cast<FontStyles>(fsBold | fsItalic));
  EXPECT_EQ(tekst->Points[0], (TPoint{30, 40}));

  EXPECT_EQ(c.Listing(),
            "MoveTo 1,2\n"
            "LineTo 1,2 10,20 pen=clRed,2,solid,copy\n"
            "Polygon 0,0 5,0 5,5 pen=clBlue,2,dot,notxor brush=clSilver,diagcross\n"
            "TextOut 30,40 \"Rys.1\" font=Arial,10,BI,clBlack,900 brush=clear\n");
  EXPECT_EQ(c.Count(DrawKind::LineTo), 1u);
  EXPECT_EQ(c.OfKind(DrawKind::Polygon).size(), 1u);
  EXPECT_EQ(c.Texts(), std::vector<std::string>{"Rys.1"});
  c.Clear();
  EXPECT_TRUE(c.Ops().empty());
}

TEST(CanvasRecording, PenPositionTextSizeAndPixelsWithoutAnImage) {
  RecordingCanvas c(20, 10);
  // An 8-point screen font: 6 pixels a character, 13 high; "ó" is one character.
  EXPECT_EQ(c.TextExtent("Wózek"), (TSize{30, 13}));
  c.TextOut(3, 4, "abc");
  EXPECT_EQ(c.PenPos(), (TPoint{21, 4}));
  c.LineTo(0, 0);
  EXPECT_EQ(c.Ops().back().Points[0], (TPoint{21, 4}));
  EXPECT_EQ(c.GetPixel(5, 5), clWhite);
  c.Pixels(5, 5) = clRed;
  c.Pixels(5, 5) = clLime;
  EXPECT_EQ(c.GetPixel(5, 5), clLime);
  EXPECT_EQ(c.GetPixel(20, 0), -1);
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 20, 10));
  Bitmap b(7, 3);
  c.Draw(2, 2, b);
  EXPECT_EQ(RecordingCanvas::Describe(c.Ops().back()), "Draw 2,2 7x3");
}

TEST(CanvasRecording, ForwardsToAnImageCanvas) {
  Bitmap b(10, 10);
  RecordingCanvas c(0, 0, &b.Canvas());
  c.Pen.Color = clRed;
  c.MoveTo(1, 1);
  c.LineTo(5, 1);
  c.Brush.Color = clBlue;
  c.FillRect(Rect(6, 6, 8, 8));
  EXPECT_EQ(b.Canvas().GetPixel(4, 1), clRed);
  EXPECT_EQ(b.Canvas().GetPixel(5, 1), clWhite);
  EXPECT_EQ(c.GetPixel(7, 7), clBlue);  // read back through the image
  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 10, 10));
  EXPECT_EQ(c.Count(DrawKind::FillRect), 1u);
}
