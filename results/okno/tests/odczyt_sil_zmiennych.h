#pragma once
// The bar-force read-out dialog answered as the envelope tests answer it:
// the forces given ticked, the others not, the variants of the envelope
// ("Składniki obwiedni") chosen, OK.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "results/listy/odczyt_sil.h"

namespace qd6::wyniki::testy {

inline void OdczytSilZmiennych(std::map<std::string, std::function<void(ui::Form&)>>& akcje,
                               std::vector<ui::CheckBox TFormOdczytSW::*> zaznaczone) {
  akcje["TFormOdczytSW"] = [zaznaczone](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    for (ui::CheckBox TFormOdczytSW::*c : {&TFormOdczytSW::CheckBoxX, &TFormOdczytSW::CheckBoxY,
                                           &TFormOdczytSW::CheckBoxZ, &TFormOdczytSW::CheckBoxXx,
                                           &TFormOdczytSW::CheckBoxYy, &TFormOdczytSW::CheckBoxZz}) {
      bool tak = false;
      for (auto z : zaznaczone) tak = tak || z == c;
      (d.*c).SetChecked(tak);
    }
    d.RadioButtonZmienne.Click();
    d.ButtonOK.Click();
  };
}

}  // namespace qd6::wyniki::testy
