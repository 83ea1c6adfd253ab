#include "editor/okno/podpory/dialog_wiezow.h"

#include "common/komunikat.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"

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

UkladModelu Uklad(int typ) {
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
  SetClientSize(330, 190);
  GroupBoxOdebrany.SetBounds(8, 4, 150, 132);
  GroupBoxOdebrany.SetCaption(" Odebrany ");
  static const char* const napisy[6] = {"przesuw po X",  "przesuw po Y",  "przesuw po Z",
                                        "obrót wokół X", "obrót wokół Y", "obrót wokół Z"};
  const UkladModelu u = Uklad(typ);
  for (int k = 0; k < 6; ++k) {
    ui::CheckBox* p = Pole(k);
    p->SetBounds(8, 16 + 18 * k, 136, 17);
    p->SetCaption(k == 0 && typ == 7 ? "przesuw po R" : napisy[k]);
    p->SetVisible(u.pola[k] != 0);
    p->SetChecked(stopnie[k] != 0);
    p->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  GroupBoxSymetria.SetBounds(166, 4, 156, 64);
  GroupBoxSymetria.SetCaption(" Symetria ");
  GroupBoxAntysymetria.SetBounds(166, 72, 156, 64);
  GroupBoxAntysymetria.SetCaption(u.antysymetria ? " Antysymetria " : "");
  ui::SpeedButton* sym[3] = {&SpeedButtonX, &SpeedButtonY, &SpeedButtonZ};
  ui::SpeedButton* anty[3] = {&SpeedButtonYZ, &SpeedButtonXZ, &SpeedButtonXY};
  for (int i = 0; i < 3; ++i) {
    const std::string plaszczyzna = kPlaszczyzny[i];
    for (int g = 0; g < 2; ++g) {
      ui::SpeedButton* b = g == 0 ? sym[i] : anty[i];
      const char* napis = u.przyciski[i];
      b->SetBounds(4 + 50 * i, 20, 48, 36);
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
  ButtonOK.SetBounds(8, 150, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetBounds(100, 150, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.SetBounds(190, 150, 25, 25);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Stopnie swobody");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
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
  SetClientSize(200, 180);
  GroupBoxPrg.SetBounds(8, 4, 184, 132);
  GroupBoxPrg.SetCaption(" Wspólny ");
  static const char* const napisy[6] = {"Przesuw po X",  "Przesuw po Y",  "Przesuw po Z",
                                        "Obrót wokół X", "Obrót wokół Y", "Obrót wokół Z"};
  for (int k = 0; k < 6; ++k) {
    ui::CheckBox* p = Pole(k);
    p->SetBounds(8, 16 + 18 * k, 168, 17);
    p->SetCaption(k == 0 && osiowa ? "Przesuw po R" : napisy[k]);
    p->SetChecked(stopnie[k] != 0);
  }
  ButtonOK.SetBounds(8, 145, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetBounds(100, 145, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

StopnieWezla TFormWezlyZalezne::Stopnie() const {
  StopnieWezla s{};
  for (int k = 0; k < 6; ++k) s[k] = Pole(k)->Visible() && Pole(k)->Checked() ? 1 : 0;
  return s;
}

}  // namespace qd6::edytor
