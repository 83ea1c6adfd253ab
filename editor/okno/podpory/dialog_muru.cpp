#include "editor/okno/podpory/dialog_muru.h"

#include <memory>
#include <vector>

#include "komunikaty/komunikat.h"
#include "editor/podpory/katalog_muru.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

ui::RadioButton* TFormDaneDoMuru::Przycisk(int g) {
  ui::RadioButton* p[6] = {&RadioButtonBB,    &RadioButtonSilka, &RadioButtonBK,
                           &RadioButtonYtong, &RadioButtonPoro,  &RadioButtonCegla};
  return p[g];
}

ui::ComboBox* TFormDaneDoMuru::Lista(int g) {
  ui::ComboBox* l[6] = {&ComboBoxBB, &ComboBoxSilka, &ComboBoxBK, &ComboBoxYtong, &ComboBoxPoro, &ComboBoxCegla};
  return l[g];
}

TFormDaneDoMuru::TFormDaneDoMuru() : Form("TFormDaneDoMuru") {
  SetCaption("Materiał muru");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const std::vector<GrupaMuru>& katalog = KatalogMuru();
  for (int g = 0; g < 6; ++g) {
    ui::RadioButton* r = Przycisk(g);
    ui::ComboBox* l = Lista(g);
    r->SetCaption(katalog[g].Nazwa);
    r->SetChecked(false);
    l->Style = ui::csDropDownList;
    for (const JednostkaMuru& j : katalog[g].Jednostki) l->Items().Add(j.Pozycja);
    l->SetItemIndex(0);
    l->SetEnabled(false);
    r->OnClick = [this, g](ui::Component*) {
      ButtonOK.SetEnabled(true);
      for (int k = 0; k < 6; ++k) Lista(k)->SetEnabled(k == g);
    };
  }
  LabelE.SetCaption("E* Dla bloczków przyjęto spoinę cienką, reszta zaprawa M5");
  LabelCw.SetCaption("Cw* - przyjęty bez tynków i okładzin");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetEnabled(false);
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // Each kind of masonry beside its list of units; the notes; the buttons.
  std::vector<ui::Item> rodzaje;
  for (int g = 0; g < 6; ++g) rodzaje.insert(rodzaje.end(), {Przycisk(g), ui::Item(Lista(g)).Fill()});
  ui::Describe(*this, {ui::Grid(2, rodzaje), &LabelE, &LabelCw, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});
}

char TFormDaneDoMuru::Grupa() const {
  for (int g = 0; g < 6; ++g)
    if (Przycisk(g)->Checked()) return static_cast<char>('1' + g);
  return 0;
}

char TFormDaneDoMuru::Pozycja() const {
  const char g = Grupa();
  if (g == 0) return 0;
  const int i = Lista(g - '1')->ItemIndex();
  return static_cast<char>('a' + (i < 0 ? 0 : i));
}

bool WybierzMur(int left, int top, WybranyMur& mur) {
  mur = WybranyMur{};
  TFormDaneDoMuru f;
  f.SetLeft(left + 50);
  f.SetTop(top + 50);
  if (f.ShowModal() != ui::mrOk) return false;
  const JednostkaMuru* j = JednostkaMuruKodu(f.Grupa(), f.Pozycja());
  if (!j) return false;
  mur.Grupa = f.Grupa();
  mur.Pozycja = f.Pozycja();
  mur.E = j->E;
  mur.Ciezar = j->Ciezar;
  mur.Grubosc = j->Grubosc;
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaMuru{"Tobrin6", "TFormDaneDoMuru", [] { return ui::MakeSample<TFormDaneDoMuru>(); }};

}  // namespace

}  // namespace qd6::edytor
