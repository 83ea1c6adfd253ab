#include "common/okno_opisu_fragmentu.h"

#include <filesystem>
#include <vector>

#include "common/fragmenty_zapisane.h"
#include "common/komunikat.h"
#include "common/plik_tekstowy.h"

namespace qd6 {

TFormOpisFrag::TFormOpisFrag(std::string plik, std::function<bool()> pytanie)
    : Form("TFormOpisFrag"), plik_(std::move(plik)), pytanie_(std::move(pytanie)) {
  SetCaption("Fragment");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(360, 120);
  SetColor(KolorTlaOkien());
  Label1.SetBounds(8, 8, 200, 16);
  Label1.SetCaption("Opis fragmentu:");
  EditOpis.SetBounds(8, 28, 344, 21);
  Label2.SetBounds(8, 56, 200, 16);
  Label2.SetVisible(false);
  ButtonUsun.SetBounds(8, 84, 80, 25);
  ButtonUsun.SetCaption("Usuń");
  ButtonUsun.SetVisible(false);
  ButtonUsun.OnClick = [this](ui::Component*) { ButtonUsunClick(); };
  BitBtnZapisz.SetBounds(180, 84, 80, 25);
  BitBtnZapisz.SetCaption("Zapisz");
  BitBtnZapisz.SetModalResult(ui::mrOk);
  BitBtnZapisz.SetDefault(true);
  BitBtnAnuluj.SetBounds(272, 84, 80, 25);
  BitBtnAnuluj.SetCaption("Anuluj");
  BitBtnAnuluj.SetModalResult(ui::mrCancel);
  BitBtnAnuluj.SetCancel(true);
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

}  // namespace qd6
