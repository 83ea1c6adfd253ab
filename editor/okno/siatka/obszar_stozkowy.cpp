// The dialog "Dane obszaru stożkowego" and the cone over a picked contour.
#include "editor/okno/siatka/obszar_stozkowy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/cofanie.h"
#include "editor/okno/siatka/obszar_prostokata.h"

namespace qd6::edytor {

namespace {

std::string MetryObszarStozkowy(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " m"; }

}  // namespace

TFormStozek::TFormStozek(Edytor& e, TParametryStozka& p)
    : TFormObszaru(e, "TFormStozek", "Dane obszaru stożkowego", 250), p_(p) {
  Pole(LabelOpis, "Opis grupy", EditOpis, "");
  EditOpis.SetText("Stożkowy");
  Pole(LabelH, "Wysokość", EditH, "");
  Pole(LabelPh, "Podział tworzącej", EditPh, "");
  CheckBoxSc.SetCaption("Stożek ścięty");
  Pole(LabelR2, "Drugi promień", EditR2, "");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  EditH.SetText(MetryObszarStozkowy(e_, p.Wysokosc));
  EditPh.SetText(std::to_string(std::max(p.Podzial, 1)));
  EditR2.SetText(MetryObszarStozkowy(e_, p.DrugiPromien));
  CheckBoxSc.SetChecked(p.Sciety);
  auto drugi = [this] {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelR2, &EditR2, &UpDownR2}) c->SetVisible(CheckBoxSc.Checked());
  };
  drugi();
  CheckBoxSc.OnClick = [this, drugi](ui::Component*) {
    drugi();
    ButtonOK.SetFocus();
  };
  // The lengths take an unsigned real, their arrows step by 1 m and stay at
  // or above 1 m; the divisions take digits, 0 becomes 1.
  for (ui::Edit* m : {&EditH, &EditR2}) {
    m->OnKeyPress = [this, m](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        m->SetText(MetryObszarStozkowy(e_, TekstNaLiczbe(e_.Liczby, m->Text())));
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, false, k);
    };
  }
  for (auto [u, m] : {std::pair{&UpDownH, &EditH}, std::pair{&UpDownR2, &EditR2}}) {
    u->OnClick = [this, m = m](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      m->SetText(MetryObszarStozkowy(e_, std::max(1.0, TekstNaLiczbe(e_.Liczby, m->Text()) + (b == ui::btNext ? 1 : -1))));
      ButtonOK.SetFocus();
    };
  }
  auto podzial = [this] { return std::max<std::int32_t>(1, PodzialZPola(e_, EditPh.Text())); };
  EditPh.OnKeyPress = [this, podzial](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditPh.SetText(std::to_string(podzial()));
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(true, false, k);
  };
  UpDownPh.OnClick = [this, podzial](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditPh.SetText(std::to_string(std::max(1, podzial() + (b == ui::btNext ? 1 : -1))));
    ButtonOK.SetFocus();
  };
  BezNowegoMaterialu_ = true;
  UlozWspolne([this, podzial] {
    TParametryStozka w;
    w.Sciety = CheckBoxSc.Checked();
    w.DrugiPromien = w.Sciety ? TekstNaLiczbe(e_.Liczby, EditR2.Text()) : 0;
    w.Wysokosc = TekstNaLiczbe(e_.Liczby, EditH.Text());
    w.Podzial = podzial();
    p_ = w;
    return true;
  });
  // The description, the height, the generatrix's division, the truncated
  // cone with its second radius at the left; the Enter prompt under the
  // material and thickness.
  Opisz(ui::Column{ui::Row{&LabelOpis, ui::Chars(EditOpis, 24)}, WierszPola(LabelH, nullptr, EditH, &UpDownH),
                   WierszPola(LabelPh, nullptr, EditPh, &UpDownPh), &CheckBoxSc, WierszPola(LabelR2, nullptr, EditR2, &UpDownR2)},
        SpeedButtonHelp, {&LabelEnter});
  // The thickness may be typed.
  ComboBoxGr.Style = ui::csDropDown;
  // The material and thickness chosen last.
  if (p.Material >= 1 && p.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p.Material - 1);
  if (p.Grubosc >= 1 && p.Grubosc <= ComboBoxGr.Items().Count()) ComboBoxGr.SetItemIndex(p.Grubosc - 1);
}

bool WykonajObszarStozkowy(Edytor& e, const std::vector<std::int32_t>& wezly, const TParametryStozka& p) {
  ListaNumerow kontur;
  for (std::int32_t n : wezly)
    if (n >= 1 && n <= e.LiczbaWezlow()) kontur.push_back(n);
  if (kontur.size() < 3) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  if (!SiatkaStozkowa(e, kontur, p)) return false;
  return ZapiszSiatke(e);
}

namespace {

// The truncated cone: its second radius shown.
const ui::FormRegistration kRejestracjaStozka{"Tobrin6", "TFormStozek", [] {
  return ProbkaObszaru([](Edytor& e) {
    // The parameters the dialog writes at OK: one set for every sample.
    static TParametryStozka p{};
    p.Sciety = true;
    return std::make_unique<TFormStozek>(e, p);
  });
}};

}  // namespace

}  // namespace qd6::edytor
