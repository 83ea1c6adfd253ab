#pragma once
// The "Imperfekcje" submenu of the nodes menu: the description dialog and
// the node pick that gives the picked nodes their imperfection, and the
// deletion of all or of the picked ones.
#include <string>

#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// "Opis imperfekcji": the kind, the coordinate system and three values
// (mm, or mm/m for the sway).
class TFormImper : public ui::Form {
 public:
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonWektor{&GroupBoxTyp, "RadioButtonWektor"};
  ui::RadioButton RadioButtonPion{&GroupBoxTyp, "RadioButtonPion"};
  ui::RadioButton RadioButtonWygiecie{&GroupBoxTyp, "RadioButtonWygiecie"};
  ui::RadioButton RadioButtonMimosrod{&GroupBoxTyp, "RadioButtonMimosrod"};
  ui::GroupBox GroupBoxUklad{this, "GroupBoxUklad"};
  ui::RadioButton RadioButtonGlowny{&GroupBoxUklad, "RadioButtonGlowny"};
  ui::RadioButton RadioButtonPretowy{&GroupBoxUklad, "RadioButtonPretowy"};
  ui::RadioButton RadioButtonLokalny{&GroupBoxUklad, "RadioButtonLokalny"};
  ui::Label LabeldX{this, "LabeldX"};
  ui::Label LabeldY{this, "LabeldY"};
  ui::Label LabeldZ{this, "LabeldZ"};
  ui::Edit EditX{this, "EditX"};
  ui::Edit EditY{this, "EditY"};
  ui::Edit EditZ{this, "EditZ"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  explicit TFormImper(Edytor& e);

 private:
  void FormActivate();
  void Typ(const char* jednostka, bool lokalny);
  void Uklad();
  void ButtonOKClick();
  std::string Jednostka() const;
  Edytor& e_;
};

class ImperfekcjeOkna {
 public:
  explicit ImperfekcjeOkna(TFormDane& okno);

  ui::MenuItem Imperfekcje;
  ui::MenuItem ZadajImp;
  ui::MenuItem UsunImp;
  ui::MenuItem UsunWImp;

  void ZadajImperfekcje();
  void UsunWszystkie();
  void WybierzDoUsuniecia();

 private:
  void PrzypiszWybranym();
  TFormDane& okno_;
};

}  // namespace qd6::edytor
