#pragma once
// The text report of the punching check of one place: the load, the
// concrete and reinforcement, the column, the control contour and its
// properties, the largest shear stress with its limit and the conclusion.
// The values come from the place record; the texts the dialog shows (the
// description, the class, the diameter and cover boxes, the labels) come in
// OpisRaportuPrzebicia.
#include <array>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/design/zelbet/przebicie.h"

namespace qd6::zelbet {

// A load case with point forces taking part in the check.
struct SchematPrzebicia {
  std::string Tekst;        // as the case list shows it
  int Numer = 0;
  double Mnoznik = 1;
};

struct OpisRaportuPrzebicia {
  std::string Opis;                        // the description box
  // The test force: the boxes as typed and the abbreviation of moment.
  std::string SilaZ, MomentX, MomentY, SkrotMomentu;
  // The envelope items of the results window that are checked.
  bool AutomatEN = false, KombinacjeEN = false, Sumowanie = false, WyborStalych = false;
  std::vector<SchematPrzebicia> Schematy;  // point forces: the cases chosen
  std::string KlasaBetonu;
  bool Ekspertyza = false;
  bool RozneGrubosci = false;              // the label "Kontur przez różne grubości" is shown
  std::string Zbrojenie;                   // the reinforcement label
  std::array<std::string, 2> Srednice, Otuliny;  // X and Y box texts
  std::array<double, 2> SrednieZbrojenie{};      // mean areas [mm²/m]
  std::array<bool, 2> ZaMalo{};                  // the X (Y) label reads "Za mało"
  std::string StalStrzemion, SrednicaStrzemion;  // the stirrup boxes
  int MiejscaZadania = -1;                 // decimals of the task's drawings (-1 variable)
};

[[nodiscard]] std::vector<std::string> RaportPrzebicia(const Przebicie& p, const OpisRaportuPrzebicia& o,
                                                       const wyniki::UstawieniaLiczb& u);

// What the punching dialog lists of the check by EN 6.4: the perimeter,
// β, vEd, vRd,c, the utilisation, vEd,0 against vRd,max and, where
// reinforcement is needed, vRd,cs and uout,ef, each with its clause; bad
// input as the field named.
[[nodiscard]] std::vector<std::string> WierszeDialoguEN(const Przebicie& p, const wyniki::UstawieniaLiczb& u);

}  // namespace qd6::zelbet
