#include "editor/okno/przekroje/pokaz_przekroje.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/przekroje/przekroje.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

void OkAnuluj(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj, int y) {
  PrzyciskiDialogu(f, ok, anuluj, y);
  ok.SetModalResult(ui::mrOk);
}

void Pole(ui::CheckBox& c, const std::string& napis, int y) {
  c.SetBounds(8, y, 220, 17);
  c.SetCaption(napis);
}

}  // namespace

// ------------------------------------------------------------ Pokaż przekrój

TFormPokazPrz::TFormPokazPrz(Edytor& e, int skala, bool ukladyPretow) : Form("TFormPokazPrz"), e_(e) {
  SetCaption("Pokaż przekrój");
  SetClientSize(250, 300);
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  const std::size_t S = p.size();
  const int typ = e.Naglowek().TypModelu;
  LabelPrz.SetBounds(8, 8, 230, 16);
  LabelPrz.SetCaption("Przekrój");
  ComboBoxPrz.SetBounds(8, 26, 230, 21);
  ComboBoxPrz.Style = ui::csDropDownList;
  ComboBoxPrz.SetHint("Wybór przekroju");
  for (std::size_t n = 1; n <= S; ++n) ComboBoxPrz.Items().Add(std::to_string(n) + "." + p[n - 1].Nazwa.Tekst());
  if (S > 0) ComboBoxPrz.SetItemIndex(0);

  Pole(CheckBoxRazem, "Pokaż przekroje razem", 56);
  CheckBoxRazem.SetVisible(S > 1 && typ >= 3);
  LabelSkala.SetBounds(24, 78, 110, 16);
  LabelSkala.SetCaption("Skala przekroju");
  ComboBoxSkala.SetBounds(140, 76, 60, 21);
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 40}) ComboBoxSkala.Items().Add(std::to_string(k) + "x");
  ComboBoxSkala.SetText(std::to_string(skala) + "x");
  for (int i = 0; i < ComboBoxSkala.Items().Count(); ++i)
    if (ComboBoxSkala.Items()[i] == std::to_string(skala) + "x") ComboBoxSkala.SetItemIndex(i);
  LabelSkala.SetVisible(false);
  ComboBoxSkala.SetVisible(false);
  Pole(CheckBoxWybrane, "Pokaż wybrane przekroje", 104);
  Pole(CheckBoxKolory, "Pokaż razem kolorami", 126);
  CheckBoxKolory.SetVisible(S > 1);
  Pole(CheckBoxModel, "Pokaż model w widoku", 148);
  CheckBoxModel.SetChecked(e.Naglowek().RzutAksonometryczny != 0);
  Pole(CheckBoxUklady, "[V] Układy wsp.prętów", 170);
  CheckBoxUklady.SetVisible(typ >= 3);
  CheckBoxUklady.SetChecked(ukladyPretow);

  // First and second sections, offered only when some bar has a second one.
  bool drugie = false;
  for (const TPret& b : e.ElementyPretowe) drugie = drugie || b.Przekroj2 != 0;
  GroupBoxPodwojne.SetBounds(8, 194, 230, 62);
  GroupBoxPodwojne.SetVisible(drugie);
  RadioButtonPierwsze.SetBounds(8, 14, 140, 17);
  RadioButtonPierwsze.SetCaption("Pierwsze elementy");
  RadioButtonDrugie.SetBounds(8, 32, 140, 17);
  RadioButtonDrugie.SetCaption("Drugie elementy");
  RadioButtonRazem.SetBounds(150, 14, 70, 17);
  RadioButtonRazem.SetCaption("Razem");
  const int wybor = e.Przekroje.WyborPrzekrojowPodwojnych;
  (wybor == 1 ? RadioButtonPierwsze : wybor == 2 ? RadioButtonDrugie : RadioButtonRazem).SetChecked(true);

  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj, 266);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Pokaż przekrój", "Pokaż przekrój", 184, 266);
  // On OK Backspace opens the advice, V switches the bar axes, other keys
  // go to the main window.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp, [this](ui::KeyChar& k) {
    if ((k == 'v' || k == 'V') && CheckBoxUklady.Visible()) {
      k = 0;
      CheckBoxUklady.SetChecked(!CheckBoxUklady.Checked());
    } else if (e_.OknoKomunikatow.ButtonZamknijKeyPress) {
      e_.OknoKomunikatow.ButtonZamknijKeyPress(k);
    }
  });
  CheckBoxUklady.OnClick = [this](ui::Component*) {
    if (PrzelaczUklady) PrzelaczUklady(CheckBoxUklady.Checked());
  };
  ComboBoxPrz.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  CheckBoxRazem.OnClick = [this](ui::Component*) {
    LabelSkala.SetVisible(CheckBoxRazem.Checked());
    ComboBoxSkala.SetVisible(CheckBoxRazem.Checked());
  };
  CheckBoxWybrane.OnClick = [this](ui::Component*) {
    if (CheckBoxWybrane.Checked()) SetModalResult(ui::mrOk);
  };
  CheckBoxKolory.OnClick = [this](ui::Component*) {
    if (CheckBoxKolory.Checked()) SetModalResult(ui::mrOk);
  };
  RadioButtonPierwsze.OnClick = [this](ui::Component*) {
    e_.Przekroje.WyborPrzekrojowPodwojnych = 1;
    DoUzytego(1);
  };
  RadioButtonDrugie.OnClick = [this](ui::Component*) {
    e_.Przekroje.WyborPrzekrojowPodwojnych = 2;
    DoUzytego(2);
  };
  RadioButtonRazem.OnClick = [this](ui::Component*) { e_.Przekroje.WyborPrzekrojowPodwojnych = 0; };
  SetActiveControl(&ComboBoxPrz);
}

std::int32_t TFormPokazPrz::Przekroj() const { return ComboBoxPrz.ItemIndex() + 1; }

int TFormPokazPrz::Skala(int domyslna) const {
  const int k = std::atoi(ComboBoxSkala.Text().c_str());
  return k > 0 ? k : domyslna;
}

void TFormPokazPrz::DoUzytego(int ktora) {
  auto sekcja = [ktora](const TPret& b) { return ktora == 1 ? b.Przekroj : b.Przekroj2; };
  const std::int32_t n = Przekroj();
  for (const TPret& b : e_.ElementyPretowe)
    if (sekcja(b) == n) return;
  std::int32_t pierwszy = 0;
  for (const TPret& b : e_.ElementyPretowe)
    if (sekcja(b) != 0 && (pierwszy == 0 || sekcja(b) < pierwszy)) pierwszy = sekcja(b);
  if (pierwszy >= 1 && pierwszy <= ComboBoxPrz.Items().Count()) ComboBoxPrz.SetItemIndex(pierwszy - 1);
}

// --------------------------------------------------------- Odczyt przekroju

TFormCzytajPrz::TFormCzytajPrz(Edytor& e) : Form("TFormCzytajPrz"), e_(e) {
  SetCaption("Odczyt przekroju");
  SetClientSize(200, 110);
  Pole(CheckBoxNumer, "numer przekroju", 8);
  Pole(CheckBoxOpis, "opis przekroju", 28);
  Pole(CheckBoxMaterial, "materiał pręta", 48);
  const auto& o = e.Przekroje.OpcjeOdczytuPrzekroju;
  CheckBoxNumer.SetChecked(o[0]);
  CheckBoxOpis.SetChecked(o[1]);
  const std::int64_t materialy = e.Pliki().MAT.Istnieje() ? e.Pliki().MAT.LiczbaRekordow() : 0;
  CheckBoxMaterial.SetEnabled(materialy > 0);
  CheckBoxMaterial.SetChecked(materialy > 1);
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj, 76);
  KlawiszeOKDoOkna(e_, ButtonOK);
  ButtonOK.SetModalResult(ui::mrNone);
  ButtonOK.OnClick = [this](ui::Component*) {
    e_.Przekroje.OpcjeOdczytuPrzekroju = {CheckBoxNumer.Checked(), CheckBoxOpis.Checked(),
                                          CheckBoxMaterial.Checked()};
    SetModalResult(ui::mrOk);
  };
}

}  // namespace qd6::edytor
