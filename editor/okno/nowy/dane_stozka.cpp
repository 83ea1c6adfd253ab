// The dialog "Stożek" of the cone generator.
#include "editor/okno/nowy/dane_stozka.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/dane_walca.h"
#include "editor/okno/siatka/listy_grubosci.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

double LiczbaDaneStozka(const Edytor& e, const std::string& t) {
  const double v = TekstNaLiczbe(e.Liczby, t);
  return std::isfinite(v) ? v : 0;
}

}  // namespace

TFormDaneStozka::TFormDaneStozka(Edytor& e) : Form("TFormDaneStozka"), e_(e) {
  SetCaption("Stożek");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  UlozPola();
  PodlaczPola();
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAbort.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Siatka stożka");
  OtwarcieDialogu(e_, *this, "Siatka stożka", ButtonOK, EditOpis);
  Otworz();
}

void TFormDaneStozka::UlozPola() {
  LabelOpis.SetCaption("Opis grupy");
  const struct {
    ui::Label *l1, *l2;
    ui::Edit* p;
    ui::UpDown* u;
    const char *a, *b, *podpowiedz, *tekst;
  } pola[] = {{&LabelR1, &LabelR2, &EditR, &UpDownR, "Promień", "podstawy", "Promień podstawy stożka", "3 m"},
              {&LabelH1, &LabelH2, &EditH, &UpDownH, "Wysokość", "H", "Wysokość stożka", "3 m"},
              {&LabelPh1, &LabelPh2, &EditPh, &UpDownPh, "Podział", "wysokości", "", "10"},
              {&LabelRr1, &LabelRr2, &EditRr, &UpDownRr, "Drugi", "promień", "Promień drugiej podstawy stożka ściętego",
               "2 m"},
              {&LabelKat1, &LabelKat2, &EditKat, &UpDownKat, "Kąt", "obwodowy", "", "360"},
              {&LabelPo1, &LabelPo2, &EditPo, &UpDownPo, "Podział", "obwodowy", "", "36"}};
  // Each field with its label of two lines; "Stożek ścięty" under the
  // height's division, over the second radius it asks for.
  std::vector<ui::Item> lewa;
  for (const auto& f : pola) {
    f.l1->SetCaption(f.a);
    f.l2->SetCaption(f.b);
    f.p->SetHint(f.podpowiedz);
    f.p->SetText(f.tekst);
    lewa.push_back(ui::Column{f.l1, f.l2}.Gap(0));
    lewa.push_back(ui::Spin(*f.p, *f.u, 9));
    if (f.p == &EditPh) {
      lewa.push_back(&CheckBoxSc);
      lewa.push_back(ui::Empty());
    }
  }
  CheckBoxSc.SetCaption("Stożek ścięty");
  for (ui::Edit* p : {&EditX0, &EditY0, &EditZ0}) p->SetText("0 m");
  GroupBoxOs.SetCaption(" Oś stożka zgodna z ");
  ui::RadioButton* osie[6] = {&RadioButtonPX, &RadioButtonPY, &RadioButtonPZ,
                              &RadioButtonMX, &RadioButtonMY, &RadioButtonMZ};
  const char* napisy[6] = {"+X", "+Y", "+Z", "-X", "-Y", "-Z"};
  for (int i = 0; i < 6; ++i) osie[i]->SetCaption(napisy[i]);
  RadioButtonPZ.SetChecked(true);
  ui::Describe(
      *this,
      {ui::Row{&LabelOpis, ui::Chars(EditOpis, 28)},
       ui::Row{ui::Column{ui::Grid(2, lewa), ui::Stretch()},
               ui::Column{OpisSrodkaBryly(GroupBoxSrodek, {&LabelX0, &LabelY0, &LabelZ0}, {&EditX0, &EditY0, &EditZ0},
                                          {&UpDownX0, &UpDownY0, &UpDownZ0}),
                          ui::Group(GroupBoxOs, ui::Grid(3, {osie[0], osie[1], osie[2], osie[3], osie[4], osie[5]})),
                          ui::Stretch()}},
       OpisGrubosciBryly(Grubosci(), "na wysokości"),
       PrzyciskiBryly(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAbort, "Przyjęcie danych i utowrzenie siatki")});
}

// Field input: Enter rewrites the field and moves to OK; an arrow steps the
// value within its limits and moves to OK.
void TFormDaneStozka::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  enum class Rodzaj { Metry, Stopnie, Podzial };
  struct Pole {
    ui::Edit* p;
    ui::UpDown* u;
    Rodzaj r;
    bool zeZnakiem;
    double krok, najmniej, najwiecej;
  };
  const double brak = HUGE_VAL;
  const Pole pola[] = {{&EditX0, &UpDownX0, Rodzaj::Metry, true, 1, -brak, brak},
                       {&EditY0, &UpDownY0, Rodzaj::Metry, true, 1, -brak, brak},
                       {&EditZ0, &UpDownZ0, Rodzaj::Metry, true, 1, -brak, brak},
                       {&EditR, &UpDownR, Rodzaj::Metry, false, 1, 1, brak},
                       {&EditH, &UpDownH, Rodzaj::Metry, false, 1, 1, brak},
                       {&EditRr, &UpDownRr, Rodzaj::Metry, false, 1, 1, brak},
                       {&EditGrP, &UpDownGrP, Rodzaj::Metry, false, 0.1, 0.1, brak},
                       {&EditGrH, &UpDownGrH, Rodzaj::Metry, false, 0.1, 0.1, brak},
                       {&EditKat, &UpDownKat, Rodzaj::Stopnie, false, 10, 10, 360},
                       {&EditPh, &UpDownPh, Rodzaj::Podzial, false, 1, 3, brak},
                       {&EditPo, &UpDownPo, Rodzaj::Podzial, false, 1, 3, brak}};
  for (const Pole& f : pola) {
    ui::Edit* p = f.p;
    const Rodzaj r = f.r;
    auto pisz = [this, p, r](double v) {
      if (r == Rodzaj::Podzial)
        p->SetText(std::to_string(static_cast<long long>(v)));
      else
        p->SetText(r == Rodzaj::Metry ? MetryPola(e_, v) : StopniePola(e_, v));
      if (p == &EditH) LabelGrH2.SetCaption("H=" + EditH.Text());
    };
    const bool zeZnakiem = f.zeZnakiem;
    p->OnKeyPress = [this, p, r, zeZnakiem, pisz, koniec](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        if (r == Rodzaj::Podzial)
          pisz(std::max<std::int32_t>(PodzialZPola(e_, p->Text()), 3));
        else
          pisz(LiczbaDaneStozka(e_, p->Text()));
        koniec();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(r == Rodzaj::Podzial, zeZnakiem, k);
    };
    const double krok = f.krok, najmniej = f.najmniej, najwiecej = f.najwiecej;
    f.u->OnClick = [p, krok, najmniej, najwiecej, pisz, koniec, this](ui::Component*, ui::UDBtnType b) {
      pisz(std::clamp(LiczbaDaneStozka(e_, p->Text()) + (b == ui::btNext ? krok : -krok), najmniej, najwiecej));
      koniec();
    };
  }
  EditH.OnChange = [this](ui::Component*) { LabelGrH2.SetCaption("H=" + EditH.Text()); };
  EditGrP.OnChange = [this](ui::Component*) { EditGrH.SetText(EditGrP.Text()); };
  ComboBoxGr.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      koniec();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  CheckBoxSc.OnClick = [this](ui::Component*) { Sciety(); };
  CheckBoxZm.OnClick = [this](ui::Component*) { GruboscZmiennaBryly(Grubosci()); };
}

void TFormDaneStozka::Sciety() {
  const bool s = CheckBoxSc.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRr1, &LabelRr2, &EditRr, &UpDownRr}) c->SetVisible(s);
}

// The task's lists, then the last cone's values.
void TFormDaneStozka::Otworz() {
  WypelnijListyBryly(e_, LabelMat, ComboBoxMat, ComboBoxGr);
  const TParametryBryly& r = e_.Obszary.Bryla;
  if ((r.Stozek || r.StozekSciety) && r.Promien > 0) {
    EditR.SetText(MetryPola(e_, r.Promien));
    EditRr.SetText(MetryPola(e_, r.DrugiPromien));
    EditH.SetText(MetryPola(e_, r.Wysokosc));
    EditKat.SetText(StopniePola(e_, r.Kat));
    EditPh.SetText(std::to_string(r.PodzialWysokosci));
    EditPo.SetText(std::to_string(r.PodzialObwodu));
    EditX0.SetText(MetryPola(e_, r.X0));
    EditY0.SetText(MetryPola(e_, r.Y0));
    EditZ0.SetText(MetryPola(e_, r.Z0));
    ui::RadioButton* osie[6] = {&RadioButtonPX, &RadioButtonPY, &RadioButtonPZ,
                                &RadioButtonMX, &RadioButtonMY, &RadioButtonMZ};
    if (r.Os >= 1 && r.Os <= 6) osie[r.Os - 1]->SetChecked(true);
    CheckBoxSc.SetChecked(r.StozekSciety);
  }
  Sciety();
  if (EditKat.Text().find("°") == std::string::npos) EditKat.SetText(EditKat.Text() + "°");
}

void TFormDaneStozka::ButtonOKClick() {
  const std::int32_t ph = PodzialZPola(e_, EditPh.Text()), po = PodzialZPola(e_, EditPo.Text());
  if (ph == 0 || po == 0) {
    KomunikatEdytora(e_, "BŁĄD", "Podział nie może być zerowy", "", "OK");
    (ph == 0 ? EditPh : EditPo).SetFocus();
    return;
  }
  // The thickness of an entry chosen from the list is its record's.
  double t = 0;
  std::int32_t numer = 0;
  if (!CheckBoxZm.Checked() && !GruboscZPola(e_, ComboBoxGr, 1, t, numer)) return;
  TParametryBryly& p = e_.Obszary.Bryla;
  p = TParametryBryly{};
  p.Stozek = true;
  p.StozekSciety = CheckBoxSc.Checked();
  p.Promien = LiczbaDaneStozka(e_, EditR.Text());
  p.DrugiPromien = p.StozekSciety ? LiczbaDaneStozka(e_, EditRr.Text()) : 0;
  p.Wysokosc = LiczbaDaneStozka(e_, EditH.Text());
  p.Kat = LiczbaDaneStozka(e_, EditKat.Text());
  p.PodzialWysokosci = ph;
  p.PodzialObwodu = po;
  p.X0 = LiczbaDaneStozka(e_, EditX0.Text()), p.Y0 = LiczbaDaneStozka(e_, EditY0.Text()), p.Z0 = LiczbaDaneStozka(e_, EditZ0.Text());
  const ui::RadioButton* osie[6] = {&RadioButtonPX, &RadioButtonPY, &RadioButtonPZ,
                                    &RadioButtonMX, &RadioButtonMY, &RadioButtonMZ};
  for (std::uint8_t i = 0; i < 6; ++i)
    if (osie[i]->Checked()) p.Os = static_cast<std::uint8_t>(i + 1);
  p.Material = e_.LiczbaWezlow() > 0 && e_.Pliki().MAT.Istnieje() ? std::max(ComboBoxMat.ItemIndex(), 0) + 1 : 1;
  if (CheckBoxZm.Checked()) {
    p.GruboscPodstawy = LiczbaDaneStozka(e_, EditGrP.Text()), p.GruboscGorna = LiczbaDaneStozka(e_, EditGrH.Text());
  } else {
    p.GruboscPodstawy = p.GruboscGorna = t;
  }
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
