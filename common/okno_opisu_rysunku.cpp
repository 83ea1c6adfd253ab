#include "common/okno_opisu_rysunku.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "common/komunikat.h"
#include "common/tresc_komunikatu.h"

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
  SetClientSize(260, 150);
  GroupBoxData.SetBounds(8, 8, 244, 100);
  GroupBoxData.SetCaption(" Data na rysunku ");
  RadioButtonBez.SetBounds(8, 18, 90, 17);
  RadioButtonBez.SetCaption("Bez daty");
  RadioButtonBiez.SetBounds(8, 42, 90, 17);
  RadioButtonBiez.SetCaption("Bieżąca");
  RadioButtonInna.SetBounds(8, 66, 90, 17);
  RadioButtonInna.SetCaption("Inna");
  EditData.SetBounds(100, 64, 120, 21);
  Label3.SetBounds(100, 20, 140, 16);
  Label3.SetCaption("Tylko w tym zadaniu");
  Label5.SetBounds(100, 44, 140, 16);
  Label5.SetCaption("Tylko w tym uruchomieniu ");
  SpeedButton1.SetBounds(8, 116, 80, 25);
  SpeedButton1.SetCaption("Anuluj");
  ButtonOK.SetBounds(172, 116, 80, 25);
  ButtonOK.SetCaption("OK");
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

}  // namespace qd6
