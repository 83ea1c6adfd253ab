#include "editor/okno/okno_termiki.h"

#include <string>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

const char* const kStopnie = "°C";
const char* const kNaMetr = "°C/mb";

bool Plyta(int typ) { return typ == 5 || typ == 9; }
bool BezStronyMinus(int typ) { return typ == 1 || typ == 2 || typ == 7 || typ == 8; }
// Bars whose temperatures differ across a local axis: beams, frames,
// grillages and a shell's bars shown alone.
bool UkladyPretow(int typ, TFormTermika::Widok widok) {
  return (typ >= 3 && typ <= 6) || (typ == 10 && widok == TFormTermika::Widok::Prety);
}

}  // namespace

TFormTermika::TFormTermika(Edytor& e, const ob::ParametryTermiki& p, Widok widok)
    : Form("TFormTermika"), typModelu_(e.Naglowek().TypModelu), widok_(widok), e_(e) {
  SetCaption("Termika");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(360, 250);
  const int t = typModelu_;
  GroupBoxTemperatury.SetBounds(8, 8, 337, 110);
  GroupBoxTemperatury.SetCaption(" Temperatury ");
  Label1.SetBounds(8, 20, 150, 16);
  Label2.SetBounds(8, 48, 150, 16);
  EditPP.SetBounds(160, 18, 64, 21);
  UpDownPP.SetBounds(224, 18, 16, 21);
  EditMP.SetBounds(160, 46, 64, 21);
  UpDownMP.SetBounds(224, 46, 16, 21);
  LabelPrzyrost.SetBounds(246, 4, 80, 14);
  LabelPrzyrost.SetCaption("przyrost");
  EditdP.SetBounds(246, 18, 68, 21);
  UpDowndP.SetBounds(314, 18, 16, 21);
  EditdM.SetBounds(246, 46, 68, 21);
  UpDowndM.SetBounds(314, 46, 16, 21);
  LabelTp.SetBounds(8, 80, 150, 16);
  LabeldTp.SetBounds(160, 80, 150, 16);
  GroupBoxStala.SetBounds(8, 122, 160, 60);
  CheckBoxStala.SetBounds(8, 16, 80, 17);
  CheckBoxStala.SetCaption("Stała");
  LabelGrubosc.SetBounds(8, 36, 80, 16);
  LabelGrubosc.SetCaption("na grubości");
  LabelPrzekroj.SetBounds(88, 36, 70, 16);
  LabelPrzekroj.SetCaption("w przekroju");
  GroupBoxOs.SetBounds(176, 122, 100, 60);
  RadioButtonY.SetBounds(8, 16, 90, 17);
  RadioButtonY.SetCaption("dla osi y`");
  RadioButtonZ.SetBounds(8, 36, 90, 17);
  RadioButtonZ.SetCaption("dla osi z`");
  CheckBoxUklad.SetBounds(282, 132, 70, 17);
  CheckBoxUklad.SetCaption("[V] Układy");
  LabelUklad.SetBounds(282, 152, 76, 16);
  LabelUklad.SetCaption("współrzędnych");
  GroupBoxSposob.SetBounds(8, 186, 337, 110);
  GroupBoxSposob.SetCaption(" Sposób zadania ");
  ui::RadioButton* sposoby[5] = {&RadioButtonStale, &RadioButtonOdc, &RadioButtonLuk, &RadioButtonLinia,
                                 &RadioButtonPlaszcz};
  const char* nazwy[5] = {"Wartość stała w obszarze", "Wartości zmienne w odcinku", "Wartości zmienne po łuku",
                          "Linia odniesienia", "Płaszczyzna odniesienia"};
  ui::SpeedButton* const porady[5] = {&SpeedButtonStale, &SpeedButtonOdc, &SpeedButtonLuk, &SpeedButtonLinia,
                                      &SpeedButtonPlaszcz};
  for (int k = 0; k < 5; ++k) {
    sposoby[k]->SetBounds(8, 16 + 18 * k, 290, 17);
    sposoby[k]->SetCaption(nazwy[k]);
    sposoby[k]->OnClick = [this](ui::Component*) { Sposob(); };
    porady[k]->SetBounds(310, 16 + 18 * k, 17, 17);
  }
  PodlaczPoradySposobow(e_, porady, ButtonOK);
  // An option hidden takes its "?" along.
  RadioButtonLuk.SetVisible(t != 3);
  SpeedButtonLuk.SetVisible(t != 3);
  RadioButtonPlaszcz.SetVisible(t == 2 || t == 6 || t == 10);
  SpeedButtonPlaszcz.SetVisible(t == 2 || t == 6 || t == 10);
  SpeedButtonMax.SetBounds(8, 190, 25, 25);
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetGroupIndex(3);
  SpeedButtonMax.SetAllowAllUp(true);
  LabelEnter.SetBounds(40, 196, 116, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetBounds(160, 190, 25, 25);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetBounds(190, 190, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetBounds(270, 190, 75, 25);
  ButtonOK.SetCaption("OK");

  GroupBoxStala.SetVisible(t == 3 || t == 4 || t == 6 || t == 10);
  GroupBoxStala.SetEnabled(e_.Naglowek().TylkoTarcza == 0);
  UstawWidok(widok);
  RadioButtonZ.SetChecked(true);

  EditPP.SetText(FormatujLiczbe(e_.Liczby, 4, p.TPlus) + kStopnie);
  EditMP.SetText(FormatujLiczbe(e_.Liczby, 4, p.TMinus) + kStopnie);
  EditdP.SetText(FormatujLiczbe(e_.Liczby, 4, p.dTPlus) + kNaMetr);
  EditdM.SetText(FormatujLiczbe(e_.Liczby, 4, p.dTMinus) + kNaMetr);
  // The (-) side follows the (+) side as it is typed (a plate's bottom with
  // the opposite sign); a change of either refreshes the mean and the
  // difference.
  EditPP.OnChange = [this](ui::Component*) {
    const double v = TekstNaLiczbe(e_.Liczby, EditPP.Text());
    EditMP.SetText(FormatujLiczbe(e_.Liczby, 4, Plyta(typModelu_) ? -v : v) + kStopnie);
    Srednia();
  };
  EditMP.OnChange = [this](ui::Component*) { Srednia(); };
  EditdP.OnChange = [this](ui::Component*) {
    const double v = TekstNaLiczbe(e_.Liczby, EditdP.Text());
    EditdM.SetText(FormatujLiczbe(e_.Liczby, 4, Plyta(typModelu_) ? -v : v) + kNaMetr);
  };
  for (ui::Edit* pole : {&EditPP, &EditMP})
    UstawPoleLiczbowe(e_, *pole, LabelEnter, true, 4, kStopnie, [this] { ButtonOK.SetFocus(); });
  for (ui::Edit* pole : {&EditdP, &EditdM})
    UstawPoleLiczbowe(e_, *pole, LabelEnter, true, 4, kNaMetr, [this] { ButtonOK.SetFocus(); });
  // The arrows step by 1 and show 2 decimals; the (+) temperature's also
  // gives the (-) side the opposite value.
  auto dwa = [this](const char* jednostka) {
    return [this, jednostka](double v) { return FormatujLiczbe(e_.Liczby, 2, v) + jednostka; };
  };
  StrzalkiPola(e_, UpDownPP, EditPP, 1, std::nullopt, dwa(kStopnie), ButtonOK);
  StrzalkiPola(e_, UpDownMP, EditMP, 1, std::nullopt, dwa(kStopnie), ButtonOK);
  StrzalkiPola(e_, UpDowndP, EditdP, 1, std::nullopt, dwa(kNaMetr), ButtonOK);
  StrzalkiPola(e_, UpDowndM, EditdM, 1, std::nullopt, dwa(kNaMetr), ButtonOK);
  UpDownPP.OnClick = [this, plus = UpDownPP.OnClick, dwa](ui::Component* c, ui::UDBtnType b) {
    plus(c, b);
    EditMP.SetText(dwa(kStopnie)(-TekstNaLiczbe(e_.Liczby, EditPP.Text())));
  };
  CheckBoxStala.OnClick = [this](ui::Component*) {
    if (!CheckBoxStala.Checked() && typModelu_ == 10 && widok_ == Widok::Wszystko && PytanieOWidok) {
      const std::optional<Widok> w = PytanieOWidok();
      if (!w) {
        SetModalResult(ui::mrAbort);
        return;
      }
      UstawWidok(*w);
      LabelGrubosc.SetVisible(false);
      if (*w == Widok::Prety) {
        CheckBoxStala.SetCaption("Stała w przekroju");
        RadioButtonY.SetChecked(true);
      }
    }
    Stala();
  };
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    GroupBoxSposob.SetVisible(SpeedButtonMax.Down());
    if (!SpeedButtonMax.Down()) RadioButtonStale.SetChecked(true);
    const int y = SpeedButtonMax.Down() ? 302 : 190;
    for (ui::Control* c : {static_cast<ui::Control*>(&SpeedButtonMax), static_cast<ui::Control*>(&SpeedButtonAnuluj),
                           static_cast<ui::Control*>(&SpeedButtonHelp), static_cast<ui::Control*>(&ButtonOK)})
      c->SetTop(y);
    LabelEnter.SetTop(y + 6);
    SetClientSize(360, y + 32);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Temperatura");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };

  CheckBoxStala.SetChecked(!Plyta(t));
  Stala();
  RadioButtonStale.SetChecked(true);
  Sposob();
  GroupBoxSposob.SetVisible(false);
  SetClientSize(360, 222);
  Srednia();
  SetColor(KolorTlaOkien());
}

// The side labels and the constancy's captions of what is shown: the bars
// of a shell shown alone take their temperatures as a frame's, across the
// axis named as the task's materials name the local axes; a shell says "w
// przekroju" for its bars and "na grubości" for its plane elements, both
// while both are shown; a shell worked as a wall only has no thickness.
void TFormTermika::UstawWidok(Widok widok) {
  widok_ = widok;
  const int t = typModelu_;
  const bool pretyPowloki = t == 10 && widok == Widok::Prety;
  osieWPretach_ = t == 6 || pretyPowloki;
  if ((t >= 3 && t <= 6) || pretyPowloki) {
    const std::string os = e_.Materialy.UkladWspEN ? "z`" : "y`";
    Label1.SetCaption("Na stronie (+" + os + ")");
    Label2.SetCaption("Na stronie (-" + os + ")");
  } else if (t == 9) {
    Label1.SetCaption("na górze płyty");
    Label2.SetCaption("na dole płyty");
  } else {
    Label1.SetCaption("Na stronie (+) żółtej");
    Label2.SetCaption("Na stronie (-) zielonej");
  }
  LabelPrzekroj.SetVisible(t < 7 || (t == 10 && widok != Widok::Powloki));
  LabelGrubosc.SetVisible(t >= 7 && !pretyPowloki && e_.Naglowek().TylkoTarcza == 0);
}

// "Stała": one temperature for both sides; cleared, the (-) side, and in
// bars the axis of the difference, are shown. The constant way comes back.
void TFormTermika::Stala() {
  const bool stala = CheckBoxStala.Checked();
  const bool minus = !stala && !BezStronyMinus(typModelu_);
  for (ui::Control* c : {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Label2),
                         static_cast<ui::Control*>(&EditMP), static_cast<ui::Control*>(&UpDownMP)})
    c->SetVisible(minus);
  LabelTp.SetVisible(minus && typModelu_ != 9);
  LabeldTp.SetVisible(minus);
  GroupBoxOs.SetVisible(!stala && osieWPretach_);
  // The bars' systems go with a difference across their axes.
  const bool uklady = !stala && UkladyPretow(typModelu_, widok_);
  CheckBoxUklad.SetVisible(uklady);
  LabelUklad.SetVisible(uklady);
  RadioButtonStale.SetChecked(true);
  Sposob();
}

// The increments belong to the varying ways; the (-) one only where the
// (-) side is given on its own.
void TFormTermika::Sposob() {
  const bool zmienne = !RadioButtonStale.Checked();
  const bool minus = !CheckBoxStala.Checked() && !BezStronyMinus(typModelu_);
  LabelPrzyrost.SetVisible(zmienne);
  EditdP.SetVisible(zmienne);
  UpDowndP.SetVisible(zmienne);
  EditdM.SetVisible(zmienne && minus);
  UpDowndM.SetVisible(zmienne && minus);
}

void TFormTermika::PodlaczOkno(bool uklady, std::function<void()> przelaczUklady,
                               std::function<void(ui::KeyChar&)> klawisz) {
  CheckBoxUklad.OnClick = nullptr;
  CheckBoxUklad.SetChecked(uklady);
  CheckBoxUklad.OnClick = [this, przelaczUklady](ui::Component*) {
    if (przelaczUklady) przelaczUklady();
    ButtonOK.SetFocus();
  };
  ButtonOK.OnKeyPress = [this, przelaczUklady, klawisz](ui::Component*, ui::KeyChar& k) {
    if (k == 'V' || k == 'v') {
      k = 0;
      // The box follows the main menu while it is offered.
      if (CheckBoxUklad.Visible()) CheckBoxUklad.SetChecked(!CheckBoxUklad.Checked());
      else if (przelaczUklady) przelaczUklady();
    } else if (k == '\b') {
      k = 0;
      SpeedButtonHelp.Click();
    } else if (k != '\r' && k != 0 && klawisz) {
      klawisz(k);
    }
  };
}

void TFormTermika::Srednia() {
  const double p = TekstNaLiczbe(e_.Liczby, EditPP.Text()), m = TekstNaLiczbe(e_.Liczby, EditMP.Text());
  LabelTp.SetCaption("T = " + FormatujLiczbe(e_.Liczby, 2, (p + m) / 2) + kStopnie);
  LabeldTp.SetCaption("dT = " + FormatujLiczbe(e_.Liczby, 2, p - m) + kStopnie);
}

// A field that holds no number is refused with its message; four zeros
// close the dialog as cancelled.
void TFormTermika::ButtonOKClick() {
  const bool stala = CheckBoxStala.Checked();
  const bool zmienne = !RadioButtonStale.Checked();
  double TP = 0, TM = 0, dP = 0, dM = 0;
  if (!WartoscPola(e_, EditPP, "T+", TP)) return;
  if (!stala && !WartoscPola(e_, EditMP, "T-", TM)) return;
  if (zmienne && !WartoscPola(e_, EditdP, "dT+", dP)) return;
  if (zmienne && !stala && !WartoscPola(e_, EditdM, "dT-", dM)) return;
  if (stala) TM = TP, dM = dP;
  if (TP == 0 && TM == 0 && dP == 0 && dM == 0) {
    SetModalResult(ui::mrCancel);
    return;
  }
  Parametry.TPlus = TP;
  Parametry.TMinus = TM;
  Parametry.dTPlus = dP;
  Parametry.dTMinus = dM;
  Parametry.OsY = GroupBoxOs.Visible() && RadioButtonY.Checked();
  Parametry.Sposob = RadioButtonOdc.Checked()      ? ob::SposobTermiki::Odcinek
                     : RadioButtonLuk.Checked()     ? ob::SposobTermiki::Luk
                     : RadioButtonLinia.Checked()   ? ob::SposobTermiki::Linia
                     : RadioButtonPlaszcz.Checked() ? ob::SposobTermiki::Plaszczyzna
                                                    : ob::SposobTermiki::Stala;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
