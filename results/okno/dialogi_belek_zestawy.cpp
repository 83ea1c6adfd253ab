// The load sets of the RC beam design: the list's editing buttons, the
// envelope method and grouping of the results program, and the new
// variants and variant components offered beside each variant list.
#include <algorithm>

#include "common/komunikat.h"
#include "results/okno/dialogi_belek.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The envelope grouping items and the leading bar-force component each
// stands for: separately, by N, by My (space models) or by M / Mz.
std::uint8_t SkladowaGrupowania(int pozycja, bool przestrzenny) {
  if (pozycja <= 0) return 0;
  if (pozycja == 1) return 1;
  return pozycja == 2 && przestrzenny ? 5 : 6;
}

bool Przestrzenny(const Wyniki& w) { return static_cast<int>(w.TypModelu()) > 5; }

}  // namespace

void TFormZelbBelek::UlozKontrolkiZestawow() {
  SetClientSize(560, 360);
  SpeedButtonSum.SetBounds(10, 20 + 52, 90, 22);
  SpeedButtonSum.SetCaption("Sumowanie");
  SpeedButtonWyb.SetBounds(104, 72, 110, 22);
  SpeedButtonWyb.SetCaption("Wybór ze stałych");
  SpeedButtonLista.SetBounds(218, 72, 50, 22);
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Mnożniki i atrybuty wariantów");
  LabelWg.SetBounds(280, 76, 60, 13);
  LabelWg.SetCaption("Grupowanie");
  ComboBoxWg.SetBounds(344, 72, 90, 21);
  ComboBoxWg.Style = ui::csDropDownList;
  GroupBoxNos.SetBounds(8, 8, 544, 102);
  SpeedButtonDefNos.SetBounds(406, 42, 25, 22);
  SpeedButtonSklNos.SetBounds(434, 42, 25, 22);
  CheckBoxUgiecia.SetTop(118);
  LabelDlug.SetTop(144);
  ComboBoxDlug.SetTop(140);
  LabelCal.SetTop(170);
  ComboBoxCal.SetTop(166);
  SpeedButtonDefDlug.SetBounds(428, 140, 25, 22);
  SpeedButtonSklDlug.SetBounds(456, 140, 25, 22);
  SpeedButtonDefCal.SetBounds(428, 166, 25, 22);
  SpeedButtonSklCal.SetBounds(456, 166, 25, 22);
  for (ui::SpeedButton* b : {&SpeedButtonDefNos, &SpeedButtonDefDlug, &SpeedButtonDefCal}) {
    b->SetCaption("+");
    b->SetHint("Definiuj wariant");
  }
  for (ui::SpeedButton* b : {&SpeedButtonSklNos, &SpeedButtonSklDlug, &SpeedButtonSklCal}) {
    b->SetCaption("L");
    b->SetHint("Lista składników");
  }
  LabelOpis.SetTop(198);
  EditOpis.SetTop(194);
  HeaderControlZestawy.SetBounds(8, 222, 414, 17);
  ListBoxZestawy.SetBounds(8, 239, 414, 80);
  ListBoxZestawy.GetFont().Name = "Courier New";
  CheckBoxBezT.SetBounds(290, 118, 180, 17);
  CheckBoxBezT.SetCaption("Bez sił T w słupach");
  ButtonDodaj.SetBounds(430, 222, 122, 23);
  ButtonDodaj.SetCaption("Dodaj kolejny zestaw");
  ButtonZamien.SetBounds(430, 247, 122, 23);
  ButtonZamien.SetCaption("Zamień zestaw");
  ButtonUsun.SetBounds(430, 272, 122, 23);
  ButtonUsun.SetCaption("Usuń aktualny zestaw");
  ButtonUsunWszystkie.SetBounds(430, 297, 122, 23);
  ButtonUsunWszystkie.SetCaption("Usuń wszystkie zestawy");
  LabelKrok.SetTop(330);
  ButtonOK.SetBounds(392, 326, 75, 25);
  ButtonAnuluj.SetBounds(477, 326, 75, 25);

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
  // Enter in the description replaces the selected set.
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    ButtonZamienClick();
  };
}

void TFormZelbBelek::AktywujZestawy() {
  Wyniki& w = Stan();
  ComboBoxWg.Items().Clear();
  const bool przestrzenny = Przestrzenny(w);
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
  const bool suma = BajtNaglowka(Stan().NaglowekZadania, OgMetodaObwiedniBelek) != ObwWyborStalych;
  SpeedButtonSum.GetFont().Color = suma ? ui::clRed : ui::clBlack;
  SpeedButtonWyb.GetFont().Color = suma ? ui::clBlack : ui::clRed;
}

void TFormZelbBelek::UstawPrzyciskiListy() {
  const bool wybrany = ListBoxZestawy.ItemIndex() >= 0 && !zestawy_.empty();
  for (ui::Button* b : {&ButtonZamien, &ButtonUsun, &ButtonUsunWszystkie}) b->SetEnabled(wybrany);
}

void TFormZelbBelek::UstawPrzyciskiWariantow() {
  const Wyniki& w = Stan();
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
  BajtNaglowka(Stan().NaglowekZadania, OgMetodaObwiedniBelek) = metoda;
  PokazMetodeObwiedni();
  if (ZmienWariant) ZmienWariant(0);
  ZapiszNaglowekZadania(Stan());
}

void TFormZelbBelek::ComboBoxWgChange() {
  BajtNaglowka(Stan().NaglowekZadania, OgWiodacaSilPretow) =
      SkladowaGrupowania(ComboBoxWg.ItemIndex(), Przestrzenny(Stan()));
}

void TFormZelbBelek::DefiniujWariantClick(int lista) {
  Wyniki& w = Stan();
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
