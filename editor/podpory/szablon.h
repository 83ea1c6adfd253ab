#pragma once
// Support templates: a named set of columns and walls under a floor slab,
// kept as ".SZA" files of 264-byte entries in "Baza_Szablonow" of the
// program folder, built from a text file of points and support base files,
// and placed on a plate: each column at the nearest node, each wall along
// the nodes of its line.
#include <cstdint>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekord.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"
#include "editor/geometria.h"
#include "editor/podpory/baza_podpor.h"

namespace qd6::edytor {

struct Edytor;

#pragma pack(push, 1)
// One template entry, the same in the file and in memory.
struct TPozycjaSzablonu {
  std::uint8_t Rodzaj;        // 0: 3 column, 4 wall
  std::uint8_t Zero1[7];      // 1
  double X;                   // 8: the column, or the wall's start (m)
  double Y;                   // 16
  double Xk;                  // 24: the wall's end
  double Yk;                  // 32
  double Kat;                 // 40: the column's turn (degrees)
  TOpisSlupaSciany Opis;      // 48: the support base record
};
#pragma pack(pop)
QD6_ROZMIAR(TPozycjaSzablonu, 264);
QD6_POLE(TPozycjaSzablonu, X, 8);
QD6_POLE(TPozycjaSzablonu, Yk, 32);
QD6_POLE(TPozycjaSzablonu, Kat, 40);
QD6_POLE(TPozycjaSzablonu, Opis, 48);

constexpr std::uint8_t kPozycjaSlup = 3, kPozycjaSciana = 4;

// The folder of the template base (the program folder given, or the
// running program's).
std::string FolderBazySzablonow(const std::string& folderProgramu);

// A whole ".SZA" file: Ok, Brak, or Zniszczony for a size that is not a
// whole number of entries (nothing read then).
StanPliku CzytajSzablon(const std::string& plik, std::vector<TPozycjaSzablonu>& s);
StanPliku ZapiszSzablon(const std::string& plik, const std::vector<TPozycjaSzablonu>& s);

// The support type a base record describes, with the components a column
// or a wall holds in the model type.
TTypPodpory TypZPozycji(const TOpisSlupaSciany& r, TypModeluZadania model);
// The other way: a support type of the task as a base record (the flags of
// the upper member and the footing from the values the type holds).
// The class indices of the members are those of the dialogs' class lists
// under the code in force: the first class whose modulus is within 10 MPa
// of the member's, else "Inny" (the index after the classes), and for a
// lower member hinged at both ends "Cegła" (the one after that).
TOpisSlupaSciany TypNaPozycjeSzablonu(const Edytor& e, const TTypPodpory& t);
// The class index of a modulus as above.
int IndeksKlasyBetonu(const Edytor& e, double modul, bool mur);

// A template from the lines of a text file (UTF-8): the first line is a
// heading; each further line gives "X Y - - angle file" for a column or
// "X1 Y1 X2 Y2 - file" for a wall. A file name without ":\" is taken in
// the support base folder. The reading stops at a missing file or one of
// the other kind, after its message; the lines before it stay.
std::vector<TPozycjaSzablonu> SzablonZTekstu(const Edytor& e, const std::vector<std::string>& wiersze,
                                             const std::string& folderProgramu);
// The path a text template line's file name stands for.
std::string PlikOpisuSzablonu(const std::string& nazwa, const std::string& folderProgramu);

// Where a plan point lies against the segment from (x1, y1) to (x2, y2):
// its distance along the segment from the first end, across it (to the
// left positive), and whether it lies between the ends (1 mm either way).
struct PolozenieWPlanie {
  double Wzdluz = 0, Odsuniecie = 0;
  bool Wewnatrz = false;
};
PolozenieWPlanie PolozenieNaOdcinku(double x1, double y1, double x2, double y2, double x, double y);
// The wall types (the first type when it is a wall's, else the second) of
// the wall supports on the plan segment a–b: nodes nearer its line than
// `tolerancja` and between its ends, in the order of the support list.
std::vector<std::uint8_t> TypyScianNaOdcinku(const Edytor& e, const std::vector<TTypPodpory>& typy, const TPunkt3& a,
                                             const TPunkt3& b, double tolerancja);

// How many entries found no node within the capture distance.
struct WynikSzablonu {
  int OpuszczoneSlupy = 0;
  int OpuszczoneSciany = 0;
};

// Places the template on the plate: a column at the nearest node within
// `odchylka` in plan (the node moved exactly onto the column), a wall from
// the nodes nearest its ends along every node of its line within
// `odchylka` (moved onto the line); equal types reused. Writes .WEZ,
// .TYP, .POD, .KIW (turned columns) and the thickness groups.
WynikSzablonu ZadajPodporySzablonu(Edytor& e, const std::vector<TPozycjaSzablonu>& s, double odchylka);

}  // namespace qd6::edytor
