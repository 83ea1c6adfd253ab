#include "editor/okno/podpory/dialog_wiezow.h"

#include <memory>

#include "komunikaty/komunikat.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// The presets of the six buttons (X, Y, Z, XX, YY, ZZ taken away): symmetry
// about YZ, XZ, XY, then antisymmetry about the same planes.
constexpr StopnieWezla kSymetria[3] = {{1, 0, 0, 0, 1, 1}, {0, 1, 0, 1, 0, 1}, {0, 0, 1, 1, 1, 0}};
constexpr StopnieWezla kAntysymetria[3] = {{0, 1, 1, 1, 0, 0}, {1, 0, 1, 0, 1, 0}, {1, 1, 0, 0, 0, 1}};
const char* const kPlaszczyzny[3] = {"YZ", "XZ", "XY"};

// What a model type offers: the boxes shown and, for each plane (YZ, XZ,
// XY), the button's caption (nullptr hides it) in both groups.
struct UkladModelu {
  StopnieWezla pola;
  const char* przyciski[3];
  bool antysymetria;  // false: the antisymmetry group is all hidden
};

UkladModelu UkladDialogWiezow(int typ) {
  switch (typ) {
    case 1: return {{1, 0, 1, 0, 0, 0}, {"Względem Z", nullptr, "Względem X"}, true};
    case 2: return {{1, 1, 1, 0, 0, 0}, {"względem YZ", "względem XZ", "względem XY"}, true};
    case 3: return {{1, 1, 0, 0, 0, 1}, {"Względem Y", nullptr, nullptr}, true};
    case 4: return {{1, 0, 1, 0, 1, 0}, {"Względem Z", nullptr, "Względem X"}, true};
    case 5:
    case 9: return {{0, 0, 1, 1, 1, 0}, {"Względem Y", "Względem X", nullptr}, true};
    case 7: return {{1, 1, 0, 0, 0, 0}, {nullptr, "względem RZ", nullptr}, false};
    case 8: return {{1, 1, 0, 0, 0, 0}, {"Względem Y", "Względem X", nullptr}, true};
    default: return {{1, 1, 1, 1, 1, 1}, {"względem YZ", "względem XZ", "względem XY"}, true};
  }
}

}  // namespace

std::string NazwyStopni(const StopnieWezla& stopnie, bool osiowa) {
  static const char* const nazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  std::string s;
  for (int k = 0; k < 6; ++k) {
    if (!stopnie[k]) continue;
    if (!s.empty()) s += "/";
    s += k == 0 && osiowa ? "R" : nazwy[k];
  }
  return s;
}

ui::CheckBox* TFormOpisSym::Pole(int k) {
  ui::CheckBox* p[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  return p[k];
}

TFormOpisSym::TFormOpisSym(Edytor& e, int typ, const StopnieWezla& stopnie) : Form("TFormOpisSym"), e_(e) {
  SetCaption("Stopnie swobody");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxOdebrany.SetCaption(" Odebrany ");
  static const char* const napisy[6] = {"przesuw po X",  "przesuw po Y",  "przesuw po Z",
                                        "obrót wokół X", "obrót wokół Y", "obrót wokół Z"};
  const UkladModelu u = UkladDialogWiezow(typ);
  for (int k = 0; k < 6; ++k) {
    ui::CheckBox* p = Pole(k);
    p->SetCaption(k == 0 && typ == 7 ? "przesuw po R" : napisy[k]);
    p->SetVisible(u.pola[k] != 0);
    p->SetChecked(stopnie[k] != 0);
    p->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  GroupBoxSymetria.SetCaption(" Symetria ");
  GroupBoxAntysymetria.SetCaption(u.antysymetria ? " Antysymetria " : "");
  ui::SpeedButton* sym[3] = {&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ};
  ui::SpeedButton* anty[3] = {&SpeedButtonYZ, &SpeedButtonXZ, &SpeedButtonXY};
  for (int i = 0; i < 3; ++i) {
    const std::string plaszczyzna = kPlaszczyzny[i];
    for (int g = 0; g < 2; ++g) {
      ui::SpeedButton* b = g == 0 ? sym[i] : anty[i];
      const char* napis = u.przyciski[i];
      b->SetCaption(napis ? napis : "");
      b->SetVisible(napis != nullptr && (g == 0 || u.antysymetria));
      b->SetHint(std::string(g == 0 ? "Warunki symetrii" : "Warunki antysymetrii") + " względem płaszczyny " +
                 plaszczyzna);
      const StopnieWezla preset = g == 0 ? kSymetria[i] : kAntysymetria[i];
      b->OnClick = [this, preset](ui::Component*) {
        for (int k = 0; k < 6; ++k) Pole(k)->SetChecked(preset[k] != 0);
        ButtonOK.SetFocus();
      };
    }
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Stopnie swobody");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  // The freedoms at the left; the symmetry and antisymmetry presets at the
  // right.
  ui::Describe(*this, {ui::Row{ui::Group(GroupBoxOdebrany, {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz}),
                               ui::Column{ui::Group(GroupBoxSymetria, ui::Row{&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ}),
                                          ui::Group(GroupBoxAntysymetria, ui::Row{&SpeedButtonYZ, &SpeedButtonXZ, &SpeedButtonXY})}},
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonHelp, ui::Stretch()}});
}

StopnieWezla TFormOpisSym::Stopnie() const {
  StopnieWezla s{};
  for (int k = 0; k < 6; ++k) s[k] = Pole(k)->Visible() && Pole(k)->Checked() ? 1 : 0;
  return s;
}

ui::CheckBox* TFormWezlyZalezne::Pole(int k) {
  ui::CheckBox* p[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  return p[k];
}

// The hinge dialog's form as the dependent-node command shows it: only the
// group of freedoms, captioned " Wspólny ", in global axes.
TFormWezlyZalezne::TFormWezlyZalezne(bool osiowa, const StopnieWezla& stopnie) : Form("TFormOpisPrg") {
  SetCaption("Węzły zależne");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxPrg.SetCaption(" Wspólny ");
  static const char* const napisy[6] = {"Przesuw po X",  "Przesuw po Y",  "Przesuw po Z",
                                        "Obrót wokół X", "Obrót wokół Y", "Obrót wokół Z"};
  for (int k = 0; k < 6; ++k) {
    ui::CheckBox* p = Pole(k);
    p->SetCaption(k == 0 && osiowa ? "Przesuw po R" : napisy[k]);
    p->SetChecked(stopnie[k] != 0);
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ui::Describe(*this, {ui::Group(GroupBoxPrg, {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz}),
                       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
}

StopnieWezla TFormWezlyZalezne::Stopnie() const {
  StopnieWezla s{};
  for (int k = 0; k < 6; ++k) s[k] = Pole(k)->Visible() && Pole(k)->Checked() ? 1 : 0;
  return s;
}

namespace {

// The freedoms of a space frame's node with its presets; the common
// freedoms of dependent nodes.
const ui::FormRegistration kRejestracjaStopniSwobody{"Tobrin6", "TFormOpisSym", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormOpisSym>(e, 6, StopnieWezla{}); });
}};
const ui::FormRegistration kRejestracjaWezlowZaleznych{"Tobrin6", "TFormWezlyZalezne", [] {
  return ui::MakeSample<bool>([](bool&) { return std::make_unique<TFormWezlyZalezne>(false, StopnieWezla{}); });
}};

}  // namespace

}  // namespace qd6::edytor
