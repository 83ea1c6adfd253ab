// The "?" buttons of the start dialogs of walls, plates and shells: one
// beside each region kind, the circle type, the file and underlay buttons,
// the material, the thickness and the note, and the dialog's own start
// hint. The keywords are the wall dialog's; the plate and shell dialogs
// give theirs where they differ.
#include <algorithm>
#include <string>

#include "editor/okno/nowy/start_obszaru.h"
#include "editor/porady.h"

namespace qd6::edytor {

void TFormStartObszaru::ZbudujPorady() {
  auto stale = [](const char* haslo) { return [h = std::string(haslo)] { return h; }; };
  DodajPorade(RadioProsty, "SpeedButtonProsty", stale("Obszar prosty"));
  DodajPorade(RadioCzworokat, "SpeedButtonCzworo", stale("Obszar czworokątny"));
  DodajPorade(RadioTrojkat, "SpeedButtonTroj", stale("Obszar trójkątny"));
  DodajPorade(RadioLuk, "SpeedButtonLuk", stale("Obszar łukowy"));
  DodajPorade(RadioKolo, "SpeedButtonKolo", stale("Obszar kołowy"));
  DodajPorade(ComboBoxTyp, "SpeedButtonKoloTyp",
              [this] { return std::string("Obszar kołowy typ ") + "ABCD"[TypKola() % 4]; });
  DodajPorade(RadioElipsa, "SpeedButtonEli", stale("Obszar eliptyczny"));
  DodajPorade(RadioPliki, "SpeedButtonPliki", stale("Płaski z plików"));
  DodajPorade(SpeedButtonCAD, "SpeedButtonHelpCAD", stale("Podkład DXF"));
  DodajPorade(GroupBoxMaterial, "SpeedButtonBet", stale("Materiał w modelu"), &SpeedButtonStal);
  DodajPorade(EditGr, "SpeedButtonGrubosc", stale("Grubość tarczy"), &UpDownGr);
  DodajPorade(CheckBoxNotka, "SpeedButtonNotka", stale("Notka"));
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 0, HasloStartowe);
    ButtonOK.SetFocus();
  };
}

void TFormStartObszaru::DodajPorade(ui::Control& obok, const std::string& nazwa, std::function<std::string()> haslo,
                                    const ui::Control* miejsce) {
  // In the container of what it stands beside (the material's "?" in the
  // material group, beside the material button).
  auto b = std::make_unique<ui::SpeedButton>((miejsce ? miejsce : &obok)->Parent(), nazwa);
  b->SetCaption("?");
  b->OnClick = [this, &obok](ui::Component*) {
    for (const Porada& p : porady_)
      if (p.obok == &obok && p.haslo) PokazPorade(e_, 2, p.haslo());
    ButtonOK.SetFocus();
  };
  porady_.push_back({std::move(b), &obok, miejsce ? miejsce : &obok, std::move(haslo)});
}

void TFormStartObszaru::ZmienPorade(const ui::Control& obok, std::function<std::string()> haslo) {
  for (Porada& p : porady_)
    if (p.obok == &obok) p.haslo = std::move(haslo);
}

ui::SpeedButton* TFormStartObszaru::PrzyciskPorady(const ui::Control& c) const {
  for (const Porada& p : porady_)
    if (p.obok == &c) return p.przycisk.get();
  return nullptr;
}

void TFormStartObszaru::PokazPorady() {
  for (Porada& p : porady_) p.przycisk->SetVisible(p.obok->Visible() && p.haslo && !p.haslo().empty());
}

ui::Item TFormStartObszaru::ZPorada(const ui::Item& it, const ui::Control& obok) const {
  ui::SpeedButton* b = PrzyciskPorady(obok);
  if (!b) return it;
  ui::Row r{it, b};
  r.Gap(2);
  return r;
}

}  // namespace qd6::edytor
