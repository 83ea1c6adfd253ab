#include "results/okno/okno_brzegu.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "results/okno/okno_wynikow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// The corner angle when the task has none yet: 45°.
constexpr double kKatNarozyDomyslny = std::numbers::pi / 4;

std::string Stopnie(const Wyniki& w, double stopnie) { return FormatujWartosc(w.Liczby, 0, 4, 4, stopnie) + "°"; }

}  // namespace

TFormBrzeg::TFormBrzeg(Wyniki& w) : Form("TFormBrzeg"), w_(w) {
  SetCaption("Narożniki modelu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxNaroza.SetCaption(" Narożniki ");
  CheckBoxNar.SetCaption("Pokaż narożniki ścian, które");
  LabelKat.SetCaption("są pod kątem > od");
  EditKat.SetHint("Kąt nachylenia elementów względem siebie");
  EditKat.SetShowHint(true);
  CheckBoxNiePokazuj.SetCaption("Nie pokazuj więcej tego okna");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetShowHint(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zmiany ustawień");
  SpeedButtonAnuluj.SetShowHint(true);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i zamknięcie okna");
  ButtonOK.SetShowHint(true);
  ui::Describe(*this, {
      ui::Group(GroupBoxNaroza, {&CheckBoxNar, ui::Row{&LabelKat, ui::Spin(EditKat, UpDownKat, 8)}}),
      &CheckBoxNiePokazuj,
      ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });

  const float kat = w.NaglowekZadania.KatKrawedzi;
  EditKat.SetText(Stopnie(w, (kat > 0 ? kat : kKatNarozyDomyslny) * 180 / std::numbers::pi));
  CheckBoxNar.SetChecked(w.Rysunek.Pokaz.PokazNaroza);
  CheckBoxNiePokazuj.SetChecked(w.Rysunek.Pokaz.BezOknaNarozy);
  auto dostep = [this] {
    EditKat.SetEnabled(CheckBoxNar.Checked());
    UpDownKat.SetEnabled(CheckBoxNar.Checked());
  };
  dostep();
  CheckBoxNar.OnClick = [dostep](ui::Component*) { dostep(); };
  // 5° a click, never below 5°; Enter writes the typed angle back in its
  // form.
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(TekstNaLiczbe(w_.Liczby, EditKat.Text()) + (b == ui::btNext ? 5 : -5), 5.0);
    EditKat.SetText(Stopnie(w_, v));
    ButtonOK.SetFocus();
  };
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') {
      FiltrujZnakLiczby(false, false, k);
      return;
    }
    k = 0;
    EditKat.SetText(Stopnie(w_, TekstNaLiczbe(w_.Liczby, EditKat.Text())));
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Pokaż/Brzegi"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // Backspace is the "?"; every other key goes to the main window's keys.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  ButtonOK.SetFocus();
}

void TFormBrzeg::ButtonOKClick() {
  Wyniki& w = w_;
  PrzelacznikiRysunku& p = w.Rysunek.Pokaz;
  p.PokazNaroza = CheckBoxNar.Checked();
  p.BezOknaNarozy = CheckBoxNiePokazuj.Checked();
  // The angle belongs to the task: it is written to its header at once, so
  // the task opens again with it. A typed 0 leaves the angle unset.
  const double stopnie = TekstNaLiczbe(w.Liczby, EditKat.Text());
  w.NaglowekZadania.KatKrawedzi = static_cast<float>(std::max(stopnie, 0.0) * std::numbers::pi / 180);
  if (!ZapiszNaglowekZadania(w)) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.Plik("OGL", 1).Nazwa());
  // The edges are found again with the new folds when next drawn.
  w.KrawedzieSwobodne.clear();
  SetModalResult(ui::mrOk);
}

void TFormWyniki::PokazOknoBrzegu() {
  Wyniki& w = w_;
  OknoBrzeguOtwarte = true;
  UstawDostepPrzyciskow(false);
  {
    TFormBrzeg d(w);
    d.SetLeft(w.Sufler.PolozenieDialogu.X);
    d.SetTop(w.Sufler.PolozenieDialogu.Y);
    d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  }
  UstawDostepPrzyciskow(true);
  OknoBrzeguOtwarte = false;
}

namespace {

const ui::FormRegistration kRejestracjaBrzegu = RejestracjaFormy<TFormBrzeg>("TFormBrzeg");

}  // namespace

}  // namespace qd6::wyniki
