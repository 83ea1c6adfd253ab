#include "editor/okno/materialy/baza_materialow.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "komunikaty/komunikat.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormBazaMat::TFormBazaMat(Edytor& e, const std::string& folder, bool powloki, std::function<void()> pokaz)
    : Form("TFormBazaMat"),
      ListBox1(this, "ListBox1"),
      SpeedButtonOpis(this, "SpeedButtonOpis"),
      SpeedButtonUsun(this, "SpeedButtonUsun"),
      SpeedButtonAnuluj(this, "SpeedButtonAnuluj"),
      SpeedButtonHelp(this, "SpeedButtonHelp"),
      ButtonOK(this, "ButtonOK"),
      e_(e),
      folder_(folder),
      powloki_(powloki),
      pokaz_(std::move(pokaz)) {
  SetCaption("Opisy materiałowe");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ListBox1.SetColor(ui::clInfoBk);
  SpeedButtonOpis.SetCaption("Pokaż opis");
  SpeedButtonOpis.SetHint("Lista danych materiału");
  SpeedButtonUsun.SetCaption("Usuń opis");
  SpeedButtonUsun.SetHint("Usuwanie opisu materiałowego z bazy");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez zmiany bazy");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  Wybor(false);
  // The focus on OK as the browser opens, after the prompter; Backspace on
  // OK is the "?", other keys there are the main window's.
  FokusNaOKPrzyOtwarciu(*this, ButtonOK);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Baza danych materiałowych", "Baza danych materiałowych");
  // The names of the base in a list beside a column of buttons: what is
  // done with the chosen entry at the top, the "?" and closing at the foot.
  ui::Describe(*this, ui::Row{ui::Item(&ListBox1).Chars(30).Lines(14),
                              ui::Column{ui::Fill(SpeedButtonOpis), ui::Fill(SpeedButtonUsun), ui::Stretch(),
                                         &SpeedButtonHelp, ui::Fill(SpeedButtonAnuluj), ui::Fill(ButtonOK)}});
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);

  // Every entry read once, in file order; a base with a part record at its
  // end is not offered for rewriting.
  const PlikZadania p =
      PlikBazy(folder_, powloki ? BazaDlaPowlok : BazaMaterialow, powloki ? sizeof(TMaterialPowloki) : sizeof(TMaterial));
  const StanPliku s = powloki ? p.CzytajWszystkie(powlokowe_) : p.CzytajWszystkie(materialy_);
  przeczytana_ = s == StanPliku::Ok;
  if (!przeczytana_) KomunikatEdytora(e_, "BŁĄD", "Błędy w opisie materiału", "");
  if (powloki)
    for (const TMaterialPowloki& m : powlokowe_) ListBox1.Items().Add(m.Nazwa.Tekst());
  else
    for (const TMaterial& m : materialy_) ListBox1.Items().Add(m.Nazwa.Tekst());

  ListBox1.OnClick = [this](ui::Component*) {
    Wybor(ListBox1.ItemIndex() >= 0);
    ButtonOK.SetFocus();
  };
  SpeedButtonOpis.OnClick = [this](ui::Component*) {
    const int i = ListBox1.ItemIndex();
    if (i < 0) return;
    StanMaterialow& m = e_.Materialy;
    const bool podglad = m.Podglad;
    m.Podglad = true;
    if (powloki_) m.BiezacyPowloki = powlokowe_[static_cast<std::size_t>(i)];
    else {
      m.Biezacy = materialy_[static_cast<std::size_t>(i)];
      m.Numer = i + 1;
    }
    if (pokaz_) pokaz_();
    m.Podglad = podglad;
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormBazaMat::Wybor(bool jest) {
  SpeedButtonOpis.SetEnabled(jest);
  SpeedButtonUsun.SetEnabled(jest);
}

void TFormBazaMat::Usun() {
  const int i = ListBox1.ItemIndex();
  if (i < 0) return;
  if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć opis materiału?", ListBox1.Items()[i], "Tak", "Nie")) return;
  ListBox1.Items().Delete(i);
  if (powloki_) powlokowe_.erase(powlokowe_.begin() + i);
  else materialy_.erase(materialy_.begin() + i);
  ListBox1.SetItemIndex(-1);
  Wybor(false);
}

void TFormBazaMat::ButtonOKClick() {
  const PlikZadania p = PlikBazy(folder_, powloki_ ? BazaDlaPowlok : BazaMaterialow,
                                 powloki_ ? sizeof(TMaterialPowloki) : sizeof(TMaterial));
  const std::size_t n = powloki_ ? powlokowe_.size() : materialy_.size();
  if (przeczytana_) {
    const StanPliku s = n == 0 ? p.Usun() : powloki_ ? p.ZapiszWszystkie(powlokowe_) : p.ZapiszWszystkie(materialy_);
    if (s != StanPliku::Ok) KomunikatEdytora(e_, "BŁĄD", "Błędy w opisie materiału", "");
  }
  SetModalResult(ui::mrOk);
}

namespace {

// The browser with a base of one concrete, written to a folder of its own
// for the dialog to read as it opens and taken away after.
const ui::FormRegistration kRejestracjaBazyMaterialow{"Tobrin6", "TFormBazaMat", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qd6_baza_materialow_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    TMaterial m{};
    m.Nazwa.Ustaw("Beton C30/37 (EN 1992-1-1)");
    static_cast<void>(PlikBazy(folder.string(), BazaMaterialow, sizeof(TMaterial))
                          .ZapiszWszystkie(std::vector<TMaterial>{m}));
    auto f = std::make_unique<TFormBazaMat>(e, folder.string(), false, std::function<void()>());
    std::error_code blad;
    std::filesystem::remove_all(folder, blad);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
