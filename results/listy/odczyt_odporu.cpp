// The subgrade read-out dialog.
#include "results/listy/odczyt_odporu.h"

#include <initializer_list>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/stan_rysunku.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The characteristic/design choice from the main window's menus; its group
// is shown for the envelope and the base variants.
void RodzajWartosciOdporu(const Wyniki& w, ui::RadioButton& charakter, ui::RadioButton& obliczeniowe,
                          ui::GroupBox& grupa) {
  const bool obwiednia = w.BiezacyWariant <= 0;
  charakter.SetChecked(obwiednia ? w.Menu.CharakterObw : w.Menu.CharakterWar);
  obliczeniowe.SetChecked(obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar);
  grupa.SetVisible(obwiednia || w.BiezacyWariant <= w.LiczbaBazowych());
}

// The component boxes shown as the subgrade menu's tangential items are,
// named by the model type: the read-out's and the list's names differ for
// beams and plane models.
void SkladoweOdporu(const Wyniki& w, bool lista, MenuOdporuOdczytu menu, ui::CheckBox& normalny, ui::CheckBox& x,
                    ui::CheckBox& y) {
  x.SetVisible(menu.StycznyX);
  y.SetVisible(menu.StycznyY);
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::BelkaProsta) {
    normalny.SetCaption(lista ? "Odpor Y" : "Odpór Y");
    x.SetCaption("Styczny X");
  } else if (t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::OsiowaSymetria ||
             t == TypModeluZadania::Tarcza) {
    if (!lista) normalny.SetCaption("Odpór N");
    x.SetCaption(lista ? "Styczny" : "Styczny T");
  } else if (t == TypModeluZadania::Rama3D || (t == TypModeluZadania::Powloka && w.Plaskie.Menu.TylkoBelki)) {
    normalny.SetCaption("Po osi x`");
    x.SetCaption("Po osi y`");
    y.SetCaption("Po osi z`");
  }
}

// The ticked boxes into the fields their mapping `pola` gives (0: none);
// a plate's subgrade is always the normal one of field 3.
void ZapiszSkladoweOdporu(const Wyniki& w, const std::array<int, 3>& pola, const ui::CheckBox& normalny,
                          const ui::CheckBox& x, const ui::CheckBox& y, TOpcjeOdczytu& o) {
  if (w.TypModelu() == TypModeluZadania::Plyta) {
    o.Pole(3) = 1;
    return;
  }
  const ui::CheckBox* b[3] = {&normalny, &x, &y};
  for (int k = 0; k < 3; ++k)
    if (pola[k] != 0 && b[k]->Checked()) o.Pole(pola[k]) = 1;
}

}  // namespace

TFormOdczytO::TFormOdczytO(Wyniki& w, OknoOdczytu okno, MenuOdporuOdczytu menu)
    : Form("TFormOdczytO"), w_(w), okno_(std::move(okno)), menu_(menu) {
  SetCaption("Odczyt odporu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Kasowanie wcześniejszych odczytów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  RadioButtonPelnaLista.SetCaption("Pełna lista");
  RadioButtonNumZmienne.SetCaption("Składniki obwiedni");
  RadioButtonSklad.SetCaption("Tylko składowe");
  RadioButtonSklad.SetChecked(true);
  CheckBoxRazem.SetCaption("Razem Max i Min");
  GroupBox2.SetCaption(" Składowe ");
  CheckBoxNormal.SetCaption("Normalny");
  CheckBoxNormal.SetChecked(true);
  CheckBoxStx.SetCaption("Styczny x`");
  CheckBoxSty.SetCaption("Styczny y`");
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
  // The list's kind, the components, the kind of values; the buttons in a
  // column at the right.
  ui::Describe(*this, ui::Row{ui::Column{ui::Group(GroupBox1, {&RadioButtonPelnaLista, &RadioButtonNumZmienne,
                                                               &RadioButtonSklad, &CheckBoxRazem}),
                                         ui::Group(GroupBox2, {&CheckBoxNormal, &CheckBoxStx, &CheckBoxSty}),
                                         ui::Group(GroupBox3, {&RadioButtonChar, &RadioButtonObl})},
                              ui::Column{ui::Stretch(), &SpeedButtonUsun, &SpeedButtonAnuluj, &ButtonOK}});

  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    UsunOdczytyRodzaju(w_, kOdczytOdporu);
    SpeedButtonUsun.SetVisible(false);
    if (okno_.Przerysuj) okno_.Przerysuj();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The dialog has no advice: every key on "OK" is the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  for (ui::CheckBox* c : {&CheckBoxNormal, &CheckBoxStx, &CheckBoxSty})
    c->OnClick = [this](ui::Component*) { SkladowaClick(); };
  // The full list and the components alone have no Max/Min pair; the
  // envelope's components may show both.
  RadioButtonPelnaLista.OnClick = [this](ui::Component*) { CheckBoxRazem.SetVisible(false); };
  RadioButtonSklad.OnClick = [this](ui::Component*) { CheckBoxRazem.SetVisible(false); };
  RadioButtonNumZmienne.OnClick = [this](ui::Component*) { CheckBoxRazem.SetVisible(true); };
  for (ui::RadioButton* r : {&RadioButtonChar, &RadioButtonObl})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<int, 3> TFormOdczytO::Pola() const {
  switch (w_.TypModelu()) {
    case TypModeluZadania::Powloka:
      if (w_.Plaskie.Menu.TylkoBelki) return {1, 2, 3};
      return {3, 1, 2};
    case TypModeluZadania::Plyta: return {3, 0, 0};
    default: return {1, 2, 0};
  }
}

// The envelope's components are offered for the normal reaction alone.
void TFormOdczytO::SkladowaClick() {
  const bool normalny = CheckBoxNormal.Checked() && !CheckBoxStx.Checked() && !CheckBoxSty.Checked();
  if (normalny) {
    RadioButtonNumZmienne.SetEnabled(true);
    return;
  }
  if (RadioButtonNumZmienne.Checked()) {
    RadioButtonNumZmienne.SetChecked(false);
    RadioButtonSklad.SetChecked(true);
  }
  RadioButtonNumZmienne.SetEnabled(false);
}

void TFormOdczytO::FormActivate() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuOdporu;
  const bool obwiednia = w_.BiezacyWariant <= 0;
  RodzajWartosciOdporu(w_, RadioButtonChar, RadioButtonObl, GroupBox3);
  RadioButtonPelnaLista.SetEnabled(w_.LiczbaWariantow() > 1);
  RadioButtonNumZmienne.SetVisible(obwiednia);
  if (RadioButtonPelnaLista.Enabled() && o.Pole(14)) RadioButtonPelnaLista.SetChecked(true);
  else if (obwiednia && o.Pole(15)) RadioButtonNumZmienne.SetChecked(true);
  CheckBoxRazem.SetChecked(o.Pole(24) != 0);
  CheckBoxRazem.SetVisible(RadioButtonNumZmienne.Visible() && RadioButtonNumZmienne.Checked());
  SkladoweOdporu(w_, false, menu_, CheckBoxNormal, CheckBoxStx, CheckBoxSty);
  const TypModeluZadania t = w_.TypModelu();
  if (t == TypModeluZadania::Powloka) {
    const std::array<int, 3> p = Pola();
    CheckBoxNormal.SetChecked(o.Pole(p[0]) != 0);
    CheckBoxStx.SetChecked(o.Pole(p[1]) != 0);
    CheckBoxSty.SetChecked(o.Pole(p[2]) != 0);
  }
  GroupBox2.SetEnabled(t != TypModeluZadania::Ruszt && t != TypModeluZadania::Plyta);
  SpeedButtonUsun.SetVisible(SaOdczytyRodzaju(w_, kOdczytOdporu));
  ButtonOK.SetFocus();
}

void TFormOdczytO::ButtonOKClick() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuOdporu;
  if (GroupBox3.Visible() && okno_.UstawRodzajWartosci) okno_.UstawRodzajWartosci(RadioButtonChar.Checked());
  for (int n = 1; n <= 11; ++n) o.Pole(n) = 0;
  o.Pole(14) = RadioButtonPelnaLista.Enabled() && RadioButtonPelnaLista.Checked();
  o.Pole(15) = RadioButtonNumZmienne.Visible() && RadioButtonNumZmienne.Enabled() && RadioButtonNumZmienne.Checked();
  o.Pole(24) = CheckBoxRazem.Checked();
  ZapiszSkladoweOdporu(w_, Pola(), CheckBoxNormal, CheckBoxStx, CheckBoxSty, o);
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- TFormProfilOdp

TFormProfilOdp::TFormProfilOdp(Wyniki& w, OknoOdczytu okno, MenuOdporuOdczytu menu)
    : Form("TFormProfilOdp"), w_(w), okno_(std::move(okno)), menu_(menu) {
  SetCaption("Lista odporów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Składowe ");
  CheckBoxNormal.SetCaption("Normalny");
  CheckBoxNormal.SetChecked(true);
  CheckBoxStx.SetCaption("Styczny x`");
  CheckBoxSty.SetCaption("Styczny y`");
  CheckBoxOdl.SetCaption("Odległość");
  CheckBoxRazem.SetCaption("Razem Max i Min");
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  // The components with the distance and the pair of extremes under them,
  // the kind of values; "?" and the buttons at the right.
  ui::Describe(*this, ui::Row{ui::Column{ui::Group(GroupBox1, {&CheckBoxNormal, &CheckBoxStx, &CheckBoxSty}), &CheckBoxOdl,
                                         &CheckBoxRazem, ui::Group(GroupBox2, {&RadioButtonChar, &RadioButtonObl})},
                              ui::Column{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});

  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Lista odporów"); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // Backspace on "OK" opens the advice; the other keys are the main
  // window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  // A grillage's or a plate's subgrade presses along the normal alone:
  // its box cannot be unticked.
  CheckBoxNormal.OnClick = [this](ui::Component*) {
    const TypModeluZadania t = w_.TypModelu();
    if ((t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta) && !CheckBoxNormal.Checked())
      CheckBoxNormal.SetChecked(true);
    ButtonOK.SetFocus();
  };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxStx, &CheckBoxSty, &CheckBoxOdl, &CheckBoxRazem,
                                                            &RadioButtonChar, &RadioButtonObl})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<int, 3> TFormProfilOdp::Pola() const {
  switch (w_.TypModelu()) {
    case TypModeluZadania::Powloka:
      if (w_.Plaskie.Menu.TylkoPlaskie && !w_.Plaskie.Menu.TylkoBelki) return {3, 1, 2};
      return {1, 2, 3};
    case TypModeluZadania::Rama3D: return {1, 2, 3};
    case TypModeluZadania::Plyta: return {3, 0, 0};
    default: return {1, 2, 0};
  }
}

void TFormProfilOdp::FormActivate() {
  const TOpcjeOdczytu& o = w_.Listy.OpcjeListyOdporow;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Lista odporów");
  RodzajWartosciOdporu(w_, RadioButtonChar, RadioButtonObl, GroupBox2);
  CheckBoxRazem.SetVisible(w_.BiezacyWariant <= 0);
  CheckBoxRazem.SetChecked(o.Pole(16) != 0);
  SkladoweOdporu(w_, true, menu_, CheckBoxNormal, CheckBoxStx, CheckBoxSty);
  const TypModeluZadania t = w_.TypModelu();
  // The boxes as the list was last confirmed (shells by the mapping of
  // the display in force).
  if (t == TypModeluZadania::Powloka || o.Pole(1) || o.Pole(2) || o.Pole(3)) {
    const std::array<int, 3> p = Pola();
    ui::CheckBox* b[3] = {&CheckBoxNormal, &CheckBoxStx, &CheckBoxSty};
    for (int k = 0; k < 3; ++k) b[k]->SetChecked(p[k] != 0 && o.Pole(p[k]) != 0);
  }
  CheckBoxOdl.SetChecked(o.Odleglosc > 0);
  GroupBox1.SetEnabled(t != TypModeluZadania::Ruszt && t != TypModeluZadania::Plyta);
  ButtonOK.SetFocus();
}

void TFormProfilOdp::ButtonOKClick() {
  TOpcjeOdczytu& o = w_.Listy.OpcjeListyOdporow;
  if (GroupBox2.Visible() && okno_.UstawRodzajWartosci) okno_.UstawRodzajWartosci(RadioButtonChar.Checked());
  for (int n = 1; n <= 11; ++n) o.Pole(n) = 0;
  ZapiszSkladoweOdporu(w_, Pola(), CheckBoxNormal, CheckBoxStx, CheckBoxSty, o);
  o.Odleglosc = CheckBoxOdl.Checked() ? 1 : 0;
  o.Pole(16) = CheckBoxRazem.Checked();
  SetModalResult(ui::mrOk);
}

bool PokazProfilOdporow(Wyniki& w, OknoOdczytu okno, MenuOdporuOdczytu menu) {
  TFormProfilOdp f(w, std::move(okno), menu);
  return PokazWMiejscuDialogow(w, f) == ui::mrOk;
}

namespace {

// The reaction read-out and list of a plate's subgrade.
template <class F>
std::unique_ptr<ui::FormSample> ProbkaOdporu() {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.NaglowekZadania.TypModelu = TypModeluZadania::Plyta;
    return std::make_unique<F>(w, OknoOdczytu{}, MenuOdporuOdczytu{});
  });
}
const ui::FormRegistration kRejestracjaOdczytuOdporu{"Varnel6", "TFormOdczytO", ProbkaOdporu<TFormOdczytO>};
const ui::FormRegistration kRejestracjaListyOdporow{"Varnel6", "TFormProfilOdp", ProbkaOdporu<TFormProfilOdp>};

}  // namespace

}  // namespace qd6::wyniki
