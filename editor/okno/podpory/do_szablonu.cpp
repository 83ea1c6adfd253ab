#include "editor/okno/podpory/do_szablonu.h"

#include "common/komunikat.h"

namespace qd6::edytor {

TFormDoSzablonu::TFormDoSzablonu() : Form("TFormDoSzablonu") {
  SetCaption("Do szablonu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(300, 100);
  CheckBoxSlupy.SetBounds(12, 12, 276, 18);
  CheckBoxSlupy.SetCaption("Słupy - będą wybrane automatycznie");
  CheckBoxSciany.SetBounds(12, 38, 276, 18);
  CheckBoxSciany.SetCaption("Ściany - trzeba je wybrać ręcznie");
  CheckBoxSlupy.SetChecked(true);
  CheckBoxSciany.SetChecked(true);
  ButtonOK.SetBounds(110, 66, 80, 26);
  ButtonOK.SetCaption("OK");
  auto doOK = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = doOK;
  CheckBoxSlupy.OnClick = doOK;
  CheckBoxSciany.OnClick = doOK;
  ButtonOK.OnClick = [this](ui::Component*) {
    SetModalResult(CheckBoxSlupy.Checked() || CheckBoxSciany.Checked() ? ui::mrOk : ui::mrAbort);
  };
}

}  // namespace qd6::edytor
