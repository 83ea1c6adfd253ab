// The clipboard options dialog of the punching summary.
#include "results/okno/przebicie/dialog_schowka.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_podpisu.h"
#include "common/rejestr.h"
#include "results/rejestracja_formy.h"
#include "results/rysunki/wydruk.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

const std::string kPrinter = std::string(KluczBazowy) + "\\PRINTER";

}  // namespace

TFormDoSchowka::TFormDoSchowka(Wyniki& w) : Form("TFormDoSchowka"), w_(w) {
  SetCaption("Zapis do schowka");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RadioButtonTekst.SetCaption("Tekst");
  RadioButtonCaly.SetCaption("Lokalizacja słupa");
  RadioButtonKontur.SetCaption("Kontur kontrolny");
  CheckBoxKolor.SetCaption("Kolor");
  ComboBoxRozd.Style = ui::csDropDownList;
  WypelnijRozdzielczosci(ComboBoxRozd);
  Label1.SetCaption("Czcionka");
  Label2.SetCaption("opisów");
  ComboBoxFont.Style = ui::csDropDownList;
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // What goes to the clipboard and its colour at the left; the picture's
  // size and the captions' font at the right; the buttons under them.
  ui::Describe(*this, {ui::Row{ui::Column{&RadioButtonTekst, &RadioButtonCaly, &RadioButtonKontur, &CheckBoxKolor},
                               ui::Column{ui::Chars(ComboBoxRozd, 12).Fill(),
                                          ui::Row{ui::Column{&Label1, &Label2}.Gap(0), ui::Chars(ComboBoxFont, 4)}}},
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(24), ui::Stretch(),
                                   ui::Item(&SpeedButtonAnuluj).MinWidth(75), ui::Item(&ButtonOK).MinWidth(75)}});
  for (ui::RadioButton* r : {&RadioButtonTekst, &RadioButtonCaly, &RadioButtonKontur})
    r->OnClick = [this](ui::Component*) { RadioButtonTekstClick(); };
  // An own size shown earlier reads "Własna" again whenever the list opens.
  ComboBoxRozd.OnDropDown = [this](ui::Component*) { ComboBoxRozd.Items()[4] = "Własna"; };
  ComboBoxRozd.OnClick = [this](ui::Component*) { ComboBoxRozdClick(); };
  ComboBoxFont.OnChange = [this](ui::Component*) {
    if (ComboBoxFont.ItemIndex() >= 0) w_.Rysunek.CzcionkaOpisu = ComboBoxFont.ItemIndex() + 1;
  };
  CheckBoxKolor.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      ButtonOK.SetFocus();
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

void TFormDoSchowka::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const ui::TPoint m = ui::Mouse().CursorPos();
  SetLeft(m.X);
  SetTop(m.Y);
  ComboBoxFont.Items().Clear();
  for (int k = 1; k <= 14; ++k) ComboBoxFont.Items().Add(std::to_string(RozmiarCzcionkiWydruku(k)));
  ComboBoxFont.SetItemIndex(std::clamp(w_.Rysunek.CzcionkaOpisu, 1, 14) - 1);
  // The stored choice, "Tekst" when none; its handler sets the controls.
  const TPodpisRysunku& p = w_.Rysunek.Podpis;
  ui::RadioButton& r = p.SchowekLokalizacja ? RadioButtonCaly : p.SchowekKontur ? RadioButtonKontur : RadioButtonTekst;
  r.SetChecked(true);
  RadioButtonTekstClick();
  CheckBoxKolor.SetChecked(p.Kolor);
  std::string rozmiar;
  if (!CzytajTekstRejestru(kPrinter, "Rozdzielczosc", rozmiar) || rozmiar.empty()) rozmiar = "800x600";
  WybierzRozdzielczosc(ComboBoxRozd, rozmiar);
  ButtonOK.SetFocus();
}

void TFormDoSchowka::RadioButtonTekstClick() {
  const bool obraz = RadioButtonCaly.Checked() || RadioButtonKontur.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRozd, &ComboBoxFont, &Label1, &Label2, &CheckBoxKolor})
    c->SetVisible(obraz);
  ButtonOK.SetFocus();
}

void TFormDoSchowka::ComboBoxRozdClick() {
  if (ComboBoxRozd.ItemIndex() == 4) RozdzielczoscWlasna(ComboBoxRozd, OtoczenieWydrukuWynikow(w_));
  ButtonOK.SetFocus();
}

void TFormDoSchowka::ButtonOKClick() {
  TPodpisRysunku& p = w_.Rysunek.Podpis;
  p.SchowekTekst = RadioButtonTekst.Checked();
  p.SchowekLokalizacja = RadioButtonCaly.Checked();
  p.SchowekKontur = RadioButtonKontur.Checked();
  p.Kolor = CheckBoxKolor.Checked();
  static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "FontOpis", std::to_string(w_.Rysunek.CzcionkaOpisu)));  // a setting: a failed write keeps the stored one
  const int i = ComboBoxRozd.ItemIndex();
  const std::string rozmiar = i >= 0 ? ComboBoxRozd.Items()[i] : "";
  static_cast<void>(ZapiszTekstRejestru(kPrinter, "Rozdzielczosc", rozmiar));  // a setting: a failed write keeps the stored one
  // A size that is no size ("Własna" left as it is) keeps the last one.
  int s = 0, h = 0;
  if (RozdzielRozmiar(rozmiar, s, h) && s > 0 && h > 0) {
    p.Szerokosc = s;
    p.Wysokosc = h;
  }
  ZapiszNaglowekZadania(w_);
  SetModalResult(ui::mrOk);
}

int PokazDialogSchowka(Wyniki& w) {
  TFormDoSchowka f(w);
  return f.ShowModal();
}

namespace {

const ui::FormRegistration kRejestracjaDoSchowka = RejestracjaFormy<TFormDoSchowka>("TFormDoSchowka");

}  // namespace

}  // namespace qd6::wyniki
