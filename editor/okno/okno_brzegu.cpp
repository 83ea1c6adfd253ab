#include "editor/okno/okno_brzegu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"
#include "editor/okno/szkic.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string StopnieOknoBrzegu(const Edytor& e, double radiany) { return FormatujWartosc(e.Liczby, 0, 4, 4, radiany * 180 / std::numbers::pi) + "°"; }

}  // namespace

TFormBrzeg::TFormBrzeg(Edytor& e, std::function<void(char32_t&)> skroty) : Form("TFormBrzeg"), e_(e) {
  SetCaption("Narożniki modelu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxNaroza.SetCaption(" Narożniki ");
  CheckBoxNar.SetCaption("Pokaż narożniki ścian, które");
  LabelKat.SetCaption("są pod kątem > od");
  EditKat.SetHint("Kąt nachylenia elementów względem siebie");
  EditKat.SetShowHint(true);
  CheckBoxKrawedz.SetCaption("Pokaż krawędzie przecięcia");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetShowHint(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zmiany ustawień");
  SpeedButtonAnuluj.SetShowHint(true);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i zamknięcie okna");
  ButtonOK.SetShowHint(true);
  ui::Describe(*this, {ui::Group(GroupBoxNaroza, {&CheckBoxNar, ui::Row{&LabelKat, ui::Spin(EditKat, UpDownKat, 11)}}),
                       ui::Row{ui::Space(8, 0), &CheckBoxKrawedz},
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});

  // The angle as the record holds it, π/4 when none is set yet; the task's
  // own angle first.
  StanRysunku::TUstawieniaBrzegow& s = e.Rysunek.UstawieniaBrzegow;
  if (e_.Naglowek().KatKrawedzi > 0) s.KatNarozy = e_.Naglowek().KatKrawedzi;
  if (s.KatNarozy == 0) s.KatNarozy = std::numbers::pi / 4;
  EditKat.SetText(StopnieOknoBrzegu(e_, s.KatNarozy));
  CheckBoxNar.SetChecked(s.PokazNaroza);
  CheckBoxKrawedz.SetChecked(s.KrawedziePrzeciecia);
  auto dostep = [this] {
    EditKat.SetEnabled(CheckBoxNar.Checked());
    UpDownKat.SetEnabled(CheckBoxNar.Checked());
  };
  dostep();
  CheckBoxNar.OnClick = [dostep](ui::Component*) { dostep(); };
  // 5° a click, never below 5°; Enter writes the angle back in its form.
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(TekstNaLiczbe(e_.Liczby, EditKat.Text()) + (b == ui::btNext ? 5 : -5), 5.0);
    EditKat.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + "°");
    ButtonOK.SetFocus();
  };
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    EditKat.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, TekstNaLiczbe(e_.Liczby, EditKat.Text())) + "°");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Pokaż/Brzegi");
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, skroty, "Pokaż/Brzegi");
  ButtonOK.SetFocus();
}

void TFormBrzeg::ButtonOKClick() {
  StanRysunku::TUstawieniaBrzegow& s = e_.Rysunek.UstawieniaBrzegow;
  const bool byly = s.PokazNaroza;
  s.PokazNaroza = CheckBoxNar.Checked();
  s.KrawedziePrzeciecia = CheckBoxKrawedz.Checked();
  s.KatNarozy = TekstNaLiczbe(e_.Liczby, EditKat.Text()) * std::numbers::pi / 180;
  e_.Naglowek().KatKrawedzi = static_cast<float>(s.KatNarozy);
  // Shells find their boundary and corners again, unless the corners were
  // shown and still are.
  if (TypModelu(e_.Naglowek()) == TypModeluZadania::Powloka && !(byly && s.PokazNaroza)) ObliczRzutModelu(e_);
  SetModalResult(ui::mrOk);
}

bool PokazOknoBrzegu(Edytor& e, ui::TPoint& pozycja, std::function<void(char32_t&)> skroty) {
  TFormBrzeg d(e, std::move(skroty));
  d.SetLeft(pozycja.X);
  d.SetTop(pozycja.Y);
  const bool ok = d.ShowModal() == ui::mrOk;
  pozycja = {d.Left(), d.Top()};
  return ok;
}

namespace {

const ui::FormRegistration kRejestracjaBrzegu{"Tobrin6", "TFormBrzeg", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormBrzeg>(e, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
