#include "editor/okno/obciazenia/okno_pokaz_nr.h"

#include <algorithm>
#include <memory>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormPokazNr::TFormPokazNr(Edytor& e) : Form("TFormPokazNr"), e_(e) {
  SetCaption("Numer obciążenia");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TNaglowekZadania& h = e.Naglowek();
  liczba_ = std::max(h.LiczbaSchematow, 0);
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  for (std::int32_t j = 0; j < liczba_; ++j)
    nazwy_.push_back(static_cast<std::size_t>(j) < war.size() ? war[j].Nazwa.Tekst() : std::string());

  RadioButtonStart.SetCaption("Pierwsze");
  RadioButtonEnd.SetCaption("Ostatni (" + std::to_string(liczba_) + ")");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EditOpis.SetReadOnly(true);
  EditOpis.SetColor(ui::clYellow);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ui::Describe(*this, {ui::Row{&RadioButtonStart, ui::Stretch(), ui::Item(&RadioButtonEnd).Texts({"Ostatni (99999)"})},
                       ui::Row{ui::Spin(EditNr, UpDownNr, 6), &LabelEnter}, ui::Item(&EditOpis).Chars(38).Fill(),
                       ui::Buttons{&SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});

  EditNr.OnChange = [this](ui::Component*) { NumerZmieniony(); };
  EditNr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    RadioButtonStart.SetChecked(false);
    RadioButtonEnd.SetChecked(false);
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      ButtonOKClick();
      return;
    }
    // Whole numbers without a sign.
    if (k != '\b' && (k < '0' || k > '9')) {
      k = 0;
      return;
    }
    LabelEnter.SetVisible(true);
  };
  UpDownNr.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    if (liczba_ < 1) return;
    std::int32_t n = static_cast<std::int32_t>(TekstNaLiczbe(e_.Liczby, EditNr.Text())) + (b == ui::btNext ? 1 : -1);
    if (n < 1) n = liczba_;
    if (n > liczba_) n = 1;
    EditNr.SetText(std::to_string(n));
    ButtonOK.SetFocus();
  };
  RadioButtonStart.OnClick = [this](ui::Component*) {
    if (RadioButtonStart.Checked()) EditNr.SetText("1");
  };
  RadioButtonEnd.OnClick = [this](ui::Component*) {
    if (RadioButtonEnd.Checked()) EditNr.SetText(std::to_string(liczba_));
  };

  const std::int32_t ostatni = h.AktualnySchemat;
  if (ostatni <= 0 || ostatni > liczba_) {
    RadioButtonStart.SetChecked(true);
    EditNr.SetText("1");
  } else {
    EditNr.SetText(std::to_string(ostatni));
  }
  NumerZmieniony();
}

void TFormPokazNr::NumerZmieniony() {
  const std::int32_t n = static_cast<std::int32_t>(TekstNaLiczbe(e_.Liczby, EditNr.Text()));
  // The radios follow the number without firing their own handlers.
  const bool start = n == 1, koniec = !start && n == liczba_;
  if (RadioButtonStart.Checked() != start) RadioButtonStart.SetChecked(start);
  if (RadioButtonEnd.Checked() != koniec) RadioButtonEnd.SetChecked(koniec);
  EditOpis.SetText(n >= 1 && n <= liczba_ ? nazwy_[static_cast<std::size_t>(n - 1)] : std::string());
}

void TFormPokazNr::ButtonOKClick() {
  const std::int32_t n = std::min(static_cast<std::int32_t>(TekstNaLiczbe(e_.Liczby, EditNr.Text())), liczba_);
  if (n < 1) return;
  Numer = n;
  e_.Naglowek().AktualnySchemat = n;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaNumeruObciazenia{"Tobrin6", "TFormPokazNr", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().LiczbaSchematow = 12;
    return std::make_unique<TFormPokazNr>(e);
  });
}};

}  // namespace

}  // namespace qd6::edytor
