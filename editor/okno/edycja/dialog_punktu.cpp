#include "editor/okno/edycja/dialog_punktu.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryPunktu(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }

}  // namespace

std::array<bool, 3> AktywneWspolrzedne(int typModelu) {
  std::array<bool, 3> a{true, true, true};
  if (typModelu == 1 || typModelu == 4) a[1] = false;
  if (typModelu == 3 || typModelu == 5 || typModelu == 7 || typModelu == 8 || typModelu == 9) a[2] = false;
  return a;
}

TFormWspWezla::TFormWspWezla(Edytor& e, double x, double y, double z, bool tylkoWspolrzedne)
    : Form("TFormWspWezla"), e_(e), tylkoWspolrzedne_(tylkoWspolrzedne), punkt_{x, y, z} {
  SetCaption("Punkt");
  SetBorderStyle(ui::bsDialog);
  RadioButtonWsp.SetCaption("Współrzędne ");
  RadioButtonDodaj.SetCaption("Przyrosty ");
  Label1.SetCaption("Wybierz co wpisujesz");
  GroupBox1.SetCaption(" Współrzędne ");
  GroupBox2.SetCaption(" Przyrosty ");
  // An axisymmetric model's first axis is the radius.
  const bool osiowa = e.Naglowek().TypModelu == 7;
  const char* osie[3] = {osiowa ? "R" : "X", "Y", "Z"};
  const char* przyrosty[3] = {osiowa ? "dR" : "dX", "dY", "dZ"};
  ui::SpeedButton* zera[6] = {&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ, &SpeedButtondX, &SpeedButtondY, &SpeedButtondZ};
  ui::Edit* pola[6] = {&EditX, &EditY, &EditZ, &EditdX, &EditdY, &EditdZ};
  ui::UpDown* strzalki[6] = {&UpDownX, &UpDownY, &UpDownZ, &UpDowndX, &UpDowndY, &UpDowndZ};
  static const char* const podpowiedzi[3] = {"Przyrost współrzędnej X", "Przyrost współrzędnej Y",
                                             "Przyrost współrzędnej Z"};
  for (int k = 0; k < 6; ++k) {
    zera[k]->SetCaption(k < 3 ? osie[k] : przyrosty[k - 3]);
    zera[k]->SetHint("Zerowanie");
    pola[k]->SetText("0,0 m");
    if (k >= 3) pola[k]->SetHint(podpowiedzi[k - 3]);
  }
  CheckBoxPP.SetCaption("Pion/Poziom");
  CheckBoxPP.SetHint("Tylko odcinki pionowe lub poziome");
  CheckBoxPP.SetVisible(false);
  CheckBoxNie.SetCaption("Nie pytaj więcej");
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetHint("Promień i kąty");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie nowego węzła");
  auto wiersze = [&](int od) {
    return ui::Grid(3, {zera[od], ui::Spin(*pola[od], *strzalki[od], 10), ui::Empty(), zera[od + 1],
                        ui::Spin(*pola[od + 1], *strzalki[od + 1], 10), ui::Empty(), zera[od + 2],
                        ui::Spin(*pola[od + 2], *strzalki[od + 2], 10), ui::Empty()});
  };
  // Without a picked point the increments give their room up.
  ui::Describe(*this, {
                          ui::Row{&RadioButtonWsp, &RadioButtonDodaj, &Label1},
                          ui::Row{ui::Group(GroupBox1, wiersze(0)), ui::Item(ui::Group(GroupBox2, wiersze(3))).Collapse()},
                          ui::Row{&CheckBoxPP, &CheckBoxNie},
                          ui::Buttons{&SpeedButtonMax, &SpeedButtonHelp, &LabelEnter, ui::Stretch(), &SpeedButtonAnuluj,
                                      &ButtonOK},
                      });

  const StanEdycji& s = e.Edycja;
  if (!s.PunktyWyboru.empty()) {
    const TPunktWyboru& p = s.PunktyWyboru.back();
    ostatni_ = std::array<double, 3>{p.x, p.y, p.z};
  }
  for (int k = 0; k < 6; ++k) {
    UstawPoleLiczbowe(e_, *pola[k], LabelEnter, true, [this](double v) { return MetryPunktu(e_, v); },
                      [this] { ButtonOK.SetFocus(); });
    StrzalkiPola(e_, *strzalki[k], *pola[k], 1, std::nullopt, [this](double v) { return MetryPunktu(e_, v); }, ButtonOK);
    zera[k]->OnClick = [p = pola[k]](ui::Component*) {
      p->SetText("0,0 m");
      p->SetFocus();
    };
  }
  RadioButtonWsp.OnClick = [this](ui::Component*) { PokazTryb(); };
  RadioButtonDodaj.OnClick = [this](ui::Component*) { PokazTryb(); };
  CheckBoxPP.OnClick = [this](ui::Component*) { PionPoziom(); };
  CheckBoxNie.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    e_.Edycja.WpisPromieniem = true;
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, "Nowy węzeł/Współrzędne");
    ButtonOK.SetFocus();
  };
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SetColor(KolorTlaOkien());
  FormActivate();
}

void TFormWspWezla::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const StanEdycji& s = e_.Edycja;
  CheckBoxNie.SetVisible(!tylkoWspolrzedne_ && e_.LiczbaWezlow() > 3);
  CheckBoxNie.SetChecked(!s.PytajOPunkt);
  // The start point, or the last picked one.
  std::array<double, 3> p = ostatni_ && !tylkoWspolrzedne_ ? *ostatni_ : punkt_;
  EditX.SetText(MetryPunktu(e_, p[0]));
  EditY.SetText(MetryPunktu(e_, p[1]));
  EditZ.SetText(MetryPunktu(e_, p[2]));
  // The coordinates the model type has.
  const std::array<bool, 3> a = AktywneWspolrzedne(e_.Naglowek().TypModelu);
  ui::SpeedButton* zera[3] = {&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  ui::Control* przyrosty[3][3] = {{&SpeedButtondX, &EditdX, &UpDowndX},
                                  {&SpeedButtondY, &EditdY, &UpDowndY},
                                  {&SpeedButtondZ, &EditdZ, &UpDowndZ}};
  ui::Edit* polaPrzyrostow[3] = {&EditdX, &EditdY, &EditdZ};
  for (int k = 0; k < 3; ++k) {
    pola[k]->SetEnabled(a[static_cast<std::size_t>(k)]);
    zera[k]->SetEnabled(a[static_cast<std::size_t>(k)]);
    strzalki[k]->SetEnabled(a[static_cast<std::size_t>(k)]);
    for (ui::Control* c : przyrosty[k]) c->SetVisible(a[static_cast<std::size_t>(k)]);
    polaPrzyrostow[k]->SetText(MetryPunktu(e_, s.PrzyrostyWezla[static_cast<std::size_t>(k)]));
  }
  const bool wybrany = ostatni_.has_value() && !tylkoWspolrzedne_;
  (s.TrybPrzyrostow && wybrany ? RadioButtonDodaj : RadioButtonWsp).SetChecked(true);
  // "Pion/Poziom" from a previous typed point in a flat view.
  const bool pp = !tylkoWspolrzedne_ && s.PunktPoprzedni && *s.PunktPoprzedni != std::array<double, 3>{0, 0, 0} &&
                  e_.Naglowek().RzutPlaski != 0;
  CheckBoxPP.SetVisible(pp);
  CheckBoxPP.SetChecked(pp && s.PionPoziom);
  // "M" and the increments only after a first pick.
  SpeedButtonMax.SetVisible(wybrany);
  RadioButtonDodaj.SetVisible(wybrany);
  RadioButtonWsp.SetVisible(!tylkoWspolrzedne_);
  GroupBox2.SetVisible(wybrany);
  if (!wybrany) LabelEnter.SetCaption("Zakończ Enter");
  PokazTryb();
  bool naOK = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK);
  if (naOK) ButtonOK.SetFocus();
  else if (EditX.Enabled()) EditX.SetFocus();
  else if (EditdX.Visible()) EditdX.SetFocus();
  else ButtonOK.SetFocus();
}

// "Współrzędne ": the coordinates typed, the increments hidden;
// "Przyrosty ": the coordinates yellow and read only, the increments shown.
void TFormWspWezla::PokazTryb() {
  const bool przyrosty = RadioButtonDodaj.Checked() && RadioButtonDodaj.Visible();
  const std::array<bool, 3> a = AktywneWspolrzedne(e_.Naglowek().TypModelu);
  ui::SpeedButton* zera[3] = {&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ};
  ui::Edit* pola[3] = {&EditX, &EditY, &EditZ};
  ui::UpDown* strzalki[3] = {&UpDownX, &UpDownY, &UpDownZ};
  for (int k = 0; k < 3; ++k) {
    pola[k]->SetReadOnly(przyrosty);
    pola[k]->SetColor(przyrosty ? ui::clYellow : ui::clWindow);
    zera[k]->SetVisible(!przyrosty);
    strzalki[k]->SetVisible(!przyrosty && a[static_cast<std::size_t>(k)]);
  }
  if (GroupBox2.Visible() || !tylkoWspolrzedne_) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtondX, &EditdX, &UpDowndX, &SpeedButtondY, &EditdY,
                                                              &UpDowndY, &SpeedButtondZ, &EditdZ, &UpDowndZ})
      c->SetEnabled(przyrosty);
  }
  const StanEdycji& s = e_.Edycja;
  CheckBoxPP.SetVisible(!przyrosty && !tylkoWspolrzedne_ && s.PunktPoprzedni &&
                        *s.PunktPoprzedni != std::array<double, 3>{0, 0, 0} && e_.Naglowek().RzutPlaski != 0);
  Label1.SetVisible(false);
}

// "Pion/Poziom": the point keeps the coordinate along which it lies
// farthest from the previous typed point and takes the other two from it.
void TFormWspWezla::PionPoziom() {
  const StanEdycji& s = e_.Edycja;
  if (CheckBoxPP.Checked() && CheckBoxPP.Visible() && s.PunktPoprzedni) {
    for (ui::Edit* p : {&EditdX, &EditdY, &EditdZ}) p->SetText("0 m");
    const std::array<double, 3>& q = *s.PunktPoprzedni;
    const std::array<double, 3> t{TekstNaLiczbe(e_.Liczby, EditX.Text()), TekstNaLiczbe(e_.Liczby, EditY.Text()),
                                  TekstNaLiczbe(e_.Liczby, EditZ.Text())};
    const double dx = std::fabs(t[0] - q[0]), dy = std::fabs(t[1] - q[1]), dz = std::fabs(t[2] - q[2]);
    punkt_ = t;
    if (dx > dy && dx > dz) punkt_[1] = q[1], punkt_[2] = q[2];
    else if (dy > dx && dy > dz) punkt_[0] = q[0], punkt_[2] = q[2];
    else if (dz > dx && dz > dy) punkt_[0] = q[0], punkt_[1] = q[1];
  }
  EditX.SetText(MetryPunktu(e_, punkt_[0]));
  EditY.SetText(MetryPunktu(e_, punkt_[1]));
  EditZ.SetText(MetryPunktu(e_, punkt_[2]));
  ButtonOK.SetFocus();
}

void TFormWspWezla::ButtonOKClick() {
  StanEdycji& s = e_.Edycja;
  const std::array<double, 3> d{TekstNaLiczbe(e_.Liczby, EditdX.Text()), TekstNaLiczbe(e_.Liczby, EditdY.Text()),
                                TekstNaLiczbe(e_.Liczby, EditdZ.Text())};
  const bool przyrosty = !tylkoWspolrzedne_ && ostatni_ && RadioButtonDodaj.Checked();
  std::array<double, 3> p{};
  if (!przyrosty) {
    p = {TekstNaLiczbe(e_.Liczby, EditX.Text()), TekstNaLiczbe(e_.Liczby, EditY.Text()),
         TekstNaLiczbe(e_.Liczby, EditZ.Text())};
    // No node on top of the one picked last.
    const double prog = e_.Liczby.LiczbaMinimalna;
    if (!tylkoWspolrzedne_ && ostatni_ && std::fabs(p[0] - (*ostatni_)[0]) <= prog &&
        std::fabs(p[1] - (*ostatni_)[1]) <= prog && std::fabs(p[2] - (*ostatni_)[2]) <= prog) {
      KomunikatEdytora(e_, "UWAGA", "Węzeł w tym samym miejsce", "co ostatnio wybrany", "OK");
      return;
    }
  } else {
    for (std::size_t k = 0; k < 3; ++k) p[k] = (*ostatni_)[k] + d[k];
  }
  if (!tylkoWspolrzedne_) {
    s.PytajOPunkt = !CheckBoxNie.Checked();
    s.TrybPrzyrostow = przyrosty;
    s.PrzyrostyWezla = d;
  }
  X = p[0];
  Y = p[1];
  Z = p[2];
  SetModalResult(ui::mrOk);
}

namespace {

// A plane frame after a first pick: both groups, "M" and the question box.
const ui::FormRegistration kRejestracjaPunktu{"Tobrin6", "TFormWspWezla", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.Edycja.PunktyWyboru.push_back({0, 0, 0, 1, 2, 0});
    return std::make_unique<TFormWspWezla>(e, 0, 0, 0);
  });
}};

}  // namespace

}  // namespace qd6::edytor
