#include "editor/okno/obciazenia/cisnienia/okno_cisnienia_ramy.h"

#include <cmath>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

std::string Kpa(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, std::fabs(v) < 1e-6 ? 0 : v) + " kPa"; }

}  // namespace

TFormCisRama::TFormCisRama(Edytor& e, const ob::ParametryCisnieniaRamy& ostatnie, bool saLiniowe, bool dodac)
    : Form("TFormCisRama"), e_(e) {
  SetCaption("Ciśnienie w Ramie3D");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxParcie.SetCaption(" Parcie ");
  LabelTp.SetCaption("Początek (na linii IJ)");
  EditTp.SetText("-1 kPa");
  EditTp.SetHint("Wartość ciśnienia na linii I-J");
  LabelTk.SetCaption("Koniec");
  EditTk.SetText("-1 kPa");
  UstawPoleLiczbowe(e_, EditTp, LabelEnter, true, -1, "", [this] {
    EditTp.SetText(Kpa(e_, TekstNaLiczbe(e_.Liczby, EditTp.Text())));
    EditTk.SetText(EditTp.Text());
    CheckBoxRow.SetEnabled(true);
    ButtonOK.SetFocus();
  });
  UstawPoleLiczbowe(e_, EditTk, LabelEnter, true, -1, "", [this] {
    EditTk.SetText(Kpa(e_, TekstNaLiczbe(e_.Liczby, EditTk.Text())));
    PorownajKoniec();
    ButtonOK.SetFocus();
  });
  UpDownTp.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditTp.Text());
    if (!std::isfinite(v)) v = 0;
    EditTp.SetText(Kpa(e_, v + (b == ui::btNext ? 1 : -1)));
    EditTk.SetText(EditTp.Text());
    CheckBoxRow.SetEnabled(true);
  };
  UpDownTk.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditTk.Text());
    if (!std::isfinite(v)) v = 0;
    EditTk.SetText(Kpa(e_, v + (b == ui::btNext ? 1 : -1)));
    PorownajKoniec();
  };

  GroupBoxPrety.SetCaption(" Pręty ");
  CheckBoxPro.SetCaption("Prostopadłe do I-J");
  CheckBoxPro.SetChecked(true);
  CheckBoxRow.SetCaption("Równoległe do I-J");
  for (ui::CheckBox* c : {&CheckBoxPro, &CheckBoxRow})
    c->SetHint("Wprowadzenie obciążenia na elementy prostopadłe do linii I-J");

  GroupBoxTyp.SetCaption(" Typ i kierunek ");
  GroupBoxTyp.SetHint("Wybór typu i kierunku obciążenia zastępczego");
  struct Przycisk {
    ui::RadioButton* r;
    const char* podpis;
  };
  const Przycisk przyciski[] = {{&RadioButtonCX, "Ciężar X"}, {&RadioButtonCY, "Ciężar Y"}, {&RadioButtonCZ, "Ciężar Z"},
                                {&RadioButtonSX, "Śnieg X"},  {&RadioButtonSY, "Śnieg Y"},  {&RadioButtonSZ, "Śnieg Z"},
                                {&RadioButtonWY, "Wiatr y'"}, {&RadioButtonWZ, "Wiatr z'"}};
  for (const Przycisk& p : przyciski) p.r->SetCaption(p.podpis);
  RadioButtonSZ.SetChecked(true);
  CheckBoxZ.SetCaption("Z");
  CheckBoxZ.OnClick = [this](ui::Component*) {
    RadioButtonWY.SetVisible(!CheckBoxZ.Checked());
    RadioButtonWZ.SetChecked(CheckBoxZ.Checked());
  };

  GroupBoxWybor.SetCaption(" Wybór ");
  CheckBoxIJ.SetCaption("Ograniczenie I-J");
  CheckBoxIJ.SetHint("Ograniczenie wybieranego obszaru przez linie przechodzące przez I oraz J");
  CheckBoxIJ.SetChecked(true);
  CheckBoxJK.SetCaption("Ograniczenie J-K");
  CheckBoxJK.SetHint("Oganiczenie wybieranego obszaru przez linię IJ oraz przez linię przechodzącą przez punkt K");
  CheckBoxJK.SetChecked(true);

  CheckBoxDodac.SetCaption("Dodać do istniejącego obciążenia");
  CheckBoxDodac.SetVisible(saLiniowe);
  CheckBoxDodac.SetChecked(saLiniowe && (dodac || ostatnie.Dodac));
  LabelOpis.SetCaption("Opis");
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez przejęcia danych");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamknięcie okna i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The pressure and the bars at the left, the load type with its
  // direction and the choice limits at the right; the adding box, the
  // description, the Enter prompt and the buttons.
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxParcie, ui::Grid(2, {&LabelTp, &LabelTk, ui::Spin(EditTp, UpDownTp, 8),
                                                                 ui::Spin(EditTk, UpDownTk, 8)})),
                          ui::Group(GroupBoxPrety, {&CheckBoxPro, &CheckBoxRow}), &CheckBoxDodac},
               ui::Column{ui::Group(GroupBoxTyp, ui::Grid(3, {&RadioButtonCX, &RadioButtonSX, ui::Empty(), &RadioButtonCY,
                                                              &RadioButtonSY, ui::Empty(), &RadioButtonCZ, &RadioButtonSZ,
                                                              ui::Empty(), &RadioButtonWY, &RadioButtonWZ, &CheckBoxZ})),
                          ui::Group(GroupBoxWybor, {&CheckBoxIJ, &CheckBoxJK})}},
       ui::Row{&LabelOpis, ui::Fill(EditOpis)}, &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});

  // The last pressure given, with its choices.
  if (ostatnie.Poczatek != 0 || ostatnie.Koniec != 0) {
    EditTp.SetText(Kpa(e_, ostatnie.Poczatek));
    EditTk.SetText(Kpa(e_, ostatnie.Koniec));
    CheckBoxIJ.SetChecked(ostatnie.OgraniczenieIJ);
    CheckBoxJK.SetChecked(ostatnie.OgraniczenieJK);
    CheckBoxPro.SetChecked(ostatnie.Prostopadle);
    CheckBoxRow.SetChecked(ostatnie.Rownolegle);
    const TTypLinii& t = ostatnie.Wzor;
    int os = 2;
    for (int c = 0; c < 3; ++c)
      if (t.PoczatekSily[c] != 0 || t.KoniecSily[c] != 0) os = c;
    ui::RadioButton* wybrany = &RadioButtonSZ;
    if (t.Rodzaj == ob::rlCiezar) wybrany = os == 0 ? &RadioButtonCX : os == 1 ? &RadioButtonCY : &RadioButtonCZ;
    if (t.Rodzaj == ob::rlSnieg) wybrany = os == 0 ? &RadioButtonSX : os == 1 ? &RadioButtonSY : &RadioButtonSZ;
    if (t.Rodzaj == ob::rlWiatr || t.Rodzaj == ob::rlWiatrZ) wybrany = os == 1 ? &RadioButtonWY : &RadioButtonWZ;
    wybrany->SetChecked(true);
    PorownajKoniec();
  }
  if (!CheckBoxPro.Checked() && !CheckBoxRow.Checked()) CheckBoxPro.SetChecked(true);
  ButtonOK.SetFocus();
}

// A pressure that varies across the rows goes on perpendicular bars only.
void TFormCisRama::PorownajKoniec() {
  if (std::fabs(TekstNaLiczbe(e_.Liczby, EditTk.Text()) - TekstNaLiczbe(e_.Liczby, EditTp.Text())) > 0.001) {
    CheckBoxPro.SetChecked(true);
    CheckBoxRow.SetChecked(false);
    CheckBoxRow.SetEnabled(false);
  } else {
    CheckBoxRow.SetEnabled(true);
  }
}

void TFormCisRama::ButtonOKClick() {
  ob::ParametryCisnieniaRamy p;
  if (!WartoscPola(e_, EditTp, "ciśnienia", p.Poczatek) || !WartoscPola(e_, EditTk, "ciśnienia", p.Koniec)) return;
  p.OgraniczenieIJ = CheckBoxIJ.Checked();
  p.OgraniczenieJK = CheckBoxJK.Checked();
  p.Prostopadle = CheckBoxPro.Checked();
  p.Rownolegle = CheckBoxRow.Checked() && CheckBoxRow.Enabled();
  p.Dodac = CheckBoxDodac.Visible() && CheckBoxDodac.Checked();
  TRodzajLinii rodzaj = ob::rlSnieg;
  int os = 2;
  if (RadioButtonCX.Checked() || RadioButtonCY.Checked() || RadioButtonCZ.Checked()) {
    rodzaj = ob::rlCiezar;
    os = RadioButtonCX.Checked() ? 0 : RadioButtonCY.Checked() ? 1 : 2;
  } else if (RadioButtonSX.Checked() || RadioButtonSY.Checked()) {
    os = RadioButtonSX.Checked() ? 0 : 1;
  } else if (RadioButtonWY.Checked() && RadioButtonWY.Visible()) {
    rodzaj = ob::rlWiatr;
    os = 1;
  } else if (RadioButtonWZ.Checked()) {
    rodzaj = CheckBoxZ.Checked() ? ob::rlWiatrZ : ob::rlWiatr;
    os = 2;
  }
  p.Wzor = ob::WzorCisnieniaRamy(e_, rodzaj, os, p.Poczatek, p.Koniec, EditOpis.Text());
  Parametry = p;
  SetModalResult(ui::mrOk);
}

TFormNowyCis::TFormNowyCis(Edytor& e, const ob::ParametryCisnieniaRamy& p) : Form("TFormNowyCis"), e_(e) {
  SetCaption("Ciśnienie w Ramie3D");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelP.SetCaption("Początek (na linii IJ)");
  EditP.SetText(Kpa(e_, p.Poczatek));
  LabelK.SetCaption("Koniec");
  EditK.SetText(Kpa(e_, p.Koniec));
  EditK.SetEnabled(!p.Rownolegle);
  UpDownK.SetVisible(!p.Rownolegle);
  UstawPoleLiczbowe(e_, EditP, LabelEnter, true, -1, "", [this] {
    EditP.SetText(Kpa(e_, TekstNaLiczbe(e_.Liczby, EditP.Text())));
    EditK.SetText(EditP.Text());
    ButtonOK.SetFocus();
  });
  UstawPoleLiczbowe(e_, EditK, LabelEnter, true, -1, "", [this] {
    EditK.SetText(Kpa(e_, TekstNaLiczbe(e_.Liczby, EditK.Text())));
    ButtonOK.SetFocus();
  });
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditP.Text());
    if (!std::isfinite(v)) v = 0;
    EditP.SetText(Kpa(e_, v + (b == ui::btNext ? 1 : -1)));
    EditK.SetText(EditP.Text());
  };
  UpDownK.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditK.Text());
    if (!std::isfinite(v)) v = 0;
    EditK.SetText(Kpa(e_, v + (b == ui::btNext ? 1 : -1)));
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    double a = 0, b = 0;
    if (!WartoscPola(e_, EditP, "ciśnienia", a) || !WartoscPola(e_, EditK, "ciśnienia", b)) return;
    Poczatek = a;
    Koniec = EditK.Enabled() ? b : a;
    SetModalResult(ui::mrOk);
  };
  // The start and the end with their arrows, the Enter prompt, the buttons.
  ui::Describe(*this, {ui::Grid(2, {&LabelP, &LabelK, ui::Spin(EditP, UpDownP, 9), ui::Spin(EditK, UpDownK, 9)}), &LabelEnter,
                       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  ButtonOK.SetFocus();
}

namespace {

// The pressure of a frame where line loads exist (the adding box shown),
// and the new values of a pressure given before.
const ui::FormRegistration kRejestracjaCisnieniaRamy{"Tobrin6", "TFormCisRama", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormCisRama>(e, ob::ParametryCisnieniaRamy{}, true, false);
  });
}};
const ui::FormRegistration kRejestracjaNowegoCisnienia{"Tobrin6", "TFormNowyCis", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormNowyCis>(e, ob::ParametryCisnieniaRamy{});
  });
}};

}  // namespace

}  // namespace qd6::edytor
