#include "results/design/stal_forma_dane_stali.h"

#include "common/komunikat.h"
#include "common/liczby.h"
#include "results/dialogi/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TFormDaneStali::TFormDaneStali() : Form("TFormDaneStali") {
  SetCaption("Właściwości stali");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(260, 190);
  LabelFy.SetCaption("Granica plastyczności fy");
  LabelFy.SetBounds(8, 10, 140, 16);
  EditFy.SetBounds(160, 8, 90, 21);
  EditFy.SetText("235 MPa");
  LabelFu.SetCaption("Wytrzymałość fu");
  LabelFu.SetBounds(8, 38, 140, 16);
  EditFu.SetBounds(160, 36, 90, 21);
  EditFu.SetText("360 MPa");
  LabelOpis.SetCaption("Opis");
  LabelOpis.SetBounds(8, 66, 140, 16);
  EditOpis.SetBounds(160, 64, 90, 21);
  EditOpis.SetMaxLength(10);
  RadioButtonGoraco.SetCaption("Walcowana na gorąco");
  RadioButtonGoraco.SetBounds(8, 96, 200, 17);
  RadioButtonGoraco.SetChecked(true);
  RadioButtonZimno.SetCaption("Walcowana na zimno");
  RadioButtonZimno.SetBounds(8, 118, 200, 17);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(170, 150, 80, 25);
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(80, 150, 80, 25);
  OnShow = [this](ui::Component*) { FormShow(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  auto filtr = [](ui::Component*, ui::KeyChar& k) { FiltrujKlawiszMnoznika(k); };
  EditFy.OnKeyPress = filtr;
  EditFu.OnKeyPress = filtr;
}

void TFormDaneStali::FormShow() {
  // Under the Polish code only the design strength is asked for.
  if (!Stan().Stal.NormaStaliEN) {
    LabelFy.SetVisible(false);
    EditFy.SetVisible(false);
    LabelOpis.SetVisible(false);
    EditOpis.SetVisible(false);
    LabelFu.SetCaption("obliczeniowa fd");
  }
}

void TFormDaneStali::ButtonOKClick() {
  const bool en = Stan().Stal.NormaStaliEN;
  const double fy = TekstNaLiczbe(EditFy.Text()), fu = TekstNaLiczbe(EditFu.Text());
  if (en) {
    if (fy == 0) {
      Komunikat("UWAGA", "Granica plastyczności nie może być zerem");
      EditFy.SetText("200 MPa");
      EditFy.SetFocus();
      return;
    }
    if (fu == 0) {
      Komunikat("UWAGA", "Wytrzymałość nie może być zerem");
      EditFu.SetText("210 MPa");
      EditFu.SetFocus();
      return;
    }
    if (!(fu > fy + 5)) {
      Komunikat("UWAGA", "Wytrzymałość musi by większa od", "granicy plastyczności");
      EditFu.SetFocus();
      return;
    }
  } else if (fu == 0) {
    Komunikat("UWAGA", "Wytrzymałość nie może być zerem");
    EditFu.SetText("200 MPa");
    EditFu.SetFocus();
    return;
  }
  if (EditOpis.Text().empty()) EditOpis.SetText("Inna");
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki
