#include "results/okno/warianty/numer_wariantu.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/rejestracja_formy.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormNumerWar::TFormNumerWar(Wyniki& w) : Form("TFormNumerWar"), w_(w) {
  SetCaption("Numer Wariantu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RadioButtonStart.SetCaption("Pierwszy");
  RadioButtonEnd.SetCaption("Ostatni");
  CheckBoxBaz.SetCaption("Tylko bazowe");
  CheckBoxBaz.SetChecked(true);
  EditOpis.SetReadOnly(true);
  EditOpis.SetColor(ui::clYellow);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The number with its arrows over "Tylko bazowe", the first and the
  // last variant beside them; the variant's description and the Enter
  // prompt under them; OK and "Anuluj" in a column at the right.
  ui::Describe(*this, ui::Row{ui::Column{ui::Row{ui::Column{ui::Spin(EditNr, UpDownNr, 7), &CheckBoxBaz},
                                                 ui::Column{&RadioButtonStart,
                                                            ui::Item(&RadioButtonEnd).Texts({"Ostatni (9999)"})}},
                                         ui::Chars(EditOpis, 34).Fill(), &LabelEnter},
                              ui::Column{ui::Item(&ButtonOK).MinWidth(64).Fill(), ui::Item(&SpeedButtonAnuluj).Fill()}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  EditNr.OnChange = [this](ui::Component*) { EditNrChange(); };
  EditNr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditNrKeyPress(k); };
  UpDownNr.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownNrClick(b == ui::btNext); };
  RadioButtonStart.OnClick = [this](ui::Component*) { RadioButtonStartClick(); };
  RadioButtonEnd.OnClick = [this](ui::Component*) { RadioButtonEndClick(); };
  CheckBoxBaz.OnClick = [this](ui::Component*) { CheckBoxBazClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    nazwy_.clear();
    SetModalResult(ui::mrAbort);
  };
}

int TFormNumerWar::Numer() const {
  int n = 0;
  for (char z : EditNr.Text()) {
    if (z < '0' || z > '9') break;
    n = std::min(n * 10 + (z - '0'), 1000000);
  }
  return n;
}

int TFormNumerWar::Ostatni() const {
  const int B = w_.LiczbaBazowych(), A = w_.LiczbaDodanych();
  return !CheckBoxBaz.Visible() || CheckBoxBaz.Checked() ? B : B + A;
}

void TFormNumerWar::UstawNumer(int n) { EditNr.SetText(std::to_string(n)); }

void TFormNumerWar::FormActivate() {
  nazwy_.clear();
  std::vector<TSchematObciazen> war;
  const PlikZadania plik = w_.Plik("WAR", sizeof(TSchematObciazen));
  if (plik.Istnieje() && CzytajPlik(w_, plik, war))
    for (const TSchematObciazen& s : war) nazwy_.push_back(s.Nazwa.Tekst());
  const int B = w_.LiczbaBazowych(), A = w_.LiczbaDodanych();
  CheckBoxBaz.SetVisible(A > 0);
  RadioButtonEnd.SetCaption("Ostatni (" + std::to_string(B) + ")");
  const std::int32_t ostatni = w_.NaglowekZadania.AktualnySchemat;
  if (ostatni <= 0) {
    RadioButtonStart.SetChecked(true);
    RadioButtonStartClick();
  } else {
    UstawNumer(ostatni);
  }
  ButtonOK.SetFocus();
}

void TFormNumerWar::EditNrChange() {
  const int n = Numer(), B = w_.LiczbaBazowych();
  RadioButtonStart.SetChecked(false);
  RadioButtonEnd.SetChecked(false);
  if (n == 1) RadioButtonStart.SetChecked(true);
  if (n == Ostatni()) RadioButtonEnd.SetChecked(true);
  // A base variant is a load case of the model editor.
  SetCaption(n > B ? "Numer Wariantu" : "Numer obciążenia w module DANE");
  EditOpis.SetText(n >= 1 && n <= static_cast<int>(nazwy_.size()) ? nazwy_[static_cast<std::size_t>(n - 1)] : "");
}

void TFormNumerWar::EditNrKeyPress(ui::KeyChar& k) {
  RadioButtonStart.SetChecked(false);
  RadioButtonEnd.SetChecked(false);
  if (k == '\r') {
    k = 0;
    LabelEnter.SetVisible(false);
    ButtonOKClick();
    return;
  }
  FiltrujZnakLiczby(true, false, k);
  LabelEnter.SetVisible(true);
}

void TFormNumerWar::UpDownNrClick(bool wGore) {
  RadioButtonStart.SetChecked(false);
  RadioButtonEnd.SetChecked(false);
  LabelEnter.SetVisible(false);
  const int B = w_.LiczbaBazowych(), A = w_.LiczbaDodanych();
  const int gora = CheckBoxBaz.Visible() && CheckBoxBaz.Checked() ? B : B + A;
  int n = Numer() + (wGore ? 1 : -1);
  if (n < 1) n = gora;
  if (n > gora) n = 1;
  UstawNumer(n);
  ButtonOK.SetFocus();
}

void TFormNumerWar::RadioButtonStartClick() { UstawNumer(1); }

void TFormNumerWar::RadioButtonEndClick() { UstawNumer(Ostatni()); }

void TFormNumerWar::CheckBoxBazClick() {
  const int B = w_.LiczbaBazowych(), A = w_.LiczbaDodanych();
  RadioButtonEnd.SetCaption("Ostatni (" + std::to_string(CheckBoxBaz.Checked() ? B : B + A) + ")");
}

void TFormNumerWar::ButtonOKClick() {
  if (EditNr.Text().empty()) {
    // An empty number is no whole number: the error of the number
    // conversion, and the dialog stays open.
    ui::App().HandleException("'' nie jest poprawną wartością liczbową");
    return;
  }
  const int B = w_.LiczbaBazowych(), A = w_.LiczbaDodanych();
  int n = Numer();
  if (CheckBoxBaz.Visible() && CheckBoxBaz.Checked()) n = std::min(n, B);
  n = std::min(n, B + A);
  w_.BiezacyWariant = n;
  w_.NaglowekZadania.AktualnySchemat = n;
  ZapiszNaglowekZadania(w_);
  nazwy_.clear();
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaNumeruWariantu = RejestracjaFormy<TFormNumerWar>("TFormNumerWar");

}  // namespace

}  // namespace qd6::wyniki
