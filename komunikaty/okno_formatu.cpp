// The number-format dialog shared by the editor and the results program.
#include "komunikaty/okno_formatu.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rejestr.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

int WykladnikZera(float prog) {
  double t = prog == 0 ? 1e-6 : static_cast<double>(prog);
  int n = 0;
  // A threshold is positive; the bound keeps a damaged record from looping.
  while (t < 1 && t > 0 && n < 400) {
    t *= 10;
    ++n;
  }
  return n;
}

float ProgZera(int wykladnik) {
  float q = 1.0f;
  for (int i = 1; i < std::abs(wykladnik); ++i) q = static_cast<float>(q / 10.0);
  return q;
}

TFormFormatLiczb::TFormFormatLiczb(TNaglowekZadania& h, std::function<std::int8_t&()> miejsca, bool& kropka,
                                   std::function<double(std::string_view)> liczba, std::function<void()> zapisz)
    : Form("TFormFormat"),
      h_(h),
      miejsca_(std::move(miejsca)),
      kropka_(kropka),
      liczba_(std::move(liczba)),
      zapisz_(std::move(zapisz)) {
  SetCaption("Format liczb dziesiętnych i liczba minimalna");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxFormat.SetCaption(" Format liczb ");
  LabelFormat.SetCaption("dziesiętnych");
  RadioButtonSt.SetCaption("Stały");
  RadioButtonZm.SetCaption("Zmienny");
  GroupBoxMiejsc.SetCaption(" Liczba miejsc ");
  LabelMiejsc.SetCaption("po przecinku");
  ComboBoxMiejsc.SetHint("Liczba miejsc dziesiętnych");
  ComboBoxMiejsc.SetShowHint(true);
  for (int i = 0; i <= 5; ++i) ComboBoxMiejsc.Items().Add(std::to_string(i));
  GroupBoxZnak.SetCaption(" Znak ");
  LabelZnak.SetCaption("dziesiętny");
  RadioButtonKr.SetCaption("Kropka");
  RadioButtonPr.SetCaption("Przecinek");
  GroupBoxZero.SetCaption(" Wykładnik ");
  Label10.SetCaption("10");
  EditZero.SetHint("Wykładnik minimalnej liczby");
  EditZero.SetShowHint(true);
  UpDownZero.Min = -1000;
  UpDownZero.Max = 1000;
  LabelZero.SetCaption("minimalnej liczby");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetShowHint(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zmiany ustaleń");
  SpeedButtonAnuluj.SetShowHint(true);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zmiana ustaleń i zamykanie okna");
  ButtonOK.SetShowHint(true);

  // The format, the decimals and the decimal sign side by side; the
  // exponent of the least number under them, the buttons beside it.
  ui::Describe(*this,
               {ui::Row{ui::Group(GroupBoxFormat, {&LabelFormat, &RadioButtonSt, &RadioButtonZm}),
                        ui::Group(GroupBoxMiejsc, {&LabelMiejsc, ui::Chars(ComboBoxMiejsc, 4)}),
                        ui::Group(GroupBoxZnak, {&LabelZnak, &RadioButtonKr, &RadioButtonPr})},
                ui::Row{ui::Group(GroupBoxZero, ui::Row{&Label10, ui::Spin(EditZero, UpDownZero, 5), &LabelZero}),
                        ui::Column{&LabelEnter, ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}}}});

  // Either radio of the format: the decimals are chosen only for "Stały";
  // the list shows the stored decimals, or 2 for a variable format.
  auto formatu = [this](ui::Component*) {
    ComboBoxMiejsc.SetVisible(RadioButtonSt.Checked());
    const std::int8_t m = miejsca_();
    ComboBoxMiejsc.SetItemIndex(m >= 0 && m <= 5 ? m : 2);
    ButtonOK.SetFocus();
  };
  RadioButtonSt.OnClick = formatu;
  RadioButtonZm.OnClick = formatu;
  RadioButtonKr.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  RadioButtonPr.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ComboBoxMiejsc.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  EditZero.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      // The exponent is at most -3: a threshold above 1e-3 would turn
      // ordinary values of the model into zeros.
      if (EditZero.Text().empty()) EditZero.SetText("-6");
      if (Wykladnik(EditZero.Text()) >= -2) EditZero.SetText("-3");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, true, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownZero.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    int w = Wykladnik(EditZero.Text()) + (b == ui::btNext ? 1 : -1);
    if (w > -3) w = -3;
    EditZero.SetText(std::to_string(w));
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  FormActivate();
}

// The whole number in the exponent field.
int TFormFormatLiczb::Wykladnik(const std::string& tekst) const { return Zaokraglij(liczba_(tekst)); }

void TFormFormatLiczb::FormActivate() {
  // The stored byte 255 (read as -1) is the variable format.
  (miejsca_() == -1 ? RadioButtonZm : RadioButtonSt).SetChecked(true);
  EditZero.SetText("-" + std::to_string(WykladnikZera(h_.LiczbaMinimalna)));
  (kropka_ ? RadioButtonKr : RadioButtonPr).SetChecked(true);
  ButtonOK.SetFocus();
}

void TFormFormatLiczb::ButtonOKClick() {
  miejsca_() = RadioButtonZm.Checked() ? static_cast<std::int8_t>(-1)
                                       : static_cast<std::int8_t>(Zaokraglij(liczba_(ComboBoxMiejsc.Text())));
  h_.LiczbaMinimalna = ProgZera(Wykladnik(EditZero.Text()));
  const bool kropka = RadioButtonKr.Checked();
  // The setting is kept for the next start; the write cannot lose anything
  // of the task, and the sign in memory changes either way.
  (void)ZapiszFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", kropka);  // a setting: a failed write keeps the stored one
  kropka_ = kropka;
  if (zapisz_) zapisz_();
  SetModalResult(ui::mrOk);
}

namespace {

// The dialog for display: a fresh task's header with two decimals and the
// comma.
struct PokazFormatu {
  TNaglowekZadania naglowek;
  std::int8_t miejsca = 2;
  bool kropka = false;
};

const ui::FormRegistration kRejestracjaFormatu{"wspólne", "TFormFormat", [] {
  return ui::MakeSample<PokazFormatu>([](PokazFormatu& s) {
    return std::make_unique<TFormFormatLiczb>(
        s.naglowek, [&s]() -> std::int8_t& { return s.miejsca; }, s.kropka,
        [](std::string_view t) { return std::atof(std::string(t).c_str()); }, nullptr);
  });
}};

}  // namespace

}  // namespace qd6
