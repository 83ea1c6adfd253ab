#include "results/okno/dialogi_widoku.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "common/rejestr.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// The keys of a number field: Enter completes it and moves to OK.
void KlawiszLiczby(ui::KeyChar& k, bool calkowite, ui::Label* enter, ui::Button& ok) {
  if (k == '\r') {
    k = 0;
    if (enter) enter->SetVisible(false);
    ok.SetFocus();
    return;
  }
  FiltrujZnakLiczby(calkowite, false, k);
  if (enter && k != 0) enter->SetVisible(true);
}

void Przyciski(const Wyniki& w, ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj) {
  ok.SetCaption("OK");
  anuluj.SetCaption("Anuluj");
  ok.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrOk); };
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  ok.OnKeyPress = [&w](ui::Component*, ui::KeyChar& k) {
    if (w.Sufler.ButtonZamknijKeyPress) w.Sufler.ButtonZamknijKeyPress(k);
  };
}

bool FokusNaOK() {
  bool f = false;
  return CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", f) && f;
}

}  // namespace

int PokazWMiejscu(const Wyniki& w, ui::Form& f) {
  f.SetLeft(w.Sufler.PolozenieDialogu.X);
  f.SetTop(w.Sufler.PolozenieDialogu.Y);
  const int wynik = f.ShowModal();
  w.Sufler.PolozenieDialogu = {f.Left(), f.Top()};
  return wynik;
}

void PrzygotujOknoObszaru(const Wyniki& w, TFormObszar& d) {
  d.Skroty = [&w](ui::KeyChar& k) {
    if (w.Sufler.ButtonZamknijKeyPress) w.Sufler.ButtonZamknijKeyPress(k);
  };
  d.Porada = [&w] { PokazOpisHasla(w.Sufler, 2, "Pokaż/Pole robocze"); };
  d.OnActivate = [&w, &d](ui::Component*) {
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Pokaż/Pole robocze");
    if (FokusNaOK())
      d.ButtonOK.SetFocus();
    else
      d.EditObszar.SetFocus();
  };
}

TFormMnoznik::TFormMnoznik(const Wyniki& w) : Form("TFormMnoznik"), w_(w) {
  SetCaption("Mnożnik");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  UpDownMnoz.Min = -1000000;
  UpDownMnoz.Max = 1000000;
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  Przyciski(w_, *this, ButtonOK, SpeedButtonAnuluj);
  ui::Describe(*this, {ui::Row{ui::Spin(EditMnoz, UpDownMnoz, 13), &LabelEnter},
                       ui::Buttons{ui::Item(&SpeedButtonAnuluj).MinWidth(80), ui::Item(&ButtonOK).MinWidth(80)}});
  EditMnoz.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszLiczby(k, false, &LabelEnter, ButtonOK); };
  UpDownMnoz.OnClick = [&w, this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(w.Liczby, EditMnoz.Text());
    if (Widoki) {
      v += b == ui::btNext ? 1 : -1;
      if (std::fabs(v) < 0.000001) v = 0;
    } else {
      v = b == ui::btNext ? v * 10 : v / 10;
    }
    EditMnoz.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, v));
  };
  OnActivate = [this](ui::Component*) {
    if (FokusNaOK())
      ButtonOK.SetFocus();
    else
      EditMnoz.SetFocus();
  };
}

TFormSkalaU::TFormSkalaU(Wyniki& w) : Form("TFormSkalaU") {
  SetCaption("Skala ugięć");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Krok analizy [m]");
  CheckBoxStala.SetCaption("Stała dla wszystkich");
  CheckBoxStala.SetHint("Stałe powiększenie");
  Label3.SetCaption("wariantów");
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetVisible(false);
  // A pair of arrows at x with its hint and the labels of its two senses
  // at (xe, ye) and below.
  auto strzalki = [](ui::UpDown& u, const char* porada, ui::Label& gora, const char* g, ui::Label& dol, const char* d) {
    u.SetHint(porada);
    u.Min = -1000000;
    u.Max = 1000000;
    gora.SetCaption(g);
    dol.SetCaption(d);
  };
  strzalki(UpDown, "Dwukrotna zmiana powiększenia", LabelRazy, "x2", LabelPrzez, "/2");
  strzalki(UpDownPlus, "Przyrosty arytmetyczne", LabelPlus, "(+)", LabelMinus, "(-)");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownPlus, &LabelPlus, &LabelMinus}) c->SetVisible(false);
  EditSkala.SetHint("Wartość powiększenia");
  Przyciski(w, *this, ButtonOk, SpeedButtonAnuluj);
  ButtonOk.SetHint("Zamykanie okna");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  // The step with its arrows and their senses; the arithmetic arrows, shown
  // on demand, between the step and the doubling ones, their senses beside
  // "wariantów"; the Enter prompt under the step; the buttons at the foot.
  ui::Describe(*this, {ui::Row{&Label1,
                               ui::Row{ui::Chars(EditSkala, 12), ui::Item(&UpDownPlus).Collapse(), &UpDown}.Gap(0),
                               ui::Column{&LabelRazy, &LabelPrzez}.Gap(1)},
                       ui::Row{&CheckBoxStala, &Label3, ui::Column{&LabelPlus, &LabelMinus}.Gap(1)},
                       ui::Row{ui::Stretch(), &LabelEnter},
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Stretch(),
                                   ui::Item(&SpeedButtonAnuluj).MinWidth(80), ui::Item(&ButtonOk).MinWidth(80)}});
  SpeedButtonHelp.OnClick = [this, &w](ui::Component*) {
    PokazOpisHasla(w.Sufler, 2, Haslo);
    ButtonOk.SetFocus();
  };
  ButtonOk.OnKeyPress = [this, &w](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  EditSkala.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszLiczby(k, false, &LabelEnter, ButtonOk); };
  UpDown.OnClick = [this, &w](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double v = TekstNaLiczbe(w.Liczby, EditSkala.Text()) * (b == ui::btNext ? 2.0 : 0.5);
    EditSkala.SetText(FormatujWartosc(w.Liczby, 0, 8, 2, v) + Jednostka);
    if (Zastosuj) Zastosuj(v);
    ButtonOk.SetFocus();
  };
}

void TFormSkalaU::PokazPrzyrosty() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownPlus, &LabelPlus, &LabelMinus}) c->SetVisible(true);
}

void PodepnijPoleLiczby(const Wyniki& w, ui::Edit& e, ui::UpDown& u, ui::Label& labelEnter, ui::Button& ok, double krok,
                        double najmniej, std::string jednostka, std::function<void()> enter) {
  u.OnClick = [&w, &e, &labelEnter, &ok, krok, najmniej, jednostka](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(w.Liczby, e.Text()) + (b == ui::btNext ? krok : -krok);
    e.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, std::max(v, najmniej)) + jednostka);
    labelEnter.SetVisible(false);
    ok.SetFocus();
  };
  e.OnKeyPress = [&labelEnter, &ok, enter = std::move(enter)](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      labelEnter.SetVisible(false);
      if (enter)
        enter();
      else
        ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    labelEnter.SetVisible(true);
  };
}

namespace {

const ui::FormRegistration kRejestracjaMnoznika = RejestracjaFormy<TFormMnoznik>("TFormMnoznik");
// With its arithmetic arrows shown: the widest it gets.
const ui::FormRegistration kRejestracjaSkaliUgiec{"Varnel6", "TFormSkalaU", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormSkalaU>(w);
    f->PokazPrzyrosty();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
