#include "komunikaty/okno_opisu_rysunku.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "komunikaty/komunikat.h"
#include "common/tresc_komunikatu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

namespace {

std::string Dzisiaj() {
  char bufor[16];
  const std::time_t t = std::time(nullptr);
  std::strftime(bufor, sizeof bufor, "%Y-%m-%d", std::localtime(&t));
  return bufor;
}

}  // namespace

bool DataKrotka(const std::string& tekst, std::string& data) {
  int r = 0, m = 0, d = 0;
  char reszta = 0;
  const bool iso = std::sscanf(tekst.c_str(), "%d-%d-%d%c", &r, &m, &d, &reszta) == 3;
  if (!iso && std::sscanf(tekst.c_str(), "%d.%d.%d%c", &d, &m, &r, &reszta) != 3) return false;
  const std::chrono::year_month_day dzien{std::chrono::year(r), std::chrono::month(static_cast<unsigned>(m)),
                                          std::chrono::day(static_cast<unsigned>(d))};
  if (r < 1 || r > 9999 || m < 1 || d < 1 || !dzien.ok()) return false;
  char bufor[40];
  std::snprintf(bufor, sizeof bufor, "%04d-%02d-%02d", r, m, d);
  data = bufor;
  return true;
}

TFormUstaw::TFormUstaw(std::uint8_t& bezDaty, std::string& data, ObslugaOpisuRysunku obsluga)
    : Form("TFormUstaw"), bezDaty_(bezDaty), data_(data), obsluga_(std::move(obsluga)) {
  SetCaption("Opis rysunku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxData.SetCaption(" Data na rysunku ");
  RadioButtonBez.SetCaption("Bez daty");
  RadioButtonBiez.SetCaption("Bieżąca");
  RadioButtonInna.SetCaption("Inna");
  Label3.SetCaption("Tylko w tym zadaniu");
  Label5.SetCaption("Tylko w tym uruchomieniu ");
  SpeedButton1.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The three choices, each with what it shows beside it (the hint or the
  // date typed), and the buttons.
  ui::Describe(*this, {ui::Group(GroupBoxData, ui::Grid(2, {&RadioButtonBez, &Label3, &RadioButtonBiez, &Label5,
                                                            &RadioButtonInna, ui::Chars(EditData, 14)})),
                       ui::Buttons{&SpeedButton1, ui::Stretch(), &ButtonOK}});
  RadioButtonBez.OnClick = [this](ui::Component*) {
    Label3.SetVisible(true);
    Label5.SetVisible(false);
    EditData.SetVisible(false);
    ButtonOK.SetFocus();
  };
  RadioButtonBiez.OnClick = [this](ui::Component*) {
    Label3.SetVisible(false);
    Label5.SetVisible(false);
    EditData.SetVisible(false);
    ButtonOK.SetFocus();
  };
  RadioButtonInna.OnClick = [this](ui::Component*) {
    Label3.SetVisible(false);
    Label5.SetVisible(true);
    EditData.SetVisible(true);
    EditData.SetText(Dzisiaj());
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButton1.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // Keys on OK are the program's shortcuts; Enter clicks it.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (obsluga_.Klawisze && k != '\r') obsluga_.Klawisze(k);
  };
  Label3.SetVisible(false);
  Label5.SetVisible(false);
  EditData.SetVisible(false);
  (bezDaty_ != 0 ? RadioButtonBez : RadioButtonBiez).SetChecked(true);
  ButtonOK.SetFocus();
}

void TFormUstaw::ButtonOKClick() {
  data_.clear();
  if (RadioButtonInna.Checked()) {
    std::string d;
    if (!DataKrotka(EditData.Text(), d)) {
      if (obsluga_.Komunikat) obsluga_.Komunikat({KomunikatBlad, "'" + EditData.Text() + "' nie jest poprawną datą"});
      EditData.SetFocus();
      return;
    }
    data_ = d;
  } else {
    bezDaty_ = RadioButtonBiez.Checked() ? 0 : 1;
  }
  if (obsluga_.ZapiszNaglowek && !obsluga_.ZapiszNaglowek() && obsluga_.Komunikat)
    obsluga_.Komunikat({KomunikatBlad, "Nie można zapisać zadania"});
  SetModalResult(ui::mrOk);
}

void PokazOpisRysunku(std::uint8_t& bezDaty, std::string& data, ui::TPoint& miejsce, ObslugaOpisuRysunku obsluga) {
  TFormUstaw d(bezDaty, data, std::move(obsluga));
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  d.ShowModal();
  miejsce = {d.Left(), d.Top()};
}

namespace {

// The dialog for display: a task with its own date.
struct PokazOpisuRysunku {
  std::uint8_t bezDaty = 0;
  std::string data = "2026-12-29";
};
const ui::FormRegistration kRejestracjaOpisuRysunku{"wspólne", "TFormUstaw", [] {
  return ui::MakeSample<PokazOpisuRysunku>([](PokazOpisuRysunku& s) {
    return std::make_unique<TFormUstaw>(s.bezDaty, s.data, ObslugaOpisuRysunku{});
  });
}};

}  // namespace

}  // namespace qd6
