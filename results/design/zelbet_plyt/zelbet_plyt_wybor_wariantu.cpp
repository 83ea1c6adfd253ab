#include "results/design/zelbet_plyt/zelbet_plyt_wybor_wariantu.h"

#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "results/rejestracja_formy.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormWyborWariantu::TFormWyborWariantu(Wyniki& w) : Form("TFormWyborWariantu"), w_(w) {
  SetCaption("Wybór wariantu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Naprężenia od wpływu skurczu");
  Label2.SetCaption("i/lub temperatury");
  ComboBoxNrWar.Style = ui::csDropDownList;
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
  RadioButtonObl.SetChecked(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The two-line title over the variants, the kind of values, the buttons.
  ui::Describe(*this, {&Label1, &Label2, ui::Chars(ComboBoxNrWar, 32).Fill(), &RadioButtonChar, &RadioButtonObl,
                       ui::Buttons{ui::Item(&SpeedButtonAnuluj).MinWidth(70), ui::Item(&ButtonOK).MinWidth(80)}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // Every key on OK, Backspace too, is the results window's shortcut.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
}

// Every variant of .WAR numbered on from 1; the first that loads its plane
// elements with shrinkage or temperature is chosen, else the first.
void TFormWyborWariantu::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
  ComboBoxNrWar.Items().Clear();
  int wybrany = -1;
  for (std::size_t i = 0; i < war.size(); ++i) {
    ComboBoxNrWar.Items().Add(std::to_string(i + 1) + "." + war[i].Nazwa.Tekst());
    if (wybrany < 0 && (war[i].SkurczPlaskich != 0 || war[i].Temperatury != 0)) wybrany = static_cast<int>(i);
  }
  ComboBoxNrWar.SetItemIndex(war.empty() ? -1 : std::max(wybrany, 0));
  ButtonOK.SetFocus();
}

void TFormWyborWariantu::ButtonOKClick() {
  Wyniki& w = w_;
  const int v = ComboBoxNrWar.ItemIndex();
  // No variant to read: nothing to store.
  if (v < 0) {
    SetModalResult(ui::mrAbort);
    return;
  }
  const PlikZadania sip = w.Plik("SIP", sizeof(TNaprezeniaPlyty));
  std::vector<TNaprezeniaPlyty> naprezenia;
  if (sip.Istnieje() && !CzytajPlik(w, sip, naprezenia)) return;
  // The factor of design values: |γG| of a permanent variant, γQ otherwise.
  double gamma = 1.0;
  if (RadioButtonObl.Checked() && v < static_cast<int>(w.MnoznikiWariantowEN.size())) {
    const TWspolczynnikiEN& f = w.MnoznikiWariantowEN[static_cast<std::size_t>(v)];
    const bool staly = v < static_cast<int>(w.AtrybutyWariantow.size()) && w.AtrybutyWariantow[static_cast<std::size_t>(v)] == 1;
    gamma = staly ? std::fabs(f.GammaStale) : f.GammaZmienne;
  }
  std::vector<TWynikPlaskiego> blok;
  if (!BlokPlaskich(w, v + 1, blok)) {
    Komunikat(w, "UWAGA", "Zadanie zniszczone");
    return;
  }
  for (std::size_t i = 1; i <= blok.size(); ++i) {
    const std::int32_t e = static_cast<std::int32_t>(i);
    if (!ElementPlaskiWidoczny(w, e)) continue;
    const TWynikPlaskiego& r = blok[i - 1];
    double a = 0, b = 0, s = 0;
    RzutujSilyNaPrzekroj(w, e, a, 0, r.Naprezenia[0], r.Naprezenia[1], r.Naprezenia[3], b, s);
    const double sx = -a * gamma / 1000, sy = -b * gamma / 1000;
    bool jest = false;
    for (TNaprezeniaPlyty& n : naprezenia)
      if (n.Element == e) {
        n.SigmaX = sx, n.SigmaY = sy;
        jest = true;
      }
    if (!jest) naprezenia.push_back(TNaprezeniaPlyty{e, {}, sx, sy});
  }
  if (!ZapisUdany(w, sip, sip.ZapiszWszystkie(naprezenia))) return;
  w.ZelbetPlyt.NaprezeniaWOsiPlyty.clear();
  SetModalResult(ui::mrOk);
}

int PokazWyborWariantuNaprezen(Wyniki& w) {
  TFormWyborWariantu f(w);
  const ui::TPoint m = ui::Mouse().CursorPos();
  f.SetLeft(m.X);
  f.SetTop(m.Y + 50);
  return f.ShowModal();
}

namespace {

const ui::FormRegistration kRejestracjaWyboruWariantu = RejestracjaFormy<TFormWyborWariantu>("TFormWyborWariantu");

}  // namespace

}  // namespace qd6::wyniki
