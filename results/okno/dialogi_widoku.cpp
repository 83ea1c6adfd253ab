#include "results/okno/dialogi_widoku.h"

#include <algorithm>
#include <cmath>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/okno_wartosci.h"
#include "common/rejestr.h"
#include "results/wyniki.h"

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

void Przyciski(const Wyniki& w, ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj, int y) {
  ok.SetCaption("OK");
  ok.SetBounds(f.ClientWidth() - 88, y, 80, 25);
  anuluj.SetCaption("Anuluj");
  anuluj.SetBounds(f.ClientWidth() - 176, y, 80, 25);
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
  SetClientSize(220, 90);
  EditMnoz.SetBounds(8, 12, 100, 21);
  UpDownMnoz.SetBounds(108, 12, 16, 21);
  UpDownMnoz.Min = -1000000;
  UpDownMnoz.Max = 1000000;
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetBounds(130, 16, 90, 13);
  LabelEnter.SetVisible(false);
  Przyciski(w_, *this, ButtonOK, SpeedButtonAnuluj, 56);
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
  SetClientSize(276, 116);
  Label1.SetCaption("Krok analizy [m]");
  Label1.SetBounds(8, 10, 120, 13);
  EditSkala.SetBounds(130, 6, 100, 21);
  CheckBoxStala.SetCaption("Stała dla wszystkich");
  CheckBoxStala.SetHint("Stałe powiększenie");
  CheckBoxStala.SetBounds(8, 36, 136, 17);
  Label3.SetCaption("wariantów");
  Label3.SetBounds(146, 38, 62, 13);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.SetBounds(130, 60, 100, 13);
  LabelEnter.SetVisible(false);
  // A pair of arrows at x with its hint and the labels of its two senses
  // at (xe, ye) and below.
  auto strzalki = [](ui::UpDown& u, int x, const char* porada, ui::Label& gora, const char* g, ui::Label& dol,
                     const char* d, int xe, int ye) {
    u.SetBounds(x, 6, 16, 21);
    u.SetHint(porada);
    u.Min = -1000000;
    u.Max = 1000000;
    gora.SetCaption(g);
    gora.SetBounds(xe, ye, 20, 13);
    dol.SetCaption(d);
    dol.SetBounds(xe, ye + 14, 20, 13);
  };
  strzalki(UpDown, 230, "Dwukrotna zmiana powiększenia", LabelRazy, "x2", LabelPrzez, "/2", 250, 6);
  strzalki(UpDownPlus, 214, "Przyrosty arytmetyczne", LabelPlus, "(+)", LabelMinus, "(-)", 214, 36);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownPlus, &LabelPlus, &LabelMinus}) c->SetVisible(false);
  EditSkala.SetHint("Wartość powiększenia");
  Przyciski(w, *this, ButtonOk, SpeedButtonAnuluj, 82);
  ButtonOk.SetHint("Zamykanie okna");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonHelp.SetBounds(8, 82, 25, 25);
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
  EditSkala.SetWidth(80);
  UpDownPlus.SetLeft(EditSkala.Left() + EditSkala.Width());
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

}  // namespace qd6::wyniki
