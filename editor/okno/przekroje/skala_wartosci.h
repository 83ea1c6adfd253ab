#pragma once
// "Skalowanie": the multiplier of the value displays (thickness prisms,
// subgrade, load arrows). Each display shown has its own settings value
// under MAIN ("SkalaGr", "SkalaPod", "SkalaObc"); a value stored there
// overrides the task's multiplier, so a change writes it only when it is
// meant "Dla wszystkich zadań" and empties it otherwise.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormSkala : public ui::Form {
 public:
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::CheckBox CheckBoxAll{this, "CheckBoxAll"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `wartosci`: the settings values of the displays now shown, in the
  // order "SkalaGr", "SkalaPod", "SkalaObc" (the last one stored decides
  // what the field shows). `skala` is the multiplier kept while the editor
  // runs; `przerysuj` repaints the sketch after a change.
  TFormSkala(Edytor& e, std::vector<std::string> wartosci, std::int32_t& skala, std::function<void()> przerysuj);

 private:
  std::vector<std::string> wartosci_;
  std::int32_t& skala_;
  std::function<void()> przerysuj_;
  // The multiplier becomes `n` (0 or less: 1), goes to the settings values
  // of the shown displays and to the field; the sketch is repainted.
  void Ustaw(std::int32_t n);
  Edytor& e_;
};

}  // namespace qd6::edytor
