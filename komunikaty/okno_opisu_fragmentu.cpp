#include "komunikaty/okno_opisu_fragmentu.h"

#include <filesystem>
#include <vector>

#include "common/fragmenty_zapisane.h"
#include "komunikaty/komunikat.h"
#include "common/plik_tekstowy.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

TFormOpisFrag::TFormOpisFrag(std::string plik, std::function<bool()> pytanie)
    : Form("TFormOpisFrag"), plik_(std::move(plik)), pytanie_(std::move(pytanie)) {
  SetCaption("Fragment");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Opis fragmentu:");
  Label2.SetVisible(false);
  ButtonUsun.SetCaption("Usuń");
  ButtonUsun.SetVisible(false);
  ButtonUsun.OnClick = [this](ui::Component*) { ButtonUsunClick(); };
  BitBtnZapisz.SetCaption("Zapisz");
  BitBtnZapisz.SetModalResult(ui::mrOk);
  BitBtnZapisz.SetDefault(true);
  BitBtnAnuluj.SetCaption("Anuluj");
  BitBtnAnuluj.SetModalResult(ui::mrCancel);
  BitBtnAnuluj.SetCancel(true);
  ui::Describe(*this, {&Label1, ui::Item(&EditOpis).Chars(46).Fill(),
                       ui::Item(&Label2).Texts({"Liczba fragmentów: 0000"}),
                       ui::Buttons{&ButtonUsun, ui::Stretch(), &BitBtnZapisz, &BitBtnAnuluj}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormOpisFrag::FormActivate() {
  std::vector<std::string> linie;
  const bool jest = std::filesystem::exists(plik_) && CzytajPlikTekstowy(plik_, linie);
  const std::size_t n = jest ? OpisyFragmentow(linie).size() : 0;
  Label2.SetVisible(jest);
  ButtonUsun.SetVisible(jest);
  Label2.SetCaption("Liczba fragmentów: " + std::to_string(n));
  EditOpis.SetText("Fragment nr " + std::to_string(n + 1));
}

void TFormOpisFrag::ButtonUsunClick() {
  if (!pytanie_ || !pytanie_()) return;
  std::error_code ec;
  std::filesystem::remove(plik_, ec);
  Label2.SetVisible(false);
  ButtonUsun.SetVisible(false);
  EditOpis.SetText("Fragment nr 1");
}

namespace {

// The dialog for display, as for a fragment not saved before.
const ui::FormRegistration kRejestracjaOpisuFragmentu{"wspólne", "TFormOpisFrag", [] {
  struct Pusty {};
  return ui::MakeSample<Pusty>([](Pusty&) { return std::make_unique<TFormOpisFrag>("", [] { return false; }); });
}};

}  // namespace

}  // namespace qd6
