#pragma once
// The two dialogs of the constraint commands: "Stopnie swobody", the
// degrees of freedom taken away at the nodes to be picked, with presets for
// symmetry and antisymmetry about the coordinate planes, and "Węzły
// zależne", the displacements two nodes share. Both start from and give
// back six flags (X, Y, Z, XX, YY, ZZ); only shown boxes count.
#include "editor/podpory/wiezy.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormOpisSym : public ui::Form {
 public:
  ui::GroupBox GroupBoxOdebrany{this, "GroupBoxOdebrany"};
  ui::CheckBox CheckBoxX{&GroupBoxOdebrany, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxOdebrany, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBoxOdebrany, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBoxOdebrany, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBoxOdebrany, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBoxOdebrany, "CheckBoxZz"};
  ui::GroupBox GroupBoxSymetria{this, "GroupBoxSymetria"};
  ui::SpeedButton SpeedButtonX{&GroupBoxSymetria, "SpeedButtonX"};
  ui::SpeedButton SpeedButtonY{&GroupBoxSymetria, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZ{&GroupBoxSymetria, "SpeedButtonZ"};
  ui::GroupBox GroupBoxAntysymetria{this, "GroupBoxAntysymetria"};
  ui::SpeedButton SpeedButtonYZ{&GroupBoxAntysymetria, "SpeedButtonYZ"};
  ui::SpeedButton SpeedButtonXZ{&GroupBoxAntysymetria, "SpeedButtonXZ"};
  ui::SpeedButton SpeedButtonXY{&GroupBoxAntysymetria, "SpeedButtonXY"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // The boxes and buttons of model type typ, the boxes from stopnie.
  TFormOpisSym(Edytor& e, int typ, const StopnieWezla& stopnie);
  // The boxes both checked and shown.
  StopnieWezla Stopnie() const;

 private:
  ui::CheckBox* Pole(int k);
  const ui::CheckBox* Pole(int k) const { return const_cast<TFormOpisSym*>(this)->Pole(k); }
  Edytor& e_;
};

class TFormWezlyZalezne : public ui::Form {
 public:
  ui::GroupBox GroupBoxPrg{this, "GroupBoxPrg"};
  ui::CheckBox CheckBoxX{&GroupBoxPrg, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxPrg, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBoxPrg, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBoxPrg, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBoxPrg, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBoxPrg, "CheckBoxZz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // osiowa: an axisymmetric model ("Przesuw po R").
  TFormWezlyZalezne(bool osiowa, const StopnieWezla& stopnie);
  StopnieWezla Stopnie() const;

 private:
  ui::CheckBox* Pole(int k);
  const ui::CheckBox* Pole(int k) const { return const_cast<TFormWezlyZalezne*>(this)->Pole(k); }
};

// The names of the chosen components joined by "/" ("X", "Y", "Z", "Xx",
// "Yy", "Zz"; "R" for X in an axisymmetric model).
std::string NazwyStopni(const StopnieWezla& stopnie, bool osiowa);

}  // namespace qd6::edytor
