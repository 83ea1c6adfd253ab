#include "editor/okno/obciazenia/okno_termiki.h"

#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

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
  const int t = typModelu_;
  GroupBoxTemperatury.SetCaption(" Temperatury ");
  LabelPrzyrost.SetCaption("przyrost");
  CheckBoxStala.SetCaption("Stała");
  LabelGrubosc.SetCaption("na grubości");
  LabelPrzekroj.SetCaption("w przekroju");
  RadioButtonY.SetCaption("dla osi y`");
  RadioButtonZ.SetCaption("dla osi z`");
  CheckBoxUklad.SetCaption("[V] Układy");
  LabelUklad.SetCaption("współrzędnych");
  GroupBoxSposob.SetCaption(" Sposób zadania ");
  ui::RadioButton* sposoby[5] = {&RadioButtonStale, &RadioButtonOdc, &RadioButtonLuk, &RadioButtonLinia,
                                 &RadioButtonPlaszcz};
  const char* nazwy[5] = {"Wartość stała w obszarze", "Wartości zmienne w odcinku", "Wartości zmienne po łuku",
                          "Linia odniesienia", "Płaszczyzna odniesienia"};
  ui::SpeedButton* const porady[5] = {&SpeedButtonStale, &SpeedButtonOdc, &SpeedButtonLuk, &SpeedButtonLinia,
                                      &SpeedButtonPlaszcz};
  for (int k = 0; k < 5; ++k) {
    sposoby[k]->SetCaption(nazwy[k]);
    sposoby[k]->OnClick = [this](ui::Component*) { Sposob(); };
  }
  PodlaczPoradySposobow(e_, porady, ButtonOK);
  // An option hidden takes its "?" along.
  RadioButtonLuk.SetVisible(t != 3);
  SpeedButtonLuk.SetVisible(t != 3);
  RadioButtonPlaszcz.SetVisible(t == 2 || t == 6 || t == 10);
  SpeedButtonPlaszcz.SetVisible(t == 2 || t == 6 || t == 10);
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetGroupIndex(3);
  SpeedButtonMax.SetAllowAllUp(true);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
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
  // "M" shows the ways of giving the values; the dialog grows by their
  // group and shrinks again.
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    GroupBoxSposob.SetVisible(SpeedButtonMax.Down());
    if (!SpeedButtonMax.Down()) RadioButtonStale.SetChecked(true);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Temperatura");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };

  CheckBoxStala.SetChecked(!Plyta(t));
  Stala();
  RadioButtonStale.SetChecked(true);
  Sposob();
  GroupBoxSposob.SetVisible(false);
  Srednia();
  SetColor(KolorTlaOkien());
  // The temperatures with their increments, the mean and the difference;
  // the constancy, the axis and the bars' systems under them; the ways of
  // giving the values while "M" is down; the buttons. The labels the
  // dialog writes later are measured with the longest they show.
  const std::string stopnie = std::string("-1234,56") + kStopnie;
  std::vector<ui::Item> sposob;
  for (int k = 0; k < 5; ++k) {
    sposob.push_back(sposoby[k]);
    sposob.push_back(porady[k]);
  }
  ui::Describe(
      *this,
      {ui::Group(GroupBoxTemperatury,
                 {ui::Grid(3, {ui::Empty(), ui::Empty(), &LabelPrzyrost,
                               ui::Item(&Label1).Texts({"Na stronie (+) żółtej", "Na stronie (+z`)", "na górze płyty"}),
                               ui::Spin(EditPP, UpDownPP, 8), ui::Spin(EditdP, UpDowndP, 8),
                               ui::Item(&Label2).Texts({"Na stronie (-) zielonej", "Na stronie (-z`)", "na dole płyty"}),
                               ui::Spin(EditMP, UpDownMP, 8), ui::Spin(EditdM, UpDowndM, 8),
                               ui::Item(&LabelTp).Texts({"T = " + stopnie}), ui::Item(&LabeldTp).Texts({"dT = " + stopnie}),
                               ui::Empty()})}),
       ui::Row{ui::Group(GroupBoxStala, {ui::Item(&CheckBoxStala).Texts({"Stała w przekroju"}),
                                         ui::Row{&LabelGrubosc, &LabelPrzekroj}}),
               ui::Group(GroupBoxOs, {&RadioButtonY, &RadioButtonZ}), ui::Column{&CheckBoxUklad, &LabelUklad}.Gap(0)},
       ui::Item(ui::Group(GroupBoxSposob, ui::Grid(2, sposob))).Collapse(),
       ui::Buttons{&SpeedButtonMax, &LabelEnter, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});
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

namespace {

// A frame's temperatures, with the ways of giving them shown by "M".
template <bool Sposoby>
std::unique_ptr<ui::FormSample> ProbkaTermiki() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    auto f = std::make_unique<TFormTermika>(e, obciazenia::ParametryTermiki{}, TFormTermika::Widok::Wszystko);
    if (f->CheckBoxStala.Checked()) f->CheckBoxStala.Click();
    if (Sposoby) f->SpeedButtonMax.Click();
    return f;
  });
}
const ui::FormRegistration kRejestracjaTermiki{"Tobrin6", "TFormTermika", ProbkaTermiki<false>};
const ui::FormRegistration kRejestracjaSposobowTermiki{"Tobrin6", "TFormTermika/sposoby", ProbkaTermiki<true>};

}  // namespace

}  // namespace qd6::edytor
