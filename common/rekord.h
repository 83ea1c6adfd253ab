#pragma once
// Building blocks of task-file records. Every record is a packed
// little-endian struct whose size and field offsets are checked at compile
// time with QD6_ROZMIAR and QD6_POLE; padding is an explicit byte array that is
// written back as read.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <limits>
#include <type_traits>

#include "platform/kodowanie.h"

static_assert(std::endian::native == std::endian::little, "task files are little-endian");
static_assert(sizeof(float) == 4 && sizeof(double) == 8);

#define QD6_ROZMIAR(T, n) static_assert(sizeof(T) == (n), #T " must be " #n " bytes")
#define QD6_POLE(T, pole, off) \
  static_assert(offsetof(T, pole) == (off), #T "::" #pole " must lie at offset " #off)

namespace qd6 {

#pragma pack(push, 1)

// string[N]: a length byte and N characters in code page 1250.
template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255);
  std::uint8_t dlugosc = 0;
  char znaki[N] = {};

  // The text in UTF-8; a length byte beyond N (a damaged record) is cut to N.
  std::string Tekst() const {
    std::size_t n = dlugosc <= N ? dlugosc : N;
    return platform::Cp1250NaUtf8(std::string_view(znaki, n));
  }
  // Stores a UTF-8 text, cut to N code-page characters. Characters past the
  // new length keep what they held, as the original string assignment does.
  void Ustaw(std::string_view utf8) {
    std::string cp = platform::Utf8NaCp1250(utf8);
    if (cp.size() > N) cp.resize(N);
    dlugosc = static_cast<std::uint8_t>(cp.size());
    std::memcpy(znaki, cp.data(), cp.size());
  }
};

// Extended: the 80-bit real of the x87 unit, 10 bytes in files.
struct Extended10 {
  std::uint8_t bajty[10] = {};

  long double Wartosc() const {
    long double v = 0;
    std::memcpy(&v, bajty, 10);
    return v;
  }
  void Ustaw(long double v) {
    std::uint8_t tmp[sizeof(long double)] = {};
    std::memcpy(tmp, &v, sizeof(long double));
    std::memcpy(bajty, tmp, 10);
  }
  static Extended10 Z(long double v) {
    Extended10 e;
    e.Ustaw(v);
    return e;
  }
};

#pragma pack(pop)

static_assert(sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended real");
QD6_ROZMIAR(ShortString<80>, 81);
QD6_ROZMIAR(Extended10, 10);

template <class T>
inline constexpr bool JestRekordem = std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>;

}  // namespace qd6
