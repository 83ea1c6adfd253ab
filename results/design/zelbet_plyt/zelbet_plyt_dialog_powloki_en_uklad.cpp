// The EN shell data dialog: the reinforcement system of the place (polar,
// cylindrical, conical, dome or element axes) with its centre, the element
// systems drawn while "Pokaz układy w elementach" is ticked, the "Lista"
// buttons of the load basis and the keys of OK.
#include <initializer_list>

#include "komunikaty/komunikat_sufler.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_listy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void TFormDaneZelbO_EN::ZbudujUklad() {
  LabelUklad.SetCaption("Układ");
  SpeedButtonBieg.SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelUklad, &LabelBieg, &SpeedButtonBieg, &EditXs, &EditYs,
                                                           &EditZs, &Label23, &Label24}) {
    c->SetVisible(false);
  }
  for (ui::Edit* e : {&EditXs, &EditYs, &EditZs}) e->SetReadOnly(true);
}

// The rows polar, cylinder, cone, dome, element axes are tried in turn: a
// row holds when its item of the shell menu is ticked or the set has its
// system, and then makes it the set's, so the last row that holds wins and
// a ticked item outweighs the stored system of an earlier row.
void TFormDaneZelbO_EN::UkladZbrojenia() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const TMenuZelbetu& m = s.Menu;
  struct Wiersz {
    bool pozycja;
    const char* bieg;   // nullptr: LabelBieg unchanged
    bool srodek;        // the centre boxes shown
    bool uklady;        // "Pokaz układy w elementach" ticked and shown
    const char* warstwy[4];
  };
  static const char* const kElementowe[4] = {" Strona(-)/Kier.x` ", " Strona(-)/Kier.y` ", " Strona(+)/Kier.x` ",
                                             " Strona(+)/Kier.y` "};
  const Wiersz wiersze[5] = {
      {m.Pow_Kolowy, "biegunowy", true, false,
       {" Strona(-)/Kier.R ", " Strona(-)/Kier.O ", " Strona(+)/Kier.R ", " Strona(+)/Kier.O "}},
      {m.Pow_Walec, "walcowy", false, true, {kElementowe[0], kElementowe[1], kElementowe[2], kElementowe[3]}},
      {m.Pow_Stozek, "stożkowy", true, true,
       {" Strona(-)/Kier.T ", " Strona(-)/Kier.O ", " Strona(+)/Kier.T ", " Strona(+)/Kier.O "}},
      {m.Pow_Kopula, nullptr, false, true,
       {" Strona(-)/Kier.P ", " Strona(-)/Kier.O ", " Strona(+)/Kier.P ", " Strona(+)/Kier.O "}},
      {m.MarkeryZelb, nullptr, false, true, {kElementowe[0], kElementowe[1], kElementowe[2], kElementowe[3]}}};
  ui::GroupBox* grupy[4] = {&GroupBoxDx, &GroupBoxDy, &GroupBoxGx, &GroupBoxGy};
  for (int kod = 1; kod <= 5; ++kod) {
    const Wiersz& r = wiersze[kod - 1];
    if (!r.pozycja && z.Biegunowe != kod) continue;
    z.Biegunowe = static_cast<std::uint8_t>(kod);
    if (r.bieg) LabelBieg.SetCaption(r.bieg);
    for (ui::Edit* e : {&EditXs, &EditYs, &EditZs}) e->SetVisible(r.srodek);
    for (int k = 0; k < 4; ++k) grupy[k]->SetCaption(r.warstwy[k]);
    if (kod <= 3) {
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelUklad, &LabelBieg, &SpeedButtonBieg})
        c->SetVisible(true);
    }
    if (kod == 4) Label24.SetCaption("oś y` - zbrojenie po południku (P)");
    if (kod == 5) {
      Label23.SetCaption("oś x` - oś elementowa");
      Label24.SetCaption("oś y` - oś elementowa");
      Label23.SetVisible(true);
      Label24.SetVisible(true);
    }
    if (r.uklady) {
      CheckBoxUkl.SetVisible(true);
      CheckBoxUkl.SetChecked(true);
    }
  }
  EditXs.SetText("Xś= " + G4(w_, z.XsBiegun) + " m");
  EditYs.SetText("Yś= " + G4(w_, z.YsBiegun) + " m");
  EditZs.SetText("Zś= " + G4(w_, z.ZsBiegun) + " m");
}

// Under the element-axis markers the item of the systems for plates takes
// the box's state and the picture is repainted; otherwise the item is
// clicked in the results window.
void TFormDaneZelbO_EN::UkladyKlik() {
  TStanZelbetuPlyt& s = S();
  if (s.Menu.MarkeryZelb) {
    s.Menu.UkladyDlaPlyt = CheckBoxUkl.Checked();
    if (s.Okno.Odswiez) s.Okno.Odswiez();
  } else if (s.Okno.UkladyDlaPlytClick) {
    s.Okno.UkladyDlaPlytClick();
  }
  ButtonOK.SetFocus();
}

void TFormDaneZelbO_EN::PodlaczListyIKlawisze() {
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    if (RadioButtonObw.Checked()) {
      ListaObwiedniEN(w_, ComboBoxObw.ItemIndex());
    } else {
      w_.BiezacyWariant = ComboBoxNrWar.ItemIndex() + 1;
      if (S().Okno.ListaSkladowychWariantu) S().Okno.ListaSkladowychWariantu(w_.BiezacyWariant);
    }
  };
  SpeedButtonListaWar.OnClick = [this](ui::Component*) { ListaWariantuEN(w_, ComboBoxNrWar); };
  CheckBoxUkl.OnClick = [this](ui::Component*) { UkladyKlik(); };
  PodlaczPomoce(w_, ButtonOK, {{&SpeedButtonBieg, "Żelbet/Środek zbrojenia"}});
  // Every key on OK goes on to the results window's shortcuts.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
}

}  // namespace qd6::wyniki
