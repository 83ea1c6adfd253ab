#pragma once
// The bases of line-load and pressure types: "Zapisz do bazy" and "Czytaj
// z bazy" of the line-load menu and of the pressure menu. A base is a
// folder of small files of one type record each, byte for byte as in the
// task's .TYL (".LIN" files in "Baza_Liniowe") or .TYC (".CIS" files in
// "Baza_Ciśnień"); reading a base appends every file of the chosen folder
// to the task's types.
#include <functional>

#include "common/rekordy_obciazen.h"
#include "ui/dialogi.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The filter of the main form's file dialogs.
extern const char* const kFiltrPlikowFormy;

// The name a line-load type is saved under: the kind's word ("Ciężar",
// "Śnieg", "Lód", "Wiatr" for kinds 1 to 4, the type's own name for any
// other kind), "_", then, except for ice, "p", the axis, "=", the value
// and "_" for each non-zero start component (small axis letters for wind),
// cut at 40 characters. The rest of the record is kept.
void NazwaTypuLiniiWBazie(const Edytor& e, TTypLinii& t);

class BazyTypowOkna {
 public:
  BazyTypowOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem CzytajLin;
  ui::MenuItem ZapiszLin;
  ui::MenuItem CzytajCis;
  ui::MenuItem ZapiszCis;
  // The form's file dialogs; closing one makes its folder the current one.
  ui::SaveDialog SaveDialog;
  ui::OpenDialog OpenDialog;

  void ZapiszLinClick();
  void CzytajLinClick();
  void ZapiszCisClick();
  void CzytajCisClick();

 private:
  TFormDane& okno_;
  Edytor& e_;
  std::function<void(ui::Component*)> poprzedniL_, poprzedniC_;
};

}  // namespace qd6::edytor
