// "Dane do zbrojenia powłoki żelbetowej (PN-B-03264:2002)": the design data
// of one place of a shell. The concrete, the four layers, the exposure and
// the object are the plate dialog's; this file adds what a shell has
// besides: the directions of a restraint in the membrane and the minimum
// reinforcement of the membrane action.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/rejestracja_formy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

std::string Procent(const Wyniki& w, double v, int cyfry = 4) { return FormatujWartosc(w.Liczby, 0, cyfry, 2, v) + "%"; }

}  // namespace

TFormDaneZelbO::TFormDaneZelbO(Wyniki& w) : TFormDaneZelb(w, "TFormDaneZelbO", true), wo_(w) {
  ZbudujPolaPowloki();
  Opisz(ui::Group(GroupBoxUklad, ui::Stack{ui::Row{&CheckBoxUkl, ui::Column{ui::Item(&Label23).Texts({"oś x` - oś elementowa"}),
                                                                           ui::Item(&Label24).Texts({"oś y` - zbrojenie po tworzącej (T)"})}
                                                                    .Gap(0)},
                                           ui::Row{ui::Chars(EditXs, 14), ui::Chars(EditYs, 14), ui::Chars(EditZs, 14)}}),
        ui::Row{ui::Group(GroupBoxPoza, {ui::Row{&LabelMin, ui::Spin(EditMinX, UpDownMinX, 6),
                                                 ui::Spin(EditMinY, UpDownMinY, 6), &SpeedButtonPN},
                                         ui::Row{&CheckBoxBeton, &LabelBetX, ui::Spin(EditBetX, UpDownBetX, 6), &LabelBetY,
                                                 ui::Spin(EditBetY, UpDownBetY, 6)}}),
                ui::Group(GroupBoxWymT, ui::Row{&CheckBoxX, &CheckBoxY, ui::Item(&LabelWymT).Texts({"Zewnętrzne", "Wewnętrzne"}),
                                                ui::Item(&LabelEff).Texts({"100,00 MPa"}),
                                                ui::Item(&LabelRysa).Texts({"0,3 mm"})})},
        {&CheckBoxBiegun, &CheckBoxUkos, &SpeedButtonSzukaj, &LabelXs, &LabelYs, &LabelKat, &EditKat, &UpDownXs, &UpDownYs,
         &UpDownKat});
  PodlaczPolaPowloki();
}

void TFormDaneZelbO::ZbudujPolaPowloki() {
  CheckBoxGora.SetCaption("Str.Żółta");
  CheckBoxDol.SetCaption("Str.zielona");

  GroupBoxWymT.SetCaption(" Wymuszenie w tarczy ");
  GroupBoxWymT.SetVisible(false);
  CheckBoxX.SetCaption("X");
  CheckBoxY.SetCaption("Y");

  GroupBoxPoza.SetCaption(" Warunki poza normą ");
  GroupBoxPoza.SetHint(" Na odpowiedzialność projektanta ");
  LabelMin.SetCaption("Min.zbrojenie tarczy żelbetowej");
  EditMinX.SetText("0,2%");
  EditMinY.SetText("0,2%");
  SpeedButtonPN.SetCaption("wg PN");
  SpeedButtonPN.SetVisible(false);
  CheckBoxBeton.SetCaption("Tarcza betonowa (min.zbrojenie)");
  LabelBetX.SetCaption("X");
  LabelBetY.SetCaption("Y");
  EditBetX.SetText("0,1%");
  EditBetY.SetText("0,1%");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &UpDownBetX, &LabelBetX, &EditBetY, &UpDownBetY, &LabelBetY})
    c->SetVisible(false);

  // The reinforcement system: the plate's polar and rotated bars are not
  // a shell's (they are hidden when a set is shown, and have no place in
  // the shell's description); its centre is only shown. The centre and the
  // axis labels wait for a set that asks for them, as its showing leaves
  // them (they share one place with "Pokaż układy w elementach").
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxBiegun, &CheckBoxUkos, &SpeedButtonSzukaj, &LabelXs,
                                                           &LabelYs, &LabelKat, &EditKat, &UpDownXs, &UpDownYs,
                                                           &UpDownKat, &EditZs, &Label23, &Label24})
    c->SetVisible(false);
  CheckBoxUkl.SetCaption("Pokaż układy w elementach");
  for (ui::Edit* e : {&EditXs, &EditYs, &EditZs}) e->SetReadOnly(true);
}

void TFormDaneZelbO::PodlaczPolaPowloki() {
  // The restraint box shows the membrane directions with its own group.
  auto wymuszenie = CheckBoxWym.OnClick;
  CheckBoxWym.OnClick = [this, wymuszenie](ui::Component* c) {
    if (wymuszenie) wymuszenie(c);
    PokazWymuszenieTarczy();
  };
  for (ui::RadioButton* r : {&RadioButtonZew, &RadioButtonWew}) {
    auto stary = r->OnClick;
    r->OnClick = [this, stary](ui::Component* c) {
      if (stary) stary(c);
      LabelWymT.SetCaption(RadioButtonZew.Checked() ? "Zewnętrzne" : "Wewnętrzne");
    };
  }
  for (ui::CheckBox* c : {&CheckBoxX, &CheckBoxY}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::Edit* e : {&EditMinX, &EditMinY})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter)) return;
      e->SetText(Procent(wo_, TekstNaLiczbe(wo_.Liczby, e->Text())));
      SprawdzPN();
      ButtonOK.SetFocus();
    };
  auto minimum = [this](ui::Edit& e, bool wGore) {
    LabelEnter.SetVisible(false);
    e.SetText(Procent(wo_, std::max(0.1, TekstNaLiczbe(wo_.Liczby, e.Text()) + (wGore ? 0.1 : -0.1))));
    SprawdzPN();
    ButtonOK.SetFocus();
  };
  UpDownMinX.OnClick = [this, minimum](ui::Component*, ui::UDBtnType b) { minimum(EditMinX, b == ui::btNext); };
  UpDownMinY.OnClick = [this, minimum](ui::Component*, ui::UDBtnType b) { minimum(EditMinY, b == ui::btNext); };
  for (ui::Edit* e : {&EditBetX, &EditBetY})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter)) return;
      e->SetText(Procent(wo_, TekstNaLiczbe(wo_.Liczby, e->Text())));
      ButtonOK.SetFocus();
    };
  auto beton = [this](ui::Edit& e, bool wGore) {
    LabelEnter.SetVisible(false);
    double v = TekstNaLiczbe(wo_.Liczby, e.Text()) + (wGore ? 0.1 : -0.1);
    if (v < 1e-6) v = 0;
    e.SetText(Procent(wo_, v));
    ButtonOK.SetFocus();
  };
  UpDownBetX.OnClick = [this, beton](ui::Component*, ui::UDBtnType b) { beton(EditBetX, b == ui::btNext); };
  UpDownBetY.OnClick = [this, beton](ui::Component*, ui::UDBtnType b) { beton(EditBetY, b == ui::btNext); };
  CheckBoxBeton.OnClick = [this](ui::Component*) {
    const bool b = CheckBoxBeton.Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &UpDownBetX, &LabelBetX, &EditBetY, &UpDownBetY, &LabelBetY})
      c->SetVisible(b);
    ButtonOK.SetFocus();
  };
  // The element systems drawn in the picture while the box is ticked;
  // under markers the item takes the tick, else the item's own click.
  CheckBoxUkl.OnClick = [this](ui::Component*) {
    TStanZelbetuPlyt& s = wo_.ZelbetPlyt;
    const bool b = CheckBoxUkl.Checked();
    s.Menu.UkladyDlaPlyt = b;
    if (s.Okno.Odswiez) s.Okno.Odswiez();
    Label23.SetVisible(b && !Label23.Caption().empty());
    Label24.SetVisible(b);
    ButtonOK.SetFocus();
  };
  // The code's minimum of a membrane, 0.4 % each way.
  SpeedButtonPN.OnClick = [this](ui::Component*) {
    EditMinX.SetText(Procent(wo_, 0.4));
    EditMinY.SetText(Procent(wo_, 0.4));
    SpeedButtonPN.SetVisible(false);
    ButtonOK.SetFocus();
  };
}

// "wg PN" is offered while the minimum differs from 0.2 % either way.
void TFormDaneZelbO::SprawdzPN() {
  const double x = TekstNaLiczbe(wo_.Liczby, EditMinX.Text()), y = TekstNaLiczbe(wo_.Liczby, EditMinY.Text());
  SpeedButtonPN.SetVisible(!(std::fabs(x - 0.2) < 1e-6 && std::fabs(y - 0.2) < 1e-6));
}

void TFormDaneZelbO::PokazWymuszenieTarczy() {
  const bool b = CheckBoxWym.Checked();
  GroupBoxWymT.SetVisible(b);
  LabelWymT.SetCaption(RadioButtonZew.Checked() ? "Zewnętrzne" : "Wewnętrzne");
  LabelRysa.SetCaption(ComboBoxRysa.Text());
  LabelEff.SetCaption(Editeff.Text());
}

void TFormDaneZelbO::PokazPolaPowloki() {
  TZbrojenieObszaru& z = wo_.ZelbetPlyt.AktualneDaneZelb;
  uklad_ = z.Biegunowe;
  // The layers of a shell are named by its sides; a shell is designed by
  // OK alone, so the run buttons of the plate layers and the plate's own
  // bar layouts are not offered.
  static const char* const warstwy[4] = {" Strona(-)/Kier. X ", " Strona(-)/Kier Y ", " Strona(+) X ", " Strona(+) Y "};
  for (int k = 0; k < 4; ++k) GroupBoxWarstwy[k]->SetCaption(warstwy[k]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonOblicz, &SpeedButtonGx, &SpeedButtonGy,
                                                           &SpeedButtonDx, &SpeedButtonDy, &GroupBoxUklad,
                                                           &CheckBoxDodaj})
    c->SetVisible(false);
  CheckBoxX.SetChecked(z.WymuszenieX != 0);
  CheckBoxY.SetChecked(z.WymuszenieY != 0);
  if (z.MinProcX > 0) EditMinX.SetText(Procent(wo_, z.MinProcX, 2));
  if (z.MinProcY > 0) EditMinY.SetText(Procent(wo_, z.MinProcY, 2));
  if (z.MinProcBetX > 0 || z.MinProcBetY > 0) {
    CheckBoxBeton.SetChecked(true);
    EditBetX.SetText(Procent(wo_, z.MinProcBetX));
    EditBetY.SetText(Procent(wo_, z.MinProcBetY));
    CheckBoxBeton.OnClick(&CheckBoxBeton);
  }
  if (z.MinProcX > 0 && z.MinProcY > 0) SprawdzPN();
  PokazWymuszenieTarczy();
  PokazUkladWkladek();
}

// The reinforcement system of the place: tested in the order polar,
// cylinder, cone, dome, markers, each by its ticked item of the shell
// menu or by the set's own system; every test that holds makes its system
// the set's and names the group and the layers, so the last one wins.
void TFormDaneZelbO::PokazUkladWkladek() {
  const Wyniki& w = wo_;
  const TStanZelbetuPlyt& s = wo_.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  struct Uklad {
    bool pozycja;
    const char* grupa;
    const char* os;
    const char* warstwy[4];
  };
  const Uklad uklady[5] = {
      {m.Pow_Kolowy, " Biegunowy układ wskładek ", "",
       {" Strona(-)/Kier.R ", " Strona(-)/Kier.O ", " Strona(+)/Kier.R ", " Strona(+)/Kier.O "}},
      {m.Pow_Walec, " Walcowy układ wkładek ", "oś y` - zbrojenie po osi walca",
       {" Strona(-)/Kier.y` ", " Strona(-)/Kier.x` ", " Strona(+)/Kier.y` ", " Strona(+)/Kier.x` "}},
      {m.Pow_Stozek, " Stożkowy układ wkładek ", "oś y` - zbrojenie po tworzącej (T)",
       {" Strona(-)/Kier.T ", " Strona(-)/Kier.O ", " Strona(+)/Kier.T ", " Strona(+)/Kier.O "}},
      {m.Pow_Kopula, " Układ obwodowy i południkowy ", "oś y` - zbrojenie po południku (P)",
       {" Strona(-)/Kier.P ", " Strona(-)/Kier.O ", " Strona(+)/Kier.P ", " Strona(+)/Kier.O "}},
      {m.MarkeryZelb, " Układ elementowy ", "oś y` - oś elementowa",
       {" Strona(-)/Kier.x` ", " Strona(-)/Kier.y` ", " Strona(+)/Kier.x` ", " Strona(+)/Kier.y` "}}};
  for (int k = 1; k <= 5; ++k)
    if (uklady[k - 1].pozycja || uklad_ == k) uklad_ = static_cast<std::uint8_t>(k);
  // The plate's own controls of the group are not a shell's.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxBiegun, &CheckBoxUkos, &SpeedButtonSzukaj, &LabelXs,
                                                           &LabelYs, &LabelKat, &EditKat, &UpDownXs, &UpDownYs,
                                                           &UpDownKat})
    c->SetVisible(false);
  GroupBoxUklad.SetVisible(uklad_ >= 1 && uklad_ <= 5);
  if (!GroupBoxUklad.Visible()) return;
  const Uklad& u = uklady[uklad_ - 1];
  GroupBoxUklad.SetCaption(u.grupa);
  for (int k = 0; k < 4; ++k) GroupBoxWarstwy[k]->SetCaption(u.warstwy[k]);
  const bool biegun = uklad_ == 1;
  for (ui::Edit* e : {&EditXs, &EditYs, &EditZs}) e->SetVisible(biegun);
  CheckBoxUkl.SetVisible(!biegun);
  Label23.SetCaption(uklad_ == 5 ? "oś x` - oś elementowa" : "");
  Label24.SetCaption(u.os);
  Label23.SetVisible(false);
  Label24.SetVisible(false);
  if (biegun) {
    EditXs.SetText("Xś= " + G4(w, z.XsBiegun) + " m");
    EditYs.SetText("Yś= " + G4(w, z.YsBiegun) + " m");
    EditZs.SetText("Zś= " + G4(w, z.ZsBiegun) + " m");
    return;
  }
  // Ticked from here as by a click: the systems are drawn.
  if (CheckBoxUkl.Checked())
    CheckBoxUkl.OnClick(&CheckBoxUkl);
  else
    CheckBoxUkl.SetChecked(true);
}

void TFormDaneZelbO::ZapiszPolaPowloki(TZbrojenieObszaru& z) {
  const Wyniki& w = wo_;
  z.MinProcX = TekstNaLiczbe(w.Liczby, EditMinX.Text());
  z.MinProcY = TekstNaLiczbe(w.Liczby, EditMinY.Text());
  z.MinProcBetX = CheckBoxBeton.Checked() ? TekstNaLiczbe(w.Liczby, EditBetX.Text()) : 0;
  z.MinProcBetY = CheckBoxBeton.Checked() ? TekstNaLiczbe(w.Liczby, EditBetY.Text()) : 0;
  z.WymuszenieX = CheckBoxX.Checked() ? 1 : 0;
  z.WymuszenieY = CheckBoxY.Checked() ? 1 : 0;
  // No rotated bars in a shell; its reinforcement system is the one the
  // dialog showed, its axes the nodes of the common system picked.
  z.KatZbrojenia = 0;
  z.Biegunowe = uklad_;
  const std::vector<TPunktOsi>& p = wo_.ZelbetPlyt.PunktyUkladuWspolnego;
  if (p.size() >= 3) {
    z.WezelOsiA = p[0].Wezel;
    z.WezelOsiB = p[1].Wezel;
    z.WezelOsiC = p[2].Wezel;
  }
  wo_.ZelbetPlyt.Menu.UkladyPlaskich = false;
}

int PokazDaneZelbPowloki(Wyniki& w) {
  TFormDaneZelbO f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

// The shell's PN-B data dialog as a new place opens it, before its set is read.
const ui::FormRegistration kRejestracjaDanychPowloki = RejestracjaFormy<TFormDaneZelbO>("TFormDaneZelbO");

}  // namespace

}  // namespace qd6::wyniki
