// The limit crack width of the crack pattern.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_granice.h"

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

TFormGranRysy::TFormGranRysy(Wyniki& w) : Form("TFormGranRysy"), w_(w) {
  SetCaption("Zarysowanie");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("Graniczne rozwarcie");
  EditMax.SetHint("Szerokość rozwarcia rysy");
  GroupBox1.SetCaption(" Pokazać zarysowanie");
  CheckBoxWieksze.SetCaption("Większe od wartości granicznej");
  CheckBoxWieksze.SetChecked(true);
  CheckBoxMniejsze.SetCaption("Mniejsze od wartości granicznej");
  CheckBoxMniejsze.SetChecked(true);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i nowy rysunek");
  // The limit with its arrows over the two kinds of cracks shown, the
  // Enter prompt and the buttons.
  ui::Describe(*this, {ui::Row{&Label1, ui::Spin(EditMax, UpDownMax, 10)},
                       ui::Group(GroupBox1, {&CheckBoxWieksze, &CheckBoxMniejsze}), &LabelEnter,
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&SpeedButtonAnuluj).MinWidth(64),
                                   ui::Item(&ButtonOK).MinWidth(64)}});

  OnShow = [this](ui::Component*) { FormActivate(); };
  const UstawieniaLiczb& L = w_.Liczby;
  EditMax.OnKeyPress = [this, &L](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditMax.SetText(FormatujWartosc(L, 0, 4, 4, TekstNaLiczbe(L, EditMax.Text())) + " mm");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownMax.OnClick = [this, &L](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    double v = TekstNaLiczbe(L, EditMax.Text()) + (b == ui::btNext ? 0.01 : -0.01);
    if (v < 0.01) v = 0.01;
    EditMax.SetText(FormatujWartosc(L, 0, 4, 4, v) + " mm");
    ButtonOK.SetFocus();
  };
  for (ui::CheckBox* c : {&CheckBoxWieksze, &CheckBoxMniejsze}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Rozwarcie rysy"); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Rozwarcie rysy"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this, &L](ui::Component*) {
    TMaksimaRys& m = w_.ZelbetPlyt.MapaRys.MaksimaRys;
    m.Granica = TekstNaLiczbe(L, EditMax.Text());
    m.Wieksze = CheckBoxWieksze.Checked();
    m.Mniejsze = CheckBoxMniejsze.Checked();
    SetModalResult(ui::mrOk);
  };
}

void TFormGranRysy::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TMapaRys& r = w_.ZelbetPlyt.MapaRys;
  const TMaksimaRys& m = r.MaksimaRys;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Rozwarcie rysy");
  // Before a limit is set, the largest width of the face shown.
  if (m.Granica > 0) {
    EditMax.SetText(FormatujWartosc(w_.Liczby, 2, 6, 2, m.Granica) + " mm");
    CheckBoxWieksze.SetChecked(m.Wieksze);
    CheckBoxMniejsze.SetChecked(m.Mniejsze);
  } else {
    EditMax.SetText(FormatujWartosc(w_.Liczby, 2, 6, 2, r.Menu.NaGorze ? m.Gora : m.Dol) + " mm");
  }
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditMax.SetFocus();
}

void UstawGraniczneRysy(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  {
    TFormGranRysy f(w);
    PrzygotujDialog(w, f);
    if (f.ShowModal() == ui::mrOk) s.MapaRys.MaksimaRys.Granica = TekstNaLiczbe(w.Liczby, f.EditMax.Text());
    MiejsceDialogow(w) = {f.Left(), f.Top()};
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  if (s.Okno.Odswiez) s.Okno.Odswiez();
}

namespace {

const ui::FormRegistration kRejestracjaGranicyRys = RejestracjaFormy<TFormGranRysy>("TFormGranRysy");

}  // namespace

}  // namespace qd6::wyniki
