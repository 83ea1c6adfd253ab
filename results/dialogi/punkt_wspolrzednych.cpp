#include "results/dialogi/punkt_wspolrzednych.h"

#include <cmath>
#include <string>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TPunktWspolrzednych& PunktWspolrzednych() {
  static TPunktWspolrzednych p;
  return p;
}

namespace {

struct PoleWspolrzednej {
  ui::SpeedButton* zero;
  ui::Edit* pole;
  ui::UpDown* strzalki;
};

}  // namespace

TFormWspWezla::TFormWspWezla(Wyniki& w) : Form("TFormWspWezla"), w_(w) {
  SetCaption("Punkt");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("Wybierz co wpisujesz");
  RadioButtonWsp.SetCaption("Współrzędne ");
  RadioButtonDodaj.SetCaption("Przyrosty ");
  // An axisymmetric model's first axis is the radius.
  const bool osiowa = w.TypModelu() == TypModeluZadania::OsiowaSymetria;
  const PoleWspolrzednej pola[6] = {{&SpeedButtonX, &EditX, &UpDownX},    {&SpeedButtonY, &EditY, &UpDownY},
                                    {&SpeedButtonZ, &EditZ, &UpDownZ},    {&SpeedButtondX, &EditdX, &UpDowndX},
                                    {&SpeedButtondY, &EditdY, &UpDowndY}, {&SpeedButtondZ, &EditdZ, &UpDowndZ}};
  const char* const napisy[6] = {osiowa ? "R" : "X", "Y", "Z", osiowa ? "dR" : "dX", "dY", "dZ"};
  static const char* const podpowiedzi[3] = {"Przyrost współrzędnej X", "Przyrost współrzędnej Y",
                                             "Przyrost współrzędnej Z"};
  for (int k = 0; k < 6; ++k) {
    const PoleWspolrzednej p = pola[k];
    p.zero->SetCaption(napisy[k]);
    p.zero->SetHint("Zerowanie");
    p.pole->SetText("0,0 m");
    if (k >= 3) p.pole->SetHint(podpowiedzi[k - 3]);
    // Enter reads the number and writes it back in metres; the arrows step
    // it by 1 m, a remainder closer to 0 than 1e-6 being 0.
    p.pole->OnKeyPress = [this, p](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        p.pole->SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, TekstNaLiczbe(w_.Liczby, p.pole->Text())) + " m");
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, true, k);
    };
    p.strzalki->OnClick = [this, p](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(w_.Liczby, p.pole->Text()) + (b == ui::btNext ? 1 : -1);
      if (std::fabs(v) < 1e-6) v = 0;
      p.pole->SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, v) + " m");
      ButtonOK.SetFocus();
    };
    p.zero->OnClick = [p](ui::Component*) {
      p.pole->SetText("0,0 m");
      p.pole->SetFocus();
    };
  }
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie nowego węzła");
  auto wiersze = [&](int od) {
    return ui::Grid(2, {pola[od].zero, ui::Spin(*pola[od].pole, *pola[od].strzalki, 10), pola[od + 1].zero,
                        ui::Spin(*pola[od + 1].pole, *pola[od + 1].strzalki, 10), pola[od + 2].zero,
                        ui::Spin(*pola[od + 2].pole, *pola[od + 2].strzalki, 10)});
  };
  ui::Describe(*this, {
                          &Label1,
                          ui::Row{&RadioButtonWsp, &RadioButtonDodaj},
                          ui::Row{ui::Item(ui::Group(GroupBox1, wiersze(0))).Collapse(),
                                  ui::Item(ui::Group(GroupBox2, wiersze(3))).Collapse()},
                          ui::Group(GroupBoxOK, {ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj,
                                                             &ButtonOK}}),
                      });
  RadioButtonWsp.OnClick = [this](ui::Component*) { RadioButtonWspClick(); };
  RadioButtonDodaj.OnClick = [this](ui::Component*) { RadioButtonWspClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Nowy węzeł/Współrzędne"); };
  // Backspace on OK asks for the advice; the other keys go to the main
  // window.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 2, "Nowy węzeł/Współrzędne");
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  FormActivate();
}

void TFormWspWezla::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TPunktWspolrzednych& p = PunktWspolrzednych();
  auto metry = [this](double v) { return FormatujWartosc(w_.Liczby, 0, 4, 4, v) + " m"; };
  EditX.SetText(metry(p.X));
  EditY.SetText(metry(p.Y));
  EditZ.SetText(metry(p.Z));
  EditdX.SetText(metry(p.dX));
  EditdY.SetText(metry(p.dY));
  EditdZ.SetText(metry(p.dZ));
  // The increments need a point entered before.
  const bool jestPunkt = !w_.WarstwyPretow.Wybor.PunktyWyboru.empty();
  RadioButtonDodaj.SetVisible(jestPunkt);
  if (p.Tryb == 0 || !jestPunkt)
    RadioButtonWsp.SetChecked(true);
  else
    RadioButtonDodaj.SetChecked(true);
  RadioButtonWspClick();
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    (RadioButtonWsp.Checked() ? EditX : EditdX).SetFocus();
}

void TFormWspWezla::RadioButtonWspClick() {
  const bool wsp = RadioButtonWsp.Checked();
  GroupBox1.SetVisible(wsp);
  GroupBox2.SetVisible(!wsp);
  Label1.SetVisible(false);
}

void TFormWspWezla::ButtonOKClick() {
  TPunktWspolrzednych& p = PunktWspolrzednych();
  auto liczba = [this](const ui::Edit& e) { return TekstNaLiczbe(w_.Liczby, e.Text()); };
  const auto& punkty = w_.WarstwyPretow.Wybor.PunktyWyboru;
  p.dX = liczba(EditdX), p.dY = liczba(EditdY), p.dZ = liczba(EditdZ);
  if (RadioButtonWsp.Checked() || punkty.empty()) {
    p.Tryb = 0;
    p.X = liczba(EditX), p.Y = liczba(EditY), p.Z = liczba(EditZ);
  } else {
    p.Tryb = 1;
    const auto& o = punkty.back().P;
    p.X = o[0] + p.dX, p.Y = o[1] + p.dY, p.Z = o[2] + p.dZ;
  }
  SetModalResult(ui::mrOk);
}

bool DodajPunktWspolrzednymi(Wyniki& w) {
  TFormWspWezla f(w);
  if (PokazDialogWMiejscu(w, f) != ui::mrOk) return false;
  const TPunktWspolrzednych& p = PunktWspolrzednych();
  TPunktWyboru q;
  q.P = {p.X, p.Y, p.Z};
  w.WarstwyPretow.Wybor.PunktyWyboru.push_back(q);
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaPunktu = RejestracjaFormy<TFormWspWezla>("TFormWspWezla");

}  // namespace

}  // namespace qd6::wyniki
