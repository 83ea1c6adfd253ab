#include "results/okno/grunt/dialog_dlugosci_lawy.h"

#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "results/okno/dialogi_widoku.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

std::string Dlugosc(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }

}  // namespace

TFormDlLawy::TFormDlLawy(Wyniki& w, double L) : Form("TFormDlLawy"), w_(w) {
  SetCaption("Ława");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelDl.SetCaption("Długość: " + Dlugosc(w, L) + " m");
  LabelDodaj.SetCaption("dodaj: ");
  EditDl.SetText(Dlugosc(w, w.DlugoscDodatkowaLawy) + " m");
  SpeedButtonZero.SetCaption("Z");
  SpeedButtonZero.SetHint("Zerowanie");
  SpeedButtonZero.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {
      &LabelDl,
      ui::Row{&LabelDodaj, ui::Spin(EditDl, UpDownDl, 8), &SpeedButtonZero},
      ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK},
  });
  // The arrows step by 0,1 m and keep 0 at least; Enter writes the length
  // back with its unit.
  PodepnijPoleLiczby(w, EditDl, UpDownDl, LabelEnter, ButtonOK, 0.1, 0.0, "", [this] {
    EditDl.SetText(Dlugosc(w_, TekstNaLiczbe(w_.Liczby, EditDl.Text())) + " m");
    PokazZero();
    ButtonOK.SetFocus();
  });
  auto strzalki = UpDownDl.OnClick;
  UpDownDl.OnClick = [this, strzalki](ui::Component* c, ui::UDBtnType b) {
    strzalki(c, b);
    PokazZero();
  };
  EditDl.OnChange = [this](ui::Component*) { PokazZero(); };
  SpeedButtonZero.OnClick = [this](ui::Component*) { EditDl.SetText(w_.Liczby.KropkaDziesietna ? "0.0 m" : "0,0 m"); };
  ButtonOK.OnClick = [this](ui::Component*) {
    w_.DlugoscDodatkowaLawy = TekstNaLiczbe(w_.Liczby, EditDl.Text());
    SetModalResult(ui::mrOk);
  };
  PokazZero();
}

void TFormDlLawy::PokazZero() {
  SpeedButtonZero.SetVisible(std::fabs(TekstNaLiczbe(w_.Liczby, EditDl.Text())) > 0.001);
}

namespace {

const ui::FormRegistration kRejestracjaDlugosciLawy{"Varnel6", "TFormDlLawy", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormDlLawy>(w, 6); });
}};

}  // namespace

}  // namespace qd6::wyniki
