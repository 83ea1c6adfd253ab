#pragma once
// "Obracanie węzłów": the picked nodes turn about the command's axis one
// step at each click of the angle arrows, rigidly ("Promień") or keeping one
// local coordinate ("Współrzędną ..."). The nodes change while the dialog is
// open; closing it, by "OK" or its close box, keeps them where they are.
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/edycja/przeksztalcenia.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormObrocWez : public ui::Form {
 public:
  ui::Label LabelKat{this, "LabelKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::Label LabeldKat{this, "LabeldKat"};
  ui::Edit EditdKat{this, "EditdKat"};
  ui::UpDown UpDowndKat{this, "UpDowndKat"};
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonPromien{&GroupBoxSposob, "RadioButtonPromien"};
  ui::RadioButton RadioButtonX{&GroupBoxSposob, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxSposob, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxSposob, "RadioButtonZ"};
  ui::CheckBox CheckBoxCAD{this, "CheckBoxCAD"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // wezly: the working list; os: the command's axis. poKroku redraws the
  // sketch after each step.
  TFormObrocWez(Edytor& e, std::vector<std::int32_t> wezly, const TOsObrotu& os, std::function<void()> poKroku);
  // Whether any arrow click turned the nodes.
  bool Obrocono() const { return obrocono_; }

 private:
  Edytor& e_;
  std::vector<std::int32_t> wezly_;
  TOsObrotu os_;
  std::function<void()> poKroku_;
  double kat_ = 0;  // the total turn of this opening, degrees
  bool podklad_ = false;
  bool obrocono_ = false;
  int licznikKata_ = 0, licznikKroku_ = 0;  // the arrows' counters as last seen
  void Krok(ui::UDBtnType b);
  SposobObrotu Sposob() const;
};

}  // namespace qd6::edytor
