#include "editor/okno/okno_naciagu.h"

#include <cmath>
#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/zestaw_okien/pola_liczbowe.h"

namespace qd6::edytor {

namespace {

double Liczba(const Edytor& e, const ui::Edit& p) {
  const double v = TekstNaLiczbe(e.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}

std::string Tekst(const Edytor& e, double v, const char* jednostka) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + jednostka; }

}  // namespace

TFormNaciag::TFormNaciag(Edytor& e, const obciazenia::WzorNaciagu& wzor) : Form("TFormNaciag"), e_(e) {
  SetCaption("Obciążenie montażowe");
  SetBorderStyle(ui::bsDialog);
  LabelD.SetBounds(8, 12, 120, 16);
  LabelD.SetCaption("Różnica wymiarów");
  EditD.SetBounds(130, 8, 90, 21);
  EditD.SetText(wzor.Sila ? "0 mm" : Tekst(e, wzor.Wartosc, " mm"));
  UpDownD.SetBounds(220, 8, 16, 21);
  LabelLub.SetBounds(100, 34, 30, 16);
  LabelLub.SetCaption("lub");
  LabelS.SetBounds(8, 56, 120, 16);
  LabelS.SetCaption("Siła napinająca");
  EditS.SetBounds(130, 52, 90, 21);
  EditS.SetText(wzor.Sila ? Tekst(e, wzor.Wartosc, " kN") : "0 kN");
  UpDownS.SetBounds(220, 52, 16, 21);
  // A value typed in one field clears the other.
  EditD.OnChange = [this](ui::Component*) {
    if (zmiana_) return;
    zmiana_ = true;
    EditS.SetText("0 kN");
    zmiana_ = false;
  };
  EditS.OnChange = [this](ui::Component*) {
    if (zmiana_) return;
    zmiana_ = true;
    EditD.SetText("0 mm");
    zmiana_ = false;
  };
  UstawPoleLiczbowe(e, EditD, LabelEnter, true, 4, " mm", [this] { ButtonOK.SetFocus(); });
  UstawPoleLiczbowe(e, EditS, LabelEnter, true, 4, " kN", [this] { ButtonOK.SetFocus(); });
  UpDownD.OnClick = [this, &e](ui::Component*, ui::UDBtnType b) {
    double v = Liczba(e_, EditD) + (b == ui::btNext ? 1 : -1);
    if (std::fabs(v) < 1e-4) v = 0;
    EditD.SetText(Tekst(e, v, " mm"));
    ButtonOK.SetFocus();
  };
  UpDownS.OnClick = [this, &e](ui::Component*, ui::UDBtnType b) {
    double v = Liczba(e_, EditS) + (b == ui::btNext ? 1 : -1);
    if (v < 1e-6) v = 0;
    EditS.SetText(Tekst(e, v, " kN"));
    ButtonOK.SetFocus();
  };
  LabelEnter.SetBounds(8, 84, 150, 16);
  LabelEnter.SetCaption("Zakończ klawisem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(80, 104, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(160, 104, 76, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    const double s = Liczba(e_, EditS);
    Wzor.Sila = s != 0 ? 1 : 0;
    Wzor.Wartosc = static_cast<float>(s != 0 ? s : Liczba(e_, EditD));
    SetModalResult(ui::mrOk);
  };
  SetClientSize(246, 137);
  SetColor(KolorTlaOkien());
}

}  // namespace qd6::edytor
