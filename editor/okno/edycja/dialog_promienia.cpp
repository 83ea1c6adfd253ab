#include "editor/okno/edycja/dialog_promienia.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/liczby.h"
#include "editor/edycja/stan_edycji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Zero(const Edytor& e) { return e.Liczby.KropkaDziesietna ? "0.0°" : "0,0°"; }

}  // namespace

TFormPromien::TFormPromien(Edytor& e, std::optional<TPunkt3> ostatni)
    : Form("TFormPromien"), e_(e), ostatni_(ostatni) {
  SetCaption("Promień");
  SetBorderStyle(ui::bsDialog);
  LabelR.SetCaption("Promień");
  Label2.SetCaption("Obrót wokół osi");
  ui::Label* etykiety[3] = {&LabelX, &LabelY, &LabelZ};
  ui::Edit* katy[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  for (int k = 0; k < 3; ++k) {
    etykiety[k]->SetCaption(std::string(1, static_cast<char>('X' + k)));
  }
  LabelPrzyrost.SetCaption("Przyrost");
  LabelKata.SetCaption("kąta");
  RadioButtonX.SetCaption("X");
  RadioButtonY.SetCaption("Y");
  RadioButtonZ.SetCaption("Z");
  RadioButtonPr.SetCaption("Promień");
  GroupBoxDodac.SetCaption(" Dodać do ");
  RadioButtonZero.SetCaption("(0; 0; 0)");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonMin.SetCaption("M");
  SpeedButtonMin.SetHint("Punkt i przyrosty");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");

  // The last settings, or a unit vector along X.
  StanEdycji& s = e.Edycja;
  const TUstawieniaPromienia& u = s.UstawieniaPromienia;
  (u.RzutNaOs == 1 ? RadioButtonRz : RadioButtonPr).SetChecked(true);
  for (const char* k : {"0,01", "0,1", "1", "10", "20", "30", "45"}) ComboBoxKat.Items().Add(std::string(k) + "°");
  ComboBoxKat.SetItemIndex(3);
  if (ostatni_) {
    RadioButtonOst.SetCaption("(" + FormatujWartosc(e.Liczby, 0, 4, 4, ostatni_->x) + "; " +
                              FormatujWartosc(e.Liczby, 0, 4, 4, ostatni_->y) + "; " +
                              FormatujWartosc(e.Liczby, 0, 4, 4, ostatni_->z) + ")");
    RadioButtonOst.SetChecked(true);
  } else {
    RadioButtonOst.SetVisible(false);
    RadioButtonZero.SetChecked(true);
  }
  auto stopnie = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v) + "°"; };
  if (u.Promien > 0) {
    EditR.SetText(FormatujWartosc(e.Liczby, 0, 4, 4, u.Promien) + " m");
    for (int k = 0; k < 3; ++k) katy[k]->SetText(stopnie(u.Katy[k]));
    (u.Os == 1 ? RadioButtonX : u.Os == 2 ? RadioButtonY : RadioButtonZ).SetChecked(true);
  } else {
    EditR.SetText("1,0 m");
    for (ui::Edit* k : katy) k->SetText(Zero(e));
    RadioButtonX.SetChecked(true);
  }
  UstawOs();
  for (ui::RadioButton* r : {&RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonPr, &RadioButtonRz})
    r->OnClick = [this](ui::Component*) { UstawOs(); };

  // The fields: reals with a sign, Enter writes them back; angles kept in
  // −360..360.
  auto ok = [this] { ButtonOK.SetFocus(); };
  UstawPoleLiczbowe(e, EditR, LabelEnter, true, [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " m"; },
                    ok);
  StrzalkiPola(e, UpDownR, EditR, 1, std::nullopt, [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 2, v) + " m"; },
               ButtonOK);
  for (int k = 0; k < 3; ++k) {
    UstawPoleLiczbowe(e, *katy[k], LabelEnter, true, [stopnie](double v) { return stopnie(NormalizujKat(v)); }, ok);
    ui::Edit* pole = katy[k];
    // Typing an angle puts the step away; the arrows bring it back.
    pole->OnKeyPress = [this, filtr = pole->OnKeyPress](ui::Component* c, ui::KeyChar& z) {
      if (z != '\r')
        for (ui::Control* s : std::initializer_list<ui::Control*>{&LabelPrzyrost, &LabelKata, &ComboBoxKat})
          s->SetVisible(false);
      if (filtr) filtr(c, z);
    };
    strzalki[k]->OnClick = [this, pole](ui::Component*, ui::UDBtnType b) {
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPrzyrost, &LabelKata, &ComboBoxKat}) c->SetVisible(true);
      double v = TekstNaLiczbe(e_.Liczby, pole->Text());
      if (!std::isfinite(v)) v = 0;
      v = NormalizujKat(v + (b == ui::btNext ? krokKata_ : -krokKata_));
      pole->SetText(FormatujWartosc(e_.Liczby, 0, 4, 2, v) + "°");
      ButtonOK.SetFocus();
    };
  }
  // The step: a line of the list or a typed value; Enter writes it back.
  ComboBoxKat.OnChange = [this](ui::Component*) { krokKata_ = TekstNaLiczbe(e_.Liczby, ComboBoxKat.Text()); };
  ComboBoxKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& z) {
    if (z != '\r') {
      FiltrujZnakLiczby(false, false, z);
      return;
    }
    z = 0;
    krokKata_ = TekstNaLiczbe(e_.Liczby, ComboBoxKat.Text());
    ComboBoxKat.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, krokKata_) + "°");
    ButtonOK.SetFocus();
  };
  SpeedButtonMin.OnClick = [this](ui::Component*) {
    e_.Edycja.WpisPromieniem = false;
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e, SpeedButtonHelp, ButtonOK, "Nowy węzeł/Promień");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The radius, the three angles beside the step of their arrows, the
  // axis and the mode, the point the vector is added to.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 11); };
  ui::Describe(
      *this,
      {ui::Row{&LabelR, pole(EditR, UpDownR), &LabelEnter},
       &Label2,
       ui::Row{ui::Grid(2, {&LabelX, pole(EditX, UpDownX), &LabelY, pole(EditY, UpDownY), &LabelZ, pole(EditZ, UpDownZ)}),
               ui::Column{ui::Row{ui::Column{&LabelPrzyrost, &LabelKata}.Gap(0), ui::Chars(ComboBoxKat, 5)}, ui::Stretch()}},
       ui::Item(&Label3).Texts({"Ustawiony wzdłuż osi X", "Długość rzutu na oś X"}),
       ui::Row{ui::Group(GroupBoxOs, ui::Row{&RadioButtonX, &RadioButtonY, &RadioButtonZ}),
               ui::Group(GroupBoxTryb, ui::Row{&RadioButtonPr, ui::Item(&RadioButtonRz).Texts({"Rzut na oś X"})})},
       ui::Group(GroupBoxDodac,
                 ui::Row{&RadioButtonZero, ui::Item(&RadioButtonOst).Texts({"(-99999,9999; -99999,9999; -99999,9999)"})}),
       ui::Buttons{&SpeedButtonMin, &SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

int TFormPromien::Os() const { return RadioButtonY.Checked() ? 2 : RadioButtonZ.Checked() ? 3 : 1; }

// The angle about the vector's own axis is 0 and cannot be typed; the
// labels name the axis.
void TFormPromien::UstawOs() {
  const int os = Os();
  const std::string nazwa(1, static_cast<char>('X' + os - 1));
  ui::Edit* katy[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  for (int k = 0; k < 3; ++k) {
    const bool wlasna = k == os - 1;
    if (wlasna) katy[k]->SetText(Zero(e_));
    katy[k]->SetReadOnly(wlasna);
    katy[k]->SetColor(wlasna ? ui::clYellow : ui::clWhite);
    strzalki[k]->SetVisible(!wlasna);
  }
  RadioButtonRz.SetCaption("Rzut na oś " + nazwa);
  Label3.SetCaption((RadioButtonPr.Checked() ? "Ustawiony wzdłuż osi " : "Długość rzutu na oś ") + nazwa);
}

void TFormPromien::ButtonOKClick() {
  TUstawieniaPromienia u;
  u.RzutNaOs = RadioButtonRz.Checked() ? 1 : 0;
  u.Os = static_cast<std::uint8_t>(Os());
  u.Promien = TekstNaLiczbe(e_.Liczby, EditR.Text());
  ui::Edit* katy[3] = {&EditX, &EditY, &EditZ};
  for (int k = 0; k < 3; ++k) {
    const double v = TekstNaLiczbe(e_.Liczby, katy[k]->Text());
    u.Katy[k] = NormalizujKat(std::isfinite(v) ? v : 0);
  }
  if (!std::isfinite(u.Promien)) u.Promien = 0;
  TPunkt3 v{};
  if (const int zla = WektorPromienia(u, e_.Naglowek().LiczbaMinimalna, v)) {
    KomunikatEdytora(e_, "UWAGA", std::string("Zmień kąt wokół osi ") + static_cast<char>('X' + zla - 1), "", "OK");
    katy[zla - 1]->SetText(Zero(e_));
    katy[zla - 1]->SetFocus();
    return;
  }
  e_.Edycja.UstawieniaPromienia = u;
  Punkt = v;
  if (ostatni_ && RadioButtonOst.Checked()) Punkt = {ostatni_->x + v.x, ostatni_->y + v.y, ostatni_->z + v.z};
  SetModalResult(ui::mrOk);
}

namespace {

// After a node: "Dodać do" offers the last point.
const ui::FormRegistration kRejestracjaPromienia{"Tobrin6", "TFormPromien", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormPromien>(e, TPunkt3{12.5, -3.25, 4}); });
}};

}  // namespace

}  // namespace qd6::edytor
