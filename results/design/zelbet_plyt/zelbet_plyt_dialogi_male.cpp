// The strength and steel-property dialogs and the reinforcement read-out
// dialog.
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

void KlawiszOK(const Wyniki& w, ui::KeyChar& k) {
  if (w.Sufler.ButtonZamknijKeyPress) w.Sufler.ButtonZamknijKeyPress(k);
}

}  // namespace

// ---------------------------------------------------------------------------
// TFormFcdFck

TFormFcdFck::TFormFcdFck(Wyniki& w) : Form("TFormFcdFck"), w_(w) {
  SetCaption("Wytrzymałości");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("fyd");
  EditFcd.SetHint("Wytrzymałość obliczeniowa");
  Label2.SetCaption("fyk");
  EditFck.SetHint("Wytrzymałość charakterystyczna");
  SpeedButtonWybor.SetCaption("Wybierz na modelu");
  SpeedButtonWybor.SetVisible(false);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie wartości");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  // The labels as the callers name the two values (strengths, stresses,
  // an angle); OK and "Anuluj" at the right of the values.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Grid(2, {ui::Item(&Label1).Texts({"Sigma X", "Kąt"}),
                                                       ui::Spin(EditFcd, UpDownFcd, 10),
                                                       ui::Item(&Label2).Texts({"Sigma Y"}),
                                                       ui::Spin(EditFck, UpDownFck, 10)}),
                                          &SpeedButtonWybor, &LabelEnter},
                               ui::Column{&ButtonOK, &SpeedButtonAnuluj}}});

  OnShow = [this](ui::Component*) {
    if (w_.Dialogi.FokusNaOK)
      ButtonOK.SetFocus();
    else
      EditFcd.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOK(w_, k); };
  SpeedButtonWybor.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  EditFcd.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter, Kat() || Naprezenia())) Enter(EditFcd);
  };
  EditFck.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter, Naprezenia())) Enter(EditFck);
  };
  UpDownFcd.OnClick = [this](ui::Component*, ui::UDBtnType b) { Krok(EditFcd, b == ui::btNext, true); };
  UpDownFck.OnClick = [this](ui::Component*, ui::UDBtnType b) { Krok(EditFck, b == ui::btNext, false); };
}

void TFormFcdFck::Enter(ui::Edit& e) {
  const double v = TekstNaLiczbe(w_.Liczby, e.Text());
  if (Kat() && &e == &EditFcd)
    e.SetText(G4(w_, v) + "°");
  else if (Naprezenia())
    e.SetText(std::to_string(static_cast<long>(std::lround(v))));
  else
    e.SetText(Mpa(w_, v));
  ButtonOK.SetFocus();
}

void TFormFcdFck::Krok(ui::Edit& e, bool wGore, bool pierwsze) {
  LabelEnter.SetVisible(false);
  const double v = TekstNaLiczbe(w_.Liczby, e.Text()) + (wGore ? 1 : -1);
  if (Kat() && pierwsze)
    e.SetText(G4(w_, v) + "°");
  else
    e.SetText(Mpa(w_, std::max(v, 1.0)));
  ButtonOK.SetFocus();
}

void TFormFcdFck::ButtonOKClick() {
  if (Kat()) {
    const double a = TekstNaLiczbe(w_.Liczby, EditFcd.Text()) * M_PI / 180;
    if (a == 0) {
      Komunikat(w_, "UWAGA", "Kąt nie może być zerem");
      EditFcd.SetText("10°");
      EditFcd.SetFocus();
      return;
    }
    auto& p = w_.PunktyInnegoUkladu;
    p.resize(2, std::array<double, 5>{});
    p[1][2] = 1;
    p[1][3] = std::sin(a) / std::cos(a);
    SetModalResult(ui::mrOk);
    return;
  }
  if (Caption() == "Wytrzymałości" && !WytrzymalosciPoprawne(w_, EditFcd, EditFck)) return;
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------------------
// TFormDaneStali

TFormDaneStali::TFormDaneStali(const Wyniki& w) : Form("TFormDaneStali"), w_(w) {
  SetCaption("Właściwości stali");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelFy1.SetCaption("Granica");
  LabelFy2.SetCaption("plastyczności fy");
  EditFy.SetText("235 MPa");
  LabelFu1.SetCaption("Wytrzymałość");
  LabelFu2.SetCaption("na rozciąganie fu");
  EditFu.SetText("360 MPa");
  RadioButtonGoraco.SetCaption("Walcowana na gorąco");
  RadioButtonGoraco.SetChecked(true);
  RadioButtonZimno.SetCaption("Walcowana na zimno");
  LabelOpis.SetCaption("Opis");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ui::Describe(*this, {ui::Grid(2, {ui::Column{&LabelFy1, &LabelFy2}.Gap(0), ui::Spin(EditFy, UpDownFy, 8),
                                    ui::Column{&LabelFu1, &LabelFu2}.Gap(0), ui::Spin(EditFu, UpDownFu, 8)}),
                       ui::Row{ui::Column{&RadioButtonGoraco, &RadioButtonZimno}, ui::Stretch(),
                               ui::Column{&ButtonOK, &SpeedButtonAnuluj}},
                       ui::Row{&LabelOpis, ui::Chars(EditOpis, 20)}, &LabelEnter});

  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  for (ui::Edit* e : {&EditFy, &EditFu})
    e->OnKeyPress = [&w, this, e](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter)) return;
      e->SetText(Mpa(w, TekstNaLiczbe(w.Liczby, e->Text())));
      ButtonOK.SetFocus();
    };
  UpDownFy.OnClick = [&w, this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double fy = std::max(10.0, TekstNaLiczbe(w.Liczby, EditFy.Text()) + (b == ui::btNext ? 5 : -5));
    double fu = TekstNaLiczbe(w.Liczby, EditFu.Text());
    if (fy > fu - 10) fu = fy + 10;
    EditFy.SetText(Mpa(w, fy));
    EditFu.SetText(Mpa(w, fu));
    ButtonOK.SetFocus();
  };
  UpDownFu.OnClick = [&w, this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double dolna = NormaStaliEN ? TekstNaLiczbe(w.Liczby, EditFy.Text()) + 10 : 10;
    EditFu.SetText(Mpa(w, std::max(dolna, TekstNaLiczbe(w.Liczby, EditFu.Text()) + (b == ui::btNext ? 5 : -5))));
    ButtonOK.SetFocus();
  };
  for (ui::RadioButton* r : {&RadioButtonGoraco, &RadioButtonZimno})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
}

void TFormDaneStali::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  if (NormaStaliEN) {
    EditFy.SetFocus();
    return;
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelFy1, &LabelFy2, &EditFy, &UpDownFy, &LabelOpis, &EditOpis})
    c->SetVisible(false);
  LabelFu2.SetCaption("obliczeniowa fd");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelFu1, &LabelFu2, &EditFu, &UpDownFu, &RadioButtonGoraco,
                                                           &RadioButtonZimno})
    c->SetTop(c->Top() - 24);
  EditFu.SetFocus();
}

void TFormDaneStali::ButtonOKClick() {
  const double fy = TekstNaLiczbe(w_.Liczby, EditFy.Text()), fu = TekstNaLiczbe(w_.Liczby, EditFu.Text());
  if (NormaStaliEN) {
    if (fy == 0) {
      Komunikat(w_, "UWAGA", "Granica plastyczności nie może być zerem");
      EditFy.SetText("200 MPa");
      EditFy.SetFocus();
      return;
    }
    if (fu == 0) {
      Komunikat(w_, "UWAGA", "Wytrzymałość nie może być zerem");
      EditFu.SetText("210 MPa");
      EditFu.SetFocus();
      return;
    }
    if (fu <= fy + 5) {
      Komunikat(w_, "UWAGA", "Wytrzymałość musi by większa od", "granicy plastyczności");
      EditFy.SetFocus();
      return;
    }
  } else if (fu == 0) {
    Komunikat(w_, "UWAGA", "Wytrzymałość nie może być zerem");
    EditFu.SetText("200 MPa");
    EditFu.SetFocus();
    return;
  }
  if (EditOpis.Text().empty()) EditOpis.SetText("Inna");
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------------------
// TFormOdczytZelb

TFormOdczytZelb::TFormOdczytZelb(Wyniki& wyniki) : Form("TFormOdczytZelb"), w_(wyniki) {
  SetCaption("Odczyt zbrojenia żelbetu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxSkladowe.SetCaption(" Składowe ");
  CheckBoxDx.SetCaption("Dolne ");
  CheckBoxDy.SetCaption("Dolne ");
  CheckBoxGx.SetCaption("Górne ");
  CheckBoxGy.SetCaption("Górne ");
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetHint("Zmiana");
  GroupBoxWielkosc.SetCaption(" Wielkość ");
  const char* const w[5] = {"Momenty", "Pola wkładek", "Liczbę wkładek", "Rozstaw", "Procent zbrojenia"};
  ui::RadioButton* r[5] = {&RadioButtonMom, &RadioButtonPola, &RadioButtonLiczba, &RadioButtonRozstaw, &RadioButtonProc};
  for (int i = 0; i < 5; ++i) r[i]->SetCaption(w[i]);
  SpeedButton3.SetCaption("Z");
  SpeedButton3.SetHint("Kasowanie");
  GroupBoxZalozenia.SetCaption(" Założenia ");
  const char* const z[4] = {"Średnice", "Otulenia", "Stal", "fyd"};
  ui::CheckBox* c[4] = {&CheckBoxFi, &CheckBoxOtul, &CheckBoxGat, &CheckBoxFyd};
  for (int i = 0; i < 4; ++i) c[i]->SetCaption(z[i]);
  SpeedButton2.SetCaption("Z");
  SpeedButton2.SetHint("Zmiana");
  CheckBoxPelnaLista.SetCaption("Założenia do wymiarowania");
  CheckBoxSrednie.SetCaption("Średnia wartość");
  CheckBoxSrednie.SetHint("Średnia wartość zbrojenia dla wybranego obszaru");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Skasowanie starych odczytów");
  // Each group with its "Z" beside its first box; the list switches, "Usuń"
  // and the buttons under the quantity.
  ui::Describe(*this,
               {ui::Row{ui::Column{ui::Group(GroupBoxSkladowe,
                                            ui::Row{ui::Column{&CheckBoxDx, &CheckBoxDy, &CheckBoxGx, &CheckBoxGy},
                                                    ui::Column{&SpeedButton1, ui::Stretch()}}),
                                   ui::Group(GroupBoxZalozenia,
                                             ui::Row{ui::Column{&CheckBoxFi, &CheckBoxOtul, &CheckBoxGat, &CheckBoxFyd},
                                                     ui::Column{&SpeedButton2, ui::Stretch()}})},
                        ui::Column{ui::Group(GroupBoxWielkosc,
                                             ui::Row{ui::Column{&RadioButtonMom, &RadioButtonPola, &RadioButtonLiczba,
                                                                &RadioButtonRozstaw, &RadioButtonProc},
                                                     ui::Column{&SpeedButton3, ui::Stretch()}}),
                                   &CheckBoxPelnaLista, &CheckBoxSrednie, &SpeedButtonUsun, ui::Stretch(),
                                   ui::Row{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}}}});

  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Żelbet/Odczyt zbrojenia"); };
  CheckBoxPelnaLista.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButton1.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* x : {&CheckBoxDx, &CheckBoxDy, &CheckBoxGx, &CheckBoxGy}) x->SetChecked(!x->Checked());
    ButtonOK.SetFocus();
  };
  SpeedButton2.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* x : {&CheckBoxFi, &CheckBoxOtul, &CheckBoxGat, &CheckBoxFyd}) x->SetChecked(!x->Checked());
    ButtonOK.SetFocus();
  };
  SpeedButton3.OnClick = [this](ui::Component*) {
    for (ui::RadioButton* x : {&RadioButtonMom, &RadioButtonPola, &RadioButtonLiczba, &RadioButtonRozstaw})
      x->SetChecked(false);
    ButtonOK.SetFocus();
  };
  for (ui::RadioButton* x : {&RadioButtonMom, &RadioButtonPola, &RadioButtonProc})
    x->OnClick = [this, x](ui::Component*) {
      CheckBoxFi.SetEnabled(true);
      CheckBoxSrednie.SetEnabled(true);
      if (x != &RadioButtonProc) ButtonOK.SetFocus();
    };
  for (ui::RadioButton* x : {&RadioButtonLiczba, &RadioButtonRozstaw})
    x->OnClick = [this](ui::Component*) {
      CheckBoxFi.SetChecked(false);
      CheckBoxFi.SetEnabled(false);
      CheckBoxSrednie.SetEnabled(false);
      ButtonOK.SetFocus();
    };
  for (ui::CheckBox* x : {&CheckBoxFi, &CheckBoxOtul, &CheckBoxGat, &CheckBoxFyd, &CheckBoxDx, &CheckBoxDy, &CheckBoxGx,
                          &CheckBoxGy, &CheckBoxSrednie})
    x->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Żelbet/Odczyt zbrojenia"); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (UsunOdczyty) UsunOdczyty();
    SpeedButtonUsun.SetVisible(false);
  };
}

void TFormOdczytZelb::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Odczyt zbrojenia");
  if (!NormaENZelbetu(w_)) SetColor(ui::clBtnFace);
  const TypModeluZadania typ = w_.TypModelu();
  if (typ == TypModeluZadania::Tarcza || (typ == TypModeluZadania::Powloka && s.Menu.StanTarczowy)) {
    CheckBoxGx.SetCaption("Kier.X");
    CheckBoxGy.SetCaption("Kier.Y");
    CheckBoxDx.SetVisible(false);
    CheckBoxDy.SetVisible(false);
    RadioButtonMom.SetVisible(false);
    CheckBoxGx.SetChecked(o.Warstwa[0]);
    CheckBoxGy.SetChecked(o.Warstwa[1]);
  } else {
    if (typ == TypModeluZadania::Powloka) {
      CheckBoxGx.SetCaption("Str.(+) X");
      CheckBoxGy.SetCaption("Str.(+) Y");
      CheckBoxDx.SetCaption("Str.(-) X");
      CheckBoxDy.SetCaption("Str.(-) Y");
    } else {
      const bool bieg = s.AktualneDaneZelb.Biegunowe != 0;
      CheckBoxDx.SetCaption(std::string("Dolne ") + (bieg ? "R" : "X"));
      CheckBoxDy.SetCaption(std::string("Dolne ") + (bieg ? "O" : "Y"));
      CheckBoxGx.SetCaption(std::string("Górne ") + (bieg ? "R" : "X"));
      CheckBoxGy.SetCaption(std::string("Górne ") + (bieg ? "O" : "Y"));
    }
    RadioButtonMom.SetVisible(true);
    CheckBoxDx.SetChecked(o.Warstwa[0]);
    CheckBoxDy.SetChecked(o.Warstwa[1]);
    CheckBoxGx.SetChecked(o.Warstwa[2]);
    CheckBoxGy.SetChecked(o.Warstwa[3]);
  }
  if (o.Wielkosc == 0) {
    const TMenuZelbetu& m = s.Menu;
    o.Wielkosc = m.PolaZbrojenia ? 2 : m.LiczbyWkladek ? 3 : m.RozstawWkladek ? 4 : m.ProcentZbr ? 5 : 3;
  }
  ui::RadioButton* r[5] = {&RadioButtonMom, &RadioButtonPola, &RadioButtonLiczba, &RadioButtonRozstaw, &RadioButtonProc};
  if (o.Wielkosc >= 1 && o.Wielkosc <= 5) r[o.Wielkosc - 1]->SetChecked(true);
  CheckBoxFi.SetChecked(o.PokazSrednice);
  CheckBoxOtul.SetChecked(o.PokazOtulenia);
  CheckBoxGat.SetChecked(o.PokazStal);
  CheckBoxFyd.SetChecked(o.PokazFyd);
  CheckBoxSrednie.SetChecked(o.Srednia);
  SpeedButtonUsun.SetVisible(SaOdczyty);
  CheckBoxFi.SetEnabled(!RadioButtonLiczba.Checked());
  ButtonOK.SetFocus();
}

void TFormOdczytZelb::ButtonOKClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  o = TOpcjeOdczytuZbrojenia{};
  o.Zalozenia = CheckBoxPelnaLista.Checked();
  const TypModeluZadania typ = w_.TypModelu();
  if (typ == TypModeluZadania::Plyta || (typ == TypModeluZadania::Powloka && s.Menu.StanPlytowy)) {
    o.Warstwa = {CheckBoxDx.Checked(), CheckBoxDy.Checked(), CheckBoxGx.Checked(), CheckBoxGy.Checked()};
  } else {
    o.Warstwa[0] = CheckBoxGx.Checked();
    o.Warstwa[1] = CheckBoxGy.Checked();
  }
  if (!o.Zalozenia) {
    ui::RadioButton* r[5] = {&RadioButtonMom, &RadioButtonPola, &RadioButtonLiczba, &RadioButtonRozstaw, &RadioButtonProc};
    for (int i = 0; i < 5; ++i)
      if (r[i]->Checked()) o.Wielkosc = static_cast<std::uint8_t>(i + 1);
    o.PokazSrednice = CheckBoxFi.Checked();
    o.PokazOtulenia = CheckBoxOtul.Checked();
    o.PokazStal = CheckBoxGat.Checked();
    o.PokazFyd = CheckBoxFyd.Checked();
  }
  o.Srednia = (RadioButtonMom.Checked() || RadioButtonPola.Checked()) && CheckBoxSrednie.Checked();
  WlaczTrybZelbetu(s);
  SetModalResult(ui::mrOk);
}

int PokazOdczytZelb(Wyniki& w) {
  TFormOdczytZelb f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

const ui::FormRegistration kRejestracjaWytrzymalosci = RejestracjaFormy<TFormFcdFck>("TFormFcdFck");
const ui::FormRegistration kRejestracjaDanychStali = RejestracjaFormy<TFormDaneStali>("TFormDaneStali");
const ui::FormRegistration kRejestracjaOdczytuZbrojenia = RejestracjaFormy<TFormOdczytZelb>("TFormOdczytZelb");

}  // namespace

}  // namespace qd6::wyniki
