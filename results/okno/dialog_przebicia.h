#pragma once
// "Przebicie płyty" (TFormPrzebicie): the modeless punching dialog of one
// place. It shows the place and the verdict of the check and lets
// the user change the plate thickness, the column size, K2 and the covers;
// every change recomputes the place. "Lista" shows the report of the place
// in the list window, "Koniec" remembers the place and closes the dialog.
#include <array>
#include <functional>
#include <string>

#include "results/design/przebicie.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPrzebicie : public ui::Form {
 public:
  TFormPrzebicie(Wyniki& w, zelbet::Przebicie& p);

  ui::Label LabelOpis{this, "LabelOpis"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  // The test force and its two moments.
  ui::Label LabelSilaPZ{&GroupBoxObc, "LabelSilaPZ"};
  ui::Edit EditSilaPZ{&GroupBoxObc, "EditSilaPZ"};
  ui::Label LabelMomX{&GroupBoxObc, "LabelMomX"};
  ui::Edit EditMomX{&GroupBoxObc, "EditMomX"};
  ui::Label LabelMomY{&GroupBoxObc, "LabelMomY"};
  ui::Edit EditMomY{&GroupBoxObc, "EditMomY"};
  ui::Edit EditH{this, "EditH"};
  ui::Edit EditBx{this, "EditBx"};
  ui::Edit EditBy{this, "EditBy"};
  ui::Edit EditK2{this, "EditK2"};
  ui::Edit EditOtX{this, "EditOtX"};
  ui::Edit EditOtY{this, "EditOtY"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelFctd{this, "LabelFctd"};
  ui::Label LabelWynik1{this, "LabelWynik1"};
  ui::Label LabelWynik2{this, "LabelWynik2"};
  ui::Label LabelWynik3{this, "LabelWynik3"};
  ui::GroupBox GroupBoxStrz{this, "GroupBoxStrz"};
  ui::Button ButtonStrzemiona{&GroupBoxStrz, "ButtonStrzemiona"};
  ui::Button ButtonLista{this, "ButtonLista"};
  ui::Button ButtonKoniec{this, "ButtonKoniec"};

  // Fills the fields from the place record and runs the check.
  void Pokaz();
  // Runs when "Koniec" has remembered the place.
  std::function<void()> PoKoncu;
  // Of the design set of the place: the concrete class, the reinforcement
  // label and the nominal covers of the X and Y layers in use [mm].
  std::string KlasaBetonu;
  std::string Zbrojenie;
  std::array<double, 2> OtulinaNominalna{};
  std::string Opis;  // the description of the report
  // Shows (or hides) the fields of the test force.
  void PokazSileTestowa(bool pokaz);

 private:
  Wyniki& w_;
  zelbet::Przebicie& p_;
  // Recomputes the place and shows the verdict.
  void Przelicz();
  void PokazWynik();
  // Enter in a numeric field: `ustaw` takes the number read.
  void PoleLiczby(ui::Edit& e, std::function<void(double)> ustaw);
};

}  // namespace qd6::wyniki
