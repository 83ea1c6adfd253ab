#include "editor/okno/podpory/dialog_muru.h"

#include "common/komunikat.h"
#include "editor/podpory/katalog_muru.h"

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
  SetClientSize(380, 270);
  const std::vector<GrupaMuru>& katalog = KatalogMuru();
  for (int g = 0; g < 6; ++g) {
    ui::RadioButton* r = Przycisk(g);
    ui::ComboBox* l = Lista(g);
    r->SetBounds(8, 8 + 30 * g, 150, 17);
    r->SetCaption(katalog[g].Nazwa);
    r->SetChecked(false);
    l->SetBounds(170, 6 + 30 * g, 200, 21);
    l->Style = ui::csDropDownList;
    for (const JednostkaMuru& j : katalog[g].Jednostki) l->Items().Add(j.Pozycja);
    l->SetItemIndex(0);
    l->SetEnabled(false);
    r->OnClick = [this, g](ui::Component*) {
      ButtonOK.SetEnabled(true);
      for (int k = 0; k < 6; ++k) Lista(k)->SetEnabled(k == g);
    };
  }
  LabelE.SetBounds(8, 190, 360, 16);
  LabelE.SetCaption("E* Dla bloczków przyjęto spoinę cienką, reszta zaprawa M5");
  LabelCw.SetBounds(8, 208, 360, 16);
  LabelCw.SetCaption("Cw* - przyjęty bez tynków i okładzin");
  ButtonOK.SetBounds(8, 234, 80, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetEnabled(false);
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.SetBounds(110, 234, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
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

}  // namespace qd6::edytor
