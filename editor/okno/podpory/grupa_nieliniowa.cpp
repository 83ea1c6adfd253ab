#include "editor/okno/podpory/grupa_nieliniowa.h"
#include "common/liczby_pola.h"

#include <initializer_list>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "ui/opis_formularza.h"

namespace qd6::edytor {

GrupaNieliniowaPodloza::GrupaNieliniowaPodloza(ui::Form* f, const char* usun)
    : SpeedButtonNielin(f, "SpeedButtonNielin"),
      GroupBoxNielin(f, "GroupBoxNielin"),
      RadioButtonJedno(&GroupBoxNielin, "RadioButtonJedno"),
      RadioButtonOgran(&GroupBoxNielin, "RadioButtonOgran"),
      LabelGoraJ(&GroupBoxNielin, "LabelGoraJ"),
      LabelGoraO(&GroupBoxNielin, "LabelGoraO"),
      LabelDol(&GroupBoxNielin, "LabelDol"),
      EditJg(&GroupBoxNielin, "EditJg"),
      UpDownJg(&GroupBoxNielin, "UpDownJg"),
      EditOg(&GroupBoxNielin, "EditOg"),
      UpDownOg(&GroupBoxNielin, "UpDownOg"),
      EditOd(&GroupBoxNielin, "EditOd"),
      UpDownOd(&GroupBoxNielin, "UpDownOd"),
      CheckBoxTar(&GroupBoxNielin, "CheckBoxTar"),
      EditMi(&GroupBoxNielin, "EditMi"),
      UpDownMi(&GroupBoxNielin, "UpDownMi"),
      SpeedButtonUsun(&GroupBoxNielin, usun) {}

void GrupaNieliniowaPodloza::Zbuduj(const Edytor& e, ui::Label& napis, ui::Button& ok, bool pelne,
                                    const char* podpowiedzGory, const char* podpowiedzDolu,
                                    std::function<void()> uklad) {
  uklad_ = std::move(uklad);
  const TypModeluZadania t = e.TypModelu();
  bool model = false;
  for (TypModeluZadania m : {KrataPlaska, Krata3D, BelkaProsta, RamaPlaska, Ruszt, Rama3D, Tarcza, Plyta, Powloka})
    model = model || t == m;
  SpeedButtonNielin.SetCaption("M");
  SpeedButtonNielin.SetHint("Cechy nieliniowe");
  SpeedButtonNielin.SetGroupIndex(7);
  SpeedButtonNielin.SetAllowAllUp(true);
  SpeedButtonNielin.SetVisible(pelne && model);
  SpeedButtonNielin.OnClick = [this, &ok](ui::Component*) {
    if (uklad_) uklad_();
    ok.SetFocus();
  };
  GroupBoxNielin.SetCaption(" Nieliniowe ");
  RadioButtonJedno.SetCaption("Jednostronne");
  RadioButtonOgran.SetCaption("Ograniczone");
  for (ui::Label* l : {&LabelGoraJ, &LabelGoraO}) l->SetCaption("W górę");
  LabelDol.SetCaption("W dół");
  EditJg.SetText("0 kPa");
  EditOg.SetText("0 kPa");
  EditOd.SetText("1 kPa");
  for (ui::Edit* p : {&EditJg, &EditOg}) p->SetHint(podpowiedzGory);
  EditOd.SetHint(podpowiedzDolu);
  CheckBoxTar.SetCaption("Z tarciem");
  EditMi.SetText("0,1");
  SpeedButtonUsun.SetCaption("Usuń");
  const double prog = e.zadanie.Naglowek.LiczbaMinimalna > 0 ? e.zadanie.Naglowek.LiczbaMinimalna : 1e-6;
  PolaGranicPodloza{EditJg, UpDownJg, EditOg, UpDownOg, EditOd, UpDownOd, EditMi, UpDownMi}.Ustaw(e, napis, ok, prog);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonJedno, &RadioButtonOgran, &CheckBoxTar})
    c->OnClick = [this, &ok](ui::Component*) {
      Nieliniowe();
      if (uklad_) uklad_();
      ok.SetFocus();
    };
  Nieliniowe();
}

ui::Item GrupaNieliniowaPodloza::Opis(ui::Control* obokTarcia) {
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 8); };
  return ui::Item(ui::Group(GroupBoxNielin,
                            ui::Grid(4, {ui::Empty(), &LabelGoraJ, &LabelGoraO, &LabelDol, &RadioButtonJedno, pole(EditJg, UpDownJg),
                                         ui::Empty(), ui::Empty(), &RadioButtonOgran, ui::Empty(), pole(EditOg, UpDownOg),
                                         pole(EditOd, UpDownOd), &CheckBoxTar, pole(EditMi, UpDownMi),
                                         obokTarcia ? ui::Item(obokTarcia) : ui::Empty(), &SpeedButtonUsun})))
      .Collapse();
}

void GrupaNieliniowaPodloza::Nieliniowe() {
  const bool j = RadioButtonJedno.Checked(), o = RadioButtonOgran.Checked(), t = CheckBoxTar.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGoraJ, &EditJg, &UpDownJg}) c->SetVisible(j);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGoraO, &LabelDol, &EditOg, &UpDownOg, &EditOd,
                                                            &UpDownOd})
    c->SetVisible(o);
  EditMi.SetVisible(CheckBoxTar.Visible() && t);
  UpDownMi.SetVisible(EditMi.Visible());
  SpeedButtonUsun.SetVisible(j || o || t);
}

void GrupaNieliniowaPodloza::Usun() {
  RadioButtonJedno.SetChecked(false);
  RadioButtonOgran.SetChecked(false);
  CheckBoxTar.SetChecked(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditJg, &UpDownJg, &EditOg, &UpDownOg, &EditOd, &UpDownOd,
                                                            &EditMi, &UpDownMi})
    c->SetEnabled(false);
  Nieliniowe();
  SpeedButtonNielin.SetDown(false);
  if (uklad_) uklad_();
}

void GrupaNieliniowaPodloza::Pokaz(const Edytor& e, const CechyNieliniowePodloza& c) {
  auto kpa = [&e](double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " kPa"; };
  RadioButtonJedno.SetChecked(c.Jednostronne);
  RadioButtonOgran.SetChecked(!c.Jednostronne && c.Ograniczone);
  if (c.Jednostronne) EditJg.SetText(kpa(c.GranicaOdrywania));
  else if (c.Ograniczone) {
    EditOg.SetText(kpa(c.GranicaOdrywania));
    EditOd.SetText(kpa(c.GranicaNosnosci));
  }
  if (c.Tarcie > 0 && CheckBoxTar.Visible()) {
    CheckBoxTar.SetChecked(true);
    EditMi.SetText(FormatujPole(e.Liczby, 0, 4, 4, c.Tarcie));
  }
  Nieliniowe();
}

CechyNieliniowePodloza GrupaNieliniowaPodloza::Cechy(const Edytor& e, bool tarcieBezPola) const {
  CechyNieliniowePodloza c;
  if (!Wlaczona()) return c;
  c.Jednostronne = RadioButtonJedno.Checked();
  c.Ograniczone = RadioButtonOgran.Checked();
  c.GranicaOdrywania = TekstNaLiczbe(e.Liczby, (c.Jednostronne ? EditJg : EditOg).Text());
  c.GranicaNosnosci = TekstNaLiczbe(e.Liczby, EditOd.Text());
  if (tarcieBezPola || (CheckBoxTar.Visible() && CheckBoxTar.Checked())) c.Tarcie = TekstNaLiczbe(e.Liczby, EditMi.Text());
  return c;
}

}  // namespace qd6::edytor
