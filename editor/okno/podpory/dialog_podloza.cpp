#include "editor/okno/podpory/dialog_podloza.h"
#include "common/liczby_pola.h"

#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string WartoscDialogPodloza(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 4, v) + jednostka; }

}  // namespace

TFormWinkler3R::TFormWinkler3R(Edytor& e, const TPodloze& t, bool konwencjaEN) : Form("TFormWinkler3R"), e_(e) {
  SetCaption("Podłoże Winklera");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  WierszOpisu(Label1, EditOpis, SpeedButton1, ButtonOK);

  struct Wiersz {
    ui::Label* l;
    ui::Edit* e;
    ui::UpDown* u;
    ui::SpeedButton* z;
    const char* opis;
  } wiersze[3] = {{&Label4, &EditCx, &UpDownCx, &SpeedButtonX, "Sztywność Cx`"},
                  {&Label2, &EditCy, &UpDownCy, &SpeedButtonY, "Sztywność Cy`"},
                  {&Label3, &EditCz, &UpDownCz, &SpeedButtonZ, "Sztywność Cz`"}};
  for (int i = 0; i < 3; ++i) {
    Wiersz w = wiersze[i];
    w.l->SetCaption(w.opis);
    w.e->SetText("10 MPa/m");
    w.z->SetCaption("Z");
    w.z->SetHint("Zerowanie");
    w.z->OnClick = [this, w](ui::Component*) {
      w.e->SetText("0,0");
      if (w.e == &EditCx) CheckBoxPal.SetVisible(false);
      ButtonOK.SetFocus();
    };
    w.u->OnClick = [this, w](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      double v = TekstNaLiczbe(e_.Liczby, w.e->Text()) + (b == ui::btNext ? 10 : -10);
      if (!(v > 0)) v = 10;
      w.e->SetText(WartoscDialogPodloza(e_, v, " MPa/m"));
      ButtonOK.SetFocus();
    };
    w.e->OnKeyPress = [this, w](ui::Component*, ui::KeyChar& k) {
      LabelEnter.SetVisible(true);
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        w.e->SetText(WartoscDialogPodloza(e_, TekstNaLiczbe(e_.Liczby, w.e->Text()), " MPa/m"));
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
    };
  }
  EditCx.OnChange = [this](ui::Component*) { CheckBoxPal.SetVisible(!EditCx.Text().empty()); };
  Label5.SetCaption("Maksymalna długość pręta");
  EditMin.SetText("1 m");
  UpDownMin.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    double v = TekstNaLiczbe(e_.Liczby, EditMin.Text()) + (b == ui::btNext ? 0.5 : -0.5);
    if (v < 0.5) v = 0.5;
    EditMin.SetText(WartoscDialogPodloza(e_, v, " m"));
    ButtonOK.SetFocus();
  };
  EditMin.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditMin.SetText(WartoscDialogPodloza(e_, TekstNaLiczbe(e_.Liczby, EditMin.Text()), " m"));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  CheckBoxPal.SetCaption("Pal");
  CheckBoxPal.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  CheckBoxUkl.SetCaption("Pokaż układy współrzędnych w prętach");
  ButtonOK.SetCaption("OK");
  EnterKonczyPola(*this, ButtonOK);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // "?" has no hint of its own here: it only gives the focus to OK.
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  // The description, the three stiffnesses with their zero buttons, the
  // greatest bar length, the pile and the bars' axes, the buttons.
  std::vector<ui::Item> pola;
  for (const Wiersz& w : wiersze) pola.insert(pola.end(), {w.l, ui::Spin(*w.e, *w.u, 12), w.z});
  pola.insert(pola.end(), {&Label5, ui::Spin(EditMin, UpDownMin, 8), ui::Empty()});
  ui::Describe(*this, {ui::Row{&Label1, ui::Chars(EditOpis, 28), &SpeedButton1}, ui::Grid(3, pola),
                       ui::Row{&CheckBoxPal, &LabelEnter}, &CheckBoxUkl,
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonHelp, ui::Stretch()}});

  // A stored subgrade: its values, the main stiffness in its local axis.
  if (t.C > 0) {
    CheckBoxPal.SetChecked(t.Wartosc64 > 0);
    EditCx.SetText(FormatujPole(e_.Liczby, 0, 4, 2, t.Wartosc52) + "MPa/m");
    const double glowna = t.C, druga = t.Wartosc56;
    EditCy.SetText(FormatujPole(e_.Liczby, 0, 4, 2, konwencjaEN ? druga : glowna) + "MPa/m");
    EditCz.SetText(FormatujPole(e_.Liczby, 0, 4, 2, konwencjaEN ? glowna : druga) + "MPa/m");
    if (t.Wartosc68 > 0) EditMin.SetText(FormatujPole(e_.Liczby, 0, 4, 2, t.Wartosc68) + "m");
  }
}

void TFormWinkler3R::UkladyPretow(bool pokazane, std::function<void()> przelacz) {
  // The box takes the state without switching the display.
  CheckBoxUkl.OnClick = nullptr;
  CheckBoxUkl.SetChecked(pokazane);
  CheckBoxUkl.OnClick = [this, przelacz = std::move(przelacz)](ui::Component*) {
    if (przelacz) przelacz();
    ButtonOK.SetFocus();
  };
}

DanePodlozaPretow TFormWinkler3R::Dane() const {
  DanePodlozaPretow d;
  d.Opis = EditOpis.Text();
  d.Cx = TekstNaLiczbe(e_.Liczby, EditCx.Text());
  d.Cy = TekstNaLiczbe(e_.Liczby, EditCy.Text());
  d.Cz = TekstNaLiczbe(e_.Liczby, EditCz.Text());
  d.Pal = CheckBoxPal.Visible() && CheckBoxPal.Checked();
  d.MaksymalnaDlugosc = TekstNaLiczbe(e_.Liczby, EditMin.Text());
  return d;
}

void TFormWinkler3R::ButtonOKClick() {
  const DanePodlozaPretow d = Dane();
  if (SprawdzPodlozePretow(e_, d)) {
    SetModalResult(ui::mrOk);
    return;
  }
  // The refused value's default comes back.
  if (d.Cx < 0 || d.Cy < 0 || d.Cz < 0 || (d.Cx == 0 && d.Cy == 0 && d.Cz == 0)) {
    for (ui::Edit* e : {&EditCx, &EditCy, &EditCz})
      if (TekstNaLiczbe(e_.Liczby, e->Text()) < 0 || (d.Cx == 0 && d.Cy == 0 && d.Cz == 0)) e->SetText("10 MPa/m");
    EditCx.SetFocus();
  } else {
    EditMin.SetText("1 m");
    EditMin.SetFocus();
  }
}

namespace {

const ui::FormRegistration kRejestracjaPodlozaPretow{"Tobrin6", "TFormWinkler3R", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormWinkler3R>(e, TPodloze{}, false); });
}};

}  // namespace

}  // namespace qd6::edytor
