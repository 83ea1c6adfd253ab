// The load sets of the RC beam design: the list's editing buttons, the
// envelope method and grouping of the results program, and the new
// variants and variant components offered beside each variant list.
#include <algorithm>

#include "komunikaty/komunikat.h"
#include "results/okno/zelbet/dialogi_belek.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// The envelope grouping items and the leading bar-force component each
// stands for: separately, by N, by My (space models) or by M / Mz.
std::uint8_t SkladowaGrupowania(int pozycja, bool przestrzenny) {
  if (pozycja <= 0) return 0;
  if (pozycja == 1) return 1;
  return pozycja == 2 && przestrzenny ? 5 : 6;
}

bool PrzestrzennyDialogiBelekZestawy(const Wyniki& w) { return static_cast<int>(w.TypModelu()) > 5; }

}  // namespace

void TFormZelbBelek::UlozKontrolkiZestawow() {
  SpeedButtonSum.SetCaption("Sumowanie");
  SpeedButtonWyb.SetCaption("Wybór ze stałych");
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Mnożniki i atrybuty wariantów");
  LabelWg.SetCaption("Grupowanie");
  ComboBoxWg.Style = ui::csDropDownList;
  for (ui::SpeedButton* b : {&SpeedButtonDefNos, &SpeedButtonDefDlug, &SpeedButtonDefCal}) {
    b->SetCaption("+");
    b->SetHint("Definiuj wariant");
  }
  for (ui::SpeedButton* b : {&SpeedButtonSklNos, &SpeedButtonSklDlug, &SpeedButtonSklCal}) {
    b->SetCaption("L");
    b->SetHint("Lista składników");
  }
  ListBoxZestawy.GetFont().Name = "Courier New";
  CheckBoxBezT.SetCaption("Bez sił T w słupach");
  ButtonDodaj.SetCaption("Dodaj kolejny zestaw");
  ButtonZamien.SetCaption("Zamień zestaw");
  ButtonUsun.SetCaption("Usuń aktualny zestaw");
  ButtonUsunWszystkie.SetCaption("Usuń wszystkie zestawy");

  // The capacity's choice with its commands in its frame; the deflection's
  // switch and its two variants; the description; the sets' header and
  // list, 414 pixels wide as the lines are padded to its sections, with
  // their buttons beside; the analysis step and the buttons under it.
  const auto przycisk = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(25); };
  ui::Describe(
      *this,
      {ui::Group(GroupBoxNos, {&RadioButtonObw,
                               ui::Row{ui::Item(&RadioButtonWar).MinWidth(80), ui::Chars(ComboBoxNos, 36),
                                       przycisk(SpeedButtonDefNos), przycisk(SpeedButtonSklNos)},
                               ui::Row{&SpeedButtonSum, &SpeedButtonWyb, &SpeedButtonLista, ui::Space(8, 0), &LabelWg,
                                       ui::Chars(ComboBoxWg, 10)}}),
       ui::Row{&CheckBoxUgiecia, ui::Space(40, 0), &CheckBoxBezT},
       ui::Grid(4, {&LabelDlug, ui::Chars(ComboBoxDlug, 34), przycisk(SpeedButtonDefDlug), przycisk(SpeedButtonSklDlug),
                    &LabelCal, ui::Chars(ComboBoxCal, 34), przycisk(SpeedButtonDefCal), przycisk(SpeedButtonSklCal)}),
       ui::Row{&LabelOpis, ui::Chars(EditOpis, 24)},
       ui::Row{ui::Column{ui::Fixed(HeaderControlZestawy, 414, 17), ui::Fixed(ListBoxZestawy, 414, 80)}.Gap(0),
               ui::Column{ui::Fill(ButtonDodaj), ui::Fill(ButtonZamien), ui::Fill(ButtonUsun),
                          ui::Fill(ButtonUsunWszystkie)}},
       ui::Buttons{ui::Item(&LabelKrok).Texts({"Krok analizy (99,99m)"}), ui::Stretch(), &ButtonOK, &ButtonAnuluj}});

  SpeedButtonSum.OnClick = [this](ui::Component*) { SpeedButtonSumClick(); };
  SpeedButtonWyb.OnClick = [this](ui::Component*) { SpeedButtonWybClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    if (ListaAtrybutow) ListaAtrybutow();
  };
  ComboBoxWg.OnChange = [this](ui::Component*) { ComboBoxWgChange(); };
  SpeedButtonDefNos.OnClick = [this](ui::Component*) { DefiniujWariantClick(0); };
  SpeedButtonDefDlug.OnClick = [this](ui::Component*) { DefiniujWariantClick(1); };
  SpeedButtonDefCal.OnClick = [this](ui::Component*) { DefiniujWariantClick(2); };
  SpeedButtonSklNos.OnClick = [this](ui::Component*) { ListaSkladowychClick(0); };
  SpeedButtonSklDlug.OnClick = [this](ui::Component*) { ListaSkladowychClick(1); };
  SpeedButtonSklCal.OnClick = [this](ui::Component*) { ListaSkladowychClick(2); };
  ButtonDodaj.OnClick = [this](ui::Component*) { ButtonDodajClick(); };
  ButtonZamien.OnClick = [this](ui::Component*) { ButtonZamienClick(); };
  ButtonUsun.OnClick = [this](ui::Component*) { ButtonUsunClick(); };
  ButtonUsunWszystkie.OnClick = [this](ui::Component*) { ButtonUsunWszystkieClick(); };
  // Enter in the description replaces the selected set; leaving the field
  // replaces none.
  EditOpis.EndsInputOnExit = false;
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    ButtonZamienClick();
  };
}

void TFormZelbBelek::AktywujZestawy() {
  Wyniki& w = w_;
  ComboBoxWg.Items().Clear();
  const bool przestrzenny = PrzestrzennyDialogiBelekZestawy(w);
  for (const char* t : {"Osobno", "wg N"}) ComboBoxWg.Items().Add(t);
  if (przestrzenny) {
    ComboBoxWg.Items().Add("wg My");
    ComboBoxWg.Items().Add("wg Mz");
  } else {
    ComboBoxWg.Items().Add("wg M");
  }
  const std::uint8_t g = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  int pozycja = 2;
  if (g == 0 || g == 1) pozycja = g;
  if (przestrzenny && g == 6) pozycja = 3;
  ComboBoxWg.SetItemIndex(pozycja);
  if (!zestawy_.empty()) ListBoxZestawy.SetItemIndex(static_cast<int>(zestawy_.size()) - 1);
  ButtonDodaj.SetEnabled(false);
  UstawPrzyciskiListy();
  PokazMetodeObwiedni();
  UstawPrzyciskiWariantow();
}

void TFormZelbBelek::PokazMetodeObwiedni() {
  const bool obwiednia = !RadioButtonWar.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonSum, &SpeedButtonWyb, &LabelWg, &ComboBoxWg})
    c->SetVisible(obwiednia);
  SpeedButtonLista.SetVisible(obwiednia && static_cast<bool>(ListaAtrybutow));
  // The method of the task's header pressed: its caption red.
  const bool suma = BajtNaglowka(w_.NaglowekZadania, OgMetodaObwiedniBelek) != ObwWyborStalych;
  SpeedButtonSum.GetFont().Color = suma ? ui::clRed : ui::clBlack;
  SpeedButtonWyb.GetFont().Color = suma ? ui::clBlack : ui::clRed;
}

void TFormZelbBelek::UstawPrzyciskiListy() {
  const bool wybrany = ListBoxZestawy.ItemIndex() >= 0 && !zestawy_.empty();
  for (ui::Button* b : {&ButtonZamien, &ButtonUsun, &ButtonUsunWszystkie}) b->SetEnabled(wybrany);
}

void TFormZelbBelek::UstawPrzyciskiWariantow() {
  const Wyniki& w = w_;
  auto dodany = [&w](std::int32_t v) { return v > w.LiczbaBazowych(); };
  const bool wariant = RadioButtonWar.Checked(), ugiecia = CheckBoxUgiecia.Checked();
  SpeedButtonDefNos.SetEnabled(wariant);
  SpeedButtonSklNos.SetEnabled(wariant && dodany(Biezacy.WariantNosnosci));
  SpeedButtonDefDlug.SetEnabled(ugiecia);
  SpeedButtonDefCal.SetEnabled(ugiecia);
  SpeedButtonSklDlug.SetEnabled(ugiecia && dodany(Biezacy.WariantDlugotrwaly));
  SpeedButtonSklCal.SetEnabled(ugiecia && dodany(Biezacy.WariantCalkowity));
}

void TFormZelbBelek::SpeedButtonSumClick() { UstawMetodeObwiedni(ObwSumowanie); }

void TFormZelbBelek::SpeedButtonWybClick() { UstawMetodeObwiedni(ObwWyborStalych); }

void TFormZelbBelek::UstawMetodeObwiedni(std::uint8_t metoda) {
  // The beam design's own method byte: the results window's envelope mode
  // (byte 413) is the window's and changes only through its menu.
  BajtNaglowka(w_.NaglowekZadania, OgMetodaObwiedniBelek) = metoda;
  PokazMetodeObwiedni();
  if (ZmienWariant) ZmienWariant(0);
  ZapiszNaglowekZadania(w_);
}

void TFormZelbBelek::ComboBoxWgChange() {
  BajtNaglowka(w_.NaglowekZadania, OgWiodacaSilPretow) =
      SkladowaGrupowania(ComboBoxWg.ItemIndex(), PrzestrzennyDialogiBelekZestawy(w_));
}

void TFormZelbBelek::DefiniujWariantClick(int lista) {
  Wyniki& w = w_;
  const std::int32_t nowy = w.LiczbaWariantow() + 1;
  if (!NowyWariant || !NowyWariant(lista) || w.LiczbaWariantow() < nowy) return;
  WypelnijListyWariantow();
  if (lista == 0) Biezacy.WariantNosnosci = nowy;
  if (lista == 1) Biezacy.WariantDlugotrwaly = nowy;
  if (lista == 2) Biezacy.WariantCalkowity = nowy;
  ComboBoxNos.SetItemIndex(RadioButtonWar.Checked() ? Biezacy.WariantNosnosci - 1 : -1);
  ComboBoxDlug.SetItemIndex(Biezacy.WariantDlugotrwaly);
  ComboBoxCal.SetItemIndex(Biezacy.WariantCalkowity);
  if (lista > 0) ButtonDodaj.SetEnabled(true);
  UstawPrzyciskiWariantow();
}

void TFormZelbBelek::ListaSkladowychClick(int lista) {
  const std::int32_t v = lista == 0 ? Biezacy.WariantNosnosci : lista == 1 ? Biezacy.WariantDlugotrwaly
                                                                            : Biezacy.WariantCalkowity;
  if (v > 0 && ListaSkladowych) ListaSkladowych(v);
}

void TFormZelbBelek::ButtonDodajClick() {
  const std::string opis = EditOpis.Text().substr(0, 20);
  Biezacy.Opis.Ustaw(opis.empty() ? "Bez opisu" : opis);
  zestawy_.push_back(Biezacy);
  ListBoxZestawy.Items().Add(Linia(zestawy_.size(), Biezacy));
  ListBoxZestawy.SetItemIndex(static_cast<int>(zestawy_.size()) - 1);
  ButtonDodaj.SetEnabled(false);
  EditOpis.SetText("");
  UstawPrzyciskiListy();
}

void TFormZelbBelek::ButtonZamienClick() {
  const int i = ListBoxZestawy.ItemIndex();
  if (i < 0 || i >= static_cast<int>(zestawy_.size())) return;
  const std::string opis = EditOpis.Text().substr(0, 20);
  if (!opis.empty()) Biezacy.Opis.Ustaw(opis);
  if (Biezacy.Opis.Tekst().empty()) Biezacy.Opis.Ustaw("Bez opisu");
  zestawy_[static_cast<std::size_t>(i)] = Biezacy;
  ListBoxZestawy.Items()[i] = Linia(static_cast<std::size_t>(i + 1), Biezacy);
}

void TFormZelbBelek::ButtonUsunClick() {
  const int i = ListBoxZestawy.ItemIndex();
  if (i < 0 || i >= static_cast<int>(zestawy_.size())) return;
  zestawy_.erase(zestawy_.begin() + i);
  // The lines after it take their new numbers.
  ListBoxZestawy.Items().Clear();
  for (std::size_t k = 0; k < zestawy_.size(); ++k) ListBoxZestawy.Items().Add(Linia(k + 1, zestawy_[k]));
  ListBoxZestawy.SetItemIndex(zestawy_.empty() ? -1 : std::min(i, static_cast<int>(zestawy_.size()) - 1));
  UstawPrzyciskiListy();
}

}  // namespace qd6::wyniki
