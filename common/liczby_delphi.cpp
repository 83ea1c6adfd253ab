#include "common/liczby_delphi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qd6 {

namespace {

constexpr int kMaksPrecyzja = 18;

int Ogranicz(int x, int od, int doo) { return std::clamp(x, od, doo); }

// Exponent digits, zero-filled to at least `minimum`.
std::string CyfryWykladnika(int wykladnik, int minimum) {
  std::string s = std::to_string(wykladnik < 0 ? -wykladnik : wykladnik);
  if (static_cast<int>(s.size()) < minimum) s.insert(0, minimum - s.size(), '0');
  return s;
}

std::string ZnakMinus(const TFloatRec& r) { return (r.Negative && !r.Digits.empty()) ? "-" : ""; }

std::string Specjalny(const TFloatRec& r) {
  if (r.Digits == "NAN") return "NAN";
  return r.Negative ? "-INF" : "INF";
}

// Digits before the separator of a rounded value (at least "0").
std::string CzescCalkowita(const TFloatRec& r) {
  if (r.Digits.empty() || r.Exponent <= 0) return "0";
  std::string s = r.Digits.substr(0, std::min<std::size_t>(r.Digits.size(), r.Exponent));
  if (static_cast<int>(s.size()) < r.Exponent) s.append(r.Exponent - s.size(), '0');
  return s;
}

std::string ZTysiacami(const std::string& calkowita, char separatorTysiecy) {
  if (separatorTysiecy == '\0') return calkowita;
  std::string s;
  int n = static_cast<int>(calkowita.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) s += separatorTysiecy;
    s += calkowita[i];
  }
  return s;
}

// Positional text with exactly `miejsca` decimals.
std::string Pozycyjnie(const TFloatRec& r, int miejsca, char separatorDziesietny, char separatorTysiecy) {
  std::string s = ZnakMinus(r);
  std::string calkowita = CzescCalkowita(r);
  s += separatorTysiecy ? ZTysiacami(calkowita, separatorTysiecy) : calkowita;
  if (miejsca > 0) {
    s += separatorDziesietny;
    for (int i = 0; i < miejsca; ++i) {
      long long idx = static_cast<long long>(r.Exponent) + i;
      s += (!r.Digits.empty() && idx >= 0 && idx < static_cast<long long>(r.Digits.size())) ? r.Digits[idx] : '0';
    }
  }
  return s;
}

std::string Ogolny(long double wartosc, int precyzja, int cyfry, char separatorDziesietny) {
  int p = Ogranicz(precyzja, 1, kMaksPrecyzja);
  int e = Ogranicz(cyfry, 0, 4);
  TFloatRec r = FloatToDecimal(wartosc, p, 9999);
  if (r.Special) return Specjalny(r);
  if (r.Digits.empty()) return "0";
  const std::string& d = r.Digits;
  std::string s = ZnakMinus(r);
  int x = r.Exponent;
  if (x > p || x < -3) {
    s += d[0];
    if (d.size() > 1) {
      s += separatorDziesietny;
      s.append(d, 1, std::string::npos);
    }
    s += 'E';
    if (x - 1 < 0) s += '-';
    s += CyfryWykladnika(x - 1, e);
    return s;
  }
  if (x <= 0) {
    s += '0';
    s += separatorDziesietny;
    s.append(-x, '0');
    s += d;
    return s;
  }
  s += CzescCalkowita(r);
  if (static_cast<int>(d.size()) > x) {
    s += separatorDziesietny;
    s.append(d, x, std::string::npos);
  }
  return s;
}

std::string Wykladniczy(long double wartosc, int precyzja, int cyfry, char separatorDziesietny) {
  int p = Ogranicz(precyzja, 1, kMaksPrecyzja);
  int e = Ogranicz(cyfry, 0, 4);
  TFloatRec r = FloatToDecimal(wartosc, p, 9999);
  if (r.Special) return Specjalny(r);
  std::string d = r.Digits;
  int wykladnik = d.empty() ? 0 : r.Exponent - 1;
  d.append(p - d.size(), '0');
  std::string s = ZnakMinus(r);
  s += d[0];
  if (p > 1) {
    s += separatorDziesietny;
    s.append(d, 1, std::string::npos);
  }
  s += 'E';
  s += wykladnik < 0 ? '-' : '+';
  s += CyfryWykladnika(wykladnik, e);
  return s;
}

std::string Staly(long double wartosc, int precyzja, int cyfry, char separatorDziesietny, char separatorTysiecy) {
  int p = Ogranicz(precyzja, 1, kMaksPrecyzja);
  int m = Ogranicz(cyfry, 0, 18);
  TFloatRec r = FloatToDecimal(wartosc, p, m);
  if (r.Special) return Specjalny(r);
  if (!r.Digits.empty() && r.Exponent > p) return Ogolny(wartosc, p, 0, separatorDziesietny);
  return Pozycyjnie(r, m, separatorDziesietny, separatorTysiecy);
}

}  // namespace

TFloatRec FloatToDecimal(long double wartosc, int precyzja, int miejsca) {
  TFloatRec r;
  r.Negative = std::signbit(wartosc);
  if (std::isnan(wartosc)) {
    r.Special = true;
    r.Digits = "NAN";
    return r;
  }
  if (std::isinf(wartosc)) {
    r.Special = true;
    r.Digits = "INF";
    return r;
  }
  long double a = std::fabs(wartosc);
  if (a == 0) return r;

  // 18 significant digits of the exact binary value, halves to even.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", a);
  std::string d18;
  d18 += buf[0];
  d18.append(buf + 2, 17);
  int x = std::atoi(buf + 20) + 1;  // "d.ddddddddddddddddde+XX"

  int p = Ogranicz(precyzja, 1, kMaksPrecyzja);
  long long n = std::min<long long>(p, static_cast<long long>(x) + std::max(miejsca, 0));
  std::string d;
  if (n < 0) {
    return r;  // rounds to zero
  } else if (n >= 18) {
    d = d18;
  } else {
    d = d18.substr(0, n);
    if (d18[n] >= '5') {
      int i = static_cast<int>(n) - 1;
      while (i >= 0 && d[i] == '9') d[i--] = '0';
      if (i >= 0) {
        ++d[i];
      } else {
        d.insert(d.begin(), '1');
        ++x;
      }
    }
  }
  while (!d.empty() && d.back() == '0') d.pop_back();
  if (d.empty()) return r;
  r.Digits = d;
  r.Exponent = x;
  return r;
}

std::string FloatToStrF(long double wartosc, TFloatFormat format, int precyzja, int cyfry,
                        char separatorDziesietny, char separatorTysiecy) {
  switch (format) {
    case ffExponent:
      return Wykladniczy(wartosc, precyzja, cyfry, separatorDziesietny);
    case ffFixed:
      return Staly(wartosc, precyzja, cyfry, separatorDziesietny, '\0');
    case ffNumber:
      return Staly(wartosc, precyzja, cyfry, separatorDziesietny, separatorTysiecy);
    case ffGeneral:
    default:
      return Ogolny(wartosc, precyzja, cyfry, separatorDziesietny);
  }
}

std::string FloatToStr(long double wartosc, char separatorDziesietny) {
  return FloatToStrF(wartosc, ffGeneral, 15, 0, separatorDziesietny);
}

std::string TekstStaly(long double wartosc, int miejsca, char separatorDziesietny) {
  int m = Ogranicz(miejsca, 0, 18);
  TFloatRec r = FloatToDecimal(wartosc, kMaksPrecyzja, m);
  if (r.Special) return Specjalny(r);
  return Pozycyjnie(r, m, separatorDziesietny, '\0');
}

bool TryStrToFloat(std::string_view tekst, double& wynik) {
  std::size_t b = 0, e = tekst.size();
  while (b < e && static_cast<unsigned char>(tekst[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(tekst[e - 1]) <= ' ') --e;
  std::string s;
  std::size_t i = b;
  auto cyfra = [&](std::size_t k) { return k < e && tekst[k] >= '0' && tekst[k] <= '9'; };
  bool ujemna = false;
  if (i < e && (tekst[i] == '+' || tekst[i] == '-')) ujemna = tekst[i++] == '-';
  int cyfryMantysy = 0;
  bool poSeparatorze = false;
  while (i < e) {
    if (cyfra(i)) {
      s += tekst[i++];
      ++cyfryMantysy;
    } else if ((tekst[i] == '.' || tekst[i] == ',') && !poSeparatorze) {
      poSeparatorze = true;
      s += '.';
      ++i;
    } else {
      break;
    }
  }
  if (cyfryMantysy == 0) return false;
  bool wykladnikUjemny = false;
  if (i < e && (tekst[i] == 'e' || tekst[i] == 'E')) {
    s += 'e';
    ++i;
    if (i < e && (tekst[i] == '+' || tekst[i] == '-')) {
      wykladnikUjemny = tekst[i] == '-';
      s += tekst[i++];
    }
    if (!cyfra(i)) return false;
    while (cyfra(i)) s += tekst[i++];
  }
  if (i != e) return false;
  // Read in extended precision, so that a value beyond the range of double is
  // seen as such, and a value below it becomes zero.
  long double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ptr != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    if (!wykladnikUjemny) return false;
    v = 0;
  } else if (ec != std::errc()) {
    return false;
  }
  if (std::fabs(v) > std::numeric_limits<double>::max()) return false;
  double d = static_cast<double>(v);
  wynik = ujemna ? -d : d;
  return true;
}

double StrToFloatDef(std::string_view tekst, double domyslna) {
  double v = domyslna;
  return TryStrToFloat(tekst, v) ? v : domyslna;
}

std::int64_t Round(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (x < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  double t = std::trunc(x);
  double f = x - t;  // exact for doubles
  double znak = x < 0 ? -1.0 : 1.0;
  if (std::fabs(f) > 0.5 || (std::fabs(f) == 0.5 && std::fmod(t, 2.0) != 0.0)) t += znak;
  if (t >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(t);
}

std::int64_t Trunc(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (x < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(x));
}

double Frac(double x) { return x - std::trunc(x); }

namespace {

// Number of UTF-8 characters (lead bytes) in a text.
std::size_t ZnakiUtf8(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first `n` UTF-8 characters of a text.
std::string PoczatekUtf8(const std::string& s, std::size_t n) {
  std::size_t znaki = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (znaki == n) return s.substr(0, i);
      ++znaki;
    }
  }
  return s;
}

std::string Wypelnij(const std::string& s, int szerokosc, bool doLewej) {
  std::size_t n = ZnakiUtf8(s);
  if (szerokosc <= 0 || n >= static_cast<std::size_t>(szerokosc)) return s;
  std::string blanki(szerokosc - n, ' ');
  return doLewej ? s + blanki : blanki + s;
}

}  // namespace

std::string Format(std::string_view wzor, std::initializer_list<ArgumentFormatu> argumenty,
                   char separatorDziesietny, char separatorTysiecy) {
  const ArgumentFormatu* args = argumenty.begin();
  const std::size_t liczba = argumenty.size();
  std::size_t nastepny = 0;
  std::string wynik;
  std::size_t i = 0;
  const std::size_t n = wzor.size();

  auto liczbaZWzoru = [&](std::size_t& k, int& w) -> bool {
    bool jest = false;
    w = 0;
    while (k < n && wzor[k] >= '0' && wzor[k] <= '9') {
      if (w < 100000) w = w * 10 + (wzor[k] - '0');
      ++k;
      jest = true;
    }
    return jest;
  };

  while (i < n) {
    char c = wzor[i];
    if (c != '%') {
      wynik += c;
      ++i;
      continue;
    }
    std::size_t start = i++;
    if (i < n && wzor[i] == '%') {
      wynik += '%';
      ++i;
      continue;
    }
    bool blad = false;
    // Optional "index:".
    {
      std::size_t k = i;
      int idx = 0;
      if (k < n && wzor[k] == '*') {
        // "*:" takes the index from the arguments.
        if (k + 1 < n && wzor[k + 1] == ':') {
          if (nastepny < liczba && args[nastepny].Calkowita()) {
            nastepny = static_cast<std::size_t>(*args[nastepny].Calkowita());
            i = k + 2;
          } else {
            blad = true;
          }
        }
      } else if (liczbaZWzoru(k, idx) && k < n && wzor[k] == ':') {
        nastepny = static_cast<std::size_t>(idx);
        i = k + 1;
      }
    }
    bool doLewej = false;
    if (i < n && wzor[i] == '-') {
      doLewej = true;
      ++i;
    }
    int szerokosc = -1;
    if (i < n && wzor[i] == '*') {
      ++i;
      if (nastepny < liczba && args[nastepny].Calkowita()) {
        szerokosc = static_cast<int>(std::clamp<long long>(*args[nastepny++].Calkowita(), -100000, 100000));
      } else {
        blad = true;
      }
    } else {
      int w;
      if (liczbaZWzoru(i, w)) szerokosc = w;
    }
    int precyzja = -1;
    if (i < n && wzor[i] == '.') {
      ++i;
      if (i < n && wzor[i] == '*') {
        ++i;
        if (nastepny < liczba && args[nastepny].Calkowita()) {
          precyzja = static_cast<int>(std::clamp<long long>(*args[nastepny++].Calkowita(), -100000, 100000));
        } else {
          blad = true;
        }
      } else {
        int w;
        liczbaZWzoru(i, w);
        precyzja = w;
      }
    }
    if (i >= n) {
      wynik.append(wzor.substr(start));
      break;
    }
    char typ = static_cast<char>(std::tolower(static_cast<unsigned char>(wzor[i++])));
    const ArgumentFormatu* a = (!blad && nastepny < liczba) ? &args[nastepny] : nullptr;
    std::string tekst;
    bool dobrze = a != nullptr;
    if (dobrze) {
      switch (typ) {
        case 'd':
        case 'u':
        case 'x': {
          if (!a->Calkowita() || (typ == 'u' && *a->Calkowita() < 0)) {
            dobrze = false;
            break;
          }
          long long v = *a->Calkowita();
          unsigned long long m = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
          std::string cyfry;
          if (typ == 'x') {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
            cyfry = buf;
          } else {
            cyfry = std::to_string(m);
          }
          if (precyzja > static_cast<int>(cyfry.size())) cyfry.insert(0, std::min(precyzja, 1000) - cyfry.size(), '0');
          tekst = (v < 0 && typ != 'x') ? "-" + cyfry : cyfry;
          break;
        }
        case 's':
          if (!a->Tekst()) {
            dobrze = false;
            break;
          }
          tekst = precyzja >= 0 ? PoczatekUtf8(*a->Tekst(), precyzja) : *a->Tekst();
          break;
        case 'e':
        case 'f':
        case 'g':
        case 'n': {
          long double v;
          if (a->Rzeczywista()) {
            v = *a->Rzeczywista();
          } else if (a->Calkowita()) {
            v = static_cast<long double>(*a->Calkowita());
          } else {
            dobrze = false;
            break;
          }
          if (typ == 'e') {
            tekst = FloatToStrF(v, ffExponent, precyzja < 0 ? 15 : precyzja, 3, separatorDziesietny);
          } else if (typ == 'g') {
            tekst = FloatToStrF(v, ffGeneral, precyzja < 0 ? 15 : precyzja, 3, separatorDziesietny);
          } else {
            tekst = FloatToStrF(v, typ == 'f' ? ffFixed : ffNumber, kMaksPrecyzja, precyzja < 0 ? 2 : precyzja,
                                separatorDziesietny, separatorTysiecy);
          }
          break;
        }
        default:
          dobrze = false;
      }
    }
    if (!dobrze) {
      wynik.append(wzor.substr(start, i - start));
      continue;
    }
    ++nastepny;
    wynik += Wypelnij(tekst, szerokosc, doLewej);
  }
  return wynik;
}

}  // namespace qd6
