// The dialog "Kula i formy kuliste" of the sphere family.
#include "editor/okno/siatka/dane_kuli.h"

#include <algorithm>
#include <cmath>
#include <string>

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

double Liczba(const Edytor& e, const std::string& t) {
  const double v = TekstNaLiczbe(e.Liczby, t);
  return std::isfinite(v) ? v : 0;
}
void Pokaz(std::initializer_list<ui::Control*> c, bool v) {
  for (ui::Control* k : c) k->SetVisible(v);
}

}  // namespace

TFormDaneKuli::TFormDaneKuli(Edytor& e) : Form("TFormDaneKuli"), e_(e) {
  SetCaption("Kula i formy kuliste");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  UlozPola();
  PodlaczPola();
  PodlaczPrzyciski();
  Otworz();
}

void TFormDaneKuli::UlozPola() {
  LabelOpis.SetCaption("Opis grupy");
  const struct {
    ui::RadioButton* r;
    const char* opis;
  } rodzaje[] = {{&RadioButtonKula, "Kula"}, {&RadioButtonPKula, "Półkula"}, {&RadioButtonOdc, "Kopuła"},
                 {&RadioButtonWar, "Warstwa"}, {&RadioButtonDen, "Dennica"}};
  for (const auto& r : rodzaje) r.r->SetCaption(r.opis);
  LabelEliptyczna.SetCaption("eliptyczna");
  LabelR.SetCaption("Promień");
  EditR.SetHint("Promień kuli");
  LabelPodstawy.SetCaption("podstawy");
  LabelH.SetCaption("Wysokość");
  EditH.SetHint("Wysokość modelu");
  LabelPp1.SetCaption("Podział");
  LabelPp2.SetCaption("południka");
  LabelKat1.SetCaption("Kąt");
  LabelKat2.SetCaption("obwodowy");
  ComboBoxKat.SetHint("Kąt obwodowy modelu");
  ComboBoxKat.Style = ui::csDropDownList;
  LabelPo.SetCaption("Podział");
  ComboBoxPodz.Style = ui::csDropDownList;
  LabelSt1.SetCaption("Współrzędna");
  EditSt.SetHint("Stopień zmiany podziału po południku");
  LabelSt2.SetCaption("podstawy");
  CheckBoxStaly.SetCaption("Stały podział");
  GroupBoxSrodek.SetCaption(" Wsp.środka ");
  GroupBoxSrodek.SetHint("Współrzędne środka kuli");
  LabelX0.SetCaption("X");
  LabelY0.SetCaption("Y");
  LabelZ0.SetCaption("Z");
  GroupBoxOs.SetCaption(" Oś równoległa do ");
  const struct {
    ui::RadioButton* r;
    const char* opis;
  } osie[] = {{&RadioButtonPX, "+X"}, {&RadioButtonPY, "+Y"}, {&RadioButtonPZ, "+Z"},
              {&RadioButtonMX, "-X"}, {&RadioButtonMY, "-Y"}, {&RadioButtonMZ, "-Z"}};
  for (const auto& o : osie) o.r->SetCaption(o.opis);
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.Style = ui::csDropDownList;
  ComboBoxMat.SetHint("Materiał nowych elementów");
  LabelMat.SetVisible(false);
  ComboBoxMat.SetVisible(false);
  LabelGr.SetCaption("Grubość");
  ComboBoxGr.SetHint("Grubość nowych elementów");
  CheckBoxZm.SetCaption("Grubość zmienna z wysokością");
  CheckBoxZm.SetVisible(false);
  GroupBoxGr.SetVisible(false);
  // The kinds in a row ("eliptyczna" under "Dennica"); the fields at the
  // left with their labels of one or two lines (the division box and its
  // number field in one place, the zone's captions of the last field too),
  // the centre and the axis at the right; the material, the thickness and
  // the group of the thicknesses at the base and at H under them.
  const auto dwa = [](ui::Control* a, ui::Item b) { return ui::Column{a, b}.Gap(0); };
  ui::Describe(
      *this,
      {ui::Row{&LabelOpis, ui::Chars(EditOpis, 28)},
       ui::Row{&RadioButtonKula, &RadioButtonPKula, &RadioButtonOdc, &RadioButtonWar,
               dwa(&RadioButtonDen, &LabelEliptyczna)},
       ui::Row{ui::Column{ui::Grid(2, {dwa(&LabelR, &LabelPodstawy), ui::Spin(EditR, UpDownR, 9),
                                       &LabelH, ui::Spin(EditH, UpDownH, 9),
                                       dwa(&LabelPp1, &LabelPp2), ui::Spin(EditPp, UpDownPp, 9),
                                       dwa(&LabelKat1, &LabelKat2), ui::Chars(ComboBoxKat, 9),
                                       &LabelPo, ui::Stack{ui::Chars(ComboBoxPodz, 9), ui::Spin(EditPo, UpDownPo, 9)},
                                       dwa(&LabelSt1, ui::Item(&LabelSt2).Texts({"podziału"})),
                                       ui::Spin(EditSt, UpDownSt, 9)}),
                          &CheckBoxStaly, ui::Stretch()},
               ui::Column{ui::Group(GroupBoxSrodek, ui::Grid(2, {&LabelX0, ui::Spin(EditX0, UpDownX0, 12), &LabelY0,
                                                                   ui::Spin(EditY0, UpDownY0, 12), &LabelZ0,
                                                                   ui::Spin(EditZ0, UpDownZ0, 12)})),
                          ui::Group(GroupBoxOs, ui::Grid(3, {&RadioButtonPX, &RadioButtonPY, &RadioButtonPZ,
                                                             &RadioButtonMX, &RadioButtonMY, &RadioButtonMZ})),
                          ui::Stretch()}},
       ui::Grid(3, {&LabelMat, ui::Chars(ComboBoxMat, 24), ui::Empty(), &LabelGr, ui::Chars(ComboBoxGr, 12),
                    &CheckBoxZm}),
       ui::Group(GroupBoxGr, ui::Row{ui::Spin(EditGrP, UpDownGrP, 9), ui::Item(&LabelGrH).MinWidth(100),
                                     ui::Spin(EditGrH, UpDownGrH, 9)}),
       PrzyciskiBryly(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAnuluj, "Przyjęcie danych i utworzenie siatki")});
}

// Field input: Enter rewrites the field and moves to OK; an arrow steps it
// within its limits.
void TFormDaneKuli::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  auto wysokoscGrubosci = [this] {
    LabelGrH.SetCaption("H=" + (RadioButtonPKula.Checked() ? EditR.Text() : EditH.Text()));
  };
  struct Pole {
    ui::Edit* p;
    ui::UpDown* u;
    bool zeZnakiem, calkowite, zJednostka;
    double krok, najmniej;
  };
  const double brak = -HUGE_VAL;
  const Pole pola[] = {{&EditX0, &UpDownX0, true, false, true, 1, brak},   {&EditY0, &UpDownY0, true, false, true, 1, brak},
                       {&EditZ0, &UpDownZ0, true, false, true, 1, brak},   {&EditR, &UpDownR, false, false, true, 1, 1},
                       {&EditH, &UpDownH, false, false, true, 1, 1},       {&EditPp, &UpDownPp, false, true, false, 1, 3},
                       {&EditPo, &UpDownPo, false, true, false, 1, 4},     {&EditSt, &UpDownSt, false, false, false, 0.1, 1},
                       {&EditGrP, &UpDownGrP, false, false, true, 0.1, 0.1}, {&EditGrH, &UpDownGrH, false, false, true, 0.1, 0.1}};
  for (const Pole& d : pola) {
    ui::Edit* p = d.p;
    const Pole f = d;
    p->OnKeyPress = [this, p, f, koniec](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        if (p == &EditPp) p->SetText(std::to_string(std::max(PodzialZPola(e_, p->Text()), 3)));
        else if (p == &EditSt) p->SetText(RadioButtonWar.Checked() ? MetryPola(e_, Liczba(e_, p->Text())) : FormatujWartosc(e_.Liczby, 0, 4, 4, Liczba(e_, p->Text())));
        else if (f.zJednostka) p->SetText(MetryPola(e_, Liczba(e_, p->Text())));
        koniec();
        return;
      }
      LabelEnter.SetVisible(true);
      if (p != &EditGrP && p != &EditGrH) FiltrujZnakLiczby(f.calkowite, f.zeZnakiem, k);
    };
    d.u->OnClick = [this, p, f, koniec, wysokoscGrubosci](ui::Component*, ui::UDBtnType b) {
      double v = std::max(Liczba(e_, p->Text()) + (b == ui::btNext ? f.krok : -f.krok), f.najmniej);
      if (p == &EditH) v = std::min(v, 0.9 * Liczba(e_, EditR.Text()));
      if (f.calkowite) p->SetText(std::to_string(static_cast<std::int32_t>(std::lround(v))));
      else if (f.zJednostka || (p == &EditSt && RadioButtonWar.Checked())) p->SetText(MetryPola(e_, v));
      else p->SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v));
      wysokoscGrubosci();
      koniec();
    };
  }
  EditR.OnChange = [this, wysokoscGrubosci](ui::Component*) {
    if (RadioButtonPKula.Checked()) wysokoscGrubosci();
  };
  EditH.OnChange = [this, wysokoscGrubosci](ui::Component*) {
    if (RadioButtonOdc.Checked() || RadioButtonWar.Checked()) wysokoscGrubosci();
  };
  EditGrP.OnChange = [this](ui::Component*) { EditGrH.SetText(EditGrP.Text()); };
  CheckBoxZm.OnClick = [this, wysokoscGrubosci](ui::Component*) {
    const bool z = CheckBoxZm.Checked();
    EditGrP.SetText(ComboBoxGr.Text());
    EditGrH.SetText(ComboBoxGr.Text());
    GroupBoxGr.SetVisible(z);
    LabelGr.SetVisible(!z);
    ComboBoxGr.SetVisible(!z);
    wysokoscGrubosci();
  };
  CheckBoxStaly.OnClick = [this](ui::Component*) { Widocznosc(); };
}

void TFormDaneKuli::PodlaczPrzyciski() {
  for (ui::RadioButton* r : {&RadioButtonKula, &RadioButtonPKula, &RadioButtonOdc, &RadioButtonWar, &RadioButtonDen})
    r->OnClick = [this](ui::Component*) { Rodzaj(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Siatka kuli");
  OtwarcieDialogu(e_, *this, "Siatka kuli", ButtonOK, EditOpis);
}

void TFormDaneKuli::Otworz() {
  WypelnijListyBryly(e_, LabelMat, ComboBoxMat, ComboBoxGr);
  for (const char* k : {"360°", "180°", "90°"}) ComboBoxKat.Items().Add(k);
  ComboBoxKat.SetItemIndex(0);
  for (const char* n : {"4", "8", "16", "32", "64", "128"}) ComboBoxPodz.Items().Add(n);
  ComboBoxPodz.SetItemIndex(4);
  EditR.SetText("3 m");
  EditH.SetText("1 m");
  EditPp.SetText("16");
  EditPo.SetText("64");
  EditX0.SetText("0 m");
  EditY0.SetText("0 m");
  EditZ0.SetText("0 m");
  CheckBoxStaly.SetChecked(true);
  RadioButtonPZ.SetChecked(true);
  const TParametryBryly& p = e_.Obszary.Bryla;
  const bool rodzaj = p.Kula || p.Polkula || p.Kopula || p.Warstwa || p.Dennica;
  if (rodzaj && p.Promien > 0) {
    EditR.SetText(MetryPola(e_, p.Promien));
    EditH.SetText(MetryPola(e_, p.Wysokosc));
    EditPp.SetText(std::to_string(p.PodzialWysokosci));
    EditPo.SetText(std::to_string(p.PodzialObwodu));
    ComboBoxKat.SetItemIndex(p.Kat == 180 ? 1 : p.Kat == 90 ? 2 : 0);
    EditX0.SetText(MetryPola(e_, p.X0));
    EditY0.SetText(MetryPola(e_, p.Y0));
    EditZ0.SetText(MetryPola(e_, p.Z0));
    ui::RadioButton* osie[] = {&RadioButtonPX, &RadioButtonPY, &RadioButtonPZ, &RadioButtonMX, &RadioButtonMY, &RadioButtonMZ};
    if (p.Os >= 1 && p.Os <= 6) osie[p.Os - 1]->SetChecked(true);
    (p.Kula ? RadioButtonKula : p.Polkula ? RadioButtonPKula : p.Kopula ? RadioButtonOdc : p.Warstwa ? RadioButtonWar
                                                                                             : RadioButtonDen)
        .SetChecked(true);
  } else {
    RadioButtonKula.SetChecked(true);
  }
  Widocznosc();
}

void TFormDaneKuli::Widocznosc() {
  const bool kula = RadioButtonKula.Checked(), polkula = RadioButtonPKula.Checked(), kopula = RadioButtonOdc.Checked();
  const bool warstwa = RadioButtonWar.Checked(), dennica = RadioButtonDen.Checked();
  LabelPodstawy.SetVisible(kopula);
  Pokaz({&LabelPp1, &LabelPp2, &EditPp, &UpDownPp}, !((kula || polkula) && CheckBoxStaly.Checked()));
  Pokaz({&LabelH, &EditH, &UpDownH}, kopula || warstwa || dennica);
  Pokaz({&LabelSt1, &LabelSt2, &EditSt, &UpDownSt}, warstwa || dennica);
  LabelSt1.SetCaption(warstwa ? "Współrzędna" : "Stosunek");
  LabelSt2.SetCaption(warstwa ? "podstawy" : "podziału");
  EditSt.SetText(warstwa ? "0 m" : "1");
  Pokaz({&EditPo, &UpDownPo}, warstwa);
  ComboBoxPodz.SetVisible(!warstwa);
  Pokaz({&RadioButtonMX, &RadioButtonMY, &RadioButtonMZ}, !kula);
}

void TFormDaneKuli::Rodzaj() {
  const bool kula = RadioButtonKula.Checked(), dennica = RadioButtonDen.Checked();
  if (kula || dennica) {
    CheckBoxZm.SetChecked(false);
    CheckBoxZm.SetVisible(false);
  } else {
    CheckBoxZm.SetVisible(true);
    LabelGrH.SetCaption("H=" + (RadioButtonPKula.Checked() ? EditR.Text() : EditH.Text()));
  }
  if (RadioButtonWar.Checked()) EditPp.SetText("5");
  Widocznosc();
}

void TFormDaneKuli::ButtonOKClick() {
  const double R = Liczba(e_, EditR.Text()), H = Liczba(e_, EditH.Text()), St = Liczba(e_, EditSt.Text());
  if (RadioButtonOdc.Checked() && H >= R) {
    KomunikatEdytora(e_, "UWAGA", "Złe wymiary odcinka", "Popraw", "OK");
    return;
  }
  if (RadioButtonWar.Checked() && St + H >= R) {
    KomunikatEdytora(e_, "UWAGA", "Złe wymiary warstwy", "Popraw", "OK");
    return;
  }
  const std::int32_t pp = PodzialZPola(e_, EditPp.Text());
  const std::int32_t po = RadioButtonWar.Checked() ? PodzialZPola(e_, EditPo.Text()) : PodzialZPola(e_, ComboBoxPodz.Text());
  if (pp == 0 || po == 0) {
    KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerowy", "", "OK");
    return;
  }
  // The thickness of an entry chosen from the list is its record's.
  double t = 0;
  std::int32_t numer = 0;
  if (!CheckBoxZm.Checked() && !GruboscZPola(e_, ComboBoxGr, 1, t, numer)) return;
  TParametryBryly& p = e_.Obszary.Bryla;
  p.Promien = R, p.Wysokosc = H, p.ParametrKuli = St;
  const std::string kat = ComboBoxKat.Text();
  p.Kat = kat.rfind("180", 0) == 0 ? 180 : kat.rfind("90", 0) == 0 ? 90 : 360;
  p.PodzialWysokosci = pp;
  p.PodzialObwodu = po;
  p.Kula = RadioButtonKula.Checked(), p.Polkula = RadioButtonPKula.Checked(), p.Kopula = RadioButtonOdc.Checked();
  p.Warstwa = RadioButtonWar.Checked(), p.Dennica = RadioButtonDen.Checked();
  p.ObszarKolowy = false;
  p.X0 = Liczba(e_, EditX0.Text()), p.Y0 = Liczba(e_, EditY0.Text()), p.Z0 = Liczba(e_, EditZ0.Text());
  ui::RadioButton* osie[] = {&RadioButtonPX, &RadioButtonPY, &RadioButtonPZ, &RadioButtonMX, &RadioButtonMY, &RadioButtonMZ};
  for (int i = 0; i < 6; ++i)
    if (osie[i]->Checked()) p.Os = static_cast<std::uint8_t>(i + 1);
  p.GruboscZmienna = CheckBoxZm.Checked();
  if (p.GruboscZmienna) p.GruboscPodstawy = Liczba(e_, EditGrP.Text()), p.GruboscGorna = Liczba(e_, EditGrH.Text());
  else p.GruboscPodstawy = p.GruboscGorna = t;
  p.StalyPodzial = CheckBoxStaly.Checked();
  p.Material = e_.LiczbaWezlow() > 0 && e_.Pliki().MAT.Istnieje() ? std::max(ComboBoxMat.ItemIndex(), 0) + 1 : 1;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
