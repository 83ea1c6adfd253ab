// "Skalowanie": the multiplier of the value displays.
#include "editor/edytor.h"
#include "editor/okno/przekroje/skala_wartosci.h"

#include <cmath>
#include <memory>
#include <utility>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "komunikaty/komunikat.h"
#include "editor/komunikaty.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const std::string kMainSkalaWartosci = std::string(KluczBazowy) + "\\MAIN";

}  // namespace

TFormSkala::TFormSkala(Edytor& e, std::vector<std::string> wartosci, std::int32_t& skala, std::function<void()> przerysuj)
    : Form("TFormSkala"), wartosci_(std::move(wartosci)), skala_(skala), przerysuj_(std::move(przerysuj)), e_(e) {
  SetCaption("Skalowanie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  CheckBoxAll.SetCaption("Dla wszystkich zadań");
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Spin(EditSkala, UpDownSkala, 10), &CheckBoxAll, ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK}});
  // A stored value of a shown display is shown; else the kept multiplier.
  std::string tekst;
  for (const std::string& w : wartosci_) {
    std::string t;
    if (CzytajTekstRejestru(kMainSkalaWartosci, w, t) && !t.empty()) tekst = t;
  }
  if (tekst.empty()) {
    if (skala_ == 0) skala_ = 1;
    tekst = std::to_string(skala_);
  }
  EditSkala.SetText(tekst);
  EditSkala.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      const double v = TekstNaLiczbe(e_.Liczby, EditSkala.Text());
      Ustaw(std::isfinite(v) ? static_cast<std::int32_t>(std::lround(v)) : 1);
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownSkala.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditSkala.Text());
    const std::int32_t n = std::isfinite(v) ? static_cast<std::int32_t>(std::lround(v)) : 1;
    Ustaw(n + (b == ui::btNext ? 1 : -1));
  };
  CheckBoxAll.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
}

void TFormSkala::Ustaw(std::int32_t n) {
  skala_ = n <= 0 ? 1 : n;
  const std::string tekst = CheckBoxAll.Checked() ? std::to_string(skala_) : "";
  for (const std::string& w : wartosci_)
    if (!ZapiszTekstRejestru(kMainSkalaWartosci, w, tekst)) KomunikatEdytora(e_, "UWAGA", "Błąd zapisu ustawień", w, "OK");
  EditSkala.SetText(std::to_string(skala_));
  if (przerysuj_) przerysuj_();
}

namespace {

const ui::FormRegistration kRejestracjaSkaliWartosci{"Tobrin6", "TFormSkala", [] {
  struct Stan {
    Edytor e;
    std::int32_t skala = 1;
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormSkala>(s.e, std::vector<std::string>{}, s.skala, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
