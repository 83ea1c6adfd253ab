// Number texts of the section program: values with units, dimension texts and
// the key filter of number fields.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sections/sekvio.h"

namespace qd6::sekvio {

namespace {
std::string Stala(double x, int miejsca) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*f", miejsca, x);
  return buf;
}

// Removes trailing zeros after a decimal point, then a trailing point.
void ObetnijZera(std::string& t) {
  if (t.find('.') == std::string::npos) return;
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
}

void PrzecinekZamiastKropki(std::string& t) {
  for (auto& c : t)
    if (c == '.') c = ',';
}
}  // namespace

std::string FormatujWartoscZJednostka(int miejsca, const std::string& jednostka, double x) {
  std::string t;
  if (miejsca == -1) {
    if (!Sekvio().Okno.CheckBoxZamien) {
      double a = std::fabs(x);
      if (a > 1000000)
        x = std::round(x / 1000) * 1000;
      else if (a > 100000)
        x = std::round(x / 100) * 100;
      else if (a > 10000)
        x = std::round(x / 10) * 10;
    }
    double a = std::fabs(x);
    if (a < 1e-10) {
      t = "0.0";
    } else {
      int d = a > 1000 ? 0 : a > 100 ? 1 : a > 10 ? 2 : a > 1 ? 3 : 4;
      t = Stala(x, d);
    }
  } else {
    t = Stala(x, miejsca < 0 ? 0 : miejsca);
  }
  std::size_t p = t.find_first_not_of(' ');
  t = p == std::string::npos ? std::string() : t.substr(p);
  if (t != "0.0") ObetnijZera(t);
  PrzecinekZamiastKropki(t);
  if (t == "-0") t = "0";
  return t + jednostka;
}

void UsunJednostke(std::string& tekst) {
  while (!tekst.empty() && tekst.front() == ' ') tekst.erase(0, 1);
  if (tekst.find("mm") != std::string::npos) {
    std::size_t p = tekst.find(" mm");
    if (p != std::string::npos) tekst.erase(p, 3);
  }
  if (tekst.find("cm") != std::string::npos) {
    std::size_t p = tekst.find(" cm");
    if (p != std::string::npos) tekst.erase(p, 3);
  }
}

double TekstNaLiczbeObliczen(const std::string& tekst) {
  std::string t;
  for (char c : tekst) {
    if (c == '^') break;
    if ((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.') t += c;
  }
  std::size_t p = t.find(',');
  if (p != std::string::npos) t[p] = '.';
  if (t.empty()) return 0;
  char* koniec = nullptr;
  double v = std::strtod(t.c_str(), &koniec);
  if (koniec == nullptr || *koniec != '\0' || !std::isfinite(v)) return 0;
  return v;
}

std::string FormatujWymiar(std::uint8_t tryb, int szerokosc, int miejsca, double x) {
  if (std::fabs(x) < 1e-7) return "0.0";
  std::string t;
  if (tryb == 2) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%*.*f", szerokosc, miejsca < 0 ? 0 : miejsca, x);
    t = buf;
    std::size_t p = t.find_first_not_of(' ');
    t = p == std::string::npos ? std::string() : t.substr(p);
  } else if (std::fabs(x) > 1e10) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4E", x);
    t = buf;
    PrzecinekZamiastKropki(t);
    return t;
  } else if (std::fabs(x) >= 999) {
    t = Stala(x, 0);
  } else {
    int k = 1;
    while (std::fabs(x) * std::pow(10.0, k) < 999 && k < 15) ++k;
    t = Stala(x, k);
  }
  ObetnijZera(t);
  PrzecinekZamiastKropki(t);
  return t;
}

bool FiltrujZnakWymiaru(bool minus, char& klawisz) {
  char c = klawisz;
  if ((c >= '0' && c <= '9') || c == ',' || c == '.' || c == 8 || c == 13 || (minus && c == '-')) return true;
  klawisz = 0;
  return false;
}

std::string FormatG4(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4G", x);
  std::string t = buf;
  std::size_t e = t.find('E');
  if (e == std::string::npos) {
    ObetnijZera(t);
  } else {
    std::string m = t.substr(0, e);
    ObetnijZera(m);
    t = m + t.substr(e);
  }
  PrzecinekZamiastKropki(t);
  return t;
}

}  // namespace qd6::sekvio
