#include "results/okno/zelbet/dialog_belek_plyty.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

std::string Ogolny(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }

}  // namespace

std::vector<std::string> OpisBelkiWPlycie(const Wyniki& w, std::int32_t numer, const TBelkaWPlycie& b, double grubosc) {
  return {" ",
          "Belka nr: " + std::to_string(numer) + " (" + b.Nazwa.Tekst() + ")",
          "Szerokość: " + Ogolny(w, b.Szerokosc / 100.0) + " m",
          "Wysokość: " + Ogolny(w, grubosc) + " m",
          "Szerokość współpracująca: " + Ogolny(w, b.SzerokoscPolki / 100.0) + " m",
          b.ZlicowanaDolem != 0 ? "Belka zlicowana dołem" : "Belka zlicowana górą",
          " "};
}

TFormSilyWBelce::TFormSilyWBelce(const Wyniki& w, std::vector<TBelkaWPlycie> belki, std::vector<std::int32_t>& pokazane,
                                 std::vector<std::int32_t>& wybrane)
    : Form("TFormSilyWBelce"), w_(w), belki_(std::move(belki)), pokazane_(pokazane), wybrane_(wybrane) {
  SetCaption("Siły w belce");
  SetColor(KolorTlaOkien());
  UpDownZmiana.SetHint("Następna belka");
  UpDownZmiana.Min = -1000000;
  UpDownZmiana.Max = 1000000;
  SpeedButtonCala.SetCaption("Cała płyta");
  SpeedButtonCala.SetHint("Cały model");
  SpeedButtonOpis.SetCaption("Opis");
  SpeedButtonOpis.SetHint("Parametry belki w płycie");
  SpeedButtonModel.SetCaption("Cały");
  SpeedButtonModel.SetHint("Pokaże cały model");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Wyjście bez wyboru");
  ButtonOK.SetCaption("OK");
  // The list is sized to its beams on activation; "Cała płyta" as wide.
  ui::Describe(*this, {
      ui::Row{ui::Column{ui::Fixed(CheckListBox, 120, 17), ui::Fill(SpeedButtonCala)},
              ui::Column{ui::Fixed(UpDownZmiana, 17, 34), ui::Stretch()}},
      ui::Row{&SpeedButtonOpis, &SpeedButtonModel},
      ui::Buttons{&SpeedButtonAnuluj, &ButtonOK},
  });
  pokazane_.clear();
  wybrane_.clear();

  OnActivate = [this](ui::Component*) { FormActivate(); };
  CheckListBox.OnClick = [this](ui::Component*) { CheckListBoxClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  UpDownZmiana.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownZmianaClick(b); };
  SpeedButtonCala.OnClick = [this](ui::Component*) { SpeedButtonCalaClick(); };
  SpeedButtonOpis.OnClick = [this](ui::Component*) { SpeedButtonOpisClick(); };
  SpeedButtonModel.OnClick = [this](ui::Component*) {
    if (CalyModel) CalyModel();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    pokazane_.clear();
    if (Przerysuj) Przerysuj();
    SetModalResult(ui::mrAbort);
  };
}

void TFormSilyWBelce::FormActivate() {
  // Filled once: the description list activates the dialog again when it
  // closes, and the ticks must stay.
  if (aktywowany_) return;
  aktywowany_ = true;
  CheckListBox.Items().Clear();
  int szer = 0;
  for (std::size_t i = 0; i < belki_.size(); ++i) {
    const std::string t = std::to_string(i + 1) + "." + belki_[i].Nazwa.Tekst();
    CheckListBox.Items().Add(t);
    szer = std::max(szer, Canvas().TextWidth(t));
  }
  // The list as wide as its widest item plus 40 pixels and as high as its
  // items; the buttons below it.
  const int n = static_cast<int>(belki_.size());
  ui::Resize(*this, CheckListBox, std::max(szer + 40, 120), std::max(1, n) * CheckListBox.ItemHeight + 4);
  UpDownZmiana.SetVisible(n > 1);
  SpeedButtonOpis.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormSilyWBelce::CheckListBoxClick() {
  pokazane_.clear();
  int zaznaczone = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) {
      pokazane_.push_back(i + 1);
      ++zaznaczone;
    }
  if (UsunOdczytyPasma) UsunOdczytyPasma();
  UpDownZmiana.SetVisible(zaznaczone == 1);
  SpeedButtonOpis.SetVisible(CheckListBox.ItemIndex() >= 0);
  if (Przerysuj) Przerysuj();
  ButtonOK.SetFocus();
}

void TFormSilyWBelce::UpDownZmianaClick(ui::UDBtnType przycisk) {
  const int n = CheckListBox.Items().Count();
  if (n == 0) return;
  int i = 0;
  while (i < n && !CheckListBox.Checked(i)) ++i;
  if (i == n) return;
  CheckListBox.SetChecked(i, false);
  // Up to the next beam, down to the previous one; around at both ends.
  const int j = przycisk == ui::btNext ? (i + 1) % n : (i + n - 1) % n;
  CheckListBox.SetChecked(j, true);
  CheckListBox.SetItemIndex(j);
  CheckListBoxClick();
}

void TFormSilyWBelce::SpeedButtonCalaClick() {
  wybrane_.clear();
  pokazane_.clear();
  if (CalaPlyta) CalaPlyta();
  SetModalResult(ui::mrOk);
}

void TFormSilyWBelce::SpeedButtonOpisClick() {
  const int i = CheckListBox.ItemIndex();
  if (i < 0 || i >= static_cast<int>(belki_.size())) return;
  const TBelkaWPlycie& b = belki_[static_cast<std::size_t>(i)];
  if (PokazOpis) PokazOpis(OpisBelkiWPlycie(w_, i + 1, b, Grubosc ? Grubosc(b.Grubosc) : 0.0));
  ButtonOK.SetFocus();
}

void TFormSilyWBelce::ButtonOKClick() {
  pokazane_.clear();
  wybrane_.clear();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) wybrane_.push_back(i + 1);
  if (wybrane_.empty()) {
    // Nothing ticked: the whole plate on "Tak"; "Nie" stays here.
    if (!Komunikat(w_, KomunikatPytanie, "Wybrać całą płytę?", "", "Nie", "Tak")) SpeedButtonCalaClick();
    return;
  }
  SetModalResult(ui::mrOk);
}

TFormGrPolki::TFormGrPolki(const Wyniki& w, const std::vector<double>& grubosci, std::uint8_t& grupa)
    : Form("TFormGrPolki"), w_(w), grupa_(grupa) {
  SetCaption("Grubość półki");
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Belka przechodzi przez płytę");
  Label2.SetCaption("o różnych grubościach");
  Label3.SetCaption("Grubość półki");
  ComboBoxGr.Style = ui::csDropDownList;
  for (double t : grubosci) ComboBoxGr.Items().Add(Ogolny(w_, t) + " m");
  ComboBoxGr.SetItemIndex(grupa_ >= 1 && grupa_ <= grubosci.size() ? grupa_ - 1 : -1);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {
      ui::Column{&Label1, &Label2}.Gap(2),
      ui::Row{&Label3, ui::Chars(ComboBoxGr, 10)},
      ui::Buttons{&SpeedButtonAnuluj, ui::Stretch(), &ButtonOK},
  });
  ButtonOK.OnClick = [this](ui::Component*) {
    const int i = ComboBoxGr.ItemIndex();
    if (i >= 0) grupa_ = static_cast<std::uint8_t>(i + 1);
    SetModalResult(ui::mrOk);
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

namespace {

const ui::FormRegistration kRejestracjaSilWBelce{"Varnel6", "TFormSilyWBelce", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    static std::vector<std::int32_t> pokazane, wybrane;
    std::vector<TBelkaWPlycie> belki(3);
    belki[0].Nazwa.Ustaw("Belka B1 osi A");
    belki[1].Nazwa.Ustaw("Podciąg P2");
    belki[2].Nazwa.Ustaw("Belka krawędziowa B3");
    auto f = std::make_unique<TFormSilyWBelce>(w, std::move(belki), pokazane, wybrane);
    f->FormActivate();
    return f;
  });
}};

const ui::FormRegistration kRejestracjaGrubosciPolki{"Varnel6", "TFormGrPolki", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    static std::uint8_t grupa = 2;
    auto f = std::make_unique<TFormGrPolki>(w, std::vector<double>{0.18, 0.25, 0.3}, grupa);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
