#pragma once
// Colours as the original keeps them: a 32-bit value $00BBGGRR (red in the
// low byte). A value with the top bit set names a system colour by its index
// in the low byte (clBtnFace = $8000000F); ColorToRGB resolves it to the
// classic desktop scheme. clNone and clDefault are markers, not colours.
#include <cstdint>
#include <string>

namespace ui {

using Color = std::int32_t;

constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((static_cast<std::uint32_t>(r & 0xFF)) |
                            (static_cast<std::uint32_t>(g & 0xFF) << 8) |
                            (static_cast<std::uint32_t>(b & 0xFF) << 16));
}
constexpr int GetRValue(Color c) { return static_cast<std::uint32_t>(c) & 0xFF; }
constexpr int GetGValue(Color c) { return (static_cast<std::uint32_t>(c) >> 8) & 0xFF; }
constexpr int GetBValue(Color c) { return (static_cast<std::uint32_t>(c) >> 16) & 0xFF; }

constexpr Color SystemColor(int index) {
  return static_cast<Color>(0x80000000u | static_cast<std::uint32_t>(index & 0xFF));
}
constexpr bool IsSystemColor(Color c) { return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0x80000000u; }

// Named colours.
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clLtGray = 0xC0C0C0;
inline constexpr Color clDkGray = 0x808080;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clMoneyGreen = 0xC0DCC0;
inline constexpr Color clSkyBlue = 0xF0CAA6;
inline constexpr Color clCream = 0xF0FBFF;
inline constexpr Color clMedGray = 0xA4A0A0;
inline constexpr Color clNone = 0x1FFFFFFF;
inline constexpr Color clDefault = 0x20000000;

// System colours (index of the desktop scheme in the low byte).
inline constexpr Color clScrollBar = SystemColor(0);
inline constexpr Color clBackground = SystemColor(1);
inline constexpr Color clActiveCaption = SystemColor(2);
inline constexpr Color clInactiveCaption = SystemColor(3);
inline constexpr Color clMenu = SystemColor(4);
inline constexpr Color clWindow = SystemColor(5);
inline constexpr Color clWindowFrame = SystemColor(6);
inline constexpr Color clMenuText = SystemColor(7);
inline constexpr Color clWindowText = SystemColor(8);
inline constexpr Color clCaptionText = SystemColor(9);
inline constexpr Color clActiveBorder = SystemColor(10);
inline constexpr Color clInactiveBorder = SystemColor(11);
inline constexpr Color clAppWorkSpace = SystemColor(12);
inline constexpr Color clHighlight = SystemColor(13);
inline constexpr Color clHighlightText = SystemColor(14);
inline constexpr Color clBtnFace = SystemColor(15);
inline constexpr Color clBtnShadow = SystemColor(16);
inline constexpr Color clGrayText = SystemColor(17);
inline constexpr Color clBtnText = SystemColor(18);
inline constexpr Color clInactiveCaptionText = SystemColor(19);
inline constexpr Color clBtnHighlight = SystemColor(20);
inline constexpr Color cl3DDkShadow = SystemColor(21);
inline constexpr Color cl3DLight = SystemColor(22);
inline constexpr Color clInfoText = SystemColor(23);
inline constexpr Color clInfoBk = SystemColor(24);
inline constexpr Color clHotLight = SystemColor(26);
inline constexpr Color clGradientActiveCaption = SystemColor(27);
inline constexpr Color clGradientInactiveCaption = SystemColor(28);
inline constexpr Color clMenuHighlight = SystemColor(29);
inline constexpr Color clMenuBar = SystemColor(30);

// The colour as $00BBGGRR: system colours resolved to the classic desktop
// scheme, plain colours with their top byte cleared; clNone gives white and
// clDefault black, the fall-backs a painter uses for them.
Color ColorToRGB(Color c);

// The colour as Qt's 0xAARRGGBB with full alpha (after ColorToRGB), and back.
std::uint32_t ColorToArgb(Color c);
Color ArgbToColor(std::uint32_t argb);

// The original's names of the named and system colours ("clRed"), or the
// value as "$00BBGGRR" when it has no name; used by test listings.
std::string ColorToString(Color c);

}  // namespace ui
