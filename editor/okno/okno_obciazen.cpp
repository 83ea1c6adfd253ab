#include "editor/okno/okno_obciazen.h"

#include <cmath>
#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/schematy.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

// The whole number of the field; an empty field or one without a number
// reads as 0 and is refused as zero.
std::int32_t NumerPola(const ui::Edit& pole) {
  return static_cast<std::int32_t>(std::lround(TekstNaLiczbe(pole.Text())));
}

}  // namespace

TFormNowySch::TFormNowySch(Edytor& e) : Form("TFormNowySch"), e_(e) {
  SetCaption("Nowe obciążenie");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(250, 110);
  LabelJako.SetBounds(12, 16, 40, 16);
  LabelJako.SetCaption("Jako");
  EditNr.SetBounds(56, 12, 60, 21);
  EditNr.SetText("1");
  UpDownNr.SetBounds(117, 12, 16, 21);
  LabelEnter.SetBounds(12, 44, 200, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(12, 76, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetBounds(90, 76, 25, 25);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetBounds(160, 76, 80, 25);
  ButtonOK.SetCaption("OK");

  EditNr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EnterNr();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(true, false, k);
  };
  UpDownNr.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(b); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SetColor(KolorTlaOkien());
}

void TFormNowySch::EnterNr() {
  LabelEnter.SetVisible(false);
  if (!obciazenia::NumerNowegoSchematuPoprawny(e_, NumerPola(EditNr))) {
    EditNr.SetText("1");
    return;
  }
  ButtonOK.SetFocus();
}

void TFormNowySch::Strzalka(ui::UDBtnType b) {
  LabelEnter.SetVisible(false);
  const std::int32_t ostatni = e_.Naglowek().LiczbaSchematow + 1;
  std::int32_t n = NumerPola(EditNr) + (b == ui::btNext ? 1 : -1);
  if (n < 1) n = ostatni;
  if (n > ostatni) n = 1;
  EditNr.SetText(std::to_string(n));
  ButtonOK.SetFocus();
}

void TFormNowySch::ButtonOKClick() {
  // A number typed without Enter is checked here as well: the opener takes
  // only 1 to C + 1.
  if (!obciazenia::NumerNowegoSchematuPoprawny(e_, NumerPola(EditNr))) {
    EditNr.SetText("1");
    return;
  }
  TNaglowekZadania& h = e_.Naglowek();
  if (h.LiczbaWariantowDodanych > 0) {
    if (!KomunikatEdytora("PYTANIE", "Dodatkowe warianty zostaną usunięte", "Kontynuować?", "Tak", "Nie")) return;
    UsunWariantyDodane(e_);
    e_.BiezacySchemat = NowyRekordSchematu();
    if (!e_.SchematBezObciazen) e_.AktualnySchemat = h.LiczbaSchematow + 1;
    ZapiszNaglowekZadania();
  }
  SetModalResult(ui::mrOk);
}

bool NowySchematPodNumerem(TFormDane& okno, Edytor& e) {
  okno.KoniecTrybuEdycji(false, false);
  std::int32_t n = 0;
  {
    TFormNowySch d(e);
    const ui::TPoint p = ui::Mouse().CursorPos();
    d.SetBounds(p.X - 150, p.Y, d.Width(), d.Height());
    if (d.ShowModal() == ui::mrOk) n = NumerPola(d.EditNr);
  }
  okno.KoniecTrybuEdycji(true, true);
  if (n == 0) return false;
  if (!obciazenia::NowySchemat(e, n)) return false;
  okno.PaintBoxSzkic.Invalidate();
  return true;
}

}  // namespace qd6::edytor
