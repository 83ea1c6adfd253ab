// The choice of several design places.
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_miejsc.h"

#include <algorithm>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TFormWyborMiejsc::TFormWyborMiejsc(Wyniki& w) : Form("TFormWyborMiejsc"), w_(w) {
  SetCaption("Wybór miejsc zbrojonych");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(300, 200);
  CheckListBox1.SetBounds(8, 8, 200, 120);
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonZamiana.SetHint("Zamiana zaznaczeń");
  SpeedButtonHelpWybor.SetCaption("?");
  Panel1.BevelOuter = ui::bvNone;
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");

  OnShow = [this](ui::Component*) { FormActivate(); };
  CheckListBox1.OnClickCheck = [this](ui::Component*) {
    ZaznaczZakres(w_, CheckListBox1, KliknietaPozycja(CheckListBox1, zaznaczenia_));
    zaznaczenia_ = StanZaznaczen(CheckListBox1);
  };
  CheckListBox1.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift) {
      w_.Dialogi.ZaznaczanieZakresu = true;
      return;
    }
    // Ctrl: the first place turned over, the others after it.
    if (k == ui::VK_CONTROL && KlawiszZaznaczen(CheckListBox1, k)) zaznaczenia_ = StanZaznaczen(CheckListBox1);
  };
  CheckListBox1.OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { w_.Dialogi.ZaznaczanieZakresu = false; };
  CheckListBox1.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '?') PokazOpisHasla(w_.Sufler, 2, "Wybór z listy");
  };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    ui::Word z = 'Z';
    KlawiszZaznaczen(CheckListBox1, z);
    zaznaczenia_ = StanZaznaczen(CheckListBox1);
  };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wybór z listy"); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SpeedButtonAnulujClick(); };
}

void TFormWyborMiejsc::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w_);
  const std::vector<std::int32_t>& biezace = w_.ZelbetPlyt.BiezaceMiejsca;
  int szerokosc = 0;
  for (std::size_t n = 1; n <= zestawy.size(); ++n) {
    const std::string t = (std::to_string(n) + "." + zestawy[n - 1].Opis.Tekst()).substr(0, 80);
    CheckListBox1.Items().Add(t);
    szerokosc = std::max(szerokosc, Canvas().TextWidth(t));
  }
  // The list as wide as its widest line; one line a place beyond five, up
  // to the results drawing's height less 100.
  const int n = CheckListBox1.Items().Count();
  const int linia = Canvas().TextHeight("Ag");
  int wysokosc = CheckListBox1.Height();
  if (n > 5) wysokosc = std::min(n * linia + 8, w_.Dialogi.WysokoscSzkicu - 100);
  CheckListBox1.SetBounds(8, 8, szerokosc + 52, wysokosc);
  SpeedButtonZamiana.SetBounds(8, 12 + wysokosc, 24, 22);
  SpeedButtonHelpWybor.SetBounds(36, 12 + wysokosc, 24, 22);
  const int prawa = CheckListBox1.Left() + CheckListBox1.Width();
  Bevel1.SetBounds(prawa + 4, 8, 2, wysokosc);
  Panel1.SetBounds(prawa + 10, 8, 72, wysokosc);
  ButtonOK.SetBounds(4, std::max(0, wysokosc - 27), 64, 25);
  SpeedButtonAnuluj.SetBounds(4, std::max(0, wysokosc / 2 - 25), 64, 25);
  SetClientSize(Panel1.Left() + Panel1.Width() + 12, wysokosc + 50);
  if (Top() + Height() > w_.Dialogi.WysokoscSzkicu) SetTop(40);
  for (std::int32_t m : biezace)
    if (m >= 1 && m <= n) CheckListBox1.SetChecked(m - 1, true);
  zaznaczenia_ = StanZaznaczen(CheckListBox1);
  ButtonOK.SetFocus();
}

void TFormWyborMiejsc::ButtonOKClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  s.BiezaceMiejsca.clear();
  for (int i = 0; i < CheckListBox1.Items().Count(); ++i)
    if (CheckListBox1.Checked(i)) s.BiezaceMiejsca.push_back(i + 1);
  // Nothing ticked shows place 1 alone.
  if (s.BiezaceMiejsca.empty()) s.BiezaceMiejsca = {1};
  s.NrMiejsca = s.BiezaceMiejsca.size() == 1 ? s.BiezaceMiejsca[0] : 0;
  SetModalResult(ui::mrOk);
}

void TFormWyborMiejsc::SpeedButtonAnulujClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  s.BiezaceMiejsca = {1};
  s.NrMiejsca = 1;
  SetModalResult(ui::mrAbort);
}

bool WybierzKilkaMiejsc(Wyniki& w) {
  TFormWyborMiejsc f(w);
  return PokazDialogWMiejscu(w, f) == ui::mrOk;
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

const ui::FormRegistration kRejestracjaWyboruMiejsc = RejestracjaFormy<TFormWyborMiejsc>("TFormWyborMiejsc");

}  // namespace
}  // namespace qd6::wyniki
