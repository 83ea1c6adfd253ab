// The working-area dialog.
#include "komunikaty/okno_obszaru.h"

#include <algorithm>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

TFormObszar::TFormObszar() : Form("TFormObszar") {
  SetCaption("Obszar roboczy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Część rysunku zajęta przez model");
  UpDown1.Min = -1000;
  UpDown1.Max = 1000;
  CheckBoxWszystkie.SetCaption("Dla wszystkich");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ui::Describe(*this, {&Label1, ui::Row{ui::Spin(EditObszar, UpDown1, 8), &CheckBoxWszystkie},
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // Digits, Backspace and Enter; Enter completes "%" and closes with OK.
  EditObszar.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditObszar.SetText(EditObszar.Text() + " %");
      SetModalResult(ui::mrOk);
      return;
    }
    FiltrujZnakLiczby(true, false, k);
  };
  UpDown1.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    // The field holds whole percents (its keys are digits only).
    int v = std::atoi(EditObszar.Text().c_str()) + (b == ui::btNext ? 1 : -1);
    v = std::clamp(v, 50, 95);
    EditObszar.SetText(std::to_string(v) + "%");
  };
  CheckBoxWszystkie.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (Porada) Porada();
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 8) {
      if (Porada) Porada();
    } else if (Skroty) {
      Skroty(k);
    }
  };
  OnActivate = [this](ui::Component*) { EditObszar.SetFocus(); };
}

void RysujObszarRoboczy(ui::Canvas& c, int w, int h, double f) {
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psDot;
  c.Pen.Color = ui::clSilver;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsClear;
  c.Rectangle(Zaokraglij((1 - f) * w / 2), Zaokraglij((1 - f) * h / 2), Zaokraglij((1 + f) * w / 2),
              Zaokraglij((1 + f) * h / 2));
  c.Pen.Style = ui::psSolid;
}

namespace {

const ui::FormRegistration kRejestracjaObszaru{"wspólne", "TFormObszar", [] { return ui::MakeSample<TFormObszar>(); }};

}  // namespace

}  // namespace qd6
