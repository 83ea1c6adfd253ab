#include "editor/okno/podpory/do_szablonu.h"

#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormDoSzablonu::TFormDoSzablonu() : Form("TFormDoSzablonu") {
  SetCaption("Do szablonu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  CheckBoxSlupy.SetCaption("Słupy - będą wybrane automatycznie");
  CheckBoxSciany.SetCaption("Ściany - trzeba je wybrać ręcznie");
  CheckBoxSlupy.SetChecked(true);
  CheckBoxSciany.SetChecked(true);
  ButtonOK.SetCaption("OK");
  // The two boxes under each other, OK centred under them.
  ui::Describe(*this, {&CheckBoxSlupy, &CheckBoxSciany, ui::Row{ui::Stretch(), &ButtonOK, ui::Stretch()}});
  auto doOK = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = doOK;
  CheckBoxSlupy.OnClick = doOK;
  CheckBoxSciany.OnClick = doOK;
  ButtonOK.OnClick = [this](ui::Component*) {
    SetModalResult(CheckBoxSlupy.Checked() || CheckBoxSciany.Checked() ? ui::mrOk : ui::mrAbort);
  };
}

namespace {

const ui::FormRegistration kRejestracjaDoSzablonu{"Tobrin6", "TFormDoSzablonu",
                                                  [] { return ui::MakeSample<TFormDoSzablonu>(); }};

}  // namespace

}  // namespace qd6::edytor
