// The mesh-cell dialog.
#include "editor/okno/siatka/okno_oczka.h"

#include <algorithm>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// A spacing as the fields show it: general format, 4 digits, no unit.
std::string Wymiar(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }

}  // namespace

TFormOczko::TFormOczko(Edytor& e, std::function<void(char32_t&)> skroty) : Form("TFormOczko"), e_(e) {
  SetCaption("Wymiary oczka");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelX.SetCaption("Poziomo (X)");
  EditX.SetHint("Wielkość oczka w poziomie");
  EditX.SetShowHint(true);
  LabelY.SetCaption("Pionowo (Y)");
  EditY.SetHint("Wielkość oczka w pionie");
  EditY.SetShowHint(true);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetShowHint(true);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych");
  ButtonOK.SetShowHint(true);
  ui::Describe(*this, {ui::Group(GroupBoxOczko, ui::Grid(2, {&LabelX, ui::Spin(EditX, UpDownX, 11), &LabelY, ui::Spin(EditY, UpDownY, 11)})),
                       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &ButtonOK}});

  // Both fields alike: a non-negative real; Enter writes the number back
  // with its unit (0 becomes the usual 0.3 m), each arrow steps 0.01 m and
  // never goes below 0.01 m.
  for (auto [pole, strzalki] : {std::pair{&EditX, &UpDownX}, std::pair{&EditY, &UpDownY}}) {
    pole->OnKeyPress = [this, pole = pole](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        double v = TekstNaLiczbe(e_.Liczby, pole->Text());
        if (v == 0) v = 0.3;
        pole->SetText(Wymiar(e_, v) + " m");
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
    strzalki->OnClick = [this, pole = pole](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      const double v = std::max(TekstNaLiczbe(e_.Liczby, pole->Text()) + (b == ui::btNext ? 0.01 : -0.01), 0.01);
      pole->SetText(Wymiar(e_, v) + " m");
      ButtonOK.SetFocus();
    };
  }
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Oczko");
  // Backspace on "OK" acts as "?"; any other key is the main window's.
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, skroty, "Oczko", [this] { FormActivate(); });
  FormActivate();
}

void TFormOczko::FormActivate() {
  const TNaglowekZadania& h = e_.Naglowek();
  EditX.SetText(h.OczkoX > 0 ? Wymiar(e_, h.OczkoX) : "0,3 m");
  EditY.SetText(h.OczkoY > 0 ? Wymiar(e_, h.OczkoY) : "0,3 m");
  bool hotKey = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", hotKey);
  if (hotKey && ButtonOK.Enabled()) ButtonOK.SetFocus();
  else EditX.SetFocus();
}

void TFormOczko::ButtonOKClick() {
  TNaglowekZadania& h = e_.Naglowek();
  float dx = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditX.Text()));
  float dy = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditY.Text()));
  if (dx == 0) {
    dx = 0.3f;
    KomunikatEdytora(e_, KomunikatInformacja, "Przyjęto wymiar poziomy: 0,3 m", "");
  }
  if (dy == 0) {
    dy = 0.3f;
    KomunikatEdytora(e_, KomunikatInformacja, "Przyjęto wymiar pionowy: 0,3 m", "");
  }
  h.OczkoX = dx;
  h.OczkoY = dy;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaOczka{"Tobrin6", "TFormOczko", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormOczko>(e, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
