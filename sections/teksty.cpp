// Number texts of the section program: values with units, dimension texts and
// the key filter of number fields.
#include <cmath>
#include <string>

#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/liczby_tekstu.h"
#include "sections/sekvio.h"

namespace qd6::sekvio {

namespace {
// Fixed notation with the system's rounding (a half of the last decimal
// rounds up: 0.125 with 2 decimals is 0.13).
std::string Stala(double x, int miejsca) { return TekstStaly(x, miejsca < 0 ? 0 : miejsca); }

void PrzecinekZamiastKropki(std::string& t) {
  for (auto& c : t)
    if (c == '.') c = ',';
}
}  // namespace

std::string FormatujWartoscZJednostka(const TStanSekvio& st, int miejsca, const std::string& jednostka, double x) {
  std::string t;
  if (miejsca == -1) {
    if (!st.Okno.CheckBoxZamien) {
      double a = std::fabs(x);
      // Round: an exact half goes to the even neighbour.
      if (a > 1000000)
        x = static_cast<double>(Round(x / 1000)) * 1000;
      else if (a > 100000)
        x = static_cast<double>(Round(x / 100)) * 100;
      else if (a > 10000)
        x = static_cast<double>(Round(x / 10)) * 10;
    }
    double a = std::fabs(x);
    if (a < 1e-10) {
      t = "0.0";
    } else {
      int d = a > 1000 ? 0 : a > 100 ? 1 : a > 10 ? 2 : a > 1 ? 3 : 4;
      t = Stala(x, d);
    }
  } else {
    t = Stala(x, miejsca);
  }
  std::size_t p = t.find_first_not_of(' ');
  t = p == std::string::npos ? std::string() : t.substr(p);
  if (t != "0.0") t = UsunZeraKoncowe(t);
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

// An unreadable rest of a typed text gives 0 in the section program.
double TekstNaLiczbeObliczen(const std::string& tekst) {
  return static_cast<double>(qd6::TekstNaLiczbeObliczen(tekst, NieczytelnyTekst::Zero));
}

std::string FormatujWymiar(std::uint8_t tryb, int szerokosc, int miejsca, double x) {
  if (std::fabs(x) < 1e-7) return "0.0";
  std::string t;
  if (tryb == 2) {
    // The field width only pads on the left, and leading blanks are dropped.
    (void)szerokosc;  // the width only pads
    t = Stala(x, miejsca);
  } else if (std::fabs(x) > 1e10) {
    t = FloatToStrF(x, ffExponent, 5, 2);
    PrzecinekZamiastKropki(t);
    return t;
  } else {
    // The solver's automatic display: no decimals from 999 up, below that
    // the fewest decimals that bring the value to 999, trailing zeros cut,
    // a decimal comma.
    return FormatujLiczbeObliczen(UstawieniaLiczbObliczen{}, 0, 0, x, 0);
  }
  t = UsunZeraKoncowe(t);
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
  std::string t = FloatToStrF(x, ffGeneral, 4, 0);
  PrzecinekZamiastKropki(t);
  return t;
}

}  // namespace qd6::sekvio
