#include "editor/okno/okno_cisnienia_ramy.h"

#include <cmath>
#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/zestaw_okien/pola_liczbowe.h"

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
  GroupBoxParcie.SetBounds(8, 8, 200, 74);
  GroupBoxParcie.SetCaption(" Parcie ");
  LabelTp.SetBounds(8, 16, 90, 16);
  LabelTp.SetCaption("Początek (na linii IJ)");
  EditTp.SetBounds(8, 36, 70, 21);
  EditTp.SetText("-1 kPa");
  EditTp.SetHint("Wartość ciśnienia na linii I-J");
  UpDownTp.SetBounds(78, 36, 14, 21);
  LabelTk.SetBounds(110, 16, 80, 16);
  LabelTk.SetCaption("Koniec");
  EditTk.SetBounds(110, 36, 70, 21);
  EditTk.SetText("-1 kPa");
  UpDownTk.SetBounds(180, 36, 14, 21);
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

  GroupBoxPrety.SetBounds(8, 88, 200, 64);
  GroupBoxPrety.SetCaption(" Pręty ");
  CheckBoxPro.SetBounds(8, 18, 185, 17);
  CheckBoxPro.SetCaption("Prostopadłe do I-J");
  CheckBoxPro.SetChecked(true);
  CheckBoxRow.SetBounds(8, 40, 185, 17);
  CheckBoxRow.SetCaption("Równoległe do I-J");
  for (ui::CheckBox* c : {&CheckBoxPro, &CheckBoxRow})
    c->SetHint("Wprowadzenie obciążenia na elementy prostopadłe do linii I-J");

  GroupBoxTyp.SetBounds(216, 8, 200, 110);
  GroupBoxTyp.SetCaption(" Typ i kierunek ");
  GroupBoxTyp.SetHint("Wybór typu i kierunku obciążenia zastępczego");
  struct Przycisk {
    ui::RadioButton* r;
    const char* podpis;
    int x, y;
  };
  const Przycisk przyciski[] = {{&RadioButtonCX, "Ciężar X", 8, 18},  {&RadioButtonCY, "Ciężar Y", 8, 40},
                                {&RadioButtonCZ, "Ciężar Z", 8, 62},  {&RadioButtonSX, "Śnieg X", 100, 18},
                                {&RadioButtonSY, "Śnieg Y", 100, 40}, {&RadioButtonSZ, "Śnieg Z", 100, 62},
                                {&RadioButtonWY, "Wiatr y'", 8, 86},  {&RadioButtonWZ, "Wiatr z'", 100, 86}};
  for (const Przycisk& p : przyciski) {
    p.r->SetBounds(p.x, p.y, 90, 17);
    p.r->SetCaption(p.podpis);
  }
  RadioButtonSZ.SetChecked(true);
  CheckBoxZ.SetBounds(170, 86, 28, 17);
  CheckBoxZ.SetCaption("Z");
  CheckBoxZ.OnClick = [this](ui::Component*) {
    RadioButtonWY.SetVisible(!CheckBoxZ.Checked());
    RadioButtonWZ.SetChecked(CheckBoxZ.Checked());
  };

  GroupBoxWybor.SetBounds(216, 124, 200, 64);
  GroupBoxWybor.SetCaption(" Wybór ");
  CheckBoxIJ.SetBounds(8, 18, 185, 17);
  CheckBoxIJ.SetCaption("Ograniczenie I-J");
  CheckBoxIJ.SetHint("Ograniczenie wybieranego obszaru przez linie przechodzące przez I oraz J");
  CheckBoxIJ.SetChecked(true);
  CheckBoxJK.SetBounds(8, 40, 185, 17);
  CheckBoxJK.SetCaption("Ograniczenie J-K");
  CheckBoxJK.SetHint("Oganiczenie wybieranego obszaru przez linię IJ oraz przez linię przechodzącą przez punkt K");
  CheckBoxJK.SetChecked(true);

  CheckBoxDodac.SetBounds(8, 160, 200, 17);
  CheckBoxDodac.SetCaption("Dodać do istniejącego obciążenia");
  CheckBoxDodac.SetVisible(saLiniowe);
  CheckBoxDodac.SetChecked(saLiniowe && (dodac || ostatnie.Dodac));
  LabelOpis.SetBounds(8, 198, 40, 16);
  LabelOpis.SetCaption("Opis");
  EditOpis.SetBounds(50, 194, 366, 21);
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  LabelEnter.SetBounds(8, 222, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(246, 224, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez przejęcia danych");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(336, 224, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamknięcie okna i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SetClientSize(424, 258);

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
  std::uint8_t rodzaj = ob::rlSnieg;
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
  LabelP.SetBounds(8, 8, 120, 16);
  LabelP.SetCaption("Początek (na linii IJ)");
  EditP.SetBounds(8, 26, 80, 21);
  EditP.SetText(Kpa(e_, p.Poczatek));
  UpDownP.SetBounds(88, 26, 14, 21);
  LabelK.SetBounds(130, 8, 80, 16);
  LabelK.SetCaption("Koniec");
  EditK.SetBounds(130, 26, 80, 21);
  EditK.SetText(Kpa(e_, p.Koniec));
  UpDownK.SetBounds(210, 26, 14, 21);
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
  LabelEnter.SetBounds(8, 52, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(56, 72, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(144, 72, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) {
    double a = 0, b = 0;
    if (!WartoscPola(e_, EditP, "ciśnienia", a) || !WartoscPola(e_, EditK, "ciśnienia", b)) return;
    Poczatek = a;
    Koniec = EditK.Enabled() ? b : a;
    SetModalResult(ui::mrOk);
  };
  SetClientSize(232, 104);
  ButtonOK.SetFocus();
}

}  // namespace qd6::edytor
