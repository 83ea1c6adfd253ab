// The list profile dialogs: which components a list of picked places
// carries and where along the bars its values are taken (TFormProfil), and
// the profile of the reaction list (TFormProfilRea).
#include <algorithm>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/sily_pretow.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

// ---------------------------------------------------------------- TFormProfil

TFormProfil::TFormProfil(Wyniki& w, RodzajListy rodzaj, std::function<void(bool)> rodzajWartosci)
    : Form("TFormProfil"), w_(w), rodzaj_(rodzaj), rodzajWartosci_(std::move(rodzajWartosci)) {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBox1.SetCaption(" Wartości ");
  LabelW.SetCaption("węzłowe");
  EditW.SetText("0 m");
  EditW.SetHint("Odległość od węzła");
  UpDownW.Min = -100;
  UpDownW.Max = 100;
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  // The distance and the spacing: digits and the separator; Enter closes
  // the value with its unit.
  for (ui::Edit* e : {&EditW, &EditP})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        std::string t = e->Text();
        while (!t.empty() && (t.back() == ' ' || t.back() == 'm')) t.pop_back();
        e->SetText(t + " m");
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
  EditW.OnChange = [&w, this](ui::Component*) {
    LabelW.SetCaption(TekstNaLiczbe(w.Liczby, EditW.Text()) >= w_.NaglowekZadania.LiczbaMinimalna ? "przywęzłowe" : "węzłowe");
  };
  UpDownW.OnClick = [&w, this](ui::Component*, ui::UDBtnType b) {
    EditW.SetText(FormatujWartosc(w.Liczby, 0, 4, 2, KrokOdleglosciOdWezla(w, EditW.Text(), b == ui::btNext)) + "m");
  };
  CheckBoxP.SetCaption("pośrednie co");
  EditP.SetHint("Odległość miedzy kolejnymi miejscami");
  CheckBoxS.SetCaption("w środku pręta");
  CheckBoxLokalne.SetCaption("W układach węzłowych");
  CheckBoxLokalne.SetVisible(false);
  CheckBoxOdc.SetCaption("Odległość");
  CheckBoxEx.SetCaption("w miejscu ekstremum");
  CheckBoxEx.SetHint("Dodatkowa wartość w środku elementu");
  CheckBoxEx.SetVisible(false);
  CheckBoxEx.OnClick = [this](ui::Component*) { CheckBoxExClick(); };
  GroupBox3.SetCaption(" Składowe ");
  SpeedButtonZero.SetCaption("Z");
  SpeedButtonZero.SetHint("Zmiana ustaleń");
  for (ui::CheckBox* b : {&CheckBoxX, &CheckBoxY, &CheckBoxZ}) b->SetChecked(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
  // The values along the bars over the kind of values at the left; the
  // components beside them (the capacity list has none, and the window
  // narrows by their group); "?", "Anuluj" and OK in their panel at the
  // right; the Enter prompt under all. The captions the activation sets
  // are measured here.
  const auto skladowa = [](ui::CheckBox& b) {
    return ui::Item(&b).Texts({"Moment My`", "Moment Mz`", "Ugięcia R", "Sigma s+", "Tau tz`"});
  };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBox1,
                                    {ui::Grid(2, {ui::Item(&LabelW).Texts({"przywęzłowe"}), ui::Spin(EditW, UpDownW, 7),
                                                  ui::Item(&CheckBoxP).Texts({"pośrednie co 10,00 m"}), ui::Empty(),
                                                  ui::Empty(), ui::Spin(EditP, UpDownP, 7)}),
                                     &CheckBoxS, ui::Item(&CheckBoxLokalne).Texts({"W układzie globalnym"}), &CheckBoxOdc,
                                     ui::Item(&CheckBoxEx).Texts({"Pełna lista ekstremów"})}),
                          ui::Group(GroupBox4, {&RadioButtonChar, &RadioButtonObl})},
               ui::Item(ui::Group(GroupBox3, {ui::Buttons{&SpeedButtonZero}, skladowa(CheckBoxX),
                                              skladowa(CheckBoxY), skladowa(CheckBoxZ), skladowa(CheckBoxXx),
                                              skladowa(CheckBoxYy), skladowa(CheckBoxZz)}))
                   .Collapse(),
               ui::Group(Panel1, {&SpeedButtonHelp, ui::Stretch(), ui::Fill(SpeedButtonAnuluj), ui::Fill(ButtonOK)})}
           .Gap(5),
       &LabelEnter});
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, Haslo()); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOkClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  // Values in the global system only at the nodes: "w środku pręta" is
  // offered while it is ticked.
  CheckBoxLokalne.OnClick = [this](ui::Component*) {
    CheckBoxS.SetVisible(posrednie_ && CheckBoxLokalne.Visible() && CheckBoxLokalne.Checked());
    if (!CheckBoxS.Visible()) CheckBoxS.SetChecked(false);
  };
  SpeedButtonZero.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* b : {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz})
      if (b->Visible()) b->SetChecked(!b->Checked());
  };
  CheckBoxP.OnClick = [this](ui::Component*) {
    // The capacity list takes the inner points where the values are; it
    // has no spacing of its own.
    const bool rozstaw = CheckBoxP.Checked() && rodzaj_ != RodzajListy::Nosnosci;
    EditP.SetVisible(rozstaw);
    UpDownP.SetVisible(rozstaw);
    if (CheckBoxP.Checked() && CheckBoxS.Checked()) CheckBoxS.SetChecked(false);
  };
  CheckBoxS.OnClick = [this](ui::Component*) {
    if (CheckBoxS.Checked() && CheckBoxP.Checked()) CheckBoxP.SetChecked(false);
  };
  UpDownP.OnClick = [&w, this](ui::Component*, ui::UDBtnType b) {
    const double x = TekstNaLiczbe(w.Liczby, EditP.Text());
    EditP.SetText(FormatujWartosc(w.Liczby, 0, 4, 2, b == ui::btNext ? 2 * x : x / 2) + " m");
  };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

// The box of component field `pole` through the mapping of the kind (EN
// names swap the y and z boxes of bar forces, and the two shear boxes of
// bar stresses, in the models whose bars carry both: the list reads the
// fields through the same exchange).
ui::CheckBox* TFormProfil::Pole(int pole) {
  std::array<ui::CheckBox*, 6> b{&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  const bool zamiana = NazwyOsiENZamieniaja(w_);
  if (rodzaj_ == RodzajListy::SilyPretow && zamiana) b = {&CheckBoxX, &CheckBoxZ, &CheckBoxY,
                                                          &CheckBoxXx, &CheckBoxZz, &CheckBoxYy};
  if (rodzaj_ == RodzajListy::NaprezeniaPretow && zamiana) b = {&CheckBoxX, &CheckBoxY, &CheckBoxXx,
                                                                &CheckBoxZ, &CheckBoxYy, &CheckBoxZz};
  return b[pole - 1];
}

void TFormProfil::CheckBoxExClick() {
  const bool ex = CheckBoxEx.Checked();
  const bool przemieszczenia = rodzaj_ == RodzajListy::Przemieszczenia;
  const TypModeluZadania t = w_.TypModelu();
  const bool kratownica = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  EditW.SetVisible(!ex && !przemieszczenia && !kratownica);
  UpDownW.SetVisible(EditW.Visible());
  CheckBoxP.SetVisible(!ex && posrednie_);
  CheckBoxS.SetVisible(!ex && posrednie_);
  EditP.SetVisible(!ex && CheckBoxP.Visible() && CheckBoxP.Checked());
  UpDownP.SetVisible(EditP.Visible());
  if (ex) CheckBoxOdc.SetChecked(true);
  // The ticked components lead the extremes of bar forces.
  if (w_.Warstwa.SilyPretow) GroupBox3.SetCaption(ex ? " Wg " : " Składowe ");
}

void TFormProfil::FormActivate() {
  const TypModeluZadania t = w_.TypModelu();
  const bool naprezenia = rodzaj_ == RodzajListy::NaprezeniaPretow;
  const bool sily = rodzaj_ == RodzajListy::SilyPretow || naprezenia;
  Profil = ZapisanyProfil();
  // The characteristic/design choice of the envelope or of a base variant.
  const bool obwiednia = w_.BiezacyWariant <= 0;
  RadioButtonChar.SetChecked(obwiednia ? w_.Menu.CharakterObw : w_.Menu.CharakterWar);
  RadioButtonObl.SetChecked(obwiednia ? w_.Menu.ObliczenObw : w_.Menu.ObliczenWar);
  GroupBox4.SetVisible(obwiednia || w_.BiezacyWariant <= w_.LiczbaBazowych());
  if (rodzaj_ == RodzajListy::Nosnosci) {
    FormActivateNosnosci();
    return;
  }
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, Haslo());
  if (sily && std::none_of(Profil.Skladowe.begin(), Profil.Skladowe.end(), [](bool b) { return b; }))
    Profil.Skladowe.fill(true);
  if (std::any_of(Profil.Skladowe.begin(), Profil.Skladowe.end(), [](bool b) { return b; }))
    for (int k = 1; k <= 6; ++k) Pole(k)->SetChecked(Profil.Skladowe[k - 1]);
  std::array<bool, 6> widoczne{true, true, true, true, true, true};
  if (naprezenia) {
    SetCaption("Lista naprężeń");
    const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
    // A truss bar has one normal stress; other bars their two extreme
    // fibres, in the envelope too: its minimum half of the first holds
    // the least of that fibre's values, not the least stress, so the
    // second fibre stays offered there.
    const bool kratownica = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
    CheckBoxX.SetCaption(kratownica ? "Sigma" : "Sigma s+");
    CheckBoxY.SetCaption("Sigma s-");
    CheckBoxZ.SetCaption(przestrzenny ? "Tau ty`" : "Tau t");
    CheckBoxXx.SetCaption(przestrzenny ? "Tau tz`" : "Tau t");
    CheckBoxYy.SetCaption("Tau ts");
    if (kratownica) widoczne = {true, false, false, false, false, false};
    else if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) widoczne = {true, true, true, false, false, false};
    else if (t == TypModeluZadania::Ruszt) widoczne = {true, true, true, false, true, false};
    else widoczne = {true, true, true, true, true, false};
    LabelW.SetCaption(Profil.OdlegloscOdWezla > w_.NaglowekZadania.LiczbaMinimalna ? "przywęzłowe" : "węzłowe");
    if (Profil.OdlegloscOdWezla >= 0) EditW.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, Profil.OdlegloscOdWezla) + "m");
  } else if (sily) {
    SetCaption("Lista sił wewnętrznych");
    const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
    CheckBoxX.SetCaption("Siła N");
    CheckBoxY.SetCaption(przestrzenny ? "Siła Ty`" : "Siła T");
    CheckBoxZ.SetCaption(przestrzenny ? "Siła Tz`" : "Siła T");
    CheckBoxXx.SetCaption("Moment Ms");
    CheckBoxYy.SetCaption(przestrzenny ? "Moment My`" : "Moment Mg");
    CheckBoxZz.SetCaption(przestrzenny ? "Moment Mz`" : "Moment Mg");
    if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) widoczne = {true, false, false, false, false, false};
    else if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) widoczne = {true, true, false, false, false, true};
    // The solver writes a grillage bar's vertical shear and its bending about
    // its horizontal axis in the second and sixth place: its y' axis is vertical.
    else if (t == TypModeluZadania::Ruszt) widoczne = {false, true, false, true, false, true};
    LabelW.SetCaption(Profil.OdlegloscOdWezla > w_.NaglowekZadania.LiczbaMinimalna ? "przywęzłowe" : "węzłowe");
    if (Profil.OdlegloscOdWezla >= 0) EditW.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, Profil.OdlegloscOdWezla) + "m");
  } else {
    const bool statyka = w_.Menu.Statyka;
    SetCaption(statyka ? "Lista przemieszczeń" : "Lista wartości");
    CheckBoxX.SetCaption(statyka ? (t == TypModeluZadania::OsiowaSymetria ? "Ugięcia R" : "Ugięcia X") : "kier.X");
    CheckBoxY.SetCaption(statyka ? "Ugięcia Y" : "kier.Y");
    CheckBoxZ.SetCaption(statyka ? "Ugięcia Z" : "kier.Z");
    CheckBoxXx.SetCaption("Kąty Xx");
    CheckBoxYy.SetCaption("Kąty Yy");
    CheckBoxZz.SetCaption("Kąty Zz");
    if (t == TypModeluZadania::KrataPlaska) widoczne = {true, false, true, false, false, false};
    else if (t == TypModeluZadania::Krata3D) widoczne = {true, true, true, false, false, false};
    else if (t == TypModeluZadania::BelkaProsta) widoczne = {true, true, false, false, false, true};
    else if (t == TypModeluZadania::RamaPlaska) widoczne = {true, false, true, false, true, false};
    else if (t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta) widoczne = {false, false, true, true, true, false};
    else if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) widoczne = {true, true, false, false, false, false};
    if (!statyka) widoczne[3] = widoczne[4] = widoczne[5] = false;
    CheckBoxLokalne.SetCaption("W układzie globalnym");
    CheckBoxLokalne.SetVisible(!w_.UkladyWezlow.empty());
    // Ticked, the nodes' own systems give way to the global one.
    CheckBoxLokalne.SetChecked(!Profil.Pole11);
    LabelW.SetCaption("węzłowe");
    EditW.SetVisible(false);
    UpDownW.SetVisible(EditW.Visible());
  }
  std::array<ui::CheckBox*, 6> boksy{&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  for (int k = 0; k < 6; ++k) boksy[k]->SetVisible(widoczne[k]);
  const bool posrednie = sily ? t > TypModeluZadania::Krata3D : (t >= TypModeluZadania::BelkaProsta && t <= TypModeluZadania::Rama3D) || (t == TypModeluZadania::Powloka && !w_.ElementyPretowe.empty());
  posrednie_ = posrednie;
  CheckBoxP.SetVisible(posrednie);
  CheckBoxS.SetVisible(posrednie);
  // The places of the extremes, offered with the envelope shown (bar lists
  // from model type 3 up).
  const bool ekstrema = w_.BiezacyWariant == 0 && (!sily || t > TypModeluZadania::Krata3D);
  CheckBoxEx.SetCaption(sily ? "Pełna lista ekstremów" : "w miejscu ekstremum");
  CheckBoxEx.SetVisible(ekstrema);
  CheckBoxEx.SetChecked(ekstrema && Profil.Pole12);
  if (sily && t <= TypModeluZadania::Krata3D) {
    GroupBox1.SetEnabled(false);
    CheckBoxS.SetChecked(true);
    LabelW.SetVisible(false);
    EditW.SetVisible(false);
    UpDownW.SetVisible(EditW.Visible());
  }
  CheckBoxP.SetChecked(Profil.Pole9);
  EditP.SetVisible(CheckBoxP.Checked());
  UpDownP.SetVisible(CheckBoxP.Checked());
  if (t > TypModeluZadania::Krata3D) CheckBoxS.SetChecked(Profil.Pole10);
  CheckBoxOdc.SetChecked(Profil.Pole13 == 2);
  const double rozstaw = sily && Profil.Rozstaw > 0 ? Profil.Rozstaw : w_.OdlegloscRobocza;
  EditP.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, rozstaw) + " m");
  if (CheckBoxEx.Checked()) CheckBoxExClick();
  ButtonOK.SetFocus();
}

void TFormProfil::ButtonOkClick() {
  // The choice goes to the menus even when the components are missing.
  if (GroupBox4.Visible() && rodzajWartosci_) rodzajWartosci_(RadioButtonChar.Checked());
  std::array<ui::CheckBox*, 6> boksy{&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  if (std::none_of(boksy.begin(), boksy.end(), [](ui::CheckBox* b) { return b->Checked(); })) {
    PokazKomunikat({"UWAGA", "Wybierz składowe", ""});
    return;
  }
  TProfilListy p;
  for (int k = 1; k <= 6; ++k) p.Skladowe[k - 1] = Pole(k)->Visible() && Pole(k)->Checked();
  p.Rozstaw = TekstNaLiczbe(w_.Liczby, EditP.Text());
  p.Pole9 = CheckBoxP.Visible() && CheckBoxP.Checked();
  p.Pole10 = CheckBoxS.Visible() && CheckBoxS.Checked();
  p.Pole11 = CheckBoxLokalne.Visible() && !CheckBoxLokalne.Checked();
  p.Pole12 = CheckBoxEx.Visible() && CheckBoxEx.Checked();
  p.OdlegloscOdWezla = TekstNaLiczbe(w_.Liczby, EditW.Text());
  p.Pole13 = CheckBoxOdc.Checked() ? 2 : 0;
  ZapisanyProfil() = p;
  Profil = p;
  SetModalResult(ui::mrOk);
}

// The capacity list: the distance from the node, the inner points (at the
// working distance) or the middle of each bar, and the distance column; no
// components, so their group goes and the window narrows to the rest.
void TFormProfil::FormActivateNosnosci() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, Haslo());
  SetCaption("Lista nośności");
  LabelW.SetCaption(Profil.OdlegloscOdWezla > w_.NaglowekZadania.LiczbaMinimalna ? "przywęzłowe" : "węzłowe");
  if (Profil.OdlegloscOdWezla >= 0) EditW.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, Profil.OdlegloscOdWezla) + "m");
  CheckBoxP.SetCaption("pośrednie co " + FormatujWartosc(w_.Liczby, 0, 4, 2, w_.OdlegloscRobocza) + " m");
  CheckBoxP.SetChecked(Profil.Pole9);
  CheckBoxS.SetChecked(Profil.Pole10);
  CheckBoxOdc.SetChecked(Profil.Pole13 == 2);
  EditP.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, w_.OdlegloscRobocza) + " m");
  EditP.SetVisible(false);
  UpDownP.SetVisible(false);
  GroupBox3.SetVisible(false);
  ButtonOK.SetFocus();
}

TProfilListy& TFormProfil::ZapisanyProfil() {
  if (rodzaj_ == RodzajListy::Nosnosci) return w_.Listy.ProfilNosnosci;
  if (rodzaj_ == RodzajListy::SilyPretow) return w_.Listy.ProfilSil;
  if (rodzaj_ == RodzajListy::NaprezeniaPretow) return w_.Listy.ProfilNaprezen;
  return w_.Listy.ProfilUgiec;
}

std::string TFormProfil::Haslo() const {
  switch (rodzaj_) {
    case RodzajListy::NaprezeniaPretow: return "Naprężenia/Lista/Profil";
    case RodzajListy::SilyPretow: return "Siły wewnętrzne/Lista/Profil";
    case RodzajListy::Nosnosci: return "Lista nośności/Profil";
    default: return "Ugięcia/Lista/Profil";
  }
}

bool PokazProfilListy(Wyniki& w, RodzajListy rodzaj, std::function<void(bool)> rodzajWartosci) {
  TFormProfil f(w, rodzaj, std::move(rodzajWartosci));
  return PokazWMiejscuDialogow(w, f) == ui::mrOk;
}

// ---------------------------------------------------------------- TFormProfilRea

TFormProfilRea::TFormProfilRea(Wyniki& w, std::function<void(bool)> rodzaj)
    : Form("TFormProfilRea"), w_(w), rodzaj_(std::move(rodzaj)) {
  SetCaption("Lista reakcji");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(366, 220);
  GroupBox1.SetBounds(4, 4, 180, 116);
  RadioButtonGlob.SetCaption("W układzie globalnym");
  RadioButtonGlob.SetBounds(8, 8, 166, 17);
  RadioButtonWez.SetCaption("W układach węzłowych");
  RadioButtonWez.SetBounds(8, 28, 166, 17);
  CheckBoxOdl.SetCaption("Odleg.między węzłami");
  CheckBoxOdl.SetBounds(8, 52, 166, 17);
  CheckBoxSred.SetCaption("Uśrednione [*/m]");
  CheckBoxSred.SetBounds(8, 72, 166, 17);
  CheckBoxSumy.SetCaption("Sumy składowych");
  CheckBoxSumy.SetBounds(8, 92, 166, 17);
  // The components beside the options, the buttons in a column at the
  // right of them.
  GroupBox2.SetCaption(" Składowe ");
  GroupBox2.SetBounds(190, 4, 104, 140);
  SpeedButtonZmien.SetCaption("Z");
  SpeedButtonZmien.SetHint("Zmiana ustaleń");
  SpeedButtonZmien.SetBounds(76, 10, 22, 20);
  const char* napisy[6] = {"Reakcja X", "Reakcja Y", "Reakcja Z", "Mom.Utw.X", "Mom.Utw.Y", "mom.Utw.Z"};
  int y = 28, k = 0;
  for (ui::CheckBox* b : Pola()) {
    b->SetCaption(napisy[k++]);
    b->SetBounds(8, y, 90, 17);
    b->SetVisible(false);
    y += 18;
  }
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna i przerwanei działań");
  SpeedButtonAnuluj.SetBounds(300, 140, 60, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsc");
  ButtonOK.SetBounds(300, 170, 60, 25);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(338, 4, 22, 22);
  GroupBox3.SetBounds(4, 124, 180, 50);
  Bevel3.Style = ui::bsRaised;
  Bevel4.Shape = ui::bsFrame;
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonChar.SetBounds(8, 8, 160, 17);
  RadioButtonObl.SetCaption("Obliczeniowe");
  RadioButtonObl.SetBounds(8, 28, 160, 17);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Reakcje/Profil listy"); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* b : Pola())
      if (b->Visible()) b->SetChecked(!b->Checked());
    ButtonOK.SetFocus();
  };
  // The components in the global or the nodes' (walls') own axes; only
  // while the choice is offered.
  RadioButtonGlob.OnClick = [this](ui::Component*) {
    if (RadioButtonWez.Visible()) UkladBoksowReakcji(w_, Pola(), false);
    ButtonOK.SetFocus();
  };
  RadioButtonWez.OnClick = [this](ui::Component*) {
    if (RadioButtonWez.Visible()) UkladBoksowReakcji(w_, Pola(), true);
    ButtonOK.SetFocus();
  };
  // Every box and the kind of values give the focus back to "OK".
  for (ui::CheckBox* b : Pola()) b->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxOdl, &CheckBoxSred, &CheckBoxSumy, &RadioButtonChar,
                                                            &RadioButtonObl})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

std::array<ui::CheckBox*, 6> TFormProfilRea::Pola() {
  return {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
}

void TFormProfilRea::FormActivate() {
  const TProfilListy& p = w_.Listy.ProfilReakcji;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje/Profil listy");
  const bool obwiednia = w_.BiezacyWariant <= 0;
  RadioButtonChar.SetChecked(obwiednia ? w_.Menu.CharakterObw : w_.Menu.CharakterWar);
  RadioButtonObl.SetChecked(obwiednia ? w_.Menu.ObliczenObw : w_.Menu.ObliczenWar);
  GroupBox3.SetVisible(obwiednia ? !w_.Menu.BezStalych : w_.BiezacyWariant <= w_.LiczbaBazowych());
  // The nodes' (walls') own systems are offered with node systems or with
  // walls under a plate.
  const bool uklad = !w_.UkladyWezlow.empty() || ScianyPodPlyta(w_);
  RadioButtonWez.SetVisible(uklad);
  CheckBoxOdl.SetChecked(p.Pole13 > 0);
  CheckBoxSred.SetChecked(p.Pole9);
  CheckBoxSumy.SetChecked(p.Pole10);
  // The system first (its captions), then the boxes shown.
  (p.Pole11 && uklad ? RadioButtonWez : RadioButtonGlob).SetChecked(true);
  const auto pola = Pola();
  PokazBoksyReakcji(w_, pola, uklad);
  // The boxes of a confirmed reaction read-out, else as the main window
  // shows the reactions (forces or fixing moments); only ever ticked.
  const TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuReakcji;
  for (int k = 0; k < 6; ++k) {
    const bool zaznacz = o.Pole(12) != 0 ? o.Pole(k + 1) != 0
                                         : w_.SkladoweReakcji[k] != 0 && (k < 3) == w_.Menu.PokazReakcje;
    if (zaznacz) pola[k]->SetChecked(true);
  }
  // A plate in the global system shows both fixing moments when a turn is
  // held.
  const auto& kier = w_.PodparteKierunki;
  if (w_.TypModelu() == TypModeluZadania::Plyta && uklad && RadioButtonGlob.Checked() && (kier[3] || kier[4])) {
    CheckBoxXx.SetVisible(true);
    CheckBoxYy.SetVisible(true);
  }
  Uloz();
  ButtonOK.SetFocus();
}

void TFormProfilRea::Uloz() {
  auto dol = [](const ui::Control& c) { return c.Top() + c.Height(); };
  // No weight box here: the kind of values, when shown, comes 4 pixels
  // below the options and the frame reaches its bottom; without it the
  // frame is as high as the component group.
  int spod = dol(GroupBox2);
  if (GroupBox3.Visible()) {
    GroupBox3.SetTop(dol(GroupBox1) + 4);
    spod = dol(GroupBox3);
  }
  Bevel3.SetBounds(2, 2, ClientWidth() - 4, spod - 2);
  Bevel4.SetBounds(2, 2, ClientWidth() - 4, Bevel3.Height());
  // The buttons' column at the right: "OK" ends a pixel above the frame's
  // bottom, "Anuluj" over it, "?" at the top.
  ButtonOK.SetTop(dol(Bevel4) - 1 - ButtonOK.Height());
  SpeedButtonAnuluj.SetTop(ButtonOK.Top() - SpeedButtonAnuluj.Height() - 5);
  SetHeight(dol(Bevel4) + 40);
}

void TFormProfilRea::ButtonOKClick() {
  TProfilListy& p = w_.Listy.ProfilReakcji;
  if (GroupBox3.Visible() && rodzaj_) rodzaj_(RadioButtonChar.Checked());
  p.Pole11 = RadioButtonWez.Visible() && RadioButtonWez.Checked();
  p.Pole9 = CheckBoxSred.Checked();
  p.Pole10 = CheckBoxSumy.Checked();
  p.Pole13 = CheckBoxOdl.Checked() ? 2 : 0;
  const auto pola = Pola();
  for (int k = 0; k < 6; ++k) p.Skladowe[k] = pola[k]->Visible() && pola[k]->Checked();
  SetModalResult(ui::mrOk);
}

bool PokazProfilReakcji(Wyniki& w, std::function<void(bool)> rodzaj) {
  TFormProfilRea f(w, std::move(rodzaj));
  return PokazWMiejscuDialogow(w, f) == ui::mrOk;
}

namespace {

// The profiles of a space frame's bar forces, of its capacity list (no
// components) and of its reactions.
template <class Zrob>
std::unique_ptr<ui::FormSample> ProbkaProfilu(Zrob zrob) {
  return ui::MakeSample<Wyniki>([zrob](Wyniki& w) {
    w.NaglowekZadania.TypModelu = TypModeluZadania::Rama3D;
    w.Sufler.PokazSuflera = false;
    w.BiezacyWariant = 0;
    return zrob(w);
  });
}

const ui::FormRegistration kRejestracjaProfiluSil{"Varnel6", "TFormProfil", [] {
  return ProbkaProfilu([](Wyniki& w) { return std::make_unique<TFormProfil>(w, RodzajListy::SilyPretow); });
}};
const ui::FormRegistration kRejestracjaProfiluNosnosci{"Varnel6", "TFormProfil/nośności", [] {
  return ProbkaProfilu([](Wyniki& w) { return std::make_unique<TFormProfil>(w, RodzajListy::Nosnosci); });
}};
const ui::FormRegistration kRejestracjaProfiluReakcji{"Varnel6", "TFormProfilRea", [] {
  return ProbkaProfilu([](Wyniki& w) { return std::make_unique<TFormProfilRea>(w); });
}};

}  // namespace

}  // namespace qd6::wyniki
