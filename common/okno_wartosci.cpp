// The one-value dialog of the view settings.
#include "common/okno_wartosci.h"

#include "common/komunikat.h"

namespace qd6 {

TFormOdchylka::TFormOdchylka(const std::string& naglowek, const std::string& etykieta, const std::string& tekst)
    : Form("TFormOdchylka") {
  SetCaption(naglowek);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(230, 84);
  Label1.SetBounds(8, 12, 100, 16);
  Label1.SetCaption(etykieta);
  EditOdchylka.SetBounds(112, 8, 108, 21);
  EditOdchylka.SetText(tekst);
  BitBtnOK.SetBounds(24, 48, 88, 25);
  BitBtnOK.SetKind(ui::bkOK);
  BitBtnOK.SetDefault(true);
  BitBtnAnuluj.SetBounds(120, 48, 88, 25);
  BitBtnAnuluj.SetCaption("Anuluj");
  BitBtnAnuluj.SetModalResult(ui::mrCancel);
  BitBtnAnuluj.SetCancel(true);
  SetActiveControl(&EditOdchylka);
}

bool PokazOknoWartosci(const std::string& naglowek, const std::string& etykieta, std::string& tekst,
                       ui::TPoint& miejsce) {
  TFormOdchylka d(naglowek, etykieta, tekst);
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  const bool ok = d.ShowModal() == ui::mrOk;
  miejsce = {d.Left(), d.Top()};
  if (ok) tekst = d.EditOdchylka.Text();
  return ok;
}

}  // namespace qd6
