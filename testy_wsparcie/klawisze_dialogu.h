#pragma once
// What a user does in a dialog's fields: types a text key by key and ends
// it with Enter, or picks the item of a list that reads a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::testy {

inline void WpiszZEnterem(ui::WinControl& e, const std::string& t) {
  ui::Form& f = *e.OwnerForm();
  if (auto* edit = dynamic_cast<ui::Edit*>(&e)) edit->SetText("");
  if (auto* combo = dynamic_cast<ui::ComboBox*>(&e)) combo->UserSetText("");
  f.SetActiveControl(&e);
  for (char c : t) f.PressKey(&e, 0, 0, static_cast<unsigned char>(c));
  f.PressKey(&e, ui::VK_RETURN, 0, '\r');
}

// The names of the controls Tab walks through from `start` until it comes
// back to it (at most 200 steps), `start` first.
inline std::vector<std::string> KolejnoscTabulatora(ui::WinControl& start) {
  ui::Form& f = *start.OwnerForm();
  f.SetActiveControl(&start);
  std::vector<std::string> nazwy{start.Name()};
  for (int i = 0; i < 200; ++i) {
    f.PressKey(f.ActiveControl(), ui::VK_TAB, 0, 0);
    if (!f.ActiveControl() || f.ActiveControl() == &start) break;
    nazwy.push_back(f.ActiveControl()->Name());
  }
  return nazwy;
}

// Whether the names `oczekiwane` come in this order in `kolejnosc` (each
// there); the first one missing or out of order otherwise.
inline ::testing::AssertionResult WKolejnosci(const std::vector<std::string>& kolejnosc,
                                              const std::vector<std::string>& oczekiwane) {
  auto od = kolejnosc.begin();
  for (const std::string& n : oczekiwane) {
    od = std::find(od, kolejnosc.end(), n);
    if (od == kolejnosc.end()) return ::testing::AssertionFailure() << n << " missing or out of order";
  }
  return ::testing::AssertionSuccess();
}

inline void WybierzPozycje(ui::ComboBox& c, const std::string& tekst) {
  for (int i = 0; i < c.Items().Count(); ++i)
    if (c.Items()[i] == tekst) return c.UserSelect(i);
  ADD_FAILURE() << "no item " << tekst;
}

// Every control of the form a user can reach (shown and enabled, and so
// is all that holds it), but those in `pomin`, handed to `pracuj`, which
// works it as a user would and says whether it did. Stops once the form
// has a modal result. How many controls were worked.
inline int PracujKazdaKontrolka(ui::Form& f, const std::vector<const ui::Control*>& pomin,
                                const std::function<bool(ui::Control&)>& pracuj) {
  auto dostepna = [](const ui::Control& c) {
    for (const ui::Control* k = &c; k; k = k->Parent())
      if (!k->Visible() || !k->Enabled()) return false;
    return true;
  };
  std::vector<ui::Component*> kolejka{&f};
  std::vector<ui::Control*> kontrolki;
  while (!kolejka.empty()) {
    ui::Component* c = kolejka.back();
    kolejka.pop_back();
    for (ui::Component* k : c->Components()) kolejka.push_back(k);
    if (auto* k = dynamic_cast<ui::Control*>(c)) kontrolki.push_back(k);
  }
  int praca = 0;
  for (ui::Control* c : kontrolki) {
    if (f.GetModalResult() != 0) break;
    if (std::find(pomin.begin(), pomin.end(), c) != pomin.end() || !dostepna(*c)) continue;
    if (pracuj(*c)) ++praca;
  }
  return praca;
}

// The same through the ui layer's user events: an edit typed into ("7"
// and Enter; a read-only one left), another item of a list chosen, both
// arrows pressed, a box, button or radio clicked.
inline int PracujKazdaKontrolka(ui::Form& f, const std::vector<const ui::Control*>& pomin) {
  return PracujKazdaKontrolka(f, pomin, [](ui::Control& c) {
    if (auto* e = dynamic_cast<ui::Edit*>(&c)) {
      if (e->ReadOnly()) return false;
      WpiszZEnterem(*e, "7");
    } else if (auto* l = dynamic_cast<ui::ComboBox*>(&c)) {
      if (l->Items().Count() < 2) return false;
      l->UserSelect((l->ItemIndex() + 1) % l->Items().Count());
    } else if (auto* u = dynamic_cast<ui::UpDown*>(&c)) {
      u->UserClick(ui::btNext);
      u->UserClick(ui::btPrev);
    } else if (dynamic_cast<ui::CheckBox*>(&c) || dynamic_cast<ui::RadioButton*>(&c) ||
               dynamic_cast<ui::SpeedButton*>(&c) || dynamic_cast<ui::Button*>(&c)) {
      c.Click();
    } else {
      return false;
    }
    return true;
  });
}

}  // namespace qd6::testy
