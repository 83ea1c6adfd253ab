// The shear data dialog of the plate reinforcement.
#include "results/design/zelbet_plyt_scinanie.h"

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "results/dialogi/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TFormScinanie::TFormScinanie(Wyniki& w) : Form("TFormScinanie"), w_(w) {
  SetCaption("Dane do ścinania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(250, 120);
  GroupBoxDoprowadzone.SetCaption(" Zbrojenie doprowadzone ");
  GroupBoxDoprowadzone.SetBounds(8, 8, 160, 100);
  Label1.SetCaption("do podpory >=50% przęsłowego");
  Label1.SetBounds(8, 20, 150, 13);
  CheckBoxX.SetCaption("dla kierunku X");
  CheckBoxX.SetBounds(8, 44, 140, 17);
  CheckBoxY.SetCaption("dla kierunku Y");
  CheckBoxY.SetBounds(8, 68, 140, 17);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie danych");
  ButtonOK.SetBounds(176, 16, 66, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.SetBounds(176, 48, 66, 25);
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormScinanie::FormActivate() {
  const TDaneScinania& d = w_.ZelbetPlyt.DaneScinania;
  CheckBoxX.SetChecked(d.DlaX);
  CheckBoxY.SetChecked(d.DlaY);
  ButtonOK.SetFocus();
}

void TFormScinanie::ButtonOKClick() {
  TDaneScinania& d = w_.ZelbetPlyt.DaneScinania;
  d.DlaX = CheckBoxX.Checked();
  d.DlaY = CheckBoxY.Checked();
  SetModalResult(ui::mrOk);
}

bool DaneDoScinania(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TDaneScinania& d = s.DaneScinania;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  d.Fcd = z.Fcd;
  d.Fck = z.Fck != 0 ? z.Fck : 0.8 * z.WytrzKlasy;
  d.Ni = 0.6 * (1 - d.Fck / 250);
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  TFormScinanie f(w);
  const int wynik = PokazDialogWMiejscu(w, f);
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  return wynik == ui::mrOk;
}

}  // namespace qd6::wyniki
