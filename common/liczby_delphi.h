#pragma once
// Number conversions with the semantics of the Delphi run-time library that
// the suite's number procedures were written against. The decimal and
// thousands separators, which Delphi takes from the locale, are parameters.
//
// How a value becomes decimal digits (FloatToDecimal):
//   1. the exact binary value is rounded to 18 significant digits, halves to
//      even (what the 80-bit FPU store to BCD does);
//   2. those 18 digits are rounded to the digits asked for, halves away from
//      zero (the '5' of the first dropped digit rounds up).
//   So 9.995 (binary 9.99499999999999921...) to 2 decimals is 9.99, while
//   0.125 (exact in binary) to 2 decimals is 0.13.
//   The digits of the result carry a decimal exponent X: value = 0.d1d2... * 10^X
//   (X = 3 for 123.4, X = -2 for 0.001).
//
// FloatToStrF formats:
//   ffGeneral  precision p (1..18) significant digits, trailing zeros dropped,
//              a separator only when a fraction remains. Positional when
//              -3 <= X <= p, i.e. the value has at most p digits before the
//              separator and is at least 0.0001 after rounding; otherwise the
//              exponent form "d.ddE-dd": no '+' for a positive exponent, at
//              least `digits` (0..4) exponent digits. 0.0001 gives "0.0001",
//              0.00001 gives "1E-5", 12345 with p = 4 gives "1.235E4".
//   ffExponent "-d.ddd...E+dddd": exactly p digits (trailing zeros kept), the
//              exponent always signed, at least `digits` (0..4) digits.
//   ffFixed    "-ddd.ddd": `digits` (0..18) decimals; at most p significant
//              digits are kept (further positions read 0). When the value has
//              more than p digits before the separator the general format is
//              used instead.
//   ffNumber   ffFixed with the thousands separator every three digits of the
//              integer part.
//   A value that rounds to zero is written without a minus sign. NaN and the
//   infinities give "NAN", "INF" and "-INF".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace qd6 {

enum TFloatFormat : int { ffGeneral = 0, ffExponent = 1, ffFixed = 2, ffNumber = 3 };

// Digits of a value, as FloatToDecimal gives them: `Digits` without trailing
// zeros (empty for zero), value = 0.Digits * 10^Exponent.
struct TFloatRec {
  bool Negative = false;
  int Exponent = 0;
  std::string Digits;
  bool Special = false;  // NaN or an infinity; Digits then holds "NAN" or "INF"
};

// `precyzja`: significant digits (1..18); `miejsca`: at most so many digits
// after the decimal point (9999 for no limit).
TFloatRec FloatToDecimal(long double wartosc, int precyzja, int miejsca);

std::string FloatToStrF(long double wartosc, TFloatFormat format, int precyzja, int cyfry,
                        char separatorDziesietny = '.', char separatorTysiecy = ',');

// FloatToStrF(wartosc, ffGeneral, 15, 0).
std::string FloatToStr(long double wartosc, char separatorDziesietny = '.');

// Plain positional notation rounded to `miejsca` decimals (0..18), as above
// but with no limit of significant digits and never the exponent form; the
// "fixed with d decimals" of the suite's number display.
std::string TekstStaly(long double wartosc, int miejsca, char separatorDziesietny = '.');

// StrToFloat: optional leading and trailing blanks, an optional sign, digits
// with one decimal separator (a comma or a point), an optional exponent
// (E or e, optional sign, digits). False, with `wynik` unchanged, for any
// other text or a value beyond the range of double.
bool TryStrToFloat(std::string_view tekst, double& wynik);
double StrToFloatDef(std::string_view tekst, double domyslna);

// Round: nearest integer, exact halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Trunc: toward zero. Values beyond the range of
// int64 are clamped to it; NaN gives 0.
std::int64_t Round(double x);
std::int64_t Trunc(double x);
// Frac: x - Int(x), with the sign of x.
double Frac(double x);

// Integer div and mod truncating toward zero: Div(-7, 2) = -3, Mod(-7, 2) = -1.
// A zero divisor gives 0 (Delphi would raise a division error).
constexpr std::int64_t Div(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return a == INT64_MIN ? a : -a;
  return a / b;
}
constexpr std::int64_t Mod(std::int64_t a, std::int64_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

// One argument of Format.
class ArgumentFormatu {
 public:
  ArgumentFormatu(int v) : v_(static_cast<long long>(v)) {}
  ArgumentFormatu(long v) : v_(static_cast<long long>(v)) {}
  ArgumentFormatu(long long v) : v_(v) {}
  ArgumentFormatu(unsigned v) : v_(static_cast<long long>(v)) {}
  ArgumentFormatu(unsigned long v) : v_(static_cast<long long>(v)) {}
  ArgumentFormatu(unsigned long long v) : v_(static_cast<long long>(v)) {}
  ArgumentFormatu(float v) : v_(static_cast<long double>(v)) {}
  ArgumentFormatu(double v) : v_(static_cast<long double>(v)) {}
  ArgumentFormatu(long double v) : v_(v) {}
  ArgumentFormatu(const char* v) : v_(std::string(v)) {}
  ArgumentFormatu(std::string v) : v_(std::move(v)) {}
  ArgumentFormatu(std::string_view v) : v_(std::string(v)) {}
  ArgumentFormatu(char v) : v_(std::string(1, v)) {}

  const long long* Calkowita() const { return std::get_if<long long>(&v_); }
  const long double* Rzeczywista() const { return std::get_if<long double>(&v_); }
  const std::string* Tekst() const { return std::get_if<std::string>(&v_); }

 private:
  std::variant<long long, long double, std::string> v_;
};

// Format: "%" ["index:"] ["-"] [width] ["." precision] type, with '*' for a
// width or precision taken from the arguments and "%%" for a percent sign.
//   d  integer; precision = minimum digits (zero-filled after the sign)
//   u  the same, for a non-negative integer
//   x  hexadecimal, upper-case (a negative value in 64-bit two's complement);
//      precision = minimum digits
//   s  text (UTF-8; width and precision count characters); precision = maximum
//   f  ffFixed, precision decimals (default 2)
//   n  ffNumber, precision decimals (default 2)
//   e  ffExponent, precision digits (default 15), at least 3 exponent digits
//   g  ffGeneral, precision digits (default 15), at least 3 exponent digits
// Width pads with blanks on the left, or on the right with '-'. An integer is
// accepted where a real is asked for. A specifier without a fitting argument
// is copied to the text unchanged.
std::string Format(std::string_view wzor, std::initializer_list<ArgumentFormatu> argumenty,
                   char separatorDziesietny = '.', char separatorTysiecy = ',');

}  // namespace qd6
