#pragma once
// The window side of forces in text files: "Siły z pliku.." of the point
// forces and "Z pliku.." of the field forces (the file chosen and read, then
// the import dialog), "Z pliku.." of the moving loads (the open case
// closed first), "Z pliku.." of the initial displacements of supports,
// "Zapisz do pliku" of both (the open case's forces written as text), and
// "Skaluj.." of the field forces.
#include <string>
#include <vector>

#include "ui/dialogi.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class SilyZPlikuOkna {
 public:
  SilyZPlikuOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem SkupZpliku;
  ui::MenuItem SilySDoPliku;
  ui::MenuItem PoloweZpliku;
  ui::MenuItem SilyPDoPliku;
  ui::MenuItem SkalujPolowe;
  ui::MenuItem RuchomeZPliku;
  ui::MenuItem ZPlikuPrzem;
  // The main form's open dialog of these commands ("Pliki tekstowe").
  ui::OpenDialog OpenDialog;

  // The file chosen and read, the import dialog shown; with no case open
  // the cases added are reported.
  void CzytajSilyZPliku();
  // The same for the initial displacements of the open case (the file's
  // ux, uy, uz at supported nodes); displacements already there are
  // replaced only after "Zastąpi je?".
  void CzytajPrzemieszczeniaZPliku();
  // The open case's point (skupione) or field forces written to a file.
  void ZapiszSilyDoPliku(bool skupione);

 private:
  void CzytajZPliku(bool przemieszczenia);
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
