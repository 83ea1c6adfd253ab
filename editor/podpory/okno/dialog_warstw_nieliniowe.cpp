// The " Nieliniowe " group of "Podłoże uwarstwione": a one-sided subsoil
// with its upward limit or a limited one with its upward and bearing
// limits, and in shell models friction, which needs the excavation depth
// to be 0 (its coefficient is stored in the excavation depth's field).
#include <initializer_list>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/podpory/okno/dialog_warstw.h"
#include "editor/podpory/okno/dialog_winklera.h"

namespace qd6::edytor {

namespace {

std::string Kpa(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " kPa"; }

}  // namespace

void TFormWarstwy::ZbudujGrupeNieliniowa(bool pelne) {
  const TypModeluZadania t = e_.TypModelu();
  SpeedButtonNielin.SetBounds(398, 38, 22, 22);
  SpeedButtonNielin.SetCaption("M");
  SpeedButtonNielin.SetHint("Cechy nieliniowe");
  SpeedButtonNielin.SetGroupIndex(7);
  SpeedButtonNielin.SetAllowAllUp(true);
  bool model = false;
  for (TypModeluZadania m : {KrataPlaska, Krata3D, BelkaProsta, RamaPlaska, Ruszt, Rama3D, Tarcza, Plyta, Powloka})
    model = model || t == m;
  SpeedButtonNielin.SetVisible(pelne && model);
  SpeedButtonNielin.OnClick = [this](ui::Component*) {
    Uklad();
    ButtonOK.SetFocus();
  };
  GroupBoxNielin.SetBounds(8, 390, 414, 110);
  GroupBoxNielin.SetCaption(" Nieliniowe ");
  RadioButtonJedno.SetBounds(8, 36, 100, 17);
  RadioButtonJedno.SetCaption("Jednostronne");
  RadioButtonOgran.SetBounds(8, 60, 100, 17);
  RadioButtonOgran.SetCaption("Ograniczone");
  LabelGoraJ.SetBounds(112, 16, 60, 16);
  LabelGoraO.SetBounds(196, 16, 60, 16);
  for (ui::Label* l : {&LabelGoraJ, &LabelGoraO}) l->SetCaption("W górę");
  LabelDol.SetBounds(280, 16, 60, 16);
  LabelDol.SetCaption("W dół");
  EditJg.SetBounds(112, 34, 64, 21);
  UpDownJg.SetBounds(176, 34, 16, 21);
  EditOg.SetBounds(196, 58, 64, 21);
  UpDownOg.SetBounds(260, 58, 16, 21);
  EditOd.SetBounds(280, 58, 64, 21);
  UpDownOd.SetBounds(344, 58, 16, 21);
  EditJg.SetText("0 kPa");
  EditOg.SetText("0 kPa");
  EditOd.SetText("1 kPa");
  for (ui::Edit* p : {&EditJg, &EditOg}) p->SetHint("Minimalny odpór ujemny");
  EditOd.SetHint("Graniczna nośność podłoża");
  CheckBoxTar.SetBounds(8, 86, 100, 17);
  CheckBoxTar.SetCaption("Z tarciem");
  EditMi.SetBounds(112, 84, 64, 21);
  EditMi.SetText("0,1");
  UpDownMi.SetBounds(176, 84, 16, 21);
  LabelTarcie.SetBounds(196, 88, 150, 16);
  LabelTarcie.SetCaption("Tarcie tylko bez wykopu");
  const double prog = e_.Naglowek().LiczbaMinimalna > 0 ? e_.Naglowek().LiczbaMinimalna : 1e-6;
  PolaGranicPodloza{EditJg, UpDownJg, EditOg, UpDownOg, EditOd, UpDownOd, EditMi, UpDownMi}.Ustaw(e_, LabelEnter,
                                                                                                ButtonOK, prog);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonJedno, &RadioButtonOgran, &CheckBoxTar})
    c->OnClick = [this](ui::Component*) {
      Nieliniowe();
      ButtonOK.SetFocus();
    };
  SpeedButtonBez.SetBounds(350, 84, 56, 22);
  SpeedButtonBez.SetCaption("Usuń");
  // Without a question: the non-linear settings go, their fields stay
  // disabled while the dialog lives.
  SpeedButtonBez.OnClick = [this](ui::Component*) {
    RadioButtonJedno.SetChecked(false);
    RadioButtonOgran.SetChecked(false);
    CheckBoxTar.SetChecked(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditJg, &UpDownJg, &EditOg, &UpDownOg, &EditOd,
                                                              &UpDownOd, &EditMi, &UpDownMi})
      c->SetEnabled(false);
    Nieliniowe();
    SpeedButtonBez.SetVisible(false);
    SpeedButtonNielin.SetDown(false);
    Uklad();
    ButtonOK.SetFocus();
  };
  Nieliniowe();
  Uklad();
}

void TFormWarstwy::Uklad() {
  const bool powloka = e_.TypModelu() == Powloka;
  const bool tarcie = powloka && TekstNaLiczbe(e_.Liczby, EditGw.Text()) == 0;
  CheckBoxTar.SetVisible(tarcie);
  if (!tarcie) CheckBoxTar.SetChecked(false);
  EditMi.SetVisible(tarcie && CheckBoxTar.Checked());
  UpDownMi.SetVisible(EditMi.Visible());
  LabelTarcie.SetVisible(powloka);
  const bool m = SpeedButtonNielin.Visible() && SpeedButtonNielin.Down();
  GroupBoxNielin.SetVisible(m);
  SetClientHeight(m ? 510 : 390);
}

void TFormWarstwy::Nieliniowe() {
  const bool j = RadioButtonJedno.Checked(), o = RadioButtonOgran.Checked(), t = CheckBoxTar.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGoraJ, &EditJg, &UpDownJg}) c->SetVisible(j);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGoraO, &LabelDol, &EditOg, &UpDownOg, &EditOd,
                                                            &UpDownOd})
    c->SetVisible(o);
  EditMi.SetVisible(CheckBoxTar.Visible() && t);
  UpDownMi.SetVisible(EditMi.Visible());
  SpeedButtonBez.SetVisible(j || o || t);
  // With friction no excavation depth can be given.
  EditGw.SetReadOnly(t);
  UpDownGw.SetVisible(!t);
}

void TFormWarstwy::PokazNieliniowe(const DanePodlozaWarstwowego& d, double tarcie) {
  if (!d.Jednostronne && !d.Ograniczone) return;
  SpeedButtonNielin.SetDown(true);
  Uklad();
  RadioButtonJedno.SetChecked(d.Jednostronne);
  RadioButtonOgran.SetChecked(!d.Jednostronne && d.Ograniczone);
  if (d.Jednostronne) {
    EditJg.SetText(Kpa(e_, d.GranicaOdrywania));
  } else {
    EditOg.SetText(Kpa(e_, d.GranicaOdrywania));
    EditOd.SetText(Kpa(e_, d.GranicaNosnosci));
  }
  if (tarcie > 0 && CheckBoxTar.Visible()) {
    CheckBoxTar.SetChecked(true);
    EditMi.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, tarcie));
  }
  Nieliniowe();
}

void TFormWarstwy::CzytajNieliniowe(DanePodlozaWarstwowego& d) const {
  if (!SpeedButtonNielin.Visible() || !SpeedButtonNielin.Down()) return;
  d.Jednostronne = RadioButtonJedno.Checked();
  d.Ograniczone = RadioButtonOgran.Checked();
  d.GranicaOdrywania = TekstNaLiczbe(e_.Liczby, (d.Jednostronne ? EditJg : EditOg).Text());
  d.GranicaNosnosci = TekstNaLiczbe(e_.Liczby, EditOd.Text());
  if (EditMi.Visible()) d.Tarcie = TekstNaLiczbe(e_.Liczby, EditMi.Text());
}

}  // namespace qd6::edytor
