#pragma once
// The text files of a model prepared outside the program: nodes (with the
// reference points of the bars after them), bars and plane elements. Each
// file starts with a free title line; empty lines are skipped; columns are
// separated by blanks. Reading never touches the task: the lists are merged
// into the model by the caller.
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct WezlyZTekstu {
  std::string Tytul;
  std::vector<TWezel> Wezly;
  std::vector<TWektorOdniesienia> Punkty;  // reference points
};

struct PretyZTekstu {
  std::string Tytul;
  std::vector<TPret> Prety;  // nodes, reference point, axis code, material, section
};

struct PlaskieZTekstu {
  std::string Tytul;
  std::vector<TElementPlaski> Elementy;  // Grubosc: 1-based position in Grubosci
  std::vector<double> Grubosci;          // distinct thicknesses in order of first use
};

// What stopped the reading of a file: the line (1-based, the title is line
// 1), the column (1-based) and its text. An empty text means the file could
// not be read at all.
struct BladTekstu {
  int Linia = 0;
  int Kolumna = 0;
  std::string Tekst;
  // "Błąd w linii 3, kolumna 2: \"x\"" or "Nie można czytać pliku".
  std::string Opis() const;
};

// The node file. The node list runs while each number is greater than the
// one before it; from the first line whose number is not, the rest are the
// reference points. A coordinate with "E-" reads as 0; `bezZ` (models in one
// plane: axisymmetric, wall, plate) sets every Z to 0.
bool CzytajWezlyZTekstu(const std::string& sciezka, bool bezZ, WezlyZTekstu& wynik, BladTekstu& blad);
// The bar file: Nr, wI, wJ, wK, Kier, Mat, Prz, all whole numbers.
bool CzytajPretyZTekstu(const std::string& sciezka, PretyZTekstu& wynik, BladTekstu& blad);
// The plane-element file: Nr, w1..w4 (w5 with `piecWezlow`), then the
// thickness in metres (0.2 when the line ends at the last node; a thickness
// of 0 without the fifth column is 0.2).
bool CzytajPlaskieZTekstu(const std::string& sciezka, bool piecWezlow, PlaskieZTekstu& wynik, BladTekstu& blad);

}  // namespace qd6::edytor
