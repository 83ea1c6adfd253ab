#include "editor/okno/przekroje/pokaz_przekroje.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/przekroje/przekroje.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// OK (closing with OK) and "Anuluj" of a dialog with the dialog border.
void OkAnulujPokazPrzekroje(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj) {
  PrzyciskiDialogu(f, ok, anuluj);
  f.SetBorderStyle(ui::bsDialog);
  ok.SetModalResult(ui::mrOk);
}

}  // namespace

// ------------------------------------------------------------ Pokaż przekrój

TFormPokazPrz::TFormPokazPrz(Edytor& e, int skala, bool ukladyPretow) : Form("TFormPokazPrz"), e_(e) {
  SetCaption("Pokaż przekrój");
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  const std::size_t S = p.size();
  const int typ = e.Naglowek().TypModelu;
  LabelPrz.SetCaption("Przekrój");
  ComboBoxPrz.Style = ui::csDropDownList;
  ComboBoxPrz.SetHint("Wybór przekroju");
  for (std::size_t n = 1; n <= S; ++n) ComboBoxPrz.Items().Add(std::to_string(n) + "." + p[n - 1].Nazwa.Tekst());
  if (S > 0) ComboBoxPrz.SetItemIndex(0);

  CheckBoxRazem.SetCaption("Pokaż przekroje razem");
  CheckBoxRazem.SetVisible(S > 1 && typ >= 3);
  LabelSkala.SetCaption("Skala przekroju");
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 40}) ComboBoxSkala.Items().Add(std::to_string(k) + "x");
  ComboBoxSkala.SetText(std::to_string(skala) + "x");
  for (int i = 0; i < ComboBoxSkala.Items().Count(); ++i)
    if (ComboBoxSkala.Items()[i] == std::to_string(skala) + "x") ComboBoxSkala.SetItemIndex(i);
  LabelSkala.SetVisible(false);
  ComboBoxSkala.SetVisible(false);
  CheckBoxWybrane.SetCaption("Pokaż wybrane przekroje");
  CheckBoxKolory.SetCaption("Pokaż razem kolorami");
  CheckBoxKolory.SetVisible(S > 1);
  CheckBoxModel.SetCaption("Pokaż model w widoku");
  CheckBoxModel.SetChecked(e.Naglowek().RzutAksonometryczny != 0);
  CheckBoxUklady.SetCaption("[V] Układy wsp.prętów");
  CheckBoxUklady.SetVisible(typ >= 3);
  CheckBoxUklady.SetChecked(ukladyPretow);

  // First and second sections, offered only when some bar has a second one.
  bool drugie = false;
  for (const TPret& b : e.ElementyPretowe) drugie = drugie || b.Przekroj2 != 0;
  GroupBoxPodwojne.SetVisible(drugie);
  RadioButtonPierwsze.SetCaption("Pierwsze elementy");
  RadioButtonDrugie.SetCaption("Drugie elementy");
  RadioButtonRazem.SetCaption("Razem");
  const int wybor = e.Przekroje.WyborPrzekrojowPodwojnych;
  (wybor == 1 ? RadioButtonPierwsze : wybor == 2 ? RadioButtonDrugie : RadioButtonRazem).SetChecked(true);

  OkAnulujPokazPrzekroje(*this, ButtonOK, SpeedButtonAnuluj);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Pokaż przekrój", "Pokaż przekrój");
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
  // The section, the ways of showing sections, the scale of them together,
  // the first or second sections of bars that have two, the buttons.
  ui::Describe(*this, {&LabelPrz, ui::Item(&ComboBoxPrz).Chars(30).Fill(), &CheckBoxRazem,
                       ui::Row{ui::Space(8, 0), &LabelSkala, ui::Chars(ComboBoxSkala, 4)}, &CheckBoxWybrane, &CheckBoxKolory,
                       &CheckBoxModel, &CheckBoxUklady,
                       ui::Item(ui::Group(GroupBoxPodwojne, ui::Grid(2, {&RadioButtonPierwsze, &RadioButtonRazem, &RadioButtonDrugie,
                                                                         ui::Empty()})))
                           .Fill(),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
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
  CheckBoxNumer.SetCaption("numer przekroju");
  CheckBoxOpis.SetCaption("opis przekroju");
  CheckBoxMaterial.SetCaption("materiał pręta");
  const auto& o = e.Przekroje.OpcjeOdczytuPrzekroju;
  CheckBoxNumer.SetChecked(o[0]);
  CheckBoxOpis.SetChecked(o[1]);
  const std::int64_t materialy = e.Pliki().MAT.Istnieje() ? e.Pliki().MAT.LiczbaRekordow() : 0;
  CheckBoxMaterial.SetEnabled(materialy > 0);
  CheckBoxMaterial.SetChecked(materialy > 1);
  OkAnulujPokazPrzekroje(*this, ButtonOK, SpeedButtonAnuluj);
  ui::Describe(*this, {&CheckBoxNumer, &CheckBoxOpis, &CheckBoxMaterial, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
  KlawiszeOKDoOkna(e_, ButtonOK);
  ButtonOK.SetModalResult(ui::mrNone);
  ButtonOK.OnClick = [this](ui::Component*) {
    e_.Przekroje.OpcjeOdczytuPrzekroju = {CheckBoxNumer.Checked(), CheckBoxOpis.Checked(),
                                          CheckBoxMaterial.Checked()};
    SetModalResult(ui::mrOk);
  };
}

namespace {

// A space frame with bars of two sections: the pair group shown; the
// section read-out.
const ui::FormRegistration kRejestracjaPokazuPrzekroju{"Tobrin6", "TFormPokazPrz", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    TPret p{};
    p.Przekroj2 = 2;
    e.ElementyPretowe.push_back(p);
    return std::make_unique<TFormPokazPrz>(e, 2, false);
  });
}};
const ui::FormRegistration kRejestracjaOdczytuPrzekroju{"Tobrin6", "TFormCzytajPrz", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormCzytajPrz>(e); });
}};

}  // namespace

}  // namespace qd6::edytor
