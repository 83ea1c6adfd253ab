#pragma once
// Number input and display of the suite's programs: the key filter of numeric
// edit boxes, the text-to-number conversion and the formatters of shown
// values. The model editor, the results program and the solver have their
// own variants where they differ; each variant lives in the program's
// namespace (qd6::edytor, qd6::wyniki) under the name the program calls it
// by, and reads the program's own number settings.
//
// Every procedure takes the settings explicitly: each program's state holds
// its own (`Liczby` of the editor's and the results program's state, of the
// solver's run state), filled at start from the registry and the task's
// general record and kept current when they change.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/liczby_delphi.h"

namespace qd6 {

// The key filter of numeric edit boxes, shared by the editor and the results
// program. Integer mode passes Backspace (8), Enter (13) and digits; real mode
// also the point, the comma and the letters E and e. The minus sign passes
// only with `ujemne`; the plus sign never. Any other key becomes character 0,
// and a key that is 0 after the filter sounds the default beep.
void FiltrujZnakLiczby(bool calkowite, bool ujemne, char& klawisz);
// The same on a character typed into a form of the window layer.
void FiltrujZnakLiczby(bool calkowite, bool ujemne, char32_t& klawisz);

// The beep of the key filter; the user-interface backend installs its own
// (nothing sounds until one is installed).
using SygnalDzwiekowy = void (*)();
void UstawSygnalDzwiekowy(SygnalDzwiekowy sygnal);

// The text with every character removed that is not a digit, a point or a
// comma ("12,5 kN" gives "12,5").
std::string FiltrujTekst(std::string_view tekst);

// The trimming step of shown numbers: in a text with a point or a comma the
// trailing zeros of the fraction go, then a separator left at the end; an
// exponent part ("E...") is kept whole ("12,50" gives "12,5", "3.000E-5"
// gives "3E-5", "1200" stays).
std::string UsunZeraKoncowe(const std::string& tekst);

// The decimal separator step of shown numbers: with `kropka` the first comma
// of the text becomes a point, otherwise the first point becomes a comma.
std::string UstawSeparatorDziesietny(std::string tekst, bool kropka);

// Splits a picture size such as "1024x768": the width is the integer before
// the first "x", the height the integer of at most four characters after it.
// False, with both values unchanged, when the text is not of that form.
bool RozdzielRozmiar(std::string_view tekst, int& szerokosc, int& wysokosc);

// The decimal separator of shown numbers: the Boolean settings value "Kropka"
// of "SOFTWARE\QD6\Setup\CLOSE"; false (a comma) when it cannot be read.
bool CzytajKropkeDziesietna();

namespace edytor {

// The editor's number settings.
struct UstawieniaLiczb {
  bool KropkaDziesietna = false;  // true: a decimal point, false: a comma
  bool TrybListy = false;         // a text listing window is open
  std::int8_t MiejscaListy = -1;  // general record byte 405; -1 variable format
  std::int8_t MiejscaSzkicu = -1; // general record byte 406; -1 variable format
  float LiczbaMinimalna = 0.0f;   // general record byte 444: the zero threshold
};

// Never fails: the first number of the text (digits, points, commas and a
// leading minus; an exponent letter ends it), 0 for a text without one or a
// magnitude below the zero threshold.
double TekstNaLiczbe(const UstawieniaLiczb& u, std::string_view tekst);
// Whether a field's text holds a number for TekstNaLiczbe: past leading
// blanks it is empty (0) or begins with digits, optionally after a sign and
// a decimal separator ("-2,5 kN/m" yes, "abc" and "x5" no).
bool PoleLiczbowe(std::string_view tekst);

// `miejsca` >= 0: that many decimals; -1: the variable format (no decimals
// from 9999 up, otherwise four significant digits).
std::string FormatujLiczbe(const UstawieniaLiczb& u, int miejsca, double wartosc);

// The value in the caller's format (0 general, 1 exponent, 2 fixed), precision
// and digits (decimals of the fixed format, exponent digits otherwise), overridden by the decimals of the sketch or the listing; a negative
// exponent is written out in positional form outside listings.
std::string FormatujWartosc(const UstawieniaLiczb& u, int format, int precyzja, int cyfry, double wartosc);

}  // namespace edytor

namespace wyniki {

// The results program's number settings (held by its state, Wyniki::Liczby).
struct UstawieniaLiczb {
  bool KropkaDziesietna = false;             // true: a decimal point, false: a comma
  bool StalyFormat = false;                  // lists: trailing zeros are kept
  std::int8_t MiejscaDziesietneList = -1;    // general record byte 405; -1 "Zmienny"
  std::int8_t MiejscaDziesietneRysunku = -1; // general record byte 387; -1 "Zmienny"
  float LiczbaMinimalna = 0.0f;              // general record byte 444: the zero threshold
};

// As the editor's, and also "mantissa E- exponent" (capital E): 2,5E-03 is
// 0.0025. A lower-case e ends the number.
double TekstNaLiczbe(const UstawieniaLiczb& u, std::string_view tekst);

std::string FormatujLiczbe(const UstawieniaLiczb& u, int miejsca, double wartosc);

// `notacja`: 0 general, 2 fixed (1 gives the exponent form, any other value
// the general one); `miejsca`: decimals of the fixed notation, exponent
// digits of the general one.
std::string FormatujWartosc(const UstawieniaLiczb& u, int notacja, int precyzja, int miejsca, double wartosc);

}  // namespace wyniki

// The solver's number settings.
struct UstawieniaLiczbObliczen {
  bool KropkaDziesietna = false;
  float LiczbaMinimalna = 0.0f;  // general record byte 444: the zero threshold
};

// The solver's number display. Mode 2: fixed with `miejsca` decimals,
// right-aligned in at least `szerokosc` characters. Other modes: "0,0" for
// zero; beyond +-1e10 the exponent form with `miejsca` decimals and four
// exponent digits, right-aligned in `miejsca` + 9 characters; otherwise no
// decimals from 999 up, below that the fewest decimals n >= 1 with
// |x| * 10^n >= 999, trailing zeros dropped (12.3 gives 12,3).
std::string FormatujLiczbeObliczen(const UstawieniaLiczbObliczen& u, std::uint8_t tryb, int szerokosc,
                                   double wartosc, int miejsca);

}  // namespace qd6
