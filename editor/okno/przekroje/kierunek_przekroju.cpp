#include "editor/okno/przekroje/kierunek_przekroju.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {
std::string MKierunekPrzekroju(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " m"; }
}  // namespace

TFormKierPrz::TFormKierPrz(Edytor& e, const Ustawienia& u, std::function<void(bool)> uklad)
    : Form("TFormKierPrz"), uklad_(std::move(uklad)), e_(e) {
  const bool przestrzenny = u.TypModelu == TypModeluZadania::Rama3D || u.TypModelu == TypModeluZadania::Powloka;
  SetCaption(u.TypModelu < TypModeluZadania::Rama3D ? "Zmienny przekroj" : "Ustawienie przekroju");
  const char os = u.OsieEN ? 'z' : 'y';
  LabelOs.SetCaption(std::string("Oś ") + os + "` zgodna z");
  LabelOsia.SetCaption(" osią ");
  ui::RadioButton* przyciski[7] = {&RadioButtonBez, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                   &RadioButtonXm,  &RadioButtonYm, &RadioButtonZm};
  const char* napisy[7] = {"Bez zmiany", "+X", "+Y", "+Z", "-X", "-Y", "-Z"};
  for (int i = 1; i <= 6; ++i) przyciski[i]->SetCaption(napisy[i]);
  RadioButtonBez.SetCaption(napisy[0]);
  RadioButtonXp.SetHint("Zgodnie z osią X");
  RadioButtonBez.SetHint("Bez zmiany osi elementowych");
  const bool kierunki = przestrzenny || u.Zmienny;
  LabelOs.SetVisible(kierunki);
  LabelOsia.SetVisible(kierunki);
  for (ui::RadioButton* p : przyciski) p->SetVisible(kierunki);
  if (u.Zmienny && u.TypModelu < TypModeluZadania::Rama3D) {
    // A tapered section of a plane model varies in the plane: only the
    // direction across the bar in the x–z plane is offered.
    for (ui::RadioButton* p : przyciski) p->SetVisible(false);
    const double a = std::fabs(u.KatXZ);
    ui::RadioButton& jedyny =
        a < std::numbers::pi / 4 || a > 3 * std::numbers::pi / 4 ? RadioButtonZp : RadioButtonXp;
    jedyny.SetVisible(true);
    jedyny.SetChecked(true);
  } else {
    przyciski[u.Kod >= 1 && u.Kod <= 6 ? u.Kod : 0]->SetChecked(true);
  }

  // The length: the construction length of a timber member, else the
  // longest part a tapered bar is divided into.
  LabelMaxD.SetCaption(u.Drewno ? "Długość" : "Max.długość");
  LabelMaxD2.SetCaption(u.Drewno ? "konstrukcyjna" : "elementu");
  EditMaxD.SetHint("Dodatkowy podział długich elementów");
  EditMaxD.SetText(u.Drewno ? MKierunekPrzekroju(e_, u.Dlugosc) : u.MaksymalnaDlugosc > 0 ? MKierunekPrzekroju(e_, u.MaksymalnaDlugosc) : "1 m");
  const bool dlugosc = u.Zmienny || u.Drewno;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMaxD, &LabelMaxD2, &EditMaxD, &UpDownMaxD})
    c->SetVisible(dlugosc);
  UpDownMaxD.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditMaxD.Text());
    EditMaxD.SetText(MKierunekPrzekroju(e_, b == ui::btNext ? 2 * v : v / 2));
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  EditMaxD.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditMaxD.SetText(MKierunekPrzekroju(e_, TekstNaLiczbe(e_.Liczby, EditMaxD.Text())));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };

  CheckBoxStale.SetCaption("Nie pytaj więcej");
  LabelSkala.SetCaption("Skala");
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 40}) ComboBoxSkala.Items().Add(std::to_string(k) + "x");
  ComboBoxSkala.SetText(std::to_string(u.Skala) + "x");
  for (int i = 0; i < ComboBoxSkala.Items().Count(); ++i)
    if (ComboBoxSkala.Items()[i] == std::to_string(u.Skala) + "x") ComboBoxSkala.SetItemIndex(i);
  LabelSkala.SetVisible(u.Zarys);
  ComboBoxSkala.SetVisible(u.Zarys);
  CheckBoxUklad.SetCaption("Układ wsp.");
  CheckBoxUklad.OnClick = [this](ui::Component*) {
    if (uklad_) uklad_(CheckBoxUklad.Checked());
  };
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  SetBorderStyle(ui::bsDialog);
  {
    const std::string haslo = u.TypModelu < TypModeluZadania::Rama3D ? "Przekrój/Zmienny" : "Przekrój/Kierunek";
    PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, haslo, haslo);
  }
  // The axis: the plus and the minus directions in two columns beside "Bez
  // zmiany"; the length, the questions, the scale and the buttons.
  ui::Describe(*this, {&LabelOs, &LabelOsia,
                       ui::Row{ui::Space(8, 0), ui::Grid(3, {&RadioButtonXp, &RadioButtonXm, &RadioButtonBez, &RadioButtonYp,
                                                             &RadioButtonYm, ui::Empty(), &RadioButtonZp, &RadioButtonZm,
                                                             ui::Empty()})},
                       ui::Row{ui::Column{ui::Item(&LabelMaxD).Texts({"Max.długość"}),
                                          ui::Item(&LabelMaxD2).Texts({"konstrukcyjna"})}
                                   .Gap(0),
                               ui::Spin(EditMaxD, UpDownMaxD, 12)},
                       &LabelEnter, &CheckBoxStale, ui::Row{&LabelSkala, ui::Chars(ComboBoxSkala, 4)}, &CheckBoxUklad,
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
  // On OK: Backspace the advice, V the axes box, any other key the main
  // window's.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp, [this](ui::KeyChar& k) {
    if (k == 'v' || k == 'V') {
      k = 0;
      CheckBoxUklad.SetChecked(!CheckBoxUklad.Checked());
    } else if (e_.OknoKomunikatow.ButtonZamknijKeyPress) {
      e_.OknoKomunikatow.ButtonZamknijKeyPress(k);
    }
  });
  ButtonOK.SetHint("Przyjęcie danych i przejście do wyboru elementów");
  ButtonOK.SetModalResult(ui::mrOk);
}

int TFormKierPrz::Kierunek() const {
  const ui::RadioButton* przyciski[7] = {&RadioButtonBez, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                         &RadioButtonXm,  &RadioButtonYm, &RadioButtonZm};
  for (int i = 1; i <= 6; ++i)
    if (przyciski[i]->Checked() && przyciski[i]->Visible()) return i;
  return 0;
}

int TFormKierPrz::Skala(int domyslna) const {
  const int k = std::atoi(ComboBoxSkala.Text().c_str());
  return k > 0 ? k : domyslna;
}

double TFormKierPrz::Dlugosc() const { return TekstNaLiczbe(e_.Liczby, EditMaxD.Text()); }

namespace {

// A space frame's section direction with the outline's scale.
const ui::FormRegistration kRejestracjaKierunkuPrzekroju{"Tobrin6", "TFormKierPrz", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    TFormKierPrz::Ustawienia u{};
    u.TypModelu = TypModeluZadania::Rama3D;
    u.Zarys = true;
    u.Skala = 4;
    return std::make_unique<TFormKierPrz>(e, u, nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
