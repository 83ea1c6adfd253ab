// The shear data dialog of the plate reinforcement.
#include "results/design/zelbet_plyt/zelbet_plyt_scinanie.h"

#include <algorithm>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/stan_rysunku.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormScinanie::TFormScinanie(Wyniki& w) : Form("TFormScinanie"), w_(w) {
  SetCaption("Dane do ścinania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxDoprowadzone.SetCaption(" Zbrojenie doprowadzone ");
  Label1.SetCaption("do podpory >=50% przęsłowego");
  CheckBoxX.SetCaption("dla kierunku X");
  CheckBoxY.SetCaption("dla kierunku Y");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie danych");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  // The boxes in their group; the buttons in a column beside it.
  ui::Describe(*this, ui::Row{ui::Group(GroupBoxDoprowadzone, {&Label1, &CheckBoxX, &CheckBoxY}),
                              ui::Column{ui::Item(&ButtonOK).MinWidth(66).Fill(), ui::Item(&SpeedButtonAnuluj).Fill(),
                                         ui::Item(&SpeedButtonHelp).Fill()}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // Backspace keeps the focus on OK; the other keys are the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { ButtonOK.SetFocus(); });
  };
  // A box ticked, or "?": the focus goes back to OK.
  for (ui::CheckBox* c : {&CheckBoxX, &CheckBoxY}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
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

// ---------------------------------------------------------------------------
// TFormOdczytScinania

namespace {

const char* const kCiecia[3] = {"dwucięte", "czterocięte", "sześciocięte"};
constexpr int kSredniceZelbetPlytScinanie[5] = {6, 8, 10, 12, 14};

std::string MpaZelbetPlytScinanie(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, 0, v) + " MPa"; }

}  // namespace

TFormOdczytScinania::TFormOdczytScinania(Wyniki& w) : Form("TFormOdczytScinania"), w_(w) {
  SetCaption("Odczyt ścinania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label3.SetCaption("Siły ścinające dla zbrojenia w");
  GroupBoxObliczeniowe.SetCaption(" Obliczeniowe ");
  ui::RadioButton* r[6] = {&RadioButtonMax, &RadioButtonQ, &RadioButtonQSred, &RadioButtonT, &RadioButtonTSred, &RadioButtonTb};
  const char* const t[6] = {"Maksimum w obszarze",     "Siła q w środku elementu", "Siła q średnia z obszaru",
                            "Siła T w środku elementu", "Siła T średnia z obszaru", "Siła T w belce"};
  for (int i = 0; i < 6; ++i) {
    r[i]->SetCaption(t[i]);
    // The maximum and the means carry no stirrups.
    const bool strzemiona = i == 1 || i == 3 || i == 5;
    r[i]->OnClick = [this, strzemiona](ui::Component*) { RodzajClick(strzemiona); };
  }
  CheckBoxStrzem.SetCaption("Oblicz strzemiona");
  LabelDlug.SetCaption("Obciążenia długotrwałe");
  ComboBoxWar.Style = ui::csDropDownList;
  ComboBoxLiczba.Style = ui::csDropDownList;
  for (const char* c : kCiecia) ComboBoxLiczba.Items().Add(c);
  LabelFy.SetCaption("Wytrzymałość");
  LabelFiS.SetCaption("Średnica");
  ComboBoxFiS.Style = ui::csDropDownList;
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Skasowanie starych odczytów");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  // The direction over the kinds of forces, "Usuń" and "?" beside them;
  // the stirrups' variant, legs, strength and diameter under them; the
  // buttons at the foot.
  ui::Describe(
      *this,
      {ui::Row{&Label3, ui::Item(&Label4).Texts({"kierunku X", "kierunku Y"})},
       ui::Row{ui::Group(GroupBoxObliczeniowe, {r[0], r[1], r[2], r[3], r[4], r[5]}),
               ui::Column{ui::Item(&SpeedButtonUsun).MinWidth(50), ui::Item(&SpeedButtonHelp).MinWidth(21), ui::Stretch()}},
       &CheckBoxStrzem, ui::Row{&LabelDlug, ui::Chars(ComboBoxWar, 24).Fill()},
       ui::Row{ui::Chars(ComboBoxLiczba, 14), ui::Grid(2, {&LabelFy, ui::Chars(EditFy, 10), &LabelFiS, ui::Chars(ComboBoxFiS, 10)})},
       ui::Buttons{ui::Item(&SpeedButtonAnuluj).MinWidth(72), ui::Item(&ButtonOK).MinWidth(72)}});

  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { ButtonOK.SetFocus(); });
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxStrzem.OnClick = [this](ui::Component*) { CheckBoxStrzemClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    // Every read-out of the picture goes.
    w_.Rysunek.MiejscaOdczytu.clear();
    w_.Rysunek.ObszaryOdczytu.clear();
    SpeedButtonUsun.SetVisible(false);
    ButtonOK.SetFocus();
  };
  EditFy.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditFy.SetText(MpaZelbetPlytScinanie(w_, TekstNaLiczbe(w_.Liczby, EditFy.Text())));
      ButtonOK.SetFocus();
      return;
    }
    char c = static_cast<char>(k);
    FiltrujZnakLiczby(false, false, c);
    k = static_cast<unsigned char>(c);
  };
}

void TFormOdczytScinania::RodzajClick(bool strzemiona) {
  if (!strzemiona) CheckBoxStrzem.SetChecked(false);
  CheckBoxStrzem.SetEnabled(strzemiona);
  CheckBoxStrzemClick();
  ButtonOK.SetEnabled(true);
  ButtonOK.SetFocus();
}

void TFormOdczytScinania::CheckBoxStrzemClick() {
  const bool s = CheckBoxStrzem.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDlug, &ComboBoxWar, &ComboBoxLiczba, &LabelFy,
                                                            &EditFy, &LabelFiS, &ComboBoxFiS})
    c->SetVisible(s);
  ButtonOK.SetFocus();
}

void TFormOdczytScinania::FormActivate() {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TOpcjeOdczytuScinania& o = s.OpcjeOdczytuScinania;
  RadioButtonTb.SetVisible(w_.TypModelu() == TypModeluZadania::Plyta && w_.Plik("BLP", 1).Istnieje());
  const auto& M = w_.Rysunek.MiejscaOdczytu;
  SpeedButtonUsun.SetVisible(std::any_of(M.begin(), M.end(), [](const TMiejsceOdczytu& m) {
    return m.Rodzaj == kOdczytZbrojeniaPlyty;
  }));
  Label4.SetCaption(s.Menu.TarczaX ? "kierunku X" : s.Menu.TarczaY ? "kierunku Y" : "");
  ComboBoxFiS.Items().Clear();
  for (int d : kSredniceZelbetPlytScinanie) ComboBoxFiS.Items().Add(std::to_string(d) + " mm");
  ComboBoxFiS.SetItemIndex(0);
  // No force chosen yet: OK waits for one.
  ui::RadioButton* r[6] = {&RadioButtonMax, &RadioButtonQ, &RadioButtonQSred, &RadioButtonT, &RadioButtonTSred, &RadioButtonTb};
  ButtonOK.SetEnabled(false);
  using enum TRodzajOdczytuScinania;
  if (o.Rodzaj >= MaksimumWObszarze && o.Rodzaj <= SilaTWBelce) {
    r[static_cast<int>(o.Rodzaj) - 1]->SetChecked(true);
    RodzajClick(o.Rodzaj == SilaQWSrodku || o.Rodzaj == SilaTWSrodku || o.Rodzaj == SilaTWBelce);
  }
  CheckBoxStrzem.SetChecked(o.Strzemiona != 0);
  CheckBoxStrzemClick();
  ComboBoxLiczba.SetItemIndex(o.Ciecia == 4 ? 1 : o.Ciecia == 6 ? 2 : 0);
  if (o.Strzemiona) {
    EditFy.SetText(MpaZelbetPlytScinanie(w_, o.Fyd));
    if (o.IndeksSrednicy >= 0 && o.IndeksSrednicy < 5) ComboBoxFiS.SetItemIndex(o.IndeksSrednicy);
  }
  // The design strength of the bars of the direction drawn.
  EditFy.SetText(MpaZelbetPlytScinanie(w_, s.AktualneDaneZelb.Fyd[s.Menu.TarczaX ? 0 : 1]));
  ComboBoxWar.Items().Clear();
  const std::int32_t B = w_.LiczbaBazowych(), V = w_.LiczbaWariantow();
  auto nazwa = [this](std::int32_t v) {
    const std::size_t k = static_cast<std::size_t>(v - 1);
    return k < w_.NazwyWariantow.size() ? w_.NazwyWariantow[k] : std::string();
  };
  for (std::int32_t v = 1; v <= B; ++v) ComboBoxWar.Items().Add(std::to_string(v) + "." + nazwa(v));
  for (std::int32_t v = B + 1; v <= V; ++v)
    ComboBoxWar.Items().Add(std::to_string(v) + "/" + std::to_string(v - B) + "." + nazwa(v));
  ComboBoxWar.Items().Add("Bez wyboru");
  ComboBoxWar.SetItemIndex(o.Wariant >= 1 && o.Wariant <= V ? o.Wariant - 1 : V);
  ButtonOK.SetFocus();
}

void TFormOdczytScinania::ButtonOKClick() {
  TOpcjeOdczytuScinania& o = w_.ZelbetPlyt.OpcjeOdczytuScinania;
  const int war = ComboBoxWar.ItemIndex();
  const bool bezWyboru = war < 0 || war >= ComboBoxWar.Items().Count() - 1;
  o.Wariant = CheckBoxStrzem.Checked() && !bezWyboru ? war + 1 : 0;
  ui::RadioButton* r[5] = {&RadioButtonMax, &RadioButtonQ, &RadioButtonQSred, &RadioButtonT, &RadioButtonTSred};
  // The buttons in the order of the kinds from the first; none of them
  // checked: the force in a beam.
  o.Rodzaj = TRodzajOdczytuScinania::SilaTWBelce;
  for (int i = 0; i < 5; ++i)
    if (r[i]->Checked()) {
      o.Rodzaj = static_cast<TRodzajOdczytuScinania>(i + 1);
      break;
    }
  o.Strzemiona = CheckBoxStrzem.Checked() ? 1 : 0;
  const int c = ComboBoxLiczba.ItemIndex();
  if (c >= 0 && c < 3) o.Ciecia = 2 * (c + 1);
  o.Fyd = TekstNaLiczbe(w_.Liczby, EditFy.Text());
  const int f = ComboBoxFiS.ItemIndex();
  if (f >= 0 && f < 5) {
    o.Srednica = kSredniceZelbetPlytScinanie[f];
    o.IndeksSrednicy = f;
  }
  SetModalResult(ui::mrOk);
}

bool DaneOdczytuScinania(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  TFormOdczytScinania f(w);
  const int wynik = PokazDialogWMiejscu(w, f);
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  if (wynik != ui::mrOk) return false;
  s.OpcjeOdczytuZbrojenia.Wielkosc = 6;
  return true;
}

bool OdczytScinaniaWOpracowaniu(Wyniki& w) {
  const TOpcjeOdczytuScinania& q = w.ZelbetPlyt.OpcjeOdczytuScinania;
  if (q.Rodzaj != TRodzajOdczytuScinania::SilaTWSrodku && q.Rodzaj != TRodzajOdczytuScinania::SilaTSrednia &&
      q.Wariant == 0)
    return false;
  Komunikat(w, "INFORMACJA", "W opracowaniu");
  return true;
}

const char* KomunikatOdczytuScinania(TRodzajOdczytuScinania tryb) {
  using enum TRodzajOdczytuScinania;
  if (tryb == SilaQWSrodku || tryb == SilaTWSrodku) return "Wybierz jedno miejsce";
  if (tryb == MaksimumWObszarze || tryb == SilaQSrednia || tryb == SilaTSrednia) return "Wybierz miejsce";
  return "Wybierz dwa miejsca w poprzek belki";
}

bool DaneDoScinania(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TDaneScinania& d = s.DaneScinania;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  d.Fcd = z.Fcd;
  d.Fck = z.Fck != 0 ? z.Fck : FckWgKostki(z.WytrzKlasy);
  d.Ni = 0.6 * (1 - d.Fck / 250);
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  TFormScinanie f(w);
  const int wynik = PokazDialogWMiejscu(w, f);
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  return wynik == ui::mrOk;
}

namespace {

const ui::FormRegistration kRejestracjaScinania = RejestracjaFormy<TFormScinanie>("TFormScinanie");
const ui::FormRegistration kRejestracjaOdczytuScinania = RejestracjaFormy<TFormOdczytScinania>("TFormOdczytScinania");

}  // namespace

}  // namespace qd6::wyniki
