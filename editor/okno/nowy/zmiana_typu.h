#pragma once
// The change of the model type: the dialog "Model: " of the bar models (a
// truss into a frame, a plane frame into a grillage or a space frame, ...)
// and the dialog "Zmiana typu modelu" of the plane-element models (a plate
// into a shell, a wall into a plate, the kind of a plate), with the
// commands that convert the task from their choices.
#include "editor/edytor.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormZmienTypR : public ui::Form {
 public:
  ui::GroupBox GroupBoxZmien{this, "GroupBoxZmien"};
  ui::RadioButton RadioButtonK2D{&GroupBoxZmien, "RadioButtonK2D"};
  ui::RadioButton RadioButtonK3D{&GroupBoxZmien, "RadioButtonK3D"};
  ui::RadioButton RadioButtonR2D{&GroupBoxZmien, "RadioButtonR2D"};
  ui::RadioButton RadioButtonRu{&GroupBoxZmien, "RadioButtonRu"};
  ui::RadioButton RadioButtonR3D{&GroupBoxZmien, "RadioButtonR3D"};
  ui::RadioButton RadioButtonO3D{&GroupBoxZmien, "RadioButtonO3D"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // typ: the current model type.
  explicit TFormZmienTypR(Edytor& e, int typ);
  // The model type of the checked button (1, 2, 4, 5, 6, 10), 0 for none.
  int Wybor() const;
  Edytor& e_;
};

// The bar-model conversion from type `typ` to the choice `wybor` (a model
// type); the bars, nodes and general record are written. A choice the
// current type has no row for changes nothing but is still written.
void ZmienTypPretow(Edytor& e, int wybor);

class TFormZmienTypP : public ui::Form {
 public:
  ui::GroupBox GroupBoxModel{this, "GroupBoxModel"};
  ui::RadioButton RadioButtonOS{&GroupBoxModel, "RadioButtonOS"};
  ui::RadioButton RadioButtonPSO{&GroupBoxModel, "RadioButtonPSO"};
  ui::RadioButton RadioButtonPSN{&GroupBoxModel, "RadioButtonPSN"};
  ui::RadioButton RadioButtonPlyta{&GroupBoxModel, "RadioButtonPlyta"};
  ui::RadioButton RadioButtonO3D{&GroupBoxModel, "RadioButtonO3D"};
  ui::CheckBox CheckBoxSiatka{&GroupBoxModel, "CheckBoxSiatka"};
  ui::GroupBox GroupBoxPlyta{this, "GroupBoxPlyta"};
  ui::RadioButton RadioButtonZw{&GroupBoxPlyta, "RadioButtonZw"};
  ui::RadioButton RadioButtonGz{&GroupBoxPlyta, "RadioButtonGz"};
  ui::RadioButton RadioButtonFil{&GroupBoxPlyta, "RadioButtonFil"};
  ui::RadioButton RadioButtonFund{&GroupBoxPlyta, "RadioButtonFund"};
  ui::Label LabelSztyw1{&GroupBoxPlyta, "LabelSztyw1"};
  ui::Label LabelSztyw2{&GroupBoxPlyta, "LabelSztyw2"};
  ui::Edit EditSztyw{&GroupBoxPlyta, "EditSztyw"};
  ui::UpDown UpDownSztyw{&GroupBoxPlyta, "UpDownSztyw"};
  ui::Label LabelFili1{&GroupBoxPlyta, "LabelFili1"};
  ui::Label LabelFili2{&GroupBoxPlyta, "LabelFili2"};
  ui::Edit EditFili{&GroupBoxPlyta, "EditFili"};
  ui::UpDown UpDownFili{&GroupBoxPlyta, "UpDownFili"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormZmienTypP(Edytor& e);

  // The model type of the checked button (7, 8, 9, 10), 0 for none.
  int Wybor() const;
  // The plate kind checked: 0 plain, 1 orthotropic, 2 filigree, 3 foundation.
  int RodzajPlyty() const;

 private:
  void FormActivate();
  void RodzajePlyty();
  void PokazRodzaj();
  void Zatwierdz();
  Edytor& e_;
  bool aktywowany_ = false;
};

// The choices of the plane-element dialog.
struct ZmianaTypuPlaskiego {
  int typ = 0;           // 7, 8, 9, 10
  bool pso = false;      // a wall in plane strain
  bool tylkoSiatka = false;
  int rodzajPlyty = 0;   // a plate that stays a plate
  double prefabrykat = 0, redukcja = 0;
};

// The plane-element conversion: the new type and what it keeps of the
// elements, thicknesses, supports and loads; what it drops is reported. A
// change that would leave no plane element is refused ("BŁĄD"), the task as
// it was. True when the task was converted.
bool ZmienTypPlaskiego(Edytor& e, const ZmianaTypuPlaskiego& z);

// The command "Zmień model..": the bar dialog for the types up to 6, the
// plane-element dialog above.
void ZmienModel(Edytor& e, TFormDane& okno);

}  // namespace qd6::edytor
