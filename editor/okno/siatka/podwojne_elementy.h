#pragma once
// "Drugi element": the material and thickness of the second element that
// "Zadaj miejsca.." of the plane-element "Podwójne" submenu gives to the
// picked plane elements.
#include <cstdint>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

struct Edytor;

// A thickness as the dialog lists it: h with four digits and " m".
std::string GruboscDrugiegoElementu(const Edytor& e, double h);

class TFormPodwojny : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelMat{&GroupBox1, "LabelMat"};
  ui::ComboBox ComboBoxMat{&GroupBox1, "ComboBoxMat"};
  ui::SpeedButton SpeedButtonNowyMat{&GroupBox1, "SpeedButtonNowyMat"};
  ui::Label LabelGr{&GroupBox1, "LabelGr"};
  ui::Label LabelGr2{&GroupBox1, "LabelGr2"};
  ui::ComboBox ComboBoxGr{&GroupBox1, "ComboBoxGr"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::PopupMenu PopupMenuNowyMat{this, "PopupMenuNowyMat"};
  ui::MenuItem MatStal{&PopupMenuNowyMat, "MatStal", "Stal.."};
  ui::MenuItem MatBeton{&PopupMenuNowyMat, "MatBeton", "Beton.."};
  ui::MenuItem MatDrewno{&PopupMenuNowyMat, "MatDrewno", "Drewno.."};
  ui::MenuItem MatInny{&PopupMenuNowyMat, "MatInny", "Inny mat.."};
  // One item "n.name" per record of the material base, rebuilt on every
  // press of "Nowy materiał"; hidden without a base.
  ui::MenuItem MatZBazy{&PopupMenuNowyMat, "MatZBazy", "Z bazy danych"};

  explicit TFormPodwojny(Edytor& e);

 private:
  Edytor& e_;
  // The names of the task's materials; the last one selected with
  // `ostatni`, else the last choice (the first when there was none).
  void WypelnijMaterialy(bool ostatni);
  void WypelnijBaze();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
