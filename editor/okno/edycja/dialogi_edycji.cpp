#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/edytor.h"
#include "ui/aplikacja.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/odleglosci.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"

namespace qd6::edytor {

void PrzyciskiDialogu(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj) {
  ok.SetCaption("OK");
  EnterKonczyPola(f, ok);
  anuluj.SetCaption("Anuluj");
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  f.SetColor(KolorTlaOkien());
}

namespace {

std::string MetryDialogiEdycji(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 0, v) + " m"; }

}  // namespace

TFormPrzRamy::TFormPrzRamy(Edytor& e, std::function<void(ui::KeyChar&)> klawisz) : Form("TFormPrzRamy"), e_(e) {
  SetCaption("Dodaj pręty");
  SetBorderStyle(ui::bsDialog);
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.SetHint("Materiał nowych prętów");
  ComboBoxMat.Style = ui::csDropDownList;
  LabelPrz.SetCaption("Przekrój");
  ComboBoxPrz.SetHint("Przekrój nowych prętów");
  ComboBoxPrz.Style = ui::csDropDownList;
  const char* osie[] = {"X", "Y", "Z"};
  ui::RadioButton* radia[] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ};
  for (int k = 0; k < 3; ++k) {
    radia[k]->SetCaption(osie[k]);
    radia[k]->SetHint(std::string("Zgodny z osią ") + osie[k]);
    radia[k]->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  Label6.SetCaption("Podział");
  EditPodz.SetHint("Podział wybranego odcinka");
  Label4.SetCaption("z odc.wyboru");
  Label5.SetCaption("lub");
  Label2.SetCaption("Min.długość");
  // The arrows: parts by 1, never below 1; the length by 0,1 m, never
  // below 0,1 m.
  UpDownPodz.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const long n = std::lround(TekstNaLiczbe(e_.Liczby, EditPodz.Text())) + (b == ui::btNext ? 1 : -1);
    EditPodz.SetText(std::to_string(std::max(n, 1L)));
  };
  UpDownDlMin.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditDlMin.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    EditDlMin.SetText(MetryDialogiEdycji(e_, std::max(v, 0.1)));
  };
  CheckBoxCiagle.SetCaption("Ciągle");
  CheckBoxPrg.SetCaption("Przeguby");
  CheckBoxCiegno.SetCaption("Cięgno");
  CheckBoxSkurcz.SetCaption("Skurczone");
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // The number fields take digits only (the parts whole numbers); each key
  // says how to end, Enter ends on "OK".
  EditDlMin.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      double v = TekstNaLiczbe(e_.Liczby, EditDlMin.Text());
      if (v == 0) {
        if (e_.Naglowek().DlugoscMinimalna == 0) e_.Naglowek().DlugoscMinimalna = 0.01f;
        v = e_.Naglowek().DlugoscMinimalna;
      }
      EditDlMin.SetText(MetryDialogiEdycji(e_, v));
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  PoleZEnterem(EditPodz, LabelEnter, ButtonOK, true);
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Dodaj pręty");
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, std::move(klawisz), "Dodaj belki");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // "Przeguby" and "Cięgno" exclude each other; a cable is never divided.
  CheckBoxPrg.OnClick = [this](ui::Component*) {
    if (CheckBoxPrg.Checked() && CheckBoxCiegno.Checked()) {
      CheckBoxCiegno.SetChecked(false);
      UstawPodzial(true);
    }
    ButtonOK.SetFocus();
  };
  CheckBoxCiegno.OnClick = [this](ui::Component*) {
    if (CheckBoxCiegno.Checked()) {
      CheckBoxPrg.SetChecked(false);
      EditPodz.SetText("1");
    }
    UstawPodzial(!CheckBoxCiegno.Checked());
    ButtonOK.SetFocus();
  };
  CheckBoxCiagle.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxSkurcz.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };

  const StanEdycji& s = e.Edycja;
  const TypModeluZadania typ = e.TypModelu();
  // The division of a picked segment into plane elements: only with them.
  Label4.SetVisible(e.LiczbaPlaskich() > 0);
  Label5.SetVisible(e.LiczbaPlaskich() > 0);
  CheckBoxSkurcz.SetChecked(s.SkurczoneNowe);
  CheckBoxCiagle.SetChecked(!s.BezCiaglosci);
  CheckBoxPrg.SetChecked(s.PrzegubyNowychPretow);
  CheckBoxCiegno.SetChecked(s.CiegnoNowychPretow && !s.PrzegubyNowychPretow);
  if (e.Naglowek().DlugoscMinimalna == 0) e.Naglowek().DlugoscMinimalna = 0.01f;
  EditDlMin.SetText(MetryDialogiEdycji(e_, e.Naglowek().DlugoscMinimalna));
  EditPodz.SetText(std::to_string(std::max(s.LiczbaCzesci, 1)));
  if (CheckBoxCiegno.Checked()) {
    EditPodz.SetText("1");
    UstawPodzial(false);
  }
  std::vector<TMaterial> materialy;
  if (e.Pliki().MAT.Istnieje()) static_cast<void>(OdczytUdany(e_, e.Pliki().MAT, e.Pliki().MAT.CzytajWszystkie(materialy)));  // its message is shown
  for (const TMaterial& m : materialy) ComboBoxMat.Items().Add(m.Nazwa.Tekst());
  ComboBoxMat.Items().Add("Nowy");
  ComboBoxMat.SetItemIndex(
      std::clamp(s.MaterialNowychPretow, 1, std::max(static_cast<std::int32_t>(materialy.size()), 1)) - 1);
  std::vector<TPrzekroj> przekroje;
  if (e.Pliki().PRZ.Istnieje()) static_cast<void>(OdczytUdany(e_, e.Pliki().PRZ, e.Pliki().PRZ.CzytajWszystkie(przekroje)));  // its message is shown
  for (std::size_t i = 0; i < przekroje.size(); ++i)
    ComboBoxPrz.Items().Add(PozycjaPrzekroju(static_cast<int>(i + 1), przekroje[i]));
  ComboBoxPrz.Items().Add("Nowy");
  ComboBoxPrz.SetItemIndex(
      std::clamp(s.PrzekrojNowychPretow, 1, std::max(static_cast<std::int32_t>(przekroje.size()), 1)) - 1);
  // "Nowy": a material made in its kind's dialog, a section computed by the
  // section program, each taking the place of "Nowy" in its list.
  ComboBoxMat.OnClick = [this](ui::Component*) {
    if (ComboBoxMat.Text() != "Nowy") return;
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuMat.Popup(m.X, m.Y);
  };
  Stal1.OnClick = [this](ui::Component*) { NowyMaterialListy(e_, ComboBoxMat, 0); };
  Beton1.OnClick = [this](ui::Component*) { NowyMaterialListy(e_, ComboBoxMat, 1); };
  Drewno1.OnClick = [this](ui::Component*) { NowyMaterialListy(e_, ComboBoxMat, 2); };
  Inny1.OnClick = [this](ui::Component*) { NowyMaterialListy(e_, ComboBoxMat, 3); };
  ComboBoxPrz.OnClick = [this](ui::Component*) {
    if (ComboBoxPrz.Text() == "Nowy") NowyPrzekrojListy(e_, ComboBoxPrz, std::max(ComboBoxMat.ItemIndex(), 0) + 1);
  };
  // The section's direction matters in the space models only.
  const bool przestrzenny = typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  const bool kierunek = przestrzenny && !przekroje.empty();
  LabelKier.SetVisible(kierunek);
  for (ui::RadioButton* r : radia) r->SetVisible(kierunek);
  const int os = s.KierunekOsiPrzekroju >= 1 && s.KierunekOsiPrzekroju <= 3 ? s.KierunekOsiPrzekroju
                 : przestrzenny                                            ? 3
                                                                           : 2;
  radia[os - 1]->SetChecked(true);
  // The lists, the direction, the division (the segment's note under it)
  // and the options, the buttons under them.
  ui::Describe(*this, {ui::Grid(2, {&LabelMat, ui::Chars(ComboBoxMat, 14), &LabelPrz, ui::Chars(ComboBoxPrz, 14), &LabelKier,
                                    ui::Row{&RadioButtonX, &RadioButtonY, &RadioButtonZ}, &Label6,
                                    ui::Spin(EditPodz, UpDownPodz, 9), ui::Column{&Label4, &Label5}.Gap(0), ui::Empty(),
                                    &Label2, ui::Spin(EditDlMin, UpDownDlMin, 9)}),
                       ui::Grid(2, {&CheckBoxCiagle, &CheckBoxPrg, &CheckBoxCiegno, &CheckBoxSkurcz}), &LabelEnter,
                       ui::Row{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
}

void TFormPrzRamy::UstawPodzial(bool wlaczony) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditPodz, &UpDownPodz, &EditDlMin, &UpDownDlMin})
    c->SetEnabled(wlaczony);
}

void TFormPrzRamy::ButtonOKClick() {
  const double dl = TekstNaLiczbe(e_.Liczby, EditDlMin.Text());
  if (dl == 0) {
    KomunikatEdytora(e_, "UWAGA", "Nie może być zerowa długość", "");
    if (e_.Naglowek().DlugoscMinimalna == 0) e_.Naglowek().DlugoscMinimalna = 0.01f;
    EditDlMin.SetText(MetryDialogiEdycji(e_, e_.Naglowek().DlugoscMinimalna));
    return;
  }
  const double czesci = TekstNaLiczbe(e_.Liczby, EditPodz.Text());
  if (std::lround(czesci) < 1) {
    KomunikatEdytora(e_, "UWAGA", "Nie może być zerowy podział", "");
    EditPodz.SetText("1");
    return;
  }
  StanEdycji& s = e_.Edycja;
  s.LiczbaCzesci = static_cast<std::int32_t>(std::lround(czesci));
  s.Rowno = true;
  // "Nowy" left chosen names no material or section: the last ones stay.
  if (ComboBoxMat.ItemIndex() >= 0 && ComboBoxMat.Text() != "Nowy") s.MaterialNowychPretow = ComboBoxMat.ItemIndex() + 1;
  if (ComboBoxPrz.ItemIndex() >= 0 && ComboBoxPrz.Text() != "Nowy") s.PrzekrojNowychPretow = ComboBoxPrz.ItemIndex() + 1;
  s.KierunekOsiPrzekroju = RadioButtonX.Checked() ? 1 : RadioButtonY.Checked() ? 2 : 3;
  s.SkurczoneNowe = CheckBoxSkurcz.Checked();
  s.BezCiaglosci = !CheckBoxCiagle.Checked();
  s.PrzegubyNowychPretow = CheckBoxPrg.Checked();
  s.CiegnoNowychPretow = CheckBoxCiegno.Checked();
  e_.Naglowek().DlugoscMinimalna = static_cast<float>(std::fabs(dl));
  SetModalResult(ui::mrOk);
}

TFormPodzBelek::TFormPodzBelek(Edytor& e) : Form("TFormPodzBelek"), e_(e) {
  SetCaption("Podział prętów");
  SetBorderStyle(ui::bsDialog);
  RadioButtonA.SetCaption("Podział A");
  RadioButtonB.SetCaption("Podział B");
  LabelPodz.SetCaption("Liczba części");
  Label3.SetCaption("Minimalna");
  Label4.SetCaption("długość pręta");
  Label1.SetCaption("Odl.od początku");
  EditWez.SetHint("Odległość nowegowęzła od początku pręta");
  const char* kierunki[] = {"M", "X", "Y", "Z"};
  ui::RadioButton* radia[] = {&RadioButtonMod, &RadioButtonX, &RadioButtonY, &RadioButtonZ};
  for (int k = 0; k < 4; ++k) {
    radia[k]->SetCaption(kierunki[k]);
    radia[k]->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  RadioButtonMod.SetHint("Mierzona wzdłuż pręta");
  RadioButtonX.SetHint("Mierzona po osi X");
  RadioButtonY.SetHint("Mierzona po osi Y");
  RadioButtonZ.SetHint("Mierzona po osi Z");
  CheckBoxRowno.SetCaption("Równo");
  CheckBoxRowno.SetHint("Podział równomierny");
  SpeedButton.SetCaption("M");
  SpeedButton.SetHint("Pełny zakres okna");
  SpeedButton.SetGroupIndex(2);
  SpeedButton.SetAllowAllUp(true);
  LabelOdcP.SetCaption("Pierwszy odc.");
  EditOdcP.SetHint("Długość pierwszego elementu po podziale");
  LabelOdcO.SetCaption("Ostatni odc.");
  EditOdcO.SetHint("Długość ostatniego elementu po podziale");
  CheckBoxDl.SetCaption("Maksymalna długość elementu");
  EditDlMax.SetHint("Maksymalna długość elementów po podziale");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  // The prompter at the first activation, the hint on "?" or Backspace.
  SpeedButtonHelp.SetCaption("?");
  // Variant A's division and shortest bar and variant B's distance and its
  // direction share their places; "M" down shows the unequal division's
  // group beside them.
  ui::Describe(*this, ui::Row{ui::Column{ui::Group(GroupBox3, ui::Row{&RadioButtonA, &RadioButtonB}),
                                         ui::Stack{ui::Row{&LabelPodz, ui::Stretch(), ui::Spin(EditPodz, UpDownPodz, 9)},
                                                   ui::Row{&Label1, ui::Stretch(), ui::Spin(EditWez, UpDownWez, 9)}},
                                         ui::Stack{ui::Row{ui::Column{&Label3, &Label4}.Gap(0), ui::Stretch(),
                                                           ui::Spin(EditDlMin, UpDownDlMin, 9)},
                                                   ui::Group(GroupBoxKierunek, ui::Row{&RadioButtonMod, &RadioButtonX,
                                                                                       &RadioButtonY, &RadioButtonZ})},
                                         ui::Row{&CheckBoxRowno, ui::Buttons{&SpeedButton}}, &LabelEnter,
                                         ui::Row{&ButtonOK, &SpeedButtonHelp, &SpeedButtonAnuluj}},
                              ui::Item(ui::Group(GroupBox1, {ui::Grid(2, {&LabelOdcP, ui::Spin(EditOdcP, UpDownOdcP, 9), &LabelOdcO,
                                                                          ui::Spin(EditOdcO, UpDownOdcO, 9)}),
                                                             &CheckBoxDl, ui::Buttons{ui::Spin(EditDlMax, UpDownDlMax, 9)}}))
                                  .Collapse()});
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Elementy/Podział pręta");
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, nullptr, "Elementy/Podział belek");
  const StanEdycji& s = e.Edycja;
  auto metry = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 2, v) + " m"; };
  EditDlMin.SetText(metry(e.Naglowek().DlugoscMinimalna));
  CheckBoxRowno.SetChecked(s.Rowno || !s.PelnyZakres);
  CheckBoxDl.SetChecked(s.WgDlugosci && !CheckBoxRowno.Checked());
  EditOdcP.SetText(metry(s.PierwszyOdcinek));
  EditOdcO.SetText(metry(s.OstatniOdcinek));
  EditDlMax.SetText(metry(s.DlugoscMaksymalna));
  SpeedButton.SetDown(s.PelnyZakres);
  // "Równo" and "długość" exclude each other.
  CheckBoxRowno.OnClick = [this](ui::Component*) {
    if (CheckBoxRowno.Checked()) CheckBoxDl.SetChecked(false);
    WlaczPola();
  };
  CheckBoxDl.OnClick = [this](ui::Component*) {
    if (CheckBoxDl.Checked()) CheckBoxRowno.SetChecked(false);
    WlaczPola();
  };
  SpeedButton.OnClick = [this](ui::Component*) { PokazWariant(); };
  EditPodz.SetText(std::to_string(std::max(s.LiczbaCzesci, 2)));
  EditWez.SetText(s.OdlegloscWezla > 0 ? metry(s.OdlegloscWezla) : "1 m");
  radia[std::min<int>(s.KierunekPomiaru, 3)]->SetChecked(true);
  (s.PodzialB ? RadioButtonB : RadioButtonA).SetChecked(true);
  PokazWariant();
  WlaczPola();
  RadioButtonA.OnClick = [this](ui::Component*) { PokazWariant(); };
  RadioButtonB.OnClick = [this](ui::Component*) { PokazWariant(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PoleLiczby(EditPodz, true);
  for (ui::Edit* pole : {&EditDlMin, &EditWez, &EditOdcP, &EditOdcO, &EditDlMax}) PoleLiczby(*pole, false);
  // The arrows and their lower limits.
  const double dlMin = e.Naglowek().DlugoscMinimalna, zero = e.Naglowek().LiczbaMinimalna;
  Strzalki(UpDownPodz, EditPodz, licznikPodz_, 1, 0, [](double v) { return std::max(v, 1.0); });
  Strzalki(UpDownDlMin, EditDlMin, licznikDlMin_, 0.1, 2, [](double v) { return std::max(v, 0.1); });
  Strzalki(UpDownOdcP, EditOdcP, licznikOdcP_, 0.1, 2, [zero](double v) { return v < zero ? 0.0 : v; });
  Strzalki(UpDownOdcO, EditOdcO, licznikOdcO_, 0.1, 2, [zero](double v) { return v < zero ? 0.0 : v; });
  Strzalki(UpDownDlMax, EditDlMax, licznikDlMax_, 1, 2, [](double v) { return std::max(v, 1.0); });
  Strzalki(UpDownWez, EditWez, licznikWez_, 0.1, 2, [dlMin](double v) { return std::max(v, dlMin); });
}

// Keys of a number box: digits only (a fraction in the lengths, never a
// minus); Enter rewrites the value and goes to "OK".
void TFormPodzBelek::PoleLiczby(ui::Edit& pole, bool calkowite) {
  pole.OnKeyPress = [this, &pole, calkowite](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      const double v = TekstNaLiczbe(e_.Liczby, pole.Text());
      if (calkowite) pole.SetText(std::to_string(std::max(std::lround(v), 2L)));
      else pole.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " m");
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(calkowite, false, k);
  };
}

void TFormPodzBelek::Strzalki(ui::UpDown& u, ui::Edit& pole, int& licznik, double krok, int cyfry,
                              std::function<double(double)> granica) {
  UstawLicznikStrzalek(u);
  u.OnClick = [this, &u, &pole, &licznik, krok, cyfry, granica](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    if (!StrzalkaPoliczona(u, licznik)) return;
    const double v = granica(TekstNaLiczbe(e_.Liczby, pole.Text()) + (b == ui::btNext ? krok : -krok));
    pole.SetText(cyfry == 0 ? std::to_string(std::lround(v)) : FormatujWartosc(e_.Liczby, 0, 4, cyfry, v) + " m");
  };
}

// Division A shows the number of parts and the minimum bar length;
// division B the distance and the direction it is measured in.
void TFormPodzBelek::PokazWariant() {
  const bool b = RadioButtonB.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelPodz, &EditPodz, &UpDownPodz, &Label3, &Label4,
                                                            &EditDlMin, &UpDownDlMin, &CheckBoxRowno})
    c->SetVisible(!b);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &EditWez, &UpDownWez, &GroupBoxKierunek})
    c->SetVisible(b);
  SpeedButton.SetVisible(!b);
  if (b) SpeedButton.SetDown(false);
  GroupBox1.SetVisible(!b && SpeedButton.Down());
}

// The first and last pieces are given when the pieces are not equal, the
// longest piece instead of their number.
void TFormPodzBelek::WlaczPola() {
  const bool rowno = CheckBoxRowno.Checked(), dl = CheckBoxDl.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOdcP, &EditOdcP, &UpDownOdcP, &LabelOdcO,
                                                            &EditOdcO, &UpDownOdcO})
    c->SetEnabled(!rowno);
  EditDlMax.SetEnabled(dl);
  UpDownDlMax.SetEnabled(dl);
  EditPodz.SetEnabled(!dl);
  UpDownPodz.SetEnabled(!dl);
}

void TFormPodzBelek::ButtonOKClick() {
  StanEdycji& s = e_.Edycja;
  TNaglowekZadania& h = e_.Naglowek();
  if (RadioButtonB.Checked()) {
    const double d = TekstNaLiczbe(e_.Liczby, EditWez.Text());
    if (d < h.Odchylka) {
      KomunikatEdytora(e_, "UWAGA", "Długość mniejsza od odchyłki wyboru", "");
      EditWez.SetText("1 m");
      EditWez.SetFocus();
      return;
    }
    // A node nearer the start than the minimum bar length lowers it.
    if (d <= TekstNaLiczbe(e_.Liczby, EditDlMin.Text())) {
      h.DlugoscMinimalna = static_cast<float>(d);
      EditDlMin.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, d) + " m");
      ZmienionoDlugoscMinimalna = true;
    }
    s.OdlegloscWezla = d;
    s.KierunekPomiaru = RadioButtonX.Checked() ? 1 : RadioButtonY.Checked() ? 2 : RadioButtonZ.Checked() ? 3 : 0;
    s.PodzialB = true;
    SetModalResult(ui::mrOk);
    return;
  }
  if (TekstNaLiczbe(e_.Liczby, EditDlMin.Text()) <= 0) {
    KomunikatEdytora(e_, "UWAGA", "Nie może być zerowa długość", "");
    if (h.DlugoscMinimalna <= 0) h.DlugoscMinimalna = 0.01f;
    EditDlMin.SetText(FormatujWartosc(e_.Liczby, 0, 4, 2, h.DlugoscMinimalna) + " m");
    return;
  }
  const long k = std::lround(TekstNaLiczbe(e_.Liczby, EditPodz.Text()));
  if (k < 2) {
    KomunikatEdytora(e_, "UWAGA", "Minimalny podział to dwa", "");
    EditPodz.SetText("2");
    return;
  }
  s.LiczbaCzesci = static_cast<std::int32_t>(k);
  s.Rowno = CheckBoxRowno.Checked();
  s.PelnyZakres = SpeedButton.Down();
  s.WgDlugosci = CheckBoxDl.Checked();
  s.PierwszyOdcinek = TekstNaLiczbe(e_.Liczby, EditOdcP.Text());
  s.OstatniOdcinek = TekstNaLiczbe(e_.Liczby, EditOdcO.Text());
  s.DlugoscMaksymalna = TekstNaLiczbe(e_.Liczby, EditDlMax.Text());
  s.OdlegloscWezla = TekstNaLiczbe(e_.Liczby, EditWez.Text());
  s.KierunekPomiaru = RadioButtonX.Checked() ? 1 : RadioButtonY.Checked() ? 2 : RadioButtonZ.Checked() ? 3 : 0;
  s.PodzialB = false;
  h.DlugoscMinimalna = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditDlMin.Text()));
  SetModalResult(ui::mrOk);
}

namespace {

// The model types of the increments shown: dY in space trusses, grillages
// and every model from the space frame on but the ribbed shell; dZ in the
// plane truss and frame, the space truss and frame and the shell.
bool PokazdY(TypModeluZadania t) {
  return t == TypModeluZadania::Krata3D || (t >= TypModeluZadania::Ruszt && t <= TypModeluZadania::Powloka);
}
bool PokazdZ(TypModeluZadania t) {
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D || t == TypModeluZadania::RamaPlaska ||
         t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
}

// A typed value ended with its unit, unless the text already has it.
std::string ZJednostka(const std::string& tekst, const std::string& jednostka) {
  std::string t = tekst;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  const std::string u = jednostka.front() == ' ' ? jednostka.substr(1) : jednostka;
  if (t.size() >= u.size() && t.compare(t.size() - u.size(), u.size(), u) == 0) return t;
  return t + jednostka;
}

}  // namespace

TFormMotyw::TFormMotyw(Edytor& e, bool prety, bool plaskie, bool poPromieniu) : Form("TFormMotyw"), e_(e) {
  SetCaption("Powielanie elementów");
  SetBorderStyle(ui::bsDialog);
  const StanEdycji& s = e.Edycja;
  const TypModeluZadania typ = e.TypModelu();
  auto metry = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 2, v) + " m"; };
  RadioButtonLiniowy.SetCaption("Liniowo co");
  ui::SpeedButton* przyciski[] = {&SpeedButtondX, &SpeedButtondY, &SpeedButtondZ};
  ui::Edit* przyrosty[] = {&EditdX, &EditdY, &EditdZ};
  ui::UpDown* strzalki[] = {&UpDowndX, &UpDowndY, &UpDowndZ};
  int* liczniki[] = {&licznikdX_, &licznikdY_, &licznikdZ_};
  const double zapisane[] = {s.PrzyrostX, s.PrzyrostY, s.PrzyrostZ};
  const char* osie[] = {"X", "Y", "Z"};
  // A distance read out on the sketch gives the increments (its
  // components) and the radial step (its length).
  const TOdczytRysunku* odleglosc = nullptr;
  for (const TOdczytRysunku& o : e.Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytOdleglosci && o.DrugiNumer >= 1 && o.DrugiNumer <= e.LiczbaWezlow() &&
        o.TrzeciNumer >= 1 && o.TrzeciNumer <= e.LiczbaWezlow())
      odleglosc = &o;
  double d[3] = {zapisane[0], zapisane[1], zapisane[2]};
  double dR = s.PrzyrostPromienia;
  if (odleglosc) {
    const TWezel &a = e.WspolrzedneWezlow[odleglosc->DrugiNumer - 1], &b = e.WspolrzedneWezlow[odleglosc->TrzeciNumer - 1];
    d[0] = b.x - a.x;
    d[1] = b.y - a.y;
    d[2] = b.z - a.z;
    dR = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  }
  auto wartosc = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v) + " m"; };
  for (int i = 0; i < 3; ++i) {
    przyciski[i]->SetCaption(std::string("d") + osie[i]);
    przyciski[i]->OnClick = [this, pole = przyrosty[i]](ui::Component*) {
      pole->SetText("0,0 m");
      ButtonOK.SetFocus();
    };
    przyrosty[i]->SetText(wartosc(d[i]));
    przyrosty[i]->SetHint(std::string("Przyrost współrzędnej ") + osie[i]);
    Strzalki(*strzalki[i], *przyrosty[i], *liczniki[i], 1, metry);
    PoleZEnterem(*przyrosty[i], LabelEnter, ButtonOK, false, true, [pole = przyrosty[i]] { pole->SetText(ZJednostka(pole->Text(), " m")); });
  }
  RadioButtonObrot.SetCaption("Obrotowo co");
  EditKat.SetHint("Przyrost kąta obrotu");
  EditKat.SetText(s.KatPowielania != 0 ? FormatujLiczbe(e_.Liczby, 2, s.KatPowielania) + "°" : "30°");
  Strzalki(UpDownKat, EditKat, licznikKat_, 10, [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 2, v) + "°"; });
  PoleZEnterem(EditKat, LabelEnter, ButtonOK, false, true, [this] { EditKat.SetText(ZJednostka(EditKat.Text(), "°")); });
  Label2.SetCaption("wokół wybranej osi");
  RadioButtonLustro.SetCaption("Lustrzane odbicie");
  CheckBoxProsto.SetCaption("Lustro prostopadłe");
  CheckBoxProsto.SetChecked(s.LustroProstopadle);
  CheckBoxProsto.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  RadioButtonOdcinek.SetCaption("Z wyborem odcinka");
  RadioButtonPoR.SetCaption("Po promieniu o ");
  EditdR.SetText(wartosc(dR));
  Strzalki(UpDowndR, EditdR, licznikdR_, 1, metry);
  PoleZEnterem(EditdR, LabelEnter, ButtonOK, false, true, [this] { EditdR.SetText(ZJednostka(EditdR.Text(), " m")); });
  RadioButtonSpirala.SetCaption("Spiralnie wokół wybranej dowolnej osi");
  // Offered in space frames and shells, for a motif of one kind of elements.
  RadioButtonSpirala.SetEnabled(typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka);
  RadioButtonSpirala.SetVisible(prety != plaskie);
  RadioButtonSpirala.OnClick = [this](ui::Component*) {
    e_.Edycja.PowielanieSpiralne = true;
    SetModalResult(ui::mrOk);
  };
  GroupBoxRazy.SetCaption(" Ile razy ");
  EditRazy.SetHint("Liczba powtórzeń wybranego motywu");
  EditRazy.SetText(std::to_string(std::max(s.IleRazy, 1)) + "x");
  Strzalki(UpDownRazy, EditRazy, licznikRazy_, 1, [](double v) { return std::to_string(std::max(1L, std::lround(v))) + "x"; });
  PoleZEnterem(EditRazy, LabelEnter, ButtonOK, false, false, [this] { EditRazy.SetText(ZJednostka(EditRazy.Text(), "x")); });
  // The variant of the last use; "Po promieniu o " whenever plane elements
  // were picked by an arc, and never otherwise.
  RadioButtonPoR.SetEnabled(poPromieniu);
  const std::uint8_t w = poPromieniu ? 5 : s.WariantPowielania == 5 ? 3 : s.WariantPowielania;
  RadioButtonObrot.SetChecked(w == 2);
  RadioButtonLustro.SetChecked(w == 3);
  RadioButtonPoR.SetChecked(w == 5);
  RadioButtonOdcinek.SetChecked(w == 6);
  RadioButtonLiniowy.SetChecked(w != 2 && w != 3 && w != 5 && w != 6);
  // The scaling of a translation, in space trusses and frames.
  GroupBoxSkala.SetCaption(" Skalowanie ");
  LabelBiegun.SetCaption("Biegun");
  LabelSkala.SetCaption("Skala");
  ui::Edit* biegun[] = {&EditX0, &EditY0, &EditZ0};
  ui::Edit* skale[] = {&EditsX, &EditsY, &EditsZ};
  ui::UpDown* strzalkiBieguna[] = {&UpDownX0, &UpDownY0, &UpDownZ0};
  ui::UpDown* strzalkiSkali[] = {&UpDownsX, &UpDownsY, &UpDownsZ};
  auto zero = [](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; };
  for (int i = 0; i < 3; ++i) {
    biegun[i]->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, s.BiegunSkalowania[i]) + " m");
    biegun[i]->SetHint("Współrzędna bieguna");
    Strzalki(*strzalkiBieguna[i], *biegun[i], licznikBiegun_[i], 1,
             [this, zero](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, zero(v)) + " m"; });
    PoleZEnterem(*biegun[i], LabelEnter, ButtonOK, false, true, [this, pole = biegun[i]] {
      pole->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, TekstNaLiczbe(e_.Liczby, pole->Text())) + " m");
    });
    skale[i]->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, s.SkalaPowielania[i]));
    skale[i]->SetHint(std::string("Skala dla osi ") + osie[i]);
    // A scale never goes below 0.
    Strzalki(*strzalkiSkali[i], *skale[i], licznikSkala_[i], 0.1,
             [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v < 1e-6 ? 0.0 : v); });
    PoleZEnterem(*skale[i], LabelEnter, ButtonOK, false, false, [] {});
  }
  CheckBoxXYZ.SetCaption("Skala jednakowa dla każdego kierunku");
  CheckBoxXYZ.OnClick = [this](ui::Component*) {
    const bool osobne = !CheckBoxXYZ.Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditsY, &EditsZ, &UpDownsY, &UpDownsZ, &LabelSkala})
      c->SetEnabled(osobne);
  };
  // "Przesuń elementy" of each variant, stored with its variant only.
  struct Przesuniecie {
    ui::CheckBox* pole;
    ui::RadioButton* wariant;
    bool zapisane;
  };
  const Przesuniecie przesuniecia[] = {{&CheckBoxPrzesunLi, &RadioButtonLiniowy, s.PrzesunLiniowo},
                                       {&CheckBoxPrzesunOb, &RadioButtonObrot, s.PrzesunObrotowo},
                                       {&CheckBoxPrzesunLu, &RadioButtonLustro, s.PrzesunLustrzanie},
                                       {&CheckBoxPrzesunOd, &RadioButtonOdcinek, s.PrzesunZOdcinkiem},
                                       {&CheckBoxPrzesunPoR, &RadioButtonPoR, s.PrzesunPoPromieniu}};
  for (const Przesuniecie& p : przesuniecia) {
    p.pole->SetCaption("Przesuń elementy");
    p.pole->SetChecked(p.zapisane && p.wariant->Checked());
  }
  // " Powtórzyć też ": each box where the model has what it repeats.
  GroupBoxTez.SetCaption(" Powtórzyć też ");
  CheckBoxPodp.SetCaption("Podpory");
  CheckBoxGrunt.SetCaption("Podłoże");
  CheckBoxObc.SetCaption("Obciążenie");
  const bool podpory = !e.PodporyWezlow.empty(), podloze = e.Pliki().EGR.Istnieje(),
             obciazenia = e.Naglowek().LiczbaSchematow > 0;
  for (auto [pole, jest, zapisany] : {std::tuple{&CheckBoxPodp, podpory, s.TezPodpory},
                                      std::tuple{&CheckBoxGrunt, podloze, s.TezPodloze},
                                      std::tuple{&CheckBoxObc, obciazenia, s.TezObciazenie}}) {
    pole->SetVisible(jest);
    pole->SetChecked(jest && zapisany);
    pole->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  GroupBoxTez.SetVisible(podpory || podloze || obciazenia);
  CheckBoxPokaz.SetCaption("Nie pokazu więcej");
  CheckBoxPokaz.SetChecked(s.NiePokazujOkna);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.SetHint("Przyjęcie danych i wykonanie dalszych działań");
  for (ui::CheckBox* c : {&CheckBoxPrzesunLi, &CheckBoxPrzesunOb, &CheckBoxPrzesunLu})
    c->OnClick = [this](ui::Component*) {
      PokazWariant();
      if (Przesuwa())
        for (ui::CheckBox* t : {&CheckBoxPodp, &CheckBoxGrunt, &CheckBoxObc})
          if (t->Visible()) t->SetChecked(true);
    };
  EditRazy.OnChange = [this](ui::Component*) { PokazWariant(); };
  for (ui::RadioButton* r : {&RadioButtonLiniowy, &RadioButtonObrot, &RadioButtonLustro, &RadioButtonOdcinek, &RadioButtonPoR})
    r->OnClick = [this](ui::Component*) { PokazWariant(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // "?" and Backspace on "OK" show the dialog's hint; its prompter comes
  // with the first activation; other keys on "OK" reach the main window.
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Elementy/Motyw"); };
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, nullptr, "Elementy/Motyw", [this] { ButtonOK.SetFocus(); });
  // The variants one a row, each kind's "Przesuń elementy" at the right of
  // its row; under them the groups that the variant shows, stacked as they
  // are shown (the window's height follows them).
  const auto przyrost = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 9); };
  const auto znika = [](ui::Control& c) { return ui::Item(&c).Collapse(); };
  ui::Describe(
      *this,
      {ui::Grid(3, {&RadioButtonLiniowy, ui::Empty(), &CheckBoxPrzesunLi,
                    &SpeedButtondX, przyrost(EditdX, UpDowndX), ui::Empty(),
                    &SpeedButtondY, przyrost(EditdY, UpDowndY), ui::Empty(),
                    &SpeedButtondZ, przyrost(EditdZ, UpDowndZ), ui::Empty(),
                    &RadioButtonObrot, przyrost(EditKat, UpDownKat), &CheckBoxPrzesunOb,
                    ui::Empty(), &Label2, ui::Empty(),
                    &RadioButtonLustro, ui::Empty(), &CheckBoxPrzesunLu,
                    ui::Row{ui::Space(8, 0), &CheckBoxProsto}, ui::Empty(), ui::Empty(),
                    &RadioButtonOdcinek, ui::Empty(), &CheckBoxPrzesunOd,
                    &RadioButtonPoR, przyrost(EditdR, UpDowndR), &CheckBoxPrzesunPoR}),
       &RadioButtonSpirala,
       ui::Item(ui::Group(GroupBoxRazy, {przyrost(EditRazy, UpDownRazy)})).Collapse(),
       ui::Item(ui::Group(GroupBoxSkala, {ui::Grid(2, {&LabelBiegun, &LabelSkala,
                                                       przyrost(EditX0, UpDownX0), przyrost(EditsX, UpDownsX),
                                                       przyrost(EditY0, UpDownY0), przyrost(EditsY, UpDownsY),
                                                       przyrost(EditZ0, UpDownZ0), przyrost(EditsZ, UpDownsZ)}),
                                          &CheckBoxXYZ}))
           .Collapse(),
       ui::Item(ui::Group(GroupBoxTez, {znika(CheckBoxPodp), znika(CheckBoxGrunt), znika(CheckBoxObc)})).Collapse(),
       ui::Row{&CheckBoxPokaz, &LabelEnter},
       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
  PokazWariant();
}

void TFormMotyw::Strzalki(ui::UpDown& u, ui::Edit& pole, int& licznik, double krok,
                          std::function<std::string(double)> tekst) {
  UstawLicznikStrzalek(u);
  u.OnClick = [this, &u, &pole, &licznik, krok, tekst](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    if (!StrzalkaPoliczona(u, licznik)) return;
    pole.SetText(tekst(TekstNaLiczbe(e_.Liczby, pole.Text()) + (b == ui::btNext ? krok : -krok)));
  };
}

void TFormMotyw::PokazWariant() {
  const TypModeluZadania t = e_.TypModelu();
  const bool liniowo = RadioButtonLiniowy.Checked(), obrot = RadioButtonObrot.Checked(),
             lustro = RadioButtonLustro.Checked(), promien = RadioButtonPoR.Checked();
  const bool wiersze[] = {liniowo, liniowo && PokazdY(t), liniowo && PokazdZ(t)};
  ui::Control* przyrosty[3][3] = {{&SpeedButtondX, &EditdX, &UpDowndX},
                                  {&SpeedButtondY, &EditdY, &UpDowndY},
                                  {&SpeedButtondZ, &EditdZ, &UpDowndZ}};
  for (int i = 0; i < 3; ++i)
    for (ui::Control* c : przyrosty[i]) c->SetVisible(wiersze[i]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditKat, &UpDownKat, &Label2}) c->SetVisible(obrot);
  EditdR.SetVisible(promien);
  UpDowndR.SetVisible(promien);
  const bool jeden = std::lround(TekstNaLiczbe(e_.Liczby, EditRazy.Text())) == 1;
  CheckBoxPrzesunLi.SetVisible(liniowo && jeden);
  CheckBoxPrzesunOb.SetVisible(obrot && jeden);
  CheckBoxPrzesunLu.SetVisible(lustro);
  CheckBoxPrzesunOd.SetVisible(RadioButtonOdcinek.Checked());
  CheckBoxPrzesunPoR.SetVisible(promien);
  // The perpendicular mirror needs a third point off the mirror: space
  // models only.
  CheckBoxProsto.SetVisible(lustro && ModelPrzestrzenny(t));
  GroupBoxSkala.SetVisible(liniowo && (t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D));
  // While a translation, rotation or mirror moves, " Ile razy " is hidden
  // and " Powtórzyć też " disabled.
  const bool ruch = Przesuwa();
  GroupBoxRazy.SetVisible(!ruch && (liniowo || obrot || promien));
  GroupBoxTez.SetEnabled(!ruch);
  ButtonOK.SetFocus();
}

void TFormMotyw::ButtonOKClick() {
  // A hidden increment counts as none: a plane model never leaves its plane.
  auto liczba = [this](const ui::Edit& pole) { return pole.Visible() ? TekstNaLiczbe(e_.Liczby, pole.Text()) : 0.0; };
  const double dx = liczba(EditdX), dy = liczba(EditdY), dz = liczba(EditdZ);
  const long ile = std::lround(TekstNaLiczbe(e_.Liczby, EditRazy.Text()));
  const std::uint8_t wariant = RadioButtonObrot.Checked()     ? 2
                               : RadioButtonLustro.Checked()  ? 3
                               : RadioButtonPoR.Checked()     ? 5
                               : RadioButtonOdcinek.Checked() ? 6
                                                              : 1;
  const double kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
  const double dR = TekstNaLiczbe(e_.Liczby, EditdR.Text());
  StanEdycji& s = e_.Edycja;
  s.PrzyrostX = dx;
  s.PrzyrostY = dy;
  s.PrzyrostZ = dz;
  s.PrzyrostPromienia = dR;
  s.KatPowielania = kat;
  s.WariantPowielania = wariant;
  s.NiePokazujOkna = CheckBoxPokaz.Checked();
  s.LustroProstopadle = CheckBoxProsto.Visible() && CheckBoxProsto.Checked();
  auto przesuwa = [](const ui::CheckBox& c) { return c.Visible() && c.Checked(); };
  s.PrzesunLiniowo = wariant == 1 && przesuwa(CheckBoxPrzesunLi);
  s.PrzesunObrotowo = wariant == 2 && przesuwa(CheckBoxPrzesunOb);
  s.PrzesunLustrzanie = wariant == 3 && przesuwa(CheckBoxPrzesunLu);
  s.PrzesunPoPromieniu = wariant == 5 && przesuwa(CheckBoxPrzesunPoR);
  s.PrzesunZOdcinkiem = wariant == 6 && przesuwa(CheckBoxPrzesunOd);
  s.TezPodpory = CheckBoxPodp.Checked();
  s.TezPodloze = CheckBoxGrunt.Checked();
  s.TezObciazenie = CheckBoxObc.Checked();
  if (ile >= 1 && ile <= 999) s.IleRazy = static_cast<std::int32_t>(ile);
  if ((wariant == 1 && dx == 0 && dy == 0 && dz == 0) || (wariant == 2 && kat == 0)) {
    KomunikatEdytora(e_, "UWAGA", "Brak przesunięcia", "Zadaj na nowo");
    if (wariant == 2) {
      EditKat.SetFocus();
    } else {
      for (ui::Edit* p : {&EditdX, &EditdY, &EditdZ})
        if (p->Visible() && p->Enabled()) {
          p->SetFocus();
          break;
        }
    }
    return;
  }
  if (wariant == 5 && dR == 0) {
    KomunikatEdytora(e_, "UWAGA", "Brak przesunięcia po promieniu", "Zadaj na nowo");
    EditdR.SetFocus();
    return;
  }
  if (GroupBoxRazy.Visible() && (ile < 1 || ile > 999)) {
    KomunikatEdytora(e_, "UWAGA", "Liczba powtórzeń poza zakresem", "Zadaj od 1 do 999");
    EditRazy.SetText("1x");
    return;
  }
  // The pole and the scales of a translation; one scale for every axis
  // when asked, and no scale along Y outside space models.
  if (wariant == 1) {
    ui::Edit* biegun[] = {&EditX0, &EditY0, &EditZ0};
    ui::Edit* skale[] = {&EditsX, &EditsY, &EditsZ};
    for (int i = 0; i < 3; ++i) {
      s.BiegunSkalowania[i] = TekstNaLiczbe(e_.Liczby, biegun[i]->Text());
      s.SkalaPowielania[i] = GroupBoxSkala.Visible() ? TekstNaLiczbe(e_.Liczby, skale[i]->Text()) : 1.0;
    }
    if (CheckBoxXYZ.Checked()) s.SkalaPowielania[1] = s.SkalaPowielania[2] = s.SkalaPowielania[0];
    const TypModeluZadania t = e_.TypModelu();
    if (t != TypModeluZadania::Krata3D && t != TypModeluZadania::Rama3D && t != TypModeluZadania::Powloka)
      s.SkalaPowielania[1] = 1.0;
  }
  SetModalResult(ui::mrOk);
}

bool TFormMotyw::Przesuwa() const {
  for (const ui::CheckBox* c : {&CheckBoxPrzesunLi, &CheckBoxPrzesunOb, &CheckBoxPrzesunLu})
    if (c->Visible() && c->Checked()) return true;
  return false;
}

void UstawLicznikStrzalek(ui::UpDown& u) {
  u.Min = -100;
  u.Max = 100;
  u.Increment = 1;
  u.Wrap = false;
  u.SetPosition(0);
}

bool StrzalkaPoliczona(const ui::UpDown& u, int& poprzednia) {
  const bool ruch = u.Position() != poprzednia;
  poprzednia = u.Position();
  return ruch;
}

TFormRazemAuto::TFormRazemAuto(Edytor& e, double promien) : Form("TFormRazemAuto"), e_(e) {
  SetCaption("Razem węzły ");
  SuflerPrzyOtwarciu(e_, *this, "Węzły/Razem");
  SetBorderStyle(ui::bsDialog);
  LabelPromien.SetCaption("Promień sąsiedztwa");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  CheckBoxSrednie.SetCaption("Średnie z wybranych");
  CheckBoxSrednie.SetChecked(true);
  // The only option: it cannot be cleared.
  CheckBoxSrednie.OnClick = [this](ui::Component*) {
    if (!CheckBoxSrednie.Checked()) CheckBoxSrednie.SetChecked(true);
  };
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  ui::Describe(*this, {ui::Row{&LabelPromien, ui::Spin(EditPromien, UpDownPromien, 9)}, &LabelEnter, &CheckBoxSrednie,
                       ui::Row{&ButtonOK, &SpeedButtonAnuluj}});
  EditPromien.SetText(FormatujWartosc(e_.Liczby, 0, 4, 2, promien) + " m");
  UstawLicznikStrzalek(UpDownPromien);
  EditPromien.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditPromien.SetText(FormatujWartosc(e_.Liczby, 0, 4, 2, TekstNaLiczbe(e_.Liczby, EditPromien.Text())) + " m");
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  UpDownPromien.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    if (!StrzalkaPoliczona(UpDownPromien, licznik_)) return;
    const double r = TekstNaLiczbe(e_.Liczby, EditPromien.Text()) + (b == ui::btNext ? 0.01 : -0.01);
    EditPromien.SetText(FormatujWartosc(e_.Liczby, 0, 4, 2, std::max(r, 0.01)) + " m");
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    Promien = TekstNaLiczbe(e_.Liczby, EditPromien.Text());
    SetModalResult(ui::mrOk);
  };
}

void KlawiszeOK(const Edytor& e, ui::Form& f, ui::Button& ok, ui::SpeedButton& pomoc, std::function<void(ui::KeyChar&)> klawisz,
                const std::string& haslo) {
  ok.OnKeyPress = [&pomoc, klawisz](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      pomoc.Click();
    } else if (klawisz) {
      klawisz(k);
    }
  };
  f.OnActivate = [&ok, haslo, raz = false, &e](ui::Component*) mutable {
    // Closing the hint activates the dialog again: once is enough.
    if (!raz) {
      raz = true;
      Sufler(e, haslo);
    }
    ok.SetFocus();
  };
}

namespace {

// The editing dialogs of a 3-D frame as they open (the division with its
// unequal pieces shown).
template <class FDialogiEdycji, class... A>
std::unique_ptr<ui::FormSample> ProbkaEdycji(void (*zaznacz)(FDialogiEdycji&), A... a) {
  return ui::MakeSample<Edytor>([=](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    auto f = std::make_unique<FDialogiEdycji>(e, a...);
    if (zaznacz) zaznacz(*f);
    return f;
  });
}
const ui::FormRegistration kRejestracjaPretowRamy{"Tobrin6", "TFormPrzRamy",
                                                   [] { return ProbkaEdycji<TFormPrzRamy>(nullptr); }};
const ui::FormRegistration kRejestracjaPodzialuBelek{"Tobrin6", "TFormPodzBelek", [] {
  return ProbkaEdycji<TFormPodzBelek>(+[](TFormPodzBelek& f) { f.SpeedButton.Click(); });
}};
const ui::FormRegistration kRejestracjaRazemAuto{"Tobrin6", "TFormRazemAuto",
                                                  [] { return ProbkaEdycji<TFormRazemAuto>(nullptr, 0.05); }};
// The translation of a motif of bars, its scaling group shown.
const ui::FormRegistration kRejestracjaMotywu{"Tobrin6", "TFormMotyw",
                                              [] { return ProbkaEdycji<TFormMotyw>(nullptr, true, false, false); }};

}  // namespace

}  // namespace qd6::edytor
