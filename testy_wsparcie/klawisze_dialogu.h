#pragma once
// What a user does in a dialog's fields: types a text key by key and ends
// it with Enter, or picks the item of a list that reads a text.
#include <gtest/gtest.h>

#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::testy {

inline void WpiszZEnterem(ui::WinControl& e, const std::string& t) {
  ui::Form& f = *e.OwnerForm();
  if (auto* edit = dynamic_cast<ui::Edit*>(&e)) edit->SetText("");
  if (auto* combo = dynamic_cast<ui::ComboBox*>(&e)) combo->UserSetText("");
  f.SetActiveControl(&e);
  for (char c : t) f.PressKey(&e, 0, 0, static_cast<unsigned char>(c));
  f.PressKey(&e, ui::VK_RETURN, 0, '\r');
}

inline void WybierzPozycje(ui::ComboBox& c, const std::string& tekst) {
  for (int i = 0; i < c.Items().Count(); ++i)
    if (c.Items()[i] == tekst) return c.UserSelect(i);
  ADD_FAILURE() << "no item " << tekst;
}

}  // namespace qd6::testy
