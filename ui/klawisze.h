#pragma once
// Virtual key codes, shift states, mouse buttons and cursors as the forms'
// handlers test them (the values of the original platform).
#include <cstdint>
#include <string>

namespace ui {

using Word = std::uint16_t;
// A typed character as OnKeyPress sees it; handlers may replace it or set it
// to 0 to swallow the key.
using KeyChar = char32_t;

inline constexpr Word VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
                      VK_MENU = 0x12, VK_PAUSE = 0x13, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
                      VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
                      VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70,
                      VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76,
                      VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B,
                      VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_MULTIPLY = 0x6A, VK_DIVIDE = 0x6F;

// Shift state: a set of these bits.
enum ShiftBit : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using ShiftState = unsigned;

enum MouseButton { mbLeft, mbRight, mbMiddle };

using Cursor = int;
inline constexpr Cursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
                        crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                        crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16,
                        crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                        crSizeAll = -22;

// The key code of a key name used by automation scripts and tests: "Enter",
// "Escape", "Tab", "Back", "Delete", "Insert", "Home", "End", "PageUp",
// "PageDown", "Left", "Right", "Up", "Down", "Space", "F1".."F12", a single
// letter or digit (its upper-case code). 0 for an unknown name.
Word KeyCodeOfName(const std::string& name);

// The character that a key produces when typed, 0 for keys without one
// (arrows, function keys). Enter gives '\r', Escape 27, Back 8, Tab 9.
KeyChar CharOfKey(Word key);

// Appends the UTF-8 form of a character; decodes UTF-8 into characters.
void AppendUtf8(std::string& out, KeyChar c);
std::u32string DecodeUtf8(const std::string& s);
std::string EncodeUtf8(const std::u32string& s);

}  // namespace ui
