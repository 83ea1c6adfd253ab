// The print description dialog of list prints.
#include "results/listy/opis_wydruku.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "komunikaty/okno_strony_wydruku.h"
#include "common/podpis_rysunku.h"
#include "common/rejestr.h"
#include "results/listy/wyjscie.h"
#include "ui/dialogi.h"
#include "ui/opis_formularza.h"
#include "ui/printer.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

int LiczbaZPola(const std::string& t) { return std::atoi(t.c_str()); }

}  // namespace

TFormNumerStr::TFormNumerStr(Wyniki& w, const TLista& lista) : Form("TFormNumerStr"), w_(w), lista_(lista) {
  SetCaption("Opis wydruku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelLiczba.SetCaption("Wydrukowano stron:");
  LabelNumer.SetCaption("Numer");
  Label2.SetCaption("pierwszej strony");
  UpDownNumer.Min = 1;
  UpDownNumer.Max = 30000;
  LabelNaStronie.SetCaption("Liczba linii na stronie:");
  CheckBoxRys.SetCaption("Rysunek");
  CheckBoxWyniki.SetCaption("Tylko model");
  Label1.SetCaption("Czcionka opisów");
  SpeedButtonUstaw.SetCaption("Ustaw stronę");
  SpeedButtonUstaw.SetHint("Konfiguracja strony wydruku");
  SpeedButtonBufor.SetCaption("Drukuj z bufora");
  SpeedButtonBufor.SetHint("Wydrukowanie strony");
  SpeedButtonKonfig.SetCaption("Wybór drukarki");
  SpeedButtonKonfig.SetHint("Wybór i konfiguracja drukarki");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Drukowanie tabeli");

  // The description over the page counts, the first page's number and the
  // picture choices; the printer and page buttons at the left of the foot.
  ui::Describe(*this, {ui::Chars(EditOpis, 56).Fill(),
                       ui::Row{ui::Column{ui::Item(&LabelLiczba).Texts({"Wydrukowano stron: 00000"}),
                                          ui::Item(&LabelNaStronie).Texts({"Liczba linii na stronie: 00000"}),
                                          ui::Item(&LabelWBuforze).Texts({"Liczba linii w buforze: 000000"})},
                               ui::Column{ui::Row{&LabelNumer, ui::Spin(EditNumer, UpDownNumer, 6), &SpeedButtonHelp},
                                          &Label2, &SpeedButtonBufor},
                               ui::Column{&CheckBoxRys, ui::Item(&CheckBoxWyniki).Texts({"Rysunek modelu"}),
                                          ui::Group(GroupBox1, {&Label1, ui::Chars(ComboBoxFont, 4)})}},
                       ui::Buttons{&SpeedButtonKonfig, &SpeedButtonUstaw, ui::Stretch(), &SpeedButtonAnuluj,
                                   ui::Item(&ButtonOK).MinWidth(65)}});
  PodlaczPolaNumeruStrony(EditOpis, EditNumer, UpDownNumer, ButtonOK);
  SpeedButtonKonfig.OnClick = [](ui::Component*) {
    ui::PrintDialog dialog;
    dialog.Execute();
  };
  SpeedButtonBufor.OnClick = [this](ui::Component*) { SpeedButtonBuforClick(); };
  SpeedButtonUstaw.OnClick = [this](ui::Component*) { SpeedButtonUstawClick(); };
  CheckBoxRys.OnClick = [this](ui::Component*) { CheckBoxRysClick(); };
  CheckBoxWyniki.OnClick = [this](ui::Component*) {
    w_.Listy.RysunekTylkoModel = CheckBoxWyniki.Checked();
    // "Rysunek modelu" of the deflection data: the model with the data.
    if (w_.Listy.DrukDanychUgiec) w_.Listy.DrukujRysunekZListe = CheckBoxWyniki.Checked();
  };
  ComboBoxFont.OnChange = [this](ui::Component*) {
    if (ComboBoxFont.ItemIndex() >= 0) w_.Rysunek.CzcionkaOpisu = ComboBoxFont.ItemIndex() + 1;
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 0, "Drukowanie tabeli");
    ButtonOK.SetFocus();
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  ButtonOK.OnClick = [this](ui::Component*) {
    // The caption font is the drawing's too.
    static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "FontOpis", std::to_string(w_.Rysunek.CzcionkaOpisu)));  // a setting: a failed write keeps the stored one
    SetModalResult(ui::mrOk);
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };

  // The fields of the opener (the list print).
  const TNaglowekZadania& h = w_.NaglowekZadania;
  EditOpis.SetText(w_.Listy.OpisWydruku.empty() ? h.Temat.Tekst() : w_.Listy.OpisWydruku);
  PokazStrone(false);
}

void TFormNumerStr::PokazStrone(bool poUstawieniu) {
  const TNaglowekZadania& h = w_.NaglowekZadania;
  const bool numerowane = h.PierwszaStrona >= 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLiczba, &LabelNumer, &Label2, &EditNumer, &UpDownNumer})
    c->SetVisible(numerowane);
  const int n = std::max(1, h.PierwszaStrona);
  if (h.PierwszaStrona > 0 || (numerowane && poUstawieniu)) LabelLiczba.SetCaption("Wydrukowano stron: " + std::to_string(n - 1));
  else LabelLiczba.SetVisible(false);
  EditNumer.SetText(std::to_string(n));
  const int linie = LiniiStrony(h);
  LabelNaStronie.SetCaption("Liczba linii na stronie: " + std::to_string(linie));
  LabelWBuforze.SetCaption("Liczba linii w buforze: " + std::to_string(w_.Listy.LiczbaLiniiWBuforze));
  const bool bufor = w_.Listy.LiczbaLiniiWBuforze > 0;
  SpeedButtonBufor.SetVisible(bufor);
  LabelWBuforze.SetVisible(bufor);
}

void TFormNumerStr::SpeedButtonUstawClick() {
  TFormStrona f(w_.NaglowekZadania, w_.Rysunek.Drukarka, w_.Sufler);
  f.SetLeft(w_.Sufler.PolozenieDialogu.X);
  f.SetTop(w_.Sufler.PolozenieDialogu.Y + 100);
  const int wynik = f.ShowModal();
  w_.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
  if (wynik == ui::mrOk) {
    ZapiszNaglowekZadania(w_);
    PokazStrone(true);
  }
  ButtonOK.SetFocus();
}

void TFormNumerStr::FormActivate() {
  const TNaglowekZadania& h = w_.NaglowekZadania;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Drukowanie tabeli");
  // A table that continues the open page and does not fit on it is split.
  if (h.BezNowejStrony != 0 && w_.Listy.OknoListyOtwarte) {
    int linie = static_cast<int>(lista_.Max.size()) + w_.Listy.LiczbaLiniiWBuforze + 4;
    if (lista_.DwieListy) linie += static_cast<int>(lista_.Min.size()) + 4;
    const int naStronie = LiniiStrony(h) - (h.PierwszaStrona >= 0 ? 1 : 0);
    if (linie > naStronie) Komunikat(w_, "UWAGA", "Nowa tabela będzie podzielona");
  }
  ComboBoxFont.Items().Clear();
  for (int k = 1; k <= 14; ++k) ComboBoxFont.Items().Add(std::to_string(RozmiarCzcionkiWydruku(k)));
  ComboBoxFont.SetItemIndex(std::clamp(w_.Rysunek.CzcionkaOpisu, 1, 14) - 1);
  CheckBoxRys.SetChecked(w_.Listy.DrukujRysunekZListe);
  CheckBoxWyniki.SetChecked(w_.Listy.RysunekTylkoModel);
  CheckBoxRysClick();
  // The steel and timber design and the RC summary print their reports
  // without the picture choices.
  const bool bezRysunku = w_.Stal.TrybStali || w_.Drewno.TrybDrewna || w_.ZelbetPlyt.TrybListyZelbetu;
  CheckBoxRys.SetVisible(!bezRysunku);
  CheckBoxWyniki.SetVisible(!bezRysunku);
  // The deflection data offer the model alone.
  if (w_.Listy.DrukDanychUgiec) {
    CheckBoxRys.SetVisible(false);
    CheckBoxWyniki.SetCaption("Rysunek modelu");
    CheckBoxWyniki.SetVisible(true);
    CheckBoxWyniki.SetEnabled(true);
    CheckBoxWyniki.SetChecked(w_.Listy.DrukujRysunekZListe);
  }
  // The punching summary is printed with its picture, of the results.
  if (!bezRysunku && w_.Listy.TrybPrzebicia) {
    CheckBoxRys.SetChecked(true);
    CheckBoxRys.SetEnabled(false);
    CheckBoxWyniki.SetVisible(false);
  }
  EditOpis.SetFocus();
}

void TFormNumerStr::CheckBoxRysClick() {
  const bool rysunek = CheckBoxRys.Checked();
  w_.Listy.DrukujRysunekZListe = rysunek;
  CheckBoxWyniki.SetEnabled(rysunek);
  GroupBox1.SetVisible(rysunek);
  Label1.SetVisible(rysunek);
  ComboBoxFont.SetVisible(rysunek);
}

void TFormNumerStr::SpeedButtonBuforClick() {
  // The waiting page is printed now: with numbered pages its footer ends
  // it, else the printer's page end; nothing of the table is printed.
  SpeedButtonBufor.SetEnabled(false);
  ui::Printer& p = ui::GetPrinter();
  DrukarkaLinii d(w_, p);
  if (w_.NaglowekZadania.PierwszaStrona >= 0) d.StopkaStrony();
  else d.KoniecStrony();
  w_.Listy.LiczbaLiniiWBuforze = 0;
  SetModalResult(ui::mrOk);
}

bool OpisWydrukuListy(Wyniki& w, const TLista& l) {
  TFormNumerStr f(w, l);
  f.SetLeft(w.Sufler.PolozenieDialogu.X);
  f.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = f.ShowModal();
  w.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
  if (wynik != ui::mrOk) return false;
  w.Listy.OpisWydruku = f.EditOpis.Text();
  if (!f.SpeedButtonBufor.Enabled()) {
    // The waiting page was printed from the dialog: its footer raised the
    // page number, which the number field (read before) would set back.
    ZapiszNaglowekZadania(w);
    return false;
  }
  if (f.EditNumer.Visible()) w.NaglowekZadania.PierwszaStrona = std::max(1, LiczbaZPola(f.EditNumer.Text()));
  // A page that holds no more than its own header cannot take the list.
  const int najmniej = NajmniejLiniiStrony(w.NaglowekZadania);
  if (LiniiStrony(w.NaglowekZadania) < najmniej) {
    Komunikat(w, "BŁĄD", "Za mało linii na stronie", "Najmniej: " + std::to_string(najmniej));
    return false;
  }
  return true;
}

namespace {

// The dialog for an empty list of a fresh state.
struct StanOpisuWydruku {
  Wyniki w;
  TLista lista;
};

const ui::FormRegistration kRejestracjaOpisuWydruku{"Varnel6", "TFormNumerStr", [] {
  return ui::MakeSample<StanOpisuWydruku>(
      [](StanOpisuWydruku& s) { return std::make_unique<TFormNumerStr>(s.w, s.lista); });
}};

}  // namespace

}  // namespace qd6::wyniki
