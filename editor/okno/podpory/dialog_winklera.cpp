#include "editor/okno/podpory/dialog_winklera.h"
#include "common/liczby_pola.h"

#include <filesystem>
#include <functional>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "platform/pliki.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

std::string WartoscDialogWinklera(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 4, v) + jednostka; }

}  // namespace

void PolaGranicPodloza::Ustaw(const Edytor& e, ui::Label& napis, ui::Button& ok, double prog) const {
  auto odrywanie = [prog](double v) { return v > -prog ? 0.0 : v; };
  auto kpa = [&e](double v) { return WartoscDialogWinklera(e, v, " kPa"); };
  auto ujemna = [&e](ui::Edit& p) {
    double v = TekstNaLiczbe(e.Liczby, p.Text());
    if (v > 0) v = -v;
    p.SetText(WartoscDialogWinklera(e, v, " kPa"));
  };
  PoleLiczbowe(e, Jg, UpDownJg, napis, ok, true, 1, odrywanie, kpa, ujemna);
  PoleLiczbowe(e, Og, UpDownOg, napis, ok, true, 1, odrywanie, kpa, ujemna);
  PoleLiczbowe(e, Od, UpDownOd, napis, ok, false, 1, [](double v) { return v < 1 ? 1.0 : v; }, kpa, [](ui::Edit&) {});
  PoleLiczbowe(e, Mi, UpDownMi, napis, ok, false, 0.1, [](double v) { return v < 0.1 ? 0.1 : v; },
               [&e](double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }, [](ui::Edit&) {});
}

void PoleLiczbowe(const Edytor& e, ui::Edit& pole, ui::UpDown& strzalki, ui::Label& napis, ui::Button& ok, bool ujemne, double krok,
                  std::function<double(double)> granica, std::function<std::string(double)> pokaz,
                  std::function<void(ui::Edit&)> enter) {
  strzalki.OnClick = [&, krok, granica, pokaz](ui::Component*, ui::UDBtnType b) {
    napis.SetVisible(false);
    pole.SetText(pokaz(granica(TekstNaLiczbe(e.Liczby, pole.Text()) + (b == ui::btNext ? krok : -krok))));
    ok.SetFocus();
  };
  pole.OnKeyPress = [&, ujemne, enter](ui::Component*, ui::KeyChar& k) {
    napis.SetVisible(true);
    if (k == '\r') {
      k = 0;
      napis.SetVisible(false);
      enter(pole);
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, ujemne, k);
  };
}

void PoleMiejscDziesietnych(const Edytor& e, ui::Edit& pole, ui::UpDown& strzalki, ui::Label& napis, ui::Button& ok,
                            std::function<void()> wypisz) {
  strzalki.OnClick = [&, wypisz](ui::Component*, ui::UDBtnType b) {
    napis.SetVisible(false);
    const int v = static_cast<int>(TekstNaLiczbe(e.Liczby, pole.Text())) + (b == ui::btNext ? 1 : -1);
    pole.SetText(std::to_string(std::max(-1, v)));
    wypisz();
    ok.SetFocus();
  };
  pole.OnKeyPress = [&, wypisz](ui::Component*, ui::KeyChar& k) {
    napis.SetVisible(true);
    if (k == '\r') {
      k = 0;
      napis.SetVisible(false);
      wypisz();
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
  };
}


void PrzyciskiDialogu(ui::Label& napis, ui::Button& ok, ui::SpeedButton& anuluj, const char* podpowiedzOK,
                      const char* podpowiedzAnuluj) {
  napis.SetCaption("Zakończ klawiszem Enter");
  napis.SetVisible(false);
  ok.SetCaption("OK");
  ok.SetHint(podpowiedzOK);
  if (ui::Form* f = ok.OwnerForm()) EnterKonczyPola(*f, ok);
  anuluj.SetCaption("Anuluj");
  anuluj.SetHint(podpowiedzAnuluj);
}

void PoradaPodloza(const Edytor& e, ui::Form& f, ui::SpeedButton& pomoc, ui::Button& ok, const char* haslo,
                   bool backspace) {
  PoradaDialogu(e, f, pomoc, ok, haslo, haslo);
  if (backspace) KlawiszeNaOK(e, ok, pomoc);
  else KlawiszeOKDoOkna(e, ok);
}

void PoleDialogu::UstawTeksty() const {
  l->SetCaption(napis);
  e->SetText(tekst);
  if (*podpowiedz) e->SetHint(podpowiedz);
}

void WierszOpisu(ui::Label& napis, ui::Edit& opis, ui::SpeedButton& zeruj, ui::Button& ok) {
  napis.SetCaption("Opis");
  zeruj.SetCaption("Z");
  zeruj.SetVisible(false);
  zeruj.OnClick = [&opis](ui::Component*) { opis.SetText(""); };
  opis.OnChange = [&opis, &zeruj](ui::Component*) { zeruj.SetVisible(!opis.Text().empty()); };
  opis.OnKeyPress = [&ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ok.SetFocus();
  };
}

TFormWinkler::TFormWinkler(Edytor& e, const TPodloze& t, const UkladDialoguWinklera& u)
    : Form("TFormWinkler"), prog_(u.ProgZera), czytaj_(u.Czytaj), e_(e) {
  SetCaption("Podłoże Winklera");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  WierszOpisu(Label1, EditOpis, SpeedButton1, ButtonOK);
  ZbudujPoleSztywnosci();
  ZbudujPoleDlugosci(u);
  ZbudujPoleStycznej(u);
  ZbudujStrony(u);
  ZbudujGrupeNieliniowa(u);
  PodlaczPrzyciski(u);
  WypelnijZOpisu(t, u);
  CheckBoxStyczna.OnClick(&CheckBoxStyczna);
  Nieliniowe();
  Uklad();
}

// The normal stiffness: at least 10 MPa/m by the arrows, 0 typed becomes 10.
void TFormWinkler::ZbudujPoleSztywnosci() {
  Label2.SetCaption("Sztywność podłoża");
  EditC.SetText("10 MPa/m");
  EditC.SetHint("Współczynnik sztywności podłoża Winklera");
  PoleLiczbowe(e_, EditC, UpDownC, LabelEnter, ButtonOK, false, 10, [](double v) { return v < 10 ? 10.0 : v; },
               [this](double v) { return WartoscDialogWinklera(e_, v, "MPa/m"); },
               [this](ui::Edit& p) {
                 double v = TekstNaLiczbe(e_.Liczby, p.Text());
                 if (v == 0) v = 10;
                 p.SetText(WartoscDialogWinklera(e_, v, " MPa/m"));
               });
}

// The greatest bar length (bars only): longer bars are divided.
void TFormWinkler::ZbudujPoleDlugosci(const UkladDialoguWinklera& u) {
  Label3.SetCaption("Maks.długość pręta ");
  EditMin.SetText("1 m");
  EditMin.SetHint("Dłuższe elementy zostaną podzielona");
  PoleLiczbowe(e_, EditMin, UpDownMin, LabelEnter, ButtonOK, false, 0.5, [](double v) { return v < 0.5 ? 0.5 : v; },
               [this](double v) { return WartoscDialogWinklera(e_, v, " m"); }, [](ui::Edit& p) { p.SetText(p.Text() + " m"); });
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label3, &EditMin, &UpDownMin}) c->SetVisible(u.Prety);
}

// The tangential stiffness, as a multiple of C; 0 typed switches it off.
void TFormWinkler::ZbudujPoleStycznej(const UkladDialoguWinklera& u) {
  CheckBoxStyczna.SetCaption("Sztywność styczna");
  EditSt.SetText("x0,5");
  EditSt.SetHint("Sztywność styczna podłoża");
  PoleLiczbowe(e_, EditSt, UpDownSt, LabelEnter, ButtonOK, false, 0.1, [](double v) { return v < 0 ? 0.1 : v; },
               [this](double v) { return "x" + FormatujPole(e_.Liczby, 0, 4, 4, v); },
               [this](ui::Edit& p) {
                 const double v = TekstNaLiczbe(e_.Liczby, p.Text().substr(p.Text().rfind('x') == 0 ? 1 : 0));
                 const bool jest = v > 0;
                 EditSt.SetVisible(jest);
                 UpDownSt.SetVisible(jest);
                 CheckBoxStyczna.SetChecked(jest);
                 if (jest) p.SetText("x" + FormatujPole(e_.Liczby, 0, 4, 4, v));
               });
  CheckBoxStyczna.OnClick = [this](ui::Component*) {
    const bool z = CheckBoxStyczna.Checked();
    EditSt.SetVisible(z);
    UpDownSt.SetVisible(z);
    CheckBoxZtarciem.SetVisible(z);
    EditMi.SetVisible(z && CheckBoxZtarciem.Checked());
    UpDownMi.SetVisible(EditMi.Visible());
  };
  CheckBoxStyczna.SetVisible(u.Styczna);
  CheckBoxStyczna.SetChecked(u.Styczna && u.StycznaZaznaczona);
  EditSt.SetVisible(CheckBoxStyczna.Visible() && CheckBoxStyczna.Checked());
  UpDownSt.SetVisible(EditSt.Visible());
}

// The side of a shell the subsoil lies on.
void TFormWinkler::ZbudujStrony(const UkladDialoguWinklera& u) {
  RadioButtonYellow.SetCaption("Strona żółta");
  RadioButtonGreen.SetCaption("Strona zielona");
  RadioButtonYellow.SetChecked(true);
  for (ui::RadioButton* r : {&RadioButtonYellow, &RadioButtonGreen}) {
    r->SetVisible(u.Strony);
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
}

// "M" and its " Nieliniowe " group: one-sided or limited subsoil with its
// limits (the lift-off limit is never positive) and friction.
void TFormWinkler::ZbudujGrupeNieliniowa(const UkladDialoguWinklera& u) {
  SpeedButtonNielin.SetCaption("M");
  SpeedButtonNielin.SetHint("Cechy nieliniowe");
  SpeedButtonNielin.SetGroupIndex(7);
  SpeedButtonNielin.SetAllowAllUp(true);
  SpeedButtonNielin.SetVisible(u.Nieliniowe);
  SpeedButtonNielin.OnClick = [this](ui::Component*) {
    Uklad();
    ButtonOK.SetFocus();
  };
  GroupBoxNielin.SetCaption(" Nieliniowe ");
  RadioButtonJedno.SetCaption("Jednostronne");
  RadioButtonOgran.SetCaption("Ograniczone");
  LabelGora.SetCaption("W górę");
  LabelDol.SetCaption("W dół");
  EditJg.SetText("0 kPa");
  EditOg.SetText("0 kPa");
  EditOd.SetText("1 kPa");
  for (ui::Edit* p : {&EditJg, &EditOg}) p->SetHint("Wartość granicznego naprężenia przy odrywaniu");
  EditOd.SetHint("Wartość granicy plastyczności podłoża");
  CheckBoxZtarciem.SetCaption("Z tarciem ");
  EditMi.SetText("0,1");
  EditMi.SetHint("Współczynnik tarcia dla składowej stycznej");
  PolaGranicPodloza{EditJg, UpDownJg, EditOg, UpDownOg, EditOd, UpDownOd, EditMi, UpDownMi}.Ustaw(e_, LabelEnter,
                                                                                                ButtonOK, prog_);
  SpeedButtonUsun.SetCaption("Usuń");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonJedno, &RadioButtonOgran, &CheckBoxZtarciem})
    c->OnClick = [this](ui::Component*) {
      Nieliniowe();
      ButtonOK.SetFocus();
    };
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis nieliniowy?", "", "Tak", "Nie")) {
      RadioButtonJedno.SetChecked(false);
      RadioButtonOgran.SetChecked(false);
      CheckBoxZtarciem.SetChecked(false);
      for (ui::Control* c : std::initializer_list<ui::Control*>{&EditJg, &UpDownJg, &EditOg, &UpDownOg, &EditOd,
                                                                &UpDownOd, &EditMi, &UpDownMi})
        c->SetEnabled(false);
      SpeedButtonNielin.SetDown(false);
      Uklad();
    }
    ButtonOK.SetFocus();
  };
}

// "Czytaj z pliku", "Dla wszystkich opisów", OK (which checks the
// stiffness) and "Anuluj".
void TFormWinkler::PodlaczPrzyciski(const UkladDialoguWinklera& u) {
  SpeedButtonCzytaj.SetCaption("Czytaj z pliku");
  SpeedButtonCzytaj.SetVisible(static_cast<bool>(czytaj_));
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) { Czytaj(); };
  OpenDialog.Filter = "*.TXT|*.TXT";
  CheckBoxAll.SetCaption("Dla wszystkich opisów");
  CheckBoxAll.SetVisible(u.Zmiana && u.WieleOpisow && !czytaj_);
  CheckBoxAll.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };

  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  EnterKonczyPola(*this, ButtonOK);
  PoradaPodloza(e_, *this, SpeedButtonHelp, ButtonOK, "Podłoże Winklera/Opis", false);
  // The description, the stiffness with "M", the greatest bar length, the
  // tangential stiffness and the shell's side; " Nieliniowe " while "M" is
  // down and "Dla wszystkich opisów" where it is offered give their room up
  // otherwise.
  const auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 12); };
  ui::Describe(
      *this,
      {ui::Row{&Label1, ui::Chars(EditOpis, 28), &SpeedButton1},
       ui::Grid(3, {&Label2, pole(EditC, UpDownC), &SpeedButtonNielin, &Label3, pole(EditMin, UpDownMin), ui::Empty(),
                    &CheckBoxStyczna, pole(EditSt, UpDownSt), ui::Empty(), &RadioButtonYellow, &RadioButtonGreen, ui::Empty()}),
       ui::Item(ui::Group(GroupBoxNielin,
                          ui::Grid(3, {ui::Empty(), &LabelGora, &LabelDol, &RadioButtonJedno, ui::Spin(EditJg, UpDownJg, 8),
                                       ui::Empty(), &RadioButtonOgran, ui::Spin(EditOg, UpDownOg, 8), ui::Spin(EditOd, UpDownOd, 8),
                                       &CheckBoxZtarciem, ui::Spin(EditMi, UpDownMi, 8), &SpeedButtonUsun})))
           .Collapse(),
       ui::Item(&CheckBoxAll).Collapse(), &LabelEnter,
       ui::Row{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonCzytaj, ui::Stretch(), &SpeedButtonHelp}});
  ButtonOK.OnClick = [this](ui::Component*) {
    if (SprawdzPodlozeWinklera(e_, Dane())) SetModalResult(ui::mrOk);
    else EditC.SetFocus();
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
}

// A stored description: its values; the tangential value always starts at
// its default, and "M" stays up.
void TFormWinkler::WypelnijZOpisu(const TPodloze& t, const UkladDialoguWinklera& u) {
  if (t.C <= 0) return;
  EditOpis.SetText(t.Opis.Tekst());
  EditC.SetText(FormatujPole(e_.Liczby, 0, 4, 4, t.C) + "MPa/m");
  if (CheckBoxStyczna.Visible()) CheckBoxStyczna.SetChecked(t.Styczne != 0);
  if (t.Wartosc68 > 0) EditMin.SetText(FormatujPole(e_.Liczby, 0, 4, 4, t.Wartosc68) + "m");
  if (t.Jednostronne) {
    RadioButtonJedno.SetChecked(true);
    EditJg.SetText(WartoscDialogWinklera(e_, t.GranicaOdrywania, " kPa"));
  } else if (t.Ograniczone) {
    RadioButtonOgran.SetChecked(true);
    EditOg.SetText(WartoscDialogWinklera(e_, t.GranicaOdrywania, " kPa"));
    EditOd.SetText(WartoscDialogWinklera(e_, t.GranicaNosnosci, " kPa"));
  }
  if (t.Wartosc80 > 0) {
    CheckBoxZtarciem.SetChecked(true);
    EditMi.SetText(FormatujPole(e_.Liczby, 0, 4, 4, t.Wartosc80));
  }
  if (u.Strony) (t.Wartosc64 > 0 ? RadioButtonGreen : RadioButtonYellow).SetChecked(true);
  // The record holds the tangential stiffness itself: a change starts
  // from its ratio to C, so that a new C keeps that ratio.
  if (u.Zmiana && t.Wartosc52 > 0) EditSt.SetText("x" + FormatujPole(e_.Liczby, 0, 4, 4, t.Wartosc52 / t.C));
}

void TFormWinkler::Nieliniowe() {
  const bool j = RadioButtonJedno.Checked(), o = RadioButtonOgran.Checked();
  LabelGora.SetVisible(j || o);
  LabelDol.SetVisible(o);
  EditJg.SetVisible(j);
  UpDownJg.SetVisible(j);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditOg, &UpDownOg, &EditOd, &UpDownOd}) c->SetVisible(o);
  CheckBoxZtarciem.SetVisible(CheckBoxStyczna.Visible() && CheckBoxStyczna.Checked());
  EditMi.SetVisible(CheckBoxZtarciem.Visible() && CheckBoxZtarciem.Checked());
  UpDownMi.SetVisible(EditMi.Visible());
  SpeedButtonUsun.SetVisible(j || o || CheckBoxZtarciem.Checked());
}

void TFormWinkler::Czytaj() {
  const int plaskie = czytaj_();
  OpenDialog.InitialDir = platform::GetCurrentFolder();
  // Leaving the file dialog takes the values as they stand.
  if (!OpenDialog.Execute()) {
    SetModalResult(ui::mrOk);
    return;
  }
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(OpenDialog.FileName, linie)) {
    KomunikatEdytora(e_, "BŁĄD", "Błąd odczytu pliku", std::filesystem::path(OpenDialog.FileName).filename().string(), "OK",
                     "");
    return;
  }
  std::string opis;
  const bool zgodny = SztywnosciZTekstu(e_, linie, plaskie, opis, SztywnosciElementow);
  EditOpis.SetText(opis);
  if (!zgodny) {
    KomunikatEdytora(e_, "BŁĄD", "Niezgodny opis podłoża z liczbą elementów", "", "OK", "");
    return;
  }
  SetModalResult(ui::mrOk);
}

void TFormWinkler::Uklad() {
  const bool m = SpeedButtonNielin.Visible() && SpeedButtonNielin.Down();
  GroupBoxNielin.SetVisible(m);
}

DanePodlozaWinklera TFormWinkler::Dane() const {
  DanePodlozaWinklera d;
  d.Opis = EditOpis.Text();
  d.C = TekstNaLiczbe(e_.Liczby, EditC.Text());
  const std::string st = EditSt.Text();
  d.Styczna = TekstNaLiczbe(e_.Liczby, st.rfind('x', 0) == 0 ? st.substr(1) : st);
  if (EditMin.Visible()) d.MaksymalnaDlugosc = TekstNaLiczbe(e_.Liczby, EditMin.Text());
  d.ZeStyczna = CheckBoxStyczna.Visible() && CheckBoxStyczna.Checked();
  d.StronaZielona = RadioButtonGreen.Visible() && RadioButtonGreen.Checked();
  if (SpeedButtonNielin.Visible() && SpeedButtonNielin.Down()) {
    d.Jednostronne = RadioButtonJedno.Checked();
    d.Ograniczone = RadioButtonOgran.Checked();
    if (d.Jednostronne) d.GranicaOdrywania = TekstNaLiczbe(e_.Liczby, EditJg.Text());
    if (d.Ograniczone) {
      d.GranicaOdrywania = TekstNaLiczbe(e_.Liczby, EditOg.Text());
      d.GranicaNosnosci = TekstNaLiczbe(e_.Liczby, EditOd.Text());
    }
    if (CheckBoxZtarciem.Visible() && CheckBoxZtarciem.Checked()) d.Tarcie = TekstNaLiczbe(e_.Liczby, EditMi.Text());
  }
  d.DlaWszystkich = CheckBoxAll.Visible() && CheckBoxAll.Checked();
  return d;
}

namespace {

// The Winkler dialog of a shell: the tangential stiffness, the sides, "M"
// down with its group, for several descriptions at once.
const ui::FormRegistration kRejestracjaWinklera{"Tobrin6", "TFormWinkler", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    UkladDialoguWinklera u;
    u.Styczna = u.StycznaZaznaczona = u.Strony = u.Nieliniowe = true;
    u.Zmiana = u.WieleOpisow = true;
    auto f = std::make_unique<TFormWinkler>(e, TPodloze{}, u);
    f->SpeedButtonNielin.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
