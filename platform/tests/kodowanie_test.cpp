#include "platform/kodowanie.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qd6::platform::Cp1250NaUtf8;
using qd6::platform::Utf8NaCp1250;

// The Polish letters and their bytes in the published code page 1250 table.
struct Litera {
  const char* utf8;
  unsigned char bajt;
};
constexpr Litera kPolskie[] = {
    {"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA}, {"ł", 0xB3}, {"ń", 0xF1}, {"ó", 0xF3}, {"ś", 0x9C}, {"ź", 0x9F},
    {"ż", 0xBF}, {"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA}, {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3}, {"Ś", 0x8C},
    {"Ź", 0x8F}, {"Ż", 0xAF},
};

TEST(Kodowanie, PolishLettersMapToTheirBytesAndBack) {
  for (const auto& l : kPolskie) {
    SCOPED_TRACE(l.utf8);
    const std::string bajt(1, static_cast<char>(l.bajt));
    EXPECT_EQ(Utf8NaCp1250(l.utf8), bajt);
    EXPECT_EQ(Cp1250NaUtf8(bajt), l.utf8);
  }
  const std::string zdanie = "Zażółć gęślą jaźń — ŹDŹBŁO, ĆMA, ŃÓŚĄĘ";
  EXPECT_EQ(Cp1250NaUtf8(Utf8NaCp1250(zdanie)), zdanie);
  EXPECT_EQ(Utf8NaCp1250("BŁĄD"), "B\xA3\xA5" "D");
}

TEST(Kodowanie, EveryByteSurvivesARoundTrip) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string s(1, static_cast<char>(b));
    EXPECT_EQ(Utf8NaCp1250(Cp1250NaUtf8(s)), s);
  }
}

TEST(Kodowanie, UndefinedAndForeignCharacters) {
  // An undefined byte becomes the control character of its value (U+0081
  // is C2 81 in UTF-8), and the replacement character is not in the code page.
  EXPECT_EQ(Cp1250NaUtf8("\x81\x98"), "\xC2\x81\xC2\x98");
  EXPECT_EQ(Utf8NaCp1250("\xEF\xBF\xBD"), "?");
  // Characters the code page lacks, and broken UTF-8, become '?'.
  struct Przypadek {
    std::string wej, wyj;
  } przypadki[] = {
      {"a中b", "a?b"},            // a character outside the code page
      {"x\xC5", "x?"},            // a lead byte cut off at the end
      {"\xC5z", "?z"},            // a lead byte without its continuation
      {"\x80", "?"},              // a lone continuation byte
      {"€", "\x80"},              // the euro sign is in the code page
      {"\xF0\x9F\x98\x80!", "?!"},  // a four-byte character
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wej);
    EXPECT_EQ(Utf8NaCp1250(p.wej), p.wyj);
  }
}

}  // namespace
