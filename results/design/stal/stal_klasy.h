#pragma once
// Cross-section classes of steel sections: the class limits of one wall
// (internal, outstand, circular tube, internal with an unequal stress
// distribution) and the wall procedures of the section families, which
// split the section in hand into its walls, classify each, combine the wall
// classes into the section's classes and, with a report, write the
// classification block of the member report.
#include <cstdint>
#include <string>

#include "common/bufor_listy.h"
#include "results/design/stal/stal_stan.h"

namespace qd6::wyniki {

struct Wyniki;

// The classes of one wall for compression, bending and shear, and the
// limiting b/t of each class found (class 4 gives the class-3 limit).
struct TKlasyScianki {
  std::uint8_t N = 0, M = 0, V = 0;
  double LimitN = 0, LimitM = 0, LimitV = 0;
};

// Where a classification writes its report: the buffer (none: no report)
// and the design forces that decide which lines are written.
struct TRaportKlas {
  TBuforListy* bufor = nullptr;
  const TSilyElementu* sily = nullptr;
  const Wyniki* wyniki = nullptr;  // whose number settings the lines use (with a buffer)
};

// ε of a wall: √(215/fd) under the Polish code, √(235/fd) under the European.
double Epsilon(const TStanStali& s, double fd);

// The wall procedures: each looks the wall's strength up by its thickness
// (false, with the message of the lookup, when it is too thick), classifies
// b/t and, with a report, writes the wall's block.
[[nodiscard]] bool KlasaScianyWewnetrznej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double b,
                                          double t, double alfa, double K2, double moment, TKlasyScianki& k);
[[nodiscard]] bool KlasaScianyWspornikowej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double b,
                                           double t, double alfa, double K1, double moment, TKlasyScianki& k);
[[nodiscard]] bool KlasaRuryOkraglej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa, double t,
                                     double D, TKlasyScianki& k);
[[nodiscard]] bool KlasaScianyNiesymetrycznej(const Wyniki& w, TStanStali& s, const TRaportKlas& r, const std::string& nazwa,
                                              double b, double t, double alfa, double kk, double K2, double moment,
                                              TKlasyScianki& k);

// Clears the wall classes (flag 1) or sets KlasaPrzekroju from KlasaN and
// KlasaZginania (flag 0).
void ZerujKlasyScianek(TStanStali& s, int flaga);

// Every class 3 for a section without walls; the design strength becomes the
// first-band strength unless the member dialog keeps its own.
void PrzyjmijKlase3(TStanStali& s, bool dialogElementuOtwarty = false);

// The wall procedures of the families; they work on OpisPrzekrojuStali and
// KsztaltPrzekroju and fill the classes of TStanStali::Klasy.
[[nodiscard]] bool KlasaDwuteownika(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaCeownika(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaTeownika(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaKatownika(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaRury(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaSkrzynki(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaKrzyza(const Wyniki& w, TStanStali& s, const TRaportKlas& r);
[[nodiscard]] bool KlasaPrzekrojuZwartego(const Wyniki& w, TStanStali& s, const TRaportKlas& r);

// The wall procedure of the kind in hand (none for kind 0 and the kinds
// without one: true, classes untouched).
[[nodiscard]] bool KlasaWgKsztaltu(const Wyniki& w, TStanStali& s, const TRaportKlas& r);

// The section texts of the report by kind ("Dwuteownik walcowany" ...), empty
// for kinds without one.
std::string NazwaKsztaltu(std::uint8_t ksztalt);

}  // namespace qd6::wyniki
