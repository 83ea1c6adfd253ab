#pragma once
// The choice of the load cases with point forces for a punching check
// under point forces: the lines of the case list, the multiplier steps and
// what "OK" does with the checks. The dialog shows the lines and asks the
// questions; the first chosen case becomes the shown variant.
#include <string>
#include <vector>

namespace qd6::zelbet {

struct WariantSilSkupionych {
  std::string Tekst;      // shown unchanged
  int Numer = 0;          // load case number
  double Mnoznik = 1;
  double MaxSila = 0;     // the largest |force| of the case [kN]
  bool Wybrany = false;
};

// One line per case: its text padded to the longest, "   ", the multiplier
// (4 significant digits) padded on the right to the widest, "   ", the
// largest force padded on the left to the widest.
[[nodiscard]] std::vector<std::string> WierszeSchematow(const std::vector<WariantSilSkupionych>& w, char separator);

// The up-down step of a multiplier: ±0,1, not below 0,1.
[[nodiscard]] double KrokMnoznika(double mnoznik, bool wGore);

// What "OK" leads to.
enum class WynikWyboruSchematow {
  Zamknij,         // the dialog closes with OK
  NicNieWybrano,   // "Nie wybrano obciążeń": the first line is checked, the dialog stays
  PytanieSuma,     // "Przebicie dla sumy wariantów" with "Inna" / "OK"
  PytanieJeden,    // "Przebicie dla wariantu: (…)" with "Inny" / "OK"
};

struct OcenaWyboruSchematow {
  WynikWyboruSchematow Wynik = WynikWyboruSchematow::Zamknij;
  std::string Tekst;          // the question's line with the cases, "(n*m + …)"
  int BiezacyWariant = 0;     // the first chosen case, 0 none
};

// "OK" with the checks of the lines and the selected line (−1 none): sets
// the chosen flags; with nothing checked a selected line is checked and the
// choice evaluated again, with nothing selected the first line is checked.
OcenaWyboruSchematow OcenWyborSchematow(std::vector<WariantSilSkupionych>& w, std::vector<bool>& zaznaczone,
                                        int wybrana, char separator);

}  // namespace qd6::zelbet
