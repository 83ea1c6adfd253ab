#include "results/dialogi/odchylka.h"

#include <algorithm>
#include <initializer_list>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormOdchylka::TFormOdchylka(const Wyniki& w) : Form("TFormOdchylka"), w_(w) {
  SetCaption("Odchyłka od linii i łuku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOdchylka.SetCaption("Wartość");
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie nowej wartości");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zmiany wartości");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ButtonOK, &SpeedButtonAnuluj}) c->SetShowHint(true);
  // The value with its arrows over the Enter prompt; OK over "Anuluj" at
  // the right.
  ui::Describe(*this, {ui::Row{ui::Column{&LabelOdchylka, ui::Spin(EditOdchylka, UpDownWar, 14), &LabelEnter},
                               ui::Column{ui::Item(&ButtonOK).MinWidth(60), ui::Item(&SpeedButtonAnuluj).MinWidth(60)}}});
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  UpDownWar.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownWarClick(b == ui::btNext); };
  EditOdchylka.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditOdchylkaKeyPress(k); };
}

std::string TFormOdchylka::Jednostka() const {
  using R = RodzajOdchylki;
  if (Rodzaj == R::WytrzymaloscOd100 || Rodzaj == R::WytrzymaloscOd10 || Rodzaj == R::Naprezenie) return " MPa";
  if (Rodzaj == R::KrokPowiekszenia) return "x";
  if (Rodzaj == R::TolerancjaWyboru || Rodzaj == R::Glebokosc) return " m";
  if (Rodzaj == R::KrokObrotu) return "°";
  const std::string t = EditOdchylka.Text();
  const std::size_t p = t.find(' ');
  return p == std::string::npos ? "" : t.substr(p);
}

// The kind as the one-value dialogs bound and step it: the wheel's zoom
// step of kind 1 from 1,1 by 0,1, the pick tolerance of kind 2 from 0,01 to
// 0,5 m by 0,01, a depth of kind 4 from 1 m by 1, strengths of kind 5 from
// 100 MPa by 10, of kind 6 from 10 MPa by 1, a stress of kind 8 of any
// sign, the rotation step of kind 9 from 1° by 10; the rest by 1 without
// bounds.
RodzajWartosci TFormOdchylka::Opis() const {
  using R = RodzajOdchylki;
  RodzajWartosci r;
  r.Ujemna = Rodzaj == R::Naprezenie;
  if (Rodzaj == R::KrokPowiekszenia) r.MinEnter = r.MinKrok = 1.1, r.Krok = 0.1;
  if (Rodzaj == R::TolerancjaWyboru) r.MinEnter = r.MinKrok = 0.01, r.MaxEnter = r.MaxKrok = 0.5, r.Krok = 0.01;
  if (Rodzaj == R::Glebokosc) r.MinEnter = r.MinKrok = 1;
  if (Rodzaj == R::KrokObrotu) r.MinEnter = r.MinKrok = 1, r.Krok = 10;
  if (Rodzaj == R::WytrzymaloscOd100) r.MinEnter = r.MinKrok = 100, r.Krok = 10;
  if (Rodzaj == R::WytrzymaloscOd10) r.MinEnter = r.MinKrok = 10;
  r.Jednostka = Jednostka();
  return r;
}

double TFormOdchylka::Wartosc() const { return WartoscPoEnter(Opis(), TekstNaLiczbe(w_.Liczby, EditOdchylka.Text())); }

void TFormOdchylka::Pokaz(double v) { EditOdchylka.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + Jednostka()); }

void TFormOdchylka::EditOdchylkaKeyPress(ui::KeyChar& k) {
  if (Rodzaj == kRodzajNumeru) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      SetModalResult(ui::mrOk);
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    return;
  }
  // Enter is "OK": the value bounded and written with its unit, the
  // dialog closed.
  if (k == '\r') {
    LabelEnter.SetVisible(false);
    k = 0;
    ButtonOKClick();
    return;
  }
  FiltrujZnakLiczby(false, Opis().Ujemna, k);
  LabelEnter.SetVisible(true);
}

void TFormOdchylka::UpDownWarClick(bool wGore) {
  if (Rodzaj == kRodzajNumeru) return;
  LabelEnter.SetVisible(false);
  Pokaz(WartoscPoKroku(Opis(), TekstNaLiczbe(w_.Liczby, EditOdchylka.Text()), wGore));
  ButtonOK.SetFocus();
}

void TFormOdchylka::ButtonOKClick() {
  LabelEnter.SetVisible(false);
  if (Rodzaj != kRodzajNumeru) Pokaz(Wartosc());
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaOdchylki = RejestracjaFormy<TFormOdchylka>("TFormOdchylka");

}  // namespace

}  // namespace qd6::wyniki
